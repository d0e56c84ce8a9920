// The traditional build's 8- and 16-bit arithmetic on frame operands and
// on the math-library bytes: add, and, or, xor, subtraction and
// multiplication with W or a RAM variable, division and remainder through
// FXD0808S/U, and the increments and decrements of frame variables.
//
// A frame byte at offset 0 is INDF2 itself; at any other offset it is
// PLUSW2 after MOVLW lo(off), so a byte that must meet W is first pushed
// onto the software stack and used there through INDF1. A 16-bit frame
// value at offset 0 is read through POSTINC2 and POSTDEC2, which leaves FSR2
// at the frame base again.
//
// The 8-bit templates reuse the operation kinds of arith8_actions.h
// (a8_with, a8_step_value) and its operation of W with a byte
// (a8_op_with_w).
#pragma once

namespace kz {

struct pcodell_t;

// Where an operand of these rules lies.
enum {
    TA_RAM = 0,   // a variable (access or banked: MOVFF needs no bank)
    TA_RAM_BANKED,  // a banked variable whose bit is tested in place
    TA_FRAME,     // a frame byte at the record's offset
    TA_FRAME0,    // the frame byte at offset 0
    TA_TABLAT,    // TABLAT, a program-memory byte read already
    TA_FSR0,      // the byte behind FSR0
    TA_TBLPTR,    // the program-memory byte behind TBLPTR, not read yet
    TA_MATH,      // already in its math-library byte
};

// W with the frame byte of leaf frame_leaf (the other leaf is wreg): the
// frame byte's code first, the W operand's code last.
void ta8_with_w(pcodell_t *p, int with, int place, int frame_leaf);
// Division (or unsigned remainder) through FXD0808S/U: the memory operand
// (leaf mem_leaf, at place) copied into __AARGB0 (dividend) or __BARGB0
// (divisor), the other leaf already in its byte.
void ta8_divide(pcodell_t *p, int is_signed, int mem_leaf, int place);
// Signed remainder: dividend and divisor places; the remainder negated
// after the call when the divisor's bit 7 is set.
void ta8_signed_remainder(pcodell_t *p, int dividend, int divisor);
// Signed remainder by the constant right child, its sign known now.
void ta8_remainder_by_constant(pcodell_t *p);

// Kinds of ta16_frame_with_ram.
enum { TA16_COP = 0, TA16_SUB = 1 };
// The RAM variable x combined with the frame value of leaf frame_leaf
// byte by byte (COP: the node's operation; SUB: x minus the frame value),
// into the result, in place when the result is x. x_banked and dst_banked
// say which of the two lies in banked RAM.
void ta16_frame_with_ram(pcodell_t *p, int kind, int frame_leaf, int place, int x_banked, int dst_banked);
// The frame value at offset 0 minus the RAM variable of leaf 1.
void ta16_frame_minus_ram(pcodell_t *p, int x_banked, int dst_banked);
// The frame value combined with the zero-extended byte in W.
void ta16_frame_with_wze(pcodell_t *p);
// In-order: the second leaf computes into the result's location.
void ta_result_to_second(pcodell_t *p);
// Increment (INCF) or decrement (DECF) by 1 of a 16-bit frame variable
// through its slot address; value: A8_NO_VALUE, A8_OLD_IN_W (the old value
// into the result), A8_NEW_BYTE (the new value into the result).
void ta16_step(pcodell_t *p, int opcode, int value);

}  // namespace kz
