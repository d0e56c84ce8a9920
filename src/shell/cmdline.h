// The shell's command line: the few options that choose the compiler.
#pragma once

#include <string>

namespace kz {

// Which compiler the options ask for: -1 neither switch, 0 --extended,
// 1 --no-extended.
extern int mode;
// Set when a -p named a device of the table; processor is then its id.
extern unsigned char processor_specified;
extern int processor;
// Target of -pa; stored and never read here.
extern int procedural_abstraction_count;
// The source file named on the command line (empty when none is), where the
// shell's own messages about the compilation stand.
extern std::string source_file;

// Makes the parsing context over the whole argument vector; 1 when it exists.
int cmd_init(int argc, char **argv);
void cmd_free();
// 1 when the options are acceptable, 0 when one of them is not.
int cmd_parse_args();

}  // namespace kz
