// The action templates of the compound assignments x op= y: add, and, or,
// xor, subtract, multiply, divide and modulus in place for bytes, bit-fields
// and 16-, 24- and 32-bit objects.
//
// The assigned object is the rule's first leaf: an address (pram8, pram16,
// pstk_i) whose byte is used as a file operand, or a value behind a pointer
// register (the leaf's code loads FSR0 or TBLPTR). The new value stays in
// the object; the result record names it as the rule's left-hand side says
// (a location, a constant, or only the code). Every template is a
// post-order action.
#pragma once

#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/engine/engine.h"

namespace kz {

// What the operation of a byte rule is: the root's data.expr.cop (add,
// and, or, xor), a subtraction, or a multiplication; for a bit-field of the
// traditional build also a division or remainder, signed or unsigned,
// through FXD0808S/U.
enum { AA_COP = -1, AA_SUB = 4, AA_MUL = 5, AA_DIVS = 6, AA_DIVU = 7, AA_MODS = 8, AA_MODU = 9 };

// The places of the right operand beside LOC_ACCESS .. LOC_STACK.
enum { AA_WREG = LOC_TBLPTR + 1 };

// The frame byte of the traditional build, which has no indexed
// literal-offset operands, as object or operand: AA_FRAME0 at offset 0 is
// INDF2; AA_FRAME at offset off is PLUSW2 with lo(off) in W. Where W must
// hold the operand (or a shift's mask) meanwhile, an AA_FRAME object is
// worked on in INDF1, the free byte at the top of the software stack, and
// copied back.
enum { AA_FRAME0 = LOC_TBLPTR + 3, AA_FRAME = LOC_TBLPTR + 4 };

// What a byte rule hands on.
enum {
    AA_LOC,     // the object itself, as its kind names it (location, or only the code)
    AA_CODE,    // nothing but the code (prodl, tablat, rv8fsr0 and the like)
    AA_W,       // wreg_Z: the new value also in W with Z set from it, and the location
};

// ---- bytes ----

// x op= y with y in W (AA_WREG) or a variable: one read-modify-write of x
// (through TBLRD*, TABLAT and TBLWT* in program memory); a product's low
// byte copied back from PRODL.
void aa8(pcodell_t *p, int op, int place, int src, int result);
// A frame slot and= c or or= c one bit instruction per bit to change
// (place LOC_STACK, or AA_FRAME with the whole offset in W first).
void aa8_stack_bits(pcodell_t *p, int op, int place = LOC_STACK);
// x *= +-2^k (NEGF first with negate) or unsigned x /= 2^k (right), in
// place by shifts; signed x /= -1 is the negation by 2^0.
void aa8_shift(pcodell_t *p, int place, int right, int negate);
// x %= 1 (or -1): the byte cleared, the value the constant 0.
void aa8_clear(pcodell_t *p, int place);
// Unsigned x %= 2^k: the byte masked.
void aa8_mask(pcodell_t *p, int place);

// ---- bit-fields ----

// A field of any width behind FSR0 or TBLPTR op= a variable (op as for
// aa8, or a division kind), the new field value left in W.
void aa8_field(pcodell_t *p, int place, int op, int src);
// A one-bit field op= c: one bit instruction or none; lvalue names the
// field as the result.
void aa8_field_one(pcodell_t *p, int place, int lvalue);
// A one-bit field minus an odd constant: the bit toggled.
void aa8_field_one_sub(pcodell_t *p, int place);

// ---- 16, 24 and 32 bits ----
//
// Places of a wide object and of its operand: LOC_ACCESS (also the register
// pair PRODH:PRODL), LOC_BANKED, LOC_STACK, LOC_FSR0, LOC_TBLPTR, or
// AA_CONST, the record's integer constant; an operand also AA_FRAME, a
// traditional frame value at the record's offset. The operation is AA_COP or
// AA_SUB, byte 0 first with the carry or borrow chained upwards.

enum { AA_CONST = LOC_TBLPTR + 2, AA_NOWHERE = -1 };

// x op= y of n bytes through the in-place helpers; res (AA_NOWHERE,
// LOC_ACCESS or LOC_BANKED) is where the result's location, handed down
// by the parent, also receives each byte.
void aa_wide(pcodell_t *p, int n, int op, int dst, int src, int res);
// The same with y in frame slots, inline.
void aa_wide_slot(pcodell_t *p, int n, int op, int dst, int res);
// A 16-bit form given as an a16 shape and sequence (sequence.h) on the object
// x and the operand y; the result names the object.
void aa16(pcodell_t *p, const char *shape, const char *sequence);
// A banked 32-bit object op= a banked variable of w bytes zero-extended.
void aa32_widened(pcodell_t *p, int w);
// Multiply and divide assignments by constants, at a symbol: a 16-bit
// doubling repeated `times` times; the bytes moved down (unsigned / 256) or
// up (* 256) by one; a 32-bit negation (* -1).
void aa_doubled(pcodell_t *p, int times);
void aa_bytes_down(pcodell_t *p, int n, int banked);
void aa_bytes_up(pcodell_t *p, int n);
void aa32_negated(pcodell_t *p);

}  // namespace kz
