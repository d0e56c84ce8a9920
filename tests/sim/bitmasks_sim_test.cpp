// Single-bit conditions compiled by the real compiler and run on the
// simulator: a byte in access RAM, in banked RAM or in the stack frame
// ANDed with a one-bit constant (bit 0, a middle bit, bit 7) in if and
// while, negated once and twice, beside masks of more than one bit and an
// OR, which take other code; every byte value is tried.
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"

using namespace kz;

namespace {

const char *const source = R"(
unsigned char gb;
#pragma udata access fast
near unsigned char ga;
#pragma udata
unsigned char a20(unsigned char x) { ga = x; if (ga & 0x20) return 1; return 0; }
unsigned char na80(unsigned char x) { ga = x; if (!(ga & 0x80)) return 1; return 0; }
unsigned char b01(unsigned char x) { gb = x; if (gb & 0x01) return 1; return 0; }
unsigned char nb40(unsigned char x) { gb = x; if (!(gb & 0x40)) return 1; return 0; }
unsigned char s08(unsigned char x) { if (x & 0x08) return 1; return 0; }
unsigned char ns04(unsigned char x) { if (!(x & 0x04)) return 1; return 0; }
unsigned char dd02(unsigned char x) { if (!!(x & 0x02)) return 1; return 0; }
unsigned char ddb80(unsigned char x) { gb = x; if (!!(gb & 0x80)) return 1; return 0; }
unsigned char two30(unsigned char x) { if (x & 0x30) return 1; return 0; }
unsigned char zero(unsigned char x) { if (x & 0) return 1; return 0; }
unsigned char or20(unsigned char x) { if (x | 0x20) return 1; return 0; }
unsigned char ones(unsigned char x) { unsigned char n; n = 0; while (x & 0x80) { x = x + x; n = n + 1; } return n; }
unsigned char zeros(unsigned char x) { unsigned char n; n = 0; gb = x; while (!(gb & 0x01)) { gb = gb + 1; n = n + 1; } return n; }
)";

struct function_case {
    const char *name;
    std::function<uint32_t(uint32_t)> expected;
};

uint32_t leading_ones(uint32_t x) {
    uint32_t n = 0;
    for (; x & 0x80; x = (x << 1) & 0xFF) n++;
    return n;
}

// Each table by both compilers.
class BitmasksSim : public testing::TestWithParam<harness_compiler> {};

TEST_P(BitmasksSim, OneBitConditionsOnEveryByteValue) {
    harness_program program = harness_build(source, harness_options_of(GetParam()));
    ASSERT_TRUE(program.ok) << program.error;
    const function_case functions[] = {
        {"a20", [](uint32_t x) { return (x & 0x20) != 0; }},
        {"na80", [](uint32_t x) { return (x & 0x80) == 0; }},
        {"b01", [](uint32_t x) { return (x & 0x01) != 0; }},
        {"nb40", [](uint32_t x) { return (x & 0x40) == 0; }},
        {"s08", [](uint32_t x) { return (x & 0x08) != 0; }},
        {"ns04", [](uint32_t x) { return (x & 0x04) == 0; }},
        {"dd02", [](uint32_t x) { return (x & 0x02) != 0; }},
        {"ddb80", [](uint32_t x) { return (x & 0x80) != 0; }},
        {"two30", [](uint32_t x) { return (x & 0x30) != 0; }},
        {"zero", [](uint32_t) { return 0u; }},
        {"or20", [](uint32_t) { return 1u; }},
        {"ones", leading_ones},
        // One step makes an even byte odd.
        {"zeros", [](uint32_t x) { return x & 1 ? 0u : 1u; }},
    };
    for (const function_case &f : functions)
        for (uint32_t x = 0; x < 256; x++) {
            harness_result r = harness_call(program, f.name, {arg8(x)}, 1);
            ASSERT_TRUE(r.ok) << f.name << ": " << r.message;
            EXPECT_EQ(r.value, f.expected(x)) << f.name << "(" << x << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(BothCompilers, BitmasksSim, testing::Values(HARNESS_EXTENDED, HARNESS_TRADITIONAL),
                         [](const testing::TestParamInfo<harness_compiler> &info) {
                             return std::string(harness_compiler_name(info.param));
                         });

}  // namespace
