// Stand-ins for the instruction-selection engine until it is built: the
// runtime symbols are created, and no statement is reduced yet.
#include "codegen/genkz.h"
#include "codegen/grammar/gencode.h"

namespace kz {

void gen_init() { genInitSymbols(); }

void generate_code(stmt_entry *) {}

}  // namespace kz
