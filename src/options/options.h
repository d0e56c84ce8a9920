// The state every pass of the compiler reads: the options, the device
// choice, the file names and the flags the passes share. The driver fills it
// from the command line before the passes run; the passes only read it (the
// front end adds the names of #line markers to dependent_file_list).
//
// It lies below every pass, so that a pass reads what the driver decided
// without depending on the driver or on a later pass.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/list.h"

namespace kz {

// Option variables of the driver.
extern int verbose;
extern int dump_version_only;
extern int show_pragma_config_help;
extern int preprocess_only;
extern int dump_preprocessor_cmd_line;
extern int memory_model;  // 0 small, 3 large

// The device choice: the id, whether the generic processor is still
// selected, and whether any -p was given.
extern int processor;
extern int generic_processor_flag;
extern int processor_specified_on_cmdline;

// The device id in use (1..447; 0 none).
void SetProcessor(int id);
int GetProcessor();

// What the command line gives for the preprocessor run.
constexpr int MAX_NUMBER_OF_INCLUDES = 128;
constexpr int MAX_NUMBER_OF_DEFINES = 128;
extern std::vector<std::string> includes;              // -I, in order
extern std::vector<std::string> command_line_defines;  // -D, as written
extern char *suppress_message_option;                  // "--suppress-message=N " items

// Names taken from the command line, when given.
extern std::optional<std::string> _source_file_name;
extern std::optional<std::string> _object_file_name;
extern std::optional<std::string> _error_file_name;
extern std::optional<std::string> _cmdline_include_file_name;

// Derived file names: the source's full path, the error, object and
// preprocessed files; and TARN_INCLUDE.
extern std::string sfile;
extern std::string efile;
extern std::string ofile;
extern std::string pfile;
extern std::optional<std::string> DefaultIncludePath;

// Full path of the object file and of the source file.
const char *getObjectFileName();
const char *getSourceFilePath();
void setObjectFileName(const std::string &path);
void setSourceFilePath(const std::string &path);

// Directory part of a path, ending in '/'; "./" when it has none.
std::string pathdir(const std::string &path);
// The part after the last '/', or the whole path.
std::string pathfile(const std::string &path);

// Names from #line markers; each record holds one char * to a heap copy.
extern list_header *dependent_file_list;

// Flags more than one pass reads.
// The software stack may span several banks (-ls, -bs).
extern int stack_multi_bank_flag;
// Print the statement trees and the reductions (-x).
extern int debug_code_gen_flag;

// The default ranges: the range an object gets when its declaration names
// none, by memory space. The location is one of the type records' memory
// spaces, 100 data (RAM_LOC) or 101 program memory and functions (ROM_LOC);
// the range is 100 far (FAR_RANGE) or 101 near (NEAR_RANGE). Data start far
// (banked RAM; near, after -Oa+, is the access bank), program memory near
// (the small model; far after -ml). Any other location is a broken
// invariant of the caller.
void set_default_range(int location, int range);
int trnGetDefaultRange(int location);
// The range of data without one of their own: far where the build reaches
// data far, else the default range of data.
int default_data_range();

// The storage class a local declared without one receives, as a storage-
// class code of the symbol records: 103 auto (the initial value), 101 static
// (-scs), 102 overlay (-sco). Only the option loop writes it.
extern int default_local_storage_class;

// Translation's flags.
extern int plain_char_signed_flag;           // plain char is signed (cleared by -k)
extern int suppress_integer_promotion_flag;  // char operands stay 8 bits (-Oi+ clears it)
extern int merge_duplicate_strings_flag;     // equal string literals share storage
extern int debug_trans_flag;                 // print the syntax tree and declarations (-l)

// Code generation's flags.
// Collect stack-usage records for the object file (-sa).
extern int stk_analysis_flag;
// Load file-select registers with LFSR (1) or with two MOVLW/MOVWF pairs (0).
extern int lfsr_valid;

// The object writer's flag: print every output-code node with its address
// as an assembly listing (-s).
extern int emit_assembly_flag;

// The flags that switch the optimizer's passes.
extern int global_optimize_flag;  // 0: no optimization at all (branches are still resolved)
extern int do_banking_optimizations;
extern int do_unreachable_code_removal;
extern int do_code_straightening;
extern int do_tail_merging;
extern int do_branch_optimizations;
extern int do_wreg_tracking;
extern int do_dead_code_removal;
extern int do_copy_propagation;
extern int do_redundant_store_elimination;
extern int do_procedural_abstraction;
extern int procedural_abstraction_count;  // repetitions; 0 means none
extern int dump_assembly_level_basic_blocks;
extern int dump_procedural_abstraction;

}  // namespace kz
