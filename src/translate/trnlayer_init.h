// Initialisers of declarators, pooled string literals and the end-of-module
// checks of static functions.
#pragma once

#include "common/srcpos.h"
#include "translate/pcodell.h"
#include "translate/trnkz_init.h"

namespace kz {

struct sym_record;

// A value item for v, at v's position.
initializer_item *trnInitializerValue(pcodell_t *v);
// first's run followed by more's (either may be null), enclosed in a
// list-start and a list-end item when braced; returns the run's first item.
initializer_item *trnInitializerList(initializer_item *first, initializer_item *more, int braced);
// Frees the items of a run and their value trees: an initialiser that no
// declared symbol takes.
void trnFreeInitializers(initializer_item *items);
// The statements sym's initialisation needs, with its bookkeeping: the
// initialised and tentative marks, the data section and the frame offset
// of an automatic local.
stmt_entry *trnProcessInitializers(sym_record *sym, initializer_item *items);

// An address node of the (pooled) string symbol of the bytes.
pcodell_t *trnStringLiteral(const char *bytes, int length, src_pos pos);

// The ".stringtable" section statement with the literals still in use, or
// null when the module has none.
stmt_entry *sPostProcessStringLiteralTable();
// Reports static functions referenced but not defined, or not referenced.
void sPostProcessStaticFunctions();

// For tests: forget the string table.
void trn_init_reset_for_tests();

}  // namespace kz
