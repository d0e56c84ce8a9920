// Code straightening, tail merging and unreachable code removal.
#include "optimizer/optkz_straighten.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "codegen/inst.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "optimizer/optkz.h"

namespace kz {

namespace {

basic_block *s_only_successor(const basic_block *b) {
    KZ_ASSERT(one_edge(b->succ) && "a block with other than one successor");
    return b->succ->node;
}

// b goes on with t's nodes in place of its final branch, which goes.
void s_absorb(basic_block *b, basic_block *t) {
    ocode_t *branch = b->eblock;
    if (b->bblock == branch) {
        b->bblock = t->bblock;
    } else {
        ocode_t *before = branch->prev;
        before->next = t->bblock;
        t->bblock->prev = before;
    }
    b->eblock = t->eblock;
    branch->prev = branch->next = nullptr;
    remove_instruction(branch);
    if (t->isImmutable) b->isImmutable = 1;
    unlink_block(t);
}

// The node becomes an unconditional branch to the block.
void s_make_branch(ocode_t *node, basic_block *target) {
    if (node->type == OC_INST) inst_free(node->data.inst.ins);
    memset(&node->data, 0, sizeof node->data);
    node->type = OC_BRANCH;
    node->data.branch.type = BLOCK_BRANCH;
    node->data.branch.block = target;
    node->data.branch.resolved = NOT_RESOLVED;
}

bool s_straighten_at(basic_block *b, int *counter, bool *stop) {
    if (b->bblock == b->eblock && b->prev && is_skip_conditional(b->prev->eblock)) return false;
    ocode_t *branch = b->eblock;
    KZ_ASSERT(branch->type == OC_BRANCH && branch->data.branch.type == BLOCK_BRANCH && "straightening a branch without target block");
    basic_block *t = branch->data.branch.block;
    if (t == b || !one_edge(t->pred)) return false;
    KZ_ASSERT(t->pred->node == b && "the target's only predecessor is not the branch");
    ocode_t *end = t->eblock;
    *stop = true;
    if (is_unconditional_branch(end)) {
        basic_block *s = s_only_successor(t);
        s_absorb(b, t);
        retarget_edge(&s->pred, t, b);
        KZ_ASSERT(one_edge(b->succ));
        b->succ->node = s;
        free_basic_block(t);
        return true;
    }
    if (!is_conditional_pseudo(end) || is_adjacency(b->pred, t)) return false;
    basic_block *f = t->next;
    KZ_ASSERT(f != nullptr && end->data.branch.type == BLOCK_BRANCH);
    basic_block *target = end->data.branch.block;
    s_absorb(b, t);
    basic_block *n = new_basic_block(counter);
    n->bblock = n->eblock = ocodeBranchBlock(f, end->pos);
    insert_block_after(b, n);
    for (block_edge *e = t->succ; e; e = e->next)
        if (e->node != f) retarget_edge(&e->node->pred, t, b);
    KZ_ASSERT(one_edge(b->succ) && "straightening a block with other than one successor");
    b->succ->node = target;
    target->pred = add_to_blockset(target->pred, b);
    add_adjacency(b, n);
    add_adjacency(n, f);
    retarget_edge(&f->pred, t, n);
    free_basic_block(t);
    return true;
}

bool s_is_word2(const ocode_t *n) { return ocode_opcode(n) == WORD2; }

// The blocks a merge changed: the one whose tail went, now branching to
// the other's tail; the one that kept it; and the new block that holds
// that tail when it was split off (else null).
struct s_merged {
    basic_block *branch, *straight, *tail;
    block_edge *tail_edge;  // the tail's edge in the predecessors of their successor
};

// The edge to a block in S's predecessors, when known.
struct s_partner {
    basic_block *block;
    block_edge *edge;
};

// The edges between the block and S go, the one in S's predecessors
// found by the partner's edge when it is known.
void s_leave(const s_partner &p, basic_block *S) {
    if (p.edge)
        remove_adjacency_at(p.block, S, p.edge);
    else
        remove_adjacency(p.block, S);
}

// One pair of blocks that go to the same place; whether it merged them
// (and then what changed in *merged), and in *done whether the search for
// b1 ends. Nothing changes unless they merge.
bool s_merge_tails(const s_partner &first, const s_partner &second, basic_block *S, int *counter, bool *done,
                   s_merged *merged) {
    basic_block *b1 = first.block, *b2 = second.block;
    *done = false;
    if (b1->bblock == b1->eblock || b2->bblock == b2->eblock) {
        *done = true;
        return false;
    }
    bool u1 = is_unconditional_branch(b1->eblock), u2 = is_unconditional_branch(b2->eblock);
    const s_partner *to_branch = &first, *to_straight = &second;
    ocode_t *p1, *p2;
    if (u1 && u2) {
        p1 = b1->eblock->prev, p2 = b2->eblock->prev;
    } else if (is_return(b1->eblock)) {
        // A block falling into the function's end has no return to share.
        if (!is_return(b2->eblock)) return false;
        p1 = b1->eblock, p2 = b2->eblock;
    } else if (u1) {
        p1 = b1->eblock->prev, p2 = b2->eblock;
    } else if (u2) {
        to_branch = &second, to_straight = &first, p1 = b2->eblock->prev, p2 = b1->eblock;
    } else {
        // Both end with a conditional branch to the block after them.
        return false;
    }
    basic_block *branch = to_branch->block, *straight = to_straight->block;
    bool early = false;
    while (p1->prev && p2->prev) {
        if (p1->no_optimize || p2->no_optimize || compare_instructions(p1, p2) != 0) {
            early = true;
            break;
        }
        p1 = p1->prev;
        p2 = p2->prev;
    }
    if (early) {
        p1 = p1->next;
        p2 = p2->next;
    } else {
        KZ_ASSERT((p1 == branch->bblock || p2 == straight->bblock) && "tail walk left its blocks");
        if (p1->no_optimize || p2->no_optimize || compare_instructions(p1, p2) != 0) {
            p1 = p1->next;
            p2 = p2->next;
        }
    }
    if (!p1 || !p2) {
        *done = true;
        return false;
    }
    if (s_is_word2(p1)) {
        p1 = p1->next;
        p2 = p2->next;
        if (!p1 || !p2) {
            *done = true;
            return false;
        }
    }
    if (p1 == branch->eblock) return false;

    if (p1 == branch->bblock) branch->bblock = branch->eblock;
    for (ocode_t *n = p1, *next; n != branch->eblock; n = next) {
        next = n->next;
        remove_instruction(n);
    }
    *merged = {branch, straight, nullptr, nullptr};
    if (p2 == straight->bblock) {
        s_make_branch(branch->eblock, straight);
        KZ_ASSERT(one_edge(branch->succ) && "merging a tail of a block with other than one successor");
        s_leave(*to_branch, S);
        add_adjacency(branch, straight);
    } else {
        basic_block *n = new_basic_block(counter);
        n->bblock = p2;
        n->eblock = straight->eblock;
        straight->eblock = p2->prev;
        p2->prev->next = nullptr;
        p2->prev = nullptr;
        for (ocode_t *x = n->bblock; x; x = x->next)
            if (x->no_optimize) n->isImmutable = 1;
        insert_block_after(straight, n);
        merged->tail = n;
        s_make_branch(branch->eblock, n);
        add_new_adjacency(n, S);
        merged->tail_edge = S->pred;
        s_leave(*to_branch, S);
        add_adjacency(branch, n);
        s_leave(*to_straight, S);
        add_adjacency(straight, n);
    }
    *done = true;
    return true;
}

// Places with room between them: a block inserted after another takes a
// place between its neighbours, and the list is counted again only when
// there is none.
constexpr int64_t s_place_gap = int64_t{1} << 20;

void s_number_places(basic_block *list) {
    int64_t place = 0;
    for (basic_block *b = list; b; b = b->next, place += s_place_gap) b->place = place;
}

void s_place_inserted(basic_block *list, basic_block *block) {
    int64_t low = block->prev->place;
    int64_t high = block->next ? block->next->place : low + 2 * s_place_gap;
    if (high - low < 2)
        s_number_places(list);
    else
        block->place = low + (high - low) / 2;
}

bool s_before(const basic_block *a, const basic_block *b) { return a->place < b->place; }

// The partners of tail merging for each successor S, found when first
// needed and kept up to date through the merges: the blocks with S as
// their one successor, in list order, each with its edge in S's
// predecessors, and blocks that went elsewhere since (a merge only ever
// moves a block away from S), passed over. The list of S is the one its
// partners field names.
// The lists are kept from one call to the next, so that their room is made
// once.
struct s_partners {
    std::vector<std::vector<s_partner>> &lists = s_kept_lists();
    size_t used = 0;

    static std::vector<std::vector<s_partner>> &s_kept_lists() {
        static std::vector<std::vector<s_partner>> kept;
        return kept;
    }
    static bool before(const s_partner &a, const s_partner &b) { return s_before(a.block, b.block); }

    std::vector<s_partner> &find(basic_block *S) {
        if (!S->partners) {
            if (used == lists.size()) lists.emplace_back();
            std::vector<s_partner> &found = lists[used++];
            found.clear();
            S->partners = static_cast<int>(used);
            for (block_edge *e = S->pred; e; e = e->next)
                if (one_edge(e->node->succ) && e->node->succ->node == S) found.push_back({e->node, e});
            std::sort(found.begin(), found.end(), before);
        }
        return lists[static_cast<size_t>(S->partners - 1)];
    }
    // A block that now goes to S alone; edge is its edge in S's
    // predecessors, or null when not known.
    void add(const basic_block *S, basic_block *b, block_edge *edge) {
        if (!S->partners) return;
        std::vector<s_partner> &of = lists[static_cast<size_t>(S->partners - 1)];
        s_partner p{b, edge};
        of.insert(std::upper_bound(of.begin(), of.end(), p, before), p);
    }
};

}  // namespace

bool can_remove_block(const basic_block *block) { return !block->isImmutable; }

int compare_instructions(const ocode_t *a, const ocode_t *b) {
    KZ_ASSERT((a->type == OC_INST || is_branch_pseudo(a)) && (b->type == OC_INST || is_branch_pseudo(b)) &&
              "comparing nodes that are no instructions");
    if (a->type != b->type) return 1;
    if (a->type == OC_BTFBS || a->type == OC_BTFBC) return 1;  // bit tests end blocks; never shared
    if (a->type != OC_INST) return get_branch_target(a) == get_branch_target(b) ? 0 : 1;
    const inst_t *x = a->data.inst.ins, *y = b->data.inst.ins;
    if (x->opcode != y->opcode) return 1;
    for (int i = 0; i < 3; i++) {
        if (!hasOperand(x->opcode, _KZCXX, i)) continue;
        const operand &o = x->operand[i], &p = y->operand[i];
        if (o.type != p.type) return 1;
        switch (o.type) {
        case NO_OP: break;
        case SYMBOL_OP:
            if (o.data.symbol.sym != p.data.symbol.sym || o.data.symbol.offset != p.data.symbol.offset ||
                o.reloc_type != p.reloc_type)
                return 1;
            break;
        case LITERAL_OP:
            if (o.data.literal != p.data.literal) return 1;
            break;
        default: KZ_ASSERT(0 && "operand kind"); return 1;
        }
    }
    return 0;
}

bool unreachable_code_removal(basic_block *list) {
    bool removed = false;
    for (basic_block *b = list, *next; b; b = next) {
        next = b->next;
        if (b->pred || !can_remove_block(b)) continue;
        for (block_edge *s = b->succ, *after; s; s = after) {
            after = s->next;
            remove_adjacency(b, s->node);
        }
        remove_block(b);
        removed = true;
    }
    return removed;
}

bool straighten(basic_block *list, int *counter) {
    for (basic_block *b = list; b; b = b->next) {
        if (!is_unconditional_branch(b->eblock)) continue;
        bool stop = false;
        bool changed = s_straighten_at(b, counter, &stop);
        if (stop) return changed;
    }
    return false;
}

// The blocks b1 is paired with, in list order, are the later ones with S as
// their one successor.
bool tail_merging(basic_block *list, int *counter) {
    bool merged = false;
    s_number_places(list);
    for (basic_block *b = list; b; b = b->next) b->partners = 0;
    s_partners partners;
    for (basic_block *b1 = list; b1; b1 = b1->next) {
        if (!b1->next) continue;
        KZ_ASSERT(b1->succ != nullptr && "a block without successor before the function's end");
        if (!one_edge(b1->succ) || b1->bblock->type == OC_BFUNCT) continue;
        basic_block *S = b1->succ->node;
        // With b1 its only predecessor S has no partner for it.
        if (one_edge(S->pred) && S->pred->node == b1) continue;
        std::vector<s_partner> &later = partners.find(S);
        auto at = std::upper_bound(later.begin(), later.end(), s_partner{b1, nullptr}, s_partners::before);
        s_partner self{b1, nullptr};
        if (at != later.begin() && (at - 1)->block == b1) self = *(at - 1);
        for (; at != later.end(); ++at) {
            if (!one_edge(at->block->succ) || at->block->succ->node != S) continue;
            bool done = false;
            s_merged m{};
            if (s_merge_tails(self, *at, S, counter, &done, &m)) {
                merged = true;
                if (m.tail) {
                    s_place_inserted(list, m.tail);
                    partners.add(S, m.tail, m.tail_edge);
                } else {
                    partners.add(m.straight, m.branch, nullptr);
                }
                break;
            }
            if (done) break;
        }
    }
    return merged;
}

}  // namespace kz
