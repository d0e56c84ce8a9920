// `mkgrammar --explain`: one rule read whole. The rule's line (file and
// line number; for a rule that shares another, that rule's line too), its
// actions, a sequence template's shape and steps, and, given the call graph
// of a build made for it, every function each action reaches, with its
// file and line, down to the instruction constructors.
#pragma once

#include <string>

#include "callgraph.h"
#include "grammar_source.h"

namespace kz::grm {

// `label` is a rule number with or without its grammar's letter ("E2686",
// "2686"); `root` is left off the front of the file names. Without a call
// graph (null) only the rule's lines and actions are given. A rule the
// grammar does not have is refused (grammar_error).
std::string explain_rule(const grammar &g, const std::string &label, const call_graph *cg, const std::string &root);

}  // namespace kz::grm
