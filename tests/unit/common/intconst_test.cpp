/*
 * Checks by table how integer constants are read from text. digit_value judges one character in a
 * base, read_integer_text turns a whole constant into a value with flags for its form and
 * suffixes, and unsigned_at_long_width decides from that result whether the constant is unsigned.
 * A value beyond 32 bits sets too_large and is held at 0xFFFFFFFF instead of wrapping.
 */
#include "common/intconst.h"

#include <gtest/gtest.h>

#include <string>

namespace kz {
namespace {

// -1 marks a character that is no digit of the base. The terminating null gives it too, so a loop
// over digits ends with the text.
TEST(IntegerText, DigitValuesByBase) {
    const struct {
        char c;
        unsigned base;
        int value;
    } cases[] = {
        {'1', 2, 1},  {'2', 2, -1}, {'7', 8, 7},  {'8', 8, -1},  {'9', 10, 9},
        {'a', 10, -1}, {'f', 16, 15}, {'F', 16, 15}, {'g', 16, -1}, {'\0', 16, -1},
    };
    for (const auto &c : cases) EXPECT_EQ(digit_value(c.c, c.base), c.value) << c.c << " in base " << c.base;
}

struct number_case {
    std::string text;
    uint32_t value;
    bool too_large;
    // False for a lone 0 as well, which counts as octal, and for the 0x and 0b forms.
    bool decimal;
    bool has_u;
    bool has_l;
    // The 8 or 9 that ended an octal constant, else 0. For 0719ul the value is octal 71, or 57,
    // and the suffixes after the 9 are still read.
    char octal_stop;
};

TEST(IntegerText, ReadsDigitsBaseAndSuffixes) {
    // 32 ones just fill the value; a one followed by 32 zeros is the smallest binary constant that
    // is too large.
    const std::string ones(32, '1');
    const number_case cases[] = {
        {"0", 0, false, false, false, false, 0},
        {"7", 7, false, true, false, false, 0},
        {"2147483647", 0x7FFFFFFFu, false, true, false, false, 0},
        {"2147483648", 0x80000000u, false, true, false, false, 0},
        {"4294967295", 0xFFFFFFFFu, false, true, false, false, 0},
        {"4294967296", 0xFFFFFFFFu, true, true, false, false, 0},
        {"99999999999999999999999", 0xFFFFFFFFu, true, true, false, false, 0},
        {"0x7fffffff", 0x7FFFFFFFu, false, false, false, false, 0},
        {"0XFFFFFFFF", 0xFFFFFFFFu, false, false, false, false, 0},
        {"0x100000000", 0xFFFFFFFFu, true, false, false, false, 0},
        {"0x0000000000000041", 0x41u, false, false, false, false, 0},
        {"037777777777", 0xFFFFFFFFu, false, false, false, false, 0},
        {"040000000000", 0xFFFFFFFFu, true, false, false, false, 0},
        {"0b101", 5, false, false, false, false, 0},
        {"0B" + ones, 0xFFFFFFFFu, false, false, false, false, 0},
        {"0b1" + std::string(32, '0'), 0xFFFFFFFFu, true, false, false, false, 0},
        // an octal constant is read up to its digit 8 or 9
        {"08", 0, false, false, false, false, '8'},
        {"0779", 077, false, false, false, false, '9'},
        {"0719ul", 071, false, false, true, true, '9'},
        {"5u", 5, false, true, true, false, 0},
        {"5L", 5, false, true, false, true, 0},
        {"5lu", 5, false, true, true, true, 0},
        {"0xFFUL", 0xFF, false, false, true, true, 0},
        {"3000000000l", 3000000000u, false, true, false, true, 0},
    };
    for (const number_case &c : cases) {
        const integer_text t = read_integer_text(c.text.c_str());
        EXPECT_EQ(t.value, c.value) << c.text;
        EXPECT_EQ(t.too_large, c.too_large) << c.text;
        EXPECT_EQ(t.decimal, c.decimal) << c.text;
        EXPECT_EQ(t.has_u, c.has_u) << c.text;
        EXPECT_EQ(t.has_l, c.has_l) << c.text;
        EXPECT_EQ(t.octal_stop, c.octal_stop) << c.text;
    }
}

TEST(IntegerText, DecimalDigitsReadALeadingZeroAsDecimal) {
    // With true as second argument a leading zero no longer means octal: 010 gives 10, not 8, and
    // 0089 is read past its 8.
    const integer_text t = read_integer_text("010", true);
    EXPECT_EQ(t.value, 10u);
    EXPECT_TRUE(t.decimal);
    EXPECT_EQ(t.octal_stop, 0);
    EXPECT_EQ(read_integer_text("0089", true).value, 89u);
    EXPECT_TRUE(read_integer_text("99999999999", true).too_large);
}

TEST(IntegerText, UnsignedAtLongWidthBeyondTheSignedRangeOrWithU) {
    // The limit is 0x7FFFFFFF in each base: octal 017777777777 equals it and stays signed, while
    // 020000000000 is 0x80000000. An L does not change the outcome, and a u makes even 5 unsigned.
    const struct {
        const char *text;
        bool is_unsigned;
    } cases[] = {
        {"2147483647", false}, {"2147483648", true},  {"4294967295", true},   {"99999999999", true},
        {"0x7FFFFFFF", false}, {"0x80000000", true},  {"017777777777", false}, {"020000000000", true},
        {"2147483647L", false}, {"3000000000L", true}, {"5u", true},          {"5", false},
    };
    for (const auto &c : cases) EXPECT_EQ(unsigned_at_long_width(read_integer_text(c.text)), c.is_unsigned) << c.text;
}

}  // namespace
}  // namespace kz
