// The instruction-selection engine's entry points that the rest of code
// generation calls.
#pragma once

#include "codegen/genkz.h"

namespace kz {

struct stmt_entry;

// Creates the runtime symbols the rule actions name (genInitSymbols).
void gen_init();
// Labels and reduces every statement of the module's list and appends each
// function's framed code to its code section's output code, or hands it to
// the sink when one is given.
void generate_code(stmt_entry *list, function_code_sink sink = nullptr);

}  // namespace kz
