// Procedural abstraction on a section of hand-built functions.
#include "optimizer/optkz_pa.h"

#include <set>

#include "codegen/stkanalysis.h"
#include "rounds_fixture.h"

namespace optimizer_test {
namespace {

// Each test lays out one or more functions as a single chain of nodes, runs procedural abstraction
// over it, and compares the code with expected text or inspects its nodes. Beginning a function
// closes the one before it, and the last must be closed before the pass sees the chain. The
// helpers share the chain, the open function and the labels, so a case has to close its last
// function, normally by running the pass, before the next SetUp. Functions are named f0, f1 and so
// on in order of creation, and the expected texts rely on those names.
class Abstraction : public Optimizer {
public:
    void SetUp() override {
        Optimizer::SetUp();
        // Restarts the procedure numbering, so each case can expect its first procedure to be
        // __pa_0.
        pa_reset_for_tests();
        c = code{};
        // Labels belong to one case; a name used again in the next case must give a new label.
        labels.clear();
        next_function = 0;
    }
    // Starts the next function of the section (the previous one ended).
    sym_record *begin(bool inline_asm = false) {
        // Nothing is open before the first function of a case, so there is nothing to end then.
        if (open) c.end(open);
        open = function(("f" + std::to_string(next_function++)).c_str());
        open->has_inline_asm = inline_asm;
        c.begin(open);
        return open;
    }
    ocode_t *i(inst_t *ins) { return c.inst(ins); }
    // n different instructions, the same for every k.
    void seq(int n, int k = 0) {
        // The literal tells the instructions apart: seq(6) adds 1 to 6 and seq(6, 1) adds 11 to
        // 16. Up to n = 10, sequences with different k have no instruction in common.
        for (int j = 0; j < n; j++) i(ikz_ADDLW(10 * k + j + 1));
    }
    sym_record *L(const char *name) {
        auto it = labels.find(name);
        // The first request for a name creates its label and later ones return the same one, so a
        // branch may name a label before it is placed.
        return it != labels.end() ? it->second : labels[name] = sym_create_label(name);
    }
    // Ends the section and runs the pass once; the code as text.
    std::string run(int *result = nullptr) {
        c.end(open);
        // Cleared so that the next case's begin does not end this function a second time in a
        // fresh chain.
        open = nullptr;
        // The tests expect 1 when one procedure is made and 0 when nothing changes.
        int r = perform_procedural_abstraction(nullptr, c.head);
        if (result) *result = r;
        return listing(c.head);
    }
    code c;
    sym_record *open = nullptr;
    int next_function = 0;
    std::map<std::string, sym_record *> labels;
};

std::string adds(int n, int k = 0) {
    std::string out;
    // The listing of what seq emits for the same n and k, with a separator after each instruction,
    // the last included.
    for (int j = 0; j < n; j++) out += "addlw " + std::to_string(10 * k + j + 1) + "; ";
    return out;
}

TEST_F(Abstraction, WhatIsWorthAProcedure) {
    // A call takes two words and the procedure one more for its return, so n words used m times
    // shrink from n*m to 2*m + n + 1. Six words twice go from 12 to 11, and three words five times
    // from 15 to 14. Five words twice stay at 10 and three words four times at 12, so those are
    // left alone.
    const struct {
        const char *what;
        int length;
        int occurrences;
        bool abstracted;
    } cases[] = {
        {"6 nodes twice save one word", 6, 2, true},
        {"5 nodes twice save nothing", 5, 2, false},
        {"4 nodes three times save one", 4, 3, true},
        {"3 nodes four times save nothing", 3, 4, false},
        {"3 nodes five times save one", 3, 5, true},
    };
    for (const auto &k : cases) {
        SetUp();
        std::string expected;
        for (int o = 0; o < k.occurrences; o++) {
            begin();
            seq(k.length);
            // Each occurrence is followed by something of its own, so the
            // sequence does not take the return.
            i(ikz_MOVLW(100 + o));
            i(ikz_RETURN(0));
            std::string name = "{f" + std::to_string(o) + "; ";
            // Each occurrence becomes the two words of a call, or keeps its instructions, and is
            // followed by its own MOVLW and return.
            expected += name + (k.abstracted ? "call __pa_0, 0; word2 __pa_0; " : adds(k.length)) + "movlw " +
                        std::to_string(100 + o) + "; return 0; }; ";
        }
        if (k.abstracted) expected += "{__pa_0; " + adds(k.length) + "return 0; }";
        // Without a procedure at the end, the text built above has one separator too many; its two
        // characters are cut off.
        if (!k.abstracted) expected.resize(expected.size() - 2);
        // Neither expected value, so a result that was never written cannot pass.
        int result = -1;
        EXPECT_EQ(run(&result), expected) << k.what;
        EXPECT_EQ(result, k.abstracted ? 1 : 0) << k.what;
        TearDown();
    }
}

TEST_F(Abstraction, EndsOfSequences) {
    const struct {
        const char *what;
        void (*build)(Abstraction &);
        const char *after;
    } cases[] = {
        {"a sequence ending with RETURN is jumped to and keeps its one return",
         [](Abstraction &t) {
             for (int f = 0; f < 2; f++) {
                 t.begin();
                 // Differs between the functions, so the match starts after it and runs through
                 // the return. The shared return goes back to the function's caller, so a plain
                 // BRA is enough and each occurrence gets its own label in the procedure.
                 t.i(ikz_MOVLW(f));
                 t.seq(6);
                 t.i(ikz_RETURN(0));
             }
         },
         "{f0; movlw 0; BRA L1; }; {f1; movlw 1; BRA L2; }; {__pa_0; L1:; L2:; addlw 1; addlw 2; addlw 3; addlw 4; "
         "addlw 5; addlw 6; return 0; }"},
        {"a sequence that would end with a conditional branch ends before it",
         [](Abstraction &t) {
             t.begin();
             t.seq(6);
             // A conditional branch may fall through to code that differs after each occurrence,
             // so it has to stay in place behind the call. The one label E comes out as two, one
             // for each branch.
             t.c.add(ocodeBZSymbol(t.L("E"), {1, "t.c"}));
             t.i(ikz_MOVLW(7));
             t.seq(6);
             t.c.add(ocodeBZSymbol(t.L("E"), {1, "t.c"}));
             t.i(ikz_MOVLW(8));
             t.c.label(t.L("E"));
             t.i(ikz_RETURN(0));
         },
         "{f0; call __pa_0, 0; word2 __pa_0; BZ L1; movlw 7; call __pa_0, 0; word2 __pa_0; BZ L2; movlw 8; L1:; L2:; "
         "return 0; }; {__pa_0; addlw 1; addlw 2; addlw 3; addlw 4; addlw 5; addlw 6; return 0; }"},
        {"a sequence ending with an unconditional branch is jumped to and gets no return",
         [](Abstraction &t) {
             t.begin();
             t.i(ikz_MOVLW(7));
             t.seq(6);
             // Control never comes back after this branch, so it can move into the procedure, and
             // no return address is needed to reach it.
             t.c.add(ocodeBranchSymbol(t.L("E"), {1, "t.c"}));
             t.i(ikz_MOVLW(8));
             t.seq(6);
             t.c.add(ocodeBranchSymbol(t.L("E"), {1, "t.c"}));
             t.c.label(t.L("E"));
             t.i(ikz_RETURN(0));
         },
         "{f0; movlw 7; BRA L2; movlw 8; BRA L3; L1:; return 0; }; {__pa_0; L2:; L3:; addlw 1; addlw 2; addlw 3; "
         "addlw 4; addlw 5; addlw 6; BRA L1; }"},
        {"a two-word instruction at the end is wholly inside the sequence",
         [](Abstraction &t) {
             sym_record *x = Optimizer::variable("x"), *y = Optimizer::variable("y");
             for (int f = 0; f < 2; f++) {
                 t.begin();
                 t.seq(5);
                 // Seven words used twice shrink from 14 to 12, with both words of the move inside
                 // the procedure.
                 t.i(ikz_MOVFF(x, 0, y, 0));
                 t.i(ikz_MOVFF2(x, 0, y, 0));
                 t.i(ikz_MOVLW(f));
                 t.i(ikz_RETURN(0));
             }
         },
         "{f0; call __pa_0, 0; word2 __pa_0; movlw 0; return 0; }; {f1; call __pa_0, 0; word2 __pa_0; movlw 1; "
         "return 0; }; {__pa_0; addlw 1; addlw 2; addlw 3; addlw 4; addlw 5; movff x; word2 y; return 0; }"},
        {"... or wholly outside it",
         [](Abstraction &t) {
             sym_record *x = Optimizer::variable("x"), *y = Optimizer::variable("y");
             for (int f = 0; f < 2; f++) {
                 t.begin();
                 t.seq(5);
                 t.i(ikz_MOVFF(x, 0, y, 0));
                 // The first words of the moves match but the second words differ in offset.
                 // Taking the first word alone would give six matching nodes, enough to pay, but
                 // would split the move. Without it only five remain, which save nothing, so the
                 // code stays as it is.
                 t.i(ikz_MOVFF2(x, 0, y, f));
                 t.i(ikz_RETURN(0));
             }
         },
         "{f0; addlw 1; addlw 2; addlw 3; addlw 4; addlw 5; movff x; word2 y; return 0; }; {f1; addlw 1; addlw 2; "
         "addlw 3; addlw 4; addlw 5; movff x; word2 y + 1; return 0; }"},
        {"two occurrences in one block match without overlapping",
         [](Abstraction &t) {
             t.begin();
             // The second copy follows the first directly, so the two matches touch but share no
             // node, and two calls stand in a row.
             t.seq(6);
             t.seq(6);
             t.i(ikz_MOVLW(1));
             t.i(ikz_RETURN(0));
         },
         "{f0; call __pa_0, 0; word2 __pa_0; call __pa_0, 0; word2 __pa_0; movlw 1; return 0; }; {__pa_0; addlw 1; "
         "addlw 2; addlw 3; addlw 4; addlw 5; addlw 6; return 0; }"},
        {"a function with inline assembly is neither searched nor changed",
         [](Abstraction &t) {
             // The other function holds the same six instructions, but with this one left out they
             // occur once, and there is nothing to share.
             t.begin(true);
             t.seq(6);
             t.i(ikz_MOVLW(1));
             t.i(ikz_RETURN(0));
             t.begin();
             t.seq(6);
             t.i(ikz_MOVLW(2));
             t.i(ikz_RETURN(0));
         },
         "{f0; addlw 1; addlw 2; addlw 3; addlw 4; addlw 5; addlw 6; movlw 1; return 0; }; {f1; addlw 1; addlw 2; "
         "addlw 3; addlw 4; addlw 5; addlw 6; movlw 2; return 0; }"},
        {"two sequences make two procedures, numbered in order",
         [](Abstraction &t) {
             for (int f = 0; f < 2; f++) {
                 t.begin();
                 t.seq(8);
                 // This MOVLW and the one after the second sequence differ between the functions.
                 // They keep the two sequences apart and keep the return out of the second match.
                 t.i(ikz_MOVLW(f));
                 t.seq(6, 1);
                 t.i(ikz_MOVLW(f));
                 t.i(ikz_RETURN(0));
             }
         },
         "{f0; call __pa_0, 0; word2 __pa_0; movlw 0; call __pa_1, 0; word2 __pa_1; movlw 0; return 0; }; {f1; "
         "call __pa_0, 0; word2 __pa_0; movlw 1; call __pa_1, 0; word2 __pa_1; movlw 1; return 0; }; {__pa_0; "
         "addlw 1; addlw 2; addlw 3; addlw 4; addlw 5; addlw 6; addlw 7; addlw 8; return 0; }; {__pa_1; addlw 11; "
         "addlw 12; addlw 13; addlw 14; addlw 15; addlw 16; return 0; }"},
    };
    for (const auto &k : cases) {
        SetUp();
        k.build(*this);
        std::string after = run();
        // No two nodes share an instruction record.
        std::set<const inst_t *> records;
        // The walk covers the new procedures too, as they are appended to the same chain; insert
        // reports false for a record already met.
        for (const ocode_t *n = c.head; n; n = n->next)
            if (n->type == OC_INST) {
                EXPECT_TRUE(records.insert(n->data.inst.ins).second) << k.what;
            }
        EXPECT_EQ(after, k.after) << k.what;
        TearDown();
    }
}

// A procedure's body is a copy of its own: changing it leaves the places
// it came from alone, and a later call finds it as ordinary code.
TEST_F(Abstraction, ProceduresOwnTheirRecords) {
    for (int f = 0; f < 3; f++) {
        begin();
        seq(6);
        i(ikz_MOVLW(f));
        i(ikz_RETURN(0));
    }
    c.end(open);
    open = nullptr;
    ASSERT_EQ(perform_procedural_abstraction(nullptr, c.head), 1);
    ocode_t *body = nullptr;
    // The node after the function's begin marker is its first instruction, ADDLW 1.
    for (ocode_t *n = c.head; n; n = n->next)
        if (n->type == OC_BFUNCT && strcmp(n->data.funct.sym->name, "__pa_0") == 0) body = n->next;
    ASSERT_NE(body, nullptr);
    // The literal changes in the procedure's own record; the listing below must show 99 there and
    // nowhere else.
    body->data.inst.ins->operand[0].data.literal = 99;
    // What still repeats is the two-word call, and replacing that by another call would save
    // nothing.
    EXPECT_EQ(perform_procedural_abstraction(nullptr, c.head), 0);
    EXPECT_EQ(listing(c.head),
              "{f0; call __pa_0, 0; word2 __pa_0; movlw 0; return 0; }; {f1; call __pa_0, 0; word2 __pa_0; movlw 1; "
              "return 0; }; {f2; call __pa_0, 0; word2 __pa_0; movlw 2; return 0; }; {__pa_0; addlw 99; addlw 2; "
              "addlw 3; addlw 4; addlw 5; addlw 6; return 0; }");
}

// No stack-usage record names a node that moved into a procedure; the
// records of each function still add up to zero.
TEST_F(Abstraction, StackRecordsStayWithTheirFunctions) {
    stk_analysis_flag = 1;
    // The record list is global, so the test starts an empty one and puts the old pointers back at
    // the end.
    stk_analysis_entry *saved_start = StkAdjListStartPtr, *saved_end = StkAdjListPtr;
    StkAdjListStartPtr = StkAdjListPtr = nullptr;
    for (int f = 0; f < 2; f++) {
        begin();
        seq(3);
        // The +2 here and the -2 below balance within each function, and both nodes lie inside the
        // eleven instructions that the two functions share.
        insert_in_stk_analysis_lst(i(ikz_ADDFSR(1, 2)), 2, STK_ADJUST, nullptr);
        seq(3);
        insert_in_stk_analysis_lst(i(ikz_SUBFSR(1, 2)), -2, STK_ADJUST, nullptr);
        seq(3);
        i(ikz_MOVLW(f));
        i(ikz_RETURN(0));
    }
    run();
    std::map<std::string, int> sums;
    for (stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next) {
        std::string function;
        bool found = false;
        // Walks from the start of the section to the record's node; the last function begun on the
        // way is the one that holds it.
        for (ocode_t *n = c.head; n && !found; n = n->next) {
            if (n->type == OC_BFUNCT) function = n->data.funct.sym->name;
            found = n == e->inst;
        }
        EXPECT_TRUE(found) << "a record names a node that is gone: " << listing(c.head);
        // A missing entry starts at zero, so each sum is the net of the records found in that
        // function.
        sums[function] += e->delta;
    }
    for (const auto &[function, sum] : sums) EXPECT_EQ(sum, 0) << function;
    StkAdjListStartPtr = saved_start;
    StkAdjListPtr = saved_end;
    stk_analysis_flag = 0;
}

}  // namespace
}  // namespace optimizer_test

namespace optimizer_test {
namespace {

TEST_F(Abstraction, TraceNamesTheMatchesAndTheCodeBeforeAndAfter) {
    for (int f = 0; f < 2; f++) {
        begin();
        seq(6);
        i(ikz_MOVLW(f));
        i(ikz_RETURN(0));
    }
    dump_procedural_abstraction = 1;
    testing::internal::CaptureStdout();
    run();
    std::string out = testing::internal::GetCapturedStdout();
    // Switched off before the first assertion, since a failing ASSERT leaves the test at once and
    // would leave tracing on.
    dump_procedural_abstraction = 0;
    size_t before = out.find("BEFORE PROCEDURAL ABSTRACTION"), match = out.find("6 Matching instructions (Blocks #");
    size_t second = out.find("********** MATCH 1"), after = out.find("AFTER PROCEDURAL ABSTRACTION");
    // The positions are checked first because npos is the largest size_t: a missing later text
    // would otherwise pass the order checks below.
    ASSERT_NE(before, std::string::npos) << out;
    ASSERT_NE(match, std::string::npos) << out;
    ASSERT_NE(second, std::string::npos) << out;
    ASSERT_NE(after, std::string::npos) << out;
    EXPECT_LT(before, match);
    EXPECT_LT(second, after);
    EXPECT_NE(out.find("BLOCK 0\n====="), std::string::npos) << out;
}

}  // namespace
}  // namespace optimizer_test
