// The count of a shift by a constant and its checks.
#include "codegen/grammar/shift_emit.h"

#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "translate/pcodell.h"

namespace kz {

// Reads the constant count of a shift as an unsigned byte, 0 to 255, and stops with an internal
// error when it does not suit the chosen rule. check_count_is turns k into a condition and a
// message, and check_count reports only a failed condition.
uint32_t shift_count(const pcodell_t *p) { return RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 & 0xFF; }

void check_count(const pcodell_t *, bool holds, const std::string &text) {
    if (!holds) _assert(text.c_str(), __FILE__, __LINE__);
}

void check_count_is(const pcodell_t *p, int k) {
    uint32_t c = shift_count(p);
    // Zero falls on the exact side: k = 0 accepts only a count of 0.
    if (k >= 0)
        check_count(p, c == static_cast<uint32_t>(k),
                    "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 == " + std::to_string(k));
    else
        check_count(p, c >= static_cast<uint32_t>(-k),
                    "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 >= " + std::to_string(-k));
}

}  // namespace kz
