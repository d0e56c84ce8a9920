#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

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

namespace {

std::string read_all(const std::string &path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool write_text(int fd, const std::string &text) {
    bool ok = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) close(fd);
    return ok;
}

mode_t kind_of(const std::string &path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

}  // namespace

// What stands at an output path decides what writing it does: a regular
// file is replaced (a second name linked to it keeps the old text) or
// appended to, a missing one is created, a link is refused and left, a FIFO
// takes the text only when it has a reader, a directory is refused; and
// only regular files are ever deleted.
TEST(Platform, OutputFilesNeverDestroyWhatIsNotARegularFile) {
    char templ[] = "/tmp/kz-output-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    const std::string dir = templ;
    const std::string regular = dir + "/regular", other_name = dir + "/other-name", link = dir + "/link",
                      dangling = dir + "/dangling", fifo = dir + "/fifo", sub = dir + "/sub", target = dir + "/target";
    { std::ofstream(regular) << "old\n"; }
    { std::ofstream(target) << "kept\n"; }
    ASSERT_EQ(::link(regular.c_str(), other_name.c_str()), 0);
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(symlink((dir + "/missing").c_str(), dangling.c_str()), 0);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);

    EXPECT_TRUE(write_text(open_output_file(dir + "/new", false), "new\n"));
    EXPECT_EQ(read_all(dir + "/new"), "new\n");
    EXPECT_TRUE(write_text(open_output_file(regular, false), "replaced\n"));
    EXPECT_EQ(read_all(regular), "replaced\n");
    EXPECT_EQ(read_all(other_name), "old\n");
    EXPECT_TRUE(write_text(open_output_file(regular, true), "more\n"));
    EXPECT_EQ(read_all(regular), "replaced\nmore\n");

    const struct {
        const std::string *path;
        bool append;
        int error;
        mode_t kind;
    } refused[] = {
        {&link, false, ELOOP, S_IFLNK},      {&link, true, ELOOP, S_IFLNK}, {&dangling, false, ELOOP, S_IFLNK},
        {&fifo, false, ENXIO, S_IFIFO},      {&fifo, true, ENXIO, S_IFIFO}, {&sub, false, EISDIR, S_IFDIR},
    };
    for (const auto &r : refused) {
        errno = 0;
        EXPECT_EQ(open_output_file(*r.path, r.append), -1) << *r.path;
        EXPECT_EQ(errno, r.error) << *r.path;
        EXPECT_EQ(kind_of(*r.path), r.kind) << *r.path;
    }
    EXPECT_EQ(read_all(target), "kept\n");
    EXPECT_FALSE(file_exists(dir + "/missing"));

    // With a reader the FIFO is written through, and stays a FIFO.
    int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(write_text(open_output_file(fifo, false), "through\n"));
    char got[16] = {};
    EXPECT_EQ(read(reader, got, sizeof got - 1), 8);
    EXPECT_STREQ(got, "through\n");
    close(reader);
    EXPECT_EQ(kind_of(fifo), static_cast<mode_t>(S_IFIFO));
    FILE *null = open_output_stream("/dev/null", true);
    ASSERT_NE(null, nullptr);
    EXPECT_GT(fputs("gone\n", null), 0);
    EXPECT_EQ(fclose(null), 0);
    EXPECT_EQ(kind_of("/dev/null"), static_cast<mode_t>(S_IFCHR));

    EXPECT_TRUE(output_written_through(fifo));
    EXPECT_TRUE(output_written_through(link));
    EXPECT_TRUE(output_written_through("/dev/null"));
    EXPECT_FALSE(output_written_through(regular));
    EXPECT_FALSE(output_written_through(sub));
    EXPECT_FALSE(output_written_through(dir + "/missing"));

    for (const std::string *kept : {&link, &dangling, &fifo, &sub}) {
        EXPECT_EQ(delete_file(*kept), EPERM) << *kept;
        EXPECT_NE(kind_of(*kept), 0u) << *kept;
    }
    EXPECT_EQ(read_all(target), "kept\n");
    for (const std::string &name : {regular, other_name, link, dangling, fifo, target, dir + "/new"})
        unlink(name.c_str());
    rmdir(sub.c_str());
    rmdir(dir.c_str());
}

// An output stream keeps the reason of its first failed write until it is
// closed, however much was written after it, and writes nothing after it:
// the file never holds text beyond a gap. A stream that stays open
// (standard output) gives its flush's reason.
TEST(Platform, OutputStreamsKeepTheReasonOfTheirFirstFailure) {
    char templ[] = "/tmp/kz-stream-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    const std::string dir = templ, path = dir + "/out";
    const std::string block(1000, 'x');

    FILE *good = open_output_stream(path, false);
    ASSERT_NE(good, nullptr);
    fputs("whole\n", good);
    EXPECT_EQ(close_output_stream(good), 0);
    EXPECT_EQ(read_all(path), "whole\n");

    FILE *full = open_output_stream("/dev/full", false);
    ASSERT_NE(full, nullptr);
    fputs("lost\n", full);
    EXPECT_EQ(close_output_stream(full), ENOSPC) << "a failure at the last flush";
    EXPECT_EQ(kind_of("/dev/full"), static_cast<mode_t>(S_IFCHR));

    // Beyond a file-size limit of 4,096 bytes (as on a full disk), then
    // with room again: the later text does not reach the file.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
    FILE *limited = open_output_stream(path, false);
    ASSERT_NE(limited, nullptr);
    struct rlimit lim = {4096, old.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
    for (int i = 0; i < 20; i++) fputs(block.c_str(), limited);
    fflush(limited);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, old_handler);
    for (int i = 0; i < 20; i++) fputs(block.c_str(), limited);
    EXPECT_EQ(close_output_stream(limited), EFBIG);
    EXPECT_LE(read_all(path).size(), 4096u);

    FILE *plain = fopen("/dev/full", "w");
    ASSERT_NE(plain, nullptr);
    fputs("lost\n", plain);
    EXPECT_EQ(flush_output_stream(plain), ENOSPC);
    fclose(plain);
    EXPECT_EQ(flush_output_stream(stdout), 0);
    unlink(path.c_str());
    rmdir(dir.c_str());
}

namespace {

// What prepare_process leaves, in a child whose standard descriptors in
// `closed` (a bit each) were closed first: 0 when each closed one is taken
// (a use of it fails as on a closed descriptor, and a file opened next gets
// another number), each open one is untouched and SIGXFSZ is ignored; else
// the number of the first check that failed.
int prepared_child(unsigned closed) {
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        struct stat before[3];
        for (int fd = 0; fd <= 2; fd++) {
            if (fstat(fd, &before[fd]) != 0) _exit(10);
            if (closed & (1u << fd)) close(fd);
        }
        if (!prepare_process()) _exit(11);
        char byte = 'x';
        for (int fd = 0; fd <= 2; fd++) {
            struct stat now;
            if (fstat(fd, &now) != 0) _exit(20 + fd);
            if (closed & (1u << fd)) {
                errno = 0;
                ssize_t n = fd == 0 ? read(fd, &byte, 1) : write(fd, &byte, 1);
                if (n != -1 || errno != EBADF) _exit(30 + fd);
            } else if (now.st_dev != before[fd].st_dev || now.st_ino != before[fd].st_ino) {
                _exit(40 + fd);
            }
        }
        int next = open("/dev/null", O_RDONLY);
        if (next <= 2) _exit(50);
        struct sigaction xfsz;
        if (sigaction(SIGXFSZ, nullptr, &xfsz) != 0 || xfsz.sa_handler != SIG_IGN) _exit(51);
        _exit(0);
    }
    int status = -1;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

// The first file a program opens must not become its standard output,
// error or input because one of them was closed when it started.
TEST(Platform, PrepareProcessTakesClosedStandardDescriptors) {
    for (unsigned closed : {0u, 1u, 2u, 4u, 2u | 4u, 1u | 2u | 4u})
        EXPECT_EQ(prepared_child(closed), 0) << "closed descriptors (bits) " << closed;
}

// Inputs that must be regular files: a FIFO and a device are refused at
// once (a FIFO without a writer never held the open), a directory counts as
// absent, so that a search goes on past it.
TEST(Platform, RegularInputsOnly) {
    char templ[] = "/tmp/kz-input-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    const std::string dir = templ, regular = dir + "/regular.h", fifo = dir + "/fifo.h";
    { std::ofstream(regular) << "int x;\n"; }
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    bool not_regular = true;
    FILE *f = open_regular_input(regular, &not_regular);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(not_regular);
    char line[16] = {};
    EXPECT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "int x;\n");
    fclose(f);
    const struct {
        std::string path;
        bool not_regular;
    } refused[] = {{fifo, true}, {"/dev/zero", true}, {dir, false}, {dir + "/missing.h", false}};
    for (const auto &r : refused) {
        EXPECT_EQ(open_regular_input(r.path, &not_regular), nullptr) << r.path;
        EXPECT_EQ(not_regular, r.not_regular) << r.path;
    }
    unlink(regular.c_str());
    unlink(fifo.c_str());
    rmdir(dir.c_str());
}

// Two roles clash when one of them is written and both name one file, by
// path or on disk; two inputs may be one file.
TEST(Platform, FileClashesNeedAnOutput) {
    char templ[] = "/tmp/kz-clash-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    const std::string dir = templ, source = dir + "/t.c", linked = dir + "/linked.c";
    { std::ofstream(source) << "int x;\n"; }
    ASSERT_EQ(::link(source.c_str(), linked.c_str()), 0);
    size_t i = 9, j = 9;
    EXPECT_FALSE(find_file_clash({{"source", source, false}, {"forced include", linked, false}}, &i, &j));
    EXPECT_FALSE(find_file_clash({{"source", source, false}, {"output", dir + "/t.i", true}}, &i, &j));
    EXPECT_TRUE(find_file_clash(
        {{"source", source, false}, {"output", dir + "/o.i", true}, {"error", linked, true}}, &i, &j));
    EXPECT_EQ(i, 0u);
    EXPECT_EQ(j, 2u);
    // The same path under another spelling, for a file that does not exist.
    EXPECT_TRUE(find_file_clash({{"output", dir + "/x/../o.i", true}, {"error", dir + "/o.i", true}}, &i, &j));
    unlink(source.c_str());
    unlink(linked.c_str());
    rmdir(dir.c_str());
}
