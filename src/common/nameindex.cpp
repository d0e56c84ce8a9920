// The visible record of each name among nested scopes.
#include "common/nameindex.h"

#include "common/assert.h"

namespace kz {

void name_index_add(name_index &index, const char *name, void *record, int depth) {
    KZ_ASSERT(name != nullptr);
    // Depths thus never fall from the front of entries to the back, which lets name_index_close
    // stop at the first shallower entry.
    KZ_ASSERT(index.entries.empty() || index.entries.back().depth <= depth);
    const size_t at = index.entries.size();
    // An existing slot is left as it is, so it still holds the entry about to be hidden. If x is
    // entry 0 and comes again as entry 3, entry 3 gets below = 0 and the slot becomes 3; closing
    // entry 3 puts 0 back.
    auto [slot, added] = index.visible.try_emplace(std::string_view(name), at);
    index.entries.push_back({std::string_view(name), record, depth, added ? name_index::none : slot->second});
    slot->second = at;
}

void *name_index_find(const name_index &index, const char *name) {
    if (index.visible.empty() || !name) return nullptr;
    auto found = index.visible.find(std::string_view(name));
    return found == index.visible.end() ? nullptr : index.entries[found->second].record;
}

void name_index_close(name_index &index, int depth) {
    while (!index.entries.empty() && index.entries.back().depth >= depth) {
        const name_index::entry &e = index.entries.back();
        auto slot = index.visible.find(e.name);
        KZ_ASSERT(slot != index.visible.end() && slot->second == index.entries.size() - 1);
        if (e.below == name_index::none)
            index.visible.erase(slot);
        else
            slot->second = e.below;
        // Popped last, because e refers to this very entry.
        index.entries.pop_back();
    }
}

void name_index_clear(name_index &index) {
    index.entries.clear();
    index.visible.clear();
}

}  // namespace kz
