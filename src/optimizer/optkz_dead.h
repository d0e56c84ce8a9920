// Dead-code removal: a mark and sweep along the use-definition relation of
// one function. Nodes whose results reach the end of the function, stores
// to and reads of volatile objects, calls, table writes and the branches,
// skips and returns that end blocks are essential; so is every node whose
// definitions feed a use of an essential node. The rest is removed.
#pragma once

#include <cstdint>

namespace kz {

struct basic_block;
struct bitset_map;
struct dfa_ref;
struct type_record;
struct sym_record;

enum : uint8_t { DCE_ESSENTIAL = 1 };

// 1 when it removed a node. The maps must be those of the given blocks
// (it needs no reaching sets or chains); the nodes it keeps forget their
// uses, which go with the maps.
int opt_dead_code_removal(const type_record *return_type, basic_block *blocks, bitset_map *defs, bitset_map *uses);
// One round of it on fresh blocks of the function: the data-flow analysis
// built before and freed after. True when it removed something.
bool remove_dead_code(sym_record *function, basic_block *blocks);
// False when remove_dead_code would remove nothing from the blocks, nor
// from any others cut from their code: each node is marked essential from
// an earlier round or must stay.
bool dead_code_may_remove(const basic_block *blocks);
// Whether a definition that reaches the end of the function must stay.
bool is_def_essential(const type_record *return_type, const dfa_ref *def);

}  // namespace kz
