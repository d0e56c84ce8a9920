// Small helpers that the preprocessor's modules share: white space,
// token texts, the rest of a line, and messages reported at another line.
#pragma once

#include <string>

#include "common/cerror.h"

namespace kz {

bool s_is_space(int c);
// Removes trailing white space, never cutting below `keep` characters.
void s_rstrip(std::string &text, size_t keep = 0);
// The text of a token just returned by the scanner.
std::string s_token_text(int t);
// The line of the token (or raw character) t just read: a line end is on
// the line it ends.
long s_line_of(int t);
// Reads the rest of a directive's line raw, up to and including its end,
// after what the directive takes: blanks and comments are nothing, and
// anything else is text the directive does not take, message 1020 with
// `directive` at its line (none when `directive` is null, for a line
// refused already). Returns what ended the line, '\n' or -1 at the end of
// input; `*extra` tells whether text stood before it.
int s_rest_of_directive(const char *directive, bool *extra = nullptr);
// The letters, digits and underscore of names and numbers.
bool s_name_char(char c);
// The length of the token that starts at p, read as the compiler reads the
// output: C's tokens without digraphs (a number as C's preprocessing
// number, the start of a comment as one token).
size_t s_token_length(const char *p, const char *end);
// Puts back t when it is the line end just read, for the scanner to read
// again where the directive that met it leaves off.
void s_give_back_line_end(int t);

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
