// The harness that runs compiled C on the simulator: compile a C source text
// with the extended-mode or the traditional compiler for its default device,
// link the object with the test linker, load it, and call its functions by
// name with arguments as a caller of that build passes them, reading the
// result from the build's return registers. Test code only.
// tests/sim/README.md describes it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "image.h"
#include "sim.h"

namespace kz {

// Where the harness keeps what start-up code and the runtime library would
// provide: the software stack (FSR1 and FSR2 start here, in one bank; a
// large stack grows on through the next) and the return-value bytes
// __RETVAL0. The link is given [harness_stack_base, harness_stack_end) as
// taken, so the program's data stays in the banks below.
constexpr uint32_t harness_stack_base = 0xD00;
constexpr uint32_t harness_retval_address = 0xE00;
constexpr uint32_t harness_stack_end = 0xF00;

// The compiler a program is built with; it decides the calling convention
// and the simulator's mode (the traditional build runs without the
// extended instruction mode).
enum harness_compiler { HARNESS_EXTENDED, HARNESS_TRADITIONAL };
// "extended" or "traditional"; harness_compiler_named takes the same names
// and returns false for any other.
const char *harness_compiler_name(harness_compiler compiler);
bool harness_compiler_named(const std::string &name, harness_compiler &compiler);

// The math-library bytes of the traditional build, which the runtime library
// defines in its section MATH_DATA: the harness supplies that section to the
// link at a fixed place in the low access RAM (where it joins the modules'
// empty MATH_DATA sections), laid out as the generated code reads them (byte i of an n-byte
// operand at its base byte + i). From harness_math_base upward: __AARGB7 ..
// __AARGB0, __AEXP, __BARGB3 .. __BARGB0, __BEXP, __TEMP, __TEMPB0 ..
// __TEMPB3, __FPFLAGS (also __FPFLAGSbits); __REMB0 .. __REMB3 are the bytes
// of __AARGB4 .. __AARGB7.
constexpr uint32_t harness_math_base = 0x010;
constexpr uint32_t harness_math_size = 20;
// Byte 0 of an n-byte value in argument A (n 1 to 8: __AARGB<n-1>), in
// argument B (1 to 4: __BARGB<n-1>) and in the remainder (1 to 4:
// __REMB<n-1>). A float is the 4 bytes from harness_math_a(3) (__AARGB2)
// or harness_math_b(3). A program linked with its section elsewhere
// (harness_options::math_base) names that base.
constexpr uint32_t harness_math_a(int bytes, uint32_t base = harness_math_base) { return base + 8 - bytes; }
constexpr uint32_t harness_math_b(int bytes, uint32_t base = harness_math_base) { return base + 13 - bytes; }
constexpr uint32_t harness_math_rem(int bytes, uint32_t base = harness_math_base) { return base + 4 - bytes; }
// Every math-library byte by its symbol name.
inline const std::map<std::string, uint32_t> &harness_math_symbols() {
    static const std::map<std::string, uint32_t> symbols = [] {
        std::map<std::string, uint32_t> s;
        for (int i = 0; i < 8; i++) s["__AARGB" + std::to_string(i)] = harness_math_a(i + 1);
        for (int i = 0; i < 4; i++) s["__BARGB" + std::to_string(i)] = harness_math_b(i + 1);
        for (int i = 0; i < 4; i++) s["__REMB" + std::to_string(i)] = harness_math_rem(i + 1);
        s["__AEXP"] = harness_math_a(0);
        s["__BEXP"] = harness_math_b(0);
        s["__TEMP"] = harness_math_base + 14;
        for (int i = 0; i < 4; i++) s["__TEMPB" + std::to_string(i)] = harness_math_base + 15 + i;
        s["__FPFLAGS"] = s["__FPFLAGSbits"] = harness_math_base + 19;
        return s;
    }();
    return symbols;
}

struct harness_options {
    harness_compiler compiler = HARNESS_EXTENDED;
    std::vector<std::string> compiler_options;       // before the source name
    std::map<std::string, uint32_t> extra_symbols;   // external symbols the program names
    // Further modules, each compiled with the same compiler and options and
    // linked with the program.
    std::vector<std::string> other_modules;
    // Compile at every optimization setting whatever the environment says
    // (a few representative tables that always check the optimizer).
    bool each_optimization = false;
    // Where a traditional program's MATH_DATA section starts, the math-library
    // bytes laid out from there as above (the routines of mlib_runtime.h
    // follow it). It is an access section: in the low access RAM, below
    // 0x60 - harness_math_size.
    uint32_t math_base = harness_math_base;
};

// The options of a program that one compiler builds.
inline harness_options harness_options_of(harness_compiler compiler) {
    harness_options options;
    options.compiler = compiler;
    return options;
}

// One compiled, linked and loaded program. Data memory lives on from call
// to call, so globals written or left by one call are seen by the next.
struct harness_program {
    bool ok = false;
    harness_compiler compiler = HARNESS_EXTENDED;
    uint32_t math_base = harness_math_base;  // a traditional program's MATH_DATA
    std::string error;   // why it is not ok: the compiler's status and output, or the link or load error
    std::string compiler_output;
    sim_image image;
    sim_machine machine;
    // With KZ_SIM_EACH_OPTIMIZATION set: the same source compiled at each
    // other optimization setting (its option in `setting`); calls, writes
    // and reads go to every one of them too.
    std::string setting;
    std::vector<harness_program> variants;
    // The default build's data memory as the last harness call left it, so
    // that bytes a test wrote directly since reach the other builds too.
    std::vector<uint8_t> seen;
};

// The switch that compiles every program at each optimization setting:
// when the environment variable KZ_SIM_EACH_OPTIMIZATION is set (and not
// "0"), harness_build also compiles the source at -O-, with each pass
// switched off on its own (-Ob- -On- -Ow- -Os- -Ot- -Ou- -Op- -Or- -Od-),
// without procedural abstraction (-Opa-) and with one repetition of it
// (-pa 1), and a call whose result, or a global whose value, differs from
// the default setting's fails the test, naming the setting. Data bytes a test writes
// into the default build's machine directly are copied to the others
// before the next call. harness_options::each_optimization does the same
// for one program.
bool harness_each_optimization();
// Those other settings, in the order of harness_program::variants; a
// setting of several options separates them by blanks.
const std::vector<std::string> &harness_optimization_settings();

// One argument: its value, low bytes first, and its width in bytes (1 to 4).
// With a symbol the value is an offset from that symbol's address, which
// each build resolves in its own image: code, and so program-memory data
// placed after it, lies elsewhere at each optimization setting.
struct harness_arg {
    uint32_t value;
    int bytes;
    std::string symbol = {};
};
inline harness_arg arg8(uint32_t v) { return {v, 1}; }
inline harness_arg arg16(uint32_t v) { return {v, 2}; }
inline harness_arg arg24(uint32_t v) { return {v, 3}; }
inline harness_arg arg32(uint32_t v) { return {v, 4}; }
// A pointer argument: the address of the symbol plus offset (a near or rom
// pointer in 2 bytes, a far rom pointer in 3).
inline harness_arg arg_address(const std::string &symbol, uint32_t offset = 0, int bytes = 2) {
    return {offset, bytes, symbol};
}

struct harness_result {
    bool ok;
    std::string message;  // why not: the simulator's failure (address and instruction) or a broken convention
    uint32_t value;       // the result, zero-extended from its width
    uint64_t steps;
    std::vector<uint8_t> bytes;  // an aggregate result, where FSR0 points after the return
};

// Compiles, links and loads. The compiler runs in a fresh temporary
// directory, removed afterwards. A traditional program's machine runs
// without the extended mode, and the math-library bytes are linked at their
// harness addresses as the section MATH_DATA.
harness_program harness_build(const std::string &source, const harness_options &options = {});

// Calls the function with the arguments in C order and reads a result of
// result_bytes (0: none; 1 W, 2 PRODH:PRODL, 3 and 4 __RETVAL0 in the
// extended build, the A bytes from __AARGB2 and __AARGB3 in the traditional
// one; more: an aggregate, for which the caller reserves the room its
// argument bytes do not give, below them, and which the callee leaves where
// FSR0 points). Both builds push the arguments upward through FSR1, the
// last C argument at the lowest address. The call
// fails when the function does not return within the budget, runs into an
// undefined word or a return-stack overflow, or leaves FSR1 or FSR2 other
// than it found them.
harness_result harness_call(harness_program &program, const std::string &function,
                            const std::vector<harness_arg> &args, int result_bytes, uint64_t budget = 100000);

// A call whose result is a pointer: its value is the offset from the
// symbol's address, each build's result against its own address.
harness_result harness_call_address(harness_program &program, const std::string &function,
                                    const std::vector<harness_arg> &args, int result_bytes, const std::string &symbol,
                                    uint64_t budget = 100000);

// A global by name, bytes low first, from the offset into it on; a name the
// program does not define is a test failure (and reads 0). Every build is
// read, and one that differs from the default build fails the test.
uint32_t harness_read(const harness_program &program, const std::string &name, int bytes, uint32_t offset = 0);
void harness_write(harness_program &program, const std::string &name, uint32_t value, int bytes, uint32_t offset = 0);
// Stores a value of value.bytes; an address (arg_address) is each build's
// own, so that a pointer the program follows points at the same object in
// every build.
void harness_write(harness_program &program, const std::string &name, const harness_arg &value);
// A pointer global read back as an offset from the symbol's address, each
// build against its own; a build whose offset differs fails the test.
uint32_t harness_read_address(const harness_program &program, const std::string &name, const std::string &symbol,
                              int bytes);
// The same for an object in program memory: bytes low first from the
// symbol's address plus offset, in every build.
uint32_t harness_read_rom(const harness_program &program, const std::string &name, int bytes, uint32_t offset = 0);
uint32_t harness_read_rom_address(const harness_program &program, const std::string &name, const std::string &symbol,
                                  int bytes);
void harness_write_rom(harness_program &program, const std::string &name, uint32_t value, int bytes,
                       uint32_t offset = 0);
void harness_write_rom(harness_program &program, const std::string &name, const harness_arg &value);
// The address of a symbol in this one build; fails the test when it is
// not there. An address handed to the program is an arg_address instead
// (as an argument or a stored value), so that each build gets its own.
uint32_t harness_address(const harness_program &program, const std::string &name);

// The unsigned C integer type of a width in bytes (1 to 4) in this dialect.
inline std::string harness_unsigned_type(int bytes) {
    switch (bytes) {
    case 1: return "unsigned char";
    case 2: return "unsigned int";
    case 3: return "unsigned short long";
    default: return "unsigned long";
    }
}

// The value of an integer of the given width as the result holds it.
inline uint32_t harness_truncate(int64_t value, int bytes) {
    return bytes >= 4 ? static_cast<uint32_t>(value) : static_cast<uint32_t>(value) & ((1u << (8 * bytes)) - 1);
}

}  // namespace kz
