// Block passes of the optimization rounds that reshape the control flow:
// straightening pulls the block an unconditional branch goes to into the
// branch's place when the branch is its only way in; tail merging keeps one
// copy of the instructions two blocks end with before going to the same
// place; unreachable code removal drops the blocks nothing reaches.
#pragma once

#include "optimizer/optkz_block.h"

namespace kz {

// At most one change per call; true when it made one.
bool straighten(basic_block *list, int *counter);
// True when it merged at least one pair of tails.
bool tail_merging(basic_block *list, int *counter);
// True when it removed at least one block.
bool unreachable_code_removal(basic_block *list);
bool can_remove_block(const basic_block *block);
// 0 when the two instruction or branch nodes are equal.
int compare_instructions(const ocode_t *a, const ocode_t *b);

}  // namespace kz
