// Singly linked list of fixed-size records stored inline in its nodes, and
// the append of doubly linked chains of records that carry their own next
// and prev links.
#pragma once

namespace kz {

typedef void (*list_record_fn)(void *record);
typedef int (*list_compare_fn)(const void *record, const void *key);

struct list_node {
    list_node *next;
    // the record follows, max_align_t aligned
};

struct list_header {
    int count;
    int record_size;
    list_node *first;
    list_node *last;
};

list_header *list_create(int record_size);
void list_free(list_header *list, list_record_fn callback);
void list_clear(list_header *list, list_record_fn callback);
void *list_append(list_header *list);
void *list_insert(list_header *list);
void *list_inject(list_header *list, void *record);
void *list_first(list_header *list);
void *list_last(list_header *list);
void *list_next(void *record);
void *list_find(list_header *list, const void *key, list_compare_fn compare);
void list_pop(list_header *list);
void list_delete(list_header *list, void *record);
void move_sym_to_end(list_header *list, const void *key);

// Typed conveniences over the untyped records.
template <class T> T *list_append_t(list_header *l) { return static_cast<T *>(list_append(l)); }
template <class T> T *list_first_t(list_header *l) { return static_cast<T *>(list_first(l)); }
template <class T> T *list_next_t(T *r) { return static_cast<T *>(list_next(r)); }

// Links the chain first..last behind tail, the last record of the doubly
// linked list that starts at head (both null when it is empty, and then head
// becomes first); tail becomes last. The chain's own links are kept, and
// last->next stays as it is.
template <class T> void dlist_append(T *&head, T *&tail, T *first, T *last) {
    first->prev = tail;
    if (tail)
        tail->next = first;
    else
        head = first;
    tail = last;
}
template <class T> void dlist_append(T *&head, T *&tail, T *node) { dlist_append(head, tail, node, node); }

}  // namespace kz
