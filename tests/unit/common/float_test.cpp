/*
 * Pins 1.0f to the bits 0x3F800000, which get_float_representation must hand back unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "common/float.h"

using namespace kz;

TEST(Float, RepresentationIsIeeeSingle) {
    float one = 1.0f;
    uint32_t bits;
    memcpy(&bits, &one, 4);
    EXPECT_EQ(bits, 0x3F800000u);
    EXPECT_EQ(get_float_representation(bits), 0x3F800000u);
}
