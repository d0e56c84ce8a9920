// Shared by the grammar tests: the grammar as checked data (the rule and
// nonterminal tables kept beside the repository), rule patterns parsed from
// their texts, and nodes with hand-made matcher states. The tests that use
// only these run in both builds, each on its own grammar and data (the
// build's generated header names the grammar); what each grammar adds up to
// is in the table of figures.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/grammar/engine/engine.h"
#include "common/alloc.h"
#include "translate/pcodell.h"

namespace grammar_test {

using namespace kz;

struct data_rule {
    int number = 0;
    std::string lhs, text, cost, cond, penalty, root;
};

struct data_nonterminal {
    int number = 0;
    std::string name;
    int rules = 0;
};

inline std::vector<std::vector<std::string>> read_tsv(const std::string &name) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(std::string(KZ_GRAMMAR_DATA_DIR) + "/" + name);
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> fields;
        std::string field;
        std::istringstream s(line);
        while (std::getline(s, field, '\t')) fields.push_back(field);
        while (fields.size() < 7) fields.push_back("");
        rows.push_back(fields);
    }
    return rows;
}

// What each grammar adds up to beyond its rule and nonterminal tables.
struct grammar_figures {
    const char *name;
    int chain_rules;
    int leaf_lists;
    int field_bits;  // the rule fields of the matcher state, packed
    int rule_units;  // 32-bit units that hold them
    int conditional_rules;  // rules rooted at an operator with a condition and a penalty
    // Rules never recorded at the minimal tree of their pattern: an earlier
    // rule or a chain derivation offers the same cost or less for every datum.
    std::set<int> never_recorded;
};

inline const grammar_figures &figures() {
    static const grammar_figures table[] = {
        // E108 and E109 lose to the closure of gcnst, E616 to E619 and E668 to
        // E671 to the direct rules for 2 and 4, E1140 and E1162 repeat E1026
        // and E1027.
        {"extended", 311, 751, 531, 17, 1179,
         {108, 109, 495, 496, 616, 617, 618, 619, 668, 669, 670, 671, 845, 1140, 1162, 1181, 1188, 1910, 2500, 2503,
          2510, 2521, 2927, 2935, 3605}},
        // Recorded as the traditional matcher gives them at the minimal
        // trees, not analysed one by one; a change to a cost or a rule's
        // order shows here.
        {"traditional", 292, 746, 596, 19, 830,
         {249,  250,  339,  618,  619,  761,  762,  763,  764,  817,  818,  819,  820,  1116,
          1136, 1145, 1146, 1559, 1560, 2064, 2153, 2157, 2168, 2170, 2172, 2174, 2234, 2236,
          2243, 2244, 2254, 2288, 2292, 2301, 2303, 2305, 2307, 3132, 3139, 3142, 3816}},
    };
    for (const grammar_figures &f : table)
        if (strcmp(f.name, KZ_GRAMMAR_NAME) == 0) return f;
    ADD_FAILURE() << "no figures for the grammar " << KZ_GRAMMAR_NAME;
    return table[0];
}

// A checked table of this build's grammar ("rules", "nonterminals").
inline std::string data_file(const char *what) { return std::string(KZ_GRAMMAR_NAME) + "-" + what + ".tsv"; }

// The rules by number (entry 0 empty); empty when the data cannot be read.
inline const std::vector<data_rule> &data_rules() {
    static const std::vector<data_rule> rules = [] {
        std::vector<data_rule> out;
        auto rows = read_tsv(data_file("rules"));
        if (rows.empty()) return out;
        out.resize(1);
        for (const auto &f : rows) out.push_back({atoi(f[0].c_str()), f[1], f[2], f[3], f[4], f[5], f[6]});
        return out;
    }();
    return rules;
}

inline const std::vector<data_nonterminal> &data_nonterminals() {
    static const std::vector<data_nonterminal> nts = [] {
        std::vector<data_nonterminal> out;
        auto rows = read_tsv(data_file("nonterminals"));
        if (rows.empty()) return out;
        out.resize(1);
        for (const auto &f : rows) out.push_back({atoi(f[0].c_str()), f[1], atoi(f[2].c_str())});
        return out;
    }();
    return nts;
}

#define REQUIRE_GRAMMAR_DATA()                                                                           \
    ASSERT_EQ(data_rules().size(), static_cast<size_t>(KZ_RULE_COUNT + 1))                               \
        << "the checked grammar data is missing or incomplete in " KZ_GRAMMAR_DATA_DIR;                \
    ASSERT_EQ(data_nonterminals().size(), static_cast<size_t>(KZ_NT_COUNT + 1))                          \
        << "the checked nonterminal table is missing or incomplete in " KZ_GRAMMAR_DATA_DIR

inline int nt_number(const std::string &name) {
    for (int n = 1; n <= KZ_NT_COUNT; n++)
        if (name == _ntname[n]) return n;
    ADD_FAILURE() << "no nonterminal " << name;
    return 0;
}

inline int opcode_of(const std::string &name) {
    for (int code = PCODELL_FIRST_OPCODE; code <= PCODELL_LAST_OPCODE; code++) {
        const char *n = pcodell_get_opcode_name(code);
        if (n && name == n) return code;
    }
    ADD_FAILURE() << "no operator " << name;
    return 0;
}

// A rule's pattern as read from its text.
struct pattern {
    std::string name;
    bool is_operator = false;
    int code = 0;  // the operator's code
    std::vector<pattern> kids;
};

inline pattern parse_pattern(const std::string &text, size_t &pos) {
    pattern p;
    size_t start = pos;
    while (pos < text.size() && text[pos] != '(' && text[pos] != ',' && text[pos] != ')') pos++;
    p.name = text.substr(start, pos - start);
    p.is_operator = p.name.rfind("I_", 0) == 0;
    if (p.is_operator) p.code = opcode_of(p.name);
    if (pos < text.size() && text[pos] == '(') {
        do {
            pos++;
            p.kids.push_back(parse_pattern(text, pos));
        } while (text[pos] == ',');
        pos++;  // ')'
    }
    return p;
}

// The pattern of a rule text "lhs: pattern".
inline pattern rule_pattern(const std::string &text) {
    size_t pos = text.find(": ") + 2;
    return parse_pattern(text, pos);
}

// The leaf nonterminals of a pattern, left to right.
inline void pattern_leaves(const pattern &p, std::vector<std::string> &out) {
    if (!p.is_operator) out.push_back(p.name);
    for (const pattern &k : p.kids) pattern_leaves(k, out);
}

// A state with no derivation at all.
inline match_state *fresh_state() {
    match_state *s = pcodell_new_state(sizeof(match_state));
    *s = match_state{};
    for (int nt = 1; nt <= KZ_NT_COUNT; nt++) s->cost[nt] = NO_DERIVATION;
    return s;
}

// A node with a fresh state, as a labeller finds its kids.
inline pcodell_t *node(int opcode, pcodell_t *left = nullptr, pcodell_t *right = nullptr) {
    pcodell_t *p = pcodell_create(opcode, left, right, {1, "t.c"});
    p->state = fresh_state();
    return p;
}

// A kid that derives the given nonterminals at the given costs and nothing
// else; its operator matches no pattern.
inline pcodell_t *leaf(std::initializer_list<std::pair<const char *, int>> costs) {
    pcodell_t *p = node(0);
    for (const auto &[name, cost] : costs) p->state->cost[nt_number(name)] = static_cast<int16_t>(cost);
    return p;
}

// Whether a condition of the grammar data holds: alternatives joined by ||,
// each a conjunction of atoms joined by &&, every atom judged by holds.
inline bool condition_holds(const std::string &cond, const std::function<bool(const std::string &)> &holds) {
    if (cond.empty()) return true;
    for (size_t start = 0;;) {
        size_t end = cond.find("||", start);
        std::string alt = cond.substr(start, end == std::string::npos ? std::string::npos : end - start);
        bool all = true;
        for (size_t a = 0;;) {
            size_t b = alt.find("&&", a);
            all = all && holds(alt.substr(a, b == std::string::npos ? std::string::npos : b - a));
            if (b == std::string::npos) break;
            a = b + 2;
        }
        if (all) return true;
        if (end == std::string::npos) return false;
        start = end + 2;
    }
}

inline pcodell_t *cnst(int opcode, uint32_t value) {
    pcodell_t *p = pcodell_create(opcode, nullptr, nullptr, {1, "t.c"});
    p->data.expr.cnst.value.value.int32 = value;
    return p;
}

// Runs the labeller of the node's operator alone (its kids keep their states).
inline void label_root(pcodell_t *p) {
    if (!p->state) p->state = fresh_state();
    labeller fn = _labellers[p->opcode - KZ_FIRST_OPERATOR];
    ASSERT_NE(fn, nullptr);
    fn(p);
}

inline int cost_of(const pcodell_t *p, const char *nt) { return p->state->cost[nt_number(nt)]; }
inline int rule_of(const pcodell_t *p, const char *nt) { return _rule(p->state, nt_number(nt)); }

}  // namespace grammar_test
