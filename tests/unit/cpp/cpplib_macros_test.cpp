// Macro definition and expansion: rescanning, recursion blocking,
// stringizing, pasting, variadic arguments and the marker bytes.
#include <gtest/gtest.h>

#include "cpp_fixture.h"

namespace kz {
namespace {

struct ExpandCase {
    const char *source;
    const char *text;  // the output without line markers
    const char *messages;
};

const ExpandCase kExpansions[] = {
    // object-like and function-like
    {"#define X 1\nX X\n", "1  1 \n", ""},
    {"#define E\n[E]\n", "[]\n", ""},
    {"#define F(a, b) a+b\nF(1, 2) F((1, 2), (3))\n", "1+2  (1, 2)+(3) \n", ""},
    {"#define F() x\nF() F( ) F(\n)\n", "x  x  x \n\n", ""},
    // a function-like name without a parenthesis stays, and stays apart
    {"#define F(a) a\nF x F;\n", "F x F;\n", ""},
    {"#define F(a) a\nF\n(1)\n", "1 \n\n", ""},
    // recursion is blocked, also through another macro and for -d texts
    {"#define A B\n#define B A\nA B\n", "A   B  \n", ""},
    {"#define f(x) x f\nf(1)(2)\n", "1 f (2)\n", ""},
    {"#define z z[0]\nz\n", "z[0] \n", ""},
    // arguments are expanded before substitution, unless # or ## use them
    {"#define ID(x) x\n#define ONE 1\nID(ONE) ID(ID(ONE))\n", "1  1 \n", ""},
    {"#define S(x) #x\n#define XS(x) S(x)\n#define V 42\nS(V) XS(V)\n", "\"V\"  \"42\"  \n", ""},
    {"#define CAT(a, b) a ## b\n#define V 42\nCAT(V, 1) CAT(x, V)\n", "V1  xV \n", ""},
    // stringizing escapes literals and folds white space
    {"#define S(x) # x\nS( a  \"b\\n\"   'c' )\n", "\"a \\\"b\\\\n\\\" 'c'\" \n", ""},
    {"#define S(x) #x\nS(a /* c */ b // d\n)\n", "\"a b\" \n\n", ""},
    // pasting
    {"#define P(a, b, c) a ## b ## c\nP(1,2,3) P(,,) P(x,,y)\n", "123    xy \n", ""},
    {"#define f(x) f ## x\n#define fy done\nf(y)\n", "done  \n", ""},
    // variadic
    {"#define V(f, ...) f(__VA_ARGS__)\nV(g, 1, (2, 3), \")\")\n", "g(1, (2, 3), \")\") \n", ""},
    {"#define S(...) #__VA_ARGS__\nS(a,  b ,c)\n", "\"a, b ,c\" \n", ""},
    // character constants and strings inside arguments are single tokens
    {"#define F(a) [a]\nF(')') F(\",\")\n", "[')']  [\",\"] \n", ""},
    // commas inside parentheses, literals and a variable part are no
    // argument separators; an empty argument is one
    {"#define SQ(x) ((x) * (x))\nSQ((a, b)) SQ(',') SQ(\",\")\n", "(((a, b)) * ((a, b)))  ((',') * (','))  ((\",\") * (\",\")) \n", ""},
    {"#define V(a, ...) a[__VA_ARGS__]\nV(1, 2, 3) V(1,)\n", "1[2, 3]  1[] \n", ""},
    {"#define F(a) [a]\nF() F( )\n", "[]  [] \n", ""},
    // white space inside an argument stays as written
    {"#define F(a) [a]\nF(  x \t  y\v z  )\n", "[x \t  y\v z] \n", ""},
    // a boundary keeps tokens apart where they would run together
    {"#define NEG(a) -a\nNEG(-1) NEG(1)\n", "- -1  -1 \n", ""},
    {"#define M -1\n-M\n", "- -1 \n", ""},
    // names inside literals and numbers are left alone
    {"#define L y\n#define e z\n\"L\" 'L' 0x1FUL 1.5e3f\n", "\"L\" 'L' 0x1FUL 1.5e3f\n", ""},
    // a directive still works right after a function-like name
    {"#define F(a) a\nF\n#define G 2\nG\n", "F\n2 \n", ""},
    // __LINE__ names its own line, also where the line ends right after it
    {"\n__LINE__\n__LINE__ ;\n", "\n2\n3 ;\n", ""},
    // failures
    {"#define F(a, b) a\nF(1)\nafter\n", "\nafter\n", "1024"},
    // too many arguments: the call is read to its end and refused
    {"#define F(a, b) <b>\nF(1, 2, 3) F(1, (2, 3), 4\n, 5) after\n", " \n after\n", "1044 1044"},
    {"#define SQ(x) ((x) * (x))\nSQ(a, b)\n", "\n", "1044"},
    {"#define F(a) a\n#if F(1, 2)\n#endif\n", "", "1044 1002"},
    // a call on a directive's line ends with the line
    {"#define F(a) a\n#if F(1\nno\n#endif\nyes\n", "yes\n", "1032 1002"},
    {"#define F() 1\n#if F(\n)\n#endif\nyes\n", "yes\n", "1032 1002"},
    // a macro without parameters takes no argument, and a call with any is
    // too many, counted as for other macros
    {"#define F() x\nF(1) after\n", " after\n", "1044"},
    {"#define F() x\nF(,) F((a, b)) F( /* c */ ) F(\n) after\n", "  x  x \n after\n", "1044 1044"},
    {"#define F() x\nF(\n", "", "1032"},
    {"#define F(...) x\nF(1, 2\n", "", "1023"},
    {"#define F(a) a\nF(1, (2\n", "", "1022"},
    {"#define _CONFIG_DECL(a) a\n_CONFIG_DECL(1)\n", "1 \n", "2003"},
};

TEST(Macros, Expansion) {
    for (const ExpandCase &c : kExpansions) {
        cpp_run_result r = cpp_run(c.source);
        EXPECT_EQ(cpp_text(c.source), c.text) << c.source;
        EXPECT_EQ(r.messages, c.messages) << c.source;
    }
}

struct DefineCase {
    const char *source;
    const char *messages;
};

// What definitions accept, refuse and compare.
const DefineCase kDefinitions[] = {
    {"#define A\n#define A \n", "1034"},
    {"#define A() x\n#define A x\n", ""},
    {"#define A (1-1)\n#define A /* c */ (1-1) /* d */\n", ""},
    {"#define A (1-1)\n#define A (1 - 1)\n", "1034"},
    {"#define F(a) (a)\n#define F(a) ( a )\n", "1034"},
    {"#define F(a) a\n#define F(a, b) a\n", "1034"},
    {"#define F(a, a) a\n", "1037"},
    {"#define F(a b) a\n", "1038"},
    {"#define F(... x) a\n", "1036"},
    {"#define F(... x y) a\n", "1036 1038"},
    {"#define F(...\n", "1036"},
    {"#define X\"a\"\n", "1039"},
    {"#define ...\n", "1035"},
    {"#define (x)\n", "1035"},
    {"#define 3 x\nx\n", "1035"},
    {"#define F(a) # 1\n", "1041"},
    {"#define X # y\n", "1040"},
    {"#undef\n", "1030"},
    {"#undef X Y\n", "1020"},
};

TEST(Macros, Definitions) {
    for (const DefineCase &c : kDefinitions) EXPECT_EQ(cpp_run(c.source).messages, c.messages) << c.source;
}

// A call that spans lines is followed by a marker for the line it ends on.
struct PasteCase {
    const char *use;
    const char *text;  // the output of the use
};

// Each use, after the definitions, gives its text and no message.
template <size_t N>
void expect_uses(const std::string &definitions, const PasteCase (&cases)[N]) {
    for (const PasteCase &c : cases) {
        cpp_run_result r = cpp_run(definitions + c.use + "\n");
        EXPECT_EQ(cpp_text(definitions + c.use + "\n"), std::string(c.text) + "\n") << c.use;
        EXPECT_EQ(r.messages, "") << c.use;
    }
}

// The token a ## makes is one, apart from the replacement list's next
// token: a blank stands between them where they would read as one (a
// punctuator that goes on, a comment begun, a number or a literal's
// prefix that goes on), and nowhere else.
const PasteCase kPastes[] = {
    {"60 Q(+,)j", "60 + + j"},
    {"Q(,+)j", "+ + j"},
    {"S(<,<)", "<< = "},
    {"G(-,)", "- > "},
    {"D(/,)x D(,*)x", "/ / x */ x"},
    {"C(<,,<)", "<< = "},
    {"V(<)", "<< = "},
    {"N(1,2)", "12 .5 "},
    {"W(L,) W(,u)", "L 'c'  u 'c' "},
    // under the call of another macro, and in an argument expanded first,
    // where the boundary is nothing to #
    {"I(Q(+,)j) XSTR(Q(+,)j)", "+ +j  \"++j\"  "},
    // tokens that stay apart as they are gain no blank
    {"M(a,b) R(->,) R(x,y) Q(a,b) Q(1,2) N(x,y)", "ab.x  ->-  xy-  ab+  12+  xy.5 "},
};

TEST(Macros, PastedTokenStaysApartFromTheNext) {
    const std::string definitions =
        "#define Q(A, B) A ## B+\n#define S(a, b) a ## b=\n#define G(a, b) a ## b>\n"
        "#define D(a, b) a ## b/\n#define C(a, b, c) a ## b ## c=\n#define V(b) < ## b=\n"
        "#define N(a, b) a ## b.5\n#define W(a, b) a ## b'c'\n#define M(p, n) p ## n.x\n"
        "#define R(a, b) a ## b-\n#define I(x) x\n#define STR(x) #x\n#define XSTR(x) STR(x)\n";
    expect_uses(definitions, kPastes);
}

// A macro's expansion stays apart from the text around it where the two
// would read as one token; where only the whole last token tells (a number
// that ends in an exponent's letter before a sign, an encoding prefix
// before a literal), the whole token is what is judged, in an argument
// expanded first as in the text.
const PasteCase kBoundaries[] = {
    {"F(X+1) F(X-1) F(XP-2) X+1", "1e +1  1e -1  0x1p -2  1e +1"},
    {"F(LL'x') F(LL\"s\") F(UU'x') LL'x'", "L 'x'  L \"s\"  u 'x'  L 'x'"},
    {"F(P(1e,)1) F(a.X-1)", "1e +1  a. 1e -1 "},
    // # keeps no blank of its own
    {"XS(X+1) XS(LL'x')", "\"1e+1\"   \"L'x'\"  "},
    // a name's last letter, a number's suffix, a longer name: nothing joins
    {"F(NAME+1) F(1L'x') F(xL'x') F(8'x')", "xe+1  1L'x'  xL'x'  8'x' "},
};

TEST(Macros, ExpansionStaysApartFromTheTextAround) {
    const std::string definitions =
        "#define X 1e\n#define XP 0x1p\n#define LL L\n#define UU u\n#define NAME xe\n#define F(x) x\n"
        "#define S(x) #x\n#define XS(x) S(x)\n#define P(a, b) a ## b+\n";
    expect_uses(definitions, kBoundaries);
}

// A function-like macro's name that no parenthesis follows stays a token
// of its own: before a line end skipped in search of the parenthesis (which
// is written after the name), after the edge of the expansion that made
// it, and an expansion's result inside an argument expanded on its way
// through another call; # still sees no blank where the source had none.
const PasteCase kUncalledNames[] = {
    {"F\n1", "F\n1"},
    {"F\n\n+4", "F\n\n+4"},
    {"L\n\"s\"", "L\n\"s\""},
    {"I(F\nx)", "F x \n"},
    {"I(G()y) I(G()1) I(G() (3))", "F y  F 1  3 "},
    {"M0(R(1)2) M0(M0(R(1)2))", "1 2   1 2  "},
    {"W(E) T(R(1)2)", "0   \"12\"   "},
    // an edge at an argument's start or end pastes as the argument would
    {"V2(E y) V2(y E) XCAT(x, I(1) 2)", "xy    xy    x1 2  "},
};

TEST(Macros, UncalledNameStaysApart) {
    const std::string definitions =
        "#define F(x) x\n#define G() F\n#define I(x) x\n#define R(a) a\n#define M0(p) I(p)\n#define L(x) x\n"
        "#define E\n#define Z() 0\n#define W(a) Z(a)\n#define S(x) #x\n#define XS(x) S(x)\n#define T(a) XS(a)\n"
        "#define CAT(a, b) a ## b\n#define XCAT(a, b) CAT(a, b)\n#define V2(a) XCAT(x, a)\n";
    expect_uses(definitions, kUncalledNames);
}

// A macro's own name pasted in its replacement list is part of a new token,
// which is expanded in turn, in a macro with parameters or without; the
// name used plainly still is not.
const PasteCase kOwnNamePasted[] = {
    {"A B F() G", "5   EB  7   GG "},
    {"H SELF P(1)", "9   SELF 1  P1 "},
    // pasted on again: the name is kept whole
    {"M3 Q(x)", "M311  Q11 "},
};

TEST(Macros, PastedOwnNameIsANewToken) {
    const std::string definitions =
        "#define A A ## x\n#define Ax 5\n#define E\n#define B E ## B\n#define F() F ## y\n#define Fy 7\n"
        "#define G G ## G\n#define H x ## H\n#define xH 9\n#define SELF SELF 1\n#define P(a) P ## a\n"
        "#define M3 M3 ## 1 ## 1\n#define Q(a) Q ## 1 ## 1\n";
    expect_uses(definitions, kOwnNamePasted);
}

// An argument expanded on its way to a ## keeps what its expansion
// marked: a name painted there stays unexpanded, unless the paste joins
// it into a new token (a placemarker joins nothing), and the edges of the
// expansions inside it keep their tokens apart.
const PasteCase kPaintedOperands[] = {
    {"XCAT(x, 1 SELF) XCAT(SELF, ) XCAT(, SELF)", "x1 SELF 1   SELF 1   SELF 1  "},
    {"XCAT(SELF, y) XCAT(y, SELF) XC(f(1)) M5(M0)", "SELF 1y   ySELF 1   1 + f(1)   foo M0  "},
    {"M3(VCAT(, M2)XSTR) XCAT(a, R(1)2) XCAT(R(1)2, b)", "M2 XSTR   a1 2   1 2b  "},
};

TEST(Macros, PastedArgumentKeepsItsMarks) {
    const std::string definitions =
        "#define CAT(a, b) a ## b\n#define XCAT(a, b) CAT(a, b)\n#define SELF SELF 1\n#define f(a) a + f(a)\n"
        "#define XC(a) CAT(a,)\n#define M0 foo M0\n#define M5(r) CAT(, r)\n#define VCAT(a, ...) a ## __VA_ARGS__\n"
        "#define M3(q) VCAT(, q)\n#define R(a) a\n";
    expect_uses(definitions, kPaintedOperands);
}

TEST(Macros, MultiLineCallKeepsTheNumbering) {
    EXPECT_EQ(cpp_run("#define F(a, b) a b\nF(1,\n  2); x\ny\n").output,
              "#line 2 \"t.c\"\n1 2 \n#line 3 \"t.c\"\n; x\ny\n");
}

TEST(Macros, BodyEncoding) {
    cpp_memory_input m("#define F(a, b) a - b # b F x ## a\n");
    while (cpp_lex() != 0) {
    }
    MacroDefinition *f = macro_find("F");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->function_like);
    EXPECT_EQ(f->body, std::string(" - \xFD \"\" \xFE" "F x "));
    ASSERT_EQ(f->replacements.size(), 4u);
    EXPECT_EQ(f->replacements[0].offset, 0);
    EXPECT_EQ(f->replacements[0].param, 0);
    EXPECT_EQ(f->replacements[2].flags, REPL_STRINGIZE);
    EXPECT_EQ(f->replacements[3].flags, REPL_PASTE | REPL_PASTE_PREV);
    EXPECT_EQ(f->replacements[3].param, 0);
}

TEST(Macros, CommandLineDefinitions) {
    cpp_memory_input m("X Y Z\n");
    s_command_line_macro("X");
    s_command_line_macro("Y=");
    s_command_line_macro("Z=Z + 1");
    s_command_line_macro("X=1");
    s_command_line_macro("Y=2");
    while (cpp_lex() != 0) {
    }
    EXPECT_EQ(m.output(), "1 1 Z + 1\n");
    EXPECT_EQ(m.messages(), "1034");
}

// The lookup by name agrees with the list through removals and new
// definitions of the same names.
TEST(Macros, LookupFollowsUndefAndRedefinition) {
    cpp_memory_input m("");
    const int n = 2000;
    auto name = [](int i) { return "M" + std::to_string(i); };
    for (int i = 0; i < n; i++) macro_new(name(i))->body = "first";
    for (int i = 0; i < n; i += 2) macro_delete(name(i));
    macro_delete("NEVER_DEFINED");
    for (int i = 0; i < n; i += 4) macro_new(name(i))->body = "second";
    for (int i = 0; i < n; i++) {
        MacroDefinition *d = macro_find(name(i));
        const char *expected = i % 4 == 0 ? "second" : i % 2 == 0 ? nullptr : "first";
        if (!expected) {
            EXPECT_EQ(d, nullptr) << i;
            continue;
        }
        ASSERT_NE(d, nullptr) << i;
        EXPECT_EQ(d->name, name(i));
        EXPECT_EQ(d->body, expected) << i;
    }
    macro_free_all();
    EXPECT_EQ(macro_find(name(1)), nullptr);
    EXPECT_EQ(macro_find(name(0)), nullptr);
}

TEST(Macros, DirectivesKeepTheLookupRight) {
    const char *source =
        "#define A 1\n#undef A\nA\n"
        "#define A 2\nA\n"
        "#define A 3\nA\n"
        "#undef A\n#undef A\nA defined\n"
        "#if defined A\nno\n#else\nyes\n#endif\n";
    cpp_run_result r = cpp_run(source);
    EXPECT_EQ(cpp_text(source), "A\n2 \n2 \nA defined\nyes\n");
    EXPECT_EQ(r.messages, "1034");
}

}  // namespace
}  // namespace kz
