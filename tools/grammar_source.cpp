// The grammar generator's reader. See grammar_source.h and
// src/codegen/grammar/README.md for the format it reads.
#include "grammar_source.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "codegen/grammar/shared/sequence.h"

namespace kz::grm {

namespace {

// Reads a file by its resolved name; false when there is none.
using file_loader = std::function<bool(const std::string &name, std::string &text)>;

// The position an error is reported at, handed down through the parsers by reference or copy. The
// rule number is zero until rule_line sets it or place_of takes it from a finished rule, and
// refuse then leaves the rule out of its message.
struct place {
    std::string file;
    int line = 0;
    int rule = 0;     // 0 outside a rule
    char letter = 0;  // the letter of the rule's grammar; 0 for none
};

[[noreturn]] void refuse(const place &at, const std::string &what) {
    std::string message = at.file + ":" + std::to_string(at.line) + ": ";
    if (at.rule) message += "rule " + std::string(at.letter ? 1 : 0, at.letter) + std::to_string(at.rule) + ": ";
    throw grammar_error{message + what};
}

// Where rule r of grammar g stands.
place place_of(const grammar &g, const rule &r) { return place{r.file, r.line, r.number, rule_letter(g)}; }

// The letter of the grammar's rule numbers as text ("" without a name).
std::string letter_text(const grammar &g) {
    char letter = rule_letter(g);
    return letter ? std::string(1, letter) : "";
}

// Keeps the trailing slash, so that a file name can be appended directly: "a/b/c.g" gives "a/b/",
// and a bare "c.g" gives "".
std::string directory_of(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Accepts an unsigned literal that fills the whole text; a sign, a leading blank or trailing
// characters make it fail. Base 0 lets the prefix choose the radix: "0x10" is 16, "012" is 10, and
// "08" fails because the octal scan stops at the 8. On failure `out` may already hold the leading
// digits, so use it only after a true result.
bool parse_long(const std::string &text, long &out) {
    if (text.empty() || !(isdigit(static_cast<unsigned char>(text[0])))) return false;
    char *end = nullptr;
    out = strtol(text.c_str(), &end, 0);
    return *end == '\0';
}

std::vector<std::string> split_words(const std::string &text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// Counts '\r' as a blank, so lines that end in CRLF read the same as lines that end in LF. Text
// made of blanks alone gives "".
std::string trim(const std::string &s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Tests the whole text, so a name with blanks, dots or parentheses in it is refused, as is one
// that starts with a digit.
bool is_identifier(const std::string &s) {
    if (s.empty() || !(isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// A path is "p" for the root of the pattern, or a run of L and R steps down from it: "RL" is the
// left kid of the right kid. This checks the spelling; whether the rule's pattern has such a node
// is left to pattern_has.
bool is_path(const std::string &s) {
    if (s == "p") return true;
    if (s.empty()) return false;
    for (char c : s)
        if (c != 'L' && c != 'R') return false;
    return true;
}

// ---------------------------------------------------------------------------
// Cost and condition notation.

struct token {
    // END closes the list tokenize returns, so the parser can look at the current token without
    // testing for the end of the vector.
    enum kind_t { END, NUMBER, IDENT, PUNCT } kind = END;
    std::string text;
};

// Splits a cost or condition into tokens. Blanks separate tokens and are dropped; a character
// outside the notation, such as '/' or '%', is refused here, before any parsing.
std::vector<token> tokenize(const std::string &text, const place &at) {
    static const char *const two_char[] = {"&&", "||", "==", "!=", "<=", ">=", nullptr};
    std::vector<token> out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (isspace(c)) {
            i++;
        } else if (isdigit(c)) {
            // The run takes letters as well as digits so that "0x1F" stays one token. It also
            // means that "12ab" is reported as one malformed number and not read as 12 followed by
            // a name.
            size_t j = i;
            while (j < text.size() && isalnum(static_cast<unsigned char>(text[j]))) j++;
            token t{token::NUMBER, text.substr(i, j - i)};
            long v;
            if (!parse_long(t.text, v)) refuse(at, "malformed number '" + t.text + "' in '" + text + "'");
            out.push_back(t);
            i = j;
        } else if (isalpha(c) || c == '_') {
            size_t j = i;
            while (j < text.size() && (isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) j++;
            out.push_back({token::IDENT, text.substr(i, j - i)});
            i = j;
        } else {
            // Two-character operators are tried first; otherwise "<=" would come out as "<" and a
            // "=" that is not a character of the notation. At the last character substr returns a
            // single character, which matches no entry of the table.
            std::string two = text.substr(i, 2);
            bool matched = false;
            for (int k = 0; two_char[k]; k++)
                if (two == two_char[k]) matched = true;
            if (matched) {
                out.push_back({token::PUNCT, two});
                i += 2;
            } else if (std::string("!~-+*&|^?:(),.<>").find(static_cast<char>(c)) != std::string::npos) {
                out.push_back({token::PUNCT, std::string(1, static_cast<char>(c))});
                i++;
            } else {
                refuse(at, std::string("unexpected character '") + static_cast<char>(c) + "' in '" + text + "'");
            }
        }
    }
    out.push_back({token::END, ""});
    return out;
}

// Recursive descent over the tokens, one method per precedence step: conditional, binary_level,
// unary, primary. It builds the tree without judging it; check_term does that afterwards with the
// rule's pattern at hand. `text` and `at` are references for the error messages, so both must
// outlive the parser.
struct expr_parser {
    std::vector<token> toks;
    size_t pos = 0;
    const std::string &text;
    const place &at;

    expr_parser(const std::string &t, const place &a) : toks(tokenize(t, a)), text(t), at(a) {}

    const token &peek() const { return toks[pos]; }
    // Steps over the token only when it matches; on false the position is unchanged, so
    // alternatives can be tried one after another.
    bool accept(const char *punct) {
        if (peek().kind == token::PUNCT && peek().text == punct) {
            pos++;
            return true;
        }
        return false;
    }
    void expect(const char *punct) {
        if (!accept(punct)) fail(std::string("'") + punct + "' expected");
    }
    // Names the token the parser stands on, so call it before stepping past the offending one.
    [[noreturn]] void fail(const std::string &what) const {
        std::string near = peek().kind == token::END ? "the end" : "'" + peek().text + "'";
        refuse(at, what + " at " + near + " in '" + text + "'");
    }

    static expr binary(const std::string &op, expr a, expr b) {
        expr e;
        e.kind = expr::BINARY;
        e.text = op;
        e.args.push_back(std::move(a));
        e.args.push_back(std::move(b));
        return e;
    }

    // Insists on END after the expression. Without this test "1 2" would be read as 1 and the rest
    // silently dropped.
    expr parse() {
        expr e = conditional();
        if (peek().kind != token::END) fail("end of the term expected");
        return e;
    }

    // Both arms are read as full conditionals, which makes the operator group to the right: "a ? b
    // : c ? d : e" is "a ? b : (c ? d : e)". Without a "?" the condition itself is handed back and
    // no node is made.
    expr conditional() {
        expr c = binary_level(0);
        if (!accept("?")) return c;
        expr a = conditional();
        expect(":");
        expr b = conditional();
        expr e;
        e.kind = expr::CONDITIONAL;
        e.args = {std::move(c), std::move(a), std::move(b)};
        return e;
    }

    // Binary operators by precedence, loosest first.
    expr binary_level(int level) {
        // A level's index is its binding strength, so a new operator must be put in the row where
        // C++ has it. Shifts and division are absent from the notation. The operators in one row
        // bind equally.
        static const std::vector<std::vector<std::string>> levels = {
            {"||"}, {"&&"}, {"|"}, {"^"}, {"&"}, {"==", "!="}, {"<", "<=", ">", ">="}, {"+", "-"}, {"*"}};
        // Past the last row the operands are unary terms, which ends the recursion.
        if (level == static_cast<int>(levels.size())) return unary();
        expr e = binary_level(level + 1);
        // Looping at one level and taking the right operand from the next makes operators group to
        // the left: "9-3-2" first becomes 9-3 and then (9-3)-2, which is 4. Recursing at the same
        // level for the right side would give 9-(3-2), which is 8.
        for (;;) {
            bool found = false;
            for (const std::string &op : levels[level]) {
                if (peek().kind == token::PUNCT && peek().text == op) {
                    pos++;
                    e = binary(op, std::move(e), binary_level(level + 1));
                    found = true;
                    break;
                }
            }
            if (!found) return e;
        }
    }

    // Prefix operators recurse into unary, so they stack, as in "!!x" or "-~x", and bind tighter
    // than any binary operator.
    expr unary() {
        for (const char *op : {"-", "~", "!"}) {
            if (accept(op)) {
                expr e;
                e.kind = expr::UNARY;
                e.text = op;
                e.args.push_back(unary());
                return e;
            }
        }
        // The cast must be recognized before primary sees the "(", which would take "uint32" for a
        // node name and refuse it. Looking ahead stays inside the vector: a "(" is followed at
        // least by END, and the third token is looked at only when the second is a name.
        if (peek().kind == token::PUNCT && peek().text == "(" && toks[pos + 1].kind == token::IDENT &&
            toks[pos + 1].text == "uint32" && toks[pos + 2].text == ")") {
            pos += 3;
            expr e;
            e.kind = expr::CAST;
            e.text = "uint32";
            e.args.push_back(unary());
            return e;
        }
        return primary();
    }

    // Reads a number, a parenthesized term, a call, a B_ constant, or a node with its fields. What
    // a name means depends on what follows it: with "(" it is a function, otherwise it must be one
    // of the four constants or a path.
    expr primary() {
        const token t = peek();
        if (t.kind == token::NUMBER) {
            pos++;
            expr e;
            e.kind = expr::NUMBER;
            e.text = t.text;
            return e;
        }
        if (accept("(")) {
            expr e = conditional();
            expect(")");
            return e;
        }
        if (t.kind != token::IDENT) fail("a term expected");
        pos++;
        expr e;
        // Any name is taken as a function here, and so is an empty argument list; check_term
        // refuses unknown functions and wrong argument counts.
        if (accept("(")) {
            e.kind = expr::CALL;
            e.text = t.text;
            if (!accept(")")) {
                do e.args.push_back(conditional());
                while (accept(","));
                expect(")");
            }
            return e;
        }
        if (t.text == "B_ADD" || t.text == "B_AND" || t.text == "B_OR" || t.text == "B_XOR") {
            e.kind = expr::NAME;
            e.text = t.text;
            return e;
        }
        if (!is_path(t.text)) refuse(at, "unknown name '" + t.text + "' in '" + text + "'");
        e.kind = expr::NODE;
        e.text = t.text;
        // Each field wraps what was read so far, so the last field is the outermost node:
        // "L.sym.offset" becomes offset(sym(L)). check_term depends on this nesting to learn the
        // kind of the object before it looks at the field.
        while (accept(".")) {
            if (peek().kind != token::IDENT) fail("a field name expected");
            expr f;
            f.kind = expr::FIELD;
            f.text = peek().text;
            pos++;
            f.args.push_back(std::move(e));
            e = std::move(f);
        }
        return e;
    }
};

// The kinds of value a term yields; checked so that the C++ the generator
// writes is always well formed.
enum value_kind { V_INT, V_NODE, V_SYMBOL, V_SYMBOL_DATA, V_SYMBOL_VAR, V_TYPE, V_SWITCH };

// The fields a pattern node offers and the kind each yields. Fields of symbols, their data and
// types are handled in check_term, since the same name can mean something else there: "type"
// exists on a symbol but not on a node.
const std::map<std::string, value_kind> &node_fields() {
    static const std::map<std::string, value_kind> fields = {
        {"int8", V_INT},   {"int8hi", V_INT},   {"int16", V_INT}, {"int24", V_INT},
        {"int32", V_INT},  {"cop", V_INT},      {"offset", V_INT}, {"bit_size", V_INT},
        {"step", V_INT},   {"sym", V_SYMBOL},   {"switch_context", V_SWITCH},
    };
    return fields;
}

// Functions that take one number and yield a number. Functions that want a node, a type or a
// switch context are listed in check_term with the kind they need.
const std::set<std::string> &int_functions() {
    static const std::set<std::string> names = {
        "log2",    "count_set_bits", "nzbytes", "n00FFbytes", "shl8", "shr8", "shl8idx", "shr8idx",
        "okzSHL8InPlaceByConstCost", "okzSHR8InPlaceByConstCost", "okzSHL8InPlaceByConstCost_idx",
        "okzSHR8InPlaceByConstCost_idx"};
    return names;
}

// Does the path name a node of the pattern?
bool pattern_has(const pattern_node &root, const std::string &path) {
    // "p" is the root itself and needs no walk. Other paths are followed letter by letter; a step
    // fails below a nonterminal, which has no kids in the pattern, or toward a kid the operator
    // lacks. For a pattern I_X(a,b), "L" is a node and "LL" is not.
    if (path == "p") return true;
    const pattern_node *n = &root;
    for (char c : path) {
        size_t kid = c == 'L' ? 0 : 1;
        if (!n->is_operator || kid >= n->kids.size()) return false;
        n = &n->kids[kid];
    }
    return true;
}

// Works out the kind a term yields from the bottom up and refuses one that does not fit. It needs
// the rule's pattern to be resolved already, since pattern_has looks at is_operator. For
// "p.sym.type.is_volatile" the kinds run node, symbol, type, number.
value_kind check_term(const expr &e, const rule &r, const place &at, const std::string &text) {
    auto require_int = [&](const expr &a) {
        if (check_term(a, r, at, text) != V_INT) refuse(at, "a number is needed in '" + text + "'");
    };
    switch (e.kind) {
    case expr::NUMBER:
    case expr::NAME:
        return V_INT;
    case expr::NODE:
        // A path can be well spelled and still lead outside this rule's pattern; the generated
        // code would then refer to a kid that the rule does not match.
        if (!pattern_has(r.pattern, e.text))
            refuse(at, "'" + e.text + "' is not a node of the pattern, in '" + text + "'");
        return V_NODE;
    case expr::FIELD: {
        // The object's kind decides which fields are allowed. Every combination that yields no
        // kind falls through to the refusal below, so a new field needs its own return.
        value_kind object = check_term(e.args[0], r, at, text);
        if (object == V_NODE) {
            auto f = node_fields().find(e.text);
            if (f != node_fields().end()) return f->second;
        } else if (object == V_SYMBOL) {
            if (e.text == "offset") return V_INT;
            if (e.text == "type") return V_TYPE;
            if (e.text == "data") return V_SYMBOL_DATA;
        } else if (object == V_SYMBOL_DATA && e.text == "var") {
            return V_SYMBOL_VAR;
        } else if (object == V_SYMBOL_VAR) {
            if (e.text == "offset") return V_INT;
            if (e.text == "type") return V_TYPE;
        } else if (object == V_TYPE && e.text == "is_volatile") {
            return V_INT;
        }
        refuse(at, "unknown field '" + e.text + "' in '" + text + "'");
    }
    case expr::CALL:
        // The argument count is tested before args[0] is read, because the parser lets "log2()"
        // through.
        if (int_functions().count(e.text)) {
            if (e.args.size() != 1) refuse(at, e.text + " takes one argument, in '" + text + "'");
            require_int(e.args[0]);
            return V_INT;
        }
        if (e.text == "ncases" || e.text == "one_case" || e.text == "is_unsigned" || e.text == "names_object" ||
            e.text == "value_size" || e.text == "is_volatile") {
            // The one kind each of these functions accepts: ncases takes a switch context,
            // is_volatile a type, the others a node. So "ncases(p.switch_context)" passes and
            // "ncases(p)" is refused.
            value_kind want = e.text == "ncases" ? V_SWITCH : e.text == "is_volatile" ? V_TYPE : V_NODE;
            if (e.args.size() != 1 || check_term(e.args[0], r, at, text) != want)
                refuse(at, "wrong argument of " + e.text + " in '" + text + "'");
            return V_INT;
        }
        refuse(at, "unknown function '" + e.text + "' in '" + text + "'");
    case expr::UNARY:
    case expr::CAST:
        require_int(e.args[0]);
        return V_INT;
    case expr::BINARY:
        require_int(e.args[0]);
        require_int(e.args[1]);
        return V_INT;
    case expr::CONDITIONAL:
        // Condition and both arms must each be numbers, so the result is a number whichever arm is
        // taken.
        for (const expr &a : e.args) require_int(a);
        return V_INT;
    }
    return V_INT;
}

// Reads one cost or condition of rule r and checks it against r's pattern, which must therefore be
// resolved first. The trimmed text is kept beside the tree; the comparison with the checked table
// uses that text.
cost_term parse_term(const std::string &text, const rule &r, const place &at) {
    cost_term t;
    t.text = trim(text);
    if (t.text.empty()) refuse(at, "a cost or condition is empty");
    // `constant` is true only for a bare literal. "3" is constant, while "1+2" and "-1" are not,
    // although their value is fixed. `number` has a meaning only when `constant` is true.
    t.constant = parse_long(t.text, t.number);
    expr_parser parser(t.text, at);
    t.value = parser.parse();
    check_term(t.value, r, at, t.text);
    return t;
}

// ---------------------------------------------------------------------------
// Patterns.

struct pattern_parser {
    // Parses by position in the text, and names, parentheses and commas must follow one another
    // without blanks. It builds names and kids alone; telling operators from nonterminals is left
    // to reader::resolve_node.
    const std::string &text;
    size_t pos = 0;
    const place &at;

    [[noreturn]] void fail(const std::string &what) const {
        refuse(at, "malformed pattern '" + text + "': " + what);
    }

    // A complete pattern must use up the whole text, so "I_X(a))" is refused for its extra
    // parenthesis.
    pattern_node parse() {
        pattern_node n = node();
        if (pos != text.size()) fail("text after the pattern");
        return n;
    }

    // Reads a name and, if "(" follows, a comma-separated list of kids by calling itself. An empty
    // list such as "I_X()" is refused, because a name is expected right after the parenthesis; an
    // operator without kids is written without parentheses. The number of kids is not limited
    // here.
    pattern_node node() {
        size_t start = pos;
        while (pos < text.size() && (isalnum(static_cast<unsigned char>(text[pos])) || text[pos] == '_')) pos++;
        if (pos == start) fail("a name expected at position " + std::to_string(start + 1));
        pattern_node n;
        n.name = text.substr(start, pos - start);
        if (pos < text.size() && text[pos] == '(') {
            pos++;
            for (;;) {
                n.kids.push_back(node());
                if (pos < text.size() && text[pos] == ',') {
                    pos++;
                } else if (pos < text.size() && text[pos] == ')') {
                    pos++;
                    break;
                } else {
                    fail("',' or ')' expected at position " + std::to_string(pos + 1));
                }
            }
        }
        return n;
    }
};

// ---------------------------------------------------------------------------
// The line reader.

struct reader {
    // Fills the grammar line by line across included files and completes it in finish(), which
    // must be called once after the last line. The grammar, the operator table and what they refer
    // to are borrowed, so they must outlive the reader.
    grammar &g;
    const operator_table &ops;
    file_loader load;
    std::set<std::string> open_files;
    // Declared totals; -1 when not declared.
    long total_rules = -1, total_chains = -1, total_leaf_lists = -1;
    // Where the most recent rule stood. Errors about the grammar as a whole, found in finish(),
    // are reported there.
    place last_rule_place;
    int next_nt = 1;  // the number the next new nonterminal must have
    // Indexed by nonterminal number like g.nts and grown together with it. read_with puts in the
    // entry for the unused number 0, which must be there before the first nonterminal is declared.
    std::vector<bool> nt_seen;

    reader(grammar &gr, const operator_table &o, file_loader l) : g(gr), ops(o), load(std::move(l)) {}

    // Reads one file and, through "include", the files it names, as if their lines stood at the
    // include. `from` is the place to blame when the file cannot be opened or is already being
    // read.
    void read_file(const std::string &name, const place &from) {
        std::string text;
        if (!load(name, text)) refuse(from, "cannot read '" + name + "'");
        // open_files holds the files on the current chain of includes, not all files read so far.
        // It stops endless recursion, while the erase at the end still lets a file be included
        // again later.
        if (open_files.count(name)) refuse(from, "'" + name + "' includes itself");
        open_files.insert(name);
        std::istringstream in(text);
        std::string line;
        int lineno = 0;
        while (std::getline(in, line)) {
            ++lineno;
            place at{name, lineno, 0};
            size_t comment = comment_start(line);
            // Cutting the comment off before the blank test makes a line with nothing but a
            // comment count as empty. The line number has been advanced by then, so skipped lines
            // do not shift the places in messages.
            if (comment != std::string::npos) line.resize(comment);
            if (trim(line).empty()) continue;
            directive(line, at);
        }
        open_files.erase(name);
    }

    // Where the line's comment starts: its first '#' outside a string
    // literal (npos when it has none).
    static size_t comment_start(const std::string &text) {
        // Inside a string literal a backslash skips the character after it, so an escaped quote
        // does not end the string and a '#' behind it is not taken for a comment. For emit("a\"#")
        // the result is npos.
        bool quoted = false;
        for (size_t i = 0; i < text.size(); i++) {
            char c = text[i];
            if (quoted) {
                if (c == '\\') i++;
                else if (c == '"') quoted = false;
            } else if (c == '"') {
                quoted = true;
            } else if (c == '#') {
                return i;
            }
        }
        return std::string::npos;
    }

    // Sorts a line by its first word: a number starts a rule, anything else must be a known
    // keyword with the right number of words. A keyword with a wrong word count falls to the last
    // branch and is reported as an unknown line, except "grammar", which has its own message.
    void directive(const std::string &text, const place &at) {
        std::vector<std::string> w = split_words(text);
        long n;
        // w has at least one word here, because read_file skips blank lines.
        if (parse_long(w[0], n)) {
            rule_line(text, at);
            return;
        }
        auto number_arg = [&](size_t i) {
            long v;
            if (i >= w.size() || !parse_long(w[i], v)) refuse(at, "'" + w[0] + "' needs a number");
            return v;
        };
        if (w[0] == "grammar") {
            if (w.size() != 2) refuse(at, "grammar takes one name");
            // The first letter becomes the prefix of rule numbers in messages and labels, so it
            // has to be a letter.
            if (!isalpha(static_cast<unsigned char>(w[1][0]))) refuse(at, "a grammar's name begins with a letter");
            g.name = w[1];
        } else if (w[0] == "rules" && w.size() == 2) {
            total_rules = number_arg(1);
        } else if (w[0] == "chain-rules" && w.size() == 2) {
            total_chains = number_arg(1);
        } else if (w[0] == "leaf-lists" && w.size() == 2) {
            total_leaf_lists = number_arg(1);
        } else if (w[0] == "include" && w.size() == 2) {
            // The name is taken relative to the including file, not to the working directory:
            // "include x.g" in "a/main.g" reads "a/x.g".
            read_file(directory_of(at.file) + w[1], at);
        } else if (w[0] == "labeller" && w.size() == 3) {
            int code = operator_code(w[1], at);
            int kids = static_cast<int>(number_arg(2));
            if (kids > 2) refuse(at, "an operator has at most two kids");
            // A labeller line fixes the number of kids of an operator in the same table that
            // patterns fill, so a pattern using it with another count is refused, whichever comes
            // first.
            set_arity(code, w[1], kids, at);
        } else if (w[0] == "departs" && w.size() >= 2) {
            // departs N [COND]: rule N's condition is not the checked table's
            // COND (none when it is left out) on purpose; the table must
            // still say COND.
            int number = static_cast<int>(number_arg(1));
            // Takes the condition from the raw line instead of joining words, which keeps its
            // inner blanks for messages. Searching for the number's text finds the right spot,
            // since the word "departs" in front of it has no digits. Without a condition the text
            // is empty.
            std::string cond = trim(text.substr(text.find(w[1]) + w[1].size()));
            if (!g.departures.emplace(number, cond).second) refuse(at, "rule " + rule_label(g, number) + " departs twice");
        } else if (w[0] == "nonterminal" && w.size() == 5) {
            declare_nonterminal(w, at);
        } else {
            refuse(at, "unknown line '" + trim(text) + "'");
        }
    }

    // Adds a nonterminal whose number is also its index in g.nts. Entry 0 is filled beforehand, so
    // the size equals the next number: with entries 0, 1 and 2 present the next one must be 3. The
    // declared rule count and field width are held against the real rules in resolve_pattern and
    // finish().
    void declare_nonterminal(const std::vector<std::string> &w, const place &at) {
        long number, count, width;
        if (!parse_long(w[1], number) || !parse_long(w[3], count) || !parse_long(w[4], width))
            refuse(at, "nonterminal takes a number, a name, a rule count and a field width");
        // The first rule already looks nonterminals up, and their order of appearance is checked
        // from then on, so the table must be complete by that time.
        if (!g.rules.empty()) refuse(at, "nonterminals are declared before the first rule");
        if (number != static_cast<long>(g.nts.size())) refuse(at, "nonterminals are numbered 1, 2, 3 ... in order");
        // The prefix I_ is what resolve_node tells operators by; a nonterminal named so could not
        // be used in a pattern.
        if (!is_identifier(w[2]) || w[2].rfind("I_", 0) == 0) refuse(at, "'" + w[2] + "' is no nonterminal name");
        if (g.nt_of.count(w[2])) refuse(at, "nonterminal '" + w[2] + "' is declared twice");
        if (width < 1 || width > 16) refuse(at, "a rule field is 1 to 16 bits wide");
        nonterminal nt;
        nt.number = static_cast<int>(number);
        nt.name = w[2];
        nt.declared_rules = static_cast<int>(count);
        nt.declared_width = static_cast<int>(width);
        g.nt_of[nt.name] = nt.number;
        g.nts.push_back(nt);
        nt_seen.push_back(false);
    }

    int operator_code(const std::string &name, const place &at) {
        auto it = ops.code_of.find(name);
        if (it == ops.code_of.end()) refuse(at, "unknown operator '" + name + "'");
        return it->second;
    }

    // The first use of an operator fixes its number of kids, and each later use, in a pattern or a
    // labeller line, must agree with it.
    void set_arity(int code, const std::string &name, int kids, const place &at) {
        auto it = g.arity.find(code);
        if (it == g.arity.end()) {
            g.arity[code] = kids;
        } else if (it->second != kids) {
            refuse(at, name + " has " + std::to_string(kids) + " kids here and " + std::to_string(it->second) +
                           " elsewhere");
        }
    }

    // Splits the part after the pattern into keyword sections.
    static std::vector<std::pair<std::string, std::string>> sections(const std::string &text, const place &at) {
        // Cuts the tail of a rule line at its keywords and returns key and text in the order
        // written; rule_line checks that order. " cost 1 if p.step == 2 else 50 post emit(in)"
        // gives cost "1", if "p.step == 2", else "50" and post "emit(in)". The last "in" stays
        // part of the action because it stands inside parentheses.
        static const std::set<std::string> keywords = {"cost", "if", "else", "pre", "in", "post"};
        std::vector<std::pair<std::string, std::string>> out;
        int depth = 0;
        bool quoted = false;
        size_t i = 0;
        std::string current_key;
        size_t current_start = 0;
        while (i < text.size()) {
            char c = text[i];
            // Parentheses and keywords inside a string literal are skipped, so they neither change
            // the depth nor start a section.
            if (quoted) {
                if (c == '\\') i++;
                else if (c == '"') quoted = false;
                i++;
                continue;
            }
            if (c == '"') quoted = true;
            if (c == '(') depth++;
            if (c == ')') depth--;
            // A keyword counts only outside parentheses and with a blank, or the end of the text,
            // on either side. In "p.cost" the name follows a dot, so it does not start a section.
            if (depth == 0 && isalpha(static_cast<unsigned char>(c)) &&
                (i == 0 || isspace(static_cast<unsigned char>(text[i - 1])))) {
                size_t j = i;
                while (j < text.size() && (isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) j++;
                std::string word = text.substr(i, j - i);
                if (keywords.count(word) && (j == text.size() || isspace(static_cast<unsigned char>(text[j])))) {
                    // A section is stored when the next keyword shows where it ends; the last one
                    // is stored after the loop. Text in front of the first keyword has no section
                    // to go to and is refused.
                    if (!current_key.empty()) out.push_back({current_key, trim(text.substr(current_start, i - current_start))});
                    else if (!trim(text.substr(0, i)).empty()) refuse(at, "'cost' expected after the pattern");
                    current_key = word;
                    current_start = j;
                }
                // Jumps past the whole word, keyword or not, so that its remaining letters are not
                // looked at again.
                i = j;
                continue;
            }
            i++;
        }
        if (depth != 0) refuse(at, "unbalanced parentheses");
        if (current_key.empty()) refuse(at, "'cost' expected after the pattern");
        out.push_back({current_key, trim(text.substr(current_start))});
        return out;
    }

    // Reads one rule: its number, then either "lhs: pattern" or a reference to a base rule, then
    // the sections. The pattern is resolved before the sections because costs and conditions are
    // checked against it. The rule joins the grammar at the very end, when all checks on its line
    // have passed.
    void rule_line(const std::string &text, place at) {
        std::istringstream in(text);
        std::string number_text, first;
        in >> number_text >> first;
        long number;
        // The result is not tested, because directive sends a line here only when its first word
        // parsed as a number.
        parse_long(number_text, number);
        at.rule = static_cast<int>(number);
        at.letter = rule_letter(g);
        // Numbers start at 1 and run without gaps, so rule n stands at g.rules[n - 1]. The rest of
        // the code indexes by that.
        int expected = static_cast<int>(g.rules.size()) + 1;
        if (number != expected) {
            if (g.rules.empty()) refuse(at, "the first rule is numbered 1");
            refuse(at, "rule numbers run without gaps: rule " + rule_label(g, static_cast<int>(number)) +
                           " follows rule " + rule_label(g, expected - 1));
        }
        rule r;
        r.number = expected;
        r.file = at.file;
        r.line = at.line;
        std::string rest;
        if (first == "shares" || first == "shares-pattern") {
            std::string base_text;
            in >> base_text;
            long base_number;
            if (!parse_long(base_text, base_number))
                refuse(at, "'" + first + "' needs the number of a rule of the base grammar");
            if (!g.base) refuse(at, "'" + first + "' needs a base grammar");
            if (base_number < 1 || base_number > static_cast<long>(g.base->rules.size()))
                refuse(at, "the base grammar has no rule " + letter_text(*g.base) + base_text);
            // Left-hand side and pattern are copied as text and resolved again below, so the names
            // must also be declared as nonterminals in this grammar. "shares" takes the three
            // actions too; "shares-pattern" leaves them empty, so the line must bring its own. The
            // cost is given on the line in both cases.
            const rule &b = g.base->rules[base_number - 1];
            r.shares = b.number;
            r.pattern_only = first == "shares-pattern";
            r.lhs = b.lhs;
            r.pattern_text = b.pattern_text;
            if (!r.pattern_only)
                for (int k = 0; k < 3; k++) r.action[k] = b.action[k];
        } else {
            std::string pattern;
            in >> pattern;
            if (first.size() < 2 || first.back() != ':' || !is_identifier(first.substr(0, first.size() - 1)))
                refuse(at, "malformed rule text: 'lhs: pattern' expected");
            r.lhs = first.substr(0, first.size() - 1);
            r.pattern_text = pattern;
            if (pattern.empty()) refuse(at, "malformed rule text: the pattern is missing");
        }
        // No '\0' is expected in a line, so this takes everything that is left, with its blanks,
        // for sections() to cut up.
        std::getline(in, rest, '\0');
        resolve_pattern(r, at);
        auto parts = sections(rest, at);
        size_t i = 0;
        if (parts[i].first != "cost") refuse(at, "'cost' expected after the pattern");
        r.cost = parse_term(parts[i++].second, r, at);
        if (i < parts.size() && parts[i].first == "if") {
            r.has_condition = true;
            r.condition = parse_term(parts[i++].second, r, at);
            if (i == parts.size() || parts[i].first != "else") refuse(at, "'if' needs 'else' and the penalty");
            // The penalty is a bare literal and not a term, so a sign or an expression such as
            // "2*50" is refused.
            if (!parse_long(parts[i].second, r.penalty)) refuse(at, "the penalty after 'else' is a number");
            i++;
        }
        bool seen[3] = {false, false, false};
        // What is left must be actions. The phases may come in any order, each at most once; a
        // second "cost" or "if" ends up here and is reported as out of place.
        for (; i < parts.size(); i++) {
            const std::string &key = parts[i].first;
            int phase = key == "pre" ? PRE : key == "in" ? IN : key == "post" ? POST : -1;
            if (phase < 0) refuse(at, "'" + key + "' is out of place");
            if (seen[phase]) refuse(at, "two '" + key + "' actions");
            seen[phase] = true;
            // On a line that shares a base rule this replaces the copied action of the same phase
            // and leaves the other phases as they were.
            r.action[phase] = action_text(parts[i].second, key, at);
            // A template's instruction sequence is read here, so that a typo fails the build.
            std::string fault = seq::check_action(r.action[phase]);
            if (!fault.empty()) refuse(at, fault);
        }
        // A chain rule's condition, if any, looks at the node the chain
        // is tried at (p); its cost is a constant either way.
        if (r.is_chain() && !r.cost.constant) refuse(at, "a chain rule costs a constant");
        // The post-order action emits the rule's code: a rule without one
        // could be chosen and then emit nothing.
        if (r.action[POST].empty()) refuse(at, "the rule has no post-order action");
        g.rules.push_back(std::move(r));
        last_rule_place = at;
    }

    // Checks the outer form alone, a name, an opening parenthesis and a closing one at the end,
    // and returns the text unchanged. Balanced parentheses were already ensured by sections().
    static std::string action_text(const std::string &text, const std::string &key, const place &at) {
        size_t open = text.find('(');
        if (open != std::string::npos && text.back() == ')' && is_identifier(trim(text.substr(0, open))))
            return text;
        refuse(at, "the " + key + " action is a template call 'name(parameters)'");
    }

    // Turns the pattern text into resolved nodes and gives the rule its place under its left-hand
    // side. The left-hand side is noted before the leaves, which matters for the order of first
    // appearance: if rule 1 reads "a: I_X(b,c)", then a, b and c must be declared as 1, 2 and 3.
    void resolve_pattern(rule &r, const place &at) {
        pattern_parser pp{r.pattern_text, 0, at};
        r.pattern = pp.parse();
        note_nonterminal(r.lhs, at);
        r.lhs_nt = g.nt_of[r.lhs];
        resolve_node(r.pattern, at, "", r);
        if (r.leaves.size() > 3) refuse(at, "a rule has at most three nonterminal leaves");
        nonterminal &lhs = g.nts[r.lhs_nt];
        lhs.rules.push_back(r.number);
        // The local index counts from 1 within the left-hand side, because it is taken after the
        // rule has been added to the list.
        r.local = static_cast<int>(lhs.rules.size());
        if (r.local > lhs.declared_rules)
            refuse(at, "'" + r.lhs + "' is declared with " + std::to_string(lhs.declared_rules) +
                           " rules and this is rule " + std::to_string(r.local) + " of it");
        // With indices starting at 1, a field of w bits has room for 2^w - 1 rules: 2 bits hold 1
        // to 3, and a fourth rule needs 3 bits.
        if (r.local >= (1 << lhs.declared_width))
            refuse(at, "local index " + std::to_string(r.local) + " does not fit the " +
                           std::to_string(lhs.declared_width) + "-bit rule field of '" + r.lhs + "'");
    }

    // Walks the tree from left to right, marks operators with their code and collects nonterminals
    // as leaves. For I_X(a,I_Y(b,c)) the leaves are a, b, c with the paths "L", "RL" and "RR". The
    // root's own path is "", which is also the leaf path of a rule whose pattern is a lone
    // nonterminal.
    void resolve_node(pattern_node &n, const place &at, const std::string &path, rule &r) {
        bool looks_operator = n.name.rfind("I_", 0) == 0;
        if (looks_operator) {
            n.is_operator = true;
            n.code = operator_code(n.name, at);
            set_arity(n.code, n.name, static_cast<int>(n.kids.size()), at);
            if (n.kids.size() > 2) refuse(at, "malformed pattern '" + r.pattern_text + "': an operator has at most two kids");
            for (size_t k = 0; k < n.kids.size(); k++) resolve_node(n.kids[k], at, path + (k == 0 ? "L" : "R"), r);
        } else {
            if (!n.kids.empty()) refuse(at, "malformed pattern '" + r.pattern_text + "': nonterminal '" + n.name + "' has kids");
            note_nonterminal(n.name, at);
            n.nt = g.nt_of[n.name];
            // leaves and leaf_paths grow together, so the same index in both belongs to the same
            // leaf.
            r.leaves.push_back(n.nt);
            r.leaf_paths.push_back(path);
        }
    }

    // Checks that the name is declared and that its first appearance comes
    // in the order of its number.
    void note_nonterminal(const std::string &name, const place &at) {
        // This lookup makes the later g.nt_of[...] accesses harmless: an unknown name is refused
        // here instead of being inserted there with number 0. Only a first appearance is compared
        // with next_nt, later ones return early.
        auto it = g.nt_of.find(name);
        if (it == g.nt_of.end()) refuse(at, "unknown nonterminal '" + name + "'");
        if (nt_seen[it->second]) return;
        if (it->second != next_nt)
            refuse(at, "'" + name + "' first appears here, which makes it nonterminal " + std::to_string(next_nt) +
                           ", but it is declared as " + std::to_string(it->second));
        nt_seen[it->second] = true;
        next_nt++;
    }

    // Runs the checks that need all rules and then derives the tables: chain lists, distinct leaf
    // lists and the layout of the rule fields. The test for an empty grammar must come first,
    // since the steps after it read the last rule.
    void finish() {
        place at = last_rule_place;
        if (g.name.empty()) refuse(place{g.main_file, 0, 0}, "the grammar has no name (no 'grammar NAME' line)");
        if (g.base && rule_letter(*g.base) == rule_letter(g))
            refuse(place{g.main_file, 0, 0}, "the grammar's name begins with the letter of its base grammar's, '" +
                                                 letter_text(g) + "', which their rule numbers are shown with");
        if (g.rules.empty()) refuse(place{g.main_file, 0, 0}, "the grammar has no rules");
        // Rules are numbered without gaps from 1, so the last number is also the count.
        int last = g.rules.back().number;
        if (total_rules >= 0 && total_rules != last)
            refuse(at, "the grammar declares " + std::to_string(total_rules) + " rules and ends with rule " +
                           rule_label(g, last));
        for (size_t n = 1; n < g.nts.size(); n++) {
            nonterminal &nt = g.nts[n];
            if (!nt_seen[n])
                refuse(at, "nonterminal '" + nt.name + "' is declared but no rule names it");
            int count = static_cast<int>(nt.rules.size());
            place nt_at = at;
            // Points at the nonterminal's last rule where there is one, which is closer to a
            // miscount than the end of the grammar.
            if (count) nt_at = place_of(g, g.rules[nt.rules.back() - 1]);
            if (count != nt.declared_rules)
                refuse(nt_at, "'" + nt.name + "' has " + std::to_string(count) + " rules; the table gives " +
                                  std::to_string(nt.declared_rules));
            // The declared width must be the exact one, not just wide enough: 3 rules take 2 bits,
            // 4 rules take 3, and a nonterminal without rules still takes 1.
            if (nt.declared_width != field_width(count))
                refuse(nt_at, "the rule field of '" + nt.name + "' is declared " + std::to_string(nt.declared_width) +
                                  " bits wide; its " + std::to_string(count) + " rules take " +
                                  std::to_string(field_width(count)));
        }
        // Chain rules by source, descending rule number.
        int chains = 0;
        for (auto it = g.rules.rbegin(); it != g.rules.rend(); ++it) {
            if (!it->is_chain()) continue;
            chains++;
            // Stores pointers into g.rules, so this has to wait until the last rule is in; adding
            // a rule later could leave them dangling. Walking backwards is what gives each list
            // its descending order.
            g.nts[it->pattern.nt].chains.push_back(&*it);
        }
        if (total_chains >= 0 && total_chains != chains)
            refuse(at, "the grammar declares " + std::to_string(total_chains) + " chain rules and has " +
                           std::to_string(chains));
        // Distinct leaf lists.
        std::map<std::vector<int>, int> list_index;
        // Rules with the same leaves in the same order share one list, and leaf_list is its index,
        // given out in order of first use. With leaves {2,3}, {} and {2,3} in rules 1 to 3, the
        // rules get 0, 1 and 0. Order counts, so {3,2} would be another list.
        for (rule &r : g.rules) {
            auto found = list_index.find(r.leaves);
            if (found == list_index.end()) {
                found = list_index.emplace(r.leaves, static_cast<int>(g.leaf_lists.size())).first;
                g.leaf_lists.push_back(r.leaves);
            }
            r.leaf_list = found->second;
        }
        if (total_leaf_lists >= 0 && total_leaf_lists != static_cast<long>(g.leaf_lists.size()))
            refuse(at, "the grammar declares " + std::to_string(total_leaf_lists) + " distinct leaf lists and has " +
                           std::to_string(g.leaf_lists.size()));
        // Rule fields: consecutive 32-bit units, a field never split.
        int unit = 0, bit = 0;
        for (size_t n = 1; n < g.nts.size(); n++) {
            nonterminal &nt = g.nts[n];
            nt.width = nt.declared_width;
            // Widths of 9, 16 and 5 fill bits 0 to 29 of the first unit; a following width of 4
            // would end at bit 34, so it starts the next unit at shift 0 and two bits stay unused.
            // A field is at most 16 bits wide, so it fits into a fresh unit.
            if (bit + nt.width > 32) {
                unit++;
                bit = 0;
            }
            nt.unit = unit;
            nt.shift = bit;
            bit += nt.width;
            g.field_bits += nt.width;
        }
        // `unit` is the index of the last unit in use, hence one more for the count.
        g.rule_units = unit + 1;
    }
};

// One row of a checked rule table.
struct data_row {
    int number = 0;
    std::string text, cost, cond, penalty;
    int ext = 0;         // the base grammar's rule it shares; 0 for none
    std::string action;  // "shared", "changed" (the pattern only) or "own"; "" when the table has no such column
};

// Reads a tab-separated table whose first non-blank line names the columns. Columns are found by
// name, so their order is free and further ones are ignored; "ext" and "action" may be missing.
// `path` serves the messages alone.
std::vector<data_row> parse_data(const std::string &text, const std::string &path) {
    std::istringstream in(text);
    std::string line;
    std::map<std::string, size_t> column;
    std::vector<data_row> rows;
    int lineno = 0;
    auto fields_of = [](const std::string &l) {
        std::vector<std::string> fields;
        std::string field;
        std::istringstream s(l);
        while (std::getline(s, field, '\t')) fields.push_back(trim(field));
        return fields;
    };
    while (std::getline(in, line)) {
        ++lineno;
        if (trim(line).empty()) continue;
        std::vector<std::string> f = fields_of(line);
        if (column.empty()) {
            for (size_t i = 0; i < f.size(); i++) column[f[i]] = i;
            for (const char *name : {"rule", "text", "cost", "cond", "penalty"})
                if (!column.count(name)) refuse(place{path, lineno, 0}, std::string("the table has no column '") + name + "'");
            continue;
        }
        // Gives "" for a column the table lacks and for a row that ends early. The latter is
        // ordinary: getline yields no field after a trailing tab, so a row whose last cells are
        // empty comes out shorter than the header.
        auto get = [&](const char *name) -> std::string {
            auto it = column.find(name);
            return it == column.end() || it->second >= f.size() ? "" : f[it->second];
        };
        data_row row;
        long number = 0, ext = 0;
        // Row n must carry number n, which lets rows be found by rows[number - 1], the same
        // indexing as the rules of a grammar.
        if (!parse_long(get("rule"), number) || number != static_cast<long>(rows.size()) + 1)
            refuse(place{path, lineno, 0}, "rule numbers run 1, 2, 3 ... without gaps");
        row.number = static_cast<int>(number);
        row.text = get("text");
        row.cost = get("cost");
        row.cond = get("cond");
        row.penalty = get("penalty");
        if (!get("ext").empty() && !parse_long(get("ext"), ext)) refuse(place{path, lineno, 0}, "malformed 'ext'");
        row.ext = static_cast<int>(ext);
        row.action = get("action");
        rows.push_back(row);
    }
    return rows;
}

// A term of the grammar and one of the data mean the same when they differ
// only in blanks.
std::string without_blanks(const std::string &s) {
    std::string out;
    for (char c : s)
        if (!isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

// Null when the table has no such rule; numbers count from 1, so 0 is refused too.
const data_row *data_row_of(const std::vector<data_row> &rows, int number) {
    return number >= 1 && number <= static_cast<int>(rows.size()) ? &rows[number - 1] : nullptr;
}

// Holds the grammar to its checked table; a sharing line also to the base
// grammar's table, so that it names the rule the data says it shares.
void check_against_data(const grammar &g, const std::vector<data_row> &rows, const std::string &data_name,
                        const std::vector<data_row> *base_rows, const std::string &base_data_name) {
    // With equal counts and both sides numbered from 1 without gaps, rows[r.number - 1] below
    // exists for each rule. Reading the last rule relies on finish() having refused an empty
    // grammar.
    if (rows.size() != g.rules.size()) {
        const rule &last = g.rules.back();
        refuse(place_of(g, last), "the grammar has " + std::to_string(g.rules.size()) + " rules and " + data_name +
                                      " has " + std::to_string(rows.size()));
    }
    for (const rule &r : g.rules) {
        place at = place_of(g, r);
        const data_row &d = rows[r.number - 1];
        if (r.text() != d.text) refuse(at, "the text '" + r.text() + "' is not the checked text '" + d.text + "' of " + data_name);
        const std::string &cost = r.cost.text;
        std::string cond = r.has_condition ? r.condition.text : "";
        std::string penalty = r.has_condition ? std::to_string(r.penalty) : "";
        std::string checked_cond = d.cond, checked_penalty = d.penalty;
        auto departure = g.departures.find(r.number);
        if (departure != g.departures.end()) {
            // Both halves of a departure are held: the table must still have the condition it
            // names, and the rule must really differ from it. A departure that has become outdated
            // through a change on either side thus fails instead of lingering.
            if (without_blanks(departure->second) != without_blanks(d.cond))
                refuse(at, "departs from '" + departure->second + "', but " + data_name + " has '" + d.cond + "'");
            if (without_blanks(cond) == without_blanks(d.cond))
                refuse(at, "departs from the checked condition but has it");
            checked_cond = cond;
            // A condition where the data has none brings its own penalty.
            if (d.cond.empty()) checked_penalty = penalty;
        }
        // Costs are compared with the table even for a departing rule; a departure covers the
        // condition. The penalty is compared as decimal text, so the table must spell it the way
        // to_string does, as "100" and not "0x64".
        if (without_blanks(cost) != without_blanks(d.cost) || without_blanks(cond) != without_blanks(checked_cond) ||
            penalty != checked_penalty) {
            auto shown = [](const std::string &c, const std::string &k, const std::string &pen) {
                return "cost " + c + (k.empty() ? "" : " if " + k + " else " + pen);
            };
            refuse(at, "'" + shown(cost, cond, penalty) + "' is not the checked '" + shown(d.cost, d.cond, d.penalty) +
                           "' of " + data_name);
        }
        if (!d.action.empty()) {
            // Brings the table's entry and the grammar's line into the same wording, so one
            // comparison covers sharing, its kind and the base rule's number: "changed" with ext
            // 40 must meet "shares-pattern 40". Any other action than "shared" or "changed" wants
            // a rule without sharing.
            std::string want = d.action == "shared"    ? "shares " + std::to_string(d.ext)
                               : d.action == "changed" ? "shares-pattern " + std::to_string(d.ext)
                                                       : "";
            std::string have = r.shares ? (r.pattern_only ? "shares-pattern " : "shares ") + std::to_string(r.shares) : "";
            if (want != have)
                refuse(at, data_name + " has " + (want.empty() ? "a rule of its own" : "'" + want + "'") + " here, the grammar " +
                               (have.empty() ? "a rule of its own" : "'" + have + "'"));
        }
        if (r.shares && base_rows) {
            // The pattern was copied from the base grammar, so this tells whether the base grammar
            // and its own table agree on that number. If rules of the base were renumbered on one
            // side, the mismatch shows here.
            const data_row *b = data_row_of(*base_rows, r.shares);
            if (!b || b->text != r.text())
                refuse(at, "the shared rule " + rule_label(*g.base, r.shares) + " is '" + r.text() + "', but " +
                               base_data_name + " has " + (b ? "'" + b->text + "'" : "no such rule") + " as rule " +
                               rule_label(*g.base, r.shares));
        }
    }
}

struct loaded_data {
    std::vector<data_row> rows;
    bool present = false;
};

// An empty name means that no table is wanted and gives present == false; a name that cannot be
// read is an error. The flag keeps "no table" apart from a table without rows.
loaded_data load_data(const std::string &name, const file_loader &load) {
    loaded_data out;
    if (name.empty()) return out;
    std::string text;
    if (!load(name, text)) refuse(place{name, 0, 0}, "cannot read the checked rule table");
    out.rows = parse_data(text, name);
    out.present = true;
    return out;
}

// Reads one grammar completely: lines, finish(), then the comparison with its table if it has one.
// `base` may be null, and lines that share a rule are then refused.
grammar read_with(const grammar_files &files, const operator_table &ops, file_loader load, std::shared_ptr<grammar> base,
                  const grammar_files &base_files, const loaded_data &base_data) {
    grammar g;
    g.main_file = files.main;
    g.ops = ops;
    // Set before the first line is read, because rule lines look up shared rules in it.
    g.base = std::move(base);
    // Number 0 is kept free, so nonterminals can be indexed by their number from 1. nt_seen gets
    // its matching entry below; the two must stay equally long.
    g.nts.resize(1);
    reader rd(g, ops, load);
    rd.nt_seen.push_back(false);
    rd.read_file(files.main, place{files.main, 0, 0});
    rd.finish();
    loaded_data data = load_data(files.data, load);
    if (data.present)
        check_against_data(g, data.rows, files.data, base_data.present ? &base_data.rows : nullptr, base_files.data);
    return g;
}

// Reads the whole file into the text, line ends included. False means that it could not be opened,
// and the caller turns that into an error with a place.
file_loader disk_loader() {
    return [](const std::string &name, std::string &text) {
        std::ifstream in(name);
        if (!in) return false;
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
        return true;
    };
}

// Captures its own copy of the map, so the loader stays valid after the caller's map is gone.
// Names must match the keys exactly, including the directory that an include puts in front.
file_loader memory_loader(const std::map<std::string, std::string> &files) {
    return [files](const std::string &name, std::string &text) {
        auto it = files.find(name);
        if (it == files.end()) return false;
        text = it->second;
        return true;
    };
}

// Reads the base grammar and then the grammar on it. The base's own build
// holds it to its table; here the table is what the sharing lines are held
// to.
grammar read_both(const grammar_files &files, const operator_table &ops, const file_loader &load,
                  const grammar_files &base_files, const file_loader &base_load) {
    // Stays null when no base is named, and base_data stays absent with it.
    std::shared_ptr<grammar> base;
    loaded_data base_data;
    if (!base_files.main.empty()) {
        // The empty table name switches off the base's own comparison. The table is loaded
        // separately on the next line and passed on for the sharing rules.
        base = std::make_shared<grammar>(read_with({base_files.main, ""}, ops, base_load, nullptr, {}, {}));
        base_data = load_data(base_files.data, base_load);
    }
    return read_with(files, ops, load, base, base_files, base_data);
}

}  // namespace

// Upper case whatever the spelling, so grammars named "east" and "East" have the same letter. A
// grammar without a name gives 0, which letter_text and refuse turn into no prefix.
char rule_letter(const grammar &g) {
    return g.name.empty() ? 0 : static_cast<char>(toupper(static_cast<unsigned char>(g.name[0])));
}

std::string rule_label(const grammar &g, int number) { return letter_text(g) + std::to_string(number); }

// The number of bits needed to write `count` itself, since local indices run from 1 to count: 1
// gives 1, 3 gives 2, 4 gives 3 and 8 gives 4. Zero also gives 1, so no field is empty.
int field_width(int count) {
    int width = 1;
    while (count > 1) {
        count /= 2;
        width++;
    }
    return width;
}

// Collects the operators from the rows of a C++ list without preprocessing it. first and last
// bound the codes, and a text without a single row is refused, so a returned table is not empty.
operator_table parse_operators(const std::string &text, const std::string &path) {
    operator_table t;
    std::istringstream in(text);
    std::string line;
    int lineno = 0;
    while (std::getline(in, line)) {
        ++lineno;
        // Only rows that start in the first column count; an indented one, a comment or the
        // macro's definition is passed over. The 10 below is the length of this prefix,
        // parenthesis included, and must change with it.
        if (line.rfind("KZ_OPCODE(", 0) != 0) continue;
        size_t close = line.find(')');
        if (close == std::string::npos) refuse(place{path, lineno, 0}, "malformed operator row");
        std::string inside = line.substr(10, close - 10);
        std::vector<std::string> parts;
        std::istringstream fields(inside);
        std::string part;
        while (std::getline(fields, part, ',')) parts.push_back(trim(part));
        long code;
        if (parts.size() != 3 || !parse_long(parts[0], code)) refuse(place{path, lineno, 0}, "malformed operator row");
        int c = static_cast<int>(code);
        // Codes must rise by one from row to row, so the codes from first to last are all in use.
        // The first row may start at any number.
        if (t.last >= 0 && c != t.last + 1) refuse(place{path, lineno, 0}, "operator codes run without gaps");
        if (t.last < 0) t.first = c;
        t.last = c;
        t.name_of[c] = parts[1];
        // Both names of a row lead to its code, so a grammar may use either; name_of gives back
        // the first one.
        t.code_of[parts[1]] = c;
        t.code_of[parts[2]] = c;
    }
    if (t.last < 0) refuse(place{path, 0, 0}, "no operators");
    return t;
}

operator_table read_operators(const std::string &path) {
    std::string text;
    if (!disk_loader()(path, text)) refuse(place{path, 0, 0}, "cannot read the operator list");
    return parse_operators(text, path);
}

// The grammar and its base are both read from disk. A base with an empty main name means that
// there is none.
grammar read_grammar(const grammar_files &files, const operator_table &ops, const grammar_files &base) {
    return read_both(files, ops, disk_loader(), base, disk_loader());
}

// The same reading from texts held in memory, with separate maps for the grammar and its base, so
// equal file names in the two do not clash. Includes are looked up in the map of the grammar that
// has them.
grammar parse_grammar(const std::map<std::string, std::string> &files, const grammar_files &names,
                      const operator_table &ops, const std::map<std::string, std::string> &base_files,
                      const grammar_files &base) {
    return read_both(names, ops, memory_loader(files), base, memory_loader(base_files));
}

}  // namespace kz::grm
