// The character reader behind the scanner: carriage returns, trigraphs,
// line splices and line counting, from a stream that cannot seek.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "cpp_fixture.h"

namespace kz {
namespace {

// A read-only stream over a pipe that already holds the whole text.
FILE *s_pipe_with(const std::string &text) {
    int fds[2];
    if (pipe(fds) != 0) return nullptr;
    EXPECT_EQ(write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fds[1]);
    return fdopen(fds[0], "r");
}

std::string s_read_all(FILE *file, int room) {
    std::string got;
    char buffer[4096];
    int n;
    while ((n = yy_input(file, buffer, room)) > 0) got.append(buffer, static_cast<size_t>(n));
    return got;
}

TEST(Input, TranslationIsTheSameWhateverRoomTheScannerOffers) {
    const std::string source = "a??=b??!c???=d??x??\r\ne\\\nf??/\ng\n";
    for (int room : {1, 2, 3, 4096}) {
        cpp_memory_input m("");
        FILE *p = s_pipe_with(source);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(s_read_all(p, room), "a#b|c???=d??x??\nefg\n") << room;
        fclose(p);
        // One line end and two splices were counted; the line that ended a
        // splice was announced with a marker for its own number.
        EXPECT_EQ(yylineno, 5) << room;
        EXPECT_EQ(m.output(), "\n#line 4 \"t.c\"\n") << room;
        EXPECT_EQ(s_need_lineno, 0);
    }
}

TEST(Input, ThreeCharacterGroupsAndCarriageReturns) {
    struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"??(??)??<??>??-??'", "[]{}~^"},
        {"?a??", "?a??"},
        {"x\r\r\ny", "x \ny"},
        {"\\ x", "\\ x"},
        {"\\", "\\"},
        {"a\\\n", "a"},
    };
    for (const auto &c : cases) {
        cpp_memory_input m("");
        FILE *p = s_pipe_with(c.in);
        EXPECT_EQ(s_read_all(p, 1), c.out) << c.in;
        fclose(p);
    }
}

// A line reaches the scanner in one piece up to its end or a splice,
// escapes, question marks and groups of three (trigraphs translated)
// included, so a literal full of them is scanned once rather than again
// from its start for every piece; a group whose third character ends the
// line waits for the next call, where its line end is counted, so the
// lines are counted where they were.
TEST(Input, PiecesEndOnlyAtLineEndsAndSplices) {
    cpp_memory_input m("");
    FILE *p = s_pipe_with("\"\\x41\\\\?a?\"??=b??x\\\nc??\n");
    ASSERT_NE(p, nullptr);
    std::vector<std::string> pieces;
    char buffer[64];
    int n;
    while ((n = yy_input(p, buffer, sizeof buffer)) > 0) pieces.emplace_back(buffer, static_cast<size_t>(n));
    fclose(p);
    EXPECT_EQ(pieces, (std::vector<std::string>{"\"\\x41\\\\?a?\"#b??x", "c", "??\n"}));
    EXPECT_EQ(yylineno, 3);
}

// A line far longer than the scanner's first buffer reaches it whole and
// comes out as it went in, with its translations, and the lines are
// counted as before: __LINE__ names its own line, before a blank or at
// the end of the line (whose end the scanner read to see the name end).
TEST(Input, ALineLongerThanTheBufferComesWhole) {
    std::string literal = "\"", translated = "\"";
    for (int i = 0; i < 20000; i++) {
        literal += "\\x41?a??=??x";
        translated += "\\x41?a#??x";
    }
    literal += "\"";
    translated += "\"";
    EXPECT_EQ(cpp_text(literal + " ??= __LINE__ ??/\n__LINE__\n__LINE__\n"), translated + " # 1 \n2\n3\n");
}

TEST(Input, ScannerReadsAPipe) {
    cpp_memory_input m("");
    FILE *p = s_pipe_with("??=define T ab\\\ncd\nT\n");
    cpp_set_input(p);
    while (cpp_lex() != 0) {
    }
    // The splice announces line 2 as it ends; the definition then names line 3.
    EXPECT_EQ(m.output(), "\n#line 2 \"t.c\"\n#line 3 \"t.c\"\nabcd \n");
    cpp_reset_for_tests();
    fclose(p);
}

// A directory is no input: it is refused as a file that is not there,
// and a stream on one fails on its first read, which must not read as the
// end of the file.
TEST(Input, DirectoriesAndReadErrors) {
    cpp_memory_input m("");
    const std::string dir = cpp_memory_input::testing_tmpdir();
    errno = 0;
    EXPECT_EQ(cpp_open_input(dir), nullptr);
    EXPECT_EQ(errno, EISDIR);
    EXPECT_EQ(cpp_open_input(dir + "/no such file"), nullptr);
    FILE *text = cpp_open_input(m.error_path);
    ASSERT_NE(text, nullptr);
    fclose(text);

    FILE *stream = fopen(dir.c_str(), "r");
    ASSERT_NE(stream, nullptr);
    cpp_set_input(stream, dir);
    char buffer[16];
    EXPECT_THROW(yy_input(stream, buffer, sizeof buffer), abort_compilation);
    EXPECT_EQ(m.messages(), "1000");
    EXPECT_EQ(get_error_count(), 1);
    fclose(stream);
}

// The bytes 0xFD and 0xFE mark token boundaries and unexpandable names in
// the text of macros; read from a file they are the user's and pass on
// unchanged, so that the compiler refuses them. A macro's own marks still
// work beside them.
TEST(Text, MarkBytesReadFromAFileAreKept) {
    const std::string out = cpp_text("#define M(x) x\nint a\xFD\xFE" "b = \xFE" "c; int M(d)\xFE" "e;\n");
    EXPECT_EQ(out.rfind("int a\xFD\xFE" "b = \xFE" "c; int d", 0), 0u) << out;
    EXPECT_NE(out.find("\xFE" "e;\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace kz
