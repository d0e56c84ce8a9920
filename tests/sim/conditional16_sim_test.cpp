// The 16-bit compares, equality tests, tests for non-zero and the 16- and
// 24-bit conditional expressions on them, compiled by the real compiler
// and run on the simulator: int and unsigned int operands in the stack
// frame, in access and in banked RAM, behind a pointer into data and into
// program memory, zero- and sign-extended bytes and constants, over value
// pairs on both sides of each boundary (equal, one less, one more, the sign
// boundary), used as values, in branches and in ?:. One compiler run per
// table, every case called on one load.
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"

using namespace kz;

namespace {

// One less, equal and one more around 0, the byte boundary, the sign
// boundary and the top.
const uint32_t edges[] = {0x0000, 0x0001, 0x007F, 0x0080, 0x00FF, 0x0100,
                          0x7FFF, 0x8000, 0x8001, 0xFFFE, 0xFFFF};

struct comparison {
    const char *name, *op;
    std::function<bool(int32_t, int32_t)> holds;
};
const comparison comparisons[] = {
    {"lt", "<", [](int32_t a, int32_t b) { return a < b; }},   {"gt", ">", [](int32_t a, int32_t b) { return a > b; }},
    {"le", "<=", [](int32_t a, int32_t b) { return a <= b; }}, {"ge", ">=", [](int32_t a, int32_t b) { return a >= b; }},
    {"eq", "==", [](int32_t a, int32_t b) { return a == b; }}, {"ne", "!=", [](int32_t a, int32_t b) { return a != b; }},
};

int32_t value_of(uint32_t bits, bool is_signed) {
    return is_signed ? static_cast<int16_t>(bits) : static_cast<uint16_t>(bits);
}

// A function of the program, called with every argument list of its table;
// it returns the truth value as a byte.
struct function_case {
    std::string name;
    std::function<std::vector<harness_arg>(uint32_t, uint32_t)> args;
    std::function<bool(uint32_t, uint32_t)> expected;
    bool one_operand = false;  // called for the first value of each pair only
};

void run_functions(harness_program &program, const std::vector<function_case> &functions,
                   const std::vector<uint32_t> &values) {
    ASSERT_TRUE(program.ok) << program.error;
    for (const function_case &f : functions)
        for (uint32_t a : values)
            for (uint32_t b : values) {
                if (f.one_operand && b != values[0]) continue;
                harness_result r = harness_call(program, f.name, f.args(a, b), 1);
                ASSERT_TRUE(r.ok) << f.name << ": " << r.message;
                EXPECT_EQ(r.value, f.expected(a, b) ? 1u : 0u) << f.name << "(0x" << std::hex << a << ", 0x" << b << ")";
            }
}

std::vector<harness_arg> two16(uint32_t a, uint32_t b) { return {arg16(a), arg16(b)}; }
std::vector<harness_arg> one16(uint32_t a, uint32_t) { return {arg16(a)}; }

// Where the two operands of a compare are: each a parameter (frame slot),
// a global in banked or in access RAM, or a value behind a pointer, set
// from the parameters first.
struct form {
    const char *tag;
    const char *setup;  // statements before the compare
    const char *left, *right;
};
const form forms[] = {
    {"ss", "", "a", "b"},
    {"bs", "gb = a;", "gb", "b"},
    {"sb", "gb = b;", "a", "gb"},
    {"as", "na = a;", "na", "b"},
    {"sa", "na = b;", "a", "na"},
    {"bb", "gb = a; gb2 = b;", "gb", "gb2"},
    {"ab", "na = a; gb = b;", "na", "gb"},
    {"ba", "gb = a; na = b;", "gb", "na"},
    {"aa", "na = a; na2 = b;", "na", "na2"},
    {"ps", "gb = a; p = &gb;", "*p", "b"},
    {"sp", "gb = b; p = &gb;", "a", "*p"},
};

std::string globals(const std::string &type) {
    return type + " gb, gb2; " + type + " *p;\n#pragma udata access fast\nnear " + type + " na, na2;\n#pragma udata\n";
}

// Every comparison of two operands in every form, as a value and in an if.
TEST(Conditional16Sim, ComparisonsOfTwoOperands) {
    for (bool is_signed : {false, true}) {
        std::string type = is_signed ? "int" : "unsigned int";
        std::string s = globals(type);
        std::vector<function_case> functions;
        for (const comparison &c : comparisons)
            for (const form &f : forms) {
                std::string name = std::string(c.name) + "_" + f.tag;
                std::string params = "(" + type + " a, " + type + " b)";
                std::string test = std::string(f.left) + " " + c.op + " " + f.right;
                s += "unsigned char " + name + params + " { " + f.setup + " return " + test + "; }\n";
                s += "unsigned char " + name + "_if" + params + " { " + f.setup + " if (" + test +
                     ") return 1; return 0; }\n";
                auto expected = [&c, is_signed](uint32_t a, uint32_t b) {
                    return c.holds(value_of(a, is_signed), value_of(b, is_signed));
                };
                functions.push_back({name, two16, expected});
                functions.push_back({name + "_if", two16, expected});
            }
        harness_program program = harness_build(s);
        run_functions(program, functions, {std::begin(edges), std::end(edges)});
    }
}

// A variable against constants on either side, among them 0, 1, -1, the
// extremes and constants whose bytes are 0x00 or 0xFF; the variable in the
// frame, in banked and in access RAM and behind a pointer.
TEST(Conditional16Sim, ComparisonsWithConstants) {
    const uint32_t constants[] = {0x0000, 0x0001, 0xFFFF, 0x7FFF, 0x8000, 0x00FF, 0xFF00, 0x0100, 0x1234, 0xFFFB};
    for (bool is_signed : {false, true}) {
        std::string type = is_signed ? "int" : "unsigned int";
        std::string s = globals(type);
        std::vector<function_case> functions;
        const form places[] = {{"s", "", "a", nullptr},
                               {"b", "gb = a;", "gb", nullptr},
                               {"a", "na = a;", "na", nullptr},
                               {"p", "gb = a; p = &gb;", "*p", nullptr}};
        for (const comparison &c : comparisons)
            for (uint32_t k : constants)
                for (const form &f : places) {
                    // A value behind a pointer has rules of its own only for
                    // *p > c on unsigned values and for *p == c and *p != c.
                    bool pointer = f.tag[0] == 'p';
                    bool own_rule = (!is_signed && c.name[0] == 'g' && c.name[1] == 't') || c.name[1] == 'q' ||
                                    c.name[0] == 'n';
                    if (pointer && !own_rule) continue;
                    char literal[32];
                    std::snprintf(literal, sizeof literal, "(%s)0x%04X", type.c_str(), k);
                    std::string base = std::string(c.name) + "_" + std::to_string(k) + "_" + f.tag;
                    std::string params = "(" + type + " a)";
                    std::string right = std::string(f.left) + " " + c.op + " " + literal;
                    std::string left = std::string(literal) + " " + c.op + " " + f.left;
                    int32_t kv = value_of(k, is_signed);
                    auto constant_right = [&c, is_signed, kv](uint32_t a, uint32_t) {
                        return c.holds(value_of(a, is_signed), kv);
                    };
                    s += "unsigned char " + base + "_r" + params + " { " + f.setup + " return " + right + "; }\n";
                    s += "unsigned char " + base + "_ri" + params + " { " + f.setup + " if (" + right +
                         ") return 1; return 0; }\n";
                    functions.push_back({base + "_r", one16, constant_right, true});
                    functions.push_back({base + "_ri", one16, constant_right, true});
                    if (pointer) continue;
                    s += "unsigned char " + base + "_l" + params + " { " + f.setup + " if (" + left +
                         ") return 1; return 0; }\n";
                    functions.push_back({base + "_l", one16,
                                         [&c, is_signed, kv](uint32_t a, uint32_t) {
                                             return c.holds(kv, value_of(a, is_signed));
                                         },
                                         true});
                }
        harness_program program = harness_build(s);
        std::vector<uint32_t> values(std::begin(edges), std::end(edges));
        for (uint32_t k : constants)
            for (uint32_t v : {k - 1, k, k + 1}) values.push_back(v & 0xFFFF);
        run_functions(program, functions, values);
    }
}

// A 16-bit operand against a byte widened to 16 bits, zero-extended
// (unsigned char) or sign-extended (signed char), on either side; the byte
// a parameter or a global, the 16-bit value a parameter or a global.
TEST(Conditional16Sim, ComparisonsWithWidenedBytes) {
    std::string s =
        "int gi; unsigned int gu; unsigned char gcu; signed char gcs;\n"
        "#pragma udata access fast\nnear int ni; near unsigned int nu; near unsigned char ncu; near signed char "
        "ncs;\n#pragma udata\n";
    std::vector<function_case> functions;
    struct widening {
        const char *tag, *wide, *byte, *gw, *nw, *gb, *nb;
        bool is_signed;
    };
    const widening widenings[] = {{"u", "unsigned int", "unsigned char", "gu", "nu", "gcu", "ncu", false},
                                  {"s", "int", "signed char", "gi", "ni", "gcs", "ncs", true}};
    for (const widening &w : widenings)
        for (const comparison &c : comparisons) {
            // The 16-bit operand and the byte: each a parameter, a banked
            // or an access-RAM global.
            struct place {
                const char *tag;
                std::string setup, name;
            };
            const place wides[] = {{"s", "", "a"}, {"b", std::string(w.gw) + " = a;", w.gw},
                                   {"a", std::string(w.nw) + " = a;", w.nw}};
            const place bytes[] = {{"s", "", "c"}, {"b", std::string(w.gb) + " = c;", w.gb},
                                   {"a", std::string(w.nb) + " = c;", w.nb}};
            for (const place &x : wides)
                for (const place &y : bytes) {
                    std::string base = std::string(w.tag) + c.name + "_" + x.tag + y.tag;
                    std::string params = "(" + std::string(w.wide) + " a, " + w.byte + " c)";
                    std::string setup = x.setup + " " + y.setup;
                    s += "unsigned char " + base + "_wb" + params + " { " + setup + " return " + x.name + " " + c.op +
                         " " + y.name + "; }\n";
                    s += "unsigned char " + base + "_bw" + params + " { " + setup + " if (" + y.name + " " + c.op +
                         " " + x.name + ") return 1; return 0; }\n";
                    bool sg = w.is_signed;
                    auto byte = [sg](uint32_t v) { return sg ? int32_t(int8_t(v)) : int32_t(uint8_t(v)); };
                    auto args = [](uint32_t a, uint32_t b) {
                        return std::vector<harness_arg>{arg16(a), arg8(b & 0xFF)};
                    };
                    functions.push_back({base + "_wb", args, [&c, sg, byte](uint32_t a, uint32_t b) {
                                             return c.holds(value_of(a, sg), byte(b));
                                         }});
                    functions.push_back({base + "_bw", args, [&c, sg, byte](uint32_t a, uint32_t b) {
                                             return c.holds(byte(b), value_of(a, sg));
                                         }});
                }
        }
    harness_program program = harness_build(s);
    // The bytes and the 16-bit values they equal, or miss by one, widened.
    run_functions(program, functions,
                  {0x0000, 0x0001, 0x007F, 0x0080, 0x0081, 0x00FF, 0x0100, 0x7FFF, 0x8000, 0xFF7F, 0xFF80, 0xFFFF});
}

// Values in program memory behind a pointer against a parameter, on either
// side.
TEST(Conditional16Sim, ComparisonsOfProgramMemoryValues) {
    // The edge values in a table in program memory, at ru.
    std::vector<uint32_t> values(std::begin(edges), std::end(edges));
    std::string s = "rom unsigned int ru[] = {";
    for (uint32_t v : values) s += (v == values[0] ? "" : ", ") + std::to_string(v) + "u";
    s += "};\n";
    std::vector<function_case> functions;
    for (bool is_signed : {false, true}) {
        std::string type = is_signed ? "int" : "unsigned int";
        for (const comparison &c : comparisons) {
            std::string base = std::string(is_signed ? "s" : "u") + c.name;
            std::string params = "(rom " + type + " *q, " + type + " b)";
            s += "unsigned char " + base + "_rl" + params + " { return *q " + c.op + " b; }\n";
            s += "unsigned char " + base + "_rr" + params + " { if (b " + c.op + " *q) return 1; return 0; }\n";
            for (const char *side : {"_rl", "_rr"}) {
                bool left = side[2] == 'l';
                functions.push_back({base + side,
                                     [&values](uint32_t a, uint32_t b) {
                                         uint32_t i = 0;
                                         while (values[i] != a) i++;
                                         return std::vector<harness_arg>{arg_address("ru", 2 * i), arg16(b)};
                                     },
                                     [&c, is_signed, left](uint32_t a, uint32_t b) {
                                         int32_t x = value_of(a, is_signed), y = value_of(b, is_signed);
                                         return left ? c.holds(x, y) : c.holds(y, x);
                                     }});
            }
        }
    }
    harness_program program = harness_build(s);
    ASSERT_TRUE(program.ok) << program.error;
    run_functions(program, functions, values);
}

// Tests of a whole value for non-zero, and of a masked byte: x & c with the
// mask's set bits in one byte reads only that byte.
TEST(Conditional16Sim, TestsForNonZero) {
    std::string s = globals("unsigned int") + "rom unsigned int rv[4] = {0x0000, 0x0080, 0x8000, 0x0180};\n";
    std::vector<function_case> functions;
    const form places[] = {{"s", "", "a", nullptr},
                           {"b", "gb = a;", "gb", nullptr},
                           {"a", "na = a;", "na", nullptr},
                           {"p", "gb = a; p = &gb;", "*p", nullptr}};
    const uint32_t masks[] = {0x0000, 0x0001, 0x0080, 0x00FF, 0x0100, 0x8000, 0xFF00, 0x0180, 0xFFFF};
    for (const form &f : places) {
        std::string base = std::string("t_") + f.tag;
        s += "unsigned char " + base + "(unsigned int a) { " + f.setup + " if (" + f.left + ") return 1; return 0; }\n";
        s += "unsigned char " + base + "_not(unsigned int a) { " + f.setup + " return !" + f.left + "; }\n";
        functions.push_back({base, one16, [](uint32_t a, uint32_t) { return a != 0; }, true});
        functions.push_back({base + "_not", one16, [](uint32_t a, uint32_t) { return a == 0; }, true});
        // Masked values behind a pointer are computed in full (by other
        // rules than the tests').
        if (f.tag[0] == 'p') continue;
        for (uint32_t m : masks) {
            std::string name = base + "_m" + std::to_string(m);
            char mask[16];
            std::snprintf(mask, sizeof mask, "0x%04X", m);
            s += "unsigned char " + name + "(unsigned int a) { " + f.setup + " if (" + f.left + " & " + mask +
                 ") return 1; return 0; }\n";
            s += "unsigned char " + name + "_l(unsigned int a) { " + f.setup + " if (" + mask + " & " + f.left +
                 ") return 1; return 0; }\n";
            functions.push_back({name, one16, [m](uint32_t a, uint32_t) { return (a & m) != 0; }, true});
            functions.push_back({name + "_l", one16, [m](uint32_t a, uint32_t) { return (a & m) != 0; }, true});
        }
    }
    // Program memory: the high and the low byte masked.
    s += "unsigned char t_rom_lo(rom unsigned int *q) { if (*q & 0x0080) return 1; return 0; }\n"
         "unsigned char t_rom_hi(rom unsigned int *q) { if (0x8000 & *q) return 1; return 0; }\n";
    harness_program program = harness_build(s);
    std::vector<uint32_t> values(std::begin(edges), std::end(edges));
    values.push_back(0x0180);
    values.push_back(0x1200);
    run_functions(program, functions, values);
    const uint32_t rom_values[] = {0x0000, 0x0080, 0x8000, 0x0180};
    for (uint32_t i = 0; i < 4; i++) {
        harness_result lo = harness_call(program, "t_rom_lo", {arg_address("rv", 2 * i)}, 1);
        harness_result hi = harness_call(program, "t_rom_hi", {arg_address("rv", 2 * i)}, 1);
        ASSERT_TRUE(lo.ok && hi.ok) << lo.message << hi.message;
        EXPECT_EQ(lo.value, (rom_values[i] & 0x0080) ? 1u : 0u) << i;
        EXPECT_EQ(hi.value, (rom_values[i] & 0x8000) ? 1u : 0u) << i;
    }
}

// c ? x : y of 16 and 24 bits: the value returned, stored into a banked and
// an access-RAM global and used as an operand (computed into a temporary),
// under each kind of condition (a < 0 leaves C set when true, a < b C clear,
// == and != and the test of a the zero flag).
TEST(Conditional16Sim, ConditionalExpressions) {
    std::string s =
        "int gr; short long gr24;\n#pragma udata access fast\nnear int nr; near short long nr24;\n#pragma udata\n";
    struct condition {
        const char *tag, *text;
        std::function<bool(int32_t, int32_t)> holds;
    };
    const condition conditions[] = {
        {"neg", "a < 0", [](int32_t a, int32_t) { return a < 0; }},
        {"lt", "a < b", [](int32_t a, int32_t b) { return a < b; }},
        {"ge", "a >= b", [](int32_t a, int32_t b) { return a >= b; }},
        {"eq", "a == b", [](int32_t a, int32_t b) { return a == b; }},
        {"ne", "a != b", [](int32_t a, int32_t b) { return a != b; }},
        {"nz", "a", [](int32_t a, int32_t) { return a != 0; }},
    };
    struct width {
        const char *tag, *type, *banked, *near;
        int bytes;
        uint32_t x, y;
    };
    const width widths[] = {{"16", "int", "gr", "nr", 2, 0x1234, 0xFEDC},
                            {"24", "short long", "gr24", "nr24", 3, 0x123456, 0xFEDCBA}};
    struct function {
        std::string name;
        const condition *c;
        const width *w;
        uint32_t plus;
    };
    std::vector<function> functions;
    for (const width &w : widths)
        for (const condition &c : conditions) {
            std::string base = std::string("c") + w.tag + "_" + c.tag;
            std::string params = std::string("(int a, int b, ") + w.type + " x, " + w.type + " y)";
            std::string e = std::string("(") + c.text + " ? x : y)", t = w.type;
            s += t + " " + base + "_ret" + params + " { return " + e + "; }\n";
            s += t + " " + base + "_gb" + params + " { " + w.banked + " = " + e + "; return " + w.banked + "; }\n";
            s += t + " " + base + "_ga" + params + " { " + w.near + " = " + e + "; return " + w.near + "; }\n";
            for (const char *form : {"_ret", "_gb", "_ga"}) functions.push_back({base + form, &c, &w, 0});
            if (w.bytes == 2) {
                s += t + " " + base + "_op" + params + " { return " + e + " + 1; }\n";
                functions.push_back({base + "_op", &c, &w, 1});
            }
        }
    harness_program program = harness_build(s);
    ASSERT_TRUE(program.ok) << program.error;
    const uint32_t values[] = {0x0000, 0x0001, 0x7FFF, 0x8000, 0xFFFF};
    for (const function &f : functions)
        for (uint32_t a : values)
            for (uint32_t b : values) {
                const width &w = *f.w;
                auto arg = [&w](uint32_t v) { return w.bytes == 2 ? arg16(v) : arg24(v); };
                harness_result r = harness_call(program, f.name, {arg16(a), arg16(b), arg(w.x), arg(w.y)}, w.bytes);
                ASSERT_TRUE(r.ok) << f.name << ": " << r.message;
                uint32_t v = f.c->holds(value_of(a, true), value_of(b, true)) ? w.x : w.y;
                EXPECT_EQ(r.value, harness_truncate(v + f.plus, w.bytes))
                    << f.name << "(0x" << std::hex << a << ", 0x" << b << ")";
            }
}

}  // namespace
