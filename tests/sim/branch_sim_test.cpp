// Jumps, conditions and truth values on the simulator: if and else, ?:, &&,
// || and ! over the edge values, and the values 0 and 1 of conditions
// assigned to variables of every width in banked and in access RAM. One
// compiler run per table. The short-circuit order, the or of bytes and the
// loops are C facts in facts/branch.c.
#include <gtest/gtest.h>

#include "harness.h"

using namespace kz;

namespace {

// One row of a table: a function in the compiled source, its arguments in parameter order, and the
// result worked out on the host.
struct call_case {
    const char *function;
    std::vector<harness_arg> args;
    uint32_t expected;  // the byte the function returns
};

// Runs every row on the one program, so globals such as gsel keep their value from row to row. A
// failed build or a failed call ends the table, since later results would mean nothing; a wrong
// value is only recorded and the next row runs.
void run_calls(harness_program &program, const std::vector<call_case> &table) {
    ASSERT_TRUE(program.ok) << program.error;
    for (const call_case &c : table) {
        harness_result r = harness_call(program, c.function, c.args, 1);
        ASSERT_TRUE(r.ok) << c.function << ": " << r.message;
        std::string args;
        // The message shows the raw numbers of the row, without the sign that a signed char
        // parameter gives them.
        for (const harness_arg &a : c.args) args += " " + std::to_string(a.value);
        EXPECT_EQ(r.value, c.expected) << c.function << args;
    }
}

// The values on both sides of the sign change: as signed char they are 0, 1, 127, -128 and -1.
// Order depends on the type, as 0x7F is below 0x80 unsigned but above it signed. Pairing the list
// with itself also gives equal operands.
const uint32_t edges[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};

// The names and parameter counts here must match the rows of the test below, which finds the
// functions by string. The same conditions appear both steering an if and returned as a value.
const char *const control_source = R"(
unsigned char if_else(unsigned char a, unsigned char b) { if (a < b) return 1; else return 2; }
unsigned char if_only(unsigned char a, unsigned char b) { unsigned char r = 3; if (a == b) r = 4; return r; }
unsigned char nested(signed char a, signed char b) {
    if (a < 0) { if (b < 0) return 1; else return 2; }
    else if (a > b) return 3;
    return 4;
}
unsigned char with_goto(unsigned char a) { if (a) goto yes; return 0; yes: return 9; }
unsigned char and2(unsigned char a, unsigned char b, unsigned char c) { if (a < b && b < c) return 1; return 0; }
unsigned char or2(unsigned char a, unsigned char b, unsigned char c) { if (a < b || b < c) return 1; return 0; }
unsigned char and_or(unsigned char a, unsigned char b, unsigned char c) { if ((a || b) && c) return 1; return 0; }
unsigned char or_and(unsigned char a, unsigned char b, unsigned char c) { if (a || (b && c)) return 1; return 0; }
unsigned char not_and(unsigned char a, unsigned char b, unsigned char c) { if (!(a < b && b < c)) return 1; return 0; }
unsigned char not_or(unsigned char a, unsigned char b, unsigned char c) { if (!(a == b || c)) return 1; return 0; }
unsigned char not_not(unsigned char a) { if (!!a) return 1; return 0; }
unsigned char and_value(unsigned char a, unsigned char b, unsigned char c) { return a < b && b < c; }
unsigned char or_value(unsigned char a, unsigned char b, unsigned char c) { return a == b || c; }
unsigned char not_value(unsigned char a) { return !a; }
unsigned char not_cmp_value(signed char a, signed char b) { return !(a < b); }
unsigned char gsel;
unsigned char min8(unsigned char a, unsigned char b) { return a < b ? a : b; }
signed char max8(signed char a, signed char b) { return a > b ? a : b; }
unsigned char pick(unsigned char a, unsigned char b) { return a == b ? 3 : 7; }
unsigned char store_pick(unsigned char a, unsigned char b) { gsel = a == b ? a : b; return gsel; }
)";

// The host evaluates each condition in C++ for the expected value. Five edge values give 25 pairs
// with 8 rows each, 125 triples with 8 rows each and 3 rows for each single value, 1215 calls in
// all.
TEST(BranchSim, IfElseAndShortCircuitConditions) {
    harness_program program = harness_build(control_source);
    std::vector<call_case> table;
    for (uint32_t a : edges)
        for (uint32_t b : edges) {
            // Signed views for the functions that take signed char: 0x80 becomes -128 and 0xFF
            // becomes -1.
            int sa = static_cast<int8_t>(a), sb = static_cast<int8_t>(b);
            table.push_back({"if_else", {arg8(a), arg8(b)}, a < b ? 1u : 2u});
            table.push_back({"if_only", {arg8(a), arg8(b)}, a == b ? 4u : 3u});
            // Reaches all four returns: 0x80 with 0xFF gives 1, 0x80 with 0x7F gives 2, 0x7F with
            // 0xFF gives 3, and 0 with 1 gives 4.
            table.push_back({"nested", {arg8(a), arg8(b)}, sa < 0 ? (sb < 0 ? 1u : 2u) : sa > sb ? 3u : 4u});
            table.push_back({"not_cmp_value", {arg8(a), arg8(b)}, !(sa < sb) ? 1u : 0u});
            table.push_back({"min8", {arg8(a), arg8(b)}, a < b ? a : b});
            // Chosen by the signed order but expected as the unsigned byte, because one result
            // byte is read: for 0x80 and 0xFF the larger is -1, expected as 255.
            table.push_back({"max8", {arg8(a), arg8(b)}, sa > sb ? a : b});
            table.push_back({"pick", {arg8(a), arg8(b)}, a == b ? 3u : 7u});
            table.push_back({"store_pick", {arg8(a), arg8(b)}, a == b ? a : b});
            for (uint32_t c : edges) {
                std::vector<harness_arg> args{arg8(a), arg8(b), arg8(c)};
                // From here on the bool converts to the 0 or 1 the function returns.
                table.push_back({"and2", args, a < b && b < c});
                table.push_back({"or2", args, a < b || b < c});
                table.push_back({"and_or", args, (a || b) && c});
                // Differs from and_or when a is set and c is zero: 1, 0, 0 gives 1 here and 0
                // there.
                table.push_back({"or_and", args, a || (b && c)});
                table.push_back({"not_and", args, !(a < b && b < c)});
                table.push_back({"not_or", args, !(a == b || c)});
                table.push_back({"and_value", args, a < b && b < c});
                table.push_back({"or_value", args, a == b || c});
            }
        }
    // One-argument functions stay outside the pair loop, so that each value runs once.
    for (uint32_t a : edges) {
        table.push_back({"with_goto", {arg8(a)}, a ? 9u : 0u});
        table.push_back({"not_not", {arg8(a)}, a != 0});
        table.push_back({"not_value", {arg8(a)}, a == 0});
    }
    run_calls(program, table);
}

// Truth values stored into variables of 16, 24 and 32 bits in banked and in
// access RAM, from every kind of condition: a carry (x < 0 signed), a
// compare (C clear), equality (Z set), inequality (Z clear) and a
// short-circuit condition. The value 0 or 1 fills every byte.
const char *const truth_source = R"(
int gi; short long gsl; long gl;
#pragma udata access fast
near int ni; near short long nsl; near long nl;
#pragma udata
void neg(signed char a, signed char b) { gi = a < 0; gsl = a < 0; gl = a < 0; ni = a < 0; nsl = a < 0; nl = a < 0; }
void lt(unsigned char a, unsigned char b) { gi = a < b; gsl = a < b; gl = a < b; ni = a < b; nsl = a < b; nl = a < b; }
void eq(unsigned char a, unsigned char b) { gi = a == b; gsl = a == b; gl = a == b; ni = a == b; nsl = a == b; nl = a == b; }
void ne(unsigned char a, unsigned char b) { gi = a != b; gsl = a != b; gl = a != b; ni = a != b; nsl = a != b; nl = a != b; }
void both(unsigned char a, unsigned char b) {
    gi = a && b; gsl = a && b; gl = a && b; ni = a && b; nsl = a && b; nl = a && b;
}
)";

TEST(BranchSim, TruthValuesAssignedToVariables) {
    harness_program program = harness_build(truth_source);
    ASSERT_TRUE(program.ok) << program.error;
    struct variable {
        const char *name;
        int bytes;
    } variables[] = {{"gi", 2}, {"gsl", 3}, {"gl", 4}, {"ni", 2}, {"nsl", 3}, {"nl", 4}};
    for (uint32_t a : edges)
        for (uint32_t b : edges) {
            // Rebuilt for each pair, since the expected values depend on a and b. The function neg
            // ignores b but takes it, so that all five are called alike.
            struct {
                const char *function;
                bool expected;
            } cases[] = {
                {"neg", static_cast<int8_t>(a) < 0}, {"lt", a < b}, {"eq", a == b}, {"ne", a != b}, {"both", a && b}};
            for (const auto &c : cases) {
                // Every byte starts as garbage, so that each must be written.
                for (const variable &v : variables) harness_write(program, v.name, 0xA5A5A5A5u, v.bytes);
                harness_result r = harness_call(program, c.function, {arg8(a), arg8(b)}, 0);
                ASSERT_TRUE(r.ok) << c.function << ": " << r.message;
                // Reads each variable at its full width, so a high byte left unwritten shows: gi
                // would read 0xA501 instead of 1.
                for (const variable &v : variables)
                    EXPECT_EQ(harness_read(program, v.name, v.bytes), c.expected ? 1u : 0u)
                        << c.function << "(" << a << ", " << b << ") into " << v.name;
            }
        }
}

}  // namespace
