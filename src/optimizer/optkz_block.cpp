// Basic blocks, their edges and the branch passes around them.
#include "optimizer/optkz_block.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "common/list.h"
#include "common/cerror.h"
#include "common/pool.h"
#include "devices/mginst.h"
#include "frontend/symtbl.h"
#include "optimizer/optkz.h"
#include "optimizer/optkz_branch.h"

namespace kz {

int bblock_number(const basic_block *block) {
    KZ_ASSERT(block != nullptr);
    return block->number;
}

bool is_branch_pseudo(const ocode_t *node) { return node && node->type >= OC_BRANCH && node->type <= OC_BTFBC; }
bool is_conditional_pseudo(const ocode_t *node) { return node && node->type >= OC_BZ && node->type <= OC_BTFBC; }

int invert_branch_type(int type) {
    // The conditions come in pairs: BZ/BNZ, BC/BNC, BOV/BNOV, BN/BNN, BTFBS/BTFBC.
    KZ_ASSERT(type >= OC_BZ && type <= OC_BTFBC);
    return type ^ 1;
}

namespace {

// Every round makes and frees a whole function's blocks and edges twice:
// their records come from pools rather than the heap.
record_pool s_block_pool = make_record_pool(sizeof(basic_block));
record_pool s_edge_pool = make_record_pool(sizeof(block_edge));

void s_free_edges(block_edge *list) {
    while (list) {
        block_edge *next = list->next;
        pool_release(s_edge_pool, list);
        list = next;
    }
}

block_edge *s_find_edge(block_edge *list, const basic_block *block) {
    for (; list; list = list->next)
        if (list->node == block) return list;
    return nullptr;
}

void s_unlink_edge(block_edge **list, block_edge *e) {
    if (e->prev)
        e->prev->next = e->next;
    else
        *list = e->next;
    if (e->next) e->next->prev = e->prev;
    pool_release(s_edge_pool, e);
}

void s_drop_edge(block_edge **list, const basic_block *block) {
    block_edge *e = s_find_edge(*list, block);
    KZ_ASSERT(e != nullptr && "missing edge");
    s_unlink_edge(list, e);
}

// The node after a skip instruction's skipped instruction: a two-word
// instruction is skipped with its second word.
ocode_t *s_after_skipped(ocode_t *skip) {
    ocode_t *skipped = get_real_instruction(skip->next);
    KZ_ASSERT(skipped->type != OC_EFUNCT && "a skip instruction at the function's end");
    ocode_t *after = skipped->next;
    if (after && ocode_opcode(after) == WORD2) after = after->next;
    KZ_ASSERT(after != nullptr);
    return after;
}

// A label spared inside a block (it is flagged no_optimize) cannot stay.
void s_label_in_block(const ocode_t *n) {
    char text[512];
    if (n->data.label.sym)
        snprintf(text, sizeof text, "%s:%ld:OC_LABEL '%s' found in basic block.\n", n->pos.file ? n->pos.file : "",
                 n->pos.line, n->data.label.sym->name);
    else
        snprintf(text, sizeof text, "%s:%ld:OC_LABEL found in basic block.\n", n->pos.file ? n->pos.file : "",
                 n->pos.line);
    post_error(100, text);
}

void s_add_edges(basic_block *b, basic_block *last) {
    ocode_t *e = b->eblock;
    if (b == last) return;
    if (is_unconditional_branch(e)) {
        KZ_ASSERT(e->type == OC_BRANCH && e->data.branch.type == BLOCK_BRANCH);
        add_new_adjacency(b, e->data.branch.block);
    } else if (is_conditional_branch(e)) {
        KZ_ASSERT(is_conditional_pseudo(e) && e->data.branch.type == BLOCK_BRANCH);
        add_new_adjacency(b, e->data.branch.block);
        add_new_adjacency(b, b->next);
    } else if (is_skip_conditional(e)) {
        // The skipped instruction is a block of its own; control goes on
        // there or at the block after it.
        KZ_ASSERT(b->next != nullptr && b->next->next != nullptr);
        add_new_adjacency(b, b->next->next);
        add_new_adjacency(b, b->next);
    } else if (is_return(e)) {
        add_new_adjacency(b, last);
    } else {
        add_new_adjacency(b, b->next);
    }
}

bool s_same_bit_test(const ocode_t *a, const ocode_t *b) { return is_same_bit_test(a, b) != 0; }

// The target members of a branch, without its kind and tested bit.
void s_copy_target(ocode_t *to, const ocode_t *from) {
    to->data.branch.type = from->data.branch.type;
    to->data.branch.literal = from->data.branch.literal;
    to->data.branch.label_sym = from->data.branch.label_sym;
    to->data.branch.target_label = from->data.branch.target_label;
    to->data.branch.block = from->data.branch.block;
}

// What get_real_instruction stops at.
bool s_is_real(const ocode_t *n) { return n->type == OC_INST || is_branch_pseudo(n) || n->type == OC_EFUNCT; }

}  // namespace

basic_block *new_basic_block(int *counter) {
    basic_block *b = pool_record<basic_block>(s_block_pool);
    b->number = (*counter)++;
    return b;
}

void insert_block_after(basic_block *at, basic_block *block) {
    block->prev = at;
    block->next = at->next;
    if (at->next) at->next->prev = block;
    at->next = block;
}

void unlink_block(basic_block *block) {
    if (block->prev) block->prev->next = block->next;
    if (block->next) block->next->prev = block->prev;
    block->prev = block->next = nullptr;
}

void free_basic_block(basic_block *block) {
    s_free_edges(block->succ);
    s_free_edges(block->pred);
    pool_release(s_block_pool, block);
}

namespace {

// The list with an edge to block in front.
block_edge *s_prepend_edge(block_edge *list, basic_block *block) {
    block_edge *e = pool_record<block_edge>(s_edge_pool);
    e->node = block;
    e->next = list;
    if (list) list->prev = e;
    return e;
}

}  // namespace

void add_new_adjacency(basic_block *a, basic_block *b) {
    a->succ = add_to_blockset(a->succ, b);
    if (!b->pred || b->pred->node != a) b->pred = s_prepend_edge(b->pred, a);
}

block_edge *add_to_blockset(block_edge *list, basic_block *block) {
    if (s_find_edge(list, block)) return list;
    return s_prepend_edge(list, block);
}

bool is_adjacency(const block_edge *list, const basic_block *block) {
    return s_find_edge(const_cast<block_edge *>(list), block) != nullptr;
}

void add_adjacency(basic_block *a, basic_block *b) {
    a->succ = add_to_blockset(a->succ, b);
    b->pred = add_to_blockset(b->pred, a);
}

void remove_adjacency(basic_block *a, basic_block *b) {
    s_drop_edge(&a->succ, b);
    s_drop_edge(&b->pred, a);
}

void remove_adjacency_at(basic_block *a, basic_block *b, block_edge *in_pred) {
    KZ_ASSERT(in_pred->node == a && "the edge given is not to the block");
    s_drop_edge(&a->succ, b);
    s_unlink_edge(&b->pred, in_pred);
}

void retarget_edge(block_edge **list, basic_block *from, basic_block *to) {
    block_edge *e = s_find_edge(*list, from);
    KZ_ASSERT(e != nullptr && "missing edge");
    if (from == to) return;
    if (s_find_edge(*list, to))
        s_unlink_edge(list, e);
    else
        e->node = to;
}

bool one_edge(const block_edge *list) { return list && !list->next; }

ocode_t *get_branch_target(const ocode_t *branch) {
    KZ_ASSERT(is_branch_pseudo(branch) && "branch target of a node that is no branch");
    ocode_t *target = nullptr;
    switch (branch->data.branch.type) {
    case LABEL_BRANCH: {
        const sym_record *label = branch->data.branch.label_sym;
        if (label && label->kind == LABEL) target = label->data.label;
        break;
    }
    case BLABEL_BRANCH: target = branch->data.branch.target_label; break;
    case BLOCK_BRANCH:
        if (branch->data.branch.block) target = branch->data.branch.block->bblock;
        break;
    default: KZ_ASSERT(0 && "branch target kind"); break;
    }
    if (!target) {
        printOcode(branch, 1);
        KZ_ASSERT(0 && "branch without target");
    }
    return target;
}

ocode_t *get_real_instruction(ocode_t *node) {
    KZ_ASSERT(node != nullptr);
    for (; node; node = node->next)
        if (s_is_real(node)) return node;
    KZ_ASSERT(0 && "no instruction up to the function's end");
    return nullptr;
}

basic_block *add_leader(basic_block **list, ocode_t *node, int *counter) {
    basic_block *block = new_basic_block(counter);
    block->bblock = node;
    basic_block *b = *list;
    if (!b) {
        *list = block;
        return block;
    }
    for (;; b = b->next) {
        if (b->bblock->number >= node->number) {
            if (b->bblock == node) {
                free_basic_block(block);
                return b;
            }
            block->next = b;
            block->prev = b->prev;
            if (b->prev)
                b->prev->next = block;
            else
                *list = block;
            b->prev = block;
            return block;
        }
        if (!b->next) {
            b->next = block;
            block->prev = b;
            return block;
        }
    }
}

basic_block *last_block(basic_block *list) {
    while (list && list->next) list = list->next;
    return list;
}

namespace {

// The leaders of a function found so far, by their node numbers: the block
// list is linked in that order once all are known, rather than searched for
// the place of each new leader.
struct leader_set {
    std::vector<basic_block *> &by_number;
    int *counter;
};

// As add_leader: a block is numbered even when the node leads one
// already.
basic_block *s_leader(leader_set &set, ocode_t *node) {
    basic_block *&block = set.by_number[static_cast<size_t>(node->number)];
    if (block) {
        (*set.counter)++;
        return block;
    }
    block = new_basic_block(set.counter);
    block->bblock = node;
    return block;
}

// How an instruction ends a block, by its opcode alone: the node
// predicates asked once per opcode rather than once per node and round.
enum : uint8_t { ENDS_BY_BRANCH = 1, ENDS_BY_SKIP = 2, ENDS_BY_RETURN = 4 };

uint8_t s_block_end_kind(const ocode_t *n) {
    static const std::vector<uint8_t> kinds = [] {
        std::vector<uint8_t> k(PAGESEL + 1);
        inst_t ins{};
        ocode_t probe{};
        probe.type = OC_INST;
        probe.data.inst.ins = &ins;
        for (int op = 0; op <= PAGESEL; op++) {
            ins.opcode = op;
            k[static_cast<size_t>(op)] = static_cast<uint8_t>((is_branch(&probe) ? ENDS_BY_BRANCH : 0) |
                                                              (is_skip_conditional(&probe) ? ENDS_BY_SKIP : 0) |
                                                              (is_return(&probe) ? ENDS_BY_RETURN : 0));
        }
        return k;
    }();
    if (n->type != OC_INST) return is_branch_pseudo(n) ? ENDS_BY_BRANCH : 0;
    int op = n->data.inst.ins->opcode;
    KZ_ASSERT(op >= 0 && op <= PAGESEL && "opcode out of range");
    return kinds[static_cast<size_t>(op)];
}

// The number of leads the scan below notes at a node: its branch target
// or the node after a skipped instruction, and the node after it.
int s_leads_of(const ocode_t *n) {
    uint8_t kind = s_block_end_kind(n);
    if (kind & ENDS_BY_BRANCH) return is_branch_pseudo(n) || (kind & ENDS_BY_SKIP) ? 2 : 1;
    return kind & ENDS_BY_RETURN ? 1 : 0;
}

}  // namespace

void advance_block_counter(const basic_block *list, int *counter) {
    // The first node, the first instruction and the function's end, and
    // what the nodes before the end add; the nodes are the same, as no
    // label stands in a block.
    int leads = 3;
    for (const basic_block *b = list; b; b = b->next)
        for (const ocode_t *n = b->bblock; n && n->type != OC_EFUNCT; n = n->next) leads += s_leads_of(n);
    *counter += leads;
}

basic_block *calculate_basic_blocks(ocode_t *first, int *counter) {
    KZ_ASSERT(first != nullptr && first->type == OC_BFUNCT);
    // One walk over the list numbers its nodes and notes, in order, the
    // nodes that lead blocks (each with the branch that goes there, if one
    // does), the labels and the nodes the optimizer must keep; the blocks
    // are made from the notes after it, with the numbers of the whole list
    // known.
    // (The notes' vectors are kept from one call to the next, so that their
    // room is made once.)
    // A lead noted with to_real is the first real instruction from its node
    // on, found after the walk: many branches may go to one run of labels
    // (the end of an else-if chain has a label for each arm), which one
    // walk back over the list passes once.
    struct lead {
        ocode_t *node;
        ocode_t *branch;
        bool to_real;
    };
    static std::vector<lead> leads;
    static std::vector<ocode_t *> labels, kept, numbered, real_from;
    static std::vector<basic_block *> by_number, in_order;
    leads.clear();
    labels.clear();
    kept.clear();
    in_order.clear();
    numbered.clear();
    leads.push_back({first, nullptr, false});
    leads.push_back({first->next, nullptr, true});
    int32_t count = 0;
    ocode_t *end = nullptr;
    for (ocode_t *n = first; n; n = n->next) {
        KZ_ASSERT(!n->prev || n->prev->next == n);
        KZ_ASSERT(!n->next || n->next->prev == n);
        n->number = count++;
        numbered.push_back(n);
        if (n->no_optimize) kept.push_back(n);
        // Nodes after the function's end belong to its last block.
        if (end) continue;
        if (n->type == OC_EFUNCT) {
            end = n;
            continue;
        }
        if (n->type == OC_LABEL) {
            labels.push_back(n);
            continue;
        }
        size_t before = leads.size();
        uint8_t kind = s_block_end_kind(n);
        if (kind & ENDS_BY_BRANCH) {
            // Blocks of the list made before were joined again, each branch
            // to a label or node: one that still names a block stood inside
            // its block.
            KZ_ASSERT((!is_branch_pseudo(n) || n->data.branch.type != BLOCK_BRANCH) && "a branch inside a block");
            if (is_branch_pseudo(n))
                leads.push_back({get_branch_target(n), n, true});
            else if (kind & ENDS_BY_SKIP)
                leads.push_back({s_after_skipped(n), nullptr, true});
            leads.push_back({n->next, nullptr, true});
        } else if (kind & ENDS_BY_RETURN) {
            leads.push_back({n->next, nullptr, true});
        }
        KZ_ASSERT(leads.size() == before + static_cast<size_t>(s_leads_of(n)));
    }
    KZ_ASSERT(end != nullptr && "function without end");
    leads.push_back({end, nullptr, false});
    real_from.assign(numbered.size(), nullptr);
    for (size_t i = numbered.size(), next_real = 0; i-- > 0;) {
        if (s_is_real(numbered[i])) next_real = i + 1;
        real_from[i] = next_real ? numbered[next_real - 1] : nullptr;
    }
    for (lead &l : leads) {
        if (!l.to_real) continue;
        size_t i = static_cast<size_t>(l.node->number);
        bool listed = l.node->number >= 0 && i < numbered.size() && numbered[i] == l.node && real_from[i];
        l.node = listed ? real_from[i] : get_real_instruction(l.node);
    }

    by_number.assign(static_cast<size_t>(count), nullptr);
    leader_set leaders{by_number, counter};
    for (const lead &l : leads) {
        basic_block *block = s_leader(leaders, l.node);
        if (!l.branch) continue;
        l.branch->data.branch.type = BLOCK_BRANCH;
        l.branch->data.branch.block = block;
    }
    basic_block *list = nullptr, *tail = nullptr;
    for (basic_block *b : by_number)
        if (b) {
            dlist_append(list, tail, b);
            in_order.push_back(b);
        }
    // No label leads a block, so the labels go before the blocks are cut:
    // but those the optimizer must keep, which cannot stay in a block.
    for (ocode_t *label : labels) remove_instruction(label);
    // Extents first, then the cuts, so that each end is found on the
    // links as they were.
    for (basic_block *b = list; b; b = b->next) b->eblock = b->next ? b->next->bblock->prev : end;
    for (basic_block *b = list; b; b = b->next) {
        if (b->bblock->prev) {
            b->bblock->prev->next = nullptr;
            b->bblock->prev = nullptr;
        }
    }
    // A node to keep makes its block immutable.
    for (ocode_t *n : kept) {
        auto after = std::upper_bound(in_order.begin(), in_order.end(), n->number,
                                      [](int32_t number, const basic_block *b) { return number < b->bblock->number; });
        KZ_ASSERT(after != in_order.begin());
        (*(after - 1))->isImmutable = 1;
        if (n->type == OC_LABEL) s_label_in_block(n);
    }
    basic_block *last = last_block(list);
    for (basic_block *b = list; b; b = b->next) s_add_edges(b, last);
    list->isImmutable = 1;
    last->isImmutable = 1;
    return list;
}

void remove_block(basic_block *block) {
    KZ_ASSERT(!block->bblock || block->bblock->type != OC_BFUNCT);
    for (ocode_t *n = block->bblock, *next; n; n = next) {
        next = n == block->eblock ? nullptr : n->next;
        if (n->type != OC_BFUNCT && n->type != OC_EFUNCT) remove_instruction(n);
    }
    KZ_ASSERT(block->prev != nullptr && block->next != nullptr && "removing the first or the last block");
    unlink_block(block);
    free_basic_block(block);
}

void remove_instruction_from_block(basic_block *block, ocode_t *node) {
    if (node->no_optimize) return;
    if (node == block->bblock) block->bblock = node == block->eblock ? nullptr : node->next;
    if (node == block->eblock) block->eblock = block->bblock ? node->prev : nullptr;
    remove_instruction(node);
    if (block->bblock) return;
    KZ_ASSERT(!block->isImmutable && "emptying an immutable block");
    for (block_edge *s = block->succ; s; s = s->next)
        if (s->node != block) s_drop_edge(&s->node->pred, block);
    basic_block *following = block->next;
    KZ_ASSERT(following != nullptr);
    for (block_edge *p = block->pred; p; p = p->next) {
        basic_block *pb = p->node;
        if (pb == block) continue;
        if (s_find_edge(pb->succ, block))
            retarget_edge(&pb->succ, block, following);
        else
            pb->succ = add_to_blockset(pb->succ, following);
        following->pred = add_to_blockset(following->pred, pb);
        ocode_t *e = pb->eblock;
        if (is_branch_pseudo(e) && e->data.branch.type == BLOCK_BRANCH && e->data.branch.block == block)
            e->data.branch.block = following;
    }
    remove_block(block);
}

namespace {

// Joins the blocks' nodes into one list again; each branch then goes to a
// label: a new one in front of its target block, or with new_labels unset
// the target block's first node, which leads the same instructions.
void s_join_blocks(basic_block *list, bool new_labels) {
    for (basic_block *b = list; b && b->next; b = b->next) {
        KZ_ASSERT(b->eblock->next == nullptr && b->next->bblock->prev == nullptr && "blocks linked when joined");
        b->eblock->next = b->next->bblock;
        b->next->bblock->prev = b->eblock;
    }
    for (basic_block *b = list; b; b = b->next) {
        ocode_t *e = b->eblock;
        if (!is_branch_pseudo(e)) continue;
        KZ_ASSERT(e->data.branch.type == BLOCK_BRANCH && e->data.branch.block != nullptr);
        ocode_t *target = e->data.branch.block->bblock;
        e->data.branch.type = BLABEL_BRANCH;
        e->data.branch.block = nullptr;
        e->data.branch.target_label = new_labels ? objInsertLabel(target) : target;
    }
}

}  // namespace

void convert_block_branches(basic_block *list) { s_join_blocks(list, true); }

void rejoin_basic_blocks(basic_block *list) { s_join_blocks(list, false); }

void free_basic_blocks(basic_block *list) {
    while (list) {
        basic_block *next = list->next;
        free_basic_block(list);
        list = next;
    }
}

namespace {

// get_real_instruction for the nodes of a numbered function while nodes
// are only removed from it: a branch target is found without walking the
// labels in front of it (one per branch to it), and a removed node hands
// on to the first real one after it.
struct s_real_index {
    std::vector<ocode_t *> nodes;  // by number
    std::vector<int32_t> real;     // by number: the number of the first real node from it on
    std::vector<bool> gone;

    explicit s_real_index(ocode_t *first) {
        for (ocode_t *n = first; n; n = n->next) {
            KZ_ASSERT(!n->prev || n->prev->next == n);
            KZ_ASSERT(!n->next || n->next->prev == n);
            n->number = static_cast<int32_t>(nodes.size());
            nodes.push_back(n);
        }
        real.resize(nodes.size());
        gone.resize(nodes.size());
        int32_t next_real = -1;
        for (size_t i = nodes.size(); i-- > 0;) {
            if (s_is_real(nodes[i])) next_real = static_cast<int32_t>(i);
            real[i] = next_real;
        }
    }
    ocode_t *find(ocode_t *node) {
        size_t i = static_cast<size_t>(node->number);
        if (i >= nodes.size() || nodes[i] != node || real[i] < 0) return get_real_instruction(node);
        int32_t r = real[i];
        while (gone[static_cast<size_t>(r)]) {
            size_t after = static_cast<size_t>(r) + 1;
            if (after >= nodes.size() || real[after] < 0) return get_real_instruction(node);
            r = real[after];
        }
        real[i] = r;
        return nodes[static_cast<size_t>(r)];
    }
    // Removes a node unless it must stay.
    void remove(ocode_t *node) {
        if (!node->no_optimize) gone[static_cast<size_t>(node->number)] = true;
        remove_instruction(node);
    }
    // Whether t is a branch that goes somewhere else than to itself.
    bool branches_away(ocode_t *t) { return find(get_branch_target(t)) != t; }
};

// One pass of the linear clean-up over the function's branches, in list
// order; the entry of a branch that goes is cleared.
bool s_branch_pass(s_real_index &index, std::vector<ocode_t *> &branches) {
    bool changed = false;
    for (size_t k = 0; k < branches.size(); k++) {
        ocode_t *x = branches[k];
        if (!x || !is_branch_pseudo(x)) continue;
        if (is_conditional_pseudo(x) && x->next && x->next->type == OC_BRANCH &&
            get_branch_target(x) == get_branch_target(x->next)) {
            // The branch after it is the next entry; the pass goes on with it.
            ocode_t *branch = x->next;
            KZ_ASSERT(k + 1 < branches.size() && branches[k + 1] == branch);
            if (!x->no_optimize) branches[k] = nullptr;
            index.remove(x);
            x = branch;
            k++;
        }
        ocode_t *t = index.find(get_branch_target(x));
        if (is_conditional_pseudo(x)) {
            bool bit_test = x->type == OC_BTFBS || x->type == OC_BTFBC;
            if (t->type == x->type && t != x && (!bit_test || s_same_bit_test(x, t)) && index.branches_away(t)) {
                s_copy_target(x, t);
                changed = true;
                continue;
            }
        }
        if (t->number > x->number && distance_to_branch_target(x, 1) == 1) {
            if (!x->no_optimize) branches[k] = nullptr;
            index.remove(x);
            changed = true;
            continue;
        }
        if (t->type == OC_BRANCH && t != x && index.branches_away(t)) {
            s_copy_target(x, t);
            changed = true;
            continue;
        }
        if (x->type == OC_BRANCH && is_return(t)) {
            memset(&x->data, 0, sizeof x->data);
            x->type = OC_INST;
            x->data.inst.ins = inst_copy(t->data.inst.ins);
            changed = true;
        }
    }
    return changed;
}

}  // namespace

bool branch_optimizations(ocode_t *first) {
    // One walk over the whole list numbers it; the passes after it visit
    // the branches alone, which neither the removal of a branch nor a
    // branch turned into a return puts out of order.
    s_real_index index(first);
    std::vector<ocode_t *> branches;
    for (ocode_t *n : index.nodes) {
        if (n->type == OC_EFUNCT) break;
        if (is_branch_pseudo(n)) branches.push_back(n);
    }
    bool any = false;
    while (s_branch_pass(index, branches)) {
        any = true;
        size_t kept = 0;
        for (ocode_t *x : branches)
            if (x && is_branch_pseudo(x)) branches[kept++] = x;
        branches.resize(kept);
    }
    return any;
}

namespace {

// The predecessor edges of blocks, found by the block they come from: the
// block after an else-if chain has one for each arm, and a walk of its list
// for each arm's branch would take the square of the arms. An owner's
// index is made on first use and kept true by retargeting through it; a
// block's predecessors hold each block once.
struct pred_index {
    std::unordered_map<const basic_block *, std::unordered_map<const basic_block *, block_edge *>> of;

    std::unordered_map<const basic_block *, block_edge *> &edges(basic_block *owner) {
        auto [at, made] = of.try_emplace(owner);
        if (made)
            for (block_edge *e = owner->pred; e; e = e->next) at->second.try_emplace(e->node, e);
        return at->second;
    }
    // retarget_edge over the owner's predecessors.
    void retarget(basic_block *owner, basic_block *from, basic_block *to) {
        auto &edges_of = edges(owner);
        auto e = edges_of.find(from);
        KZ_ASSERT(e != edges_of.end() && "missing edge");
        if (from == to) return;
        block_edge *edge = e->second;
        edges_of.erase(e);
        if (edges_of.count(to)) {
            s_unlink_edge(&owner->pred, edge);
        } else {
            edge->node = to;
            edges_of.emplace(to, edge);
        }
    }
};

}  // namespace

bool block_branch_optimizations(basic_block *list) {
    bool changed = false;
    pred_index preds;
    for (basic_block *b = list; b; b = b->next) {
        ocode_t *c = b->eblock;
        basic_block *n = b->next;
        if (!is_conditional_pseudo(c) || !n) continue;
        if (n->bblock != n->eblock || n->bblock->type != OC_BRANCH || c->data.branch.block != n->next) continue;
        if (!one_edge(n->pred)) continue;
        KZ_ASSERT(n->pred->node == b);
        KZ_ASSERT(one_edge(n->succ) && "a lone branch with other than one successor");
        basic_block *s = n->succ->node;
        c->type = invert_branch_type(c->type);
        c->data.branch.block = n->bblock->data.branch.block;
        preds.retarget(s, n, b);
        retarget_edge(&b->succ, n, s);
        // n leaves the list with its branch.
        remove_instruction(n->bblock);
        unlink_block(n);
        free_basic_block(n);
        changed = true;
    }
    return changed;
}

}  // namespace kz
