#include <gtest/gtest.h>

#include "translate/trnkz_init.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/list.h"
#include "common/platform.h"
#include "devices/config_info.h"
#include "devices/mgproc.h"
#include "frontend/pragma.h"
#include "frontend/pragma_config.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "frontend/parse_fixture.h"
#include "optimizer/optkz.h"
#include "translate/trnlayer.h"

using namespace kz;
using kz_test::find_node;
using kz_test::message_numbers;
using kz_test::parse_text;
using kz_test::shape;

namespace {

// The record of the one pragma a text holds, or null when none was passed.
const pragma_record *pragma_of(const kz_test::parse_result &r) {
    // The cast of node->data is unchecked, so it holds for H_PRAGMA nodes alone. The record
    // belongs to the tree of r, which is why the tests fetch it again after each new parse.
    pcodehl *node = find_node(r.ast, H_PRAGMA);
    return node ? reinterpret_cast<const pragma_record *>(node->data) : nullptr;
}

// Holds the name as a std::string, so that two lists compare by text and not by the address of the
// name.
struct saved_item {
    int kind;
    std::string name;
    bool operator==(const saved_item &o) const { return kind == o.kind && name == o.name; }
};

// Reads the interrupt part of u, so p must be a record of kind INTERRUPT_PRAGMA. The order of the
// linked list is kept, which is the reverse of the order in the source.
std::vector<saved_item> save_list(const pragma_record *p) {
    std::vector<saved_item> items;
    for (save_item *i = p->u.interrupt.save_list; i; i = i->next) items.push_back({i->kind, i->name});
    return items;
}

// The parsed pragma followed by a declaration, so that a dropped pragma
// still leaves a tree.
kz_test::parse_result parse_pragma(const std::string &line) { return parse_text(line + "\nint x;\n"); }

}  // namespace

// The section kinds come out as code 1, idata 2, udata 3 and romdata 4, whether or not a name
// follows.
TEST(Pragma, SectionPragmas) {
    auto r = parse_pragma("#pragma udata");
    const pragma_record *p = pragma_of(r);
    ASSERT_NE(p, nullptr) << r.output;
    EXPECT_EQ(p->kind, SECTION_PRAGMA);
    EXPECT_EQ(p->line, 1);
    EXPECT_STREQ(p->file, "t.c");
    EXPECT_EQ(p->u.section.kind, 3);
    EXPECT_EQ(p->u.section.name, nullptr);
    // The three flags are joined by OR, so one check fails if any of them is set.
    EXPECT_EQ(p->u.section.overlay | p->u.section.access | p->u.section.has_address, 0);

    r = parse_pragma("#pragma code overlay access mysect = 0x100");
    p = pragma_of(r);
    ASSERT_NE(p, nullptr) << r.output;
    EXPECT_EQ(p->u.section.kind, 1);
    EXPECT_STREQ(p->u.section.name, "mysect");
    EXPECT_EQ(p->u.section.overlay, 1);
    EXPECT_EQ(p->u.section.access, 1);
    EXPECT_EQ(p->u.section.share, 0);
    EXPECT_EQ(p->u.section.has_address, 1);
    EXPECT_EQ(p->u.section.address, 256);

    // A leading 0 makes the address octal, so 010 is expected as 8 and not 10.
    r = parse_pragma("#pragma idata access s = 010");
    p = pragma_of(r);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->u.section.kind, 2);
    EXPECT_EQ(p->u.section.address, 8);

    r = parse_pragma("#pragma romdata overlay overlay s");
    p = pragma_of(r);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->u.section.kind, 4);
    EXPECT_EQ(message_numbers(r.output), std::vector<int>{1014});
    EXPECT_NE(r.output.find("declaring section 'overlay'"), std::string::npos) << r.output;
}

TEST(Pragma, WhiteSpaceAroundADirective) {
    // Blank runs before a directive, inside it and before its line end; a
    // directive is one only at the start of a line.
    const struct {
        const char *text;
        long pragma_line;  // 0: no pragma
        long decl_line;
    } cases[] = {
        {" \t\n\n#pragma udata   \t\nint x;", 3, 4},
        {"  \f\v \n#pragma \t udata s\t \n\n int x;", 2, 4},
        {"\n \n\t\n#pragma code c\nint x;", 4, 5},
        {"int x; \n  #pragma udata\n", 0, 1},
    };
    for (const auto &c : cases) {
        auto r = parse_text(c.text);
        const pragma_record *p = pragma_of(r);
        if (c.pragma_line) {
            EXPECT_EQ(r.status, 0) << c.text << "\n" << r.output;
            ASSERT_NE(p, nullptr) << c.text;
            EXPECT_EQ(p->line, c.pragma_line) << c.text;
        } else {
            EXPECT_EQ(p, nullptr) << c.text;
        }
        pcodehl *decl = find_node(r.ast, H_DECL);
        ASSERT_NE(decl, nullptr) << c.text;
        EXPECT_EQ(decl->line, c.decl_line) << c.text;
    }
}

TEST(Pragma, BadSectionPragmasAreDropped) {
    for (const char *line : {"#pragma code s = ", "#pragma code static", "#pragma udata s t", "#pragma code overlay",
                             "#pragma idata s = x", "#pragma romdata = 5"}) {
        auto r = parse_pragma(line);
        EXPECT_EQ(pragma_of(r), nullptr) << line;
        EXPECT_EQ(message_numbers(r.output), std::vector<int>{1013}) << line << "\n" << r.output;
        EXPECT_NE(r.output.find("t.c:1:Error [1013]"), std::string::npos) << line << "\n" << r.output;
        EXPECT_EQ(shape(r.ast), "DECL(IDENT,NOP)") << line;  // the rest of the line is skipped
    }
    // The lines after a bad pragma keep their numbers.
    auto r = parse_text("#pragma code s = \nint x;\nint y\n");
    EXPECT_NE(r.output.find("t.c:4:Error [1100]"), std::string::npos) << r.output;
}

TEST(Pragma, TmpdataPragmas) {
    auto r = parse_pragma("#pragma tmpdata");
    const pragma_record *p = pragma_of(r);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, TMPDATA_PRAGMA);
    EXPECT_EQ(p->u.tmpdata.name, nullptr);
    r = parse_pragma("#pragma tmpdata isr_tmp");
    p = pragma_of(r);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->u.tmpdata.name, "isr_tmp");
    // A name is all it takes: anything else drops the pragma, at its line.
    for (const char *line : {"#pragma tmpdata @", "#pragma tmpdata isr_tmp more", "#pragma tmpdata 5",
                             "#pragma tmpdata isr_tmp = 0x100", "#pragma tmpdata isr_tmp,"}) {
        r = parse_pragma(line);
        EXPECT_EQ(pragma_of(r), nullptr) << line;
        EXPECT_EQ(message_numbers(r.output), std::vector<int>{1013}) << line << "\n" << r.output;
        EXPECT_NE(r.output.find("t.c:1:Error [1013]"), std::string::npos) << line << "\n" << r.output;
        EXPECT_EQ(shape(r.ast), "DECL(IDENT,NOP)") << line;  // the rest of the line is skipped
    }
}

TEST(Pragma, InterruptSaveList) {
    auto r = parse_pragma("#pragma interrupt isr save = PROD, myvar, section(\"mysect\")");
    const pragma_record *p = pragma_of(r);
    ASSERT_NE(p, nullptr) << r.output;
    EXPECT_EQ(p->kind, INTERRUPT_PRAGMA);
    EXPECT_STREQ(p->u.interrupt.function, "isr");
    EXPECT_EQ(p->u.interrupt.tmp_section, nullptr);
    EXPECT_EQ(p->u.interrupt.high_priority, 1);
    EXPECT_EQ(p->u.interrupt.section_item, 1);
    // New items go to the front of the list, so mysect comes before myvar although it was written
    // last. PROD is missing here because a known resource sets a flag in save instead.
    EXPECT_EQ(save_list(p), (std::vector<saved_item>{{SAVE_ITEM_SECTION, "mysect"}, {SAVE_ITEM_SYMBOL, "myvar"}}));
    // Comparing with i == SAVE_PROD checks both that this flag is set and that the others are
    // clear.
    for (int i = 0; i < SAVE_COUNT; i++) EXPECT_EQ(p->u.interrupt.save[i], i == SAVE_PROD) << i;
    EXPECT_EQ(message_numbers(r.output), std::vector<int>{2074});
    EXPECT_NE(r.output.find("location PROD specified"), std::string::npos);

    // Six items give five messages: the bare word section, without a parenthesis, is taken as an
    // ordinary symbol and is the one entry left in the list. The low byte FSR2L sets the flag of
    // the whole FSR2, and the two section names known as resources set flags too.
    r = parse_pragma("#pragma interruptlow low low_tmp save = FSR2L, section(\"MATH_DATA\"), __RETVAL0, "
                     "section(\".tmpdata\"), STATUS, section");
    p = pragma_of(r);
    ASSERT_NE(p, nullptr) << r.output;
    EXPECT_EQ(p->u.interrupt.high_priority, 0);
    EXPECT_STREQ(p->u.interrupt.tmp_section, "low_tmp");
    EXPECT_EQ(save_list(p), (std::vector<saved_item>{{SAVE_ITEM_SYMBOL, "section"}}));
    EXPECT_EQ(p->u.interrupt.save[SAVE_FSR2], 1);
    EXPECT_EQ(p->u.interrupt.save[SAVE_MATH_DATA], 1);
    EXPECT_EQ(p->u.interrupt.save[SAVE_TMPDATA], 1);
    // STATUS is reported like the other resources, yet its save flag stays clear.
    EXPECT_EQ(p->u.interrupt.save[SAVE_STATUS], 0);
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{2074, 2074, 2074, 2074, 2074}));
}

// Naming the two upper bytes in a save list sets their flags silently when memory_model is 0,
// while model 3 brings one message 2074 for each.
TEST(Pragma, UpperTableBytesAreSilentUnderTheSmallModel) {
    memory_model = 0;
    auto r = parse_pragma("#pragma interrupt isr save = TBLPTRU, PCLATU");
    ASSERT_NE(pragma_of(r), nullptr);
    EXPECT_EQ(message_numbers(r.output), std::vector<int>{});
    EXPECT_EQ(pragma_of(r)->u.interrupt.save[SAVE_TBLPTRU], 1);
    EXPECT_EQ(pragma_of(r)->u.interrupt.save[SAVE_PCLATU], 1);
    memory_model = 3;
    r = parse_pragma("#pragma interrupt isr save = TBLPTRU, PCLATU");
    // The global goes back to 0 straight after the parse, so that later tests do not run under
    // model 3. An ASSERT placed before this line could leave the test early and skip the reset.
    memory_model = 0;
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{2074, 2074}));
}

// With a high priority interrupt the three shadowed registers are refused by message 2076 and
// their flags stay 0; with interruptlow the same names are accepted silently.
TEST(Pragma, InterruptNosaveList) {
    auto r = parse_pragma("#pragma interrupt isr nosave = WREG, BSR, STATUS");
    const pragma_record *p = pragma_of(r);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < NOSAVE_COUNT; i++) EXPECT_EQ(p->u.interrupt.nosave[i], 0) << i;
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{2076, 2076, 2076}));

    r = parse_pragma("#pragma interruptlow isr nosave = WREG, FSR0H, PRODL, TBLPTRH, TBLPTRU, TABLAT, PCLATH, "
                     "PCLATU, MATH_DATA, section(\".tmpdata\"), BSR, STATUS");
    p = pragma_of(r);
    ASSERT_NE(p, nullptr) << r.output;
    // Naming one byte of a register, such as PRODL or FSR0H, is enough for its flag, so these
    // twelve items set every entry of nosave.
    for (int i = 0; i < NOSAVE_COUNT; i++) EXPECT_EQ(p->u.interrupt.nosave[i], 1) << i;
    EXPECT_EQ(message_numbers(r.output), std::vector<int>{});

    // The first three items are no managed resources and give one message 2077 each; the fourth is
    // still accepted, so a refused item does not end the list.
    r = parse_pragma("#pragma interruptlow isr nosave = FSR2, myvar, section(\"mysect\"), section(\"MATH_DATA\")");
    p = pragma_of(r);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->u.interrupt.nosave[NOSAVE_MATH_DATA], 1);
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{2077, 2077, 2077}));
    EXPECT_NE(r.output.find("mysect is not a valid compiler managed resource"), std::string::npos);
}

TEST(Pragma, SaveAndNosaveOfOneResource) {
    auto r = parse_pragma("#pragma interruptlow isr save = PRODL nosave = PRODH");
    EXPECT_NE(pragma_of(r), nullptr);
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{2074, 1228}));
    EXPECT_NE(r.output.find("PRODH cannot be specified in both"), std::string::npos);
    // For the shadowed registers also when the nosave flag stays clear.
    r = parse_pragma("#pragma interrupt isr save = WREG nosave = WREG");
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{2074, 2076, 1228}));
    // Two different resources do not clash, so just the message for the saved TABLAT remains.
    r = parse_pragma("#pragma interrupt isr save = TABLAT nosave = PROD");
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{2074}));
}

TEST(Pragma, InterruptErrors) {
    const struct {
        const char *line;
        bool passed;
        std::vector<int> messages;
    } cases[] = {
        {"#pragma interrupt", false, {1018}},
        {"#pragma interrupt 5", false, {1018}},
        {"#pragma interrupt isr save", true, {}},
        {"#pragma interrupt isr nosave", true, {}},
        {"#pragma interrupt isr save x", true, {1002}},
        {"#pragma interrupt isr nosave x", false, {1002}},
        {"#pragma interrupt isr save =", true, {1017}},
        {"#pragma interrupt isr save = a,", true, {1017}},
        {"#pragma interrupt isr nosave = 5", true, {1017}},
        {"#pragma interrupt isr save = section(x)", false, {1002, 1020}},
        {"#pragma interrupt isr save = section(", true, {1002}},
        {"#pragma interrupt isr save = section(\"s\"", true, {1002}},
        {"#pragma interrupt isr save = section(\"s\" nosave = TABLAT", true, {1002}},
        {"#pragma interrupt isr nosave = section(\"s\"", true, {1002}},
        {"#pragma interrupt isr nosave = TABLAT save = PROD", false, {1020}},
        {"#pragma interrupt isr tmp extra", false, {1020}},
        {"#pragma interrupt isr save = a b", false, {1020}},
    };
    for (const auto &c : cases) {
        auto r = parse_pragma(c.line);
        EXPECT_EQ(pragma_of(r) != nullptr, c.passed) << c.line << "\n" << r.output;
        EXPECT_EQ(message_numbers(r.output), c.messages) << c.line << "\n" << r.output;
        EXPECT_EQ(shape(r.ast).find("DECL(IDENT,NOP)") != std::string::npos, true) << c.line;
    }
    auto r = parse_pragma("#pragma interrupt isr save = section(x)");
    EXPECT_NE(r.output.find("syntax error, 'string constant' expected"), std::string::npos) << r.output;
    r = parse_pragma("#pragma interrupt isr nosave = TABLAT save = PROD");
    EXPECT_NE(r.output.find("unexpected input following 'interrupt'"), std::string::npos) << r.output;
}

TEST(Pragma, OtherPragmas) {
    const struct {
        const char *line;
        std::vector<int> messages;
    } cases[] = {
        {"#pragma list", {}},
        {"#pragma nolist anything ( at all", {}},
        {"#pragma", {}},
        {"#pragma 5 x", {}},
        {"#pragma Interrupt isr", {2002}},
        {"#pragma mystery 1 2 3", {2002}},
    };
    for (const auto &c : cases) {
        auto r = parse_pragma(c.line);
        EXPECT_EQ(pragma_of(r), nullptr) << c.line;
        EXPECT_EQ(message_numbers(r.output), c.messages) << c.line;
        EXPECT_EQ(shape(r.ast), "DECL(IDENT,NOP)") << c.line;
    }
    auto r = parse_pragma("#pragma Interrupt isr");
    EXPECT_NE(r.output.find("t.c:1:Warning [2002] unknown pragma 'Interrupt'"), std::string::npos) << r.output;
    // A pragma is also a statement.
    r = parse_text("void f(void) {\n#pragma tmpdata\n x;\n}");
    EXPECT_EQ(shape(find_node(r.ast, H_CSTMT)), "CSTMT(NOP,STMTLST(PRAGMA,IDENT))");
    EXPECT_EQ(find_node(r.ast, H_PRAGMA)->line, 2);
}

TEST(Pragma, VarlocateRecordsAtOnce) {
    // Items from earlier tests may still be in the global list, so its head is noted first and the
    // checks look at what was added in front of it.
    varlocate_item *before = opt_varlocate_list();
    auto r = parse_pragma("#pragma varlocate 0x103 a, b,");
    EXPECT_EQ(pragma_of(r), nullptr);
    EXPECT_EQ(message_numbers(r.output), std::vector<int>{});
    varlocate_item *item = opt_varlocate_list();
    ASSERT_NE(item, before);
    EXPECT_STREQ(item->name, "b");
    EXPECT_EQ(item->kind, VARLOCATE_BANK);
    // Of 0x103, which is 256 + 3, the recorded bank is 3.
    EXPECT_EQ(item->bank, 3);
    EXPECT_STREQ(item->next->name, "a");
    // Names are added at the front, giving b, then a, then the old head. This also shows that the
    // trailing comma added no item.
    EXPECT_EQ(item->next->next, before);

    r = parse_pragma("#pragma varlocate \"my sect\" c");
    item = opt_varlocate_list();
    EXPECT_EQ(item->kind, VARLOCATE_SECTION);
    // The section name keeps its quotes, unlike the section names in an interrupt save list.
    EXPECT_STREQ(item->sname, "\"my sect\"");
    EXPECT_STREQ(item->name, "c");

    before = opt_varlocate_list();
    r = parse_pragma("#pragma varlocate 1");
    EXPECT_EQ(message_numbers(r.output), std::vector<int>{});
    // A bank without names is accepted and leaves the list as it was.
    EXPECT_EQ(opt_varlocate_list(), before);
    for (const char *line : {"#pragma varlocate x", "#pragma varlocate 1 a b", "#pragma varlocate 1 , a"}) {
        r = parse_pragma(line);
        EXPECT_EQ(message_numbers(r.output), std::vector<int>{1013}) << line;
    }
}

TEST(Pragma, LineDirectives) {
    // The elements are char pointers, which is why list_first is later cast to char ** and
    // dereferenced once.
    dependent_file_list = list_create(sizeof(char *));
    auto r = parse_text("#line 10 \"b.c\"\nint x;\n#line 20 \"b.c\"\nint y\n#line 7\n");
    EXPECT_NE(r.output.find("b.c:7:Error [1100]"), std::string::npos) << r.output;
    // Two directives name b.c, but the file is listed once.
    ASSERT_EQ(dependent_file_list->count, 1);
    std::string path = *static_cast<char **>(list_first(dependent_file_list));
    EXPECT_EQ(path, full_path("b.c"));
    EXPECT_EQ(find_node(r.ast, H_DECL)->line, 10);
    EXPECT_STREQ(find_node(r.ast, H_DECL)->file, "b.c");

    r = parse_text("#line x\nint x;\n#line 5 \"c.c\" 6\nint y;\n");
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{1016, 1020}));
    EXPECT_NE(r.output.find("unexpected input following '#line'"), std::string::npos);
    EXPECT_EQ(dependent_file_list->count, 1);  // only lines that end well add their file
    // The pointer is cleared after the list is freed, so that later parses do not reach freed
    // memory through it.
    list_free(dependent_file_list, nullptr);
    dependent_file_list = nullptr;
}

// ---- configuration settings ----

namespace {

// Selects one device and fills config_bytes for it before each test. The fatal assert in SetUp
// keeps the test body from running on an empty table.
struct PragmaConfig : ::testing::Test {
    void SetUp() override {
        processor = 330;
        generic_processor_flag = 0;
        pragma_config_initialize();
        ASSERT_GT(number_of_config_bytes, 0);
    }
    // Runs after a failed test too, so the flag is 1 again for whatever test comes next.
    void TearDown() override { generic_processor_flag = 1; }

    // The first setting of the table with its first two values.
    const config_setting *first_setting() {
        // A byte without settings has a list that starts with the null name marking its end, so it
        // is passed over.
        for (int i = 0; i < number_of_config_bytes; i++)
            if (config_bytes[i].settings->name) return config_bytes[i].settings;
        return nullptr;
    }
    // A setting of another byte than the first setting's.
    const config_setting *other_setting() {
        // Counts just the bytes that have settings and returns the second of them, or null if
        // there are fewer than two; the caller has to check for that.
        bool first = true;
        for (int i = 0; i < number_of_config_bytes; i++) {
            if (!config_bytes[i].settings->name) continue;
            if (!first) return config_bytes[i].settings;
            first = false;
        }
        return nullptr;
    }
};

std::vector<std::string> request_names(const pragma_record *p) {
    std::vector<std::string> names;
    for (config_request *q = p->u.config.requests; q; q = q->next)
        names.push_back(std::string(q->setting->name) + "=" + q->value->name);
    return names;
}

}  // namespace

TEST_F(PragmaConfig, SettingsAreParsedIntoRequests) {
    const config_setting *a = first_setting();
    const config_setting *b = other_setting();
    ASSERT_TRUE(a && b);
    std::string first = std::string(a->name) + "=" + a->values[0].name;
    std::string second = std::string(b->name) + "=" + b->values[1].name;
    auto r = parse_pragma("#pragma config " + first + ", " + second);
    const pragma_record *p = pragma_of(r);
    ASSERT_NE(p, nullptr) << r.output;
    EXPECT_EQ(p->kind, CONFIG_PRAGMA);
    // Requests are linked newest first, so the second setting of the line comes out ahead of the
    // first.
    EXPECT_EQ(request_names(p), (std::vector<std::string>{second, first}));
    // Compares addresses: the request points at the entry in the device's table, not at a copy of
    // it.
    EXPECT_EQ(p->u.config.requests->value, &b->values[1]);
    EXPECT_NE(p->u.config.requests->byte, p->u.config.requests->next->byte);
}

TEST_F(PragmaConfig, BadSettingsDropThePragma) {
    const config_setting *a = first_setting();
    std::string name = a->name;
    std::string value = a->values[0].name;
    // The same name in lower case must be refused, since setting names are matched with their
    // case.
    std::string lower = name;
    for (char &c : lower) c = static_cast<char>(tolower(c));
    const struct {
        std::string line;
        int message;
        std::string text;
    } cases[] = {
        {lower + "=" + value, 1224, "configuration setting '" + lower + "' not recognized"},
        {"NOSUCH=ON", 1224, "'NOSUCH'"},
        {name + " " + value, 1002, "'=' expected"},
        {name + "=" + value + " " + name + "=" + value, 1002, "',' expected"},
        {name + "=nosuch", 1225, "value 'nosuch' not recognized for configuration setting '" + name + "'"},
        {name + "=" + value + ", NOSUCH=ON", 1224, "'NOSUCH'"},
        {name + "=", 1225, "value '' not recognized"},
    };
    for (const auto &c : cases) {
        auto r = parse_pragma("#pragma config " + c.line);
        EXPECT_EQ(pragma_of(r), nullptr) << c.line;
        EXPECT_EQ(message_numbers(r.output), std::vector<int>{c.message}) << c.line << "\n" << r.output;
        EXPECT_NE(r.output.find(c.text), std::string::npos) << c.line << "\n" << r.output;
        EXPECT_EQ(shape(r.ast), "DECL(IDENT,NOP)") << c.line;
    }
}

TEST_F(PragmaConfig, NumeralValuesAreComparedAsText) {
    // Find a setting with a value named by a numeral.
    for (int i = 0; i < number_of_config_bytes; i++) {
        for (const config_setting *s = config_bytes[i].settings; s->name; s++) {
            for (const config_value *v = s->values; v->name; v++) {
                if (v->name[0] < '1' || v->name[0] > '9') continue;
                auto r = parse_pragma(std::string("#pragma config ") + s->name + "=" + v->name);
                EXPECT_NE(pragma_of(r), nullptr) << r.output;
                char hex[32];
                // Writes the same number in another form, for example 16 as 0x10. It must be
                // refused with 1225, because the text is compared and not the number.
                snprintf(hex, sizeof hex, "0x%lx", strtoul(v->name, nullptr, 10));
                r = parse_pragma(std::string("#pragma config ") + s->name + "=" + hex);
                EXPECT_EQ(message_numbers(r.output), std::vector<int>{1225});
                return;
            }
        }
    }
    // Getting here means that nothing was tested, so the test fails instead of passing without a
    // check.
    ADD_FAILURE() << "the default device has no value named by a numeral to test with";
}

TEST_F(PragmaConfig, TheGenericDeviceRefusesConfigPragmas) {
    // Set after SetUp has filled the table, so the setting and value below are real ones and the
    // refusal comes from the flag alone.
    generic_processor_flag = 1;
    auto r = parse_pragma(std::string("#pragma config ") + first_setting()->name + "=" + first_setting()->values[0].name);
    EXPECT_EQ(pragma_of(r), nullptr);
    EXPECT_EQ(message_numbers(r.output), std::vector<int>{1227});
    EXPECT_EQ(shape(r.ast), "DECL(IDENT,NOP)");
}

TEST_F(PragmaConfig, AssignedBytesBecomeAbsoluteSections) {
    sym_reset_for_tests();
    setObjectFileName("/some/dir/prog.o");
    char_type = type_create();
    sym_begin_module();
    // Makes a section with overlay and access set the current romdata section, so that the end of
    // the test can tell whether generating the config sections puts it back.
    sym_enter_section(ROMDATA_SCN, "mine", 0, 1, 1, 0, 0);
    // The table is global, so a copy is taken before the test changes it and is written back at
    // the end.
    std::vector<config_byte> saved(config_bytes, config_bytes + number_of_config_bytes);
    config_bytes[0].assigned = 0x0F;
    config_bytes[0].value = 0x5A;
    // Leaves the value of this byte as the table has it, so the second section is expected to
    // carry that value.
    config_bytes[1].assigned = 0x01;
    pragma_config_generate_info();

    std::vector<std::string> names;
    for (section_record *s = list_first_t<section_record>(section_set); s; s = list_next_t(s)) {
        if (strncmp(s->name, ".config_", 8) != 0) continue;
        names.push_back(s->name);
        EXPECT_EQ(s->kind, ROMDATA_SCN);
        EXPECT_EQ(s->flags, SCN_ABSOLUTE) << s->name;
    }
    char first[64], second[64];
    // The name holds the address in hexadecimal without a prefix and the object file's name
    // without its directory: address 0x300000 would give .config_300000_prog.o.
    snprintf(first, sizeof first, ".config_%lx_prog.o", static_cast<unsigned long>(config_bytes[0].address));
    snprintf(second, sizeof second, ".config_%lx_prog.o", static_cast<unsigned long>(config_bytes[1].address));
    EXPECT_EQ(names, (std::vector<std::string>{first, second}));
    // Each section's symbol carries the byte's value as its one item of
    // initial data.
    std::vector<int> values;
    for (sym_record **r = list_first_t<sym_record *>(master_symbol_list); r; r = list_next_t(r)) {
        sym_record *sym = *r;
        // The kind is tested first because data.var is meant for symbols other than section
        // changes; swapping the two tests would read the wrong member.
        if (sym->kind == SECTION_CHANGE || !sym->data.var.init) continue;
        EXPECT_EQ(sym->data.var.init->type, VALUE_INITIALIZER);
        EXPECT_EQ(sym->data.var.init->next, nullptr);
        values.push_back(sym->data.var.init->value);
    }
    EXPECT_EQ(values, (std::vector<int>{0x5A, config_bytes[1].value}));
    section_record *current = sym_get_current_romdata_scn();
    EXPECT_STREQ(current->name, "mine");
    EXPECT_EQ(current->flags, SCN_OVERLAY | SCN_ACCESS);
    std::copy(saved.begin(), saved.end(), config_bytes);
    sym_reset_for_tests();
}

TEST_F(PragmaConfig, TheOlderMacroExcludesConfigPragmas) {
    sym_reset_for_tests();
    char_type = type_create();
    sym_begin_module();
    sym_record *old = sym_create_symbol("_configuration", type_create(), EXTERNAL_LINKAGE, STATIC);
    sym_declare_symbol(old, 1, {42, "old.c"});
    std::vector<config_byte> saved(config_bytes, config_bytes + number_of_config_bytes);
    config_bytes[0].assigned = 1;
    config_bytes[1].assigned = 1;
    yyfilename = "t.c";
    yylineno = 7;
    std::string out = kz_test::capture_stdout([] { pragma_config_generate_info(); });
    // Two bytes are assigned, yet the clash is reported once.
    EXPECT_EQ(message_numbers(out), std::vector<int>{1226});
    EXPECT_NE(out.find("old.c:42:Error [1226]"), std::string::npos) << out;
    // The message is posted at the position of the old symbol, so the scanner's own file and line
    // must be unchanged afterwards.
    EXPECT_EQ(yyfilename, "t.c");
    EXPECT_EQ(yylineno, 7);
    // After the clash no config section may be made, not even for the bytes that were assigned.
    for (section_record *s = list_first_t<section_record>(section_set); s; s = list_next_t(s))
        EXPECT_NE(strncmp(s->name, ".config_", 8), 0) << s->name;
    std::copy(saved.begin(), saved.end(), config_bytes);
    sym_reset_for_tests();
    error_reset_for_tests();
}
