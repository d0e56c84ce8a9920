// The action templates of the 16-bit add, and, or, xor and subtraction
// rules, of the low byte of a 16-bit operation, and the hand-down of a
// destination to the operand that is to be computed in place.
//
// Most rules of this family differ only in where their operands lie and in
// the order of the byte instructions, so one template, a16, reads the
// rule's shape and its instruction sequence from the rule line:
//
// shape "D=L,R/ORDER": the result's place D, the places of the left and the
// right operand, and the order in which the two leaves' code is joined (LR
// or RL; a rule with one leaf record takes that record's code). A leading
// '^' says that the operation is the root's left child (the narrowing
// rules). Places:
//   A  access RAM or an access-bank register pair (v16ram8, s16ram8, rv16ram8)
//   B  banked RAM (v16ram16, rv16ram16)
//   S  a frame slot [k] (v16stk_i, rv16stk_i)
//   F  data memory behind FSR0       T  program memory behind TBLPTR
//   C  a general constant (gcnst)    N  an I_CNST16 terminal (no record)
//   Z  wregZE   W  wregC   M  marg16   w  wreg
//   a, b, s    a byte in access RAM, banked RAM or a frame slot (under
//   I_C8TO16U)
//   f, t, m, w a byte behind FSR0 or TBLPTR, popped (marg8) or in W
//   _  no operand (the node has one child)
//   -  (as D) no location: the value is left in W, or only STATUS tells
//      the result (the compares)
//
// sequence: instructions separated by ';'. Operands are x and y (the left
// and the right operand; a frame operand is its slot), d (the result), each
// with +1 for the high byte, or a register name (WREG, STATUS, INDF0,
// POSTINC0, POSTDEC0, INDF1, PLUSW1, POSTDEC1, TABLAT, PRODL, PRODH, FSR0L,
// TBLPTRL, TBLPTRH). OPLO and OPHI are the byte operations of the node's
// operation (ADDWF/ADDWFC, ANDWF, IORWF, XORWF); LO, HI, ADDLO, SUBLO and
// LITLO load or combine a byte of the constant operand; BS v is the bank
// selection of v, emitted only when v is in banked RAM; BNC2 skips the next
// instruction when C is clear and SKIPC when C is set; BTFSC f,b and
// BTFSS f,b skip the next instruction when bit b of f is clear or set; BN,
// BNN, BC, BNC, BZ and BNZ +n and BTFBC and BTFBS v,bit,+n are literal
// branches n nodes ahead; MOVLW c.k and ANDLW c.k take byte k of the
// I_CNST16 terminal; SUBFSR n lowers FSR1 and SUBFSR f,n the register
// named; a suffix (+1) makes a stack-usage record of that change for the
// instruction.
// Alternatives are separated by "||"; an alternative may begin with guards
// and a colon: =x or =y (the result is that operand's location), =F0 or =TP
// (the result is FSR0L or TBLPTRL), @add, @and, @or, @xor, @andxor, @orxor,
// @neg, @pos, @addr (the general constant is a negative or a non-negative
// 16-bit integer, or an address), @c0z, @c1z (byte 0 or 1 of the terminal
// constant is 0); the first alternative whose guards hold is emitted.
// Requirements come first, each as !name (add, nadd, or, andxor, and, L0,
// R0, L1, R1, RFFFF, cnf: the constant is not a float); an unmet one is an
// internal error.
#pragma once

#include "codegen/grammar/engine.h"

namespace kz {

void a16(pcodell_t *p, const char *shape, const char *sequence);
// Through the two-operand helper: both operands in RAM, or one behind FSR0
// (read through POSTINC0); without a location in D the low byte is left in
// W.
void a16_opF16(pcodell_t *p, const char *shape);
// A RAM operand (the non-constant one) with a general constant, or with a
// small integer constant (icnst, place C) for the low byte in W.
void a16_opGconst16(pcodell_t *p, const char *shape);
void a16_opLiteral8(pcodell_t *p, const char *shape);
// The result's location handed to leaf i before it is reduced: words 1
// (offset), 2 (symbol and offset) or 3 (and the size).
void a16_down(pcodell_t *p, int leaf, int words);

}  // namespace kz
