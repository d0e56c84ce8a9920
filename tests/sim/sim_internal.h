// What the simulator's modules share: data-memory access with the register
// semantics (sim_memory.cpp) and the execution of one instruction
// (sim_exec.cpp). Test code only.
#pragma once

#include <cstdint>

#include "sim.h"
#include "sim_decode.h"

namespace kz {

// Data addresses of the registers the machine gives meaning to, taken from
// sim_sfr_addresses().
struct sim_registers {
    uint32_t tosu, tosh, tosl, stkptr, pclatu, pclath, pcl;
    uint32_t tblptru, tblptrh, tblptrl, tablat, prodh, prodl;
    uint32_t wreg, bsr, status;
    uint32_t fsrl[3], fsrh[3], indf[3];
};
const sim_registers &sim_regs();

// An effective address that names no byte: an indirect register reached
// through an FSR. Loads from it give 0, stores to it are dropped.
constexpr uint32_t sim_nowhere = 0xFFFFFFFF;

// The data address of file operand f: a = 0 is the access bank, whose part
// below 0x60 is, in the extended mode, the literal-offset byte FSR2 + f and
// otherwise the access RAM at f; a = 1 the bank in BSR.
uint32_t sim_file_address(const sim_machine &m, uint16_t f, uint16_t a);
// The byte an operand at this data address reaches: for the indirect
// registers the byte their FSR points at, with the FSR's pre- or
// post-change done now (once per operand of an instruction).
uint32_t sim_resolve(sim_machine &m, uint32_t address);
// A read and a write as an instruction does them: reading PCL latches the
// PC's upper bytes into PCLATH and PCLATU, writing PCL jumps.
uint8_t sim_load(sim_machine &m, uint32_t effective);
void sim_store(sim_machine &m, uint32_t effective, uint8_t value);

// Register shortcuts on the data array.
inline uint8_t &sim_reg(sim_machine &m, uint32_t address) { return m.data[address]; }
uint16_t sim_fsr_value(const sim_machine &m, int n);
void sim_set_fsr_value(sim_machine &m, int n, uint32_t value);

// Return stack; on overflow or underflow they set m.fault and change
// nothing.
void sim_push(sim_machine &m, uint32_t address);
uint32_t sim_pop(sim_machine &m);

// Program memory; outside its size they set m.fault and give 0.
uint8_t sim_program_byte(sim_machine &m, uint32_t address);
void sim_set_program_byte(sim_machine &m, uint32_t address, uint8_t value);
bool sim_program_word(const sim_machine &m, uint32_t address, uint16_t *word);

// sim_call, with a function called before each step of the call with the
// number of steps run so far (none when it is empty).
using sim_step_hook = std::function<void(sim_machine &, uint64_t)>;
sim_result sim_run_call(sim_machine &m, uint32_t address, uint64_t step_budget, const sim_step_hook &before_step);

// Runs one decoded instruction whose words have been fetched (second: the
// second word's 12-bit value); m.pc already addresses the next instruction.
// A failure sets m.fault to the reason.
void sim_execute(sim_machine &m, const sim_insn &insn, uint16_t second);

}  // namespace kz
