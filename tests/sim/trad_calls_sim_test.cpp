// Calls and returns of the traditional build, compiled by tarnkz-traditional
// and run on the simulator without the extended mode: results of 8, 16, 24
// and 32 bits and of a 6-byte structure, direct calls and calls through
// 2- and 3-byte function pointers in access and in banked RAM, 0 to 6
// argument bytes (the 8-bit result in W kept across the release of 6), and
// frames that cross a 256-byte page with -ls. The callees that read their
// parameters are hand-assembled; the harness checks that every call leaves
// FSR1 and FSR2 as it found them.
#include <gtest/gtest.h>

#include "harness.h"
#include "sim_test_util.h"

using namespace kz;
using namespace kz::simtest;

namespace {

const char *const calls_source = R"(
struct six { unsigned char b[6]; };
struct six gs;
unsigned char g8; unsigned int g16; unsigned long g32;

unsigned int k16(void) { return 0xBEEF; }
unsigned short long k24(void) { return 0x00FF10; }
unsigned long k32(void) { return 0x12345678; }
struct six kx(void) { return gs; }

extern unsigned char h8(unsigned char a, unsigned char b);
extern unsigned char h6(unsigned int a, unsigned long b);

unsigned char (*p8)(unsigned char, unsigned char);
unsigned short long (*p24)(void);
far unsigned long (*fp32)(void);
far struct six (*fpx)(void);
#pragma udata access pointers
unsigned int (* near p16)(void);
far unsigned long (* near nfp32)(void);
struct six (* near np6)(void);
#pragma udata

unsigned char direct8(void) { return h8(g8, 0); }
unsigned char pointer8(void) { return p8(255, g8); }
unsigned char six_bytes(void) { return h6(g16, g32); }
unsigned int near16(void) { return p16(); }
unsigned short long banked24(void) { return p24(); }
unsigned long far32(void) { return fp32(); }
unsigned long near_far32(void) { return nfp32(); }
struct six nearx(void) { return np6(); }
struct six farx(void) { return fpx(); }
void dropped(void) { fpx(); }

unsigned long deep1(void) { unsigned char pad[120]; return fp32(); }
unsigned long deep2(void) { unsigned char pad[120]; return deep1(); }
unsigned long deep3(void) { unsigned char pad[120]; return deep2(); }
struct six deepx1(void) { unsigned char pad[120]; return np6(); }
struct six deepx2(void) { unsigned char pad[120]; return deepx1(); }
struct six deepx3(void) { unsigned char pad[120]; return deepx2(); }
)";

constexpr uint32_t h8_at = 0x6000, h6_at = 0x6100;

const uint32_t FSR1L = sfr("FSR1L"), FSR2L = sfr("FSR2L"), POSTINC1 = sfr("POSTINC1"), INDF1 = sfr("INDF1");

// The hand-assembled callees (their frames without -ls). h8(a, b): a - b,
// a at -2 and b at -3. h6(a, b): the top byte of the long b, which lies at
// -7 to -4 below the int a at -3 and -2.
std::vector<uint16_t> callee(std::initializer_list<std::vector<uint16_t>> body) {
    std::vector<uint16_t> words = code({movff(FSR2L, POSTINC1), movff(FSR1L, FSR2L)});
    for (const auto &part : body) words.insert(words.end(), part.begin(), part.end());
    std::vector<uint16_t> epilogue = code({{enc(MOVF, acc("POSTDEC1"), 1, 0)}, movff(INDF1, FSR2L), {enc(RETURN, 0)}});
    words.insert(words.end(), epilogue.begin(), epilogue.end());
    return words;
}

void install_callees(harness_program &p) {
    const std::vector<uint16_t> h8 = callee({{enc(MOVLW, 0xFE), enc(MOVF, acc("PLUSW2"), 0, 0), enc(MOVWF, 0x05, 0)},
                                             {enc(MOVLW, 0xFD), enc(MOVF, acc("PLUSW2"), 0, 0), enc(SUBWF, 0x05, 0, 0)}});
    const std::vector<uint16_t> h6 = callee({{enc(MOVLW, 0xFC), enc(MOVF, acc("PLUSW2"), 0, 0)}});
    sim_write_words(p.machine, h8_at, h8);
    sim_write_words(p.machine, h6_at, h6);
    for (harness_program &v : p.variants) install_callees(v);
}

harness_program build(const std::vector<std::string> &options) {
    harness_options o;
    o.compiler = HARNESS_TRADITIONAL;
    o.compiler_options = options;
    o.extra_symbols = {{"h8", h8_at}, {"h6", h6_at}};
    harness_program p = harness_build(calls_source, o);
    if (p.ok) install_callees(p);
    return p;
}

std::string named(const std::vector<std::string> &options) {
    std::string s = "tarnkz-traditional";
    for (const std::string &o : options) s += " " + o;
    return s;
}

}  // namespace

TEST(TraditionalCallsSim, ResultsOfEveryWidthDirectAndThroughPointers) {
    const std::vector<uint8_t> six = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    for (const std::vector<std::string> &options : {std::vector<std::string>{}, {"-O-"}, {"-ls"}}) {
        const std::string what = named(options);
        harness_program p = build(options);
        ASSERT_TRUE(p.ok) << what << ": " << p.error;
        for (size_t i = 0; i < six.size(); i++) harness_write(p, "gs", six[i], 1, static_cast<uint32_t>(i));
        harness_write(p, "g8", 9, 1);
        harness_write(p, "g16", 0x1357, 2);
        harness_write(p, "g32", 0xA1B2C3D4, 4);
        harness_write(p, "p8", arg_address("h8"));
        harness_write(p, "p16", arg_address("k16"));
        harness_write(p, "p24", arg_address("k24"));
        harness_write(p, "fp32", arg_address("k32", 0, 3));
        harness_write(p, "nfp32", arg_address("k32", 0, 3));
        harness_write(p, "np6", arg_address("kx"));
        harness_write(p, "fpx", arg_address("kx", 0, 3));
        struct expect {
            const char *function;
            int bytes;
            uint32_t value;
        };
        const expect scalars[] = {
            {"k16", 2, 0xBEEF},      {"k24", 3, 0x00FF10},    {"k32", 4, 0x12345678},   {"direct8", 1, 9},
            {"pointer8", 1, 246},    {"six_bytes", 1, 0xA1},  {"near16", 2, 0xBEEF},    {"banked24", 3, 0x00FF10},
            {"far32", 4, 0x12345678}, {"near_far32", 4, 0x12345678},
        };
        for (const expect &e : scalars) {
            harness_result r = harness_call(p, e.function, {}, e.bytes);
            ASSERT_TRUE(r.ok) << what << ", " << e.function << ": " << r.message;
            EXPECT_EQ(r.value, e.value) << what << ", " << e.function;
        }
        for (const char *f : {"kx", "nearx", "farx"}) {
            harness_result r = harness_call(p, f, {}, 6);
            ASSERT_TRUE(r.ok) << what << ", " << f << ": " << r.message;
            EXPECT_EQ(r.bytes, six) << what << ", " << f;
        }
        harness_result r = harness_call(p, "dropped", {}, 0);
        EXPECT_TRUE(r.ok) << what << ", dropped: " << r.message;
    }
}

// Three frames of 120 bytes from the harness's stack base reach past the
// next 256-byte page: with -ls the frame code carries into FSR1H and FSR2H.
TEST(TraditionalCallsSim, FramesAcrossAPage) {
    for (const std::vector<std::string> &options : {std::vector<std::string>{"-ls"}, {"-ls", "-O-"}}) {
        const std::string what = named(options);
        harness_program p = build(options);
        ASSERT_TRUE(p.ok) << what << ": " << p.error;
        const std::vector<uint8_t> six = {1, 2, 3, 4, 5, 0xFF};
        for (size_t i = 0; i < six.size(); i++) harness_write(p, "gs", six[i], 1, static_cast<uint32_t>(i));
        harness_write(p, "fp32", arg_address("k32", 0, 3));
        harness_write(p, "np6", arg_address("kx"));
        harness_result r = harness_call(p, "deep3", {}, 4);
        ASSERT_TRUE(r.ok) << what << ": " << r.message;
        EXPECT_EQ(r.value, 0x12345678u) << what;
        r = harness_call(p, "deepx3", {}, 6);
        ASSERT_TRUE(r.ok) << what << ": " << r.message;
        EXPECT_EQ(r.bytes, six) << what;
    }
}

namespace {

// A function with static parameters compiled in one module and called from
// another: the caller stores the arguments at the callee's alias symbols,
// which the link resolves to the parameters' bytes in the other module.
TEST(TraditionalCallsSim, StaticParametersAcrossModules) {
    harness_options o;
    o.compiler = HARNESS_TRADITIONAL;
    o.each_optimization = true;
    o.compiler_options = {"-sca"};
    o.other_modules = {"char add(static char a, static char b) { return a + b; }\n"
                       "char h(static char a, static char b) { return a - b; }\n"};
    harness_program p = harness_build("char add(static char a, static char b);\n"
                                      "char h(static char a, static char b);\n"
                                      "char sum(void) { return add(5, 6); }\n"
                                      "char nested(void) { return h(add(1, 2), h(9, 8)); }\n",
                                      o);
    ASSERT_TRUE(p.ok) << p.error;
    harness_result r = harness_call(p, "sum", {}, 1);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.value, 11u);
    r = harness_call(p, "nested", {}, 1);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.value, 2u);
}

}  // namespace
