// The driver: the exit status of a compilation.
#include <gtest/gtest.h>

#include "common/cerror.h"
#include "compiler/main.h"

namespace kz {
namespace {

TEST(ExitStatus, ErrorCountCappedAt255) {
    error_reset_for_tests();
    error_level = 0;  // unnumbered errors are counted without being shown
    const struct {
        int errors, status;
    } cases[] = {{0, 0}, {1, 1}, {254, 254}, {255, 255}, {256, 255}, {300, 255}};
    int counted = 0;
    for (const auto &c : cases) {
        for (; counted < c.errors; counted++) yyerror("e");
        EXPECT_EQ(compiler_exit_status(), c.status) << c.errors;
    }
    error_reset_for_tests();
}

}  // namespace
}  // namespace kz
