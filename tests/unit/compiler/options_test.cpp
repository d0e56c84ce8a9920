// The state the passes read: the directory and file parts of a path.
#include <gtest/gtest.h>

#include "compiler/options.h"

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

}  // namespace
}  // namespace kz
