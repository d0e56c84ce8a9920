// The traditional build's own call and return actions.
#include "codegen/grammar/traditional/trad_call_actions.h"

#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/shared/core_emit.h"
#include "codegen/grammar/engine/reduce.h"
#include "common/assert.h"
#include "options/options.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// The n bytes at frame offset 0 copied to dst (+i per byte when dst_steps,
// else always dst itself, a POSTINC register): up through POSTINC2, the
// last byte through POSTDEC2, and FSR2 stepped back to the frame base.
ocode_t *walk_frame_base(ocode_t *list, int n, sym_record *dst, int32_t dst_off, bool dst_steps, const pcodell_t *p) {
    if (n == 1) return objAppend(list, okzMovFFX(1, INDF2sym, 0, dst, dst_off, pos_of(p)));
    for (int i = 0; i < n; i++) {
        sym_record *src = i < n - 1 ? POSTINC2sym : POSTDEC2sym;
        list = objAppend(list, okzMovFFX(1, src, 0, dst, dst_off + (dst_steps ? i : 0), pos_of(p)));
    }
    for (int i = 0; i < n - 2; i++) list = objAppendInst(list, ikz_opWF(MOVF, POSTDEC2sym, 0, 1), pos_of(p));
    return list;
}

// The traditional MOVLW keeps its whole literal: a frame offset, negative
// for a parameter, is passed as its low byte.
ocode_t *push_frame_bytes(ocode_t *list, int32_t off, int n, const pcodell_t *p) {
    for (int i = 0; i < n; i++) {
        list = objAppendInst(list, ikz_MOVLW((off + i) & 0xFF), pos_of(p));
        list = objAppend(list, okzMovFFX(1, PLUSW2sym, 0, POSTINC1sym, 0, pos_of(p)));
    }
    return list;
}

ocode_t *branch_to_epilogue(ocode_t *list, const pcodell_t *p) {
    return objAppend(list, ocodeBranchSymbol(p->data.jmp.label, pos_of(p)));
}

}  // namespace

void push_frame_argument(pcodell_t *p, int at_zero, int n, int zero_bytes) {
    const attrib_record *v = leaf_rec(1);
    ocode_t *list = objAppend(leaf_rec(0)->ilist, v->ilist);
    list = at_zero ? walk_frame_base(list, n, POSTINC1sym, 0, false, p) : push_frame_bytes(list, v->offset, n, p);
    for (int i = 0; i < zero_bytes; i++) list = objAppendInst(list, ikz_CLRF(POSTINC1sym, 0, 0), pos_of(p));
    result_rec()->ilist = list;
}

void return_constant_in_a(pcodell_t *p, int n) {
    KZ_ASSERT(n == 3 || n == 4);
    location dst{LOC_ACCESS, n == 3 ? AARGB2sym : AARGB3sym, 0};
    ocode_t *list = store_constant_bytes(nullptr, dst, n, INT_CONST,
                                         static_cast<int32_t>(p->left->data.expr.cnst.value.value.int32), 0, p);
    result_rec()->ilist = branch_to_epilogue(list, p);
}

void return_frame_long(pcodell_t *p) {
    ocode_t *list = walk_frame_base(leaf_rec(0)->ilist, 4, AARGB3sym, 0, true, p);
    result_rec()->ilist = branch_to_epilogue(list, p);
}

void return_aggregate_below_frame(pcodell_t *p) {
    const attrib_record *v = leaf_rec(0);
    // FSR0 from the frame pointer, stepped below the saved FSR2L (and
    // FSR2H when the stack may span banks): the value's top byte goes
    // there, and FSR0 ends on its first byte.
    ocode_t *list = objAppend(v->ilist, okzMovFFX(2, FSR2Lsym, 0, FSR0Lsym, 0, pos_of(p)));
    int steps = stack_multi_bank_flag ? 3 : 2;
    for (int i = 0; i < steps; i++) list = objAppendInst(list, ikz_opWF(MOVF, POSTDEC0sym, 0, 0), pos_of(p));
    for (int32_t i = v->size - 1; i >= 1; i--)
        list = objAppend(list, okzMovFFX(1, v->sym, v->offset + i, POSTDEC0sym, 0, pos_of(p)));
    if (v->size > 0) list = objAppend(list, okzMovFFX(1, v->sym, v->offset, INDF0sym, 0, pos_of(p)));
    result_rec()->ilist = branch_to_epilogue(list, p);
}

}  // namespace kz
