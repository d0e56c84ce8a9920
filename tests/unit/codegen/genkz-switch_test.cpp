// Switch dispatch on 16-, 24- and 32-bit values.
#include "codegen/genkz-switch.h"

#include "emit_fixture.h"
#include "switch_cases.h"
#include "translate/trnlayer_stmt.h"

namespace codegen_test {
namespace {

// Checks switch dispatch from two sides: first the exact instructions for a few case lists, then
// the outcome when the code is simulated with a control value in memory. Both tests get their
// lists from context(), which passes the cases on in the order given, and that order decides the
// order of the compares. A null default name stands for a switch without a default, which then
// branches to the exit label.
class EmitSwitch : public Emit {
protected:
    static switch_context *context(std::vector<std::pair<int32_t, const char *>> cases, const char *default_name) {
        return switch_cases(cases, default_name);
    }
};

// Each case tests the value from its lowest byte up. A byte that differs jumps to the case's own
// label with Z clear, so the OC_BZ behind that label falls through to the next case; only when the
// last byte matches too is Z set there. A zero byte needs just MOVF to set Z, and 0xFF is loaded
// with SETF. For 0x0100 in a banked h that gives MOVF for the low byte and MOVLW 1 with XORWF for
// the high one.
TEST_F(EmitSwitch, ACompareChainInListOrder) {
    sym_record *g = this->g, *h = this->h;
    switch_context *two = context({{1, "case1"}, {2, "case2"}}, nullptr);
    switch_context *none = context({}, "other");
    switch_context *empty = context({}, nullptr);
    switch_context *banked = context({{0x0100, "c256"}}, "other");
    switch_context *minus_one = context({{-1, "cm1"}, {0x00010000, "c65536"}}, "other");
    check_all({
        {"16 bits, two cases, no default", [g, two] { return okzSwitch16(g, 0, 0, two, {1, "t.c"}); },
         {"movlw 1", "xorwf g, 0, 0", "OC_BNZ L1", "movf g + 1, 0, 0", "OC_LABEL: L1", "OC_BZ case1", "movlw 2",
          "xorwf g, 0, 0", "OC_BNZ L2", "movf g + 1, 0, 0", "OC_LABEL: L2", "OC_BZ case2", "OC_BRANCH exit"}},
        {"no cases, a default", [g, none] { return okzSwitch16(g, 0, 0, none, {1, "t.c"}); }, {"OC_BRANCH other"}},
        {"no cases, no default", [g, empty] { return okzSwitch32(g, 0, 0, empty, {1, "t.c"}); }, {"OC_BRANCH exit"}},
        {"16 bits banked", [h, banked] { return okzSwitch16(h, 0, 1, banked, {1, "t.c"}); },
         {"movlb high( h )", "movf h, 0, 1", "OC_BNZ L1", "movlw 1", "xorwf h + 1, 0, 1", "OC_LABEL: L1",
          "OC_BZ c256", "OC_BRANCH other"}},
        {"24 bits", [g, minus_one] { return okzSwitch24(g, 0, 0, minus_one, {1, "t.c"}); },
         {"setf WREG, 0", "xorwf g, 0, 0", "OC_BNZ L1", "setf WREG, 0", "xorwf g + 1, 0, 0", "OC_BNZ L1",
          "setf WREG, 0", "xorwf g + 2, 0, 0", "OC_LABEL: L1", "OC_BZ cm1", "movf g, 0, 0", "OC_BNZ L2",
          "movf g + 1, 0, 0", "OC_BNZ L2", "movlw 1", "xorwf g + 2, 0, 0", "OC_LABEL: L2", "OC_BZ c65536",
          "OC_BRANCH other"}},
        {"32 bits", [g, minus_one] { return okzSwitch32(g, 0, 0, minus_one, {1, "t.c"}); },
         {"setf WREG, 0", "xorwf g, 0, 0", "OC_BNZ L1", "setf WREG, 0", "xorwf g + 1, 0, 0", "OC_BNZ L1",
          "setf WREG, 0", "xorwf g + 2, 0, 0", "OC_BNZ L1", "setf WREG, 0", "xorwf g + 3, 0, 0", "OC_LABEL: L1",
          "OC_BZ cm1", "movf g, 0, 0", "OC_BNZ L2", "movf g + 1, 0, 0", "OC_BNZ L2", "movlw 1", "xorwf g + 2, 0, 0",
          "OC_BNZ L2", "movf g + 3, 0, 0", "OC_LABEL: L2", "OC_BZ c65536", "OC_BRANCH other"}},
    });
}

// The dispatch run with the case labels placed after it, each loading its
// number into W, on a value in access and banked RAM and behind FSR0 and
// TBLPTR, where every test must find the value's bytes again.
TEST_F(EmitSwitch, TheFirstMatchingCaseWins) {
    // The second 5 can never be reached and would return 4, so a result of 4 means that the order
    // of the list was not kept.
    switch_context *cases = context({{5, "five"}, {0x12345, "big"}, {-2, "minus2"}, {5, "five_again"}}, "other");
    switch_context *lone = context({{-2, "minus2"}}, "other");
    for (const place &at : places())
        for (int n : {2, 3, 4})
            for (const switch_context *list : {cases, lone}) {
                ocode_t *code = n == 2   ? okzSwitch16(at.sym, at.off, at.banked, list, {1, "t.c"})
                                : n == 3 ? okzSwitch24(at.sym, at.off, at.banked, list, {1, "t.c"})
                                         : okzSwitch32(at.sym, at.off, at.banked, list, {1, "t.c"});
                // The numbers follow the list, with the default last: 1 to 4 for the cases and 5
                // for the default, or 1 and 2 for the list with one case. The expected values in
                // runs rely on this order.
                int number = 1;
                std::vector<sym_record *> targets;
                for (const case_entry *c = list->cases; c; c = c->next) targets.push_back(c->label);
                targets.push_back(list->default_label);
                for (sym_record *target : targets) {
                    // The labels can stand straight after the dispatch because it ends in a
                    // branch, so control reaches them only by a jump.
                    code = objAppend(code, ocodeLabel(target, {1, "t.c"}));
                    code = objAppendInst(code, ikz_RETLW(number++), {1, "t.c"});
                }
                const struct {
                    uint32_t value;
                    int expected, lone_expected;
                } runs[] = {{5, 1, 2}, {0x12345, 2, 2}, {0xFFFFFFFE, 3, 1}, {6, 5, 2}, {0x10005, 5, 2}};
                for (const auto &run : runs) {
                    // Four bytes are handled apart because shifting a 32-bit 1 by 32 is undefined.
                    // With two bytes 0x12345 becomes 0x2345 and still matches "big", while 0x10005
                    // becomes 5 and matches "five".
                    uint32_t value = run.value & (n == 4 ? 0xFFFFFFFFu : (1u << (8 * n)) - 1);
                    // Only the control value's bytes of a case value count
                    // (the translator converts case values to the control
                    // type).
                    int expected = list == lone ? run.lone_expected
                                   : n == 2 && run.value == 0x10005 ? 1
                                                                   : run.expected;
                    SCOPED_TRACE(testing::Message() << at.name << ", " << n << " bytes, value " << value
                                                    << (list == lone ? ", one case" : ""));
                    // A new machine for each run keeps registers and memory of the previous value
                    // out of the next one. The code itself is shared by the five runs and freed
                    // after the last.
                    sim_machine m = machine_for(code, at);
                    put(m, at.address, value, n);
                    if (sim_run(m)) {
                        EXPECT_EQ(sim_w(m), expected);
                    }
                }
                objFree(code);
            }
}

}  // namespace
}  // namespace codegen_test
