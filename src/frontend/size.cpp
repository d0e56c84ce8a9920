// Widths of constant type codes.
#include "frontend/size.h"

#include "frontend/const.h"

namespace kz {

int nbits_in_type(int type) {
    switch (type) {
    case CONST_INT:
    case CONST_UINT: return 16;
    case CONST_SHORT_LONG:
    case CONST_USHORT_LONG: return 24;
    case CONST_LONG:
    case CONST_ULONG:
    case CONST_FLOAT: return 32;
    // An unlisted code lands here without any error, so a new wider constant type needs its own
    // case above.
    default: return 8;
    }
}

}  // namespace kz
