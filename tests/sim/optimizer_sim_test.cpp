// C functions with branches, loops and conditions compiled by the real
// compiler at the default optimization, at -O- and with each optimization
// pass off on its own (the harness switch, forced on here), run on the
// simulator: every build gives the value C defines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "harness.h"

using namespace kz;

namespace {

// The functions either return their result or leave it in g, h and k, which the test reads back by
// name. Several have paths that leave a global untouched, so the test must set it beforehand to
// notice a stray write.
const char *const source = R"(
unsigned char g, h, k;
unsigned char lower(unsigned char a, unsigned char b) { if (a < b) return a; return b; }
unsigned char both(unsigned char a, unsigned char b) { if (a && b) return 1; return 0; }
unsigned char either(unsigned char a, unsigned char b) { if (a == 3 || b == 4) return 7; else return 9; }
unsigned char count(unsigned char n) { unsigned char i; i = 0; while (n) { n--; i++; } return i; }
void store(unsigned char a) { if (a > 10) g = a; else h = a; }
unsigned char sign(signed char a) { if (a < 0) return 0xFF; if (a == 0) return 0; return 1; }
unsigned char max3(unsigned char a, unsigned char b, unsigned char c) { unsigned char m; m = a; if (b > m) m = b; if (c > m) m = c; return m; }
void flags(unsigned char a) { g = 0; h = 0; if (a > 5) { g = 1; if (a > 100) h = 1; } else { k = a; } }
unsigned char inrange(unsigned char a) { return a >= 10 && a <= 20; }
unsigned char notz(unsigned char a) { return !a; }
unsigned char loopg(void) { g = 0; while (g < 10) g++; return g; }
unsigned char dw(unsigned char n) { unsigned char s; s = 0; do { s = s + 2; n--; } while (n); return s; }
unsigned char fl(unsigned char n) { unsigned char s, i; s = 0; for (i = 0; i < n; i++) s = s + i; return s; }
)";

TEST(OptimizerSim, BranchesLoopsAndConditionsGiveTheirValuesAtEverySetting) {
    harness_options every;
    every.each_optimization = true;
    harness_program p = harness_build(source, every);
    ASSERT_TRUE(p.ok) << p.error;
    // Catches a build that leaves a setting out, which the value checks below would not show.
    ASSERT_EQ(p.variants.size(), harness_optimization_settings().size());
    // The values sit on the edges of the conditions: 3 and 4 for either, 10 and 11 for store and
    // the lower bound of inrange, 0x7F and 0x80 where the sign changes, and 0 and 0xFF at the ends
    // of the range.
    const uint8_t values[] = {0, 1, 3, 4, 10, 11, 0x7F, 0x80, 0xFF};
    for (uint8_t a : values) {
        for (uint8_t b : values) {
            const struct {
                const char *function;
                uint32_t expected;
            } calls[] = {
                {"lower", a < b ? a : b},
                {"both", (a && b) ? 1u : 0u},
                {"either", (a == 3 || b == 4) ? 7u : 9u},
            };
            for (const auto &c : calls) {
                // The last argument is the size of the result in bytes; the void functions further
                // down pass 0.
                harness_result r = harness_call(p, c.function, {arg8(a), arg8(b)}, 1);
                ASSERT_TRUE(r.ok) << r.message;
                EXPECT_EQ(r.value, c.expected) << c.function << "(" << int(a) << ", " << int(b) << ")";
            }
        }
        harness_result r = harness_call(p, "count", {arg8(a)}, 1);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.value, a) << "count(" << int(a) << ")";
        // The same bits seen as signed: 0x80 becomes -128, so sign must return 0xFF for it.
        int8_t s = static_cast<int8_t>(a);
        r = harness_call(p, "sign", {arg8(a)}, 1);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.value, s < 0 ? 0xFFu : s == 0 ? 0u : 1u) << "sign(" << int(s) << ")";
        for (uint8_t c : values) {
            // The third argument is derived from the other two, which varies it without another
            // loop. 3 and 4 give 7, so the third is largest; equal arguments give 0.
            r = harness_call(p, "max3", {arg8(a), arg8(c), arg8(static_cast<uint8_t>(a ^ c))}, 1);
            ASSERT_TRUE(r.ok) << r.message;
            uint8_t third = static_cast<uint8_t>(a ^ c);
            EXPECT_EQ(r.value, std::max({a, c, third})) << "max3(" << int(a) << ", " << int(c) << ", " << int(third) << ")";
        }
        // dw decrements before it tests, so 0 wraps to 255 and the body runs 256 times; the sum
        // 512 leaves 0 in a byte. fl adds 0 to a - 1, which is a * (a - 1) / 2: for 0xFF that is
        // 32385, or 0x7E81, and 0x81 remains.
        const struct {
            const char *function;
            uint32_t expected;
        } ones[] = {
            {"inrange", a >= 10 && a <= 20 ? 1u : 0u},
            {"notz", a ? 0u : 1u},
            {"dw", static_cast<uint8_t>(2 * (a ? a : 256))},
            {"fl", static_cast<uint8_t>(a * (a - 1) / 2)},
        };
        for (const auto &c : ones) {
            r = harness_call(p, c.function, {arg8(a)}, 1);
            ASSERT_TRUE(r.ok) << r.message;
            EXPECT_EQ(r.value, c.expected) << c.function << "(" << int(a) << ")";
        }
        // flags leaves k alone when a is above 5, and 0xEE is not among the values, so it shows
        // whether k was written. g and h need no such mark because flags clears them first.
        harness_write(p, "k", 0xEE, 1);
        r = harness_call(p, "flags", {arg8(a)}, 0);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(harness_read(p, "g", 1), a > 5 ? 1u : 0u) << "flags(" << int(a) << ")";
        EXPECT_EQ(harness_read(p, "h", 1), a > 100 ? 1u : 0u) << "flags(" << int(a) << ")";
        EXPECT_EQ(harness_read(p, "k", 1), a > 5 ? 0xEEu : a) << "flags(" << int(a) << ")";
        // store writes exactly one of the two, so both are marked: 10 goes to h and leaves g at
        // 0xEE, while 11 does the reverse.
        harness_write(p, "g", 0xEE, 1);
        harness_write(p, "h", 0xEE, 1);
        r = harness_call(p, "store", {arg8(a)}, 0);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(harness_read(p, "g", 1), a > 10 ? a : 0xEEu) << "store(" << int(a) << ")";
        EXPECT_EQ(harness_read(p, "h", 1), a > 10 ? 0xEEu : a) << "store(" << int(a) << ")";
    }
    // loopg takes no argument, so one call is enough. It clears g itself, so what store left there
    // does not matter, and its count must be both returned and still in g.
    harness_result r = harness_call(p, "loopg", {}, 1);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.value, 10u);
    EXPECT_EQ(harness_read(p, "g", 1), 10u);
}

}  // namespace
