// The compiler's option table and the loop that acts on the options.
#include "compiler/cmdline.h"

#include <popt.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>

#include "codegen/genkz.h"
#include "common/assert.h"
#include "common/cerror.h"
#include "common/strutil.h"
#include "compiler/main.h"
#include "devices/mgproc.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "object/emitter.h"
#include "optimizer/optkz.h"
#include "options/options.h"
#include "translate/ptrans.h"

namespace kz {

namespace {

// Turns the command line into global compiler settings. cmd_init opens a popt context over the
// option table, cmd_parse_args drains it, and cmd_free releases it together with the lists and the
// string gathered on the way. Rows that carry the address of a flag are stored by popt itself,
// while rows with a value code come back to the loop, which checks the argument and acts on it.
// The context is shared by the helpers here, so the argument and the name of an option must be
// fetched before the next one is read. Checks on values that popt stored directly wait until the
// loop has ended.
poptContext s_option_context = nullptr;

// The build: the extended-mode compiler or the traditional one. Their option
// tables differ in a few rows, and so do the actions of some options.
constexpr bool s_extended_build = KZ_EXTENDED_MODE != 0;

// Argument kinds and flags of the table rows.
constexpr unsigned NONE = POPT_ARG_NONE;
// A text row without a target address hands its code to the loop, which must then fetch the
// argument with s_option_argument.
constexpr unsigned TEXT = POPT_ARG_STRING;
constexpr unsigned NUMBER = POPT_ARG_INT;
// For these rows the value column is not a code but the number popt writes to the target: 1 in the
// row of "Ou+", 0 in that of "Ou-". popt does not return such an option to the loop.
constexpr unsigned STORE = POPT_ARG_VAL;
// Lets a long name follow a single dash, so that -ms and -nw are read as whole names and not as
// clusters of one-letter options.
constexpr unsigned ONEDASH = POPT_ARGFLAG_ONEDASH;
// Affects the help screen alone; a hidden row is parsed like any other.
constexpr unsigned HIDDEN = POPT_ARGFLAG_DOC_HIDDEN;
// Rows that the traditional build shows and the extended build hides: the
// storage class of locals and access RAM, which the extended build only
// warns about, and --no-extended, which it refuses.
constexpr unsigned HIDDEN_IF_EXTENDED = s_extended_build ? HIDDEN : 0;

// Value codes that the table hands to the loop.
enum {
    // A code must be positive, because the loop runs while popt returns more than 0, and must
    // differ from the others, because each is a case label. A row whose code is 0 never reaches
    // the loop.
    OPT_DEFINE = 68,
    OPT_INCLUDE = 73,
    OPT_ERROR_FILE = 101,
    OPT_HELP = 104,
    OPT_OBJECT_FILE = 111,
    OPT_PROCESSOR = 112,
    OPT_INCLUDE_FILE = 122,
    OPT_SMALL_MODEL = 256,
    OPT_LARGE_MODEL = 257,
    OPT_OVERLAY_LOCALS = 258,
    OPT_STATIC_LOCALS = 259,
    OPT_STATIC_LOCALS_OL = 260,
    OPT_ACCESS_RAM = 261,
    OPT_NO_STATIC_LOCALS_OL = 262,
    OPT_NO_ACCESS_RAM = 263,
    OPT_SUPPRESS = 270,
    OPT_MESSAGE_LIST = 271,
    OPT_MESSAGE_ALL = 272,
    OPT_MESSAGE = 273,
    OPT_BASIC_BLOCKS = 274,
    OPT_AUTO_LOCALS = 275,
    OPT_BANKING_0 = 276,
    OPT_BANKING_1 = 277,
    OPT_BANKING_2 = 278,
    OPT_EXTENDED = 279,
    OPT_NO_EXTENDED = 280,
};

// The two mode switches. The help screen lists them after -I in the
// extended build and after -p in the traditional one.
#define KZ_MODE_OPTION_ROWS                                                                                    \
    {"extended", 0, NONE, nullptr, OPT_EXTENDED, "generate extended mode code", nullptr},                      \
    {"no-extended", 0, NONE | HIDDEN_IF_EXTENDED, nullptr, OPT_NO_EXTENDED, "generate non-extended mode code", \
     nullptr},

// The row order is the order of the help screen. A row with a target address and no code takes
// effect inside popt: a NONE row sets its flag to 1 and a NUMBER row stores the parsed integer. A
// row with a null target and a code needs a matching case in cmd_parse_args, or the default case
// there fails its assertion. The table ends with POPT_TABLEEND, without which popt would read past
// the last row.
struct poptOption options_table[] = {
    {"help", '?', NONE, nullptr, OPT_HELP, "this help screen", nullptr},
    {nullptr, 'I', TEXT, nullptr, OPT_INCLUDE, "Add 'path' to include path", "<path>"},
#if KZ_EXTENDED_MODE
    KZ_MODE_OPTION_ROWS
#endif
    {"fo", 0, TEXT | ONEDASH, nullptr, OPT_OBJECT_FILE, "Object file name", "<name>"},
    {"fe", 0, TEXT | ONEDASH, nullptr, OPT_ERROR_FILE, "Error file name", "<name>"},
    {"inc", 'z', TEXT, nullptr, OPT_INCLUDE_FILE, "Commandline include file name", "<name>"},
    {nullptr, 'k', STORE, &plain_char_signed_flag, 0, "Set plain char type to unsigned char", nullptr},
    {"ls", 0, NONE | ONEDASH, &stack_multi_bank_flag, 0, "Large stack (can span multiple banks)", nullptr},
    {"ms", 0, NONE | ONEDASH, nullptr, OPT_SMALL_MODEL, "Set compiler memory model to small model (default)", nullptr},
    {"ml", 0, NONE | ONEDASH, nullptr, OPT_LARGE_MODEL, "Set compiler memory model to large model", nullptr},
    {"O+", 'O', STORE | ONEDASH, &global_optimize_flag, 1, "Enable all optimizations (default)", nullptr},
    {"O-", 0, STORE | ONEDASH, &global_optimize_flag, 0, "Disable all optimizations", nullptr},
    {"Oi+", 0, STORE | ONEDASH, &suppress_integer_promotion_flag, 0, "Enable integer promotion", nullptr},
    {"Oi-", 0, STORE | ONEDASH, &suppress_integer_promotion_flag, 1, "Disable integer promotion (default)", nullptr},
    {"Om+", 0, STORE | ONEDASH, &merge_duplicate_strings_flag, 1, "Enable duplicate string merging (default)", nullptr},
    {"Om-", 0, STORE | ONEDASH, &merge_duplicate_strings_flag, 0, "Disable duplicate string merging", nullptr},
    {"On+", 0, STORE | ONEDASH, &do_banking_optimizations, 1, "Enable banking optimizer (default)", nullptr},
    {"On-", 0, STORE | ONEDASH, &do_banking_optimizations, 0, "Disable banking optimizer", nullptr},
    {"Ou+", 0, STORE | ONEDASH, &do_unreachable_code_removal, 1, "Enable unreachable code removal (default)", nullptr},
    {"Ou-", 0, STORE | ONEDASH, &do_unreachable_code_removal, 0, "Disable unreachable code removal", nullptr},
    {"Os+", 0, STORE | ONEDASH, &do_code_straightening, 1, "Enable code straightening (default)", nullptr},
    {"Os-", 0, STORE | ONEDASH, &do_code_straightening, 0, "Disable code straightening", nullptr},
    {"Ot+", 0, STORE | ONEDASH, &do_tail_merging, 1, "Enable tail merging (default)", nullptr},
    {"Ot-", 0, STORE | ONEDASH, &do_tail_merging, 0, "Disable tail merging", nullptr},
    {"Ob+", 0, STORE | ONEDASH, &do_branch_optimizations, 1, "Enable branch optimizations (default)", nullptr},
    {"Ob-", 0, STORE | ONEDASH, &do_branch_optimizations, 0, "Disable branch optimizations", nullptr},
    {"sca", 0, NONE | ONEDASH | HIDDEN_IF_EXTENDED, nullptr, OPT_AUTO_LOCALS, "Enable default auto locals (default)",
     nullptr},
    {"scs", 0, NONE | ONEDASH | HIDDEN_IF_EXTENDED, nullptr, OPT_STATIC_LOCALS, "Enable default static locals",
     nullptr},
    {"sco", 0, NONE | ONEDASH | HIDDEN_IF_EXTENDED, nullptr, OPT_OVERLAY_LOCALS,
     "Enable default overlay locals (statically allocate activation records)", nullptr},
    {"Od+", 0, STORE | ONEDASH, &do_dead_code_removal, 1, "Enable dead code removal (default)", nullptr},
    {"Od-", 0, STORE | ONEDASH, &do_dead_code_removal, 0, "Disable dead code removal", nullptr},
    {"Opa+", 0, STORE | ONEDASH, &do_procedural_abstraction, 1, "Enable procedural abstraction (default)", nullptr},
    {"Opa-", 0, STORE | ONEDASH, &do_procedural_abstraction, 0, "Disable procedural abstraction", nullptr},
    {"pa", 0, NUMBER | ONEDASH, &procedural_abstraction_count, 0,
     "Set procedural abstraction repeat count (default = 4)", "<repeat count>"},
    {"Op+", 0, STORE | ONEDASH, &do_copy_propagation, 1, "Enable copy propagation (default)", nullptr},
    {"Op-", 0, STORE | ONEDASH, &do_copy_propagation, 0, "Disable copy propagation", nullptr},
    {"Or+", 0, STORE | ONEDASH, &do_redundant_store_elimination, 1, "Enable redundant store elimination (default)",
     nullptr},
    {"Or-", 0, STORE | ONEDASH, &do_redundant_store_elimination, 0, "Disable redundant store elimination", nullptr},
    {"Oa+", 0, NONE | ONEDASH | HIDDEN_IF_EXTENDED, nullptr, OPT_ACCESS_RAM, "Enable default data in access memory",
     nullptr},
    {"Oa-", 0, NONE | ONEDASH | HIDDEN_IF_EXTENDED, nullptr, OPT_NO_ACCESS_RAM,
     "Disable default data in access memory (default)", nullptr},
    {"Ow+", 0, STORE | ONEDASH, &do_wreg_tracking, 1, "Enable WREG tracking (default)", nullptr},
    {"Ow-", 0, STORE | ONEDASH, &do_wreg_tracking, 0, "Disable WREG tracking", nullptr},
    {nullptr, 'p', TEXT, nullptr, OPT_PROCESSOR, "Set processor (default is generic)", "<processor>"},
#if !KZ_EXTENDED_MODE
    KZ_MODE_OPTION_ROWS
#endif
    {nullptr, 'D', TEXT, nullptr, OPT_DEFINE, "  Define a macro", "<macro>[=text]"},
    {nullptr, 'w', NUMBER | ONEDASH, &error_level, 0, "Set warning level (default = 2)", "{ 1 | 2 | 3 }"},
    {"nw", 0, NUMBER | ONEDASH, nullptr, OPT_SUPPRESS, "Suppress message <n>", "<n>"},
    {"verbose", 0, NONE | ONEDASH, &verbose, 0, "Operate verbosely (show banner and other information)", nullptr},
    {"help-message-list", 0, NONE, nullptr, OPT_MESSAGE_LIST, "Display a list of all diagnostic messages", nullptr},
    {"help-message-all", 0, NONE, nullptr, OPT_MESSAGE_ALL, "Display help for all diagnostic messages", nullptr},
    {"help-message", 0, NUMBER, nullptr, OPT_MESSAGE, "Display help on diagnostic number <n>", "<n>"},
    {"help-config", 0, NONE, &show_pragma_config_help, 0,
     "Display the configuration settings available for the device selected on the command line", nullptr},
    {nullptr, 'v', NONE, &dump_version_only, 0, "Display version and exit", nullptr},
#if KZ_EXTENDED_MODE
    // The traditional build writes no stack-usage records.
    {"sa", 0, NONE | ONEDASH, &stk_analysis_flag, 0, "Generate Stack Usage Info in Object file", nullptr},
#endif
    {nullptr, 'l', NONE | HIDDEN, &debug_trans_flag, 0, "Debug translator", nullptr},
    {"bs", 0, NONE | ONEDASH | HIDDEN, &stack_multi_bank_flag, 0, "Large stack (can span multiple banks)", nullptr},
    {"lfsr", 0, NONE | ONEDASH | HIDDEN, &lfsr_valid, 0, "Enable LFSR code generation", nullptr},
    {nullptr, 'x', NONE | HIDDEN, &debug_code_gen_flag, 0, "Dump code generator trees", nullptr},
    {nullptr, 's', NONE | HIDDEN, &emit_assembly_flag, 0, "Generate assembly source", nullptr},
    {"Oi", 0, STORE | ONEDASH | HIDDEN, &suppress_integer_promotion_flag, 0, "Enable integer promotion", nullptr},
    {"Om", 0, STORE | ONEDASH | HIDDEN, &merge_duplicate_strings_flag, 1, "Enable duplicate string merging (default)",
     nullptr},
    {"On", 0, STORE | ONEDASH | HIDDEN, &do_banking_optimizations, 1, "Enable banking optimizer (default)", nullptr},
    {"On0", 0, NONE | ONEDASH | HIDDEN, nullptr, OPT_BANKING_0, "Set banking optimizer level", nullptr},
    {"On1", 0, NONE | ONEDASH | HIDDEN, nullptr, OPT_BANKING_1, "Set banking optimizer level", nullptr},
    {"On2", 0, NONE | ONEDASH | HIDDEN, nullptr, OPT_BANKING_2, "Set banking optimizer level (default)", nullptr},
    {"Ou", 0, STORE | ONEDASH | HIDDEN, &do_unreachable_code_removal, 1, "Enable unreachable code removal (default)",
     nullptr},
    {"Os", 0, STORE | ONEDASH | HIDDEN, &do_code_straightening, 1, "Enable code straightening (default)", nullptr},
    {"Ot", 0, STORE | ONEDASH | HIDDEN, &do_tail_merging, 1, "Enable tail merging (default)", nullptr},
    {"Ob", 0, STORE | ONEDASH | HIDDEN, &do_branch_optimizations, 1, "Enable branch optimizations (default)", nullptr},
    {"Ol", 0, NONE | ONEDASH | HIDDEN, nullptr, OPT_STATIC_LOCALS_OL, "Enable default static locals", nullptr},
    {"Ol+", 0, NONE | ONEDASH | HIDDEN, nullptr, OPT_STATIC_LOCALS_OL, "Enable default static locals", nullptr},
    {"Ol-", 0, NONE | ONEDASH | HIDDEN, nullptr, OPT_NO_STATIC_LOCALS_OL, "Disable default static locals (default)",
     nullptr},
    {"Od", 0, STORE | ONEDASH | HIDDEN, &do_dead_code_removal, 1, "Enable dead code removal", nullptr},
    {"Opa", 0, STORE | ONEDASH | HIDDEN, &do_procedural_abstraction, 1, "Enable procedural abstraction", nullptr},
    {"topa", 0, NONE | ONEDASH | HIDDEN, &dump_procedural_abstraction, 0, "Dump procedural abstraction information",
     nullptr},
    {"Op", 0, STORE | ONEDASH | HIDDEN, &do_copy_propagation, 1, "Enable copy propagation", nullptr},
    {"Or", 0, STORE | ONEDASH | HIDDEN, &do_redundant_store_elimination, 1, "Enable redundant store elimination",
     nullptr},
    {"Oa", 0, NONE | ONEDASH | HIDDEN, nullptr, OPT_ACCESS_RAM, "Enable default data in access memory", nullptr},
    {"Ow", 0, STORE | ONEDASH | HIDDEN, &do_wreg_tracking, 1, "Enable WREG tracking (default)", nullptr},
    {nullptr, 'E', NONE | HIDDEN, &preprocess_only, 0, "Stop after preprocessing", nullptr},
    {"tob", 0, NONE | ONEDASH | HIDDEN, nullptr, OPT_BASIC_BLOCKS, "Dump basic blocks", nullptr},
    {"tp", 0, NONE | ONEDASH | HIDDEN, &dump_preprocessor_cmd_line, 0, "Dump the pre-processor command line", nullptr},
    {nullptr, 'h', NONE | HIDDEN, nullptr, OPT_HELP, "this help screen", nullptr},
    POPT_TABLEEND,
};

#undef KZ_MODE_OPTION_ROWS

// The argument of the option just read, as a string of our own.
std::string s_option_argument() {
    // popt hands over a malloc'ed string and forgets it, so this can be called once for each
    // option read; a second call would find null and give an empty string.
    char *arg = poptGetOptArg(s_option_context);
    std::string text = arg ? arg : "";
    free(arg);
    return text;
}

// "option:  text", the option as the library reports it.
void s_option_line(const char *text) {
    post_plain("%s:  %s\n", poptBadOption(s_option_context, POPT_BADOPTION_NOALIAS), text);
}

// A number as the options take it: base prefixes allowed, the whole text used.
bool s_read_number(const std::string &text, long *value) {
    // Without this test an empty text would pass as 0, since strtol would stop at once on the
    // terminator.
    if (text.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    char *end = nullptr;
    // Base 0 lets the prefix choose: "0x10" is 16, "010" is 8 and "10" is 10.
    long v = strtol(text.c_str(), &end, 0);
    // "12a" fails because the end pointer stops at the 'a'. The INT limits matter where long is
    // wider than int, as callers cast the result to int; on a refusal *value stays untouched.
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *value = v;
    return true;
}

// -p: returns 0 when the device is refused, else 1.
int s_select_processor(const std::string &argument) {
    // strstrip writes into its text, so it gets a heap copy that is freed at the single exit
    // below.
    char *name = kz_strdup(argument.c_str());
    strstrip(name);
    processor_specified_on_cmdline = 1;
    int result = 1;
    // The device lookup comes first, and the name "KZCXX" is compared, without regard to case,
    // only when the lookup fails. That name is accepted and leaves generic_processor_flag as it
    // was; any other unknown name clears the flag and is refused.
    if (convertDvsProcName(name, &processor)) {
        // The traditional compiler takes any device of the table.
        if (s_extended_build && !supports_extended_mode(processor)) {
            // The extended build refuses the device after the lookup has succeeded, so the flag
            // below is still cleared and only the result tells of the refusal.
            post_plain("Fatal [104] a non-extended mode device cannot be specifed to the extended mode compiler\n");
            result = 0;
        }
        generic_processor_flag = 0;
    } else if (strcasecmp(name, "KZCXX") != 0) {
        generic_processor_flag = 0;
        post_plain("Unknown processor '%s'\n", name);
        result = 0;
    }
    free(name);
    return result;
}

// The name of a storage class in the conflict warnings, and the order in
// which a warning names two of them.
const char *s_storage_class_name(int sclass) {
    return sclass == STATIC ? "static" : sclass == OVERLAY ? "overlay" : "auto";
}
// Fixes the order of the two names in the warning whatever order the options came in: static, then
// overlay, then auto. It is separate from the rank, which decides the winner.
int s_storage_class_order(int sclass) { return sclass == STATIC ? 0 : sclass == OVERLAY ? 1 : 2; }
// Overlay outranks static, and static outranks auto.
int s_storage_class_rank(int sclass) { return sclass == OVERLAY ? 2 : sclass == STATIC ? 1 : 0; }

// The default storage class of locals as the options left it so far.
int s_local_storage_class() {
    int sclass = default_local_storage_class;
    // The name, order and rank helpers treat whatever is neither static nor overlay as auto, so a
    // fourth class must be stopped here.
    KZ_ASSERT(sclass == STATIC || sclass == OVERLAY || sclass == AUTO);
    return sclass;
}

// -sca, -scs, -sco, -Ol, -Ol+: asks for `wanted` as the default storage
// class of locals. The stronger of the current and the wanted class holds;
// asking for a class other than the current one, unless the current is the
// initial auto, is a conflict, shown as a plain warning line.
void s_request_local_storage_class(int wanted) {
    int current = s_local_storage_class();
    if (current == wanted) return;
    // The initial auto and an explicit -sca look the same here, so the order of options matters:
    // -sca -scs gives static in silence, while -scs -sca warns and keeps static.
    if (current == AUTO) {
        default_local_storage_class = wanted;
        return;
    }
    // With -sco and then -scs, the current rank is 2 and the wanted one 1, so overlay stays. The
    // order values are 1 and 0, so the warning names 'static' first, then 'overlay', and ends with
    // "will use 'overlay'".
    int chosen = s_storage_class_rank(wanted) > s_storage_class_rank(current) ? wanted : current;
    bool current_first = s_storage_class_order(current) < s_storage_class_order(wanted);
    post_plain("Warning: conflicting local storage classes of '%s' and '%s' specified; will use '%s'\n",
               s_storage_class_name(current_first ? current : wanted),
               s_storage_class_name(current_first ? wanted : current), s_storage_class_name(chosen));
    default_local_storage_class = chosen;
}

// -Ol-: a static choice made before it becomes auto again.
void s_cancel_static_locals() {
    // An overlay choice is left alone: -sco -Ol- stays overlay, while -scs -Ol- returns to auto,
    // because the source of a static choice is not recorded.
    if (s_local_storage_class() == STATIC) default_local_storage_class = AUTO;
}

// -nw: 0 when the value is refused (shown), else 1.
int s_suppress(const std::string &argument) {
    long number;
    // The row of "nw" has no target address, so the number arrives as text and is parsed here,
    // with popt's own wording for a bad one.
    if (!s_read_number(argument, &number)) {
        s_option_line(poptStrerror(POPT_ERROR_BADNUMBER));
        return 0;
    }
    // The limit is inclusive, so 1199 is refused and 1200 is accepted; zero and negative numbers
    // fall under it too.
    if (number <= 1199) {
        s_option_line("error messages cannot be suppressed\n");
        return 0;
    }
    // The trailing space separates the items, so that two options build "--suppress-message=2001
    // --suppress-message=2002 " in one string.
    std::string item = "--suppress-message=" + std::to_string(number) + " ";
    // The append may move the string, so the global must take the returned pointer. It may be null
    // before the first -nw, and cmd_free releases it.
    suppress_message_option = strcatdyn(suppress_message_option, item.c_str());
    suppress_message(static_cast<int>(number));
    return 1;
}

// --help-message: -1 when the help was shown, 0 when the value is refused.
int s_message_help(const std::string &argument) {
    long number;
    if (!s_read_number(argument, &number)) {
        s_option_line(poptStrerror(POPT_ERROR_BADNUMBER));
        return 0;
    }
    // Zero passes without a lookup, as it is the request for help on all messages, the same call
    // that --help-message-all makes.
    if (number != 0 && !message_text(static_cast<int>(number))) {
        post_plain("%s:  no diagnostic message has this number\n", argument.c_str());
        return 0;
    }
    show_message_help(static_cast<int>(number));
    return -1;
}

// Adds to a list of the preprocessor's arguments, which holds at most
// `limit`; 0 when the list is full.
int s_add_limited(std::vector<std::string> &list, size_t limit, const std::string &text, const char *what) {
    // The test comes before the push, so a list may reach the limit but not pass it: with a limit
    // of 3 the third entry is added and the fourth refused. The list keeps what it already holds.
    if (list.size() >= limit) {
        std::string line = std::string("too many ") + what + " (at most " + std::to_string(limit) + ")";
        s_option_line(line.c_str());
        return 0;
    }
    list.push_back(text);
    return 1;
}

// -D: 0 when the definition is refused (shown), else 1. A name that is not
// an identifier would define a macro no source can use.
int s_define(const std::string &definition) {
    // "X" and "X=1" pass; "=1" has an empty name and "2X" starts with a digit, so both are
    // refused. The name is checked before the limit, so a bad name in a full list is reported as a
    // bad name.
    if (!definition_names_macro(definition)) {
        post_plain_numbered(1035, ("-D" + definition).c_str());
        return 0;
    }
    return s_add_limited(command_line_defines, MAX_NUMBER_OF_DEFINES, definition, "macro definitions");
}

}  // namespace

// Must come before the parsing and the help, which do nothing without a context; returns 0 when
// popt cannot make one. With flags 0 popt takes argv[0] for the program name and skips it.
int cmd_init(int argc, char **argv) {
    s_option_context = poptGetContext(nullptr, argc, const_cast<const char **>(argv), options_table, 0);
    if (!s_option_context) return 0;
    poptSetOtherOptionHelp(s_option_context, "[options] file [options]");
    return 1;
}

// Pointers are set to null after they are freed, so a second call does no harm. The file names are
// not cleared here.
void cmd_free() {
    includes.clear();
    command_line_defines.clear();
    free(suppress_message_option);
    suppress_message_option = nullptr;
    if (s_option_context) {
        poptFreeContext(s_option_context);
        s_option_context = nullptr;
    }
}

const ::poptOption *cmd_options_table() { return options_table; }

// Without a context this prints nothing. popt writes through stdio, and the flush pushes the text
// out before any later output.
void cmd_show_help() {
    if (!s_option_context) return;
    poptPrintHelp(s_option_context, stdout, 0);
    fflush(stdout);
}

// Returns 1 when compilation can go on, 0 when something was refused and -1 when help was shown
// instead. A refused option does not end the loop, so the options after it are still read and can
// report their own errors.
int cmd_parse_args() {
    if (!s_option_context) return 0;
    int result = 1;
    int rc;
    // popt returns -1 at the end of the options and a lower number for an error; both end the
    // loop, and rc keeps which it was for the test below.
    while ((rc = poptGetNextOpt(s_option_context)) > 0) {
        switch (rc) {
        case OPT_DEFINE:
            if (!s_define(s_option_argument())) result = 0;
            break;
        case OPT_INCLUDE:
            if (!s_add_limited(includes, MAX_NUMBER_OF_INCLUDES, s_option_argument(), "include directories"))
                result = 0;
            break;
        case OPT_ERROR_FILE:
            // File names are simply assigned, so when such an option is repeated the last one
            // holds.
            _error_file_name = s_option_argument();
            break;
        case OPT_HELP:
            cmd_show_help();
            result = -1;
            break;
        case OPT_OBJECT_FILE:
            _object_file_name = s_option_argument();
            break;
        case OPT_PROCESSOR:
            if (!s_select_processor(s_option_argument())) result = 0;
            break;
        case OPT_INCLUDE_FILE:
            _cmdline_include_file_name = s_option_argument();
            break;
        case OPT_SMALL_MODEL:
            // The default range of ROM and the model number must change together; of several -ms
            // and -ml options the last one decides both.
            set_default_range(ROM_LOC, NEAR_RANGE);
            memory_model = 0;
            break;
        case OPT_LARGE_MODEL:
            set_default_range(ROM_LOC, FAR_RANGE);
            memory_model = 3;
            break;
        case OPT_OVERLAY_LOCALS:
            if (s_extended_build)
                post_plain("Warning [2025] default overlay locals is unsupported in extended mode, -sco ignored\n");
            else
                s_request_local_storage_class(OVERLAY);
            break;
        case OPT_STATIC_LOCALS:
            if (s_extended_build)
                post_plain("Warning [2026] default static locals is unsupported in extended mode, -scs ignored\n");
            else
                s_request_local_storage_class(STATIC);
            break;
        case OPT_STATIC_LOCALS_OL:
        case OPT_NO_STATIC_LOCALS_OL:
            // The two codes share a case because the extended build ignores both with the same
            // warning; the traditional build tells them apart by rc.
            if (s_extended_build)
                post_plain("Warning [2028] default static locals is unsupported in extended mode, -Ol ignored\n");
            else if (rc == OPT_STATIC_LOCALS_OL)
                s_request_local_storage_class(STATIC);
            else
                s_cancel_static_locals();
            break;
        case OPT_ACCESS_RAM:
        case OPT_NO_ACCESS_RAM:
            if (s_extended_build)
                post_plain("Warning [2029] default access RAM is unsupported in extended mode, -Oa ignored\n");
            else
                set_default_range(RAM_LOC, rc == OPT_ACCESS_RAM ? NEAR_RANGE : FAR_RANGE);
            break;
        case OPT_SUPPRESS:
            if (!s_suppress(s_option_argument())) result = 0;
            break;
        case OPT_MESSAGE_LIST:
            show_message_list();
            result = -1;
            break;
        case OPT_MESSAGE_ALL:
            show_message_help(0);
            result = -1;
            break;
        case OPT_MESSAGE:
            result = s_message_help(s_option_argument());
            break;
        case OPT_BASIC_BLOCKS:
            dump_assembly_level_basic_blocks = 1;
            break;
        case OPT_AUTO_LOCALS:
            if (s_extended_build)
                post_plain("Warning [2027] default auto locals is redundant in extended mode, -sca ignored\n");
            else
                s_request_local_storage_class(AUTO);
            break;
        case OPT_BANKING_0:
            s_option_line("Option has been deprecated.  Please use -On-.");
            do_banking_optimizations = 0;
            break;
        case OPT_BANKING_1:
        // Levels 1 and 2 have the same effect, since the optimizer setting is written as just on
        // or off here; the old spellings still work after their notice.
        case OPT_BANKING_2:
            s_option_line("Option has been deprecated.  Please use -On+.");
            do_banking_optimizations = 1;
            break;
        case OPT_EXTENDED:
            // In the extended build the option asks for what is already so and is accepted in
            // silence; --no-extended mirrors this in the traditional build.
            if (!s_extended_build) {
                post_plain("Fatal [103] --extended cannot be specified to the non-extended mode compiler\n");
                result = 0;
            }
            break;
        case OPT_NO_EXTENDED:
            if (s_extended_build) {
                post_plain("Fatal [102] --no-extended cannot be specified to the extended mode compiler\n");
                result = 0;
            }
            break;
        default:
            printf("Unhandled argument\n");
            fflush(stdout);
            // A string literal is never null, so its negation is false and the assertion fails,
            // with the text as its message. This catches a table row whose code has no case.
            KZ_ASSERT(!"option code without a case");
        }
    }
    fflush(stdout);

    // The tests form one chain, so at most one of these lines is shown. A popt error comes first,
    // because parsing stopped there and later options were not read.
    if (rc < -1) {
        s_option_line(poptStrerror(rc));
        // popt stored the warning level without a range check, so the range is enforced here, once
        // the last -w has taken effect.
        result = 0;
    } else if (error_level < 1 || error_level > 3) {
        post_plain("Warning level must be 1, 2, or 3\n");
        result = 0;
    } else if (procedural_abstraction_count < 0) {
        post_plain("Procedural abstraction repeat count must be greater than 0\n");
        result = 0;
    } else if (procedural_abstraction_count == 0) {
        post_plain("-pa=0 specified; disabling procedural abstraction\n");
    }
    fflush(stdout);

    // Once the options are used up, popt gives the remaining arguments one at a time. The name is
    // copied into a string of its own, as popt's text need not outlive the context; with no file
    // the optional is emptied and the result stays as it is.
    const char *source = poptGetArg(s_option_context);
    if (source)
        _source_file_name = std::string(source);
    else
        _source_file_name.reset();
    // One run compiles one file: a second would be left uncompiled.
    if (const char *second = poptGetArg(s_option_context)) {
        refuse_second_input(second);
        result = 0;
    }
    return result;
}

// Turns a request such as "FOO(A, B)" into the defines __IT_TRANSPORTFOO, __IT_TRANSPORT_OPTIONA
// and __IT_TRANSPORT_OPTIONB. The text must not be null, and the defines are appended after those
// already in the list.
void processAndAddInstrumentedTraceMacros(const char *text) {
    std::string request;
    for (const char *p = text; *p; p++) {
        // isspace takes the value of an unsigned char, and a plain char may be negative. White
        // space and bytes from 0x80 up are dropped, so "FOO(A, B)" becomes "FOO(A,B)".
        unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x80 && !isspace(c)) request += static_cast<char>(c);
    }
    size_t open = request.find('(');
    // Without a parenthesis open is npos and substr takes the whole text as the name; the function
    // then returns after that one define.
    std::string name = request.substr(0, open);
    command_line_defines.push_back("__IT_TRANSPORT" + name);
    if (open == std::string::npos) return;
    size_t close = request.find(')', open);
    // With "FOO(A,B)" open is 3 and close is 7, so 3 characters from index 4 give "A,B". When the
    // closing parenthesis is missing, the rest of the text is taken.
    std::string options = request.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    size_t start = 0;
    // For "A,B" start goes 0, 2, 4 and the loop ends, as 4 exceeds the size 3. The last option has
    // no comma, so the end of the text stands in for one, and stepping past it ends the loop.
    while (start <= options.size()) {
        size_t comma = options.find(',', start);
        if (comma == std::string::npos) comma = options.size();
        std::string option = options.substr(start, comma - start);
        // Empty items, as in "A,,B" or "()", add no define.
        if (!option.empty()) command_line_defines.push_back("__IT_TRANSPORT_OPTION" + option);
        start = comma + 1;
    }
}

}  // namespace kz
