// C-fact files: C sources whose lines `ASSERT(expected, expression)` state
// what C defines, beside the declarations and definitions the expressions
// use. The runner compiles a file once with the chosen compiler, runs every
// ASSERT on the one load in file order, and reports each one that does not
// hold with its file and line, its text, the expected and the actual value.
// Test code only; DEVELOPING.md tells how to write such a file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness.h"

namespace kz {

// One ASSERT line: its line number (from 1) and its two arguments' text.
struct cfact_assert {
    int line;
    std::string expected;
    std::string expression;
};

struct cfact_file {
    std::vector<cfact_assert> asserts;
    // The C source the compiler gets: the file's lines, each ASSERT line
    // replaced on the same line by a function `long __fact_<line>(void)` that
    // stores the expected value, converted to long, in __fact_expected and
    // returns the expression's value converted to long; #line keeps the
    // compiler's messages on the file's own lines.
    std::string source;
    // The further modules: the lines after each MODULE line, up to the
    // next, in the same form (an ASSERT among them is one of the file's),
    // each compiled on its own and linked with the first.
    std::vector<std::string> modules;
    // The malformed ASSERT lines, each as "<line>: <why>".
    std::vector<std::string> errors;
};

// Where a file's data go: one default section, or a section of their own
// before each function definition, banked or (where data are near by
// default, -Oa+) in the access bank.
enum cfact_sections { CFACT_DEFAULT_SECTIONS, CFACT_BANKED_SECTIONS, CFACT_ACCESS_SECTIONS };

// Reads the file at path (a C-fact file or a header it includes) into
// text; false where it cannot be read.
using cfact_reader = std::function<bool(const std::string &path, std::string &text)>;
bool cfact_read_file(const std::string &path, std::string &text);

// Splits the text of the file at path (the name the messages give). With
// function sections, every line that starts a function definition at file
// scope is preceded by `#pragma udata` and `#pragma idata` lines naming
// sections of that line's own (access sections with CFACT_ACCESS_SECTIONS,
// so that near data may lie in them) and a #line back to it: under the
// options that make locals and parameters static data, a large file's
// statics then lie in many small sections, each of which fits in a bank,
// instead of one default section that does not.
//
// A line `#include "name"` is replaced by the lines of that header, read
// with `read` from the directory of the file that includes it, between a
// #line of the header's own and one back: the definitions a header holds
// get their sections as the file's own do, which they could not if the
// compiler read the header itself. A header's includes are spliced in the
// same way; its lines are not ASSERT or MODULE lines. A header that cannot
// be read is an error at the line of the file that (at whatever depth)
// includes it.
cfact_file cfact_parse(const std::string &text, const std::string &path,
                       cfact_sections sections = CFACT_DEFAULT_SECTIONS, const cfact_reader &read = cfact_read_file);

// The sections the runner asks cfact_parse for under these compiler
// options: function sections where locals or parameters without a class
// are static data (-scs, -sco), in the access bank where data are near by
// default (-Oa+, the last -Oa option winning).
cfact_sections cfact_sections_for(const std::vector<std::string> &compiler_options);

// The function that evaluates the ASSERT of that line.
std::string cfact_function(int line);

// Reads, compiles and runs the file; every failure is a test failure at the
// file's line (ADD_FAILURE_AT), a file without ASSERT lines too.
void cfact_run(const std::string &path, harness_compiler compiler,
               const std::vector<std::string> &compiler_options = {});

}  // namespace kz
