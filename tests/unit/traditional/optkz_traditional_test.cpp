// The traditional build's optimizer: the canonical names of the math
// registers, copy propagation's order for MOVF, and bit-test branches that
// always test a symbol's byte.
#include "optimizer/optkz.h"

#include "optimizer/optkz_branch.h"
#include "optimizer/optkz_copy.h"
#include "optimizer/rounds_fixture.h"

namespace optimizer_test {
namespace {

using TraditionalOptimizer = Rounds;

// Runs the optimizer on small hand-made pieces of code and compares the resulting text or
// operands. A symbol with an offset, held in this record, is the unit of the naming test:
// normalize_symref rewrites it in place to one canonical name. Later tests send code through
// optimize_assembly or through copy propagation alone, or compare two bit tests directly.
// optimize_assembly works on shared state, the default code section and global_optimize_flag, so a
// test installs its code in the section first and reads the result back from there.
struct ref {
    sym_record *sym;
    int32_t offset;
};

// The pair is rewritten through pointers to the by-value parameters, so the caller's table row
// stays as it was.
ref normalized(sym_record *sym, int32_t offset) {
    normalize_symref(&sym, &offset);
    return {sym, offset};
}

// A math register reference is resolved by address: count the offset up from the symbol's place in
// the layout and name the byte found there, with offset 0. AARGB7 lies at place 0, so AARGB7 + 8
// is AEXP; REMB1 shares place 2 with AARGB5, so REMB1 + 1 is AARGB4. A reference that leaves its
// own group stays unchanged: REMB0 + 1 would meet AARGB3, which is no remainder byte. The FSR0 and
// TBLPTR rows go the other way, to the low byte plus an offset.
TEST_F(TraditionalOptimizer, MathRegisterReferencesAreNamedByTheirOwnByte) {
    const struct {
        ref from, to;
    } rows[] = {
        // A bytes: AARGB7 .. AARGB0 at ascending addresses, then AEXP.
        {{AARGB1sym, 1}, {AARGB0sym, 0}},
        {{AARGB0sym, 1}, {AEXPsym, 0}},
        {{AARGB7sym, 7}, {AARGB0sym, 0}},
        {{AARGB7sym, 8}, {AEXPsym, 0}},
        {{AARGB5sym, 3}, {AARGB2sym, 0}},
        // The remainder bytes are AARGB4 to AARGB7.
        {{REMB0sym, 0}, {AARGB4sym, 0}},
        {{REMB1sym, 0}, {AARGB5sym, 0}},
        {{REMB1sym, 1}, {AARGB4sym, 0}},
        {{REMB3sym, 0}, {AARGB7sym, 0}},
        {{REMB3sym, 3}, {AARGB4sym, 0}},
        // B bytes: BARGB3 .. BARGB0, then BEXP.
        {{BARGB3sym, 4}, {BEXPsym, 0}},
        {{BARGB3sym, 3}, {BARGB0sym, 0}},
        {{BARGB1sym, 1}, {BARGB0sym, 0}},
        // The extended build's rows stay.
        {{FSR0Hsym, 0}, {FSR0Lsym, 1}},
        {{TBLPTRUsym, 0}, {TBLPTRLsym, 2}},
        // Outside the layout: unchanged.
        {{REMB0sym, 1}, {REMB0sym, 1}},
        {{REMB2sym, 3}, {REMB2sym, 3}},
        {{AARGB0sym, 2}, {AARGB0sym, 2}},
        {{AARGB3sym, -1}, {AARGB3sym, -1}},
        {{BARGB0sym, 2}, {BARGB0sym, 2}},
        {{AEXPsym, 1}, {AEXPsym, 1}},
        {{TEMPB0sym, 1}, {TEMPB0sym, 1}},
        {{TEMPsym, 1}, {TEMPsym, 1}},
        {{FPFLAGSsym, 1}, {FPFLAGSsym, 1}},
        {{AARGB2sym, 0}, {AARGB2sym, 0}},
    };
    for (const auto &r : rows) {
        ref got = normalized(r.from.sym, r.from.offset);
        EXPECT_EQ(got.sym, r.to.sym) << r.from.sym->name << "+" << r.from.offset << " gives " << got.sym->name;
        EXPECT_EQ(got.offset, r.to.offset) << r.from.sym->name << "+" << r.from.offset;
    }

    // 73 keys in all: the 17 register aliases and 56 math rows; no result is
    // itself rewritten again.
    sym_record *const all[] = {FSR0sym,   FSR0Lsym,  FSR0Hsym,  POSTINC0sym, POSTDEC0sym, FSR1sym,   FSR1Lsym,
                               FSR1Hsym,  FSR2sym,   FSR2Lsym,  FSR2Hsym,    PRODsym,     PRODLsym,  PRODHsym,
                               TBLPTRsym, TBLPTRLsym, TBLPTRHsym, TBLPTRUsym, AEXPsym,    BEXPsym,   AARGB0sym,
                               AARGB1sym, AARGB2sym, AARGB3sym, AARGB4sym,   AARGB5sym,   AARGB6sym, AARGB7sym,
                               BARGB0sym, BARGB1sym, BARGB2sym, BARGB3sym,   REMB0sym,    REMB1sym,  REMB2sym,
                               REMB3sym,  TEMPsym,   TEMPB0sym, TEMPB3sym,   FPFLAGSsym};
    // The 56 math rows add up from the layout. AARGBn has n + 1 of them, at offsets 1 to n + 1,
    // which makes 36 for n from 0 to 7. BARGB0 to BARGB3 have 1 to 4 in the same way, thus 10.
    // REMB0 to REMB3, where offset 0 is rewritten as well, also have 1 to 4, thus another 10.
    int rewritten = 0;
    // Offsets from -2 to 12 reach past both ends of the longest run, which stops at AARGB7 + 8, so
    // a row too many would raise the count just as a missing one lowers it.
    for (sym_record *sym : all)
        for (int32_t offset = -2; offset <= 12; offset++) {
            ref once = normalized(sym, offset);
            if (once.sym == sym && once.offset == offset) continue;
            rewritten++;
            // A result that was itself a key would make the name depend on how often normalization
            // ran.
            ref twice = normalized(once.sym, once.offset);
            EXPECT_TRUE(twice.sym == once.sym && twice.offset == once.offset) << sym->name << "+" << offset;
        }
    EXPECT_EQ(rewritten, 73);
}

// By the rows above, REMB1 + 1 must come out as AARGB4, the MOVFF pair from REMB1 to AARGB0 + 1 as
// AARGB5 and AEXP, and the tested byte BARGB1 + 1 as BARGB0, with the optimizer switched on and
// switched off. The code is built anew for each setting because the run rewrites it.
TEST_F(TraditionalOptimizer, NormalizationAlsoRunsWithoutOptimization) {
    sym_record *x = variable("x");
    for (int flag : {1, 0}) {
        global_optimize_flag = flag;
        code body;
        body.begin(f);
        body.label(L("top"));
        body.inst(ikz_opWF(MOVF, REMB1sym, 1, 0));
        body.inst(ikz_MOVWF(x, 0, 1));
        body.inst(ikz_MOVFF(REMB1sym, 0, AARGB0sym, 1));
        body.inst(ikz_MOVFF2(REMB1sym, 0, AARGB0sym, 1));
        body.add(ocodeBTFBSSymbol(BARGB1sym, 1, 0, 3, L("top"), {1, "t.c"}));
        body.inst(ikz_RETURN(0));
        body.end(f);
        section_record *scn = sym_get_default_code_section();
        scn->ocode = body.head;
        optimize_assembly();
        const std::string got = text(scn->ocode);
        EXPECT_NE(got.find("movf __AARGB4, 0, 0"), std::string::npos) << got;
        EXPECT_NE(got.find("movff __AARGB5; word2 __AEXP"), std::string::npos) << got;
        EXPECT_EQ(got.find("__REMB"), std::string::npos) << got;
        const ocode_t *n = scn->ocode;
        // The branch may still be an OC_BTFBS node or already a skip instruction of either sense,
        // so the search stops at whichever it meets. The operand is then compared in the
        // instruction form.
        while (n && n->type != OC_BTFBS && !(n->type == OC_INST && (ocode_opcode(n) == BTFSS || ocode_opcode(n) == BTFSC)))
            n = n->next;
        ASSERT_NE(n, nullptr) << got;
        if (n->type == OC_INST) {
            EXPECT_EQ(n->data.inst.ins->operand[0].data.symbol.sym, BARGB0sym) << got;
            EXPECT_EQ(n->data.inst.ins->operand[0].data.symbol.offset, 0) << got;
        }
    }
    // The flag is global and would otherwise stay 0 for the tests that follow.
    global_optimize_flag = 1;
}

// A MOVF into W reads a byte and overwrites W at once, so the byte has to be looked up while the
// old copies of W are still known.
TEST_F(TraditionalOptimizer, MovfLooksUpItsByteBeforeWForgetsItsCopies) {
    const struct {
        const char *what;
        void (*build)(Rounds &);
        const char *after;
    } cases[] = {
        {"a byte read back into the W it was stored from reads WREG",
         [](Rounds &t) {
             // After the MOVWF, x is a copy of W. Had the copies of W been dropped before the
             // lookup, the MOVF would still read x and not WREG.
             sym_record *x = Optimizer::variable("x"), *y = Optimizer::variable("y");
             t.i(ikz_opWF(ADDWF, y, 0, 0));
             t.i(ikz_MOVWF(x, 0, 1));
             t.i(ikz_opWF(MOVF, x, 0, 0));
             t.i(ikz_MOVWF(y, 0, 1));
         },
         "{f; addwf y, 0, 1; movwf x, 1; movf WREG, 0, 0; movwf y, 1; return 0; }"},
        {"W then becomes a copy of the byte's source",
         [](Rounds &t) {
             // After the MOVFF, y is a copy of x, so the MOVF of y reads x and W becomes a copy of
             // x in turn. That survives the store to y, and the last read of WREG turns into a
             // read of x.
             sym_record *x = Optimizer::near_variable("x"), *y = Optimizer::variable("y");
             t.movff(x, y);
             t.i(ikz_opWF(MOVF, y, 0, 0));
             t.i(ikz_MOVWF(y, 0, 1));
             t.i(ikz_opWF(MOVF, WREGsym, 0, 0));
         },
         "{f; movff x; word2 y; movf x, 0, 0; movwf y, 1; movf x, 0, 0; return 0; }"},
    };
    for (const auto &c : cases) {
        // Both cases create an x and a y, so the fixture is set up again to start without the
        // symbols and code of the case before.
        TearDown();
        SetUp();
        c.build(*this);
        i(ikz_RETURN(0));
        EXPECT_EQ(on_blocks(opt_copy_propagation), c.after) << c.what;
    }
}

// The sense of the branch takes no part: BTFBS and BTFBC on the same bit are equal. The four
// others each differ from a in a single part: symbol, offset, access bit or bit number.
TEST_F(TraditionalOptimizer, BitTestsCompareByTheirByteAndBit) {
    sym_record *x = near_variable("x");
    sym_record *y = near_variable("y");
    ocode_t *a = ocodeBTFBSSymbol(x, 1, 0, 3, f, {1, "t.c"});
    ocode_t *b = ocodeBTFBCSymbol(x, 1, 0, 3, f, {1, "t.c"});
    EXPECT_TRUE(is_same_bit_test(a, b));
    for (ocode_t *other : {ocodeBTFBSSymbol(y, 1, 0, 3, f, {1, "t.c"}), ocodeBTFBSSymbol(x, 0, 0, 3, f, {1, "t.c"}),
                           ocodeBTFBSSymbol(x, 1, 1, 3, f, {1, "t.c"}), ocodeBTFBSSymbol(x, 1, 0, 4, f, {1, "t.c"})})
        EXPECT_FALSE(is_same_bit_test(a, other));
    // A frame-slot operand cannot occur without the extended mode.
    ocode_t *slot = ocodeBTFBSSymbol(x, 1, 0, 3, f, {1, "t.c"});
    slot->data.branch.data.src_type = SRC_IDX;
    EXPECT_DEATH(is_same_bit_test(a, slot), "Internal compiler error");
}

// A branch on a clear bit becomes a skip on a set bit over a BRA. The NOP is dropped, so the label
// falls on the BTFSS at word 0; the BRA is word 1 and counts from word 2, which gives -2.
TEST_F(TraditionalOptimizer, ABitTestResolvesToTheSymbolFormOfTheSkip) {
    sym_record *x = near_variable("x");
    at("top");
    i(ikz_NOP());
    c.add(ocodeBTFBCSymbol(x, 2, 0, 5, L("top"), {1, "t.c"}));
    i(ikz_RETURN(0));
    c.end(f);
    section_record *scn = sym_get_default_code_section();
    scn->ocode = c.head;
    optimize_assembly();
    EXPECT_EQ(text(scn->ocode), "{f; btfss x + 2, 5, 0; bra -2; return 0; }");
}

}  // namespace
}  // namespace optimizer_test
