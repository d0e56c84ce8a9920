// Singly linked list with records stored right behind their nodes.
#include "common/list.h"

#include <cstddef>
#include <cstdlib>

#include "common/assert.h"

namespace kz {

namespace {

constexpr size_t s_align = alignof(std::max_align_t);
// Rounds the node's size up to a multiple of the strictest alignment, so that the record behind it
// is aligned too: 8 bytes at an alignment of 16 give (8 + 15) / 16 * 16 = 16.
constexpr size_t s_node_size = (sizeof(list_node) + s_align - 1) / s_align * s_align;

void *s_record_of(list_node *node) { return reinterpret_cast<char *>(node) + s_node_size; }
// Holds only for a pointer that s_record_of gave, since it just steps back by the same distance.
list_node *s_node_of(void *record) {
    return reinterpret_cast<list_node *>(static_cast<char *>(record) - s_node_size);
}

list_node *s_new_listnode(int record_size) {
    // The zeroed memory gives the node a null next, which list_append relies on to end the chain,
    // and the caller a record of zero bytes.
    return static_cast<list_node *>(calloc(1, s_node_size + static_cast<size_t>(record_size)));
}

// Unlinks node, whose predecessor is prev (null when it is the first).
void s_unlink(list_header *list, list_node *node, list_node *prev) {
    if (prev)
        prev->next = node->next;
    else
        list->first = node->next;
    // When the only node leaves, prev is null, so last becomes null along with first.
    if (list->last == node) list->last = prev;
    // move_sym_to_end links the node in again as the last one, where a stale next would close the
    // chain into a loop.
    node->next = nullptr;
}

}  // namespace

list_header *list_create(int record_size) {
    list_header *list = static_cast<list_header *>(calloc(1, sizeof(list_header)));
    if (!list) return nullptr;
    list->record_size = record_size;
    return list;
}

void list_clear(list_header *list, list_record_fn callback) {
    list_node *node = list->first;
    while (node) {
        // Read before the callback and the free, as the node is gone after them.
        list_node *next = node->next;
        if (callback) callback(s_record_of(node));
        free(node);
        node = next;
    }
    // The header stays usable, so records can be added again after a clear.
    list->first = list->last = nullptr;
    list->count = 0;
}

void list_free(list_header *list, list_record_fn callback) {
    if (!list) return;
    list_clear(list, callback);
    free(list);
}

void *list_append(list_header *list) {
    list_node *node = s_new_listnode(list->record_size);
    if (!node) return nullptr;
    if (list->last)
        list->last->next = node;
    else
        list->first = node;
    list->last = node;
    list->count++;
    return s_record_of(node);
}

void *list_insert(list_header *list) {
    list_node *node = s_new_listnode(list->record_size);
    if (!node) return nullptr;
    node->next = list->first;
    list->first = node;
    if (!list->last) list->last = node;
    list->count++;
    return s_record_of(node);
}

void *list_inject(list_header *list, void *record) {
    if (!record) return list_insert(list);
    list_node *after = nullptr;
    // The walk proves that the record belongs to this list; for one that does not, null is
    // returned before anything is allocated or changed.
    for (list_node *n = list->first; n; n = n->next)
        if (n == s_node_of(record)) {
            after = n;
            break;
        }
    if (!after) return nullptr;
    list_node *node = s_new_listnode(list->record_size);
    if (!node) return nullptr;
    node->next = after->next;
    after->next = node;
    // Behind the last node the new one becomes the end, or the next list_append would overwrite
    // its link.
    if (list->last == after) list->last = node;
    list->count++;
    return s_record_of(node);
}

void *list_first(list_header *list) { return list->first ? s_record_of(list->first) : nullptr; }
void *list_last(list_header *list) { return list->last ? s_record_of(list->last) : nullptr; }

void *list_next(void *record) {
    // Needs no header, but the record must still be in its list: when deleting during a walk,
    // fetch the next record first.
    list_node *next = s_node_of(record)->next;
    return next ? s_record_of(next) : nullptr;
}

void *list_find(list_header *list, const void *key, list_compare_fn compare) {
    // Goes from the front and compares record first, key second; of several matches the earliest
    // is returned.
    for (list_node *n = list->first; n; n = n->next)
        if (compare(s_record_of(n), key) == 0) return s_record_of(n);
    return nullptr;
}

void list_pop(list_header *list) {
    list_node *node = list->first;
    if (!node) return;
    s_unlink(list, node, nullptr);
    list->count--;
    free(node);
}

void list_delete(list_header *list, void *record) {
    list_node *target = s_node_of(record);
    list_node *prev = nullptr;
    // A node has no link back, so prev trails one step behind n for s_unlink. A record that is not
    // in the list leaves it unchanged.
    for (list_node *n = list->first; n; prev = n, n = n->next) {
        if (n == target) {
            s_unlink(list, n, prev);
            list->count--;
            free(n);
            return;
        }
    }
}

void move_sym_to_end(list_header *list, const void *key) {
    KZ_ASSERT(list != nullptr);
    KZ_ASSERT(key != nullptr);
    list_node *prev = nullptr;
    for (list_node *n = list->first; n; prev = n, n = n->next) {
        // The record's first bytes are read as a pointer and compared by address, not by content,
        // so the records of such a list must begin with a pointer.
        if (*static_cast<void **>(s_record_of(n)) == key) {
            s_unlink(list, n, prev);
            // Tested after the unlinking: last is null here when the node was the only one, and
            // first must then be set again. The node is relinked, not copied, so the record keeps
            // its address and count stays right.
            if (list->last)
                list->last->next = n;
            else
                list->first = n;
            list->last = n;
            return;
        }
    }
}

}  // namespace kz
