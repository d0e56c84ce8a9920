// The backward pass that finds what supplies the essential uses.
#include "optimizer/optkz_dfa_flow.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "codegen/ocode.h"
#include "common/assert.h"
#include "optimizer/optkz_block.h"

namespace kz {

// Dead-code removal needs only which definitions supply some use of an
// essential node. Chains answer that use by use, but a pointer read or a
// call is supplied by every pointer store and call before it, which nothing
// kills, so their chains (and the sets of definitions reaching each block)
// grow with the square of the function. The same answer comes from a
// backward pass over the function: a set of demanded keys at each point,
// where an essential node's uses demand the keys of the definitions that
// can supply them and a definition of a key ends the demand for it above
// itself; a node whose definition meets a demand below it supplies that use.
// One further bit, past the keys, stands for the definitions without a key
// (pointer stores and calls): a pointer read or a call demands it, and
// nothing ends its demand.
struct dfa_flow {
    basic_block *blocks;
    uint32_t nblocks;
    uint32_t nkeys;
    uint32_t words;  // of one set: nkeys + 1 bits
    std::vector<basic_block *> block;  // by place (kept in each block's place)
    // The edges by place, each block's in one run: those of block b are
    // [first[b], first[b + 1]) of at.
    struct edges {
        std::vector<uint32_t> first, at;
        template <class F> void each(uint32_t b, F f) const {
            for (uint32_t i = first[b]; i < first[b + 1]; i++) f(at[i]);
        }
    };
    edges preds, succs;
    std::vector<uint32_t> key;  // by definition
    // By use: a key, dfa_no_key for none, or s_demand_pointer / s_demand_call.
    std::vector<uint32_t> demand;
    // The nodes that make references, in block order: the node and the
    // numbers [first, last) of its definitions and of its uses.
    struct node_refs {
        ocode_t *node;
        uint32_t def_first, def_last, use_first, use_last;
    };
    std::vector<node_refs> nodes;
    std::vector<uint32_t> block_nodes;  // by place: the block's first node, and one past the last block's end
    std::vector<uint64_t> pointer_mask, call_mask;  // what a pointer read and a call demand
};

namespace {

constexpr uint32_t s_demand_pointer = UINT32_MAX - 1;
constexpr uint32_t s_demand_call = UINT32_MAX - 2;

bool s_has(const uint64_t *set, uint32_t bit) { return (set[bit / 64] >> (bit % 64)) & 1u; }
void s_add(uint64_t *set, uint32_t bit) { set[bit / 64] |= uint64_t{1} << (bit % 64); }
void s_remove(uint64_t *set, uint32_t bit) { set[bit / 64] &= ~(uint64_t{1} << (bit % 64)); }

// The bit a definition's demand is kept in.
uint32_t s_demand_bit(const dfa_flow *f, uint32_t def) { return f->key[def] == dfa_no_key ? f->nkeys : f->key[def]; }

// Above a node, its definitions of keys demand nothing more.
void s_end_demands(const dfa_flow *f, const dfa_flow::node_refs &n, uint64_t *live) {
    for (uint32_t d = n.def_first; d < n.def_last; d++)
        if (f->key[d] != dfa_no_key) s_remove(live, f->key[d]);
}

// Whether one of the node's definitions meets a demand in the set; ends
// the demands, as s_end_demands. One walk does both: the keyless bit is
// never ended, and a key ended by one definition was looked at already
// when another definition of the node names it again.
bool s_meet_and_end_demands(const dfa_flow *f, const dfa_flow::node_refs &n, uint64_t *live) {
    bool met = false;
    for (uint32_t d = n.def_first; d < n.def_last; d++) {
        uint32_t key = f->key[d];
        if (key == dfa_no_key) {
            met = met || s_has(live, f->nkeys);
            continue;
        }
        met = met || s_has(live, key);
        s_remove(live, key);
    }
    return met;
}

// The least fixed point of the sets demanded at the entry of each block
// (in, f->words words per block), from empty sets over a work list: walk
// turns the set demanded at a block's exit into the one at its entry; seed
// (words words, or null) is demanded at the entry of block seed_place as
// well.
template <class Walk>
void s_backward(const dfa_flow *f, std::vector<uint64_t> &in, uint32_t seed_place, const uint64_t *seed, Walk walk) {
    const uint32_t w = f->words;
    in.assign(static_cast<size_t>(f->nblocks) * w, 0);
    std::vector<char> queued(f->nblocks, 1);
    // A ring of the queued blocks: each block is in it at most once.
    std::vector<uint32_t> work(f->nblocks);
    for (uint32_t b = 0; b < f->nblocks; b++) work[b] = f->nblocks - 1 - b;
    size_t head = 0, queued_count = f->nblocks;
    std::vector<uint64_t> live(w);
    while (queued_count) {
        uint32_t b = work[head];
        head = head + 1 == work.size() ? 0 : head + 1;
        queued_count--;
        queued[b] = 0;
        std::fill(live.begin(), live.end(), 0);
        f->succs.each(b, [&](uint32_t s) {
            for (uint32_t i = 0; i < w; i++) live[i] |= in[static_cast<size_t>(s) * w + i];
        });
        walk(b, live.data());
        if (seed && b == seed_place)
            for (uint32_t i = 0; i < w; i++) live[i] |= seed[i];
        uint64_t *stored = in.data() + static_cast<size_t>(b) * w;
        if (std::equal(live.begin(), live.end(), stored)) continue;
        std::copy(live.begin(), live.end(), stored);
        f->preds.each(b, [&](uint32_t p) {
            if (!queued[p]) {
                queued[p] = 1;
                size_t tail = head + queued_count;
                work[tail >= work.size() ? tail - work.size() : tail] = p;
                queued_count++;
            }
        });
    }
}

// The set demanded at the exit of the block at place b.
void s_demanded_at_exit(const dfa_flow *f, const std::vector<uint64_t> &in, uint32_t b, uint64_t *live) {
    std::fill(live, live + f->words, 0);
    f->succs.each(b, [&](uint32_t s) {
        for (uint32_t i = 0; i < f->words; i++) live[i] |= in[static_cast<size_t>(s) * f->words + i];
    });
}

}  // namespace

dfa_flow *opt_flow_build(basic_block *blocks, const bitset_map *defs, const bitset_map *uses) {
    dfa_flow *f = new dfa_flow;
    f->blocks = blocks;
    f->nblocks = 0;
    for (basic_block *b = blocks; b; b = b->next) {
        b->place = f->nblocks++;
        f->block.push_back(b);
    }
    auto place_of = [&](const basic_block *b) {
        KZ_ASSERT(b->place >= 0 && b->place < f->nblocks && f->block[b->place] == b &&
                  "an edge from a block outside the function");
        return static_cast<uint32_t>(b->place);
    };
    f->preds.first.assign(f->nblocks + 1, 0);
    f->succs.first.assign(f->nblocks + 1, 0);
    for (basic_block *b : f->block)
        for (block_edge *p = b->pred; p; p = p->next) {
            f->preds.first[place_of(b) + 1]++;
            f->succs.first[place_of(p->node) + 1]++;
        }
    for (uint32_t b = 0; b < f->nblocks; b++) {
        f->preds.first[b + 1] += f->preds.first[b];
        f->succs.first[b + 1] += f->succs.first[b];
    }
    f->preds.at.resize(f->preds.first[f->nblocks]);
    f->succs.at.resize(f->succs.first[f->nblocks]);
    {
        std::vector<uint32_t> pred_end(f->preds.first.begin(), f->preds.first.end() - 1);
        std::vector<uint32_t> succ_end(f->succs.first.begin(), f->succs.first.end() - 1);
        for (basic_block *b : f->block)
            for (block_edge *p = b->pred; p; p = p->next) {
                uint32_t from = place_of(p->node), to = place_of(b);
                f->preds.at[pred_end[to]++] = from;
                f->succs.at[succ_end[from]++] = to;
            }
    }

    dfa_def_keys(defs, f->key);
    f->nkeys = dfa_key_count(defs);
    f->words = f->nkeys / 64 + 1;
    f->demand.resize(uses->nrefs);
    for (uint32_t u = 0; u < uses->nrefs; u++) {
        const dfa_ref *use = uses->ref[u];
        f->demand[u] = use->type == PTR_REF    ? s_demand_pointer
                       : use->type == CALL_REF ? s_demand_call
                                               : dfa_use_key(defs, use);
    }
    const std::vector<char> immutable = dfa_immutable_keys(defs);
    f->pointer_mask.assign(f->words, 0);
    f->call_mask.assign(f->words, 0);
    for (uint32_t k = 0; k <= f->nkeys; k++) {
        s_add(f->call_mask.data(), k);
        if (k == f->nkeys || !immutable[k]) s_add(f->pointer_mask.data(), k);
    }

    uint32_t next_def = 0, next_use = 0;
    for (basic_block *b = blocks; b; b = b->next) {
        f->block_nodes.push_back(static_cast<uint32_t>(f->nodes.size()));
        for (ocode_t *n = b->bblock; n; n = n->next) {
            dfa_flow::node_refs r{n, next_def, next_def, next_use, next_use};
            while (r.def_last < defs->nrefs && defs->ref[r.def_last]->oc == n) r.def_last++;
            while (r.use_last < uses->nrefs && uses->ref[r.use_last]->oc == n) r.use_last++;
            next_def = r.def_last;
            next_use = r.use_last;
            if (r.def_first < r.def_last || r.use_first < r.use_last) f->nodes.push_back(r);
        }
    }
    f->block_nodes.push_back(static_cast<uint32_t>(f->nodes.size()));
    KZ_ASSERT(next_def == defs->nrefs && next_use == uses->nrefs && "references numbered out of node order");
    return f;
}

void opt_flow_free(dfa_flow *flow) { delete flow; }

void opt_flow_defs_reaching(const dfa_flow *f, const basic_block *block, std::vector<uint32_t> &found) {
    found.clear();
    if (block->place < 0 || block->place >= f->nblocks || f->block[block->place] != block) return;
    const uint32_t to = static_cast<uint32_t>(block->place);
    // Every key and the keyless bit demanded at the block's entry: a
    // definition meets the demand where it reaches there.
    const std::vector<uint64_t> &all = f->call_mask;
    const uint32_t w = f->words;
    // What each block's nodes end, as one mask (ones where no node ends the
    // demand), so that a visit of a block is a word-by-word and.
    std::vector<uint64_t> kept(static_cast<size_t>(f->nblocks) * w, ~uint64_t{0});
    for (uint32_t b = 0; b < f->nblocks; b++)
        for (uint32_t i = f->block_nodes[b]; i < f->block_nodes[b + 1]; i++)
            s_end_demands(f, f->nodes[i], kept.data() + static_cast<size_t>(b) * w);
    std::vector<uint64_t> in;
    auto kills_only = [&](uint32_t b, uint64_t *live) {
        const uint64_t *k = kept.data() + static_cast<size_t>(b) * w;
        for (uint32_t i = 0; i < w; i++) live[i] &= k[i];
    };
    s_backward(f, in, to, all.data(), kills_only);
    std::vector<uint64_t> live(f->words);
    for (uint32_t b = 0; b < f->nblocks; b++) {
        s_demanded_at_exit(f, in, b, live.data());
        for (uint32_t i = f->block_nodes[b + 1]; i-- > f->block_nodes[b];) {
            const dfa_flow::node_refs &n = f->nodes[i];
            for (uint32_t d = n.def_first; d < n.def_last; d++)
                if (s_has(live.data(), s_demand_bit(f, d))) found.push_back(d);
            s_end_demands(f, n, live.data());
        }
    }
    std::sort(found.begin(), found.end());
}

void opt_flow_mark_suppliers(const dfa_flow *f, bool (*essential)(const ocode_t *), void (*mark)(ocode_t *)) {
    std::vector<uint64_t> in;
    const uint32_t w = f->words;
    auto walk = [&](uint32_t b, uint64_t *live) {
        for (uint32_t i = f->block_nodes[b + 1]; i-- > f->block_nodes[b];) {
            const dfa_flow::node_refs &n = f->nodes[i];
            bool kept = essential(n.node);
            if (kept) {
                s_end_demands(f, n, live);
            } else if (s_meet_and_end_demands(f, n, live)) {
                mark(n.node);
                kept = true;
            }
            if (!kept) continue;
            for (uint32_t u = n.use_first; u < n.use_last; u++) {
                uint32_t d = f->demand[u];
                if (d == s_demand_pointer || d == s_demand_call) {
                    const uint64_t *mask = d == s_demand_pointer ? f->pointer_mask.data() : f->call_mask.data();
                    for (uint32_t j = 0; j < w; j++) live[j] |= mask[j];
                } else if (d != dfa_no_key) {
                    s_add(live, d);
                }
            }
        }
    };
    s_backward(f, in, 0, nullptr, walk);
}

}  // namespace kz
