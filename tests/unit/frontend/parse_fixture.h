// Parsing a C text into its syntax tree for the parser and scanner tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/cerror.h"
#include "compiler/main.h"
#include "frontend/cparse.h"
#include "frontend/pcodehl.h"
#include "frontend/scan.h"
#include "frontend/tree_fixture.h"

namespace kz_test {

// A stream that holds the text, read from its start.
inline FILE *text_stream(const std::string &text) {
    FILE *f = tmpfile();
    fwrite(text.data(), 1, text.size(), f);  // NUL bytes included
    rewind(f);
    return f;
}

struct parse_result {
    int status = -1;           // what yyparse returned
    kz::pcodehl *ast = nullptr;
    std::string output;        // diagnostics shown on standard output
    int errors = 0;
};

// Puts the diagnostics, the device and the scanner in a fresh state.
inline void reset_front_end(FILE *input) {
    kz::error_reset_for_tests();
    kz::SetProcessor(330);
    kz::yyfilename = "t.c";
    kz::yylineno = 1;
    kz::scan_reset_for_tests(input);
}

// Parses a whole translation unit, as the driver does.
inline parse_result parse_text(const std::string &text) {
    parse_result r;
    FILE *f = text_stream(text);
    reset_front_end(f);
    r.output = capture_stdout([&] {
        kz::yyinitparse();
        r.status = kz::yyparse();
        r.ast = kz::hl_get_ast();
        kz::yyuninitparse();
    });
    r.errors = kz::get_error_count();
    fclose(f);
    kz::yyin = nullptr;
    return r;
}

inline const char *opcode_name_of(int opcode) {
    for (const kz::opcode_name *row = kz::opcodenames; row->name; row++)
        if (row->code == opcode) return row->name + 2;  // without "H_"
    return "?";
}

// A tree as NAME(left,right) with the H_ prefixes dropped; a leaf is its
// name alone and a missing child is "-".
inline std::string shape(const kz::pcodehl *node) {
    if (!node) return "-";
    std::string s = opcode_name_of(node->opcode);
    if (!node->left && !node->right) return s;
    s += "(" + shape(node->left);
    if (node->right) s += "," + shape(node->right);
    return s + ")";
}

// The first node of that opcode in preorder, or null.
inline kz::pcodehl *find_node(kz::pcodehl *node, int opcode) {
    if (!node) return nullptr;
    if (node->opcode == opcode) return node;
    if (kz::pcodehl *found = find_node(node->left, opcode)) return found;
    return find_node(node->right, opcode);
}

// The name an H_IDENT node holds.
inline std::string ident_name(const kz::pcodehl *node) {
    return node && node->opcode == kz::H_IDENT ? reinterpret_cast<const char *>(node->data[0]) : "";
}

}  // namespace kz_test
