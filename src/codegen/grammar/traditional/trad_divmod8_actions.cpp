// The traditional build's 8-bit compound division and remainder.
#include "codegen/grammar/traditional/trad_divmod8_actions.h"

#include "codegen/genkz.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/traditional/trad_arith_actions.h"
#include "codegen/grammar/traditional/trad_byte_emit.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

bool s_is_pointer(int place) { return place == TA_FSR0 || place == TA_TBLPTR; }

// The result byte of the routine written back into the assigned byte, the
// table write last for program memory.
void s_write_back(rule_emitter &e, const attrib_record *x, int place, sym_record *from) {
    switch (place) {
    case TA_RAM: e.movff(from, 0, x->sym, x->offset); return;
    case TA_FRAME:
    case TA_FRAME0: e.movff(from, 0, ta_frame_byte(e, place, x->offset), 0); return;
    case TA_FSR0: e.movff(from, 0, INDF0sym, 0); return;
    case TA_TBLPTR:
        e.movff(from, 0, TABLATsym, 0);
        e.add(ikz_TBLWT());
        return;
    }
    KZ_ASSERT(!"an assigned byte of no known place");
}

// The assigned byte's location as the result's, as far as its place
// names one.
void s_name(attrib_record *d, const attrib_record *x, int place) {
    if (place == TA_RAM) {
        d->sym = x->sym;
        d->offset = x->offset;
    } else if (place == TA_FRAME) {
        d->offset = x->offset;
    } else if (place == TA_FRAME0) {
        d->offset = 0;
    }
}

}  // namespace

void td8_library(pcodell_t *p, int op, int place, int divisor, int result) {
    const attrib_record *x = leaf_rec(0), *y = leaf_rec(1);
    attrib_record *d = result_rec();
    // The code that loads FSR0 or TBLPTR runs after the divisor's, which
    // might use the pointer register itself.
    rule_emitter e = {p, s_is_pointer(place) ? objAppend(y->ilist, x->ilist) : objAppend(x->ilist, y->ilist)};
    bool is_signed = op == TD_DIVS || op == TD_MODS;
    bool remainder = op == TD_MODS || op == TD_MODU;
    ta_copy_byte(e, x, place, AARGB0sym);
    ta_copy_byte(e, y, divisor, BARGB0sym);
    // __BARGB0 is not kept by the routine: the sign is taken from a copy.
    if (op == TD_MODS && divisor == TA_MATH) e.movff(BARGB0sym, 0, TABLATsym, 0);
    e.call(is_signed ? FXD0808Ssym : FXD0808Usym);
    if (op == TD_MODS) {
        ta_skip_unless_negative(e, y, divisor == TA_MATH ? TA_TABLAT : divisor);
        e.add(ikz_NEGF(REMB0sym, 0));
    }
    s_write_back(e, x, place, remainder ? REMB0sym : AARGB0sym);
    if (result == TD_LVALUE) s_name(d, x, place);
    d->ilist = e.list;
}

void td8_remainder_by_constant(pcodell_t *p, int place, int result) {
    const attrib_record *x = leaf_rec(0);
    attrib_record *d = result_rec();
    rule_emitter e = {p, x->ilist};
    ta_copy_byte(e, x, place, AARGB0sym);
    ta_divide_by_literal(e, RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 & 0xFF);
    s_write_back(e, x, place, REMB0sym);
    if (result == TD_LVALUE) s_name(d, x, place);
    d->ilist = e.list;
}

}  // namespace kz
