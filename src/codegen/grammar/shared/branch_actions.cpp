#include "codegen/grammar/shared/branch_actions.h"

#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "frontend/symtbl.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

void set_labels(attrib_record *r, sym_record *true_lbl, sym_record *false_lbl, int true_follows) {
    r->true_lbl = true_lbl;
    r->false_lbl = false_lbl;
    r->true_follows = true_follows;
}

sym_record *new_label(const pcodell_t *p) { return sym_temp_label(pos_of(p)); }

// The result's code: the first leaf's code followed by fragment.
void result_is_leaf_and(ocode_t *fragment) { result_rec()->ilist = objAppend(leaf_rec(0)->ilist, fragment); }

// One instruction on byte i of the result's location.
ocode_t *on_result_byte(ocode_t *list, inst_t *ins, const pcodell_t *p) {
    return objAppendInst(list, ins, pos_of(p));
}

// CLRF of bytes first .. bytes-1 of the location.
ocode_t *clear_bytes(ocode_t *list, const attrib_record *x, int first, int bytes, const pcodell_t *p) {
    for (int i = first; i < bytes; i++) list = on_result_byte(list, ikz_CLRF(x->sym, x->offset + i, 0), p);
    return list;
}

ocode_t *bank_of(const attrib_record *x, int banked, const pcodell_t *p) {
    return banked ? okzBanksel(x->sym, x->offset, pos_of(p)) : nullptr;
}

}  // namespace

int flag_opposite(int cond) {
    static const int opposite[] = {FLAG_NC, FLAG_C, FLAG_NZ, FLAG_Z};
    KZ_ASSERT(cond >= FLAG_C && cond <= FLAG_NZ);
    return opposite[cond];
}

ocode_t *branch_on_flag(int cond, sym_record *label, src_pos pos) {
    switch (cond) {
    case FLAG_C: return ocodeBCSymbol(label, pos);
    case FLAG_NC: return ocodeBNCSymbol(label, pos);
    case FLAG_Z: return ocodeBZSymbol(label, pos);
    case FLAG_NZ: return ocodeBNZSymbol(label, pos);
    }
    KZ_ASSERT(0 && "a flag condition");
    return nullptr;
}

// ---- jumps and flag conditions ----

void br_jump(pcodell_t *p) { result_rec()->ilist = ocodeBranchSymbol(p->data.jmp.label, pos_of(p)); }

void br_if_flag(pcodell_t *p, int cond) {
    result_is_leaf_and(branch_on_flag(cond, p->data.jmp.label, pos_of(p)));
}

void br_pass(pcodell_t *) { result_rec()->ilist = leaf_rec(0)->ilist; }

void br_toggle_flag(pcodell_t *p, int bit) {
    result_is_leaf_and(ocodeInst(ikz_BTG(STATUSsym, 0, bit), pos_of(p)));
}

// ---- short-circuit conditions ----

void br_not_logic_labels(pcodell_t *) {
    const attrib_record *d = result_rec();
    KZ_ASSERT(d->true_lbl && d->false_lbl);
    set_labels(leaf_rec(0), d->false_lbl, d->true_lbl, (d->true_follows & 1) ^ 1);
}

void br_inherit_logic_labels(pcodell_t *) {
    const attrib_record *d = result_rec();
    set_labels(leaf_rec(0), d->true_lbl, d->false_lbl, d->true_follows);
}

void br_if_logic_labels(pcodell_t *p) { set_labels(leaf_rec(0), p->data.jmp.label, new_label(p), 0); }

void br_if_logic(pcodell_t *p) { result_is_leaf_and(ocodeLabel(leaf_rec(0)->false_lbl, pos_of(p))); }

void br_logic_of_flag(pcodell_t *p, int cond) {
    const attrib_record *d = result_rec();
    ocode_t *branch = (d->true_follows & 1) ? branch_on_flag(flag_opposite(cond), d->false_lbl, pos_of(p))
                                            : branch_on_flag(cond, d->true_lbl, pos_of(p));
    result_is_leaf_and(branch);
}

void br_andor_first_labels(pcodell_t *p, int is_or) {
    const attrib_record *d = result_rec();
    // For && the first operand's success goes on to the second operand, for
    // || its failure does; the other outcome is the whole condition's.
    if (is_or)
        set_labels(leaf_rec(0), d->true_lbl, new_label(p), 0);
    else
        set_labels(leaf_rec(0), new_label(p), d->false_lbl, 1);
}

void br_andor_second_labels(pcodell_t *p) {
    attrib_record *d = result_rec();
    const attrib_record *a = leaf_rec(0);
    // The first operand's own target is the label that starts the second.
    sym_record *second = a->true_follows & 1 ? a->true_lbl : a->false_lbl;
    d->ilist = objAppend(a->ilist, ocodeLabel(second, pos_of(p)));
    set_labels(leaf_rec(1), d->true_lbl, d->false_lbl, d->true_follows);
}

void br_andor(pcodell_t *) {
    attrib_record *d = result_rec();
    d->ilist = objAppend(d->ilist, leaf_rec(1)->ilist);
}

// ---- the or of bytes in W ----

void br_lor_first(pcodell_t *p) {
    const attrib_record *x = leaf_rec(0);
    result_is_leaf_and(okzLoadW(x->sym, x->offset, 1, pos_of(p)));
}

void br_lor_next(pcodell_t *p) {
    sym_record *sym = p->right->left->left->data.expr.var.sym;
    ocode_t *list = okzBanksel(sym, 0, pos_of(p));
    result_is_leaf_and(objAppendInst(list, ikz_opWF(IORWF, sym, 0, 0), pos_of(p)));
}

// ---- truth values ----

void tv_logic_labels(pcodell_t *p) {
    sym_record *true_lbl = new_label(p);
    set_labels(leaf_rec(0), true_lbl, new_label(p), 0);
}

namespace {

// F: MOVLW 0; BRA over; T: MOVLW true_value. Both paths meet with 0 or
// the true value in W.
ocode_t *logic_to_w(const pcodell_t *p, int true_value = 1) {
    const attrib_record *c = leaf_rec(0);
    ocode_t *list = objAppend(c->ilist, ocodeLabel(c->false_lbl, pos_of(p)));
    list = objAppendInst(list, ikz_MOVLW(0), pos_of(p));
    list = objAppend(list, ocodeBranchLiteral(2, pos_of(p)));
    list = objAppend(list, ocodeLabel(c->true_lbl, pos_of(p)));
    return objAppendInst(list, ikz_MOVLW(true_value), pos_of(p));
}

// An 8-bit ++ or -- of a signed one-bit bit-field. Its value is the
// field's new or old bit as a truth, but the field holds 0 or -1.
bool s_signed_one_bit_step(const pcodell_t *p) {
    int k = p->opcode - I_PREINC8RAM;
    if (k < 0 || p->opcode > I_PSTDEC8ROM || k % (I_PSTINC8RAM - I_PREINC8RAM) != 0) return false;
    const pcodell_t *field = p->left;
    const pcodell_t *bits = field && isPcodellIndirection(field) ? field->left : nullptr;
    return bits && isPcodellBitfield(bits) && bits->data.expr.member.bit_size == 1 && bits->data.expr.member.is_signed;
}

}  // namespace

void tv_logic_w(pcodell_t *p) { result_rec()->ilist = logic_to_w(p, s_signed_one_bit_step(p) ? 0xFF : 1); }

void tv_logic(pcodell_t *p, int bytes, int banked) {
    attrib_record *x = result_rec();
    // The bank is selected after the paths meet, so that both select it.
    ocode_t *list = objAppend(logic_to_w(p), bank_of(x, banked, p));
    list = objAppend(list, okzMovWF(x->sym, x->offset, 0, pos_of(p)));
    x->ilist = clear_bytes(list, x, 1, bytes, p);
}

void tv_carry(pcodell_t *p, int bytes, int banked, int when_clear) {
    attrib_record *x = result_rec();
    // CLRF and MOVLB leave C alone; RLCF moves it into bit 0.
    ocode_t *list = clear_bytes(bank_of(x, banked, p), x, 0, bytes, p);
    if (when_clear) list = on_result_byte(list, ikz_BTG(STATUSsym, 0, STATUS_C_BIT), p);
    list = on_result_byte(list, ikz_opWF(RLCF, x->sym, x->offset, 1), p);
    x->ilist = objAppend(leaf_rec(0)->ilist, list);
}

void tv_zero(pcodell_t *p, int bytes, int banked, int when_clear) {
    attrib_record *x = result_rec();
    // The false path skips CLRF, BSF and BRA and clears byte 0; the true
    // path sets byte 0 to 1 and skips that CLRF. Both clear the bytes above.
    ocode_t *list = bank_of(x, banked, p);
    list = objAppend(list, when_clear ? ocodeBZLiteral(4, pos_of(p)) : ocodeBNZLiteral(4, pos_of(p)));
    list = on_result_byte(list, ikz_CLRF(x->sym, x->offset, 0), p);
    list = on_result_byte(list, ikz_BSF(x->sym, x->offset, 0), p);
    list = objAppend(list, ocodeBranchLiteral(2, pos_of(p)));
    list = on_result_byte(list, ikz_CLRF(x->sym, x->offset, 0), p);
    list = clear_bytes(list, x, 1, bytes, p);
    x->ilist = objAppend(leaf_rec(0)->ilist, list);
}

}  // namespace kz
