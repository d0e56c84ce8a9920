// The two passes around the optimizer that deal with branch
// pseudo-instructions: literal branch targets become labels before anything
// else runs, and at the end every pseudo-instruction gets its final
// instruction form.
//
// Sizes are in program words. A branch whose form is not chosen yet counts
// at its largest size, and a short form is chosen only when the target is in
// reach even then; sizes therefore only shrink and every choice stays valid.
//
// Both passes work on one code section's list in place. A label may be
// inserted in front of, or a label removed from, the head of the list, so
// each pass returns the list's (possibly new) first node.
#pragma once

#include "codegen/ocode.h"

namespace kz {

// Branches that still count an instruction distance become branches to a
// label inserted at the target; branch instructions built directly as
// records (not from in-line assembly) become pseudo-instructions.
ocode_t *convert_literal_branches(ocode_t *head);
// The node a LITERAL_BRANCH designates: n > 0 the node that follows the n-th
// instruction or branch node counted from the branch itself; n < 0 the n-th
// such node back from the branch (labels in between are passed over); n = 0
// the branch.
ocode_t *find_literal_branch_target(ocode_t *branch);
// Inserts a label in front of the branch's literal target and makes the
// branch a BLABEL_BRANCH to it.
void do_convert_literal_branch(ocode_t *branch);

// Resolves every branch pseudo-instruction of the list into instructions,
// turns CALLs within reach in the same section into RCALL and removes the
// labels that nothing refers to any more.
ocode_t *resolve_branches(ocode_t *head);

// Rewrites one pseudo-instruction in place into the form its state names.
void resolve_to_BRA(ocode_t *node);
void resolve_to_BCOND(ocode_t *node);
void resolve_to_BRACOND(ocode_t *node);
void resolve_to_GOTO(ocode_t *node);
void resolve_to_GOTOCOND(ocode_t *node);

// The distance in words from a branch pseudo-instruction or a CALL to its
// target, using the sizes nodes have now and the numbers of the last
// ocode_enumerate: forward, 1 plus the sizes of the nodes after the node up
// to the target; backward, the sizes from the target up to the node. A
// target that is no code label of this code gives 65535.
int max_distance_to_branch_target(const ocode_t *node);
// The same while it is at most limit; else the walk stops once the sum
// passes limit, and what it gives is above limit. The cost is then bounded
// by the reach asked for, not by the distance to the target.
int distance_to_branch_target(const ocode_t *node, int limit);
// The node's size in words, a branch by the form chosen so far.
int max_instruction_size(const ocode_t *node);

// Reach limits: below the reach of the 11-bit offsets of BRA and RCALL and
// of the 8-bit offsets of the conditional branches, with a margin.
constexpr int BRA_REACH = 1019;
constexpr int BCOND_REACH = 119;

}  // namespace kz
