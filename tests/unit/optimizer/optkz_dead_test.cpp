// Dead-code removal on the blocks of one hand-built function.
#include "optimizer/optkz_dead.h"

#include "codegen/genkztmp.h"
#include "codegen/stkanalysis.h"
#include "rounds_fixture.h"

namespace optimizer_test {
namespace {

using DeadCode = Rounds;

// A compiler temporary: static, named "__tmp_...".
sym_record *temporary() { return sym_temp_symbol(4); }

// An instruction is expected to stay when it has an effect of its own, such as a branch, a call or
// a volatile access, when its value can be seen after the return, or when a kept instruction needs
// its result in W, the flags, BSR or a byte. A removed store takes along the load that fed only
// it.
TEST_F(DeadCode, Removal) {
    const struct {
        const char *what;
        bool returns_char;
        void (*build)(Rounds &);
        const char *after;
    } cases[] = {
        {"a value left in a temporary that nothing reads", false,
         [](Rounds &t) {
             t.i(ikz_MOVLW(5));
             // Nothing reads the temporary, so the store goes, and with it the only use of W, so
             // the MOVLW goes too.
             t.i(ikz_MOVWF(temporary(), 0, 1));
             t.i(ikz_RETURN(0));
         },
         "{f; return 0; }"},
        {"W at the end of a void function", false,
         [](Rounds &t) {
             t.i(ikz_MOVLW(5));
             t.i(ikz_RETURN(0));
         },
         "{f; return 0; }"},
        {"W at the end of a function returning char", true,
         [](Rounds &t) {
             t.i(ikz_MOVLW(5));
             t.i(ikz_RETURN(0));
         },
         "{f; movlw 5; return 0; }"},
        {"of two stores to a global only the last reaches the end", false,
         [](Rounds &t) {
             sym_record *x = Optimizer::near_variable("x");
             t.i(ikz_MOVLW(1));
             // Overwritten before anything reads x, so it goes with its MOVLW; the last store
             // stays because other functions can read the global.
             t.i(ikz_MOVWF(x, 0, 0));
             t.i(ikz_MOVLW(2));
             t.i(ikz_MOVWF(x, 0, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movlw 2; movwf x, 0; return 0; }"},
        {"every store to a volatile byte stays", false,
         [](Rounds &t) {
             sym_record *v = Optimizer::volatile_variable("v");
             t.i(ikz_MOVLW(1));
             t.i(ikz_MOVWF(v, 0, 0));
             t.i(ikz_MOVLW(2));
             t.i(ikz_MOVWF(v, 0, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movlw 1; movwf v, 0; movlw 2; movwf v, 0; return 0; }"},
        {"a read of a volatile byte stays though nothing uses the value", false,
         [](Rounds &t) {
             sym_record *v = Optimizer::volatile_variable("v");
             t.i(ikz_opWF(MOVF, v, 0, 0));
             // The temporary is never read, but the same instruction reads v, so the whole movff
             // stays. The MOVF of x after it touches nothing volatile and goes.
             t.movff(v, temporary());
             t.i(ikz_opWF(MOVF, Optimizer::near_variable("x"), 0, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movf v, 0, 0; movff v; word2 __tmp_0; return 0; }"},
        {"a bank selection before a banked access stays, one without any goes", false,
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x");
             t.i(ikz_MOVLB(3));
             // The CLRF addresses x through BSR and needs this 2; the 3 before it is overwritten
             // unused, and no banked access follows the 4.
             t.i(ikz_MOVLB(2));
             t.i(ikz_CLRF(x, 0, 1));
             t.i(ikz_MOVLB(4));
             t.i(ikz_RETURN(0));
         },
         "{f; movlb 2; clrf x, 1; return 0; }"},
        {"W read by CALLW stays, and calls and table writes always do", false,
         [](Rounds &t) {
             t.i(ikz_MOVLW(7));
             // CALLW takes the low byte of its target from W, so the 7 is used although no operand
             // shows it.
             t.i(ikz_CALLW());
             t.i(ikz_TBLWT());
             t.i(ikz_RETURN(0));
         },
         "{f; movlw 7; callw; tblwt; return 0; }"},
        {"a MOVFF goes with its second word", false,
         [](Rounds &t) {
             t.movff(Optimizer::near_variable("x"), temporary());
             t.i(ikz_RETURN(0));
         },
         "{f; return 0; }"},
        {"a branch ending a block stays with the flags it tests", false,
         [](Rounds &t) {
             sym_record *x = Optimizer::near_variable("x");
             t.i(ikz_opWF(MOVF, x, 0, 0));
             // This overwrites the W loaded by the MOVF but leaves the flags alone. It is dead and
             // goes, while the MOVF stays, though its W is unused, because it sets the Z that BZ
             // tests.
             t.i(ikz_MOVLW(3));
             t.bz("L");
             t.i(ikz_NOP());
             t.at("L");
             t.i(ikz_RETURN(0));
         },
         "{f; movf x, 0, 0; BZ L1; L1:; return 0; }"},
        {"a value carried around a loop that feeds a global stays", false,
         [](Rounds &t) {
             sym_record *tmp = temporary(), *x = Optimizer::near_variable("x"), *z = Optimizer::near_variable("z");
             t.i(ikz_CLRF(tmp, 0, 1));
             t.at("L");
             t.i(ikz_opWF(MOVF, tmp, 0, 0));
             t.i(ikz_MOVWF(x, 0, 0));
             // The result is read only in the next turn of the loop, by the MOVF at the top, so
             // liveness has to follow the back edge to keep it.
             t.i(ikz_opWF(INCF, tmp, 0, 1));
             t.c.add(ocodeBTFBSSymbol(z, 0, 0, 0, t.L("L"), {1, "t.c"}));
             t.i(ikz_RETURN(0));
         },
         "{f; clrf __tmp_0, 1; L1:; movf __tmp_0, 0, 1; movwf x, 0; incf __tmp_0, 1, 1; BTFBS z.0 L1; return 0; }"},
        {"a store to a temporary goes though a pointer is read where no code takes its address", false,
         [](Rounds &t) {
             tmp_enter_main();
             sym_record *tmp = tmp_get_sym(), *x = Optimizer::near_variable("x");
             t.i(ikz_MOVLW(5));
             t.i(ikz_MOVWF(tmp, 1, 1));
             // FSR0 cannot point at a temporary whose address was never taken, so this read does
             // not keep the store of 5.
             t.i(ikz_opWF(MOVF, INDF0sym, 0, 0));
             t.i(ikz_MOVWF(x, 0, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movf INDF0, 0, 0; movwf x, 0; return 0; }"},
        {"stores to temporaries stay where code takes their address and reads through FSR0", false,
         [](Rounds &t) {
             tmp_enter_main();
             sym_record *tmp = tmp_get_sym(), *x = Optimizer::near_variable("x");
             t.i(ikz_MOVLW(5));
             t.i(ikz_MOVWF(tmp, 1, 1));
             t.i(ikz_MOVLW(0));
             // The address of the temporary goes into W here and on into FSR0L, so the read
             // through INDF0 may fetch the stored 5, and that store stays with its MOVLW.
             t.i(ikz_ADDLWADDRL(tmp, 1));
             t.i(ikz_MOVWF(FSR0Lsym, 0, 0));
             t.i(ikz_opWF(MOVF, INDF0sym, 0, 0));
             t.i(ikz_MOVWF(x, 0, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movlw 5; movwf __tmp_0 + 1, 1; movlw 0; addlw __tmp_0 + 1; movwf FSR0L, 0; movf INDF0, 0, 0; movwf x, "
         "0; return 0; }"},
        {"stores through pointers and into frame slots stay", false,
         [](Rounds &t) {
             t.i(ikz_MOVLW(1));
             t.i(ikz_MOVWF_idx(2));
             t.i(ikz_MOVWF(POSTINC0sym, 0, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movlw 1; movwf 2, 0; movwf POSTINC0, 0; return 0; }"},
    };
    for (const auto &k : cases) {
        SetUp();
        // Has to happen between SetUp and the pass, which is handed f and keeps the last load of W
        // when f returns char.
        if (k.returns_char) f->data.var.type->next = type_copy(char_type);
        k.build(*this);
        EXPECT_EQ(on_blocks([&](basic_block *b) { remove_dead_code(f, b); }), k.after) << k.what;
        TearDown();
    }
}

// The marks of essential nodes stay from one round to the next: a later
// round finds nothing to remove until a node without a mark comes in.
TEST_F(DeadCode, ALaterRoundRemovesOnlyNodesNewSinceTheLast) {
    i(ikz_MOVLW(1));
    i(ikz_MOVWF(near_variable("x"), 0, 0));
    i(ikz_RETURN(0));
    basic_block *b = blocks();
    EXPECT_FALSE(remove_dead_code(f, b));
    EXPECT_FALSE(remove_dead_code(f, b));
    basic_block *body = b->next;
    ocode_t *dead = ocodeInst(ikz_MOVLW(7), {1, "t.c"});
    // Puts the MOVLW 7 at the head of the block after the entry block, where the MOVLW 1 behind it
    // overwrites W at once. The block's head pointer has to move too, or a walk from the head
    // would miss the new node.
    dead->next = body->bblock;
    body->bblock->prev = dead;
    body->bblock = dead;
    EXPECT_TRUE(remove_dead_code(f, b));
    EXPECT_FALSE(remove_dead_code(f, b));
    // Has to come before the blocks are freed and before the listing walks the code from c.head.
    convert_block_branches(b);
    free_basic_blocks(b);
    EXPECT_EQ(listing(c.head), "{f; movlw 1; movwf x, 0; return 0; }");
}

// A node that goes away hands its stack-usage record on, so that a
// function's records still add up to zero.
TEST_F(DeadCode, StackRecordsFollowRemovedNodes) {
    stk_analysis_flag = 1;
    stk_analysis_entry *saved_start = StkAdjListStartPtr, *saved_end = StkAdjListPtr;
    // Starts an empty list, so that the sum and the first entry checked below concern this test's
    // records alone; the saved pointers go back at the end.
    StkAdjListStartPtr = StkAdjListPtr = nullptr;
    // An infinite loop: nothing reaches the end, so the push and pop of a
    // temporary that nothing reads are dead.
    sym_record *tmp = temporary();
    at("L");
    ocode_t *push = i(ikz_MOVFF(tmp, 0, POSTINC1sym, 0));
    i(ikz_MOVFF2(tmp, 0, POSTINC1sym, 0));
    // The push through POSTINC1 raises FSR1 by one and the pop through POSTDEC1 lowers it by one,
    // hence the records of +1 and -1.
    insert_in_stk_analysis_lst(push, 1, STK_ADJUST, nullptr);
    ocode_t *pop = i(ikz_opWF(MOVF, POSTDEC1sym, 0, 1));
    insert_in_stk_analysis_lst(pop, -1, STK_ADJUST, nullptr);
    ocode_t *kept = i(ikz_TBLWT());
    bra("L");
    std::string after = on_blocks([&](basic_block *b) { remove_dead_code(f, b); });
    int sum = 0;
    for (stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next) {
        bool alive = false;
        // Compares addresses only, without looking into the node a record names, since that node
        // may be one that was removed.
        for (ocode_t *n = c.head; n; n = n->next) alive |= n == e->inst;
        EXPECT_TRUE(alive) << "a record names a removed node; code: " << after;
        sum += e->delta;
    }
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(after, "{f; L1:; tblwt; BRA L1; }");
    ASSERT_NE(StkAdjListStartPtr, nullptr);
    // TBLWT is the first instruction left after the removed pair, so the records have to end up on
    // it.
    EXPECT_EQ(StkAdjListStartPtr->inst, kept);
    StkAdjListStartPtr = saved_start;
    StkAdjListPtr = saved_end;
    stk_analysis_flag = 0;
}

}  // namespace
}  // namespace optimizer_test
