// Host layer for POSIX: '/' separates paths and there is no drive.
#include "common/platform.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/termination.h"

extern char **environ;

namespace kz {

std::string current_directory() {
    std::vector<char> buffer(256);
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return ".";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

std::string full_path(const std::string &name) {
    std::string path = (!name.empty() && name[0] == '/') ? name : current_directory() + "/" + name;
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        std::string part = path.substr(i, j - i);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    std::string result;
    for (const std::string &p : parts) result += "/" + p;
    if (result.empty()) result = "/";
    if (!name.empty() && name.back() == '/' && result != "/") result += "/";
    return result;
}

path_parts split_path(const std::string &path) {
    path_parts parts;
    size_t slash = path.rfind('/');
    std::string rest;
    if (slash == std::string::npos) {
        rest = path;
    } else {
        parts.dir = path.substr(0, slash + 1);
        rest = path.substr(slash + 1);
    }
    size_t dot = rest.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        parts.base = rest;
    } else {
        parts.base = rest.substr(0, dot);
        parts.ext = rest.substr(dot);
    }
    return parts;
}

std::string join_path(const std::string &dir, const std::string &base, const std::string &ext) {
    std::string path = dir;
    if (!path.empty() && path.back() != '/') path += '/';
    path += base;
    if (!ext.empty()) {
        if (ext[0] != '.') path += '.';
        path += ext;
    }
    return path;
}

bool file_exists(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

int delete_file(const std::string &path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EPERM;
    return unlink(path.c_str()) == 0 ? 0 : errno;
}

int open_output_file(const std::string &path, bool append) {
    // A regular file is replaced, not truncated, so that another name
    // linked to it keeps its contents.
    if (!append) {
        int removed = delete_file(path);
        if (removed != 0 && removed != ENOENT && removed != EPERM) {
            errno = removed;
            return -1;
        }
    }
    // O_NOFOLLOW refuses a link even where one appeared since; O_NONBLOCK
    // keeps a FIFO without a reader from holding the program.
    int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : 0);
    int fd = open(path.c_str(), flags, 0666);
    if (fd < 0) return -1;
    int status = fcntl(fd, F_GETFL);
    if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
        int saved = errno;
        close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

int write_all(int fd, const void *data, size_t n) {
    const char *bytes = static_cast<const char *>(data);
    while (n > 0) {
        ssize_t w = write(fd, bytes, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes += w;
        n -= size_t(w);
    }
    return 0;
}

namespace {

// The file under an output stream and the reason of its first failure.
struct output_cookie {
    int fd;
    int error;
};

// The reason of the failure of the output stream closed last, 0 for none.
int s_closed_stream_error = 0;

// Nothing is written after a failed write: what follows would lie in the
// file beside a gap, should room appear again.
ssize_t s_cookie_write(void *cookie, const char *data, size_t n) {
    output_cookie *c = static_cast<output_cookie *>(cookie);
    if (c->error == 0) c->error = write_all(c->fd, data, n);
    if (c->error == 0) return static_cast<ssize_t>(n);
    errno = c->error;
    return 0;  // the stream's error: a write function returns no negative count
}

// Called once, by fclose, after the last flush.
int s_cookie_close(void *cookie) {
    output_cookie *c = static_cast<output_cookie *>(cookie);
    if (close(c->fd) != 0 && c->error == 0) c->error = errno;
    s_closed_stream_error = c->error;
    delete c;
    return s_closed_stream_error == 0 ? 0 : -1;
}

}  // namespace

FILE *open_output_stream(const std::string &path, bool append) {
    int fd = open_output_file(path, append);
    if (fd < 0) return nullptr;
    output_cookie *c = new output_cookie{fd, 0};
    cookie_io_functions_t functions = {nullptr, s_cookie_write, nullptr, s_cookie_close};
    // The descriptor appends by itself when asked to.
    FILE *f = fopencookie(c, "w", functions);
    if (!f) {
        int saved = errno;
        close(fd);
        delete c;
        errno = saved;
        return nullptr;
    }
    return f;
}

int close_output_stream(FILE *stream) {
    s_closed_stream_error = 0;
    errno = 0;
    int rc = fclose(stream);
    int error = s_closed_stream_error;
    if (error == 0 && rc != 0) error = errno ? errno : EIO;
    return error;
}

int flush_output_stream(FILE *stream) {
    errno = 0;
    if (fflush(stream) != 0) return errno ? errno : EIO;
    return ferror(stream) ? EIO : 0;
}

bool prepare_process() {
    for (int fd = 0; fd <= 2; fd++) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is the one taken, and every number below
        // fd is open by now.
        int taken = open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY) | O_NOCTTY);
        if (taken == fd) continue;
        int error = errno;
        if (taken >= 0) close(taken);
        fprintf(stderr, "unable to open /dev/null in place of the closed descriptor %d: %s\n", fd, strerror(error));
        return false;
    }
    signal(SIGXFSZ, SIG_IGN);
    return true;
}

bool output_written_through(const std::string &path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

bool same_file(const std::string &a, const std::string &b) {
    if (full_path(a) == full_path(b)) return true;
    struct stat sa, sb;
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool find_file_clash(const std::vector<file_role> &roles, size_t *first, size_t *second) {
    for (size_t i = 0; i < roles.size(); i++)
        for (size_t j = i + 1; j < roles.size(); j++)
            if ((roles[i].written || roles[j].written) && same_file(roles[i].name, roles[j].name)) {
                *first = i;
                *second = j;
                return true;
            }
    return false;
}

FILE *open_regular_input(const std::string &path, bool *not_regular) {
    *not_regular = false;
    // Without O_NONBLOCK a FIFO would hold the open until a writer came.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    int error = fstat(fd, &st) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(st.st_mode)) {
        // A directory is no file to read, as if it were not there.
        error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        *not_regular = !S_ISDIR(st.st_mode);
    }
    int flags = error == 0 ? fcntl(fd, F_GETFL) : -1;
    if (error == 0 && (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)) error = errno;
    FILE *f = error == 0 ? fdopen(fd, "r") : nullptr;
    if (!f) {
        if (error == 0) error = errno;
        close(fd);
        errno = error;
    }
    return f;
}

std::string temporary_directory() {
    const char *dir = getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
}

std::string make_private_directory(const std::string &prefix) {
    std::string name = join_path(temporary_directory(), prefix + "XXXXXX", "");
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return std::string();
    return buffer.data();
}

std::string executable_directory() {
    std::vector<char> buffer(PATH_MAX + 1);
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return "./";
    std::string exe(buffer.data(), static_cast<size_t>(n));
    return split_path(exe).dir;
}

std::string program_directory(const char *argv0) {
    std::string a = argv0 ? argv0 : "";
    if (a.find('/') != std::string::npos) return split_path(a).dir;
    return executable_directory();
}

namespace {

// Starts the program with the signal mask the caller had; the child is
// known to the termination handler before a signal can arrive.
int s_spawn(const std::string &path, const std::vector<std::string> &argv, pid_t *pid) {
    std::vector<char *> args;
    args.reserve(argv.size() + 1);
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    sigset_t saved;
    termination_block(&saved);
    posix_spawnattr_t attr;
    int rc = posix_spawnattr_init(&attr);
    if (rc == 0) rc = posix_spawnattr_setsigmask(&attr, &saved);
    if (rc == 0) rc = posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
    if (rc == 0) rc = posix_spawn(pid, path.c_str(), nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc == 0) termination_set_child(*pid);
    termination_unblock(&saved);
    return rc;
}

// Waits for the child to end, then reaps it once the handler no longer
// names it, so that the handler never signals a reaped (reused) id.
int s_wait(pid_t pid, int *wstatus) {
    siginfo_t info;
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0) {
        if (errno != EINTR) return errno;
    }
    sigset_t saved;
    termination_block(&saved);
    termination_set_child(0);
    int rc = 0;
    while (waitpid(pid, wstatus, 0) < 0) {
        if (errno != EINTR) {
            rc = errno;
            break;
        }
    }
    termination_unblock(&saved);
    return rc;
}

}  // namespace

int run_program(const std::string &path, const std::vector<std::string> &argv, int *status, int *signal_number) {
    fflush(stdout);
    fflush(stderr);
    pid_t pid;
    int rc = s_spawn(path, argv, &pid);
    if (rc != 0) return rc;
    int wstatus = 0;
    rc = s_wait(pid, &wstatus);
    if (rc != 0) return rc;
    if (signal_number) *signal_number = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
    if (WIFEXITED(wstatus))
        *status = WEXITSTATUS(wstatus);
    else if (WIFSIGNALED(wstatus))
        *status = 128 + WTERMSIG(wstatus);
    else
        *status = 255;
    return 0;
}

}  // namespace kz
