/*
 * Tests two kinds of list. In the first, a list_header owns its records: append, insert and inject
 * return a record for the caller to fill, and list_free releases them all, with a callback for
 * each if one is given. In the second the caller holds the head and tail pointers, and
 * dlist_append links the caller's own nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/list.h"

using namespace kz;

TEST(List, Operations) {
    list_header *l = list_create(sizeof(int));
    EXPECT_EQ(list_first(l), nullptr);
    EXPECT_EQ(list_last(l), nullptr);
    *static_cast<int *>(list_append(l)) = 1;
    // Popping the sole record must reset both ends as well as the count, or the next append would
    // link to a record that is gone.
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
    // The position must be a record of this list; a foreign pointer adds nothing and gives null. A
    // null position is valid and puts the record at the front.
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
    // A compare result of 0 means a match. This one returns 1 each time, so the search visits all
    // five records and finds none.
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

// The records hold pointers, and a record is picked by the pointer stored in it, not by its own
// address.
TEST(List, MoveSymToEnd) {
    int a, b, c;
    list_header *l = list_create(sizeof(void *));
    *static_cast<void **>(list_append(l)) = &a;
    // Moving the sole record must leave it both first and last.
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
    // A pointer that is not in the list is not added.
    move_sym_to_end(l, &d);
    EXPECT_EQ(l->count, 3);
    list_free(l, nullptr);
}

namespace {

// The links are part of the node, so the nodes can sit in a local array and there is nothing to
// free.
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
    // Inserting at the front turns the backward walk into forward order, so both strings agree
    // when the two directions visit the same nodes.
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
    // The chain is linked inside before it is appended; the call gets its first and last node and
    // joins it to the old tail, node 2.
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
