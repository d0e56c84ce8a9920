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

// The same pass over a module handed over in parts: generate_begin, then
// generate_statements for each part in the module's order (a part holds
// whole functions), then generate_end.
void generate_begin(function_code_sink sink);
void generate_statements(stmt_entry *list);
void generate_end();

}  // namespace kz
