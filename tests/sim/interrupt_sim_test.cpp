// Interrupt handlers compiled by the real compiler, raised at every
// instruction boundary of a main-line computation that uses FSR0, PROD,
// TBLPTR and TABLAT, the temporaries and the runtime library: the
// computation's results are those of the run without an interrupt, and each
// handler's own effect is there.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "harness.h"
#include "mlib_runtime.h"

using namespace kz;

namespace {

// The main line takes no arguments and leaves its results in globals, so
// that one program serves any calling convention. The handlers: one calls a
// function (which reads program memory, uses the temporaries and returns
// through the return registers), one does only math (8-bit and 16-bit multiplication, a 16-bit
// division and a float addition, the last two through the runtime
// library), one only sets a bit; each at both priorities.
const char *const source = R"(
char buf[4] = {3, 5, 7, 9};
const rom char table[4] = {11, 13, 17, 19};
int num = -1234, den = 250;
float fa = 1.5, fb = 2.25;
unsigned char s;
char r_mul, r_rom;
int r_div;
float r_add;
unsigned int r_tmp;
unsigned long r_long;
int r_sum;
unsigned long wide(unsigned char k) { return (unsigned long)k * 0x10001; }
void work(void)
{
    char *p = buf;
    char i;
    s = 0;
    for (i = 0; i < 4; i++)
        s += *p++;
    r_mul = buf[1] * buf[2];
    r_rom = table[2] + table[i - 1];
    r_div = num / den;
    r_add = fa + fb;
    r_tmp = (unsigned int)buf[0] * 100 + (unsigned int)buf[3] * 7 - s;
    r_long = wide(3);
    r_sum = num + den + 1000;
}

unsigned char calls;
unsigned long seen;
const rom char steps[4] = {1, 2, 3, 4};
unsigned long count(void)
{
    calls += steps[calls & 3];
    return (unsigned long)calls * 1000 + (unsigned long)calls * 7;
}
char ma = 6, mb = 7, m_mul;
int mx = -300, my = 9, m_div, m_wide;
float mf = 0.5, m_add;
unsigned char bits;
)";

// Each handler's body, compiled at both priorities: hi_<name> and lo_<name>.
const char *const handler_bodies[][2] = {
    {"call", "seen = count();"},
    {"math", "m_mul = ma * mb; m_wide = mx * my; m_div = mx / my; m_add = mf + mf;"},
    {"bit", "bits |= 4;"},
};

std::string program() {
    std::string text = source;
    for (const auto &h : handler_bodies)
        for (const char *pragma : {"interrupt", "interruptlow"}) {
            std::string name = std::string(pragma == std::string("interrupt") ? "hi_" : "lo_") + h[0];
            text += std::string("#pragma ") + pragma + " " + name + "\nvoid " + name + "(void) { " + h[1] + " }\n";
        }
    return text;
}

uint32_t float_bits(float f) { return std::bit_cast<uint32_t>(f); }

struct global {
    const char *name;
    int bytes;
};

const global main_line_results[] = {{"s", 1},     {"r_mul", 1}, {"r_rom", 1}, {"r_div", 2},
                                    {"r_add", 4}, {"r_tmp", 2}, {"r_long", 4}, {"r_sum", 2}, {"buf", 4}};

struct handler_case {
    const char *name;
    sim_priority priority;
    // A global the handler changes and the value it leaves there.
    std::vector<std::pair<global, uint32_t>> effect;
};

uint32_t read_global(const harness_program &p, const sim_machine &m, const global &g) {
    return sim_read_data_n(m, harness_address(p, g.name), g.bytes);
}

// Runs the main line once on a copy of the loaded machine, with an
// interrupt entering the handler before step `at` (none when at is -1).
sim_result run(const harness_program &p, sim_machine &m, int64_t at, sim_priority priority, uint32_t handler) {
    m.stkptr = 0;
    sim_set_fsr(m, 1, harness_stack_base);
    sim_set_fsr(m, 2, harness_stack_base);
    uint32_t work = p.image.symbols.at("work");
    sim_result r = at < 0 ? sim_call(m, work, 100000)
                          : sim_call_interrupted(m, work, 100000, static_cast<uint64_t>(at), priority, handler);
    if (r.ok && (sim_fsr(m, 1) != harness_stack_base || sim_fsr(m, 2) != harness_stack_base)) {
        r.ok = false;
        r.message = "the stack pointers moved";
    }
    return r;
}

// Every boundary of the main line, for every handler. The interrupt-free
// run's results become `expected` when it is empty and are checked against
// it otherwise.
void check_every_boundary(const harness_program &p, const std::vector<handler_case> &handlers,
                          std::vector<uint32_t> &expected) {
    sim_machine plain = p.machine;
    sim_result base = run(p, plain, -1, SIM_LOW_PRIORITY, 0);
    ASSERT_TRUE(base.ok) << base.message;
    std::vector<uint32_t> results;
    for (const global &g : main_line_results) results.push_back(read_global(p, plain, g));
    if (expected.empty()) expected = results;
    ASSERT_EQ(results, expected) << "the interrupt-free run";

    for (const handler_case &h : handlers) {
        uint32_t vector = p.image.symbols.at(h.name);
        for (uint64_t at = 0; at < base.steps; at++) {
            sim_machine m = p.machine;
            sim_result r = run(p, m, static_cast<int64_t>(at), h.priority, vector);
            ASSERT_TRUE(r.ok) << h.name << " before step " << at << ": " << r.message;
            for (size_t i = 0; i < std::size(main_line_results); i++)
                ASSERT_EQ(read_global(p, m, main_line_results[i]), expected[i])
                    << main_line_results[i].name << " with " << h.name << " before step " << at << " of "
                    << base.steps;
            for (const auto &[g, value] : h.effect)
                ASSERT_EQ(read_global(p, m, g), value) << g.name << " of " << h.name << " before step " << at;
        }
    }
}

// The whole check for the program as one compiler builds it.
void check_build(harness_compiler compiler) {
    harness_options options;
    options.compiler = compiler;
    harness_program p = mlib_build(program(), options);
    ASSERT_TRUE(p.ok) << p.error;
    // The results C defines, so that an interrupt-free run that went wrong
    // is not taken as the reference.
    sim_machine plain = p.machine;
    ASSERT_TRUE(run(p, plain, -1, SIM_LOW_PRIORITY, 0).ok);
    EXPECT_EQ(read_global(p, plain, {"s", 1}), 24u);
    EXPECT_EQ(read_global(p, plain, {"r_mul", 1}), 35u);
    EXPECT_EQ(read_global(p, plain, {"r_rom", 1}), 36u);
    EXPECT_EQ(read_global(p, plain, {"r_div", 2}), harness_truncate(-1234 / 250, 2));
    EXPECT_EQ(read_global(p, plain, {"r_add", 4}), float_bits(3.75f));
    EXPECT_EQ(read_global(p, plain, {"r_tmp", 2}), 300u + 63u - 24u);
    EXPECT_EQ(read_global(p, plain, {"r_long", 4}), 0x30003u);
    EXPECT_EQ(read_global(p, plain, {"r_sum", 2}), harness_truncate(-1234 + 250 + 1000, 2));

    const global bits{"bits", 1};
    const std::vector<std::pair<global, uint32_t>> call = {{{"calls", 1}, 1u}, {{"seen", 4}, 1007u}};
    const std::vector<std::pair<global, uint32_t>> math = {{{"m_mul", 1}, 42u},
                                                           {{"m_wide", 2}, harness_truncate(-2700, 2)},
                                                           {{"m_div", 2}, harness_truncate(-300 / 9, 2)},
                                                           {{"m_add", 4}, float_bits(1.0f)}};
    const std::vector<handler_case> handlers = {{"hi_call", SIM_HIGH_PRIORITY, call},
                                                {"hi_math", SIM_HIGH_PRIORITY, math},
                                                {"hi_bit", SIM_HIGH_PRIORITY, {{bits, 4}}},
                                                {"lo_call", SIM_LOW_PRIORITY, call},
                                                {"lo_math", SIM_LOW_PRIORITY, math},
                                                {"lo_bit", SIM_LOW_PRIORITY, {{bits, 4}}}};
    std::vector<uint32_t> expected;
    check_every_boundary(p, handlers, expected);
    // With KZ_SIM_EACH_OPTIMIZATION the builds at the other settings too.
    for (const harness_program &v : p.variants) {
        SCOPED_TRACE("at " + v.setting);
        check_every_boundary(v, handlers, expected);
    }
}

TEST(InterruptSim, EveryBoundaryOfTheMainLineAtBothPriorities) { check_build(HARNESS_EXTENDED); }

// The traditional handlers save the math-library bytes as the MATH_DATA
// section, which the harness links as the runtime library would.
TEST(InterruptSim, EveryBoundaryOfTheMainLineTraditional) { check_build(HARNESS_TRADITIONAL); }

}  // namespace

