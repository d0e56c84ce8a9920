// Floating point through the runtime-library calls, compiled by each of the
// two compilers and run on the simulator with the routines of that build
// trapped (mlib_runtime.h): conversions from and to every integer width and
// signedness, + - * /, the comparisons and the zero test, the compound
// forms and ++ and --, on parameters, globals, a pointer and program memory
// (with the registers the program-memory forms must give back).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "harness.h"
#include "mlib_runtime.h"

using namespace kz;

namespace {

uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

const char *const int_types[] = {
    "signed char", "unsigned char",       "int",  "unsigned int",
    "short long",  "unsigned short long", "long", "unsigned long"};

const char *const source = R"(
float gf;
#pragma udata access fast
near float af;
#pragma udata
float add(float a, float b) { return a + b; }
float sub(float a, float b) { return a - b; }
float mul(float a, float b) { return a * b; }
float div(float a, float b) { return a / b; }
int lt(float a, float b) { return a < b; }
int gt(float a, float b) { return a > b; }
int le(float a, float b) { return a <= b; }
int ge(float a, float b) { return a >= b; }
int eq(float a, float b) { return a == b; }
int ne(float a, float b) { return a != b; }
char nz(float a) { if (a) return 1; return 0; }
float addg(float b) { return gf += b; }
float subg(float b) { return gf -= b; }
float mula(float b) { return af *= b; }
float divp(float *p, float b) { *p /= b; return *p; }
float adds(float a, float b) { float v = a; v += b; return v; }
float preinc(void) { return ++gf; }
float predec(void) { return --af; }
void pstinc(void) { gf++; }
void pstdecp(float *p) { (*p)--; }
float incs(float a) { float v = a; ++v; return v; }
)";

std::string conversions() {
  std::string s;
  for (int i = 0; i < 8; i++) {
    std::string t = int_types[i], n = std::to_string(i);
    s += "float tof" + n + "(" + t + " v) { return v; }\n";
    s += t + " fromf" + n + "(float f) { return f; }\n";
  }
  return s;
}

const float values[] = {0.0f, 1.0f,   -1.0f, 0.5f,    -2.25f,
                        3.0f, 100.0f, -1e6f, 1.5e-3f, 12345.678f};

// Each table runs on the program of both builds: the extended build passes
// floats on the software stack, the traditional one in the math-library
// argument bytes.
class FloatSim : public testing::TestWithParam<harness_compiler> {
protected:
  harness_program build(const std::string &text) {
    harness_options options;
    options.compiler = GetParam();
    return mlib_build(text, options);
  }
};

TEST_P(FloatSim, ArithmeticComparisonsAndUpdates) {
  harness_program prog = build(std::string(source) + conversions());
  ASSERT_TRUE(prog.ok) << prog.error;
  for (float a : values)
    for (float b : values) {
      std::string what = std::to_string(a) + ", " + std::to_string(b);
      harness_arg A = arg32(bits(a)), B = arg32(bits(b));
      struct {
        const char *fn;
        uint32_t want;
        int bytes;
      } cases[] = {
          {"add", bits(a + b), 4}, {"sub", bits(a - b), 4},
          {"mul", bits(a * b), 4}, {"lt", a < b, 2},
          {"gt", a > b, 2},        {"le", a <= b, 2},
          {"ge", a >= b, 2},       {"eq", a == b, 2},
          {"ne", a != b, 2},       {"adds", bits(a + b), 4},
      };
      for (const auto &c : cases) {
        harness_result r = harness_call(prog, c.fn, {A, B}, c.bytes);
        ASSERT_TRUE(r.ok) << c.fn << " " << what << ": " << r.message;
        EXPECT_EQ(r.value, c.want) << c.fn << " " << what;
      }
      if (b != 0.0f) {
        EXPECT_EQ(harness_call(prog, "div", {A, B}, 4).value, bits(a / b))
            << what;
      }
      harness_write(prog, "gf", bits(a), 4);
      EXPECT_EQ(harness_call(prog, "addg", {B}, 4).value, bits(a + b)) << what;
      harness_write(prog, "gf", bits(a), 4);
      EXPECT_EQ(harness_call(prog, "subg", {B}, 4).value, bits(a - b)) << what;
      EXPECT_EQ(harness_read(prog, "gf", 4), bits(a - b)) << what;
      harness_write(prog, "af", bits(a), 4);
      EXPECT_EQ(harness_call(prog, "mula", {B}, 4).value, bits(a * b)) << what;
      EXPECT_EQ(harness_read(prog, "af", 4), bits(a * b)) << what;
      if (b != 0.0f) {
        harness_write(prog, "gf", bits(a), 4);
        EXPECT_EQ(harness_call(prog, "divp",
                               {arg16(harness_address(prog, "gf")), B}, 4)
                      .value,
                  bits(a / b))
            << what;
        EXPECT_EQ(harness_read(prog, "gf", 4), bits(a / b)) << what;
      }
    }
  for (float a : values) {
    std::string what = std::to_string(a);
    EXPECT_EQ(harness_call(prog, "nz", {arg32(bits(a))}, 1).value, a != 0.0f)
        << what;
    harness_write(prog, "gf", bits(a), 4);
    EXPECT_EQ(harness_call(prog, "preinc", {}, 4).value, bits(a + 1.0f))
        << what;
    harness_write(prog, "af", bits(a), 4);
    EXPECT_EQ(harness_call(prog, "predec", {}, 4).value, bits(a - 1.0f))
        << what;
    EXPECT_EQ(harness_read(prog, "af", 4), bits(a - 1.0f)) << what;
    harness_write(prog, "gf", bits(a), 4);
    EXPECT_TRUE(harness_call(prog, "pstinc", {}, 0).ok);
    EXPECT_EQ(harness_read(prog, "gf", 4), bits(a + 1.0f)) << what;
    harness_write(prog, "gf", bits(a), 4);
    EXPECT_TRUE(
        harness_call(prog, "pstdecp", {arg16(harness_address(prog, "gf"))}, 0)
            .ok);
    EXPECT_EQ(harness_read(prog, "gf", 4), bits(a - 1.0f)) << what;
    EXPECT_EQ(harness_call(prog, "incs", {arg32(bits(a))}, 4).value,
              bits(a + 1.0f))
        << what;
  }
}

// x++ and x-- whose value is used, for every place x may lie, with the old
// value taken by a store (also through a pointer), a return, an argument, a
// local and an operand of another float operation: the value read
// is x's old value bit for bit, and x is left holding old + 1 or old - 1.
TEST_P(FloatSim, PostStepsGiveTheOldValue) {
  const char *const steps = R"(
float gx, gy, sx;
#pragma udata access fast
near float ax, ay;
#pragma udata
rom float rx = 0;
float id(float v) { return v; }
float ainc(void) { gy = ax++; return gy; }
float adec(void) { return id(ax--); }
float ginc(void) { return gx++; }
float gdec(void) { ay = gx--; return ay; }
float sinc(float v) { gy = v++; sx = v; return gy; }
float sdec(float v) { float w = v--; sx = v; return w; }
float pinc(float *p) { return (*p)++; }
float pdec(float *p) { return id((*p)--); }
float rinc(void) { return rx++; }
float rdec(void) { ay = rx--; return ay; }
float *gq;
float pstore(float *p) { gq = &gy; *gq = (*p)++; return gy; }
float aop(void) { return ax++ * 2.0f; }
float sop(float v) { float w = v-- * 2.0f; sx = v; return w; }
)";
  harness_program prog = build(steps);
  ASSERT_TRUE(prog.ok) << prog.error;
  enum { DATA, ROM, FRAME, POINTER };
  struct {
    const char *fn;
    int kind;
    const char *x; // the variable, or where a frame x's new value goes
    bool dec;
    float times = 1.0f; // the function's result is the old value times this
  } cases[] = {
      {"ainc", DATA, "ax", false},    {"adec", DATA, "ax", true},
      {"ginc", DATA, "gx", false},    {"gdec", DATA, "gx", true},
      {"sinc", FRAME, "sx", false},   {"sdec", FRAME, "sx", true},
      {"pinc", POINTER, "gx", false}, {"pdec", POINTER, "gx", true},
      {"rinc", ROM, "rx", false},     {"rdec", ROM, "rx", true},
      {"pstore", POINTER, "gx", false}, {"aop", DATA, "ax", false, 2.0f},
      {"sop", FRAME, "sx", true, 2.0f},
  };
  const float olds[] = {0.0f,   -0.0f, -1.0f,        1.5f,
                        0.5f,   1e7f,  16777216.0f, -16777216.0f};
  for (const auto &c : cases)
    for (float old : olds) {
      std::string what = std::string(c.fn) + " " + std::to_string(old);
      float updated = c.dec ? old - 1.0f : old + 1.0f;
      std::vector<harness_arg> args;
      if (c.kind == ROM)
        harness_write_rom(prog, c.x, bits(old), 4);
      else if (c.kind == FRAME)
        args.push_back(arg32(bits(old)));
      else
        harness_write(prog, c.x, bits(old), 4);
      if (c.kind == POINTER)
        args.push_back(arg16(harness_address(prog, c.x)));
      harness_result r = harness_call(prog, c.fn, args, 4);
      ASSERT_TRUE(r.ok) << what << ": " << r.message;
      EXPECT_EQ(r.value, bits(old * c.times)) << what;
      uint32_t now = c.kind == ROM ? harness_read_rom(prog, c.x, 4)
                                   : harness_read(prog, c.x, 4);
      EXPECT_EQ(now, bits(updated)) << what;
    }
}

// ++, -- and op= on a float in program memory: ++ and -- before and after,
// with the value used and as a statement, op= by a constant and by a
// variable, on the object itself and through near and far pointers. The
// float is updated, the value is the new or the old one, and afterwards
// TBLPTR points at the float's first byte again and FSR1 is where it was
// (the addition, subtraction and division routines change TBLPTR, and the
// old value of x++ waits on the software stack).
TEST_P(FloatSim, ProgramMemoryUpdatesKeepTblptrAndFsr1) {
  const char *const steps = R"(
rom float rx = 0;
float gy;
unsigned char s1[2], e1[2];
rom float *tp;
far rom float *ftp;
#define BEFORE s1[0] = FSR1L; s1[1] = FSR1H;
#define AFTER e1[0] = FSR1L; e1[1] = FSR1H; ((unsigned char *)&tp)[0] = TBLPTRL; \
  ((unsigned char *)&tp)[1] = TBLPTRH; ftp = 0; ((unsigned char *)&ftp)[0] = TBLPTRL; \
  ((unsigned char *)&ftp)[1] = TBLPTRH; ((unsigned char *)&ftp)[2] = TBLPTRU;
float pre_inc(void) { BEFORE gy = ++rx; AFTER return gy; }
float pre_dec(void) { BEFORE gy = --rx; AFTER return gy; }
float pst_inc(void) { BEFORE gy = rx++; AFTER return gy; }
float pst_dec(void) { BEFORE gy = rx--; AFTER return gy; }
float st_pre_inc(void) { BEFORE ++rx; AFTER return 0.0f; }
float st_pre_dec(void) { BEFORE --rx; AFTER return 0.0f; }
float st_pst_inc(void) { BEFORE rx++; AFTER return 0.0f; }
float st_pst_dec(void) { BEFORE rx--; AFTER return 0.0f; }
float p_pre_inc(rom float *p) { BEFORE gy = ++*p; AFTER return gy; }
float p_pst_dec(rom float *p) { BEFORE gy = (*p)--; AFTER return gy; }
float p_st_pst_inc(rom float *p) { BEFORE (*p)++; AFTER return 0.0f; }
float p_st_pre_dec(rom float *p) { BEFORE --*p; AFTER return 0.0f; }
float f_pst_inc(far rom float *p) { BEFORE gy = (*p)++; AFTER return gy; }
float f_st_pre_dec(far rom float *p) { BEFORE --*p; AFTER return 0.0f; }
float ret_pre_inc(void) { return ++rx; }
float ret_pst_dec(void) { return rx--; }
float ret_pst_inc(void) { return rx++ * 2.0f; }
float add_k(void) { BEFORE rx += 0.5f; AFTER return 0.0f; }
float sub_k(void) { BEFORE rx -= 2.0f; AFTER return 0.0f; }
float mul_k(void) { BEFORE rx *= 3.0f; AFTER return 0.0f; }
float div_k(void) { BEFORE rx /= 4.0f; AFTER return 0.0f; }
float add_y(float y) { float v = y; BEFORE rx += v; AFTER return 0.0f; }
float sub_y(float y) { float v = y; BEFORE rx -= v; AFTER return 0.0f; }
float mul_y(float y) { float v = y; BEFORE rx *= v; AFTER return 0.0f; }
float div_y(float y) { float v = y; BEFORE rx /= v; AFTER return 0.0f; }
float p_add_y(rom float *p, float y) { float v = y; BEFORE *p += v; AFTER return 0.0f; }
float p_div_k(rom float *p) { BEFORE *p /= 0.5f; AFTER return 0.0f; }
float f_sub_y(far rom float *p, float y) { float v = y; BEFORE *p -= v; AFTER return 0.0f; }
float f_mul_k(far rom float *p) { BEFORE *p *= 0.25f; AFTER return 0.0f; }
float ret_add_y(float y) { float v = y; return rx += v; }
)";
  harness_program prog = build(steps);
  ASSERT_TRUE(prog.ok) << prog.error;
  const float y = 0.75f;
  using update = float (*)(float);
  update inc = [](float x) { return x + 1.0f; }, dec = [](float x) { return x - 1.0f; };
  enum { NEW, OLD, OLD2, NONE };
  enum { DIRECT, NEAR, FAR };
  struct {
    const char *fn;
    update step;  // the float's new value from its old one
    int value;    // what the function returns
    int via;
    bool probed = true;  // FSR1 and TBLPTR recorded after the update
    bool takes_y = false;
  } cases[] = {
      {"pre_inc", inc, NEW, DIRECT},       {"pre_dec", dec, NEW, DIRECT},
      {"pst_inc", inc, OLD, DIRECT},       {"pst_dec", dec, OLD, DIRECT},
      {"st_pre_inc", inc, NONE, DIRECT},   {"st_pre_dec", dec, NONE, DIRECT},
      {"st_pst_inc", inc, NONE, DIRECT},   {"st_pst_dec", dec, NONE, DIRECT},
      {"p_pre_inc", inc, NEW, NEAR},       {"p_pst_dec", dec, OLD, NEAR},
      {"p_st_pst_inc", inc, NONE, NEAR},   {"p_st_pre_dec", dec, NONE, NEAR},
      {"f_pst_inc", inc, OLD, FAR},        {"f_st_pre_dec", dec, NONE, FAR},
      {"ret_pre_inc", inc, NEW, DIRECT, false},
      {"ret_pst_dec", dec, OLD, DIRECT, false},
      {"ret_pst_inc", inc, OLD2, DIRECT, false},
      {"add_k", [](float x) { return x + 0.5f; }, NONE, DIRECT},
      {"sub_k", [](float x) { return x - 2.0f; }, NONE, DIRECT},
      {"mul_k", [](float x) { return x * 3.0f; }, NONE, DIRECT},
      {"div_k", [](float x) { return x / 4.0f; }, NONE, DIRECT},
      {"add_y", [](float x) { return x + 0.75f; }, NONE, DIRECT, true, true},
      {"sub_y", [](float x) { return x - 0.75f; }, NONE, DIRECT, true, true},
      {"mul_y", [](float x) { return x * 0.75f; }, NONE, DIRECT, true, true},
      {"div_y", [](float x) { return x / 0.75f; }, NONE, DIRECT, true, true},
      {"p_add_y", [](float x) { return x + 0.75f; }, NONE, NEAR, true, true},
      {"p_div_k", [](float x) { return x / 0.5f; }, NONE, NEAR},
      {"f_sub_y", [](float x) { return x - 0.75f; }, NONE, FAR, true, true},
      {"f_mul_k", [](float x) { return x * 0.25f; }, NONE, FAR},
      {"ret_add_y", [](float x) { return x + 0.75f; }, NEW, DIRECT, false, true},
  };
  const float olds[] = {0.0f, -1.0f, 2.5f, -0.5f, 16777216.0f};
  for (const auto &c : cases)
    for (float old : olds) {
      std::string what = std::string(c.fn) + " " + std::to_string(old);
      float updated = c.step(old);
      harness_write_rom(prog, "rx", bits(old), 4);
      harness_write(prog, "s1", 0x5A5A, 2);
      harness_write(prog, "e1", 0xA5A5, 2);
      std::vector<harness_arg> args;
      if (c.via == NEAR) args.push_back(arg_address("rx"));
      if (c.via == FAR) args.push_back(arg_address("rx", 0, 3));
      if (c.takes_y) args.push_back(arg32(bits(y)));
      harness_result r = harness_call(prog, c.fn, args, 4);
      ASSERT_TRUE(r.ok) << what << ": " << r.message;
      uint32_t want = c.value == NEW    ? bits(updated)
                      : c.value == OLD  ? bits(old)
                      : c.value == OLD2 ? bits(old * 2.0f)
                                        : bits(0.0f);
      EXPECT_EQ(r.value, want) << what;
      EXPECT_EQ(harness_read_rom(prog, "rx", 4), bits(updated)) << what;
      if (!c.probed) continue;
      EXPECT_EQ(harness_read(prog, "e1", 2), harness_read(prog, "s1", 2)) << what << ": FSR1";
      // The extended build's prefix step hands the float on in place, and
      // the store then reads it through TBLPTR: only there TBLPTR moves on.
      if (GetParam() == HARNESS_EXTENDED && c.value == NEW) continue;
      if (c.via == FAR)
        EXPECT_EQ(harness_read_address(prog, "ftp", "rx", 3), 0u) << what << ": TBLPTR";
      else
        EXPECT_EQ(harness_read_address(prog, "tp", "rx", 2), 0u) << what << ": TBLPTR";
    }
}

TEST_P(FloatSim, ConversionsFromAndToEveryIntegerWidth) {
  harness_program prog = build(conversions());
  ASSERT_TRUE(prog.ok) << prog.error;
  for (int i = 0; i < 8; i++) {
    int n = 1 + i / 2;
    bool is_signed = i % 2 == 0;
    int64_t top = (int64_t{1} << (8 * n)) - 1;
    std::vector<int64_t> ints =
        is_signed
            ? std::vector<int64_t>{0, 1, -1, 100, -100, top / 2, -top / 2 - 1}
            : std::vector<int64_t>{0, 1, 100, top / 2, top / 2 + 1, top};
    std::string k = std::to_string(i);
    for (int64_t v : ints) {
      float f = static_cast<float>(v);
      harness_result r = harness_call(
          prog, "tof" + k, {harness_arg{harness_truncate(v, n), n}}, 4);
      ASSERT_TRUE(r.ok) << int_types[i] << " " << v << ": " << r.message;
      EXPECT_EQ(r.value, bits(f)) << int_types[i] << " " << v;
      // Back again where the float holds the value exactly.
      if (static_cast<int64_t>(f) == v) {
        r = harness_call(prog, "fromf" + k, {arg32(bits(f))}, n);
        EXPECT_EQ(r.value, harness_truncate(v, n))
            << int_types[i] << " " << v << r.message;
      }
    }
    // Truncation toward zero.
    float frac[] = {2.75f, -2.75f};
    for (float f : frac) {
      if (!is_signed && f < 0)
        continue;
      harness_result r = harness_call(prog, "fromf" + k, {arg32(bits(f))}, n);
      EXPECT_EQ(r.value, harness_truncate(static_cast<int64_t>(f), n))
          << int_types[i] << " " << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, FloatSim,
                         testing::Values(HARNESS_EXTENDED, HARNESS_TRADITIONAL),
                         [](const testing::TestParamInfo<harness_compiler> &info) {
                           return std::string(harness_compiler_name(info.param));
                         });

} // namespace
