// The output-code lists code generation builds: the list join, label
// insertion, freeing, and in-line assembly turned into instructions. The
// nodes themselves come from the ocode constructors (codegen/ocode.h), each
// of which takes the source position last and returns one unlinked
// node; lists are joined with objAppend, which links in place and returns
// the head of the first list.
#pragma once

#include <cstdint>

#include "codegen/ocode.h"
#include "common/srcpos.h"

namespace kz {

struct hinst;

// Links fragment behind the last node of list; returns the joined list's
// head. Either may be null. Appending a list to itself, or a fragment that
// already follows a node of list, is an internal error.
ocode_t *objAppend(ocode_t *list, ocode_t *fragment);
// objAppend of one instruction node built from ins.
ocode_t *objAppendInst(ocode_t *list, inst_t *ins, src_pos pos);
// Inserts a label node without symbol right before node and returns it;
// when node was a head, the label is the new head.
ocode_t *objInsertLabel(ocode_t *node);
// Frees every node of the list; returns null.
ocode_t *objFree(ocode_t *list);

// The output code of one in-line assembly block: its labels and its
// instructions (marked as in-line assembly), with messages 1250 to 1256 for
// operands and mnemonics the device's instruction set refuses; an
// instruction refused for its operands' count or values gives no code.
ocode_t *objInlineAssembly(hinst *items);

// The values in-line assembly may write for an operand of the role
// (devices/mginst.h, getOperandRole) on the selected device: the bounds of
// data and program addresses are the device's.
struct operand_range {
    long low, high;
};
operand_range operand_role_range(int role);

}  // namespace kz
