// The traditional build's multiplication, division and remainder idioms:
// operands copied into the math-library registers (A from __AARGB<n-1>, B
// from __BARGB<n-1>, the remainder from __REMB<n-1>), the runtime routine
// called, and the result copied back into a location; and their forms with a
// constant operand, which stay in place where a shift, a negation or a mask
// gives C's value.
//
// Each helper returns the head of a new output-code list (null where
// stated) whose nodes all carry the position given last.
//
// Operand kinds, as in genkz-16 and genkz-24: RAM (symbol, offset); the A
// or B register group by its base byte (AARGB1sym, BARGB3sym ...), which is
// then not copied; INDF0sym, the value FSR0 points at, and TBLPTRDEREFsym,
// the value in program memory at TBLPTR (FSR0 and TBLPTR end where they
// started unless stated otherwise); for the operand y of the n-byte forms
// also INDF2sym with a frame offset.
//
// Sign mode of a signed remainder: 0 the divisor's sign is known only at run
// time, 1 the divisor is not negative, 2 it is negative. The signed division
// routines leave a remainder that must be negated when the divisor is
// negative; an unsigned remainder is never negated, whatever the mode.
#pragma once

#include <cstdint>
#include "common/srcpos.h"

namespace kz {

struct ocode_t;
struct sym_record;

// x = x * y, x / y, x % y on 16 bits through FXM1616U and FXD1616S/U. The
// product stays in A from __AARGB3, the quotient in A, the remainder in the
// remainder bytes.
ocode_t *okzMUL16A(sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos);
ocode_t *okzDIV16A(int is_signed, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos);
ocode_t *okzMOD16A(int is_signed, int sign_mode, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off,
                   src_pos pos);

// x = x / k, x % k for a 16-bit constant k; a k of 0 goes to the routine,
// as a variable divisor holding 0 would.
ocode_t *okzDIV16A_Iconst(int is_signed, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos);
ocode_t *okzMOD16A_Iconst(int is_signed, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos);

// n = 3 or 4: the 2n-byte product of x and y left in A, the quotient left in
// A, the remainder left in the remainder bytes. x and y are RAM, a register
// group or a frame value (INDF2sym).
ocode_t *okzMULLong(int n, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos);
ocode_t *okzDIVLong(int is_signed, int n, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos);
ocode_t *okzMODLong(int is_signed, int n, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos);

// x *= y, x /= y, x %= y for an n-byte x in RAM, behind FSR0 or behind
// TBLPTR.
ocode_t *okzMULLongA(int n, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos);
ocode_t *okzDIVLongA(int is_signed, int n, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos);
ocode_t *okzMODLongA(int is_signed, int n, int sign_mode, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off,
                     src_pos pos);

// The same with a constant k (its low n bytes). The remainder also ends in
// res when res is given and is not x; its masked form leaves FSR0 and
// TBLPTR advanced.
ocode_t *okzMULLongA_Iconst(int n, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos);
ocode_t *okzDIVLongA_Iconst(int is_signed, int n, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos);
ocode_t *okzMODLongA_Iconst(int is_signed, int n, sym_record *res, int32_t res_off, int res_banked, sym_record *x,
                            int32_t x_off, int x_banked, int32_t k, src_pos pos);

// CALL of the routine with TBLPTR kept on the software stack around it:
// three pushes through POSTINC1 before, and after it the pops (MOVF
// POSTDEC1,F first, TBLPTRL last through INDF1), so FSR1 ends where it began.
ocode_t *okzCallKeepingTBLPTR(sym_record *routine, src_pos pos);

// ++x and --x of the float x in program memory at TBLPTR: x read into A
// (from __AARGB2), 1.0 into B, FPA32 or FPS32 with TBLPTR kept, and A
// written back from the top byte down, so TBLPTR ends at x again. The new
// value stays in A.
ocode_t *okzPreIncROMFloat(src_pos pos);
ocode_t *okzPreDecROMFloat(src_pos pos);

// x++ and x-- of the same float with its old value left in dst (which may
// be A itself): the old value waits on the software stack over the call and
// the write-back, then is popped into dst. FSR1 and TBLPTR end where they
// began.
ocode_t *okzPstIncROMFloat(sym_record *dst, int32_t dst_off, src_pos pos);
ocode_t *okzPstDecROMFloat(sym_record *dst, int32_t dst_off, src_pos pos);

}  // namespace kz
