// Initial data of declared objects and the lowering of pragma statements
// (the init_item record itself is in frontend/initdata.h).
//
// An initialiser becomes, for an object with static storage, a list of
// init_item bytes hung on the symbol (data.var.init), which the object
// writer lays out; for an automatic object it becomes assignment statements
// that run where the declaration stands.
#pragma once

#include <cstdint>

#include "common/srcpos.h"
#include "frontend/initdata.h"
#include "frontend/pragma.h"
#include "translate/pcodell.h"

namespace kz {

struct sym_record;

// Kinds of an initializer_item.
enum { INIT_LIST_START = 0, INIT_LIST_END = 1, INIT_VALUE = 2 };

// One item of the flattened initialiser of a declarator: a braced list is a
// list-start item, its items (nested lists in place) and a list-end item.
struct initializer_item {
    int kind;         // INIT_LIST_START ..
    pcodell_t *tree;  // INIT_VALUE: the value, owned until consumed
    src_pos pos;
    initializer_item *next;
    initializer_item *last;  // in the first item of a run: its last item (null: itself)
};

// The statements that initialise sym from items (a list that starts with a
// no-op at the symbol's position); a static object's initial data goes to
// sym->data.var.init instead. The items and their trees are consumed.
stmt_entry *ll_process_initializers(sym_record *sym, initializer_item *items);

// The bytes of a string literal and its terminating zero as the initial
// data of its symbol; a symbol without bytes is left alone.
void ll_initialize_string_literal(sym_record *string_sym);

// A section or tmpdata pragma becomes I_SECTION with the entered section;
// any other kind an I_PRAGMA holding a copy of the record.
pcodell_t *ll_pragma(const pragma_record &record, src_pos pos);

// The function an I_IDROM16 or I_IDROM24 node names, otherwise null. Kept
// as the module's interface; nothing in this compiler calls it yet.
sym_record *ll_get_function_sym(const pcodell_t *p);

}  // namespace kz
