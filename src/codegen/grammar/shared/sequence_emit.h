// The emitter of the 16-bit rule templates' sequences (the language is in
// sequence.h): a rule's shape resolved against the attribute stack, and the
// steps of its sequence turned into instructions.
#pragma once

#include "codegen/grammar/engine/engine.h"
#include "codegen/grammar/shared/sequence.h"

namespace kz::seq {

// One operand of the rule: its place, its record (null for a terminal or a
// missing operand) and its tree node.
struct leaf {
    char place = 0;
    attrib_record *rec = nullptr;
    pcodell_t *node = nullptr;
};

// A rule's shape with its operands found.
struct operands {
    pcodell_t *op = nullptr;  // the operation's node: the root, or its left child
    shape form;
    leaf x, y;
    int records = 0;
};

// The shape read from a rule's text; a malformed one is an internal error.
shape shape_of(const char *text);
operands resolve(pcodell_t *p, const char *shape_text);
// The leaves' code joined in the shape's order.
ocode_t *joined(const operands &o);
// The operand in the given place (an internal error when there is none).
const leaf &constant(const operands &o, char place = 'C');
// The sequence's first alternative whose guards hold, appended to `list`.
// Each sequence text is read once, at its first use.
ocode_t *emit(pcodell_t *p, const operands &o, const char *sequence, ocode_t *list);

}  // namespace kz::seq
