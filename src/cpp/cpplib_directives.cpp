// The directives other than #define and #undef: #include with its search
// along the include directories, #line, #error, and the conditions of
// conditional inclusion.
#include <cstdio>
#include <string>

#include "common/cerror.h"
#include "cpp/cpplib.h"
#include "cpp/cpplib_support.h"
#include "cpp/scan.h"

namespace kz {

int level = 0;
std::vector<OpenConditional> open_conditionals;
std::vector<std::string> sysinclude_dir;
std::string source_file_dir;
bool source_file_dir_set = false;

void cpp_add_sysinclude_dir(const char *dir) {
    std::string d = dir;
    for (char &c : d)
        if (c == '\\') c = '/';
    if (d.empty() || d.back() != '/') d += '/';
    sysinclude_dir.push_back(d);
}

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

namespace {

// Whether the forced include file is at path; a file there that may not be
// read is refused (*refused) and ends the search.
bool s_readable(const std::string &path, bool *refused) {
    FILE *f = nullptr;
    include_open found = cpp_open_include(path, &f, yylineno);
    *refused = found == INCLUDE_REFUSED;
    if (f) fclose(f);
    return found != INCLUDE_ABSENT;
}

}  // namespace

std::string makeCommandLineIncFileName(const char *name) {
    bool refused = false;
    if (s_readable(name, &refused)) return refused ? std::string() : name;
    for (const std::string &dir : sysinclude_dir) {
        std::string path = dir + name;
        if (s_readable(path, &refused)) return refused ? std::string() : path;
    }
    post_error(1027, name);
    return std::string();
}

namespace {

// The line of the #include being carried out.
long s_directive_line = 0;
// The line whose end follows the included file: the directive's last.
long s_resume_line = 0;

// Whether the search ends at path: the file is entered, or refused.
bool s_try_include(const std::string &path) {
    FILE *f = nullptr;
    include_open found = cpp_open_include(path, &f, s_directive_line);
    if (found == INCLUDE_OPENED) cpp_new_include_file(f, path, s_resume_line);
    return found != INCLUDE_ABSENT;
}

int s_include_system_header(const std::string &name) {
    for (const std::string &dir : sysinclude_dir)
        if (s_try_include(dir + name)) return 0;
    s_post_at(s_directive_line, 1027, name.c_str());
    return 0;
}

int include_user_file(const std::string &name) {
    if (source_file_dir_set && s_try_include(source_file_dir + "/" + name)) return 0;
    if (s_try_include(name)) return 0;
    return s_include_system_header(name);
}

// Reads a header name up to its terminator; false at the end of its line.
bool s_get_header_name(char terminator, std::string &name) {
    for (;;) {
        int t = cpp_lex();
        if (t == 0 || t == '\n') return false;
        if (t == terminator || (t == IDENTIFIER && cpp_yytext.size() == 1 && cpp_yytext[0] == terminator)) return true;
        name += t == IDENTIFIER ? cpp_yytext : std::string(1, static_cast<char>(t));
    }
}

// The rest of an #include line is read before the header, so that nothing
// after the name passes for text of the including file; the line's end is
// put back, to follow the header as it would have.
void s_end_include_line(const char *directive) {
    const int end = s_rest_of_directive(directive);
    s_resume_line = s_line_of(end);
    s_give_back_line_end(end);
}

int s_include_form(char terminator, long line) {
    std::string name;
    if (!s_get_header_name(terminator, name)) {
        s_post_at(line, 1025, terminator);
        return 1;
    }
    s_end_include_line("#include");
    return terminator == '"' ? include_user_file(name) : s_include_system_header(name);
}

}  // namespace

int cpp_include() {
    const long line = cpp_token_line();
    s_directive_line = line;
    int t = cpp_lex();
    if (t == '"') return s_include_form('"', line);
    if (t == '<') return s_include_form('>', line);
    s_post_at(line, 1026);
    if (t == '\n' || t == 0)
        s_give_back_line_end(t);
    else
        s_end_include_line(nullptr);
    return 0;
}

namespace {

// Reads the rest of a directive's line, from the token t.
void s_skip_directive(int t) {
    while (t != '\n' && t != 0) t = cpp_lex();
}

}  // namespace

// The number is a sequence of decimal digits, read as decimal even with
// leading zeros; the messages name the directive's own line, before the
// numbering changes.
void cpp_line() {
    const long line = cpp_token_line();
    const std::string file = yyfilename;
    int t = cpp_lex();
    if (t != CONSTANT) {
        s_post_at(line, 1016);
        s_skip_directive(t);
        cpp_lineno();
        return;
    }
    // The scanner gives the value of a digit sequence alone.
    if (cpp_yytext.find_first_not_of("0123456789") != std::string::npos) {
        s_post_at(line, 1047, cpp_yytext.c_str());
        s_skip_directive(t);
        cpp_lineno();
        return;
    }
    long number = val.type == SINT ? static_cast<long>(static_cast<int32_t>(val.ival)) : static_cast<long>(val.ival);
    t = cpp_lex();
    if (t == STRING) {
        yyfilename = cpp_yytext.size() >= 2 ? cpp_yytext.substr(1, cpp_yytext.size() - 2) : std::string();
        t = cpp_lex();
    }
    if (t != '\n') {
        s_post_in(file, line, 1020, "#line");
        s_skip_directive(t);
    }
    yylineno = number;
    cpp_lineno();
}

void cpp_error() {
    const long line = cpp_token_line();
    std::string text;
    for (int t = cpp_lex(); t != '\n' && t != 0; t = cpp_lex()) text += s_token_text(t);
    s_post_at(line, 1099, text.c_str());
}

namespace {

int s_condition(const char *directive) {
    ExprValue v = s_expr(1);
    if (curtok != '\n') {
        s_post_at(s_token_line(), 1029, directive);
        // What follows the malformed part is neither text nor another
        // message.
        if (curtok != 0) s_rest_of_directive(nullptr);
    }
    cpp_lineno();
    return !s_is_constant_zero(v);
}

void s_open_conditional(const char *directive, long line) {
    open_conditionals.push_back({directive, yyfilename, line, false});
    level = static_cast<int>(open_conditionals.size());
}

// Whether the file being read has a conditional of its own open: one that
// an including file opened is not its to continue or close.
bool s_own_conditional_open() { return open_conditionals.size() > cpp_file_conditional_base(); }

// A directive that stands after its conditional's #else (1048) is refused
// and changes nothing: the rest of its line is passed over.
bool s_after_else(const char *directive, long line) {
    if (!open_conditionals.back().else_seen) return false;
    s_post_at(line, 1048, directive);
    return true;
}

int s_else_endif(const char *directive, long line) {
    bool extra = false;
    // The end of input stands where the line's end should.
    if (s_rest_of_directive(directive, &extra) < 0 && !extra) s_post_at(cpp_token_line(), 1020, directive);
    cpp_lineno();
    if (!s_own_conditional_open()) {
        s_post_at(line, 1028, directive);
        return -1;
    }
    return 0;
}

}  // namespace

int cpp_if(bool evaluated, const char *directive) {
    s_open_conditional(directive, cpp_token_line());
    return evaluated ? s_condition("#if") : 0;
}

int cpp_ifdef(const char *directive) {
    s_open_conditional(directive, cpp_token_line());
    int t = cpp_lex();
    const bool named = t == IDENTIFIER;
    const int truth = named && macro_find(cpp_yytext) ? 1 : 0;
    if (!named) s_post_at(s_line_of(t), 1030, directive);
    int end = t;
    if (named)
        end = s_rest_of_directive(directive);
    else if (t != '\n' && t != 0)
        end = s_rest_of_directive(nullptr);
    // The line's end is read in the group the directive begins.
    s_give_back_line_end(end);
    return truth;
}

int cpp_elif(bool evaluated) {
    const long line = cpp_token_line();
    if (!s_own_conditional_open()) {
        s_post_at(line, 1028, "#elif");
        return -1;
    }
    if (s_after_else("#elif", line)) {
        s_rest_of_directive(nullptr);
        cpp_lineno();
        return -2;
    }
    return evaluated ? s_condition("#elif") : 0;
}

int cpp_else() {
    const long line = cpp_token_line();
    int r = s_else_endif("#else", line);
    if (r != 0) return r;
    if (s_after_else("#else", line)) return -2;
    open_conditionals.back().else_seen = true;
    return 0;
}

int cpp_endif() {
    int r = s_else_endif("#endif", cpp_token_line());
    if (r == 0) {
        open_conditionals.pop_back();
        level = static_cast<int>(open_conditionals.size());
    }
    return r;
}

void cpp_close_conditionals(size_t base) {
    for (size_t i = base; i < open_conditionals.size(); i++) {
        const OpenConditional &c = open_conditionals[i];
        s_post_in(c.file, c.line, 1043, c.directive);
    }
    if (open_conditionals.size() > base) open_conditionals.resize(base);
    level = static_cast<int>(open_conditionals.size());
}

}  // namespace kz
