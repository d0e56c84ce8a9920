// The dispatch of a switch statement on a 16-, 24- or 32-bit value: the
// value compared with every case value in the order of the case list, a
// branch to the first case that matches, else to the default label or, when
// there is none, to the exit label. There is no jump table.
//
// The value is in RAM (symbol, offset, banked flag), or behind FSR0
// (INDF0sym) or TBLPTR (TBLPTRDEREFsym), which the dispatch moves but keeps
// on the value from one test to the next; the tests behind a pointer use
// INDF1 as scratch. Each returns the head of a new output-code list whose
// nodes all carry the position given last.
#pragma once

#include <cstdint>
#include "common/srcpos.h"

namespace kz {

struct ocode_t;
struct sym_record;
struct switch_context;

ocode_t *okzSwitch16(sym_record *x, int32_t x_off, int x_banked, const switch_context *context, src_pos pos);
ocode_t *okzSwitch24(sym_record *x, int32_t x_off, int x_banked, const switch_context *context, src_pos pos);
ocode_t *okzSwitch32(sym_record *x, int32_t x_off, int x_banked, const switch_context *context, src_pos pos);

}  // namespace kz
