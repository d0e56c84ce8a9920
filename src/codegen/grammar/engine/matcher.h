// The matcher's state and the helpers its generated labellers share.
//
// Every node of a statement tree carries a match_state: for each
// nonterminal the cheapest cost found for deriving it at the node (0x7fff:
// none) and, packed into 32-bit units, the local index of the rule that
// achieves it. The labellers (one per operator, generated from the grammar)
// and the closures (the chain rules of one source nonterminal, tried in
// descending rule number) record a derivation only when it is strictly
// cheaper than the one held, so the first one found wins a tie.
#pragma once

#include <cstdint>

#include "codegen/costs.h"
// The build's own grammar: each compiler's selector sources are compiled
// against the header generated from its grammar, which no other target can
// include.
#ifndef KZ_GRAMMAR_HEADER
#error "the matcher is compiled once per grammar, against that grammar's generated header"
#endif
#include KZ_GRAMMAR_HEADER
#include "frontend/symtbl.h"
#include "translate/pcodell.h"
#include "translate/trnkz.h"
#include "translate/trnlayer_stmt.h"

namespace kz {

// The cost of a nonterminal that has no derivation at a node.
constexpr int16_t NO_DERIVATION = 0x7fff;
// The highest cost a derivation is held at: a larger total is kept at this
// cap rather than dropped, so that a very large tree is still reduced. A
// rule whose condition failed is held at the cap itself and one whose
// condition held just below it, so that among capped totals a rule is
// never chosen for operands its condition refuses while another rule fits.
constexpr int16_t MAX_DERIVATION_COST = NO_DERIVATION - 1;
constexpr int16_t MAX_FITTING_COST = MAX_DERIVATION_COST - 1;
// What a leaf without a derivation adds to a candidate's total: more than
// any sum of held costs and rule costs, so that such a candidate is told
// from one that is merely expensive.
constexpr int32_t MISSING_LEAF_COST = 1 << 24;

struct match_state {
    int16_t cost[KZ_NT_COUNT + 1];   // by nonterminal; entry 0 unused
    uint32_t rule[KZ_RULE_UNITS];    // the rule fields, see _rule_fields
};

// Where a nonterminal's rule field lies: bits shift .. shift+width-1 of
// rule[unit]; a field never spans two units.
struct rule_field {
    uint8_t unit;
    uint8_t shift;
    uint8_t width;
};

// A chain rule as its source's closure tries it.
struct chain_rule {
    int16_t target;  // the rule's left-hand side
    int16_t cost;
    int16_t local;   // the rule's local index for its left-hand side
    // A chain rule with a condition: the condition at the node (null:
    // none) and the cost that takes the rule cost's place when it fails.
    bool (*fits)(const pcodell_t *p);
    int16_t penalty;
};

struct chain_list {
    const chain_rule *rules;  // descending rule number
    int count;
};

// The paths from a rule's root to its leaves, left to right: "" is the
// node itself, "L" its left kid, "RL" the right kid's left kid, ...
struct kid_shape {
    uint8_t count;
    const char *path[3];
};

using labeller = void (*)(pcodell_t *p);
// The closure of one source nonterminal at the node that has just recorded
// cost c for it.
using closure_fn = void (*)(pcodell_t *p, int c);

// Generated tables (see src/codegen/grammar/README.md).
extern const char *const _string[];       // rule texts; entries 0 and KZ_RULE_COUNT + 1 are null
extern const char *const _ntname[];       // nonterminal names; entries 0 and KZ_NT_COUNT + 1 are null
extern const short *const _nts[];         // leaf nonterminals of each rule, 0-terminated
extern const short *const _decode[];      // the _decode_<nt> list of each nonterminal
extern const rule_field _rule_fields[];   // by nonterminal
extern const chain_list _chains[];        // chain rules by source nonterminal
extern const kid_shape _kid_shapes[];
extern const unsigned char _kid_shape_of[];  // by rule
extern const labeller _labellers[];          // by operator code - KZ_FIRST_OPERATOR; null: none
extern const signed char _label_arity[];     // kids a labelled operator has; -1: no labeller
extern const closure_fn _closures[];         // by source nonterminal; null: no chain rules

inline unsigned rule_field_get(const match_state *s, int nt) {
    const rule_field &f = _rule_fields[nt];
    return (s->rule[f.unit] >> f.shift) & ((1u << f.width) - 1);
}

inline void rule_field_set(match_state *s, int nt, unsigned local) {
    const rule_field &f = _rule_fields[nt];
    uint32_t mask = ((1u << f.width) - 1) << f.shift;
    s->rule[f.unit] = (s->rule[f.unit] & ~mask) | ((local << f.shift) & mask);
}

// Tries the chain rules whose source is nt at the node that has just
// recorded cost c for nt, from the tables. The generated closures
// (_closures) do the same in straight-line code while no total can reach
// the cap and no rule has a condition, and call this otherwise.
void closure(pcodell_t *p, int nt, int32_t c);

// A rule's number as people read it, after its grammar's letter: "E2686" is
// a rule of the extended grammar, "T2598" one of the traditional grammar,
// whose numbers run through the same range.
struct rule_name_text {
    char text[16];
};
rule_name_text rule_name(int rule);

// The post-order action of a rule whose code generator is not built yet:
// names the rule on standard error and ends with an internal error.
[[noreturn]] void rule_not_built(int rule);

// The generated entry of rule R's action table for that case.
template <int R> void not_built(pcodell_t *p);

// What the generated labellers read and how they record.
namespace matching {

inline int32_t C(const pcodell_t *n, int nt) {
    int16_t c = n->state->cost[nt];
    return c == NO_DERIVATION ? MISSING_LEAF_COST : c;
}

// Records rule `local` of nt at cost c (capped at MAX_DERIVATION_COST) when
// that is cheaper than what p holds, and then runs nt's closure; a total
// that includes a missing leaf is never recorded. Kept out of line: the
// labellers call it once for each of their rules, and in line it makes
// their code half as large again, which the compiler's memory shows.
void rec(pcodell_t *p, int nt, unsigned local, int32_t c, bool refused = false);

// Node data in the grammar's terms (X.int8, X.cop, ...).
inline int32_t u8(const pcodell_t *n) { return n->data.expr.cnst.value.value.int8; }
inline int32_t u8hi(const pcodell_t *n) { return (n->data.expr.cnst.value.value.int16 >> 8) & 0xFF; }
inline int32_t u16(const pcodell_t *n) { return n->data.expr.cnst.value.value.int16; }
inline int32_t w32(const pcodell_t *n) { return static_cast<int32_t>(n->data.expr.cnst.value.value.int32); }
inline int32_t cop(const pcodell_t *n) { return n->data.expr.cop; }
inline uint32_t moff(const pcodell_t *n) { return static_cast<uint32_t>(n->data.expr.member.offset); }
inline int32_t bsize(const pcodell_t *n) { return n->data.expr.member.bit_size; }
inline int32_t step(const pcodell_t *n) { return n->data.expr.step; }
inline sym_record *sym(const pcodell_t *n) { return n->data.expr.var.sym; }
inline const switch_context *sw(const pcodell_t *n) { return n->data.sw.context; }

// The number of case labels of a switch (the default not counted).
inline int32_t ncases(const switch_context *s) {
    int32_t n = 0;
    for (const case_entry *c = s->cases; c; c = c->next) n++;
    return n;
}
inline int32_t one_case(const pcodell_t *n) { return ncases(sw(n)) == 1; }

// Whether the node's value is of an unsigned integer type.
inline int32_t is_unsigned(const pcodell_t *n) {
    const type_record *t = n->type;
    return t && t->kind == BASIC_TYPE && (t->data.basic.base == BT_CHAR || t->data.basic.base == BT_INT) &&
           !t->is_signed;
}

// The bytes of the node's value, by its C type (0 without a type).
inline int32_t value_size(const pcodell_t *n) { return n->type ? ll_sizeof_type(n->type) : 0; }

// Whether a bit-field node selects from a structure that is an object in
// RAM by its own name (a variable, a member of one, the last value of a
// sequence), not one read through a pointer or computed: a chain may hand
// such a structure over as a copy in a temporary, and a rule that changes
// the field in place must not be chosen for it, or the change is lost.
inline int32_t is_ram_indirection(const pcodell_t *n) {
    return n && n->opcode >= I_IND8RAM8 && n->opcode <= I_INDXRAM16;
}
inline int32_t names_object(const pcodell_t *n) {
    const pcodell_t *s = n->left;
    while (s && s->opcode == I_RIGHT) s = s->right;
    if (!is_ram_indirection(s)) return 0;
    for (const pcodell_t *a = s->left; a;) {
        if (a->opcode == I_IDRAM8 || a->opcode == I_IDRAM16) return 1;
        if (a->opcode == I_RIGHT) a = a->right;
        else if ((a->opcode == I_MEMBERRAM8 || a->opcode == I_MEMBERRAM16) && is_ram_indirection(a->left))
            a = a->left->left;
        else return 0;
    }
    return 0;
}

// Bytes of a 16-bit value that are not zero; that are 0x00 or 0xFF.
inline int32_t nzbytes(int32_t w) { return ((w & 0xFF) != 0) + (((w >> 8) & 0xFF) != 0); }
inline int32_t n00FFbytes(int32_t w) {
    int32_t lo = w & 0xFF, hi = (w >> 8) & 0xFF;
    return (lo == 0 || lo == 0xFF) + (hi == 0 || hi == 0xFF);
}

}  // namespace matching

}  // namespace kz
