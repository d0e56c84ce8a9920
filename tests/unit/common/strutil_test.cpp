/*
 * Tests three string helpers at their edge cases: appending to a growing heap string, trimming
 * white space at both ends, and deciding whether a definition starts with a valid macro name. The
 * last two run from tables of inputs and expected results.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/strutil.h"

using namespace kz;

TEST(Strutil, StrcatdynGrowsInBlocks) {
    char *s = strcatdyn(nullptr, "");
    EXPECT_STREQ(s, "");
    std::string a511(511, 'a');
    // 511 characters and the terminator make exactly 512 bytes. The result is assigned back on
    // each call because growing may move the string.
    s = strcatdyn(s, a511.c_str());
    EXPECT_EQ(strlen(s), 511u);
    s = strcatdyn(s, "b");  // needs 513 bytes: grows to 1024
    EXPECT_EQ(strlen(s), 512u);
    std::string more(511, 'c');  // 512 characters count as two blocks
    s = strcatdyn(s, more.c_str());
    EXPECT_EQ(strlen(s), 1023u);
    // 1023 characters and the terminator took 1024 bytes; two more characters need 1026.
    s = strcatdyn(s, "dd");
    EXPECT_EQ(strlen(s), 1025u);
    EXPECT_EQ(std::string(s), a511 + "b" + more + "dd");
    free(s);
}

TEST(Strutil, Strstrip) {
    const struct {
        const char *in, *out;
    } cases[] = {{"  name  ", "name"}, {"", ""}, {"   ", ""}, {"\tx y\n", "x y"}, {"abc", "abc"}};
    for (const auto &c : cases) {
        // strstrip gets a writable, terminated copy, since the table holds string literals.
        std::string buf = c.in;
        std::vector<char> v(buf.begin(), buf.end());
        v.push_back('\0');
        EXPECT_STREQ(strstrip(v.data()), c.out);
    }
}

// The name before the first '=' must be an identifier; the text after it
// may be anything.
TEST(Strutil, DefinitionNamesMacro) {
    const struct {
        const char *definition;
        bool names;
    } cases[] = {{"X", true},       {"X=", true},      {"_x9=a b=c", true}, {"x=(", true},      {"", false},
                 {"=1", false},     {"1X=2", false},   {"X Y=4", false},    {"X(a)=a", false}, {" X", false},
                 {"X\t=1", false},  {"a$b", false},    {"\xc3\xa9=1", false}};
    for (const auto &c : cases) EXPECT_EQ(definition_names_macro(c.definition), c.names) << c.definition;
}
