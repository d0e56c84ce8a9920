// The variable-placement requests of #pragma varlocate, recorded while
// parsing and applied by the optimizer before it rewrites any code.
#pragma once

namespace kz {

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
// For tests: forget the requests (their items are not freed).
void opt_varlocate_reset_for_tests();

}  // namespace kz
