// The harness itself: a program that does not compile says why, globals are
// read and written by name, and a call of a name the program lacks fails.
#include <gtest/gtest.h>

#include "harness.h"

using namespace kz;

namespace {

TEST(Harness, ACompilationErrorIsReportedWithTheCompilersOutput) {
    harness_program program = harness_build("int f(void) { return 1 }\n");
    EXPECT_FALSE(program.ok);
    EXPECT_NE(program.error.find("status 1"), std::string::npos) << program.error;
    EXPECT_NE(program.error.find("Error [1100] syntax error"), std::string::npos) << program.error;
    harness_result r = harness_call(program, "f", {}, 2);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("not built"), std::string::npos) << r.message;
}

TEST(Harness, GlobalsAreReadAndWrittenByName) {
    harness_program program = harness_build("int gi = 0x1234;\nlong gl = -2;\nunsigned char gc;\n");
    ASSERT_TRUE(program.ok) << program.error;
    EXPECT_EQ(harness_read(program, "gi", 2), 0x1234u);
    EXPECT_EQ(harness_read(program, "gl", 4), 0xFFFFFFFEu);
    EXPECT_EQ(harness_read(program, "gc", 1), 0u);
    harness_write(program, "gc", 0xA5, 1);
    harness_write(program, "gi", 0xBEEF, 2);
    EXPECT_EQ(harness_read(program, "gc", 1), 0xA5u);
    EXPECT_EQ(harness_read(program, "gi", 2), 0xBEEFu);
    harness_result r = harness_call(program, "missing", {}, 1);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("no function missing"), std::string::npos) << r.message;
}

// Data fills the banks below the software stack and no further: a
// program whose data would reach the stack's bank is refused by the link
// instead of sharing its bytes with the stack, in both builds.
TEST(Harness, DataStopsBelowTheSoftwareStack) {
    auto banks = [](int n) {
        std::string source;
        for (int i = 0; i < n; i++)
            source += "#pragma udata bank" + std::to_string(i) + "\nunsigned char a" + std::to_string(i) + "[256];\n";
        return source;
    };
    const int below = int(harness_stack_base - 0x100) / 256;
    for (harness_compiler compiler : {HARNESS_EXTENDED, HARNESS_TRADITIONAL}) {
        SCOPED_TRACE(harness_compiler_name(compiler));
        harness_program fits = harness_build(banks(below), harness_options_of(compiler));
        ASSERT_TRUE(fits.ok) << fits.error;
        EXPECT_LT(harness_address(fits, "a" + std::to_string(below - 1)), harness_stack_base);
        harness_program over = harness_build(banks(below + 1), harness_options_of(compiler));
        EXPECT_FALSE(over.ok);
        EXPECT_NE(over.error.find("out of banked RAM"), std::string::npos) << over.error;
    }
}

// A run that does not return, overflows the return stack or breaks the
// stack convention fails with what happened and where.
TEST(Harness, RunsThatGoWrongSayWhereAndWhy) {
    harness_program program = harness_build(R"(
void spin(void)
{
    _asm
    again:
        bra again
    _endasm
}
void deep(void)
{
    _asm
    down:
        rcall down
    _endasm
}
void skew(void)
{
    _asm
        movf POSTINC1, 1, 0
    _endasm
}
)");
    ASSERT_TRUE(program.ok) << program.error;
    harness_result r = harness_call(program, "spin", {}, 0, 500);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("spin: "), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("BRA"), std::string::npos) << r.message;
    r = harness_call(program, "deep", {}, 0);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("RCALL"), std::string::npos) << r.message;
    r = harness_call(program, "skew", {}, 0);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("returned with FSR1 0xd01"), std::string::npos) << r.message;
}

// One program compiled at every setting, whatever the environment says,
// for both tests of the switch (each build is one more compiler run). Code
// has another size at each setting, and the program-memory section the
// linker places after the code moves with it.
const char *const every_setting_source = R"(
unsigned char g, h;
unsigned char lower(unsigned char a, unsigned char b) { if (a < b) return a; return b; }
void busy(unsigned char a) { g = 0; h = 0; if (a > 5) { g = 1; if (a > 100) h = 1; } else { g = a; } }
rom unsigned char *rp;
rom unsigned char * rom rrp = 0;
unsigned char at(rom unsigned char *q) { return *q; }
unsigned char next(void) { return *rp++; }
unsigned char rnext(void) { return *rrp++; }
#pragma romdata later
rom unsigned char table[4] = {0x11, 0x22, 0x33, 0x44};
#pragma romdata
rom unsigned char *element(unsigned char i) { return &table[i]; }
)";

struct HarnessEverySetting : testing::Test {
    static harness_program *program;
    static void SetUpTestSuite() {
        harness_options every;
        every.each_optimization = true;
        program = new harness_program(harness_build(every_setting_source, every));
    }
    static void TearDownTestSuite() {
        delete program;
        program = nullptr;
    }
};
harness_program *HarnessEverySetting::program = nullptr;

TEST_F(HarnessEverySetting, TheSwitchCompilesAtEachOptimizationSettingAndComparesTheRuns) {
    harness_program &p = *program;
    ASSERT_TRUE(p.ok) << p.error;
    ASSERT_EQ(p.variants.size(), harness_optimization_settings().size());
    EXPECT_EQ(p.variants[0].setting, "-O-");
    harness_write(p, "g", 0x5A, 1);
    for (const harness_program &v : p.variants) EXPECT_EQ(sim_read_data(v.machine, harness_address(v, "g")), 0x5A);
    // A byte written into the default build directly reaches the others
    // before the next call.
    sim_write_data(p.machine, harness_address(p, "g"), 0x33);
    harness_result r = harness_call(p, "lower", {arg8(7), arg8(3)}, 1);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.value, 3u);
    EXPECT_EQ(harness_read(p, "g", 1), 0x33u);
}

// A pointer handed to the program, a pointer read back or returned and a
// program-memory write each go to the build's own object.
TEST_F(HarnessEverySetting, AddressesAndProgramMemoryAreEachBuildsOwn) {
    harness_program &p = *program;
    ASSERT_TRUE(p.ok) << p.error;
    uint32_t table = harness_address(p, "table");
    bool moved = false;
    for (const harness_program &v : p.variants) moved |= harness_address(v, "table") != table;
    ASSERT_TRUE(moved) << "the table lies at one address in every build: nothing here tells builds apart";

    harness_write_rom(p, "table", 0xA5, 1, 2);
    EXPECT_EQ(harness_read_rom(p, "table", 4), 0x44A52211u);
    harness_result r = harness_call(p, "at", {arg_address("table", 2)}, 1);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.value, 0xA5u);

    harness_write(p, "rp", arg_address("table", 1));
    r = harness_call(p, "next", {}, 1);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.value, 0x22u);
    EXPECT_EQ(harness_read_address(p, "rp", "table", 2), 2u);

    harness_write_rom(p, "rrp", arg_address("table", 3));
    r = harness_call(p, "rnext", {}, 1);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.value, 0x44u);
    EXPECT_EQ(harness_read_rom_address(p, "rrp", "table", 2), 4u);

    r = harness_call_address(p, "element", {arg8(3)}, 2, "table");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.value, 3u);
}

}  // namespace
