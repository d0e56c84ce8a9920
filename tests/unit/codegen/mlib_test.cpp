// The runtime-library call sequences: the operand pushes, the call with
// its record, the pops of the result into W, RAM and the frame, the
// compound forms on every kind of lvalue, the float conversions, the zero
// test and the float steps, each with its stack-usage records, which add up
// to what the rule leaves on the stack.
#include "action_fixture.h"
#include "codegen/stkanalysis.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// Fixture that runs a single rule with stack-usage recording turned on and hands back its listing
// together with the records as text. Recording works through global variables, so each run begins
// with an empty list and ends with recording off.
class Mlib : public Actions {
protected:
  // Clears the globals once more before the base class tears down, in case a test ended between
  // the start and the end of a recording.
  void TearDown() override {
    stk_analysis_flag = 0;
    StkAdjListStartPtr = StkAdjListPtr = nullptr;
    Actions::TearDown();
  }
  // The listing and the stack-usage records of running the rule.
  std::pair<lines, std::vector<std::string>>
  emitted(int rule, const attrib_record &result,
          std::vector<leaf_reduction> leaves) {
    // Set before the rule runs; the entries are added while the code is being built and cannot be
    // collected afterwards.
    stk_analysis_flag = 1;
    // Starting from an empty list keeps entries of an earlier run out of this result.
    StkAdjListStartPtr = StkAdjListPtr = nullptr;
    lines text = listing_of(rule, node(I_NOP), result, std::move(leaves));
    std::vector<std::string> got;
    // Calls appear by routine name and other entries by their signed delta, so the vector shows
    // pushes, call and pops in the order they were recorded.
    for (stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next)
      got.push_back(e->kind == STK_CALL ? std::string("call ") + e->sym->name
                                        : std::to_string(e->delta));
    // Reset only after the entries have been turned into strings, since the walk above needs the
    // start pointer.
    stk_analysis_flag = 0;
    StkAdjListStartPtr = StkAdjListPtr = nullptr;
    return {text, got};
  }
  // Makes the result record for rules that store into a given place. With a symbol the bytes go to
  // symbol + offset; with a null symbol the offset is a frame slot, so place(nullptr, 6) expects
  // "movwf 7, 0" and then "movwf 6, 0".
  static attrib_record place(sym_record *sym, int32_t offset) {
    attrib_record r{};
    r.sym = sym;
    r.offset = offset;
    return r;
  }
};

// Table test over the rules, one row for each shape of operand or destination. The K1 and K2
// labels mark where the code of leaf 0 and leaf 1 lands, which pins the order of evaluation: the
// binary x / y has K2 before K1, and so have the forms through FSR0 or TBLPTR, while compound
// forms on named or frame operands have K1 first.
TEST_F(Mlib, Sequences) {
  struct row {
    const char *what;
    int rule;
    // Left empty unless the rule stores into a destination chosen beforehand, as in the 16-bit and
    // 24-bit "into" rows.
    attrib_record result;
    // The operands, by index. A symbol with an offset is a RAM operand; with a null symbol the
    // rule decides whether the offset is a frame slot or is not used.
    std::vector<leaf_reduction> leaves;
    lines code;
    // One entry for each byte moved, so a 32-bit compound form has four "1" entries, the call and
    // four "-1" entries.
    std::vector<std::string> records;
  };
  // Through a pointer, bytes are read upwards and written back downwards. The 16-bit *= reads
  // POSTINC0 then INDF0, which leaves FSR0 on the high byte; the result then goes back through
  // POSTDEC0 and INDF0, high byte first, so no address has to be saved. TBLPTR works the same way
  // with tblrdpostinc, tblrd, tblwtpostdec and tblwt. The test of a float pushes four zero bytes,
  // calls __eqFP and flips the answer with "xorlw 1", because a value equal to zero must count as
  // false.
  const row rows[] = {
      {"discard a byte",
       4113,
       {},
       {at(0, nullptr, 0)},
       {"OC_LABEL: K1", "subfsr 1, 1"},
       {"-1"}},
      {"byte into W",
       4122,
       {},
       {at(0, nullptr, 0)},
       {"OC_LABEL: K1", "subfsr 1, 1", "movf INDF1, 0, 0"},
       {"-1"}},
      {"x / y, bytes",
       4123,
       {},
       {at(0, nullptr, 0), at(1, nullptr, 0)},
       {"OC_LABEL: K2", "OC_LABEL: K1", "call __div08s, 0 / __div08s"},
       {"call __div08s"}},
      {"a /= b, access byte",
       4127,
       {},
       {at(0, g, 0), at(1, nullptr, 0)},
       {"OC_LABEL: K1", "OC_LABEL: K2", "movff g / POSTINC1",
        "call __div08s, 0 / __div08s", "subfsr 1, 1", "movff INDF1 / g"},
       {"1", "call __div08s", "-1"}},
      {"a %= b, banked byte",
       4146,
       {},
       {at(0, h, 1), at(1, nullptr, 0)},
       {"OC_LABEL: K1", "OC_LABEL: K2", "movff h + 1 / POSTINC1",
        "call __mod08s, 0 / __mod08s", "subfsr 1, 1", "movff INDF1 / h + 1"},
       {"1", "call __mod08s", "-1"}},
      {"frame byte /= b",
       4129,
       {},
       {at(0, nullptr, 3), at(1, nullptr, 0)},
       {"OC_LABEL: K1", "OC_LABEL: K2", "movsf 3 / POSTINC1",
        "call __div08s, 0 / __div08s", "subfsr 1, 1", "movf INDF1, 0, 0",
        "movwf 3, 0"},
       {"1", "call __div08s", "-1"}},
      {"*p /= b, FSR0",
       4130,
       {},
       {at(0, nullptr, 0), at(1, nullptr, 0)},
       {"OC_LABEL: K2", "OC_LABEL: K1", "movff INDF0 / POSTINC1",
        "call __div08s, 0 / __div08s", "subfsr 1, 1", "movff INDF1 / INDF0"},
       {"1", "call __div08s", "-1"}},
      {"rom byte /= b",
       4131,
       {},
       {at(0, nullptr, 0), at(1, nullptr, 0)},
       {"OC_LABEL: K2", "OC_LABEL: K1", "tblrd", "movff TABLAT / POSTINC1",
        "call __div08s, 0 / __div08s", "subfsr 1, 1", "movff INDF1 / TABLAT",
        "tblwt"},
       {"1", "call __div08s", "-1"}},
      {"16-bit into banked RAM",
       4173,
       place(h, 2),
       {at(0, nullptr, 0)},
       {"OC_LABEL: K1", "movf POSTDEC1, 1, 0", "movff POSTDEC1 / h + 3",
        "movff INDF1 / h + 2"},
       {"-1", "-1"}},
      {"16-bit into the frame",
       4174,
       place(nullptr, 6),
       {at(0, nullptr, 0)},
       {"OC_LABEL: K1", "movf POSTDEC1, 1, 0", "movf POSTDEC1, 0, 0",
        "movwf 7, 0", "movf INDF1, 0, 0", "movwf 6, 0"},
       {"-1", "-1"}},
      {"16-bit *= through FSR0",
       4184,
       {},
       {at(0, nullptr, 0), at(1, nullptr, 0)},
       {"OC_LABEL: K2", "OC_LABEL: K1", "movff POSTINC0 / POSTINC1",
        "movff INDF0 / POSTINC1", "call __mul16, 0 / __mul16",
        "movf POSTDEC1, 1, 0", "movff POSTDEC1 / POSTDEC0",
        "movff INDF1 / INDF0"},
       {"1", "1", "call __mul16", "-1", "-1"}},
      {"16-bit *= through TBLPTR",
       4185,
       {},
       {at(0, nullptr, 0), at(1, nullptr, 0)},
       {"OC_LABEL: K2", "OC_LABEL: K1", "tblrdpostinc",
        "movff TABLAT / POSTINC1", "tblrd", "movff TABLAT / POSTINC1",
        "call __mul16, 0 / __mul16", "movf POSTDEC1, 1, 0",
        "movff POSTDEC1 / TABLAT", "tblwtpostdec", "movff INDF1 / TABLAT",
        "tblwt"},
       {"1", "1", "call __mul16", "-1", "-1"}},
      {"24-bit into access RAM",
       4219,
       place(g, 0),
       {at(0, nullptr, 0)},
       {"OC_LABEL: K1", "movf POSTDEC1, 1, 0", "movff POSTDEC1 / g + 2",
        "movff POSTDEC1 / g + 1", "movff INDF1 / g"},
       {"-1", "-1", "-1"}},
      {"32-bit frame /=",
       4286,
       {},
       {at(0, nullptr, 2), at(1, nullptr, 0)},
       {"OC_LABEL: K1", "OC_LABEL: K2", "movsf 2 / POSTINC1",
        "movsf 3 / POSTINC1", "movsf 4 / POSTINC1", "movsf 5 / POSTINC1",
        "call __div32s, 0 / __div32s", "movf POSTDEC1, 1, 0",
        "movf POSTDEC1, 0, 0", "movwf 5, 0", "movf POSTDEC1, 0, 0",
        "movwf 4, 0", "movf POSTDEC1, 0, 0", "movwf 3, 0", "movf INDF1, 0, 0",
        "movwf 2, 0"},
       {"1", "1", "1", "1", "call __div32s", "-1", "-1", "-1", "-1"}},
      {"(float) signed char",
       4304,
       {},
       {at(0, nullptr, 0)},
       {"OC_LABEL: K1", "call __cast08sFP, 0 / __cast08sFP"},
       {}},
      {"float a < b",
       4320,
       {},
       {at(0, nullptr, 0), at(1, nullptr, 0)},
       {"OC_LABEL: K2", "OC_LABEL: K1", "call __ltFP, 0 / __ltFP"},
       {"call __ltFP"}},
      {"if (f)",
       4326,
       {},
       {at(0, nullptr, 0)},
       {"OC_LABEL: K1", "movlw 0", "movwf POSTINC1, 0", "movlw 0",
        "movwf POSTINC1, 0", "movlw 0", "movwf POSTINC1, 0", "movlw 0",
        "movwf POSTINC1, 0", "call __eqFP, 0 / __eqFP", "xorlw 1"},
       {"1", "1", "1", "1", "call __eqFP"}},
      {"++f, access RAM",
       4347,
       {},
       {at(0, g, 0)},
       {"OC_LABEL: K1", "movlw 0", "movwf POSTINC1, 0", "movlw 0",
        "movwf POSTINC1, 0", "movlw 128", "movwf POSTINC1, 0", "movlw 63",
        "movwf POSTINC1, 0", "movff g / POSTINC1", "movff g + 1 / POSTINC1",
        "movff g + 2 / POSTINC1", "movff g + 3 / POSTINC1",
        "call __addFP, 0 / __addFP", "movf POSTDEC1, 1, 0",
        "movff POSTDEC1 / g + 3", "movff POSTDEC1 / g + 2",
        "movff POSTDEC1 / g + 1", "movff INDF1 / g"},
       {"1", "1", "1", "1", "1", "1", "1", "1", "call __addFP", "-1", "-1",
        "-1", "-1"}},
      {"f *= g, banked",
       4338,
       {},
       {at(0, h, 0), at(1, nullptr, 0)},
       {"OC_LABEL: K1", "OC_LABEL: K2", "movff h / POSTINC1",
        "movff h + 1 / POSTINC1", "movff h + 2 / POSTINC1",
        "movff h + 3 / POSTINC1", "call __mulFP, 0 / __mulFP",
        "movf POSTDEC1, 1, 0", "movff POSTDEC1 / h + 3",
        "movff POSTDEC1 / h + 2", "movff POSTDEC1 / h + 1", "movff INDF1 / h"},
       {"1", "1", "1", "1", "call __mulFP", "-1", "-1", "-1", "-1"}},
  };
  // `what` is added to both messages, since the rule number alone would not show which form
  // failed.
  for (const row &r : rows) {
    auto [code, records] = emitted(r.rule, r.result, r.leaves);
    EXPECT_EQ(code, r.code) << r.what;
    // Checked apart from the listing: the right instructions with a wrong or missing record would
    // still give a wrong stack depth.
    EXPECT_EQ(records, r.records) << r.what;
  }
}

} // namespace
} // namespace codegen_test
