// Procedural abstraction.
#include "optimizer/optkz_pa.h"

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
    pa_occurrence *occurrences;
    pa_item *next;
};

// One call's working state.
struct pa_state {
    basic_block *blocks = nullptr;  // in node order; numbers from 0
    int block_number = 0;
    pa_item *dictionary = nullptr;
    ocode_t *first = nullptr;
    std::unordered_map<const basic_block *, int> count;  // nodes of each block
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

int s_count(const basic_block *b) {
    int n = 0;
    for (const ocode_t *p = b->bblock;; p = p->next) {
        n++;
        if (p == b->eblock) return n;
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
    for (basic_block *b = head; b; b = b->next) st.count[b] = s_count(b);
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

// The key of the nearest earlier equal node, else a new one.
void s_assign_key(ocode_t *n) {
    if (s_is_code(n))
        for (ocode_t *p = n->prev; p; p = p->prev)
            if (s_is_code(p) && s_pa_compare_instructions(p, n)) {
                n->pa_key = p->pa_key;
                return;
            }
    n->pa_key = s_next_key++;
}

void s_pa_assign_keys(ocode_t *first) {
    if (!first || first->pa_key != 0) return;
    for (ocode_t *n = first; n; n = n->next) s_assign_key(n);
}

// ---- matches ----


ocode_t *s_at(const basic_block *b, int i) {
    ocode_t *n = b->bblock;
    while (i-- > 0) n = n->next;
    return n;
}

bool s_within(const ocode_t *n, const pa_occurrence *o) {
    return n->number >= o->first->number && n->number <= o->last->number;
}

void s_pa_add_match_to_dictionary(pa_state &st, unsigned length, pa_occurrence *a, pa_occurrence *b) {
    pa_item **insert_at = &st.dictionary;
    for (pa_item *item = st.dictionary; item; item = item->next) {
        if (item->length >= length) insert_at = &item->next;
        if (item->length != length) continue;
        bool takes = false;
        for (pa_occurrence *o = item->occurrences; o; o = o->next)
            if (o->first == a->first || o->first == b->first) takes = true;
        if (!takes) continue;
        for (pa_occurrence *n : {a, b}) {
            bool present = false;
            for (pa_occurrence *o = item->occurrences; o; o = o->next) present |= o->first == n->first;
            if (present) {
                free(n);
                continue;
            }
            for (pa_occurrence *o = item->occurrences; o; o = o->next)
                if (s_within(n->first, o) || s_within(n->last, o)) n->overlap = 1;
            n->next = item->occurrences;
            item->occurrences = n;
            if (!n->overlap) item->count++;
        }
        return;
    }
    pa_item *item = s_new<pa_item>();
    item->length = length;
    item->count = 2;
    b->next = nullptr;
    a->next = b;
    item->occurrences = a;
    item->next = *insert_at;
    *insert_at = item;
}

bool s_is_leaving_end(const ocode_t *n);

void s_pa_find_match(pa_state &st, basic_block *A, int i, basic_block *B, int j) {
    ocode_t *p = s_at(A, i), *q = s_at(B, j);
    ocode_t *a_first = p, *b_first = q;
    std::vector<ocode_t *> run_a, run_b;
    while (p && q && p->pa_key == q->pa_key && !st.recorded.count(p) && !st.recorded.count(q)) {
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

void s_pa_compare_blocks(pa_state &st, basic_block *A, basic_block *B) {
    for (int i = 0; i < st.count[A] - 3; i++) {
        ocode_t *p = s_at(A, i);
        if (ocode_opcode(p) == WORD2) continue;
        for (int j = 0; j < st.count[B] - 3; j++) {
            ocode_t *q = s_at(B, j);
            if (ocode_opcode(q) == WORD2 || p == q) continue;
            s_pa_find_match(st, A, i, B, j);
        }
    }
}

void s_pa_create_dictionary(pa_state &st) {
    for (basic_block *A = st.blocks; A; A = A->next) {
        if (A->isImmutable || st.count[A] <= 2) continue;
        for (basic_block *B = A; B; B = B->next) {
            if (B->isImmutable || st.count[B] <= 2) continue;
            s_pa_compare_blocks(st, A, B);
        }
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
    copy->line = n->line;
    copy->file = n->file;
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
    sym_begin_function(sym, model->first->line, model->first->file);
    ocode_t *end = s_list_end(st.first);
    ocode_t *begin = ocodeBFunct(sym, model->first->line, model->first->file);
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
        ocode_t *ret = ocodeInst(ikz_RETURN(0), body_last->line, body_last->file);
        objAppend(begin, ret);
        s_assign_key(ret);
        body_last = ret;
    }
    ocode_t *efunct = ocodeEFunct(sym, body_last->line, body_last->file);
    objAppend(begin, efunct);
    s_assign_key(efunct);
    sym_end_function(sym, body_last->line, body_last->file);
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
