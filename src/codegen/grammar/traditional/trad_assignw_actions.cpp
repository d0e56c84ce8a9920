// The traditional build's 24- and 32-bit compound multiplication, division
// and remainder assignments, and the frame variable at offset 0.
#include "codegen/grammar/traditional/trad_assignw_actions.h"

#include <cstring>

#include "codegen/genkz-8.h"
#include "codegen/genkz-mlib.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/traditional/trad_arithw_actions.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

// Emits the wide compound assignments as one code list stored in the result record. The general
// action turns the lvalue letter into a symbol and offset, joins the leaves' code, and then picks
// a generator by operand and operation: "F,k" gives INDF0 with offset 0, y's code before x's, and
// a constant form. The frame action calls no routine and combines four bytes in a loop, moving
// FSR2 as it goes.
void trad_aaw_routine(pcodell_t *p, int n, const char *places, int result) {
    KZ_ASSERT(std::strlen(places) == 3 && places[1] == ',');
    trad_wide_op op = trad_aw_op(p);
    const attrib_record *x = leaf_rec(0), *y = leaf_rec(1);
    attrib_record *d = result_rec();
    sym_record *lv = x->sym;
    int32_t lv_off = x->offset;
    // Only the constant forms receive this flag. The routine forms get just the lvalue's symbol
    // and offset.
    int banked = 0;
    bool pointer = false;
    switch (places[0]) {
        case 'A':
            break;
        case 'K':
            banked = 1;
            break;
        case 'F':
            // The address is already in the pointer register, so x's own symbol and offset are not
            // used to reach the value.
            lv = INDF0sym;
            lv_off = 0;
            pointer = true;
            break;
        case 'T':
            lv = TBLPTRDEREFsym;
            lv_off = 0;
            pointer = true;
            break;
        default:
            KZ_ASSERT(!"compound assignment lvalue place");
    }
    // The pointer register is loaded last: the operand's code may use it.
    ocode_t *list = pointer ? objAppend(y->ilist, x->ilist) : objAppend(x->ilist, y->ilist);
    ocode_t *code = nullptr;
    bool copy = result == TAW_COPY || result == TAW_COPY_BANKED;
    // Only the constant remainder generator takes a second destination, so a copy cannot be asked
    // of another form.
    KZ_ASSERT(!copy || (places[2] == 'k' && op.kind == TAW_MOD));
    if (places[2] == 'k') {
        // The constant is passed on whole, even when n is 3.
        int32_t k = y->icnst;
        switch (op.kind) {
            case TAW_MUL:
                code = okzMULLongA_Iconst(n, lv, lv_off, banked, k, pos_of(p));
                break;
            case TAW_DIV:
                code = okzDIVLongA_Iconst(op.is_signed, n, lv, lv_off, banked, k, pos_of(p));
                break;
            case TAW_MOD:
                // For a copy, d must already hold the destination when this action runs, since its
                // symbol and offset are read here. Otherwise a null symbol is passed.
                code = okzMODLongA_Iconst(op.is_signed, n, copy ? d->sym : nullptr, copy ? d->offset : 0,
                                          result == TAW_COPY_BANKED, lv, lv_off, banked, k, pos_of(p));
                break;
        }
    } else {
        trad_routine_operand r = trad_aw_operand(places[2], n, y);
        switch (op.kind) {
            case TAW_MUL:
                code = okzMULLongA(n, lv, lv_off, r.sym, r.off, pos_of(p));
                break;
            case TAW_DIV:
                code = okzDIVLongA(op.is_signed, n, lv, lv_off, r.sym, r.off, pos_of(p));
                break;
            case TAW_MOD:
                // The divisor's sign is tested at run time.
                code = okzMODLongA(op.is_signed, n, 0, lv, lv_off, r.sym, r.off, pos_of(p));
                break;
        }
    }
    // The result takes x's recorded location, not lv, which may be a pointer's dereferencing
    // register.
    if (result == TAW_OBJECT) {
        d->sym = x->sym;
        d->offset = x->offset;
    }
    d->ilist = objAppend(list, code);
}

void trad_aaw_frame0_with_ram(pcodell_t *p) {
    const attrib_record *src = leaf_rec(1);
    int cop = p->data.expr.cop;
    ocode_t *list = objAppend(leaf_rec(0)->ilist, src->ilist);
    // Up through POSTINC2 to the top byte, POSTDEC2 for it, then back down
    // to the frame base.
    for (int i = 0; i < 4; i++) {
        // From base b, three POSTINC2 accesses reach bytes b, b+1 and b+2 and leave FSR2 at b+3.
        // POSTDEC2 then handles the top byte and leaves it at b+2.
        sym_record *reg = i < 3 ? POSTINC2sym : POSTDEC2sym;
        list = objAppend(list, okzLoadW(src->sym, src->offset + i, 0, pos_of(p)));
        list = objAppend(list, i == 0 ? okzcopWF(cop, reg, 0, 1, pos_of(p))
                                      : okzcopWFNext(cop, reg, 0, 1, pos_of(p)));
    }
    // These accesses serve only to move FSR2, from b+2 to b+1 and then to b. Another loop length
    // above would need another count here.
    for (int i = 0; i < 2; i++) list = objAppendInst(list, ikz_opWF(MOVF, POSTDEC2sym, 0, 1), pos_of(p));
    result_rec()->ilist = list;
}

}  // namespace kz
