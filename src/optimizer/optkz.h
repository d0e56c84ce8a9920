// The assembly optimizer: its entry point and its passes' shared helpers
// (the option flags that switch its passes are in options/options.h). The variable-placement requests it applies are recorded while
// parsing, in frontend/varlocate.h.
#pragma once

#include <cstdint>

#include "frontend/varlocate.h"

namespace kz {

struct ocode_t;
struct basic_block;
struct sym_record;
struct section_record;

// The optimizer pass: applies the varlocate requests, rewrites register
// references into their canonical form and, per code section, turns literal
// branches into label branches, optimizes the functions and resolves every
// branch pseudo-instruction into its final instructions.
// Unless optimization is off, each function without in-line assembly then
// goes through up to ten rounds of the block passes.
void optimize_assembly();

// The same passes for the code of one function, handed over as soon as it
// is generated, so that only one function's instruction records live at a
// time; its new head. For a module without varlocate requests, optimized
// without procedural abstraction, the code comes out as optimize_assembly
// makes it, once number_late_labels has named the labels branch resolution
// made: they take their numbers after every generated label, by section in
// master-list order. forget_late_labels drops them after an error.
ocode_t *optimize_function_code(section_record *scn, ocode_t *code);
void number_late_labels();
void forget_late_labels();

// Rewrites one register reference (symbol, offset) into the canonical one:
// FSR0H becomes FSR0L + 1, PROD + 1 becomes PRODL + 1, POSTDEC0 + 1 becomes
// POSTINC0 and so on; other references are left alone. Nothing is rewritten
// before the runtime symbols exist.
void normalize_symref(sym_record **sym, int32_t *offset);
// The same for every symbolic operand of every code section.
void normalize_all_symrefs();

// One function of a code section while the section is optimized.
struct function_entry {
    sym_record *sym;
    ocode_t *bfunct;  // its OC_BFUNCT node
    function_entry *next;
    function_entry *prev;
};

// Cuts a section's code into one list per function, from its OC_BFUNCT to
// its OC_EFUNCT; nodes that are no label, function mark, instruction or
// branch are unlinked on the way, and nodes between functions are dropped.
function_entry *build_function_list(ocode_t *head);
void free_function_list(function_entry *list);
// The per-function optimization rounds: at most ten, and another only
// while a pass that counts changed something.
void optimize_function(function_entry *function);
// The -tob dump of a block list on standard output.
void dumpBasicBlocks(basic_block *blocks);

// Unlinks a node from its neighbours and frees it, unless it is flagged
// no_optimize. A label's symbol forgets the node.
void remove_instruction(ocode_t *node);

}  // namespace kz
