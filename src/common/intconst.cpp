/*
 * Turns the text of an integer constant into a value and flags. read_integer_text picks the base
 * from the prefix, takes digits through digit_value until one does not fit that base, then scans
 * what is left for suffix letters; unsigned_at_long_width judges the finished result. Nothing is
 * kept between calls.
 */
#include "common/intconst.h"

namespace kz {

int digit_value(char c, unsigned base) {
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d >= 0 && static_cast<unsigned>(d) < base ? d : -1;
}

integer_text read_integer_text(const char *text, bool decimal_digits) {
    integer_text t{};
    const char *p = text;
    unsigned base = 10;
    if (!decimal_digits && p[0] == '0') {
        // A prefix counts only with a digit of its base behind it: "0x" alone is read as octal,
        // the 0 giving the value and the x ending the digits.
        if ((p[1] == 'x' || p[1] == 'X') && digit_value(p[2], 16) >= 0) {
            base = 16;
            p += 2;
        } else if ((p[1] == 'b' || p[1] == 'B') && digit_value(p[2], 2) >= 0) {
            base = 2;
            p += 2;
        } else {
            base = 8;
        }
    }
    t.decimal = base == 10 && (decimal_digits || text[0] != '0');
    uint64_t value = 0;
    for (int d; (d = digit_value(*p, base)) >= 0; p++) {
        // Beyond 32 bits the digits still count as read, the value no more.
        if (!t.too_large) value = value * base + static_cast<unsigned>(d);
        // Once this is set value stays put, so the 64-bit product above never starts from more
        // than 0xFFFFFFFF and cannot overflow.
        if (value > 0xFFFFFFFFu) t.too_large = true;
    }
    if (base == 8 && (*p == '8' || *p == '9')) {
        t.octal_stop = *p;
        while (*p >= '0' && *p <= '9') p++;
    }
    t.value = t.too_large ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
    for (; *p; p++) {
        if (*p == 'u' || *p == 'U') t.has_u = true;
        if (*p == 'l' || *p == 'L') t.has_l = true;
    }
    return t;
}

bool unsigned_at_long_width(const integer_text &t) { return t.has_u || t.value > 0x7FFFFFFFu; }

}  // namespace kz
