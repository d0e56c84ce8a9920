// Byte moves of the traditional build, whose stack frame has no indexed
// literal-offset operands: a frame byte at offset k is reached through
// PLUSW2 with k loaded into W, or at offset 0 through INDF2; a value of two
// or more bytes at offset 0 is walked with FSR2 itself (POSTINC2 up to the
// last byte, POSTDEC2 for it, then MOVF POSTDEC2,F until FSR2 is back at
// the frame base).
//
// The places are those of the store templates (assign_actions.h): a file
// register sym+off (SK_RAM, SK_BANKED), a frame operand (SK_FRAME: offset
// off, SK_FRAME0: offset 0), the bytes behind FSR0 or TBLPTR (one byte
// stays put, two go up and back down), and as values W (SK_W, SK_WZE: high
// byte zero) or a constant (SK_GCNST, SK_CNST).
#pragma once

#include <cstdint>

namespace kz {

struct ocode_t;
struct pcodell_t;
struct sym_record;

struct trad_place {
    int kind;  // SK_RAM .. SK_FRAME0
    sym_record *sym;
    int32_t off;
};

// A constant value: kind INT_CONST, FLOAT_CONST or RELOC_CONST, the
// integer or float word or the address symbol, the offset added to it.
struct trad_constant {
    int kind;
    intptr_t value;
    int32_t off;
};

// Flags of trad_move_bytes.
enum : int {
    TF_WHOLE_OFFSET = 1,   // a frame offset is loaded into W as it is, not reduced to its low byte
    TF_INDF2_AT_ZERO = 2,  // a frame byte whose offset is 0 is INDF2, without loading W
    TF_BUMP_AT_ONE = 4,    // a destination at offset 1 is walked from FSR2 + 1 (MOVF POSTINC2,F first)
    TF_LOAD_W = 8,         // byte 0 of a constant goes through MOVLW whatever its value, and stays in W
    TF_VIA_FSR0 = 16,      // a frame destination is reached through FSR0, left at it
};

// n bytes of src into dst, lowest first; the constant when src is one.
// FSR0, TBLPTR and FSR2 end where they began (FSR0 at the slot with
// TF_VIA_FSR0). Two frame operands pass through INDF1 (one byte) or
// PRODH:PRODL (two); a place copied onto itself emits nothing.
ocode_t *trad_move_bytes(int n, trad_place dst, trad_place src, const trad_constant &c, int flags, const pcodell_t *p);

// The address FSR2 + off into FSR0: MOVF FSR2L,W; ADDLW lo(off); MOVWF
// FSR0L; MOVFF FSR2H,FSR0H, and with the stack spanning banks MOVLW
// hi(off); ADDWFC FSR0H,F.
ocode_t *trad_frame_address_into_fsr0(int32_t off, const pcodell_t *p);

// W from the frame byte at off (SK_FRAME, PLUSW2 after MOVLW lo(off)) or
// at offset 0 (SK_FRAME0, INDF2); Z follows the byte.
ocode_t *trad_frame_byte_into_w(int kind, int32_t off, const pcodell_t *p);

}  // namespace kz
