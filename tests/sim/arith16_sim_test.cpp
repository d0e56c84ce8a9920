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

// Pairs of these reach the carry between the two bytes (0x00FF + 0x0001), the wrap at sixteen bits
// (0xFFFF + 0x0001) and the sign boundary (0x7FFF and 0x8000).
const uint32_t edge_values[] = {0x0000, 0x0001, 0x7FFF, 0x8000, 0xFFFF, 0x00FF, 0xFF00, 0x1234};

// What the operation gives on two 16-bit patterns; signedness does not
// change the bits of these results.
using operation = std::function<uint32_t(uint32_t, uint32_t)>;
// Worked out in 32 bits and cut to 16, so 0xFFFF + 1 gives 0 as it does on the target.
const operation add = [](uint32_t a, uint32_t b) { return (a + b) & 0xFFFF; };
// 0 - 1 wraps to 0xFFFFFFFF in 32 bits, and the mask leaves 0xFFFF.
const operation sub = [](uint32_t a, uint32_t b) { return (a - b) & 0xFFFF; };
// The bitwise operations need no mask, because operands that fit in 16 bits cannot give a wider
// result.
const operation band = [](uint32_t a, uint32_t b) { return a & b; };
const operation bor = [](uint32_t a, uint32_t b) { return a | b; };
const operation bxor = [](uint32_t a, uint32_t b) { return a ^ b; };

// Where a function finds its operands: the two parameters, or a global
// (written before the call) for x and the parameter for y, or two globals.
enum inputs {
    // The order matters: the test treats PARAM_ONLY and the kinds after it as functions of x
    // alone, so a new kind with two operands has to go before it.
    PARAMS,
    GLOBAL_AND_PARAM,
    PARAM_AND_GLOBAL,
    TWO_GLOBALS,
    // The value behind the pointer is x and the parameter is y, whichever side of the operator
    // each one is on.
    POINTER_AND_PARAM,
    // The program-memory value is x and cannot be varied, so only y takes the edge values.
    ROM_AND_PARAM,
    // x alone, with a constant
    PARAM_ONLY,
    GLOBAL_ONLY,
    POINTER_ONLY,
    ROM_ONLY,
};

// Ties a function of the compiled source to the way its operands are supplied and to a model of
// its result. The name must match the source exactly, since the call is made by that string.
struct function_case {
    const char *name;
    inputs in;
    // A null pointer marks an operand that does not come from a named global. POINTER_AND_PARAM
    // uses x_global both for the value written and for the address passed.
    const char *x_global, *y_global;                       // the globals the function reads, where it reads any
    std::function<uint32_t(uint32_t, uint32_t)> expected;  // of x and y
};

// ga1, ga2 and uga go to the access section, and the other data globals stay outside it. A
// function added here is run only once the table below has a row for it. The initialiser of rt is
// repeated as rom_value in the test, and the two must stay equal.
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

// The expected result where the constant changes nothing, as in x + 0 and x & 0xFFFF.
uint32_t x_of(uint32_t x, uint32_t) { return x; }

// The rows copy add, sub and the other operations, which must therefore be defined above: objects
// at namespace scope are initialised in the order they appear. The expected function receives x
// and y by where they come from, not by side, so sub_sp and sub_sr swap them: with x = 1 behind
// the pointer and y = 5 as the parameter, the result is 4.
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

// Runs each two-operand function on all 64 pairs of edge values and each one-operand function on
// the 8 values of x. The inputs are set up again for every call, so no case relies on what an
// earlier one left in a global.
TEST(Arith16Sim, EveryOperatorOnEveryOperandKind) {
    // Built once, before the loops, since compiling for each case would repeat the same work
    // thousands of times.
    harness_program program = harness_build(source);
    ASSERT_TRUE(program.ok) << program.error;
    // Must equal the initialiser of rt in the source, as the expected result is computed from this
    // copy.
    const uint32_t rom_value = 0x1234;
    for (const function_case &f : functions) {
        for (uint32_t a : edge_values) {
            for (uint32_t b : edge_values) {
                // Copies, because the program-memory kinds replace x with the fixed value before
                // the comparison.
                uint32_t x = a, y = b;
                std::vector<harness_arg> args;
                switch (f.in) {
                    case PARAMS: args = {arg16(x), arg16(y)}; break;
                    case GLOBAL_AND_PARAM:
                        // The width of 2 matches the int globals; the write has to come before the
                        // call, which reads them.
                        harness_write(program, f.x_global, x, 2);
                        args = {arg16(y)};
                        break;
                    case PARAM_AND_GLOBAL:
                        harness_write(program, f.y_global, y, 2);
                        args = {arg16(x)};
                        break;
                    // args stays empty, as these functions take no parameters and find both
                    // operands in memory.
                    case TWO_GLOBALS:
                        harness_write(program, f.x_global, x, 2);
                        harness_write(program, f.y_global, y, 2);
                        break;
                    case POINTER_AND_PARAM:
                        harness_write(program, f.x_global, x, 2);
                        // The pointer goes first because the functions of this kind declare it
                        // first, even where the parameter is the left operand, as in sub_sp.
                        args = {arg_address(f.x_global), arg16(y)};
                        break;
                    case ROM_AND_PARAM:
                        // The loop's a is dropped here, so each y is run once for every a with the
                        // same x.
                        x = rom_value;
                        args = {arg16(y)};
                        break;
                    case PARAM_ONLY: args = {arg16(x)}; break;
                    case GLOBAL_ONLY: harness_write(program, f.x_global, x, 2); break;
                    case POINTER_ONLY:
                        harness_write(program, f.x_global, x, 2);
                        args = {arg_address(f.x_global)};
                        break;
                    case ROM_ONLY: x = rom_value; break;
                }
                // A function of x alone runs once per x.
                if (f.in >= PARAM_ONLY && b != edge_values[0]) continue;
                // The last argument is the width of the result in bytes; all functions of this
                // table return 16 bits.
                harness_result r = harness_call(program, f.name, args, 2);
                // A call that fails to run ends the whole test at once, while a wrong value below
                // is recorded and the loops go on.
                ASSERT_TRUE(r.ok) << f.name << ": " << r.message;
                // Compared as unsigned 16-bit patterns, so a signed function returning -1 is
                // expected to give 65535, and the message shows it in that form.
                EXPECT_EQ(r.value, f.expected(x, y)) << f.name << " x " << x << " y " << y;
            }
        }
    }
}

}  // namespace

namespace {

// Zero-extended bytes in W, low bytes of a result, and results stored into
// globals and frame slots (also into an operand itself).
const char *const stores_source = R"(
unsigned char ub1, ub2;
int gb1, gb2, gbr;
#pragma udata access fast
near unsigned char ua1;
near int ga1, gar;
#pragma udata

unsigned int zadd_bb(void) { return (unsigned int)ub1 + (unsigned int)ub2; }
unsigned int zadd_ab(void) { return (unsigned int)ua1 + (unsigned int)ub2; }
unsigned int zor_bb(void) { return (unsigned int)ub1 | (unsigned int)ub2; }
unsigned int zxor_bb(void) { return (unsigned int)ub1 ^ (unsigned int)ub2; }
unsigned int zand_bb(void) { return (unsigned int)ub1 & (unsigned int)ub2; }
unsigned int add_sz(unsigned int x) { return x + ub1; }
unsigned int and_sz(unsigned int x) { return x & ub1; }
unsigned int or_sz(unsigned int x) { return x | ub1; }
unsigned int xor_sz(unsigned int x) { return x ^ ub1; }
unsigned int sub_sz(unsigned int x) { return x - ub1; }
unsigned int sub_zs(unsigned int x) { return ub1 - x; }
unsigned int add_gz(void) { return gb1 + ub1; }
unsigned int sub_gz(void) { return gb1 - ub1; }
unsigned int add_sc(unsigned int x) { return x + ((unsigned int)ub1 + (unsigned int)ub2); }
unsigned int sub_sc(unsigned int x) { return x - ((unsigned int)ub1 + (unsigned int)ub2); }
unsigned int or_sc(unsigned int x) { return x | ((unsigned int)ub1 + (unsigned int)ub2); }
unsigned int add_kz(void) { return 0x1234 + ub1; }

unsigned char low_add(int x, int y) { return (unsigned char)(x + y); }
unsigned char low_xor(int x) { return (unsigned char)(x ^ ga1); }
unsigned char low_and(void) { return (unsigned char)(gb1 & 0x00FF); }

void st_b_ss(int x, int y) { gbr = x + y; }
void st_a_ss(int x, int y) { gar = x - y; }
void st_b_bb(void) { gbr = gb1 ^ gb2; }
void st_a_ab(void) { gar = ga1 - gb2; }
void st_b_sk(int x) { gbr = x + 0x00FF; }
void st_a_ks(int x) { gar = 0xFF00 - x; }
void inplace_b(int y) { gb1 = gb1 - y; }
void inplace_a(int y) { ga1 = ga1 + y; }
void inplace_ak(void) { ga1 = ga1 | 0xFF00; }
int local_ss(int x, int y) { int t; t = x - y; return t; }
int local_sg(int x) { int t; t = x & gb1; return t; }
int local_inplace(int x, int y) { x = x + y; return x; }
int local_inplace_sub(int x, int y) { x = x - y; return x; }
int local_inplace_k(int x) { x = x - 1; return x; }
int local_inplace_z(int x) { x = x + ub1; return x; }
int local_chain(int x, int y) { int t; t = (x + y) + 5; return t; }
)";

// Describes a function by its list of inputs: first the globals in order, then the parameters.
// Together they may number at most three, the size of the values array in the test.
struct stores_case {
    const char *name;
    std::vector<const char *> globals;  // written with the values before the call, in order
    int params;                         // how many values are passed as 16-bit parameters after them
    // A function with 0 here must name a result_global, otherwise there would be nothing to
    // compare.
    int bytes;                          // the result's width, 0 for none
    const char *result_global;          // where a void function leaves its result
    // Gets the first two inputs in order, so for add_sz a is ub1 and b is the parameter x. A third
    // input is not passed in; the row works it out again with third, which gives 0x13CC for 0x1234
    // and 0x00FF.
    std::function<uint32_t(uint32_t, uint32_t)> expected;
};

// Byte globals hold only the low half of an edge value, so the model has to drop the rest: 0x1234
// counts as 0x34.
uint32_t zext(uint32_t v) { return v & 0xFF; }
// The value of a third input, made from the other two.
uint32_t third(uint32_t a, uint32_t b) { return ((a ^ b) + 0x0101) & 0xFFFF; }

// Some rows need no mask because their results cannot leave 16 bits: two bytes add up to at most
// 0x1FE, and 0x1234 plus a byte to at most 0x1333. The in-place rows name the same global as input
// and as result.
const std::vector<stores_case> stores_functions = {
    {"zadd_bb", {"ub1", "ub2"}, 0, 2, nullptr, [](uint32_t a, uint32_t b) { return zext(a) + zext(b); }},
    {"zadd_ab", {"ua1", "ub2"}, 0, 2, nullptr, [](uint32_t a, uint32_t b) { return zext(a) + zext(b); }},
    {"zor_bb", {"ub1", "ub2"}, 0, 2, nullptr, [](uint32_t a, uint32_t b) { return zext(a) | zext(b); }},
    {"zxor_bb", {"ub1", "ub2"}, 0, 2, nullptr, [](uint32_t a, uint32_t b) { return zext(a) ^ zext(b); }},
    {"zand_bb", {"ub1", "ub2"}, 0, 2, nullptr, [](uint32_t a, uint32_t b) { return zext(a) & zext(b); }},
    {"add_sz", {"ub1"}, 1, 2, nullptr, [](uint32_t a, uint32_t b) { return add(b, zext(a)); }},
    {"and_sz", {"ub1"}, 1, 2, nullptr, [](uint32_t a, uint32_t b) { return b & zext(a); }},
    {"or_sz", {"ub1"}, 1, 2, nullptr, [](uint32_t a, uint32_t b) { return b | zext(a); }},
    {"xor_sz", {"ub1"}, 1, 2, nullptr, [](uint32_t a, uint32_t b) { return b ^ zext(a); }},
    {"sub_sz", {"ub1"}, 1, 2, nullptr, [](uint32_t a, uint32_t b) { return sub(b, zext(a)); }},
    {"sub_zs", {"ub1"}, 1, 2, nullptr, [](uint32_t a, uint32_t b) { return sub(zext(a), b); }},
    {"add_gz", {"gb1", "ub1"}, 0, 2, nullptr, [](uint32_t a, uint32_t b) { return add(a, zext(b)); }},
    {"sub_gz", {"gb1", "ub1"}, 0, 2, nullptr, [](uint32_t a, uint32_t b) { return sub(a, zext(b)); }},
    {"add_sc",
     {"ub1", "ub2"},
     1,
     2,
     nullptr,
     [](uint32_t a, uint32_t b) { return add(third(a, b), zext(a) + zext(b)); }},
    {"sub_sc",
     {"ub1", "ub2"},
     1,
     2,
     nullptr,
     [](uint32_t a, uint32_t b) { return sub(third(a, b), zext(a) + zext(b)); }},
    {"or_sc",
     {"ub1", "ub2"},
     1,
     2,
     nullptr,
     [](uint32_t a, uint32_t b) { return (third(a, b)) | (zext(a) + zext(b)); }},
    {"add_kz", {"ub1"}, 0, 2, nullptr, [](uint32_t a, uint32_t) { return 0x1234 + zext(a); }},
    {"low_add", {}, 2, 1, nullptr, [](uint32_t a, uint32_t b) { return add(a, b) & 0xFF; }},
    {"low_xor", {"ga1"}, 1, 1, nullptr, [](uint32_t a, uint32_t b) { return (b ^ a) & 0xFF; }},
    {"low_and", {"gb1"}, 0, 1, nullptr, [](uint32_t a, uint32_t) { return a & 0xFF; }},
    {"st_b_ss", {}, 2, 0, "gbr", add},
    {"st_a_ss", {}, 2, 0, "gar", sub},
    {"st_b_bb", {"gb1", "gb2"}, 0, 0, "gbr", bxor},
    {"st_a_ab", {"ga1", "gb2"}, 0, 0, "gar", sub},
    {"st_b_sk", {}, 1, 0, "gbr", [](uint32_t a, uint32_t) { return add(a, 0x00FF); }},
    {"st_a_ks", {}, 1, 0, "gar", [](uint32_t a, uint32_t) { return sub(0xFF00, a); }},
    {"inplace_b", {"gb1"}, 1, 0, "gb1", sub},
    {"inplace_a", {"ga1"}, 1, 0, "ga1", add},
    {"inplace_ak", {"ga1"}, 0, 0, "ga1", [](uint32_t a, uint32_t) { return a | 0xFF00; }},
    {"local_ss", {}, 2, 2, nullptr, sub},
    {"local_sg", {"gb1"}, 1, 2, nullptr, band},
    {"local_inplace", {}, 2, 2, nullptr, add},
    {"local_inplace_sub", {}, 2, 2, nullptr, sub},
    {"local_inplace_k", {}, 1, 2, nullptr, [](uint32_t a, uint32_t) { return sub(a, 1); }},
    {"local_inplace_z", {"ub1"}, 1, 2, nullptr, [](uint32_t a, uint32_t b) { return add(b, zext(a)); }},
    {"local_chain", {}, 2, 2, nullptr, [](uint32_t a, uint32_t b) { return add(add(a, b), 5); }},
};

// Walks the same edge values as the first test, but spreads them over globals and parameters by
// position and takes the result either from the call or from a global.
TEST(Arith16Sim, WBytesLowBytesAndStoredResults) {
    harness_program program = harness_build(stores_source);
    ASSERT_TRUE(program.ok) << program.error;
    for (const stores_case &f : stores_functions) {
        // Counts both kinds of input, because it decides below whether b has any effect at all.
        size_t inputs = f.globals.size() + f.params;
        for (uint32_t a : edge_values) {
            for (uint32_t b : edge_values) {
                // With fewer than two inputs b would change nothing, so the function runs for the
                // first b only, which is once for each a.
                if (inputs < 2 && b != edge_values[0]) continue;
                // A third input takes a value of its own.
                uint32_t values[3] = {a, b, third(a, b)};
                // Shared by the globals and the parameters: it goes on counting from one loop to
                // the next, so each input takes the next value.
                size_t i = 0;
                for (const char *g : f.globals) {
                    // Relies on the naming in stores_source, where the unsigned char globals begin
                    // with u and the int ones do not. A new global has to keep to this, or it is
                    // written with the wrong width.
                    bool byte = g[0] == 'u';
                    // One byte for a char global, as a two-byte write would run over into whatever
                    // lies after it. This also rewrites globals that an in-place function changed
                    // in the call before.
                    harness_write(program, g, values[i++], byte ? 1 : 2);
                }
                std::vector<harness_arg> args;
                // Parameters take the values after those of the globals. For add_sc, ub1 and ub2
                // take a and b, and x takes the third value.
                for (int k = 0; k < f.params; k++) args.push_back(arg16(values[i++]));
                // Passes 0 as the width for the void functions, whose result is fetched from
                // memory afterwards.
                harness_result r = harness_call(program, f.name, args, f.bytes);
                ASSERT_TRUE(r.ok) << f.name << ": " << r.message;
                // Read only after the call, since for inplace_b and its like the global held an
                // input until then. The width of 2 fits because every result_global in the table
                // is an int.
                uint32_t got = f.result_global ? harness_read(program, f.result_global, 2) : r.value;
                // For the functions that return one byte the expected value is already cut to its
                // low eight bits, so 0x00FF + 0x0001 must give 0.
                EXPECT_EQ(got, f.expected(a, b)) << f.name << " a " << a << " b " << b;
            }
        }
    }
}

}  // namespace
