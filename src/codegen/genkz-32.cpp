// Emission helpers for 4-byte values only.
#include "codegen/genkz-32.h"

#include "codegen/genkz-24.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz-float.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "options/build.h"
#include "options/options.h"

namespace kz {

ocode_t *okzCom32(sym_record *dst, int32_t dst_off, int dst_banked, sym_record *src, int32_t src_off, int src_banked,
                  src_pos pos) {
    ocode_t *list = nullptr;
    for (int i = 0; i < 4; i++) {
        if (src_banked) list = objAppend(list, okzBanksel(src, src_off + i, pos));
        list = objAppendInst(list, ikz_opWF(COMF, src, src_off + i, 0), pos);
        if (dst_banked) list = objAppend(list, okzBanksel(dst, dst_off + i, pos));
        list = objAppend(list, okzMovWF(dst, dst_off + i, 0, pos));
    }
    return list;
}

ocode_t *okzLoadLiteral32(sym_record *dst, int32_t dst_off, int dst_banked, int kind, intptr_t value, int,
                          src_pos pos) {
    // Without the extended instruction set there is no literal-offset frame
    // operand: frame values are reached through the grammar's PLUSW2 and
    // INDF2 rules.
    KZ_ASSERT((this_build.extended_instruction_set || dst) && "a frame-slot destination in the traditional build");
    if (kind == FLOAT_CONST)
        return okzMovLiteralFloat(dst, dst_off, dst_banked, static_cast<uint32_t>(value), pos);
    KZ_ASSERT(kind == INT_CONST);
    return okzMOVLong_Gconst(4, dst, dst_off, 0, INT_CONST, value, 0, pos);
}

}  // namespace kz
