// Statement trees deeper than the reducer's first 1,024 attribute records,
// compiled by the real compiler and run on the simulator: a unary chain of
// 3,000 operators on a frame parameter and left-nested chains of 3,001
// chars, each of which must give C's value. (Sums long enough for their
// costs to pass what a matcher cost holds keep a temporary for every term,
// more than one bank of temporaries, which the linker refuses: those are
// compiled, not run, by the end-to-end cases.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

using namespace kz;

namespace {

struct function_case {
    std::string name, text;
    uint32_t expected;
    int bytes;
};

// ((v op v) op v) ... with count operands.
std::string left_nested(const std::string &v, const std::string &op, int count) {
    std::string e = v;
    for (int i = 1; i < count; i++) e = "(" + e + " " + op + " " + v + ")";
    return e;
}

TEST(LargeExpressionsSim, DeepTreesGiveTheValueOfC) {
    const uint32_t x = 0x00F3, c = 0x5A;
    std::string unary = "x";
    // -~v is v + 1.
    for (int i = 0; i < 1500; i++) unary = "-~" + unary;
    const std::vector<function_case> table = {
        {"unary3000", "int unary3000(int x) { return " + unary + "; }\n", (x + 1500) & 0xFFFF, 2},
        // An odd count of the same operand gives the operand.
        {"xor3001", "char xor3001(int x) { return " + left_nested("cb", "^", 3001) + "; }\n", c, 1},
        {"sum3001", "char sum3001(int x) { return " + left_nested("cb", "+", 3001) + "; }\n", (c * 3001) & 0xFF, 1},
    };
    std::string source = "char cb;\n";
    for (const function_case &f : table) source += f.text;
    harness_program program = harness_build(source);
    ASSERT_TRUE(program.ok) << program.error.substr(0, 2000);
    harness_write(program, "cb", c, 1);
    for (const function_case &f : table) {
        harness_result r = harness_call(program, f.name, {arg16(x)}, f.bytes, 1000000);
        ASSERT_TRUE(r.ok) << f.name << ": " << r.message;
        EXPECT_EQ(r.value, f.expected) << f.name;
    }
}

}  // namespace
