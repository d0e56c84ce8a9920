// The cost and bit functions that rules are priced with.
#include <gtest/gtest.h>

#include "codegen/costs.h"

namespace {

using namespace kz;

TEST(Costs, InPlaceShiftWords) {
    // 8 and more: the byte is cleared with one CLRF.
    const int words[] = {0, 2, 4, 4, 3, 4, 4, 3, 1, 1};
    for (unsigned count = 0; count < std::size(words); count++) {
        EXPECT_EQ(okzSHL8InPlaceByConstCost(count), words[count]) << count;
        EXPECT_EQ(okzSHL8InPlaceByConstCost_idx(count), words[count]) << count;
        EXPECT_EQ(okzSHR8InPlaceByConstCost(count), words[count]) << count;
        EXPECT_EQ(okzSHR8InPlaceByConstCost_idx(count), words[count]) << count;
    }
    // The largest byte count, and log2's -1 as an unsigned count.
    EXPECT_EQ(okzSHL8InPlaceByConstCost(255), 1);
    EXPECT_EQ(okzSHR8InPlaceByConstCost(static_cast<unsigned>(-1)), 1);
}

TEST(Costs, PowersOfTwoAndSetBits) {
    EXPECT_EQ(kz::log2(1), 0);
    EXPECT_EQ(kz::log2(2), 1);
    EXPECT_EQ(kz::log2(0x80), 7);
    EXPECT_EQ(kz::log2(0x80000000u), 31);
    EXPECT_EQ(kz::log2(0), -1);
    EXPECT_EQ(kz::log2(6), -1);
    EXPECT_EQ(kz::log2(0xFFFFFFFFu), -1);
    EXPECT_EQ(count_set_bits(0), 0);
    EXPECT_EQ(count_set_bits(0xF0), 4);
    EXPECT_EQ(count_set_bits(0xFFFFFFFFu), 32);
}

}  // namespace
