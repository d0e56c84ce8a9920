// An instruction-level simulator of the kz instruction set, in the extended
// instruction mode or without it, for the tests of generated code: load a
// linked image,
// call a function, look at the result. Test code only: nothing here is part
// of a program. tests/sim/README.md says what it models and what it leaves
// out.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "image.h"

namespace kz {

// STATUS bits.
enum : uint8_t {
    SIM_C = 0x01,   // carry; after a subtraction: no borrow
    SIM_DC = 0x02,  // carry out of bit 3 (no borrow from bit 4)
    SIM_Z = 0x04,
    SIM_OV = 0x08,  // two's-complement overflow
    SIM_N = 0x10,   // bit 7 of the result
};

constexpr uint32_t sim_data_size = 4096;     // 16 banks of 256 bytes
constexpr int sim_stack_entries = 31;        // hardware return stack
constexpr uint32_t sim_pc_mask = 0x1FFFFE;   // 21-bit byte address, always even
// The return address sim_call pushes: returning to it at the stack depth of
// the call ends the run.
constexpr uint32_t sim_return_sentinel = 0x1FFFFE;
// Program memory is byte-addressed up to its size; configuration bytes of an
// image lie from here on and are only stored.
constexpr uint32_t sim_config_base = 0x300000;

// The program-memory size of the compilers' default device.
uint32_t sim_default_program_size();

struct sim_machine;
using sim_trap_function = std::function<void(sim_machine &)>;

struct sim_machine {
    std::vector<uint8_t> program;            // program memory, words little-endian
    std::map<uint32_t, uint8_t> config;      // configuration bytes of the loaded image
    uint8_t data[sim_data_size];             // data memory; the registers live at its top
    uint32_t pc;
    uint32_t stack[sim_stack_entries + 1];   // entries 1..31; [stkptr] is the top
    uint8_t stkptr;                          // 0: empty
    uint8_t shadow_w, shadow_status, shadow_bsr;  // fast-register shadow of CALL/RETURN s=1
    uint64_t steps;                          // instructions and traps run since creation
    std::map<uint32_t, sim_trap_function> traps;
    std::string fault;                       // set while an instruction fails
    // The extended instruction mode: an access operand below 0x60 is the
    // byte at FSR2 + f and the extended instructions run. Without it such
    // an operand is plain access RAM and an extended instruction fails the
    // run.
    bool extended_mode = true;
};

// How a run (or a load) ended. A failure's message names the address and the
// instruction word, with its disassembly where there is one.
struct sim_result {
    bool ok;
    std::string message;  // empty when ok
    uint64_t steps;       // instructions and traps run by this call
    uint32_t pc;          // the PC at the end; after a failure, the failing instruction's
};

// A machine with all data memory, registers and program memory zero and an
// empty return stack, in the extended instruction mode.
sim_machine sim_create(uint32_t program_size = sim_default_program_size());
void sim_set_extended_mode(sim_machine &m, bool on);

// Places the image's program bytes (code and program-memory data below the
// program size, configuration bytes from sim_config_base on) and its initial
// data bytes. A byte that lies nowhere fails the load and places nothing.
sim_result sim_load(sim_machine &m, const sim_image &image);

// Pushes sim_return_sentinel, runs from address until that return, and
// fails on an undefined word, a raw second word, a return-stack overflow or
// underflow, a program-memory access outside its size, or when step_budget
// instructions have run without returning.
sim_result sim_call(sim_machine &m, uint32_t address, uint64_t step_budget);

// Runs one instruction (or trap) at the PC.
sim_result sim_step(sim_machine &m);

// When the PC reaches address, fn runs in place of the instruction there and
// the machine then returns as from RETURN 0. A later trap at the same
// address replaces the earlier one.
void sim_set_trap(sim_machine &m, uint32_t address, sim_trap_function fn);

// ---- interrupts ----

enum sim_priority { SIM_LOW_PRIORITY, SIM_HIGH_PRIORITY };

// Enters an interrupt between two instructions as the hardware does: the
// PC is pushed and the handler starts at vector; a high-priority interrupt
// also copies W, STATUS and BSR into the fast-register shadow, which its
// RETFIE 1 restores. Nothing is masked or flagged: the machine has no
// interrupt sources of its own.
void sim_interrupt(sim_machine &m, sim_priority priority, uint32_t vector);

// sim_call, with one interrupt of the priority entering at vector before
// step number before_step of the call (0: before its first instruction);
// the handler runs to its return and the call then goes on. An interrupt
// after the call's last step is never raised.
sim_result sim_call_interrupted(sim_machine &m, uint32_t address, uint64_t step_budget, uint64_t before_step,
                                sim_priority priority, uint32_t vector);

// sim_call with a timer's interrupt: it enters at vector each time the
// interrupted code has run `period` steps (at least 1) with interrupts
// enabled, counted from the call's start and again from each return of the
// handler. Entering disables interrupts and the handler's return enables
// them again, so the handler is never interrupted itself and its steps do
// not count towards the next interrupt (they count in the budget). When
// raised is given, it receives the number of interrupts entered.
sim_result sim_call_periodic(sim_machine &m, uint32_t address, uint64_t step_budget, uint64_t period,
                             sim_priority priority, uint32_t vector, uint64_t *raised = nullptr);

// ---- state, as a debugger sees it (no side effects) ----

// Data memory and registers by data address: PCL reads the PC's low byte
// without latching, TOSU/TOSH/TOSL and STKPTR read the return stack, the
// indirect registers read 0 and ignore writes; a write to PCL sets the PC's
// low byte.
uint8_t sim_read_data(const sim_machine &m, uint32_t address);
void sim_write_data(sim_machine &m, uint32_t address, uint8_t value);
// Little-endian multi-byte values in data memory.
uint32_t sim_read_data_n(const sim_machine &m, uint32_t address, int bytes);
void sim_write_data_n(sim_machine &m, uint32_t address, uint32_t value, int bytes);

uint8_t sim_w(const sim_machine &m);
void sim_set_w(sim_machine &m, uint8_t value);
uint8_t sim_status(const sim_machine &m);
void sim_set_status(sim_machine &m, uint8_t value);
bool sim_flag(const sim_machine &m, uint8_t flag);  // flag: one of SIM_C .. SIM_N
void sim_set_flag(sim_machine &m, uint8_t flag, bool on);
uint8_t sim_bsr(const sim_machine &m);
void sim_set_bsr(sim_machine &m, uint8_t value);
uint16_t sim_fsr(const sim_machine &m, int n);  // n 0..2; 12 bits
void sim_set_fsr(sim_machine &m, int n, uint16_t value);
uint16_t sim_prod(const sim_machine &m);        // PRODH:PRODL
uint32_t sim_tblptr(const sim_machine &m);      // 21 bits
void sim_set_tblptr(sim_machine &m, uint32_t value);
uint8_t sim_tablat(const sim_machine &m);
uint32_t sim_pc(const sim_machine &m);
void sim_set_pc(sim_machine &m, uint32_t address);
int sim_stack_depth(const sim_machine &m);      // entries on the return stack
uint64_t sim_steps(const sim_machine &m);

// Program memory (addresses must lie below its size).
uint8_t sim_read_program(const sim_machine &m, uint32_t address);
void sim_write_program(sim_machine &m, uint32_t address, uint8_t value);
// Places words from address on, little-endian.
void sim_write_words(sim_machine &m, uint32_t address, const std::vector<uint16_t> &words);

}  // namespace kz
