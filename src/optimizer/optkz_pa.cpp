// Procedural abstraction.
#include "optimizer/optkz_pa.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "codegen/genkz.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"
#include "common/assert.h"
#include "common/cerror.h"
#include "common/list.h"
#include "common/strutil.h"
#include "devices/mginst.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "optimizer/optkz.h"
#include "optimizer/optkz_block.h"
#include "options/options.h"

namespace kz {

namespace {

// Keys and procedure numbers live for the whole compilation.
int32_t s_next_key = 1;
unsigned long s_procedure_number = 0;

struct pa_occurrence {
    basic_block *block;
    ocode_t *first;
    ocode_t *last;
    uint8_t overlap;
    pa_occurrence *next;
};

struct pa_item {
    unsigned length;
    int count;
    unsigned long order;  // creation order: items of one length keep it
    pa_occurrence *occurrences;
    pa_item *next;
};

// One call's working state.
struct pa_state {
    basic_block *blocks = nullptr;  // in node order; numbers from 0
    int block_number = 0;
    pa_item *dictionary = nullptr;
    ocode_t *first = nullptr;
    // The nodes of each block in order, by block number: the pairwise
    // search reads them by position.
    std::vector<std::vector<ocode_t *>> nodes;
    // The dictionary's items of each length, the first of the list's order
    // that holds an occurrence starting at a node; and the last item of
    // each length, after which a new one of that length goes.
    std::unordered_map<unsigned, std::unordered_map<const ocode_t *, pa_item *>> item_of;
    std::unordered_map<unsigned, pa_item *> last_of_length;
    unsigned long items_made = 0;
    // Each item with the first node of each of its occurrences.
    struct held_hash {
        size_t operator()(const std::pair<const pa_item *, const ocode_t *> &k) const {
            return std::hash<const void *>()(k.first) * 31 + std::hash<const void *>()(k.second);
        }
    };
    std::unordered_set<std::pair<const pa_item *, const ocode_t *>, held_hash> held;
    std::vector<ocode_t *> run_a, run_b;  // the search's, kept for their room
    // Nodes that carry a stack-usage record: no sequence takes them, so
    // that no record names a node moved into a procedure.
    std::unordered_set<const ocode_t *> recorded;
};

template <class T> T *s_new(void) {
    T *r = static_cast<T *>(calloc(1, sizeof(T)));
    if (!r) post_error(101);
    return r;
}

bool s_is_code(const ocode_t *n) { return n->type == OC_INST || is_branch_pseudo(n); }
bool s_is_real(const ocode_t *n) { return s_is_code(n) || n->type == OC_EFUNCT; }
ocode_t *s_real_from(ocode_t *n) {
    while (n && !s_is_real(n)) n = n->next;
    return n;
}

std::vector<ocode_t *> s_block_nodes(const basic_block *b) {
    std::vector<ocode_t *> nodes;
    for (ocode_t *p = b->bblock;; p = p->next) {
        nodes.push_back(p);
        if (p == b->eblock) return nodes;
    }
}

void s_print_list(const ocode_t *first) {
    for (const ocode_t *n = first; n; n = n->next) printOcode(n, 1);
    puts("");
}

void s_print_block(const basic_block *b) {
    printf("BLOCK %d\n", b->number);
    puts("========================================================");
    for (const ocode_t *n = b->bblock; n; n = n == b->eblock ? nullptr : n->next) printOcode(n, 1);
    puts("========================================================\n");
}

bool s_is_branch_instruction(const ocode_t *n) {
    if (n->type != OC_INST) return false;
    switch (n->data.inst.ins->opcode) {
    case BRA:
    case GOTO:
    case BC:
    case BN:
    case BNC:
    case BNN:
    case BNOV:
    case BNZ:
    case BOV:
    case BZ:
    case RCALL: return true;
    default: return false;
    }
}

// ---- blocks ----

basic_block *s_pa_calculate_basic_blocks(pa_state &st) {
    ocode_t *first = st.first;
    if (dump_procedural_abstraction) {
        puts("\n\nBEFORE PROCEDURAL ABSTRACTION\n");
        s_print_list(first);
    }
    if (!first) return nullptr;
    int count = ocode_enumerate(first);
    std::vector<ocode_t *> leader(count, nullptr);
    std::vector<bool> in_asm(count, false);
    std::vector<bool> frozen(count, false);  // a block holding such a node is immutable
    auto lead = [&](ocode_t *n) {
        if (n) leader[n->number] = n;
    };
    lead(first);
    std::vector<std::pair<ocode_t *, ocode_t *>> branches;  // a branch and the real node it goes to
    for (ocode_t *n = first; n; n = n->next) {
        if (n->type == OC_BFUNCT) {
            lead(n);
            if (n->data.funct.sym && n->data.funct.sym->has_inline_asm) {
                // The whole function stays untouched.
                while (n->next && n->type != OC_EFUNCT) {
                    in_asm[n->number] = true;
                    n = n->next;
                }
                in_asm[n->number] = true;
                continue;
            }
            lead(s_real_from(n->next));
            continue;
        }
        if (n->type == OC_EFUNCT) lead(n);
        if (is_branch_pseudo(n)) {
            ocode_t *target = s_real_from(get_branch_target(n));
            KZ_ASSERT(target != nullptr && "a branch without a target");
            lead(target);
            lead(s_real_from(n->next));
            branches.push_back({n, target});
        } else if (is_skip_conditional(n)) {
            // The skipped instruction is a block of its own, so that no
            // sequence begins or ends under a skip.
            ocode_t *skipped = s_real_from(n->next);
            lead(skipped);
            if (skipped && skipped->type == OC_INST) {
                ocode_t *after = skipped->next;
                if (after && ocode_opcode(after) == WORD2) after = after->next;
                lead(s_real_from(after));
            }
        } else if (s_is_branch_instruction(n) || ocode_opcode(n) == RESET) {
            // A branch by a literal distance cannot move; its block stays.
            frozen[n->number] = true;
            lead(s_real_from(n->next));
        } else if (is_return(n)) {
            lead(s_real_from(n->next));
        }
    }
    // Blocks in node order.
    basic_block *head = nullptr, *tail = nullptr;
    std::vector<basic_block *> block_of(count, nullptr);
    std::unordered_set<basic_block *> dropped;
    for (ocode_t *n = first; n; n = n->next) {
        if (leader[n->number] == n) {
            basic_block *b = s_new<basic_block>();
            b->number = st.block_number++;
            b->bblock = n;
            dlist_append(head, tail, b);
        }
        block_of[n->number] = tail;
        tail->eblock = n;
        if (n->no_optimize || (n->type == OC_INST && n->data.inst.ins->from_inline_asm) || frozen[n->number])
            tail->isImmutable = 1;
        if (in_asm[n->number]) dropped.insert(tail);
    }
    for (const auto &[branch, target] : branches) {
        branch->data.branch.type = BLOCK_BRANCH;
        branch->data.branch.target_label = nullptr;
        branch->data.branch.block = block_of[target->number];
    }
    // Inline-assembly functions leave the list; labels leave the blocks.
    auto unlink = [&head](basic_block *b) {
        if (b->prev)
            b->prev->next = b->next;
        else
            head = b->next;
        if (b->next) b->next->prev = b->prev;
        free(b);
    };
    for (basic_block *b = head, *next; b; b = next) {
        next = b->next;
        if (dropped.count(b)) {
            unlink(b);
            continue;
        }
        ocode_t *end = b->eblock->next;
        for (ocode_t *n = b->bblock, *after; n != end; n = after) {
            after = n->next;
            if (n->type != OC_LABEL) continue;
            if (n == b->bblock && n == b->eblock) {
                b->bblock = b->eblock = nullptr;
            } else if (n == b->bblock) {
                b->bblock = after;
            } else if (n == b->eblock) {
                b->eblock = n->prev;
            }
            if (n == st.first) st.first = after;
            remove_instruction(n);
        }
        if (!b->bblock) unlink(b);
    }
    st.nodes.assign(st.block_number, {});
    for (basic_block *b = head; b; b = b->next) st.nodes[b->number] = s_block_nodes(b);
    if (dump_procedural_abstraction)
        for (basic_block *b = head; b; b = b->next) s_print_block(b);
    return head;
}

// ---- keys ----

bool s_same_operand(const operand &a, const operand &b) {
    if (a.type != b.type) return false;
    switch (a.type) {
    case NO_OP: return true;
    case SYMBOL_OP:
        return a.data.symbol.sym == b.data.symbol.sym && a.data.symbol.offset == b.data.symbol.offset &&
               a.reloc_type == b.reloc_type;
    case LITERAL_OP: return a.data.literal == b.data.literal;
    default: KZ_ASSERT(0 && "an operand of another type"); return false;
    }
}

ocode_t *s_target_node(const ocode_t *n) {
    const auto &b = n->data.branch;
    if (b.type == BLOCK_BRANCH) return b.block ? b.block->bblock : nullptr;
    return get_branch_target(n);
}

bool s_pa_compare_instructions(const ocode_t *a, const ocode_t *b) {
    if (a->type != b->type) return false;
    if (a->type == OC_INST) {
        const inst_t *x = a->data.inst.ins, *y = b->data.inst.ins;
        if (x->opcode != y->opcode) return false;
        for (int i = 0; i < 3; i++)
            if (hasOperand(x->opcode, _KZCXX, i) && !s_same_operand(x->operand[i], y->operand[i])) return false;
        return true;
    }
    if (a->type >= OC_BRANCH && a->type <= OC_BNN) return s_target_node(a) == s_target_node(b);
    if (a->type == OC_BTFBS || a->type == OC_BTFBC)
        return s_target_node(a) == s_target_node(b) && is_same_bit_test(a, b);
    return false;
}

// The key of the nearest earlier equal node, else a new one (for the
// nodes that abstraction makes).
void s_assign_key(ocode_t *n) {
    if (s_is_code(n))
        for (ocode_t *p = n->prev; p; p = p->prev)
            if (s_is_code(p) && s_pa_compare_instructions(p, n)) {
                n->pa_key = p->pa_key;
                return;
            }
    n->pa_key = s_next_key++;
}

// A hash that equal nodes share (by the fields the comparison reads; the
// bit-test details are left to the comparison).
size_t s_code_hash(const ocode_t *n) {
    size_t h = static_cast<size_t>(n->type);
    auto mix = [&h](size_t v) { h = (h ^ v) * 0x100000001B3ull; };
    if (n->type == OC_INST) {
        const inst_t *x = n->data.inst.ins;
        mix(static_cast<size_t>(x->opcode));
        for (int i = 0; i < 3; i++) {
            if (!hasOperand(x->opcode, _KZCXX, i)) continue;
            const operand &o = x->operand[i];
            mix(static_cast<size_t>(o.type));
            if (o.type == SYMBOL_OP) {
                mix(reinterpret_cast<size_t>(o.data.symbol.sym));
                mix(static_cast<size_t>(o.data.symbol.offset));
                mix(static_cast<size_t>(o.reloc_type));
            } else if (o.type == LITERAL_OP) {
                mix(static_cast<size_t>(o.data.literal));
            }
        }
        return h;
    }
    mix(reinterpret_cast<size_t>(s_target_node(n)));
    return h;
}

// Each code node takes the key of the nearest earlier equal node, else a
// new one. Equality is an equivalence, so the nearest earlier equal node's
// key is the first equal node's: one node of each class is kept, found
// through its hash.
void s_pa_assign_keys(ocode_t *first) {
    if (!first || first->pa_key != 0) return;
    std::unordered_map<size_t, std::vector<const ocode_t *>> classes;
    for (ocode_t *n = first; n; n = n->next) {
        if (!s_is_code(n)) {
            n->pa_key = s_next_key++;
            continue;
        }
        std::vector<const ocode_t *> &bucket = classes[s_code_hash(n)];
        const ocode_t *same = nullptr;
        for (const ocode_t *c : bucket)
            if (s_pa_compare_instructions(c, n)) {
                same = c;
                break;
            }
        if (same) {
            n->pa_key = same->pa_key;
        } else {
            n->pa_key = s_next_key++;
            bucket.push_back(n);
        }
    }
}

// ---- matches ----


bool s_within(const ocode_t *n, const pa_occurrence *o) {
    return n->number >= o->first->number && n->number <= o->last->number;
}

// The item that takes a match: of its length, the first in the list that
// holds an occurrence starting where one of the match's does.
pa_item *s_item_taking(pa_state &st, unsigned length, const pa_occurrence *a, const pa_occurrence *b) {
    auto group = st.item_of.find(length);
    if (group == st.item_of.end()) return nullptr;
    pa_item *found = nullptr;
    for (const pa_occurrence *n : {a, b}) {
        auto at = group->second.find(n->first);
        if (at != group->second.end() && (!found || at->second->order < found->order)) found = at->second;
    }
    return found;
}

void s_note_occurrence(pa_state &st, pa_item *item, const pa_occurrence *o) {
    st.item_of[item->length].try_emplace(o->first, item);
    st.held.insert({item, o->first});
}

void s_pa_add_match_to_dictionary(pa_state &st, unsigned length, pa_occurrence *a, pa_occurrence *b) {
    if (pa_item *item = s_item_taking(st, length, a, b)) {
        for (pa_occurrence *n : {a, b}) {
            if (st.held.count({item, n->first})) {
                free(n);
                continue;
            }
            for (pa_occurrence *o = item->occurrences; o; o = o->next)
                if (s_within(n->first, o) || s_within(n->last, o)) n->overlap = 1;
            n->next = item->occurrences;
            item->occurrences = n;
            if (!n->overlap) item->count++;
            s_note_occurrence(st, item, n);
        }
        return;
    }
    pa_item *item = s_new<pa_item>();
    item->length = length;
    item->count = 2;
    item->order = st.items_made++;
    b->next = nullptr;
    a->next = b;
    item->occurrences = a;
    // The list runs from the longest items down: a new item follows the
    // last one of the shortest length not below its own.
    pa_item **insert_at = &st.dictionary;
    pa_item *after = nullptr;
    for (auto &[l, last] : st.last_of_length)
        if (l >= length && (!after || l < after->length)) after = last;
    if (after) insert_at = &after->next;
    item->next = *insert_at;
    *insert_at = item;
    st.last_of_length[length] = item;
    s_note_occurrence(st, item, a);
    s_note_occurrence(st, item, b);
}

bool s_is_leaving_end(const ocode_t *n);

void s_pa_find_match(pa_state &st, basic_block *A, ocode_t *p, basic_block *B, ocode_t *q) {
    ocode_t *a_first = p, *b_first = q;
    std::vector<ocode_t *> &run_a = st.run_a, &run_b = st.run_b;
    run_a.clear();
    run_b.clear();
    bool any_recorded = !st.recorded.empty();
    while (p && q && p->pa_key == q->pa_key && !(any_recorded && (st.recorded.count(p) || st.recorded.count(q)))) {
        if (!run_a.empty() && (p == b_first || q == a_first)) break;
        run_a.push_back(p);
        run_b.push_back(q);
        p = p == A->eblock ? nullptr : p->next;
        q = q == B->eblock ? nullptr : q->next;
    }
    // Never split a two-word instruction; a conditional branch or skip
    // may not end a sequence.
    while (!run_a.empty()) {
        ocode_t *last = run_a.back();
        bool word2_follows = last->next && ocode_opcode(last->next) == WORD2;
        bool conditional = is_branch(last) && !is_unconditional_branch(last);
        if (!word2_follows && !conditional) break;
        run_a.pop_back();
        run_b.pop_back();
    }
    if (run_a.size() <= 2) return;
    pa_occurrence *oa = s_new<pa_occurrence>(), *ob = s_new<pa_occurrence>();
    oa->block = A;
    oa->first = run_a.front();
    oa->last = run_a.back();
    ob->block = B;
    ob->first = run_b.front();
    ob->last = run_b.back();
    s_pa_add_match_to_dictionary(st, static_cast<unsigned>(run_a.size()), oa, ob);
}

// Every pair of places (A at i, B at j) where a sequence may start, with B
// from A on in the list (within one block, any two places), is tried in the
// order of A, then B, then i, then j; a pair whose nodes have
// different keys starts nothing, so only the pairs of equal keys are made,
// from an index of the places of each key.
void s_pa_create_dictionary(pa_state &st) {
    struct place {
        int block;  // index in the list of blocks taking part
        int at;
    };
    std::vector<basic_block *> blocks;
    for (basic_block *b = st.blocks; b; b = b->next)
        if (!b->isImmutable && st.nodes[b->number].size() > 2) blocks.push_back(b);
    // The places where a sequence may start: not on a second word, and
    // with at least three nodes after it in the block.
    auto starts = [&](int k, int at) {
        return ocode_opcode(st.nodes[blocks[k]->number][at]) != WORD2;
    };
    auto last_start = [&](int k) { return static_cast<int>(st.nodes[blocks[k]->number].size()) - 3; };
    std::unordered_map<int32_t, std::vector<place>> places;
    for (int k = 0; k < static_cast<int>(blocks.size()); k++)
        for (int at = 0; at < last_start(k); at++)
            if (starts(k, at)) places[st.nodes[blocks[k]->number][at]->pa_key].push_back({k, at});
    struct pair {
        int block, i, j;
    };
    // The pairs of one A are made in the order of i, then of B and j; they
    // are put in the order of B, then i and j, by a stable distribution
    // over the blocks they name.
    std::vector<pair> pairs, ordered;
    std::vector<int> first_of(blocks.size(), -1);
    std::vector<int> touched;
    for (int a = 0; a < static_cast<int>(blocks.size()); a++) {
        const std::vector<ocode_t *> &an = st.nodes[blocks[a]->number];
        pairs.clear();
        for (int i = 0; i < last_start(a); i++) {
            if (!starts(a, i)) continue;
            const std::vector<place> &same = places[an[i]->pa_key];
            auto from = std::lower_bound(same.begin(), same.end(), a,
                                         [](const place &p, int block) { return p.block < block; });
            for (auto it = from; it != same.end(); ++it)
                if (it->block != a || it->at != i) pairs.push_back({it->block, i, it->at});
        }
        touched.clear();
        for (const pair &p : pairs) {
            if (first_of[p.block] < 0) touched.push_back(p.block);
            first_of[p.block] = first_of[p.block] < 0 ? 1 : first_of[p.block] + 1;
        }
        std::sort(touched.begin(), touched.end());
        int at = 0;
        for (int b : touched) {
            int n = first_of[b];
            first_of[b] = at;
            at += n;
        }
        ordered.resize(pairs.size());
        for (const pair &p : pairs) ordered[first_of[p.block]++] = p;
        for (int b : touched) first_of[b] = -1;
        for (const pair &p : ordered)
            s_pa_find_match(st, blocks[a], an[p.i], blocks[p.block], st.nodes[blocks[p.block]->number][p.j]);
    }
}

// ---- profit and order ----

long s_profit(const pa_item *item) {
    long count = item->count, length = static_cast<long>(item->length);
    return (count - 1) * length - 2 * count - 1;
}

bool s_before(const pa_item *a, const pa_item *b) {
    long pa = s_profit(a), pb = s_profit(b);
    if (pa != pb) return pa > pb;
    return a->length > b->length;
}

pa_item *s_merge_sort(pa_item *list) {
    if (!list || !list->next) return list;
    pa_item *slow = list, *fast = list->next;
    while (fast && fast->next) {
        slow = slow->next;
        fast = fast->next->next;
    }
    pa_item *second = slow->next;
    slow->next = nullptr;
    pa_item *a = s_merge_sort(list), *b = s_merge_sort(second);
    pa_item head{}, *tail = &head;
    while (a && b) {
        // The earlier stays first among equals.
        if (s_before(b, a)) {
            tail->next = b;
            b = b->next;
        } else {
            tail->next = a;
            a = a->next;
        }
        tail = tail->next;
    }
    tail->next = a ? a : b;
    return head.next;
}

void s_free_item(pa_item *item) {
    for (pa_occurrence *o = item->occurrences, *next; o; o = next) {
        next = o->next;
        free(o);
    }
    free(item);
}

// ---- abstraction ----

bool s_is_leaving_end(const ocode_t *n) {
    switch (ocode_opcode(n)) {
    case RETURN:
    case RETLW:
    case RETFIE:
    case ADDULNK:
    case SUBULNK: return true;
    default: return is_unconditional_branch(n) != 0;
    }
}

ocode_t *s_copy_node(const ocode_t *n) {
    ocode_t *copy = ocodeCreate();
    copy->type = n->type;
    copy->pos = n->pos;
    copy->rule = n->rule;
    copy->pa_key = n->pa_key;
    if (n->type == OC_INST)
        // A record of its own: no record is shared by two nodes.
        copy->data.inst.ins = inst_copy(n->data.inst.ins);
    else
        copy->data.branch = n->data.branch;
    return copy;
}

ocode_t *s_list_end(ocode_t *n) {
    while (n->next) n = n->next;
    return n;
}

void s_push_block(pa_state &st, ocode_t *first, ocode_t *last, int number) {
    basic_block *b = s_new<basic_block>();
    b->number = number;
    b->bblock = first;
    b->eblock = last;
    b->isImmutable = 1;
    b->next = st.blocks;
    if (st.blocks) st.blocks->prev = b;
    st.blocks = b;
}

// The procedure after the section's last node; returns its body block.
basic_block *s_pa_create_procedure(pa_state &st, sym_record *section, const pa_occurrence *model, bool leaves,
                                   sym_record **procedure) {
    char name[40];
    snprintf(name, sizeof name, "__pa_%lu", s_procedure_number++);
    sym_record *sym = sym_create_symbol(name, type_copy(default_function_type), INTERNAL_LINKAGE, STATIC);
    sym->section_known = 1;
    const char *scn_name =
        section && section->kind == SECTION_CHANGE && section->data.section ? section->data.section->name : "";
    sym->section_name = kz_strdup(scn_name ? scn_name : "");
    *procedure = sym;
    sym_begin_function(sym, model->first->pos);
    ocode_t *end = s_list_end(st.first);
    ocode_t *begin = ocodeBFunct(sym, model->first->pos);
    objAppend(end, begin);
    s_assign_key(begin);
    ocode_t *body_first = nullptr, *body_last = nullptr;
    for (ocode_t *n = model->first;; n = n->next) {
        ocode_t *copy = s_copy_node(n);
        objAppend(begin, copy);
        if (!body_first) body_first = copy;
        body_last = copy;
        if (n == model->last) break;
    }
    if (!leaves) {
        ocode_t *ret = ocodeInst(ikz_RETURN(0), body_last->pos);
        objAppend(begin, ret);
        s_assign_key(ret);
        body_last = ret;
    }
    ocode_t *efunct = ocodeEFunct(sym, body_last->pos);
    objAppend(begin, efunct);
    s_assign_key(efunct);
    sym_end_function(sym, body_last->pos);
    int number = st.block_number;
    st.block_number += 3;
    s_push_block(st, efunct, efunct, number + 2);
    s_push_block(st, body_first, body_last, number + 1);
    basic_block *body = st.blocks;
    s_push_block(st, begin, begin, number);
    return body;
}

bool s_shares_node(const pa_occurrence *a, const pa_occurrence *b) {
    long la = a->last->number - a->first->number, lb = b->last->number - b->first->number;
    const pa_occurrence *shorter = la <= lb ? a : b, *longer = la <= lb ? b : a;
    return s_within(shorter->first, longer) || s_within(shorter->last, longer);
}

void s_pa_remove_overlaps(pa_item *item) {
    for (pa_item **p = &item->next; *p;) {
        bool overlaps = false;
        for (pa_occurrence *o = (*p)->occurrences; o && !overlaps; o = o->next) {
            if (o->overlap) continue;
            for (pa_occurrence *m = item->occurrences; m && !overlaps; m = m->next)
                if (!m->overlap && s_shares_node(o, m)) overlaps = true;
        }
        if (overlaps) {
            pa_item *gone = *p;
            *p = gone->next;
            s_free_item(gone);
        } else {
            p = &(*p)->next;
        }
    }
}

void s_set_instruction(ocode_t *n, inst_t *ins) {
    if (n->type == OC_INST) inst_free(n->data.inst.ins);
    n->type = OC_INST;
    n->data.inst.ins = ins;
}

void s_pa_replace_instructions(pa_item *item, basic_block *body, sym_record *procedure, bool leaves) {
    int32_t first_key = 0, second_key = 0;
    bool keyed = false;
    for (pa_occurrence *o = item->occurrences; o; o = o->next) {
        if (o->overlap) continue;
        ocode_t *first = o->first;
        KZ_ASSERT(first->next && first->next != o->last->next && first->next->next &&
                  "an occurrence of fewer than three nodes");
        ocode_t *stop = o->last->next;
        ocode_t *rest;
        if (leaves) {
            if (first->type == OC_INST) inst_free(first->data.inst.ins);
            first->type = OC_BRANCH;
            first->data.branch = {};
            first->data.branch.type = BLOCK_BRANCH;
            first->data.branch.block = body;
            rest = first->next;
        } else {
            s_set_instruction(first, ikz_CALL(procedure, 0, 0));
            s_set_instruction(first->next, ikz_CALL2(procedure, 0, 0));
            rest = first->next->next;
        }
        for (ocode_t *n = rest, *next; n != stop; n = next) {
            next = n->next;
            remove_instruction_from_block(o->block, n);
        }
        if (!keyed) {
            s_assign_key(first);
            if (!leaves) s_assign_key(first->next);
            first_key = first->pa_key;
            second_key = leaves ? 0 : first->next->pa_key;
            keyed = true;
        } else {
            first->pa_key = first_key;
            if (!leaves) first->next->pa_key = second_key;
        }
    }
}

void s_print_item(const pa_item *item) {
    printf("%ld Matching instructions (Blocks", static_cast<long>(item->length));
    for (const pa_occurrence *o = item->occurrences; o; o = o->next)
        if (!o->overlap) printf(" #%d", o->block->number);
    printf(")\n");
    int k = 0;
    for (const pa_occurrence *o = item->occurrences; o; o = o->next) {
        if (o->overlap) continue;
        printf("********** MATCH %d\n", k++);
        for (const ocode_t *n = o->first;; n = n->next) {
            printf("%5ld: ", static_cast<long>(n->pa_key));
            printOcode(n, 1);
            if (n == o->last) break;
        }
    }
    printf("\n");
}

void s_pa_perform_abstraction(pa_state &st, sym_record *section) {
    for (pa_item *item = st.dictionary; item; item = item->next) {
        if (dump_procedural_abstraction) s_print_item(item);
        pa_occurrence *model = item->occurrences;
        while (model && model->overlap) model = model->next;
        KZ_ASSERT(model != nullptr && "an item without an occurrence of its own");
        bool leaves = s_is_leaving_end(model->last);
        sym_record *procedure = nullptr;
        basic_block *body = s_pa_create_procedure(st, section, model, leaves, &procedure);
        s_pa_remove_overlaps(item);
        s_pa_replace_instructions(item, body, procedure, leaves);
    }
}

}  // namespace

int perform_procedural_abstraction(sym_record *section, ocode_t *first) {
    pa_state st;
    st.first = first;
    if (stk_analysis_flag)
        for (stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next) st.recorded.insert(e->inst);
    st.blocks = s_pa_calculate_basic_blocks(st);
    if (!st.blocks) return 0;
    s_pa_assign_keys(st.first);
    s_pa_create_dictionary(st);
    st.dictionary = s_merge_sort(st.dictionary);
    // Cut before the first item that saves nothing.
    for (pa_item **p = &st.dictionary; *p; p = &(*p)->next)
        if (s_profit(*p) <= 0) {
            for (pa_item *item = *p, *next; item; item = next) {
                next = item->next;
                s_free_item(item);
            }
            *p = nullptr;
            break;
        }
    bool changed = st.dictionary != nullptr;
    s_pa_perform_abstraction(st, section);
    if (dump_procedural_abstraction) {
        puts("\n\nAFTER PROCEDURAL ABSTRACTION\n");
        s_print_list(st.first);
    }
    for (pa_item *item = st.dictionary, *next; item; item = next) {
        next = item->next;
        s_free_item(item);
    }
    for (basic_block *b = st.blocks; b; b = b->next) {
        ocode_t *e = b->eblock;
        if (!is_branch_pseudo(e)) continue;
        KZ_ASSERT(e->data.branch.type == BLOCK_BRANCH && e->data.branch.block != nullptr);
        ocode_t *target = e->data.branch.block->bblock;
        ocode_t *label = objInsertLabel(target);
        if (target == st.first) st.first = label;
        e->data.branch.type = BLABEL_BRANCH;
        e->data.branch.block = nullptr;
        e->data.branch.target_label = label;
    }
    for (basic_block *b = st.blocks, *next; b; b = next) {
        next = b->next;
        free(b);
    }
    return changed ? 1 : 0;
}

void pa_reset_for_tests() {
    s_next_key = 1;
    s_procedure_number = 0;
}

}  // namespace kz
