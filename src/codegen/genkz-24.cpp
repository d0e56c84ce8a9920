// Emission helpers for values of 3 and 4 bytes.
#include "codegen/genkz-24.h"

#include "codegen/genkz-16.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/target.h"
#include "common/assert.h"
#include "options/build.h"
#include "options/options.h"
#include "frontend/symtbl.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// Where an instruction finds one byte of an operand: a file register
// sym+off, or frame slot [off].
struct place {
    sym_record *sym;
    int32_t off;
    bool idx;
};

bool s_in_ram(const sym_record *x) { return x && x != INDF0sym && x != TBLPTRDEREFsym; }

inst_t *s_raw(int opcode, const place &p, int d) {
    return p.idx ? ikz_opWF_idx(opcode, p.off, d) : ikz_opWF(opcode, p.sym, p.off, d);
}

ocode_t *s_add(ocode_t *list, inst_t *ins, src_pos pos) { return objAppendInst(list, ins, pos); }

// Byte i of x as the byte-serial helpers reach it: through POSTINC0 behind
// FSR0, through TABLAT after a TBLRD*+ (appended to *list) in program
// memory, frame slot [off+i] for a null symbol, else x+off+i.
place s_serial(ocode_t **list, sym_record *x, int32_t x_off, int i, src_pos pos) {
    if (x == INDF0sym) return {POSTINC0sym, 0, false};
    if (x == TBLPTRDEREFsym) {
        *list = s_add(*list, ikz_TBLRDPOSTINC(), pos);
        return {TABLATsym, 0, false};
    }
    if (!x) return {nullptr, x_off + i, true};
    return {x, x_off + i, false};
}

// Byte t of x without stepping a pointer: behind FSR0 through PLUSW0 after
// MOVLW t (appended to *list). A program-memory value has no such access.
place s_random(ocode_t **list, sym_record *x, int32_t x_off, int t, src_pos pos) {
    KZ_ASSERT(x != TBLPTRDEREFsym);
    if (x == INDF0sym) {
        *list = s_add(*list, ikz_MOVLW(t), pos);
        return {PLUSW0sym, 0, false};
    }
    if (!x) return {nullptr, x_off + t, true};
    return {x, x_off + t, false};
}

// The top byte t of x where its sign is tested and then compared: behind
// FSR0 it is copied to PRODL first, as W is needed in between.
place s_sign_byte(ocode_t **list, sym_record *x, int32_t x_off, int t, src_pos pos) {
    if (x != INDF0sym) return s_random(list, x, x_off, t, pos);
    *list = s_add(*list, ikz_MOVLW(t), pos);
    *list = objAppend(*list, okzMovFFX(1, PLUSW0sym, 0, PRODLsym, 0, pos));
    return {PRODLsym, 0, false};
}

bool s_banksel_every_access() { return this_target.banksel_every_access; }

uint8_t s_byte(uint32_t value, int i) { return static_cast<uint8_t>(value >> (8 * i)); }

// W stored into byte i of dst: through POSTINC0, through TABLAT and
// TBLWT*+, or into dst+off+i after its own bank selection.
ocode_t *s_store_w(ocode_t *list, sym_record *dst, int32_t dst_off, int dst_banked, int i, src_pos pos) {
    if (dst == INDF0sym) return objAppend(list, okzMovWF(POSTINC0sym, 0, 0, pos));
    if (dst == TBLPTRDEREFsym) {
        list = objAppend(list, okzMovWF(TABLATsym, 0, 0, pos));
        return s_add(list, ikz_TBLWTPOSTINC(), pos);
    }
    list = okzBankselIf(list, dst_banked, dst, dst_off + i, pos);
    return objAppend(list, okzMovWF(dst, dst_off + i, 0, pos));
}

// dst = load op with, byte by byte: W from load, then op on with into W.
ocode_t *s_binary_long(int op, int n, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *load,
                       int32_t load_off, int load_banked, sym_record *with, int32_t with_off, int with_banked,
                       src_pos pos) {
    // A new table pointer computed from values read through the old one:
    // the low bytes wait in PROD until every read is done.
    bool table_pointer = dst == TBLPTRLsym;
    ocode_t *list = nullptr;
    for (int i = 0; i < n; i++) {
        place a = s_serial(&list, load, load_off, i, pos);
        list = okzBankselIf(list, load_banked && s_in_ram(load), load, load_off + i, pos);
        list = s_add(list, s_raw(MOVF, a, 0), pos);
        place b = s_serial(&list, with, with_off, i, pos);
        list = okzBankselIf(list, with_banked && s_in_ram(with), with, with_off + i, pos);
        list = objAppend(list, okzopWFByte(op, i, b.sym, b.off, 0, pos));
        if (table_pointer)
            list = objAppend(list, okzMovWF(i < 2 ? PRODLsym : TBLPTRLsym, i, 0, pos));
        else
            list = s_store_w(list, dst, dst_off, dst_banked, i, pos);
    }
    if (table_pointer) {
        list = objAppend(list, okzMovFFX(1, PRODLsym, 1, TBLPTRLsym, 1, pos));
        list = objAppend(list, okzMovFFX(1, PRODLsym, 0, TBLPTRLsym, 0, pos));
    }
    return list;
}

// x op= y for op an operator kind or OP_SUB, each result byte copied to res.
ocode_t *s_inplace_long(int op, int n, sym_record *res, int32_t res_off, sym_record *x, int32_t x_off, int x_banked,
                        sym_record *y, int32_t y_off, int y_banked, src_pos pos) {
    if (res == x && res_off == x_off) res = nullptr;
    ocode_t *list = nullptr;
    for (int i = 0; i < n; i++) {
        // A source behind a pointer is read byte after byte whatever x is.
        if (y == INDF0sym || y == TBLPTRDEREFsym) {
            KZ_ASSERT(y != x);
            place p = s_serial(&list, y, y_off, i, pos);
            list = s_add(list, s_raw(MOVF, p, 0), pos);
        } else {
            list = objAppend(list, okzLoadW(y, y_off + i, y_banked, pos));
        }
        if (x == INDF0sym) {
            // With a copy to make, the copy steps FSR0 on.
            list = objAppend(list, okzopWFByte(op, i, res ? INDF0sym : POSTINC0sym, 0, 1, pos));
            if (res) list = objAppend(list, okzMovFFX(1, POSTINC0sym, 0, res, res_off + i, pos));
        } else if (x == TBLPTRDEREFsym) {
            list = s_add(list, ikz_TBLRD(), pos);
            list = objAppend(list, okzopWFByte(op, i, TABLATsym, 0, 1, pos));
            list = s_add(list, ikz_TBLWTPOSTINC(), pos);
            if (res) list = objAppend(list, okzMovFFX(1, TABLATsym, 0, res, res_off + i, pos));
        } else {
            list = okzBankselIf(list, x_banked, x, x_off, pos);
            list = objAppend(list, okzopWFByte(op, i, x, x_off + i, 1, pos));
            if (res) list = objAppend(list, okzMovFFX(1, x, x_off + i, res, res_off + i, pos));
        }
    }
    return list;
}

// x op= k for op an operator kind or OP_SUB, byte by byte with the carry
// (borrow) pending once an instruction that makes one has been emitted.
ocode_t *s_inplace_long_const(int op, int n, sym_record *res, int32_t res_off, int res_banked, sym_record *x,
                              int32_t x_off, int x_banked, uint32_t k, src_pos pos) {
    if (res == x && res_off == x_off) res = nullptr;
    ocode_t *list = nullptr;
    bool pending = false;
    // The byte of x just handled (through its pointer) copied to res.
    auto copy_to_res = [&](int i) {
        if (!res) return;
        sym_record *from = x == INDF0sym ? POSTINC0sym : x == TBLPTRDEREFsym ? TABLATsym : x;
        int32_t from_off = s_in_ram(x) ? x_off + i : 0;
        list = objAppend(list, okzMovFFX(1, from, from_off, res, res_off + i, pos));
    };
    for (int i = 0; i < n; i++) {
        uint8_t c = s_byte(k, i);
        int bit;
        int form = okzByteOpForm(op, c, pending ? BYTE_CARRY_IN : BYTE_INC_DEC, &bit);
        if (form == BYTE_NO_CHANGE) {
            if (x == TBLPTRDEREFsym) list = s_add(list, ikz_TBLRDPOSTINC(), pos);
            if (x == INDF0sym && !res) list = s_add(list, ikz_opWF(MOVF, POSTINC0sym, 0, 1), pos);
            copy_to_res(i);
            continue;
        }
        if (form == CLRF || form == SETF) {
            // Known bytes go to res directly.
            if (x == INDF0sym) {
                list = objAppend(list, okzByteOpInst(form, 0, POSTINC0sym, 0, pos));
            } else if (x == TBLPTRDEREFsym) {
                list = objAppend(list, okzByteOpInst(form, 0, TABLATsym, 0, pos));
                list = s_add(list, ikz_TBLWTPOSTINC(), pos);
            } else {
                list = okzBankselIf(list, x_banked, x, x_off, pos);
                list = objAppend(list, okzByteOpInst(form, 0, x, x_off + i, pos));
            }
            if (res) {
                list = okzBankselIf(list, res_banked, res, res_off, pos);
                list = objAppend(list, okzByteOpInst(form, 0, res, res_off + i, pos));
            }
            continue;
        }
        sym_record *target = x == INDF0sym ? (res ? INDF0sym : POSTINC0sym) : x == TBLPTRDEREFsym ? TABLATsym : x;
        int32_t target_off = s_in_ram(x) ? x_off + i : 0;
        if (form == BYTE_GENERAL) list = s_add(list, ikz_MOVLW(c), pos);
        if (x == TBLPTRDEREFsym) list = s_add(list, ikz_TBLRD(), pos);
        if (s_in_ram(x)) list = okzBankselIf(list, x_banked, x, x_off, pos);
        if (form == BYTE_GENERAL)
            list = objAppend(list, okzopWFByte(op, pending ? 1 : 0, target, target_off, 1, pos));
        else
            list = objAppend(list, okzByteOpInst(form, bit, target, target_off, pos));
        if (x == TBLPTRDEREFsym) list = s_add(list, ikz_TBLWTPOSTINC(), pos);
        copy_to_res(i);
        if (form == BYTE_GENERAL || form == INCF || form == DECF) pending = true;
    }
    // The pointer steps over unchanged bytes at the end serve nothing.
    if (x == INDF0sym) list = okzRemoveTrailingPOSTINCs(list);
    if (x == TBLPTRDEREFsym) list = okzRemoveTrailingTBLRDPOSTINCs(list);
    return list;
}

// C = x >= k, or with k_first C = k >= x, for n bytes. Signs that differ
// decide alone: x >= k exactly when k is negative, k >= x exactly when x
// is.
ocode_t *s_compare_constant(bool k_first, int is_signed, int n, sym_record *x, int32_t x_off, int x_banked, int32_t k,
                            src_pos pos) {
    sym_record *done = sym_temp_label(pos);
    uint32_t value = static_cast<uint32_t>(k);
    int top = n - 1;
    bool negative = s_byte(value, top) & 0x80;
    bool xb = x_banked && s_in_ram(x);
    ocode_t *list = nullptr;
    if (is_signed) {
        if (!k_first) list = s_add(list, negative ? ikz_BSF(STATUSsym, 0, 0) : ikz_BCF(STATUSsym, 0, 0), pos);
        list = okzBankselIf(list, xb, x, x_off, pos);
        if (k_first) {
            place t = s_sign_byte(&list, x, x_off, top, pos);
            list = s_add(list, s_raw(RLCF, t, 0), pos);
            list = s_add(list, ikz_MOVLW(s_byte(value, top)), pos);
            list = s_add(list, s_raw(XORWF, t, 0), pos);
        } else {
            place t = s_random(&list, x, x_off, top, pos);
            list = s_add(list, s_raw(MOVF, t, 0), pos);
            list = s_add(list, ikz_XORLW(s_byte(value, top)), pos);
        }
        list = objAppend(list, ocodeBNSymbol(done, pos));
    }
    // No borrow in: k - x through SUBFWB.
    if (k_first) list = s_add(list, ikz_BSF(STATUSsym, 0, 0), pos);
    int first = k_first ? SUBFWB : SUBWF, next = k_first ? SUBFWB : SUBWFB;
    for (int i = 0; i < n; i++) {
        list = s_add(list, ikz_MOVLW(s_byte(value, i)), pos);
        list = okzBankselIf(list, xb && !is_signed && i == 0, x, x_off, pos);
        place p = s_serial(&list, x, x_off, i, pos);
        list = s_add(list, s_raw(i == 0 ? first : next, p, 0), pos);
    }
    return objAppend(list, ocodeLabel(done, pos));
}

// ---- shift loops ----

int s_nodes(const ocode_t *list) {
    int count = 0;
    for (; list; list = list->next) count++;
    return count;
}

// One step of a shift of x by one place, as the loops repeat it and as a
// shift by 1 emits it. Left: the carry cleared, then every byte from the
// lowest rotated left through it (in program memory the first byte is read
// before the carry is cleared unless carry_first). Right: the carry cleared
// or, signed, loaded with the sign; then every byte from the highest
// rotated right.
ocode_t *s_shift_step(bool left, bool is_signed, bool carry_first, int n, sym_record *x, int32_t x_off, int x_banked,
                      src_pos pos) {
    ocode_t *list = nullptr;
    auto add = [&](inst_t *ins) { list = s_add(list, ins, pos); };
    auto clear = [&]() { add(ikz_BCF(STATUSsym, 0, 0)); };
    if (x == INDF0sym) {
        if (left) {
            clear();
            add(ikz_opWF(RLCF, INDF0sym, 0, 1));
            for (int i = 1; i < n; i++) {
                add(ikz_MOVLW(i));
                add(ikz_opWF(RLCF, PLUSW0sym, 0, 1));
            }
            return list;
        }
        if (is_signed) {
            add(ikz_MOVLW(n - 1));
            add(ikz_opWF(RLCF, PLUSW0sym, 0, 0));
        } else {
            clear();
        }
        for (int i = n - 1; i >= 1; i--) {
            add(ikz_MOVLW(i));
            add(ikz_opWF(RRCF, PLUSW0sym, 0, 1));
        }
        add(ikz_opWF(RRCF, INDF0sym, 0, 1));
        return list;
    }
    if (x == TBLPTRDEREFsym) {
        if (left) {
            if (carry_first) clear();
            for (int i = 0; i < n; i++) {
                add(ikz_TBLRD());
                if (i == 0 && !carry_first) clear();
                add(ikz_opWF(RLCF, TABLATsym, 0, 1));
                add(i == n - 1 ? ikz_TBLWT() : ikz_TBLWTPOSTINC());
            }
            for (int i = 1; i < n; i++) add(ikz_TBLRDPOSTDEC());
            return list;
        }
        for (int i = 1; i < n; i++) add(ikz_TBLRDPREINC());
        if (is_signed)
            add(ikz_opWF(RLCF, TABLATsym, 0, 0));
        else
            clear();
        for (int i = n - 1; i >= 0; i--) {
            if (i != n - 1) add(ikz_TBLRD());
            add(ikz_opWF(RRCF, TABLATsym, 0, 1));
            add(i == 0 ? ikz_TBLWT() : ikz_TBLWTPOSTDEC());
        }
        return list;
    }
    list = okzBankselIf(list, x_banked, x, x_off, pos);
    if (!left && is_signed)
        add(ikz_opWF(RLCF, x, x_off + n - 1, 0));
    else
        clear();
    for (int j = 0; j < n; j++) add(ikz_opWF(left ? RLCF : RRCF, x, x_off + (left ? j : n - 1 - j), 1));
    return list;
}

// A loop around one shift step: prefix (run once), the step, the counter
// decremented and BNZ back to the step; with test, BZ over all of it.
ocode_t *s_shift_loop(ocode_t *list, bool test, ocode_t *prefix, ocode_t *step, sym_record *counter, src_pos pos) {
    int back = s_nodes(step) + 1;
    ocode_t *body = objAppend(prefix, step);
    body = s_add(body, ikz_opWF(DECF, counter, 0, 1), pos);
    body = objAppend(body, ocodeBNZLiteral(-back, pos));
    if (test) list = objAppend(list, ocodeBZLiteral(s_nodes(body) + 1, pos));
    return objAppend(list, body);
}

// The count into W unless it is there.
ocode_t *s_count_into_w(sym_record *count, int32_t count_off, int count_banked, src_pos pos) {
    return count == WREGsym ? nullptr : okzLoadW(count, count_off, count_banked, pos);
}

// x shifted by the count in W: the loop counts in W, or in the scratch byte
// at FSR1 where W is needed inside (offsets behind FSR0, the sign).
ocode_t *s_shift_by_w(ocode_t *list, bool left, bool is_signed, bool test, int n, sym_record *x, int32_t x_off,
                      int x_banked, src_pos pos) {
    bool park = x == INDF0sym || (!left && is_signed);
    ocode_t *prefix = nullptr;
    bool banksel_first = s_in_ram(x) && x_banked;
    if (banksel_first) prefix = okzBanksel(x, x_off, pos);
    if (park) prefix = s_add(prefix, ikz_MOVWF(INDF1sym, 0, 0), pos);
    ocode_t *step = s_shift_step(left, is_signed, true, n, x, x_off, 0, pos);
    return s_shift_loop(list, test, prefix, step, park ? INDF1sym : WREGsym, pos);
}

// dst = src shifted by the count (modulo 32): src copied first (the flags
// of ANDLW survive the copies), then the loop on dst.
ocode_t *s_shift_into(bool left, bool is_signed, int n, sym_record *dst, int32_t dst_off, int dst_banked,
                      sym_record *src, int32_t src_off, sym_record *count, int32_t count_off, int count_banked,
                      src_pos pos) {
    if (!dst) return nullptr;
    ocode_t *list = s_count_into_w(count, count_off, count_banked, pos);
    list = s_add(list, ikz_ANDLW(31), pos);
    for (int i = 0; i < n; i++) {
        place p = s_serial(&list, src, src_off, i, pos);
        list = objAppend(list, okzMovFFX(1, p.sym, p.off, dst, dst_off + i, pos));
    }
    return s_shift_by_w(list, left, is_signed, true, n, dst, dst_off, dst_banked, pos);
}

// x shifted left by whole bytes: by 8, the bytes move up one and a zero
// comes in.
ocode_t *s_shift_left_byte(int n, sym_record *x, int32_t x_off, int x_banked, src_pos pos) {
    ocode_t *list = nullptr;
    auto add = [&](inst_t *ins) { list = s_add(list, ins, pos); };
    auto movff = [&](sym_record *s, int32_t so, sym_record *d, int32_t dof) {
        list = objAppend(list, okzMovFFX(1, s, so, d, dof, pos));
    };
    if (s_in_ram(x)) {
        for (int i = n - 1; i >= 1; i--) movff(x, x_off + i - 1, x, x_off + i);
        list = okzBankselIf(list, x_banked, x, x_off, pos);
        add(ikz_CLRF(x, x_off, 0));
        return list;
    }
    KZ_ASSERT(n == 3 || n == 4);
    // Each byte's old value waits in W or in PRODH while it moves up.
    if (x == INDF0sym) {
        add(ikz_opWF(MOVF, INDF0sym, 0, 0));
        add(ikz_CLRF(POSTINC0sym, 0, 0));
        movff(INDF0sym, 0, PRODLsym, 1);
        add(ikz_MOVWF(POSTINC0sym, 0, 0));
        if (n == 4) {
            add(ikz_opWF(MOVF, INDF0sym, 0, 0));
            movff(PRODLsym, 1, POSTINC0sym, 0);
            add(ikz_MOVWF(INDF0sym, 0, 0));
        } else {
            movff(PRODLsym, 1, POSTINC0sym, 0);
        }
        // FSR0 back on the first byte, where the value's consumer reads it
        // (by steps where there is no SUBFSR).
        if (this_build.extended_instruction_set) {
            add(ikz_SUBFSR(0, 3));
        } else {
            for (int i = 0; i < 3; i++) add(ikz_opWF(MOVF, POSTDEC0sym, 0, 1));
        }
        return list;
    }
    add(ikz_TBLRD());
    add(ikz_opWF(MOVF, TABLATsym, 0, 0));
    add(ikz_CLRF(TABLATsym, 0, 0));
    add(ikz_TBLWTPOSTINC());
    add(ikz_TBLRD());
    movff(TABLATsym, 0, PRODLsym, 1);
    add(ikz_MOVWF(TABLATsym, 0, 0));
    add(ikz_TBLWTPOSTINC());
    if (n == 4) {
        add(ikz_TBLRD());
        add(ikz_opWF(MOVF, TABLATsym, 0, 0));
        movff(PRODLsym, 1, TABLATsym, 0);
        add(ikz_TBLWTPOSTINC());
        add(ikz_MOVWF(TABLATsym, 0, 0));
    } else {
        movff(PRODLsym, 1, TABLATsym, 0);
    }
    add(ikz_TBLWT());
    // TBLPTR back on the first byte.
    for (int i = 1; i < n; i++) add(ikz_TBLRDPOSTDEC());
    return list;
}

// A shift by a constant: by one place unrolled, otherwise the loop on W.
ocode_t *s_shift_const(bool left, bool is_signed, int n, sym_record *x, int32_t x_off, int x_banked, int32_t k,
                       src_pos pos) {
    uint32_t count = static_cast<uint32_t>(k);
    if (count == 0 || count >= static_cast<uint32_t>(8 * n)) return nullptr;
    if (count == 1) return s_shift_step(left, is_signed, false, n, x, x_off, x_banked, pos);
    if (left && count == 8) return s_shift_left_byte(n, x, x_off, x_banked, pos);
    ocode_t *list = s_add(nullptr, ikz_MOVLW(count), pos);
    return s_shift_by_w(list, left, is_signed, false, n, x, x_off, x_banked, pos);
}

}  // namespace

// ---- equality and ordered comparisons ----

ocode_t *okzEqual_Gconst(int n, sym_record *x, int32_t x_off, int x_banked, int kind, intptr_t value, int32_t value_off,
                         src_pos pos) {
    sym_record *differ = sym_temp_label(pos);
    ocode_t *list = okzBankselIf(nullptr, x_banked && s_in_ram(x), x, x_off, pos);
    for (int i = 0; i < n; i++) {
        place p = s_serial(&list, x, x_off, i, pos);
        if (kind != INT_CONST || s_byte(static_cast<uint32_t>(value), i) != 0) {
            list = objAppend(list, okzStoreLiteralF(WREGsym, 0, 0, kind, value, value_off, i, pos));
            list = s_add(list, s_raw(XORWF, p, 0), pos);
        } else {
            list = s_add(list, s_raw(MOVF, p, 0), pos);
        }
        if (i < n - 1) list = objAppend(list, ocodeBNZSymbol(differ, pos));
    }
    return objAppend(list, ocodeLabel(differ, pos));
}

ocode_t *okzEqual(int n, sym_record *x, int32_t x_off, int x_banked, sym_record *y, int32_t y_off, int y_banked,
                  src_pos pos) {
    sym_record *differ = sym_temp_label(pos);
    bool xb = x_banked && s_in_ram(x), yb = y_banked && s_in_ram(y);
    bool every = s_banksel_every_access();
    ocode_t *list = nullptr;
    for (int i = 0; i < n; i++) {
        // A bank selected once holds while the other operand needs none.
        list = okzBankselIf(list, xb && (every || i == 0 || yb), x, x_off, pos);
        place a = s_serial(&list, x, x_off, i, pos);
        list = s_add(list, s_raw(MOVF, a, 0), pos);
        list = okzBankselIf(list, yb && (every || i == 0 || xb), y, y_off, pos);
        place b = s_serial(&list, y, y_off, i, pos);
        list = s_add(list, s_raw(XORWF, b, 0), pos);
        // With a bank selected at every access the chain branches after the
        // last byte too (to the label that follows at once; the result is
        // the same).
        if (every || i < n - 1) list = objAppend(list, ocodeBNZSymbol(differ, pos));
    }
    return objAppend(list, ocodeLabel(differ, pos));
}

ocode_t *okzCompareLong(int is_signed, int n, sym_record *x, int32_t x_off, int x_banked, sym_record *y, int32_t y_off,
                        int y_banked, src_pos pos) {
    sym_record *done = sym_temp_label(pos);
    bool xb = x_banked && s_in_ram(x), yb = y_banked && s_in_ram(y);
    ocode_t *list = nullptr;
    if (is_signed && this_target.signed_compare_sign_in_w) {
        // The same test with the sign bit of x ^ y read from W: a literal
        // branch over the rotation of y's sign when the signs agree.
        int t = n - 1;
        place ys = s_sign_byte(&list, y, y_off, t, pos);
        list = okzBankselIf(list, xb, x, x_off, pos);
        place xs = s_random(&list, x, x_off, t, pos);
        list = s_add(list, s_raw(MOVF, xs, 0), pos);
        list = okzBankselIf(list, yb, y, y_off, pos);
        list = s_add(list, s_raw(XORWF, ys, 0), pos);
        list = objAppend(list, ocodeBTFBCLiteral(WREGsym, 0, 0, 7, 3, pos));
        list = s_add(list, s_raw(RLCF, ys, 0), pos);
        list = objAppend(list, ocodeBranchSymbol(done, pos));
    } else if (is_signed) {
        // Signs that differ decide alone: the carry then holds y's sign,
        // set exactly when x >= y.
        int t = n - 1;
        list = okzBankselIf(list, yb, y, y_off, pos);
        place ys = s_sign_byte(&list, y, y_off, t, pos);
        list = s_add(list, s_raw(RLCF, ys, 0), pos);
        list = okzBankselIf(list, xb, x, x_off, pos);
        place xs = s_random(&list, x, x_off, t, pos);
        list = s_add(list, s_raw(MOVF, xs, 0), pos);
        list = okzBankselIf(list, xb && yb, y, y_off, pos);
        list = s_add(list, s_raw(XORWF, ys, 0), pos);
        list = objAppend(list, ocodeBNSymbol(done, pos));
    }
    bool every = s_banksel_every_access();
    for (int i = 0; i < n; i++) {
        list = okzBankselIf(list, yb && (every || xb || i == 0), y, y_off, pos);
        place b = s_serial(&list, y, y_off, i, pos);
        list = s_add(list, s_raw(MOVF, b, 0), pos);
        list = okzBankselIf(list, xb && (every || yb || i == 0), x, x_off, pos);
        place a = s_serial(&list, x, x_off, i, pos);
        list = s_add(list, s_raw(i == 0 ? SUBWF : SUBWFB, a, 0), pos);
    }
    return objAppend(list, ocodeLabel(done, pos));
}

ocode_t *okzCompareLong_Iconst1(int is_signed, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos) {
    return s_compare_constant(false, is_signed, 4, x, x_off, x_banked, k, pos);
}

ocode_t *okzCompareLong_Iconst2(int is_signed, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos) {
    return s_compare_constant(true, is_signed, 4, x, x_off, x_banked, k, pos);
}

ocode_t *okzCompareLongN_Iconst(int k_first, int is_signed, int n, sym_record *x, int32_t x_off, int x_banked,
                                int32_t k, src_pos pos) {
    return s_compare_constant(k_first, is_signed, n, x, x_off, x_banked, k, pos);
}

// ---- operations into a destination and in place ----

ocode_t *okzSUBLong(int n, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *a, int32_t a_off, int a_banked,
                    sym_record *b, int32_t b_off, int b_banked, src_pos pos) {
    return s_binary_long(OP_SUB, n, dst, dst_off, dst_banked, b, b_off, b_banked, a, a_off, a_banked, pos);
}

ocode_t *okzcopLong(int cop, int n, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *a, int32_t a_off,
                    int a_banked, sym_record *b, int32_t b_off, int b_banked, src_pos pos) {
    return s_binary_long(cop, n, dst, dst_off, dst_banked, a, a_off, a_banked, b, b_off, b_banked, pos);
}

ocode_t *okzcopLongA(int cop, int n, sym_record *res, int32_t res_off, sym_record *x, int32_t x_off, int x_banked,
                     sym_record *y, int32_t y_off, int y_banked, src_pos pos) {
    return s_inplace_long(cop, n, res, res_off, x, x_off, x_banked, y, y_off, y_banked, pos);
}

ocode_t *okzSUBLongA(int n, sym_record *res, int32_t res_off, sym_record *x, int32_t x_off, int x_banked, sym_record *y,
                     int32_t y_off, int y_banked, src_pos pos) {
    return s_inplace_long(OP_SUB, n, res, res_off, x, x_off, x_banked, y, y_off, y_banked, pos);
}

ocode_t *okzcopLongA_Iconst(int cop, int n, sym_record *res, int32_t res_off, int res_banked, sym_record *x,
                            int32_t x_off, int x_banked, int32_t k, src_pos pos) {
    return s_inplace_long_const(cop, n, res, res_off, res_banked, x, x_off, x_banked, static_cast<uint32_t>(k), pos);
}

ocode_t *okzSUBLongA_Iconst(int n, sym_record *res, int32_t res_off, sym_record *x, int32_t x_off, int x_banked,
                            int32_t k, src_pos pos) {
    return s_inplace_long_const(OP_SUB, n, res, res_off, 0, x, x_off, x_banked, static_cast<uint32_t>(k), pos);
}

// ---- shifts ----

ocode_t *okzSHLLongA(int n, int test_count, sym_record *x, int32_t x_off, int x_banked, sym_record *count,
                     int32_t count_off, int count_banked, src_pos pos) {
    ocode_t *list = s_count_into_w(count, count_off, count_banked, pos);
    if (test_count) list = s_add(list, ikz_ANDLW(31), pos);
    return s_shift_by_w(list, true, false, test_count, n, x, x_off, x_banked, pos);
}

ocode_t *okzSHRLongA(int is_signed, int n, int test_count, sym_record *x, int32_t x_off, int x_banked,
                     sym_record *count, int32_t count_off, int count_banked, src_pos pos) {
    ocode_t *list = s_count_into_w(count, count_off, count_banked, pos);
    if (test_count) list = s_add(list, ikz_ANDLW(31), pos);
    return s_shift_by_w(list, false, is_signed, test_count, n, x, x_off, x_banked, pos);
}

ocode_t *okzSHLLongA_Iconst(int n, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos) {
    return s_shift_const(true, false, n, x, x_off, x_banked, k, pos);
}

ocode_t *okzSHRLongA_Iconst(int is_signed, int n, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos) {
    return s_shift_const(false, is_signed, n, x, x_off, x_banked, k, pos);
}

ocode_t *okzSHLLong(int n, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *src, int32_t src_off, int,
                    sym_record *count, int32_t count_off, int count_banked, src_pos pos) {
    return s_shift_into(true, false, n, dst, dst_off, dst_banked, src, src_off, count, count_off, count_banked, pos);
}

ocode_t *okzSHRLong(int n, int is_signed, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *src,
                    int32_t src_off, int, sym_record *count, int32_t count_off, int count_banked, src_pos pos) {
    return s_shift_into(false, is_signed, n, dst, dst_off, dst_banked, src, src_off, count, count_off, count_banked,
                        pos);
}

// ---- copies, constants, negation ----

ocode_t *okzMOVLong(int n, sym_record *dst, int32_t dst_off, sym_record *src, int32_t src_off, src_pos pos) {
    ocode_t *list = nullptr;
    for (int i = 0; i < n; i++) {
        place from{src, src_off + i, false};
        if (src == INDF2sym) {
            // A frame slot: INDF2, or PLUSW2 with W the slot.
            int32_t slot = src_off + i;
            if (slot != 0) list = s_add(list, ikz_MOVLW(slot), pos);
            from = {slot != 0 ? PLUSW2sym : INDF2sym, 0, false};
        } else {
            from = s_serial(&list, src, src_off, i, pos);
        }
        place to = dst == INDF0sym         ? place{POSTINC0sym, 0, false}
                   : dst == TBLPTRDEREFsym ? place{TABLATsym, 0, false}
                                           : place{dst, dst_off + i, false};
        list = objAppend(list, okzMovFFX(1, from.sym, from.off, to.sym, to.off, pos));
        if (dst == TBLPTRDEREFsym) list = s_add(list, ikz_TBLWTPOSTINC(), pos);
    }
    return list;
}

ocode_t *okzMOVLong_Gconst(int n, sym_record *x, int32_t x_off, int x_banked, int kind, intptr_t value,
                           int32_t value_off, src_pos pos) {
    ocode_t *list = okzBankselIf(nullptr, x_banked && s_in_ram(x), x, x_off, pos);
    for (int i = 0; i < n; i++) {
        if (x == INDF0sym) {
            list = objAppend(list, okzStoreLiteralF(POSTINC0sym, 0, 0, kind, value, value_off, i, pos));
        } else if (x == TBLPTRDEREFsym) {
            list = objAppend(list, okzStoreLiteralF(TABLATsym, 0, 0, kind, value, value_off, i, pos));
            list = s_add(list, ikz_TBLWTPOSTINC(), pos);
        } else {
            list = objAppend(list, okzStoreLiteralF(x, x_off + i, 0, kind, value, value_off, i, pos));
        }
    }
    return list;
}

ocode_t *okzNegateLong(int n, sym_record *x, int32_t x_off, int x_banked, src_pos pos) {
    // -x = ~x + 1: the low byte negated, the carry of that added into each
    // complemented higher byte, with W kept 0.
    ocode_t *list = s_add(nullptr, ikz_MOVLW(0), pos);
    auto add = [&](inst_t *ins) { list = s_add(list, ins, pos); };
    if (x == INDF0sym) {
        add(ikz_NEGF(POSTINC0sym, 0));
        for (int i = 1; i < n; i++) {
            add(ikz_opWF(COMF, INDF0sym, 0, 1));
            add(ikz_opWF(ADDWFC, i == n - 1 ? INDF0sym : POSTINC0sym, 0, 1));
        }
        for (int i = 1; i < n; i++) add(ikz_opWF(MOVF, POSTDEC0sym, 0, 1));
        return list;
    }
    if (x == TBLPTRDEREFsym) {
        add(ikz_TBLRD());
        add(ikz_NEGF(TABLATsym, 0));
        add(ikz_TBLWTPOSTINC());
        for (int i = 1; i < n; i++) {
            add(ikz_TBLRD());
            add(ikz_opWF(COMF, TABLATsym, 0, 1));
            add(ikz_opWF(ADDWFC, TABLATsym, 0, 1));
            add(i == n - 1 ? ikz_TBLWT() : ikz_TBLWTPOSTINC());
        }
        for (int i = 1; i < n; i++) add(ikz_TBLRDPOSTDEC());
        return list;
    }
    list = okzBankselIf(list, x_banked, x, x_off, pos);
    add(ikz_NEGF(x, x_off));
    for (int i = 1; i < n; i++) {
        list = okzBankselIf(list, x_banked, x, x_off, pos);
        add(ikz_opWF(COMF, x, x_off + i, 1));
        add(ikz_opWF(ADDWFC, x, x_off + i, 1));
    }
    return list;
}

ocode_t *okzBumpFarRomPointer(int32_t k, src_pos pos) {
    return okzAddToRegister(TBLPTRLsym, 3, static_cast<uint32_t>(k), pos);
}

}  // namespace kz
