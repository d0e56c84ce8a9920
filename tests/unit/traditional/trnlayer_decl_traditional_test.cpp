// The traditional build's frame layout in translation: locals upward from
// offset 0, parameters below the saved frame pointer, the reservation for a
// wide result, the limits of 120 bytes with messages 1300 and 1301, and the
// other declaration differences.
#include "translate/translation_fixture.h"

namespace translation_test {
namespace {

class TraditionalFrames : public Translation {
protected:
    void TearDown() override {
        stack_multi_bank_flag = 0;
        Translation::TearDown();
    }
    // The parameter-frame and frame sizes the function's I_EFUNCT carries.
    static std::pair<int, int> sizes(const stmt_entry *list, const char *function) {
        for (const stmt_entry *e = function_body(list, function); e; e = e->next)
            if (e->tree->opcode == I_EFUNCT) return {e->tree->data.funct.param_size, e->tree->data.funct.frame_size};
        ADD_FAILURE() << "no function " << function;
        return {-1, -1};
    }
    static long offset(const stmt_entry *list, const char *name) {
        sym_record *s = list_symbol(list, name);
        EXPECT_NE(s, nullptr) << name;
        return s ? s->data.var.offset : 0;
    }
};

TEST_F(TraditionalFrames, LocalsGoUpAndParametersBelowTheSavedFramePointer) {
    const char *text =
        "int g;\n"
        "char f(char a, int b, long c) { char x[3]; long y; char z; x[0] = a; y = c; z = b; return x[1]; }\n"
        "void h(int p) { char q; q = p; }\n";
    for (int ls : {0, 1}) {
        stack_multi_bank_flag = ls;
        translation t = translate(text);
        ASSERT_EQ(t.errors, 0) << t.output;
        int fp = ls ? 2 : 1;
        EXPECT_EQ(offset(t.list, "a"), -1 - fp) << ls;
        EXPECT_EQ(offset(t.list, "b"), -3 - fp) << ls;
        EXPECT_EQ(offset(t.list, "c"), -7 - fp) << ls;
        EXPECT_EQ(offset(t.list, "x"), 0) << ls;
        EXPECT_EQ(offset(t.list, "y"), 3) << ls;
        EXPECT_EQ(offset(t.list, "z"), 7) << ls;
        EXPECT_EQ(sizes(t.list, "f"), std::make_pair(7, 8)) << ls;
        // Each function starts its own frames.
        EXPECT_EQ(offset(t.list, "p"), -2 - fp) << ls;
        EXPECT_EQ(offset(t.list, "q"), 0) << ls;
        EXPECT_EQ(sizes(t.list, "h"), std::make_pair(2, 1)) << ls;
        // The function marks at both ends agree.
        const pcodell_t *begin = function_body(t.list, "f")->tree;
        EXPECT_EQ(begin->data.funct.param_size, 7);
        EXPECT_EQ(begin->data.funct.frame_size, 8);
    }
}

TEST_F(TraditionalFrames, AWideResultIsReservedInTheParameterFrame) {
    translation t = translate(
        "struct s6 { char b[6]; };\n"
        "struct s6 six(char a) { struct s6 r; r.b[0] = a; return r; }\n"
        "struct s6 six8(long a, long b) { struct s6 r; return r; }\n"
        "long four(void) { return 1; }\n"
        "struct s6 none(void) { struct s6 r; return r; }\n");
    ASSERT_EQ(t.errors, 0) << t.output;
    EXPECT_EQ(sizes(t.list, "six").first, 6);
    EXPECT_EQ(sizes(t.list, "six8").first, 8);
    EXPECT_EQ(sizes(t.list, "four").first, 0);
    EXPECT_EQ(sizes(t.list, "none").first, 6);
    // The parameter keeps the place its own size gives it.
    EXPECT_EQ(offset(t.list, "a"), -2);
    // The return nodes carry the value's size and no parameter-frame size.
    for (const stmt_entry *e = t.list; e; e = e->next) {
        if (e->tree->opcode < I_RET || e->tree->opcode > I_RETX) continue;
        EXPECT_EQ(e->tree->data.jmp.param_size, 0);
        EXPECT_TRUE(e->tree->data.jmp.size == 6 || e->tree->data.jmp.size == 4) << e->tree->data.jmp.size;
    }
}

TEST_P(Messages, FrameLimits) {
    EXPECT_EQ(messages_of(GetParam().source), GetParam().messages) << GetParam().source;
}

INSTANTIATE_TEST_SUITE_P(
    TraditionalFrameLimits, Messages,
    ::testing::Values(
        // 120 bytes of parameters fit; the parameter that crosses and every
        // later one are reported
        message_case{"struct s { char b[60]; };\nvoid f(struct s a, struct s b) { }\n", {}},
        message_case{"struct s { char b[60]; };\nvoid f(struct s a, struct s b, char c, int d) { }\n", {1301, 1301}},
        message_case{"struct s { char b[119]; };\nvoid f(char c, struct s a) { }\n", {}},
        message_case{"struct s { char b[121]; };\nvoid f(struct s a) { }\n", {1301}},
        // a prototype's parameters take no frame
        message_case{"struct s { char b[121]; };\nvoid f(struct s a, struct s b);\n", {}},
        // 120 bytes of locals fit, with parameters besides
        message_case{"void f(long p) { char a[100]; char b[20]; }\n", {}},
        message_case{"void f(void) { char a[100]; char b[20]; char c; }\n", {1300}},
        message_case{"void f(void) { char a[121]; }\n", {1300}},
        // the reservation of a result
        message_case{"struct s { char b[120]; };\nstruct s f(void) { struct s r; return r; }\n", {}},
        message_case{"struct s { char b[121]; };\nstruct s f(void) { struct s r; return r; }\n", {1301, 1300}},
        // a call moves at most 120 bytes: its arguments or the room for its
        // result
        message_case{"struct s { char b[60]; };\nvoid f(struct s a, struct s b);\n"
                     "void g(void) { struct s x; f(x, x); }\n",
                     {}},
        message_case{"struct s { char b[60]; };\nvoid f(struct s a, struct s b, char c);\n"
                     "void g(void) { struct s x; f(x, x, 1); }\n",
                     {1301}},
        message_case{"void f();\nvoid g(void) { long a; f(a, a, a, a, a, a, a, a, a, a, a, a, a, a, a, a, a, a, a, a, "
                     "a, a, a, a, a, a, a, a, a, a, a); }\n",
                     {2058, 1301}},
        message_case{"struct s { char b[121]; };\nstruct s f(void);\nvoid g(void) { f(); }\n", {1301}},
        message_case{"struct s { char b[120]; };\nstruct s f(void);\nvoid g(void) { f(); }\n", {}}));

TEST_F(TraditionalFrames, ARefusedParameterStaysDeclared) {
    translation t = translate("struct s { char b[120]; };\nint f(struct s a, char c) { return c; }\n");
    EXPECT_EQ(t.messages, numbers{1301});
    EXPECT_EQ(offset(t.list, "c"), -122);
}

TEST_F(TraditionalFrames, DeclarationDifferences) {
    // An automatic near object keeps its range, without a warning.
    translation t = translate("void f(void) { near char n; n = 1; }\n");
    EXPECT_EQ(t.messages, numbers{});
    sym_record *n = list_symbol(t.list, "n");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->data.var.type->range, NEAR_RANGE);
    // An overlay object outside a function is an ordinary static one.
    t = translate("overlay char o;\nchar *p(void) { return &o; }\n");
    EXPECT_EQ(t.messages, numbers{1155});
    sym_record *o = file_symbol("o");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->data.var.sclass, STATIC);
    EXPECT_TRUE(o->section_known);
    EXPECT_EQ(std::string(o->section_name).rfind(".udata_", 0), 0u) << o->section_name;
    // The translator's trace shows a refused redeclaration.
    debug_trans_flag = 1;
    t = translate("void f(void)\n{\n  int a;\n  char a;\n}\n");
    EXPECT_EQ(t.messages, numbers{1505});
    EXPECT_NE(t.output.find("   4 cant redeclare[a] AN<AF.. BSC>\n"), std::string::npos) << t.output;
}

TEST_F(TraditionalFrames, AddressesInAnAutomaticAggregateAreStored) {
    translation t = translate("char a, b;\nvoid f(void) { char *p[2] = {&a, &b}; p[0] = 0; }\n");
    EXPECT_EQ(t.errors, 0) << t.output;
    EXPECT_EQ(sizes(t.list, "f"), std::make_pair(0, 4));
    // Each element is assigned the address it is given.
    EXPECT_EQ(function_roots(t.list, "f"),
              "I_BFUNCT I_NOP I_NOP I_MOV16 I_MOV16 I_MOV16 I_LABEL(___return_lbl00000) I_EFUNCT");
}

}  // namespace
}  // namespace translation_test
