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

// The source the run reads. Messages about a file as a whole (an output
// that cannot be written, post_output_failure) name it, whichever file is
// current; until it is set they name the current file.
void set_run_source(const std::string &name);
// The run reads standard input, which is then its source: a file whose
// name is empty, as line markers name standard input, is "<stdin>" in
// messages (else an empty name shows as the current directory).
void set_run_source_standard_input();

// Highest class shown (0 fatals only .. 3 messages); option -w sets 1..3.
extern int error_level;
// The error limit: the error that reaches it ends the compilation.
inline constexpr int maxerror = 25;

// Opens the error file: 0, or 1 after reporting why it cannot be opened.
// A write to it that fails (or its close) is an error reported on standard
// output when it happens, and the half-written file is removed. Each
// diagnostic goes to standard output and to the error file, and to
// standard error when neither can carry it.
int error_init(const char *name);
// Closes the error file; one that holds nothing worth keeping is removed.
void error_uninit();

// The counts of the diagnostics shown or counted so far; while diagnostics
// are held, the held ones' counts.
int get_error_count();
int get_warning_count();
int get_message_count();

// Held diagnostics: a pass that runs while an earlier one is not finished
// posts as it always does, but what it posts is kept, in order and with
// counts of its own, until the earlier pass is over. The error limit and
// fatal messages apply to the held counts (they end the holding pass
// only). Holding starts and stops any number of times; what was held stays
// held until it is released (shown in order and added to the counts) or
// dropped.
void error_hold_begin();
void error_hold_end();
void error_release_held();
void error_drop_held();

// Muted diagnostics: work done a second time, whose messages were posted
// the first time, posts nothing while muted: a diagnostic is neither shown
// nor counted, except a fatal one, which still ends the compilation.
// Mutes nest.
void error_mute_begin();
void error_mute_end();

// Mutes the diagnostics while it lives, when asked to.
struct error_mute {
    bool on;
    explicit error_mute(bool mute) : on(mute) {
        if (on) error_mute_begin();
    }
    ~error_mute() {
        if (on) error_mute_end();
    }
    error_mute(const error_mute &) = delete;
    error_mute &operator=(const error_mute &) = delete;
};

void suppress_message(int number);

void post_error(int number, ...);
void vpost_error(int number, va_list args);

// A report that stands at no position and goes to no error file (the
// command line's refusals and notes): the text of a printf format on
// standard output, or on standard error when standard output cannot carry
// it. Nothing is counted.
void post_plain(const char *format, ...) __attribute__((format(printf, 1, 2)));
// A numbered message as such a report: "Error [N] " (its class's word and
// number) and its catalogue text with the arguments, by post_plain.
void post_plain_numbered(int number, ...);

void yyerror(const char *format, ...);
void yywarning(const char *format, ...);
void yymessage(const char *format, ...);

void show_message_list();
void show_message_help(int number);
// The catalogue text of a message; null for a number that names none.
const char *message_text(int number);

// An output that could not be opened or written whole: message 1000 at
// line 0 of the run's source (set_run_source), naming what the output is
// ("object", "error", ...), the file (empty: standard output) and the
// system's reason for the errno value (none for 0: no reason known).
void post_output_failure(const char *what, const std::string &name, int error);

// A listing that is what the run was asked for (help, the version, the
// catalogue of messages): whether all of it reached standard output. If it
// did not, standard error, the one channel left, says so, and the run has
// failed; what is meant by the listing is `what` ("help", ...).
bool listing_delivered(const char *what);

// A listing written on standard output while the compilation runs:
// message 1000 (post_output_failure) when not all of it got there, so that
// the compilation fails as it does for a lost object.
void check_listing_output(const char *what);

// Refuses a second input file where a run reads one: message 1033, at that
// file's name.
void refuse_second_input(const char *name);

// Severity class of a message number (unsigned comparisons).
int message_class(int number);

// For tests: forget all counters, the suppression set and the error file.
void error_reset_for_tests();

}  // namespace kz
