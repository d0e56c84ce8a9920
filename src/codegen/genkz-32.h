// Emission helpers for 4-byte values only: the complement and the constant
// load. The helpers for values of 3 or 4 bytes are in genkz-24.
//
// Each returns the head of a new output-code list whose nodes all carry the
// position given last.
#pragma once

#include <cstdint>
#include "common/srcpos.h"

namespace kz {

struct ocode_t;
struct sym_record;

// dst = ~src, each byte after its own bank selection where banked.
ocode_t *okzCom32(sym_record *dst, int32_t dst_off, int dst_banked, sym_record *src, int32_t src_off, int src_banked,
                  src_pos pos);
// dst = a 32-bit integer (kind INT_CONST) or float (FLOAT_CONST) constant.
ocode_t *okzLoadLiteral32(sym_record *dst, int32_t dst_off, int dst_banked, int kind, intptr_t value, int unused,
                          src_pos pos);

}  // namespace kz
