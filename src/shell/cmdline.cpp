// The shell's option table and loop. Only the options that choose the
// compiler are read; everything else is left for the compiler.
#include "shell/cmdline.h"

#include <popt.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>

#include "common/strutil.h"
#include "devices/mgproc.h"

namespace kz {

int mode = -1;
unsigned char processor_specified = 0;
int processor = 0;
int procedural_abstraction_count = 4;

namespace {

enum { OPT_EXTENDED = 256, OPT_NO_EXTENDED = 257, OPT_PROCESSOR = 112 };

struct poptOption options_table[] = {
    {"extended", 0, POPT_ARG_NONE, nullptr, OPT_EXTENDED, "generate extended mode code", nullptr},
    {"no-extended", 0, POPT_ARG_NONE, nullptr, OPT_NO_EXTENDED, "generate non-extended mode code", nullptr},
    {"pa", 0, POPT_ARG_INT | POPT_ARGFLAG_ONEDASH, &procedural_abstraction_count, 0,
     "Set procedural abstraction repeat count (default = 4)", "<repeat count>"},
    {nullptr, 'p', POPT_ARG_STRING, nullptr, OPT_PROCESSOR, "Set processor (default is generic)", "<processor>"},
    POPT_TABLEEND,
};

poptContext s_option_context = nullptr;

// A mode switch: the first one given holds; each switch that contradicts it
// is reported. Returns 0 on a contradiction.
int s_set_mode(int wanted) {
    if (mode == -1) mode = wanted;
    if (mode == wanted) return 1;
    printf("Cannot specify both the --extended and --no-extended command-line options\n");
    return 0;
}

}  // namespace

int cmd_init(int argc, char **argv) {
    s_option_context = poptGetContext(nullptr, argc, const_cast<const char **>(argv), options_table, 0);
    if (s_option_context) poptSetOtherOptionHelp(s_option_context, "[options] file [options]");
    return s_option_context != nullptr;
}

void cmd_free() {
    if (s_option_context) poptFreeContext(s_option_context);
    s_option_context = nullptr;
}

int cmd_parse_args() {
    if (!s_option_context) return 0;
    int result = 1;
    int processors = 0;
    int rc;
    while ((rc = poptGetNextOpt(s_option_context)) != -1) {
        // Options of the compiler, and errors in them, are the compiler's
        // to report.
        if (rc <= 0) continue;
        switch (rc) {
        case OPT_EXTENDED:
            if (!s_set_mode(0)) result = 0;
            break;
        case OPT_NO_EXTENDED:
            if (!s_set_mode(1)) result = 0;
            break;
        case OPT_PROCESSOR: {
            char *name = poptGetOptArg(s_option_context);
            if (!name) name = kz_strdup("");
            strstrip(name);
            if (processors == 1) {
                printf("The -p option may only be specified once\n");
                result = 0;
            }
            processors++;
            if (convertDvsProcName(name, &processor)) {
                processor_specified = 1;
            } else if (strcasecmp(name, "KZCXX") != 0) {
                printf("Unknown processor '%s'\n", name);
                result = 0;
            }
            free(name);
            break;
        }
        default:
            break;
        }
    }
    fflush(stdout);
    return result;
}

}  // namespace kz
