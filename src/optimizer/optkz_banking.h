// Banking optimization and W tracking: follows, block by block and across
// the edges, which data bank is known to be selected and which value W is
// known to hold, and removes the bank selections and literal loads that
// change nothing, shortens MOVFF to or from W when the variable's bank is
// selected, and turns PLUSW0/PLUSW2 into INDF0/INDF2 while W is 0.
#pragma once

#include "optimizer/optkz_block.h"

namespace kz {

void optimize_banking(basic_block *list);
// One block from its entry states; true when its exit state changed in a
// way its successors must see.
bool optimize_banking_block(basic_block *block);
// Passes the block's exit states on to its successors; true when any
// successor's entry changed.
bool update_succesor_entry_bank(basic_block *block);
// Whether the variable lies in the bank the state says is selected.
bool is_sym_in_bank(const sym_record *sym, const bank_state &state);
bool is_in_bank(int bank, const bank_state &state);
// Whether the node is an instruction that writes W.
bool does_clobber_w(const ocode_t *node);

}  // namespace kz
