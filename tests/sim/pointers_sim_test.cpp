// Pointers on the simulator: addresses of globals in data and program
// memory and of frame slots taken as values; reads of every width through
// data pointers and near and far program-memory pointers, into variables
// and temporaries; pointers to pointers dereferenced twice, where the
// pointer read lands in the pointer register it is read through; arrays
// indexed by constants and by variables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

using namespace kz;

namespace {

// Compiles small C sources, assembled as strings or held in raw literals, and calls their
// functions on the simulator, comparing results and memory with values worked out on the host.
// Each test builds one program and keeps using it, so globals set by harness_write or by an
// earlier call are still there for the next call, and the tests rely on that. The values below sit
// at the edges of bytes and sign bits for widths of one to four bytes.
const uint32_t edge_values[] = {0, 1, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 0x7FFFFF,
                                0x800000, 0xFFFFFF, 0x1000000, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, 0x12345678};
// Cuts an edge value to the width under test, so that the same number serves as table initializer
// and as expected result. Some entries then coincide, as 0x100 and 0x10000 both give 0 in one
// byte, which only repeats a case.
uint32_t truncated(uint32_t v, int bytes) { return harness_truncate(v, bytes); }

// Each width read through a data pointer (returned, and copied into a
// banked global where the value is combined so that it needs a location
// of its own), and through near and far program-memory pointers into a
// table of edge values.
TEST(PointersSim, ReadsOfEveryWidthThroughEachPointerKind) {
    std::string s = "unsigned char zero;\n";
    // All four widths go into one source, so one build serves the whole test. The bit count at the
    // end of each name keeps the globals and functions apart.
    for (int bytes = 1; bytes <= 4; bytes++) {
        std::string t = harness_unsigned_type(bytes), n = std::to_string(bytes * 8);
        s += "far " + t + " g" + n + ", o" + n + ";\n";
        s += "rom " + t + " r" + n + "[" + std::to_string(std::size(edge_values)) + "] = {";
        // The values are printed in decimal and marked ul because entries such as 4294967295 need
        // an unsigned long on a target whose int has 16 bits.
        for (size_t i = 0; i < std::size(edge_values); i++)
            s += (i ? ", " : "") + std::to_string(truncated(edge_values[i], bytes)) + "ul";
        s += "};\n";
        s += t + " ram" + n + "(" + t + " *p) { return *p; }\n";
        s += "void copy" + n + "(" + t + " *p) { o" + n + " = *p; }\n";
        s += t + " rom" + n + "(rom " + t + " *q) { return *q; }\n";
        s += t + " far" + n + "(far rom " + t + " *q) { return *q; }\n";
        s += "void romcopy" + n + "(far rom " + t + " *q) { o" + n + " = *q; }\n";
    }
    harness_program program = harness_build(s);
    ASSERT_TRUE(program.ok) << program.error;
    for (int bytes = 1; bytes <= 4; bytes++) {
        std::string n = std::to_string(bytes * 8);
        for (size_t i = 0; i < std::size(edge_values); i++) {
            uint32_t v = truncated(edge_values[i], bytes);
            // arg_address takes a byte offset, not an index: entry 2 of the 24-bit table lies at 2
            // * 3 = 6.
            uint32_t at = static_cast<uint32_t>(i * bytes);
            // The data pointer reads this one global, rewritten for each value, while the
            // program-memory pointers move through a table fixed at build time.
            harness_write(program, "g" + n, v, bytes);
            struct call {
                std::string function;
                harness_arg arg;
                int result_bytes;
            } calls[] = {{"ram" + n, arg_address("g" + n), bytes},
                         {"rom" + n, arg_address("r" + n, at), bytes},
                         {"far" + n, arg_address("r" + n, at, 3), bytes}};
            for (const call &c : calls) {
                harness_result r = harness_call(program, c.function, {c.arg}, c.result_bytes);
                ASSERT_TRUE(r.ok) << c.function << ": " << r.message;
                EXPECT_EQ(r.value, v) << c.function << "(" << v << ")";
            }
            // These functions return void, hence the result width of 0, and their outcome is read
            // from the o global instead.
            for (const call &c : {call{"copy" + n, arg_address("g" + n), 0}, call{"romcopy" + n, arg_address("r" + n, at, 3), 0}}) {
                // The complement differs from v in every bit, so a copy that misses a byte cannot
                // pass. For v = 0x00FF the global starts as 0xFF00, and a store of the low byte
                // alone would leave 0xFFFF.
                harness_write(program, "o" + n, ~v, bytes);
                harness_result r = harness_call(program, c.function, {c.arg}, 0);
                ASSERT_TRUE(r.ok) << c.function << ": " << r.message;
                EXPECT_EQ(harness_read(program, "o" + n, bytes), v) << c.function << "(" << v << ")";
            }
        }
    }
}

// Pointers held in data memory and in program memory, dereferenced twice:
// the inner read is the pointer loaded into FSR0 or TBLPTR itself.
const char *const kTwice = R"(
far unsigned int target16;
far unsigned long target32;
far unsigned int *far p16 = &target16;
far unsigned long *far p32 = &target32;
unsigned int **pp16;
unsigned long **pp32;
unsigned int twice16(void) { return **pp16; }
unsigned long twice32(void) { return **pp32; }
rom unsigned char rbytes[4] = {0x11, 0x22, 0x33, 0x44};
rom unsigned char *rom near_table[4] = {&rbytes[0], &rbytes[1], &rbytes[2], &rbytes[3]};
far rom unsigned char *far rom far_table[4] = {&rbytes[0], &rbytes[1], &rbytes[2], &rbytes[3]};
unsigned char near_twice(rom unsigned char *rom *q) { return **q; }
unsigned char far_twice(far rom unsigned char *far rom *q) { return **q; }
)";

TEST(PointersSim, PointersToPointersDereferencedTwice) {
    harness_program program = harness_build(kTwice);
    ASSERT_TRUE(program.ok) << program.error;
    // The chain is pp16 to p16 to target16, and likewise for 32 bits. Both links are written here,
    // so the test does not depend on the initializers of p16 and p32, and they stay in place while
    // the loop changes only the targets.
    harness_write(program, "pp16", arg_address("p16"));
    harness_write(program, "pp32", arg_address("p32"));
    harness_write(program, "p16", arg_address("target16"));
    harness_write(program, "p32", arg_address("target32"));
    for (uint32_t v : edge_values) {
        harness_write(program, "target16", v, 2);
        harness_write(program, "target32", v, 4);
        // Only the low two bytes were stored in target16, so 0x12345678 is expected back as
        // 0x5678.
        EXPECT_EQ(harness_call(program, "twice16", {}, 2).value, v & 0xFFFF) << v;
        EXPECT_EQ(harness_call(program, "twice32", {}, 4).value, v) << v;
    }
    const uint32_t bytes[] = {0x11, 0x22, 0x33, 0x44};
    for (uint32_t i = 0; i < 4; i++) {
        // A near entry takes 2 bytes and a far one 3, so entry 2 is at offset 4 here and at 6 in
        // far_table. Each entry points to a different byte of rbytes, so picking the wrong entry
        // gives a wrong value.
        harness_result r = harness_call(program, "near_twice", {arg_address("near_table", 2 * i)}, 1);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.value, bytes[i]) << "near " << i;
        // The last 3 is the size of the argument q, itself a far pointer; the 3 in the offset is
        // the size of a table entry.
        r = harness_call(program, "far_twice", {arg_address("far_table", 3 * i, 3)}, 1);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.value, bytes[i]) << "far " << i;
    }
}

// Addresses as values: of globals in access and banked RAM and in program
// memory (near and far), and of frame slots, stored into pointers and used.
const char *const kAddresses = R"(
far unsigned int fi;
#pragma udata access acs
near unsigned int ni;
#pragma udata
rom unsigned int ri = 0x1234;
far unsigned int *fp;
far unsigned int *far *fpp;
rom unsigned int *rp;
far rom unsigned int *frp;
unsigned int arr[6];
void take_far(void) { fp = &fi; }
void take_near(void) { fp = &ni; }
void take_element(void) { fp = &arr[4]; }
void take_rom(void) { rp = &ri; frp = &ri; }
unsigned int through_far_rom(void) { frp = &ri; return *frp; }
unsigned int frame(unsigned int v) {
    unsigned int first; unsigned int second; unsigned int third;
    fp = &third; *fp = v;
    fp = &second; *fp = v ^ 0xFFFF;
    fp = &first; *fp = 7;
    return third;
}
unsigned int frame_second(unsigned int v) {
    unsigned int first; unsigned int second;
    fp = &second; *fp = v;
    fp = &first; *fp = 0;
    return second;
}
)";

TEST(PointersSim, AddressesTakenAsValues) {
    harness_program program = harness_build(kAddresses);
    ASSERT_TRUE(program.ok) << program.error;
    // The offset is the expected distance in bytes from the start of target: &arr[4] is 4 * 2 = 8.
    // The bytes field is the size of the pointer read, 3 for the far program-memory one. take_rom
    // has two rows because it sets two pointers.
    struct taken {
        const char *function, *pointer, *target;
        uint32_t offset;
        int bytes;
    } rows[] = {{"take_far", "fp", "fi", 0, 2},
                {"take_near", "fp", "ni", 0, 2},
                {"take_element", "fp", "arr", 8, 2},
                {"take_rom", "rp", "ri", 0, 2},
                {"take_rom", "frp", "ri", 0, 3}};
    for (const taken &t : rows) {
        harness_result r = harness_call(program, t.function, {}, 0);
        ASSERT_TRUE(r.ok) << t.function << ": " << r.message;
        // Comparing a distance from the target's symbol, not an absolute address, keeps the check
        // independent of where the linker places the objects.
        EXPECT_EQ(harness_read_address(program, t.pointer, t.target, t.bytes), t.offset) << t.function;
    }
    EXPECT_EQ(harness_call(program, "through_far_rom", {}, 2).value, 0x1234u);
    for (uint32_t v : {0u, 1u, 0x80u, 0xFFFFu, 0x1234u}) {
        // The later writes through fp go to second and first, so third keeps v only if the three
        // slots have distinct addresses. For v = 0x1234 second receives 0xEDCB, and 7 is not among
        // the tested values, so an overlap with either slot changes the result.
        harness_result r = harness_call(program, "frame", {arg16(v)}, 2);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.value, v) << v;
        r = harness_call(program, "frame_second", {arg16(v)}, 2);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.value, v) << v;
    }
}

// Arrays of every width indexed by constants, and byte arrays indexed by a
// variable, in banked RAM and in program memory.
TEST(PointersSim, ArraysIndexedByConstantsAndVariables) {
    std::string s;
    for (int bytes = 1; bytes <= 4; bytes++) {
        std::string t = harness_unsigned_type(bytes), n = std::to_string(bytes * 8);
        s += "far " + t + " a" + n + "[8];\n";
        s += "rom " + t + " r" + n + "[8] = {1, 2, 3, 4, 5, 6, 7, 8};\n";
        // The first, second and last elements: no offset, an offset of one element, and the
        // largest one in the array.
        for (int i : {0, 1, 7}) {
            std::string k = std::to_string(i);
            s += t + " a" + n + "_" + k + "(void) { return a" + n + "[" + k + "]; }\n";
            s += t + " r" + n + "_" + k + "(void) { return r" + n + "[" + k + "]; }\n";
            s += "void w" + n + "_" + k + "(" + t + " v) { a" + n + "[" + k + "] = v; }\n";
        }
    }
    // Appended after the loop because the functions use a8 and r8, which must be declared before
    // them.
    s += "unsigned char bytes_at(unsigned char i) { return a8[i]; }\n"
         "unsigned char rom_bytes_at(unsigned char i) { return r8[i]; }\n";
    harness_program program = harness_build(s);
    ASSERT_TRUE(program.ok) << program.error;
    for (int bytes = 1; bytes <= 4; bytes++) {
        std::string n = std::to_string(bytes * 8);
        for (int i : {0, 1, 7}) {
            std::string k = std::to_string(i);
            // Adding i gives each index its own value even in one byte: 0xEF, 0xF0 and 0xF6.
            uint32_t v = truncated(0x89ABCDEFu + i, bytes);
            harness_result r = harness_call(program, "w" + n + "_" + k, {{v, bytes}}, 0);
            ASSERT_TRUE(r.ok) << r.message;
            // Reading memory directly checks the store on its own, before the compiled read below
            // relies on it. Element 7 of the 24-bit array is at byte 21.
            EXPECT_EQ(harness_read(program, "a" + n, bytes, i * bytes), v) << "w" << n << "_" << k;
            EXPECT_EQ(harness_call(program, "a" + n + "_" + k, {}, bytes).value, v) << n << " " << k;
            EXPECT_EQ(harness_call(program, "r" + n + "_" + k, {}, bytes).value, uint32_t(i + 1)) << n << " " << k;
        }
    }
    // Every element is filled before any is read, replacing what the w8 functions left. The values
    // run from 0xF0 down to 0xDB without repeats, so a wrong index shows as a wrong value.
    for (uint32_t i = 0; i < 8; i++) harness_write(program, "a8", 0xF0 - 3 * i, 1, i);
    for (uint32_t i = 0; i < 8; i++) {
        EXPECT_EQ(harness_call(program, "bytes_at", {arg8(i)}, 1).value, 0xF0 - 3 * i) << i;
        EXPECT_EQ(harness_call(program, "rom_bytes_at", {arg8(i)}, 1).value, i + 1) << i;
    }
}

}  // namespace
