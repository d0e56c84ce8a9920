// Dead-code removal over the use-definition chains.
#include "optimizer/optkz_dead.h"

#include <cstdio>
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
#include "optimizer/optkz_dfa.h"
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

void s_initialize_essential(const type_record *return_type, basic_block *blocks, bitset_map *defs,
                            bitset_map *uses) {
    basic_block *exit = last_block(blocks);
    uint32_t count = 0;
    const uint32_t *in = exit ? opt_block_reaching_defs(defs, exit, &count) : nullptr;
    for (uint32_t i = 0; i < count; i++)
        if (is_def_essential(return_type, defs->ref[in[i]])) s_mark(defs->ref[in[i]]->oc);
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

// The essential nodes, the start of the walk along the chains.
std::vector<ocode_t *> s_initialize_worklist(basic_block *blocks) {
    std::vector<ocode_t *> work;
    for (basic_block *b = blocks; b; b = b->next)
        for (ocode_t *n = b->bblock; n; n = n->next)
            if (n->dce_flags & DCE_ESSENTIAL) work.push_back(n);
    return work;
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
    s_initialize_essential(return_type, blocks, defs, uses);
    // What is essential is the closure of the first essential nodes along
    // the chains, whatever the order of the walk: a node joins the work once,
    // when it first becomes essential (the ones essential already are in it
    // from the start), so each node's chains are followed once.
    std::vector<ocode_t *> work = s_initialize_worklist(blocks);
    while (!work.empty()) {
        ocode_t *node = work.back();
        work.pop_back();
        for (dfa_ref *u = node->uses; u; u = u->next)
            for (def_link *l = u->chain; l; l = l->next) {
                ocode_t *d = l->ref->oc;
                if (d->dce_flags & DCE_ESSENTIAL) continue;
                s_mark(d);
                work.push_back(d);
            }
    }
    int removed = 0;
    for (basic_block *b = blocks, *bnext; b; b = bnext) {
        bnext = b->next;
        for (ocode_t *n = b->bblock, *next; n; n = next) {
            next = n == b->eblock ? nullptr : n->next;
            if ((n->dce_flags & DCE_ESSENTIAL) || n->no_optimize) continue;
            bool last = next == nullptr;
            remove_instruction_from_block(b, n);
            removed = 1;
            if (last) break;
        }
    }
    return removed;
}

bool remove_dead_code(sym_record *function, basic_block *blocks) {
    type_record *rt = type_function_return_type(function->data.var.type);
    bitset_map *defs = opt_bitmap_defs(blocks);
    opt_reaching_defs(blocks, defs);
    bitset_map *uses = opt_bitmap_uses(blocks);
    opt_build_chains(defs, uses);
    bool removed = opt_dead_code_removal(rt, blocks, defs, uses) != 0;
    type_free(rt);
    for (basic_block *b = blocks; b; b = b->next)
        for (ocode_t *n = b->bblock; n; n = n->next) n->uses = nullptr;
    free_bitset_map(defs);
    free_bitset_map(uses);
    return removed;
}

void print_defs(basic_block *blocks) {
    puts("'y' marks essential defs");
    for (basic_block *b = blocks; b; b = b->next) {
        printf("block %d:\n", b->number);
        for (ocode_t *n = b->bblock; n; n = n->next) {
            printf("%c ", (n->dce_flags & DCE_ESSENTIAL) ? 'y' : ' ');
            printOcode(n, 1);
        }
    }
}

}  // namespace kz
