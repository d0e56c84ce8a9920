// The core rules on the simulator: functions that return constants, their
// parameters and globals of every width, compiled by the real compiler in
// one run per table and called many times per load.
#include <gtest/gtest.h>

#include "harness.h"

using namespace kz;

namespace {

struct call_case {
    const char *function;
    std::vector<harness_arg> args;
    int bytes;          // the result's width
    int64_t expected;   // the value C gives it, truncated to the width
};

void run_table(harness_program &program, const std::vector<call_case> &table) {
    ASSERT_TRUE(program.ok) << program.error;
    for (const call_case &c : table) {
        harness_result r = harness_call(program, c.function, c.args, c.bytes);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.value, harness_truncate(c.expected, c.bytes)) << c.function << " with " << c.args.size() << " arguments";
    }
}

const char *const constants_source = R"(
unsigned char uc_zero(void) { return 0; }
unsigned char uc_max(void) { return 255; }
unsigned char uc_mid(void) { return 0x5A; }
signed char sc_min(void) { return -128; }
signed char sc_m1(void) { return -1; }
int i_zero(void) { return 0; }
int i_m1(void) { return -1; }
int i_00ff(void) { return 0x00FF; }
int i_ff00(void) { return 0xFF00; }
int i_min(void) { return -32768; }
unsigned int ui_mixed(void) { return 0x1234; }
short long sl_min(void) { return -8388608; }
short long sl_mixed(void) { return 0x12FF00; }
unsigned short long usl_max(void) { return 0xFFFFFF; }
long l_high(void) { return 0x12000000; }
long l_min(void) { return -2147483647 - 1; }
long l_m1(void) { return -1; }
unsigned long ul_mixed(void) { return 0x89ABCDEF; }
)";

TEST(CoreSim, ConstantsOfEveryWidthComeBackInTheReturnRegisters) {
    harness_program program = harness_build(constants_source);
    run_table(program, {
                           {"uc_zero", {}, 1, 0},
                           {"uc_max", {}, 1, 255},
                           {"uc_mid", {}, 1, 0x5A},
                           {"sc_min", {}, 1, -128},
                           {"sc_m1", {}, 1, -1},
                           {"i_zero", {}, 2, 0},
                           {"i_m1", {}, 2, -1},
                           {"i_00ff", {}, 2, 0x00FF},
                           {"i_ff00", {}, 2, 0xFF00},
                           {"i_min", {}, 2, -32768},
                           {"ui_mixed", {}, 2, 0x1234},
                           {"sl_min", {}, 3, -8388608},
                           {"sl_mixed", {}, 3, 0x12FF00},
                           {"usl_max", {}, 3, 0xFFFFFF},
                           {"l_high", {}, 4, 0x12000000},
                           {"l_min", {}, 4, INT32_MIN},
                           {"l_m1", {}, 4, -1},
                           {"ul_mixed", {}, 4, 0x89ABCDEF},
                       });
}

const char *const parameters_source = R"(
int p16(int a) { return a; }
unsigned int pu16(unsigned int a) { return a; }
short long p24(short long a) { return a; }
long p32(long a) { return a; }
unsigned long pu32(unsigned long a) { return a; }
int second16(unsigned char a, int b) { return b; }
long last32(unsigned char a, int b, long c) { return c; }
int middle_of3(unsigned char a, int b, long c) { return b; }
)";

TEST(CoreSim, ParametersOfEveryWidthAreReturnedUnchanged) {
    harness_program program = harness_build(parameters_source);
    std::vector<call_case> table;
    for (uint32_t v : {0u, 1u, 0x7FFFu, 0x8000u, 0xFFFFu, 0x12FEu}) {
        table.push_back({"p16", {arg16(v)}, 2, static_cast<int16_t>(v)});
        table.push_back({"pu16", {arg16(v)}, 2, v});
    }
    for (uint32_t v : {0u, 0x7FFFFFu, 0x800000u, 0xFFFFFFu, 0x123456u})
        table.push_back({"p24", {arg24(v)}, 3, v});
    for (uint32_t v : {0u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x12345678u}) {
        table.push_back({"p32", {arg32(v)}, 4, static_cast<int32_t>(v)});
        table.push_back({"pu32", {arg32(v)}, 4, v});
    }
    table.push_back({"second16", {arg8(0x11), arg16(0xBEEF)}, 2, 0xBEEF});
    table.push_back({"last32", {arg8(0x11), arg16(0x2233), arg32(0xCAFEF00D)}, 4, 0xCAFEF00D});
    table.push_back({"middle_of3", {arg8(0x11), arg16(0x2233), arg32(0xCAFEF00D)}, 2, 0x2233});
    run_table(program, table);
}

const char *const globals_source = R"(
int gi;
short long gsl;
long gl;
#pragma udata access fast
near int ni;
near long nl;
#pragma udata
int r_gi(void) { return gi; }
short long r_gsl(void) { return gsl; }
long r_gl(void) { return gl; }
int r_ni(void) { return ni; }
long r_nl(void) { return nl; }
)";

TEST(CoreSim, GlobalsInBankedAndAccessRamAreReturnedUnchanged) {
    harness_program program = harness_build(globals_source);
    ASSERT_TRUE(program.ok) << program.error;
    struct global_case {
        const char *global, *function;
        int bytes;
    };
    const global_case globals[] = {
        {"gi", "r_gi", 2}, {"gsl", "r_gsl", 3}, {"gl", "r_gl", 4}, {"ni", "r_ni", 2}, {"nl", "r_nl", 4},
    };
    for (const global_case &g : globals)
        for (uint32_t v : {0u, 0xFFFFFFFFu, 0x80808080u, 0x7F7F7F7Fu, 0x12345678u}) {
            uint32_t value = harness_truncate(v, g.bytes);
            harness_write(program, g.global, value, g.bytes);
            harness_result r = harness_call(program, g.function, {}, g.bytes);
            ASSERT_TRUE(r.ok) << r.message;
            EXPECT_EQ(r.value, value) << g.function;
        }
}

}  // namespace

namespace {

const char *const returns_source = R"(
struct six { unsigned char b[6]; };
struct six gs6;
struct six r_six(void) { return gs6; }
struct six r_six1(unsigned char x) { return gs6; }
struct six r_six8(long a, long b) { return gs6; }
float r_float(void) { return 1.5; }
double r_neg(void) { return -2.0; }
long a3[3];
long r_element(void) { return a3[2]; }

)";

// An aggregate result is written where the caller's argument area (and the
// room it reserved below it) ends, whatever the parameters' size.
TEST(CoreSim, AggregateAndFloatResults) {
    harness_program program = harness_build(returns_source);
    ASSERT_TRUE(program.ok) << program.error;
    uint32_t gs6 = harness_address(program, "gs6");
    const uint8_t bytes[6] = {0x01, 0x80, 0xFF, 0x00, 0x7F, 0x55};
    for (int i = 0; i < 6; i++) sim_write_data(program.machine, gs6 + i, bytes[i]);
    struct aggregate_case {
        const char *function;
        std::vector<harness_arg> args;
    };
    for (const aggregate_case &c : {aggregate_case{"r_six", {}}, aggregate_case{"r_six1", {arg8(0xEE)}},
                                    aggregate_case{"r_six8", {arg32(0x11111111), arg32(0x22222222)}}}) {
        harness_result r = harness_call(program, c.function, c.args, 6);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.bytes, std::vector<uint8_t>(bytes, bytes + 6)) << c.function;
    }
    run_table(program, {
                           {"r_float", {}, 4, 0x3FC00000},
                           {"r_neg", {}, 4, 0xC0000000},
                       });
    harness_write(program, "a3", 0x0BADBEEF, 4);
    uint32_t a3 = harness_address(program, "a3");
    sim_write_data_n(program.machine, a3 + 8, 0xCAFEF00D, 4);
    run_table(program, {{"r_element", {}, 4, 0xCAFEF00D}});
}

}  // namespace
