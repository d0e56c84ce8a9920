// In-line assembly blocks: their items and the reduction of instruction
// operands to a symbol name plus an offset, or to a plain number.
#pragma once

#include "common/srcpos.h"

#include <cstdint>

namespace kz {

struct pcodehl;
struct sym_record;

enum { LABEL_HINST = 0, INST_HINST = 1 };

// One operand of an in-line instruction.
struct hoperand {
    char *name;       // symbol name (own copy), or null for a plain number
    sym_record *sym;  // bound by the translator
    int32_t value;    // offset added to the symbol, or the number itself
    hoperand *next;
};

// One item of an in-line assembly block: an instruction or a label.
struct hinst {
    int type;           // INST_HINST or LABEL_HINST
    char *text;         // mnemonic as written, or the label name (own copy)
    sym_record *label;  // label items: the label symbol, stored by the translator
    hoperand *operands; // instruction items: the first operand, or null
    long line;          // instruction items: line of the mnemonic
    char *file;         // instruction items: own copy of the file name
    hinst *next;
};

// The item's position; the file name stays the item's own.
inline src_pos pos_of(const hinst *item) { return {item->line, item->file}; }

// Both take over the strings they are given.
hinst *asmInstruction(char *text, hoperand *operands, long line, char *file);
hinst *asmLabel(char *name);

// Fills the record from the tree of one operand.
void resolve_asm_constant_expression(hoperand *operand, pcodehl *tree);
// The value of a constant tree; 1253 for whatever cannot be folded.
int32_t s_compute_asm_constant(const pcodehl *tree);

// A new operand record for an operand's tree; the tree is released.
hoperand *asm_operand(pcodehl *tree);
// Links an item or an operand behind the end of the chain that last belongs
// to, and returns it, the chain's new end. Given the chain's last record, as
// the parser keeps it, the link is one step; given an earlier one, it walks
// from there.
hinst *asm_link_item(hinst *last, hinst *item);
hoperand *asm_link_operand(hoperand *last, hoperand *operand);

}  // namespace kz
