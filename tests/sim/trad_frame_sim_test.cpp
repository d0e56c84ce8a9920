// C compiled by tarnkz-traditional and run on the simulator without the
// extended mode: 8- and 16-bit locals at frame offset 0 and beyond,
// parameters below the saved frame pointer, assigned, copied, stored to and
// loaded from globals and returned, at the default optimisation, at -O- and
// with the large stack (-ls); the objects hold no instruction of the
// extended mode.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devices/mginst.h"
#include "harness.h"

using namespace kz;

namespace {

const char *const source = R"(
unsigned char gc; int gi; int gj; unsigned char gd;
unsigned char id8(unsigned char x) { unsigned char a; a = x; return a; }
int id16(int x) { int a; a = x; return a; }
int second(int x, int y) { int a; int b; a = x; b = y; return b; }
int first(int x, int y) { int a; int b; b = y; a = x; return a; }
unsigned char third(unsigned char x, unsigned char y, unsigned char z) { unsigned char a, b, c; a = x; b = y; c = z; b = c; return b; }
int mix(unsigned char x, int y) { unsigned char a; int b; unsigned char c; a = x; b = y; c = a; gi = b; gc = c; return b; }
void consts(void) { int a; int b; unsigned char c; unsigned char d; a = 0; b = 0x12ff; c = 0xff; d = 0x34; gi = a; gj = b; gc = c; gd = d; }
int consts_at_zero(void) { int a; a = 0xff00; return a; }
int consts_beyond(void) { unsigned char c; int a; a = 0x00ff; c = 7; gc = c; return a; }
int copy16(int x) { int a; int b; int c; a = x; b = a; c = b; return c; }
unsigned char copy8(unsigned char x) { unsigned char a, b, c; a = x; b = a; c = b; return c; }
int from_global(void) { int a; int b; a = gi; b = a; gj = b; return b; }
int param_to_global(int x, int y) { gi = x; gj = y; return y; }
int chain(int x) { int a; int b; a = b = x; gj = b; return a; }
)";

struct call_case {
    const char *function;
    std::vector<harness_arg> args;
    int result_bytes;
    uint32_t expected;  // the value C gives the call
    // Globals C leaves afterwards: name, bytes, value.
    std::vector<std::tuple<const char *, int, uint32_t>> globals = {};
};

std::vector<call_case> cases() {
    std::vector<call_case> rows;
    for (uint32_t v : {0u, 1u, 0x7Fu, 0x80u, 0xFFu}) {
        rows.push_back({"id8", {arg8(v)}, 1, v});
        rows.push_back({"copy8", {arg8(v)}, 1, v});
        rows.push_back({"third", {arg8(v ^ 0x55), arg8(v ^ 0xAA), arg8(v)}, 1, v});
    }
    for (uint32_t v : {0u, 0x00FFu, 0xFF00u, 0x8001u, 0xFFFFu, 0x1234u}) {
        rows.push_back({"id16", {arg16(v)}, 2, v});
        rows.push_back({"copy16", {arg16(v)}, 2, v});
        rows.push_back({"second", {arg16(v ^ 0xFFFF), arg16(v)}, 2, v});
        rows.push_back({"first", {arg16(v), arg16(v ^ 0xFFFF)}, 2, v});
        rows.push_back({"chain", {arg16(v)}, 2, v, {{"gj", 2, v}}});
        rows.push_back({"param_to_global", {arg16(v ^ 0x0F0F), arg16(v)}, 2, v, {{"gi", 2, v ^ 0x0F0F}, {"gj", 2, v}}});
        rows.push_back({"mix", {arg8(v & 0xFF), arg16(v ^ 0x5A5A)}, 2, v ^ 0x5A5A, {{"gi", 2, v ^ 0x5A5A}, {"gc", 1, v & 0xFF}}});
    }
    rows.push_back({"consts", {}, 0, 0, {{"gi", 2, 0}, {"gj", 2, 0x12FF}, {"gc", 1, 0xFF}, {"gd", 1, 0x34}}});
    rows.push_back({"consts_at_zero", {}, 2, 0xFF00});
    rows.push_back({"consts_beyond", {}, 2, 0x00FF, {{"gc", 1, 7}}});
    return rows;
}

// Every word of the program image below the configuration bytes is an
// instruction word (the program has no data in program memory): none may
// need the extended mode.
void expect_no_extended_instruction(const harness_program &p, const std::string &setting) {
    for (auto it = p.image.program.begin(); it != p.image.program.end(); ++it) {
        uint32_t at = it->first;
        if (at >= 0x300000 || at % 2) continue;
        auto high = p.image.program.find(at + 1);
        unsigned word = it->second | (high == p.image.program.end() ? 0 : high->second << 8);
        EXPECT_TRUE(isOpcodeValid(word, kz::_KZCXX, 0) || !isOpcodeValid(word, kz::_KZCXX, 1))
            << setting << ": the word 0x" << std::hex << word << " at 0x" << at << " needs the extended mode";
    }
}

TEST(TraditionalFrameCode, LocalsAndParametersAssignedCopiedAndReturned) {
    for (const char *setting : {"", "-O-", "-ls", "-ls -O-"}) {
        harness_options options;
        options.compiler = HARNESS_TRADITIONAL;
        std::string s = setting;
        for (size_t at = 0; at < s.size();) {
            size_t end = s.find(' ', at);
            if (end == std::string::npos) end = s.size();
            options.compiler_options.push_back(s.substr(at, end - at));
            at = end + 1;
        }
        harness_program p = harness_build(source, options);
        ASSERT_TRUE(p.ok) << setting << ": " << p.error;
        expect_no_extended_instruction(p, setting);
        for (const call_case &c : cases()) {
            harness_result r = harness_call(p, c.function, c.args, c.result_bytes);
            ASSERT_TRUE(r.ok) << setting << " " << c.function << ": " << r.message;
            if (c.result_bytes) {
                EXPECT_EQ(r.value, c.expected) << setting << " " << c.function;
            }
            for (const auto &[name, bytes, value] : c.globals)
                EXPECT_EQ(harness_read(p, name, bytes), value) << setting << " " << c.function << " leaves " << name;
        }
    }
}

}  // namespace
