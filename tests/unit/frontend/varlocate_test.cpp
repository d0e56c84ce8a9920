// The varlocate requests recorded for the optimizer.
#include <gtest/gtest.h>

#include "frontend/varlocate.h"

namespace kz {
namespace {

// Requests are prepended, so the section request, made second, heads the list and the bank request
// follows it. The returned pointers are the stored names themselves.
TEST(Varlocate, RequestsGoToTheFrontWithPrivateCopies) {
    char name[] = "counter";
    char section[] = "\"fast_data\"";
    char *n1 = opt_varlocate_bank(name, 2);
    char *n2 = opt_varlocate_section("buffer", section);
    // Changing both buffers after the calls exposes any request that kept the caller's pointer
    // instead of a copy.
    name[0] = 'X';
    section[1] = 'X';

    varlocate_item *newest = opt_varlocate_list();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->kind, VARLOCATE_SECTION);
    EXPECT_EQ(newest->name, n2);
    EXPECT_STREQ(newest->name, "buffer");
    EXPECT_STREQ(newest->sname, "\"fast_data\"");  // stored as written, quotes included

    varlocate_item *older = newest->next;
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->kind, VARLOCATE_BANK);
    EXPECT_EQ(older->bank, 2);
    EXPECT_EQ(older->name, n1);
    EXPECT_STREQ(older->name, "counter");
}

}  // namespace
}  // namespace kz
