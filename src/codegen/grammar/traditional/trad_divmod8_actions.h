// The traditional build's 8-bit compound division and remainder, x /= y
// and x %= y, through FXD0808S/U and the math-library bytes: the byte read
// into __AARGB0, the divisor put into __BARGB0, the routine called and the
// quotient (__AARGB0) or remainder (__REMB0) written back last, so that a
// divisor that is the assigned byte itself is read, and its sign tested,
// while it still holds its old value.
//
// Places are those of trad_arith_actions.h: the assigned byte at TA_RAM,
// TA_FRAME0, TA_FRAME, TA_FSR0 or TA_TBLPTR; the divisor at TA_MATH
// (already in __BARGB0), TA_RAM, TA_RAM_BANKED, TA_FRAME0 or TA_FRAME.
#pragma once

#include "codegen/grammar/traditional/trad_arith_actions.h"

namespace kz {

struct pcodell_t;

// Which of the four operators a rule translates.
enum { TD_DIVS, TD_DIVU, TD_MODS, TD_MODU };

// What the result record names beside the code: the assigned byte's
// location (TD_LVALUE), or only the code (TD_CODE: the value is read from
// the math-library byte, TABLAT or behind FSR0).
enum { TD_LVALUE, TD_CODE };

// x /= y or x %= y with y a variable or already in __BARGB0; a signed
// remainder is negated after the call when the divisor is negative.
void td8_library(pcodell_t *p, int op, int place, int divisor, int result);
// Signed x %= k with the constant right child stored into __BARGB0 as a
// literal; its sign, known now, decides the negation of the remainder.
void td8_remainder_by_constant(pcodell_t *p, int place, int result);

}  // namespace kz
