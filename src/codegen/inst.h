// Target instruction records: one record per instruction word, its copy,
// its one-line assembly text, and one constructor per instruction form.
//
// A two-word instruction (CALL, GOTO, LFSR, MOVFF, MOVSF, MOVSS) is two
// records: the first word under its own kind and a WORD2 record carrying
// the operand that continues into the second word. Each first-word
// constructor has a second-word twin with the same arguments.
//
// Conventions of every record built here:
// - a file-register operand is operand 0; when it names a symbol, the
//   access bit is a literal in the last slot the form uses, 0 for a symbol
//   in the access bank (NEAR_RANGE) and 1 otherwise, taken from the symbol
//   alone (an access argument a caller passes is ignored);
// - a frame slot [k] (indexed literal offset from FSR2) is the literal
//   k & 0xFF in operand 0 with the access literal 0;
// - symbols are shared, never copied or freed by the record.
#pragma once

#include <cstdint>

#include "devices/mginst.h"

namespace kz {

struct sym_record;

// Relocation types the code generator gives symbolic operands beyond the
// ones the instruction-set library names.
enum : int {
    RELOC_HIGH = 3,
    RELOC_UPPER = 21,
    RELOC_SCNSZ_LOW = 25,
    RELOC_SCNSZ_HIGH = 26,
    RELOC_SCNSZ_UPPER = 27,
    RELOC_SCNEND_LOW = 28,
    RELOC_SCNEND_HIGH = 29,
    RELOC_SCNEND_UPPER = 30,
    RELOC_SCNEND_LFSR1 = 31,
    RELOC_SCNEND_LFSR2 = 32,
};

// Kinds of an operand slot.
enum { NO_OP = 0, SYMBOL_OP = 1, LITERAL_OP = 2 };

// The kind and the relocation share the first word, so that a record of
// four operands stays small: a module makes one per instruction word.
struct operand {
    int32_t type;        // NO_OP, SYMBOL_OP, LITERAL_OP
    int16_t reloc_type;  // SYMBOL_OP: relocation the object writer emits; -1 none
    union {
        int32_t literal;
        struct {
            sym_record *sym;  // shared
            int32_t offset;   // bytes added to the symbol's address
        } symbol;
    } data;
};
static_assert(sizeof(operand) <= 24, "an operand stays small");

constexpr int INST_OPERANDS = 4;

// One instruction word. Zero-filled; freed with its output-code node, or by
// the caller (inst_free) when it never reaches one.
struct inst_t {
    int32_t opcode;           // an InstType
    uint8_t from_inline_asm;  // built from an in-line assembly statement
    ::kz::operand operand[INST_OPERANDS];
};

inst_t *inst_create();
// Gives a record back to the records' pool; null is ignored. Records are
// pool records, never heap blocks of their own: free() on one is a fault.
void inst_free(inst_t *ins);
// Gives the records' memory back to the heap when no record is in use.
void inst_trim_pool();
// A new record equal to ins in every field (symbols shared).
inst_t *inst_copy(const inst_t *ins);
// The record's assembly text, as the listings and traces show it: lower-case
// mnemonic, then the operands separated by ", ". The text stays valid until
// the next call.
const char *inst_print(const inst_t *ins);
// Whether the record needs the extended instruction mode: ADDFSR, SUBFSR,
// ADDULNK, SUBULNK, PUSHL, CALLW, MOVSF or MOVSS, or a file-register
// instruction on an indexed literal-offset operand [k] (a literal where
// generated code names a register's symbol; in-line assembly may write a
// literal address and is not counted).
bool inst_is_extended_only(const inst_t *ins);

// ---- file-register operand sym+off, access bit from the symbol ----
inst_t *ikz_MOVWF(sym_record *sym, int32_t off, int access);
inst_t *ikz_MULWF(sym_record *sym, int32_t off);
inst_t *ikz_TSTFSZ(sym_record *sym, int32_t off);
inst_t *ikz_CPFSLT(sym_record *sym, int32_t off);
inst_t *ikz_CPFSGT(sym_record *sym, int32_t off);
inst_t *ikz_CPFSEQ(sym_record *sym, int32_t off);
inst_t *ikz_SETF(sym_record *sym, int32_t off, int access);
inst_t *ikz_CLRF(sym_record *sym, int32_t off, int access);
inst_t *ikz_NEGF(sym_record *sym, int32_t off);
// b: bit number 0..7
inst_t *ikz_BCF(sym_record *sym, int32_t off, int b);
inst_t *ikz_BSF(sym_record *sym, int32_t off, int b);
inst_t *ikz_BTG(sym_record *sym, int32_t off, int b);
inst_t *ikz_BTFSC(sym_record *sym, int32_t off, int b);
inst_t *ikz_BTFSS(sym_record *sym, int32_t off, int b);
// A file-register operation with a destination (d: 0 W, 1 F): ADDWF, MOVF,
// RLCF and the like.
inst_t *ikz_opWF(int opcode, sym_record *sym, int32_t off, int d);

// ---- frame slot [k] ----
inst_t *ikz_SETF_idx(int32_t k);
inst_t *ikz_CLRF_idx(int32_t k);
inst_t *ikz_NEGF_idx(int32_t k);
inst_t *ikz_MOVWF_idx(int32_t k);
inst_t *ikz_MULWF_idx(int32_t k);
inst_t *ikz_TSTFSZ_idx(int32_t k);
inst_t *ikz_CPFSLT_idx(int32_t k);
inst_t *ikz_CPFSGT_idx(int32_t k);
inst_t *ikz_CPFSEQ_idx(int32_t k);
inst_t *ikz_BCF_idx(int32_t k, int b);
inst_t *ikz_BSF_idx(int32_t k, int b);
inst_t *ikz_BTG_idx(int32_t k, int b);
inst_t *ikz_BTFSC_idx(int32_t k, int b);
inst_t *ikz_BTFSS_idx(int32_t k, int b);
inst_t *ikz_opWF_idx(int opcode, int32_t k, int d);

// ---- literals ----
// The value kept to 8 bits (MOVLW: in the extended build; the traditional
// record keeps the whole value and the encoder its low 8 bits).
inst_t *ikz_MOVLW(int32_t value);
inst_t *ikz_PUSHL(int32_t value);
inst_t *ikz_ADDULNK(int32_t value);
inst_t *ikz_SUBULNK(int32_t value);
// The value stored as given.
inst_t *ikz_ADDLW(int32_t value);
inst_t *ikz_SUBLW(int32_t value);
inst_t *ikz_ANDLW(int32_t value);
inst_t *ikz_IORLW(int32_t value);
inst_t *ikz_XORLW(int32_t value);
inst_t *ikz_MULLW(int32_t value);
inst_t *ikz_RETLW(int32_t value);
inst_t *ikz_MOVLB(int32_t value);
inst_t *ikz_opLW(int opcode, int32_t value);
// s: the fast-return bit.
inst_t *ikz_RETURN(int s);
inst_t *ikz_RETFIE(int s);
// Branches by a signed distance in instruction words.
inst_t *ikz_BRA(int32_t offset);
inst_t *ikz_BZ(int32_t offset);
inst_t *ikz_BNZ(int32_t offset);
inst_t *ikz_BC(int32_t offset);
inst_t *ikz_BNC(int32_t offset);
inst_t *ikz_BOV(int32_t offset);
inst_t *ikz_BNOV(int32_t offset);
inst_t *ikz_BN(int32_t offset);
inst_t *ikz_BNN(int32_t offset);
inst_t *ikz_RCALLliteral(int32_t offset);
// f: FSR number; the amount kept to 8 bits.
inst_t *ikz_ADDFSR(int f, int32_t amount);
inst_t *ikz_SUBFSR(int f, int32_t amount);

// ---- address bytes of sym+off ----
inst_t *ikz_LADDRL(sym_record *sym, int32_t off);  // MOVLW low byte
inst_t *ikz_LADDRH(sym_record *sym, int32_t off);  // MOVLW high byte
inst_t *ikz_LADDRU(sym_record *sym, int32_t off);  // MOVLW upper byte
inst_t *ikz_ADDLWADDRL(sym_record *sym, int32_t off);
inst_t *ikz_ADDLWADDRH(sym_record *sym, int32_t off);
inst_t *ikz_ADDLWADDRU(sym_record *sym, int32_t off);
inst_t *ikz_SUBADDRL(sym_record *sym, int32_t off);  // SUBLW low byte
inst_t *ikz_ANDLWADDRL(sym_record *sym, int32_t off);
inst_t *ikz_IORLWADDRL(sym_record *sym, int32_t off);
inst_t *ikz_XORLWADDRL(sym_record *sym, int32_t off);
inst_t *ikz_PUSHLADDRL(sym_record *sym, int32_t off);
inst_t *ikz_PUSHLADDRH(sym_record *sym, int32_t off);
inst_t *ikz_PUSHLADDRU(sym_record *sym, int32_t off);
// MOVLB with the bank of sym+off (the high byte of its address).
inst_t *ikz_BANKSEL(sym_record *sym, int32_t off);

// ---- bytes of a section's size and end address (a section symbol: its
// name begins with ".") ----
inst_t *ikz_LSCNSIZEL(sym_record *section, int32_t off);
inst_t *ikz_LSCNSIZEH(sym_record *section, int32_t off);
inst_t *ikz_LSCNSIZEU(sym_record *section, int32_t off);
inst_t *ikz_LSCNENDL(sym_record *section, int32_t off);
inst_t *ikz_LSCNENDH(sym_record *section, int32_t off);
inst_t *ikz_LSCNENDU(sym_record *section, int32_t off);

// ---- no operands ----
inst_t *ikz_CALLW();
inst_t *ikz_NOP();
inst_t *ikz_TBLRD();         // TBLRD*
inst_t *ikz_TBLRDPOSTINC();  // TBLRD*+
inst_t *ikz_TBLRDPOSTDEC();  // TBLRD*-
inst_t *ikz_TBLRDPREINC();   // TBLRD+*
inst_t *ikz_TBLWT();
inst_t *ikz_TBLWTPOSTINC();
inst_t *ikz_TBLWTPOSTDEC();
inst_t *ikz_TBLWTPREINC();

// ---- two-word instructions: first word, then its WORD2 ----
inst_t *ikz_CALL(sym_record *sym, int32_t off, int s);
inst_t *ikz_CALL2(sym_record *sym, int32_t off, int s);
inst_t *ikz_GOTO(sym_record *sym, int32_t off);
inst_t *ikz_GOTO2(sym_record *sym, int32_t off);
inst_t *ikz_LFSR(int f, sym_record *sym, int32_t off);
inst_t *ikz_LFSR2(int f, sym_record *sym, int32_t off);
// LFSR f with the end address of a section.
inst_t *ikz_LFSRSCNEND(int f, sym_record *section, int32_t off);
inst_t *ikz_LFSRSCNEND2(int f, sym_record *section, int32_t off);
inst_t *ikz_MOVFF(sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off);
inst_t *ikz_MOVFF2(sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off);
inst_t *ikz_MOVSS(int32_t src_k, int32_t dst_k);
inst_t *ikz_MOVSS2(int32_t src_k, int32_t dst_k);
inst_t *ikz_MOVSF(int32_t src_k, sym_record *dst, int32_t dst_off);
inst_t *ikz_MOVSF2(int32_t src_k, sym_record *dst, int32_t dst_off);

}  // namespace kz
