// Every rule's cost, checked against the grammar data: for each rule rooted
// at an operator a minimal tree is built from its pattern (the operators as
// written, each leaf a node that derives the leaf's nonterminal at cost 0),
// its root is labelled, and the costs recorded at the root must be those of
// a reference matcher that prices every rule of the root's operator with an
// evaluator of the data's notation (written here, apart from the generator)
// and closes them over the chain rules. Conditional costs are checked for
// node data that meets the condition and for data that fails it; costs
// computed from node data for several values. The rule recorded for every
// nonterminal must account for its cost, and the rules that never win at
// such a tree are a known few. The test runs in both builds, each on its own
// grammar. Where the grammar's condition of a rule is not the data's, the
// rule is listed below with its reason and checked with the grammar's
// condition.
#include <algorithm>
#include <cstring>
#include <functional>
#include <set>

#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "grammar_test_util.h"
#include "translate/trnlayer_stmt.h"

namespace grammar_test {
namespace {

// ---------------------------------------------------------------------------
// The notation of the data's cost and condition columns, evaluated on a
// tree: paths from the root p (L, R, LL, ...), node fields, the cost
// functions, C operators.

struct term {
    std::string op;  // "num", "node", "field", "call", "neg", "not", "compl", "cast", "?:", or a binary operator
    int64_t value = 0;
    std::string name;  // path, field or function
    std::vector<term> args;
};

struct term_reader {
    std::string s;
    size_t i = 0;

    void space() {
        while (i < s.size() && s[i] == ' ') i++;
    }
    // Accepts the operator t, but not as the start of a longer one ("&" of
    // "&&", "<" of "<=").
    bool eat(const std::string &t) {
        space();
        if (s.compare(i, t.size(), t) != 0) return false;
        if (t.size() == 1 && i + 1 < s.size()) {
            char next = s[i + 1];
            if ((t == "&" && next == '&') || (t == "|" && next == '|') ||
                ((t == "<" || t == ">" || t == "!") && next == '='))
                return false;
        }
        i += t.size();
        return true;
    }
    std::string word() {
        space();
        size_t b = i;
        while (i < s.size() && (isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_')) i++;
        return s.substr(b, i - b);
    }
    term bin(const std::string &op, term a, term b) {
        term t;
        t.op = op;
        t.args = {std::move(a), std::move(b)};
        return t;
    }

    term conditional() {
        term c = binary(0);
        if (!eat("?")) return c;
        term a = conditional();
        EXPECT_TRUE(eat(":")) << s;
        term b = conditional();
        term t;
        t.op = "?:";
        t.args = {std::move(c), std::move(a), std::move(b)};
        return t;
    }
    // The binary operators by precedence, loosest first; within a level
    // the longer spelling is tried first.
    term binary(size_t level) {
        static const std::vector<std::vector<std::string>> levels = {
            {"||"}, {"&&"}, {"|"}, {"&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}};
        if (level == levels.size()) return unary();
        term t = binary(level + 1);
        for (bool more = true; more;) {
            more = false;
            for (const std::string &op : levels[level]) {
                if (eat(op)) {
                    t = bin(op, std::move(t), binary(level + 1));
                    more = true;
                    break;
                }
            }
        }
        return t;
    }
    term unary() {
        term t;
        if (eat("-")) t.op = "neg";
        else if (eat("!")) t.op = "not";
        else if (eat("~")) t.op = "compl";
        else if (s.compare(i, 8, "(uint32)") == 0) {
            i += 8;
            t.op = "cast";
        } else return primary();
        t.args.push_back(unary());
        return t;
    }
    term primary() {
        term t;
        if (eat("(")) {
            t = conditional();
            EXPECT_TRUE(eat(")")) << s;
            return t;
        }
        space();
        if (i < s.size() && isdigit(static_cast<unsigned char>(s[i]))) {
            t.op = "num";
            t.value = strtoll(word().c_str(), nullptr, 0);
            return t;
        }
        std::string w = word();
        EXPECT_FALSE(w.empty()) << "at " << i << " of " << s;
        if (eat("(")) {
            t.op = "call";
            t.name = w;
            if (!eat(")")) {
                do t.args.push_back(conditional());
                while (eat(","));
                EXPECT_TRUE(eat(")")) << s;
            }
            return t;
        }
        if (w == "B_ADD" || w == "B_AND" || w == "B_OR" || w == "B_XOR") {
            t.op = "num";
            t.value = w == "B_ADD" ? 0 : w == "B_AND" ? 1 : w == "B_OR" ? 2 : 3;
            return t;
        }
        t.op = "node";
        t.name = w;
        // The whole chain of fields, kept as one dotted name.
        std::string fields;
        while (eat(".")) fields += (fields.empty() ? "" : ".") + word();
        if (fields.empty()) return t;
        term f;
        f.op = "field";
        f.name = fields;
        f.args.push_back(t);
        return f;
    }
};

term read_term(const std::string &text) {
    term_reader r{text};
    term t = r.conditional();
    r.space();
    EXPECT_EQ(r.i, text.size()) << "unread rest of " << text;
    return t;
}

const pcodell_t *at(const pcodell_t *p, const std::string &path) {
    if (path == "p") return p;
    for (char c : path) p = c == 'L' ? p->left : p->right;
    return p;
}

int64_t shift8_words(int64_t count) {
    static const int words[8] = {0, 2, 4, 4, 3, 4, 4, 3};
    return count >= 0 && count < 8 ? words[count] : 0;
}

int64_t power_of_two(int64_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int k = 0; k < 32; k++)
        if (u == (1u << k)) return k;
    return -1;
}

int64_t cases_of(const switch_context *s) {
    int64_t n = 0;
    for (const case_entry *c = s->cases; c; c = c->next) n++;
    return n;
}

int64_t eval(const term &t, const pcodell_t *p);

int64_t field(const term &t, const pcodell_t *p) {
    const pcodell_t *n = at(p, t.args[0].name);
    const uint32_t word = n->data.expr.cnst.value.value.int32;
    const std::string &f = t.name;
    if (f == "int8") return word & 0xFF;
    if (f == "int8hi") return (word >> 8) & 0xFF;
    if (f == "int16") return word & 0xFFFF;
    if (f == "int24" || f == "int32") return static_cast<int32_t>(word);
    if (f == "cop") return n->data.expr.cop;
    if (f == "offset") return static_cast<uint32_t>(n->data.expr.member.offset);
    if (f == "bit_size") return n->data.expr.member.bit_size;
    if (f == "step") return n->data.expr.step;
    if (f == "sym.data.var.offset" || f == "sym.offset") return n->data.expr.var.sym->data.var.offset;
    if (f == "sym.type.is_volatile") return n->data.expr.var.sym->data.var.type->is_volatile;
    ADD_FAILURE() << "unknown field " << f;
    return 0;
}

int64_t call(const term &t, const pcodell_t *p) {
    const std::string &f = t.name;
    if (f == "ncases") return cases_of(at(p, t.args[0].args[0].name)->data.sw.context);
    if (f == "one_case") return cases_of(at(p, t.args[0].name)->data.sw.context) == 1;
    if (f == "is_volatile") return at(p, t.args[0].args[0].name)->data.expr.var.sym->data.var.type->is_volatile;
    if (f == "is_unsigned") {
        const type_record *type = at(p, t.args[0].name)->type;
        return type && !type->is_signed;
    }
    if (f == "value_size") {
        const type_record *type = at(p, t.args[0].name)->type;
        return type ? ll_sizeof_type(type) : 0;
    }
    if (f == "names_object") {
        const pcodell_t *s = at(p, t.args[0].name)->left;
        return s && s->opcode == I_IND8RAM16 && s->left && s->left->opcode == I_IDRAM16;
    }
    int64_t a = eval(t.args[0], p);
    if (f == "log2") return power_of_two(a);
    if (f == "count_set_bits") {
        int64_t n = 0;
        for (uint32_t u = static_cast<uint32_t>(a); u; u >>= 1) n += u & 1;
        return n;
    }
    if (f == "nzbytes") return ((a & 0xFF) != 0) + (((a >> 8) & 0xFF) != 0);
    if (f == "n00FFbytes") {
        int64_t lo = a & 0xFF, hi = (a >> 8) & 0xFF;
        return (lo == 0 || lo == 0xFF) + (hi == 0 || hi == 0xFF);
    }
    if (f.rfind("shl8", 0) == 0 || f.rfind("shr8", 0) == 0 || f.find("InPlaceByConstCost") != std::string::npos)
        return shift8_words(a);
    ADD_FAILURE() << "unknown function " << f;
    return 0;
}

int64_t eval(const term &t, const pcodell_t *p) {
    const std::string &op = t.op;
    if (op == "num") return t.value;
    if (op == "field") return field(t, p);
    if (op == "call") return call(t, p);
    if (op == "neg") return -eval(t.args[0], p);
    if (op == "not") return !eval(t.args[0], p);
    if (op == "compl") return ~eval(t.args[0], p);
    if (op == "cast") return static_cast<uint32_t>(eval(t.args[0], p));
    if (op == "?:") return eval(t.args[0], p) ? eval(t.args[1], p) : eval(t.args[2], p);
    int64_t a = eval(t.args[0], p), b = eval(t.args[1], p);
    if (op == "||") return a || b;
    if (op == "&&") return a && b;
    if (op == "|") return a | b;
    if (op == "&") return a & b;
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    if (op == "+") return a + b;
    if (op == "-") return a - b;
    ADD_FAILURE() << "unknown operator " << op;
    return 0;
}

// ---------------------------------------------------------------------------
// The rules as the reference matcher sees them.

struct checked_rule {
    int number = 0;
    int lhs = 0;
    pattern pat;
    int root = 0;  // operator code; 0 for a chain rule
    term cost, cond;
    bool has_cond = false;
    int64_t penalty = 0;
    bool constant = false;  // a plain number, no condition
    std::vector<int> leaves;
    std::vector<std::string> leaf_paths;
};

void leaf_places(const pattern &p, const std::string &path, checked_rule &r) {
    if (!p.is_operator) {
        r.leaves.push_back(nt_number(p.name));
        r.leaf_paths.push_back(path);
    }
    for (size_t k = 0; k < p.kids.size(); k++) leaf_places(p.kids[k], path + (k ? "R" : "L"), r);
}

// The rules whose condition in the grammar is not the data's, each with the
// data's condition (so that a change of the data is noticed), the grammar's
// and the reason.
struct amended_condition {
    const char *grammar_name;
    int rule;
    const char *data, *grammar, *reason;
    int64_t penalty = 0;  // the penalty of a condition the data does not have
};
const char *const high_byte_reason = "the high byte in place is C's quotient only of a dividend that is not negative";
const char *const in_place_reason = "a bit toggled in place must be in the structure's own byte, not in a copy";
const amended_condition amended_conditions[] = {
    {"extended", 1194, "LR.int16==256", "LR.int16==256&&is_unsigned(LL)", high_byte_reason},
    {"extended", 1195, "LR.int16==256", "LR.int16==256&&is_unsigned(LL)", high_byte_reason},
    {"traditional", 1152, "LR.int16==0x100", "LR.int16==0x100&&is_unsigned(LL)", high_byte_reason},
    {"traditional", 1153, "LR.int16==0x100", "LR.int16==0x100&&is_unsigned(LL)", high_byte_reason},
    {"extended", 2518, "(R.int8&1)==1", "(R.int8&1)==1&&names_object(LL)", in_place_reason},
    {"traditional", 2251, "(R.int8&1)==1", "(R.int8&1)==1&&names_object(LL)", in_place_reason},
    {"traditional", 172, "", "value_size(p)<=2",
     "the low 16 bits of a 32-bit result stand for a 16-bit value only, never for a wider one (a structure)", 10000},
};

// The amendment of a rule of the data in this grammar, if any.
const amended_condition *amendment(const data_rule &d) {
    for (const amended_condition &a : amended_conditions) {
        if (a.rule != d.number || strcmp(a.grammar_name, KZ_GRAMMAR_NAME) != 0) continue;
        EXPECT_EQ(d.cond, a.data) << "rule " << rule_name(d.number).text << " is amended because " << a.reason;
        return &a;
    }
    return nullptr;
}

const std::vector<checked_rule> &checked_rules() {
    static const std::vector<checked_rule> rules = [] {
        std::vector<checked_rule> out(1);
        for (size_t n = 1; n < data_rules().size(); n++) {
            const data_rule &d = data_rules()[n];
            checked_rule r;
            r.number = d.number;
            r.lhs = nt_number(d.lhs);
            r.pat = rule_pattern(d.text);
            r.root = d.root.empty() ? 0 : opcode_of(d.root);
            r.cost = read_term(d.cost);
            const amended_condition *a = amendment(d);
            r.has_cond = !d.penalty.empty() || a;
            if (r.has_cond) {
                r.cond = read_term(a ? a->grammar : d.cond);
                r.penalty = d.penalty.empty() ? a->penalty : atoll(d.penalty.c_str());
            }
            r.constant = !r.has_cond && r.cost.op == "num";
            leaf_places(r.pat, "", r);
            out.push_back(std::move(r));
        }
        return out;
    }();
    return rules;
}

bool matches(const pattern &pat, const pcodell_t *n, bool root) {
    if (!pat.is_operator) return true;
    if (!root && (!n || n->opcode != pat.code)) return false;
    for (size_t k = 0; k < pat.kids.size(); k++)
        if (!matches(pat.kids[k], k ? n->right : n->left, false)) return false;
    return true;
}

int64_t own_cost(const checked_rule &r, const pcodell_t *p) {
    if (r.has_cond) return eval(r.cond, p) ? eval(r.cost, p) : r.penalty;
    return eval(r.cost, p);
}

// The rules rooted at each operator, and the chain rules.
const std::map<int, std::vector<const checked_rule *>> &rules_by_root() {
    static const std::map<int, std::vector<const checked_rule *>> by_root = [] {
        std::map<int, std::vector<const checked_rule *>> out;
        for (size_t n = 1; n < checked_rules().size(); n++) out[checked_rules()[n].root].push_back(&checked_rules()[n]);
        return out;
    }();
    return by_root;
}

// The cheapest derivation of every nonterminal at p: the rules of p's
// operator over the costs held at their leaves, then the chain rules until
// nothing changes. A cost of 0x7fff or more is no derivation.
std::vector<int64_t> reference_costs(const pcodell_t *p) {
    std::vector<int64_t> cost(KZ_NT_COUNT + 1, NO_DERIVATION);
    for (const checked_rule *r : rules_by_root().at(p->opcode)) {
        if (!matches(r->pat, p, true)) continue;
        int64_t sum = own_cost(*r, p);
        for (size_t i = 0; i < r->leaves.size(); i++) sum += at(p, r->leaf_paths[i])->state->cost[r->leaves[i]];
        cost[r->lhs] = std::min(cost[r->lhs], sum);
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (const checked_rule *chain : rules_by_root().at(0)) {
            const checked_rule &r = *chain;
            int64_t sum = cost[r.leaves[0]] + own_cost(r, p);
            if (sum < cost[r.lhs]) {
                cost[r.lhs] = sum;
                changed = true;
            }
        }
    }
    for (int64_t &c : cost)
        if (c > NO_DERIVATION) c = NO_DERIVATION;
    cost[0] = 0;
    return cost;
}

// ---------------------------------------------------------------------------
// Trees built from a pattern, with every datum a condition may read.

// A node's operator data share one place, so only an identifier gets a
// symbol and only a switch a case list.
bool is_switch(const pcodell_t *n) { return n->opcode >= I_SWITCH8 && n->opcode <= I_SWITCH32; }

struct built_tree {
    pcodell_t *root = nullptr;
    std::map<std::string, pcodell_t *> nodes;  // by path, "p" the root
    ~built_tree() {
        for (auto &[path, n] : nodes) {
            free(n->type);
            if (isPcodellIdentifier(n)) {
                free(n->data.expr.var.sym->data.var.type);
                free(n->data.expr.var.sym);
            }
            if (!is_switch(n)) continue;
            for (case_entry *c = n->data.sw.context->cases, *next; c; c = next) {
                next = c->next;
                free(c);
            }
            free(n->data.sw.context);
        }
        pcodellFreeTree(root);
    }
};

// Each identifier gets its own symbol with a type, and each switch its own
// empty case list, so that any rule may read them.
pcodell_t *build_node(const pattern &pat, const std::string &path, built_tree &t) {
    pcodell_t *n = pcodell_create(pat.code, nullptr, nullptr, {1, "t.c"});
    t.nodes[path.empty() ? "p" : path] = n;
    if (isPcodellIdentifier(n)) {
        sym_record *s = zalloc_record<sym_record>();
        s->data.var.type = zalloc_record<type_record>();
        n->data.expr.var.sym = s;
    }
    if (is_switch(n)) n->data.sw.context = zalloc_record<switch_context>();
    n->state = fresh_state();
    if (!pat.is_operator) {
        n->state->cost[nt_number(pat.name)] = 0;
        return n;
    }
    for (size_t k = 0; k < pat.kids.size(); k++) {
        pcodell_t *kid = build_node(pat.kids[k], path + (k ? "R" : "L"), t);
        (k ? n->right : n->left) = kid;
    }
    return n;
}

// The data a term reads, as settable variables of a tree.
struct variable {
    std::string path;
    std::string what;  // "word", "cop", "offset", "bit_size", "step", "symoffset", "volatile", "unsigned", "object",
                       // "cases"
};

void variables_of(const term &t, std::set<std::pair<std::string, std::string>> &out) {
    if (t.op == "field") {
        const std::string &f = t.name;
        std::string what = f == "cop" || f == "offset" || f == "bit_size" || f == "step" ? f
                           : f.rfind("sym.type", 0) == 0                                   ? "volatile"
                           : f.rfind("sym.", 0) == 0                                       ? "symoffset"
                           : f == "switch_context"                                         ? "cases"
                                                                                           : "word";
        out.insert({t.args[0].name, what});
        return;
    }
    if (t.op == "call" && (t.name == "one_case")) {
        out.insert({t.args[0].name, "cases"});
        return;
    }
    if (t.op == "call" && t.name == "is_unsigned") {
        out.insert({t.args[0].name, "unsigned"});
        return;
    }
    if (t.op == "call" && t.name == "names_object") {
        out.insert({t.args[0].name, "object"});
        return;
    }
    for (const term &a : t.args) variables_of(a, out);
}

std::vector<int64_t> domain(const std::string &what) {
    if (what == "word") {
        std::vector<int64_t> d;
        for (int64_t v = 0; v < 256; v++) d.push_back(v);
        for (int64_t v : std::initializer_list<int64_t>{0x100, 0x101, 0x108, 0x1234, 0xFF00, 0xFF80, 0xFFFE, 0xFFFF,
                                                        0x10000, 0x10100, 0xFFFFFF,
                          0xFFFFFFFF})
            d.push_back(v);
        return d;
    }
    if (what == "cop") return {0, 1, 2, 3};
    if (what == "offset") return {0, 1, 126, 127, 128, 300};
    if (what == "bit_size") return {1, 2, 3};
    if (what == "step") return {1, 2, 4};
    if (what == "symoffset") return {-1, 0, 5};
    if (what == "volatile" || what == "unsigned" || what == "object") return {0, 1};
    return {0, 1, 2};  // cases
}

void set_variable(built_tree &t, const variable &v, int64_t value) {
    pcodell_t *n = t.nodes.at(v.path);
    if (v.what == "word") n->data.expr.cnst.value.value.int32 = static_cast<uint32_t>(value);
    else if (v.what == "cop") n->data.expr.cop = static_cast<int32_t>(value);
    else if (v.what == "offset") n->data.expr.member.offset = static_cast<int32_t>(value);
    else if (v.what == "bit_size") n->data.expr.member.bit_size = static_cast<int32_t>(value);
    else if (v.what == "step") n->data.expr.step = static_cast<int32_t>(value);
    else if (v.what == "symoffset") n->data.expr.var.sym->data.var.offset = value;
    else if (v.what == "volatile") n->data.expr.var.sym->data.var.type->is_volatile = value ? 1 : 0;
    else if (v.what == "object") {
        // The bit-field's structure: a global variable, or one read through
        // a pointer variable.
        pcodellFreeTree(n->left);
        pcodell_t *address = pcodell_create(I_IDRAM16, nullptr, nullptr, {1, "t.c"});
        if (!value) address = pcodell_create(I_IND16RAM16, address, nullptr, {1, "t.c"});
        n->left = pcodell_create(I_IND8RAM16, address, nullptr, {1, "t.c"});
    }
    else if (v.what == "unsigned") {
        // An int of either signedness, the node's own record.
        if (!n->type) n->type = zalloc_record<type_record>();
        n->type->kind = BASIC_TYPE;
        n->type->data.basic.base = BT_INT;
        n->type->is_signed = value ? 0 : 1;
    }
    else {
        if (!is_switch(n)) {
            ADD_FAILURE() << "a case count on a node that is no switch: " << v.path;
            return;
        }
        switch_context *s = n->data.sw.context;
        while (s->cases) {
            case_entry *c = s->cases;
            s->cases = c->next;
            free(c);
        }
        for (int64_t i = 0; i < value; i++) {
            case_entry *c = zalloc_record<case_entry>();
            c->next = s->cases;
            s->cases = c;
        }
    }
}

// Walks every combination of the variables' domains.
void each_assignment(built_tree &t, const std::vector<variable> &vars, size_t i,
                     const std::function<bool()> &visit, bool &stop) {
    if (stop) return;
    if (i == vars.size()) {
        stop = visit();
        return;
    }
    for (int64_t v : domain(vars[i].what)) {
        set_variable(t, vars[i], v);
        each_assignment(t, vars, i + 1, visit, stop);
        if (stop) return;
    }
}

struct check_counts {
    std::set<int> chosen;  // rules recorded for their left-hand side in some tree
};

// Labels the root and compares it with the reference; the rule recorded for
// each nonterminal must account for its cost. True when the rule itself is
// the one recorded for its left-hand side.
bool check_root(built_tree &t, const checked_rule &r, const std::string &what, check_counts &counts) {
    pcodell_t *p = t.root;
    for (int n = 1; n <= KZ_NT_COUNT; n++) p->state->cost[n] = NO_DERIVATION;
    memset(p->state->rule, 0, sizeof p->state->rule);
    _labellers[p->opcode - KZ_FIRST_OPERATOR](p);
    std::vector<int64_t> want = reference_costs(p);
    for (int n = 1; n <= KZ_NT_COUNT; n++) {
        EXPECT_EQ(p->state->cost[n], want[n]) << "rule " << rule_name(r.number).text << " (" << what << "): " << _ntname[n];
        int chosen = _rule(p->state, n);
        EXPECT_EQ(chosen != 0, want[n] != NO_DERIVATION) << "rule " << rule_name(r.number).text << ": " << _ntname[n];
        if (!chosen) continue;
        const checked_rule &c = checked_rules()[chosen];
        EXPECT_EQ(c.lhs, n);
        if (c.root) {
            int64_t sum = own_cost(c, p);
            for (size_t i = 0; i < c.leaves.size(); i++) sum += at(p, c.leaf_paths[i])->state->cost[c.leaves[i]];
            EXPECT_EQ(sum, want[n]) << "rule " << rule_name(chosen).text << " recorded for " << _ntname[n];
        } else {
            EXPECT_EQ(want[c.leaves[0]] + own_cost(c, p), want[n]) << "chain rule " << chosen;
        }
    }
    int64_t own = own_cost(r, p);
    EXPECT_LE(p->state->cost[r.lhs], own) << "rule " << rule_name(r.number).text << " (" << what << ")";
    if (_rule(p->state, r.lhs) != r.number) return false;
    counts.chosen.insert(r.number);
    return true;
}

TEST(GrammarCosts, EveryRuleAgainstTheData) {
    REQUIRE_GRAMMAR_DATA();
    check_counts counts;
    int conditional = 0;
    for (size_t n = 1; n < checked_rules().size(); n++) {
        const checked_rule &r = checked_rules()[n];
        if (!r.root) continue;
        built_tree t;
        t.root = build_node(r.pat, "", t);
        std::set<std::pair<std::string, std::string>> found;
        variables_of(r.cost, found);
        if (r.has_cond) variables_of(r.cond, found);
        std::vector<variable> vars;
        for (const auto &[path, what] : found) vars.push_back({path, what});
        if (r.constant) {
            check_root(t, r, "constant", counts);
            continue;
        }
        // One assignment that fails the condition; assignments that meet it,
        // one for each value of a computed cost (up to four), and more until
        // one lets the rule win, within a budget.
        bool met = false, failed = !r.has_cond, won = false;
        int tries = 0;
        std::set<int64_t> values;
        bool stop = false;
        each_assignment(
            t, vars, 0,
            [&]() {
                if (r.has_cond && !eval(r.cond, t.root)) {
                    if (!failed) check_root(t, r, "condition fails", counts);
                    failed = true;
                } else {
                    int64_t value = eval(r.cost, t.root);
                    bool new_value = !values.count(value) && values.size() < 4;
                    if (new_value || (!won && tries < 32)) {
                        values.insert(value);
                        met = true;
                        tries++;
                        if (check_root(t, r, "cost " + std::to_string(value), counts)) won = true;
                    }
                }
                return met && failed && (won || tries >= 32) && values.size() >= 4;
            },
            stop);
        EXPECT_TRUE(met) << "rule " << rule_name(r.number).text << ": no datum meets " << data_rules()[r.number].cond;
        EXPECT_TRUE(failed) << "rule " << rule_name(r.number).text << ": no datum fails " << data_rules()[r.number].cond;
        if (r.has_cond) conditional++;
    }
    EXPECT_EQ(conditional, figures().conditional_rules);
    std::set<int> not_recorded;
    for (size_t n = 1; n < checked_rules().size(); n++)
        if (checked_rules()[n].root && !counts.chosen.count(static_cast<int>(n))) not_recorded.insert(static_cast<int>(n));
    EXPECT_EQ(not_recorded, figures().never_recorded);
}

}  // namespace
}  // namespace grammar_test
