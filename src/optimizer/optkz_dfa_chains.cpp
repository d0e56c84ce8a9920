// Use-definition chains.
#include "optimizer/optkz_dfa_chains.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "codegen/ocode.h"
#include "common/assert.h"
#include "optimizer/optkz_block.h"
#include "optimizer/optkz_dfa_reach.h"

namespace kz {

// Walks every block with the definitions reaching each node: those reaching
// the block's entry that no earlier node of the block killed, and those of
// the block's earlier nodes that no later one killed. A use's chain lists
// the candidates among them, highest number first.
void opt_build_chains(bitset_map *defs, bitset_map *uses) {
    const dfa_reach *r = defs->reach;
    KZ_ASSERT(r && "chains built before the reaching definitions");
    const uint32_t nkeys = r->nkeys;
    const std::vector<char> immutable = dfa_immutable_keys(defs);
    // The last node of the current block to define each key: its
    // definitions [first, last), valid while stamp is the block's place + 1.
    std::vector<uint32_t> stamp(nkeys, 0), last_first(nkeys), last_end(nkeys);
    std::vector<std::pair<uint32_t, uint32_t>> by_key;  // the block's entry set as (key, definition), made when first needed
    std::vector<uint32_t> reach;
    auto link = [&](dfa_ref *use, uint32_t d) {
        def_link *l = static_cast<def_link *>(dfa_map_record(uses, sizeof(def_link)));
        l->ref = defs->ref[d];
        l->next = use->chain;
        use->chain = l;
    };

    uint32_t next_def = 0, next_use = 0, place = 0;
    for (basic_block *b = r->blocks; b; b = b->next, place++) {
        const std::vector<uint32_t> &in = r->in[place];
        const uint32_t block_first = next_def;
        bool sorted_by_key = false;
        for (ocode_t *n = b->bblock; n; n = n->next) {
            for (; next_use < uses->nrefs && uses->ref[next_use]->oc == n; next_use++) {
                dfa_ref *use = uses->ref[next_use];
                uint32_t key = dfa_use_key(defs, use);
                switch (use->type) {
                case SYM_REF:
                case CC_REF: break;
                case PTR_REF:
                case CALL_REF: {
                    reach.clear();
                    for (uint32_t d : in)
                        if (r->key[d] == dfa_no_key || stamp[r->key[d]] != place + 1) reach.push_back(d);
                    size_t middle = reach.size();
                    for (uint32_t d = block_first; d < next_def; d++) {
                        uint32_t k = r->key[d];
                        if (k == dfa_no_key || (last_first[k] <= d && d < last_end[k])) reach.push_back(d);
                    }
                    std::inplace_merge(reach.begin(), reach.begin() + static_cast<std::ptrdiff_t>(middle), reach.end());
                    for (uint32_t d : reach)
                        if (use->type == CALL_REF || r->key[d] == dfa_no_key || !immutable[r->key[d]]) link(use, d);
                    continue;
                }
                default: KZ_ASSERT(0 && "reference type");
                }
                if (key == dfa_no_key) continue;
                if (stamp[key] == place + 1) {
                    for (uint32_t d = last_first[key]; d < last_end[key]; d++)
                        if (r->key[d] == key) link(use, d);
                    continue;
                }
                if (!sorted_by_key) {
                    by_key.clear();
                    for (uint32_t d : in)
                        if (r->key[d] != dfa_no_key) by_key.emplace_back(r->key[d], d);
                    std::sort(by_key.begin(), by_key.end());
                    sorted_by_key = true;
                }
                auto range = std::equal_range(by_key.begin(), by_key.end(), std::make_pair(key, 0u),
                                              [](const auto &a, const auto &b) { return a.first < b.first; });
                for (auto it = range.first; it != range.second; ++it) link(use, it->second);
            }
            uint32_t first = next_def;
            while (next_def < defs->nrefs && defs->ref[next_def]->oc == n) next_def++;
            for (uint32_t d = first; d < next_def; d++) {
                uint32_t k = r->key[d];
                if (k == dfa_no_key) continue;
                stamp[k] = place + 1;
                last_first[k] = first;
                last_end[k] = next_def;
            }
        }
    }
    KZ_ASSERT(next_def == defs->nrefs && next_use == uses->nrefs && "references numbered out of node order");
}

}  // namespace kz
