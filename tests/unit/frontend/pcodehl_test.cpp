/*
 * Checks syntax tree nodes and type specifier lists: making, printing, chaining, copying, keeping
 * and releasing them. A tree owns what hangs below it, so the tests free only its root, and a
 * string put in a payload has to come from the heap. Specifier lists differ: freeing one leaves
 * the payload of its nodes alone. Release is observed in two ways: hl_live_nodes counts the nodes,
 * and a wrapper around free logs the blocks released while logging is switched on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "frontend/pcodehl.h"
#include "frontend/tree_fixture.h"

using namespace kz;
using kz_test::capture_stdout;

using kz_test::codes_of;
using kz_test::list_of;

TEST(SyntaxTree, OpcodeTableNamesEveryCodeInOrder) {
    std::vector<std::string> names;
    int expected_code = H_NOP;
    const opcode_name *row = opcodenames;
    // The table ends at a row with a null name. Codes must rise by one from H_NOP, which is what
    // lets names[code - H_NOP] below find the right row.
    for (; row->name; row++, expected_code++) {
        EXPECT_EQ(row->code, expected_code);
        names.push_back(row->name);
    }
    EXPECT_EQ(row->code, 0);
    ASSERT_EQ(names.size(), 81u);
    EXPECT_EQ(names[H_IF - H_NOP], "H_IF");
    EXPECT_EQ(names[H_ASSIGN - H_NOP], "H_ASSIGN");
    EXPECT_EQ(names[H_IDENT - H_NOP], "H_IDENT");
    EXPECT_EQ(names[H_DEF - H_NOP], "H_DEF");
    EXPECT_EQ(names.back(), "H_ITTYPE");
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(SyntaxTree, NewNodeKeepsItsFileNameSharedWithItsFile) {
    char file[] = "a.c";
    pcodehl *left = new_pcodehl(H_NOP, nullptr, nullptr, {1, file});
    pcodehl *node = new_pcodehl(H_ADD, left, nullptr, {2, file});
    // Changing the caller's buffer after both nodes exist shows that they hold a copy: they must
    // still say a.c.
    file[0] = 'X';
    EXPECT_EQ(node->opcode, H_ADD);
    EXPECT_EQ(node->left, left);
    EXPECT_EQ(node->right, nullptr);
    EXPECT_EQ(node->next, nullptr);
    EXPECT_EQ(node->line, 2);
    EXPECT_STREQ(node->file, "a.c");
    EXPECT_EQ(node->file, left->file);  // one copy per name
    pcodehl *other = new_pcodehl(H_NOP, nullptr, nullptr, {1, "b.c"});
    EXPECT_NE(other->file, node->file);
    hl_free_ast(other);
    hl_free_ast(node);
    // An operator's node ends before the payload; a leaf's payload starts zero.
    pcodehl *leaf = new_pcodehl(H_CNST, nullptr, nullptr, {1, "a.c"});
    for (hl_word w : leaf->data) EXPECT_EQ(w, 0);
    hl_free_ast(leaf);
}

TEST(SyntaxTree, PrintShowsFileLineAndIndentedOpcodes) {
    pcodehl *one = new_pcodehl(H_NOP, nullptr, nullptr, {3, "a.c"});
    // The file name is padded on the left to 10 columns and the line number to 4. Longer values
    // are not cut: below, 12345 and the 18 characters of a-very-long-name.c simply widen their
    // row.
    EXPECT_EQ(capture_stdout([&] { hl_print_ast(one); }), "       a.c:   3: H_NOP\n");
    hl_free_ast(one);

    pcodehl *x = new_pcodehl(H_IDENT, nullptr, nullptr, {12, "prog.c"});
    pcodehl *c = new_pcodehl(H_CNST, nullptr, nullptr, {12, "prog.c"});
    pcodehl *add = new_pcodehl(H_ADD, x, c, {12, "prog.c"});
    pcodehl *neg = new_pcodehl(H_MINUS, add, nullptr, {12345, "prog.c"});
    // No table row has the code 999, so this node prints the error word, and the tree around it
    // must still print and free normally.
    pcodehl *odd = new_pcodehl(999, nullptr, nullptr, {1, "a-very-long-name.c"});
    pcodehl *root = new_pcodehl(H_STMTLST, neg, odd, {1, "prog.c"});
    // A node comes before its children and left before right, with four more spaces per level:
    // H_IDENT sits at depth 3 and so gets 12 extra spaces.
    EXPECT_EQ(capture_stdout([&] { hl_print_ast(root); }),
              "    prog.c:   1: H_STMTLST\n"
              "    prog.c:12345:     H_MINUS\n"
              "    prog.c:  12:         H_ADD\n"
              "    prog.c:  12:             H_IDENT\n"
              "    prog.c:  12:             H_CNST\n"
              "a-very-long-name.c:   1:     --ERRROR--\n");
    // the depth is back at 0 afterwards
    EXPECT_EQ(capture_stdout([&] { hl_print_ast(x); }), "    prog.c:  12: H_IDENT\n");
    hl_print_ast(nullptr);
    // The identifier's payload was zero until now. It gets a heap string here so that freeing the
    // root has a name to release with it.
    x->data[0] = reinterpret_cast<hl_word>(strdup("x"));
    hl_free_ast(root);
}

TEST(SyntaxTree, SpecifierPrintWordsAndUnknownCodes) {
    typehl *all = new_typehl();
    // The loop relies on the codes from D_CHAR to D_FUNCTION being consecutive. Each word is
    // followed by a space, the last one too, hence the blank before the newline.
    for (int code = D_CHAR; code <= D_FUNCTION; code++) typehl_append(all, new_typenodehl(code));
    EXPECT_EQ(capture_stdout([&] { hl_print_type(all); }),
              "char int float double void unsigned signed short long const volatile rom ram near far "
              "extern static register typedef auto overlay * [] () \n");
    // D_ENUM, D_MEMBER and D_STRUCT have no word of their own and print as question marks.
    typehl *some = list_of({D_POINTER, D_ENUM, D_MEMBER, D_STRUCT});
    EXPECT_EQ(capture_stdout([&] { hl_print_type(some); }), "* ??? ??? ??? \n");
    typehl *empty = new_typehl();
    EXPECT_EQ(capture_stdout([&] { hl_print_type(empty); }), "\n");
    typehl_free(all);
    typehl_free(some);
    typehl_free(empty);
}

TEST(SyntaxTree, AppendAndInsertTakeWholeChains) {
    typehl *list = new_typehl();
    // Appending null is a harmless no-op that returns null and leaves the list empty.
    EXPECT_EQ(typehl_append(list, nullptr), nullptr);
    EXPECT_EQ(list->head, nullptr);
    typehl_append(list, new_typenodehl(D_POINTER));
    typehl_append(list, new_typenodehl(D_CHAR));
    EXPECT_EQ(codes_of(list), (std::vector<int>{D_POINTER, D_CHAR}));

    typenodehl *c = new_typenodehl(D_CONST);
    EXPECT_EQ(typehl_insert(list, c), c);
    EXPECT_EQ(codes_of(list), (std::vector<int>{D_CONST, D_POINTER, D_CHAR}));

    // chains: the nodes after the given one come along
    typehl *chain = list_of({D_VOLATILE, D_STATIC});
    typenodehl *first = chain->head;
    // The nodes are detached from their first list before they move. Otherwise both lists would
    // reach them and they would be freed twice at the end.
    chain->head = chain->tail = nullptr;
    typehl_append(list, first);
    EXPECT_EQ(codes_of(list), (std::vector<int>{D_CONST, D_POINTER, D_CHAR, D_VOLATILE, D_STATIC}));
    typehl *front = list_of({D_ARRAY, D_FUNCTION});
    first = front->head;
    front->head = front->tail = nullptr;
    // The chain goes in front as a whole and keeps its own order: D_ARRAY, D_FUNCTION, then the
    // old head D_CONST.
    typehl_insert(list, first);
    EXPECT_EQ(codes_of(list),
              (std::vector<int>{D_ARRAY, D_FUNCTION, D_CONST, D_POINTER, D_CHAR, D_VOLATILE, D_STATIC}));
    EXPECT_EQ(typehl_insert(list, nullptr), nullptr);

    typehl *empty = new_typehl();
    typehl_insert(empty, new_typenodehl(D_INT));
    EXPECT_EQ(codes_of(empty), std::vector<int>{D_INT});

    typehl_free(list);
    typehl_free(chain);
    typehl_free(front);
    hl_type_free(empty);
}

TEST(SyntaxTree, AppendingToAListWithOnlyATailIsAnInternalError) {
    typehl *broken = new_typehl();
    // An empty list has both ends null and a filled one has both set. A tail without a head breaks
    // that rule, and append stops with an error instead of linking onto it.
    broken->tail = new_typenodehl(D_INT);
    EXPECT_DEATH(typehl_append(broken, new_typenodehl(D_CHAR)), "Internal compiler error");
}

TEST(SyntaxTree, CopyMakesNewNodesThatShareThePayload) {
    typehl *members = list_of({D_MEMBER});
    typehl *list = list_of({D_CONST, D_STRUCT});
    list->tail->data.su.name = strdup("s");
    list->tail->data.su.members = members;
    typehl *copy = typehl_copy(list);
    EXPECT_EQ(codes_of(copy), codes_of(list));
    EXPECT_NE(copy->head, list->head);
    EXPECT_NE(copy->tail, list->tail);
    EXPECT_EQ(copy->tail->data.su.members, members);
    EXPECT_EQ(copy->tail->data.su.name, list->tail->data.su.name);
    EXPECT_EQ(typehl_copy(nullptr), nullptr);
    // List and copy point at the same name, so it is freed once by hand; the two typehl_free calls
    // then release only the nodes.
    free(list->tail->data.su.name);
    typehl_free(copy);
    typehl_free(list);
    typehl_free(members);
}

// The blocks freed while the log is on, in order. The program is linked
// with free wrapped (tests/CMakeLists.txt), so that a test sees what the
// code under test releases without a sanitizer.
namespace {
constexpr int s_free_log_size = 256;
void *s_freed[s_free_log_size];
int s_freed_count = -1;  // -1: not logging
}  // namespace

// With the linker's wrap option, calls to free arrive at __wrap_free, and __real_free is the
// library's own function.
extern "C" void __real_free(void *p);
extern "C" void __wrap_free(void *p) {
    // Null is not logged, and once the array is full further blocks are freed but not recorded.
    if (s_freed_count >= 0 && p && s_freed_count < s_free_log_size) s_freed[s_freed_count++] = p;
    __real_free(p);
}

// Nodes go back to the slabs they were cut from (heap blocks under the
// address sanitizer): the count of live nodes shows them released, the log
// the blocks they own.
TEST(SyntaxTree, FreeingATreeReleasesEveryNodeAndOwnedBlockOnce) {
    const size_t live_before = hl_live_nodes();
    std::multiset<void *> owned;
    // Records a block that the tree is to release and hands it back, so that it can wrap the
    // expression that makes the block.
    auto own = [&](auto *p) {
        owned.insert(p);
        return p;
    };
    auto node = [&](int opcode, pcodehl *left, pcodehl *right) {
        return new_pcodehl(opcode, left, right, {1, "a.c"});
    };
    pcodehl *ident = node(H_IDENT, nullptr, nullptr);
    ident->data[0] = reinterpret_cast<hl_word>(own(strdup("x")));
    pcodehl *str = node(H_STRING, nullptr, nullptr);
    str->data[0] = reinterpret_cast<hl_word>(own(strdup("hello")));
    str->data[1] = 5;
    pcodehl *decl = node(H_DECL, ident, str);
    typehl *type = own(list_of({D_INT, D_POINTER}));
    // The list and each of its two nodes are separate blocks, and all three must go when the
    // declaration is freed.
    for (typenodehl *n = type->head; n; n = n->next) own(n);
    decl->data[0] = reinterpret_cast<hl_word>(type);
    pcodehl *body = node(H_CSTMT, node(H_NOP, nullptr, nullptr), node(H_NOP, nullptr, nullptr));
    pcodehl *funct = node(H_FUNCT, node(H_NOP, nullptr, nullptr), body);
    funct->data[0] = reinterpret_cast<hl_word>(own(strdup("main")));
    // A constant's words are values, not blocks.
    pcodehl *cnst = node(H_CNST, nullptr, nullptr);
    // Treating either word as a pointer would pass 2 or 0xFFFF to free, so the release has to go
    // by opcode.
    cnst->data[0] = 2;
    cnst->data[1] = 0xFFFF;
    pcodehl *root = node(H_DEFLST, decl, node(H_DEFLST, funct, cnst));

    s_freed_count = 0;
    hl_free_ast(root);
    hl_free_ast(nullptr);
    int count = s_freed_count;
    // Logging stops before the assertions and the multiset, whose own blocks would otherwise enter
    // the log.
    s_freed_count = -1;
    // A count below the limit proves that no entry was dropped, so a block absent from the log
    // really was not freed.
    ASSERT_LT(count, s_free_log_size);
    EXPECT_EQ(hl_live_nodes(), live_before);
    // Besides the owned blocks only emptied slabs may have been freed.
    std::multiset<void *> freed(s_freed, s_freed + count);
    // Exactly one hit per block rules out both a leak (0) and a double release (2).
    for (void *p : owned) EXPECT_EQ(freed.count(p), 1u) << p;
}

// Nodes of both sizes (with and without a payload) over several slabs,
// freed in another order than they were made: each keeps its own fields,
// and every node is released.
TEST(SyntaxTree, NodesOfEverySizeKeepTheirFieldsAcrossSlabs) {
    const size_t live_before = hl_live_nodes();
    struct made {
        pcodehl *node;
        int opcode;
        long line;
    };
    std::vector<made> nodes;
    // Three of these opcodes carry a payload and three do not, alternating, so 3000 rounds make
    // 500 nodes of each.
    const int opcodes[] = {H_NOP, H_CNST, H_ADD, H_ILIST, H_STMTLST, H_SIZEOFTYPE};
    for (int i = 0; i < 3000; i++) {
        int opcode = opcodes[i % 6];
        // Lines from 100000 up do not fit in 16 bits, so a line stored too narrowly would show.
        pcodehl *node = new_pcodehl(opcode, nullptr, nullptr, {100000 + i, "a.c"});
        if (opcode == H_CNST || opcode == H_ILIST || opcode == H_SIZEOFTYPE) {
            node->data[0] = i;
            node->data[1] = -i;
        }
        nodes.push_back({node, opcode, 100000L + i});
    }
    EXPECT_EQ(hl_live_nodes(), live_before + nodes.size());
    for (size_t i = 0; i < nodes.size(); i++) {
        const made &m = nodes[i];
        ASSERT_EQ(m.node->opcode, m.opcode) << i;
        EXPECT_EQ(m.node->line, m.line);
        EXPECT_EQ(m.node->left, nullptr);
        EXPECT_EQ(m.node->right, nullptr);
        // A childless node has depth 1, but the list opcodes H_ILIST and H_STMTLST start at 0.
        EXPECT_EQ(m.node->depth, m.opcode == H_ILIST || m.opcode == H_STMTLST ? 0 : 1);
        if (m.opcode == H_CNST || m.opcode == H_ILIST || m.opcode == H_SIZEOFTYPE) {
            EXPECT_EQ(m.node->data[0], static_cast<hl_word>(i));
            EXPECT_EQ(m.node->data[1], -static_cast<hl_word>(i));
        }
    }
    // Every other node first, then the rest from the end: slabs empty out
    // in no particular order, and the memory of an emptied one is used again.
    for (size_t i = 0; i < nodes.size(); i += 2) {
        // For this opcode the first word is a type pointer that hl_free_ast would follow, while
        // here it holds the loop index.
        if (nodes[i].opcode == H_SIZEOFTYPE) nodes[i].node->data[0] = 0;  // no type to free
        hl_free_ast(nodes[i].node);
    }
    // The index runs 2999, 2997, down to 1. Subtracting 2 then wraps the unsigned value to a huge
    // number, which ends the loop.
    for (size_t i = nodes.size() - 1; i < nodes.size(); i -= 2) {
        if (nodes[i].opcode == H_SIZEOFTYPE) nodes[i].node->data[0] = 0;
        hl_free_ast(nodes[i].node);
    }
    EXPECT_EQ(hl_live_nodes(), live_before);
    pcodehl *again = new_pcodehl(H_CNST, nullptr, nullptr, {7, "a.c"});
    // This node may land in memory that held the payloads written above, so zeros here mean that a
    // new leaf is cleared.
    EXPECT_EQ(again->data[0], 0);
    EXPECT_EQ(again->data[1], 0);
    hl_free_ast(again);
}

// A kept tree (a type's payload) has the same shape, positions and payload
// in nodes of its own; it frees like any other, with what its nodes own.
TEST(SyntaxTree, KeptTreeMovesEveryNodeWithItsPayload) {
    const size_t live_before = hl_live_nodes();
    pcodehl *ident = new_pcodehl(H_IDENT, nullptr, nullptr, {4, "k.c"});
    ident->data[0] = reinterpret_cast<hl_word>(strdup("n"));
    pcodehl *cnst = new_pcodehl(H_CNST, nullptr, nullptr, {5, "k.c"});
    cnst->data[0] = 3;
    cnst->data[1] = 40;
    pcodehl *mul = new_pcodehl(H_MUL, ident, cnst, {6, "k.c"});
    pcodehl *tree = new_pcodehl(H_MINUS, mul, nullptr, {7, "k.c"});
    // The name's address is taken now because hl_keep_tree releases the original nodes, and ident
    // must not be read afterwards.
    const char *name = reinterpret_cast<const char *>(ident->data[0]);

    pcodehl *kept = hl_keep_tree(tree);
    // Four nodes, not eight: the originals are gone once their copies exist.
    EXPECT_EQ(hl_live_nodes(), live_before + 4);
    ASSERT_EQ(kept->opcode, H_MINUS);
    EXPECT_EQ(kept->line, 7);
    // The longest path is H_MINUS, H_MUL and a leaf, which gives 3.
    EXPECT_EQ(kept->depth, 3);
    EXPECT_EQ(kept->right, nullptr);
    ASSERT_EQ(kept->left->opcode, H_MUL);
    ASSERT_EQ(kept->left->left->opcode, H_IDENT);
    // The same address shows that the string moved along and was not duplicated, so it has a
    // single owner.
    EXPECT_EQ(reinterpret_cast<const char *>(kept->left->left->data[0]), name);
    ASSERT_EQ(kept->left->right->opcode, H_CNST);
    EXPECT_EQ(kept->left->right->data[0], 3);
    EXPECT_EQ(kept->left->right->data[1], 40);
    EXPECT_STREQ(kept->left->right->file, "k.c");
    EXPECT_EQ(hl_keep_tree(kept), kept);  // already kept: left as it is
    EXPECT_EQ(hl_keep_tree(nullptr), nullptr);

    s_freed_count = 0;
    hl_free_ast(kept);
    int count = s_freed_count;
    s_freed_count = -1;
    EXPECT_EQ(hl_live_nodes(), live_before);
    // Freeing the kept tree must release the moved name exactly once, which also shows that
    // hl_keep_tree did not free it with the old node.
    EXPECT_EQ(std::multiset<void *>(s_freed, s_freed + count).count(const_cast<char *>(name)), 1u);
}
