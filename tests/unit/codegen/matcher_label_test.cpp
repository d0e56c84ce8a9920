// Labelling small hand-built trees: the order of rules and ties, penalties,
// derivations too dear to record, the closures' order, whole trees through
// _label, and the stops of _label.
#include <unistd.h>

#include <cstring>
#include <string>

#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "grammar_test_util.h"
#include "translate/trnlayer_stmt.h"

namespace grammar_test {
namespace {

struct expect_nt {
    const char *nt;
    int cost;
    int rule;
};

void expect_derivations(const pcodell_t *p, std::initializer_list<expect_nt> want) {
    for (const expect_nt &w : want) {
        EXPECT_EQ(cost_of(p, w.nt), w.cost) << w.nt;
        EXPECT_EQ(rule_of(p, w.nt), w.rule) << w.nt;
    }
}

// I_MOV8 of an I_CNST8 into access RAM: rules E188 (value 0) and E189 (0xFF)
// share their pattern; a failed condition costs 10000 in place of 1, and of
// two equal sums the earlier rule stays.
TEST(GrammarLabel, ConditionsPenaltiesAndTies) {
    struct row {
        uint32_t value;
        int cost;
        int rule;
    };
    for (const row &r : {row{0, 1, 188}, row{0xFF, 1, 189}, row{5, 10000, 188}, row{0x1FF, 1, 189}}) {
        pcodell_t *p = node(I_MOV8, node(I_IND8RAM8, leaf({{"pram8", 0}})), cnst(I_CNST8, r.value));
        p->right->state = fresh_state();
        label_root(p);
        EXPECT_EQ(cost_of(p, "icnst"), r.cost) << r.value;
        EXPECT_EQ(rule_of(p, "icnst"), r.rule) << r.value;
        // The closure of icnst ran: gcnst follows at no cost.
        EXPECT_EQ(cost_of(p, "gcnst"), r.cost) << r.value;
        pcodellFreeTree(p);
    }
}

// A sum of 0x7fff or more is held at the cap, so that a large tree keeps its
// derivation, and the closure still runs from it; a cheaper sum replaces a
// capped one. A leaf without derivation makes its rule fail even at own
// cost 0, however cheap the other leaves are.
TEST(GrammarLabel, SumsTooDearAreCappedAndMissingLeavesFail) {
    for (int leaf_cost : {30000, int{MAX_DERIVATION_COST}}) {
        pcodell_t *p = node(I_MOV8, node(I_IND8RAM8, leaf({{"pram8", leaf_cost}})), cnst(I_CNST8, 5));
        p->right->state = fresh_state();
        label_root(p);
        EXPECT_EQ(cost_of(p, "icnst"), MAX_DERIVATION_COST) << leaf_cost;
        EXPECT_EQ(rule_of(p, "icnst"), 188) << leaf_cost;
        EXPECT_EQ(cost_of(p, "gcnst"), MAX_DERIVATION_COST) << leaf_cost;
        pcodellFreeTree(p);
    }
    // At the cap, rule E189 (value 0xFF), whose condition holds, is chosen
    // over the earlier E188 (value 0), whose condition fails: the penalty
    // of a refused rule still counts once both totals are capped.
    pcodell_t *p = node(I_MOV8, node(I_IND8RAM8, leaf({{"pram8", 32765}})), cnst(I_CNST8, 0xFF));
    p->right->state = fresh_state();
    label_root(p);
    expect_derivations(p, {{"icnst", MAX_FITTING_COST, 189}});
    pcodellFreeTree(p);
    p = node(I_MOV8, node(I_IND8RAM8, leaf({{"pram8", 20000}})), cnst(I_CNST8, 0xFF));
    p->right->state = fresh_state();
    label_root(p);
    expect_derivations(p, {{"icnst", 20001, 189}});
    pcodellFreeTree(p);

    // Rule E185 "v8ram8: I_MOV8(I_IND8RAM8(pram8),rv8ram8)" costs its leaves
    // alone, but only when the right kid derives rv8ram8.
    p = node(I_MOV8, node(I_IND8RAM8, leaf({{"pram8", 3}})), leaf({{"rv8ram8", 4}}));
    label_root(p);
    expect_derivations(p, {{"v8ram8", 7, 185}});
    pcodellFreeTree(p);
    p = node(I_MOV8, node(I_IND8RAM8, leaf({{"pram8", 3}})), leaf({{"wreg_Z", 4}}));
    label_root(p);
    EXPECT_EQ(cost_of(p, "v8ram8"), NO_DERIVATION);
    pcodellFreeTree(p);
}

// A rule reads the costs at its leaves, not the state of a nested operator
// node (rule E178 through an I_IND8RAM8 whose own state derives nothing).
TEST(GrammarLabel, NestedOperatorStatesAreNotRead) {
    pcodell_t *p = node(I_MOV8, node(I_IND8RAM8, leaf({{"pram8", 2}})), leaf({{"v8stk_i", 5}}));
    label_root(p);
    expect_derivations(p, {{"v8stk_i", 9, 178}});
    pcodellFreeTree(p);
}

// A later rule replaces an earlier one only when strictly cheaper: rule E642
// (x2 by a direct compare) after rule E616 (x2 through log2).
TEST(GrammarLabel, LaterCheaperRuleReplacesEarlier) {
    pcodell_t *p = node(I_MUL8S, leaf({{"wreg", 3}}), cnst(I_CNST8, 2));
    p->right->state = fresh_state();
    label_root(p);
    expect_derivations(p, {{"wreg_Z", 4, 642}});
    pcodellFreeTree(p);

    // Rule E465 records bnzero at 3 before rule E1643 offers 2 + 1.
    p = node(I_TST8, leaf({{"wreg_Z", 3}, {"wreg", 2}}));
    label_root(p);
    expect_derivations(p, {{"bnzero", 3, 465}});
    pcodellFreeTree(p);
}

// Rule E261: 4, less one for each byte of the constant that is 0x00 or 0xFF.
TEST(GrammarLabel, ComputedCost) {
    for (auto [value, cost] : {std::pair{0x00FFu, 2}, {0xFF80u, 3}, {0x1234u, 4}}) {
        pcodell_t *p = node(I_MOV16, node(I_IND16RAM16, leaf({{"pstk_i", 0}})), cnst(I_CNST16, value));
        p->right->state = fresh_state();
        label_root(p);
        EXPECT_EQ(cost_of(p, "v16stk_i"), cost) << value;
        EXPECT_EQ(rule_of(p, "v16stk_i"), 261) << value;
        pcodellFreeTree(p);
    }
}

// The closures, each from a fresh node that has just recorded the first
// nonterminal: chain rules in descending number, depth first, strictly
// cheaper only.
TEST(GrammarLabel, ClosuresInTheirOrder) {
    struct start {
        const char *nt;
        int cost;
        void (*closure)(pcodell_t *, int);
        std::vector<expect_nt> want;
    };
    const std::vector<start> cases = {
        {"wreg", 5, _closure_wreg,
         {{"marg8", 6, 4121}, {"rv8ram16", 7, 145}, {"rv8ram8", 6, 144}, {"stmt", 5, 63}, {"tmp8", 107, 132},
          {"v8ram16", 107, 128}, {"prodl", 109, 136}, {"tablat", 109, 137}, {"s8ram8", 109, 142},
          {"wreg_Z", 109, 123}}},
        {"bcarry", 2, _closure_bcarry,
         {{"logic", 3, 1533}, {"bncarry", 3, 1527}, {"wreg", 6, 1493}, {"stmt", 6, 63}, {"rv16ram8", 5, 1494},
          {"rv16ram16", 6, 1499}, {"rv24ram8", 6, 1504}, {"rv24ram16", 7, 1509}, {"rv32ram8", 7, 1514},
          {"rv32ram16", 8, 1519}}},
        {"v8ram8", 0, _closure_v8ram8,
         {{"v8ram16", 0, 111}, {"wreg_Z", 1, 121}, {"wreg", 1, 464}, {"stmt", 0, 69}, {"marg8", 2, 4115},
          {"rv8ram8", 2, 144}, {"rv8ram16", 2, 156}, {"vstructram8", 0, 3706}, {"vstructram16", 0, 3711},
          {"tmp8", 102, 132}}},
        {"rv8ram16", 3, _closure_rv8ram16,
         {{"rv8ram8", 3, 116}, {"tmp8", 103, 132}, {"v8ram16", 103, 128}, {"stmt", 103, 69}, {"wreg_Z", 105, 123},
          {"wreg", 105, 464}, {"marg8", 105, 4116}}},
    };
    for (const start &c : cases) {
        SCOPED_TRACE(c.nt);
        pcodell_t *p = node(I_NOP);
        p->state->cost[nt_number(c.nt)] = static_cast<int16_t>(c.cost);
        c.closure(p, c.cost);
        EXPECT_EQ(cost_of(p, c.nt), c.cost);
        for (const expect_nt &w : c.want) {
            EXPECT_EQ(cost_of(p, w.nt), w.cost) << w.nt;
            EXPECT_EQ(rule_of(p, w.nt), w.rule) << w.nt;
        }
        // Running it again at the same cost changes nothing.
        match_state before = *p->state;
        c.closure(p, c.cost);
        EXPECT_EQ(memcmp(&before, p->state, sizeof before), 0);
        pcodellFreeTree(p);
    }
}

// From a cost just below the cap, the chain rules' totals are held at the
// cap, and among equal capped totals the first one found stays: rv8ram8
// comes through rv8ram16 (rule E116) before its own chain rule from wreg.
TEST(GrammarLabel, ClosureNearTheCap) {
    pcodell_t *p = node(I_NOP);
    const int c = MAX_FITTING_COST - 1;
    p->state->cost[nt_number("wreg")] = static_cast<int16_t>(c);
    _closure_wreg(p, c);
    expect_derivations(p, {{"marg8", MAX_FITTING_COST, 4121},
                           {"rv8ram16", MAX_FITTING_COST, 145},
                           {"rv8ram8", MAX_FITTING_COST, 116},
                           {"stmt", c, 63}});
    for (const char *nt : {"tmp8", "v8ram16", "prodl", "tablat", "s8ram8", "wreg_Z"})
        EXPECT_EQ(cost_of(p, nt), MAX_FITTING_COST) << nt;
    pcodellFreeTree(p);
}

// An equal cost offered by a chain rule leaves the earlier derivation.
TEST(GrammarLabel, ClosureKeepsAnEqualEarlierDerivation) {
    pcodell_t *p = node(I_NOP);
    int wreg_z = nt_number("wreg_Z");
    p->state->cost[wreg_z] = 1;
    rule_field_set(p->state, wreg_z, 5);
    p->state->cost[nt_number("v8ram8")] = 0;
    _closure_v8ram8(p, 0);
    EXPECT_EQ(cost_of(p, "wreg_Z"), 1);
    EXPECT_EQ(rule_field_get(p->state, wreg_z), 5u);
    pcodellFreeTree(p);
}

// The records a test hangs on its nodes, freed with the test.
struct records {
    std::vector<void *> blocks;
    template <class T> T *make() {
        T *r = zalloc_record<T>();
        blocks.push_back(r);
        return r;
    }
    ~records() {
        for (void *b : blocks) free(b);
    }
    sym_record *variable(long frame_offset) {
        sym_record *s = make<sym_record>();
        s->data.var.offset = frame_offset;
        s->data.var.type = make<type_record>();
        return s;
    }
};

pcodell_t *tree(int opcode, pcodell_t *left = nullptr, pcodell_t *right = nullptr) {
    return pcodell_create(opcode, left, right, {1, "t.c"});
}

TEST(GrammarLabel, WholeTreesThroughLabel) {
    pcodell_t *p = tree(I_BFUNCT);
    _label(p);
    expect_derivations(p, {{"stmt", 0, 1}});
    for (int n = 2; n <= KZ_NT_COUNT; n++) EXPECT_EQ(p->state->cost[n], NO_DERIVATION) << _ntname[n];
    EXPECT_EQ(p->state->cost[0], 0);
    pcodellFreeTree(p);

    p = tree(I_LABEL);
    _label(p);
    expect_derivations(p, {{"label", 0, 13}, {"stmt", 0, 12}});
    pcodellFreeTree(p);

    p = tree(I_NOP);
    _label(p);
    expect_derivations(p, {{"stmt", 0, 5}, {"args", 0, 3823}});
    pcodellFreeTree(p);

    for (auto [value, cost] : {std::pair{0x0034u, 1}, {0x00FFu, 1}, {0x1234u, 10000}, {0x0100u, 10000}}) {
        p = cnst(I_CNST16, value);
        _label(p);
        expect_derivations(p, {{"wregZE", cost, 110}, {"icnst", 0, 103}});
        pcodellFreeTree(p);
    }

    // Rules E108 and E109 offer what the closure of gcnst recorded first.
    p = tree(I_CNSTF);
    _label(p);
    expect_derivations(p, {{"gcnst", 0, 106}, {"rv32ram8", 8, 176}, {"rv32ram16", 9, 177}});
    pcodellFreeTree(p);

    // I_RET tries no rule and leaves its kid unlabelled; I_LEFT derives nothing.
    p = tree(I_RET, tree(I_NOP));
    _label(p);
    for (int n = 1; n <= KZ_NT_COUNT; n++) EXPECT_EQ(p->state->cost[n], NO_DERIVATION);
    EXPECT_EQ(p->left->state, nullptr);
    pcodellFreeTree(p);
    p = tree(I_LEFT, tree(I_NOP), tree(I_LABEL));
    _label(p);
    for (int n = 1; n <= KZ_NT_COUNT; n++) EXPECT_EQ(p->state->cost[n], NO_DERIVATION);
    EXPECT_NE(p->right->state, nullptr);
    pcodellFreeTree(p);

    // I_CALL8 of a far function without arguments.
    p = tree(I_CALL8, tree(I_IDROM24), tree(I_NOP));
    _label(p);
    expect_derivations(p, {{"wreg", 2, 3864}, {"stmt", 2, 63}, {"marg8", 3, 4121}, {"rv8ram8", 3, 144},
                           {"rv8ram16", 4, 145}});
    pcodellFreeTree(p);
}

TEST(GrammarLabel, ArgumentConstants) {
    for (auto [value, cost, rule] : {std::tuple{0u, 1, 3826}, {0xFFu, 1, 3827}, {5u, 2, 3825}}) {
        pcodell_t *p = tree(I_ARG8, tree(I_NOP), cnst(I_CNST8, value));
        _label(p);
        expect_derivations(p, {{"args", cost, rule}});
        pcodellFreeTree(p);
    }
}

// Rule E2377 "pstk_i: I_IDSTK" needs a frame offset of 0 or more.
TEST(GrammarLabel, StackAddressNeedsAnOffset) {
    records r;
    for (auto [offset, penalty] : {std::pair{-1L, 10000}, {0L, 0}, {5L, 0}}) {
        pcodell_t *p = tree(I_IDSTK);
        p->data.expr.var.sym = r.variable(offset);
        _label(p);
        expect_derivations(p, {{"pstk_i", penalty, 2377}, {"marg16", penalty + 6, 4171},
                               {"rv16ram8", penalty + 6, 2392}, {"rv16ram16", penalty + 7, 2393}});
        pcodellFreeTree(p);
    }
}

// The one-bit field rule costs 1000 for a wider field.
TEST(GrammarLabel, OneBitFieldPenalty) {
    records r;
    for (auto [width, one_cost, any_rule] : {std::tuple{1, 0, 3930}, {3, 1000, 3952}}) {
        pcodell_t *p = tree(I_BITFRAM8, tree(I_IND8RAM8, tree(I_IDRAM8)));
        p->left->left->data.expr.var.sym = r.variable(0);
        p->data.expr.member.bit_size = width;
        _label(p);
        expect_derivations(p, {{"bitfoneram8", one_cost, 3944}, {"bitfram8", 0, any_rule}});
        pcodellFreeTree(p);
    }
}

// A switch with exactly one case takes the cheap dispatch through FSR0.
TEST(GrammarLabel, SwitchWithOneCase) {
    records r;
    for (int cases : {0, 1, 2}) {
        pcodell_t *p = tree(I_SWITCH16, tree(I_IND16RAM16, tree(I_IND16RAM16, tree(I_IDRAM16))));
        p->left->left->left->data.expr.var.sym = r.variable(0);
        switch_context *context = r.make<switch_context>();
        for (int i = 0; i < cases; i++) {
            case_entry *c = r.make<case_entry>();
            c->value = i;
            c->next = context->cases;
            context->cases = c;
        }
        p->data.sw.context = context;
        _label(p);
        EXPECT_EQ(cost_of(p->left, "rv16fsr0"), 4);
        EXPECT_EQ(cost_of(p->left, "v16ram16"), 109);
        if (cases == 1) expect_derivations(p, {{"stmt", 10, 4075}});
        else expect_derivations(p, {{"stmt", 117, 4074}});
        pcodellFreeTree(p);
    }
}

// Labelling a node again starts it afresh.
TEST(GrammarLabel, RelabellingStartsAfresh) {
    pcodell_t *p = tree(I_LABEL);
    _label(p);
    match_state *first = p->state;
    p->state->cost[NT_wreg] = 3;
    _label(p);
    EXPECT_EQ(p->state, first);
    EXPECT_EQ(cost_of(p, "wreg"), NO_DERIVATION);
    expect_derivations(p, {{"label", 0, 13}, {"stmt", 0, 12}});
    pcodellFreeTree(p);
}

// The action tables: every rule has a post-order entry, the rule's own
// action or the generated stop naming the rule.
TEST(GrammarLabel, EveryRuleHasAPostOrderAction) {
    for (int r = 1; r <= KZ_RULE_COUNT; r++) EXPECT_NE(_action_2_tbl[r], nullptr) << r;
}

#define EXPECT_FATAL(statement, text) \
    EXPECT_EXIT({ dup2(2, 1); statement; }, ::testing::ExitedWithCode(1), text)

TEST(GrammarLabelDeathTest, LabelStops) {
    EXPECT_FATAL(_label(nullptr), "^Null tree\n\n$");
    EXPECT_FATAL(_label(tree(I_GOTO)), "^Bad terminal I_GOTO\n$");
    EXPECT_FATAL(_label(tree(I_RIGHT, tree(I_NOP), tree(I_SECTION))), "^Bad terminal I_SECTION\n$");
    EXPECT_FATAL(_label(tree(99)), "^Bad terminal 99\n$");
    EXPECT_FATAL(_label(tree(I_MOV8, tree(I_NOP))), "^Null tree\n\n$");
}

// Texts that people read show a rule number after its grammar's letter.
TEST(GrammarLabel, RuleNamesCarryTheGrammarsLetter) {
    EXPECT_STREQ(rule_name(1194).text, "E1194");
    EXPECT_STREQ(rule_name(KZ_RULE_COUNT).text, ("E" + std::to_string(KZ_RULE_COUNT)).c_str());
}

}  // namespace
}  // namespace grammar_test
