// The action templates of the 16-bit shift and complement rules.
//
// The sequences are written once, as left shifts; a right shift is their
// mirror image: the two bytes change roles, every rotation turns the other
// way, a mask and a bit number are reflected.
#include "codegen/genkz-16.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/shift_actions.h"
#include "codegen/grammar/shared/shift_emit.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

uint8_t s_reflect(uint32_t m) {
    uint8_t r = 0;
    for (int i = 0; i < 8; i++)
        if (m & (1u << i)) r |= 1u << (7 - i);
    return r;
}

int s_turn(int opcode) {
    switch (opcode) {
    case RLCF: return RRCF;
    case RRCF: return RLCF;
    case RLNCF: return RRNCF;
    case RRNCF: return RLNCF;
    }
    return opcode;
}

bool s_direct(int place) {
    return place == LOC_ACCESS || place == LOC_BANKED || place == LOC_STACK || place == SH_INPLACE;
}

// The operand's byte i as a file operand, for the kinds addressed directly.
fbyte s_value_byte(const attrib_record *r, int place, int i) {
    switch (place) {
    case LOC_ACCESS: return ram_byte(r->sym, r->offset, false).at(i);
    case LOC_BANKED: return ram_byte(r->sym, r->offset, true).at(i);
    case LOC_STACK: return slot_byte(r->offset).at(i);
    }
    KZ_ASSERT(!"an operand addressed directly");
    return {};
}

fbyte s_destination(int dplace) {
    const attrib_record *d = result_rec();
    if (dplace == LOC_STACK) return slot_byte(d->offset);
    return ram_byte(d->sym, d->offset, dplace == LOC_BANKED);
}

// One 16-bit shift: the emitter with the operand and the destination, in
// the terms of a left shift (byte 0 is the byte the bits leave).
struct shift16 {
    rule_emitter &e;
    bool right;
    int splace;
    const attrib_record *src;
    fbyte dst;

    int idx(int i) const { return right ? 1 - i : i; }
    int turn(int opcode) const { return right ? s_turn(opcode) : opcode; }
    int32_t mask(int32_t m) const { return right ? s_reflect(m) : m; }
    int bit(int b) const { return right ? 7 - b : b; }

    fbyte d(int i) const { return dst.at(idx(i)); }
    fbyte s(int i) const {
        if (splace == SH_INPLACE) return d(i);
        return s_value_byte(src, splace, idx(i));
    }
    bool same() const {
        if (splace == SH_INPLACE) return true;
        if (!s_direct(splace)) return false;
        fbyte s0 = s_value_byte(src, splace, 0);
        return s0.slot == dst.slot && s0.off == dst.off && (s0.slot || s0.sym == dst.sym);
    }

    // One pass: the carry cleared, both bytes rotated through it.
    void pass_in_place() {
        e.carry(false);
        e.op(turn(RLCF), d(0), 1);
        e.op(turn(RLCF), d(1), 1);
    }
    // n passes by a loop counted down in W.
    void counted_loop(uint32_t n) {
        e.reach(dst);
        e.literal(MOVLW, n);
        pass_in_place();
        e.op(DECF, reg_byte(WREGsym), 0);
        e.branch(ocodeBNZLiteral, -4);
    }
    // The loop by a run-time count in counter.
    void count_loop(const fbyte &counter, int guard) {
        e.reach(dst);
        bool in_w = counter.sym == WREGsym;
        if (guard == SH_GUARD_TEST) e.literal(XORLW, 0);
        if (guard == SH_GUARD_ENTER)
            e.branch(ocodeBranchLiteral, 4);
        else
            e.branch(ocodeBZLiteral, 6);
        pass_in_place();
        e.op(DECF, counter, in_w ? 0 : 1);
        e.branch(guard == SH_GUARD_ENTER ? ocodeBNNLiteral : ocodeBNZLiteral, -4);
    }

    // The operand's two bytes into the destination. Moves between file
    // registers and from a slot leave W alone; the others go through W.
    void copy() {
        src_pos pos = pos_of(e.p);
        const fbyte lo = dst, hi = dst.at(1);
        switch (splace) {
        case SH_INPLACE: return;
        case LOC_FSR0:
            e.op(MOVF, reg_byte(POSTINC0sym), 0);
            e.movwf(lo);
            e.op(MOVF, reg_byte(POSTDEC0sym), 0);
            e.movwf(hi);
            return;
        case LOC_TBLPTR:
            e.add(ikz_TBLRDPOSTINC());
            e.op(MOVF, reg_byte(TABLATsym), 0);
            e.movwf(lo);
            e.add(ikz_TBLRDPOSTDEC());
            e.op(MOVF, reg_byte(TABLATsym), 0);
            e.movwf(hi);
            return;
        case SH_MARG:
            e.add(ikz_SUBFSR(1, 1));
            e.stack(-1);
            e.op(MOVF, reg_byte(POSTDEC1sym), 0);
            e.stack(-1);
            e.movwf(hi);
            e.op(MOVF, reg_byte(INDF1sym), 0);
            e.movwf(lo);
            return;
        case SH_WREGZE:
            e.movwf(lo);
            e.clrf(hi);
            return;
        case SH_GCNST: {
            const attrib_record *c = src;
            check_count(e.p, c->gcnst.type != FLOAT_CONST, "L_GCNST.type != FLOAT_CONST");
            intptr_t value = c->gcnst.type == RELOC_CONST ? reinterpret_cast<intptr_t>(c->gcnst.sym) : c->gcnst.value;
            e.add(okzLoadLiteralW(c->gcnst.type, value, c->gcnst.offset, pos));
            e.movwf(lo);
            e.add(okzLoadLiteralHighW(c->gcnst.type, value, c->gcnst.offset, pos));
            e.movwf(hi);
            return;
        }
        }
        if (same()) return;
        for (int i = 0; i < 2; i++) {
            fbyte from = s_value_byte(src, splace, i), to = dst.at(i);
            if (to.slot && !from.slot) {
                e.op(MOVF, from, 0);
                e.movwf(to);
            } else {
                e.move(from, to);
            }
        }
    }
    // Whether copy() needs W.
    bool copy_needs_w() const {
        if (splace == SH_INPLACE || same()) return false;
        if (s_direct(splace)) return dst.slot && splace != LOC_STACK;
        return true;
    }

    // The one operand byte a count of 8 or more reads (byte 0 of the left
    // form), after what reaches it; a software-stack operand is popped.
    // delta: a stack-usage record due after the byte's first read.
    fbyte single_byte(int *delta) {
        *delta = 0;
        int i = idx(0);
        switch (splace) {
        case LOC_FSR0: return reg_byte(i ? PREINC0sym : INDF0sym);
        case LOC_TBLPTR:
            e.add(i ? ikz_TBLRDPREINC() : ikz_TBLRD());
            return reg_byte(TABLATsym);
        case SH_MARG:
            e.add(ikz_SUBFSR(1, i ? 1 : 2));
            e.stack(i ? -1 : -2);
            if (i) *delta = -1;
            return reg_byte(i ? POSTDEC1sym : INDF1sym);
        case SH_WREGZE: return reg_byte(WREGsym);
        }
        return s(0);
    }
    void after_read(int delta) {
        if (delta) e.stack(delta);
    }

    // The byte shifted by count - 8 into W, for the counts 9 to 15, as the
    // frame rules build it; dm: as the data-memory rules do, which clear
    // the destination's byte 0 on the way.
    void step(uint32_t count, const fbyte &x, int delta, bool dm) {
        struct form {
            int first, second, mask;
        };
        static const form frame[] = {{RLNCF, 0, 0xFE}, {RLNCF, RLNCF, 0xFC}, {SWAPF, RRNCF, 0xF8}, {SWAPF, 0, 0xF0},
                                     {SWAPF, RLCF, 0xE0},  {RRNCF, RRNCF, 0xC0}, {RRNCF, 0, 0x80}};
        const fbyte w = reg_byte(WREGsym);
        if (dm && count == 11) {
            e.op(MOVF, x, 0);
            after_read(delta);
            e.clrf(d(0));
            for (int i = 0; i < 3; i++) e.op(turn(RLCF), w, 0);
            e.literal(ANDLW, mask(0xF8));
            return;
        }
        const form &f = frame[count - 9];
        e.op(turn(f.first), x, 0);
        after_read(delta);
        if (dm && count != 14) e.clrf(d(0));
        if (f.second) e.op(turn(f.second), w, 0);
        if (dm && count == 14) e.clrf(d(0));
        e.literal(ANDLW, mask(f.mask));
    }

    // x shifted by a constant count into the destination; dm: the forms of
    // the data-memory rules.
    void by_constant(uint32_t count, bool dm) {
        if (count >= 16) {
            if (splace == SH_MARG) {
                e.add(ikz_SUBFSR(1, 2));
                e.stack(-2);
            }
            e.clrf(dst);
            e.clrf(dst.at(1));
            return;
        }
        if (splace == SH_WREGZE) {
            by_constant_w(count);
            return;
        }
        if (count >= 8) {
            int delta;
            fbyte x = single_byte(&delta);
            if (count == 8 || (dm && count <= 10)) {
                if (s_direct(splace) && !(d(1).slot && !x.slot)) {
                    e.move(x, d(1));
                } else {
                    e.op(MOVF, x, 0);
                    after_read(delta);
                    e.movwf(d(1));
                }
                e.clrf(d(0));
                for (uint32_t i = 8; i < count; i++) {
                    e.carry(false);
                    e.op(turn(RLCF), d(1), 1);
                }
                return;
            }
            step(count, x, delta, dm);
            e.movwf(d(1));
            if (!dm) e.clrf(d(0));
            return;
        }
        if (!s_direct(splace)) {
            // Through the destination: the operand copied, then shifted there.
            copy();
            splace = SH_INPLACE;
        }
        bool in_place = same();
        switch (count) {
        case 0: copy(); return;
        case 1:
        case 2:
            if (in_place || (dm && count == 2)) {
                pass_in_place();
            } else {
                e.carry(false);
                e.op(turn(RLCF), s(0), 0);
                e.movwf(d(0));
                e.op(turn(RLCF), s(1), 0);
                e.movwf(d(1));
            }
            if (count == 2) pass_in_place();
            return;
        case 7:
            e.op(turn(RRCF), s(1), 0);
            e.op(turn(RRCF), s(0), 0);
            e.movwf(d(1));
            e.clrf(d(0));
            e.branch(ocodeBNCLiteral, 2);
            e.bsf(d(0), bit(7));
            return;
        case 4:
            if (!in_place) {
                e.op(SWAPF, s(1), 0);
                e.literal(ANDLW, mask(0xF0));
                e.movwf(d(1));
                e.op(SWAPF, s(0), 0);
                e.literal(ANDLW, mask(0x0F));
                e.op(IORWF, d(1), 1);
                e.op(SWAPF, s(0), 0);
                e.literal(ANDLW, mask(0xF0));
                e.movwf(d(0));
                return;
            }
            break;
        case 3:
            if (dm && in_place) {
                for (int i = 0; i < 3; i++) pass_in_place();
                return;
            }
            break;
        }
        copy();
        counted_loop(count);
    }

    // A zero-extended byte in W shifted into the destination.
    void by_constant_w(uint32_t count) {
        const fbyte w = reg_byte(WREGsym);
        if (!right) {
            if (count == 7) {
                e.carry(false);
                e.op(RRCF, w, 0);
                e.movwf(d(1));
                e.clrf(d(0));
                e.branch(ocodeBNCLiteral, 2);
                e.bsf(d(0), 7);
            } else if (count >= 8) {
                e.clrf(d(0));
                if (count > 8) step(count, w, 0, false);
                e.movwf(d(1));
            } else {
                copy();
                splace = SH_INPLACE;
                by_constant(count, false);
            }
            return;
        }
        // Right: the high byte is 0 and stays so; only W is shifted.
        const fbyte lo = dst, hi = dst.at(1);
        if (count >= 8) {
            e.clrf(lo);
            e.clrf(hi);
            return;
        }
        if (count == 7) {
            e.clrf(lo);
            e.clrf(hi);
            e.op(RLCF, w, 1);
            e.op(RLCF, lo, 1);
            return;
        }
        e.clrf(hi);
        switch (count) {
        case 4:
            e.op(SWAPF, w, 0);
            e.literal(ANDLW, 0x0F);
            e.movwf(lo);
            return;
        case 5:
            e.op(SWAPF, w, 0);
            e.literal(ANDLW, 0x0E);
            e.movwf(lo);
            e.op(RRNCF, lo, 1);
            return;
        case 6:
            e.op(RLNCF, w, 1);
            e.op(RLNCF, w, 1);
            e.literal(ANDLW, 0x03);
            e.movwf(lo);
            return;
        }
        // 1 to 3: the bits that would come round cleared, then rotations.
        e.literal(ANDLW, (0xFF << count) & 0xFF);
        e.movwf(lo);
        for (uint32_t i = 0; i < count; i++) e.op(RRNCF, lo, 1);
    }
};

// The data-memory rules' forms serve a RAM destination from RAM.
bool s_dm(int dplace, int splace) {
    return dplace != LOC_STACK && (splace == SH_INPLACE || splace == LOC_ACCESS || splace == LOC_BANKED);
}

}  // namespace

void sh16_const(pcodell_t *p, int left, int dplace, int splace, int count) {
    // A 16-bit count constant is checked by its 8-bit member as well.
    check_count_is(p, count);
    const attrib_record *src = leaf_rec(0);
    rule_emitter e{p, src->ilist};
    shift16 s{e, !left, splace, src, s_destination(dplace)};
    s.by_constant(shift_count(p), s_dm(dplace, splace));
    result_rec()->ilist = e.list;
}

void sh16_var(pcodell_t *p, int left, int dplace, int splace, int guard) {
    const attrib_record *src = leaf_rec(0), *n = leaf_rec(1);
    rule_emitter e{p, objAppend(src->ilist, n->ilist)};
    shift16 s{e, !left, splace, src, s_destination(dplace)};
    fbyte counter = reg_byte(WREGsym);
    if (s.copy_needs_w()) {
        // The count waits where the copy leaves it alone: PRODL when the
        // operand is popped off the software stack, else the byte at its top.
        counter = reg_byte(splace == SH_MARG ? PRODLsym : INDF1sym);
        e.movwf(counter);
    }
    s.copy();
    s.count_loop(counter, guard);
    result_rec()->ilist = e.list;
}

void sh16_pow2(pcodell_t *p, int dplace, int record) {
    check_count(p, static_cast<uint16_t>(LEFT_CHILD(p)->data.expr.cnst.value.value.int16) == 1,
                "LEFT_CHILD(p)->data.expr.cnst.value.value.int16 == 1");
    rule_emitter e{p, leaf_rec(0)->ilist};
    ocode_t *call = okzCallCMATHKZ(pow2x16sym, pos_of(p));
    if (record) insert_in_stk_analysis_lst(call, 0, STK_CALL, pow2x16sym);
    e.add(call);
    if (dplace != SH_PROD) {
        fbyte d = s_destination(dplace);
        e.move(reg_byte(PRODLsym), d);
        e.move(reg_byte(PRODHsym), d.at(1));
    }
    result_rec()->ilist = e.list;
}

void sh16_loop_icnst(pcodell_t *p, int left) {
    const attrib_record *x = leaf_rec(0), *n = leaf_rec(1);
    rule_emitter e{p, objAppend(n->ilist, x->ilist)};
    uint32_t count = static_cast<uint32_t>(n->icnst) & 0xFF;
    shift16 s{e, !left, SH_INPLACE, x, s_destination(LOC_ACCESS)};
    // A count of 0 leaves the value as it is; the loop would run 256 times.
    if (count) s.counted_loop(count);
    result_rec()->ilist = e.list;
}

void sh16_assign_idiom(pcodell_t *p, int left, int place, int cplace) {
    const attrib_record *x = leaf_rec(0), *n = leaf_rec(1);
    attrib_record *result = result_rec();
    bool pointer = place == LOC_FSR0 || place == LOC_TBLPTR;
    rule_emitter e{p, pointer ? objAppend(n->ilist, x->ilist) : objAppend(x->ilist, n->ilist)};
    sym_record *sym = place == LOC_FSR0 ? INDF0sym : place == LOC_TBLPTR ? TBLPTRDEREFsym : x->sym;
    int32_t off = pointer ? 0 : x->offset;
    int banked = place == LOC_BANKED;
    src_pos pos = pos_of(p);
    if (cplace == SH_ICNST) {
        int32_t k = n->icnst & 0xFFFF;
        e.add(left ? okzSHL16A_Iconst(sym, off, banked, k, pos)
                   : okzSHR16A_Iconst(0, sym, off, banked, k, pos));
    } else {
        sym_record *csym = cplace == SH_WREG ? WREGsym : n->sym;
        int32_t coff = cplace == SH_WREG ? 0 : n->offset;
        int cbanked = cplace == LOC_BANKED;
        e.add(left ? okzSHL16A(sym, off, banked, csym, coff, cbanked, 0, pos)
                   : okzSHR16A(0, sym, off, banked, csym, coff, cbanked, pos));
    }
    if (!pointer) {
        result->sym = x->sym;
        result->offset = x->offset;
    }
    result->ilist = e.list;
}

void sh16_assign_const(pcodell_t *p, int left, int place, int count) {
    check_count_is(p, count);
    const attrib_record *x = leaf_rec(0);
    attrib_record *result = result_rec();
    rule_emitter e{p, x->ilist};
    fbyte at = place == LOC_STACK ? slot_byte(x->offset) : ram_byte(x->sym, x->offset, place == LOC_BANKED);
    shift16 s{e, !left, SH_INPLACE, x, at};
    s.by_constant(shift_count(p), place != LOC_STACK);
    if (place != LOC_STACK) result->sym = x->sym;
    result->offset = x->offset;
    result->ilist = e.list;
}

void sh16_assign_var(pcodell_t *p, int left, int guard) {
    const attrib_record *x = leaf_rec(0), *n = leaf_rec(1);
    attrib_record *result = result_rec();
    rule_emitter e{p, objAppend(x->ilist, n->ilist)};
    shift16 s{e, !left, SH_INPLACE, x, slot_byte(x->offset)};
    s.count_loop(reg_byte(WREGsym), guard);
    result->offset = x->offset;
    result->ilist = e.list;
}

void com16(pcodell_t *p, int dplace, int splace) {
    const attrib_record *x = leaf_rec(0);
    rule_emitter e{p, x->ilist};
    if (dplace == SH_WREG) {
        // Only the low byte is wanted.
        e.op(COMF, s_value_byte(x, splace, 0), 0);
        result_rec()->ilist = e.list;
        return;
    }
    fbyte d = s_destination(dplace);
    auto into = [&](int i, const fbyte &from) {
        e.op(COMF, from, 0);
        e.movwf(d.at(i));
    };
    switch (splace) {
    case SH_INPLACE:
        e.op(COMF, d, 1);
        e.op(COMF, d.at(1), 1);
        break;
    case LOC_FSR0:
        into(0, reg_byte(POSTINC0sym));
        into(1, reg_byte(POSTDEC0sym));
        break;
    case LOC_TBLPTR:
        e.add(ikz_TBLRDPOSTINC());
        into(0, reg_byte(TABLATsym));
        e.add(ikz_TBLRDPOSTDEC());
        into(1, reg_byte(TABLATsym));
        break;
    case SH_MARG:
        e.add(ikz_SUBFSR(1, 1));
        e.stack(-1);
        e.op(COMF, reg_byte(POSTDEC1sym), 0);
        e.stack(-1);
        e.movwf(d.at(1));
        into(0, reg_byte(INDF1sym));
        break;
    case SH_WREGZE:
    case SH_WREGC:
    case SH_SEXT_W:
        e.movwf(d);
        e.op(COMF, d, 1);
        if (splace == SH_SEXT_W) {
            // The high byte is 0xFF for a byte with bit 7 clear, else 0.
            e.clrf(d.at(1));
            e.add(ocodeBTFBSLiteral(WREGsym, 0, 0, 7, 2, pos_of(p)));
            e.setf(d.at(1));
        } else {
            e.setf(d.at(1));
            if (splace == SH_WREGC) {
                // A carry makes the high byte 1, its complement 0xFE.
                e.add(ocodeBTFBCLiteral(STATUSsym, 0, 0, 0, 2, pos_of(p)));
                e.bcf(d.at(1), 0);
            }
        }
        break;
    default: {
        fbyte s0 = s_value_byte(x, splace, 0);
        if (s0.slot && d.slot && s0.off == d.off) {
            e.op(COMF, d, 1);
            e.op(COMF, d.at(1), 1);
        } else {
            into(0, s0);
            into(1, s0.at(1));
        }
    }
    }
    result_rec()->ilist = e.list;
}

}  // namespace kz
