// Posting, counting and showing diagnostics; the error file.
#include "common/cerror.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "common/assert.h"
#include "common/errdefs.h"
#include "common/hash.h"
#include "common/platform.h"

namespace kz {

std::string yyfilename;
long yylineno = 0;

int error_level = 2;

namespace {

int s_error_count = 0;
int s_warning_count = 0;
int s_message_count = 0;
hash_table *s_suppressed_messages_table = nullptr;
std::string s_efilename;
FILE *s_ferrptr = nullptr;

const char *const s_severity_words[] = {"Fatal", "Error", "Warning", "Message"};

// One shown diagnostic: its text on standard output and in the error file.
struct shown_text {
    std::string out;
    std::string file;
    // The failure of standard output itself: the one channel a user reads
    // refused, so standard error says so even when the error file holds it.
    bool standard_output_failure = false;
};

// The diagnostics held, in order, and their counts.
struct held_diagnostics {
    bool active = false;
    int errors = 0;
    int warnings = 0;
    int messages = 0;
    std::vector<shown_text> texts;
};
held_diagnostics s_held;

// Set while the failure of standard output is posted.
bool s_posting_standard_output_failure = false;

// The depth of error_mute_begin calls not yet ended.
int s_muted = 0;

// The run's source, once set; whether it is standard input.
std::optional<std::string> s_run_source;
bool s_reading_standard_input = false;

// The file as a message names it: its full path, or standard input's name.
std::string s_shown_path(const std::string &file) {
    if (file.empty() && s_reading_standard_input) return "<stdin>";
    return full_path(file);
}

int &s_errors() { return s_held.active ? s_held.errors : s_error_count; }
int &s_warnings() { return s_held.active ? s_held.warnings : s_warning_count; }
int &s_messages() { return s_held.active ? s_held.messages : s_message_count; }

std::string s_vformat(const char *format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int length = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string s_format(const char *format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = s_vformat(format, args);
    va_end(args);
    return text;
}

// Closes the error file. A failure, of the close or of a write before it,
// is reported (not in the error file) and counted, and the half-written
// file goes.
void s_close_error_file() {
    FILE *stream = s_ferrptr;
    s_ferrptr = nullptr;
    int error = close_output_stream(stream);
    if (error == 0) return;
    try {
        post_output_failure("error", s_efilename, error);
    } catch (const abort_compilation &) {
        // The error limit: the run ends as it would have.
    }
    delete_file(s_efilename);
}

// Each diagnostic reaches the error file at once: whether it did (false
// too when no error file is open).
bool s_write_error_file(const std::string &text) {
    if (!s_ferrptr) return false;
    fputs(text.c_str(), s_ferrptr);
    return fflush(s_ferrptr) == 0 && !ferror(s_ferrptr);
}

// Writes on standard output at once: whether all of it got there.
bool s_write_stdout(const std::string &text) {
    bool written = fputs(text.c_str(), stdout) != EOF;
    return fflush(stdout) == 0 && written;
}

// Standard error is the last resort of a report that no other channel
// could carry.
void s_write_stderr(const std::string &text) {
    fputs(text.c_str(), stderr);
    fflush(stderr);
}

// Shows a diagnostic at once, or keeps it while diagnostics are held.
void s_show(shown_text text) {
    if (s_held.active) {
        s_held.texts.push_back(std::move(text));
        return;
    }
    bool shown = s_write_stdout(text.out);
    bool filed = s_write_error_file(text.file);
    if (!shown && (!filed || text.standard_output_failure)) s_write_stderr(text.out);
    // A write that fails ends the error file there and then: its failure
    // is an error before any later pass runs, so that no object passes for
    // a clean compilation's.
    if (s_ferrptr && !filed) s_close_error_file();
}

int s_is_message_suppressed(int number) {
    if (!s_suppressed_messages_table) return 0;
    return hash_find(s_suppressed_messages_table, &number) != nullptr;
}

// Copies the catalogue text of the first row with this number, at most
// size - 1 characters. A number outside the catalogue shows as an
// internal problem naming the number, so it is never silently empty.
void s_retrieve_message(int number, char *buffer, size_t size) {
    const char *text = message_text(number);
    if (text)
        snprintf(buffer, size, "%s", text);
    else
        snprintf(buffer, size, "-internal- unknown message number %d", number);
}

// The catalogue text of a message with the poster's arguments: the text is
// their format, a '%' in it is always a conversion.
std::string s_message_body(int number, va_list args) {
    char text[129];
    s_retrieve_message(number, text, sizeof text);
    return s_vformat(text, args);
}

}  // namespace

void set_run_source(const std::string &name) {
    s_run_source = name;
    s_reading_standard_input = false;
}

void set_run_source_standard_input() {
    s_run_source = std::string();
    s_reading_standard_input = true;
}

int message_class(int number) {
    unsigned n = static_cast<unsigned>(number);
    if (n < 1000u) return SEV_FATAL;
    if (n < 2000u) return SEV_ERROR;
    if (n < 3000u) return SEV_WARNING;
    return SEV_MESSAGE;
}

int error_init(const char *name) {
    s_efilename = name ? name : "";
    s_ferrptr = open_output_stream(s_efilename, true);
    if (s_ferrptr) return 0;
    int error = errno;
    try {
        post_output_failure("error", s_efilename, error);
    } catch (const abort_compilation &) {
    }
    return 1;
}

void error_uninit() {
    if (s_ferrptr) s_close_error_file();
    if (s_suppressed_messages_table) {
        hash_free(s_suppressed_messages_table, nullptr);
        s_suppressed_messages_table = nullptr;
    }
    bool keep = s_error_count != 0 || (s_warning_count != 0 && error_level > 1) ||
                (s_message_count != 0 && error_level > 2) || s_efilename.empty();
    if (!keep) delete_file(s_efilename);
}

int get_error_count() { return s_errors(); }
int get_warning_count() { return s_warnings(); }
int get_message_count() { return s_messages(); }

void error_hold_begin() { s_held.active = true; }
void error_hold_end() { s_held.active = false; }

void error_release_held() {
    s_held.active = false;
    for (const shown_text &text : s_held.texts) s_show(text);
    s_error_count += s_held.errors;
    s_warning_count += s_held.warnings;
    s_message_count += s_held.messages;
    error_drop_held();
}

void error_drop_held() {
    s_held = held_diagnostics{};
}

void suppress_message(int number) {
    if (!s_suppressed_messages_table) {
        s_suppressed_messages_table = hash_create(sizeof(int), sizeof(int), 32);
        KZ_ASSERT(s_suppressed_messages_table != nullptr);
    }
    void *record = hash_add(s_suppressed_messages_table, &number);
    KZ_ASSERT(record != nullptr);
}

void error_mute_begin() { s_muted++; }
void error_mute_end() {
    KZ_ASSERT(s_muted > 0);
    s_muted--;
}

void vpost_error(int number, va_list args) {
    if (s_is_message_suppressed(number)) return;

    int cls = message_class(number);
    if (s_muted && cls != SEV_FATAL) return;
    unsigned n = static_cast<unsigned>(number);
    if (cls == SEV_FATAL || cls == SEV_ERROR)
        s_errors()++;
    else if (cls == SEV_WARNING)
        s_warnings()++;
    else if (n < 4000u)
        s_messages()++;

    if (static_cast<unsigned>(error_level) >= static_cast<unsigned>(cls)) {
        // Only a printed message needs the path (a getcwd): most warnings
        // and messages are counted without being printed.
        std::string path = s_shown_path(yyfilename);
        const char *word = s_severity_words[cls];
        std::string body = s_message_body(number, args);
        shown_text shown;
        shown.out = s_format("%s:%ld:%s [%ld] ", path.c_str(), yylineno, word, static_cast<long>(number)) + body + "\n";
        shown.file = s_format("%s[%d] %s %d : ", word, number, path.c_str(), static_cast<int>(yylineno)) + body + "\n";
        shown.standard_output_failure = s_posting_standard_output_failure;
        s_show(std::move(shown));
    }

    if (cls == SEV_FATAL) throw abort_compilation{1};
    if (static_cast<unsigned>(s_errors()) >= static_cast<unsigned>(maxerror)) throw abort_compilation{1};
}

void post_error(int number, ...) {
    va_list args;
    va_start(args, number);
    try {
        vpost_error(number, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}

void post_plain(const char *format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = s_vformat(format, args);
    va_end(args);
    if (!s_write_stdout(text)) s_write_stderr(text);
}

void post_plain_numbered(int number, ...) {
    va_list args;
    va_start(args, number);
    std::string body = s_message_body(number, args);
    va_end(args);
    post_plain("%s [%d] %s\n", s_severity_words[message_class(number)], number, body.c_str());
}

namespace {

void s_unnumbered(const char *word, const char *format, va_list args) {
    std::string path = s_shown_path(yyfilename);
    std::string body = s_vformat(format, args);
    shown_text shown;
    shown.out = s_format("%s:%d:%s: ", path.c_str(), static_cast<int>(yylineno), word) + body + "\n";
    if (s_ferrptr) shown.file = s_format("%s[yy] %s %d : ", word, path.c_str(), static_cast<int>(yylineno)) + body + "\n";
    s_show(std::move(shown));
}

}  // namespace

void yyerror(const char *format, ...) {
    if (strcmp(format, "syntax error") == 0) {
        post_error(1100);
        return;
    }
    if (s_muted) return;
    s_errors()++;
    if (error_level > 0) {
        va_list args;
        va_start(args, format);
        s_unnumbered("Error", format, args);
        va_end(args);
    }
}

void yywarning(const char *format, ...) {
    if (error_level <= 1 || s_muted) return;
    s_warnings()++;
    va_list args;
    va_start(args, format);
    s_unnumbered("Warning", format, args);
    va_end(args);
}

void yymessage(const char *format, ...) {
    if (error_level <= 2 || s_muted) return;
    s_messages()++;
    va_list args;
    va_start(args, format);
    s_unnumbered("Message", format, args);
    va_end(args);
}

void show_message_list() {
    for (int i = 0; i < MESSAGE_TABLE_SZ; i++) {
        const message_entry &m = message_table[i];
        if (m.number >= 500) printf("%d: %s\n", m.number, m.text);
    }
}

void show_message_help(int number) {
    if (number != 0) {
        for (int i = 0; i < MESSAGE_TABLE_SZ; i++) {
            const message_entry &m = message_table[i];
            if (m.number == number) {
                printf("%d: %s\n%s\n", m.number, m.text, m.help ? m.help : "");
                return;
            }
        }
        return;
    }
    for (int i = 0; i < MESSAGE_TABLE_SZ; i++) {
        const message_entry &m = message_table[i];
        if (m.number >= 500) printf("%d: %s\n%s\n\n", m.number, m.text, m.help ? m.help : "");
    }
}

const char *message_text(int number) {
    for (int i = 0; i < MESSAGE_TABLE_SZ; i++)
        if (message_table[i].number == number) return message_table[i].text;
    return nullptr;
}

namespace {

std::string s_output_failure_text(const char *what, const std::string &name, int error) {
    std::string text = name.empty() ? std::string("unable to write the ") + what + " to standard output"
                                    : std::string("unable to write ") + what + " file '" + name + "'";
    if (error != 0) text += std::string(": ") + strerror(error);
    return text;
}

// Flushes standard output: whether all that was written there got there,
// and in reason the system's reason when this flush learnt it (0 when a
// write before it failed: that left none behind).
bool s_stdout_delivered(int *reason) {
    errno = 0;
    *reason = fflush(stdout) != 0 ? errno : 0;
    return *reason == 0 && !ferror(stdout);
}

}  // namespace

void post_output_failure(const char *what, const std::string &name, int error) {
    std::string text = s_output_failure_text(what, name, error);
    // A file as a whole, at no line of the source.
    struct restore {
        std::string file;
        long line;
        ~restore() {
            yyfilename = file;
            yylineno = line;
            s_posting_standard_output_failure = false;
        }
    } current{yyfilename, yylineno};
    if (s_run_source) yyfilename = *s_run_source;
    yylineno = 0;
    s_posting_standard_output_failure = name.empty();
    post_error(1000, text.c_str());
}

bool listing_delivered(const char *what) {
    int reason;
    if (s_stdout_delivered(&reason)) return true;
    s_write_stderr(s_output_failure_text(what, "", reason) + "\n");
    return false;
}

void check_listing_output(const char *what) {
    int reason;
    if (!s_stdout_delivered(&reason)) post_output_failure(what, "", reason);
}

void refuse_second_input(const char *name) {
    yyfilename = name;
    yylineno = 0;
    post_error(1033);
}

void error_reset_for_tests() {
    if (s_ferrptr) close_output_stream(s_ferrptr);
    s_ferrptr = nullptr;
    if (s_suppressed_messages_table) hash_free(s_suppressed_messages_table, nullptr);
    s_suppressed_messages_table = nullptr;
    s_efilename.clear();
    s_error_count = s_warning_count = s_message_count = 0;
    s_held = held_diagnostics{};
    s_muted = 0;
    s_run_source.reset();
    s_reading_standard_input = false;
    error_level = 2;
    yyfilename.clear();
    yylineno = 0;
}

}  // namespace kz
