// The extended-mode compiler's values of the build description.
#include "options/build.h"

namespace kz {

constinit const build_description this_build = {
    .predefined_macro = "__EXTENDEDKZ__",
    .extended_instruction_set = true,
    .math_data_section = false,
    .save_status_recorded = false,
    .temporaries_in_access_ram = false,
    .far_data = true,
    .float_addition_commutative = false,
    .short_long_remainder_in_24_bits = false,
};

}  // namespace kz
