// The target stores floats in the host's IEEE 754 single-precision format.
#include "common/float.h"

namespace kz {

uint32_t get_float_representation(uint32_t bits) { return bits; }

}  // namespace kz
