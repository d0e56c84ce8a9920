// Statements: the shapes of control flow with their internal labels, the
// switch context, returns, and the statement diagnostics.
#include "translate/translation_fixture.h"

#include "frontend/asm.h"

namespace translation_test {
namespace {

// The statements of the body of f (after its begin and the no-op of its
// empty parameter list), up to its return label.
std::string body_of(const translation &t) {
    // One space-separated string of root opcodes, with the label name in parentheses where a root
    // carries one. The searches below rely on that spacing.
    std::string r = function_roots(t.list, "f");
    const std::string head = "I_BFUNCT I_NOP ";
    size_t from = r.find(head);
    // The leading space in the pattern leaves the separator out of the result. Searching for
    // I_LABEL and not just the name matters too: the body "return;" holds
    // I_JMP(___return_lbl00000), which must stay in the result and not end it.
    size_t to = r.find(" I_LABEL(___return_lbl00000)");
    // Without both markers the whole string goes back, so the comparison in the test fails and
    // shows every root of f.
    if (from == std::string::npos || to == std::string::npos) return r;
    // For "I_BFUNCT I_NOP I_MOV8 I_LABEL(___return_lbl00000)" the head is 15 characters long and
    // the label's space stands at 21, so 6 characters are taken: "I_MOV8".
    return r.substr(from + head.size(), to - from - head.size());
}

// One row of the table: a statement, the roots it must become and the diagnostics it must raise.
// The messages are compared as a whole list, so an empty one demands that the translation says
// nothing.
struct shape_case {
    const char *body;   // statements of void f(void), with char a, b declared
    const char *shape;  // roots of the body's statements after the declarations
    numbers messages;
};

// Joins the translation fixture with a row as parameter, so each row runs as a test of its own and
// one failing row does not hide the next.
class Shapes : public Translation, public ::testing::WithParamInterface<shape_case> {};

// Label numbers in a row need not rise with position. A do loop opens with ___do_lbl00003, because
// 00001 stands before the condition, where continue goes, and 00002 is the exit. A for loop is
// numbered the same way, with 00001 before the increment. A while loop needs only two: its top,
// 00001, also serves continue. A constant condition changes only the test: it becomes a jump, a
// no-op or nothing at all, while the loop's labels all stay.
TEST_P(Shapes, OfTheStatement) {
    const shape_case &c = GetParam();
    // a and b stand at file scope, so their declarations add no roots to f. The closing brace has
    // its own line, which keeps it apart from whatever the row's text ends with.
    translation t = translate(std::string("char a, b;\nvoid f(void) {\n") + c.body + "\n}\n");
    // EXPECT and not ASSERT: a row with the wrong messages still has its shape checked, so one run
    // shows both differences.
    EXPECT_EQ(t.messages, c.messages) << t.output;
    EXPECT_EQ(body_of(t), c.shape) << c.body << "\n" << dump(function_body(t.list, "f"));
}

// Label numbers: f's return label is 0, so the statement's labels count
// from 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shapes,
    ::testing::Values(
        shape_case{"if (a) b = 1;", "I_IF(___if_lbl00001) I_MOV8 I_LABEL(___if_lbl00001) I_NOP", {}},
        shape_case{"if (1) b = 1;", "I_MOV8", {}},
        shape_case{"if (0) b = 1;", "I_JMP(___if_lbl00001) I_MOV8 I_LABEL(___if_lbl00001) I_NOP", {}},
        shape_case{"if (a) b = 1; else b = 2;",
                   "I_IF(___else_lbl00002) I_MOV8 I_JMP(___if_lbl00001) I_LABEL(___else_lbl00002) I_MOV8 "
                   "I_LABEL(___if_lbl00001)",
                   {}},
        shape_case{"if (0) b = 1; else b = 2;",
                   "I_JMP(___else_lbl00002) I_MOV8 I_JMP(___if_lbl00001) I_LABEL(___else_lbl00002) I_MOV8 "
                   "I_LABEL(___if_lbl00001)",
                   {2055}},
        shape_case{"if (2) b = 1; else b = 2;", "I_MOV8 I_JMP(___if_lbl00001) I_MOV8 I_LABEL(___if_lbl00001)",
                   {2056}},
        shape_case{"while (a) b++;",
                   "I_LABEL(___while_lbl00001) I_IF(___while_lbl00002) I_PSTINC8RAM I_JMP(___while_lbl00001) "
                   "I_LABEL(___while_lbl00002)",
                   {}},
        shape_case{"while (1) b++;",
                   "I_LABEL(___while_lbl00001) I_NOP I_PSTINC8RAM I_JMP(___while_lbl00001) I_LABEL(___while_lbl00002)",
                   {}},
        shape_case{"while (0) b++;",
                   "I_LABEL(___while_lbl00001) I_JMP(___while_lbl00002) I_PSTINC8RAM I_JMP(___while_lbl00001) "
                   "I_LABEL(___while_lbl00002)",
                   {}},
        shape_case{"do b++; while (a);",
                   "I_LABEL(___do_lbl00003) I_PSTINC8RAM I_LABEL(___do_lbl00001) I_IF(___do_lbl00003) "
                   "I_LABEL(___do_lbl00002)",
                   {}},
        shape_case{"do b++; while (0);",
                   "I_LABEL(___do_lbl00003) I_PSTINC8RAM I_LABEL(___do_lbl00001) I_NOP I_LABEL(___do_lbl00002)", {}},
        shape_case{"do b++; while (1);",
                   "I_LABEL(___do_lbl00003) I_PSTINC8RAM I_LABEL(___do_lbl00001) I_JMP(___do_lbl00003) "
                   "I_LABEL(___do_lbl00002)",
                   {}},
        shape_case{"for (a = 0; a < 3; a++) b++;",
                   "I_MOV8 I_LABEL(___for_lbl00003) I_IF(___for_lbl00002) I_PSTINC8RAM I_LABEL(___for_lbl00001) "
                   "I_PSTINC8RAM I_JMP(___for_lbl00003) I_LABEL(___for_lbl00002)",
                   {}},
        shape_case{"for (;;) b++;",
                   "I_NOP I_LABEL(___for_lbl00003) I_PSTINC8RAM I_LABEL(___for_lbl00001) I_JMP(___for_lbl00003) "
                   "I_LABEL(___for_lbl00002)",
                   {}},
        shape_case{"for (; 0;) b++;",
                   "I_NOP I_LABEL(___for_lbl00003) I_JMP(___for_lbl00002) I_PSTINC8RAM I_LABEL(___for_lbl00001) "
                   "I_JMP(___for_lbl00003) I_LABEL(___for_lbl00002)",
                   {}},
        shape_case{"while (a) { if (b) break; continue; }",
                   "I_LABEL(___while_lbl00001) I_IF(___while_lbl00002) I_IF(___if_lbl00003) "
                   "I_JMP(___while_lbl00002) I_LABEL(___if_lbl00003) I_NOP I_JMP(___while_lbl00001) "
                   "I_JMP(___while_lbl00001) I_LABEL(___while_lbl00002)",
                   {}},
        // continue in a switch in a loop reaches the loop; break leaves the switch.
        shape_case{"while (a) switch (b) { case 1: continue; default: break; }",
                   "I_LABEL(___while_lbl00001) I_IF(___while_lbl00002) I_SWITCH8 I_LABEL(___case_1_lbl00004) "
                   "I_JMP(___while_lbl00001) I_LABEL(___default_lbl00005) I_JMP(___switchexit_lbl00003) "
                   "I_LABEL(___switchexit_lbl00003) I_JMP(___while_lbl00001) I_LABEL(___while_lbl00002)",
                   {}},
        shape_case{"goto out; b = 1; out: b = 2;", "I_JMP(out) I_MOV8 I_LABEL(out) I_MOV8", {}},
        shape_case{"out: b = 1; goto out;", "I_LABEL(out) I_MOV8 I_JMP(out)", {}},
        shape_case{"__builtin_enum_label(\"L_\", 5); b = 1;", "I_ENUM_LABEL", {}},
        // Diagnostics, each with its replacement.
        shape_case{"break;", "I_NOP", {1125}},
        shape_case{"continue;", "I_NOP", {1126}},
        shape_case{"switch (b) { case 1: continue; }",
                   "I_SWITCH8 I_LABEL(___case_1_lbl00002) I_NOP I_LABEL(___switchexit_lbl00001)", {1126}},
        shape_case{"out: ; out: ;", "I_LABEL(out) I_NOP I_LABEL(out) I_NOP", {1512}},
        shape_case{"case 1: b = 1;", "I_MOV8", {1114}},
        shape_case{"default: b = 1;", "I_MOV8", {1159}},
        shape_case{"switch (b) { case a: b = 1; }", "I_SWITCH8 I_MOV8 I_LABEL(___switchexit_lbl00001)", {1113}},
        shape_case{"switch (b) { default: b = 1; default: b = 2; }",
                   "I_SWITCH8 I_LABEL(___default_lbl00002) I_MOV8 I_MOV8 I_LABEL(___switchexit_lbl00001)", {1115}},
        // On a char, 300 is 44.
        shape_case{"switch (b) { case 44: b = 1; case 300: b = 2; }",
                   "I_SWITCH8 I_LABEL(___case_44_lbl00002) I_MOV8 I_MOV8 I_LABEL(___switchexit_lbl00001)", {1515}},
        shape_case{"switch (b) { case -1: b = 1; }",
                   "I_SWITCH8 I_LABEL(___case_-1_lbl00002) I_MOV8 I_LABEL(___switchexit_lbl00001)", {}},
        shape_case{"return 1;", "I_JMP(___return_lbl00000)", {2052}},
        shape_case{"return;", "I_JMP(___return_lbl00000)", {}}));

// Only the message numbers count here, not the trees. A struct as condition has a number for each
// statement: 1117 for if, with or without else, 1118 for while, 1119 for do and 1120 for for. A
// switch on a float or a pointer gives 1112. Among the returns, a missing value is 2053, and an
// int or a pointer to another type returned as a pointer is 2054, while the constant 0 and a
// conversion to void * pass in silence. A struct returned as int is 1116, but returned as its own
// type it is accepted.
INSTANTIATE_TEST_SUITE_P(
    Statements, Messages,
    ::testing::Values(
        message_case{"struct s { char a; } v;\nvoid f(void) { if (v) ; }", {1117}},
        message_case{"struct s { char a; } v;\nvoid f(void) { if (v) ; else ; }", {1117}},
        message_case{"struct s { char a; } v;\nvoid f(void) { while (v) ; }", {1118}},
        message_case{"struct s { char a; } v;\nvoid f(void) { do ; while (v); }", {1119}},
        message_case{"struct s { char a; } v;\nvoid f(void) { for (; v;) ; }", {1120}},
        message_case{"float x;\nvoid f(void) { switch (x) { } }", {1112}},
        message_case{"char *p;\nvoid f(void) { switch (p) { } }", {1112}},
        message_case{"int f(void) { return; }", {2053}},
        message_case{"int *f(void) { return 0; }", {}},
        message_case{"int *f(int i) { return i; }", {2054}},
        message_case{"char *f(int *p) { return p; }", {2054}},
        message_case{"void *f(int *p) { return p; }", {}},
        message_case{"struct s { char a; } v;\nint f(void) { return v; }", {1116}},
        message_case{"struct s { char a; } v;\nstruct s f(void) { return v; }", {}},
        message_case{"long f(char c) { return c; }", {}},
        message_case{"float f(int i) { return i; }", {}}));

// The return label takes 0, the four while loops take two each, 1 to 8, and the if gets 9.
TEST_F(Translation, TheTenthInternalLabelIsNumberedNine) {
    translation t = translate(
        "char a;\n"
        "void f(void) { while (a) ; while (a) ; while (a) ; while (a) ; if (a) a = 0; }\n");
    // The number is padded to five digits, so the whole name is searched for and not just the 9.
    EXPECT_NE(function_roots(t.list, "f").find("I_IF(___if_lbl00009)"), std::string::npos)
        << function_roots(t.list, "f");
}

TEST_F(Translation, TheElseJumpBelongsToTheLineBeforeTheElse) {
    translation t = translate("char a, b;\nvoid f(void) {\n  if (a)\n    b = 1;\n  else\n    b = 2;\n}\n");
    // An if with an else has a single I_JMP, so the search by opcode can find no other jump.
    const stmt_entry *e = find_statement(function_body(t.list, "f"), I_JMP);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->tree->line, 4);
    // The root right after the jump is the else label, the target of a false condition. It carries
    // the line of the else itself.
    EXPECT_EQ(e->next->tree->opcode, I_LABEL);
    EXPECT_EQ(e->next->tree->line, 5);
}

// Labels are numbered as the switch is read: the exit gets 1, case 300 gets 2, case -2 gets 3 and
// the default 4. The control is an int, hence I_SWITCH16, and 300 keeps its value, where on a char
// it would become 44.
TEST_F(Translation, SwitchContextRecordsTheCasesAndTheDefault) {
    translation t = translate("int v;\nvoid f(void) { switch (v) { case 300: v = 1; case -2: v = 2; default: ; } }");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    const stmt_entry *e = find_statement(function_body(t.list, "f"), I_SWITCH16);
    ASSERT_NE(e, nullptr) << dump(t.list);
    // The context hangs on the switch's own tree node, so it can still be read here, after the
    // translation has ended.
    const switch_context *c = e->tree->data.sw.context;
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->default_label, nullptr);
    EXPECT_STREQ(c->default_label->name, "___default_lbl00004");
    EXPECT_STREQ(c->exit_label->name, "___switchexit_lbl00001");
    ASSERT_NE(c->cases, nullptr);
    // The list holds -2 before 300, although 300 is written first. That is the reverse of the
    // source and also ascending order, so these values do not tell which of the two rules is at
    // work.
    EXPECT_EQ(c->cases->value, -2);
    EXPECT_STREQ(c->cases->label->name, "___case_-2_lbl00003");
    ASSERT_NE(c->cases->next, nullptr);
    EXPECT_EQ(c->cases->next->value, 300);
    // The default is not an entry of the list. It is reached only through default_label, so the
    // list ends after the two cases.
    EXPECT_EQ(c->cases->next->next, nullptr);
    EXPECT_EQ(c->control_type->kind, BASIC_TYPE);
    // No switch encloses this one, so there is no outer context to return to.
    EXPECT_EQ(c->outer, nullptr);
}

// The width of the return comes from the function's type, long, and not from the char expression.
// The conversion is a node of its own between the return and the value.
TEST_F(Translation, ReturnValueIsConvertedToTheReturnType) {
    translation t = translate("long f(char c) { return c; }");
    const stmt_entry *e = find_statement(function_body(t.list, "f"), I_RET32);
    ASSERT_NE(e, nullptr) << dump(t.list);
    EXPECT_EQ(e->tree->left->opcode, I_C8TO32S);
}

// The block becomes one I_ASM statement whose instructions form a linked list in source order:
// movwf, bra, then the label. The branch stands before the label it names, so this also covers a
// forward reference.
TEST_F(Translation, InlineAssemblyBindsSymbolsAndLabels) {
    translation t = translate(
        "char v;\n"
        "void f(void) {\n"
        "  _asm\n"
        "    movwf v, 0\n"
        "    bra later\n"
        "  later:\n"
        "  _endasm\n"
        "}\n");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    EXPECT_TRUE(file_symbol("f")->has_inline_asm);
    const stmt_entry *e = find_statement(function_body(t.list, "f"), I_ASM);
    ASSERT_NE(e, nullptr) << dump(t.list);
    const hinst *movwf = e->tree->data.asm_.hinst;
    ASSERT_NE(movwf, nullptr);
    ASSERT_NE(movwf->operands, nullptr);
    // Compared by pointer: the operand must be the very symbol of the file-scope v, not another
    // one with the same name.
    EXPECT_EQ(movwf->operands->sym, file_symbol("v"));
    const hinst *bra = movwf->next;
    ASSERT_NE(bra, nullptr);
    ASSERT_NE(bra->operands, nullptr);
    ASSERT_NE(bra->operands->sym, nullptr);
    // At this point of the source "later" has not been defined yet, but the operand already has a
    // symbol of kind LABEL.
    EXPECT_EQ(bra->operands->sym->kind, LABEL);
    const hinst *label = bra->next;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->type, LABEL_HINST);
    // The definition must take up the symbol that the branch made and not create a second one, or
    // the branch would point to a label that is placed nowhere.
    EXPECT_EQ(label->label, bra->operands->sym);
}

// A branch in assembly leaves the same undefined label message, 1111, as a goto does.
TEST_F(Translation, AnAssemblyLabelNeverDefinedIsReported) {
    EXPECT_EQ(messages_of("void f(void) {\n  _asm\n    bra nowhere\n  _endasm\n}\n"), numbers{1111});
}

// Labels used before their definition: a definition takes its own out
// wherever it stands among them (first, last, between), a second
// definition of one is 1512, and those never defined are reported in the
// order they stood, the latest used first; the next function starts anew.
TEST_F(Translation, ForwardLabelsTakenOutWhereverTheyStand) {
    // In f the uses come in the order a, b, c, d, e, g. The definitions of c (inside the
    // assembly), e and a take those three out, and the second a is the duplicate. Left over are g,
    // d and b, reported in that order. In h only d remains, because b is defined there.
    translation t = translate(
        "void f(void) {\n"
        "  goto a; goto b; goto c; goto d; goto e;\n"
        "  _asm\n    bra g\n  c:\n  _endasm\n"
        "  e: ; a: ; a: ;\n"
        "}\n"
        "void h(void) { goto b; goto d; b: ; }\n");
    // 1512 comes first because it is raised at the second a, while undefined labels are reported
    // once the function ends: three for f, then one for h.
    EXPECT_EQ(t.messages, (numbers{1512, 1111, 1111, 1111, 1111})) << t.output;
    // The numbers alone cannot tell one 1111 from another, so the order is read from the positions
    // of the texts in the output.
    size_t g = t.output.find("undefined label 'g' in 'f'");
    size_t d = t.output.find("undefined label 'd' in 'f'");
    size_t b = t.output.find("undefined label 'b' in 'f'");
    size_t hd = t.output.find("undefined label 'd' in 'h'");
    EXPECT_NE(g, std::string::npos) << t.output;
    // npos is the largest size_t, so a missing text for d would fail the comparison on the next
    // line.
    EXPECT_LT(g, d) << t.output;
    EXPECT_LT(d, b) << t.output;
    EXPECT_LT(b, hd) << t.output;
}

// Only the first statement of the block goes under the enum label. b = 2 stays a root of its own,
// and the I_LABEL after it is the return label.
TEST_F(Translation, EnumLabelWrapsTheStatementAndKeepsTheRest) {
    translation t = translate("char b;\nvoid f(void) { __builtin_enum_label(\"L_\", 5); { b = 1; b = 2; } }");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    std::string r = function_roots(t.list, "f");
    EXPECT_NE(r.find("I_ENUM_LABEL I_MOV8 I_LABEL"), std::string::npos) << r;
    const stmt_entry *e = find_statement(function_body(t.list, "f"), I_ENUM_LABEL);
    ASSERT_NE(e, nullptr);
    // The name is the prefix followed by the value in decimal: "L_" and 5 give "L_5".
    EXPECT_STREQ(e->tree->data.label.sym->name, "L_5");
    EXPECT_EQ(e->tree->left->opcode, I_MOV8);
}

}  // namespace
}  // namespace translation_test
