// The core rules on the simulator: functions that return constants, their
// parameters and globals of every width, compiled by the real compiler in
// one run per table and called many times per load.
#include <gtest/gtest.h>

#include "harness.h"

using namespace kz;

namespace {

// One row of a table for run_table: a function of the compiled program, its arguments in
// declaration order, and what the call must give back. Rows hold no state of their own, so a
// function that reads a global needs that global written with harness_write before the table runs.
struct call_case {
    const char *function;
    std::vector<harness_arg> args;
    int bytes;          // the result's width
    // Being 64 bits wide, this takes both negative values and the upper half of the unsigned
    // 32-bit range, so a row can say -1 or 0x89ABCDEF without a cast.
    int64_t expected;   // the value C gives it, truncated to the width
};

// The assertions return from this helper only, not from the test that called it. A program that
// failed to build or a call that failed therefore ends the table, while a wrong value is reported
// and the remaining rows still run.
void run_table(harness_program &program, const std::vector<call_case> &table) {
    ASSERT_TRUE(program.ok) << program.error;
    for (const call_case &c : table) {
        harness_result r = harness_call(program, c.function, c.args, c.bytes);
        ASSERT_TRUE(r.ok) << r.message;
        // Both sides are compared as unsigned values of the result's width: an expected -1 becomes
        // 0xFF for one byte, 0xFFFF for two and 0xFFFFFFFF for four.
        EXPECT_EQ(r.value, harness_truncate(c.expected, c.bytes)) << c.function << " with " << c.args.size() << " arguments";
    }
}

// Several constants have unequal bytes, such as 0x00FF against 0xFF00 and 0x12FF00, so a swapped
// or dropped byte changes the result. The smallest long is written as -2147483647 - 1 because
// 2147483648 does not fit in a long, and negating it would not be a long constant.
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

// The last three functions return a parameter that has neighbours of other widths, so the result
// depends on the offset computed for it and not only on its size.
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
        // The cast gives the value as C sees it: 0x8000 becomes -32768, which run_table cuts back
        // to 0x8000. The signed and the unsigned function must thus return the same bytes.
        table.push_back({"p16", {arg16(v)}, 2, static_cast<int16_t>(v)});
        table.push_back({"pu16", {arg16(v)}, 2, v});
    }
    // The host has no 24-bit type to cast to, so the plain bit pattern is expected; 0x7FFFFF and
    // 0x800000 lie on either side of the sign bit.
    for (uint32_t v : {0u, 0x7FFFFFu, 0x800000u, 0xFFFFFFu, 0x123456u})
        table.push_back({"p24", {arg24(v)}, 3, v});
    for (uint32_t v : {0u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x12345678u}) {
        table.push_back({"p32", {arg32(v)}, 4, static_cast<int32_t>(v)});
        table.push_back({"pu32", {arg32(v)}, 4, v});
    }
    // No byte value occurs twice among the arguments of a call in these three rows, so a read at a
    // wrong offset cannot give the right answer by chance.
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
            // One list of patterns serves every width: 0x12345678 is written and expected as
            // 0x5678 for two bytes and as 0x345678 for three.
            uint32_t value = harness_truncate(v, g.bytes);
            harness_write(program, g.global, value, g.bytes);
            harness_result r = harness_call(program, g.function, {}, g.bytes);
            ASSERT_TRUE(r.ok) << r.message;
            EXPECT_EQ(r.value, value) << g.function;
        }
}

}  // namespace

namespace {

// The three functions returning the struct take no arguments, one byte and eight bytes, so the
// argument area is empty, smaller and larger than the six-byte result.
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
    const uint8_t bytes[6] = {0x01, 0x80, 0xFF, 0x00, 0x7F, 0x55};
    for (int i = 0; i < 6; i++) harness_write(program, "gs6", bytes[i], 1, i);
    struct aggregate_case {
        const char *function;
        std::vector<harness_arg> args;
    };
    for (const aggregate_case &c : {aggregate_case{"r_six", {}}, aggregate_case{"r_six1", {arg8(0xEE)}},
                                    aggregate_case{"r_six8", {arg32(0x11111111), arg32(0x22222222)}}}) {
        harness_result r = harness_call(program, c.function, c.args, 6);
        ASSERT_TRUE(r.ok) << r.message;
        // The result is compared byte by byte in the order in which gs6 was filled, so a shifted
        // or reordered copy fails.
        EXPECT_EQ(r.bytes, std::vector<uint8_t>(bytes, bytes + 6)) << c.function;
    }
    // The expected values are IEEE single-precision patterns. 1.5 has exponent field 127 and the
    // top fraction bit set, giving 0x3FC00000; -2.0 has the sign bit and exponent field 128,
    // giving 0xC0000000. The double is four bytes wide as well.
    run_table(program, {
                           {"r_float", {}, 4, 0x3FC00000},
                           {"r_neg", {}, 4, 0xC0000000},
                       });
    harness_write(program, "a3", 0x0BADBEEF, 4);
    // Element 2 of an array of four-byte longs starts at byte 8. Element 0 holds another value, so
    // a lost index shows up.
    harness_write(program, "a3", 0xCAFEF00D, 4, 8);
    run_table(program, {{"r_element", {}, 4, 0xCAFEF00D}});
}

}  // namespace

namespace {

const char *const bytes_source = R"(
unsigned char gc;
signed char gsc;
#pragma udata access fast8
near unsigned char nc;
#pragma udata
unsigned char uc_zero(void) { return 0; }
unsigned char uc_max(void) { return 255; }
unsigned char uc_mid(void) { return 0x5A; }
signed char sc_min(void) { return -128; }
signed char sc_m1(void) { return -1; }
unsigned char p8(unsigned char a) { return a; }
signed char ps8(signed char a) { return a; }
unsigned char first8(unsigned char a, unsigned char b) { return a; }
unsigned char second8(unsigned char a, unsigned char b) { return b; }
unsigned char first_of3(unsigned char a, int b, long c) { return a; }
unsigned char r_gc(void) { return gc; }
signed char r_gsc(void) { return gsc; }
unsigned char r_nc(void) { return nc; }
)";

TEST(CoreSim, BytesFromConstantsParametersAndGlobals) {
    harness_program program = harness_build(bytes_source);
    std::vector<call_case> table = {
        {"uc_zero", {}, 1, 0}, {"uc_max", {}, 1, 255}, {"uc_mid", {}, 1, 0x5A}, {"sc_min", {}, 1, -128}, {"sc_m1", {}, 1, -1},
        {"first8", {arg8(0x11), arg8(0xEE)}, 1, 0x11}, {"second8", {arg8(0x11), arg8(0xEE)}, 1, 0xEE},
        {"first_of3", {arg8(0x11), arg16(0x2233), arg32(0xCAFEF00D)}, 1, 0x11},
    };
    for (uint32_t v : {0u, 1u, 0x7Fu, 0x80u, 0xFFu}) {
        table.push_back({"p8", {arg8(v)}, 1, v});
        // For 0x80 the cast gives -128, which is cut to 0x80 again at a width of one byte.
        table.push_back({"ps8", {arg8(v)}, 1, static_cast<int8_t>(v)});
    }
    run_table(program, table);
    for (const char *global : {"gc", "gsc", "nc"})
        for (uint32_t v : {0u, 0x7Fu, 0x80u, 0xFFu}) {
            harness_write(program, global, v, 1);
            // The reader's name is built from the global's, as gc gives r_gc, so a global added to
            // this list needs a function named that way in the source.
            harness_result r = harness_call(program, std::string("r_") + global, {}, 1);
            ASSERT_TRUE(r.ok) << r.message;
            EXPECT_EQ(r.value, v) << global;
        }
}

}  // namespace

namespace {

// The mv and p_to functions return nothing, so their effect is read back from the destination
// global; the local functions return the value after it has passed through a local variable.
const char *const moves_source = R"(
unsigned char gc1, gc2;
int gi1, gi2;
short long gs1, gs2;
long gl1, gl2;
#pragma udata access fastmoves
near int ni;
near long nl;
#pragma udata
void mv8(void) { gc2 = gc1; }
void mv16(void) { gi2 = gi1; }
void mv24(void) { gs2 = gs1; }
void mv32(void) { gl2 = gl1; }
void mvnear16(void) { gi2 = ni; }
void mvnear32(void) { nl = gl1; }
void p_to_g16(int a) { gi2 = a; }
void p_to_g32(long a) { gl2 = a; }
int local16(int a) { int t; t = a; return t; }
long local32(long a) { long t; t = a; return t; }
short long local24(short long a) { short long t; t = a; return t; }
int g_to_local(void) { int t; t = gi1; return t; }
)";

TEST(CoreSim, MovesBetweenGlobalsLocalsAndParameters) {
    harness_program program = harness_build(moves_source);
    ASSERT_TRUE(program.ok) << program.error;
    struct global_move {
        const char *function, *from, *to;
        int bytes;
    };
    for (const global_move &m : {global_move{"mv8", "gc1", "gc2", 1}, global_move{"mv16", "gi1", "gi2", 2},
                                 global_move{"mv24", "gs1", "gs2", 3}, global_move{"mv32", "gl1", "gl2", 4},
                                 global_move{"mvnear16", "ni", "gi2", 2}, global_move{"mvnear32", "gl1", "nl", 4}})
        for (uint32_t v : {0u, 0xFFFFFFFFu, 0x80808080u, 0x7F7F7F7Fu, 0x12345678u}) {
            uint32_t value = harness_truncate(v, m.bytes);
            harness_write(program, m.from, value, m.bytes);
            // The destination starts as the complement of the value, so every bit has to change
            // and a move that skips a byte is caught, even when the value is 0.
            harness_write(program, m.to, ~value, m.bytes);
            harness_result r = harness_call(program, m.function, {}, 0);
            ASSERT_TRUE(r.ok) << r.message;
            EXPECT_EQ(harness_read(program, m.to, m.bytes), value) << m.function;
        }
    // The destination is not preset here. gi2 still holds 0x5678 from the last mvnear16 call, and
    // each value differs from the one before it, so a store that does nothing is still noticed.
    // Keep that in mind when reordering the values.
    for (uint32_t v : {0u, 0xFFFFu, 0x8000u, 0x1234u}) {
        ASSERT_TRUE(harness_call(program, "p_to_g16", {arg16(v)}, 0).ok);
        EXPECT_EQ(harness_read(program, "gi2", 2), v);
        // g_to_local takes no argument and reads gi1, so this write has to come before the table
        // runs.
        harness_write(program, "gi1", v, 2);
        run_table(program, {{"local16", {arg16(v)}, 2, v}, {"g_to_local", {}, 2, v}});
    }
    for (uint32_t v : {0u, 0xFFFFFFFFu, 0x80000000u, 0x12345678u}) {
        ASSERT_TRUE(harness_call(program, "p_to_g32", {arg32(v)}, 0).ok);
        EXPECT_EQ(harness_read(program, "gl2", 4), v);
        // local24 gets only the low three bytes: 0x12345678 is passed as 0x345678, and 0x80000000
        // as 0.
        run_table(program, {{"local32", {arg32(v)}, 4, v}, {"local24", {arg24(v & 0xFFFFFF)}, 3, v & 0xFFFFFF}});
    }
}

}  // namespace

namespace {

const char *const if_else_source = R"(
unsigned char gc, gd;
int gi;
void sel8(void) { gc ? (void)(gd = 1) : (void)(gd = 2); }
void sel16(void) { gc ? (void)(gi = 0x1234) : (void)(gi = -1); }
)";

// A void ?: is an if-else on the condition left in STATUS: the else arm
// runs exactly when the condition is false.
TEST(CoreSim, IfElseRunsOneArm) {
    harness_program program = harness_build(if_else_source);
    ASSERT_TRUE(program.ok) << program.error;
    // Any non-zero byte must select the first arm; 0x80 checks that a condition with only its top
    // bit set counts as true.
    for (uint32_t c : {0u, 1u, 0x80u, 0xFFu}) {
        harness_write(program, "gc", c, 1);
        // The presets are values that neither arm stores, so a call that runs no arm is told apart
        // from one that runs the wrong arm. If both arms ran in order, the second store would win
        // and fail the non-zero cases.
        harness_write(program, "gd", 0x55, 1);
        harness_write(program, "gi", 0x5555, 2);
        ASSERT_TRUE(harness_call(program, "sel8", {}, 0).ok);
        ASSERT_TRUE(harness_call(program, "sel16", {}, 0).ok);
        EXPECT_EQ(harness_read(program, "gd", 1), c ? 1u : 2u) << c;
        // The -1 stored by the else arm reads back as 0xFFFF, since two bytes are read without a
        // sign.
        EXPECT_EQ(harness_read(program, "gi", 2), c ? 0x1234u : 0xFFFFu) << c;
    }
}

}  // namespace
