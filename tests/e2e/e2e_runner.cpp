// Runs one end-to-end case file: sets up a fresh temporary directory, runs a
// built program there and checks what a user would see. The format is
// described in tests/e2e/README.md.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One "--- name args" header of the case file with the lines below it. Each body line keeps a
// newline, and line is the header's own line number, counted from 1, for messages.
struct section {
    std::string name;
    std::vector<std::string> args;
    std::string body;
    int line;
};

// The absolute or relative names in a case are resolved against these directories. main fills them
// in before set_up and check_results, since substitute and in_tmp read them at every call.
std::string g_tmp;
std::string g_bin;
std::string g_fixtures;
// Raised by fail and read once at the end of main, where it decides the exit status and whether
// the temporary directory is kept.
int g_failures = 0;

// The time a case's program may run before it is taken for hung and killed:
// a guard against hangs only, long enough that a slow or loaded machine
// never fails a correct case. KZ_E2E_TIMEOUT gives it in seconds, 0 for no
// limit.
constexpr long DEFAULT_HANG_GUARD_SECONDS = 15 * 60;

// An unset or empty variable gives the default. The whole text must be a number, so "10s" stops at
// the s and ends the runner with status 2, as does a negative value.
long hang_guard_seconds() {
    const char *text = getenv("KZ_E2E_TIMEOUT");
    if (!text || !*text) return DEFAULT_HANG_GUARD_SECONDS;
    char *end = nullptr;
    long seconds = strtol(text, &end, 10);
    if (*end != '\0' || seconds < 0) {
        std::cerr << "e2e_runner: KZ_E2E_TIMEOUT must be a number of seconds, not '" << text << "'\n";
        exit(2);
    }
    return seconds;
}

// Records the failure and returns, so the checks that follow still run and one run can report
// several differences.
void fail(const std::string &what) {
    std::cerr << "FAIL: " << what << "\n";
    g_failures++;
}

// Expands ${TMP} throughout the text, then ${BIN}; other ${...} text stays as it is. Each search
// resumes after the inserted value, so a value that contained its own placeholder could not make
// the loop endless.
std::string substitute(std::string text) {
    const std::pair<std::string, std::string> vars[] = {{"${TMP}", g_tmp}, {"${BIN}", g_bin}};
    for (const auto &v : vars) {
        size_t pos = 0;
        while ((pos = text.find(v.first, pos)) != std::string::npos) {
            text.replace(pos, v.first.size(), v.second);
            pos += v.second.size();
        }
    }
    return text;
}

// Splits a command line into words: blanks separate, single and double
// quotes group, a backslash takes the next character literally.
std::vector<std::string> split_words(const std::string &line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word being empty, because a pair of quotes with nothing between them is
    // still an argument: a "" 'b c' gives three words, the second one empty.
    bool in_word = false;
    char quote = 0;
    for (size_t i = 0; i < line.size(); i++) {
        char c = line[i];
        // Inside double quotes a backslash still takes the next character literally, but inside
        // single quotes it is an ordinary character.
        if (quote) {
            if (c == quote)
                quote = 0;
            else if (c == '\\' && quote == '"' && i + 1 < line.size())
                word += line[++i];
            else
                word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            in_word = true;
        } else if (c == '\\' && i + 1 < line.size()) {
            word += line[++i];
            in_word = true;
        } else if (c == ' ' || c == '\t') {
            // Placeholders are expanded only after the split, so a directory name with blanks or
            // quotes in it stays within one word.
            if (in_word) words.push_back(substitute(word));
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word) words.push_back(substitute(word));
    return words;
}

// Every section name the runner knows; any other fails the case, so that a
// misspelt check cannot pass without checking anything.
const char *const known_sections[] = {
    "run", "file", "exec", "fixture", "copy-bin", "mkdir", "env", "stdin",
    "exit", "stdout", "stderr", "stdout-contains", "stderr-contains", "stdout-lacks", "stderr-lacks",
    "expect-file", "expect-file-contains", "expect-file-lacks", "expect-file-hex", "exists", "absent", "files",
};

bool known_section(const std::string &name) {
    for (const char *known : known_sections)
        if (name == known) return true;
    return false;
}

// Reads the case file into sections in file order. Lines before the first header are dropped, so
// they can hold a description. An unreadable file or an unknown section name ends the runner with
// status 2 at once.
std::vector<section> parse_case(const std::string &path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        exit(2);
    }
    std::vector<section> sections;
    std::string line;
    int lineno = 0;
    while (std::getline(in, line)) {
        lineno++;
        if (line.rfind("--- ", 0) == 0) {
            section s;
            std::istringstream words(line.substr(4));
            words >> s.name;
            std::string a;
            while (words >> a) s.args.push_back(a);
            s.line = lineno;
            if (!known_section(s.name)) {
                std::cerr << path << ":" << lineno << ": unknown section '" << s.name << "'\n";
                exit(2);
            }
            sections.push_back(s);
        } else if (!sections.empty()) {
            // A body line that must itself begin with "--- " is written with a leading backslash,
            // which is taken off here; otherwise it would open a new section.
            if (line.rfind("\\--- ", 0) == 0) line = line.substr(1);
            sections.back().body += line + "\n";
        }
    }
    // noeol can be applied only now that the bodies are complete. It is removed from the arguments
    // wherever it stands, so args[0] remains the file name, and it takes off just one newline:
    // "ab" and a newline becomes "ab".
    for (section &s : sections) {
        if (std::find(s.args.begin(), s.args.end(), "noeol") != s.args.end()) {
            s.args.erase(std::remove(s.args.begin(), s.args.end(), "noeol"), s.args.end());
            if (!s.body.empty() && s.body.back() == '\n') s.body.pop_back();
        }
    }
    return sections;
}

// A file that cannot be opened reads as empty text. Callers that must tell the two apart pass ok.
std::string read_file(const std::string &path, bool *ok = nullptr) {
    std::ifstream in(path, std::ios::binary);
    if (ok) *ok = static_cast<bool>(in);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Creates the parent directories first, one level at a time: for /t/a/f it tries /t and then /t/a.
// A mkdir that fails because the directory exists is ignored.
void write_file(const std::string &path, const std::string &content, mode_t mode) {
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        std::string dir = path.substr(0, slash);
        std::string cmd;
        for (size_t i = 1; i <= dir.size(); i++)
            if (i == dir.size() || dir[i] == '/') mkdir(dir.substr(0, i).c_str(), 0755);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    // The mode is set explicitly because the one a new file gets depends on the umask, and an
    // overwritten file would keep its old one.
    chmod(path.c_str(), mode);
}

// An absolute name passes through unchanged, which is how a name that began with ${TMP} arrives
// here.
std::string in_tmp(const std::string &name) { return name[0] == '/' ? name : g_tmp + "/" + name; }

// Collects paths relative to the starting directory, in whatever order readdir gives, so the
// caller sorts. Only non-directories are listed: an empty directory leaves no trace, and since
// lstat does not follow links, a link to a directory is listed as an entry of its own.
void list_files(const std::string &dir, const std::string &prefix, std::vector<std::string> &out) {
    DIR *d = opendir(dir.c_str());
    if (!d) return;
    while (dirent *e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == ".." || n == ".e2e-stdout" || n == ".e2e-stderr" || n == ".e2e-stdin") continue;
        struct stat st;
        std::string full = dir + "/" + n;
        if (lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            list_files(full, prefix + n + "/", out);
        else
            out.push_back(prefix + n);
    }
    closedir(d);
}

// Empties a directory before rmdir, which refuses one with entries. lstat keeps the walk inside
// the tree: a link to a directory is unlinked, not entered, so its target is left alone.
void remove_tree(const std::string &dir) {
    DIR *d = opendir(dir.c_str());
    if (d) {
        while (dirent *e = readdir(d)) {
            std::string n = e->d_name;
            if (n == "." || n == "..") continue;
            std::string full = dir + "/" + n;
            struct stat st;
            if (lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                remove_tree(full);
            else
                unlink(full.c_str());
        }
        closedir(d);
    }
    rmdir(dir.c_str());
}

void compare_text(const std::string &what, const std::string &expected, const std::string &actual) {
    if (expected == actual) return;
    fail(what + " differs\n--- expected ---\n" + expected + "--- actual ---\n" + actual + "--- end ---");
}

// Each non-empty line of body is looked for on its own, anywhere in the actual text, so it may
// match part of a line and the order does not matter. want says whether finding it is right or
// wrong.
void expect_lines_in(const std::string &what, const std::string &body, const std::string &actual, bool want) {
    std::istringstream lines(body);
    std::string l;
    while (std::getline(lines, l)) {
        if (l.empty()) continue;
        bool found = actual.find(l) != std::string::npos;
        if (found != want)
            fail(what + (want ? " lacks: " : " should not contain: ") + l + "\n--- actual ---\n" + actual +
                 "--- end ---");
    }
}

// Puts 16 bytes on a line so that a difference can be located. The separator after the last byte
// stays, which does no harm because check_results formats both sides with this function.
std::string to_hex(const std::string &bytes) {
    std::string out;
    char buf[4];
    for (size_t i = 0; i < bytes.size(); i++) {
        snprintf(buf, sizeof buf, "%02x", static_cast<unsigned char>(bytes[i]));
        out += buf;
        out += (i % 16 == 15) ? '\n' : ' ';
    }
    return out;
}

// Each blank-separated token gives one byte, its low eight bits, so bytes have to be written
// apart: "4f 4b" is two bytes, "4f4b" only the last.
std::string hex_to_bytes(const std::string &hex) {
    std::string out;
    std::istringstream in(hex);
    std::string tok;
    while (in >> tok) out += static_cast<char>(strtoul(tok.c_str(), nullptr, 16));
    return out;
}

// What the set-up sections give the run.
struct run_setup {
    // The words of the run line. The first names the program and is also passed on as argv[0] just
    // as the case wrote it.
    std::vector<std::string> command;
    std::vector<std::pair<std::string, std::string>> env;
    std::vector<std::string> unset_env;
    std::string stdin_text;
    bool have_stdin = false;
};

// Carries out the set-up sections in the temporary directory: the files
// they write, the command, the environment and the standard input. False,
// after a message, for a malformed section.
bool set_up(const std::string &case_path, const std::vector<section> &sections, run_setup &setup) {
    // Sections take effect in case order, so a later file of the same name replaces an earlier one
    // and the last run section wins. Names that belong to the checks fall through untouched.
    for (const section &s : sections) {
        if (s.name == "run") {
            // Only the first line of the body is the command.
            setup.command = split_words(s.body.substr(0, s.body.find('\n')));
        } else if (s.name == "file" || s.name == "exec") {
            if (s.args.empty()) {
                std::cerr << case_path << ":" << s.line << ": file needs a name\n";
                return false;
            }
            write_file(in_tmp(substitute(s.args[0])), substitute(s.body), s.name == "exec" ? 0755 : 0644);
        } else if (s.name == "fixture") {
            if (s.args.size() != 2) {
                std::cerr << case_path << ":" << s.line << ": fixture needs a fixture name and a file name\n";
                return false;
            }
            // A fixture is copied byte for byte, without expanding placeholders, and takes its
            // permission bits from the original.
            const std::string from = g_fixtures + "/" + s.args[0];
            bool ok;
            std::string content = read_file(from, &ok);
            struct stat st;
            if (!ok || stat(from.c_str(), &st) != 0) {
                std::cerr << case_path << ":" << s.line << ": no fixture " << from << "\n";
                return false;
            }
            write_file(in_tmp(substitute(s.args[1])), content, st.st_mode & 0777);
        } else if (s.name == "copy-bin") {
            for (const std::string &n : s.args) {
                bool ok;
                std::string content = read_file(g_bin + "/" + n, &ok);
                if (!ok) {
                    std::cerr << "cannot copy " << g_bin << "/" << n << "\n";
                    return false;
                }
                write_file(in_tmp(n), content, 0755);
            }
        } else if (s.name == "mkdir") {
            // write_file creates the parents of a placeholder file, and removing that file leaves
            // the wanted directory empty.
            for (const std::string &n : s.args) write_file(in_tmp(n) + "/.keep", "", 0644), unlink((in_tmp(n) + "/.keep").c_str());
        } else if (s.name == "env") {
            std::istringstream lines(s.body);
            std::string l;
            while (std::getline(lines, l)) {
                if (l.empty()) continue;
                // A leading minus asks for the variable to be removed from the environment.
                if (l[0] == '-') {
                    setup.unset_env.push_back(l.substr(1));
                    continue;
                }
                // The first equals sign divides the line, so A=b=c sets A to "b=c". Without one
                // the variable is set to an empty value, and only values have placeholders
                // expanded.
                size_t eq = l.find('=');
                setup.env.emplace_back(l.substr(0, eq), eq == std::string::npos ? "" : substitute(l.substr(eq + 1)));
            }
        } else if (s.name == "stdin") {
            setup.stdin_text = substitute(s.body);
            setup.have_stdin = true;
        }
    }
    return true;
}

// Runs the program in the temporary directory under the hang guard, its
// output into out_path and err_path, and returns its exit status (128 and
// the signal for one that a signal ended).
int run_program(run_setup &setup, const std::string &program, const std::string &in_path, const std::string &out_path,
                const std::string &err_path) {
    // Read before the fork, so a bad setting stops the runner itself instead of the child.
    const long guard = hang_guard_seconds();
    pid_t pid = fork();
    if (pid == 0) {
        // A group of its own, so that a hung case is killed with the
        // programs it started.
        setpgid(0, 0);
        if (chdir(g_tmp.c_str()) != 0) _exit(127);
        // Without a stdin section the program reads end of file at once and cannot wait on the
        // runner's own terminal.
        int in = open(setup.have_stdin ? in_path.c_str() : "/dev/null", O_RDONLY);
        int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        // These changes are made in the child, so the runner's environment keeps its values.
        // Removals come last: a name both set and removed ends up unset.
        for (const auto &e : setup.env) setenv(e.first.c_str(), e.second.c_str(), 1);
        for (const auto &u : setup.unset_env) unsetenv(u.c_str());
        std::vector<char *> args;
        for (std::string &w : setup.command) args.push_back(w.data());
        args.push_back(nullptr);
        // execv does no PATH search, so main has to resolve program beforehand. A return means it
        // failed; the message then goes to the captured stderr, and 127 is the status shells use
        // for a command they cannot find.
        execv(program.c_str(), args.data());
        fprintf(stderr, "e2e_runner: cannot run %s: %s\n", program.c_str(), strerror(errno));
        _exit(127);
    }
    // Parent and child both set the group, so it exists whichever of them runs first. The kill
    // below addresses the group and depends on this.
    setpgid(pid, pid);
    int wstatus = 0;
    const auto started = std::chrono::steady_clock::now();
    while (true) {
        // Polls every 10 ms, since a blocking wait would leave no chance to look at the clock.
        pid_t r = waitpid(pid, &wstatus, WNOHANG);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) break;
        usleep(10000);
        if (guard > 0 && std::chrono::steady_clock::now() - started > std::chrono::seconds(guard)) {
            // The negative number sends the signal to the whole group. The blocking wait then
            // collects the child, so the status returned after a timeout is normally 128 + 9 =
            // 137, and the case has already been failed.
            kill(-pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            fail("still running after " + std::to_string(guard) + " s (KZ_E2E_TIMEOUT), taken for hung");
            break;
        }
    }
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

// Checks what the run left against the sections that expect something.
void check_results(const std::vector<section> &sections, int status, const std::string &out_text,
                   const std::string &err_text) {
    // Checks run in case order and each reports for itself. Set-up sections match no branch here
    // and are passed over.
    for (const section &s : sections) {
        std::string body = substitute(s.body);
        std::string arg = s.args.empty() ? "" : substitute(s.args[0]);
        if (s.name == "exit") {
            // atoi stops at the newline that ends the body, and an empty body means 0.
            int want = atoi(body.c_str());
            if (want != status)
                fail("exit status " + std::to_string(status) + ", expected " + std::to_string(want) +
                     "\n--- stdout ---\n" + out_text + "--- stderr ---\n" + err_text + "--- end ---");
        } else if (s.name == "stdout") {
            compare_text("stdout", body, out_text);
        } else if (s.name == "stderr") {
            compare_text("stderr", body, err_text);
        } else if (s.name == "stdout-contains") {
            expect_lines_in("stdout", body, out_text, true);
        } else if (s.name == "stderr-contains") {
            expect_lines_in("stderr", body, err_text, true);
        } else if (s.name == "stdout-lacks") {
            expect_lines_in("stdout", body, out_text, false);
        } else if (s.name == "stderr-lacks") {
            expect_lines_in("stderr", body, err_text, false);
        } else if (s.name == "expect-file" || s.name == "expect-file-contains" || s.name == "expect-file-lacks" ||
                   s.name == "expect-file-hex") {
            bool ok;
            // The four file checks share this read, and a missing file is reported once without
            // comparing its contents.
            std::string content = read_file(in_tmp(arg), &ok);
            if (!ok)
                fail("file " + arg + " is missing");
            else if (s.name == "expect-file")
                compare_text("file " + arg, body, content);
            else if (s.name == "expect-file-contains")
                expect_lines_in("file " + arg, body, content, true);
            else if (s.name == "expect-file-lacks")
                expect_lines_in("file " + arg, body, content, false);
            else
                compare_text("bytes of " + arg, to_hex(hex_to_bytes(body)), to_hex(content));
        } else if (s.name == "exists" || s.name == "absent") {
            for (const std::string &n : s.args) {
                struct stat st;
                // lstat looks at the name itself, so a link whose target is gone still counts as
                // existing.
                bool there = lstat(in_tmp(substitute(n)).c_str(), &st) == 0;
                if (there != (s.name == "exists")) fail("file " + n + (there ? " exists" : " is missing"));
            }
        } else if (s.name == "files") {
            // The list must match exactly, including files the set-up sections wrote. Both sides
            // are sorted, so the order in the case is free, and an empty body demands that no file
            // is left.
            std::vector<std::string> want, have;
            std::istringstream lines(body);
            std::string l;
            while (std::getline(lines, l))
                if (!l.empty()) want.push_back(l);
            list_files(g_tmp, "", have);
            std::sort(want.begin(), want.end());
            std::sort(have.begin(), have.end());
            if (want != have) {
                std::string w, h;
                for (auto &x : want) w += x + "\n";
                for (auto &x : have) h += x + "\n";
                compare_text("files left", w, h);
            }
        }
    }

}

}  // namespace

// Exit status 1 means a check failed, 2 that the case could not be run as written, and 0 that
// everything matched.
int main(int argc, char **argv) {
    std::string case_path;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (a == "--bin" && i + 1 < argc)
            g_bin = argv[++i];
        else if (a == "--fixtures" && i + 1 < argc)
            g_fixtures = argv[++i];
        else
            case_path = a;
    }
    if (case_path.empty() || g_bin.empty()) {
        std::cerr << "usage: e2e_runner --bin DIR [--fixtures DIR] CASE\n";
        return 2;
    }
    const char *tmpdir = getenv("TMPDIR");
    std::string templ = std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") + "/kz-e2e-XXXXXX";
    // mkdtemp writes the generated name over the X characters, so it needs a writable buffer with
    // a terminating zero.
    std::vector<char> tbuf(templ.begin(), templ.end());
    tbuf.push_back('\0');
    if (!mkdtemp(tbuf.data())) {
        perror("mkdtemp");
        return 2;
    }
    g_tmp = tbuf.data();

    std::vector<section> sections = parse_case(case_path);
    run_setup setup;
    if (!set_up(case_path, sections, setup)) return 2;
    if (setup.command.empty()) {
        std::cerr << case_path << ": no run section\n";
        return 2;
    }
    // A bare name such as tool is taken from the --bin directory, a relative path such as sub/tool
    // from the temporary directory, and an absolute path is used as it is.
    std::string program = setup.command[0];
    if (program.find('/') == std::string::npos)
        program = g_bin + "/" + program;
    else if (program[0] != '/')
        program = g_tmp + "/" + program;

    // list_files skips these three names so that a files section does not see them; a change here
    // has to be made there too.
    std::string out_path = g_tmp + "/.e2e-stdout", err_path = g_tmp + "/.e2e-stderr", in_path = g_tmp + "/.e2e-stdin";
    write_file(in_path, setup.stdin_text, 0644);
    int status = run_program(setup, program, in_path, out_path, err_path);
    check_results(sections, status, read_file(out_path), read_file(err_path));

    // After a failed check the directory stays for inspection, and only a passing case removes it.
    if (g_failures) {
        std::cerr << "(temporary directory kept: " << g_tmp << ")\n";
        return 1;
    }
    remove_tree(g_tmp);
    return 0;
}
