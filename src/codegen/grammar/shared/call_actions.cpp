#include "codegen/grammar/shared/call_actions.h"

#include "codegen/genkz-8.h"
#include "codegen/genkz-call.h"
#include "codegen/genkz.h"
#include "codegen/genkztmp.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/core_emit.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"
#include "common/assert.h"
#include "frontend/const.h"
#include "options/options.h"
#include "translate/pcodell.h"

namespace kz {

ocode_t *pushed(ocode_t *list, ocode_t *fragment) {
    insert_in_stk_analysis_lst(fragment, +1, STK_ADJUST, nullptr);
    return objAppend(list, fragment);
}

namespace {

ocode_t *inst(inst_t *ins, const pcodell_t *p) { return ocodeInst(ins, pos_of(p)); }

ocode_t *copy_to_stack(sym_record *src, int32_t off, const pcodell_t *p) {
    return okzMovFFX(1, src, off, POSTINC1sym, 0, pos_of(p));
}

// Byte i of a general constant onto the stack; byte 3 of an address is 0.
ocode_t *push_constant_byte(ocode_t *list, const attrib_record *k, int i, const pcodell_t *p) {
    if (k->gcnst.type == RELOC_CONST && i == 3) return pushed(list, inst(ikz_CLRF(POSTINC1sym, 0, 0), p));
    return pushed(list,
                  okzStoreLiteralF(POSTINC1sym, 0, 0, k->gcnst.type, gcnst_word(k), k->gcnst.offset, i, pos_of(p)));
}

// FSR2 plus k: the address of frame slot [k]. With one_bank_high the high
// byte is FSR2H copied unchanged when the stack lies in one bank and k is
// below 256: the sum then cannot carry out of the low byte.
ocode_t *push_slot_address(ocode_t *list, int32_t k, bool one_bank_high, const pcodell_t *p) {
    if (k == 0) {
        list = pushed(list, copy_to_stack(FSR2Lsym, 0, p));
        return pushed(list, copy_to_stack(FSR2Lsym, 1, p));
    }
    list = objAppend(list, inst(ikz_opWF(MOVF, FSR2Lsym, 0, 0), p));
    list = objAppend(list, inst(ikz_ADDLW(k & 0xFF), p));
    list = pushed(list, inst(ikz_MOVWF(POSTINC1sym, 0, 0), p));
    if (one_bank_high && !stack_multi_bank_flag && (k & 0xFF00) == 0) return pushed(list, copy_to_stack(FSR2Lsym, 1, p));
    list = objAppend(list, inst(ikz_MOVLW((k >> 8) & 0xFF), p));
    list = objAppend(list, inst(ikz_opWF(ADDWFC, FSR2Lsym, 1, 0), p));
    return pushed(list, inst(ikz_MOVWF(POSTINC1sym, 0, 0), p));
}

}  // namespace

void args_end(pcodell_t *) { *result_rec() = attrib_record{}; }

void args_statement(pcodell_t *) { result_rec()->ilist = objAppend(leaf_rec(0)->ilist, leaf_rec(1)->ilist); }

// The n bytes of value v pushed the way `how` says. A value behind FSR0 or
// TBLPTR is read upward; an argument leaves the pointer on its last byte,
// an operand (past_end) past it.
ocode_t *push_value(ocode_t *list, const attrib_record *v, int how, int n, bool past_end, const pcodell_t *p) {
    switch (how) {
    case ARG_PUSHED: break;
    case ARG_GCNST:
        KZ_ASSERT(v->gcnst.type == INT_CONST || v->gcnst.type == FLOAT_CONST || v->gcnst.type == RELOC_CONST);
        for (int i = 0; i < n; i++) list = push_constant_byte(list, v, i, p);
        break;
    case ARG_STACK:
        for (int i = 0; i < n; i++) list = pushed(list, okzMovSF(v->offset + i, POSTINC1sym, 0, pos_of(p)));
        break;
    case ARG_W: list = pushed(list, inst(ikz_MOVWF(POSTINC1sym, 0, 0), p)); break;
    case ARG_FSR0:
        for (int i = 0; i < n; i++) {
            bool last = i == n - 1 && (n == 1 || !past_end);
            list = pushed(list, copy_to_stack(last ? INDF0sym : POSTINC0sym, 0, p));
        }
        break;
    case ARG_BANKED:
        for (int i = 0; i < n; i++) list = pushed(list, copy_to_stack(v->sym, v->offset + i, p));
        break;
    case ARG_TBLPTR:
        for (int i = 0; i < n; i++) {
            bool last = i == n - 1 && (n == 1 || !past_end);
            list = objAppend(list, inst(last ? ikz_TBLRD() : ikz_TBLRDPOSTINC(), p));
            list = pushed(list, copy_to_stack(TABLATsym, 0, p));
        }
        break;
    case ARG_ZEXT_STACK:
        list = pushed(list, okzMovSF(v->offset, POSTINC1sym, 0, pos_of(p)));
        list = pushed(list, inst(ikz_CLRF(POSTINC1sym, 0, 0), p));
        break;
    case ARG_W_ZE:
        list = pushed(list, inst(ikz_MOVWF(POSTINC1sym, 0, 0), p));
        list = pushed(list, inst(ikz_CLRF(POSTINC1sym, 0, 0), p));
        break;
    case ARG_SLOT_ADDRESS: list = push_slot_address(list, v->offset, false, p); break;
    case ARG_SLOT_ADDRESS_SHORT: list = push_slot_address(list, v->offset, true, p); break;
    default: KZ_ASSERT(0 && "an argument kind");
    }
    return list;
}

void push_argument(pcodell_t *p, int how, int n) {
    const attrib_record *earlier = leaf_rec(0);
    if (how == ARG_ZERO || how == ARG_ONES) {
        // The constant is a terminal of the pattern: the chain is the only leaf.
        inst_t *ins = how == ARG_ZERO ? ikz_CLRF(POSTINC1sym, 0, 0) : ikz_SETF(POSTINC1sym, 0, 0);
        result_rec()->ilist = pushed(earlier->ilist, inst(ins, p));
        return;
    }
    const attrib_record *v = leaf_rec(1);
    result_rec()->ilist = push_value(objAppend(earlier->ilist, v->ilist), v, how, n, false, p);
}

void push_operand(pcodell_t *p, int how, int n) {
    const attrib_record *v = leaf_rec(0);
    // Only a 32-bit operand may be a float.
    KZ_ASSERT(how != ARG_GCNST || n == 4 || v->gcnst.type != FLOAT_CONST);
    result_rec()->ilist = push_value(v->ilist, v, how, n, true, p);
}

void widen_operand(pcodell_t *p, int zero_bytes) {
    ocode_t *list = leaf_rec(0)->ilist;
    for (int i = 0; i < zero_bytes; i++) list = pushed(list, inst(ikz_CLRF(POSTINC1sym, 0, 0), p));
    result_rec()->ilist = list;
}

void aggregate_argument_temp(pcodell_t *p) {
    attrib_record *v = leaf_rec(1);
    sAllocTempStorage(v, p->size);
    v->size = p->size;
}

void push_aggregate(pcodell_t *p, int from) {
    const attrib_record *v = leaf_rec(1);
    ocode_t *list = objAppend(leaf_rec(0)->ilist, v->ilist);
    if (from == LOC_FSR0) {
        for (int32_t i = 0; i < p->size; i++) list = pushed(list, copy_to_stack(POSTINC0sym, 0, p));
    } else if (from == LOC_BANKED) {
        for (int32_t i = 0; i < v->size; i++) list = pushed(list, copy_to_stack(v->sym, v->offset + i, p));
    } else {
        KZ_ASSERT(from == LOC_TBLPTR);
        // A loop counted down in W; a count of 0 runs 256 times. The loop's
        // MOVFF pushes every byte, so its record carries all of them: the
        // records of the call then add up to the frame it releases.
        int32_t s = v->size;
        list = objAppend(list, inst(ikz_MOVLW(s & 0xFF), p));
        list = objAppend(list, inst(ikz_TBLRDPOSTINC(), p));
        ocode_t *copy = copy_to_stack(TABLATsym, 0, p);
        insert_in_stk_analysis_lst(copy, (s & 0xFF) == 0 ? 256 : s & 0xFF, STK_ADJUST, nullptr);
        list = objAppend(list, copy);
        list = objAppend(list, inst(ikz_opWF(DECF, WREGsym, 0, 0), p));
        list = objAppend(list, ocodeBNZLiteral(-4, pos_of(p)));
    }
    result_rec()->ilist = list;
}

void call_save_temps(pcodell_t *p) {
    result_rec()->ilist = tmp_non_default() ? nullptr : ocodePushTemps(pos_of(p));
}

void call_function(pcodell_t *p, int callee, int result) {
    attrib_record *d = result_rec();
    const attrib_record *fn = leaf_rec(0);
    const attrib_record *args = leaf_rec(1);
    const pcodell_t *call = result == CALL_RESULT_MEMBER ? p->left : p;
    KZ_ASSERT(call->opcode >= I_CALL && call->opcode <= I_CALLX);
    int32_t a = call->data.call.arg_size;
    bool aggregate = result != CALL_RESULT_REGISTER;
    int32_t r = result == CALL_RESULT_COPIED ? d->size : aggregate ? call->size : 0;
    int32_t frame = r > a ? r : a;

    ocode_t *list = objAppend(fn->ilist, d->ilist);
    // The callee writes an aggregate result into the caller's argument
    // area; the room the arguments do not give lies below them.
    if (aggregate && r > a) list = objAppend(list, okzStackAlloc(r - a, pos_of(p)));
    list = objAppend(list, args->ilist);
    ocode_t *c = callee == CALLEE_ROM
                     ? okz_call_direct(fn->sym, fn->offset, pos_of(p))
                     : okz_call_indirect(fn->sym, fn->offset, callee == CALLEE_P16_FAR || callee == CALLEE_P24_FAR,
                                         callee == CALLEE_P24_NEAR || callee == CALLEE_P24_FAR, pos_of(p));
    insert_in_stk_analysis_lst(c, 0, STK_CALL, fn->sym);
    list = objAppend(list, c);
    if (result == CALL_RESULT_MEMBER) {
        sAllocTempStorage(d, r);
        d->size = r;
    }
    if (result == CALL_RESULT_COPIED || result == CALL_RESULT_MEMBER)
        for (int32_t i = 0; i < r; i++)
            list = objAppend(list, okzMovFFX(1, POSTINC0sym, 0, d->sym, d->offset + i, pos_of(p)));
    list = objAppend(list, call_pop_argframe(frame, pos_of(p)));
    if (!tmp_non_default()) list = objAppend(list, ocodePopTemps(pos_of(p)));
    d->ilist = list;
    if (result == CALL_RESULT_MEMBER) d->offset += p->data.expr.member.offset;
}

}  // namespace kz
