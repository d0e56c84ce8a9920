// One rule read whole: its lines, its actions and what they reach.
#include "grammar_explain.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "codegen/grammar/shared/sequence.h"
#include "grammar_emit.h"

namespace kz::grm {

namespace {

std::string s_relative(const std::string &path, const std::string &root) {
    if (!root.empty() && path.compare(0, root.size(), root) == 0) {
        size_t at = root.size();
        while (at < path.size() && path[at] == '/') at++;
        return path.substr(at);
    }
    return path;
}

std::string s_source_line(const rule &r) {
    std::ifstream in(r.file);
    std::string line;
    for (int i = 0; i < r.line && std::getline(in, line); i++) {
    }
    return line;
}

void s_rule_lines(std::ostream &out, const grammar &g, const rule &r, const std::string &root) {
    out << rule_label(g, r.number) << "  " << s_relative(r.file, root) << ":" << r.line << "\n  " << s_source_line(r)
        << "\n";
}

// The steps of a sequence, one instruction a line, each alternative under
// its guards.
void s_sequence(std::ostream &out, const std::string &text) {
    size_t at = 0;
    for (;;) {
        size_t next = text.find("||", at);
        std::string alt = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
        size_t colon = alt.find(':');
        bool guarded = colon != std::string::npos && !alt.empty() && (alt.find_first_not_of(' ') == alt.find_first_of("=@"));
        std::string indent = "        ";
        if (guarded) {
            out << "      when " << alt.substr(alt.find_first_not_of(' '), colon - alt.find_first_not_of(' ')) << ":\n";
            alt = alt.substr(colon + 1);
            indent += "  ";
        } else if (next != std::string::npos || at != 0) {
            out << "      otherwise:\n";
            indent += "  ";
        }
        size_t from = 0;
        for (;;) {
            size_t semi = alt.find(';', from);
            std::string step = alt.substr(from, semi == std::string::npos ? std::string::npos : semi - from);
            size_t b = step.find_first_not_of(' '), e = step.find_last_not_of(' ');
            if (b != std::string::npos) out << indent << step.substr(b, e - b + 1) << "\n";
            if (semi == std::string::npos) break;
            from = semi + 1;
        }
        if (next == std::string::npos) break;
        at = next + 2;
    }
}


// The instruction and output-code constructors end a path.
// (A template's demangled name begins with its result type, "kz::ocode_t*".)
bool s_constructor(const cg_node &n) {
    const std::string &s = n.name;
    return s.rfind("kz::ikz_", 0) == 0 || (s.rfind("kz::ocode", 0) == 0 && std::isupper(static_cast<unsigned char>(s[9])));
}

struct walker {
    const call_graph &g;
    const std::string &root;
    std::ostream &out;
    std::set<int> passed;
    // By name and place: a constructor's or destructor's two symbols are
    // one function to the reader.
    std::set<std::string> shown;

    void line(const cg_node &n, int depth, const char *note) {
        out << std::string(2 * depth, ' ') << n.name;
        if (!n.file.empty()) out << "  " << s_relative(n.file, root) << ":" << n.line;
        out << note << "\n";
    }

    bool ours(const cg_node &n) const {
        return !n.file.empty() && (root.empty() || n.file.compare(0, root.size(), root) == 0);
    }

    // The layers below code generation (src/common, src/translate ...) end
    // a path, and so does the reader of the sequence notation, which turns a
    // rule's text into steps and emits nothing.
    bool followed(const cg_node &n) const {
        std::string f = s_relative(n.file, root);
        if (f == "src/codegen/grammar/shared/sequence.cpp") return false;
        return f.rfind("src/", 0) != 0 || f.rfind("src/codegen/", 0) == 0;
    }

    // Functions of the code generator are followed; the others (and the
    // constructors) are named where they are reached. A table of addresses
    // and a function outside the project (the C++ library's) are not named,
    // but what they reach is reached from here: a comparison handed to
    // std::sort, say.
    void visit(int i, int depth) {
        const cg_node &n = g.nodes[i];
        if (!n.is_function || !ours(n)) {
            if (!passed.insert(i).second) return;
            for (int t : n.refers) visit(t, depth);
            return;
        }
        if (!shown.insert(n.name + "@" + n.file + ":" + std::to_string(n.line)).second) {
            line(n, depth, "  (above)");
            return;
        }
        bool leaf = s_constructor(n) || !followed(n);
        line(n, depth, s_constructor(n) ? "  [constructor]" : "");
        if (leaf) return;
        for (int t : n.refers) visit(t, depth + 1);
    }
};

void s_reached(std::ostream &out, const grammar &g, const rule &r, int phase, const call_graph &cg,
               const std::string &root) {
    std::string entry = action_functions(g, phase).at(r.action[phase]);
    std::vector<int> found = find_functions(cg, "kz::(anonymous namespace)::" + entry + "(");
    if (found.empty()) {
        out << "    (the call graph has no " << entry << "; is it the " << g.name << " build's?)\n";
        return;
    }
    walker w{cg, root, out, {}, {}};
    for (int f : found) w.visit(f, 2);
}

}  // namespace

std::string explain_rule(const grammar &g, const std::string &label, const call_graph *cg, const std::string &root) {
    std::string digits = label;
    char letter = rule_letter(g);
    if (!digits.empty() && std::isalpha(static_cast<unsigned char>(digits[0]))) {
        if (std::toupper(static_cast<unsigned char>(digits[0])) != letter)
            throw grammar_error{"rule " + label + " is not one of the " + g.name + " grammar (its rules are " +
                                std::string(1, letter) + "1 ..)"};
        digits = digits.substr(1);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        throw grammar_error{"'" + label + "' is no rule number"};
    long number = std::stol(digits);
    if (number < 1 || number > static_cast<long>(g.rules.size()))
        throw grammar_error{"the " + g.name + " grammar has no rule " + label};
    const rule &r = g.rules[number - 1];
    std::ostringstream out;
    s_rule_lines(out, g, r, root);
    if (r.shares) {
        out << (r.pattern_only ? "takes the pattern of " : "shares ") << rule_label(*g.base, r.shares)
            << (r.pattern_only ? "" : " (its actions, unless the line gives its own)") << ":\n";
        s_rule_lines(out, *g.base, g.base->rules[r.shares - 1], root);
    }
    out << (r.is_chain() ? "chain rule " : "rule ") << r.text() << "\n";
    static const char *const phases[3] = {"pre", "in", "post"};
    for (int phase = 0; phase < 3; phase++) {
        const std::string &a = r.action[phase];
        if (a.empty()) continue;  // no pre or in action; the reader refuses a rule without post
        out << phases[phase] << "  " << a << "\n";
        std::string shape, sequence;
        if (seq::action_strings(a, shape, sequence)) {
            out << "    shape \"" << shape << "\"\n";
            if (!sequence.empty()) {
                out << "    sequence:\n";
                s_sequence(out, sequence);
            }
        }
        if (cg) {
            out << "    reaches:\n";
            s_reached(out, g, r, phase, *cg, root);
        }
    }
    return out.str();
}

}  // namespace kz::grm
