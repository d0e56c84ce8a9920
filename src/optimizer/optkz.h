// The assembly optimizer: its entry point, the option flags that switch its
// passes, and the variable-placement requests recorded while parsing.
#pragma once

namespace kz {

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

enum { VARLOCATE_BANK = 0, VARLOCATE_SECTION = 1 };

// One varlocate request. The list runs from the newest request to the
// oldest; items are never freed.
struct varlocate_item {
    int kind;
    int bank;     // VARLOCATE_BANK
    char *sname;  // VARLOCATE_SECTION: the section text as given
    char *name;   // the variable
    varlocate_item *next;
};

// Record a request at the head of the list; each returns its copy of the name.
char *opt_varlocate_bank(const char *name, int bank);
char *opt_varlocate_section(const char *name, const char *section);
// The newest request, or null.
varlocate_item *opt_varlocate_list();

// Applies the varlocate requests and optimizes the code sections.
void optimize_assembly();

}  // namespace kz
