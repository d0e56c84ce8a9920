// Shift assignments of values in program memory, compiled by both compilers
// and run on the simulator: x <<= n and x >>= n of 8 to 32 bits where x is a
// program-memory global or is reached through a program-memory pointer
// (TBLPTR), by constant counts and by counts in a parameter, a local, a
// global, behind a pointer and computed into W, count 0 included. The value
// left in program memory and the value the function returns are both
// checked against C. One compiler run per width, compiler, setting and
// direction; every case on one load.
#include <gtest/gtest.h>

#include "harness.h"

using namespace kz;

namespace {

uint32_t mask_of(int bits) { return bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1; }

// C's value of the shifted operand: an unsigned char is promoted to int, so
// a count from 8 to 15 leaves it 0.
uint32_t shifted(int bits, bool left, uint32_t x, uint32_t n) {
    if (n >= static_cast<uint32_t>(bits)) return 0;
    uint64_t v = left ? static_cast<uint64_t>(x) << n : static_cast<uint64_t>(x) >> n;
    return static_cast<uint32_t>(v) & mask_of(bits);
}

// The forms: a function body in which OP is the shift-assignment operator;
// `gr` and `*q` are in program memory, n is the count's parameter. A form
// with a constant count has K for it.
struct form {
    const char *name;
    const char *body;
    bool pointer;   // q is passed, pointing at the program-memory cell `cell`
    bool constant;  // the count is the constant K; otherwise the parameter n feeds it
};
const form forms[] = {
    {"global_const", "gr OP K; return gr;", false, true},
    {"pointer_const", "*q OP K; return *q;", true, true},
    {"global_param", "gr OP n; return gr;", false, false},
    {"pointer_param", "*q OP n; return *q;", true, false},
    {"pointer_local", "unsigned char pad, m; pad = 0; m = n; *q OP m; return *q;", true, false},
    {"pointer_local0", "unsigned char m; m = n; *q OP m; return *q;", true, false},
    {"pointer_global", "gn = n; *q OP gn; return *q;", true, false},
    {"pointer_through", "gn = n; pn = &gn; *q OP *pn; return *q;", true, false},
    {"pointer_w", "*q OP (unsigned char)(n ^ zero); return *q;", true, false},
    {"global_w", "gr OP (unsigned char)(n ^ zero); return gr;", false, false},
    {"pointer_value", "return *q OP n;", true, false},
};

std::string replaced(std::string s, const std::string &from, const std::string &to) {
    for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size()) s.replace(at, from.size(), to);
    return s;
}

struct rom_case {
    std::string function;
    const form *f;
    uint32_t count;  // the constant, or the argument n
};

void rom_shifts(harness_compiler compiler, int bytes) {
    const int bits = bytes * 8;
    const std::string type = harness_unsigned_type(bytes);
    const uint32_t m = mask_of(bits), top = 1u << (bits - 1);
    const std::vector<uint32_t> values = {0, 1, top, m, top | 1, 0xA55A3CC3u & m};
    std::vector<uint32_t> counts = {0, 1, 2, 3, 4, 5, 7};
    if (bits == 8) counts.insert(counts.end(), {8, 9, 12, 15});
    else counts.insert(counts.end(), {8, 9, static_cast<uint32_t>(bits - 1)});
    if (bits >= 24) counts.insert(counts.end(), {16, 17});

    for (const char *setting : {"", "-O-"}) {
        for (bool left : {true, false}) {
            std::string src = "rom " + type + " gr;\nrom " + type + " cell;\nunsigned char gn, zero, *pn;\n";
            std::vector<rom_case> cases;
            for (const form &f : forms) {
                std::string params = f.pointer ? "rom " + type + " *q" : "";
                if (!f.constant) params += std::string(params.empty() ? "" : ", ") + "unsigned char n";
                if (params.empty()) params = "void";
                std::string body = replaced(f.body, "OP", left ? "<<=" : ">>=");
                for (uint32_t k : counts) {
                    std::string name = std::string(left ? "shl_" : "shr_") + f.name + (f.constant ? "_" + std::to_string(k) : "");
                    if (f.constant || k == counts.front())
                        src += type + " " + name + "(" + params + ") { " +
                               replaced(body, "K", std::to_string(k)) + " }\n";
                    cases.push_back({name, &f, k});
                }
            }
            harness_options options;
            options.compiler = compiler;
            if (*setting) options.compiler_options.push_back(setting);
            harness_program program = harness_build(src, options);
            ASSERT_TRUE(program.ok) << setting << ": " << program.error;
            for (const rom_case &c : cases)
                for (uint32_t x : values) {
                    const char *object = c.f->pointer ? "cell" : "gr";
                    harness_write_rom(program, object, x, bytes);
                    std::vector<harness_arg> args;
                    if (c.f->pointer) args.push_back(arg_address("cell"));
                    if (!c.f->constant) args.push_back(arg8(c.count));
                    harness_result r = harness_call(program, c.function, args, bytes);
                    std::string what = std::string(setting) + " " + c.function + "(" + std::to_string(x) + ", " +
                                       std::to_string(c.count) + ")";
                    ASSERT_TRUE(r.ok) << what << ": " << r.message;
                    uint32_t want = shifted(bits, left, x, c.count);
                    EXPECT_EQ(r.value, want) << what;
                    EXPECT_EQ(harness_read_rom(program, object, bytes), want) << what << " leaves " << object;
                }
        }
    }
}

struct rom_shift_param {
    harness_compiler compiler;
    int bytes;
};

class RomShiftSim : public testing::TestWithParam<rom_shift_param> {};

TEST_P(RomShiftSim, ShiftAssignmentsInProgramMemory) { rom_shifts(GetParam().compiler, GetParam().bytes); }

INSTANTIATE_TEST_SUITE_P(Widths, RomShiftSim,
                         testing::Values(rom_shift_param{HARNESS_EXTENDED, 1}, rom_shift_param{HARNESS_EXTENDED, 2},
                                         rom_shift_param{HARNESS_EXTENDED, 3}, rom_shift_param{HARNESS_EXTENDED, 4},
                                         rom_shift_param{HARNESS_TRADITIONAL, 1},
                                         rom_shift_param{HARNESS_TRADITIONAL, 2},
                                         rom_shift_param{HARNESS_TRADITIONAL, 3},
                                         rom_shift_param{HARNESS_TRADITIONAL, 4}),
                         [](const testing::TestParamInfo<rom_shift_param> &info) {
                             return std::string(harness_compiler_name(info.param.compiler)) + "_bits" +
                                    std::to_string(info.param.bytes * 8);
                         });

}  // namespace
