// Calls and the software stack around them: what both builds share (each
// build's stack moves and indirect call are the target model's,
// target_extended.cpp and target_traditional.cpp).
#include "codegen/genkz-call.h"

#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "devices/mgproc.h"
#include "options/options.h"

namespace kz {

bool call_clears_pclatu(int three_byte) {
    // The program counter's upper latch may hold a non-zero byte (from a
    // far call, or latched by a read of PCL) only on a device with program
    // memory beyond 64 KiB.
    return !three_byte && getProgramLocations(GetProcessor()) > 0x10000;
}

ocode_t *okz_load_call_target(sym_record *ptr, int32_t off, int banked, int three_byte, src_pos pos) {
    ocode_t *list = three_byte ? okzMovFFX(1, ptr, off + 2, PCLATUsym, 0, pos) : nullptr;
    if (call_clears_pclatu(three_byte)) list = objAppendInst(list, ikz_CLRF(PCLATUsym, 0, 0), pos);
    list = objAppend(list, okzMovFFX(1, ptr, off + 1, PCLATHsym, 0, pos));
    if (banked) list = objAppend(list, okzBanksel(ptr, off, pos));
    return objAppendInst(list, ikz_opWF(MOVF, ptr, off, 0), pos);
}

ocode_t *okz_call_direct(sym_record *sym, int32_t off, src_pos pos) {
    ocode_t *list = ocodeInst(ikz_CALL(sym, off, 0), pos);
    return objAppendInst(list, ikz_CALL2(sym, off, 0), pos);
}

}  // namespace kz
