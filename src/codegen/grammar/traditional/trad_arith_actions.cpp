// The traditional build's 8- and 16-bit arithmetic on frame operands and
// on the math-library bytes.
#include "codegen/grammar/traditional/trad_arith_actions.h"

#include "codegen/grammar/traditional/trad_byte_emit.h"

#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/grammar/shared/arith8_actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// Builds the instruction lists for byte and word arithmetic whose operands lie on the frame, in
// RAM, in W or in math-library bytes. Each emitting template first joins the code of its leaves in
// an order that protects values already held in registers, then appends its own instructions and
// stores the list in the result record. Byte division and remainder go through the FXD0808
// routines. ta_result_to_second emits nothing: it redirects the second leaf's destination, so it
// has to run before that leaf is reduced.
bool is_register_place(int place) { return place == TA_MATH || place == TA_TABLAT || place == TA_FSR0 || place == TA_TBLPTR; }

}  // namespace

void ta8_with_w(pcodell_t *p, int with, int place, int frame_leaf) {
    const attrib_record *x = leaf_rec(frame_leaf), *w = leaf_rec(1 - frame_leaf);
    rule_emitter e = {p, x->ilist};
    sym_record *f = INDF2sym;
    if (place == TA_FRAME) {
        // MOVLW of the offset would overwrite W: the byte waits on the
        // software stack while the W operand is computed.
        e.movlw(x->offset);
        // The push moves FSR1 up by one, so the W operand's code must leave FSR1 as it found it
        // for the pop to reach this byte.
        e.movff(PLUSW2sym, 0, POSTINC1sym, 0);
        e.add(w->ilist);
        // The destination is the file register, so W keeps its operand. The read only steps FSR1
        // back, after which the pushed byte is at INDF1.
        e.add(ikz_opWF(MOVF, POSTDEC1sym, 0, 1));
        f = INDF1sym;
    } else {
        e.add(w->ilist);
    }
    a8_op_with_w(e, with, reg_byte(f));
    result_rec()->ilist = e.list;
}

void ta8_divide(pcodell_t *p, int is_signed, int mem_leaf, int place) {
    const attrib_record *x = leaf_rec(mem_leaf), *in_place = leaf_rec(1 - mem_leaf);
    // The math-library operand's code last, so that nothing the memory
    // operand's code calls can overwrite its byte.
    rule_emitter e = {p, objAppend(x->ilist, in_place->ilist)};
    // Leaf 0 is the dividend and goes to the A byte; leaf 1 is the divisor and goes to the B byte.
    ta_copy_byte(e, x, place, mem_leaf == 0 ? AARGB0sym : BARGB0sym);
    e.call(is_signed ? FXD0808Ssym : FXD0808Usym);
    result_rec()->ilist = e.list;
}

void ta8_signed_remainder(pcodell_t *p, int dividend, int divisor) {
    const attrib_record *a = leaf_rec(0), *b = leaf_rec(1);
    // The operand in memory first, the one held in a register last.
    rule_emitter e = {p, is_register_place(dividend) ? objAppend(b->ilist, a->ilist) : objAppend(a->ilist, b->ilist)};
    ta_copy_byte(e, a, dividend, AARGB0sym);
    ta_copy_byte(e, b, divisor, BARGB0sym);
    e.call(FXD0808Ssym);
    // The sign is read from the divisor's own place after the call, not from BARGB0, which belongs
    // to the routine. The test skips one instruction, so the NEGF must follow it directly.
    ta_skip_unless_negative(e, b, divisor);
    e.add(ikz_NEGF(REMB0sym, 0));
    result_rec()->ilist = e.list;
}

void ta8_remainder_by_constant(pcodell_t *p) {
    // The mask keeps the divisor's bit pattern: -3 becomes 0xFD, and its set bit 7 still marks it
    // as negative.
    int32_t k = RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 & 0xFF;
    rule_emitter e = {p, leaf_rec(0)->ilist};
    ta_divide_by_literal(e, k);
    result_rec()->ilist = e.list;
}

void ta16_frame_with_ram(pcodell_t *p, int kind, int frame_leaf, int place, int x_banked, int dst_banked) {
    const attrib_record *s = leaf_rec(frame_leaf), *x = leaf_rec(1 - frame_leaf);
    attrib_record *result = result_rec();
    int cop = p->data.expr.cop;
    // When the result is x itself, the operation can write straight back to x and the separate
    // store is dropped.
    bool in_place = result->sym == x->sym && result->offset == x->offset;
    // With one of the two banked and the other not, one bank selection
    // serves the whole sequence.
    bool once = x_banked != dst_banked;
    rule_emitter e = {p, objAppend(x->ilist, s->ilist)};
    if (once) e.banksel(x_banked ? x->sym : result->sym, x_banked ? x->offset : result->offset);
    for (int i = 0; i < 2; i++) {
        // MOVF and the MOVLW that may precede it leave the carry alone, so the carry or borrow of
        // byte 0 reaches byte 1.
        e.add(ikz_opWF(MOVF, ta_frame_word_byte(e, place, s->offset, i), 0, 0));
        // With both variables banked, storing the previous result byte may have left another bank
        // selected, so x's bank is chosen again for each byte.
        if (x_banked && !once) e.banksel(x->sym, x->offset + i);
        int d = in_place && !once ? 1 : 0;
        // SUBWF takes W from the file register, so with the frame byte in W this gives x minus the
        // frame value.
        if (kind == TA16_SUB)
            e.add(ikz_opWF(i == 0 ? SUBWF : SUBWFB, x->sym, x->offset + i, d));
        else if (i == 0)
            e.add(okzcopWF(cop, x->sym, x->offset, d, pos_of(p)));
        else
            e.add(okzcopWFNext(cop, x->sym, x->offset + 1, d, pos_of(p)));
        if (d) continue;
        if (dst_banked && !once) e.banksel(result->sym, result->offset);
        e.add(ikz_MOVWF(result->sym, result->offset + i, 0));
    }
    result->ilist = e.list;
}

void ta16_frame_minus_ram(pcodell_t *p, int x_banked, int dst_banked) {
    const attrib_record *s = leaf_rec(0), *x = leaf_rec(1);
    attrib_record *result = result_rec();
    bool once = x_banked != dst_banked;
    rule_emitter e = {p, objAppend(x->ilist, s->ilist)};
    if (once) e.banksel(x_banked ? x->sym : result->sym, x_banked ? x->offset : result->offset);
    for (int i = 0; i < 2; i++) {
        if (x_banked && !once) e.banksel(x->sym, x->offset);
        e.add(ikz_opWF(MOVF, x->sym, x->offset + i, 0));
        // Here x is in W and the frame byte is the file register, which reverses the subtraction.
        // Each byte may touch FSR2 only once: POSTINC2 steps to the high byte and POSTDEC2 returns
        // to the frame base.
        e.add(ikz_opWF(i == 0 ? SUBWF : SUBWFB, i == 0 ? POSTINC2sym : POSTDEC2sym, 0, 0));
        if (dst_banked && !once) e.banksel(result->sym, result->offset);
        e.add(ikz_MOVWF(result->sym, result->offset + i, 0));
    }
    result->ilist = e.list;
}

void ta16_frame_with_wze(pcodell_t *p) {
    const attrib_record *s = leaf_rec(0), *w = leaf_rec(1);
    attrib_record *result = result_rec();
    int cop = p->data.expr.cop;
    rule_emitter e = {p, objAppend(s->ilist, w->ilist)};
    // W waits on the top of the software stack while the frame value is
    // copied into the result.
    e.add(ikz_MOVWF(INDF1sym, 0, 0));
    for (int i = 0; i < 2; i++) {
        // This MOVLW destroys W, which is why the byte had to be parked first.
        e.movlw(s->offset + i);
        e.movff(PLUSW2sym, 0, result->sym, result->offset + i);
    }
    e.add(okzLoadW(INDF1sym, 0, 0, pos_of(p)));
    e.add(okzcopWF(cop, result->sym, result->offset, 1, pos_of(p)));
    // The high byte of the W operand is zero. An add only passes on the carry: 0x12FF + 1 leaves
    // 0x00 low and 0x13 high. An and clears the high byte, while or and xor keep the copied one.
    if (cop == B_ADD) {
        e.add(ikz_MOVLW(0));
        e.add(ikz_opWF(ADDWFC, result->sym, result->offset + 1, 1));
    } else if (cop == B_AND) {
        e.add(ikz_CLRF(result->sym, result->offset + 1, 0));
    }
    result->ilist = e.list;
}

void ta_result_to_second(pcodell_t *) {
    const attrib_record *r = result_rec();
    leaf_rec(1)->sym = r->sym;
    leaf_rec(1)->offset = r->offset;
}

void ta16_step(pcodell_t *p, int opcode, int value) {
    const attrib_record *slot = leaf_rec(0);
    attrib_record *result = result_rec();
    int32_t off = slot->offset;
    rule_emitter e = {p, slot->ilist};
    sym_record *f = ta_frame_byte(e, off == 0 ? TA_FRAME0 : TA_FRAME, off);
    // MOVFF changes neither W nor the flags, so a PLUSW2 address set up in W stays valid for the
    // step that follows.
    if (value == A8_OLD_IN_W) e.movff(f, 0, result->sym, result->offset);
    e.add(ikz_opWF(opcode, f, 0, 1));
    if (value == A8_NEW_BYTE) e.movff(f, 0, result->sym, result->offset);
    // The high byte is at a nonzero offset even when the low one was INDF2, so it needs W as its
    // index. MOVLW keeps the carry for the branch below.
    e.movlw(off + 1);
    if (value == A8_OLD_IN_W) e.movff(PLUSW2sym, 0, result->sym, result->offset + 1);
    // The high byte changes only when the low one wrapped.
    e.add(opcode == INCF ? ocodeBNCLiteral(2, pos_of(p)) : ocodeBCLiteral(2, pos_of(p)));
    // Incrementing 0x01FF wraps the low byte with carry set, so the high byte becomes 0x02.
    // Decrementing 0x0100 leaves carry clear, so it becomes 0x00.
    e.add(ikz_opWF(opcode, PLUSW2sym, 0, 1));
    // This copy lies past the branch target, so the result gets its high byte even when that byte
    // did not change.
    if (value == A8_NEW_BYTE) e.movff(PLUSW2sym, 0, result->sym, result->offset + 1);
    result->ilist = e.list;
}

}  // namespace kz
