// The smallest multi-instruction idioms of code generation: moves between
// file registers, W and frame slots, bank selection, pushes and pops,
// runtime calls, automatic aggregate initialisation, trimming of trailing
// pointer increments (the bit-counting functions for rule costs are in
// costs.h).
//
// Each idiom returns the head of a new output-code list (null when it emits
// nothing) whose nodes all carry the position given last.
//
// Register roles: frame slot [k] is INDF2 for k 0, else PLUSW2 with W = k;
// INDF1, the free byte FSR1 points at, is a scratch byte a MOVWF may write
// without moving FSR1; FSR0 walks data memory, TBLPTR program memory.
#pragma once

#include "codegen/costs.h"
#include "common/srcpos.h"

#include <cstdint>

namespace kz {

struct ocode_t;
struct sym_record;
struct init_item;

// MOVWF sym+o.
ocode_t *okzMovWF(sym_record *sym, int32_t o, int access, src_pos pos);
// MOVLB with the bank of sym+o.
ocode_t *okzBanksel(sym_record *sym, int32_t o, src_pos pos);
// list with okzBanksel of sym+o appended when banked is set.
ocode_t *okzBankselIf(ocode_t *list, bool banked, sym_record *sym, int32_t o, src_pos pos);
// n byte copies MOVFF src+so+i, dst+do+i, lowest byte first.
ocode_t *okzMovFFX(uint32_t n, sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off, src_pos pos);
// MOVSS [src], [dst].
ocode_t *okzMovSS(int32_t src_k, int32_t dst_k, src_pos pos);
// MOVSF [src], dst+o.
ocode_t *okzMovSF(int32_t src_k, sym_record *dst, int32_t dst_off, src_pos pos);
// W from one byte: the byte at FSR0 (INDF0sym), the program-memory byte at
// TBLPTR (TBLPTRLsym), frame slot [o] (INDF2sym), or sym+o, selecting its
// bank first when banked is set.
ocode_t *okzLoadW(sym_record *sym, int32_t o, int banked, src_pos pos);
// W into frame slot [k].
ocode_t *okzMoveWToStack(int32_t k, src_pos pos);
// sym+o into frame slot [k].
ocode_t *okzMoveFToStack(sym_record *sym, int32_t o, int32_t k, src_pos pos);
// n bytes from slots [k].. into dst+o.., lowest first.
ocode_t *okzLoadStack(int32_t k, sym_record *dst, int32_t o, int32_t n, src_pos pos);
// W from frame slot [k].
ocode_t *okzLoadStackW(int32_t k, src_pos pos);
// CALL of a runtime routine.
ocode_t *okzCallCMATHKZ(sym_record *routine, src_pos pos);
// Item j of an I_INITX statement's list into frame slot [k + j]: through the
// indexed literal-offset forms, or through INDF2/PLUSW2 and FSR0.
ocode_t *okz_initialize_stack_block_idx(int32_t k, const init_item *items, src_pos pos);
ocode_t *okzInitializeStackBlock(int32_t k, const init_item *items, src_pos pos);
// Remove and free the trailing MOVF POSTINC0,F (MOVF POSTDEC0,F, TBLRD*+,
// TBLRD*-) nodes of a list; return its head (null when nothing is left) and
// store the number of nodes left when count is given. The trimming stops at
// the first node from the end that is not such an instruction.
ocode_t *okzRemoveTrailingPOSTINCs(ocode_t *list, int *count = nullptr);
ocode_t *okzRemoveTrailingPOSTDECs(ocode_t *list, int *count = nullptr);
ocode_t *okzRemoveTrailingTBLRDPOSTINCs(ocode_t *list, int *count = nullptr);
ocode_t *okzRemoveTrailingTBLRDPOSTDECs(ocode_t *list, int *count = nullptr);

}  // namespace kz
