// The configuration-bit tables: for each device that has them, its
// configuration bytes with their addresses and defaults, the named settings
// (bit fields) of each byte and the named values of each setting.
#pragma once

#include <cstdint>

namespace kz {

// One named choice of a setting.
struct config_value {
    const char *name;         // written after the '=' of #pragma config
    const char *description;  // shown by --help-config
    uint8_t pattern;          // the bits this choice puts under the setting's mask
};

// One named bit field of a configuration byte. Its values array ends with a
// record whose name and description are null.
struct config_setting {
    const char *name;
    const char *description;
    uint8_t mask;
    const config_value *values;
};

// One configuration byte. Its settings array ends with a record whose name
// and description are null (a byte may have no settings).
struct config_byte {
    uint32_t address;  // in the program-memory address space
    uint8_t assigned;  // bits already given a value by #pragma config; 0 in the tables
    uint8_t value;     // current value; in the tables, the device's default
    const config_setting *settings;
};

// The device's configuration-byte array itself (not a copy), with its length
// stored through count. The records stay in place for the whole run, and
// only `assigned` and `value` are ever changed, in place. Null, with count
// untouched, for a device without a table and for an id that names no device.
config_byte *get_config_bytes(int id, int *count);

}  // namespace kz
