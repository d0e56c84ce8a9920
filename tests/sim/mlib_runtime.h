// The runtime-library routines that generated code calls for division,
// remainder, wide multiplication and floating point, given their meaning on
// the simulator by name: each routine's address is a trap that computes the
// result as C defines it for the dialect's widths (floats as 32-bit IEEE
// single values, by the host) and leaves it where the caller reads it.
// The extended build's routines take their operands off the software stack
// as the call sequence left them (left operand on top, right operand under
// it); the traditional build's (FXD1616S and the like) take them from the
// math-library bytes at the harness's addresses and leave their results
// there. These are stand-ins for the tests: the tool chain ships no runtime
// library. Test code only.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "harness.h"
#include "sim.h"

namespace kz {

namespace mlib_detail {

inline int64_t sign_extend(uint32_t v, int bytes) {
  int shift = 64 - 8 * bytes;
  return static_cast<int64_t>(static_cast<uint64_t>(v) << shift) >> shift;
}

inline uint32_t read_stack(const sim_machine &m, int below, int bytes) {
  return sim_read_data_n(m, sim_fsr(m, 1) - below, bytes);
}

// Both operands of n bytes replaced by an n-byte result.
inline void binary(sim_machine &m, int n,
                   const std::function<uint32_t(uint32_t, uint32_t)> &f) {
  uint32_t left = read_stack(m, n, n), right = read_stack(m, 2 * n, n);
  uint16_t base = sim_fsr(m, 1) - 2 * n;
  sim_write_data_n(m, base, harness_truncate(f(left, right), n), n);
  sim_set_fsr(m, 1, base + n);
}

// One operand of `in` bytes replaced by a result of `out` bytes.
inline void unary(sim_machine &m, int in, int out,
                  const std::function<uint32_t(uint32_t)> &f) {
  uint16_t base = sim_fsr(m, 1) - in;
  sim_write_data_n(m, base, harness_truncate(f(read_stack(m, in, in)), out),
                   out);
  sim_set_fsr(m, 1, base + out);
}

inline float as_float(uint32_t bits) { return std::bit_cast<float>(bits); }
inline uint32_t float_bits(float f) { return std::bit_cast<uint32_t>(f); }

// C's quotient and remainder, truncated toward zero; a zero divisor gives 0.
inline uint32_t divide(uint32_t a, uint32_t b, int n, bool is_signed,
                       bool remainder) {
  if (is_signed) {
    int64_t x = sign_extend(a, n), y = sign_extend(b, n);
    if (y == 0)
      return 0;
    return static_cast<uint32_t>(remainder ? x % y : x / y);
  }
  uint64_t x = harness_truncate(a, n), y = harness_truncate(b, n);
  if (y == 0)
    return 0;
  return static_cast<uint32_t>(remainder ? x % y : x / y);
}

struct routine {
  std::string name;
  sim_trap_function fn;
};

// 1 << W on 16 bits into PRODH:PRODL, in both builds; a count above 15
// leaves 0.
inline void pow2x16(sim_machine &m) {
  unsigned count = sim_w(m);
  uint16_t v = count < 16 ? static_cast<uint16_t>(1u << count) : 0;
  sim_write_data(m, sim_sfr_addresses().at("PRODL"), static_cast<uint8_t>(v));
  sim_write_data(m, sim_sfr_addresses().at("PRODH"), static_cast<uint8_t>(v >> 8));
}

inline std::vector<routine> routines() {
  std::vector<routine> r;
  const int widths[] = {1, 2, 3, 4};
  for (int n : widths) {
    std::string w = n == 1 ? "08" : std::to_string(8 * n);
    for (int s = 0; s < 2; s++) {
      std::string suffix = s ? "s" : "u";
      r.push_back({"__div" + w + suffix, [n, s](sim_machine &m) {
                     binary(m, n, [n, s](uint32_t a, uint32_t b) {
                       return divide(a, b, n, s, false);
                     });
                   }});
      r.push_back({"__mod" + w + suffix, [n, s](sim_machine &m) {
                     binary(m, n, [n, s](uint32_t a, uint32_t b) {
                       return divide(a, b, n, s, true);
                     });
                   }});
      r.push_back({"__cast" + w + suffix + "FP", [n, s](sim_machine &m) {
                     unary(m, n, 4, [n, s](uint32_t v) {
                       return float_bits(
                           s ? static_cast<float>(sign_extend(v, n))
                             : static_cast<float>(harness_truncate(v, n)));
                     });
                   }});
    }
    r.push_back(
        {"__castFP" + w, [n](sim_machine &m) {
           // One routine serves both signednesses: the low bytes of
           // the truncated value.
           unary(m, 4, n, [](uint32_t v) {
             double d = std::trunc(static_cast<double>(as_float(v)));
             return d < 0 ? static_cast<uint32_t>(static_cast<int64_t>(d))
                          : static_cast<uint32_t>(static_cast<uint64_t>(d));
           });
         }});
    if (n > 1)
      r.push_back({"__mul" + std::to_string(8 * n), [n](sim_machine &m) {
                     binary(m, n, [](uint32_t a, uint32_t b) { return a * b; });
                   }});
  }
  auto fp = [](std::function<float(float, float)> f) {
    return [f](sim_machine &m) {
      binary(m, 4, [f](uint32_t a, uint32_t b) {
        return float_bits(f(as_float(a), as_float(b)));
      });
    };
  };
  r.push_back({"__addFP", fp([](float a, float b) { return a + b; })});
  r.push_back({"__subFP", fp([](float a, float b) { return a - b; })});
  r.push_back({"__mulFP", fp([](float a, float b) { return a * b; })});
  r.push_back({"__divFP", fp([](float a, float b) { return a / b; })});
  auto cmp = [](std::function<bool(float, float)> f) {
    return [f](sim_machine &m) {
      float left = as_float(read_stack(m, 4, 4)),
            right = as_float(read_stack(m, 8, 4));
      sim_set_w(m, f(left, right) ? 1 : 0);
      sim_set_fsr(m, 1, sim_fsr(m, 1) - 8);
    };
  };
  r.push_back({"__ltFP", cmp([](float a, float b) { return a < b; })});
  r.push_back({"__gtFP", cmp([](float a, float b) { return a > b; })});
  r.push_back({"__eqFP", cmp([](float a, float b) { return a == b; })});
  r.push_back({"__pow2x16", pow2x16});
  return r;
}

// ---- the traditional build's routines, on the math-library bytes ----

// n bytes (up to 8) from data memory, low byte first.
inline uint64_t read_math(const sim_machine &m, uint32_t at, int n) {
  uint64_t v = 0;
  for (int i = n - 1; i >= 0; i--)
    v = v << 8 | sim_read_data(m, at + i);
  return v;
}

inline void write_math(sim_machine &m, uint32_t at, uint64_t v, int n) {
  for (int i = 0; i < n; i++)
    sim_write_data(m, at + i, static_cast<uint8_t>(v >> (8 * i)));
}

inline std::string width_name(int n) {
  return n == 1 ? "08" : std::to_string(8 * n);
}

// The division routines FXD<w><w>U and FXD<w><w>S: A / B of n bytes, the
// quotient into A and the remainder into the remainder bytes, a zero divisor
// giving 0 for both. The remainder-sign contract of the signed routines: the
// generated code negates the remainder after the call when the divisor is
// negative, so the routine leaves C's remainder (the dividend's sign) for a
// non-negative divisor and its negation for a negative one.
inline void traditional_divide(sim_machine &m, int n, bool is_signed, uint32_t base) {
  uint32_t x = static_cast<uint32_t>(read_math(m, harness_math_a(n, base), n));
  uint32_t y = static_cast<uint32_t>(read_math(m, harness_math_b(n, base), n));
  uint32_t quotient = divide(x, y, n, is_signed, false);
  uint32_t remainder = divide(x, y, n, is_signed, true);
  if (is_signed && sign_extend(y, n) < 0)
    remainder = 0u - remainder;
  write_math(m, harness_math_a(n, base), quotient, n);
  write_math(m, harness_math_rem(n, base), remainder, n);
}

// The multiplication routines: A x B of n bytes, the 2n-byte product into A
// (from __AARGB<2n-1>); the signed ones multiply the sign-extended values.
inline void traditional_multiply(sim_machine &m, int n, bool is_signed, uint32_t base) {
  uint64_t x = read_math(m, harness_math_a(n, base), n);
  uint64_t y = read_math(m, harness_math_b(n, base), n);
  uint64_t product =
      is_signed ? static_cast<uint64_t>(sign_extend(static_cast<uint32_t>(x), n) *
                                        sign_extend(static_cast<uint32_t>(y), n))
                : x * y;
  write_math(m, harness_math_a(2 * n, base), product, 2 * n);
}

inline float float_in(const sim_machine &m, uint32_t at) {
  return as_float(static_cast<uint32_t>(read_math(m, at, 4)));
}

// The math-library bytes from base on (harness_options::math_base).
inline std::vector<routine> traditional_routines(uint32_t base = harness_math_base) {
  std::vector<routine> r;
  const uint32_t FA = harness_math_a(3, base), FB = harness_math_b(3, base);
  for (int n : {1, 2, 3, 4}) {
    std::string w = width_name(n);
    for (bool s : {false, true})
      r.push_back({"FXD" + w + w + (s ? "S" : "U"),
                   [n, s, base](sim_machine &m) { traditional_divide(m, n, s, base); }});
  }
  for (int n : {1, 2, 3, 4}) {
    std::string w = width_name(n);
    for (bool s : {false, true})
      r.push_back({"FXM" + w + w + (s ? "S" : "U"),
                   [n, s, base](sim_machine &m) { traditional_multiply(m, n, s, base); }});
  }
  // The one the generated code calls for 32-bit products of either sign:
  // only the low bytes are kept.
  r.push_back({"FXM3232", [base](sim_machine &m) { traditional_multiply(m, 4, false, base); }});
  auto fp = [FA, FB](std::function<float(float, float)> f) {
    return [f, FA, FB](sim_machine &m) {
      write_math(m, FA, float_bits(f(float_in(m, FA), float_in(m, FB))), 4);
    };
  };
  // The generated code keeps TBLPTR around the addition, subtraction and
  // division routines and relies on the multiplication keeping it: these
  // three leave its low and high bytes changed, so code that forgets to keep
  // it goes wrong. (TBLPTRU stays: a near program-memory address is loaded
  // into TBLPTRL and TBLPTRH alone.)
  auto loses_tblptr = [](sim_trap_function f) {
    return [f](sim_machine &m) {
      f(m);
      for (const char *name : {"TBLPTRL", "TBLPTRH"})
        sim_write_data(m, sim_sfr_addresses().at(name), 0xA5);
    };
  };
  r.push_back({"FPA32", loses_tblptr(fp([](float a, float b) { return a + b; }))});
  r.push_back({"FPS32", loses_tblptr(fp([](float a, float b) { return a - b; }))});
  r.push_back({"FPM32", fp([](float a, float b) { return a * b; })});
  r.push_back({"FPD32", loses_tblptr(fp([](float a, float b) { return a / b; }))});
  // Float to integer, truncated toward zero; one routine serves both
  // signednesses (the low bytes of the value).
  for (int n : {4, 3, 2, 1})
    r.push_back({"INT32" + width_name(n), [n, FA, base](sim_machine &m) {
                   double d = std::trunc(static_cast<double>(float_in(m, FA)));
                   uint32_t v = d < 0 ? static_cast<uint32_t>(static_cast<int64_t>(d))
                                      : static_cast<uint32_t>(static_cast<uint64_t>(d));
                   write_math(m, harness_math_a(n, base), v, n);
                 }});
  for (bool s : {true, false})
    for (int n : {4, 3, 2, 1})
      r.push_back({"FLO" + width_name(n) + "32" + (s ? "S" : "U"), [n, s, FA, base](sim_machine &m) {
                     uint32_t v = static_cast<uint32_t>(read_math(m, harness_math_a(n, base), n));
                     float f = s ? static_cast<float>(sign_extend(v, n))
                                 : static_cast<float>(harness_truncate(v, n));
                     write_math(m, FA, float_bits(f), 4);
                   }});
  auto cmp = [FA, FB](std::function<bool(float, float)> f) {
    return [f, FA, FB](sim_machine &m) {
      sim_set_w(m, f(float_in(m, FA), float_in(m, FB)) ? 1 : 0);
    };
  };
  r.push_back({"TALTB32", cmp([](float a, float b) { return a < b; })});
  r.push_back({"TALEB32", cmp([](float a, float b) { return a <= b; })});
  r.push_back({"TAGTB32", cmp([](float a, float b) { return a > b; })});
  r.push_back({"TAGEB32", cmp([](float a, float b) { return a >= b; })});
  r.push_back({"TAEQB32", cmp([](float a, float b) { return a == b; })});
  r.push_back({"pow2x16", pow2x16});
  return r;
}

inline std::vector<routine> routines_of(harness_compiler compiler, uint32_t math_base = harness_math_base) {
  return compiler == HARNESS_TRADITIONAL ? traditional_routines(math_base) : routines();
}

inline uint32_t address_of(size_t i) {
  return sim_default_program_size() - 0x400 + 4 * static_cast<uint32_t>(i);
}

} // namespace mlib_detail

// The routines' symbols, for harness_options::extra_symbols.
inline std::map<std::string, uint32_t> mlib_symbols(harness_compiler compiler = HARNESS_EXTENDED) {
  std::map<std::string, uint32_t> s;
  auto r = mlib_detail::routines_of(compiler);
  for (size_t i = 0; i < r.size(); i++)
    s[r[i].name] = mlib_detail::address_of(i);
  return s;
}

// The traps of the program's build on the program and on each of its other
// optimization builds. They lie at the top of program memory: a build whose
// code reaches them would run a routine in place of its own instruction
// there, so such a program is not ok.
inline void mlib_install(harness_program &program) {
  auto r = mlib_detail::routines_of(program.compiler, program.math_base);
  for (size_t i = 0; i < r.size(); i++)
    sim_set_trap(program.machine, mlib_detail::address_of(i), r[i].fn);
  for (auto &v : program.variants)
    mlib_install(v);
  uint32_t first = mlib_detail::address_of(0), end = mlib_detail::address_of(r.size());
  std::vector<const harness_program *> builds{&program};
  for (const auto &v : program.variants)
    builds.push_back(&v);
  for (const harness_program *b : builds) {
    auto byte = b->image.program.lower_bound(first);
    if (!program.ok || byte == b->image.program.end() || byte->first >= end)
      continue;
    char text[160];
    snprintf(text, sizeof text, "program byte at 0x%06X lies among the runtime-routine traps (0x%06X-0x%06X)%s%s",
             static_cast<unsigned>(byte->first), static_cast<unsigned>(first), static_cast<unsigned>(end - 1),
             b->setting.empty() ? "" : " at ", b->setting.c_str());
    program.ok = false;
    program.error = text;
  }
}

// A program built with the routines of its compiler linked in and trapped.
inline harness_program mlib_build(const std::string &source, harness_options options = {}) {
  for (const auto &[name, address] : mlib_symbols(options.compiler))
    options.extra_symbols.emplace(name, address);
  harness_program program = harness_build(source, options);
  if (program.ok)
    mlib_install(program);
  return program;
}

} // namespace kz
