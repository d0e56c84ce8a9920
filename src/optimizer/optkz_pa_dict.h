// The matching and choosing steps of procedural abstraction, on the key
// sequences of a section's blocks rather than on their code nodes.
//
// The dictionary. Every pair of places (A at i, B at j) where a sequence
// may start, with B at or after A in the list and any two places of one
// block, is taken in the order of A, then B, then i, then j. From a pair
// the run goes on while both places hold equal keys inside their blocks,
// and within one block not into the other run's first node; it is then cut
// back to the last node where a sequence may end (seen from i). A run of
// three nodes or more is a match of its length, and joins the dictionary:
// the first item of its length made that received an occurrence at i or at
// j (an item keeps, for each node, the first one that received it) takes
// the occurrences it does not hold yet, newest first, each flagged as
// overlapping when it shares a node with one it holds; the count grows by
// each unflagged one. A match no item takes makes a new item of count 2.
//
// The choice. The items that save words are taken in order of what they
// save, the longer first among equals, then in the order they were made;
// each is chosen unless one of its unflagged occurrences shares a node with
// an occurrence of an item chosen before it.
//
// The search makes the same choice without making the whole dictionary:
// matches are read off a suffix array of the blocks' keys, grouped by their
// length and first nodes, and a group is worked through only when what its
// items could save at the most comes next in the order and a place of it is
// still free.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace kz {

// The nodes of the blocks that take part, in arrays: a node's key (equal
// nodes have equal keys; a node no sequence may hold has a key no other
// node has), whether a sequence may start there and whether it may end
// there; each block is a range of the arrays, the blocks in list order.
struct pa_sequences {
    std::vector<int32_t> keys;
    std::vector<uint8_t> starts, ends;
    std::vector<std::pair<int32_t, int32_t>> blocks;  // [first, end) in the arrays
};

struct pa_found_occurrence {
    int32_t block;  // index into the blocks
    int32_t node;   // its first node's index in the arrays
};

struct pa_found_item {
    unsigned length;
    int count;
    std::vector<pa_found_occurrence> occurrences;  // the unflagged ones, in the item's list order
};

// What an item of this length and count saves; it must not fall as either
// grows. Only items that save more than nothing are chosen.
using pa_profit = long (*)(unsigned length, int count);

// The items chosen, in the order they are chosen.
std::vector<pa_found_item> pa_choose_repeats(const pa_sequences &s, pa_profit profit);

}  // namespace kz
