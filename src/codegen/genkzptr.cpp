// Address and FSR loading.
#include "codegen/genkzptr.h"

#include <cstring>

#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "frontend/symtbl.h"

namespace kz {

namespace {

// Maps an FSR number to its low-byte register; the high byte is then reached as offset 1 from it.
// Any number outside 0 to 2 is an internal error.
sym_record *s_fsr_low_reg(int fsr) {
    switch (fsr) {
    case 0: return FSR0Lsym;
    case 1: return FSR1Lsym;
    case 2: return FSR2Lsym;
    default: KZ_ASSERT(0 && "FSR number"); return nullptr;
    }
}

// MOVLW low; MOVWF dst; MOVLW high; MOVWF dst+1.
ocode_t *s_two_bytes(inst_t *low, inst_t *high, sym_record *dst, int32_t dst_off, src_pos pos) {
    ocode_t *list = ocodeInst(low, pos);
    list = objAppendInst(list, ikz_MOVWF(dst, dst_off, 0), pos);
    list = objAppendInst(list, high, pos);
    return objAppendInst(list, ikz_MOVWF(dst, dst_off + 1, 0), pos);
}

}  // namespace

ocode_t *okzLoadFSR(int fsr, sym_record *sym, int32_t off, src_pos pos) {
    // Looked up before the branch, so a bad FSR number is caught even when LFSR makes the register
    // symbol unnecessary.
    sym_record *low = s_fsr_low_reg(fsr);
    if (lfsr_valid) {
        ocode_t *list = ocodeInst(ikz_LFSR(fsr, sym, off), pos);
        // LFSR is a two-word instruction, so its second word must directly follow the first.
        return objAppendInst(list, ikz_LFSR2(fsr, sym, off), pos);
    }
    // Without LFSR the address passes through W, whose old value is lost.
    return s_two_bytes(ikz_LADDRL(sym, off), ikz_LADDRH(sym, off), low, 0, pos);
}

ocode_t *okzLoadScnEndFSR(sym_record *section, int32_t off, int fsr, src_pos pos) {
    sym_record *low = s_fsr_low_reg(fsr);
    KZ_ASSERT(section && section->name && section->name[0] == '.');
    if (lfsr_valid) {
        ocode_t *list = ocodeInst(ikz_LFSRSCNEND(fsr, section, off), pos);
        return objAppendInst(list, ikz_LFSRSCNEND2(fsr, section, off), pos);
    }
    return s_two_bytes(ikz_LSCNENDL(section, off), ikz_LSCNENDH(section, off), low, 0, pos);
}

ocode_t *okzLoadAddressF(int n, sym_record *dst, int32_t dst_off, int, sym_record *src, int32_t src_off, src_pos pos) {
    const char *name = dst->name;
    // The name's fourth character gives the FSR number, so FSR1L loads FSR 1. The pair is loaded
    // whole, and dst_off plays no part.
    if (strncmp(name, "FSR", 3) == 0 && name[3] >= '0' && name[3] <= '2') {
        KZ_ASSERT(n == 2);
        return okzLoadFSR(name[3] - '0', src, src_off, pos);
    }
    // No bank selection is emitted here, so a banked dst needs its bank selected beforehand.
    ocode_t *list = s_two_bytes(ikz_LADDRL(src, src_off), ikz_LADDRH(src, src_off), dst, dst_off, pos);
    if (n == 3) {
        list = objAppendInst(list, ikz_LADDRU(src, src_off), pos);
        list = objAppendInst(list, ikz_MOVWF(dst, dst_off + 2, 0), pos);
    }
    return list;
}

ocode_t *okzLoadStackSymAddress(int32_t k, sym_record *dst, int32_t dst_off, int banked, src_pos pos) {
    if (k == 0) {
        ocode_t *list = okzMovFFX(1, FSR2Lsym, 0, dst, dst_off, pos);
        return objAppend(list, okzMovFFX(1, FSR2Lsym, 1, dst, dst_off + 1, pos));
    }
    // One selection ahead of the sum serves the writes to dst; FSR2L lies in the access bank and
    // is unaffected.
    ocode_t *list = banked ? okzBanksel(dst, dst_off, pos) : nullptr;
    list = objAppendInst(list, ikz_opWF(MOVF, FSR2Lsym, 0, 0), pos);
    list = objAppendInst(list, ikz_ADDLW(k), pos);
    list = objAppendInst(list, ikz_MOVWF(dst, dst_off, 0), pos);
    if (!stack_multi_bank_flag && (k & 0xFF00) == 0) {
        // The stack lies in one bank: FSR2 + k never crosses a page. A
        // negative k (a slot below the frame) still needs its high byte.
        return objAppend(list, okzMovFFX(1, FSR2Lsym, 1, dst, dst_off + 1, pos));
    }
    // MOVWF and MOVLW leave the carry of ADDLW intact for ADDWFC, so no flag-changing instruction
    // may come between. With FSR2 = 0x0210 and k = -3, 0x10 + 0xFD gives 0x0D with carry, then
    // 0x02 + 0xFF + 1 gives 0x02: address 0x020D.
    list = objAppendInst(list, ikz_MOVLW((k >> 8) & 0xFF), pos);
    list = objAppendInst(list, ikz_opWF(ADDWFC, FSR2Lsym, 1, 0), pos);
    return objAppendInst(list, ikz_MOVWF(dst, dst_off + 1, 0), pos);
}

}  // namespace kz
