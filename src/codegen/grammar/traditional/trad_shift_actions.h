// The traditional build's own shift and complement actions: those whose
// operand or count lies in the stack frame. A frame byte is reached through
// PLUSW2 with its offset in W, or as INDF2 at offset 0, so a value or a
// count that is in W when the frame must be reached waits in PRODL, INDF1
// (the free byte at the top of the software stack) or a temporary, and the
// in-place sequences that need W work on a copy in PRODL.
//
// A kind is SK_FRAME or SK_FRAME0 (assign_actions.h) for a frame operand;
// a count's place is one of shift_actions.h (SH_SREG, LOC_ACCESS, LOC_FSR0,
// LOC_TBLPTR) or a frame kind.
#pragma once

namespace kz {

struct pcodell_t;

// ---- 8 bits ----

// W << n or W >> n, the count a frame byte (leaf 1).
void trad_sh8_w_by_frame(pcodell_t *p, int left, int kind);
// A frame byte (leaf 0) shifted into W by a count in a byte (leaf 1).
void trad_sh8_frame_by_byte(pcodell_t *p, int left, int kind, int cplace);
// A frame byte shifted into W by the constant count it was chosen for; Z
// follows W. With strict the count is checked and a byte at offset 0 is
// read as INDF2 whatever the kind.
void trad_sh8_frame_const(pcodell_t *p, int left, int count, int kind, int strict);
// x <<= c, x >>= c on the frame byte the address leaf names, by the node's
// constant: in place at offset 0, through PRODL elsewhere.
void trad_sh8_assign_frame(pcodell_t *p, int left, int kind);
// x <<= 2 through the multiplier, x >>= 3 in place on PLUSW2, x >>= 4
// through PRODL (count says which).
void trad_sh8_assign_frame_count(pcodell_t *p, int count);
// x <<= W, x >>= W on the frame byte at offset 0.
void trad_sh8_assign_frame0_by_w(pcodell_t *p, int left);
// A byte behind FSR0 or TBLPTR (where) shifted in place by a frame count.
void trad_sh8_assign_by_frame(pcodell_t *p, int left, int where, int ckind);
// ~x of the frame byte at the leaf's offset, into W.
void trad_com8_frame(pcodell_t *p);

// ---- 16 bits ----

// ~x of the frame word at the leaf's offset into the destination.
void trad_com16_frame(pcodell_t *p, int banked);
// x <<= n on the frame word at offset 0, the count a byte (LOC_ACCESS) or a
// frame byte.
void trad_sh16_assign_frame0(pcodell_t *p, int cplace);

// ---- 24 and 32 bits ----

// x <<= n of n bytes behind FSR0 by a frame count, counted in INDF1.
void trad_shw_assign_fsr0(pcodell_t *p, int n, int ckind);
// x <<= n of 4 bytes in program memory behind TBLPTR by a frame count.
void trad_sh32_assign_tblptr(pcodell_t *p, int ckind);
// x <<= 8 of the 3 bytes at frame offset 0, as a statement.
void trad_sh24_frame0_by_8(pcodell_t *p);
// The 4 bytes at frame offset 0 shifted left into the destination by a
// frame count.
void trad_sh32_frame0_by_frame(pcodell_t *p);

}  // namespace kz
