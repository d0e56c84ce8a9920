// Byte-wide emission helpers: single instructions chosen by the operator
// kind, literal bytes in W, stores of one byte of a constant, in-place
// operations with a constant or a second byte, shifts by a count in W or in
// a variable, shifts of W by a constant, and in-place shifts by a constant
// with the functions that price them for the matcher.
//
// Each helper returns the head of a new output-code list (null when nothing
// needs to be emitted) whose nodes all carry the position given last.
//
// A byte operand is a symbol, a byte offset and, where a helper can select
// a bank, a banked flag. The symbol selects the kind: an ordinary RAM
// symbol is the file register sym+off; INDF0sym the byte FSR0 points at;
// TBLPTRLsym the program-memory byte at TBLPTR, read into TABLAT with
// TBLRD* and written back with TBLWT*; INDF2sym the frame slot whose
// offset is the offset argument (INDF2 for 0, else PLUSW2 after MOVLW k,
// which clobbers W); WREGsym W itself. The _idx helpers take a frame offset
// k and use the indexed literal-offset operand [k], which leaves W alone.
//
// cop is an operator kind B_ADD, B_AND, B_OR or B_XOR; any other value is
// an internal error.
#pragma once

#include "codegen/costs.h"
#include "common/srcpos.h"

#include <cstdint>

namespace kz {

struct ocode_t;
struct sym_record;

// Kinds of a general constant. Its value is the integer (bytes taken low
// first), the IEEE single bit pattern of a float, or, for an address, the
// symbol whose address is meant (cast to the value) beside a byte offset.
enum { INT_CONST = 0, FLOAT_CONST = 1, RELOC_CONST = 2 };

// ---- single instructions and literals in W ----

// ADDLW, ANDLW, IORLW or XORLW k.
ocode_t *okzcopLW(int cop, int32_t k, src_pos pos);
// SUBWF sym+off,d.
ocode_t *okzSubWF(sym_record *sym, int32_t off, int d, int unused, src_pos pos);
// ADDWF, ANDWF, IORWF or XORWF on sym+off (or [k]) with destination d; the
// Next forms take the carry (ADDWFC) for an addition, as the higher bytes of
// a multi-byte operation do.
ocode_t *okzcopWF(int cop, sym_record *sym, int32_t off, int d, src_pos pos);
ocode_t *okzcopWF_idx(int cop, int32_t k, int d, src_pos pos);
ocode_t *okzcopWFNext(int cop, sym_record *sym, int32_t off, int d, src_pos pos);
ocode_t *okzcopWFNext_idx(int cop, int32_t k, int d, src_pos pos);
// The complement of frame slot [k] in W.
ocode_t *okzComplementStack8(int32_t k, src_pos pos);

// MOVLW k as one instruction node: k whole in the traditional build's
// record (it lists and compares so; the encoder takes its low 8 bits), its
// low byte in the extended build's. No grammar rule calls it.
ocode_t *okzLoadLW(int32_t k, src_pos pos);
// MOVLW of byte 0, 1, 2 or 3 of an integer or address constant (an address
// has no byte 3).
ocode_t *okzLoadLiteralW(int kind, intptr_t value, int32_t off, src_pos pos);
ocode_t *okzLoadLiteralHighW(int kind, intptr_t value, int32_t off, src_pos pos);
ocode_t *okzLoadLiteralUpperW(int kind, intptr_t value, int32_t off, src_pos pos);
ocode_t *okzLoadLiteralVeryUpperW(int kind, intptr_t value, int32_t off, src_pos pos);
// SUBLW, ADDLW, ANDLW, IORLW or XORLW with an integer (kept whole) or the
// low byte of an address.
ocode_t *okzSubLiteralW(int kind, intptr_t value, int32_t off, src_pos pos);
ocode_t *okzAddLiteralW(int kind, intptr_t value, int32_t off, src_pos pos);
ocode_t *okzAndLiteralW(int kind, intptr_t value, int32_t off, src_pos pos);
ocode_t *okzORLiteralW(int kind, intptr_t value, int32_t off, src_pos pos);
ocode_t *okzXORLiteralW(int kind, intptr_t value, int32_t off, src_pos pos);

// ---- constant stores and in-place operations with a constant ----

// Byte `index` of a constant into dst+dst_off: CLRF, SETF, or MOVLW and
// MOVWF (the MOVLW alone when dst is WREGsym).
ocode_t *okzStoreLiteralF(sym_record *dst, int32_t dst_off, int banked, int kind, intptr_t value, int32_t value_off,
                          int index, src_pos pos);
// sym+off op= k (k taken as a byte), with single-instruction shortcuts;
// the Next form is for a higher byte of a multi-byte operation, where an
// addition takes the carry even of 0.
ocode_t *okzcopLiteralF(int cop, sym_record *sym, int32_t off, int32_t k, int banked, src_pos pos);
ocode_t *okzcopLiteralFNext(int cop, sym_record *sym, int32_t off, int32_t k, int banked, src_pos pos);
// A one-bit field at bit b of sym+off (or [frame_k]) op= k: only bit 0 of k
// matters.
ocode_t *okzcopBitfieldOneLiteral(int cop, sym_record *sym, int32_t off, int unused, int bit, int32_t k, src_pos pos);
ocode_t *okzcopBitfieldOneLiteral_idx(int cop, int32_t frame_k, int bit, int32_t k, src_pos pos);
// dst op= k on a byte of any operand kind; *count (when given) receives the
// number of program words emitted.
ocode_t *okzcop8A_Iconst(int cop, sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, int *count, src_pos pos);
// dst op= src for bytes of any operand kinds; *count as above.
ocode_t *okzcop8A(int cop, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *src, int32_t src_off,
                  int src_banked, int *count, src_pos pos);

// ---- shifts ----
//
// Every shift is logical. A count of 8 or more leaves 0.

// sym+off shifted in place by the count in W. W is tested here, so a count
// loaded by an instruction that sets no flag works; W ends at 0.
ocode_t *okzSHR8InPlaceByW(sym_record *sym, int32_t off, int banked, src_pos pos);
ocode_t *okzSHL8InPlaceByW(sym_record *sym, int32_t off, int banked, src_pos pos);
// W shifted by the count in the byte sym+off, which is counted down to 0.
ocode_t *okzSHL8WInPlaceByF(sym_record *count, int32_t off, int banked, src_pos pos);
ocode_t *okzSHR8WInPlaceByF(sym_record *count, int32_t off, int banked, src_pos pos);
// W shifted left by a constant, the result in PRODL (one instruction).
ocode_t *okzSHL8WbyConst(uint32_t count, src_pos pos);
// W shifted right or left by a constant, in W; null for 0. A count of 1 to
// 7 is a mask and rotations of W (a count of 4 ends with SWAPF,
// which leaves STATUS alone; every other count sets Z from the result).
ocode_t *okzSHR8WbyConst(uint32_t count, src_pos pos);
ocode_t *okzSHL8WInWbyConst(uint32_t count, src_pos pos);
// sym+off (or [k]) shifted in place by a constant; null for 0.
ocode_t *okzSHL8InPlaceByConst(sym_record *sym, int32_t off, int banked, uint32_t count, src_pos pos);
ocode_t *okzSHL8InPlaceByConst_idx(int32_t k, uint32_t count, src_pos pos);
ocode_t *okzSHR8InPlaceByConst(sym_record *sym, int32_t off, int banked, uint32_t count, src_pos pos);
ocode_t *okzSHR8InPlaceByConst_idx(int32_t k, uint32_t count, src_pos pos);
// The number of program words the in-place shifts by a count emit, which
// the matcher adds to the cost of the rules that use them, are the
// okzSHL8InPlaceByConstCost family of costs.h.

// ---- shared by the wider helpers ----

// The operations of the byte-serial helpers: an operator kind, or OP_SUB
// for a subtraction.
enum { OP_SUB = 4 };
// op on sym+off with destination d as byte `byte` of a multi-byte
// operation: ADDWF or SUBWF for byte 0, ADDWFC or SUBWFB above it.
ocode_t *okzopWFByte(int op, int byte, sym_record *sym, int32_t off, int d, src_pos pos);

// How one byte of x op= c is done in place.
enum {
    BYTE_NO_CHANGE = -1,  // nothing to do
    BYTE_GENERAL = 0,     // MOVLW c and the operation
};
// Flags of okzByteOpForm.
enum {
    BYTE_INC_DEC = 1,       // INCF for + 1, DECF for - 1
    BYTE_DEC_ALL_ONES = 2,  // DECF for + 0xFF
    BYTE_CARRY_IN = 4,      // an addition or subtraction takes a pending carry
};
// BYTE_NO_CHANGE, BYTE_GENERAL, or the one instruction kind that does it:
// CLRF, SETF, COMF, INCF, DECF, or BCF, BSF or BTG of the bit stored in
// *bit.
int okzByteOpForm(int op, uint8_t c, int flags, int *bit);
// That one instruction on sym+off (COMF, INCF and DECF into the file).
ocode_t *okzByteOpInst(int form, int bit, sym_record *sym, int32_t off, src_pos pos);

}  // namespace kz
