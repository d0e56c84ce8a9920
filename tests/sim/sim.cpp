// The machine's life: creation, loading an image, stepping, calls with a
// step budget, traps, the failure messages and the state accessors.
#include "sim.h"

#include <cstdio>

#include "common/assert.h"
#include "devices/mginst.h"
#include "devices/mgproc.h"
#include "sim_internal.h"

namespace kz {

namespace {

// The device the compilers use when none is named.
constexpr int DEFAULT_DEVICE = 330;

// format must hold exactly one unsigned conversion, since address is the only argument passed.
// Text beyond 63 characters is cut off.
std::string s_format_address(const char *format, uint32_t address) {
    char text[64];
    snprintf(text, sizeof text, format, static_cast<unsigned>(address));
    return text;
}

// " at 0x000104 (word 0xEC12: CALL 0x...)": where a failure happened, with
// the word there and its text when the word is an instruction.
std::string s_where(const sim_machine &m, uint32_t pc) {
    std::string where = s_format_address(" at 0x%06X", pc);
    uint16_t word, next = 0;
    // Without a readable word at pc only the address can be given, so the text ends here with no
    // closing bracket to add.
    if (!sim_program_word(m, pc, &word)) return where;
    // The result is ignored: a missing next word only affects the operand shown in the message.
    sim_program_word(m, pc + 2, &next);
    char text[32];
    snprintf(text, sizeof text, " (word 0x%04X", word);
    where += text;
    if (isOpcodeValid(word, _KZCXX, 1)) {
        unsigned char count = 0;
        std::string line = disasm(pc, word, next, &count, _KZCXX, 1);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        where += ": " + line;
    }
    return where + ")";
}

// Both result helpers copy m.pc as it stands, so a caller must settle the PC before calling them.
sim_result s_ok(const sim_machine &m, uint64_t steps) { return {true, "", steps, m.pc}; }

sim_result s_fail(const sim_machine &m, const std::string &message, uint64_t steps) {
    return {false, message, steps, m.pc};
}

}  // namespace

uint32_t sim_default_program_size() { return getProgramLocations(DEFAULT_DEVICE); }

sim_machine sim_create(uint32_t program_size) {
    // The empty initializer zeroes memory, registers, PC and stack, while extended_mode keeps its
    // default of true.
    sim_machine m = {};
    m.program.assign(program_size, 0);
    return m;
}

void sim_set_extended_mode(sim_machine &m, bool on) { m.extended_mode = on; }

// Works in two passes: every address is checked first and bytes are placed only afterwards, so a
// rejected image leaves the machine as it was. Memory the image does not mention keeps its earlier
// contents.
sim_result sim_load(sim_machine &m, const sim_image &image) {
    for (const auto &[address, byte] : image.program) {
        // Only the gap between the end of program memory and the configuration bytes is rejected.
        // With a size of 0x8000, 0x7FFF and 0x300000 pass and 0x9000 fails.
        if (address < m.program.size() || address >= sim_config_base) continue;
        char text[120];
        snprintf(text, sizeof text, "image program byte at 0x%06X lies outside program memory (0x%X bytes)",
                 static_cast<unsigned>(address), static_cast<unsigned>(m.program.size()));
        return s_fail(m, text, 0);
    }
    for (const auto &[address, byte] : image.data) {
        if (address < sim_data_size) continue;
        return s_fail(m, s_format_address("image data byte at 0x%X lies outside data memory", address), 0);
    }
    for (const auto &[address, byte] : image.program) {
        if (address < m.program.size())
            m.program[address] = byte;
        else
            m.config[address] = byte;
    }
    for (const auto &[address, byte] : image.data) sim_write_data(m, address, byte);
    return s_ok(m, 0);
}

sim_result sim_step(sim_machine &m) {
    // Kept because m.pc moves on before the instruction executes, while a failure must report and
    // restore this address.
    const uint32_t at = m.pc;
    m.fault.clear();
    // Traps are looked up before the fetch, so one may sit at an address outside program memory.
    auto trap = m.traps.find(at);
    if (trap != m.traps.end()) {
        trap->second(m);
        // Counted before the pop, so a trap whose return fails still counts as one step, unlike a
        // failing instruction.
        m.steps++;
        // The trap needs a return address on the stack, as a call leaves it. The popped value
        // replaces whatever PC the function set itself.
        uint32_t back = sim_pop(m);
        if (!m.fault.empty()) {
            m.pc = at;
            return s_fail(m, m.fault + s_format_address(" on return from the trap at 0x%06X", at), 1);
        }
        m.pc = back;
        return s_ok(m, 1);
    }
    uint16_t word;
    if (!sim_program_word(m, at, &word)) {
        char text[100];
        snprintf(text, sizeof text, "instruction fetch beyond program memory (0x%X bytes)",
                 static_cast<unsigned>(m.program.size()));
        return s_fail(m, text + s_where(m, at), 0);
    }
    const sim_insn in = sim_decode(word);
    if (in.kind == SIM_UNDEFINED) return s_fail(m, "undefined instruction word" + s_where(m, at), 0);
    if (in.kind == SIM_WORD2)
        return s_fail(m, "raw second word of a two-word instruction" + s_where(m, at), 0);
    uint16_t second = 0;
    uint32_t size = 2;
    if (sim_has_word2(in.kind)) {
        uint16_t next;
        if (!sim_program_word(m, at + 2, &next))
            return s_fail(m, "second word beyond program memory" + s_where(m, at), 0);
        // Checked before anything executes, so a broken pair leaves the machine's state untouched.
        if (sim_decode(next).kind != SIM_WORD2)
            return s_fail(m, "two-word instruction without its second word" + s_where(m, at), 0);
        // The low 12 bits are the operand: 0xF123 gives 0x123.
        second = next & 0x0FFF;
        size = 4;
    }
    // Advanced before execution, so that a jump, call or return can overwrite it. The mask wraps
    // the PC at the end of the address space: 0x1FFFFE + 2 becomes 0.
    m.pc = (at + size) & sim_pc_mask;
    sim_execute(m, in, second);
    if (!m.fault.empty()) {
        // Only the PC is put back. The step is not counted, and anything else sim_execute changed
        // before the fault stays changed.
        m.pc = at;
        return s_fail(m, m.fault + s_where(m, at), 0);
    }
    m.steps++;
    return s_ok(m, 1);
}

sim_result sim_call(sim_machine &m, uint32_t address, uint64_t step_budget) {
    return sim_run_call(m, address, step_budget, nullptr);
}

// The loop behind sim_call, with an optional hook that runs before each step and receives the
// steps taken so far. After a failure the stack is not unwound: the sentinel and any deeper
// entries stay for inspection.
sim_result sim_run_call(sim_machine &m, uint32_t address, uint64_t step_budget, const sim_step_hook &before_step) {
    const uint64_t start = m.steps;
    // Taken before the sentinel is pushed, so the depth matches again only once that entry has
    // been popped.
    const int depth = m.stkptr;
    m.fault.clear();
    sim_push(m, sim_return_sentinel);
    if (!m.fault.empty())
        return s_fail(m, m.fault + s_format_address(" calling 0x%06X", address), 0);
    m.pc = address & sim_pc_mask;
    for (;;) {
        // Both conditions are needed, since the PC could reach the sentinel address with calls
        // still open. Testing this before the budget lets a call succeed when its return is the
        // last step allowed: a trap at address passes with a budget of 1.
        if (m.pc == sim_return_sentinel && m.stkptr == depth) return s_ok(m, m.steps - start);
        if (m.steps - start >= step_budget) {
            char text[80];
            snprintf(text, sizeof text, "step budget of %llu exhausted",
                     static_cast<unsigned long long>(step_budget));
            return s_fail(m, text + s_where(m, m.pc), m.steps - start);
        }
        if (before_step) {
            // A fault found after the hook must come from the hook, not from an earlier step.
            m.fault.clear();
            before_step(m, m.steps - start);
            if (!m.fault.empty()) return s_fail(m, m.fault + s_where(m, m.pc), m.steps - start);
        }
        sim_result r = sim_step(m);
        if (!r.ok) {
            // sim_step reports only its own step, so the total for the whole call replaces it.
            r.steps = m.steps - start;
            return r;
        }
    }
}

void sim_set_trap(sim_machine &m, uint32_t address, sim_trap_function fn) {
    // The PC is kept even and within 21 bits, so a trap at any other address would never be
    // reached.
    KZ_ASSERT((address & ~sim_pc_mask) == 0);
    m.traps[address] = std::move(fn);
}

// ---- accessors ----

uint32_t sim_read_data_n(const sim_machine &m, uint32_t address, int bytes) {
    KZ_ASSERT(bytes >= 1 && bytes <= 4);
    uint32_t value = 0;
    // Starts at the highest address, so the lowest byte ends up lowest: 0x34 followed by 0x12
    // reads as 0x1234.
    for (int i = bytes - 1; i >= 0; i--) value = value << 8 | sim_read_data(m, address + i);
    return value;
}

void sim_write_data_n(sim_machine &m, uint32_t address, uint32_t value, int bytes) {
    KZ_ASSERT(bytes >= 1 && bytes <= 4);
    for (int i = 0; i < bytes; i++) sim_write_data(m, address + i, static_cast<uint8_t>(value >> (8 * i)));
}

uint8_t sim_w(const sim_machine &m) { return m.data[sim_regs().wreg]; }
void sim_set_w(sim_machine &m, uint8_t value) { m.data[sim_regs().wreg] = value; }
uint8_t sim_status(const sim_machine &m) { return m.data[sim_regs().status]; }
// Only the five flag bits are kept.
void sim_set_status(sim_machine &m, uint8_t value) { m.data[sim_regs().status] = value & 0x1F; }
bool sim_flag(const sim_machine &m, uint8_t flag) { return (sim_status(m) & flag) != 0; }

void sim_set_flag(sim_machine &m, uint8_t flag, bool on) {
    sim_set_status(m, static_cast<uint8_t>(on ? sim_status(m) | flag : sim_status(m) & ~flag));
}

uint8_t sim_bsr(const sim_machine &m) { return m.data[sim_regs().bsr]; }
void sim_set_bsr(sim_machine &m, uint8_t value) { m.data[sim_regs().bsr] = value & 0x0F; }

uint16_t sim_fsr(const sim_machine &m, int n) {
    KZ_ASSERT(n >= 0 && n <= 2);
    return sim_fsr_value(m, n);
}

void sim_set_fsr(sim_machine &m, int n, uint16_t value) {
    KZ_ASSERT(n >= 0 && n <= 2);
    sim_set_fsr_value(m, n, value);
}

uint16_t sim_prod(const sim_machine &m) {
    return static_cast<uint16_t>(m.data[sim_regs().prodh] << 8 | m.data[sim_regs().prodl]);
}

uint32_t sim_tblptr(const sim_machine &m) {
    const sim_registers &r = sim_regs();
    return static_cast<uint32_t>(m.data[r.tblptru]) << 16 | m.data[r.tblptrh] << 8 | m.data[r.tblptrl];
}

void sim_set_tblptr(sim_machine &m, uint32_t value) {
    const sim_registers &r = sim_regs();
    m.data[r.tblptrl] = static_cast<uint8_t>(value);
    m.data[r.tblptrh] = static_cast<uint8_t>(value >> 8);
    // Limits the pointer to 21 bits. Unlike the PC it may be odd, as it addresses single bytes.
    m.data[r.tblptru] = static_cast<uint8_t>((value >> 16) & 0x1F);
}

uint8_t sim_tablat(const sim_machine &m) { return m.data[sim_regs().tablat]; }
uint32_t sim_pc(const sim_machine &m) { return m.pc; }
// An odd address is rounded down: 0x101 becomes 0x100.
void sim_set_pc(sim_machine &m, uint32_t address) { m.pc = address & sim_pc_mask; }
int sim_stack_depth(const sim_machine &m) { return m.stkptr; }
uint64_t sim_steps(const sim_machine &m) { return m.steps; }

uint8_t sim_read_program(const sim_machine &m, uint32_t address) {
    KZ_ASSERT(address < m.program.size());
    return m.program[address];
}

void sim_write_program(sim_machine &m, uint32_t address, uint8_t value) {
    KZ_ASSERT(address < m.program.size());
    m.program[address] = value;
}

// The word 0xEC12 at 0x100 puts 0x12 there and 0xEC at 0x101.
void sim_write_words(sim_machine &m, uint32_t address, const std::vector<uint16_t> &words) {
    for (uint16_t word : words) {
        sim_write_program(m, address, static_cast<uint8_t>(word));
        sim_write_program(m, address + 1, static_cast<uint8_t>(word >> 8));
        address += 2;
    }
}

}  // namespace kz
