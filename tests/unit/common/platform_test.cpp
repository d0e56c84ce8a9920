#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "common/platform.h"

using namespace kz;

TEST(Platform, SplitAndJoinPath) {
    const struct {
        const char *path, *dir, *base, *ext;
    } cases[] = {
        {"prog.c", "", "prog", ".c"},
        {"src/prog.c", "src/", "prog", ".c"},
        {"/a/b/prog", "/a/b/", "prog", ""},
        {"a.b/prog", "a.b/", "prog", ""},
        {"x.tar.gz", "", "x.tar", ".gz"},
        {".hidden", "", ".hidden", ""},
        {"dir/", "dir/", "", ""},
    };
    for (const auto &c : cases) {
        path_parts p = split_path(c.path);
        EXPECT_EQ(p.dir, c.dir) << c.path;
        EXPECT_EQ(p.base, c.base) << c.path;
        EXPECT_EQ(p.ext, c.ext) << c.path;
        EXPECT_EQ(join_path(p.dir, p.base, p.ext), c.path);
    }
    EXPECT_EQ(join_path("out", "prog", "o"), "out/prog.o");
}

TEST(Platform, FullPathIsAbsoluteAndNormalised) {
    std::string cwd = current_directory();
    EXPECT_EQ(full_path("prog.c"), cwd + "/prog.c");
    EXPECT_EQ(full_path("./a/../b/./c.c"), cwd + "/b/c.c");
    EXPECT_EQ(full_path("/x//y/../z"), "/x/z");
    EXPECT_EQ(full_path("/"), "/");
    EXPECT_EQ(full_path("/.."), "/");
}

TEST(Platform, ProgramDirectory) {
    EXPECT_EQ(program_directory("/usr/bin/tool"), "/usr/bin/");
    EXPECT_EQ(program_directory("./tool"), "./");
    // Found through PATH: beside the running executable, never the cwd.
    EXPECT_EQ(program_directory("tool"), executable_directory());
    EXPECT_NE(executable_directory(), "./");
}

TEST(Platform, RunProgramPassesArgumentsAsIs) {
    char templ[] = "/tmp/kz-run-XXXXXX";
    std::string dir = mkdtemp(templ);
    std::string out = dir + "/args";
    int status = -1;
    // Quotes, blanks and shell characters reach the child unchanged.
    ASSERT_EQ(run_program("/bin/sh", {"sh", "-c", "printf '%s|' \"$@\" > \"$0\"", out, "a b", "\"q\"", "$(x);|"},
                          &status),
              0);
    EXPECT_EQ(status, 0);
    std::ifstream in(out);
    std::string got;
    std::getline(in, got);
    EXPECT_EQ(got, "a b|\"q\"|$(x);||");
    ASSERT_EQ(run_program("/bin/sh", {"sh", "-c", "exit 7"}, &status), 0);
    EXPECT_EQ(status, 7);

    EXPECT_EQ(run_program(dir + "/missing", {"missing"}, &status), ENOENT);
    std::string plain = dir + "/plain";
    { std::ofstream(plain) << "not a program\n"; }
    chmod(plain.c_str(), 0644);
    EXPECT_EQ(run_program(plain, {"plain"}, &status), EACCES);
    EXPECT_TRUE(file_exists(plain));
    EXPECT_EQ(delete_file(plain), 0);
    EXPECT_FALSE(file_exists(plain));
    EXPECT_EQ(delete_file(plain), ENOENT);
    delete_file(out);
    rmdir(dir.c_str());
}
