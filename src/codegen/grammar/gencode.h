// The instruction-selection engine's entry points that the rest of code
// generation calls.
#pragma once

namespace kz {

struct stmt_entry;

// Creates the runtime symbols the rule actions name (genInitSymbols).
void gen_init();
// Labels and reduces every statement of the module's list and appends each
// function's framed code to its code section's output code.
void generate_code(stmt_entry *list);

}  // namespace kz
