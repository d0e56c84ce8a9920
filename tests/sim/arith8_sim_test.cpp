// 8-bit arithmetic compiled by the real compiler and run on the simulator:
// add, and, or, xor, subtraction, multiplication, division and modulus by
// the constants the code generator treats specially, and increments and
// decrements, with operands on the stack, in access and banked RAM, behind
// a data pointer and in program memory, against the byte C defines for
// the edge values of each width. Without -Oi+ the 8-bit operands are
// computed in 8 bits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harness.h"

using namespace kz;

namespace {

// The globals every table's functions use.
const char *const globals = R"(
#pragma udata access acc
near unsigned char ga;
near signed char gs;
#pragma udata
unsigned char ba;
signed char bs;
unsigned char pv;
rom unsigned char rv;
)";

// The function names here are the keys the rows in AddAndOrXor use, so a rename has to be made in
// both places. Adding 0xFF is a decrement once the result is cut to a byte: 0x5A + 0xFF = 0x159,
// which returns 0x59. Likewise, exclusive or with 0xFF is the complement. Constants and memory
// operands stand on either side of the operator, so both operand orders get compiled.
const char *const add_source = R"(
unsigned char add_ww(unsigned char a, unsigned char b) { return a + b; }
unsigned char and_ww(unsigned char a, unsigned char b) { return a & b; }
unsigned char or_ww(unsigned char a, unsigned char b) { return a | b; }
unsigned char xor_ww(unsigned char a, unsigned char b) { return a ^ b; }
unsigned char add_ga(unsigned char b) { return ga + b; }
unsigned char and_ba(unsigned char b) { return b & ba; }
unsigned char or_p(unsigned char *p, unsigned char b) { return *p | b; }
unsigned char xor_q(rom unsigned char *q, unsigned char b) { return b ^ *q; }
unsigned char add_k(unsigned char a) { return a + 0x5A; }
unsigned char and_k(unsigned char a) { return 0x3C & a; }
unsigned char xor_k(unsigned char a) { return a ^ 0x81; }
unsigned char inc_w(unsigned char a) { return a + 1; }
unsigned char dec_w(unsigned char a) { return a + 0xFF; }
unsigned char not_ba(void) { return ba ^ 0xFF; }
unsigned char inc_p(unsigned char *p) { return *p + 1; }
unsigned char not_q(rom unsigned char *q) { return 0xFF ^ *q; }
unsigned char dec_q(rom unsigned char *q) { return *q + 0xFF; }
)";

// Subtraction doesn't commute, so each global appears once as the left operand and once as the
// right. Two constants have simpler equivalents in a byte: a - 0xFF equals a + 1 (0x7F gives
// 0x80), and 0xFF - a equals the complement of a (0x5A gives 0xA5).
const char *const sub_source = R"(
unsigned char sub_ww(unsigned char a, unsigned char b) { return a - b; }
unsigned char sub_ga(unsigned char b) { return ga - b; }
unsigned char sub_from_ga(unsigned char b) { return b - ga; }
unsigned char sub_ba(unsigned char b) { return ba - b; }
unsigned char sub_from_ba(unsigned char b) { return b - ba; }
unsigned char sub_k(unsigned char a) { return a - 5; }
unsigned char sub_1(unsigned char a) { return a - 1; }
unsigned char sub_1p(unsigned char *p) { return *p - 1; }
unsigned char sub_1q(rom unsigned char *q) { return *q - 1; }
unsigned char sub_ff(unsigned char a) { return a - (unsigned char)0xFF; }
unsigned char ff_sub(unsigned char a) { return (unsigned char)0xFF - a; }
unsigned char ff_sub_ba(void) { return (unsigned char)0xFF - ba; }
unsigned char ff_sub_p(unsigned char *p) { return (unsigned char)0xFF - *p; }
unsigned char ff_sub_q(rom unsigned char *q) { return (unsigned char)0xFF - *q; }
signed char ss_sub(signed char a, signed char b) { return a - b; }
)";

// Only the low byte of the product is returned, and that byte is the same for signed and unsigned
// operands. The constants are mostly powers of two and their negatives, with 3 as an ordinary
// factor. Multiplying by -128 keeps just bit 0 of the operand, moved to bit 7: 0x7F gives 0x80 and
// 0x5A gives 0x00.
const char *const mul_source = R"(
unsigned char umul_ww(unsigned char a, unsigned char b) { return a * b; }
signed char smul_ww(signed char a, signed char b) { return a * b; }
unsigned char umul_ba(unsigned char b) { return ba * b; }
signed char smul_gs(signed char b) { return b * gs; }
unsigned char umul_3(unsigned char a) { return a * 3; }
unsigned char umul_2(unsigned char a) { return a * 2; }
unsigned char umul_4(unsigned char a) { return 4 * a; }
unsigned char umul_16(unsigned char a) { return a * 16; }
unsigned char umul_128(unsigned char a) { return a * (unsigned char)128; }
signed char smul_m2(signed char a) { return a * -2; }
signed char smul_m16(signed char a) { return -16 * a; }
signed char smul_m128(signed char a) { return a * (signed char)-128; }
signed char smul_m1_bs(void) { return bs * -1; }
signed char smul_m1_gs(void) { return gs * -1; }
unsigned char umul_1p(unsigned char *p) { return *p * 1; }
)";

// Unsigned division by a power of two is a right shift and the modulus is a mask: 0x5A / 16 = 5
// and 0x5A % 8 = 2. The signed functions divide only by 1 and -1. Any modulus by 1 or -1 is 0,
// whatever the operand holds.
const char *const div_source = R"(
signed char sdiv_1(signed char a) { return a / 1; }
signed char sdiv_1_bs(void) { return bs / 1; }
signed char sdiv_m1(signed char a) { return a / -1; }
unsigned char udiv_1p(unsigned char *p) { return *p / 1; }
unsigned char udiv_2(unsigned char a) { return a / 2; }
unsigned char udiv_4(unsigned char a) { return a / 4; }
unsigned char udiv_8(unsigned char a) { return a / 8; }
unsigned char udiv_16(unsigned char a) { return a / 16; }
unsigned char udiv_32(unsigned char a) { return a / 32; }
unsigned char udiv_64(unsigned char a) { return a / 64; }
unsigned char udiv_128(unsigned char a) { return a / (unsigned char)128; }
unsigned char umod_2(unsigned char a) { return a % 2; }
unsigned char umod_8(unsigned char a) { return a % 8; }
unsigned char umod_64(unsigned char a) { return a % 64; }
unsigned char umod_128(unsigned char a) { return a % (unsigned char)128; }
unsigned char umod_1p(unsigned char *p) { return *p % 1; }
unsigned char umod_1_ba(void) { return ba % 1; }
signed char smod_m1(signed char a) { return a % -1; }
signed char smod_1_bs(void) { return bs % 1; }
signed char smod_m1_q(rom signed char *q) { return *q % -1; }
)";

// Functions ending in _value return the value of the increment or decrement expression itself; the
// others use it as a statement and then read the object again. The two taking q change a byte
// through a rom pointer, so the result has to be looked for in program memory.
const char *const step_source = R"(
unsigned char post_inc_ga(void) { ga++; return ga; }
unsigned char post_inc_ga_value(void) { return ga++; }
unsigned char pre_inc_ga_value(void) { return ++ga; }
unsigned char pre_inc_ba_value(void) { return ++ba; }
unsigned char post_dec_ba_value(void) { return ba--; }
unsigned char post_dec_a(unsigned char a) { a--; return a; }
unsigned char pre_inc_a_value(unsigned char a) { return ++a; }
unsigned char post_inc_a_value(unsigned char a) { return a++; }
unsigned char post_inc_p(unsigned char *p) { (*p)++; return *p; }
unsigned char post_inc_p_value(unsigned char *p) { return (*p)++; }
unsigned char pre_dec_p_value(unsigned char *p) { return --(*p); }
unsigned char post_inc_q_value(rom unsigned char *q) { return (*q)++; }
unsigned char pre_dec_q_value(rom unsigned char *q) { return --(*q); }
)";

// Each function stores a result in one global and returns that global, so the returned byte shows
// what reached the destination. Except in store_add_1, the operand is a different object from the
// destination, which lets a row check both.
const char *const store_source = R"(
unsigned char store_post_inc_ga(void) { ba = ga++; return ba; }
unsigned char store_pre_inc_ba(void) { ga = ++ba; return ga; }
unsigned char store_pre_dec_p(unsigned char *p) { ga = --(*p); return ga; }
signed char store_neg_bs(void) { gs = bs * -1; return gs; }
unsigned char store_add_1(unsigned char a) { ba = a + 1; return ba; }
)";

// The two functions differ on 0 and 1. With ga at 1, --ga is 0 and the test fails; with ba at 1,
// ba-- yields 1 and the test passes, although both leave 0. Starting from 0, the first returns 1
// and the second 0, and both leave 0xFF.
const char *const ztest_source = R"(
unsigned char pre_dec_ga_test(void) { if (--ga) return 1; return 0; }
unsigned char post_dec_ba_test(void) { if (ba--) return 1; return 0; }
)";

// Where the operand of a function is put before the call.
enum where {
    ARG,      // a stack argument
    GLOBAL,   // the global of the row's name, before the call
    POINTEE,  // pv, whose address is the argument
    ROM,      // rv in program memory, whose address is the argument
};

// Has to stay an aggregate, because operands are built by position, as in {GLOBAL, name}.
// Combining that with a default member initializer takes C++14 or later.
struct operand {
    where at;
    // Set only for GLOBAL operands; check() doesn't read it for the other places, where it stays
    // null.
    const char *global = nullptr;
};

// One function: where its inputs go, the byte it returns, and, for the
// increments and decrements, the byte the operand holds afterwards.
struct row {
    // Must be spelled as in the source passed to build(), since harness_call() gets the function
    // by this name.
    const char *function;
    // Input 0 receives the first edge value and input 1 the second, so there can be at most two.
    // Those passed as arguments must be in the order of the function's parameters. POINTEE and ROM
    // each have a single variable behind them, so a row can use either of them only once.
    std::vector<operand> inputs;
    // Receives the raw bytes as 0 to 255, so a signed operand is converted with s8() where its
    // sign matters. The result may be negative or exceed a byte, as check() cuts it down.
    std::function<int(int, int)> value;
    // Left empty, the operand isn't read back. It has to stay empty when input 0 is ARG, because
    // check() takes anything other than GLOBAL and POINTEE to be in ROM.
    std::function<int(int)> after = nullptr;  // of input 0, a global or behind a pointer
};

// Zero, one, the largest and smallest signed values, all bits set (255 or -1), and a mixed bit
// pattern. A row with two inputs runs on all 36 pairs, a row with one on 6 values. Zero and one
// are also what make a decrement wrap and reach zero.
const int edges[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x5A};

// Reads a byte as signed: 0x80 becomes -128 and 0xFF becomes -1, while 0x7F stays 127.
int s8(int v) { return static_cast<int8_t>(v); }
// Reduces an int to the byte the function should return: -1 becomes 0xFF and 0x159 becomes 0x59.
int b8(int v) { return v & 0xFF; }

// A test calls build(), asserts program.ok in its own body, and only then calls check().
// GoogleTest makes a new fixture object for each test, so no compiled program carries over from
// one table to the next.
class Arith8Sim : public ::testing::Test {
protected:
    // Compiles one table's functions with the globals, in one compiler run.
    void build(const char *functions) { program = harness_build(std::string(globals) + functions); }

    // Runs every row on every combination of edge values.
    void check(const std::vector<row> &rows) {
        for (const row &r : rows) {
            for (int a : edges) {
                for (int b : edges) {
                    // With fewer than two inputs b is unused, so the row runs once for each a, on
                    // the first b, instead of repeating the same call six times.
                    if (r.inputs.size() < 2 && b != edges[0]) break;
                    int values[2] = {a, b};
                    std::vector<harness_arg> args;
                    // Inputs are set up again before each call, because the functions may change
                    // them and the same program serves all the rows.
                    for (size_t i = 0; i < r.inputs.size(); i++) {
                        const operand &in = r.inputs[i];
                        switch (in.at) {
                        case ARG: args.push_back(arg8(values[i])); break;
                        case GLOBAL: harness_write(program, in.global, values[i], 1); break;
                        case POINTEE:
                            // The byte goes into pv before the call, and the function gets only
                            // the address, so it has to load the operand through its pointer.
                            harness_write(program, "pv", values[i], 1);
                            args.push_back(arg_address("pv"));
                            break;
                        case ROM:
                            // Rewritten for each call, like the RAM operands, since a function may
                            // have stepped rv through its pointer.
                            harness_write_rom(program, "rv", static_cast<uint8_t>(values[i]), 1);
                            args.push_back(arg_address("rv"));
                            break;
                        }
                    }
                    // Names the call in failure messages with its operands as unsigned decimals,
                    // so 0x80 reads 128 even for a signed function.
                    std::string what = std::string(r.function) + "(" + std::to_string(a) +
                                       (r.inputs.size() > 1 ? ", " + std::to_string(b) : "") + ")";
                    harness_result res = harness_call(program, r.function, args, 1);
                    // A call that fails to run ends check() at once, skipping the remaining rows,
                    // since there is no result to compare. A wrong value is only recorded, and the
                    // loop goes on.
                    ASSERT_TRUE(res.ok) << what << ": " << res.message;
                    // The expected value is cut to a byte before the cast, so a negative one
                    // matches the unsigned result: 0x01 - 0x5A = -0x59 becomes 0xA7.
                    EXPECT_EQ(res.value, static_cast<uint32_t>(b8(r.value(a, b)))) << what;
                    if (r.after) {
                        const operand &in = r.inputs[0];
                        // Reads the operand back from where the switch above put it. This catches
                        // a function that returns the right byte but doesn't write the changed
                        // one, or writes a wrong one.
                        uint32_t now = in.at == GLOBAL    ? harness_read(program, in.global, 1)
                                       : in.at == POINTEE ? harness_read(program, "pv", 1)
                                                          : harness_read_rom(program, "rv", 1);
                        EXPECT_EQ(now, static_cast<uint32_t>(b8(r.after(a)))) << what << " leaves the operand";
                    }
                }
            }
        }
    }

    // Filled by build() and used by check(), which writes operands into its memory and runs its
    // functions.
    harness_program program;
};

const operand arg{ARG}, pointee{POINTEE}, rom{ROM};
// Makes the operand for a named global; the name must be one declared in the globals source, with
// one byte of storage.
operand global(const char *name) { return {GLOBAL, name}; }

TEST_F(Arith8Sim, AddAndOrXor) {
    build(add_source);
    ASSERT_TRUE(program.ok) << program.error;
    // The global or pointed-to operand is listed first and is therefore a, whichever side of the
    // operator it has in the C source. For dec_q, a - 1 and the compiled *q + 0xFF agree in the
    // low byte: both give 0xFF for 0x00.
    check({
        {"add_ww", {arg, arg}, [](int a, int b) { return a + b; }},
        {"and_ww", {arg, arg}, [](int a, int b) { return a & b; }},
        {"or_ww", {arg, arg}, [](int a, int b) { return a | b; }},
        {"xor_ww", {arg, arg}, [](int a, int b) { return a ^ b; }},
        {"add_ga", {global("ga"), arg}, [](int a, int b) { return a + b; }},
        {"and_ba", {global("ba"), arg}, [](int a, int b) { return a & b; }},
        {"or_p", {pointee, arg}, [](int a, int b) { return a | b; }},
        {"xor_q", {rom, arg}, [](int a, int b) { return a ^ b; }},
        {"add_k", {arg}, [](int a, int) { return a + 0x5A; }},
        {"and_k", {arg}, [](int a, int) { return a & 0x3C; }},
        {"xor_k", {arg}, [](int a, int) { return a ^ 0x81; }},
        {"inc_w", {arg}, [](int a, int) { return a + 1; }},
        {"dec_w", {arg}, [](int a, int) { return a + 0xFF; }},
        {"not_ba", {global("ba")}, [](int a, int) { return a ^ 0xFF; }},
        {"inc_p", {pointee}, [](int a, int) { return a + 1; }},
        {"not_q", {rom}, [](int a, int) { return a ^ 0xFF; }},
        {"dec_q", {rom}, [](int a, int) { return a - 1; }},
    });
}

TEST_F(Arith8Sim, Subtraction) {
    build(sub_source);
    ASSERT_TRUE(program.ok) << program.error;
    // In the sub_from rows the global is still input 0, hence b - a: with the global at 1 and the
    // argument at 0 the result is 0xFF. Signed overflow is expected to wrap, so ss_sub of 0x80 and
    // 0x01 is -129, returned as 0x7F.
    check({
        {"sub_ww", {arg, arg}, [](int a, int b) { return a - b; }},
        {"ss_sub", {arg, arg}, [](int a, int b) { return s8(a) - s8(b); }},
        {"sub_ga", {global("ga"), arg}, [](int a, int b) { return a - b; }},
        {"sub_from_ga", {global("ga"), arg}, [](int a, int b) { return b - a; }},
        {"sub_ba", {global("ba"), arg}, [](int a, int b) { return a - b; }},
        {"sub_from_ba", {global("ba"), arg}, [](int a, int b) { return b - a; }},
        {"sub_k", {arg}, [](int a, int) { return a - 5; }},
        {"sub_1", {arg}, [](int a, int) { return a - 1; }},
        {"sub_1p", {pointee}, [](int a, int) { return a - 1; }},
        {"sub_1q", {rom}, [](int a, int) { return a - 1; }},
        {"sub_ff", {arg}, [](int a, int) { return a - 0xFF; }},
        {"ff_sub", {arg}, [](int a, int) { return 0xFF - a; }},
        {"ff_sub_ba", {global("ba")}, [](int a, int) { return 0xFF - a; }},
        {"ff_sub_p", {pointee}, [](int a, int) { return 0xFF - a; }},
        {"ff_sub_q", {rom}, [](int a, int) { return 0xFF - a; }},
    });
}

TEST_F(Arith8Sim, Multiplication) {
    build(mul_source);
    ASSERT_TRUE(program.ok) << program.error;
    // The expected products are computed in the host's int, where no pair of edge values
    // overflows, and then cut to a byte. Negating 0x80 gives 128, which is 0x80 again, so that
    // operand comes back unchanged.
    check({
        {"umul_ww", {arg, arg}, [](int a, int b) { return a * b; }},
        {"smul_ww", {arg, arg}, [](int a, int b) { return s8(a) * s8(b); }},
        {"umul_ba", {global("ba"), arg}, [](int a, int b) { return a * b; }},
        {"smul_gs", {global("gs"), arg}, [](int a, int b) { return s8(a) * s8(b); }},
        {"umul_3", {arg}, [](int a, int) { return a * 3; }},
        {"umul_2", {arg}, [](int a, int) { return a * 2; }},
        {"umul_4", {arg}, [](int a, int) { return a * 4; }},
        {"umul_16", {arg}, [](int a, int) { return a * 16; }},
        {"umul_128", {arg}, [](int a, int) { return a * 128; }},
        {"smul_m2", {arg}, [](int a, int) { return s8(a) * -2; }},
        {"smul_m16", {arg}, [](int a, int) { return s8(a) * -16; }},
        {"smul_m128", {arg}, [](int a, int) { return s8(a) * -128; }},
        {"smul_m1_bs", {global("bs")}, [](int a, int) { return -s8(a); }},
        {"smul_m1_gs", {global("gs")}, [](int a, int) { return -s8(a); }},
        {"umul_1p", {pointee}, [](int a, int) { return a; }},
    });
}

TEST_F(Arith8Sim, DivisionAndModulusByConstants) {
    build(div_source);
    ASSERT_TRUE(program.ok) << program.error;
    // The unsigned rows divide the raw 0 to 255 value, so the top bit counts as magnitude: 0x80 /
    // 2 is 0x40, where a signed division would give 0xC0. For sdiv_m1, 0x80 is -128 / -1 = 128 in
    // the host's int, and the byte expected is 0x80.
    check({
        {"sdiv_1", {arg}, [](int a, int) { return a; }},
        {"sdiv_1_bs", {global("bs")}, [](int a, int) { return a; }},
        {"sdiv_m1", {arg}, [](int a, int) { return s8(a) / -1; }},
        {"udiv_1p", {pointee}, [](int a, int) { return a; }},
        {"udiv_2", {arg}, [](int a, int) { return a / 2; }},
        {"udiv_4", {arg}, [](int a, int) { return a / 4; }},
        {"udiv_8", {arg}, [](int a, int) { return a / 8; }},
        {"udiv_16", {arg}, [](int a, int) { return a / 16; }},
        {"udiv_32", {arg}, [](int a, int) { return a / 32; }},
        {"udiv_64", {arg}, [](int a, int) { return a / 64; }},
        {"udiv_128", {arg}, [](int a, int) { return a / 128; }},
        {"umod_2", {arg}, [](int a, int) { return a % 2; }},
        {"umod_8", {arg}, [](int a, int) { return a % 8; }},
        {"umod_64", {arg}, [](int a, int) { return a % 64; }},
        {"umod_128", {arg}, [](int a, int) { return a % 128; }},
        {"umod_1p", {pointee}, [](int, int) { return 0; }},
        {"umod_1_ba", {global("ba")}, [](int, int) { return 0; }},
        {"smod_m1", {arg}, [](int, int) { return 0; }},
        {"smod_1_bs", {global("bs")}, [](int, int) { return 0; }},
        {"smod_m1_q", {rom}, [](int, int) { return 0; }},
    });
}

TEST_F(Arith8Sim, IncrementsAndDecrements) {
    build(step_source);
    ASSERT_TRUE(program.ok) << program.error;
    // Gives the byte left in the operand, from the value it held before the call; 0xFF gives 256,
    // which check() cuts to 0x00.
    auto inc = [](int a) { return a + 1; };
    auto dec = [](int a) { return a - 1; };
    // The returned byte and the stored one are checked apart: post_inc_ga_value with ga at 0x7F
    // must return 0x7F and leave 0x80. Rows on ARG have no third function, because the parameter
    // is the callee's own copy and can't be read back afterwards.
    check({
        {"post_inc_ga", {global("ga")}, [](int a, int) { return a + 1; }, inc},
        {"post_inc_ga_value", {global("ga")}, [](int a, int) { return a; }, inc},
        {"pre_inc_ga_value", {global("ga")}, [](int a, int) { return a + 1; }, inc},
        {"pre_inc_ba_value", {global("ba")}, [](int a, int) { return a + 1; }, inc},
        {"post_dec_ba_value", {global("ba")}, [](int a, int) { return a; }, dec},
        {"post_dec_a", {arg}, [](int a, int) { return a - 1; }},
        {"pre_inc_a_value", {arg}, [](int a, int) { return a + 1; }},
        {"post_inc_a_value", {arg}, [](int a, int) { return a; }},
        {"post_inc_p", {pointee}, [](int a, int) { return a + 1; }, inc},
        {"post_inc_p_value", {pointee}, [](int a, int) { return a; }, inc},
        {"pre_dec_p_value", {pointee}, [](int a, int) { return a - 1; }, dec},
        {"post_inc_q_value", {rom}, [](int a, int) { return a; }, inc},
        {"pre_dec_q_value", {rom}, [](int a, int) { return a - 1; }, dec},
    });
}

// Results stored by their consumer: the old value left in W, the changed
// byte itself, a product computed into the destination.
TEST_F(Arith8Sim, ResultsStored) {
    build(store_source);
    ASSERT_TRUE(program.ok) << program.error;
    auto inc = [](int a) { return a + 1; };
    auto dec = [](int a) { return a - 1; };
    // The first function of a row checks the destination, which the compiled function returns, and
    // the second checks the operand that was stepped. The last two rows don't step their operand
    // and so have no second function.
    check({
        {"store_post_inc_ga", {global("ga")}, [](int a, int) { return a; }, inc},
        {"store_pre_inc_ba", {global("ba")}, [](int a, int) { return a + 1; }, inc},
        {"store_pre_dec_p", {pointee}, [](int a, int) { return a - 1; }, dec},
        {"store_neg_bs", {global("bs")}, [](int a, int) { return -s8(a); }},
        {"store_add_1", {arg}, [](int a, int) { return a + 1; }},
    });
}

// A pre-decrement tested for non-zero is tested by the Z flag its DECF
// leaves; a post-decrement's old value is tested.
TEST_F(Arith8Sim, DecrementsTestedForZero) {
    build(ztest_source);
    ASSERT_TRUE(program.ok) << program.error;
    auto dec = [](int a) { return a - 1; };
    // The expected value is the branch taken, 1 or 0, and dec checks that the decrement is stored
    // whichever way the test goes. For the post-decrement, 0 must return 0 and still leave 0xFF.
    check({
        {"pre_dec_ga_test", {global("ga")}, [](int a, int) { return b8(a - 1) != 0; }, dec},
        {"post_dec_ba_test", {global("ba")}, [](int a, int) { return a != 0; }, dec},
    });
}

}  // namespace
