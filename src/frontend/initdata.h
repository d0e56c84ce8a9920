// The initial data of a symbol: the init_item records hung on a symbol
// (data.var.init), made by translation and by the configuration settings,
// and laid out by the object writer.
#pragma once

#include <cstdint>

namespace kz {

struct sym_record;
struct pcodell_t;

// Kinds of an init_item.
enum { VALUE_INITIALIZER = 0, ADDRESS_INITIALIZER = 1, EXPRESSION_INITIALIZER = 2 };

// One byte of a static object's initial data, or one statement of an
// automatic object's initialisation; multi-byte values lie least
// significant byte first. Zero-filled on creation.
struct init_item {
    int type;          // VALUE_INITIALIZER ..
    uint8_t value;     // VALUE_INITIALIZER: the byte
    sym_record *sym;   // ADDRESS_INITIALIZER: byte `byte` of the address of sym + offset
    int32_t offset;
    int byte;
    pcodell_t *tree;   // EXPRESSION_INITIALIZER: a statement tree
    init_item *next;
};

// A new zero-filled initial-data item of the kind.
init_item *new_init_item(int type);

}  // namespace kz
