// Records of one fixed size, made in great numbers and released one by one
// or never: they are cut from large slabs, with no heap header of their own,
// and a released record waits on the pool's free list for the next request.
#pragma once

#include <cstddef>

namespace kz {

struct record_pool {
    size_t size;       // bytes of one record, a multiple of the pointer size
    void *free_list;   // released records, linked through their first word
    char *next;        // the first record of the newest slab not handed out yet
    char *end;         // the end of that slab
    void *slabs;       // every slab, linked through its first word
    size_t live;       // records handed out and not released
};

// A pool of records of size bytes; nothing is allocated until the first
// request.
constexpr record_pool make_record_pool(size_t size) {
    size_t word = sizeof(void *);
    return record_pool{(size + word - 1) / word * word, nullptr, nullptr, nullptr, nullptr, 0};
}

// A zero-filled record; a failed allocation is the fatal message 101.
void *pool_alloc(record_pool &pool);
// A record whose bytes are whatever they were, for a caller that fills
// every one of them itself.
void *pool_take(record_pool &pool);
// Gives a record back to its pool; null is ignored.
void pool_release(record_pool &pool, void *record);
// Gives the pool's slabs back to the heap when none of its records is in
// use, so that what runs next can have that memory; the pool starts afresh.
void pool_trim(record_pool &pool);

template <class T> T *pool_record(record_pool &pool) { return static_cast<T *>(pool_alloc(pool)); }

}  // namespace kz
