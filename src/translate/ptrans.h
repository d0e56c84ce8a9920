// Translation of the syntax tree into the statement list, with the option
// flags translation reads and the default program-memory range.
#pragma once

namespace kz {

struct pcodehl;
struct stmt_entry;

extern int plain_char_signed_flag;           // plain char is signed (cleared by -k)
extern int suppress_integer_promotion_flag;  // char operands stay 8 bits (-Oi+ clears it)
extern int merge_duplicate_strings_flag;     // equal string literals share storage
extern int debug_trans_flag;                 // print the syntax tree (-l)

// The default range of program-memory objects and functions: 101 near
// (the initial value, -ms), 100 far (-ml).
void set_default_rom_range(int range);
int get_default_rom_range();

// The module's statement list, or null.
stmt_entry *trnTranslateAST(pcodehl *root);
// Frees a statement list and its trees.
void stmtFreeList(stmt_entry *list);

}  // namespace kz
