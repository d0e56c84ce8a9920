// Switch dispatch on wide values.
#include "codegen/genkz-switch.h"

#include "codegen/genkz-16.h"
#include "codegen/genkz-24.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/trnlayer_stmt.h"

namespace kz {

namespace {

uint8_t s_byte(int32_t value, int i) { return static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)); }

// The test of a value behind FSR0 (INDF0sym) or TBLPTR (TBLPTRDEREFsym)
// against one case when more tests follow: every byte is read, stepping the
// pointer up (bytes 0 to n-1) or down (n-1 to 0) as `upward` says and
// leaving it on the last byte read, so that the next test, going the other
// way, starts on a byte of the value again. The bytes' differences are
// ORed together in INDF1, the scratch byte above the software stack; Z is
// set at the end exactly when all bytes are equal.
ocode_t *s_equal_through_pointer(int n, bool fsr0, bool upward, int32_t value, src_pos pos) {
    ocode_t *list = nullptr;
    for (int step = 0; step < n; step++) {
        int i = upward ? step : n - 1 - step;
        bool last = step == n - 1;
        if (fsr0) {
            sym_record *reg = last ? INDF0sym : upward ? POSTINC0sym : POSTDEC0sym;
            list = objAppendInst(list, ikz_opWF(MOVF, reg, 0, 0), pos);
        } else {
            list = objAppendInst(list, last ? ikz_TBLRD() : upward ? ikz_TBLRDPOSTINC() : ikz_TBLRDPOSTDEC(), pos);
            list = objAppendInst(list, ikz_opWF(MOVF, TABLATsym, 0, 0), pos);
        }
        if (s_byte(value, i) != 0) list = objAppendInst(list, ikz_XORLW(s_byte(value, i)), pos);
        if (step == 0)
            list = objAppend(list, okzMovWF(INDF1sym, 0, 0, pos));
        else
            list = objAppendInst(list, ikz_opWF(IORWF, INDF1sym, 0, last ? 0 : 1), pos);
    }
    return list;
}

ocode_t *s_switch(int n, sym_record *x, int32_t x_off, int x_banked, const switch_context *context, src_pos pos) {
    bool through_pointer = x == INDF0sym || x == TBLPTRDEREFsym;
    // A lone test may step the pointer as it likes; with more tests each
    // one must find the value where the one before left the pointer.
    bool more_than_one = context->cases && context->cases->next;
    bool upward = true;
    ocode_t *list = nullptr;
    for (const case_entry *c = context->cases; c; c = c->next) {
        ocode_t *test;
        if (through_pointer && more_than_one) {
            test = s_equal_through_pointer(n, x == INDF0sym, upward, c->value, pos);
            upward = !upward;
        } else {
            test = n == 2 ? okzEqual16_Gconst(x, x_off, x_banked, INT_CONST, c->value, 0, pos)
                          : okzEqual_Gconst(n, x, x_off, x_banked, INT_CONST, c->value, 0, pos);
        }
        list = objAppend(list, test);
        list = objAppend(list, ocodeBZSymbol(c->label, pos));
    }
    sym_record *otherwise = context->default_label ? context->default_label : context->exit_label;
    return objAppend(list, ocodeBranchSymbol(otherwise, pos));
}

}  // namespace

ocode_t *okzSwitch16(sym_record *x, int32_t x_off, int x_banked, const switch_context *context, src_pos pos) {
    return s_switch(2, x, x_off, x_banked, context, pos);
}

ocode_t *okzSwitch24(sym_record *x, int32_t x_off, int x_banked, const switch_context *context, src_pos pos) {
    return s_switch(3, x, x_off, x_banked, context, pos);
}

ocode_t *okzSwitch32(sym_record *x, int32_t x_off, int x_banked, const switch_context *context, src_pos pos) {
    return s_switch(4, x, x_off, x_banked, context, pos);
}

}  // namespace kz
