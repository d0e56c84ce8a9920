// Type classes and small tree helpers shared by the files of the
// C-semantics layer.
#pragma once

#include <bit>
#include <cstdint>

#include "frontend/const.h"
#include "frontend/size.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "translate/pcodell.h"
#include "translate/trnkz.h"

namespace kz {

inline bool trn_is_basic(const type_record *t, int base) {
    return t && t->kind == BASIC_TYPE && t->data.basic.base == base;
}
// char or int of any size and signedness (long and short long are int).
inline bool trn_is_integer(const type_record *t) { return trn_is_basic(t, BT_CHAR) || trn_is_basic(t, BT_INT); }
inline bool trn_is_float(const type_record *t) { return trn_is_basic(t, BT_FLOAT) || trn_is_basic(t, BT_DOUBLE); }
inline bool trn_is_arithmetic(const type_record *t) { return trn_is_integer(t) || trn_is_float(t); }
inline bool trn_is_void(const type_record *t) { return trn_is_basic(t, BT_VOID); }
inline bool trn_is_pointer(const type_record *t) { return t && t->kind == POINTER_TYPE; }
inline bool trn_is_array(const type_record *t) { return t && t->kind == ARRAY_TYPE; }
inline bool trn_is_function(const type_record *t) { return t && t->kind == FUNCTION_TYPE; }
// A basic type with the signed modifier; pointers and aggregates are unsigned.
inline bool trn_is_signed(const type_record *t) { return t && t->kind == BASIC_TYPE && t->is_signed; }
inline bool trn_is_unsigned_basic(const type_record *t) { return t && t->kind == BASIC_TYPE && !t->is_signed; }

// A struct, union or enum named by tag; the tag's kind tells which.
inline bool trn_is_tag_kind(const type_record *t, int kind) {
    return t && t->kind == SUE_TYPE && t->data.sue.tag && t->data.sue.tag->kind == kind;
}
inline bool trn_is_struct(const type_record *t) { return trn_is_tag_kind(t, STRUCT_TAG); }
inline bool trn_is_union(const type_record *t) { return trn_is_tag_kind(t, UNION_TAG); }
inline bool trn_is_aggregate(const type_record *t) { return trn_is_struct(t) || trn_is_union(t); }
// A struct or union whose tag has no description yet.
inline bool trn_is_incomplete_aggregate(const type_record *t) {
    return trn_is_aggregate(t) && t->data.sue.tag->sue == nullptr;
}
inline const char *trn_tag_name(const type_record *t) {
    const char *name = t && t->kind == SUE_TYPE && t->data.sue.tag ? t->data.sue.tag->name : nullptr;
    return name ? name : "";
}

// The constant's value is zero, read by its own type code (also for a
// pointer-typed constant, which isPcodellZero does not count).
inline bool trn_constant_is_zero(const pcodell_t *p) {
    const const_record &c = p->data.expr.cnst;
    if (c.type == CONST_FLOAT) return std::bit_cast<float>(c.value.value.int32) == 0.0f;
    int bits = nbits_in_type(c.type);
    uint32_t mask = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    return (c.value.value.int32 & mask) == 0;
}

// A null pointer constant: the constant zero, or a zero constant of type
// plain `void *` (const, volatile and program memory make a pointer of
// another kind), as `(void *)0` is. Such a value may stand for any pointer.
inline bool trn_is_null_pointer_constant(const pcodell_t *p) {
    if (isPcodellZero(p)) return true;
    const type_record *t = p->type;
    if (!is_pcodell_constant(p) || !trn_is_pointer(t) || !trn_is_void(t->next)) return false;
    const type_record *target = t->next;
    return !target->is_const && !target->is_volatile && target->location == RAM_LOC && trn_constant_is_zero(p);
}

// An operand handed back as an operator's result no longer counts as the
// bare converted operand. An array's decayed address keeps the array's
// record: the result is still that address, as the array's own would be.
inline pcodell_t *trn_unchanged(pcodell_t *p) {
    if (p->rvalue && trn_is_array(p->unconverted_type)) {
        p->rvalue = PCODELL_HANDED_ON;
        return p;
    }
    p->rvalue = 0;
    p->unconverted_type = nullptr;
    return p;
}

// A pointer record to target (taken, not copied), itself placed in a space.
inline type_record *trn_pointer_to(type_record *target, int location, int range) {
    type_record *p = type_create();
    p->kind = POINTER_TYPE;
    p->location = location;
    p->range = range;
    p->next = target;
    return p;
}

// Converts a value to a type (another operand's, a target's or a basic type
// object). The converted value is an object of that type, never a bit-field.
inline pcodell_t *trn_convert(pcodell_t *tree, const type_record *to) {
    pcodell_t *r = ll_cast(tree, to, pos_of(tree));
    // A target without bit-field data is the result's type as it is.
    if (!to->is_bitfield && !to->bit_offset && !to->bit_width) {
        r->type = ll_shared_type(to);
        return r;
    }
    r->type = type_copy(to);
    r->type->is_bitfield = 0;
    r->type->bit_offset = 0;
    r->type->bit_width = 0;
    return r;
}

}  // namespace kz
