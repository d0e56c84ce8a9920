// Growable bit sets.
#include "optimizer/optkz_dfa_bitset.h"

#include <cstdlib>
#include <cstring>

#include "common/assert.h"

namespace kz {

namespace {

// Grows the set to at least n words, the new ones zero. The allocation at
// least doubles, so a set filled bit by bit is reallocated a logarithmic
// number of times rather than once per word.
void s_grow(bitset *s, uint32_t n) {
    if (s->nwords >= n) return;
    if (s->capacity < n) {
        // A set with 4 words that needs 5 gets 8; an empty one with no capacity that needs 3 gets
        // exactly 3.
        uint32_t capacity = s->capacity * 2 > n ? s->capacity * 2 : n;
        uint32_t *bits;
        if (s->inline_words) {
            // Inline words are the tail of the header's own allocation, so realloc cannot take
            // them; they are copied out, and that tail stays unused until the set is freed.
            bits = static_cast<uint32_t *>(malloc(capacity * sizeof(uint32_t)));
            KZ_ASSERT(bits != nullptr && "out of memory in the data-flow analysis");
            if (s->nwords) memcpy(bits, s->bits, s->nwords * sizeof(uint32_t));
            s->inline_words = false;
        } else {
            bits = static_cast<uint32_t *>(realloc(s->bits, capacity * sizeof(uint32_t)));
            KZ_ASSERT(bits != nullptr && "out of memory in the data-flow analysis");
        }
        s->bits = bits;
        s->capacity = capacity;
    }
    // Needed even without a reallocation: words between nwords and capacity may be uninitialised,
    // or hold old members after an intersection emptied the set.
    memset(s->bits + s->nwords, 0, (n - s->nwords) * sizeof(uint32_t));
    s->nwords = n;
}

// An empty set with room for n words, in the set's own allocation.
bitset *s_alloc_bitset_words(uint32_t n) {
    static_assert(sizeof(bitset) % alignof(uint32_t) == 0);
    bitset *s = static_cast<bitset *>(malloc(sizeof(bitset) + n * sizeof(uint32_t)));
    KZ_ASSERT(s != nullptr && "out of memory in the data-flow analysis");
    // The words are not initialised, so the set stays empty until the caller fills them and raises
    // nwords.
    s->nwords = 0;
    s->capacity = n;
    s->bits = reinterpret_cast<uint32_t *>(s + 1);
    s->inline_words = true;
    return s;
}

}  // namespace

bitset *alloc_bitset() {
    // Zeroed fields mean null bits and no inline words, so the first growth goes through realloc
    // on a null pointer.
    bitset *s = static_cast<bitset *>(calloc(1, sizeof(bitset)));
    KZ_ASSERT(s != nullptr && "out of memory in the data-flow analysis");
    return s;
}

void free_bitset(bitset *s) {
    if (!s) return;
    if (!s->inline_words) free(s->bits);
    free(s);
}

bitset *copy_bitset(const bitset *s) {
    if (!s || s->nwords == 0) return alloc_bitset();
    bitset *copy = s_alloc_bitset_words(s->nwords);
    memcpy(copy->bits, s->bits, s->nwords * sizeof(uint32_t));
    copy->nwords = s->nwords;
    return copy;
}

void set_bit(bitset *s, uint32_t i) {
    s_grow(s, i / 32 + 1);
    s->bits[i / 32] |= 1u << (i % 32);
}

bool test_bit(const bitset *s, uint32_t i) {
    return s && i / 32 < s->nwords && (s->bits[i / 32] >> (i % 32)) & 1u;
}

void union_bitsets(bitset *a, const bitset *b) {
    if (!b) return;
    s_grow(a, b->nwords);
    for (uint32_t w = 0; w < b->nwords; w++) a->bits[w] |= b->bits[w];
}

void intersect_bitsets(bitset *a, const bitset *b) {
    if (!b || b->nwords == 0) {
        // Inline words cannot be freed apart from the header, so they stay as capacity for later
        // growth.
        if (!a->inline_words) {
            free(a->bits);
            a->bits = nullptr;
            a->capacity = 0;
        }
        a->nwords = 0;
        return;
    }
    if (a->nwords == 0) return;
    s_grow(a, b->nwords);
    for (uint32_t w = 0; w < a->nwords; w++) a->bits[w] = w < b->nwords ? a->bits[w] & b->bits[w] : 0;
}

void intersect_not_bitsets(bitset *a, const bitset *b) {
    if (!b) return;
    // Words of a past the end of b have nothing to lose and stay as they are.
    uint32_t n = a->nwords < b->nwords ? a->nwords : b->nwords;
    for (uint32_t w = 0; w < n; w++) a->bits[w] &= ~b->bits[w];
}

void complement_bitset(bitset *s, uint32_t n) {
    if (!s) return;
    // For n = 40 this is two words and the last mask keeps 8 bits; for n = 32 the second word is
    // masked to zero, which avoids a shift by 32.
    uint32_t words = n / 32 + 1;
    s_grow(s, words);
    // Cuts off words beyond the range when the set was wider.
    s->nwords = words;
    for (uint32_t w = 0; w < words; w++) s->bits[w] = ~s->bits[w];
    s->bits[words - 1] &= (1u << (n % 32)) - 1;
}

bool equal_bitsets(const bitset *a, const bitset *b) {
    if (a->nwords != b->nwords) return false;
    // Empty sets may have null bits, so memcmp is not reached for them.
    return a->nwords == 0 || memcmp(a->bits, b->bits, a->nwords * sizeof(uint32_t)) == 0;
}

}  // namespace kz
