// The driver's small services, the trace-transport macros and the
// varlocate requests recorded for the optimizer.
#include <gtest/gtest.h>

#include <cstring>

#include "common/cerror.h"
#include "compiler/cmdline.h"
#include "compiler/main.h"
#include "optimizer/optkz.h"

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

TEST(PathParts, DirectoryEndsInSlashAndDefaultsToDot) {
    struct {
        const char *path, *dir, *file;
    } cases[] = {
        {"prog.c", "./", "prog.c"},
        {"src/prog.c", "src/", "prog.c"},
        {"/abs/dir/prog.c", "/abs/dir/", "prog.c"},
        {"/tarnkz", "/", "tarnkz"},
        {"dir/", "dir/", ""},
        {"a\\b.c", "./", "a\\b.c"},  // a backslash is an ordinary character here
    };
    for (const auto &c : cases) {
        EXPECT_EQ(pathdir(c.path), c.dir) << c.path;
        EXPECT_EQ(pathfile(c.path), c.file) << c.path;
    }
}

TEST(TraceTransportMacros, NameAndOptionsBecomeDefinitions) {
    command_line_defines.clear();
    processAndAddInstrumentedTraceMacros(" UART ( fast, 9600 ,\xc3\xa9x ) ");
    ASSERT_EQ(command_line_defines.size(), 4u);
    EXPECT_EQ(command_line_defines[0], "__IT_TRANSPORTUART");
    EXPECT_EQ(command_line_defines[1], "__IT_TRANSPORT_OPTIONfast");
    EXPECT_EQ(command_line_defines[2], "__IT_TRANSPORT_OPTION9600");
    // white space and the non-ASCII bytes are dropped, the rest kept
    EXPECT_EQ(command_line_defines[3], "__IT_TRANSPORT_OPTIONx");
    command_line_defines.clear();
    processAndAddInstrumentedTraceMacros("I2C");
    ASSERT_EQ(command_line_defines.size(), 1u);
    EXPECT_EQ(command_line_defines[0], "__IT_TRANSPORTI2C");
    command_line_defines.clear();
}

TEST(Varlocate, RequestsGoToTheFrontWithPrivateCopies) {
    char name[] = "counter";
    char section[] = "\"fast_data\"";
    char *n1 = opt_varlocate_bank(name, 2);
    char *n2 = opt_varlocate_section("buffer", section);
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
