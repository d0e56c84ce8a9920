// Structure members on the simulator: members of every width at offsets
// around the limits of the pointer bumps (1, 255, 256 and beyond) read
// through data and program-memory pointers, near and far; members of
// structures in access RAM, banked RAM, program memory and the stack frame
// (up to the last literal frame offsets); member addresses; members of
// members and aggregate members, whose copies take the member's own size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

using namespace kz;

namespace {

// The layout of struct big, member by member: offset and width.
struct member {
    const char *name;
    uint32_t offset;
    int bytes;
};
const member big_members[] = {{"a", 0, 1},   {"b", 1, 2},   {"c", 3, 3},   {"d", 6, 4},   {"e", 255, 1},
                              {"f", 256, 2}, {"g", 258, 3}, {"h", 261, 4}, {"z", 300, 2}};
constexpr uint32_t BIG_SIZE = 302;

const char *const kBig = R"(
struct big {
    unsigned char a; unsigned int b; unsigned short long c; unsigned long d;
    unsigned char gap[245];
    unsigned char e; unsigned int f; unsigned short long g; unsigned long h;
    unsigned char gap2[35];
    unsigned int z;
};
)";

// Where the data-memory copy of struct big lies: it spans two banks, which
// no variable of the test linker may, so it is only reached by pointer.
constexpr uint32_t BIG_AT = 0x980;

// The byte at offset i of the test pattern the structures are filled with.
uint8_t pattern_byte(uint32_t i) { return static_cast<uint8_t>(i * 7 + 0x81); }
uint32_t pattern_value(uint32_t offset, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; i++) v |= uint32_t(pattern_byte(offset + i)) << (8 * i);
    return v;
}

std::string rom_initialiser() {
    // The rom structure holds the same pattern, written as its members.
    std::string s = "{";
    uint32_t at = 0;
    auto value = [](uint32_t v) { return std::to_string(v) + "ul"; };
    for (const member &m : big_members) {
        if (m.offset > at) {
            s += "{";
            for (uint32_t i = at; i < m.offset; i++) s += (i > at ? "," : "") + std::to_string(pattern_byte(i));
            s += "}, ";
        }
        s += value(pattern_value(m.offset, m.bytes)) + (m.offset + m.bytes < BIG_SIZE ? ", " : "");
        at = m.offset + m.bytes;
    }
    return s + "}";
}

// Each table by both compilers.
class MembersSim : public testing::TestWithParam<harness_compiler> {};

// Every member read through a data pointer, a near and a far program-memory
// pointer and from the rom structure directly; and every member's address
// taken through each pointer kind.
TEST_P(MembersSim, MembersOfEveryWidthBehindPointersAndAtKnownLocations) {
    std::string s = kBig;
    s += "rom struct big rb = " + rom_initialiser() + ";\n";
    for (const member &m : big_members) {
        std::string t = harness_unsigned_type(m.bytes), n = m.name;
        s += t + " ram_" + n + "(struct big *p) { return p->" + n + "; }\n";
        s += t + " rom_" + n + "(rom struct big *q) { return q->" + n + "; }\n";
        s += t + " far_" + n + "(far rom struct big *q) { return q->" + n + "; }\n";
        s += t + " romglob_" + n + "(void) { return rb." + n + "; }\n";
        s += t + " *aram_" + n + "(struct big *p) { return &p->" + n + "; }\n";
        s += "rom " + t + " *arom_" + n + "(rom struct big *q) { return &q->" + n + "; }\n";
        s += "far rom " + t + " *afar_" + n + "(far rom struct big *q) { return &q->" + n + "; }\n";
        // The member's address dereferenced again: the address goes
        // straight into the pointer register.
        s += t + " again_" + n + "(struct big *p) { return *&p->" + n + "; }\n";
    }
    harness_program program = harness_build(s, harness_options_of(GetParam()));
    ASSERT_TRUE(program.ok) << program.error;
    uint32_t fb = BIG_AT;
    for (uint32_t i = 0; i < BIG_SIZE; i++) sim_write_data(program.machine, fb + i, pattern_byte(i));
    for (const member &m : big_members) {
        std::string n = m.name;
        uint32_t want = pattern_value(m.offset, m.bytes);
        struct call {
            std::string function;
            std::vector<harness_arg> args;
            int result_bytes;
            uint32_t expected;
            const char *relative;  // a pointer into the program-memory structure: an offset from it
        } calls[] = {
            {"ram_" + n, {arg16(fb)}, m.bytes, want, nullptr},
            {"rom_" + n, {arg_address("rb")}, m.bytes, want, nullptr},
            {"far_" + n, {arg_address("rb", 0, 3)}, m.bytes, want, nullptr},
            {"romglob_" + n, {}, m.bytes, want, nullptr},
            {"aram_" + n, {arg16(fb)}, 2, fb + m.offset, nullptr},
            {"arom_" + n, {arg_address("rb")}, 2, m.offset, "rb"},
            {"afar_" + n, {arg_address("rb", 0, 3)}, 3, m.offset, "rb"},
            {"again_" + n, {arg16(fb)}, m.bytes, want, nullptr},
        };
        for (const call &c : calls) {
            harness_result r = c.relative ? harness_call_address(program, c.function, c.args, c.result_bytes, c.relative)
                                          : harness_call(program, c.function, c.args, c.result_bytes);
            ASSERT_TRUE(r.ok) << c.function << ": " << r.message;
            EXPECT_EQ(r.value, c.expected) << c.function;
        }
    }
}

// Members written and read back in access RAM, banked RAM and the stack
// frame, where the last members lie at the highest literal offsets a frame
// allows; the neighbouring members keep their values.
const char *const kLocated = R"(
struct small {
    unsigned char a; unsigned int b; unsigned short long c; unsigned long d;
    unsigned char gap[74];
    unsigned char y; unsigned int z;
};
#pragma udata access acs
near struct small ns;
#pragma udata
far struct small fs;
far unsigned long out_d;
far unsigned int out_z;
far unsigned char out_a, out_y;
void set_near(unsigned long v) { ns.a = v; ns.b = v; ns.c = v; ns.d = v; ns.y = v; ns.z = v; }
void set_far(unsigned long v) { fs.a = v; fs.b = v; fs.c = v; fs.d = v; fs.y = v; fs.z = v; }
unsigned long near_d(void) { return ns.d; }
unsigned short long near_c(void) { return ns.c; }
unsigned int near_z(void) { return ns.z; }
unsigned long far_d(void) { return fs.d; }
unsigned short long far_c(void) { return fs.c; }
unsigned int far_z(void) { return fs.z; }
unsigned long frame(unsigned long v) {
    struct small s;
    s.a = 0x5A; s.b = v; s.c = v; s.d = v; s.y = 0xA5; s.z = v;
    out_a = s.a; out_y = s.y; out_z = s.z; out_d = s.d;
    return s.c;
}
)";

TEST_P(MembersSim, MembersAtKnownLocationsWrittenAndRead) {
    harness_program program = harness_build(kLocated, harness_options_of(GetParam()));
    ASSERT_TRUE(program.ok) << program.error;
    const uint32_t values[] = {0, 1, 0x7F, 0x80, 0xFF, 0x8000, 0xFFFF, 0x800000, 0xFFFFFF, 0x80000000u, 0xFFFFFFFFu,
                               0x12345678};
    for (uint32_t v : values) {
        for (const char *kind : {"near", "far"}) {
            std::string k = kind;
            harness_result set = harness_call(program, "set_" + k, {arg32(v)}, 0);
            ASSERT_TRUE(set.ok) << set.message;
            EXPECT_EQ(harness_call(program, k + "_d", {}, 4).value, v) << k << " " << v;
            EXPECT_EQ(harness_call(program, k + "_c", {}, 3).value, v & 0xFFFFFF) << k << " " << v;
            EXPECT_EQ(harness_call(program, k + "_z", {}, 2).value, v & 0xFFFF) << k << " " << v;
            std::string s = k == "near" ? "ns" : "fs";
            EXPECT_EQ(harness_read(program, s, 1), v & 0xFF) << k << " a " << v;
            EXPECT_EQ(harness_read(program, s, 1, 84), v & 0xFF) << k << " y " << v;
            EXPECT_EQ(harness_read(program, s, 3) >> 8, v & 0xFFFF) << k << " b " << v;
        }
        harness_result r = harness_call(program, "frame", {arg32(v)}, 4);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.value, v & 0xFFFFFF) << v;
        EXPECT_EQ(harness_read(program, "out_d", 4), v) << v;
        EXPECT_EQ(harness_read(program, "out_z", 2), v & 0xFFFF) << v;
        EXPECT_EQ(harness_read(program, "out_a", 1), 0x5Au) << v;
        EXPECT_EQ(harness_read(program, "out_y", 1), 0xA5u) << v;
    }
}

// An aggregate member copied out of a structure copies its own five bytes,
// not the enclosing structure's, from a far structure, through a pointer
// and from program memory; a member of a member adds both offsets.
const char *const kAggregateMembers = R"(
struct inner { unsigned char x[5]; };
struct outer { unsigned char a; struct inner in; unsigned char after[4]; };
far struct outer fo;
far struct inner dst;
far unsigned char guard;
rom struct outer ro = {1, {{2, 3, 4, 5, 6}}, {7, 8, 9, 10}};
void from_far(void) { dst = fo.in; }
void from_pointer(struct outer *p) { dst = p->in; }
void from_rom(void) { dst = ro.in; }
void from_rom_pointer(rom struct outer *q) { dst = q->in; }
unsigned char inner_byte(void) { return fo.in.x[3]; }
unsigned char inner_byte_ptr(struct outer *p) { return p->in.x[4]; }
unsigned char inner_byte_rom(rom struct outer *q) { return q->in.x[2]; }
)";

TEST_P(MembersSim, AggregateMembersCopyTheirOwnSize) {
    harness_program program = harness_build(kAggregateMembers, harness_options_of(GetParam()));
    ASSERT_TRUE(program.ok) << program.error;
    for (uint32_t i = 0; i < 10; i++) harness_write(program, "fo", 0x40 + i, 1, i);
    struct copy {
        const char *function;
        std::vector<harness_arg> args;
        uint8_t first;  // the value of x[0]; x[i] follows it by i
    } copies[] = {{"from_far", {}, 0x41},
                  {"from_pointer", {arg_address("fo")}, 0x41},
                  {"from_rom", {}, 2},
                  {"from_rom_pointer", {arg_address("ro")}, 2}};
    for (const copy &c : copies) {
        for (uint32_t i = 0; i < 5; i++) harness_write(program, "dst", 0, 1, i);
        harness_write(program, "guard", 0xEE, 1);
        harness_result r = harness_call(program, c.function, c.args, 0);
        ASSERT_TRUE(r.ok) << c.function << ": " << r.message;
        for (uint32_t i = 0; i < 5; i++)
            EXPECT_EQ(harness_read(program, "dst", 1, i), c.first + i) << c.function << " byte " << i;
        EXPECT_EQ(harness_read(program, "guard", 1), 0xEEu) << c.function;
    }
    EXPECT_EQ(harness_call(program, "inner_byte", {}, 1).value, 0x44u);
    EXPECT_EQ(harness_call(program, "inner_byte_ptr", {arg_address("fo")}, 1).value, 0x45u);
    EXPECT_EQ(harness_call(program, "inner_byte_rom", {arg_address("ro")}, 1).value, 4u);
}

INSTANTIATE_TEST_SUITE_P(BothCompilers, MembersSim, testing::Values(HARNESS_EXTENDED, HARNESS_TRADITIONAL),
                         [](const testing::TestParamInfo<harness_compiler> &info) {
                             return std::string(harness_compiler_name(info.param));
                         });

}  // namespace
