// What the simulator's tests share: words built with the tool chain's
// encoder, register addresses, and a table row of one instruction run from
// a given state with the state expected after it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "devices/mginst.h"
#include "sim.h"

namespace kz::simtest {

// Where the tests place their code.
constexpr uint32_t CODE = 0x100;

inline uint32_t sfr(const char *name) { return sim_sfr_addresses().at(name); }
// The file operand of a register in the upper access bank (a = 0).
inline unsigned acc(const char *name) { return sfr(name) & 0xFF; }

// One instruction word: the kind, then operands one to three as the encoder
// takes them (operands a kind lacks are ignored by the encoder).
inline uint16_t enc(InstType kind, unsigned one = 0, unsigned two = 0, unsigned three = 0) {
    uint16_t w = 0;
    setInstType(&w, kind, _KZCXX);
    setOperandOne(&w, one, _KZCXX);
    setOperandTwo(&w, two, _KZCXX);
    setOperandThree(&w, three, _KZCXX);
    return w;
}

inline uint16_t word2(unsigned value) {
    uint16_t w = 0;
    setInstType(&w, WORD2, _KZCXX);
    setOperandOne(&w, value, _KZCXX);
    return w;
}

// The two words of the two-word kinds.
inline std::vector<uint16_t> movff(unsigned from, unsigned to) { return {enc(MOVFF, from), word2(to)}; }
inline std::vector<uint16_t> movsf(unsigned slot, unsigned to) { return {enc(MOVSF, slot), word2(to)}; }
inline std::vector<uint16_t> movss(unsigned from, unsigned to) { return {enc(MOVSS, from), word2(to)}; }
inline std::vector<uint16_t> lfsr(unsigned n, unsigned value) {
    return {enc(LFSR, n, value >> 8), word2(value & 0xFF)};
}
inline std::vector<uint16_t> call(uint32_t address, unsigned fast = 0) {
    return {enc(CALL, (address >> 1) & 0xFF, fast), word2(address >> 9)};
}
inline std::vector<uint16_t> go_to(uint32_t address) {
    return {enc(GOTO, (address >> 1) & 0xFF), word2(address >> 9)};
}

// Joins instruction words into one program.
inline std::vector<uint16_t> code(std::initializer_list<std::vector<uint16_t>> parts) {
    std::vector<uint16_t> all;
    for (const auto &p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

using bytes = std::vector<std::pair<uint32_t, uint8_t>>;

// FSRn's two bytes holding value.
inline bytes fsr(int n, unsigned value) {
    static const char *const low[] = {"FSR0L", "FSR1L", "FSR2L"}, *const high[] = {"FSR0H", "FSR1H", "FSR2H"};
    return {{sfr(low[n]), static_cast<uint8_t>(value)}, {sfr(high[n]), static_cast<uint8_t>(value >> 8)}};
}

inline bytes join(std::initializer_list<bytes> parts) {
    bytes all;
    for (const bytes &p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A machine with words placed at CODE and the PC there.
inline sim_machine machine_with(const std::vector<uint16_t> &words, uint32_t at = CODE) {
    sim_machine m = sim_create();
    sim_write_words(m, at, words);
    sim_set_pc(m, at);
    return m;
}

// One row: data bytes (registers included, by address) before, the words at
// CODE run for `steps` steps, the bytes expected after and the PC expected
// (as an offset from CODE).
struct state_case {
    const char *name;
    std::vector<uint16_t> words;
    bytes before;
    bytes after;
    uint32_t pc_offset;
    int steps = 1;
    bool extended_mode = true;
};

inline void run_state_case(const state_case &c) {
    SCOPED_TRACE(c.name);
    sim_machine m = machine_with(c.words);
    sim_set_extended_mode(m, c.extended_mode);
    for (const auto &[address, value] : c.before) sim_write_data(m, address, value);
    for (int i = 0; i < c.steps; i++) {
        sim_result r = sim_step(m);
        ASSERT_TRUE(r.ok) << r.message;
    }
    for (const auto &[address, value] : c.after)
        EXPECT_EQ(sim_read_data(m, address), value) << "byte at 0x" << std::hex << address;
    EXPECT_EQ(sim_pc(m), CODE + c.pc_offset);
}

}  // namespace kz::simtest
