// The optimizer driver: varlocate requests, canonical register references,
// the per-section passes and the function lists.
#include "optimizer/optkz.h"

#include "optimizer/optkz_branch.h"
#include "optimizer/optkz_pa.h"
#include "optimizer_fixture.h"

namespace optimizer_test {
namespace {

using Driver = Optimizer;

// Several names can stand for one address, so references are brought to one symbol plus an offset.
// POSTDEC0, POSTINC0 and INDF0 follow one another, which makes POSTDEC0 + 2 the same register as
// INDF0 + 0.
TEST_F(Driver, RegisterReferencesTakeTheirCanonicalForm) {
    const struct {
        sym_record *sym;
        int32_t offset;
        sym_record *to;
        int32_t to_offset;
    } rows[] = {
        {FSR0Hsym, 0, FSR0Lsym, 1},    {POSTINC0sym, 1, INDF0sym, 0},  {POSTDEC0sym, 1, POSTINC0sym, 0},
        {POSTDEC0sym, 2, INDF0sym, 0}, {FSR0sym, 0, FSR0Lsym, 0},      {FSR0sym, 1, FSR0Lsym, 1},
        {FSR1Hsym, 0, FSR1Lsym, 1},    {FSR1sym, 0, FSR1Lsym, 0},      {FSR1sym, 1, FSR1Lsym, 1},
        {FSR2Hsym, 0, FSR2Lsym, 1},    {FSR2sym, 0, FSR2Lsym, 0},      {FSR2sym, 1, FSR2Lsym, 1},
        {PRODHsym, 0, PRODLsym, 1},    {PRODsym, 0, PRODLsym, 0},      {PRODsym, 1, PRODLsym, 1},
        {TBLPTRHsym, 0, TBLPTRLsym, 1}, {TBLPTRUsym, 0, TBLPTRLsym, 2},
        // Everything else stays as it is.
        {FSR0Hsym, 1, FSR0Hsym, 1},    {POSTDEC0sym, 0, POSTDEC0sym, 0}, {PRODLsym, 1, PRODLsym, 1},
        {TBLPTRsym, 0, TBLPTRsym, 0},  {WREGsym, 0, WREGsym, 0},
    };
    for (const auto &r : rows) {
        // The call rewrites both values through its pointers; working on copies keeps the row
        // intact for the failure message.
        sym_record *sym = r.sym;
        int32_t offset = r.offset;
        normalize_symref(&sym, &offset);
        EXPECT_EQ(sym, r.to) << r.sym->name << "+" << r.offset;
        EXPECT_EQ(offset, r.to_offset) << r.sym->name << "+" << r.offset;
    }
}

TEST_F(Driver, EveryOperandOfEveryCodeSectionIsRewritten) {
    sym_record *f = function("f", ".code_prog.o");
    code c;
    c.begin(f);
    // Both words carry both operands, but the printed text shows the source on the first and the
    // destination on the second, so each word checks one rewrite.
    c.inst(ikz_MOVFF(POSTDEC0sym, 1, PRODHsym, 0));
    c.inst(ikz_MOVFF2(POSTDEC0sym, 1, PRODHsym, 0));
    c.inst(ikz_LFSR(0, FSR1sym, 1));
    c.inst(ikz_LFSR2(0, FSR1sym, 1));
    c.inst(ikz_opWF(MOVF, TBLPTRUsym, 0, 0));
    // A call's second word is no register reference.
    c.inst(ikz_CALL(FSR2Hsym, 0, 0));
    c.inst(ikz_CALL2(FSR2Hsym, 0, 0));
    // This node prints as a bare pseudo 14, so its register is checked directly at the end of the
    // test.
    c.add(ocodeBTFBSSymbol(FSR0Hsym, 0, 0, 7, f, {1, "t.c"}));
    // Other second words are instructions of their own.
    c.inst(ikz_MOVSF(2, PRODHsym, 0));
    c.inst(ikz_MOVSF2(2, PRODHsym, 0));
    c.end(f);
    sym_get_default_code_section()->ocode = c.head;
    normalize_all_symrefs();
    EXPECT_EQ(text(c.head),
              "{f; movff POSTINC0; word2 PRODL + 1; lfsr 0, FSR1L + 1; word2 FSR1L + 1; movf TBLPTRL + 2, 0, 0; "
              "call FSR2L + 1, 0; word2 FSR2H; pseudo 14; movsf 2; word2 PRODL + 1; }");
    // Eight steps from the function's start mark: two words each of MOVFF and LFSR, the MOVF, two
    // words of CALL, then the bit branch. An instruction added in front of it changes the count.
    const auto &bit = c.head->next->next->next->next->next->next->next->next->data.branch.data;
    EXPECT_EQ(bit.sym, FSR0Lsym);
    EXPECT_EQ(bit.offset, 1);
}

TEST_F(Driver, VarlocateRequestsMarkTheirSymbols) {
    sym_record *a = variable("a");
    sym_record *b = variable("b");
    opt_varlocate_bank("a", 3);
    opt_varlocate_bank("a", 5);
    opt_varlocate_section("b", "\"fast\"");
    opt_varlocate_bank("b", 2);
    opt_varlocate_section("missing", "\"x\"");
    testing::internal::CaptureStdout();
    // Output is captured around this call alone, so the warning about the unknown name must come
    // from here and not from the request made earlier.
    optimize_assembly();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(a->bank_known);
    EXPECT_EQ(a->bank_number, 3) << "of two requests the earlier stays in force";
    // A section request and a bank request for one symbol do not shut each other out: b ends up
    // with both.
    EXPECT_TRUE(b->bank_known);
    EXPECT_EQ(b->bank_number, 2);
    ASSERT_TRUE(b->section_known);
    EXPECT_STREQ(b->section_name, "fast") << "the section's name, without the literal's quotes";
    EXPECT_NE(out.find("Warning: symbol 'missing' unknown in varlocate"), std::string::npos) << out;
}

TEST_F(Driver, BranchesAreResolvedWithOrWithoutOptimization) {
    for (int flag : {1, 0}) {
        global_optimize_flag = flag;
        // Symbols and temporaries are made afresh for each flag value, so the second run sees
        // nothing of the first one's f and g.
        sym_reset_for_tests();
        tmp_reset_for_tests();
        sym_begin_module();
        trnInitialize();
        genInit();
        sym_record *f = function("f", ".code_prog.o");
        sym_record *g = function("g", ".code_prog.o");
        code c;
        c.begin(f);
        // The distance counts from the branch itself: 1 would be the next instruction, 2 passes
        // over MOVLW 1. The printed bz 1 is the machine's own count, which starts behind the
        // branch.
        c.add(ocodeBZLiteral(2, {1, "t.c"}));
        c.inst(ikz_MOVLW(1));
        c.add(ocodeNop({1, "t.c"}));
        // Without optimization the two-word call still shrinks to the one-word rcall. With it, the
        // RETURN behind the call lets it become a goto, and g's return goes straight back to f's
        // caller.
        c.inst(ikz_CALL(g, 0, 0));
        c.inst(ikz_CALL2(g, 0, 0));
        c.inst(ikz_RETURN(0));
        c.end(f);
        c.inst(ikz_MOVLW(9));  // between functions: no optimization drops it
        c.begin(g);
        c.inst(ikz_RETURN(0));
        c.end(g);
        section_record *scn = sym_get_default_code_section();
        scn->ocode = c.head;
        optimize_assembly();
        EXPECT_EQ(scn->ocode, c.head);
        // Optimized, the function keeps only its own nodes and the call
        // before the return becomes a jump.
        EXPECT_EQ(text(scn->ocode), flag ? "{f; bz 1; movlw 1; goto g; word2 g; }; {g; return 0; }"
                                         : "{f; bz 1; movlw 1; pseudo 0; rcall g; return 0; }; movlw 9; {g; return 0; }")
            << "optimization flag " << flag;
    }
    // The loop leaves this global at 0, and later tests in the same process would run unoptimized.
    global_optimize_flag = 1;
}

TEST_F(Driver, CodeInFrontOfTheFirstFunctionStaysInFrontOfIt) {
    sym_record *f = function("f", ".code_prog.o");
    code c;
    c.inst(ikz_MOVLW(4));
    c.begin(f);
    // Distance 2 passes over MOVLW 1 and lands on the RETURN. Once the branch is itself a return,
    // nothing reaches the two instructions behind it and they go.
    c.add(ocodeBranchLiteral(2, {1, "t.c"}));
    c.inst(ikz_MOVLW(1));
    c.inst(ikz_RETURN(0));
    c.end(f);
    section_record *scn = sym_get_default_code_section();
    scn->ocode = c.head;
    optimize_assembly();
    EXPECT_EQ(scn->ocode, c.head);
    EXPECT_EQ(text(scn->ocode), "movlw 4; {f; return 0; }") << "the branch to the return becomes the return";
    // Four nodes are left: MOVLW 4, the function's start mark, RETURN and the end mark.
    EXPECT_EQ(ocode_enumerate(scn->ocode), 4) << "the links hold both ways";
}

TEST_F(Driver, FunctionListsCutTheCodeAtTheFunctionBoundaries) {
    sym_record *f = function("f");
    sym_record *g = function("g");
    code c;
    c.inst(ikz_MOVLW(0));  // before the first function: left in front
    ocode_t *bf = c.begin(f);
    c.inst(ikz_MOVLW(1));
    // This node and the Nop are no machine instructions; building the list drops them, so f's text
    // shows MOVLW 1 alone.
    c.add(ocodePushTemps({1, "t.c"}));
    c.add(ocodeNop({1, "t.c"}));
    c.end(f);
    ocode_t *between = c.inst(ikz_MOVLW(2));
    ocode_t *bg = c.begin(g);
    c.inst(ikz_MOVLW(3));
    c.end(g);
    function_entry *list = build_function_list(c.head);
    // These two checks must stop the test on failure, since the lines below follow the pointers.
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->next, nullptr);
    EXPECT_EQ(list->next->next, nullptr);
    EXPECT_EQ(list->sym, f);
    EXPECT_EQ(list->bfunct, bf);
    EXPECT_EQ(list->next->sym, g);
    EXPECT_EQ(list->next->prev, list);
    EXPECT_EQ(text(bf), "{f; movlw 1; }");
    EXPECT_EQ(text(bg), "{g; movlw 3; }");
    // Each function becomes a chain of its own with nothing in front of its start mark, not even
    // the code that preceded it.
    EXPECT_EQ(bf->prev, nullptr);
    EXPECT_EQ(bg->prev, nullptr);
    EXPECT_EQ(between->prev, nullptr) << "nodes between functions are dropped";
    free_function_list(list);
}

}  // namespace
}  // namespace optimizer_test

namespace optimizer_test {
namespace {

TEST_F(Driver, ProceduralAbstractionRunsWhenSwitchedOnAndTheRepeatCountAllows) {
    const struct {
        int on;
        // The number of rounds allowed: at 0 nothing is abstracted even with the pass switched on.
        int count;
        bool abstracted;
    } cases[] = {{0, 4, false}, {1, 0, false}, {1, 1, true}, {1, 4, true}};
    for (const auto &k : cases) {
        sym_reset_for_tests();
        tmp_reset_for_tests();
        sym_begin_module();
        trnInitialize();
        genInit();
        // Both rows that abstract look for the name __pa_0, so the pass has to start from a fresh
        // state in every round of the loop.
        pa_reset_for_tests();
        sym_record *a = variable("a"), *b = variable("b"), *d = variable("d");
        code c;
        for (int n = 0; n < 3; n++) {
            sym_record *f = function(("f" + std::to_string(n)).c_str(), ".code_prog.o");
            c.begin(f);
            // As built, the three functions share these six instructions. By the measure in
            // pa_dict_test.cpp that saves (3 - 1) * 6 - 2 * 3 - 1 = 5, enough to be worth
            // abstracting.
            for (sym_record *v : {a, b}) {
                c.inst(ikz_BANKSEL(v, 0));
                c.inst(ikz_MOVLW(5));
                c.inst(ikz_MOVWF(v, 0, 1));
            }
            // The value differs from function to function, which ends the common sequence here.
            c.inst(ikz_MOVLW(n));
            c.inst(ikz_MOVWF(d, 0, 1));
            c.inst(ikz_RETURN(0));
            c.end(f);
        }
        section_record *scn = sym_get_default_code_section();
        scn->ocode = c.head;
        do_procedural_abstraction = k.on;
        procedural_abstraction_count = k.count;
        optimize_assembly();
        std::string after = text(scn->ocode);
        EXPECT_EQ(after.find("__pa_0") != std::string::npos, k.abstracted)
            << "on " << k.on << ", count " << k.count << ": " << after;
    }
    // Both settings are globals; putting them back here keeps later tests independent of which row
    // comes last.
    do_procedural_abstraction = 1;
    procedural_abstraction_count = 4;
}

}  // namespace
}  // namespace optimizer_test
