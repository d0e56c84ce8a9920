// Byte moves through the traditional frame; see trad_frame.h.
#include "codegen/grammar/traditional/trad_frame.h"

#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/assign_actions.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "common/float.h"
#include "options/options.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// What the emitted code has done to FSR2 and W so far: FSR2 stands disp
// bytes above the frame base while a walk is under way, and W holds the
// literal w when w_known is set.
struct s_cursor {
    int32_t disp = 0;
    bool w_known = false;
    int32_t w = 0;
    bool bumped = false;  // the walk started at FSR2 + 1
};

bool s_walks(const trad_place &pl, int n, const s_cursor &cur) {
    return pl.kind == SK_FRAME0 && (n > 1 || cur.bumped);
}

// The register through which byte i of an n-byte place is reached; a frame
// byte loads its offset (less the walk's displacement) into W first, a
// program-memory source reads its byte into TABLAT first.
sym_record *s_register(rule_emitter &e, const trad_place &pl, int i, int n, bool is_source, int flags, s_cursor &cur,
                       int32_t *off) {
    *off = 0;
    switch (pl.kind) {
    case SK_RAM:
    case SK_BANKED: *off = pl.off + i; return pl.sym;
    case SK_FRAME: {
        int32_t k = pl.off + i - cur.disp;
        if ((flags & TF_INDF2_AT_ZERO) && k == 0) return INDF2sym;
        int32_t literal = (flags & TF_WHOLE_OFFSET) ? k : (k & 0xFF);
        if (!cur.w_known || cur.w != literal) e.add(ikz_MOVLW(literal));
        cur.w_known = true;
        cur.w = literal;
        return PLUSW2sym;
    }
    case SK_FRAME0:
        if (!s_walks(pl, n, cur)) return INDF2sym;
        return i < n - 1 ? POSTINC2sym : POSTDEC2sym;
    case SK_FSR0:
        KZ_ASSERT(n <= 2);
        if (n == 1) return INDF0sym;
        return i == 0 ? POSTINC0sym : POSTDEC0sym;
    case SK_TBLPTR:
        KZ_ASSERT(n <= 2);
        if (is_source) e.add(n == 1 ? ikz_TBLRD() : i == 0 ? ikz_TBLRDPOSTINC() : ikz_TBLRDPOSTDEC());
        return TABLATsym;
    default: KZ_ASSERT(0 && "a place of a traditional move"); return nullptr;
    }
}

// After byte i: a program-memory destination is written, a walk moves FSR2.
void s_after(rule_emitter &e, const trad_place &pl, int i, int n, bool is_source, s_cursor &cur) {
    if (!is_source && pl.kind == SK_TBLPTR)
        e.add(n == 1 ? ikz_TBLWT() : i == 0 ? ikz_TBLWTPOSTINC() : ikz_TBLWTPOSTDEC());
    if (s_walks(pl, n, cur)) cur.disp += i < n - 1 ? 1 : -1;
}

// The walk's end: FSR2 stepped back to the frame base.
void s_end_walk(rule_emitter &e, s_cursor &cur) {
    for (; cur.disp > 0; cur.disp--) e.add(ikz_opWF(MOVF, POSTDEC2sym, 0, 1));
}

bool s_same_frame_place(const trad_place &a, const trad_place &b) {
    if (a.kind == SK_FRAME0 && b.kind == SK_FRAME0) return true;
    return a.kind == SK_FRAME && b.kind == SK_FRAME && ((a.off ^ b.off) & 0xFF) == 0;
}

// Byte i of the constant, when it is known now (an address is not).
bool s_known_byte(const trad_constant &c, int i, uint8_t *byte) {
    if (c.kind != INT_CONST) return false;
    *byte = static_cast<uint8_t>(static_cast<uint32_t>(c.value) >> (8 * i));
    return true;
}

}  // namespace

ocode_t *trad_frame_address_into_fsr0(int32_t off, const pcodell_t *p) {
    rule_emitter e{p};
    e.add(ikz_opWF(MOVF, FSR2Lsym, 0, 0));
    e.add(ikz_ADDLW(off & 0xFF));
    e.add(ikz_MOVWF(FSR0Lsym, 0, 0));
    e.add(okzMovFFX(1, FSR2Hsym, 0, FSR0Hsym, 0, pos_of(p)));
    if (stack_multi_bank_flag) {
        e.add(ikz_MOVLW((off >> 8) & 0xFF));
        e.add(ikz_opWF(ADDWFC, FSR0Hsym, 0, 1));
    }
    return e.list;
}

ocode_t *trad_frame_byte_into_w(int kind, int32_t off, const pcodell_t *p) {
    rule_emitter e{p};
    s_cursor cur;
    int32_t roff;
    sym_record *reg = s_register(e, {kind, nullptr, off}, 0, 1, true, 0, cur, &roff);
    e.add(ikz_opWF(MOVF, reg, roff, 0));
    return e.list;
}

ocode_t *trad_move_bytes(int n, trad_place dst, trad_place src, const trad_constant &constant, int flags,
                         const pcodell_t *p) {
    if (s_same_frame_place(dst, src)) return nullptr;
    trad_constant c = constant;
    if (c.kind == FLOAT_CONST) {
        // A float's bytes are those of its bit pattern.
        c.value = get_float_representation(static_cast<uint32_t>(c.value));
        c.kind = INT_CONST;
    }
    bool is_constant = src.kind == SK_GCNST || src.kind == SK_CNST;
    rule_emitter e{p};
    if (dst.kind == SK_FRAME && src.kind == SK_FRAME) {
        // No second W for the second frame offset: through a scratch place.
        trad_place scratch{SK_RAM, n == 1 ? INDF1sym : PRODLsym, 0};
        KZ_ASSERT(n <= 2);
        e.add(trad_move_bytes(n, scratch, src, c, flags, p));
        e.add(trad_move_bytes(n, dst, scratch, c, flags, p));
        return e.list;
    }
    if (dst.kind == SK_FRAME && (flags & TF_VIA_FSR0)) {
        e.add(trad_frame_address_into_fsr0(dst.off, p));
        dst = {SK_FSR0, nullptr, 0};
    }
    s_cursor cur;
    uint8_t byte0 = 0;
    bool plain_byte0 = is_constant && n == 1 && s_known_byte(c, 0, &byte0) && (byte0 == 0 || byte0 == 0xFF);
    if (dst.kind == SK_FRAME && (flags & TF_BUMP_AT_ONE) && dst.off == 1 && !plain_byte0) {
        e.add(ikz_opWF(MOVF, POSTINC2sym, 0, 1));
        dst = {SK_FRAME0, nullptr, 0};
        cur.disp = 1;
        cur.bumped = true;
    }
    bool value_source = is_constant || src.kind == SK_W || src.kind == SK_WZE;
    if (dst.kind == SK_BANKED && value_source) e.add(okzBanksel(dst.sym, dst.off, pos_of(p)));
    int banked = dst.kind == SK_BANKED;
    for (int i = 0; i < n; i++) {
        int32_t soff = 0, doff = 0;
        sym_record *reg;
        if ((src.kind == SK_W || src.kind == SK_WZE) && i == 0) {
            if (dst.kind == SK_FRAME) {
                // W is the value: parked in INDF1 while W takes the offset.
                e.add(ikz_MOVWF(INDF1sym, 0, 0));
                reg = s_register(e, dst, i, n, false, flags, cur, &doff);
                e.add(okzMovFFX(1, INDF1sym, 0, reg, doff, pos_of(p)));
            } else {
                reg = s_register(e, dst, i, n, false, flags, cur, &doff);
                e.add(ikz_MOVWF(reg, doff, 0));
            }
        } else if (src.kind == SK_WZE) {
            reg = s_register(e, dst, i, n, false, flags, cur, &doff);
            e.add(ikz_CLRF(reg, doff, 0));
        } else if (is_constant) {
            uint8_t byte = 0;
            bool known = s_known_byte(c, i, &byte);
            bool plain = known && (byte == 0 || byte == 0xFF);
            if (i == 0 && (flags & TF_LOAD_W)) {
                e.add(okzLoadLiteralW(c.kind, c.value, c.off, pos_of(p)));
                cur.w_known = false;
                reg = s_register(e, dst, i, n, false, flags, cur, &doff);
                KZ_ASSERT(dst.kind != SK_FRAME);
                e.add(ikz_MOVWF(reg, doff, banked));
            } else if (dst.kind == SK_FRAME && !plain) {
                // The byte waits in PRODL while W takes the offset.
                e.add(okzStoreLiteralF(PRODLsym, 0, 0, c.kind, c.value, c.off, i, pos_of(p)));
                cur.w_known = false;
                reg = s_register(e, dst, i, n, false, flags, cur, &doff);
                e.add(okzMovFFX(1, PRODLsym, 0, reg, doff, pos_of(p)));
            } else if (plain) {
                reg = s_register(e, dst, i, n, false, flags, cur, &doff);
                e.add(byte == 0 ? ikz_CLRF(reg, doff, banked) : ikz_SETF(reg, doff, banked));
            } else {
                reg = s_register(e, dst, i, n, false, flags, cur, &doff);
                e.add(okzStoreLiteralF(reg, doff, banked, c.kind, c.value, c.off, i, pos_of(p)));
                cur.w_known = false;
            }
        } else {
            sym_record *from = s_register(e, src, i, n, true, flags, cur, &soff);
            reg = s_register(e, dst, i, n, false, flags, cur, &doff);
            e.add(okzMovFFX(1, from, soff, reg, doff, pos_of(p)));
            s_after(e, src, i, n, true, cur);
        }
        s_after(e, dst, i, n, false, cur);
    }
    s_end_walk(e, cur);
    return e.list;
}

}  // namespace kz
