#include <gtest/gtest.h>

#include <string>

#include "common/nameindex.h"

using namespace kz;

namespace {

// Each record's name is a copy of its own, as a symbol's is: the index
// matches names by their text.
struct record {
    std::string name;
    explicit record(const char *n) : name(n) {}
};

void add(name_index &index, record &r, int depth) { name_index_add(index, r.name.c_str(), &r, depth); }

TEST(NameIndex, TheInnermostLatestRecordIsVisibleUntilItsScopeCloses) {
    name_index index;
    record outer_x("x"), y("y"), middle_x("x"), inner_x("x"), inner_x_again("x"), z("z");
    add(index, outer_x, 1);
    add(index, y, 1);
    add(index, middle_x, 2);
    add(index, inner_x, 4);  // a scope between declared nothing
    add(index, inner_x_again, 4);
    add(index, z, 4);
    const std::string x = "x";
    EXPECT_EQ(name_index_find(index, x.c_str()), &inner_x_again) << "the latest of the innermost scope";
    EXPECT_EQ(name_index_find(index, "y"), &y) << "an outer name no inner scope hides";
    EXPECT_EQ(name_index_find(index, "w"), nullptr);

    name_index_close(index, 3);  // the scopes at 3 and 4 leave
    EXPECT_EQ(name_index_find(index, "x"), &middle_x);
    EXPECT_EQ(name_index_find(index, "z"), nullptr);
    add(index, z, 3);  // a scope at the same depth again
    EXPECT_EQ(name_index_find(index, "z"), &z);

    name_index_close(index, 2);
    EXPECT_EQ(name_index_find(index, "x"), &outer_x);
    EXPECT_EQ(name_index_find(index, "z"), nullptr);
    outer_x.name = "gone";  // the names that left are not read again
    name_index_close(index, 1);
    EXPECT_EQ(name_index_find(index, "x"), nullptr);
    EXPECT_EQ(name_index_find(index, "y"), nullptr);
    EXPECT_TRUE(index.entries.empty() && index.visible.empty());
}

}  // namespace
