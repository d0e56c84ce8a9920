// The choice of procedural abstraction against the search it stands for,
// written out plainly: every pair of places tried in order, every match put
// into the dictionary as it is found, the dictionary sorted by what each
// item saves and each item chosen unless it meets one chosen before.
#include "optimizer/optkz_pa_dict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace {

using kz::pa_choose_repeats;
using kz::pa_found_item;
using kz::pa_found_occurrence;
using kz::pa_sequences;

// What abstraction saves, and other rules that grow with the length and the
// count: one under which nearly every item saves, one of long items alone.
long s_saves(unsigned length, int count) { return (count - 1L) * length - 2L * count - 1; }
long s_any(unsigned length, int count) { return (count - 1L) * length; }
long s_long(unsigned length, int count) { return length >= 8 ? count + static_cast<long>(length) : 0; }

struct s_occurrence {
    int32_t block, node;
    bool overlap;
};

struct s_item {
    unsigned length;
    int count;
    std::vector<s_occurrence> list;  // the item's order
};

// The pairwise search: blocks A, then B from A on, then i in A, then j in B.
std::vector<s_item> s_dictionary(const pa_sequences &s) {
    // (Written for reading, not for speed: every pair, every map lookup.)
    std::vector<s_item> items;
    std::map<std::pair<unsigned, int32_t>, size_t> item_of;  // (length, first node) -> first item that took it
    std::set<std::pair<size_t, int32_t>> held;
    const int32_t blocks = static_cast<int32_t>(s.blocks.size());
    for (int32_t a = 0; a < blocks; a++)
        for (int32_t b = a; b < blocks; b++) {
            const auto [af, ae] = s.blocks[a];
            const auto [bf, be] = s.blocks[b];
            for (int32_t i = af; i < ae - 3; i++)
                for (int32_t j = bf; j < be - 3; j++) {
                    if (i == j || !s.starts[i] || !s.starts[j]) continue;
                    int32_t run = 0;
                    while (i + run < ae && j + run < be && s.keys[i + run] == s.keys[j + run]) {
                        if (run > 0 && (i + run == j || j + run == i)) break;
                        run++;
                    }
                    while (run > 0 && !s.ends[i + run - 1]) run--;
                    if (run <= 2) continue;
                    const unsigned length = static_cast<unsigned>(run);
                    const s_occurrence oa{a, i, false}, ob{b, j, false};
                    size_t taker = items.size();
                    for (int32_t first : {i, j}) {
                        auto found = item_of.find({length, first});
                        if (found != item_of.end()) taker = std::min(taker, found->second);
                    }
                    if (taker == items.size()) {
                        items.push_back({length, 2, {oa, ob}});
                        for (int32_t first : {i, j}) {
                            item_of.emplace(std::pair{length, first}, taker);
                            held.insert({taker, first});
                        }
                        continue;
                    }
                    s_item &it = items[taker];
                    for (s_occurrence o : {oa, ob}) {
                        if (held.count({taker, o.node})) continue;
                        for (const s_occurrence &x : it.list)
                            if (x.block == o.block && o.node + run > x.node && o.node < x.node + run) o.overlap = true;
                        it.list.insert(it.list.begin(), o);
                        if (!o.overlap) it.count++;
                        item_of.emplace(std::pair{length, o.node}, taker);
                        held.insert({taker, o.node});
                    }
                }
        }
    // Longer items first, those of one length in the order they were made.
    std::stable_sort(items.begin(), items.end(), [](const s_item &x, const s_item &y) { return x.length > y.length; });
    return items;
}

// The items that save, by what they save (then the longer, then the
// dictionary's order), each chosen unless an unflagged occurrence of it
// shares a node with one of an item chosen before.
std::vector<pa_found_item> s_reference(const pa_sequences &s, kz::pa_profit profit) {
    std::vector<s_item> items = s_dictionary(s);
    std::stable_sort(items.begin(), items.end(), [&](const s_item &x, const s_item &y) {
        long px = profit(x.length, x.count), py = profit(y.length, y.count);
        return px != py ? px > py : x.length > y.length;
    });
    std::vector<uint8_t> taken(s.keys.size(), 0);
    std::vector<pa_found_item> out;
    for (const s_item &it : items) {
        if (profit(it.length, it.count) <= 0) break;
        bool meets = false;
        for (const s_occurrence &o : it.list)
            for (unsigned k = 0; k < it.length && !o.overlap; k++) meets = meets || taken[o.node + k];
        if (meets) continue;
        pa_found_item chosen{it.length, it.count, {}};
        for (const s_occurrence &o : it.list) {
            if (o.overlap) continue;
            chosen.occurrences.push_back({o.block, o.node});
            std::fill(taken.begin() + o.node, taken.begin() + o.node + it.length, 1);
        }
        out.push_back(chosen);
    }
    return out;
}

std::string s_show(const std::vector<pa_found_item> &d) {
    std::ostringstream out;
    for (const pa_found_item &it : d) {
        out << it.length << " x" << it.count << ":";
        for (const pa_found_occurrence &o : it.occurrences) out << " " << o.block << "@" << o.node;
        out << "\n";
    }
    return out.str();
}

std::string s_show(const pa_sequences &s) {
    std::ostringstream out;
    for (const auto &[f, e] : s.blocks) {
        out << "[";
        for (int32_t at = f; at < e; at++)
            out << " " << s.keys[at] << (s.starts[at] ? "" : "^") << (s.ends[at] ? "" : "!");
        out << " ]\n";
    }
    return out.str();
}

// Keys as code has them: a two-word instruction (key 9) always followed
// by its second word (key 10), where no sequence starts; a conditional
// branch (key 8) and the first word, where none ends; now and then a node
// of its own (a negative key).
struct s_maker {
    std::mt19937 random;
    pa_sequences s;
    std::vector<std::vector<int32_t>> made;
    int32_t own = 0;

    explicit s_maker(unsigned seed) : random(seed) {}
    int32_t pick(int32_t n) { return static_cast<int32_t>(random() % static_cast<unsigned>(n)); }
    void node(int32_t key) {
        s.keys.push_back(key);
        s.starts.push_back(key != 10);
        s.ends.push_back(key != 8 && key != 9);
    }
    void block(const std::vector<int32_t> &keys) {
        int32_t first = static_cast<int32_t>(s.keys.size());
        for (int32_t key : keys) {
            if (key == 10 && (s.keys.size() == static_cast<size_t>(first) || s.keys.back() != 9)) key = 1;
            node(key);
            if (key == 9) node(10);
        }
        if (s.keys.back() == 9) node(10);
        // As the pass gives them: no sequence starts among a block's last
        // three nodes.
        for (size_t at = std::max<size_t>(first, s.keys.size() - 3); at < s.keys.size(); at++) s.starts[at] = 0;
        s.blocks.push_back({first, static_cast<int32_t>(s.keys.size())});
        made.push_back(keys);
    }
    std::vector<int32_t> fresh(int32_t length, int32_t alphabet) {
        std::vector<int32_t> keys;
        for (int32_t k = 0; k < length; k++) keys.push_back(pick(12) == 0 ? --own : 1 + pick(alphabet));
        return keys;
    }
    // A block like an earlier one, with a few of its keys changed.
    std::vector<int32_t> like(const std::vector<int32_t> &base, int32_t alphabet) {
        std::vector<int32_t> keys = base;
        for (int32_t k = pick(3); k > 0 && !keys.empty(); k--) keys[pick(static_cast<int32_t>(keys.size()))] = 1 + pick(alphabet);
        if (pick(4) == 0) keys.insert(keys.begin(), 1 + pick(alphabet));
        return keys;
    }
    // A run of one short sequence again and again, with a tail.
    std::vector<int32_t> periodic(int32_t alphabet) {
        std::vector<int32_t> unit = fresh(1 + pick(3), alphabet), keys;
        for (int32_t k = 3 + pick(6); k > 0; k--) keys.insert(keys.end(), unit.begin(), unit.end());
        for (int32_t k = pick(3); k > 0; k--) keys.push_back(1 + pick(alphabet));
        return keys;
    }
};

pa_sequences s_random(unsigned seed) {
    s_maker m(seed);
    const int32_t alphabet = 3 + m.pick(12), blocks = 1 + m.pick(14);
    for (int32_t b = 0; b < blocks; b++) {
        int32_t kind = m.pick(5);
        if (kind <= 1 && !m.made.empty())
            m.block(m.like(m.made[m.pick(static_cast<int32_t>(m.made.size()))], alphabet));
        else if (kind == 2)
            m.block(m.periodic(alphabet));
        else
            m.block(m.fresh(3 + m.pick(20), alphabet));
    }
    return m.s;
}

// The choice under each rule of what an item saves.
void s_expect_same(const pa_sequences &s, unsigned seed) {
    for (kz::pa_profit profit : {s_saves, s_any, s_long})
        ASSERT_EQ(s_show(pa_choose_repeats(s, profit)), s_show(s_reference(s, profit)))
            << "seed " << seed << ", rule " << (profit == s_saves ? "saves" : profit == s_any ? "any" : "long")
            << ", blocks:\n" << s_show(s);
}

TEST(AbstractionChoice, TheSameAsTryingEveryPair) {
    for (unsigned seed = 1; seed <= 1000; seed++) s_expect_same(s_random(seed), seed);
}

// Keys are numbered for the whole compilation, so a small section late in
// a module has keys far larger than its text is long.
TEST(AbstractionChoice, KeysFarApartAsALateSectionHasThem) {
    for (unsigned seed = 1; seed <= 200; seed++) {
        pa_sequences s = s_random(seed);
        for (int32_t &key : s.keys)
            if (key > 0) key = 100000 + key * 1000;
        s_expect_same(s, seed);
    }
}

// Many copies of a few blocks: the groups are large enough to be worked
// through by their parts, and copies share blocks with other sequences.
TEST(AbstractionChoice, LargeGroupsAsTheSearchMakesThem) {
    for (unsigned seed = 1; seed <= 40; seed++) {
        s_maker m(seed);
        const int32_t alphabet = 4 + m.pick(4);
        std::vector<std::vector<int32_t>> bases;
        for (int32_t k = 0; k < 3; k++) bases.push_back(m.fresh(6 + m.pick(8), alphabet));
        for (int32_t b = 0; b < 60; b++) {
            const std::vector<int32_t> &base = bases[m.pick(3)];
            switch (m.pick(4)) {
            case 0: m.block(m.like(base, alphabet)); break;
            case 1: {
                std::vector<int32_t> twice = base;
                twice.insert(twice.end(), base.begin(), base.end());
                m.block(m.like(twice, alphabet));
                break;
            }
            case 2: m.block(m.periodic(alphabet)); break;
            default: m.block(base); break;
            }
        }
        s_expect_same(m.s, seed);
    }
}

// Long runs of a short sequence, as a function of one statement repeated
// has them: matches at every length at every pair of places of a period
// apart, most of which no choice takes. A run's period, its length and
// tail vary, as do two-word instructions and branches in its sequence, a
// shorter run of the same in another block (so that a group's places lie
// far apart) and blocks of other code around it.
TEST(AbstractionChoice, LongRunsOfOneSequence) {
    for (unsigned seed = 1; seed <= 60; seed++) {
        s_maker m(seed);
        const int32_t alphabet = 3 + m.pick(6);
        std::vector<int32_t> unit = m.fresh(1 + m.pick(4), alphabet);
        for (int32_t &key : unit)
            if (key < 0 || m.pick(6) == 0) key = 8 + m.pick(2);  // a branch, a two-word instruction
        const int32_t repeats = 12 + m.pick(160 / static_cast<int32_t>(unit.size()));
        auto run = [&](int32_t times) {
            std::vector<int32_t> keys;
            if (m.pick(2)) keys.push_back(1 + m.pick(alphabet));
            for (int32_t k = 0; k < times; k++) keys.insert(keys.end(), unit.begin(), unit.end());
            for (int32_t k = m.pick(4); k > 0; k--) keys.push_back(1 + m.pick(alphabet));
            return keys;
        };
        if (m.pick(3) == 0) m.block(m.fresh(5 + m.pick(10), alphabet));
        m.block(run(repeats));
        if (m.pick(2)) m.block(run(1 + m.pick(repeats)));
        if (m.pick(3) == 0) m.block(m.fresh(5 + m.pick(10), alphabet));
        s_expect_same(m.s, seed);
    }
}

// A block of one instruction thousands of times over (a long sum of one
// variable) would match itself at every pair of its places: it is left
// out, and the other blocks match as before.
TEST(AbstractionChoice, ALongRunOfOneKeyIsLeftOut) {
    s_maker m(7);
    const std::vector<int32_t> copy = m.fresh(12, 6);
    m.block(copy);
    m.block(std::vector<int32_t>(40000, 5));
    m.block(copy);
    std::vector<pa_found_item> found = pa_choose_repeats(m.s, s_any);
    ASSERT_FALSE(found.empty());
    for (const pa_found_item &it : found)
        for (const pa_found_occurrence &o : it.occurrences) EXPECT_NE(o.block, 1) << s_show(found);
    // Short enough, the same run matches itself.
    s_maker small(7);
    small.block(std::vector<int32_t>(40, 5));
    EXPECT_FALSE(pa_choose_repeats(small.s, s_any).empty());
    EXPECT_EQ(s_show(pa_choose_repeats(small.s, s_any)), s_show(s_reference(small.s, s_any)));
}

TEST(AbstractionChoice, NothingToMatch) {
    EXPECT_TRUE(pa_choose_repeats(pa_sequences{}, s_any).empty());
    pa_sequences s;
    for (int32_t key : {1, 2, 3, 4, 5, 6, 7, 8}) {
        s.keys.push_back(key);
        s.starts.push_back(1);
        s.ends.push_back(1);
    }
    s.blocks = {{0, 4}, {4, 8}};
    EXPECT_TRUE(pa_choose_repeats(s, s_any).empty());
}

}  // namespace
