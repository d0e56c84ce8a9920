// The termination handler and what it removes.
#include "common/termination.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace kz {

namespace {

// SIGPIPE too: a compilation whose diagnostics go to a reader that left
// ends by it as well.
const int s_signals[] = {SIGTERM, SIGINT, SIGHUP, SIGPIPE};

// A registered path. The handler reads only entries whose `used` is set,
// and entries change only with the signals blocked.
struct removal {
    volatile sig_atomic_t used;
    removal_kind kind;
    char path[PATH_MAX];
};
// A compilation registers its preprocessed file and the directory that holds
// it, its object and the object's temporary, and its error file.
removal s_removals[8];
volatile pid_t s_child = 0;

sigset_t s_signal_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : s_signals) sigaddset(&set, sig);
    return set;
}

void s_remove(const removal &r) {
    struct stat st;
    if (lstat(r.path, &st) != 0) return;
    if (r.kind == REMOVE_DIRECTORY) {
        if (S_ISDIR(st.st_mode)) rmdir(r.path);
    } else if (S_ISREG(st.st_mode) && (r.kind == REMOVE_FILE || st.st_size == 0)) {
        unlink(r.path);
    }
}

void s_on_termination(int sig) {
    pid_t child = s_child;
    if (child > 0) {
        kill(child, sig);
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    for (const removal &r : s_removals)
        if (r.used && r.kind != REMOVE_DIRECTORY) s_remove(r);
    for (const removal &r : s_removals)
        if (r.used && r.kind == REMOVE_DIRECTORY) s_remove(r);
    // Ends the program by the signal itself.
    struct sigaction dfl;
    memset(&dfl, 0, sizeof dfl);
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    _exit(128 + sig);
}

}  // namespace

void termination_install() {
    for (int sig : s_signals) {
        struct sigaction old;
        if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        struct sigaction act;
        memset(&act, 0, sizeof act);
        act.sa_handler = s_on_termination;
        // The others wait while one is handled.
        act.sa_mask = s_signal_set();
        sigaction(sig, &act, nullptr);
    }
}

void termination_block(sigset_t *saved) {
    sigset_t set = s_signal_set();
    sigprocmask(SIG_BLOCK, &set, saved);
}

void termination_unblock(const sigset_t *saved) { sigprocmask(SIG_SETMASK, saved, nullptr); }

int termination_remove_on_signal(const std::string &path, removal_kind kind) {
    if (path.empty() || path.size() >= PATH_MAX) return -1;
    sigset_t saved;
    termination_block(&saved);
    int handle = -1;
    for (int i = 0; i < static_cast<int>(sizeof s_removals / sizeof s_removals[0]); i++) {
        removal &r = s_removals[i];
        if (r.used) continue;
        r.kind = kind;
        memcpy(r.path, path.c_str(), path.size() + 1);
        r.used = 1;
        handle = i;
        break;
    }
    termination_unblock(&saved);
    return handle;
}

void termination_forget(int handle) {
    if (handle < 0) return;
    sigset_t saved;
    termination_block(&saved);
    s_removals[handle].used = 0;
    termination_unblock(&saved);
}

void termination_set_child(pid_t pid) { s_child = pid; }

}  // namespace kz
