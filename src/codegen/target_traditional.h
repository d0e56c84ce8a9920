// The traditional compiler's own stack idioms, beyond the target model
// (target.h): target_traditional.cpp defines them, and only the traditional
// compiler has them.
#pragma once

#include <cstdint>
#include "common/srcpos.h"

namespace kz {

struct ocode_t;
struct sym_record;

// FSR1 moved by n bytes, by up to steps single POSTINC1 or POSTDEC1 steps,
// else by adding n to FSR1L or subtracting it. The addition carries into
// FSR1H when multi_bank is set; the subtraction borrows from it when borrow
// is set, and keeps W in a one-byte temporary of the current area when
// keep_w is set. Null for n 0 or less.
ocode_t *okz_stack_advance(int32_t n, int32_t steps, int multi_bank, src_pos pos);
ocode_t *okz_stack_release(int32_t n, int32_t steps, int borrow, int keep_w, src_pos pos);

// The n bytes of sym+o through POSTDEC1 (lowest first; Rev: highest first)
// and back through PREINC1 (highest first; Rev: lowest first). They move
// FSR1 downward, against the software stack, which grows upward; the code
// generator calls none.
ocode_t *okzPush(sym_record *sym, int32_t o, int32_t n, src_pos pos);
ocode_t *okzPushRev(sym_record *sym, int32_t o, int32_t n, src_pos pos);
ocode_t *okzPop(sym_record *sym, int32_t o, int32_t n, src_pos pos);
ocode_t *okzPopRev(sym_record *sym, int32_t o, int32_t n, src_pos pos);

}  // namespace kz
