/*
 * Checks how diagnostics are numbered, formatted, filtered, counted and delivered. The Catalogue
 * tests examine the message table itself; the Diagnostics tests post messages and compare what
 * reaches standard output, standard error and the error file with exact text. The module under
 * test keeps its level, counts, source position and held messages in process-wide state, so the
 * fixture resets it around each test. A test that wants the error file calls error_init before
 * posting and error_uninit before reading the file back. Fatal messages and the error limit
 * surface as an abort_compilation exception.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "common/cerror.h"
#include "common/errdefs.h"
#include "common/platform.h"

using namespace kz;

namespace {

// Returns the whole file as one string. A file that cannot be opened gives an empty string, so a
// comparison with expected text then fails instead of crashing.
std::string read_all(const std::string &path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Standard output fails while this lives, as on a full disk; what could
// not be written is dropped.
struct failing_stdout {
    int saved;
    failing_stdout() {
        // Text already buffered has to reach the real output before descriptor 1 is replaced, or
        // it would be lost with the failed writes.
        fflush(stdout);
        // The duplicate keeps the original output open while descriptor 1 points elsewhere; the
        // destructor needs it to switch back.
        saved = dup(1);
        // On Linux this device opens normally and fails each write with ENOSPC, which stands for a
        // full disk without filling one.
        int fd = open("/dev/full", O_WRONLY);
        dup2(fd, 1);
        close(fd);
    }
    ~failing_stdout() {
        // Drops what is still in the buffer. This must come before descriptor 1 is restored, or
        // the leftover text would appear on the real output at the next flush.
        __fpurge(stdout);
        // The error flag of a stream stays set until it is cleared, and later tests write to the
        // same stdout.
        clearerr(stdout);
        dup2(saved, 1);
        close(saved);
    }
};

class Diagnostics : public ::testing::Test {
protected:
    std::string dir, efile;
    void SetUp() override {
        error_reset_for_tests();
        // mkdtemp writes the final name over the X characters, so the template must be a writable
        // array and not a literal.
        char templ[] = "/tmp/kz-diag-XXXXXX";
        dir = mkdtemp(templ);
        // This is a name and nothing more; the file comes into being when a test passes it to
        // error_init or writes it.
        efile = dir + "/t.err";
        yyfilename = "src.c";
        yylineno = 12;
    }
    void TearDown() override {
        error_reset_for_tests();
        // rmdir removes an empty directory only, so the error file has to go first.
        delete_file(efile);
        rmdir(dir.c_str());
    }
    // Messages show the full path of the current source and not the bare name set in SetUp, so
    // expectations are built with the same conversion.
    std::string path() { return full_path("src.c"); }
};

}  // namespace

// Walks the table once to collect numbers, class totals and rows without help, then compares the
// totals. A new message therefore needs the size, its class total and the help figure changed
// together: 9+190+41+3=243, and 238 rows with help plus 5 without are 243 again.
TEST(Catalogue, ShapeOfTheTable) {
    ASSERT_EQ(MESSAGE_TABLE_SZ, 243);
    int per_class[4] = {0, 0, 0, 0};
    int with_help = 0;
    std::set<int> numbers, without_help;
    for (int i = 0; i < MESSAGE_TABLE_SZ; i++) {
        const message_entry &m = message_table[i];
        numbers.insert(m.number);
        // The class serves as an index into four counters, so the severity constants must stay
        // within 0 to 3.
        per_class[message_class(m.number)]++;
        if (m.help)
            with_help++;
        else
            without_help.insert(m.number);
        ASSERT_NE(m.text, nullptr);
        EXPECT_LE(strlen(m.text), 128u) << m.number;
        // Numbers must rise from row to row. Both pairs that involve 1159 are left out, since
        // 1114, 1159, 1115 would break the order; its exact place is checked at the end.
        if (i > 0 && !(m.number == 1159 || message_table[i - 1].number == 1159)) {
            EXPECT_LT(message_table[i - 1].number, m.number) << "order at " << m.number;
        }
    }
    // The set drops duplicates, so a size equal to the row count proves that the numbers are
    // unique.
    EXPECT_EQ(numbers.size(), 243u);
    EXPECT_EQ(per_class[SEV_FATAL], 9);
    EXPECT_EQ(per_class[SEV_ERROR], 190);
    EXPECT_EQ(per_class[SEV_WARNING], 41);
    EXPECT_EQ(per_class[SEV_MESSAGE], 3);
    EXPECT_EQ(with_help, 238);
    EXPECT_EQ(without_help, (std::set<int>{101, 151, 153, 154, 1000}));
    // 1159 sits between 1114 and 1115.
    for (int i = 0; i < MESSAGE_TABLE_SZ; i++)
        if (message_table[i].number == 1159) {
            EXPECT_EQ(message_table[i - 1].number, 1114);
            EXPECT_EQ(message_table[i + 1].number, 1115);
        }
}

// The class comes from the number alone, whether or not the catalogue has it. The rows sit on both
// sides of 1000 and 2000, and at 3000 and beyond.
TEST(Catalogue, SeverityByNumber) {
    const struct {
        int number, cls;
    } cases[] = {{0, SEV_FATAL},      {999, SEV_FATAL},     {1000, SEV_ERROR},    {1999, SEV_ERROR},
                 {2000, SEV_WARNING}, {2999, SEV_WARNING},  {3000, SEV_MESSAGE},  {4000, SEV_MESSAGE},
                 {-1, SEV_MESSAGE}};  // compared as unsigned: very large
    for (const auto &c : cases) EXPECT_EQ(message_class(c.number), c.cls) << c.number;
}

TEST_F(Diagnostics, NumberedFormatsOnStdoutAndInErrorFile) {
    ASSERT_EQ(error_init(efile.c_str()), 0);
    testing::internal::CaptureStdout();
    post_error(1105, "counter");
    post_error(2002, "weird");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, path() + ":12:Error [1105] symbol 'counter' has not been defined\n" + path() +
                       ":12:Warning [2002] unknown pragma 'weird'\n");
    // Closing the error file comes before reading it, so that its text is complete. The counts are
    // still there afterwards.
    error_uninit();
    EXPECT_EQ(read_all(efile), "Error[1105] " + path() + " 12 : symbol 'counter' has not been defined\n" +
                                   "Warning[2002] " + path() + " 12 : unknown pragma 'weird'\n");
    EXPECT_EQ(get_error_count(), 1);
    EXPECT_EQ(get_warning_count(), 1);
}

// Without a number, standard output leaves the bracket out, while the error file puts "yy" in its
// place.
TEST_F(Diagnostics, UnnumberedFormats) {
    // Level 3 is needed for the message: 2 shows errors and warnings only.
    error_level = 3;
    ASSERT_EQ(error_init(efile.c_str()), 0);
    testing::internal::CaptureStdout();
    yyerror("yacc stack overflow");
    yywarning("symbol '%s' unknown in varlocate", "v");
    yymessage("note %d", 7);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, path() + ":12:Error: yacc stack overflow\n" + path() + ":12:Warning: symbol 'v' unknown in varlocate\n" +
                       path() + ":12:Message: note 7\n");
    error_uninit();
    EXPECT_EQ(read_all(efile), "Error[yy] " + path() + " 12 : yacc stack overflow\n" + "Warning[yy] " + path() +
                                   " 12 : symbol 'v' unknown in varlocate\n" + "Message[yy] " + path() +
                                   " 12 : note 7\n");
    EXPECT_EQ(get_error_count(), 1);
    EXPECT_EQ(get_warning_count(), 1);
    EXPECT_EQ(get_message_count(), 1);
}

// A yacc parser reports through yyerror with this fixed text. It is recognised and given number
// 1100, so it reads like a catalogue message; other texts stay unnumbered.
TEST_F(Diagnostics, SyntaxErrorBecomesMessage1100) {
    testing::internal::CaptureStdout();
    yyerror("syntax error");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), path() + ":12:Error [1100] syntax error\n");
    EXPECT_EQ(get_error_count(), 1);
}

// Hidden unnumbered warnings and messages leave the counts alone, unlike hidden numbered ones.
// Errors differ: at level 0 the second yyerror prints nothing, yet the count goes from 1 to 2.
TEST_F(Diagnostics, UnnumberedWarningsAndMessagesCountOnlyWhenShown) {
    error_level = 1;
    testing::internal::CaptureStdout();
    yywarning("w");
    yymessage("m");
    yyerror("e");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), path() + ":12:Error: e\n");
    EXPECT_EQ(get_warning_count(), 0);
    EXPECT_EQ(get_message_count(), 0);
    EXPECT_EQ(get_error_count(), 1);
    error_level = 0;
    testing::internal::CaptureStdout();
    yyerror("hidden");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(get_error_count(), 2);
}

// Level 1 shows errors, 2 adds warnings and 3 adds messages, while 0 shows none of these. A
// numbered diagnostic below 4000 is counted even when the level hides it.
TEST_F(Diagnostics, LevelFiltersDisplayNotCounting) {
    const struct {
        int level;
        int number;
        bool shown;
    } cases[] = {
        {2, 2052, true}, {1, 2052, false}, {2, 3000, false}, {3, 3000, true},
        {0, 1101, false}, {1, 1101, true}, {3, 4000, true},
    };
    for (const auto &c : cases) {
        // The reset puts the counts back to zero for each row; without it the total of one per row
        // would not hold.
        error_reset_for_tests();
        error_level = c.level;
        testing::internal::CaptureStdout();
        post_error(c.number);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(!out.empty(), c.shown) << c.level << " " << c.number;
        int counted = get_error_count() + get_warning_count() + get_message_count();
        // Row {3, 4000} is the exception to counting: it is shown, but the total stays 0.
        EXPECT_EQ(counted, c.number >= 4000 ? 0 : 1) << c.number;
    }
}

TEST_F(Diagnostics, SuppressedMessageIsNeitherShownNorCounted) {
    suppress_message(1205);
    suppress_message(1205);  // twice is harmless
    testing::internal::CaptureStdout();
    // 30 posts exceed the limit of 25, so a suppressed error that was still counted would throw
    // here and fail the test.
    for (int i = 0; i < 30; i++) post_error(1205, "m", "s");  // would pass the limit if counted
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(get_error_count(), 0);
}

// Work done a second time posts nothing while muted, however much, at
// any depth of muting; a fatal message still ends the compilation, and
// what comes after the last end is told again.
TEST_F(Diagnostics, MutedDiagnosticsAreNeitherShownNorCounted) {
    testing::internal::CaptureStdout();
    {
        // Muting nests. The two objects end in reverse order at the closing brace, and diagnostics
        // are told again once the outer one is gone.
        error_mute outer(true);
        error_mute inner(true);
        for (int i = 0; i < 30; i++) post_error(1101);  // would pass the limit if counted
        yyerror("muted");
        yywarning("muted");
        post_error(2052);
    }
    {
        // Built with false, the object mutes nothing, so a caller can declare it unconditionally
        // and pass the decision in.
        error_mute not_asked(false);
        post_error(1105, "told");
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), path() + ":12:Error [1105] symbol 'told' has not been defined\n");
    EXPECT_EQ(get_error_count(), 1);
    EXPECT_EQ(get_warning_count(), 0);
    testing::internal::CaptureStdout();
    error_mute_begin();
    // A fatal message breaks through the muting: it is printed and the exception is thrown.
    EXPECT_THROW(post_error(101), abort_compilation);
    // An explicit begin has no destructor to undo it, so the matching end must be called after the
    // exception too.
    error_mute_end();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), path() + ":12:Fatal [101] -internal- Out of memory\n");
}

TEST_F(Diagnostics, FatalEndsTheCompilation) {
    testing::internal::CaptureStdout();
    EXPECT_THROW(post_error(101), abort_compilation);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), path() + ":12:Fatal [101] -internal- Out of memory\n");
    // The fatal message is added to the error count before the exception leaves.
    EXPECT_EQ(get_error_count(), 1);
}

// Both kinds of error feed one count: 10 unnumbered and 14 numbered make 24, and the next numbered
// one is the 25th and throws. The count includes that last error.
TEST_F(Diagnostics, TwentyFifthErrorEndsTheCompilation) {
    testing::internal::CaptureStdout();
    for (int i = 0; i < 10; i++) yyerror("unnumbered %d", i);  // counted, never abort by themselves
    for (int i = 0; i < 14; i++) EXPECT_NO_THROW(post_error(1101));
    EXPECT_EQ(get_error_count(), 24);
    EXPECT_THROW(post_error(1101), abort_compilation);
    EXPECT_EQ(get_error_count(), 25);
    // A warning posted while at the limit also ends it, after being shown.
    EXPECT_THROW(post_error(2052), abort_compilation);
    // The capture is still running after the exceptions, so the text of the warning that threw can
    // be looked for here.
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Warning [2052] unexpected return value\n"), std::string::npos);
}

// Whether the file survives error_uninit depends on what the run posted. A warning or message
// keeps it if the level shows it; an error keeps it even at level 0. Number 4000 is shown at level
// 3 but does not count and does not keep the file.
TEST_F(Diagnostics, ErrorFileKeptOrRemoved) {
    const struct {
        int level;
        int number;  // 0: post nothing
        bool kept;
    } cases[] = {
        {2, 0, false},    {2, 1101, true}, {2, 2052, true}, {1, 2052, false},
        {2, 3000, false}, {3, 3000, true}, {3, 4000, false}, {0, 1101, true},
    };
    for (const auto &c : cases) {
        error_reset_for_tests();
        error_level = c.level;
        // Lines another program left in the file do not keep it.
        { std::ofstream(efile) << "Warning[2002] other 1 : unknown pragma 'x'\n"; }
        ASSERT_EQ(error_init(efile.c_str()), 0);
        testing::internal::CaptureStdout();
        if (c.number) post_error(c.number);
        // The text is of no interest here, but the capture has to be ended before the next row
        // starts another.
        testing::internal::GetCapturedStdout();
        error_uninit();
        EXPECT_EQ(file_exists(efile), c.kept) << c.level << " " << c.number;
        delete_file(efile);
    }
}

TEST_F(Diagnostics, ErrorInitFailsOnUnopenableFile) {
    const std::string name = dir + "/missing/dir/x.err";
    testing::internal::CaptureStdout();
    EXPECT_EQ(error_init(name.c_str()), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              path() + ":0:Error [1000] unable to write error file '" + name + "': No such file or directory\n");
    EXPECT_EQ(get_error_count(), 1);
    EXPECT_EQ(yylineno, 12);
}

// A write to the error file that fails is an error when it happens, shown
// on standard output alone and once; the diagnostics go on there.
TEST_F(Diagnostics, AFailedWriteToTheErrorFileIsAnErrorAtOnce) {
    // Opening the device succeeds, so the failure can only show up at the first write.
    ASSERT_EQ(error_init("/dev/full"), 0);
    testing::internal::CaptureStdout();
    post_error(2052);
    // Counted right after the post that failed, without waiting for error_uninit. The second post
    // adds a warning but no further error, which gives 1 and 2 at the end.
    EXPECT_EQ(get_error_count(), 1) << "before any later pass runs";
    post_error(2052);
    error_uninit();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              path() + ":12:Warning [2052] unexpected return value\n" + path() +
                  ":0:Error [1000] unable to write error file '/dev/full': No space left on device\n" + path() +
                  ":12:Warning [2052] unexpected return value\n");
    EXPECT_EQ(get_error_count(), 1);
    EXPECT_EQ(get_warning_count(), 2);
    struct stat st;
    // error_uninit removes a file that need not be kept, so this checks that the device node is
    // still there.
    ASSERT_EQ(stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << "a device is never removed";
}

// The errno value is passed in by the caller and turned into the system's text. The first argument
// names the kind of file; the second call gets the wording for standard output.
TEST_F(Diagnostics, OutputFailuresNameTheFileAndTheReason) {
    testing::internal::CaptureStdout();
    post_output_failure("object", "p.o", EFBIG);
    post_output_failure("output", "", ENOSPC);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              path() + ":0:Error [1000] unable to write object file 'p.o': File too large\n" + path() +
                  ":0:Error [1000] unable to write the output to standard output: No space left on device\n");
    EXPECT_EQ(yylineno, 12) << "the position is restored";
}

// A failed output names the run's source, not the file being read (a
// header, a #line name), and leaves the current position as it was.
TEST_F(Diagnostics, OutputFailuresNameTheRunsSource) {
    set_run_source("src.c");
    // The source being read now differs from the run's source, so the expected path shows which of
    // the two was used.
    yyfilename = "header.h";
    ASSERT_EQ(error_init(efile.c_str()), 0);
    testing::internal::CaptureStdout();
    post_output_failure("object", "p.o", EFBIG);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              path() + ":0:Error [1000] unable to write object file 'p.o': File too large\n");
    EXPECT_EQ(yyfilename, "header.h");
    EXPECT_EQ(yylineno, 12);
    error_uninit();
    EXPECT_EQ(read_all(efile), "Error[1000] " + path() + " 0 : unable to write object file 'p.o': File too large\n");
}

// Standard input, whose name is empty, is "<stdin>" in both formats once
// the run reads it, also where an output fails; a header keeps its path.
TEST_F(Diagnostics, StandardInputIsNamedInMessages) {
    set_run_source_standard_input();
    yyfilename = "";
    ASSERT_EQ(error_init(efile.c_str()), 0);
    testing::internal::CaptureStdout();
    post_error(1099, "x");
    yyerror("stack");
    // Changing the current name moves ordinary messages to the header's path, while the output
    // failure that follows still says <stdin>, since it goes by the run's source.
    yyfilename = "h.h";
    post_error(1099, "y");
    post_output_failure("output", "o.i", ENOENT);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "<stdin>:12:Error [1099] x\n<stdin>:12:Error: stack\n" + full_path("h.h") +
                  ":12:Error [1099] y\n<stdin>:0:Error [1000] unable to write output file 'o.i': No such file or "
                  "directory\n");
    error_uninit();
    EXPECT_EQ(read_all(efile), "Error[1099] <stdin> 12 : x\nError[yy] <stdin> 12 : stack\nError[1099] " +
                                   full_path("h.h") +
                                   " 12 : y\nError[1000] <stdin> 0 : unable to write output file 'o.i': No such "
                                   "file or directory\n");
}

// A diagnostic that neither standard output nor the error file carries is
// written on standard error; one that either carries is not.
TEST_F(Diagnostics, StandardErrorIsTheLastResort) {
    const std::string warning = path() + ":12:Warning [2052] unexpected return value\n";
    {
        failing_stdout out;
        testing::internal::CaptureStderr();
        post_error(2052);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), warning) << "no error file";
        ASSERT_EQ(error_init(efile.c_str()), 0);
        // Reading the captured text ended the previous capture, so a new one is needed for the
        // second post.
        testing::internal::CaptureStderr();
        post_error(2052);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the error file carries it";
        error_uninit();
    }
    // Holds one warning and not two, because the first was posted before the file was opened.
    EXPECT_EQ(read_all(efile), "Warning[2052] " + path() + " 12 : unexpected return value\n");
    {
        failing_stdout out;
        ASSERT_EQ(error_init("/dev/full"), 0);
        testing::internal::CaptureStderr();
        post_error(2052);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  warning + path() + ":0:Error [1000] unable to write error file '/dev/full': No space left on device\n")
            << "neither carries it, nor the error file's failure";
        error_uninit();
    }
    ASSERT_EQ(error_init("/dev/full"), 0);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    post_error(2052);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "standard output carries it";
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              warning + path() + ":0:Error [1000] unable to write error file '/dev/full': No space left on device\n");
    // Each of the two runs on /dev/full reported its own write failure once, giving 2 errors; the
    // warning was posted 4 times, and counted wherever it went.
    EXPECT_EQ(get_error_count(), 2);
    EXPECT_EQ(get_warning_count(), 4);
}

// A report at no position goes to standard output as it is given, or to
// standard error when standard output fails; it is never counted.
TEST_F(Diagnostics, PlainReportsFallBackToStandardError) {
    ASSERT_EQ(error_init(efile.c_str()), 0);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    post_plain("Unknown processor '%s'\n", "x");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unknown processor 'x'\n");
    {
        failing_stdout out;
        testing::internal::CaptureStderr();
        // The text is formatted but no newline is added. Here the line break comes in with the
        // second argument.
        post_plain("Error executing %s.  %s", "p", "reason\n");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error executing p.  reason\n");
    }
    // A numbered one: its class's word, its number and its catalogue text.
    testing::internal::CaptureStdout();
    // Unlike the plain form, this one ends the line itself. It looks like an error, yet the count
    // below stays 0.
    post_plain_numbered(1035, "-D1X");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error [1035] expecting macro name, received '-D1X' instead\n");
    EXPECT_EQ(get_error_count(), 0);
    error_uninit();
    EXPECT_FALSE(file_exists(efile)) << "nothing in the error file";
}

// Posting does not depend on error_init: without it the message goes to standard output and no
// file is created.
TEST_F(Diagnostics, BeforeErrorInitOnlyStdout) {
    testing::internal::CaptureStdout();
    post_error(2052);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), path() + ":12:Warning [2052] unexpected return value\n");
    EXPECT_FALSE(file_exists(efile));
}

// Help prints the number and the catalogue text, then the help text or a blank line when there is
// none. An unknown number such as 42 prints nothing. The text is shown raw, so 1000 keeps its
// "%s".
TEST_F(Diagnostics, MessageHelp) {
    testing::internal::CaptureStdout();
    show_message_help(1100);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1100: syntax error\nInvalid function type definition.\n");
    testing::internal::CaptureStdout();
    show_message_help(42);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    show_message_help(101);  // below 500 but asked for by number; no help text
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "101: -internal- Out of memory\n\n");
    testing::internal::CaptureStdout();
    show_message_help(1000);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1000: %s\n\n");

    testing::internal::CaptureStdout();
    show_message_list();
    std::string list = testing::internal::GetCapturedStdout();
    EXPECT_EQ(list.find("100: "), list.find("1100: ") + 1);  // only as part of 1100
    EXPECT_EQ(list.find("101: -internal"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // list begins with 1000.
    EXPECT_EQ(list.rfind("1000: %s\n", 0), 0u);
    int lines = 0;
    for (char ch : list) lines += ch == '\n';
    // The table's 243 rows less the 9 fatal ones leave 234 lines.
    EXPECT_EQ(lines, 234);  // every row numbered 500 or more

    testing::internal::CaptureStdout();
    // Zero asks for the help of the whole list. After 1000 come its empty help line and a blank
    // separator, hence three line breaks before 1002.
    show_message_help(0);
    std::string all = testing::internal::GetCapturedStdout();
    EXPECT_EQ(all.rfind("1000: %s\n\n\n1002: ", 0), 0u);
    EXPECT_NE(all.find("1099: %s\nsource code '#error' directive message\n\n"), std::string::npos);
}

// Diagnostics posted while held: shown only on release, after what was
// posted meanwhile, with counts of their own until then.
TEST_F(Diagnostics, HeldDiagnosticsWaitForTheirRelease) {
    error_level = 3;
    ASSERT_EQ(error_init(efile.c_str()), 0);
    testing::internal::CaptureStdout();
    error_hold_begin();
    post_error(1105, "held");
    yywarning("held %d", 1);
    post_error(3002);
    // During a hold the getters return the held counts; after error_hold_end they return the
    // ordinary ones, still at 0 here.
    EXPECT_EQ(get_error_count(), 1);
    EXPECT_EQ(get_warning_count(), 1);
    error_hold_end();
    EXPECT_EQ(get_error_count(), 0);
    EXPECT_EQ(get_warning_count(), 0);
    EXPECT_EQ(get_message_count(), 0);
    // Moving the line shows that held messages keep the position of the moment they were posted:
    // on release the first three still say 12.
    yylineno = 20;
    post_error(2002, "shown");
    error_hold_begin();
    EXPECT_EQ(get_error_count(), 1);  // the held count goes on
    yyerror("held %s", "again");
    error_hold_end();
    std::string before = testing::internal::GetCapturedStdout();
    EXPECT_EQ(before, path() + ":20:Warning [2002] unknown pragma 'shown'\n");
    testing::internal::CaptureStdout();
    // Releasing prints the messages of both holds in posting order and adds them to the ordinary
    // counts: 0+2 errors, 1+1 warnings and 0+1 messages.
    error_release_held();
    std::string released = testing::internal::GetCapturedStdout();
    EXPECT_EQ(released, path() + ":12:Error [1105] symbol 'held' has not been defined\n" + path() +
                            ":12:Warning: held 1\n" + path() + ":12:Message [3002] " + std::string("comparison of a signed integer to an unsigned integer detected") + "\n" +
                            path() + ":20:Error: held again\n");
    EXPECT_EQ(get_error_count(), 2);
    EXPECT_EQ(get_warning_count(), 2);
    EXPECT_EQ(get_message_count(), 1);
    error_uninit();
    EXPECT_EQ(read_all(efile), "Warning[2002] " + path() + " 20 : unknown pragma 'shown'\n" + "Error[1105] " +
                                   path() + " 12 : symbol 'held' has not been defined\n" + "Warning[yy] " + path() +
                                   " 12 : held 1\n" + "Message[3002] " + path() + " 12 : " + std::string("comparison of a signed integer to an unsigned integer detected") +
                                   "\n" + "Error[yy] " + path() + " 20 : held again\n");
}

TEST_F(Diagnostics, DroppedDiagnosticsAreNeitherShownNorCounted) {
    testing::internal::CaptureStdout();
    error_hold_begin();
    post_error(1105, "dropped");
    post_error(2002, "dropped");
    error_hold_end();
    // Dropping discards the held texts together with their counts, so the release that follows has
    // nothing left to print or add.
    error_drop_held();
    error_release_held();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(get_error_count(), 0);
    EXPECT_EQ(get_warning_count(), 0);
}

// The limit and fatal messages end the holding pass on its own counts; what
// it posted up to the end is released as it was held.
TEST_F(Diagnostics, HeldLimitAndFatalCountTheHeldErrors) {
    testing::internal::CaptureStdout();
    for (int i = 0; i < 3; i++) post_error(1101);
    error_hold_begin();
    // The 3 ordinary errors do not weigh on the hold: 3+24=27 would be past the limit, yet nothing
    // throws until the 25th held error.
    for (int i = 0; i < 24; i++) EXPECT_NO_THROW(post_error(1101));
    EXPECT_THROW(post_error(1101), abort_compilation);
    error_hold_end();
    EXPECT_EQ(get_error_count(), 3);
    error_hold_begin();
    EXPECT_THROW(post_error(101), abort_compilation);
    // The second hold goes on from the first: 25 errors and the fatal one make 26.
    EXPECT_EQ(get_error_count(), 26);
    error_hold_end();
    std::string before = testing::internal::GetCapturedStdout();
    EXPECT_EQ(before.find("Fatal"), std::string::npos);
    testing::internal::CaptureStdout();
    error_release_held();
    std::string released = testing::internal::GetCapturedStdout();
    // 3 ordinary and 26 held errors make 29. Releasing them passes the limit of 25 without
    // throwing, since the holding pass has already been ended by it.
    EXPECT_EQ(get_error_count(), 29);
    std::string fatal = path() + ":12:Fatal [101] -internal- Out of memory\n";
    // The subtraction below is unsigned, so a shorter text would wrap around to a huge offset; the
    // assertion stops the test first.
    ASSERT_GT(released.size(), fatal.size());
    EXPECT_EQ(released.substr(released.size() - fatal.size()), fatal);  // held last
}
