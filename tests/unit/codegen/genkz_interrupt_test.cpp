// Interrupt context saving: what the change analyses find in a body, which
// locations the decisions save, the code around the body and the messages
// for nosave locations.
#include "codegen/interrupt_fixture.h"

#include <algorithm>
#include <functional>
#include <map>

#include "codegen/genlayer.h"

namespace codegen_test {
namespace {

using Interrupt = InterruptFixture<Codegen>;

// One body and what the ten analyses must return for it. The results stand in the order of the
// columns below: 0 for no change, 1 for a change found in the body itself and 2 where only a call
// may make one. FSR2 is the exception, as a call gives 1 there. The body is a function, so its
// code is built only when the case is run.
struct analysis_case {
    const char *what;
    std::function<ocode_t *()> body;
    // call, FSR0, FSR2, MATH_DATA, TBLPTR, TBLPTRU, TABLAT, PROD, PCLATH, PCLATU
    std::vector<int> results;
};

TEST_F(Interrupt, ChangeAnalysesOfSingleInstructions) {
    // Local copies of the fixture's symbols, so that the lambdas can capture plain pointers by
    // value.
    sym_record *x = g;
    sym_record *u = user;
    // Several rows mark where a range ends. __RETVAL0 + 3 still counts as MATH_DATA, even when
    // only read, but + 4 does not. TBLPTRL + 2 counts for TBLPTRU alone, while PCLATH + 1 counts
    // for both PCLATH and PCLATU. Reading POSTINC0 changes FSR0 because the access steps the
    // pointer; INDF0 leaves it as it is. Operands given as bare addresses are judged like named
    // registers.
    const analysis_case cases[] = {
        {"call of user code", [u] { return call(u); }, {1, 2, 1, 2, 2, 2, 2, 2, 2, 2}},
        {"call of a routine", [] { return call(__mul16sym); }, {0, 2, 1, 0, 0, 0, 0, 2, 0, 0}},
        {"callw", [] { return add(nullptr, ikz_CALLW()); }, {1, 2, 1, 2, 2, 2, 2, 2, 2, 2}},
        {"rcall", [] { return add(nullptr, ikz_RCALLliteral(4)); }, {1, 2, 1, 2, 2, 2, 2, 2, 2, 2}},
        {"mulwf", [x] { return add(nullptr, ikz_MULWF(x, 0)); }, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"mullw", [] { return add(nullptr, ikz_MULLW(3)); }, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"movwf PRODH+1", [] { return add(nullptr, ikz_MOVWF(PRODHsym, 1, 0)); }, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"movf PRODL,F", [] { return add(nullptr, ikz_opWF(MOVF, PRODLsym, 0, 1)); },
         {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"movf PRODL,W", [] { return add(nullptr, ikz_opWF(MOVF, PRODLsym, 0, 0)); },
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"movf __RETVAL0+3,W", [] { return add(nullptr, ikz_opWF(MOVF, RETVALsym, 3, 0)); },
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"movwf __RETVAL0+4", [] { return add(nullptr, ikz_MOVWF(RETVALsym, 4, 0)); },
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"tblrd*+", [] { return add(nullptr, ikz_TBLRDPOSTINC()); }, {0, 0, 0, 0, 1, 0, 1, 0, 0, 0}},
        {"tblrd*", [] { return add(nullptr, ikz_TBLRD()); }, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"tblwt*-", [] { return add(nullptr, ikz_TBLWTPOSTDEC()); }, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"movwf TBLPTRH", [] { return add(nullptr, ikz_MOVWF(TBLPTRHsym, 0, 0)); }, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"movwf TBLPTRL+2", [] { return add(nullptr, ikz_MOVWF(TBLPTRLsym, 2, 0)); },
         {0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"clrf TABLAT", [] { return add(nullptr, ikz_CLRF(TABLATsym, 0, 0)); }, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"movwf PCLATH", [] { return add(nullptr, ikz_MOVWF(PCLATHsym, 0, 0)); }, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"movwf PCLATH+1", [] { return add(nullptr, ikz_MOVWF(PCLATHsym, 1, 0)); }, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"setf PCLATU", [] { return add(nullptr, ikz_SETF(PCLATUsym, 0, 0)); }, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"movff g,FSR0L+1", [x] { return okzMovFFX(1, x, 0, FSR0Lsym, 1, {1, "t.c"}); },
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"movf POSTINC0,W", [] { return add(nullptr, ikz_opWF(MOVF, POSTINC0sym, 0, 0)); },
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"movff POSTDEC0,g", [x] { return okzMovFFX(1, POSTDEC0sym, 0, x, 0, {1, "t.c"}); },
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"movf INDF0,W", [] { return add(nullptr, ikz_opWF(MOVF, INDF0sym, 0, 0)); },
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"movwf PLUSW2", [] { return add(nullptr, ikz_MOVWF(PLUSW2sym, 0, 0)); }, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"lfsr 0", [x] { return add(add(nullptr, ikz_LFSR(0, x, 0)), ikz_LFSR2(0, x, 0)); },
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"subfsr 2", [] { return add(nullptr, ikz_SUBFSR(2, 1)); }, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"addfsr 1", [] { return add(nullptr, ikz_ADDFSR(1, 1)); }, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"movwf 0xFE9", [x] { return add(nullptr, at_address(ikz_MOVWF(x, 0, 0), 0xFE9)); },
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"movf 0xFEE,W", [x] { return add(nullptr, at_address(ikz_opWF(MOVF, x, 0, 0), 0xFEE)); },
         {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"movwf 0xFDC", [x] { return add(nullptr, at_address(ikz_MOVWF(x, 0, 0), 0xFDC)); },
         {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"movwf FSR2H", [] { return add(nullptr, ikz_MOVWF(FSR2Hsym, 0, 0)); }, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"movsf [1],FSR2L+1", [] { return okzMovSF(1, FSR2Lsym, 1, {1, "t.c"}); }, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"pushl", [] { return add(nullptr, ikz_PUSHL(1)); }, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"addulnk", [] { return add(nullptr, ikz_ADDULNK(1)); }, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        // the walk ends at the next function's begin node
        {"after a function begin",
         [u] { return add(objAppend(add(nullptr, ikz_NOP()), ocodeBFunct(u, {1, "t.c"})), ikz_MULLW(1)); },
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const analysis_case &c : cases) {
        ocode_t *body = c.body();
        // The calls must stay in the order of the columns of analysis_case, since the vectors are
        // compared position by position.
        std::vector<int> got = {does_make_function_call(body), does_change_FSR0(body),
                                does_change_FSR2(body),        does_change_MATH_DATA(body),
                                does_change_TBLPTR(body),      does_change_TBLPTRU(body),
                                does_change_TABLAT(body),      does_change_PROD(body),
                                does_change_PCLAT(body),       does_change_PCLATU(body)};
        EXPECT_EQ(got, c.results) << c.what;
    }
    // A change anywhere outweighs a call before it.
    ocode_t *both = objAppend(call(user), add(nullptr, ikz_MULLW(1)));
    // The call alone would give 2; the MULLW behind it raises the result to 1, so the walk may not
    // stop at the first call it meets.
    EXPECT_EQ(does_change_PROD(both), 1);
    EXPECT_DEATH(does_change_PROD(nullptr), "Internal compiler error");
}

// RETFIE 1 brings STATUS, BSR and W back from the shadow registers, so no code saves them. What is
// left is FSR2H, which is pushed and then loaded from FSR1H. The steps are +2 and -2: one saved
// byte and the step of FSR1 to the next free byte.
TEST_F(Interrupt, AHighPriorityInterruptSavesOnlyWhatItsFrameNeeds) {
    lines code = frame(add(nullptr, ikz_MOVWF(g, 0, 0)));
    EXPECT_EQ(code, (lines{"movff FSR2L + 1 / PREINC1", "movff FSR1L + 1 / FSR2L + 1", "movf POSTINC1, 1, 0",
                           "movwf g, 1", "movf POSTDEC1, 1, 0", "movff POSTDEC1 / FSR2L + 1", "retfie 1"}));
    EXPECT_EQ(stack_deltas(), (std::vector<int>{+2, -2}));
    EXPECT_EQ(output, "");
    EXPECT_EQ(framed->pos.line, 20);
}

// RETFIE 0 restores no shadow registers, so STATUS, BSR and W are pushed as well. That makes 5
// steps: four saved bytes, FSR2H among them, and the step to the next free byte. The pops run in
// the opposite order.
TEST_F(Interrupt, ALowPriorityInterruptAlsoSavesStatusBankAndW) {
    entry->priority = 0;
    lines code = frame(add(nullptr, ikz_MOVWF(g, 0, 0)));
    EXPECT_EQ(code, (lines{"movff STATUS / PREINC1", "movff BSR / PREINC1", "movwf PREINC1, 0",
                           "movff FSR2L + 1 / PREINC1", "movff FSR1L + 1 / FSR2L + 1", "movf POSTINC1, 1, 0",
                           "movwf g, 1", "movf POSTDEC1, 1, 0", "movff POSTDEC1 / FSR2L + 1", "movf POSTDEC1, 0, 0",
                           "movff POSTDEC1 / BSR", "movff POSTDEC1 / STATUS", "retfie 0"}));
    EXPECT_EQ(stack_deltas(), (std::vector<int>{+5, -5}));
    // The save code stands at the function's begin, the restore code at its end.
    EXPECT_EQ(framed->pos.line, 20);
    ocode_t *last = framed;
    while (last->next) last = last->next;
    EXPECT_EQ(last->pos.line, 30);
}

// One row of the parameterized test below: the kind of call in the body, the bytes of automatic
// storage, the memory model and the locations that must be pushed, in order.
struct decision_case {
    const char *what;
    int call;  // 0 none, 1 user code, 2 a runtime routine
    int32_t auto_size;
    int memory_model;
    lines saved;
};

// GoogleTest finds this overload through the namespace of the type and prints the row's name;
// without it a failure would show the struct as raw bytes.
void PrintTo(const decision_case &c, std::ostream *os) { *os << c.what; }

// The fixture already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would make it a second Test base.
class Decisions : public Interrupt, public ::testing::WithParamInterface<decision_case> {};

// The body changes no register by itself, so whatever is saved beyond FSR2L + 1 comes from the
// call, the automatic storage or the memory model. The stack sum is checked too, since a location
// pushed but not popped would leave FSR1 wrong.
TEST_P(Decisions, SavedLocations) {
    const decision_case &c = GetParam();
    memory_model = c.memory_model;
    ocode_t *body = add(nullptr, ikz_NOP());
    if (c.call == 1) body = objAppend(body, call(user));
    if (c.call == 2) body = objAppend(body, call(__mul16sym));
    EXPECT_EQ(saved(frame(body, c.auto_size)), c.saved) << c.what;
    EXPECT_EQ(stack_sum(), 0);
}

// With automatic storage the frame code saves FSR2 itself, so FSR2L and the second FSR2L + 1 drop
// out of the list. Model 3 adds TBLPTRL + 2 and PCLATU for a user call, but not for a runtime
// routine, whose call changes neither. The POSTINC0 entry at the end is the copy loop of the
// temporary section.
INSTANTIATE_TEST_SUITE_P(
    Interrupts, Decisions,
    ::testing::Values(
        decision_case{"no call", 0, 0, 0, {"FSR2L + 1"}},
        decision_case{"user call, small model", 1, 0, 0,
                      {"FSR2L + 1", "FSR0L", "FSR0L + 1", "FSR2L", "FSR2L + 1", "__RETVAL0", "__RETVAL0 + 1",
                       "__RETVAL0 + 2", "__RETVAL0 + 3", "TBLPTR", "TBLPTR + 1", "TABLAT", "PRODL", "PRODL + 1",
                       "PCLATH", "POSTINC0"}},
        decision_case{"user call, large model, automatic storage", 1, 2, 3,
                      {"FSR2L + 1", "FSR0L", "FSR0L + 1", "__RETVAL0", "__RETVAL0 + 1", "__RETVAL0 + 2",
                       "__RETVAL0 + 3", "TBLPTR", "TBLPTR + 1", "TBLPTRL + 2", "TABLAT", "PRODL", "PRODL + 1",
                       "PCLATH", "PCLATU", "POSTINC0"}},
        decision_case{"runtime routine only", 2, 0, 0,
                      {"FSR2L + 1", "FSR0L", "FSR0L + 1", "FSR2L", "FSR2L + 1", "PRODL", "PRODL + 1"}},
        decision_case{"runtime routine, large model", 2, 1, 3, {"FSR2L + 1", "FSR0L", "FSR0L + 1", "PRODL", "PRODL + 1"}}));

// The section's size is not known when the code is made, so a loop copies it through FSR0 and the
// stack record counts it as a single byte.
TEST_F(Interrupt, AUserCallSavesTheMainTemporarySectionThroughFSR0) {
    lines code = frame(objAppend(add(nullptr, ikz_NOP()), call(user)));
    // "..tmpdata" joined the head of the save list.
    ASSERT_NE(entry->save_list, nullptr);
    EXPECT_STREQ(entry->save_list->sym->name, "..tmpdata");
    EXPECT_EQ(entry->save_list->kind, SAVE_NODE_SECTION);
    EXPECT_EQ(entry->save_list->sym->data.var.sclass, EXTERN);
    auto at = std::find(code.begin(), code.end(), "lfsr 0, ..tmpdata / ..tmpdata");
    ASSERT_NE(at, code.end());
    // Two lines behind LFSR, because the branch to the loop's test stands between it and the copy
    // instruction.
    EXPECT_EQ(*(at + 2), "movff POSTINC0 / PREINC1");
    // 15 register bytes, one for the section, one for the frame step
    EXPECT_EQ(stack_deltas(), (std::vector<int>{+17, -17}));
}

// A nosave flag keeps a changed location out of the save code and draws a warning. If the save
// flag is set as well, the save flag wins and PROD is pushed.
TEST_F(Interrupt, NosaveLocationsThatTheBodyChangesAreReported) {
    entry->nosave[NOSAVE_PROD] = 1;
    lines code = frame(add(nullptr, ikz_MULWF(g, 0)));
    EXPECT_EQ(numbers(output), std::vector<int>{2075});
    EXPECT_NE(output.find("t.c:3:Warning [2075] location PROD specified in the interrupt nosave list is changed"),
              std::string::npos)
        << output;
    EXPECT_EQ(saved(code), lines{"FSR2L + 1"});
    // The current position is back where it was.
    EXPECT_EQ(yylineno, 1);
    EXPECT_EQ(yyfilename, "t.c");

    entry->save[SAVE_PROD] = 1;
    code = frame(add(nullptr, ikz_MULWF(g, 0)));
    EXPECT_EQ(saved(code), (lines{"FSR2L + 1", "PRODL", "PRODL + 1"}));

    // Each analysis that finds a change names its nosave location.
    for (int &n : entry->nosave) n = 1;
    // Six instructions give eight warnings: TBLRD*+ changes both TBLPTR and TABLAT, and the write
    // to PCLATH + 1 counts for PCLATH and PCLATU. The list holds exactly these, so output keeps
    // only the messages of the latest frame() call.
    ocode_t *body = add(nullptr, ikz_opWF(MOVF, POSTINC0sym, 0, 0));
    body = add(body, ikz_CLRF(RETVALsym, 0, 0));
    body = add(body, ikz_TBLRDPOSTINC());
    body = add(body, ikz_MOVWF(TBLPTRUsym, 0, 0));
    body = add(body, ikz_MULLW(2));
    body = add(body, ikz_MOVWF(PCLATHsym, 1, 0));
    frame(body);
    EXPECT_EQ(numbers(output), (std::vector<int>{2075, 2075, 2075, 2075, 2075, 2075, 2075, 2075}));
    const char *order[] = {"FSR0", "__RETVAL0 (MATH_DATA)", "TBLPTR", "TBLPTRU", "TABLAT", "PROD", "PCLATH", "PCLATU"};
    size_t from = 0;
    for (const char *location : order) {
        // The word "specified" behind the name keeps TBLPTR from matching the message for TBLPTRU,
        // and starting at the previous hit makes the order count.
        size_t at = output.find(std::string("location ") + location + " specified", from);
        EXPECT_NE(at, std::string::npos) << location;
        from = at;
    }
}

// The interrupt must be of low priority here, as only then is BSR part of the context that the
// code saves. The message is 3003 instead of 2075 and does not depend on a change: the body is a
// single NOP. Push and pop are left out together, so the stack still balances.
TEST_F(Interrupt, NosaveOfTheMinimalContextOfALowPriorityInterrupt) {
    entry->priority = 0;
    entry->nosave[NOSAVE_BSR] = 1;
    lines code = frame(add(nullptr, ikz_NOP()));
    EXPECT_EQ(numbers(output), std::vector<int>{3003});
    EXPECT_NE(output.find("nosave= location 'BSR' is part of the minimal automatic"), std::string::npos) << output;
    EXPECT_EQ(saved(code), (lines{"STATUS", "WREG", "FSR2L + 1"}));
    EXPECT_EQ(std::count(code.begin(), code.end(), "movff POSTDEC1 / BSR"), 0);
    EXPECT_EQ(stack_sum(), 0);
}

// The body changes nothing, yet the flags alone make FSR2 and TBLPTRL + 2 appear. FSR2 is pushed
// even though 4 bytes of automatic storage make the frame code save it too.
TEST_F(Interrupt, SaveFlagsAndNosaveFlagsOverrideTheAnalysis) {
    entry->save[SAVE_FSR2] = 1;
    entry->save[SAVE_TBLPTRU] = 1;
    EXPECT_EQ(saved(frame(add(nullptr, ikz_NOP()), 4)), (lines{"FSR2L + 1", "FSR2L", "FSR2L + 1", "TBLPTRL + 2"}));
    entry->save[SAVE_FSR2] = entry->save[SAVE_TBLPTRU] = 0;
    // Both flags take their locations out without a message: the analysis gives 2 for a change
    // that only the call may make, and the warnings are for changes in the body itself.
    entry->nosave[NOSAVE_TMPDATA] = 1;
    entry->nosave[NOSAVE_MATH_DATA] = 1;
    // No .tmpdata section, but FSR0 is still saved around the call.
    lines code = frame(objAppend(add(nullptr, ikz_NOP()), call(user)), 1);
    EXPECT_EQ(saved(code), (lines{"FSR2L + 1", "FSR0L", "FSR0L + 1", "TBLPTR", "TBLPTR + 1", "TABLAT", "PRODL",
                                  "PRODL + 1", "PCLATH"}));
    EXPECT_EQ(entry->save_list, nullptr);
    EXPECT_EQ(numbers(output), std::vector<int>{});
}

// Bytes of one variable are pushed from the lowest up and popped from the highest down, so b + 1
// comes back before b. The first step of +4 is three pushed bytes and the step to a free byte. The
// frame then adds 1 and 1 for FSR2 and 2 for the locals. The exit takes off 3, and 1 more by
// POSTDEC1, which leaves FSR1 on the saved FSR2L.
TEST_F(Interrupt, SavedVariablesArePushedInOrderAndPoppedInReverse) {
    sym_record *b = variable("b", FAR_RANGE, 2);
    add_save_item(SAVE_NODE_SYMBOL, g, 1);
    add_save_item(SAVE_NODE_SYMBOL, b, 2);
    stack_multi_bank_flag = 1;
    lines code = frame(add(nullptr, ikz_NOP()), 2);
    EXPECT_EQ(code, (lines{"movff g / PREINC1", "movff b / PREINC1", "movff b + 1 / PREINC1", "movf POSTINC1, 1, 0",
                           // the frame, with FSR2H, as the stack spans banks
                           "movff FSR2L / POSTINC1", "movff FSR2L + 1 / POSTINC1", "movff FSR1L / FSR2L",
                           "movff FSR1L + 1 / FSR2L + 1", "subfsr 2, 2", "addfsr 1, 2", "nop", "subfsr 1, 3",
                           "movff POSTDEC1 / FSR2L + 1", "movff INDF1 / FSR2L", "movf POSTDEC1, 1, 0",
                           "movff POSTDEC1 / b + 1", "movff POSTDEC1 / b", "movff POSTDEC1 / g", "retfie 1"}));
    EXPECT_EQ(stack_deltas(), (std::vector<int>{+4, +1, +1, +2, -3, -1, -4}));
}

// A machine for the instructions of the section loops: data memory, FSR0,
// FSR1, W and the Z flag; symbols resolve to the addresses given.
struct machine {
    // 4096 bytes are all that a 12-bit pointer can address. The stack starts at 0x800, and the
    // section addresses in the tests below are chosen so that the pushed bytes do not overlap the
    // section.
    std::vector<uint8_t> ram = std::vector<uint8_t>(4096);
    unsigned fsr0 = 0, fsr1 = 0x800, w = 0;
    bool z = false;
    std::map<const sym_record *, unsigned> address;
    // These two play the linker's part: the section end relocations are worked out from them.
    unsigned section_start = 0, section_size = 0;
    const sym_record *section = nullptr;

    // Resolves an operand to its number. The section end is its last byte: 300 bytes at 0x1F0 end
    // at 0x31B, so an offset of 1 gives 0x31C, with 0x1C as low and 3 as high byte. A negative
    // offset relies on unsigned arithmetic wrapping: start 0 with offset -1 gives 0xFF for both
    // bytes, and the ANDLW 15 in the code cuts the high one down to 0x0F.
    unsigned value_of(const operand &o) const {
        if (o.type == LITERAL_OP) return static_cast<unsigned>(o.data.literal);
        unsigned end = section_start + section_size - 1;
        unsigned off = static_cast<unsigned>(o.data.symbol.offset);
        switch (o.reloc_type) {
        case RELOC_SCNEND_LOW: return (end + off) & 0xFF;
        case RELOC_SCNEND_HIGH: return ((end + off) >> 8) & 0xFF;
        case RELOC_SCNEND_LFSR1: return end + off;
        case RELOC_LOW: return (address.at(o.data.symbol.sym) + off) & 0xFF;
        case RELOC_HIGH: return ((address.at(o.data.symbol.sym) + off) >> 8) & 0xFF;
        case RELOC_LFSR1: return address.at(o.data.symbol.sym) + off;
        default: ADD_FAILURE() << "relocation " << o.reloc_type; return 0;
        }
    }
    // The byte a file operand names; steps the pointers as the registers do.
    uint8_t &file(const operand &o) {
        // FSR0 is kept as a number outside ram, so a read of one of its halves needs somewhere to
        // put the byte. A write to scratch would be lost, which is why run() treats FSR0L as a
        // MOVFF destination separately.
        static uint8_t scratch;
        const sym_record *s = o.data.symbol.sym;
        int32_t off = o.data.symbol.offset;
        // 12-bit pointers, as the registers hold them.
        auto step = [](unsigned &fsr, int by) {
            unsigned at = fsr;
            fsr = (fsr + by) & 0xFFF;
            return at;
        };
        if (s == POSTINC0sym) return ram[step(fsr0, +1)];
        if (s == POSTDEC0sym) return ram[step(fsr0, -1)];
        if (s == PREINC1sym) return ram[fsr1 = (fsr1 + 1) & 0xFFF];
        if (s == POSTDEC1sym) return ram[step(fsr1, -1)];
        if (s == POSTINC1sym) return ram[step(fsr1, +1)];
        if (s == FSR0Lsym) {
            scratch = static_cast<uint8_t>(off == 0 ? fsr0 : fsr0 >> 8);
            return scratch;
        }
        ADD_FAILURE() << "file operand " << s->name;
        return scratch;
    }
    // Runs the code from its first node to RETFIE.
    void run(const ocode_t *code) {
        // Only instructions and branches are kept, as the branch distances count these words.
        // MOVFF and LFSR take two entries each.
        std::vector<const ocode_t *> words;
        for (const ocode_t *n = code; n; n = n->next)
            if (n->type == OC_INST || (n->type >= OC_BRANCH && n->type <= OC_BNN)) words.push_back(n);
        // The step limit ends a copy loop that misses its stop address, and the failure after the
        // loop then reports it.
        for (size_t pc = 0, steps = 0; pc < words.size() && steps < 100000; steps++) {
            const ocode_t *n = words[pc];
            if (n->type == OC_BRANCH || n->type == OC_BNZ) {
                bool taken = n->type == OC_BRANCH || !z;
                // The distance counts from the branch itself. In the copy loop OC_BRANCH 3 passes
                // the two words of MOVFF and lands on MOVLW, and OC_BNZ -4 leads from the first
                // test back to MOVFF.
                pc = taken ? pc + n->data.branch.literal : pc + 1;
                continue;
            }
            const inst_t *ins = n->data.inst.ins;
            switch (ins->opcode) {
            case MOVFF: {
                // The source is read before the destination is looked up, and the destination
                // operand sits in the second word of the instruction.
                uint8_t v = file(ins->operand[0]);
                const operand &dst = words[pc + 1]->data.inst.ins->operand[0];
                if (dst.data.symbol.sym == FSR0Lsym)
                    fsr0 = dst.data.symbol.offset == 0 ? (fsr0 & 0xF00) | v : (fsr0 & 0xFF) | ((v & 0x0F) << 8);
                else
                    file(dst) = v;
                pc += 2;
                continue;
            }
            // The first word holds the pointer number and the address. The mask makes a start
            // outside 12 bits wrap as it would in the register.
            case LFSR: fsr0 = value_of(ins->operand[1]) & 0xFFF; pc += 2; continue;
            case MOVLW: w = value_of(ins->operand[0]) & 0xFF; break;
            case ANDLW: w &= value_of(ins->operand[0]); z = w == 0; break;
            // The result goes to W, as the loops' XORWF asks with a destination of 0. These loops
            // branch on the Z set here, never on one set by MOVF.
            case XORWF: w ^= file(ins->operand[0]); z = (w & 0xFF) == 0; break;
            // The value is dropped: in this code MOVF serves only to step FSR1 through POSTINC1 or
            // POSTDEC1.
            case MOVF: file(ins->operand[0]); break;
            case NOP: break;
            case RETFIE: return;
            default: ADD_FAILURE() << "instruction " << inst_print(ins); return;
            }
            pc++;
        }
        ADD_FAILURE() << "the code did not reach RETFIE";
    }
};

// The save loop runs up from the first byte to one past the last, the restore loop down from the
// last to one before the first. Each is entered at its test, so an empty section copies nothing.
// The low byte of FSR0 is compared first, and the high byte only when that matches.
TEST_F(Interrupt, ASavedSectionIsCopiedWholeWhateverItsSize) {
    sym_record *section = variable(".big");
    entry->section_item = 1;
    add_save_item(SAVE_NODE_SECTION, section, 0);
    stack_multi_bank_flag = 1;
    lines code = frame(add(nullptr, ikz_NOP()));
    // The high byte of the stop address is compared in the 12 bits FSR0
    // holds.
    EXPECT_EQ(code, (lines{"movff FSR0L / PREINC1", "movff FSR0L + 1 / PREINC1", "lfsr 0, .big / .big",
                           "OC_BRANCH 3", "movff POSTINC0 / PREINC1", "movlw .big + 1", "xorwf FSR0L, 0, 0",
                           "OC_BNZ -4", "movlw .big + 1", "andlw 15", "xorwf FSR0L + 1, 0, 0", "OC_BNZ -8",
                           "movf POSTINC1, 1, 0", "nop", "movf POSTDEC1, 1, 0", "lfsr 0, .big / .big", "OC_BRANCH 3",
                           "movff POSTDEC1 / POSTDEC0", "movlw .big + -1", "xorwf FSR0L, 0, 0", "OC_BNZ -4",
                           "movlw high( .big + -1 )", "andlw 15", "xorwf FSR0L + 1, 0, 0", "OC_BNZ -8",
                           "movff POSTDEC1 / FSR0L + 1", "movff POSTDEC1 / FSR0L", "retfie 1"}));

    // Above 256 bytes the low byte of the stop address comes up more than once: with 300 bytes at
    // 0x1F0 the stop is 0x31C, and FSR0 passes 0x21C on the way, where only the high byte keeps
    // the loop going. The last start uses at least 1 as size, so an empty section lies at 0xFFF
    // and not outside memory.
    for (unsigned size : {0u, 1u, 16u, 44u, 255u, 256u, 300u, 700u})
        // Inside memory, at its first byte and ending at its last.
        for (unsigned start : {0x1F0u, 0x000u, 0x1000u - std::max(size, 1u)}) {
            machine m;
            m.address[section] = m.section_start = start;
            m.section_size = size;
            for (unsigned i = 0; i < size; i++) m.ram[start + i] = static_cast<uint8_t>(i * 7 + 1);
            // The mark would be copied to the stack if the loop ran one byte too far. For a
            // section that ends at 0xFFF it lands at address 0, where FSR0 wraps to.
            m.ram[(start + size) & 0xFFF] = 0xAA;  // the byte after the section
            std::vector<uint8_t> before = m.ram;
            m.fsr0 = 0x345;
            // Run the save code up to the body, spoil the section, run the rest.
            m.run(framed);
            EXPECT_EQ(m.fsr1, 0x800u) << size << " at " << start;
            EXPECT_EQ(m.fsr0, 0x345u) << size << " at " << start;
            // Popping does not clear the stack, so the pushed bytes can still be read after the
            // whole run. The first two, at 0x801 and 0x802, are FSR0, and the section follows from
            // 0x803.
            for (unsigned i = 0; i < size; i++)
                ASSERT_EQ(m.ram[0x801 + 2 + i], before[start + i])
                    << "size " << size << " at " << start << " byte " << i;
            EXPECT_NE(m.ram[0x801 + 2 + size], 0xAA) << size << " at " << start;
        }
}

// Here the framed code is cut in two behind the body, so that the test can clear the section
// between saving and restoring it. The restore loop then has to bring back every byte from the
// stack.
TEST_F(Interrupt, ARestoredSectionGetsEveryByteBack) {
    sym_record *section = variable(".big");
    entry->section_item = 1;
    add_save_item(SAVE_NODE_SECTION, section, 0);
    stack_multi_bank_flag = 1;
    // The body clears the section through FSR0: CLRF is outside the machine,
    // so the test spoils the bytes between the two halves instead.
    ocode_t *body = add(nullptr, ikz_NOP());
    frame(body);
    // The body's node is linked into the framed list, so its successor is the first instruction of
    // the restore code. The first half gets a RETFIE of its own, as run() reports a failure when
    // the code ends without one.
    ocode_t *restore = body->next;  // from MOVF POSTDEC1,F on
    body->next = nullptr;
    restore->prev = nullptr;
    body = objAppend(body, add(nullptr, ikz_RETFIE(1)));
    for (unsigned size : {1u, 300u})
        // The byte before a section at 0x000 is the 0xFFF that FSR0 steps
        // to.
        for (unsigned start : {0x1F0u, 0x000u, 0x1000u - size}) {
            machine m;
            m.address[section] = m.section_start = start;
            m.section_size = size;
            for (unsigned i = 0; i < size; i++) m.ram[start + i] = static_cast<uint8_t>(i ^ 0x5A);
            std::vector<uint8_t> before = m.ram;
            m.run(framed);  // up to and with the body
            for (unsigned i = 0; i < size; i++) m.ram[start + i] = 0;
            // The same machine goes on, with the pushed bytes and FSR1 as the first half left
            // them.
            m.run(restore);
            // Every byte is back, and nothing but the pushed bytes above the
            // stack pointer differs.
            for (unsigned a = 0; a < m.ram.size(); a++) {
                // Skips 0x801 up to 0x802 + size, the two bytes of FSR0 and the copy of the
                // section. Everything else must be unchanged, including the byte just below the
                // section, which a restore loop running one step too far would overwrite.
                if (a > 0x800 && a <= 0x800 + 2 + size) continue;
                ASSERT_EQ(m.ram[a], before[a]) << "size " << size << " at " << start << ": byte " << a;
            }
            EXPECT_EQ(m.fsr1, 0x800u);
        }
}

}  // namespace
}  // namespace codegen_test
