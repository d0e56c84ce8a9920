// Expansion of macros: recognising a use, collecting the arguments of a
// call, and building the replacement text that the scanner rescans.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/cerror.h"
#include "cpp/cpplib.h"
#include "cpp/cpplib_support.h"
#include "cpp/scan.h"

namespace kz {

bool s_ident_blocked = false;
bool s_ident_gap = false;
bool s_ident_edge = false;
int s_ident_line_ends = 0;
long s_ident_marker_line = 0;

namespace {

// The token an expansion's edge comes as inside an argument being read.
bool s_is_boundary(int t) { return t == static_cast<unsigned char>(MARK_BOUNDARY); }

// A call on a directive's line ends with the line: a line end before its
// closing parenthesis is 1032, and stays to end the directive.
bool s_call_cut(int t, bool in_directive, const MacroDefinition *m, long use_line) {
    if (t != '\n' || !in_directive) return false;
    s_post_at(use_line, 1032, m->name.c_str());
    s_give_back_line_end(t);
    return true;
}

// How reading a call's arguments ended: complete, or refused with nothing
// to write, at a closing parenthesis (or a directive's line end) or at the
// end of the input.
enum call_read { CALL_COMPLETE, CALL_REFUSED, CALL_AT_END };

// Collects the arguments of a call whose "(" has been read.
call_read s_collect_args(MacroDefinition *m, std::vector<std::string> &args, long use_line, bool in_directive) {
    const int n = m->num_params();
    cpp_push_state(SC_MACROARGS);
    int depth = 0;
    int extra = 0;  // arguments beyond the last parameter
    for (int i = 0; i < n; i++) {
        const bool last = i == n - 1;
        const bool variable = m->variadic && last;
        std::string text;
        int t = cpp_lex();
        // An argument's edges separate it already, as the replacement list
        // keeps apart what it substitutes: white space and an earlier
        // expansion's edge there are no part of it.
        while (t != 0 && (s_is_space(t) || s_is_boundary(t)) && !(in_directive && t == '\n')) t = cpp_lex();
        for (;; t = cpp_lex()) {
            if (s_call_cut(t, in_directive, m, use_line)) {
                cpp_pop_state();
                return CALL_REFUSED;
            }
            if (t == 0) {
                if (variable) {
                    s_post_at(use_line, 1023, m->name.c_str());
                    cpp_pop_state();
                    return CALL_AT_END;
                }
                s_post_at(use_line, 1022, m->params[i].c_str(), m->name.c_str());
                throw cpp_exit{1};
            }
            if (t == '(') {
                depth++;
            } else if (t == ')') {
                if (depth == 0) {
                    if (last && extra == 0) break;
                    if (last)
                        s_post_at(use_line, 1044, m->name.c_str(), n, n + extra);
                    else
                        s_post_at(use_line, 1024, m->name.c_str(), n, i + 1);
                    cpp_pop_state();
                    return CALL_REFUSED;
                }
                depth--;
            } else if (t == ',' && depth == 0 && !variable) {
                if (!last) break;
                // One more argument than there are parameters: the call
                // is read to its end and refused.
                extra++;
            }
            // A run of blanks comes whole, as its text. A line end is a
            // blank like any other: the expansion stands on one line, its
            // name's, whatever lines the arguments took.
            if (t == '\n')
                text += ' ';
            else
                text += (t == IDENTIFIER || t == STRING || t == ' ') ? cpp_yytext : std::string(1, static_cast<char>(t));
        }
        while (!text.empty() && (s_is_space(static_cast<unsigned char>(text.back())) || text.back() == MARK_BOUNDARY))
            text.pop_back();
        args.push_back(std::move(text));
    }
    cpp_pop_state();
    return CALL_COMPLETE;
}

// Reads the arguments of a call, whose "(" has been read, of a macro
// without parameters: complete when there are none. Arguments are counted
// to the closing parenthesis and refused as too many (1044); the end of
// input before it is 1032, as is the end of a directive's line.
call_read s_empty_args(MacroDefinition *m, long use_line, bool in_directive) {
    cpp_push_state(SC_MACROARGS);
    int depth = 0, commas = 0;
    bool text = false;
    int t;
    while ((t = cpp_lex()) != 0) {
        if (s_call_cut(t, in_directive, m, use_line)) {
            cpp_pop_state();
            return CALL_REFUSED;
        }
        if (t == ')' && depth == 0) break;
        if (t == '(') depth++;
        if (t == ')') depth--;
        if (t == ',' && depth == 0)
            commas++;
        else if (!s_is_space(t) && !s_is_boundary(t))
            text = true;
    }
    cpp_pop_state();
    if (t == 0) {
        s_post_at(use_line, 1032, m->name.c_str());
        return CALL_AT_END;
    }
    if (!text && commas == 0) return CALL_COMPLETE;
    s_post_at(use_line, 1044, m->name.c_str(), 0, commas + 1);
    return CALL_REFUSED;
}

// The argument of # as a string literal's contents: white space between
// tokens becomes one blank, and quotes and backslashes inside string and
// character literals are escaped.
std::string s_stringize(const std::string &raw) {
    std::string out;
    char quote = 0;
    bool space = false;
    for (size_t i = 0; i < raw.size(); i++) {
        char c = raw[i];
        if (c == MARK_NOEXPAND || c == MARK_BOUNDARY) continue;
        if (quote) {
            if (c == '\\') {
                out += "\\\\";
                if (i + 1 < raw.size()) {
                    char d = raw[++i];
                    if (d == '"')
                        out += "\\\"";
                    else if (d == '\\')
                        out += "\\\\";
                    else
                        out += d;
                }
                continue;
            }
            if (c == '"')
                out += "\\\"";
            else
                out += c;
            if (c == quote) quote = 0;
            continue;
        }
        if (s_is_space(static_cast<unsigned char>(c))) {
            space = !out.empty();
            continue;
        }
        if (space) {
            out += ' ';
            space = false;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            out += c == '"' ? "\\\"" : "'";
            continue;
        }
        out += c;
    }
    return out;
}

// Where the last token of text from `from` on begins; npos for none.
size_t s_last_token(const std::string &text, size_t from) {
    size_t last = std::string::npos;
    for (size_t i = from; i < text.size();) {
        const char c = text[i];
        if (s_is_space(static_cast<unsigned char>(c)) || c == MARK_BOUNDARY || c == MARK_NOEXPAND) {
            i++;
            continue;
        }
        last = i;
        i += s_token_length(text.data() + i, text.data() + text.size());
    }
    return last;
}

// A raw argument as an operand of ##. A token that the paste joins with
// another is a new token, which no longer carries the mark that kept a
// name from being expanded again; every other mark stays, so that a name
// painted once stays unexpanded (also beside a placemarker, an empty
// operand) and an earlier expansion's edges keep their tokens apart.
std::string s_paste_operand(const std::string &raw, bool first_joined, bool last_joined) {
    std::string out = raw;
    if (last_joined) {
        size_t last = s_last_token(out, 0);
        if (last != std::string::npos && last > 0 && out[last - 1] == MARK_NOEXPAND) out.erase(last - 1, 1);
    }
    if (first_joined && !out.empty() && out[0] == MARK_NOEXPAND) out.erase(0, 1);
    return out;
}

// Whether text from `from` on holds no token: a placemarker's place.
bool s_no_token(const std::string &text, size_t from) { return s_last_token(text, from) == std::string::npos; }

// Whether the token a ## made, at the end of text from `from` on (where a
// token begins), and the replacement list's text after it would be read
// as one token.
bool s_paste_joins(const std::string &text, size_t from, const std::string &body, size_t pos) {
    if (pos >= body.size()) return false;
    const char next = body[pos];
    if (next == ' ' || next == MARK_BOUNDARY || next == MARK_NOEXPAND) return false;
    const size_t last = s_last_token(text, from);
    if (last == std::string::npos) return false;
    // A few characters of what follows tell whether the token goes on.
    std::string both = text.substr(last) + body.substr(pos, 3);
    return s_token_length(both.data(), both.data() + both.size()) > text.size() - last;
}

bool s_may_expand(const std::string &text) {
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return true;
    return false;
}

}  // namespace

int s_identifier() {
    const std::string name = cpp_yytext;
    s_ident_blocked = false;
    s_ident_gap = false;
    s_ident_edge = false;
    s_ident_line_ends = 0;
    s_ident_marker_line = 0;
    MacroDefinition *m = macro_find(name);
    if (!m) return 1;
    if (cpp_macro_active(m)) {
        s_ident_blocked = true;
        return 1;
    }
    // The name's own line, for messages: the count may have passed the line
    // end the scanner read after the name. Line ends read before the
    // parenthesis are copied, so only the count tells what the call
    // itself took.
    const long use_line = cpp_token_line();
    const long counted = yylineno;
    const int caller = cpp_start_condition();
    std::vector<std::string> args;
    // Whether a marker is due after the expansion: the call in the text
    // ran over several lines (or over the end of what made its name), and
    // the expansion stands on the line of the name.
    bool resync = false;
    if (m->function_like) {
        s_macrocall_gap = 0;
        s_macrocall_newline = 0;
        s_macrocall_boundary = 0;
        s_macrocall_marker = 0;
        const bool in_directive = caller != SC_INITIAL && caller != SC_ARGEXPAND;
        s_macrocall_in_directive = in_directive;
        cpp_push_state(SC_MACROCALL);
        int t = cpp_lex();
        cpp_pop_state();
        if (t != '(') {
            if (t != 0) cpp_unput(t, s_macrocall_newline != 0);
            // The name keeps its line: what the search passed over follows
            // it. Line ends are written after it, or a marker for the line
            // of the next token where the count was left to one; white
            // space after the last line end still separates the name from
            // what follows, and the edge of an expansion is an edge still.
            s_ident_gap = s_macrocall_gap != 0;
            s_ident_edge = s_macrocall_boundary != 0;
            s_ident_line_ends = s_macrocall_newline;
            if (s_macrocall_marker) s_ident_marker_line = t != 0 ? cpp_token_line() : yylineno;
            cpp_yytext = name;
            return 1;
        }
        // The count may have taken a line end skipped here already, as the
        // scanner read it to see the name end.
        resync = s_macrocall_marker != 0 || s_macrocall_newline != 0;
        const call_read read = m->num_params() == 0 ? s_empty_args(m, use_line, in_directive)
                                                    : s_collect_args(m, args, use_line, in_directive);
        if (read != CALL_COMPLETE) {
            // Nothing is written of a refused call; the lines it took are
            // made up all the same where text goes on after it.
            if (read == CALL_REFUSED && caller == SC_INITIAL && (resync || yylineno > counted)) cpp_lineno();
            return 0;
        }
    }
    if (m->name == "_CONFIG_DECL") s_post_at(use_line, 2003);
    // A call in the text that ran over several lines leaves fewer lines
    // in the output than it took; a marker after it puts them right.
    cpp_expand_macro(m, args, caller == SC_INITIAL && (resync || yylineno > counted));
    return 0;
}

void s_write_after_name() {
    if (s_ident_marker_line > 0 && !cpp_capturing()) {
        const long line = yylineno;
        yylineno = s_ident_marker_line;
        cpp_lineno();
        yylineno = line;
    } else {
        for (int i = 0; i < s_ident_line_ends; i++) cpp_write("\n", 1);
    }
    if (s_ident_gap)
        cpp_write(" ", 1);
    else if (s_ident_edge && s_ident_line_ends == 0 && s_ident_marker_line == 0)
        cpp_boundary();
}

void cpp_expand_macro(MacroDefinition *macro, const std::vector<std::string> &args, bool resync) {
    std::string text;
    if (macro->kind == MACRO_LINE) {
        // The line of the use (of the call that holds it), not the count,
        // which has passed the line end the scanner read after it.
        text = std::to_string(cpp_token_line());
    } else if (macro->kind == MACRO_FILE) {
        text = "\"" + yyfilename + "\"";
    } else if (macro->has_body) {
        const std::string &body = macro->body;
        std::vector<std::string> expanded(args.size());
        std::vector<bool> have(args.size(), false);
        size_t pos = 0;
        // Where the tokens a ## pastes begin (or a token before them), and
        // whether the last operand is pasted onto the text after it. A
        // stringized argument's closing quote begins the text after it.
        size_t pasted_from = 0;
        bool pasting = false;
        size_t quote = 0;
        for (size_t ri = 0; ri < macro->replacements.size(); ri++) {
            const Replacement &r = macro->replacements[ri];
            const size_t segment = text.size();
            text.append(body, pos, static_cast<size_t>(r.offset) - pos);
            pos = static_cast<size_t>(r.offset);
            if (!pasting) pasted_from = std::min(segment + quote, text.size());
            pasting = false;
            quote = 0;
            if (r.param < 0 || static_cast<size_t>(r.param) >= args.size()) continue;
            const std::string &raw = args[static_cast<size_t>(r.param)];
            if (r.flags & REPL_STRINGIZE) {
                text += s_stringize(raw);
                quote = 1;
            } else if (r.flags & REPL_PASTE) {
                // Joined with what stands before it and after it, unless
                // that is a placemarker.
                const bool first_joined = (r.flags & REPL_PASTE_PREV) && !s_no_token(text, pasted_from);
                bool last_joined = (r.flags & REPL_PASTE_NEXT) != 0;
                if (last_joined && ri + 1 < macro->replacements.size()) {
                    const Replacement &next = macro->replacements[ri + 1];
                    if (static_cast<size_t>(next.offset) == pos && next.param >= 0 &&
                        static_cast<size_t>(next.param) < args.size() && !(next.flags & REPL_STRINGIZE))
                        last_joined = !s_no_token(args[static_cast<size_t>(next.param)], 0);
                }
                text += s_paste_operand(raw, first_joined, last_joined);
                pasting = (r.flags & REPL_PASTE_NEXT) != 0;
                // The token made is one: the replacement list's next token
                // stays apart from it, as a blank between keeps it (a
                // boundary while an argument is expanded, which # keeps as
                // nothing).
                if (!pasting && s_paste_joins(text, pasted_from, body, pos))
                    text += cpp_capturing() ? MARK_BOUNDARY : ' ';
            } else {
                size_t p = static_cast<size_t>(r.param);
                if (!have[p]) {
                    // An argument is macro-expanded on its own before it
                    // is substituted.
                    expanded[p] = s_may_expand(raw) ? cpp_expand_text(raw) : raw;
                    have[p] = true;
                }
                text += expanded[p];
                if (pos < body.size() && body[pos] != ' ') text += MARK_BOUNDARY;
            }
        }
        text.append(body, pos, std::string::npos);
        // Inside an argument being expanded, the closing blank only
        // separates this expansion from what follows: a boundary does that
        // without adding white space that # would later keep.
        if (cpp_capturing() && !text.empty() && text.back() == ' ') text.back() = MARK_BOUNDARY;
    }
    cpp_push_macro(macro, std::move(text), resync);
}

}  // namespace kz
