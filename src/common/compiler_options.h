// The compiler options whose value may stand in the next word of the
// command line. The shell reads only the options that choose a compiler and
// leaves the rest to it; to tell the source file from the value of an
// option it does not read, it must know these.
#pragma once

#include <cstddef>

namespace kz {

struct option_with_value {
    const char *long_name;  // or null
    char short_name;        // or 0
    bool one_dash;          // the long name is also taken after one dash
};

extern const option_with_value compiler_options_with_values[];
extern const size_t compiler_options_with_values_count;

}  // namespace kz
