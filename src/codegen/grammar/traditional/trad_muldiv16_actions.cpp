// The traditional build's 16-bit multiplication, division and remainder
// templates.
#include "codegen/grammar/traditional/trad_muldiv16_actions.h"

#include <cstdint>

#include "codegen/genkz-mlib.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// The two bytes of x (of the given kind) copied to to+to_off; a frame value
// at offset 0 leaves FSR2 at its high byte when hold_high.
void s_copy_operand(rule_emitter &e, int kind, const attrib_record *x, sym_record *to, int32_t to_off,
                    bool hold_high) {
    switch (kind) {
    case MD_FRAME0:
        e.movff(POSTINC2sym, 0, to, to_off);
        e.movff(hold_high ? INDF2sym : POSTDEC2sym, 0, to, to_off + 1);
        return;
    case MD_FRAME:
        for (int i = 0; i < 2; i++) {
            e.movlw(x->offset + i);
            e.movff(PLUSW2sym, 0, to, to_off + i);
        }
        return;
    default:
        for (int i = 0; i < 2; i++) e.movff(x->sym, x->offset + i, to, to_off + i);
    }
}

}  // namespace

void trad_md_call16(pcodell_t *p, int x_leaf, int kind, int lib_in_a, sym_record *routine, int flags) {
    const attrib_record *x = leaf_rec(x_leaf), *lib = leaf_rec(1 - x_leaf);
    rule_emitter e{p, nullptr};
    if (flags & MD_PATTERN_ORDER) {
        e.add(leaf_rec(0)->ilist);
        e.add(leaf_rec(1)->ilist);
    } else {
        e.add(x->ilist);
        e.add(lib->ilist);
    }
    bool fix = flags & MD_SIGNED_MOD;
    s_copy_operand(e, kind, x, lib_in_a ? BARGB1sym : AARGB1sym, 0, fix && kind == MD_FRAME0);
    // A divisor already in B keeps its sign byte in TABLAT over the call.
    if (fix && !lib_in_a) e.movff(BARGB1sym, 1, TABLATsym, 0);
    e.add(okzCallCMATHKZ(routine, pos_of(p)));
    if (fix) {
        // The divisor's sign: bit 7 of its high byte, where it still is.
        sym_record *sign = TABLATsym;
        int32_t sign_off = 0;
        int banked = 0;
        if (lib_in_a && (kind == MD_RAM || kind == MD_RAM8)) {
            if (kind == MD_RAM) e.add(okzBanksel(x->sym, x->offset + 1, pos_of(p)));
            banked = kind == MD_RAM;
            sign = x->sym;
            sign_off = x->offset + 1;
        } else if (lib_in_a && kind == MD_FRAME0) {
            sign = POSTDEC2sym;
        } else if (lib_in_a) {
            e.movlw(x->offset + 1);
            sign = PLUSW2sym;
        }
        e.add(ocodeBTFBCLiteral(sign, sign_off, banked, 7, 5, pos_of(p)));
        e.add(ikz_NEGF(REMB1sym, 0));
        e.add(ikz_opWF(COMF, REMB1sym, 1, 1));
        e.add(ikz_MOVLW(0));
        e.add(ikz_opWF(ADDWFC, REMB1sym, 1, 1));
    }
    attrib_record *d = result_rec();
    if (flags & MD_TO_DESTINATION)
        for (int i = 0; i < 2; i++) e.movff(AARGB1sym, i, d->sym, d->offset + i);
    d->ilist = e.list;
}

void trad_md_const16(pcodell_t *p, int divide, int is_signed, int banked) {
    attrib_record *d = result_rec();
    const attrib_record *x = leaf_rec(0), *k = leaf_rec(1);
    ocode_t *list = objAppend(k->ilist, x->ilist);
    ocode_t *op = divide ? okzDIV16A_Iconst(is_signed, d->sym, d->offset, banked, k->icnst, pos_of(p))
                         : okzMOD16A_Iconst(is_signed, d->sym, d->offset, banked, k->icnst, pos_of(p));
    d->ilist = objAppend(list, op);
}

void trad_md_negate16(pcodell_t *p, int kind) {
    attrib_record *d = result_rec();
    const attrib_record *x = leaf_rec(0);
    rule_emitter e{p, x->ilist};
    s_copy_operand(e, kind, x, d->sym, d->offset, false);
    if (kind == MD_FRAME0) e.add(ikz_MOVLW(0));
    e.add(ikz_NEGF(d->sym, d->offset));
    e.add(ikz_opWF(COMF, d->sym, d->offset + 1, 1));
    if (kind != MD_FRAME0) e.add(ikz_MOVLW(0));
    e.add(ikz_opWF(ADDWFC, d->sym, d->offset + 1, 1));
    d->ilist = e.list;
}

void trad_md_double8(pcodell_t *p, int kind) {
    attrib_record *d = result_rec();
    const attrib_record *x = leaf_rec(0);
    rule_emitter e{p, x->ilist};
    if (kind == MD_FRAME) e.movlw(x->offset);
    e.add(ikz_CLRF(d->sym, d->offset + 1, 0));
    // Bit 7 of the byte goes through the carry into the high byte; the bit
    // rotated in from the old carry is cleared.
    e.add(ikz_opWF(RLCF, kind == MD_FRAME ? PLUSW2sym : INDF2sym, 0, 0));
    e.add(ikz_ANDLW(0xFE));
    e.add(ikz_opWF(RLCF, d->sym, d->offset + 1, 1));
    e.add(okzMovWF(d->sym, d->offset, 0, pos_of(p)));
    d->ilist = e.list;
}

}  // namespace kz
