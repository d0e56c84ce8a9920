// The simulator's own decoder of kz program words. It is written apart from
// the tool chain's instruction-set library on purpose: the simulator runs
// what the encoder wrote, so a fault of the encoder shows up as a wrong
// result instead of being hidden by a shared table. Test code only.
#pragma once

#include <cstdint>

namespace kz {

// Instruction kinds, numbered as the tool chain numbers them (so the
// cross-check can compare numbers); 0 is a word that encodes nothing.
enum sim_kind : int {
    SIM_UNDEFINED = 0,
    SIM_ADDFSR = 1, SIM_ADDLW = 2, SIM_ADDULNK = 3, SIM_ADDWF = 4, SIM_ADDWFC = 5,
    SIM_ANDLW = 6, SIM_ANDWF = 7, SIM_BC = 9, SIM_BCF = 10,
    SIM_BN = 11, SIM_BNC = 12, SIM_BNN = 13, SIM_BNOV = 14, SIM_BNZ = 15,
    SIM_BOV = 16, SIM_BRA = 17, SIM_BSF = 19, SIM_BTFSC = 20,
    SIM_BTFSS = 21, SIM_BTG = 22, SIM_BZ = 23, SIM_CALL = 24, SIM_CALLW = 25,
    SIM_CLRF = 26, SIM_CLRWDT = 28, SIM_COMF = 29, SIM_CPFSEQ = 30,
    SIM_CPFSGT = 31, SIM_CPFSLT = 32, SIM_DAW = 33, SIM_DCFSNZ = 34, SIM_DECF = 35,
    SIM_DECFSZ = 36, SIM_GOTO = 37, SIM_HALT = 38,
    SIM_INCF = 43, SIM_INCFSZ = 44, SIM_INFSNZ = 45, SIM_IORLW = 46, SIM_IORWF = 47,
    SIM_LFSR = 49, SIM_LOG = 50,
    SIM_MOVF = 53, SIM_MOVFF = 54, SIM_MOVLB = 58,
    SIM_MOVLW = 61, SIM_MOVSF = 63, SIM_MOVSS = 64, SIM_MOVWF = 65,
    SIM_MULLW = 66, SIM_MULWF = 67, SIM_NEGF = 68, SIM_NOP = 70,
    SIM_PAUSE = 72, SIM_POP = 73, SIM_PUSH = 74, SIM_PUSHL = 75,
    SIM_RCALL = 76, SIM_RESET = 77, SIM_RETFIE = 78, SIM_RETLW = 79, SIM_RETURN = 80,
    SIM_RLCF = 81, SIM_RLNCF = 83, SIM_RRCF = 84, SIM_RRNCF = 86,
    SIM_SETF = 87, SIM_SLEEP = 88, SIM_STOP = 89, SIM_SUBFSR = 90,
    SIM_SUBFWB = 91, SIM_SUBLW = 92, SIM_SUBULNK = 93, SIM_SUBWF = 94, SIM_SUBWFB = 95,
    SIM_SWAPF = 96, SIM_TBLRD = 99, SIM_TBLRDPOSTDEC = 100,
    SIM_TBLRDPOSTINC = 101, SIM_TBLRDPREINC = 102, SIM_TBLWT = 103, SIM_TBLWTPOSTDEC = 104,
    SIM_TBLWTPOSTINC = 105, SIM_TBLWTPREINC = 106, SIM_TRAP = 109, SIM_TRET = 110,
    SIM_TSTFSZ = 112, SIM_WORD2 = 113, SIM_XORLW = 114, SIM_XORWF = 115,
};

// One decoded word: its kind and the raw fields of operands one to three
// (0 where the kind has no bits for an operand). For the two-word kinds the
// part of an operand that lies in the second word is not included.
//   f,d,a kinds: one f (bits 7-0), two d (bit 9), three a (bit 8)
//   f,b,a kinds: one f, two b (bits 11-9), three a
//   f,a kinds:   one f, two a
//   literal, branch and s kinds: one
//   ADDFSR, SUBFSR: one the FSR number (bits 7-6), two k (bits 5-0)
//   ADDULNK, SUBULNK: one k (bits 5-0)
//   CALL: one the word-address bits 7-0, two s (bit 8); GOTO: one
//   LFSR: one the FSR number (bits 5-4), two the literal's bits 11-8
//   MOVFF: one the source (bits 11-0); MOVSF, MOVSS: one the source offset
//   WORD2: one bits 11-0
struct sim_insn {
    int kind;
    uint16_t one, two, three;
};

sim_insn sim_decode(uint16_t word);

// 1 for the kinds followed by a second word (CALL, GOTO, LFSR, MOVFF,
// MOVSF, MOVSS).
bool sim_has_word2(int kind);

}  // namespace kz
