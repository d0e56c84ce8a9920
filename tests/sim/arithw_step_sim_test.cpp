// ++ and -- of int, short long and long compiled by the real compiler and
// run on the simulator: pre and post, increment and decrement, on each kind
// of location (access and banked RAM, a frame slot, through a pointer, in
// program memory), as a statement and with the value returned, stored into
// globals of either bank and into a local; the edge values of each width,
// signed and unsigned; and pointers whose steps are element sizes with
// bytes of 0, 1 and 0xFF. One compiler run per table, every case on one
// load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

using namespace kz;

namespace {

uint32_t mask(int bytes) { return bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1; }

const std::vector<uint32_t> edges[] = {
    {},
    {},
    {0x0000, 0x0001, 0x7FFF, 0x8000, 0xFFFF, 0x00FF, 0xFF00, 0x0100},
    {0x000000, 0x000001, 0x7FFFFF, 0x800000, 0xFFFFFF, 0x0000FF, 0x00FFFF, 0xFF0000},
    {0x00000000, 0x00000001, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x000000FF, 0x00FFFFFF, 0xFFFF0000},
};

// Where the object is.
enum object_kind { BANKED, ACCESS, POINTER, ROM, LOCAL };
// What the expression's value becomes.
enum value_kind {
    STATEMENT,    // none
    RETURNED,     // the function's result
    INTO_BANKED,  // stored into a banked global
    INTO_ACCESS,  // stored into an access global
    INTO_LOCAL,   // stored into a local, which is returned
};

struct step_case {
    std::string name;
    int bytes;
    object_kind object;
    value_kind value;
    bool pre, dec;
    std::string global;  // the object (for POINTER, what the pointer points at)
    uint32_t step = 1;
};

struct program_text {
    std::string source;
    std::vector<step_case> cases;
};

const char *const letters[] = {"b", "a", "p", "r", "l"};

void add_width(program_text &t, int bytes) {
    for (const char *sign : {"", "u"}) {
        std::string type = std::string(*sign ? "unsigned " : "") + (bytes == 2   ? "int"
                                                                    : bytes == 3 ? "short long"
                                                                                 : "long");
        std::string s = sign + std::to_string(8 * bytes);
        std::string gb = "gb" + s, ga = "ga" + s, gr = "gr" + s, ob = "ob" + s, oa = "oa" + s;
        t.source += type + " " + gb + ", " + ob + ";\n";
        t.source += "#pragma udata access fast\nnear " + type + " " + ga + ", " + oa + ";\n#pragma udata\n";
        t.source += "rom " + type + " " + gr + " = 0;\n";
        for (object_kind object : {BANKED, ACCESS, POINTER, ROM, LOCAL}) {
            // Parameters of 3 and 4 bytes are not taken in place.
            if (object == LOCAL && bytes != 2) continue;
            std::string x = object == BANKED    ? gb
                            : object == ACCESS  ? ga
                            : object == ROM     ? gr
                            : object == POINTER ? "*p"
                                                : "x";
            std::string global = object == BANKED || object == POINTER ? gb
                                 : object == ACCESS                    ? ga
                                 : object == ROM                       ? gr
                                                                       : "";
            std::string params = object == POINTER ? type + " *p" : object == LOCAL ? type + " x" : "void";
            for (int k = 0; k < 4; k++) {
                bool pre = k % 2 == 0, dec = k >= 2;
                std::string o = dec ? "--" : "++";
                std::string expr = pre ? o + x : "(" + x + ")" + o;
                for (value_kind v : {STATEMENT, RETURNED, INTO_BANKED, INTO_ACCESS, INTO_LOCAL}) {
                    // A frame slot takes 16-bit values in place only.
                    if (v == INTO_LOCAL && bytes != 2) continue;
                    std::string name = std::string(dec ? "dec" : "inc") + (pre ? "pre" : "post") + "_" +
                                       letters[object] + std::to_string(v) + "_" + s;
                    // A local's new value is what the function returns
                    // unless the expression's value is.
                    std::string tail = object == LOCAL && v != RETURNED ? " return x;" : "";
                    std::string body;
                    switch (v) {
                        case STATEMENT:
                            body = expr + ";" + tail;
                            break;
                        case RETURNED:
                            body = "return " + expr + ";";
                            break;
                        case INTO_BANKED:
                            body = ob + " = " + expr + ";" + tail;
                            break;
                        case INTO_ACCESS:
                            body = oa + " = " + expr + ";" + tail;
                            break;
                        case INTO_LOCAL:
                            body = type + " t; t = " + expr + ";" + (object == LOCAL ? " " + oa + " = x;" : "") +
                                   " return t;";
                            break;
                    }
                    bool returns = v == RETURNED || v == INTO_LOCAL || object == LOCAL;
                    t.source +=
                        (returns ? type : std::string("void")) + " " + name + "(" + params + ") { " + body + " }\n";
                    t.cases.push_back({name, bytes, object, v, pre, dec, global});
                }
            }
        }
    }
}

void run(harness_program &program, const step_case &c, uint32_t old) {
    int n = c.bytes;
    uint32_t m = mask(n);
    uint32_t updated = (c.dec ? old - c.step : old + c.step) & m, value = c.pre ? updated : old;
    std::string s = c.name.substr(c.name.rfind('_') + 1);
    std::vector<harness_arg> args;
    if (c.object == ROM)
        harness_write_rom(program, c.global, old, n);
    else if (c.object != LOCAL)
        harness_write(program, c.global, old, n);
    if (c.object == POINTER) args.push_back(arg_address(c.global));
    if (c.object == LOCAL) args.push_back(arg16(old));
    bool returns = c.value == RETURNED || c.value == INTO_LOCAL || c.object == LOCAL;
    harness_result r = harness_call(program, c.name, args, returns ? n : 0);
    std::string where = c.name + " of " + std::to_string(old);
    ASSERT_TRUE(r.ok) << where << ": " << r.message;
    // The object's new value.
    uint32_t now = c.object == ROM     ? harness_read_rom(program, c.global, n)
                   : c.object == LOCAL ? (c.value == RETURNED     ? updated
                                          : c.value == INTO_LOCAL ? harness_read(program, "oa" + s, n)
                                                                  : r.value)
                                       : harness_read(program, c.global, n);
    EXPECT_EQ(now, updated) << where << ": the object";
    // The expression's value.
    switch (c.value) {
        case STATEMENT:
            break;
        case RETURNED:
        case INTO_LOCAL:
            EXPECT_EQ(r.value, value) << where << ": the value";
            break;
        case INTO_BANKED:
            EXPECT_EQ(harness_read(program, "ob" + s, n), value) << where << ": the value";
            break;
        case INTO_ACCESS:
            EXPECT_EQ(harness_read(program, "oa" + s, n), value) << where << ": the value";
            break;
    }
}

TEST(ArithWideSim, IncrementsAndDecrementsOfEveryKindOfLocation) {
    for (int bytes : {2, 3, 4}) {
        program_text t;
        add_width(t, bytes);
        harness_program program = harness_build(t.source);
        ASSERT_TRUE(program.ok) << program.error;
        for (const step_case &c : t.cases)
            for (uint32_t old : edges[bytes]) run(program, c, old);
    }
}

}  // namespace

namespace {

// Pointer steps: element sizes of 2, 3, 255, 256 and 257 bytes, pointers of
// 16 and 24 bits in banked and access RAM, in a frame slot, behind a
// pointer and in program memory; the value of the expression returned, and
// used as the address that is read next (so that it goes straight into FSR0
// or TBLPTR).
const char *const pointer_source = R"(
struct b3 { char c[3]; };
struct b255 { char c[255]; };
struct b256 { char c[256]; };
struct b257 { char c[257]; };
unsigned char arr[4];
rom unsigned char rarr[4] = {0x11, 0x22, 0x33, 0x44};
rom far char rchars[4] = {0x55, 0x66, 0x77, 0x78};
struct b257 *p257;
struct b256 *p256;
int *ip;
int **ipp;
unsigned char *cp;
unsigned char **cpp;
rom int * rom rrp = 0;
rom unsigned char * rom rcp = 0;
rom far char *fp;
rom far struct b256 *f256;
rom far struct b255 *f255;
rom far struct b256 **fpp;
rom far struct b256 * rom rfp = 0;
rom far char * rom rcfp = 0;
#pragma udata access fast
rom far char * near nfp;
#pragma udata

void inc257(void) { p257++; }
void dec256(void) { --p256; }
struct b3 *inc3_slot(struct b3 *p) { p++; return p; }
struct b3 *dec3_slot_value(struct b3 *p) { struct b3 *t; t = --p; return t; }
int *post_dec_int(void) { return ip--; }
void fsr0_inc_int(void) { (*ipp)++; }
unsigned char read_post_inc_fsr0(void) { return *(*cpp)++; }
unsigned char read_pre_inc_fsr0(void) { return *++*cpp; }
unsigned char read_post_inc_ram(void) { return *cp++; }
void rom_inc_int(void) { rrp++; }
unsigned char read_post_inc_rom(void) { return *rcp++; }
unsigned char read_pre_dec_rom(void) { return *--rcp; }
void far_inc(void) { fp++; }
void far_dec256(void) { f256--; }
rom far struct b255 *far_pre_inc255(void) { return ++f255; }
rom far struct b256 *far_post_inc256(void) { return f256++; }
char far_read_post_inc(void) { return *fp++; }
char far_read_pre_dec_access(void) { return *--nfp; }
void far_fsr0_inc256(void) { (*fpp)++; }
rom far struct b256 *far_fsr0_post_dec256(void) { return (*fpp)--; }
rom far struct b256 *far_fsr0_pre_inc256(void) { return ++*fpp; }
void far_rom_inc256(void) { rfp++; }
rom far struct b256 *far_rom_post_dec256(void) { return rfp--; }
rom far struct b256 *far_rom_pre_inc256(void) { return ++rfp; }
char far_rom_read_post_inc(void) { return *rcfp++; }
short long n;
#pragma udata access fast
near short long an;
#pragma udata
char far_add(void) { return *(fp + n); }
char far_sub(void) { return *(fp - an); }
char far_add_k(void) { return *(fp + 2); }
char far_radd(void) { return *(n + fp); }
char far_rom_read_pre_dec(void) { return *--rcfp; }
)";

enum pointer_place { RAM, ROM_OBJECT, BEHIND, ARGUMENT };
enum result_kind { NOTHING, POINTER_VALUE, POINTED_AT, NEW_POINTER };

struct pointer_case {
    const char *name;
    const char *pointer;  // the pointer variable (BEHIND: the pointer to it)
    pointer_place place;
    int bytes;
    int32_t step;  // signed: a decrement steps down
    bool pre;
    result_kind result;
};

const pointer_case pointer_cases[] = {
    {"inc257", "p257", RAM, 2, 257, true, NOTHING},
    {"dec256", "p256", RAM, 2, -256, true, NOTHING},
    {"inc3_slot", nullptr, ARGUMENT, 2, 3, true, NEW_POINTER},
    {"dec3_slot_value", nullptr, ARGUMENT, 2, -3, true, NEW_POINTER},
    {"post_dec_int", "ip", RAM, 2, -2, false, POINTER_VALUE},
    {"fsr0_inc_int", "ipp", BEHIND, 2, 2, true, NOTHING},
    {"read_post_inc_fsr0", "cpp", BEHIND, 2, 1, false, POINTED_AT},
    {"read_pre_inc_fsr0", "cpp", BEHIND, 2, 1, true, POINTED_AT},
    {"read_post_inc_ram", "cp", RAM, 2, 1, false, POINTED_AT},
    {"rom_inc_int", "rrp", ROM_OBJECT, 2, 2, true, NOTHING},
    {"read_post_inc_rom", "rcp", ROM_OBJECT, 2, 1, false, POINTED_AT},
    {"read_pre_dec_rom", "rcp", ROM_OBJECT, 2, -1, true, POINTED_AT},
    {"far_inc", "fp", RAM, 3, 1, true, NOTHING},
    {"far_dec256", "f256", RAM, 3, -256, true, NOTHING},
    {"far_pre_inc255", "f255", RAM, 3, 255, true, POINTER_VALUE},
    {"far_post_inc256", "f256", RAM, 3, 256, false, POINTER_VALUE},
    {"far_read_post_inc", "fp", RAM, 3, 1, false, POINTED_AT},
    {"far_read_pre_dec_access", "nfp", RAM, 3, -1, true, POINTED_AT},
    {"far_fsr0_inc256", "fpp", BEHIND, 3, 256, true, NOTHING},
    {"far_fsr0_post_dec256", "fpp", BEHIND, 3, -256, false, POINTER_VALUE},
    {"far_fsr0_pre_inc256", "fpp", BEHIND, 3, 256, true, POINTER_VALUE},
    {"far_rom_inc256", "rfp", ROM_OBJECT, 3, 256, true, NOTHING},
    {"far_rom_post_dec256", "rfp", ROM_OBJECT, 3, -256, false, POINTER_VALUE},
    {"far_rom_pre_inc256", "rfp", ROM_OBJECT, 3, 256, true, POINTER_VALUE},
    {"far_rom_read_post_inc", "rcfp", ROM_OBJECT, 3, 1, false, POINTED_AT},
    {"far_rom_read_pre_dec", "rcfp", ROM_OBJECT, 3, -1, true, POINTED_AT},
};

TEST(ArithWideSim, PointerStepsOfElementSizes) {
    harness_program program = harness_build(pointer_source);
    ASSERT_TRUE(program.ok) << program.error;
    // What the dereferencing cases read: bytes in RAM and in program
    // memory, the neighbours differing.
    harness_write(program, "arr", 0xB1A1, 2);
    // A pointer to a pointer points at the pointer the RAM cases use.
    harness_write(program, "ipp", arg_address("ip"));
    harness_write(program, "cpp", arg_address("cp"));
    harness_write(program, "fpp", arg_address("f256"));
    for (const pointer_case &c : pointer_cases) {
        uint32_t m = mask(c.bytes);
        // Start values: the edges of the width, and for the dereferencing
        // cases the element whose neighbour is read, an offset from the
        // array's address.
        std::vector<uint32_t> starts = edges[c.bytes];
        const char *base = nullptr;
        if (c.result == POINTED_AT) {
            base = c.bytes == 3 ? "rchars" : c.place == ROM_OBJECT ? "rarr" : "arr";
            starts = {c.step < 0 ? static_cast<uint32_t>(-c.step) : 0};
        }
        for (uint32_t old : starts) {
            std::string object = c.place != BEHIND        ? (c.pointer ? c.pointer : "")
                                 : c.bytes == 3           ? "f256"
                                 : c.result == POINTED_AT ? "cp"
                                                          : "ip";
            std::vector<harness_arg> args;
            harness_arg start = base ? arg_address(base, old, c.bytes) : harness_arg{old, c.bytes};
            if (c.place == ROM_OBJECT)
                harness_write_rom(program, object, start);
            else if (c.place == ARGUMENT)
                args.push_back(start);
            else
                harness_write(program, object, start);
            int result_bytes = c.result == NOTHING ? 0 : c.result == POINTED_AT ? 1 : c.bytes;
            harness_result r = harness_call(program, c.name, args, result_bytes);
            std::string where = std::string(c.name) + " of " + std::to_string(old);
            ASSERT_TRUE(r.ok) << where << ": " << r.message;
            uint32_t updated = (old + static_cast<uint32_t>(c.step)) & m;
            if (c.place == ROM_OBJECT) {
                EXPECT_EQ(base ? harness_read_rom_address(program, object, base, c.bytes)
                               : harness_read_rom(program, object, c.bytes),
                          updated)
                    << where;
            } else if (c.place != ARGUMENT) {
                EXPECT_EQ(base ? harness_read_address(program, object, base, c.bytes)
                               : harness_read(program, object, c.bytes),
                          updated)
                    << where;
            }
            uint32_t value = c.pre ? updated : old;
            if (c.result == POINTER_VALUE || c.result == NEW_POINTER) {
                EXPECT_EQ(r.value, value) << where;
            }
            if (c.result == POINTED_AT) {
                bool in_rom = c.bytes == 3 || c.place == ROM_OBJECT;
                uint32_t expected = in_rom ? harness_read_rom(program, base, 1, value)
                                           : harness_read(program, base, 1, value);
                EXPECT_EQ(r.value, expected) << where;
            }
        }
    }
}

// A far pointer plus or minus a short long, read through at once: the sum
// goes straight into TBLPTR.
TEST(ArithWideSim, FarPointerArithmeticIntoTheTablePointer) {
    harness_program program = harness_build(pointer_source);
    ASSERT_TRUE(program.ok) << program.error;
    for (uint32_t i = 0; i < 4; i++) {
        harness_write(program, "fp", arg_address("rchars", 0, 3));
        harness_write(program, "n", i, 3);
        uint32_t at = harness_read_rom(program, "rchars", 1, i);
        EXPECT_EQ(harness_call(program, "far_add", {}, 1).value, at) << i;
        EXPECT_EQ(harness_call(program, "far_radd", {}, 1).value, at) << i;
        harness_write(program, "fp", arg_address("rchars", 3, 3));
        harness_write(program, "an", 3 - i, 3);
        EXPECT_EQ(harness_call(program, "far_sub", {}, 1).value, at) << i;
        if (i < 2) continue;
        harness_write(program, "fp", arg_address("rchars", i - 2, 3));
        EXPECT_EQ(harness_call(program, "far_add_k", {}, 1).value, at) << i;
    }
}

}  // namespace
