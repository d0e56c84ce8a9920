// Basic blocks of one function's output code, their edges, the primitives
// that remove nodes and blocks, and the two branch passes: the linear
// clean-up before the blocks are built and the inversion of a conditional
// branch over a lone unconditional one.
//
// While blocks exist each block's nodes are a list of their own (the prev
// link of bblock and the next link of eblock are null), every branch
// pseudo-instruction ends its block and names its target block
// (BLOCK_BRANCH), and no label stands inside a block. The first block holds
// the function's OC_BFUNCT node, the last one its OC_EFUNCT node; both are
// immutable, and the last block has no successors.
#pragma once

#include <cstdint>

#include "codegen/ocode.h"

namespace kz {

struct sym_record;
struct bitset;

// One end of an edge: the block at the other end. A list holds a block once.
struct block_edge {
    basic_block *node;
    block_edge *prev;
    block_edge *next;
};

// What is known of the selected data bank.
enum { SYMBOL_KNOWN = 1, SECTION_KNOWN = 2, BANK_KNOWN = 4 };

struct bank_state {
    int flags;            // SYMBOL_KNOWN | SECTION_KNOWN | BANK_KNOWN, 0 nothing known
    sym_record *sym;      // SYMBOL_KNOWN: the bank of this variable
    const char *section;  // SECTION_KNOWN: the bank of the section of this name (shared)
    int bank;             // BANK_KNOWN: this bank number
};

// What is known of W; the value is not kept to 8 bits.
struct wreg_state {
    int known;
    int32_t value;
};

// (The int members stand together, so that the record has no holes.)
struct basic_block {
    int number;       // from the function's block counter; shown by the dumps
    int isImmutable;  // never removed nor emptied
    int processed;    // the banking pass's
    // Tail merging's: 1 + the index of its list of the blocks that go to
    // this one alone, or 0 while there is none.
    int partners;
    ocode_t *bblock;
    ocode_t *eblock;
    block_edge *succ;
    block_edge *pred;
    // The banking pass's states.
    bank_state entry_bank;
    bank_state exit_bank;
    wreg_state entry_w;
    wreg_state exit_w;
    // A number that grows along the list: with room between neighbours for
    // the blocks tail merging inserts, or the block's index for the
    // data-flow analysis; each pass that uses it sets it first.
    int64_t place;
    // The block list, in the order the code is laid out again.
    basic_block *next;
    basic_block *prev;
};

// Splits the function that begins at first (its OC_BFUNCT node) into
// blocks numbered from *counter; returns the first block. Every branch then
// targets its block, and the labels are gone.
basic_block *calculate_basic_blocks(ocode_t *first, int *counter);
// Advances the counter as calculate_basic_blocks would, cutting the code of
// the list joined again (with rejoin_basic_blocks), but without cutting it.
void advance_block_counter(const basic_block *list, int *counter);
// The block that begins at node, made (and put in order) when there is none.
basic_block *add_leader(basic_block **list, ocode_t *node, int *counter);
// The last block of a list (the function's exit block).
basic_block *last_block(basic_block *list);

// Puts an edge to block at the front of list unless block is in it already;
// returns the list's head.
block_edge *add_to_blockset(block_edge *list, basic_block *block);
bool is_adjacency(const block_edge *list, const basic_block *block);
// b becomes a successor of a and a a predecessor of b.
void add_adjacency(basic_block *a, basic_block *b);
// add_adjacency where b's predecessors hold a only at their front if at
// all: while the blocks' edges are first made, one block's after another's,
// or when a is a new block that no list holds yet. A long list of
// predecessors (the end of a switch) is not searched.
void add_new_adjacency(basic_block *a, basic_block *b);
// Removes both edges between a and b; they must exist.
void remove_adjacency(basic_block *a, basic_block *b);
// The same with the edge to a in b's predecessors at hand.
void remove_adjacency_at(basic_block *a, basic_block *b, block_edge *in_pred);
// The edge to from in list now goes to to (dropped when to is in the list
// already); the edge must exist.
void retarget_edge(block_edge **list, basic_block *from, basic_block *to);
// Whether the list holds exactly one edge, without counting a long one.
bool one_edge(const block_edge *list);

// The node a branch pseudo-instruction goes to.
ocode_t *get_branch_target(const ocode_t *branch);
// The first instruction, branch or OC_EFUNCT from node on.
ocode_t *get_real_instruction(ocode_t *node);

// Removes a node of a block and keeps the block consistent; a block left
// empty is taken out, its predecessors going on with the block after it.
void remove_instruction_from_block(basic_block *block, ocode_t *node);
// Takes a block out of the list with its nodes (never the function's marks)
// and frees it; the blocks at the other ends of its edges are not touched.
void remove_block(basic_block *block);
// Joins the blocks into one list again and gives every branch a fresh
// label in front of its target.
void convert_block_branches(basic_block *list);
// The same without the labels, for a list that only calculate_basic_blocks
// sees next: each branch names its target block's first node as its label,
// which leads the same instructions as a label in front of it would.
void rejoin_basic_blocks(basic_block *list);
// A new empty block numbered from the counter.
basic_block *new_basic_block(int *counter);
// Puts block into the list right after at; takes block out of its list.
void insert_block_after(basic_block *at, basic_block *block);
void unlink_block(basic_block *block);
// Frees one block record with its edges, and every record of a list.
void free_basic_block(basic_block *block);
// Frees the block records of a list and their edges.
void free_basic_blocks(basic_block *list);

// The linear branch clean-up, before blocks exist: threads branches to
// branches, drops branches to the next instruction and turns a branch to a
// return into that return, pass after pass over the branches until one
// changes nothing. It numbers the function's nodes first, as
// ocode_enumerate does. True when a pass changed something that counts.
bool branch_optimizations(ocode_t *first);
// A conditional branch over a block that is one unconditional branch takes
// the inverse condition and that branch's target; true when it fired.
bool block_branch_optimizations(basic_block *list);

// The pseudo-instruction of the opposite condition.
int invert_branch_type(int type);
// A branch pseudo-instruction, and a conditional one.
bool is_branch_pseudo(const ocode_t *node);
bool is_conditional_pseudo(const ocode_t *node);

}  // namespace kz
