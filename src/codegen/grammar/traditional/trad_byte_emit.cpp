// The byte helpers of the traditional templates that work through the
// math-library bytes.
#include "codegen/grammar/traditional/trad_byte_emit.h"

#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/traditional/trad_arith_actions.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "translate/pcodell.h"

namespace kz {

// Emits the byte moves, literal division and sign test that surround a math-library call. The
// helpers append to the caller's emitter, so the order of calls is the order of instructions.
// Those that reach a frame byte away from offset 0 overwrite W, and the register they return is
// valid only while W keeps that offset.
void ta_divide_by_literal(rule_emitter &e, int32_t k) {
    e.add(okzStoreLiteralF(BARGB0sym, 0, 0, INT_CONST, k, 0, 0, pos_of(e.p)));
    e.call(FXD0808Ssym);
    if (k & 0x80) e.add(ikz_NEGF(REMB0sym, 0));
}

sym_record *ta_frame_byte(rule_emitter &e, int place, int32_t off) {
    if (place == TA_FRAME0) return INDF2sym;
    e.movlw(off);
    return PLUSW2sym;
}

sym_record *ta_frame_word_byte(rule_emitter &e, int place, int32_t off, int i) {
    // Both bytes must be accessed once each, in order, or FSR2 does not return to the base.
    if (place == TA_FRAME0) return i == 0 ? POSTINC2sym : POSTDEC2sym;
    e.movlw(off + i);
    return PLUSW2sym;
}

void ta_copy_byte(rule_emitter &e, const attrib_record *x, int place, sym_record *dst) {
    switch (place) {
    case TA_RAM:
    case TA_RAM_BANKED:
        // MOVFF holds full addresses, so a banked operand needs no BANKSEL here.
        e.movff(x->sym, x->offset, dst, 0);
        return;
    case TA_FRAME:
    case TA_FRAME0:
        e.movff(ta_frame_byte(e, place, x->offset), 0, dst, 0);
        return;
    case TA_TABLAT:
        e.movff(TABLATsym, 0, dst, 0);
        return;
    case TA_FSR0:
        e.movff(INDF0sym, 0, dst, 0);
        return;
    case TA_TBLPTR:
        e.add(ikz_TBLRD());
        e.movff(TABLATsym, 0, dst, 0);
        return;
    case TA_MATH:
        return;
    }
    KZ_ASSERT(!"an operand of no known place");
}

void ta_skip_unless_negative(rule_emitter &e, const attrib_record *x, int place) {
    sym_record *sym = nullptr;
    int32_t off = 0;
    switch (place) {
    case TA_RAM_BANKED:
        e.banksel(x->sym, x->offset);
        [[fallthrough]];
    case TA_RAM:
        sym = x->sym;
        off = x->offset;
        break;
    case TA_FRAME:
    case TA_FRAME0:
        sym = ta_frame_byte(e, place, x->offset);
        break;
    case TA_TABLAT:
    // A byte behind TBLPTR is not read again: the test relies on TABLAT still holding it.
    case TA_TBLPTR:
        sym = TABLATsym;
        break;
    case TA_FSR0:
        sym = INDF0sym;
        break;
    default:
        KZ_ASSERT(!"a divisor of no known place");
    }
    // A banked divisor is tested with banked addressing, after its
    // BANKSEL.
    e.add(ocodeBTFBCLiteral(sym, off, place == TA_RAM_BANKED, 7, 2, pos_of(e.p)));
}

}  // namespace kz
