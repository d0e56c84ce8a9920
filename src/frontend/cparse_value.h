// The value that travels with a token or grammar symbol of the C parser.
#pragma once

#include "frontend/pcodehl.h"

namespace kz {

struct hinst;
struct hoperand;

// One word of a parser value, seen as whatever the grammar symbol holds.
union value_word {
    hl_word num;
    char *str;
    pcodehl *node;
    typehl *type;
    typenodehl *word;
    paramhl *param;
    enumhl *en;
    hinst *inst;
    hoperand *opnd;
    void *ptr;
};

// The number of words of a parser value: a declarator needs three (its
// name, its derivations and a bit-field width), no symbol more.
constexpr int PARSER_VALUE_WORDS = 3;

// The value of a token or grammar symbol. It is copied on every shift and
// reduction, so it is kept small: a PRAGMA token carries only a pointer to
// its record (see pragma_statement).
struct parser_value {
    value_word w[PARSER_VALUE_WORDS];
};
static_assert(sizeof(parser_value) == PARSER_VALUE_WORDS * sizeof(hl_word));

}  // namespace kz
