// Pure cost and bit functions of the emission layer that the instruction
// selector also prices rules with: the program words of an in-place 8-bit
// shift by a constant, and the power-of-two and bit-count tests of constants.
#pragma once

#include <cstdint>

namespace kz {

// Program words of x <<= count (x >>= count) done in place on a byte in
// data memory (the _idx forms: on a stack-frame slot [k]): 0 for a count of
// 0, one CLRF for 8 and more.
int okzSHL8InPlaceByConstCost(unsigned count);
int okzSHL8InPlaceByConstCost_idx(unsigned count);
int okzSHR8InPlaceByConstCost(unsigned count);
int okzSHR8InPlaceByConstCost_idx(unsigned count);

// k when the value is 2 to the power k, else -1 (also for 0).
int log2(uint32_t value);
// The number of one bits among the 32 bits of the value.
int count_set_bits(uint32_t value);

}  // namespace kz
