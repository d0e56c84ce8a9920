#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "frontend/const.h"
#include "frontend/cparse_tokens.h"
#include "frontend/parse_fixture.h"

using namespace kz;
using kz_test::capture_stdout;
using kz_test::message_numbers;

namespace {

struct token {
    int number;
    long w0;  // constants: the type code
    long w1;  // constants: the value word
    std::string text;  // names and strings: the value's text
};

// Scans the whole text into tokens.
std::vector<token> scan_all(const std::string &text) {
    FILE *f = kz_test::text_stream(text);
    kz_test::reset_front_end(f);
    yyinitlex();
    std::vector<token> tokens;
    for (int t; (t = yylex()) != 0;) {
        token k{t, 0, 0, ""};
        if (t == CONSTANT || t == FLOAT_CONSTANT) {
            k.w0 = static_cast<long>(yylval.w[0].num);
            k.w1 = static_cast<long>(yylval.w[1].num);
        } else if (t == IDENTIFIER || t == ASM_LABEL || t == ASM_MNEMONIC || t == TYPE_NAME) {
            k.text = yylval.w[0].str;
        } else if (t == STRING_LITERAL) {
            k.text.assign(yylval.w[0].str, static_cast<size_t>(yylval.w[1].num));
        }
        tokens.push_back(k);
    }
    yyuninitlex();
    fclose(f);
    yyin = nullptr;
    return tokens;
}

std::vector<int> numbers_of(const std::vector<token> &tokens) {
    std::vector<int> n;
    for (const token &t : tokens) n.push_back(t.number);
    return n;
}

uint32_t float_bits(float f) {
    uint32_t bits;
    memcpy(&bits, &f, sizeof bits);
    return bits;
}

}  // namespace

TEST(Scan, IntegerConstantsGetTheirTypeCodeAndWidth) {
    const struct {
        const char *text;
        int type;
        int32_t word;
    } cases[] = {
        {"0", CONST_SCHAR, 0},
        {"00", CONST_SCHAR, 0},
        {"127", CONST_SCHAR, 127},
        {"128", CONST_INT, 128},
        {"0x80", CONST_UCHAR, 0x80},
        {"0xFF", CONST_UCHAR, 0xFF},
        {"0x100", CONST_INT, 0x100},
        {"40000", CONST_SHORT_LONG, 40000},
        {"0x9C40", CONST_UINT, 0x9C40},
        {"0x800000", CONST_USHORT_LONG, 0x800000},
        {"0x7FFFFF", CONST_SHORT_LONG, 0x7FFFFF},
        {"8388608", CONST_LONG, 8388608},
        {"999999999", CONST_LONG, 999999999},  // the longest run of digits read at once
        // long, then unsigned long beyond the signed range, for every base
        // and with an l suffix
        {"2147483647", CONST_LONG, 0x7FFFFFFF},
        {"2147483648", CONST_ULONG, static_cast<int32_t>(0x80000000u)},
        {"3000000000", CONST_ULONG, static_cast<int32_t>(3000000000u)},
        {"4294967295", CONST_ULONG, -1},
        {"0x80000000", CONST_ULONG, static_cast<int32_t>(0x80000000u)},
        {"0x7FFFFFFF", CONST_LONG, 0x7FFFFFFF},
        {"017777777777", CONST_LONG, 0x7FFFFFFF},
        {"020000000000", CONST_ULONG, static_cast<int32_t>(0x80000000u)},
        {"2147483647L", CONST_LONG, 0x7FFFFFFF},
        {"3000000000l", CONST_ULONG, static_cast<int32_t>(3000000000u)},
        {"0x80000000L", CONST_ULONG, static_cast<int32_t>(0x80000000u)},
        {"0xFFFFFFFFl", CONST_ULONG, -1},
        {"017", CONST_SCHAR, 15},
        {"0b101", CONST_SCHAR, 5},
        {"0B11111111", CONST_UCHAR, 255},
        {"5u", CONST_UCHAR, 5},
        {"300U", CONST_UINT, 300},
        {"70000u", CONST_USHORT_LONG, 70000},
        {"0x1000000U", CONST_ULONG, 0x1000000},
        {"5l", CONST_LONG, 5},
        {"5UL", CONST_ULONG, 5},
        {"5lu", CONST_ULONG, 5},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(integer_constant(c.text), CONSTANT) << c.text;
        EXPECT_EQ(yylval.w[0].num, c.type) << c.text;
        EXPECT_EQ(static_cast<int32_t>(yylval.w[1].num), c.word) << c.text;
    }
}

TEST(Scan, ShortLongIsStoredSignExtended) {
    integer_constant("0xFFFFFF");  // not decimal: unsigned short long, all 32 bits kept
    EXPECT_EQ(yylval.w[0].num, CONST_USHORT_LONG);
    EXPECT_EQ(static_cast<uint32_t>(yylval.w[1].num), 0xFFFFFFu);
    integer_constant("8000000");  // decimal below 0x800000 is short long
    EXPECT_EQ(yylval.w[0].num, CONST_SHORT_LONG);
    EXPECT_EQ(static_cast<int32_t>(yylval.w[1].num), 8000000);
}

TEST(Scan, CharacterConstants) {
    kz_test::reset_front_end(nullptr);
    const struct {
        const char *text;
        uint32_t value;
    } cases[] = {
        {"'a'", 'a'},     {"'\\101'", 65}, {"'\\x41'", 65}, {"'\\n'", 10},   {"'\\\"'", 34},
        {"'\\''", 39},    {"'\\?'", 63},   {"'\\\\'", 92},  {"'\\a'", 7},    {"'\\b'", 8},
        {"'\\f'", 12},    {"'\\r'", 13},   {"'\\t'", 9},    {"'\\v'", 11},   {"'\\0'", 0},
        {"'\\377'", 0xFF}, {"L'z'", 'z'},   {"'\\xFF'", 0xFF}, {"'\\x0ff'", 0xFF}, {"'\\0377'", 0xFF},
    };
    std::string out = capture_stdout([&] {
        for (const auto &c : cases) {
            EXPECT_EQ(character_constant(c.text), CONSTANT) << c.text;
            EXPECT_EQ(yylval.w[0].num, CONST_UCHAR) << c.text;
            EXPECT_EQ(static_cast<uint32_t>(yylval.w[1].num), c.value) << c.text;
        }
    });
    EXPECT_EQ(out, "");
}

TEST(Scan, UnknownCharacterEscapePosts1103WithTheInnerText) {
    kz_test::reset_front_end(nullptr);
    std::string out = capture_stdout([] {
        character_constant("'\\X41'");
        EXPECT_EQ(yylval.w[1].num, 0);
        character_constant("'\\q'");
    });
    EXPECT_EQ(message_numbers(out), (std::vector<int>{1103, 1103}));
    EXPECT_NE(out.find("unknown escape sequence '\\X41'"), std::string::npos) << out;
    EXPECT_EQ(get_error_count(), 2);
}

TEST(Scan, ConstantsThatDoNotFitAreReported) {
    // The largest constant of each kind that fits is silent; one beyond it
    // is an error where no value can stand for it (1180), and a warning
    // where the value kept has a meaning (infinity, zero, the first
    // character, the low byte). An octal constant with a digit 8 or 9
    // reads to that digit and is an error (1181).
    const float infinity = std::numeric_limits<float>::infinity();
    const std::string ones(32, '1');
    const std::string beyond = "0b1" + std::string(32, '0');
    const struct {
        std::string text;
        std::vector<int> messages;
        uint32_t word;
    } cases[] = {
        {"4294967295", {}, 0xFFFFFFFFu},
        {"4294967296", {1180}, 0xFFFFFFFFu},
        {"99999999999999999999999", {1180}, 0xFFFFFFFFu},
        {"4294967296UL", {1180}, 0xFFFFFFFFu},
        {"0xFFFFFFFF", {}, 0xFFFFFFFFu},
        {"0x100000000", {1180}, 0xFFFFFFFFu},
        {"0x123456789abcdef01", {1180}, 0xFFFFFFFFu},
        {"037777777777", {}, 0xFFFFFFFFu},
        {"040000000000", {1180}, 0xFFFFFFFFu},
        {"0b" + ones, {}, 0xFFFFFFFFu},
        {beyond, {1180}, 0xFFFFFFFFu},
        {"08", {1181}, 0},
        {"0779", {1181}, 077},
        {"09ul", {1181}, 0},
        {"3.4e38", {}, float_bits(3.4e38f)},
        {"1e39", {2010}, float_bits(infinity)},
        {"1e99999", {2010}, float_bits(infinity)},
        {"1e-45", {}, float_bits(1e-45f)},  // the smallest value above zero
        {"1e-46", {2011}, 0},
        {"1.5e-99999f", {2011}, 0},
        {"0.0e-99999", {}, 0},
        {"00.000e99999", {}, 0},
        {"'ab'", {2012}, 'a'},
        {"'abcdefgh'", {2012}, 'a'},
        {"'\\n\\n'", {2012}, '\n'},
        {"'\\0a'", {2012}, 0},
        {"'\\777'", {2013}, 0xFF},
        {"'\\400'", {2013}, 0},
        {"'\\1234'", {2013}, 0x9C},  // an octal escape takes all its digits
        {"'\\x100'", {2013}, 0},
        {"'\\xfff'", {2013}, 0xFF},
        {"'\\8'", {1103}, 0},
        {"'\\x'", {1103}, 0},
        {"'\\xg'", {1103}, 0},
    };
    for (const auto &c : cases) {
        kz_test::reset_front_end(nullptr);
        const char *text = c.text.c_str();
        std::string out = capture_stdout([&] {
            if (text[0] == '\'')
                character_constant(text);
            else if (strpbrk(text, ".eE") && text[1] != 'x')
                float_constant(text);
            else
                integer_constant(text);
        });
        EXPECT_EQ(message_numbers(out), c.messages) << c.text << ": " << out;
        EXPECT_EQ(static_cast<uint32_t>(yylval.w[1].num), c.word) << c.text;
        if (!c.messages.empty()) {
            EXPECT_NE(out.find("t.c:1:"), std::string::npos) << out;
        }
    }
}

TEST(Scan, StringEscapes) {
    // An octal or hexadecimal escape takes at most three digits; one beyond
    // a byte keeps its low byte and is out of range.
    const struct {
        const char *text;
        std::string bytes;
        bool in_range;
    } cases[] = {
        {"\"abc\"", "abc", true},
        {"\"\\e\"", "\x1b", true},
        {"\"\\^A\\^a\"", std::string("\x01\x01"), true},
        {"\"\\X41\\x4a\"", "AJ", true},
        {"\"\\x0ff\\377\"", "\xff\xff", true},
        {"\"\\x414\"", "\x14", false},
        {"\"a\\x100g\"", std::string("a\0g", 3), false},
        {"\"\\777\"", "\xff", false},
        {"\"\\400\\x1FF\\x41\"", std::string("\0\xff" "A", 3), false},
        {"\"\\101\\0\"", std::string("A\0", 2), true},
        {"\"\\N\\t\\R\"", "\n\t\r", true},
        {"\"\\q\\\"\\\\\\?\"", "q\"\\?", true},
        {"\"\\1234\"", "S4", true},
        {"\"a\nb\"", "a\nb", true},
    };
    for (const auto &c : cases) {
        long length = -1;
        bool in_range = true;
        char *bytes = convert_escape_sequences(c.text, &length, &in_range);
        EXPECT_EQ(std::string(bytes, static_cast<size_t>(length)), c.bytes) << c.text;
        EXPECT_EQ(bytes[length], '\0') << c.text;
        EXPECT_EQ(in_range, c.in_range) << c.text;
        free(bytes);
    }
}

TEST(Scan, FloatConstantsAreSinglePrecision) {
    const struct {
        const char *text;
        float value;
    } cases[] = {{"1.5", 1.5f}, {"1e3", 1000.0f}, {".25f", 0.25f}, {"2.", 2.0f}, {"3.0E-1L", 0.3f}, {"1e+2F", 100.0f}};
    for (const auto &c : cases) {
        EXPECT_EQ(float_constant(c.text), FLOAT_CONSTANT) << c.text;
        EXPECT_EQ(yylval.w[0].num, CONST_FLOAT) << c.text;
        EXPECT_EQ(static_cast<uint32_t>(yylval.w[1].num), float_bits(c.value)) << c.text;
    }
}

TEST(Scan, TokenBoundaries) {
    std::vector<token> t;
    std::string out = capture_stdout([&] { t = scan_all("0b102 08 1.5e2f a->b >>= ... $ :: 'x' \"s\" L\"w\""); });
    EXPECT_EQ(numbers_of(t), (std::vector<int>{CONSTANT, CONSTANT, CONSTANT, FLOAT_CONSTANT, IDENTIFIER, PTR_OP,
                                                IDENTIFIER, RIGHT_ASSIGN, ELLIPSIS, '$', SCOPE_TOKEN, CONSTANT,
                                                STRING_LITERAL, IDENTIFIER, STRING_LITERAL}));
    EXPECT_EQ(t[0].w1, 2);  // 0b10
    EXPECT_EQ(t[1].w1, 2);
    EXPECT_EQ(t[2].w1, 0);  // 08 is one constant, read as octal 0 and refused
    EXPECT_EQ(message_numbers(out), (std::vector<int>{1181}));
    EXPECT_EQ(t[13].text, "L");
}

TEST(Scan, IdentifiersAreClassified) {
    auto t = scan_all("rom near sizeof __builtin_ittype __builtin_enum_label __Builtin_ittype Int _asm2 x");
    EXPECT_EQ(numbers_of(t), (std::vector<int>{KW_ROM, KW_NEAR, KW_SIZEOF, BUILTIN_ITTYPE, BUILTIN_ENUM_LABEL,
                                                IDENTIFIER, IDENTIFIER, IDENTIFIER, IDENTIFIER}));
}

TEST(Scan, InsideAnAsmBlockMnemonicsAndLabelsAreTokens) {
    auto t = scan_all("loop: _asm loop: MovLW 5 loop : x: _endasm movlw loop:");
    EXPECT_EQ(numbers_of(t), (std::vector<int>{IDENTIFIER, ':', ASM_BEGIN, ASM_LABEL, ASM_MNEMONIC, CONSTANT,
                                                IDENTIFIER, ':', ASM_LABEL, ASM_END, IDENTIFIER, IDENTIFIER, ':'}));
    EXPECT_EQ(t[3].text, "loop");
    EXPECT_EQ(t[4].text, "MovLW");
    EXPECT_EQ(t[8].text, "x");
}

TEST(Scan, LiteralsEndAtTheirLine) {
    // A string or character constant without its closing quote is posted
    // at its own line and read as if closed there; the next line scans on
    // as usual, and a long file behind it is never searched for a quote.
    FILE *f = kz_test::text_stream("a\n\"x\ny\"\n'q\n\"ok\" 'z'\n__LINE__ __FILE__");
    kz_test::reset_front_end(f);
    yyinitlex();
    std::string out = capture_stdout([] {
        EXPECT_EQ(yylex(), IDENTIFIER);
        EXPECT_EQ(yylex(), STRING_LITERAL);
        EXPECT_STREQ(yylval.w[0].str, "x");
        EXPECT_EQ(yylineno, 2);
        EXPECT_EQ(yylex(), IDENTIFIER);
        EXPECT_EQ(yylex(), STRING_LITERAL);
        EXPECT_EQ(yylval.w[1].num, 0);
        EXPECT_EQ(yylineno, 3);
        EXPECT_EQ(yylex(), CONSTANT);
        EXPECT_EQ(yylval.w[1].num, 'q');
        EXPECT_EQ(yylineno, 4);
        EXPECT_EQ(yylex(), STRING_LITERAL);
        EXPECT_STREQ(yylval.w[0].str, "ok");
        EXPECT_EQ(yylex(), CONSTANT);
        EXPECT_EQ(yylval.w[1].num, 'z');
        EXPECT_EQ(yylex(), CONSTANT);
        EXPECT_EQ(yylval.w[1].num, 6);
        EXPECT_EQ(yylex(), STRING_LITERAL);
        EXPECT_STREQ(yylval.w[0].str, "t.c");
        EXPECT_EQ(yylex(), 0);
    });
    EXPECT_EQ(message_numbers(out), (std::vector<int>{1000, 1000, 1000}));
    EXPECT_NE(out.find("t.c:2:Error [1000] unterminated string literal"), std::string::npos) << out;
    EXPECT_NE(out.find("t.c:3:Error [1000] unterminated string literal"), std::string::npos) << out;
    EXPECT_NE(out.find("t.c:4:Error [1000] unterminated character constant"), std::string::npos) << out;
    yyuninitlex();
    fclose(f);
    yyin = nullptr;
}

TEST(Scan, TokensLongerThanTheReadBuffer) {
    // Tokens and look-ahead far beyond one buffer of input are scanned
    // whole; a word with a colon outside assembly is a word and a colon.
    std::string name(70000, 'n');
    std::string bytes(70000, 's');
    auto t = scan_all(name + " \"" + bytes + "\" lab: x");
    EXPECT_EQ(numbers_of(t), (std::vector<int>{IDENTIFIER, STRING_LITERAL, IDENTIFIER, ':', IDENTIFIER}));
    EXPECT_EQ(t[0].text, name);
    EXPECT_EQ(t[1].text, bytes);
    EXPECT_EQ(t[2].text, "lab");
}

TEST(Scan, CharactersThatStartNoTokenAreErrorsAtTheirLine) {
    // Each is posted with its line and scanning goes on behind it; one that
    // does not print is shown as an escape. Blanks (carriage return
    // included) are no tokens; '#' that does not begin a line is no
    // directive; inside an assembly block the same holds.
    using namespace std::string_literals;
    const std::string text = "a@b`c\\d\n#e\x7F f\x01g \x80h\xFFi\n \t\v\f\r\nj\0k\n #pragma x\n"
                             "_asm nop @ _endasm\nv = ''; w = 'q"s;
    std::vector<token> t;
    std::string out = capture_stdout([&] { t = scan_all(text); });
    EXPECT_EQ(numbers_of(t), (std::vector<int>{IDENTIFIER, IDENTIFIER, IDENTIFIER, IDENTIFIER, IDENTIFIER, IDENTIFIER,
                                                IDENTIFIER, IDENTIFIER, IDENTIFIER, IDENTIFIER, IDENTIFIER, IDENTIFIER,
                                                IDENTIFIER, ASM_BEGIN, ASM_MNEMONIC, ASM_END, IDENTIFIER, '=',
                                                CONSTANT, ';', IDENTIFIER, '=', CONSTANT}));
    EXPECT_EQ(t[9].text, "j");
    EXPECT_EQ(t[10].text, "k");
    EXPECT_EQ(t[11].text, "pragma");
    EXPECT_EQ(t[18].w1, 0);    // '' reads as 0
    EXPECT_EQ(t[22].w1, 'q');  // a quote left open at the end of the input
    EXPECT_EQ(message_numbers(out),
              (std::vector<int>{1179, 1179, 1179, 1179, 1179, 1179, 1179, 1179, 1179, 1179, 1179, 1182, 1000}));
    for (const char *line :
         {"t.c:1:Error [1179] illegal character '@'", "t.c:1:Error [1179] illegal character '`'",
          "t.c:1:Error [1179] illegal character '\\'", "t.c:2:Error [1179] illegal character '#'",
          "t.c:2:Error [1179] illegal character '\\x7F'", "t.c:2:Error [1179] illegal character '\\x01'",
          "t.c:2:Error [1179] illegal character '\\x80'", "t.c:2:Error [1179] illegal character '\\xFF'",
          "t.c:4:Error [1179] illegal character '\\x00'", "t.c:5:Error [1179] illegal character '#'",
          "t.c:6:Error [1179] illegal character '@'", "t.c:7:Error [1182] empty character constant",
          "t.c:7:Error [1000] unterminated character constant"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
}

TEST(Scan, InADirectiveLineAStrayCharacterIsATokenForItsParser) {
    // The directive's parser decides: an unknown pragma may hold anything,
    // a known one refuses what it does not expect.
    kz_test::parse_result unknown = kz_test::parse_text("#pragma nothing_known @ `\nint x;\n");
    EXPECT_EQ(message_numbers(unknown.output), (std::vector<int>{2002}));
    kz_test::parse_result varlocate = kz_test::parse_text("#pragma varlocate 1 x @\nint x;\n");
    EXPECT_EQ(message_numbers(varlocate.output), (std::vector<int>{1013}));
}

TEST(Scan, PragmaAndLineAreDirectivesAsWholeWordsAlone) {
    // A longer word after the number sign is no directive: the sign is a
    // stray character and the word an identifier, as for any other word.
    // The directive word itself may end the input or stand before a tab
    // or a parenthesis.
    struct directive_case {
        const char *text;
        std::vector<int> messages;
    };
    const directive_case cases[] = {
        {"#pragmatic x\nint y;\n", {1179, 1100}},
        {"#pragma_list\nint y;\n", {1179, 1100}},
        {"#pragma5 list\nint y;\n", {1179, 1100}},
        {"#linex 5\nint y;\n", {1179, 1100}},
        {"#line5\nint y;\n", {1179, 1100}},
        {"#pragma\tnothing_known\nint y;\n", {2002}},
        {"#pragma(x)\nint y;\n", {}},
        {"#line 5\nint y;\n", {}},
        {"int y;\n#pragma", {}},
    };
    for (const directive_case &c : cases) {
        kz_test::parse_result r = kz_test::parse_text(c.text);
        EXPECT_EQ(message_numbers(r.output), c.messages) << c.text << "\n" << r.output;
    }
    kz_test::parse_result stray = kz_test::parse_text("int y;\n#pragmatic x\n");
    EXPECT_NE(stray.output.find("t.c:2:Error [1179] illegal character '#'"), std::string::npos) << stray.output;
}
