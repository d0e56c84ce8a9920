// Configuration-bit settings. Not built yet: nothing is loaded, listed or
// generated.
#include "frontend/pragma_config.h"

namespace kz {

void pragma_config_initialize() {}

void pragma_config_help() {}

void pragma_config_generate_info() {}

}  // namespace kz
