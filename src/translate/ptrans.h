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

// Receives the statements of the module translated since the previous
// hand-off, in order, ending with a function's end: the receiver owns them.
// It returns false to have translation keep the rest of the module.
using trn_statement_sink = bool (*)(stmt_entry *part);

// The translation pass: opens the module, has trn_module_setup run, walks
// the syntax tree with the tree grammar and returns the module's statement
// list (null for an empty module). With a sink, each function whose code
// cannot depend on what the rest of the module declares is handed to it as
// soon as it is translated, with what precedes it; the list returned is
// what was not handed over. The sink runs with the source position at what
// translation ends with, then at what the previous hand-off left, so that a
// pass run early sees the positions it sees when run after translation;
// once something was handed over, translation ends with the position the
// last hand-off left.
stmt_entry *trnTranslateAST(pcodehl *root, trn_statement_sink sink = nullptr);

// For the tree grammar: one external definition of the module translated,
// with its statements and, for a function definition, its syntax node
// (whose body is freed when the function is handed over).
void trn_external_translated(stmt_entry *list, pcodehl *function);
// For the tree grammar: the module's statements not handed over.
stmt_entry *trn_module_statements();
// Threads the tree in pre-order through the nodes' next links.
void trnFlattenAST(pcodehl *node);

// A copy of a file name that lives as long as the program: intermediate
// trees keep their positions after the syntax tree is freed.
const char *trn_file_name(const char *file);

// The tree grammar's stacks grow on the heap up to this many entries: an
// entry for each link of a list (the external definitions of the module,
// the statements of a block, the items of an initializer), a few for each
// level of nesting.
constexpr long TREE_GRAMMAR_STACK_LIMIT = 1L << 21;

// Runs the tree grammar over the token stream; its stacks are freed
// however it ends.
int trn_parse_tree();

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
