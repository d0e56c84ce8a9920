// The traditional build's 24- and 32-bit multiplication, division and
// remainder actions.
#include "codegen/grammar/traditional/trad_arithw_actions.h"

#include <cstring>

#include "codegen/genkz-24.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz-mlib.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/shared/core_emit.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

// Emits 24- and 32-bit multiplication, division and remainder. The node's opcode is first reduced
// to an operation and a sign, with plain and compound forms treated alike, and the emitters choose
// their routine from that pair. Operands either meet in the math-library bytes, where
// trad_aw_register_down can direct a leaf before it is reduced, or the result's own location is
// updated in place by a constant. In each emitter the code of the leaves comes before the
// operation.
trad_wide_op trad_aw_op(const pcodell_t *p) {
    switch (p->opcode) {
        case I_MUL24S:
        case I_MUL32S:
        case I_MUL24AS:
        case I_MUL32AS:
            return {TAW_MUL, 1};
        case I_MUL24U:
        case I_MUL32U:
        case I_MUL24AU:
        case I_MUL32AU:
            return {TAW_MUL, 0};
        case I_DIV24S:
        case I_DIV32S:
        case I_DIV24AS:
        case I_DIV32AS:
            return {TAW_DIV, 1};
        case I_DIV24U:
        case I_DIV32U:
        case I_DIV24AU:
        case I_DIV32AU:
            return {TAW_DIV, 0};
        case I_MOD24S:
        case I_MOD32S:
        case I_MOD24AS:
        case I_MOD32AS:
            return {TAW_MOD, 1};
        case I_MOD24U:
        case I_MOD32U:
        case I_MOD24AU:
        case I_MOD32AU:
            return {TAW_MOD, 0};
    }
    KZ_ASSERT(!"wide multiply, divide or remainder operator");
    return {};
}

trad_routine_operand trad_aw_operand(char place, int n, const attrib_record *r) {
    switch (place) {
        case 'a':
            // The base byte depends on the width: a 24-bit operand is named by AARGB2, a 32-bit
            // one by AARGB3. The record is not read for either register letter.
            return {n == 3 ? AARGB2sym : AARGB3sym, 0, true};
        case 'b':
            return {n == 3 ? BARGB2sym : BARGB3sym, 0, true};
        case 'B':
            return {r->sym, r->offset, false};
        case 'S':
            // INDF2sym stands for the frame here, and the offset counts from the frame base.
            return {INDF2sym, r->offset, false};
    }
    KZ_ASSERT(!"routine operand place");
    return {};
}

void trad_aw_register_down(pcodell_t *, int leaf, int reg) {
    attrib_record *to = leaf_rec(leaf);
    // The leaf's own actions take their destination from this record, so setting it after the
    // reduction would come too late.
    to->sym = core_register(reg);
    to->offset = 0;
}

void trad_aw_routine_with_constant(pcodell_t *p, int value_leaf) {
    trad_wide_op op = trad_aw_op(p);
    const attrib_record *c = leaf_rec(1 - value_leaf);
    // The constant goes to the side the value does not use: a value in the A bytes puts it in the
    // B bytes, and the reverse.
    location other{LOC_ACCESS, value_leaf == 0 ? BARGB3sym : AARGB3sym, 0};
    // The constant after the value: computing the value may use the
    // other argument bytes.
    ocode_t *list = objAppend(leaf_rec(0)->ilist, leaf_rec(1)->ilist);
    // The signed remainder's constant is an integer one; the others are
    // general constants.
    bool by_icnst = op.kind == TAW_MOD && op.is_signed;
    if (by_icnst)
        list = store_constant_bytes(list, other, 4, INT_CONST, c->icnst, 0, p);
    else
        list = store_constant_bytes(list, other, 4, c->gcnst.type, gcnst_word(c), c->gcnst.offset, p);
    // Multiplication needs no signed variant, as the low 32 bits of a product are the same either
    // way: -1 times 2 gives 0xFFFFFFFE in both readings. Division and remainder share one routine
    // for each signedness.
    sym_record *routine = op.kind == TAW_MUL ? FXM3232sym : op.is_signed ? FXD3232Ssym : FXD3232Usym;
    list = objAppend(list, okzCallCMATHKZ(routine, pos_of(p)));
    // The divisor's sign is known now, so no run-time test is needed: -3 adds the negation, 3 adds
    // nothing.
    if (by_icnst && c->icnst < 0) list = objAppend(list, okzNegateLong(4, REMB3sym, 0, 0, pos_of(p)));
    result_rec()->ilist = list;
}

void trad_aw_through_routine(pcodell_t *p, int n, const char *places) {
    KZ_ASSERT(std::strlen(places) == 3 && places[1] == ',');
    trad_wide_op op = trad_aw_op(p);
    trad_routine_operand l = trad_aw_operand(places[0], n, leaf_rec(0));
    trad_routine_operand r = trad_aw_operand(places[2], n, leaf_rec(1));
    // Exactly one operand must already be in math-library bytes, because the ordering below can
    // protect only one. For "S,b" the code of leaf 0 comes first and that of leaf 1 last.
    KZ_ASSERT(l.in_register != r.in_register);
    // The variable's code first: it may call a routine or a function that
    // would overwrite the value already in the math-library bytes.
    ocode_t *list = l.in_register ? objAppend(leaf_rec(1)->ilist, leaf_rec(0)->ilist)
                                  : objAppend(leaf_rec(0)->ilist, leaf_rec(1)->ilist);
    ocode_t *code = op.kind == TAW_MUL   ? okzMULLong(n, l.sym, l.off, r.sym, r.off, pos_of(p))
                    : op.kind == TAW_DIV ? okzDIVLong(op.is_signed, n, l.sym, l.off, r.sym, r.off, pos_of(p))
                                        : okzMODLong(op.is_signed, n, l.sym, l.off, r.sym, r.off, pos_of(p));
    result_rec()->ilist = objAppend(list, code);
}

void trad_aw_by_constant(pcodell_t *p, int n, int const_leaf, int banked) {
    trad_wide_op op = trad_aw_op(p);
    // The result's location is both operand and destination, so the value leaf must have computed
    // into it before this code runs.
    attrib_record *d = result_rec();
    int32_t k = leaf_rec(const_leaf)->icnst;
    ocode_t *code = nullptr;
    switch (op.kind) {
        case TAW_MUL:
            // No sign is passed, since the low n bytes of a product do not depend on it; division
            // and remainder do need it.
            code = okzMULLongA_Iconst(n, d->sym, d->offset, banked, k, pos_of(p));
            break;
        case TAW_DIV:
            code = okzDIVLongA_Iconst(op.is_signed, n, d->sym, d->offset, banked, k, pos_of(p));
            break;
        case TAW_MOD:
            code = okzMODLongA_Iconst(op.is_signed, n, nullptr, 0, 0, d->sym, d->offset, banked, k, pos_of(p));
            break;
    }
    // The constant has no code.
    d->ilist = objAppend(objAppend(leaf_rec(0)->ilist, leaf_rec(1)->ilist), code);
}

}  // namespace kz
