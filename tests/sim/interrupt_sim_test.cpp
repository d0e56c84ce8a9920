// Interrupt handlers compiled by the real compiler, raised at every
// instruction boundary of a main-line computation that uses FSR0, PROD,
// TBLPTR and TABLAT, the temporaries and the runtime library: the
// computation's results are those of the run without an interrupt, and each
// handler's own effect is there. Then handlers that save whole sections,
// raised by a timer every few steps of a main line that works in those
// sections, with the sections at the first bytes of memory and elsewhere.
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

// Runs the main line `work` once on a copy of the loaded machine through
// call (sim_call or one of its interrupting forms, given the machine and
// work's address), as start-up code would start it; the stack pointers
// must be back where they were.
template <typename Call> sim_result run_work(const harness_program &p, sim_machine &m, Call call) {
    m.stkptr = 0;
    sim_set_fsr(m, 1, harness_stack_base);
    sim_set_fsr(m, 2, harness_stack_base);
    sim_result r = call(m, p.image.symbols.at("work"));
    if (r.ok && (sim_fsr(m, 1) != harness_stack_base || sim_fsr(m, 2) != harness_stack_base)) {
        r.ok = false;
        r.message = "the stack pointers moved";
    }
    return r;
}

// With an interrupt entering the handler before step `at` (none when at
// is -1).
sim_result run(const harness_program &p, sim_machine &m, int64_t at, sim_priority priority, uint32_t handler) {
    return run_work(p, m, [&](sim_machine &t, uint32_t work) {
        return at < 0 ? sim_call(t, work, 100000)
                      : sim_call_interrupted(t, work, 100000, static_cast<uint64_t>(at), priority, handler);
    });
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

// ---- saved sections under a timer's interrupts ----

// Handlers that save a whole section: the section of their save list in
// both builds, and in the traditional build MATH_DATA as well, as they
// multiply and divide. The main line computes with the bytes of the saved
// section and with the runtime library while the handlers, raised every
// few steps, work in the same bytes and the same library; each section
// lies at its first bytes of memory, at other low addresses or at the end
// of a bank.
struct placement {
    const char *what;
    uint32_t section;    // the start of the saved section "isr_data"
    uint32_t size;       // its bytes
    uint32_t math_base;  // where the traditional build's MATH_DATA starts
};

const placement placements[] = {
    {"the section at 0x000", 0x000, 6, harness_math_base},
    {"MATH_DATA at 0x000", 0x020, 6, 0x000},
    {"one byte at 0x002", 0x002, 1, 0x030},
    {"the section at 0x010", 0x010, 6, 0x020},
    {"the section at the end of bank 0, MATH_DATA at 0x002", 0x0FA, 6, 0x002},
    {"one byte at the end of bank 1, MATH_DATA at the end of the access RAM", 0x1FF, 1, 0x060 - harness_math_size},
};

constexpr unsigned rounds = 30;  // of the main line's loop

std::string section_program(const placement &at) {
    std::string size = std::to_string(at.size);
    char origin[16];
    snprintf(origin, sizeof origin, "0x%03X", static_cast<unsigned>(at.section));
    std::string handler = "ticks++; kept[" + size + " - 1] = ticks * 5; h8 += kept[" + size +
                          " - 1] / 3; kept[0] = ticks; h16 += (unsigned int)kept[0] * 321 / 7;"
                          " h32 += (unsigned long)ticks * 100003 / 9;";
    return std::string("#pragma udata isr_data=") + origin + "\nunsigned char kept[" + size +
           "];\n#pragma udata\n"
           "unsigned char a8 = 200, b8 = 7, r8;\n"
           "unsigned int a16 = 60000, b16 = 123, r16;\n"
           "unsigned long a32 = 4000000000UL, b32 = 77777, r32;\n"
           "unsigned char ticks, h8;\nunsigned int h16;\nunsigned long h32;\n"
           "void work(void)\n{\n    unsigned char i, k;\n"
           "    for (i = 0; i < " + size + "; i++) kept[i] = i * 3 + 1;\n"
           "    r8 = 0; r16 = 0; r32 = 0;\n"
           "    for (i = 0; i < " + std::to_string(rounds) + "; i++) {\n"
           "        k = kept[i % " + size + "];\n"
           "        r8 += (a8 + i) / b8 * k;\n"
           "        r16 += a16 / (b16 + i) + (unsigned int)k * 250;\n"
           "        r32 += a32 / (b32 + i) * 3 + (unsigned long)k * 100000;\n"
           "    }\n}\n"
           "#pragma interrupt hi save=section(\"isr_data\")\nvoid hi(void) { " + handler + " }\n"
           "#pragma interruptlow lo save=section(\"isr_data\")\nvoid lo(void) { " + handler + " }\n";
}

// What the main line leaves, as C gives it.
struct main_line {
    uint32_t r8, r16, r32;
    std::vector<uint8_t> kept;
};

main_line main_line_of(uint32_t size) {
    main_line e{0, 0, 0, {}};
    for (uint32_t i = 0; i < size; i++) e.kept.push_back(static_cast<uint8_t>(i * 3 + 1));
    for (uint32_t i = 0; i < rounds; i++) {
        uint32_t k = e.kept[i % size];
        e.r8 = (e.r8 + (200 + i) / 7 * k) & 0xFF;
        e.r16 = (e.r16 + 60000 / (123 + i) + k * 250) & 0xFFFF;
        e.r32 = static_cast<uint32_t>(e.r32 + 4000000000u / (77777 + i) * 3 + k * 100000);
    }
    return e;
}

main_line main_line_in(const harness_program &p, const sim_machine &m, uint32_t size) {
    main_line got{sim_read_data_n(m, harness_address(p, "r8"), 1), sim_read_data_n(m, harness_address(p, "r16"), 2),
                  sim_read_data_n(m, harness_address(p, "r32"), 4), {}};
    for (uint32_t i = 0; i < size; i++) got.kept.push_back(sim_read_data(m, harness_address(p, "kept") + i));
    return got;
}

bool operator==(const main_line &a, const main_line &b) {
    return a.r8 == b.r8 && a.r16 == b.r16 && a.r32 == b.r32 && a.kept == b.kept;
}

void PrintTo(const main_line &v, std::ostream *os) {
    *os << "r8 " << v.r8 << ", r16 " << v.r16 << ", r32 " << v.r32 << ", kept";
    for (uint8_t b : v.kept) *os << " " << unsigned(b);
}

// The handler's own sums after `ticks` runs.
std::vector<uint32_t> handler_sums(uint64_t ticks) {
    uint32_t h8 = 0, h16 = 0, h32 = 0;
    for (uint32_t t = 1; t <= ticks; t++) {
        h8 = (h8 + ((t * 5) & 0xFF) / 3) & 0xFF;
        h16 = (h16 + ((t * 321) & 0xFFFF) / 7) & 0xFFFF;
        h32 = static_cast<uint32_t>(h32 + t * 100003u / 9);
    }
    return {static_cast<uint32_t>(ticks), h8, h16, h32};
}

std::vector<uint8_t> math_bytes(const harness_program &p, const sim_machine &m) {
    if (p.compiler == HARNESS_EXTENDED) return {};
    return std::vector<uint8_t>(m.data + p.math_base, m.data + p.math_base + harness_math_size);
}

void check_saved_sections(const harness_program &p, const placement &at) {
    ASSERT_EQ(harness_address(p, "kept"), at.section);
    sim_machine plain = p.machine;
    sim_result base = run_work(p, plain, [](sim_machine &t, uint32_t work) { return sim_call(t, work, 100000); });
    ASSERT_TRUE(base.ok) << base.message;
    ASSERT_EQ(main_line_in(p, plain, at.size), main_line_of(at.size)) << "the interrupt-free run";
    for (const char *handler : {"hi", "lo"}) {
        sim_priority priority = handler[0] == 'h' ? SIM_HIGH_PRIORITY : SIM_LOW_PRIORITY;
        uint32_t vector = p.image.symbols.at(handler);
        // Periods that land the interrupts on ever other instructions.
        for (uint64_t period : {31u, 47u, 89u}) {
            SCOPED_TRACE(std::string(handler) + " every " + std::to_string(period) + " steps");
            sim_machine m = p.machine;
            uint64_t raised = 0;
            sim_result r = run_work(p, m, [&](sim_machine &t, uint32_t work) {
                return sim_call_periodic(t, work, 1000000, period, priority, vector, &raised);
            });
            ASSERT_TRUE(r.ok) << r.message << " after " << raised << " interrupts";
            ASSERT_GE(raised, base.steps / period / 2) << "of " << base.steps << " steps";
            EXPECT_EQ(main_line_in(p, m, at.size), main_line_of(at.size)) << raised << " interrupts";
            EXPECT_EQ(math_bytes(p, m), math_bytes(p, plain)) << "MATH_DATA after " << raised << " interrupts";
            std::vector<uint32_t> sums = {sim_read_data_n(m, harness_address(p, "ticks"), 1),
                                          sim_read_data_n(m, harness_address(p, "h8"), 1),
                                          sim_read_data_n(m, harness_address(p, "h16"), 2),
                                          sim_read_data_n(m, harness_address(p, "h32"), 4)};
            EXPECT_EQ(sums, handler_sums(raised)) << "ticks, h8, h16, h32";
        }
    }
}

void check_sections(harness_compiler compiler) {
    for (const placement &at : placements) {
        SCOPED_TRACE(at.what);
        harness_options options;
        options.compiler = compiler;
        options.math_base = at.math_base;
        harness_program p = mlib_build(section_program(at), options);
        ASSERT_TRUE(p.ok) << p.error;
        check_saved_sections(p, at);
        for (const harness_program &v : p.variants) {
            SCOPED_TRACE("at " + v.setting);
            check_saved_sections(v, at);
        }
    }
}

TEST(InterruptSim, SavedSectionsWhereverTheyLieUnderATimer) { check_sections(HARNESS_EXTENDED); }

TEST(InterruptSim, SavedSectionsAndMathDataWhereverTheyLieUnderATimerTraditional) {
    check_sections(HARNESS_TRADITIONAL);
}

}  // namespace
