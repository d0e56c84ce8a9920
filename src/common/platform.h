// The small host layer: paths, files and child processes.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kz {

// Absolute, lexically normalised form of a path (the file need not exist).
std::string full_path(const std::string &name);

// A path split into directory (with its trailing '/', or empty), base name
// and extension (with its leading '.', or empty). There is no drive.
struct path_parts {
    std::string dir;
    std::string base;
    std::string ext;
};
path_parts split_path(const std::string &path);
std::string join_path(const std::string &dir, const std::string &base, const std::string &ext);

std::string current_directory();
bool file_exists(const std::string &path);

// Output files. The programs may run as root, so what stands at an output
// path is never destroyed unless it is a regular file, and a symbolic link
// there is never followed.
//
// Removes the file only when it is a regular file (a symbolic link, a FIFO
// or a device stays). 0 when it was removed, else the errno value (EPERM
// for a file of another kind).
int delete_file(const std::string &path);
// Opens an output file for writing: a missing file is created; a regular
// file is replaced by a new one (or appended to with append); a symbolic
// link is refused (ELOOP); any other file is written through, a FIFO only
// when it has a reader (else ENXIO, rather than waiting for one). The
// descriptor, or -1 with errno set.
int open_output_file(const std::string &path, bool append);
// The same as a stream; null with errno set. The stream keeps the reason
// of its first failed write, and writes nothing after it, so that no write
// that fails passes unnoticed and the file never has a hole in its middle:
// close it with close_output_stream.
FILE *open_output_stream(const std::string &path, bool append);
// Flushes and closes a stream of open_output_stream: 0 when all that was
// written reached the file, else the errno value of the first failure (a
// write, the flush or the close).
int close_output_stream(FILE *stream);
// Flushes a stream that stays open (standard output): 0, or the errno value
// of the failure; a write that failed before and left no reason is EIO.
int flush_output_stream(FILE *stream);
// Writes all n bytes to a descriptor, resuming after a signal: 0, or the
// errno value of the failed write.
int write_all(int fd, const void *data, size_t n);
// What a program does first, before it opens a file or writes anything:
// - A standard descriptor (0, 1 or 2) that is closed is taken up by the
//   null device, opened the other way round (write-only for 0, read-only
//   for 1 and 2), so that the first file the program opens cannot get that
//   number and receive what was meant for standard output or standard
//   error, or be read as standard input; each use of the stream still fails
//   as it does on a closed descriptor (EBADF), and is reported as any
//   refused output is. A child started later inherits the same.
// - A write beyond the file-size limit fails with EFBIG, as one on a full
//   disk does, instead of ending the program (SIGXFSZ is ignored, also in
//   the programs it starts), so that the failure is reported and a
//   half-written file removed.
// False, after saying so on standard error, when a closed descriptor could
// not be taken up: the program must not go on.
bool prepare_process();
// Whether writing path goes through what stands there instead of replacing
// it: something other than a regular file or a directory is there.
bool output_written_through(const std::string &path);

// Whether two names denote one file: the same file on disk (device and
// inode) where both exist, else the same full path.
bool same_file(const std::string &a, const std::string &b);
// A file a program reads or writes, with what it is to the program.
struct file_role {
    const char *what;  // "source", "object", ...
    std::string name;
    bool written;  // an output (an input is only read)
};
// The first two roles (first < second), one of them written, that name one
// file; false when every output is a file of its own.
bool find_file_clash(const std::vector<file_role> &roles, size_t *first, size_t *second);

// Opens a file to read that must be a regular file, without waiting on
// what is not one (a FIFO, a device). Null with errno set when it cannot be
// opened or is not a regular file; *not_regular is then set for a file that
// exists but is neither a regular file nor a directory.
FILE *open_regular_input(const std::string &path, bool *not_regular);

// The directory for temporary files: TMPDIR, else /tmp.
std::string temporary_directory();
// Makes a directory of this run's own (mode 0700, made exclusively) in the
// temporary directory, named prefix and six random characters; its path,
// or empty with errno set.
std::string make_private_directory(const std::string &prefix);

// Directory of the running executable, ending in '/'.
std::string executable_directory();
// Where a sibling program is looked for: the directory part of argv[0] when
// it has one, otherwise the directory of the running executable; never the
// current directory.
std::string program_directory(const char *argv0);

// Runs a program with the argument vector as given (no shell, no quoting)
// and waits for it. Returns 0 and sets *status to the exit status (128 +
// signal when it was killed), or returns the errno value of why it could not
// be started. When signal_number is given it is set to the signal that
// ended the program, 0 when the program exited.
int run_program(const std::string &path, const std::vector<std::string> &argv, int *status,
                int *signal_number = nullptr);

}  // namespace kz
