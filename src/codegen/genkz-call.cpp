// Calls and the software stack around them.
#include "codegen/genkz-call.h"

#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"

namespace kz {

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

ocode_t *okz_call_direct(sym_record *sym, int32_t off, long line, const char *file) {
    ocode_t *list = objInst(ikz_CALL(sym, off, 0), line, file);
    return objAppendInst(list, ikz_CALL2(sym, off, 0), line, file);
}

ocode_t *okz_call_indirect(sym_record *ptr, int32_t off, int banked, int three_byte, long line, const char *file) {
    // CALLW calls PCLATU:PCLATH:W.
    ocode_t *list = three_byte ? okzMovFFX(1, ptr, off + 2, PCLATUsym, 0, line, file) : nullptr;
    list = objAppend(list, okzMovFFX(1, ptr, off + 1, PCLATHsym, 0, line, file));
    if (banked) list = objAppend(list, okzBanksel(ptr, off, line, file));
    list = objAppendInst(list, ikz_opWF(MOVF, ptr, off, 0, 0), line, file);
    return objAppendInst(list, ikz_CALLW(), line, file);
}

}  // namespace kz
