// Small helpers that the preprocessor's modules share: white space,
// token texts, the rest of a line, and messages reported at another line.
#pragma once

#include <string>

#include "common/cerror.h"

namespace kz {

bool s_is_space(int c);
// Removes trailing white space, never cutting below `keep` characters.
void s_rstrip(std::string &text, size_t keep = 0);
// Skips raw characters up to and including the end of the line.
void s_skip_line();
// The text of a token just returned by the scanner.
std::string s_token_text(int t);

// Posts a message at a given line and returns to the current one.
template <class... Args>
void s_post_at(long line, int number, Args... args) {
    struct restore {
        long saved;
        ~restore() { yylineno = saved; }
    } current{yylineno};
    yylineno = line;
    post_error(number, args...);
}

// Posts a message at a line of another file and returns to the current one.
template <class... Args>
void s_post_in(const std::string &file, long line, int number, Args... args) {
    struct restore {
        std::string saved;
        ~restore() { yyfilename = saved; }
    } current{yyfilename};
    yyfilename = file;
    s_post_at(line, number, args...);
}

}  // namespace kz
