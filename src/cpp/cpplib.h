// The preprocessor's macros, directives, conditional expressions and
// program driver.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kz {

// ---- macros ----

struct Replacement {
    int offset;  // position in the body
    int param;   // parameter index
    int flags;   // REPL_ flags
};

enum {
    REPL_STRINGIZE = 1,   // operand of #: the raw argument as a string literal
    REPL_PASTE = 2,       // operand of ##: the raw argument, not expanded
    REPL_PASTE_NEXT = 4,  // a ## follows it: what comes next is pasted onto it
    REPL_PASTE_PREV = 8,  // a ## precedes it: it is pasted onto what comes before
};

enum { MACRO_ORDINARY = 0, MACRO_LINE = 1, MACRO_FILE = 2 };

struct MacroDefinition {
    std::string name;
    bool function_like;
    std::vector<std::string> params;  // a variable part is the last, "__VA_ARGS__"
    bool variadic;
    bool has_body;
    std::string body;
    std::vector<Replacement> replacements;
    int kind;
    MacroDefinition *next;
    MacroDefinition *prev;
    // Kept by the input stack: the height of the entry of its innermost
    // expansion still being read, 0 while none is.
    int expansion_height;

    int num_params() const { return static_cast<int>(params.size()); }
};

MacroDefinition *macro_find(const std::string &name);
MacroDefinition *macro_new(const std::string &name);
void macro_new_simple(const std::string &name, const char *text, int kind);
void macro_delete(const std::string &name);
void s_command_line_macro(const char *argument);
void cpp_define();
void cpp_undef();
void cpp_startmacrobody();
int s_identifier();
void cpp_expand_macro(MacroDefinition *macro, const std::vector<std::string> &args, bool resync = false);
// Removes every macro (tests and the end of the program).
void macro_free_all();

// Set by s_identifier when it returns 1 for a name that is a macro whose
// expansion is being read (it must never be expanded).
extern bool s_ident_blocked;
// Set by s_identifier when it returns 1 for a function-like macro's name
// after skipping white space in search of its parenthesis: the name must
// be followed by a blank.
extern bool s_ident_gap;
// Set with it when the edge of an expansion was skipped: the name must not
// run into the token that follows.
extern bool s_ident_edge;
// With them: the line ends skipped, and the line of the token after the
// name when a marker must stand for them instead (0 when none must).
extern int s_ident_line_ends;
extern long s_ident_marker_line;
// Writes after such a name what the search for its parenthesis passed
// over: its line ends (or the marker), then the blank or the edge.
void s_write_after_name();

// ---- conditional expressions ----

enum { SINT = 0, UINT = 1, LDOUBLE = 2 };

struct ExprValue {
    int type;
    uint32_t ival;     // SINT and UINT (SINT as two's complement)
    long double fval;  // LDOUBLE
};

extern ExprValue val;
extern int curtok;
// How deep operands may nest in one expression (parentheses, prefix
// operators and the branches of ?: all count) before the run is stopped.
constexpr int MAX_EXPR_DEPTH = 1000;

ExprValue s_expr(int evaluate);
int s_is_constant_zero(const ExprValue &v);
// The line of the evaluator's current token, for a message about it.
long s_token_line();
void s_arithmetic_conversions(ExprValue &a, ExprValue &b);
void s_integer(const char *text, int decimal);
void s_character_constant();
void s_float(const char *text);
void s_defined();

// ---- directives ----

// The number of open conditionals (open_conditionals.size()).
extern int level;
// A conditional still open: the directive that opened it and where, and
// whether its #else has been read.
struct OpenConditional {
    const char *directive;
    std::string file;
    long line;
    bool else_seen;
};
// Innermost last.
extern std::vector<OpenConditional> open_conditionals;
extern std::vector<std::string> sysinclude_dir;
extern std::string source_file_dir;
extern bool source_file_dir_set;

void cpp_add_sysinclude_dir_list(const char *list);
void cpp_add_sysinclude_dir(const char *dir);
// The located path, or empty after message 1027.
std::string makeCommandLineIncFileName(const char *name);
int cpp_include();
void cpp_line();
void cpp_error();
// A condition that is not `evaluated` (in a skipped group, or an #elif
// after a taken group) is not read: the rest of its line is skipped text
// of the group, as C has it, so nothing in it draws a message.
// `directive` names the conditional in a later message about it (an
// #ifdef or #ifndef of a skipped group whose name is not read).
int cpp_if(bool evaluated, const char *directive = "#if");
// `directive` names #ifdef or #ifndef in a later message about it.
int cpp_ifdef(const char *directive = "#ifdef");
// #elif and #else return -1 without a conditional of their own file open
// (1028), -2 after the conditional's #else (1048): neither changes a group.
int cpp_elif(bool evaluated);
int cpp_else();
int cpp_endif();
// The end of a file: each conditional it opened and left open (those after
// the first `base`, the count when the file was entered) is message 1043
// at its own line, and is closed.
void cpp_close_conditionals(size_t base);
// How deep #include may nest before the run is stopped.
constexpr int MAX_INCLUDE_DEPTH = 200;

// ---- driver ----

int cpp_main(int argc, const char **argv);
// Opens a file as the current input; 1500 and status 1 when it cannot.
// An included file (the -z file) is opened as cpp_open_include opens it.
void setSourceFile(const std::string &path, bool included = false);
// Whether a file name can stand between the quotes of a line marker, which
// the compiler reads as it stands: no double quote, no line break.
bool cpp_name_fits_marker(const std::string &path);
// Opens a file to include: it must be a regular file (a FIFO or a device
// could wait or never end) whose name fits in a line marker. ABSENT: not
// there, or a directory, so the search goes on; REFUSED: there but not to
// be read, with message 1058 or 1057 posted at `line`.
enum include_open { INCLUDE_OPENED, INCLUDE_ABSENT, INCLUDE_REFUSED };
include_open cpp_open_include(const std::string &path, FILE **file, long line);
void show_diagnostic_counts();
// Everything a pass or a run leaves behind, for tests.
void cpp_reset_for_tests();

}  // namespace kz
