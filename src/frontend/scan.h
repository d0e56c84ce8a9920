// The compiler's scanner: tokens of the preprocessed file for the C parser
// and the directive parsers.
#pragma once

#include <cstdio>

#include "common/hash.h"

namespace kz {

// Tokens that no grammar rule accepts: a line end inside a directive line,
// "::", and a character inside a directive line that starts no token (left
// to the directive's parser, since an unknown pragma may hold anything).
enum { DIRECTIVE_END_TOKEN = 10, SCOPE_TOKEN = 701, STRAY_CHARACTER_TOKEN = 702 };

// Set inside an in-line assembly block.
extern int in_asm;

// Full paths of the files named by #line, each a pointer to a heap copy.
extern hash_table *dependent_file_hash;

// The next token, 0 at the end of the input; its value is in yylval.
int yylex();
// The text of the token just scanned.
const char *yytext();
int yyinitlex();
void yyuninitlex();
int yywrap();
// For tests: scan this stream from its start, outside any block or directive.
void scan_reset_for_tests(FILE *input);

// Rule helpers. Each converts a token's text into yylval and returns the
// token number.
int check_type(const char *text);
int integer_constant(const char *text);
// A character constant's value is its first character or escape; one
// that the scanner closed at its line end (closed false) has been reported
// already, and its length and escapes are not checked again.
int character_constant(const char *text, bool closed = true);
int float_constant(const char *text);
// The bytes of a string literal (text with its quotes) with escapes
// converted, NUL-terminated on the heap; *length gets their count. An
// octal or hexadecimal escape takes at most three digits, and one whose
// value is beyond a byte gives its low byte and clears *in_range.
char *convert_escape_sequences(const char *text, long *length, bool *in_range);
// Converts one character or escape sequence at *p and moves *p behind it;
// an escape beyond a byte gives its low byte and clears *in_range.
int esc(const char **p, bool *in_range);
// Counts the newlines of a matched text.
void count(const char *text);

}  // namespace kz
