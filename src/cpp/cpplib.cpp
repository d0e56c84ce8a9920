// The preprocessor's macro table and expansion, conditional expressions,
// directive handlers, include search and the program driver.
#include "cpp/cpplib.h"

#include <popt.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>

#include "common/assert.h"
#include "common/cerror.h"
#include "common/platform.h"
#include "cpp/scan.h"

namespace kz {

// Set by s_identifier when the name it looked up is a macro that is being expanded already, so the
// name stays as it is. Cleared at the start of each lookup.
bool s_ident_blocked = false;
// Set by s_identifier when white space was skipped in a vain search for the "(" of a function-like
// macro.
bool s_ident_gap = false;
// Value of the constant read last. s_integer, s_float, s_character_constant and s_defined store it
// here; the next constant overwrites it, so a reader copies it before going on to another token.
ExprValue val = {SINT, 0, 0.0L};
// The expression parser's single token of lookahead; -1 until s_advance has read one.
int curtok = -1;
// Number of conditionals now open: #if and #ifdef add one, a matched #endif takes one away. At 0,
// an #elif, #else or #endif has nothing to belong to.
int level = 0;
// Directories in search order. Entries end in '/', so a header name can be appended as it is.
std::vector<std::string> sysinclude_dir;
// Directory part of the source path, without the closing slash; "." when the path has no
// separator.
std::string source_file_dir;
bool source_file_dir_set = false;

namespace {

// Head of a doubly linked list, newest macro first. The list owns its entries.
MacroDefinition *s_macro_list = nullptr;
// Macros removed by #undef; an expansion still being read may refer to one.
std::vector<MacroDefinition *> s_retired_macros;

bool s_is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Drops white space from the end but leaves the first `keep` characters alone, even blank ones.
// s_read_body relies on this to hold its recorded offsets inside the text.
void s_rstrip(std::string &text, size_t keep = 0) {
    size_t end = text.size();
    while (end > keep && s_is_space(static_cast<unsigned char>(text[end - 1]))) end--;
    text.resize(end);
}

// Posts a message at a given line and returns to the current one.
template <class... Args>
void s_post_at(long line, int number, Args... args) {
    // The line is put back by a destructor because post_error may throw abort_compilation; a plain
    // assignment after the call would then be skipped.
    struct restore {
        long saved;
        ~restore() { yylineno = saved; }
    } current{yylineno};
    yylineno = line;
    post_error(number, args...);
}

// Skips raw characters up to and including the end of the line.
void s_skip_line() {
    int c;
    // A negative character is the end of input; testing for the newline alone would loop forever
    // on a last line without one.
    do {
        c = cpp_input();
    } while (c != '\n' && c >= 0);
}

// Gives back a token's spelling: tokens with text of their own have it in cpp_yytext, while for
// the others the token code is taken as the character itself.
std::string s_token_text(int t) {
    if (t == IDENTIFIER || t == STRING || t == OTHER || t == PASTE || t == ELLIPSIS || t == CONSTANT)
        return cpp_yytext;
    return std::string(1, static_cast<char>(t));
}

}  // namespace

// ---------------------------------------------------------------- macros

MacroDefinition *macro_find(const std::string &name) {
    for (MacroDefinition *m = s_macro_list; m; m = m->next)
        if (m->name == name) return m;
    return nullptr;
}

// Adds an entry at the head without looking for an older one of the same name; macro_find would
// then see only the new one. Callers therefore search first.
MacroDefinition *macro_new(const std::string &name) {
    MacroDefinition *m = new MacroDefinition();
    m->name = name;
    m->next = s_macro_list;
    if (s_macro_list) s_macro_list->prev = m;
    s_macro_list = m;
    return m;
}

// For the kinds computed at expansion, such as MACRO_LINE, text is null and no body is stored. An
// identical repeat is accepted silently; a different one posts 1034 and the first definition
// stands.
void macro_new_simple(const std::string &name, const char *text, int kind) {
    MacroDefinition *m = macro_find(name);
    if (m) {
        bool same = m->kind == kind && !m->function_like && !m->variadic &&
                    (kind != MACRO_ORDINARY || (m->has_body && text && m->body == text));
        if (!same) post_error(1034, name.c_str());
        return;
    }
    m = macro_new(name);
    m->kind = kind;
    if (kind == MACRO_ORDINARY && text) {
        m->has_body = true;
        m->body = text;
    }
}

// Unlinks the macro but keeps its memory until macro_free_all. An unknown name is no error, which
// also makes #undef of an undefined name silent.
void macro_delete(const std::string &name) {
    MacroDefinition *m = macro_find(name);
    if (!m) return;
    if (m->prev)
        m->prev->next = m->next;
    else
        s_macro_list = m->next;
    if (m->next) m->next->prev = m->prev;
    // The links are cleared so that a retired entry no longer leads into the live list.
    m->next = m->prev = nullptr;
    s_retired_macros.push_back(m);
}

// Frees live and retired macros alike, so no expansion may still be in progress when it runs.
void macro_free_all() {
    while (s_macro_list) {
        MacroDefinition *m = s_macro_list;
        s_macro_list = m->next;
        delete m;
    }
    for (MacroDefinition *m : s_retired_macros) delete m;
    s_retired_macros.clear();
}

// Splits at the first '=': "N=a=b" defines N as "a=b". Both "N" and "N=" give the body "1". If the
// name exists with another body, 1034 is posted and the older definition stays.
void s_command_line_macro(const char *argument) {
    const char *eq = strchr(argument, '=');
    std::string name = eq ? std::string(argument, eq) : std::string(argument);
    std::string body = (eq && eq[1]) ? std::string(eq + 1) : std::string("1");
    MacroDefinition *m = macro_find(name);
    if (m) {
        if (!m->has_body || m->body != body) post_error(1034, name.c_str());
        return;
    }
    m = macro_new(name);
    m->has_body = true;
    m->body = body;
}

// Switches the scanner from the head of a #define to its replacement text. It may be called only
// while the scanner is in SC_DEFINE.
void cpp_startmacrobody() {
    KZ_ASSERT(cpp_start_condition() == SC_DEFINE);
    cpp_begin(SC_MACROBODY);
}

namespace {

// Position of the name in the list, or -1. With a repeated name the first position wins.
int s_param_index(const std::vector<std::string> &params, const std::string &name) {
    for (size_t i = 0; i < params.size(); i++)
        if (params[i] == name) return static_cast<int>(i);
    return -1;
}

// Reads a parameter list after "(". Returns false when the definition is
// dropped (the rest of the line has then been skipped).
bool s_read_params(const std::string &name, std::vector<std::string> &params, bool &variadic) {
    // Each round takes one parameter and the token after it: a comma goes round again, ")"
    // finishes. An empty list "()" ends through the last branch, since its first token is already
    // the ")".
    for (;;) {
        int t = cpp_lex();
        if (t == IDENTIFIER) {
            // A repeated name is reported but still added, so the parameter count matches what was
            // written.
            for (const std::string &p : params)
                if (p == cpp_yytext) post_error(1037, cpp_yytext.c_str(), name.c_str());
            params.push_back(cpp_yytext);
            t = cpp_lex();
            if (t == ')') return true;
            if (t == ',') continue;
        } else if (t == ELLIPSIS) {
            // The ellipsis becomes an ordinary last parameter with this name, so the body and the
            // argument substitution need no special case for it.
            params.push_back("__VA_ARGS__");
            variadic = true;
            t = cpp_lex();
            if (t == ')') return true;
            post_error(1036);
            // Not past the end of the directive's line.
            if (t == '\n' || t == 0) return false;
            // One stray token after the ellipsis is tolerated once 1036 is posted: "(... x)" is
            // reported and then accepted at the ")".
            t = cpp_lex();
            if (t == ')') return true;
        } else {
            // Not a parameter: the list ends here, with what was read.
            return true;
        }
        post_error(1038);
        // The offending token may itself have ended the line.
        if (t != '\n' && t != 0) s_skip_line();
        // Tells cpp_define to drop the macro without entering it in the table.
        return false;
    }
}

// Encodes the replacement list of a macro being defined, up to the end of
// its line.
void s_read_body(MacroDefinition &d, int t) {
    // Without parameters there is nothing to substitute, so # and ## do no work in such a body: #
    // is reported with 1040, and neither is stored.
    const bool with_params = d.num_params() > 0;
    bool paste = false;
    size_t own_name_mark = std::string::npos;  // where the last own-name marker stands
    std::string &body = d.body;
    // True while nothing has been appended since the last parameter was recorded, that is, when
    // that parameter is the latest item of the body.
    auto place_at_end = [&]() { return !d.replacements.empty() && static_cast<size_t>(d.replacements.back().offset) == body.size(); };

    while (t != '\n' && t != 0) {
        if (t == '#') {
            if (with_params) {
                // White space may stand between # and its operand.
                int next = cpp_lex();
                while (next == ' ') next = cpp_lex();
                int p = next == IDENTIFIER ? s_param_index(d.params, cpp_yytext) : -1;
                if (p >= 0) {
                    // The quotes are stored in the body and the offset points between them. For
                    // "#x" at the start, the body is two quotes and the offset 1, so s_stringize
                    // need not supply the outer quotes.
                    body += "\"\"";
                    d.replacements.push_back({static_cast<int>(body.size()) - 1, p, REPL_STRINGIZE});
                } else if (next != IDENTIFIER) {
                    post_error(1041);
                    // The line is already used up; reading on would take the next line into this
                    // body.
                    if (next == '\n' || next == 0) break;
                }
            } else {
                post_error(1040, d.name.c_str());
            }
            paste = false;
            t = cpp_lex();
            continue;
        }
        if (t == PASTE) {
            if (with_params) {
                paste = true;
                // The left operand was recorded before the ## was seen, so it gets its flag now.
                // For "x##y" both parameters end up flagged at offset 0, and the arguments 1 and 2
                // give "12".
                if (place_at_end()) d.replacements.back().flags |= REPL_PASTE;
                // A pasted name is a new token, not a use of this macro.
                if (own_name_mark != std::string::npos && own_name_mark + 1 + d.name.size() == body.size())
                    body.erase(own_name_mark, 1);
            }
            t = cpp_lex();
            continue;
        }
        if (t == IDENTIFIER && with_params) {
            int p = s_param_index(d.params, cpp_yytext);
            if (p >= 0) {
                // The mark keeps the text before a parameter from running into the argument: with
                // the body "-x" and the argument -1, the two minus signs stay separate tokens.
                // After ## joining is the aim, so no mark is put there.
                if (!body.empty() && !paste) body += MARK_BOUNDARY;
                // A parameter leaves no text in the body, just its offset. Offsets are recorded as
                // the body grows and so never decrease, which cpp_expand_macro needs.
                d.replacements.push_back({static_cast<int>(body.size()), p, paste ? REPL_PASTE : 0});
                paste = false;
                t = cpp_lex();
                continue;
            }
        }
        if (t == ' ') {
            // Repeated blanks shrink to one. A blank right after a parameter is kept even if the
            // body already ends in one, because that earlier blank stands before the parameter.
            bool ends_blank = !body.empty() && body.back() == ' ';
            if (!ends_blank || place_at_end()) body += ' ';
        } else if (t == IDENTIFIER && cpp_yytext == d.name) {
            // The macro's own name is stored behind a marker that keeps it from being expanded
            // again when the body is read back.
            if (!paste) {
                own_name_mark = body.size();
                body += MARK_NOEXPAND;
            }
            body += d.name;
        } else {
            body += s_token_text(t);
        }
        paste = false;
        t = cpp_lex();
    }
    // Trimming stops at the last parameter's offset, or that offset could point past the end of
    // the body.
    size_t keep = d.replacements.empty() ? 0 : static_cast<size_t>(d.replacements.back().offset);
    s_rstrip(body, keep);
    // The closing blank separates the last token of the body from whatever follows the macro's
    // use, so "#define N 1" is stored as "1 ".
    body += ' ';
}

// Bodies are compared in their stored form, in which runs of blanks have shrunk to one, so the
// amount of spacing does not make two definitions differ.
bool s_same_definition(const MacroDefinition &a, const MacroDefinition &b) {
    return a.num_params() == b.num_params() && a.variadic == b.variadic &&
           a.replacements.size() == b.replacements.size() && a.has_body == b.has_body &&
           (!a.has_body || a.body == b.body);
}

}  // namespace

// Builds the definition in a local object and enters it in the table at the end, so a definition
// given up halfway leaves no trace there.
void cpp_define() {
    int t = cpp_lex();
    if (t != IDENTIFIER) {
        post_error(1035, cpp_yytext.c_str());
        cpp_lineno();
        return;
    }
    MacroDefinition d{};
    d.name = cpp_yytext;
    // Read as a raw character because the "(" counts as a parameter list only when it touches the
    // name: "F(x)" takes a parameter, while "F (x)" is an object-like macro with the body "(x)".
    int c = cpp_input();
    bool body = false;
    if (c == '(') {
        d.function_like = true;
        if (!s_read_params(d.name, d.params, d.variadic)) {
            cpp_lineno();
            return;
        }
        body = true;
    } else if (c == ' ' || c == '\t' || c == '\v') {
        body = true;
    } else if (c != '\n' && c >= 0) {
        // Something other than white space or "(" touches the name, as in "A+1". The whole line is
        // dropped.
        post_error(1039, c);
        s_skip_line();
        cpp_lineno();
        return;
    }
    if (body) {
        cpp_startmacrobody();
        t = cpp_lex();
        while (t == ' ') t = cpp_lex();
        // Input ended where the body should begin. This ends the run: cpp_main catches the
        // exception and returns its status.
        if (t == 0) {
            post_error(1020, "#define");
            throw cpp_exit{1};
        }
        d.has_body = true;
        s_read_body(d, t);
    }

    MacroDefinition *existing = macro_find(d.name);
    if (existing) {
        // The earlier definition stays in force, whether or not the new one agrees with it.
        if (!s_same_definition(*existing, d)) post_error(1034, d.name.c_str());
    } else {
        MacroDefinition *m = macro_new(d.name);
        m->function_like = d.function_like;
        m->params = std::move(d.params);
        m->variadic = d.variadic;
        m->has_body = d.has_body;
        m->body = std::move(d.body);
        m->replacements = std::move(d.replacements);
        m->kind = MACRO_ORDINARY;
    }
    cpp_lineno();
}

void cpp_undef() {
    int t = cpp_lex();
    if (t != IDENTIFIER) {
        post_error(1030, "#undef");
        // The line has already ended here; reading one more token would swallow the start of the
        // next line.
        if (t == '\n' || t == 0) {
            cpp_lineno();
            return;
        }
    } else {
        macro_delete(cpp_yytext);
    }
    t = cpp_lex();
    if (t != '\n') {
        post_error(1020, "#undef");
        // End of input in place of the newline ends the run after the message.
        if (t == 0) throw cpp_exit{1};
    }
    cpp_lineno();
}

// ---------------------------------------------------------------- expansion

namespace {

// Collects the arguments of a call whose "(" has been read. Returns 1 when
// they are complete, 0 when the call failed and nothing is to be written.
int s_collect_args(MacroDefinition *m, std::vector<std::string> &args, long use_line) {
    // Splits the call's text into one string for each parameter. Parentheses are counted so that a
    // nested comma stays in its argument: F((a,b),c) gives "(a,b)" and "c". Arguments are kept
    // unexpanded, because # and ## need them as written.
    const int n = m->num_params();
    cpp_push_state(SC_MACROARGS);
    int depth = 0;
    for (int i = 0; i < n; i++) {
        const bool last = i == n - 1;
        // A comma does not end the last argument, so the variable one gathers the rest of the
        // call: with parameters (a, ...) the call V(1,2,3) gives "1" and "2,3".
        const bool variable = m->variadic && last;
        std::string text;
        int t = cpp_lex();
        while (t != 0 && s_is_space(t)) t = cpp_lex();
        for (;; t = cpp_lex()) {
            // Input ended inside the call. For the variable argument the call is dropped and the
            // run goes on; for a named one the run ends.
            if (t == 0) {
                if (variable) {
                    s_post_at(use_line, 1023, m->name.c_str());
                    cpp_pop_state();
                    return 0;
                }
                s_post_at(use_line, 1022, m->params[i].c_str(), m->name.c_str());
                throw cpp_exit{1};
            }
            if (t == '(') {
                depth++;
            } else if (t == ')') {
                if (depth == 0) {
                    if (last) break;
                    // Too few arguments. For F(1) with two parameters the message gets 2 as the
                    // number expected and 1 as the number found, and the call leaves nothing in
                    // the output.
                    s_post_at(use_line, 1024, m->name.c_str(), n, i + 1);
                    cpp_pop_state();
                    return 0;
                }
                depth--;
            } else if (t == ',' && depth == 0 && !last) {
                break;
            }
            text += (t == IDENTIFIER || t == STRING) ? cpp_yytext : std::string(1, static_cast<char>(t));
        }
        // Leading white space was skipped before the loop and trailing white space goes here, so
        // an argument of blanks alone becomes an empty string.
        s_rstrip(text);
        args.push_back(std::move(text));
    }
    cpp_pop_state();
    return 1;
}

// The argument of # as a string literal's contents: white space between
// tokens becomes one blank, and quotes and backslashes inside string and
// character literals are escaped.
std::string s_stringize(const std::string &raw) {
    // For example, the argument a  "b\n" comes out as a \"b\\n\". The outer quotes are not added,
    // since the macro body holds them already.
    std::string out;
    char quote = 0;
    bool space = false;
    for (size_t i = 0; i < raw.size(); i++) {
        char c = raw[i];
        // Markers are internal to the expansion and must not show up in the literal.
        if (c == MARK_NOEXPAND || c == MARK_BOUNDARY) continue;
        if (quote) {
            // The character after a backslash is taken together with it; otherwise an escaped
            // quote would be mistaken for the end of the inner literal.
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
            // The blank is only noted here and written before the next character, so blanks at
            // either end of the argument vanish.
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

// Used for the operands of ##, where a leftover marker would stand between the pieces to be
// joined.
std::string s_strip_markers(const std::string &raw) {
    std::string out;
    for (char c : raw)
        if (c != MARK_NOEXPAND && c != MARK_BOUNDARY) out += c;
    return out;
}

// A macro name needs a letter or an underscore, so text such as "12+3" can skip the separate
// expansion pass.
bool s_may_expand(const std::string &text) {
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return true;
    return false;
}

}  // namespace

// Decides what becomes of an identifier just scanned. Returns 1 when it stands as an ordinary
// name, and 0 when it is used up: either its expansion was pushed as input or the call failed and
// yields nothing.
int s_identifier() {
    // A copy, because looking for the parenthesis overwrites cpp_yytext; the text is restored from
    // it if no call follows.
    const std::string name = cpp_yytext;
    s_ident_blocked = false;
    s_ident_gap = false;
    MacroDefinition *m = macro_find(name);
    if (!m) return 1;
    // Stops endless expansion through other macros: if A is defined as B and B as A, the A met
    // inside B's text is left alone.
    if (cpp_macro_active(m)) {
        s_ident_blocked = true;
        return 1;
    }
    // Arguments may run over several lines; messages about the call should name the line where it
    // began.
    const long use_line = yylineno;
    const int caller = cpp_start_condition();
    std::vector<std::string> args;
    if (m->function_like) {
        s_macrocall_gap = 0;
        s_macrocall_newline = 0;
        s_macrocall_in_directive = caller != SC_INITIAL && caller != SC_ARGEXPAND;
        cpp_push_state(SC_MACROCALL);
        int t = cpp_lex();
        cpp_pop_state();
        if (t != '(') {
            // The token read in search of "(" belongs to the text after the name, so it goes back
            // to the scanner. End of input is not put back.
            if (t != 0) cpp_unput(t, s_macrocall_newline != 0);
            // White space skipped while looking for the parenthesis still
            // separates the name from what follows.
            s_ident_gap = s_macrocall_gap != 0;
            cpp_yytext = name;
            return 1;
        }
        // Without parameters, just white space may stand between the parentheses: F( ) expands,
        // while F(1) posts 1032 and produces nothing.
        if (m->num_params() == 0) {
            cpp_push_state(SC_MACROARGS);
            t = cpp_lex();
            while (t != 0 && s_is_space(t)) t = cpp_lex();
            cpp_pop_state();
            if (t != ')') {
                s_post_at(use_line, 1032, m->name.c_str());
                return 0;
            }
        } else if (!s_collect_args(m, args, use_line)) {
            return 0;
        }
    }
    if (m->name == "_CONFIG_DECL") s_post_at(use_line, 2003);
    // A call in the text that ran over several lines leaves fewer lines
    // in the output than it took; a marker after it puts them right.
    cpp_expand_macro(m, args, caller == SC_INITIAL && yylineno > use_line);
    return 0;
}

// Builds the expansion by copying the body up to each recorded offset and inserting the argument
// there, then pushes the result as new input. With | for the boundary mark, "a+b" and the
// arguments 1 and 2 give "1|+|2 ".
void cpp_expand_macro(MacroDefinition *macro, const std::vector<std::string> &args, bool resync) {
    std::string text;
    if (macro->kind == MACRO_LINE) {
        // __LINE__ and __FILE__ have no stored body; they are computed at each use from the
        // current position.
        text = std::to_string(yylineno);
    } else if (macro->kind == MACRO_FILE) {
        text = "\"" + yyfilename + "\"";
    } else if (macro->has_body) {
        const std::string &body = macro->body;
        // A parameter used several times in the body is expanded once, and the result is reused.
        std::vector<std::string> expanded(args.size());
        std::vector<bool> have(args.size(), false);
        size_t pos = 0;
        for (const Replacement &r : macro->replacements) {
            text.append(body, pos, static_cast<size_t>(r.offset) - pos);
            pos = static_cast<size_t>(r.offset);
            // Without a matching argument the parameter contributes nothing, and the copying of
            // the body goes on.
            if (r.param < 0 || static_cast<size_t>(r.param) >= args.size()) continue;
            const std::string &raw = args[static_cast<size_t>(r.param)];
            if (r.flags & REPL_STRINGIZE) {
                // # and ## take the argument as written. Expanding it first would turn the name of
                // a macro into its value before it is quoted or joined.
                text += s_stringize(raw);
            } else if (r.flags & REPL_PASTE) {
                text += s_strip_markers(raw);
            } else {
                size_t p = static_cast<size_t>(r.param);
                if (!have[p]) {
                    // An argument is macro-expanded on its own before it
                    // is substituted.
                    expanded[p] = s_may_expand(raw) ? cpp_expand_text(raw) : raw;
                    have[p] = true;
                }
                text += expanded[p];
                // Keeps the argument's last token apart from the body text after it; a blank there
                // does so already.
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

// ---------------------------------------------------------------- expressions

namespace {

// Each open parenthesis adds a round of recursive calls, so the limit guards the program's stack
// against a very deeply nested expression.
constexpr int MAX_EXPR_DEPTH = 1000;
int s_expr_depth = 0;

// Signed and unsigned integers share the 32 bits of ival; the type alone tells how to read them.
ExprValue s_make_int(int type, uint32_t v) { return ExprValue{type, v, 0.0L}; }
ExprValue s_truth(bool b) { return s_make_int(SINT, b ? 1u : 0u); }
int32_t s_signed(const ExprValue &v) { return static_cast<int32_t>(v.ival); }

void s_advance() { curtok = cpp_lex(); }
bool s_match(int token) { return curtok == token; }

ExprValue s_compound(int evaluate);
ExprValue s_conditional(int evaluate);
ExprValue s_unary(int evaluate);

// An identifier still present at this point is worth 0, without a message. After an error the
// value is 0 too, and the parse goes on.
ExprValue s_primary(int evaluate) {
    ExprValue v = s_make_int(SINT, 0);
    if (s_match(IDENTIFIER)) {
        s_advance();
    } else if (s_match(CONSTANT)) {
        // Copied before advancing, since reading the next token may store a new constant in val.
        v = val;
        s_advance();
    } else if (s_match('(')) {
        if (++s_expr_depth > MAX_EXPR_DEPTH) {
            post_error(1000, "#if expression nested too deeply");
            throw cpp_exit{1};
        }
        // s_expr reads its first token itself, which moves past the "(".
        v = s_expr(evaluate);
        s_expr_depth--;
        if (!s_match(')')) post_error(1002, "')'");
        // The end of the line stays: it ends the directive.
        if (!s_match('\n') && !s_match(0)) s_advance();
    } else {
        post_error(1002, "constant");
        if (!s_match('\n') && !s_match(0)) s_advance();
    }
    return v;
}

// The operators recurse into this function, so a chain such as "!-x" is applied from right to
// left.
ExprValue s_unary(int evaluate) {
    if (s_match('+')) {
        s_advance();
        return s_unary(evaluate);
    }
    if (s_match('-')) {
        s_advance();
        ExprValue v = s_unary(evaluate);
        if (v.type == LDOUBLE)
            v.fval = -v.fval;
        else
            v.ival = 0u - v.ival;
        return v;
    }
    if (s_match('!')) {
        s_advance();
        return s_truth(s_is_constant_zero(s_unary(evaluate)));
    }
    if (s_match('~')) {
        s_advance();
        ExprValue v = s_unary(evaluate);
        if (v.type == LDOUBLE) {
            post_error(1140);
            return s_make_int(SINT, 0);
        }
        v.ival = ~v.ival;
        return v;
    }
    return s_primary(evaluate);
}

ExprValue s_multiplicative(int evaluate) {
    ExprValue l = s_unary(evaluate);
    while (s_match('*') || s_match('/') || s_match('%')) {
        int op = curtok;
        s_advance();
        ExprValue r = s_unary(evaluate);
        s_arithmetic_conversions(l, r);
        // In an operand that does not count, the tokens are parsed and the type worked out, but
        // nothing is computed. That is why "0 && 1/0" gives no division message.
        if (!evaluate) continue;
        if (op == '%' && l.type == LDOUBLE) {
            post_error(1135);
            l = s_make_int(SINT, 0);
            continue;
        }
        if (op == '*') {
            if (l.type == LDOUBLE)
                l.fval *= r.fval;
            else
                l.ival *= r.ival;
            continue;
        }
        // After the message the left operand stands as the result, which avoids dividing by zero
        // here.
        if (s_is_constant_zero(r)) {
            post_error(1104);
            continue;
        }
        if (l.type == LDOUBLE) {
            l.fval /= r.fval;
        } else if (l.type == UINT) {
            l.ival = op == '/' ? l.ival / r.ival : l.ival % r.ival;
        } else {
            int32_t a = s_signed(l), b = s_signed(r);
            // This quotient does not fit in 32 signed bits and would be undefined behaviour. The
            // result wraps to the smallest value, and the remainder is 0.
            if (a == INT32_MIN && b == -1)
                l.ival = op == '/' ? static_cast<uint32_t>(INT32_MIN) : 0u;
            else
                l.ival = static_cast<uint32_t>(op == '/' ? a / b : a % b);
        }
    }
    return l;
}

// Integers are added as unsigned bits and wrap: 0x7FFFFFFF + 1 stays SINT and reads as
// -2147483648.
ExprValue s_additive(int evaluate) {
    ExprValue l = s_multiplicative(evaluate);
    while (s_match('+') || s_match('-')) {
        int op = curtok;
        s_advance();
        ExprValue r = s_multiplicative(evaluate);
        s_arithmetic_conversions(l, r);
        if (l.type == LDOUBLE)
            l.fval = op == '+' ? l.fval + r.fval : l.fval - r.fval;
        else
            l.ival = op == '+' ? l.ival + r.ival : l.ival - r.ival;
    }
    return l;
}

ExprValue s_shift(int evaluate) {
    ExprValue l = s_additive(evaluate);
    while (s_match(LSHIFT) || s_match(RSHIFT)) {
        int op = curtok;
        s_advance();
        ExprValue r = s_additive(evaluate);
        s_arithmetic_conversions(l, r);
        if (l.type == LDOUBLE) {
            post_error(1136);
            continue;
        }
        // Shifting a 32-bit value by 32 or more is undefined in C++, so five bits of the count are
        // used: 1 << 33 gives 2.
        unsigned count = r.ival & 31u;
        if (op == LSHIFT)
            l.ival <<= count;
        else if (l.type == SINT)
            l.ival = static_cast<uint32_t>(s_signed(l) >> count);
        else
            l.ival >>= count;
    }
    return l;
}

// Looks at the type of the first operand only, so both must have been through
// s_arithmetic_conversions. After it, -1 < 1U compares 4294967295 with 1 and is false. The default
// case is NE.
bool s_compare(int op, const ExprValue &a, const ExprValue &b) {
    if (a.type == LDOUBLE) {
        switch (op) {
        case '<': return a.fval < b.fval;
        case '>': return a.fval > b.fval;
        case LE: return a.fval <= b.fval;
        case GE: return a.fval >= b.fval;
        case EQ: return a.fval == b.fval;
        default: return a.fval != b.fval;
        }
    }
    if (a.type == UINT) {
        switch (op) {
        case '<': return a.ival < b.ival;
        case '>': return a.ival > b.ival;
        case LE: return a.ival <= b.ival;
        case GE: return a.ival >= b.ival;
        case EQ: return a.ival == b.ival;
        default: return a.ival != b.ival;
        }
    }
    int32_t x = s_signed(a), y = s_signed(b);
    switch (op) {
    case '<': return x < y;
    case '>': return x > y;
    case LE: return x <= y;
    case GE: return x >= y;
    case EQ: return x == y;
    default: return x != y;
    }
}

// One comparison level: operators of equal precedence, each giving SINT 1 or 0.
template <class Next>
ExprValue s_comparisons(int evaluate, std::initializer_list<int> ops, Next next) {
    // Works from left to right: 3 > 2 > 1 first becomes 1 > 1 and so gives 0.
    ExprValue l = next(evaluate);
    for (;;) {
        int op = curtok;
        bool found = false;
        for (int o : ops) found = found || o == op;
        if (!found) return l;
        s_advance();
        ExprValue r = next(evaluate);
        s_arithmetic_conversions(l, r);
        l = s_truth(s_compare(op, l, r));
    }
}

// Each level passes the next tighter one as its operand parser; this nesting alone sets the
// precedence. Thus 1 < 2 == 1 compares the result of 1 < 2 with 1.
ExprValue s_relational(int evaluate) { return s_comparisons(evaluate, {'<', '>', LE, GE}, s_shift); }
ExprValue s_equality(int evaluate) { return s_comparisons(evaluate, {EQ, NE}, s_relational); }

// One level for &, ^ or |. A floating operand posts the given message and the left operand is
// carried on.
template <class Next>
ExprValue s_bitwise(int evaluate, int op, int message, Next next) {
    ExprValue l = next(evaluate);
    while (s_match(op)) {
        s_advance();
        ExprValue r = next(evaluate);
        s_arithmetic_conversions(l, r);
        if (l.type == LDOUBLE) {
            post_error(message);
            continue;
        }
        if (op == '&')
            l.ival &= r.ival;
        else if (op == '^')
            l.ival ^= r.ival;
        else
            l.ival |= r.ival;
    }
    return l;
}

// & binds tighter than ^, and ^ tighter than |: 1 | 2 ^ 3 & 2 becomes 1 | (2 ^ 2), which is 1.
ExprValue s_band(int evaluate) { return s_bitwise(evaluate, '&', 1137, s_equality); }
ExprValue s_bxor(int evaluate) { return s_bitwise(evaluate, '^', 1139, s_band); }
ExprValue s_bor(int evaluate) { return s_bitwise(evaluate, '|', 1138, s_bxor); }

// The right operand is parsed even when the left one is zero, since its tokens must be consumed,
// but then with evaluation off.
ExprValue s_land(int evaluate) {
    ExprValue l = s_bor(evaluate);
    while (s_match(ANDAND)) {
        s_advance();
        bool left = !s_is_constant_zero(l);
        bool used = evaluate && left;
        ExprValue r = s_bor(used);
        l = s_truth(used && left && !s_is_constant_zero(r));
    }
    return l;
}

ExprValue s_lor(int evaluate) {
    ExprValue l = s_land(evaluate);
    while (s_match(OROR)) {
        s_advance();
        bool left = !s_is_constant_zero(l);
        bool used = evaluate && !left;
        ExprValue r = s_land(used);
        // An unused right operand means that the left one was nonzero, hence 1, or that evaluation
        // is off, where the result does not count.
        l = s_truth(!used || !s_is_constant_zero(r));
    }
    return l;
}

// Parses both branches but evaluates just the chosen one: in "1 ? 2 : 1/0" the division is passed
// over. The right branch recurses, so a chain of conditionals groups from the right.
ExprValue s_conditional(int evaluate) {
    ExprValue c = s_lor(evaluate);
    while (s_match('?')) {
        s_advance();
        bool zero = s_is_constant_zero(c);
        ExprValue middle = s_compound(evaluate && !zero);
        if (!s_match(':')) {
            post_error(1002, ":");
            return middle;
        }
        s_advance();
        ExprValue right = s_conditional(evaluate && zero);
        c = zero ? right : middle;
    }
    return c;
}

// The comma operator: the value of the last expression is the result.
ExprValue s_compound(int evaluate) {
    ExprValue v = s_conditional(evaluate);
    while (s_match(',')) {
        s_advance();
        v = s_conditional(evaluate);
    }
    return v;
}

}  // namespace

// Entry point for a directive's condition and for a parenthesized part. On return, curtok is the
// first token after the expression, which the caller has to check.
ExprValue s_expr(int evaluate) {
    s_advance();
    return s_compound(evaluate);
}

int s_is_constant_zero(const ExprValue &v) {
    if (v.type == LDOUBLE) return v.fval == 0.0L;
    return v.ival == 0;
}

// Brings both operands to one type: floating if either is, else unsigned if either is. Going from
// SINT to UINT changes the type and not the bits, so -1 becomes 4294967295.
void s_arithmetic_conversions(ExprValue &a, ExprValue &b) {
    auto to_float = [](ExprValue &v) {
        if (v.type == SINT)
            v.fval = static_cast<long double>(static_cast<int32_t>(v.ival));
        else if (v.type == UINT)
            v.fval = static_cast<long double>(v.ival);
        v.type = LDOUBLE;
    };
    if (a.type == LDOUBLE || b.type == LDOUBLE) {
        to_float(a);
        to_float(b);
    } else if (a.type == UINT || b.type == UINT) {
        a.type = b.type = UINT;
    }
}

// Strips the suffix letters from the end, then converts and stores the result in val. Of the
// suffixes, only U affects the type.
void s_integer(const char *text, int decimal) {
    std::string t = text;
    size_t end = t.size();
    bool is_unsigned = false;
    while (end > 0 && strchr("LUlu", t[end - 1])) {
        if (t[end - 1] == 'U' || t[end - 1] == 'u') is_unsigned = true;
        end--;
    }
    std::string digits = t.substr(0, end);
    if (decimal) {
        if (is_unsigned) {
            unsigned long long v = strtoull(digits.c_str(), nullptr, 10);
            // A value too large for 32 bits is held at the limit: 5000000000U becomes 4294967295.
            val = s_make_int(UINT, v > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(v));
        } else {
            long long v = strtoll(digits.c_str(), nullptr, 10);
            // A decimal without U stays signed, so 3000000000 is held at 2147483647 and does not
            // turn unsigned.
            val = s_make_int(SINT, v > 0x7FFFFFFFll ? 0x7FFFFFFFu : static_cast<uint32_t>(v));
        }
        return;
    }
    unsigned long long v;
    // The binary prefix is skipped by hand and the rest read in base 2, so 0b101 gives 5.
    // Otherwise base 0 picks hexadecimal after 0x and octal after a leading 0.
    if (digits.size() > 1 && (digits[1] == 'b' || digits[1] == 'B'))
        v = strtoull(digits.c_str() + 2, nullptr, 2);
    else
        v = strtoull(digits.c_str(), nullptr, 0);
    uint32_t u = v > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
    // Unlike a decimal, a constant in another base turns unsigned when its top bit is set:
    // 0x7FFFFFFF is SINT, 0x80000000 is UINT.
    val = s_make_int(is_unsigned || (u & 0x80000000u) ? UINT : SINT, u);
}

void s_character_constant() {
    std::string s = cpp_yytext;
    if (!s.empty() && s[0] == 'L') s.erase(0, 1);
    if (s.size() >= 2) s = s.substr(1, s.size() - 2);
    if (s.empty()) {
        val = s_make_int(SINT, 0);
        return;
    }
    if (s[0] != '\\') {
        // The character is sign-extended, so the byte 0xE9 gives -23. Further characters in the
        // constant are ignored.
        val = s_make_int(SINT, static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(s[0]))));
        return;
    }
    char e = s.size() > 1 ? s[1] : 0;
    if (e >= '0' && e <= '9') {
        // Digits are read as octal, so '\101' gives 65. Escapes yield UINT where plain characters
        // yield SINT, which matters in later comparisons.
        val = s_make_int(UINT, static_cast<uint32_t>(strtoul(s.c_str() + 1, nullptr, 8)));
        return;
    }
    if (e == 'x') {
        val = s_make_int(UINT, static_cast<uint32_t>(strtoul(s.c_str() + 2, nullptr, 16)));
        return;
    }
    // The two tables run in parallel: a letter's position here selects its value in the next one,
    // so a new escape must go into both at the same place.
    static const char escapes[] = "\"'?\\abfnrtv";
    static const uint32_t values[] = {34, 39, 63, 92, 7, 8, 12, 10, 13, 9, 11};
    // strchr also finds the terminating zero, which would give an index past the end of the
    // values; the test on e prevents that.
    const char *hit = e ? strchr(escapes, e) : nullptr;
    if (hit) {
        val = s_make_int(UINT, values[hit - escapes]);
        return;
    }
    post_error(1103, s.c_str());
    val = s_make_int(UINT, 0);
}

void s_float(const char *text) {
    val.type = LDOUBLE;
    val.ival = 0;
    val.fval = static_cast<long double>(strtod(text, nullptr));
}

// Leaves 1 or 0 in val as a signed constant. The 0 is set first so that the early returns after an
// error mean "not defined".
void s_defined() {
    val = s_make_int(SINT, 0);
    int t = cpp_lex();
    std::string name;
    if (t == '(') {
        t = cpp_lex();
        if (t != IDENTIFIER) {
            post_error(1030, "'defined'");
            return;
        }
        name = cpp_yytext;
        t = cpp_lex();
        // A missing ")" is reported, but the name has been read and still decides the result.
        if (t != ')') post_error(1031, ')');
    } else if (t == IDENTIFIER) {
        name = cpp_yytext;
    } else {
        post_error(1031, '(');
        return;
    }
    val.ival = macro_find(name) ? 1u : 0u;
}

// ---------------------------------------------------------------- directives

void cpp_add_sysinclude_dir(const char *dir) {
    // Backslashes become slashes and a closing slash is added, so "inc\sys" is stored as
    // "inc/sys/".
    std::string d = dir;
    for (char &c : d)
        if (c == '\\') c = '/';
    if (d.empty() || d.back() != '/') d += '/';
    sysinclude_dir.push_back(d);
}

// Splits at semicolons and keeps the order: "a;b" adds "a/" and then "b/". A semicolon at the very
// end adds nothing more.
void cpp_add_sysinclude_dir_list(const char *list) {
    std::string copy = list;
    size_t start = 0;
    while (start < copy.size()) {
        size_t semi = copy.find(';', start);
        if (semi == std::string::npos) semi = copy.size();
        cpp_add_sysinclude_dir(copy.substr(start, semi - start).c_str());
        start = semi + 1;
    }
}

// Tries the name as given, then the include directories in order, by opening each candidate for
// reading. The file is closed again, as just its path is returned. An empty result means not
// found, already reported.
std::string makeCommandLineIncFileName(const char *name) {
    if (FILE *f = fopen(name, "r")) {
        fclose(f);
        return name;
    }
    for (const std::string &dir : sysinclude_dir) {
        std::string path = dir + name;
        if (FILE *f = fopen(path.c_str(), "r")) {
            fclose(f);
            return path;
        }
    }
    post_error(1027, name);
    return std::string();
}

namespace {

// The line of the #include being carried out.
long s_directive_line = 0;

// On success the open file is handed to the scanner, which continues with it as input. False means
// that nothing has changed, so the caller can try the next place.
bool s_try_include(const std::string &path) {
    FILE *f = fopen(path.c_str(), "r");
    if (!f) return false;
    cpp_new_include_file(f, path, s_directive_line);
    return true;
}

// Returns 0 even when no directory has the header: the message is posted and scanning goes on
// after the directive.
int s_include_system_header(const std::string &name) {
    for (const std::string &dir : sysinclude_dir)
        if (s_try_include(dir + name)) return 0;
    post_error(1027, name.c_str());
    return 0;
}

// Search order for a quoted name: the directory recorded by setSourceFile, then the name as given,
// then the include directories. The first file that opens is taken.
int include_user_file(const std::string &name) {
    if (source_file_dir_set && s_try_include(source_file_dir + "/" + name)) return 0;
    if (s_try_include(name)) return 0;
    return s_include_system_header(name);
}

// Reads a header name up to its terminator; false at the end of input.
bool s_get_header_name(char terminator, std::string &name) {
    for (;;) {
        int t = cpp_lex();
        if (t == 0) return false;
        // The terminator may arrive under its own code or as an identifier of one character; both
        // end the name.
        if (t == terminator || (t == IDENTIFIER && cpp_yytext.size() == 1 && cpp_yytext[0] == terminator)) return true;
        name += t == IDENTIFIER ? cpp_yytext : std::string(1, static_cast<char>(t));
    }
}

int s_include_form(char terminator, long line) {
    std::string name;
    if (!s_get_header_name(terminator, name)) {
        // Posted at the directive's line, because the search for the terminator has run to the end
        // of the input.
        s_post_at(line, 1025, terminator);
        return 1;
    }
    return terminator == '"' ? include_user_file(name) : s_include_system_header(name);
}

}  // namespace

int cpp_include() {
    long line = yylineno;
    // Kept for s_try_include, which passes the line on with the file it opened.
    s_directive_line = line;
    int t = cpp_lex();
    if (t == '"') return s_include_form('"', line);
    if (t == '<') return s_include_form('>', line);
    post_error(1026);
    return 0;
}

void cpp_line() {
    int t = cpp_lex();
    if (t != CONSTANT) {
        post_error(1016);
        cpp_lineno();
        return;
    }
    long number = val.type == SINT ? static_cast<long>(static_cast<int32_t>(val.ival)) : static_cast<long>(val.ival);
    t = cpp_lex();
    if (t == STRING) {
        yyfilename = cpp_yytext.size() >= 2 ? cpp_yytext.substr(1, cpp_yytext.size() - 2) : std::string();
        t = cpp_lex();
    }
    if (t != '\n') post_error(1020, "#line");
    // Set after the rest of the line has been read, so that the message for extra text above still
    // carries the directive's own line.
    yylineno = number;
    cpp_lineno();
}

void cpp_error() {
    std::string text;
    // The message text is put together again from the tokens up to the end of the line.
    for (int t = cpp_lex(); t != '\n' && t != 0; t = cpp_lex()) text += s_token_text(t);
    post_error(1099, text.c_str());
}

namespace {

// Evaluates the condition and gives 1 for nonzero, 0 for zero. Text left after the expression is
// reported, but the value found still decides.
int s_condition(const char *directive) {
    ExprValue v = s_expr(1);
    if (!s_match('\n')) post_error(1029, directive);
    cpp_lineno();
    return !s_is_constant_zero(v);
}

int s_else_endif(const char *directive) {
    int t = cpp_lex();
    if (t != '\n') post_error(1020, directive);
    cpp_lineno();
    // Tested once the directive's line has been used up, so that scanning can resume on the next
    // line after -1 too.
    if (level == 0) {
        post_error(1028, directive);
        return -1;
    }
    return 0;
}

}  // namespace

int cpp_if() {
    // Counted before the condition is read, so the matching #endif finds an open level even if the
    // condition is wrong.
    level++;
    return s_condition("#if");
}

int cpp_ifdef() {
    level++;
    int t = cpp_lex();
    if (t == IDENTIFIER) return macro_find(cpp_yytext) ? 1 : 0;
    // Without a name the condition counts as false.
    post_error(1030, "#ifdef");
    return 0;
}

int cpp_elif() {
    if (level == 0) {
        post_error(1028, "#elif");
        return -1;
    }
    return s_condition("#elif");
}

int cpp_else() { return s_else_endif("#else"); }

int cpp_endif() {
    int r = s_else_endif("#endif");
    // Lowered only for a matched #endif, which keeps the level from falling below 0.
    if (r == 0) level--;
    return r;
}

// ---------------------------------------------------------------- driver

namespace {

int verbose = 0;

// Runs the scanner over the current input to its end.
void s_run_pass() {
    // The tokens are dropped here: the pass is run for what the scanner does while reading.
    while (cpp_lex() != 0) {
    }
}

}  // namespace

// Records the directory for quoted includes and makes the file the scanner's input. "src/a.c"
// gives "src" and "a.c" gives "."; a backslash counts as separator only if the path has no slash.
// A file that cannot be opened ends the compilation.
void setSourceFile(const std::string &path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) slash = path.rfind('\\');
    source_file_dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    source_file_dir_set = true;
    yyfilename = path;
    FILE *f = fopen(path.c_str(), "r");
    if (!f) {
        post_error(1500, path.c_str());
        throw abort_compilation{1};
    }
    cpp_set_input(f);
}

void show_diagnostic_counts() {
    if (error_level > 0) printf("Errors:    %d\n", get_error_count());
    if (error_level > 1) printf("Warnings:  %d\n", get_warning_count());
    if (error_level > 2) printf("Messages:  %d\n", get_message_count());
}

// The scanner is reset first, as it may still hold expansions that refer to the macros freed next.
void cpp_reset_for_tests() {
    cpp_scan_reset();
    macro_free_all();
    sysinclude_dir.clear();
    source_file_dir.clear();
    source_file_dir_set = false;
    level = 0;
    curtok = -1;
    val = s_make_int(SINT, 0);
}

int cpp_main(int argc, const char **argv) {
    assert_uses_c_library = true;

    // Shared by the options that take a string. popt allocates the value, so the loop frees it and
    // clears the pointer after each option.
    char *opt = nullptr;
    std::string output_name, error_name, include_file;
    bool have_output = false, have_error = false, have_include_file = false;
    static const char define_help[] =
        "define a macro. if no replacement text is given, the macro is defined with replacement text \"1\".";
    // A row whose fourth number is 0, here the diagnostic level, is stored by popt itself and does
    // not come back from poptGetNextOpt, so the switch has no case for it.
    struct poptOption options[] = {
        {"include", 'i', POPT_ARG_STRING, &opt, 'i', "add to system include path", "path"},
        {"output", 'o', POPT_ARG_STRING, &opt, 'o', "set output file name", "name"},
        {"error", 'e', POPT_ARG_STRING, &opt, 'e', "output error messages to file 'name'", "name"},
        {"define", 'd', POPT_ARG_STRING, &opt, 'd', define_help, "name[=text]"},
        {"diagnostic-level", 'w', POPT_ARG_INT, &error_level, 0, "Set diagnostic level (default = 2)", "{ 1 | 2 | 3 }"},
        {"suppress-message", 0, POPT_ARG_STRING, &opt, 's', "Suppress message <n>", "<n>"},
        {"verbose", 'v', POPT_ARG_NONE, nullptr, 'v', "Show diagnostic counts", nullptr},
        {"include-file", 'z', POPT_ARG_STRING, &opt, 'z', "Force include a file", nullptr},
        POPT_AUTOHELP POPT_TABLEEND};

    poptContext con = poptGetContext("cppkz", argc, argv, options, 0);
    int rc;
    while ((rc = poptGetNextOpt(con)) > 0) {
        const char *arg = opt ? opt : "";
        switch (rc) {
        case 'i': cpp_add_sysinclude_dir_list(arg); break;
        case 'o':
            output_name = arg;
            have_output = true;
            break;
        case 'e':
            error_name = arg;
            have_error = true;
            break;
        case 'd': s_command_line_macro(arg); break;
        case 's': {
            char *end = nullptr;
            errno = 0;
            long n = strtol(arg, &end, 0);
            // The whole argument must be a number in range. Numbers up to 1199 are refused,
            // because those messages may not be suppressed.
            if (!*arg || *end || errno)
                fprintf(stderr, "%s:  %s\n", poptBadOption(con, 0), poptStrerror(POPT_ERROR_BADNUMBER));
            else if (n <= 1199)
                fprintf(stderr, "%s:  %s\n", poptBadOption(con, 0), "error messages cannot be suppressed\n");
            else
                suppress_message(static_cast<int>(n));
            break;
        }
        case 'v': verbose = 1; break;
        case 'z':
            include_file = arg;
            have_include_file = true;
            break;
        default: break;
        }
        free(opt);
        opt = nullptr;
    }
    // popt returns -1 at the normal end of the options; lower values are errors.
    if (rc < -1) {
        fprintf(stderr, "%s: %s\n", poptBadOption(con, POPT_BADOPTION_NOALIAS), poptStrerror(rc));
        poptFreeContext(con);
        return 1;
    }
    // Copied into strings because the context that holds the arguments is freed just below.
    std::vector<std::string> sources;
    while (const char *a = poptGetArg(con)) sources.push_back(a);
    poptFreeContext(con);

    // Reported on stderr, since without this name there is no error file to write to.
    if (!have_error) {
        fprintf(stderr, "cppkz: an error file must be named with -e\n");
        return 1;
    }

    try {
        delete_file(error_name);
        if (error_init(error_name.c_str())) {
            printf("unable to open file %s", error_name.c_str());
            fflush(stdout);
            return 1;
        }
        if (verbose) atexit(show_diagnostic_counts);

        // The clock is read once, so __DATE__ and __TIME__ have the same value throughout the run.
        // The quotes added below make them expand to string literals.
        char date[64], clock[64];
        time_t now = time(nullptr);
        struct tm local;
        localtime_r(&now, &local);
        strftime(date, sizeof date, "%b %d %Y", &local);
        strftime(clock, sizeof clock, "%H:%M:%S", &local);
        const std::string yydate = std::string("\"") + date + "\"";
        const std::string yytime = std::string("\"") + clock + "\"";

        macro_new_simple("__LINE__", nullptr, MACRO_LINE);
        macro_new_simple("__FILE__", nullptr, MACRO_FILE);
        macro_new_simple("__DATE__", yydate.c_str(), MACRO_ORDINARY);
        macro_new_simple("__TIME__", yytime.c_str(), MACRO_ORDINARY);
        macro_new_simple("__STDC__", "1", MACRO_ORDINARY);

        FILE *out = stdout;
        if (have_output) {
            out = fopen(output_name.c_str(), "w");
            if (!out) {
                post_error(1500, output_name.c_str());
                throw abort_compilation{1};
            }
        }
        cpp_set_output(out);

        if (!sources.empty()) {
            yyfilename = sources[0];
            yylineno = 1;
            cpp_lineno();
        }

        // The forced file gets a complete pass of its own before the source. Its macros stay
        // defined; the scanner state, source directory and conditional level are reset, so an #if
        // left open in it does not reach into the source.
        if (have_include_file) {
            std::string path = makeCommandLineIncFileName(include_file.c_str());
            if (path.empty()) throw abort_compilation{1};
            yylineno = 1;
            cpp_lineno();
            setSourceFile(path);
            yylineno = 1;
            cpp_lineno();
            // The handle is taken before the pass so that the file can still be closed after the
            // scanner has been reset.
            FILE *forced = cpp_get_input();
            s_run_pass();
            cpp_scan_reset();
            source_file_dir.clear();
            source_file_dir_set = false;
            level = 0;
            fclose(forced);
        }

        if (!sources.empty()) {
            setSourceFile(sources[0]);
        } else {
            cpp_set_input(stdin);
            yyfilename.clear();
        }
        yylineno = 1;
        cpp_lineno();
        s_run_pass();
        // Reported after the first source has been processed; the others are not read.
        if (sources.size() > 1) post_error(1033);
    } catch (const abort_compilation &) {
    } catch (const cpp_exit &e) {
        // cpp_exit returns its own status directly. An abort_compilation falls through instead,
        // and the error count below decides the status.
        fflush(nullptr);
        return e.status;
    }

    // The count is taken before error_uninit shuts the error reporting down.
    int errors = get_error_count();
    fflush(nullptr);
    error_uninit();
    return errors != 0 ? 1 : 0;
}

}  // namespace kz
