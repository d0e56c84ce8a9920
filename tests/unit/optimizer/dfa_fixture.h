// The data-flow analysis of a function built by hand: its references as
// text, its chains, and the check that the backward pass finds what the
// reaching definitions and the chains find.
#pragma once

#include <string>
#include <vector>

#include "optimizer/optkz_dead.h"
#include "optimizer/optkz_dfa_chains.h"
#include "optimizer/optkz_dfa_flow.h"
#include "optimizer/optkz_dfa_reach.h"
#include "optimizer/optkz_dfa_refs.h"
#include "rounds_fixture.h"

namespace optimizer_test {

using Dataflow = Rounds;

// A reference as text: "x+0", a flag letter, "ptr" or "call".
inline std::string ref_text(const dfa_ref *r) {
    static const char *const flags[] = {"C", "DC", "Z", "OV", "N"};
    switch (r->type) {
    case SYM_REF: return std::string(r->sym->name) + "+" + std::to_string(r->offset);
    case CC_REF: return flags[r->flag];
    case PTR_REF: return "ptr";
    default: return "call";
    }
}

// The chain of each use of the node, as "use<-def,def" with each defining
// node once.
inline std::string chains(const ocode_t *node) {
    std::vector<std::string> parts;
    for (const dfa_ref *u = node->uses; u; u = u->next) {
        std::string s = ref_text(u) + "<-";
        const ocode_t *last = nullptr;
        for (const def_link *l = u->chain; l; l = l->next) {
            if (l->ref->oc == last) continue;
            if (last) s += ",";
            last = l->ref->oc;
            s += inst_print(last->data.inst.ins);
        }
        parts.insert(parts.begin(), s);
    }
    std::string out;
    for (const auto &p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
}

// The blocks of a function with its maps, reaching sets and chains.
struct analysis {
    basic_block *list;
    bitset_map *defs, *uses;
};

inline analysis analyse(basic_block *list) {
    analysis a{list, opt_bitmap_defs(list), nullptr};
    opt_reaching_defs(list, a.defs);
    a.uses = opt_bitmap_uses(list);
    opt_build_chains(a.defs, a.uses);
    return a;
}

inline void release(analysis &a) {
    free_bitset_map(a.defs);
    free_bitset_map(a.uses);
    convert_block_branches(a.list);
    free_basic_blocks(a.list);
}

inline bool essential(const ocode_t *n) { return n->dce_flags & DCE_ESSENTIAL; }
inline void mark(ocode_t *n) { n->dce_flags |= DCE_ESSENTIAL; }

// The backward pass must find what the reaching sets and the chains find:
// the definitions reaching each block, and, from each seed node, the
// closure along the chains. Returns how many seeds had closures of more
// than two nodes.
inline int expect_flow_agrees(basic_block *list, bitset_map *defs, bitset_map *uses, size_t seed_step = 1) {
    dfa_flow *flow = opt_flow_build(list, defs, uses);
    std::vector<uint32_t> found;
    for (basic_block *b = list; b; b = b->next) {
        uint32_t count = 0;
        const uint32_t *in = opt_block_reaching_defs(defs, b, &count);
        opt_flow_defs_reaching(flow, b, found);
        EXPECT_EQ(found, std::vector<uint32_t>(in, in + count)) << "block " << b->number;
    }

    std::vector<ocode_t *> nodes;
    for (basic_block *b = list; b; b = b->next)
        for (ocode_t *n = b->bblock; n; n = n->next) nodes.push_back(n);
    int nontrivial = 0;
    for (size_t s = 0; s < nodes.size(); s += seed_step) {
        ocode_t *seed = nodes[s];
        for (ocode_t *n : nodes) n->dce_flags = 0;
        std::vector<ocode_t *> work{seed};
        seed->dce_flags = DCE_ESSENTIAL;
        while (!work.empty()) {
            ocode_t *n = work.back();
            work.pop_back();
            for (dfa_ref *u = n->uses; u; u = u->next)
                for (def_link *l = u->chain; l; l = l->next)
                    if (!essential(l->ref->oc)) {
                        mark(l->ref->oc);
                        work.push_back(l->ref->oc);
                    }
        }
        std::vector<ocode_t *> by_chains, by_flow;
        for (ocode_t *n : nodes)
            if (essential(n)) by_chains.push_back(n);
        for (ocode_t *n : nodes) n->dce_flags = 0;
        seed->dce_flags = DCE_ESSENTIAL;
        opt_flow_mark_suppliers(flow, essential, mark);
        for (ocode_t *n : nodes)
            if (essential(n)) by_flow.push_back(n);
        EXPECT_EQ(by_flow, by_chains) << "from " << listing(seed);
        nontrivial += by_chains.size() > 2;
    }
    for (ocode_t *n : nodes) n->dce_flags = 0;
    opt_flow_free(flow);
    return nontrivial;
}

}  // namespace optimizer_test
