// Reaching definitions: the definitions that reach the entry of each block
// of a function, found once its map of definitions is made.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "optimizer/optkz_dfa_refs.h"

namespace kz {

// The reaching definitions of one function, kept sparse: a definition
// reaches only as far as the next definition of its byte or flag, so most
// blocks are reached by few of the function's definitions, and a set of all
// of them per block (let alone per node) would grow with the square of the
// function. Each block keeps the numbers of the definitions that reach its
// entry, in ascending order; within a block the chains are found by walking
// its nodes.
struct dfa_reach {
    basic_block *blocks;
    std::unordered_map<const basic_block *, uint32_t> index;  // a block's place in the list
    std::vector<std::vector<uint32_t>> in;                    // by place: the definitions reaching the entry
    // By definition: what it kills, a key shared by every definition of the
    // same byte or flag, or dfa_no_key for a pointer store or a call, which
    // kill nothing.
    std::vector<uint32_t> key;
    uint32_t nkeys;
};

// The definitions that reach the entry of each block, kept in defs.
void opt_reaching_defs(basic_block *blocks, bitset_map *defs);
// The numbers of the definitions that reach the block's entry, ascending
// (*count of them; none before opt_reaching_defs).
const uint32_t *opt_block_reaching_defs(const bitset_map *defs, const basic_block *block, uint32_t *count);

}  // namespace kz
