// The runtime-library routines that generated code calls for division,
// remainder, wide multiplication and floating point, given their meaning on
// the simulator by name: each routine's address is a trap that takes its
// operands off the software stack as the call sequence left them (left
// operand on top, right operand under it), computes the result as C defines
// it for the dialect's widths (floats as 32-bit IEEE single values, by the
// host) and leaves it where the caller reads it. Test code only.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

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
  return r;
}

inline uint32_t address_of(size_t i) {
  return sim_default_program_size() - 0x400 + 4 * static_cast<uint32_t>(i);
}

} // namespace mlib_detail

// The routines' symbols, for harness_options::extra_symbols.
inline std::map<std::string, uint32_t> mlib_symbols() {
  std::map<std::string, uint32_t> s;
  auto r = mlib_detail::routines();
  for (size_t i = 0; i < r.size(); i++)
    s[r[i].name] = mlib_detail::address_of(i);
  return s;
}

// The traps on the program and on each of its other optimization builds.
inline void mlib_install(harness_program &program) {
  auto r = mlib_detail::routines();
  for (size_t i = 0; i < r.size(); i++)
    sim_set_trap(program.machine, mlib_detail::address_of(i), r[i].fn);
  for (auto &v : program.variants)
    mlib_install(v);
}

// A program built with the routines linked in and trapped.
inline harness_program mlib_build(const std::string &source) {
  harness_options options;
  options.extra_symbols = mlib_symbols();
  harness_program program = harness_build(source, options);
  if (program.ok)
    mlib_install(program);
  return program;
}

} // namespace kz
