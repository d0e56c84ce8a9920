// The compiler driver: one compilation from the command line to the exit
// status. What it decides for the passes (options, device, file names) is
// kept in options/options.h.
#pragma once

#include <optional>
#include <string>

#include "options/options.h"

namespace kz {

// The whole compilation; returns the exit status.
int compiler_main(int argc, char **argv);

// The device check and the file names. Returns 0, or the exit status of a
// failure it has already reported.
int _initialize_compiler(const std::optional<std::string> &source, const std::optional<std::string> &error_file,
                         const std::optional<std::string> &object_file, int device);
void _uninitialize_compiler();

void signon();
void signoff();

// The error count as an exit status, at most 255.
int compiler_exit_status();

}  // namespace kz
