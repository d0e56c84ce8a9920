// The grammar generator's writer: the C++ of the matcher and of the action
// tables for a grammar that grammar_source has read and checked.
#pragma once

#include <map>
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

// The generated entry of a rule's action: one function per distinct action
// text of a phase (PRE, IN, POST), named after the first rule that has it
// ("post_2686"); action_functions maps each text of the phase to its entry.
std::string action_function(int phase, int number);
std::map<std::string, std::string> action_functions(const grammar &g, int phase);

// The C++ of a cost or condition term, in a labeller: the root is p, its
// kids l and r.
std::string term_cxx(const expr &e);

}  // namespace kz::grm
