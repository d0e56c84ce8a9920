// The store of a floating-point constant.
#pragma once

#include <cstdint>
#include "common/srcpos.h"

namespace kz {

struct ocode_t;
struct sym_record;

// The four bytes of the float constant (its 32-bit value word) into
// dst+dst_off .. dst+dst_off+3, as an integer: CLRF, SETF, or MOVLW and
// MOVWF per byte. The nodes carry the position given last.
ocode_t *okzMovLiteralFloat(sym_record *dst, int32_t dst_off, int dst_banked, uint32_t value, src_pos pos);

}  // namespace kz
