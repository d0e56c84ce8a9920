// The translation pass: the module's set-up, the token stream over the
// threaded syntax tree, argument chains and the traces.
#include "translate/translation_fixture.h"

#include <filesystem>

namespace translation_test {
namespace {

TEST_F(Translation, AnEmptyModuleStillOpensTheModule) {
    stmt_entry *list = trnTranslateAST(nullptr);
    EXPECT_EQ(list, nullptr);
    ASSERT_NE(master_symbol_list, nullptr);
    EXPECT_NE(char_type, nullptr);
    EXPECT_NE(VoidSym, nullptr);
    EXPECT_STREQ(VoidSym->name, "__VoidSym");
    // The module's records are there, but no token was read, so the source
    // file was not marked.
    std::vector<std::string> m = master_list();
    EXPECT_FALSE(m.empty());
    EXPECT_EQ(std::count(m.begin(), m.end(), ".file"), 0) << ::testing::PrintToString(m);
}

TEST_F(Translation, FlatteningThreadsTheTreeInPreorder) {
    pcodehl *a = new_pcodehl(H_IDENT, nullptr, nullptr, 1, "t.c");
    pcodehl *b = new_pcodehl(H_CNST, nullptr, nullptr, 1, "t.c");
    pcodehl *sum = new_pcodehl(H_ADD, a, b, 1, "t.c");
    pcodehl *c = new_pcodehl(H_IDENT, nullptr, nullptr, 1, "t.c");
    pcodehl *root = new_pcodehl(H_ASSIGN, c, sum, 1, "t.c");
    trnFlattenAST(root);
    EXPECT_EQ(root->next, c);
    EXPECT_EQ(c->next, sum);
    EXPECT_EQ(sum->next, a);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->next, nullptr);
    // The children stay as they were.
    EXPECT_EQ(root->left, c);
    EXPECT_EQ(root->right, sum);
    hl_free_ast(root);
}

TEST_F(Translation, TheSourceFileIsMarkedOnceBeforeTheFirstDeclaration) {
    std::string path = std::filesystem::absolute("t.c").string();
    setSourceFilePath(path);
    translation t = translate("int a;\nint b;\n");
    std::vector<std::string> m = master_list();
    ASSERT_EQ(std::count(m.begin(), m.end(), ".file"), 1) << ::testing::PrintToString(m);
    // The mark comes right before the first declaration, and the second
    // follows without another.
    const size_t mark = std::find(m.begin(), m.end(), ".file") - m.begin();
    ASSERT_EQ(m.size(), mark + 3) << ::testing::PrintToString(m);
    EXPECT_EQ(m[mark + 1], "a");
    EXPECT_EQ(m[mark + 2], "b");
    // The mark's record holds the source's full path.
    const sym_record *marked = nullptr;
    for (sym_record **p = list_first_t<sym_record *>(master_symbol_list); p; p = list_next_t(p))
        if ((*p)->kind == SOURCE_FILE) marked = *p;
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(std::string(marked->name), path);
}

TEST_F(Translation, DiagnosticsNameTheStatementBeingTranslated) {
    translation t = translate("void f(void)\n{\n    break;\n\n\n}\n");
    EXPECT_NE(t.output.find("t.c:3:Error [1125]"), std::string::npos) << t.output;
}

// Arguments meet the parameters of the callee.
INSTANTIATE_TEST_SUITE_P(
    Calls, Messages,
    ::testing::Values(message_case{"void g(int a, int b);\nvoid f(void) { g(1, 2); }", {}},
                      message_case{"void g(int a, int b);\nvoid f(void) { g(1); }", {1203}},
                      message_case{"void g(int a, int b);\nvoid f(void) { g(); }", {1203}},
                      message_case{"void g(int a);\nvoid f(void) { g(1, 2); }", {1204}},
                      message_case{"void g(int a, ...);\nvoid f(void) { g(1, 2, 3); }", {}},
                      message_case{"void g();\nvoid f(void) { g(1, 2, 3); }", {2058}},
                      message_case{"void f(void) { undeclared(1); }", {2058}},
                      message_case{"int i;\nvoid f(void) { i(1, 2); }", {1202}}));

TEST_F(Translation, ArgumentsChainFromTheFirstOutward) {
    translation t = translate("void g(char a, int b);\nvoid f(void) { g(1, 2); }");
    const stmt_entry *e = find_statement(function_body(t.list, "f"), I_CALL);
    ASSERT_NE(e, nullptr) << dump(t.list);
    const pcodell_t *first = e->tree->right;
    ASSERT_EQ(first->opcode, I_ARG8);
    ASSERT_EQ(first->left->opcode, I_ARG16);
    EXPECT_EQ(first->left->left->opcode, I_NOP);
    EXPECT_EQ(e->tree->data.call.arg_size, 3);
}

TEST_F(Translation, ALongExpressionGrowsTheParserStack) {
    std::string sum = "a";
    for (int i = 0; i < 3000; i++) sum += " + a";
    translation t = translate("char a, b;\nvoid f(void) { b = " + sum + "; }\n");
    EXPECT_EQ(t.messages, numbers{}) << t.output.substr(0, 200);
    EXPECT_EQ(t.errors, 0);
    EXPECT_NE(function_roots(t.list, "f").find("I_MOV8"), std::string::npos);
}

TEST_F(Translation, TheSyntaxTreeIsPrintedBeforeTranslation) {
    debug_trans_flag = 1;
    translation t = translate("int x;\n");
    size_t tree = t.output.find("H_DECL");
    size_t decl = t.output.find("declaring[x]");
    ASSERT_NE(tree, std::string::npos) << t.output;
    ASSERT_NE(decl, std::string::npos) << t.output;
    EXPECT_LT(tree, decl);
}

TEST_F(Translation, TheStatementTreesArePrintedOnlyWithoutErrors) {
    debug_code_gen_flag = 1;
    translation t = translate("char a;\nvoid f(void) { a = 1; }\n");
    EXPECT_NE(t.output.find("   2: I_MOV8\n   2:     I_IND8RAM16\n   2:         I_IDRAM16(a)\n   2:     I_CNST8(1)\n"),
              std::string::npos)
        << t.output;
    translation u = translate("void f(void) { break; }\n");
    EXPECT_EQ(u.output.find("I_BFUNCT"), std::string::npos) << u.output;
}

TEST_F(Translation, StatementPositionsOutliveTheSyntaxTree) {
    kz_test::parse_result parsed = kz_test::parse_text(text_with_device("char a;\nvoid f(void) { a = 1; }\n"));
    stmt_entry *list = nullptr;
    kz_test::capture_stdout([&] { list = trnTranslateAST(parsed.ast); });
    hl_free_ast(parsed.ast);
    for (const stmt_entry *e = list; e; e = e->next) {
        if (e->tree->file) {
            EXPECT_STREQ(e->tree->file, "t.c");
        }
    }
    stmtFreeList(list);
}

}  // namespace
}  // namespace translation_test
