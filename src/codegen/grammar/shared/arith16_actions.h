// The action templates of the 16-bit add, and, or, xor and subtraction
// rules, of the low byte of a 16-bit operation, and the hand-down of a
// destination to the operand that is to be computed in place.
//
// Most rules of this family differ only in where their operands lie and in
// the order of the byte instructions, so one template, a16, reads the
// rule's shape and its instruction sequence from the rule line (the
// language is in sequence.h). The 16-bit compares, equality tests and tests
// for non-zero are such rules too: they leave no value, only the flag that
// answers (shape "-=L,R").
#pragma once

#include "codegen/grammar/engine/engine.h"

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
