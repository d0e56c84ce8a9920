// Type records: creation, copy, compatibility and member lookup.
#include "frontend/type.h"
#include "common/pool.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/assert.h"
#include "common/cerror.h"
#include "frontend/symtbl.h"

namespace kz {

// Creates, copies, frees and compares chains of type records, and finds members of structs and
// unions by name. Creation, copying and freeing share the one pool s_types. Comparison recurses
// along next and, for tags, into their descriptions, where s_compare_stack ends cycles. A member
// look-up walks a small aggregate but builds an index for a large one; the index and the answer
// about volatile members are kept in the description for later calls.
type_record *char_type = nullptr;
type_record *unsigned_char_type = nullptr;
type_record *int_type = nullptr;
type_record *short_int_type = nullptr;
type_record *short_long_int_type = nullptr;
type_record *long_int_type = nullptr;
type_record *float_type = nullptr;
type_record *double_type = nullptr;
type_record *long_double_type = nullptr;
type_record *void_type = nullptr;
type_record *default_function_type = nullptr;
type_record *void_function_type = nullptr;

namespace {

// Pairs of descriptions whose comparison is under way. A struct that points
// to itself would otherwise compare its pointee with the other struct's
// pointee for ever; a pair met again is taken as compatible, since any
// difference shows up in the comparison that is already running.
std::vector<std::pair<const sue_info *, const sue_info *>> s_compare_stack;

// Members are paired by position, so the same members in another order do not match. An unnamed
// member compares as the empty name.
int s_are_member_lists_compatible(const su_member *a, const su_member *b) {
    int result = 1;
    for (; a && b; a = a->next, b = b->next) {
        const char *na = a->name ? a->name : "";
        const char *nb = b->name ? b->name : "";
        if (strcmp(na, nb) != 0) result = 0;
        if (!are_types_compatible(a->type, b->type, 1)) result = 0;
        if (a->is_bitfield != b->is_bitfield) result = 0;
        if (a->is_bitfield && (a->bit_offset != b->bit_offset || a->bit_width != b->bit_width)) result = 0;
    }
    return result;
}

// Struct and union descriptions are compared by base aggregate first and then by members; a list
// is compared only when both sides have one.
int s_are_descriptions_compatible(const sue_info *a, const sue_info *b) {
    if (a->type != b->type) return 0;
    // Two enums match on their storage types alone; the enumerators are not looked at.
    if (a->type == ENUM_TAG) return are_types_compatible(a->data.en.storage, b->data.en.storage, 0);
    for (const auto &pair : s_compare_stack)
        if (pair.first == a && pair.second == b) return 1;
    // Pushed before the base and the members are compared, because that comparison may come back
    // to this same pair through a pointer.
    s_compare_stack.emplace_back(a, b);
    int result = 1;
    const type_record *pa = a->data.su.parent;
    const type_record *pb = b->data.su.parent;
    if ((pa == nullptr) != (pb == nullptr) || (pa && !are_types_compatible(pa, pb, 0))) result = 0;
    if (result && a->data.su.members && b->data.su.members)
        result = s_are_member_lists_compatible(a->data.su.members, b->data.su.members);
    // Every path after the push has to reach this pop, so differences above set result instead of
    // returning.
    s_compare_stack.pop_back();
    return result;
}

// One and the same tag matches itself even while it is incomplete; two different tags need a
// description each.
int s_are_tags_compatible(const tag_entry *a, const tag_entry *b) {
    if (a == b) return 1;
    if (!a || !b || !a->sue || !b->sue) return 0;
    return s_are_descriptions_compatible(a->sue, b->sue);
}

int s_are_functions_compatible(const type_record *a, const type_record *b) {
    if (!are_types_compatible(a->next, b->next, 1)) return 0;
    // Without a prototype on both sides only the return types decide.
    if (!a->is_prototyped || !b->is_prototyped) return 1;
    const type_param *pa = a->data.funct.params;
    const type_param *pb = b->data.funct.params;
    for (; pa && pb; pa = pa->next, pb = pb->next)
        if (!are_types_compatible(pa->type, pb->type, 1) || pa->sclass != pb->sclass) return 0;
    // One list ended before the other: the parameter counts differ.
    if (pa || pb) return 0;
    return a->is_variadic == b->is_variadic;
}

// The description of a struct or union tag behind a type, or none.
const sue_info *s_aggregate_of(const type_record *type) {
    // Accepts null, so callers can pass a parent that was not given and get none back.
    if (!type || type->kind != SUE_TYPE || !type->data.sue.tag) return nullptr;
    const sue_info *info = type->data.sue.tag->sue;
    if (!info || info->type == ENUM_TAG) return nullptr;
    return info;
}

}  // namespace

namespace {

// A module makes type records by the hundred thousand and keeps most of them.
record_pool s_types = make_record_pool(sizeof(type_record));

}  // namespace

type_record *type_create() { return pool_record<type_record>(s_types); }

type_record *type_copy(const type_record *type) {
    type_record *head = nullptr;
    // link points at the place where the next copy is hung, which keeps the order and needs no
    // special case for the head.
    type_record **link = &head;
    for (; type; type = type->next) {
        type_record *copy = type_create();
        *copy = *type;
        // The assignment also copied next, which still points into the source chain.
        copy->next = nullptr;
        *link = copy;
        link = &copy->next;
    }
    return head;
}

void type_free(type_record *type) {
    while (type) {
        // Read before the release, since the pool may reuse the record.
        type_record *next = type->next;
        pool_release(s_types, type);
        type = next;
    }
}

// The given chain becomes part of the result: a later type_free of the pointer releases the
// pointee's records too.
type_record *type_reference(type_record *type) {
    type_record *pointer = type_create();
    pointer->kind = POINTER_TYPE;
    pointer->location = RAM_LOC;
    pointer->range = FAR_RANGE;
    pointer->is_const = 1;
    pointer->is_volatile = 0;
    pointer->next = type;
    return pointer;
}

// Follows arrays down to their element. An array of volatile int gives 1 through its element
// record, a pointer to volatile int gives 0. A struct can contain itself only through a pointer,
// so the recursion ends.
int type_has_volatile(const type_record *type) {
    for (; type; type = type->next) {
        if (type->is_volatile) return 1;
        if (type->kind == SUE_TYPE) {
            const tag_entry *tag = type->data.sue.tag;
            // Nothing is cached for an incomplete tag, so the question is asked afresh once it has
            // a description.
            if (!tag || !tag->sue || tag->sue->type == ENUM_TAG) return 0;
            sue_info *info = tag->sue;
            if (!info->has_volatile) {
                bool some = false;
                for (const su_member *m = info->data.su.members; m && !some; m = m->next)
                    some = type_has_volatile(m->type) != 0;
                if (!some && info->data.su.parent) some = type_has_volatile(info->data.su.parent) != 0;
                info->has_volatile = some ? 2 : 1;
            }
            return info->has_volatile == 2 ? 1 : 0;
        }
        // A pointer's pointee is another object; an array's element is not.
        if (type->kind != ARRAY_TYPE) return 0;
    }
    return 0;
}

int are_types_compatible(const type_record *a, const type_record *b, int strict) {
    // Also answers 1 when both are null.
    if (a == b) return 1;
    if (!a || !b) return 0;
    if (a->kind != b->kind) return 0;
    int result;
    switch (a->kind) {
    case BASIC_TYPE:
        result = a->data.basic.base == b->data.basic.base && a->is_signed == b->is_signed &&
                 a->is_short == b->is_short && a->is_long == b->is_long;
        break;
    case SUE_TYPE: result = s_are_tags_compatible(a->data.sue.tag, b->data.sue.tag); break;
    case POINTER_TYPE:
    // The strict flag is 1 here whatever the caller passed. char and const char match when strict
    // is 0, but pointers to them do not.
    case ARRAY_TYPE: result = are_types_compatible(a->next, b->next, 1); break;
    case FUNCTION_TYPE: result = s_are_functions_compatible(a, b); break;
    default: KZ_ASSERT(0 && "type kind"); return 0;
    }
    if (strict && (a->location != b->location || a->range != b->range || a->is_const != b->is_const ||
                   a->is_volatile != b->is_volatile))
        result = 0;
    return result ? 1 : 0;
}

// void, aggregates, arrays and functions give 0.
int is_type_scalar(const type_record *type) {
    if (!type) return 0;
    if (type->kind == POINTER_TYPE) return 1;
    if (type->kind != BASIC_TYPE) return 0;
    switch (type->data.basic.base) {
    case BT_CHAR:
    case BT_INT:
    case BT_FLOAT:
    case BT_DOUBLE: return 1;
    default: return 0;
    }
}

// The caller owns the copy and may change or free it without touching the function type.
type_record *type_function_return_type(const type_record *type) {
    KZ_ASSERT(type && type->kind == FUNCTION_TYPE && type->next);
    return type_copy(type->next);
}

// The keys are views of the members' own name strings, so those strings must outlive the index.
struct su_member_index {
    std::unordered_map<std::string_view, su_member *> by_name;
};

namespace {

// An aggregate of fewer members is walked: its index would cost more.
constexpr int s_members_walked = 16;

// An anonymous member is searched completely, with its own base, before the next member is looked
// at; the base of info comes last.
su_member *s_walk_su_members(const sue_info *info, const char *name) {
    if (!info || info->type == ENUM_TAG) return nullptr;
    for (su_member *m = info->data.su.members; m; m = m->next) {
        if (m->name) {
            if (strcmp(m->name, name) == 0) return m;
        } else if (const sue_info *inner = s_aggregate_of(m->type)) {
            if (su_member *found = type_lookup_su_member(inner, name)) return found;
        }
    }
    return type_lookup_su_member(s_aggregate_of(info->data.su.parent), name);
}

// The index of a large aggregate (made at its first look-up), or null.
su_member_index *s_member_index_of(const sue_info *info) {
    if (info->index) return info->index;
    int count = 0;
    // Counting stops at the limit, so a long list is not walked to its end just to choose the
    // method.
    for (const su_member *m = info->data.su.members; m && count < s_members_walked; m = m->next) count++;
    if (count < s_members_walked) return nullptr;
    std::vector<su_member *> found;
    type_findable_su_members(info, found);
    su_member_index *index = new su_member_index;
    // emplace keeps the first entry of a name, so a member hides one of the same name in the base,
    // as in the walk.
    for (su_member *m : found) index->by_name.emplace(m->name, m);
    // The description is const to look-ups; only this cache is written through the cast.
    const_cast<sue_info *>(info)->index = index;
    return index;
}

}  // namespace

su_member *type_lookup_su_member(const sue_info *info, const char *name) {
    // The enum test has to come first, because the index code reads the struct arm of the union.
    if (!info || !name || info->type == ENUM_TAG) return nullptr;
    if (const su_member_index *index = s_member_index_of(info)) {
        auto found = index->by_name.find(name);
        return found == index->by_name.end() ? nullptr : found->second;
    }
    return s_walk_su_members(info, name);
}

void type_findable_su_members(const sue_info *info, std::vector<su_member *> &found) {
    // A null aggregate ends the recursion along the bases.
    if (!info || info->type == ENUM_TAG) return;
    for (su_member *m = info->data.su.members; m; m = m->next) type_findable_through(m, found);
    type_findable_su_members(s_aggregate_of(info->data.su.parent), found);
}

// An unnamed member that is no struct or union adds nothing.
void type_findable_through(su_member *member, std::vector<su_member *> &found) {
    if (member->name)
        found.push_back(member);
    else
        type_findable_su_members(s_aggregate_of(member->type), found);
}

}  // namespace kz
