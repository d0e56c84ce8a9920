// Code straightening, tail merging and unreachable code removal.
#include "optimizer/optkz_straighten.h"

#include "rounds_fixture.h"

namespace optimizer_test {
namespace {

using Reshape = Rounds;

// Each row builds one function through the fixture, runs just the passes in its mask and compares
// the printed result. The printed label numbers follow the order in which the labels stand in the
// result, not the names used while building: a branch may print L3 before L1 is defined.
TEST_F(Reshape, Passes) {
    const struct {
        const char *what;
        unsigned passes;
        // A plain function pointer, so the lambdas can capture nothing: they reach the fixture
        // through the parameter and make their variables with Optimizer::variable.
        void (*build)(Rounds &);
        const char *after;
    } cases[] = {
        {"a block reached only by a branch, ending with a branch, moves into the branch's place", P_STRAIGHT,
         [](Rounds &t) {
             t.i(ikz_ADDLW(1));
             t.bra("L");
             t.at("M");
             t.i(ikz_ADDLW(3));
             t.i(ikz_RETURN(0));
             t.at("L");
             t.i(ikz_ADDLW(2));
             // Once L's block stands where BRA L was, this branch leads to the very next label.
             // Straightening alone leaves it there, hence the BRA L1; L1: in the expected text.
             t.bra("M");
         },
         "{f; addlw 1; addlw 2; BRA L1; L1:; addlw 3; return 0; }"},
        {"... ending with a conditional branch, it moves and a branch to its old fall-through follows", P_STRAIGHT,
         [](Rounds &t) {
             t.i(ikz_ADDLW(1));
             t.bra("L");
             t.at("N");
             t.i(ikz_ADDLW(4));
             t.i(ikz_RETURN(0));
             t.at("L");
             t.i(ikz_ADDLW(2));
             // When BZ fails, control runs on into ADDLW 3. After the move N comes next instead,
             // so a new label goes in front of ADDLW 3 and a BRA to it behind the BZ; without that
             // pair the failing case would run ADDLW 4.
             t.bz("N");
             t.i(ikz_ADDLW(3));
             t.i(ikz_RETURN(0));
         },
         "{f; addlw 1; addlw 2; BZ L1; BRA L2; L1:; addlw 4; return 0; L2:; addlw 3; return 0; }"},
        {"... ending with a return, nothing moves", P_STRAIGHT,
         [](Rounds &t) {
             t.i(ikz_ADDLW(1));
             t.bra("L");
             t.i(ikz_ADDLW(9));
             t.i(ikz_RETURN(0));
             t.at("L");
             t.i(ikz_ADDLW(2));
             t.i(ikz_RETURN(0));
         },
         "{f; addlw 1; BRA L1; addlw 9; return 0; L1:; addlw 2; return 0; }"},
        {"a block with two ways in stays", P_STRAIGHT,
         [](Rounds &t) {
             // This BZ and the BRA below both enter L. Moving the block into the BRA's place would
             // take it from the BZ's path. In the result each branch has a label of its own, L1
             // and L2, at the same spot.
             t.bz("L");
             t.i(ikz_ADDLW(1));
             t.bra("L");
             t.i(ikz_ADDLW(9));
             t.i(ikz_RETURN(0));
             t.at("L");
             t.i(ikz_ADDLW(2));
             t.bra("E");
             t.at("E");
             t.i(ikz_RETURN(0));
         },
         "{f; BZ L1; addlw 1; BRA L2; addlw 9; return 0; L1:; L2:; addlw 2; BRA L3; L3:; return 0; }"},
        {"a lone branch that a skip instruction skips stays", P_STRAIGHT,
         [](Rounds &t) {
             // TSTFSZ skips exactly one instruction. With L's block in place of the BRA, a zero in
             // a would skip just ADDLW 2 and go on with the rest of that block, instead of
             // reaching ADDLW 1.
             t.i(ikz_TSTFSZ(Optimizer::variable("a"), 0));
             t.bra("L");
             t.i(ikz_ADDLW(1));
             t.i(ikz_RETURN(0));
             t.at("L");
             t.i(ikz_ADDLW(2));
             t.bra("E");
             t.at("E");
             t.i(ikz_RETURN(0));
         },
         "{f; tstfsz a, 1; BRA L1; addlw 1; return 0; L1:; addlw 2; BRA L2; L2:; return 0; }"},
        {"two blocks ending in MOVWF x; RETURN share one copy, split off the second block", P_TAIL,
         [](Rounds &t) {
             // Compared from the end backwards, RETURN and MOVWF x agree and ADDLW 1 and ADDLW 2
             // do not. The first block's two common instructions give way to one BRA, and the new
             // label L2 splits the second block at MOVWF.
             sym_record *x = Optimizer::variable("x");
             t.bz("L");
             t.i(ikz_ADDLW(1));
             t.i(ikz_MOVWF(x, 0, 1));
             t.i(ikz_RETURN(0));
             t.at("L");
             t.i(ikz_ADDLW(2));
             t.i(ikz_MOVWF(x, 0, 1));
             t.i(ikz_RETURN(0));
         },
         "{f; BZ L1; addlw 1; BRA L2; L1:; addlw 2; L2:; movwf x, 1; return 0; }"},
        {"... the whole second block when it is all tail", P_TAIL,
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x");
             t.bz("L");
             t.i(ikz_ADDLW(1));
             t.i(ikz_MOVWF(x, 0, 1));
             t.i(ikz_RETURN(0));
             t.at("L");
             // Nothing stands in front of the common part here, so the new label lands right
             // behind L1 and no block is split.
             t.i(ikz_MOVWF(x, 0, 1));
             t.i(ikz_RETURN(0));
         },
         "{f; BZ L1; addlw 1; BRA L2; L1:; L2:; movwf x, 1; return 0; }"},
        {"blocks that end with branches to one place share what is before the branches", P_TAIL,
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x");
             t.bz("L");
             t.i(ikz_ADDLW(1));
             t.i(ikz_MOVWF(x, 0, 1));
             // Both blocks end with a branch to M, which counts as part of the common tail: the
             // one copy left keeps its BRA behind MOVWF x.
             t.bra("M");
             t.at("L");
             t.i(ikz_ADDLW(2));
             t.i(ikz_MOVWF(x, 0, 1));
             t.bra("M");
             t.at("M");
             t.i(ikz_RETURN(0));
         },
         "{f; BZ L1; addlw 1; BRA L2; L1:; addlw 2; L2:; movwf x, 1; BRA L3; L3:; return 0; }"},
        {"two blocks that share only their return stay apart", P_TAIL,
         [](Rounds &t) {
             t.bz("L");
             t.i(ikz_ADDLW(1));
             // A BRA in place of this RETURN would be one instruction for one, with nothing
             // gained.
             t.i(ikz_RETURN(0));
             t.at("L");
             t.i(ikz_ADDLW(2));
             t.i(ikz_RETURN(0));
         },
         "{f; BZ L1; addlw 1; return 0; L1:; addlw 2; return 0; }"},
        {"a common tail that would start at a second word starts one node later", P_TAIL,
         [](Rounds &t) {
             // The two MOVFFs differ in their first word (a, b) but agree in the second (x). A
             // label between the words would let a branch land in the middle of an instruction, so
             // the shared part begins at MOVWF y.
             sym_record *x = Optimizer::variable("x"), *y = Optimizer::variable("y");
             t.bz("L");
             t.movff(Optimizer::variable("a"), x);
             t.i(ikz_MOVWF(y, 0, 1));
             t.i(ikz_RETURN(0));
             t.at("L");
             t.movff(Optimizer::variable("b"), x);
             t.i(ikz_MOVWF(y, 0, 1));
             t.i(ikz_RETURN(0));
         },
         "{f; BZ L1; movff a; word2 x; BRA L2; L1:; movff b; word2 x; L2:; movwf y, 1; return 0; }"},
        {"of several blocks going to one place, each pairs with the first later one whose tail it shares, "
         "new tail blocks among them",
         P_TAIL,
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x"), *y = Optimizer::variable("y");
             const struct {
                 int add;  // none when 0
                 sym_record *stored;
             } blocks[] = {{1, x}, {2, y}, {3, x}, {0, x}, {4, y}};
             for (int b = 0; b < 5; b++) {
                 std::string next = "B" + std::to_string(b + 1);
                 // The conditional branch gives each block two ways on, to its own store and to
                 // the next block, so all five can be reached.
                 if (b < 4) t.bz(next.c_str());
                 if (blocks[b].add) t.i(ikz_ADDLW(blocks[b].add));
                 t.i(ikz_MOVWF(blocks[b].stored, 0, 1));
                 t.bra("M");
                 if (b < 4) t.at(next.c_str());
             }
             t.at("M");
             t.i(ikz_RETURN(0));
         },
         "{f; BZ L1; addlw 1; BRA L3; L1:; BZ L2; addlw 2; BRA L7; L2:; BZ L4; addlw 3; L3:; BRA L5; L4:; BZ L6; L5:; "
         "movwf x, 1; BRA L8; L6:; addlw 4; L7:; movwf y, 1; BRA L9; L8:; L9:; return 0; }"},
        {"a block nothing reaches goes, unless it holds a node the optimizer must keep", P_UNREACH,
         [](Rounds &t) {
             t.bra("L");
             t.i(ikz_ADDLW(9));
             t.i(ikz_RETURN(0));
             t.at("K");
             // The mark saves the whole block, its unmarked RETURN included, though no branch
             // leads to K. The unmarked ADDLW 9 and its RETURN go.
             t.i(ikz_ADDLW(8))->no_optimize = 1;
             t.i(ikz_RETURN(0));
             t.at("L");
             t.i(ikz_RETURN(0));
         },
         "{f; BRA L1; addlw 8; return 0; L1:; return 0; }"},
    };
    for (const auto &k : cases) {
        // The test framework has already called SetUp once and calls TearDown once more after the
        // last row, so both must bear being called twice in a row.
        SetUp();
        k.build(*this);
        EXPECT_EQ(run(k.passes), k.after) << k.what;
        TearDown();
    }
}

TEST_F(Reshape, ComparingInstructions) {
    sym_record *x = variable("x"), *y = variable("y");
    const struct {
        inst_t *a, *b;
        // True where the comparison must give 0; for unequal pairs the sign of the result is not
        // checked.
        bool equal;
    } cases[] = {
        {ikz_MOVWF(x, 0, 1), ikz_MOVWF(x, 0, 1), true},
        {ikz_MOVWF(x, 0, 1), ikz_MOVWF(y, 0, 1), false},
        {ikz_MOVWF(x, 0, 1), ikz_MOVWF(x, 1, 1), false},
        {ikz_MOVWF(x, 0, 1), ikz_CLRF(x, 0, 1), false},
        {ikz_LADDRL(x, 0), ikz_LADDRH(x, 0), false},  // by relocation
        {ikz_MOVLW(1), ikz_MOVLW(1), true},
        {ikz_MOVLW(1), ikz_MOVLW(2), false},
        {ikz_MOVLW(1), ikz_LADDRL(x, 0), false},  // by operand kind
        {ikz_opWF(ADDWF, x, 0, 0), ikz_opWF(ADDWF, x, 0, 1), false},
        {ikz_NOP(), ikz_NOP(), true},
    };
    for (const auto &k : cases) {
        // The two nodes get different source positions on purpose: equal instructions from
        // different lines or files must still compare equal, or tails from different statements
        // could not be merged.
        ocode_t *a = ocodeInst(k.a, {1, "t.c"}), *b = ocodeInst(k.b, {2, "u.c"});
        EXPECT_EQ(compare_instructions(a, b) == 0, k.equal) << inst_print(k.a) << " / " << inst_print(k.b);
        ocodeFree(a);
        ocodeFree(b);
    }
}

// All passes at once, as the default options run them.
TEST_F(Reshape, TheDefaultRoundsOnASmallFunction) {
    sym_record *x = variable("x");
    // if (z) x = 1; else x = 2; return; written as code generation might.
    bz("ELSE");
    i(ikz_MOVLB(1));
    i(ikz_MOVLW(1));
    i(ikz_MOVWF(x, 0, 1));
    bra("END");
    at("ELSE");
    i(ikz_MOVLB(1));
    // The arms differ in this MOVLW, which stands between the MOVLBs and the common store, so both
    // MOVLBs stay.
    i(ikz_MOVLW(2));
    i(ikz_MOVWF(x, 0, 1));
    bra("END");
    at("END");
    i(ikz_RETURN(0));
    // All mask bits are set. Ten instructions become eight: one MOVWF x is shared, and the second
    // BRA END goes because END follows it directly.
    EXPECT_EQ(run(~0u), "{f; BZ L1; movlb 1; movlw 1; BRA L2; L1:; movlb 1; movlw 2; L2:; movwf x, 1; return 0; }");
}

}  // namespace
}  // namespace optimizer_test
