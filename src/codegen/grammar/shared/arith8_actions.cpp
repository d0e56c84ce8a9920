// The action templates of the 8-bit arithmetic rules.
#include "codegen/grammar/shared/arith8_actions.h"

#include "codegen/costs.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/grammar/shared/sequence_emit.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// The low byte of a constant node.
int32_t s_byte(const pcodell_t *cnst) { return cnst->data.expr.cnst.value.value.int8 & 0xFF; }

// The operand's location handed up as the result's, as far as its kind
// names one: symbol and offset in RAM, the slot's offset in the frame.
void s_copy_location(attrib_record *result, const attrib_record *x, int place) {
    if (place == LOC_ACCESS || place == LOC_BANKED) {
        result->sym = x->sym;
        result->offset = x->offset;
    } else if (place == LOC_STACK) {
        result->offset = x->offset;
    }
}

}  // namespace

// The joined leaf code goes into emit, so the operands are ready before the sequence's first
// instruction. A result that is neither the left operand's byte nor a constant gets no more than
// the instruction list here.
void a8(pcodell_t *p, const char *shape, const char *sequence) {
    seq::operands s = seq::resolve(p, shape);
    attrib_record *result = result_rec();
    result->ilist = seq::emit(p, s, sequence, seq::joined(s));
    // x | 0xFF and x & 0: the constant.
    if (s.form.dest == 'N') result->icnst = seq::constant(s, 'N').node->data.expr.cnst.value.value.int8 & 0xFF;
    if (s.form.dest != 'x') return;
    if (seq::is_ram(s.x.place)) {
        result->sym = s.x.rec->sym;
        result->offset = s.x.rec->offset;
    } else if (seq::is_slot(s.x.place) || s.x.place == 'p') {
        // A slot or a 'p' place is named by its offset alone, so the result's sym is not written.
        result->offset = s.x.rec->offset;
    } else if (s.x.place == 'z') {
        // This place is offset 0 by definition, so the operand's record is not consulted.
        result->offset = 0;
    }
}

void a8_op_with_w(rule_emitter &e, int with, const fbyte &f) {
    const pcodell_t *p = e.p;
    switch (with) {
    case A8_COP:
        if (f.slot)
            e.add(okzcopWF_idx(p->data.expr.cop, f.off, TO_W, pos_of(p)));
        else
            e.add(okzcopWF(p->data.expr.cop, f.sym, f.off, TO_W, pos_of(p)));
        break;
    case A8_MINUS_W:
        // SUBWF takes W away from the byte: with 10 in f and 3 in W, W becomes 7.
        e.op(SUBWF, f, TO_W);
        break;
    case A8_W_MINUS:
        // With C set there is no borrow, so SUBFWB computes W minus the byte.
        e.carry(true);
        e.op(SUBFWB, f, TO_W);
        break;
    case A8_MUL:
        e.add(f.slot ? ikz_MULWF_idx(f.off) : ikz_MULWF(f.sym, f.off));
        break;
    default:
        KZ_ASSERT(!"no such operation with W");
    }
}

// Only the code and, for RAM or a frame slot, the location are copied. For other places the parent
// gets the code alone.
void a8_same(pcodell_t *, int place) {
    const attrib_record *x = leaf_rec(0);
    attrib_record *result = result_rec();
    result->ilist = x->ilist;
    s_copy_location(result, x, place);
}

void a8_constant(pcodell_t *, int value) {
    attrib_record *result = result_rec();
    // The operand's code is kept because it may have side effects, even though its value is not
    // used.
    result->ilist = leaf_rec(0)->ilist;
    result->icnst = value;
}

void a8_w_scale(pcodell_t *p, int n, int negate) {
    rule_emitter e = {p, leaf_rec(0)->ilist};
    e.add(okzSHL8WInWbyConst(n, pos_of(p)));
    // Negation comes after the scaling and works modulo 256: W = 3 with n = 2 gives 12, then 0xF4,
    // which is -12 as a signed byte.
    if (negate) e.add(ikz_NEGF(WREGsym, 0));
    result_rec()->ilist = e.list;
}

void a8_w_scale_short(pcodell_t *p, int n, int side) {
    // Here n = 0 stands for the constant 0, not for 2^0, so the checked constants are 0, 2, 4 and
    // so on.
    KZ_ASSERT(s_byte(side ? p->right : p->left) == (n ? 1 << n : 0));
    rule_emitter e = {p, leaf_rec(0)->ilist};
    if (n == 0) e.add(ikz_CLRF(WREGsym, 0, 0));
    // Each ADDWF of WREG into W doubles it: 5 becomes 10, then 20 for n = 2.
    for (int i = 0; i < n; i++) e.add(ikz_opWF(ADDWF, WREGsym, 0, 0));
    result_rec()->ilist = e.list;
}

void a8_w_quotient(pcodell_t *p, int n) {
    rule_emitter e = {p, leaf_rec(0)->ilist};
    e.add(okzSHR8WbyConst(n, pos_of(p)));
    result_rec()->ilist = e.list;
}

void a8_w_remainder(pcodell_t *p) {
    rule_emitter e = {p, leaf_rec(0)->ilist};
    // The mask keeps the bits below the divisor's own bit. For 8, log2 is 3 and 0xFF >> 5 is 7, so
    // W = 29 leaves 5. For 1 the shift is by 8 and the mask is 0. The right child must be a power
    // of two.
    e.add(ikz_ANDLW((0xFF >> (8 - log2(s_byte(p->right)))) & 0xFF));
    result_rec()->ilist = e.list;
}

void a8_negate_into(pcodell_t *p, int place) {
    const attrib_record *x = leaf_rec(0);
    // The destination is read from the result record, so its sym and offset must have been filled
    // in before this action runs.
    attrib_record *d = result_rec();
    rule_emitter e = {p, x->ilist};
    e.add(okzMovFFX(1, x->sym, x->offset, d->sym, d->offset, pos_of(p)));
    // MOVFF carries full addresses and needs no bank, but NEGF does. The place is therefore that
    // of the destination, not of the operand.
    if (place == LOC_BANKED) e.add(okzBanksel(d->sym, d->offset, pos_of(p)));
    e.add(ikz_NEGF(d->sym, d->offset));
    d->ilist = e.list;
}

}  // namespace kz
