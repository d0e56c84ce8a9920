// The traditional compiler's values of the build description.
#include "options/build.h"

namespace kz {

constinit const build_description this_build = {
    .predefined_macro = "__TRADITIONALKZ__",
    .extended_instruction_set = false,
    .math_data_section = true,
    .save_status_recorded = true,
    .temporaries_in_access_ram = true,
    .far_data = false,
    .float_addition_commutative = true,
    .short_long_remainder_in_24_bits = true,
};

}  // namespace kz
