// Literal branch targets and branch resolution on hand-built code.
#include "optimizer/optkz_branch.h"

#include "optimizer/optkz.h"
#include "optimizer_fixture.h"

namespace optimizer_test {
namespace {

// Fixture for code put together by hand around one function f. The tests compare the text of the
// code after both steps of resolve, or call the steps singly to look in between.
class Branches : public Optimizer {
protected:
    sym_record *f = nullptr;
    void SetUp() override {
        Optimizer::SetUp();
        // The section matters to the call tests: a CALL can become RCALL only if its target lies
        // in the same section as f.
        f = function("f", ".code_prog.o");
    }
    // Literal targets have to become labels first, since resolving measures the way to a label.
    // Both steps return the head of the list, which goes back into c.
    static std::string resolve(code &c) {
        c.head = convert_literal_branches(c.head);
        c.head = resolve_branches(c.head);
        return text(c.head);
    }
};

// Any type other than OC_BRANCH gives a BZ.
ocode_t *branch_to(int type, sym_record *label) {
    ocode_t *b = type == OC_BRANCH ? ocodeBranchSymbol(label, {1, "t.c"}) : ocodeBZSymbol(label, {1, "t.c"});
    return b;
}

// A branch over (forward) or back over (backward) a run of NOPs to a label.
struct distance_case {
    // Becomes part of the gtest name, so it must be unique and made of letters, digits or
    // underscores.
    const char *name;
    int type;  // OC_BRANCH or OC_BZ
    bool backward;
    // The words between branch and label, a NOP being one word.
    int nops;
    const char *expected;
};

// Takes f and resolve from Branches and adds the table row as the parameter.
class Distances : public Branches, public ::testing::WithParamInterface<distance_case> {};

// Three forms are possible: the near branch, for a condition the inverse condition over a BRA, and
// a GOTO, again behind the inverse condition if there is one. The label survives only where a GOTO
// names it.
TEST_P(Distances, TheShortestFormCertainToReach) {
    const distance_case &k = GetParam();
    sym_record *L = sym_create_label("L");
    code c;
    c.begin(f);
    // Label and branch change sides of the NOPs. With no NOPs in the backward case, the label
    // stands right before the branch, which then leads to itself.
    if (k.backward) {
        c.label(L);
        c.nops(k.nops);
        c.add(branch_to(k.type, L));
    } else {
        c.add(branch_to(k.type, L));
        c.nops(k.nops);
        c.label(L);
    }
    c.end(f);
    EXPECT_EQ(resolve(c), k.expected);
}

// The cases stand in pairs, the last distance that fits and the first that does not. Offsets count
// from the word after the branch: back over 1019 NOPs is -1020, the branch's own word included,
// and a branch to itself is -1. In "bnz 1; bra -122" the way back is 120 NOPs, the BNZ and the
// BRA. The inverse branch has offset 1 over a BRA and 2 over the two words of a GOTO.
INSTANTIATE_TEST_SUITE_P(
    Resolution, Distances,
    ::testing::Values(
        distance_case{"BraAtItsReach", OC_BRANCH, false, 1018, "{f; bra 1018; nop*1018; }"},
        distance_case{"GotoBeyond", OC_BRANCH, false, 1019, "{f; goto L; word2 L; nop*1019; L:!; }"},
        distance_case{"BraBackAtItsReach", OC_BRANCH, true, 1019, "{f; nop*1019; bra -1020; }"},
        distance_case{"GotoBackBeyond", OC_BRANCH, true, 1020, "{f; L:!; nop*1020; goto L; word2 L; }"},
        distance_case{"BraToItself", OC_BRANCH, true, 0, "{f; bra -1; }"},
        distance_case{"BzAtItsReach", OC_BZ, false, 118, "{f; bz 118; nop*118; }"},
        distance_case{"BzOneBeyondTakesBra", OC_BZ, false, 119, "{f; bnz 1; bra 119; nop*119; }"},
        distance_case{"BzOverBraAtBraReach", OC_BZ, false, 1018, "{f; bnz 1; bra 1018; nop*1018; }"},
        distance_case{"BzBeyondBraTakesGoto", OC_BZ, false, 1019, "{f; bnz 2; goto L; word2 L; nop*1019; L:!; }"},
        distance_case{"BzBackAtItsReach", OC_BZ, true, 119, "{f; nop*119; bz -120; }"},
        distance_case{"BzBackBeyondTakesBra", OC_BZ, true, 120, "{f; nop*120; bnz 1; bra -122; }"},
        distance_case{"BzToItself", OC_BZ, true, 0, "{f; bz -1; }"}),
    [](const ::testing::TestParamInfo<distance_case> &info) { return std::string(info.param.name); });

// The distance asked for with a limit is the whole distance up to the
// limit, and above the limit past it, forward and backward.
TEST_F(Branches, ADistanceWithALimitStopsPastIt) {
    for (bool backward : {false, true}) {
        sym_record *L = sym_create_label(backward ? "B" : "F");
        code c;
        c.begin(f);
        ocode_t *b = nullptr;
        if (backward) {
            c.label(L);
            c.nops(50);
            // The node is kept in b because the distance is asked for that one branch, before
            // resolving has given it a form.
            c.add(b = branch_to(OC_BRANCH, L));
        } else {
            c.add(b = branch_to(OC_BRANCH, L));
            c.nops(50);
            c.label(L);
        }
        c.end(f);
        c.head = convert_literal_branches(c.head);
        ocode_enumerate(c.head);
        const int whole = max_distance_to_branch_target(b);
        // Forward the result is one more than the 50 NOPs between, backward just the 50. By this
        // measure the longest way in the table above is 1019 for a BRA and 119 for a BZ, in both
        // directions.
        EXPECT_EQ(whole, backward ? 50 : 51) << backward;
        // A limit equal to the distance still has to give the exact value.
        for (int limit : {whole, whole + 1, 1000}) EXPECT_EQ(distance_to_branch_target(b, limit), whole) << limit;
        // Above the limit only a result greater than the limit is promised, not how much greater.
        // The tightest case is whole - 1, where stopping one word too soon would show.
        for (int limit : {0, 1, 10, whole - 1}) EXPECT_GT(distance_to_branch_target(b, limit), limit) << limit;
    }
}

// One piece of code shows both forms of each condition: the branch to near keeps its condition,
// the one to far has to use the inverse over a BRA.
TEST_F(Branches, EveryConditionAndItsInverse) {
    const struct {
        ocode_t *(*make)(sym_record *, src_pos);
        const char *near_form;
        const char *inverse;
    } kinds[] = {{ocodeBZSymbol, "bz", "bnz"}, {ocodeBNZSymbol, "bnz", "bz"}, {ocodeBCSymbol, "bc", "bnc"},
                 {ocodeBNCSymbol, "bnc", "bc"}, {ocodeBNSymbol, "bn", "bnn"}};
    for (const auto &k : kinds) {
        sym_record *near = sym_temp_label({1, "t.c"});
        sym_record *far = sym_temp_label({1, "t.c"});
        code c;
        c.begin(f);
        c.add(k.make(near, {1, "t.c"}));
        c.add(k.make(far, {1, "t.c"}));
        c.label(near);
        // 200 words are too far for a conditional branch but well within the reach of a BRA.
        c.nops(200);
        c.label(far);
        c.end(f);
        // The near branch reaches over the far one, which takes two words.
        std::string expected = std::string("{f; ") + k.near_form + " 2; " + k.inverse + " 1; bra 200; nop*200; }";
        EXPECT_EQ(resolve(c), expected) << k.near_form;
    }
    // The overflow conditions have no label builders; their nodes come from
    // literal branches.
    code c;
    c.begin(f);
    // A literal counts from the branch itself, an offset from the word after it, so literal 2
    // becomes offset 1. This one leads to the NOP.
    c.add(ocodeBVLiteral(2, {1, "t.c"}));
    // Leads two words on to the place right behind the NOP, the end of the function, which is
    // still a valid target.
    c.add(ocodeBNVLiteral(2, {1, "t.c"}));
    c.nops(1);
    c.end(f);
    EXPECT_EQ(resolve(c), "{f; bov 1; bnov 1; nop; }");
}

// A bit test that branches over a single word can be a plain skip instruction. In other cases the
// opposite skip stands before a BRA, so that the BRA is passed over when the branch is not to be
// taken.
TEST_F(Branches, BitTestsSkipOneWordForwardAndOtherwiseBranch) {
    sym_record *x = variable("x");
    const struct {
        const char *what;
        // Whether the branch is taken on a set or a clear bit. Over one word, set gives BTFSS,
        // which skips on a set bit; with a BRA it gives the opposite, BTFSC.
        bool set;
        // Names the operand by a number, through the _idx builders, instead of the symbol x.
        bool idx;
        int words_between;
        // A skip cannot go backward, so even one word back needs the BRA; its -3 covers the NOP,
        // the BTFSS and the BRA itself.
        bool backward;
        const char *expected;
    } cases[] = {
        {"set, over one word", true, false, 1, false, "{f; btfss x, 3, 1; nop; }"},
        {"clear, over one word", false, false, 1, false, "{f; btfsc x, 3, 1; nop; }"},
        {"slot, over one word", false, true, 1, false, "{f; btfsc 5, 3, 0; nop; }"},
        {"over two words", true, false, 2, false, "{f; btfsc x, 3, 1; bra 2; nop*2; }"},
        {"backward over one word", false, false, 1, true, "{f; nop; btfss x, 3, 1; bra -3; }"},
    };
    for (const auto &k : cases) {
        sym_record *L = sym_temp_label({1, "t.c"});
        // Two choices, operand kind and condition, pick one of four builders; bit 3 is used in
        // each.
        ocode_t *test =
            k.idx ? (k.set ? ocodeBTFBSSymbol_idx(5, 3, L, {1, "t.c"}) : ocodeBTFBCSymbol_idx(5, 3, L, {1, "t.c"}))
                  : (k.set ? ocodeBTFBSSymbol(x, 0, 1, 3, L, {1, "t.c"}) : ocodeBTFBCSymbol(x, 0, 1, 3, L, {1, "t.c"}));
        code c;
        c.begin(f);
        if (k.backward) c.label(L);
        if (!k.backward) c.add(test);
        c.nops(k.words_between);
        if (k.backward) c.add(test);
        if (!k.backward) c.label(L);
        c.end(f);
        EXPECT_EQ(resolve(c), k.expected) << k.what;
    }
}

// What counts is words, not instructions: the one MOVFF between test and label has two, so the
// result has the same form as over two NOPs.
TEST_F(Branches, ASkipOverATwoWordInstructionIsNoSkip) {
    sym_record *x = variable("x");
    sym_record *L = sym_temp_label({1, "t.c"});
    code c;
    c.begin(f);
    c.add(ocodeBTFBSSymbol(x, 0, 1, 0, L, {1, "t.c"}));
    c.inst(ikz_MOVFF(x, 0, x, 1));
    c.inst(ikz_MOVFF2(x, 0, x, 1));
    c.label(L);
    c.end(f);
    EXPECT_EQ(resolve(c), "{f; btfsc x, 0, 1; bra 2; movff x; word2 x + 1; }");
}

TEST_F(Branches, ABranchThatShrankLetsAnEarlierOneFit) {
    // Counted at its largest, the BRA puts L1 at 120 words from the BZ; as a
    // one-word BRA it leaves 119.
    sym_record *L1 = sym_create_label("L1");
    sym_record *L2 = sym_create_label("L2");
    code c;
    c.begin(f);
    c.add(ocodeBZSymbol(L1, {1, "t.c"}));
    // Not yet resolved, this BRA counts as two words, which with the 117 NOPs gives the BZ a
    // distance of 120, one over its limit of 119. The BZ must not be given its long form for good
    // before the BRA behind it has settled on one word.
    c.add(ocodeBranchSymbol(L2, {1, "t.c"}));
    c.nops(117);
    c.label(L1);
    c.nops(1);
    c.label(L2);
    c.end(f);
    // The BZ passes the BRA and 117 NOPs, 118 words. The BRA passes 117 NOPs and the one behind
    // L1, also 118.
    EXPECT_EQ(resolve(c), "{f; bz 118; bra 118; nop*118; }");
}

TEST_F(Branches, ABranchThatShrankLetsALaterOneFit) {
    // Counted at its largest, the BRA puts L1 at 120 words back from the BZ;
    // as a one-word BRA it leaves 119.
    sym_record *L1 = sym_create_label("L1");
    sym_record *L2 = sym_create_label("L2");
    code c;
    c.begin(f);
    c.label(L1);
    // Lies between the BZ and its target, so its size decides whether the BZ reaches: 2 + 118 is
    // 120 words, 1 + 118 is 119.
    c.add(ocodeBranchSymbol(L2, {1, "t.c"}));
    c.nops(118);
    c.add(ocodeBZSymbol(L1, {1, "t.c"}));
    c.label(L2);
    c.end(f);
    // The BRA passes 118 NOPs and the one-word BZ, 119 words. The BZ goes back over itself, the
    // NOPs and the BRA, 120 words.
    EXPECT_EQ(resolve(c), "{f; bra 119; nop*118; bz -120; }");
}

// g is a function symbol with no label node in this code, so there is no distance to measure and
// the longest form is taken, for the BZ behind its inverse.
TEST_F(Branches, ATargetThatIsNoLabelTakesGoto) {
    sym_record *g = function("g");
    code c;
    c.begin(f);
    c.add(ocodeBranchSymbol(g, {1, "t.c"}));
    c.add(ocodeBZSymbol(g, {1, "t.c"}));
    c.end(f);
    EXPECT_EQ(resolve(c), "{f; goto g; word2 g; bnz 2; goto g; word2 g; }");
}

TEST_F(Branches, TwoFarBranchesToOneLabelNameOneSymbol) {
    code c;
    c.begin(f);
    ocode_t *first = c.add(ocodeNop({1, "t.c"}));
    ocode_t *second = c.add(ocodeNop({1, "t.c"}));
    // Beyond the reach of a BRA, so both become GOTO, and a GOTO needs a symbol to name. The label
    // has none, and one has to be made for it.
    c.nops(1100);
    ocode_t *label = c.label();
    c.end(f);
    // Both branches target the one unnamed label node.
    for (ocode_t *n : {first, second}) {
        n->type = OC_BRANCH;
        // BLABEL_BRANCH means that the target is given as a label node, not as a symbol.
        n->data.branch.type = BLABEL_BRANCH;
        n->data.branch.target_label = label;
    }
    // Both GOTOs name __tmplbl_0: the second finds the symbol made for the first. A second symbol
    // would appear here as another name.
    EXPECT_EQ(resolve(c), "{f; goto __tmplbl_0; word2 __tmplbl_0; goto __tmplbl_0; word2 __tmplbl_0; nop*1100; "
                          "__tmplbl_0:!; }");
}

// Four calls differ in one point each: target in the same section, in another one, without a
// section, and marked as in-line assembly. Only the first is shortened.
TEST_F(Branches, CallsWithinTheSectionAndInReachBecomeRcall) {
    sym_record *g = function("g", ".code_prog.o");
    sym_record *elsewhere = function("elsewhere", ".code_other");
    sym_record *ext = function("ext");
    code c;
    c.begin(f);
    // A CALL is two nodes, one per word. When it becomes RCALL, which has one word, the second
    // node has to go as well.
    c.inst(ikz_CALL(g, 0, 0));
    c.inst(ikz_CALL2(g, 0, 0));
    c.inst(ikz_CALL(elsewhere, 0, 0));
    c.inst(ikz_CALL2(elsewhere, 0, 0));
    c.inst(ikz_CALL(ext, 0, 0));
    c.inst(ikz_CALL2(ext, 0, 0));
    // Same target as the first call, so it is the in-line assembly mark alone that keeps it a
    // CALL.
    c.inst(ikz_CALL(g, 0, 0))->data.inst.ins->from_inline_asm = 1;
    c.inst(ikz_CALL2(g, 0, 0))->data.inst.ins->from_inline_asm = 1;
    c.inst(ikz_RETURN(0));
    c.end(f);
    c.begin(g);
    c.inst(ikz_RETURN(0));
    c.end(g);
    std::string out = resolve(c);
    EXPECT_EQ(out, "{f; rcall g; call elsewhere, 0; word2 elsewhere; call ext, 0; word2 ext; call g, 0; word2 g; "
                   "return 0; }; {g; return 0; }");
    // The node behind the function's begin is the first call. It still names g, so its relocation
    // must change along with the instruction to the type a BRA uses.
    EXPECT_EQ(c.head->next->data.inst.ins->operand[0].reloc_type, RELOC_BRA);
}

TEST_F(Branches, ACallBeyondRcallReachStaysCall) {
    for (int nops : {1017, 1018}) {
        // Each pass gets a name of its own for the called function, so the two symbols cannot
        // clash.
        sym_record *g = function(nops == 1017 ? "g" : "h", ".code_prog.o");
        code c;
        c.begin(f);
        c.inst(ikz_CALL(g, 0, 0));
        c.inst(ikz_CALL2(g, 0, 0));
        // The limit is one NOP lower than for a BRA, 1017 instead of 1018; the CALL being measured
        // still has its second word in front of the NOPs.
        c.nops(nops);
        c.end(f);
        c.begin(g);
        c.end(g);
        std::string out = resolve(c);
        // Position 4 is just behind "{f; ", so the search finds the semicolon after the first
        // instruction and not the one after f.
        std::string first = out.substr(0, out.find(';', 4));
        EXPECT_EQ(first, nops == 1017 ? "{f; rcall g" : "{f; call h, 0") << nops;
    }
}

// A BRA in reach holds its offset as a number and no longer needs the label, whereas a GOTO refers
// to it by name. So of the three labels only by_goto stays.
TEST_F(Branches, OnlyLabelsARelocationNamesStay) {
    sym_record *by_bra = sym_create_label("by_bra");
    sym_record *by_goto = sym_create_label("by_goto");
    sym_record *unused = sym_create_label("unused");
    code c;
    c.begin(f);
    c.add(ocodeBranchSymbol(by_bra, {1, "t.c"}));
    c.label(by_bra);
    c.label(unused);
    c.add(ocodeBranchSymbol(by_goto, {1, "t.c"}));
    c.nops(1100);
    c.label(by_goto);
    c.end(f);
    EXPECT_EQ(resolve(c), "{f; bra 0; goto by_goto; word2 by_goto; nop*1100; by_goto:!; }");
    EXPECT_EQ(by_bra->data.label, nullptr) << "a removed label's symbol forgets its node";
}

TEST_F(Branches, AFunctionWithInlineAssemblyKeepsItsNamedLabels) {
    // The mark belongs to the function. In f the label mine stays although no branch uses it,
    // while theirs in g, which has no such mark, goes.
    f->has_inline_asm = 1;
    sym_record *mine = sym_create_label("mine");
    code c;
    c.begin(f);
    c.label(mine);
    // A label without a name goes even in a function with in-line assembly.
    c.label();
    c.inst(ikz_NOP());
    c.end(f);
    sym_record *g = function("g");
    sym_record *theirs = sym_create_label("theirs");
    c.begin(g);
    c.label(theirs);
    c.end(g);
    EXPECT_EQ(resolve(c), "{f; mine:!; nop; }; {g; }");
}

TEST_F(Branches, ALiteralTargetGetsALabelInFrontOfIt) {
    sym_record *there = sym_create_label("there");
    code c;
    c.begin(f);
    // Two words on from the branch: the BRA is word 0, the MOVLW 1 word 1 and the MOVLW 2 word 2.
    ocode_t *branch = c.add(ocodeBranchLiteral(2, {1, "t.c"}));
    c.inst(ikz_MOVLW(1));
    ocode_t *target = c.label(there);
    c.inst(ikz_MOVLW(2));
    c.end(f);
    c.head = convert_literal_branches(c.head);
    EXPECT_EQ(branch->data.branch.type, BLABEL_BRANCH);
    // The place already has a label, there, but a new one is still put right before it, and the
    // branch points to that node.
    EXPECT_EQ(branch->data.branch.target_label, target->prev);
    EXPECT_EQ(text(c.head), "{f; pseudo 5; movlw 1; ?:; there:; movlw 2; }");
    c.head = resolve_branches(c.head);
    // Both labels are gone, and the literal 2 has become offset 1, counted from the word behind
    // the branch.
    EXPECT_EQ(text(c.head), "{f; bra 1; movlw 1; movlw 2; }");
}

TEST_F(Branches, ABackwardLiteralCountsWordsPastLabels) {
    // One word back from the branch is the MOVLW, not the label between.
    sym_record *between = sym_create_label("between");
    code c;
    c.begin(f);
    // The target is the first instruction of the function, so the new label goes between it and
    // the function's begin.
    c.inst(ikz_MOVLW(1));
    c.label(between);
    c.add(ocodeBranchLiteral(-1, {1, "t.c"}));
    c.end(f);
    c.head = convert_literal_branches(c.head);
    EXPECT_EQ(text(c.head), "{f; ?:; movlw 1; between:; pseudo 5; }");
    c.head = resolve_branches(c.head);
    // One word back from the branch is two back from the word after it, hence -2.
    EXPECT_EQ(text(c.head), "{f; movlw 1; bra -2; }");
}

TEST_F(Branches, BranchInstructionsBuiltAsRecordsAreResolvedAgain) {
    sym_record *L = sym_create_label("L");
    sym_record *x = variable("x");
    code c;
    c.begin(f);
    // As a finished instruction its number is an offset from the next word, so 1 passes the NOP
    // and means the MOVWF.
    c.inst(ikz_BRA(1));
    c.inst(ikz_NOP());
    c.inst(ikz_MOVWF(x, 0, 0));
    // Leads back to the MOVWF too: from the word after the BZ, one back is the BZ and two back the
    // MOVWF.
    c.inst(ikz_BZ(-2));
    // Shows that such records are not merely copied: L is one word away, so the two-word GOTO
    // shrinks to a BRA with offset 1.
    c.inst(ikz_GOTO(L, 0));
    c.inst(ikz_GOTO2(L, 0));
    c.inst(ikz_NOP());
    c.label(L);
    // Skips are no branches to resolve, and in-line assembly stays as written.
    c.inst(ikz_BTFSC(x, 0, 1));
    // Left with its 5 although the function ends right behind it; a literal of that size would not
    // pass convert_literal_branches.
    c.inst(ikz_BRA(5))->data.inst.ins->from_inline_asm = 1;
    c.end(f);
    EXPECT_EQ(resolve(c), "{f; bra 1; nop; movwf x, 1; bz -2; bra 1; nop; btfsc x, 1, 1; bra 5; }");
}

// NOT_RESOLVED has the size of the longest form, 2 words for GOTO and 3 for an inverse branch with
// GOTO. Settling on a form can therefore only shorten the code, and a branch found to reach goes
// on reaching.
TEST_F(Branches, SizesOfEveryState) {
    const struct {
        int resolved;
        int unconditional;
        int conditional;
    } sizes[] = {{NOT_RESOLVED, 2, 3},     {RESOLVED_BRA, 1, 1},  {RESOLVED_BCOND, 1, 1},
                 {RESOLVED_BRACOND, 2, 2}, {RESOLVED_GOTO, 2, 2}, {RESOLVED_GOTOCOND, 3, 3}};
    sym_record *L = sym_temp_label({1, "t.c"});
    ocode_t *bra = ocodeBranchSymbol(L, {1, "t.c"});
    ocode_t *bz = ocodeBZSymbol(L, {1, "t.c"});
    for (const auto &s : sizes) {
        // Both nodes go through each state, so the size is checked by the state and by the kind of
        // branch.
        bra->data.branch.resolved = bz->data.branch.resolved = s.resolved;
        EXPECT_EQ(max_instruction_size(bra), s.unconditional) << s.resolved;
        EXPECT_EQ(max_instruction_size(bz), s.conditional) << s.resolved;
    }
    ocode_t *label = ocodeLabel(nullptr, {1, "t.c"});
    ocode_t *nop = ocodeInst(ikz_NOP(), {1, "t.c"});
    EXPECT_EQ(max_instruction_size(label), 0);
    EXPECT_EQ(max_instruction_size(nop), 1);
    // These nodes were never added to a list, so the test frees them itself.
    for (ocode_t *n : {bra, bz, label, nop}) ocodeFree(n);
}

using BranchDeath = Branches;

// The BRA is word 0, the NOP word 1 and the end of the function word 2, the last valid target.
// Literal 3 is the first one past it.
TEST_F(BranchDeath, ALiteralPastTheFunctionIsAnInternalError) {
    code c;
    c.begin(f);
    c.add(ocodeBranchLiteral(3, {1, "t.c"}));
    c.nops(1);
    c.end(f);
    EXPECT_DEATH(convert_literal_branches(c.head), "Internal compiler error");
}

// There is no c.begin, so the call has no function around it whose section could be compared with
// that of g.
TEST_F(BranchDeath, ACallOutsideAFunctionIsAnInternalError) {
    sym_record *g = function("g", ".code_prog.o");
    code c;
    c.inst(ikz_CALL(g, 0, 0));
    c.inst(ikz_CALL2(g, 0, 0));
    EXPECT_DEATH(resolve_branches(c.head), "Internal compiler error");
}

}  // namespace
}  // namespace optimizer_test
