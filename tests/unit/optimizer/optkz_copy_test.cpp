// Local copy propagation and redundant-store elimination, each on the
// blocks of one hand-built function.
#include "optimizer/optkz_copy.h"

#include "optimizer/optkz_rstore.h"
#include "rounds_fixture.h"

namespace optimizer_test {
namespace {

using Copies = Rounds;

// One row of a table test: build appends instructions to the fixture's function, one pass runs
// over its blocks, and the resulting listing has to equal after, character for character. Both
// tests below walk their tables the same way, so a new case needs only a new row.
struct pass_case {
    const char *what;
    void (*build)(Rounds &);
    const char *after;
};

// In the listing the last operand of a byte instruction is the access bit: 0 for the access bank,
// 1 for the bank in BSR. For MOVF and INCF the operand before it is the destination, 0 for W and 1
// for the byte itself. So movf y, 0, 1 turning into movf x, 0, 0 shows a new source and a new
// addressing.
TEST_F(Copies, CopyPropagation) {
    const pass_case cases[] = {
        {"a read of a copy of a near byte reads the near byte on the access bank",
         [](Rounds &t) {
             sym_record *x = Optimizer::near_variable("x"), *y = Optimizer::variable("y");
             t.movff(x, y);
             // y equals x after the movff, and x is near, so the read can name x without needing a
             // bank.
             t.i(ikz_opWF(MOVF, y, 0, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movff x; word2 y; movf x, 0, 0; return 0; }"},
        {"a copy of a banked byte is read through MOVFF only",
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x"), *y = Optimizer::variable("y"), *z = Optimizer::variable("z");
             t.movff(x, y);
             // Reading x here would need the bank of x in BSR, which nothing selects, so the read
             // keeps y. The movff after it carries full addresses in its two words and can take x.
             t.i(ikz_opWF(MOVF, y, 0, 0));
             t.movff(y, z);
             t.i(ikz_RETURN(0));
         },
         "{f; movff x; word2 y; movf y, 0, 1; movff x; word2 z; return 0; }"},
        {"a copy through W records the byte W was loaded from",
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x"), *y = Optimizer::variable("y"), *z = Optimizer::variable("z");
             t.i(ikz_opWF(MOVF, x, 0, 0));
             // W holds x after the load, so this store makes y a copy of x just as a movff would.
             t.i(ikz_MOVWF(y, 0, 1));
             t.movff(y, z);
             t.i(ikz_RETURN(0));
         },
         "{f; movf x, 0, 1; movwf y, 1; movff x; word2 z; return 0; }"},
        {"MOVF y,F reads the near source too",
         [](Rounds &t) {
             sym_record *x = Optimizer::near_variable("x"), *y = Optimizer::variable("y");
             t.movff(x, y);
             // Destination 1 writes the byte back where it was read and sets the flags. With x in
             // place of y, x is rewritten with its own value and y, already equal, loses nothing.
             t.i(ikz_opWF(MOVF, y, 0, 1));
             t.i(ikz_RETURN(0));
         },
         "{f; movff x; word2 y; movf x, 1, 0; return 0; }"},
        {"an instruction that writes the copy kills it",
         [](Rounds &t) {
             sym_record *x = Optimizer::near_variable("x"), *y = Optimizer::variable("y");
             t.movff(x, y);
             // y becomes x + 1 here, so the read below must not turn into a read of x.
             t.i(ikz_opWF(INCF, y, 0, 1));
             t.i(ikz_opWF(MOVF, y, 0, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movff x; word2 y; incf y, 1, 1; movf y, 0, 1; return 0; }"},
        {"... and so does a write of the source",
         [](Rounds &t) {
             sym_record *x = Optimizer::near_variable("x"), *y = Optimizer::variable("y");
             t.movff(x, y);
             t.i(ikz_CLRF(x, 0, 0));
             t.i(ikz_opWF(MOVF, y, 0, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movff x; word2 y; clrf x, 0; movf y, 0, 1; return 0; }"},
        {"a volatile source or copy records nothing; a copy read into a volatile byte is still replaced",
         [](Rounds &t) {
             sym_record *x = Optimizer::volatile_variable("x"), *y = Optimizer::variable("y");
             sym_record *v = Optimizer::volatile_variable("v"), *z = Optimizer::variable("z");
             t.movff(x, y);
             // Only this copy is recorded, z from y, because neither operand is volatile. The next
             // movff therefore reads y instead of z, while the last one keeps reading v.
             t.movff(y, z);
             t.movff(z, v);
             t.movff(v, y);
             t.i(ikz_RETURN(0));
         },
         "{f; movff x; word2 y; movff y; word2 z; movff y; word2 v; movff v; word2 y; return 0; }"},
        {"a call between copy and read",
         [](Rounds &t) {
             sym_record *x = Optimizer::near_variable("x"), *y = Optimizer::variable("y");
             t.movff(x, y);
             // The callee may write x or y, so the pair is forgotten at the call.
             t.i(ikz_CALL(Optimizer::function("g"), 0, 0));
             t.i(ikz_CALL2(Optimizer::function("g2"), 0, 0));
             t.i(ikz_opWF(MOVF, y, 0, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movff x; word2 y; call g, 0; word2 g2; movf y, 0, 1; return 0; }"},
        {"a write through INDF0 may reach any byte",
         [](Rounds &t) {
             sym_record *x = Optimizer::near_variable("x"), *y = Optimizer::variable("y");
             t.movff(x, y);
             t.i(ikz_MOVWF(INDF0sym, 0, 0));
             t.i(ikz_opWF(MOVF, y, 0, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movff x; word2 y; movwf INDF0, 0; movf y, 0, 1; return 0; }"},
        {"writes through INDF1 and into a frame slot reach the stack only",
         [](Rounds &t) {
             sym_record *x = Optimizer::near_variable("x"), *y = Optimizer::variable("y");
             t.movff(x, y);
             t.i(ikz_MOVWF(INDF1sym, 0, 0));
             t.i(ikz_MOVWF_idx(3));
             t.i(ikz_opWF(MOVF, y, 0, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movff x; word2 y; movwf INDF1, 0; movwf 3, 0; movf x, 0, 0; return 0; }"},
        {"an FSR access register as source records nothing and moves the FSR",
         [](Rounds &t) {
             sym_record *y = Optimizer::variable("y"), *z = Optimizer::variable("z");
             t.movff(FSR0Lsym, z);
             // Reading POSTINC0 adds one to FSR0. A read of y turned into a second read of
             // POSTINC0 would fetch another byte and step again, and z no longer equals FSR0L
             // after the step, so both reads below stay.
             t.movff(POSTINC0sym, y);
             t.movff(y, WREGsym);
             t.movff(z, WREGsym);
             t.i(ikz_RETURN(0));
         },
         "{f; movff FSR0L; word2 z; movff POSTINC0; word2 y; movff y; word2 WREG; movff z; word2 WREG; return 0; }"},
        {"nothing carries over into the next block",
         [](Rounds &t) {
             sym_record *x = Optimizer::near_variable("x"), *y = Optimizer::variable("y");
             t.movff(x, y);
             // The label starts a new block, which the branch below also enters, so the copy made
             // above is not assumed in it.
             t.at("L");
             t.i(ikz_opWF(MOVF, y, 0, 0));
             t.bz("L");
             t.i(ikz_RETURN(0));
         },
         "{f; movff x; word2 y; L1:; movf y, 0, 1; BZ L1; return 0; }"},
    };
    // The rows share one fixture object, so each is bracketed by its own SetUp and TearDown; an
    // expected listing holds the instructions of its own row only.
    for (const auto &tc : cases) {
        SetUp();
        tc.build(*this);
        EXPECT_EQ(on_blocks([](basic_block *b) { opt_copy_propagation(b); }), tc.after) << tc.what;
        TearDown();
    }
}

TEST_F(Copies, RedundantStores) {
    const pass_case cases[] = {
        {"a constant stored twice",
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x");
             t.i(ikz_MOVLW(5));
             t.i(ikz_MOVWF(x, 0, 1));
             // W still holds 5 and x was given 5, so this load and the store after it change
             // nothing. Neither instruction sets flags, so none are lost with them.
             t.i(ikz_MOVLW(5));
             t.i(ikz_MOVWF(x, 0, 1));
             t.i(ikz_RETURN(0));
         },
         "{f; movlw 5; movwf x, 1; return 0; }"},
        {"... with a call between",
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x"), *g = Optimizer::function("g");
             t.i(ikz_MOVLW(5));
             t.i(ikz_MOVWF(x, 0, 1));
             // The callee may change W and x, so both have to be set again after the call.
             t.i(ikz_CALL(g, 0, 0));
             t.i(ikz_CALL2(g, 0, 0));
             t.i(ikz_MOVLW(5));
             t.i(ikz_MOVWF(x, 0, 1));
             t.i(ikz_RETURN(0));
         },
         "{f; movlw 5; movwf x, 1; call g, 0; word2 g; movlw 5; movwf x, 1; return 0; }"},
        {"a MOVFF repeated goes with its second word; through INDF1 between it still goes",
         [](Rounds &t) {
             sym_record *a = Optimizer::variable("a"), *b = Optimizer::variable("b");
             t.movff(a, b);
             t.i(ikz_MOVWF(INDF1sym, 0, 0));
             t.movff(a, b);
             t.i(ikz_RETURN(0));
         },
         "{f; movff a; word2 b; movwf INDF1, 0; return 0; }"},
        {"... but not when a write of a, or through INDF0, comes between",
         [](Rounds &t) {
             sym_record *a = Optimizer::variable("a"), *b = Optimizer::variable("b");
             t.movff(a, b);
             // The first repeat stays because a has changed and b is behind by one; the second
             // stays because the store through FSR0 could have hit a or b.
             t.i(ikz_opWF(INCF, a, 0, 1));
             t.movff(a, b);
             t.i(ikz_MOVWF(INDF0sym, 0, 0));
             t.movff(a, b);
             t.i(ikz_RETURN(0));
         },
         "{f; movff a; word2 b; incf a, 1, 1; movff a; word2 b; movwf INDF0, 0; movff a; word2 b; return 0; }"},
        {"a volatile byte is stored every time",
         [](Rounds &t) {
             sym_record *a = Optimizer::variable("a"), *v = Optimizer::volatile_variable("v");
             t.movff(a, v);
             t.movff(a, v);
             t.i(ikz_MOVLW(1));
             t.i(ikz_MOVWF(v, 0, 0));
             // W is unchanged and v was just written from it, yet each write to a volatile byte
             // counts, so none of the four stores goes.
             t.i(ikz_MOVWF(v, 0, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movff a; word2 v; movff a; word2 v; movlw 1; movwf v, 0; movwf v, 0; return 0; }"},
        {"LFSR of the address the FSR holds; not after the FSR moved or its high byte was written",
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x");
             t.i(ikz_LFSR(0, x, 0));
             t.i(ikz_LFSR2(0, x, 0));
             // Only this pair goes, as FSR0 already holds x. The POSTINC0 read then moves FSR0 to
             // x + 1, and the CLRF at offset 1 from FSR0L writes the high byte, so each later LFSR
             // has to load again.
             t.i(ikz_LFSR(0, x, 0));
             t.i(ikz_LFSR2(0, x, 0));
             t.i(ikz_opWF(MOVF, POSTINC0sym, 0, 0));
             t.i(ikz_LFSR(0, x, 0));
             t.i(ikz_LFSR2(0, x, 0));
             t.i(ikz_CLRF(FSR0Lsym, 1, 0));
             t.i(ikz_LFSR(0, x, 0));
             t.i(ikz_LFSR2(0, x, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; lfsr 0, x; word2 x; movf POSTINC0, 0, 0; lfsr 0, x; word2 x; clrf FSR0L + 1, 0; lfsr 0, x; word2 x; "
         "return 0; }"},
        {"MOVLB of the bank BSR holds; another bank stays",
         [](Rounds &t) {
             t.i(ikz_MOVLB(2));
             // BSR is already 2, so this one goes. The next selects 3 and stays although no banked
             // access follows: the pass looks for repeated values, not for unused ones.
             t.i(ikz_MOVLB(2));
             t.i(ikz_MOVLB(3));
             t.i(ikz_RETURN(0));
         },
         "{f; movlb 2; movlb 3; return 0; }"},
        {"W changed by arithmetic between two loads",
         [](Rounds &t) {
             t.i(ikz_MOVLW(5));
             // W is 6 after this, so the second load of 5 is needed.
             t.i(ikz_ADDLW(1));
             t.i(ikz_MOVLW(5));
             t.i(ikz_RETURN(0));
         },
         "{f; movlw 5; addlw 1; movlw 5; return 0; }"},
        {"an address byte loaded twice",
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x");
             t.i(ikz_LADDRL(x, 0));
             t.i(ikz_LADDRL(x, 0));
             // The repeated low byte above goes, but the high byte counts as a different value
             // although it names the same symbol.
             t.i(ikz_LADDRH(x, 0));
             t.i(ikz_RETURN(0));
         },
         "{f; movlw x; movlw high( x ); return 0; }"},
        {"two stores of one value in different blocks both stay",
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x");
             t.i(ikz_MOVLW(5));
             t.i(ikz_MOVWF(x, 0, 1));
             t.at("L");
             // W and x would hold 5 on both ways into this block, but the pass sees one block at a
             // time and starts it knowing nothing.
             t.i(ikz_MOVLW(5));
             t.i(ikz_MOVWF(x, 0, 1));
             t.bz("L");
             t.i(ikz_RETURN(0));
         },
         "{f; movlw 5; movwf x, 1; L1:; movlw 5; movwf x, 1; BZ L1; return 0; }"},
    };
    for (const auto &tc : cases) {
        SetUp();
        tc.build(*this);
        EXPECT_EQ(on_blocks([](basic_block *b) { opt_redundant_store_elimination(b); }), tc.after) << tc.what;
        TearDown();
    }
}

}  // namespace
}  // namespace optimizer_test
