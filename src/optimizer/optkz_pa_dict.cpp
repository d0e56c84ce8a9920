// Procedural abstraction's dictionary of matches, read off a suffix array,
// and the choice among its items.
//
// Why the pairs need not all be tried. Take the matches of one length L. Two
// places in different blocks make a match of length L exactly when their
// keys agree for at least L nodes, L is a place where a sequence may end,
// and they part before the next such place beyond L (the run is cut back to
// L). So the places whose first L keys are equal form a group (an interval
// of the suffix array); within it the places that still agree at the next
// end beyond L form a part (a subtree of the suffix tree below depth L), and
// every two places of different parts in different blocks match at L, and
// no others do. Two places p < q of one block at distance d whose keys
// agree for c nodes run over the lesser of c and d: when c < d they match
// at L as places of different blocks do, when they lie in different parts;
// when c >= d the keys from p repeat with period d, and they match at L
// when d lies between L and the next end beyond it, which is looked for
// from each place by its few distances, not by pairing it with every place
// of the same first key (a block of one instruction repeated has the square
// of its length of those). Items of one length take only occurrences of one
// group, so each group is worked through on its own, in the search's order,
// and the items of all groups are put in the order the search would have
// made them.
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
//
// Why most groups are never worked through. An item's unflagged
// occurrences share no node, so there are at most as many as the group has
// places, and at most one for every L nodes between its first place and its
// last, more one: that bounds what the group's items can save. The choice
// goes through the groups and the items made so far in the order of what
// they save (a group by its bound, ahead of the items that save as much),
// so a group is worked through before any item it could make is due, and
// every item is chosen or passed over in the order the whole dictionary
// would give. A group whose places each meet a node chosen already makes
// only items that are passed over, as each of its items has an unflagged
// occurrence at one of them; it is left as it is. So once a long run of one
// instruction has given its best item, which takes the run's nodes, the
// groups of its other lengths cost one look each.
#include "optimizer/optkz_pa_dict.h"

#include <algorithm>
#include <climits>
#include <queue>
#include <tuple>
#include <unordered_set>

namespace kz {

namespace {

// ---- the text: the blocks' keys in a row ----

struct pa_text {
    std::vector<int32_t> sym;       // each block ends in a symbol of its own
    std::vector<int32_t> block;     // the block of each index
    std::vector<int32_t> first_of;  // each block's first index; -1 for a block left out
    std::vector<int32_t> end_of;    // the index of each block's end symbol; -1 for a block left out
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
            t.end_of.push_back(-1);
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
        t.end_of.push_back(static_cast<int32_t>(t.sym.size()));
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

// The suffix array, each index's rank in it, and lcp[r]: the common length
// of the suffixes at ranks r - 1 and r.
struct pa_suffixes {
    std::vector<int32_t> sa, rank, lcp;
};

pa_suffixes s_suffixes(const pa_text &t) {
    pa_suffixes x;
    x.sa = s_suffix_array(t.sym, t.alphabet);
    const std::vector<int32_t> &s = t.sym;
    const int32_t n = static_cast<int32_t>(s.size());
    x.rank.resize(n);
    x.lcp.assign(n, 0);
    for (int32_t r = 0; r < n; r++) x.rank[x.sa[r]] = r;
    int32_t h = 0;
    for (int32_t i = 0; i < n; i++) {
        if (x.rank[i] == 0) {
            h = 0;
            continue;
        }
        int32_t j = x.sa[x.rank[i] - 1];
        while (i + h < n && j + h < n && s[i + h] == s[j + h]) h++;
        x.lcp[x.rank[i]] = h;
        if (h > 0) h--;
    }
    return x;
}

// The least or the greatest value of a range of an array, with values set
// one at a time.
template <bool greatest>
struct pa_range_tree {
    int32_t size = 0;
    std::vector<int32_t> v;

    static int32_t pick(int32_t a, int32_t b) { return greatest ? std::max(a, b) : std::min(a, b); }
    void init(const std::vector<int32_t> &values) {
        size = static_cast<int32_t>(values.size());
        v.assign(2 * static_cast<size_t>(size), 0);
        std::copy(values.begin(), values.end(), v.begin() + size);
        for (int32_t x = size - 1; x > 0; x--) v[x] = pick(v[2 * x], v[2 * x + 1]);
    }
    void set(int32_t x, int32_t value) {
        for (v[x += size] = value; x > 1; x >>= 1) v[x >> 1] = pick(v[x], v[x ^ 1]);
    }
    // Over [l, r).
    int32_t over(int32_t l, int32_t r) const {
        int32_t out = greatest ? INT32_MIN : INT32_MAX;
        for (l += size, r += size; l < r; l >>= 1, r >>= 1) {
            if (l & 1) out = pick(out, v[l++]);
            if (r & 1) out = pick(out, v[--r]);
        }
        return out;
    }
};

// ---- groups ----

// A pair as the search takes it: blocks and indices in them.
struct pa_pair_order {
    int32_t a, b, i, j;
    bool operator<(const pa_pair_order &o) const { return std::tie(a, b, i, j) < std::tie(o.a, o.b, o.i, o.j); }
};

// A node of the suffix tree: the suffixes of ranks [lb, rb) share `depth`
// keys, their parent's `parent`; the places among them, the first and the
// last of them in the text, and whether two of them lie in one block.
struct pa_node {
    int32_t lb, rb, depth, parent;
    int32_t places, low, high;
    bool same_block;
};

// What a node's suffixes add up to; `latest` is the greatest rank of a
// place with an earlier-ranked place of its block, its own rank then its
// block's earlier place's.
struct pa_sum {
    int32_t places = 0, low = INT32_MAX, high = -1, latest = -1;

    void add(const pa_sum &o) {
        places += o.places;
        low = std::min(low, o.low);
        high = std::max(high, o.high);
        latest = std::max(latest, o.latest);
    }
};

// The nodes of the suffix tree that hold two places or more, from the
// intervals of the suffix array's common lengths, each node's sums gathered
// from its children.
std::vector<pa_node> s_nodes(const pa_text &t, const pa_suffixes &x) {
    const int32_t n = static_cast<int32_t>(x.sa.size());
    // Each place's nearest earlier-ranked place of its block.
    std::vector<int32_t> before(n, -1), last_of(t.first_of.size(), -1);
    for (int32_t r = 0; r < n; r++) {
        const int32_t p = x.sa[r];
        if (!t.starts[p]) continue;
        before[r] = last_of[t.block[p]];
        last_of[t.block[p]] = r;
    }
    auto leaf = [&](int32_t r) {
        pa_sum sum;
        const int32_t p = x.sa[r];
        if (t.starts[p]) {
            sum.places = 1;
            sum.low = sum.high = p;
            sum.latest = before[r];
        }
        return sum;
    };
    struct open {
        int32_t depth, lb;
        pa_sum sum;
    };
    std::vector<pa_node> nodes;
    std::vector<open> stack{{0, 0, {}}};
    for (int32_t r = 1; r <= n; r++) {
        const int32_t here = r < n ? x.lcp[r] : -1;
        int32_t lb = r - 1;
        pa_sum carry = leaf(r - 1);
        while (stack.size() > 1 && here < stack.back().depth) {
            open node = stack.back();
            stack.pop_back();
            node.sum.add(carry);
            const int32_t parent = std::max(here, stack.back().depth);
            if (node.sum.places >= 2 && node.depth >= 3)
                nodes.push_back({node.lb, r, node.depth, parent, node.sum.places, node.sum.low, node.sum.high,
                                 node.sum.latest >= node.lb});
            carry = node.sum;
            lb = node.lb;
        }
        if (r < n && here > stack.back().depth)
            stack.push_back({here, lb, carry});
        else
            stack.back().sum.add(carry);
    }
    return nodes;
}

// ---- working through a group ----

// The places of one state by part: the first at or after an index whose
// part is not a given one.
struct pa_part_tree {
    int32_t size = 1;
    std::vector<int32_t> lo, hi;  // the least and greatest part below a node; lo INT_MAX when none

    void init(int32_t n) {
        for (size = 1; size < n;) size <<= 1;
        lo.assign(2 * size, INT_MAX);
        hi.assign(2 * size, INT_MIN);
    }
    // Every place present.
    void fill(const std::vector<int32_t> &parts) {
        init(static_cast<int32_t>(parts.size()));
        for (size_t x = 0; x < parts.size(); x++) lo[size + x] = hi[size + x] = parts[x];
        for (int32_t v = size - 1; v > 0; v--) {
            lo[v] = std::min(lo[2 * v], lo[2 * v + 1]);
            hi[v] = std::max(hi[2 * v], hi[2 * v + 1]);
        }
    }
    void set(int32_t x, int32_t part, bool present) {
        int32_t v = x + size;
        lo[v] = present ? part : INT_MAX;
        hi[v] = present ? part : INT_MIN;
        for (v >>= 1; v; v >>= 1) {
            const int32_t l = std::min(lo[2 * v], lo[2 * v + 1]), h = std::max(hi[2 * v], hi[2 * v + 1]);
            if (l == lo[v] && h == hi[v]) break;
            lo[v] = l;
            hi[v] = h;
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

// The places of a group in one block, [begin, end) of its places: the part
// most of them have, and the others, [minor_begin, minor_end) of the
// group's `minor`.
struct pa_block_run {
    int32_t block, begin, end;
    int32_t major, minor_begin, minor_end;
};

struct pa_group {
    unsigned length = 0;
    std::vector<int32_t> places;  // text indices, ascending
    std::vector<int32_t> part;
    bool parts = false;  // more than one part
    std::vector<pa_block_run> runs;
    std::vector<int32_t> run_of;  // each place's run
    std::vector<int32_t> minor;   // by run, its places not of its major part, ascending
    std::vector<std::pair<int32_t, int32_t>> same;  // the pairs of one block, in order, as places
};

// Each place of run b whose part is not `part`, ascending: a run of one
// instruction repeated has nearly all its places in one part, which two
// places of different blocks, or of one block that part before reaching
// each other, never match in.
template <typename F>
void s_each_of_other_parts(const pa_group &g, const pa_block_run &b, int32_t part, F &&f) {
    if (part == b.major) {
        for (int32_t k = b.minor_begin; k < b.minor_end; k++) f(g.minor[k]);
        return;
    }
    for (int32_t y = b.begin; y < b.end; y++)
        if (g.part[y] != part) f(y);
}

enum pa_state : uint8_t { s_free, s_taken, s_shared };

struct pa_sim_item {
    pa_pair_order made;
    int count = 2;
    std::vector<int32_t> received;  // places in the order received
    std::vector<uint8_t> overlap;
    std::vector<int32_t> held;  // the places it holds, ascending
};

struct pa_sim {
    const pa_text *t = nullptr;
    const pa_group *g = nullptr;
    int32_t n = 0;
    bool indexed = false;  // the places are kept by state in the trees
    std::vector<int32_t> item_of;  // the first item that received the place, or -1
    std::vector<int32_t> others;   // how many other items hold it
    std::vector<uint8_t> state;
    // The items made, the first `made` of `items` (whose records are kept
    // from group to group).
    std::vector<pa_sim_item> items;
    int32_t made = 0;
    std::vector<int32_t> next_other;  // the next place of another part
    pa_part_tree free_places, shared_places;
};

bool s_holds(const pa_sim &s, int32_t item, int32_t x) {
    if (s.item_of[x] == item) return true;
    if (s.others[x] == 0) return false;
    const std::vector<int32_t> &held = s.items[item].held;
    return std::binary_search(held.begin(), held.end(), x);
}

// A place's state once `item` receives it.
void s_set_state(pa_sim &s, int32_t x, int32_t item) {
    const pa_state now = s.item_of[x] == 0 ? s_taken : item == 0 ? s_shared : static_cast<pa_state>(s.state[x]);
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
// one of its places fewer than its length away (which lies in the same
// block, as each occurrence lies in its block).
bool s_overlaps(const pa_sim &s, int32_t item, int32_t x) {
    const std::vector<int32_t> &held = s.items[item].held;
    const int32_t length = static_cast<int32_t>(s.g->length), at = s.g->places[x];
    auto next = held.empty() || held.back() < x ? held.end() : std::lower_bound(held.begin(), held.end(), x);
    if (next != held.end() && s.g->places[*next] - at < length) return true;
    return next != held.begin() && at - s.g->places[*(next - 1)] < length;
}

void s_receive(pa_sim &s, int32_t item, int32_t x, bool overlap) {
    pa_sim_item &it = s.items[item];
    it.received.push_back(x);
    it.overlap.push_back(overlap);
    if (it.held.empty() || it.held.back() < x)
        it.held.push_back(x);
    else
        it.held.insert(std::upper_bound(it.held.begin(), it.held.end(), x), x);
    if (s.item_of[x] < 0)
        s.item_of[x] = item;
    else
        s.others[x]++;
    s_set_state(s, x, item);
}

pa_pair_order s_order(const pa_sim &s, int32_t x, int32_t y) {
    const pa_text &t = *s.t;
    const int32_t p = s.g->places[x], q = s.g->places[y];
    return {t.block[p], t.block[q], p - t.first_of[t.block[p]], q - t.first_of[t.block[q]]};
}

// One match of places x (the pair's first) and y.
void s_match(pa_sim &s, int32_t x, int32_t y) {
    const int32_t ix = s.item_of[x], iy = s.item_of[y];
    if (ix < 0 && iy < 0) {
        const int32_t item = s.made++;
        if (item == static_cast<int32_t>(s.items.size())) s.items.emplace_back();
        pa_sim_item &it = s.items[item];
        it.made = s_order(s, x, y);
        it.count = 2;
        it.received.clear();
        it.overlap.clear();
        it.held.clear();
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
}

// A pair that can change nothing: its places are held by the item that
// would take it.
bool s_settled(const pa_sim &s, int32_t x, int32_t y) {
    if (s.item_of[x] >= 0 && s.item_of[x] == s.item_of[y]) return true;
    const uint8_t a = s.state[x], b = s.state[y];
    return (a == s_taken && b != s_free) || (b == s_taken && a != s_free);
}

void s_visit(pa_sim &s, const pa_block_run &a, const pa_block_run &b) {
    for (int32_t x = a.begin; x < a.end; x++)
        s_each_of_other_parts(*s.g, b, s.g->part[x], [&](int32_t y) {
            if (!s_settled(s, x, y)) s_match(s, x, y);
        });
}

int32_t s_next_other(const pa_sim &s, int32_t from, int32_t part) {
    if (from >= s.n || s.g->part[from] != part) return from;
    return s.next_other[from];
}

// The pairs of the places of run k with those of later blocks, in the
// order of the later block, then the two places.
void s_pairs_with_later_blocks(pa_sim &s, int32_t k) {
    const pa_block_run a = s.g->runs[k];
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
        const pa_block_run &b = s.g->runs[s.g->run_of[next]];
        s_visit(s, a, b);
        from = b.end;
    }
}

// A group of this many places or fewer, or of this many blocks or fewer,
// takes every pair of places of different blocks in turn.
constexpr int32_t s_few_places = 24;
constexpr size_t s_few_blocks = 8;

void s_start(pa_sim &s, const pa_text &t, const pa_group &g) {
    s.t = &t;
    s.g = &g;
    s.n = static_cast<int32_t>(g.places.size());
    s.indexed = s.n > s_few_places && g.runs.size() > s_few_blocks;
    s.item_of.assign(s.n, -1);
    s.others.assign(s.n, 0);
    s.state.assign(s.n, s_free);
    s.made = 0;
    if (!s.indexed) return;
    s.next_other.assign(s.n, s.n);
    for (int32_t x = s.n - 2; x >= 0; x--)
        s.next_other[x] = g.part[x + 1] != g.part[x] ? x + 1 : s.next_other[x + 1];
    s.free_places.fill(g.part);
    s.shared_places.init(s.n);
}

// An item of the dictionary: the pair that made it, and its unflagged
// occurrences as text indices in its list order.
struct pa_made_item {
    pa_pair_order made;
    unsigned length;
    int count;
    int32_t first, end;  // the occurrences: [first, end) of those of all items
};

// The items of a group that save words, their occurrences put after
// those of the items made before.
void s_work_through(const pa_text &t, const pa_group &g, pa_sim &sim, pa_profit profit,
                    std::vector<pa_made_item> &items, std::vector<int32_t> &occurrences) {
    s_start(sim, t, g);
    size_t same = 0;
    const int32_t runs = static_cast<int32_t>(g.runs.size());
    for (int32_t k = 0; k < runs; k++) {
        for (; same < g.same.size() && g.run_of[g.same[same].first] == k; same++)
            s_match(sim, g.same[same].first, g.same[same].second);
        if (!g.parts) continue;
        if (sim.indexed)
            s_pairs_with_later_blocks(sim, k);
        else
            for (int32_t b = k + 1; b < runs; b++) s_visit(sim, g.runs[k], g.runs[b]);
    }
    for (int32_t k = 0; k < sim.made; k++) {
        const pa_sim_item &it = sim.items[k];
        if (profit(g.length, it.count) <= 0) continue;
        const int32_t first = static_cast<int32_t>(occurrences.size());
        // The first two stay in their order behind those received later,
        // newest first.
        for (size_t r = it.received.size(); r-- > 2;)
            if (!it.overlap[r]) occurrences.push_back(g.places[it.received[r]]);
        occurrences.push_back(g.places[it.received[0]]);
        occurrences.push_back(g.places[it.received[1]]);
        items.push_back({it.made, g.length, it.count, first, static_cast<int32_t>(occurrences.size())});
    }
}

// ---- the choice ----

// What waits in the order of the choice: a node of several lengths whose
// groups are still to be made, a group still to be worked through (each by
// what its items could save at the most, and its longest length), or an
// item (by what it saves, its length, the pair that made it).
enum pa_kind : uint8_t { s_node_entry, s_group_entry, s_item_entry };

struct pa_entry {
    long saves;
    unsigned length;
    pa_kind kind;
    int32_t index;
};

// A group: a node and a length; for a node entry, its least length.
struct pa_candidate {
    int32_t node;
    unsigned length;
    bool bounded_again;  // its bound counts its free places alone
};

// A group of this many places or more has its bound counted again from its
// free places before it is worked through.
constexpr int32_t s_places_to_count_again = 32;

struct pa_chooser {
    const pa_text *t = nullptr;
    const pa_suffixes *x = nullptr;
    pa_profit profit = nullptr;
    std::vector<pa_node> nodes;
    std::vector<pa_candidate> candidates;
    std::vector<pa_made_item> items;
    std::vector<int32_t> occurrences;  // of the items, as text indices
    // For each index, how many nodes from it on up to the first chosen one
    // or its block's end; by rank, that of each place (-1 for the others).
    std::vector<int32_t> free_run;
    pa_range_tree<true> free_by_rank;
    // The common length of any two suffixes, made when first asked.
    pa_range_tree<false> common;
    pa_sim sim;
    pa_group group;
    std::vector<int32_t> scratch, counts;
    std::vector<uint8_t> marks;  // by text index, all clear between uses

    // Decided first: more saved, then longer; a group ahead of the items
    // that save as much, as its own items come after it; items in the
    // order they were made.
    bool before(const pa_entry &a, const pa_entry &b) const {
        if (a.saves != b.saves) return a.saves > b.saves;
        if (a.length != b.length) return a.length > b.length;
        const bool ai = a.kind == s_item_entry, bi = b.kind == s_item_entry;
        if (ai != bi) return bi;
        if (ai) return items[a.index].made < items[b.index].made;
        return a.index < b.index || (a.index == b.index && a.kind < b.kind);
    }
    struct later {
        const pa_chooser *c;
        bool operator()(const pa_entry &a, const pa_entry &b) const { return c->before(b, a); }
    };
    std::priority_queue<pa_entry, std::vector<pa_entry>, later> queue{later{this}};
};

// The most a group's items could save: its unflagged occurrences are at
// most its places, and lie L nodes apart or more.
long s_bound(const pa_chooser &c, int32_t places, int32_t low, int32_t high, unsigned shortest, unsigned longest) {
    const int32_t count = std::min(places, (high - low) / static_cast<int32_t>(shortest) + 1);
    return c.profit(longest, count);
}

void s_push_group(pa_chooser &c, int32_t node, unsigned length) {
    const pa_node &v = c.nodes[node];
    const long saves = s_bound(c, v.places, v.low, v.high, length, length);
    if (saves <= 0) return;
    c.candidates.push_back({node, length, false});
    c.queue.push({saves, length, s_group_entry, static_cast<int32_t>(c.candidates.size() - 1)});
}

// Each node's groups: that of its own length, where it is the highest node
// of it, and when two of its places lie in one block, those of the ends
// along its edge, whose places repeat with a period (these wait behind a
// bound of them all).
void s_push_nodes(pa_chooser &c) {
    const pa_text &t = *c.t;
    for (int32_t k = 0; k < static_cast<int32_t>(c.nodes.size()); k++) {
        const pa_node &v = c.nodes[k];
        const int32_t top = s_cut(t, c.x->sa[v.lb], v.depth);
        if (top < 3 || top <= v.parent) continue;
        const int32_t least = std::max(v.parent + 1, 3);
        if (!v.same_block || s_cut(t, c.x->sa[v.lb], top - 1) < least) {
            s_push_group(c, k, static_cast<unsigned>(top));
            continue;
        }
        const long saves = s_bound(c, v.places, v.low, v.high, static_cast<unsigned>(least), static_cast<unsigned>(top));
        if (saves <= 0) continue;
        c.candidates.push_back({k, static_cast<unsigned>(least), false});
        c.queue.push({saves, static_cast<unsigned>(top), s_node_entry, static_cast<int32_t>(c.candidates.size() - 1)});
    }
}

void s_expand_node(pa_chooser &c, int32_t node, unsigned least) {
    const pa_node &v = c.nodes[node];
    const int32_t p = c.x->sa[v.lb];
    for (int32_t length = s_cut(*c.t, p, v.depth); length >= static_cast<int32_t>(least);
         length = s_cut(*c.t, p, length - 1))
        s_push_group(c, node, static_cast<unsigned>(length));
}

// Text indices between low and high put in order: by marks when they lie
// close together, as a run's places do.
void s_sort_places(pa_chooser &c, std::vector<int32_t> &places, int32_t low, int32_t high) {
    if (places.size() < 64 || static_cast<int64_t>(high) - low >= 8 * static_cast<int64_t>(places.size())) {
        std::sort(places.begin(), places.end());
        return;
    }
    if (c.marks.empty()) c.marks.assign(c.t->sym.size(), 0);
    for (int32_t p : places) c.marks[p] = 1;
    places.clear();
    for (int32_t p = low; p <= high; p++)
        if (c.marks[p]) {
            c.marks[p] = 0;
            places.push_back(p);
        }
}

// Whether a place of the node has `length` nodes free from it.
bool s_has_free_place(const pa_chooser &c, const pa_node &v, unsigned length) {
    return c.free_by_rank.over(v.lb, v.rb) >= static_cast<int32_t>(length);
}

// How many places of the node, `length` apart or more, have as many nodes
// free: the most occurrences an item of the group can still be chosen with.
int32_t s_free_count(pa_chooser &c, const pa_node &v, unsigned length) {
    std::vector<int32_t> &free = c.scratch;
    free.clear();
    for (int32_t r = v.lb; r < v.rb; r++) {
        const int32_t p = c.x->sa[r];
        if (c.t->starts[p] && c.free_run[p] >= static_cast<int32_t>(length)) free.push_back(p);
    }
    s_sort_places(c, free, v.low, v.high);
    int32_t count = 0;
    int64_t next = INT64_MIN;
    for (int32_t p : free)
        if (p >= next) {
            count++;
            next = static_cast<int64_t>(p) + length;
        }
    return count;
}

int32_t s_common(pa_chooser &c, int32_t p, int32_t q) {
    if (c.common.size == 0) c.common.init(c.x->lcp);
    const int32_t a = c.x->rank[p], b = c.x->rank[q];
    return c.common.over(std::min(a, b) + 1, std::max(a, b) + 1);
}

// Whether the keys from p and from q, two places of the node's block, agree
// for d nodes: up to the node's depth, when q is one of its places.
bool s_agree(pa_chooser &c, const pa_node &v, int32_t p, int32_t q, int32_t d) {
    if (d <= v.depth) return c.x->rank[q] >= v.lb && c.x->rank[q] < v.rb;
    return s_common(c, p, q) >= d;
}

// The pairs of one block of the group, in order: those of different parts
// that part before reaching each other, and those whose keys repeat from
// the first with the period of their distance, the distance between the
// length and the next end beyond it.
void s_pairs_in_blocks(pa_chooser &c, const pa_node &v, pa_group &g) {
    const pa_text &t = *c.t;
    const int32_t length = static_cast<int32_t>(g.length);
    std::vector<int32_t> &with = c.scratch;
    for (int32_t k = 0; k < static_cast<int32_t>(g.runs.size()); k++) {
        const pa_block_run &run = g.runs[k];
        if (run.end - run.begin < 2) continue;
        const int32_t first = t.first_of[run.block], stop = t.end_of[run.block];
        auto place = [&](int32_t q) {
            return static_cast<int32_t>(std::lower_bound(g.places.begin() + run.begin, g.places.begin() + run.end, q) -
                                        g.places.begin());
        };
        for (int32_t x = run.begin; x < run.end; x++) {
            const int32_t p = g.places[x];
            with.clear();
            int32_t d = length;
            for (; p + d <= stop && t.last_end[p + d - 1] == p + length - 1; d++)
                for (int32_t q : {p - d, p + d})
                    if (q >= first && q < stop && t.starts[q] && s_agree(c, v, p, q, d)) with.push_back(place(q));
            // Places of different parts agree for fewer nodes than reach
            // from p to its next end beyond the length (d now).
            const int32_t next_end = d;
            if (g.parts)
                s_each_of_other_parts(g, run, g.part[x], [&](int32_t y) {
                    const int32_t distance = std::abs(g.places[y] - p);
                    if (distance > v.depth && (distance >= next_end || s_common(c, p, g.places[y]) < distance))
                        with.push_back(y);
                });
            std::sort(with.begin(), with.end());
            for (int32_t y : with) g.same.push_back({x, y});
        }
    }
}

// The group of a node and a length: its places (those of the node's
// suffixes) by part and by block, and its pairs of one block.
void s_make_group(pa_chooser &c, const pa_node &v, unsigned length, pa_group &g) {
    const pa_text &t = *c.t;
    const pa_suffixes &x = *c.x;
    std::vector<int32_t> &part_by_rank = c.scratch;
    part_by_rank.assign(v.rb - v.lb, 0);
    g.length = length;
    g.places.clear();
    int32_t part = 0;
    for (int32_t k = v.lb; k < v.rb; k++) {
        if (k > v.lb && s_cut(t, x.sa[k], x.lcp[k]) == static_cast<int32_t>(length)) part++;
        part_by_rank[k - v.lb] = part;
        if (t.starts[x.sa[k]]) g.places.push_back(x.sa[k]);
    }
    s_sort_places(c, g.places, v.low, v.high);
    const int32_t n = static_cast<int32_t>(g.places.size());
    g.part.resize(n);
    for (int32_t y = 0; y < n; y++) g.part[y] = part_by_rank[x.rank[g.places[y]] - v.lb];
    g.parts = std::any_of(g.part.begin(), g.part.end(), [&](int32_t q) { return q != g.part.front(); });
    // The runs of one block, each with its most common part.
    g.runs.clear();
    g.run_of.resize(n);
    g.minor.clear();
    std::vector<int32_t> &count = c.counts;
    count.resize(part + 1, 0);
    for (int32_t begin = 0, end; begin < n; begin = end) {
        const int32_t block = t.block[g.places[begin]];
        for (end = begin; end < n && t.block[g.places[end]] == block; end++) {
            g.run_of[end] = static_cast<int32_t>(g.runs.size());
            count[g.part[end]]++;
        }
        int32_t major = g.part[begin];
        for (int32_t y = begin; y < end; y++)
            if (count[g.part[y]] > count[major]) major = g.part[y];
        for (int32_t y = begin; y < end; y++) count[g.part[y]] = 0;
        const int32_t minor_begin = static_cast<int32_t>(g.minor.size());
        for (int32_t y = begin; y < end; y++)
            if (g.part[y] != major) g.minor.push_back(y);
        g.runs.push_back({block, begin, end, major, minor_begin, static_cast<int32_t>(g.minor.size())});
    }
    g.same.clear();
    if (v.same_block) s_pairs_in_blocks(c, v, g);
}

// Whether every unflagged occurrence of the item is free.
bool s_all_free(const pa_chooser &c, const pa_made_item &item) {
    for (int32_t k = item.first; k < item.end; k++)
        if (c.free_run[c.occurrences[k]] < static_cast<int32_t>(item.length)) return false;
    return true;
}

void s_set_free_run(pa_chooser &c, int32_t p, int32_t run) {
    c.free_run[p] = run;
    if (c.t->starts[p]) c.free_by_rank.set(c.x->rank[p], run);
}

// The nodes of an occurrence are chosen: none is free, and those before it
// in its block are free up to it.
void s_take(pa_chooser &c, int32_t p, unsigned length) {
    for (int32_t at = p; at < p + static_cast<int32_t>(length); at++) s_set_free_run(c, at, 0);
    for (int32_t at = p - 1, first = c.t->first_of[c.t->block[p]]; at >= first && c.free_run[at] > p - at; at--)
        s_set_free_run(c, at, p - at);
}

void s_init_free(pa_chooser &c) {
    const pa_text &t = *c.t;
    const int32_t n = static_cast<int32_t>(t.sym.size());
    c.free_run.resize(n);
    for (int32_t p = 0; p < n; p++) c.free_run[p] = t.end_of[t.block[p]] - p;
    std::vector<int32_t> by_rank(n);
    for (int32_t r = 0; r < n; r++) by_rank[r] = t.starts[c.x->sa[r]] ? c.free_run[c.x->sa[r]] : -1;
    c.free_by_rank.init(by_rank);
}

// A group comes due: left when no place of it is free, put back behind a
// bound of its free places when that is lower, else worked through.
void s_group_due(pa_chooser &c, const pa_entry &e) {
    const pa_candidate candidate = c.candidates[e.index];
    const pa_node &v = c.nodes[candidate.node];
    if (!s_has_free_place(c, v, candidate.length)) return;
    if (!candidate.bounded_again && v.places >= s_places_to_count_again) {
        // An item has two unflagged occurrences at least.
        const int32_t free = s_free_count(c, v, candidate.length);
        const long saves = c.profit(candidate.length, free);
        if (free < 2 || saves <= 0) return;
        if (saves < e.saves) {
            c.candidates[e.index].bounded_again = true;
            c.queue.push({saves, e.length, s_group_entry, e.index});
            return;
        }
    }
    s_make_group(c, v, candidate.length, c.group);
    const size_t before = c.items.size();
    s_work_through(*c.t, c.group, c.sim, c.profit, c.items, c.occurrences);
    for (size_t k = before; k < c.items.size(); k++)
        c.queue.push({c.profit(c.items[k].length, c.items[k].count), c.items[k].length, s_item_entry,
                      static_cast<int32_t>(k)});
}

}  // namespace

std::vector<pa_found_item> pa_choose_repeats(const pa_sequences &s, pa_profit profit) {
    std::vector<pa_found_item> chosen;
    if (s.blocks.empty()) return chosen;
    const pa_text t = s_make_text(s);
    if (t.sym.empty()) return chosen;
    const pa_suffixes x = s_suffixes(t);
    pa_chooser c;
    c.t = &t;
    c.x = &x;
    c.profit = profit;
    c.nodes = s_nodes(t, x);
    s_init_free(c);
    s_push_nodes(c);
    while (!c.queue.empty()) {
        const pa_entry e = c.queue.top();
        c.queue.pop();
        if (e.kind == s_node_entry) {
            const pa_candidate candidate = c.candidates[e.index];
            if (s_has_free_place(c, c.nodes[candidate.node], candidate.length))
                s_expand_node(c, candidate.node, candidate.length);
        } else if (e.kind == s_group_entry) {
            s_group_due(c, e);
        } else {
            const pa_made_item &item = c.items[e.index];
            if (!s_all_free(c, item)) continue;
            pa_found_item found{item.length, item.count, {}};
            for (int32_t at = item.first; at < item.end; at++) {
                const int32_t p = c.occurrences[at], k = t.block[p];
                found.occurrences.push_back({k, s.blocks[k].first + p - t.first_of[k]});
                s_take(c, p, item.length);
            }
            chosen.push_back(std::move(found));
        }
    }
    return chosen;
}

}  // namespace kz
