// Division, remainder and wide multiplication through the runtime-library
// calls, compiled by the real compiler and run on the simulator with the
// routines trapped (mlib_runtime.h): parameters, globals in access and
// banked RAM, a pointer, and the compound forms, at 8, 16, 24 and 32 bits,
// signed and unsigned, against C's results at the dialect's widths. One
// compiler run for the whole table, every case on one load.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "mlib_runtime.h"

using namespace kz;

namespace {

const char *const type_of[2][5] = {
    {"", "unsigned char", "unsigned int", "unsigned short long",
     "unsigned long"},
    {"", "signed char", "int", "short long", "long"},
};

// The edge values of a width: 0, 1, -1 and the extremes, and a few others.
std::vector<int64_t> edges(int n, bool is_signed) {
  int64_t top = (int64_t{1} << (8 * n)) - 1;
  if (!is_signed)
    return {0, 1, 2, 3, 7, top / 2, top / 2 + 1, top - 1, top, 0x5A};
  int64_t max = top / 2;
  return {0, 1, -1, 2, -2, 3, -7, 7, max, -max - 1, -max, max - 1, 0x5A, -0x5A};
}

// C's a op b at the width (division truncated toward zero, the remainder
// with the dividend's sign, products and the most negative value / -1
// wrapping to the width).
uint32_t expected(char op, int64_t a, int64_t b, int n) {
  // The product in unsigned arithmetic: only its low bytes count, and the
  // full product of two 32-bit values may not fit a signed 64-bit one.
  int64_t r = op == '*' ? static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b))
              : op == '/' ? a / b
                          : a % b;
  return harness_truncate(r, n);
}

std::string suffix(int n, bool s) {
  return std::to_string(8 * n) + (s ? "s" : "u");
}

const char *const op_names[] = {"div", "mod", "mul"};
const char ops[] = {'/', '%', '*'};

// The functions of every width, signedness and operator, in four forms: two
// parameters; a banked global by a parameter; an access global op= a
// parameter; *pointer op= a parameter; a frame local op= a banked global.
std::string source() {
  std::string s;
  for (int n = 1; n <= 4; n++)
    for (int sg = 0; sg < 2; sg++) {
      std::string t = type_of[sg][n], x = suffix(n, sg);
      s += t + " gb_" + x + ";\n#pragma udata access fast\nnear " + t + " ga_" +
           x + ";\n#pragma udata\n";
      for (int o = 0; o < 3; o++) {
        if (n == 1 && ops[o] == '*')
          continue; // 8-bit products are inline
        std::string f = std::string(op_names[o]) + x, op(1, ops[o]);
        s += t + " p_" + f + "(" + t + " a, " + t + " b) { return a " + op +
             " b; }\n";
        s += t + " g_" + f + "(" + t + " b) { return gb_" + x + " " + op +
             " b; }\n";
        s += t + " ca_" + f + "(" + t + " b) { return ga_" + x + " " + op +
             "= b; }\n";
        s += t + " cp_" + f + "(" + t + " *q, " + t + " b) { *q " + op +
             "= b; return *q; }\n";
        s += t + " cs_" + f + "(" + t + " a) { " + t + " v = a; v " + op +
             "= gb_" + x + "; return v; }\n";
        s += "void d_" + f + "(" + t + " a, " + t + " b) { a " + op + " b; }\n";
      }
    }
  return s;
}

TEST(MlibSim, DivisionRemainderAndProductAtEveryWidth) {
  harness_program prog = mlib_build(source());
  ASSERT_TRUE(prog.ok) << prog.error;
  for (int n = 1; n <= 4; n++)
    for (int sg = 0; sg < 2; sg++) {
      std::string x = suffix(n, sg);
      auto vals = edges(n, sg);
      for (int o = 0; o < 3; o++) {
        if (n == 1 && ops[o] == '*')
          continue;
        std::string f = std::string(op_names[o]) + x;
        for (int64_t a : vals)
          for (int64_t b : vals) {
            if (ops[o] != '*' && b == 0)
              continue;
            uint32_t ua = harness_truncate(a, n), ub = harness_truncate(b, n);
            uint32_t want = expected(ops[o], a, b, n);
            std::string what =
                f + " a=" + std::to_string(a) + " b=" + std::to_string(b);
            harness_arg A{ua, n}, B{ub, n};
            harness_result r = harness_call(prog, "p_" + f, {A, B}, n);
            ASSERT_TRUE(r.ok) << what << ": " << r.message;
            EXPECT_EQ(r.value, want) << "p_" << what;
            harness_write(prog, "gb_" + x, ua, n);
            r = harness_call(prog, "g_" + f, {B}, n);
            EXPECT_EQ(r.value, want) << "g_" << what << r.message;
            harness_write(prog, "ga_" + x, ua, n);
            r = harness_call(prog, "ca_" + f, {B}, n);
            EXPECT_EQ(r.value, want) << "ca_" << what << r.message;
            EXPECT_EQ(harness_read(prog, "ga_" + x, n), want) << "ca_" << what;
            harness_write(prog, "gb_" + x, ua, n);
            r = harness_call(prog, "cp_" + f, {arg_address("gb_" + x), B}, n);
            EXPECT_EQ(r.value, want) << "cp_" << what << r.message;
            EXPECT_EQ(harness_read(prog, "gb_" + x, n), want) << "cp_" << what;
            harness_write(prog, "gb_" + x, ub, n);
            r = harness_call(prog, "cs_" + f, {A}, n);
            EXPECT_EQ(r.value, want) << "cs_" << what << r.message;
            r = harness_call(prog, "d_" + f, {A, B}, 0);
            EXPECT_TRUE(r.ok) << "d_" << what << r.message;
          }
      }
    }
}

} // namespace

namespace {

// The compound division and remainder of 8-bit bit-fields: fields at bit
// offset 0 and inside a byte, signed (sign-extended before the call) and
// unsigned, in banked and access RAM and through a pointer; the
// neighbouring bits must survive.
TEST(MlibSim, BitFieldDivisionAndRemainder) {
  const char *const source = R"(
struct bits { unsigned int lo:2; signed int s:3; unsigned int u:3; };
struct bits gb;
#pragma udata access fast
near struct bits ga;
#pragma udata
void sdiv(signed char b) { gb.s /= b; }
void smod(signed char b) { ga.s %= b; }
void udiv(unsigned char b) { gb.u /= b; }
void umod(unsigned char b) { ga.u %= b; }
void pdiv(struct bits *q, signed char b) { q->s /= b; }
)";
  harness_program prog = mlib_build(source);
  ASSERT_TRUE(prog.ok) << prog.error;
  for (int field = -4; field <= 3; field++)
    for (int b : {1, -1, 2, -3, 3}) {
      // lo = 2, s = field, u = 5
      uint32_t byte = 2 | ((field & 7) << 2) | (5 << 5);
      auto with_s = [](uint32_t byte, int v) {
        return (byte & ~0x1Cu) | ((v & 7) << 2);
      };
      std::string what = std::to_string(field) + " by " + std::to_string(b);
      harness_write(prog, "gb", byte, 1);
      ASSERT_TRUE(harness_call(prog, "sdiv", {arg8(b & 0xFF)}, 0).ok);
      EXPECT_EQ(harness_read(prog, "gb", 1), with_s(byte, field / b))
          << "s /= " << what;
      harness_write(prog, "ga", byte, 1);
      ASSERT_TRUE(harness_call(prog, "smod", {arg8(b & 0xFF)}, 0).ok);
      EXPECT_EQ(harness_read(prog, "ga", 1), with_s(byte, field % b))
          << "s %= " << what;
      harness_write(prog, "gb", byte, 1);
      ASSERT_TRUE(
          harness_call(prog, "pdiv",
                       {arg_address("gb"), arg8(b & 0xFF)}, 0)
              .ok);
      EXPECT_EQ(harness_read(prog, "gb", 1), with_s(byte, field / b))
          << "q->s /= " << what;
    }
  for (int u = 0; u < 8; u++)
    for (int b : {1, 2, 3, 7}) {
      uint32_t byte = 1 | (6 << 2) | (u << 5);
      uint32_t want_div = (byte & 0x1F) | ((u / b) << 5),
               want_mod = (byte & 0x1F) | ((u % b) << 5);
      harness_write(prog, "gb", byte, 1);
      ASSERT_TRUE(harness_call(prog, "udiv", {arg8(b)}, 0).ok);
      EXPECT_EQ(harness_read(prog, "gb", 1), want_div) << u << " / " << b;
      harness_write(prog, "ga", byte, 1);
      ASSERT_TRUE(harness_call(prog, "umod", {arg8(b)}, 0).ok);
      EXPECT_EQ(harness_read(prog, "ga", 1), want_mod) << u << " % " << b;
    }
}

} // namespace

// The address of a frame slot as an operand of a runtime routine: divided
// by 1 it is the slot's address, divided by 256 its high byte, both as the
// function computes the address without the routine. With the stack
// confined to one bank the high byte is FSR2H itself; with -ls it carries,
// which the deep calls check by placing the callee's frame so that its low
// byte does wrap.
TEST(MlibSim, SlotAddressAsAnOperand) {
  std::string source = R"(
unsigned int quot(unsigned int d) { char v[6]; v[0] = 0; return (unsigned int)&v[3] / d; }
unsigned int addr(unsigned int d) { char v[6]; v[0] = 0; return (unsigned int)&v[3]; }
unsigned int quot0(unsigned int d) { return (unsigned int)&d / d; }
unsigned int addr0(unsigned int d) { return (unsigned int)&d; }
)";
  // Two frames of 80 bytes and one of 60 to 91 below: one of these depths
  // puts quot's slot past a 256-byte page.
  for (const char *leaf : {"quot", "addr"}) {
    std::string l = leaf;
    source += "unsigned int " + l + "2(unsigned int d) { char b[80]; b[0] = 0; return " + l + "(d); }\n";
    source += "unsigned int " + l + "1(unsigned int d) { char b[80]; b[0] = 0; return " + l + "2(d); }\n";
    for (int n = 60; n < 92; n++)
      source += "unsigned int " + l + "_" + std::to_string(n) + "(unsigned int d) { char b[" + std::to_string(n) +
                "]; b[0] = 0; return " + l + "1(d); }\n";
  }
  for (bool large : {false, true}) {
    harness_options options;
    options.extra_symbols = mlib_symbols();
    if (large)
      options.compiler_options = {"-ls"};
    harness_program prog = harness_build(source, options);
    ASSERT_TRUE(prog.ok) << prog.error;
    mlib_install(prog);
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"quot", "addr"}, {"quot0", "addr0"}};
    if (large)
      for (int n = 60; n < 92; n++)
        pairs.push_back({"quot_" + std::to_string(n), "addr_" + std::to_string(n)});
    bool crossed = false;
    for (const auto &[q, a] : pairs) {
      std::string what = q + (large ? " -ls" : "");
      harness_result at = harness_call(prog, a, {arg16(1)}, 2);
      ASSERT_TRUE(at.ok) << what << ": " << at.message;
      if (at.value >> 8 != harness_stack_base >> 8)
        crossed = true;
      EXPECT_EQ(harness_call(prog, q, {arg16(1)}, 2).value, at.value) << what;
      EXPECT_EQ(harness_call(prog, q, {arg16(256)}, 2).value, at.value >> 8)
          << what;
    }
    EXPECT_EQ(crossed, large) << "a deep frame crosses a page";
  }
}

// A program whose code reaches the traps at the top of program memory would
// run a routine in place of its own instructions: it is refused, whichever
// of its builds reaches them, and a program that stops short of them is not.
TEST(MlibSim, CodeAmongTheTrapsIsRefused) {
  const uint32_t first = mlib_detail::address_of(0);
  const struct {
    uint32_t at;
    bool in_variant, refused;
  } rows[] = {{first - 1, false, false}, {first, false, true}, {first + 2, true, true}};
  for (const auto &row : rows) {
    harness_program prog = harness_build("unsigned int f(unsigned int d) { return d; }\n");
    ASSERT_TRUE(prog.ok) << prog.error;
    if (row.in_variant) {
      harness_program variant = prog;
      variant.setting = "-O-";
      variant.image.program[row.at] = 0x12;
      prog.variants.push_back(variant);
    } else {
      prog.image.program[row.at] = 0x12;
    }
    mlib_install(prog);
    EXPECT_EQ(prog.ok, !row.refused) << row.at;
    char error[80] = "";
    if (row.refused)
      snprintf(error, sizeof error, "program byte at 0x%06X lies among the runtime-routine traps",
               static_cast<unsigned>(row.at));
    EXPECT_EQ(prog.error.substr(0, std::strlen(error)), error) << row.at;
    if (row.in_variant) {
      EXPECT_NE(prog.error.find(" at -O-"), std::string::npos) << prog.error;
    }
  }
}
