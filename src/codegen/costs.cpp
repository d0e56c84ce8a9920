// Pure cost and bit functions; see costs.h.
#include "codegen/costs.h"

#include <bit>

namespace kz {

namespace {

// Words of the in-place shift sequence by a count. Every form (data memory
// or stack slot, left or right) takes the same number of words; a count of
// 8 or more clears the byte with one CLRF.
int s_shift8_in_place_words(unsigned count) {
    static const int words[8] = {0, 2, 4, 4, 3, 4, 4, 3};
    return count < 8 ? words[count] : 1;
}

}  // namespace

int okzSHL8InPlaceByConstCost(unsigned count) { return s_shift8_in_place_words(count); }
int okzSHL8InPlaceByConstCost_idx(unsigned count) { return s_shift8_in_place_words(count); }
int okzSHR8InPlaceByConstCost(unsigned count) { return s_shift8_in_place_words(count); }
int okzSHR8InPlaceByConstCost_idx(unsigned count) { return s_shift8_in_place_words(count); }

int log2(uint32_t value) { return std::has_single_bit(value) ? std::countr_zero(value) : -1; }

int count_set_bits(uint32_t value) { return std::popcount(value); }

}  // namespace kz
