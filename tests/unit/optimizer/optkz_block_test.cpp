// Basic blocks, their edges and the two branch passes.
#include "optimizer/optkz_block.h"

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "optimizer/optkz.h"
#include "rounds_fixture.h"

namespace optimizer_test {
namespace {

using Blocks = Rounds;

// Keeps the order of the edge list, so comparing the result with a vector checks the order of the
// edges as well as their targets. A null list gives an empty vector.
std::vector<int> numbers(const block_edge *e) {
    std::vector<int> out;
    for (; e; e = e->next) out.push_back(e->node->number);
    return out;
}

// Counts to the end of the list, the begin and end blocks included; a null list counts as 0.
int count(const basic_block *b) {
    int n = 0;
    for (; b; b = b->next) n++;
    return n;
}

// SetUp and TearDown are called by hand so that each pass starts with fresh code. gtest also calls
// them once around the whole body, so the fixture has to bear two calls in a row.
TEST_F(Blocks, AFunctionWithoutBranchesIsBeginBodyAndEnd) {
    for (bool with_return : {true, false}) {
        SetUp();
        i(ikz_MOVLW(1));
        i(ikz_MOVWF(variable("a"), 0, 0));
        if (with_return) i(ikz_RETURN(0));
        basic_block *b = blocks();
        // ASSERT rather than EXPECT: the next line follows two next pointers, which a shorter list
        // would not have.
        ASSERT_EQ(count(b), 3);
        basic_block *body = b->next, *end = body->next;
        EXPECT_TRUE(b->isImmutable);
        EXPECT_FALSE(body->isImmutable);
        EXPECT_TRUE(end->isImmutable);
        EXPECT_EQ(numbers(b->succ), std::vector<int>{body->number});
        // The edge is the same with and without RETURN: a returning body leads to the end block,
        // just as one that falls out of its last instruction does.
        EXPECT_EQ(numbers(body->succ), std::vector<int>{end->number}) << "return " << with_return;
        EXPECT_EQ(end->succ, nullptr);
        // Cutting takes the node list apart: the first node of a block has no prev and the last no
        // next, so a walk from bblock stays inside its block.
        EXPECT_EQ(body->bblock->prev, nullptr);
        EXPECT_EQ(body->eblock->next, nullptr);
        free_basic_blocks(b);
        TearDown();
    }
}

// The begin block has number 1, so the numbers noted beside the instructions start at 2 with the
// BZ. T is branched to from both sides: forward by the BZ and backward by the BRA at the end.
TEST_F(Blocks, EdgesFollowBranchesReturnsAndSkips) {
    bz("T");                            // block 2: conditional
    i(ikz_MOVLW(1));                    // block 3: falls through
    i(ikz_TSTFSZ(variable("a"), 0));    //   ends with a skip
    i(ikz_MOVFF(PRODLsym, 0, PRODHsym, 0));  // block 4: the skipped instruction with its second word
    i(ikz_MOVFF2(PRODLsym, 0, PRODHsym, 0));
    i(ikz_RETURN(0));                   // block 5: returns
    at("T");
    at("U");
    i(ikz_MOVLW(2));                    // block 6: the target, its labels gone
    bra("T");
    basic_block *b = blocks();
    // Begin, the five blocks noted above and end make seven. The pointers below are taken by
    // position, so a wrong count must stop the test here.
    ASSERT_EQ(count(b), 7);
    basic_block *cond = b->next, *skip = cond->next, *skipped = skip->next, *ret = skipped->next,
                *target = ret->next, *end = target->next;
    EXPECT_EQ(numbers(cond->succ), (std::vector<int>{skip->number, target->number})) << "fall-through first";
    // A skip has two ways on: the block behind it, and the one after that when the skipped
    // instruction is passed over.
    EXPECT_EQ(numbers(skip->succ), (std::vector<int>{skipped->number, ret->number}));
    EXPECT_EQ(listing(skipped->bblock), "movff PRODL; word2 PRODH")
        << "the skipped instruction is a block of its own, second word and all";
    EXPECT_EQ(numbers(skipped->succ), std::vector<int>{ret->number});
    EXPECT_EQ(numbers(ret->succ), std::vector<int>{end->number});
    EXPECT_EQ(numbers(target->succ), std::vector<int>{target->number}) << "a loop onto itself";
    // The order counts here too: the edge from the later block, the loop onto itself, stands
    // before the one from the earlier BZ.
    EXPECT_EQ(numbers(target->pred), (std::vector<int>{target->number, cond->number}));
    EXPECT_EQ(listing(target->bblock), "movlw 2; BRA #" + std::to_string(target->number));
    // Inside the block form a branch points to its target block instead of a label. That is why
    // the labels could go, and why convert_block_branches has to make new ones below.
    EXPECT_EQ(cond->eblock->data.branch.type, BLOCK_BRANCH);
    EXPECT_EQ(cond->eblock->data.branch.block, target);
    convert_block_branches(b);
    // The nodes are one list again from c.head. BZ and BRA have the same target, yet each gets a
    // label of its own, so L1 and L2 stand side by side before the MOVLW 2.
    EXPECT_EQ(listing(c.head),
              "{f; BZ L1; movlw 1; tstfsz a, 1; movff PRODL; word2 PRODH; return 0; L1:; L2:; movlw 2; BRA L2; }")
        << "one new label per branch";
    free_basic_blocks(b);
}

// Each block's nodes and its successors by their places in the list (the
// block numbers of its branch left out: each cut numbers anew).
std::string shape(const basic_block *list) {
    // The places are filled in by a first walk, because an edge may lead forward to a block the
    // second walk has not reached yet.
    std::map<const basic_block *, int> place;
    int k = 0;
    for (const basic_block *b = list; b; b = b->next) place[b] = k++;
    std::string out;
    for (const basic_block *b = list; b; b = b->next) {
        // A block listed as "movlw 2; BRA #6" becomes "movlw 2; BRA", so two cuts with different
        // numbers compare equal. Where the branch goes is still checked, through the edges that
        // follow.
        out += "[" + std::regex_replace(listing(b->bblock), std::regex(" #[0-9]+"), "") + " ->";
        // place.at throws if an edge leads to a block outside the list, so a stale edge fails the
        // test instead of printing a made-up place.
        for (const block_edge *e = b->succ; e; e = e->next) out += " " + std::to_string(place.at(e->node));
        out += "] ";
    }
    return out;
}

// The same code is cut three times: from its first labels, from rejoined branches that have no
// label, and from the labels convert_block_branches makes. The three shapes must be equal.
TEST_F(Blocks, BlocksRejoinedWithoutLabelsAreCutAsLabelledOnes) {
    bz("T");
    i(ikz_MOVLW(1));
    i(ikz_TSTFSZ(variable("a"), 0));
    // This BRA is the instruction the TSTFSZ may skip, so it forms a block of its own, and the
    // RETURN behind it is reached by the skip alone.
    bra("U");
    i(ikz_RETURN(0));
    at("T");
    i(ikz_MOVLW(2));
    bra("T");
    at("U");
    i(ikz_MOVLW(3));
    basic_block *b = blocks();
    // Kept as text, since the blocks it describes are freed before the comparison.
    const std::string first = shape(b);
    rejoin_basic_blocks(b);
    EXPECT_EQ(listing(c.head), "{f; BZ L?; movlw 1; tstfsz a, 1; BRA L?; return 0; movlw 2; BRA L?; movlw 3; }")
        << "no label is made";
    // This frees the blocks but not the instructions: the rejoined nodes are cut again from c.head
    // right after.
    free_basic_blocks(b);
    // Block numbers are drawn from the fixture's counter, which runs on from cut to cut. The new
    // blocks thus have other numbers than the first ones, and only the shape can be compared.
    b = calculate_basic_blocks(c.head, &counter);
    EXPECT_EQ(shape(b), first);
    convert_block_branches(b);
    free_basic_blocks(b);
    b = calculate_basic_blocks(c.head, &counter);
    EXPECT_EQ(shape(b), first) << "cut again from labels";
    // Two moves of the counter are compared: the one advance_block_counter makes for these blocks,
    // and the one a real cut of the same code makes afterwards.
    const int before = counter;
    advance_block_counter(b, &counter);
    const int advanced = counter - before;
    rejoin_basic_blocks(b);
    free_basic_blocks(b);
    b = calculate_basic_blocks(c.head, &counter);
    // The counter has moved twice since before. Taking off the first move leaves that of the new
    // cut, which must be just as large.
    EXPECT_EQ(counter - before - advanced, advanced) << "the counter goes on as a cut takes it";
    free_basic_blocks(b);
}

TEST_F(Blocks, ANodeToKeepMakesItsOwnBlockImmutable) {
    // Blocks: {f | bz T | movlw 1; movlw 2 | movlw 3; return | }; the node
    // kept is the k-th of the body.
    for (int k = 0; k < 5; k++) {
        SetUp();
        ocode_t *nodes[5];
        // Added through c.add instead of the bz helper, because the test needs the node itself to
        // mark it.
        nodes[0] = c.add(ocodeBZSymbol(L("T"), {1, "t.c"}));
        nodes[1] = i(ikz_MOVLW(1));
        nodes[2] = i(ikz_MOVLW(2));
        at("T");
        nodes[3] = i(ikz_MOVLW(3));
        nodes[4] = i(ikz_RETURN(0));
        // Has to be set before the cut, since the blocks get their isImmutable mark there.
        nodes[k]->no_optimize = 1;
        basic_block *b = blocks();
        ASSERT_EQ(count(b), 5);
        // Maps each node to the place of its block, counted from 0 with the begin block. For k =
        // 2, the second MOVLW, it gives 2, so blocks 0, 2 and 4 must be immutable and blocks 1 and
        // 3 not.
        const int block_of[] = {1, 2, 2, 3, 3};
        // From here on this counter hides the label helper of the same name, so the labels have to
        // be placed above it.
        int at = 0;
        for (basic_block *x = b; x; x = x->next, at++)
            EXPECT_EQ(x->isImmutable != 0, at == 0 || at == 4 || at == block_of[k]) << "node " << k << " block " << at;
        free_basic_blocks(b);
        TearDown();
    }
}

TEST_F(Blocks, ALabelThatCannotBeRemovedEndsTheCompilation) {
    i(ikz_MOVLW(1));
    // no_optimize on the label is what forbids its removal. In the other tests a label without a
    // branch to it, such as U above, simply vanishes.
    at("X")->no_optimize = 1;
    i(ikz_MOVLW(2));
    c.end(f);
    // The label stays inside the body because nothing branches to it.
    ocode_enumerate(c.head);
    // The message is printed to stdout before the exception leaves calculate_basic_blocks, so the
    // capture has to be open around the call.
    testing::internal::CaptureStdout();
    EXPECT_THROW(calculate_basic_blocks(c.head, &counter), abort_compilation);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("t.c:1:OC_LABEL 'X' found in basic block."), std::string::npos) << out;
}

// BZ leads to the middle block and BRA past it. Once the middle block is empty, both must lead to
// the RETURN, one by a handed-on edge and one by its own.
TEST_F(Blocks, AnEmptiedBlockHandsItsPredecessorsOnToTheNextBlock) {
    bz("M");
    bra("T");
    at("M");
    i(ikz_MOVLW(1));
    at("T");
    i(ikz_RETURN(0));
    basic_block *b = blocks();
    basic_block *cond = b->next, *lone = cond->next, *middle = lone->next, *target = middle->next;
    // The MOVLW is the only instruction of this block, so removing it empties the block and takes
    // it out of the list.
    remove_instruction_from_block(middle, middle->bblock);
    ASSERT_EQ(lone->next, target) << "the empty block is gone";
    // The target takes the place the middle block had in the list, so the fall-through is still
    // first.
    EXPECT_EQ(numbers(cond->succ), (std::vector<int>{lone->number, target->number}));
    // The middle block was a predecessor of the target by falling into it; now its own
    // predecessor, the BZ block, stands there instead.
    EXPECT_EQ(numbers(target->pred), (std::vector<int>{cond->number, lone->number}));
    EXPECT_EQ(cond->eblock->data.branch.block, target) << "the branch into the empty block goes on with the next one";
    convert_block_branches(b);
    EXPECT_EQ(listing(c.head), "{f; BZ L1; BRA L2; L1:; L2:; return 0; }");
    free_basic_blocks(b);
}

// The linear clean-up and the inversion, each case the code before and
// after the rounds with only the branch passes on.
TEST_F(Blocks, BranchOptimizations) {
    const struct {
        const char *what;
        // A plain function pointer is enough because the lambdas capture nothing; they add their
        // code through the fixture passed in.
        void (*build)(Blocks &);
        const char *after;
    } cases[] = {
        {"a conditional branch before an unconditional one to the same place goes",
         [](Blocks &t) {
             t.i(ikz_ADDLW(1));
             // BZ and BRA agree on L, so the condition decides nothing. The BRA left over then
             // leads to a bare RETURN and is replaced by it. The ADDLW 2 can no longer be reached
             // but stays, as only branches are handled.
             t.bz("L");
             t.bra("L");
             t.i(ikz_ADDLW(2));
             t.at("L");
             t.i(ikz_RETURN(0));
         },
         "{f; addlw 1; return 0; addlw 2; return 0; }"},
        {"a branch to a branch of the same kind goes to the final target",
         [](Blocks &t) {
             t.bz("A");
             t.i(ikz_ADDLW(1));
             t.i(ikz_RETURN(0));
             t.at("A");
             // Whoever arrives here from the first BZ has Z set, so this BZ is taken as well and
             // the first may go straight to B.
             t.bz("B");
             t.i(ikz_ADDLW(2));
             t.at("B");
             t.i(ikz_ADDLW(3));
             t.i(ikz_RETURN(0));
         },
         "{f; BZ L1; addlw 1; return 0; BZ L2; addlw 2; L1:; L2:; addlw 3; return 0; }"},
        {"a conditional branch to a branch of another kind stays",
         [](Blocks &t) {
             t.bz("A");
             t.i(ikz_ADDLW(1));
             t.i(ikz_RETURN(0));
             t.at("A");
             // Arriving from the BZ means Z is set, so this BNZ is not taken and its target B
             // would be the wrong place to go on to.
             t.bnz("B");
             t.i(ikz_ADDLW(2));
             t.at("B");
             t.i(ikz_RETURN(0));
         },
         "{f; BZ L1; addlw 1; return 0; L1:; BNZ L2; addlw 2; L2:; return 0; }"},
        {"a branch to the next instruction goes; a branch to itself stays",
         [](Blocks &t) {
             t.bnz("N");
             t.at("N");
             t.at("S");
             t.i(ikz_ADDLW(1));
             t.bz("S2");
             t.at("S2");
             // This BRA leads to itself and not to what follows; without it the loop would run on
             // into the end of the function.
             t.bra("S2");
         },
         "{f; addlw 1; L1:; BRA L1; }"},
        {"a branch to a return becomes the return",
         [](Blocks &t) {
             t.bz("E");
             t.i(ikz_ADDLW(1));
             // The target block is a lone RETLW, so a copy of it, literal included, takes the
             // place of the BRA. The BZ to the same block remains a branch.
             t.bra("E");
             t.i(ikz_ADDLW(2));
             t.at("E");
             t.i(ikz_RETLW(7));
         },
         "{f; BZ L1; addlw 1; retlw 7; addlw 2; L1:; retlw 7; }"},
        {"a branch to an unconditional branch takes its target; a loop onto itself is left alone",
         [](Blocks &t) {
             t.bc("A");
             t.i(ikz_ADDLW(1));
             t.at("A");
             // An unconditional branch is taken under any condition, so the BC may go straight to
             // B. The BRA itself stays for the path that falls through the ADDLW 1.
             t.bra("B");
             t.i(ikz_ADDLW(2));
             t.at("B");
             t.bra("B");
         },
         "{f; BC L1; addlw 1; BRA L2; addlw 2; L1:; L2:; L3:; BRA L3; }"},
        {"two branches to each other: the first becomes a loop onto itself",
         [](Blocks &t) {
             t.i(ikz_ADDLW(1));
             t.at("A");
             t.bra("B");
             t.i(ikz_ADDLW(2));
             t.at("B");
             // The first BRA follows this one back to A and so ends on itself. This one then finds
             // a loop at A and keeps A as its target.
             t.bra("A");
         },
         "{f; addlw 1; L1:; L2:; BRA L1; addlw 2; BRA L2; }"},
        {"a branch into a cycle of branches comes to rest on a loop onto itself",
         [](Blocks &t) {
             t.bnz("A");
             t.i(ikz_ADDLW(1));
             t.at("A");
             t.bra("B");
             t.at("B");
             t.bra("C");
             t.at("C");
             // Closes the ring A, B, C. Following targets around it must come to a stop; of the
             // three branches a single one is left, aimed at itself, and the BNZ leads to it.
             t.bra("A");
         },
         "{f; BNZ L1; addlw 1; L1:; L2:; BRA L2; }"},
        {"a branch to a branch that went earlier in the same pass goes on to what followed it",
         [](Blocks &t) {
             t.i(ikz_ADDLW(1));
             t.at("A");
             // Leads to the very next instruction and goes, so A now means the BRA to M. The BZ A
             // further down must then end at M, the start of its own block.
             t.bra("N");
             t.at("N");
             t.bra("M");
             t.i(ikz_ADDLW(2));
             t.at("M");
             t.i(ikz_ADDLW(3));
             t.bz("A");
             t.i(ikz_RETURN(0));
         },
         "{f; addlw 1; BRA L1; addlw 2; L1:; L2:; addlw 3; BZ L2; return 0; }"},
        {"a conditional branch over a lone branch takes the inverse condition and its target",
         [](Blocks &t) {
             t.i(ikz_ADDLW(1));
             t.bz("L2");
             // Reached only with Z clear and passed over by the BZ otherwise. BNZ to L3 does the
             // work of both: Z clear goes to L3, Z set falls into the ADDLW 2.
             t.bra("L3");
             t.at("L2");
             t.i(ikz_ADDLW(2));
             t.at("L3");
             t.i(ikz_ADDLW(3));
             t.i(ikz_RETURN(0));
         },
         "{f; addlw 1; BNZ L1; addlw 2; L1:; addlw 3; return 0; }"},
    };
    for (const auto &k : cases) {
        SetUp();
        k.build(*this);
        EXPECT_EQ(run(P_BRANCH), k.after) << k.what;
        TearDown();
    }
}

TEST_F(Blocks, BitTestsAreThreadedOnlyOnTheSameOperandAndBit) {
    sym_record *a = variable("a"), *b = variable("b");
    const struct {
        // Only null or not null counts here. SetUp starts the fixture afresh for each case and the
        // variables are made again, so this pointer never becomes an operand.
        sym_record *sym;
        int bit;
        const char *after;
    } cases[] = {
        {nullptr, 3, "{f; BTFBS a.3 L1; addlw 1; return 0; BTFBS a.3 L2; addlw 2; L1:; L2:; return 0; }"},
        {nullptr, 4, "{f; BTFBS a.3 L1; addlw 1; return 0; L1:; BTFBS a.4 L2; addlw 2; L2:; return 0; }"},
        {b, 3, "{f; BTFBS a.3 L1; addlw 1; return 0; L1:; BTFBS b.3 L2; addlw 2; L2:; return 0; }"},
    };
    for (const auto &k : cases) {
        SetUp();
        a = variable("a");
        b = variable("b");
        sym_record *second = k.sym ? b : a;
        // If bit 3 of a is set, a second test of the same bit is bound to branch too, so the first
        // may go straight to B. Another bit or another variable says nothing about that, and the
        // branch keeps its target A.
        c.add(ocodeBTFBSSymbol(a, 0, 1, 3, L("A"), {1, "t.c"}));
        i(ikz_ADDLW(1));
        i(ikz_RETURN(0));
        at("A");
        c.add(ocodeBTFBSSymbol(second, 0, 1, k.bit, L("B"), {1, "t.c"}));
        i(ikz_ADDLW(2));
        at("B");
        i(ikz_RETURN(0));
        EXPECT_EQ(run(P_BRANCH), k.after);
        TearDown();
    }
}

TEST_F(Blocks, TheBlockDumpShowsEdgesAndNodesInEveryRound) {
    // A global switch, so it is set back as soon as the run is over and before the checks;
    // otherwise later tests would print dumps as well.
    dump_assembly_level_basic_blocks = 1;
    bz("T");
    i(ikz_MOVLW(1));
    at("T");
    i(ikz_RETURN(0));
    testing::internal::CaptureStdout();
    // No pass is switched on, yet the round still cuts the code into blocks and dumps them.
    run(0);
    std::string out = testing::internal::GetCapturedStdout();
    dump_assembly_level_basic_blocks = 0;
    EXPECT_NE(out.find("\n\n++++++++++ Dump of assembly level basic blocks\n\nBLOCK #1:\n    predecessors: none\n\n"
                       "    successors: #2 \n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\nBLOCK #2:\n    predecessors: #1 \n    successors: #4 #3 \n"), std::string::npos)
        << "the target block was made first, the fall-through is listed first" << out;
    EXPECT_NE(out.find("\n++++++++++ end of assembly level basic block dump\n"), std::string::npos) << out;
    // Nothing changed, so one round only.
    EXPECT_EQ(out.find("Dump of assembly", out.find("end of assembly")), std::string::npos) << out;
}

}  // namespace
}  // namespace optimizer_test
