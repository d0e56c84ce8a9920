// The object builder's maps keyed by record address: open addressing with
// linear probing in one array of key and value pairs, which the builder's
// hundreds of thousands of lookups walk far faster than chains of nodes.
#include <cstdint>
#include <vector>

#include "object/emitter_internal.h"

namespace kz {

struct pointer_map {
    struct slot {
        const void *key;  // null: the slot is free
        void *value;
    };
    std::vector<slot> slots;  // a power of two long, at most half full
    size_t count = 0;
    // The null key, which marks free slots, has a value of its own.
    bool has_null = false;
    void *null_value = nullptr;
};

namespace {

constexpr size_t FIRST_SLOTS = 64;

size_t s_home(const pointer_map &map, const void *key) {
    // Records are aligned and often evenly spaced: multiplying mixes every
    // bit of the address into the high bits, which pick the slot.
    uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 32)) & (map.slots.size() - 1);
}

pointer_map::slot *s_find(pointer_map &map, const void *key) {
    size_t mask = map.slots.size() - 1;
    for (size_t i = s_home(map, key);; i = (i + 1) & mask) {
        pointer_map::slot &s = map.slots[i];
        if (s.key == key) return &s;
        if (!s.key) return nullptr;
    }
}

pointer_map::slot *s_place(pointer_map &map, const void *key, void *value) {
    size_t mask = map.slots.size() - 1;
    size_t i = s_home(map, key);
    while (map.slots[i].key) i = (i + 1) & mask;
    map.slots[i] = {key, value};
    return &map.slots[i];
}

void s_grow(pointer_map &map) {
    std::vector<pointer_map::slot> old(2 * map.slots.size(), pointer_map::slot{nullptr, nullptr});
    old.swap(map.slots);
    for (const pointer_map::slot &s : old)
        if (s.key) s_place(map, s.key, s.value);
}

}  // namespace

pointer_map *pointer_map_create() {
    pointer_map *map = new pointer_map;
    map->slots.assign(FIRST_SLOTS, pointer_map::slot{nullptr, nullptr});
    return map;
}

void pointer_map_free(pointer_map *map) { delete map; }

void **pointer_map_find(pointer_map *map, const void *key) {
    if (!key) return map->has_null ? &map->null_value : nullptr;
    pointer_map::slot *s = s_find(*map, key);
    return s ? &s->value : nullptr;
}

void **pointer_map_add(pointer_map *map, const void *key) {
    if (!key) {
        if (!map->has_null) map->null_value = nullptr;
        map->has_null = true;
        return &map->null_value;
    }
    if (pointer_map::slot *s = s_find(*map, key)) return &s->value;
    if (2 * (map->count + 1) > map->slots.size()) s_grow(*map);
    map->count++;
    return &s_place(*map, key, nullptr)->value;
}

void pointer_map_remove(pointer_map *map, const void *key) {
    if (!key) {
        map->has_null = false;
        map->null_value = nullptr;
        return;
    }
    pointer_map::slot *found = s_find(*map, key);
    if (!found) return;
    map->count--;
    // Moves back every later entry of the run that its home allows into the
    // hole, so that no search stops short at it.
    size_t mask = map->slots.size() - 1;
    size_t hole = static_cast<size_t>(found - map->slots.data());
    for (size_t j = (hole + 1) & mask; map->slots[j].key; j = (j + 1) & mask) {
        size_t home = s_home(*map, map->slots[j].key);
        // The entry may fill the hole when its home does not lie in the
        // cyclic range (hole, j].
        bool home_after_hole = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (!home_after_hole) {
            map->slots[hole] = map->slots[j];
            hole = j;
        }
    }
    map->slots[hole] = {nullptr, nullptr};
}

}  // namespace kz
