// The C-fact reader: which lines are ASSERTs, how their two arguments are
// split past nested commas and literals, what is refused, and the source
// the compiler gets, line for line.
#include <gtest/gtest.h>

#include <sstream>

#include "cfact.h"

using namespace kz;

TEST(CFactParse, ArgumentsAndRefusedLines) {
    const struct {
        const char *line;
        const char *expected;    // null: not an ASSERT, the line goes through as is
        const char *expression;
        const char *why = nullptr;  // a refused ASSERT: the message
    } cases[] = {
        {"ASSERT(3, f(1))", "3", "f(1)"},
        {"  ASSERT (-1, g(a, b)[2]);  // trailing comment", "-1", "g(a, b)[2]"},
        {"\tASSERT(0x10, (x = 1, y))  /* block */", "0x10", "(x = 1, y)"},
        {"ASSERT(',', c == ',' ? \"a,b\"[1] : ')')", "','", "c == ',' ? \"a,b\"[1] : ')'"},
        {"ASSERT('\\'', q)", "'\\''", "q"},
        {"ASSERTIVE(1, 2);", nullptr, nullptr},
        {"int ASSERT_x;", nullptr, nullptr},
        {"x = 1; ASSERT(1, x)", nullptr, nullptr},
        {"ASSERT(1)", nullptr, nullptr, "ASSERT takes the expected value and an expression"},
        {"ASSERT(1, f(2)", nullptr, nullptr, "the ASSERT does not end on its line"},
        {"ASSERT(1, \"open)", nullptr, nullptr, "an unclosed literal"},
        {"ASSERT(, x)", nullptr, nullptr, "an empty argument"},
        {"ASSERT(1, x) y", nullptr, nullptr, "text after the ASSERT"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        cfact_file f = cfact_parse(std::string("int x;\n") + c.line + "\n", "/facts/t.c");
        std::istringstream lines(f.source);
        std::string first, second, own;
        std::getline(lines, first);
        std::getline(lines, second);
        EXPECT_EQ(second, "#line 1 \"/facts/t.c\"");
        std::getline(lines, own);  // int x;
        std::getline(lines, own);
        if (c.why) {
            EXPECT_TRUE(f.asserts.empty());
            EXPECT_EQ(f.errors, std::vector<std::string>{std::string("2: ") + c.why});
            EXPECT_EQ(own, "") << "the line count stays";
        } else if (!c.expected) {
            EXPECT_TRUE(f.asserts.empty());
            EXPECT_TRUE(f.errors.empty());
            EXPECT_EQ(own, c.line);
        } else {
            ASSERT_EQ(f.asserts.size(), 1u);
            EXPECT_EQ(f.asserts[0].line, 2);
            EXPECT_EQ(f.asserts[0].expected, c.expected);
            EXPECT_EQ(f.asserts[0].expression, c.expression);
            EXPECT_EQ(own, std::string("long __fact_2(void) { __fact_expected = (") + c.expected + "); return (" +
                               c.expression + "); }");
        }
    }
}
