// The closure walk shared by every nonterminal, and the stop of a rule
// whose action is not built; see matcher.h.
#include "codegen/grammar/matcher.h"

#include <cstdio>

#include "common/assert.h"

namespace kz {

void matching::rec(pcodell_t *p, int nt, unsigned local, int32_t c, bool refused) {
    if (c >= MISSING_LEAF_COST) return;
    if (c > MAX_FITTING_COST) c = refused ? MAX_DERIVATION_COST : MAX_FITTING_COST;
    match_state *s = p->state;
    if (c < s->cost[nt]) {
        s->cost[nt] = static_cast<int16_t>(c);
        rule_field_set(s, nt, local);
        if (_chains[nt].count) closure(p, nt, c);
    }
}

void closure(pcodell_t *p, int nt, int32_t c) {
    const chain_list &chains = _chains[nt];
    // Depth first: rec runs the closure of each target it improves before
    // the next chain rule of nt is tried.
    for (int i = 0; i < chains.count; i++) {
        const chain_rule &r = chains.rules[i];
        bool refused = r.fits && !r.fits(p);
        // A chain from a refused capped derivation stays refused.
        matching::rec(p, r.target, r.local, c + (refused ? r.penalty : r.cost), refused || c == MAX_DERIVATION_COST);
    }
}

void rule_not_built(int rule) {
    fprintf(stderr, "rule %d (%s) has no code generator yet\n", rule, _string[rule]);
    _assert("the rule has a code generator", __FILE__, __LINE__);
}

}  // namespace kz
