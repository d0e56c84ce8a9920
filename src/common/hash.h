// Chained hash table storing fixed-size records inline in its nodes.
#pragma once

#include <cstddef>

namespace kz {

typedef int (*hash_compare_fn)(const void *key, const void *record, int key_size);
typedef unsigned (*hash_hash_fn)(const void *key, int key_size);
typedef void (*hash_record_fn)(void *record);

struct hash_node {
    hash_node *next;
    hash_node **back;  // the link that points at this node
    // the record follows, max_align_t aligned
};

struct hash_table {
    int count;
    int record_size;
    int key_size;
    int bucket_count;
    hash_compare_fn compare;
    hash_hash_fn hash;
    hash_node **buckets;  // points just behind the header
    int grows;  // doubles its buckets as it fills
};

// A table whose records begin with their key (key_size > 0) doubles its
// buckets as it fills, so its chains stay short however many records it
// holds; one with keys of its own (key_size 0) keeps bucket_count unless
// hash_set_growing is called for it.
hash_table *hash_create(int record_size, int key_size, int bucket_count);
void hash_set_compare(hash_table *table, hash_compare_fn compare);
void hash_set_hash(hash_table *table, hash_hash_fn hash);
// Lets a table with keys of its own grow too: its hash must give for a
// record what it gives for the key the record was added under.
void hash_set_growing(hash_table *table);
void *hash_add(hash_table *table, const void *key);
void *hash_find(hash_table *table, const void *key);
int hash_delete(hash_table *table, const void *key, hash_record_fn callback);
void hash_deleteall(hash_table *table, hash_record_fn callback);
void hash_free(hash_table *table, hash_record_fn callback);
// Frees the table but none of its records, for records that outlive their
// table: each stays where it is until the program ends.
void hash_free_keeping_records(hash_table *table);

unsigned hashpjw(const void *key, int key_size);
unsigned hash_string_pjw(const char *s);

}  // namespace kz
