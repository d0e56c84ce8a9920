/*
 * Reduces a masked-byte condition to one bit-test branch in two steps. bit_of_mask emits no
 * instruction: it passes on the byte's code and location and records the bit number in bit_offset.
 * bit_branch then reads such a record and appends the test, preceded by whatever setup its
 * addressing needs.
 */
#include "codegen/grammar/shared/bitmasks_actions.h"

#include "codegen/costs.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

void bit_of_mask(pcodell_t *p) {
    KZ_ASSERT(p->data.expr.cop == B_AND);
    // The cast matters for mask 0x80: as a signed byte it is -128, but log2 must see 128 to give
    // bit 7.
    int bit = log2(static_cast<uint8_t>(p->right->data.expr.cnst.value.value.int8));
    KZ_ASSERT(bit >= 0);
    attrib_record *d = result_rec();
    const attrib_record *byte = leaf_rec(0);
    d->ilist = byte->ilist;
    d->sym = byte->sym;
    d->offset = byte->offset;
    d->bit_offset = bit;
}

void bit_branch(pcodell_t *p, int where, int when_set) {
    const attrib_record *b = leaf_rec(0);
    sym_record *label = p->data.jmp.label;
    ocode_t *test;
    if (where == LOC_STACK) {
        test = when_set ? ocodeBTFBSSymbol_idx(b->offset, b->bit_offset, label, pos_of(p))
                        : ocodeBTFBCSymbol_idx(b->offset, b->bit_offset, label, pos_of(p));
    } else {
        // A traditional frame byte k is PLUSW2 with k in W, which the test
        // leaves alone, or INDF2 at offset 0.
        sym_record *sym = where == LOC_FRAME ? PLUSW2sym : where == LOC_FRAME0 ? INDF2sym : b->sym;
        int32_t off = where == LOC_FRAME || where == LOC_FRAME0 ? 0 : b->offset;
        int banked = where == LOC_BANKED;
        test = when_set ? ocodeBTFBSSymbol(sym, off, banked, b->bit_offset, label, pos_of(p))
                        : ocodeBTFBCSymbol(sym, off, banked, b->bit_offset, label, pos_of(p));
        if (banked) test = objAppend(okzBanksel(b->sym, b->offset, pos_of(p)), test);
        // PLUSW2 treats W as signed, so offset -3, masked to 0xFD, still reaches three bytes below
        // FSR2. The load overwrites W and must directly precede the test.
        if (where == LOC_FRAME) test = objAppend(ocodeInst(ikz_MOVLW(b->offset & 0xFF), pos_of(p)), test);
    }
    result_rec()->ilist = objAppend(b->ilist, test);
}

}  // namespace kz
