// Procedural abstraction under a timer: a main line and two interrupt
// handlers (one of each priority) written alike, so that abstraction makes
// procedures that both the handlers and the main line call, with 8-, 16-
// and 32-bit arithmetic and reads of a table in program memory in them.
// Interrupts fall every few steps, at ever other instructions of the main
// line and of the procedures; the main line's results, the handlers' own
// sums, the software stack and the return stack come out as C gives them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "harness.h"
#include "mlib_runtime.h"

using namespace kz;

namespace {

constexpr uint32_t rounds = 24;  // of the main line's loop

// The same steps in the main line and in each handler, on locals declared
// alike, so that their code is the same; the handlers keep their state in
// globals of their own.
const char *const main_line_source = R"(
const rom unsigned char table[8] = {3, 141, 59, 26, 53, 58, 97, 93};
unsigned char m8;
unsigned int m16;
unsigned long m32;
unsigned char ticks, h8, l8;
unsigned int h16, l16;
unsigned long h32, l32;
#define STEPS(k)                                                   \
    x8 = x8 * 3 + table[(k) & 7];                                  \
    x16 = x16 * 5 + table[((k) + 1) & 7] + x8;                     \
    x32 = x32 * 7 + x16 + table[((k) + 2) & 7];                    \
    x8 = x8 ^ table[((k) + 3) & 7];                                \
    x16 = x16 + (unsigned int)table[((k) + 4) & 7] * 9;            \
    x32 = x32 + (unsigned long)table[((k) + 5) & 7] * 100003;
void work(void)
{
    unsigned char x8, k;
    unsigned int x16;
    unsigned long x32;
    x8 = 1;
    x16 = 2;
    x32 = 3;
    for (k = 0; k < 24; k++) {
        STEPS(k)
    }
    m8 = x8;
    m16 = x16;
    m32 = x32;
}
)";

// A handler of that pragma, keeping its sums in <prefix>8, <prefix>16 and
// <prefix>32.
std::string handler_source(const std::string &pragma, const std::string &name, const std::string &prefix) {
    return "#pragma " + pragma + " " + name + "\nvoid " + name +
           "(void)\n{\n    unsigned char x8, k;\n    unsigned int x16;\n    unsigned long x32;\n"
           "    x8 = " + prefix + "8;\n    x16 = " + prefix + "16;\n    x32 = " + prefix + "32;\n"
           "    k = ticks++;\n    STEPS(k)\n"
           "    " + prefix + "8 = x8;\n    " + prefix + "16 = x16;\n    " + prefix + "32 = x32;\n}\n";
}

std::string source() {
    return main_line_source + handler_source("interrupt", "hi", "h") + handler_source("interruptlow", "lo", "l");
}

const uint8_t table[8] = {3, 141, 59, 26, 53, 58, 97, 93};

struct state {
    uint32_t x8, x16, x32;
};

void steps(state &s, uint32_t k) {
    s.x8 = (s.x8 * 3 + table[k & 7]) & 0xFF;
    s.x16 = (s.x16 * 5 + table[(k + 1) & 7] + s.x8) & 0xFFFF;
    s.x32 = s.x32 * 7 + s.x16 + table[(k + 2) & 7];
    s.x8 = (s.x8 ^ table[(k + 3) & 7]) & 0xFF;
    s.x16 = (s.x16 + table[(k + 4) & 7] * 9u) & 0xFFFF;
    s.x32 = s.x32 + table[(k + 5) & 7] * 100003u;
}

state main_line() {
    state s{1, 2, 3};
    for (uint32_t k = 0; k < rounds; k++) steps(s, k);
    return s;
}

// A handler's sums after it ran `times` times, the first with ticks at 0.
state handler(uint64_t times) {
    state s{0, 0, 0};
    for (uint64_t k = 0; k < times; k++) steps(s, static_cast<uint32_t>(k));
    return s;
}

uint16_t word_at(const harness_program &p, uint32_t address) {
    auto byte = [&](uint32_t a) {
        auto it = p.image.program.find(a);
        return it == p.image.program.end() ? 0u : static_cast<unsigned>(it->second);
    };
    return static_cast<uint16_t>(byte(address) | byte(address + 1) << 8);
}

// The functions (of those named) whose code calls or jumps to a procedure
// that abstraction made, by procedure: CALL, RCALL, GOTO and BRA words.
std::map<std::string, std::set<std::string>> callers_of_procedures(const harness_program &p,
                                                                   const std::vector<std::string> &functions) {
    std::map<uint32_t, std::string> starts, procedures;
    for (const auto &[name, address] : p.image.symbols) {
        bool procedure = name.rfind("__pa_", 0) == 0;
        if (procedure) procedures[address] = name;
        for (const std::string &f : functions)
            if (name == f || procedure) starts[address] = name;
    }
    std::map<std::string, std::set<std::string>> callers;
    if (procedures.empty()) return callers;
    const uint32_t end = p.image.program.empty() ? 0 : p.image.program.rbegin()->first;
    for (uint32_t at = starts.begin()->first; at + 1 < end && at < 0x300000; at += 2) {
        const uint16_t w = word_at(p, at);
        int64_t target = -1;
        if ((w & 0xFE00) == 0xEC00 || (w & 0xFF00) == 0xEF00)  // CALL, GOTO
            target = ((word_at(p, at + 2) & 0xFFF) << 8 | (w & 0xFF)) * 2;
        else if ((w & 0xF000) == 0xD000)  // BRA, RCALL
            target = at + 2 + 2 * ((w & 0x7FF) ^ 0x400) - 2 * 0x400;
        auto procedure = procedures.find(static_cast<uint32_t>(target));
        if (target < 0 || procedure == procedures.end()) continue;
        auto in = starts.upper_bound(at);
        if (in == starts.begin()) continue;
        callers[procedure->second].insert(std::prev(in)->second);
    }
    return callers;
}

std::vector<uint32_t> read_state(const harness_program &p, const sim_machine &m, const char *prefix) {
    const std::string n(prefix);
    return {sim_read_data_n(m, harness_address(p, n + "8"), 1), sim_read_data_n(m, harness_address(p, n + "16"), 2),
            sim_read_data_n(m, harness_address(p, n + "32"), 4)};
}

std::vector<uint32_t> values(const state &s) { return {s.x8, s.x16, s.x32}; }

void check_under_timer(const harness_program &p) {
    // Some procedure is shared by the main line and each handler.
    std::map<std::string, std::set<std::string>> callers = callers_of_procedures(p, {"work", "hi", "lo"});
    for (const char *h : {"hi", "lo"}) {
        bool shared = false;
        for (const auto &[procedure, from] : callers) shared |= from.count("work") && from.count(h);
        EXPECT_TRUE(shared) << "no procedure that work and " << h << " both call";
    }
    for (const char *name : {"hi", "lo"}) {
        const sim_priority priority = name[0] == 'h' ? SIM_HIGH_PRIORITY : SIM_LOW_PRIORITY;
        const uint32_t vector = p.image.symbols.at(name);
        for (uint64_t period : {23u, 37u, 61u, 97u, 131u}) {
            SCOPED_TRACE(std::string(name) + " every " + std::to_string(period) + " steps");
            sim_machine m = p.machine;
            m.stkptr = 0;
            sim_set_fsr(m, 1, harness_stack_base);
            sim_set_fsr(m, 2, harness_stack_base);
            uint64_t raised = 0;
            sim_result r = sim_call_periodic(m, p.image.symbols.at("work"), 2000000, period, priority, vector, &raised);
            ASSERT_TRUE(r.ok) << r.message << " after " << raised << " interrupts";
            EXPECT_GE(raised, 20u);
            EXPECT_EQ(sim_fsr(m, 1), harness_stack_base) << "the software stack after " << raised << " interrupts";
            EXPECT_EQ(sim_fsr(m, 2), harness_stack_base) << "the frame pointer after " << raised << " interrupts";
            EXPECT_EQ(sim_stack_depth(m), 0) << "the return stack after " << raised << " interrupts";
            EXPECT_EQ(read_state(p, m, "m"), values(main_line())) << raised << " interrupts";
            EXPECT_EQ(read_state(p, m, name[0] == 'h' ? "h" : "l"), values(handler(raised))) << name;
            EXPECT_EQ(read_state(p, m, name[0] == 'h' ? "l" : "h"), values(handler(0))) << "the other handler";
            EXPECT_EQ(sim_read_data_n(m, harness_address(p, "ticks"), 1), raised & 0xFF);
        }
    }
}

void check_compiler(harness_compiler compiler) {
    // Abstraction is on by default: at the default repeat count and with one.
    for (const std::vector<std::string> &options : {std::vector<std::string>{}, std::vector<std::string>{"-pa", "1"}}) {
        SCOPED_TRACE(options.empty() ? "the default" : "-pa 1");
        harness_options o;
        o.compiler = compiler;
        o.compiler_options = options;
        harness_program p = mlib_build(source(), o);
        ASSERT_TRUE(p.ok) << p.error;
        check_under_timer(p);
    }
}

TEST(ProceduralAbstractionInterruptSim, HandlersAndMainLineShareProcedures) { check_compiler(HARNESS_EXTENDED); }

TEST(ProceduralAbstractionInterruptSim, HandlersAndMainLineShareProceduresTraditional) {
    check_compiler(HARNESS_TRADITIONAL);
}

}  // namespace
