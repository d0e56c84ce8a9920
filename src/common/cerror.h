// Numbered and unnumbered diagnostics, the error file and the abort point.
#pragma once

#include <cstdarg>
#include <string>

namespace kz {

// Thrown by a fatal diagnostic and when the error limit is reached; each
// program's main catches it and cleans up exactly as after a normal end.
struct abort_compilation {
    int value;
};

// Severity classes (index into the severity words).
enum { SEV_FATAL = 0, SEV_ERROR = 1, SEV_WARNING = 2, SEV_MESSAGE = 3 };

// Current source file and line, reported by every diagnostic.
extern std::string yyfilename;
extern long yylineno;

// Highest class shown (0 fatals only .. 3 messages); option -w sets 1..3.
extern int error_level;
// The error limit; nothing changes it.
extern int maxerror;

int error_init(const char *name);  // 0 on success, 1 when the file cannot be opened
void error_uninit();

int get_error_count();
int get_warning_count();
int get_message_count();

void suppress_message(int number);

void post_error(int number, ...);
void vpost_error(int number, va_list args);

void yyerror(const char *format, ...);
void yywarning(const char *format, ...);
void yymessage(const char *format, ...);

void show_message_list();
void show_message_help(int number);

// Severity class of a message number (unsigned comparisons).
int message_class(int number);

// For tests: forget all counters, the suppression set and the error file.
void error_reset_for_tests();

}  // namespace kz
