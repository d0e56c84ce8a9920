// Stores and integer conversions compiled by the extended-mode compiler and
// run on the simulator: every width stored into access RAM, banked RAM, the
// stack frame and through pointers, aggregates copied, and every widening
// and narrowing, with the edge values of each width.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "harness.h"

namespace kz {
namespace {

// 0, 1, -1, the signed minimum and maximum of a width, and a value with
// every byte different.
std::vector<uint32_t> edges(int bytes) {
    uint32_t all = harness_truncate(-1, bytes);
    // bytes has to be 1 to 4: the shift is then at most 31, which an unsigned 32-bit value allows.
    // For one byte min is 0x80 and min - 1 is 0x7F, the signed maximum.
    uint32_t min = 1u << (8 * bytes - 1);
    // The low bytes are kept, so the widths get 0x84, 0x1C84, 0x5B1C84 and 0x9A5B1C84: negative as
    // a signed value for one and four bytes, positive for two and three.
    uint32_t mixed = harness_truncate(0x9A5B1C84u, bytes);
    return {0, 1, all, min, min - 1, mixed};
}

// The value as C sees it after a conversion from `from` bytes (signed or
// not) to `to` bytes.
uint32_t converted(uint32_t v, int from, bool from_signed, int to) {
    // 64 bits leave room for a negative result and for the shift by up to 24 bits below.
    int64_t value = v;
    // When the sign bit is set, subtracting 2 to the power of the source width gives the signed
    // value: 0x80 from one byte is 128 - 256 = -128, which becomes 0xFF80 in two bytes. A
    // four-byte source needs no correction, because a result of at most four bytes has the same
    // bits either way.
    if (from_signed && from < 4 && (v >> (8 * from - 1)) & 1) value -= int64_t(1) << (8 * from);
    return harness_truncate(value, to);
}

// The helpers are static and the fixture holds no state. Each test builds its own program and
// passes it to every call, so globals in the simulated memory keep their values from one call to
// the next within a test only.
class AssignSim : public ::testing::Test {
protected:
    // The program comes back through a reference because ASSERT_TRUE can only be used in a
    // function returning void. It leaves this function alone, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    static void build(harness_program &program, const std::string &source) {
        program = harness_build(source);
        ASSERT_TRUE(program.ok) << program.error;
    }
    // A failed run is recorded with EXPECT_TRUE, which lets this function still return a value;
    // the test then goes on to its next check. Pass 0 as result_bytes for a void function.
    static uint32_t call(harness_program &program, const std::string &function, std::vector<harness_arg> args,
                         int result_bytes) {
        harness_result r = harness_call(program, function, args, result_bytes);
        EXPECT_TRUE(r.ok) << function << ": " << r.message;
        return r.value;
    }
};

// The number ending a name is the width in bits, and the test assembles names from it, so renaming
// a function or global here breaks the lookup there. Each put function passes the value from
// parameter to access RAM, then to one banked global and on to another, so the first wrong global
// shows which copy went wrong.
const char *const kStores = R"(
#pragma udata access acs
near unsigned char a8;
near unsigned int a16;
near unsigned short long a24;
near unsigned long a32;
#pragma udata
far unsigned char b8;
far unsigned int b16;
far unsigned short long b24;
far unsigned long b32;
far unsigned char c8;
far unsigned int c16;
far unsigned short long c24;
far unsigned long c32;

void put8(unsigned char v) { a8 = v; b8 = a8; c8 = b8; }
void put16(unsigned int v) { a16 = v; b16 = a16; c16 = b16; }
void put24(unsigned short long v) { a24 = v; b24 = a24; c24 = b24; }
void put32(unsigned long v) { a32 = v; b32 = a32; c32 = b32; }

unsigned char local8(unsigned char v) { unsigned char x, y; x = v; y = x; b8 = y; return y; }
unsigned int local16(unsigned int v) { unsigned int x, y; x = v; y = x; b16 = y; return y; }
unsigned short long local24(unsigned short long v) { unsigned short long x, y; x = v; y = x; b24 = y; return y; }
unsigned long local32(unsigned long v) { unsigned long x, y; x = v; y = x; b32 = y; return y; }

unsigned char frombanked8(void) { unsigned char x; x = c8; return x; }
unsigned int frombanked16(void) { unsigned int x; x = c16; return x; }
unsigned short long frombanked24(void) { unsigned short long x; x = c24; return x; }
unsigned long frombanked32(void) { unsigned long x; x = c32; return x; }

void zero8(void) { a8 = 0; b8 = 0; }
void ones8(void) { a8 = 255; b8 = 255; }
void five8(void) { a8 = 5; b8 = 5; }
void consts16(void) { a16 = 0x1234; b16 = 0x00FF; c16 = 0xFF00; }
void more16(void) { a16 = 0; b16 = 0xFFFF; c16 = 0x0012; }
void consts24(void) { a24 = 0x123456; b24 = 0; c24 = 0xFFFFFF; }
void consts32(void) { a32 = 0x1FF; b32 = 0x80000000; c32 = 0xFFFFFFFF; }
unsigned int localconst16(void) { unsigned int x; x = 0xFF05; return x; }
unsigned long localconst32(void) { unsigned long x; x = 0x00FF8001; return x; }
unsigned char chain8(unsigned char v) { unsigned char x; a8 = b8 = x = v; return x; }
)";

TEST_F(AssignSim, StoresOfEveryWidth) {
    harness_program program;
    ASSERT_NO_FATAL_FAILURE(build(program, kStores));
    const char *a[] = {"a8", "a16", "a24", "a32"}, *b[] = {"b8", "b16", "b24", "b32"}, *c[] = {"c8", "c16", "c24", "c32"};
    for (int n = 1; n <= 4; n++) {
        // Three bytes give "24", hence put24, local24 and frombanked24; the global arrays are
        // indexed by n - 1.
        std::string w = std::to_string(8 * n);
        for (uint32_t v : edges(n)) {
            call(program, "put" + w, {{v, n}}, 0);
            EXPECT_EQ(v, harness_read(program, a[n - 1], n)) << "put" << w << " " << v;
            EXPECT_EQ(v, harness_read(program, b[n - 1], n)) << "put" << w << " " << v;
            EXPECT_EQ(v, harness_read(program, c[n - 1], n)) << "put" << w << " " << v;
            // The put call left v in this global, so it is cleared to let the next check see the
            // store made by the local function.
            harness_write(program, b[n - 1], 0, n);
            EXPECT_EQ(v, call(program, "local" + w, {{v, n}}, n)) << "local" << w << " " << v;
            EXPECT_EQ(v, harness_read(program, b[n - 1], n)) << "local" << w << " " << v;
            // Written directly, so that the read from banked RAM is tested apart from the store
            // put made.
            harness_write(program, c[n - 1], v, n);
            EXPECT_EQ(v, call(program, "frombanked" + w, {}, n)) << "frombanked" << w << " " << v;
        }
    }
    // Constant stores: the function, then each global it sets with its width
    // and the value it must hold.
    struct global_value {
        const char *name;
        int bytes;
        uint32_t value;
    };
    struct constant_store {
        const char *function;
        std::vector<global_value> globals;
    };
    const constant_store constants[] = {
        {"zero8", {{"a8", 1, 0}, {"b8", 1, 0}}},
        {"ones8", {{"a8", 1, 255}, {"b8", 1, 255}}},
        {"five8", {{"a8", 1, 5}, {"b8", 1, 5}}},
        {"consts16", {{"a16", 2, 0x1234}, {"b16", 2, 0x00FF}, {"c16", 2, 0xFF00}}},
        {"more16", {{"a16", 2, 0}, {"b16", 2, 0xFFFF}, {"c16", 2, 0x0012}}},
        {"consts24", {{"a24", 3, 0x123456}, {"b24", 3, 0}, {"c24", 3, 0xFFFFFF}}},
        {"consts32", {{"a32", 4, 0x1FF}, {"b32", 4, 0x80000000}, {"c32", 4, 0xFFFFFFFF}}},
    };
    // The order matters: each global holds a different value before its constant arrives. For
    // example zero8 runs over the 0x84 left by the last edge value, and more16 clears the 0x1234
    // that consts16 stored in a16.
    for (const constant_store &c : constants) {
        call(program, c.function, {}, 0);
        for (const global_value &g : c.globals)
            EXPECT_EQ(g.value, harness_read(program, g.name, g.bytes)) << c.function << " " << g.name;
    }
    EXPECT_EQ(0xFF05u, call(program, "localconst16", {}, 2));
    EXPECT_EQ(0x00FF8001u, call(program, "localconst32", {}, 4));
    // a = b = c: each store hands the stored value on to the next.
    for (uint32_t v : edges(1)) {
        // Both globals still hold the previous value, so they are reset before the chain, which
        // assigns from right to left: x, then b8, then a8.
        harness_write(program, "a8", 0, 1);
        harness_write(program, "b8", 0, 1);
        EXPECT_EQ(v, call(program, "chain8", {arg8(v)}, 1));
        EXPECT_EQ(v, harness_read(program, "a8", 1));
        EXPECT_EQ(v, harness_read(program, "b8", 1));
    }
}

const char *const kPointers = R"(
far unsigned char t8;
far unsigned char *p8;
void via8(unsigned char v) { *p8 = v; }
unsigned char get8(void) { return *p8; }
far unsigned int t16;
far unsigned short long t24;
far unsigned long t32;
far unsigned int *p16;
far unsigned short long *p24;
far unsigned long *p32;

void via24(unsigned short long v) { *p24 = v; }
void via32(unsigned long v) { *p32 = v; }
void clear16(void) { *p16 = 0; }
void all16(void) { *p16 = 0xFFFF; }
)";

TEST_F(AssignSim, StoresThroughPointers) {
    harness_program program;
    ASSERT_NO_FATAL_FAILURE(build(program, kPointers));
    // The source gives these pointers no initializer, so they must be aimed at their targets
    // before any function dereferences them.
    harness_write(program, "p8", arg_address("t8"));
    harness_write(program, "p16", arg_address("t16"));
    harness_write(program, "p24", arg_address("t24"));
    harness_write(program, "p32", arg_address("t32"));
    for (uint32_t v : edges(1)) {
        call(program, "via8", {arg8(v)}, 0);
        EXPECT_EQ(v, harness_read(program, "t8", 1)) << v;
        // The exclusive or always gives a value other than the one via8 just stored (0xFF becomes
        // 0xA5), so get8 has to fetch the new byte through the pointer.
        harness_write(program, "t8", v ^ 0x5A, 1);
        EXPECT_EQ(v ^ 0x5A, call(program, "get8", {}, 1)) << v;
    }
    for (uint32_t v : edges(3)) {
        call(program, "via24", {arg24(v)}, 0);
        EXPECT_EQ(v, harness_read(program, "t24", 3)) << v;
    }
    for (uint32_t v : edges(4)) {
        call(program, "via32", {arg32(v)}, 0);
        EXPECT_EQ(v, harness_read(program, "t32", 4)) << v;
    }
    // Ones go first so that clear16 has something to clear; t16 starts at zero, and a clear that
    // stored nothing would otherwise pass.
    call(program, "all16", {}, 0);
    EXPECT_EQ(0xFFFFu, harness_read(program, "t16", 2));
    call(program, "clear16", {}, 0);
    EXPECT_EQ(0u, harness_read(program, "t16", 2));
}

// Five bytes are more than the widest integer type here holds, so these assignments cannot be done
// as a single integer store.
const char *const kAggregates = R"(
struct five { unsigned char b[5]; };
#pragma udata access acs
near struct five na;
#pragma udata
far struct five fa, fb;
far struct five *fp = &fb;
void acs_to_banked(void) { fa = na; }
void banked_to_banked(void) { fb = fa; }
void banked_to_acs(void) { na = fb; }
void through_pointer(void) { *fp = fa; }
)";

TEST_F(AssignSim, AggregateStores) {
    harness_program program;
    ASSERT_NO_FATAL_FAILURE(build(program, kAggregates));
    harness_write(program, "fp", arg_address("fb"));
    // Values are written at most four bytes at a time, so the fifth byte goes separately at offset
    // 4: 0x8877665544 is stored as 0x77665544 followed by 0x88.
    auto put5 = [&](const char *name, uint64_t v) {
        harness_write(program, name, static_cast<uint32_t>(v), 4);
        harness_write(program, name, static_cast<uint8_t>(v >> 32), 1, 4);
    };
    auto get5 = [&](const char *name) {
        // The cast has to come before the shift, since shifting a 32-bit value by 32 is undefined.
        return harness_read(program, name, 4) |
               uint64_t(harness_read(program, name, 1, 4)) << 32;
    };
    // The two values differ in each of their five byte positions, so a byte left uncopied shows
    // up.
    const uint64_t v = 0x8877665544ull, w = 0x0102FF0080ull;
    // The steps build on one another: v travels from na to fa to fb, and fa keeps it for the
    // pointer copy at the end.
    put5("na", v);
    call(program, "acs_to_banked", {}, 0);
    EXPECT_EQ(v, get5("fa"));
    call(program, "banked_to_banked", {}, 0);
    EXPECT_EQ(v, get5("fb"));
    // na still holds v, so fb gets another value to make the copy back visible.
    put5("fb", w);
    call(program, "banked_to_acs", {}, 0);
    EXPECT_EQ(w, get5("na"));
    put5("fb", 0);
    call(program, "through_pointer", {}, 0);
    EXPECT_EQ(v, get5("fb"));
}

// The conversion under test is the implicit one in each return statement. Names give the source
// and result widths in bits, with s or u for a widening's signedness and n for a narrowing.
const char *const kConversions = R"(
int s8to16(signed char v) { return v; }
unsigned int u8to16(unsigned char v) { return v; }
short long s8to24(signed char v) { return v; }
unsigned short long u8to24(unsigned char v) { return v; }
long s8to32(signed char v) { return v; }
unsigned long u8to32(unsigned char v) { return v; }
short long s16to24(int v) { return v; }
unsigned short long u16to24(unsigned int v) { return v; }
long s16to32(int v) { return v; }
unsigned long u16to32(unsigned int v) { return v; }
long s24to32(short long v) { return v; }
unsigned long u24to32(unsigned short long v) { return v; }
signed char n16to8(int v) { return v; }
signed char n24to8(short long v) { return v; }
signed char n32to8(long v) { return v; }
int n24to16(short long v) { return v; }
int n32to16(long v) { return v; }
short long n32to24(long v) { return v; }
far int g16;
far long g32;
void widen_into_global(signed char v) { g16 = v; g32 = v; }
void widen_local(int v) { long x; x = v; g32 = x; }
)";

TEST_F(AssignSim, Conversions) {
    harness_program program;
    ASSERT_NO_FATAL_FAILURE(build(program, kConversions));
    struct conversion {
        const char *function;
        int from;
        bool from_signed;
        int to;
    };
    // Function names and widths must match kConversions. Signedness decides the widenings: 0x80
    // gives 0xFFFF80 from s8to24 but 0x000080 from u8to24. It does not affect the narrowings,
    // which keep the low bytes: 0x8000 gives 0x00 from n16to8.
    const conversion table[] = {
        {"s8to16", 1, true, 2},   {"u8to16", 1, false, 2},  {"s8to24", 1, true, 3},   {"u8to24", 1, false, 3},
        {"s8to32", 1, true, 4},   {"u8to32", 1, false, 4},  {"s16to24", 2, true, 3},  {"u16to24", 2, false, 3},
        {"s16to32", 2, true, 4},  {"u16to32", 2, false, 4}, {"s24to32", 3, true, 4},  {"u24to32", 3, false, 4},
        {"n16to8", 2, true, 1},   {"n24to8", 3, true, 1},   {"n32to8", 4, true, 1},   {"n24to16", 3, true, 2},
        {"n32to16", 4, true, 2},  {"n32to24", 4, true, 3},
    };
    for (const conversion &c : table)
        for (uint32_t v : edges(c.from))
            EXPECT_EQ(converted(v, c.from, c.from_signed, c.to), call(program, c.function, {{v, c.from}}, c.to))
                << c.function << "(" << v << ")";
    // One parameter is widened twice in the same function, so the second store must still find it
    // intact: 0x80 gives 0xFF80 in g16 and 0xFFFFFF80 in g32.
    for (uint32_t v : edges(1)) {
        call(program, "widen_into_global", {arg8(v)}, 0);
        EXPECT_EQ(converted(v, 1, true, 2), harness_read(program, "g16", 2)) << v;
        EXPECT_EQ(converted(v, 1, true, 4), harness_read(program, "g32", 4)) << v;
    }
    // Here the widened value lands in a local long first and reaches g32 by a plain four-byte
    // copy: 0x8000 must arrive as 0xFFFF8000, and 0x7FFF as 0x00007FFF.
    for (uint32_t v : edges(2)) {
        call(program, "widen_local", {arg16(v)}, 0);
        EXPECT_EQ(converted(v, 2, true, 4), harness_read(program, "g32", 4)) << v;
    }
}

}  // namespace
}  // namespace kz
