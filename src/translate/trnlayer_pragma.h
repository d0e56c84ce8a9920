// Pragma statements: configuration settings applied at once, interrupt
// functions recorded and attached to their definitions, section pragmas
// lowered.
#pragma once

#include "common/srcpos.h"
#include "frontend/pragma.h"
#include "translate/pcodell.h"

namespace kz {

struct sym_record;
struct config_request;

enum { SAVE_NODE_SYMBOL = 0, SAVE_NODE_SECTION = 1 };

// One location an interrupt function saves, in the pragma's source order.
struct save_node {
    int kind;         // SAVE_NODE_SYMBOL or SAVE_NODE_SECTION
    sym_record *sym;  // the symbol, or the section's symbol
    int size;         // symbols: bytes of the symbol's type
    save_node *next;
    save_node *prev;
};

// One accepted interrupt pragma; kept by the defined function's symbol.
struct interrupt_entry {
    sym_record *function;
    char *tmp_section;  // section of the function's temporaries
    int priority;       // 1 interrupt (high), 0 interruptlow
    int section_item;   // a section item appeared in the save list
    save_node *save_list;
    int nosave[NOSAVE_COUNT];
    int save[SAVE_COUNT];
};

// One tree for a pragma statement: a no-op for interrupt and configuration
// pragmas, otherwise what ll_pragma makes.
pcodell_t *trnPragma(const pragma_record &record, src_pos pos);

void sMarkFunctionAsInterrupt(sym_record *function, const char *tmp_section, const save_item *save_items,
                              const int nosave[NOSAVE_COUNT], const int save[SAVE_COUNT], int section_item,
                              int priority);
// Attaches the recorded interrupt data to the defined functions.
void sPostProcessInterruptList();
// Applies one configuration setting; false when its bits were all set before.
bool set_config_value(const config_request *request);

// For tests: forget the recorded interrupt pragmas.
void trn_pragma_reset_for_tests();

}  // namespace kz
