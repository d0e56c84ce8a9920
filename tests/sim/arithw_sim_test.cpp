// 24-bit (short long) and 32-bit (long) add, and, or, xor and subtraction
// compiled by both compilers and run on the simulator: operands in
// access and banked RAM, behind a pointer, in program memory and constants
// (among them the ones the in-place rules treat byte by byte), signed and
// unsigned, over the edge values of each width; results returned, stored
// into a global and into a far program-memory pointer that is then read
// through. One compiler run per table, every case on one load.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "harness.h"

using namespace kz;

namespace {

const uint32_t edges24[] = {0x000000, 0x000001, 0x7FFFFF, 0x800000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x123456};
const uint32_t edges32[] = {0x00000000, 0x00000001, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF,
                            0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000, 0x12345678};
const uint32_t rom24 = 0x89ABCD, rom32 = 0x89ABCDEF;

uint32_t mask(int bytes) { return bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1; }

struct op {
    const char *name, *c;
    std::function<uint32_t(uint32_t, uint32_t)> f;  // on the full 32-bit patterns, masked after
};
const op ops[] = {
    {"add", "+", [](uint32_t a, uint32_t b) { return a + b; }},
    {"sub", "-", [](uint32_t a, uint32_t b) { return a - b; }},
    {"and", "&", [](uint32_t a, uint32_t b) { return a & b; }},
    {"or", "|", [](uint32_t a, uint32_t b) { return a | b; }},
    {"xor", "^", [](uint32_t a, uint32_t b) { return a ^ b; }},
};

// Constants that the in-place constant rules take byte by byte: bytes of 0,
// 1, 0xFF, a single bit, and others, in every position.
const uint32_t constants[] = {0x00000000, 0x00000001, 0x00000100, 0x00010000, 0x000000FF, 0x00FFFFFF,
                              0xFFFFFFFF, 0x00FF00FF, 0x01000000, 0x00123456, 0x7F00FE01, 0x80000000};

// How a function reaches its two operands x and y.
enum operands {
    GLOBALS,    // x and y in globals (written before the call)
    POINTER_X,  // x behind a pointer argument, y in a global
    POINTER_Y,  // x in a global, y behind a pointer argument
    ROM_X,      // x a program-memory constant, y in a global
    ROM_Y,      // x in a global, y a program-memory constant
    CONSTANT,   // x in a global, y the constant of the case
    STORED,     // x and y in globals, the result stored into a global
};

struct function_case {
    std::string name;
    int bytes;
    operands how;
    std::string x, y;  // the globals read (pointer operands point at them)
    const op *operation;
    uint32_t constant;
    bool constant_left;
};

struct program_text {
    std::string source;
    std::vector<function_case> cases;
};

// Every operation at one width on every way of reaching the operands, for
// the signed and the unsigned type; banked globals bx, by, access globals
// ax, ay, and for the stores a banked and an access result.
void add_width(program_text &t, int bytes) {
    std::string w = std::to_string(8 * bytes);
    for (const char *sign : {"", "u"}) {
        std::string type = std::string(*sign ? "unsigned " : "") + (bytes == 3 ? "short long" : "long");
        std::string s = sign + w;  // name suffix
        std::string bx = "bx" + s, by = "by" + s, ax = "ax" + s, ay = "ay" + s, br = "br" + s, ar = "ar" + s;
        std::string rx = "rx" + s;
        t.source += type + " " + bx + ", " + by + ", " + br + ";\n";
        t.source += "#pragma udata access fast\nnear " + type + " " + ax + ", " + ay + ", " + ar + ";\n#pragma udata\n";
        t.source += "rom " + type + " " + rx + " = " + std::to_string(bytes == 3 ? rom24 : rom32) + ";\n";
        for (const op &o : ops) {
            std::string base = std::string(o.name) + s;
            auto fn = [&](const std::string &name, const std::string &params, const std::string &body) {
                t.source += type + " " + name + "(" + params + ") { return " + body + "; }\n";
            };
            std::string c = o.c;
            const std::pair<std::string, std::string> pairs[] = {{bx, by}, {ax, ay}, {ax, by}, {bx, ay}};
            for (const auto &[x, y] : pairs) {
                std::string name = base + "_" + x.substr(0, 1) + y.substr(0, 1);
                fn(name, "void", x + " " + c + " " + y);
                t.cases.push_back({name, bytes, GLOBALS, x, y, &o, 0, false});
            }
            fn(base + "_pb", type + " *p", "*p " + c + " " + by);
            t.cases.push_back({base + "_pb", bytes, POINTER_X, bx, by, &o, 0, false});
            fn(base + "_ap", type + " *p", ax + " " + c + " *p");
            t.cases.push_back({base + "_ap", bytes, POINTER_Y, ax, by, &o, 0, false});
            fn(base + "_ra", "void", rx + " " + c + " " + ay);
            t.cases.push_back({base + "_ra", bytes, ROM_X, "", ay, &o, 0, false});
            fn(base + "_ar", "void", ax + " " + c + " " + rx);
            t.cases.push_back({base + "_ar", bytes, ROM_Y, ax, "", &o, 0, false});
            int k = 0;
            for (uint32_t v : constants) {
                uint32_t kv = v & mask(bytes);
                // Cast, so that the constant has the operation's type.
                std::string lit = "((" + type + ")" + std::to_string(kv) + "ul)";
                std::string name = base + "_k" + std::to_string(k++);
                // The constant on the left of a commutative operation, on
                // the right of a subtraction; every other one in a global
                // in access RAM.
                bool left = k % 2 == 0 && o.name != std::string("sub");
                std::string x = k % 3 == 0 ? ax : bx;
                fn(name, "void", left ? lit + " " + c + " (" + x + " + 1)" : "(" + x + " + 1) " + c + " " + lit);
                t.cases.push_back({name, bytes, CONSTANT, x, "", &o, kv, left});
            }
            t.source += "void " + base + "_sb(void) { " + br + " = " + bx + " " + c + " " + ay + "; }\n";
            t.cases.push_back({base + "_sb", bytes, STORED, bx, ay, &o, 0, false});
            t.source += "void " + base + "_sa(void) { " + ar + " = " + ax + " " + c + " " + by + "; }\n";
            t.cases.push_back({base + "_sa", bytes, STORED, ax, by, &o, 0, false});
        }
    }
}

void run(harness_program &program, const function_case &f, uint32_t a, uint32_t b) {
    uint32_t m = mask(f.bytes);
    uint32_t x = a, y = b;
    std::vector<harness_arg> args;
    if (f.how == ROM_X) x = (f.bytes == 3 ? rom24 : rom32) & m;
    if (f.how == ROM_Y) y = (f.bytes == 3 ? rom24 : rom32) & m;
    if (!f.x.empty()) harness_write(program, f.x, x, f.bytes);
    if (!f.y.empty()) harness_write(program, f.y, y, f.bytes);
    if (f.how == POINTER_X) args.push_back(arg_address(f.x));
    if (f.how == POINTER_Y) args.push_back(arg_address(f.y));
    uint32_t expected;
    if (f.how == CONSTANT) {
        uint32_t v = x + 1;
        expected = f.constant_left ? f.operation->f(f.constant, v) : f.operation->f(v, f.constant);
    } else {
        expected = f.operation->f(x, y);
    }
    expected &= m;
    std::string where = f.name + " x " + std::to_string(x) + " y " + std::to_string(y);
    if (f.how == STORED) {
        harness_result r = harness_call(program, f.name, args, 0);
        ASSERT_TRUE(r.ok) << where << ": " << r.message;
        std::string result = std::string(f.x[0] == 'b' ? "br" : "ar") + f.x.substr(2);
        EXPECT_EQ(harness_read(program, result, f.bytes), expected) << where;
        return;
    }
    harness_result r = harness_call(program, f.name, args, f.bytes);
    ASSERT_TRUE(r.ok) << where << ": " << r.message;
    EXPECT_EQ(r.value, expected) << where;
}

TEST(ArithWideSim, AddAndOrXorSubOfEveryOperandKind) {
    for (harness_compiler compiler : {HARNESS_EXTENDED, HARNESS_TRADITIONAL})
    for (int bytes : {3, 4}) {
        SCOPED_TRACE(compiler == HARNESS_EXTENDED ? "extended" : "traditional");
        program_text t;
        add_width(t, bytes);
        harness_program program = harness_build(t.source, harness_options_of(compiler));
        ASSERT_TRUE(program.ok) << program.error;
        const uint32_t *edges = bytes == 3 ? edges24 : edges32;
        size_t count = bytes == 3 ? std::size(edges24) : std::size(edges32);
        for (const function_case &f : t.cases)
            for (size_t i = 0; i < count; i++)
                for (size_t j = 0; j < count; j++) {
                    // The operand in program memory or the constant is
                    // fixed: the other one takes every edge value.
                    if (f.how == ROM_X && i != 0) continue;
                    if ((f.how == ROM_Y || f.how == CONSTANT) && j != 0) continue;
                    run(program, f, edges[i], edges[j]);
                }
    }
}

}  // namespace

namespace {

// 32-bit and structure ?: on the simulator: each kind of condition (zero,
// non-zero, carry from an ordered compare), arms that are variables,
// computed values and constants, nested, into a returned value, a global in
// access or banked RAM and a structure.
const char *const conditional_source = R"(
long bx, by, br;
struct S { char b[5]; } s1, s2, s3;
#pragma udata access fast
near long ax, ay, ar;
near struct S n1, n2, n3;
#pragma udata
long c_nz(unsigned char c) { return c ? bx : by; }
long c_lt(unsigned char c) { return c < 5 ? bx : ay; }
long c_gt(unsigned char c) { return c > 5 ? bx + 1 : by - ax; }
void c_eq(unsigned char c) { ar = c == 3 ? ax : ay; }
void c_ne(unsigned char c) { br = c != 0 ? ax : 7; }
long c_nested(unsigned char c) { return c ? (c & 1 ? ax : bx) : by; }
void c_struct_b(unsigned char c) { s1 = c ? s2 : s3; }
void c_struct_a(unsigned char c) { n1 = c ? n2 : n3; }
void c_struct_mixed(unsigned char c) { n1 = c ? s2 : n3; }
)";

TEST(ArithWideSim, ConditionalExpressionsOfLongsAndStructures) {
    harness_program program = harness_build(conditional_source);
    ASSERT_TRUE(program.ok) << program.error;
    const uint32_t ax = 0x80000001, ay = 0x7FFFFFFF, bx = 0x12345678, by = 0xFFFFFFFF;
    harness_write(program, "ax", ax, 4);
    harness_write(program, "ay", ay, 4);
    harness_write(program, "bx", bx, 4);
    harness_write(program, "by", by, 4);
    for (const char *s : {"s2", "n2"}) harness_write(program, s, 0x44332211, 4);
    for (const char *s : {"s3", "n3"}) harness_write(program, s, 0xDDCCBBAA, 4);
    struct value_case {
        const char *name;
        const char *global;  // the result's global, or null for the returned value
        std::function<uint32_t(uint32_t)> expected;
    };
    const value_case cases[] = {
        {"c_nz", nullptr, [&](uint32_t c) { return c ? bx : by; }},
        {"c_lt", nullptr, [&](uint32_t c) { return c < 5 ? bx : ay; }},
        {"c_gt", nullptr, [&](uint32_t c) { return c > 5 ? bx + 1 : by - ax; }},
        {"c_eq", "ar", [&](uint32_t c) { return c == 3 ? ax : ay; }},
        {"c_ne", "br", [&](uint32_t c) { return c != 0 ? ax : 7u; }},
        {"c_nested", nullptr, [&](uint32_t c) { return c ? (c & 1 ? ax : bx) : by; }},
    };
    for (uint32_t c : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 0x80u, 0xFFu}) {
        for (const value_case &v : cases) {
            harness_result r = harness_call(program, v.name, {arg8(c)}, v.global ? 0 : 4);
            ASSERT_TRUE(r.ok) << v.name << ": " << r.message;
            uint32_t got = v.global ? harness_read(program, v.global, 4) : r.value;
            EXPECT_EQ(got, v.expected(c)) << v.name << "(" << c << ")";
        }
        // The structures: byte 4 too, which lies past the first four.
        const std::pair<const char *, const char *> structs[] = {
            {"c_struct_b", "s1"}, {"c_struct_a", "n1"}, {"c_struct_mixed", "n1"}};
        for (const auto &[name, result] : structs) {
            for (const char *s : {"s2", "n2"}) harness_write(program, s, 0x55, 1, 4);
            for (const char *s : {"s3", "n3"}) harness_write(program, s, 0xEE, 1, 4);
            harness_write(program, result, 0, 4);
            harness_result r = harness_call(program, name, {arg8(c)}, 0);
            ASSERT_TRUE(r.ok) << name << ": " << r.message;
            EXPECT_EQ(harness_read(program, result, 4), c ? 0x44332211u : 0xDDCCBBAAu) << name << "(" << c << ")";
            EXPECT_EQ(harness_read(program, result, 1, 4), c ? 0x55u : 0xEEu) << name;
        }
    }
}

}  // namespace

namespace {

// Multiplication and division by the constants that need no runtime
// routine, against C's result: 16-bit products of parameters and of
// globals in either bank with constants whose bytes are 0, 1 or other,
// powers of two and their negatives; zero-extended bytes doubled, halved
// and multiplied by a byte constant; (char)(x / 256) in banked and access
// RAM and in the frame, also of negative signed values (C divides toward
// zero: -1, -255, -257 give 0, 0, -1); and the 32-bit -1 * x, x * 256 and
// x / 256.
const int32_t factors16[] = {0, 1, 2, 3, 4, 8, -1, -2, -4, 0x101, 0x100, 0x300, 0xFF, 0x102, 0x7FFF, -0x8000, 1000, -3};
const uint32_t edges16[] = {0x0000, 0x0001, 0x0002, 0x7FFF, 0x8000, 0x8001, 0xFFFF,
                            0x00FF, 0xFF00, 0xFF01, 0xFEFF, 0x0100, 0x1234, 0x80FF};

std::string factor_name(int32_t k) { return k < 0 ? "m" + std::to_string(-k) : std::to_string(k); }

std::string muldiv_source() {
    std::string s =
        "int gb; unsigned int ub; unsigned char cb; long lb, lr; unsigned long ulb, ulr;\n"
        "#pragma udata access fast\nnear int ga; near unsigned int ua; near unsigned long ula, ular;\n"
        "#pragma udata\n";
    for (int32_t k : factors16) {
        std::string n = factor_name(k), c = "((int)" + std::to_string(k) + ")";
        s += "int mul_s_" + n + "(int x) { return x * " + c + "; }\n";
        s += "unsigned int umul_s_" + n + "(unsigned int x) { return x * (unsigned int)" + c + "; }\n";
        s += "int mul_b_" + n + "(void) { return gb * " + c + "; }\n";
        s += "void mul_a_" + n + "(void) { ga = ga * " + c + "; }\n";
        s += "void umul_b_" + n + "(void) { ub = ub * (unsigned int)" + c + "; }\n";
    }
    s += R"(
unsigned int zdouble(void) { return (unsigned int)cb * 2; }
int zdouble_s(void) { return (int)cb * 2; }
void zdouble_a(void) { ua = (unsigned int)cb * 2; }
unsigned int zdouble_slot(unsigned char c) { return (unsigned int)c * 2; }
unsigned int zdouble_ptr(unsigned char *p) { return (unsigned int)*p * 2; }
unsigned int zhalf(void) { return (unsigned int)cb / 2; }
int zhalf_s(void) { return (int)cb / 2; }
unsigned int zmul200(void) { return (unsigned int)cb * 200; }
int zmul_s_7(void) { return (int)cb * 7; }
signed char hi_s_b(void) { return (signed char)(gb / 256); }
signed char hi_s_a(void) { return (signed char)(ga / 256); }
signed char hi_s_s(int x) { return (signed char)(x / 256); }
unsigned char hi_u_b(void) { return (unsigned char)(ub / 256); }
unsigned char hi_u_a(void) { return (unsigned char)(ua / 256); }
unsigned char hi_u_s(unsigned int x) { return (unsigned char)(x / 256); }
long neg32(void) { return -1 * lb; }
void neg32_into(void) { lr = -1 * lb; }
unsigned long mul256(void) { return ulb * 256; }
void mul256_into(void) { ulr = ulb * 256; }
unsigned long div256_b(void) { return ulb / 256; }
void div256_a(void) { ular = ula / 256; }
)";
    return s;
}

int32_t s16(uint32_t v) { return static_cast<int16_t>(v); }

TEST(ArithWideSim, MultiplicationsAndDivisionsByConstants) {
    harness_program program = harness_build(muldiv_source());
    ASSERT_TRUE(program.ok) << program.error;
    for (int32_t k : factors16) {
        std::string n = factor_name(k);
        uint32_t uk = static_cast<uint32_t>(k) & 0xFFFF;
        for (uint32_t x : edges16) {
            std::string where = "x " + std::to_string(x) + " k " + std::to_string(k);
            // The product modulo 2^16 is the same bits signed or unsigned.
            uint32_t expected = (x * uk) & 0xFFFF;
            for (const char *f : {"mul_s_", "umul_s_"}) {
                harness_result r = harness_call(program, f + n, {arg16(x)}, 2);
                ASSERT_TRUE(r.ok) << f << n << ": " << r.message;
                EXPECT_EQ(r.value, expected) << f << where;
            }
            harness_write(program, "gb", x, 2);
            harness_result r = harness_call(program, "mul_b_" + n, {}, 2);
            ASSERT_TRUE(r.ok) << r.message;
            EXPECT_EQ(r.value, expected) << "mul_b " << where;
            harness_write(program, "ga", x, 2);
            harness_write(program, "ub", x, 2);
            ASSERT_TRUE(harness_call(program, "mul_a_" + n, {}, 0).ok);
            ASSERT_TRUE(harness_call(program, "umul_b_" + n, {}, 0).ok);
            EXPECT_EQ(harness_read(program, "ga", 2), expected) << "mul_a " << where;
            EXPECT_EQ(harness_read(program, "ub", 2), expected) << "umul_b " << where;
        }
    }
    for (uint32_t c : {0x00u, 0x01u, 0x7Fu, 0x80u, 0xFEu, 0xFFu}) {
        harness_write(program, "cb", c, 1);
        const std::pair<const char *, uint32_t> bytes[] = {{"zdouble", c * 2},   {"zdouble_s", c * 2},
                                                           {"zhalf", c / 2},     {"zhalf_s", c / 2},
                                                           {"zmul200", c * 200}, {"zmul_s_7", c * 7}};
        for (const auto &[name, expected] : bytes) {
            harness_result r = harness_call(program, name, {}, 2);
            ASSERT_TRUE(r.ok) << name << ": " << r.message;
            EXPECT_EQ(r.value, expected) << name << " of " << c;
        }
        ASSERT_TRUE(harness_call(program, "zdouble_a", {}, 0).ok);
        EXPECT_EQ(harness_read(program, "ua", 2), c * 2) << c;
        EXPECT_EQ(harness_call(program, "zdouble_slot", {arg8(c)}, 2).value, c * 2) << c;
        harness_write(program, "cb", c, 1);
        EXPECT_EQ(harness_call(program, "zdouble_ptr", {arg_address("cb")}, 2).value, c * 2) << c;
    }
    for (uint32_t x : edges16) {
        harness_write(program, "gb", x, 2);
        harness_write(program, "ub", x, 2);
        harness_write(program, "ua", x, 2);
        harness_write(program, "ga", x, 2);
        uint32_t quotient = static_cast<uint32_t>(s16(x) / 256) & 0xFF;
        EXPECT_EQ(harness_call(program, "hi_s_b", {}, 1).value, quotient) << "hi_s_b " << s16(x);
        EXPECT_EQ(harness_call(program, "hi_s_a", {}, 1).value, quotient) << "hi_s_a " << s16(x);
        EXPECT_EQ(harness_call(program, "hi_s_s", {arg16(x)}, 1).value, quotient) << "hi_s_s " << s16(x);
        EXPECT_EQ(harness_call(program, "hi_u_b", {}, 1).value, x >> 8) << "hi_u_b " << x;
        EXPECT_EQ(harness_call(program, "hi_u_a", {}, 1).value, x >> 8) << "hi_u_a " << x;
        EXPECT_EQ(harness_call(program, "hi_u_s", {arg16(x)}, 1).value, x >> 8) << "hi_u_s " << x;
    }
    for (uint32_t x : edges32) {
        harness_write(program, "lb", x, 4);
        harness_write(program, "ulb", x, 4);
        harness_write(program, "ula", x, 4);
        EXPECT_EQ(harness_call(program, "neg32", {}, 4).value, 0u - x) << x;
        ASSERT_TRUE(harness_call(program, "neg32_into", {}, 0).ok);
        EXPECT_EQ(harness_read(program, "lr", 4), 0u - x) << x;
        EXPECT_EQ(harness_call(program, "mul256", {}, 4).value, x << 8) << x;
        ASSERT_TRUE(harness_call(program, "mul256_into", {}, 0).ok);
        EXPECT_EQ(harness_read(program, "ulr", 4), x << 8) << x;
        EXPECT_EQ(harness_call(program, "div256_b", {}, 4).value, x >> 8) << x;
        ASSERT_TRUE(harness_call(program, "div256_a", {}, 0).ok);
        EXPECT_EQ(harness_read(program, "ular", 4), x >> 8) << x;
    }
}

}  // namespace
