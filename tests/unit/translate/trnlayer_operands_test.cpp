// Identifiers, values of operands, address-of, indirection, subscripts,
// member access, calls and arguments.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "translate/semantics_fixture.h"

using namespace semantics_test;

namespace {

// struct S { char a; int b; unsigned f : 1; unsigned g : 3; char h; }: 5 bytes.
type_record *struct_s() {
    // SetUp calls this twice and StructArgumentAndMismatchNumber calls it again, so the members
    // are declared once. When the tag already has its sue, a bare reference to S is resolved
    // instead, and each caller gets a type of the same struct rather than a second definition.
    if (tag_entry *t = sym_lookup_tag("S", 0))
        if (t->sue) return resolve(with(new_typehl(), tag_reference(D_STRUCT, "S")));
    // The order of these calls is the layout the tests rely on: a at byte 0, b at bytes 1 and 2
    // without padding, f and g together in byte 3, h at byte 4. That makes the 5 bytes expected of
    // s, offset 1 for b, and offset 3 with bit offset 1 for g.
    typehl *members = with(new_typehl(), member("a", specifiers({D_CHAR})));
    members = with(members, member("b", specifiers({D_INT})));
    members = with(members, member("f", specifiers({D_UNSIGNED}), hl_int(1)));
    members = with(members, member("g", specifiers({D_UNSIGNED}), hl_int(3)));
    members = with(members, member("h", specifiers({D_CHAR})));
    typenodehl *n = new_typenodehl(D_STRUCT);
    n->data.su.name = strdup("S");
    n->data.su.members = members;
    return resolve(with(new_typehl(), n));
}

// The pointer node goes in front of the tag reference because specifier lists here run from the
// outermost type inwards. A new list is built on each call, and the reference carries no members,
// so S has to be defined beforehand.
typehl *pointer_to_s() { return with(specifiers({D_POINTER}), tag_reference(D_STRUCT, "S")); }

class Operands : public Semantics {
protected:
    void SetUp() override {
        Semantics::SetUp();
        // Defines S before anything refers to it; the call on the next line then takes the branch
        // that merely names the tag.
        struct_s();
        object("s", struct_s());
        object("p", resolve(pointer_to_s()));
        object("x", resolve({D_INT}));
        object("c", resolve({D_CHAR}));
        object("cx", resolve({D_CONST, D_INT}));
        object("ip", resolve({D_POINTER, D_INT}));
        object("vp", resolve({D_POINTER, D_VOID}));
        // The array node precedes the int node, giving an array of 10 int. In the other order the
        // list would not describe an array as the outermost type.
        object("a", resolve(with(with(new_typehl(), array_node(hl_int(10))), new_typenodehl(D_INT))));
        // No test here gives Inc any members, so q stays a pointer to an incomplete struct. The
        // cases that expect 1207 depend on that; defining Inc in this fixture would break them.
        object("q", resolve(with(specifiers({D_POINTER}), tag_reference(D_STRUCT, "Inc"))));
        typenodehl *anon = new_typenodehl(D_STRUCT);
        // A tag name of this form marks a struct that was written without a tag. An unknown member
        // of it is reported as 1206, while the same mistake on S gives 1205.
        anon->data.su.name = strdup("__tag_7");
        anon->data.su.members = with(new_typehl(), member("m", specifiers({D_INT})));
        object("anon", resolve(with(new_typehl(), anon)));
    }
};

TEST_F(Operands, IdentifierIsAnIndirectionThroughItsAddress) {
    // A name becomes two nodes: the address of the symbol, typed as a pointer, and an indirection
    // through it, which has the object's own type and the lvalue mark. Address-of and assignment
    // work on this pair.
    pcodell_t *x = lv("x");
    EXPECT_EQ(op_name(x), "I_IND16RAM16");
    EXPECT_EQ(op_name(x->left), "I_IDRAM16");
    EXPECT_EQ(x->left->data.expr.var.sym, sym_lookup_sym("x", 0));
    EXPECT_EQ(x->left->type->kind, POINTER_TYPE);
    EXPECT_TRUE(x->data.expr.lvalue);
    EXPECT_EQ(type_text(x->type), "int");
    // The count is 1 although the test itself has looked x up twice with sym_lookup_sym by now:
    // building the identifier counts as a reference, a plain lookup does not.
    EXPECT_EQ(sym_lookup_sym("x", 0)->ref_count, 1);

    object("near_x", resolve({D_NEAR, D_INT}));
    object("rom_x", resolve({D_ROM, D_LONG}));
    object("far_rom", resolve({D_ROM, D_FAR, D_CHAR}));
    object("stack_x", resolve({D_INT}), AUTO);
    // The first number in the operator is the width of the value and the last part is the memory
    // and address width: near data 8, default program memory 16, far program memory 24. An
    // automatic object is told apart by its address node, I_IDSTK.
    EXPECT_EQ(op_name(lv("near_x")), "I_IND16RAM8");
    EXPECT_EQ(op_name(lv("near_x")->left), "I_IDRAM8");
    EXPECT_EQ(op_name(lv("rom_x")), "I_IND32ROM16");
    EXPECT_EQ(op_name(lv("rom_x")->left), "I_IDROM16");
    EXPECT_EQ(op_name(lv("far_rom")), "I_IND8ROM24");
    EXPECT_EQ(op_name(lv("stack_x")->left), "I_IDSTK");
    // Five bytes match none of the scalar widths, so the struct is read with the X form and the
    // node itself has to carry the size.
    EXPECT_EQ(op_name(lv("s")), "I_INDXRAM16");
    EXPECT_EQ(lv("s")->size, 5);
}

TEST_F(Operands, DataMemoryArraysAreAddressedFar) {
    object("na", resolve(array_spec(hl_int(5), {D_NEAR, D_CHAR})));
    pcodell_t *v = lv("na");
    // The array type and its element type both have to change, because the pointer made from the
    // array later takes its range from them. The change must be made on a copy: the symbol's
    // declared type is checked below to be still near.
    EXPECT_EQ(v->type->range, FAR_RANGE);
    EXPECT_EQ(v->type->next->range, FAR_RANGE);
    EXPECT_EQ(op_name(v), "I_INDXRAM16");
    // The symbol's own type keeps what was declared.
    EXPECT_EQ(sym_lookup_sym("na", 0)->data.var.type->range, NEAR_RANGE);
    object("ra", resolve(array_spec(hl_int(4), {D_ROM, D_CHAR})));
    EXPECT_EQ(lv("ra")->type->range, NEAR_RANGE);
}

TEST_F(Operands, UndefinedAndImplicitlyDeclaredNames) {
    pcodell_t *r = nullptr;
    // The output is captured as text, not just as numbers, so that both the message number and the
    // name quoted in it can be checked.
    std::string out = kz_test::capture_stdout([&] { r = lv("nope"); });
    EXPECT_EQ(numbers{1105}, kz_test::message_numbers(out));
    EXPECT_NE(out.find("symbol 'nope' has not been defined"), std::string::npos) << out;
    // After the error the result is still a usable node, tied to VoidSym and typed char, so
    // callers can go on building the tree without a null check.
    EXPECT_EQ(r->data.expr.var.sym, VoidSym);
    EXPECT_EQ(type_text(r->type), "char");

    // With these flags an unknown name is accepted silently and entered at nesting level 0 as an
    // external function returning int, without a prototype. The warning comes later, when the
    // function is called.
    EXPECT_EQ(numbers{}, diagnostics([&] { r = trnIdent("f", 1, 1, {3, "t.c"}); }));
    sym_record *f = sym_lookup_sym("f", 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->data.var.sclass, EXTERN);
    EXPECT_EQ(f->linkage, EXTERNAL_LINKAGE);
    EXPECT_EQ(f->nesting_level, 0);
    EXPECT_EQ(op_name(r), "I_IDROM16");
    ASSERT_EQ(r->type->kind, FUNCTION_TYPE);
    EXPECT_FALSE(r->type->is_prototyped);
    EXPECT_EQ(type_text(r->type->next), "int");
    // Calling it returns an int and warns about the missing prototype.
    pcodell_t *call = nullptr;
    EXPECT_EQ(numbers{2058}, diagnostics([&] {
                  call = trn_call(trnLvalueToRvalue(r, {3, "t.c"}), ll_nop_statement({3, "t.c"}), {3, "t.c"});
              }));
    EXPECT_EQ(op_name(call), "I_CALL16");
    EXPECT_EQ(type_text(call->type), "int");
}

TEST_F(Operands, ValuesOfArraysFunctionsAndConstants) {
    // An array's value is its address, so the indirection disappears and the bare I_IDRAM16
    // remains, retyped as a pointer to the element. The array type is kept in unconverted_type for
    // code that still needs to know what the operand was.
    pcodell_t *a = rv("a");
    EXPECT_EQ(op_name(a), "I_IDRAM16");
    EXPECT_EQ(type_text(a->type), "ptr");
    EXPECT_EQ(type_text(a->type->next), "int");
    EXPECT_TRUE(a->rvalue);
    EXPECT_EQ(a->unconverted_type->kind, ARRAY_TYPE);

    object("g", resolve({D_FUNCTION, D_VOID}), EXTERN);
    pcodell_t *g = rv("g");
    EXPECT_EQ(op_name(g), "I_IDROM16");
    ASSERT_EQ(g->type->kind, POINTER_TYPE);
    EXPECT_EQ(g->type->next->kind, FUNCTION_TYPE);

    pcodell_t *k = int_constant(5);
    // A constant has nothing to load, so the very same node comes back and is not marked as
    // converted.
    EXPECT_EQ(trnLvalueToRvalue(k, {3, "t.c"}), k);
    EXPECT_FALSE(k->rvalue);
}

TEST_F(Operands, CommaAndSequencePairs) {
    pcodell_t *x = rv("x");
    // The constant on the left has no effect when evaluated, so it is dropped and the right
    // operand's own node is returned. The next pair has two reads, so both are kept under I_RIGHT,
    // typed as the right operand.
    EXPECT_EQ(trnCommaExpression(int_constant(1), x, {3, "t.c"}), x);
    pcodell_t *r = trnCommaExpression(rv("c"), rv("p"), {3, "t.c"});
    EXPECT_EQ(op_name(r), "I_RIGHT");
    EXPECT_EQ(type_text(r->type), "ptr");
    r = trnLeft(rv("c"), rv("p"), {3, "t.c"});
    EXPECT_EQ(op_name(r), "I_LEFT");
    EXPECT_EQ(type_text(r->type), "char");
}

TEST_F(Operands, OnlyAssignableObjectsAreLvalues) {
    EXPECT_EQ(numbers{}, diagnostics([&] { EXPECT_TRUE(trnConfirmLval(lv("x"))); }));
    EXPECT_EQ(numbers{1101}, diagnostics([&] {
                  EXPECT_FALSE(trnConfirmLval(trnAdd(rv("x"), int_constant(1), 1, {3, "t.c"})));
              }));
    EXPECT_EQ(numbers{1101}, diagnostics([&] { EXPECT_FALSE(trnConfirmLval(int_constant(1))); }));
    // A member of an aggregate returned by a call is not assignable.
    object("h", resolve(with(specifiers({D_FUNCTION}), tag_reference(D_STRUCT, "S"))), EXTERN);
    pcodell_t *call = nullptr;
    // Messages posted while the call is built are captured and dropped here; the test is about the
    // member access that follows.
    diagnostics([&] { call = trn_call(rv("h"), ll_nop_statement({3, "t.c"}), {3, "t.c"}); });
    EXPECT_EQ(op_name(call), "I_CALLX");
    // The dot follows the operand: the aggregate from the call is no object that can be stored
    // into, so its member is refused. Going through the pointer p reaches a real object, and the
    // same member b is accepted.
    pcodell_t *m = trnMemberAccess(call, "b", 1, {3, "t.c"});
    EXPECT_EQ(numbers{1101}, diagnostics([&] { EXPECT_FALSE(trnConfirmLval(m)); }));
    EXPECT_EQ(numbers{}, diagnostics([&] {
                  EXPECT_TRUE(trnConfirmLval(trnMemberAccess(rv("p"), "b", 0, {3, "t.c"})));
              }));
}

TEST_F(Operands, AddressOf) {
    // Taking the address strips the indirection off the identifier and returns the node below it.
    // A pointer to data memory is far by default and one to program memory near, the latter 2
    // bytes in size.
    pcodell_t *r = trnReference(lv("x"), {3, "t.c"});
    EXPECT_EQ(op_name(r), "I_IDRAM16");
    ASSERT_EQ(r->type->kind, POINTER_TYPE);
    EXPECT_EQ(r->type->location, RAM_LOC);
    EXPECT_EQ(r->type->range, FAR_RANGE);
    EXPECT_FALSE(r->type->is_const);

    object("rom_c", resolve({D_ROM, D_CHAR}));
    r = trnReference(lv("rom_c"), {3, "t.c"});
    EXPECT_EQ(r->type->location, ROM_LOC);
    EXPECT_EQ(r->type->range, NEAR_RANGE);
    EXPECT_EQ(ll_sizeof_type(r->type), 2);

    r = trnReference(lv("cx"), {3, "t.c"});
    // Both levels carry const here: the type pointed to, as declared, and the pointer type that
    // address-of makes for it.
    EXPECT_TRUE(r->type->is_const);
    EXPECT_TRUE(r->type->next->is_const);

    pcodell_t *f = trnMemberAccess(lv("s"), "f", 1, {3, "t.c"});
    // A bit-field has no address of its own. The refused operand is handed back unchanged, the
    // same convention that the indirection, subscript and call tests check.
    EXPECT_EQ(numbers{1200}, diagnostics([&] { EXPECT_EQ(trnReference(f, {3, "t.c"}), f); }));
}

TEST_F(Operands, Indirection) {
    pcodell_t *x = rv("x");
    // The three refusals differ by number: 1130 for an operand that is no pointer, 1201 for a
    // pointer to void, 1207 for a pointer to an incomplete struct.
    EXPECT_EQ(numbers{1130}, diagnostics([&] { EXPECT_EQ(trnIndir(x, {3, "t.c"}), x); }));
    pcodell_t *vp = rv("vp");
    EXPECT_EQ(numbers{1201}, diagnostics([&] { EXPECT_EQ(trnIndir(vp, {3, "t.c"}), vp); }));
    pcodell_t *q = rv("q");
    std::string out = kz_test::capture_stdout([&] { EXPECT_EQ(trnIndir(q, {3, "t.c"}), q); });
    EXPECT_EQ(numbers{1207}, kz_test::message_numbers(out));
    EXPECT_NE(out.find("tag 'Inc' is incomplete"), std::string::npos) << out;

    pcodell_t *r = trnIndir(rv("ip"), {3, "t.c"});
    // Two reads are expected: the inner one fetches the pointer out of ip, the outer one fetches
    // the int it points to. The outer one is an lvalue, so *ip can be assigned.
    EXPECT_EQ(op_name(r), "I_IND16RAM16");
    EXPECT_EQ(op_name(r->left), "I_IND16RAM16");
    EXPECT_EQ(type_text(r->type), "int");
    EXPECT_TRUE(r->data.expr.lvalue);
}

TEST_F(Operands, Subscripts) {
    // a[x] is built as an indirection through a + x. With 2-byte elements the index is multiplied
    // by 2, so x = 3 reaches byte 6.
    pcodell_t *e = trnIndex(rv("a"), rv("x"), {3, "t.c"});
    EXPECT_EQ(op_name(e), "I_IND16RAM16");
    EXPECT_EQ(type_text(e->type), "int");
    // The index is scaled by the element size.
    pcodell_t *sum = e->left;
    EXPECT_EQ(op_name(sum), "I_cop16");
    EXPECT_EQ(op_name(sum->right), "I_MUL16S");

    e = trnIndex(int_constant(2), rv("ip"), {3, "t.c"});
    EXPECT_EQ(op_name(e), "I_IND16RAM16");
    // Here the integer comes first, as in 2[ip], and is scaled where it stands: 2 times 2 gives 4
    // on the left side of the sum. The mask limits the comparison to the 16 bits of the constant.
    EXPECT_EQ(word_of(e->left->left) & 0xFFFF, 4u);

    // An array operand that was not converted is converted here.
    e = trnIndex(lv("a"), int_constant(1), {3, "t.c"});
    EXPECT_EQ(op_name(e), "I_IND16RAM16");

    pcodell_t *x = rv("x");
    EXPECT_EQ(numbers{1129}, diagnostics([&] { EXPECT_EQ(trnIndex(x, rv("c"), {3, "t.c"}), x); }));
}

// One access per row. as_value picks rv over lv for the operand, which is what a pointer needs
// before an access through it; dot is 1 for "." and 0 for "->".
struct member_case {
    const char *what;
    const char *object;
    bool as_value;
    const char *member;
    int dot;
    numbers messages;
    const char *result;  // operator of the result, or null when the object comes back
};

// GoogleTest finds this by argument-dependent lookup and prints the description for a failing
// case; otherwise it would show the raw bytes of the struct.
void PrintTo(const member_case &c, std::ostream *os) { *os << c.what; }

// Using "." where "->" belongs, or the reverse, is a warning and the access is still built. The
// 1xxx rows are refusals that give the operand back. A bit-field declared unsigned is read as 8
// bits, the byte that holds it.
const member_case member_cases[] = {
    {"s.b", "s", false, "b", 1, {}, "I_IND16RAM16"},
    {"p->b", "p", true, "b", 0, {}, "I_IND16RAM16"},
    {"s->b warns and still accesses", "s", false, "b", 0, {2063}, "I_IND16RAM16"},
    {"p.b warns and still accesses", "p", true, "b", 1, {2062}, "I_IND16RAM16"},
    {"s.f is a bit-field", "s", false, "f", 1, {}, "I_IND8RAM16"},
    {"unknown member", "s", false, "zz", 1, {1205}, nullptr},
    {"unknown member of an untagged struct", "anon", false, "zz", 1, {1206}, nullptr},
    {"not an aggregate", "x", true, "b", 1, {1151}, nullptr},
    {"pointer to an incomplete struct", "q", true, "a", 0, {1207}, nullptr},
};

class MemberAccess : public Operands, public ::testing::WithParamInterface<member_case> {};

TEST_P(MemberAccess, MessagesAndResult) {
    const member_case &c = GetParam();
    // The operand is built outside diagnostics, so the expected numbers cover the member access
    // and nothing posted before it.
    pcodell_t *object = c.as_value ? rv(c.object) : lv(c.object);
    pcodell_t *r = nullptr;
    EXPECT_EQ(c.messages, diagnostics([&] { r = trnMemberAccess(object, c.member, c.dot, {3, "t.c"}); }));
    if (!c.result) {
        EXPECT_EQ(r, object);
        return;
    }
    EXPECT_EQ(op_name(r), c.result);
    EXPECT_TRUE(r->data.expr.lvalue);
}

// Test names may hold only letters, digits and underscores and must be unique, so the index is
// used instead of descriptions such as "s.b".
INSTANTIATE_TEST_SUITE_P(Cases, MemberAccess, ::testing::ValuesIn(member_cases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(Operands, MemberAddressesAndTypes) {
    // The member's address node holds the byte offset, and for a bit-field also the bit position
    // and width. g begins at bit 1 because f takes bit 0 of the same byte.
    pcodell_t *b = trnMemberAccess(lv("s"), "b", 1, {3, "t.c"});
    EXPECT_EQ(op_name(b->left), "I_MEMBERRAM16");
    EXPECT_EQ(b->left->data.expr.member.offset, 1);
    EXPECT_EQ(type_text(b->type), "int");
    pcodell_t *g = trnMemberAccess(lv("s"), "g", 1, {3, "t.c"});
    EXPECT_EQ(op_name(g->left), "I_BITFRAM16");
    EXPECT_EQ(g->left->data.expr.member.offset, 3);
    EXPECT_EQ(g->left->data.expr.member.bit_offset, 1);
    EXPECT_EQ(g->left->data.expr.member.bit_size, 3);

    // A member lives where its object lives.
    object("rs", resolve(with(specifiers({D_ROM}), tag_reference(D_STRUCT, "S"))));
    pcodell_t *rb = trnMemberAccess(lv("rs"), "b", 1, {3, "t.c"});
    EXPECT_EQ(op_name(rb), "I_IND16ROM16");
    EXPECT_EQ(op_name(rb->left), "I_MEMBERROM16");
    EXPECT_EQ(rb->type->location, ROM_LOC);

    // A member through a constant address folds to a constant address.
    type_record *ps = resolve(pointer_to_s());
    // The cast gives a pointer constant 0x100, and b lies at offset 1, so the address is computed
    // at once: 0x100 + 1 = 0x101. No member node is left in the tree.
    pcodell_t *fixed = trnCast(constant(CONST_UINT, 0x100), ps, {3, "t.c"});
    pcodell_t *m = trnMemberAccess(fixed, "b", 0, {3, "t.c"});
    ASSERT_EQ(op_name(m), "I_IND16RAM16");
    ASSERT_TRUE(is_pcodell_constant(m->left));
    EXPECT_EQ(word_of(m->left) & 0xFFFF, 0x101u);
}

// ---- Calls and arguments -------------------------------------------------------------

// A function type with these parameter specifier lists.
type_record *function_of(std::vector<typehl *> params, bool variadic, typehl *ret, bool prototyped = true) {
    // Builds the specifier list by hand: the function node with its parameter chain first, then
    // the nodes of the return type, and resolves the whole.
    typenodehl *f = new_typenodehl(D_FUNCTION);
    f->data.funct.prototype = prototyped ? 1 : 0;
    paramhl *last = nullptr;
    // Appends at the end of the chain: the first parameter goes into the function node, later ones
    // into the next link of the one before.
    auto add = [&](paramhl *p) {
        (last ? last->next : f->data.funct.params) = p;
        last = p;
    };
    for (typehl *t : params) {
        // calloc leaves next null and is_ellipsis zero, which ends the chain after the last
        // parameter added.
        paramhl *p = static_cast<paramhl *>(calloc(1, sizeof(paramhl)));
        p->type = t;
        add(p);
    }
    // The "..." is an entry of its own at the end of the chain, flagged and without a type.
    if (variadic) {
        paramhl *p = static_cast<paramhl *>(calloc(1, sizeof(paramhl)));
        p->is_ellipsis = 1;
        add(p);
    }
    typehl *list = with(new_typehl(), f);
    // The nodes are moved, not copied, so ret must not be used again by the caller. next is read
    // before the links are cleared, or the loop would lose the rest of the list.
    for (typenodehl *n = ret->head; n;) {
        typenodehl *next = n->next;
        n->next = n->prev = nullptr;
        typehl_append(list, n);
        n = next;
    }
    return resolve(list);
}

TEST_F(Operands, CallOfANonFunction) {
    pcodell_t *x = rv("x");
    EXPECT_EQ(numbers{1202}, diagnostics([&] { EXPECT_EQ(trn_call(x, ll_nop_statement({3, "t.c"}), {3, "t.c"}), x); }));
}

TEST_F(Operands, CallReturningAnIncompleteStruct) {
    object("h", function_of({}, false, with(new_typehl(), tag_reference(D_STRUCT, "Inc"))), EXTERN);
    pcodell_t *callee = rv("h");
    // The size of the returned struct is unknown, so no call node is made and the callee comes
    // back instead.
    EXPECT_EQ(numbers{1165}, diagnostics([&] {
                  EXPECT_EQ(trn_call(callee, ll_nop_statement({3, "t.c"}), {3, "t.c"}), callee);
              }));
}

TEST_F(Operands, CallWithArguments) {
    object("f", function_of({specifiers({D_INT}), specifiers({D_CHAR})}, false, specifiers({D_LONG})), EXTERN);
    pcodell_t *callee = rv("f");
    // A function's value is a pointer to the function, hence the step through next to reach the
    // parameters.
    const type_param *p = callee->type->next->data.funct.params;
    pcodell_t *second = trnArg(int_constant(7), p->next, callee, 2, 0, {3, "t.c"});
    pcodell_t *first = trnArg(rv("c"), p, callee, 1, 0, {3, "t.c"});
    // Arguments are chained through left, the first at the head and a no-op statement as
    // terminator. The call adds up the sizes after conversion: 2 bytes for the int parameter and 1
    // for the char give 3.
    first->left = second;
    second->left = ll_nop_statement({3, "t.c"});
    pcodell_t *call = nullptr;
    EXPECT_EQ(numbers{}, diagnostics([&] { call = trn_call(callee, first, {3, "t.c"}); }));
    EXPECT_EQ(op_name(call), "I_CALL32");
    EXPECT_EQ(type_text(call->type), "long");
    EXPECT_EQ(call->data.call.arg_size, 3);
    EXPECT_EQ(op_name(first), "I_ARG16");
    EXPECT_EQ(op_name(first->right), "I_C8TO16S");
    EXPECT_EQ(op_name(second), "I_ARG8");
}

struct arg_case {
    const char *what;
    // The codes run from the outermost type inwards, so {D_POINTER, D_CONST, D_INT} is a pointer
    // to const int.
    std::vector<int> parameter;  // specifier codes; empty: no parameter left
    // A function rather than a node, so that each tree is built when its case runs and not while
    // the table is being filled.
    std::function<pcodell_t *()> argument;
    int extra_allowed;
    numbers messages;
    const char *result;
};

pcodell_t *ptr_to_const_int() { return value_of("pci", {D_POINTER, D_CONST, D_INT}); }

TEST_F(Operands, ArgumentsAgainstTheirParameters) {
    object("f", function_of({}, true, specifiers({D_VOID})), EXTERN);
    object("pcv", resolve({D_POINTER, D_CONST, D_VOID}));
    // Three grades of mismatch appear. Losing a qualifier or changing the memory pointed to gives
    // 2066, and mixing pointers with integers gives 2054; in both the argument is still passed.
    // Where no conversion exists, 1146 is posted and a no-op takes the argument's place, as with
    // 1204 for one argument too many.
    const arg_case cases[] = {
        {"char to int", {D_INT}, [] { return rv("c"); }, 0, {}, "I_ARG16"},
        {"int to float", {D_FLOAT}, [] { return rv("x"); }, 0, {}, "I_ARG32"},
        {"int pointer to int pointer", {D_POINTER, D_INT}, [] { return rv("ip"); }, 0, {}, "I_ARG16"},
        {"int pointer to const int pointer", {D_POINTER, D_CONST, D_INT}, [] { return rv("ip"); }, 0, {}, "I_ARG16"},
        {"const int pointer to int pointer", {D_POINTER, D_INT}, ptr_to_const_int, 0, {2066}, "I_ARG16"},
        {"int pointer to a program-memory const int pointer", {D_POINTER, D_CONST, D_ROM, D_INT},
         [] { return rv("ip"); }, 0, {2066}, "I_ARG16"},
        {"int pointer to void pointer", {D_POINTER, D_VOID}, [] { return rv("ip"); }, 0, {}, "I_ARG16"},
        {"void pointer to int pointer", {D_POINTER, D_INT}, [] { return rv("vp"); }, 0, {}, "I_ARG16"},
        {"const void pointer to int pointer", {D_POINTER, D_INT}, [] { return rv("pcv"); }, 0, {2054}, "I_ARG16"},
        {"zero to a pointer", {D_POINTER, D_CHAR}, [] { return int_constant(0); }, 0, {}, "I_ARG16"},
        {"int to a pointer", {D_POINTER, D_CHAR}, [] { return rv("x"); }, 0, {2054}, "I_ARG16"},
        {"pointer to a char", {D_CHAR}, [] { return rv("ip"); }, 0, {2054}, "I_ARG8"},
        {"pointer to a float", {D_FLOAT}, [] { return rv("ip"); }, 0, {1146}, "I_NOP"},
        {"struct to int", {D_INT}, [] { return rv("s"); }, 0, {1146}, "I_NOP"},
        {"too many", {}, [] { return rv("x"); }, 0, {1204}, "I_NOP"},
        {"extra char stays 8 bits", {}, [] { return rv("c"); }, 1, {}, "I_ARG8"},
    };
    for (const arg_case &c : cases) {
        // The cases share one test, so the trace is what names the failing row.
        SCOPED_TRACE(c.what);
        type_param param{};
        if (!c.parameter.empty()) {
            typehl *list = new_typehl();
            for (int code : c.parameter) typehl_append(list, new_typenodehl(code));
            param.type = resolve(list);
            param.sclass = AUTO;
        }
        pcodell_t *callee = rv("f");
        pcodell_t *r = nullptr;
        EXPECT_EQ(c.messages, diagnostics([&] {
                      // An empty specifier list passes a null parameter, meaning that the declared
                      // ones are used up; extra_allowed then decides between accepting the
                      // argument and 1204.
                      r = trnArg(c.argument(), c.parameter.empty() ? nullptr : &param, callee, 2, c.extra_allowed,
                                 {3, "t.c"});
                  }));
        EXPECT_EQ(op_name(r), c.result);
    }
}

TEST_F(Operands, StructArgumentAndMismatchNumber) {
    object("f", function_of({}, true, specifiers({D_VOID})), EXTERN);
    // The struct goes as one block with its size of 5 in the node. For the mismatch below, the
    // position in the message comes from the number passed to trnArg, since the parameter record
    // holds none.
    type_param param{struct_s(), AUTO, nullptr, nullptr};
    pcodell_t *r = trnArg(rv("s"), &param, rv("f"), 1, 0, {3, "t.c"});
    EXPECT_EQ(op_name(r), "I_ARGX");
    EXPECT_EQ(r->size, 5);
    type_param number{resolve({D_INT}), AUTO, nullptr, nullptr};
    std::string out = kz_test::capture_stdout([&] { trnArg(rv("s"), &number, rv("f"), 3, 0, {3, "t.c"}); });
    EXPECT_NE(out.find("type mismatch in argument 3"), std::string::npos) << out;
}

TEST_F(Operands, ExtraArgumentsOfThePrintfFamilyArePromoted) {
    object("printf", function_of({specifiers({D_POINTER, D_CONST, D_ROM, D_CHAR})}, true, specifiers({D_INT})), EXTERN);
    object("other", function_of({specifiers({D_POINTER, D_CONST, D_ROM, D_CHAR})}, true, specifiers({D_INT})), EXTERN);
    // Both functions have the same type, so it is the callee's name that makes the difference: the
    // extra char widens to 16 bits for printf and stays 8 bits for other.
    pcodell_t *r = trnArg(rv("c"), nullptr, rv("printf"), 2, 1, {3, "t.c"});
    EXPECT_EQ(op_name(r), "I_ARG16");
    EXPECT_EQ(op_name(r->right), "I_C8TO16S");
    EXPECT_EQ(op_name(trnArg(rv("c"), nullptr, rv("other"), 2, 1, {3, "t.c"})), "I_ARG8");
    // Zero turns integer promotion on, after which the extra char is widened for an ordinary
    // variadic function too.
    suppress_integer_promotion_flag = 0;
    EXPECT_EQ(op_name(trnArg(rv("c"), nullptr, rv("other"), 2, 1, {3, "t.c"})), "I_ARG16");
}

TEST_F(Operands, ArgumentsWithoutACallee) {
    EXPECT_EQ(numbers{}, diagnostics([&] {
                  // Without a callee the argument is quietly replaced by a no-op; no second error
                  // is added.
                  EXPECT_EQ(op_name(trnArg(rv("x"), nullptr, nullptr, 1, 1, {3, "t.c"})), "I_NOP");
              }));
}

TEST_F(Operands, VoidArgumentIsRefused) {
    object("v", function_of({}, false, specifiers({D_VOID})), EXTERN);
    object("f", function_of({}, true, specifiers({D_VOID})), EXTERN);
    pcodell_t *value = nullptr;
    // The call is built merely to obtain an operand of type void, so its messages are dropped. The
    // argument is refused although extra arguments are allowed, because void has no value to pass.
    diagnostics([&] { value = trn_call(rv("v"), ll_nop_statement({3, "t.c"}), {3, "t.c"}); });
    EXPECT_EQ(numbers{1146}, diagnostics([&] {
                  EXPECT_EQ(op_name(trnArg(value, nullptr, rv("f"), 1, 1, {3, "t.c"})), "I_NOP");
              }));
}

}  // namespace
