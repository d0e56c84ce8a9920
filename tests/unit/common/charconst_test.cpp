/*
 * Runs read_character_escape over a table of escapes and checks where it stops, which byte it
 * yields and whether the value fits in a byte.
 */
#include "common/charconst.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kz {
namespace {

// The text between a character constant's quotes, from its backslash.
struct escape_case {
    const char *text;
    long length;  // of the escape; -1: unknown
    uint32_t byte;
    // False when the value exceeds 255; byte then holds the low eight bits. Octal 1234 is 0x29C,
    // so that row expects 0x9C.
    bool in_range;
};

TEST(CharacterEscape, ReadsEachKindToItsEnd) {
    const escape_case cases[] = {
        {"\\n", 2, 10, true},       {"\\'", 2, 39, true},       {"\\\\", 2, 92, true},
        {"\\0", 2, 0, true},        {"\\101", 4, 65, true},     {"\\377", 4, 255, true},
        {"\\400", 4, 0, false},     {"\\1234", 5, 0x9C, false}, {"\\x41", 4, 0x41, true},
        {"\\x4142", 6, 0x42, false}, {"\\x000041", 8, 0x41, true}, {"\\x41g", 4, 0x41, true},
        {"\\12a", 3, 10, true},     {"\\8", -1, 0, true},       {"\\x", -1, 0, true},
        {"\\xg", -1, 0, true},      {"\\q", -1, 0, true},
    };
    for (const escape_case &c : cases) {
        uint32_t byte = 0;
        bool in_range = true;
        const char *end = c.text + strlen(c.text);
        const char *after = read_character_escape(c.text, end, &byte, &in_range);
        // A malformed escape, such as an x with no hex digit after it, has no end, so byte and
        // in_range are not compared.
        if (c.length < 0) {
            EXPECT_EQ(after, nullptr) << c.text;
            continue;
        }
        ASSERT_NE(after, nullptr) << c.text;
        EXPECT_EQ(after - c.text, c.length) << c.text;
        EXPECT_EQ(byte, c.byte) << c.text;
        EXPECT_EQ(in_range, c.in_range) << c.text;
    }
}

}  // namespace
}  // namespace kz
