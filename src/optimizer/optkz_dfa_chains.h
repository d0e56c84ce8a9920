// Use-definition chains: on each use, the definitions that can supply its
// value.
#pragma once

#include "optimizer/optkz_dfa_refs.h"

namespace kz {

// Hangs on each use its chain: the definitions that reach its node and can
// supply its value (after opt_reaching_defs on the same blocks).
void opt_build_chains(bitset_map *defs, bitset_map *uses);

}  // namespace kz
