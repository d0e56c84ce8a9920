// Peephole rewrites of instruction records: inside each basic block in
// every optimization round (MOVFF transfers that touch W, self-moves, a
// literal load folded into the return), and once per code section at the
// end (a call directly followed by a return becomes a jump).
#pragma once

#include "codegen/ocode.h"

namespace kz {

struct basic_block;
struct sym_record;

// Rewrites inside the block; always false (it never calls for another
// optimization round).
bool peephole_optimizations(basic_block *block);
// CALL f; RETURN becomes GOTO f over the whole list; always false.
bool post_process_peephole_optimizations(ocode_t *first);

// Shared with the banking pass.
struct operand;
// Operand i of an instruction node's record.
const operand &node_operand(const ocode_t *node, int i);
// Whether the operand is the symbol sym.
bool is_sym(const operand &o, const sym_record *sym);
// A variable in the access bank.
bool is_near(const sym_record *sym);
// The node of the second word of the two-word instruction at node.
ocode_t *second_word_of(ocode_t *node);
// Whether an instruction after c reads the Z or N flag before anything sets
// them again, in c's block or at the start of a block it goes on to (one
// that neither reads nor sets them counts as reading): MOVF sets both where
// MOVFF sets none.
bool zn_flags_read_after(const basic_block *block, const ocode_t *c);
// MOVFF x, WREG at c becomes MOVF x, W; MOVFF WREG, x at c becomes MOVWF x.
// The second word goes, and the block's end moves onto c when it was there.
void movff_to_movf(basic_block *block, ocode_t *c);
void movff_to_movwf(basic_block *block, ocode_t *c);

}  // namespace kz
