// The code-generation driver: where each function's code lands, the
// temporary area each function uses, and what it refuses.
#include <string>
#include <vector>

#include "codegen/grammar/engine/gencode.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen_fixture.h"
#include "common/alloc.h"
#include "common/list.h"
#include "common/strutil.h"
#include "translate/pcodell.h"
#include "translate/trnlayer_pragma.h"

namespace codegen_test {
namespace {

// Runs generate_code over hand-built statement lists and checks which code section each function's
// listing lands in and which temporary area was current while its body was reduced. Driver
// installs three post actions in otherwise empty action tables, so begin, end and body nodes give
// predictable code, and the body action also records the area in globals. A test appends function
// nodes and section switches in source order, generates once, then reads the sections' ocode and
// the records. Node line numbers act as tags that trace a NOP back to its statement.
constexpr int RULE_BFUNCT = 1, RULE_EFUNCT = 2, RULE_NOP = 5;

// The reducer is given data() pointers into these vectors, so resizing one after SetUp could leave
// it with a dangling table.
std::vector<rule_action> g_pre, g_in, g_post;
// The temporary area and whether it is a non-default one, as each body
// statement saw them.
std::vector<sym_record *> g_areas;
// Parallel to g_areas: entry i of both comes from the same body statement.
std::vector<int> g_non_default;

void post_bfunct(pcodell_t *p) { result_rec()->ilist = ocodeBFunct(p->data.funct.sym, pos_of(p)); }
void post_efunct(pcodell_t *p) { result_rec()->ilist = ocodeEFunct(p->data.funct.sym, pos_of(p)); }
// A body statement is an I_NOP that emits one NOP and notes its area; one
// outside a function emits nothing unless it is line 99.
void post_nop(pcodell_t *p) {
    // Recorded before the line test below, so a statement that emits nothing still leaves an
    // entry.
    g_areas.push_back(tmp_get_sym());
    g_non_default.push_back(tmp_non_default());
    result_rec()->ilist = p->line >= 10 ? ocodeNop(pos_of(p)) : nullptr;
}

class Driver : public Codegen {
protected:
    void SetUp() override {
        Codegen::SetUp();
        reduce_reset_for_tests();
        // One slot more than the rule count, so a rule number up to KZ_RULE_COUNT can be used
        // directly as the index.
        g_pre.assign(KZ_RULE_COUNT + 1, nullptr);
        g_in.assign(KZ_RULE_COUNT + 1, nullptr);
        g_post.assign(KZ_RULE_COUNT + 1, nullptr);
        g_post[RULE_BFUNCT] = post_bfunct;
        g_post[RULE_EFUNCT] = post_efunct;
        g_post[RULE_NOP] = post_nop;
        reduce_set_action_tables_for_tests(g_pre.data(), g_in.data(), g_post.data());
        g_areas.clear();
        g_non_default.clear();
    }
    void TearDown() override {
        // Reset before the base class tears down, the reverse of the order in SetUp.
        reduce_reset_for_tests();
        Codegen::TearDown();
    }

    stmt_entry *list = nullptr;
    void add(pcodell_t *tree) {
        stmt_entry *e = stmtCreate(tree);
        // The first entry becomes the list itself; after that the result of stmtAppend is kept as
        // the list.
        list = list ? stmtAppend(list, e) : e;
    }
    static pcodell_t *funct_node(int op, sym_record *f, long line) {
        pcodell_t *n = pcodell_create(op, nullptr, nullptr, {line, "t.c"});
        n->data.funct.sym = f;
        return n;
    }
    // A function with one body statement at the given line.
    void add_function(sym_record *f, long body_line) {
        add(funct_node(I_BFUNCT, f, body_line - 1));
        add(pcodell_create(I_NOP, nullptr, nullptr, {body_line, "t.c"}));
        add(funct_node(I_EFUNCT, f, body_line + 1));
    }
    // Enters the section as a symbol and appends a node carrying that symbol's section record, so
    // the switch applies at its place in the list.
    void add_section(int kind, const char *name) {
        // Temporary-data sections are overlaid, as the tmpdata pragma makes them.
        sym_record *s = sym_enter_section(kind, name, 0, kind == TMPDATA_SCN, 0, 0, 0);
        pcodell_t *n = pcodell_create(I_SECTION, nullptr, nullptr, {1, "t.c"});
        n->data.section = s->data.section;
        add(n);
    }
    static std::vector<int> types(const ocode_t *c) {
        std::vector<int> t;
        for (; c; c = c->next) t.push_back(c->type);
        return t;
    }
    static std::vector<long> nop_lines(const ocode_t *c) {
        std::vector<long> lines;
        for (; c; c = c->next)
            if (c->type == OC_NOP) lines.push_back(c->pos.line);
        return lines;
    }
};

TEST_F(Driver, AModuleWithoutFunctionsEmitsNothing) {
    add(pcodell_create(I_NOP, nullptr, nullptr, {1, "t.c"}));
    generate_code(list);
    EXPECT_EQ(sym_get_default_code_section()->ocode, nullptr);
    // The body action ran once, in the default area, although it produced no code.
    EXPECT_EQ(g_non_default, std::vector<int>{0});
}

TEST_F(Driver, FunctionsLandInTheirCodeSectionsAsBeginBodyEnd) {
    sym_record *f = function("f"), *g = function("g");
    add_function(f, 10);
    add_section(CODE_SCN, "other");
    add_function(g, 20);
    section_record *other = nullptr;
    generate_code(list);
    section_record *first = sym_get_default_code_section();
    // The named section has no accessor here, so it is looked up by name; other stays null when it
    // was not entered.
    for (section_record *s = list_first_t<section_record>(section_set); s; s = list_next_t(s))
        if (strcmp(s->name, "other") == 0) other = s;
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(nop_lines(first->ocode), std::vector<long>{10});
    EXPECT_EQ(nop_lines(other->ocode), std::vector<long>{20});
    for (section_record *s : {first, other}) {
        std::vector<int> t = types(s->ocode);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.front(), OC_BFUNCT);
        EXPECT_EQ(t.back(), OC_EFUNCT);
    }
    EXPECT_TRUE(f->is_generated);
    EXPECT_STREQ(f->section_name, first->name);
    EXPECT_STREQ(g->section_name, "other");
}

TEST_F(Driver, EachFunctionUsesItsTemporaryArea) {
    sym_record *plain = function("plain"), *isr = function("isr"), *under_pragma = function("under_pragma"),
               *explicit_default = function("explicit_default");
    // The interrupt record must be attached before generation, since its tmp_section names the
    // area the handler uses.
    interrupt_entry *entry = zalloc_record<interrupt_entry>();
    entry->function = isr;
    entry->tmp_section = kz_strdup("isr_tmp");
    isr->interrupt = entry;
    add_function(plain, 10);
    add_section(TMPDATA_SCN, "mytmp");
    add_function(isr, 20);           // an interrupt keeps its own area under the pragma
    add_function(under_pragma, 30);
    add_section(TMPDATA_SCN, ".tmpdata");  // named explicitly: the main area again
    add_function(explicit_default, 40);
    generate_code(list);
    ASSERT_EQ(g_areas.size(), 4u);
    // In order: plain, isr, under_pragma, explicit_default.
    EXPECT_EQ(g_non_default, (std::vector<int>{0, 1, 1, 0}));
    EXPECT_NE(g_areas[1], g_areas[0]);
    EXPECT_NE(g_areas[2], g_areas[0]);
    EXPECT_EQ(g_areas[3], g_areas[0]);
}

// A function's code section and temporary area are chosen for the whole
// function: switches between its statements hold from the next function on.
TEST_F(Driver, SectionSwitchesInABodyTakeEffectFromTheNextFunction) {
    sym_record *f = function("f"), *g = function("g"), *h = function("h");
    add(funct_node(I_BFUNCT, f, 9));
    add(pcodell_create(I_NOP, nullptr, nullptr, {10, "t.c"}));
    add_section(CODE_SCN, "other");
    add_section(TMPDATA_SCN, "mytmp");
    add_section(UDATA_SCN, "mydata");
    add(pcodell_create(I_NOP, nullptr, nullptr, {11, "t.c"}));
    add(funct_node(I_EFUNCT, f, 12));
    add_function(g, 20);
    add(funct_node(I_BFUNCT, h, 29));
    add(pcodell_create(I_NOP, nullptr, nullptr, {30, "t.c"}));
    add_section(CODE_SCN, nullptr);  // the default code section again
    add_section(TMPDATA_SCN, ".tmpdata");
    add(funct_node(I_EFUNCT, h, 31));
    sym_record *i = function("i");
    add_function(i, 40);
    generate_code(list);
    section_record *first = sym_get_default_code_section(), *other = nullptr;
    for (section_record *s = list_first_t<section_record>(section_set); s; s = list_next_t(s))
        if (strcmp(s->name, "other") == 0) other = s;
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(nop_lines(first->ocode), (std::vector<long>{10, 11, 40}));
    EXPECT_EQ(nop_lines(other->ocode), (std::vector<long>{20, 30}));
    EXPECT_STREQ(f->section_name, first->name);
    EXPECT_STREQ(g->section_name, "other");
    EXPECT_STREQ(h->section_name, "other");
    EXPECT_STREQ(i->section_name, first->name);
    // Body statements of f (two), g, h, i in turn.
    EXPECT_EQ(g_non_default, (std::vector<int>{0, 0, 1, 1, 0}));
}

TEST_F(Driver, RefusesCodeBetweenFunctionsAndAnUnendedFunction) {
    add(pcodell_create(I_NOP, nullptr, nullptr, {99, "t.c"}));
    EXPECT_DEATH(generate_code(list), "Internal compiler error");
    // A death test runs its statement in a child process, so the parent's list is intact and must
    // be dropped before the second case.
    list = nullptr;
    sym_record *f = function("f");
    add(funct_node(I_BFUNCT, f, 9));
    add(pcodell_create(I_NOP, nullptr, nullptr, {10, "t.c"}));
    // The list ends after the body statement, with no I_EFUNCT to close f.
    EXPECT_DEATH(generate_code(list), "Internal compiler error");
}

}  // namespace
}  // namespace codegen_test
