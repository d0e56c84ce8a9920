// Type words, storage classes, and the tag symbols, members and auxiliary
// entries that describe structures and unions.
#include "emitter_fixture.h"
#include "object/emitter_internal.h"

namespace emitter_test {
namespace {

using Types = Emitter;

// Makes a fresh type in far data memory, signed unless told otherwise, so a plain BT_CHAR is
// signed char with word 2 and not 12.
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

// Short and long set together form a type of their own, 17 signed and 18 unsigned. Testing for
// either flag alone first would give 3 or 5 instead. Base 0 gives word 0, which is different from
// void's 1.
TEST_F(Types, TypeWordsOfBasicTypes) {
    const struct {
        type_record *type;
        uint32_t word;
    } cases[] = {
        {basic(0), 0},
        {basic(BT_VOID), 1},
        {basic(BT_CHAR), 2},
        {basic(BT_CHAR, false), 12},
        {basic(BT_FLOAT), 6},
        {basic(BT_DOUBLE), 7},
        {basic(BT_INT, true, true, true), 17},
        {basic(BT_INT, true, true, false), 3},
        {basic(BT_INT, true, false, true), 5},
        {basic(BT_INT, true, false, false), 4},
        {basic(BT_INT, false, true, true), 18},
        {basic(BT_INT, false, true, false), 13},
        {basic(BT_INT, false, false, true), 15},
        {basic(BT_INT, false, false, false), 14},
    };
    for (const auto &k : cases)
        EXPECT_EQ(convert_type(k.type), k.word)
            << "base " << k.type->data.basic.base << " s" << int(k.type->is_signed) << int(k.type->is_short)
            << int(k.type->is_long);
}

// The base type takes the low five bits and each derivation a group above it, the outermost
// lowest, at bits 5, 8, 11 and 14. Group values are 1 for a data pointer, 2 function, 3 array, and
// 4 or 5 for a near or far program-memory pointer. Thus a far pointer to program-memory int is 5
// << 5 | 4 = 0xA4.
TEST_F(Types, TypeWordsOfDerivations) {
    auto rom = [](type_record *t, int range) { return in_space(t, ROM_LOC, range); };
    const struct {
        const char *what;
        type_record *type;
        uint32_t word;
    } cases[] = {
        {"pointer to pointer to signed char", pointer_to(pointer_to(basic(BT_CHAR))), 0x0122},
        {"far pointer to program-memory int", pointer_to(rom(basic(BT_INT), FAR_RANGE)), 0x00A4},
        {"near pointer to program-memory char", pointer_to(rom(basic(BT_CHAR), NEAR_RANGE)), 0x0082},
        {"function returning int", function_type(basic(BT_INT)), 0x0044},
        {"array of unsigned char", array_of(basic(BT_CHAR, false), 4), 0x006C},
        {"pointer to function", pointer_to(function_type(basic(BT_VOID))), 4 << 5 | 2 << 8 | 1},
        // After a function an array group reads as the array's own pointer kind.
        {"function returning an array", function_type(rom(array_of(basic(BT_CHAR), 2), NEAR_RANGE)), 2 << 5 | 4 << 8 | 2},
        {"three pointers to a far program-memory char",
         pointer_to(pointer_to(pointer_to(rom(basic(BT_CHAR), FAR_RANGE)))), 1 << 5 | 1 << 8 | 5 << 11 | 2},
        // A fourth group keeps its two low bits: 5 reads as 1.
        {"four pointers to a far program-memory char",
         pointer_to(pointer_to(pointer_to(pointer_to(rom(basic(BT_CHAR), FAR_RANGE))))), 0x4922},
        {"five pointers", pointer_to(pointer_to(pointer_to(pointer_to(pointer_to(basic(BT_CHAR)))))), 0x4922},
    };
    for (const auto &k : cases) EXPECT_EQ(convert_type(k.type), k.word) << k.what;
}

// The static and overlay variables share class 3 whether or not they have linkage, and a label has
// class 6 although it is not a variable.
TEST_F(Types, StorageClasses) {
    sym_record *label = sym_temp_label({1, SRC});
    sym_record *ext = sym_create_symbol("e", ram_char(), EXTERNAL_LINKAGE, NO_SCLASS);
    sym_record *internal = sym_create_symbol("i", ram_char(), INTERNAL_LINKAGE, STATIC);
    sym_record *local_static = sym_create_symbol("s", ram_char(), NO_LINKAGE, STATIC);
    sym_record *overlay = sym_create_symbol("o", ram_char(), NO_LINKAGE, OVERLAY);
    sym_record *automatic = sym_create_symbol("a", ram_char(), NO_LINKAGE, AUTO);
    EXPECT_EQ(convert_storage_class(label), 6);
    EXPECT_EQ(convert_storage_class(ext), 2);
    EXPECT_EQ(convert_storage_class(internal), 3);
    EXPECT_EQ(convert_storage_class(local_static), 3);
    EXPECT_EQ(convert_storage_class(overlay), 3);
    EXPECT_EQ(convert_storage_class(automatic), 1);
    sym_record *odd = sym_create_symbol("x", ram_char(), NO_LINKAGE, EXTERN);
    // No linkage together with EXTERN matches no class, and the builder stops instead of writing a
    // wrong one. The death test runs the call in a child process, so the test program itself goes
    // on.
    EXPECT_DEATH(convert_storage_class(odd), "Internal compiler error");
}

// ---- tags ----

su_member *member(const char *name, type_record *type, int offset, int bit_width = 0, int bit_offset = 0) {
    su_member *m = static_cast<su_member *>(calloc(1, sizeof(su_member)));
    m->name = name ? strdup(name) : nullptr;
    m->type = type;
    m->offset = offset;
    m->is_bitfield = bit_width != 0;
    m->bit_width = bit_width;
    m->bit_offset = bit_offset;
    return m;
}

tag_entry *tag(const char *name, int kind = STRUCT_TAG) { return sym_declare_tag(name, kind); }

// Gives a declared tag its size and members. It is separate from tag() so that member types can
// refer to a tag before it is complete. Walking the vector backwards and putting each member in
// front leaves the list in the order given, and an empty vector leaves it null.
void define_tag(tag_entry *t, int size, std::vector<su_member *> members) {
    sue_info *info = static_cast<sue_info *>(calloc(1, sizeof(sue_info)));
    info->type = t->kind;
    info->size = size;
    for (size_t i = members.size(); i-- > 0;) {
        members[i]->next = info->data.su.members;
        info->data.su.members = members[i];
    }
    t->sue = info;
}

// Each call makes a new type record that points to the shared tag, so a type made before
// define_tag still sees the members added later.
type_record *tagged(tag_entry *t) {
    type_record *type = type_create();
    type->kind = SUE_TYPE;
    type->location = RAM_LOC;
    type->range = FAR_RANGE;
    type->data.sue.tag = t;
    return type;
}

TEST_F(Types, AStructureIsDescribedBeforeItsVariable) {
    tag_entry *s = tag("s");
    // a fills bytes 0 and 1, b bytes 2 to 4, and f is 4 bits wide from bit 1 of byte 5, for 6
    // bytes in all.
    define_tag(s, 6, {member("a", ram_int(), 0), member("b", array_of(ram_char(), 3), 2), member("f", ram_int(), 5, 4, 1)});
    global("v", tagged(s));
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(symbol_names(c.get()), (std::vector<std::string>{".file", "s", "a", "b", "f", ".eos", "v", ".eof"}));
    int32_t is = find_symbol(c.get(), "s");
    EXPECT_EQ(sym_at(c.get(), is).n_sclass, 10);
    EXPECT_EQ(sym_at(c.get(), is).n_type, 8u);
    EXPECT_EQ(sym_at(c.get(), is).n_scnum, -2);
    EXPECT_EQ(aux_of(c.get(), is).x_tag.x_size, 6);
    EXPECT_EQ(aux_of(c.get(), is).x_tag.x_endndx, 0u) << "the last tag";
    const coff_syment &a = sym_at(c.get(), find_symbol(c.get(), "a"));
    EXPECT_EQ(a.n_sclass, 8);
    EXPECT_EQ(a.n_value, 0u);
    EXPECT_EQ(a.n_scnum, -1);
    // A plain int needs no auxiliary entry. The array, the bit-field and the structure variable
    // have one, for dimensions, width and tag.
    EXPECT_EQ(a.n_numaux, 0);
    int32_t ib = find_symbol(c.get(), "b");
    EXPECT_EQ(sym_at(c.get(), ib).n_value, 2u);
    EXPECT_EQ(aux_of(c.get(), ib).x_arr.x_dimen[0], 3);
    EXPECT_EQ(aux_of(c.get(), ib).x_arr.x_size, 3);
    int32_t jf = find_symbol(c.get(), "f");
    EXPECT_EQ(sym_at(c.get(), jf).n_sclass, 18);
    // A bit-field's value is its position in bits from the start of the structure: 5 * 8 + 1 = 41.
    EXPECT_EQ(sym_at(c.get(), jf).n_value, 41u) << "byte 5, bit 1";
    EXPECT_EQ(aux_of(c.get(), jf).x_field.x_size, 4);
    int32_t eos = find_symbol(c.get(), ".eos");
    EXPECT_EQ(sym_at(c.get(), eos).n_sclass, 102);
    EXPECT_EQ(aux_of(c.get(), eos).x_eos.x_tagndx, uint32_t(is));
    EXPECT_EQ(aux_of(c.get(), eos).x_eos.x_size, 6);
    int32_t iv = find_symbol(c.get(), "v");
    EXPECT_EQ(sym_at(c.get(), iv).n_type, 8u);
    EXPECT_EQ(aux_of(c.get(), iv).x_var.x_tagndx, uint32_t(is));
    EXPECT_EQ(aux_of(c.get(), iv).x_var.x_size, 6);
}

TEST_F(Types, UnionsArraysOfStructuresAndUndefinedTags) {
    tag_entry *u = tag("u", UNION_TAG);
    define_tag(u, 2, {member("w", ram_int(), 0), member("c", ram_char(), 0)});
    global("arr", array_of(array_of(tagged(u), 3), 2));
    // This tag is declared but gets no members, so its variable can be described only as a pointer
    // to void, with no tag to refer to.
    tag_entry *never = tag("never");
    global("opaque", pointer_to(tagged(never)));
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    int32_t iu = find_symbol(c.get(), "u");
    EXPECT_EQ(sym_at(c.get(), iu).n_sclass, 12);
    EXPECT_EQ(sym_at(c.get(), iu).n_type, 9u);
    EXPECT_EQ(sym_at(c.get(), find_symbol(c.get(), "c")).n_sclass, 11) << "member of a union";
    int32_t ia = find_symbol(c.get(), "arr");
    EXPECT_EQ(sym_at(c.get(), ia).n_type, uint32_t(3 << 5 | 3 << 8 | 9));
    EXPECT_EQ(aux_of(c.get(), ia).x_arr.x_tagndx, uint32_t(iu));
    // The size covers the whole array, 2 * 3 elements of 2 bytes, and the dimensions are listed
    // from the outermost in.
    EXPECT_EQ(aux_of(c.get(), ia).x_arr.x_size, 12);
    EXPECT_EQ(aux_of(c.get(), ia).x_arr.x_dimen[0], 2);
    EXPECT_EQ(aux_of(c.get(), ia).x_arr.x_dimen[1], 3);
    int32_t io = find_symbol(c.get(), "opaque");
    EXPECT_EQ(sym_at(c.get(), io).n_type, uint32_t(1 << 5 | 1)) << "a tag never defined reads as void";
    EXPECT_EQ(sym_at(c.get(), io).n_numaux, 0);
    EXPECT_EQ(find_symbol(c.get(), "never"), -1);
}

TEST_F(Types, AStructureThatPointsToItselfNamesItsOwnTag) {
    tag_entry *node = tag("node");
    // The pointer type is made before the tag is defined, because the definition contains it.
    type_record *self = pointer_to(tagged(node));
    define_tag(node, 3, {member("next", self, 0), member("v", ram_char(), 2)});
    global("head", tagged(node));
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    int32_t in = find_symbol(c.get(), "node");
    int32_t inext = find_symbol(c.get(), "next");
    EXPECT_EQ(sym_at(c.get(), inext).n_type, uint32_t(1 << 5 | 8));
    EXPECT_EQ(aux_of(c.get(), inext).x_var.x_tagndx, uint32_t(in));
    // The size is that of the structure pointed to, 3 bytes, and not of the pointer.
    EXPECT_EQ(aux_of(c.get(), inext).x_var.x_size, 3);
}

TEST_F(Types, TwoStructuresThatPointToEachOther) {
    tag_entry *a = tag("a"), *b = tag("b");
    define_tag(a, 2, {member("pb", pointer_to(tagged(b)), 0)});
    define_tag(b, 2, {member("pa", pointer_to(tagged(a)), 0)});
    global("x", tagged(a));
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    // Describing a first needs the tag of its member pb, so b is written before a. Then b's member
    // pa refers to a, which has no index yet. The builder must not start on a again, or the two
    // would never end, but has to leave the reference open and patch it.
    EXPECT_EQ(symbol_names(c.get()),
              (std::vector<std::string>{".file", "b", "pa", ".eos", "a", "pb", ".eos", "x", ".eof"}));
    int32_t ia = find_symbol(c.get(), "a"), ib = find_symbol(c.get(), "b");
    EXPECT_EQ(aux_of(c.get(), find_symbol(c.get(), "pa")).x_var.x_tagndx, uint32_t(ia)) << "filled in when a came";
    EXPECT_EQ(aux_of(c.get(), find_symbol(c.get(), "pb")).x_var.x_tagndx, uint32_t(ib));
    EXPECT_EQ(aux_of(c.get(), ib).x_tag.x_endndx, uint32_t(ia)) << "each tag names the next";
    EXPECT_EQ(aux_of(c.get(), ia).x_tag.x_endndx, 0u);
}

// The counter does not start again with each tag, so unnamed members of different structures get
// different names.
TEST_F(Types, UnnamedMembersAreNumberedAcrossTheModule) {
    tag_entry *s = tag("s"), *t = tag("t");
    define_tag(s, 1, {member(nullptr, ram_char(), 0)});
    define_tag(t, 1, {member(nullptr, ram_char(), 0)});
    global("vs", tagged(s));
    global("vt", tagged(t));
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(find_symbol(c.get(), "__member_0"), -1);
    EXPECT_NE(find_symbol(c.get(), "__member_1"), -1);
    EXPECT_LT(find_symbol(c.get(), "__member_0"), find_symbol(c.get(), "__member_1"));
}

TEST_F(Types, AFunctionNamesTheTagOfItsType) {
    tag_entry *s = tag("s");
    define_tag(s, 1, {member("m", ram_char(), 0)});
    // The function is created by hand because its return type has to name the tag, which must then
    // be written before f even though no variable uses it.
    sym_record *f = sym_create_symbol("f", function_type(pointer_to(tagged(s))), EXTERNAL_LINKAGE, NO_SCLASS);
    sym_declare_symbol(f, 1, {1, SRC});
    define(f, 2, 3);
    code k;
    k.begin(f);
    k.inst(ikz_RETURN(0));
    k.end(f);
    place_code(k.head);
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    int32_t is = find_symbol(c.get(), "s");
    int32_t jf = find_symbol(c.get(), "f");
    ASSERT_LT(is, jf) << "the tag comes first";
    // Function, then pointer, then structure, from the lowest group up: 2 << 5 | 1 << 8 | 8 =
    // 0x148.
    EXPECT_EQ(sym_at(c.get(), jf).n_type, uint32_t(2 << 5 | 1 << 8 | 8));
    EXPECT_EQ(aux_of(c.get(), jf).x_fcn.x_tagndx, uint32_t(is));
    EXPECT_EQ(aux_of(c.get(), jf).x_fcn.x_actscnum, 0);
}

}  // namespace
}  // namespace emitter_test
