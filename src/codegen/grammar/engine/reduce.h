// The reducer: turns one labelled statement tree into output code by
// running the chosen rules' actions around the reductions of their leaves.
// The actions talk through attribute records on one stack: while a
// rule's actions run, attrib_stack_tos designates the record of the
// rule's first leaf, the rule's result record is the entry just below it,
// and the other leaves' records follow the first, in the left-to-right
// order of the pattern. A parent hands a destination or labels down by
// writing a leaf's record in its pre-order or in-order action; the leaf
// hands its result up in the same record.
#pragma once

#include "codegen/grammar/engine/engine.h"

namespace kz {

// The records the stack starts with; it grows (and moves) when a tree needs
// more, so an action never keeps a record's address across a reduction.
constexpr int sATTRIBSTACKSIZE = 1024;

extern attrib_record *attrib_stack;
extern attrib_record *attrib_stack_tos;

// Reduces the tree rooted at node for the nonterminal goal. The result lands
// in the record where attrib_stack_tos stood on entry; for the outermost
// reduction of a statement that is attrib_stack[0].
void sReduce(pcodell_t *node, int goal);

// Gives a record n fresh bytes of the current temporary area.
void sAllocTempStorage(attrib_record *record, int n);

// The records an action works on.
inline attrib_record *result_rec() { return attrib_stack_tos - 1; }
inline attrib_record *leaf_rec(int i) { return attrib_stack_tos + i; }

// Run the pre-order, in-order and post-order action of a rule.
void _action_0(int rule, pcodell_t *node);
void _action_1(int rule, pcodell_t *node);
void _action_2(int rule, pcodell_t *node);

// For tests: the stack back at entry 0, the trace depth at its start and the
// generated action tables in use.
void reduce_reset_for_tests();
// For tests: tables of KZ_RULE_COUNT + 1 entries to run in place of the
// generated ones, until reduce_reset_for_tests.
void reduce_set_action_tables_for_tests(const rule_action *pre, const rule_action *in, const rule_action *post);

}  // namespace kz
