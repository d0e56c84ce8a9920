// Pragmas and interrupt functions.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/assert.h"
#include "common/alloc.h"
#include "common/cerror.h"
#include "common/strutil.h"
#include "devices/config_info.h"
#include "frontend/pragma_config.h"
#include "frontend/symtbl.h"
#include "translate/trnkz.h"
#include "translate/trnkz_init.h"
#include "translate/trnlayer_util.h"
#include "translate/trnlayer.h"

namespace kz {

namespace {

struct interrupt_table_entry {
    interrupt_entry *entry;
    interrupt_table_entry *next;
};

// The accepted interrupt pragmas, newest first.
interrupt_table_entry *sInterruptTable = nullptr;


// Checks the named function and records it through sMarkFunctionAsInterrupt. Nothing is attached
// to the symbol yet, since the definition may still follow.
void s_interrupt_pragma(const pragma_record &record, src_pos pos) {
    const auto &irq = record.u.interrupt;
    if (sInFunctionFlag) {
        post_error(1208);
        return;
    }
    sym_record *function = sym_lookup_sym(irq.function, 0);
    if (!function) {
        function = sym_create_symbol(irq.function, type_copy(void_function_type), EXTERNAL_LINKAGE, EXTERN);
        sym_declare_symbol(function, 1, pos);
    }
    const type_record *type = function->data.var.type;
    if (function->kind != VARIABLE || !type || type->kind != FUNCTION_TYPE) {
        post_error(1106, irq.function);
        return;
    }
    bool ok = true;
    if (!trn_is_void(type->next)) {
        post_error(1108);
        ok = false;
    }
    if (type->data.funct.params) {
        post_error(1107);
        ok = false;
    }
    if (ok)
        sMarkFunctionAsInterrupt(function, irq.tmp_section, irq.save_list, irq.nosave, irq.save, irq.section_item,
                                 irq.high_priority);
}

void s_config_pragma(const pragma_record &record) {
    if (sInFunctionFlag) {
        post_error(1222);
        return;
    }
    for (const config_request *r = record.u.config.requests; r; r = r->next)
        if (!set_config_value(r)) post_error(1223, r->setting->name);
}

}  // namespace

pcodell_t *trnPragma(const pragma_record &record, src_pos pos) {
    switch (record.kind) {
    case INTERRUPT_PRAGMA: s_interrupt_pragma(record, pos); return trnNop(pos);
    case CONFIG_PRAGMA: s_config_pragma(record); return trnNop(pos);
    default: return ll_pragma(record, pos);
    }
}

void sMarkFunctionAsInterrupt(sym_record *function, const char *tmp_section, const save_item *save_items,
                              const int nosave[NOSAVE_COUNT], const int save[SAVE_COUNT], int section_item,
                              int priority) {
    interrupt_entry *entry = static_cast<interrupt_entry *>(zalloc(sizeof(interrupt_entry)));
    entry->function = function;
    if (tmp_section) {
        entry->tmp_section = kz_strdup(tmp_section);
    } else {
        // Without a section name one is built from the function's: "isr" gives "isr_tmp".
        std::string name = std::string(function->name) + "_tmp";
        entry->tmp_section = kz_strdup(name.c_str());
    }
    entry->priority = priority;
    entry->section_item = section_item;
    // The pragma keeps its items newest first; putting each at the head
    // restores the source order.
    for (const save_item *item = save_items; item; item = item->next) {
        save_node *node = nullptr;
        if (item->kind == SAVE_ITEM_SYMBOL) {
            sym_record *sym = sym_lookup_sym(item->name, 0);
            if (!sym) {
                post_error(1210, item->name);
                // An unknown name drops only this item; the remaining items and the entry itself
                // are still recorded.
                continue;
            }
            node = static_cast<save_node *>(zalloc(sizeof(save_node)));
            node->kind = SAVE_NODE_SYMBOL;
            node->sym = sym;
            // A symbol without a type gets size 0.
            node->size = sym->data.var.type ? ll_sizeof_type(sym->data.var.type) : 0;
        } else {
            std::string name = std::string(".") + item->name;
            // The copy is needed because location and range are set on it next; the shared
            // void_type must not change.
            type_record *type = type_copy(void_type);
            type->location = RAM_LOC;
            type->range = FAR_RANGE;
            sym_record *sym = sym_create_symbol(name.c_str(), type, EXTERNAL_LINKAGE, EXTERN);
            sym_declare_symbol(sym, 1, NO_POS);
            node = static_cast<save_node *>(zalloc(sizeof(save_node)));
            node->kind = SAVE_NODE_SECTION;
            node->sym = sym;
        }
        node->next = entry->save_list;
        // The old head needs its back link before save_list moves on to the new node.
        if (entry->save_list) entry->save_list->prev = node;
        entry->save_list = node;
    }
    // The size comes from the entry's array; the parameter is only a pointer, so its sizeof would
    // be wrong here.
    memcpy(entry->nosave, nosave, sizeof entry->nosave);
    memcpy(entry->save, save, sizeof entry->save);
    interrupt_table_entry *t = static_cast<interrupt_table_entry *>(zalloc(sizeof(interrupt_table_entry)));
    t->entry = entry;
    t->next = sInterruptTable;
    sInterruptTable = t;
}

void sPostProcessInterruptList() {
    for (interrupt_table_entry *t = sInterruptTable; t; t = t->next) {
        sym_record *function = t->entry->function;
        if (function->is_defined)
            function->interrupt = t->entry;
        else
            post_error(1211, function->name);
    }
}

bool set_config_value(const config_request *request) {
    config_byte *byte = request->byte;
    uint8_t mask = request->setting->mask;
    // Refused only if every bit of the mask is already assigned; a partial overlap passes and
    // overwrites the shared bits.
    if ((byte->assigned & mask) == mask) return false;
    // With value 0xFF, mask 0x06 and pattern 0x04 this gives 0xF9 | 0x04 = 0xFD. The pattern is
    // not masked, so it must lie within the mask.
    byte->value = static_cast<uint8_t>((byte->value & ~mask) | request->value->pattern);
    byte->assigned = static_cast<uint8_t>(byte->assigned | mask);
    return true;
}

// Frees the table nodes but not the entries, which function symbols may still point to.
void trn_pragma_reset_for_tests() {
    while (sInterruptTable) {
        interrupt_table_entry *next = sInterruptTable->next;
        free(sInterruptTable);
        sInterruptTable = next;
    }
}

}  // namespace kz
