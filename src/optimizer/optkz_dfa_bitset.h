// Growable bit sets of non-negative integers.
#pragma once

#include <cstdint>

namespace kz {

// A set of non-negative integers; member i is bit i % 32 of word i / 32.
// The empty set has no words. capacity is the number of words allocated
// (at least nwords), so that a set grown bit by bit reallocates rarely. A
// set made at its full width holds its words in its own allocation
// (inline_words), one allocation instead of two.
struct bitset {
    uint32_t nwords;
    uint32_t capacity;
    uint32_t *bits;
    bool inline_words;
};

bitset *alloc_bitset();
void free_bitset(bitset *s);
bitset *copy_bitset(const bitset *s);
void set_bit(bitset *s, uint32_t i);
bool test_bit(const bitset *s, uint32_t i);
// a := a | b, a := a & b, a := a - b (a null b is the empty set).
void union_bitsets(bitset *a, const bitset *b);
void intersect_bitsets(bitset *a, const bitset *b);
void intersect_not_bitsets(bitset *a, const bitset *b);
// s := [0, n) - s.
void complement_bitset(bitset *s, uint32_t n);
bool equal_bitsets(const bitset *a, const bitset *b);

}  // namespace kz
