// Actions of the single-bit conditions: a byte ANDed with a one-bit
// constant, or a one-bit field, names one bit of one byte; tests and logical
// nots only switch between the form that holds when the bit is set and the
// one that holds when it is clear; an I_IF over either becomes one bit-test
// branch to its target. No value is computed into W.
//
// The chain and switch rules are the core copy_leaf.
#pragma once

namespace kz {

struct pcodell_t;

// bitmask: I_cop8(v8,I_CNST8) with B_AND and a constant of exactly one bit:
// the byte's location and that bit.
void bit_of_mask(pcodell_t *p);
// stmt: I_IF(bitmask) on a byte in place `where` (LOC_ACCESS, LOC_BANKED,
// LOC_STACK): jump when the bit is set (when_set 1) or clear (0).
void bit_branch(pcodell_t *p, int where, int when_set);

}  // namespace kz
