// The instruction-selection engine around the generated matcher: labelling
// a statement tree, asking which rule was chosen, the leaves of a rule, the
// engine's stop for impossible input, and what the reducer and the rule
// actions share (the attribute record and the action tables).
#pragma once

#include <cstdint>

#include "codegen/grammar/engine/matcher.h"

namespace kz {

struct ocode_t;
struct sym_record;

// One nonterminal instance under reduction: what a parent hands down to a
// leaf before the leaf is reduced and what the leaf hands up. Records live
// on the reducer's attribute stack and are never cleared; each action sets
// the fields its consumers read.
struct attrib_record {
    sym_record *sym;  // the location's symbol, or null
    int32_t offset;   // byte offset from sym; in the stack-frame forms the literal offset k of [k]
    int32_t size;     // bytes of an aggregate location
    int32_t bit_offset;
    int32_t bit_size;
    int32_t bit_signed;  // bit 0: the bit-field is signed
    int32_t icnst;       // value of an integer constant
    struct {
        int32_t type;  // 0 integer, 1 float, 2 relocatable address
        union {
            int32_t value;     // integer value, or the float's value word
            sym_record *sym;   // the symbol whose address is meant
        };
        int32_t offset;  // added to the symbol's address
    } gcnst;
    int32_t unused;
    ocode_t *ilist;  // the output code built for this subtree, null when empty
    sym_record *true_lbl;
    sym_record *false_lbl;
    int32_t true_follows;  // bit 0: the code that follows is the true target
};

// A rule action; it gets the rule's root node (for a chain rule the node
// being reduced) and reaches the records through the attribute stack.
using rule_action = void (*)(pcodell_t *p);

// The pre-order, in-order and post-order action of each rule, by rule
// number; null where the rule has none.
extern const rule_action _action_0_tbl[];
extern const rule_action _action_1_tbl[];
extern const rule_action _action_2_tbl[];

// Labels the tree bottom-up: every node gets a fresh match_state, its kids
// are labelled first, then its operator's labeller runs.
void _label(pcodell_t *p);

// The rule chosen for the goal nonterminal in a node's state; 0 when there
// is none or the state is null.
int _rule(const match_state *state, int goal);

// Stores the nodes at the rule's nonterminal leaves, left to right (for a
// chain rule the node itself).
void _kids(pcodell_t *p, int rule, pcodell_t **kids);

// The engine's stop for impossible input: prints on standard output and
// ends the program with status 1. A format beginning "Bad terminal" prints
// the operator's name.
[[noreturn]] void fatal(const char *function, const char *format, int value);

// The text of a rule; null for 0.
const char *dbg_brg_rule_string(int rule);

}  // namespace kz
