// The text of an integer constant, read alike by the compiler and by the
// preprocessor's #if and #line: its digits, its base and its suffixes.
#pragma once

#include <cstdint>

namespace kz {

struct integer_text {
    uint32_t value;   // a value beyond 32 bits gives all ones
    bool too_large;   // the value is beyond 32 bits, the widest type
    bool decimal;     // no prefix: neither 0x, 0b nor a leading 0
    bool has_u;       // a u or U suffix
    bool has_l;       // an l or L suffix
    char octal_stop;  // the digit 8 or 9 an octal constant's reading stopped at, else 0
};

// The value of the digit c in base 2, 8, 10 or 16 (either case of letter),
// or -1 when c is no digit of that base.
int digit_value(char c, unsigned base);

// Reads the text of an integer constant as the scanners match it: a 0x or
// 0b prefix, an octal constant after a leading 0 (read up to a digit 8 or
// 9, which C refuses), decimal otherwise, then any run of the suffix
// letters u, U, l and L. With decimal_digits every digit is decimal, a
// leading 0 included (the number of #line).
integer_text read_integer_text(const char *text, bool decimal_digits = false);

// Whether the constant is unsigned at the width of long, 32 bits: it has a
// u suffix, or its value is beyond the signed long's range. In C each list
// of types a constant may take ends in unsigned long, whatever its base or
// l suffix, so 3000000000 is unsigned as 0xB2D05E00 is. A value beyond 32
// bits, all ones, is unsigned too.
bool unsigned_at_long_width(const integer_text &t);

}  // namespace kz
