// The stack-usage record list.
#include "codegen/stkanalysis.h"

#include "codegen/genkz.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "common/alloc.h"

namespace kz {

stk_analysis_entry *StkAdjListStartPtr = nullptr;
stk_analysis_entry *StkAdjListPtr = nullptr;

void insert_in_stk_analysis_lst(ocode_t *fragment, int delta, int kind, sym_record *sym) {
    if (!fragment || !stk_analysis_flag) return;
    ocode_t *node = fragment;
    while (node->next) node = node->next;
    if (ocode_opcode(node) == WORD2 && node->prev) node = node->prev;
    stk_analysis_entry *entry = zalloc_record<stk_analysis_entry>();
    entry->inst = node;
    entry->delta = delta;
    entry->kind = kind;
    entry->sym = sym;
    if (StkAdjListPtr)
        StkAdjListPtr->next = entry;
    else
        StkAdjListStartPtr = entry;
    StkAdjListPtr = entry;
}

}  // namespace kz
