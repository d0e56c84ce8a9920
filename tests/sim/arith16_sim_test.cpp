// 16-bit add, and, or, xor and subtraction compiled by the real compiler
// and run on the simulator: operands in the stack frame, in access and in
// banked RAM, behind a pointer, in program memory and constants (among them
// the ones the rules treat specially), int and unsigned int, with the edge
// values of the width. One compiler run per table, every case on one load.
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"

using namespace kz;

namespace {

const uint32_t edge_values[] = {0x0000, 0x0001, 0x7FFF, 0x8000, 0xFFFF, 0x00FF, 0xFF00, 0x1234};

// What the operation gives on two 16-bit patterns; signedness does not
// change the bits of these results.
using operation = std::function<uint32_t(uint32_t, uint32_t)>;
const operation add = [](uint32_t a, uint32_t b) { return (a + b) & 0xFFFF; };
const operation sub = [](uint32_t a, uint32_t b) { return (a - b) & 0xFFFF; };
const operation band = [](uint32_t a, uint32_t b) { return a & b; };
const operation bor = [](uint32_t a, uint32_t b) { return a | b; };
const operation bxor = [](uint32_t a, uint32_t b) { return a ^ b; };

// Where a function finds its operands: the two parameters, or a global
// (written before the call) for x and the parameter for y, or two globals.
enum inputs {
    PARAMS,
    GLOBAL_AND_PARAM,
    PARAM_AND_GLOBAL,
    TWO_GLOBALS,
    POINTER_AND_PARAM,
    ROM_AND_PARAM,
    // x alone, with a constant
    PARAM_ONLY,
    GLOBAL_ONLY,
    POINTER_ONLY,
    ROM_ONLY,
};

struct function_case {
    const char *name;
    inputs in;
    const char *x_global, *y_global;                       // the globals the function reads, where it reads any
    std::function<uint32_t(uint32_t, uint32_t)> expected;  // of x and y
};

const char *const source = R"(
int gb1, gb2;
unsigned int ugb;
#pragma udata access fast
near int ga1, ga2;
near unsigned int uga;
#pragma udata
rom int rt = 0x1234;

int add_ss(int a, int b) { return a + b; }
int sub_ss(int a, int b) { return a - b; }
int and_ss(int a, int b) { return a & b; }
int or_ss(int a, int b) { return a | b; }
int xor_ss(int a, int b) { return a ^ b; }
unsigned int uadd_ss(unsigned int a, unsigned int b) { return a + b; }
unsigned int usub_ss(unsigned int a, unsigned int b) { return a - b; }
unsigned int uxor_ss(unsigned int a, unsigned int b) { return a ^ b; }

int add_bb(void) { return gb1 + gb2; }
int sub_bb(void) { return gb1 - gb2; }
int and_bb(void) { return gb1 & gb2; }
int or_aa(void) { return ga1 | ga2; }
int sub_aa(void) { return ga1 - ga2; }
int add_ab(void) { return ga1 + gb2; }
int sub_ba(void) { return gb1 - ga2; }
int sub_ab(void) { return ga1 - gb2; }
unsigned int uxor_ab(void) { return uga ^ ugb; }

int add_bs(int y) { return gb1 + y; }
int sub_bs(int y) { return gb1 - y; }
int sub_sb(int x) { return x - gb2; }
int xor_sa(int x) { return x ^ ga2; }
int sub_as(int y) { return ga1 - y; }
int sub_sa(int x) { return x - ga2; }
int or_as(int y) { return ga1 | y; }
unsigned int usub_sb(unsigned int x) { return x - ugb; }

int add_ps(int *p, int y) { return *p + y; }
int sub_ps(int *p, int y) { return *p - y; }
int sub_sp(int *p, int x) { return x - *p; }
int and_ps(int *p, int y) { return *p & y; }

int sub_rs(int y) { return rt - y; }
int add_rs(int y) { return rt + y; }
int sub_sr(int x) { return x - rt; }

int add_0(int x) { return x + 0; }
int add_1(int x) { return x + 1; }
int add_2(int x) { return x + 2; }
int sub_1(int x) { return x - 1; }
int and_00ff(int x) { return x & 0x00FF; }
int and_ff00(int x) { return x & 0xFF00; }
int and_ffff(int x) { return x & 0xFFFF; }
int or_00ff(int x) { return x | 0x00FF; }
int or_ff00(int x) { return x | 0xFF00; }
int xor_ffff(int x) { return x ^ 0xFFFF; }
int xor_ff(int x) { return x ^ 0xFF; }
int add_ff00(int x) { return x + 0xFF00; }
int sub_ff(int x) { return x - 0xFF; }
unsigned int ursub_ffff(unsigned int x) { return 0xFFFFu - x; }
unsigned int uadd_8000(unsigned int x) { return x + 0x8000u; }
int add_b_1234(void) { return gb1 + 0x1234; }
int sub_b_1(void) { return gb1 - 1; }
int rsub_b_ff00(void) { return 0xFF00 - gb1; }
int or_a_1200(void) { return ga1 | 0x1200; }
int and_a_12ff(void) { return ga1 & 0x12FF; }
int sub_a_8000(void) { return ga1 - 0x8000; }
int rsub_a_1(void) { return 1 - ga1; }
)";

uint32_t x_of(uint32_t x, uint32_t) { return x; }

const std::vector<function_case> functions = {
    {"add_ss", PARAMS, nullptr, nullptr, add},
    {"sub_ss", PARAMS, nullptr, nullptr, sub},
    {"and_ss", PARAMS, nullptr, nullptr, band},
    {"or_ss", PARAMS, nullptr, nullptr, bor},
    {"xor_ss", PARAMS, nullptr, nullptr, bxor},
    {"uadd_ss", PARAMS, nullptr, nullptr, add},
    {"usub_ss", PARAMS, nullptr, nullptr, sub},
    {"uxor_ss", PARAMS, nullptr, nullptr, bxor},
    {"add_bb", TWO_GLOBALS, "gb1", "gb2", add},
    {"sub_bb", TWO_GLOBALS, "gb1", "gb2", sub},
    {"and_bb", TWO_GLOBALS, "gb1", "gb2", band},
    {"or_aa", TWO_GLOBALS, "ga1", "ga2", bor},
    {"sub_aa", TWO_GLOBALS, "ga1", "ga2", sub},
    {"add_ab", TWO_GLOBALS, "ga1", "gb2", add},
    {"sub_ba", TWO_GLOBALS, "gb1", "ga2", sub},
    {"sub_ab", TWO_GLOBALS, "ga1", "gb2", sub},
    {"uxor_ab", TWO_GLOBALS, "uga", "ugb", bxor},
    {"add_bs", GLOBAL_AND_PARAM, "gb1", nullptr, add},
    {"sub_bs", GLOBAL_AND_PARAM, "gb1", nullptr, sub},
    {"sub_sb", PARAM_AND_GLOBAL, nullptr, "gb2", sub},
    {"xor_sa", PARAM_AND_GLOBAL, nullptr, "ga2", bxor},
    {"sub_as", GLOBAL_AND_PARAM, "ga1", nullptr, sub},
    {"sub_sa", PARAM_AND_GLOBAL, nullptr, "ga2", sub},
    {"or_as", GLOBAL_AND_PARAM, "ga1", nullptr, bor},
    {"usub_sb", PARAM_AND_GLOBAL, nullptr, "ugb", sub},
    {"add_ps", POINTER_AND_PARAM, "gb1", nullptr, add},
    {"sub_ps", POINTER_AND_PARAM, "gb1", nullptr, sub},
    {"sub_sp", POINTER_AND_PARAM, "gb1", nullptr, [](uint32_t x, uint32_t y) { return sub(y, x); }},
    {"and_ps", POINTER_AND_PARAM, "gb1", nullptr, band},
    {"sub_rs", ROM_AND_PARAM, nullptr, nullptr, sub},
    {"add_rs", ROM_AND_PARAM, nullptr, nullptr, add},
    {"sub_sr", ROM_AND_PARAM, nullptr, nullptr, [](uint32_t x, uint32_t y) { return sub(y, x); }},
    {"add_0", PARAM_ONLY, nullptr, nullptr, x_of},
    {"add_1", PARAM_ONLY, nullptr, nullptr, [](uint32_t x, uint32_t) { return add(x, 1); }},
    {"add_2", PARAM_ONLY, nullptr, nullptr, [](uint32_t x, uint32_t) { return add(x, 2); }},
    {"sub_1", PARAM_ONLY, nullptr, nullptr, [](uint32_t x, uint32_t) { return sub(x, 1); }},
    {"and_00ff", PARAM_ONLY, nullptr, nullptr, [](uint32_t x, uint32_t) { return x & 0x00FF; }},
    {"and_ff00", PARAM_ONLY, nullptr, nullptr, [](uint32_t x, uint32_t) { return x & 0xFF00; }},
    {"and_ffff", PARAM_ONLY, nullptr, nullptr, x_of},
    {"or_00ff", PARAM_ONLY, nullptr, nullptr, [](uint32_t x, uint32_t) { return x | 0x00FF; }},
    {"or_ff00", PARAM_ONLY, nullptr, nullptr, [](uint32_t x, uint32_t) { return x | 0xFF00; }},
    {"xor_ffff", PARAM_ONLY, nullptr, nullptr, [](uint32_t x, uint32_t) { return x ^ 0xFFFF; }},
    {"xor_ff", PARAM_ONLY, nullptr, nullptr, [](uint32_t x, uint32_t) { return x ^ 0xFF; }},
    {"add_ff00", PARAM_ONLY, nullptr, nullptr, [](uint32_t x, uint32_t) { return add(x, 0xFF00); }},
    {"sub_ff", PARAM_ONLY, nullptr, nullptr, [](uint32_t x, uint32_t) { return sub(x, 0xFF); }},
    {"ursub_ffff", PARAM_ONLY, nullptr, nullptr, [](uint32_t x, uint32_t) { return sub(0xFFFF, x); }},
    {"uadd_8000", PARAM_ONLY, nullptr, nullptr, [](uint32_t x, uint32_t) { return add(x, 0x8000); }},
    {"add_b_1234", GLOBAL_ONLY, "gb1", nullptr, [](uint32_t x, uint32_t) { return add(x, 0x1234); }},
    {"sub_b_1", GLOBAL_ONLY, "gb1", nullptr, [](uint32_t x, uint32_t) { return sub(x, 1); }},
    {"rsub_b_ff00", GLOBAL_ONLY, "gb1", nullptr, [](uint32_t x, uint32_t) { return sub(0xFF00, x); }},
    {"or_a_1200", GLOBAL_ONLY, "ga1", nullptr, [](uint32_t x, uint32_t) { return x | 0x1200; }},
    {"and_a_12ff", GLOBAL_ONLY, "ga1", nullptr, [](uint32_t x, uint32_t) { return x & 0x12FF; }},
    {"sub_a_8000", GLOBAL_ONLY, "ga1", nullptr, [](uint32_t x, uint32_t) { return sub(x, 0x8000); }},
    {"rsub_a_1", GLOBAL_ONLY, "ga1", nullptr, [](uint32_t x, uint32_t) { return sub(1, x); }},
};

TEST(Arith16Sim, EveryOperatorOnEveryOperandKind) {
    harness_program program = harness_build(source);
    ASSERT_TRUE(program.ok) << program.error;
    const uint32_t rom_value = 0x1234;
    for (const function_case &f : functions) {
        for (uint32_t a : edge_values) {
            for (uint32_t b : edge_values) {
                uint32_t x = a, y = b;
                std::vector<harness_arg> args;
                switch (f.in) {
                    case PARAMS: args = {arg16(x), arg16(y)}; break;
                    case GLOBAL_AND_PARAM:
                        harness_write(program, f.x_global, x, 2);
                        args = {arg16(y)};
                        break;
                    case PARAM_AND_GLOBAL:
                        harness_write(program, f.y_global, y, 2);
                        args = {arg16(x)};
                        break;
                    case TWO_GLOBALS:
                        harness_write(program, f.x_global, x, 2);
                        harness_write(program, f.y_global, y, 2);
                        break;
                    case POINTER_AND_PARAM:
                        harness_write(program, f.x_global, x, 2);
                        args = {arg16(harness_address(program, f.x_global)), arg16(y)};
                        break;
                    case ROM_AND_PARAM:
                        x = rom_value;
                        args = {arg16(y)};
                        break;
                    case PARAM_ONLY: args = {arg16(x)}; break;
                    case GLOBAL_ONLY: harness_write(program, f.x_global, x, 2); break;
                    case POINTER_ONLY:
                        harness_write(program, f.x_global, x, 2);
                        args = {arg16(harness_address(program, f.x_global))};
                        break;
                    case ROM_ONLY: x = rom_value; break;
                }
                // A function of x alone runs once per x.
                if (f.in >= PARAM_ONLY && b != edge_values[0]) continue;
                harness_result r = harness_call(program, f.name, args, 2);
                ASSERT_TRUE(r.ok) << f.name << ": " << r.message;
                EXPECT_EQ(r.value, f.expected(x, y)) << f.name << " x " << x << " y " << y;
            }
        }
    }
}

}  // namespace
