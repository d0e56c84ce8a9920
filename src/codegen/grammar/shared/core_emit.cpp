/*
 * Turns a place kind and a record into a concrete location, then emits the loads, stores and moves
 * for its bytes. Callers first make a location with location_of and pass it to the emitters, which
 * return a new list or extend the one given. Frame slots have no symbol and need the indexed
 * instruction forms, so the emitters test for LOC_STACK before they use a symbol. For banked RAM
 * the store and move loops select the bank once and then address the bytes without selecting it
 * again.
 */
#include "codegen/grammar/shared/core_emit.h"

#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/engine/engine.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

// The pointer kinds ignore the record, since the address is already in the register. A frame slot
// keeps only its offset and has a null symbol.
location location_of(const attrib_record *record, int where) {
    switch (where) {
    case LOC_FSR0: return {where, INDF0sym, 0};
    case LOC_TBLPTR: return {where, TBLPTRLsym, 0};
    case LOC_STACK: return {where, nullptr, record->offset};
    default: return {where, record->sym, record->offset};
    }
}

// Unlike location_of, a frame slot is marked here by the INDF2 symbol, and the traditional frame
// kinds are refused.
wide_location wide_location_of(const attrib_record *record, int where) {
    switch (where) {
    case LOC_ACCESS: return {record->sym, record->offset, 0};
    case LOC_BANKED: return {record->sym, record->offset, 1};
    case LOC_STACK: return {INDF2sym, record->offset, 0};
    case LOC_FSR0: return {INDF0sym, 0, 0};
    case LOC_TBLPTR: return {TBLPTRDEREFsym, 0, 0};
    }
    KZ_ASSERT(!"a wide operand of no known place");
    return {};
}

// The word may be a symbol's address, so it means nothing without the constant's type; callers
// pass the two together.
intptr_t gcnst_word(const attrib_record *record) {
    if (record->gcnst.type == RELOC_CONST) return reinterpret_cast<intptr_t>(record->gcnst.sym);
    return record->gcnst.value;
}

ocode_t *load_w_byte(const location &src, int32_t i, const pcodell_t *p) {
    if (src.where == LOC_STACK) return ocodeInst(ikz_opWF_idx(MOVF, src.offset + i, 0), pos_of(p));
    return okzLoadW(src.sym, src.offset + i, src.where == LOC_BANKED, pos_of(p));
}

ocode_t *store_w(const location &dst, int high, const pcodell_t *p) {
    KZ_ASSERT(dst.where <= LOC_STACK);
    // This one selection also covers byte 1, which is written without another.
    ocode_t *list = dst.where == LOC_BANKED ? okzBanksel(dst.sym, dst.offset, pos_of(p)) : nullptr;
    bool slot = dst.where == LOC_STACK;
    list = objAppendInst(list, slot ? ikz_MOVWF_idx(dst.offset) : ikz_MOVWF(dst.sym, dst.offset, 0), pos_of(p));
    if (high == W_ONLY) return list;
    list = objAppendInst(list, slot ? ikz_CLRF_idx(dst.offset + 1) : ikz_CLRF(dst.sym, dst.offset + 1, 0), pos_of(p));
    // MOVWF and CLRF leave C alone, so RLCF can still rotate it into bit 0 of the cleared byte.
    // With W = 0x2C and C set, the stored value is 0x012C, or 300.
    if (high == W_HIGH_CARRY)
        list = objAppendInst(list, slot ? ikz_opWF_idx(RLCF, dst.offset + 1, 1) : ikz_opWF(RLCF, dst.sym, dst.offset + 1, 1),
                             pos_of(p));
    return list;
}

// Pointer kinds are not accepted on either side. A count of 0 gives an empty list.
ocode_t *move_bytes(const location &src, const location &dst, int32_t n, const pcodell_t *p) {
    KZ_ASSERT(src.where <= LOC_STACK && dst.where <= LOC_STACK && n >= 0);
    ocode_t *list = nullptr;
    if (src.where == LOC_STACK) {
        for (int32_t i = 0; i < n; i++)
            list = objAppend(list, dst.where == LOC_STACK ? okzMovSS(src.offset + i, dst.offset + i, pos_of(p))
                                                          : okzMovSF(src.offset + i, dst.sym, dst.offset + i, pos_of(p)));
        return list;
    }
    if (dst.where != LOC_STACK) return okzMovFFX(n, src.sym, src.offset, dst.sym, dst.offset, pos_of(p));
    // Into a frame slot through W: one bank selection serves every byte.
    if (src.where == LOC_BANKED && n > 0) list = okzBanksel(src.sym, src.offset, pos_of(p));
    // W is overwritten on this path, so it must not hold a live value.
    for (int32_t i = 0; i < n; i++) {
        list = objAppend(list, okzLoadW(src.sym, src.offset + i, 0, pos_of(p)));
        list = objAppendInst(list, ikz_MOVWF_idx(dst.offset + i), pos_of(p));
    }
    return list;
}

ocode_t *store_constant_bytes(ocode_t *list, const location &dst, int n, int kind, intptr_t value, int32_t value_off,
                              const pcodell_t *p) {
    KZ_ASSERT(dst.where == LOC_ACCESS || dst.where == LOC_BANKED);
    bool banked = dst.where == LOC_BANKED;
    if (banked) list = objAppend(list, okzBanksel(dst.sym, dst.offset, pos_of(p)));
    for (int i = 0; i < n; i++) {
        // An address fills three bytes, so with n = 4 bytes 0 to 2 come from the symbol and byte 3
        // is cleared.
        if (kind == RELOC_CONST && i == 3)
            list = objAppendInst(list, ikz_CLRF(dst.sym, dst.offset + i, 0), pos_of(p));
        else
            list = objAppend(list, okzStoreLiteralF(dst.sym, dst.offset + i, banked, kind, value, value_off, i, pos_of(p)));
    }
    return list;
}

}  // namespace kz
