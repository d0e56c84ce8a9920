// The leaves and addressing operators of expressions: identifiers,
// constants, the value of an operand, integer promotion and the usual
// arithmetic conversions, casts, sizeof, __builtin_ittype, the comma
// operator, address-of, indirection, subscripts, member access and calls.
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/assert.h"
#include "common/cerror.h"
#include "frontend/symtbl.h"
#include "options/build.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"
#include "translate/trnlayer_util.h"
#include "translate/trnlayer.h"

namespace kz {

namespace {

// A struct-kind record that names an enum tag stands for the enum's storage
// type, placed and qualified like the record.
type_record *s_enum_storage(const type_record *t) {
    const tag_entry *tag = t->data.sue.tag;
    type_record *r = type_copy(tag->sue->data.en.storage);
    r->location = t->location;
    r->range = t->range;
    r->is_const = t->is_const;
    r->is_volatile = t->is_volatile;
    r->enum_tag = const_cast<tag_entry *>(tag);
    return r;
}

bool s_names_enum(const type_record *t) {
    return t && t->kind == SUE_TYPE && t->data.sue.tag && t->data.sue.tag->sue &&
           t->data.sue.tag->sue->type == ENUM_TAG;
}

// The address type of a symbol's own type record: one pointer record for
// every use, as each use would make the same (its only reference is to the
// record, so an entry is right for whatever record has that address).
type_record *s_address_type(type_record *t) {
    static std::unordered_map<const type_record *, type_record *> addresses;
    type_record *&address = addresses[t];
    if (!address) address = type_reference(t);
    return address;
}

// Only an array's or an unprototyped function's record is ever completed
// by a later declaration of the symbol (or placed, for an array, when it is
// used).
bool s_may_change(const type_record *t) {
    for (; t; t = t->next)
        if (trn_is_array(t) || (trn_is_function(t) && !t->is_prototyped)) return true;
    return false;
}

// Where data are reached far, arrays of data-memory objects are addressed
// with 16-bit pointers; elsewhere an array keeps its range, a near array
// lying in the access bank.
void s_far_data_arrays(type_record *t) {
    if (!this_build.far_data) return;
    for (type_record *r = t; r; r = r->next) {
        if (!trn_is_array(r)) continue;
        type_record *element = r->next;
        while (element && trn_is_array(element)) element = element->next;
        if (element && element->location == RAM_LOC) {
            r->range = FAR_RANGE;
            element->range = FAR_RANGE;
        }
    }
}

// The size that sizeof and __builtin_ittype see: an operand converted to a
// value keeps the size it had before.
const type_record *s_unconverted_type(const pcodell_t *tree) {
    return tree->rvalue == PCODELL_CONVERTED && tree->unconverted_type ? tree->unconverted_type : tree->type;
}

int s_unconverted_size(const pcodell_t *tree) { return ll_sizeof_type(s_unconverted_type(tree)); }

bool s_is_printf_family(const char *name) {
    static const char *const names[] = {"printf", "fprintf", "sprintf", "vprintf", "vfprintf", "vsprintf"};
    for (const char *n : names)
        if (strcmp(name, n) == 0) return true;
    return false;
}

// Both pointers, the targets agreeing in const, volatile, space and range.
bool s_same_target_qualifiers(const type_record *a, const type_record *b) {
    return a->is_const == b->is_const && a->is_volatile == b->is_volatile && a->location == b->location &&
           a->range == b->range;
}

pcodell_t *s_no_argument(pcodell_t *argument, src_pos pos) {
    pcodellFreeTree(argument);
    return ll_nop_statement(pos);
}

}  // namespace

// ==== Identifiers and constants ===================================================

pcodell_t *trnIdent(const char *name, int symbol_lookup, int implicit_ok, src_pos pos) {
    (void)symbol_lookup;  // labels are never looked up through here
    sym_record *sym = sym_lookup_sym(name, 0);
    if (sym && sym->kind != VARIABLE) {
        // Such a record has no object type to address; the placeholder
        // symbol stands in for it.
        yywarning("-internal- non-variable identifier");
        sym = VoidSym;
        pcodell_t *r = ll_ident(sym, pos);
        r->type = type_copy(sym->data.var.type);
        return r;
    }
    if (sym && sym->is_enum_const) {
        pcodell_t *r = trnConstant(sym->enum_value.type, sym->enum_value.value.value.int32, pos);
        if (const type_record *st = sym->data.var.type) {
            // The constant's type becomes the enumerator's own, so it
            // cannot stay the record every constant shares.
            r->type = type_copy(r->type);
            r->type->data.basic.base = st->data.basic.base;
            r->type->is_signed = st->is_signed;
            r->type->is_short = st->is_short;
            r->type->is_long = st->is_long;
            r->type->is_bitfield = st->is_bitfield;
            r->type->bit_offset = st->bit_offset;
            r->type->bit_width = st->bit_width;
        }
        return r;
    }
    if (sym) {
        sym->ref_count++;
        // A symbol's type record without an array or an unprototyped
        // function in it is complete at its declaration and never changed
        // after it, so the nodes share it; the others may still be completed
        // by a later declaration, and an array's is placed below, so those
        // nodes take a copy.
        type_record *t = sym->data.var.type;
        bool shared = !s_may_change(t);
        if (!shared) t = type_copy(t);
        if (s_names_enum(t)) t = s_enum_storage(t);
        s_far_data_arrays(t);
        pcodell_t *address = ll_ident(sym, pos);
        // Node types are not changed once a node has them, so the address
        // and the object share the record.
        address->type = shared && t == sym->data.var.type ? s_address_type(t) : type_reference(t);
        pcodell_t *r = ll_indir(address, ll_sizeof_type(t), t->location, t->range);
        r->type = t;
        return r;
    }
    if (implicit_ok) {
        sym = sym_create_symbol(name, type_copy(default_function_type), EXTERNAL_LINKAGE, EXTERN);
        sym_declare_symbol(sym, 1, pos);
        pcodell_t *r = ll_ident(sym, pos);
        r->type = type_copy(default_function_type);
        return r;
    }
    post_error(1105, name);
    pcodell_t *r = ll_ident(VoidSym, pos);
    r->type = type_copy(VoidSym->data.var.type);
    return r;
}

pcodell_t *trnConstant(int code, uint32_t value, src_pos pos) {
    pcodell_t *r = ll_constant(code, value, pos);
    r->type = ll_shared_constant_type(code);
    return r;
}

// ==== Values and conversions ==========================================================

pcodell_t *sConvertFunctionToRvalue(pcodell_t *tree) {
    type_record *function = tree->type;
    pcodell_t *r = ll_reference(tree, function->location, function->range);
    r->type = trn_pointer_to(function, function->location, function->range);
    return r;
}

pcodell_t *sConvertArrayToRvalue(pcodell_t *tree) {
    type_record *array = tree->type;
    type_record *element = array->next;
    pcodell_t *r = ll_reference(tree, array->location, array->range);
    r->type = trn_pointer_to(element, element->location, element->range);
    return r;
}

pcodell_t *trn_rvalue(pcodell_t *tree, bool promote) {
    if (is_pcodell_constant(tree)) return tree;
    // The node keeps its type record as it is; the conversions below make
    // new nodes and records, so the old one need not be copied.
    type_record *unconverted = tree->type;
    if (trn_is_function(tree->type))
        tree = sConvertFunctionToRvalue(tree);
    else if (trn_is_array(tree->type))
        tree = sConvertArrayToRvalue(tree);
    else if (promote && trn_is_integer(tree->type))
        tree = trn_integer_promotion(tree);
    tree->rvalue = PCODELL_CONVERTED;
    tree->unconverted_type = unconverted;
    // An array's address is new: it may lie in a call's result place.
    tree->out_of_shared_place = 0;
    return tree;
}

pcodell_t *trnLvalueToRvalue(pcodell_t *tree, src_pos pos) {
    (void)pos;
    return trn_rvalue(tree, true);
}

pcodell_t *do_integer_promotion(pcodell_t *tree) {
    if (!trn_is_basic(tree->type, BT_CHAR)) return tree;
    return ll_cast(tree, int_type, pos_of(tree));
}

pcodell_t *trn_integer_promotion(pcodell_t *tree) {
    if (suppress_integer_promotion_flag) return tree;
    return do_integer_promotion(tree);
}

const type_record *trn_promoted_type(const type_record *t) {
    if (suppress_integer_promotion_flag || !trn_is_basic(t, BT_CHAR)) return t;
    return int_type;
}

const type_record *trn_integer_conversion_type(const type_record *a, const type_record *b) {
    int size_a = ll_sizeof_type(a), size_b = ll_sizeof_type(b);
    bool signed_a = trn_is_signed(a), signed_b = trn_is_signed(b);
    if (signed_a == signed_b) return size_b < size_a ? a : b;
    const type_record *sgn = signed_a ? a : b, *uns = signed_a ? b : a;
    return ll_sizeof_type(uns) >= ll_sizeof_type(sgn) ? uns : sgn;
}

void trnUsualArithmeticConversions(pcodell_t **left, pcodell_t **right) {
    const type_record *a = (*left)->type, *b = (*right)->type;
    const type_record *floating = nullptr;
    if ((trn_is_float(a) && a->is_long) || (trn_is_float(b) && b->is_long))
        floating = long_double_type;
    else if (trn_is_basic(a, BT_DOUBLE) || trn_is_basic(b, BT_DOUBLE))
        floating = double_type;
    else if (trn_is_basic(a, BT_FLOAT) || trn_is_basic(b, BT_FLOAT))
        floating = float_type;
    if (floating) {
        *left = trn_convert(*left, floating);
        *right = trn_convert(*right, floating);
        return;
    }

    *left = trn_integer_promotion(*left);
    *right = trn_integer_promotion(*right);
    a = (*left)->type;
    b = (*right)->type;
    if (are_types_compatible(a, b, 0)) return;
    if (trn_integer_conversion_type(a, b) == a)
        *right = trn_convert(*right, a);
    else
        *left = trn_convert(*left, b);
}

type_record *sGetPtrdiff_t(int size) {
    type_record *t;
    switch (size) {
    case 1:
        t = type_copy(char_type);
        break;
    case 2:
        t = type_copy(int_type);
        break;
    case 3:
        t = type_copy(short_long_int_type);
        break;
    default:
        t = type_copy(long_int_type);
        break;
    }
    t->is_signed = 1;
    return t;
}

namespace {
pcodell_t *s_addressable_array(pcodell_t *pointer, bool element_zero, src_pos pos);
pcodell_t *s_cast_array_address(pcodell_t *pointer, type_record **to, src_pos pos);
bool s_evaluated_member_array(const pcodell_t *pointer);
bool s_member_array_without_address(pcodell_t *pointer);
pcodell_t *s_comma_inside_member_array(pcodell_t *left, pcodell_t *pointer, src_pos pos);
pcodell_t *s_without_member_array(pcodell_t *tree);
pcodell_t *s_object_for_address(pcodell_t *object, src_pos pos);
}  // namespace

pcodell_t *trnCast(pcodell_t *tree, const type_record *type, src_pos pos) {
    type_record *to = s_names_enum(type) ? s_enum_storage(type) : ll_shared_type(type);
    if (trn_is_void(to)) {
        // A void expression is no array's address, for the users of
        // addresses to take into memory or to read through: an array member
        // of a value without an address leaves the value alone (see
        // trn_discarded), any other its address unmarked.
        if (s_evaluated_member_array(tree)) {
            tree = s_without_member_array(tree);
            tree->rvalue = 0;
            tree->unconverted_type = nullptr;
        }
        // The value is dropped, but reading a volatile object stays a side
        // effect: the node keeps the qualifier that asks for the read.
        if (tree->type && tree->type->is_volatile && !to->is_volatile) {
            to = type_copy(to);
            to->is_volatile = 1;
        }
        tree->type = to;
        return tree;
    }
    // A cast to an integer uses the address an array decays to; one to a
    // pointer may leave it where it is, for the cast's own consumer.
    if (!trn_is_pointer(to))
        tree = trn_array_in_memory(tree, pos);
    else
        tree = s_cast_array_address(tree, &to, pos);
    if (!is_type_scalar(tree->type) || !is_type_scalar(to)) {
        post_error(1152);
        return tree;
    }
    // A type name written in the cast has not been checked as a
    // declaration's type is; it names no object.
    if (trn_refuse_static_params(to)) post_error(1175, "");
    bool refused = trn_is_pointer(tree->type) && trn_is_float(to);  // ll_cast posts 1514
    pcodell_t *r = ll_cast(tree, to, pos);
    if (!refused) r->type = to;
    // The result is the operand no longer, whose size sizeof would see;
    // an array's decayed address cast in place is still that address.
    return trn_unchanged(r);
}

// ==== sizeof, __builtin_ittype, comma ==================================================

namespace {

int s_unevaluated_depth = 0;

// An array of unknown size, named as a type or as the type of an object
// not yet completed, has no size to take: refused as a zero bound is, it
// counts one element.
void s_refuse_unknown_size(const type_record *t) {
    if (trn_is_array(t) && t->data.array.count == 0) post_error(1516);
}

}  // namespace

void trn_enter_unevaluated() { s_unevaluated_depth++; }
void trn_leave_unevaluated() { s_unevaluated_depth--; }
bool trn_in_unevaluated() { return s_unevaluated_depth > 0; }

pcodell_t *trnSizeofExpression(pcodell_t *tree, src_pos pos) {
    const type_record *whole = s_unconverted_type(tree);
    s_refuse_unknown_size(whole);
    int size = ll_sizeof_type(whole);
    pcodellFreeTree(tree);
    return trnConstant(CONST_UINT, static_cast<uint32_t>(size), pos);
}

pcodell_t *trn_sizeof_type(typehl *specifiers, src_pos pos) {
    type_record *t = trnResolveType(specifiers, pos);
    int size = trn_check_illegal_tag_reference(t) ? 1 : ll_sizeof_type(t);
    s_refuse_unknown_size(t);
    return trnConstant(CONST_UINT, static_cast<uint32_t>(size), pos);
}

pcodell_t *trnITTYPEExpression(pcodell_t *tree, src_pos pos) {
    int size = s_unconverted_size(tree);
    // The size takes only three bits of the result, and a structure, union
    // or array has no type class at all: either is refused.
    const type_record *whole = s_unconverted_type(tree);
    if (size > 7 || trn_is_aggregate(whole) || trn_is_array(whole)) post_error(1519);
    // The class is the operand's own type's as well: an integer promoted
    // where promotion is on keeps its signedness here.
    const type_record *t = trn_is_integer(whole) ? whole : tree->type;
    unsigned bits = 0;
    if (trn_is_basic(t, BT_FLOAT))
        bits = 0x08;
    else if (trn_is_pointer(t))
        bits = 0x20;
    else if (trn_is_unsigned_basic(t))
        bits = 0x10;
    pcodellFreeTree(tree);
    uint32_t value = ((static_cast<unsigned>(size) | bits) - 1) & 0xFFu;
    return trnConstant(CONST_UCHAR, value, pos);
}

pcodell_t *trnRight(pcodell_t *left, pcodell_t *right, src_pos pos) {
    type_record *t = ll_shared_type(right->type);
    pcodell_t *r = ll_right(trn_discarded(left), right, pos);
    r->type = t;
    return r;
}

pcodell_t *trnLeft(pcodell_t *left, pcodell_t *right, src_pos pos) {
    type_record *t = ll_shared_type(left->type);
    pcodell_t *r = ll_left(left, right, pos);
    r->type = t;
    return r;
}

pcodell_t *trn_comma_value(pcodell_t *right) {
    if (right->rvalue && trn_is_array(right->unconverted_type)) trn_unchanged(right);
    return right;
}

pcodell_t *trnCommaExpression(pcodell_t *left, pcodell_t *right, src_pos pos) {
    right = trn_comma_value(right);
    if (is_pcodell_constant(left)) {
        pcodellFreeTree(left);
        return right;
    }
    if (s_member_array_without_address(right)) return s_comma_inside_member_array(left, right, pos);
    return trnRight(left, right, pos);
}

// ==== Objects and addresses ===============================================================

int trnConfirmLval(const pcodell_t *tree) {
    if (isPcodellIndirection(tree) && tree->data.expr.lvalue) return 1;
    post_error(1101);
    return 0;
}

pcodell_t *trnReference(pcodell_t *tree, src_pos pos) {
    (void)pos;
    const type_record *xt = tree->type;
    if (trn_is_integer(xt) && xt->is_bitfield) {
        post_error(1200);
        return tree;
    }
    type_record *target = type_copy(xt);
    pcodell_t *r = ll_reference(tree, xt->location, xt->range);
    type_record *p = trn_pointer_to(target, target->location, target->range);
    // Where data are reached far, so is every data object whose address is
    // taken; elsewhere a near object keeps its range, so that it is reached
    // in the access bank.
    if (this_build.far_data && target->location == RAM_LOC) {
        p->range = FAR_RANGE;
        target->range = FAR_RANGE;
    }
    p->is_const = target->is_const;
    p->is_volatile = target->is_volatile;
    r->type = p;
    return r;
}

pcodell_t *trnIndir(pcodell_t *tree, src_pos pos) {
    tree = s_addressable_array(tree, true, pos);
    const type_record *t = tree->type;
    if (!trn_is_pointer(t)) {
        post_error(1130);
        return tree;
    }
    const type_record *target = t->next;
    if (trn_is_incomplete_aggregate(target)) {
        post_error(1207, trn_tag_name(target));
        return tree;
    }
    if (trn_is_void(target)) {
        post_error(1201);
        return tree;
    }
    // The target is part of the pointer node's type, which never changes.
    type_record *shared = ll_shared_type(target);
    pcodell_t *r = ll_indir(tree, ll_sizeof_type(shared), shared->location, shared->range);
    r->type = shared;
    return r;
}

namespace {

// A member of a structure or union value is read at its offset within the
// value; its address exists only where the value lies in memory: a
// variable, the place a call of more than 4 bytes writes its result into.
// A value of 4 bytes or less that a call or ?: computes, the value of an
// assignment of 3 bytes or more and a conditional whose arms lie in
// different memory spaces (a member of any other conditional is the
// conditional of the arms' members) have none, through commas too.
bool s_value_without_address(const pcodell_t *value) {
    while (value->opcode == I_RIGHT) value = value->right;
    int op = value->opcode;
    return (op >= I_CALL8 && op < I_CALLX) || (op >= I_COND8 && op <= I_CONDX) || (op >= I_MOV24 && op <= I_MOVX);
}

// An object named again reads what the last store left: its address takes
// no computation that could change meanwhile, and it is not volatile.
bool s_can_name_again(const pcodell_t *object) {
    if (!isPcodellIndirection(object) || object->type->is_volatile) return false;
    const pcodell_t *address = object->left;
    return is_pcodell_constant(address) || (address->opcode >= I_IDROM16 && address->opcode <= I_IDSTK);
}

int s_value_temporary_count = 0;

// The value in memory, where its members have addresses: an assignment's
// value is its target, named again after the store, as (a = b, a); any
// other is stored in a new automatic local first, as (t = value, t).
pcodell_t *s_value_in_memory(pcodell_t *value, src_pos pos) {
    if (isPcodellSimpleAssignment(value) && s_can_name_again(value->left))
        return trnRight(value, pcodell_copy(value->left), pos);
    std::string name = "__valtmp_" + std::to_string(s_value_temporary_count++);
    pcodell_t *store;
    const char *temp = trn_value_temporary(name.c_str(), value, &store, pos);
    return trnRight(store, trnIdent(temp, 1, 0, pos), pos);
}

bool s_is_zero(const pcodell_t *index) { return is_pcodell_constant(index) && trn_constant_is_zero(index); }

}  // namespace

pcodell_t *trnIndex(pcodell_t *left, pcodell_t *right, src_pos pos) {
    left = s_addressable_array(left, s_is_zero(right), pos);
    right = s_addressable_array(right, s_is_zero(left), pos);
    if (trn_is_array(left->type)) left = sConvertArrayToRvalue(left);
    if (trn_is_array(right->type)) right = sConvertArrayToRvalue(right);
    const type_record *a = left->type, *b = right->type;
    if ((trn_is_pointer(a) && trn_is_integer(b)) || (trn_is_integer(a) && trn_is_pointer(b)))
        return trnIndir(trnAdd(left, right, 1, pos), pos);
    post_error(1129);
    pcodellFreeTree(right);
    return left;
}

namespace {

// An aggregate that has no tag of its own carries a made-up tag name.
bool s_has_made_up_tag(const type_record *t) {
    const char *name = t->data.sue.tag->name;
    return name == nullptr || strncmp(name, "__tag_", 6) == 0;
}

// A member's type lives where the object lives, and so do the elements of
// an array member.
void s_place_member_type(type_record *t, int location, int range) {
    for (type_record *r = t; r; r = r->next) {
        r->location = location;
        r->range = range;
        if (!trn_is_array(r)) break;
    }
}

// An array member of a conditional's value becomes the conditional of the
// two arrays' addresses, read alike only when the arms lie in one space and
// each arm's array has an address (an assignment's value, say, has none,
// nor a conditional whose own arms are not read alike).
bool s_member_of_arms_readable(pcodell_t *conditional, const su_member *m) {
    if (!trn_is_array(m->type)) return true;
    pcodell_t *a = *ll_conditional_arm(conditional, false);
    pcodell_t *b = *ll_conditional_arm(conditional, true);
    if (a->type->location != b->type->location || a->type->range != b->type->range) return false;
    for (pcodell_t *arm : {a, b})
        if (arm->opcode == I_CONDX ? !s_member_of_arms_readable(arm, m) : s_value_without_address(arm)) return false;
    return true;
}

// A member of a conditional of aggregates computed in place (which has no
// address to take the member at) is the conditional of the two members, as
// `c ? a.m : b.m`: a value, not an object (nothing to assign to or take the
// address of), of the member's type (an array's too, for sizeof; it decays
// as any array value does).
pcodell_t *s_member_of_arms(pcodell_t *conditional, const char *member, src_pos pos) {
    type_record *t = nullptr;
    for (bool second : {false, true}) {
        pcodell_t **arm = ll_conditional_arm(conditional, second);
        *arm = trn_rvalue(trnMemberAccess(*arm, member, 1, pos), false);
        t = (*arm)->unconverted_type;
    }
    conditional->opcode = ll_conditional_operator((*ll_conditional_arm(conditional, false))->type);
    conditional->type = t;
    // Its arms are new: an array of a call's value may lie in one.
    conditional->out_of_shared_place = 0;
    return conditional;
}

// The member m of the object, which lies where the object lies.
pcodell_t *s_member_of(pcodell_t *object, const su_member *m, src_pos pos) {
    int location = object->type->location, range = object->type->range;
    type_record *mt = type_copy(m->type);
    s_place_member_type(mt, location, range);
    pcodell_t *address = ll_member_access(object, m, pos);
    pcodell_t *r = ll_indir(address, ll_sizeof_type(mt), location, range);
    r->type = mt;
    return r;
}

bool s_is_member_address(const pcodell_t *tree) {
    return tree->opcode >= I_MEMBERRAM8 && tree->opcode <= I_MEMBERROM24;
}

// The member of type t at the member address access (of a member of
// members ... of a value) read anew over base, which takes the value's
// place.
pcodell_t *s_member_over(const pcodell_t *access, type_record *t, pcodell_t *base, src_pos pos) {
    const pcodell_t *inner = access->left;
    bool nested = isPcodellIndirection(inner) && s_is_member_address(inner->left);
    su_member m{};
    m.type = t;
    m.offset = access->data.expr.member.offset;
    return s_member_of(nested ? s_member_over(inner->left, inner->type, base, pos) : base, &m, pos);
}

// A bit-field is read from memory, or from the value of 4 bytes or less a
// call or ?: of RAM objects leaves: neither the result a larger call writes
// (the place it is written into is handed to a member alone) nor a value
// computed from program-memory objects gives it one.
bool s_bitfield_without_address(const pcodell_t *object) {
    if (object->opcode == I_CALLX) return true;
    return object->opcode != I_CONDX && s_value_without_address(object) && object->type->location == ROM_LOC;
}

// The address an array member of a value decays to.
bool s_member_array(const pcodell_t *pointer) {
    return pointer->rvalue && trn_is_array(pointer->unconverted_type) && s_is_member_address(pointer);
}

// The address an array member of a value decays to, where the value is
// evaluated (not inside sizeof, nor in an initialiser at file scope).
bool s_evaluated_member_array(const pcodell_t *pointer) {
    return s_member_array(pointer) && trnInFunctionBody() && !trn_in_unevaluated();
}

// The member address of such an address (a member of members ... of a
// value) whose operand is the value.
pcodell_t *s_innermost_access(pcodell_t *pointer) {
    pcodell_t *access = pointer;
    while (isPcodellIndirection(access->left) && s_is_member_address(access->left->left)) access = access->left->left;
    return access;
}

// The address an array member of a value without an address decays to.
bool s_member_array_without_address(pcodell_t *pointer) {
    return s_evaluated_member_array(pointer) && s_value_without_address(s_innermost_access(pointer)->left);
}

// The member addresses from node (an address of members of members ...)
// down to access, and the members between them, know anew what lies below.
void s_recount_members(pcodell_t *node, const pcodell_t *access) {
    if (node != access) {
        s_recount_members(node->left->left, access);
        pcodell_recount(node->left);
    }
    pcodell_recount(node);
}

// A comma over such an address is the address of the member of the comma
// over the value, as (x, v.a) is (x, v).a, so that what uses the address
// finds the value (to read at the member's offset or to take into memory)
// as it finds one a comma gives; the comma is made as a member's value
// would make it.
pcodell_t *s_comma_inside_member_array(pcodell_t *left, pcodell_t *pointer, src_pos pos) {
    pcodell_t *access = s_innermost_access(pointer);
    access->left = ll_aggregate_value(trnRight(left, access->left, pos));
    s_recount_members(pointer, access);
    return pointer;
}

// An element of an array member of a structure value that * reads through
// the address the array decays to (element 0) is an object, as C has it,
// even where the value is none: one without an address is read anew over
// the value taken into memory, where the element has the address & asks
// for; a call's result place has one. Any other operand is itself.
pcodell_t *s_object_for_address(pcodell_t *object, src_pos pos) {
    if (!isPcodellIndirection(object) || object->data.expr.lvalue) return object;
    pcodell_t *pointer = object->left;
    if (!s_member_array(pointer)) return object;
    if (s_member_array_without_address(pointer)) {
        object->left = nullptr;
        pcodellFreeTree(object);
        object = trnIndir(trn_array_in_memory(pointer, pos), pos);
        if (!isPcodellIndirection(object)) return object;
    }
    object->data.expr.lvalue = 1;
    return object;
}

// The tree whose value is discarded, less the address an array member of a
// value without an address decays to: that address computes nothing, so
// the value alone is evaluated, for its effects, and not taken into memory.
pcodell_t *s_without_member_array(pcodell_t *tree) {
    if (!s_member_array_without_address(tree)) return tree;
    pcodell_t *access = s_innermost_access(tree);
    pcodell_t *value = access->left;
    access->left = nullptr;
    pcodellFreeTree(tree);
    return value;
}

// The array read anew over its value (access's operand) taken into memory,
// decayed to its address; an address a cast gave another type (its target
// not the array's element) is cast to it again.
pcodell_t *s_array_over_memory(pcodell_t *pointer, pcodell_t *access, src_pos pos) {
    pcodell_t *value = access->left;
    access->left = nullptr;
    type_record *array = pointer->unconverted_type;
    pcodell_t *address = trn_rvalue(s_member_over(pointer, array, s_value_in_memory(value, pos), pos), false);
    if (pointer->type->next != array->next) address = trn_unchanged(trn_convert(address, pointer->type));
    pcodellFreeTree(pointer);
    return address;
}

// An array member of a value without an address is read at its offset
// alone, element 0 or through *; any other index, any other use of the
// address the array decays to (arithmetic, a compare, a cast to an
// integer, a store, an argument) and a conditional between memory spaces,
// whose member has no space at all, take the value into memory first. The
// array has decayed to the address of its member, perhaps cast in place.
pcodell_t *s_addressable_array(pcodell_t *pointer, bool element_zero, src_pos pos) {
    if (!s_evaluated_member_array(pointer)) return pointer;
    pcodell_t *access = s_innermost_access(pointer);
    pcodell_t *value = access->left;
    if (!s_value_without_address(value)) return pointer;
    if (element_zero && value->opcode != I_CONDX) return pointer;
    return s_array_over_memory(pointer, access, pos);
}

// The operand of a cast to the pointer type *to. The address an array of a
// value without an address decays to is cast in place, the value left for
// the cast's consumer to take into memory or not (the address is then cast
// again). But a value in program memory has no address there to give a
// pointer, nor one in RAM, and an address converted to a pointer of
// another size is no member address that the value's reads know: those
// take the value into memory first. Its array then lies in RAM, and so
// does the data a pointer into program memory it is cast to points at.
pcodell_t *s_cast_array_address(pcodell_t *pointer, type_record **to, src_pos pos) {
    if (!s_evaluated_member_array(pointer)) return pointer;
    pcodell_t *access = s_innermost_access(pointer);
    pcodell_t *value = access->left;
    if (!s_value_without_address(value)) return pointer;
    bool in_ram = value->type->location == RAM_LOC;
    if (in_ram && ll_sizeof_type(pointer->type) == ll_sizeof_type(*to)) return pointer;
    pointer = s_array_over_memory(pointer, access, pos);
    const type_record *target = (*to)->next;
    if (!in_ram && target->location != RAM_LOC && !trn_is_function(target)) {
        const type_record *memory = pointer->type->next;
        type_record *moved = type_copy(target);
        s_place_member_type(moved, memory->location, memory->range);
        *to = trn_pointer_to(moved, memory->location, memory->range);
    }
    return pointer;
}

// A structure value of more than 4 bytes that a call computes lies, where
// its members are read, in the temporaries, a place every call writes (the
// callee's own temporaries lie there too); what is saved around a call is
// only what the code after it reads by name, never what it reads through
// an address. So an array of such a value is read through its address
// only before anything else can call.
bool s_in_shared_place(const pcodell_t *value) { return value->opcode == I_CALLX; }

// The operators whose value is made from an address an operand gives:
// conversions, additions (and the bitwise operators, which share their
// node) and subtractions.
bool s_hands_on_address(const pcodell_t *node) {
    int op = node->opcode;
    return is_opcode_cast(op) || (op >= I_cop8 && op <= I_cop32) || op == I_SUB8 || op == I_SUB16 ||
           op == I_SUB24 || op == I_SUB32;
}

}  // namespace

pcodell_t *trn_discarded(pcodell_t *tree) { return ll_discarded(s_without_member_array(tree)); }

const char *trn_value_temporary(const char *name, pcodell_t *value, pcodell_t **store, src_pos pos) {
    type_record *t = type_copy(value->type);
    t->location = RAM_LOC;
    t->range = FAR_RANGE;
    t->is_volatile = 0;
    sym_record *temp = trn_temporary_local(name, t, pos);
    *store = trnAssign(trnIdent(temp->name, 1, 0, pos), value, 0, pos);
    return temp->name;
}

pcodell_t *trn_address_of(pcodell_t *operand, src_pos pos) {
    pcodell_t *object = s_object_for_address(operand, pos);
    if (!trnConfirmLval(object)) return object;
    pcodell_t *address = trnReference(object, pos);
    // &*a is the address the array a decays to, but a pointer's value: it
    // keeps the array's record for its users, not for sizeof.
    if (address->rvalue == PCODELL_CONVERTED && trn_is_array(address->unconverted_type)) trn_unchanged(address);
    return address;
}

pcodell_t *trn_array_in_memory(pcodell_t *pointer, src_pos pos) {
    return s_addressable_array(pointer, false, pos);
}

pcodell_t *trn_array_out_of_shared_place(pcodell_t *tree, src_pos pos) {
    // Outside a body and inside sizeof no array's address is evaluated.
    if (!trnInFunctionBody() || trn_in_unevaluated()) return tree;
    // A tree may be deeper than the machine stack holds frames for. Taking
    // a value into memory stores it, which comes back here: each run keeps
    // to the entries above where it began. A node an earlier run went
    // through has nothing left to take, and is not gone through again, so
    // that a sum of sums with offsets that call is not walked once for
    // every sum.
    static std::vector<pcodell_t **> pending;
    size_t base = pending.size();
    pending.push_back(&tree);
    while (pending.size() > base) {
        pcodell_t **place = pending.back();
        pending.pop_back();
        pcodell_t *node = *place;
        if (node->out_of_shared_place) continue;
        if (s_evaluated_member_array(node)) {
            pcodell_t *access = s_innermost_access(node);
            if (s_in_shared_place(access->left)) *place = s_array_over_memory(node, access, pos);
        } else if (node->opcode >= I_COND8 && node->opcode <= I_CONDX) {
            pending.push_back(ll_conditional_arm(node, false));
            pending.push_back(ll_conditional_arm(node, true));
        } else if (node->opcode == I_RIGHT) {
            pending.push_back(&node->right);
        } else if (s_hands_on_address(node)) {
            pending.push_back(&node->left);
            if (node->right) pending.push_back(&node->right);
        }
        // What lies below is taken before this run ends.
        (*place)->out_of_shared_place = 1;
    }
    return tree;
}

pcodell_t *trn_stepped_array_out_of_shared_place(pcodell_t *pointer, const pcodell_t *offset, src_pos pos) {
    if (!pcodell_contains_call(offset)) return pointer;
    return trn_array_out_of_shared_place(pointer, pos);
}

pcodell_t *trnMemberAccess(pcodell_t *object, const char *member, int dot, src_pos pos) {
    const type_record *t = object->type;
    bool through_pointer = false;
    const type_record *aggregate = nullptr;
    if (trn_is_aggregate(t)) {
        aggregate = t;
    } else if (trn_is_pointer(t) && trn_is_aggregate(t->next)) {
        aggregate = t->next;
        through_pointer = true;
    } else {
        post_error(1151);
        return object;
    }
    const sue_info *info = aggregate->data.sue.tag->sue;
    if (!info || !info->data.su.members) {
        post_error(1207, trn_tag_name(aggregate));
        return object;
    }
    const su_member *m = type_lookup_su_member(info, member);
    if (!m) {
        if (s_has_made_up_tag(aggregate))
            post_error(1206, member);
        else
            post_error(1205, member, trn_tag_name(aggregate));
        return object;
    }
    if (dot && through_pointer) post_error(2062);
    if (!dot && !through_pointer) post_error(2063);
    if (through_pointer) {
        object = trnIndir(object, pos);
    } else {
        object = ll_aggregate_value(object);
        if (m->is_bitfield && s_bitfield_without_address(object) && trnInFunctionBody() && !trn_in_unevaluated())
            object = s_value_in_memory(object, pos);
        if (object->opcode == I_CONDX && s_member_of_arms_readable(object, m))
            return s_member_of_arms(object, member, pos);
    }

    return s_member_of(object, m, pos);
}

// ==== Calls ===================================================================================

namespace {

// The function a call names; null for a call through a pointer.
sym_record *s_called_function(const pcodell_t *callee) {
    if (callee->opcode < I_IDROM16 || callee->opcode > I_IDSTK) return nullptr;
    sym_record *sym = callee->data.expr.var.sym;
    // The address of an object cast to a function pointer calls through it.
    return sym && trn_is_function(sym->data.var.type) ? sym : nullptr;
}

}  // namespace

pcodell_t *trn_call(pcodell_t *callee, pcodell_t *args, src_pos pos) {
    const type_record *t = callee->type;
    if (!trn_is_pointer(t) || !trn_is_function(t->next)) {
        post_error(1202);
        pcodellFreeTree(args);
        return callee;
    }
    const type_record *function = t->next;
    if (!function->is_prototyped) post_error(2058);
    if (trn_check_illegal_tag_reference(function->next)) {
        pcodellFreeTree(args);
        return callee;
    }
    type_record *ret = type_copy(function->next);
    args = trn_store_static_arguments_last(args, pos);
    sym_record *called = s_called_function(callee);
    sym_add_call(current_function, called);
    pcodell_t *r = ll_call(callee, args, pos);
    r->type = ret;
    trn_check_call_frame(r);
    trn_note_call(called, function, r);
    return r;
}

pcodell_t *trnArg(pcodell_t *argument, const type_param *parameter, const pcodell_t *callee, int number,
                  int extra_allowed, src_pos pos) {
    if (!callee) return s_no_argument(argument, pos);
    // The callee runs before it reads through an address it is given.
    argument = trn_array_out_of_shared_place(trn_array_in_memory(argument, pos), pos);
    if (s_names_enum(argument->type)) argument->type = s_enum_storage(argument->type);
    const type_record *at = argument->type;
    // A value of no size cannot be passed.
    if (trn_is_void(at)) {
        post_error(1146, number);
        return s_no_argument(argument, pos);
    }

    if (parameter) {
        const type_record *pt = parameter->type;
        bool both_pointers = trn_is_pointer(pt) && trn_is_pointer(at);
        bool accepted = false;
        if (trn_is_arithmetic(pt) && trn_is_arithmetic(at)) {
            accepted = true;
        } else if ((trn_is_struct(pt) && trn_is_struct(at)) || (trn_is_union(pt) && trn_is_union(at))) {
            accepted = are_types_compatible(pt, at, 0);
        } else if (trn_is_pointer(pt) && trn_is_null_pointer_constant(argument)) {
            accepted = true;
        } else if (both_pointers && are_types_compatible(pt->next, at->next, 1)) {
            accepted = true;
        } else if (both_pointers && are_types_compatible(pt->next, at->next, 0)) {
            accepted = true;
            bool silent = pt->next->is_const && !at->next->is_const && pt->next->location == at->next->location &&
                          pt->next->range == at->next->range;
            if (!silent) post_error(2066);
        } else if (both_pointers && (trn_is_void(pt->next) || trn_is_void(at->next)) &&
                   s_same_target_qualifiers(pt->next, at->next)) {
            accepted = true;
        }
        if (!accepted) {
            if (is_type_scalar(pt) && is_type_scalar(at) && !trn_is_float(pt) && !trn_is_float(at)) {
                post_error(2054);
            } else {
                post_error(1146, number);
                return s_no_argument(argument, pos);
            }
        }
        if (is_type_scalar(pt)) argument = trnCast(argument, pt, pos);
        if (pcodell_t *stored = trn_static_argument(parameter, argument, pos)) return stored;
        return ll_arg(argument, 0, pos);
    }

    if (!extra_allowed) {
        post_error(1204);
        return s_no_argument(argument, pos);
    }
    bool printf_family = (callee->opcode == I_IDROM16 || callee->opcode == I_IDROM24) &&
                         callee->data.expr.var.sym && s_is_printf_family(callee->data.expr.var.sym->name);
    argument = printf_family ? do_integer_promotion(argument) : trn_integer_promotion(argument);
    return ll_arg(argument, 0, pos);
}

}  // namespace kz
