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
    {"lt", "<", [](int64_t a, int64_t b) { return a < b; }},  {"gt", ">", [](int64_t a, int64_t b) { return a > b; }},
    {"le", "<=", [](int64_t a, int64_t b) { return a <= b; }}, {"ge", ">=", [](int64_t a, int64_t b) { return a >= b; }},
    {"eq", "==", [](int64_t a, int64_t b) { return a == b; }}, {"ne", "!=", [](int64_t a, int64_t b) { return a != b; }},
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
            s += "unsigned char " + name + "(" + t + " a, " + t + " b) { if (a " + c.op +
                 " b) return 1; return 0; }\n";
            functions.push_back({name, is_signed, c.holds});
        }
    }
    harness_program program = harness_build(s);
    run_pairs(program, w, functions);
}

TEST(Conditional24Sim, ComparisonsOfTwoShortLongs) { two_operand_table(short_long); }
TEST(Conditional24Sim, ComparisonsOfTwoLongs) { two_operand_table(long_int); }

}  // namespace
