// The action templates of the 8-bit shift and complement rules (the wider
// ones are in shift16_actions.cpp and shiftwide_actions.cpp).
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/shift_actions.h"
#include "codegen/grammar/shared/shift_emit.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// The byte a leaf of the place names, as a file operand; TABLAT for a
// program-memory byte, which TBLRD* must read first.
fbyte s_byte(const attrib_record *r, int place) {
    switch (place) {
    case LOC_ACCESS:
    case SH_SREG: return ram_byte(r->sym, r->offset, false);
    case LOC_BANKED: return ram_byte(r->sym, r->offset, true);
    case LOC_STACK: return slot_byte(r->offset);
    case LOC_FSR0: return reg_byte(INDF0sym);
    case LOC_TBLPTR: return reg_byte(TABLATsym);
    case SH_WREG:
    case SH_WREG_Z: return reg_byte(WREGsym);
    }
    KZ_ASSERT(!"a byte operand of no known place");
    return {};
}

// What must run before the byte can be addressed: its bank, or the read of
// a program-memory byte into TABLAT.
void s_reach(rule_emitter &e, const fbyte &x, int place) {
    e.reach(x);
    if (place == LOC_TBLPTR) e.add(ikz_TBLRD());
}

// W shifted one place per pass while the counter in c counts down.
void s_w_loop(rule_emitter &e, bool left, const fbyte &c) {
    src_pos pos = pos_of(e.p);
    e.add(left ? okzSHL8WInPlaceByF(c.sym, c.off, 0, pos) : okzSHR8WInPlaceByF(c.sym, c.off, 0, pos));
}

// W shifted through the carry while PRODL counts down; the BZ tests the
// flags of the instruction before it.
void s_carry_loop(rule_emitter &e, bool left) {
    e.branch(ocodeBZLiteral, 5);
    e.carry(false);
    e.op(left ? RLCF : RRCF, reg_byte(WREGsym), 1);
    e.op(DECF, reg_byte(PRODLsym), 1);
    e.branch(ocodeBNZLiteral, -3);
}

// The location an assignment's result names: its address operand's.
void s_assigned(attrib_record *result, const attrib_record *address, int place) {
    if (place == LOC_ACCESS || place == LOC_BANKED) result->sym = address->sym;
    if (place == LOC_ACCESS || place == LOC_BANKED || place == LOC_STACK) result->offset = address->offset;
}

}  // namespace

void sh8_var(pcodell_t *p, int left, int vplace, int cplace, int banked_temp) {
    const attrib_record *v = leaf_rec(0), *n = leaf_rec(1);
    attrib_record *result = result_rec();
    rule_emitter e{p};
    fbyte x = s_byte(v, vplace);
    const fbyte scratch = reg_byte(INDF1sym), prodl = reg_byte(PRODLsym);
    if (vplace == SH_WREG && cplace == SH_WREG) {
        // Both in W: the count waits in a temporary of its own while the
        // value is computed.
        sAllocTempStorage(result, 1);
        fbyte t = ram_byte(result->sym, result->offset, banked_temp);
        e.add(n->ilist);
        if (t.banked) e.banksel(t);
        e.movwf(t);
        e.add(v->ilist);
        if (t.banked) e.banksel(t);
        s_w_loop(e, left, t);
    } else if (vplace == SH_WREG) {
        // The value's code leaves W, so it runs last.
        e.add(n->ilist);
        e.add(v->ilist);
        if (cplace == LOC_STACK) {
            e.move(s_byte(n, cplace), prodl);
            e.op(MOVF, s_byte(n, cplace), 1);
            s_carry_loop(e, left);
        } else {
            e.move(s_byte(n, cplace), scratch);
            s_w_loop(e, left, scratch);
        }
    } else {
        e.add(v->ilist);
        e.add(n->ilist);
        if (vplace == LOC_STACK && cplace == SH_WREG) {
            e.movwf(prodl);
            e.op(MOVF, x, 0);
            e.op(MOVF, prodl, 1);
            s_carry_loop(e, left);
        } else if (vplace == LOC_STACK && cplace == SH_WREG_Z) {
            // Neither MOVWF nor MOVSF touches the Z the count's code left.
            e.movwf(prodl);
            e.move(x, reg_byte(WREGsym));
            s_carry_loop(e, left);
        } else if (cplace == SH_WREG) {
            // The value copied to the scratch byte and shifted there by W.
            e.move(x, scratch);
            e.add(shift8_in_place_by_w(left, scratch, p));
            e.op(MOVF, scratch, 0);
        } else {
            e.reach(x);
            e.op(MOVF, x, 0);
            if (cplace == SH_SREG) {
                s_w_loop(e, left, s_byte(n, cplace));
            } else if (cplace == LOC_FSR0) {
                e.move(reg_byte(INDF0sym), scratch);
                s_w_loop(e, left, scratch);
            } else if (cplace == LOC_TBLPTR) {
                e.add(ikz_TBLRD());
                s_w_loop(e, left, reg_byte(TABLATsym));
            } else {
                KZ_ASSERT(!"a count of no known place");
            }
        }
    }
    result->ilist = e.list;
}

void sh8_pow2(pcodell_t *p) {
    const attrib_record *w = leaf_rec(0), *k = leaf_rec(1);
    rule_emitter e{p};
    e.add(k->ilist);
    e.add(w->ilist);
    e.add(okzSHL8WbyConst(static_cast<uint32_t>(k->icnst), pos_of(p)));
    result_rec()->ilist = e.list;
}

void sh8_const(pcodell_t *p, int left, int count, int place, int z) {
    check_count_is(p, count);
    const attrib_record *v = leaf_rec(0);
    rule_emitter e{p, v->ilist};
    fbyte x = s_byte(v, place);
    const fbyte w = reg_byte(WREGsym);
    bool in_w = place == SH_WREG;
    if (left && count == 1 && in_w) {
        e.op(ADDWF, w, 0);
    } else if (!left && count == 4 && !z) {
        // Into W without a Z to set: mask, then swap.
        KZ_ASSERT(in_w);
        e.literal(ANDLW, 0xF0);
        e.op(SWAPF, w, 0);
    } else if (!left && count == 5) {
        s_reach(e, x, place);
        if (!in_w) e.op(MOVF, x, 0);
        e.literal(ANDLW, 0xE0);
        e.op(SWAPF, w, 0);
        e.op(RRNCF, w, 0);
    } else {
        s_reach(e, x, place);
        shift8_into_w(e, left, count, x, in_w ? TO_W : TO_F);
    }
    result_rec()->ilist = e.list;
}

void sh8_assign_const(pcodell_t *p, int left, int place) {
    const attrib_record *a = leaf_rec(0);
    attrib_record *result = result_rec();
    uint32_t c = shift_count(p);
    rule_emitter e{p, a->ilist};
    fbyte x = s_byte(a, place);
    s_reach(e, x, place);
    e.add(shift8_in_place_by_const(left, x, c, p));
    if (place == LOC_TBLPTR) e.add(ikz_TBLWT());
    s_assigned(result, a, place);
    result->ilist = e.list;
}

void sh8_assign_var(pcodell_t *p, int left, int place, int cplace) {
    const attrib_record *a = leaf_rec(0), *n = leaf_rec(1);
    attrib_record *result = result_rec();
    rule_emitter e{p};
    fbyte x = s_byte(a, place);
    if (cplace == SH_WREG) {
        // The count's code leaves W: it runs last.
        e.add(a->ilist);
        e.add(n->ilist);
    } else {
        // The pointer's code leaves FSR0 or TBLPTR: it runs last.
        e.add(n->ilist);
        e.add(a->ilist);
        fbyte c = s_byte(n, cplace);
        e.reach(c);
        e.op(MOVF, c, 0);
    }
    s_reach(e, x, place);
    e.add(shift8_in_place_by_w(left, x, p));
    if (place == LOC_TBLPTR) e.add(ikz_TBLWT());
    s_assigned(result, a, place);
    result->ilist = e.list;
}

void sh8_bitfield(pcodell_t *p, int left, int where, int cplace) {
    const attrib_record *f = leaf_rec(0), *n = leaf_rec(1);
    int pos = f->bit_offset, width = f->bit_size;
    bool is_signed = f->bit_signed & 1;
    int32_t mask = (1 << width) - 1;
    rule_emitter e{p};
    e.add(n->ilist);
    e.add(f->ilist);
    const fbyte w = reg_byte(WREGsym), prodl = reg_byte(PRODLsym), prodh = reg_byte(PRODLsym, 1);
    fbyte b = s_byte(f, where);
    auto sign_extend = [&]() {
        if (!is_signed) return;
        e.add(ocodeBTFBCLiteral(WREGsym, 0, 0, width - 1, 2, pos_of(p)));
        e.literal(IORLW, ~mask);
    };
    // The field's old value at bit 0 of W, sign-extended.
    s_reach(e, b, where);
    e.op(MOVF, b, 0);
    e.literal(ANDLW, mask << pos);
    for (int i = 0; i < pos; i++) e.op(RRNCF, w, 1);
    sign_extend();
    // Shifted by the count, cut to the field's width, kept in PRODL and PRODH.
    fbyte scratch = reg_byte(INDF1sym);
    e.move(s_byte(n, cplace), scratch);
    s_w_loop(e, left, scratch);
    e.movwf(prodl);
    e.op(MOVF, prodl, 0);
    e.literal(ANDLW, mask);
    e.movwf(prodl);
    e.movwf(prodh);
    // Back into its place, the byte's other bits as they were.
    for (int i = 0; i < pos; i++) e.op(RLNCF, prodl, 1);
    e.literal(MOVLW, ~(mask << pos) & 0xFF);
    e.op(ANDWF, b, 0);
    e.op(IORWF, prodl, 0);
    e.movwf(b);
    if (where == LOC_TBLPTR) e.add(ikz_TBLWT());
    // The expression's value: the field's new value.
    e.op(MOVF, prodh, 0);
    sign_extend();
    result_rec()->ilist = e.list;
}

void sh8_bitfield_one(pcodell_t *p, int left) {
    const attrib_record *f = leaf_rec(0);
    rule_emitter e{p, f->ilist};
    // Any shift empties a one-bit field, but a right shift keeps a signed
    // one's 0 or -1, and a shift by 0 (kept for a volatile field) keeps
    // either.
    bool keeps = shift_count(p) == 0 || (!left && (f->bit_signed & 1));
    if (!keeps) {
        fbyte x = ram_byte(f->sym, f->offset, true);
        e.banksel(x);
        e.bcf(x, f->bit_offset);
    }
    result_rec()->ilist = e.list;
}

void com8(pcodell_t *p, int place) {
    const attrib_record *v = leaf_rec(0);
    rule_emitter e{p, v->ilist};
    fbyte x = s_byte(v, place);
    s_reach(e, x, place);
    e.op(COMF, x, 0);
    result_rec()->ilist = e.list;
}

void com8_in_place(pcodell_t *p, int banked) {
    attrib_record *d = result_rec();
    rule_emitter e{p, leaf_rec(0)->ilist};
    fbyte x = ram_byte(d->sym, d->offset, banked);
    e.reach(x);
    e.op(COMF, x, 1);
    d->ilist = e.list;
}

}  // namespace kz
