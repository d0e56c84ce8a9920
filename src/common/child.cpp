// Starting a sibling program and the texts for a failed start.
#include "common/child.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/cerror.h"
#include "common/platform.h"

namespace kz {

// The name is appended with no separator, so the directory text has to end in one.
std::string sibling_program_path(const char *argv0, const char *name) {
    return program_directory(argv0) + name;
}

std::string start_failure_reason(int err) {
    switch (err) {
    case ENOENT:
        return "File or path is not found\n";
    case E2BIG:
        return "Argument list exceeds 1024 bytes\n";
    // A file without execute permission is as unrunnable on this host as
    // one of an unknown format.
    case ENOEXEC:
    case EACCES:
        return "Specified file is not executable or has invalid executable-file format\n";
    case ENOMEM:
        return "Not enough memory is available to execute new process\n";
    case EINVAL:
        return "'mode' argument is invalid\n";
    default:
        return "Unknown error [errno = " + std::to_string(err) + "]\n";
    }
}

// The reason text brings its own newline, so the format has none.
void report_start_failure(const std::string &path, int err) {
    post_plain("Error executing %s.  %s", path.c_str(), start_failure_reason(err).c_str());
    fflush(stdout);
}

// strsignal may give null, and then the parenthesised name is left out and the text ends at the
// number.
std::string abnormal_end_text(const char *role, const std::string &path, int signal_number) {
    const char *name = strsignal(signal_number);
    return std::string(role) + " '" + path + "' ended abnormally with signal " + std::to_string(signal_number) +
           (name ? std::string(" (") + name + ")" : std::string());
}

// True says only that the program was started and waited for. Its own failure shows in *status or
// *signal_number, so a caller must look at those too. On false the user has already been told why,
// and a second report would repeat it.
bool run_sibling_program(const std::string &path, const std::vector<std::string> &argv, int *status,
                         int *signal_number) {
    int err = run_program(path, argv, status, signal_number);
    if (err == 0) return true;
    report_start_failure(path, err);
    return false;
}

}  // namespace kz
