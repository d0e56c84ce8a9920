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
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// The low byte of a constant node.
int32_t s_byte(const pcodell_t *cnst) { return cnst->data.expr.cnst.value.value.int8 & 0xFF; }

// What must run before an instruction can reach the operand: the bank of a
// banked byte, the read of a program-memory byte into TABLAT.
void s_reach(rule_emitter &e, const attrib_record *x, int place) {
    if (place == LOC_BANKED) e.banksel(x);
    if (place == LOC_TBLPTR) e.add(ikz_TBLRD());
}
// The operand's byte as a file operand; its bank or its table read is
// s_reach's.
fbyte s_byte(const attrib_record *x, int place) {
    switch (place) {
    case LOC_ACCESS:
    case LOC_BANKED: return reg_byte(x->sym, x->offset);
    case LOC_STACK: return slot_byte(x->offset);
    case LOC_FSR0: return reg_byte(INDF0sym);
    case LOC_TBLPTR: return reg_byte(TABLATsym);
    }
    KZ_ASSERT(!"a byte operand of no known place");
    return {};
}

// opcode on the operand with destination d (0 W, 1 the byte itself).
void s_on(rule_emitter &e, int opcode, const attrib_record *x, int place, int d) { e.op(opcode, s_byte(x, place), d); }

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

void a8_with_w(pcodell_t *p, int with, int place, int wreg_leaf) {
    const attrib_record *w = leaf_rec(wreg_leaf), *x = leaf_rec(1 - wreg_leaf);
    // The operand's code first, so that nothing runs between the code that
    // leaves the value in W and the instruction that uses it.
    rule_emitter e = {p, objAppend(x->ilist, w->ilist)};
    int cop = p->data.expr.cop;
    if (place == A8_CONST) {
        int32_t c = x->icnst & 0xFF;
        switch (with) {
        case A8_COP:
            e.add(okzcopLW(cop, c, pos_of(p)));
            break;
        case A8_W_MINUS:
            e.add(ikz_ADDLW(-c & 0xFF));
            break;
        case A8_MUL:
            e.add(ikz_MULLW(c));
            break;
        default:
            KZ_ASSERT(!"no literal form of this operation");
        }
        result_rec()->ilist = e.list;
        return;
    }
    s_reach(e, x, place);
    a8_op_with_w(e, with, s_byte(x, place));
    result_rec()->ilist = e.list;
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

void a8_same(pcodell_t *, int place) {
    const attrib_record *x = leaf_rec(0);
    attrib_record *result = result_rec();
    result->ilist = x->ilist;
    s_copy_location(result, x, place);
}

void a8_constant(pcodell_t *, int value) {
    attrib_record *result = result_rec();
    result->ilist = leaf_rec(0)->ilist;
    result->icnst = value;
}

void a8_into_w(pcodell_t *p, int opcode, int place, int negate) {
    const attrib_record *x = leaf_rec(0);
    rule_emitter e = {p, x->ilist};
    s_reach(e, x, place);
    s_on(e, opcode, x, place, 0);
    if (negate) {
        // -(x + 1) is 0xFF - x in 8 bits, and only that.
        KZ_ASSERT(s_byte(p->left) == 0xFF);
        e.add(ikz_NEGF(WREGsym, 0));
    }
    result_rec()->ilist = e.list;
}

void a8_w_scale(pcodell_t *p, int n, int negate) {
    rule_emitter e = {p, leaf_rec(0)->ilist};
    e.add(okzSHL8WInWbyConst(n, pos_of(p)));
    if (negate) e.add(ikz_NEGF(WREGsym, 0));
    result_rec()->ilist = e.list;
}

void a8_w_scale_short(pcodell_t *p, int n, int side) {
    KZ_ASSERT(s_byte(side ? p->right : p->left) == (n ? 1 << n : 0));
    rule_emitter e = {p, leaf_rec(0)->ilist};
    if (n == 0) e.add(ikz_CLRF(WREGsym, 0, 0));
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
    e.add(ikz_ANDLW((0xFF >> (8 - log2(s_byte(p->right)))) & 0xFF));
    result_rec()->ilist = e.list;
}

void a8_negate_into(pcodell_t *p, int place) {
    const attrib_record *x = leaf_rec(0);
    attrib_record *d = result_rec();
    rule_emitter e = {p, x->ilist};
    e.add(okzMovFFX(1, x->sym, x->offset, d->sym, d->offset, pos_of(p)));
    if (place == LOC_BANKED) e.add(okzBanksel(d->sym, d->offset, pos_of(p)));
    e.add(ikz_NEGF(d->sym, d->offset));
    d->ilist = e.list;
}

void a8_step(pcodell_t *p, int opcode, int place, int value) {
    const attrib_record *x = leaf_rec(0);
    attrib_record *result = result_rec();
    rule_emitter e = {p, x->ilist};
    s_reach(e, x, place);
    if (value == A8_OLD_IN_W) s_on(e, MOVF, x, place, 0);
    s_on(e, opcode, x, place, 1);
    if (place == LOC_TBLPTR) e.add(ikz_TBLWT());
    if (value == A8_NEW_BYTE) s_copy_location(result, x, place);
    result->ilist = e.list;
}

}  // namespace kz
