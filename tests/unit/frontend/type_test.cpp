/*
 * Checks the type module on small type graphs built by hand: compatibility, copying, references,
 * scalar queries, member look-up and volatility. The builders in the unnamed namespace nest, so an
 * expression reads from the outermost type inwards, each derived record pointing through next at
 * what it derives from. Struct, union and enum records reach their description through a tag
 * entry, and records built on one tag share that description. A self-referencing type therefore
 * needs its tag first and its members afterwards. Each test builds its own graph and usually
 * varies one property, so that a wrong answer points at the rule that broke.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/symtbl.h"
#include "frontend/type.h"

using namespace kz;

namespace {

// Two calls with the same arguments set the same fields, so a test can change one attribute of one
// record and know that nothing else differs. The defaults describe a signed, plain-sized type in
// far RAM.
type_record *basic(int base, bool is_signed = true, bool is_short = false, bool is_long = false) {
    type_record *t = type_create();
    t->kind = BASIC_TYPE;
    t->location = RAM_LOC;
    t->range = FAR_RANGE;
    t->data.basic.base = base;
    t->is_signed = is_signed;
    t->is_short = is_short;
    t->is_long = is_long;
    return t;
}

// Functions are placed in near ROM and the other kinds in far RAM, so two records of one kind
// agree in the attributes that strict comparison looks at. The record keeps the next pointer it is
// given, which lets tests compare inner records by address.
type_record *derived(int kind, type_record *next) {
    type_record *t = type_create();
    t->kind = kind;
    t->location = kind == FUNCTION_TYPE ? ROM_LOC : RAM_LOC;
    t->range = kind == FUNCTION_TYPE ? NEAR_RANGE : FAR_RANGE;
    t->next = next;
    return t;
}

// The element type hangs on next like a pointer's target; only the count is particular to arrays.
type_record *array_of(long count, type_record *element) {
    type_record *t = derived(ARRAY_TYPE, element);
    t->data.array.count = count;
    return t;
}

// The return type hangs on next, while the parameters form a list of their own. The prototyped
// flag is independent of that list: an empty list with true is a prototype without parameters,
// with false a declaration that says nothing about them.
type_record *function(type_record *ret, std::initializer_list<type_record *> params, bool prototyped,
                      bool variadic = false) {
    type_record *t = derived(FUNCTION_TYPE, ret);
    t->is_prototyped = prototyped;
    t->is_variadic = variadic;
    // link is the address where the next node must be stored: first the list head, then the next
    // field of the node just added. That keeps the parameters in written order without a special
    // first case; {char, int} gives params -> char -> int.
    type_param **link = &t->data.funct.params;
    for (type_record *p : params) {
        *link = new type_param{p, AUTO, nullptr, nullptr};
        link = &(*link)->next;
    }
    return t;
}

// The rest of the list comes last, so nested calls read from front to back: member("a", ...,
// member("b", ...)) gives a -> b. A null name makes an anonymous member. The name is duplicated
// because some callers pass the text of a temporary string.
su_member *member(const char *name, type_record *type, int offset, su_member *next = nullptr) {
    return new su_member{name ? strdup(name) : nullptr, type, offset, 0, 0, 0, next};
}

// Starts as a plain char member and then becomes a bit-field, so it differs from member(name,
// basic(BT_CHAR), offset) in the bit-field data alone.
su_member *bitfield(const char *name, int offset, int bit_offset, int width, su_member *next = nullptr) {
    su_member *m = member(name, basic(BT_CHAR), offset, next);
    m->is_bitfield = 1;
    m->bit_offset = bit_offset;
    m->bit_width = width;
    return m;
}

// Without a description, sue stays null and the tag is incomplete. That is not the same as a
// described tag with a null member list, which is a complete aggregate without members; the
// comparison treats the two differently.
tag_entry *tag(const char *name, int kind, su_member *members, int has_description = 1) {
    tag_entry *t = new tag_entry{strdup(name), kind, nullptr};
    if (has_description) {
        t->sue = new sue_info{};
        t->sue->type = kind;
        t->sue->data.su.members = members;
    }
    return t;
}

// Each call makes a new record on the given tag, so two calls with one tag yield different records
// that still name the same type.
type_record *sue(tag_entry *t) {
    type_record *r = type_create();
    r->kind = SUE_TYPE;
    r->location = RAM_LOC;
    r->range = FAR_RANGE;
    r->data.sue.tag = t;
    return r;
}

}  // namespace

// Both modes must give the same answer for each pair: base, signedness and size count even in
// loose comparison, and strictness adds nothing to them.
TEST(Types, BasicRecordsNeedEqualBaseAndModifiers) {
    const struct {
        type_record *a, *b;
        int compatible;
    } cases[] = {
        {basic(BT_INT), basic(BT_INT), 1},
        {basic(BT_INT), basic(BT_INT, true, false, true), 0},    // int vs long int
        {basic(BT_INT), basic(BT_INT, false), 0},                // signed vs unsigned
        {basic(BT_INT, true, true), basic(BT_INT), 0},           // short vs plain
        {basic(BT_CHAR), basic(BT_INT), 0},
        {basic(BT_FLOAT), basic(BT_DOUBLE), 0},
        {basic(BT_INT), derived(POINTER_TYPE, basic(BT_INT)), 0},  // different kinds
    };
    for (const auto &c : cases)
        for (int strict = 0; strict <= 1; strict++)
            EXPECT_EQ(are_types_compatible(c.a, c.b, strict), c.compatible) << "strict " << strict;
}

// Each variant alters one attribute of the outermost record. Loose comparison ignores it and
// strict comparison rejects it, but one level down, behind a pointer, the loose mode rejects it as
// well.
TEST(Types, StrictModeAlsoComparesTheTopRecordsAttributes) {
    struct variant {
        const char *what;
        void (*change)(type_record *);
    };
    const variant variants[] = {
        {"const", [](type_record *t) { t->is_const = 1; }},
        {"volatile", [](type_record *t) { t->is_volatile = 1; }},
        {"space", [](type_record *t) { t->location = ROM_LOC; }},
        {"range", [](type_record *t) { t->range = NEAR_RANGE; }},
    };
    for (const auto &v : variants) {
        SCOPED_TRACE(v.what);
        // A fresh pair for each variant keeps the change made by an earlier one out of the
        // comparison.
        type_record *plain = basic(BT_INT);
        type_record *changed = basic(BT_INT);
        v.change(changed);
        EXPECT_EQ(are_types_compatible(plain, changed, 0), 1);
        EXPECT_EQ(are_types_compatible(plain, changed, 1), 0);
        // behind a pointer the pointees are compared strictly in either mode
        EXPECT_EQ(are_types_compatible(derived(POINTER_TYPE, plain), derived(POINTER_TYPE, changed), 0), 0);
        // a record is always compatible with itself
        EXPECT_EQ(are_types_compatible(changed, changed, 1), 1);
    }
}

// Counts 3 and 5 are compatible even in strict mode, while int and char elements are incompatible
// even in loose mode, so the element type alone decides.
TEST(Types, ArraysIgnoreTheirElementCounts) {
    EXPECT_EQ(are_types_compatible(array_of(3, basic(BT_INT)), array_of(5, basic(BT_INT)), 1), 1);
    EXPECT_EQ(are_types_compatible(array_of(3, basic(BT_INT)), array_of(3, basic(BT_CHAR)), 0), 0);
}

// Parameters are compared when both sides have a prototype: their number, types, storage classes
// and the variadic flag all count. If one side has none, the parameters are skipped, but the
// return types must still agree.
TEST(Types, Functions) {
    auto i = [] { return basic(BT_INT); };
    const struct {
        const char *what;
        type_record *a, *b;
        int compatible;
    } cases[] = {
        {"same prototype", function(i(), {i()}, true), function(i(), {i()}, true), 1},
        {"(int) vs (int, ...)", function(i(), {i()}, true), function(i(), {i()}, true, true), 0},
        {"(int) vs (int, int)", function(i(), {i()}, true), function(i(), {i(), i()}, true), 0},
        {"(int) vs (char)", function(i(), {i()}, true), function(i(), {basic(BT_CHAR)}, true), 0},
        {"unprototyped vs (char, int)", function(i(), {}, false), function(i(), {basic(BT_CHAR), i()}, true), 1},
        {"unprototyped, other return", function(i(), {}, false), function(basic(BT_CHAR), {}, true), 0},
        {"return const int", function(i(), {}, false), function([] {
             // Only the outermost record of the return type is const. Loose mode would ignore that
             // between two plain ints, so the expected 0 shows that return types are compared
             // strictly even when 0 is passed.
             type_record *t = basic(BT_INT);
             t->is_const = 1;
             return t;
         }(), {}, false), 0},
    };
    for (const auto &c : cases) EXPECT_EQ(are_types_compatible(c.a, c.b, 0), c.compatible) << c.what;

    type_record *a = function(i(), {i()}, true);
    type_record *b = function(i(), {i()}, true);
    // The builder gives every parameter AUTO, so after this change the storage class is the single
    // difference between a and b.
    b->data.funct.params->sclass = STATIC;
    EXPECT_EQ(are_types_compatible(a, b, 0), 0) << "storage classes of parameters differ";
}

// Two described tags of one kind are compared by walking both member lists in step, and the walk
// ends with the shorter list. An extra trailing member or an empty list is therefore accepted,
// while a difference before that end is not. The tag names differ in every row and do not count.
TEST(Types, StructTagsCompareTheirMembers) {
    // Two int members at offsets 0 and 2, so rows that use it differ in names only.
    auto ints = [](const char *first, const char *second) {
        return member(first, basic(BT_INT), 0, member(second, basic(BT_INT), 2));
    };
    const struct {
        const char *what;
        tag_entry *a, *b;
        int compatible;
    } cases[] = {
        {"identical layout", tag("s", STRUCT_TAG, ints("a", "b")), tag("t", STRUCT_TAG, ints("a", "b")), 1},
        {"other member name", tag("s", STRUCT_TAG, ints("a", "b")), tag("t", STRUCT_TAG, ints("a", "c")), 0},
        {"extra trailing member", tag("s", STRUCT_TAG, ints("a", "b")),
         tag("t", STRUCT_TAG, member("a", basic(BT_INT), 0)), 1},
        {"mismatch before the shorter end", tag("s", STRUCT_TAG, ints("x", "b")),
         tag("t", STRUCT_TAG, member("a", basic(BT_INT), 0)), 0},
        {"no members", tag("s", STRUCT_TAG, ints("a", "b")), tag("t", STRUCT_TAG, nullptr), 1},
        {"struct vs union", tag("s", STRUCT_TAG, ints("a", "b")), tag("t", UNION_TAG, ints("a", "b")), 0},
        {"member types compared strictly", tag("s", STRUCT_TAG, member("a", basic(BT_INT), 0)),
         tag("t", STRUCT_TAG, member("a", [] {
                 type_record *t = basic(BT_INT);
                 t->is_volatile = 1;
                 return t;
             }(), 0)), 0},
        {"anonymous members match", tag("s", STRUCT_TAG, member(nullptr, basic(BT_CHAR), 0)),
         tag("t", STRUCT_TAG, member(nullptr, basic(BT_CHAR), 0)), 1},
        {"bit-field vs plain", tag("s", STRUCT_TAG, bitfield("f", 0, 0, 3)),
         tag("t", STRUCT_TAG, member("f", basic(BT_CHAR), 0)), 0},
        {"bit offsets differ", tag("s", STRUCT_TAG, bitfield("f", 0, 0, 3)),
         tag("t", STRUCT_TAG, bitfield("f", 0, 1, 3)), 0},
        {"bit widths differ", tag("s", STRUCT_TAG, bitfield("f", 0, 0, 3)),
         tag("t", STRUCT_TAG, bitfield("f", 0, 0, 4)), 0},
        {"incomplete, distinct tags", tag("s", STRUCT_TAG, nullptr, 0), tag("t", STRUCT_TAG, ints("a", "b")), 0},
    };
    for (const auto &c : cases) EXPECT_EQ(are_types_compatible(sue(c.a), sue(c.b), 1), c.compatible) << c.what;

    // Two separate records on one tag: with no members to compare, the identity of the tag has to
    // settle it. The last table row shows the opposite, an incomplete tag against another tag,
    // which must fail.
    tag_entry *incomplete = tag("s", STRUCT_TAG, nullptr, 0);
    EXPECT_EQ(are_types_compatible(sue(incomplete), sue(incomplete), 1), 1) << "same incomplete tag";
}

// The members of a and b are equal throughout, so only the base decides: present on one side it
// must fail, present on both it must match. Each side gets its own record for the base, so the
// bases have to be compared as types and not by record address.
TEST(Types, StructBaseAggregatesMustAgree) {
    tag_entry *base = tag("b", STRUCT_TAG, member("x", basic(BT_INT), 0));
    tag_entry *a = tag("s", STRUCT_TAG, member("a", basic(BT_INT), 0));
    tag_entry *b = tag("t", STRUCT_TAG, member("a", basic(BT_INT), 0));
    a->sue->data.su.parent = sue(base);
    EXPECT_EQ(are_types_compatible(sue(a), sue(b), 0), 0);
    b->sue->data.su.parent = sue(base);
    EXPECT_EQ(are_types_compatible(sue(a), sue(b), 0), 1);
}

// Comparing s with t leads through next back to the pair s and t. The comparison has to stop when
// a pair it is already working on comes up again, or it would never return.
TEST(Types, SelfReferencingStructsCompareWithoutEndlessRecursion) {
    tag_entry *s = tag("s", STRUCT_TAG, nullptr);
    tag_entry *t = tag("t", STRUCT_TAG, nullptr);
    // The tags are made first and empty because a member's type must be able to point back at the
    // tag that holds it.
    s->sue->data.su.members = member("v", basic(BT_INT), 0, member("next", derived(POINTER_TYPE, sue(s)), 2));
    t->sue->data.su.members = member("v", basic(BT_INT), 0, member("next", derived(POINTER_TYPE, sue(t)), 2));
    EXPECT_EQ(are_types_compatible(sue(s), sue(t), 1), 1);

    // Same shape as s, but the first member is called w instead of v. Cutting the recursion short
    // must not turn into a general yes, nor may the earlier match of s with t leak into this pair.
    tag_entry *u = tag("u", STRUCT_TAG, nullptr);
    u->sue->data.su.members = member("w", basic(BT_INT), 0, member("next", derived(POINTER_TYPE, sue(u)), 2));
    EXPECT_EQ(are_types_compatible(sue(s), sue(u), 1), 0);
}

// Enumerations match when their storage types do: char against const char passes although strict
// is 1, char against int fails.
TEST(Types, EnumTagsCompareTheirStorageTypes) {
    tag_entry *a = tag("e", ENUM_TAG, nullptr);
    tag_entry *b = tag("f", ENUM_TAG, nullptr);
    tag_entry *c = tag("g", ENUM_TAG, nullptr);
    // tag() fills in only the member list, so the storage type is set here, before any comparison
    // needs it.
    a->sue->data.en.storage = basic(BT_CHAR);
    b->sue->data.en.storage = basic(BT_CHAR);
    c->sue->data.en.storage = basic(BT_INT);
    b->sue->data.en.storage->is_const = 1;  // storage types compared loosely
    EXPECT_EQ(are_types_compatible(sue(a), sue(b), 1), 1);
    EXPECT_EQ(are_types_compatible(sue(a), sue(c), 1), 0);
}

// Both records get the unknown kind, since different kinds would simply be incompatible and never
// reach the error. EXPECT_DEATH runs the call in a child process, so the test itself carries on.
TEST(Types, ABadKindIsAnInternalError) {
    type_record *a = basic(BT_INT);
    type_record *b = basic(BT_INT);
    a->kind = b->kind = 7;
    EXPECT_DEATH(are_types_compatible(a, b, 0), "Internal compiler error");
}

// The chain has four records: pointer, pointer, function, int. Each must be duplicated, but the
// parameter list and the tag stay shared, so a change to a parameter made through the copy is seen
// through the source too.
TEST(Types, CopyIsDeepAlongNextAndSharesParametersAndTags) {
    tag_entry *t = tag("s", STRUCT_TAG, nullptr);
    type_record *fn = function(basic(BT_INT), {basic(BT_CHAR)}, true);
    type_record *chain = derived(POINTER_TYPE, derived(POINTER_TYPE, fn));
    type_record *copy = type_copy(chain);
    type_record *originals[] = {chain, chain->next, fn, fn->next};
    type_record *c = copy;
    // Walks the copy and its source in step. Every copied record must be a different object of the
    // same kind, and the null check behind the loop shows that the copy ends after the fourth.
    for (type_record *o : originals) {
        ASSERT_NE(c, nullptr);
        EXPECT_NE(c, o);
        EXPECT_EQ(c->kind, o->kind);
        c = c->next;
    }
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(copy->next->next->data.funct.params, fn->data.funct.params);
    type_record *s = sue(t);
    type_record *scopy = type_copy(s);
    EXPECT_EQ(scopy->data.sue.tag, t);
    EXPECT_EQ(type_copy(nullptr), nullptr);
    type_free(copy);
    type_free(scopy);
}

// The ROM location and the volatile flag belong to the target and must not show up on the pointer.
// The pointer's next is the target itself, not a copy, so both see later changes to it.
TEST(Types, ReferenceIsAConstFarDataPointerToTheSameChain) {
    type_record *target = basic(BT_INT);
    target->location = ROM_LOC;
    target->is_volatile = 1;
    type_record *p = type_reference(target);
    EXPECT_EQ(p->kind, POINTER_TYPE);
    EXPECT_EQ(p->location, RAM_LOC);
    EXPECT_EQ(p->range, FAR_RANGE);
    EXPECT_EQ(p->is_const, 1);
    EXPECT_EQ(p->is_volatile, 0);
    EXPECT_EQ(p->next, target);
}

TEST(Types, ScalarQueryAndReturnType) {
    EXPECT_TRUE(is_type_scalar(basic(BT_CHAR)));
    EXPECT_TRUE(is_type_scalar(basic(BT_INT)));
    EXPECT_TRUE(is_type_scalar(basic(BT_FLOAT)));
    EXPECT_TRUE(is_type_scalar(basic(BT_DOUBLE)));
    // The outermost record decides: a pointer is scalar even though the void it points at is not.
    EXPECT_TRUE(is_type_scalar(derived(POINTER_TYPE, basic(BT_VOID))));
    EXPECT_FALSE(is_type_scalar(basic(BT_VOID)));
    EXPECT_FALSE(is_type_scalar(array_of(2, basic(BT_INT))));
    EXPECT_FALSE(is_type_scalar(function(basic(BT_INT), {}, false)));
    EXPECT_FALSE(is_type_scalar(sue(tag("s", STRUCT_TAG, nullptr))));

    // A pointer return type has two records, and both must be new in the result, so a caller can
    // alter any part of it without touching the function's own type.
    type_record *ret = derived(POINTER_TYPE, basic(BT_CHAR));
    type_record *fn = function(ret, {}, false);
    type_record *copy = type_function_return_type(fn);
    EXPECT_NE(copy, ret);
    EXPECT_NE(copy->next, ret->next);
    EXPECT_EQ(copy->kind, POINTER_TYPE);
    EXPECT_EQ(copy->next->data.basic.base, BT_CHAR);
    // Two ways to have no return type: the record is not a function, or it is a function whose
    // next is null.
    EXPECT_DEATH(type_function_return_type(ret), "Internal compiler error");
    EXPECT_DEATH(type_function_return_type(derived(FUNCTION_TYPE, nullptr)), "Internal compiler error");
}

// The outer struct holds a, an anonymous union, a named struct and an anonymous enum. Look-up
// enters the union but not the named struct, has to pass over the enum, which has no members to
// enter, and finally turns to the base.
TEST(Types, MemberLookupEntersAnonymousAggregatesAndBases) {
    tag_entry *inner = tag("__tag_0", UNION_TAG, member("u1", basic(BT_INT), 0, member("u2", basic(BT_CHAR), 0)));
    tag_entry *named = tag("n", STRUCT_TAG, member("hidden", basic(BT_INT), 0));
    tag_entry *en = tag("e", ENUM_TAG, nullptr);
    tag_entry *outer = tag("s", STRUCT_TAG,
                           member("a", basic(BT_CHAR), 0,
                                  member(nullptr, sue(inner), 1,
                                         member("n", sue(named), 3, member(nullptr, sue(en), 5)))));
    tag_entry *base = tag("b", STRUCT_TAG, member("from_base", basic(BT_INT), 0));
    outer->sue->data.su.parent = sue(base);

    EXPECT_STREQ(type_lookup_su_member(outer->sue, "a")->name, "a");
    // u2 is second in the union, so the search must go past u1. The result is the union's own
    // member record and not a copy.
    su_member *u2 = type_lookup_su_member(outer->sue, "u2");
    ASSERT_NE(u2, nullptr);
    EXPECT_EQ(u2, inner->sue->data.su.members->next);
    EXPECT_EQ(type_lookup_su_member(outer->sue, "hidden"), nullptr) << "named aggregates are not entered";
    EXPECT_STREQ(type_lookup_su_member(outer->sue, "from_base")->name, "from_base");
    EXPECT_EQ(type_lookup_su_member(outer->sue, "missing"), nullptr);
}

// A large aggregate is looked up through an index made at its first
// look-up: each name finds what the walk finds first, asked once or again.
TEST(Types, MemberLookupOfALargeAggregateFindsWhatTheWalkFinds) {
    // x and y occur twice: the outer x stands before the union, the outer y behind it. In walking
    // order the outer x comes first, but the union's y does, so an index that let later names
    // overwrite earlier ones, or preferred outer ones, would be caught.
    tag_entry *inner = tag("__tag_1", UNION_TAG, member("x", basic(BT_INT), 0, member("y", basic(BT_CHAR), 0)));
    tag_entry *named = tag("n", STRUCT_TAG, member("hidden", basic(BT_INT), 0));
    su_member *filler = member("y", basic(BT_CHAR), 40);  // behind the union's y
    // Counting down while prepending leaves f0 at the front and f19 just before y. Member fk gets
    // offset 20 + k, so f3 lies at 23.
    for (int k = 19; k >= 0; k--) filler = member(("f" + std::to_string(k)).c_str(), basic(BT_CHAR), 20 + k, filler);
    su_member *x = member("x", basic(BT_CHAR), 0, member(nullptr, sue(inner), 1, member("n", sue(named), 3, filler)));
    tag_entry *outer = tag("big", STRUCT_TAG, x);
    // The base has an f3 of its own at offset 2. Finding 23 below shows that the struct's own
    // member wins.
    tag_entry *base = tag("b", STRUCT_TAG, member("from_base", basic(BT_INT), 0, member("f3", basic(BT_INT), 2)));
    outer->sue->data.su.parent = sue(base);

    // The first round may build the index and the second must reuse it; names that are not found
    // have to stay not found as well.
    for (int round = 0; round < 2; round++) {
        EXPECT_EQ(type_lookup_su_member(outer->sue, "x"), x) << "the outer x stands before the union's";
        EXPECT_EQ(type_lookup_su_member(outer->sue, "y"), inner->sue->data.su.members->next);
        EXPECT_EQ(type_lookup_su_member(outer->sue, "f3")->offset, 23) << "a base's member stands behind";
        EXPECT_STREQ(type_lookup_su_member(outer->sue, "from_base")->name, "from_base");
        EXPECT_EQ(type_lookup_su_member(outer->sue, "hidden"), nullptr);
        EXPECT_EQ(type_lookup_su_member(outer->sue, "missing"), nullptr);
    }
    // Proves that the struct, with 24 members in its own list, took the indexed path; otherwise
    // the checks above would only have tested the plain walk.
    EXPECT_NE(outer->sue->index, nullptr);
}

// Volatility is inherited from parts that lie inside the object: members, nested aggregates and
// array elements. The only volatile record here is flag, the element type of an array member.
TEST(Types, VolatileMembersAndElementsMakeTheAggregateVolatile) {
    type_record *flag = basic(BT_CHAR);
    flag->is_volatile = 1;
    tag_entry *plain = tag("p", STRUCT_TAG, member("a", basic(BT_CHAR), 0));
    tag_entry *deep = tag("d", STRUCT_TAG, member("a", basic(BT_CHAR), 0, member("f", array_of(2, flag), 1)));
    tag_entry *holder = tag("h", STRUCT_TAG, member("p", sue(plain), 0, member("d", sue(deep), 1)));
    for (int round = 0; round < 2; round++) {  // the second asks what the first kept
        EXPECT_EQ(type_has_volatile(sue(plain)), 0);
        // The search goes array, holder, past the plain member p, then d, its member f, that
        // member's array, and at last flag.
        EXPECT_EQ(type_has_volatile(array_of(3, sue(holder))), 1);
        EXPECT_EQ(type_has_volatile(sue(deep)), 1);
        EXPECT_EQ(type_has_volatile(derived(POINTER_TYPE, sue(deep))), 0) << "a pointee is another object";
    }
}
