// Which record a name stands for among nested scopes, found in one look-up
// however many scopes are open: of the scopes that declare the name, the
// innermost one's latest record. Records join the innermost open scope
// alone, and a scope's records leave together when it closes, so each
// name's records form a stack.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kz {

struct name_index {
    struct entry {
        std::string_view name;  // the record's own name, alive while it is here
        void *record;
        int depth;  // of its scope
        size_t below;  // the entry it hides, or none
    };
    static constexpr size_t none = static_cast<size_t>(-1);
    // The entries in the order they came, the latest last.
    std::vector<entry> entries;
    // The visible entry of each name; a key views the name of the bottom
    // entry of its stack, which leaves last.
    std::unordered_map<std::string_view, size_t> visible;
};

// The record joins the scope at depth, which is the innermost one open:
// no record of a deeper scope is still in the index. name must stay as it
// is while the record is in the index.
void name_index_add(name_index &index, const char *name, void *record, int depth);
// The visible record of the name, or null.
void *name_index_find(const name_index &index, const char *name);
// The records of the scopes at depth and deeper leave.
void name_index_close(name_index &index, int depth);
void name_index_clear(name_index &index);

}  // namespace kz
