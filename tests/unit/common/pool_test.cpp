/*
 * Takes record pools through their whole cycle: make_record_pool fixes the record size, pool_alloc
 * and the typed pool_record hand out zero-filled records, pool_release takes them back, and
 * pool_trim gives up slabs. The tests write patterns or indexes into records and read them back
 * later, so storage shared by two live records shows as a wrong value. Each test builds its own
 * pool, and a record goes back to the pool that served it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "common/pool.h"

using namespace kz;

namespace {

struct record {
    record *next;
    int32_t value;
    char bytes[20];
};

bool is_zero(const void *p, size_t n) {
    const unsigned char *b = static_cast<const unsigned char *>(p);
    for (size_t i = 0; i < n; i++)
        if (b[i]) return false;
    return true;
}

}  // namespace

TEST(RecordPool, RecordsAreZeroDistinctAndAlignedAcrossSlabs) {
    record_pool pool = make_record_pool(sizeof(record));
    EXPECT_EQ(pool.size % sizeof(void *), 0u);
    EXPECT_GE(pool.size, sizeof(record));
    // Enough records for several slabs; each is written whole so that an
    // overlap shows as a changed neighbour.
    std::vector<record *> records;
    for (int i = 0; i < 10000; i++) {
        record *r = pool_record<record>(pool);
        ASSERT_TRUE(is_zero(r, sizeof *r)) << i;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(r) % alignof(record), 0u);
        // The fill also overwrites next and value, so value has to be set after it; the later loop
        // compares that index.
        memset(r, 0xA5, sizeof *r);
        r->value = i;
        records.push_back(r);
    }
    std::set<record *> distinct(records.begin(), records.end());
    EXPECT_EQ(distinct.size(), records.size());
    for (int i = 0; i < 10000; i++) EXPECT_EQ(records[i]->value, i);
    for (record *r : records) pool_release(pool, r);
}

// Records of every size, those larger than a kibibyte slab too: distinct,
// aligned and whole, however many slabs they take.
TEST(RecordPool, RecordsOfAnySizeDoNotOverlap) {
    for (size_t size : {8u, 24u, 104u, 144u, 344u, 1500u}) {
        record_pool pool = make_record_pool(size);
        std::vector<unsigned char *> records;
        for (int i = 0; i < 300; i++) {
            auto *r = static_cast<unsigned char *>(pool_alloc(pool));
            ASSERT_TRUE(is_zero(r, size)) << size << " " << i;
            EXPECT_EQ(reinterpret_cast<uintptr_t>(r) % sizeof(void *), 0u);
            // The pattern wraps after 256 records: record 256 holds 0 like record 0, and record
            // 299 holds 43. Records handed out one after another still differ, so an overlap
            // between them shows in the first or last byte checked below.
            memset(r, i & 0xFF, size);
            records.push_back(r);
        }
        for (int i = 0; i < 300; i++) {
            EXPECT_EQ(records[i][0], i & 0xFF) << size << " " << i;
            EXPECT_EQ(records[i][size - 1], i & 0xFF) << size << " " << i;
        }
        for (unsigned char *r : records) pool_release(pool, r);
    }
}

// Trimming gives the slabs back only once no record is in use; records in
// use stay whole, and the pool serves again after a trim.
TEST(RecordPool, TrimKeepsRecordsInUse) {
    record_pool pool = make_record_pool(sizeof(record));
    std::vector<record *> records;
    for (int i = 0; i < 100; i++) {
        records.push_back(pool_record<record>(pool));
        records.back()->value = i;
    }
    for (int i = 0; i < 99; i++) pool_release(pool, records[i]);
    pool_trim(pool);
    EXPECT_EQ(records[99]->value, 99);
    record *more = pool_record<record>(pool);
    // Equal pointers would mean that the trim had made a record still in use available again.
    EXPECT_NE(more, records[99]);
    pool_release(pool, more);
    pool_release(pool, records[99]);
    pool_trim(pool);
    // Record 99 and the extra one are both released by now, so nothing is in use and the slab list
    // must be empty.
    EXPECT_EQ(pool.slabs, nullptr);
    record *fresh = pool_record<record>(pool);
    EXPECT_TRUE(is_zero(fresh, sizeof *fresh));
    pool_release(pool, fresh);
    pool_trim(pool);
}

TEST(RecordPool, ReleasedRecordsComeBackZeroFilled) {
    record_pool pool = make_record_pool(sizeof(record));
    std::vector<record *> first;
    for (int i = 0; i < 5; i++) {
        record *r = pool_record<record>(pool);
        // Dirtying every byte, next included, means that storage reused in the second loop can
        // read as zero only if the pool cleared it.
        memset(r, 0xFF, sizeof *r);
        first.push_back(r);
    }
    for (record *r : first) pool_release(pool, r);
    pool_release(pool, nullptr);  // ignored
    for (int i = 0; i < 5; i++) {
        record *r = pool_record<record>(pool);
        EXPECT_TRUE(is_zero(r, sizeof *r)) << i;
        pool_release(pool, r);
    }
}
