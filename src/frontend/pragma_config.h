// Configuration-bit settings of #pragma config: the device's table, the
// parse of a pragma's settings, the --help-config listing and the
// configuration sections made at the end of a compilation.
#pragma once

namespace kz {

struct config_byte;
struct config_setting;
struct config_value;
struct pragma_record;

// The selected device's configuration bytes (the table's own records) and
// their count, 0 when the device has no table.
extern config_byte *config_bytes;
extern int number_of_config_bytes;

// One parsed setting.
struct config_request {
    config_byte *byte;               // the byte that holds the setting
    const config_setting *setting;
    const config_value *value;       // the chosen value
    config_request *next;
};

// Loads the configuration table of the selected device.
void pragma_config_initialize();
// Lists the settings available for the selected device (--help-config).
void pragma_config_help();
// Parses the rest of a #pragma config line into the record's requests;
// 1 when the whole line was valid, else 0.
int s_parse_pragma_config(pragma_record *record);
// A new request for the first setting of that name, or none.
config_request *s_locate_setting(const char *name);
// Stores the value of that name in the request; whether one was found.
bool s_locate_value(config_request *request, const char *name);
// Turns the settings into configuration sections.
void pragma_config_generate_info();

}  // namespace kz
