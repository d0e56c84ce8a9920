// What the shift and complement actions share beside the rule emitter:
// the count of a shift by a constant and its checks.
#pragma once

#include <cstdint>
#include <string>

#include "codegen/grammar/rule_emitter.h"

namespace kz {

struct attrib_record;
struct pcodell_t;
struct sym_record;

// The low byte of the right child's constant, the count of a shift.
uint32_t shift_count(const pcodell_t *p);
// The internal error of a rule whose count is not the one it was chosen
// for; the text names the check, as "RIGHT_CHILD(p)->... == 3".
void check_count(const pcodell_t *p, bool holds, const std::string &text);
// check_count of the count equal to k, or (k < 0) of at least -k.
void check_count_is(const pcodell_t *p, int k);

}  // namespace kz
