// The simulator's decoder: one row per kind (opcode under a mask, and where
// its operand fields lie), looked up once per word into a table of all
// 65,536 words.
#include "sim_decode.h"

#include <vector>

namespace kz {

namespace {

// A run of bits in the 16-bit word: width bits, the lowest of them at bit shift. s_extract turns
// it into an operand value.
struct s_field {
    uint8_t shift, width;  // width 0: no bits in the word
};

// Where operands one, two and three of sim_insn lie in the word. The order matters: s_decode_slow
// fills the members in this order and the execution code reads them by position.
struct s_form {
    s_field one, two, three;
};

constexpr s_field N = {0, 0};
// The fields are f, d and a. For example 0x2510 matches ADDWF and gives f = 0x10, d = 0 (bit 9)
// and a = 1 (bit 8).
constexpr s_form FDA = {{0, 8}, {9, 1}, {8, 1}};
// Here b takes bits 11-9: 0x8B20 matches BSF and gives f = 0x20, b = 5 and a = 1.
constexpr s_form FBA = {{0, 8}, {9, 3}, {8, 1}};
constexpr s_form FA = {{0, 8}, {8, 1}, N};
constexpr s_form LIT8 = {{0, 8}, N, N};  // 8-bit literal or 8-bit branch offset
constexpr s_form REL11 = {{0, 11}, N, N};
constexpr s_form SBIT = {{0, 1}, N, N};
constexpr s_form NONE = {N, N, N};
constexpr s_form FSRK = {{6, 2}, {0, 6}, N};
constexpr s_form K6 = {{0, 6}, N, N};
constexpr s_form CALLF = {{0, 8}, {8, 1}, N};
// The two-bit field can hold FSR number 3, and such a word still decodes as LFSR; sim_execute
// turns it into a fault.
constexpr s_form LFSRF = {{4, 2}, {0, 4}, N};
constexpr s_form ADDR12 = {{0, 12}, N, N};  // MOVFF's source, WORD2's value
constexpr s_form OFF7 = {{0, 7}, N, N};

// A word belongs to the row when word & mask equals opcode, so an opcode bit outside the mask
// would make the row match nothing. The form reads bits that the mask leaves free.
struct s_row {
    int kind;
    uint16_t opcode, mask;
    s_form form;
};

// ADDULNK and SUBULNK come before ADDFSR and SUBFSR, whose patterns contain
// theirs: FSR number 3 is the return-and-unlink form.
constexpr s_row s_rows[] = {
    {SIM_ADDULNK, 0xE8C0, 0xFFC0, K6},      {SIM_SUBULNK, 0xE9C0, 0xFFC0, K6},
    {SIM_ADDFSR, 0xE800, 0xFF00, FSRK},     {SIM_SUBFSR, 0xE900, 0xFF00, FSRK},
    {SIM_ADDLW, 0x0F00, 0xFF00, LIT8},      {SIM_ADDWF, 0x2400, 0xFC00, FDA},
    {SIM_ADDWFC, 0x2000, 0xFC00, FDA},      {SIM_ANDLW, 0x0B00, 0xFF00, LIT8},
    {SIM_ANDWF, 0x1400, 0xFC00, FDA},       {SIM_BC, 0xE200, 0xFF00, LIT8},
    {SIM_BCF, 0x9000, 0xF000, FBA},         {SIM_BN, 0xE600, 0xFF00, LIT8},
    {SIM_BNC, 0xE300, 0xFF00, LIT8},        {SIM_BNN, 0xE700, 0xFF00, LIT8},
    {SIM_BNOV, 0xE500, 0xFF00, LIT8},       {SIM_BNZ, 0xE100, 0xFF00, LIT8},
    {SIM_BOV, 0xE400, 0xFF00, LIT8},        {SIM_BRA, 0xD000, 0xF800, REL11},
    {SIM_BSF, 0x8000, 0xF000, FBA},         {SIM_BTFSC, 0xB000, 0xF000, FBA},
    {SIM_BTFSS, 0xA000, 0xF000, FBA},       {SIM_BTG, 0x7000, 0xF000, FBA},
    {SIM_BZ, 0xE000, 0xFF00, LIT8},         {SIM_CALL, 0xEC00, 0xFE00, CALLF},
    {SIM_CALLW, 0x0014, 0xFFFF, NONE},      {SIM_CLRF, 0x6A00, 0xFE00, FA},
    {SIM_CLRWDT, 0x0004, 0xFFFF, NONE},     {SIM_COMF, 0x1C00, 0xFC00, FDA},
    {SIM_CPFSEQ, 0x6200, 0xFE00, FA},       {SIM_CPFSGT, 0x6400, 0xFE00, FA},
    {SIM_CPFSLT, 0x6000, 0xFE00, FA},       {SIM_DAW, 0x0007, 0xFFFF, NONE},
    {SIM_DCFSNZ, 0x4C00, 0xFC00, FDA},      {SIM_DECF, 0x0400, 0xFC00, FDA},
    {SIM_DECFSZ, 0x2C00, 0xFC00, FDA},      {SIM_GOTO, 0xEF00, 0xFF00, LIT8},
    {SIM_HALT, 0x0001, 0xFFFF, NONE},       {SIM_INCF, 0x2800, 0xFC00, FDA},
    {SIM_INCFSZ, 0x3C00, 0xFC00, FDA},      {SIM_INFSNZ, 0x4800, 0xFC00, FDA},
    {SIM_IORLW, 0x0900, 0xFF00, LIT8},      {SIM_IORWF, 0x1000, 0xFC00, FDA},
    {SIM_LFSR, 0xEE00, 0xFFC0, LFSRF},      {SIM_LOG, 0x0021, 0xFFFF, NONE},
    {SIM_MOVF, 0x5000, 0xFC00, FDA},        {SIM_MOVFF, 0xC000, 0xF000, ADDR12},
    {SIM_MOVLB, 0x0100, 0xFF00, LIT8},      {SIM_MOVLW, 0x0E00, 0xFF00, LIT8},
    {SIM_MOVSF, 0xEB00, 0xFF80, OFF7},      {SIM_MOVSS, 0xEB80, 0xFF80, OFF7},
    {SIM_MOVWF, 0x6E00, 0xFE00, FA},        {SIM_MULLW, 0x0D00, 0xFF00, LIT8},
    {SIM_MULWF, 0x0200, 0xFE00, FA},        {SIM_NEGF, 0x6C00, 0xFE00, FA},
    {SIM_NOP, 0x0000, 0xFFFF, NONE},        {SIM_PAUSE, 0x0022, 0xFFFF, NONE},
    {SIM_POP, 0x0006, 0xFFFF, NONE},        {SIM_PUSH, 0x0005, 0xFFFF, NONE},
    {SIM_PUSHL, 0xEA00, 0xFF00, LIT8},      {SIM_RCALL, 0xD800, 0xF800, REL11},
    {SIM_RESET, 0x00FF, 0xFFFF, NONE},      {SIM_RETFIE, 0x0010, 0xFFFE, SBIT},
    {SIM_RETLW, 0x0C00, 0xFF00, LIT8},      {SIM_RETURN, 0x0012, 0xFFFE, SBIT},
    {SIM_RLCF, 0x3400, 0xFC00, FDA},        {SIM_RLNCF, 0x4400, 0xFC00, FDA},
    {SIM_RRCF, 0x3000, 0xFC00, FDA},        {SIM_RRNCF, 0x4000, 0xFC00, FDA},
    {SIM_SETF, 0x6800, 0xFE00, FA},         {SIM_SLEEP, 0x0003, 0xFFFF, NONE},
    {SIM_STOP, 0x0020, 0xFFFF, NONE},       {SIM_SUBFWB, 0x5400, 0xFC00, FDA},
    {SIM_SUBLW, 0x0800, 0xFF00, LIT8},      {SIM_SUBWF, 0x5C00, 0xFC00, FDA},
    {SIM_SUBWFB, 0x5800, 0xFC00, FDA},      {SIM_SWAPF, 0x3800, 0xFC00, FDA},
    {SIM_TBLRD, 0x0008, 0xFFFF, NONE},      {SIM_TBLRDPOSTDEC, 0x000A, 0xFFFF, NONE},
    {SIM_TBLRDPOSTINC, 0x0009, 0xFFFF, NONE}, {SIM_TBLRDPREINC, 0x000B, 0xFFFF, NONE},
    {SIM_TBLWT, 0x000C, 0xFFFF, NONE},      {SIM_TBLWTPOSTDEC, 0x000E, 0xFFFF, NONE},
    {SIM_TBLWTPOSTINC, 0x000D, 0xFFFF, NONE}, {SIM_TBLWTPREINC, 0x000F, 0xFFFF, NONE},
    {SIM_TRAP, 0x00E0, 0xFFFF, NONE},       {SIM_TRET, 0x00E1, 0xFFFF, NONE},
    {SIM_TSTFSZ, 0x6600, 0xFE00, FA},       {SIM_WORD2, 0xF000, 0xF000, ADDR12},
    {SIM_XORLW, 0x0A00, 0xFF00, LIT8},      {SIM_XORWF, 0x1800, 0xFC00, FDA},
};
// Adding or removing a row means changing this number too. It guards the count, not the order of
// the rows.
static_assert(sizeof(s_rows) / sizeof(s_rows[0]) == 90);

// For 0x8B20 and the field {9, 3} the shift gives 0x45 and the mask 7 leaves 5. An operand the
// kind lacks comes out as 0.
uint16_t s_extract(uint16_t word, s_field f) {
    if (f.width == 0) return 0;
    return static_cast<uint16_t>((word >> f.shift) & ((1u << f.width) - 1));
}

// The first matching row wins, which is why the row order counts: 0xE8C5 fits both ADDULNK and
// ADDFSR, and comes out as ADDULNK with k = 5.
sim_insn s_decode_slow(uint16_t word) {
    for (const s_row &r : s_rows) {
        if ((word & r.mask) != r.opcode) continue;
        return {r.kind, s_extract(word, r.form.one), s_extract(word, r.form.two),
                s_extract(word, r.form.three)};
    }
    // Reached when no row fits, as for 0x0002; sim_execute makes a fault of this kind.
    return {SIM_UNDEFINED, 0, 0, 0};
}

// The table is filled on the first call and kept until the program ends. A 16-bit index cannot run
// past its 65,536 entries.
const std::vector<sim_insn> &s_table() {
    static const std::vector<sim_insn> table = [] {
        std::vector<sim_insn> t(0x10000);
        // The counter is wider than a word on purpose: a uint16_t would wrap from 0xFFFF to 0 and
        // the loop would not end.
        for (unsigned w = 0; w < 0x10000; w++) t[w] = s_decode_slow(static_cast<uint16_t>(w));
        return t;
    }();
    return table;
}

}  // namespace

sim_insn sim_decode(uint16_t word) { return s_table()[word]; }

// s_skip relies on this to step over four bytes instead of two. A two-word kind left out here
// would make a skip land on its second word, which faults as SIM_WORD2.
bool sim_has_word2(int kind) {
    switch (kind) {
    case SIM_CALL: case SIM_GOTO: case SIM_LFSR: case SIM_MOVFF: case SIM_MOVSF: case SIM_MOVSS:
        return true;
    default:
        return false;
    }
}

}  // namespace kz
