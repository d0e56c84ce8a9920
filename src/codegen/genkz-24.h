// Emission helpers for values of n bytes, n being 3 (short long) or 4
// (long): equality tests and ordered comparisons that leave their result in
// a status flag, subtraction and operations into a destination, in-place
// compound assignments with an optional copy of the result, shifts, copies
// and constant stores, negation, and constant additions to the 24-bit
// program-memory pointer. The complement and the constant load of a 32-bit
// value are in genkz-32.
//
// Each helper returns the head of a new output-code list (null where
// stated) whose nodes all carry the position given last. x_i is byte i
// of operand x; bytes go from the lowest up unless a sequence says
// otherwise.
//
// Operand kinds: RAM (symbol, offset, banked flag); INDF0sym, the value
// FSR0 points at, read or written byte after byte through POSTINC0 (FSR0 is
// left advanced by n unless a sequence restores it), byte i at random
// through MOVLW i and PLUSW0; TBLPTRDEREFsym, the value in program memory
// at TBLPTR, through TABLAT; for the comparisons and equality tests a null
// symbol, frame slots [off+i]; for the source of okzMOVLong INDF2sym, frame
// slots through INDF2 or PLUSW2.
#pragma once

#include <cstdint>
#include "common/srcpos.h"

namespace kz {

struct ocode_t;
struct sym_record;

// Z set exactly when x equals the constant, or y.
ocode_t *okzEqual_Gconst(int n, sym_record *x, int32_t x_off, int x_banked, int kind, intptr_t value, int32_t value_off,
                         src_pos pos);
ocode_t *okzEqual(int n, sym_record *x, int32_t x_off, int x_banked, sym_record *y, int32_t y_off, int y_banked,
                  src_pos pos);
// C set exactly when x >= y (signed or unsigned).
ocode_t *okzCompareLong(int is_signed, int n, sym_record *x, int32_t x_off, int x_banked, sym_record *y, int32_t y_off,
                        int y_banked, src_pos pos);
// C set exactly when x >= k (Iconst1) or k >= x (Iconst2), 4 bytes; no
// program-memory operand when signed.
ocode_t *okzCompareLong_Iconst1(int is_signed, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos);
ocode_t *okzCompareLong_Iconst2(int is_signed, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos);
// Either of them for n bytes (3 or 4): k_first 0 for x >= k, 1 for k >= x.
ocode_t *okzCompareLongN_Iconst(int k_first, int is_signed, int n, sym_record *x, int32_t x_off, int x_banked,
                                int32_t k, src_pos pos);

// dst = a - b; dst = a op b. A destination TBLPTRLsym (a new pointer
// computed from values possibly read through TBLPTR) changes only after
// every read.
ocode_t *okzSUBLong(int n, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *a, int32_t a_off, int a_banked,
                    sym_record *b, int32_t b_off, int b_banked, src_pos pos);
ocode_t *okzcopLong(int cop, int n, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *a, int32_t a_off,
                    int a_banked, sym_record *b, int32_t b_off, int b_banked, src_pos pos);

// x op= y, x -= y, x op= k, x -= k; each result byte is also copied to res
// when res is given and is not x itself.
ocode_t *okzcopLongA(int cop, int n, sym_record *res, int32_t res_off, sym_record *x, int32_t x_off, int x_banked,
                     sym_record *y, int32_t y_off, int y_banked, src_pos pos);
ocode_t *okzSUBLongA(int n, sym_record *res, int32_t res_off, sym_record *x, int32_t x_off, int x_banked, sym_record *y,
                     int32_t y_off, int y_banked, src_pos pos);
ocode_t *okzcopLongA_Iconst(int cop, int n, sym_record *res, int32_t res_off, int res_banked, sym_record *x,
                            int32_t x_off, int x_banked, int32_t k, src_pos pos);
ocode_t *okzSUBLongA_Iconst(int n, sym_record *res, int32_t res_off, sym_record *x, int32_t x_off, int x_banked,
                            int32_t k, src_pos pos);

// x <<= count, x >>= count (arithmetic when is_signed); with test_count the
// count is taken modulo 32 and a zero count skips the loop, else the count
// must not be zero.
ocode_t *okzSHLLongA(int n, int test_count, sym_record *x, int32_t x_off, int x_banked, sym_record *count,
                     int32_t count_off, int count_banked, src_pos pos);
ocode_t *okzSHRLongA(int is_signed, int n, int test_count, sym_record *x, int32_t x_off, int x_banked,
                     sym_record *count, int32_t count_off, int count_banked, src_pos pos);
// x shifted by a constant; null for 0 and for 8n or more.
ocode_t *okzSHLLongA_Iconst(int n, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos);
ocode_t *okzSHRLongA_Iconst(int is_signed, int n, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos);
// dst = src shifted by count (modulo 32); null without dst.
ocode_t *okzSHLLong(int n, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *src, int32_t src_off,
                    int unused, sym_record *count, int32_t count_off, int count_banked, src_pos pos);
ocode_t *okzSHRLong(int n, int is_signed, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *src,
                    int32_t src_off, int unused, sym_record *count, int32_t count_off, int count_banked, src_pos pos);

// dst = src; x = a general constant; x = -x.
ocode_t *okzMOVLong(int n, sym_record *dst, int32_t dst_off, sym_record *src, int32_t src_off, src_pos pos);
ocode_t *okzMOVLong_Gconst(int n, sym_record *x, int32_t x_off, int x_banked, int kind, intptr_t value,
                           int32_t value_off, src_pos pos);
ocode_t *okzNegateLong(int n, sym_record *x, int32_t x_off, int x_banked, src_pos pos);

// TBLPTRL:TBLPTRH:TBLPTRU += k (24 bits); null for 0.
ocode_t *okzBumpFarRomPointer(int32_t k, src_pos pos);

}  // namespace kz
