// The action templates of the 24- and 32-bit add, and, or, xor and
// subtraction rules.
#include "codegen/grammar/shared/arithw_actions.h"

#include <cstring>

#include "codegen/genkz-24.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/shared/core_emit.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// One operand of a two-operand rule as the byte-serial helpers take it.
struct serial_operand {
    sym_record *sym;
    // Offset of byte 0 from sym; it stays 0 for the pointer places, whose address is in FSR0 or
    // TBLPTR and not in the record.
    int32_t off;
    int banked;
    bool last;  // its code is joined after the other operand's
};

// Turns one place letter and the leaf's record into an operand. F and T ignore the record's
// location and name the register the bytes pass through; only B sets banked.
serial_operand s_serial_operand(char place, const attrib_record *r) {
    switch (place) {
        case 'A':
            return {r->sym, r->offset, 0, false};
        case 'R':
            return {r->sym, r->offset, 0, true};
        case 'B':
            return {r->sym, r->offset, 1, false};
        case 'F':
            return {INDF0sym, 0, 0, true};
        case 'T':
            return {TBLPTRDEREFsym, 0, 0, true};
    }
    KZ_ASSERT(!"operand place");
    return {};
}

// Subtraction has opcodes of its own, so aw_op and aw_op_const test this before they read the
// operator from expr.cop.
bool s_is_sub(const pcodell_t *p) { return p->opcode == I_SUB24 || p->opcode == I_SUB32; }

// The two leaves' code, the one marked last after the other.
ocode_t *s_join(bool second_last_first) {
    // Leaf 1's code runs first here, which leaves leaf 0's pointer or special bytes undisturbed
    // until the operation reads them.
    if (second_last_first) return objAppend(leaf_rec(1)->ilist, leaf_rec(0)->ilist);
    return objAppend(leaf_rec(0)->ilist, leaf_rec(1)->ilist);
}

}  // namespace

void aw_op(pcodell_t *p, int n, const char *places) {
    KZ_ASSERT(std::strlen(places) == 5 && places[1] == '=' && places[3] == ',');
    attrib_record *d = result_rec();
    // Leaf 0 is the left operand and leaf 1 the right; the order matters for subtraction.
    serial_operand l = s_serial_operand(places[2], leaf_rec(0)), r = s_serial_operand(places[4], leaf_rec(1));
    int d_banked = places[0] == 'B';
    ocode_t *code = s_is_sub(p) ? okzSUBLong(n, d->sym, d->offset, d_banked, l.sym, l.off, l.banked, r.sym, r.off,
                                             r.banked, pos_of(p))
                                : okzcopLong(p->data.expr.cop, n, d->sym, d->offset, d_banked, l.sym, l.off, l.banked,
                                             r.sym, r.off, r.banked, pos_of(p));
    // Testing the left mark is enough, since leaf 1's code comes last otherwise. For "B=F,A" the
    // order is leaf 1, then leaf 0 loading FSR0, then the operation.
    d->ilist = objAppend(s_join(l.last), code);
}

void aw_op_const(pcodell_t *p, int n, int const_leaf, int banked) {
    attrib_record *d = result_rec();
    int32_t k = leaf_rec(const_leaf)->icnst;
    ocode_t *code = s_is_sub(p) ? okzSUBLongA_Iconst(n, nullptr, 0, d->sym, d->offset, banked, k, pos_of(p))
                                : okzcopLongA_Iconst(p->data.expr.cop, n, nullptr, 0, 0, d->sym, d->offset, banked, k,
                                                     pos_of(p));
    // The right leaf's code first, then the left's (the constant has none).
    d->ilist = objAppend(s_join(true), code);
}

void aw_op_temp(pcodell_t *p, int tmp_leaf, char src, int tmp_banked) {
    attrib_record *d = result_rec();
    const attrib_record *t = leaf_rec(tmp_leaf);
    serial_operand s = s_serial_operand(src, leaf_rec(1 - tmp_leaf));
    ocode_t *code =
        okzcopLongA(p->data.expr.cop, 4, nullptr, 0, t->sym, t->offset, tmp_banked, s.sym, s.off, s.banked, pos_of(p));
    // The parent reads the value from the result record, so that record must name the temporary
    // the operation has just changed.
    d->sym = t->sym;
    d->offset = t->offset;
    d->ilist = objAppend(s_join(s.last), code);
}

// For each byte, lowest first, the table read fills TABLAT, W takes the constant's byte, W is
// combined with TABLAT and then stored in D. The moves and table reads leave the carry flag alone,
// so a carry can pass from one byte's operation to the next.
void aw_op_rom_const(pcodell_t *p, int banked) {
    attrib_record *d = result_rec();
    uint32_t k = static_cast<uint32_t>(leaf_rec(1)->icnst);
    int cop = p->data.expr.cop;
    rule_emitter e{p, objAppend(leaf_rec(1)->ilist, leaf_rec(0)->ilist)};
    // This is the only bank selection emitted here, so all four bytes of D must lie in the bank of
    // byte 0.
    if (banked) e.add(okzBanksel(d->sym, d->offset, pos_of(p)));
    for (int i = 0; i < 4; i++) {
        // The last read does not step, so TBLPTR ends on byte 3 of the operand.
        e.add(i == 3 ? ikz_TBLRD() : ikz_TBLRDPOSTINC());
        // For k = 0x00012345 the literals are 0x45, 0x23, 0x01 and 0x00.
        e.add(ikz_MOVLW(static_cast<uint8_t>(k >> (8 * i))));
        e.add(okzopWFByte(cop, i, TABLATsym, 0, 0, pos_of(p)));
        e.add(ikz_MOVWF(d->sym, d->offset + i, 0));
    }
    d->ilist = e.list;
}

void aw_low_byte_and(pcodell_t *p, int banked) {
    const pcodell_t *op = LEFT_CHILD(p);
    KZ_ASSERT(op->data.expr.cop == B_AND);
    // Only the low byte is checked because only that byte survives: with 0x12FF, x & 0x12FF has
    // the same byte 0 as x, so the and needs no instruction.
    KZ_ASSERT(static_cast<uint8_t>(RIGHT_CHILD(op)->data.expr.cnst.value.value.int32) == 0xFF);
    const attrib_record *x = leaf_rec(0);
    location at = location_of(x, banked ? LOC_BANKED : LOC_ACCESS);
    result_rec()->ilist = objAppend(x->ilist, load_w_byte(at, 0, p));
}

}  // namespace kz
