// Reaching definitions per block.
#include "optimizer/optkz_dfa_reach.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <utility>
#include <vector>

#include "codegen/ocode.h"
#include "common/assert.h"
#include "optimizer/optkz_block.h"

namespace kz {

namespace {

// The definitions of one node are numbered together, in node order; walks
// the nodes of every block with the numbers [first, last) of each node's.
template <class F> void s_for_each_node_defs(basic_block *blocks, const bitset_map *defs, F f) {
    uint32_t next = 0;
    for (basic_block *b = blocks; b; b = b->next)
        for (ocode_t *n = b->bblock; n; n = n->next) {
            uint32_t first = next;
            while (next < defs->nrefs && defs->ref[next]->oc == n) next++;
            f(b, n, first, next);
        }
    KZ_ASSERT(next == defs->nrefs && "definitions numbered out of node order");
}

// a := the sorted union of a and b (both sorted, without repeats).
void s_merge_into(std::vector<uint32_t> &a, const std::vector<uint32_t> &b, std::vector<uint32_t> &scratch) {
    if (b.empty()) return;
    if (a.empty()) {
        a = b;
        return;
    }
    scratch.clear();
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(scratch));
    a.swap(scratch);
}

}  // namespace

void opt_reaching_defs(basic_block *blocks, bitset_map *defs) {
    delete defs->reach;
    dfa_reach *r = defs->reach = new dfa_reach;
    r->blocks = blocks;
    uint32_t nblocks = 0;
    for (basic_block *b = blocks; b; b = b->next) r->index[b] = nblocks++;
    dfa_def_keys(defs, r->key);
    const uint32_t nkeys = r->nkeys = dfa_key_count(defs);

    // Per block: gen, the definitions that leave it (those of the last node
    // to define each byte or flag, and every pointer store and call), and
    // the keys it kills.
    std::vector<std::vector<uint32_t>> gen(nblocks), kills(nblocks);
    {
        std::vector<std::pair<uint32_t, uint32_t>> nodes;  // the definitions [first, last) of each node of a block
        std::vector<uint32_t> seen(nkeys, 0);               // the block's place + 1 once a later node defined the key
        uint32_t place = 0;
        basic_block *current = blocks;
        auto finish = [&]() {
            std::vector<uint32_t> &g = gen[place], &k = kills[place];
            for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
                for (uint32_t i = n->second; i-- > n->first;) {
                    uint32_t key = r->key[i];
                    if (key == dfa_no_key || seen[key] != place + 1) g.push_back(i);
                }
                for (uint32_t i = n->first; i < n->second; i++) {
                    uint32_t key = r->key[i];
                    if (key != dfa_no_key && seen[key] != place + 1) {
                        seen[key] = place + 1;
                        k.push_back(key);
                    }
                }
            }
            std::reverse(g.begin(), g.end());
            std::sort(k.begin(), k.end());
            nodes.clear();
        };
        s_for_each_node_defs(blocks, defs, [&](basic_block *b, ocode_t *, uint32_t first, uint32_t last) {
            while (b != current) {
                finish();
                current = current->next;
                place++;
            }
            if (first < last) nodes.emplace_back(first, last);
        });
        while (current) {
            finish();
            current = current->next;
            place++;
        }
    }

    std::vector<std::vector<uint32_t>> preds(nblocks), succs(nblocks);
    {
        uint32_t place = 0;
        for (basic_block *b = blocks; b; b = b->next, place++)
            for (block_edge *p = b->pred; p; p = p->next) {
                auto it = r->index.find(p->node);
                KZ_ASSERT(it != r->index.end() && "an edge from a block outside the function");
                preds[place].push_back(it->second);
                succs[it->second].push_back(place);
            }
    }

    // The least fixed point, from empty sets, over a work list in block
    // order: a block is looked at again only when what leaves one of its
    // predecessors has changed.
    r->in.assign(nblocks, {});
    std::vector<std::vector<uint32_t>> out(nblocks);
    std::vector<uint32_t> killed(nkeys, 0);  // place + 1 of the block whose kills are marked
    std::vector<char> queued(nblocks, 1), done(nblocks, 0);
    std::deque<uint32_t> work;
    for (uint32_t i = 0; i < nblocks; i++) work.push_back(i);
    std::vector<uint32_t> in, next, scratch;
    while (!work.empty()) {
        uint32_t b = work.front();
        work.pop_front();
        queued[b] = 0;
        in.clear();
        for (uint32_t p : preds[b]) s_merge_into(in, out[p], scratch);
        if (done[b] && in == r->in[b]) continue;
        done[b] = 1;
        r->in[b].swap(in);
        for (uint32_t k : kills[b]) killed[k] = b + 1;
        next.clear();
        for (uint32_t d : r->in[b])
            if (r->key[d] == dfa_no_key || killed[r->key[d]] != b + 1) next.push_back(d);
        s_merge_into(next, gen[b], scratch);
        if (next == out[b]) continue;
        out[b].swap(next);
        for (uint32_t s : succs[b])
            if (!queued[s]) {
                queued[s] = 1;
                work.push_back(s);
            }
    }
}

const uint32_t *opt_block_reaching_defs(const bitset_map *defs, const basic_block *block, uint32_t *count) {
    *count = 0;
    if (!defs->reach) return nullptr;
    auto it = defs->reach->index.find(block);
    if (it == defs->reach->index.end()) return nullptr;
    const std::vector<uint32_t> &in = defs->reach->in[it->second];
    *count = static_cast<uint32_t>(in.size());
    return in.data();
}

}  // namespace kz
