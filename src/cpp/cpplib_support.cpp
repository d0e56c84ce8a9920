// Small helpers that the preprocessor's modules share.
#include "cpp/cpplib_support.h"

#include <cstring>

#include "cpp/scan.h"

namespace kz {

bool s_is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

void s_rstrip(std::string &text, size_t keep) {
    // A text already shorter than `keep` skips the loop and keeps its size.
    size_t end = text.size();
    while (end > keep && s_is_space(static_cast<unsigned char>(text[end - 1]))) end--;
    text.resize(end);
}

std::string s_token_text(int t) {
    if (t == IDENTIFIER || t == STRING || t == OTHER || t == PASTE || t == ELLIPSIS || t == CONSTANT)
        return cpp_yytext;
    return std::string(1, static_cast<char>(t));
}

long s_line_of(int t) {
    const long line = cpp_token_line();
    // With the count at 8, a line end gives 7 and other tokens give 8.
    return t == '\n' ? line - 1 : line;
}

int s_rest_of_directive(const char *directive, bool *extra) {
    bool text = false;
    int c = cpp_input();
    while (c != '\n' && c >= 0) {
        // Where plain char is signed, MARK_BOUNDARY is negative; the cast makes it 253, clear of
        // the -1 that ends input.
        if (c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' ||
            c == static_cast<unsigned char>(MARK_BOUNDARY)) {
            c = cpp_input();
            continue;
        }
        // Found before the next character moves the count; only while no
        // text came yet, so that a long line is not counted over at each.
        const bool first = !text && directive;
        const long line = first ? s_line_of(c) : 0;
        int next = cpp_input();
        if (c == '/' && next == '*') {
            c_style_comment();
            c = cpp_input();
            continue;
        }
        if (c == '/' && next == '/') {
            while (next != '\n' && next >= 0) next = cpp_input();
            // Takes the line end or -1 that stopped the skip, so the caller still learns what
            // ended the line.
            c = next;
            break;
        }
        // Waits until both comment forms are ruled out; `text` then keeps it to one message a
        // line.
        if (first) s_post_at(line, 1020, directive);
        text = true;
        // A literal is passed over whole: what looks like a comment in it
        // starts none.
        if (c == '"' || c == '\'') {
            while (next != c && next != '\n' && next >= 0) {
                // The character after a backslash is skipped, so an escaped quote does not close
                // the literal.
                if (next == '\\') {
                    next = cpp_input();
                    if (next == '\n' || next < 0) break;
                }
                next = cpp_input();
            }
            // Left in place, the closing quote would open a new literal on the next round. An
            // unclosed literal leaves the line end or -1 here, which stops the outer loop.
            if (next == c) next = cpp_input();
        }
        c = next;
    }
    if (extra) *extra = text;
    return c;
}

bool s_name_char(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// Needs p < end, as the first character is read unchecked.
size_t s_token_length(const char *p, const char *end) {
    const char *q = p;
    auto at = [&](const char *s) { return static_cast<size_t>(end - q) >= strlen(s) && memcmp(q, s, strlen(s)) == 0; };
    if ((*q >= '0' && *q <= '9') || (*q == '.' && q + 1 < end && q[1] >= '0' && q[1] <= '9')) {
        for (q++; q < end; q++) {
            const char e = q[-1];
            // A sign belongs to the number only after an exponent letter: 1e+5 measures 4, but 1+5
            // measures 1.
            if ((*q == '+' || *q == '-') && (e == 'e' || e == 'E' || e == 'p' || e == 'P')) continue;
            if (!s_name_char(*q) && *q != '.') break;
        }
        return static_cast<size_t>(q - p);
    }
    if (s_name_char(*q)) {
        while (q < end && s_name_char(*q)) q++;
        // An encoding prefix and the literal after it are one token.
        const std::string name(p, q);
        // For L"ab" q stays at the quote, and the literal branch below still measures from p,
        // giving 5.
        if (q == end || (*q != '"' && *q != '\'') || (name != "L" && name != "u" && name != "U" && name != "u8"))
            return static_cast<size_t>(q - p);
    }
    if (*q == '"' || *q == '\'') {
        const char quote = *q++;
        while (q < end && *q != quote && *q != '\n') q += *q == '\\' && q + 1 < end ? 2 : 1;
        // An unclosed literal stops before the line end, which is not counted.
        return static_cast<size_t>((q < end && *q == quote ? q + 1 : q) - p);
    }
    // The first match wins, so longer spellings come first: with "<<" ahead, "<<=" would measure
    // 2.
    static const char *const punctuators[] = {"...", "<<=", ">>=", "->", "++", "--", "<<", ">>", "<=", ">=", "==", "!=",
                                              "&&", "||", "*=", "/=", "%=", "+=", "-=", "&=", "^=", "|=", "##", "/*", "//"};
    for (const char *s : punctuators)
        if (at(s)) return strlen(s);
    return 1;
}

void s_give_back_line_end(int t) {
    if (t == '\n') cpp_unput('\n', false);
}

}  // namespace kz
