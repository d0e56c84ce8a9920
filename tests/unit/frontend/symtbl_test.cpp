/*
 * Checks the compiler's symbol table by driving its calls directly and inspecting the scopes, the
 * master record list, the sections and the posted diagnostics. The usual path is to create a
 * record, declare it with a source position, and then either look it up by name or find it in the
 * master list. The table and its inputs (object file name, default ranges, `char_type`,
 * `dependent_file_list`) are global state, so the fixture resets them around each of its tests.
 * Order matters: a module must be open before sections are queried, a function before its blocks,
 * and blocks close before the function does.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/cerror.h"
#include "common/list.h"
#include "common/platform.h"
#include "compiler/main.h"
#include "frontend/symtbl.h"
#include "frontend/tree_fixture.h"
#include "translate/ptrans.h"
#include "translate/trnlayer.h"

using namespace kz;
using kz_test::capture_stdout;
using kz_test::message_numbers;

namespace {

// Puts the global symbol table into a known state with one open module, so a test can start
// entering sections and symbols at once. Tests that need a closed module can't use this fixture.
class SymbolTable : public ::testing::Test {
protected:
    void SetUp() override {
        error_reset_for_tests();
        sym_reset_for_tests();
        // Must come before sym_begin_module, because the default section names are built from the
        // object file's base name: /work/out/prog.o gives .code_prog.o.
        setObjectFileName("/work/out/prog.o");
        // String and config symbols take their range from this setting when they are created, so
        // the near range is what the later checks expect until a test changes it.
        set_default_range(ROM_LOC, NEAR_RANGE);
        // Compiler-made arrays and config symbols are built on this global type, so it has to
        // exist before one of them is requested.
        char_type = type_create();
        char_type->kind = BASIC_TYPE;
        char_type->data.basic.base = BT_CHAR;
        char_type->is_signed = 1;
        dependent_file_list = nullptr;
        // Opens the module and enters the five default sections, so the master list already holds
        // five records when a test body starts.
        sym_begin_module();
    }
    void TearDown() override {
        error_reset_for_tests();
        sym_reset_for_tests();
        setObjectFileName("");
        // One test stores a list here and frees it itself, so the pointer must not be carried over
        // into a later test.
        dependent_file_list = nullptr;
    }

    // Takes a snapshot of the master list. The list's elements are themselves pointers, hence the
    // double indirection; the vector copies the pointers but does not own the records.
    static std::vector<sym_record *> master() {
        std::vector<sym_record *> records;
        for (sym_record **p = list_first_t<sym_record *>(master_symbol_list); p; p = list_next_t(p))
            records.push_back(*p);
        return records;
    }

    static std::string dump() { return capture_stdout([] { sym_dump_symtbl(); }); }

    // Creates an int variable without declaring it, so it is in no scope until the test calls
    // sym_declare_symbol. The type is placed in RAM because an AUTO object in ROM would post
    // message 1174 and disturb the error count.
    static sym_record *variable(const char *name, int sclass = NO_SCLASS) {
        type_record *t = type_create();
        t->kind = BASIC_TYPE;
        t->data.basic.base = BT_INT;
        t->location = RAM_LOC;
        return sym_create_symbol(name, t, EXTERNAL_LINKAGE, sclass);
    }
};

}  // namespace

TEST_F(SymbolTable, ModuleOpensTheFiveDefaultSectionsInOrder) {
    EXPECT_EQ(dump(),
              ".section: .tmpdata\n"
              ".section: .udata_prog.o\n"
              ".section: .idata_prog.o\n"
              ".section: .romdata_prog.o\n"
              ".section: .code_prog.o\n");
    std::vector<int> kinds;
    for (section_record *s = list_first_t<section_record>(section_set); s; s = list_next_t(s)) {
        kinds.push_back(s->kind);
        // Of the default sections, just the temporary data section is an overlay; the other four
        // have no flags set.
        EXPECT_EQ(s->flags, s->kind == TMPDATA_SCN ? SCN_OVERLAY : 0) << s->name;
        EXPECT_NE(s->first_record, nullptr);
        // The section and its first record point at each other, which is how a record found in the
        // master list leads back to its section.
        EXPECT_EQ(s->first_record->data.section, s);
        EXPECT_EQ(s->first_record->pos.line, 0);
        EXPECT_STREQ(s->first_record->pos.file, "");
    }
    EXPECT_EQ(kinds, (std::vector<int>{TMPDATA_SCN, UDATA_SCN, IDATA_SCN, ROMDATA_SCN, CODE_SCN}));
    EXPECT_STREQ(sym_get_default_code_section()->name, ".code_prog.o");
    EXPECT_STREQ(sym_get_current_romdata_scn()->name, ".romdata_prog.o");
    EXPECT_STREQ(sym_get_default_udata_scn_name(), ".udata_prog.o");
    EXPECT_STREQ(sym_get_default_idata_scn_name(), ".idata_prog.o");
    // The "current" getter hands out a heap copy that the caller must free, while the "default"
    // getter returns a string the caller does not free.
    char *udata = sym_get_current_udata_scn_name();
    EXPECT_STREQ(udata, ".udata_prog.o");
    EXPECT_NE(udata, sym_get_default_udata_scn_name()) << "a heap copy";
    free(udata);
    EXPECT_EQ(sym_get_nesting_level(), 0);
}

TEST_F(SymbolTable, DefaultSectionNames) {
    EXPECT_EQ(s_get_default_section_name(CODE_SCN), ".code_prog.o");
    EXPECT_EQ(s_get_default_section_name(IDATA_SCN), ".idata_prog.o");
    EXPECT_EQ(s_get_default_section_name(UDATA_SCN), ".udata_prog.o");
    EXPECT_EQ(s_get_default_section_name(ROMDATA_SCN), ".romdata_prog.o");
    EXPECT_EQ(s_get_default_section_name(TMPDATA_SCN), ".tmpdata");
    // The name is worked out on each call from the object file name in force at that time, so
    // changing it after the module opened affects later calls.
    setObjectFileName("plain.o");
    EXPECT_EQ(s_get_default_section_name(CODE_SCN), ".code_plain.o");
}

TEST_F(SymbolTable, ASecondModuleIsAnInternalError) {
    // SetUp has already opened a module, so this is the second call.
    EXPECT_DEATH(sym_begin_module(), "Internal compiler error");
}

TEST_F(SymbolTable, DataSectionSwitchesAreAllMarkedCodeSectionsOnce) {
    size_t before = master().size();
    // A null name selects the default section of that kind. For data sections each entry adds a
    // new record, even when the section is already current.
    sym_record *u1 = sym_enter_section(UDATA_SCN, nullptr, 0, 0, 0, 0, 0);
    sym_record *u2 = sym_enter_section(UDATA_SCN, nullptr, 0, 0, 0, 0, 0);
    EXPECT_NE(u1, u2);
    EXPECT_EQ(master().size(), before + 2) << "the default udata section entered twice";

    sym_record *code = sym_enter_section(CODE_SCN, nullptr, 0, 0, 0, 0, 0);
    // Re-entering a code section returns its first record and adds nothing to the master list,
    // unlike the data sections above.
    EXPECT_EQ(code, sym_get_default_code_section()->first_record) << "the default code section again";
    EXPECT_EQ(master().size(), before + 2);

    // The last two arguments are the absolute flag and the address: 1 and 0x200 give SCN_ABSOLUTE
    // at 0x200.
    sym_record *mine = sym_enter_section(CODE_SCN, "mycode", 0, 0, 0, 1, 0x200);
    EXPECT_EQ(master().size(), before + 3);
    EXPECT_EQ(mine->data.section->address, 0x200);
    EXPECT_EQ(mine->data.section->flags, SCN_ABSOLUTE);
    // The absolute flag and address are left out this time, yet the existing record is returned
    // and no diagnostic is posted, as the zero error count at the end confirms.
    EXPECT_EQ(sym_enter_section(CODE_SCN, "mycode", 0, 0, 0, 0, 0), mine);
    EXPECT_EQ(master().size(), before + 3);

    sym_enter_section(IDATA_SCN, "vars", 1, 0, 1, 0, 0);
    char *idata = sym_get_current_idata_scn_name();
    EXPECT_STREQ(idata, "vars");
    free(idata);
    // Entering the default section by a null name makes it current again in place of "vars".
    sym_enter_section(IDATA_SCN, nullptr, 0, 0, 0, 0, 0);
    idata = sym_get_current_idata_scn_name();
    EXPECT_STREQ(idata, ".idata_prog.o");
    free(idata);
    EXPECT_EQ(get_error_count(), 0);
}

TEST_F(SymbolTable, MismatchedAttributesArePostedInOrderAndTheSectionStillBecomesCurrent) {
    sym_enter_section(UDATA_SCN, "buf", 0, 0, 0, 0, 0);
    // Leaves "buf" first, so that finding it current afterwards proves the mismatching call itself
    // switched sections.
    sym_enter_section(UDATA_SCN, nullptr, 0, 0, 0, 0, 0);
    std::string out = capture_stdout([] { sym_enter_section(UDATA_SCN, "buf", 0, 1, 0, 0, 0); });
    EXPECT_EQ(message_numbers(out), std::vector<int>{1052});
    char *udata = sym_get_current_udata_scn_name();
    EXPECT_STREQ(udata, "buf");
    free(udata);

    // Every attribute differs from the first entry, as does the kind. The messages come out in a
    // fixed order that is not argument order: 1052, which the fourth argument alone caused above,
    // is posted last.
    out = capture_stdout([] { sym_enter_section(IDATA_SCN, "buf", 1, 1, 1, 1, 4); });
    EXPECT_EQ(message_numbers(out), (std::vector<int>{1050, 1054, 1055, 1053, 1052}));
    // One error from the first mismatch plus five from the second.
    EXPECT_EQ(get_error_count(), 6);
    // The section keeps its kind: it became the current udata section.
    udata = sym_get_current_udata_scn_name();
    EXPECT_STREQ(udata, "buf");
    free(udata);
}

// Builds file scope, function scope and two nested block scopes, then looks names up from the
// innermost one. Mode 0 searches outwards through the enclosing scopes, mode 1 looks in the
// current scope alone, and mode 2 tries the current scope and then the file scope.
TEST_F(SymbolTable, LookupModesAndHiding) {
    sym_record *file_x = variable("x");
    sym_declare_symbol(file_x, 0, {1, "a.c"});
    sym_record *file_y = variable("y");
    sym_declare_symbol(file_y, 0, {2, "a.c"});

    sym_record *f = variable("f");
    sym_declare_symbol(f, 0, {3, "a.c"});
    sym_begin_function(f, {3, "a.c"});
    sym_record *param = variable("p", AUTO);
    sym_declare_symbol(param, 0, {3, "a.c"});
    sym_begin_block({3, "a.c"});  // the outermost block shares the function's scope
    EXPECT_EQ(sym_get_nesting_level(), 1);
    sym_record *local_p = variable("q", AUTO);
    sym_declare_symbol(local_p, 0, {4, "a.c"});
    EXPECT_EQ(sym_lookup_sym("p", 1), param) << "parameter and outermost locals share one scope";
    EXPECT_EQ(sym_lookup_sym("q", 1), local_p);

    // Created at level 1 but declared after the next block opens: the scope a symbol enters is
    // decided by sym_declare_symbol, not by its creation.
    sym_record *middle_y = variable("y", AUTO);
    sym_begin_block({5, "a.c"});
    EXPECT_EQ(sym_get_nesting_level(), 2);
    sym_declare_symbol(middle_y, 0, {5, "a.c"});
    sym_begin_block({6, "a.c"});
    EXPECT_EQ(sym_get_nesting_level(), 3);
    sym_record *inner_x = variable("x", AUTO);
    sym_declare_symbol(inner_x, 0, {6, "a.c"});
    EXPECT_EQ(inner_x->nesting_level, 3);

    // From level 3, "y" shows the modes apart: mode 0 finds the level 2 variable, mode 1 finds
    // nothing, and mode 2 passes over level 2 to the file-scope one. "p" sits at level 1, so mode
    // 2 misses it.
    const struct {
        const char *name;
        int mode;
        sym_record *expected;
    } cases[] = {
        {"x", 0, inner_x}, {"x", 1, inner_x}, {"x", 2, inner_x},          // shadowing
        {"y", 0, middle_y}, {"y", 1, nullptr}, {"y", 2, file_y},          // mode 2 skips the scopes between
        {"p", 0, param},    {"p", 1, nullptr}, {"p", 2, nullptr},
        {"f", 2, f},        {"none", 0, nullptr},
    };
    for (const auto &c : cases) EXPECT_EQ(sym_lookup_sym(c.name, c.mode), c.expected) << c.name << " mode " << c.mode;

    sym_end_block({7, "a.c"});
    // Closing level 3 drops the inner "x", which uncovers the file-scope one.
    EXPECT_EQ(sym_lookup_sym("x", 0), file_x);
    sym_end_block({8, "a.c"});
    sym_end_block({9, "a.c"});
    sym_end_function(f, {9, "a.c"});
    EXPECT_EQ(sym_get_nesting_level(), 0);
    EXPECT_EQ(sym_lookup_sym("p", 0), nullptr);
    EXPECT_EQ(sym_lookup_sym("x", 1), file_x);
}

TEST_F(SymbolTable, NewestDeclarationOfANameIsFoundAndFileScopeFlagEntersTheFileScope) {
    sym_record *first = variable("v");
    sym_record *second = variable("v");
    sym_declare_symbol(first, 0, {1, "a.c"});
    sym_declare_symbol(second, 0, {2, "a.c"});
    // Declaring a name twice in one scope is accepted here, and the later record hides the earlier
    // one.
    EXPECT_EQ(sym_lookup_sym("v", 1), second);

    sym_begin_prototype();
    EXPECT_EQ(sym_get_nesting_level(), 1);
    sym_record *global = variable("g", EXTERN);
    // The flag value 1 enters the symbol in the file scope although the prototype scope at level 1
    // is current, so it is still found once the prototype ends.
    sym_declare_symbol(global, 1, {3, "a.c"});
    EXPECT_EQ(global->nesting_level, 0);
    sym_end_prototype();
    EXPECT_EQ(sym_lookup_sym("g", 1), global);
}

// Declares a file-scope name while a block already holds a local of the same name. The global is
// the newer declaration, but it must not hide the local, so recency counts only within one scope.
TEST_F(SymbolTable, AFileScopeNameDeclaredInABlockStaysBehindTheBlocksOwn) {
    sym_record *f = variable("f");
    sym_declare_symbol(f, 0, {1, "a.c"});
    sym_begin_function(f, {1, "a.c"});
    sym_begin_block({1, "a.c"});
    sym_begin_block({2, "a.c"});
    sym_record *local = variable("v", AUTO);
    sym_declare_symbol(local, 0, {2, "a.c"});
    sym_record *global = variable("v", EXTERN);
    sym_declare_symbol(global, 1, {3, "a.c"});
    EXPECT_EQ(sym_lookup_sym("v", 0), local);
    // Mode 2 tries the current scope before the file scope, so it also yields the local.
    EXPECT_EQ(sym_lookup_sym("v", 2), local);
    sym_record *again = variable("v", AUTO);
    sym_declare_symbol(again, 0, {4, "a.c"});
    EXPECT_EQ(sym_lookup_sym("v", 0), again);
    // Both locals go with their block, while the global declared inside that block survives
    // because it belongs to the file scope.
    sym_end_block({5, "a.c"});
    EXPECT_EQ(sym_lookup_sym("v", 0), global);
    EXPECT_EQ(sym_lookup_sym("v", 2), global);
    sym_end_block({6, "a.c"});
    sym_end_function(f, {6, "a.c"});
    EXPECT_EQ(sym_lookup_sym("v", 1), global);
}

// Shows which events leave a record in the master list: the static variable and the function and
// block boundaries do, whereas the extern variable and the label do not.
TEST_F(SymbolTable, MasterListTakesVariablesWithStorageAndBoundaries) {
    sym_enter_file("/src/a.c", NO_POS, 0);
    sym_record *e = variable("e", EXTERN);
    sym_declare_symbol(e, 0, {1, "/src/a.c"});
    EXPECT_EQ(sym_lookup_sym("e", 0), e) << "extern enters a scope";
    sym_declare_symbol(variable("s", STATIC), 0, {2, "/src/a.c"});
    sym_record *f = variable("f");
    sym_begin_function(f, {3, "/src/a.c"});
    sym_begin_block({3, "/src/a.c"});
    sym_begin_block({4, "/src/a.c"});
    sym_end_block({5, "/src/a.c"});
    sym_end_block({6, "/src/a.c"});
    sym_end_function(f, {6, "/src/a.c"});
    sym_create_label("unused");
    std::string out = dump();
    // Cuts off the default section lines, which are printed ahead of the file record.
    EXPECT_EQ(out.substr(out.find(".file")),
              ".file: /src/a.c\n"
              "2: var: s\n"
              "3: bf\n"
              "3: bb\n"
              "4: bb\n"
              "5: eb\n"
              "6: eb\n"
              "6: ef\n");
    // The function keeps pointers to its two boundary records, and each of them points back to the
    // function.
    EXPECT_EQ(f->bf->kind, BEGIN_FUNCTION);
    EXPECT_EQ(f->bf->data.funct, f);
    EXPECT_EQ(f->ef->kind, END_FUNCTION);
    EXPECT_EQ(f->ef->data.funct, f);
}

// Declares four variables whose positions move from a.c to a header and back, and checks that a
// file record is inserted just before the first record from a different file.
TEST_F(SymbolTable, AChangeOfFileIsPrecededByAFileRecord) {
    std::string here = full_path("a.c");
    list_header *deps = list_create(sizeof(char *));
    // The list stores char pointers to strdup copies, so the test has to free the strings as well
    // as the list.
    for (const char *name : {"/inc/b.h", "/inc/unused.h"}) *list_append_t<char *>(deps) = strdup(name);
    dependent_file_list = deps;

    sym_enter_file("a.c", NO_POS, 0);
    sym_declare_symbol(variable("v1"), 0, {1, "a.c"});
    // The position names a different file from the previous record, so a file record goes in
    // first. "v3" stays in the same file and gets none.
    sym_declare_symbol(variable("v2"), 0, {2, "/inc/b.h"});
    sym_declare_symbol(variable("v3"), 0, {3, "/inc/b.h"});
    sym_declare_symbol(variable("v4"), 0, {4, "a.c"});
    std::vector<sym_record *> records = master();
    records.erase(records.begin(), records.begin() + 5);  // the default sections
    ASSERT_EQ(records.size(), 7u);
    // Seven records result from one file entry and four variables: two extra file records mark the
    // changes, with `file_changed` set to 1. The first keeps the name as given, while the return
    // to a.c is recorded under its full path.
    const struct {
        int kind;
        std::string name;
        int changed;
    } expected[] = {
        {SOURCE_FILE, "a.c", 0}, {VARIABLE, "v1", 0}, {SOURCE_FILE, "/inc/b.h", 1}, {VARIABLE, "v2", 0},
        {VARIABLE, "v3", 0},     {SOURCE_FILE, here, 1}, {VARIABLE, "v4", 0},
    };
    for (size_t i = 0; i < records.size(); i++) {
        EXPECT_EQ(records[i]->kind, expected[i].kind) << i;
        EXPECT_EQ(records[i]->name, expected[i].name) << i;
        if (records[i]->kind == SOURCE_FILE) {
            EXPECT_EQ(records[i]->data.file_changed, expected[i].changed) << i;
        }
    }
    EXPECT_EQ(records[2]->pos.line, 2) << "the file record takes the position of the record it precedes";
    // Only the line-marker file that contributed no record stays dependent.
    ASSERT_EQ(deps->count, 1);
    EXPECT_STREQ(*list_first_t<char *>(deps), "/inc/unused.h");
    // The callback receives the address of the list element, not the string itself, so it
    // dereferences once before freeing.
    list_free(deps, [](void *r) { free(*static_cast<char **>(r)); });
}

TEST_F(SymbolTable, AutoObjectInProgramMemoryMovesToDataMemory) {
    type_record *t = type_create();
    t->kind = BASIC_TYPE;
    t->data.basic.base = BT_CHAR;
    t->location = ROM_LOC;
    t->range = NEAR_RANGE;
    sym_record *sym = nullptr;
    // Creation itself posts the diagnostic and corrects the caller's type in place, to RAM with
    // far range; the symbol then refers to that same type object.
    std::string out = capture_stdout([&] { sym = sym_create_symbol("loc", t, NO_LINKAGE, AUTO); });
    EXPECT_EQ(message_numbers(out), std::vector<int>{1174});
    EXPECT_NE(out.find("local 'loc' in program memory"), std::string::npos);
    EXPECT_EQ(sym->data.var.type, t);
    EXPECT_EQ(t->location, RAM_LOC);
    EXPECT_EQ(t->range, FAR_RANGE);
    EXPECT_EQ(sym->kind, VARIABLE);
    EXPECT_EQ(sym->linkage, NO_LINKAGE);
    EXPECT_EQ(sym->data.var.sclass, AUTO);

    // The copy is taken after `t` was moved to RAM, so ROM has to be set again. A static object
    // may stay there, and the error count remains 1.
    type_record *s = type_copy(t);
    s->location = ROM_LOC;
    sym_create_symbol("ok", s, INTERNAL_LINKAGE, STATIC);
    EXPECT_EQ(s->location, ROM_LOC);
    EXPECT_EQ(get_error_count(), 1);
}

// Overwrites the caller's buffers after the declaration; the record must keep the old text, so
// callers may reuse their name and file buffers.
TEST_F(SymbolTable, SymbolKeepsPrivateCopiesOfItsStrings) {
    char name[] = "name";
    char file[] = "f.c";
    sym_record *sym = variable(name);
    sym_declare_symbol(sym, 0, {7, file});
    name[0] = 'X';
    file[0] = 'X';
    EXPECT_STREQ(sym->name, "name");
    EXPECT_STREQ(sym->pos.file, "f.c");
    EXPECT_EQ(sym->pos.line, 7);
}

TEST_F(SymbolTable, TagsNestWithBlocksAndPrototypes) {
    tag_entry *outer = sym_declare_tag("s", STRUCT_TAG);
    EXPECT_EQ(outer->kind, STRUCT_TAG);
    // A newly declared tag has no definition attached yet.
    EXPECT_EQ(outer->sue, nullptr);
    sym_begin_prototype();
    // Tag lookup takes mode 0 for the enclosing scopes and mode 1 for the current scope alone, so
    // the outer tag is visible from the prototype only through mode 0.
    EXPECT_EQ(sym_lookup_tag("s", 0), outer);
    EXPECT_EQ(sym_lookup_tag("s", 1), nullptr);
    // The same name with another kind is a separate tag in the inner scope. It hides the outer
    // struct tag until the prototype ends.
    tag_entry *inner = sym_declare_tag("s", UNION_TAG);
    EXPECT_EQ(sym_lookup_tag("s", 1), inner);
    EXPECT_EQ(sym_lookup_tag("s", 0), inner);
    sym_end_prototype();
    EXPECT_EQ(sym_lookup_tag("s", 1), outer);
    EXPECT_EQ(sym_lookup_tag("e", 0), nullptr);
}

TEST_F(SymbolTable, LabelsBelongToTheCurrentFunction) {
    sym_record *f = variable("f");
    sym_begin_function(f, {1, "a.c"});
    sym_record *l = sym_create_label("done");
    EXPECT_EQ(l->kind, LABEL);
    EXPECT_STREQ(l->name, "done");
    EXPECT_EQ(sym_lookup_label("done"), l);
    sym_begin_block({1, "a.c"});
    sym_begin_block({2, "a.c"});
    EXPECT_EQ(sym_lookup_label("done"), l) << "labels are function-wide";
    sym_end_block({3, "a.c"});
    sym_end_block({4, "a.c"});
    sym_end_function(f, {4, "a.c"});
    // Labels are dropped when their function ends, so the next function can reuse the names.
    EXPECT_EQ(sym_lookup_label("done"), nullptr);

    sym_record *g = variable("g");
    sym_begin_function(g, {5, "a.c"});
    EXPECT_EQ(sym_lookup_label("done"), nullptr);
    sym_begin_block({5, "a.c"});
    sym_end_block({6, "a.c"});
    sym_end_function(g, {6, "a.c"});
}

// Each EXPECT_DEATH statement runs in a child process, so the failed calls leave this process's
// table unchanged and the valid sym_begin_function in between still starts from file scope.
TEST_F(SymbolTable, MisuseOfFunctionsAndBlocksIsAnInternalError) {
    sym_record *f = variable("f");
    EXPECT_DEATH(sym_end_function(f, {1, "a.c"}), "Internal compiler error");
    EXPECT_DEATH(sym_begin_block({1, "a.c"}), "Internal compiler error");
    sym_begin_function(f, {1, "a.c"});
    // Functions can't nest: "f" is still open here.
    EXPECT_DEATH(sym_begin_function(variable("g"), {1, "a.c"}), "Internal compiler error");
}

// Labels, temporaries, strings and config objects each have their own counter. The calls are
// interleaved on purpose: the second temporary is still __tmp_1 although a string and a config
// object were made in between.
TEST_F(SymbolTable, CompilerObjectsCountTheirNamesIndependently) {
    sym_record *l0 = sym_temp_label({12, "a.c"});
    sym_record *l1 = sym_temp_label({13, "a.c"});
    sym_record *t0 = sym_temp_symbol(3);
    sym_record *s0 = sym_string_symbol(5);
    sym_record *c0 = sym_config_symbol();
    sym_record *t1 = sym_temp_symbol(1);
    EXPECT_STREQ(l0->name, "__tmplbl_0");
    EXPECT_STREQ(l1->name, "__tmplbl_1");
    EXPECT_STREQ(t0->name, "__tmp_0");
    EXPECT_STREQ(t1->name, "__tmp_1");
    EXPECT_STREQ(s0->name, "__string_0");
    EXPECT_STREQ(c0->name, "__config_0");
    EXPECT_EQ(l0->kind, LABEL);
    EXPECT_EQ(l0->pos.line, 12);
    EXPECT_STREQ(l0->pos.file, "a.c");
    EXPECT_EQ(sym_lookup_label("__tmplbl_0"), nullptr) << "compiler labels are in no scope";
    EXPECT_EQ(sym_lookup_sym("__tmp_0", 0), nullptr) << "the caller declares temporaries";

    for (sym_record *s : {t0, s0, c0}) {
        EXPECT_EQ(s->kind, VARIABLE);
        EXPECT_EQ(s->linkage, INTERNAL_LINKAGE);
        EXPECT_EQ(s->data.var.sclass, STATIC);
    }
    EXPECT_EQ(t0->is_temp_data, 1);
    EXPECT_EQ(s0->is_temp_data, 0);

    const type_record *t = t0->data.var.type;
    EXPECT_EQ(t->kind, ARRAY_TYPE);
    EXPECT_EQ(t->data.array.count, 3);
    EXPECT_EQ(t->location, RAM_LOC);
    EXPECT_EQ(t->range, FAR_RANGE);
    ASSERT_NE(t->next, nullptr);
    // The element type is a copy of `char_type`, so giving it a location and range does not alter
    // the shared type.
    EXPECT_NE(t->next, char_type);
    EXPECT_EQ(t->next->data.basic.base, BT_CHAR);
    EXPECT_EQ(t->next->location, RAM_LOC);
    EXPECT_EQ(t->next->range, FAR_RANGE);

    const type_record *s = s0->data.var.type;
    EXPECT_EQ(s->kind, ARRAY_TYPE);
    // The array has one element more than the length passed: 5 gives 6, and a length of 0 further
    // down gives 1.
    EXPECT_EQ(s->data.array.count, 6);
    EXPECT_EQ(s->is_const, 1);
    EXPECT_EQ(s->location, ROM_LOC);
    EXPECT_EQ(s->range, NEAR_RANGE);
    EXPECT_EQ(s->next->is_const, 1);
    EXPECT_EQ(s->next->location, ROM_LOC);
    EXPECT_EQ(s->next->range, NEAR_RANGE);

    // The range is read when a symbol is created, so only symbols made after this call are far.
    set_default_range(ROM_LOC, FAR_RANGE);
    sym_record *s1 = sym_string_symbol(0);
    sym_record *c1 = sym_config_symbol();
    EXPECT_STREQ(s1->name, "__string_1");
    EXPECT_STREQ(c1->name, "__config_1");
    EXPECT_EQ(s1->data.var.type->range, FAR_RANGE);
    EXPECT_EQ(s1->data.var.type->data.array.count, 1);
    // A config object is a single char rather than an array, and takes its signedness from
    // `char_type`.
    EXPECT_EQ(c1->data.var.type->kind, BASIC_TYPE);
    EXPECT_EQ(c1->data.var.type->location, ROM_LOC);
    EXPECT_EQ(c1->data.var.type->range, FAR_RANGE);
    EXPECT_EQ(c1->data.var.type->is_signed, char_type->is_signed);
}

TEST_F(SymbolTable, FakeTagNamesAndTheirBuffer) {
    char buffer[16];
    sym_get_fake_tag_name(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "__tag_0");
    sym_get_fake_tag_name(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "__tag_1");
    // Even a name with a one-digit number, such as __tag_0, needs eight bytes with its terminator,
    // so seven are too few.
    char small[7];
    bool aborted = false;
    // Capturing by hand instead of through capture_stdout, because an exception passing through
    // that helper would skip the call that ends the capture and returns the text.
    testing::internal::CaptureStdout();
    try {
        sym_get_fake_tag_name(small, sizeof small);
    } catch (const abort_compilation &) {
        aborted = true;
    }
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(aborted) << "message 100 is fatal";
    EXPECT_EQ(message_numbers(out), std::vector<int>{100});
    EXPECT_NE(out.find("compiler tag name buffer too small"), std::string::npos);
}

TEST_F(SymbolTable, ActivationRecordSectionName) {
    // Unlike the default section names, this one keeps the object file's whole path, followed by a
    // colon and the function name. The result is the caller's to free.
    char *name = sym_make_act_rec_scn_name("fn");
    EXPECT_STREQ(name, "/work/out/prog.o:fn");
    free(name);
    setObjectFileName("");
    EXPECT_DEATH(sym_make_act_rec_scn_name("fn"), "Internal compiler error");
}

// Uses a plain TEST because the fixture would open a module. After the reset no section is current
// or default, so the four getters stop with an internal error instead of returning a name.
TEST(SymbolTableClosed, SectionQueriesBeforeTheModuleAreInternalErrors) {
    sym_reset_for_tests();
    EXPECT_DEATH(sym_get_current_udata_scn_name(), "Internal compiler error");
    EXPECT_DEATH(sym_get_current_idata_scn_name(), "Internal compiler error");
    EXPECT_DEATH(sym_get_default_udata_scn_name(), "Internal compiler error");
    EXPECT_DEATH(sym_get_default_idata_scn_name(), "Internal compiler error");
}
