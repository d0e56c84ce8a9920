// The compiler shell's run: choose the compiler, start it, pass on its result.
#include "shell/main.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/assert.h"
#include "common/cerror.h"
#include "common/child.h"
#include "common/platform.h"
#include "common/termination.h"
#include "devices/mgproc.h"
#include "shell/cmdline.h"

namespace kz {

namespace {

const char *const s_traditional_compiler = "tarnkz-traditional";
const char *const s_extended_compiler = "tarnkz-extended";

void s_cmd_free_at_exit() { cmd_free(); }

// A compiler killed by a signal (a crash, SIGKILL) could say nothing, and
// its status alone would pass for a compilation that found errors.
void s_report_compiler_signal(const std::string &path, int signal_number) {
    yyfilename = source_file;
    yylineno = 0;
    try {
        post_error(1000, abnormal_end_text("compiler", path, signal_number).c_str());
    } catch (const abort_compilation &) {
    }
}

}  // namespace

std::string get_compiler_command_line(const char *argv0, const char *name) {
    return sibling_program_path(argv0, name);
}

int shell_main(int argc, char **argv) {
    // Broken invariants stop the shell through the C library's assertion.
    assert_uses_c_library = true;
    // Before a file is opened or anything written.
    if (!prepare_process()) return 1;

    cmd_init(argc, argv);
    atexit(s_cmd_free_at_exit);
    if (!cmd_parse_args()) return 1;

    const char *compiler = s_traditional_compiler;
    if (mode == 0) {
        if (processor_specified && !supports_extended_mode(processor)) {
            post_plain("Device '%s' does not support extended mode\n", getDvsProcName(processor));
            fflush(stdout);
            return 2;
        }
        compiler = s_extended_compiler;
    }

    // A signal that ends the shell ends the compiler first.
    termination_install();
    std::string path = get_compiler_command_line(argv[0], compiler);
    // The compiler parses the whole command line again, argv[0] included.
    std::vector<std::string> args(argv, argv + argc);
    int status = 0;
    int signal_number = 0;
    if (!run_sibling_program(path, args, &status, &signal_number)) return 3;
    if (signal_number != 0) s_report_compiler_signal(path, signal_number);
    return status == 0 ? 0 : 3;
}

}  // namespace kz
