/*
 * Exercises the PJW hash and the hash table built on records with a key. hash_add returns a record
 * whose value the caller fills in; with a non-zero key size the table copies the key to the
 * record's head itself. With key size zero the tests set hash and compare callbacks before the
 * first add and store the key in the new record themselves. Records with equal keys may coexist,
 * and find and delete both take the latest of them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/hash.h"

using namespace kz;

namespace {

// The key must come first, since a table with a key size stores the key at the record's head.
struct rec {
    int key;
    int value;
};

}  // namespace

TEST(Hash, PjwValues) {
    // h = h * 4 + byte (signed), kept to 16 bits.
    const struct {
        std::vector<signed char> bytes;
        unsigned expected;
    } cases[] = {
        {{}, 0u},
        {{1}, 1u},
        {{1, 2}, 6u},
        {{'a', 'b', 'c'}, (('a' * 4 + 'b') * 4 + 'c') & 0xFFFFu},
        {{-1}, 0xFFFFu},          // 0 * 4 + (-1) kept to 16 bits
        {{1, -128}, (4u - 128u) & 0xFFFFu},
        {{127, 127, 127, 127, 127, 127, 127, 127, 127}, 0u},  // filled below
    };
    for (const auto &c : cases) {
        unsigned want = c.expected;
        // The nine-byte row is recognised by its length and its value computed here by the same
        // recurrence; the 0 in the table is not compared.
        if (c.bytes.size() == 9) {
            unsigned h = 0;
            for (signed char b : c.bytes) h = (h * 4 + static_cast<unsigned>(b)) & 0xFFFFu;
            want = h;
        }
        EXPECT_EQ(hashpjw(c.bytes.data(), static_cast<int>(c.bytes.size())), want);
    }
    EXPECT_EQ(hash_string_pjw("abc"), hashpjw("abc", 3));
    // The byte counts as -1, so the result is -1 kept to 16 bits; read as unsigned it would be
    // 0x00FF.
    EXPECT_EQ(hash_string_pjw("\xff"), 0xFFFFu);
    EXPECT_EQ(hash_string_pjw(""), 0u);
}

TEST(Hash, HighBitBytesHashSigned) {
    int key = 0x80;  // little-endian bytes 80 00 00 00
    // Each of the three zero bytes after 0x80 multiplies by 4, hence the factor 64: -8192 becomes
    // 0xE000, where an unsigned byte would give 0x2000.
    unsigned h = hashpjw(&key, 4);
    // -128 * 64 kept to 16 bits, not 128 * 64
    EXPECT_EQ(h, static_cast<unsigned>(-128 * 64) & 0xFFFFu);
    EXPECT_NE(h, static_cast<unsigned>(128 * 64));
}

TEST(Hash, DuplicateKeysFindLastAddedThenEarlier) {
    hash_table *t = hash_create(sizeof(rec), sizeof(int), 7);
    int k = 42;
    rec *a = static_cast<rec *>(hash_add(t, &k));
    a->value = 1;
    rec *b = static_cast<rec *>(hash_add(t, &k));
    b->value = 2;
    EXPECT_EQ(a->key, 42);
    EXPECT_EQ(t->count, 2);
    EXPECT_EQ(static_cast<rec *>(hash_find(t, &k))->value, 2);
    // Deletion removes the record that a find would return, here b, and so uncovers a.
    EXPECT_EQ(hash_delete(t, &k, nullptr), 0);
    EXPECT_EQ(static_cast<rec *>(hash_find(t, &k))->value, 1);
    EXPECT_EQ(t->count, 1);
    hash_free(t, nullptr);
}

TEST(Hash, DeleteFromMiddleOfBucketChain) {
    // One hash value: every record lands in the same chain, however many
    // buckets the table grows to.
    hash_table *t = hash_create(sizeof(rec), sizeof(int), 1);
    hash_set_hash(t, [](const void *, int) { return 0u; });
    for (int k = 0; k < 5; k++) static_cast<rec *>(hash_add(t, &k))->value = k * 10;
    // Static so that the lambdas can count without a capture. The reset is a separate statement
    // because a static's initialiser runs once, even if the test is repeated in one process.
    static int calls;
    calls = 0;
    int two = 2;
    EXPECT_EQ(hash_delete(t, &two, [](void *) { calls++; }), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hash_find(t, &two), nullptr);
    for (int k : {0, 1, 3, 4}) {
        rec *r = static_cast<rec *>(hash_find(t, &k));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->value, k * 10);
    }
    // Delete head and tail of the chain too.
    int four = 4, zero = 0;
    EXPECT_EQ(hash_delete(t, &four, nullptr), 0);
    EXPECT_EQ(hash_delete(t, &zero, nullptr), 0);
    int missing = 9;
    // A missing key gives -1 and the callback does not run, so calls stays at 1.
    EXPECT_EQ(hash_delete(t, &missing, [](void *) { calls++; }), -1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t->count, 2);
    hash_free(t, nullptr);
}

// A table keyed by its records' heads grows with them: chains stay short,
// every record is found and deleted after the growth, and of two records
// with one key the later one is still found first.
TEST(Hash, KeyedTableGrowsWithItsRecords) {
    hash_table *t = hash_create(sizeof(rec), sizeof(int), 4);
    const int n = 5000;
    for (int k = 0; k < n; k++) static_cast<rec *>(hash_add(t, &k))->value = k;
    int dup = 17;
    static_cast<rec *>(hash_add(t, &dup))->value = -1;
    // 5001 records in at least 2500 buckets make an average chain of about two.
    EXPECT_GE(t->bucket_count, n / 2);
    for (int k = 0; k < n; k++) {
        rec *r = static_cast<rec *>(hash_find(t, &k));
        ASSERT_NE(r, nullptr) << k;
        EXPECT_EQ(r->value, k == dup ? -1 : k);
    }
    EXPECT_EQ(hash_delete(t, &dup, nullptr), 0);
    EXPECT_EQ(static_cast<rec *>(hash_find(t, &dup))->value, dup);
    // The even keys 0 to 4998 go, which leaves the 2500 odd ones, the first 17 among them.
    for (int k = 0; k < n; k += 2) EXPECT_EQ(hash_delete(t, &k, nullptr), 0);
    for (int k = 0; k < n; k++) EXPECT_EQ(hash_find(t, &k) != nullptr, k % 2 == 1) << k;
    EXPECT_EQ(t->count, n / 2);
    hash_free(t, nullptr);
}

TEST(Hash, DeleteAllLeavesUsableTableAndFreeVisitsEveryRecord) {
    hash_table *t = hash_create(sizeof(rec), sizeof(int), 4);
    for (int k = 0; k < 10; k++) hash_add(t, &k);
    static int seen;
    seen = 0;
    hash_deleteall(t, [](void *) { seen++; });
    EXPECT_EQ(seen, 10);
    EXPECT_EQ(t->count, 0);
    int k = 3;
    EXPECT_EQ(hash_find(t, &k), nullptr);
    ASSERT_NE(hash_add(t, &k), nullptr);
    EXPECT_NE(hash_find(t, &k), nullptr);
    // The ten earlier records are already gone, so freeing must visit just the one added after the
    // clearing.
    seen = 0;
    hash_free(t, [](void *) { seen++; });
    EXPECT_EQ(seen, 1);
}

TEST(Hash, KeySizeZeroUsesCallbacks) {
    struct named {
        const char *name;
    };
    hash_table *t = hash_create(sizeof(named), 0, 13);
    hash_set_hash(t, [](const void *key, int) { return hash_string_pjw(static_cast<const char *>(key)); });
    // The key is the bare string given to hash_find while the record is a struct, so the two
    // arguments are read as different types and their order matters.
    hash_set_compare(t, [](const void *key, const void *record, int) {
        return strcmp(static_cast<const char *>(key), static_cast<const named *>(record)->name);
    });
    named *r = static_cast<named *>(hash_add(t, "alpha"));
    EXPECT_EQ(r->name, nullptr);  // nothing copied
    // Must be set before a find reaches this record, because the compare callback passes the name
    // to strcmp.
    r->name = "alpha";
    EXPECT_EQ(hash_find(t, "alpha"), r);
    EXPECT_EQ(hash_find(t, "beta"), nullptr);
    hash_free(t, nullptr);
}

// A table with keys of its own grows once it is allowed to, rehashing each
// record by its own name; without the call it keeps its buckets.
TEST(Hash, TableWithKeysOfItsOwnGrowsWhenAllowed) {
    struct named {
        // Room for the longest name, n2999, and its terminator.
        char name[8];
        int value;
    };
    // The key has the record's own type, so the same function can hash a stored record when the
    // table grows. A callback that expects a bare string, as in the test above, could not.
    auto hash = [](const void *key, int) { return hash_string_pjw(static_cast<const named *>(key)->name); };
    auto compare = [](const void *key, const void *record, int) {
        return strcmp(static_cast<const named *>(key)->name, static_cast<const named *>(record)->name);
    };
    for (bool growing : {false, true}) {
        hash_table *t = hash_create(sizeof(named), 0, 8);
        hash_set_hash(t, hash);
        hash_set_compare(t, compare);
        if (growing) hash_set_growing(t);
        const int n = 3000;
        for (int k = 0; k <= n; k++) {
            named key{};
            snprintf(key.name, sizeof key.name, "n%d", k == n ? 7 : k);  // the last one hides n7
            named *r = static_cast<named *>(hash_add(t, &key));
            *r = key;
            r->value = k;
        }
        EXPECT_EQ(t->bucket_count > 8, growing);
        for (int k = 0; k < n; k++) {
            named key{};
            snprintf(key.name, sizeof key.name, "n%d", k);
            const named *r = static_cast<const named *>(hash_find(t, &key));
            ASSERT_NE(r, nullptr) << k;
            EXPECT_EQ(r->value, k == 7 ? n : k);
        }
        hash_free(t, nullptr);
    }
}
