// The value record of the tree grammar's parser: five words whose meaning
// depends on the grammar symbol.
#pragma once

#include <cstdint>

namespace kz {

struct pcodehl;
struct pcodell_t;
struct stmt_entry;
struct sym_record;
struct type_record;
struct type_param;
struct initializer_item;

union zz_word {
    intptr_t num;
    const char *str;
    pcodehl *node;           // a token's syntax node
    pcodell_t *tree;         // expressions
    stmt_entry *list;        // statements, declarations and lists
    sym_record *sym;         // function_begin, loop labels
    type_record *type;       // declarator_begin
    type_param *param;       // argument chains: the parameter cursor
    initializer_item *init;  // initializers
};

// Words by symbol:
//   compound_stmt: statement list, line and file of the closing brace;
//   while_begin, do_begin, for_begin: break label, continue label;
//   call_begin, arg_begin, arg_list: bit 0 prototyped and bit 1 variadic,
//     the argument's I_ARG node (the chain's head for arg_list), the
//     parameter cursor, the number of arguments so far, the callee.
struct zz_value {
    zz_word w[5];
};

}  // namespace kz
