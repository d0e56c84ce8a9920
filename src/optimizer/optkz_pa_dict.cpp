// Procedural abstraction's dictionary of matches, read off a suffix array.
//
// Why the pairs need not all be tried. Take the matches of one length L.
// Two places in different blocks make a match of length L exactly when
// their keys agree for at least L nodes, L is a place where a sequence may
// end, and they part before the next such place beyond L (the run is cut
// back to L). So the places whose first L keys are equal form a group;
// within it the places that still agree at the next end beyond L form a
// part (a subtree of the suffix tree below depth L), and every two places
// of different parts in different blocks match at L, and no others do.
// Places of one block are capped by each other's first node and are taken
// pair by pair, as the search takes them. Items of one length take only
// occurrences of one group, so each group is worked through on its own, in
// the search's order, and the items of all groups are put in the order the
// search would have made them.
//
// Within a group most pairs cannot change anything: a pair whose two places
// the same item received first is in that item already, and once the
// group's first item (which wins every choice, being the oldest) holds a
// place, a pair of it with a place that item received first adds nothing.
// The places are therefore kept by state: taken by the first item
// (`s_taken`), first received by another item and held by the first as well
// (`s_shared`), or neither (`s_free`); a block of the later ones is visited
// only when it has a free place, a shared one that meets a place of the
// visiting block that is not taken, or the first place of another part
// that a free place of the visiting block has not met yet.
#include "optimizer/optkz_pa_dict.h"

#include <algorithm>
#include <climits>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace kz {

namespace {

// ---- the text: the blocks' keys in a row ----

struct pa_text {
    std::vector<int32_t> sym;       // each block ends in a symbol of its own
    std::vector<int32_t> block;     // the block of each index
    std::vector<int32_t> first_of;  // each block's first index; -1 for a block left out
    std::vector<int32_t> last_end;  // the last index at or before this one in its block where a run may end, or -1
    std::vector<uint8_t> starts;
    int32_t alphabet = 0;
};

// A block in which the places where sequences start pair up, one key with
// itself, more than this many times is left out: a block of a long run of
// one instruction (a sum of thousands of equal terms, say) has matches of
// every length at every pair of its places, a dictionary that grows with
// the square of the block, which the search it stands for ran out of
// memory making.
constexpr int64_t s_most_pairs_in_a_block = 1000000;

bool s_too_many_pairs(const pa_sequences &s, std::pair<int32_t, int32_t> block) {
    std::vector<int32_t> keys;
    for (int32_t at = block.first; at < block.second; at++)
        if (s.starts[at]) keys.push_back(s.keys[at]);
    std::sort(keys.begin(), keys.end());
    int64_t pairs = 0;
    for (size_t x = 0, y; x < keys.size(); x = y) {
        for (y = x; y < keys.size() && keys[y] == keys[x]; y++) {
        }
        pairs += static_cast<int64_t>(y - x) * static_cast<int64_t>(y - x - 1) / 2;
    }
    return pairs > s_most_pairs_in_a_block;
}

// Keys are symbols as they stand; a node's own (negative) key and each
// block's end take symbols above them.
pa_text s_make_text(const pa_sequences &s) {
    pa_text t;
    int32_t top = 0, own = 0;
    for (int32_t key : s.keys) {
        top = std::max(top, key);
        own = std::max(own, -key);
    }
    size_t total = s.keys.size() + s.blocks.size();
    t.sym.reserve(total);
    t.block.reserve(total);
    t.last_end.reserve(total);
    t.starts.reserve(total);
    for (size_t k = 0; k < s.blocks.size(); k++) {
        const auto [first, end] = s.blocks[k];
        if (s_too_many_pairs(s, s.blocks[k])) {
            t.first_of.push_back(-1);
            continue;
        }
        t.first_of.push_back(static_cast<int32_t>(t.sym.size()));
        int32_t last = -1;
        for (int32_t at = first; at < end; at++) {
            if (s.ends[at]) last = static_cast<int32_t>(t.sym.size());
            int32_t key = s.keys[at];
            t.sym.push_back(key >= 0 ? key : top - key);
            t.block.push_back(static_cast<int32_t>(k));
            t.last_end.push_back(last);
            t.starts.push_back(s.starts[at]);
        }
        t.sym.push_back(top + own + 1 + static_cast<int32_t>(k));
        t.block.push_back(static_cast<int32_t>(k));
        t.last_end.push_back(-1);
        t.starts.push_back(0);
    }
    t.alphabet = top + own + 1 + static_cast<int32_t>(s.blocks.size());
    return t;
}

// The length of a run from p of `run` nodes once cut back to where a
// sequence may end.
int32_t s_cut(const pa_text &t, int32_t p, int32_t run) {
    if (run <= 0) return 0;
    int32_t e = t.last_end[p + run - 1];
    return e >= p ? e - p + 1 : 0;
}

// The text's symbols numbered from 0 in their order, when the keys, which
// are numbered for the whole compilation, would make the first counting
// sort far longer than the text (a module of many small code sections):
// the order of the suffixes is the same. False when the text stays.
bool s_dense_symbols(const std::vector<int32_t> &text, int32_t &alphabet, std::vector<int32_t> &dense) {
    if (static_cast<size_t>(alphabet) <= 8 * text.size()) return false;
    std::vector<int32_t> used(text);
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    dense.reserve(text.size());
    for (int32_t c : text)
        dense.push_back(static_cast<int32_t>(std::lower_bound(used.begin(), used.end(), c) - used.begin()));
    alphabet = static_cast<int32_t>(used.size());
    return true;
}

// Suffix array by prefix doubling (the text ends every block in a symbol of
// its own, so it takes as many rounds as the longest block has bits).
std::vector<int32_t> s_suffix_array(const std::vector<int32_t> &text, int32_t alphabet) {
    std::vector<int32_t> dense;
    const std::vector<int32_t> &s = s_dense_symbols(text, alphabet, dense) ? dense : text;
    const int32_t n = static_cast<int32_t>(s.size());
    std::vector<int32_t> sa(n), rank(s), next(n), count(std::max(alphabet, n) + 1, 0);
    for (int32_t c : s) count[c + 1]++;
    for (int32_t c = 0; c < alphabet; c++) count[c + 1] += count[c];
    for (int32_t i = 0; i < n; i++) sa[count[s[i]]++] = i;
    // Ranks from 0 by the first symbol.
    int32_t classes = 0;
    for (int32_t r = 0; r < n; r++) {
        if (r > 0 && s[sa[r]] != s[sa[r - 1]]) classes++;
        rank[sa[r]] = classes;
    }
    classes++;
    for (int32_t k = 1; classes < n; k <<= 1) {
        // By the second half first (those without one come first), then
        // stably by the first.
        int32_t p = 0;
        for (int32_t i = std::max(0, n - k); i < n; i++) next[p++] = i;
        for (int32_t r = 0; r < n; r++)
            if (sa[r] >= k) next[p++] = sa[r] - k;
        std::fill(count.begin(), count.begin() + classes + 1, 0);
        for (int32_t i = 0; i < n; i++) count[rank[i] + 1]++;
        for (int32_t c = 0; c < classes; c++) count[c + 1] += count[c];
        for (int32_t r = 0; r < n; r++) sa[count[rank[next[r]]]++] = next[r];
        auto second = [&](int32_t i) { return i + k < n ? rank[i + k] : -1; };
        next[sa[0]] = 0;
        classes = 1;
        for (int32_t r = 1; r < n; r++) {
            int32_t a = sa[r - 1], b = sa[r];
            if (rank[a] != rank[b] || second(a) != second(b)) classes++;
            next[b] = classes - 1;
        }
        rank.swap(next);
    }
    return sa;
}

// lcp[r]: the common length of the suffixes at ranks r - 1 and r.
std::vector<int32_t> s_lcp(const std::vector<int32_t> &s, const std::vector<int32_t> &sa) {
    const int32_t n = static_cast<int32_t>(s.size());
    std::vector<int32_t> rank(n), lcp(n, 0);
    for (int32_t r = 0; r < n; r++) rank[sa[r]] = r;
    int32_t h = 0;
    for (int32_t i = 0; i < n; i++) {
        if (rank[i] == 0) {
            h = 0;
            continue;
        }
        int32_t j = sa[rank[i] - 1];
        while (i + h < n && j + h < n && s[i + h] == s[j + h]) h++;
        lcp[rank[i]] = h;
        if (h > 0) h--;
    }
    return lcp;
}

// ---- groups ----

// A pair as the search takes it: blocks and indices in them.
struct pa_pair_order {
    int32_t a, b, i, j;
    bool operator<(const pa_pair_order &o) const { return std::tie(a, b, i, j) < std::tie(o.a, o.b, o.i, o.j); }
};

struct pa_group {
    unsigned length = 0;
    std::vector<int32_t> places;  // text indices, ascending
    std::vector<int32_t> part;
    std::vector<std::pair<int32_t, int32_t>> same;  // pairs of one block: (i, j) as text indices
};

struct pa_groups {
    std::vector<pa_group> list;
    // By length and a hash of the first nodes: the groups, for the pairs of
    // one block to find theirs.
    std::unordered_map<uint64_t, std::vector<int32_t>> by_hash;
    std::vector<uint64_t> prefix, power;
};

void s_hashes(pa_groups &g, const pa_text &t) {
    const uint64_t base = 0x9E3779B97F4A7C15ull;
    g.prefix.assign(t.sym.size() + 1, 0);
    g.power.assign(t.sym.size() + 1, 1);
    for (size_t i = 0; i < t.sym.size(); i++) {
        g.prefix[i + 1] = g.prefix[i] * base + static_cast<uint64_t>(t.sym[i]) + 1;
        g.power[i + 1] = g.power[i] * base;
    }
}

uint64_t s_hash(const pa_groups &g, int32_t p, int32_t length) {
    uint64_t h = g.prefix[p + length] - g.prefix[p] * g.power[length];
    return h ^ (static_cast<uint64_t>(length) * 0xC2B2AE3D27D4EB4Full);
}

// The group of the places whose first `length` keys are those at p, made
// when there is none.
int32_t s_group_of(pa_groups &g, const pa_text &t, int32_t p, int32_t length) {
    std::vector<int32_t> &candidates = g.by_hash[s_hash(g, p, length)];
    for (int32_t c : candidates) {
        const pa_group &group = g.list[c];
        int32_t q = group.places.empty() ? group.same.front().first : group.places.front();
        if (group.length == static_cast<unsigned>(length) &&
            std::equal(t.sym.begin() + p, t.sym.begin() + p + length, t.sym.begin() + q))
            return c;
    }
    g.list.emplace_back();
    g.list.back().length = static_cast<unsigned>(length);
    candidates.push_back(static_cast<int32_t>(g.list.size() - 1));
    return candidates.back();
}

// The groups whose places in different blocks match: every interval of
// the suffix array of common length d (a node of the suffix tree) whose
// cut length L is above its parent's length is the group of length L.
void s_cross_groups(pa_groups &g, const pa_text &t, const std::vector<int32_t> &sa, const std::vector<int32_t> &lcp) {
    struct open {
        int32_t depth, lb;
    };
    const int32_t n = static_cast<int32_t>(sa.size());
    // The next rank whose suffix lies in another block: an interval within
    // one block has no pairs of different blocks (the pairs of one block
    // make their own groups).
    std::vector<int32_t> other(n, n);
    for (int32_t r = n - 2; r >= 0; r--)
        other[r] = t.block[sa[r + 1]] != t.block[sa[r]] ? r + 1 : other[r + 1];
    std::vector<open> stack{{0, 0}};
    for (int32_t r = 1; r <= n; r++) {
        int32_t here = r < n ? lcp[r] : -1;
        int32_t lb = r - 1;
        while (stack.size() > 1 && here < stack.back().depth) {
            open node = stack.back();
            stack.pop_back();
            lb = node.lb;
            int32_t parent = std::max(here, stack.back().depth);
            int32_t length = s_cut(t, sa[node.lb], node.depth);
            if (length < 3 || length <= parent || other[node.lb] >= r) continue;
            pa_group group;
            group.length = static_cast<unsigned>(length);
            int32_t part = 0;
            std::vector<std::pair<int32_t, int32_t>> places;
            for (int32_t k = node.lb; k < r; k++) {
                if (k > node.lb && s_cut(t, sa[k], lcp[k]) == length) part++;
                if (t.starts[sa[k]]) places.push_back({sa[k], part});
            }
            if (places.size() < 2) continue;
            std::sort(places.begin(), places.end());
            for (const auto &[p, q] : places) {
                group.places.push_back(p);
                group.part.push_back(q);
            }
            g.by_hash[s_hash(g, places.front().first, length)].push_back(static_cast<int32_t>(g.list.size()));
            g.list.push_back(std::move(group));
        }
        if (r < n && here > stack.back().depth) stack.push_back({here, lb});
    }
}

// The pairs of places of one block that match: each pair of equal first
// keys, taken both ways, the run stopping at the other's first node.
void s_same_block_pairs(pa_groups &g, const pa_text &t, const pa_sequences &s) {
    std::vector<std::pair<int32_t, int32_t>> starts;  // (key, index in the block)
    for (size_t k = 0; k < s.blocks.size(); k++) {
        if (t.first_of[k] < 0) continue;
        const int32_t *keys = s.keys.data() + s.blocks[k].first;
        const int32_t size = s.blocks[k].second - s.blocks[k].first, base = t.first_of[k];
        starts.clear();
        for (int32_t at = 0; at < size; at++)
            if (t.starts[base + at]) starts.push_back({keys[at], at});
        std::sort(starts.begin(), starts.end());
        for (size_t x = 0; x < starts.size(); x++)
            for (size_t y = x + 1; y < starts.size() && starts[y].first == starts[x].first; y++) {
                const int32_t i = starts[x].second, j = starts[y].second;
                int32_t run = 0;
                while (run < j - i && j + run < size && keys[i + run] == keys[j + run]) run++;
                for (const auto &[p, q] : {std::pair{i, j}, std::pair{j, i}}) {
                    int32_t length = s_cut(t, base + p, run);
                    if (length < 3) continue;
                    g.list[s_group_of(g, t, base + p, length)].same.push_back({base + p, base + q});
                }
            }
    }
}

// ---- working through a group ----

// The places of one state by part: the first at or after an index whose
// part is not a given one.
struct pa_part_tree {
    int32_t size = 1;
    std::vector<int32_t> lo, hi;  // the least and greatest part below a node; lo INT_MAX when none

    void init(int32_t n) {
        while (size < n) size <<= 1;
        lo.assign(2 * size, INT_MAX);
        hi.assign(2 * size, INT_MIN);
    }
    void set(int32_t x, int32_t part, bool present) {
        int32_t v = x + size;
        lo[v] = present ? part : INT_MAX;
        hi[v] = present ? part : INT_MIN;
        for (v >>= 1; v; v >>= 1) {
            lo[v] = std::min(lo[2 * v], lo[2 * v + 1]);
            hi[v] = std::max(hi[2 * v], hi[2 * v + 1]);
        }
    }
    bool fits(int32_t v, int32_t other_than) const {
        return lo[v] != INT_MAX && !(other_than >= 0 && lo[v] == other_than && hi[v] == other_than);
    }
    // -1 when there is none; other_than -1 takes any part.
    int32_t first(int32_t from, int32_t other_than) const { return find(1, 0, size, from, other_than); }
    int32_t find(int32_t v, int32_t l, int32_t r, int32_t from, int32_t other_than) const {
        if (r <= from || !fits(v, other_than)) return -1;
        if (r - l == 1) return l;
        int32_t m = (l + r) / 2;
        int32_t found = find(2 * v, l, m, from, other_than);
        return found >= 0 ? found : find(2 * v + 1, m, r, from, other_than);
    }
};

enum pa_state : uint8_t { s_free, s_taken, s_shared };

struct pa_sim_item {
    pa_pair_order made;
    int count = 2;
    std::vector<int32_t> received;  // places in the order received
    std::vector<uint8_t> overlap;
};

struct pa_block_run {
    int32_t block, begin, end;  // places [begin, end)
};

struct pa_sim {
    const pa_text *t = nullptr;
    const pa_group *g = nullptr;
    int32_t n = 0;
    bool indexed = false;  // the places are kept by state in the trees
    std::vector<int32_t> item_of;  // the first item that received the place, or -1
    std::vector<uint8_t> state;
    // The places an item holds that another item received first.
    std::unordered_set<uint64_t> also_held;
    std::vector<pa_sim_item> items;
    std::vector<pa_block_run> runs;
    std::vector<int32_t> run_of;
    std::vector<int32_t> next_other;  // the next place of another part
    pa_part_tree free_places, shared_places;
};

uint64_t s_held_key(int32_t item, int32_t x) { return static_cast<uint64_t>(item) << 32 | static_cast<uint32_t>(x); }

bool s_holds(const pa_sim &s, int32_t item, int32_t x) {
    return s.item_of[x] == item || (!s.also_held.empty() && s.also_held.count(s_held_key(item, x)) != 0);
}

void s_refresh(pa_sim &s, int32_t x) {
    pa_state now = s.item_of[x] == 0 ? s_taken : s.item_of[x] > 0 && s_holds(s, 0, x) ? s_shared : s_free;
    if (now == s.state[x]) return;
    if (s.indexed) {
        const int32_t part = s.g->part[x];
        if (s.state[x] == s_free) s.free_places.set(x, part, false);
        if (s.state[x] == s_shared) s.shared_places.set(x, part, false);
        if (now == s_free) s.free_places.set(x, part, true);
        if (now == s_shared) s.shared_places.set(x, part, true);
    }
    s.state[x] = now;
}

// Whether an occurrence at x would share a node with one the item holds:
// one of its places in the same block fewer than its length away.
bool s_overlaps(const pa_sim &s, int32_t item, int32_t x) {
    const pa_block_run &run = s.runs[s.run_of[x]];
    const int32_t length = static_cast<int32_t>(s.g->length), at = s.g->places[x];
    for (int32_t y = x - 1; y >= run.begin && at - s.g->places[y] < length; y--)
        if (s_holds(s, item, y)) return true;
    for (int32_t y = x + 1; y < run.end && s.g->places[y] - at < length; y++)
        if (s_holds(s, item, y)) return true;
    return false;
}

void s_receive(pa_sim &s, int32_t item, int32_t x, bool overlap) {
    pa_sim_item &it = s.items[item];
    it.received.push_back(x);
    it.overlap.push_back(overlap);
    if (s.item_of[x] < 0)
        s.item_of[x] = item;
    else
        s.also_held.insert(s_held_key(item, x));
}

// One match of places x (the pair's first) and y.
void s_match(pa_sim &s, int32_t x, int32_t y, const pa_pair_order &order) {
    const int32_t ix = s.item_of[x], iy = s.item_of[y];
    if (ix < 0 && iy < 0) {
        const int32_t item = static_cast<int32_t>(s.items.size());
        s.items.push_back({order, 2, {}, {}});
        s_receive(s, item, x, false);
        s_receive(s, item, y, false);
    } else {
        const int32_t item = ix < 0 ? iy : iy < 0 ? ix : std::min(ix, iy);
        for (int32_t z : {x, y}) {
            if (s_holds(s, item, z)) continue;
            bool overlap = s_overlaps(s, item, z);
            s_receive(s, item, z, overlap);
            if (!overlap) s.items[item].count++;
        }
    }
    s_refresh(s, x);
    s_refresh(s, y);
}

// A pair that can change nothing: its places are held by the item that
// would take it.
bool s_settled(const pa_sim &s, int32_t x, int32_t y) {
    if (s.item_of[x] >= 0 && s.item_of[x] == s.item_of[y]) return true;
    const uint8_t a = s.state[x], b = s.state[y];
    return (a == s_taken && b != s_free) || (b == s_taken && a != s_free);
}

pa_pair_order s_order(const pa_sim &s, int32_t x, int32_t y) {
    const pa_text &t = *s.t;
    const int32_t p = s.g->places[x], q = s.g->places[y];
    return {t.block[p], t.block[q], p - t.first_of[t.block[p]], q - t.first_of[t.block[q]]};
}

void s_visit(pa_sim &s, const pa_block_run &a, const pa_block_run &b) {
    for (int32_t x = a.begin; x < a.end; x++)
        for (int32_t y = b.begin; y < b.end; y++)
            if (s.g->part[x] != s.g->part[y] && !s_settled(s, x, y)) s_match(s, x, y, s_order(s, x, y));
}

int32_t s_next_other(const pa_sim &s, int32_t from, int32_t part) {
    if (from >= s.n || s.g->part[from] != part) return from;
    return s.next_other[from];
}

// The pairs of the places of run k with those of later blocks, in the
// order of the later block, then the two places.
void s_pairs_with_later_blocks(pa_sim &s, int32_t k) {
    const pa_block_run a = s.runs[k];
    int32_t one_part = s.g->part[a.begin];
    for (int32_t x = a.begin; x < a.end; x++)
        if (s.g->part[x] != one_part) one_part = -1;
    for (int32_t from = a.end; from < s.n;) {
        int32_t next = s.free_places.first(from, one_part);
        if (next < 0) next = s.n;
        bool settled = true;
        for (int32_t x = a.begin; x < a.end; x++) {
            if (s.state[x] != s_taken) settled = false;
            if (s.state[x] == s_free) next = std::min(next, s_next_other(s, from, s.g->part[x]));
        }
        if (!settled) {
            int32_t shared = s.shared_places.first(from, one_part);
            if (shared >= 0) next = std::min(next, shared);
        }
        if (next >= s.n) break;
        const pa_block_run &b = s.runs[s.run_of[next]];
        s_visit(s, a, b);
        from = b.end;
    }
}

// A group of this many places or fewer takes every pair in turn.
constexpr int32_t s_few_places = 24;

void s_start(pa_sim &s, const pa_text &t, const pa_group &g) {
    s.t = &t;
    s.g = &g;
    s.n = static_cast<int32_t>(g.places.size());
    s.indexed = s.n > s_few_places;
    s.item_of.assign(s.n, -1);
    s.state.assign(s.n, s_free);
    s.also_held.clear();
    s.items.clear();
    s.runs.clear();
    s.run_of.resize(s.n);
    for (int32_t x = 0; x < s.n; x++) {
        int32_t block = t.block[g.places[x]];
        if (s.runs.empty() || s.runs.back().block != block) s.runs.push_back({block, x, x});
        s.runs.back().end = x + 1;
        s.run_of[x] = static_cast<int32_t>(s.runs.size() - 1);
    }
    if (!s.indexed) return;
    s.next_other.assign(s.n, s.n);
    for (int32_t x = s.n - 2; x >= 0; x--)
        s.next_other[x] = g.part[x + 1] != g.part[x] ? x + 1 : s.next_other[x + 1];
    s.free_places.init(s.n);
    s.shared_places.init(s.n);
    for (int32_t x = 0; x < s.n; x++) s.free_places.set(x, g.part[x], true);
}

struct pa_made_item {
    pa_pair_order made;
    pa_found_item item;
};

// A group of pairs of one block alone: their places, of one part.
void s_places_of_pairs(pa_group &g) {
    for (const auto &[p, q] : g.same) {
        g.places.push_back(p);
        g.places.push_back(q);
    }
    std::sort(g.places.begin(), g.places.end());
    g.places.erase(std::unique(g.places.begin(), g.places.end()), g.places.end());
    g.part.assign(g.places.size(), 0);
}

void s_work_through(const pa_sequences &s, const pa_text &t, pa_group &g, pa_sim &sim,
                    bool (*keep)(unsigned, int), std::vector<pa_made_item> &out) {
    std::sort(g.same.begin(), g.same.end());
    if (g.places.empty()) s_places_of_pairs(g);
    s_start(sim, t, g);
    bool parts = std::any_of(g.part.begin(), g.part.end(), [&](int32_t p) { return p != g.part.front(); });
    auto place = [&](int32_t p) {
        return static_cast<int32_t>(std::lower_bound(g.places.begin(), g.places.end(), p) - g.places.begin());
    };
    size_t same = 0;
    const int32_t runs = static_cast<int32_t>(sim.runs.size());
    for (int32_t k = 0; k < runs; k++) {
        for (; same < g.same.size() && t.block[g.same[same].first] == sim.runs[k].block; same++) {
            int32_t x = place(g.same[same].first), y = place(g.same[same].second);
            s_match(sim, x, y, s_order(sim, x, y));
        }
        if (!parts) continue;
        if (sim.indexed)
            s_pairs_with_later_blocks(sim, k);
        else
            for (int32_t b = k + 1; b < runs; b++) s_visit(sim, sim.runs[k], sim.runs[b]);
    }
    for (pa_sim_item &it : sim.items) {
        if (!keep(g.length, it.count)) continue;
        pa_made_item made{it.made, {g.length, it.count, {}}};
        // The first two stay in their order behind those received later,
        // newest first.
        std::vector<pa_found_occurrence> &list = made.item.occurrences;
        auto occurrence = [&](size_t r) {
            int32_t p = g.places[it.received[r]], k = t.block[p];
            return pa_found_occurrence{k, s.blocks[k].first + p - t.first_of[k], r >= 2 && it.overlap[r] != 0};
        };
        for (size_t r = it.received.size(); r-- > 2;) list.push_back(occurrence(r));
        list.push_back(occurrence(0));
        list.push_back(occurrence(1));
        out.push_back(std::move(made));
    }
}

}  // namespace

std::vector<pa_found_item> pa_find_repeats(const pa_sequences &s, bool (*keep)(unsigned length, int count)) {
    std::vector<pa_found_item> dictionary;
    if (s.blocks.empty()) return dictionary;
    pa_text t = s_make_text(s);
    pa_groups g;
    s_hashes(g, t);
    {
        std::vector<int32_t> sa = s_suffix_array(t.sym, t.alphabet);
        std::vector<int32_t> lcp = s_lcp(t.sym, sa);
        s_cross_groups(g, t, sa, lcp);
    }
    s_same_block_pairs(g, t, s);
    g.by_hash = {};
    g.prefix = {};
    g.power = {};
    std::vector<pa_made_item> made;
    pa_sim sim;
    for (pa_group &group : g.list) {
        s_work_through(s, t, group, sim, keep, made);
        group = pa_group{};
    }
    std::sort(made.begin(), made.end(), [](const pa_made_item &a, const pa_made_item &b) {
        if (a.item.length != b.item.length) return a.item.length > b.item.length;
        return a.made < b.made;
    });
    dictionary.reserve(made.size());
    for (pa_made_item &m : made) dictionary.push_back(std::move(m.item));
    return dictionary;
}

}  // namespace kz
