// The compiler shell: chooses the extended-mode or the traditional compiler
// and runs it with the whole command line.
#pragma once

#include <string>

namespace kz {

// Path of the compiler `name` beside the shell.
std::string get_compiler_command_line(const char *argv0, const char *name);

// The whole run; returns the exit status: 0 the compiler succeeded, 1 an
// option error, 2 --extended with a device lacking the extended mode, 3 the
// compiler failed or could not be started.
int shell_main(int argc, char **argv);

}  // namespace kz
