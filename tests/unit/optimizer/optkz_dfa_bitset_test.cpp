// Bit sets.
#include "optimizer/optkz_dfa_bitset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace optimizer_test {
namespace {

using namespace kz;

// Lists the set bits in ascending order, separated by blanks; a null set and an empty one both
// give an empty string. The loop covers the whole width, 32 bits for each word in nwords.
std::string members(const bitset *s) {
    std::string out;
    for (uint32_t i = 0; s && i < 32 * s->nwords; i++)
        if (test_bit(s, i)) out += (out.empty() ? "" : " ") + std::to_string(i);
    return out;
}

// The caller owns the set and has to free it.
bitset *set_of(std::initializer_list<uint32_t> bits) {
    bitset *s = alloc_bitset();
    for (uint32_t b : bits) set_bit(s, b);
    return s;
}

TEST(BitSets, Operations) {
    bitset *a = set_of({1, 40});
    // Bit 40 lies in the second word, so a is two words wide and b only one; the operations below
    // have to cope with unequal widths.
    bitset *b = set_of({1, 2});
    union_bitsets(a, b);
    EXPECT_EQ(members(a), "1 2 40");
    intersect_not_bitsets(a, b);
    EXPECT_EQ(members(a), "40");
    intersect_bitsets(a, b);
    EXPECT_EQ(a->nwords, 2u) << "words beyond the other operand are cleared, not dropped";
    EXPECT_EQ(members(a), "");
    intersect_bitsets(a, nullptr);
    EXPECT_EQ(a->nwords, 0u) << "an empty operand empties the set";
    complement_bitset(a, 0);
    EXPECT_EQ(a->nwords, 1u);
    EXPECT_EQ(members(a), "");
    // Complements within the first 35 bits, which leaves 0 to 34 without 1 and 2. Bits 32 to 34
    // lie beyond b's single word, so the set has to grow to two.
    complement_bitset(b, 35);
    EXPECT_EQ(b->nwords, 2u);
    std::string expected;
    for (int i = 0; i < 35; i++)
        if (i != 1 && i != 2) expected += (expected.empty() ? "" : " ") + std::to_string(i);
    EXPECT_EQ(members(b), expected);
    bitset *c = copy_bitset(nullptr);
    EXPECT_EQ(c->nwords, 0u);
    free_bitset(a);
    free_bitset(b);
    free_bitset(c);
}

// A copy is made at the width of its original; it must grow past that width
// keeping its members, and be emptied and filled again, apart from the
// original.
TEST(BitSets, CopiesGrowAndEmptyApartFromTheOriginal) {
    bitset *a = set_of({3, 33});
    bitset *copy = copy_bitset(a);
    EXPECT_EQ(copy->nwords, 2u);
    EXPECT_EQ(members(copy), "3 33");
    set_bit(copy, 200);
    set_bit(copy, 5000);
    EXPECT_EQ(members(copy), "3 33 200 5000");
    EXPECT_EQ(members(a), "3 33") << "the original is untouched";

    bitset *again = copy_bitset(a);
    intersect_bitsets(again, nullptr);
    EXPECT_EQ(again->nwords, 0u);
    // Bit 3 shared the first word with bit 1 before the emptying and must not come back.
    set_bit(again, 1);
    EXPECT_EQ(members(again), "1") << "words left from before the emptying are cleared";
    union_bitsets(again, copy);
    EXPECT_EQ(members(again), "1 3 33 200 5000");
    bitset *empty = set_of({});
    union_bitsets(empty, again);
    EXPECT_TRUE(equal_bitsets(empty, again));
    for (bitset *s : {a, copy, again, empty}) free_bitset(s);
}

}  // namespace
}  // namespace optimizer_test
