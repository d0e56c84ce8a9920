// Configuration-bit settings of #pragma config.
#pragma once

namespace kz {

// Loads the configuration table of the selected device.
void pragma_config_initialize();
// Lists the settings available for the selected device (--help-config).
void pragma_config_help();
// Turns the settings into configuration sections.
void pragma_config_generate_info();

}  // namespace kz
