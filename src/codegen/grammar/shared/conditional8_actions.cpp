#include "codegen/grammar/shared/conditional8_actions.h"

#include <cstdint>

#include "codegen/genkz-8.h"
#include "codegen/genkz-call.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/branch_actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// A byte operand: its kind and its record.
struct operand8 {
    int kind;
    const attrib_record *rec;
};

// Operands held in a register or on the software stack: their code must
// come last, right before the compare reads them.
bool in_register(int kind) { return kind == OPND_W || kind == OPND_FSR0 || kind == OPND_TBLPTR || kind == OPND_MARG; }

// The leaves' code, the left operand's first unless it is held in a
// register.
ocode_t *operands_code(const operand8 &left, const operand8 &right) {
    if (in_register(left.kind)) return objAppend(right.rec->ilist, left.rec->ilist);
    return objAppend(left.rec->ilist, right.rec->ilist);
}

// What makes the operand addressable: its bank selected, the program-memory
// byte read into TABLAT, or the pushed byte popped so that INDF1 is it.
ocode_t *reach(const operand8 &o, const pcodell_t *p) {
    switch (o.kind) {
    case OPND_RAM16: return okzBanksel(o.rec->sym, o.rec->offset, pos_of(p));
    case OPND_TBLPTR: return ocodeInst(ikz_TBLRD(), pos_of(p));
    case OPND_MARG: return call_pop_argframe(1, pos_of(p));
    default: return nullptr;
    }
}

// A file-register instruction on the operand; an operand from W is the one
// parked at INDF1, as is a popped one.
inst_t *on(int opcode, const operand8 &o, int d) {
    switch (o.kind) {
    case OPND_RAM8:
    case OPND_RAM16:
    case OPND_SFR: return ikz_opWF(opcode, o.rec->sym, o.rec->offset, d);
    case OPND_STK: return ikz_opWF_idx(opcode, o.rec->offset, d);
    case OPND_FSR0: return ikz_opWF(opcode, INDF0sym, 0, d);
    case OPND_TBLPTR: return ikz_opWF(opcode, TABLATsym, 0, d);
    case OPND_MARG:
    case OPND_W: return ikz_opWF(opcode, INDF1sym, 0, d);
    }
    KZ_ASSERT(0 && "a byte operand in a file register");
    return nullptr;
}

// The instruction builder's view of a general constant's value.
intptr_t constant_value(const attrib_record *c) {
    return c->gcnst.type == RELOC_CONST ? reinterpret_cast<intptr_t>(c->gcnst.sym) : c->gcnst.value;
}

// MOVLW and SUBLW of byte 0 of a general constant.
ocode_t *movlw(const attrib_record *c, const pcodell_t *p) {
    KZ_ASSERT(c->gcnst.type != FLOAT_CONST);
    return okzLoadLiteralW(c->gcnst.type, constant_value(c), c->gcnst.offset, pos_of(p));
}
ocode_t *sublw(const attrib_record *c, const pcodell_t *p) {
    KZ_ASSERT(c->gcnst.type != FLOAT_CONST);
    intptr_t value = constant_value(c);
    if (c->gcnst.type == INT_CONST) value &= 0xFF;
    return okzSubLiteralW(c->gcnst.type, value, c->gcnst.offset, pos_of(p));
}

// The 8-bit value of the rule's constant node.
int constant_node(const pcodell_t *p, int const_left) {
    return (const_left ? p->left : p->right)->data.expr.cnst.value.value.int8;
}

// The one-leaf rules: the leaf's code opens the list.
rule_emitter one_leaf(const pcodell_t *p) { return {p, leaf_rec(0)->ilist}; }

operand8 leaf(int kind, int i) { return {kind, leaf_rec(i)}; }

// The one leaf's code, then one instruction into W on its byte.
void op_on_leaf(const pcodell_t *p, int kind, int opcode) {
    operand8 x = leaf(kind, 0);
    rule_emitter e = one_leaf(p);
    e.add(reach(x, p));
    e.add(on(opcode, x, TO_W));
    e.finish();
}

}  // namespace

// ---- signed compares ----

void cmp8s(pcodell_t *p, int is_gt, int left, int right, int flags) {
    operand8 l = leaf(left, 0), r = leaf(right, 1);
    const operand8 &m = is_gt ? r : l, &s = is_gt ? l : r;
    rule_emitter e{p, operands_code(l, r)};
    if (left == OPND_W || right == OPND_W) {
        const operand8 &other = left == OPND_W ? r : l;
        e.add(reach(other, p));
        e.add(ikz_MOVWF(INDF1sym, 0, 0));
        e.add(on(XORWF, other, TO_W));
        e.branch(ocodeBNNLiteral, 3);  // equal signs: subtract
        e.add(on(RLCF, s, TO_W));    // the signs differ: S's sign answers
        e.branch(ocodeBranchLiteral, 3);
    } else {
        bool late = flags & CMP_TBLRD_LATE;
        if (!late) e.add(objAppend(reach(l, p), reach(r, p)));
        e.add(on(RLCF, s, TO_W));  // C = S's sign, kept by MOVF and XORWF
        if (late) e.add(objAppend(reach(l, p), reach(r, p)));
        const operand8 &first = flags & CMP_W_MINUEND ? m : s, &second = flags & CMP_W_MINUEND ? s : m;
        e.add(on(MOVF, first, TO_W));
        e.add(on(XORWF, second, TO_W));
        e.branch(ocodeBNLiteral, 3);  // the signs differ: C answers
    }
    e.add(on(MOVF, s, TO_W));
    e.add(on(SUBWF, m, TO_W));
    e.finish();
}

void cmp8s_const(pcodell_t *p, int is_gt, int const_left) {
    const attrib_record *c = leaf_rec(const_left ? 0 : 1);
    operand8 x = leaf(OPND_STK, const_left ? 1 : 0);
    KZ_ASSERT(c->gcnst.type != FLOAT_CONST);
    rule_emitter e{p, objAppend(leaf_rec(0)->ilist, leaf_rec(1)->ilist)};
    bool address = c->gcnst.type == RELOC_CONST;
    bool negative = !address && (c->gcnst.value & 0x80);
    if (is_gt == const_left) {
        // x < c. An integer's sign is known now; an address's byte only at
        // link time, so its sign is rotated out of W.
        if (address) {
            e.add(movlw(c, p));
            e.add(ikz_opWF(RLCF, WREGsym, 0, TO_W));
            e.add(movlw(c, p));
            e.add(on(XORWF, x, TO_W));
            e.branch(ocodeBNLiteral, 3);
        } else {
            e.add(negative ? ikz_BSF(STATUSsym, 0, STATUS_C_BIT) : ikz_BCF(STATUSsym, 0, STATUS_C_BIT));
            e.add(on(MOVF, x, TO_W));
            e.branch(negative ? ocodeBNNLiteral : ocodeBNLiteral, 3);
        }
        e.add(movlw(c, p));
        e.add(on(SUBWF, x, TO_W));
    } else {
        // c < x: W = c - x.
        e.add(on(RLCF, x, TO_W));
        if (address) {
            e.add(movlw(c, p));
            e.add(on(XORWF, x, TO_W));
            e.branch(ocodeBNLiteral, 3);
        } else {
            e.branch(negative ? ocodeBNCLiteral : ocodeBCLiteral, 3);
        }
        e.add(on(MOVF, x, TO_W));
        e.add(sublw(c, p));
    }
    e.finish();
}

void cmp8s_sign(pcodell_t *p, int kind, int const_left) {
    KZ_ASSERT(constant_node(p, const_left) == 0);
    op_on_leaf(p, kind, RLCF);
}

void cmp8s_sign_masked(pcodell_t *p) {
    KZ_ASSERT(constant_node(p, 0) == 0);
    operand8 x = leaf(OPND_RAM16, 0);
    rule_emitter e = one_leaf(p);
    e.add(reach(x, p));
    e.add(ikz_MOVLW(0x80));
    e.add(on(ANDWF, x, TO_W));
    e.finish();
}

void cmp8s_positive(pcodell_t *p, int const_left) {
    KZ_ASSERT(constant_node(p, const_left) == 0);
    operand8 x = leaf(OPND_STK, 0);
    rule_emitter e = one_leaf(p);
    e.add(on(RLCF, x, TO_W));
    e.branch(ocodeBCLiteral, 3);  // negative: C set, false
    e.add(on(MOVF, x, TO_W));
    e.add(ikz_SUBLW(0));
    e.finish();
}

// ---- unsigned compares ----

void cmp8u(pcodell_t *p, int is_gt, int left, int right) {
    operand8 l = leaf(left, 0), r = leaf(right, 1);
    const operand8 &m = is_gt ? r : l, &s = is_gt ? l : r;
    rule_emitter e{p, operands_code(l, r)};
    e.add(objAppend(reach(l, p), reach(r, p)));
    if (m.kind == OPND_W) {
        // W - S with no borrow going in.
        e.add(ikz_BSF(STATUSsym, 0, STATUS_C_BIT));
        e.add(on(SUBFWB, s, TO_W));
    } else {
        if (s.kind == OPND_GCNST)
            e.add(movlw(s.rec, p));
        else if (s.kind != OPND_W)
            e.add(on(MOVF, s, TO_W));
        if (m.kind == OPND_GCNST)
            e.add(sublw(m.rec, p));
        else
            e.add(on(SUBWF, m, TO_W));
    }
    e.finish();
}

void cmp8u_never(pcodell_t *p, int const_left) {
    KZ_ASSERT(constant_node(p, const_left) == 0);
    rule_emitter e = one_leaf(p);
    e.add(ikz_BCF(STATUSsym, 0, STATUS_C_BIT));
    e.finish();
}

void cmp8u_nonzero(pcodell_t *p, int const_left) {
    KZ_ASSERT(constant_node(p, const_left) == 0);
    op_on_leaf(p, OPND_STK, MOVF);
}

// ---- equality and tests ----

void eq8(pcodell_t *p, int left, int right) {
    operand8 l = leaf(left, 0), r = leaf(right, 1);
    KZ_ASSERT(left == OPND_W || right == OPND_W);
    const operand8 &x = left == OPND_W ? r : l;
    rule_emitter e{p, operands_code(l, r)};
    e.add(reach(x, p));
    if (x.kind == OPND_GCNST)
        e.add(sublw(x.rec, p));
    else
        e.add(on(SUBWF, x, TO_W));
    e.finish();
}

void eq8_one(pcodell_t *p, int kind, int const_left) {
    KZ_ASSERT(constant_node(p, const_left) == 1);
    op_on_leaf(p, kind, DECF);
}

void tst8(pcodell_t *p, int kind) {
    if (kind != OPND_W) return op_on_leaf(p, kind, MOVF);
    rule_emitter e = one_leaf(p);
    e.add(ikz_IORLW(0));
    e.finish();
}

// ---- conditional expressions ----

namespace {

// The result's code: the leaves' code with the branch after the first.
void join_around(ocode_t *branch) {
    ocode_t *list = objAppend(leaf_rec(0)->ilist, branch);
    list = objAppend(list, leaf_rec(1)->ilist);
    result_rec()->ilist = objAppend(list, leaf_rec(2)->ilist);
}

void copy_location(attrib_record *to, const attrib_record *from) {
    to->sym = from->sym;
    to->offset = from->offset;
}

}  // namespace

void cond_expr(pcodell_t *p, int cond) {
    join_around(branch_on_flag(flag_opposite(cond), p->data.expr.cond.else_label, pos_of(p)));
}

void cond_arms(pcodell_t *p) { join_around(ocodeBranchSymbol(p->data.expr.cond.end_label, pos_of(p))); }

void cond_dest_to_arms(pcodell_t *) { copy_location(leaf_rec(1), result_rec()); }

void cond_dest_to_true_arm(pcodell_t *) { copy_location(leaf_rec(0), result_rec()); }

void cond_dest_to_false_arm(pcodell_t *) { copy_location(leaf_rec(2), result_rec()); }

}  // namespace kz
