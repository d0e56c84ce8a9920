// The optimizer driver: applying the varlocate requests, the canonical
// register references and the passes run over each code section.
#include "optimizer/optkz.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "codegen/genkz.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "codegen/stkanalysis.h"
#include "codegen/target.h"
#include "common/assert.h"
#include "common/list.h"
#include "common/cerror.h"
#include "common/strutil.h"
#include "devices/mginst.h"
#include "frontend/symtbl.h"
#include "optimizer/optkz_block.h"
#include "optimizer/optkz_copy.h"
#include "optimizer/optkz_dead.h"
#include "optimizer/optkz_pa.h"
#include "optimizer/optkz_rstore.h"
#include "optimizer/optkz_banking.h"
#include "optimizer/optkz_branch.h"
#include "optimizer/optkz_peephole.h"
#include "optimizer/optkz_straighten.h"

namespace kz {

namespace {


// The pragma hands the section as the string literal it was written as; the
// section's name is what the quotes enclose, so that it compares equal to
// the name of the section a variable lies in.
char *s_section_name_of(char *text) {
    size_t n = strlen(text);
    if (n < 2 || text[0] != '"' || text[n - 1] != '"') return text;
    std::string name(text + 1, n - 2);
    return kz_strdup(name.c_str());
}

// Newest request first, so of two requests of one kind for a variable the
// oldest is applied last and stays in force.
void s_apply_varlocate_requests() {
    for (varlocate_item *item = opt_varlocate_list(); item; item = item->next) {
        sym_record *sym = sym_lookup_sym(item->name, 0);
        if (!sym) {
            yywarning("symbol '%s' unknown in varlocate", item->name);
            continue;
        }
        switch (item->kind) {
        case VARLOCATE_SECTION:
            sym->section_known = 1;
            sym->section_name = s_section_name_of(item->sname);
            break;
        case VARLOCATE_BANK:
            sym->bank_known = 1;
            sym->bank_number = item->bank;
            break;
        default: KZ_ASSERT(0 && "varlocate request kind");
        }
    }
}

// The registers' bytes by their one name (the math registers' bytes are the
// target model's, target_math_byte_aliases).
const byte_alias s_canonical_refs[] = {
    {&FSR0Hsym, 0, &FSR0Lsym, 1},   {&POSTINC0sym, 1, &INDF0sym, 0}, {&POSTDEC0sym, 1, &POSTINC0sym, 0},
    {&POSTDEC0sym, 2, &INDF0sym, 0}, {&FSR0sym, 0, &FSR0Lsym, 0},     {&FSR0sym, 1, &FSR0Lsym, 1},
    {&FSR1Hsym, 0, &FSR1Lsym, 1},   {&FSR1sym, 0, &FSR1Lsym, 0},     {&FSR1sym, 1, &FSR1Lsym, 1},
    {&FSR2Hsym, 0, &FSR2Lsym, 1},   {&FSR2sym, 0, &FSR2Lsym, 0},     {&FSR2sym, 1, &FSR2Lsym, 1},
    {&PRODHsym, 0, &PRODLsym, 1},   {&PRODsym, 0, &PRODLsym, 0},     {&PRODsym, 1, &PRODLsym, 1},
    {&TBLPTRHsym, 0, &TBLPTRLsym, 1}, {&TBLPTRUsym, 0, &TBLPTRLsym, 2},
};

// One row of the canonical references whose key is the reference, or null.
const byte_alias *s_canonical_row(const sym_record *sym, int32_t offset) {
    for (const byte_alias &r : s_canonical_refs)
        if (sym == *r.sym && offset == r.offset) return &r;
    for (const byte_alias &r : target_math_byte_aliases())
        if (sym == *r.sym && offset == r.offset) return &r;
    return nullptr;
}

void s_normalize_operand(operand &o) {
    if (o.type == SYMBOL_OP) normalize_symref(&o.data.symbol.sym, &o.data.symbol.offset);
}

// The second word of a two-word instruction at node.
ocode_t *s_second_word(ocode_t *node) {
    KZ_ASSERT(node->next != nullptr && ocode_opcode(node->next) == WORD2);
    return node->next;
}

// The section records of the code sections that hold code, in the order of
// the master list (a code section is marked there once).
template <class F> void s_for_each_code_section(F f) {
    if (!master_symbol_list) return;
    for (sym_record **p = list_first_t<sym_record *>(master_symbol_list); p; p = list_next_t(p)) {
        const sym_record *r = *p;
        if (r->kind != SECTION_CHANGE) continue;
        section_record *scn = r->data.section;
        if (scn && scn->kind == CODE_SCN && scn->ocode) f(scn);
    }
}

bool s_is_function_node(const ocode_t *n) {
    return n->type == OC_LABEL || n->type == OC_BFUNCT || n->type == OC_EFUNCT || n->type == OC_INST ||
           (n->type >= OC_BRANCH && n->type <= OC_BTFBC);
}

// Links the functions' lists into one again, in function-list order.
void s_link_functions(function_entry *list) {
    for (function_entry *e = list; e && e->next; e = e->next) {
        ocode_t *end = e->bfunct;
        while (end->next) end = end->next;
        end->next = e->next->bfunct;
        e->next->bfunct->prev = end;
    }
}

// The passes over a section's code, or over one function's code as if it
// were all its section held; the code's new head.
ocode_t *s_optimize_code(section_record *scn, ocode_t *head) {
    head = convert_literal_branches(head);
    if (global_optimize_flag) {
        // Nodes in front of the first function stay linked in front of it.
        ocode_t *before = head;
        while (before && before->type != OC_BFUNCT) before = before->next;
        before = before ? before->prev : nullptr;
        function_entry *functions = build_function_list(head);
        KZ_ASSERT(functions != nullptr && "code without a function");
        for (function_entry *e = functions; e; e = e->next)
            if (!e->sym->has_inline_asm) optimize_function(e);
        s_link_functions(functions);
        if (before) {
            before->next = functions->bfunct;
            functions->bfunct->prev = before;
        }
        if (do_procedural_abstraction)
            for (int i = 0; i < procedural_abstraction_count; i++)
                if (!perform_procedural_abstraction(scn->first_record, functions->bfunct)) break;
        post_process_peephole_optimizations(functions->bfunct);
        free_function_list(functions);
    }
    return resolve_branches(head);
}

void s_optimize_section(section_record *scn) { scn->ocode = s_optimize_code(scn, scn->ocode); }

void s_normalize_code(ocode_t *code) {
    for (ocode_t *n = code; n; n = n->next) {
        if (n->type == OC_BTFBS || n->type == OC_BTFBC) {
            auto &d = n->data.branch.data;
            if (is_bit_test_of_symbol(n)) normalize_symref(&d.sym, &d.offset);
            continue;
        }
        if (n->type != OC_INST) continue;
        inst_t *ins = n->data.inst.ins;
        if (hasOperandOne(ins->opcode, _KZCXX)) s_normalize_operand(ins->operand[0]);
        switch (ins->opcode) {
        case MOVFF:
            n = s_second_word(n);
            s_normalize_operand(n->data.inst.ins->operand[0]);
            break;
        case LFSR:
            s_normalize_operand(ins->operand[1]);
            n = s_second_word(n);
            s_normalize_operand(n->data.inst.ins->operand[0]);
            break;
        case CALL:
        case GOTO: n = s_second_word(n); break;
        default: break;
        }
    }
}

// The code sections that have had a function optimized on its own, each
// with the labels branch resolution made for it, in the order made.
std::unordered_map<const section_record *, std::vector<sym_record *>> s_late_labels;
std::vector<sym_record *> *s_label_collector = nullptr;

void s_collect_label(sym_record *label) { s_label_collector->push_back(label); }

// Frees the nodes in front of a function's OC_BFUNCT: the optimizer keeps
// those of a section's first function only.
ocode_t *s_drop_nodes_before_function(ocode_t *code) {
    ocode_t *begin = code;
    while (begin && begin->type != OC_BFUNCT) begin = begin->next;
    if (begin == code) return code;
    if (begin) {
        begin->prev->next = nullptr;
        begin->prev = nullptr;
    }
    ocode_release_list(code);
    return begin;
}

}  // namespace

void normalize_symref(sym_record **sym, int32_t *offset) {
    if (!FSR0Hsym) return;
    // No replacement is itself a key, so one lookup suffices.
    if (const byte_alias *r = s_canonical_row(*sym, *offset)) {
        *sym = *r->to;
        *offset = r->to_offset;
    }
}

void normalize_all_symrefs() {
    s_for_each_code_section([](section_record *scn) { s_normalize_code(scn->ocode); });
}

function_entry *build_function_list(ocode_t *head) {
    function_entry *first = nullptr, *last = nullptr;
    ocode_t *n = head;
    while (n && n->type != OC_BFUNCT) n = n->next;
    while (n) {
        KZ_ASSERT(n->type == OC_BFUNCT);
        function_entry *e = static_cast<function_entry *>(calloc(1, sizeof(function_entry)));
        if (!e) post_error(101);
        e->sym = n->data.funct.sym;
        e->bfunct = n;
        dlist_append(first, last, e);
        n->prev = nullptr;
        ocode_t *p = n;
        while (p->type != OC_EFUNCT) {
            ocode_t *next = p->next;
            KZ_ASSERT(next != nullptr && "function without end");
            if (!s_is_function_node(next)) {
                p->next = next->next;
                if (next->next) next->next->prev = p;
                continue;
            }
            p = next;
        }
        ocode_t *after = p->next;
        p->next = nullptr;
        if (after) after->prev = nullptr;
        n = after;
        while (n && n->type != OC_BFUNCT) n = n->next;
    }
    return first;
}

void free_function_list(function_entry *list) {
    while (list) {
        function_entry *next = list->next;
        free(list);
        list = next;
    }
}

namespace {

// Repeats a pass while it reports a change; whether it reported any.
template <class F> bool s_until_unchanged(F pass) {
    bool any = false;
    while (pass()) any = true;
    return any;
}

}  // namespace

void dumpBasicBlocks(basic_block *blocks) {
    auto edges = [](const block_edge *e) {
        if (!e) {
            printf("none\n");
            return;
        }
        for (; e; e = e->next) printf("#%d ", e->node->number);
    };
    for (basic_block *b = blocks; b; b = b->next) {
        printf("\nBLOCK #%d:\n", b->number);
        printf("    predecessors: ");
        edges(b->pred);
        printf("\n    successors: ");
        edges(b->succ);
        printf("\n");
        for (ocode_t *n = b->bblock; n; n = n->next) printOcode(n, 1);
    }
}

void optimize_function(function_entry *function) {
    ocode_t *first = function->bfunct;
    int counter = 1;
    for (int iteration = 0;; iteration++) {
        bool changed = false;
        if (do_branch_optimizations)
            changed |= branch_optimizations(first);
        else
            ocode_enumerate(first);
        basic_block *blocks = calculate_basic_blocks(first, &counter);
        if (dump_assembly_level_basic_blocks) {
            puts("\n\n++++++++++ Dump of assembly level basic blocks");
            dumpBasicBlocks(blocks);
            puts("\n++++++++++ end of assembly level basic block dump");
        }
        // The peephole and banking passes rewrite inside blocks and never
        // call for another iteration.
        for (basic_block *b = blocks; b; b = b->next)
            while (peephole_optimizations(b)) {
            }
        if (do_banking_optimizations || do_wreg_tracking) optimize_banking(blocks);
        if (do_code_straightening) changed |= s_until_unchanged([&] { return straighten(blocks, &counter); });
        if (do_tail_merging) changed |= s_until_unchanged([&] { return tail_merging(blocks, &counter); });
        if (do_branch_optimizations) changed |= s_until_unchanged([&] { return block_branch_optimizations(blocks); });
        if (do_unreachable_code_removal)
            changed |= s_until_unchanged([&] { return unreachable_code_removal(blocks); });
        if (do_copy_propagation && opt_copy_propagation(blocks)) changed = true;
        if (do_redundant_store_elimination && opt_redundant_store_elimination(blocks)) changed = true;
        if (do_dead_code_removal && dead_code_may_remove(blocks)) {
            rejoin_basic_blocks(blocks);
            free_basic_blocks(blocks);
            blocks = calculate_basic_blocks(first, &counter);
            if (remove_dead_code(function->sym, blocks)) changed = true;
        } else {
            // A new cut would give the code back as these blocks join it,
            // each branch's label in front of the same node; only the
            // block numbers of later rounds tell it was made.
            advance_block_counter(blocks, &counter);
        }
        convert_block_branches(blocks);
        free_basic_blocks(blocks);
        if (iteration >= 9 || !changed) break;
    }
}

namespace {

bool s_can_carry_record(const ocode_t *n) { return n->type == OC_INST && n->data.inst.ins->opcode != WORD2; }

// The instruction that takes over the stack-usage records of a node that
// goes away: the next one after it, else the nearest one before it.
ocode_t *s_record_heir(const ocode_t *node) {
    for (ocode_t *n = node->next; n; n = n->next)
        if (s_can_carry_record(n)) return n;
    for (ocode_t *n = node->prev; n; n = n->prev)
        if (s_can_carry_record(n)) return n;
    return nullptr;
}

}  // namespace

void remove_instruction(ocode_t *node) {
    if (!node || node->no_optimize) return;
    if (stk_analysis_flag && s_can_carry_record(node)) stk_analysis_node_removed(node, s_record_heir(node));
    if (node->prev) node->prev->next = node->next;
    if (node->next) node->next->prev = node->prev;
    if (node->type == OC_LABEL && node->data.label.sym && node->data.label.sym->kind == LABEL &&
        node->data.label.sym->data.label == node)
        node->data.label.sym->data.label = nullptr;
    ocodeFree(node);
}

void optimize_assembly() {
    s_apply_varlocate_requests();
    normalize_all_symrefs();
    s_for_each_code_section(s_optimize_section);
}

ocode_t *optimize_function_code(section_record *scn, ocode_t *code) {
    auto [labels, first] = s_late_labels.try_emplace(scn);
    if (global_optimize_flag && !first) code = s_drop_nodes_before_function(code);
    s_normalize_code(code);
    s_label_collector = &labels->second;
    sym_collect_temp_labels(s_collect_label);
    try {
        code = s_optimize_code(scn, code);
    } catch (...) {
        sym_collect_temp_labels(nullptr);
        throw;
    }
    sym_collect_temp_labels(nullptr);
    return code;
}

void number_late_labels() {
    if (master_symbol_list)
        for (sym_record **p = list_first_t<sym_record *>(master_symbol_list); p; p = list_next_t(p)) {
            const sym_record *r = *p;
            if (r->kind != SECTION_CHANGE || !r->data.section || r->data.section->kind != CODE_SCN) continue;
            auto labels = s_late_labels.find(r->data.section);
            if (labels == s_late_labels.end()) continue;
            for (sym_record *label : labels->second) sym_number_temp_label(label);
            s_late_labels.erase(labels);
        }
    KZ_ASSERT(s_late_labels.empty() && "code of a section the master list lacks");
}

void forget_late_labels() {
    s_late_labels.clear();
    s_label_collector = nullptr;
}

}  // namespace kz
