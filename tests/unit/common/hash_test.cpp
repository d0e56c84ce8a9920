#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/float.h"
#include "common/hash.h"
#include "common/list.h"
#include "common/strutil.h"

using namespace kz;

namespace {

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
        if (c.bytes.size() == 9) {
            unsigned h = 0;
            for (signed char b : c.bytes) h = (h * 4 + static_cast<unsigned>(b)) & 0xFFFFu;
            want = h;
        }
        EXPECT_EQ(hashpjw(c.bytes.data(), static_cast<int>(c.bytes.size())), want);
    }
    EXPECT_EQ(hash_string_pjw("abc"), hashpjw("abc", 3));
    EXPECT_EQ(hash_string_pjw("\xff"), 0xFFFFu);
    EXPECT_EQ(hash_string_pjw(""), 0u);
}

TEST(Hash, HighBitBytesHashSigned) {
    int key = 0x80;  // little-endian bytes 80 00 00 00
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
    EXPECT_GE(t->bucket_count, n / 2);
    for (int k = 0; k < n; k++) {
        rec *r = static_cast<rec *>(hash_find(t, &k));
        ASSERT_NE(r, nullptr) << k;
        EXPECT_EQ(r->value, k == dup ? -1 : k);
    }
    EXPECT_EQ(hash_delete(t, &dup, nullptr), 0);
    EXPECT_EQ(static_cast<rec *>(hash_find(t, &dup))->value, dup);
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
    hash_set_compare(t, [](const void *key, const void *record, int) {
        return strcmp(static_cast<const char *>(key), static_cast<const named *>(record)->name);
    });
    named *r = static_cast<named *>(hash_add(t, "alpha"));
    EXPECT_EQ(r->name, nullptr);  // nothing copied
    r->name = "alpha";
    EXPECT_EQ(hash_find(t, "alpha"), r);
    EXPECT_EQ(hash_find(t, "beta"), nullptr);
    hash_free(t, nullptr);
}

// A table with keys of its own grows once it is allowed to, rehashing each
// record by its own name; without the call it keeps its buckets.
TEST(Hash, TableWithKeysOfItsOwnGrowsWhenAllowed) {
    struct named {
        char name[8];
        int value;
    };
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

TEST(List, Operations) {
    list_header *l = list_create(sizeof(int));
    EXPECT_EQ(list_first(l), nullptr);
    EXPECT_EQ(list_last(l), nullptr);
    *static_cast<int *>(list_append(l)) = 1;
    list_pop(l);
    EXPECT_EQ(l->count, 0);
    EXPECT_EQ(l->first, nullptr);
    EXPECT_EQ(l->last, nullptr);
    int *one = static_cast<int *>(list_append(l));
    *one = 1;
    EXPECT_EQ(list_first(l), one);
    EXPECT_EQ(list_last(l), one);
    *static_cast<int *>(list_append(l)) = 3;
    *static_cast<int *>(list_insert(l)) = 0;
    *static_cast<int *>(list_inject(l, one)) = 2;
    int outside = 7;
    EXPECT_EQ(list_inject(l, &outside), nullptr);
    *static_cast<int *>(list_inject(l, nullptr)) = -1;
    std::vector<int> seen;
    for (int *r = static_cast<int *>(list_first(l)); r; r = static_cast<int *>(list_next(r))) seen.push_back(*r);
    EXPECT_EQ(seen, (std::vector<int>{-1, 0, 1, 2, 3}));
    EXPECT_EQ(l->count, 5);

    // Deleting the last makes its predecessor the last.
    list_delete(l, list_last(l));
    EXPECT_EQ(*static_cast<int *>(list_last(l)), 2);
    *static_cast<int *>(list_append(l)) = 9;
    seen.clear();
    for (int *r = static_cast<int *>(list_first(l)); r; r = static_cast<int *>(list_next(r))) seen.push_back(*r);
    EXPECT_EQ(seen, (std::vector<int>{-1, 0, 1, 2, 9}));

    static int visits;
    visits = 0;
    EXPECT_EQ(list_find(l, nullptr, [](const void *, const void *) { return ++visits, 1; }), nullptr);
    EXPECT_EQ(visits, 5);
    int key = 2;
    int *found = static_cast<int *>(
        list_find(l, &key, [](const void *r, const void *k) { return *static_cast<const int *>(r) - *static_cast<const int *>(k); }));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, 2);
    list_delete(l, &outside);  // not in the list: nothing changes
    EXPECT_EQ(l->count, 5);
    visits = 0;
    list_free(l, [](void *) { visits++; });
    EXPECT_EQ(visits, 5);
}

TEST(List, MoveSymToEnd) {
    int a, b, c;
    list_header *l = list_create(sizeof(void *));
    *static_cast<void **>(list_append(l)) = &a;
    move_sym_to_end(l, &a);
    EXPECT_EQ(l->count, 1);
    EXPECT_EQ(*static_cast<void **>(list_first(l)), &a);
    EXPECT_EQ(list_first(l), list_last(l));
    *static_cast<void **>(list_append(l)) = &b;
    *static_cast<void **>(list_append(l)) = &c;
    move_sym_to_end(l, &a);
    std::vector<void *> order;
    for (void **r = static_cast<void **>(list_first(l)); r; r = static_cast<void **>(list_next(r))) order.push_back(*r);
    EXPECT_EQ(order, (std::vector<void *>{&b, &c, &a}));
    int d;
    move_sym_to_end(l, &d);
    EXPECT_EQ(l->count, 3);
    list_free(l, nullptr);
}

namespace {

struct dnode {
    int value;
    dnode *next;
    dnode *prev;
};

// The values forward from head and backward from tail, each link checked
// against its partner.
std::string walk(const dnode *head, const dnode *tail) {
    std::string forward, backward;
    for (const dnode *n = head; n; n = n->next) {
        if (n->next) {
            EXPECT_EQ(n->next->prev, n);
        }
        forward += std::to_string(n->value);
    }
    for (const dnode *n = tail; n; n = n->prev) backward.insert(0, std::to_string(n->value));
    EXPECT_EQ(forward, backward);
    return forward;
}

}  // namespace

// Single records onto an empty and a filled list, then a chain of two whose
// inner links are kept.
TEST(List, DoublyLinkedAppend) {
    dnode n[5] = {{1, nullptr, nullptr}, {2, nullptr, nullptr}, {3, nullptr, nullptr}, {4, nullptr, nullptr},
                  {5, nullptr, nullptr}};
    dnode *head = nullptr, *tail = nullptr;
    dlist_append(head, tail, &n[0]);
    EXPECT_EQ(head, &n[0]);
    EXPECT_EQ(tail, &n[0]);
    EXPECT_EQ(n[0].prev, nullptr);
    dlist_append(head, tail, &n[1]);
    EXPECT_EQ(walk(head, tail), "12");
    n[2].next = &n[3];
    n[3].prev = &n[2];
    dlist_append(head, tail, &n[2], &n[3]);
    EXPECT_EQ(head, &n[0]);
    EXPECT_EQ(tail, &n[3]);
    EXPECT_EQ(walk(head, tail), "1234");
    dnode *other_head = nullptr, *other_tail = nullptr;
    dlist_append(other_head, other_tail, &n[4]);
    EXPECT_EQ(walk(other_head, other_tail), "5");
}

TEST(Strutil, StrcatdynGrowsInBlocks) {
    char *s = strcatdyn(nullptr, "");
    EXPECT_STREQ(s, "");
    std::string a511(511, 'a');
    s = strcatdyn(s, a511.c_str());
    EXPECT_EQ(strlen(s), 511u);
    s = strcatdyn(s, "b");  // needs 513 bytes: grows to 1024
    EXPECT_EQ(strlen(s), 512u);
    std::string more(511, 'c');  // 512 characters count as two blocks
    s = strcatdyn(s, more.c_str());
    EXPECT_EQ(strlen(s), 1023u);
    s = strcatdyn(s, "dd");
    EXPECT_EQ(strlen(s), 1025u);
    EXPECT_EQ(std::string(s), a511 + "b" + more + "dd");
    free(s);
}

TEST(Strutil, Strstrip) {
    const struct {
        const char *in, *out;
    } cases[] = {{"  name  ", "name"}, {"", ""}, {"   ", ""}, {"\tx y\n", "x y"}, {"abc", "abc"}};
    for (const auto &c : cases) {
        std::string buf = c.in;
        std::vector<char> v(buf.begin(), buf.end());
        v.push_back('\0');
        EXPECT_STREQ(strstrip(v.data()), c.out);
    }
}

TEST(Float, RepresentationIsIeeeSingle) {
    float one = 1.0f;
    uint32_t bits;
    memcpy(&bits, &one, 4);
    EXPECT_EQ(bits, 0x3F800000u);
    EXPECT_EQ(get_float_representation(bits), 0x3F800000u);
}
