// Translation of the syntax tree. Not built yet: no statement is produced;
// the syntax-tree trace is printed already.
#include "translate/ptrans.h"

#include "frontend/pcodehl.h"

namespace kz {

int plain_char_signed_flag = 1;
int suppress_integer_promotion_flag = 1;
int merge_duplicate_strings_flag = 1;
int debug_trans_flag = 0;

namespace {
int s_default_rom_range = 101;  // near
}

void set_default_rom_range(int range) { s_default_rom_range = range; }
int get_default_rom_range() { return s_default_rom_range; }

stmt_entry *trnTranslateAST(pcodehl *root) {
    if (debug_trans_flag) hl_print_ast(root);
    return nullptr;
}

}  // namespace kz
