// The operators of C expressions: the conditional operator, tests and
// logical operators, comparisons, arithmetic, bitwise and shift operators,
// plain and compound assignment, increment and decrement, and the unary
// operators. Each checks its operands, applies the conversions, folds a few
// trivial forms and builds its tree with the target operator layer.
#include <bit>
#include <cstdint>
#include <string>

#include "common/assert.h"
#include "common/cerror.h"
#include "frontend/symtbl.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"
#include "translate/trnlayer_util.h"
#include "translate/trnlayer.h"

namespace kz {

namespace {

// The type of a truth value: char while integer promotion is off, int
// while it is on.
type_record *s_truth_type() { return ll_shared_type(suppress_integer_promotion_flag ? char_type : int_type); }

pcodell_t *s_truth_constant(bool value, src_pos pos) {
    return trn_convert(trnConstant(CONST_SCHAR, value ? 1 : 0, pos), s_truth_type());
}

pcodell_t *s_typed(pcodell_t *tree, type_record *type) {
    tree->type = type;
    return tree;
}

// The integer 1 or the float 1.0.
bool s_is_one(const pcodell_t *p) {
    if (!is_pcodell_constant(p)) return false;
    const const_record &c = p->data.expr.cnst;
    if (c.type == CONST_FLOAT) return std::bit_cast<float>(c.value.value.int32) == 1.0f;
    if (!trn_is_integer(p->type)) return false;
    int bits = nbits_in_type(c.type);
    uint32_t mask = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    return (c.value.value.int32 & mask) == 1;
}

// A named variable: an object read through the address of a symbol.
bool s_is_named_variable(const pcodell_t *p) { return isPcodellIndirection(p) && isPcodellIdentifier(p->left); }

// A one-bit bit-field member read as it is.
bool s_is_one_bit_field(const pcodell_t *p) {
    return isPcodellIndirection(p) && isPcodellBitfield(p->left) && p->left->data.expr.member.bit_size == 1;
}

// The grammar takes the complement of a one-bit bit-field for the field's
// inverted bit, which is all a store into a one-bit field needs. A test
// needs the whole value, which for an unsigned field (0 or 1) is never zero:
// there the complement is made as the XOR with all ones, which is computed.
pcodell_t *s_testable_complement(pcodell_t *x, src_pos pos) {
    if (x->opcode != I_COM8 || !s_is_one_bit_field(x->left) || x->left->left->data.expr.member.is_signed) return x;
    type_record *rt = x->type;
    pcodell_t *field = x->left;
    x->left = nullptr;
    pcodellFreeTree(x);
    pcodell_t *ones = trn_convert(trnConstant(CONST_SCHAR, -1, pos), field->type);
    return s_typed(ll_bitwise_xor(field, ones, pos), rt);
}

bool s_same_place(const type_record *a, const type_record *b) {
    return a->location == b->location && a->range == b->range;
}

bool s_same_qualifiers_and_place(const type_record *a, const type_record *b) {
    return a->is_const == b->is_const && a->is_volatile == b->is_volatile && s_same_place(a, b);
}

bool s_both_aggregates_compatible(const type_record *a, const type_record *b) {
    return ((trn_is_struct(a) && trn_is_struct(b)) || (trn_is_union(a) && trn_is_union(b))) &&
           are_types_compatible(a, b, 0);
}

bool s_either_points_to_void(const type_record *a, const type_record *b) {
    return trn_is_void(a->next) || trn_is_void(b->next);
}

sym_record *s_internal_label(const char *prefix) { return sym_create_label(sGetInternalLabelName(prefix)); }

// The first operand stands for the result after an operand error.
pcodell_t *s_refuse(int message, pcodell_t *a, pcodell_t *b) {
    post_error(message);
    pcodellFreeTree(b);
    return a;
}

// The operand kept as the result of a folded operation.
pcodell_t *s_keep(pcodell_t *kept, pcodell_t *dropped) {
    pcodellFreeTree(dropped);
    return trn_unchanged(kept);
}

pcodell_t *s_unsigned_constant(int value, src_pos pos) {
    return ll_new_unsigned_const(static_cast<uint32_t>(value), pos);
}

pcodell_t *s_minus_one(src_pos pos) { return ll_new_signed_const(-1, pos); }

uint32_t s_all_ones(int size) {
    KZ_ASSERT(size >= 1 && size <= 4);
    return size == 4 ? 0xFFFFFFFFu : (1u << (8 * size)) - 1;
}

bool s_is_all_ones(const pcodell_t *p, int size) {
    uint32_t mask = s_all_ones(size);
    return is_pcodell_constant(p) && (p->data.expr.cnst.value.value.int32 & mask) == mask;
}

void s_check_const_target(const pcodell_t *target) {
    if (target->type->is_const) post_error(1102);
}

// A pointer to a struct or union that cannot be stepped over.
bool s_points_to_incomplete(const type_record *t) { return trn_is_incomplete_aggregate(t->next); }

}  // namespace

// ==== Tests and logical operators ====================================================

pcodell_t *trnTest(pcodell_t *x, src_pos pos) {
    x = trn_array_in_memory(x, pos);
    if (!is_type_scalar(x->type)) {
        post_error(1128);
        return x;
    }
    if (is_pcodell_constant(x)) {
        bool value = !trn_constant_is_zero(x);
        pcodellFreeTree(x);
        return s_truth_constant(value, pos);
    }
    x = s_testable_complement(x, pos);
    return s_typed(ll_test(x, pos), s_truth_type());
}

pcodell_t *trnLogicalNot(pcodell_t *x, src_pos pos) {
    if (!is_type_scalar(x->type)) {
        post_error(1122);
        return x;
    }
    if (is_pcodell_constant(x)) {
        bool value = trn_constant_is_zero(x);
        pcodellFreeTree(x);
        return s_truth_constant(value, pos);
    }
    return s_typed(ll_logical_not(trnTest(x, pos), pos), s_truth_type());
}

namespace {

// || and && differ in the value that decides: 1 for ||, 0 for &&.
pcodell_t *s_logical(bool is_or, pcodell_t *a, pcodell_t *b, src_pos pos) {
    if (!is_type_scalar(a->type) || !is_type_scalar(b->type)) return s_refuse(is_or ? 1123 : 1124, a, b);
    if (is_pcodell_constant(a)) {
        bool deciding = trn_constant_is_zero(a) != is_or;
        pcodellFreeTree(a);
        if (deciding) {
            pcodellFreeTree(b);
            return s_truth_constant(is_or, pos);
        }
        return trnTest(b, pos);
    }
    if (is_pcodell_constant(b)) {
        bool deciding = trn_constant_is_zero(b) != is_or;
        pcodellFreeTree(b);
        if (deciding) {
            // The left operand is still evaluated for its effects.
            pcodell_t *r = ll_right(trn_discarded(a), s_truth_constant(is_or, pos), pos);
            return s_typed(r, s_truth_type());
        }
        return trnTest(a, pos);
    }
    sym_record *label = s_internal_label(is_or ? "||" : "&&");
    pcodell_t *ta = trnTest(a, pos);
    pcodell_t *tb = trnTest(b, pos);
    pcodell_t *r = is_or ? ll_logical_or(ta, tb, label, pos) : ll_logical_and(ta, tb, label, pos);
    return s_typed(r, s_truth_type());
}

}  // namespace

pcodell_t *trn_logical_or(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_logical(true, a, b, pos);
}

pcodell_t *trnLogicalAnd(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_logical(false, a, b, pos);
}

// ==== Conditional operator ================================================================

pcodell_t *trnConditional(pcodell_t *c, pcodell_t *a, pcodell_t *b, src_pos pos) {
    a = trn_array_in_memory(a, pos);
    b = trn_array_in_memory(b, pos);
    if (!is_type_scalar(c->type)) {
        post_error(1121);
        pcodellFreeTree(c);
        pcodellFreeTree(b);
        return a;
    }
    const type_record *ta = a->type, *tb = b->type;
    bool both_pointers = trn_is_pointer(ta) && trn_is_pointer(tb);
    enum { ARITHMETIC, WHOLE, POINTER, MISMATCH } kind = MISMATCH;
    if (trn_is_arithmetic(ta) && trn_is_arithmetic(tb))
        kind = ARITHMETIC;
    else if (s_both_aggregates_compatible(ta, tb) || (trn_is_void(ta) && trn_is_void(tb)))
        kind = WHOLE;
    else if (both_pointers && are_types_compatible(ta->next, tb->next, 0) && s_same_place(ta->next, tb->next))
        kind = POINTER;
    else if ((trn_is_pointer(ta) && trn_is_null_pointer_constant(b)) ||
             (trn_is_pointer(tb) && trn_is_null_pointer_constant(a)))
        kind = POINTER;
    else if (both_pointers && s_either_points_to_void(ta, tb))
        kind = POINTER;
    if (kind == MISMATCH) {
        post_error(1127);
        pcodellFreeTree(c);
        pcodellFreeTree(b);
        return a;
    }

    type_record *rt;
    if (kind == ARITHMETIC) {
        trnUsualArithmeticConversions(&a, &b);
        rt = ll_shared_type(a->type);
    } else if (kind == WHOLE) {
        rt = type_copy(ta);
        rt->is_const = 0;
        rt->is_volatile = 0;
    } else {
        // A null pointer constant takes the other pointer's type.
        bool take_b = !trn_is_pointer(ta) || (both_pointers && trn_is_null_pointer_constant(a) &&
                                              !trn_is_null_pointer_constant(b));
        rt = type_copy(take_b ? tb : ta);
        rt->is_const = ta->is_const | tb->is_const;
        rt->is_volatile = ta->is_volatile | tb->is_volatile;
        a = s_typed(ll_cast(a, rt, pos_of(a)), type_copy(rt));
        b = s_typed(ll_cast(b, rt, pos_of(b)), type_copy(rt));
    }

    if (is_pcodell_constant(c)) {
        bool zero = trn_constant_is_zero(c);
        pcodellFreeTree(c);
        return zero ? s_keep(b, a) : s_keep(a, b);
    }
    sym_record *end_label = s_internal_label("?:");
    sym_record *else_label = s_internal_label("?:");
    c = trnTest(c, pos);
    return s_typed(ll_conditional(c, a, b, else_label, end_label, pos), rt);
}

// ==== Comparisons ==============================================================================

namespace {

void s_warn_mixed_signedness(const type_record *a, const type_record *b) {
    if (trn_is_integer(a) && trn_is_integer(b) && trn_is_signed(a) != trn_is_signed(b)) post_error(3002);
}

pcodell_t *s_ordered(bool less, pcodell_t *a, pcodell_t *b, src_pos pos) {
    a = trn_array_in_memory(a, pos);
    b = trn_array_in_memory(b, pos);
    const type_record *ta = a->type, *tb = b->type;
    bool arithmetic = trn_is_arithmetic(ta) && trn_is_arithmetic(tb);
    bool pointers = trn_is_pointer(ta) && trn_is_pointer(tb) && are_types_compatible(ta->next, tb->next, 0);
    if (!arithmetic && !pointers) return s_refuse(1128, a, b);
    s_warn_mixed_signedness(ta, tb);
    if (arithmetic) trnUsualArithmeticConversions(&a, &b);
    pcodell_t *r = less ? ll_less_than(a, b, pos) : ll_greater_than(a, b, pos);
    return s_typed(r, s_truth_type());
}

}  // namespace

pcodell_t *trnLessThan(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_ordered(true, a, b, pos);
}

pcodell_t *trnGreaterThan(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_ordered(false, a, b, pos);
}

pcodell_t *trnLessThanEqual(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return trnLogicalNot(trnGreaterThan(a, b, pos), pos);
}

pcodell_t *trnGreaterThanEqual(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return trnLogicalNot(trnLessThan(a, b, pos), pos);
}

pcodell_t *trnEqual(pcodell_t *a, pcodell_t *b, src_pos pos) {
    a = trn_array_in_memory(a, pos);
    b = trn_array_in_memory(b, pos);
    const type_record *ta = a->type, *tb = b->type;
    bool both_pointers = trn_is_pointer(ta) && trn_is_pointer(tb);
    bool arithmetic = trn_is_arithmetic(ta) && trn_is_arithmetic(tb);
    bool accepted = arithmetic || (both_pointers && are_types_compatible(ta->next, tb->next, 0)) ||
                    (both_pointers && s_either_points_to_void(ta, tb) && s_same_place(ta->next, tb->next)) ||
                    (trn_is_pointer(ta) && trn_is_null_pointer_constant(b)) ||
                    (trn_is_pointer(tb) && trn_is_null_pointer_constant(a));
    if (!accepted) return s_refuse(1128, a, b);

    // A pointer is compared as the signed integer of its size; a null
    // pointer constant before a wider pointer takes the wider size.
    bool widen_a = both_pointers && trn_is_null_pointer_constant(a) && ll_sizeof_type(tb) > ll_sizeof_type(ta);
    if (trn_is_pointer(ta) && !widen_a)
        b = trn_convert(b, sGetPtrdiff_t(ll_sizeof_type(ta)));
    else if (trn_is_pointer(tb))
        a = trn_convert(a, sGetPtrdiff_t(ll_sizeof_type(tb)));

    if (arithmetic) {
        if (!trn_is_integer(ta) || !trn_is_integer(tb))
            post_error(3000);
        else
            s_warn_mixed_signedness(ta, tb);
        trnUsualArithmeticConversions(&a, &b);
    }

    if (isPcodellZero(a)) {
        pcodellFreeTree(a);
        return trnLogicalNot(trnTest(b, pos), pos);
    }
    if (isPcodellZero(b)) {
        pcodellFreeTree(b);
        return trnLogicalNot(trnTest(a, pos), pos);
    }
    if (s_is_one(a) && s_is_one_bit_field(b)) return s_typed(s_keep(b, a), s_truth_type());
    if (s_is_one(b) && s_is_one_bit_field(a)) return s_typed(s_keep(a, b), s_truth_type());
    return s_typed(ll_equal(a, b, pos), s_truth_type());
}

pcodell_t *trnNotEqual(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return trnLogicalNot(trnEqual(a, b, pos), pos);
}

// ==== Additive operators =========================================================================

pcodell_t *trnAdd(pcodell_t *a, pcodell_t *b, int scale, src_pos pos) {
    // Adding 0 leaves the address as it is, for the sum's consumer.
    if (!isPcodellZero(b)) a = trn_array_in_memory(a, pos);
    if (!isPcodellZero(a)) b = trn_array_in_memory(b, pos);
    const type_record *ta = a->type, *tb = b->type;
    type_record *rt;
    if (trn_is_arithmetic(ta) && trn_is_arithmetic(tb)) {
        trnUsualArithmeticConversions(&a, &b);
        rt = ll_shared_type(a->type);
    } else if ((trn_is_pointer(ta) && trn_is_integer(tb)) || (trn_is_integer(ta) && trn_is_pointer(tb))) {
        pcodell_t **pointer = trn_is_pointer(ta) ? &a : &b;
        pcodell_t **integer = trn_is_pointer(ta) ? &b : &a;
        *pointer = trn_stepped_array_out_of_shared_place(*pointer, *integer, pos);
        const type_record *pt = (*pointer)->type;
        if (s_points_to_incomplete(pt)) {
            post_error(1207, trn_tag_name(pt->next));
            pcodellFreeTree(*integer);
            return *pointer;
        }
        rt = ll_shared_type(pt);
        int pointer_size = ll_sizeof_type(pt);
        if (ll_sizeof_type((*integer)->type) != pointer_size)
            *integer = trn_convert(*integer, sGetPtrdiff_t(pointer_size));
        int target_size = ll_sizeof_type(pt->next);
        if (scale && target_size > 1)
            *integer = trnMul(*integer, s_unsigned_constant(target_size, pos), pos);
    } else {
        return s_refuse(trn_is_pointer(ta) || trn_is_pointer(tb) ? 1141 : 1142, a, b);
    }
    if (isPcodellZero(b)) return s_keep(a, b);
    if (isPcodellZero(a)) return s_keep(b, a);
    return s_typed(ll_add(a, b, pos), rt);
}

pcodell_t *trnSub(pcodell_t *a, pcodell_t *b, src_pos pos) {
    if (!isPcodellZero(b)) a = trn_array_in_memory(a, pos);
    b = trn_array_in_memory(b, pos);
    const type_record *ta = a->type, *tb = b->type;
    type_record *rt;
    int divisor = 0;  // pointer difference: the target's size
    if (trn_is_arithmetic(ta) && trn_is_arithmetic(tb)) {
        trnUsualArithmeticConversions(&a, &b);
        rt = ll_shared_type(a->type);
    } else if (trn_is_pointer(ta) && trn_is_integer(tb)) {
        if (s_points_to_incomplete(ta)) {
            post_error(1207, trn_tag_name(ta->next));
            pcodellFreeTree(b);
            return a;
        }
        a = trn_stepped_array_out_of_shared_place(a, b, pos);
        b = trnCast(b, sGetPtrdiff_t(ll_sizeof_type(ta)), pos);
        int target_size = ll_sizeof_type(ta->next);
        if (target_size > 1) b = trnMul(b, s_unsigned_constant(target_size, pos), pos);
        rt = ll_shared_type(ta);
    } else if (trn_is_pointer(ta) && trn_is_pointer(tb) && are_types_compatible(ta->next, tb->next, 0) &&
               s_same_place(ta->next, tb->next)) {
        // The distance between two objects of unknown size cannot be counted.
        if (s_points_to_incomplete(ta)) {
            post_error(1207, trn_tag_name(ta->next));
            pcodellFreeTree(b);
            return a;
        }
        rt = sGetPtrdiff_t(ll_sizeof_type(ta));
        divisor = ll_sizeof_type(ta->next);
    } else {
        if (trn_is_pointer(ta) && trn_is_pointer(tb)) {
            post_error(1143);
            post_error(1144);
        } else if (trn_is_pointer(ta)) {
            post_error(1144);
        } else {
            post_error(1145);
        }
        pcodellFreeTree(b);
        return a;
    }
    if (isPcodellZero(b)) {
        // x - 0 stays the operand it was.
        pcodellFreeTree(b);
        return a;
    }
    if (isPcodellZero(a)) {
        pcodellFreeTree(a);
        return trnMul(b, s_minus_one(pos), pos);
    }
    pcodell_t *r = s_typed(ll_sub(a, b, pos), rt);
    if (divisor >= 2) r = trnDiv(r, s_unsigned_constant(divisor, pos), pos);
    return r;
}

// ==== Multiplicative and bitwise operators ============================================================

namespace {

using ll_binary = pcodell_t *(*)(pcodell_t *, pcodell_t *, src_pos);
// The trivial form an operator folds after the conversions, or null.
using fold_fn = pcodell_t *(*)(pcodell_t *a, pcodell_t *b);

// Both operands arithmetic (or, with integers_only, integer), converted to
// one type, which the result takes.
pcodell_t *s_converted_operator(bool integers_only, int message, ll_binary build, fold_fn fold, pcodell_t *a,
                                pcodell_t *b, src_pos pos) {
    bool (*accepts)(const type_record *) = integers_only ? trn_is_integer : trn_is_arithmetic;
    if (!accepts(a->type) || !accepts(b->type)) return s_refuse(message, a, b);
    trnUsualArithmeticConversions(&a, &b);
    if (fold)
        if (pcodell_t *r = fold(a, b)) return r;
    type_record *rt = ll_shared_type(a->type);
    return s_typed(build(a, b, pos), rt);
}

pcodell_t *s_fold_product(pcodell_t *a, pcodell_t *b) {
    if (s_is_one(b)) return s_keep(a, b);
    if (s_is_one(a)) return s_keep(b, a);
    if (isPcodellZero(b) && s_is_named_variable(a)) return s_keep(b, a);
    if (isPcodellZero(a) && s_is_named_variable(b)) return s_keep(a, b);
    return nullptr;
}

pcodell_t *s_fold_quotient(pcodell_t *a, pcodell_t *b) { return s_is_one(b) ? s_keep(a, b) : nullptr; }

pcodell_t *s_fold_and(pcodell_t *a, pcodell_t *b) {
    int size = ll_sizeof_type(a->type);
    if (s_is_all_ones(a, size)) return s_keep(b, a);
    if (s_is_all_ones(b, size)) return s_keep(a, b);
    return nullptr;
}

}  // namespace

pcodell_t *trnMul(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_converted_operator(false, 1134, ll_mul, s_fold_product, a, b, pos);
}

pcodell_t *trnDiv(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_converted_operator(false, 1158, ll_div, s_fold_quotient, a, b, pos);
}

pcodell_t *trnMod(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_converted_operator(true, 1135, ll_mod, nullptr, a, b, pos);
}

pcodell_t *trnBitwiseAnd(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_converted_operator(true, 1137, ll_bitwise_and, s_fold_and, a, b, pos);
}

pcodell_t *trnBitwiseOr(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_converted_operator(true, 1138, ll_bitwise_or, nullptr, a, b, pos);
}

pcodell_t *trnBitwiseXor(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_converted_operator(true, 1139, ll_bitwise_xor, nullptr, a, b, pos);
}

pcodell_t *trnBitwiseNot(pcodell_t *x, src_pos pos) {
    if (!trn_is_integer(x->type)) {
        post_error(1140);
        return x;
    }
    x = trn_integer_promotion(x);
    type_record *rt = ll_shared_type(x->type);
    return s_typed(ll_bitwise_not(x, pos), rt);
}

// ==== Shifts ================================================================================================

namespace {

pcodell_t *s_shift(bool left, pcodell_t *a, pcodell_t *b, src_pos pos) {
    if (!trn_is_integer(a->type) || !trn_is_integer(b->type)) return s_refuse(1136, a, b);
    a = trn_integer_promotion(a);
    b = trn_integer_promotion(b);
    if (isPcodellZero(b) && !a->type->is_volatile) {
        post_error(2060);
        return s_keep(a, b);
    }
    type_record *rt = ll_shared_type(a->type);
    pcodell_t *count = trnCast(b, unsigned_char_type, pos);
    pcodell_t *r = left ? ll_shift_left(a, count, pos) : ll_shift_right(a, count, pos);
    return s_typed(r, rt);
}

}  // namespace

pcodell_t *trnShiftLeft(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_shift(true, a, b, pos);
}

pcodell_t *trnShiftRight(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_shift(false, a, b, pos);
}

// ==== Unary operators ==========================================================================================

pcodell_t *trnUnaryPlus(pcodell_t *x, src_pos pos) {
    (void)pos;
    if (!trn_is_arithmetic(x->type)) {
        post_error(1149);
        return x;
    }
    return trn_unchanged(trn_integer_promotion(x));
}

pcodell_t *trnUnaryMinus(pcodell_t *x, src_pos pos) {
    if (!trn_is_arithmetic(x->type)) {
        post_error(1150);
        return x;
    }
    if (is_pcodell_constant(x) && trn_is_float(x->type)) {
        float f = std::bit_cast<float>(x->data.expr.cnst.value.value.int32);
        pcodellFreeTree(x);
        return trnConstant(CONST_FLOAT, std::bit_cast<uint32_t>(-f), pos);
    }
    if (is_pcodell_constant(x)) {
        x = trn_integer_promotion(x);
        const type_record *t = x->type;
        const const_record &c = x->data.expr.cnst;
        bool is_unsigned = trn_is_unsigned_basic(t);
        uint32_t value = is_unsigned ? get_unsigned_constant_value(c.type, c.value.value.int32)
                                     : static_cast<uint32_t>(get_signed_constant_value(c.type, c.value.value.int32));
        uint32_t negated = 0u - value;
        if (is_unsigned) negated &= s_all_ones(ll_sizeof_type(t));
        type_record *rt = type_copy(t);
        pcodellFreeTree(x);
        pcodell_t *r = ll_new_signed_const(static_cast<int32_t>(negated), pos);
        return s_typed(ll_cast(r, rt, pos), rt);
    }
    if (trn_is_unsigned_basic(x->type) && trn_is_integer(x->type)) post_error(2059);
    x = trn_integer_promotion(x);
    return trnMul(x, s_minus_one(pos), pos);
}

// ==== Increment and decrement ====================================================================================

namespace {

enum step_kind { PRE_INC, PRE_DEC, POST_INC, POST_DEC };

pcodell_t *s_step(step_kind kind, pcodell_t *x, src_pos pos) {
    const type_record *t = x->type;
    bool increment = kind == PRE_INC || kind == POST_INC;
    if (!is_type_scalar(t)) {
        post_error(increment ? 1147 : 1148);
        return x;
    }
    if (t->is_const) post_error(1102);
    if (trn_is_pointer(t) && trn_is_aggregate(t->next)) {
        const sue_info *info = t->next->data.sue.tag->sue;
        if (!info || !info->data.su.members) {
            post_error(1207, trn_tag_name(t->next));
            return x;
        }
    }
    int step = 1;
    // A pointer steps over its target; one to an object of no size moves
    // by a byte, as pointer addition does.
    if (trn_is_pointer(t)) {
        int target_size = ll_sizeof_type(t->next);
        if (target_size > 0) step = target_size;
    }
    type_record *rt = ll_shared_type(t);
    pcodell_t *r;
    switch (kind) {
    case PRE_INC:
        r = ll_pre_increment(x, step, pos);
        break;
    case PRE_DEC:
        r = ll_pre_decrement(x, step, pos);
        break;
    case POST_INC:
        r = ll_post_increment(x, step, pos);
        break;
    default:
        r = ll_post_decrement(x, step, pos);
        break;
    }
    return s_typed(r, rt);
}

}  // namespace

pcodell_t *trnPreIncrement(pcodell_t *x, src_pos pos) { return s_step(PRE_INC, x, pos); }
pcodell_t *trnPreDecrement(pcodell_t *x, src_pos pos) { return s_step(PRE_DEC, x, pos); }
pcodell_t *trnPostIncrement(pcodell_t *x, src_pos pos) { return s_step(POST_INC, x, pos); }
pcodell_t *trnPostDecrement(pcodell_t *x, src_pos pos) { return s_step(POST_DEC, x, pos); }

// ==== Assignment ===================================================================================================

int trn_can_assign(const type_record *target, const pcodell_t *value, int strict) {
    const type_record *vt = value->type;
    if (target->is_const && strict) post_error(1102);
    if (trn_is_arithmetic(target) && trn_is_arithmetic(vt)) return 1;
    if (s_both_aggregates_compatible(target, vt)) return 1;
    bool both_pointers = trn_is_pointer(target) && trn_is_pointer(vt);
    if (strict && both_pointers && are_types_compatible(target->next, vt->next, 1)) return 1;
    if (strict && !trn_is_pointer(target)) return 0;
    if (trn_is_pointer(target) && trn_is_null_pointer_constant(value)) return 1;
    if (both_pointers && are_types_compatible(target->next, vt->next, 0)) {
        bool qualified = target->next->is_const || target->next->is_volatile || !strict;
        if (!(qualified && s_same_place(target->next, vt->next))) post_error(2066);
        return 1;
    }
    if (both_pointers && s_either_points_to_void(target, vt))
        return !strict || s_same_qualifiers_and_place(target->next, vt->next);
    return 0;
}

pcodell_t *trnAssign(pcodell_t *target, pcodell_t *value, int strict, src_pos pos) {
    // An address stored may be read through after anything else.
    value = trn_array_out_of_shared_place(trn_array_in_memory(value, pos), pos);
    const type_record *t = target->type;
    if (trn_is_array(t)) post_error(1153);
    if (!trn_can_assign(t, value, strict)) {
        post_error(1131);
        pcodellFreeTree(target);
        return value;
    }
    if (!trn_is_aggregate(value->type)) value = trn_convert(value, t);
    type_record *rt = ll_shared_type(t);
    return s_typed(ll_assign(target, value, ll_sizeof_type(t), pos), rt);
}

// ==== Compound assignment ============================================================================================

namespace {

// The target is the result after an operand error.
pcodell_t *s_refuse_value(int message, pcodell_t *target, pcodell_t *value) {
    post_error(message);
    pcodellFreeTree(value);
    return target;
}

pcodell_t *s_drop_value(pcodell_t *target, pcodell_t *value) {
    pcodellFreeTree(value);
    return target;
}

bool s_keeps_target(const pcodell_t *target, const pcodell_t *value) {
    return isPcodellZero(value) && !target->type->is_volatile;
}

// /= and %= divide unsigned when an unsigned value is at least as wide as
// a signed target.
bool s_divides_unsigned(const type_record *t, const type_record *vt) {
    return trn_is_signed(t) && trn_is_unsigned_basic(vt) && ll_sizeof_type(vt) >= ll_sizeof_type(t);
}

pcodell_t *s_division_value(const type_record *t, pcodell_t *value) {
    if (s_divides_unsigned(t, value->type)) {
        type_record *unsigned_form = type_copy(t);
        unsigned_form->is_signed = 0;
        return trn_convert(value, unsigned_form);
    }
    return trn_convert(value, t);
}

// The integer of += and -= on a pointer: as wide as the pointer, times the
// target's size.
pcodell_t *s_pointer_step(const type_record *t, pcodell_t *value, bool through_cast, src_pos pos) {
    type_record *ptrdiff = sGetPtrdiff_t(ll_sizeof_type(t));
    value = through_cast ? trnCast(value, ptrdiff, pos) : trn_convert(value, ptrdiff);
    int target_size = ll_sizeof_type(t->next);
    if (target_size > 1) value = trnMul(value, s_unsigned_constant(target_size, pos), pos);
    return value;
}

pcodell_t *s_compound(ll_binary build, pcodell_t *target, pcodell_t *value, src_pos pos) {
    type_record *rt = ll_shared_type(target->type);
    return s_typed(build(target, value, pos), rt);
}

// ---- x OP= y computed as x = x OP y ----
//
// The operators of the target layer convert the value to the target's type
// and compute in the target's width. For the sums, differences, products
// and bitwise operations of integers that is what C gives, as the low bits
// of the result do not depend on the width; a floating value, and a
// quotient or remainder whose operands the conversion would change, are
// computed instead as x = x OP y: in the type of the usual conversions,
// the result converted back to x's type, x's place taken once.

// The least and the greatest value of a set of integers.
struct value_range {
    int64_t low, high;
};

value_range s_range_of(int bits, bool is_signed) {
    int64_t span = int64_t{1} << bits;
    return is_signed ? value_range{-span / 2, span / 2 - 1} : value_range{0, span - 1};
}

bool s_holds(value_range r, int size, bool is_signed) {
    value_range of = s_range_of(8 * size, is_signed);
    return of.low <= r.low && r.high <= of.high;
}

// The values an object can hold: those of its type or of its bit-field.
value_range s_object_range(const type_record *t) {
    int bits = t->is_bitfield && t->bit_width > 0 ? t->bit_width : 8 * ll_sizeof_type(t);
    return s_range_of(bits, trn_is_signed(t));
}

// The values a value can take: a constant's own, a widened integer's (a
// promoted char, say) those of the integer widened, any other those of
// its type.
value_range s_value_range(const pcodell_t *value) {
    if (is_pcodell_constant(value)) {
        const const_record &c = value->data.expr.cnst;
        int64_t v = trn_is_signed(value->type) ? int64_t{get_signed_constant_value(c.type, c.value.value.int32)}
                                               : int64_t{get_unsigned_constant_value(c.type, c.value.value.int32)};
        return {v, v};
    }
    int op = value->opcode;
    if (op >= I_C8TO16S && op <= I_C24TO32U) {
        int from = op < I_C16TO24S ? 1 : op < I_C24TO32S ? 2 : 3;
        return s_range_of(8 * from, (op - I_C8TO16S) % 2 == 0);
    }
    return s_range_of(8 * ll_sizeof_type(value->type), trn_is_signed(value->type));
}

// Whether x /= y and x %= y of integers, the value converted by
// s_division_value and the operation done in x's width, give what C's
// conversions give: they do where both compute in one type, and where
// every value of x and of y is kept by both types (the quotient and the
// remainder are then the same numbers; the one quotient that overflows,
// the least value of x's width by -1, wraps to x's type alike).
bool s_divides_in_target(const type_record *t, const pcodell_t *value) {
    const type_record *vt = value->type;
    int size = ll_sizeof_type(t);
    bool is_signed = trn_is_signed(t) && !s_divides_unsigned(t, vt);
    const type_record *common = trn_integer_conversion_type(trn_promoted_type(t), trn_promoted_type(vt));
    int common_size = ll_sizeof_type(common);
    bool common_signed = trn_is_signed(common);
    if (common_size == size && common_signed == is_signed) return true;
    for (value_range r : {s_object_range(t), s_value_range(value)})
        if (!s_holds(r, size, is_signed) || !s_holds(r, common_size, common_signed)) return false;
    return true;
}

bool s_is_member_address(const pcodell_t *p) { return p->opcode >= I_BITFROM16 && p->opcode <= I_MEMBERROM24; }

// Where the address of the object that holds the target lies in the
// target: under the members taken of it.
pcodell_t **s_innermost_address(pcodell_t *object) {
    while (s_is_member_address(object->left) && isPcodellIndirection(object->left->left))
        object = object->left->left;
    return &object->left;
}

void s_recount_members(pcodell_t *object) {
    if (s_is_member_address(object->left) && isPcodellIndirection(object->left->left)) {
        s_recount_members(object->left->left);
        pcodell_recount(object->left);
    }
    pcodell_recount(object);
}

// An address read again gives the same place: a constant, a symbol's
// address, or a variable that is not volatile while nothing the value
// calls can change it.
bool s_address_reads_again(const pcodell_t *address, const pcodell_t *value) {
    if (is_pcodell_constant(address)) return true;
    if (address->opcode >= I_IDROM16 && address->opcode <= I_IDSTK) return true;
    return s_is_named_variable(address) && !address->type->is_volatile && !pcodell_contains_call(value);
}

int s_place_temporary_count = 0;

// The target a second time, for x = x OP y: a copy where its address reads
// again the same, otherwise both read the address from a new automatic
// local, and *store, to be evaluated first, stores it there. False where
// no local can be made (outside a body, in an operand never evaluated).
bool s_target_again(pcodell_t *target, const pcodell_t *value, pcodell_t **again, pcodell_t **store, src_pos pos) {
    *store = nullptr;
    pcodell_t **place = s_innermost_address(target);
    pcodell_t *address = *place;
    if (!s_address_reads_again(address, value)) {
        if (!trnInFunctionBody() || trn_in_unevaluated() || !trn_is_pointer(address->type)) return false;
        std::string name = "__cmptmp_" + std::to_string(s_place_temporary_count++);
        const char *temp = trn_value_temporary(name.c_str(), address, store, pos);
        *place = trn_rvalue(trnIdent(temp, 1, 0, pos), false);
        s_recount_members(target);
    }
    *again = pcodell_copy(target);
    return true;
}

// x = x OP y with x's place taken once: the value of x's type.
pcodell_t *s_assign_computed(ll_binary build, pcodell_t *target, pcodell_t *value, src_pos pos) {
    pcodell_t *again, *store;
    if (!s_target_again(target, value, &again, &store, pos)) return nullptr;
    pcodell_t *r = trnAssign(target, build(trn_rvalue(again, true), value, pos), 0, pos);
    return store ? trnRight(store, r, pos) : r;
}

bool s_integer_of_float(const type_record *t, const type_record *vt) {
    return trn_is_integer(t) && trn_is_float(vt);
}

pcodell_t *s_sum(pcodell_t *a, pcodell_t *b, src_pos pos) { return trnAdd(a, b, 1, pos); }

pcodell_t *s_additive_assign(bool add, pcodell_t *target, pcodell_t *value, src_pos pos) {
    s_check_const_target(target);
    const type_record *t = target->type, *vt = value->type;
    if (trn_is_arithmetic(t) && trn_is_arithmetic(vt)) {
        if (s_integer_of_float(t, vt))
            if (pcodell_t *r = s_assign_computed(add ? s_sum : trnSub, target, value, pos)) return r;
        value = trn_convert(value, t);
    } else if (trn_is_pointer(t) && trn_is_integer(vt)) {
        if (s_points_to_incomplete(t)) {
            post_error(1207, trn_tag_name(t->next));
            return s_drop_value(target, value);
        }
        value = s_pointer_step(t, value, !add, pos);
    } else {
        int message = add ? 1131 : trn_is_pointer(t) ? 1132 : 1133;
        return s_refuse_value(message, target, value);
    }
    if (s_keeps_target(target, value)) return s_drop_value(target, value);
    return s_compound(add ? ll_add_assign : ll_sub_assign, target, value, pos);
}

}  // namespace

pcodell_t *trnAddAssign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    return s_additive_assign(true, target, value, pos);
}

pcodell_t *trnSubAssign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    return s_additive_assign(false, target, value, pos);
}

pcodell_t *trnMulAssign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    s_check_const_target(target);
    const type_record *t = target->type;
    if (!trn_is_arithmetic(t) || !trn_is_arithmetic(value->type)) return s_refuse_value(1134, target, value);
    if (s_integer_of_float(t, value->type))
        if (pcodell_t *r = s_assign_computed(trnMul, target, value, pos)) return r;
    value = trn_convert(value, t);
    if (s_is_one(value)) return s_drop_value(target, value);
    if (isPcodellZero(value) && s_is_named_variable(target)) return trnAssign(target, value, 0, pos);
    return s_compound(ll_mul_assign, target, value, pos);
}

pcodell_t *trnDivAssign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    s_check_const_target(target);
    const type_record *t = target->type;
    if (!trn_is_arithmetic(t) || !trn_is_arithmetic(value->type)) return s_refuse_value(1158, target, value);
    if (trn_is_integer(t) && (trn_is_float(value->type) || !s_divides_in_target(t, value)))
        if (pcodell_t *r = s_assign_computed(trnDiv, target, value, pos)) return r;
    value = s_division_value(t, value);
    if (s_is_one(value)) return s_drop_value(target, value);
    return s_compound(ll_div_assign, target, value, pos);
}

pcodell_t *trnModAssign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    s_check_const_target(target);
    const type_record *t = target->type;
    if (!trn_is_integer(t) || !trn_is_integer(value->type)) return s_refuse_value(1135, target, value);
    if (!s_divides_in_target(t, value))
        if (pcodell_t *r = s_assign_computed(trnMod, target, value, pos)) return r;
    value = s_division_value(t, value);
    return s_compound(ll_mod_assign, target, value, pos);
}

namespace {

pcodell_t *s_shift_assign(bool left, pcodell_t *target, pcodell_t *value, src_pos pos) {
    s_check_const_target(target);
    if (!trn_is_integer(target->type) || !trn_is_integer(value->type)) return s_refuse_value(1136, target, value);
    if (s_keeps_target(target, value)) {
        post_error(2060);
        return s_drop_value(target, value);
    }
    value = trnCast(value, unsigned_char_type, pos);
    return s_compound(left ? ll_shift_left_assign : ll_shift_right_assign, target, value, pos);
}

pcodell_t *s_bitwise_assign(int message, ll_binary build, bool drop_zero, pcodell_t *target, pcodell_t *value,
                            src_pos pos) {
    s_check_const_target(target);
    const type_record *t = target->type;
    if (!trn_is_integer(t) || !trn_is_integer(value->type)) return s_refuse_value(message, target, value);
    if (drop_zero && s_keeps_target(target, value)) return s_drop_value(target, value);
    value = trn_convert(value, t);
    return s_compound(build, target, value, pos);
}

}  // namespace

pcodell_t *trnShiftLeft_assign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    return s_shift_assign(true, target, value, pos);
}

pcodell_t *trnShiftRight_assign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    return s_shift_assign(false, target, value, pos);
}

pcodell_t *trnAndAssign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    return s_bitwise_assign(1137, ll_and_assign, false, target, value, pos);
}

pcodell_t *trnOrAssign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    return s_bitwise_assign(1138, ll_or_assign, false, target, value, pos);
}

pcodell_t *trnXorAssign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    return s_bitwise_assign(1139, ll_xor_assign, true, target, value, pos);
}

}  // namespace kz
