// Procedural abstraction.
#include "optimizer/optkz_pa.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <new>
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
#include "optimizer/optkz_pa_dict.h"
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
    pa_occurrence *next;
};

struct pa_item {
    unsigned length;
    pa_occurrence *occurrences;
    pa_item *next;
};

// One call's working state.
struct pa_state {
    basic_block *blocks = nullptr;  // in node order; numbers from 0
    std::deque<basic_block> block_records;  // every block of the call
    int block_number = 0;
    pa_item *dictionary = nullptr;  // the items chosen, in order
    ocode_t *first = nullptr;
    ocode_t *last = nullptr;  // the list's end, where procedures go
    // The nodes of the blocks but those of in-line assembly functions, in
    // list order, with what the matching reads of each; a block's nodes are
    // the range its number gives.
    std::vector<ocode_t *> nodes;
    pa_sequences seq;
    std::vector<std::pair<int32_t, int32_t>> range;
    // The dictionary's records.
    std::vector<pa_item> item_records;
    std::vector<pa_occurrence> occurrence_records;
    // The key of the procedures' RETURN, once the first one has it.
    int32_t return_key = 0;
    // Nodes that carry a stack-usage record: no sequence takes them, so
    // that no record names a node moved into a procedure.
    std::unordered_set<const ocode_t *> recorded;
};

bool s_is_code(const ocode_t *n) { return n->type == OC_INST || is_branch_pseudo(n); }
bool s_is_real(const ocode_t *n) { return s_is_code(n) || n->type == OC_EFUNCT; }
ocode_t *s_real_from(ocode_t *n) {
    while (n && !s_is_real(n)) n = n->next;
    return n;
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

// What the first walk finds: where blocks begin, the nodes of in-line
// assembly functions and those whose block must stay, by node number, and
// every branch with the real node it goes to.
struct pa_marks {
    std::vector<uint8_t> leads, in_asm, frozen;
    std::vector<std::pair<ocode_t *, ocode_t *>> branches;
};

// Numbers the list as ocode_enumerate does, and marks it.
void s_pa_mark_leaders(pa_state &st, pa_marks &m) {
    // The first real node from a branch's target on. Most targets lie a
    // label or two before their code; the nodes of a longer run of labels
    // (nested ifs end in one as long as they are deep) are walked once and
    // kept, as every branch to one of them would walk the rest of the run.
    std::unordered_map<const ocode_t *, ocode_t *> far;
    auto real_from_target = [&far](ocode_t *n) {
        for (int steps = 0; n && !s_is_real(n); steps++, n = n->next) {
            if (steps < 8) continue;
            std::vector<ocode_t *> walked;
            ocode_t *real = n;
            for (; real && !s_is_real(real); real = real->next) {
                if (auto known = far.find(real); known != far.end()) {
                    real = known->second;
                    break;
                }
                walked.push_back(real);
            }
            for (const ocode_t *w : walked) far.emplace(w, real);
            return real;
        }
        return n;
    };
    std::vector<ocode_t *> leaders{st.first};
    auto lead = [&](ocode_t *n) {
        if (n) leaders.push_back(n);
    };
    int32_t count = 0;
    auto visit = [&](ocode_t *n) {
        KZ_ASSERT(!n->prev || n->prev->next == n);
        KZ_ASSERT(!n->next || n->next->prev == n);
        n->number = count++;
        m.in_asm.push_back(0);
        m.frozen.push_back(0);
    };
    for (ocode_t *n = st.first; n; n = n->next) {
        visit(n);
        if (n->type == OC_BFUNCT) {
            lead(n);
            if (n->data.funct.sym && n->data.funct.sym->has_inline_asm) {
                // The whole function stays untouched.
                while (n->next && n->type != OC_EFUNCT) {
                    m.in_asm.back() = 1;
                    n = n->next;
                    visit(n);
                }
                m.in_asm.back() = 1;
                continue;
            }
            lead(s_real_from(n->next));
            continue;
        }
        if (n->type == OC_EFUNCT) lead(n);
        if (is_branch_pseudo(n)) {
            ocode_t *target = real_from_target(get_branch_target(n));
            KZ_ASSERT(target != nullptr && "a branch without a target");
            lead(target);
            lead(s_real_from(n->next));
            m.branches.push_back({n, target});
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
            m.frozen.back() = 1;
            lead(s_real_from(n->next));
        } else if (is_return(n)) {
            lead(s_real_from(n->next));
        }
    }
    m.leads.assign(count, 0);
    for (const ocode_t *n : leaders) m.leads[n->number] = 1;
}

// A block ends: the last three of its nodes start no sequence.
void s_close_block(pa_state &st, basic_block *b, bool dropped, std::vector<basic_block *> &gone) {
    if (!b) return;
    const int32_t begin = st.range[b->number].first, end = static_cast<int32_t>(st.nodes.size());
    st.range[b->number].second = end;
    for (int32_t at = std::max(begin, end - 3); at < end; at++) st.seq.starts[at] = 0;
    if (dropped || begin == end) gone.push_back(b);
}

// The second walk: the blocks in node order with the nodes of each, and
// every label in a block taken out. The blocks of in-line assembly
// functions stay as they are, and leave the list with those that held
// only labels.
basic_block *s_pa_form_blocks(pa_state &st, const pa_marks &m) {
    std::vector<basic_block *> block_of(m.leads.size(), nullptr), gone;
    basic_block *head = nullptr, *tail = nullptr;
    bool dropped = false;
    int32_t before = -1;  // the arrays' index of the node before, when it is there
    st.range.assign(m.leads.size(), {0, 0});
    for (ocode_t *n = st.first, *next; n; n = next) {
        next = n->next;
        if (m.leads[n->number]) {
            s_close_block(st, tail, dropped, gone);
            basic_block *b = &st.block_records.emplace_back();
            b->number = st.block_number++;
            b->bblock = n;
            dlist_append(head, tail, b);
            st.range[b->number] = {static_cast<int32_t>(st.nodes.size()), 0};
            dropped = false;
        }
        block_of[n->number] = tail;
        if (n->no_optimize || (n->type == OC_INST && n->data.inst.ins->from_inline_asm) || m.frozen[n->number])
            tail->isImmutable = 1;
        if (m.in_asm[n->number]) dropped = true;
        if (!dropped && n->type == OC_LABEL) {
            if (n == st.first) st.first = next;
            remove_instruction(n);
            continue;
        }
        st.last = n;
        tail->eblock = n;
        // Never split a two-word instruction.
        if (before >= 0 && ocode_opcode(n) == WORD2) st.seq.ends[before] = 0;
        before = -1;
        if (dropped) continue;
        if (st.nodes.size() == static_cast<size_t>(st.range[tail->number].first)) tail->bblock = n;
        before = static_cast<int32_t>(st.nodes.size());
        st.nodes.push_back(n);
        st.seq.keys.push_back(n->pa_key);
        st.seq.starts.push_back(ocode_opcode(n) != WORD2);
        // A conditional branch or skip may not end a sequence.
        st.seq.ends.push_back(!(is_branch(n) && !is_unconditional_branch(n)));
    }
    s_close_block(st, tail, dropped, gone);
    while (st.last && st.last->next) st.last = st.last->next;
    for (const auto &[branch, target] : m.branches) {
        branch->data.branch.type = BLOCK_BRANCH;
        branch->data.branch.target_label = nullptr;
        branch->data.branch.block = block_of[target->number];
    }
    for (basic_block *b : gone) {
        if (b->prev)
            b->prev->next = b->next;
        else
            head = b->next;
        if (b->next) b->next->prev = b->prev;
    }
    return head;
}

basic_block *s_pa_calculate_basic_blocks(pa_state &st) {
    if (dump_procedural_abstraction) {
        puts("\n\nBEFORE PROCEDURAL ABSTRACTION\n");
        s_print_list(st.first);
    }
    if (!st.first) return nullptr;
    pa_marks marks;
    s_pa_mark_leaders(st, marks);
    basic_block *head = s_pa_form_blocks(st, marks);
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

// A node that abstraction makes takes the key of the nearest earlier equal
// node, else a new one. Equal nodes share one key throughout (the first
// keys go by equality, copies keep theirs and the occurrences of one item
// all change alike), so only whether an equal node exists matters. None
// does for a procedure's marks, nor for a call or jump, which names a
// procedure or a body made just now: they take new keys.
void s_new_key(ocode_t *n) { n->pa_key = s_next_key++; }

// A procedure's RETURN, at the list's end: the nearest equal node before it
// is looked for once a call, and every later one is equal to it.
void s_return_key(pa_state &st, ocode_t *ret) {
    if (!st.return_key) {
        for (ocode_t *p = ret->prev; p && !st.return_key; p = p->prev)
            if (s_is_code(p) && s_pa_compare_instructions(p, ret)) st.return_key = p->pa_key;
        if (!st.return_key) st.return_key = s_next_key++;
    }
    ret->pa_key = st.return_key;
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

// The keys the matching reads: on the first call for a list the nodes get
// theirs. A node with a stack-usage record starts and continues no
// sequence, so that no record names a node moved into a procedure.
void s_pa_sequence_keys(pa_state &st) {
    if (st.first && st.first->pa_key == 0) {
        s_pa_assign_keys(st.first);
        for (size_t at = 0; at < st.nodes.size(); at++) st.seq.keys[at] = st.nodes[at]->pa_key;
    }
    int32_t own_key = 0;
    if (!st.recorded.empty())
        for (size_t at = 0; at < st.nodes.size(); at++)
            if (st.recorded.count(st.nodes[at])) st.seq.keys[at] = --own_key;
}

// ---- matches ----

// What an item saves, in words: its occurrences' nodes, less a call of two
// words at each and the procedure's body and return.
long s_profit(unsigned length, int count) {
    return (static_cast<long>(count) - 1) * static_cast<long>(length) - 2L * count - 1;
}

// The items chosen among the blocks that take part: not immutable, and of
// more than two nodes.
void s_pa_create_dictionary(pa_state &st) {
    std::vector<basic_block *> blocks;
    for (basic_block *b = st.blocks; b; b = b->next) {
        const auto [first, end] = st.range[b->number];
        if (b->isImmutable || end - first <= 2) continue;
        blocks.push_back(b);
        st.seq.blocks.push_back({first, end});
    }
    std::vector<pa_found_item> found = pa_choose_repeats(st.seq, s_profit);
    size_t occurrences = 0;
    for (const pa_found_item &f : found) occurrences += f.occurrences.size();
    // Reserved whole: the records link to each other.
    st.item_records.resize(found.size());
    st.occurrence_records.resize(occurrences);
    pa_item **tail = &st.dictionary;
    pa_occurrence *o = st.occurrence_records.data();
    for (size_t k = 0; k < found.size(); k++) {
        pa_item *item = &st.item_records[k];
        item->length = found[k].length;
        pa_occurrence **link = &item->occurrences;
        for (const pa_found_occurrence &f : found[k].occurrences) {
            o->block = blocks[f.block];
            o->first = st.nodes[f.node];
            o->last = st.nodes[f.node + found[k].length - 1];
            *link = o;
            link = &o->next;
            o++;
        }
        *tail = item;
        tail = &item->next;
    }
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

void s_push_block(pa_state &st, ocode_t *first, ocode_t *last, int number) {
    basic_block *b = &st.block_records.emplace_back();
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
    ocode_t *begin = ocodeBFunct(sym, model->first->pos);
    objAppend(st.last, begin);
    s_new_key(begin);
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
        s_return_key(st, ret);
        body_last = ret;
    }
    ocode_t *efunct = ocodeEFunct(sym, body_last->pos);
    objAppend(begin, efunct);
    s_new_key(efunct);
    st.last = efunct;
    sym_end_function(sym, body_last->pos);
    int number = st.block_number;
    st.block_number += 3;
    s_push_block(st, efunct, efunct, number + 2);
    s_push_block(st, body_first, body_last, number + 1);
    basic_block *body = st.blocks;
    s_push_block(st, begin, begin, number);
    return body;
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
            s_new_key(first);
            if (!leaves) s_new_key(first->next);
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
    for (const pa_occurrence *o = item->occurrences; o; o = o->next) printf(" #%d", o->block->number);
    printf(")\n");
    int k = 0;
    for (const pa_occurrence *o = item->occurrences; o; o = o->next) {
        printf("********** MATCH %d\n", k++);
        for (const ocode_t *n = o->first;; n = n->next) {
            printf("%5ld: ", static_cast<long>(n->pa_key));
            printOcode(n, 1);
            if (n == o->last) break;
        }
    }
    printf("\n");
}

// Each item chosen, in order: none shares a node with another.
void s_pa_perform_abstraction(pa_state &st, sym_record *section) {
    for (pa_item *item = st.dictionary; item; item = item->next) {
        if (dump_procedural_abstraction) s_print_item(item);
        const pa_occurrence *model = item->occurrences;
        KZ_ASSERT(model != nullptr && "an item without an occurrence");
        bool leaves = s_is_leaving_end(model->last);
        sym_record *procedure = nullptr;
        basic_block *body = s_pa_create_procedure(st, section, model, leaves, &procedure);
        s_pa_replace_instructions(item, body, procedure, leaves);
    }
}

}  // namespace

int perform_procedural_abstraction(sym_record *section, ocode_t *first) {
    pa_state st;
    st.first = first;
    if (stk_analysis_flag)
        for (stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next) st.recorded.insert(e->inst);
    try {
        st.blocks = s_pa_calculate_basic_blocks(st);
        if (!st.blocks) return 0;
        s_pa_sequence_keys(st);
        s_pa_create_dictionary(st);
    } catch (const std::bad_alloc &) {
        post_error(101);
    }
    bool changed = st.dictionary != nullptr;
    s_pa_perform_abstraction(st, section);
    if (dump_procedural_abstraction) {
        puts("\n\nAFTER PROCEDURAL ABSTRACTION\n");
        s_print_list(st.first);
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
    return changed ? 1 : 0;
}

void pa_reset_for_tests() {
    s_next_key = 1;
    s_procedure_number = 0;
}

}  // namespace kz
