// What a termination signal (SIGTERM, SIGINT, SIGHUP, SIGPIPE) leaves
// behind.
//
// A program that writes files or runs a child registers them here. When one
// of the signals ends it, the handler ends the running child (with the same
// signal) and waits for it, removes the registered files, and then ends the
// program by the same signal, so that its parent sees how it ended. The
// handler makes only async-signal-safe calls; what it reads is set with the
// signals blocked.
#pragma once

#include <csignal>
#include <string>

namespace kz {

enum removal_kind {
    REMOVE_FILE,        // a regular file (anything else at the path stays)
    REMOVE_EMPTY_FILE,  // a regular file that holds nothing
    REMOVE_DIRECTORY,   // an empty directory, after the files
};

// Installs the handler for each of the signals that is not ignored
// (a signal ignored on entry, as under nohup, stays ignored).
void termination_install();

// Registers a path to remove should a signal end the program; returns the
// handle for termination_forget, or -1 when no more can be held.
int termination_remove_on_signal(const std::string &path, removal_kind kind);
// Forgets a registration (the file is kept, or already removed).
void termination_forget(int handle);

// Blocks the signals, around the making and the registration of a
// file or a child, so that none is made and left unregistered; *saved gets
// the mask before (a child is started with it), which unblock restores.
void termination_block(sigset_t *saved);
void termination_unblock(const sigset_t *saved);
// The child the handler ends; 0 for none. Set with the signals blocked.
void termination_set_child(pid_t pid);

}  // namespace kz
