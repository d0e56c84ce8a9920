// Action templates of the traditional 24- and 32-bit multiplication,
// division and remainder rules: operands through the math-library bytes
// (A from __AARGB2 or __AARGB3, B from __BARGB2 or __BARGB3), and the
// in-place forms with a constant. They are compiled into the traditional
// compiler's library alone.
#pragma once

namespace kz {

struct pcodell_t;

// Before the leaf is reduced: the leaf computes its value into the bytes
// from reg (a REG_ base byte of core_actions.h).
void trad_aw_register_down(pcodell_t *p, int leaf, int reg);

// A 32-bit value computed into the A bytes (value_leaf 0) or B bytes (1)
// and the other leaf's constant stored into the other bytes, then the
// root's routine; a signed remainder by a negative constant is negated.
void trad_aw_routine_with_constant(pcodell_t *p, int value_leaf);

// Two n-byte operands through the root's routine. places is "L,R", one
// letter per leaf: a (already in the A bytes), b (already in the B
// bytes), B (a variable in RAM) or S (a frame value); the variable's code
// comes first, the math-library operand's last, just before the call.
void trad_aw_through_routine(pcodell_t *p, int n, const char *places);

// The other leaf's n-byte value, computed into the result's location,
// multiplied, divided or reduced by the constant of leaf const_leaf in
// place; banked for an rv..ram16 result.
void trad_aw_by_constant(pcodell_t *p, int n, int const_leaf, int banked);

}  // namespace kz
