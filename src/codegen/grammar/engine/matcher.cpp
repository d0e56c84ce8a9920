// The closure walk shared by every nonterminal, and the stop of a rule
// whose action is not built; see matcher.h.
#include "codegen/grammar/engine/matcher.h"

#include <cstdio>

#include "common/assert.h"

namespace kz {

namespace {

struct chain_step;

// The chain rules of one source nonterminal, in the order they are tried.
struct chain_steps {
    const chain_step *first;
    const chain_step *end;
};

// A chain rule as the closure walk takes it: the generated chain rules with
// the target's rule field and chain rules looked up once, at start-up.
struct chain_step {
    bool (*fits)(const pcodell_t *p);
    const chain_steps *then;  // the target's own chain rules; null: none
    uint32_t mask;            // the target's rule field in rule[unit]
    uint32_t bits;            // the rule's local index in that field
    int16_t target;
    int16_t cost;
    int16_t penalty;
    uint8_t unit;
};

struct chain_table {
    chain_steps of[KZ_NT_COUNT + 1];  // by source
    chain_step *steps;

    chain_table() : of{} {
        int total = 0;
        for (int nt = 1; nt <= KZ_NT_COUNT; nt++) total += _chains[nt].count;
        steps = new chain_step[total > 0 ? total : 1];
        chain_step *next = steps;
        for (int nt = 1; nt <= KZ_NT_COUNT; nt++) {
            of[nt].first = next;
            for (int i = 0; i < _chains[nt].count; i++) {
                const chain_rule &r = _chains[nt].rules[i];
                const rule_field &f = _rule_fields[r.target];
                uint32_t field = ((1u << f.width) - 1) << f.shift;
                const chain_steps *then = _chains[r.target].count ? &of[r.target] : nullptr;
                uint32_t bits = (static_cast<uint32_t>(r.local) << f.shift) & field;
                *next++ = chain_step{r.fits, then, field, bits, r.target, r.cost, r.penalty, f.unit};
            }
            of[nt].end = next;
        }
    }
};

const chain_table s_chains;

// The closure of a derivation just recorded at cost c: each chain rule in
// turn, depth first, so that each target improved has its closure run
// before the next rule is tried. The held costs are read afresh for each
// rule, as those closures may have lowered them.
void s_close(pcodell_t *p, match_state *s, const chain_steps &list, int32_t c) {
    // A chain from a refused capped derivation stays refused.
    bool capped = c == MAX_DERIVATION_COST;
    for (const chain_step *r = list.first; r != list.end; ++r) {
        bool refused = r->fits && !r->fits(p);
        int32_t t = c + (refused ? r->penalty : r->cost);
        if (t > MAX_FITTING_COST) t = refused || capped ? MAX_DERIVATION_COST : MAX_FITTING_COST;
        if (t < s->cost[r->target]) {
            s->cost[r->target] = static_cast<int16_t>(t);
            s->rule[r->unit] = (s->rule[r->unit] & ~r->mask) | r->bits;
            if (r->then) s_close(p, s, *r->then, t);
        }
    }
}

}  // namespace

void matching::rec(pcodell_t *p, int nt, unsigned local, int32_t c, bool refused) {
    if (c >= MISSING_LEAF_COST) return;
    if (c > MAX_FITTING_COST) c = refused ? MAX_DERIVATION_COST : MAX_FITTING_COST;
    match_state *s = p->state;
    if (c >= s->cost[nt]) return;
    s->cost[nt] = static_cast<int16_t>(c);
    rule_field_set(s, nt, local);
    if (closure_fn close = _closures[nt]) close(p, c);
}

void closure(pcodell_t *p, int nt, int32_t c) { s_close(p, p->state, s_chains.of[nt], c); }

rule_name_text rule_name(int rule) {
    rule_name_text name;
    snprintf(name.text, sizeof name.text, "%c%d", KZ_RULE_LETTER, rule);
    return name;
}

void rule_not_built(int rule) {
    fprintf(stderr, "rule %s (%s) has no code generator yet\n", rule_name(rule).text, _string[rule]);
    _assert("the rule has a code generator", __FILE__, __LINE__);
}

}  // namespace kz
