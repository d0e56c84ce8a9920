// Actions of the traditional build's calls and returns that the extended
// templates (call_actions.h, core_actions.h) do not cover: arguments read
// from the stack frame through FSR2, 24- and 32-bit results in the
// math-library A bytes, and the aggregate result left below the callee's
// saved frame pointer.
//
// A frame byte at offset k is MOVLW lo(k) and PLUSW2; the byte at offset 0
// is INDF2, and a value of several bytes at offset 0 is walked with
// POSTINC2 and POSTDEC2 so that FSR2 is back at the frame base afterwards.
// Arguments are pushed through POSTINC1, low byte first.
#pragma once

namespace kz {

struct pcodell_t;

// args: I_ARGn(args,X) with X the n bytes of a frame variable (at_zero: at
// offset 0), followed by zero_bytes pushed zero bytes.
void push_frame_argument(pcodell_t *p, int at_zero, int n, int zero_bytes);
// stmt: I_RETn(I_CNSTn): the constant's n bytes into the A bytes (3 from
// __AARGB2, 4 from __AARGB3), then the branch to the epilogue.
void return_constant_in_a(pcodell_t *p, int n);
// stmt: I_RET32(I_IND32RAM16(pstk0)): the four frame bytes at offset 0
// walked into the A bytes from __AARGB3.
void return_frame_long(pcodell_t *p);
// stmt: I_RETX(vXram16): the aggregate copied into the bytes just below
// the saved frame pointer, FSR0 left at its first byte for the caller.
void return_aggregate_below_frame(pcodell_t *p);

}  // namespace kz
