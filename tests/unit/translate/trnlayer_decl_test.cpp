// Declarations: storage classes, linkage, redeclarations, parameters and
// their frame, function definitions, and the declaration trace.
#include "translate/translation_fixture.h"

namespace translation_test {
namespace {

// Translates a whole source and compares the complete list, so a message posted twice has to be
// listed twice. On failure the source and the translator's output are printed, as the cases carry
// no description.
TEST_P(Messages, Posted) {
    const message_case &c = GetParam();
    translation t = translate(c.source);
    EXPECT_EQ(t.messages, c.messages) << c.source << "\n" << t.output;
}

// Many cases come in pairs that differ in one point, to pin down where a message starts. A second
// z in the same block is 1505 and in an inner block it is fine; int a[3] after int a[2] is 1109,
// but after extern int a[] it merely supplies the size.
INSTANTIATE_TEST_SUITE_P(
    Declarations, Messages,
    ::testing::Values(
        // Linkage of redeclarations.
        message_case{"static int x;\nextern int x;\n", {}},
        message_case{"extern int y;\nstatic int y;\n", {1508}},
        // A later declaration without class keeps the internal linkage; the
        // unused function is reported once per declaration.
        message_case{"static int f(void);\nint f(void);\n", {2064, 2064}},
        message_case{"void f(void) { int z; int z; }", {1505}},
        message_case{"void f(void) { int z; { int z; } }", {}},
        message_case{"int a;\nvoid f(void) { extern int a; }", {}},
        message_case{"void f(void) { int a; extern int a; }", {1505}},
        // Types of redeclarations.
        message_case{"int a;\nchar a;\n", {1109}},
        message_case{"int a[2];\nint a[3];\n", {1109}},
        message_case{"extern int a[];\nint a[3];\n", {}},
        message_case{"int f(int);\nint f(char);\n", {1109}},
        // Storage classes.
        message_case{"auto int g;", {2072}},
        message_case{"register int g;", {2072}},
        message_case{"void f(void) { static void g(void); }", {2072}},
        message_case{"static extern int x;", {1160}},
        message_case{"void f(static int a);", {2101}},
        message_case{"void f(overlay int a);", {2100}},
        message_case{"void f(void) { overlay int a; }", {2100}},
        message_case{"void f(near int a);", {2102}},
        // The parameters of a definition are declared twice, in the declarator
        // (a prototype) and in the function's head; what is wrong with one is
        // told once.
        message_case{"void f(near int a) { }", {2102}},
        message_case{"void f(extern int a) { }", {1509}},
        message_case{"overlay void f(void);", {1304}},
        message_case{"void f(rom char c) { }", {2102, 1174, 1173}},
        message_case{"void f(void) { rom char c; }", {1174}},
        message_case{"void f(void) { static rom char c; }", {}},
        message_case{"void v;", {1178}},
        // main.
        message_case{"int main(void) { return 0; }", {2103}},
        message_case{"void main(void) { }", {}},
        message_case{"static int main(void) { return 0; }", {2065}},
        // Definitions.
        message_case{"void f(void) { }\nvoid f(void) { }\n", {1504}},
        message_case{"void f(void) { goto out; }", {1111}},
        message_case{"void f(void) { goto out; out: ; }", {}}));

// The last parameter sits at offset 0 and earlier ones lie above it. With two-byte ints c is at 0,
// b at 2 and a at 4, which makes a frame of 6 bytes.
TEST_F(Translation, ParametersLieInReverseOrderOfDeclaration) {
    translation t = translate("int f(int a, int b, int c) { return a + b + c; }");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    EXPECT_EQ(list_symbol(t.list, "a")->data.var.offset, 4);
    EXPECT_EQ(list_symbol(t.list, "b")->data.var.offset, 2);
    EXPECT_EQ(list_symbol(t.list, "c")->data.var.offset, 0);
    EXPECT_EQ(function_body(t.list, "f")->tree->data.funct.param_size, 6);
}

// The frame may hold 96 bytes, filled from the last parameter. In the first source c takes 0 to
// 94, b takes 95 and a falls at 96, so one message. In the second d takes 95, and both b and a lie
// past the limit, so two. The third fills exactly 96 bytes and is accepted. Counting from the
// first parameter would give one message for the second source as well.
TEST_F(Translation, ParameterFrameBeyondTheLimitPostsOncePerParameterPastIt) {
    const char *big = "struct s95 { char x[95]; };\n";
    EXPECT_EQ(messages_of(std::string(big) + "void f(char a, char b, struct s95 c) { }"), numbers{1300});
    EXPECT_EQ(messages_of(std::string(big) + "void f(char a, char b, char d, struct s95 c) { }"),
              (numbers{1300, 1300}));
    EXPECT_EQ(messages_of(std::string(big) + "void f(char b, struct s95 c) { }"), numbers{});
}

// The parameter a is a pointer that may itself be changed, hence not const. The frame proves the
// conversion too: two pointers take 2 + 2 bytes, while char[4] kept as an array would need 4 on
// its own.
TEST_F(Translation, ArrayAndFunctionParametersBecomePointers) {
    translation t = translate("void f(char a[4], int g(void)) { a[0] = 1; }");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    type_record *a = list_symbol(t.list, "a")->data.var.type;
    EXPECT_EQ(a->kind, POINTER_TYPE);
    EXPECT_FALSE(a->is_const);
    EXPECT_EQ(function_body(t.list, "f")->tree->data.funct.param_size, 2 + 2);
}

// Linkage and storage class are kept apart: the second declaration overwrites the class with
// EXTERN but leaves the linkage that static gave.
TEST_F(Translation, StaticKeepsInternalLinkageThroughExtern) {
    translation t = translate("static int x;\nextern int x;\n");
    EXPECT_EQ(file_symbol("x")->linkage, INTERNAL_LINKAGE);
    EXPECT_EQ(file_symbol("x")->data.var.sclass, EXTERN);
}

// After 2072 the declaration goes on as if no class had been written, so the symbol does not keep
// auto.
TEST_F(Translation, AutoAtFileScopeIsAnExternalObject) {
    translation t = translate("auto int g;");
    EXPECT_EQ(t.messages, numbers{2072});
    EXPECT_EQ(file_symbol("g")->linkage, EXTERNAL_LINKAGE);
    EXPECT_EQ(file_symbol("g")->data.var.sclass, NO_SCLASS);
}

// The empty parentheses say nothing about parameters, so the later prototype is compatible and its
// list is adopted by the symbol. The null next pointer shows that it holds exactly one parameter.
TEST_F(Translation, ALaterPrototypeCompletesAnEarlierDeclaration) {
    translation t = translate("int f();\nint f(int);\n");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    type_record *f = file_symbol("f")->data.var.type;
    EXPECT_TRUE(f->is_prototyped);
    ASSERT_NE(f->data.funct.params, nullptr);
    EXPECT_EQ(f->data.funct.params->next, nullptr);
}

// Repeating the empty form must not turn it into a prototype without parameters. The call with two
// arguments therefore draws 2058 and no complaint about their number.
TEST_F(Translation, TwoDeclarationsWithoutPrototypeStayUnprototyped) {
    translation t = translate("int f();\nint f();\nvoid g(void) { f(1, 2); }\n");
    EXPECT_EQ(t.messages, numbers{2058}) << t.output;
    EXPECT_FALSE(file_symbol("f")->data.var.type->is_prototyped);
}

// Both declarations share one symbol, whose open array type receives the count 7 from the second.
TEST_F(Translation, ArraySizeIsTakenFromALaterDeclaration) {
    translation t = translate("extern char a[];\nchar a[7];\n");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    EXPECT_EQ(file_symbol("a")->data.var.type->data.array.count, 7);
}

TEST_F(Translation, DefinitionsMarkTheFunctionAndBracketItsStatements) {
    translation t = translate("int f(int a) { return a; }");
    sym_record *f = file_symbol("f");
    EXPECT_TRUE(f->is_defined);
    // The parameter's declaration, the body, the return label.
    EXPECT_EQ(function_roots(t.list, "f"), "I_BFUNCT I_NOP I_RET16 I_LABEL(___return_lbl00000) I_EFUNCT");
    // This entry is the I_BFUNCT itself. Two steps on, past the I_NOP, comes the return, and three
    // steps on its label, so the checks below depend on the exact order of roots tested above.
    const stmt_entry *b = function_body(t.list, "f");
    EXPECT_EQ(b->tree->size, 2);
    // The return carries the parameter frame and the return label.
    const pcodell_t *ret = b->next->next->tree;
    EXPECT_EQ(ret->data.jmp.param_size, 2);
    EXPECT_EQ(ret->data.jmp.label, b->next->next->next->tree->data.label.sym);
    // The master list brackets the function with .bf/.ef and its block (the
    // function itself, extern, is not in it).
    std::vector<std::string> m = master_list();
    // Each name is followed by a comma, so the search matches whole names in sequence. The leading
    // comma in the pattern also requires some entry before bf.
    std::string joined;
    for (const std::string &s : m) joined += s + ",";
    EXPECT_NE(joined.find(",bf,a,bb,eb,ef,"), std::string::npos) << joined;
}

// A table row can check just the number, so the text is tested here: it has to name the label
// first and then the function.
TEST_F(Translation, UndefinedLabelNamesLabelAndFunction) {
    translation t = translate("void work(void) { goto done; }");
    EXPECT_NE(t.output.find("undefined label 'done' in 'work'"), std::string::npos) << t.output;
}

TEST_F(Translation, DeclarationTrace) {
    debug_trans_flag = 1;
    translation t = translate("static char c;\nextern int x;\nint x = 1;\nstruct s { char a; int b; } *p;\n"
                              "rom const char r[3];\n");
    EXPECT_NE(t.output.find("   1 declaring[c] SI<AF.. BSC>\n"), std::string::npos) << t.output;
    EXPECT_NE(t.output.find("   2 declaring[x] EE<AF.. BSC>\n"), std::string::npos) << t.output;
    EXPECT_NE(t.output.find("   3 redeclaring[x] NE<AF.. BSC>\n"), std::string::npos) << t.output;
    EXPECT_NE(t.output.find("   4 declaring[p] NE<AF.. PTR><AF.. SUE[a]<AF.. BSC>[b]<AF.. BSC>>\n"),
              std::string::npos)
        << t.output;
    EXPECT_NE(t.output.find("   5 declaring[r] NE<ONC. ARY[3]><ONC. BSC>\n"), std::string::npos) << t.output;
}

// The verb changes because x already has its initial value when the second declaration arrives. In
// the test above the value comes with the redeclaration itself, and the plain verb is printed.
TEST_F(Translation, TraceOfARedeclarationWithInitialData) {
    debug_trans_flag = 1;
    translation t = translate("int x = 1;\nextern int x;\n");
    EXPECT_NE(t.output.find("   2 redeclaringinitialized[x] EE<AF.. BSC>\n"), std::string::npos) << t.output;
}

// Following next would lead back into struct n without end. The inner mention is therefore printed
// as a bare SUE without members, and the trace goes on with v.
TEST_F(Translation, TraceOfASelfReferringStructEnds) {
    debug_trans_flag = 1;
    translation t = translate("struct n { struct n *next; char v; } head;\n");
    EXPECT_NE(t.output.find("   1 declaring[head] NE<AF.. SUE[next]<AF.. PTR><AF.. SUE>[v]<AF.. BSC>>\n"),
              std::string::npos)
        << t.output;
}

// The default range is read during translation, so it is set before each run, and file_symbol then
// answers for the latest one. It reaches both functions and rom pointers: far makes p three bytes
// wide, near two.
TEST_F(Translation, FunctionsDefaultToTheFarRangeUnderTheLargeModel) {
    set_default_range(ROM_LOC, FAR_RANGE);
    translate("void f(void) { }\nrom char *p;\n");
    EXPECT_EQ(file_symbol("f")->data.var.type->range, FAR_RANGE);
    EXPECT_EQ(ll_sizeof_type(file_symbol("p")->data.var.type), 3);
    set_default_range(ROM_LOC, NEAR_RANGE);
    translate("void f(void) { }\nrom char *p;\n");
    EXPECT_EQ(file_symbol("f")->data.var.type->range, NEAR_RANGE);
    EXPECT_EQ(ll_sizeof_type(file_symbol("p")->data.var.type), 2);
}

}  // namespace
}  // namespace translation_test
