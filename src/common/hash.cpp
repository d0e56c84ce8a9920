// Chained hash table with records stored right behind their nodes.
#include "common/hash.h"

#include <cstdlib>
#include <cstring>

namespace kz {

namespace {

// Sizes are rounded up to the strictest alignment, so that whatever follows a node or the header
// is aligned for any ordinary type. With an alignment of 16, a size of 24 becomes (24 + 15) / 16 *
// 16 = 32.
constexpr size_t s_align = alignof(std::max_align_t);
constexpr size_t s_node_size = (sizeof(hash_node) + s_align - 1) / s_align * s_align;
constexpr size_t s_header_size = (sizeof(hash_table) + s_align - 1) / s_align * s_align;

void *s_record_of(hash_node *node) { return reinterpret_cast<char *>(node) + s_node_size; }
hash_node *s_node_of(void *record) {
    return reinterpret_cast<hash_node *>(static_cast<char *>(record) - s_node_size);
}

int s_default_compare(const void *key, const void *record, int key_size) {
    return memcmp(key, record, static_cast<size_t>(key_size));
}

// calloc leaves the record zeroed, so the fields behind the key start at zero.
hash_node *s_new_node(int record_size) {
    return static_cast<hash_node *>(calloc(1, s_node_size + static_cast<size_t>(record_size)));
}

unsigned s_bucket(hash_table *table, const void *key) {
    return table->hash(key, table->key_size) % static_cast<unsigned>(table->bucket_count);
}

// back holds the address of the pointer that leads to this node, be it a bucket slot or the
// previous node's next. Unlinking therefore needs neither the bucket nor a walk. The node is not
// freed and the count is not changed here.
void s_hash_deletedirect(void *record) {
    hash_node *node = s_node_of(record);
    *node->back = node->next;
    if (node->next) node->next->back = node->back;
}

hash_node **s_inline_buckets(hash_table *table) {
    return reinterpret_cast<hash_node **>(reinterpret_cast<char *>(table) + s_header_size);
}

// Twice the buckets, each chain keeping its order (a chain of the old table
// splits into two of the new one). Without the memory the table stays as
// it is, with longer chains.
void s_grow(hash_table *table) {
    const int old_count = table->bucket_count;
    const int count = old_count * 2;
    hash_node **buckets = static_cast<hash_node **>(calloc(static_cast<size_t>(count), sizeof(hash_node *)));
    if (!buckets) return;
    // Pushing at the head reverses a chain, so each one is reversed first and comes out in its old
    // order. That order matters with duplicate keys, where hash_find must keep returning the
    // newest.
    for (int b = 0; b < old_count; b++) {
        hash_node *reversed = nullptr;
        for (hash_node *node = table->buckets[b], *next; node; node = next) {
            next = node->next;
            node->next = reversed;
            reversed = node;
        }
        for (hash_node *node = reversed, *next; node; node = next) {
            next = node->next;
            // The record stands in for the key here, so a growing table needs a hash function that
            // gives the same value for both.
            unsigned nb = table->hash(s_record_of(node), table->key_size) % static_cast<unsigned>(count);
            node->back = &buckets[nb];
            node->next = buckets[nb];
            if (node->next) node->next->back = &node->next;
            buckets[nb] = node;
        }
    }
    // The first bucket array lies inside the table's own block and must not be freed separately.
    if (table->buckets != s_inline_buckets(table)) free(table->buckets);
    table->buckets = buckets;
    table->bucket_count = count;
}

constexpr int s_max_buckets = 1 << 20;

}  // namespace

// Bytes count as signed, so those from 0x80 up subtract. The bytes 97 and 98 give 97 * 4 + 98 =
// 486.
unsigned hashpjw(const void *key, int key_size) {
    const signed char *p = static_cast<const signed char *>(key);
    unsigned h = 0;
    for (int i = 0; i < key_size; i++) h = (h * 4 + static_cast<unsigned>(static_cast<int>(p[i]))) & 0xFFFFu;
    return h;
}

unsigned hash_string_pjw(const char *s) {
    unsigned h = 0;
    for (; *s; s++) h = (h * 4 + static_cast<unsigned>(static_cast<int>(static_cast<signed char>(*s)))) & 0xFFFFu;
    return h;
}

hash_table *hash_create(int record_size, int key_size, int bucket_count) {
    if (bucket_count < 1) bucket_count = 1;
    size_t size = s_header_size + sizeof(hash_node *) * static_cast<size_t>(bucket_count);
    hash_table *table = static_cast<hash_table *>(calloc(1, size));
    if (!table) return nullptr;
    table->count = 0;
    table->record_size = record_size;
    table->key_size = key_size;
    table->bucket_count = bucket_count;
    table->compare = s_default_compare;
    table->hash = hashpjw;
    table->buckets = s_inline_buckets(table);
    // Without a key size no key is copied into the record, so rehashing from records is off unless
    // hash_set_growing asks for it.
    table->grows = key_size > 0;
    return table;
}

void hash_set_compare(hash_table *table, hash_compare_fn compare) { table->compare = compare; }
// Must be called while the table is empty, since nodes already placed by another hash would be
// looked for in the wrong bucket.
void hash_set_hash(hash_table *table, hash_hash_fn hash) { table->hash = hash; }
void hash_set_growing(hash_table *table) { table->grows = 1; }

// Does not look for an existing key: a duplicate goes to the head of its chain and hides the older
// record until it is deleted. Null means no memory for the node.
void *hash_add(hash_table *table, const void *key) {
    // Growth comes before the bucket is chosen, because the index depends on the bucket count. A
    // table of 32 buckets doubles on the add that finds 64 records.
    if (table->grows && table->count >= 2 * table->bucket_count && table->bucket_count < s_max_buckets)
        s_grow(table);
    hash_node *node = s_new_node(table->record_size);
    if (!node) return nullptr;
    void *record = s_record_of(node);
    if (table->key_size > 0) memcpy(record, key, static_cast<size_t>(table->key_size));
    unsigned b = s_bucket(table, key);
    node->back = &table->buckets[b];
    node->next = table->buckets[b];
    if (node->next) node->next->back = &node->next;
    table->buckets[b] = node;
    table->count++;
    return record;
}

void *hash_find(hash_table *table, const void *key) {
    for (hash_node *node = table->buckets[s_bucket(table, key)]; node; node = node->next) {
        void *record = s_record_of(node);
        if (table->compare(key, record, table->key_size) == 0) return record;
    }
    return nullptr;
}

int hash_delete(hash_table *table, const void *key, hash_record_fn callback) {
    void *record = hash_find(table, key);
    if (!record) return -1;
    // The callback runs while the record is still linked and allocated. It may release what the
    // record points to, but not the record itself, which is freed below.
    if (callback) callback(record);
    table->count--;
    s_hash_deletedirect(record);
    free(s_node_of(record));
    return 0;
}

void hash_deleteall(hash_table *table, hash_record_fn callback) {
    for (int b = 0; b < table->bucket_count; b++) {
        hash_node *node = table->buckets[b];
        while (node) {
            hash_node *next = node->next;
            if (callback) callback(s_record_of(node));
            free(node);
            node = next;
        }
        // Cleared slots leave the table ready for new records, with the bucket count it has grown
        // to.
        table->buckets[b] = nullptr;
    }
    table->count = 0;
}

// Nodes are separate allocations, so records stay valid after the table is gone. A record pointer
// is not the start of its block and cannot be passed to free.
void hash_free_keeping_records(hash_table *table) {
    if (!table) return;
    if (table->buckets != s_inline_buckets(table)) free(table->buckets);
    free(table);
}

void hash_free(hash_table *table, hash_record_fn callback) {
    if (!table) return;
    hash_deleteall(table, callback);
    hash_free_keeping_records(table);
}

}  // namespace kz
