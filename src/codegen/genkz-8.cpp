// Byte-wide emission helpers.
#include "codegen/genkz-8.h"

#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "common/float.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

int s_cop_literal(int cop) {
    switch (cop) {
    case B_ADD: return ADDLW;
    case B_AND: return ANDLW;
    case B_OR: return IORLW;
    case B_XOR: return XORLW;
    default: KZ_ASSERT(0 && "operator kind"); return 0;
    }
}

// The file-register form; next: a higher byte, where an addition carries.
int s_cop_file(int cop, bool next) {
    switch (cop) {
    case B_ADD: return next ? ADDWFC : ADDWF;
    case B_AND: return ANDWF;
    case B_OR: return IORWF;
    case B_XOR: return XORWF;
    default: KZ_ASSERT(0 && "operator kind"); return 0;
    }
}

uint8_t s_int_byte(intptr_t value, int index) {
    return static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * index));
}

sym_record *s_address(intptr_t value) { return reinterpret_cast<sym_record *>(value); }

// MOVLW of byte `index` of an integer or address constant.
inst_t *s_movlw_byte(int kind, intptr_t value, int32_t off, int index) {
    if (kind == INT_CONST) return ikz_MOVLW(s_int_byte(value, index));
    KZ_ASSERT(kind == RELOC_CONST);
    switch (index) {
    case 0: return ikz_LADDRL(s_address(value), off);
    case 1: return ikz_LADDRH(s_address(value), off);
    case 2: return ikz_LADDRU(s_address(value), off);
    default: KZ_ASSERT(0 && "an address has three bytes"); return nullptr;
    }
}

// A literal operation with an integer or with an address's low byte.
ocode_t *s_literal_op(int kind, intptr_t value, int32_t off, inst_t *(*integer)(int32_t),
                      inst_t *(*address)(sym_record *, int32_t), src_pos pos) {
    KZ_ASSERT(kind == INT_CONST || kind == RELOC_CONST);
    inst_t *ins = kind == INT_CONST ? integer(static_cast<int32_t>(value)) : address(s_address(value), off);
    return ocodeInst(ins, pos);
}

// ---- in-place shifts by a constant ----

// The byte an in-place shift works on: sym+off, or frame slot [k].
struct shift_byte {
    sym_record *sym;
    int32_t off;
    bool idx;
};

inst_t *s_shift_inst(const shift_byte &x, int opcode, int d) {
    return x.idx ? ikz_opWF_idx(opcode, x.off, d) : ikz_opWF(opcode, x.sym, x.off, d);
}
inst_t *s_bcf(const shift_byte &x, int bit) { return x.idx ? ikz_BCF_idx(x.off, bit) : ikz_BCF(x.sym, x.off, bit); }
inst_t *s_clrf(const shift_byte &x) { return x.idx ? ikz_CLRF_idx(x.off) : ikz_CLRF(x.sym, x.off, 0); }
inst_t *s_movwf(const shift_byte &x) { return x.idx ? ikz_MOVWF_idx(x.off) : ikz_MOVWF(x.sym, x.off, 0); }
inst_t *s_on_w(int opcode) { return ikz_opWF(opcode, WREGsym, 0, 1); }

// Counts 3 to 6 move the byte through W: one operation of the byte into W,
// maybe one more rotation of W, the mask, and the store.
struct masked_form {
    int first;   // on the byte, into W
    int second;  // on W, 0 for none
    uint8_t mask;
};
const masked_form s_left_masked[] = {
    {SWAPF, RRNCF, 0xF8}, {SWAPF, 0, 0xF0}, {SWAPF, RLNCF, 0xE0}, {RRNCF, RRNCF, 0xC0}};
const masked_form s_right_masked[] = {
    {SWAPF, RLNCF, 0x1F}, {SWAPF, 0, 0x0F}, {SWAPF, RRNCF, 0x07}, {RLNCF, RLNCF, 0x03}};

ocode_t *s_shift_in_place(const shift_byte &x, bool left, uint32_t count, src_pos pos) {
    ocode_t *list = nullptr;
    auto add = [&](inst_t *ins) { list = objAppendInst(list, ins, pos); };
    if (count == 0) return nullptr;
    if (count >= 8) {
        // Every bit is shifted out.
        add(s_clrf(x));
        return list;
    }
    switch (count) {
    case 1:
        // Clear the bit that would come round, then rotate.
        add(s_bcf(x, left ? 7 : 0));
        add(s_shift_inst(x, left ? RLNCF : RRNCF, 1));
        break;
    case 2:
        if (!left) {
            for (int i = 0; i < 2; i++) {
                add(ikz_BCF(STATUSsym, 0, 0));
                add(s_shift_inst(x, RRCF, 1));
            }
        } else if (x.idx) {
            add(ikz_MOVLW(4));
            add(ikz_MULWF_idx(x.off));
            add(ikz_opWF(MOVF, PRODLsym, 0, 0));
            add(s_movwf(x));
        } else {
            add(ikz_MOVLW(4));
            add(ikz_MULWF(x.sym, x.off));
            list = objAppend(list, okzMovFFX(1, PRODLsym, 0, x.sym, x.off, pos));
        }
        break;
    case 7:
        // The one surviving bit goes through the carry.
        add(s_shift_inst(x, left ? RRCF : RLCF, 1));
        add(s_clrf(x));
        add(s_shift_inst(x, left ? RRCF : RLCF, 1));
        break;
    default: {
        const masked_form &form = (left ? s_left_masked : s_right_masked)[count - 3];
        add(s_shift_inst(x, form.first, 0));
        if (form.second) add(s_on_w(form.second));
        add(ikz_ANDLW(form.mask));
        add(s_movwf(x));
        break;
    }
    }
    return list;
}

// ---- loops ----

// The loop shared by the shifts by a count: BZ over the body; the body
// (first instruction and the clearing of the bit that came round, or the
// mask of W); the count decremented; BNZ back to the body's start. The BZ
// tests the flags left by the instruction before it.
ocode_t *s_count_loop(ocode_t *list, inst_t *rotate, inst_t *clear, sym_record *counter, int32_t counter_off,
                      src_pos pos) {
    list = objAppend(list, ocodeBZLiteral(5, pos));
    list = objAppendInst(list, rotate, pos);
    list = objAppendInst(list, clear, pos);
    list = objAppendInst(list, ikz_opWF(DECF, counter, counter_off, 1), pos);
    return objAppend(list, ocodeBNZLiteral(-3, pos));
}

// x shifted by W: W is tested here (MOVF WREG,W sets Z from it) rather than
// trusting the flags left by whatever loaded it, and it is not masked, so a
// count of 8 or more loops until every bit has gone.
ocode_t *s_shift_by_w(sym_record *sym, int32_t off, bool left, src_pos pos) {
    ocode_t *list = ocodeInst(ikz_opWF(MOVF, WREGsym, 0, 0), pos);
    inst_t *rotate = ikz_opWF(left ? RLNCF : RRNCF, sym, off, 1);
    return s_count_loop(list, rotate, ikz_BCF(sym, off, left ? 0 : 7), WREGsym, 0, pos);
}

// W shifted by the byte count, which MOVF count,F tests.
ocode_t *s_w_by_f(sym_record *count, int32_t off, bool left, src_pos pos) {
    ocode_t *list = ocodeInst(ikz_opWF(MOVF, count, off, 1), pos);
    return s_count_loop(list, s_on_w(left ? RLNCF : RRNCF), ikz_ANDLW(left ? 0xFE : 0x7F), count, off, pos);
}

// The number of instruction words of a list.
int s_words(const ocode_t *list) {
    int words = 0;
    for (; list; list = list->next)
        if (list->type != OC_LABEL) words++;
    return words;
}

// op into the byte of any kind from W.
ocode_t *s_apply_to(int cop, sym_record *dst, int32_t dst_off, int dst_banked, src_pos pos) {
    if (dst == INDF0sym) return okzcopWF(cop, INDF0sym, 0, 1, pos);
    if (dst == TBLPTRLsym) {
        ocode_t *list = ocodeInst(ikz_TBLRD(), pos);
        list = objAppend(list, okzcopWF(cop, TABLATsym, 0, 1, pos));
        return objAppendInst(list, ikz_TBLWT(), pos);
    }
    if (dst == INDF2sym && dst_off != 0) {
        // The slot was copied to the scratch byte at FSR1; put it back.
        ocode_t *list = okzcopWF(cop, INDF1sym, 0, 1, pos);
        list = objAppendInst(list, ikz_MOVLW(dst_off), pos);
        return objAppend(list, okzMovFFX(1, INDF1sym, 0, PLUSW2sym, 0, pos));
    }
    if (dst == INDF2sym) return okzcopWF(cop, INDF2sym, 0, 1, pos);
    ocode_t *list = dst_banked ? okzBanksel(dst, dst_off, pos) : nullptr;
    return objAppend(list, okzcopWF(cop, dst, dst_off, 1, pos));
}

}  // namespace

// ---- single instructions and literals in W ----

ocode_t *okzcopLW(int cop, int32_t k, src_pos pos) {
    return ocodeInst(ikz_opLW(s_cop_literal(cop), k), pos);
}

ocode_t *okzSubWF(sym_record *sym, int32_t off, int d, int, src_pos pos) {
    return ocodeInst(ikz_opWF(SUBWF, sym, off, d), pos);
}

ocode_t *okzcopWF(int cop, sym_record *sym, int32_t off, int d, src_pos pos) {
    return ocodeInst(ikz_opWF(s_cop_file(cop, false), sym, off, d), pos);
}

ocode_t *okzcopWF_idx(int cop, int32_t k, int d, src_pos pos) {
    return ocodeInst(ikz_opWF_idx(s_cop_file(cop, false), k, d), pos);
}

ocode_t *okzcopWFNext(int cop, sym_record *sym, int32_t off, int d, src_pos pos) {
    return ocodeInst(ikz_opWF(s_cop_file(cop, true), sym, off, d), pos);
}

ocode_t *okzcopWFNext_idx(int cop, int32_t k, int d, src_pos pos) {
    return ocodeInst(ikz_opWF_idx(s_cop_file(cop, true), k, d), pos);
}

ocode_t *okzComplementStack8(int32_t k, src_pos pos) {
    if (k == 0) return ocodeInst(ikz_opWF(COMF, INDF2sym, 0, 0), pos);
    ocode_t *list = ocodeInst(ikz_MOVLW(k & 0xFF), pos);
    return objAppendInst(list, ikz_opWF(COMF, PLUSW2sym, 0, 0), pos);
}

ocode_t *okzLoadLW(int32_t k, src_pos pos) { return ocodeInst(ikz_MOVLW(k), pos); }

ocode_t *okzLoadLiteralW(int kind, intptr_t value, int32_t off, src_pos pos) {
    return ocodeInst(s_movlw_byte(kind, value, off, 0), pos);
}

ocode_t *okzLoadLiteralHighW(int kind, intptr_t value, int32_t off, src_pos pos) {
    return ocodeInst(s_movlw_byte(kind, value, off, 1), pos);
}

ocode_t *okzLoadLiteralUpperW(int kind, intptr_t value, int32_t off, src_pos pos) {
    return ocodeInst(s_movlw_byte(kind, value, off, 2), pos);
}

ocode_t *okzLoadLiteralVeryUpperW(int kind, intptr_t value, int32_t off, src_pos pos) {
    KZ_ASSERT(kind == INT_CONST);
    return ocodeInst(s_movlw_byte(kind, value, off, 3), pos);
}

ocode_t *okzSubLiteralW(int kind, intptr_t value, int32_t off, src_pos pos) {
    return s_literal_op(kind, value, off, ikz_SUBLW, ikz_SUBADDRL, pos);
}

ocode_t *okzAddLiteralW(int kind, intptr_t value, int32_t off, src_pos pos) {
    return s_literal_op(kind, value, off, ikz_ADDLW, ikz_ADDLWADDRL, pos);
}

ocode_t *okzAndLiteralW(int kind, intptr_t value, int32_t off, src_pos pos) {
    return s_literal_op(kind, value, off, ikz_ANDLW, ikz_ANDLWADDRL, pos);
}

ocode_t *okzORLiteralW(int kind, intptr_t value, int32_t off, src_pos pos) {
    return s_literal_op(kind, value, off, ikz_IORLW, ikz_IORLWADDRL, pos);
}

ocode_t *okzXORLiteralW(int kind, intptr_t value, int32_t off, src_pos pos) {
    return s_literal_op(kind, value, off, ikz_XORLW, ikz_XORLWADDRL, pos);
}

// ---- constant stores and in-place operations with a constant ----

ocode_t *okzStoreLiteralF(sym_record *dst, int32_t dst_off, int, int kind, intptr_t value, int32_t value_off, int index,
                          src_pos pos) {
    if (kind == FLOAT_CONST) {
        value = get_float_representation(static_cast<uint32_t>(value));
        kind = INT_CONST;
    }
    KZ_ASSERT(kind == INT_CONST || kind == RELOC_CONST);
    if (kind == INT_CONST) {
        uint8_t byte = s_int_byte(value, index);
        if (byte == 0) return ocodeInst(ikz_CLRF(dst, dst_off, 0), pos);
        if (byte == 0xFF) return ocodeInst(ikz_SETF(dst, dst_off, 0), pos);
    }
    ocode_t *list = ocodeInst(s_movlw_byte(kind, value, value_off, index), pos);
    if (dst == WREGsym) return list;
    return objAppend(list, okzMovWF(dst, dst_off, 0, pos));
}

int okzByteOpForm(int op, uint8_t c, int flags, int *bit) {
    bool carry_in = flags & BYTE_CARRY_IN;
    *bit = 0;
    switch (op) {
    case B_AND:
        if (c == 0xFF) return BYTE_NO_CHANGE;
        if (c == 0) return CLRF;
        *bit = log2(static_cast<uint8_t>(~c));
        if (*bit < 0) return BYTE_GENERAL;
        return BCF;
    case B_OR:
        if (c == 0) return BYTE_NO_CHANGE;
        if (c == 0xFF) return SETF;
        *bit = log2(c);
        if (*bit < 0) return BYTE_GENERAL;
        return BSF;
    case B_XOR:
        if (c == 0) return BYTE_NO_CHANGE;
        if (c == 0xFF) return COMF;
        *bit = log2(c);
        if (*bit < 0) return BYTE_GENERAL;
        return BTG;
    case B_ADD:
    case OP_SUB:
        if (carry_in) return BYTE_GENERAL;
        if (c == 0) return BYTE_NO_CHANGE;
        if ((flags & BYTE_INC_DEC) && c == 1) return op == B_ADD ? INCF : DECF;
        if ((flags & BYTE_DEC_ALL_ONES) && op == B_ADD && c == 0xFF) return DECF;
        return BYTE_GENERAL;
    default: KZ_ASSERT(0 && "operator kind"); return BYTE_GENERAL;
    }
}

ocode_t *okzByteOpInst(int form, int bit, sym_record *sym, int32_t off, src_pos pos) {
    inst_t *ins = nullptr;
    switch (form) {
    case CLRF: ins = ikz_CLRF(sym, off, 0); break;
    case SETF: ins = ikz_SETF(sym, off, 0); break;
    case COMF:
    case INCF:
    case DECF: ins = ikz_opWF(form, sym, off, 1); break;
    case BCF: ins = ikz_BCF(sym, off, bit); break;
    case BSF: ins = ikz_BSF(sym, off, bit); break;
    case BTG: ins = ikz_BTG(sym, off, bit); break;
    default: KZ_ASSERT(0 && "one-instruction form"); break;
    }
    return ocodeInst(ins, pos);
}

ocode_t *okzopWFByte(int op, int byte, sym_record *sym, int32_t off, int d, src_pos pos) {
    if (op == OP_SUB) return ocodeInst(ikz_opWF(byte == 0 ? SUBWF : SUBWFB, sym, off, d), pos);
    return ocodeInst(ikz_opWF(s_cop_file(op, byte != 0), sym, off, d), pos);
}

ocode_t *okzcopLiteralF(int cop, sym_record *sym, int32_t off, int32_t k, int, src_pos pos) {
    uint8_t c = static_cast<uint8_t>(k);
    int bit;
    int form = okzByteOpForm(cop, c, 0, &bit);
    if (form == BYTE_NO_CHANGE) return nullptr;
    if (form != BYTE_GENERAL) return okzByteOpInst(form, bit, sym, off, pos);
    ocode_t *list = ocodeInst(ikz_MOVLW(c), pos);
    return objAppend(list, okzcopWF(cop, sym, off, 1, pos));
}

ocode_t *okzcopLiteralFNext(int cop, sym_record *sym, int32_t off, int32_t k, int, src_pos pos) {
    uint8_t c = static_cast<uint8_t>(k);
    int bit;
    int form = okzByteOpForm(cop, c, BYTE_CARRY_IN, &bit);
    if (form == BYTE_NO_CHANGE) return nullptr;
    if (form != BYTE_GENERAL) return okzByteOpInst(form, bit, sym, off, pos);
    ocode_t *list = ocodeInst(ikz_MOVLW(c), pos);
    return objAppend(list, okzcopWFNext(cop, sym, off, 1, pos));
}

namespace {

// The bit instruction a one-bit field op= k needs, 0 for none.
int s_bitfield_one(int cop, int32_t k) {
    bool odd = k & 1;
    switch (cop) {
    case B_ADD:
    case B_XOR: return odd ? BTG : 0;
    case B_OR: return odd ? BSF : 0;
    case B_AND: return odd ? 0 : BCF;
    default: KZ_ASSERT(0 && "operator kind"); return 0;
    }
}

}  // namespace

ocode_t *okzcopBitfieldOneLiteral(int cop, sym_record *sym, int32_t off, int, int bit, int32_t k, src_pos pos) {
    int form = s_bitfield_one(cop, k);
    return form ? okzByteOpInst(form, bit, sym, off, pos) : nullptr;
}

ocode_t *okzcopBitfieldOneLiteral_idx(int cop, int32_t frame_k, int bit, int32_t k, src_pos pos) {
    switch (s_bitfield_one(cop, k)) {
    case BTG: return ocodeInst(ikz_BTG_idx(frame_k, bit), pos);
    case BSF: return ocodeInst(ikz_BSF_idx(frame_k, bit), pos);
    case BCF: return ocodeInst(ikz_BCF_idx(frame_k, bit), pos);
    default: return nullptr;
    }
}

ocode_t *okzcop8A(int cop, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *src, int32_t src_off,
                  int src_banked, int *count, src_pos pos) {
    ocode_t *list = nullptr;
    if (dst == INDF2sym && dst_off != 0) {
        // Reaching the slot needs W, which is about to hold the source: work
        // on a copy in the scratch byte at FSR1.
        list = ocodeInst(ikz_MOVLW(dst_off), pos);
        list = objAppend(list, okzMovFFX(1, PLUSW2sym, 0, INDF1sym, 0, pos));
    }
    if (src != WREGsym) list = objAppend(list, okzLoadW(src, src_off, src_banked, pos));
    list = objAppend(list, s_apply_to(cop, dst, dst_off, dst_banked, pos));
    if (count) *count = s_words(list);
    return list;
}

ocode_t *okzcop8A_Iconst(int cop, sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, int *count,
                         src_pos pos) {
    if (count) *count = 0;
    uint8_t c = static_cast<uint8_t>(k);
    int bit;
    int form = okzByteOpForm(cop, c, BYTE_INC_DEC | BYTE_DEC_ALL_ONES, &bit);
    if (form == BYTE_NO_CHANGE) return nullptr;
    ocode_t *list = nullptr;
    if (form != BYTE_GENERAL) {
        if (dst == INDF0sym) {
            list = okzByteOpInst(form, bit, INDF0sym, 0, pos);
        } else if (dst == TBLPTRLsym) {
            // A store of all zeros or all ones needs no read.
            if (form != CLRF && form != SETF) list = ocodeInst(ikz_TBLRD(), pos);
            list = objAppend(list, okzByteOpInst(form, bit, TABLATsym, 0, pos));
            list = objAppendInst(list, ikz_TBLWT(), pos);
        } else if (dst == INDF2sym) {
            if (dst_off != 0) list = ocodeInst(ikz_MOVLW(dst_off), pos);
            list = objAppend(list, okzByteOpInst(form, bit, dst_off != 0 ? PLUSW2sym : INDF2sym, 0, pos));
        } else {
            if (dst_banked) list = okzBanksel(dst, dst_off, pos);
            list = objAppend(list, okzByteOpInst(form, bit, dst, dst_off, pos));
        }
    } else if (dst == INDF2sym && dst_off != 0) {
        // Through the scratch byte at FSR1, as W holds the constant.
        list = ocodeInst(ikz_MOVLW(dst_off), pos);
        list = objAppend(list, okzMovFFX(1, PLUSW2sym, 0, INDF1sym, 0, pos));
        list = objAppendInst(list, ikz_MOVLW(c), pos);
        list = objAppend(list, okzcop8A(cop, INDF1sym, 0, 0, WREGsym, 0, 0, nullptr, pos));
        list = objAppendInst(list, ikz_MOVLW(dst_off), pos);
        list = objAppend(list, okzMovFFX(1, INDF1sym, 0, PLUSW2sym, 0, pos));
    } else {
        list = ocodeInst(ikz_MOVLW(c), pos);
        list = objAppend(list, okzcop8A(cop, dst, dst_off, dst_banked, WREGsym, 0, 0, nullptr, pos));
    }
    if (count) *count = s_words(list);
    return list;
}

// ---- shifts ----

ocode_t *okzSHR8InPlaceByW(sym_record *sym, int32_t off, int, src_pos pos) {
    return s_shift_by_w(sym, off, false, pos);
}

ocode_t *okzSHL8InPlaceByW(sym_record *sym, int32_t off, int, src_pos pos) {
    return s_shift_by_w(sym, off, true, pos);
}

ocode_t *okzSHL8WInPlaceByF(sym_record *count, int32_t off, int, src_pos pos) {
    return s_w_by_f(count, off, true, pos);
}

ocode_t *okzSHR8WInPlaceByF(sym_record *count, int32_t off, int, src_pos pos) {
    return s_w_by_f(count, off, false, pos);
}

ocode_t *okzSHL8WbyConst(uint32_t count, src_pos pos) {
    if (count >= 1 && count <= 7) return ocodeInst(ikz_MULLW(1 << count), pos);
    // Every bit shifted out.
    if (count >= 8) return ocodeInst(ikz_CLRF(PRODLsym, 0, 0), pos);
    return okzMovWF(PRODLsym, 0, 0, pos);
}

namespace {

// W shifted by a constant within W: clear the bits that would come round,
// then rotate the rest into place: up to three single rotations, a nibble
// swap for four and five, the other way round for six and seven.
ocode_t *s_shift_w(bool left, uint32_t count, src_pos pos) {
    if (count == 0) return nullptr;
    if (count >= 8) return ocodeInst(ikz_CLRF(WREGsym, 0, 0), pos);
    uint8_t mask = left ? 0xFF >> count : (0xFF << count) & 0xFF;
    int toward = left ? RLNCF : RRNCF, back = left ? RRNCF : RLNCF;
    ocode_t *list = ocodeInst(ikz_ANDLW(mask), pos);
    auto add = [&](int opcode, uint32_t times) {
        for (uint32_t i = 0; i < times; i++) list = objAppendInst(list, s_on_w(opcode), pos);
    };
    if (count <= 3) {
        add(toward, count);
    } else if (count <= 5) {
        add(SWAPF, 1);
        add(toward, count - 4);
    } else {
        add(back, 8 - count);
    }
    return list;
}

}  // namespace

ocode_t *okzSHR8WbyConst(uint32_t count, src_pos pos) { return s_shift_w(false, count, pos); }

ocode_t *okzSHL8WInWbyConst(uint32_t count, src_pos pos) { return s_shift_w(true, count, pos); }

ocode_t *okzSHL8InPlaceByConst(sym_record *sym, int32_t off, int, uint32_t count, src_pos pos) {
    return s_shift_in_place({sym, off, false}, true, count, pos);
}

ocode_t *okzSHL8InPlaceByConst_idx(int32_t k, uint32_t count, src_pos pos) {
    return s_shift_in_place({nullptr, k, true}, true, count, pos);
}

ocode_t *okzSHR8InPlaceByConst(sym_record *sym, int32_t off, int, uint32_t count, src_pos pos) {
    return s_shift_in_place({sym, off, false}, false, count, pos);
}

ocode_t *okzSHR8InPlaceByConst_idx(int32_t k, uint32_t count, src_pos pos) {
    return s_shift_in_place({nullptr, k, true}, false, count, pos);
}


}  // namespace kz
