// The traditional build's 16-bit compound-assignment templates.
#include "codegen/grammar/traditional/trad_assign16_actions.h"

#include <cstdint>

#include "codegen/genkz-16.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz-mlib.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// Builds the instruction lists for 16-bit compound assignments. Each action joins the code lists
// of its two leaves, appends its own instructions and stores the whole list in the result record.
// Multiplication, division and remainder first reduce both sides to a symbol and an offset and
// then pass them to one generator. The two stack-frame actions work byte by byte instead, low byte
// first so that a carry can pass upward, and they leave FSR2 at the frame base.
struct place16 {
    sym_record *sym;
    int32_t off;
};

// A pointer lvalue is replaced by the register that dereferences it. Its offset is 0 because the
// leaf's code has already put the address in the pointer.
place16 s_lvalue(const attrib_record *x, int lvalue) {
    switch (lvalue) {
    case LOC_ACCESS:
    case LOC_BANKED: return {x->sym, x->offset};
    case LOC_FSR0: return {INDF0sym, 0};
    case LOC_TBLPTR: return {TBLPTRDEREFsym, 0};
    }
    KZ_ASSERT(!"a 16-bit compound lvalue of no known place");
    return {};
}

// The record y is read only for AA16_RAM. In the other two cases y's code has already left the
// value in the math-library bytes.
place16 s_operand(const attrib_record *y, int operand) {
    switch (operand) {
    case AA16_BARG: return {BARGB1sym, 0};
    case AA16_AARG: return {AARGB1sym, 0};
    case AA16_RAM: return {y->sym, y->offset};
    }
    KZ_ASSERT(!"a 16-bit compound operand of no known place");
    return {};
}

}  // namespace

void trad_aa16_md(pcodell_t *p, int op, int is_signed, int lvalue, int operand, int own) {
    const attrib_record *x = leaf_rec(0), *y = leaf_rec(1);
    attrib_record *d = result_rec();
    // The code that loads a pointer register runs last, right before the
    // code that uses it.
    bool pointer = lvalue == LOC_FSR0 || lvalue == LOC_TBLPTR;
    ocode_t *list = pointer ? objAppend(y->ilist, x->ilist) : objAppend(x->ilist, y->ilist);
    // Without own, the result's location is left as it was.
    if (own) {
        d->sym = x->sym;
        d->offset = x->offset;
    }
    place16 lv = s_lvalue(x, lvalue);
    ocode_t *code = nullptr;
    if (operand == AA16_CONST) {
        int banked = lvalue == LOC_BANKED ? 1 : 0;
        // The low 16 bits are sign-extended whatever is_signed says: 65535 becomes 0xFFFF and is
        // passed as -1.
        int32_t k = static_cast<int16_t>(y->icnst & 0xFFFF);
        switch (op) {
        case AA16_MUL: code = okzMUL16A_Iconst(lv.sym, lv.off, banked, k, pos_of(p)); break;
        case AA16_DIV: code = okzDIV16A_Iconst(is_signed, lv.sym, lv.off, banked, k, pos_of(p)); break;
        case AA16_MOD: code = okzMOD16A_Iconst(is_signed, lv.sym, lv.off, banked, k, pos_of(p)); break;
        }
    } else {
        place16 b = s_operand(y, operand);
        switch (op) {
        case AA16_MUL: code = okzMUL16A(lv.sym, lv.off, b.sym, b.off, pos_of(p)); break;
        case AA16_DIV: code = okzDIV16A(is_signed, lv.sym, lv.off, b.sym, b.off, pos_of(p)); break;
        // The divisor's sign is tested at run time.
        case AA16_MOD: code = okzMOD16A(is_signed, 0, lv.sym, lv.off, b.sym, b.off, pos_of(p)); break;
        }
    }
    d->ilist = objAppend(list, code);
}

void trad_aa16_frame_operand(pcodell_t *p, int frame0) {
    const attrib_record *x = leaf_rec(0), *y = leaf_rec(1);
    attrib_record *d = result_rec();
    int op = p->data.expr.cop;
    rule_emitter e{p, objAppend(x->ilist, y->ilist)};
    for (int i = 0; i < 2; i++) {
        if (frame0) {
            // FSR2 walks to the high byte and back to the frame base.
            e.op(MOVF, i == 0 ? POSTINC2sym : POSTDEC2sym);
        } else {
            // The offset is loaded even when it is 0.
            e.movlw(y->offset + i);
            // PLUSW2 addresses FSR2 plus W and leaves FSR2 in place. The read overwrites W, so the
            // offset is loaded again for the second byte: 3, then 4 for an operand at 3.
            e.op(MOVF, PLUSW2sym);
        }
        // For an addition the second pass needs the carry of the first. MOVLW and MOVF between
        // them do not change C.
        e.add(i == 0 ? okzcopWF(op, x->sym, x->offset, 1, pos_of(p))
                     : okzcopWFNext(op, x->sym, x->offset + 1, 1, pos_of(p)));
    }
    d->ilist = e.list;
}

void trad_aa16_frame0_wreg(pcodell_t *p) {
    const attrib_record *x = leaf_rec(0), *y = leaf_rec(1);
    attrib_record *d = result_rec();
    rule_emitter e{p, objAppend(x->ilist, y->ilist)};
    int op = p->data.expr.cop;
    switch (op) {
    case B_ADD:
        // The carry of the low byte goes into the high byte.
        e.add(okzcopWF(B_ADD, POSTINC2sym, 0, 1, pos_of(p)));
        // MOVLW keeps C, so 0x01F0 + 0x20 gives low byte 0x10 with a carry, then 0x01 + 0 + 1 =
        // 0x02.
        e.add(ikz_MOVLW(0));
        e.add(okzcopWFNext(B_ADD, POSTDEC2sym, 0, 1, pos_of(p)));
        break;
    case B_AND:
        // The high byte and zero is zero.
        e.add(okzcopWF(B_AND, POSTINC2sym, 0, 1, pos_of(p)));
        // Clearing through POSTDEC2 also undoes the step that POSTINC2 made.
        e.add(ikz_CLRF(POSTDEC2sym, 0, 0));
        break;
    case B_OR:
    case B_XOR:
        // The high byte is unchanged.
        e.add(okzcopWF(op, INDF2sym, 0, 1, pos_of(p)));
        break;
    default: KZ_ASSERT(!"a 16-bit compound operator of no known kind");
    }
    d->offset = x->offset;
    d->ilist = e.list;
}

}  // namespace kz
