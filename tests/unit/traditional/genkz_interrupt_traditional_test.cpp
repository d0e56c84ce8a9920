// The traditional build's interrupt context saving: the change analyses, in
// which every call counts for the registers the math library may use and
// the math registers are one section; which locations are saved; the order
// of the save code; and the nosave messages.
#include "codegen/interrupt_fixture.h"
#include "traditional/traditional_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "codegen/genlayer.h"

namespace codegen_test {
namespace {

// Frames small handlers with the traditional code generator and checks the listing and messages
// that come out. A framing leaves its section nodes on entry->save_list, so a test that frames the
// same entry again has to empty the list first, or sections of the earlier handler would be copied
// in the later one.
class TraditionalInterrupt : public InterruptFixture<TraditionalCodegen> {
protected:
    // Empties the save list between two framings of one test.
    void clear_save_list() {
        // The head moves to the next node before the current one is freed, so no freed memory is
        // read and the list ends as null. A list that is already empty is left alone.
        while (save_node *node = entry->save_list) {
            entry->save_list = node->next;
            free(node);
        }
    }
    // The sections whose bytes the code copies, in the order of the copies.
    static lines copied_sections(const lines &code) {
        lines sections;
        // A copy starts by loading FSR0 with the section, so the operand of each "lfsr 0" names
        // it. The prefix is 8 characters long: in "lfsr 0, .MATH_DATA / .MATH_DATA" the " /" is at
        // 18, and substr(8, 10) gives ".MATH_DATA". Saving and restoring both load FSR0, so a
        // section that is saved appears twice.
        for (const std::string &l : code)
            if (l.rfind("lfsr 0, ", 0) == 0) sections.push_back(l.substr(8, l.find(" /") - 8));
        return sections;
    }
};

// A MOVFF whose destination is a literal address.
ocode_t *movff_to_address(sym_record *from, int32_t address) {
    // The source stands in as destination too, until the operand of the second instruction, which
    // holds the destination, is overwritten. Resetting that operand first keeps nothing of the
    // symbol, so an analysis can recognise the register by its address alone.
    ocode_t *code = okzMovFFX(1, from, 0, from, 0, {1, "t.c"});
    operand &to = code->next->data.inst.ins->operand[0];
    to = operand{};
    to.type = LITERAL_OP;
    to.data.literal = address;
    return code;
}

// One row of the analysis table. The body is a function, so its code is built only when the loop
// reaches the row. In the results 0 means no change, 1 a change by an instruction of the body
// itself, and 2 a change assumed because of a call; the first column is only 0 or 1 and tells
// whether user code is called.
struct analysis_case {
    const char *what;
    std::function<ocode_t *()> body;
    // call, FSR0, MATH_DATA, TBLPTR, TBLPTRU, TABLAT, PROD, PCLATH, PCLATU
    std::vector<int> results;
};

TEST_F(TraditionalInterrupt, ChangeAnalyses) {
    // Local copies, because the lambdas below can capture only local variables by value.
    sym_record *x = g;
    sym_record *u = user;
    const analysis_case cases[] = {
        {"call of user code", [u] { return call(u); }, {1, 2, 2, 2, 2, 2, 2, 2, 2}},
        // The math library may change all but TABLAT.
        {"call of a math routine", [] { return call(FXD1616Ssym); }, {0, 2, 2, 2, 2, 0, 2, 2, 2}},
        {"rcall", [] { return add(nullptr, ikz_RCALLliteral(4)); }, {1, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"movwf __AARGB0", [] { return add(nullptr, ikz_MOVWF(AARGB0sym, 0, 0)); }, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"incf __REMB1,F", [] { return add(nullptr, ikz_opWF(INCF, REMB1sym, 0, 1)); },
         {0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"movf __BARGB0,W reads only", [] { return add(nullptr, ikz_opWF(MOVF, BARGB0sym, 0, 0)); },
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"bcf __FPFLAGS", [] { return add(nullptr, ikz_BCF(FPFLAGSsym, 0, 1)); }, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"movff g,__TEMPB2", [x] { return okzMovFFX(1, x, 0, TEMPB2sym, 0, {1, "t.c"}); },
         {0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"tblrd*+", [] { return add(nullptr, ikz_TBLRDPOSTINC()); }, {0, 0, 0, 1, 0, 1, 0, 0, 0}},
        {"tblrd*", [] { return add(nullptr, ikz_TBLRD()); }, {0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"movwf TBLPTRH+1", [] { return add(nullptr, ikz_MOVWF(TBLPTRHsym, 1, 0)); }, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"mullw", [] { return add(nullptr, ikz_MULLW(3)); }, {0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"movwf PCLATH+1", [] { return add(nullptr, ikz_MOVWF(PCLATHsym, 1, 0)); }, {0, 0, 0, 0, 0, 0, 0, 1, 1}},
        // Every instruction that changes FSR0 counts, not only writes of FSR0L.
        {"movwf FSR0H", [] { return add(nullptr, ikz_MOVWF(FSR0Hsym, 0, 0)); }, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"movwf FSR0+1", [] { return add(nullptr, ikz_MOVWF(FSR0sym, 1, 0)); }, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"clrf FSR0L", [] { return add(nullptr, ikz_CLRF(FSR0Lsym, 0, 0)); }, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"movwf 0xFEA", [x] { return add(nullptr, at_address(ikz_MOVWF(x, 0, 0), 0xFEA)); },
         {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"movf POSTINC0,W", [] { return add(nullptr, ikz_opWF(MOVF, POSTINC0sym, 0, 0)); },
         {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"cpfseq POSTINC0", [] { return add(nullptr, ikz_CPFSEQ(POSTINC0sym, 0)); },
         {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"tstfsz PREINC0", [] { return add(nullptr, ikz_TSTFSZ(PREINC0sym, 0)); },
         {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"btfsc POSTDEC0", [] { return add(nullptr, ikz_BTFSC(POSTDEC0sym, 0, 2)); }, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"btfss 0xFEE", [x] { return add(nullptr, at_address(ikz_BTFSS(x, 0, 2), 0xFEE)); },
         {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"mulwf POSTINC0", [] { return add(nullptr, ikz_MULWF(POSTINC0sym, 0)); }, {0, 1, 0, 0, 0, 0, 1, 0, 0}},
        {"movff POSTDEC0,g", [x] { return okzMovFFX(1, POSTDEC0sym, 0, x, 0, {1, "t.c"}); },
         {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"movff g,FSR0H", [x] { return okzMovFFX(1, x, 0, FSR0Hsym, 0, {1, "t.c"}); }, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"movff g,0xFE9", [x] { return movff_to_address(x, 0xFE9); }, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"lfsr 0", [x] { return add(add(nullptr, ikz_LFSR(0, x, 0)), ikz_LFSR2(0, x, 0)); },
         {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"lfsr 2", [x] { return add(add(nullptr, ikz_LFSR(2, x, 0)), ikz_LFSR2(2, x, 0)); },
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"movf INDF0,W", [] { return add(nullptr, ikz_opWF(MOVF, INDF0sym, 0, 0)); }, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"btfss INDF0", [] { return add(nullptr, ikz_BTFSS(INDF0sym, 0, 1)); }, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const analysis_case &c : cases) {
        ocode_t *body = c.body();
        // The order has to match the columns of analysis_case::results. All nine analyses run on
        // the same body, so side effects show up as well: "mulwf POSTINC0" must give 1 for FSR0,
        // which the operand steps, and 1 for PROD, which receives the product.
        std::vector<int> got = {does_make_function_call(body), does_change_FSR0(body),
                                does_change_MATH_DATA(body),   does_change_TBLPTR(body),
                                does_change_TBLPTRU(body),     does_change_TABLAT(body),
                                does_change_PROD(body),        does_change_PCLAT(body),
                                does_change_PCLATU(body)};
        EXPECT_EQ(got, c.results) << c.what;
    }
}

TEST_F(TraditionalInterrupt, AHandlerThatOnlySetsABitSavesNothing) {
    lines code = frame(add(nullptr, ikz_BSF(g, 0, 3)));
    // Even this handler saves FSR2H, because the entry code loads it with the high byte of the
    // stack pointer FSR1. The movf of POSTINC1 writes the byte back unchanged and serves only to
    // move FSR1 past the saved byte; the movf of POSTDEC1 undoes that before the restore. "retfie
    // 1" brings back WREG, STATUS and BSR from the shadow registers, so they are not pushed.
    EXPECT_EQ(code, (lines{"movff FSR2L + 1 / PREINC1", "movff FSR1L + 1 / FSR2L + 1", "movf POSTINC1, 1, 0",
                           "bsf g, 3, 1", "movf POSTDEC1, 1, 0", "movff POSTDEC1 / FSR2L + 1", "retfie 1"}));
    EXPECT_EQ(output, "");
    // The traditional build keeps no stack-usage records.
    EXPECT_EQ(stack_deltas(), std::vector<int>{});
}

// One row of the save decisions: the call in the body and the memory model, then the expected
// sources of the pushes and the expected section copies, both in code order.
struct decision_case {
    const char *what;
    int call;  // 0 none, 1 user code, 2 a math routine
    int memory_model;
    lines saved;
    lines sections;
};

TEST_F(TraditionalInterrupt, SavedLocations) {
    const lines none = {};
    // Sections are restored in the reverse order of their saving, since the stack gives back the
    // last one first. This is why the list reads the same from both ends.
    const lines both = {".MATH_DATA", "..tmpdata", "..tmpdata", ".MATH_DATA"};
    const lines math = {".MATH_DATA", ".MATH_DATA"};
    // Each section copy pushes through POSTINC0.
    const decision_case cases[] = {
        {"no call", 0, 0, {"FSR2L + 1"}, none},
        {"user call, small model", 1, 0,
         {"FSR2L + 1", "FSR0L", "FSR0L + 1", "TBLPTR", "TBLPTR + 1", "TABLAT", "PRODL", "PRODL + 1", "PCLATH",
          "POSTINC0", "POSTINC0"},
         both},
        {"user call, large model", 1, 3,
         {"FSR2L + 1", "FSR0L", "FSR0L + 1", "TBLPTR", "TBLPTR + 1", "TBLPTRL + 2", "TABLAT", "PRODL", "PRODL + 1",
          "PCLATH", "PCLATU", "POSTINC0", "POSTINC0"},
         both},
        // Not .tmpdata nor TABLAT; TBLPTR and PCLATH count every call.
        {"math routine only, small model", 2, 0,
         {"FSR2L + 1", "FSR0L", "FSR0L + 1", "TBLPTR", "TBLPTR + 1", "PRODL", "PRODL + 1", "PCLATH", "POSTINC0"},
         math},
        {"math routine only, large model", 2, 3,
         {"FSR2L + 1", "FSR0L", "FSR0L + 1", "TBLPTR", "TBLPTR + 1", "TBLPTRL + 2", "PRODL", "PRODL + 1", "PCLATH",
          "PCLATU", "POSTINC0"},
         math},
    };
    for (const decision_case &c : cases) {
        // The model decides about the upper bytes: a call counts as a change of TBLPTRU and PCLATU
        // in either model, but only the rows with model 3 expect TBLPTRL + 2 and PCLATU to be
        // saved.
        memory_model = c.memory_model;
        // Without this the .tmpdata node left by the user call rows would still be on the list in
        // the rows that call only a math routine, where that section must not be copied.
        clear_save_list();
        ocode_t *body = add(nullptr, ikz_NOP());
        if (c.call == 1) body = objAppend(body, call(user));
        if (c.call == 2) body = objAppend(body, call(FXD1616Ssym));
        lines code = frame(body);
        EXPECT_EQ(saved(code), c.saved) << c.what;
        EXPECT_EQ(copied_sections(code), c.sections) << c.what;
        EXPECT_EQ(output, "") << c.what;
    }
}

TEST_F(TraditionalInterrupt, RegistersAreRestoredInReverseAroundTheFrame) {
    // With priority 0 the handler returns by "retfie 0", which does not use the shadow registers,
    // so STATUS, BSR and WREG have to go through the stack.
    entry->priority = 0;
    entry->save[SAVE_FSR2] = 1;
    // With this flag the entry code does not load FSR2H from FSR1H, and both bytes of FSR2 are
    // saved as an ordinary pair because of the save list.
    stack_multi_bank_flag = 1;
    ocode_t *body = add(nullptr, ikz_MULLW(3));
    body = add(body, ikz_MOVWF(FSR0Lsym, 0, 0));
    lines code = frame(body);
    // Nine pushes are matched by nine pops in reverse. STATUS must come back last: the movf that
    // reloads WREG changes the Z and N flags, while the movff instructions after it leave them
    // alone.
    EXPECT_EQ(code, (lines{"movff STATUS / PREINC1", "movff BSR / PREINC1", "movwf PREINC1, 0",
                           "movff FSR2L / PREINC1", "movff FSR2L + 1 / PREINC1", "movff FSR0L / PREINC1",
                           "movff FSR0L + 1 / PREINC1", "movff PRODL / PREINC1", "movff PRODL + 1 / PREINC1",
                           "movf POSTINC1, 1, 0", "mullw 3", "movwf FSR0L, 0", "movf POSTDEC1, 1, 0",
                           "movff POSTDEC1 / PRODL + 1", "movff POSTDEC1 / PRODL", "movff POSTDEC1 / FSR0L + 1",
                           "movff POSTDEC1 / FSR0L", "movff POSTDEC1 / FSR2L + 1", "movff POSTDEC1 / FSR2L",
                           "movf POSTDEC1, 0, 0", "movff POSTDEC1 / BSR", "movff POSTDEC1 / STATUS", "retfie 0"}));
}

TEST_F(TraditionalInterrupt, SaveOfFSR2OnlyWithoutAFrame) {
    // The request stays set for both framings; only the second argument of frame, which gives the
    // handler a frame, differs.
    entry->save[SAVE_FSR2] = 1;
    // Without -ls FSR2H is saved with the frame's bank anyway.
    EXPECT_EQ(saved(frame(add(nullptr, ikz_NOP()))), (lines{"FSR2L + 1", "FSR2L"}));
    // With a frame, the frame code saves FSR2 itself.
    EXPECT_EQ(saved(frame(add(nullptr, ikz_NOP()), 2)), (lines{"FSR2L + 1"}));
}

TEST_F(TraditionalInterrupt, TheMathSectionIsCopiedWhole) {
    lines code = frame(objAppend(add(nullptr, ikz_NOP()), call(FXD1616Ssym)));
    // Stops the test here if no node was added, as the next lines read through the pointer.
    ASSERT_NE(entry->save_list, nullptr);
    EXPECT_STREQ(entry->save_list->sym->name, ".MATH_DATA");
    EXPECT_EQ(entry->save_list->next, nullptr);
    // The loop compares all of FSR0 with the address past the section, so
    // a section of 256 bytes or more is copied whole; the high byte in the
    // 12 bits FSR0 holds.
    auto at = std::find(code.begin(), code.end(), "lfsr 0, .MATH_DATA / .MATH_DATA");
    ASSERT_NE(at, code.end());
    // Branch offsets count words from the branch itself, and movff takes two. With OC_BRANCH at
    // word 0, movff is at 1 and the first movlw at 3, so 3 enters at the comparison and an empty
    // section copies nothing. The OC_BNZ at words 5 and 9 both return to 1: 5 - 4 and 9 - 8. Each
    // xorwf puts its result in WREG, so FSR0 itself is not disturbed.
    EXPECT_EQ(lines(at + 1, at + 10), (lines{"OC_BRANCH 3", "movff POSTINC0 / PREINC1", "movlw .MATH_DATA + 1",
                                             "xorwf FSR0L, 0, 0", "OC_BNZ -4", "movlw .MATH_DATA + 1", "andlw 15",
                                             "xorwf FSR0L + 1, 0, 0", "OC_BNZ -8"}));
    // The restore loop has a single copy instruction and runs downwards through both pointers,
    // because the last byte pushed is the first to come off.
    EXPECT_EQ(std::count(code.begin(), code.end(), "movff POSTDEC1 / POSTDEC0"), 1);
}

TEST_F(TraditionalInterrupt, NosaveMessagesInTheirOrder) {
    entry->priority = 0;
    // The reference is needed to write into the array; every location is now on the nosave list.
    for (int &n : entry->nosave) n = 1;
    // Together these instructions change every location that has a change message: tblrd*+ covers
    // TBLPTR and TABLAT, and the write to PCLATH + 1 counts for both PCLATH and PCLATU.
    ocode_t *body = add(nullptr, ikz_opWF(MOVF, POSTINC0sym, 0, 0));
    body = add(body, ikz_CLRF(AARGB3sym, 0, 0));
    body = add(body, ikz_TBLRDPOSTINC());
    body = add(body, ikz_MOVWF(TBLPTRUsym, 0, 0));
    body = add(body, ikz_MULLW(2));
    body = add(body, ikz_MOVWF(PCLATHsym, 1, 0));
    lines code = frame(body);
    // Seven changed registers come first, then STATUS, BSR and WREG with their own number, which
    // priority 0 brings in, and MATH_DATA last.
    EXPECT_EQ(numbers(output), (std::vector<int>{2075, 2075, 2075, 2075, 2075, 2075, 2075, 3003, 3003, 3003, 2075}));
    const char *order[] = {"location FSR0 ",   "location TBLPTR ", "location TBLPTRU ", "location TABLAT ",
                           "location PROD ",   "location PCLATH ", "location PCLATU ",  "'STATUS'",
                           "'BSR'",            "'WREG'",           "location MATH_DATA "};
    size_t from = 0;
    for (const char *what : order) {
        // Each search starts at the previous hit, so a message that comes too early is not found.
        // The space at the end of "location TBLPTR " keeps it from matching TBLPTRU.
        size_t at = output.find(what, from);
        EXPECT_NE(at, std::string::npos) << what << " after offset " << from << " in " << output;
        from = at;
    }
    // A location on the nosave list is not saved even though it is changed and reported; only
    // FSR2H remains.
    EXPECT_EQ(saved(code), lines{"FSR2L + 1"});
    EXPECT_EQ(copied_sections(code), lines{});

    // A MATH_DATA that the save list forces is saved, so it is not reported.
    entry->priority = 1;
    entry->save[SAVE_MATH_DATA] = 1;
    // Copying MATH_DATA runs through FSR0, so leaving FSR0 on the nosave list would bring a
    // message of its own. NOSAVE_MATH_DATA is still set, which shows that the save list wins.
    entry->nosave[NOSAVE_FSR0] = 0;
    frame(add(nullptr, ikz_CLRF(AARGB3sym, 0, 0)));
    // The eleven messages of the first framing are gone, so output holds only those of the latest
    // one.
    EXPECT_EQ(numbers(output), std::vector<int>{});
}

TEST_F(TraditionalInterrupt, NosaveFSR0WhileASectionIsCopiedIsReported) {
    entry->nosave[NOSAVE_FSR0] = 1;
    // The copies of .tmpdata and MATH_DATA run through FSR0.
    lines code = frame(objAppend(add(nullptr, ikz_NOP()), call(user)));
    EXPECT_EQ(numbers(output), std::vector<int>{2075});
    EXPECT_NE(output.find("location FSR0 specified in the interrupt nosave list is changed"), std::string::npos)
        << output;
    EXPECT_EQ(std::count(code.begin(), code.end(), "movff FSR0L / PREINC1"), 0);

    // So do those of a section of the save list.
    clear_save_list();
    // The body is a lone NOP this time, so the message can come only from the copy of .mine. The
    // nodes of the first framing had to go, as their copies would cause the same message.
    entry->section_item = 1;
    add_save_item(SAVE_NODE_SECTION, variable(".mine"), 0);
    frame(add(nullptr, ikz_NOP()));
    EXPECT_EQ(numbers(output), std::vector<int>{2075});

    // Saved after all: no message.
    entry->save[SAVE_FSR0] = 1;
    // NOSAVE_FSR0 is still set; the request to save takes precedence, so FSR0 is pushed once and
    // the section copy may use it.
    clear_save_list();
    add_save_item(SAVE_NODE_SECTION, variable(".other"), 0);
    code = frame(add(nullptr, ikz_NOP()));
    EXPECT_EQ(numbers(output), std::vector<int>{});
    EXPECT_EQ(std::count(code.begin(), code.end(), "movff FSR0L / PREINC1"), 1);
}

}  // namespace
}  // namespace codegen_test
