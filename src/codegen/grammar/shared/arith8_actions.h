// The action templates of the 8-bit arithmetic rules: add, and, or, xor,
// subtraction, multiplication, division and modulus by constants, and the
// increments and decrements of a byte, with the chain and test rules of the
// values whose Z flag is valid.
//
// Every template is a post-order action: it joins the leaves' code (the
// leaf whose value is in W last), appends its own instructions stamped
// at the root's position, and fills the result record.
#pragma once

#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/engine/engine.h"
#include "devices/mginst.h"

namespace kz {

struct fbyte;
struct rule_emitter;

// Where a byte operand lies: one of the places of core_actions.h (access
// RAM, banked RAM, a frame slot, behind FSR0, in program memory behind
// TBLPTR, read into TABLAT with TBLRD*), or one of these two.
enum {
    A8_CONST = LOC_TBLPTR + 1,  // icnst: the low byte of the record's icnst as a literal
    A8_WREG,                    // wreg: W itself
};

// How a value in W meets the other operand.
enum a8_with {
    A8_COP,      // the operation data.expr.cop names: ADDWF, ANDWF, IORWF, XORWF or the literal form
    A8_MINUS_W,  // the operand minus W: SUBWF
    A8_W_MINUS,  // W minus the operand: BSF STATUS,C and SUBFWB, or ADDLW of the negated literal
    A8_MUL,      // W times the operand into PRODH:PRODL: MULWF or MULLW
};

// What an increment or decrement leaves as the expression's value.
enum a8_step_value {
    A8_NO_VALUE,  // a statement (Z is set from the new value all the same)
    A8_OLD_IN_W,  // the old value, loaded into W before the change
    A8_NEW_BYTE,  // the byte itself after the change, as an operand of its own kind
};

// A form given as a shape and a sequence (sequence.h): the leaves' code
// joined in the shape's order, then the sequence's instructions; with the
// result place x the result is the left operand's byte, its location handed
// on, with N the terminal constant's low byte.
void a8(pcodell_t *p, const char *shape, const char *sequence);
// The instructions of the traditional build's frame operands with W once
// the byte f can be addressed: W with f by the operation with names, the
// root's data.expr.cop for A8_COP.
void a8_op_with_w(rule_emitter &e, int with, const fbyte &f);
// The operation leaves its operand as it is: the result is the operand.
void a8_same(pcodell_t *p, int place);
// The result is a constant whatever the operand; the operand's code stays.
void a8_constant(pcodell_t *p, int value);
// W times 2^n by a mask and rotations, negated after it with negate; n = 0
// with negate is W times -1.
void a8_w_scale(pcodell_t *p, int n, int negate);
// W times 0 (CLRF WREG) or 2^n, n = 1 or 2, by adding W to itself; the
// constant is the child on side 0 (left) or 1 (right).
void a8_w_scale_short(pcodell_t *p, int n, int side);
// Unsigned W divided by 2^n: a mask and rotations.
void a8_w_quotient(pcodell_t *p, int n);
// Unsigned W modulo the power of two that is the right child.
void a8_w_remainder(pcodell_t *p);
// A byte variable times -1 into the result's own location: copy, then
// negate there.
void a8_negate_into(pcodell_t *p, int place);

}  // namespace kz
