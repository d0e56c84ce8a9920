// Initial data of static objects, initialisation statements of automatic
// objects, and the bookkeeping of initialised declarations.
#include "translate/translation_fixture.h"

namespace translation_test {
namespace {

struct static_case {
    const char *source;
    const char *symbol;
    const char *bytes;  // init_data of the symbol
    numbers messages;
};

class StaticData : public Translation, public ::testing::WithParamInterface<static_case> {};

TEST_P(StaticData, BytesOfTheObject) {
    const static_case &c = GetParam();
    translation t = translate(c.source);
    EXPECT_EQ(t.messages, c.messages) << t.output;
    EXPECT_EQ(init_data(file_symbol(c.symbol)), c.bytes) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaticData,
    ::testing::Values(
        // Scalars lie least significant byte first.
        static_case{"long l = 0x12345678;", "l", "78 56 34 12", {}},
        static_case{"float f = 1.0;", "f", "00 00 80 3f", {}},
        static_case{"unsigned char c = 300;", "c", "2c", {}},
        static_case{"int i = -2;", "i", "fe ff", {}},
        static_case{"short long s = 0x123456;", "s", "56 34 12", {}},
        // Addresses of symbols: one item per byte of the address, zeros above.
        static_case{"char c; char *p = &c + 3;", "p", "c+3.0 c+3.1", {}},
        static_case{"char c; long l = (long)&c;", "l", "c+0.0 c+0.1 00 00", {}},
        static_case{"char a[8]; char *p = &a[2];", "p", "a+2.0 a+2.1", {}},
        static_case{"char a[8]; char *p = a + 5 - 1;", "p", "a+4.0 a+4.1", {}},
        static_case{"struct s { char x; int y; } v; int *p = &v.y;", "p", "v+1.0 v+1.1", {}},
        static_case{"void f(void) { } void (*fp)(void) = f;", "fp", "f+0.0 f+0.1", {}},
        // Bit-fields share their byte; unnamed ones take no value.
        static_case{"struct { char a : 3; char b : 4; char c; } s = {5, 9, 7};", "s", "4d 07", {}},
        static_case{"struct { char a; char : 4; char b; } s = {1, 2};", "s", "01 00 02", {}},
        static_case{"struct { char a : 3; char b : 4; char c; } s = {1};", "s", "01 00", {}},
        // Members and elements without values are zero.
        static_case{"struct { char a; int b; long c; } s = {1};", "s", "01 00 00 00 00 00 00", {}},
        static_case{"int a[] = {1, 2, 3};", "a", "01 00 02 00 03 00", {}},
        static_case{"int a[4] = {1, 2, 3};", "a", "01 00 02 00 03 00 00 00", {}},
        static_case{"int a[2][2] = {1, 2, 3};", "a", "01 00 02 00 03 00 00 00", {}},
        static_case{"int a[2][2] = {{1}, {2, 3}};", "a", "01 00 00 00 02 00 03 00", {}},
        static_case{"struct p { char x, y; } a[2] = {{1, 2}, {3}};", "a", "01 02 03 00", {}},
        // Unions: the first declared member, the rest of the union zero.
        static_case{"union { char c; long l; } u = {7};", "u", "07 00 00 00", {}},
        static_case{"union { long l; char c; } u = {0x01020304};", "u", "04 03 02 01", {}},
        // Character arrays from strings.
        static_case{"char s[5] = \"ab\";", "s", "61 62 00 00 00", {}},
        static_case{"char s[] = \"ab\";", "s", "61 62 00", {}},
        static_case{"char s[] = {\"ab\"};", "s", "61 62 00", {}},
        static_case{"char s[5] = \"abcdef\";", "s", "61 62 63 64 65", {2073}},
        static_case{"char s[2][3] = {\"ab\", \"c\"};", "s", "61 62 00 63 00 00", {}},
        // Refused initialisers give no data.
        static_case{"int x = {1, 2};", "x", "01 00", {1218}},
        static_case{"int y; int x = y;", "x", "", {1214}},
        static_case{"int a[2] = 1;", "a", "", {1213}},
        static_case{"struct { char a; } s = 1;", "s", "", {1213}},
        static_case{"int a[2] = {1, 2, 3};", "a", "01 00 02 00", {1218}},
        static_case{"struct t { char a; } v; int x = v;", "x", "", {1131}},
        static_case{"char c; int x = &c;", "x", "c+0.0 c+0.1", {2054}},
        // A pointer to an aggregate through a pointer variable has no symbol.
        static_case{"struct s { char a, b; } *q; char *p = &q->b;", "p", "", {1214}}));

TEST_F(Translation, AutomaticArrayIsAssignedAndClearedByOneBlock) {
    translation t = translate("void f(void) { int a[4] = {1, 2}; }");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    std::string d = dump(function_body(t.list, "f"));
    // Two assignments, then the two missing elements as four zero bytes at
    // the address of element 2.
    size_t first = d.find("I_MOV16");
    ASSERT_NE(first, std::string::npos) << d;
    EXPECT_NE(d.find("I_MOV16", first + 1), std::string::npos) << d;
    size_t initx = d.find("I_INITX");
    ASSERT_NE(initx, std::string::npos) << d;
    EXPECT_GT(initx, first);
    const stmt_entry *e = find_statement(function_body(t.list, "f"), I_INITX);
    ASSERT_NE(e, nullptr);
    int zeros = 0;
    for (const init_item *i = e->tree->data.expr.init; i; i = i->next) {
        EXPECT_EQ(i->type, VALUE_INITIALIZER);
        EXPECT_EQ(i->value, 0);
        zeros++;
    }
    EXPECT_EQ(zeros, 4);
    // The block's address is element 2: the array's address plus 4.
    EXPECT_NE(dump(e).find("I_CNST16(4)"), std::string::npos) << dump(e);
}

TEST_F(Translation, AutomaticStringArrayIsOneBlock) {
    translation t = translate("void f(void) { char s[4] = \"hi\"; }");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    const stmt_entry *e = find_statement(function_body(t.list, "f"), I_INITX);
    ASSERT_NE(e, nullptr) << dump(t.list);
    std::string bytes;
    for (const init_item *i = e->tree->data.expr.init; i; i = i->next) bytes += std::to_string(i->value) + " ";
    EXPECT_EQ(bytes, "104 105 0 0 ");
    // The literal lives only in the array: no string is emitted for it.
    EXPECT_EQ(std::string(roots(t.list)).find("I_SECTION") != std::string::npos, true);
    sym_record *string = nullptr;
    for (sym_record **p = list_first_t<sym_record *>(master_symbol_list); p; p = list_next_t(p))
        if ((*p)->kind == VARIABLE && std::string((*p)->name).rfind("__string_", 0) == 0) string = *p;
    EXPECT_EQ(string, nullptr);
}

TEST_F(Translation, AutomaticStructClearsLeadingBitFieldsThenTheRest) {
    translation u = translate("struct s { char a : 2; char b : 3; char c; int d; };\n"
                              "void f(void) { struct s w = {1}; }");
    EXPECT_EQ(u.messages, numbers{}) << u.output;
    // a = 1, then b = 0 (a leading bit-field), then c and d as three zero
    // bytes from c's address on.
    std::string r = function_roots(u.list, "f");
    EXPECT_NE(r.find("I_NOP I_MOV8 I_MOV8 I_INITX"), std::string::npos) << r;
    const stmt_entry *e = find_statement(function_body(u.list, "f"), I_INITX);
    ASSERT_NE(e, nullptr);
    int count = 0;
    for (const init_item *i = e->tree->data.expr.init; i; i = i->next) count++;
    EXPECT_EQ(count, 3);
}

TEST_F(Translation, AutomaticStructFromAStructValueIsOneAssignment) {
    translation t = translate("struct s { char a, b, c, d, e; } g;\nvoid f(void) { struct s v = g; }");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    EXPECT_NE(function_roots(t.list, "f").find("I_NOP I_MOVX"), std::string::npos) << dump(t.list);
}

TEST_F(Translation, AutomaticScalarGetsOneAssignmentAndAFrameSlot) {
    translation t = translate("void f(int p) { char c = 1; long l = 2; int i; i = p; }");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    EXPECT_NE(function_roots(t.list, "f").find("I_NOP I_NOP I_MOV8 I_NOP I_MOV32 I_NOP I_MOV16"), std::string::npos)
        << function_roots(t.list, "f");
    // The frame: the parameter at 0, the frame pointer (1 byte) above the
    // two parameter bytes, then the locals in declaration order.
    const stmt_entry *b = function_body(t.list, "f");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->tree->data.funct.param_size, 2);
    EXPECT_EQ(b->tree->data.funct.frame_size, 1 + 4 + 2);
    EXPECT_EQ(list_symbol(t.list, "p")->data.var.offset, 0);
    EXPECT_EQ(list_symbol(t.list, "c")->data.var.offset, 3);
    EXPECT_EQ(list_symbol(t.list, "l")->data.var.offset, 4);
    EXPECT_EQ(list_symbol(t.list, "i")->data.var.offset, 8);
}

TEST_F(Translation, InitialisedFileScopeObjectsGoToTheIdataSection) {
    translation t = translate("int x;\nint y = 2;\nint x = 1;\n");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    sym_record *x = file_symbol("x");
    sym_record *y = file_symbol("y");
    ASSERT_NE(x, nullptr);
    EXPECT_STREQ(x->section_name, ".idata_prog.o");
    EXPECT_STREQ(y->section_name, ".idata_prog.o");
    EXPECT_TRUE(x->is_initialized);
    EXPECT_TRUE(x->is_tentative);
    // x, first placed in the default udata section, now stands once, last.
    std::vector<std::string> m = master_list();
    EXPECT_EQ(m.back(), "x");
    EXPECT_EQ(std::count(m.begin(), m.end(), "x"), 1);
    EXPECT_EQ(init_data(x), "01 00");
}

TEST_F(Translation, UninitialisedObjectsGoToTheCurrentUdataSection) {
    translation t = translate("#pragma udata mine\nint a;\nstatic char b;\nextern int e;\n");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    EXPECT_STREQ(file_symbol("a")->section_name, "mine");
    EXPECT_STREQ(file_symbol("b")->section_name, "mine");
    EXPECT_FALSE(file_symbol("e")->section_known);
}

TEST_F(Translation, InitialiserBookkeepingMessages) {
    EXPECT_EQ(messages_of("int y = 1;\nint y = 1;\n"), numbers{1504});
    EXPECT_EQ(messages_of("void f(void) { extern int z = 3; }"), numbers{1510});
    EXPECT_EQ(messages_of("overlay int o = 1;"), numbers{1304});
    EXPECT_EQ(messages_of("void g(void);\nvoid (*p)(void) = g;\nint f(void) = 3;"), numbers{1218});
}

TEST_F(Translation, LocalsBeyondTheFrameLimitPost1300) {
    // 2 bytes of parameters, the frame pointer, then 93 bytes fit and the
    // next byte does not.
    EXPECT_EQ(messages_of("void f(int p) { char a[93]; }"), numbers{});
    EXPECT_EQ(messages_of("void f(int p) { char a[93]; char b; }"), numbers{1300});
}

}  // namespace
}  // namespace translation_test
