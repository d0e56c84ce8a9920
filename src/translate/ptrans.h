// Translation of the syntax tree into the statement list (the option flags
// translation reads are in options/options.h).
#pragma once

#include "frontend/pcodehl.h"
#include "options/options.h"
#include "translate/pcodell.h"

namespace kz {

// Code generation's set-up of a module (genInit: the runtime symbols), run
// once translation has opened the module and before the tree is walked. The
// driver, which knows code generation, provides it; translation does not
// depend on the layer above it.
extern void (*const trn_module_setup)();

// The translation pass: opens the module, has trn_module_setup run, walks
// the syntax tree with the tree grammar and returns the module's statement
// list (null for an empty module).
stmt_entry *trnTranslateAST(pcodehl *root);
// Threads the tree in pre-order through the nodes' next links.
void trnFlattenAST(pcodehl *node);

// A copy of a file name that lives as long as the program: intermediate
// trees keep their positions after the syntax tree is freed.
const char *trn_file_name(const char *file);

// For tests: forget the declaration the grammar was reading.
void trn_grammar_reset_for_tests();

// For tests: forget everything a translated module left behind, so that
// another module can be translated in the same process.
void trn_reset_for_tests();

}  // namespace kz

// The tree grammar's parser and its token reader: the next syntax node's
// opcode, -1 after the last node.
int zzparse(void);
int zzlex(void);
