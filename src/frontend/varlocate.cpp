// The varlocate request list.
#include "frontend/varlocate.h"

#include <cstdlib>

#include "common/assert.h"
#include "common/strutil.h"

namespace kz {

namespace {

// Keeps the varlocate requests in a linked list that s_new_request extends at the head, so a walk
// from opt_varlocate_list meets the newest request first. Each recorder then fills in the field of
// its kind.
varlocate_item *s_var_locate_list = nullptr;

varlocate_item *s_new_request(int kind, const char *name) {
    // The zero fill leaves sname null in a bank request.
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

void opt_varlocate_reset_for_tests() { s_var_locate_list = nullptr; }

}  // namespace kz
