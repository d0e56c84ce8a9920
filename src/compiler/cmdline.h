// The compiler's command line: the option table, the option loop and the
// help screen.
#pragma once

struct poptOption;

namespace kz {

// Makes the parsing context; 1 on success, 0 when none could be made.
int cmd_init(int argc, char **argv);
// 1: go on; 0: an option was wrong; -1: help was shown.
int cmd_parse_args();
void cmd_show_help();
void cmd_free();

// The option table, ending in a row without names.
const ::poptOption *cmd_options_table();

// Adds the macro definitions of a trace-transport request,
// "name(option,option...)", to the command-line definitions.
void processAndAddInstrumentedTraceMacros(const char *text);

}  // namespace kz
