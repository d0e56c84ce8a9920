// The action templates of the 16-, 24- and 32-bit compound assignments.
#include "codegen/genkz-16.h"
#include "codegen/genkz-24.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/arith16_actions.h"
#include "codegen/grammar/shared/arith_assign_actions.h"
#include "codegen/grammar/shared/core_emit.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/grammar/shared/sequence_emit.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// An operand of a wide helper; the traditional frame operand is INDF2 with
// its offset, as a frame slot is.
wide_location s_operand(const attrib_record *r, int place) {
    return wide_location_of(r, place == AA_FRAME ? LOC_STACK : place);
}

// The object's code first, unless it loads the pointer register the
// operation then works through.
ocode_t *s_leaves_code(int dst) {
    // With a pointer object, the operand's code runs first, so that it cannot disturb FSR0 or
    // TBLPTR once the object's code has loaded it.
    const attrib_record *x = leaf_rec(0), *y = leaf_rec(1);
    bool pointer = dst == LOC_FSR0 || dst == LOC_TBLPTR;
    return pointer ? objAppend(y->ilist, x->ilist) : objAppend(x->ilist, y->ilist);
}

// Overwrites the result's location with the object's, so a caller that was handed a destination in
// the same record must have used it before this call. For an object behind a pointer the record
// stays as it was.
void s_name_object(int dst) {
    if (dst != LOC_ACCESS && dst != LOC_BANKED && dst != LOC_STACK) return;
    const attrib_record *x = leaf_rec(0);
    attrib_record *d = result_rec();
    if (dst != LOC_STACK) d->sym = x->sym;
    d->offset = x->offset;
}

// Turns the rule's operation into the code that okzopWFByte and the helpers take. Multiplication
// and division kinds are refused by the assertion.
int s_byte_op(const pcodell_t *p, int op) {
    KZ_ASSERT(op == AA_COP || op == AA_SUB);
    return op == AA_SUB ? OP_SUB : p->data.expr.cop;
}

// Byte i of the operation on a file register, destination d.
void s_on_byte(rule_emitter &e, int op, int i, sym_record *sym, int32_t off, int d) {
    // The index i tells the helper whether the byte starts the carry chain or continues it, so
    // bytes must be emitted from 0 upwards. With d = 1 the new byte goes to the register, with d =
    // 0 to W.
    e.add(okzopWFByte(op, i, sym, off, d, pos_of(e.p)));
}

// The constant operand of the special rules, as wide as the object.
int32_t s_special_constant(const pcodell_t *p, int n) {
    // The value is sign-extended from the width read, so a 16-bit 0xFFFF comes back as -1. A
    // 24-bit object reads the 32-bit member.
    const auto &v = RIGHT_CHILD(p)->data.expr.cnst.value.value;
    return n == 2 ? static_cast<int16_t>(v.int16) : static_cast<int32_t>(v.int32);
}

}  // namespace

// Picks one helper by width, operation and kind of operand, and places its code after that of both
// leaves. Widths other than 2 go to the Long helpers, which also take the result's location.
void aa_wide(pcodell_t *p, int n, int op, int dst, int src, int res) {
    const attrib_record *x = leaf_rec(0), *y = leaf_rec(1);
    attrib_record *d = result_rec();
    int byte_op = s_byte_op(p, op);
    wide_location to = s_operand(x, dst);
    ocode_t *code;
    if (n == 2) {
        KZ_ASSERT(res == AA_NOWHERE);
        if (src == AA_CONST) {
            code = op == AA_SUB ? okzSUB16A_Iconst(to.sym, to.off, to.banked, y->icnst, pos_of(p))
                                : okzcop16A_Iconst(byte_op, to.sym, to.off, to.banked, y->icnst, pos_of(p));
        } else {
            wide_location from = s_operand(y, src);
            code = op == AA_SUB ? okzSUB16A(to.sym, to.off, to.banked, from.sym, from.off, from.banked, pos_of(p))
                                : okzcop16A(byte_op, to.sym, to.off, to.banked, from.sym, from.off, from.banked, pos_of(p));
        }
    } else {
        // The handed-down location has to be read here, because s_name_object below may replace it
        // with the object's own.
        sym_record *res_sym = res == AA_NOWHERE ? nullptr : d->sym;
        int32_t res_off = res == AA_NOWHERE ? 0 : d->offset;
        if (src == AA_CONST) {
            code = op == AA_SUB ? okzSUBLongA_Iconst(n, res_sym, res_off, to.sym, to.off, to.banked, y->icnst, pos_of(p))
                                : okzcopLongA_Iconst(byte_op, n, res_sym, res_off, res == LOC_BANKED, to.sym, to.off,
                                                     to.banked, y->icnst, pos_of(p));
        } else {
            wide_location from = s_operand(y, src);
            code = op == AA_SUB ? okzSUBLongA(n, res_sym, res_off, to.sym, to.off, to.banked, from.sym, from.off,
                                              from.banked, pos_of(p))
                                : okzcopLongA(byte_op, n, res_sym, res_off, to.sym, to.off, to.banked, from.sym,
                                              from.off, from.banked, pos_of(p));
        }
    }
    s_name_object(dst);
    d->ilist = objAppend(s_leaves_code(dst), code);
}

// Each round loads one slot byte into W and applies it to the matching object byte. The carry must
// live from one round to the next: MOVF changes only Z and N, and the moves, table accesses and
// pointer steps between leave C alone. An instruction added to the loop must do the same.
void aa_wide_slot(pcodell_t *p, int n, int op, int dst, int res) {
    const attrib_record *x = leaf_rec(0), *y = leaf_rec(1);
    attrib_record *d = result_rec();
    int byte_op = s_byte_op(p, op);
    int32_t k = y->offset;
    rule_emitter e = {p, s_leaves_code(dst)};
    bool copy = res != AA_NOWHERE;
    // Only the 24-bit copies through W need the result's bank, once.
    if (copy && n == 3 && res == LOC_BANKED) e.banksel(d->sym, d->offset);
    // One bank select serves all n bytes, so the object must not straddle a bank boundary.
    if (dst == LOC_BANKED) e.banksel(x->sym, x->offset);
    for (int i = 0; i < n; i++) {
        e.add(ikz_opWF_idx(MOVF, k + i, 0));
        bool last = i == n - 1;
        switch (dst) {
        case LOC_ACCESS:
        case LOC_BANKED: s_on_byte(e, byte_op, i, x->sym, x->offset + i, 1); break;
        case LOC_FSR0:
            // From FSR0 = 0x200, a 2-byte object steps to 0x201 and back to 0x200, while a 4-byte
            // one ends at 0x204.
            if (!copy) {
                // A 16-bit object is left addressable at its low byte.
                s_on_byte(e, byte_op, i, n == 2 && last ? POSTDEC0sym : POSTINC0sym, 0, 1);
            } else if (n == 3) {
                // INDF0 leaves the pointer in place, so the write through POSTINC0 hits the byte
                // just read and only then advances. The new byte is still in W for the copy, which
                // relies on the bank selected before the loop.
                s_on_byte(e, byte_op, i, INDF0sym, 0, 0);
                e.add(ikz_MOVWF(POSTINC0sym, 0, 0));
                e.add(ikz_MOVWF(d->sym, d->offset + i, 0));
            } else {
                // The operation writes the object first. Reading POSTINC0 then fetches the new
                // byte and moves on to the next one.
                s_on_byte(e, byte_op, i, INDF0sym, 0, 1);
                e.movff(POSTINC0sym, 0, d->sym, d->offset + i);
            }
            break;
        case LOC_TBLPTR:
            // The plain read does not move TBLPTR, so the write at the end of the round goes to
            // the same address and does the stepping.
            e.add(ikz_TBLRD());
            if (copy && n == 3) {
                s_on_byte(e, byte_op, i, TABLATsym, 0, 0);
                // Both stores take their value from W and leave it unchanged, so the two orders
                // give the same bytes.
                if (i == 0 && op == AA_COP) {
                    e.add(ikz_MOVWF(TABLATsym, 0, 0));
                    e.add(ikz_MOVWF(d->sym, d->offset + i, 0));
                } else {
                    e.add(ikz_MOVWF(d->sym, d->offset + i, 0));
                    e.add(ikz_MOVWF(TABLATsym, 0, 0));
                }
            } else {
                s_on_byte(e, byte_op, i, TABLATsym, 0, 1);
                if (copy) e.movff(TABLATsym, 0, d->sym, d->offset + i);
            }
            // As with FSR0, the last write of a 16-bit object steps back, leaving TBLPTR at the
            // low byte.
            e.add(n == 2 && last ? ikz_TBLWTPOSTDEC() : ikz_TBLWTPOSTINC());
            break;
        default: KZ_ASSERT(!"a wide object of no known place");
        }
    }
    s_name_object(dst);
    d->ilist = e.list;
}

void aa16(pcodell_t *p, const char *shape, const char *sequence) {
    a16(p, shape, sequence);
    // The left operand is the object.
    const char place = seq::shape_of(shape).left;
    // Runs after a16, so the object's location is what stands in the record. A left place other
    // than A, B or S is treated as a pointer, for which nothing is named.
    s_name_object(place == 'A' ? LOC_ACCESS : place == 'B' ? LOC_BANKED : place == 'S' ? LOC_STACK : LOC_FSR0);
}

void aa32_widened(pcodell_t *p, int w) {
    const attrib_record *x = leaf_rec(0), *y = leaf_rec(1);
    int cop = s_byte_op(p, AA_COP);
    rule_emitter e = {p, objAppend(x->ilist, y->ilist)};
    for (int i = 0; i < w; i++) {
        // The two variables may lie in different banks, so the bank is switched twice per byte.
        // Selecting a bank does not touch the carry.
        e.banksel(y->sym, y->offset + i);
        e.add(ikz_opWF(MOVF, y->sym, y->offset + i, 0));
        e.banksel(x->sym, x->offset);
        s_on_byte(e, cop, i, x->sym, x->offset + i, 1);
    }
    // The bytes above the operand's take only the carry, or are cleared or
    // left by the logical operations with zero.
    e.add(ikz_MOVLW(0));
    // Relies on the bank of x left selected by the last round above, so w must be at least 1.
    // Adding the byte 0x01 to 0x0000FFFF clears bytes 0 and 1, and the carry then makes byte 2
    // equal to 1: 0x00010000.
    for (int i = w; i < 4; i++) s_on_byte(e, cop, i, x->sym, x->offset + i, 1);
    s_name_object(LOC_BANKED);
    result_rec()->ilist = e.list;
}

void aa_doubled(pcodell_t *p, int times) {
    const attrib_record *x = leaf_rec(0);
    // The constant is read as a signed 16-bit value, so times can be at most 14.
    KZ_ASSERT(s_special_constant(p, 2) == 1 << times);
    rule_emitter e = {p, x->ilist};
    e.banksel(x->sym, x->offset);
    for (int t = 0; t < times; t++) {
        // RLCF shifts C into bit 0, and the previous round leaves the old top bit there, so C is
        // cleared every time. One round turns 0x0181 into 0x0302: the low byte becomes 0x02 with C
        // set, which enters the high byte.
        e.add(ikz_BCF(STATUSsym, 0, 0));
        e.add(ikz_opWF(RLCF, x->sym, x->offset, 1));
        e.add(ikz_opWF(RLCF, x->sym, x->offset + 1, 1));
    }
    s_name_object(LOC_BANKED);
    result_rec()->ilist = e.list;
}

void aa_bytes_down(pcodell_t *p, int n, int banked) {
    const attrib_record *x = leaf_rec(0);
    KZ_ASSERT(s_special_constant(p, n) == 256);
    rule_emitter e = {p, x->ilist};
    // From the low end up, so that no byte is overwritten before it is read.
    for (int i = 0; i + 1 < n; i++) e.movff(x->sym, x->offset + i + 1, x->sym, x->offset + i);
    // Only CLRF depends on the bank, so the select is made for the top byte, after the moves.
    if (banked) e.banksel(x->sym, x->offset + n - 1);
    // A zero on top makes this an unsigned quotient: 0x12345678 becomes 0x00123456 for n = 4.
    e.add(ikz_CLRF(x->sym, x->offset + n - 1, 0));
    s_name_object(banked ? LOC_BANKED : LOC_ACCESS);
    result_rec()->ilist = e.list;
}

void aa_bytes_up(pcodell_t *p, int n) {
    const attrib_record *x = leaf_rec(0);
    KZ_ASSERT(s_special_constant(p, n) == 256);
    rule_emitter e = {p, x->ilist};
    // Goes from the high end down for the same reason, and the low byte may be cleared only after
    // the last move has read it: 0x12345678 becomes 0x34567800.
    for (int i = n - 1; i > 0; i--) e.movff(x->sym, x->offset + i - 1, x->sym, x->offset + i);
    e.banksel(x->sym, x->offset);
    e.add(ikz_CLRF(x->sym, x->offset, 0));
    s_name_object(LOC_BANKED);
    result_rec()->ilist = e.list;
}

void aa32_negated(pcodell_t *p) {
    const attrib_record *x = leaf_rec(0);
    KZ_ASSERT(s_special_constant(p, 4) == -1);
    rule_emitter e = {p, x->ilist};
    e.banksel(x->sym, x->offset);
    // -v is ~v + 1: NEGF's carry (set when the low byte was 0) runs up
    // through the complemented bytes, which COMF leaves alone.
    e.add(ikz_NEGF(x->sym, x->offset));
    for (int i = 1; i < 4; i++) e.add(ikz_opWF(COMF, x->sym, x->offset + i, 1));
    e.add(ikz_MOVLW(0));
    // W is 0, so each ADDWFC adds just the carry. For 0x00000100 the low byte stays 0 with C set,
    // the others become FE, FF, FF, and the carry raises FE to FF: 0xFFFFFF00, which is -256.
    for (int i = 1; i < 4; i++) e.add(ikz_opWF(ADDWFC, x->sym, x->offset + i, 1));
    s_name_object(LOC_BANKED);
    result_rec()->ilist = e.list;
}

}  // namespace kz
