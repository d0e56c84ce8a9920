// The #if expression evaluator: value types, conversions, operators and
// the operands that are not evaluated.
#include <gtest/gtest.h>

#include "cpp_fixture.h"

namespace kz {
namespace {

struct EvalCase {
    const char *expr;
    int type;
    int64_t value;  // SINT as signed, UINT as unsigned, LDOUBLE as integer part
    const char *messages;
};

const EvalCase kCases[] = {
    {"1 ? 2 : 3", SINT, 2, ""},
    {"0 ? 1 / 0 : 5", SINT, 5, ""},
    {"1 ? 5 : 1 / 0", SINT, 5, ""},
    {"1 ? 2 : 0 ? 3 : 4", SINT, 2, ""},
    {"0 ? 2 : 0 ? 3 : 4", SINT, 4, ""},
    {"0 ? 1u : -1", SINT, -1, ""},  // the chosen operand keeps its own type
    {"-1 < 0", SINT, 1, ""},
    {"-1 < 0u", SINT, 0, ""},
    {"-1 >> 1", SINT, -1, ""},
    {"-1 >> 1u", UINT, 2147483647, ""},
    {"1 << 33", SINT, 2, ""},
    {"0xFFFFFFFF", UINT, 4294967295, ""},
    {"0x7FFFFFFF", SINT, 2147483647, ""},
    // a decimal constant beyond the signed long's range is unsigned long,
    // as a hexadecimal one is, also with an l suffix
    {"2147483647", SINT, 2147483647, ""},
    {"2147483648", UINT, 2147483648, ""},
    {"4294967295", UINT, 4294967295, ""},
    {"4294967295 == 2147483647", SINT, 0, ""},
    {"3000000000 < 0", SINT, 0, ""},
    {"-2147483648 < 0", SINT, 0, ""},
    {"-1 < 3000000000", SINT, 0, ""},
    {"3000000000 / 2", UINT, 1500000000, ""},
    {"2147483647L", SINT, 2147483647, ""},
    {"3000000000L", UINT, 3000000000, ""},
    {"0x80000000L", UINT, 2147483648, ""},
    {"4294967295u", UINT, 4294967295, ""},
    // beyond 32 bits: warned, and the largest unsigned value stands in
    {"99999999999u", UINT, 4294967295, "2004"},
    {"99999999999999999999", UINT, 4294967295, "2004"},
    {"0x100000000", UINT, 4294967295, "2004"},
    {"0x123456789abcdef01", UINT, 4294967295, "2004"},
    {"077777777777777777777777", UINT, 4294967295, "2004"},
    {"0b111111111111111111111111111111111", UINT, 4294967295, "2004"},
    {"0 && 99999999999", SINT, 0, "2004"},
    {"0b101", SINT, 5, ""},
    // an octal constant is read up to its digit 8 or 9, which is refused
    {"08", SINT, 0, "1045"},
    {"019", SINT, 1, "1045"},
    {"0779u", UINT, 63, "1045"},
    {"0 && 08", SINT, 0, "1045"},
    {"07", SINT, 7, ""},
    {"10UL", UINT, 10, ""},
    {"'A'", SINT, 65, ""},
    {"'\\101'", UINT, 65, ""},
    {"'\\xff'", UINT, 255, ""},
    {"'\xff'", SINT, -1, ""},
    {"'\\n'", UINT, 10, ""},
    {"'\\q'", UINT, 0, "1103"},
    // \8, \9 and \x without a hexadecimal digit are no escapes, as in the compiler
    {"'\\8'", UINT, 0, "1103"},
    {"'\\9'", UINT, 0, "1103"},
    {"'\\x'", UINT, 0, "1103"},
    {"'\\xg'", UINT, 0, "1103"},
    // an escape gives one byte: a larger value keeps its low byte, warned
    {"'\\x4142'", UINT, 0x42, "2013"},
    {"L'\\x4142'", UINT, 0x42, "2013"},
    {"'\\777'", UINT, 0xFF, "2013"},
    {"'\\x123456789'", UINT, 0x89, "2013"},
    {"'\\x100'", UINT, 0, "2013"},
    {"'\\x4142g'", UINT, 0x42, "2013 2005"},
    {"0 && '\\x100'", SINT, 0, "2013"},
    {"'\\x000041'", UINT, 65, ""},
    {"'\\377'", UINT, 255, ""},
    // of several characters the first is used, as in the compiler
    {"'ab'", SINT, 97, "2005"},
    {"L'ab'", SINT, 97, "2005"},
    {"'\\101b'", UINT, 65, "2005"},
    {"'\\x41g'", UINT, 65, "2005"},
    {"'\\n\\n'", UINT, 10, "2005"},
    {"'\\0'", UINT, 0, ""},
    {"1 / 0", SINT, 1, "1104"},
    {"7 % 0", SINT, 7, "1104"},
    {"0 && 1 / 0", SINT, 0, ""},
    {"1 || 1 / 0", SINT, 1, ""},
    {"0 || 0", SINT, 0, ""},
    {"2 && 3", SINT, 1, ""},
    // a floating constant is refused; the value is still computed with it
    {"1.5 | 1", LDOUBLE, 1, "1046 1138"},
    {"1.5 ^ 1", LDOUBLE, 1, "1046 1139"},
    {"1.5 & 1", LDOUBLE, 1, "1046 1137"},
    {"1.0 << 1", LDOUBLE, 1, "1046 1136"},
    {"1.5 % 2", SINT, 0, "1046 1135"},
    {"~1.0", SINT, 0, "1046 1140"},
    {"2.0 == 2", SINT, 1, "1046"},
    {"2.5 * 2", LDOUBLE, 5, "1046"},
    {"1.0 / 0.0", LDOUBLE, 1, "1046 1046 1104"},
    {"-2147483647 - 1", SINT, INT32_MIN, ""},
    {"(-2147483647 - 1) / -1", SINT, INT32_MIN, ""},
    {"-1u", UINT, 4294967295, ""},
    {"~0", SINT, -1, ""},
    {"!0 + !5", SINT, 1, ""},
    {"(1 + 2) * 3 - 4 % 3", SINT, 8, ""},
    {"6 & 3 | 8 ^ 1", SINT, 11, ""},
    {"1 , 2", SINT, 2, ""},
    {"1 != 2 == 1", SINT, 1, ""},
    {"3 >= 3 && 2 <= 1", SINT, 0, ""},
    {"UNDEFINED_NAME + 1", SINT, 1, ""},
    {"1 +", SINT, 1, "1002"},
    {"(1", SINT, 1, "1002"},
    {"1 ? 2", SINT, 2, "1002"},
};

int64_t s_value(const ExprValue &v) {
    if (v.type == SINT) return static_cast<int32_t>(v.ival);
    if (v.type == UINT) return v.ival;
    return static_cast<int64_t>(v.fval);
}

TEST(Evaluator, ValuesTypesAndMessages) {
    for (const EvalCase &c : kCases) {
        cpp_memory_input m(std::string(c.expr) + "\n");
        cpp_begin(SC_IFEXPR);
        ExprValue v = s_expr(1);
        EXPECT_EQ(v.type, c.type) << c.expr;
        EXPECT_EQ(s_value(v), c.value) << c.expr;
        EXPECT_EQ(curtok, '\n') << c.expr;  // the directive's line ends the expression
        EXPECT_EQ(m.messages(), c.messages) << c.expr;
    }
}

TEST(Evaluator, ConversionsFollowTheWiderType) {
    ExprValue a{SINT, static_cast<uint32_t>(-1), 0}, b{UINT, 1, 0};
    s_arithmetic_conversions(a, b);
    EXPECT_EQ(a.type, UINT);
    EXPECT_EQ(a.ival, 0xFFFFFFFFu);
    ExprValue c{SINT, static_cast<uint32_t>(-3), 0}, d{LDOUBLE, 0, 0.5L};
    s_arithmetic_conversions(c, d);
    EXPECT_EQ(c.type, LDOUBLE);
    EXPECT_EQ(c.fval, -3.0L);
    ExprValue e{UINT, 0xFFFFFFFFu, 0}, f{LDOUBLE, 0, 0};
    s_arithmetic_conversions(e, f);
    EXPECT_EQ(e.fval, 4294967295.0L);
}

std::string s_repeat(const std::string &piece, int times) {
    std::string out;
    for (int i = 0; i < times; i++) out += piece;
    return out;
}

// Every way an operand nests inside another counts against one limit.
struct NestingCase {
    const char *what;
    std::string (*build)(int depth);  // an expression nested `depth` deep
    int64_t value;
};

const NestingCase kNestings[] = {
    {"parentheses", [](int d) { return s_repeat("(", d) + "7" + s_repeat(")", d); }, 7},
    {"!", [](int d) { return s_repeat("!", d) + "7"; }, 1},  // an even number of them
    {"-", [](int d) { return s_repeat("- ", d) + "7"; }, 7},
    {"~", [](int d) { return s_repeat("~", d) + "7"; }, 7},
    {"+", [](int d) { return s_repeat("+ ", d) + "7"; }, 7},
    {"?: to the right", [](int d) { return s_repeat("0 ? 1 : ", d) + "7"; }, 7},
    {"?: in the middle", [](int d) { return s_repeat("1 ? ", d) + "7" + s_repeat(" : 0", d); }, 7},
    {"mixed", [](int d) { return s_repeat("(-", d / 2) + s_repeat("!", d % 2) + "7" + s_repeat(")", d / 2); }, 7},
};

TEST(Evaluator, NestingLimitCountsEveryRecursion) {
    // The values above assume an even number of prefix operators.
    static_assert(MAX_EXPR_DEPTH % 4 == 0);
    for (const NestingCase &c : kNestings) {
        {
            // One level beyond the limit stops the run with message 1000.
            cpp_memory_input m(c.build(MAX_EXPR_DEPTH + 1) + "\n");
            cpp_begin(SC_IFEXPR);
            int status = -1;
            try {
                s_expr(1);
            } catch (const cpp_exit &e) {
                status = e.status;
            }
            EXPECT_EQ(status, 1) << c.what;
            EXPECT_EQ(m.messages(), "1000") << c.what;
        }
        // Exactly at the limit the expression is evaluated, also right after
        // a run was stopped (the count was unwound with it).
        cpp_memory_input m(c.build(MAX_EXPR_DEPTH) + "\n");
        cpp_begin(SC_IFEXPR);
        ExprValue v = s_expr(1);
        EXPECT_EQ(s_value(v), c.value) << c.what;
        EXPECT_EQ(curtok, '\n') << c.what;
        EXPECT_EQ(m.messages(), "") << c.what;
    }
}

struct CondCase {
    const char *source;
    const char *text;
    const char *messages;
};

// Conditions as directives see them: macros expanded, `defined`, and the
// groups they select.
const CondCase kConditions[] = {
    {"#define X 2\n#if X * 3 == 6\nyes\n#else\nno\n#endif\n", "yes\n", ""},
    {"#define X\n#if defined X && defined(X) && !defined Y\nyes\n#endif\n", "yes\n", ""},
    {"#define F(a) a + 1\n#if F(2) == 3\nyes\n#endif\n", "yes\n", ""},
    {"#define F(a) a\n#if F\nno\n#else\nyes\n#endif\n", "yes\n", ""},
    {"#define F(a) a\n#if F\n(1)\n#endif\n", "", ""},
    {"#if defined 3\n#endif\n", "", "1031"},
    {"#if defined(X Y)\n#endif\n", "", "1031 1029"},
    {"#if defined()\n#endif\n", "", "1030"},
    {"#if 1 2\n#endif\n", "", "1029"},
    // what follows a malformed condition is no text, and a line end where
    // an operand of 'defined' should be ends the condition
    {"#if 1 2 3\nyes\n#endif\n", "yes\n", "1029"},
    {"#if defined\nX\n#endif\n", "", "1031"},
    {"#if defined(\nX)\n#endif\n", "", "1030"},
    {"#if defined(X\nX)\n#endif\n", "", "1031"},
    {"#if 0\n#elif 1\nyes\n#elif 1\nno\n#else\nno\n#endif\n", "yes\n", ""},
    // a condition that decides nothing is not read
    {"#if 1\nyes\n#elif 1/0\nno\n#endif\n", "yes\n", ""},
    {"#if 0\n#if 1/0 || (\n#elif 0x100000000\n#endif\n#elif 1\nyes\n#endif\n", "yes\n", ""},
    {"#if 0\n#elif 1\n#elif 1/0 (\n#else\n#endif\n", "", ""},
    {"#if 0\n#elif 1/0\n#endif\n", "", "1104"},
    {"#if\n#endif\n", "", "1002"},
};

TEST(Evaluator, ConditionalDirectives) {
    for (const CondCase &c : kConditions) {
        cpp_run_result r = cpp_run(c.source);
        std::string text = cpp_text(c.source);
        EXPECT_EQ(text, c.text) << c.source;
        EXPECT_EQ(r.messages, c.messages) << c.source;
    }
}

}  // namespace
}  // namespace kz
