// The grammar generator's writer: the C++ of the matcher and of the action
// tables for a grammar that grammar_source has read and checked.
#pragma once

#include <string>
#include <vector>

#include "grammar_source.h"

namespace kz::grm {

struct generated_code {
    std::string header;                  // <name>.h: sizes, nonterminal numbers, declarations
    std::string tables;                  // <name>-tables.cpp: rule texts, leaf lists, decode lists, closures
    std::vector<std::string> labellers;  // <name>-label<i>.cpp: the operator labellers
    std::string actions;                 // <name>-actions.cpp: the three action tables
};

// The labellers are spread over `labeller_files` files of about the same
// number of rules.
generated_code emit_grammar(const grammar &g, int labeller_files);

// The C++ of a cost or condition term, in a labeller: the root is p, its
// kids l and r.
std::string term_cxx(const expr &e);

}  // namespace kz::grm
