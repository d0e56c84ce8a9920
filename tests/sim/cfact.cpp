#include "cfact.h"

#include <gtest/gtest.h>

#include <cstdio>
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

// What may follow an ASSERT on its line: a semicolon, blanks and a comment.
bool s_only_comment_follows(const std::string &s, size_t at) {
    at = s_skip_blanks(s, at);
    if (at < s.size() && s[at] == ';') at = s_skip_blanks(s, at + 1);
    return at == s.size() || s.compare(at, 2, "//") == 0 || s.compare(at, 2, "/*") == 0;
}

std::string s_read(const std::string &path, bool &ok) {
    std::ifstream in(path);
    ok = static_cast<bool>(in);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::string cfact_function(int line) { return "__fact_" + std::to_string(line); }

cfact_file cfact_parse(const std::string &text, const std::string &path) {
    cfact_file f;
    f.source = "long __fact_expected;\n#line 1 \"" + path + "\"\n";
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); number++) {
        size_t at = s_skip_blanks(line, 0);
        if (line.compare(at, 6, "ASSERT") != 0 || s_skip_blanks(line, at + 6) >= line.size() ||
            line[s_skip_blanks(line, at + 6)] != '(') {
            f.source += line + "\n";
            continue;
        }
        cfact_assert a{number, "", ""};
        size_t end = 0;
        std::string why = s_arguments(line, s_skip_blanks(line, at + 6), a, end);
        if (why.empty() && !s_only_comment_follows(line, end)) why = "text after the ASSERT";
        if (!why.empty()) {
            f.errors.push_back(std::to_string(number) + ": " + why);
            f.source += "\n";
            continue;
        }
        f.asserts.push_back(a);
        f.source += "long " + cfact_function(number) + "(void) { __fact_expected = (" + a.expected + "); return (" +
                    a.expression + "); }\n";
    }
    return f;
}

void cfact_run(const std::string &path, harness_compiler compiler, const std::vector<std::string> &compiler_options) {
    bool readable = false;
    std::string text = s_read(path, readable);
    if (!readable) {
        ADD_FAILURE() << "cannot read the C-fact file " << path;
        return;
    }
    cfact_file f = cfact_parse(text, path);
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
