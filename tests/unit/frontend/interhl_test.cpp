/*
 * Checks the typedef table: what declaring a name does to the specifier list passed in, which
 * entry a lookup finds through nested scopes, and what closing a scope demands of its entries. The
 * fixture opens one scope around each test, so a scope that a test opens itself must be closed
 * again before TearDown closes the outer one. A list given to s_declare_typedef stays the test's
 * to free, since the entry holds nodes of its own. Lookup answers null both for an undeclared name
 * and for one hidden by override_typedef.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "frontend/interhl.h"
#include "frontend/tree_fixture.h"

using namespace kz;
using kz_test::codes_of;
using kz_test::list_of;

namespace {

class TypedefScopes : public ::testing::Test {
protected:
    void SetUp() override { enter_typedef_scope(); }
    void TearDown() override { exit_typedef_scope(); }
};

}  // namespace

TEST_F(TypedefScopes, DeclaringRemovesTheTypedefWordAndKeepsACopy) {
    typehl *list = list_of({D_POINTER, D_TYPEDEF, D_CONST, D_CHAR});
    s_declare_typedef("t", list);
    EXPECT_EQ(codes_of(list), (std::vector<int>{D_POINTER, D_CONST, D_CHAR}));
    EXPECT_EQ(list->tail->code, D_CHAR);
    typedef_entry *e = lookup_typedef("t");
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "t");
    EXPECT_EQ(e->hidden, 0);
    // The entry must not share the list or its nodes, because the typehl_free(list) below would
    // leave it pointing at freed memory.
    EXPECT_NE(e->type, list);
    EXPECT_NE(e->type->head, list->head);
    EXPECT_EQ(codes_of(e->type), codes_of(list));
    EXPECT_EQ(lookup_typedef("u"), nullptr);
    typehl_free(list);
}

TEST_F(TypedefScopes, TypedefAloneNamesInt) {
    typehl *list = list_of({D_TYPEDEF});
    s_declare_typedef("x", list);
    // Without the typedef word nothing would remain, so int takes its place in the caller's list
    // as well as in the entry.
    EXPECT_EQ(codes_of(list), std::vector<int>{D_INT});
    EXPECT_EQ(codes_of(lookup_typedef("x")->type), std::vector<int>{D_INT});
    typehl_free(list);

    typehl *last = list_of({D_INT, D_TYPEDEF});
    s_declare_typedef("y", last);
    EXPECT_EQ(last->tail, last->head) << "the tail is set again after the typedef word goes";
    typehl_free(last);
}

TEST_F(TypedefScopes, StructTypedefRefersToTheTagWithoutMembers) {
    typehl *members = list_of({D_MEMBER});
    typehl *list = list_of({D_TYPEDEF, D_STRUCT});
    // The names are literals and the enumerator is a local, which works because typehl_free leaves
    // a node's payload alone; for the same reason members is freed separately at the end.
    list->tail->data.su.name = const_cast<char *>("s");
    list->tail->data.su.members = members;
    typehl *enum_list = list_of({D_TYPEDEF, D_ENUM});
    enumhl enumerator{const_cast<char *>("A"), nullptr, nullptr};
    enum_list->tail->data.en.name = const_cast<char *>("e");
    enum_list->tail->data.en.list = &enumerator;

    s_declare_typedef("t", list);
    s_declare_typedef("et", enum_list);
    EXPECT_EQ(list->head->data.su.members, members) << "the declaration still defines the members";
    const typenodehl *node = lookup_typedef("t")->type->head;
    EXPECT_EQ(node->code, D_STRUCT);
    EXPECT_EQ(node->next, nullptr);
    EXPECT_STREQ(node->data.su.name, "s");
    EXPECT_EQ(node->data.su.members, nullptr);
    EXPECT_EQ(lookup_typedef("et")->type->head->data.en.list, &enumerator) << "enumerators stay";
    typehl_free(list);
    typehl_free(enum_list);
    typehl_free(members);
}

TEST_F(TypedefScopes, InnerScopesHideAndTheNameReturnsAfterThem) {
    typehl *list = list_of({D_TYPEDEF, D_INT});
    s_declare_typedef("t", list);
    typehl_free(list);
    enter_typedef_scope();
    override_typedef("t");  // { int t; ...
    EXPECT_EQ(lookup_typedef("t"), nullptr);
    enter_typedef_scope();
    EXPECT_EQ(lookup_typedef("t"), nullptr) << "the nearest scope with the name decides";
    typehl *inner = list_of({D_TYPEDEF, D_CHAR});
    s_declare_typedef("t", inner);
    typehl_free(inner);
    EXPECT_EQ(codes_of(lookup_typedef("t")->type), std::vector<int>{D_CHAR});
    exit_typedef_scope();
    // Closing the innermost scope drops the char entry, and the hidden t of the middle scope
    // counts again; only after that scope closes too does the int typedef return.
    EXPECT_EQ(lookup_typedef("t"), nullptr);
    exit_typedef_scope();
    ASSERT_NE(lookup_typedef("t"), nullptr);
    EXPECT_EQ(codes_of(lookup_typedef("t")->type), std::vector<int>{D_INT});
}

TEST_F(TypedefScopes, RedeclaringInOneScopeFindsTheNewerAndHidingFreesTheType) {
    typehl *a = list_of({D_TYPEDEF, D_INT});
    typehl *b = list_of({D_TYPEDEF, D_CHAR});
    s_declare_typedef("t", a);
    s_declare_typedef("t", b);
    EXPECT_EQ(codes_of(lookup_typedef("t")->type), std::vector<int>{D_CHAR});
    typehl_free(a);
    typehl_free(b);

    // a member or parameter named like the typedef hides it for the rest of the scope
    override_typedef("t");
    EXPECT_EQ(lookup_typedef("t"), nullptr);
    // Hiding a name that was never declared is accepted and still gives null.
    override_typedef("never_declared");
    EXPECT_EQ(lookup_typedef("never_declared"), nullptr);
}

TEST_F(TypedefScopes, AnEntryWithAnEmptyTypeListIsAnInternalErrorWhenItsScopeCloses) {
    enter_typedef_scope();
    typehl *list = list_of({D_TYPEDEF, D_INT});
    s_declare_typedef("t", list);
    typehl_free(list);
    typedef_entry *e = lookup_typedef("t");
    typenodehl_free(e->type->head);
    e->type->head = e->type->tail = nullptr;
    EXPECT_DEATH(exit_typedef_scope(), "Internal compiler error");
    // EXPECT_DEATH runs its statement in a child process, so the scope is still open here and its
    // entry still has no nodes.
    e->type->head = new_typenodehl(D_INT);  // the real scope closes cleanly
    exit_typedef_scope();
}
