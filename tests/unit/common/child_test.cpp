// Locating a sibling program and the texts of a failed start.
#include <gtest/gtest.h>

#include <cerrno>

#include "common/child.h"
#include "common/platform.h"

namespace kz {
namespace {

TEST(SiblingProgram, BesideArgv0OrBesideTheExecutable) {
    EXPECT_EQ(sibling_program_path("bin/tarnkz", "cppkz"), "bin/cppkz");
    EXPECT_EQ(sibling_program_path("./tarnkz", "cppkz"), "./cppkz");
    EXPECT_EQ(sibling_program_path("/tarnkz", "cppkz"), "/cppkz");
    // A bare name was found through PATH: the running executable's
    // directory, never the current directory.
    std::string bare = sibling_program_path("tarnkz", "cppkz");
    EXPECT_EQ(bare, executable_directory() + "cppkz");
    EXPECT_NE(bare, "./cppkz");
    EXPECT_EQ(bare.front(), '/');
}

TEST(StartFailure, ReasonForEachErrno) {
    struct {
        int err;
        const char *text;
    } cases[] = {
        {ENOENT, "File or path is not found\n"},
        {E2BIG, "Argument list exceeds 1024 bytes\n"},
        {ENOEXEC, "Specified file is not executable or has invalid executable-file format\n"},
        {EACCES, "Specified file is not executable or has invalid executable-file format\n"},
        {ENOMEM, "Not enough memory is available to execute new process\n"},
        {EINVAL, "'mode' argument is invalid\n"},
        {EIO, "Unknown error [errno = 5]\n"},
    };
    for (const auto &c : cases) EXPECT_EQ(start_failure_reason(c.err), c.text) << c.err;
}

}  // namespace
}  // namespace kz
