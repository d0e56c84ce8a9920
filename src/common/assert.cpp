// The internal-error routine.
#include "common/assert.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "common/cerror.h"

namespace kz {

int show_assert_lineno = 1;
bool assert_uses_c_library = false;

void _assert(const char *expression, const char *file, unsigned line) {
    // What the compilation printed so far (listings, traces, diagnostics)
    // is kept: abort() would drop the buffered part of it.
    fflush(stdout);
    if (assert_uses_c_library) {
        // The C library's assertion: its message names the expression and
        // the place, then the program aborts.
        __assert_fail(expression, file, line, "internal check");
    }
    if (show_assert_lineno)
        fprintf(stderr, "Internal compiler error processing %s: %lu\n", yyfilename.c_str(),
                static_cast<unsigned long>(yylineno));
    else
        fprintf(stderr, "Internal compiler error\n");
    fflush(stderr);
    abort();
}

}  // namespace kz
