// The state every pass reads, with the values it has before the command
// line is read.
#include "options/options.h"

#include "common/assert.h"
#include "options/build.h"

namespace kz {

int verbose = 0;
int dump_version_only = 0;
int show_pragma_config_help = 0;
int preprocess_only = 0;
int dump_preprocessor_cmd_line = 0;
int memory_model = 0;

int processor = 330;
int generic_processor_flag = 1;
int processor_specified_on_cmdline = 0;

std::vector<std::string> includes;
std::vector<std::string> command_line_defines;
char *suppress_message_option = nullptr;

std::optional<std::string> _source_file_name;
std::optional<std::string> _object_file_name;
std::optional<std::string> _error_file_name;
std::optional<std::string> _cmdline_include_file_name;

std::string sfile;
std::string efile;
std::string ofile;
std::string pfile;
std::optional<std::string> DefaultIncludePath;

list_header *dependent_file_list = nullptr;

int stack_multi_bank_flag = 0;
int debug_code_gen_flag = 0;

int default_local_storage_class = 103;  // auto

int plain_char_signed_flag = 1;
int suppress_integer_promotion_flag = 1;
int merge_duplicate_strings_flag = 1;
int debug_trans_flag = 0;

int stk_analysis_flag = 0;
int lfsr_valid = 0;

int emit_assembly_flag = 0;

int global_optimize_flag = 1;
int do_banking_optimizations = 1;
int do_unreachable_code_removal = 1;
int do_code_straightening = 1;
int do_tail_merging = 1;
int do_branch_optimizations = 1;
int do_wreg_tracking = 1;
int do_dead_code_removal = 1;
int do_copy_propagation = 1;
int do_redundant_store_elimination = 1;
int do_procedural_abstraction = 1;
int procedural_abstraction_count = 4;
int dump_assembly_level_basic_blocks = 0;
int dump_procedural_abstraction = 0;

namespace {

// Separate from processor above: SetProcessor changes this value alone, so code that sets one must
// set the other too.
int sProc = 0;

// The memory spaces and ranges of the type records.
constexpr int s_ram_location = 100;
// Locations and ranges share the numbers 100 and 101, so swapped arguments pass the assertion:
// (101, 100) makes program memory far, while (100, 101) makes data near.
constexpr int s_rom_location = 101;
constexpr int s_far_range = 100;
constexpr int s_near_range = 101;

int sDefaultRamRange = s_far_range;
int sDefaultRomRange = s_near_range;

// Gives the setter and the getter one checked way to the variable. Only the location is checked; a
// range is stored as it comes.
int *s_default_range_of(int location) {
    KZ_ASSERT(location == s_ram_location || location == s_rom_location);
    return location == s_ram_location ? &sDefaultRamRange : &sDefaultRomRange;
}

}  // namespace

void SetProcessor(int id) { sProc = id; }
int GetProcessor() { return sProc; }

// The pointer belongs to ofile and may dangle once setObjectFileName assigns a new path, so copy
// the text to keep it longer.
const char *getObjectFileName() { return ofile.c_str(); }
const char *getSourceFilePath() { return sfile.c_str(); }
void setObjectFileName(const std::string &path) { ofile = path; }
void setSourceFilePath(const std::string &path) { sfile = path; }

// The slash stays, so this part followed by pathfile's names the same file: "src/a.c" splits into
// "src/" and "a.c", "/a.c" into "/" and "a.c".
std::string pathdir(const std::string &path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "./";
    return path.substr(0, slash + 1);
}

// A path ending in '/' gives an empty string.
std::string pathfile(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void set_default_range(int location, int range) { *s_default_range_of(location) = range; }
int trnGetDefaultRange(int location) { return *s_default_range_of(location); }
// With far_data set, a stored near range is ignored here: after set_default_range(100, 101) this
// still returns 100, while trnGetDefaultRange(100) returns 101.
int default_data_range() { return this_build.far_data ? s_far_range : sDefaultRamRange; }

}  // namespace kz
