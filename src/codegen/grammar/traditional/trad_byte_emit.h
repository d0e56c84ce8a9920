// The byte helpers of the traditional templates that work through the
// math-library bytes: operands copied into them from a variable, a frame
// byte, FSR0 or TBLPTR, the routine called, and the sign of a divisor
// tested where it lies.
#pragma once

#include <cstdint>

#include "codegen/grammar/shared/rule_emitter.h"

namespace kz {

struct attrib_record;
struct sym_record;

// The signed remainder by the literal k: k into __BARGB0, the call, and
// the remainder negated for a negative k.
void ta_divide_by_literal(rule_emitter &e, int32_t k);
// The register through which the frame byte at off (at offset 0 with
// place TA_FRAME0) is reached: MOVLW lo(off) first unless it is INDF2.
sym_record *ta_frame_byte(rule_emitter &e, int place, int32_t off);
// The register through which byte i of a 16-bit frame value is read:
// at offset 0 POSTINC2 then POSTDEC2, so FSR2 ends at the frame base.
sym_record *ta_frame_word_byte(rule_emitter &e, int place, int32_t off, int i);
// The byte of an operand at place copied into dst.
void ta_copy_byte(rule_emitter &e, const attrib_record *x, int place, sym_record *dst);
// After the call: skip the next instruction when bit 7 of the divisor,
// still at place (the routine leaves every byte outside the math
// library's and TABLAT as they were), is clear.
void ta_skip_unless_negative(rule_emitter &e, const attrib_record *x, int place);

}  // namespace kz
