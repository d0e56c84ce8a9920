// Switch contexts built by the tests of the switch dispatch: the case list
// in the order given, labels with readable names.
#pragma once

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "frontend/symtbl.h"
#include "translate/trnlayer_stmt.h"

namespace codegen_test {

// A temporary label renamed so that listings show the name.
inline kz::sym_record *named_label(const char *name) {
    kz::sym_record *sym = kz::sym_temp_label({1, "t.c"});
    free(sym->name);
    sym->name = strdup(name);
    return sym;
}

// A context with an exit label named "exit", the cases in list order and
// the default label when one is named.
inline kz::switch_context *switch_cases(const std::vector<std::pair<int32_t, const char *>> &cases,
                                        const char *default_name) {
    auto *s = static_cast<kz::switch_context *>(calloc(1, sizeof(kz::switch_context)));
    s->exit_label = named_label("exit");
    s->default_label = default_name ? named_label(default_name) : nullptr;
    kz::case_entry **tail = &s->cases;
    for (const auto &[value, name] : cases) {
        auto *c = static_cast<kz::case_entry *>(calloc(1, sizeof(kz::case_entry)));
        c->value = value;
        c->label = named_label(name);
        *tail = c;
        tail = &c->next;
    }
    return s;
}

}  // namespace codegen_test
