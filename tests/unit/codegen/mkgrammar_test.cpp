// The grammar generator on small grammars: what it derives and writes for a
// good grammar, shared rules of a grammar built on a base grammar, and each
// refusal, which must name the rule.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "grammar_emit.h"
#include "grammar_source.h"

namespace {

using namespace kz::grm;

// I_GOTO is declared here and appears in no pattern or labeller line below, so the tests can check
// what becomes of an operator the grammar leaves alone. I_RET has no rule in the demo grammar
// either, but its 'labeller' line there makes a difference.
const char *const operators_text =
    "KZ_OPCODE(100, I_NOP, I_NOP)\n"
    "KZ_OPCODE(101, I_ADD, I_ADDT)\n"
    "KZ_OPCODE(102, I_IND, I_IND)\n"
    "KZ_OPCODE(103, I_CNST, I_CNST)\n"
    "KZ_OPCODE(104, I_RET, I_RET)\n"
    "KZ_OPCODE(105, I_GOTO, I_GOTO)\n";

// The counts in this header must agree with the rules of both texts, so adding a rule means
// updating them. After a nonterminal's number and name come its rule count and the width in bits
// of its rule field: 'reg' heads rules 2, 3 and 5, and three local indices take 2 bits. The five
// leaf lists are the distinct ones: none (rules 1 and 4), reg,cnst (2), cnst (3), cnst,cnst (5)
// and reg (6). Nonterminals are numbered by first appearance, left side before pattern: stmt in
// rule 1, then reg and cnst in rule 2.
const std::string main_text =
    "grammar demo\n"
    "rules 6\n"
    "chain-rules 1\n"
    "leaf-lists 5\n"
    "labeller I_RET 0\n"
    "nonterminal 1 stmt 2 2   # statements\n"
    "nonterminal 2 reg  3 2\n"
    "nonterminal 3 cnst 1 1\n"
    "1  stmt: I_NOP               cost 0  post nop()\n"
    "2  reg: I_ADD(reg,cnst)      cost 1 if p.cop==B_ADD && R.int8!=0 else 10000  post add_template(1, \"x\")\n"
    "3  reg: I_IND(cnst)          cost 2  pre hand_down()  post load()\n"
    "include more.grm\n";

const std::string more_text =
    "# the rest\n"
    "4  cnst: I_CNST              cost 0  post value()\n"
    "5  reg: I_ADD(I_IND(cnst),cnst)  cost L.int8==0?3:4  post add_indirect()\n"
    "6  stmt: reg                 cost 0  post chain()\n";

operator_table ops() { return parse_operators(operators_text, "ops.def"); }

// The grammar is read from this map rather than from disk, and an include is looked up by its key,
// so a case can break either text on its own while the other keeps its good default.
std::map<std::string, std::string> files(const std::string &main = main_text, const std::string &more = more_text) {
    return {{"main.grm", main}, {"more.grm", more}};
}

// The empty second name means there is no table of checked data to hold the rules to, so what is
// refused through this path is refused on the grammar's own terms.
grammar read(const std::map<std::string, std::string> &f) { return parse_grammar(f, {"main.grm", ""}, ops()); }

// Turns both outcomes into a string, so that a case which is wrongly accepted fails its comparison
// with "(accepted)" shown against the expected message. An exception of another type is not caught
// and fails the test.
std::string refusal(const std::map<std::string, std::string> &f) {
    try {
        read(f);
    } catch (const grammar_error &e) {
        return e.message;
    }
    return "(accepted)";
}

// Changes the first occurrence only, so the search text must be long enough to pick out the
// intended rule. 'I_IND(cnst)' alone, for example, would hit rule 2 of the derived table and not
// rule 5, while 'I_IND(cnst)' with a tab and cost 2 after it hits rule 5.
std::string replaced(std::string text, const std::string &from, const std::string &to) {
    size_t at = text.find(from);
    // A search text that has gone stale would otherwise leave the input unchanged and the case
    // would test nothing. The check is a non-fatal one because ASSERT_ macros cannot be used in a
    // function that returns a value.
    EXPECT_NE(at, std::string::npos) << from;
    // string::replace throws when the position is npos, so the text is handed back unchanged after
    // the failure above has been recorded.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(GrammarGenerator, ReadsAGoodGrammar) {
    grammar g = read(files());
    // A fatal check, since the lines below index into the rules. The vector counts from 0 while
    // rule numbers begin at 1: rules[4] is rule 5.
    ASSERT_EQ(g.rules.size(), 6u);
    // Three nonterminals are declared; the vector has a fourth entry because it is indexed by
    // nonterminal number, which begins at 1.
    EXPECT_EQ(g.nts.size(), 4u);
    EXPECT_EQ(g.rules[4].text(), "reg: I_ADD(I_IND(cnst),cnst)");
    EXPECT_EQ(g.rules[4].file, "more.grm");
    // The index among the rules with the same left side, counted from 1: 'reg' heads rules 2, 3
    // and 5, so rule 5 is its third.
    EXPECT_EQ(g.rules[4].local, 3);
    // A path spells the way from the root to a nonterminal leaf. In I_ADD(I_IND(cnst),cnst) the
    // first cnst is the left kid of the left kid, LL, and the second is the right kid, R.
    EXPECT_EQ(g.rules[4].leaf_paths, (std::vector<std::string>{"LL", "R"}));
    // The pattern of a chain rule is its own leaf, so the path from the root is empty.
    EXPECT_EQ(g.rules[5].leaf_paths, (std::vector<std::string>{""}));
    EXPECT_EQ(g.leaf_lists.size(), 5u);
    // Chains are kept with the nonterminal they start from: 'stmt: reg' is listed under reg,
    // number 2, not under stmt.
    EXPECT_EQ(g.nts[2].chains.size(), 1u);
    // Arity comes from use in a pattern (I_ADD, two kids) or from a labeller line (I_RET, 0 kids).
    // I_GOTO has neither and so has no entry at all, which is different from an entry of 0.
    EXPECT_EQ(g.arity.at(101), 2);
    EXPECT_EQ(g.arity.at(104), 0);
    EXPECT_EQ(g.arity.count(105), 0u);
    EXPECT_EQ(g.rule_units, 1);
    // The rule fields are laid out in nonterminal order: 2 bits for stmt and 2 for reg come before
    // cnst, so its field starts at bit 4.
    EXPECT_EQ(g.nts[3].shift, 4);
    EXPECT_EQ(g.rules[1].action[POST], "add_template(1, \"x\")");
    EXPECT_EQ(g.rules[2].action[PRE], "hand_down()");
    EXPECT_EQ(g.rules[2].action[POST], "load()");
    EXPECT_EQ(g.rules[3].action[POST], "value()");
}

TEST(GrammarGenerator, WritesLabellersTablesAndActions) {
    // The second argument asks for the labellers in two pieces. The pieces are joined before
    // searching, so the checks do not depend on which piece a given operator's labeller lands in.
    generated_code code = emit_grammar(read(files()), 2);
    ASSERT_EQ(code.labellers.size(), 2u);
    std::string labellers = code.labellers[0] + code.labellers[1];
    // The condition is computed once; a refused rule is recorded as such.
    EXPECT_NE(labellers.find("{ const bool ok = ((cop(p) == B_ADD) && (u8(r) != 0)); "
                             "rec(p, NT_reg, 1, C(l, NT_reg) + C(r, NT_cnst) + (ok ? 1 : 10000), !ok); }"),
              std::string::npos)
        << labellers;
    // The signedness of a node's value, as the matcher's helper reads it.
    generated_code unsigned_code =
        emit_grammar(read(files(replaced(main_text, "cost 2  pre", "cost 2 if is_unsigned(L) else 9  pre"))), 2);
    // L in a grammar term becomes the local variable l in the labeller, and a function applied to
    // a node gets the node itself rather than one of its fields.
    EXPECT_NE((unsigned_code.labellers[0] + unsigned_code.labellers[1]).find("const bool ok = is_unsigned(l);"),
              std::string::npos);
    // The root operator needs no test here, but the operator nested in the pattern does, before
    // its kid's cost is read. The index recorded is 3, the local one within reg, not rule number
    // 5. The leaf costs are taken at LL and R, and the computed cost adds 3 when the left kid's
    // int8 is 0 and 4 otherwise.
    EXPECT_NE(labellers.find("if (l->opcode == I_IND) rec(p, NT_reg, 3, C(l->left, NT_cnst) + "
                             "C(r, NT_cnst) + int32_t(((u8(l) == 0) ? 3 : 4)));"),
              std::string::npos)
        << labellers;
    // An operator with a labeller line and no rules still gets a function, with an empty body.
    EXPECT_NE(labellers.find("void _label_I_RET(pcodell_t *) {\n}"), std::string::npos);
    // Without a condition the last two fields are a null predicate and a penalty of 0; the guarded
    // form below fills in both and leaves the others as they are.
    EXPECT_NE(code.tables.find("const chain_rule chains_reg[] = {{NT_stmt, 0, 2, nullptr, 0}};"), std::string::npos);
    // A chain rule with a condition: the condition at the node the chain is
    // tried at, and the penalty that takes the cost's place when it fails.
    generated_code guarded = emit_grammar(
        read(files(main_text, replaced(more_text, "stmt: reg                 cost 0", "stmt: reg  cost 0 if value_size(p)<=2 else 500"))), 2);
    EXPECT_NE(guarded.tables.find("bool chain_fits_6(const pcodell_t *p) {\n    using namespace matching;\n"
                                  "    return (value_size(p) <= 2);\n}"),
              std::string::npos)
        << guarded.tables;
    EXPECT_NE(guarded.tables.find("const chain_rule chains_reg[] = {{NT_stmt, 0, 2, chain_fits_6, 500}};"),
              std::string::npos);
    // An operator with no labeller keeps its place in the table as a null entry.
    EXPECT_NE(code.tables.find("    nullptr,  // I_GOTO"), std::string::npos);
    EXPECT_NE(code.tables.find("\"reg: I_ADD(I_IND(cnst),cnst)\","), std::string::npos);
    // The call in the grammar is written without the node; the generator puts p in front of the
    // parameters given.
    EXPECT_NE(code.actions.find("void post_2(pcodell_t *p) { add_template(p, 1, \"x\"); }"), std::string::npos);
    // With no parameters p stands alone, without a comma after it.
    EXPECT_NE(code.actions.find("void pre_3(pcodell_t *p) { hand_down(p); }"), std::string::npos);
    EXPECT_NE(code.actions.find("void post_3(pcodell_t *p) { load(p); }"), std::string::npos);
    // An action table that no rule fills is still written, with an empty initialiser. Rule numbers
    // begin at 1, so the extra slot keeps the highest number, 6 here, a valid index.
    EXPECT_EQ(code.actions.find("const rule_action _action_1_tbl[KZ_RULE_COUNT + 1] = {};") != std::string::npos,
              true);
    // Rule numbers are shown after the grammar's letter, in the comments and
    // by the compiler (KZ_RULE_LETTER); the actions name the grammar's folder.
    EXPECT_NE(code.header.find("inline constexpr char KZ_RULE_LETTER = 'D';"), std::string::npos) << code.header;
    EXPECT_NE(labellers.find("    // D5 reg: I_ADD(I_IND(cnst),cnst)\n"), std::string::npos);
    EXPECT_NE(code.tables.find("    // D6 stmt: reg\n"), std::string::npos) << code.tables;
    EXPECT_NE(guarded.tables.find("// D6 stmt: reg\nbool chain_fits_6"), std::string::npos);
    EXPECT_NE(code.actions.find("// D2 reg: I_ADD(reg,cnst)\nvoid post_2"), std::string::npos);
    EXPECT_NE(code.actions.find("#include \"codegen/grammar/demo/actions.h\"\n"), std::string::npos);
}

// A grammar built on a base grammar takes the pattern and the actions of the
// rule it shares, with a cost of its own; an action of its own replaces the
// shared one. The pattern-only form takes none of the actions.
const std::string derived_text =
    "grammar own\n"
    "nonterminal 1 stmt 2 2\n"
    "nonterminal 2 reg  2 2\n"
    "nonterminal 3 cnst 1 1\n"
    "1  shares 1  cost 0\n"
    "2  shares 3  cost 7  post other()\n"
    "3  shares 4  cost 1\n"
    "4  stmt: I_RET               cost 0  post ret()\n"
    "5  shares-pattern 3  cost 2  post own_load()\n";

// The checked tables of the base and the derived grammar.
const std::string base_data_text =
    "rule\tlhs\ttext\tcost\tcond\tpenalty\troot\n"
    "1\tstmt\tstmt: I_NOP\t0\t\t\tI_NOP\n"
    "2\treg\treg: I_ADD(reg,cnst)\t1\tp.cop==B_ADD&&R.int8!=0\t10000\tI_ADD\n"
    "3\treg\treg: I_IND(cnst)\t2\t\t\tI_IND\n"
    "4\tcnst\tcnst: I_CNST\t0\t\t\tI_CNST\n"
    "5\treg\treg: I_ADD(I_IND(cnst),cnst)\tL.int8==0?3:4\t\t\tI_ADD\n"
    "6\tstmt\tstmt: reg\t0\t\t\t\n";
// The last two columns tie a rule to the base grammar: the number of the rule it shares, empty for
// a rule of its own, and how its actions relate. 'changed' goes with shares-pattern. Rule 2 stays
// 'shared' although its grammar line replaces the post action, so replacing a single action does
// not count as changed.
const std::string derived_data_text =
    "rule\tlhs\ttext\tcost\tcond\tpenalty\troot\text\taction\n"
    "1\tstmt\tstmt: I_NOP\t0\t\t\tI_NOP\t1\tshared\n"
    "2\treg\treg: I_IND(cnst)\t7\t\t\tI_IND\t3\tshared\n"
    "3\tcnst\tcnst: I_CNST\t1\t\t\tI_CNST\t4\tshared\n"
    "4\tstmt\tstmt: I_RET\t0\t\t\tI_RET\t\town\n"
    "5\treg\treg: I_IND(cnst)\t2\t\t\tI_IND\t3\tchanged\n";

// Puts the checked table beside the unaltered main.grm and more.grm, so passing other data makes
// the table disagree with the grammar and never the reverse.
std::map<std::string, std::string> base_files(const std::string &data = base_data_text) {
    std::map<std::string, std::string> f = files();
    f["base.tsv"] = data;
    return f;
}

// The derived grammar and its base each come with their own files and their own pair of names,
// grammar first and table second. Both tables are named here, so both grammars are held to their
// data.
grammar read_derived(const std::string &text, const std::string &data = derived_data_text,
                     const std::string &base_data = base_data_text) {
    return parse_grammar({{"own.grm", text}, {"own.tsv", data}}, {"own.grm", "own.tsv"}, ops(), base_files(base_data),
                         {"main.grm", "base.tsv"});
}

std::string derived_refusal(const std::string &text, const std::string &data = derived_data_text,
                            const std::string &base_data = base_data_text) {
    try {
        read_derived(text, data, base_data);
    } catch (const grammar_error &e) {
        return e.message;
    }
    return "(accepted)";
}

TEST(GrammarGenerator, SharedRulesOfAGrammarOnABase) {
    grammar g = read_derived(derived_text);
    ASSERT_EQ(g.rules.size(), 5u);
    EXPECT_EQ(g.rules[1].text(), "reg: I_IND(cnst)");
    EXPECT_EQ(g.rules[1].shares, 3);
    // The cost is the derived line's own; the base rule's cost of 2 is not added to it or kept.
    EXPECT_EQ(g.rules[1].cost.number, 7);
    // Only 'post' is given on the derived line, so the pre action still comes from base rule D3
    // while its load() gives way to other().
    EXPECT_EQ(g.rules[1].action[PRE], "hand_down()");
    EXPECT_EQ(g.rules[1].action[POST], "other()");
    EXPECT_EQ(g.rules[2].cost.number, 1);
    // The pattern-only form: the base rule's pre and post actions stay behind.
    EXPECT_EQ(g.rules[4].text(), "reg: I_IND(cnst)");
    // The link to the base rule is kept even in the pattern-only form; pattern_only is what tells
    // the two forms apart.
    EXPECT_EQ(g.rules[4].shares, 3);
    EXPECT_TRUE(g.rules[4].pattern_only);
    EXPECT_EQ(g.rules[4].action[PRE], "");
    EXPECT_EQ(g.rules[4].action[POST], "own_load()");

    // Leaves out both tables, so these refusals come from the sharing rules themselves. An empty
    // base_main means no base grammar, even though the base files are still passed.
    auto refused = [&](const std::string &text, const std::string &base_main) {
        try {
            parse_grammar({{"own.grm", text}}, {"own.grm", ""}, ops(), files(), {base_main, ""});
        } catch (const grammar_error &e) {
            return e.message;
        }
        // Spelled as a std::string because both returns of the lambda must deduce the same type.
        return std::string("(accepted)");
    };
    EXPECT_EQ(refused(derived_text, ""), "own.grm:5: rule O1: 'shares' needs a base grammar");
    EXPECT_EQ(refused(replaced(derived_text, "shares 4", "shares 9"), "main.grm"),
              "own.grm:7: rule O3: the base grammar has no rule D9");
    EXPECT_EQ(refused(replaced(derived_text, "shares-pattern 3", "shares-pattern x"), "main.grm"),
              "own.grm:9: rule O5: 'shares-pattern' needs the number of a rule of the base grammar");
    // Sharing the pattern only leaves the rule without code until it gives its own.
    EXPECT_EQ(refused(replaced(derived_text, "  post own_load()", ""), "main.grm"),
              "own.grm:9: rule O5: the rule has no post-order action");
}

// Each line is held to the checked tables: its own number, text, cost and
// condition, what it shares, and the text the shared rule has in the base
// grammar's table (a renumbered base must not silently share another rule).
TEST(GrammarGenerator, RefusesALineThatDiffersFromTheCheckedData) {
    // The three texts are the derived grammar, its own table and the base grammar's table; each
    // case alters as few of them as it needs. The message is compared whole, line number included.
    struct data_case {
        const char *what;
        std::string text, data, base_data;
        std::string message;
    };
    const std::vector<data_case> cases = {
        {"another text", derived_text, replaced(derived_data_text, "stmt: I_RET", "stmt: I_GOTO"), base_data_text,
         "own.grm:8: rule O4: the text 'stmt: I_RET' is not the checked text 'stmt: I_GOTO' of own.tsv"},
        {"another cost", derived_text, replaced(derived_data_text, "I_IND(cnst)\t7", "I_IND(cnst)\t6"), base_data_text,
         "own.grm:6: rule O2: 'cost 7' is not the checked 'cost 6' of own.tsv"},
        {"a condition the data lacks", replaced(derived_text, "cost 2  post", "cost 2 if L.int8==0 else 1000  post"),
         derived_data_text, base_data_text,
         "own.grm:9: rule O5: 'cost 2 if L.int8==0 else 1000' is not the checked 'cost 2' of own.tsv"},
        {"all actions where the data shares the pattern only", replaced(derived_text, "shares-pattern 3", "shares 3"),
         derived_data_text, base_data_text, "own.grm:9: rule O5: own.tsv has 'shares-pattern 3' here, the grammar 'shares 3'"},
        {"a rule of its own where the data shares one", replaced(derived_text, "3  shares 4  cost 1", "3  cnst: I_CNST  cost 1  post own_value()"),
         derived_data_text, base_data_text, "own.grm:7: rule O3: own.tsv has 'shares 4' here, the grammar a rule of its own"},
        {"a renumbered base", derived_text, derived_data_text,
         replaced(replaced(base_data_text, "3\treg\treg: I_IND(cnst)", "3\treg\treg: I_ADD(I_IND(cnst),cnst)"),
                  "5\treg\treg: I_ADD(I_IND(cnst),cnst)", "5\treg\treg: I_IND(cnst)"),
         "own.grm:6: rule O2: the shared rule D3 is 'reg: I_IND(cnst)', but base.tsv has "
         "'reg: I_ADD(I_IND(cnst),cnst)' as rule D3"},
        {"a table with another number of rules", derived_text,
         derived_data_text + "6\tstmt\tstmt: I_RET\t0\t\t\tI_RET\t\town\n", base_data_text,
         "own.grm:9: rule O5: the grammar has 5 rules and own.tsv has 6"},
        {"a departure from a condition the data does not have",
         replaced(replaced(derived_text, "cost 2  post", "cost 2 if L.int8==0 else 1000  post"), "nonterminal 1",
                  "departs 5 L.int8==1\nnonterminal 1"),
         derived_data_text, base_data_text, "own.grm:10: rule O5: departs from 'L.int8==1', but own.tsv has ''"},
        {"a departure that has the data's condition",
         replaced(replaced(derived_text, "cost 2  post", "cost 2 if L.int8==1 else 1000  post"), "nonterminal 1",
                  "departs 5 L.int8==1\nnonterminal 1"),
         replaced(derived_data_text, "I_IND(cnst)\t2\t\t", "I_IND(cnst)\t2\tL.int8==1\t1000"), base_data_text,
         "own.grm:10: rule O5: departs from the checked condition but has it"},
        {"a departure from no condition where the data has one",
         replaced(replaced(derived_text, "cost 2  post", "cost 2 if L.int8==0 else 1000  post"), "nonterminal 1",
                  "departs 5\nnonterminal 1"),
         replaced(derived_data_text, "I_IND(cnst)\t2\t\t", "I_IND(cnst)\t2\tL.int8==1\t1000"), base_data_text,
         "own.grm:10: rule O5: departs from '', but own.tsv has 'L.int8==1'"},
        {"the base grammar's letter", replaced(derived_text, "grammar own", "grammar dual"), derived_data_text,
         base_data_text,
         "own.grm:0: the grammar's name begins with the letter of its base grammar's, 'D', which their rule numbers "
         "are shown with"},
        {"a table with a gap", derived_text, replaced(derived_data_text, "\n5\treg", "\n6\treg"), base_data_text,
         "own.tsv:6: rule numbers run 1, 2, 3 ... without gaps"},
    };
    for (const data_case &c : cases) EXPECT_EQ(derived_refusal(c.text, c.data, c.base_data), c.message) << c.what;
    // Blanks inside a term do not count.
    EXPECT_EQ(derived_refusal(derived_text), "(accepted)");
    // A condition that departs from the data on purpose names the data's.
    std::string departing = replaced(replaced(derived_text, "cost 2  post", "cost 2 if L.int8==0 else 1000  post"),
                                     "nonterminal 1", "departs 5 L.int8==1\nnonterminal 1");
    // The grammar tests int8==0 and the table int8==1; the departs line must quote the table's
    // condition for the difference to pass. The replacement fills the two empty columns after the
    // cost, condition and penalty.
    EXPECT_EQ(derived_refusal(departing, replaced(derived_data_text, "I_IND(cnst)\t2\t\t", "I_IND(cnst)\t2\tL.int8==1\t1000")),
              "(accepted)");
    // A condition where the data has none departs from no condition.
    EXPECT_EQ(derived_refusal(replaced(replaced(derived_text, "cost 2  post", "cost 2 if L.int8==0 else 1000  post"),
                                       "nonterminal 1", "departs 5\nnonterminal 1")),
              "(accepted)");
    // The table now has blanks around && as the grammar line does; the unaltered table, without
    // them, was accepted just above.
    std::string spaced = replaced(base_data_text, "B_ADD&&R", "B_ADD && R");
    EXPECT_NO_THROW(parse_grammar(base_files(spaced), {"main.grm", "base.tsv"}, ops()));
}

// Holds both grammar texts, since a fault may lie in either file and the message must name the
// right one.
struct refusal_case {
    const char *what;
    std::string main, more;
    std::string message;
};

TEST(GrammarGenerator, RefusesWithTheRuleNumber) {
    // Each case makes one departure from the good grammar. Totals can be compared only once the
    // last rule has been read, so they are reported at rule D6 in more.grm. Positions inside a
    // pattern or sequence count from 1: a blank ends the pattern, leaving the ten characters
    // 'I_ADD(reg,', so the missing name is at position 11. Where two header lines are swapped, the
    // replacements are padded to the same length to keep the columns.
    const std::vector<refusal_case> cases = {
        {"a gap", main_text, replaced(more_text, "5  reg", "7  reg"),
         "more.grm:3: rule D7: rule numbers run without gaps: rule D7 follows rule D4"},
        {"a number twice", main_text, replaced(more_text, "4  cnst", "3  cnst"),
         "more.grm:2: rule D3: rule numbers run without gaps: rule D3 follows rule D3"},
        {"no blank after the colon", replaced(main_text, "reg: I_IND(cnst)", "reg:I_IND(cnst)"), more_text,
         "main.grm:11: rule D3: malformed rule text: 'lhs: pattern' expected"},
        {"a blank in the pattern", replaced(main_text, "I_ADD(reg,cnst)", "I_ADD(reg, cnst)"), more_text,
         "main.grm:10: rule D2: malformed pattern 'I_ADD(reg,': a name expected at position 11"},
        {"an open parenthesis", replaced(main_text, "I_IND(cnst)  ", "I_IND(cnst   "), more_text,
         "main.grm:11: rule D3: malformed pattern 'I_IND(cnst': ',' or ')' expected at position 11"},
        {"an unknown operator", replaced(main_text, "I_IND(cnst)", "I_INX(cnst)"), more_text,
         "main.grm:11: rule D3: unknown operator 'I_INX'"},
        {"an unknown nonterminal", replaced(main_text, "I_IND(cnst)", "I_IND(cnsx)"), more_text,
         "main.grm:11: rule D3: unknown nonterminal 'cnsx'"},
        {"a nonterminal with kids", main_text, replaced(more_text, "stmt: reg ", "stmt: reg(cnst)"),
         "more.grm:4: rule D6: malformed pattern 'reg(cnst)': nonterminal 'reg' has kids"},
        {"an operator with two arities", main_text, replaced(more_text, "I_ADD(I_IND(cnst),cnst)", "I_ADD(I_IND(cnst,cnst),cnst)"),
         "more.grm:3: rule D5: I_IND has 2 kids here and 1 elsewhere"},
        {"more rules than declared", replaced(main_text, "reg  3 2", "reg  2 2"), more_text,
         "more.grm:3: rule D5: 'reg' is declared with 2 rules and this is rule 3 of it"},
        {"fewer rules than declared", replaced(main_text, "stmt 2 2", "stmt 3 2"), more_text,
         "more.grm:4: rule D6: 'stmt' has 2 rules; the table gives 3"},
        {"a rule field too narrow", replaced(main_text, "reg  3 2", "reg  3 1"), more_text,
         "main.grm:11: rule D3: local index 2 does not fit the 1-bit rule field of 'reg'"},
        {"a rule field too wide", replaced(main_text, "cnst 1 1", "cnst 1 2"), more_text,
         "more.grm:2: rule D4: the rule field of 'cnst' is declared 2 bits wide; its 1 rules take 1"},
        {"numbers out of first-appearance order",
         replaced(replaced(main_text, "2 reg ", "2 cnst"), "3 cnst", "3 reg "), more_text,
         "main.grm:10: rule D2: 'reg' first appears here, which makes it nonterminal 2, but it is declared as 3"},
        {"a declared nonterminal no rule names", replaced(main_text, "nonterminal 3 cnst 1 1\n", "nonterminal 3 cnst 1 1\nnonterminal 4 spare 0 1\n"), more_text,
         "more.grm:4: rule D6: nonterminal 'spare' is declared but no rule names it"},
        {"four leaves", main_text, replaced(more_text, "I_ADD(I_IND(cnst),cnst)", "I_ADD(I_ADD(reg,cnst),I_ADD(reg,cnst))"),
         "more.grm:3: rule D5: a rule has at most three nonterminal leaves"},
        {"a leaf-list count that does not add up", replaced(main_text, "leaf-lists 5", "leaf-lists 6"), more_text,
         "more.grm:4: rule D6: the grammar declares 6 distinct leaf lists and has 5"},
        {"a rule count that does not add up", replaced(main_text, "rules 6", "rules 7"), more_text,
         "more.grm:4: rule D6: the grammar declares 7 rules and ends with rule D6"},
        {"a chain-rule count that does not add up", replaced(main_text, "chain-rules 1", "chain-rules 2"), more_text,
         "more.grm:4: rule D6: the grammar declares 2 chain rules and has 1"},
        {"a chain rule with a computed cost", main_text, replaced(more_text, "stmt: reg                 cost 0", "stmt: reg  cost p.cop"),
         "more.grm:4: rule D6: a chain rule costs a constant"},
        {"a chain rule's condition on a node below it", main_text,
         replaced(more_text, "stmt: reg                 cost 0", "stmt: reg  cost 0 if L.int8==0 else 5"),
         "more.grm:4: rule D6: 'L' is not a node of the pattern, in 'L.int8==0'"},
        {"a node outside the pattern", replaced(main_text, "cost 2  pre", "cost LL.int8  pre"), more_text,
         "main.grm:11: rule D3: 'LL' is not a node of the pattern, in 'LL.int8'"},
        {"an unknown field", replaced(main_text, "cost 2  pre", "cost L.value  pre"), more_text,
         "main.grm:11: rule D3: unknown field 'value' in 'L.value'"},
        {"an unknown function", replaced(main_text, "cost 2  pre", "cost log10(L.int8)  pre"), more_text,
         "main.grm:11: rule D3: unknown function 'log10' in 'log10(L.int8)'"},
        {"a signedness test of no node", replaced(main_text, "cost 2  pre", "cost is_unsigned(L.int8)  pre"), more_text,
         "main.grm:11: rule D3: wrong argument of is_unsigned in 'is_unsigned(L.int8)'"},
        {"an unknown name", replaced(main_text, "cost 2  pre", "cost B_SUB  pre"), more_text,
         "main.grm:11: rule D3: unknown name 'B_SUB' in 'B_SUB'"},
        {"a malformed term", replaced(main_text, "cost 2  pre", "cost (L.int8  pre"), more_text,
         "main.grm:11: rule D3: unbalanced parentheses"},
        {"a condition without penalty", replaced(main_text, " else 10000", ""), more_text,
         "main.grm:10: rule D2: 'if' needs 'else' and the penalty"},
        {"no cost", main_text, replaced(more_text, "cost 0  post value()", "post value()"),
         "more.grm:2: rule D4: 'cost' expected after the pattern"},
        {"a rule without a post-order action", main_text, replaced(more_text, "  post value()", ""),
         "more.grm:2: rule D4: the rule has no post-order action"},
        {"two post-order actions", main_text, replaced(more_text, "post value()", "post a() post b()"),
         "more.grm:2: rule D4: two 'post' actions"},
        {"an action that is no call", main_text, replaced(more_text, "post value()", "post a;"),
         "more.grm:2: rule D4: the post action is a template call 'name(parameters)'"},
        {"an action body in braces", main_text, replaced(more_text, "post value()", "post { value(p); }"),
         "more.grm:2: rule D4: the post action is a template call 'name(parameters)'"},
        {"a malformed instruction sequence", main_text,
         replaced(more_text, "post value()", "post a16(\"A=A,B/LR\", \"MOVF x,W; MOVWX d\")"),
         "more.grm:2: rule D4: a16 sequence \"MOVF x,W; MOVWX d\": unknown instruction 'MOVWX' at column 11"},
        {"a malformed shape", replaced(main_text, "pre hand_down()", "pre a16_opF16(\"A=A,F/RX\")"), more_text,
         "main.grm:11: rule D3: a16_opF16 shape \"A=A,F/RX\": the order is LR or RL, not 'RX' at column 7"},
        {"a missing include", replaced(main_text, "more.grm", "less.grm"), more_text,
         "main.grm:12: cannot read 'less.grm'"},
        {"an unknown line", replaced(main_text, "rules 6", "rulez 6"), more_text, "main.grm:2: unknown line 'rulez 6'"},
        // The name gives the letter the rule numbers are shown with.
        {"no name", replaced(main_text, "grammar demo\n", ""), more_text,
         "main.grm:0: the grammar has no name (no 'grammar NAME' line)"},
        {"a name without a letter first", replaced(main_text, "grammar demo", "grammar 2demo"), more_text,
         "main.grm:1: a grammar's name begins with a letter"},
    };
    for (const refusal_case &c : cases) EXPECT_EQ(refusal(files(c.main, c.more)), c.message) << c.what;
}

TEST(GrammarGenerator, FieldWidths) {
    // A field must hold the local indices 1 to count, so the width is that of count itself in
    // binary: 3 fits in 2 bits, 4 needs 3, 242 is below 256 and takes 8, and 587 lies between 512
    // and 1024 and takes 10. A nonterminal with no rules still gets 1 bit.
    for (auto [count, width] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {7, 3}, {242, 8}, {587, 10}})
        EXPECT_EQ(field_width(count), width) << count;
}

}  // namespace
