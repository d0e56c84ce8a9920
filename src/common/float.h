// The target's floating-point representation (IEEE 754 single precision).
#pragma once

#include <cstdint>

namespace kz {

uint32_t get_float_representation(uint32_t bits);

}  // namespace kz
