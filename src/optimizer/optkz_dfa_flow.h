// The backward pass that gives dead-code removal the answers of the
// reaching definitions and the chains without building them.
#pragma once

#include <cstdint>
#include <vector>

#include "optimizer/optkz_dfa_refs.h"

namespace kz {

// The same answers as the reaching definitions and the chains give
// dead-code removal, found by a backward pass instead, whose cost does not
// grow with the number of definitions reaching each use (those of pointer
// stores and calls, which kill nothing, reach every later pointer read).
// Built from the maps of the given blocks; the maps must outlive it.
struct dfa_flow;
dfa_flow *opt_flow_build(basic_block *blocks, const bitset_map *defs, const bitset_map *uses);
void opt_flow_free(dfa_flow *flow);
// The numbers of the definitions that reach the entry of the block,
// ascending.
void opt_flow_defs_reaching(const dfa_flow *flow, const basic_block *block, std::vector<uint32_t> &found);
// Marks every node (with mark) that supplies a value to a use of a node
// essential already or marked on the way, until no more do.
void opt_flow_mark_suppliers(const dfa_flow *flow, bool (*essential)(const ocode_t *), void (*mark)(ocode_t *));

}  // namespace kz
