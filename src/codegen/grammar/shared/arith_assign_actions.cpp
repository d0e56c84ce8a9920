// The action templates of the 8-bit and bit-field compound assignments.
#include "codegen/grammar/shared/arith_assign_actions.h"

#include "codegen/costs.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/core_emit.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/grammar/shared/shift_emit.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// The low byte of the rule's constant operand, the root's right child.
int s_constant_byte(const pcodell_t *p) { return RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 & 0xFF; }

// The byte an in-place operation works on: a file register, a frame slot
// [k] (sym null), INDF0, TABLAT between the table read and write, INDF2,
// or PLUSW2 with the literal w in W.
struct byte_at {
    int place;
    sym_record *sym;
    int32_t off;
    int32_t w;
};

// whole: a traditional frame offset is loaded into W as it is, not as its
// low byte (the forms that write bit by bit do so).
byte_at s_object(const attrib_record *x, int place, bool whole = false) {
    switch (place) {
    case LOC_ACCESS:
    case LOC_BANKED: return {place, x->sym, x->offset, 0};
    case LOC_STACK: return {place, nullptr, x->offset, 0};
    case LOC_FSR0: return {place, INDF0sym, 0, 0};
    case LOC_TBLPTR: return {place, TABLATsym, 0, 0};
    case AA_FRAME0: return {LOC_ACCESS, INDF2sym, 0, 0};
    case AA_FRAME: return {place, PLUSW2sym, 0, whole ? x->offset : x->offset & 0xFF};
    }
    KZ_ASSERT(!"an assigned byte of no known place");
    return {};
}

// Where an operand's byte is read from; a traditional frame operand is
// INDF2 with its frame offset, which the byte load turns into INDF2 or
// PLUSW2.
location s_operand(const attrib_record *y, int src) {
    if (src == AA_FRAME0) return {LOC_ACCESS, INDF2sym, 0};
    if (src == AA_FRAME) return {LOC_ACCESS, INDF2sym, y->offset & 0xFF};
    return location_of(y, src);
}

// What must run before the byte can be addressed, and after it is
// changed: the bank of a banked byte; the table read into TABLAT (unless
// the whole byte is replaced) and the write back.
void s_open(rule_emitter &e, const byte_at &x, bool read = true) {
    if (x.place == LOC_BANKED) e.add(okzBanksel(x.sym, x.off, pos_of(e.p)));
    if (x.place == LOC_TBLPTR && read) e.add(ikz_TBLRD());
    if (x.place == AA_FRAME) e.add(ikz_MOVLW(x.w));
}
// A traditional frame slot copied into INDF1, to be worked on there
// while W serves the operation, and back from the byte holding the
// result.
byte_at s_park(rule_emitter &e, const byte_at &x) {
    e.add(ikz_MOVLW(x.w));
    e.add(okzMovFFX(1, PLUSW2sym, 0, INDF1sym, 0, pos_of(e.p)));
    return {LOC_ACCESS, INDF1sym, 0, 0};
}
void s_unpark(rule_emitter &e, const byte_at &x, sym_record *from) {
    e.add(ikz_MOVLW(x.w));
    e.add(okzMovFFX(1, from, 0, PLUSW2sym, 0, pos_of(e.p)));
}
void s_close(rule_emitter &e, const byte_at &x) {
    if (x.place == LOC_TBLPTR) e.add(ikz_TBLWT());
}

// opcode x,d for the byte-oriented file instructions.
void s_file_op(rule_emitter &e, int opcode, const byte_at &x, int d) {
    e.add(x.place == LOC_STACK ? ikz_opWF_idx(opcode, x.off, d) : ikz_opWF(opcode, x.sym, x.off, d));
}
// One of the instructions okzByteOpForm names (COMF, INCF and DECF into
// the byte itself).
void s_one(rule_emitter &e, int form, int bit, const byte_at &x) {
    if (x.place != LOC_STACK) {
        e.add(okzByteOpInst(form, bit, x.sym, x.off, pos_of(e.p)));
        return;
    }
    switch (form) {
    case CLRF: e.add(ikz_CLRF_idx(x.off)); return;
    case SETF: e.add(ikz_SETF_idx(x.off)); return;
    case BCF: e.add(ikz_BCF_idx(x.off, bit)); return;
    case BSF: e.add(ikz_BSF_idx(x.off, bit)); return;
    case BTG: e.add(ikz_BTG_idx(x.off, bit)); return;
    default: s_file_op(e, form, x, 1); return;
    }
}
void s_negate(rule_emitter &e, const byte_at &x) {
    e.add(x.place == LOC_STACK ? ikz_NEGF_idx(x.off) : ikz_NEGF(x.sym, x.off));
}
// The byte as a file operand of the shifts.
fbyte s_file_byte(const byte_at &x) { return x.place == LOC_STACK ? slot_byte(x.off) : reg_byte(x.sym, x.off); }

// The object's location handed on as the result's, as far as its kind
// names one.
void s_name_object(attrib_record *result, const attrib_record *x, int place) {
    if (place == LOC_ACCESS || place == LOC_BANKED) {
        result->sym = x->sym;
        result->offset = x->offset;
    } else if (place == LOC_STACK || place == AA_FRAME) {
        result->offset = x->offset;
    } else if (place == AA_FRAME0) {
        result->offset = 0;
    }
}

bool s_is_frame(int place) { return place == AA_FRAME0 || place == AA_FRAME; }

// W op the variable (or W itself), into W, for a bit-field's value.
bool s_is_library(int op) { return op >= AA_DIVS && op <= AA_MODU; }

// The math-library byte that receives a division's result: the quotient or
// the remainder.
sym_record *s_library_result(int op) { return op == AA_DIVS || op == AA_DIVU ? AARGB0sym : REMB0sym; }

// W divided by the variable through the math library, the quotient or
// remainder in W; a signed remainder is negated when the divisor, still in
// place after the call, is negative.
void s_divide_w(rule_emitter &e, int op, const attrib_record *y, int src) {
    e.add(ikz_MOVWF(AARGB0sym, 0, 0));
    e.add(okzMovFFX(1, y->sym, y->offset, BARGB0sym, 0, pos_of(e.p)));
    e.add(okzCallCMATHKZ(op == AA_DIVS || op == AA_MODS ? FXD0808Ssym : FXD0808Usym, pos_of(e.p)));
    if (op == AA_MODS) {
        if (src == LOC_BANKED) e.add(okzBanksel(y->sym, y->offset, pos_of(e.p)));
        e.add(ocodeBTFBCLiteral(y->sym, y->offset, src == LOC_BANKED, 7, 2, pos_of(e.p)));
        e.add(ikz_NEGF(REMB0sym, 0));
    }
    e.add(ikz_opWF(MOVF, s_library_result(op), 0, 0));
}

void s_operate_on_w(rule_emitter &e, int op, const attrib_record *y, int src) {
    if (s_is_library(op)) {
        s_divide_w(e, op, y, src);
        return;
    }
    if (src == LOC_BANKED) e.add(okzBanksel(y->sym, y->offset, pos_of(e.p)));
    switch (op) {
    case AA_COP: e.add(okzcopWF(e.p->data.expr.cop, y->sym, y->offset, 0, pos_of(e.p))); return;
    case AA_SUB:
        // W minus y: with the carry set there is no borrow into SUBFWB.
        e.add(ikz_BSF(STATUSsym, 0, 0));
        e.add(ikz_opWF(SUBFWB, y->sym, y->offset, 0));
        return;
    case AA_MUL:
        e.add(ikz_MULWF(y->sym, y->offset));
        e.add(ikz_opWF(MOVF, PRODLsym, 0, 0));
        return;
    }
    KZ_ASSERT(!"operation of a bit-field assignment");
}

}  // namespace

void aa8(pcodell_t *p, int op, int place, int src, int result) {
    const attrib_record *x = leaf_rec(0), *y = leaf_rec(1);
    attrib_record *d = result_rec();
    byte_at slot = s_object(x, place), at = slot;
    // The leaf whose value ends in a register runs last: the operand's code
    // when it is in W, else the code that loads the pointer register; a
    // frame object has no code of its own to run last.
    bool operand_last = src == AA_WREG || s_is_frame(place);
    rule_emitter e = {p, operand_last ? objAppend(x->ilist, y->ilist) : objAppend(y->ilist, x->ilist)};
    if (place == AA_FRAME) at = s_park(e, slot);
    if (src != AA_WREG) e.add(load_w_byte(s_operand(y, src), 0, p));
    s_open(e, at);
    int into = result == AA_W ? 0 : 1;
    switch (op) {
    case AA_COP:
        e.add(place == LOC_STACK ? okzcopWF_idx(p->data.expr.cop, at.off, into, pos_of(p))
                                 : okzcopWF(p->data.expr.cop, at.sym, at.off, into, pos_of(p)));
        break;
    case AA_SUB: s_file_op(e, SUBWF, at, into); break;
    case AA_MUL:
        // The low byte of the product is the same for signed and unsigned
        // operands. A frame slot cannot be MOVFF's target: through W.
        e.add(place == LOC_STACK ? ikz_MULWF_idx(at.off) : ikz_MULWF(at.sym, at.off));
        if (place == LOC_STACK) {
            e.add(ikz_opWF(MOVF, PRODLsym, 0, 0));
            e.add(ikz_MOVWF_idx(at.off));
        } else if (place == AA_FRAME) {
            // The product goes back to the slot straight from PRODL.
        } else {
            e.add(okzMovFFX(1, PRODLsym, 0, at.sym, at.off, pos_of(p)));
        }
        break;
    default: KZ_ASSERT(!"operation of a byte assignment");
    }
    // Z, set by the operation, survives the store.
    if (result == AA_W) e.add(at.place == LOC_STACK ? ikz_MOVWF_idx(at.off) : ikz_MOVWF(at.sym, at.off, 0));
    s_close(e, at);
    if (place == AA_FRAME) s_unpark(e, slot, op == AA_MUL ? PRODLsym : INDF1sym);
    if (result == AA_LOC || (result == AA_W && !s_is_frame(place))) s_name_object(d, x, place);
    d->ilist = e.list;
}

void aa8_stack_bits(pcodell_t *p, int op, int place) {
    const attrib_record *x = leaf_rec(0);
    attrib_record *d = result_rec();
    int c = s_constant_byte(p);
    byte_at at = s_object(x, place, true);
    rule_emitter e = {p, x->ilist};
    // The offset is loaded even when no bit changes.
    s_open(e, at);
    for (int i = 0; i < 8; i++) {
        bool set = (c >> i) & 1;
        if (op == B_AND && !set) s_one(e, BCF, i, at);
        if (op == B_OR && set) s_one(e, BSF, i, at);
    }
    KZ_ASSERT(p->data.expr.cop == op && (op == B_AND || op == B_OR));
    d->offset = x->offset;
    d->ilist = e.list;
}

void aa8_shift(pcodell_t *p, int place, int right, int negate) {
    const attrib_record *x = leaf_rec(0);
    attrib_record *d = result_rec();
    int c = s_constant_byte(p);
    int k = log2(negate ? -c & 0xFF : c);
    KZ_ASSERT(k >= 0);
    byte_at slot = s_object(x, place), at = slot;
    rule_emitter e = {p, x->ilist};
    // The shifts use W: a traditional frame slot is shifted in INDF1.
    if (place == AA_FRAME) at = s_park(e, slot);
    s_open(e, at);
    if (negate) s_negate(e, at);
    e.add(shift8_in_place_by_const(!right, s_file_byte(at), k, p));
    s_close(e, at);
    if (place == AA_FRAME) s_unpark(e, slot, INDF1sym);
    s_name_object(d, x, place);
    d->ilist = e.list;
}

void aa8_clear(pcodell_t *p, int place) {
    const attrib_record *x = leaf_rec(0);
    attrib_record *d = result_rec();
    byte_at at = s_object(x, place);
    rule_emitter e = {p, x->ilist};
    s_open(e, at, false);
    s_one(e, CLRF, 0, at);
    s_close(e, at);
    d->icnst = 0;
    d->ilist = e.list;
}

void aa8_mask(pcodell_t *p, int place) {
    const attrib_record *x = leaf_rec(0);
    attrib_record *d = result_rec();
    int k = log2(s_constant_byte(p));
    KZ_ASSERT(k > 0);
    byte_at slot = s_object(x, place), at = slot;
    rule_emitter e = {p, x->ilist};
    // The mask takes W: a traditional frame slot is masked in INDF1.
    if (place == AA_FRAME) at = s_park(e, slot);
    s_open(e, at);
    e.add(ikz_MOVLW(0xFF >> (8 - k)));
    s_file_op(e, ANDWF, at, 1);
    s_close(e, at);
    if (place == AA_FRAME) s_unpark(e, slot, INDF1sym);
    s_name_object(d, x, place);
    d->ilist = e.list;
}

void aa8_field(pcodell_t *p, int place, int op, int src) {
    const attrib_record *x = leaf_rec(0), *y = leaf_rec(1);
    KZ_ASSERT(place == LOC_FSR0 || place == LOC_TBLPTR);
    KZ_ASSERT(x->bit_offset >= 0 && x->bit_size >= 1 && x->bit_offset + x->bit_size <= 8);
    int s = x->bit_offset, w = x->bit_size;
    int mask = 0xFF >> (8 - w), field = (mask << s) & 0xFF;
    bool is_signed = x->bit_signed & 1;
    byte_at at = s_object(x, place);
    rule_emitter e = {p, objAppend(y->ilist, x->ilist)};
    // The field's value at bit 0 of W, sign-extended for a signed field.
    auto extend = [&] {
        if (!is_signed) return;
        e.add(ocodeBTFBCLiteral(WREGsym, 0, 0, w - 1, 2, pos_of(p)));
        e.add(ikz_IORLW(~mask & 0xFF));
    };
    if (place == LOC_TBLPTR) e.add(ikz_TBLRD());
    s_file_op(e, MOVF, at, 0);
    e.add(ikz_ANDLW(field));
    for (int i = 0; i < s; i++) e.add(ikz_opWF(RRNCF, WREGsym, 0, 1));
    extend();
    s_operate_on_w(e, op, y, src);
    // The new field: at bit 0 in the high scratch byte, in place in the
    // low one, merged into the byte with the other bits as they are now.
    // The scratch pair is PRODL:PRODH, or after a division the result byte
    // and the one above it, named by its own register (above the quotient
    // __AARGB0 lies __AEXP, above the remainder __REMB0, which is __AARGB4,
    // lies __AARGB3), so that no remainder name with an offset reaches
    // the object.
    sym_record *lo = PRODLsym, *hi = PRODHsym;
    if (s_is_library(op)) {
        lo = s_library_result(op);
        hi = lo == AARGB0sym ? AEXPsym : AARGB3sym;
    }
    e.add(ikz_ANDLW(mask));
    e.add(ikz_MOVWF(lo, 0, 0));
    e.add(ikz_MOVWF(hi, 0, 0));
    for (int i = 0; i < s; i++) e.add(ikz_opWF(RLNCF, lo, 0, 1));
    e.add(ikz_MOVLW(~field & 0xFF));
    s_file_op(e, ANDWF, at, 0);
    e.add(ikz_opWF(IORWF, lo, 0, 0));
    e.add(at.place == LOC_STACK ? ikz_MOVWF_idx(at.off) : ikz_MOVWF(at.sym, at.off, 0));
    s_close(e, at);
    e.add(ikz_opWF(MOVF, hi, 0, 0));
    extend();
    result_rec()->ilist = e.list;
}

void aa8_field_one(pcodell_t *p, int place, int lvalue) {
    const attrib_record *x = leaf_rec(0);
    attrib_record *d = result_rec();
    int c = s_constant_byte(p), cop = p->data.expr.cop;
    rule_emitter e = {p, x->ilist};
    switch (place) {
    case LOC_STACK: e.add(okzcopBitfieldOneLiteral_idx(cop, x->offset, x->bit_offset, c, pos_of(p))); break;
    case AA_FRAME:
        // The offset is loaded whether or not a bit changes.
        s_open(e, s_object(x, place, true));
        e.add(okzcopBitfieldOneLiteral(cop, PLUSW2sym, 0, 0, x->bit_offset, c, pos_of(p)));
        break;
    case LOC_FSR0: e.add(okzcopBitfieldOneLiteral(cop, INDF0sym, 0, 0, x->bit_offset, c, pos_of(p))); break;
    case LOC_BANKED:
        // The bank is selected whether or not a bit changes.
        e.add(okzBanksel(x->sym, x->offset, pos_of(p)));
        [[fallthrough]];
    case LOC_ACCESS:
        e.add(okzcopBitfieldOneLiteral(cop, x->sym, x->offset, 0, x->bit_offset, c, pos_of(p)));
        break;
    default: KZ_ASSERT(!"a one-bit field of no known place");
    }
    d->bit_offset = x->bit_offset;
    d->bit_size = x->bit_size;
    d->bit_signed = x->bit_signed;
    if (lvalue) {
        d->sym = x->sym;
        d->offset = x->offset;
    }
    d->ilist = e.list;
}

void aa8_field_one_sub(pcodell_t *p, int place) {
    const attrib_record *x = leaf_rec(0);
    KZ_ASSERT((s_constant_byte(p) & 0x01) == 1);
    rule_emitter e = {p, x->ilist};
    if (place == LOC_STACK) {
        e.add(ikz_BTG_idx(x->offset, x->bit_offset));
    } else if (place == AA_FRAME) {
        s_open(e, s_object(x, place, true));
        e.add(ikz_BTG(PLUSW2sym, 0, x->bit_offset));
    } else {
        KZ_ASSERT(place == LOC_BANKED);
        e.add(okzBanksel(x->sym, x->offset, pos_of(p)));
        e.add(ikz_BTG(x->sym, x->offset, x->bit_offset));
    }
    result_rec()->ilist = e.list;
}

}  // namespace kz
