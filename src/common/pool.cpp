#include "common/pool.h"

#include <cstdlib>
#include <cstring>

#include "common/alloc.h"
#include "common/assert.h"
#include "common/cerror.h"

namespace kz {

namespace {

// Bytes of a slab, its heap header included in the kibibyte: large enough
// that the header is lost in it, and small enough to fit into the holes that
// the compiler's freed syntax tree and scope tables leave in the heap while
// the records are made (larger slabs raised the peak, as the heap grew
// beside those holes instead).
constexpr size_t SLAB_BYTES = 1024 - 16;

void s_new_slab(record_pool &pool) {
    // The first word links the slab into the pool's list; the records follow
    // on the pointer alignment.
    size_t word = sizeof(void *);
    KZ_ASSERT(pool.size > 0);
    // As many whole records as fit (one at least), and no bytes past them.
    size_t count = (SLAB_BYTES - word) / pool.size;
    if (count == 0) count = 1;
    char *slab = static_cast<char *>(malloc(word + count * pool.size));
    if (!slab) post_error(101);
    *reinterpret_cast<void **>(slab) = pool.slabs;
    pool.slabs = slab;
    pool.next = slab + word;
    pool.end = slab + word + count * pool.size;
}

}  // namespace

void *pool_take(record_pool &pool) {
    if (records_on_heap) return zalloc(pool.size);
    pool.live++;
    void *record;
    if (pool.free_list) {
        record = pool.free_list;
        pool.free_list = *static_cast<void **>(record);
    } else {
        if (pool.next == pool.end) s_new_slab(pool);
        record = pool.next;
        pool.next += pool.size;
    }
    return record;
}

void *pool_alloc(record_pool &pool) {
    void *record = pool_take(pool);
    if (!records_on_heap) memset(record, 0, pool.size);
    return record;
}

void pool_release(record_pool &pool, void *record) {
    if (!record) return;
    if (records_on_heap) {
        free(record);
        return;
    }
    *static_cast<void **>(record) = pool.free_list;
    pool.free_list = record;
    pool.live--;
}

void pool_trim(record_pool &pool) {
    if (pool.live != 0) return;
    while (pool.slabs) {
        void *next = *static_cast<void **>(pool.slabs);
        free(pool.slabs);
        pool.slabs = next;
    }
    pool.free_list = nullptr;
    pool.next = pool.end = nullptr;
}

}  // namespace kz
