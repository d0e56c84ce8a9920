// The 8-bit compares on the simulator: every comparison, signed and
// unsigned, of parameters, globals in banked and in access RAM, a value in
// W and constants, over the edge values of a byte; equality and tests for
// zero. One compiler run per table, every case called on one load.
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"

using namespace kz;

namespace {

const uint32_t edges[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};

using byte_relation = std::function<bool(uint32_t, uint32_t)>;

// The six comparisons, as C defines them on two bytes taken unsigned or
// signed.
struct comparison {
    const char *name;
    std::function<bool(int, int)> holds;
};
const comparison comparisons[] = {
    {"lt", [](int a, int b) { return a < b; }},  {"gt", [](int a, int b) { return a > b; }},
    {"le", [](int a, int b) { return a <= b; }}, {"ge", [](int a, int b) { return a >= b; }},
    {"eq", [](int a, int b) { return a == b; }}, {"ne", [](int a, int b) { return a != b; }},
};
int as_signed(uint32_t byte) { return static_cast<int8_t>(byte); }
int as_unsigned(uint32_t byte) { return static_cast<uint8_t>(byte); }

// Every function of the program called for every pair of edge values of its
// two byte parameters (a function of one parameter gets the first only).
struct function_case {
    std::string name;
    int parameters;
    byte_relation expected;
};

void run_functions(harness_program &program, const std::vector<function_case> &functions) {
    ASSERT_TRUE(program.ok) << program.error;
    for (const function_case &f : functions)
        for (uint32_t a : edges)
            for (uint32_t b : edges) {
                if (f.parameters < 2 && b != edges[0]) continue;
                std::vector<harness_arg> args{arg8(a)};
                if (f.parameters == 2) args.push_back(arg8(b));
                harness_result r = harness_call(program, f.name, args, 1);
                ASSERT_TRUE(r.ok) << f.name << ": " << r.message;
                EXPECT_EQ(r.value, f.expected(a, b) ? 1u : 0u) << f.name << "(" << a << ", " << b << ")";
            }
}

// The comparisons of two parameters (frame bytes), of a parameter and a
// value computed into W (xored with a global that stays 0), one read
// through a pointer, and a global in banked or in access RAM, each on
// either side. The globals are set from the arguments first.
std::string two_operand_source() {
    std::string s =
        "unsigned char gu, zero; signed char gs; unsigned char *pu; signed char *ps;\n"
        "#pragma udata access fast\nnear unsigned char nu; near signed char ns;\n#pragma udata\n";
    const char *ops[] = {"<", ">", "<=", ">=", "==", "!="};
    for (int i = 0; i < 6; i++) {
        std::string n = comparisons[i].name, op = ops[i];
        for (const char *t : {"unsigned", "signed"}) {
            std::string p = t[0] == 'u' ? "u" : "s", type = std::string(t) + " char";
            std::string params = "(" + type + " a, " + type + " b)";
            std::string g = "g" + p, near = "n" + p;
            s += "unsigned char " + p + n + params + " { return a " + op + " b; }\n";
            s += "unsigned char " + p + n + "_wl" + params + " { return (" + type + ")(a ^ zero) " + op + " b; }\n";
            s += "unsigned char " + p + n + "_wr" + params + " { return a " + op + " (" + type + ")(b ^ zero); }\n";
            std::string ptr = "p" + p;
            s += "unsigned char " + p + n + "_pl" + params + " { " + g + " = a; " + ptr + " = &" + g + "; return *" +
                 ptr + " " + op + " b; }\n";
            s += "unsigned char " + p + n + "_pr" + params + " { " + g + " = b; " + ptr + " = &" + g + "; return a " +
                 op + " *" + ptr + "; }\n";
            s += "unsigned char " + p + n + "_gr" + params + " { " + g + " = b; return a " + op + " " + g + "; }\n";
            s += "unsigned char " + p + n + "_gl" + params + " { " + g + " = a; return " + g + " " + op + " b; }\n";
            s += "unsigned char " + p + n + "_nr" + params + " { " + near + " = b; return a " + op + " " + near +
                 "; }\n";
            s += "unsigned char " + p + n + "_nl" + params + " { " + near + " = a; return " + near + " " + op +
                 " b; }\n";
        }
    }
    return s;
}

TEST(Conditional8Sim, ComparisonsOfTwoBytes) {
    harness_program program = harness_build(two_operand_source());
    std::vector<function_case> functions;
    for (const comparison &c : comparisons)
        for (bool is_signed : {false, true}) {
            auto value = is_signed ? as_signed : as_unsigned;
            byte_relation expected = [&c, value](uint32_t a, uint32_t b) { return c.holds(value(a), value(b)); };
            std::string base = std::string(is_signed ? "s" : "u") + c.name;
            for (const char *form : {"", "_wl", "_wr", "_pl", "_pr", "_gr", "_gl", "_nr", "_nl"})
                functions.push_back({base + form, 2, expected});
        }
    run_functions(program, functions);
}

// A parameter against each edge constant on either side, and the tests of
// a byte for zero and non-zero.
TEST(Conditional8Sim, ComparisonsWithConstants) {
    std::string s;
    std::vector<function_case> functions;
    const char *ops[] = {"<", ">", "<=", ">=", "==", "!="};
    const int constants[] = {0, 1, 0x7F, 0x80, 0xFF, -1, -128, 5, -3};
    for (int i = 0; i < 6; i++)
        for (bool is_signed : {false, true})
            for (int k : constants) {
                // Only the constants of the parameter's type.
                if (is_signed ? (k > 0x7F) : (k < 0)) continue;
                std::string type = is_signed ? "signed char" : "unsigned char";
                std::string tag = std::string(is_signed ? "s" : "u") + comparisons[i].name + "_" +
                                  (k < 0 ? "m" + std::to_string(-k) : std::to_string(k));
                std::string literal = "(" + type + ")" + (k < 0 ? "(" + std::to_string(k) + ")" : std::to_string(k));
                s += "unsigned char " + tag + "_r(" + type + " a) { return a " + ops[i] + " " + literal + "; }\n";
                s += "unsigned char " + tag + "_l(" + type + " a) { return " + literal + " " + ops[i] + " a; }\n";
                auto value = is_signed ? as_signed : as_unsigned;
                const comparison &c = comparisons[i];
                functions.push_back(
                    {tag + "_r", 1, [&c, value, k](uint32_t a, uint32_t) { return c.holds(value(a), k); }});
                functions.push_back(
                    {tag + "_l", 1, [&c, value, k](uint32_t a, uint32_t) { return c.holds(k, value(a)); }});
            }
    s += "unsigned char gu;\n#pragma udata access fast\nnear unsigned char nu;\n#pragma udata\n"
         "unsigned char t_param(unsigned char a) { if (a) return 1; return 0; }\n"
         "unsigned char t_not(unsigned char a) { if (!a) return 1; return 0; }\n"
         "unsigned char t_banked(unsigned char a) { gu = a; if (gu) return 1; return 0; }\n"
         "unsigned char t_access(unsigned char a) { nu = a; if (nu) return 1; return 0; }\n"
         "unsigned char zero;\n"
         "unsigned char t_w(unsigned char a) { if ((unsigned char)(a ^ zero)) return 1; return 0; }\n";
    byte_relation nonzero = [](uint32_t a, uint32_t) { return a != 0; };
    functions.push_back({"t_param", 1, nonzero});
    functions.push_back({"t_not", 1, [](uint32_t a, uint32_t) { return a == 0; }});
    for (const char *f : {"t_banked", "t_access", "t_w"}) functions.push_back({f, 1, nonzero});
    harness_program program = harness_build(s);
    run_functions(program, functions);
}

// Bytes in program memory behind a pointer, read through TBLPTR, against a
// parameter on either side.
TEST(Conditional8Sim, ComparisonsOfProgramMemoryBytes) {
    harness_program program = harness_build(
        "rom unsigned char ru[5] = {0x00, 0x01, 0x7F, 0x80, 0xFF};\n"
        "unsigned char ult_rom(rom unsigned char *q, unsigned char b) { return *q < b; }\n"
        "unsigned char ugt_rom(rom unsigned char *q, unsigned char b) { return b > *q; }\n"
        "unsigned char slt_rom(rom signed char *q, signed char b) { return *q < b; }\n"
        "unsigned char sgt_rom(rom signed char *q, signed char b) { return b > *q; }\n");
    ASSERT_TRUE(program.ok) << program.error;
    for (uint32_t i = 0; i < 5; i++)
        for (uint32_t b : edges) {
            uint32_t a = edges[i];
            struct {
                const char *name;
                bool expected;
            } cases[] = {{"ult_rom", as_unsigned(a) < as_unsigned(b)},
                         {"ugt_rom", as_unsigned(b) > as_unsigned(a)},
                         {"slt_rom", as_signed(a) < as_signed(b)},
                         {"sgt_rom", as_signed(b) > as_signed(a)}};
            for (const auto &c : cases) {
                harness_result r = harness_call(program, c.name, {arg_address("ru", i), arg8(b)}, 1);
                ASSERT_TRUE(r.ok) << c.name << ": " << r.message;
                EXPECT_EQ(r.value, c.expected ? 1u : 0u) << c.name << "(" << a << ", " << b << ")";
            }
        }
}

}  // namespace
