// Wide and aggregate stores through the traditional frame; see
// trad_store_wide_actions.h.
//
// The bytes go one at a time, lowest first. A frame byte loads its offset
// into W immediately before the instruction that uses it, so W never holds
// a value across bytes: a byte from one frame slot to another passes
// through INDF1 (the free byte at the top of the software stack), and a
// constant byte other than 0x00 and 0xFF waits in PRODL while W takes the
// offset.
#include "codegen/grammar/traditional/trad_store_wide_actions.h"

#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "common/float.h"
#include "options/options.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

struct w_reg {
    sym_record *sym;
    int32_t off;
};

// Frame byte k: INDF2 at offset 0, else PLUSW2 with lo(k) loaded into W.
w_reg w_frame_byte(rule_emitter &o, int32_t k) {
    if (k == 0) return {INDF2sym, 0};
    o.add(ikz_MOVLW(k & 0xFF));
    return {PLUSW2sym, 0};
}

// The register through which byte i of an n-byte place is reached: a frame
// byte loads W first, a program-memory source reads its byte into TABLAT
// first (after the destination's MOVLW, which the caller emits before).
w_reg w_byte(rule_emitter &o, int kind, const attrib_record *rec, int i, int n, bool source) {
    switch (kind) {
    case SK_RAM:
    case SK_BANKED: return {rec->sym, rec->offset + i};
    case SK_STK: return w_frame_byte(o, rec->offset + i);
    case TW_STK0: return {i < n - 1 ? POSTINC2sym : POSTDEC2sym, 0};
    case SK_FSR0: return {POSTINC0sym, 0};
    case SK_TBLPTR:
        if (source) o.add(ikz_TBLRDPOSTINC());
        return {TABLATsym, 0};
    default: KZ_ASSERT(0 && "a place of a wide store"); return {};
    }
}

// The walk of a destination at frame offset 0 leaves FSR2 one byte above
// the frame base; it steps back down to it.
void w_end_walk(rule_emitter &o, int n) {
    for (int i = 0; i < n - 2; i++) o.add(ikz_opWF(MOVF, POSTDEC2sym, 0, 1));
}

struct w_constant {
    int kind;
    intptr_t value;
    int32_t off;
};

// Byte i of the constant, when it is known now: an integer's and a float's
// bit pattern's bytes; of an address only the fourth, which is zero (an
// address has three bytes).
bool w_known_byte(const w_constant &c, int i, uint8_t *byte) {
    uint32_t word;
    switch (c.kind) {
    case INT_CONST: word = static_cast<uint32_t>(c.value); break;
    case FLOAT_CONST: word = get_float_representation(static_cast<uint32_t>(c.value)); break;
    case RELOC_CONST:
        if (i != 3) return false;
        word = 0;
        break;
    default: return false;
    }
    *byte = static_cast<uint8_t>(word >> (8 * i));
    return true;
}

// Byte i of the constant into the frame destination.
void w_constant_byte(rule_emitter &o, int kind, const attrib_record *d, int i, int n, const w_constant &c) {
    uint8_t byte = 0;
    bool known = w_known_byte(c, i, &byte);
    bool plain = known && (byte == 0x00 || byte == 0xFF);
    if (kind == TW_STK0 || d->offset + i == 0 || plain) {
        w_reg r = w_byte(o, kind, d, i, n, false);
        if (plain) o.add(byte == 0 ? ikz_CLRF(r.sym, r.off, 0) : ikz_SETF(r.sym, r.off, 0));
        else o.add(okzStoreLiteralF(r.sym, r.off, 0, c.kind, c.value, c.off, i, pos_of(o.p)));
        return;
    }
    o.add(okzStoreLiteralF(PRODLsym, 0, 0, c.kind, c.value, c.off, i, pos_of(o.p)));
    w_reg r = w_byte(o, kind, d, i, n, false);
    o.add(okzMovFFX(1, PRODLsym, 0, r.sym, r.off, pos_of(o.p)));
}

// An aggregate read through FSR0 into frame slot off: FSR2 itself is moved
// to the slot for the copy and back to the frame base after it, so the
// bytes go by POSTINC0 and POSTINC2 alone. Nothing in between may address
// the frame. With the stack spanning banks the high byte follows the
// offset's own high byte, so a slot below the frame base (a parameter) is
// reached as well.
void w_aggregate_through_fsr2(rule_emitter &o, int32_t off, int32_t n) {
    o.add(ikz_MOVLW(off));
    o.add(ikz_opWF(ADDWF, FSR2Lsym, 0, 1));
    if (stack_multi_bank_flag) {
        o.add(ikz_MOVLW((off >> 8) & 0xFF));
        o.add(ikz_opWF(ADDWFC, FSR2Hsym, 0, 1));
    }
    for (int32_t i = 0; i < n; i++) o.add(okzMovFFX(1, POSTINC0sym, 0, POSTINC2sym, 0, pos_of(o.p)));
    o.add(ikz_MOVLW(n + off));
    o.add(ikz_opWF(SUBWF, FSR2Lsym, 0, 1));
    if (stack_multi_bank_flag) {
        o.add(ikz_MOVLW(((n + off) >> 8) & 0xFF));
        o.add(ikz_opWF(SUBWFB, FSR2Hsym, 0, 1));
    }
}

bool w_is_pointer(int kind) { return kind == SK_FSR0 || kind == SK_TBLPTR; }

}  // namespace

void trad_store_wide(pcodell_t *p, int n, int dst, int src, int result) {
    attrib_record *res = result_rec();
    const attrib_record *d = leaf_rec(0);
    const attrib_record *s = leaf_rec(1);
    int32_t count = n == 0 ? s->size : n;
    rule_emitter o{p};
    // A pointer register is loaded last, so that computing the value cannot
    // disturb it; a constant's own code comes first too.
    if (w_is_pointer(dst) || src == SK_GCNST) o.list = objAppend(s->ilist, d->ilist);
    else o.list = objAppend(d->ilist, s->ilist);

    if (dst == SK_STK && src == SK_STK && d->offset == s->offset) {
        // The slot is assigned to itself.
    } else if (src == SK_GCNST) {
        w_constant c{s->gcnst.type,
                     s->gcnst.type == RELOC_CONST ? reinterpret_cast<intptr_t>(s->gcnst.sym) : s->gcnst.value,
                     s->gcnst.offset};
        for (int i = 0; i < count; i++) w_constant_byte(o, dst, d, i, count, c);
    } else if (n == 0 && dst == SK_STK && src == SK_FSR0) {
        if (count > 0) w_aggregate_through_fsr2(o, d->offset, count);
    } else {
        for (int i = 0; i < count; i++) {
            if (dst == SK_STK && src == SK_STK) {
                // W takes one offset at a time: the byte waits in INDF1.
                w_reg from = w_byte(o, src, s, i, count, true);
                o.add(okzMovFFX(1, from.sym, from.off, INDF1sym, 0, pos_of(o.p)));
                w_reg to = w_byte(o, dst, d, i, count, false);
                o.add(okzMovFFX(1, INDF1sym, 0, to.sym, to.off, pos_of(o.p)));
                continue;
            }
            w_reg to = w_byte(o, dst, d, i, count, false);
            w_reg from = w_byte(o, src, s, i, count, true);
            o.add(okzMovFFX(1, from.sym, from.off, to.sym, to.off, pos_of(o.p)));
            if (dst == SK_TBLPTR) o.add(ikz_TBLWTPOSTINC());
        }
    }
    if (dst == TW_STK0) w_end_walk(o, count);
    res->ilist = o.list;

    switch (result) {
    case SR_SOURCE:
        res->sym = s->sym;
        res->offset = s->offset;
        res->size = s->size;
        break;
    case SR_DEST:
        res->sym = d->sym;
        res->offset = d->offset;
        break;
    case SR_GCNST: res->gcnst = s->gcnst; break;
    default: KZ_ASSERT(0 && "a wide store result");
    }
    if (n == 0) res->size = count;
}

void trad_store_widened(pcodell_t *p, int src_n, int src_kind) {
    const attrib_record *d = leaf_rec(0);
    const attrib_record *s = leaf_rec(1);
    rule_emitter o{p, objAppend(d->ilist, s->ilist)};
    attrib_record from = *s;
    if (src_kind == SK_TBLPTR) {
        KZ_ASSERT(src_n == 1);
        o.add(ikz_TBLRD());
        from.sym = TABLATsym;
        from.offset = 0;
    }
    for (int i = 0; i < 4; i++) {
        w_reg to = w_frame_byte(o, d->offset + i);
        if (i < src_n) o.add(okzMovFFX(1, from.sym, from.offset + i, to.sym, to.off, pos_of(o.p)));
        else o.add(ikz_CLRF(to.sym, to.off, 0));
    }
    result_rec()->ilist = o.list;
}

}  // namespace kz
