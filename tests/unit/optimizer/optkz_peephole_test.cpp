// The block peephole rewrites and the call-before-return jump.
#include "optimizer/optkz_peephole.h"

#include "codegen/stkanalysis.h"
#include "optimizer/optkz_branch.h"
#include "rounds_fixture.h"

namespace optimizer_test {
namespace {

using Peephole = Rounds;

// Each case runs the rounds with every other pass off; the peephole pass
// always runs.
TEST_F(Peephole, BlockRewrites) {
    const struct {
        const char *what;
        void (*build)(Rounds &);
        const char *after;
    } cases[] = {
        {"MOVFF of a near variable to W becomes MOVF on the access bank",
         [](Rounds &t) {
             // The last 0 in the expected MOVF selects the access bank, so the shorter form needs
             // no bank selection.
             t.movff(Optimizer::near_variable("x"), WREGsym);
             t.i(ikz_RETURN(0));
         },
         "{f; movf x, 0, 0; return 0; }"},
        {"MOVFF of a far variable to W is left to the banking pass",
         [](Rounds &t) {
             // MOVFF carries the full address, while a MOVF of this variable would depend on what
             // BSR holds.
             t.movff(Optimizer::variable("x"), WREGsym);
             t.i(ikz_RETURN(0));
         },
         "{f; movff x; word2 WREG; return 0; }"},
        {"MOVF sets Z and N: not while a branch still reads the flags of before",
         [](Rounds &t) {
             // BZ must see the Z of this DECF. MOVFF leaves the flags alone, but a MOVF in its
             // place would set Z from x.
             t.i(ikz_opWF(DECF, Optimizer::near_variable("y"), 0, 1));
             t.movff(Optimizer::near_variable("x"), WREGsym);
             t.bz("L");
             t.i(ikz_ADDLW(1));
             t.at("L");
             t.i(ikz_RETURN(0));
         },
         "{f; decf y, 1, 0; movff x; word2 WREG; BZ L1; addlw 1; L1:; return 0; }"},
        {"... nor while a bit test of STATUS reads them",
         [](Rounds &t) {
             t.movff(Optimizer::near_variable("x"), WREGsym);
             // Bit 2 of STATUS is Z, so this test reads a flag just as BZ does.
             t.c.add(ocodeBTFBSSymbol(STATUSsym, 0, 0, 2, t.L("L"), {1, "t.c"}));
             t.i(ikz_ADDLW(1));
             t.at("L");
             t.i(ikz_RETURN(0));
         },
         "{f; movff x; word2 WREG; BTFBS STATUS.2 L1; addlw 1; L1:; return 0; }"},
        {"... nor while a block it goes on to reads them first",
         [](Rounds &t) {
             // The branch and its label end the block right after the move. The first reader of Z
             // is therefore in the block that follows, and looking only at the move's own block
             // would miss it.
             t.bc("L");
             t.i(ikz_opWF(DECF, Optimizer::near_variable("y"), 0, 1));
             t.movff(Optimizer::near_variable("x"), WREGsym);
             t.at("L");
             t.bz("M");
             t.i(ikz_ADDLW(1));
             t.at("M");
             t.i(ikz_RETURN(0));
         },
         "{f; BC L1; decf y, 1, 0; movff x; word2 WREG; L1:; BZ L2; addlw 1; L2:; return 0; }"},
        {"... but when something sets them again first",
         [](Rounds &t) {
             t.movff(Optimizer::near_variable("x"), WREGsym);
             // ADDLW sets Z again before BZ reads it, so whatever MOVF does to the flags is lost
             // anyway.
             t.i(ikz_ADDLW(1));
             t.bz("L");
             t.i(ikz_ADDLW(2));
             t.at("L");
             t.i(ikz_RETURN(0));
         },
         "{f; movf x, 0, 0; addlw 1; BZ L1; addlw 2; L1:; return 0; }"},
        {"MOVFF of W to a near variable becomes MOVWF",
         [](Rounds &t) {
             // MOVWF changes no flags, so this direction needs no look ahead; the far y on the
             // next line still keeps its MOVFF.
             t.movff(WREGsym, Optimizer::near_variable("x"));
             t.movff(WREGsym, Optimizer::variable("y"));
             t.i(ikz_RETURN(0));
         },
         "{f; movwf x, 0; movff WREG; word2 y; return 0; }"},
        {"MOVFF x, x goes, at the block's start and end alike",
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x");
             t.movff(x, x);
             t.i(ikz_ADDLW(1));
             t.i(ikz_MOVFF(x, 1, x, 1));
             t.i(ikz_MOVFF2(x, 1, x, 1));
             // Source and destination differ by one byte here, so this is a real copy and stays;
             // the pair above, x+1 to x+1, goes.
             t.i(ikz_MOVFF(x, 0, x, 1));
             t.i(ikz_MOVFF2(x, 0, x, 1));
             t.i(ikz_RETURN(0));
         },
         "{f; addlw 1; movff x; word2 x + 1; return 0; }"},
        {"... but not on a volatile operand, whose access is the point (a port, a pointer register)",
         [](Rounds &t) {
             sym_record *port = Optimizer::variable("port");
             // Only the type's volatile flag sets this variable apart from the x of the case
             // before.
             port->data.var.type->is_volatile = 1;
             t.movff(port, port);
             // Both the read and the write step FSR0, so removing the move would change the
             // pointer.
             t.movff(POSTINC0sym, POSTINC0sym);
             t.i(ikz_RETURN(0));
         },
         "{f; movff port; word2 port; movff POSTINC0; word2 POSTINC0; return 0; }"},
        {"... nor when it is all of its block",
         [](Rounds &t) {
             sym_record *x = Optimizer::variable("x");
             // The branch ends one block and the label starts another, which leaves the move alone
             // between them; removing it would empty that block.
             t.bz("L");
             t.movff(x, x);
             t.at("L");
             t.i(ikz_RETURN(0));
         },
         "{f; BZ L1; movff x; word2 x; L1:; return 0; }"},
        {"MOVLW before RETURN becomes RETLW, a relocated address byte too; a fast return stays",
         [](Rounds &t) {
             t.bz("L");
             t.i(ikz_MOVLW(5));
             t.i(ikz_RETURN(0));
             t.at("L");
             t.bnz("M");
             // The literal is the low byte of an address, so the operand is a symbol with an
             // offset and must reach RETLW unchanged.
             t.i(ikz_LADDRL(Optimizer::variable("s"), 2));
             t.i(ikz_RETURN(0));
             t.at("M");
             t.i(ikz_MOVLW(6));
             // A fast return restores W from its shadow register, which RETLW cannot do, so the
             // pair has to stay.
             t.i(ikz_RETURN(1));
         },
         "{f; BZ L1; retlw 5; L1:; BNZ L2; retlw s + 2; L2:; movlw 6; return 1; }"},
    };
    for (const auto &k : cases) {
        SetUp();
        k.build(*this);
        EXPECT_EQ(run(0), k.after) << k.what;
        TearDown();
    }
}

TEST_F(Peephole, TheFoldedReturnKeepsTheRelocation) {
    sym_record *s = variable("s");
    i(ikz_LADDRL(s, 2));
    // Kept to be read after the pass: the RETURN node itself turns into the RETLW, and the load
    // before it goes.
    ocode_t *ret = i(ikz_RETURN(0));
    run(0);
    const operand &o = ret->data.inst.ins->operand[0];
    EXPECT_EQ(ret->data.inst.ins->opcode, RETLW);
    EXPECT_EQ(o.type, SYMBOL_OP);
    EXPECT_EQ(o.data.symbol.sym, s);
    EXPECT_EQ(o.data.symbol.offset, 2);
    // The listing does not show the relocation type, so it is checked here; it makes the linker
    // fill in the low byte of s + 2.
    EXPECT_EQ(o.reloc_type, RELOC_LOW);
}

TEST_F(Peephole, ACallBeforeAReturnBecomesAJump) {
    sym_record *g = function("g");
    stk_analysis_flag = 1;
    StkAdjListStartPtr = nullptr;
    ocode_t *call = i(ikz_CALL(g, 0, 0));
    ocode_t *second = i(ikz_CALL2(g, 0, 0));
    // The record hangs on the node after the CALL, which is its second word, and its kind must
    // change along with the call.
    insert_in_stk_analysis_lst(call->next, 0, STK_CALL, g);
    i(ikz_RETURN(0));
    // Fast calls and fast returns restore W, STATUS and BSR from the
    // shadow registers: they stay.
    i(ikz_CALL(g, 0, 1));
    i(ikz_CALL2(g, 0, 1));
    i(ikz_RETURN(0));
    // A plain call before a fast return: g's own return could not restore the registers, so this
    // one stays as well.
    i(ikz_CALL(g, 0, 0));
    i(ikz_CALL2(g, 0, 0));
    i(ikz_RETURN(1));
    c.end(f);
    post_process_peephole_optimizations(c.head);
    stk_analysis_flag = 0;
    EXPECT_EQ(listing(c.head),
              "{f; goto g; word2 g; call g, 1; word2 g; return 0; call g, 0; word2 g; return 1; }");
    // The CALL node is rewritten in place, so the pointers taken above still hold. GOTO has no
    // fast bit, hence the empty second operand.
    EXPECT_EQ(call->data.inst.ins->operand[0].reloc_type, RELOC_GOTO);
    EXPECT_EQ(call->data.inst.ins->operand[1].type, NO_OP);
    EXPECT_EQ(second->data.inst.ins->operand[0].reloc_type, RELOC_WORD2);
    ASSERT_NE(StkAdjListStartPtr, nullptr);
    EXPECT_EQ(StkAdjListStartPtr->kind, STK_JUMP);
    StkAdjListStartPtr = nullptr;
}

TEST_F(Peephole, FunctionsWithInlineAssemblyGetOnlyTheJump) {
    f->has_inline_asm = 1;
    sym_record *g = function("g");
    sym_record *x = Optimizer::near_variable("x");
    // In other functions this move becomes a MOVF, as the first rewrite case shows; here it must
    // come out untouched.
    movff(x, WREGsym);
    i(ikz_CALL(g, 0, 0));
    i(ikz_CALL2(g, 0, 0));
    i(ikz_RETURN(0));
    c.end(f);
    section_record *scn = sym_get_default_code_section();
    // The whole optimizer works on a section, so the chain is hung on the default code section and
    // read back from there.
    scn->ocode = c.head;
    optimize_assembly();
    EXPECT_EQ(text(scn->ocode), "{f; movff x; word2 WREG; goto g; word2 g; }");
}

}  // namespace
}  // namespace optimizer_test
