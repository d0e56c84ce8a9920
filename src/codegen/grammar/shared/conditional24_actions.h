// Actions of the 24- and 32-bit compares, equality tests and tests for
// non-zero, one template per form with the width n (3 or 4 bytes) as its
// first parameter. Each leaves its answer in STATUS for the branch and
// value rules: C clear after a subtraction P - Q that borrows (P < Q), Z
// set after equal bytes or a zero value.
//
// x < y subtracts y from x, x > y subtracts x from y. A signed compare
// looks at the top bytes first: when the signs differ the subtraction is
// skipped and C holds the sign of Q, which is then the answer. A value
// pushed on the software stack (marg) is read below FSR1 and popped; a
// value in W (zero- or sign-extended) is parked in PRODL, its extension
// byte in PRODH.
//
// Operand kinds are the OPND_* values of conditional8_actions.h; the
// 24-bit conditional expression uses the cond_* templates declared there.
#pragma once

namespace kz {

struct pcodell_t;

// Two operands in memory or behind a pointer: the general subtraction.
void cmpw(pcodell_t *p, int n, int is_signed, int is_gt, int left, int right);
// An operand against an integer constant (icnst) on the side const_left
// names.
void cmpw_const(pcodell_t *p, int n, int is_signed, int is_gt, int const_left, int kind);
// A frame value against a general constant.
void cmpw_gcnst(pcodell_t *p, int n, int is_signed, int is_gt, int const_left);
// A frame value against a zero-extended byte in W (wregZE); signed, the W
// side is never negative. form picks the sequence of the signed frame-minus-W
// test (SWA_*).
enum { SWA_SIGN_BRANCH = 0, SWA_BIT_TEST = 1, SWA_PARK_BIT_TEST = 2 };
void cmpw_zext(pcodell_t *p, int n, int is_signed, int is_gt, int w_left, int form);
// A signed frame value against a sign-extended byte in W; prodh tests the
// sign on the extension byte instead of the byte itself.
void cmpw_sext(pcodell_t *p, int n, int is_gt, int w_left, int prodh);
// A frame value against one pushed on the software stack, popped here.
void cmpw_marg(pcodell_t *p, int n, int is_signed, int is_gt, int marg_left);
// A signed frame value against one in program memory.
void cmpw_rom_signed(pcodell_t *p, int n, int is_gt, int rom_left);
// The compares of a frame value with the constant 0: never true (unsigned
// x < 0, 0 > x), true when some byte is not 0 (0 < x, x > 0), the sign bit
// into C (signed x < 0, 0 > x), and the sign bit masked into Z (signed
// banked x < 0).
void cmpw_never(pcodell_t *p, int n, int const_left);
void cmpw_nonzero(pcodell_t *p, int n, int const_left);
void cmpw_sign(pcodell_t *p, int n, int const_left);
void cmpw_sign_masked(pcodell_t *p, int n);

// x == y byte by byte; swap reads the right operand with the MOVFs.
void eqw(pcodell_t *p, int n, int left, int right, int swap);
// x == a general constant on the side const_left names.
void eqw_gcnst(pcodell_t *p, int n, int const_left, int kind);
// A frame value == one pushed on the software stack (popped), == a
// sign-extended byte in W, == a zero-extended byte in W; other_left tells
// the side of the operand that is not the frame value.
void eqw_marg(pcodell_t *p, int n, int other_left);
void eqw_sext(pcodell_t *p, int n, int other_left);
void eqw_zext(pcodell_t *p, int n, int other_left);
// A value tested for non-zero.
void tstw(pcodell_t *p, int n, int kind);

}  // namespace kz
