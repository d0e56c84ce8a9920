// The count of a shift by a constant and its checks; the 8-bit shifts of
// a byte.
#include "codegen/grammar/shared/shift_emit.h"

#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "translate/pcodell.h"

namespace kz {

uint32_t shift_count(const pcodell_t *p) { return RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 & 0xFF; }

void check_count(const pcodell_t *, bool holds, const std::string &text) {
    if (!holds) _assert(text.c_str(), __FILE__, __LINE__);
}

void check_count_is(const pcodell_t *p, int k) {
    uint32_t c = shift_count(p);
    if (k >= 0)
        check_count(p, c == static_cast<uint32_t>(k),
                    "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 == " + std::to_string(k));
    else
        check_count(p, c >= static_cast<uint32_t>(-k),
                    "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 >= " + std::to_string(-k));
}

ocode_t *shift8_in_place_by_w(bool left, const fbyte &f, const pcodell_t *p) {
    return left ? okzSHL8InPlaceByW(f.sym, f.off, 0, pos_of(p))
                : okzSHR8InPlaceByW(f.sym, f.off, 0, pos_of(p));
}

ocode_t *shift8_in_place_by_const(bool left, const fbyte &f, uint32_t count, const pcodell_t *p) {
    if (f.slot)
        return left ? okzSHL8InPlaceByConst_idx(f.off, count, pos_of(p))
                    : okzSHR8InPlaceByConst_idx(f.off, count, pos_of(p));
    return left ? okzSHL8InPlaceByConst(f.sym, f.off, 0, count, pos_of(p))
                : okzSHR8InPlaceByConst(f.sym, f.off, 0, count, pos_of(p));
}

void shift8_into_w(rule_emitter &e, bool left, int count, const fbyte &x, int w_dest) {
    const fbyte w = reg_byte(WREGsym);
    if (count == 4) {
        e.op(SWAPF, x, TO_W);
        e.literal(ANDLW, left ? 0xF0 : 0x0F);
    } else if (left || count == 7) {
        KZ_ASSERT(count == (left ? 1 : 7));
        e.op(RLNCF, x, TO_W);
        e.literal(ANDLW, left ? 0xFE : 0x01);
    } else {
        KZ_ASSERT(count >= 1 && count <= 3);
        e.op(RRNCF, x, TO_W);
        for (int i = 1; i < count; i++) e.op(RRNCF, w, w_dest);
        e.literal(ANDLW, 0xFF >> count);
    }
}

}  // namespace kz
