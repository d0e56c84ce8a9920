// The traditional build's multiplication, division and remainder idioms.
#include "codegen/genkz-mlib.h"

#include "codegen/costs.h"
#include "codegen/genkz-16.h"
#include "codegen/genkz-24.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz-float.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

ocode_t *s_add(ocode_t *list, inst_t *ins, src_pos pos) { return objAppendInst(list, ins, pos); }

ocode_t *s_movff(ocode_t *list, sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off, src_pos pos) {
    return objAppend(list, okzMovFFX(1, src, src_off, dst, dst_off, pos));
}

// The register groups of an n-byte value (n = 2, 3 or 4): byte 0 of A, B
// and the remainder, and the routines.
struct group {
    sym_record *a, *b, *rem;
};

group s_group(int n) {
    switch (n) {
    case 2: return {AARGB1sym, BARGB1sym, REMB1sym};
    case 3: return {AARGB2sym, BARGB2sym, REMB2sym};
    case 4: return {AARGB3sym, BARGB3sym, REMB3sym};
    default: KZ_ASSERT(!"a math-library width of 2, 3 or 4 bytes"); return {};
    }
}

sym_record *s_divide_routine(int is_signed, int n) {
    if (n == 2) return is_signed ? FXD1616Ssym : FXD1616Usym;
    if (n == 3) return is_signed ? FXD2424Ssym : FXD2424Usym;
    return is_signed ? FXD3232Ssym : FXD3232Usym;
}

// The base byte of the n-byte product's low half in A.
sym_record *s_product_low(int n) { return n == 3 ? AARGB5sym : AARGB7sym; }

bool s_at(const sym_record *x, int32_t x_off, const sym_record *base) { return x == base && x_off == 0; }

// Copies of an n-byte value: okzMOV16 for two bytes, okzMOVLong for more.
ocode_t *s_copy(int n, sym_record *dst, int32_t dst_off, sym_record *src, int32_t src_off, src_pos pos) {
    if (dst == src && dst_off == src_off) return nullptr;
    return n == 2 ? okzMOV16(dst, dst_off, src, src_off, pos)
                  : okzMOVLong(n, dst, dst_off, src, src_off, pos);
}

// The n-byte lvalue x read into the register group at to: behind FSR0 up to
// its top byte (FSR0 is left there), behind TBLPTR likewise.
ocode_t *s_load_lvalue(int n, sym_record *to, sym_record *x, int32_t x_off, src_pos pos) {
    if (n == 2 || (x != INDF0sym && x != TBLPTRDEREFsym)) return s_copy(n, to, 0, x, x_off, pos);
    ocode_t *list = nullptr;
    for (int j = 0; j < n; j++) {
        bool last = j == n - 1;
        if (x == INDF0sym) {
            list = s_movff(list, last ? INDF0sym : POSTINC0sym, 0, to, j, pos);
        } else {
            list = s_add(list, last ? ikz_TBLRD() : ikz_TBLRDPOSTINC(), pos);
            list = s_movff(list, TABLATsym, 0, to, j, pos);
        }
    }
    return list;
}

// The n-byte value at from stored into the lvalue x; behind FSR0 or TBLPTR
// from the top byte down, so the pointer ends at the low byte again.
ocode_t *s_store_lvalue(int n, sym_record *x, int32_t x_off, sym_record *from, int32_t from_off, src_pos pos) {
    if (n == 2 || (x != INDF0sym && x != TBLPTRDEREFsym)) return s_copy(n, x, x_off, from, from_off, pos);
    ocode_t *list = nullptr;
    for (int i = n - 1; i >= 0; i--) {
        if (x == INDF0sym) {
            list = s_movff(list, from, from_off + i, i == 0 ? INDF0sym : POSTDEC0sym, 0, pos);
        } else {
            list = s_movff(list, from, from_off + i, TABLATsym, 0, pos);
            list = s_add(list, i == 0 ? ikz_TBLWT() : ikz_TBLWTPOSTDEC(), pos);
        }
    }
    return list;
}

// -r on n bytes of a register group: each byte complemented, one added to
// the low byte and its carry carried up with W = 0 (2n + 1 words).
ocode_t *s_negate_by_complement(int n, sym_record *r, src_pos pos) {
    ocode_t *list = nullptr;
    for (int i = 0; i < n; i++) list = s_add(list, ikz_opWF(COMF, r, i, 1), pos);
    list = s_add(list, ikz_opWF(INCF, r, 0, 1), pos);
    list = s_add(list, ikz_MOVLW(0), pos);
    for (int i = 1; i < n; i++) list = s_add(list, ikz_opWF(ADDWFC, r, i, 1), pos);
    return list;
}

// The sign fix-up of a signed remainder in the remainder group, after the
// call: skipped when the divisor's top byte, kept in TABLAT, is not negative
// (sign mode 0), always done for a negative divisor (mode 2), never for a
// non-negative one or an unsigned operation.
ocode_t *s_fix_remainder(ocode_t *list, int is_signed, int sign_mode, int n, src_pos pos) {
    if (!is_signed || sign_mode == 1) return list;
    ocode_t *negation = s_negate_by_complement(n, s_group(n).rem, pos);
    if (sign_mode == 0) list = objAppend(list, ocodeBTFBCLiteral(TABLATsym, 0, 0, 7, 2 * n + 2, pos));
    return objAppend(list, negation);
}

// Before the call of a signed remainder whose divisor's sign is tested: the
// divisor's top byte kept in TABLAT, unless a table read of the divisor left
// it there.
ocode_t *s_keep_divisor_sign(ocode_t *list, int is_signed, int sign_mode, int n, const sym_record *y, src_pos pos) {
    if (!is_signed || sign_mode != 0 || y == TBLPTRDEREFsym) return list;
    return s_movff(list, s_group(n).b, n - 1, TABLATsym, 0, pos);
}

enum mlib_op { MLIB_MUL, MLIB_DIV, MLIB_MOD };

// x op= y on n bytes through the routine, the result copied back into x.
ocode_t *s_assign_through_mlib(mlib_op op, int is_signed, int n, int sign_mode, sym_record *x, int32_t x_off,
                               sym_record *y, int32_t y_off, src_pos pos) {
    group g = s_group(n);
    bool y_in_a = op == MLIB_MUL && s_at(y, y_off, g.a);
    bool y_in_b = s_at(y, y_off, g.b);
    ocode_t *list = nullptr;
    if (!y_in_a && !y_in_b) list = objAppend(list, s_copy(n, g.b, 0, y, y_off, pos));
    list = objAppend(list, s_load_lvalue(n, y_in_a ? g.b : g.a, x, x_off, pos));
    if (op == MLIB_MOD) list = s_keep_divisor_sign(list, is_signed, sign_mode, n, y, pos);
    sym_record *routine = op != MLIB_MUL ? s_divide_routine(is_signed, n)
                          : n == 2       ? FXM1616Usym
                          : n == 3       ? FXM2424Usym
                                         : FXM3232sym;
    list = objAppend(list, okzCallCMATHKZ(routine, pos));
    if (op == MLIB_MOD) list = s_fix_remainder(list, is_signed, sign_mode, n, pos);
    sym_record *result = op == MLIB_MUL ? (n == 2 ? AARGB3sym : s_product_low(n)) : op == MLIB_DIV ? g.a : g.rem;
    return objAppend(list, s_store_lvalue(n, x, x_off, result, 0, pos));
}

// The constant k's low n bytes, and its sign taken at that width.
uint32_t s_width_mask(int n) { return n == 4 ? 0xFFFFFFFFu : (1u << (8 * n)) - 1; }
bool s_negative(uint32_t k, int n) { return (k >> (8 * n - 1)) & 1; }

// k stored into B and x op= B.
ocode_t *s_assign_constant_through_mlib(mlib_op op, int is_signed, int n, sym_record *x, int32_t x_off, uint32_t k,
                                        src_pos pos) {
    sym_record *b = s_group(n).b;
    ocode_t *list = n == 2 ? okzMOV16_Gconst(b, 0, 0, INT_CONST, k, 0, pos)
                           : okzMOVLong_Gconst(n, b, 0, 0, INT_CONST, k, 0, pos);
    int sign_mode = s_negative(k, n) ? 2 : 1;
    return objAppend(list, s_assign_through_mlib(op, is_signed, n, sign_mode, x, x_off, b, 0, pos));
}

// x = 0 on n bytes. Behind FSR0 or TBLPTR the bytes are cleared upward and
// the pointer is stepped back to the low byte: a result behind the pointer
// register is read from there.
ocode_t *s_clear(int n, sym_record *x, int32_t x_off, int x_banked, src_pos pos) {
    if (n == 2) return okzMOV16_Gconst(x, x_off, x_banked, INT_CONST, 0, 0, pos);
    if (x != INDF0sym && x != TBLPTRDEREFsym)
        return okzMOVLong_Gconst(n, x, x_off, x_banked, INT_CONST, 0, 0, pos);
    bool fsr0 = x == INDF0sym;
    ocode_t *list = fsr0 ? nullptr : s_add(nullptr, ikz_CLRF(TABLATsym, 0, 0), pos);
    for (int i = 0; i < n; i++) {
        bool last = i == n - 1;
        inst_t *ins = fsr0 ? ikz_CLRF(last ? INDF0sym : POSTINC0sym, 0, 0) : last ? ikz_TBLWT() : ikz_TBLWTPOSTINC();
        list = s_add(list, ins, pos);
    }
    for (int i = 1; i < n; i++)
        list = s_add(list, fsr0 ? ikz_opWF(MOVF, POSTDEC0sym, 0, 1) : ikz_TBLRDPOSTDEC(), pos);
    return list;
}

// Byte i of x ANDed with mask in place (and copied to res+i when res is
// given): through POSTINC0 behind FSR0, through TABLAT behind TBLPTR (the
// pointer advanced past the byte, or stepped back with back), in RAM after
// the caller's bank selection. Null when nothing is to be done and there is
// no copy.
ocode_t *s_mask_byte(sym_record *x, int32_t x_off, int i, uint8_t mask, bool back, sym_record *res, int32_t res_off,
                     int res_banked, src_pos pos) {
    auto clear_res = [&](ocode_t *list) {
        if (res_banked) list = objAppend(list, okzBanksel(res, res_off + i, pos));
        return s_add(list, ikz_CLRF(res, res_off + i, 0), pos);
    };
    ocode_t *list = nullptr;
    if (x == INDF0sym) {
        sym_record *step = back ? POSTDEC0sym : POSTINC0sym;
        if (res) {
            list = okzcop8A_Iconst(B_AND, INDF0sym, 0, 0, mask, nullptr, pos);
            return s_movff(list, step, 0, res, res_off + i, pos);
        }
        list = okzcop8A_Iconst(B_AND, step, 0, 0, mask, nullptr, pos);
        return list ? list : s_add(nullptr, ikz_opWF(MOVF, step, 0, 1), pos);
    }
    if (x == TBLPTRDEREFsym) {
        if (mask == 0xFF) {
            list = s_add(list, back ? ikz_TBLRDPOSTDEC() : ikz_TBLRDPOSTINC(), pos);
        } else {
            list = s_add(list, ikz_TBLRD(), pos);
            list = objAppend(list, okzcop8A_Iconst(B_AND, TABLATsym, 0, 0, mask, nullptr, pos));
            list = s_add(list, back ? ikz_TBLWTPOSTDEC() : ikz_TBLWTPOSTINC(), pos);
        }
        if (res && mask == 0) return clear_res(list);
        return res ? s_movff(list, TABLATsym, 0, res, res_off + i, pos) : list;
    }
    list = okzcop8A_Iconst(B_AND, x, x_off + i, 0, mask, nullptr, pos);
    if (!res) return list;
    if (mask == 0) return clear_res(list);
    return s_movff(list, x, x_off + i, res, res_off + i, pos);
}

// x %= 2^c (c >= 1; some byte of the mask is not 0xFF) on n bytes. Two
// bytes behind a pointer end with the pointer back at the low byte; wider
// ones leave it advanced, their trailing steps that change nothing dropped.
ocode_t *s_mask(int n, sym_record *res, int32_t res_off, int res_banked, sym_record *x, int32_t x_off, int x_banked,
                uint32_t mask, src_pos pos) {
    bool in_ram = x != INDF0sym && x != TBLPTRDEREFsym;
    ocode_t *list = nullptr;
    for (int i = 0; i < n; i++) {
        uint8_t m = static_cast<uint8_t>(mask >> (8 * i));
        // x's bank again after a banked copy destination's.
        if (in_ram && x_banked && (i == 0 || (res && res_banked)))
            list = objAppend(list, okzBanksel(x, x_off + i, pos));
        bool back = n == 2 && i == 1;
        list = objAppend(list, s_mask_byte(x, x_off, i, m, back, res, res_off, res_banked, pos));
    }
    if (n > 2 && !res && x == INDF0sym) list = okzRemoveTrailingPOSTINCs(list);
    if (n > 2 && !res && x == TBLPTRDEREFsym) list = okzRemoveTrailingTBLRDPOSTINCs(list);
    return list;
}

}  // namespace

// ---- 16 bits ----

ocode_t *okzMUL16A(sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos) {
    return s_assign_through_mlib(MLIB_MUL, 0, 2, 1, x, x_off, y, y_off, pos);
}

ocode_t *okzDIV16A(int is_signed, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos) {
    return s_assign_through_mlib(MLIB_DIV, is_signed, 2, 1, x, x_off, y, y_off, pos);
}

ocode_t *okzMOD16A(int is_signed, int sign_mode, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off,
                   src_pos pos) {
    return s_assign_through_mlib(MLIB_MOD, is_signed, 2, sign_mode, x, x_off, y, y_off, pos);
}

ocode_t *okzDIV16A_Iconst(int is_signed, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos) {
    uint16_t divisor = static_cast<uint16_t>(k);
    int c = log2(divisor);
    if (!is_signed && c == 0) return nullptr;
    if (!is_signed && c > 0) return okzSHR16A_Iconst(0, x, x_off, x_banked, c, pos);
    if (is_signed && divisor == 0xFFFF) return okzNegate16(x, x_off, x_banked, pos);
    // A signed quotient by a power of two is no shift: C truncates toward
    // zero.
    return s_assign_constant_through_mlib(MLIB_DIV, is_signed, 2, x, x_off, divisor, pos);
}

ocode_t *okzMOD16A_Iconst(int is_signed, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos) {
    uint16_t divisor = static_cast<uint16_t>(k);
    if (divisor == 1 || (is_signed && divisor == 0xFFFF)) return s_clear(2, x, x_off, x_banked, pos);
    int c = log2(divisor);
    if (!is_signed && c > 0) return s_mask(2, nullptr, 0, 0, x, x_off, x_banked, divisor - 1u, pos);
    return s_assign_constant_through_mlib(MLIB_MOD, is_signed, 2, x, x_off, divisor, pos);
}

// ---- 3 and 4 bytes on the registers ----

ocode_t *okzMULLong(int n, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos) {
    group g = s_group(n);
    bool x_in = s_at(x, x_off, g.a) || s_at(x, x_off, g.b);
    bool y_in = s_at(y, y_off, g.a) || s_at(y, y_off, g.b);
    ocode_t *list = nullptr;
    sym_record *x_at = x_in ? x : s_at(y, y_off, g.a) ? g.b : g.a;
    if (!x_in) list = s_copy(n, x_at, 0, x, x_off, pos);
    if (!y_in) list = objAppend(list, s_copy(n, x_at == g.a ? g.b : g.a, 0, y, y_off, pos));
    return objAppend(list, okzCallCMATHKZ(n == 3 ? FXM2424Usym : FXM3232sym, pos));
}

ocode_t *okzDIVLong(int is_signed, int n, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos) {
    group g = s_group(n);
    ocode_t *list = s_copy(n, g.a, 0, x, x_off, pos);
    list = objAppend(list, s_copy(n, g.b, 0, y, y_off, pos));
    return objAppend(list, okzCallCMATHKZ(s_divide_routine(is_signed, n), pos));
}

ocode_t *okzMODLong(int is_signed, int n, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos) {
    group g = s_group(n);
    ocode_t *list = s_copy(n, g.a, 0, x, x_off, pos);
    list = objAppend(list, s_copy(n, g.b, 0, y, y_off, pos));
    if (!is_signed) return objAppend(list, okzCallCMATHKZ(s_divide_routine(0, n), pos));
    list = s_movff(list, g.b, n - 1, TABLATsym, 0, pos);
    list = objAppend(list, okzCallCMATHKZ(s_divide_routine(1, n), pos));
    list = objAppend(list, ocodeBTFBCLiteral(TABLATsym, 0, 0, 7, 2 * n + 1, pos));
    return objAppend(list, okzNegateLong(n, g.rem, 0, 0, pos));
}

// ---- 3 and 4 bytes in place ----

ocode_t *okzMULLongA(int n, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos) {
    return s_assign_through_mlib(MLIB_MUL, 0, n, 1, x, x_off, y, y_off, pos);
}

ocode_t *okzDIVLongA(int is_signed, int n, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off, src_pos pos) {
    return s_assign_through_mlib(MLIB_DIV, is_signed, n, 1, x, x_off, y, y_off, pos);
}

ocode_t *okzMODLongA(int is_signed, int n, int sign_mode, sym_record *x, int32_t x_off, sym_record *y, int32_t y_off,
                     src_pos pos) {
    return s_assign_through_mlib(MLIB_MOD, is_signed, n, sign_mode, x, x_off, y, y_off, pos);
}

ocode_t *okzMULLongA_Iconst(int n, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos) {
    uint32_t factor = static_cast<uint32_t>(k) & s_width_mask(n);
    if (factor == 0) return s_clear(n, x, x_off, x_banked, pos);
    int c = log2(factor);
    if (c >= 0) return okzSHLLongA_Iconst(n, x, x_off, x_banked, c, pos);
    int f = log2((0u - factor) & s_width_mask(n));
    if (f >= 0) {
        ocode_t *list = okzNegateLong(n, x, x_off, x_banked, pos);
        return objAppend(list, okzSHLLongA_Iconst(n, x, x_off, x_banked, f, pos));
    }
    return s_assign_constant_through_mlib(MLIB_MUL, 0, n, x, x_off, factor, pos);
}

ocode_t *okzDIVLongA_Iconst(int is_signed, int n, sym_record *x, int32_t x_off, int x_banked, int32_t k, src_pos pos) {
    uint32_t divisor = static_cast<uint32_t>(k) & s_width_mask(n);
    int c = log2(divisor);
    if (!is_signed && c >= 0) return okzSHRLongA_Iconst(0, n, x, x_off, x_banked, c, pos);
    return s_assign_constant_through_mlib(MLIB_DIV, is_signed, n, x, x_off, divisor, pos);
}

ocode_t *okzMODLongA_Iconst(int is_signed, int n, sym_record *res, int32_t res_off, int res_banked, sym_record *x,
                            int32_t x_off, int x_banked, int32_t k, src_pos pos) {
    uint32_t divisor = static_cast<uint32_t>(k) & s_width_mask(n);
    if (res == x && res_off == x_off) res = nullptr;
    if (divisor == 1 || (is_signed && divisor == s_width_mask(n))) {
        ocode_t *list = s_clear(n, x, x_off, x_banked, pos);
        return res ? objAppend(list, s_clear(n, res, res_off, res_banked, pos)) : list;
    }
    int c = log2(divisor);
    if (!is_signed && c > 0) return s_mask(n, res, res_off, res_banked, x, x_off, x_banked, divisor - 1u, pos);
    ocode_t *list = s_assign_constant_through_mlib(MLIB_MOD, is_signed, n, x, x_off, divisor, pos);
    return res ? objAppend(list, okzMOVLong(n, res, res_off, s_group(n).rem, 0, pos)) : list;
}


ocode_t *okzCallKeepingTBLPTR(sym_record *routine, src_pos pos) {
    ocode_t *list = nullptr;
    for (int i = 0; i < 3; i++) list = s_movff(list, TBLPTRLsym, i, POSTINC1sym, 0, pos);
    list = objAppend(list, okzCallCMATHKZ(routine, pos));
    list = s_add(list, ikz_opWF(MOVF, POSTDEC1sym, 0, 1), pos);
    list = s_movff(list, POSTDEC1sym, 0, TBLPTRLsym, 2, pos);
    list = s_movff(list, POSTDEC1sym, 0, TBLPTRLsym, 1, pos);
    return s_movff(list, INDF1sym, 0, TBLPTRLsym, 0, pos);
}

namespace {

// The float at TBLPTR stepped by 1.0 through routine; with old_dst its old
// value also ends there.
ocode_t *s_rom_float_step(sym_record *routine, sym_record *old_dst, int32_t old_off, src_pos pos) {
    ocode_t *list = nullptr;
    bool old_apart = old_dst && !s_at(old_dst, old_off, AARGB2sym);
    for (int i = 0; i < 4; i++) {
        list = s_add(list, i < 3 ? ikz_TBLRDPOSTINC() : ikz_TBLRD(), pos);
        list = s_movff(list, TABLATsym, 0, AARGB2sym, i, pos);
        if (old_apart) list = s_movff(list, TABLATsym, 0, old_dst, old_off + i, pos);
    }
    // The routine and the 1.0 in B may overwrite any place the old value
    // could be handed to (A itself, or B), so it waits on the stack.
    if (old_dst)
        for (int i = 0; i < 4; i++) list = s_movff(list, AARGB2sym, i, POSTINC1sym, 0, pos);
    list = objAppend(list, okzMovLiteralFloat(BARGB2sym, 0, 0, 0x3F800000u, pos));
    list = objAppend(list, okzCallKeepingTBLPTR(routine, pos));
    for (int i = 3; i >= 0; i--) {
        list = s_movff(list, AARGB2sym, i, TABLATsym, 0, pos);
        list = s_add(list, i > 0 ? ikz_TBLWTPOSTDEC() : ikz_TBLWT(), pos);
    }
    if (old_dst) {
        list = s_add(list, ikz_opWF(MOVF, POSTDEC1sym, 0, 1), pos);
        for (int i = 3; i >= 1; i--) list = s_movff(list, POSTDEC1sym, 0, old_dst, old_off + i, pos);
        list = s_movff(list, INDF1sym, 0, old_dst, old_off, pos);
    }
    return list;
}

}  // namespace

ocode_t *okzPreIncROMFloat(src_pos pos) { return s_rom_float_step(FPA32sym, nullptr, 0, pos); }

ocode_t *okzPreDecROMFloat(src_pos pos) { return s_rom_float_step(FPS32sym, nullptr, 0, pos); }

ocode_t *okzPstIncROMFloat(sym_record *dst, int32_t dst_off, src_pos pos) {
    return s_rom_float_step(FPA32sym, dst, dst_off, pos);
}

ocode_t *okzPstDecROMFloat(sym_record *dst, int32_t dst_off, src_pos pos) {
    return s_rom_float_step(FPS32sym, dst, dst_off, pos);
}

}  // namespace kz
