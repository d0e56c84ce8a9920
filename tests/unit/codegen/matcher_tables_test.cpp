// The generated grammar tables against the checked grammar data: rule texts,
// nonterminal names and rule counts, decode lists, leaf lists, the rule
// fields of the matcher state, the leaves of _kids, the engine's stops, and
// that no rule is left without its action.
// The tests run in both builds, each on its own grammar and data; the spot
// checks of one grammar's names and numbers are in a file of that build.
#include <unistd.h>

#include <set>

#include "grammar_test_util.h"

namespace grammar_test {
namespace {

TEST(GrammarTables, RuleTextsAreTheCheckedTexts) {
    REQUIRE_GRAMMAR_DATA();
    EXPECT_EQ(_string[0], nullptr);
    EXPECT_EQ(_string[KZ_RULE_COUNT + 1], nullptr);
    for (int r = 1; r <= KZ_RULE_COUNT; r++) {
        ASSERT_NE(_string[r], nullptr) << r;
        EXPECT_EQ(std::string(_string[r]), data_rules()[r].text) << "rule " << rule_name(r).text;
    }
    EXPECT_STREQ(dbg_brg_rule_string(1), "stmt: I_BFUNCT");
    EXPECT_EQ(dbg_brg_rule_string(KZ_RULE_COUNT), data_rules()[KZ_RULE_COUNT].text);
    EXPECT_EQ(dbg_brg_rule_string(0), nullptr);
}

TEST(GrammarTables, NonterminalsAndTheirRuleCounts) {
    REQUIRE_GRAMMAR_DATA();
    EXPECT_EQ(_ntname[0], nullptr);
    EXPECT_EQ(_ntname[KZ_NT_COUNT + 1], nullptr);
    std::vector<int> counts(KZ_NT_COUNT + 1, 0);
    for (int r = 1; r <= KZ_RULE_COUNT; r++) counts[nt_number(data_rules()[r].lhs)]++;
    for (int n = 1; n <= KZ_NT_COUNT; n++) {
        const data_nonterminal &d = data_nonterminals()[n];
        EXPECT_EQ(std::string(_ntname[n]), d.name) << n;
        EXPECT_EQ(counts[n], d.rules) << d.name;
    }
    EXPECT_EQ(NT_stmt, 1);
    EXPECT_EQ(NT_builtin, KZ_NT_COUNT);
}

// Each decode list is 0 followed by the rules of its nonterminal in
// ascending order, one entry per rule.
TEST(GrammarTables, DecodeListsListEachNonterminalsRules) {
    REQUIRE_GRAMMAR_DATA();
    std::vector<std::vector<int>> expected(KZ_NT_COUNT + 1);
    for (int r = 1; r <= KZ_RULE_COUNT; r++) expected[nt_number(data_rules()[r].lhs)].push_back(r);
    for (int n = 1; n <= KZ_NT_COUNT; n++) {
        EXPECT_EQ(_decode[n][0], 0) << _ntname[n];
        for (size_t i = 0; i < expected[n].size(); i++)
            EXPECT_EQ(_decode[n][i + 1], expected[n][i]) << _ntname[n] << " entry " << i + 1;
    }
    // Each list is as long as its nonterminal's rules and one more.
    EXPECT_EQ(sizeof _decode_stmt / sizeof _decode_stmt[0], expected[NT_stmt].size() + 1);
    EXPECT_EQ(sizeof _decode_builtin / sizeof _decode_builtin[0], expected[NT_builtin].size() + 1);
}

TEST(GrammarTables, LeafListsFollowThePatterns) {
    REQUIRE_GRAMMAR_DATA();
    std::set<std::vector<int>> distinct;
    std::set<const short *> shared;
    int chains = 0;
    for (int r = 1; r <= KZ_RULE_COUNT; r++) {
        std::vector<std::string> names;
        pattern_leaves(rule_pattern(data_rules()[r].text), names);
        std::vector<int> want;
        for (const std::string &n : names) want.push_back(nt_number(n));
        std::vector<int> got;
        for (const short *l = _nts[r]; *l; l++) got.push_back(*l);
        EXPECT_EQ(got, want) << "rule " << rule_name(r).text;
        distinct.insert(got);
        shared.insert(_nts[r]);
        if (data_rules()[r].root.empty()) chains++;
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(figures().leaf_lists));
    EXPECT_EQ(shared.size(), distinct.size()) << "rules with equal leaf lists share one list";
    EXPECT_EQ(chains, figures().chain_rules);
    EXPECT_EQ(_nts[1][0], 0);
}

// The rule fields: bit length of the rule count, at least 1, packed into
// 32-bit units without splitting a field.
TEST(GrammarTables, RuleFieldsArePackedInNonterminalOrder) {
    REQUIRE_GRAMMAR_DATA();
    int unit = 0, bit = 0;
    for (int n = 1; n <= KZ_NT_COUNT; n++) {
        int count = data_nonterminals()[n].rules, width = 1;
        while ((1 << width) <= count) width++;
        if (bit + width > 32) {
            unit++;
            bit = 0;
        }
        EXPECT_EQ(_rule_fields[n].width, width) << _ntname[n];
        EXPECT_EQ(_rule_fields[n].unit, unit) << _ntname[n];
        EXPECT_EQ(_rule_fields[n].shift, bit) << _ntname[n];
        bit += width;
    }
    EXPECT_EQ(unit * 32 + bit, figures().field_bits);
    EXPECT_EQ(unit + 1, figures().rule_units);
    EXPECT_EQ(KZ_RULE_UNITS, figures().rule_units);
}

// Writing one field leaves every other field as it was.
TEST(GrammarTables, RuleFieldsAreIndependent) {
    match_state state{};
    match_state *s = &state;
    for (int n = 1; n <= KZ_NT_COUNT; n++) rule_field_set(s, n, (1u << _rule_fields[n].width) - 1);
    rule_field_set(s, NT_bncarry, 0);
    rule_field_set(s, NT_label, 0);
    for (int n = 1; n <= KZ_NT_COUNT; n++) {
        unsigned want = n == NT_bncarry || n == NT_label ? 0 : (1u << _rule_fields[n].width) - 1;
        EXPECT_EQ(rule_field_get(s, n), want) << _ntname[n];
    }
}

TEST(GrammarTables, RuleOfAFreshOrMissingState) {
    match_state state{};
    match_state *s = &state;
    for (int n = 1; n <= KZ_NT_COUNT; n++) EXPECT_EQ(_rule(s, n), 0);
    EXPECT_EQ(_rule(nullptr, 1), 0);
}

// The leaves _kids finds below a rule's root are the nodes at the leaf
// places of the pattern, for every shape the grammar has.
TEST(GrammarTables, KidsFollowEveryRulesPattern) {
    REQUIRE_GRAMMAR_DATA();
    // A full tree four levels deep, each node named by its path.
    std::map<const pcodell_t *, std::string> path_of;
    std::function<pcodell_t *(const std::string &)> build = [&](const std::string &path) -> pcodell_t * {
        pcodell_t *p = pcodell_create(I_NOP, nullptr, nullptr, {1, "t.c"});
        path_of[p] = path;
        if (path.size() < 4) {
            p->left = build(path + "L");
            p->right = build(path + "R");
        }
        return p;
    };
    pcodell_t *root = build("");
    for (int r = 1; r <= KZ_RULE_COUNT; r++) {
        std::vector<std::string> want;
        std::function<void(const pattern &, const std::string &)> walk = [&](const pattern &p, const std::string &path) {
            if (!p.is_operator) want.push_back(path);
            for (size_t k = 0; k < p.kids.size(); k++) walk(p.kids[k], path + (k ? "R" : "L"));
        };
        walk(rule_pattern(data_rules()[r].text), "");
        pcodell_t *kids[4] = {nullptr, nullptr, nullptr, nullptr};
        _kids(root, r, kids);
        for (size_t i = 0; i < want.size(); i++) {
            ASSERT_NE(kids[i], nullptr) << "rule " << rule_name(r).text;
            EXPECT_EQ(path_of[kids[i]], want[i]) << "rule " << rule_name(r).text << " leaf " << i;
        }
        EXPECT_EQ(kids[want.size()], nullptr) << "rule " << rule_name(r).text;
    }
    pcodellFreeTree(root);
}

// stdout goes to stderr in the child, where the death test reads it.
#define EXPECT_FATAL(statement, text) \
    EXPECT_EXIT({ dup2(2, 1); statement; }, ::testing::ExitedWithCode(1), text)

TEST(GrammarTablesDeathTest, StopsOnImpossibleInput) {
    pcodell_t *p = pcodell_create(I_NOP, nullptr, nullptr, {1, "t.c"});
    pcodell_t *kids[3];
    EXPECT_FATAL(_rule(nullptr, 0), "^Bad goal nonterminal 0\n\n$");
    const std::string goal = std::to_string(KZ_NT_COUNT + 1), rule = std::to_string(KZ_RULE_COUNT + 1);
    EXPECT_FATAL(_rule(nullptr, KZ_NT_COUNT + 1), "^Bad goal nonterminal " + goal + "\n\n$");
    EXPECT_FATAL(_kids(nullptr, 1, kids), "^Null tree\n\n$");
    EXPECT_FATAL(_kids(p, 1, nullptr), "^Null kids\n\n$");
    EXPECT_FATAL(_kids(p, KZ_RULE_COUNT + 1, kids), "^Bad rule number " + rule + "\n\n$");
    EXPECT_FATAL(_kids(p, 0, kids), "^Bad rule number 0\n\n$");
    EXPECT_FATAL(fatal("x", "Bad terminal %d\n", I_GOTO), "^Bad terminal I_GOTO\n$");
    EXPECT_FATAL(fatal("x", "Bad terminal %d\n", 379), "^Bad terminal 379\n$");
    EXPECT_FATAL(fatal("x", "Bad terminal %d\n", 42), "^Bad terminal 42\n$");
    pcodellFreeTree(p);
}

}  // namespace
}  // namespace grammar_test
