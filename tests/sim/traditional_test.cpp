// The harness's side of the traditional build, checked on hand-assembled
// callees: arguments pushed upward with the first C argument nearest the
// saved frame pointer, results in W, PRODH:PRODL, the A bytes or an
// aggregate below the saved frame pointer, FSR1 and FSR2 checked after each
// call, the simulator without the extended mode; and the stand-ins of the
// math-library routines, on their registers, against C's values.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "harness.h"
#include "mlib_runtime.h"
#include "sim_test_util.h"

using namespace kz;
using namespace kz::simtest;

namespace {

const uint32_t FSR1L = sfr("FSR1L"), FSR2L = sfr("FSR2L"), FSR2H = sfr("FSR2H"), FSR0L = sfr("FSR0L"),
               FSR0H = sfr("FSR0H"), PRODL = sfr("PRODL"), PRODH = sfr("PRODH"), POSTINC1 = sfr("POSTINC1"),
               INDF1 = sfr("INDF1"), PLUSW2 = sfr("PLUSW2");

// The traditional prologue and epilogue of a function with parameters and
// no locals, without -ls.
const std::vector<uint16_t> prologue = code({movff(FSR2L, POSTINC1), movff(FSR1L, FSR2L)});
const std::vector<uint16_t> epilogue = code({{enc(MOVF, acc("POSTDEC1"), 1, 0)}, movff(INDF1, FSR2L),
                                             {enc(RETURN, 0)}});

// MOVLW off; MOVFF PLUSW2, to: byte off of the frame into a register.
std::vector<uint16_t> frame_byte(int off, uint32_t to) {
    return code({{enc(MOVLW, static_cast<uint8_t>(off))}, movff(PLUSW2, to)});
}

// A program of hand-assembled functions, as harness_build would have left a
// traditional build: each function at its own address, the machine without
// the extended mode.
harness_program hand_program(const std::vector<std::pair<std::string, std::vector<uint16_t>>> &functions) {
    harness_program p;
    p.ok = true;
    p.compiler = HARNESS_TRADITIONAL;
    p.machine = sim_create();
    sim_set_extended_mode(p.machine, false);
    uint32_t at = CODE;
    for (const auto &[name, words] : functions) {
        sim_write_words(p.machine, at, words);
        p.image.symbols[name] = at;
        at += 0x100;
    }
    return p;
}

}  // namespace

// A traditional build is compiled by tarnkz-traditional, linked with the
// math bytes at their addresses (the runtime library's MATH_DATA) and
// loaded into a machine without the extended mode.
TEST(TraditionalConvention, HarnessBuildUsesTheTraditionalCompiler) {
    harness_options options;
    options.compiler = HARNESS_TRADITIONAL;
    harness_program p = mlib_build("#ifndef __TRADITIONALKZ__\n#error not the traditional compiler\n#endif\n"
                                   "int g = 0x1234;\n",
                                   options);
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.compiler, HARNESS_TRADITIONAL);
    EXPECT_FALSE(p.machine.extended_mode);
    EXPECT_EQ(harness_read(p, "g", 2), 0x1234u);
    // The remainder names are the A bytes under other names; the harness
    // leaves them undefined, so that an object naming one fails the link.
    EXPECT_EQ(p.image.symbols.count("__REMB0"), 0u);
    EXPECT_EQ(p.image.symbols.at("__AARGB4"), harness_math_rem(1));
    EXPECT_EQ(p.image.symbols.at("FXD1616S"), mlib_symbols(HARNESS_TRADITIONAL).at("FXD1616S"));
    harness_program e = harness_build("#ifndef __EXTENDEDKZ__\n#error not the extended compiler\n#endif\nint g;\n");
    ASSERT_TRUE(e.ok) << e.error;
    EXPECT_TRUE(e.machine.extended_mode);
}

TEST(TraditionalConvention, ArgumentsAndResultsOfEveryWidth) {
    harness_program p = hand_program({
        // char sub(char a, char b): a at -2, b at -3; a - b in W, through the
        // access byte 0x05, which is plain RAM without the extended mode.
        {"sub", code({prologue, {enc(MOVLW, 0xFE), enc(MOVF, acc("PLUSW2"), 0, 0), enc(MOVWF, 0x05, 0)},
                      {enc(MOVLW, 0xFD), enc(MOVF, acc("PLUSW2"), 0, 0), enc(SUBWF, 0x05, 0, 0)}, epilogue})},
        // int second(char a, int b): b at -4 and -3, returned in PRODH:PRODL.
        {"second", code({prologue, frame_byte(-4, PRODL), frame_byte(-3, PRODH), epilogue})},
        // short long pass24(short long a) and long pass32(long a): the A bytes.
        {"pass24", code({prologue, frame_byte(-4, harness_math_a(3)), frame_byte(-3, harness_math_a(3) + 1),
                         frame_byte(-2, harness_math_a(3) + 2), epilogue})},
        {"pass32", code({prologue, frame_byte(-5, harness_math_a(4)), frame_byte(-4, harness_math_a(4) + 1),
                         frame_byte(-3, harness_math_a(4) + 2), frame_byte(-2, harness_math_a(4) + 3), epilogue})},
    });
    for (auto [a, b] : {std::pair{9u, 3u}, {0u, 1u}, {0x80u, 0x7Fu}}) {
        harness_result r = harness_call(p, "sub", {arg8(a), arg8(b)}, 1);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.value, (a - b) & 0xFF) << a << " - " << b;
    }
    harness_result r = harness_call(p, "second", {arg8(0x77), arg16(0xBEEF)}, 2);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.value, 0xBEEFu);
    r = harness_call(p, "pass24", {arg24(0xA1B2C3)}, 3);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.value, 0xA1B2C3u);
    EXPECT_EQ(sim_read_data_n(p.machine, harness_math_symbols().at("__AARGB2"), 1), 0xC3u) << "low byte first";
    r = harness_call(p, "pass32", {arg32(0x89ABCDEF)}, 4);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.value, 0x89ABCDEFu);
    EXPECT_EQ(sim_read_data(p.machine, harness_math_symbols().at("__AARGB0")), 0x89u) << "__AARGB3 + 3";
}

// struct six make6(char k): the parameter frame is the 6 bytes of the
// result, so the caller reserves 5 below the argument; the callee copies
// k .. k+5 into the area below its saved frame pointer and leaves FSR0 at
// its first byte.
TEST(TraditionalConvention, AnAggregateResultBelowTheSavedFramePointer) {
    std::vector<uint16_t> fill = {enc(MOVF, 0x05, 0, 0), enc(MOVWF, acc("POSTINC0"), 0), enc(INCF, 0x05, 1, 0)};
    harness_program p = hand_program({
        {"make6", code({prologue, {enc(MOVLW, 0xFE), enc(MOVF, acc("PLUSW2"), 0, 0), enc(MOVWF, 0x05, 0)},
                        {enc(MOVF, acc("FSR2L"), 0, 0), enc(ADDLW, 0xF9), enc(MOVWF, acc("FSR0L"), 0)},
                        movff(FSR2H, FSR0H), fill, fill, fill, fill, fill, fill,
                        {enc(MOVLW, 6), enc(SUBWF, acc("FSR0L"), 1, 0)}, epilogue})},
    });
    harness_result r = harness_call(p, "make6", {arg8(0x40)}, 6);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.bytes, (std::vector<uint8_t>{0x40, 0x41, 0x42, 0x43, 0x44, 0x45}));
    EXPECT_EQ(sim_fsr(p.machine, 0), harness_stack_base) << "the reservation starts at the stack base";
}

TEST(TraditionalConvention, BrokenCalleesFailTheCall) {
    harness_program p = hand_program({
        // Pushes a byte it never releases.
        {"leaks", {enc(MOVWF, acc("POSTINC1"), 0), enc(RETURN, 0)}},
        // Moves the frame pointer and returns.
        {"moves_fsr2", code({lfsr(2, 0x300), {enc(RETURN, 0)}})},
        // An extended-mode frame release.
        {"extended", {enc(ADDFSR, 1, 2), enc(RETURN, 0)}},
    });
    harness_result r = harness_call(p, "leaks", {arg8(1)}, 1);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("leaks returned with FSR1 0xd02 and FSR2 0xd00 where the call had 0xd01 and 0xd00"),
              std::string::npos)
        << r.message;
    r = harness_call(p, "moves_fsr2", {}, 0);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("FSR2 0x300"), std::string::npos) << r.message;
    r = harness_call(p, "extended", {}, 0);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("extended: extended instruction in the non-extended mode at 0x000300"), std::string::npos)
        << r.message;
}

namespace {

// A machine with the stand-ins trapped at their addresses and data memory
// filled with a pattern, so that a byte a routine should not touch shows.
struct stand_ins {
    sim_machine m = sim_create();
    std::map<std::string, uint32_t> symbols = mlib_symbols(HARNESS_TRADITIONAL);
    stand_ins() {
        sim_set_extended_mode(m, false);
        for (uint32_t a = 0; a < sim_data_size; a++) m.data[a] = static_cast<uint8_t>(a * 7 + 3);
        harness_program p;
        p.compiler = HARNESS_TRADITIONAL;
        p.machine = m;
        mlib_install(p);
        m = p.machine;
    }
    // Runs the routine and fails the test if it touched a byte outside the
    // math bytes other than those it may change.
    void run(const std::string &name, std::set<uint32_t> may_change = {}) {
        std::vector<uint8_t> before(m.data, m.data + sim_data_size);
        sim_result r = sim_call(m, symbols.at(name), 10);
        ASSERT_TRUE(r.ok) << name << ": " << r.message;
        for (uint32_t a = 0; a < sim_data_size; a++) {
            bool math = a >= harness_math_base && a < harness_math_base + harness_math_size;
            if (math || may_change.count(a)) continue;
            ASSERT_EQ(m.data[a], before[a]) << name << " changed 0x" << std::hex << a;
        }
    }
    void put(uint32_t at, uint64_t v, int n) { mlib_detail::write_math(m, at, v, n); }
    uint64_t get(uint32_t at, int n) { return mlib_detail::read_math(m, at, n); }
};

int64_t sext(uint64_t v, int n) { return mlib_detail::sign_extend(static_cast<uint32_t>(v), n); }

std::vector<uint32_t> edges(int n) {
    uint32_t top = static_cast<uint32_t>(harness_truncate(-1, n));
    return {0, 1, 2, 3, 7, 0x5A, top, top - 1, top - 6, top / 2, top / 2 + 1};
}

}  // namespace

// Quotient and remainder of every width against C's: the remainder of a
// signed routine, negated when the divisor is negative (as the generated
// code does), is C's remainder.
TEST(TraditionalStandIns, DivisionAndTheRemainderSignContract) {
    stand_ins s;
    for (int n = 1; n <= 4; n++)
        for (bool is_signed : {false, true}) {
            std::string name = "FXD" + mlib_detail::width_name(n) + mlib_detail::width_name(n) + (is_signed ? "S" : "U");
            for (uint32_t x : edges(n))
                for (uint32_t y : edges(n)) {
                    if (y == 0) continue;
                    s.put(harness_math_a(n), x, n);
                    s.put(harness_math_b(n), y, n);
                    s.run(name);
                    int64_t a = is_signed ? sext(x, n) : x, b = is_signed ? sext(y, n) : y;
                    uint64_t rem = s.get(harness_math_rem(n), n);
                    if (is_signed && b < 0) rem = harness_truncate(-static_cast<int64_t>(rem), n);
                    EXPECT_EQ(s.get(harness_math_a(n), n), harness_truncate(a / b, n)) << name << " " << a << " / " << b;
                    EXPECT_EQ(rem, harness_truncate(a % b, n)) << name << " " << a << " % " << b;
                }
        }
}

TEST(TraditionalStandIns, ProductsInTwiceTheWidth) {
    stand_ins s;
    for (int n = 1; n <= 4; n++)
        for (int kind = 0; kind < (n == 4 ? 3 : 2); kind++) {
            bool is_signed = kind == 1;
            std::string w = mlib_detail::width_name(n);
            std::string name = kind == 2 ? "FXM3232" : "FXM" + w + w + (is_signed ? "S" : "U");
            uint64_t mask = n == 4 ? ~uint64_t{0} : (uint64_t{1} << (16 * n)) - 1;
            for (uint32_t x : edges(n))
                for (uint32_t y : edges(n)) {
                    s.put(harness_math_a(n), x, n);
                    s.put(harness_math_b(n), y, n);
                    s.run(name);
                    uint64_t product = is_signed ? static_cast<uint64_t>(sext(x, n) * sext(y, n))
                                                 : uint64_t{x} * uint64_t{y};
                    EXPECT_EQ(s.get(harness_math_a(2 * n), 2 * n), product & mask) << name << " " << x << " * " << y;
                }
        }
}

TEST(TraditionalStandIns, FloatArithmeticConversionsAndComparisons) {
    stand_ins s;
    const uint32_t FA = harness_math_a(3), FB = harness_math_b(3);
    auto bits = [](float f) { return mlib_detail::float_bits(f); };
    const std::pair<float, float> pairs[] = {{1.5f, 0.25f}, {-3.0f, 2.0f}, {1e10f, -1e-3f}, {2.0f, 2.0f}};
    for (auto [a, b] : pairs) {
        // All but the multiplication may change TBLPTR (the generated code
        // keeps it around them), and do, to show code that does not.
        const std::set<uint32_t> tblptr{sfr("TBLPTRL"), sfr("TBLPTRH")};
        const struct {
            const char *name;
            float value;
            bool changes_tblptr;
        } ops[] = {{"FPA32", a + b, true}, {"FPS32", a - b, true}, {"FPM32", a * b, false}, {"FPD32", a / b, true}};
        for (const auto &op : ops) {
            s.put(FA, bits(a), 4);
            s.put(FB, bits(b), 4);
            s.run(op.name, op.changes_tblptr ? tblptr : std::set<uint32_t>{});
            EXPECT_EQ(s.get(FA, 4), bits(op.value)) << op.name << " " << a << ", " << b;
        }
        const struct {
            const char *name;
            bool holds;
        } cmps[] = {{"TALTB32", a < b}, {"TALEB32", a <= b}, {"TAGTB32", a > b}, {"TAGEB32", a >= b}, {"TAEQB32", a == b}};
        for (const auto &c : cmps) {
            s.put(FA, bits(a), 4);
            s.put(FB, bits(b), 4);
            s.run(c.name, {sfr("WREG")});
            EXPECT_EQ(sim_w(s.m), c.holds ? 1 : 0) << c.name << " " << a << ", " << b;
        }
    }
    for (int n = 1; n <= 4; n++) {
        std::string w = mlib_detail::width_name(n);
        // The integer part, truncated toward zero, in the low bytes.
        for (float f : {0.0f, 1.75f, -1.75f, 100.5f, -100.5f}) {
            s.put(FA, bits(f), 4);
            s.run("INT32" + w);
            EXPECT_EQ(s.get(harness_math_a(n), n), harness_truncate(static_cast<int64_t>(std::trunc(f)), n))
                << "INT32" << w << " " << f;
        }
        for (uint32_t v : edges(n)) {
            s.put(harness_math_a(n), v, n);
            s.run("FLO" + w + "32U");
            EXPECT_EQ(s.get(FA, 4), bits(static_cast<float>(v))) << "FLO" << w << "32U " << v;
            s.put(harness_math_a(n), v, n);
            s.run("FLO" + w + "32S");
            EXPECT_EQ(s.get(FA, 4), bits(static_cast<float>(sext(v, n)))) << "FLO" << w << "32S " << v;
        }
    }
    for (unsigned count : {0u, 1u, 7u, 8u, 15u}) {
        sim_set_w(s.m, static_cast<uint8_t>(count));
        s.run("pow2x16", {PRODL, PRODH});
        EXPECT_EQ(sim_prod(s.m), 1u << count) << "pow2x16 " << count;
    }
}
