// Translation of whole C texts for the tests of declarations, statements,
// initialisers, pragmas and the tree grammar: the text is parsed by the C
// grammar and handed to the translation pass, as the driver does.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/cerror.h"
#include "codegen/genkz.h"
#include "compiler/main.h"
#include "frontend/parse_fixture.h"
#include "frontend/pragma_config.h"
#include "frontend/symtbl.h"
#include "frontend/tree_fixture.h"
#include "translate/pcodell.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"
#include "translate/trnkz_init.h"
#include "translate/trnlayer.h"

namespace translation_test {

using namespace kz;

struct translation {
    stmt_entry *list = nullptr;
    std::string output;  // diagnostics and traces on standard output
    std::vector<int> messages;
    int errors = 0;
};

class Translation : public ::testing::Test {
protected:
    void SetUp() override {
        reset_module();
        reset_options();
    }
    void TearDown() override {
        reset_module();
        reset_options();
        setObjectFileName("");
        setSourceFilePath("");
        generic_processor_flag = 1;
    }

    // Forgets the translated module, so that another can be translated.
    static void reset_module() {
        error_reset_for_tests();
        sym_reset_for_tests();
        trn_reset_for_tests();
    }

    static void reset_options() {
        error_level = 3;
        debug_trans_flag = 0;
        debug_code_gen_flag = 0;
        merge_duplicate_strings_flag = 1;
        suppress_integer_promotion_flag = 1;
        plain_char_signed_flag = 1;
        set_default_range(ROM_LOC, NEAR_RANGE);
        dependent_file_list = nullptr;
        setObjectFileName("/work/out/prog.o");
        setSourceFilePath("/work/src/t.c");
        // Opening a module sets code generation up for the device's
        // instruction set, so a device is always named.
        SetProcessor(330);
    }

    // The default device named, with its configuration table loaded, so
    // that configuration pragmas are read.
    static std::string text_with_device(const std::string &text) {
        SetProcessor(330);
        generic_processor_flag = 0;
        pragma_config_initialize();
        return text;
    }

    // Parses and translates the text in a new module; the parse must
    // succeed.
    translation translate(const std::string &text) {
        reset_module();
        translation t;
        kz_test::parse_result parsed = kz_test::parse_text(text_with_device(text));
        EXPECT_EQ(parsed.status, 0) << parsed.output;
        EXPECT_EQ(parsed.errors, 0) << parsed.output;
        t.output = parsed.output + kz_test::capture_stdout([&] { t.list = trnTranslateAST(parsed.ast); });
        t.messages = kz_test::message_numbers(t.output);
        t.errors = get_error_count();
        return t;
    }

    // The messages the translation of the text posts.
    std::vector<int> messages_of(const std::string &text) { return translate(text).messages; }
};

using numbers = std::vector<int>;

// A source and the messages its translation posts, in order.
struct message_case {
    const char *source;
    numbers messages;
};

// The cases of each area are instantiated beside its other tests.
class Messages : public Translation, public ::testing::WithParamInterface<message_case> {};

// The first statement from list on whose root has that operator, or null.
inline const stmt_entry *find_statement(const stmt_entry *list, int opcode) {
    while (list && list->tree->opcode != opcode) list = list->next;
    return list;
}

// The dump of every statement of a list, as -x prints it.
inline std::string dump(const stmt_entry *list) {
    return kz_test::capture_stdout([&] {
        for (const stmt_entry *s = list; s; s = s->next) pcodell_dbg_dump_tree(s->tree);
    });
}

// The operators of the statements' roots, one word each.
inline std::string roots(const stmt_entry *list) {
    std::string s;
    for (const stmt_entry *e = list; e; e = e->next) {
        const char *name = pcodell_get_opcode_name(e->tree->opcode);
        if (!s.empty()) s += " ";
        s += name ? name : "?";
        if ((e->tree->opcode == I_LABEL) && e->tree->data.label.sym) s += std::string("(") + e->tree->data.label.sym->name + ")";
        if ((e->tree->opcode == I_JMP || e->tree->opcode == I_IF) && e->tree->data.jmp.label)
            s += std::string("(") + e->tree->data.jmp.label->name + ")";
    }
    return s;
}

// The statements of the function of that name, from its I_BFUNCT to its
// I_EFUNCT.
inline const stmt_entry *function_body(const stmt_entry *list, const char *name) {
    for (const stmt_entry *e = list; e; e = e->next)
        if (e->tree->opcode == I_BFUNCT && std::string(e->tree->data.funct.sym->name) == name) return e;
    return nullptr;
}

inline std::string function_roots(const stmt_entry *list, const char *name) {
    std::string s;
    for (const stmt_entry *e = function_body(list, name); e; e = e->next) {
        stmt_entry one = *e;
        one.next = nullptr;
        if (!s.empty()) s += " ";
        s += roots(&one);
        if (e->tree->opcode == I_EFUNCT) break;
    }
    return s;
}

// The symbol of that name that a tree of the list refers to, or null (for
// symbols of closed scopes).
inline sym_record *tree_symbol(const pcodell_t *p, const char *name) {
    if (!p) return nullptr;
    if (p->opcode >= I_IDROM16 && p->opcode <= I_IDSTK && p->data.expr.var.sym &&
        std::string(p->data.expr.var.sym->name) == name)
        return p->data.expr.var.sym;
    if (sym_record *s = tree_symbol(p->left, name)) return s;
    return tree_symbol(p->right, name);
}
inline sym_record *list_symbol(const stmt_entry *list, const char *name) {
    for (const stmt_entry *e = list; e; e = e->next)
        if (sym_record *s = tree_symbol(e->tree, name)) return s;
    return nullptr;
}

// A file-scope symbol after translation.
inline sym_record *file_symbol(const char *name) { return sym_lookup_sym(name, 0); }

// A symbol's initial data: a byte as two hex digits, an address byte as
// "name+offset.byte".
inline std::string init_data(const sym_record *sym) {
    std::string s;
    char buffer[64];
    for (const init_item *i = sym ? sym->data.var.init : nullptr; i; i = i->next) {
        if (!s.empty()) s += " ";
        switch (i->type) {
        case VALUE_INITIALIZER: snprintf(buffer, sizeof buffer, "%02x", i->value); break;
        case ADDRESS_INITIALIZER: snprintf(buffer, sizeof buffer, "%s%+d.%d", i->sym->name, i->offset, i->byte); break;
        default: snprintf(buffer, sizeof buffer, "expr"); break;
        }
        s += buffer;
    }
    return s;
}

// The records of the master list: a name for variables, ".section NAME"
// and ".file" marks, "bf"/"ef"/"bb"/"eb".
inline std::vector<std::string> master_list() {
    std::vector<std::string> names;
    for (sym_record **p = list_first_t<sym_record *>(master_symbol_list); p; p = list_next_t(p)) {
        const sym_record *r = *p;
        switch (r->kind) {
        case VARIABLE: names.push_back(r->name); break;
        case SECTION_CHANGE: names.push_back(std::string(".section ") + r->name); break;
        case SOURCE_FILE: names.push_back(".file"); break;
        case BEGIN_FUNCTION: names.push_back("bf"); break;
        case END_FUNCTION: names.push_back("ef"); break;
        case BEGIN_BLOCK: names.push_back("bb"); break;
        case END_BLOCK: names.push_back("eb"); break;
        default: names.push_back("?"); break;
        }
    }
    return names;
}

}  // namespace translation_test
