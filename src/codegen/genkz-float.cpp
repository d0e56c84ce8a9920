// The store of a floating-point constant.
#include "codegen/genkz-float.h"

#include "codegen/genkz-24.h"
#include "codegen/genkz-8.h"
#include "common/float.h"

namespace kz {

ocode_t *okzMovLiteralFloat(sym_record *dst, int32_t dst_off, int, uint32_t value, src_pos pos) {
    // Stored as the integer of the same bits, without bank selection.
    return okzMOVLong_Gconst(4, dst, dst_off, 0, INT_CONST, get_float_representation(value), 0, pos);
}

}  // namespace kz
