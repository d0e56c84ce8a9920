// The grammar generator's reader: reads a code-generation grammar (a main
// file and the files it includes), resolves its rules against the operator
// set and the nonterminal table the grammar declares, and checks everything
// that the generated matcher relies on. Every refusal names the file, the
// line and, where there is one, the rule.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kz::grm {

// A refusal of the input; the message is complete ("file:line: rule N: ...").
struct grammar_error {
    std::string message;
};

// The operator codes, read from the operator list of the intermediate
// trees. Both spellings of an operator name its code.
struct operator_table {
    std::map<std::string, int> code_of;
    std::map<int, std::string> name_of;  // the first spelling of each code
    int first = 0;
    int last = -1;
};

operator_table read_operators(const std::string &path);
operator_table parse_operators(const std::string &text, const std::string &path);

// One node of a rule's pattern: an operator with its kids, or a nonterminal
// leaf.
struct pattern_node {
    std::string name;
    bool is_operator = false;
    int code = 0;  // operator code
    int nt = 0;    // nonterminal number
    std::vector<pattern_node> kids;
};

// A cost or condition term in the grammar's notation, parsed.
struct expr {
    enum kind_t { NUMBER, NAME, NODE, FIELD, CALL, UNARY, BINARY, CONDITIONAL, CAST };
    kind_t kind = NUMBER;
    std::string text;  // NUMBER: the spelling; NAME: B_ADD ..; NODE: the path;
                       // FIELD: the field; CALL: the function; UNARY, BINARY: the operator
    std::vector<expr> args;  // operands, the object of a FIELD, the arguments of a CALL
};

// One side of a rule's cost: either a constant or an expression.
struct cost_term {
    std::string text;  // as written
    expr value;
    bool constant = false;
    long number = 0;  // when constant
};

// Actions by phase: 0 pre-order, 1 in-order, 2 post-order.
enum { PRE = 0, IN = 1, POST = 2 };

struct rule {
    int number = 0;
    std::string file;
    int line = 0;
    int shares = 0;  // the base grammar's rule whose pattern (and actions) this one takes
    bool pattern_only = false;  // shares the pattern but none of the actions
    std::string lhs;
    std::string pattern_text;
    pattern_node pattern;
    cost_term cost;
    bool has_condition = false;
    cost_term condition;
    long penalty = 0;
    // Each action, a template call "name(args)"; empty when the rule has
    // none (every rule has a post-order action).
    std::string action[3];
    // Derived.
    int lhs_nt = 0;
    int local = 0;  // 1-based position among the rules with this left-hand side
    std::vector<int> leaves;             // leaf nonterminals, left to right
    std::vector<std::string> leaf_paths;  // "L", "RL", "" for the node itself
    int leaf_list = 0;                   // index of the distinct leaf list

    std::string text() const { return lhs + ": " + pattern_text; }
    bool is_chain() const { return !pattern.is_operator; }
};

struct nonterminal {
    int number = 0;
    std::string name;
    int declared_rules = 0;
    int declared_width = 0;
    std::string meaning;
    std::vector<int> rules;  // rule numbers, ascending
    int unit = 0;            // placement of the rule field
    int shift = 0;
    int width = 0;
    std::vector<const rule *> chains;  // chain rules with this source, descending rule number
};

struct grammar {
    std::string name;  // "extended", "traditional"
    std::string main_file;
    operator_table ops;
    std::vector<rule> rules;           // rules[i].number == i + 1
    std::vector<nonterminal> nts;      // nts[0] unused
    std::map<std::string, int> nt_of;  // name -> number
    std::map<int, int> arity;          // operator code -> number of kids (operators with a labeller)
    std::vector<std::vector<int>> leaf_lists;  // distinct leaf lists in order of first use
    int rule_units = 0;                // 32-bit units of the rule fields
    int field_bits = 0;
    std::shared_ptr<grammar> base;     // the grammar whose rules "shares" names
    // Rules whose condition is deliberately not the checked table's: rule
    // number -> the table's condition, which must still read so.
    std::map<int, std::string> departures;
};

// The letter a grammar's rule numbers are shown with, so that the numbers of
// two grammars are told apart: its name's first letter in upper case ('E'
// for "extended", 'T' for "traditional"); 0 for a grammar without a name.
char rule_letter(const grammar &g);
// A rule's number as people read it: "E2686".
std::string rule_label(const grammar &g, int number);

// Where a grammar's files are: its main file and, when given, the checked
// rule table it must agree with (number, text, cost, condition, penalty;
// for a grammar on a base, also which rules share what).
struct grammar_files {
    std::string main;
    std::string data;  // "" when there is none
};

// Reads and checks a grammar. `base` names the grammar that shared rules
// refer to (an empty main file when there is none). A sharing line is checked
// against the base grammar's data, so that a renumbered base fails here
// rather than sharing another rule.
grammar read_grammar(const grammar_files &files, const operator_table &ops, const grammar_files &base = {});

// The same from texts in memory: `files` maps each file name (grammar files
// and data files) to its text.
grammar parse_grammar(const std::map<std::string, std::string> &files, const grammar_files &names,
                      const operator_table &ops, const std::map<std::string, std::string> &base_files = {},
                      const grammar_files &base = {});

// The width of a rule field that holds local indexes up to `count`.
int field_width(int count);

}  // namespace kz::grm
