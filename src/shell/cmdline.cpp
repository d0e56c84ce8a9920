// The shell's option table and loop. Only the options that choose the
// compiler are read; everything else is left for the compiler.
#include "shell/cmdline.h"

#include <popt.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "common/cerror.h"
#include "common/compiler_options.h"
#include "common/strutil.h"
#include "devices/mgproc.h"

namespace kz {

int mode = -1;
unsigned char processor_specified = 0;
int processor = 0;
int procedural_abstraction_count = 4;
std::string source_file;

namespace {

enum { OPT_EXTENDED = 256, OPT_NO_EXTENDED = 257, OPT_PROCESSOR = 112 };

const struct poptOption s_own_options[] = {
    {"extended", 0, POPT_ARG_NONE, nullptr, OPT_EXTENDED, "generate extended mode code", nullptr},
    {"no-extended", 0, POPT_ARG_NONE, nullptr, OPT_NO_EXTENDED, "generate non-extended mode code", nullptr},
    {"pa", 0, POPT_ARG_INT | POPT_ARGFLAG_ONEDASH, &procedural_abstraction_count, 0,
     "Set procedural abstraction repeat count (default = 4)", "<repeat count>"},
    {nullptr, 'p', POPT_ARG_STRING, nullptr, OPT_PROCESSOR, "Set processor (default is generic)", "<processor>"},
};

// The shell's own options, then the other compiler options that take a
// value, read only so that their values are not taken for source files.
std::vector<struct poptOption> s_options_table() {
    std::vector<struct poptOption> table(std::begin(s_own_options), std::end(s_own_options));
    for (size_t i = 0; i < compiler_options_with_values_count; i++) {
        const option_with_value &o = compiler_options_with_values[i];
        bool own = false;
        for (const struct poptOption &row : s_own_options)
            own = own || (o.long_name && row.longName && strcmp(o.long_name, row.longName) == 0) ||
                  (o.short_name && o.short_name == row.shortName);
        if (own) continue;
        unsigned kind = POPT_ARG_STRING | (o.one_dash ? POPT_ARGFLAG_ONEDASH : 0);
        table.push_back({o.long_name, o.short_name, kind, nullptr, 0, nullptr, nullptr});
    }
    table.push_back(POPT_TABLEEND);
    return table;
}

std::vector<struct poptOption> s_table;
poptContext s_option_context = nullptr;

// A mode switch: the first one given holds; each switch that contradicts it
// is reported. Returns 0 on a contradiction.
int s_set_mode(int wanted) {
    if (mode == -1) mode = wanted;
    if (mode == wanted) return 1;
    post_plain("Cannot specify both the --extended and --no-extended command-line options\n");
    return 0;
}

}  // namespace

int cmd_init(int argc, char **argv) {
    s_table = s_options_table();
    s_option_context = poptGetContext(nullptr, argc, const_cast<const char **>(argv), s_table.data(), 0);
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
                post_plain("The -p option may only be specified once\n");
                result = 0;
            }
            processors++;
            if (convertDvsProcName(name, &processor)) {
                processor_specified = 1;
            } else if (strcasecmp(name, "KZCXX") != 0) {
                post_plain("Unknown processor '%s'\n", name);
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
    // The compiler compiles one file; a second would be left uncompiled.
    const char *first = poptGetArg(s_option_context);
    source_file = first ? first : "";
    if (const char *second = poptGetArg(s_option_context)) {
        refuse_second_input(second);
        result = 0;
    }
    return result;
}

}  // namespace kz
