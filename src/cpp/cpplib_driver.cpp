// The program: its options, the predefined macros, the forced-include
// pass and the main pass, and the exit status.
#include <popt.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "common/assert.h"
#include "common/cerror.h"
#include "common/platform.h"
#include "cpp/cpplib.h"
#include "cpp/cpplib_support.h"
#include "cpp/scan.h"

namespace kz {

namespace {

int verbose = 0;

// Runs the scanner over the current input to its end.
void s_run_pass() {
    while (cpp_lex() != 0) {
    }
}

// Before any file is touched: the source's name must fit in a line marker,
// and no output may be the input or the other output. False after the
// message, which no error file holds.
bool s_files_acceptable(const std::vector<std::string> &sources, const std::string *output,
                        const std::string &error, const std::string *forced) {
    std::vector<file_role> roles;
    if (!sources.empty()) roles.push_back({"source", sources[0], false});
    if (forced) roles.push_back({"forced include", *forced, false});
    if (output) roles.push_back({"output", *output, true});
    roles.push_back({"error", error, true});
    size_t i, j;
    bool name_fits = sources.empty() || cpp_name_fits_marker(sources[0]);
    if (name_fits && !find_file_clash(roles, &i, &j)) return true;
    if (!name_fits)
        post_error(1057, sources[0].c_str());
    else
        post_error(1056, roles[i].name.c_str(), roles[i].what, roles[j].what);
    return false;
}

}  // namespace

bool cpp_name_fits_marker(const std::string &path) { return path.find_first_of("\"\n") == std::string::npos; }

include_open cpp_open_include(const std::string &path, FILE **file, long line) {
    bool not_regular = false;
    *file = open_regular_input(path, &not_regular);
    if (!*file && !not_regular) return INCLUDE_ABSENT;
    if (*file && cpp_name_fits_marker(path)) return INCLUDE_OPENED;
    if (*file) {
        fclose(*file);
        *file = nullptr;
        s_post_at(line, 1057, path.c_str());
    } else {
        s_post_at(line, 1058, path.c_str());
    }
    return INCLUDE_REFUSED;
}

void setSourceFile(const std::string &path, bool included) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) slash = path.rfind('\\');
    source_file_dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    source_file_dir_set = true;
    FILE *f = nullptr;
    if (included) {
        if (cpp_open_include(path, &f, yylineno) == INCLUDE_REFUSED) throw abort_compilation{1};
    } else {
        f = cpp_open_input(path);
    }
    yyfilename = path;
    if (!f) {
        post_error(1500, path.c_str());
        throw abort_compilation{1};
    }
    cpp_set_input(f, path);
}

void show_diagnostic_counts() {
    if (error_level > 0) printf("Errors:    %d\n", get_error_count());
    if (error_level > 1) printf("Warnings:  %d\n", get_warning_count());
    if (error_level > 2) printf("Messages:  %d\n", get_message_count());
}

void cpp_reset_for_tests() {
    cpp_scan_reset();
    macro_free_all();
    sysinclude_dir.clear();
    source_file_dir.clear();
    source_file_dir_set = false;
    level = 0;
    curtok = -1;
    val = ExprValue{SINT, 0, 0.0L};
}

namespace {

// The macros every translation unit starts with; __DATE__ and __TIME__ are
// the time the run started.
void s_define_predefined_macros() {
    char date[64], clock[64];
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    strftime(date, sizeof date, "%b %d %Y", &local);
    strftime(clock, sizeof clock, "%H:%M:%S", &local);
    const std::string yydate = std::string("\"") + date + "\"";
    const std::string yytime = std::string("\"") + clock + "\"";

    macro_new_simple("__LINE__", nullptr, MACRO_LINE);
    macro_new_simple("__FILE__", nullptr, MACRO_FILE);
    macro_new_simple("__DATE__", yydate.c_str(), MACRO_ORDINARY);
    macro_new_simple("__TIME__", yytime.c_str(), MACRO_ORDINARY);
    macro_new_simple("__STDC__", "1", MACRO_ORDINARY);
}

// The -z file, preprocessed whole before the source, which then starts
// afresh with its own directory and nesting level.
void s_include_forced_file(const std::string &include_file) {
    std::string path = makeCommandLineIncFileName(include_file.c_str());
    if (path.empty()) throw abort_compilation{1};
    yylineno = 1;
    cpp_lineno();
    setSourceFile(path, true);
    yylineno = 1;
    cpp_lineno();
    FILE *forced = cpp_get_input();
    s_run_pass();
    cpp_scan_reset();
    source_file_dir.clear();
    source_file_dir_set = false;
    level = 0;
    fclose(forced);
}

// Where the preprocessed text goes: a file, or standard output.
struct output_file {
    std::string name;  // empty for standard output
    FILE *stream = nullptr;
    bool made = false;  // a regular file this run made, not a device or FIFO written through
};

// Opens the file of -o; false after the message.
bool s_open_output(const std::string &name, output_file *output) {
    bool through = output_written_through(name);
    FILE *stream = open_output_stream(name, false);
    if (!stream) {
        post_output_failure("output", name, errno);
        return false;
    }
    *output = output_file{name, stream, !through};
    return true;
}

// The text is complete only once its last byte has reached the file: a
// failure on the way is reported, and a file this run made is removed, so
// that no cut text passes for the preprocessed source. False after a
// failure.
bool s_close_output(output_file &output) {
    if (!output.stream) return true;
    int error = output.name.empty() ? flush_output_stream(output.stream) : close_output_stream(output.stream);
    output.stream = nullptr;
    cpp_set_output(nullptr);
    if (error == 0) return true;
    try {
        post_output_failure("output", output.name, error);
    } catch (const abort_compilation &) {
        // The error limit: the run has failed either way.
    }
    if (output.made) delete_file(output.name);
    return false;
}

// popt's own --help and --usage end the run inside the option loop, with
// status 0: while that loop runs, what they wrote is checked on the way
// out, and a listing standard output refused fails the run.
bool s_in_option_loop = false;

void s_check_help_at_exit() {
    if (s_in_option_loop && !listing_delivered("help")) std::_Exit(1);
}

}  // namespace

int cpp_main(int argc, const char **argv) {
    assert_uses_c_library = true;
    // Before a file is opened or anything written.
    if (!prepare_process()) return 1;

    char *opt = nullptr;
    std::string output_name, error_name, include_file;
    std::vector<std::string> defines;
    bool have_output = false, have_error = false, have_include_file = false, refused_value = false;
    static const char define_help[] =
        "define a macro. if no replacement text is given, the macro is defined with replacement text \"1\".";
    struct poptOption options[] = {
        {"include", 'i', POPT_ARG_STRING, &opt, 'i', "add to system include path", "path"},
        {"output", 'o', POPT_ARG_STRING, &opt, 'o', "set output file name", "name"},
        {"error", 'e', POPT_ARG_STRING, &opt, 'e', "output error messages to file 'name'", "name"},
        {"define", 'd', POPT_ARG_STRING, &opt, 'd', define_help, "name[=text]"},
        {"diagnostic-level", 'w', POPT_ARG_INT, &error_level, 0, "Set diagnostic level (default = 2)", "{ 1 | 2 | 3 }"},
        {"suppress-message", 0, POPT_ARG_STRING, &opt, 's', "Suppress message <n>", "<n>"},
        {"verbose", 'v', POPT_ARG_NONE, nullptr, 'v', "Show diagnostic counts", nullptr},
        {"include-file", 'z', POPT_ARG_STRING, &opt, 'z', "Force include a file", nullptr},
        POPT_AUTOHELP POPT_TABLEEND};

    poptContext con = poptGetContext("cppkz", argc, argv, options, 0);
    int rc;
    static bool check_registered = false;
    if (!check_registered) atexit(s_check_help_at_exit);
    check_registered = true;
    s_in_option_loop = true;
    while ((rc = poptGetNextOpt(con)) > 0) {
        const char *arg = opt ? opt : "";
        switch (rc) {
        case 'i': cpp_add_sysinclude_dir_list(arg); break;
        case 'o':
            output_name = arg;
            have_output = true;
            break;
        case 'e':
            error_name = arg;
            have_error = true;
            break;
        case 'd': defines.push_back(arg); break;
        case 's': {
            char *end = nullptr;
            errno = 0;
            long n = strtol(arg, &end, 0);
            if (!*arg || *end || errno)
                fprintf(stderr, "%s:  %s\n", poptBadOption(con, 0), poptStrerror(POPT_ERROR_BADNUMBER));
            else if (n <= 1199)
                fprintf(stderr, "%s:  %s\n", poptBadOption(con, 0), "error messages cannot be suppressed\n");
            else
                suppress_message(static_cast<int>(n));
            refused_value = refused_value || !*arg || *end || errno || n <= 1199;
            break;
        }
        case 'v': verbose = 1; break;
        case 'z':
            include_file = arg;
            have_include_file = true;
            break;
        default: break;
        }
        free(opt);
        opt = nullptr;
    }
    s_in_option_loop = false;
    if (rc < -1) {
        fprintf(stderr, "%s: %s\n", poptBadOption(con, POPT_BADOPTION_NOALIAS), poptStrerror(rc));
        poptFreeContext(con);
        return 1;
    }
    std::vector<std::string> sources;
    while (const char *a = poptGetArg(con)) sources.push_back(a);
    poptFreeContext(con);
    // Every message from here on names the source, standard input's by
    // its own name, also before the source is opened.
    if (sources.empty()) {
        set_run_source_standard_input();
    } else {
        set_run_source(sources[0]);
        yyfilename = sources[0];
    }

    if (!have_error) {
        fprintf(stderr, "cppkz: an error file must be named with -e\n");
        return 1;
    }
    // A value the options refused has been reported; the run is not what
    // was asked for.
    if (refused_value) return 1;
    if (!s_files_acceptable(sources, have_output ? &output_name : nullptr, error_name,
                            have_include_file ? &include_file : nullptr))
        return 1;

    output_file output;
    int status = 0;
    try {
        delete_file(error_name);
        if (error_init(error_name.c_str())) {
            error_uninit();
            fflush(stdout);
            return 1;
        }
        if (verbose) atexit(show_diagnostic_counts);

        // Once the error file is open, which holds their messages too.
        for (const std::string &define : defines) s_command_line_macro(define.c_str());
        s_define_predefined_macros();

        if (!have_output)
            output.stream = stdout;
        else if (!s_open_output(output_name, &output))
            throw abort_compilation{1};
        cpp_set_output(output.stream);

        if (!sources.empty()) {
            yyfilename = sources[0];
            yylineno = 1;
            cpp_lineno();
        }

        if (have_include_file) s_include_forced_file(include_file);

        if (!sources.empty()) {
            setSourceFile(sources[0]);
        } else {
            cpp_set_input(stdin);
            yyfilename.clear();
        }
        yylineno = 1;
        cpp_lineno();
        s_run_pass();
        if (sources.size() > 1) post_error(1033);
    } catch (const abort_compilation &) {
    } catch (const cpp_exit &e) {
        status = e.status;
    }

    // The output first, so that the error file holds its failure.
    s_close_output(output);
    fflush(nullptr);
    error_uninit();
    return status == 0 && get_error_count() != 0 ? 1 : status;
}


}  // namespace kz
