// Actions of the traditional build's compares that the extended templates
// (conditional8_actions.h, conditional24_actions.h) do not cover: bytes of
// the stack frame reached through INDF2 and PLUSW2, the signed compares
// that test the sign bits of x ^ y with a bit test of W, the 16-bit
// compares with a general constant that subtract from the constant, and
// the zero tests of the math-library A bytes.
//
// Every relational action leaves C clear exactly when the relation holds
// (bncarry); the equality actions leave Z set when the operands are equal
// (bzero), the AND and zero tests Z clear when a bit is set (bnzero).
// Literal branch targets count nodes from the branch itself, a BANKSEL and
// each word of a MOVFF included.
#pragma once

namespace kz {

struct pcodell_t;

// Signed a < W (is_gt 0) or a > W (is_gt 1) of a RAM byte; banked: a is in
// banked RAM.
void cmp8s_w_trad(pcodell_t *p, int is_gt, int banked);

// The byte compares of a frame byte x with W: x < W, x > W, x == W, and
// x == 1 by a decrement (the only leaf then is x). at_zero: x is at frame
// offset 0 (INDF2).
enum { FRAME8_LT = 0, FRAME8_GT = 1, FRAME8_EQ = 2, FRAME8_ONE = 3 };
void cmp8_frame(pcodell_t *p, int form, int at_zero);

// Unsigned k < x (const_left 1) or x > k (const_left 0) of a 16-bit RAM
// value with a general constant k.
void cmp16u_gcnst_trad(pcodell_t *p, int const_left, int banked);
// Signed a < b (is_gt 0) or a > b (is_gt 1) of two 16-bit RAM values.
void cmp16s_trad(pcodell_t *p, int is_gt, int a_banked, int b_banked);
// Signed a < W, W zero-extended, of a 16-bit value in banked RAM.
void cmp16s_zext_trad(pcodell_t *p);
// a < 0 as a's sign bit masked (Z clear when a is negative).
void cmp16s_negative_trad(pcodell_t *p);

// 16-bit equality with frame operands.
enum {
    FRAME16_EQ_BASE_RAM = 0,   // (v16stk0, v16ram8)
    FRAME16_EQ_RAM_SLOT = 1,   // (v16ram8, v16stk)
    FRAME16_EQ_BASE_SLOT = 2,  // (v16stk0, v16stk)
    FRAME16_EQ_RAM_BASE = 3,   // (v16ram8, v16stk0)
};
void eq16_frame(pcodell_t *p, int form);
// (x & k) != 0 of a 16-bit frame value by one byte: the low byte (high 0)
// when hi(k) is 0, else the high byte; const_left: k is the left operand
// of the AND.
void tst16_and_frame(pcodell_t *p, int at_zero, int high, int const_left);

// An n-byte value in the A bytes (from __AARGB2 for 3 bytes, __AARGB3 for
// 4) tested for non-zero.
void tst_math_a(pcodell_t *p, int n);

}  // namespace kz
