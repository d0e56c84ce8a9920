// Switch dispatch on 16-, 24- and 32-bit values.
#include "codegen/genkz-switch.h"

#include "emit_fixture.h"
#include "translate/trnlayer_stmt.h"

namespace codegen_test {
namespace {

// Builds switch contexts by hand, so that the dispatch emitters can be run without parsing a
// switch statement.
class EmitSwitch : public Emit {
protected:
    // The name the temporary label comes with is freed and replaced by a heap copy, so that a
    // listing shows a fixed name such as case1 for a branch target.
    sym_record *label(const char *name) {
        sym_record *sym = sym_temp_label(1, "t.c");
        free(sym->name);
        sym->name = strdup(name);
        return sym;
    }
    // A switch context with the cases in list order and the default label
    // when one is named.
    switch_context *context(std::vector<std::pair<int32_t, const char *>> cases, const char *default_name) {
        switch_context *s = static_cast<switch_context *>(calloc(1, sizeof(switch_context)));
        s->exit_label = label("exit");
        s->default_label = default_name ? label(default_name) : nullptr;
        // tail is the address of the pointer to fill next: s->cases at first, then the next field
        // of the case just linked. Cases are thus appended in the order given, which is the order
        // the compare chain tests them in; calloc has left the last next pointer null.
        case_entry **tail = &s->cases;
        for (const auto &[value, name] : cases) {
            case_entry *c = static_cast<case_entry *>(calloc(1, sizeof(case_entry)));
            c->value = value;
            c->label = label(name);
            *tail = c;
            tail = &c->next;
        }
        return s;
    }
};

TEST_F(EmitSwitch, ACompareChainInListOrder) {
    sym_record *g = this->g, *h = this->h;
    switch_context *two = context({{1, "case1"}, {2, "case2"}}, nullptr);
    switch_context *none = context({}, "other");
    switch_context *empty = context({}, nullptr);
    switch_context *banked = context({{0x0100, "c256"}}, "other");
    // The two values need different instructions per byte: an FF byte is loaded with setf WREG, a
    // zero byte is tested with movf alone, and another byte takes movlw and xorwf. 0x00010000 has
    // its 1 in the third byte, so its 24-bit chain tests zero, zero, 1.
    switch_context *minus_one = context({{-1, "cm1"}, {0x00010000, "c65536"}}, "other");
    // Each case compares from the low byte up. A differing byte jumps with Z clear to the case's
    // local label, where OC_BZ then falls through to the next case; the last byte needs no jump,
    // as its own Z is what that branch tests.
    check_all({
        {"16 bits, two cases, no default", [g, two] { return okzSwitch16(g, 0, 0, two, 1, "t.c"); },
         {"movlw 1", "xorwf g, 0, 0", "OC_BNZ L1", "movf g + 1, 0, 0", "OC_LABEL: L1", "OC_BZ case1", "movlw 2",
          "xorwf g, 0, 0", "OC_BNZ L2", "movf g + 1, 0, 0", "OC_LABEL: L2", "OC_BZ case2", "OC_BRANCH exit"}},
        {"no cases, a default", [g, none] { return okzSwitch16(g, 0, 0, none, 1, "t.c"); }, {"OC_BRANCH other"}},
        {"no cases, no default", [g, empty] { return okzSwitch32(g, 0, 0, empty, 1, "t.c"); }, {"OC_BRANCH exit"}},
        {"16 bits banked", [h, banked] { return okzSwitch16(h, 0, 1, banked, 1, "t.c"); },
         {"movlb high( h )", "movf h, 0, 1", "OC_BNZ L1", "movlw 1", "xorwf h + 1, 0, 1", "OC_LABEL: L1",
          "OC_BZ c256", "OC_BRANCH other"}},
        {"24 bits", [g, minus_one] { return okzSwitch24(g, 0, 0, minus_one, 1, "t.c"); },
         {"setf WREG, 0", "xorwf g, 0, 0", "OC_BNZ L1", "setf WREG, 0", "xorwf g + 1, 0, 0", "OC_BNZ L1",
          "setf WREG, 0", "xorwf g + 2, 0, 0", "OC_LABEL: L1", "OC_BZ cm1", "movf g, 0, 0", "OC_BNZ L2",
          "movf g + 1, 0, 0", "OC_BNZ L2", "movlw 1", "xorwf g + 2, 0, 0", "OC_LABEL: L2", "OC_BZ c65536",
          "OC_BRANCH other"}},
        {"32 bits", [g, minus_one] { return okzSwitch32(g, 0, 0, minus_one, 1, "t.c"); },
         {"setf WREG, 0", "xorwf g, 0, 0", "OC_BNZ L1", "setf WREG, 0", "xorwf g + 1, 0, 0", "OC_BNZ L1",
          "setf WREG, 0", "xorwf g + 2, 0, 0", "OC_BNZ L1", "setf WREG, 0", "xorwf g + 3, 0, 0", "OC_LABEL: L1",
          "OC_BZ cm1", "movf g, 0, 0", "OC_BNZ L2", "movf g + 1, 0, 0", "OC_BNZ L2", "movlw 1", "xorwf g + 2, 0, 0",
          "OC_BNZ L2", "movf g + 3, 0, 0", "OC_LABEL: L2", "OC_BZ c65536", "OC_BRANCH other"}},
    });
    // A value behind a stepping pointer would be read wrongly by the second
    // test.
    EXPECT_DEATH(okzSwitch16(INDF0sym, 0, 0, two, 1, "t.c"), "Internal compiler error");
    EXPECT_DEATH(okzSwitch32(TBLPTRDEREFsym, 0, 0, two, 1, "t.c"), "Internal compiler error");
}

// The dispatch run with the case labels placed after it, each loading its
// number into W.
TEST_F(EmitSwitch, TheFirstMatchingCaseWins) {
    // Value 5 is listed twice: five gets number 1 and five_again number 4, and no run expects 4,
    // so a dispatch that preferred the later entry would fail.
    switch_context *cases = context({{5, "five"}, {0x12345, "big"}, {-2, "minus2"}, {5, "five_again"}}, "other");
    for (int n : {2, 3, 4}) {
        ocode_t *code = n == 2 ? okzSwitch16(h, 0, 1, cases, 1, "t.c")
                        : n == 3 ? okzSwitch24(h, 0, 1, cases, 1, "t.c")
                                 : okzSwitch32(h, 0, 1, cases, 1, "t.c");
        int number = 1;
        for (sym_record *target : {cases->cases->label, cases->cases->next->label, cases->cases->next->next->label,
                                   cases->cases->next->next->next->label, cases->default_label}) {
            code = objAppend(code, objLabel(target, 1, "t.c"));
            code = objAppendInst(code, ikz_RETLW(number++), 1, "t.c");
        }
        // 0xFFFFFFFE is -2 in 32 bits, 6 is in no case and ends at the default, number 5, and
        // 0x10005 differs from 5 in its third byte alone.
        const struct {
            uint32_t value;
            int expected;
        } runs[] = {{5, 1}, {0x12345, 2}, {0xFFFFFFFE, 3}, {6, 5}, {0x10005, 5}};
        for (const auto &run : runs) {
            // Four bytes need a mask of their own, as shifting a 32-bit 1 by 32 is undefined. For
            // two bytes the mask is 0xFFFF, so 0x12345 runs as 0x2345 and still reaches big, whose
            // value is cut the same way.
            uint32_t value = run.value & (n == 4 ? 0xFFFFFFFFu : (1u << (8 * n)) - 1);
            // Only the control value's bytes of a case value count (the
            // translator converts case values to the control type).
            int expected = n == 2 && run.value == 0x10005 ? 1 : run.expected;
            SCOPED_TRACE(testing::Message() << n << " bytes, value " << value);
            sim_machine m = machine(code);
            sim_set_bsr(m, 0);
            put(m, H, value, n);
            if (sim_run(m)) {
                EXPECT_EQ(sim_w(m), expected);
            }
        }
        objFree(code);
    }
}

}  // namespace
}  // namespace codegen_test
