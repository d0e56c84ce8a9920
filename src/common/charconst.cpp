/*
 * Decodes one backslash escape into a byte for character constants. Octal and hexadecimal digits
 * accumulate through a shared digit helper, and any other letter is looked up in a pair of
 * parallel tables.
 */
#include "common/charconst.h"

#include <cstring>

#include "common/intconst.h"

namespace kz {

namespace {

int s_digit(char c, bool hexadecimal) { return digit_value(c, hexadecimal ? 16 : 8); }

}  // namespace

const char *read_character_escape(const char *p, const char *end, uint32_t *byte, bool *in_range) {
    *in_range = true;
    const char e = p[1];
    const bool hexadecimal = e == 'x';
    if (s_digit(e, false) >= 0 || (hexadecimal && p + 2 < end && s_digit(p[2], true) >= 0)) {
        uint32_t value = 0;
        const char *q = p + (hexadecimal ? 2 : 1);
        for (; q < end && s_digit(*q, hexadecimal) >= 0; q++) {
            // Testing before each multiplication keeps the verdict when a long escape wraps the
            // 32-bit value.
            if (value > 0xFFu) *in_range = false;
            value = value * (hexadecimal ? 16u : 8u) + static_cast<uint32_t>(s_digit(*q, hexadecimal));
        }
        if (value > 0xFFu) *in_range = false;
        *byte = value & 0xFFu;
        return q;
    }
    static const char simple[] = "\"'?\\abfnrtv";
    static const uint8_t values[] = {34, 39, 63, 92, 7, 8, 12, 10, 13, 9, 11};
    // strchr would match a zero character at the terminator, one past the end of values.
    const char *hit = e ? strchr(simple, e) : nullptr;
    if (!hit) return nullptr;
    *byte = values[hit - simple];
    return p + 2;
}

}  // namespace kz
