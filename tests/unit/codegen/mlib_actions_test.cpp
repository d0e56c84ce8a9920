// The runtime-library call sequences: the operand pushes, the call with
// its record, the pops of the result into W, RAM and the frame, the
// compound forms on every kind of lvalue, the float conversions, the zero
// test and the float steps, each with its stack-usage records, which add up
// to what the rule leaves on the stack.
#include "action_fixture.h"
#include "codegen/stkanalysis.h"
#include "options/options.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// Fixture for tests that need two views of one rule: the instructions it lists and the stack-usage
// records it adds while building them. The recording flag and the two list pointers are globals,
// so emitted() sets them up before each run and clears them after it.
class Mlib : public Actions {
protected:
  // The recording state is cleared before the base teardown, so a test that stops while recording
  // is on cannot pass the flag or old list pointers to the next test.
  void TearDown() override {
    stk_analysis_flag = 0;
    StkAdjListStartPtr = StkAdjListPtr = nullptr;
    Actions::TearDown();
  }
  // The listing and the stack-usage records of running the rule.
  std::pair<lines, std::vector<std::string>>
  emitted(int rule, const attrib_record &result,
          std::vector<leaf_reduction> leaves) {
    // Recording must be on before the rule runs, because the records are a side effect of building
    // the code.
    stk_analysis_flag = 1;
    // Both pointers go to null together, so the walk below meets the entries of this rule alone.
    StkAdjListStartPtr = StkAdjListPtr = nullptr;
    // `leaves` is taken by value and moved on from here, so the const table rows that callers pass
    // stay whole.
    lines text = listing_of(rule, node(I_NOP), result, std::move(leaves));
    std::vector<std::string> got;
    // Entries are turned to text in list order. A call gives "call " and the routine's name, and
    // any other kind gives its signed byte count. A push, a call and a pop therefore read "1",
    // "call __div08s", "-1".
    for (stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next)
      got.push_back(e->kind == STK_CALL ? std::string("call ") + e->sym->name
                                        : std::to_string(e->delta));
    // The globals are cleared only now, after the walk. `got` holds its own strings, so nothing
    // returned depends on the list.
    stk_analysis_flag = 0;
    StkAdjListStartPtr = StkAdjListPtr = nullptr;
    return {text, got};
  }
  // Builds the record of a destination that the parent has already chosen. A null symbol means a
  // frame slot: place(nullptr, 6) makes a 16-bit result land in frame bytes 6 and 7. The braces
  // zero the fields not set here.
  static attrib_record place(sym_record *sym, int32_t offset) {
    attrib_record r{};
    r.sym = sym;
    r.offset = offset;
    return r;
  }
};

// The pushes of 1.0, the right operand of a float step.
const lines one_pushed = {"movlw 0",   "movwf POSTINC1, 0", "movlw 0",
                          "movwf POSTINC1, 0", "movlw 128", "movwf POSTINC1, 0",
                          "movlw 63",  "movwf POSTINC1, 0"};

// Concatenates the parts in the order given, so a long expected listing can mix literal lines with
// shared pieces such as one_pushed.
lines joined(std::initializer_list<lines> parts) {
  lines all;
  for (const lines &part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Each byte of a float read into W by `reads[i]`, pushed and stored into
// the destination byte sym + base + i.
lines copied_while_pushed(const std::vector<lines> &reads,
                          const std::string &sym, int base,
                          const std::string &access) {
  // One read serves two purposes: movwf leaves W unchanged, so after the push the same byte can
  // still be stored as the old value. A read may take more than one line, as with a table read
  // followed by movf TABLAT.
  lines all;
  // Bytes go lowest first. `reads` must have at least four entries, since the index is not
  // checked.
  for (int i = 0; i < 4; i++) {
    all.insert(all.end(), reads[i].begin(), reads[i].end());
    all.push_back("movwf POSTINC1, 0");
    // A zero offset is printed without a sum. With base 0 the first store is "movwf h, 1"; with
    // base 4 the second is "movwf h + 5, 1".
    int off = base + i;
    all.push_back("movwf " + sym + (off ? " + " + std::to_string(off) : "") +
                  ", " + access);
  }
  return all;
}

// The records of a float step: eight pushes, the call, the four pops.
std::vector<std::string> step_records(const char *routine) {
  // The eight pushes are four bytes of 1.0 and four of the old value, while the caller's code pops
  // only the four result bytes. The numbers add up to +4, so for the stack to end level the
  // routine must take the other four bytes off, which the call entry stands for.
  return {"1", "1", "1", "1", "1", "1", "1", "1", std::string("call ") + routine,
          "-1", "-1", "-1", "-1"};
}

// Each row runs one rule on made-up leaves and compares the whole listing and all the records.
// "OC_LABEL: K1" and "K2" stand for the code of leaf 0 and leaf 1, so their order is part of the
// check. x / y runs K2 first. A compound assignment to a named or frame operand runs K1 first and
// pushes the old value after K2. Through FSR0 or TBLPTR, K1 comes last, directly before the
// pointer is used.
TEST_F(Mlib, Sequences) {
  struct row {
    // Used only in failure messages, to tell which row went wrong.
    const char *what;
    int rule;
    // The record the rule starts from. It is empty for rows that name no destination, and made by
    // place() where the parent has chosen one.
    attrib_record result;
    std::vector<leaf_reduction> leaves;
    // The full expected listing, in order; an extra or missing line fails the row.
    lines code;
    std::vector<std::string> records;
  };
  // FSR1 points at the next free byte, so a pop of several bytes opens with "movf POSTDEC1, 1, 0",
  // which only steps down to the top byte. The high bytes are then read through POSTDEC1 and the
  // lowest through INDF1: a 16-bit result for h + 2 fills h + 3 first, then h + 2. A single byte
  // needs just "subfsr 1, 1". Frame bytes are stored through W, because movff takes absolute
  // addresses and cannot address relative to FSR2.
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
      {"y = x++, x in access RAM, y banked",
       4357,
       place(h, 4),
       {at(0, g, 0)},
       joined({{"OC_LABEL: K1", "movlb high( h + 4 )"},
               one_pushed,
               copied_while_pushed({{"movf g, 0, 0"},
                                    {"movf g + 1, 0, 0"},
                                    {"movf g + 2, 0, 0"},
                                    {"movf g + 3, 0, 0"}},
                                   "h", 4, "1"),
               {"call __addFP, 0 / __addFP", "movf POSTDEC1, 1, 0",
                "movff POSTDEC1 / g + 3", "movff POSTDEC1 / g + 2",
                "movff POSTDEC1 / g + 1", "movff INDF1 / g"}}),
       step_records("__addFP")},
      {"y = x--, x banked, y in access RAM",
       4368,
       place(g, 4),
       {at(0, h, 2)},
       joined({{"OC_LABEL: K1", "movff h + 2 / g + 4", "movff h + 3 / g + 5",
                "movff h + 4 / g + 6", "movff h + 5 / g + 7"},
               one_pushed,
               {"movff h + 2 / POSTINC1", "movff h + 3 / POSTINC1",
                "movff h + 4 / POSTINC1", "movff h + 5 / POSTINC1",
                "call __subFP, 0 / __subFP", "movf POSTDEC1, 1, 0",
                "movff POSTDEC1 / h + 5", "movff POSTDEC1 / h + 4",
                "movff POSTDEC1 / h + 3", "movff INDF1 / h + 2"}}),
       step_records("__subFP")},
      {"y = x++, x in the frame",
       4359,
       place(h, 0),
       {at(0, nullptr, 2)},
       joined({{"OC_LABEL: K1", "movlb high( h )"},
               one_pushed,
               copied_while_pushed({{"movf 2, 0, 0"},
                                    {"movf 3, 0, 0"},
                                    {"movf 4, 0, 0"},
                                    {"movf 5, 0, 0"}},
                                   "h", 0, "1"),
               {"call __addFP, 0 / __addFP", "movf POSTDEC1, 1, 0",
                "movf POSTDEC1, 0, 0", "movwf 5, 0", "movf POSTDEC1, 0, 0",
                "movwf 4, 0", "movf POSTDEC1, 0, 0", "movwf 3, 0",
                "movf INDF1, 0, 0", "movwf 2, 0"}}),
       step_records("__addFP")},
      {"y = (*p)--, through FSR0",
       4370,
       place(h, 4),
       {at(0, nullptr, 0)},
       joined({{"OC_LABEL: K1", "movlb high( h + 4 )"},
               one_pushed,
               copied_while_pushed({{"movf POSTINC0, 0, 0"},
                                    {"movf POSTINC0, 0, 0"},
                                    {"movf POSTINC0, 0, 0"},
                                    {"movf INDF0, 0, 0"}},
                                   "h", 4, "1"),
               {"call __subFP, 0 / __subFP", "movf POSTDEC1, 1, 0",
                "movff POSTDEC1 / POSTDEC0", "movff POSTDEC1 / POSTDEC0",
                "movff POSTDEC1 / POSTDEC0", "movff INDF1 / INDF0"}}),
       step_records("__subFP")},
      {"y = x++, x in program memory, y in access RAM",
       4361,
       place(g, 0),
       {at(0, nullptr, 0)},
       joined({{"OC_LABEL: K1", "movlb high( g )"},
               one_pushed,
               copied_while_pushed({{"tblrdpostinc", "movf TABLAT, 0, 0"},
                                    {"tblrdpostinc", "movf TABLAT, 0, 0"},
                                    {"tblrdpostinc", "movf TABLAT, 0, 0"},
                                    {"tblrd", "movf TABLAT, 0, 0"}},
                                   "g", 0, "0"),
               {"call __addFP, 0 / __addFP", "movf POSTDEC1, 1, 0",
                "movff POSTDEC1 / TABLAT", "tblwtpostdec",
                "movff POSTDEC1 / TABLAT", "tblwtpostdec",
                "movff POSTDEC1 / TABLAT", "tblwtpostdec",
                "movff INDF1 / TABLAT", "tblwt"}}),
       step_records("__addFP")},
  };
  // Listing and records are compared separately, so a failure shows which of the two differs. The
  // row's leaves are copied for the call, since emitted() takes them by value.
  for (const row &r : rows) {
    auto [code, records] = emitted(r.rule, r.result, r.leaves);
    EXPECT_EQ(code, r.code) << r.what;
    EXPECT_EQ(records, r.records) << r.what;
  }
}

// The address of a frame slot as a runtime operand: FSR2H is copied as the
// high byte when the stack lies in one bank and the offset is below 256;
// otherwise the carry of the low byte is added in.
TEST_F(Mlib, SlotAddressOperand) {
  // In the four rows the low byte of the offset goes into addlw and the high byte into movlw:
  // 0x104 gives "addlw 4" and "movlw 1". The movwf and movlw in between do not touch the carry, so
  // addwfc still sees the one from addlw; putting an instruction that changes it between them
  // would spoil the high byte.
  struct {
    // Offset of the slot from FSR2. Zero needs no addition, so both bytes are copied as they are
    // even when the stack spans several banks.
    int32_t k;
    // Value for stack_multi_bank_flag. Offset 5 is run with both settings: with 0 the high byte is
    // copied, with 1 "movlw 0" and addwfc add just the carry.
    int multi_bank;
    lines code;
  } rows[] = {
      {0, 1, {"OC_LABEL: K1", "movff FSR2L / POSTINC1",
              "movff FSR2L + 1 / POSTINC1"}},
      {5, 0, {"OC_LABEL: K1", "movf FSR2L, 0, 0", "addlw 5", "movwf POSTINC1, 0",
              "movff FSR2L + 1 / POSTINC1"}},
      {5, 1, {"OC_LABEL: K1", "movf FSR2L, 0, 0", "addlw 5", "movwf POSTINC1, 0",
              "movlw 0", "addwfc FSR2L + 1, 0, 0", "movwf POSTINC1, 0"}},
      {0x104, 0, {"OC_LABEL: K1", "movf FSR2L, 0, 0", "addlw 4",
                  "movwf POSTINC1, 0", "movlw 1", "addwfc FSR2L + 1, 0, 0",
                  "movwf POSTINC1, 0"}},
  };
  for (const auto &r : rows) {
    // The rule reads this global while it runs. It is put back to 0 straight afterwards, before
    // the checks, because this fixture's own TearDown does not reset it.
    stack_multi_bank_flag = r.multi_bank;
    auto [code, records] = emitted(4171, {}, {at(0, nullptr, r.k)});
    stack_multi_bank_flag = 0;
    EXPECT_EQ(code, r.code) << r.k << " " << r.multi_bank;
    // An address is two bytes, so two pushes are recorded whichever sequence was chosen.
    EXPECT_EQ(records, std::vector<std::string>({"1", "1"})) << r.k;
  }
}

// A float x++ or x-- used as a value leaves the result record naming the
// destination the parent gave it (the old value is there), not x.
TEST_F(Mlib, FloatStepValueStaysInTheDestination) {
  // Rules 4357 to 4361 are the increments and 4367 to 4371 the decrements, each group going
  // through access RAM, banked RAM, frame, FSR0 and program memory in the same order.
  struct {
    int rule;
    std::vector<leaf_reduction> leaves;
  } rows[] = {{4357, {at(0, g, 0)}},       {4358, {at(0, h, 0)}},
              {4359, {at(0, nullptr, 2)}}, {4360, {at(0, nullptr, 0)}},
              {4361, {at(0, nullptr, 0)}}, {4367, {at(0, g, 0)}},
              {4368, {at(0, h, 0)}},       {4369, {at(0, nullptr, 2)}},
              {4370, {at(0, nullptr, 0)}}, {4371, {at(0, nullptr, 0)}}};
  for (auto &r : rows) {
    // run() is called directly here because the test needs the result record, not the listing. In
    // rows 4358 and 4368 the operand is also h, but at offset 0, so there only the offset check
    // tells the destination h + 4 from the operand.
    attrib_record out = run(r.rule, node(I_NOP), place(h, 4), r.leaves);
    EXPECT_EQ(out.sym, h) << rule_name(r.rule).text;
    EXPECT_EQ(out.offset, 4) << rule_name(r.rule).text;
    // The result record carries the node list the rule built, and the test has to free it in each
    // pass of the loop.
    objFree(out.ilist);
  }
}

} // namespace
} // namespace codegen_test
