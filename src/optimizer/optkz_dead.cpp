// Dead-code removal over the use-definition chains.
#include "optimizer/optkz_dead.h"

#include <cstring>
#include <vector>

#include "codegen/genkz.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "optimizer/optkz_avail.h"
#include "optimizer/optkz_block.h"
#include "optimizer/optkz_dfa_flow.h"
#include "optimizer/optkz_dfa_refs.h"
#include "translate/trnkz.h"

namespace kz {

namespace {

// Marks a node essential, with the second word of a two-word instruction.
void s_mark(ocode_t *node) {
    node->dce_flags |= DCE_ESSENTIAL;
    switch (ocode_opcode(node)) {
    case CALL:
    case GOTO:
    case LFSR:
    case MOVFF:
    case MOVSF:
    case MOVSS:
        if (node->next) node->next->dce_flags |= DCE_ESSENTIAL;
        break;
    default: break;
    }
}

bool s_essential(const ocode_t *node) { return node->dce_flags & DCE_ESSENTIAL; }


void s_initialize_essential(const type_record *return_type, basic_block *blocks, bitset_map *defs,
                            bitset_map *uses, const dfa_flow *flow) {
    basic_block *exit = last_block(blocks);
    std::vector<uint32_t> in;
    if (exit) opt_flow_defs_reaching(flow, exit, in);
    for (uint32_t d : in)
        if (is_def_essential(return_type, defs->ref[d])) s_mark(defs->ref[d]->oc);
    for (uint32_t i = 0; i < defs->nrefs; i++)
        if (defs->ref[i]->type == SYM_REF && is_volatile_sym(defs->ref[i]->sym)) s_mark(defs->ref[i]->oc);
    // A read of a volatile object has an effect of its own (it can clear a
    // flag or take a byte from a receive buffer), whether or not anything
    // uses the value read.
    for (uint32_t i = 0; i < uses->nrefs; i++)
        if (uses->ref[i]->type == SYM_REF && is_volatile_sym(uses->ref[i]->sym)) s_mark(uses->ref[i]->oc);
    for (basic_block *b = blocks; b; b = b->next) {
        ocode_t *last = nullptr;
        for (ocode_t *n = b->bblock; n; n = n->next) {
            last = n;
            switch (ocode_opcode(n)) {
            case CALL:
            case RCALL:
            case CALLW:
            case TBLWT:
            case TBLWTPOSTINC:
            case TBLWTPOSTDEC:
            case TBLWTPREINC: s_mark(n); break;
            default: break;
            }
        }
        if (last && ((last->type >= OC_BRANCH && last->type <= OC_BTFBC) || is_skip_conditional(last) ||
                     is_return(last)))
            s_mark(last);
    }
}

}  // namespace

bool is_def_essential(const type_record *return_type, const dfa_ref *def) {
    switch (def->type) {
    case CC_REF: return false;
    case PTR_REF:
    case CALL_REF: return true;
    default: break;
    }
    KZ_ASSERT(def->type == SYM_REF && "reference type");
    const sym_record *sym = def->sym;
    if (sym->kind == VARIABLE && sym->data.var.sclass == OVERLAY) return false;
    if (sym == TBLPTRLsym || sym == TABLATsym || sym == BSRsym) return false;
    if (sym == WREGsym) return return_type && ll_sizeof_type(return_type) == 1;
    if (sym->kind == VARIABLE && sym->data.var.sclass == STATIC)
        return strncmp(sym->name, "__tmp", 5) != 0;
    if (sym->linkage == EXTERNAL_LINKAGE) return true;
    KZ_ASSERT(0 && "a definition of a symbol that is neither static nor external reaches the end");
    return true;
}

int opt_dead_code_removal(const type_record *return_type, basic_block *blocks, bitset_map *defs, bitset_map *uses) {
    // What is essential is the closure of the first essential nodes along
    // the use-definition chains, whatever the order of the walk; the
    // backward pass finds it without making the chains.
    dfa_flow *flow = opt_flow_build(blocks, defs, uses);
    s_initialize_essential(return_type, blocks, defs, uses, flow);
    opt_flow_mark_suppliers(flow, s_essential, s_mark);
    opt_flow_free(flow);
    int removed = 0;
    for (basic_block *b = blocks, *bnext; b; b = bnext) {
        bnext = b->next;
        for (ocode_t *n = b->bblock, *next; n; n = next) {
            next = n == b->eblock ? nullptr : n->next;
            if ((n->dce_flags & DCE_ESSENTIAL) || n->no_optimize) {
                n->uses = nullptr;
                continue;
            }
            bool last = next == nullptr;
            remove_instruction_from_block(b, n);
            removed = 1;
            if (last) break;
        }
    }
    return removed;
}

bool dead_code_may_remove(const basic_block *blocks) {
    // The essential marks only accumulate from round to round, and only a
    // node without one goes: when every node has one (or must stay), the
    // analysis would find nothing to remove.
    for (const basic_block *b = blocks; b; b = b->next)
        for (const ocode_t *n = b->bblock; n; n = n->next)
            if (!s_essential(n) && !n->no_optimize) return true;
    return false;
}

bool remove_dead_code(sym_record *function, basic_block *blocks) {
    if (!dead_code_may_remove(blocks)) return false;
    type_record *rt = type_function_return_type(function->data.var.type);
    bitset_map *defs = opt_bitmap_defs(blocks);
    bitset_map *uses = opt_bitmap_uses(blocks);
    bool removed = opt_dead_code_removal(rt, blocks, defs, uses) != 0;
    type_free(rt);
    free_bitset_map(defs);
    free_bitset_map(uses);
    return removed;
}

}  // namespace kz
