// The traditional build's own shift and complement actions.
#include "codegen/grammar/traditional/trad_shift_actions.h"

#include "codegen/genkz-16.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/assign_actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/shift_actions.h"
#include "codegen/grammar/shared/shift_emit.h"
#include "codegen/grammar/traditional/trad_frame.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// The registers' symbols exist once the code generator is set up, so these
// are looked up at each use.
fbyte s_wreg() { return reg_byte(WREGsym); }
fbyte s_prodl() { return reg_byte(PRODLsym); }
fbyte s_scratch() { return reg_byte(INDF1sym); }

int32_t s_lo(int32_t off) { return off & 0xFF; }

// The frame byte at off as a file operand: INDF2 at offset 0 when zero_is
// indf2, else PLUSW2 after the MOVLW of the offset.
fbyte s_frame(rule_emitter &e, int32_t off, bool zero_is_indf2) {
    if (off == 0 && zero_is_indf2) return reg_byte(INDF2sym);
    e.literal(MOVLW, s_lo(off));
    return reg_byte(PLUSW2sym);
}

// The count of a frame leaf into W, Z set from it.
void s_frame_count(rule_emitter &e, const attrib_record *c, int ckind) {
    e.add(trad_frame_byte_into_w(ckind, c->offset, e.p));
}

}  // namespace

// ---- 8 bits ----

void trad_sh8_w_by_frame(pcodell_t *p, int left, int kind) {
    const attrib_record *v = leaf_rec(0), *n = leaf_rec(1);
    rule_emitter e{p};
    e.add(n->ilist);
    e.add(v->ilist);
    if (kind == SK_FRAME0) {
        // W stays free for the value: the count is tested in place and
        // counted down in PRODL.
        const fbyte c = reg_byte(INDF2sym);
        e.op(MOVF, c, 1);
        e.branch(ocodeBZLiteral, 7);
        e.move(c, s_prodl());
        e.op(left ? RLNCF : RRCF, s_wreg(), 1);
        e.literal(ANDLW, left ? 0xFE : 0x7F);
        e.op(DECF, s_prodl(), 1);
        e.branch(ocodeBNZLiteral, -3);
    } else {
        // Reaching the count needs W: the value is shifted in PRODL and W
        // counts.
        e.movwf(s_prodl());
        e.add(trad_frame_byte_into_w(n->offset == 0 ? SK_FRAME0 : SK_FRAME, n->offset, p));
        e.branch(ocodeBZLiteral, 5);
        e.carry(false);
        e.op(left ? RLCF : RRCF, s_prodl(), 1);
        e.op(DECF, s_wreg(), 1);
        e.branch(ocodeBNZLiteral, -3);
        e.op(MOVF, s_prodl(), 0);
    }
    result_rec()->ilist = e.list;
}

void trad_sh8_frame_by_byte(pcodell_t *p, int left, int kind, int cplace) {
    const attrib_record *v = leaf_rec(0), *n = leaf_rec(1);
    rule_emitter e{p};
    e.add(v->ilist);
    e.add(n->ilist);
    e.add(trad_frame_byte_into_w(kind, v->offset, p));
    // The count's byte, used up by the loop.
    fbyte c = reg_byte(n->sym, n->offset);
    if (cplace == LOC_FSR0) {
        e.move(reg_byte(INDF0sym), s_scratch());
        c = s_scratch();
    } else if (cplace == LOC_TBLPTR) {
        e.add(ikz_TBLRD());
        c = reg_byte(TABLATsym);
    } else {
        KZ_ASSERT(cplace == SH_SREG);
    }
    e.add(left ? okzSHL8WInPlaceByF(c.sym, c.off, 0, pos_of(p))
               : okzSHR8WInPlaceByF(c.sym, c.off, 0, pos_of(p)));
    result_rec()->ilist = e.list;
}

void trad_sh8_frame_const(pcodell_t *p, int left, int count, int kind, int strict) {
    if (strict) check_count_is(p, count);
    const attrib_record *v = leaf_rec(0);
    rule_emitter e{p, v->ilist};
    fbyte s = kind == SK_FRAME0 ? reg_byte(INDF2sym) : s_frame(e, v->offset, strict);
    shift8_into_w(e, left, count, s, TO_W);
    result_rec()->ilist = e.list;
}

void trad_sh8_assign_frame(pcodell_t *p, int left, int kind) {
    const attrib_record *a = leaf_rec(0);
    attrib_record *result = result_rec();
    uint32_t count = shift_count(p);
    rule_emitter e{p, a->ilist};
    if (kind == SK_FRAME0) {
        e.add(shift8_in_place_by_const(left, reg_byte(INDF2sym), count, p));
        result->offset = 0;
    } else {
        // The sequences that use W cannot address PLUSW2: the byte is
        // shifted in PRODL.
        e.move(s_frame(e, a->offset, false), s_prodl());
        e.add(shift8_in_place_by_const(left, s_prodl(), count, p));
        e.move(s_prodl(), s_frame(e, a->offset, false));
        result->offset = a->offset;
    }
    result->ilist = e.list;
}

void trad_sh8_assign_frame_count(pcodell_t *p, int count) {
    const attrib_record *a = leaf_rec(0);
    attrib_record *result = result_rec();
    rule_emitter e{p, a->ilist};
    fbyte s = s_frame(e, a->offset, false);
    if (count == 3) {
        // A rotation right by three, then the top three bits cleared.
        e.op(SWAPF, s, 1);
        e.op(RLNCF, s, 1);
        for (int bit = 7; bit >= 5; bit--) e.bcf(s, bit);
    } else {
        if (count == 2) {
            e.op(MOVF, s, 0);
            e.literal(MULLW, 4);
        } else {
            KZ_ASSERT(count == 4);
            e.op(SWAPF, s, 0);
            e.literal(ANDLW, 0x0F);
            e.movwf(s_prodl());
        }
        e.move(s_prodl(), s_frame(e, a->offset, false));
    }
    result->offset = a->offset;
    result->ilist = e.list;
}

void trad_sh8_assign_frame0_by_w(pcodell_t *p, int left) {
    const attrib_record *a = leaf_rec(0), *n = leaf_rec(1);
    attrib_record *result = result_rec();
    rule_emitter e{p, a->ilist};
    e.add(n->ilist);
    e.add(shift8_in_place_by_w(left, reg_byte(INDF2sym), p));
    result->offset = 0;
    result->ilist = e.list;
}

void trad_sh8_assign_by_frame(pcodell_t *p, int left, int where, int ckind) {
    const attrib_record *a = leaf_rec(0), *n = leaf_rec(1);
    rule_emitter e{p};
    // The pointer's code leaves FSR0 or TBLPTR: it runs last.
    e.add(n->ilist);
    e.add(a->ilist);
    s_frame_count(e, n, ckind);
    fbyte x = reg_byte(INDF0sym);
    if (where == LOC_TBLPTR) {
        e.add(ikz_TBLRD());
        x = reg_byte(TABLATsym);
    }
    e.add(shift8_in_place_by_w(left, x, p));
    if (where == LOC_TBLPTR) e.add(ikz_TBLWT());
    result_rec()->ilist = e.list;
}

void trad_com8_frame(pcodell_t *p) {
    const attrib_record *v = leaf_rec(0);
    rule_emitter e{p, v->ilist};
    e.add(okzComplementStack8(s_lo(v->offset), pos_of(p)));
    result_rec()->ilist = e.list;
}

// ---- 16 bits ----

void trad_com16_frame(pcodell_t *p, int banked) {
    const attrib_record *v = leaf_rec(0);
    attrib_record *d = result_rec();
    rule_emitter e{p, v->ilist};
    if (banked) e.banksel(ram_byte(d->sym, d->offset, true));
    e.add(okzComplementStack16(v->offset, d->sym, d->offset, banked, pos_of(p)));
    d->ilist = e.list;
}

void trad_sh16_assign_frame0(pcodell_t *p, int cplace) {
    const attrib_record *x = leaf_rec(0), *c = leaf_rec(1);
    attrib_record *result = result_rec();
    rule_emitter e{p, x->ilist};
    e.add(c->ilist);
    if (cplace == LOC_ACCESS)
        e.op(MOVF, reg_byte(c->sym, c->offset), 0);
    else
        s_frame_count(e, c, cplace);
    // Up to the high byte and back down: FSR2 ends at the frame base.
    e.branch(ocodeBZLiteral, 6);
    e.carry(false);
    e.op(RLCF, reg_byte(POSTINC2sym), 1);
    e.op(RLCF, reg_byte(POSTDEC2sym), 1);
    e.op(DECF, s_wreg(), 1);
    e.branch(ocodeBNZLiteral, -4);
    result->offset = 0;
    result->ilist = e.list;
}

// ---- 24 and 32 bits ----

void trad_shw_assign_fsr0(pcodell_t *p, int n, int ckind) {
    const attrib_record *x = leaf_rec(0), *c = leaf_rec(1);
    rule_emitter e{p};
    e.add(c->ilist);
    e.add(x->ilist);
    s_frame_count(e, c, ckind);
    // W reaches the bytes above the first (PLUSW0): INDF1 counts.
    e.movwf(s_scratch());
    e.branch(ocodeBZLiteral, 2 * n + 3);
    e.carry(false);
    e.op(RLCF, reg_byte(INDF0sym), 1);
    for (int i = 1; i < n; i++) {
        e.literal(MOVLW, i);
        e.op(RLCF, reg_byte(PLUSW0sym), 1);
    }
    e.op(DECF, s_scratch(), 1);
    e.branch(ocodeBNZLiteral, -(2 * n + 1));
    result_rec()->ilist = e.list;
}

void trad_sh32_assign_tblptr(pcodell_t *p, int ckind) {
    const attrib_record *x = leaf_rec(0), *c = leaf_rec(1);
    rule_emitter e{p};
    e.add(c->ilist);
    e.add(x->ilist);
    s_frame_count(e, c, ckind);
    const fbyte tablat = reg_byte(TABLATsym);
    e.branch(ocodeBZLiteral, 18);
    e.carry(false);
    // Up through the bytes, then TBLPTR back at the first for the next pass.
    for (int i = 0; i < 3; i++) {
        e.add(ikz_TBLRD());
        e.op(RLCF, tablat, 1);
        e.add(ikz_TBLWTPOSTINC());
    }
    e.add(ikz_TBLRD());
    e.op(RLCF, tablat, 1);
    e.add(ikz_TBLWTPOSTDEC());
    e.add(ikz_TBLRDPOSTDEC());
    e.add(ikz_TBLRDPOSTDEC());
    e.op(DECF, s_wreg(), 1);
    e.branch(ocodeBNZLiteral, -16);
    result_rec()->ilist = e.list;
}

void trad_sh24_frame0_by_8(pcodell_t *p) {
    check_count(p, shift_count(p) == 8, "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8==8");
    rule_emitter e{p, leaf_rec(0)->ilist};
    const fbyte up = reg_byte(POSTINC2sym), down = reg_byte(POSTDEC2sym), prodh = reg_byte(PRODHsym);
    // Byte 0 in W, byte 1 in PRODH; FSR2 walks up to byte 2 and back.
    e.op(MOVF, reg_byte(INDF2sym), 0);
    e.clrf(up);
    e.move(reg_byte(INDF2sym), prodh);
    e.movwf(up);
    e.move(prodh, down);
    e.op(MOVF, down, 1);
    result_rec()->ilist = e.list;
}

void trad_sh32_frame0_by_frame(pcodell_t *p) {
    const attrib_record *x = leaf_rec(0), *c = leaf_rec(1);
    attrib_record *d = result_rec();
    rule_emitter e{p, x->ilist};
    e.add(c->ilist);
    e.add(trad_move_bytes(4, {SK_BANKED, d->sym, d->offset}, {SK_FRAME0, nullptr, 0}, {}, 0, p));
    s_frame_count(e, c, SK_FRAME);
    fbyte to = ram_byte(d->sym, d->offset, true);
    e.branch(ocodeBZLiteral, 9);
    e.banksel(to);
    e.carry(false);
    for (int i = 0; i < 4; i++) e.op(RLCF, to.at(i), 1);
    e.op(DECF, s_wreg(), 0);
    e.branch(ocodeBNZLiteral, -6);
    d->ilist = e.list;
}

}  // namespace kz
