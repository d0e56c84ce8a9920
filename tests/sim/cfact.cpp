#include "cfact.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "mlib_runtime.h"

namespace kz {

namespace {

// The value as the messages show it: decimal, and the long's bytes in hex.
std::string s_shown(uint32_t value) {
    char text[48];
    snprintf(text, sizeof text, "%ld (0x%08lX)", static_cast<long>(static_cast<int32_t>(value)),
             static_cast<unsigned long>(value));
    return text;
}

size_t s_skip_blanks(const std::string &s, size_t at) {
    while (at < s.size() && (s[at] == ' ' || s[at] == '\t' || s[at] == '\r')) at++;
    return at;
}

// Reads the arguments of an ASSERT whose '(' is at `open`: the text up to
// the comma and the closing parenthesis at depth 1, past string and
// character literals. Returns an empty string when it succeeds, else why not.
std::string s_arguments(const std::string &s, size_t open, cfact_assert &a, size_t &end) {
    int depth = 0;
    size_t comma = std::string::npos;
    for (size_t i = open; i < s.size(); i++) {
        char c = s[i];
        if (c == '"' || c == '\'') {
            for (i++; i < s.size() && s[i] != c; i++)
                if (s[i] == '\\') i++;
            if (i >= s.size()) return "an unclosed literal";
            continue;
        }
        if (c == '(' || c == '[' || c == '{') depth++;
        if (c == ')' || c == ']' || c == '}') depth--;
        if (c == ',' && depth == 1 && comma == std::string::npos) comma = i;
        if (depth == 0) {
            if (comma == std::string::npos) return "ASSERT takes the expected value and an expression";
            a.expected = s.substr(open + 1, comma - open - 1);
            a.expression = s.substr(comma + 1, i - comma - 1);
            auto trimmed = [](std::string &t) {
                size_t b = t.find_first_not_of(" \t"), e = t.find_last_not_of(" \t");
                t = b == std::string::npos ? "" : t.substr(b, e - b + 1);
            };
            trimmed(a.expected);
            trimmed(a.expression);
            if (a.expected.empty() || a.expression.empty()) return "an empty argument";
            end = i + 1;
            return "";
        }
    }
    return "the ASSERT does not end on its line";
}

// Whether the line ends at `at` but for blanks and a comment.
bool s_line_ends(const std::string &s, size_t at) {
    at = s_skip_blanks(s, at);
    return at == s.size() || s.compare(at, 2, "//") == 0 || s.compare(at, 2, "/*") == 0;
}

// What may follow an ASSERT on its line: a semicolon, blanks and a comment.
bool s_only_comment_follows(const std::string &s, size_t at) {
    at = s_skip_blanks(s, at);
    if (at < s.size() && s[at] == ';') at++;
    return s_line_ends(s, at);
}

// Whether the line (from `at`, its first non-blank) is `word` standing
// alone, but for blanks and a comment.
bool s_word_line(const std::string &s, size_t at, const char *word) {
    size_t n = strlen(word);
    return s.compare(at, n, word) == 0 && s_line_ends(s, at + n);
}

// The name the line (from `at`, its first non-blank) includes as
// `#include "name"`, or empty where it is no such line.
std::string s_included_name(const std::string &s, size_t at) {
    if (at >= s.size() || s[at] != '#') return "";
    at = s_skip_blanks(s, at + 1);
    if (s.compare(at, 7, "include") != 0) return "";
    at = s_skip_blanks(s, at + 7);
    if (at >= s.size() || s[at] != '"') return "";
    size_t close = s.find('"', at + 1);
    if (close == std::string::npos || !s_line_ends(s, close + 1)) return "";
    return s.substr(at + 1, close - at - 1);
}

// Where a name included by the file at `path` is: beside that file.
std::string s_beside(const std::string &path, const std::string &name) {
    if (!name.empty() && name[0] == '/') return name;
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

std::vector<std::string> s_lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool s_assert_line(const std::string &s, size_t at) {
    if (s.compare(at, 6, "ASSERT") != 0) return false;
    size_t open = s_skip_blanks(s, at + 6);
    return open < s.size() && s[open] == '(';
}

// The lines (from 0) that start a function definition at file scope and
// begin outside any declaration or comment, so that a line may be put
// before them. Follows comments, literals, preprocessor lines, parentheses
// and braces; a definition is a body `{` at file scope right after a `)`.
// The ASSERT and MODULE lines end whatever stands before them.
std::vector<bool> s_function_starts(const std::vector<std::string> &lines) {
    std::vector<bool> starts(lines.size(), false);
    int braces = 0, parens = 0;
    bool in_comment = false, in_function = false, open = false, continued = false;
    size_t first_line = 0;     // where the open declaration began
    bool first_clean = false;  // that line began outside any declaration and comment
    char last = 0;             // the last character that is not blank or comment
    for (size_t l = 0; l < lines.size(); l++) {
        const std::string &s = lines[l];
        bool clean = !in_comment && !open && braces == 0 && parens == 0;
        size_t at = s_skip_blanks(s, 0);
        bool directive = continued || (!in_comment && at < s.size() && s[at] == '#');
        continued = directive && !s.empty() && s.back() == '\\';
        if (directive) continue;
        if (!in_comment && (s_assert_line(s, at) || s_word_line(s, at, "MODULE"))) {
            open = false;
            last = ';';
            continue;
        }
        for (size_t i = 0; i < s.size(); i++) {
            char c = s[i];
            if (in_comment) {
                if (c == '*' && i + 1 < s.size() && s[i + 1] == '/') in_comment = false, i++;
                continue;
            }
            if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
                in_comment = true;
                i++;
                continue;
            }
            if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') break;
            if (c == ' ' || c == '\t' || c == '\r') continue;
            if (!open) {
                open = true;
                first_line = l;
                first_clean = clean;
            }
            if (c == '"' || c == '\'') {
                for (i++; i < s.size() && s[i] != c; i++)
                    if (s[i] == '\\') i++;
            } else if (c == '(') {
                parens++;
            } else if (c == ')') {
                parens--;
            } else if (c == '{') {
                if (braces == 0 && parens == 0 && last == ')') {
                    in_function = true;
                    if (first_clean) starts[first_line] = true;
                }
                braces++;
            } else if (c == '}') {
                braces--;
                if (braces == 0 && in_function) in_function = false, open = false;
            } else if (c == ';' && braces == 0 && parens == 0) {
                open = false;
            }
            last = c;
        }
    }
    return starts;
}

std::string s_line_directive(int line, const std::string &path) {
    return "#line " + std::to_string(line) + " \"" + path + "\"\n";
}

// The lines that start a function definition, where sections are asked for.
std::vector<bool> s_sectioned(const std::vector<std::string> &lines, cfact_sections sections) {
    return sections != CFACT_DEFAULT_SECTIONS ? s_function_starts(lines) : std::vector<bool>(lines.size());
}

// The sections of the definition that starts at that line of path, named
// fact_u<tag> and fact_i<tag>, and the #line back to it.
std::string s_section_lines(cfact_sections sections, const std::string &tag, int line, const std::string &path) {
    const std::string access = sections == CFACT_ACCESS_SECTIONS ? "access " : "";
    return "#pragma udata " + access + "fact_u" + tag + "\n#pragma idata " + access + "fact_i" + tag + "\n" +
           s_line_directive(line, path);
}

// Headers inside headers: deeper than this they include each other.
constexpr int s_header_depth = 8;

// Appends the lines of the header at path to out under a #line of its own,
// each definition after its sections (named after `tag`, the lines of the
// includes that led here, and the header's line), its includes spliced in
// turn. Returns why it could not, or empty.
std::string s_splice(const std::string &path, const std::string &tag, int depth, cfact_sections sections,
                     const cfact_reader &read, std::string &out) {
    if (depth > s_header_depth)
        return "headers nested more than " + std::to_string(s_header_depth) + " deep at " + path +
               " (do they include each other?)";
    std::string text;
    if (!read(path, text)) return "cannot read the header " + path;
    std::vector<std::string> lines = s_lines(text);
    std::vector<bool> starts = s_sectioned(lines, sections);
    out += s_line_directive(1, path);
    for (int number = 1; number <= int(lines.size()); number++) {
        const std::string &line = lines[number - 1];
        const std::string here = tag + "_" + std::to_string(number);
        std::string name = s_included_name(line, s_skip_blanks(line, 0));
        if (!name.empty()) {
            std::string why = s_splice(s_beside(path, name), here, depth + 1, sections, read, out);
            if (!why.empty()) return why;
            out += s_line_directive(number + 1, path);
            continue;
        }
        if (starts[number - 1]) out += s_section_lines(sections, here, number, path);
        out += line + "\n";
    }
    return "";
}

}  // namespace

std::string cfact_function(int line) { return "__fact_" + std::to_string(line); }

cfact_sections cfact_sections_for(const std::vector<std::string> &compiler_options) {
    bool statics = false, near_data = false;
    for (const std::string &o : compiler_options) {
        if (o == "-scs" || o == "-sco" || o == "-Ol" || o == "-Ol+") statics = true;
        if (o == "-Oa+" || o == "-Oa") near_data = true;
        if (o == "-Oa-") near_data = false;
    }
    if (!statics) return CFACT_DEFAULT_SECTIONS;
    return near_data ? CFACT_ACCESS_SECTIONS : CFACT_BANKED_SECTIONS;
}

bool cfact_read_file(const std::string &path, std::string &text) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

cfact_file cfact_parse(const std::string &text, const std::string &path, cfact_sections sections,
                       const cfact_reader &read) {
    std::vector<std::string> lines = s_lines(text);
    std::vector<bool> starts = s_sectioned(lines, sections);
    cfact_file f;
    f.source = "long __fact_expected;\n" + s_line_directive(1, path);
    std::string *out = &f.source;
    for (int number = 1; number <= int(lines.size()); number++) {
        const std::string &line = lines[number - 1];
        size_t at = s_skip_blanks(line, 0);
        if (s_word_line(line, at, "MODULE")) {
            f.modules.push_back("extern long __fact_expected;\n" + s_line_directive(number + 1, path));
            out = &f.modules.back();
            continue;
        }
        std::string name = s_included_name(line, at);
        if (!name.empty()) {
            std::string spliced;
            std::string why = s_splice(s_beside(path, name), std::to_string(number), 1, sections, read, spliced);
            if (why.empty()) {
                *out += spliced + s_line_directive(number + 1, path);
            } else {
                f.errors.push_back(std::to_string(number) + ": " + why);
                *out += "\n";
            }
            continue;
        }
        if (starts[number - 1]) *out += s_section_lines(sections, std::to_string(number), number, path);
        if (!s_assert_line(line, at)) {
            *out += line + "\n";
            continue;
        }
        cfact_assert a{number, "", ""};
        size_t end = 0;
        std::string why = s_arguments(line, s_skip_blanks(line, at + 6), a, end);
        if (why.empty() && !s_only_comment_follows(line, end)) why = "text after the ASSERT";
        if (!why.empty()) {
            f.errors.push_back(std::to_string(number) + ": " + why);
            *out += "\n";
            continue;
        }
        f.asserts.push_back(a);
        *out += "long " + cfact_function(number) + "(void) { __fact_expected = (" + a.expected + "); return (" +
                a.expression + "); }\n";
    }
    return f;
}

void cfact_run(const std::string &path, harness_compiler compiler, const std::vector<std::string> &compiler_options) {
    std::string text;
    if (!cfact_read_file(path, text)) {
        ADD_FAILURE() << "cannot read the C-fact file " << path;
        return;
    }
    cfact_file f = cfact_parse(text, path, cfact_sections_for(compiler_options));
    for (const std::string &e : f.errors) {
        int line = std::stoi(e);
        ADD_FAILURE_AT(path.c_str(), line) << e.substr(e.find(": ") + 2);
    }
    if (f.asserts.empty()) {
        ADD_FAILURE_AT(path.c_str(), 1) << "the file holds no ASSERT";
        return;
    }
    harness_options options;
    options.compiler = compiler;
    options.compiler_options = compiler_options;
    options.other_modules = f.modules;
    harness_program program = mlib_build(f.source, options);
    if (!program.ok) {
        ADD_FAILURE_AT(path.c_str(), 1) << "with tarnkz-" << harness_compiler_name(compiler) << ": " << program.error;
        return;
    }
    for (const cfact_assert &a : f.asserts) {
        harness_result r = harness_call(program, cfact_function(a.line), {}, 4);
        std::string what = "ASSERT(" + a.expected + ", " + a.expression + ")";
        if (!r.ok) {
            ADD_FAILURE_AT(path.c_str(), a.line) << what << ": " << r.message;
            continue;
        }
        uint32_t expected = harness_read(program, "__fact_expected", 4);
        if (r.value != expected)
            ADD_FAILURE_AT(path.c_str(), a.line)
                << what << ": expected " << s_shown(expected) << ", actual " << s_shown(r.value);
    }
}

}  // namespace kz
