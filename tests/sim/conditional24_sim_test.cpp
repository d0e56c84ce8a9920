// The 24- and 32-bit compares on the simulator: every comparison, signed
// and unsigned, of parameters (frame values), globals in banked and in
// access RAM, values behind a data pointer and in program memory, a byte
// in W widened with its sign, and constants, over pairs on both sides of
// each boundary of the width; equality, tests for zero and the 24-bit
// conditional expression. One compiler run per table, every case called on
// one load.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "harness.h"

using namespace kz;

namespace {

// One width: its bytes and its C types.
struct width {
    int bytes;
    const char *unsigned_type, *signed_type;
    uint32_t mask() const { return bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1; }
    uint32_t top() const { return 1u << (8 * bytes - 1); }
    // A value with a different byte in every place.
    uint32_t pattern() const { return bytes == 4 ? 0x12345678u : 0x123456u; }
    int64_t value(uint32_t raw, bool is_signed) const {
        raw &= mask();
        return is_signed && (raw & top()) ? static_cast<int64_t>(raw) - (int64_t{1} << (8 * bytes)) : raw;
    }
    std::string type(bool is_signed) const { return is_signed ? signed_type : unsigned_type; }
};
const width short_long{3, "unsigned short long", "short long"};
const width long_int{4, "unsigned long", "long"};

struct comparison {
    const char *name, *op;
    std::function<bool(int64_t, int64_t)> holds;
};
const comparison comparisons[] = {
    {"lt", "<", [](int64_t a, int64_t b) { return a < b; }},
    {"gt", ">", [](int64_t a, int64_t b) { return a > b; }},
    {"le", "<=", [](int64_t a, int64_t b) { return a <= b; }},
    {"ge", ">=", [](int64_t a, int64_t b) { return a >= b; }},
    {"eq", "==", [](int64_t a, int64_t b) { return a == b; }},
    {"ne", "!=", [](int64_t a, int64_t b) { return a != b; }},
};

// Pairs around each boundary: equal, one apart, apart only in the low byte
// or only in the top byte, on both sides of the sign bit and of 0.
std::vector<std::pair<uint32_t, uint32_t>> boundary_pairs(const width &w) {
    uint32_t m = w.mask(), hi = 1u << (8 * (w.bytes - 1));
    const uint32_t bases[] = {0, 1, 0xFF, 0x100, w.top() - 1, w.top(), m, w.pattern()};
    const uint32_t deltas[] = {0, 1, m, 0x100, m - 0xFF, hi, m - hi + 1};  // +0, +1, -1, +0x100, -0x100, +-top byte
    std::set<std::pair<uint32_t, uint32_t>> pairs;
    for (uint32_t b : bases)
        for (uint32_t d : deltas) {
            uint32_t other = (b + d) & m;
            pairs.insert({b, other});
            pairs.insert({other, b});
        }
    pairs.insert({0, w.top()});
    pairs.insert({w.top() - 1, m});
    return {pairs.begin(), pairs.end()};
}

harness_arg arg(const width &w, uint32_t v) { return w.bytes == 4 ? arg32(v) : arg24(v); }

struct function_case {
    std::string name;
    bool is_signed;
    std::function<bool(int64_t, int64_t)> expected;
};

// Every function called with every pair as its two parameters; the result
// is the truth value, 0 or 1.
void run_pairs(harness_program &program, const width &w, const std::vector<function_case> &functions) {
    ASSERT_TRUE(program.ok) << program.error;
    auto pairs = boundary_pairs(w);
    for (const function_case &f : functions)
        for (auto [a, b] : pairs) {
            harness_result r = harness_call(program, f.name, {arg(w, a), arg(w, b)}, 1);
            ASSERT_TRUE(r.ok) << f.name << ": " << r.message;
            bool want = f.expected(w.value(a, f.is_signed), w.value(b, f.is_signed));
            EXPECT_EQ(r.value, want ? 1u : 0u) << f.name << std::hex << "(0x" << a << ", 0x" << b << ")";
        }
}

// The operands of the two-operand table: how a function makes its left
// (or right) operand from the parameter a (or b). Globals g and h are
// banked, m and n in the access bank, p points at g.
struct place_form {
    const char *tag;
    const char *left_setup, *left;
    const char *right_setup, *right;
    bool unsigned_only = false;  // no signed rule takes this pair
};
const place_form places[] = {
    {"", "", "a", "", "b"},
    {"_gs", "g = a;", "g", "", "b"},
    {"_sg", "", "a", "g = b;", "g"},
    {"_ms", "m = a;", "m", "", "b"},
    {"_sm", "", "a", "m = b;", "m"},
    {"_gh", "g = a;", "g", "h = b;", "h"},
    {"_gm", "g = a;", "g", "m = b;", "m"},
    {"_mg", "m = a;", "m", "g = b;", "g"},
    {"_mn", "m = a;", "m", "n = b;", "n"},
    {"_ps", "g = a; p = &g;", "*p", "", "b"},
    {"_sp", "", "a", "g = b; p = &g;", "*p"},
    {"_pm", "g = a; p = &g;", "*p", "m = b;", "m"},
    {"_mp", "m = a;", "m", "g = b; p = &g;", "*p", true},
    {"_ph", "g = a; p = &g;", "*p", "h = b;", "h"},
    {"_hp", "h = a;", "h", "g = b; p = &g;", "*p", true},
};

std::string globals(const width &w, bool is_signed, const std::string &suffix) {
    std::string t = w.type(is_signed);
    return t + " g" + suffix + ", h" + suffix + "; " + t + " *p" + suffix + ";\n#pragma udata access fast" + suffix +
           "\nnear " + t + " m" + suffix + ", n" + suffix + ";\n#pragma udata\n";
}

// Replaces the global names g, h, m, n, p in a snippet with their
// signedness's copies.
std::string rename(std::string s, const std::string &suffix) {
    std::string out;
    for (size_t i = 0; i < s.size(); i++) {
        out += s[i];
        bool name = std::string("ghmnp").find(s[i]) != std::string::npos;
        bool alone = (i == 0 || !isalnum(static_cast<unsigned char>(s[i - 1]))) &&
                     (i + 1 == s.size() || !isalnum(static_cast<unsigned char>(s[i + 1])));
        if (name && alone) out += suffix;
    }
    return out;
}

void two_operand_table(const width &w) {
    std::string s;
    std::vector<function_case> functions;
    for (bool is_signed : {false, true}) {
        std::string sfx = is_signed ? "s" : "u", t = w.type(is_signed);
        s += globals(w, is_signed, sfx);
        for (const comparison &c : comparisons)
            for (const place_form &f : places) {
                if (is_signed && f.unsigned_only) continue;
                std::string name = sfx + c.name + f.tag;
                s += "unsigned char " + name + "(" + t + " a, " + t + " b) { " + rename(f.left_setup, sfx) +
                     rename(f.right_setup, sfx) + " return " + rename(f.left, sfx) + " " + c.op + " " +
                     rename(f.right, sfx) + "; }\n";
                functions.push_back({name, is_signed, c.holds});
            }
        // In a branch rather than as a value.
        for (const comparison &c : comparisons) {
            std::string name = sfx + c.name + "_if";
            s += "unsigned char " + name + "(" + t + " a, " + t + " b) { if (a " + c.op + " b) return 1; return 0; }\n";
            functions.push_back({name, is_signed, c.holds});
        }
    }
    harness_program program = harness_build(s);
    run_pairs(program, w, functions);
}

TEST(Conditional24Sim, ComparisonsOfTwoShortLongs) { two_operand_table(short_long); }
TEST(Conditional24Sim, ComparisonsOfTwoLongs) { two_operand_table(long_int); }

// The constants of a width that the tables compare with: 0, 1, -1, the
// extremes, and values with 0x00 and 0xFF bytes.
std::vector<uint32_t> edge_constants(const width &w) {
    uint32_t m = w.mask();
    return {0, 1, m, w.top() - 1, w.top(), 0xFF, 0x100, 0x00FF00FFu & m, 0xFF00FF00u & m, w.pattern()};
}

// One parameter against each constant on either side, the parameter in a
// frame slot, a banked or an access-RAM global, behind a pointer or in
// program memory (through a pointer to program memory passed as well);
// each called with values on both sides of every constant.
void constant_table(const width &w, bool is_signed) {
    std::string s = "";
    struct case_ {
        std::string name;
        bool is_signed;
        const comparison *c;
        uint32_t k;
        bool const_left;
    };
    std::vector<case_> cases;
    const place_form forms[] = {
        {"", "", "a", "", ""},         {"_g", "g = a;", "g", "", ""},
        {"_m", "m = a;", "m", "", ""}, {"_p", "g = a; p = &g;", "*p", "", ""},
        {"_r", "", "*q", "", ""},
    };
    std::string sfx = is_signed ? "s" : "u", t = w.type(is_signed);
    s += globals(w, is_signed, sfx);
    for (const comparison &c : comparisons)
        for (uint32_t k : edge_constants(w))
            for (const place_form &f : forms)
                for (bool const_left : {false, true}) {
                    // Signed, a value behind a pointer has rules only
                    // for x < k and k > x (and their negations), one in
                    // program memory none.
                    std::string tag = f.tag, op = c.name;
                    bool lt_like = op == "lt" || op == "ge", gt_like = op == "gt" || op == "le";
                    if (is_signed && tag == "_p" && ((lt_like && const_left) || (gt_like && !const_left))) continue;
                    if (is_signed && tag == "_r" && (lt_like || gt_like)) continue;
                    // A test of a pointed-to value for 0 has no rule.
                    if (tag == "_p" && k == 0) continue;
                    char hex[16];
                    snprintf(hex, sizeof hex, "%x", k);
                    std::string name = sfx + c.name + "_" + hex + f.tag + (const_left ? "_l" : "_r");
                    std::string literal = "(" + t + ")0x" + hex, x = rename(f.left, sfx);
                    s += "unsigned char " + name + "(" + t + " a, rom " + t + " *q) { " +
                         rename(f.left_setup, sfx) + " return " + (const_left ? literal : x) + " " + c.op + " " +
                         (const_left ? x : literal) + "; }\n";
                    cases.push_back({name, is_signed, &c, k, const_left});
                }
    // The values of the parameter: the edges and each constant's
    // neighbours, also kept in program memory for the _r forms.
    std::set<uint32_t> values;
    for (uint32_t k : edge_constants(w))
        for (uint32_t d : {0u, 1u, w.mask()}) values.insert((k + d) & w.mask());
    s += "rom " + w.type(false) + " table[] = {";
    for (uint32_t v : values) s += std::to_string(v) + "ul, ";
    s += "};\n";
    harness_program program = harness_build(s);
    ASSERT_TRUE(program.ok) << program.error;
    for (const case_ &c : cases) {
        uint32_t i = 0;
        for (uint32_t a : values) {
            harness_result r = harness_call(program, c.name, {arg(w, a), arg_address("table", w.bytes * i++)}, 1);
            ASSERT_TRUE(r.ok) << c.name << ": " << r.message;
            int64_t x = w.value(a, c.is_signed), k = w.value(c.k, c.is_signed);
            bool want = c.const_left ? c.c->holds(k, x) : c.c->holds(x, k);
            EXPECT_EQ(r.value, want ? 1u : 0u) << c.name << std::hex << "(0x" << a << ")";
        }
    }
}

TEST(Conditional24Sim, UnsignedShortLongsAgainstConstants) { constant_table(short_long, false); }
TEST(Conditional24Sim, SignedShortLongsAgainstConstants) { constant_table(short_long, true); }
TEST(Conditional24Sim, UnsignedLongsAgainstConstants) { constant_table(long_int, false); }
TEST(Conditional24Sim, SignedLongsAgainstConstants) { constant_table(long_int, true); }

// Values in program memory, read through a pointer to program memory,
// against a parameter and (unsigned) a banked and an access-RAM global,
// and tested for zero; signed and unsigned.
void program_memory_table(const width &w) {
    auto pairs = boundary_pairs(w);
    std::string s = globals(w, false, "u") + globals(w, true, "s");
    s += "rom " + w.type(false) + " table[] = {";
    for (auto [a, b] : pairs) s += std::to_string(a) + "ul, ";
    s += "};\n";
    struct case_ {
        std::string name;
        bool is_signed;
        std::function<bool(int64_t, int64_t)> expected;  // of the table's value and the parameter
    };
    std::vector<case_> cases;
    for (bool is_signed : {false, true}) {
        std::string sfx = is_signed ? "s" : "u", t = w.type(is_signed);
        std::string params = "(rom " + t + " *q, " + t + " b)";
        for (const comparison &c : comparisons) {
            auto holds = c.holds;
            std::string base = sfx + c.name + "_rom";
            s += "unsigned char " + base + "_l" + params + " { return *q " + c.op + " b; }\n";
            s += "unsigned char " + base + "_r" + params + " { return b " + c.op + " *q; }\n";
            cases.push_back({base + "_l", is_signed, holds});
            cases.push_back({base + "_r", is_signed, [holds](int64_t x, int64_t y) { return holds(y, x); }});
            if (is_signed) continue;  // no signed rule reads a global with it
            for (std::string global : {"g", "m"}) {
                std::string v = global + sfx, tag = base + "_" + global;
                s += "unsigned char " + tag + "l" + params + " { " + v + " = b; return *q " + c.op + " " + v + "; }\n";
                s += "unsigned char " + tag + "r" + params + " { " + v + " = b; return " + v + " " + c.op + " *q; }\n";
                cases.push_back({tag + "l", is_signed, holds});
                cases.push_back({tag + "r", is_signed, [holds](int64_t x, int64_t y) { return holds(y, x); }});
            }
        }
        s += "unsigned char " + sfx + "nonzero_rom" + params + " { if (*q) return 1; return 0; }\n";
        cases.push_back({sfx + "nonzero_rom", is_signed, [](int64_t x, int64_t) { return x != 0; }});
    }
    harness_program program = harness_build(s);
    ASSERT_TRUE(program.ok) << program.error;
    for (const case_ &c : cases)
        for (size_t i = 0; i < pairs.size(); i++) {
            auto [a, b] = pairs[i];
            harness_result r = harness_call(program, c.name, {arg_address("table", w.bytes * i), arg(w, b)}, 1);
            ASSERT_TRUE(r.ok) << c.name << ": " << r.message;
            bool want = c.expected(w.value(a, c.is_signed), w.value(b, c.is_signed));
            EXPECT_EQ(r.value, want ? 1u : 0u) << c.name << std::hex << "(0x" << a << ", 0x" << b << ")";
        }
}

TEST(Conditional24Sim, ShortLongsInProgramMemory) { program_memory_table(short_long); }
TEST(Conditional24Sim, LongsInProgramMemory) { program_memory_table(long_int); }

// A frame value against a byte computed into W (xored with a global that
// stays 0) and widened with its sign, on either side, and the tests of a
// frame value, a banked and an access-RAM global for zero.
void widened_byte_table(const width &w) {
    std::string s = "signed char zero;\n" + globals(w, true, "s");
    std::string t = w.type(true);
    std::vector<function_case> functions;
    for (const comparison &c : comparisons) {
        std::string name = std::string("s") + c.name + "_w";
        std::string byte = "(" + t + ")(signed char)(c ^ zero)";
        s += "unsigned char " + name + "l(" + t + " a, signed char c) { return " + byte + " " + c.op + " a; }\n";
        s += "unsigned char " + name + "r(" + t + " a, signed char c) { return a " + c.op + " " + byte + "; }\n";
        auto holds = c.holds;
        functions.push_back({name + "l", true, [holds](int64_t a, int64_t c) { return holds(c, a); }});
        functions.push_back({name + "r", true, holds});
    }
    const char *tests[][2] = {{"t_frame", "a"}, {"t_banked", "gs = a, gs"}, {"t_access", "ms = a, ms"}};
    for (auto &f : tests) {
        s += std::string("unsigned char ") + f[0] + "(" + t + " a, signed char c) { if (" + f[1] +
             ") return 1; return 0; }\n";
        s += std::string("unsigned char ") + f[0] + "_not(" + t + " a, signed char c) { if (!(" + f[1] +
             ")) return 1; return 0; }\n";
        functions.push_back({f[0], true, [](int64_t a, int64_t) { return a != 0; }});
        functions.push_back({std::string(f[0]) + "_not", true, [](int64_t a, int64_t) { return a == 0; }});
    }
    harness_program program = harness_build(s);
    ASSERT_TRUE(program.ok) << program.error;
    uint32_t m = w.mask();
    const uint32_t values[] = {
        0,        1,        0x7E,     0x7F,  0x80, 0x81,    0xFF,        0x100,           m - 0x80,
        m - 0x7F, m - 0x7E, m - 0xFF, m - 1, m,    w.top(), w.top() - 1, m & 0xFFFFFF7Fu, 0x17F,
        m - 0x17F};
    const uint32_t bytes[] = {0x00, 0x01, 0x7F, 0x80, 0x81, 0xFE, 0xFF};
    for (const function_case &f : functions)
        for (uint32_t a : values)
            for (uint32_t c : bytes) {
                harness_result r = harness_call(program, f.name, {arg(w, a), arg8(c)}, 1);
                ASSERT_TRUE(r.ok) << f.name << ": " << r.message;
                bool want = f.expected(w.value(a, true), static_cast<int8_t>(c));
                EXPECT_EQ(r.value, want ? 1u : 0u) << f.name << std::hex << "(0x" << a << ", 0x" << c << ")";
            }
}

TEST(Conditional24Sim, ShortLongsAgainstAWidenedByte) { widened_byte_table(short_long); }
TEST(Conditional24Sim, LongsAgainstAWidenedByte) { widened_byte_table(long_int); }

// c ? x : y of short longs, returned and stored into a banked and an
// access-RAM global, under conditions that leave each flag: a compare
// (C), its negation, equality (Z), a zero test and a sign test.
TEST(Conditional24Sim, ConditionalExpressions) {
    std::string s = globals(short_long, true, "s") + globals(short_long, false, "u");
    struct case_ {
        std::string name;
        bool is_signed;
        std::function<bool(int64_t, int64_t)> condition;
        int where;  // 0 returned, 1 stored into g, 2 into m
    };
    std::vector<case_> cases;
    struct condition {
        const char *tag, *text;
        bool is_signed;
        std::function<bool(int64_t, int64_t)> holds;
    } conditions[] = {
        {"lt", "a < b", true, [](int64_t a, int64_t b) { return a < b; }},
        {"ge", "a >= b", true, [](int64_t a, int64_t b) { return a >= b; }},
        {"ult", "a < b", false, [](int64_t a, int64_t b) { return a < b; }},
        {"ugt", "a > b", false, [](int64_t a, int64_t b) { return a > b; }},
        {"eq", "a == b", true, [](int64_t a, int64_t b) { return a == b; }},
        {"ne", "a != b", false, [](int64_t a, int64_t b) { return a != b; }},
        {"nz", "a", false, [](int64_t a, int64_t) { return a != 0; }},
        {"z", "!a", true, [](int64_t a, int64_t) { return a == 0; }},
        {"neg", "a < 0", true, [](int64_t a, int64_t) { return a < 0; }},
        {"pos", "0 < a", false, [](int64_t a, int64_t) { return a != 0; }},
    };
    for (const condition &c : conditions) {
        std::string sfx = c.is_signed ? "s" : "u", t = short_long.type(c.is_signed);
        std::string params = "(" + t + " a, " + t + " b)", choice = "(" + std::string(c.text) + ") ? a : b";
        s += t + " sel_" + c.tag + params + " { return " + choice + "; }\n";
        s += "void set_g_" + std::string(c.tag) + params + " { g" + sfx + " = " + choice + "; }\n";
        s += "void set_m_" + std::string(c.tag) + params + " { m" + sfx + " = " + choice + "; }\n";
        cases.push_back({std::string("sel_") + c.tag, c.is_signed, c.holds, 0});
        cases.push_back({std::string("set_g_") + c.tag, c.is_signed, c.holds, 1});
        cases.push_back({std::string("set_m_") + c.tag, c.is_signed, c.holds, 2});
    }
    harness_program program = harness_build(s);
    ASSERT_TRUE(program.ok) << program.error;
    for (const case_ &c : cases)
        for (auto [a, b] : boundary_pairs(short_long)) {
            harness_result r = harness_call(program, c.name, {arg24(a), arg24(b)}, c.where == 0 ? 3 : 0);
            ASSERT_TRUE(r.ok) << c.name << ": " << r.message;
            uint32_t got =
                c.where == 0
                    ? r.value
                    : harness_read(program, std::string(c.where == 1 ? "g" : "m") + (c.is_signed ? "s" : "u"), 3);
            bool pick_a = c.condition(short_long.value(a, c.is_signed), short_long.value(b, c.is_signed));
            EXPECT_EQ(got, pick_a ? a : b) << c.name << std::hex << "(0x" << a << ", 0x" << b << ")";
        }
}

}  // namespace
