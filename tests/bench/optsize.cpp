// Benchmark helper (not a test): prints the bytes of code in each object
// file named on the command line, the sum of its code sections' sizes, one
// line "<bytes> <path>" per object. scripts/bench-optsize.sh runs it on the
// objects of the benchmark programs compiled at each optimization setting.
#include <cstdio>

#include "object/coffutil.h"

int main(int argc, char **argv) {
    int status = 0;
    for (int i = 1; i < argc; i++) {
        kz::Coff *c = kz::coff_read(argv[i]);
        if (!c) {
            fprintf(stderr, "%s: not a readable object\n", argv[i]);
            status = 1;
            continue;
        }
        unsigned long bytes = 0;
        for (unsigned s = 0; s < c->filehdr.f_nscns; s++)
            if (c->sections[s].header.s_flags & kz::COFF_SCN_CODE) bytes += c->sections[s].header.s_size;
        printf("%lu %s\n", bytes, argv[i]);
        kz::coff_free(c);
    }
    return status;
}
