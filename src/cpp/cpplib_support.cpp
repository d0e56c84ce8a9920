// Small helpers that the preprocessor's modules share.
#include "cpp/cpplib_support.h"

#include "cpp/scan.h"

namespace kz {

bool s_is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

void s_rstrip(std::string &text, size_t keep) {
    size_t end = text.size();
    while (end > keep && s_is_space(static_cast<unsigned char>(text[end - 1]))) end--;
    text.resize(end);
}

void s_skip_line() {
    int c;
    do {
        c = cpp_input();
    } while (c != '\n' && c >= 0);
}

std::string s_token_text(int t) {
    if (t == IDENTIFIER || t == STRING || t == OTHER || t == PASTE || t == ELLIPSIS || t == CONSTANT)
        return cpp_yytext;
    return std::string(1, static_cast<char>(t));
}

}  // namespace kz
