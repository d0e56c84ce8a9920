// Benchmark (not a test): the time instruction selection takes on a
// generated module of about 10,000 lines (or the number of lines given as
// the argument), measured apart from parsing and translation. The module is
// made with a fixed seed from the statements the code generator handles:
// 8- and 16-bit globals, locals and parameters, assignments, 8-bit and
// 16-bit arithmetic, 8-bit comparisons, if, while and for, returns.
// scripts/bench-codegen.sh builds and runs it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "codegen/genkz.h"
#include "common/cerror.h"
#include "compiler/main.h"
#include "frontend/cparse.h"
#include "frontend/pcodehl.h"
#include "frontend/scan.h"
#include "frontend/symtbl.h"
#include "translate/pcodell.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"

namespace {

// Builds the module text function by function. The length is tested only between functions, so the
// result can run past the requested number by up to one function, which is 46 to 86 lines: 4 to
// open, 40 statements of one or two lines, 2 to close.
std::string generate_module(int lines) {
    std::mt19937 rng(20261217);
    auto pick = [&](int n) { return static_cast<int>(rng() % n); };
    const char *bytes[] = {"c0", "c1", "c2", "c3"};
    const char *words[] = {"i0", "i1", "i2", "i3"};
    const char *ops8[] = {"+", "-", "&", "|", "^"};
    const char *ops16[] = {"+", "-", "&", "|", "^"};
    const char *cmps[] = {"<", ">", "==", "!=", "<=", ">="};
    std::string s = "unsigned char c0, c1, c2, c3;\nint i0, i1, i2, i3;\n";
    int count = 2, function = 0;
    while (count < lines) {
        s += "unsigned char f" + std::to_string(function++) + "(unsigned char a)\n{\n    unsigned char t;\n    int w;\n";
        count += 4;
        // The loop header counts one line for each statement, and the two-line cases add the
        // second themselves. A new case has to do the same or count drifts from the text.
        for (int k = 0; k < 40; k++, count++) {
            std::string b1 = bytes[pick(4)], b2 = bytes[pick(4)], w1 = words[pick(4)], w2 = words[pick(4)];
            switch (pick(6)) {
            case 0: s += "    " + b1 + " = " + b2 + " " + ops8[pick(5)] + " a;\n"; break;
            case 1: s += "    t = " + b1 + " " + ops8[pick(5)] + " " + std::to_string(pick(256)) + ";\n"; break;
            case 2: s += "    " + w1 + " = " + w2 + " " + ops16[pick(5)] + " " + words[pick(4)] + ";\n"; break;
            case 3: s += "    if (" + b1 + " " + cmps[pick(6)] + " " + b2 + ")\n        " + b2 + " = t;\n"; count++; break;
            // pick(2) reaches only the first two entries of cmps, so a loop condition uses < or >.
            case 4: s += "    while (" + b1 + " " + cmps[pick(2)] + " a)\n        " + b1 + "++;\n"; count++; break;
            default: s += "    w = " + w1 + ";\n    " + w2 + " = w;\n"; count++; break;
            }
        }
        s += "    return t;\n}\n";
        count += 2;
    }
    return s;
}

}  // namespace

int main(int argc, char **argv) {
    using namespace kz;
    int lines = argc > 1 ? atoi(argv[1]) : 10000;
    std::string text = generate_module(lines);
    // The text goes out and comes back through one stream, and rewind is what allows the switch
    // from writing to reading at its start.
    FILE *in = tmpfile();
    fputs(text.c_str(), in);
    rewind(in);

    error_reset_for_tests();
    sym_reset_for_tests();
    trn_reset_for_tests();
    error_level = 3;
    suppress_integer_promotion_flag = 1;
    set_default_range(ROM_LOC, NEAR_RANGE);
    setObjectFileName("/tmp/bench-codegen.o");
    setSourceFilePath("/tmp/bench-codegen.c");
    SetProcessor(330);
    yyfilename = "bench-codegen.c";
    yylineno = 1;
    scan_reset_for_tests(in);
    yyinitparse();
    // A yacc-style parser can recover from a syntax error and still return 0, so the error count
    // is checked as well.
    if (yyparse() != 0 || get_error_count() != 0) {
        fprintf(stderr, "the generated module does not parse\n");
        return 1;
    }
    // The tree is translated before yyuninitparse closes the parse.
    stmt_entry *statements = trnTranslateAST(hl_get_ast());
    yyuninitparse();
    if (get_error_count() != 0) {
        fprintf(stderr, "the generated module does not translate\n");
        return 1;
    }
    // Counting the statements walks the whole list, so it is done before the clock starts.
    int count = 0;
    for (stmt_entry *e = statements; e; e = e->next) count++;
    auto start = std::chrono::steady_clock::now();
    try {
        genTranslate(statements);
    } catch (const abort_compilation &) {
        fprintf(stderr, "code generation stopped\n");
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Seconds times 1,000 gives milliseconds, divided by lines / 1,000: 0.5 s for 10,000 lines
    // prints 50.0 ms. The divisor is the number requested, not the slightly larger number
    // generated.
    printf("%d lines, %d statements: code generation %.3f s (%.1f ms per 1,000 lines)\n", lines, count, seconds,
           seconds * 1e6 / lines);
    return 0;
}
