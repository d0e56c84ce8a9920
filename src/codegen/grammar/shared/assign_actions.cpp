// Stores and integer conversions.
//
// A store copies its bytes lowest first. Each side of the store is a place:
// a file register sym+off+i, a frame slot [k+i], the byte FSR0 points at, or
// the program-memory byte at TBLPTR reached through TABLAT. A pointer
// register steps with the bytes as the width asks: one byte leaves it where
// it is; two bytes go up and back down again, so the pointer ends where it
// began; wider values go up with every byte, the last one excepted when the
// other side is a frame slot; aggregates go up with every byte.
#include "codegen/grammar/shared/assign_actions.h"

#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genkzptr.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/grammar/engine/reduce.h"
#include "common/assert.h"
#include "common/float.h"
#include "codegen/stkanalysis.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// One side of a store.
struct s_place {
    int kind;
    sym_record *sym;
    int32_t off;
};

// The register through which one byte of a place is reached: a frame slot
// [off] (idx) or the file register sym+off.
struct s_reg {
    bool idx;
    sym_record *sym;
    int32_t off;
};

bool s_is_pointer(int kind) { return kind == SK_FSR0 || kind == SK_TBLPTR; }
bool s_is_value(int kind) { return kind == SK_W || kind == SK_WZE || kind == SK_GCNST || kind == SK_CNST; }

// The pointer step for byte i of an n-byte access (n 0: an aggregate): +1
// after the access, -1 after it, or 0.
int s_step(int n, int i, bool other_is_slot) {
    if (n == 0) return +1;
    if (n == 1) return 0;
    if (n == 2) return i == 0 ? +1 : -1;
    if (i < n - 1) return +1;
    return other_is_slot ? 0 : +1;
}

s_reg s_byte_reg(const s_place &pl, int i, int step) {
    switch (pl.kind) {
    case SK_RAM:
    case SK_BANKED: return {false, pl.sym, pl.off + i};
    case SK_STK: return {true, nullptr, pl.off + i};
    case SK_FSR0: return {false, step > 0 ? POSTINC0sym : step < 0 ? POSTDEC0sym : INDF0sym, 0};
    case SK_TBLPTR: return {false, TABLATsym, 0};
    default: KZ_ASSERT(0 && "a store place"); return {};
    }
}

inst_t *s_tblrd(int step) { return step > 0 ? ikz_TBLRDPOSTINC() : step < 0 ? ikz_TBLRDPOSTDEC() : ikz_TBLRD(); }
inst_t *s_tblwt(int step) { return step > 0 ? ikz_TBLWTPOSTINC() : step < 0 ? ikz_TBLWTPOSTDEC() : ikz_TBLWT(); }

inst_t *s_movwf(const s_reg &r) { return r.idx ? ikz_MOVWF_idx(r.off) : ikz_MOVWF(r.sym, r.off, 0); }
inst_t *s_clrf(const s_reg &r) { return r.idx ? ikz_CLRF_idx(r.off) : ikz_CLRF(r.sym, r.off, 0); }
inst_t *s_setf(const s_reg &r) { return r.idx ? ikz_SETF_idx(r.off) : ikz_SETF(r.sym, r.off, 0); }

// MOVLW of byte i of an integer or address constant.
ocode_t *s_movlw_byte(int kind, intptr_t value, int32_t voff, int i, src_pos pos) {
    switch (i) {
    case 0: return okzLoadLiteralW(kind, value, voff, pos);
    case 1: return okzLoadLiteralHighW(kind, value, voff, pos);
    case 2: return okzLoadLiteralUpperW(kind, value, voff, pos);
    default: return okzLoadLiteralVeryUpperW(kind, value, voff, pos);
    }
}

// Byte i of a constant into r: CLRF, SETF or MOVLW and MOVWF, or always
// MOVLW and MOVWF when movlw is set. An address has three bytes; the fourth
// byte of a 32-bit address value is zero.
ocode_t *s_literal_byte(const s_reg &r, int kind, intptr_t value, int32_t voff, int i, bool movlw, src_pos pos) {
    if (kind == RELOC_CONST && i == 3) return ocodeInst(s_clrf(r), pos);
    if (!movlw && !r.idx) return okzStoreLiteralF(r.sym, r.off, 0, kind, value, voff, i, pos);
    if (!movlw) {
        if (kind == FLOAT_CONST) {
            value = get_float_representation(static_cast<uint32_t>(value));
            kind = INT_CONST;
        }
        if (kind == INT_CONST) {
            uint8_t byte = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
            if (byte == 0x00) return ocodeInst(s_clrf(r), pos);
            if (byte == 0xFF) return ocodeInst(s_setf(r), pos);
        }
    }
    ocode_t *list = s_movlw_byte(kind, value, voff, i, pos);
    return objAppendInst(list, s_movwf(r), pos);
}

// The constant a store of an I_CNST value stores.
struct s_constant {
    int kind;
    intptr_t value;
    int32_t off;
};

// The template of a store: n bytes (0 for an aggregate of size bytes) of src
// into dst. W_FIRST leaves the constant's low byte loaded before the bank
// selection; the source is then W.
ocode_t *s_store_bytes(int n, int32_t size, s_place d, s_place s, const s_constant &c, int flags, src_pos pos) {
    int count = n == 0 ? size : n;
    if (d.kind == SK_STK && s.kind == SK_STK && ((d.off ^ s.off) & 0xFF) == 0) return nullptr;
    ocode_t *list = nullptr;
    if (flags & SF_W_FIRST) {
        list = okzLoadLiteralW(c.kind, c.value, c.off, pos);
        s.kind = SK_W;
    }
    // One bank selection: of a banked destination that the template addresses
    // by file address, or of a banked source copied into frame slots through W.
    if (d.kind == SK_BANKED && s_is_value(s.kind)) list = objAppend(list, okzBanksel(d.sym, d.off, pos));
    if (d.kind == SK_STK && s.kind == SK_BANKED) list = objAppend(list, okzBanksel(s.sym, s.off, pos));
    for (int i = 0; i < count; i++) {
        int dstep = s_step(n, i, s.kind == SK_STK);
        int sstep = s_step(n, i, d.kind == SK_STK);
        s_reg dr = s_byte_reg(d, i, dstep);
        switch (s.kind) {
        case SK_W:
            KZ_ASSERT(i == 0);
            list = objAppendInst(list, s_movwf(dr), pos);
            break;
        case SK_WZE: list = objAppendInst(list, i == 0 ? s_movwf(dr) : s_clrf(dr), pos); break;
        case SK_GCNST:
        case SK_CNST: {
            bool movlw = (flags & SF_MOVLW_ALL) || (i == 0 && (flags & SF_LOAD_W));
            list = objAppend(list, s_literal_byte(dr, c.kind, c.value, c.off, i, movlw, pos));
            break;
        }
        default: {
            if (s.kind == SK_TBLPTR) list = objAppendInst(list, s_tblrd(sstep), pos);
            s_reg sr = s_byte_reg(s, i, sstep);
            if (sr.idx && dr.idx) {
                list = objAppend(list, okzMovSS(sr.off, dr.off, pos));
            } else if (sr.idx) {
                list = objAppend(list, okzMovSF(sr.off, dr.sym, dr.off, pos));
            } else if (dr.idx) {
                list = objAppendInst(list, ikz_opWF(MOVF, sr.sym, sr.off, 0), pos);
                list = objAppendInst(list, s_movwf(dr), pos);
            } else {
                list = objAppend(list, okzMovFFX(1, sr.sym, sr.off, dr.sym, dr.off, pos));
            }
        }
        }
        if (d.kind == SK_TBLPTR) list = objAppendInst(list, s_tblwt(dstep), pos);
    }
    return list;
}

s_place s_place_of(int kind, const attrib_record *rec) {
    return {kind, rec ? rec->sym : nullptr, rec ? rec->offset : 0};
}

// The condition a store of an I_CNST value requires of the constant's bits
// under a mask, with the text the internal error names.
struct s_condition {
    uint32_t mask;
    uint32_t value;
    const char *text;
};
const s_condition s_conditions[] = {
    {0, 0, nullptr},
    {0xFF, 0x00, "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 == 0"},
    {0xFF, 0xFF, "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 == 0xff"},
    {0xFF00, 0, "(RIGHT_CHILD(p)->data.expr.cnst.value.value.int16 & (unsigned short)0xff00) == 0"},
    {0xFFFF, 0, "RIGHT_CHILD(p)->data.expr.cnst.value.value.int16 == 0"},
    {0xFFFF, 0x00FF, "(RIGHT_CHILD(p)->data.expr.cnst.value.value.int16 & (unsigned short)0xffff) == 0x00ff"},
    {0xFFFF, 0xFF00, "(RIGHT_CHILD(p)->data.expr.cnst.value.value.int16 & (unsigned short)0xffff) == 0xff00"},
    {0xFFFF, 0xFFFF, "(RIGHT_CHILD(p)->data.expr.cnst.value.value.int16 & (unsigned short)0xffff) == 0xffff"},
};

}  // namespace

void assign_check_constant(pcodell_t *p, int check) {
    KZ_ASSERT(check >= CK_NONE && check <= CK_FFFF16);
    if (check == CK_NONE) return;
    const s_condition &c = s_conditions[check];
    if ((RIGHT_CHILD(p)->data.expr.cnst.value.value.int32 & c.mask) != c.value) _assert(c.text, __FILE__, __LINE__);
}

namespace {

// W saved on the software stack around the code that loads FSR0, which may
// use W: MOVWF POSTINC1 before it, MOVF POSTDEC1,F and MOVF INDF1,W after.
ocode_t *s_save_w_around(ocode_t *value_code, ocode_t *pointer_code, src_pos pos) {
    ocode_t *list = objAppend(value_code, okzMovWF(POSTINC1sym, 0, 0, pos));
    insert_in_stk_analysis_lst(list, +1, STK_ADJUST, nullptr);
    list = objAppend(list, pointer_code);
    list = objAppendInst(list, ikz_opWF(MOVF, POSTDEC1sym, 0, 1), pos);
    insert_in_stk_analysis_lst(list, -1, STK_ADJUST, nullptr);
    return objAppendInst(list, ikz_opWF(MOVF, INDF1sym, 0, 0), pos);
}

void s_copy_location(attrib_record *to, const attrib_record *from) {
    to->sym = from->sym;
    to->offset = from->offset;
}

}  // namespace

void assign_store(pcodell_t *p, int n, int dst, int src, int result, int flags, int check) {
    src_pos pos = pos_of(p);
    attrib_record *res = result_rec();
    attrib_record *d = leaf_rec(0);
    bool has_source_leaf = src != SK_CNST;
    attrib_record *s = has_source_leaf ? leaf_rec(1) : nullptr;
    assign_check_constant(p, check);
    s_constant c{INT_CONST, 0, 0};
    if (src == SK_CNST) c.value = static_cast<intptr_t>(RIGHT_CHILD(p)->data.expr.cnst.value.value.int32);
    if (src == SK_GCNST)
        c = {s->gcnst.type, s->gcnst.type == RELOC_CONST ? reinterpret_cast<intptr_t>(s->gcnst.sym) : s->gcnst.value,
             s->gcnst.offset};
    int32_t size = n == 0 ? s->size : n;

    ocode_t *list;
    if (dst == SK_FSR0 && (src == SK_W || src == SK_WZE)) {
        list = s_save_w_around(s->ilist, d->ilist, pos);
    } else {
        list = assign_leaves_code(dst, src, d, s);
    }

    if (dst == SK_ROM16 || dst == SK_ROM24) {
        list = objAppend(list, okzLoadAddressF(dst == SK_ROM16 ? 2 : 3, TBLPTRLsym, 0, 0, d->sym, d->offset, pos));
        list = objAppendInst(list, ikz_TBLWT(), pos);
    } else if (src != SK_COMPUTED) {
        s_place dp = s_place_of(dst, d);
        if (dst == SK_PTRVAR) {
            list = objAppend(list, okzMovFFX(2, d->sym, d->offset, FSR0Lsym, 0, pos));
            dp.kind = SK_FSR0;
        }
        list = objAppend(list, s_store_bytes(n, size, dp, s_place_of(src, s), c, flags, pos));
    }
    res->ilist = list;
    assign_set_result(res, d, s, result, n, c.value);
    if (n == 0) res->size = size;
}

ocode_t *assign_leaves_code(int dst, int src, const attrib_record *d, const attrib_record *s) {
    if (!s) return d->ilist;
    if (s_is_pointer(dst) || dst == SK_ROM16 || dst == SK_ROM24 || src == SK_GCNST) return objAppend(s->ilist, d->ilist);
    return objAppend(d->ilist, s->ilist);
}

void assign_set_result(attrib_record *res, const attrib_record *d, const attrib_record *s, int result, int n,
                       intptr_t cvalue) {
    switch (result) {
    case SR_SOURCE:
        s_copy_location(res, s);
        res->size = s->size;
        break;
    case SR_DEST: s_copy_location(res, d); break;
    case SR_CODE: break;
    case SR_GCNST: res->gcnst = s->gcnst; break;
    case SR_ICNST: res->icnst = static_cast<int32_t>(n >= 4 ? cvalue : cvalue & ((1 << (8 * n)) - 1)); break;
    default: KZ_ASSERT(0 && "a store result");
    }
}

void assign_hand_down(pcodell_t *) { s_copy_location(leaf_rec(1), leaf_rec(0)); }

void assign_hand_down_slot(pcodell_t *) { leaf_rec(1)->offset = leaf_rec(0)->offset; }

void assign_hand_down_aggregate(pcodell_t *p) {
    s_copy_location(leaf_rec(1), leaf_rec(0));
    leaf_rec(1)->size = LEFT_CHILD(p)->size;
}

void assign_aggregate_temp(pcodell_t *p, int from_pointer) {
    int32_t size = from_pointer ? leaf_rec(0)->size : LEFT_CHILD(p)->size;
    sAllocTempStorage(leaf_rec(1), size);
    leaf_rec(1)->size = size;
}

void assign_store_widened(pcodell_t *p, int src_n, int src_kind) {
    src_pos pos = pos_of(p);
    attrib_record *d = leaf_rec(0), *s = leaf_rec(1);
    ocode_t *list = objAppend(d->ilist, s->ilist);
    list = objAppend(list, s_store_bytes(src_n, src_n, s_place_of(SK_STK, d), s_place_of(src_kind, s), {}, 0, pos));
    for (int i = src_n; i < 4; i++) list = objAppendInst(list, ikz_CLRF_idx(d->offset + i), pos);
    result_rec()->ilist = list;
}

void assign_member_store(pcodell_t *p, int n, int ptr_kind, int src) {
    src_pos pos = pos_of(p);
    uint32_t m = static_cast<uint32_t>(LEFT_CHILD(LEFT_CHILD(p))->data.expr.member.offset);
    if (n == 2 && !(m < 127)) _assert("LEFT_CHILD(LEFT_CHILD(p))->data.expr.member.offset < 127", __FILE__, __LINE__);
    if (n == 1 && !(m <= 127))
        _assert("LEFT_CHILD(LEFT_CHILD(p))->data.expr.member.offset <= 127", __FILE__, __LINE__);
    if (src == SK_CNST) assign_check_constant(p, CK_ZERO16);
    attrib_record *ptr = leaf_rec(0);
    attrib_record *s = src == SK_CNST ? nullptr : leaf_rec(1);
    ocode_t *list = s ? objAppend(ptr->ilist, s->ilist) : ptr->ilist;
    if (ptr_kind == SK_STK) {
        list = objAppend(list, okzMovSF(ptr->offset, FSR0Lsym, 0, pos));
        list = objAppend(list, okzMovSF(ptr->offset + 1, FSR0Lsym, 1, pos));
    } else {
        list = objAppend(list, okzMovFFX(2, ptr->sym, ptr->offset, FSR0Lsym, 0, pos));
    }
    for (int i = 0; i < n; i++) {
        // PLUSW0 with W = m + i reaches the member's bytes and leaves FSR0 at
        // the structure; offset 0 goes through FSR0 itself.
        sym_record *at = PLUSW0sym;
        if (m == 0) at = n == 1 ? INDF0sym : i == 0 ? POSTINC0sym : POSTDEC0sym;
        else list = objAppendInst(list, ikz_MOVLW(static_cast<int32_t>(m) + i), pos);
        if (s) list = objAppend(list, okzMovFFX(1, s->sym, s->offset + i, at, 0, pos));
        else list = objAppendInst(list, ikz_CLRF(at, 0, 0), pos);
    }
    result_rec()->ilist = list;
}

void assign_member_load(pcodell_t *p) {
    src_pos pos = pos_of(p);
    uint32_t m = static_cast<uint32_t>(LEFT_CHILD(p)->data.expr.member.offset);
    if (!(m <= 127)) _assert("LEFT_CHILD(p)->data.expr.member.offset <= 127", __FILE__, __LINE__);
    attrib_record *ptr = leaf_rec(0);
    ocode_t *list = objAppend(ptr->ilist, okzMovFFX(2, ptr->sym, ptr->offset, FSR0Lsym, 0, pos));
    if (m != 0) list = objAppendInst(list, ikz_MOVLW(static_cast<int32_t>(m)), pos);
    list = objAppendInst(list, ikz_opWF(MOVF, m != 0 ? PLUSW0sym : INDF0sym, 0, 0), pos);
    result_rec()->ilist = list;
}

// ---- conversions ----

namespace {

// CLRF of bytes w .. n-1 of the result's destination, after its bank
// selection when banked.
ocode_t *s_clear_upper(ocode_t *list, const attrib_record *res, int w, int n, int banked, src_pos pos) {
    if (banked) list = objAppend(list, okzBanksel(res->sym, res->offset, pos));
    for (int i = w; i < n; i++) list = objAppendInst(list, ikz_CLRF(res->sym, res->offset + i, 0), pos);
    return list;
}

ocode_t *s_set_upper(ocode_t *list, const attrib_record *res, int w, int n, src_pos pos) {
    for (int i = w; i < n; i++) list = objAppendInst(list, ikz_SETF(res->sym, res->offset + i, 0), pos);
    return list;
}

}  // namespace

void assign_zero_extend(pcodell_t *p, int w, int n, int banked) {
    attrib_record *res = result_rec();
    res->ilist = s_clear_upper(leaf_rec(0)->ilist, res, w, n, banked, pos_of(p));
}

void assign_sign_extend(pcodell_t *p, int w, int n, int banked) {
    src_pos pos = pos_of(p);
    attrib_record *res = result_rec();
    ocode_t *list = s_clear_upper(leaf_rec(0)->ilist, res, w, n, banked, pos);
    // Bit 7 of the top byte of the operand clear: skip the SETFs.
    list = objAppend(list, ocodeBTFBCLiteral(res->sym, res->offset + w - 1, banked ? 1 : 0, 7, n - w + 1, pos));
    res->ilist = s_set_upper(list, res, w, n, pos);
}

void assign_sign_extend_w(pcodell_t *p, int n, int dst_kind) {
    src_pos pos = pos_of(p);
    attrib_record *res = result_rec();
    ocode_t *list = leaf_rec(0)->ilist;
    if (dst_kind == SK_STK) {
        // W is tested in place and kept.
        int32_t k = res->offset;
        list = objAppendInst(list, ikz_MOVWF_idx(k), pos);
        for (int i = 1; i < n; i++) list = objAppendInst(list, ikz_CLRF_idx(k + i), pos);
        list = objAppend(list, ocodeBTFBCLiteral(WREGsym, 0, 0, 7, n, pos));
        for (int i = 1; i < n; i++) list = objAppendInst(list, ikz_SETF_idx(k + i), pos);
        res->ilist = list;
        return;
    }
    if (dst_kind == SK_BANKED) list = objAppend(list, okzBanksel(res->sym, res->offset, pos));
    list = objAppendInst(list, ikz_MOVWF(res->sym, res->offset, 0), pos);
    list = s_clear_upper(list, res, 1, n, 0, pos);
    list = objAppendInst(list, ikz_ANDLW(0x80), pos);
    list = objAppend(list, ocodeBZLiteral(n, pos));
    res->ilist = s_set_upper(list, res, 1, n, pos);
}

}  // namespace kz
