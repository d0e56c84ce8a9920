// The traditional build's own compare actions.
#include "codegen/grammar/traditional/trad_cond_actions.h"

#include <cstdint>

#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/branch_actions.h"
#include "codegen/grammar/shared/core_emit.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// Branch n nodes on when bit b of sym is clear; banked reads it through
// BSR.
void s_bit_clear(rule_emitter &e, sym_record *sym, int32_t off, int bit, int32_t n, int banked = 0) {
    e.add(ocodeBTFBCLiteral(sym, off, banked, bit, n, pos_of(e.p)));
}

int32_t lo(int32_t k) { return k & 0xFF; }

// The leaves' code in kid order.
rule_emitter kids_in_order(const pcodell_t *p, int leaves) {
    ocode_t *list = leaf_rec(0)->ilist;
    if (leaves > 1) list = objAppend(list, leaf_rec(1)->ilist);
    return {p, list};
}

// The 16-bit value of the I_CNST16 node under the rule's I_cop16.
int32_t and_mask(const pcodell_t *p, int const_left) {
    const pcodell_t *c = const_left ? p->left->left : p->left->right;
    return c->data.expr.cnst.value.value.int16 & 0xFFFF;
}

}  // namespace

// ---- 8 bits ----

void cmp8s_w_trad(pcodell_t *p, int is_gt, int banked) {
    const attrib_record *a = leaf_rec(0);
    rule_emitter e = kids_in_order(p, 2);
    if (banked) e.banksel(a);
    e.op(MOVWF, INDF1sym);
    e.op(XORWF, a->sym, a->offset);
    // Equal signs: on to the subtraction.
    s_bit_clear(e, WREGsym, 0, 7, 3);
    if (!is_gt) {
        // The signs differ: a < W exactly when W is not negative.
        e.op(RLCF, INDF1sym);
        e.branch(ocodeBranchLiteral, 3);
        e.op(MOVF, INDF1sym);
        e.op(SUBWF, a->sym, a->offset);
    } else {
        // The signs differ: a > W exactly when a is not negative.
        e.op(RLCF, a->sym, a->offset);
        e.branch(ocodeBranchLiteral, 4);
        e.op(MOVF, INDF1sym);
        e.carry(true);
        e.op(SUBFWB, a->sym, a->offset);
    }
    e.finish();
}

void cmp8_frame(pcodell_t *p, int form, int at_zero) {
    const attrib_record *x = leaf_rec(0);
    int32_t off = x->offset;
    rule_emitter e = kids_in_order(p, form == FRAME8_ONE ? 1 : 2);
    if (at_zero) {
        if (form == FRAME8_GT) e.carry(true);
        static const int opcode[] = {SUBWF, SUBFWB, SUBWF, DECF};
        e.op(opcode[form], INDF2sym);
        e.finish();
        return;
    }
    switch (form) {
    case FRAME8_LT:
        // x - W with both in file registers: W parked in PRODL, x in PRODH.
        e.op(MOVWF, PRODLsym);
        e.literal(MOVLW, off);
        e.add(okzMovFFX(1, PLUSW2sym, 0, PRODLsym, 1, pos_of(p)));
        e.op(MOVF, PRODLsym);
        e.op(SUBWF, PRODLsym, 1);
        break;
    case FRAME8_EQ:
        e.op(MOVWF, PRODLsym);
        e.movlw(off);
        e.op(MOVF, PLUSW2sym);
        e.op(SUBWF, PRODLsym);
        break;
    case FRAME8_ONE:
        e.movlw(off);
        e.op(DECF, PLUSW2sym);
        break;
    default: KZ_ASSERT(0 && "a frame byte compare the grammar has");
    }
    e.finish();
}

// ---- 16 bits ----

void cmp16u_gcnst_trad(pcodell_t *p, int const_left, int banked) {
    const attrib_record *k = leaf_rec(const_left ? 0 : 1), *x = leaf_rec(const_left ? 1 : 0);
    rule_emitter e{p, objAppend(k->ilist, x->ilist)};
    if (banked) e.banksel(x);
    // k - x, byte by byte with the borrow: C set when k >= x.
    e.add(okzLoadLiteralW(k->gcnst.type, gcnst_word(k), k->gcnst.offset, pos_of(p)));
    e.carry(true);
    e.op(SUBFWB, x->sym, x->offset);
    e.add(okzLoadLiteralHighW(k->gcnst.type, gcnst_word(k), k->gcnst.offset, pos_of(p)));
    e.op(SUBFWB, x->sym, x->offset + 1);
    e.finish();
}

void cmp16s_trad(pcodell_t *p, int is_gt, int a_banked, int b_banked) {
    const attrib_record *a = leaf_rec(0), *b = leaf_rec(1);
    // x < y, with x the minuend: a < b, or b < a for a > b.
    const attrib_record *x = is_gt ? b : a, *y = is_gt ? a : b;
    bool x_banked = is_gt ? b_banked : a_banked, y_banked = is_gt ? a_banked : b_banked;
    bool both = x_banked && y_banked;
    rule_emitter e = kids_in_order(p, 2);
    // One banked operand: its bank selected once. Two: each selected where
    // the other's was, which the branch over the subtraction counts.
    const attrib_record *selected = nullptr;
    if (!both) {
        if (x_banked) e.banksel(x);
        if (y_banked) e.banksel(y);
    }
    auto on = [&](int opcode, const attrib_record *r, int byte) {
        if (both && selected != r) {
            e.banksel(r);
            selected = r;
        }
        e.op(opcode, r->sym, r->offset + byte);
    };
    on(MOVF, x, 1);
    on(XORWF, y, 1);
    // Equal signs: on to the subtraction. Else C = y's sign: x < y
    // exactly when y is not negative.
    s_bit_clear(e, WREGsym, 0, 7, 3);
    on(RLCF, y, 1);
    e.branch(ocodeBranchLiteral, both ? 8 : 5);
    on(MOVF, y, 0);
    on(SUBWF, x, 0);
    on(MOVF, y, 1);
    on(SUBWFB, x, 1);
    e.finish();
}

void cmp16s_zext_trad(pcodell_t *p) {
    const attrib_record *a = leaf_rec(0);
    rule_emitter e = kids_in_order(p, 2);
    e.banksel(a);
    // A negative a is below every zero-extended W.
    s_bit_clear(e, a->sym, a->offset + 1, 7, 3, 1);
    e.carry(false);
    e.branch(ocodeBranchLiteral, 4);
    e.op(SUBWF, a->sym, a->offset);
    e.movlw(0);
    e.op(SUBWFB, a->sym, a->offset + 1);
    e.finish();
}

void cmp16s_negative_trad(pcodell_t *p) {
    const attrib_record *a = leaf_rec(0);
    rule_emitter e = kids_in_order(p, 1);
    e.banksel(a);
    e.movlw(0x80);
    e.op(ANDWF, a->sym, a->offset + 1);
    e.finish();
}

void eq16_frame(pcodell_t *p, int form) {
    // 1765 compares a RAM value with the frame base: the frame's code
    // first.
    rule_emitter e = form == FRAME16_EQ_RAM_BASE ? rule_emitter{p, objAppend(leaf_rec(1)->ilist, leaf_rec(0)->ilist)}
                                                 : kids_in_order(p, 2);
    // The RAM operand, and the offset of the frame slot when not at 0.
    const attrib_record *ram = leaf_rec(form == FRAME16_EQ_BASE_RAM ? 1 : 0);
    int32_t off = leaf_rec(1)->offset;
    // The high byte of the frame base, reached without W: FSR2 stepped up
    // (the byte rewritten unchanged) and back by the access through
    // POSTDEC2.
    auto base_high = [&](int opcode) {
        e.op(MOVF, POSTINC2sym, 0, TO_F);
        e.op(opcode, POSTDEC2sym);
    };
    switch (form) {
    case FRAME16_EQ_BASE_RAM:
        e.op(MOVF, ram->sym, ram->offset);
        e.op(XORWF, INDF2sym);
        e.branch(ocodeBNZLiteral, 4);
        e.op(MOVF, ram->sym, ram->offset + 1);
        base_high(XORWF);
        break;
    case FRAME16_EQ_RAM_SLOT:
        e.movlw(off);
        e.op(MOVF, PLUSW2sym);
        e.op(XORWF, ram->sym, ram->offset);
        e.branch(ocodeBNZLiteral, 4);
        e.movlw(off + 1);
        e.op(MOVF, PLUSW2sym);
        e.op(XORWF, ram->sym, ram->offset + 1);
        break;
    case FRAME16_EQ_BASE_SLOT:
        e.movlw(off);
        e.op(MOVF, PLUSW2sym);
        e.op(XORWF, INDF2sym);
        e.branch(ocodeBNZLiteral, 5);
        e.movlw(off + 1);
        e.op(MOVF, PLUSW2sym);
        base_high(XORWF);
        break;
    case FRAME16_EQ_RAM_BASE:
        e.op(MOVF, INDF2sym);
        e.op(XORWF, ram->sym, ram->offset);
        e.branch(ocodeBNZLiteral, 4);
        base_high(MOVF);
        e.op(XORWF, ram->sym, ram->offset + 1);
        break;
    default: KZ_ASSERT(0 && "a frame equality the grammar has");
    }
    e.finish();
}

void tst16_and_frame(pcodell_t *p, int at_zero, int high, int const_left) {
    int32_t k = and_mask(p, const_left), off = leaf_rec(0)->offset;
    rule_emitter e = kids_in_order(p, 1);
    if (at_zero && !high) {
        e.op(MOVF, INDF2sym);
    } else {
        e.literal(MOVLW, at_zero ? 1 : off + high);
        e.op(MOVF, PLUSW2sym);
    }
    e.add(ikz_ANDLW(high ? k >> 8 : lo(k)));
    e.finish();
}

// ---- the A bytes ----

void tst_math_a(pcodell_t *p, int n) {
    KZ_ASSERT(n == 3 || n == 4);
    sym_record *a = n == 3 ? AARGB2sym : AARGB3sym;
    rule_emitter e = kids_in_order(p, 1);
    for (int i = 0; i < n; i++) e.op(i == 0 ? MOVF : IORWF, a, i);
    e.finish();
}

}  // namespace kz
