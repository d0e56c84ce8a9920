// Procedural abstraction on programs with repeated code, compiled by the
// real compiler at its default setting (abstraction on, with the default
// repeat count) and with one repetition (-pa 1), run on the simulator
// against the same source without abstraction (-Opa-): every build gives
// the values C defines, and the abstracted ones are smaller and call the
// procedures they made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

using namespace kz;

namespace {

// The setters begin with the same three stores and differ only in how they compute h; fill and
// fill2 share four stores and differ in what they return. Abstraction thus has sequences to share,
// while the differing ends show whether control came back to the right caller.
const char *const source = R"(
unsigned char g1, g2, g3, h;
unsigned char t[4];
void set_a(unsigned char x) { g1 = x; g2 = x + 1; g3 = x + 2; h = g1 ^ g2; }
void set_b(unsigned char x) { g1 = x; g2 = x + 1; g3 = x + 2; h = g1 ^ g3; }
void set_c(unsigned char x) { g1 = x; g2 = x + 1; g3 = x + 2; h = g2 + g3; }
unsigned char fill(unsigned char x) { t[0] = x; t[1] = x; t[2] = x; t[3] = x; return t[1] + t[2]; }
unsigned char fill2(unsigned char x) { t[0] = x; t[1] = x; t[2] = x; t[3] = x; return t[0] ^ t[3]; }
unsigned char pick(unsigned char a, unsigned char b) { if (a < b) { h = a; g1 = b; g2 = a; } else { h = b; g1 = a; g2 = b; } return h; }
)";

// Code bytes of the image (configuration bytes left out).
size_t code_bytes(const harness_program &p) {
    size_t n = 0;
    // The map holds one entry per byte, and the comparison adds 1 for each address below 0x300000
    // and 0 for the others.
    for (const auto &[address, byte] : p.image.program) n += address < 0x300000;
    return n;
}

struct build {
    const char *name;
    std::vector<std::string> options;
};

TEST(ProceduralAbstractionSim, RepeatedCodeGivesItsValuesInProcedures) {
    // The order matters: entry 0 is the baseline without abstraction, and the size checks refer to
    // the default as 1 and to -pa 1 as 2.
    const build builds[] = {
        {"-Opa-", {"-Opa-"}},
        {"the default", {}},
        {"-pa 1", {"-pa", "1"}},
    };
    std::vector<harness_program> programs;
    for (const build &b : builds) {
        harness_options options;
        options.compiler_options = b.options;
        programs.push_back(harness_build(source, options));
        ASSERT_TRUE(programs.back().ok) << b.name << ": " << programs.back().error;
    }
    // Starts at 1 because the baseline is what the others are measured against.
    for (size_t k = 1; k < programs.size(); k++) {
        EXPECT_TRUE(programs[k].image.symbols.count("__pa_0")) << builds[k].name << " made no procedure";
        EXPECT_LT(code_bytes(programs[k]), code_bytes(programs[0])) << builds[k].name;
    }
    // Makes sure the baseline really has no procedures; otherwise the size comparison above would
    // mean little.
    EXPECT_FALSE(programs[0].image.symbols.count("__pa_0"));
    EXPECT_LE(code_bytes(programs[1]), code_bytes(programs[2])) << "more repetitions never cost bytes";

    // 0xFE and 0xFF make the additions wrap: for 0xFF, y is 0 and z is 1.
    const uint8_t values[] = {0, 1, 7, 0x7F, 0x80, 0xFE, 0xFF};
    // Runs the baseline too, so a wrong value there is not blamed on abstraction.
    for (size_t k = 0; k < programs.size(); k++) {
        harness_program &p = programs[k];
        const char *name = builds[k].name;
        for (uint8_t x : values) {
            const uint8_t y = static_cast<uint8_t>(x + 1), z = static_cast<uint8_t>(x + 2);
            // The expected h follows each setter's last statement: for x = 7, y is 8 and z is 9,
            // giving 15, 14 and 17.
            const struct {
                const char *function;
                uint8_t h;
            } setters[] = {{"set_a", static_cast<uint8_t>(x ^ y)},
                           {"set_b", static_cast<uint8_t>(x ^ z)},
                           {"set_c", static_cast<uint8_t>(y + z)}};
            for (const auto &s : setters) {
                harness_result r = harness_call(p, s.function, {arg8(x)}, 0);
                ASSERT_TRUE(r.ok) << name << " " << s.function << ": " << r.message;
                EXPECT_EQ(harness_read(p, "g1", 1), x) << name << " " << s.function;
                EXPECT_EQ(harness_read(p, "g2", 1), y) << name << " " << s.function;
                EXPECT_EQ(harness_read(p, "g3", 1), z) << name << " " << s.function;
                EXPECT_EQ(harness_read(p, "h", 1), s.h) << name << " " << s.function << "(" << int(x) << ")";
            }
            harness_result r = harness_call(p, "fill", {arg8(x)}, 1);
            ASSERT_TRUE(r.ok) << name << ": " << r.message;
            EXPECT_EQ(r.value, static_cast<uint8_t>(2 * x)) << name << " fill(" << int(x) << ")";
            // Multiplying by 0x01010101 repeats the byte four times, so 7 gives 0x07070707. As all
            // four are equal, the byte order of the read does not matter.
            EXPECT_EQ(harness_read(p, "t", 4), x * 0x01010101u) << name;
            r = harness_call(p, "fill2", {arg8(x)}, 1);
            ASSERT_TRUE(r.ok) << name << ": " << r.message;
            // The two elements combined are equal, so the result is 0 whatever x is.
            EXPECT_EQ(r.value, 0u) << name << " fill2(" << int(x) << ")";
            // 0, 7 and 0xFF also occur among the values of x, so equal arguments are covered; they
            // take the else branch. With x = 0x80 and b = 7, lo is 7 and hi is 0x80, as the
            // comparison is unsigned.
            for (uint8_t b : {uint8_t(0), uint8_t(7), uint8_t(0xFF)}) {
                r = harness_call(p, "pick", {arg8(x), arg8(b)}, 1);
                ASSERT_TRUE(r.ok) << name << ": " << r.message;
                uint8_t lo = x < b ? x : b, hi = x < b ? b : x;
                EXPECT_EQ(r.value, lo) << name << " pick(" << int(x) << ", " << int(b) << ")";
                EXPECT_EQ(harness_read(p, "g1", 1), hi) << name;
                EXPECT_EQ(harness_read(p, "g2", 1), lo) << name;
            }
        }
    }
}

}  // namespace
