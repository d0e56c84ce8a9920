// The instruction-set library: for each of the five instruction sets of the
// family, the instruction kinds it has, how a kind is encoded into a program
// word and decoded from one, its operand fields, its second word, the
// relocation types of symbolic operands, mnemonic lookup, the validity test
// and disassembly.
//
// Constant data and pure functions: every public operation takes the
// instruction set as its last argument (before the extended flag) and
// dispatches on it. Every refusal (an unknown set, a kind the set lacks, a
// word that encodes no kind of the set, an operand index outside 0..2) is an
// internal error that ends the program.
//
// Only the kz set (_KZCXX) is encoded. Of the other four sets the library
// knows the kinds (and so their mnemonics) and that none of them has a
// two-word kind; every question about their encodings or operand fields is
// an internal error.
#pragma once

#include <cstdint>

namespace kz {

// An instruction set, 1..5.
using InstSet = int;
enum : InstSet {
    _KXCXX = 1,  // 14-bit words
    _KYCXX = 2,  // 16-bit words
    _KXC5X = 3,  // 12-bit words
    _KZCXX = 4,  // 16-bit words; the set the compilers generate code for
    _KXEXX = 5,  // 14-bit words
};

// An instruction kind, one numbering shared by every set (mnemonics in
// alphabetical order). WORD2 is the second word of a two-word instruction;
// BANKSEL and PAGESEL are pseudo-operations that no set encodes.
using InstType = int;
enum : InstType {
    ADDFSR = 1, ADDLW, ADDULNK, ADDWF, ADDWFC, ANDLW, ANDWF, ASRF, BC, BCF,
    BN = 11, BNC, BNN, BNOV, BNZ, BOV, BRA, BRW, BSF, BTFSC,
    BTFSS = 21, BTG, BZ, CALL, CALLW, CLRF, CLRW, CLRWDT, COMF, CPFSEQ,
    CPFSGT = 31, CPFSLT, DAW, DCFSNZ, DECF, DECFSZ, GOTO, HALT, TOLK_IRQ, TOLK_POP,
    TOLK_PUSH = 41, TOLK_RET, INCF, INCFSZ, INFSNZ, IORLW, IORWF, LCALL, LFSR, LOG,
    LSLF = 51, LSRF, MOVF, MOVFF, MOVFP, MOVI_OFF, MOVI_OP, MOVLB, MOVLP, MOVLR,
    MOVLW = 61, MOVPF, MOVSF, MOVSS, MOVWF, MULLW, MULWF, NEGF, NEGW, NOP,
    OPTION = 71, PAUSE, POP, PUSH, PUSHL, RCALL, RESET, RETFIE, RETLW, RETURN,
    RLCF = 81, RLF, RLNCF, RRCF, RRF, RRNCF, SETF, SLEEP, STOP, SUBFSR,
    SUBFWB = 91, SUBLW, SUBULNK, SUBWF, SUBWFB, SWAPF, TABLRD, TABLWT, TBLRD, TBLRDPOSTDEC,
    TBLRDPOSTINC = 101, TBLRDPREINC, TBLWT, TBLWTPOSTDEC, TBLWTPOSTINC, TBLWTPREINC, TLRD,
    TLWT, TRAP, TRET,
    TRIS = 111, TSTFSZ, WORD2, XORLW, XORWF, BANKSEL, PAGESEL,
};

// The relocation types this library gives for symbolic operands; -1 means
// the operand is never relocated. The code generator and the object-file
// writer assign the other types of the object format themselves.
enum : int {
    RELOC_CALL = 1,
    RELOC_GOTO = 2,
    RELOC_LOW = 4,
    RELOC_FILE = 10,
    RELOC_MOVLB = 13,
    RELOC_WORD2 = 14,
    RELOC_MOVFF1 = 15,
    RELOC_MOVFF2 = 16,
    RELOC_LFSR1 = 17,
    RELOC_LFSR2 = 18,
    RELOC_BRA = 19,
    RELOC_CONDBRA = 20,
};

// The constant upper-case mnemonic of kinds 1..117.
const char *getInstName(InstType kind);

// ---- word operations: a word is the low 16 bits of the argument ----

// The kind the word encodes.
InstType getInstType(unsigned word, InstSet set);
// An operand's field shifted down to bit 0; 0 when the kind has no bits for it.
uint16_t getOperandOne(unsigned word, InstSet set);
uint16_t getOperandTwo(unsigned word, InstSet set);
uint16_t getOperandThree(unsigned word, InstSet set);
uint16_t getOperand(unsigned word, InstSet set, int index);  // index 0..2

// Encoding starts from a zero word: setInstType first, then the operand
// setters, because each setter decodes the kind from the word's current bits.
// setInstType replaces the bits under the kind's opcode mask and keeps the
// rest; a setter replaces the operand's field by the value's low bits (cut
// to the field's width) and leaves the word alone when the kind has no bits
// for that operand.
void setInstType(uint16_t *word, InstType kind, InstSet set);
void setOperandOne(uint16_t *word, unsigned value, InstSet set);
void setOperandTwo(uint16_t *word, unsigned value, InstSet set);
void setOperandThree(uint16_t *word, unsigned value, InstSet set);

// ---- per-kind queries ----

int hasOperandOne(InstType kind, InstSet set);
int hasOperandTwo(InstType kind, InstSet set);
int hasOperandThree(InstType kind, InstSet set);
int hasOperand(InstType kind, InstSet set, int index);  // index 0..2
// 1 when the kind is followed by a WORD2 word.
int hasWord2(InstType kind, InstSet set);
// Relocation type for a symbolic value in an operand, -1 when none.
int getOperandOneReloct(InstType kind, InstSet set);
int getOperandTwoReloct(InstType kind, InstSet set);
int getOperandThreeReloct(InstType kind, InstSet set);
int getOperandReloct(InstType kind, InstSet set, int index);  // index 0..2
// What a value written for an operand stands for: the values that in-line
// assembly may give it, which may be more than the operand's field holds (a
// file register is a data address whose low 8 bits the field keeps; a CALL
// target is a byte address split between two words).
enum operand_role : int {
    ROLE_NONE,              // the kind has no such operand
    ROLE_FILE,              // a data address; the field keeps its low 8 bits
    ROLE_DESTINATION,       // d: 0 W, 1 the file register
    ROLE_ACCESS,            // a: 0 the access bank, 1 the bank BSR selects
    ROLE_BIT,               // a bit number, 0 to 7
    ROLE_LITERAL8,          // an 8-bit literal, signed or unsigned
    ROLE_BANK,              // a bank number (MOVLB)
    ROLE_FLAG,              // s: 0 or 1
    ROLE_BRANCH8,           // a signed branch offset in words, 8 bits
    ROLE_BRANCH11,          // a signed branch offset in words, 11 bits
    ROLE_FSR_OR_ULNK,       // ADDFSR, SUBFSR: FSR 0 to 2, or 3 for the ULNK form
    ROLE_FSR,               // LFSR: FSR 0 to 2
    ROLE_LITERAL6,          // a 6-bit unsigned literal
    ROLE_LITERAL12,         // a 12-bit unsigned literal (LFSR, a raw second word)
    ROLE_PROGRAM_ADDRESS,   // an even byte address in program memory (CALL, GOTO)
    ROLE_DATA_ADDRESS,      // a whole data address (MOVFF, MOVSF's destination)
    ROLE_STACK_OFFSET,      // a 7-bit offset from FSR2 (MOVSF, MOVSS)
};
int getOperandRole(InstType kind, InstSet set, int index);  // index 0..2
// Relocation type of the second word, -1 when none.
int getWord2Reloct(InstType kind, InstSet set);
// For a two-word kind, the operand (1 or 2) that continues into the second
// word; 0 for every other kind of the set.
int getWord2Arg(InstType kind, InstSet set);

// ---- text ----

// 1 when the word is an instruction of the set (in the kz set the
// extended-mode kinds only when extended is nonzero), else 0.
int isOpcodeValid(unsigned word, InstSet set, int extended);

// One line of text for the instruction at byte address address; next is the
// word that follows it (read only by two-word kinds). *count receives the
// words consumed, 1 or 2. The text lives in a buffer of the set that the
// next call for the same set overwrites.
const char *disasm(unsigned long address, unsigned word, unsigned next, unsigned char *count,
                   InstSet set, int extended);

// 1 with the kind stored when text is a mnemonic of the set (ASCII case
// ignored, whole string), else 0 with *kind untouched. In the kz set the
// extended-mode mnemonics match only when extended is nonzero.
int mnemonic2type(const char *text, InstType *kind, InstSet set, int extended);

}  // namespace kz
