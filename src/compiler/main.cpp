// The compiler driver: options, device check, file names, the preprocessor
// run, the order of the passes and the exit status.
#include "compiler/main.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "codegen/genkz.h"
#include "codegen/grammar/engine/gencode.h"
#include "codegen/ocode.h"
#include "common/assert.h"
#include "common/cerror.h"
#include "common/child.h"
#include "common/platform.h"
#include "common/termination.h"
#include "compiler/cmdline.h"
#include "devices/mgproc.h"
#include "frontend/cparse.h"
#include "frontend/pragma_config.h"
#include "frontend/varlocate.h"
#include "object/emitter.h"
#include "optimizer/optkz.h"
#include "options/build.h"
#include "translate/ptrans.h"

namespace kz {

void (*const trn_module_setup)() = genInit;

namespace {

// The instruction set the compilers generate code for.
const int KZ_INSTRUCTION_SET = 4;

void s_free_object(void *record) { free(*static_cast<char **>(record)); }

// The source and the files the compilation writes or deletes must all be
// different files: otherwise the source would be overwritten or deleted, or
// one output would destroy another. The preprocessed file is a temporary of
// the compilation's own, except with -E. Reports the first clash found.
bool s_file_names_clash(const std::string &source) {
    std::vector<file_role> roles = {{"source", source, false}};
    if (preprocess_only) roles.push_back({"preprocessed", pfile, true});
    roles.push_back({"error", efile, true});
    roles.push_back({"object", ofile, true});
    size_t i, j;
    if (!find_file_clash(roles, &i, &j)) return false;
    fprintf(stderr, "Error: '%s' cannot be both the %s file and the %s file\n", roles[i].name.c_str(), roles[i].what,
            roles[j].what);
    return true;
}

// One element of the preprocessor's argument vector. It is passed as it
// stands; `quoted` only says how the -tp trace shows it.
struct cpp_argument {
    std::string text;
    bool quoted;
};

// The source as the preprocessor is to read it: a relative name that begins
// with '-' would be taken for an option.
std::string s_source_argument() {
    return !yyfilename.empty() && yyfilename[0] == '-' ? "./" + yyfilename : yyfilename;
}

std::vector<cpp_argument> s_preprocessor_arguments(const std::string &program) {
    std::vector<cpp_argument> args;
    args.push_back({program, true});
    for (const std::string &dir : includes) {
        args.push_back({"--include", false});
        args.push_back({dir, true});
    }
    for (const std::string &def : command_line_defines) {
        args.push_back({"--define", false});
        args.push_back({def, false});
    }
    args.push_back({"-o", false});
    args.push_back({pfile, true});
    args.push_back({"-e", false});
    args.push_back({efile, true});
    if (_cmdline_include_file_name) {
        args.push_back({"-z", false});
        args.push_back({*_cmdline_include_file_name, true});
    }
    args.push_back({s_source_argument(), true});
    KZ_ASSERT(error_level < 10);
    args.push_back({"--diagnostic-level=" + std::to_string(error_level), false});
    args.push_back({"-d__KZCXX", false});
    args.push_back({std::string("-d__") + getDvsProcName(GetProcessor()), false});
    KZ_ASSERT(memory_model == 0 || memory_model == 3);
    args.push_back({memory_model == 0 ? "-d__SMALL__" : "-d__LARGE__", false});
    args.push_back({std::string("-d") + this_build.predefined_macro, false});
    if (DefaultIncludePath) {
        args.push_back({"-i", false});
        args.push_back({*DefaultIncludePath, true});
    }
    if (verbose) args.push_back({"--verbose", false});
    if (suppress_message_option) {
        const char *p = suppress_message_option;
        while (*p) {
            const char *end = strchr(p, ' ');
            if (!end) end = p + strlen(p);
            if (end > p) args.push_back({std::string(p, end), false});
            p = *end ? end + 1 : end;
        }
    }
    return args;
}

void s_show_preprocessor_command(const std::string &program, const std::vector<cpp_argument> &args) {
    puts("\n\tPreprocessor command line\n");
    printf("\tExecutable:   %s\n\n", program.c_str());
    puts("\tParameters:");
    for (const cpp_argument &a : args) {
        if (a.quoted)
            printf("\t\t\"%s\"\n", a.text.c_str());
        else
            printf("\t\t%s\n", a.text.c_str());
    }
    puts("\n");
    fflush(stdout);
}

// Posts a message that ends the compilation before the error file is open:
// the error file gets it too, as it gets the diagnostics of a compilation.
void s_post_to_error_file(int number, ...) {
    va_list args;
    va_start(args, number);
    error_init(efile.c_str());
    try {
        vpost_error(number, args);
    } catch (const abort_compilation &) {
    }
    va_end(args);
    error_uninit();
}

// A preprocessor killed by a signal could show nothing and had no clean-up
// of its own: the error file (which it may have left empty) gets the reason,
// as it would hold the diagnostics of a preprocessor that failed.
void s_report_preprocessor_signal(const std::string &program, int signal_number) {
    s_post_to_error_file(1000, abnormal_end_text("preprocessor", program, signal_number).c_str());
}

// Runs cppkz; 0 when it ran and succeeded, else the exit status (1).
int s_run_preprocessor(const char *argv0) {
    std::string program = sibling_program_path(argv0, "cppkz");
    std::vector<cpp_argument> args = s_preprocessor_arguments(program);
    if (dump_preprocessor_cmd_line) s_show_preprocessor_command(program, args);
    std::vector<std::string> argv;
    argv.reserve(args.size());
    for (const cpp_argument &a : args) argv.push_back(a.text);
    int status = 0;
    int signal_number = 0;
    if (!run_sibling_program(program, argv, &status, &signal_number)) return 1;
    if (signal_number != 0) s_report_preprocessor_signal(program, signal_number);
    return status == 0 ? 0 : 1;
}

// Whether each function is optimized and encoded as soon as it is
// generated. Not when a setting reads the whole module's code: procedural
// abstraction (across a section), varlocate requests (applied to every
// symbol once generation is over), the stack-usage records and the assembly
// listing (kept with the nodes until the object is written), and the dumps
// of the optimizer, which would interleave with code generation's output.
bool s_per_function_flow() {
    if (global_optimize_flag && do_procedural_abstraction) return false;
    if (opt_varlocate_list() || stk_analysis_flag || emit_assembly_flag) return false;
    return !dump_assembly_level_basic_blocks && !dump_procedural_abstraction;
}

// One function's code, optimized and encoded at once; after an error no
// object is written, so it is only freed.
void s_function_generated(section_record *scn, ocode_t *code) {
    if (get_error_count() == 0) {
        code = optimize_function_code(scn, code);
        if (get_error_count() == 0) {
            emit_encode_code(scn, code);
            return;
        }
    }
    ocode_release_list(code);
}

// Whether each function may be generated as soon as it is translated, so
// that its statement trees are freed before the next one is translated.
// Only in the per-function flow, and not with the translator's and the
// code generator's debug prints, whose order would change.
bool s_early_generation() { return s_per_function_flow() && !debug_trans_flag && !debug_code_gen_flag; }

// Code generation run during translation. Its diagnostics are held until
// translation is over: they are shown after translation's own only when
// translation counted no error, as when it runs after translation. An
// abort (fatal message, error limit) stops generating and ends the
// compilation once translation is over.
struct early_generation {
    bool started = false;
    bool aborted = false;
};
early_generation s_early;

bool s_part_translated(stmt_entry *part) {
    error_hold_begin();
    try {
        if (!s_early.started) {
            s_early.started = true;
            generate_begin(s_function_generated);
        }
        generate_statements(part);
        stmtFreeList(part);
    } catch (const abort_compilation &) {
        s_early.aborted = true;
    }
    error_hold_end();
    return !s_early.aborted;
}

// Code generation of the statements translation kept; after early
// generation, its held diagnostics first. Nothing when translation
// counted an error.
void s_generate(stmt_entry *statements, bool per_function) {
    if (!s_early.started) {
        if (get_error_count() == 0) genTranslate(statements, per_function ? s_function_generated : nullptr);
        return;
    }
    if (get_error_count() != 0) {
        error_drop_held();
        return;
    }
    error_release_held();
    if (s_early.aborted) throw abort_compilation{1};
    generate_statements(statements);
    generate_end();
}

// The passes, each only while no error has been counted.
void s_run_passes() {
    if (get_error_count() == 0) yyparse();
    bool per_function = s_per_function_flow();
    stmt_entry *statements = nullptr;
    s_early = early_generation{};
    if (get_error_count() == 0)
        statements = trnTranslateAST(hl_get_ast(), s_early_generation() ? s_part_translated : nullptr);
    if (get_error_count() == 0) hl_free_ast(hl_get_ast());
    s_generate(statements, per_function);
    if (get_error_count() == 0) stmtFreeList(statements);
    show_assert_lineno = 0;
    if (per_function) {
        if (get_error_count() == 0) number_late_labels();
    } else if (get_error_count() == 0) {
        optimize_assembly();
    }
    if (get_error_count() == 0) pragma_config_generate_info();
    if (debug_code_gen_flag && get_error_count() == 0) check_listing_output("code generator trees");
    if (get_error_count() == 0) emit_write_object_file(ofile.c_str());
    if (get_error_count() == 0) genFree();
}

void s_cmd_free_at_exit() { cmd_free(); }

}  // namespace

// The exit status of a compilation that ran: its error count, kept from
// wrapping to 0 when 256 or more errors were counted.
int compiler_exit_status() {
    int count = get_error_count();
    return count > 255 ? 255 : count;
}

void signon() {
    printf("Travex Vantor v3.30\n");
    fflush(stdout);
}

void signoff() {
    if (error_level > 0) printf("Errors:    %d\n", get_error_count());
    if (error_level > 1) printf("Warnings:  %d\n", get_warning_count());
    if (error_level > 2) printf("Messages:  %d\n", get_message_count());
    fflush(stdout);
}

int _initialize_compiler(const std::optional<std::string> &source, const std::optional<std::string> &error_file,
                         const std::optional<std::string> &object_file, int device) {
    SetProcessor(device);
    if (getInstSet(device) != KZ_INSTRUCTION_SET) {
        post_plain("Error: unsupported processor %s\n", getDvsProcName(device));
        fflush(stdout);
        return -1;
    }
    pragma_config_initialize();

    const std::string &name = *source;
    path_parts parts = split_path(name);
    std::string cwd = current_directory();

    efile = error_file ? *error_file : join_path(cwd, parts.base, ".err");
    ofile = object_file ? *object_file : join_path(cwd, parts.base, ".o");

    yyfilename = name;
    if (parts.ext.empty()) {
        sfile = join_path(parts.dir, parts.base, ".c");
        yyfilename += ".c";
    } else {
        sfile = name;
    }
    set_run_source(yyfilename);
    sfile = full_path(sfile);
    // With -E the preprocessed file is the output; else the compilation
    // makes a temporary of its own for it.
    pfile = preprocess_only ? parts.base + ".i" : std::string();

    if (!file_exists(name) && !(parts.ext.empty() && file_exists(name + ".c"))) {
        fprintf(stderr, "Error: unable to locate '%s'\n", name.c_str());
        fflush(stderr);
        return 1;
    }
    if (s_file_names_clash(yyfilename)) return 1;

    dependent_file_list = list_create(sizeof(char *));
    KZ_ASSERT(dependent_file_list != nullptr);
    return 0;
}

void _uninitialize_compiler() {
    yyuninitparse();
    error_uninit();
    if (dependent_file_list) {
        list_free(dependent_file_list, s_free_object);
        dependent_file_list = nullptr;
    }
}

namespace {

// What the compilation has registered to be removed should a signal end it.
struct registered_files {
    int object = -1;
    int error = -1;
    int preprocessed = -1;
    int directory = -1;
};
registered_files s_registered;
// The directory that holds the preprocessed file, when it is a temporary.
std::string s_private_directory;

// Before the preprocessor runs: the old object goes (so that no failure
// leaves it, as if it were this run's), and the preprocessed file gets a
// temporary of its own, in a directory made exclusively for it, which no
// other compilation and no file of the user can share. 0, or the exit
// status of a failure already reported.
int s_prepare_files() {
    s_registered.error = termination_remove_on_signal(efile, REMOVE_EMPTY_FILE);
    if (preprocess_only) {
        s_registered.preprocessed = termination_remove_on_signal(pfile, REMOVE_FILE);
        return 0;
    }
    delete_file(ofile);
    s_registered.object = termination_remove_on_signal(ofile, REMOVE_FILE);
    sigset_t saved;
    termination_block(&saved);
    s_private_directory = make_private_directory("tarnkz-");
    int error = errno;
    if (!s_private_directory.empty()) {
        s_registered.directory = termination_remove_on_signal(s_private_directory, REMOVE_DIRECTORY);
        pfile = s_private_directory + "/source.i";
        s_registered.preprocessed = termination_remove_on_signal(pfile, REMOVE_FILE);
    }
    termination_unblock(&saved);
    if (!s_private_directory.empty()) return 0;
    std::string where = temporary_directory();
    s_post_to_error_file(1059, where.c_str(), strerror(error));
    return 1;
}

// At every end: the temporary preprocessed file and its directory go, and
// nothing is left for a signal to remove. A failed -E leaves no half of
// its output.
void s_remove_files(bool failed) {
    if (!s_private_directory.empty() || (preprocess_only && failed)) delete_file(pfile);
    if (!s_private_directory.empty()) rmdir(s_private_directory.c_str());
    s_private_directory.clear();
    termination_forget(s_registered.preprocessed);
    termination_forget(s_registered.directory);
    termination_forget(s_registered.object);
    termination_forget(s_registered.error);
    s_registered = registered_files{};
}

// The passes over the preprocessed file and the clean-up after them.
int s_compile() {
    if (error_init(efile.c_str()) != 0) {
        error_uninit();
        return 1;
    }
    yyin = fopen(pfile.c_str(), "r");
    if (!yyin) {
        try {
            post_error(1500, sfile.c_str());
        } catch (const abort_compilation &) {
        }
        error_uninit();
        return 1;
    }
    yyinitparse();

    try {
        s_run_passes();
    } catch (const abort_compilation &) {
        // The passes not yet run are skipped; clean-up is the same.
    }

    forget_late_labels();
    emit_discard_encoded_code();
    _uninitialize_compiler();
    fclose(yyin);
    yyin = nullptr;
    if (verbose) signoff();
    return compiler_exit_status();
}

// The status of a run whose output is a listing on standard output.
int s_listing_status(const char *what) { return listing_delivered(what) ? 0 : 1; }

// From the preprocessor on: 0 after -E, else the compilation's status.
int s_preprocess_and_compile(const char *argv0) {
    int status = s_prepare_files();
    if (status == 0) status = s_run_preprocessor(argv0);
    if (status == 0 && !preprocess_only) status = s_compile();
    s_remove_files(status != 0);
    return status;
}

}  // namespace

int compiler_main(int argc, char **argv) {
    // Before a file is opened or anything written.
    if (!prepare_process()) return 1;
    cmd_init(argc, argv);
    atexit(s_cmd_free_at_exit);

    if (argc <= 1) {
        cmd_show_help();
        return s_listing_status("help");
    }
    int parsed = cmd_parse_args();
    if (parsed == 0) return 1;
    if (parsed < 0) return s_listing_status("help");

    if (show_pragma_config_help) {
        if (!processor_specified_on_cmdline)
            fprintf(stderr, "Must specify a processor with -p to use --help-config\n");
        else if (generic_processor_flag)
            fprintf(stderr, "Must specify a non-generic processor with -p to use --help-config\n");
        else
            pragma_config_help();
        return s_listing_status("configuration settings");
    }

    if (verbose || dump_version_only) signon();
    if (dump_version_only) return s_listing_status("version");

    // A refusal like the other refusals of the command line: nothing is
    // compiled, so the run must not look like a success.
    if (stack_multi_bank_flag && getInstSet(processor) != KZ_INSTRUCTION_SET) {
        post_plain("Fatal [105] multi-bank stack supported only on KZCXX core\n");
        fflush(stdout);
        return 1;
    }

    // Four early devices cannot load a file-select register with LFSR.
    lfsr_valid = (processor >= 230 && processor <= 233) ? 0 : 1;

    // The command line asks for a compilation (it asked for nothing that
    // needs no source), so one without a source has failed.
    if (!_source_file_name) {
        post_plain("no file specified.\n");
        if (verbose) signoff();
        return 1;
    }

    int status = _initialize_compiler(_source_file_name, _error_file_name, _object_file_name, processor);
    if (status != 0) return status;

    const char *include_env = getenv("TARN_INCLUDE");
    if (include_env) DefaultIncludePath = include_env;

    termination_install();
    return s_preprocess_and_compile(argv[0]);
}

}  // namespace kz
