// Code generation for a module. Instruction selection is not built yet:
// the entry points exist so that the driver runs the passes in order.
#include "codegen/genkz.h"

namespace kz {

int stack_multi_bank_flag = 0;
int stk_analysis_flag = 0;
int debug_code_gen_flag = 0;
int lfsr_valid = 0;

void genInit() {}

void genTranslate(stmt_entry *list) { (void)list; }

void genFree() {}

}  // namespace kz
