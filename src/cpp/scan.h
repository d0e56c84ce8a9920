// The preprocessor's scanner: start conditions, token codes, the input
// stack, raw character input and the output stream.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kz {

struct MacroDefinition;

// Start conditions, numbered as the scanner declares them.
enum {
    SC_INITIAL = 0,
    SC_DEFINE = 1,
    SC_MACROBODY = 2,
    SC_IFEXPR = 3,
    SC_FALSEGROUP = 4,
    SC_DONEGROUP = 5,
    SC_IFDEFNAME = 6,
    SC_LINEARGS = 7,
    SC_ERRORTEXT = 8,
    SC_MACROARGS = 9,
    SC_INCLUDEARG = 10,
    SC_HEADERNAME = 11,
    SC_MACROCALL = 12,
    // Ordinary text of a macro argument being expanded before it is
    // substituted: like INITIAL, but no directives and the output is kept.
    SC_ARGEXPAND = 13,
};

// Token codes; a single character stands for itself, 0 is the end of input.
enum {
    IDENTIFIER = 256,
    ELLIPSIS = 257,
    CONSTANT = 258,
    LSHIFT = 259,
    RSHIFT = 260,
    LE = 261,
    GE = 262,
    EQ = 263,
    NE = 264,
    ANDAND = 265,
    OROR = 266,
    STRING = 267,
    PASTE = 268,
    OTHER = 269,
};

// Marker bytes inside replacement texts.
constexpr char MARK_NOEXPAND = '\xFE';  // the identifier after it is never expanded
constexpr char MARK_BOUNDARY = '\xFD';  // a token boundary that produces nothing

// Ends the run at once with a status, without the normal clean-up (the
// error file stays as it is). Thrown by directives that cannot go on.
struct cpp_exit {
    int status;
};

// Text of the last token the scanner matched. Kept apart from the
// scanner's buffers, which re-entry and buffer switches may free.
extern std::string cpp_yytext;

// Set after a line splice until the resynchronising line marker is out.
extern int s_need_lineno;

// Scanner entry points.
int cpp_lex();       // the scanner, with a sticky end of input
int cpp_yylex_raw(); // the scanner itself
int cpp_input();     // next raw character, -1 at the end of all input

// Start-condition control.
void cpp_begin(int sc);
void cpp_push_state(int sc);
void cpp_pop_state();
int cpp_start_condition();

// Streams.
// `name` is the path the file was opened under, for a read error (empty
// for standard input). A byte-order mark at the file's start is skipped,
// as cpp_new_include_file skips one at a header's.
void cpp_set_input(FILE *in, const std::string &name = std::string());
// Opens a file to be read as input; null when it cannot be opened or is a
// directory, exactly as for a file that is missing.
FILE *cpp_open_input(const std::string &path);
FILE *cpp_get_input();
void cpp_set_output(FILE *out);
FILE *cpp_get_output();

// Output of preprocessed text. While an argument is expanded ahead of its
// substitution, the text is kept in a string instead.
void cpp_write(const char *text, size_t length);
void cpp_write(const std::string &text);
// Writes an identifier; `blocked` marks one that must never be expanded
// (the mark survives only in kept argument text).
void cpp_write_ident(const std::string &name, bool blocked);
// A token boundary: writes a blank later only if the characters on both
// sides would otherwise run together into another token.
void cpp_boundary();
// True while the text of an argument is being expanded ahead of its
// substitution.
bool cpp_capturing();

// "#line %ld \"%s\"\n" with yylineno and yyfilename.
void cpp_lineno();

// Skips the rest of a comment after "/*"; true when it held a line end.
// One that did writes a line end and a marker, unless `write_line_end` is
// false (the caller places them).
bool c_style_comment(bool write_line_end = true);

// The input-source stack.
// `directive_line` is the #include's last line, whose end follows the file
// (a macro that supplied the name may have read ahead into the next line).
void cpp_new_include_file(FILE *file, const std::string &path, long directive_line);
// `resync`: the call spanned lines, so a line marker follows the text.
void cpp_push_macro(MacroDefinition *macro, std::string text, bool resync);
// Puts one character back in front of the input; `at_line_start` tells
// whether it begins a line (never one in a macro's text).
void cpp_unput(int c, bool at_line_start);
// True while an expansion of the macro is still being read in the
// current file.
bool cpp_macro_active(const MacroDefinition *macro);
// Scans an argument text on its own, expanding the macros in it, and
// returns the result.
std::string cpp_expand_text(const std::string &text);

// The line of the token just matched (the count has moved past the line
// ends the scanner read ahead of it).
long cpp_token_line();

// How many conditionals were open when the file now being read was
// entered (0 in the pass's own file): a file closes only its own.
size_t cpp_file_conditional_base();

// Forgets the scanner, its buffers, start conditions and the input stack,
// ready for a new pass. Files still open on the stack are closed.
void cpp_scan_reset();

// The host reader behind the scanner's buffers (exposed for tests).
int yy_input(FILE *file, char *buffer, int room);

// Flags kept by the function-like macro lookahead: whether white space
// or a comment was skipped after the last line end, how many line ends
// were (outside comments), whether the edge of an expansion was, and
// whether the count of lines was left to a marker (a comment spanning
// lines, the end of an expansion that spanned them, a header's end).
extern int s_macrocall_gap;
extern int s_macrocall_newline;
extern int s_macrocall_boundary;
extern int s_macrocall_marker;
// Set while the lookahead runs on a directive's line.
extern int s_macrocall_in_directive;

}  // namespace kz
