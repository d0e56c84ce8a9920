// The message catalogue.
#pragma once

namespace kz {

struct message_entry {
    int number;
    const char *text;  // printf-style format for the poster's arguments
    const char *help;  // longer explanation, or nullptr
};

extern const message_entry message_table[];
extern const int MESSAGE_TABLE_SZ;

}  // namespace kz
