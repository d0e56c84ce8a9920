// The action template of the 16-, 24- and 32-bit increments and
// decrements: the object changed in place, byte 0 first with the carry or
// borrow chained into the bytes above it, and the old or the new value
// copied where the parent wants it.
#include <cstdint>

#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/arithw_actions.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

struct step_rule {
    int n;
    int object;
    int value;
    bool dec, pre;
    uint32_t step;
    attrib_record *d;
    const attrib_record *x;
    rule_emitter e;

    int first() const { return dec ? SUBWF : ADDWF; }
    int carry() const { return dec ? SUBWFB : ADDWFC; }
    int one() const { return dec ? DECF : INCF; }
    uint8_t step_byte(int i) const { return static_cast<uint8_t>(step >> (8 * i)); }

    // Byte i of the object at a constant address or in a frame slot.
    fbyte object_byte(int i) const {
        if (object == LOC_STACK) return {nullptr, x->offset + i, true};
        return {x->sym, x->offset + i};
    }
    // Byte i of the destination D.
    fbyte dest_byte(int i) const {
        if (value == AW_INTO_SLOT) return {nullptr, d->offset + i, true};
        return {d->sym, d->offset + i};
    }
    void op(int opcode, const fbyte &f) { e.op(opcode, f, 1); }
    void op_literal(int opcode, uint8_t literal, const fbyte &f) {
        e.add(ikz_MOVLW(literal));
        op(opcode, f);
    }
};

bool s_is_decrement(int opcode) {
    int kind = ((opcode - I_PREINC8RAM) % 20) / 5;  // preinc, pstinc, predec, pstdec
    return kind >= 2;
}
bool s_is_pre(int opcode) { return ((opcode - I_PREINC8RAM) % 20) / 5 % 2 == 0; }

fbyte s_reg(sym_record *sym, int32_t off = 0) { return {sym, off}; }

// ---- 16 bits ----

// The update: byte 0 by INCF (DECF) when the step's low byte is 1, else by
// the literal; byte 1 by the step's high byte with the carry (borrow).
void s_update16(step_rule &r, const fbyte &a0, const fbyte &a1) {
    uint8_t s0 = r.step_byte(0);
    if (s0 == 1)
        r.op(r.one(), a0);
    else
        r.op_literal(r.first(), s0, a0);
    r.op_literal(r.carry(), r.step_byte(1), a1);
}

void s_copy16(step_rule &r, const fbyte &from0, const fbyte &from1) {
    r.e.move(from0, r.dest_byte(0));
    r.e.move(from1, r.dest_byte(1));
}

void s_step16(step_rule &r) {
    switch (r.object) {
        case LOC_ACCESS:
        case LOC_BANKED:
        case LOC_STACK: {
            if (r.object == LOC_BANKED) r.e.banksel(r.x->sym, r.x->offset);
            fbyte x0 = r.object_byte(0), x1 = r.object_byte(1);
            // A value wanted in the object's own slot is there already.
            bool copy = r.value >= AW_INTO_RAM &&
                        !(r.value == AW_INTO_SLOT && r.object == LOC_STACK && r.d->offset == r.x->offset);
            if (copy && !r.pre) s_copy16(r, x0, x1);
            s_update16(r, x0, x1);
            if (copy && r.pre) s_copy16(r, x0, x1);
            return;
        }
        case LOC_FSR0: {
            fbyte inc = s_reg(POSTINC0sym), dec = s_reg(POSTDEC0sym);
            if (r.value == AW_NONE) {
                s_update16(r, inc, s_reg(INDF0sym));
                return;
            }
            // The value wanted in FSR0 itself waits in PRODL:PRODH until
            // the object is done with.
            bool staged = r.value == AW_INTO_RAM && (r.d->sym == FSR0Lsym || r.d->sym == FSR0Hsym);
            fbyte prodl = s_reg(PRODLsym), prodh = s_reg(PRODHsym);
            if (r.pre) {
                s_update16(r, inc, dec);
                if (staged) {
                    r.e.move(inc, prodl);
                    r.e.move(dec, prodh);
                    s_copy16(r, prodl, prodh);
                } else {
                    s_copy16(r, inc, dec);
                }
                return;
            }
            if (staged) {
                r.e.move(inc, prodl);
                r.e.move(dec, prodh);
                s_update16(r, inc, s_reg(INDF0sym));
                r.e.move(prodl, s_reg(FSR0Lsym));
                r.e.move(prodh, s_reg(FSR0Hsym));
                return;
            }
            s_copy16(r, inc, dec);
            s_update16(r, inc, r.value == AW_INTO_SLOT ? dec : s_reg(INDF0sym));
            return;
        }
        case LOC_TBLPTR: {
            // A new pointer value for TBLPTR itself changes it only after
            // the last table access.
            bool staged = r.value == AW_INTO_RAM && r.d->sym == TBLPTRLsym;
            fbyte tablat = s_reg(TABLATsym);
            auto copy = [&](int i) {
                if (r.value == AW_NONE) return;
                if (!staged)
                    r.e.move(tablat, r.dest_byte(i));
                else if (!(r.pre && i == 1))
                    r.e.move(tablat, s_reg(PRODLsym, i));
            };
            for (int i = 0; i < 2; i++) {
                r.e.add(ikz_TBLRD());
                if (!r.pre) copy(i);
                uint8_t s = r.step_byte(i);
                if (i == 0 && s == 1)
                    r.op(r.one(), tablat);
                else
                    r.op_literal(i == 0 ? r.first() : r.carry(), s, tablat);
                r.e.add(i == 0 ? ikz_TBLWTPOSTINC() : ikz_TBLWT());
                if (r.pre) copy(i);
            }
            if (staged) {
                r.e.move(s_reg(PRODLsym), r.dest_byte(0));
                r.e.move(r.pre ? tablat : s_reg(PRODHsym), r.dest_byte(1));
            }
            return;
        }
    }
    KZ_ASSERT(!"object of a 16-bit increment");
}

// ---- 24 bits: leading zero bytes of the step are skipped ----

void s_step24(step_rule &r) {
    bool changed = false;
    // The operation of byte i on f, with its literal first where it takes
    // one.
    auto change = [&](int i, const fbyte &f) {
        uint8_t b = r.step_byte(i);
        if (!changed && b == 1)
            r.op(r.one(), f);
        else
            r.op_literal(changed ? r.carry() : r.first(), b, f);
        changed = true;
    };
    bool into = r.value == AW_INTO_RAM;
    fbyte tablat = s_reg(TABLATsym);
    // A value for TBLPTR itself, the pointer the object is read and
    // written through, waits in PRODL, PRODH and the free byte above the
    // software stack until the last table access.
    bool staged = into && r.object == LOC_TBLPTR && r.d->sym == TBLPTRLsym;
    const fbyte stage[3] = {s_reg(PRODLsym), s_reg(PRODHsym), s_reg(INDF1sym)};
    if (r.object == LOC_BANKED) r.e.banksel(r.x->sym, r.x->offset);
    for (int i = 0; i < 3; i++) {
        bool skip = !changed && r.step_byte(i) == 0;
        switch (r.object) {
            case LOC_ACCESS:
            case LOC_BANKED:
                KZ_ASSERT(!(into && r.pre));
                if (into) r.e.move(r.object_byte(i), r.dest_byte(i));
                if (!skip) change(i, r.object_byte(i));
                break;
            case LOC_FSR0:
                if (!into) {
                    if (skip)
                        r.e.op(MOVF, s_reg(POSTINC0sym), 1);
                    else
                        change(i, s_reg(POSTINC0sym));
                } else if (skip) {
                    r.e.move(s_reg(POSTINC0sym), r.dest_byte(i));
                } else if (r.pre) {
                    change(i, s_reg(INDF0sym));
                    r.e.move(s_reg(POSTINC0sym), r.dest_byte(i));
                } else {
                    r.e.move(s_reg(INDF0sym), r.dest_byte(i));
                    change(i, s_reg(POSTINC0sym));
                }
                break;
            case LOC_TBLPTR: {
                fbyte to = staged ? stage[i] : r.dest_byte(i);
                if (skip) {
                    r.e.add(ikz_TBLRDPOSTINC());
                    if (into) r.e.move(tablat, to);
                    break;
                }
                r.e.add(ikz_TBLRD());
                if (into && !r.pre) r.e.move(tablat, to);
                change(i, tablat);
                if (into && r.pre) r.e.move(tablat, to);
                r.e.add(ikz_TBLWTPOSTINC());
                break;
            }
            default:
                KZ_ASSERT(!"object of a 24-bit increment");
        }
    }
    if (staged)
        for (int i = 2; i >= 0; i--) r.e.move(stage[i], r.dest_byte(i));
}

// ---- 32 bits: a step of 1, W holding 0 for the carry from byte 1 on ----

void s_step32(step_rule &r) {
    bool into = r.value == AW_INTO_RAM;
    auto change = [&](int i, const fbyte &f) { r.op(i == 0 ? r.one() : r.carry(), f); };
    auto zero_after_byte0 = [&](int i) {
        if (i == 0) r.e.add(ikz_MOVLW(0));
    };
    fbyte tablat = s_reg(TABLATsym);
    switch (r.object) {
        case LOC_ACCESS:
        case LOC_BANKED:
            KZ_ASSERT(!(into && r.pre));
            if (r.object == LOC_BANKED) r.e.banksel(r.x->sym, r.x->offset);
            if (into)
                for (int i = 0; i < 4; i++) r.e.move(r.object_byte(i), r.dest_byte(i));
            for (int i = 0; i < 4; i++) {
                change(i, r.object_byte(i));
                zero_after_byte0(i);
            }
            return;
        case LOC_FSR0:
            for (int i = 0; i < 4; i++) {
                // The value forms leave FSR0 on the last byte.
                fbyte step_on = s_reg(into && i == 3 ? INDF0sym : POSTINC0sym);
                if (!into) {
                    change(i, step_on);
                } else if (r.pre) {
                    change(i, s_reg(INDF0sym));
                    r.e.move(step_on, r.dest_byte(i));
                } else {
                    r.e.move(s_reg(INDF0sym), r.dest_byte(i));
                    change(i, step_on);
                }
                zero_after_byte0(i);
            }
            return;
        case LOC_TBLPTR:
            for (int i = 0; i < 4; i++) {
                r.e.add(ikz_TBLRD());
                if (into && !r.pre) r.e.move(tablat, r.dest_byte(i));
                change(i, tablat);
                r.e.add(i == 3 ? ikz_TBLWT() : ikz_TBLWTPOSTINC());
                if (into && r.pre) r.e.move(tablat, r.dest_byte(i));
                zero_after_byte0(i);
            }
            return;
    }
    KZ_ASSERT(!"object of a 32-bit increment");
}

}  // namespace

void aw_step(pcodell_t *p, int n, int object, int value) {
    const attrib_record *x = leaf_rec(0);
    attrib_record *d = result_rec();
    step_rule r{n,
                object,
                value,
                s_is_decrement(p->opcode),
                s_is_pre(p->opcode),
                static_cast<uint32_t>(p->data.expr.step),
                d,
                x,
                rule_emitter{p, x->ilist}};
    if (n == 2)
        s_step16(r);
    else if (n == 3)
        s_step24(r);
    else
        s_step32(r);
    if (value == AW_OBJECT) {
        d->sym = x->sym;
        d->offset = x->offset;
    }
    d->ilist = r.e.list;
}

}  // namespace kz
