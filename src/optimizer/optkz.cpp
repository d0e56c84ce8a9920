// The optimizer driver. The passes themselves are not built yet; the
// varlocate requests are recorded so that the front end can hand them on.
#include "optimizer/optkz.h"

#include <cstdlib>

#include "codegen/ocode.h"
#include "common/assert.h"
#include "common/strutil.h"

namespace kz {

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
int do_procedural_abstraction = 0;
int procedural_abstraction_count = 4;
int dump_assembly_level_basic_blocks = 0;
int dump_procedural_abstraction = 0;

namespace {

varlocate_item *s_var_locate_list = nullptr;

varlocate_item *s_new_request(int kind, const char *name) {
    varlocate_item *item = static_cast<varlocate_item *>(calloc(1, sizeof(varlocate_item)));
    KZ_ASSERT(item != nullptr);
    item->kind = kind;
    item->name = kz_strdup(name);
    item->next = s_var_locate_list;
    s_var_locate_list = item;
    return item;
}

}  // namespace

char *opt_varlocate_bank(const char *name, int bank) {
    varlocate_item *item = s_new_request(VARLOCATE_BANK, name);
    item->bank = bank;
    return item->name;
}

char *opt_varlocate_section(const char *name, const char *section) {
    varlocate_item *item = s_new_request(VARLOCATE_SECTION, name);
    item->sname = kz_strdup(section);
    return item->name;
}

varlocate_item *opt_varlocate_list() { return s_var_locate_list; }

void optimize_assembly() {}

// No pass builds basic blocks yet, so no branch can name one.
int bblock_number(const basic_block *) {
    KZ_ASSERT(0 && "no basic blocks are built");
    return 0;
}

}  // namespace kz
