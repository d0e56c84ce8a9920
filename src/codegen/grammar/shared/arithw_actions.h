// The action templates of the wide arithmetic rules that work byte by byte
// over 2, 3 or 4 bytes: 24- and 32-bit add, and, or, xor and subtraction,
// the increments and decrements of 16, 24 and 32 bits, and the
// multiplications and divisions by constants that need no runtime routine.
//
// Operand places, as the rule lines name them (one letter each):
//   A  access RAM (v..ram8, rv..ram8), or access-bank special bytes (s32ram8)
//   B  banked RAM (v..ram16, rv..ram16, tmp32): a BANKSEL before the access
//   F  data memory behind FSR0 (rv..fsr0)
//   T  program memory behind TBLPTR (rv..tblptr)
//   S  a frame slot [k] (v16stk_i, rv16stk_i, pstk_i)
// An operand behind a pointer register or in special bytes has its code
// joined last, right before the instructions that read it.
#pragma once

namespace kz {

struct pcodell_t;

// n-byte I_cop or I_SUB of two operands into the result's location;
// places is "D=L,R" (D A or B; R for an s32ram8 operand, whose code comes
// last). The operation is the root's kind, or left minus right for I_SUB.
void aw_op(pcodell_t *p, int n, const char *places);
// n-byte operation with the integer constant of leaf const_leaf, applied in
// place to the result's location, where the other leaf has already computed
// its value; banked for an rv..ram16 result.
void aw_op_const(pcodell_t *p, int n, int const_leaf, int banked);
// A 32-bit temporary (leaf tmp_leaf) op= the other leaf's value (place
// src: A, B or F); the temporary is the result. tmp_banked 0 for a
// temporary in access RAM, which needs no bank selection.
void aw_op_temp(pcodell_t *p, int tmp_leaf, char src, int tmp_banked = 1);
// A 32-bit value in program memory op a constant into the result's RAM
// (banked 1: banked RAM, selected first).
void aw_op_rom_const(pcodell_t *p, int banked = 1);
// The low byte of a 32-bit value and-ed with a constant whose low byte is
// 0xFF: the value's own byte 0 into W.
void aw_low_byte_and(pcodell_t *p, int banked);

// What an increment or decrement leaves as the expression's value.
enum {
    AW_NONE = 0,       // a statement
    AW_OBJECT = 1,     // the object itself (a pre form at a constant address)
    AW_INTO_RAM = 2,   // the new (pre) or old (post) value copied into D's RAM location
    AW_INTO_SLOT = 3,  // the same into D's frame slot
};
// ++ or -- (pre or post, by the root's operator) of an n-byte object in
// place (object: one of the places above as LOC_ACCESS .. LOC_TBLPTR), by
// the node's step.
void aw_step(pcodell_t *p, int n, int object, int value);

// ---- multiplications and divisions by constants ----
// Two banked 16-bit variables multiplied into D (the hardware multiplier on
// their bytes).
void aw_mul16_vars(pcodell_t *p);
// The value computed in place in D multiplied by the icnst leaf: zero,
// shifts for powers of two, negation and shifts for their negatives, else
// the multiplier on the bytes of the constant.
void aw_mul16_const(pcodell_t *p, int banked);
// D = -x for the constant -1: x copied from its frame slot first
// (from_slot), else negated where it was computed.
void aw_negate16(pcodell_t *p, int from_slot, int banked);
// D doubled in place once or twice (the constant 2 or 4).
void aw_double16(pcodell_t *p, int times, int banked);
// A zero-extended byte (src: 'W' in W, 'S' a frame slot, 'F' behind FSR0)
// times 2 into D, and W divided by 2 into D.
void aw_double_byte(pcodell_t *p, char src, int banked);
void aw_halve_byte(pcodell_t *p, int banked);
// W times an 8-bit constant into PRODH:PRODL.
void aw_mul_literal(pcodell_t *p);
// (char)(x / 256): the high byte of x, which for a signed x that is
// negative and no multiple of 256 is one less than C's quotient, so that
// the signed form computes the quotient into a temporary.
void aw_high_byte(pcodell_t *p, int is_signed);
// -1 times a 32-bit variable into banked D.
void aw_negate32(pcodell_t *p);
// A 32-bit value times 256 in place (up), or divided by 256 into D.
void aw_shift_bytes32(pcodell_t *p, int up, int banked);

}  // namespace kz
