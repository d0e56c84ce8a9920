// Two-byte emission helpers: operations of two operands into a
// destination, in-place compound assignments (op=, -=, *=, <<=, >>=),
// copies and constant stores, negation, the complement of a frame value, an
// equality test against a constant, and constant additions to FSR0 and
// TBLPTR.
//
// Each helper returns the head of a new output-code list (null where
// stated) whose nodes all carry the position given last. x is the low
// byte sym+off, x+1 the high byte; constants are taken modulo 2^16.
//
// Operand kinds: RAM (symbol, offset, banked flag: the helper selects the
// bank where it says so); INDF0sym, the value FSR0 points at, reached
// through POSTINC0, POSTDEC0 and PREINC0 so that FSR0 ends at the low byte
// again unless stated otherwise; TBLPTRDEREFsym, the value in program
// memory at TBLPTR, read and written through TABLAT so that TBLPTR ends
// where it started unless stated otherwise; WREGsym for a count in W.
#pragma once

#include <cstdint>
#include "common/srcpos.h"

namespace kz {

struct ocode_t;
struct sym_record;

// dst = ~(the 16-bit value in frame slots [k], [k+1]). A push destination
// takes both bytes, low first.
ocode_t *okzComplementStack16(int32_t k, sym_record *dst, int32_t dst_off, int dst_banked, src_pos pos);
// dst = src op k, for size (1 or 2) bytes; without dst the last byte's
// result stays in W; when dst is src the operation works in place.
ocode_t *okzopLiteral16(int cop, int size, sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, sym_record *src,
                        int32_t src_off, int src_banked, src_pos pos);
// The same with a general constant (kind, value, value offset).
ocode_t *okzopGconst16(int cop, int size, sym_record *dst, int32_t dst_off, int dst_banked, int kind, intptr_t value,
                       int32_t value_off, sym_record *src, int32_t src_off, int src_banked, src_pos pos);
// dst = a op b. b may be POSTINC0sym (the value FSR0 walks over), a too; a
// destination FSR0L is written only once both bytes are read.
ocode_t *okzopF16(int cop, int size, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *a, int32_t a_off,
                  int a_banked, sym_record *b, int32_t b_off, int b_banked, src_pos pos);
// dst = a * b, the low 16 bits.
ocode_t *okzMul16(sym_record *dst, int32_t dst_off, int dst_banked, sym_record *a, int32_t a_off, sym_record *b,
                  int32_t b_off, src_pos pos);

// x op= y, x -= y (y in RAM, or behind FSR0 or TBLPTR when x is in RAM;
// that pointer is left advanced by two).
ocode_t *okzcop16A(int cop, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *src, int32_t src_off,
                   int src_banked, src_pos pos);
ocode_t *okzSUB16A(sym_record *dst, int32_t dst_off, int dst_banked, sym_record *src, int32_t src_off, int src_banked,
                   src_pos pos);
// x op= k, x -= k; null when nothing changes.
ocode_t *okzcop16A_Iconst(int cop, sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, src_pos pos);
ocode_t *okzSUB16A_Iconst(sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, src_pos pos);
// x *= k. A value in PROD or in program memory is multiplied in a fresh
// two-byte temporary (in the traditional build in the A bytes from
// __AARGB1).
ocode_t *okzMUL16A_Iconst(sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, src_pos pos);

// x <<= count; the loop is skipped for a zero count unless count_not_zero.
ocode_t *okzSHL16A(sym_record *dst, int32_t dst_off, int dst_banked, sym_record *count, int32_t count_off,
                   int count_banked, int count_not_zero, src_pos pos);
ocode_t *okzSHL16A_Iconst(sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, src_pos pos);
// x >>= count, taken modulo 16; arithmetic when is_signed.
ocode_t *okzSHR16A(int is_signed, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *count,
                   int32_t count_off, int count_banked, src_pos pos);
ocode_t *okzSHR16A_Iconst(int is_signed, sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, src_pos pos);

// dst = src; null when both are the same location.
ocode_t *okzMOV16(sym_record *dst, int32_t dst_off, sym_record *src, int32_t src_off, src_pos pos);
// dst = a general constant.
ocode_t *okzMOV16_Gconst(sym_record *dst, int32_t dst_off, int dst_banked, int kind, intptr_t value, int32_t value_off,
                         src_pos pos);
// x = -x.
ocode_t *okzNegate16(sym_record *sym, int32_t off, int banked, src_pos pos);
// Z set exactly when x equals the constant (FSR0 and TBLPTR are left
// advanced by two).
ocode_t *okzEqual16_Gconst(sym_record *sym, int32_t off, int banked, int kind, intptr_t value, int32_t value_off,
                           src_pos pos);
// FSR0 += k; TBLPTRL:TBLPTRH += k (TBLPTRU unchanged); null for 0.
ocode_t *okzBumpRamPointer(int32_t k, src_pos pos);
ocode_t *okzBumpNearRomPointer(int32_t k, src_pos pos);

// Shared with the 24-bit pointer: k (its low n bytes) added to the n-byte
// register low, low+1, ..: nothing for the bytes below the first non-zero
// one, INCF or MOVLW and ADDWF for that one, MOVLW and ADDWFC above it.
ocode_t *okzAddToRegister(sym_record *low, int n, uint32_t k, src_pos pos);

}  // namespace kz
