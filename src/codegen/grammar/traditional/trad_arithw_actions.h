// Action templates of the traditional 24- and 32-bit multiplication,
// division and remainder rules: operands through the math-library bytes
// (A from __AARGB2 or __AARGB3, B from __BARGB2 or __BARGB3), and the
// in-place forms with a constant. They are compiled into the traditional
// compiler's library alone.
#pragma once

#include <cstdint>

namespace kz {

struct attrib_record;
struct pcodell_t;
struct sym_record;

// The operation of a wide multiply, divide or remainder node, plain or
// compound, and whether it is signed.
enum trad_wide_kind { TAW_MUL, TAW_DIV, TAW_MOD };
struct trad_wide_op {
    trad_wide_kind kind;
    int is_signed;
};
trad_wide_op trad_aw_op(const pcodell_t *p);

// The location of one operand of a routine, by its place letter (below):
// its register group's base byte, its RAM location, or INDF2sym with its
// frame offset.
struct trad_routine_operand {
    sym_record *sym;
    int32_t off;
    bool in_register;
};
trad_routine_operand trad_aw_operand(char place, int n, const attrib_record *r);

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
