// What a test program looks like once its objects are linked for the
// simulator: program-memory bytes, the initial bytes of data memory and the
// address of every symbol. The test linker produces it; the simulator loads
// it. Test code only: nothing here is part of a program.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace kz {

struct sim_image {
    std::map<uint32_t, uint8_t> program;       // code, program-memory data, configuration bytes
    std::map<uint32_t, uint8_t> data;          // initial data memory (initialised sections)
    std::map<std::string, uint32_t> symbols;   // every symbol the link placed or was given
};

// Data-memory addresses of the special-function registers that generated
// code names (top of data memory; the access bank maps 0x60..0xFF onto
// 0xF60..0xFFF). A multi-byte register name is the address of its low byte.
inline const std::map<std::string, uint32_t> &sim_sfr_addresses() {
    static const std::map<std::string, uint32_t> table = {
        {"TOS", 0xFFD},      {"TOSU", 0xFFF},     {"TOSH", 0xFFE},     {"TOSL", 0xFFD},
        {"STKPTR", 0xFFC},   {"PCLATU", 0xFFB},   {"PCLATH", 0xFFA},   {"PCL", 0xFF9},
        {"TBLPTR", 0xFF6},   {"TBLPTRU", 0xFF8},  {"TBLPTRH", 0xFF7},  {"TBLPTRL", 0xFF6},
        {"TABLAT", 0xFF5},   {"PROD", 0xFF3},     {"PRODH", 0xFF4},    {"PRODL", 0xFF3},
        {"INDF0", 0xFEF},    {"POSTINC0", 0xFEE}, {"POSTDEC0", 0xFED}, {"PREINC0", 0xFEC},
        {"PLUSW0", 0xFEB},   {"FSR0", 0xFE9},     {"FSR0H", 0xFEA},    {"FSR0L", 0xFE9},
        {"WREG", 0xFE8},     {"INDF1", 0xFE7},    {"POSTINC1", 0xFE6}, {"POSTDEC1", 0xFE5},
        {"PREINC1", 0xFE4},  {"PLUSW1", 0xFE3},   {"FSR1", 0xFE1},     {"FSR1H", 0xFE2},
        {"FSR1L", 0xFE1},    {"BSR", 0xFE0},      {"INDF2", 0xFDF},    {"POSTINC2", 0xFDE},
        {"POSTDEC2", 0xFDD}, {"PREINC2", 0xFDC},  {"PLUSW2", 0xFDB},   {"FSR2", 0xFD9},
        {"FSR2H", 0xFDA},    {"FSR2L", 0xFD9},    {"STATUS", 0xFD8},
    };
    return table;
}

}  // namespace kz
