// Loading addresses into register pairs: a symbol's address into a file
// register pair or a file-select register, a section's end address into a
// file-select register, and a frame slot's address into a pointer.
// Each returns the head of a new, non-empty output-code list whose nodes
// carry the position given last.
#pragma once

#include <cstdint>
#include "common/srcpos.h"

namespace kz {

struct ocode_t;
struct sym_record;

// The address of src+src_off into n bytes (2 or 3) at dst+dst_off, low byte
// first; a file-select register as destination (FSR0L, FSR1L, FSR2L)
// takes two bytes through okzLoadFSR.
ocode_t *okzLoadAddressF(int n, sym_record *dst, int32_t dst_off, int unused, sym_record *src, int32_t src_off,
                         src_pos pos);
// The address of sym+off into FSR fsr (0 to 2).
ocode_t *okzLoadFSR(int fsr, sym_record *sym, int32_t off, src_pos pos);
// The end address of a section (a symbol named "." and the section's
// name), plus off, into FSR fsr.
ocode_t *okzLoadScnEndFSR(sym_record *section, int32_t off, int fsr, src_pos pos);
// FSR2 + k, the address of frame slot [k], into the pointer at dst+dst_off;
// the high byte takes the carry when the stack may span banks or k lies
// outside 0 to 255.
ocode_t *okzLoadStackSymAddress(int32_t k, sym_record *dst, int32_t dst_off, int banked, src_pos pos);

}  // namespace kz
