// Actions of the 8-bit compares, equality tests and tests for non-zero:
// each leaves its answer in STATUS (C after a subtraction that does not
// borrow, Z after a result of zero) for the branch and value rules.
//
// A signed compare looks at the two sign bits first: when they differ, the
// answer is the sign of one operand, rotated into C; when they agree, the
// unsigned subtraction answers. An operand that arrives in W is parked in
// the free byte above the software stack (INDF1, FSR1 not moved); one
// pushed on the software stack (marg8) is popped and read there.
#pragma once

namespace kz {

struct pcodell_t;

// Where a byte operand is, one value per operand nonterminal: v8ram8,
// v8ram16, v8stk_i, s8ram8, rv8fsr0, rv8tblptr, marg8, wreg, gcnst.
enum {
    OPND_RAM8 = 0,
    OPND_RAM16 = 1,
    OPND_STK = 2,
    OPND_SFR = 3,
    OPND_FSR0 = 4,
    OPND_TBLPTR = 5,
    OPND_MARG = 6,
    OPND_W = 7,
    OPND_GCNST = 8,
};

// The comparison: is_gt 0 for x < y (the left operand the minuend), 1 for
// x > y (the right operand the minuend).
enum { CMP_LT = 0, CMP_GT = 1 };

// Flags of the signed two-operand compares: the minuend is the operand
// loaded into W before the signs are xored (else the subtrahend); the
// program-memory byte is read after the subtrahend's sign is taken.
enum { CMP_W_MINUEND = 1, CMP_TBLRD_LATE = 2 };

// Signed x < y or x > y of two operands (neither a constant).
void cmp8s(pcodell_t *p, int is_gt, int left, int right, int flags);
// Signed compares of a frame byte with a general constant; const_left
// tells which operand the constant is.
void cmp8s_const(pcodell_t *p, int is_gt, int const_left);
// Signed compares with the constant 0 that take the sign bit alone: x < 0
// and 0 > x (into C), or x < 0 as the sign bit masked (into Z).
void cmp8s_sign(pcodell_t *p, int kind, int const_left);
void cmp8s_sign_masked(pcodell_t *p);
// Signed 0 < x and x > 0 of a frame byte.
void cmp8s_positive(pcodell_t *p, int const_left);

// Unsigned x < y or x > y.
void cmp8u(pcodell_t *p, int is_gt, int left, int right);
// Unsigned compares of a frame byte with the constant 0: never true (x < 0,
// 0 > x), or true when the byte is not 0 (0 < x, x > 0).
void cmp8u_never(pcodell_t *p, int const_left);
void cmp8u_nonzero(pcodell_t *p, int const_left);

// x == y with one operand in W.
void eq8(pcodell_t *p, int left, int right);
// x == 1 by a decrement into W.
void eq8_one(pcodell_t *p, int kind, int const_left);
// A byte tested for non-zero.
void tst8(pcodell_t *p, int kind);

// Conditional expressions c ? x : y. The conditional node: the condition's
// code, the branch to the else label when the condition cond does not
// hold, the two arms, the end label. The separator of the arms: the true
// arm, the branch to the end label, the else label, the false arm. Where
// the value goes to RAM, the destination handed to the expression is
// handed on to the arms, and from them to each arm.
void cond_expr(pcodell_t *p, int cond);
void cond_arms(pcodell_t *p);
void cond_dest_to_arms(pcodell_t *p);
void cond_dest_to_true_arm(pcodell_t *p);
void cond_dest_to_false_arm(pcodell_t *p);

}  // namespace kz
