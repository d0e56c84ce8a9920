/*
 * Checks how constants are read, converted, incremented and measured by type code. A constant is a
 * code with a 32-bit word, and the word may hold bits above the code's width, so the cases pair a
 * code with a raw word and state what must come back. Values are read through the get_ functions,
 * while conversion and const_inc change a record in place. Float constants keep their bit pattern
 * in the same word.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "frontend/const.h"
#include "frontend/size.h"

using namespace kz;

namespace {

// Clears the whole record, then stores the word uncut, so a case can set bits above the width of
// its type.
const_record make(int type, uint32_t word) {
    const_record c{};
    c.type = type;
    c.value.value.int32 = word;
    return c;
}

uint32_t fbits(float f) { return std::bit_cast<uint32_t>(f); }

}  // namespace

TEST(Constants, ReadingAtEachWidth) {
    // The width of the code decides what is read: 0x00017FFF as CONST_INT loses bit 16 and gives
    // 32767. The unsigned reading of CONST_SHORT_LONG differs and gives the stored word whole.
    // Floats are cut toward zero, so -2.9 becomes -2, which is 0xFFFFFFFE unsigned.
    const struct {
        int type;
        uint32_t word;
        int32_t as_signed;
        uint32_t as_unsigned;
    } cases[] = {
        {CONST_SCHAR, 0xFF, -1, 0xFF},
        {CONST_SCHAR, 0x7F, 127, 0x7F},
        {CONST_SCHAR, 0xFFFFFF80, -128, 0x80},  // bits above the width ignored
        {CONST_UCHAR, 0xFF, 255, 0xFF},
        {CONST_UCHAR, 0x12345680, 0x80, 0x80},
        {CONST_INT, 0x8000, -32768, 0x8000},
        {CONST_INT, 0x00017FFF, 32767, 0x7FFF},
        {CONST_UINT, 0xFFFF, 65535, 0xFFFF},
        {CONST_SHORT_LONG, 0x800000, -8388608, 0x800000},
        {CONST_SHORT_LONG, 0xFF800000, -8388608, 0xFF800000},  // stored sign-extended
        {CONST_SHORT_LONG, 0x7FFFFF, 8388607, 0x7FFFFF},
        {CONST_USHORT_LONG, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
        {CONST_LONG, 0x80000000, INT32_MIN, 0x80000000},
        {CONST_ULONG, 0xFFFFFFFF, -1, 0xFFFFFFFF},
        {CONST_FLOAT, fbits(2.9f), 2, 2},
        {CONST_FLOAT, fbits(-2.9f), -2, 0xFFFFFFFE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " word " << std::hex << c.word);
        EXPECT_EQ(get_signed_constant_value(c.type, c.word), c.as_signed);
        EXPECT_EQ(get_unsigned_constant_value(c.type, c.word), c.as_unsigned);
    }
    EXPECT_FLOAT_EQ(get_float_constant_value(CONST_FLOAT, fbits(1.5f)), 1.5f);
}

TEST(Constants, ReadingABadCodeIsAnInternalError) {
    // 9 and -1 lie just outside the codes 0 to 8, and the float reader refuses an integer code.
    EXPECT_DEATH(get_signed_constant_value(9, 0), "Internal compiler error");
    EXPECT_DEATH(get_unsigned_constant_value(-1, 0), "Internal compiler error");
    EXPECT_DEATH(get_float_constant_value(CONST_LONG, 0), "Internal compiler error");
}

TEST(Constants, ConversionToIntegerCodesCutsToTheNewWidth) {
    // The old code decides the extension, the new code the cut. CONST_SCHAR 0xFF is -1 and fills
    // all 32 bits of CONST_ULONG, while CONST_UINT 0xFFFF is 65535 and reaches CONST_LONG with
    // zeros above.
    const struct {
        int from;
        uint32_t word;
        int to;
        uint32_t stored;
    } cases[] = {
        {CONST_INT, 0xFFFF, CONST_UCHAR, 0xFF},                // int -1 -> 255
        {CONST_SCHAR, 0x80, CONST_INT, 0xFF80},                // -128 sign-extended
        {CONST_UCHAR, 0x80, CONST_INT, 0x0080},                // 128 zero-extended
        {CONST_SCHAR, 0xFF, CONST_ULONG, 0xFFFFFFFF},
        {CONST_UINT, 0xFFFF, CONST_LONG, 0x0000FFFF},
        {CONST_SHORT_LONG, 0xFF800000, CONST_SHORT_LONG, 0x800000},  // stored masked
        {CONST_SHORT_LONG, 0x800000, CONST_LONG, 0xFF800000},
        {CONST_LONG, 0x12345678, CONST_USHORT_LONG, 0x345678},  // upper byte cleared
        {CONST_ULONG, 0x12345678, CONST_UINT, 0x5678},
        {CONST_LONG, 0x12345678, CONST_SCHAR, 0x78},
        {CONST_FLOAT, fbits(2.9f), CONST_INT, 2},
        {CONST_FLOAT, fbits(-2.9f), CONST_INT, 0xFFFE},
        {CONST_FLOAT, fbits(-1.0f), CONST_ULONG, 0xFFFFFFFF},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to);
        const_record r = make(c.from, c.word);
        do_convert_constant_type(&r, c.to);
        EXPECT_EQ(r.type, c.to);
        EXPECT_EQ(r.value.value.int32, c.stored);
    }
}

TEST(Constants, ShortLongReadsTheSameSignExtendedOrMasked) {
    // -2 can be stored with its top byte set or clear, and both forms must read alike. The third
    // record shows that widening to 32 bits brings the sign along.
    const_record a = make(CONST_SHORT_LONG, 0xFFFFFFFE);  // as the scanner stores -2
    const_record b = make(CONST_SHORT_LONG, 0x00FFFFFE);  // as conversion stores it
    do_convert_constant_type(&a, CONST_SHORT_LONG);
    do_convert_constant_type(&b, CONST_SHORT_LONG);
    EXPECT_EQ(get_signed_constant_value(a.type, a.value.value.int32), -2);
    EXPECT_EQ(get_signed_constant_value(b.type, b.value.value.int32), -2);
    const_record c = make(CONST_SHORT_LONG, 0xFFFFFFFE);
    do_convert_constant_type(&c, CONST_LONG);
    EXPECT_EQ(get_signed_constant_value(c.type, c.value.value.int32), -2);
}

TEST(Constants, ConversionToFloat) {
    // Each word is read by its own code before it becomes a float, so 0xFFFFFFFF is -1 as
    // CONST_LONG but about 4.29e9 as CONST_ULONG.
    const struct {
        int from;
        uint32_t word;
        float expected;
    } cases[] = {
        {CONST_UINT, 0xFFFF, 65535.0f},
        {CONST_INT, 0xFFFF, -1.0f},
        {CONST_SCHAR, 0x80, -128.0f},
        {CONST_UCHAR, 0x80, 128.0f},
        {CONST_SHORT_LONG, 0x800000, -8388608.0f},
        {CONST_USHORT_LONG, 0xFFFFFF, 16777215.0f},
        {CONST_LONG, 0xFFFFFFFF, -1.0f},
        {CONST_ULONG, 0xFFFFFFFF, 4294967295.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        const_record r = make(c.from, c.word);
        do_convert_constant_type(&r, CONST_FLOAT);
        EXPECT_EQ(r.type, CONST_FLOAT);
        EXPECT_FLOAT_EQ(get_float_constant_value(r.type, r.value.value.int32), c.expected);
    }
    // Float to float must leave the bits alone.
    const_record f = make(CONST_FLOAT, fbits(0.25f));
    do_convert_constant_type(&f, CONST_FLOAT);
    EXPECT_EQ(f.value.value.int32, fbits(0.25f));
}

TEST(Constants, IncrementWidensAtTheLargestValueOfEachCode) {
    // Widening keeps the count going: 127 + 1 becomes 128 under CONST_UCHAR. CONST_ULONG has no
    // wider code and wraps to 0. Signed codes widen at their signed maximum, so CONST_SCHAR 0xFF,
    // which is -1, goes to 0 and stays CONST_SCHAR.
    const struct {
        int type;
        uint32_t word;
        int new_type;
        uint32_t new_word;
    } cases[] = {
        {CONST_SCHAR, 0x7F, CONST_UCHAR, 0x80},
        {CONST_UCHAR, 0xFF, CONST_INT, 0x100},
        {CONST_INT, 0x7FFF, CONST_UINT, 0x8000},
        {CONST_UINT, 0xFFFF, CONST_SHORT_LONG, 0x10000},
        {CONST_SHORT_LONG, 0x7FFFFF, CONST_USHORT_LONG, 0x800000},
        {CONST_USHORT_LONG, 0xFFFFFF, CONST_LONG, 0x1000000},
        {CONST_LONG, 0x7FFFFFFF, CONST_ULONG, 0x80000000},
        {CONST_ULONG, 0xFFFFFFFF, CONST_ULONG, 0},
        // below the largest value the code stays, negative values included
        {CONST_SCHAR, 0xFF, CONST_SCHAR, 0},
        {CONST_SCHAR, 0xFB, CONST_SCHAR, 0xFC},
        {CONST_SCHAR, 0x7E, CONST_SCHAR, 0x7F},
        {CONST_INT, 0xFFFF, CONST_INT, 0},
        {CONST_SHORT_LONG, 0xFFFFFFFF, CONST_SHORT_LONG, 0},
        {CONST_LONG, 0xFFFFFFFF, CONST_LONG, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " word " << std::hex << c.word);
        const_record r = make(c.type, c.word);
        const_inc(&r);
        EXPECT_EQ(r.type, c.new_type);
        EXPECT_EQ(get_unsigned_constant_value(r.type, r.value.value.int32), c.new_word);
    }
    // A float gains 1.0 and keeps its code.
    const_record f = make(CONST_FLOAT, fbits(1.5f));
    const_inc(&f);
    EXPECT_EQ(f.type, CONST_FLOAT);
    EXPECT_FLOAT_EQ(get_float_constant_value(f.type, f.value.value.int32), 2.5f);
}

TEST(Constants, NarrowViewsReadTheLowBytesOfTheWord) {
    const_record r = make(CONST_LONG, 0x12345678);
    EXPECT_EQ(r.value.value.int8, 0x78);
    EXPECT_EQ(r.value.value.int16, 0x5678);
    // int24 gives the word whole, not cut to 0x345678, so a reader has to mask it.
    EXPECT_EQ(r.value.value.int24, 0x12345678u);
}

TEST(Constants, WidthOfEachCode) {
    // Indexed by type code. A code outside 0 to 8 gives 8 here, where the get_ functions end in an
    // internal error.
    const int expected[] = {8, 8, 16, 16, 24, 24, 32, 32, 32};
    for (int code = 0; code <= 8; code++) EXPECT_EQ(nbits_in_type(code), expected[code]) << code;
    EXPECT_EQ(nbits_in_type(9), 8);
    EXPECT_EQ(nbits_in_type(-1), 8);
}
