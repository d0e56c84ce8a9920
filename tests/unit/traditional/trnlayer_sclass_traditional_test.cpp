// The traditional build's static and overlay locals and parameters: the
// storage classes the command line and the keywords choose, their messages,
// the alias symbols of static parameters, the stores through them at a call,
// the call graph and the access-RAM sections.
#include "translate/translation_fixture.h"

#include "options/options.h"

namespace translation_test {
namespace {

class StaticStorage : public Translation {
protected:
    void TearDown() override {
        default_local_storage_class = AUTO;
        set_default_range(RAM_LOC, FAR_RANGE);
        Translation::TearDown();
    }
    static section_record *section_named(const char *name) {
        for (section_record *s = list_first_t<section_record>(section_set); s; s = list_next_t(s))
            if (std::string(s->name) == name) return s;
        return nullptr;
    }
    // Callees of a function's call list from the front, "*" for calls
    // through pointers, each with its count.
    static std::string calls_of(const char *function) {
        sym_record *f = file_symbol(function);
        EXPECT_NE(f, nullptr) << function;
        std::string s;
        for (const call_list_entry *e = f ? f->call_list : nullptr; e; e = e->next) {
            if (!s.empty()) s += " ";
            s += e->type == CALL_INDIRECT ? "*" : e->callee->name;
            s += "x" + std::to_string(e->count);
            if (e->next) {
                EXPECT_EQ(e->next->previous, e);
            }
        }
        return s;
    }
};

// A source, the default class of locals and the messages.
struct storage_case {
    const char *source;
    int local_class;
    numbers messages;
};

class StorageMessages : public StaticStorage, public ::testing::WithParamInterface<storage_case> {};

TEST_P(StorageMessages, Posted) {
    default_local_storage_class = GetParam().local_class;
    EXPECT_EQ(messages_of(GetParam().source), GetParam().messages) << GetParam().source;
}

INSTANTIATE_TEST_SUITE_P(
    Traditional, StorageMessages,
    ::testing::Values(
        // a parameter written overlay is static, in a prototype or a
        // definition; one that takes overlay from -sco is static silently
        storage_case{"void f(overlay char a);\n", AUTO, {2071}},
        // (told in the definition's declarator, not again at its
        // parameter declaration)
        storage_case{"void f(overlay char a) { }\n", AUTO, {2071}},
        storage_case{"void f(char a) { char b; b = a; }\n", OVERLAY, {}},
        storage_case{"void f(static char a, auto int b) { }\n", STATIC, {}},
        // auto at file scope and static functions in a block are ignored
        storage_case{"auto int x;\n", AUTO, {2072}},
        storage_case{"void f(void) { static void g(void); }\n", AUTO, {2072}},
        storage_case{"auto void g(void);\n", AUTO, {2072}},
        storage_case{"overlay void g(void);\n", AUTO, {1506}},
        // an activation record lies in banked RAM
        storage_case{"void f(void) { overlay near char n; n = 1; }\n", AUTO, {1507}},
        storage_case{"void f(void) { overlay far char n; n = 1; }\n", AUTO, {}},
        // static parameters cannot be reached through a pointer
        storage_case{"void (*fp)(static char a);\n", AUTO, {1175}},
        storage_case{"void (*tab[2])(char a, static int b);\n", AUTO, {1175}},
        storage_case{"void (*fp)(static char a, static int b);\n", AUTO, {1175}},
        storage_case{"void f(void (*p)(static char a)) { }\n", AUTO, {1175}},
        storage_case{"void f(char a);\nvoid (*fp)(char a);\n", STATIC, {1175}},
        storage_case{"overlay char o;\n", AUTO, {1155}},
        // every declaration of a function agrees on its static parameters
        storage_case{"void f(static char a);\nvoid f(char a) { }\n", AUTO, {1109}},
        storage_case{"void f(char a);\nvoid f(static char a) { }\n", AUTO, {1109}},
        storage_case{"void f(static char a);\nvoid f(static char a) { }\n", AUTO, {}},
        storage_case{"void f(char a);\n", OVERLAY, {}}));

TEST_F(StaticStorage, DefaultClassOfLocals) {
    // -scs: a local without class is static and its initialiser initial
    // data; auto written stays auto.
    default_local_storage_class = STATIC;
    translation t = translate("int f(void) { int n = 5; auto char a; a = 1; n++; return n; }\n");
    ASSERT_EQ(t.errors, 0) << t.output;
    sym_record *n = list_symbol(t.list, "n");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->data.var.sclass, STATIC);
    EXPECT_EQ(init_data(n), "05 00");
    EXPECT_EQ(list_symbol(t.list, "a")->data.var.sclass, AUTO);
    // -sco: overlay locals go to the function's activation record, whose
    // initialisers run at the declaration.
    default_local_storage_class = OVERLAY;
    t = translate("char g(void) { char x = 3; return x; }\nchar h(void) { static char s; return s; }\n");
    ASSERT_EQ(t.errors, 0) << t.output;
    sym_record *x = list_symbol(t.list, "x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->data.var.sclass, OVERLAY);
    EXPECT_EQ(x->data.var.init, nullptr);
    EXPECT_EQ(std::string(x->section_name), "/work/out/prog.o:g");
    EXPECT_TRUE(file_symbol("g")->has_overlay_locals);
    EXPECT_FALSE(file_symbol("h")->has_overlay_locals);
    EXPECT_EQ(function_roots(t.list, "g"), "I_BFUNCT I_NOP I_NOP I_MOV8 I_RET8 I_LABEL(___return_lbl00000) I_EFUNCT");
}

TEST_F(StaticStorage, AStaticParameterIsStoredThroughItsAlias) {
    translation t = translate(
        "char f(static char a, int b);\n"
        "char f(static char a, int b) { return a + (char)b; }\n"
        "char g(static char c);\n"
        "void k(void) { f(1, 2); g(3); }\n");
    ASSERT_EQ(t.errors, 0) << t.output;
    // The prototype and the definition share one alias, at the parameter's
    // own symbol; the automatic parameter keeps its frame place.
    sym_record *alias = file_symbol("__f:0");
    ASSERT_NE(alias, nullptr);
    EXPECT_TRUE(alias->is_alias);
    EXPECT_EQ(alias->data.var.sclass, STATIC);
    EXPECT_EQ(alias->linkage, EXTERNAL_LINKAGE);
    EXPECT_EQ(file_symbol("f")->data.var.type->data.funct.params->alias, alias);
    sym_record *a = list_symbol(t.list, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->alias, alias);
    ASSERT_NE(list_symbol(t.list, "b"), nullptr);
    EXPECT_EQ(list_symbol(t.list, "b")->data.var.offset, -3);
    EXPECT_EQ(file_symbol("__f:1"), nullptr);
    // g is not defined here: its alias is an external reference.
    ASSERT_NE(file_symbol("__g:0"), nullptr);
    EXPECT_EQ(file_symbol("__g:0")->data.var.sclass, EXTERN);
    // Only b is pushed; a and c are assigned to their aliases.
    const stmt_entry *body = function_body(t.list, "k");
    ASSERT_NE(body, nullptr);
    const pcodell_t *first = body->next->next->tree, *second = body->next->next->next->tree;
    ASSERT_EQ(first->opcode, I_CALL8);
    EXPECT_EQ(first->data.call.arg_size, 2);
    ASSERT_EQ(first->right->opcode, I_ARGNOP);
    EXPECT_EQ(first->right->right->opcode, I_MOV8);
    EXPECT_EQ(tree_symbol(first->right->right->left, "__f:0"), alias);
    EXPECT_EQ(first->right->left->opcode, I_ARG16);
    ASSERT_EQ(second->opcode, I_CALL8);
    EXPECT_EQ(second->data.call.arg_size, 0);
    EXPECT_NE(tree_symbol(second->right->right, "__g:0"), nullptr);
}

// The symbol a tree names, "call" for a call and "k" for a constant.
std::string operand_word(const pcodell_t *p) {
    if (p->opcode >= I_CALL && p->opcode <= I_CALLX) return "call";
    if (is_pcodell_constant(p)) return "k";
    while (p->left && (p->opcode < I_IDROM16 || p->opcode > I_IDSTK)) p = p->left;
    return p->opcode >= I_IDROM16 && p->opcode <= I_IDSTK ? p->data.expr.var.sym->name : "?";
}

// A call's argument chain from its head, which is computed last: "to=from"
// for a store that pushes nothing, "push:from" for a pushed value.
std::string chain_of(const pcodell_t *call) {
    std::string s;
    for (const pcodell_t *a = call->right; a && a->opcode != I_NOP; a = a->left) {
        if (!s.empty()) s += " ";
        if (a->opcode == I_ARGNOP)
            s += operand_word(a->right->left) + "=" + operand_word(a->right->right);
        else
            s += "push:" + operand_word(a->right);
    }
    return s;
}

TEST_F(StaticStorage, AliasesAreStoredAfterEveryArgumentThatCalls) {
    translation t = translate(
        "char h(static char a, static char b);\n"
        "char m(static char a, char b, static char c);\n"
        "char n(char x);\n"
        "char v;\n"
        "void k(void) { v = h(h(1, 2), 3); v = h(v, n(4)); v = h(1, 2); v = m(v, n(5), 6); v = h(n(v), 1); }\n");
    ASSERT_EQ(t.errors, 0) << t.output;
    std::vector<std::string> chains;
    for (const stmt_entry *e = function_body(t.list, "k"); e && e->tree->opcode != I_EFUNCT; e = e->next)
        if (e->tree->opcode == I_MOV8) chains.push_back(chain_of(e->tree->right));
    // A value that calls waits in a frame temporary, any other is computed
    // with the stores, after every argument that calls.
    EXPECT_EQ(chains, (std::vector<std::string>{
                          "__h:0=__argtmp_0 __h:1=k __argtmp_0=call",
                          "__h:0=v __h:1=__argtmp_1 __argtmp_1=call",
                          "__h:0=k __h:1=k",
                          "__m:0=v __m:2=k push:call",
                          "__h:0=__argtmp_2 __h:1=k __argtmp_2=call",
                      }));
    // The inner call's own stores stay with it.
    const stmt_entry *first = find_statement(function_body(t.list, "k"), I_MOV8);
    EXPECT_EQ(chain_of(first->tree->right->right->left->left->right->right), "__h:0=k __h:1=k");
    ASSERT_NE(list_symbol(t.list, "__argtmp_0"), nullptr);
    EXPECT_EQ(list_symbol(t.list, "__argtmp_0")->data.var.offset, 0);
    EXPECT_EQ(list_symbol(t.list, "__argtmp_2")->data.var.offset, 2);
}

TEST_F(StaticStorage, TheCallGraphCountsEachCallee) {
    translation t = translate(
        "void g(void);\n"
        "void f(void);\n"
        "void (*p)(void), (*q)(void);\n"
        "char d;\n"
        "void f(void) { g(); p(); g(); q(); g(); f(); ((void (*)(void))&d)(); }\n"
        "void e(void) { }\n");
    ASSERT_EQ(t.errors, 0) << t.output;
    EXPECT_EQ(calls_of("f"), "fx1 *x3 gx3");
    EXPECT_EQ(calls_of("e"), "");
}

TEST_F(StaticStorage, DataSectionsInAccessRam) {
    for (int near : {0, 1}) {
        set_default_range(RAM_LOC, near ? NEAR_RANGE : FAR_RANGE);
        translation t = translate("char c;\nvoid p(void) { &c; }\n#pragma tmpdata other\n");
        int data = near ? SCN_ACCESS : 0;
        EXPECT_EQ(section_named("MATH_DATA")->flags, SCN_ACCESS) << near;
        EXPECT_EQ(section_named(".tmpdata")->flags, SCN_OVERLAY | SCN_ACCESS) << near;
        EXPECT_EQ(section_named("other")->flags, SCN_ACCESS) << near;
        EXPECT_EQ(section_named(".udata_prog.o")->flags, data) << near;
        EXPECT_EQ(section_named(".idata_prog.o")->flags, data) << near;
        EXPECT_EQ(section_named(".romdata_prog.o")->flags, 0) << near;
        EXPECT_EQ(section_named(".code_prog.o")->flags, 0) << near;
        int range = near ? NEAR_RANGE : FAR_RANGE;
        EXPECT_EQ(file_symbol("c")->data.var.type->range, range) << near;
        // The address of c points to its range.
        const pcodell_t *address = function_body(t.list, "p")->next->next->tree;
        ASSERT_TRUE(address->opcode >= I_IDROM16 && address->opcode <= I_IDSTK) << address->opcode;
        EXPECT_EQ(address->type->next->range, range) << near;
        // The result of an implicitly declared function is data.
        EXPECT_EQ(default_function_type->next->range, range) << near;
        EXPECT_EQ(sym_temp_symbol(2)->data.var.type->range, NEAR_RANGE);
    }
}

}  // namespace
}  // namespace translation_test
