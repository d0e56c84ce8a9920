#include "codegen/grammar/shared/bitfields_actions.h"

#include "codegen/genkz-16.h"
#include "codegen/genkz-24.h"
#include "codegen/genkz.h"
#include "codegen/genkzptr.h"
#include "codegen/genkztmp.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// The low w bits, by w - 1.
constexpr uint8_t width_mask[8] = {0x01, 0x03, 0x07, 0x0F, 0x1F, 0x3F, 0x7F, 0xFF};

struct field_masks {
    int s, w;
    uint8_t m;      // the low w bits
    uint8_t field;  // the field's bits in its byte
    uint8_t clear;  // the other bits
    uint8_t sign;   // bits w to 7, or-ed into a negative value
};

field_masks masks_of(const attrib_record *r) {
    KZ_ASSERT(r->bit_size >= 1 && r->bit_size <= 8 && r->bit_offset >= 0 && r->bit_offset + r->bit_size <= 8);
    field_masks f;
    f.s = r->bit_offset;
    f.w = r->bit_size;
    f.m = width_mask[f.w - 1];
    f.field = static_cast<uint8_t>(f.m << f.s);
    f.clear = static_cast<uint8_t>(~f.field);
    f.sign = static_cast<uint8_t>(~f.m);
    return f;
}

bool is_signed(const attrib_record *r) { return r->bit_signed & 1; }

// BTFSC WREG,b (skip_if_set 0) or BTFSS WREG,b over the next instruction.
void skip_w_bit(rule_emitter &e, int bit, bool skip_if_set) {
    e.add(skip_if_set ? ocodeBTFBSLiteral(WREGsym, 0, 0, bit, 2, pos_of(e.p))
                      : ocodeBTFBCLiteral(WREGsym, 0, 0, bit, 2, pos_of(e.p)));
}
void rotate(rule_emitter &e, int opcode, sym_record *sym, int32_t off, int times) {
    for (int i = 0; i < times; i++) e.add(ikz_opWF(opcode, sym, off, 1));
}
// A signed field's value at bit 0 of W extended from bit w - 1.
void sign_extend(rule_emitter &e, const field_masks &f) {
    skip_w_bit(e, f.w - 1, false);
    e.add(ikz_IORLW(f.sign));
}

// The byte that holds the field, as an operand.
struct field_byte {
    int where;
    sym_record *sym;
    int32_t off;
};

field_byte byte_of(const attrib_record *r, int where) {
    switch (where) {
    case LOC_FSR0: return {where, INDF0sym, 0};
    case LOC_TBLPTR: return {where, TABLATsym, 0};
    case LOC_STACK: return {where, nullptr, r->offset};
    case LOC_FRAME: return {where, PLUSW2sym, 0};
    case LOC_FRAME0: return {where, INDF2sym, 0};
    default: return {where, r->sym, r->offset};
    }
}

inst_t *bit_inst(int opcode, const field_byte &b, int bit) {
    if (b.where == LOC_STACK) {
        switch (opcode) {
        case BCF: return ikz_BCF_idx(b.off, bit);
        case BSF: return ikz_BSF_idx(b.off, bit);
        default: return ikz_BTG_idx(b.off, bit);
        }
    }
    switch (opcode) {
    case BCF: return ikz_BCF(b.sym, b.off, bit);
    case BSF: return ikz_BSF(b.sym, b.off, bit);
    default: return ikz_BTG(b.sym, b.off, bit);
    }
}

// opcode b,d (MOVF, ANDWF ..; d 0 for W, 1 for the byte) and MOVWF b.
inst_t *byte_inst(int opcode, const field_byte &b, int d) {
    if (b.where == LOC_STACK) return ikz_opWF_idx(opcode, b.off, d);
    return ikz_opWF(opcode, b.sym, b.off, d);
}
inst_t *store_inst(const field_byte &b) { return b.where == LOC_STACK ? ikz_MOVWF_idx(b.off) : ikz_MOVWF(b.sym, b.off, 0); }

// The source bit of a one-bit copy into W: MOVF X,W, with a bank selection
// of its own for a banked byte.
void read_source(rule_emitter &e, const attrib_record *r, int where) {
    field_byte b = byte_of(r, where);
    if (where == LOC_BANKED)
        e.add(okzLoadW(r->sym, r->offset, 1, pos_of(e.p)));
    else
        e.add(byte_inst(MOVF, b, 0));
}

// The field's byte into W and its bit masked, Z set when the bit is clear:
// a banked byte selected by the rule and again by the load, a program-
// memory byte read first.
void read_bit(rule_emitter &e, const attrib_record *r, int where) {
    if (where == LOC_BANKED) e.banksel(r);
    if (where == LOC_TBLPTR) e.add(ikz_TBLRD());
    read_source(e, r, where);
    e.add(ikz_ANDLW(1 << r->bit_offset));
}

bool volatile_destination(const attrib_record *r, int where) {
    if (where != LOC_ACCESS && where != LOC_BANKED) return false;
    const type_record *t = r->sym ? r->sym->data.var.type : nullptr;
    return t && t->is_volatile;
}

bool same_bit(const attrib_record *a, const attrib_record *b) {
    return a->sym == b->sym && a->offset == b->offset && a->bit_offset == b->bit_offset;
}

void copy_bit_data(attrib_record *d, const attrib_record *from) {
    d->bit_offset = from->bit_offset;
    d->bit_size = from->bit_size;
    d->bit_signed = from->bit_signed;
}

// Makes FSR0 point m bytes further on: dummy reads up to 3, an addition
// beyond.
ocode_t *advance_fsr0(int32_t m, const pcodell_t *p) {
    rule_emitter e{p};
    if (m <= 3) {
        for (int32_t i = 0; i < m; i++) e.add(ikz_opWF(MOVF, POSTINC0sym, 0, 1));
        return e.list;
    }
    e.add(ikz_MOVLW(m & 0xFF));
    e.add(ikz_opWF(ADDWF, FSR0Lsym, 0, 1));
    e.add(ikz_MOVLW((m >> 8) & 0xFF));
    e.add(ikz_opWF(ADDWFC, FSR0Lsym, 1, 1));
    return e.list;
}

}  // namespace

// ---- locations ----

void bf_located(pcodell_t *p, int where, int check) {
    if (check & BF_ONE_BIT) KZ_ASSERT(p->data.expr.member.bit_size == 1);
    if (check & BF_AT_ZERO) KZ_ASSERT(p->data.expr.member.offset == 0);
    attrib_record *d = result_rec();
    const attrib_record *agg = leaf_rec(0);
    d->ilist = agg->ilist;
    if (where != LOC_STACK && where != LOC_FRAME && where != LOC_FRAME0) d->sym = agg->sym;
    d->offset = agg->offset + p->data.expr.member.offset;
    d->bit_offset = p->data.expr.member.bit_offset;
    d->bit_size = p->data.expr.member.bit_size;
    d->bit_signed = (d->bit_signed & ~1) | (p->data.expr.member.is_signed & 1);
}

void bf_rom_address(pcodell_t *p, int n) {
    attrib_record *d = result_rec();
    const attrib_record *f = leaf_rec(0);
    copy_bit_data(d, f);
    d->ilist = objAppend(f->ilist, okzLoadAddressF(n, TBLPTRLsym, 0, 0, f->sym, f->offset, pos_of(p)));
}

namespace {

void behind_pointer(pcodell_t *p, int one_bit, ocode_t *advance) {
    const pcodell_t *member = p->left;
    if (one_bit) KZ_ASSERT(member->data.expr.member.bit_size == 1);
    attrib_record *d = result_rec();
    d->bit_offset = member->data.expr.member.bit_offset;
    d->bit_size = member->data.expr.member.bit_size;
    d->bit_signed = (d->bit_signed & ~1) | (member->data.expr.member.is_signed & 1);
    d->ilist = objAppend(leaf_rec(0)->ilist, advance);
}

}  // namespace

void bf_behind_fsr0(pcodell_t *p, int one_bit) {
    behind_pointer(p, one_bit, advance_fsr0(static_cast<int32_t>(p->left->data.expr.member.offset), p));
}

void bf_behind_tblptr(pcodell_t *p, int one_bit, int far) {
    int32_t m = p->left->data.expr.member.offset;
    behind_pointer(p, one_bit, far ? okzBumpFarRomPointer(m, pos_of(p)) : okzBumpNearRomPointer(m, pos_of(p)));
}

// ---- values into W ----

void bf_read_bit(pcodell_t *p, int where, int complemented) {
    const attrib_record *f = leaf_rec(0);
    rule_emitter e{p, f->ilist};
    read_bit(e, f, where);
    if (complemented) e.add(ikz_XORLW(1 << f->bit_offset));
    if (f->bit_offset != 0 || is_signed(f)) {
        e.branch(ocodeBZLiteral, 2);
        e.add(ikz_MOVLW(is_signed(f) ? 0xFF : 1));
    }
    result_rec()->ilist = e.list;
}

void bf_read(pcodell_t *p, int where) {
    const attrib_record *f = leaf_rec(0);
    field_masks m = masks_of(f);
    rule_emitter e{p, f->ilist};
    if (where == LOC_TBLPTR) e.add(ikz_TBLRD());
    read_source(e, f, where);
    e.add(ikz_ANDLW(m.field));
    rotate(e, RRNCF, WREGsym, 0, m.s);
    if (is_signed(f)) sign_extend(e, m);
    result_rec()->ilist = e.list;
}

// ---- stores into one-bit fields ----

void bf1_store_w(pcodell_t *p, int where) {
    attrib_record *d = result_rec();
    const attrib_record *dst = leaf_rec(0);
    const attrib_record *w = leaf_rec(1);
    field_byte x = byte_of(dst, where);
    int s = dst->bit_offset;
    rule_emitter e{p, objAppend(dst->ilist, w->ilist)};
    if (where == LOC_BANKED) e.banksel(dst);
    if (volatile_destination(dst, where)) {
        skip_w_bit(e, 0, false);
        e.add(bit_inst(BSF, x, s));
        skip_w_bit(e, 0, true);
        e.add(bit_inst(BCF, x, s));
    } else {
        e.add(bit_inst(BCF, x, s));
        skip_w_bit(e, 0, false);
        e.add(bit_inst(BSF, x, s));
    }
    *d = *dst;
    d->ilist = e.list;
}

void bf1_store_const(pcodell_t *p, int where) {
    attrib_record *d = result_rec();
    const attrib_record *dst = leaf_rec(0);
    const attrib_record *k = leaf_rec(1);
    bool one = k->icnst & 1;
    rule_emitter e{p, objAppend(k->ilist, dst->ilist)};
    if (where == LOC_BANKED) e.banksel(dst);
    if (where == LOC_TBLPTR) e.add(ikz_TBLRD());
    e.add(bit_inst(one ? BSF : BCF, byte_of(dst, where), dst->bit_offset));
    if (where == LOC_TBLPTR) e.add(ikz_TBLWT());
    d->icnst = !one ? 0 : is_signed(dst) ? -1 : 1;
    d->ilist = e.list;
}

void bf1_copy(pcodell_t *p, int dst_where, int src_where, int complemented) {
    attrib_record *d = result_rec();
    const attrib_record *dst = leaf_rec(0);
    const attrib_record *src = leaf_rec(1);
    field_byte x = byte_of(dst, dst_where);
    int s1 = dst->bit_offset;
    bool dst_ptr = dst_where == LOC_FSR0 || dst_where == LOC_TBLPTR;
    bool src_ptr = src_where == LOC_FSR0 || src_where == LOC_TBLPTR;
    // The pointer register a side is reached through is loaded last.
    rule_emitter e{p, dst_ptr ? objAppend(src->ilist, dst->ilist) : objAppend(dst->ilist, src->ilist)};
    // The value of the assignment is the source bit (for a complement its
    // complement) read with the destination's signedness.
    attrib_record result = *src;
    result.bit_signed = (result.bit_signed & ~1) | (dst->bit_signed & 1);

    bool in_ram = !dst_ptr && !src_ptr;
    // The short form clears the bit first and sets it again when the
    // source bit is 1; the single-write form writes the bit once.
    bool single = complemented || dst_ptr || volatile_destination(dst, dst_where);
    bool both_banked = dst_where == LOC_BANKED && src_where == LOC_BANKED;
    // The bank selections that come before the test.
    if (in_ram && !both_banked) {
        if (src_where == LOC_BANKED) e.banksel(src);
        if (dst_where == LOC_BANKED) e.banksel(dst);
    }
    if (in_ram && both_banked && complemented) e.banksel(src);
    // From behind a pointer register, a copy reads the program-memory byte
    // before it selects the destination's bank, a complement after.
    if (src_where == LOC_TBLPTR && !complemented) e.add(ikz_TBLRD());
    if (src_ptr && dst_where == LOC_BANKED) e.banksel(dst);
    if (src_where == LOC_TBLPTR && complemented) e.add(ikz_TBLRD());
    if (dst_ptr && src_where == LOC_BANKED) e.banksel(src);
    if (in_ram && same_bit(dst, src)) {
        // A field assigned to itself keeps its bit; its complement is a
        // toggle. The value then is the complement of the old bit, which the
        // scratch byte above the stack keeps.
        if (complemented) {
            e.add(okzMovFFX(1, x.sym, x.off, INDF1sym, 0, pos_of(p)));
            e.add(bit_inst(BTG, x, s1));
            result.sym = INDF1sym;
            result.offset = 0;
        }
        *d = result;
        d->ilist = e.list;
        return;
    }
    if (!single && !both_banked) e.add(bit_inst(BCF, x, s1));
    if (both_banked && !complemented) e.banksel(src);
    read_source(e, src, src_where);
    if (both_banked) e.banksel(dst);
    if (!single && both_banked) e.add(bit_inst(BCF, x, s1));
    e.add(ikz_ANDLW(1 << src->bit_offset));
    if (dst_where == LOC_TBLPTR) e.add(ikz_TBLRD());
    if (!single) {
        e.branch(ocodeBZLiteral, 2);
        e.add(bit_inst(BSF, x, s1));
    } else {
        // Set when the source bit is 1, or for a complement when it is 0.
        e.branch(ocodeBZLiteral, 3);
        e.add(bit_inst(complemented ? BCF : BSF, x, s1));
        e.branch(ocodeBranchLiteral, 2);
        e.add(bit_inst(complemented ? BSF : BCF, x, s1));
    }
    if (dst_where == LOC_TBLPTR) e.add(ikz_TBLWT());
    *d = result;
    d->ilist = e.list;
}

// ---- stores into fields of any width ----

namespace {

// The value a constant c stored into the field reads back as.
int32_t stored_value(uint8_t c, const field_masks &m, bool is_signed_field) {
    uint8_t v = c & m.m;
    if (is_signed_field && (v >> (m.w - 1)) & 1) v |= m.sign;
    return v;
}

}  // namespace

void bf_store_const(pcodell_t *p, int where) {
    attrib_record *d = result_rec();
    const attrib_record *dst = leaf_rec(0);
    const attrib_record *k = leaf_rec(1);
    field_masks m = masks_of(dst);
    uint8_t c = static_cast<uint8_t>(k->icnst);
    field_byte b = byte_of(dst, where);
    rule_emitter e{p, objAppend(k->ilist, dst->ilist)};
    if (where == LOC_BANKED) e.banksel(dst);
    e.add(ikz_MOVLW(m.clear));
    if (where == LOC_TBLPTR) e.add(ikz_TBLRD());
    e.add(byte_inst(ANDWF, b, 0));
    e.add(ikz_IORLW(static_cast<uint8_t>((c & m.m) << m.s)));
    e.add(store_inst(b));
    if (where == LOC_TBLPTR) e.add(ikz_TBLWT());
    d->icnst = stored_value(c, m, is_signed(dst));
    d->ilist = e.list;
}

void bf_store_const_bits(pcodell_t *p, int where, int one_bit) {
    attrib_record *d = result_rec();
    const attrib_record *dst = leaf_rec(0);
    field_masks m = masks_of(dst);
    uint8_t c = p->right->data.expr.cnst.value.value.int8;
    int w = one_bit ? 1 : m.w;
    field_byte b = byte_of(dst, where);
    rule_emitter e{p, dst->ilist};
    if (where == LOC_BANKED) e.banksel(dst);
    if (where == LOC_FRAME) e.add(ikz_MOVLW(dst->offset & 0xFF));
    for (int i = 0; i < w; i++) e.add(bit_inst((c >> i) & 1 ? BSF : BCF, b, m.s + i));
    d->icnst = one_bit ? (!(c & 1) ? 0 : is_signed(dst) ? 0xFF : 1) : stored_value(c, m, is_signed(dst));
    d->ilist = e.list;
}

void bf_store_w(pcodell_t *p, int where, int value_used, int temp_banked) {
    attrib_record *d = result_rec();
    attrib_record *dst = leaf_rec(0);
    attrib_record *w = leaf_rec(1);
    field_masks m = masks_of(dst);
    field_byte b = byte_of(dst, where);
    rule_emitter e{p};
    if (where == LOC_FSR0 || where == LOC_TBLPTR) {
        // W is computed before the pointer register is loaded, and the
        // pointer's code may use W and PRODL alike (a multiplication in an
        // index): W waits in a temporary of its own.
        attrib_record t{};
        sAllocTempStorage(&t, 1);
        e.add(w->ilist);
        if (temp_banked) e.banksel(&t);
        e.add(ikz_MOVWF(t.sym, t.offset, 0));
        e.add(dst->ilist);
        if (temp_banked) e.banksel(&t);
        e.add(ikz_opWF(MOVF, t.sym, t.offset, 0));
    } else {
        e.add(objAppend(dst->ilist, w->ilist));
        if (where == LOC_BANKED) e.banksel(dst);
    }
    e.add(ikz_ANDLW(m.m));
    e.add(ikz_MOVWF(PRODLsym, 0, 0));
    if (value_used) e.add(ikz_MOVWF(PRODLsym, 1, 0));
    rotate(e, RLNCF, PRODLsym, 0, m.s);
    if (where == LOC_TBLPTR) e.add(ikz_TBLRD());
    e.add(ikz_MOVLW(m.clear));
    e.add(byte_inst(ANDWF, b, 0));
    e.add(ikz_opWF(IORWF, PRODLsym, 0, 0));
    e.add(store_inst(b));
    if (value_used) e.add(ikz_opWF(MOVF, PRODLsym, 1, 0));
    if (where == LOC_TBLPTR) e.add(ikz_TBLWT());
    if (value_used && is_signed(dst)) sign_extend(e, m);
    d->ilist = e.list;
}

// ---- logical not and tests ----

void bf_not(pcodell_t *) {
    attrib_record *d = result_rec();
    *d = *leaf_rec(0);
    d->bit_signed &= ~1;
}

void bf_test(pcodell_t *p, int where) {
    const attrib_record *f = leaf_rec(0);
    rule_emitter e{p, f->ilist};
    read_bit(e, f, where);
    result_rec()->ilist = e.list;
}

// ---- increments and decrements ----

void bf1_step(pcodell_t *p, int where, int form) {
    const attrib_record *f = leaf_rec(0);
    field_byte b = byte_of(f, where);
    int s = f->bit_offset;
    rule_emitter e{p, f->ilist};
    if (where == LOC_TBLPTR) e.add(ikz_TBLRD());
    if (form == BF_STEP_OLD_BIT) e.add(byte_inst(MOVF, b, 0));
    e.add(bit_inst(BTG, b, s));
    if (form == BF_STEP_NEW_BIT) e.add(byte_inst(MOVF, b, 0));
    if (form != BF_STEP_STMT) e.add(ikz_ANDLW(1 << s));
    if (where == LOC_TBLPTR) e.add(ikz_TBLWT());
    result_rec()->ilist = e.list;
}

namespace {

// The field's value into W, sign-extended for a signed field.
void extract(rule_emitter &e, const field_byte &b, const field_masks &m, bool is_signed_field) {
    e.add(byte_inst(MOVF, b, 0));
    e.add(ikz_ANDLW(m.field));
    rotate(e, RRNCF, WREGsym, 0, m.s);
    if (is_signed_field) sign_extend(e, m);
}

// PRODL's bits merged into the byte in place of the field.
void merge_prodl(rule_emitter &e, const field_byte &b, const field_masks &m) {
    e.add(ikz_MOVLW(m.clear));
    e.add(byte_inst(ANDWF, b, 0));
    e.add(ikz_opWF(IORWF, PRODLsym, 0, 0));
    e.add(store_inst(b));
}

// A wider field's step begins with the program-memory byte read and the
// old value extracted into W.
struct field_step {
    const attrib_record *f;
    field_masks m;
    field_byte b;
    rule_emitter e;
    field_step(pcodell_t *p, int where) : f(leaf_rec(0)), m(masks_of(f)), b(byte_of(f, where)), e{p, f->ilist} {
        if (where == LOC_TBLPTR) e.add(ikz_TBLRD());
        extract(e, b, m, is_signed(f));
    }
};

}  // namespace

void bf_step_new(pcodell_t *p, int where, int decrement, int result) {
    field_step st(p, where);
    const attrib_record *f = st.f;
    const field_masks &m = st.m;
    const field_byte &b = st.b;
    rule_emitter &e = st.e;
    if (result == BF_OLD_IN_AARGB0) {
        e.add(ikz_MOVWF(AARGB0sym, 0, 0));
        attrib_record *r = result_rec();
        r->sym = AARGB0sym;
        r->offset = 0;
    }
    e.add(ikz_opWF(decrement ? DECF : INCF, WREGsym, 0, 1));
    e.add(ikz_MOVWF(PRODLsym, 0, 0));
    e.add(ikz_opWF(MOVF, PRODLsym, 0, 0));
    e.add(ikz_ANDLW(m.m));
    e.add(ikz_MOVWF(PRODLsym, 0, 0));
    e.add(ikz_MOVWF(PRODLsym, 1, 0));
    rotate(e, RLNCF, PRODLsym, 0, m.s);
    merge_prodl(e, b, m);
    if (where == LOC_TBLPTR) e.add(ikz_TBLWT());
    if (result == BF_NEW_IN_W) {
        e.add(ikz_opWF(MOVF, PRODLsym, 1, 0));
        if (is_signed(f)) sign_extend(e, m);
    }
    result_rec()->ilist = e.list;
}

void bf_step_old(pcodell_t *p, int where, int decrement) {
    field_step st(p, where);
    const field_masks &m = st.m;
    const field_byte &b = st.b;
    rule_emitter &e = st.e;
    // The old value waits in the scratch byte above the stack.
    e.add(ikz_MOVWF(INDF1sym, 0, 0));
    e.add(ikz_opWF(decrement ? DECF : INCF, WREGsym, 0, 1));
    e.add(ikz_ANDLW(m.m));
    if (where == LOC_FSR0) {
        rotate(e, RLNCF, WREGsym, 0, m.s);
        e.add(ikz_MOVWF(PRODLsym, 0, 0));
    } else {
        e.add(ikz_MOVWF(PRODLsym, 0, 0));
        rotate(e, RLNCF, PRODLsym, 0, m.s);
    }
    merge_prodl(e, b, m);
    if (where == LOC_TBLPTR) e.add(ikz_TBLWT());
    e.add(ikz_opWF(MOVF, INDF1sym, 0, 0));
    result_rec()->ilist = e.list;
}

}  // namespace kz
