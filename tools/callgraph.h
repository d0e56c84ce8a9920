// The call graph of the compiler's own code, for `mkgrammar --explain`:
// read from the objects of a build made for it (scripts/explain.sh), each
// compiled at -O0 with -fno-inline, -ffunction-sections, -fdata-sections
// and -fcallgraph-info.
//
// The edges are the objects' relocations: what a function's section refers
// to is every function it calls and every function whose address it takes
// (and, through a table in a data section, every function that table
// holds). That is what the linker's garbage collection keeps a function
// for, so no function that a call, direct or through a pointer, can reach
// is missed. The names and places come from GCC's call-graph files (the
// `.ci` beside each object), which give each function its definition's file
// and line.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace kz::grm {

// A function, or a table of addresses in a data section.
struct cg_node {
    std::string symbol;  // the mangled name
    std::string name;    // demangled: "kz::okzcop16A(int, kz::sym_record*, ...)"
    std::string file;    // of its definition; "" when no call-graph file names it
    int line = 0;
    bool is_function = true;
    std::vector<int> refers;  // nodes, in the order of the relocations
};

struct call_graph {
    std::vector<cg_node> nodes;
    // Each object's own symbols (the local ones, and its copies of inline
    // functions), then the global definitions.
    std::vector<std::map<std::string, int>> local;
    std::map<std::string, int> global;
};

// A refusal of the input (a missing or unreadable object).
struct callgraph_error {
    std::string message;
};

// Reads every object (`*.o` with its `.ci` beside it) under the given
// directories.
call_graph read_call_graph(const std::vector<std::string> &dirs);

// The functions whose demangled name begins with `prefix`.
std::vector<int> find_functions(const call_graph &g, const std::string &prefix);

}  // namespace kz::grm
