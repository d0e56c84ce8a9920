// Code generation for a module: set-up, instruction selection over the
// statement list, and release; with the option flags code generation reads.
#pragma once

namespace kz {

struct stmt_entry;

// The software stack may span several banks (-ls, -bs).
extern int stack_multi_bank_flag;
// Collect stack-usage records for the object file (-sa).
extern int stk_analysis_flag;
// Print the statement trees and the reductions (-x).
extern int debug_code_gen_flag;
// Load file-select registers with LFSR (1) or with two MOVLW/MOVWF pairs (0).
extern int lfsr_valid;

// Creates the runtime symbols of the module.
void genInit();
// Selects instructions for every statement of the list.
void genTranslate(stmt_entry *list);
// Nothing is kept after code generation that needs freeing.
void genFree();

}  // namespace kz
