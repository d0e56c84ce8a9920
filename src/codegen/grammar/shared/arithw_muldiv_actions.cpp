// The action templates of the 16- and 32-bit multiplications and divisions
// by constants that need no runtime routine: the hardware multiplier,
// doubling and halving by rotation, negation, and the choice of bytes for
// 256.
#include <cstdint>

#include "codegen/genkz-16.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/arithw_actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// The 16-bit constant of the root's right child.
uint16_t s_right16(const pcodell_t *p) {
    return static_cast<uint16_t>(RIGHT_CHILD(p)->data.expr.cnst.value.value.int16);
}
uint32_t s_cnst32(const pcodell_t *c) { return static_cast<uint32_t>(c->data.expr.cnst.value.value.int32); }

fbyte s_at(const attrib_record *r, int i) { return {r->sym, r->offset + i}; }

}  // namespace

void aw_mul16_vars(pcodell_t *p) {
    attrib_record *d = result_rec();
    const attrib_record *x = leaf_rec(0), *y = leaf_rec(1);
    rule_emitter e{p, objAppend(x->ilist, y->ilist)};
    e.banksel(x->sym, x->offset);
    e.add(okzMul16(d->sym, d->offset, 1, x->sym, x->offset, y->sym, y->offset, pos_of(p)));
    d->ilist = e.list;
}

void aw_mul16_const(pcodell_t *p, int banked) {
    attrib_record *d = result_rec();
    const attrib_record *x = leaf_rec(0), *k = leaf_rec(1);
    d->ilist = objAppend(objAppend(k->ilist, x->ilist),
                         okzMUL16A_Iconst(d->sym, d->offset, banked, k->icnst, pos_of(p)));
}

void aw_negate16(pcodell_t *p, int from_slot, int banked) {
    KZ_ASSERT(s_right16(p) == 0xFFFF);
    attrib_record *d = result_rec();
    const attrib_record *x = leaf_rec(0);
    rule_emitter e{p, x->ilist};
    if (from_slot)
        for (int i = 0; i < 2; i++) e.move({nullptr, x->offset + i, true}, s_at(d, i));
    e.add(okzNegate16(d->sym, d->offset, banked, pos_of(p)));
    d->ilist = e.list;
}

void aw_double16(pcodell_t *p, int times, int banked) {
    KZ_ASSERT(s_right16(p) == (1u << times));
    attrib_record *d = result_rec();
    rule_emitter e{p, leaf_rec(0)->ilist};
    if (banked) e.banksel(d->sym, d->offset);
    for (int t = 0; t < times; t++) {
        e.add(ikz_BCF(STATUSsym, 0, 0));
        e.op(RLCF, s_at(d, 0), 1);
        e.op(RLCF, s_at(d, 1), 1);
    }
    d->ilist = e.list;
}

void aw_double_byte(pcodell_t *p, char src, int banked) {
    KZ_ASSERT(s_right16(p) == 2);
    attrib_record *d = result_rec();
    const attrib_record *x = leaf_rec(0);
    rule_emitter e{p, x->ilist};
    // The byte rotated left through the carry into W, bit 0 (the carry
    // that came in) cleared, the carry (bit 7) rotated into the cleared high
    // byte.
    fbyte from = src == 'S'   ? fbyte{nullptr, x->offset, true}
                 : src == 'F' ? fbyte{INDF0sym, 0}
                              : fbyte{WREGsym, 0};
    if (banked) e.banksel(d->sym, d->offset);
    if (src == 'F') e.op(RLCF, from, 0);
    e.add(ikz_CLRF(d->sym, d->offset + 1, 0));
    if (src != 'F') e.op(RLCF, from, 0);
    e.add(ikz_ANDLW(0xFE));
    if (src == 'S') e.movwf(s_at(d, 0));
    e.op(RLCF, s_at(d, 1), 1);
    if (src != 'S') e.movwf(s_at(d, 0));
    d->ilist = e.list;
}

void aw_halve_byte(pcodell_t *p, int banked) {
    KZ_ASSERT(s_right16(p) == 2);
    attrib_record *d = result_rec();
    rule_emitter e{p, leaf_rec(0)->ilist};
    if (banked) e.banksel(d->sym, d->offset);
    e.add(ikz_CLRF(d->sym, d->offset + 1, 0));
    e.op(RRCF, {WREGsym, 0}, 0);
    e.add(ikz_ANDLW(0x7F));
    e.movwf(s_at(d, 0));
    d->ilist = e.list;
}

void aw_mul_literal(pcodell_t *p) {
    uint16_t k = s_right16(p);
    KZ_ASSERT((k & 0xFF00) == 0);
    rule_emitter e{p, leaf_rec(0)->ilist};
    e.add(ikz_MULLW(k));
    result_rec()->ilist = e.list;
}

void aw_high_byte(pcodell_t *p, int is_signed) {
    const pcodell_t *division = LEFT_CHILD(p);
    KZ_ASSERT(s_right16(division) == 256);
    const attrib_record *x = leaf_rec(0);
    attrib_record *d = result_rec();
    if (!is_signed) {
        // The quotient is the high byte itself.
        *d = *x;
        d->offset = x->offset + 1;
        return;
    }
    // C divides toward zero: a negative dividend that is no multiple of 256
    // gives one more than its high byte. The quotient goes to a temporary.
    sAllocTempStorage(d, 1);
    rule_emitter e{p, x->ilist};
    e.banksel(x->sym, x->offset);
    e.op(MOVF, s_at(x, 1), 0);
    // Not negative: the high byte is the quotient.
    e.add(ocodeBTFBCLiteral(x->sym, x->offset + 1, 1, 7, 4, pos_of(p)));
    // Z when the low byte is 0 (W kept).
    e.op(MOVF, s_at(x, 0), 1);
    e.add(ocodeBZLiteral(2, pos_of(p)));
    e.add(ikz_ADDLW(1));
    e.banksel(d->sym, d->offset);
    e.movwf(s_at(d, 0));
    d->ilist = e.list;
}

void aw_negate32(pcodell_t *p) {
    KZ_ASSERT(s_cnst32(LEFT_CHILD(p)) == 0xFFFFFFFFu);
    attrib_record *d = result_rec();
    const attrib_record *x = leaf_rec(0);
    rule_emitter e{p, x->ilist};
    for (int i = 0; i < 4; i++) e.move(s_at(x, i), s_at(d, i));
    e.banksel(d->sym, d->offset);
    e.add(ikz_NEGF(d->sym, d->offset));
    for (int i = 1; i < 4; i++) e.op(COMF, s_at(d, i), 1);
    e.add(ikz_MOVLW(0));
    for (int i = 1; i < 4; i++) e.op(ADDWFC, s_at(d, i), 1);
    d->ilist = e.list;
}

void aw_shift_bytes32(pcodell_t *p, int up, int banked) {
    KZ_ASSERT(s_cnst32(RIGHT_CHILD(p)) == 256);
    attrib_record *d = result_rec();
    const attrib_record *x = leaf_rec(0);
    rule_emitter e{p, x->ilist};
    if (up) {
        // In place: x is the destination already.
        for (int i = 3; i >= 1; i--) e.move(s_at(d, i - 1), s_at(d, i));
        e.banksel(d->sym, d->offset);
        e.add(ikz_CLRF(d->sym, d->offset, 0));
    } else {
        for (int i = 0; i < 3; i++) e.move(s_at(x, i + 1), s_at(d, i));
        if (banked) e.banksel(d->sym, d->offset + 3);
        e.add(ikz_CLRF(d->sym, d->offset + 3, 0));
    }
    d->ilist = e.list;
}

}  // namespace kz
