// The configuration-bit tables.
#include "devices/config_info.h"

namespace kz {

namespace {

struct device_config {
    config_byte *bytes;
    const int *count;
};

// Generated from data/config.txt: the texts (each stored once), one values
// array per setting, one settings array per byte, one byte array and length
// per device, and s_device_configs indexed by device id.
#include "devices/config_tables.inc"

constexpr int s_table_size = sizeof(s_device_configs) / sizeof(s_device_configs[0]);

}  // namespace

config_byte *get_config_bytes(int id, int *count) {
    if (id < 0 || id >= s_table_size || !s_device_configs[id].bytes)
        return nullptr;
    *count = *s_device_configs[id].count;
    return s_device_configs[id].bytes;
}

}  // namespace kz
