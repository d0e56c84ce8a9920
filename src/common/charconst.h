// The escape sequences of a character constant, read alike by the compiler
// and by the preprocessor's #if (string literals have rules of their own).
#pragma once

#include <cstdint>

namespace kz {

// Reads the escape sequence at p (a backslash, with at least one character
// before end, the closing quote): an octal or hexadecimal escape reads as
// far as its digits go, a simple one is two characters. Gives the byte in
// *byte (an escape of a larger value keeps its low byte, and *in_range
// tells) and returns where the sequence ends; null for an unknown escape
// (also \8, \9 and \x without a hexadecimal digit).
const char *read_character_escape(const char *p, const char *end, uint32_t *byte, bool *in_range);

}  // namespace kz
