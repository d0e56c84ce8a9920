// What the shift and complement actions share beside the rule emitter:
// the count of a shift by a constant and its checks, and the 8-bit shifts
// of a byte that the rules of both builds (and the compound assignments)
// are made of.
#pragma once

#include <cstdint>
#include <string>

#include "codegen/grammar/shared/rule_emitter.h"

namespace kz {

struct attrib_record;
struct ocode_t;
struct pcodell_t;
struct sym_record;

// The low byte of the right child's constant, the count of a shift.
uint32_t shift_count(const pcodell_t *p);
// The internal error of a rule whose count is not the one it was chosen
// for; the text names the check, as "RIGHT_CHILD(p)->... == 3".
void check_count(const pcodell_t *p, bool holds, const std::string &text);
// check_count of the count equal to k, or (k < 0) of at least -k.
void check_count_is(const pcodell_t *p, int k);

// The file register f shifted in place by the count in W; f, a file
// register or a frame slot, shifted in place by a constant count.
ocode_t *shift8_in_place_by_w(bool left, const fbyte &f, const pcodell_t *p);
ocode_t *shift8_in_place_by_const(bool left, const fbyte &f, uint32_t count, const pcodell_t *p);
// The byte x shifted by count into W, the vacated bits cleared: a swap for
// 4, one rotation for 1 (left) and 7 (right), else 1 to 3 right rotations,
// the second and later ones of W with destination w_dest; the mask last.
void shift8_into_w(rule_emitter &e, bool left, int count, const fbyte &x, int w_dest);

}  // namespace kz
