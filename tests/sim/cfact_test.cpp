// The C-fact reader: which lines are ASSERTs, how their two arguments are
// split past nested commas and literals, what is refused, and the source
// the compiler gets, line for line.
#include <gtest/gtest.h>

#include <map>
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

namespace {

// The lines the compiler sees, each with the number #line gives it, but
// for the #line and section lines the runner adds.
std::vector<std::pair<int, std::string>> s_numbered(const std::string &source) {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream lines(source);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("#line ", 0) == 0) {
            number = std::stoi(line.substr(6));
            continue;
        }
        if (line.rfind("#pragma udata fact_", 0) != 0 && line.rfind("#pragma idata fact_", 0) != 0)
            out.push_back({number, line});
        number++;
    }
    return out;
}

}  // namespace

// Under the options that make locals and parameters static, each function
// definition at file scope gets sections of its own, named after its line,
// put before the line it starts on; every line keeps its number. Braces in
// comments, literals and directives, structures, initialisers and
// prototypes start nothing.
TEST(CFactParse, FunctionSectionsBeforeEachDefinition) {
    const char *text =
        "int g;\n"                                          // 1
        "int f(int a) { return a; }\n"                      // 2: a definition
        "struct s { int m; } gs = { 1 };\n"                 // 3
        "int t[2] = { 1, 2 }; int p(int);\n"                // 4
        "/* int c(void) { */\n"                             // 5
        "#define BODY { return 1; }\n"                      // 6
        "int h(int a,\n"                                    // 7: a definition over three lines
        "      int b)\n"                                    // 8
        "{ char q = '{'; return a + b + \"}\"[0]; }\n"      // 9
        "ASSERT(3, h(1, 2))\n"                              // 10
        "int k(void) { return 1; } int m(void) { return 2; }\n"  // 11: two, one line
        "int n = 1,\n"                                      // 12
        "    o = 2; int r(void) { return 3; }\n"            // 13: starts inside a declaration
        "int u(void) { return 4; }\n";                      // 14
    cfact_file plain = cfact_parse(text, "/facts/t.c");
    EXPECT_EQ(plain.source.find("#pragma"), std::string::npos) << plain.source;
    cfact_file f = cfact_parse(text, "/facts/t.c", CFACT_BANKED_SECTIONS);
    std::vector<int> sectioned;
    std::istringstream lines(f.source);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("#pragma udata fact_u", 0) == 0) {
            int at = std::stoi(line.substr(20));
            sectioned.push_back(at);
            std::string idata, back;
            std::getline(lines, idata);
            std::getline(lines, back);
            EXPECT_EQ(idata, "#pragma idata fact_i" + std::to_string(at));
            EXPECT_EQ(back, "#line " + std::to_string(at) + " \"/facts/t.c\"");
        }
    EXPECT_EQ(sectioned, (std::vector<int>{2, 7, 11, 14}));
    auto numbered = s_numbered(f.source);
    ASSERT_EQ(numbered.size(), 15u) << f.source;  // __fact_expected, then the file's 14 lines
    for (size_t i = 1; i < numbered.size(); i++) EXPECT_EQ(numbered[i].first, int(i)) << numbered[i].second;
    EXPECT_EQ(numbered[10].second, "long __fact_10(void) { __fact_expected = (3); return (h(1, 2)); }");
}

TEST(CFactParse, SectionsForOptions) {
    EXPECT_EQ(cfact_sections_for({"-scs"}), CFACT_BANKED_SECTIONS);
    EXPECT_EQ(cfact_sections_for({"-Oi+", "-sco"}), CFACT_BANKED_SECTIONS);
    EXPECT_EQ(cfact_sections_for({}), CFACT_DEFAULT_SECTIONS);
    EXPECT_EQ(cfact_sections_for({"-sca", "-Oi+", "-ls"}), CFACT_DEFAULT_SECTIONS);
    EXPECT_EQ(cfact_sections_for({"-Oa+"}), CFACT_DEFAULT_SECTIONS);
    EXPECT_EQ(cfact_sections_for({"-sco", "-Oa+"}), CFACT_ACCESS_SECTIONS);
    EXPECT_EQ(cfact_sections_for({"-Oa+", "-scs", "-Oa-"}), CFACT_BANKED_SECTIONS);
    // Near data go to access sections: the pragmas say so.
    cfact_file f = cfact_parse("int f(void) { return 1; }\nASSERT(1, f())\n", "/facts/t.c", CFACT_ACCESS_SECTIONS);
    EXPECT_NE(f.source.find("#pragma udata access fact_u1\n#pragma idata access fact_i1\n"), std::string::npos)
        << f.source;
}

// A line #include "name" is replaced by the header beside the file that
// includes it, between a #line of the header's own and one back to the
// file; the header's definitions get sections as the file's own do (named
// after the lines of the includes that led to them), its includes are
// spliced in turn, and a header that cannot be read, or headers that
// include each other, are an error at the file's line.
TEST(CFactParse, HeadersSplicedInPlace) {
    const std::map<std::string, std::string> headers = {
        {"/facts/shape.h", "#define NAME(n) n##_s16\n"                   // 1
                           "int NAME(twice)(int x) { return x + x; }\n"  // 2
                           "#include \"inner.h\"  /* the rest */\n"      // 3
                           "int g;\n"},                                   // 4
        {"/facts/inner.h", "int NAME(third)(int x) { return x / 3; }\n"},
        {"/facts/loop.h", "#include \"loop.h\"\n"},
    };
    cfact_reader read = [&](const std::string &path, std::string &text) {
        auto found = headers.find(path);
        if (found == headers.end()) return false;
        text = found->second;
        return true;
    };
    const char *text = "int before;\n"               // 1
                       "#include \"shape.h\"\n"      // 2
                       "ASSERT(4, twice_s16(2))\n"   // 3
                       "#include <system.h>\n"       // 4: left to the compiler
                       "# include \"missing.h\"\n"   // 5
                       "#include \"loop.h\"\n";      // 6
    cfact_file f = cfact_parse(text, "/facts/t.c", CFACT_BANKED_SECTIONS, read);
    EXPECT_EQ(f.source, "long __fact_expected;\n#line 1 \"/facts/t.c\"\n"
                        "int before;\n"
                        "#line 1 \"/facts/shape.h\"\n"
                        "#define NAME(n) n##_s16\n"
                        "#pragma udata fact_u2_2\n#pragma idata fact_i2_2\n#line 2 \"/facts/shape.h\"\n"
                        "int NAME(twice)(int x) { return x + x; }\n"
                        "#line 1 \"/facts/inner.h\"\n"
                        "#pragma udata fact_u2_3_1\n#pragma idata fact_i2_3_1\n#line 1 \"/facts/inner.h\"\n"
                        "int NAME(third)(int x) { return x / 3; }\n"
                        "#line 4 \"/facts/shape.h\"\n"
                        "int g;\n"
                        "#line 3 \"/facts/t.c\"\n"
                        "long __fact_3(void) { __fact_expected = (4); return (twice_s16(2)); }\n"
                        "#include <system.h>\n"
                        "\n"
                        "\n");
    EXPECT_EQ(f.errors, (std::vector<std::string>{
                            "5: cannot read the header /facts/missing.h",
                            "6: headers nested more than 8 deep at /facts/loop.h (do they include each other?)"}));
    ASSERT_EQ(f.asserts.size(), 1u);
    EXPECT_EQ(f.asserts[0].line, 3);
    // Without function sections a header is spliced as it stands.
    cfact_file plain = cfact_parse("#include \"inner.h\"\nASSERT(1, third_s16(3))\n", "/facts/t.c", CFACT_DEFAULT_SECTIONS, read);
    EXPECT_EQ(plain.source, "long __fact_expected;\n#line 1 \"/facts/t.c\"\n#line 1 \"/facts/inner.h\"\n"
                            "int NAME(third)(int x) { return x / 3; }\n#line 2 \"/facts/t.c\"\n"
                            "long __fact_2(void) { __fact_expected = (1); return (third_s16(3)); }\n");
}

// A MODULE line ends a module: the lines after it are the next one, which
// declares __fact_expected and starts at the line after the MODULE line; an
// ASSERT there is one of the file's.
TEST(CFactParse, ModulesSplitAtModuleLines) {
    cfact_file f = cfact_parse("int twice(int x);\n"
                               "ASSERT(4, twice(2))\n"
                               "MODULE  /* the callee */\n"
                               "int twice(int x) { return x + x; }\n"
                               "ASSERT(6, twice(3))\n"
                               "MODULE\n"
                               "int third;\n",
                               "/facts/m.c");
    ASSERT_EQ(f.modules.size(), 2u);
    EXPECT_EQ(f.source, "long __fact_expected;\n#line 1 \"/facts/m.c\"\nint twice(int x);\n"
                        "long __fact_2(void) { __fact_expected = (4); return (twice(2)); }\n");
    EXPECT_EQ(f.modules[0], "extern long __fact_expected;\n#line 4 \"/facts/m.c\"\n"
                            "int twice(int x) { return x + x; }\n"
                            "long __fact_5(void) { __fact_expected = (6); return (twice(3)); }\n");
    EXPECT_EQ(f.modules[1], "extern long __fact_expected;\n#line 7 \"/facts/m.c\"\nint third;\n");
    ASSERT_EQ(f.asserts.size(), 2u);
    EXPECT_EQ(f.asserts[1].line, 5);
    EXPECT_TRUE(cfact_parse("int MODULE;\nMODULE x\n", "/facts/n.c").modules.empty());
}
