// The parser's typedef-name scopes: which identifiers name a type where.
#pragma once

#include "frontend/pcodehl.h"

namespace kz {

// One name of a typedef scope.
struct typedef_entry {
    int hidden;    // an ordinary identifier of this scope hides the name
    char *name;    // own copy
    typehl *type;  // own list: the typedef's specifiers and derivations; null when hidden
};

void enter_typedef_scope();
void exit_typedef_scope();
// Declares a typedef name in the innermost scope. The first typedef word is
// unlinked from the caller's list (an empty list then becomes int); the
// entry keeps a copy whose struct and union nodes have no member list.
void s_declare_typedef(const char *name, typehl *list);
// Hides a name in the innermost scope.
void override_typedef(const char *name);
// The visible entry for a name, or none when it is hidden or unknown.
typedef_entry *lookup_typedef(const char *name);

}  // namespace kz
