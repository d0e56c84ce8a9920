// The 24-bit, 32-bit and aggregate stores of the traditional build whose
// destination or value lies in the stack frame. The frame has no indexed
// literal-offset operands: byte k of the frame is PLUSW2 after MOVLW lo(k),
// or INDF2 when k is 0. They are compiled into the traditional compiler's
// library alone.
//
// The places are those of the store templates (assign_actions.h): SK_STK is
// the frame operand at the record's offset; TW_STK0 a destination at frame
// offset 0 that is walked with FSR2 itself (POSTINC2 up to the last byte,
// POSTDEC2 for it, then MOVF POSTDEC2,F until FSR2 is back at the frame
// base).
#pragma once

#include "codegen/grammar/shared/assign_actions.h"

namespace kz {

struct pcodell_t;

enum : int { TW_STK0 = 100 };

// Post-order: a store of n bytes (3, 4, or 0 for an aggregate whose size is
// the value record's) from src into dst, the leaves' code first (the value's
// first when the destination is a pointer register or the value a general
// constant), then the bytes lowest first. FSR0 and TBLPTR advance with every
// byte and stay advanced; FSR2 ends at the frame base.
void trad_store_wide(pcodell_t *p, int n, int dst, int src, int result);
// Post-order: the src_n-byte value of the second leaf (src_kind SK_BANKED, or
// SK_TBLPTR for one byte read at TBLPTR) zero-extended into the 4-byte frame
// operand of the first leaf.
void trad_store_widened(pcodell_t *p, int src_n, int src_kind);

}  // namespace kz
