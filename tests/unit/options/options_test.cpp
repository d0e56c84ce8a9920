// The state the passes read: the directory and file parts of a path; the
// default ranges by memory space.
#include <gtest/gtest.h>

#include "frontend/type.h"
#include "options/options.h"

namespace kz {
namespace {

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

// The two memory spaces keep their defaults apart, keyed by the type
// records' codes; no other location has one.
TEST(DefaultRanges, OnePerMemorySpace) {
    EXPECT_EQ(trnGetDefaultRange(RAM_LOC), FAR_RANGE);
    EXPECT_EQ(trnGetDefaultRange(ROM_LOC), NEAR_RANGE);
    set_default_range(RAM_LOC, NEAR_RANGE);
    EXPECT_EQ(trnGetDefaultRange(RAM_LOC), NEAR_RANGE);
    EXPECT_EQ(trnGetDefaultRange(ROM_LOC), NEAR_RANGE);
    set_default_range(ROM_LOC, FAR_RANGE);
    EXPECT_EQ(trnGetDefaultRange(RAM_LOC), NEAR_RANGE);
    EXPECT_EQ(trnGetDefaultRange(ROM_LOC), FAR_RANGE);
    set_default_range(RAM_LOC, FAR_RANGE);
    set_default_range(ROM_LOC, NEAR_RANGE);
    EXPECT_DEATH(set_default_range(NO_LOC, NEAR_RANGE), "Internal compiler error");
    EXPECT_DEATH(trnGetDefaultRange(NO_LOC), "Internal compiler error");
}

}  // namespace
}  // namespace kz
