// Pragma statements: interrupt functions with their save lists,
// configuration settings, section pragmas and the string table.
#include "translate/translation_fixture.h"

#include "devices/config_info.h"

namespace translation_test {
namespace {

TEST_F(Translation, InterruptPragmaDeclaresTheFunctionAndItsDefinitionTakesTheEntry) {
    translation t = translate("#pragma interrupt isr\nvoid isr(void) { }\n");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    sym_record *isr = file_symbol("isr");
    ASSERT_NE(isr, nullptr);
    ASSERT_NE(isr->interrupt, nullptr);
    const interrupt_entry *e = isr->interrupt;
    EXPECT_EQ(e->function, isr);
    EXPECT_STREQ(e->tmp_section, "isr_tmp");
    EXPECT_EQ(e->priority, 1);
    EXPECT_EQ(e->save_list, nullptr);
}

TEST_F(Translation, InterruptLowWithSectionAndSaveList) {
    translation t = translate(
        "char a;\nint b;\n"
        "#pragma interruptlow low mytmp save = a, PROD, section(\"mysect\"), b\n"
        "void low(void) { }\n");
    EXPECT_EQ(t.messages, numbers{2074}) << t.output;
    const interrupt_entry *e = file_symbol("low")->interrupt;
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->tmp_section, "mytmp");
    EXPECT_EQ(e->priority, 0);
    EXPECT_EQ(e->section_item, 1);
    // PROD is recorded as a flag in the save array and gets no list node, so the list walked below
    // holds three nodes (a, the section, b) for four saved items.
    EXPECT_EQ(e->save[SAVE_PROD], 1);
    // The save list in source order, each node linked both ways.
    const save_node *n = e->save_list;
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->kind, SAVE_NODE_SYMBOL);
    EXPECT_EQ(n->sym, file_symbol("a"));
    EXPECT_EQ(n->size, 1);
    EXPECT_EQ(n->prev, nullptr);
    n = n->next;
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->kind, SAVE_NODE_SECTION);
    // The section name gains a leading dot: section("mysect") is held by a symbol named ".mysect",
    // with storage class EXTERN because it stands for something defined elsewhere.
    EXPECT_STREQ(n->sym->name, ".mysect");
    EXPECT_EQ(n->sym->data.var.sclass, EXTERN);
    n = n->next;
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->sym, file_symbol("b"));
    // Node size is the size of the variable in bytes: 1 for the char a, 2 for the int b.
    EXPECT_EQ(n->size, 2);
    EXPECT_EQ(n->prev->prev, e->save_list);
    EXPECT_EQ(n->next, nullptr);
}

TEST_F(Translation, TheFirstInterruptPragmaForAFunctionWins) {
    translation t = translate("#pragma interrupt isr one\n#pragma interrupt isr two\nvoid isr(void) { }\n");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    EXPECT_STREQ(file_symbol("isr")->interrupt->tmp_section, "one");
}

// Each case pairs a source text with the messages it must give, in order; an empty list demands
// silence. The interrupt cases cover a function never defined (1211), one that returns a value
// (1108), one with a parameter (1107) and a name that is not a function (1106).
INSTANTIATE_TEST_SUITE_P(
    Pragmas, Messages,
    ::testing::Values(
        message_case{"#pragma interrupt isr\n", {1211}},
        message_case{"int isr(void);\n#pragma interrupt isr\nint isr(void) { return 0; }\n", {1108}},
        message_case{"void isr(char c);\n#pragma interrupt isr\nvoid isr(char c) { }\n", {1107}},
        message_case{"char isr;\n#pragma interrupt isr\n", {1106}},
        message_case{"#pragma interrupt isr save = missing, WREG\nvoid isr(void) { }\n", {2074, 1210}},
        message_case{"void f(void) {\n#pragma interrupt f\n}\n", {1208}},
        message_case{"#pragma config WDT = OFF\n#pragma config WDT = ON\n", {1223}},
        message_case{"#pragma config OSC = HS, PWRT = ON\n", {}},
        message_case{"void f(void) {\n#pragma config WDT = OFF\n}\n", {1222}}));

// The configuration byte that holds a setting of the default device.
config_byte *byte_of(const char *setting) {
    // The settings array ends at an entry with a null name. The result points into the global
    // table, not at a copy, so a test sees later changes through it and must undo its own.
    for (int i = 0; i < number_of_config_bytes; i++)
        for (const config_setting *s = config_bytes[i].settings; s->name; s++)
            if (std::string(s->name) == setting) return &config_bytes[i];
    return nullptr;
}

const config_setting *setting_of(const char *name) {
    config_byte *b = byte_of(name);
    // An unknown setting gives a null byte, which makes the loop start on null and the function
    // return null.
    for (const config_setting *s = b ? b->settings : nullptr; s && s->name; s++)
        if (std::string(s->name) == name) return s;
    return nullptr;
}

uint8_t pattern_of(const char *setting, const char *value) {
    // The setting must exist, because the result of setting_of is dereferenced directly. An
    // unknown value name records a non-fatal failure and returns 0, so the calling test still runs
    // on to its end.
    for (const config_value *v = setting_of(setting)->values; v->name; v++)
        if (std::string(v->name) == value) return v->pattern;
    ADD_FAILURE() << setting << "=" << value;
    return 0;
}

TEST_F(Translation, ConfigurationSettingsAreAppliedOnce) {
    // The tables are read before translate runs, so they have to be initialized here first.
    pragma_config_initialize();
    config_byte *wdt = byte_of("WDT");
    ASSERT_NE(wdt, nullptr);
    // A copy of the whole byte, put back at the end because config_bytes outlives the test. Only
    // EXPECT checks follow, since a failing ASSERT would return early and skip the restore.
    config_byte saved = *wdt;
    uint8_t mask = setting_of("WDT")->mask;
    translation t = translate("#pragma config WDT = ON\n#pragma config WDT = OFF\n");
    EXPECT_EQ(t.messages, numbers{1223}) << t.output;
    // The first value stays; only the setting's bits change.
    EXPECT_EQ(wdt->value & mask, pattern_of("WDT", "ON"));
    EXPECT_EQ(wdt->value & ~mask, saved.value & ~mask);
    // The assigned field gathers the masks of the settings given a value so far, added to whatever
    // was marked before.
    EXPECT_EQ(wdt->assigned, saved.assigned | mask);
    *wdt = saved;
}

TEST_F(Translation, SettingsSharingAByteButNoBitsBothApply) {
    pragma_config_initialize();
    config_byte *pwrt = byte_of("PWRT");
    ASSERT_NE(pwrt, nullptr);
    // The test means something only if both settings live in the same byte, so this is checked
    // before anything else.
    ASSERT_EQ(byte_of("BOR"), pwrt);
    config_byte saved = *pwrt;
    translation t = translate("#pragma config PWRT = ON, BOR = ON\n");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    uint8_t masks = setting_of("PWRT")->mask | setting_of("BOR")->mask;
    // Neither setting may count as a repeat of the other: no 1223 is expected, and assigned gains
    // both masks.
    EXPECT_EQ(pwrt->assigned, saved.assigned | masks);
    EXPECT_EQ(pwrt->value & masks, pattern_of("PWRT", "ON") | pattern_of("BOR", "ON"));
    *pwrt = saved;
}

TEST_F(Translation, ConfigurationInsideAFunctionChangesNothing) {
    pragma_config_initialize();
    config_byte *wdt = byte_of("WDT");
    config_byte saved = *wdt;
    translation t = translate("void f(void) {\n#pragma config WDT = ON\n}\n");
    EXPECT_EQ(t.messages, numbers{1222});
    EXPECT_EQ(wdt->value, saved.value);
    EXPECT_EQ(wdt->assigned, saved.assigned);
}

TEST_F(Translation, SectionPragmasBecomeSectionStatements) {
    translation t = translate("#pragma udata mydata\nint a;\n#pragma code mycode = 0x100\n#pragma tmpdata mytmp\n"
                              "void f(void) {\n#pragma romdata\n}\n#pragma tmpdata\n");
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    std::vector<const section_record *> sections;
    for (const stmt_entry *e = t.list; e; e = e->next)
        if (e->tree->opcode == I_SECTION) sections.push_back(e->tree->data.section);
    ASSERT_EQ(sections.size(), 5u) << dump(t.list);
    EXPECT_STREQ(sections[0]->name, "mydata");
    EXPECT_EQ(sections[0]->kind, UDATA_SCN);
    EXPECT_STREQ(sections[1]->name, "mycode");
    EXPECT_EQ(sections[1]->kind, CODE_SCN);
    EXPECT_EQ(sections[1]->address, 0x100);
    // Writing "= 0x100" after the name both stores the address and marks the section absolute.
    EXPECT_TRUE(sections[1]->flags & SCN_ABSOLUTE);
    EXPECT_STREQ(sections[2]->name, "mytmp");
    EXPECT_EQ(sections[2]->kind, TMPDATA_SCN);
    EXPECT_STREQ(sections[3]->name, ".romdata_prog.o");
    EXPECT_STREQ(sections[4]->name, ".tmpdata");
}

TEST_F(Translation, EqualStringLiteralsShareOneSymbolWhenMerging) {
    const char *text = "const rom char *p = \"ab\";\nconst rom char *q = \"ab\";\nconst rom char *r = \"abc\";\n";
    translation t = translate(text);
    EXPECT_EQ(t.messages, numbers{}) << t.output;
    ASSERT_EQ(file_symbol("p")->data.var.init->sym, file_symbol("q")->data.var.init->sym);
    EXPECT_NE(file_symbol("p")->data.var.init->sym, file_symbol("r")->data.var.init->sym);
    const sym_record *ab = file_symbol("p")->data.var.init->sym;
    // One reference each from p and q; the bytes below are 'a', 'b' and the terminating zero.
    EXPECT_EQ(ab->ref_count, 2);
    EXPECT_EQ(init_data(ab), "61 62 00");
    // The table's section, then the literals newest first, each once.
    std::vector<std::string> m = master_list();
    auto section = std::find(m.begin(), m.end(), ".section .stringtable");
    ASSERT_NE(section, m.end());
    // Exactly three entries run to the end of the list: the section, "abc" and the shared "ab".
    // Without merging, "ab" would appear twice.
    ASSERT_EQ(m.end() - section, 3);
    EXPECT_EQ(section[1], file_symbol("r")->data.var.init->sym->name);
    EXPECT_EQ(section[2], ab->name);
    // Takes the last word of the root list. With a single root rfind finds no space and returns
    // npos, and npos + 1 wraps to 0, so the whole string is compared.
    EXPECT_EQ(t.list ? roots(t.list).substr(roots(t.list).rfind(' ') + 1) : "", "I_SECTION");

    // With merging off, the same text must give p and q separate symbols although their literals
    // are equal.
    merge_duplicate_strings_flag = 0;
    translate(text);
    EXPECT_NE(file_symbol("p")->data.var.init->sym, file_symbol("q")->data.var.init->sym);
}

// A character constant is not a string literal, so it must not bring the table's section into
// being.
TEST_F(Translation, AModuleWithoutStringsHasNoStringTable) {
    translation t = translate("char c = 'x';\n");
    EXPECT_EQ(roots(t.list), "I_NOP");
    for (const std::string &s : master_list()) EXPECT_NE(s, ".section .stringtable");
}

// The four sources combine defined or not with referenced or not: neither gives 2064, referenced
// only 1212, defined only 2065, and both give nothing. The last check looks for the function's
// name in the message text.
TEST_F(Translation, StaticFunctionsAreCheckedAtTheEnd) {
    EXPECT_EQ(messages_of("static void f(void);\n"), numbers{2064});
    EXPECT_EQ(messages_of("static void f(void);\nvoid g(void) { f(); }\n"), numbers{1212});
    EXPECT_EQ(messages_of("static void f(void) { }\n"), numbers{2065});
    EXPECT_EQ(messages_of("static void f(void) { }\nvoid g(void) { f(); }\n"), numbers{});
    translation t = translate("static void lonely(void) { }\n");
    EXPECT_NE(t.output.find("static function 'lonely' never referenced"), std::string::npos) << t.output;
}

}  // namespace
}  // namespace translation_test
