// The generated grammar tables against the checked grammar data: rule texts,
// nonterminal names and rule counts, decode lists, leaf lists, the rule
// fields of the matcher state, the leaves of _kids, and the engine's stops.
#include <unistd.h>

#include <set>

#include "grammar_test_util.h"

namespace grammar_test {
namespace {

// Compares the generated matcher tables with the grammar data read from text files, then checks
// the engine functions that walk those tables. Most tests loop over rule or nonterminal numbers
// from 1, work out the expected entry from the data and afterwards pin a few literal figures.
// Tests that read the data start with REQUIRE_GRAMMAR_DATA, which ends the test before a missing
// table could be indexed. The others use hand-made states and nodes, and the last one runs each
// fatal call in a child process.
TEST(GrammarTables, RuleTextsAreTheCheckedTexts) {
    REQUIRE_GRAMMAR_DATA();
    EXPECT_EQ(_string[0], nullptr);
    EXPECT_EQ(_string[KZ_RULE_COUNT + 1], nullptr);
    for (int r = 1; r <= KZ_RULE_COUNT; r++) {
        // Has to end the test, because building a std::string from a null pointer is undefined.
        ASSERT_NE(_string[r], nullptr) << r;
        EXPECT_EQ(std::string(_string[r]), data_rules()[r].text) << "rule " << r;
    }
    // These texts are written out here, so they hold even if the table and the data change
    // together.
    EXPECT_STREQ(dbg_brg_rule_string(1), "stmt: I_BFUNCT");
    EXPECT_STREQ(dbg_brg_rule_string(13), "label: I_LABEL");
    EXPECT_STREQ(dbg_brg_rule_string(4376), "stmt: I_PSTDECFROM(rv32tblptr)");
    EXPECT_EQ(dbg_brg_rule_string(0), nullptr);
}

TEST(GrammarTables, NonterminalsAndTheirRuleCounts) {
    REQUIRE_GRAMMAR_DATA();
    EXPECT_EQ(_ntname[0], nullptr);
    EXPECT_EQ(_ntname[KZ_NT_COUNT + 1], nullptr);
    // Entry 0 is there for nt_number, which reports an unknown name and returns 0; such a rule is
    // then counted in entry 0 and not outside the vector.
    std::vector<int> counts(KZ_NT_COUNT + 1, 0);
    for (int r = 1; r <= KZ_RULE_COUNT; r++) counts[nt_number(data_rules()[r].lhs)]++;
    for (int n = 1; n <= KZ_NT_COUNT; n++) {
        const data_nonterminal &d = data_nonterminals()[n];
        EXPECT_EQ(std::string(_ntname[n]), d.name) << n;
        EXPECT_EQ(counts[n], d.rules) << d.name;
    }
    EXPECT_EQ(NT_stmt, 1);
    EXPECT_EQ(NT_pstk_i, 2);
    EXPECT_EQ(NT_builtin, 135);
}

// Each decode list is 0 followed by the rules of its nonterminal in
// ascending order, one entry per rule.
TEST(GrammarTables, DecodeListsListEachNonterminalsRules) {
    REQUIRE_GRAMMAR_DATA();
    std::vector<std::vector<int>> expected(KZ_NT_COUNT + 1);
    // Rules are visited by rising number, so each expected list comes out in the ascending order
    // the decode lists use.
    for (int r = 1; r <= KZ_RULE_COUNT; r++) expected[nt_number(data_rules()[r].lhs)].push_back(r);
    // This loop compares the expected entries but would not notice extra ones at the end of a
    // list. The array sizes below cover that for some of the lists.
    for (int n = 1; n <= KZ_NT_COUNT; n++) {
        EXPECT_EQ(_decode[n][0], 0) << _ntname[n];
        for (size_t i = 0; i < expected[n].size(); i++)
            EXPECT_EQ(_decode[n][i + 1], expected[n][i]) << _ntname[n] << " entry " << i + 1;
    }
    // 588 entries are the leading 0 and 587 rules, so index 587 is the last rule. A size of 1
    // below is a nonterminal with no rules, just the leading 0.
    EXPECT_EQ(sizeof _decode_bncarry / sizeof _decode_bncarry[0], 588u);
    EXPECT_EQ(_decode_bncarry[587], 2320);
    EXPECT_EQ(sizeof _decode_dontcare8 / sizeof _decode_dontcare8[0], 1u);
    EXPECT_EQ(sizeof _decode_retprodl / sizeof _decode_retprodl[0], 1u);
    EXPECT_EQ(sizeof _decode_bitfrom16 / sizeof _decode_bitfrom16[0], 1u);
    const short pstk_i[] = {0, 59, 2377, 2378, 2379, 3666, 3667, 3668, 3669, 3670};
    // Equal sizes are required first, since the loop below indexes both arrays by the length of
    // one.
    ASSERT_EQ(sizeof _decode_pstk_i, sizeof pstk_i);
    for (size_t i = 0; i < std::size(pstk_i); i++) EXPECT_EQ(_decode_pstk_i[i], pstk_i[i]);
    // Rule 11 is absent because it derives condstmt, as the check after the loop confirms.
    const short stmt_head[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 62, 63};
    for (size_t i = 0; i < std::size(stmt_head); i++) EXPECT_EQ(_decode_stmt[i], stmt_head[i]);
    EXPECT_EQ(_decode_condstmt[1], 11);
}

TEST(GrammarTables, LeafListsFollowThePatterns) {
    REQUIRE_GRAMMAR_DATA();
    // One set collects the contents of the lists and the other their addresses. If both reach the
    // same size, no two equal lists are stored apart.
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
        EXPECT_EQ(got, want) << "rule " << r;
        distinct.insert(got);
        shared.insert(_nts[r]);
        // A chain rule has no operator at its root, so its root column is empty.
        if (data_rules()[r].root.empty()) chains++;
    }
    EXPECT_EQ(distinct.size(), 751u);
    EXPECT_EQ(shared.size(), 751u) << "rules with equal leaf lists share one list";
    EXPECT_EQ(chains, 311);
    // Rule 1 has no leaves, which leaves only the terminating 0.
    EXPECT_EQ(_nts[1][0], 0);
    EXPECT_EQ(_nts[7][0], NT_bcarry);
    EXPECT_EQ(_nts[7][1], NT_condstmt);
    EXPECT_EQ(_nts[7][2], NT_label);
    EXPECT_EQ(_nts[7][3], 0);
}

// The rule fields: bit length of the rule count, at least 1, packed into
// 32-bit units without splitting a field; they end at bit 531.
TEST(GrammarTables, RuleFieldsArePackedInNonterminalOrder) {
    REQUIRE_GRAMMAR_DATA();
    int unit = 0, bit = 0;
    for (int n = 1; n <= KZ_NT_COUNT; n++) {
        // The width is the smallest one whose range exceeds the count, so that 0 stays free for no
        // rule. For 587 rules it is 10, as 512 <= 587 < 1024; for no rules it is 1.
        int count = data_nonterminals()[n].rules, width = 1;
        while ((1 << width) <= count) width++;
        // A field that would cross bit 32 starts the next unit instead, and the bits left over
        // stay unused.
        if (bit + width > 32) {
            unit++;
            bit = 0;
        }
        EXPECT_EQ(_rule_fields[n].width, width) << _ntname[n];
        EXPECT_EQ(_rule_fields[n].unit, unit) << _ntname[n];
        EXPECT_EQ(_rule_fields[n].shift, bit) << _ntname[n];
        bit += width;
    }
    // The last field ends in unit 16 at bit 19: 16 * 32 + 19 = 531.
    EXPECT_EQ(unit * 32 + bit, 531);
    EXPECT_EQ(unit + 1, 17);
    EXPECT_EQ(KZ_RULE_UNITS, 17);
    EXPECT_EQ(_rule_fields[NT_bzero].unit, 1);
    EXPECT_EQ(_rule_fields[NT_bzero].shift, 0);
    EXPECT_EQ(_rule_fields[NT_bncarry].shift, 19);
    EXPECT_EQ(_rule_fields[NT_bncarry].width, 10);
}

// Writing one field leaves every other field as it was.
TEST(GrammarTables, RuleFieldsAreIndependent) {
    match_state *s = fresh_state();
    // Fills each field with ones, 1023 for a 10-bit one, so that a clear with too wide a mask
    // shows up as lost bits in a neighbour.
    for (int n = 1; n <= KZ_NT_COUNT; n++) rule_field_set(s, n, (1u << _rule_fields[n].width) - 1);
    rule_field_set(s, NT_bncarry, 0);
    rule_field_set(s, NT_label, 0);
    for (int n = 1; n <= KZ_NT_COUNT; n++) {
        unsigned want = n == NT_bncarry || n == NT_label ? 0 : (1u << _rule_fields[n].width) - 1;
        EXPECT_EQ(rule_field_get(s, n), want) << _ntname[n];
    }
    free(s);
}

TEST(GrammarTables, RuleOfAFreshOrMissingState) {
    match_state *s = fresh_state();
    for (int n = 1; n <= KZ_NT_COUNT; n++) EXPECT_EQ(_rule(s, n), 0);
    // A missing state means no rule, the same answer as a fresh one.
    EXPECT_EQ(_rule(nullptr, 1), 0);
    free(s);
}

// The leaves _kids finds below a rule's root are the nodes at the leaf
// places of the pattern, for every shape the grammar has.
TEST(GrammarTables, KidsFollowEveryRulesPattern) {
    REQUIRE_GRAMMAR_DATA();
    // A full tree four levels deep, each node named by its path.
    std::map<const pcodell_t *, std::string> path_of;
    // Builds 31 nodes, with paths from the empty string for the root to four letters. The path LR
    // is the right kid of the left kid. It is a std::function because the lambda has to call
    // itself.
    std::function<pcodell_t *(const std::string &)> build = [&](const std::string &path) -> pcodell_t * {
        // One opcode serves for the whole tree, since _kids goes by the rule number and does not
        // compare operators.
        pcodell_t *p = pcodell_create(I_NOP, nullptr, nullptr, 1, "t.c");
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
        // Collects the paths of the non-operator places from left to right, the order in which
        // _kids must fill its array.
        std::function<void(const pattern &, const std::string &)> walk = [&](const pattern &p, const std::string &path) {
            if (!p.is_operator) want.push_back(path);
            for (size_t k = 0; k < p.kids.size(); k++) walk(p.kids[k], path + (k ? "R" : "L"));
        };
        walk(rule_pattern(data_rules()[r].text), "");
        // Starts out null so that the entry after the last leaf shows whether _kids wrote too far.
        // Four entries allow for three leaves and that one check.
        pcodell_t *kids[4] = {nullptr, nullptr, nullptr, nullptr};
        _kids(root, r, kids);
        for (size_t i = 0; i < want.size(); i++) {
            ASSERT_NE(kids[i], nullptr) << "rule " << r;
            EXPECT_EQ(path_of[kids[i]], want[i]) << "rule " << r << " leaf " << i;
        }
        EXPECT_EQ(kids[want.size()], nullptr) << "rule " << r;
    }
    pcodellFreeTree(root);
}

// stdout goes to stderr in the child, where the death test reads it.
#define EXPECT_FATAL(statement, text) \
    EXPECT_EXIT({ dup2(2, 1); statement; }, ::testing::ExitedWithCode(1), text)

// GoogleTest runs suites whose names end in DeathTest before the others.
TEST(GrammarTablesDeathTest, StopsOnImpossibleInput) {
    pcodell_t *p = pcodell_create(I_NOP, nullptr, nullptr, 1, "t.c");
    pcodell_t *kids[3];
    // 0 and 136 lie on either side of the valid goals 1 to 135. The null state alone would give 0,
    // so the range check must come first.
    EXPECT_FATAL(_rule(nullptr, 0), "^Bad goal nonterminal 0\n\n$");
    EXPECT_FATAL(_rule(nullptr, 136), "^Bad goal nonterminal 136\n\n$");
    EXPECT_FATAL(_kids(nullptr, 1, kids), "^Null tree\n\n$");
    EXPECT_FATAL(_kids(p, 1, nullptr), "^Null kids\n\n$");
    EXPECT_FATAL(_kids(p, 4377, kids), "^Bad rule number 4377\n\n$");
    EXPECT_FATAL(_kids(p, 0, kids), "^Bad rule number 0\n\n$");
    // A number that belongs to an operator is printed as its name, while 379 and 42 stay numbers.
    // The anchored patterns also show that the first argument is not printed.
    EXPECT_FATAL(fatal("x", "Bad terminal %d\n", I_GOTO), "^Bad terminal I_GOTO\n$");
    EXPECT_FATAL(fatal("x", "Bad terminal %d\n", 379), "^Bad terminal 379\n$");
    EXPECT_FATAL(fatal("x", "Bad terminal %d\n", 42), "^Bad terminal 42\n$");
    pcodellFreeTree(p);
}

}  // namespace
}  // namespace grammar_test
