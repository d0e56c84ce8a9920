// The object builder's own containers: the address map and the compact
// line-number table.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "object/emitter_internal.h"

using namespace kz;

namespace {

// Keys spaced like records of one size in one block, as the builder's keys
// are, so that many share their low bits; the map is checked against a
// std::map after every step of each script.
TEST(PointerMap, AgreesWithAnOrderedMapThroughAddsAndRemoves) {
    static char block[1 << 16];
    struct step {
        const char *what;
        size_t stride, count;
        size_t remove_every;  // remove each key whose number is a multiple, 0 for none
    };
    const step steps[] = {
        {"a few keys", 16, 5, 0},
        {"growing far past the first slots", 64, 900, 0},
        {"removing every second key of long runs", 16, 2000, 2},
        {"removing most keys", 32, 1500, 1},
        {"removing every third key, then adding again", 48, 1300, 3},
    };
    for (const step &st : steps) {
        pointer_map *map = pointer_map_create();
        std::map<const void *, void *> expected;
        auto key = [&](size_t i) { return static_cast<const void *>(block + (i * st.stride) % sizeof block); };
        for (size_t i = 0; i < st.count; i++) {
            *pointer_map_add(map, key(i)) = reinterpret_cast<void *>(i + 1);
            expected[key(i)] = reinterpret_cast<void *>(i + 1);
        }
        if (st.remove_every)
            for (size_t i = 0; i < st.count; i += st.remove_every) {
                pointer_map_remove(map, key(i));
                expected.erase(key(i));
            }
        for (size_t i = 0; i < st.count; i += 5) {
            void **slot = pointer_map_add(map, key(i));
            if (expected.count(key(i))) EXPECT_EQ(*slot, expected[key(i)]) << st.what << ": an added key keeps its value";
            else EXPECT_EQ(*slot, nullptr) << st.what << ": a new slot is zeroed";
            *slot = reinterpret_cast<void *>(i + 7);
            expected[key(i)] = reinterpret_cast<void *>(i + 7);
        }
        for (size_t i = 0; i < st.count + 10; i++) {
            void **slot = pointer_map_find(map, key(i));
            auto want = expected.find(key(i));
            if (want == expected.end()) {
                EXPECT_EQ(slot, nullptr) << st.what << ": key " << i;
            } else {
                ASSERT_NE(slot, nullptr) << st.what << ": key " << i;
                EXPECT_EQ(*slot, want->second) << st.what << ": key " << i;
            }
        }
        pointer_map_free(map);
    }
}

TEST(PointerMap, TheNullKeyIsAKeyLikeAnother) {
    pointer_map *map = pointer_map_create();
    int x;
    EXPECT_EQ(pointer_map_find(map, nullptr), nullptr);
    *pointer_map_add(map, nullptr) = &x;
    *pointer_map_add(map, &x) = nullptr;
    ASSERT_NE(pointer_map_find(map, nullptr), nullptr);
    EXPECT_EQ(*pointer_map_find(map, nullptr), &x);
    pointer_map_remove(map, nullptr);
    EXPECT_EQ(pointer_map_find(map, nullptr), nullptr);
    EXPECT_NE(pointer_map_find(map, &x), nullptr) << "a free slot's key is not removed with it";
    pointer_map_free(map);
}

// Entries read back in the file's form from any starting point, runs of
// the same source and function included.
TEST(LineTable, ReadsBackEveryEntryFromAnyStart) {
    struct entry {
        uint32_t srcndx;
        uint16_t line;
        uint32_t address;
        uint32_t fcnndx;
    };
    std::vector<entry> entries;
    for (uint32_t i = 0; i < 300; i++) {
        uint32_t function = i < 100 ? 7 : i < 101 ? 20 : 33;  // a run of one entry in between
        uint32_t file = i >= 150 && i < 160 ? 2 : 1;           // an included file inside a function
        entries.push_back({file, uint16_t(1000 - i), 2 * i, function});
    }
    line_table table;
    for (const entry &e : entries) line_table_add(table, e.srcndx, e.line, e.address, e.fcnndx);
    EXPECT_EQ(table.runs.size(), 5u) << "a run wherever the source or the function changes";
    const uint32_t ranges[][2] = {{0, 300}, {0, 1}, {99, 3}, {100, 1}, {101, 60}, {155, 10}, {299, 1}, {300, 0}};
    for (const auto &r : ranges) {
        std::vector<coff_lineno> out(r[1]);
        line_table_get(table, r[0], r[1], out.data());
        for (uint32_t i = 0; i < r[1]; i++) {
            const entry &e = entries[r[0] + i];
            const coff_lineno &l = out[i];
            EXPECT_TRUE(l.l_srcndx == e.srcndx && l.l_lnno == e.line && l.l_paddr == e.address && l.l_flags == 0 &&
                        l.l_fcnndx == e.fcnndx)
                << "from " << r[0] << ", entry " << r[0] + i;
        }
    }
}

}  // namespace
