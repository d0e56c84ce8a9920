// The grammar generator's writer. The labellers are straight-line code, one
// line per rule, and so are the closures in their common case (they run
// for every derivation recorded); everything that is the same for every
// rule (recording a cheaper derivation, the rule fields, the closures near
// the cost cap) is a shared helper of src/codegen/grammar/engine/matcher.h driven
// by the tables written here.
#include "grammar_emit.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace kz::grm {

namespace {

// A node of the pattern: the root p, its kids l and r (which every
// labeller holds in locals), and the nodes below them.
std::string node_cxx(const std::string &path) {
    if (path == "p" || path.empty()) return "p";
    std::string s = path[0] == 'L' ? "l" : "r";
    for (size_t i = 1; i < path.size(); i++) s += path[i] == 'L' ? "->left" : "->right";
    return s;
}

std::string quoted(const std::string &s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

const std::map<std::string, std::string> &function_names() {
    static const std::map<std::string, std::string> names = {
        {"shl8", "okzSHL8InPlaceByConstCost"},
        {"shr8", "okzSHR8InPlaceByConstCost"},
        {"shl8idx", "okzSHL8InPlaceByConstCost_idx"},
        {"shr8idx", "okzSHR8InPlaceByConstCost_idx"},
    };
    return names;
}

std::string field_cxx(const expr &e) {
    const expr &object = e.args[0];
    if (object.kind == expr::NODE) {
        static const std::map<std::string, std::string> accessors = {
            {"int8", "u8"},   {"int8hi", "u8hi"}, {"int16", "u16"},      {"int24", "w32"},
            {"int32", "w32"}, {"cop", "cop"},     {"offset", "moff"},    {"bit_size", "bsize"},
            {"step", "step"}, {"sym", "sym"},     {"switch_context", "sw"},
        };
        return accessors.at(e.text) + "(" + node_cxx(object.text) + ")";
    }
    std::string inner = field_cxx(object);
    if (e.text == "data" || e.text == "var") return inner;  // the symbol record itself
    if (e.text == "offset") return "(" + inner + ")->data.var.offset";
    if (e.text == "type") return "(" + inner + ")->data.var.type";
    return "int((" + inner + ")->is_volatile)";  // is_volatile of a type
}

std::string nt_enum(const grammar &g, int nt) { return "NT_" + g.nts[nt].name; }

// The candidate cost of a rule: its leaves' costs and its own term.
std::string candidate_cxx(const grammar &g, const rule &r) {
    std::string sum;
    for (size_t i = 0; i < r.leaves.size(); i++) {
        if (i) sum += " + ";
        sum += "C(" + node_cxx(r.leaf_paths[i].empty() ? "p" : r.leaf_paths[i]) + ", " + nt_enum(g, r.leaves[i]) + ")";
    }
    std::string own;
    if (r.has_condition) {
        // `ok` is the condition, computed once by the rule's line.
        std::string cost = r.cost.constant ? std::to_string(r.cost.number) : "int32_t(" + term_cxx(r.cost.value) + ")";
        own = "(ok ? " + cost + " : " + std::to_string(r.penalty) + ")";
    } else if (r.cost.constant) {
        if (r.cost.number == 0 && !sum.empty()) return sum;
        own = std::to_string(r.cost.number);
    } else {
        own = "int32_t(" + term_cxx(r.cost.value) + ")";
    }
    return sum.empty() ? own : sum + " + " + own;
}

// The operator tests of a pattern below its root, parents before kids and
// left before right.
void operator_tests(const pattern_node &n, const std::string &path, std::vector<std::string> &tests) {
    if (!path.empty() && n.is_operator) tests.push_back(node_cxx(path) + "->opcode == " + n.name);
    if (!n.is_operator) return;
    for (size_t k = 0; k < n.kids.size(); k++) operator_tests(n.kids[k], path + (k == 0 ? "L" : "R"), tests);
}

std::string rule_comment(const grammar &g, const rule &r) {
    return "    // " + rule_label(g, r.number) + " " + r.text() + "\n";
}

// The rules of one labeller in their order, with the labeller's kids in the
// locals l and r.
std::string rule_lines(const grammar &g, int kids, const std::vector<const rule *> &rules, size_t from, size_t to) {
    std::ostringstream out;
    if (kids >= 1) out << "    [[maybe_unused]] pcodell_t *const l = p->left;\n";
    if (kids == 2) out << "    [[maybe_unused]] pcodell_t *const r = p->right;\n";
    for (size_t i = from; i < to; i++) {
        const rule *r = rules[i];
        std::vector<std::string> tests;
        operator_tests(r->pattern, "", tests);
        out << rule_comment(g, *r) << "    ";
        if (!tests.empty()) {
            out << "if (";
            for (size_t t = 0; t < tests.size(); t++) out << (t ? " && " : "") << tests[t];
            out << ") ";
        }
        if (r->has_condition)
            out << "{ const bool ok = " << term_cxx(r->condition.value) << "; rec(p, " << nt_enum(g, r->lhs_nt) << ", "
                << r->local << ", " << candidate_cxx(g, *r) << ", !ok); }\n";
        else
            out << "rec(p, " << nt_enum(g, r->lhs_nt) << ", " << r->local << ", " << candidate_cxx(g, *r) << ");\n";
    }
    return out.str();
}

// A labeller with many rules tries them in parts of this many, one function
// each, called in order: the compiler's cost grows faster than the size of
// a function.
constexpr size_t LABELLER_PART = 40;

std::string labeller_cxx(const grammar &g, int code, const std::string &op_name, const std::vector<const rule *> &rules) {
    std::ostringstream out;
    int kids = rules.empty() ? 0 : g.arity.at(code);
    size_t parts = (rules.size() + LABELLER_PART - 1) / LABELLER_PART;
    if (parts > 1) {
        for (size_t part = 0; part < parts; part++) {
            out << "static void _label_" << op_name << "_" << part + 1 << "(pcodell_t *p) {\n"
                << rule_lines(g, kids, rules, part * LABELLER_PART, std::min(rules.size(), (part + 1) * LABELLER_PART))
                << "}\n\n";
        }
        out << "void _label_" << op_name << "(pcodell_t *p) {\n";
        for (size_t part = 0; part < parts; part++) out << "    _label_" << op_name << "_" << part + 1 << "(p);\n";
        out << "}\n\n";
        return out.str();
    }
    out << "void _label_" << op_name << "(pcodell_t *" << (rules.empty() ? "" : "p") << ") {\n"
        << rule_lines(g, kids, rules, 0, rules.size()) << "}\n\n";
    return out.str();
}

std::string generated_note(const grammar &g) {
    return "// Generated by mkgrammar from " + g.main_file.substr(g.main_file.rfind('/') + 1) +
           " and the files it includes; do not edit.\n";
}

std::string labeller_name(const grammar &g, int code, const std::map<int, std::string> &spelling) {
    auto it = spelling.find(code);
    return it != spelling.end() ? it->second : g.ops.name_of.at(code);
}

// The spelling each operator has in this grammar's patterns.
std::map<int, std::string> operator_spellings(const grammar &g) {
    std::map<int, std::string> spelling;
    std::vector<const pattern_node *> stack;
    for (const rule &r : g.rules) {
        stack.push_back(&r.pattern);
        while (!stack.empty()) {
            const pattern_node *n = stack.back();
            stack.pop_back();
            if (!n->is_operator) continue;
            spelling.emplace(n->code, n->name);
            for (const pattern_node &k : n->kids) stack.push_back(&k);
        }
    }
    return spelling;
}

std::string header_cxx(const grammar &g, const std::map<int, std::string> &spelling) {
    std::ostringstream out;
    out << generated_note(g) << "#pragma once\n\nnamespace kz {\n\nstruct pcodell_t;\n\n";
    out << "// The grammar's name, as its main file declares it.\n";
    out << "inline constexpr char KZ_GRAMMAR_NAME[] = " << quoted(g.name) << ";\n";
    out << "// The letter its rule numbers are shown with: " << rule_label(g, 1) << " is its first rule.\n";
    out << "inline constexpr char KZ_RULE_LETTER = '" << rule_letter(g) << "';\n";
    out << "constexpr int KZ_NT_COUNT = " << g.nts.size() - 1 << ";\n";
    out << "constexpr int KZ_RULE_COUNT = " << g.rules.size() << ";\n";
    out << "constexpr int KZ_RULE_UNITS = " << g.rule_units << ";\n";
    out << "constexpr int KZ_FIRST_OPERATOR = " << g.ops.first << ";\n";
    out << "constexpr int KZ_LAST_OPERATOR = " << g.ops.last << ";\n\n";
    out << "// The nonterminals by number.\nenum grammar_nonterminal {\n";
    for (size_t n = 1; n < g.nts.size(); n++) out << "    NT_" << g.nts[n].name << " = " << n << ",\n";
    out << "};\n\n// Rule numbers by local index, one list per nonterminal.\n";
    for (size_t n = 1; n < g.nts.size(); n++)
        out << "extern const short _decode_" << g.nts[n].name << "[" << g.nts[n].rules.size() + 1 << "];\n";
    out << "\n// The labellers, one per operator.\n";
    for (const auto &[code, kids] : g.arity) out << "void _label_" << labeller_name(g, code, spelling) << "(pcodell_t *p);\n";
    out << "\n// The closures, one per source of chain rules.\n";
    for (size_t n = 1; n < g.nts.size(); n++)
        if (!g.nts[n].chains.empty()) out << "void _closure_" << g.nts[n].name << "(pcodell_t *p, int c);\n";
    out << "\n}  // namespace kz\n";
    return out.str();
}

namespace {

// The closure of one source nonterminal. The chain rules come in their
// order, each recording its target when the total is cheaper and then
// running the target's closure; from a cost where some total could reach
// the cap, or when a rule has a condition, the shared table-driven walk
// takes over (matcher.h), which keeps the same order.
std::string closure_cxx(const grammar &g, size_t n) {
    const nonterminal &nt = g.nts[n];
    std::ostringstream out;
    bool plain = true;
    long top = 0;
    for (const rule *r : nt.chains) {
        if (r->has_condition) plain = false;
        top = std::max(top, r->cost.number);
    }
    out << "void _closure_" << nt.name << "(pcodell_t *p, int c) {\n";
    if (!plain) {
        out << "    closure(p, " << nt_enum(g, n) << ", c);\n}\n\n";
        return out.str();
    }
    out << "    if (c > MAX_FITTING_COST - " << top << ") {\n        closure(p, " << nt_enum(g, n)
        << ", c);\n        return;\n    }\n";
    out << "    match_state *const s = p->state;\n";
    for (const rule *r : nt.chains) {
        const nonterminal &target = g.nts[r->lhs_nt];
        unsigned long field = ((1ul << target.width) - 1) << target.shift;
        unsigned long bits = (static_cast<unsigned long>(r->local) << target.shift) & field;
        out << "    // " << rule_label(g, r->number) << " " << r->text() << "\n";
        out << "    if (c + " << r->cost.number << " < s->cost[" << nt_enum(g, r->lhs_nt) << "]) {\n";
        out << "        s->cost[" << nt_enum(g, r->lhs_nt) << "] = static_cast<int16_t>(c + " << r->cost.number
            << ");\n";
        out << "        s->rule[" << target.unit << "] = (s->rule[" << target.unit << "] & ~0x" << std::hex << field
            << "u) | 0x" << bits << std::dec << "u;\n";
        if (!target.chains.empty())
            out << "        _closure_" << target.name << "(p, c + " << r->cost.number << ");\n";
        out << "    }\n";
    }
    out << "}\n\n";
    return out.str();
}

}  // namespace

std::string tables_cxx(const grammar &g, const std::map<int, std::string> &spelling) {
    std::ostringstream out;
    out << generated_note(g) << "#include \"codegen/grammar/engine/matcher.h\"\n\nnamespace kz {\n\n";
    out << "const char *const _string[KZ_RULE_COUNT + 2] = {\n    nullptr,\n";
    for (const rule &r : g.rules) out << "    " << quoted(r.text()) << ",\n";
    out << "    nullptr,\n};\n\n";
    out << "const char *const _ntname[KZ_NT_COUNT + 2] = {\n    nullptr,\n";
    for (size_t n = 1; n < g.nts.size(); n++) out << "    " << quoted(g.nts[n].name) << ",\n";
    out << "    nullptr,\n};\n\n";

    out << "namespace {\n\n// The distinct leaf lists, each ending in 0.\n";
    for (size_t i = 0; i < g.leaf_lists.size(); i++) {
        out << "const short leaves_" << i << "[] = {";
        for (int nt : g.leaf_lists[i]) out << nt << ", ";
        out << "0};\n";
    }
    out << "\n}  // namespace\n\nconst short *const _nts[KZ_RULE_COUNT + 1] = {\n    nullptr,\n";
    for (const rule &r : g.rules) out << "    leaves_" << r.leaf_list << ",\n";
    out << "};\n\n";

    for (size_t n = 1; n < g.nts.size(); n++) {
        out << "const short _decode_" << g.nts[n].name << "[" << g.nts[n].rules.size() + 1 << "] = {0";
        for (int rn : g.nts[n].rules) out << ", " << rn;
        out << "};\n";
    }
    out << "\nconst short *const _decode[KZ_NT_COUNT + 1] = {\n    nullptr,\n";
    for (size_t n = 1; n < g.nts.size(); n++) out << "    _decode_" << g.nts[n].name << ",\n";
    out << "};\n\n";

    out << "const rule_field _rule_fields[KZ_NT_COUNT + 1] = {\n    {0, 0, 0},\n";
    for (size_t n = 1; n < g.nts.size(); n++)
        out << "    {" << g.nts[n].unit << ", " << g.nts[n].shift << ", " << g.nts[n].width << "},  // " << g.nts[n].name
            << "\n";
    out << "};\n\n";

    out << "namespace {\n\n";
    for (const rule &r : g.rules)
        if (r.is_chain() && r.has_condition)
            out << "// " << rule_label(g, r.number) << " " << r.text() << "\nbool chain_fits_" << r.number
                << "(const pcodell_t *p) {\n    using namespace matching;\n    return " << term_cxx(r.condition.value)
                << ";\n}\n\n";
    out << "// Chain rules by source, in the order the closure tries them:\n"
           "// {target, cost, local index of the rule for its target, condition, penalty}.\n";
    for (size_t n = 1; n < g.nts.size(); n++) {
        const nonterminal &nt = g.nts[n];
        if (nt.chains.empty()) continue;
        out << "const chain_rule chains_" << nt.name << "[] = {";
        for (size_t i = 0; i < nt.chains.size(); i++) {
            const rule *r = nt.chains[i];
            out << (i ? ", " : "") << "{" << nt_enum(g, r->lhs_nt) << ", " << r->cost.number << ", " << r->local;
            if (r->has_condition) out << ", chain_fits_" << r->number << ", " << r->penalty;
            else out << ", nullptr, 0";
            out << "}";
        }
        out << "};\n";
    }
    out << "\n}  // namespace\n\nconst chain_list _chains[KZ_NT_COUNT + 1] = {\n    {nullptr, 0},\n";
    for (size_t n = 1; n < g.nts.size(); n++) {
        const nonterminal &nt = g.nts[n];
        if (nt.chains.empty()) out << "    {nullptr, 0},\n";
        else out << "    {chains_" << nt.name << ", " << nt.chains.size() << "},\n";
    }
    out << "};\n\n";

    std::map<std::vector<std::string>, int> shape_index;
    std::vector<std::vector<std::string>> shapes;
    std::vector<int> shape_of(g.rules.size() + 1, 0);
    for (const rule &r : g.rules) {
        auto it = shape_index.find(r.leaf_paths);
        if (it == shape_index.end()) {
            it = shape_index.emplace(r.leaf_paths, static_cast<int>(shapes.size())).first;
            shapes.push_back(r.leaf_paths);
        }
        shape_of[r.number] = it->second;
    }
    out << "// Where the leaves of a rule's pattern lie below its root.\nconst kid_shape _kid_shapes[" << shapes.size()
        << "] = {\n";
    for (const auto &shape : shapes) {
        out << "    {" << shape.size() << ", {";
        for (size_t i = 0; i < shape.size(); i++) out << (i ? ", " : "") << quoted(shape[i]);
        out << "}},\n";
    }
    out << "};\n\nconst unsigned char _kid_shape_of[KZ_RULE_COUNT + 1] = {\n    0,";
    for (size_t rn = 1; rn <= g.rules.size(); rn++) out << (rn % 32 == 1 ? "\n    " : " ") << shape_of[rn] << ",";
    out << "\n};\n\n";

    out << "const labeller _labellers[KZ_LAST_OPERATOR - KZ_FIRST_OPERATOR + 1] = {\n";
    for (int code = g.ops.first; code <= g.ops.last; code++) {
        if (g.arity.count(code)) out << "    _label_" << labeller_name(g, code, spelling) << ",\n";
        else out << "    nullptr,  // " << g.ops.name_of.at(code) << "\n";
    }
    out << "};\n\nconst signed char _label_arity[KZ_LAST_OPERATOR - KZ_FIRST_OPERATOR + 1] = {\n   ";
    for (int code = g.ops.first; code <= g.ops.last; code++) {
        auto it = g.arity.find(code);
        out << " " << (it == g.arity.end() ? -1 : it->second) << ",";
        if ((code - g.ops.first) % 32 == 31) out << "\n   ";
    }
    out << "\n};\n\n";

    out << "const closure_fn _closures[KZ_NT_COUNT + 1] = {\n    nullptr,\n";
    for (size_t n = 1; n < g.nts.size(); n++) {
        if (g.nts[n].chains.empty()) out << "    nullptr,\n";
        else out << "    _closure_" << g.nts[n].name << ",\n";
    }
    out << "};\n\n";
    for (size_t n = 1; n < g.nts.size(); n++)
        if (!g.nts[n].chains.empty()) out << closure_cxx(g, n);
    out << "\n}  // namespace kz\n";
    return out.str();
}

std::vector<std::string> labeller_files_cxx(const grammar &g, const std::map<int, std::string> &spelling, int files) {
    std::map<int, std::vector<const rule *>> by_operator;
    for (const auto &[code, kids] : g.arity) by_operator[code];
    for (const rule &r : g.rules)
        if (!r.is_chain()) by_operator[r.pattern.code].push_back(&r);
    size_t total = 0;
    for (const auto &[code, rules] : by_operator) total += rules.size() + 1;
    std::vector<std::string> out;
    std::ostringstream file;
    size_t in_file = 0;
    auto start = [&]() {
        file.str("");
        file << generated_note(g) << "#include \"codegen/grammar/engine/matcher.h\"\n\nnamespace kz {\n\nusing namespace matching;\n\n";
        in_file = 0;
    };
    auto finish = [&]() {
        file << "}  // namespace kz\n";
        out.push_back(file.str());
    };
    start();
    size_t done = 0;
    for (const auto &[code, rules] : by_operator) {
        size_t share = total * (out.size() + 1) / static_cast<size_t>(files);
        if (in_file && done >= share && static_cast<int>(out.size()) < files - 1) {
            finish();
            start();
        }
        file << labeller_cxx(g, code, labeller_name(g, code, spelling), rules);
        done += rules.size() + 1;
        in_file++;
    }
    finish();
    while (static_cast<int>(out.size()) < files) {
        start();
        finish();
    }
    return out;
}

std::string actions_cxx(const grammar &g) {
    static const char *const table_names[3] = {"_action_0_tbl", "_action_1_tbl", "_action_2_tbl"};
    std::ostringstream out;
    // A grammar's folder is named after it and declares, in its actions.h,
    // every template its rules name.
    out << generated_note(g) << "#include \"codegen/grammar/" << g.name << "/actions.h\"\n"
        << "#include \"codegen/grammar/engine/engine.h\"\n\n"
        << "namespace kz {\n\nnamespace {\n\n";
    std::map<std::string, std::string> function_of[3];
    for (int phase = 0; phase < 3; phase++) {
        function_of[phase] = action_functions(g, phase);
        for (const rule &r : g.rules) {
            const std::string &a = r.action[phase];
            if (a.empty() || function_of[phase][a] != action_function(phase, r.number)) continue;
            const std::string &fn = function_of[phase][a];
            out << "// " << rule_label(g, r.number) << " " << r.text() << "\nvoid " << fn << "(pcodell_t *p) ";
            size_t open = a.find('(');
            std::string args = a.substr(open + 1, a.size() - open - 2);
            out << "{ " << a.substr(0, open) << "(p" << (args.find_first_not_of(" \t") == std::string::npos ? "" : ", " + args)
                << "); }\n\n";
        }
    }
    out << "}  // namespace\n\n";
    for (int phase = 0; phase < 3; phase++) {
        out << "const rule_action " << table_names[phase] << "[KZ_RULE_COUNT + 1] = {";
        bool any = phase == POST;
        for (const rule &r : g.rules)
            if (!r.action[phase].empty()) any = true;
        if (!any) {
            out << "};\n\n";
            continue;
        }
        out << "\n    nullptr,\n";
        for (const rule &r : g.rules) {
            const std::string &a = r.action[phase];
            if (!a.empty()) out << "    " << function_of[phase][a] << ",\n";
            else out << "    nullptr,\n";
        }
        out << "};\n\n";
    }
    out << "}  // namespace kz\n";
    return out.str();
}

}  // namespace

std::string action_function(int phase, int number) {
    static const char *const phase_names[3] = {"pre", "in", "post"};
    return std::string(phase_names[phase]) + "_" + std::to_string(number);
}

std::map<std::string, std::string> action_functions(const grammar &g, int phase) {
    std::map<std::string, std::string> function_of;
    for (const rule &r : g.rules) {
        const std::string &a = r.action[phase];
        if (!a.empty() && !function_of.count(a)) function_of[a] = action_function(phase, r.number);
    }
    return function_of;
}

std::string term_cxx(const expr &e) {
    switch (e.kind) {
    case expr::NUMBER:
    case expr::NAME:
        return e.text;
    case expr::NODE:
        return node_cxx(e.text);
    case expr::FIELD:
        return field_cxx(e);
    case expr::CALL: {
        if (e.text == "is_volatile") return "int((" + term_cxx(e.args[0]) + ")->is_volatile)";
        auto renamed = function_names().find(e.text);
        std::string s = (renamed != function_names().end() ? renamed->second : e.text) + "(";
        for (size_t i = 0; i < e.args.size(); i++) s += (i ? ", " : "") + term_cxx(e.args[i]);
        return s + ")";
    }
    case expr::UNARY:
        return "(" + e.text + term_cxx(e.args[0]) + ")";
    case expr::CAST:
        return "uint32_t(" + term_cxx(e.args[0]) + ")";
    case expr::BINARY:
        return "(" + term_cxx(e.args[0]) + " " + e.text + " " + term_cxx(e.args[1]) + ")";
    case expr::CONDITIONAL:
        return "(" + term_cxx(e.args[0]) + " ? " + term_cxx(e.args[1]) + " : " + term_cxx(e.args[2]) + ")";
    }
    return "";
}

generated_code emit_grammar(const grammar &g, int labeller_files) {
    std::map<int, std::string> spelling = operator_spellings(g);
    generated_code code;
    code.header = header_cxx(g, spelling);
    code.tables = tables_cxx(g, spelling);
    code.labellers = labeller_files_cxx(g, spelling, labeller_files < 1 ? 1 : labeller_files);
    code.actions = actions_cxx(g);
    return code;
}

}  // namespace kz::grm
