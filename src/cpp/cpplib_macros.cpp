// The macro table, command-line and predefined macros, and the #define
// and #undef directives that fill it.
#include <cstring>
#include <string>
#include <unordered_map>

#include "common/assert.h"
#include "common/cerror.h"
#include "common/strutil.h"
#include "cpp/cpplib.h"
#include "cpp/cpplib_support.h"
#include "cpp/scan.h"

namespace kz {

namespace {

// Every macro, most recent definition first.
MacroDefinition *s_macro_list = nullptr;
// The same macros by name, so that the lookup done for every identifier
// of the text does not walk the list. Names are unique in the list.
std::unordered_map<std::string, MacroDefinition *> s_macro_index;
// Macros removed by #undef; an expansion still being read may refer to one.
std::vector<MacroDefinition *> s_retired_macros;

}  // namespace

MacroDefinition *macro_find(const std::string &name) {
    auto found = s_macro_index.find(name);
    return found == s_macro_index.end() ? nullptr : found->second;
}

MacroDefinition *macro_new(const std::string &name) {
    MacroDefinition *m = new MacroDefinition();
    m->name = name;
    bool added = s_macro_index.emplace(name, m).second;
    KZ_ASSERT(added);
    m->next = s_macro_list;
    if (s_macro_list) s_macro_list->prev = m;
    s_macro_list = m;
    return m;
}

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

void macro_delete(const std::string &name) {
    MacroDefinition *m = macro_find(name);
    if (!m) return;
    s_macro_index.erase(name);
    if (m->prev)
        m->prev->next = m->next;
    else
        s_macro_list = m->next;
    if (m->next) m->next->prev = m->prev;
    m->next = m->prev = nullptr;
    s_retired_macros.push_back(m);
}

void macro_free_all() {
    while (s_macro_list) {
        MacroDefinition *m = s_macro_list;
        s_macro_list = m->next;
        delete m;
    }
    s_macro_index.clear();
    for (MacroDefinition *m : s_retired_macros) delete m;
    s_retired_macros.clear();
}

void s_command_line_macro(const char *argument) {
    // A name no identifier can match would define nothing the source can
    // use: the option is refused, naming it.
    if (!definition_names_macro(argument)) {
        post_error(1035, (std::string("-d") + argument).c_str());
        return;
    }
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

void cpp_startmacrobody() {
    KZ_ASSERT(cpp_start_condition() == SC_DEFINE);
    cpp_begin(SC_MACROBODY);
}

namespace {

int s_param_index(const std::vector<std::string> &params, const std::string &name) {
    for (size_t i = 0; i < params.size(); i++)
        if (params[i] == name) return static_cast<int>(i);
    return -1;
}

// Reads a parameter list after "(". Returns false when the definition is
// dropped (the rest of the line has then been skipped). The list never
// goes on past its line.
bool s_read_params(const std::string &name, std::vector<std::string> &params, bool &variadic) {
    for (;;) {
        int t = cpp_lex();
        if (t == IDENTIFIER) {
            for (const std::string &p : params)
                if (p == cpp_yytext) s_post_at(s_line_of(t), 1037, cpp_yytext.c_str(), name.c_str());
            params.push_back(cpp_yytext);
            t = cpp_lex();
            if (t == ')') return true;
            if (t == ',') continue;
        } else if (t == ELLIPSIS) {
            params.push_back("__VA_ARGS__");
            variadic = true;
            t = cpp_lex();
            if (t == ')') return true;
            s_post_at(s_line_of(t), 1036);
            if (t == '\n' || t == 0) return false;
            t = cpp_lex();
            if (t == ')') return true;
        } else if (t == ')') {
            // The list ends here, with what was read.
            return true;
        }
        s_post_at(s_line_of(t), 1038);
        // The offending token may itself have ended the line.
        if (t != '\n' && t != 0) s_rest_of_directive(nullptr);
        return false;
    }
}

// Encodes the replacement list of a macro being defined, up to the end of
// its line.
void s_read_body(MacroDefinition &d, int t) {
    const bool with_params = d.num_params() > 0;
    bool paste = false;
    size_t own_name_mark = std::string::npos;  // where the last own-name marker stands
    std::string &body = d.body;
    auto place_at_end = [&]() { return !d.replacements.empty() && static_cast<size_t>(d.replacements.back().offset) == body.size(); };

    while (t != '\n' && t != 0) {
        if (t == '#') {
            if (with_params) {
                // White space may stand between # and its operand.
                int next = cpp_lex();
                while (next == ' ') next = cpp_lex();
                int p = next == IDENTIFIER ? s_param_index(d.params, cpp_yytext) : -1;
                if (p >= 0) {
                    body += "\"\"";
                    d.replacements.push_back({static_cast<int>(body.size()) - 1, p, REPL_STRINGIZE});
                } else if (next != IDENTIFIER) {
                    s_post_at(s_line_of(next), 1041);
                    if (next == '\n' || next == 0) break;
                }
            } else {
                s_post_at(s_line_of(t), 1040, d.name.c_str());
            }
            paste = false;
            t = cpp_lex();
            continue;
        }
        if (t == PASTE) {
            paste = true;
            if (with_params && place_at_end()) d.replacements.back().flags |= REPL_PASTE | REPL_PASTE_NEXT;
            // A pasted name is a new token, not a use of this macro, in a
            // macro without parameters too.
            if (own_name_mark != std::string::npos && own_name_mark + 1 + d.name.size() == body.size()) {
                body.erase(own_name_mark, 1);
                own_name_mark = std::string::npos;
            }
            t = cpp_lex();
            continue;
        }
        if (t == IDENTIFIER && with_params) {
            int p = s_param_index(d.params, cpp_yytext);
            if (p >= 0) {
                if (!body.empty() && !paste) body += MARK_BOUNDARY;
                d.replacements.push_back({static_cast<int>(body.size()), p, paste ? REPL_PASTE | REPL_PASTE_PREV : 0});
                paste = false;
                t = cpp_lex();
                continue;
            }
        }
        if (t == ' ') {
            bool ends_blank = !body.empty() && body.back() == ' ';
            if (!ends_blank || place_at_end()) body += ' ';
        } else if (t == IDENTIFIER && cpp_yytext == d.name) {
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
    size_t keep = d.replacements.empty() ? 0 : static_cast<size_t>(d.replacements.back().offset);
    s_rstrip(body, keep);
    body += ' ';
}

bool s_same_definition(const MacroDefinition &a, const MacroDefinition &b) {
    return a.num_params() == b.num_params() && a.variadic == b.variadic &&
           a.replacements.size() == b.replacements.size() && a.has_body == b.has_body &&
           (!a.has_body || a.body == b.body);
}

}  // namespace

void cpp_define() {
    const long line = cpp_token_line();
    int t = cpp_lex();
    if (t != IDENTIFIER) {
        // A missing name is said as for #undef; the rest of a line whose
        // name is wrong is no text either.
        if (t == '\n' || t == 0) {
            s_post_at(s_line_of(t), 1030, "#define");
        } else {
            s_post_at(s_line_of(t), 1035, cpp_yytext.c_str());
            s_rest_of_directive(nullptr);
        }
        cpp_lineno();
        return;
    }
    MacroDefinition d{};
    d.name = cpp_yytext;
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
        s_post_at(s_line_of(c), 1039, c);
        s_rest_of_directive(nullptr);
        cpp_lineno();
        return;
    }
    if (body) {
        cpp_startmacrobody();
        t = cpp_lex();
        while (t == ' ') t = cpp_lex();
        if (t == 0) {
            post_error(1020, "#define");
            throw cpp_exit{1};
        }
        d.has_body = true;
        s_read_body(d, t);
    }

    MacroDefinition *existing = macro_find(d.name);
    if (existing) {
        if (!s_same_definition(*existing, d)) s_post_at(line, 1034, d.name.c_str());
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
        s_post_at(s_line_of(t), 1030, "#undef");
        if (t != '\n' && t != 0) s_rest_of_directive(nullptr);
        cpp_lineno();
        return;
    }
    macro_delete(cpp_yytext);
    bool extra = false;
    if (s_rest_of_directive("#undef", &extra) < 0 && !extra) {
        // The end of input right after the name ends the run.
        s_post_at(cpp_token_line(), 1020, "#undef");
        throw cpp_exit{1};
    }
    cpp_lineno();
}

}  // namespace kz
