// Type resolution: a declaration's specifier list becomes a chain of type
// records, outermost derivation first, through a small state machine. On
// the way struct, union and enum tags are defined (member offsets,
// bit-field allocation, enumerator values and the enum's storage type) and
// the parameters of function declarators are declared.
//
// Layout: members follow each other without alignment gaps; bit-fields are
// 1 to 8 bits wide, packed from the least significant bit of a byte, and
// never straddle a byte; every union member starts at byte 0.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/assert.h"
#include "common/alloc.h"
#include "common/cerror.h"
#include "common/strutil.h"
#include "frontend/pcodehl.h"
#include "frontend/symtbl.h"
#include "options/options.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"
#include "translate/trnlayer_util.h"
#include "translate/trnlayer.h"

namespace kz {

int sInPrototypeFlag = 0;

namespace {


// States of the resolution.
enum { ST_START = 0, ST_BASIC = 1, ST_TAG = 2, ST_FUNCTION = 3 };

bool s_is_base_word(int code) { return code >= D_CHAR && code <= D_LONG; }
bool s_is_tag_word(int code) { return code >= D_STRUCT && code <= D_ENUM; }

bool sTransitionOk(int state, int code) {
    if (s_is_base_word(code)) return state != ST_TAG;
    if (code >= D_CONST && code <= D_OVERLAY) return true;
    if (code == D_POINTER || s_is_tag_word(code)) return state == ST_START || state == ST_FUNCTION;
    if (code == D_ARRAY || code == D_FUNCTION) return state == ST_START;
    return false;
}

// An object without a range of its own takes its memory space's default.
int s_default_range(int location) { return location == RAM_LOC ? default_data_range() : trnGetDefaultRange(ROM_LOC); }

struct resolution {
    int state;
    type_record *head;
    type_record *last;
    // pending attributes
    int space;
    int range;
    bool is_const;
    bool is_volatile;
    bool base_seen;
    bool sign_seen;
};

void s_append(resolution &r, type_record *t) {
    if (r.last)
        r.last->next = t;
    else
        r.head = t;
    r.last = t;
}

type_record *s_new_record(int kind) {
    type_record *t = type_create();
    t->kind = kind;
    return t;
}

// A record takes the pending space and range (or their defaults) and the
// pending qualifiers.
void s_place(const resolution &r, type_record *t) {
    t->location = r.space ? r.space : RAM_LOC;
    t->range = r.range ? r.range : s_default_range(t->location);
    t->range_by_default = r.range == NO_RANGE;
    t->is_const = r.is_const;
    t->is_volatile = r.is_volatile;
}

void s_clear_pending(resolution &r) {
    r.space = NO_LOC;
    r.range = NO_RANGE;
    r.is_const = false;
    r.is_volatile = false;
}

// The function record just built gets its range once the next word shows
// where its declarator ends.
void s_close_function(resolution &r) {
    r.last->range = r.range ? r.range : trnGetDefaultRange(ROM_LOC);
}

void sAddTypename(type_record *t, int code) {
    int base = 0;
    switch (code) {
    case D_CHAR:
        base = BT_CHAR;
        break;
    case D_INT:
        base = BT_INT;
        break;
    case D_FLOAT:
    case D_DOUBLE:
        base = BT_FLOAT;  // one single-precision type
        break;
    case D_VOID:
        base = BT_VOID;
        break;
    case D_UNSIGNED:
        if (t->is_signed) post_error(1162);
        return;
    case D_SIGNED:
        t->is_signed = 1;
        return;
    case D_SHORT:
        t->is_short = 1;
        return;
    case D_LONG:
        t->is_long = 1;
        return;
    default:
        KZ_ASSERT(!"a base or modifier word");
    }
    if (t->data.basic.base) post_error(1161);
    t->data.basic.base = base;
}

// ---- Function declarators -----------------------------------------------------

void s_declare_parameters(type_record *function, const paramhl *params, src_pos pos) {
    int saved_flag = sInPrototypeFlag;
    sInPrototypeFlag = 1;
    sym_begin_prototype();
    type_param *last = nullptr;
    int number = 1;
    for (const paramhl *p = params; p; p = p->next, number++) {
        if (p->is_ellipsis) {
            function->is_variadic = 1;
            break;
        }
        std::string name;
        if (p->ident)
            name = reinterpret_cast<const char *>(p->ident->data[0]);
        else
            name = "__parameter_" + std::to_string(number);
        type_record *type = trnResolveType(p->type, pos);
        int sclass = trnResolveSclass(p->type);
        type_param *param = zalloc_record<type_param>();
        param->type = type;
        param->sclass = trn_parameter_entry_sclass();
        if (sym_record *sym = trn_declare_sym(name.c_str(), type, sclass, 1, 1, pos)) {
            param->type = sym->data.var.type;
            param->sclass = sym->data.var.sclass;
        }
        if (last)
            last->next = param;
        else
            function->data.funct.params = param;
        last = param;
    }
    sym_end_prototype();
    sInPrototypeFlag = saved_flag;
}

// ---- Tags -------------------------------------------------------------------------

sue_info *sDefineSUEtype(int kind, const typehl *members, src_pos pos);
sue_info *sDefineEnum(const enumhl *list);

type_record *s_copy_of_int() { return type_copy(int_type); }

// The record an enum specifier stands for: the enum's storage type, which
// remembers the tag it was named through.
type_record *s_enum_record(const typenodehl *node) {
    const char *name = node->data.en.name;
    tag_entry *tag;
    if (node->data.en.list) {
        tag = sym_lookup_tag(name, 1);
        if (!tag) {
            tag = sym_declare_tag(name, ENUM_TAG);
            tag->sue = sDefineEnum(node->data.en.list);
        }
    } else {
        tag = sym_lookup_tag(name, 0);
        if (!tag) {
            post_error(1168, name);
            return s_copy_of_int();
        }
    }
    if (tag->kind != ENUM_TAG) {
        post_error(1176, name);
        return s_copy_of_int();
    }
    type_record *t = type_copy(tag->sue->data.en.storage);
    t->enum_tag = tag;
    return t;
}

type_record *s_aggregate_record(const typenodehl *node, src_pos pos) {
    int kind = node->code == D_STRUCT ? STRUCT_TAG : UNION_TAG;
    const char *name = node->data.su.name;
    type_record *t = s_new_record(SUE_TYPE);
    tag_entry *tag;
    if (node->data.su.members) {
        if (node->data.su.base) post_error(100, "inheritence not implemented yet");
        tag = sym_lookup_tag(name, 1);
        if (!tag) {
            tag = sym_declare_tag(name, kind);
        } else if (tag->kind != kind) {
            post_error(1176, tag->name);
            // The tag now describes what was just defined, so that nothing
            // reads one kind of description as another.
            tag->kind = kind;
        }
        tag->sue = sDefineSUEtype(kind, node->data.su.members, pos);
    } else {
        tag = sym_lookup_tag(name, 0);
        if (!tag)
            tag = sym_declare_tag(name, kind);
        else if (tag->kind != kind)
            post_error(1176, tag->name);
    }
    t->data.sue.tag = tag;
    return t;
}

// ---- End of a list --------------------------------------------------------------------

// Arrays take the place of their elements and are never assignable; data
// pointers are 16 bits whatever their target's range.
void s_fix_derivations(type_record *head) {
    for (type_record *t = head; t && t->next; t = t->next) {
        if (trn_is_array(t)) {
            if (trn_is_void(t->next)) {
                post_error(1177);
                type_record *element = s_copy_of_int();
                element->location = t->next->location;
                element->range = t->next->range;
                element->is_const = t->next->is_const;
                element->is_volatile = t->next->is_volatile;
                type_free(t->next);
                t->next = element;
            }
            const type_record *element = t->next;
            while (element && trn_is_array(element)) element = element->next;
            if (element) {
                t->location = element->location;
                t->range = element->range;
                t->range_by_default = element->range_by_default;
                t->is_volatile = element->is_volatile;
            }
            t->is_const = 1;
        } else if (trn_is_pointer(t) && t->next->location == RAM_LOC) {
            t->next->range = FAR_RANGE;
        }
    }
}

void s_finish(resolution &r) {
    if (r.state == ST_START || r.state == ST_FUNCTION) {
        if (r.state == ST_FUNCTION) s_close_function(r);
        s_append(r, s_new_record(BASIC_TYPE));
    }
    type_record *t = r.last;
    if (t->kind == BASIC_TYPE) {
        if (t->data.basic.base == 0) {
            if (!r.base_seen) post_error(2068);
            t->data.basic.base = BT_INT;
        }
        // An enum's storage type keeps the signedness chosen for its values.
        if (!t->is_signed && !r.sign_seen && !t->enum_tag) {
            if (t->data.basic.base == BT_INT) t->is_signed = 1;
            if (t->data.basic.base == BT_CHAR && plain_char_signed_flag) t->is_signed = 1;
        }
    }
    s_place(r, t);
    s_fix_derivations(r.head);
}

// After a refused word the chain built so far is returned. It is made
// usable first: a function gets its range, a chain that ends in a
// derivation gets an int to end in, the last record a place in memory, and
// arrays and pointers their usual places.
type_record *s_refused(resolution &r) {
    post_error(1166);
    if (r.state == ST_FUNCTION) s_close_function(r);
    if (!r.last || r.last->kind == POINTER_TYPE || r.last->kind == ARRAY_TYPE || r.last->kind == FUNCTION_TYPE) {
        type_record *t = s_copy_of_int();
        t->location = RAM_LOC;
        t->range = FAR_RANGE;
        s_append(r, t);
    }
    if (r.last->location == NO_LOC) s_place(r, r.last);
    s_fix_derivations(r.head);
    return r.head;
}

// ---- Arrays ------------------------------------------------------------------------------

long s_array_bound(const pcodehl *bound) {
    if (!bound) return 0;
    pcodell_t *c = trn_constant_expression(bound);
    long count = 1;
    if (!trn_is_integer(c->type)) {
        post_error(1219);
    } else {
        const const_record &v = c->data.expr.cnst;
        int64_t value = trn_is_signed(c->type)
                            ? static_cast<int64_t>(get_signed_constant_value(v.type, v.value.value.int32))
                            : static_cast<int64_t>(get_unsigned_constant_value(v.type, v.value.value.int32));
        if (value > 0)
            count = static_cast<long>(value);
        else
            post_error(1516);
    }
    pcodellFreeTree(c);
    return count;
}

}  // namespace

type_record *trnResolveType(typehl *specifiers, src_pos pos) {
    if (debug_trans_flag && specifiers) hl_print_type(specifiers);
    resolution r{};
    for (const typenodehl *node = specifiers ? specifiers->head : nullptr; node; node = node->next) {
        int code = node->code;
        if (!sTransitionOk(r.state, code)) return s_refused(r);

        if (r.state == ST_FUNCTION && (s_is_base_word(code) || code == D_POINTER || s_is_tag_word(code))) {
            s_close_function(r);
            if (s_is_base_word(code)) {
                if (r.space == RAM_LOC) post_error(1163);
                r.space = NO_LOC;
                r.range = NO_RANGE;
            } else {
                s_clear_pending(r);
            }
        }

        if (s_is_base_word(code)) {
            r.base_seen = true;
            if (r.state != ST_BASIC) {
                s_append(r, s_new_record(BASIC_TYPE));
                r.state = ST_BASIC;
            }
            if (code == D_SIGNED && r.sign_seen) post_error(1162);
            if (code == D_SIGNED || code == D_UNSIGNED) r.sign_seen = true;
            sAddTypename(r.last, code);
            continue;
        }

        switch (code) {
        case D_CONST:
            r.is_const = true;
            break;
        case D_VOLATILE:
            r.is_volatile = true;
            break;
        case D_ROM:
            if (r.space == RAM_LOC) post_error(1517);
            r.space = ROM_LOC;
            break;
        case D_RAM:
            if (r.space == ROM_LOC) post_error(1517);
            r.space = RAM_LOC;
            break;
        case D_NEAR:
            if (r.range == FAR_RANGE) post_error(1518);
            r.range = NEAR_RANGE;
            break;
        case D_FAR:
            if (r.range == NEAR_RANGE) post_error(1518);
            r.range = FAR_RANGE;
            break;
        case D_POINTER: {
            r.base_seen = false;
            type_record *t = s_new_record(POINTER_TYPE);
            s_place(r, t);
            s_append(r, t);
            s_clear_pending(r);
            r.state = ST_START;
            break;
        }
        case D_ARRAY: {
            r.base_seen = false;
            type_record *t = s_new_record(ARRAY_TYPE);
            s_append(r, t);
            t->data.array.count = s_array_bound(node->data.array.bound);
            r.state = ST_START;
            break;
        }
        case D_FUNCTION: {
            r.base_seen = false;
            type_record *t = s_new_record(FUNCTION_TYPE);
            t->location = ROM_LOC;
            t->is_prototyped = node->data.funct.prototype & 1;
            s_append(r, t);
            if (node->data.funct.params) s_declare_parameters(t, node->data.funct.params, pos);
            r.state = ST_FUNCTION;
            break;
        }
        case D_STRUCT:
        case D_UNION:
        case D_ENUM: {
            r.base_seen = true;
            type_record *t = code == D_ENUM ? s_enum_record(node) : s_aggregate_record(node, pos);
            s_place(r, t);
            s_append(r, t);
            r.state = ST_TAG;
            break;
        }
        default:
            break;  // storage classes are read by trnResolveSclass
        }
    }
    s_finish(r);
    return r.head;
}

int trn_check_illegal_tag_reference(const type_record *type) {
    const type_record *incomplete = nullptr;
    if (trn_is_incomplete_aggregate(type)) incomplete = type;
    for (const type_record *t = type; t && !incomplete; t = t->next)
        if (trn_is_array(t) && trn_is_incomplete_aggregate(t->next)) incomplete = t->next;
    if (!incomplete) return 0;
    post_error(1165, trn_tag_name(incomplete));
    return 1;
}

// ==== Struct and union members =====================================================================

namespace {

// A char record that keeps the signedness of the type it replaces.
void s_make_char(type_record *t) {
    t->data.basic.base = BT_CHAR;
    t->is_long = 0;
}

type_record *s_copy_of_char() { return type_copy(char_type); }

// A member's arrays must give their size: one without it would take the
// room of a single element, and an initialiser would write over whatever
// follows the object. Such an array is refused as a zero bound is, keeping
// one element; a typedef'd array of unknown size is met here as well.
void s_refuse_unsized_arrays(type_record *type) {
    bool refused = false;
    for (type_record *t = type; trn_is_array(t); t = t->next) {
        if (t->data.array.count != 0) continue;
        if (!refused) post_error(1516);
        refused = true;
        t->data.array.count = 1;
    }
}

// The member's byte when nothing is packed into a partly used byte.
int s_next_byte(int byte, int bits) { return bits > 0 ? byte + 1 : byte; }

// The width of a bit-field; the member is an ordinary one again when the
// type cannot hold bits.
int s_bitfield_width(type_record *&type, const pcodehl *width_expr) {
    if (!trn_is_integer(type)) {
        post_error(1170);
        type = s_copy_of_char();
    }
    pcodell_t *c = trn_constant_expression(width_expr);
    int width;
    if (!trn_is_integer(c->type)) {
        post_error(1170);
        width = 8;
    } else {
        const const_record &v = c->data.expr.cnst;
        uint32_t value = get_unsigned_constant_value(v.type, v.value.value.int32);
        width = value > 255 ? 255 : static_cast<int>(value);
    }
    pcodellFreeTree(c);

    // An enum's values must fit in the field. A width above 8 is cut to 8
    // just below and has no mask of its own, so the range is checked only
    // for the widths a field can have.
    const tag_entry *tag = type->enum_tag;
    if (tag && tag->sue && tag->sue->type == ENUM_TAG && width <= 8) {
        uint32_t largest = tag->sue->data.en.max_value;
        if (((0xFFu >> (8 - width)) & largest) != largest) post_error(2104, tag->name, width);
    }
    if (width > 8) {
        post_error(1171);
        width = 8;
    }
    return width;
}

}  // namespace

// Builds one member at byte B with C bits of it in use, or nothing for a
// zero-width bit-field (the caller then closes the byte).
su_member *sDefineSUMember(int is_union, const char *name, typehl *specifiers, const pcodehl *width_expr, int byte,
                           int bits, src_pos pos) {
    type_record *type = trnResolveType(specifiers, pos);
    if (trn_check_illegal_tag_reference(type)) type = s_copy_of_char();
    s_refuse_unsized_arrays(type);

    char fake_name[32];
    if (!is_union && !name && !width_expr) {
        post_error(1169);
        type = s_copy_of_char();
        sym_get_fake_tag_name(fake_name, sizeof fake_name);
        name = fake_name;
    }
    if (trn_is_function(type)) {
        post_error(1156, name ? name : "");
        type = trn_pointer_to(type, RAM_LOC, FAR_RANGE);
    }
    // A member is no function: whatever it calls it calls through a pointer.
    if (trn_refuse_static_params(type)) post_error(1175, name ? name : "");

    int offset = s_next_byte(byte, bits);
    int is_bitfield = 0, bit_offset = 0, bit_width = 0;
    if (width_expr) {
        int width = s_bitfield_width(type, width_expr);
        if (width == 0) return nullptr;
        s_make_char(type);
        if (width == 8 && name) {
            offset = s_next_byte(byte, bits);
        } else {
            is_bitfield = 1;
            bit_width = width;
            if (bits + width <= 8) {
                offset = byte;
                bit_offset = bits;
            } else {
                offset = byte + 1;
                bit_offset = 0;
            }
            type->is_bitfield = 1;
            type->bit_offset = bit_offset;
            type->bit_width = bit_width;
        }
    }

    su_member *m = zalloc_record<su_member>();
    m->name = name ? kz_strdup(name) : nullptr;
    m->type = type;
    m->offset = offset;
    m->is_bitfield = is_bitfield;
    m->bit_offset = bit_offset;
    m->bit_width = bit_width;
    return m;
}

namespace {

// The names a look-up in the aggregate being defined can find so far, so
// that a large one is not walked at each new member (nor indexed before it
// is whole).
using member_names = std::unordered_set<std::string_view>;

void s_append_member(sue_info *info, su_member *&last, su_member *m, member_names &names) {
    if (last)
        last->next = m;
    else
        info->data.su.members = m;
    last = m;
    std::vector<su_member *> found;
    type_findable_through(m, found);
    for (const su_member *f : found) names.insert(f->name);
}

// A named member whose name is taken already is left out.
bool s_is_duplicate(const member_names &names, const char *name) {
    if (!name || !names.count(name)) return false;
    post_error(1513, name);
    return true;
}

sue_info *sDefineStruct(const typehl *members, src_pos pos) {
    sue_info *info = zalloc_record<sue_info>();
    info->type = STRUCT_TAG;
    su_member *last = nullptr;
    member_names names;
    int byte = 0, bits = 0;
    for (const typenodehl *node = members->head; node; node = node->next) {
        KZ_ASSERT(node->code == D_MEMBER);
        const char *name = node->data.member.name;
        if (s_is_duplicate(names, name)) continue;
        su_member *m =
            sDefineSUMember(0, name, node->data.member.type, node->data.member.width, byte, bits, pos);
        byte = s_next_byte(byte, bits);
        bits = 0;
        if (!m) continue;
        s_append_member(info, last, m, names);
        if (m->is_bitfield) {
            byte = m->offset;
            bits = m->bit_offset + m->bit_width;
        } else {
            byte = m->offset + ll_sizeof_type(m->type);
            bits = 0;
        }
    }
    info->size = s_next_byte(byte, bits);
    return info;
}

// Unnamed members order before named ones; names compare as strings.
int sMemberCompare(const su_member *a, const su_member *b) {
    if (!a->name || !b->name) return (a->name ? 1 : 0) - (b->name ? 1 : 0);
    return strcmp(a->name, b->name);
}

// Sorts by name; equal names keep their order.
su_member *s_sort_members(su_member *list) {
    std::vector<su_member *> members;
    for (su_member *m = list; m; m = m->next) members.push_back(m);
    std::stable_sort(members.begin(), members.end(),
                     [](const su_member *a, const su_member *b) { return sMemberCompare(a, b) < 0; });
    su_member *sorted = nullptr, **link = &sorted;
    for (su_member *m : members) {
        *link = m;
        link = &m->next;
    }
    *link = nullptr;
    return sorted;
}

sue_info *sDefineUnion(const typehl *members, src_pos pos) {
    sue_info *info = zalloc_record<sue_info>();
    info->type = UNION_TAG;
    su_member *last = nullptr;
    member_names names;
    int size = 0;
    for (const typenodehl *node = members->head; node; node = node->next) {
        KZ_ASSERT(node->code == D_MEMBER);
        const char *name = node->data.member.name;
        if (s_is_duplicate(names, name)) continue;
        su_member *m = sDefineSUMember(1, name, node->data.member.type, node->data.member.width, 0, 0, pos);
        if (!m) continue;
        if (!info->data.su.first_type) info->data.su.first_type = m->type;
        s_append_member(info, last, m, names);
        size = std::max(size, ll_sizeof_type(m->type));
    }
    info->size = size;
    info->data.su.members = s_sort_members(info->data.su.members);
    return info;
}

sue_info *sDefineSUEtype(int kind, const typehl *members, src_pos pos) {
    return kind == STRUCT_TAG ? sDefineStruct(members, pos) : sDefineUnion(members, pos);
}

// ==== Enumerations ==================================================================================

// An enumerator value folded to a char or int constant, or null after 1219.
bool s_enumerator_value(const pcodehl *expr, const_record *value) {
    pcodell_t *c = trn_constant_expression(expr);
    bool ok = trn_is_integer(c->type);
    if (!ok) post_error(1219);
    *value = c->data.expr.cnst;
    pcodellFreeTree(c);
    return ok;
}

int64_t s_constant_number(const const_record &c) {
    KZ_ASSERT(c.type != CONST_FLOAT);
    bool is_signed = c.type == CONST_SCHAR || c.type == CONST_INT || c.type == CONST_SHORT_LONG || c.type == CONST_LONG;
    if (is_signed) return get_signed_constant_value(c.type, c.value.value.int32);
    return get_unsigned_constant_value(c.type, c.value.value.int32);
}

bool s_same_value(const const_record &a, const const_record &b) {
    if (a.type == CONST_FLOAT || b.type == CONST_FLOAT)
        return get_signed_constant_value(a.type, a.value.value.int32) ==
               get_signed_constant_value(b.type, b.value.value.int32);
    return s_constant_number(a) == s_constant_number(b);
}

// The smallest type code that holds every value: from the largest
// non-negative value and, when there are negative ones, the smallest.
int s_storage_code(uint32_t largest, bool has_negative, int64_t smallest) {
    int from_max;
    if (largest & 0x80000000u)
        from_max = CONST_ULONG;
    else if (largest > 0xFFFFFF)
        from_max = CONST_LONG;
    else if (largest > 0x7FFFFF)
        from_max = CONST_USHORT_LONG;
    else if (largest > 0xFFFF)
        from_max = CONST_SHORT_LONG;
    else if (largest > 0x7FFF)
        from_max = CONST_UINT;
    else if (largest > 0xFF)
        from_max = CONST_INT;
    else if (largest >= 0x80)
        from_max = CONST_UCHAR;
    else
        from_max = CONST_SCHAR;
    if (!has_negative) return from_max;
    if (from_max == CONST_ULONG) {
        post_error(2069);
        return CONST_ULONG;
    }
    int from_min;
    if (smallest < -0x800000)
        from_min = CONST_LONG;
    else if (smallest < -0x8000)
        from_min = CONST_SHORT_LONG;
    else if (smallest <= -129)
        from_min = CONST_INT;
    else
        from_min = CONST_SCHAR;
    int code = std::max(from_max, from_min);
    if (code == CONST_UCHAR || code == CONST_UINT || code == CONST_USHORT_LONG) code++;
    return code;
}

void s_append_enumerator(sue_info *info, enum_entry *&last, sym_record *sym) {
    enum_entry *e = zalloc_record<enum_entry>();
    e->sym = sym;
    if (last)
        last->next = e;
    else
        info->data.en.list = e;
    last = e;
}

sue_info *sDefineEnum(const enumhl *list) {
    sue_info *info = zalloc_record<sue_info>();
    info->type = ENUM_TAG;
    enum_entry *last = nullptr;
    const_record running{};
    running.type = CONST_SCHAR;

    for (const enumhl *e = list; e; e = e->next) {
        sym_record *sym = sym_lookup_sym(e->name, 1);
        if (sym && sym->is_enum_const) {
            s_append_enumerator(info, last, sym);
            const_record given = running;
            if (e->value) s_enumerator_value(e->value, &given);
            if (!s_same_value(given, sym->enum_value)) post_error(1172, e->name);
            running = sym->enum_value;
        } else if (sym) {
            // Not an enumeration constant: the name keeps what it was, and
            // the counting goes on from a value given here.
            post_error(1109, e->name);
            const_record given;
            if (e->value && s_enumerator_value(e->value, &given)) running = given;
        } else {
            sym = sym_create_symbol(e->name, nullptr, INTERNAL_LINKAGE, STATIC);
            sym->is_enum_const = 1;
            sym_declare_symbol(sym, 0, NO_POS);
            s_append_enumerator(info, last, sym);
            const_record given;
            if (e->value && s_enumerator_value(e->value, &given)) running = given;
            sym->enum_value = running;
        }
        const_inc(&running);
    }

    uint32_t largest = 0;
    int64_t smallest = 0;
    bool has_negative = false;
    for (const enum_entry *e = info->data.en.list; e; e = e->next) {
        int64_t v = s_constant_number(e->sym->enum_value);
        if (v < 0) {
            has_negative = true;
            smallest = std::min(smallest, v);
        } else {
            largest = std::max(largest, static_cast<uint32_t>(v));
        }
    }
    info->data.en.max_value = largest;
    int code = s_storage_code(largest, has_negative, smallest);
    for (enum_entry *e = info->data.en.list; e; e = e->next) {
        do_convert_constant_type(&e->sym->enum_value, code);
        e->sym->data.var.type = ll_get_constant_type(code);
    }
    info->data.en.storage =
        info->data.en.list ? type_copy(info->data.en.list->sym->data.var.type) : type_copy(int_type);
    info->size = ll_sizeof_type(info->data.en.storage);
    return info;
}

}  // namespace

}  // namespace kz
