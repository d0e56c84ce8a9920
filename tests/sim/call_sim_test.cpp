// Calls compiled by the real compiler and run on the simulator: arguments of
// every width and of every kind of operand (constants with the bytes the
// push treats specially, parameters, banked globals, values behind a
// pointer, program memory, W, a zero-extended byte, the address of a
// local), nested calls, calls through function pointers of 16 and 24 bits,
// recursion, aggregate results copied, dropped and used by member, and
// aggregate arguments. The harness checks that each call leaves FSR1 and
// FSR2 as it found them, so every argument frame must be released exactly.
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"

using namespace kz;

namespace {

// The callee stores its four parameters where the test reads them.
const char *const arguments_source = R"(
unsigned char gm8; int gm16; short long gm24; long gm32;
unsigned char gb8; int gb16; short long gb24; long gb32;
unsigned char *p8; int *p16; short long *p24; long *p32;
rom unsigned char r8 = 0x5A; rom int r16 = 0x1234; rom short long r24 = 0x123456; rom long r32 = 0x89ABCDEF;

void mix(unsigned char a, int b, short long c, long d) { gm8 = a; gm16 = b; gm24 = c; gm32 = d; }
void mix_const(void) { mix(0x12, 0x3456, 0x789ABC, 0xDEF01234); }
void mix_edges(void) { mix(0, 0xFF00, 0xFFFFFF, 0); }
void mix_ones(void) { mix(255, 0, 0, 0xFFFFFFFF); }
void mix_seven(void) { mix(7, 0x00FF, 0x00FF00, 0x80000001); }
void mix_params(unsigned char a, int b, short long c, long d) { mix(a, b, c, d); }
void mix_globals(void) { mix(gb8, gb16, gb24, gb32); }
void mix_ptrs(void) { mix(*p8, *p16, *p24, *p32); }
void mix_rom(void) { mix(r8, r16, r24, r32); }
void mix_w(unsigned char a) { mix(a ^ 0x0F, 0, 0, 0); }
void mix_nested(unsigned char a, int b) { mix(a, b, 1, 2); mix(gm8 ^ 0xFF, gm16, gm24, gm32); }
)";

struct four {
    uint32_t a, b, c, d;
};

TEST(CallSim, ArgumentsOfEveryWidthAndKind) {
    harness_program program = harness_build(arguments_source);
    ASSERT_TRUE(program.ok) << program.error;
    auto expect_stored = [&](const std::string &what, const four &v) {
        EXPECT_EQ(harness_read(program, "gm8", 1), v.a) << what;
        EXPECT_EQ(harness_read(program, "gm16", 2), v.b) << what;
        EXPECT_EQ(harness_read(program, "gm24", 3), v.c) << what;
        EXPECT_EQ(harness_read(program, "gm32", 4), v.d) << what;
    };
    auto call = [&](const std::string &name, const std::vector<harness_arg> &args) {
        harness_result r = harness_call(program, name, args, 0);
        EXPECT_TRUE(r.ok) << name << ": " << r.message;
    };

    const struct {
        const char *name;
        four expected;
    } constant_calls[] = {
        {"mix_const", {0x12, 0x3456, 0x789ABC, 0xDEF01234}},
        {"mix_edges", {0x00, 0xFF00, 0xFFFFFF, 0}},
        {"mix_ones", {0xFF, 0, 0, 0xFFFFFFFF}},
        {"mix_seven", {7, 0x00FF, 0x00FF00, 0x80000001}},
    };
    for (const auto &c : constant_calls) {
        call(c.name, {});
        expect_stored(c.name, c.expected);
    }

    const four values[] = {
        {0, 0, 0, 0},
        {0xFF, 0xFFFF, 0xFFFFFF, 0xFFFFFFFF},
        {0x80, 0x8000, 0x800000, 0x80000000},
        {0x7F, 0x7FFF, 0x7FFFFF, 0x7FFFFFFF},
        {0x01, 0x1234, 0x56789A, 0xBCDEF012},
    };
    harness_write(program, "p8", arg_address("gb8"));
    harness_write(program, "p16", arg_address("gb16"));
    harness_write(program, "p24", arg_address("gb24"));
    harness_write(program, "p32", arg_address("gb32"));
    for (const four &v : values) {
        call("mix_params", {arg8(v.a), arg16(v.b), arg24(v.c), arg32(v.d)});
        expect_stored("mix_params", v);
        harness_write(program, "gb8", v.a, 1);
        harness_write(program, "gb16", v.b, 2);
        harness_write(program, "gb24", v.c, 3);
        harness_write(program, "gb32", v.d, 4);
        call("mix_globals", {});
        expect_stored("mix_globals", v);
        harness_write(program, "gm32", ~v.d, 4);
        call("mix_ptrs", {});
        expect_stored("mix_ptrs", v);
        call("mix_w", {arg8(v.a)});
        expect_stored("mix_w", {v.a ^ 0x0F, 0, 0, 0});
        call("mix_nested", {arg8(v.a), arg16(v.b)});
        expect_stored("mix_nested", {v.a ^ 0xFF, v.b, 1, 2});
    }
    call("mix_rom", {});
    expect_stored("mix_rom", {0x5A, 0x1234, 0x123456, 0x89ABCDEF});
}

// Results of every width passed on, arguments computed by calls, the
// address of a local, function pointers and recursion.
const char *const results_source = R"(
unsigned char c8(unsigned char a) { return a ^ 0x5A; }
int c16(int a) { return a + 1; }
short long c24(short long a) { return a; }
long c32(long a) { return a; }
int id16(int a) { return a; }
unsigned char call8(unsigned char a) { return c8(a); }
int call16(int a) { return c16(a); }
short long call24(short long a) { return c24(a); }
long call32(long a) { return c32(a); }
unsigned char twice(unsigned char a) { return c8(c8(a) ^ 0xFF); }
int zext_arg(unsigned char a) { return id16(a); }
long nested32(long a) { return c32(c32(a)); }
unsigned char deref(unsigned char *q) { return *q; }
unsigned char addr_arg(unsigned char v) { unsigned char x; x = v; return deref(&x); }
unsigned char (*fp)(unsigned char);
unsigned char via_fp(unsigned char a) { fp = c8; return fp(a); }
#pragma udata access fast
unsigned char (* near nfp)(unsigned char);
#pragma udata
unsigned char via_nfp(unsigned char a) { nfp = c8; return nfp(a); }
unsigned int sum(unsigned char n) { if (n == 0) return 0; return sum(n - 1) + n; }
int (*fp16)(int);
int via_fp16(int a) { fp16 = c16; return fp16(a); }
#pragma udata access fast2
short long (* near fp24)(short long);
void (* near vp)(unsigned char);
#pragma udata
short long via_fp24(short long a) { fp24 = c24; return fp24(a); }
long (*fp32)(long);
long via_fp32(long a) { fp32 = c32; return fp32(a); }
unsigned char gv;
void keep(unsigned char a) { gv = a; }
unsigned char via_vp(unsigned char a) { vp = keep; vp(a); return gv; }
)";

TEST(CallSim, ResultsNestedCallsPointersAndRecursion) {
    harness_program program = harness_build(results_source);
    ASSERT_TRUE(program.ok) << program.error;
    const uint32_t values[] = {0x00000000, 0x00000001, 0x0000007F, 0x00000080, 0x000000FF,
                               0x00008000, 0x00FFFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x12345678};
    struct function_case {
        const char *name;
        int bytes;  // of the argument and the result
        std::function<uint32_t(uint32_t)> expected;
    };
    const function_case functions[] = {
        {"call8", 1, [](uint32_t a) { return a ^ 0x5A; }},
        {"call16", 2, [](uint32_t a) { return (a + 1) & 0xFFFF; }},
        {"call24", 3, [](uint32_t a) { return a; }},
        {"call32", 4, [](uint32_t a) { return a; }},
        {"twice", 1, [](uint32_t a) { return ((a ^ 0x5A ^ 0xFF) ^ 0x5A) & 0xFF; }},
        {"nested32", 4, [](uint32_t a) { return a; }},
        {"addr_arg", 1, [](uint32_t a) { return a; }},
        {"via_fp", 1, [](uint32_t a) { return a ^ 0x5A; }},
        {"via_nfp", 1, [](uint32_t a) { return a ^ 0x5A; }},
        {"via_fp16", 2, [](uint32_t a) { return (a + 1) & 0xFFFF; }},
        {"via_fp24", 3, [](uint32_t a) { return a; }},
        {"via_fp32", 4, [](uint32_t a) { return a; }},
        {"via_vp", 1, [](uint32_t a) { return a; }},
    };
    for (const function_case &f : functions)
        for (uint32_t v : values) {
            uint32_t a = harness_truncate(v, f.bytes);
            harness_result r = harness_call(program, f.name, {{a, f.bytes}}, f.bytes);
            ASSERT_TRUE(r.ok) << f.name << ": " << r.message;
            EXPECT_EQ(r.value, f.expected(a)) << f.name << "(" << a << ")";
        }
    for (uint32_t a : {0x00u, 0x01u, 0x80u, 0xFFu}) {
        harness_result r = harness_call(program, "zext_arg", {arg8(a)}, 2);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.value, a) << "zext_arg(" << a << ")";
    }
    // Each level of the recursion has a frame of its own on the software
    // stack; 12 levels deep.
    for (uint32_t n : {0u, 1u, 2u, 12u}) {
        harness_result r = harness_call(program, "sum", {arg8(n)}, 2, 1000000);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.value, n * (n + 1) / 2) << "sum(" << n << ")";
    }
}

// A 24-bit function pointer (large memory model) sets PCLATU as well: a
// stale PCLATU before the call does not matter. The test stores the
// pointers; c8 comes first, so its address is the same at every
// optimization setting.
TEST(CallSim, FarFunctionPointers) {
    harness_options options;
    options.compiler_options = {"-ml"};
    harness_program program = harness_build(R"(
unsigned char c8(unsigned char a) { return a + 3; }
unsigned char (*fp)(unsigned char);
unsigned char via_fp(unsigned char a) { return fp(a); }
#pragma udata access fast
unsigned char (* near nfp)(unsigned char);
#pragma udata
unsigned char via_nfp(unsigned char a) { return nfp(a); }
)",
                                            options);
    ASSERT_TRUE(program.ok) << program.error;
    harness_write(program, "fp", arg_address("c8", 0, 3));
    harness_write(program, "nfp", arg_address("c8", 0, 3));
    for (const char *f : {"via_fp", "via_nfp"})
        for (uint32_t a : {0x00u, 0x7Fu, 0xFEu}) {
            sim_write_data(program.machine, sim_sfr_addresses().at("PCLATU"), 0x1F);
            harness_result r = harness_call(program, f, {arg8(a)}, 1);
            ASSERT_TRUE(r.ok) << f << ": " << r.message;
            EXPECT_EQ(r.value, (a + 3) & 0xFF) << f << "(" << a << ")";
        }
}

// Aggregates of 5 bytes returned by functions with fewer and with more
// argument bytes than that (the caller reserves the difference), copied
// into a global, dropped, and read by member; aggregate arguments from a
// global, through a pointer, from program memory and from a call; and a
// 70-byte argument, released in two steps.
const char *const aggregates_source = R"(
typedef struct s5t { unsigned char a; int b; int c; } s5;
typedef struct s70t { unsigned char b[70]; } s70;
s5 gs, gt, gq;
s70 g70, h70;
rom s5 rs = {0xA1, 0xB2C3, 0xD4E5};
s5 *ps;
unsigned char gm8;
s5 mk2(unsigned char a, unsigned char b) { gm8 = a ^ b; return gq; }
s5 mk8(long a, long b) { gm8 = 0x88; return gq; }
void sarg(s5 s) { gt = s; }
void sarg70(unsigned char x, s70 s, unsigned char y) { h70 = s; gm8 = x ^ y; }
void take2(unsigned char a, unsigned char b) { gs = mk2(a, b); }
void take8(void) { gs = mk8(1, 2); }
void drop2(void) { mk2(1, 2); }
unsigned char member2(unsigned char a) { return mk2(a, 3).a; }
void pass_global(void) { sarg(gs); }
void pass_ptr(void) { ps = &gs; sarg(*ps); }
void pass_rom(void) { sarg(rs); }
void pass_call(unsigned char a) { sarg(mk2(a, 5)); }
void pass70(void) { sarg70(0x0F, g70, 0xF0); }
s5 (*fpm)(unsigned char, unsigned char);
void take_fp(unsigned char a, unsigned char b) { fpm = mk2; gs = fpm(a, b); }
void drop_fp(void) { fpm = mk2; fpm(1, 2); }
unsigned char member_fp(unsigned char a) { fpm = mk2; return fpm(a, 3).a; }
)";

TEST(CallSim, AggregateResultsAndArguments) {
    harness_program program = harness_build(aggregates_source);
    ASSERT_TRUE(program.ok) << program.error;
    auto write5 = [&](const char *name, uint64_t v) {
        harness_write(program, name, static_cast<uint32_t>(v), 4);
        harness_write(program, name, static_cast<uint8_t>(v >> 32), 1, 4);
    };
    auto read5 = [&](const char *name) {
        return harness_read(program, name, 4) |
               static_cast<uint64_t>(harness_read(program, name, 1, 4)) << 32;
    };
    auto call = [&](const char *name, const std::vector<harness_arg> &args, int bytes = 0) {
        harness_result r = harness_call(program, name, args, bytes);
        EXPECT_TRUE(r.ok) << name << ": " << r.message;
        return r;
    };
    const uint64_t q = 0x1122334455ull, s = 0x66778899AAull;

    write5("gq", q);
    // Called directly and through a function pointer.
    for (std::string how : {"2", "_fp"}) {
        write5("gs", 0);
        call(("take" + how).c_str(), {arg8(0x0F), arg8(0x3C)});
        EXPECT_EQ(read5("gs"), q) << how;
        EXPECT_EQ(harness_read(program, "gm8", 1), 0x33u) << how;
        write5("gs", s);
        call(("drop" + how).c_str(), {});
        EXPECT_EQ(read5("gs"), s) << how;
        EXPECT_EQ(harness_read(program, "gm8", 1), 3u) << how;
        harness_result r = call(("member" + how).c_str(), {arg8(0x41)}, 1);
        EXPECT_EQ(r.value, 0x55u) << how;
        EXPECT_EQ(harness_read(program, "gm8", 1), 0x42u) << how;
    }
    write5("gs", 0);
    call("take8", {});
    EXPECT_EQ(read5("gs"), q);
    EXPECT_EQ(harness_read(program, "gm8", 1), 0x88u);

    write5("gs", s);
    write5("gt", 0);
    call("pass_global", {});
    EXPECT_EQ(read5("gt"), s);
    write5("gt", 0);
    call("pass_ptr", {});
    EXPECT_EQ(read5("gt"), s);
    call("pass_rom", {});
    EXPECT_EQ(read5("gt"), 0xD4E5B2C3A1ull);
    call("pass_call", {arg8(0x50)});
    EXPECT_EQ(read5("gt"), q);
    EXPECT_EQ(harness_read(program, "gm8", 1), 0x55u);

    for (uint32_t i = 0; i < 70; i++) harness_write(program, "g70", static_cast<uint8_t>(i * 7 + 1), 1, i);
    call("pass70", {});
    for (uint32_t i = 0; i < 70; i++)
        EXPECT_EQ(harness_read(program, "h70", 1, i), static_cast<uint8_t>(i * 7 + 1)) << "byte " << i;
    EXPECT_EQ(harness_read(program, "gm8", 1), 0xFFu);
}

}  // namespace
