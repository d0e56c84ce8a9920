// The reducer's protocol: where the records lie while each action runs, the
// order of the actions, the stamps on output code, the statement's wrap and
// clean-up, the -x trace and the reducer's failures.
#include <string>
#include <vector>

#include "codegen/grammar/engine/reduce.h"
#include "codegen_fixture.h"
#include "common/alloc.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

constexpr int STMT = 1;
constexpr int RULE_RIGHT = 62;  // stmt: I_RIGHT(stmt,stmt)
constexpr int RULE_NOP = 5;     // stmt: I_NOP
constexpr int RULE_LABEL = 13;  // label: I_LABEL
constexpr int RULE_CHAIN = 12;  // stmt: label

struct call {
    char order;  // 'p' pre, 'i' in, 'o' post
    int rule;
    long tos;  // attrib_stack_tos - attrib_stack while the action runs
    bool operator==(const call &) const = default;
};

std::vector<call> g_calls;
std::vector<rule_action> g_pre, g_in, g_post;

long tos() { return attrib_stack_tos - attrib_stack; }

// One logging entry per rule and order; the rule number reaches it through
// the table slot it is installed in.
template <char Order, int Rule> void log_action(pcodell_t *) { g_calls.push_back({Order, Rule, tos()}); }

class Reduce : public Codegen {
protected:
    void SetUp() override {
        Codegen::SetUp();
        reduce_reset_for_tests();
        g_calls.clear();
        g_pre.assign(KZ_RULE_COUNT + 1, nullptr);
        g_in.assign(KZ_RULE_COUNT + 1, nullptr);
        g_post.assign(KZ_RULE_COUNT + 1, nullptr);
        tmp_enter_main();
    }
    void TearDown() override {
        debug_code_gen_flag = 0;
        reduce_reset_for_tests();
        Codegen::TearDown();
    }
    void install() { reduce_set_action_tables_for_tests(g_pre.data(), g_in.data(), g_post.data()); }

    static pcodell_t *node(int op, pcodell_t *l = nullptr, pcodell_t *r = nullptr, long line = 7) {
        return pcodell_create(op, l, r, {line, "t.c"});
    }
    static pcodell_t *nop_then_label() {
        sym_record *label = zalloc_record<sym_record>();
        pcodell_t *l = node(I_LABEL);
        l->data.label.sym = label;
        return node(I_RIGHT, node(I_NOP), l);
    }
    static void reduce(pcodell_t *tree) {
        _label(tree);
        sReduce(tree, STMT);
    }
};

template <int Rule> void log_all(std::vector<rule_action> &pre, std::vector<rule_action> &in,
                                 std::vector<rule_action> &post) {
    pre[Rule] = log_action<'p', Rule>;
    in[Rule] = log_action<'i', Rule>;
    post[Rule] = log_action<'o', Rule>;
}

TEST_F(Reduce, ActionsRunAroundTheLeavesWithTheFirstLeafRecordCurrent) {
    log_all<RULE_RIGHT>(g_pre, g_in, g_post);
    log_all<RULE_NOP>(g_pre, g_in, g_post);
    log_all<RULE_LABEL>(g_pre, g_in, g_post);
    log_all<RULE_CHAIN>(g_pre, g_in, g_post);
    install();
    reduce(nop_then_label());
    // A rule without leaves runs no in-order action; a chain rule's leaf is
    // the same node reduced for the right-hand nonterminal.
    std::vector<call> expected = {
        {'p', RULE_RIGHT, 1}, {'p', RULE_NOP, 2},   {'o', RULE_NOP, 2},   {'i', RULE_RIGHT, 1},
        {'p', RULE_CHAIN, 3}, {'p', RULE_LABEL, 4}, {'o', RULE_LABEL, 4}, {'i', RULE_CHAIN, 3},
        {'o', RULE_CHAIN, 3}, {'o', RULE_RIGHT, 1},
    };
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(tos(), 0);
}

// Post-order actions that build code the way rule actions do.
ocode_t *nop_code() { return ocodeNop({7, "t.c"}); }
void post_nop(pcodell_t *) { result_rec()->ilist = nop_code(); }
void post_label(pcodell_t *p) { result_rec()->ilist = ocodeLabel(p->data.label.sym, {7, "t.c"}); }
void post_chain_emitting(pcodell_t *) {
    result_rec()->ilist = objAppend(leaf_rec(0)->ilist, nop_code());
}
void post_join(pcodell_t *) { result_rec()->ilist = objAppend(leaf_rec(0)->ilist, leaf_rec(1)->ilist); }

// An action that makes nodes and frees them before it hands its code up.
void post_nop_after_scratch(pcodell_t *) {
    ocodeFree(ocodeNop({7, "t.c"}));
    ocode_t *kept = nop_code();
    ocode_release_list(objAppend(nop_code(), nop_code()));
    result_rec()->ilist = objAppend(kept, nop_code());
}

std::vector<int> statement_stamps() {
    std::vector<int> rules;
    for (ocode_t *c = attrib_stack[0].ilist; c; c = c->next) rules.push_back(c->rule);
    return rules;
}

TEST_F(Reduce, EachNodeCarriesTheRuleWhoseActionMadeIt) {
    g_post[RULE_NOP] = post_nop;
    g_post[RULE_LABEL] = post_label;
    g_post[RULE_CHAIN] = post_chain_emitting;
    g_post[RULE_RIGHT] = post_join;
    install();
    reduce(nop_then_label());
    EXPECT_EQ(statement_stamps(), (std::vector<int>{RULE_NOP, RULE_LABEL, RULE_CHAIN}));
    // The freed nodes are out of the stamps' reach (a stamp on one would
    // write freed memory).
    g_post[RULE_NOP] = post_nop_after_scratch;
    install();
    reduce(nop_then_label());
    EXPECT_EQ(statement_stamps(), (std::vector<int>{RULE_NOP, RULE_NOP, RULE_LABEL, RULE_CHAIN}));
}

// A statement's markers around a call are replaced by the saves of the live
// temporaries; with none live they go. A statement that starts with in-line
// assembly is left as written.
void post_markers(pcodell_t *) {
    result_rec()->ilist = objAppend(ocodePushTemps({7, "t.c"}), ocodePopTemps({7, "t.c"}));
}
void post_asm_then_markers(pcodell_t *) {
    inst_t *ins = ikz_CLRF(WREGsym, 0, 0);
    ins->from_inline_asm = 1;
    result_rec()->ilist = objAppend(ocodeInst(ins, {7, "t.c"}), objAppend(ocodePushTemps({7, "t.c"}), ocodePopTemps({7, "t.c"})));
}

int marker_count(const ocode_t *c) {
    int n = 0;
    for (; c; c = c->next) n += c->type == OC_PUSH_TEMPS || c->type == OC_POP_TEMPS;
    return n;
}

TEST_F(Reduce, OnlyTheOutermostStatementIsWrappedAndNeverInlineAssembly) {
    g_post[RULE_NOP] = post_markers;
    g_post[RULE_RIGHT] = post_join;
    g_post[RULE_LABEL] = post_label;
    g_post[RULE_CHAIN] = post_chain_emitting;
    install();
    reduce(node(I_NOP));
    EXPECT_EQ(marker_count(attrib_stack[0].ilist), 0);
    reduce(nop_then_label());
    EXPECT_EQ(marker_count(attrib_stack[0].ilist), 0);

    g_post[RULE_NOP] = post_asm_then_markers;
    install();
    reduce(node(I_NOP));
    EXPECT_EQ(marker_count(attrib_stack[0].ilist), 2);
}

void post_take_temp(pcodell_t *) {
    sAllocTempStorage(result_rec(), 3);
    result_rec()->ilist = nullptr;
}

TEST_F(Reduce, TemporariesAreReusedFromOneStatementToTheNext) {
    g_post[RULE_NOP] = post_take_temp;
    install();
    reduce(node(I_NOP));
    EXPECT_EQ(attrib_stack[0].sym, tmp_get_sym());
    EXPECT_EQ(attrib_stack[0].offset, 0);
    reduce(node(I_NOP));
    EXPECT_EQ(attrib_stack[0].offset, 0);
}

TEST_F(Reduce, TraceShowsLineRuleAndTextIndentedByDepth) {
    debug_code_gen_flag = 1;
    install();
    testing::internal::CaptureStdout();
    reduce(nop_then_label());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "   7: <  E62>    stmt: I_RIGHT(stmt,stmt)\n"
              "   7: <   E5>        stmt: I_NOP\n"
              "   7: <  E12>        stmt: label\n"
              "   7: <  E13>            label: I_LABEL\n");
}

TEST_F(Reduce, NoDerivationDumpsTheTreeAndStops) {
    install();
    pcodell_t *tree = node(I_NOP);
    _label(tree);
    // Read long before: the message names the statement's line, not the
    // line the scanner had reached.
    yyfilename = "other.c";
    yylineno = 99;
    testing::internal::CaptureStdout();
    EXPECT_THROW(sReduce(tree, STMT + 1), abort_compilation);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("I_NOP"), std::string::npos) << out;
    EXPECT_NE(out.find("t.c:7:Fatal [100] -internal- unable to reduce tree:"), std::string::npos) << out;
}

int nop_count(const ocode_t *c) {
    int n = 0;
    for (; c; c = c->next) n += c->type == OC_NOP;
    return n;
}

// Trees far deeper than the records the stack starts with, and than the
// machine stack would hold frames for were each level labelled, reduced and
// freed inside the one above it, nested to the left (first leaves) and to
// the right (later leaves): the stack grows and moves under the actions,
// which still find their records, and every leaf's code reaches the
// statement with its rule's stamp.
TEST_F(Reduce, TreesDeeperThanTheStacksAreReduced) {
    g_post[RULE_NOP] = post_nop;
    g_post[RULE_RIGHT] = post_join;
    install();
    constexpr int DEPTH = 300000;
    static_assert(DEPTH > 3 * sATTRIBSTACKSIZE);
    for (bool left : {true, false}) {
        pcodell_t *tree = node(I_NOP);
        for (int i = 0; i < DEPTH; i++) tree = left ? node(I_RIGHT, tree, node(I_NOP)) : node(I_RIGHT, node(I_NOP), tree);
        reduce(tree);
        int stamped = 0;
        for (const ocode_t *c = attrib_stack[0].ilist; c; c = c->next) stamped += c->rule == RULE_NOP;
        EXPECT_EQ(nop_count(attrib_stack[0].ilist), DEPTH + 1) << left;
        EXPECT_EQ(stamped, DEPTH + 1) << left;
        EXPECT_EQ(tos(), 0) << left;
        objFree(attrib_stack[0].ilist);
        pcodellFreeTree(tree);
    }
}

}  // namespace
}  // namespace codegen_test
