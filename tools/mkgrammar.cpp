// Build-time generator of the instruction selector: reads a code-generation
// grammar (a main file and its include files) and writes the matcher's C++.
//
//   mkgrammar --operators opcodes.def [--data rules.tsv]
//             [--base base-main.grm [--base-data base-rules.tsv]]
//             --labellers N --out DIR --name NAME main.grm
//
// --data names the checked rule table the grammar must agree with, rule by
// rule; --base-data the base grammar's, which every sharing line is held to.
// It writes DIR/NAME.h, DIR/NAME-tables.cpp, DIR/NAME-label1.cpp ..
// DIR/NAME-labelN.cpp and DIR/NAME-actions.cpp. A grammar that breaks one
// of the rules the matcher relies on is refused with its file, line and rule
// number, and nothing is written.
//
//   mkgrammar --operators opcodes.def [--base base-main.grm] --explain RULE
//             [--callgraph DIR]... [--root DIR] main.grm
//
// prints one rule read whole instead (grammar_explain.h): with --callgraph,
// the objects of a build made for it (scripts/explain.sh), every function
// its actions reach; --root is left off the front of the file names.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "callgraph.h"
#include "grammar_emit.h"
#include "grammar_explain.h"
#include "grammar_source.h"

namespace {

[[noreturn]] void usage() {
    fprintf(stderr,
            "usage: mkgrammar --operators opcodes.def [--data rules.tsv] [--base base-main.grm "
            "[--base-data base-rules.tsv]] --labellers N --out DIR --name NAME main.grm\n"
            "       mkgrammar --operators opcodes.def [--base base-main.grm] --explain RULE [--callgraph DIR]... "
            "[--root DIR] main.grm\n");
    exit(2);
}

// A file whose text is already what it would be is left alone, so that a
// change to one rule's actions does not recompile the unchanged labellers.
void write_file(const std::string &path, const std::string &text) {
    {
        std::ifstream old(path, std::ios::binary);
        std::string current((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
        if (old && current == text) return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        fprintf(stderr, "mkgrammar: cannot write %s\n", path.c_str());
        exit(1);
    }
}

}  // namespace

int main(int argc, char **argv) {
    std::string operators, out_dir, name, explain, root;
    std::vector<std::string> callgraph;
    kz::grm::grammar_files files, base;
    int labellers = 1;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage();
            return argv[++i];
        };
        if (arg == "--operators") operators = value();
        else if (arg == "--base") base.main = value();
        else if (arg == "--base-data") base.data = value();
        else if (arg == "--data") files.data = value();
        else if (arg == "--out") out_dir = value();
        else if (arg == "--name") name = value();
        else if (arg == "--labellers") labellers = atoi(value().c_str());
        else if (arg == "--explain") explain = value();
        else if (arg == "--callgraph") callgraph.push_back(value());
        else if (arg == "--root") root = value();
        else if (!arg.empty() && arg[0] == '-') usage();
        else if (files.main.empty()) files.main = arg;
        else usage();
    }
    if (!explain.empty()) {
        if (operators.empty() || files.main.empty()) usage();
        try {
            kz::grm::grammar g = kz::grm::read_grammar(files, kz::grm::read_operators(operators), base);
            kz::grm::call_graph cg;
            if (!callgraph.empty()) cg = kz::grm::read_call_graph(callgraph);
            fputs(kz::grm::explain_rule(g, explain, callgraph.empty() ? nullptr : &cg, root).c_str(), stdout);
        } catch (const kz::grm::grammar_error &e) {
            fprintf(stderr, "%s\n", e.message.c_str());
            return 1;
        } catch (const kz::grm::callgraph_error &e) {
            fprintf(stderr, "mkgrammar: %s\n", e.message.c_str());
            return 1;
        }
        return 0;
    }
    if (!callgraph.empty() || !root.empty()) usage();
    if (operators.empty() || out_dir.empty() || name.empty() || files.main.empty() || labellers < 1) usage();
    if (!base.data.empty() && base.main.empty()) usage();
    try {
        kz::grm::operator_table ops = kz::grm::read_operators(operators);
        kz::grm::grammar g = kz::grm::read_grammar(files, ops, base);
        kz::grm::generated_code code = kz::grm::emit_grammar(g, labellers);
        std::string stem = out_dir + "/" + name;
        write_file(stem + ".h", code.header);
        write_file(stem + "-tables.cpp", code.tables);
        for (size_t i = 0; i < code.labellers.size(); i++)
            write_file(stem + "-label" + std::to_string(i + 1) + ".cpp", code.labellers[i]);
        write_file(stem + "-actions.cpp", code.actions);
    } catch (const kz::grm::grammar_error &e) {
        fprintf(stderr, "%s\n", e.message.c_str());
        return 1;
    }
    return 0;
}
