// Starting a sibling program of the tool chain and reporting why it could
// not be started. Shared by the compilers (which run the preprocessor) and
// the shell (which runs a compiler).
#pragma once

#include <string>
#include <vector>

namespace kz {

// Path of the program `name` that lives beside this one: in the directory
// part of argv[0], or, when argv[0] has none (found through PATH), in the
// directory of the running executable. Never the current directory.
std::string sibling_program_path(const char *argv0, const char *name);

// The reason text for an errno value of a failed start, newline included.
std::string start_failure_reason(int err);

// Prints "Error executing <path>.  " and the reason on standard output.
void report_start_failure(const std::string &path, int err);

// What a program killed by a signal leaves unsaid, for the program that
// ran it to say: "<role> '<path>' ended abnormally with signal N (name)".
std::string abnormal_end_text(const char *role, const std::string &path, int signal_number);

// Runs the program with the argument vector as given and waits for it.
// True with *status (and *signal_number, when given: the signal that ended
// it, else 0) set when it ran; false, after reporting why, when it could not
// be started.
bool run_sibling_program(const std::string &path, const std::vector<std::string> &argv, int *status,
                         int *signal_number = nullptr);

}  // namespace kz
