// Layout of structures, unions, bit-fields and enumerations: member offsets,
// bit positions, sizes, the order of union members and the storage type of
// an enumeration, with the diagnostics of member and enumerator
// declarations.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "translate/semantics_fixture.h"

using namespace semantics_test;

namespace {

// Codes are the specifier words in the order they are appended, outermost part first, so
// {D_FUNCTION, D_INT} is a function returning int. A width of -1 means the member has no width at
// all, which differs from 0, the width of a real zero-width bit-field.
struct member_decl {
    const char *name;  // null for an unnamed member
    std::vector<int> codes;
    int width;  // bit-field width, or -1
};

// Serves both for the expected rows and for what layout_of() reads back. When is_bitfield is 0,
// expect_layout() skips bit_offset and bit_width, so the zeros written there in the tables are
// fillers.
struct member_layout {
    const char *name;
    int offset;
    int is_bitfield;
    int bit_offset;
    int bit_width;
};

// Builds the unresolved syntax node of a struct or union definition. Nothing enters the symbol
// table until the node is resolved, so a test may still change it first, as the base list test
// does.
typenodehl *aggregate_of(int code, const char *tag, const std::vector<member_decl> &members) {
    typenodehl *n = new_typenodehl(code);
    n->data.su.name = strdup(tag);
    n->data.su.members = new_typehl();
    for (const member_decl &m : members) {
        typehl *type = new_typehl();
        for (int c : m.codes) typehl_append(type, new_typenodehl(c));
        // The width expression is null when the width is -1 and a constant otherwise, so a width
        // of 0 still reaches the resolver as a bit-field.
        typehl_append(n->data.su.members,
                      member(m.name, type, m.width >= 0 ? hl_constant(CONST_INT, static_cast<uint32_t>(m.width)) : nullptr));
    }
    return n;
}

// Resolving the definition also enters the tag, which later lookups of the same name rely on.
// Messages are checked just where a caller wraps this call in diagnostics().
type_record *define(int code, const char *tag, const std::vector<member_decl> &members) {
    return resolve(with(new_typehl(), aggregate_of(code, tag, members)));
}

// Reads members in the order of the stored list, which for a union is the sorted order and not the
// declared one. The type must be a struct or union whose tag is already defined, because the sue
// pointer of a tag that was merely referred to is null and is followed here without a test.
std::vector<member_layout> layout_of(const type_record *t) {
    std::vector<member_layout> out;
    for (const su_member *m = t->data.sue.tag->sue->data.su.members; m; m = m->next)
        out.push_back({m->name, m->offset, m->is_bitfield, m->bit_offset, m->bit_width});
    return out;
}

void expect_layout(const std::vector<member_layout> &expected, const std::vector<member_layout> &actual) {
    // A length mismatch leaves this helper before the loop could index past the shorter list. It
    // returns from the helper alone, so the calling test carries on with its own checks.
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); i++) {
        SCOPED_TRACE(i);
        // EXPECT_STREQ takes two null names as equal and a null as different from an empty string,
        // so unnamed members are matched exactly.
        EXPECT_STREQ(expected[i].name, actual[i].name);
        EXPECT_EQ(expected[i].offset, actual[i].offset);
        EXPECT_EQ(expected[i].is_bitfield, actual[i].is_bitfield);
        if (expected[i].is_bitfield) {
            EXPECT_EQ(expected[i].bit_offset, actual[i].bit_offset);
            EXPECT_EQ(expected[i].bit_width, actual[i].bit_width);
        }
    }
}

// The size is in bytes. An empty messages list is a check too: the declaration must then report
// nothing.
struct struct_case {
    const char *what;
    std::vector<member_decl> members;
    std::vector<member_layout> layout;
    int size;
    numbers messages;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the description for a
// failing row instead of a dump of the object's bytes.
void PrintTo(const struct_case &c, std::ostream *os) { *os << c.what; }

// Offsets follow from int taking 2 bytes, long and float 4, and bit-fields sharing single bytes.
// In the packing row, a takes bit 0, b bits 1 and 2, and c bits 3 to 7, which fills byte 0 (1 + 2
// + 5 = 8), so d opens byte 1 and the size is 2. In the second row, b uses 3 bits of byte 1 and c
// needs 6; as 3 + 6 = 9 exceeds 8, c starts byte 2 and d lands in byte 3. Zero-width fields leave
// no entry in the expected list.
const struct_case struct_cases[] = {
    {"plain members follow each other without gaps",
     {{"a", {D_CHAR}, -1}, {"b", {D_INT}, -1}, {"c", {D_LONG}, -1}, {"d", {D_FLOAT}, -1}},
     {{"a", 0, 0, 0, 0}, {"b", 1, 0, 0, 0}, {"c", 3, 0, 0, 0}, {"d", 7, 0, 0, 0}},
     11,
     {}},
    {"a bit-field that does not fit starts the next byte",
     {{"a", {D_CHAR}, -1}, {"b", {D_INT}, 3}, {"c", {D_INT}, 6}, {"d", {D_CHAR}, -1}},
     {{"a", 0, 0, 0, 0}, {"b", 1, 1, 0, 3}, {"c", 2, 1, 0, 6}, {"d", 3, 0, 0, 0}},
     4,
     {}},
    {"bit-fields pack from the low bit",
     {{"a", {D_UNSIGNED}, 1}, {"b", {D_UNSIGNED}, 2}, {"c", {D_UNSIGNED}, 5}, {"d", {D_UNSIGNED}, 1}},
     {{"a", 0, 1, 0, 1}, {"b", 0, 1, 1, 2}, {"c", 0, 1, 3, 5}, {"d", 1, 1, 0, 1}},
     2,
     {}},
    {"a zero width closes the byte",
     {{"a", {D_UNSIGNED}, 4}, {nullptr, {D_UNSIGNED}, 0}, {"b", {D_UNSIGNED}, 4}},
     {{"a", 0, 1, 0, 4}, {"b", 1, 1, 0, 4}},
     2,
     {}},
    {"a zero width on a closed byte changes nothing",
     {{"a", {D_CHAR}, -1}, {nullptr, {D_UNSIGNED}, 0}, {"b", {D_UNSIGNED}, 2}},
     {{"a", 0, 0, 0, 0}, {"b", 1, 1, 0, 2}},
     2,
     {}},
    {"a named 8-bit field is an ordinary char member",
     {{"a", {D_UNSIGNED}, 3}, {"b", {D_UNSIGNED}, 8}, {"c", {D_CHAR}, -1}},
     {{"a", 0, 1, 0, 3}, {"b", 1, 0, 0, 0}, {"c", 2, 0, 0, 0}},
     3,
     {}},
    {"an unnamed 8-bit field after 3 used bits moves to the next byte",
     {{"a", {D_UNSIGNED}, 3}, {nullptr, {D_UNSIGNED}, 8}, {"c", {D_CHAR}, -1}},
     {{"a", 0, 1, 0, 3}, {nullptr, 1, 1, 0, 8}, {"c", 2, 0, 0, 0}},
     3,
     {}},
    {"an ordinary member after bits starts a new byte",
     {{"a", {D_UNSIGNED}, 2}, {"b", {D_INT}, -1}, {"c", {D_UNSIGNED}, 7}},
     {{"a", 0, 1, 0, 2}, {"b", 1, 0, 0, 0}, {"c", 3, 1, 0, 7}},
     4,
     {}},
    {"a width above 8 is cut to a named 8-bit member",
     {{"x", {D_INT}, 9}, {"y", {D_CHAR}, -1}},
     {{"x", 0, 0, 0, 0}, {"y", 1, 0, 0, 0}},
     2,
     {1171}},
    {"a bit-field of a type without bits is a char field",
     {{"f", {D_FLOAT}, 3}},
     {{"f", 0, 1, 0, 3}},
     1,
     {1170}},
    {"a repeated member name is left out",
     {{"a", {D_INT}, -1}, {"a", {D_LONG}, -1}, {"b", {D_CHAR}, -1}},
     {{"a", 0, 0, 0, 0}, {"b", 2, 0, 0, 0}},
     3,
     {1513}},
    {"an unnamed member of a struct becomes a named char",
     {{nullptr, {D_LONG}, -1}, {"b", {D_CHAR}, -1}},
     {{"__tag_0", 0, 0, 0, 0}, {"b", 1, 0, 0, 0}},
     2,
     {1169}},
    {"a member of function type is a pointer to it",
     {{"f", {D_FUNCTION, D_INT}, -1}, {"g", {D_CHAR}, -1}},
     {{"f", 0, 0, 0, 0}, {"g", 2, 0, 0, 0}},
     3,
     {1156}},
    {"a member array of unknown size keeps one element",
     {{"c", {D_CHAR}, -1}, {"p", {D_ARRAY, D_INT}, -1}, {"d", {D_CHAR}, -1}},
     {{"c", 0, 0, 0, 0}, {"p", 1, 0, 0, 0}, {"d", 3, 0, 0, 0}},
     4,
     {1516}},
};

// Combines the semantics fixture with a table row as parameter; GoogleTest constructs a new
// fixture object for each row.
class StructLayout : public Semantics, public ::testing::WithParamInterface<struct_case> {};

TEST_P(StructLayout, OffsetsBitsAndSize) {
    const struct_case &c = GetParam();
    // Declared outside the lambda because diagnostics() hands back the message numbers, and the
    // resolved type has to survive for the checks below.
    type_record *t = nullptr;
    EXPECT_EQ(c.messages, diagnostics([&] { t = define(D_STRUCT, "S", c.members); }));
    // The kind is asserted before data.sue is read, since that part of the record has meaning just
    // for tagged types.
    ASSERT_EQ(t->kind, SUE_TYPE);
    EXPECT_EQ(t->data.sue.tag->sue->type, STRUCT_TAG);
    expect_layout(c.layout, layout_of(t));
    EXPECT_EQ(c.size, ll_sizeof_type(t));
}

// Test names may hold only letters, digits and underscores, so the row index is used in place of
// the description with its spaces. Inserting a row in the middle renumbers the cases after it.
INSTANTIATE_TEST_SUITE_P(Cases, StructLayout, ::testing::ValuesIn(struct_cases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

// The declared base type gives a field its signedness and nothing else: int becomes char, while
// unsigned long and unsigned int become uchar. The widths 3 and 4 share a byte, since 3 + 4 = 7,
// so u begins at bit 3. The named 8-bit n is stored as a plain uchar without bit information.
TEST_F(Semantics, BitFieldTypesAreCharsKeepingTheirSignedness) {
    type_record *t = define(D_STRUCT, "S",
                            {{"s", {D_INT}, 3}, {"u", {D_UNSIGNED, D_LONG}, 4}, {"n", {D_UNSIGNED, D_INT}, 8}});
    const su_member *s = t->data.sue.tag->sue->data.su.members;
    const su_member *u = s->next, *n = u->next;
    EXPECT_EQ(type_text(s->type), "char");
    EXPECT_EQ(type_text(u->type), "uchar");
    EXPECT_EQ(type_text(n->type), "uchar");
    // The member's type record carries the bit position and width as well as the member entry
    // does, so both copies have to agree when the layout changes.
    EXPECT_TRUE(s->type->is_bitfield);
    EXPECT_EQ(s->type->bit_width, 3);
    EXPECT_EQ(u->type->bit_offset, 3);
    EXPECT_FALSE(n->type->is_bitfield);
}

TEST_F(Semantics, MemberOfIncompleteTypeBecomesChar) {
    // This reference creates the tag without a definition, and it runs outside diagnostics(), so
    // the single 1165 expected below comes from resolving Outer.
    resolve(with(new_typehl(), tag_reference(D_STRUCT, "Later")));
    type_record *t = nullptr;
    EXPECT_EQ(numbers{1165}, diagnostics([&] {
                  typehl *inner = with(new_typehl(), tag_reference(D_STRUCT, "Later"));
                  typenodehl *n = new_typenodehl(D_STRUCT);
                  n->data.su.name = strdup("Outer");
                  n->data.su.members = with(new_typehl(), member("x", inner));
                  t = resolve(with(new_typehl(), n));
              }));
    // The refused member counts as one char, which keeps the enclosing struct complete with a size
    // of 1.
    EXPECT_EQ(ll_sizeof_type(t), 1);
}

TEST_F(Semantics, BitFieldWidthThatIsNotAConstant) {
    // The object has to exist before the width is evaluated, so that v is found as a variable and
    // not as an undeclared name.
    object("v", resolve({D_INT}));
    type_record *t = nullptr;
    typehl *members = with(new_typehl(), member("f", specifiers({D_INT}), hl_ident("v")));
    members = with(members, member("g", specifiers({D_INT}), hl_constant(CONST_FLOAT, 0x40000000u)));
    typenodehl *n = new_typenodehl(D_STRUCT);
    n->data.su.name = strdup("S");
    n->data.su.members = members;
    // A variable width folds to 1 after 1219; a float width is 1170 and 8.
    EXPECT_EQ((numbers{1219, 1170}), diagnostics([&] { t = resolve(with(new_typehl(), n)); }));
    // f takes one bit of byte 0. g ends up with width 8 and, being named, turns into an ordinary
    // char member in byte 1, so its bit columns are not compared.
    expect_layout({{"f", 0, 1, 0, 1}, {"g", 1, 0, 0, 0}}, layout_of(t));
}

// ---- Unions -------------------------------------------------------------------------

TEST_F(Semantics, UnionMembersAtByteZeroSortedByName) {
    // The members are declared as l and then c, the reverse of their alphabetical order, so the
    // sorting shows in the stored list.
    type_record *t = define(D_UNION, "U", {{"l", {D_LONG}, -1}, {"c", {D_CHAR}, -1}});
    const sue_info *info = t->data.sue.tag->sue;
    EXPECT_EQ(info->type, UNION_TAG);
    EXPECT_EQ(ll_sizeof_type(t), 4);
    expect_layout({{"c", 0, 0, 0, 0}, {"l", 0, 0, 0, 0}}, layout_of(t));
    // Sorting loses the declared order, so the type of the first declared member is kept apart: c
    // heads the list, yet first_type is the long of l.
    EXPECT_EQ(type_text(info->data.su.first_type), "long");
}

// Sorting has to be stable for unnamed members: int was declared before long and stays before it,
// and both go ahead of a, b and z. The bit-field b starts at bit 0 of byte 0 like a member on its
// own, and the size of 4 comes from the unnamed long, the widest member.
TEST_F(Semantics, UnionOrderPutsUnnamedMembersFirstAndKeepsTheirOrder) {
    type_record *t = define(D_UNION, "U",
                            {{"z", {D_CHAR}, -1},
                             {nullptr, {D_INT}, -1},
                             {"b", {D_UNSIGNED}, 3},
                             {nullptr, {D_LONG}, -1},
                             {"a", {D_SHORT, D_LONG}, -1}});
    std::vector<member_layout> layout = layout_of(t);
    // Stops here when the list is short, because m->next is followed below.
    ASSERT_EQ(layout.size(), 5u);
    const su_member *m = t->data.sue.tag->sue->data.su.members;
    // Both unnamed members have a null name and offset 0, so their types are the one thing that
    // shows which comes first.
    EXPECT_EQ(type_text(m->type), "int");
    EXPECT_EQ(type_text(m->next->type), "long");
    expect_layout({{nullptr, 0, 0, 0, 0},
                   {nullptr, 0, 0, 0, 0},
                   {"a", 0, 0, 0, 0},
                   {"b", 0, 1, 0, 3},
                   {"z", 0, 0, 0, 0}},
                  layout);
    EXPECT_EQ(ll_sizeof_type(t), 4);
    // z was declared first, so first_type is char although z is last in the sorted list.
    EXPECT_EQ(type_text(t->data.sue.tag->sue->data.su.first_type), "char");
}

// A lookup by name descends into an unnamed struct member. Inside that struct x takes byte 0 and y
// begins at byte 1; the struct itself lies at offset 0 of the union, so y is found at 0 + 1 = 1.
// The union is 4 bytes, the larger of the 3-byte struct and the long.
TEST_F(Semantics, AnonymousMemberOfAUnionIsSearchedThrough) {
    typenodehl *inner = aggregate_of(D_STRUCT, "__tag_9", {{"x", {D_CHAR}, -1}, {"y", {D_INT}, -1}});
    typenodehl *n = new_typenodehl(D_UNION);
    n->data.su.name = strdup("U");
    n->data.su.members = with(new_typehl(), member(nullptr, with(new_typehl(), inner)));
    n->data.su.members = with(n->data.su.members, member("l", specifiers({D_LONG})));
    type_record *t = nullptr;
    EXPECT_EQ(numbers{}, diagnostics([&] { t = resolve(with(new_typehl(), n)); }));
    const su_member *y = type_lookup_su_member(t->data.sue.tag->sue, "y");
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->offset, 1);
    EXPECT_EQ(ll_sizeof_type(t), 4);
}

// A zero-width field produces no member entry, so the union has neither a first type nor any
// bytes. Code that reads first_type has to allow for null.
TEST_F(Semantics, EmptyUnionHasNoFirstMember) {
    type_record *t = define(D_UNION, "U", {{nullptr, {D_INT}, 0}});
    EXPECT_EQ(t->data.sue.tag->sue->data.su.first_type, nullptr);
    EXPECT_EQ(ll_sizeof_type(t), 0);
}

// ---- Tags ---------------------------------------------------------------------------

TEST_F(Semantics, TagReferenceBeforeAndAfterDefinition) {
    // Referring to an unknown tag creates its entry with a null sue pointer, which is how an
    // incomplete type is recognised.
    type_record *early = resolve(with(new_typehl(), tag_reference(D_STRUCT, "S")));
    EXPECT_EQ(early->data.sue.tag->sue, nullptr);
    EXPECT_EQ(numbers{1165}, diagnostics([&] { EXPECT_EQ(trn_check_illegal_tag_reference(early), 1); }));
    type_record *pointer = resolve(with(specifiers({D_POINTER}), tag_reference(D_STRUCT, "S")));
    type_record *array = resolve(with(with(new_typehl(), array_node(hl_int(2))), tag_reference(D_STRUCT, "S")));
    // Two calls, one message: a pointer to an incomplete struct is legal and returns 0, while an
    // array of them needs the element size and returns 1 with 1165.
    EXPECT_EQ(numbers{1165}, diagnostics([&] {
                  EXPECT_EQ(trn_check_illegal_tag_reference(pointer), 0);
                  EXPECT_EQ(trn_check_illegal_tag_reference(array), 1);
              }));
    // The definition fills in the entry that early already points to. A type record refers to the
    // tag and not to a copy of the layout, so early becomes complete, with size 2, without being
    // resolved again.
    define(D_STRUCT, "S", {{"a", {D_INT}, -1}});
    EXPECT_EQ(early->data.sue.tag, sym_lookup_tag("S", 0));
    EXPECT_EQ(ll_sizeof_type(early), 2);
    EXPECT_EQ(numbers{}, diagnostics([&] { EXPECT_EQ(trn_check_illegal_tag_reference(early), 0); }));
}

TEST_F(Semantics, TagKindMismatch) {
    define(D_STRUCT, "S", {{"a", {D_INT}, -1}});
    type_record *u = nullptr;
    // A mere reference with the wrong keyword is reported but leaves the tag alone, so the result
    // is still the struct.
    EXPECT_EQ(numbers{1176}, diagnostics([&] { u = resolve(with(new_typehl(), tag_reference(D_UNION, "S"))); }));
    EXPECT_EQ(u->data.sue.tag->kind, STRUCT_TAG);
    // A definition of the other kind in the same scope takes the tag over.
    EXPECT_EQ(numbers{1176}, diagnostics([&] { u = define(D_UNION, "S", {{"a", {D_LONG}, -1}}); }));
    EXPECT_EQ(u->data.sue.tag->kind, UNION_TAG);
    EXPECT_EQ(ll_sizeof_type(u), 4);
    // By now S is a union. An enum reference to it, given by an empty enumerator list, cannot use
    // that tag and falls back to plain int.
    EXPECT_EQ(numbers{1176}, diagnostics([&] {
                  type_record *e = resolve(with(new_typehl(), enum_node("S", {})));
                  EXPECT_EQ(type_text(e), "int");
              }));
}

// Both definitions share one tag entry, so a type record made before the redefinition takes on the
// new layout: first now measures 4 + 1 = 5 bytes instead of 2.
TEST_F(Semantics, SecondDefinitionInTheSameScopeReplacesTheFirst) {
    type_record *first = define(D_STRUCT, "S", {{"a", {D_INT}, -1}});
    type_record *second = define(D_STRUCT, "S", {{"a", {D_LONG}, -1}, {"b", {D_CHAR}, -1}});
    EXPECT_EQ(first->data.sue.tag, second->data.sue.tag);
    EXPECT_EQ(ll_sizeof_type(first), 5);
}

TEST_F(Semantics, BaseListIsRefusedFatally) {
    typenodehl *n = aggregate_of(D_STRUCT, "D", {{"a", {D_INT}, -1}});
    n->data.su.base = specifiers({D_INT});
    // The exception is caught by EXPECT_THROW inside the captured block, so capture_stdout()
    // returns normally and the text printed before the throw can be searched.
    std::string out = kz_test::capture_stdout([&] {
        EXPECT_THROW(resolve(with(new_typehl(), n)), abort_compilation);
    });
    EXPECT_NE(out.find("[100] -internal- inheritence not implemented yet"), std::string::npos) << out;
}

// ---- Enumerations --------------------------------------------------------------------

struct enum_case {
    const char *what;
    std::vector<std::pair<int, uint32_t>> values;  // {type code, value}; code -1: no value given
    // One CONST_ code settles three expectations: the storage type, its size, and how the stored
    // bits are read back.
    int storage_code;
    // Held as signed 32-bit numbers, so an unsigned long with bit 31 set appears here as negative.
    std::vector<int32_t> stored;  // each enumerator's value, read by the storage code
    numbers messages;
};

void PrintTo(const enum_case &c, std::ostream *os) { *os << c.what; }

// Storage is the narrowest type that holds both the smallest and the largest value, and one
// negative value rules out the unsigned types. So 200 alone fits an unsigned char, but -1 with 200
// needs an int, and -1 with 0x8000 a short long. Values are written as bit patterns of their
// code's width: -200 & 0xFFFF is 0xFF38, which a 16-bit int reads as -200. The last resort is
// unsigned long, with warning 2069 if a negative value is present.
const enum_case enum_cases[] = {
    {"counting from zero", {{-1, 0}, {-1, 0}, {-1, 0}}, CONST_SCHAR, {0, 1, 2}, {}},
    {"127 and then 128", {{CONST_SCHAR, 127}, {-1, 0}}, CONST_UCHAR, {127, 128}, {}},
    {"200 is an unsigned char", {{CONST_INT, 200}}, CONST_UCHAR, {200}, {}},
    {"-1 and 200 need an int", {{CONST_INT, 0xFFFFu}, {CONST_INT, 200}}, CONST_INT, {-1, 200}, {}},
    {"-200 is an int", {{CONST_INT, static_cast<uint32_t>(-200) & 0xFFFF}}, CONST_INT, {-200}, {}},
    {"-128 is a signed char", {{CONST_INT, static_cast<uint32_t>(-128) & 0xFFFF}}, CONST_SCHAR, {-128}, {}},
    {"-129 is an int", {{CONST_INT, static_cast<uint32_t>(-129) & 0xFFFF}}, CONST_INT, {-129}, {}},
    {"0x8000 is an unsigned int", {{CONST_UINT, 0x8000}}, CONST_UINT, {0x8000}, {}},
    {"0xFFFF is an unsigned int", {{CONST_UINT, 0xFFFF}}, CONST_UINT, {0xFFFF}, {}},
    {"0x8000 with a negative value is a short long", {{CONST_SCHAR, 0xFF}, {CONST_UINT, 0x8000}},
     CONST_SHORT_LONG, {-1, 0x8000}, {}},
    {"0x10000 is a short long", {{CONST_LONG, 0x10000}}, CONST_SHORT_LONG, {0x10000}, {}},
    {"-0x8001 is a short long", {{CONST_LONG, static_cast<uint32_t>(-0x8001)}}, CONST_SHORT_LONG, {-0x8001}, {}},
    {"0x800000 is an unsigned short long", {{CONST_LONG, 0x800000}}, CONST_USHORT_LONG, {0x800000}, {}},
    {"0x800000 with a negative value is a long", {{CONST_LONG, 0x800000}, {CONST_SCHAR, 0xFE}}, CONST_LONG,
     {0x800000, -2}, {}},
    {"0x1000000 is a long", {{CONST_LONG, 0x1000000}}, CONST_LONG, {0x1000000}, {}},
    {"-0x800001 is a long", {{CONST_LONG, static_cast<uint32_t>(-0x800001)}}, CONST_LONG, {-0x800001}, {}},
    {"bit 31 is an unsigned long", {{CONST_ULONG, 0x80000000u}}, CONST_ULONG, {static_cast<int32_t>(0x80000000u)},
     {}},
    {"bit 31 with a negative value warns", {{CONST_SCHAR, 0xFF}, {CONST_ULONG, 0x80000000u}}, CONST_ULONG,
     {-1, static_cast<int32_t>(0x80000000u)}, {2069}},
    {"counting on from a negative value", {{CONST_SCHAR, 0xFE}, {-1, 0}, {-1, 0}}, CONST_SCHAR, {-2, -1, 0}, {}},
    {"a float value is not an integer constant", {{CONST_FLOAT, 0x40000000u}, {-1, 0}}, CONST_SCHAR, {0, 1},
     {1219}},
};

class EnumStorage : public Semantics, public ::testing::WithParamInterface<enum_case> {};

TEST_P(EnumStorage, StorageTypeAndValues) {
    const enum_case &c = GetParam();
    // Four names limit a row to four enumerators; a longer row needs more names here.
    static const char *const names[] = {"A", "B", "C", "D"};
    typenodehl *n = new_typenodehl(D_ENUM);
    n->data.en.name = strdup("E");
    // While this is null the next node becomes the head of the list; afterwards each node is
    // linked behind it, which keeps the enumerators in row order.
    enumhl *last = nullptr;
    for (size_t i = 0; i < c.values.size(); i++) {
        // Zeroed memory leaves next and value null. A null value is what makes an enumerator count
        // on from the one before it.
        enumhl *h = static_cast<enumhl *>(calloc(1, sizeof(enumhl)));
        h->name = strdup(names[i]);
        if (c.values[i].first >= 0) h->value = hl_constant(c.values[i].first, c.values[i].second);
        (last ? last->next : n->data.en.list) = h;
        last = h;
    }
    type_record *t = nullptr;
    EXPECT_EQ(c.messages, diagnostics([&] { t = resolve(with(new_typehl(), n)); }));
    tag_entry *tag = sym_lookup_tag("E", 0);
    ASSERT_NE(tag, nullptr);
    const sue_info *info = tag->sue;
    type_record *expected = ll_get_constant_type(c.storage_code);
    // Types are compared by their text, since equal types may sit in different records.
    EXPECT_EQ(type_text(info->data.en.storage), type_text(expected));
    EXPECT_EQ(info->size, ll_sizeof_type(expected));
    // An object of the enum type has the storage type.
    EXPECT_EQ(type_text(t), type_text(expected));
    EXPECT_EQ(t->enum_tag, tag);
    size_t i = 0;
    for (const enum_entry *e = info->data.en.list; e; e = e->next, i++) {
        // Guards the index into stored when the list is longer than expected; the count check
        // after the loop catches one that is too short.
        ASSERT_LT(i, c.stored.size());
        EXPECT_TRUE(e->sym->is_enum_const);
        EXPECT_EQ(e->sym->data.var.sclass, STATIC);
        EXPECT_EQ(e->sym->linkage, INTERNAL_LINKAGE);
        EXPECT_EQ(e->sym->enum_value.type, c.storage_code);
        // The raw bits are interpreted through the storage code, so the same pattern comes out
        // negative or positive according to the chosen type.
        EXPECT_EQ(get_signed_constant_value(c.storage_code, e->sym->enum_value.value.value.int32), c.stored[i]);
        EXPECT_EQ(type_text(e->sym->data.var.type), type_text(expected));
    }
    EXPECT_EQ(i, c.stored.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, EnumStorage, ::testing::ValuesIn(enum_cases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(Semantics, EnumeratorValueUsesAnEarlierEnumerator) {
    // B's expression names A, so A must already be a known constant when B is evaluated: 3 + 5 =
    // 8, and C counts on to 9. The largest value fits a signed char, which is why the 8-bit part
    // of each constant is read.
    pcodehl *sum = hl_op(H_ADD, hl_ident("A"), hl_int(5));
    resolve(with(new_typehl(), enum_node("E", {{"A", hl_int(3)}, {"B", sum}, {"C", nullptr}})));
    EXPECT_EQ(sym_lookup_sym("B", 0)->enum_value.value.value.int8, 8);
    EXPECT_EQ(sym_lookup_sym("C", 0)->enum_value.value.value.int8, 9);
    // The enumeration constant reads as its value.
    pcodell_t *c = rv("C");
    ASSERT_TRUE(is_pcodell_constant(c));
    EXPECT_EQ(signed_value(c), 9);
    EXPECT_EQ(type_text(c->type), "char");
    // Plain constants of a code share one type record; the enumerator's
    // constant takes the enumerator's type in a record of its own.
    pcodell_t *k1 = constant(CONST_SCHAR, 1), *k2 = constant(CONST_SCHAR, 2);
    EXPECT_EQ(k1->type, k2->type);
    EXPECT_NE(c->type, k1->type);
    EXPECT_EQ(type_text(k1->type), "char");
    pcodell_t *u = constant(CONST_ULONG, 1);
    EXPECT_EQ(type_text(u->type), "ulong");
    // The trees are freed last because the checks above still compare their type pointers.
    for (pcodell_t *p : {c, k1, k2, u}) pcodellFreeTree(p);
}

TEST_F(Semantics, EnumeratorsRepeatedOrClashing) {
    resolve(with(new_typehl(), enum_node("E", {{"A", hl_int(3)}, {"B", nullptr}})));
    object("v", resolve({D_INT}));
    // E left A as 3 and B as 4. Repeating A with 3 is silent; B asks for 7 instead of 4, and v
    // already names an object, which makes two messages.
    EXPECT_EQ((numbers{1172, 1109}), diagnostics([&] {
                  resolve(with(new_typehl(), enum_node("F", {{"A", hl_int(3)}, {"B", hl_int(7)}, {"v", nullptr}})));
              }));
    // The same values again are accepted.
    EXPECT_EQ(numbers{}, diagnostics([&] {
                  resolve(with(new_typehl(), enum_node("G", {{"A", hl_int(3)}, {"B", nullptr}})));
              }));
    // The clash leaves v as the variable it was.
    EXPECT_FALSE(sym_lookup_sym("v", 0)->is_enum_const);
}

TEST_F(Semantics, EnumTagsReferredTo) {
    resolve(with(new_typehl(), enum_node("E", {{"A", hl_int(200)}})));
    // An empty enumerator list makes this a reference to E. The const applies to the resulting
    // type, whose storage is an unsigned char because of the value 200.
    type_record *t = resolve(with(specifiers({D_CONST}), enum_node("E", {})));
    EXPECT_EQ(type_text(t), "uchar");
    EXPECT_TRUE(t->is_const);
    type_record *u = nullptr;
    EXPECT_EQ(numbers{1168}, diagnostics([&] { u = resolve(with(new_typehl(), enum_node("Nowhere", {}))); }));
    EXPECT_EQ(type_text(u), "int");
    // A list for a tag already defined in this scope is not read again.
    EXPECT_EQ(numbers{}, diagnostics([&] { resolve(with(new_typehl(), enum_node("E", {{"Z", hl_int(-5)}}))); }));
    // Because the second list was skipped, its enumerator was not entered either.
    EXPECT_EQ(sym_lookup_sym("Z", 0), nullptr);
}

TEST_F(Semantics, EnumBitFieldMustHoldTheLargestValue) {
    resolve(with(new_typehl(), enum_node("E", {{"A", hl_int(5)}})));
    std::string out;
    type_record *t = nullptr;
    // The raw output is kept because the test needs the message text as well as the numbers taken
    // from it.
    out = kz_test::capture_stdout([&] {
        typehl *members = with(new_typehl(), member("two", with(new_typehl(), enum_node("E", {})), hl_int(2)));
        members = with(members, member("three", with(new_typehl(), enum_node("E", {})), hl_int(3)));
        typenodehl *n = new_typenodehl(D_STRUCT);
        n->data.su.name = strdup("S");
        n->data.su.members = members;
        t = resolve(with(new_typehl(), n));
    });
    EXPECT_EQ(numbers{2104}, kz_test::message_numbers(out));
    EXPECT_NE(out.find("Maximum value of enum 'E' can not fit in 2 bits"), std::string::npos) << out;
    // The largest value, 5, is binary 101 and needs 3 bits. The 2-bit field is reported but keeps
    // its declared width, so the next field starts at bit 2 of the same byte.
    expect_layout({{"two", 0, 1, 0, 2}, {"three", 0, 1, 2, 3}}, layout_of(t));
}

}  // namespace
