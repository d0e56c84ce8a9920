// Action templates of the traditional build's 16-bit multiplication,
// division and remainder: one operand already in the math-library bytes
// (A from __AARGB1 or B from __BARGB1), the other copied from RAM or the
// frame into the other group, the routine called; the constant forms in
// place on the destination; and the frame value times -1 or a zero-extended
// frame byte times 2. Compiled into the traditional compiler's library
// alone.
#pragma once

namespace kz {

struct pcodell_t;
struct sym_record;

// Where the operand that is not in the math-library bytes lies.
enum : int {
    MD_RAM,     // the leaf's sym+offset (banked RAM)
    MD_RAM8,    // the same in access RAM
    MD_FRAME0,  // frame offset 0, walked with POSTINC2 and POSTDEC2
    MD_FRAME,   // frame offset off (the leaf's offset), through PLUSW2
};

// Flags of trad_md_call16.
enum : int {
    MD_SIGNED_MOD = 1,     // negate the remainder when the divisor is negative
    MD_PATTERN_ORDER = 2,  // join the code lists in pattern order, not the operand's first
    MD_TO_DESTINATION = 4, // copy the quotient into the destination in the result record
};

// OP(aarg16 or barg16, x) or OP(x, ...): x is leaf x_leaf of the given kind;
// lib_in_a: the other leaf is in A (x goes into B), else in B (x into A).
void trad_md_call16(pcodell_t *p, int x_leaf, int kind, int lib_in_a, sym_record *routine, int flags);
// rv16: OP(rv16, icnst): the destination divided (divide 1) or reduced
// (divide 0) by the constant in place.
void trad_md_const16(pcodell_t *p, int divide, int is_signed, int banked);
// rv16ram8: I_MUL16S(frame value, -1): the value copied into the
// destination and negated there.
void trad_md_negate16(pcodell_t *p, int kind);
// rv16ram8: I_MUL16S(I_C8TO16U(frame byte), 2).
void trad_md_double8(pcodell_t *p, int kind);

}  // namespace kz
