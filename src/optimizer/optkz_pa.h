// Procedural abstraction: instruction sequences that occur more than once
// in a code section move into a new procedure "__pa_<n>", and every
// occurrence becomes a call of it (a jump when the sequence ends by
// leaving). Runs on the whole section's code after the per-function
// rounds, while branches are still branch pseudo-instructions.
#pragma once

#include <cstdint>

namespace kz {

struct ocode_t;
struct sym_record;

// section: the section's mark in the master list; first: the first node
// of its code. 1 when it created at least one procedure.
int perform_procedural_abstraction(sym_record *section, ocode_t *first);

// For tests: the node keys and the procedure numbers start again.
void pa_reset_for_tests();

}  // namespace kz
