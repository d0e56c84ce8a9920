// The translation pass: the module's set-up, the token stream over the
// threaded syntax tree, argument chains and the traces.
#include "translate/translation_fixture.h"

#include <filesystem>

namespace translation_test {
namespace {

TEST_F(Translation, AnEmptyModuleStillOpensTheModule) {
    // With a null tree there is nothing to walk, so the types and symbols checked below can only
    // come from the set-up that the call itself does.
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
    pcodehl *a = new_pcodehl(H_IDENT, nullptr, nullptr, {1, "t.c"});
    pcodehl *b = new_pcodehl(H_CNST, nullptr, nullptr, {1, "t.c"});
    pcodehl *sum = new_pcodehl(H_ADD, a, b, {1, "t.c"});
    pcodehl *c = new_pcodehl(H_IDENT, nullptr, nullptr, {1, "t.c"});
    pcodehl *root = new_pcodehl(H_ASSIGN, c, sum, {1, "t.c"});
    // Preorder puts a node before its children and the left subtree before the right one. Here the
    // next links run root, c, sum, a, b and end in null at the last leaf.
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
    // This replaces the path that the fixture's options set. It has to come before translate(),
    // which resets the module but not the options.
    setSourceFilePath(path);
    translation t = translate("int a;\nint b;\n");
    std::vector<std::string> m = master_list();
    ASSERT_EQ(std::count(m.begin(), m.end(), ".file"), 1) << ::testing::PrintToString(m);
    // The mark comes right before the first declaration, and the second
    // follows without another.
    const size_t mark = std::find(m.begin(), m.end(), ".file") - m.begin();
    // The size counts the mark and the two variables, so nothing follows b. As an assertion it
    // also keeps the two indexed reads below inside the vector.
    ASSERT_EQ(m.size(), mark + 3) << ::testing::PrintToString(m);
    EXPECT_EQ(m[mark + 1], "a");
    EXPECT_EQ(m[mark + 2], "b");
    // The mark's record holds the source's full path.
    const sym_record *marked = nullptr;
    // The loop keeps the last match, which is the only one because the count of marks was asserted
    // to be 1 above.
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
    // The call's right operand is the node of the first argument, and each argument node holds the
    // next one in its left operand. An I_NOP ends the chain.
    const pcodell_t *first = e->tree->right;
    ASSERT_EQ(first->opcode, I_ARG8);
    ASSERT_EQ(first->left->opcode, I_ARG16);
    EXPECT_EQ(first->left->left->opcode, I_NOP);
    // The size is in bytes and follows the parameter types: 1 for the char and 2 for the int,
    // although both arguments are written as plain constants.
    EXPECT_EQ(e->tree->data.call.arg_size, 3);
}

TEST_F(Translation, ALongExpressionGrowsTheParserStack) {
    std::string sum = "a";
    // The loop makes 3001 operands joined by 3000 additions. A parse that gave up on the depth
    // would already fail the status check inside translate().
    for (int i = 0; i < 3000; i++) sum += " + a";
    translation t = translate("char a, b;\nvoid f(void) { b = " + sum + "; }\n");
    EXPECT_EQ(t.messages, numbers{}) << t.output.substr(0, 200);
    EXPECT_EQ(t.errors, 0);
    EXPECT_NE(function_roots(t.list, "f").find("I_MOV8"), std::string::npos);
}

TEST_F(Translation, TheSyntaxTreeIsPrintedBeforeTranslation) {
    // Trace flags are set after SetUp has cleared them. They stay on through translate() and are
    // cleared again in TearDown.
    debug_trans_flag = 1;
    translation t = translate("int x;\n");
    size_t tree = t.output.find("H_DECL");
    size_t decl = t.output.find("declaring[x]");
    // Both positions must be found before they are compared: npos is the largest size_t, so a
    // missing declaration trace would otherwise satisfy the comparison.
    ASSERT_NE(tree, std::string::npos) << t.output;
    ASSERT_NE(decl, std::string::npos) << t.output;
    EXPECT_LT(tree, decl);
}

TEST_F(Translation, TheStatementTreesArePrintedOnlyWithoutErrors) {
    debug_code_gen_flag = 1;
    translation t = translate("char a;\nvoid f(void) { a = 1; }\n");
    // Each line starts with the source line, here 2, and each level of the tree is indented by
    // four more spaces. The store has its destination on the left, an 8-bit access through the
    // address of a, and the constant on the right.
    EXPECT_NE(t.output.find("   2: I_MOV8\n   2:     I_IND8RAM16\n   2:         I_IDRAM16(a)\n   2:     I_CNST8(1)\n"),
              std::string::npos)
        << t.output;
    // The flag is still set, so only the error posted for a break outside a loop can keep the
    // function's trees out of the output.
    translation u = translate("void f(void) { break; }\n");
    EXPECT_EQ(u.output.find("I_BFUNCT"), std::string::npos) << u.output;
}

TEST_F(Translation, StatementPositionsOutliveTheSyntaxTree) {
    // The text is parsed here and not through translate(), because the test needs the syntax tree
    // itself to free it before it reads the statements.
    kz_test::parse_result parsed = kz_test::parse_text(text_with_device("char a;\nvoid f(void) { a = 1; }\n"));
    stmt_entry *list = nullptr;
    kz_test::capture_stdout([&] { list = trnTranslateAST(parsed.ast); });
    // From here on, a file name that still pointed into the syntax tree would be dangling.
    hl_free_ast(parsed.ast);
    for (const stmt_entry *e = list; e; e = e->next) {
        if (e->tree->file) {
            EXPECT_STREQ(e->tree->file, "t.c");
        }
    }
    stmtFreeList(list);
}

namespace handing_over {

// What the sink was handed: each part's functions, with the source
// position it ran with.
struct part_seen {
    // Names are joined by single spaces, so one part with two functions reads "a b", while two
    // parts give two records.
    std::string functions;
    std::string file;
    long line;
};
// The receiver passed to translation is a plain function, so its results and settings live at file
// scope. Each run must clear or set both of them first.
std::vector<part_seen> s_parts;
// A negative value accepts every part. A value n makes the receiver return false on the n-th part:
// with 1, the first part is recorded and then refused.
int s_refuse_after = -1;

bool record_part(stmt_entry *part) {
    // The position is copied before anything else, since the receiver overwrites yylineno further
    // down.
    part_seen seen{"", yyfilename, yylineno};
    for (stmt_entry *e = part; e; e = e->next)
        if (e->tree->opcode == I_BFUNCT) seen.functions += std::string(seen.functions.empty() ? "" : " ") + e->tree->data.funct.sym->name;
    s_parts.push_back(seen);
    // The receiver owns the part it is given, so it frees the list, but only after the names have
    // been copied out.
    stmtFreeList(part);
    // A receiver leaves a position of its own behind.
    yylineno = 1000 + static_cast<long>(s_parts.size());
    return s_refuse_after < 0 || static_cast<int>(s_parts.size()) < s_refuse_after;
}

// The functions of the statements translation kept.
std::string kept_functions(const stmt_entry *list) {
    std::string names;
    for (const stmt_entry *e = list; e; e = e->next)
        if (e->tree->opcode == I_BFUNCT) names += std::string(names.empty() ? "" : " ") + e->tree->data.funct.sym->name;
    return names;
}

struct hand_off_case {
    // Printed with a failed check to tell which row of the table it belongs to.
    const char *what;
    const char *source;
    std::vector<std::string> parts;  // the functions of each part handed over
    const char *kept;                // the functions kept for the end
};

}  // namespace handing_over

TEST_F(Translation, FunctionsGoAsSoonAsWhatTheyNameIsSettled) {
    using namespace handing_over;
    // Functions leave in source order, so the first one that must wait holds back all that follow.
    // In the second row, b names g, which is defined later; c names nothing but is still kept
    // behind it, giving "b c".
    const hand_off_case cases[] = {
        {"every function settled", "int g;\nint a(void) { return g; }\nint b(void) { return a() + 1; }\n",
         {"a", "b"}, ""},
        {"an extern defined later", "extern int g;\nint a(void) { return 1; }\nint b(void) { return g; }\nint g;\nint c(void) { return 2; }\n",
         {"a"}, "b c"},
        {"a callee defined later", "void h(void);\nvoid a(void) { h(); }\nvoid h(void) {}\n", {}, "a h"},
        {"a static defined again", "static int s;\nint a(void) { return s; }\nstatic int s = 4;\n", {}, "a"},
        {"a function declared again after it", "int a(void) { return 1; }\nint a(void);\nint b(void) { return 2; }\n",
         {}, "a b"},
        {"a local shadowing a later global counts", "int a(void) { int later = 1; return later; }\nint later;\n", {},
         "a"},
        {"an interrupt pragma after its function", "void isr(void) {}\nvoid b(void) {}\n#pragma interrupt isr\n", {},
         "isr b"},
        {"an interrupt pragma before its function", "void a(void) {}\n#pragma interrupt isr\nvoid isr(void) {}\nvoid b(void) {}\n",
         {"a"}, "isr b"},
        {"a tmpdata pragma", "void a(void) {}\n#pragma tmpdata own\nvoid b(void) {}\n#pragma tmpdata\nvoid c(void) {}\n",
         {"a"}, "b c"},
        {"a pragma in a body", "void a(void) {}\nvoid b(void) {\n#pragma code other\n}\nvoid c(void) {}\n", {"a"},
         "b c"},
        {"in-line assembly naming a later symbol", "extern unsigned char late;\nvoid a(void) { _asm movlw 1 _endasm }\nvoid b(void) { _asm movf late, 0, 0 _endasm }\nunsigned char late;\n",
         {"a"}, "b"},
        {"a code section and a string literal",
         "void put(const rom char *s);\n#pragma code other\nvoid a(void) { put(\"x\"); }\n#pragma code\nvoid b(void) { put(\"x\"); }\n",
         {"a", "b"}, ""},
    };
    for (const hand_off_case &c : cases) {
        // SetUp runs once for the whole test and not per row, so symbols and errors of the
        // previous row are dropped here.
        reset_module();
        s_parts.clear();
        s_refuse_after = -1;
        kz_test::parse_result parsed = kz_test::parse_text(text_with_device(c.source));
        ASSERT_EQ(parsed.errors, 0) << c.what << parsed.output;
        stmt_entry *kept = nullptr;
        std::string out = kz_test::capture_stdout([&] { kept = trnTranslateAST(parsed.ast, record_part); });
        // An error would stop the handing over by itself and make the lists below meaningless for
        // the rule under test.
        EXPECT_EQ(get_error_count(), 0) << c.what << out;
        std::vector<std::string> handed;
        for (const part_seen &p : s_parts) handed.push_back(p.functions);
        EXPECT_EQ(handed, c.parts) << c.what;
        EXPECT_EQ(kept_functions(kept), c.kept) << c.what;
    }
}

TEST_F(Translation, HandingOverStopsWhenRefusedOrAfterAnError) {
    using namespace handing_over;
    const char *source = "int a(void) { return 1; }\nint b(void) { return 2; }\nint c(void) { return 3; }\n";
    s_parts.clear();
    // One part is accepted for recording and the answer to it is false, so translation must stop
    // after a.
    s_refuse_after = 1;
    kz_test::parse_result parsed = kz_test::parse_text(text_with_device(source));
    stmt_entry *kept = nullptr;
    kz_test::capture_stdout([&] { kept = trnTranslateAST(parsed.ast, record_part); });
    ASSERT_EQ(s_parts.size(), 1u);
    // The refused part does not come back: a was consumed by the receiver, and only the functions
    // after it are in the returned list.
    EXPECT_EQ(kept_functions(kept), "b c");

    reset_module();
    s_parts.clear();
    s_refuse_after = -1;
    // The undeclared name in b posts the single error. By then a has already gone, while c is kept
    // although it has no error of its own.
    parsed = kz_test::parse_text(text_with_device("int a(void) { return 1; }\nint b(void) { return missing; }\nint c(void) { return 3; }\n"));
    kz_test::capture_stdout([&] { kept = trnTranslateAST(parsed.ast, record_part); });
    EXPECT_EQ(get_error_count(), 1);
    ASSERT_EQ(s_parts.size(), 1u);
    EXPECT_EQ(kept_functions(kept), "b c");
}

// The receiver runs with the position translation ends at, then with the
// one it left; translation goes on from its own, and ends with the
// receiver's.
TEST_F(Translation, TheReceiverSeesThePositionsOfTranslationsEnd) {
    using namespace handing_over;
    s_parts.clear();
    s_refuse_after = -1;
    kz_test::parse_result parsed =
        kz_test::parse_text(text_with_device("int a(void) { return 1; }\nint b(void) { return 2; }\nint c;\n"));
    kz_test::capture_stdout([&] { trnTranslateAST(parsed.ast, record_part); });
    ASSERT_EQ(s_parts.size(), 2u);
    EXPECT_EQ(s_parts[0].line, 3);
    // The first call left 1000 plus one recorded part, and the second call finds that value.
    EXPECT_EQ(s_parts[1].line, 1001);
    // The receiver changes only the line, so the file name is the same in both calls.
    EXPECT_EQ(s_parts[0].file, s_parts[1].file);
    // The second call left 1000 plus two parts, and translation does not put its own line back
    // over it.
    EXPECT_EQ(yylineno, 1002);
}

}  // namespace
}  // namespace translation_test
