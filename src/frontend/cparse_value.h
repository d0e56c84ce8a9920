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

// The value of a token or grammar symbol: as many words as the payload of a
// pragma node, so that a whole pragma record travels as the value of one
// token.
struct parser_value {
    value_word w[HL_VALUE_WORDS];
};
static_assert(sizeof(parser_value) == HL_VALUE_WORDS * sizeof(hl_word));

}  // namespace kz
