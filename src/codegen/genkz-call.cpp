// Calls and the software stack around them.
#include "codegen/genkz-call.h"

#include "codegen/genkz.h"
#include "codegen/genkztmp.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"
#include "common/assert.h"
#include "devices/mgproc.h"
#include "options/options.h"

namespace kz {

namespace {

// The program counter's upper latch may hold a non-zero byte (from a far
// call, or latched by a read of PCL) only on a device with program memory
// beyond 64 KiB. A call through a 2-byte pointer clears it there.
bool s_pclatu_may_be_set() { return getProgramLocations(GetProcessor()) > 0x10000; }

}  // namespace

#if KZ_EXTENDED_MODE
namespace {

// FSR1 moved by n in chunks of at most 63, each recorded; sign +1 up, -1
// down.
ocode_t *s_move_stack(int32_t n, int sign, long line, const char *file) {
    ocode_t *list = nullptr;
    for (; n > 0; n -= 63) {
        int32_t chunk = n < 64 ? n : 63;
        list = objAppendInst(list, sign > 0 ? ikz_ADDFSR(1, chunk) : ikz_SUBFSR(1, chunk), line, file);
        insert_in_stk_analysis_lst(list, sign * chunk, STK_ADJUST, nullptr);
    }
    return list;
}

}  // namespace

ocode_t *okzStackAlloc(int32_t n, long line, const char *file) { return s_move_stack(n, +1, line, file); }

ocode_t *call_pop_argframe(int32_t n, long line, const char *file) { return s_move_stack(n, -1, line, file); }

ocode_t *okz_call_indirect(sym_record *ptr, int32_t off, int banked, int three_byte, long line, const char *file) {
    // CALLW calls PCLATU:PCLATH:W.
    ocode_t *list = three_byte ? okzMovFFX(1, ptr, off + 2, PCLATUsym, 0, line, file) : nullptr;
    if (!three_byte && s_pclatu_may_be_set()) list = ocodeInst(ikz_CLRF(PCLATUsym, 0, 0), line, file);
    list = objAppend(list, okzMovFFX(1, ptr, off + 1, PCLATHsym, 0, line, file));
    if (banked) list = objAppend(list, okzBanksel(ptr, off, line, file));
    list = objAppendInst(list, ikz_opWF(MOVF, ptr, off, 0), line, file);
    return objAppendInst(list, ikz_CALLW(), line, file);
}
#else
namespace {

ocode_t *s_steps(ocode_t *list, int32_t n, sym_record *stepping, long line, const char *file) {
    for (int32_t i = 0; i < n; i++) list = objAppendInst(list, ikz_opWF(MOVF, stepping, 0, 1), line, file);
    return list;
}

// FSR1L holds the low byte of the new stack pointer in W once FSR1H has
// taken the carry or borrow: FSR1L set to 0xFF and stepped up, or cleared
// and stepped down, unless the branch over the three steps is taken.
ocode_t *s_across_page(ocode_t *list, ocode_t *no_carry, bool up, long line, const char *file) {
    list = objAppend(list, no_carry);
    list = objAppendInst(list, up ? ikz_SETF(FSR1Lsym, 0, 0) : ikz_CLRF(FSR1Lsym, 0, 0), line, file);
    list = objAppendInst(list, ikz_opWF(MOVF, up ? POSTINC1sym : POSTDEC1sym, 0, 1), line, file);
    return objAppendInst(list, ikz_MOVWF(FSR1Lsym, 0, 0), line, file);
}

// A count that MOVLW can carry.
void s_require_byte_count(int32_t n) { KZ_ASSERT(n <= 255 && "stack adjustment beyond one byte"); }

}  // namespace

ocode_t *okz_stack_advance(int32_t n, int32_t steps, int multi_bank, long line, const char *file) {
    if (n <= 0) return nullptr;
    if (n <= steps) return s_steps(nullptr, n, POSTINC1sym, line, file);
    ocode_t *list = ocodeInst(ikz_MOVLW(n), line, file);
    if (!multi_bank) return objAppendInst(list, ikz_opWF(ADDWF, FSR1Lsym, 0, 1), line, file);
    list = objAppendInst(list, ikz_opWF(ADDWF, FSR1Lsym, 0, 0), line, file);
    return s_across_page(list, ocodeBNCLiteral(3, line, file), true, line, file);
}

ocode_t *okz_stack_release(int32_t n, int32_t steps, int borrow, int keep_w, long line, const char *file) {
    if (n <= 0) return nullptr;
    if (n <= steps) return s_steps(nullptr, n, POSTDEC1sym, line, file);
    ocode_t *list = nullptr;
    sym_record *tmp = nullptr;
    int32_t tmp_off = 0;
    if (keep_w) {
        tmp = tmp_get_sym();
        KZ_ASSERT(tmp != nullptr && "no temporary area for W");
        tmp_off = tmp_alloc(1);
        list = okzMovWF(tmp, tmp_off, 0, line, file);
    }
    list = objAppendInst(list, ikz_MOVLW(n), line, file);
    if (!borrow) {
        list = objAppendInst(list, ikz_opWF(SUBWF, FSR1Lsym, 0, 1), line, file);
    } else {
        list = objAppendInst(list, ikz_opWF(SUBWF, FSR1Lsym, 0, 0), line, file);
        list = s_across_page(list, ocodeBCLiteral(3, line, file), false, line, file);
    }
    if (keep_w) list = objAppendInst(list, ikz_opWF(MOVF, tmp, tmp_off, 0), line, file);
    return list;
}

ocode_t *okzStackAlloc(int32_t n, long line, const char *file) {
    s_require_byte_count(n);
    return okz_stack_advance(n, stack_multi_bank_flag ? 4 : 2, stack_multi_bank_flag, line, file);
}

ocode_t *call_pop_argframe(int32_t n, long line, const char *file) {
    s_require_byte_count(n);
    return okz_stack_release(n, 4, stack_multi_bank_flag, 1, line, file);
}

ocode_t *okz_call_indirect(sym_record *ptr, int32_t off, int banked, int three_byte, long line, const char *file) {
    // BRA over the stub to the RCALL, which calls the stub; the stub loads
    // the upper bytes of the target and jumps by writing PCL, and the
    // function returns behind the RCALL.
    bool clear_upper = !three_byte && s_pclatu_may_be_set();
    int32_t words = banked + 2 * three_byte + 5 + (clear_upper ? 1 : 0);
    ocode_t *list = ocodeBranchLiteral(words, line, file);
    if (three_byte) list = objAppend(list, okzMovFFX(1, ptr, off + 2, PCLATUsym, 0, line, file));
    if (clear_upper) list = objAppendInst(list, ikz_CLRF(PCLATUsym, 0, 0), line, file);
    list = objAppend(list, okzMovFFX(1, ptr, off + 1, PCLATHsym, 0, line, file));
    if (banked) list = objAppend(list, okzBanksel(ptr, off, line, file));
    list = objAppendInst(list, ikz_opWF(MOVF, ptr, off, 0), line, file);
    list = objAppendInst(list, ikz_MOVWF(PCLsym, 0, 0), line, file);
    list = objAppendInst(list, ikz_RCALLliteral(-words), line, file);
    for (ocode_t *n = list; n; n = n->next) n->no_optimize = 1;
    return list;
}
#endif

ocode_t *okz_call_direct(sym_record *sym, int32_t off, long line, const char *file) {
    ocode_t *list = ocodeInst(ikz_CALL(sym, off, 0), line, file);
    return objAppendInst(list, ikz_CALL2(sym, off, 0), line, file);
}

}  // namespace kz
