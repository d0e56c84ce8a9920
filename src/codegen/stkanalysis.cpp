// The stack-usage record list.
#include "codegen/stkanalysis.h"

#include <cstdlib>

#include "codegen/genkz.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "codegen/target.h"
#include "common/alloc.h"

namespace kz {

stk_analysis_entry *StkAdjListStartPtr = nullptr;
stk_analysis_entry *StkAdjListPtr = nullptr;

// A build without stack-usage records writes none, whatever asks for one.
void insert_in_stk_analysis_lst(ocode_t *fragment, int delta, int kind, sym_record *sym) {
    if (!this_target.stack_usage_records || !fragment || !stk_analysis_flag) return;
    ocode_t *node = fragment;
    while (node->next) node = node->next;
    if (ocode_opcode(node) == WORD2 && node->prev) node = node->prev;
    stk_analysis_entry *entry = zalloc_record<stk_analysis_entry>();
    entry->inst = node;
    entry->delta = delta;
    entry->kind = kind;
    entry->sym = sym;
    // StkAdjListPtr is the tail and is null exactly when the list is empty, so appending needs no
    // walk.
    if (StkAdjListPtr)
        StkAdjListPtr->next = entry;
    else
        StkAdjListStartPtr = entry;
    StkAdjListPtr = entry;
}

void stk_analysis_node_removed(const ocode_t *node, ocode_t *heir) {
    stk_analysis_entry *prev = nullptr;
    for (stk_analysis_entry *e = StkAdjListStartPtr, *next; e; e = next) {
        // Read first, because e may be freed below.
        next = e->next;
        if (e->inst != node) {
            prev = e;
            continue;
        }
        // The record keeps its place in the list but becomes a plain adjustment: a call with delta
        // -2 passes the -2 to heir and loses its kind and symbol.
        if (heir && e->delta != 0) {
            e->inst = heir;
            e->kind = STK_ADJUST;
            e->sym = nullptr;
            prev = e;
            continue;
        }
        if (prev)
            prev->next = next;
        else
            StkAdjListStartPtr = next;
        // When the tail goes, prev takes over. If it was the only record, prev is null and the
        // next insert starts a new list instead of linking onto freed memory.
        if (StkAdjListPtr == e) StkAdjListPtr = prev;
        free(e);
    }
}

}  // namespace kz
