// Actions of the jumps, the conditional jumps, the tests and negations of
// conditions, the short-circuit logical operators, the or of bytes in W
// that a || chain of byte variables tests once, and the truth values (0 or
// 1) of conditions.
//
// A condition comes in one of two forms. A flag condition is code whose
// last instruction leaves the truth in STATUS C or Z; its consumer branches
// on that flag. A short-circuit condition (logic) is code that branches
// itself, to the labels its consumer wrote into the condition's record
// before the condition was reduced: it reaches true_lbl when it holds and
// false_lbl when it fails, and falls through to whichever of them
// true_follows names as the code that follows.
#pragma once

#include "common/srcpos.h"

namespace kz {

struct ocode_t;
struct pcodell_t;
struct sym_record;

// The bits of STATUS that the conditions live in.
enum { STATUS_C_BIT = 0, STATUS_Z_BIT = 2 };

// The four flag conditions: true when C is set, when C is clear, when Z is
// set, when Z is clear.
enum { FLAG_C = 0, FLAG_NC = 1, FLAG_Z = 2, FLAG_NZ = 3 };

// The condition on the same flag with the opposite sense.
int flag_opposite(int cond);
// The branch pseudo-instruction to label taken when cond holds.
ocode_t *branch_on_flag(int cond, sym_record *label, src_pos pos);

// stmt: I_JMP. One branch to the node's label.
void br_jump(pcodell_t *p);
// stmt: I_IF(c): the condition's code and the branch to the node's label
// taken when it holds.
void br_if_flag(pcodell_t *p, int cond);
// The result's code is the one leaf's code, nothing added: a test of a
// condition, a negation that re-labels a flag condition, a logic whose
// labels were handed down.
void br_pass(pcodell_t *p);
// A flag condition made the opposite one on the same STATUS bit by a BTG
// of that bit.
void br_toggle_flag(pcodell_t *p, int bit);

// logic: I_LNOT(logic), before the leaf: the labels swapped and the
// fall-through inverted.
void br_not_logic_labels(pcodell_t *p);
// logic: I_TST8(logic), before the leaf: the result's labels handed on.
void br_inherit_logic_labels(pcodell_t *p);
// stmt: I_IF(logic): before the leaf, the node's label as the true target
// and a new label as the false one; after it, that false label placed.
void br_if_logic_labels(pcodell_t *p);
void br_if_logic(pcodell_t *p);
// logic: c for a flag condition c: the branch that the result's labels and
// fall-through ask for.
void br_logic_of_flag(pcodell_t *p, int cond);
// logic: I_LAND(logic,logic) (is_or 0) and I_LOR(logic,logic) (is_or 1):
// before the first operand its labels, the second target being a new label
// placed right after the first operand's code; before the second operand
// the result's labels; after it the code joined.
void br_andor_first_labels(pcodell_t *p, int is_or);
void br_andor_second_labels(pcodell_t *p);
void br_andor(pcodell_t *p);

// lor_wreg: I_TST8(I_IND8RAM16(pram16)): the first byte of the chain into W.
void br_lor_first(pcodell_t *p);
// lor_wreg: I_LOR(lor_wreg,I_TST8(I_IND8RAM16(I_IDRAM16))): the next byte
// ored into W.
void br_lor_next(pcodell_t *p);

// Truth values. Before a logic leaf: two new labels, T and F, T not the
// code that follows.
void tv_logic_labels(pcodell_t *p);
// wreg: logic: 0 or 1 in W.
void tv_logic_w(pcodell_t *p);
// rvNram8 and rvNram16 from a condition: the value 0 or 1 in the result's
// location of `bytes` bytes, with its bank selected when banked.
void tv_carry(pcodell_t *p, int bytes, int banked, int when_clear);
void tv_zero(pcodell_t *p, int bytes, int banked, int when_clear);
void tv_logic(pcodell_t *p, int bytes, int banked);

}  // namespace kz
