// The compiler options that take a value; the compilers' option table is
// checked against this list by a unit test.
#include "common/compiler_options.h"

namespace kz {

const option_with_value compiler_options_with_values[] = {
    {nullptr, 'I', false},      {"fo", 0, true},           {"fe", 0, true},
    {"inc", 'z', false},        {"pa", 0, true},           {nullptr, 'p', false},
    {nullptr, 'D', false},      {nullptr, 'w', true},      {"nw", 0, true},
    {"help-message", 0, false},
};

const size_t compiler_options_with_values_count = sizeof compiler_options_with_values / sizeof compiler_options_with_values[0];

}  // namespace kz
