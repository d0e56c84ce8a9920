// Data-flow analysis: bit sets, the reference maps, reaching definitions,
// use-definition chains, and the definitions and uses of each node.
#include "optimizer/optkz_dfa.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "codegen/genkz.h"
#include "codegen/genkztmp.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "frontend/symtbl.h"
#include "optimizer/optkz_block.h"
#include "optimizer/optkz_peephole.h"

namespace kz {

namespace {

template <class T> T *s_new_record() {
    T *r = static_cast<T *>(calloc(1, sizeof(T)));
    KZ_ASSERT(r != nullptr && "out of memory in the data-flow analysis");
    return r;
}

// Grows the set to at least n words, the new ones zero. The allocation at
// least doubles, so a set filled bit by bit is reallocated a logarithmic
// number of times rather than once per word.
void s_grow(bitset *s, uint32_t n) {
    if (s->nwords >= n) return;
    if (s->capacity < n) {
        uint32_t capacity = s->capacity * 2 > n ? s->capacity * 2 : n;
        uint32_t *bits;
        if (s->inline_words) {
            bits = static_cast<uint32_t *>(malloc(capacity * sizeof(uint32_t)));
            KZ_ASSERT(bits != nullptr && "out of memory in the data-flow analysis");
            if (s->nwords) memcpy(bits, s->bits, s->nwords * sizeof(uint32_t));
            s->inline_words = false;
        } else {
            bits = static_cast<uint32_t *>(realloc(s->bits, capacity * sizeof(uint32_t)));
            KZ_ASSERT(bits != nullptr && "out of memory in the data-flow analysis");
        }
        s->bits = bits;
        s->capacity = capacity;
    }
    memset(s->bits + s->nwords, 0, (n - s->nwords) * sizeof(uint32_t));
    s->nwords = n;
}

// An empty set with room for n words, in the set's own allocation.
bitset *s_alloc_bitset_words(uint32_t n) {
    static_assert(sizeof(bitset) % alignof(uint32_t) == 0);
    bitset *s = static_cast<bitset *>(malloc(sizeof(bitset) + n * sizeof(uint32_t)));
    KZ_ASSERT(s != nullptr && "out of memory in the data-flow analysis");
    s->nwords = 0;
    s->capacity = n;
    s->bits = reinterpret_cast<uint32_t *>(s + 1);
    s->inline_words = true;
    return s;
}

}  // namespace

// The reaching definitions of one function, kept sparse: a definition
// reaches only as far as the next definition of its byte or flag, so most
// blocks are reached by few of the function's definitions, and a set of all
// of them per block (let alone per node) would grow with the square of the
// function. Each block keeps the numbers of the definitions that reach its
// entry, in ascending order; within a block the chains are found by walking
// its nodes.
struct dfa_reach {
    basic_block *blocks;
    std::unordered_map<const basic_block *, uint32_t> index;  // a block's place in the list
    std::vector<std::vector<uint32_t>> in;                    // by place: the definitions reaching the entry
    // By definition: what it kills, a key shared by every definition of the
    // same byte or flag, or no_key for a pointer store or a call, which kill
    // nothing.
    std::vector<uint32_t> key;
    uint32_t nkeys;
};

// Records of one map taken from large chunks: the data-flow records of a
// function are many and small, and all die together with their map. The
// chunks of a freed map are kept (up to s_spare_limit of them) for the next
// maps, so that the maps of a module's many functions, made and freed once
// per optimizer iteration, do not go back to the allocator each time.
struct dfa_arena {
    dfa_arena *next;  // the chunk filled before this one
    size_t used;
};

namespace {

// The records hold pointers and 32-bit numbers only.
constexpr size_t s_record_align = alignof(void *);
constexpr size_t s_arena_header = (sizeof(dfa_arena) + s_record_align - 1) / s_record_align * s_record_align;
constexpr size_t s_chunk_size = 32 * 1024;
constexpr unsigned s_spare_limit = 64;

dfa_arena *s_spare_chunks;
unsigned s_spare_count;

// A new chunk for the map's arena, a spare one when there is one.
dfa_arena *s_arena_chunk(bitset_map *map) {
    dfa_arena *chunk = s_spare_chunks;
    if (chunk) {
        s_spare_chunks = chunk->next;
        s_spare_count--;
    } else {
        chunk = static_cast<dfa_arena *>(malloc(s_arena_header + s_chunk_size));
        KZ_ASSERT(chunk != nullptr && "out of memory in the data-flow analysis");
    }
    chunk->next = map->arena;
    chunk->used = 0;
    map->arena = chunk;
    return chunk;
}

// A record of n bytes (not zeroed) from the map's arena.
inline void *s_arena_take(bitset_map *map, size_t n) {
    static_assert(s_chunk_size % s_record_align == 0 && alignof(dfa_ref) <= s_record_align &&
                  alignof(def_link) <= s_record_align);
    n = (n + s_record_align - 1) / s_record_align * s_record_align;
    KZ_ASSERT(n <= s_chunk_size && "a data-flow record larger than a chunk");
    dfa_arena *a = map->arena;
    if (!a || s_chunk_size - a->used < n) a = s_arena_chunk(map);
    void *r = reinterpret_cast<unsigned char *>(a) + s_arena_header + a->used;
    a->used += n;
    return r;
}

void s_arena_release(dfa_arena *a) {
    for (dfa_arena *next; a; a = next) {
        next = a->next;
        if (s_spare_count < s_spare_limit) {
            a->next = s_spare_chunks;
            s_spare_chunks = a;
            s_spare_count++;
        } else {
            free(a);
        }
    }
}

}  // namespace

bitset *alloc_bitset() { return s_new_record<bitset>(); }

void free_bitset(bitset *s) {
    if (!s) return;
    if (!s->inline_words) free(s->bits);
    free(s);
}

bitset *copy_bitset(const bitset *s) {
    if (!s || s->nwords == 0) return alloc_bitset();
    bitset *copy = s_alloc_bitset_words(s->nwords);
    memcpy(copy->bits, s->bits, s->nwords * sizeof(uint32_t));
    copy->nwords = s->nwords;
    return copy;
}

void set_bit(bitset *s, uint32_t i) {
    s_grow(s, i / 32 + 1);
    s->bits[i / 32] |= 1u << (i % 32);
}

bool test_bit(const bitset *s, uint32_t i) {
    return s && i / 32 < s->nwords && (s->bits[i / 32] >> (i % 32)) & 1u;
}

void union_bitsets(bitset *a, const bitset *b) {
    if (!b) return;
    s_grow(a, b->nwords);
    for (uint32_t w = 0; w < b->nwords; w++) a->bits[w] |= b->bits[w];
}

void intersect_bitsets(bitset *a, const bitset *b) {
    if (!b || b->nwords == 0) {
        if (!a->inline_words) {
            free(a->bits);
            a->bits = nullptr;
            a->capacity = 0;
        }
        a->nwords = 0;
        return;
    }
    if (a->nwords == 0) return;
    s_grow(a, b->nwords);
    for (uint32_t w = 0; w < a->nwords; w++) a->bits[w] = w < b->nwords ? a->bits[w] & b->bits[w] : 0;
}

void intersect_not_bitsets(bitset *a, const bitset *b) {
    if (!b) return;
    uint32_t n = a->nwords < b->nwords ? a->nwords : b->nwords;
    for (uint32_t w = 0; w < n; w++) a->bits[w] &= ~b->bits[w];
}

void complement_bitset(bitset *s, uint32_t n) {
    if (!s) return;
    uint32_t words = n / 32 + 1;
    s_grow(s, words);
    s->nwords = words;
    for (uint32_t w = 0; w < words; w++) s->bits[w] = ~s->bits[w];
    s->bits[words - 1] &= (1u << (n % 32)) - 1;
}

bool equal_bitsets(const bitset *a, const bitset *b) {
    if (a->nwords != b->nwords) return false;
    return a->nwords == 0 || memcmp(a->bits, b->bits, a->nwords * sizeof(uint32_t)) == 0;
}

void print_bitset(const bitset *s, uint32_t width) {
    uint32_t n = s ? s->nwords : 0;
    for (uint32_t w = 0; w < n; w++) {
        for (int b = 0; b < 32; b++) putchar((s->bits[w] >> b) & 1u ? '1' : '0');
        putchar(' ');
    }
    for (uint32_t w = n; w < width; w++) printf("%0*d ", 32, 0);
    putchar('\n');
}

// ---- maps ----

namespace {

constexpr uint32_t no_resource = UINT32_MAX;
constexpr uint32_t s_first_key_slots = 64;

uint32_t s_key_hash(const sym_record *sym, int32_t offset) {
    uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(sym)) * 0x9E3779B97F4A7C15u;
    h ^= static_cast<uint64_t>(static_cast<uint32_t>(offset)) * 0xC2B2AE3D27D4EB4Fu;
    return static_cast<uint32_t>(h >> 32);
}

// The slot of the byte in the map's key table: its own, or the empty slot
// where it would go.
byte_key *s_key_slot(const bitset_map *map, const sym_record *sym, int32_t offset) {
    for (uint32_t i = s_key_hash(sym, offset);; i++) {
        byte_key *k = &map->keys[i & map->key_mask];
        if (!k->id || (k->sym == sym && k->offset == offset)) return k;
    }
}

// The table of a freed map (of at most s_spare_key_slots slots), kept for
// the next one.
constexpr uint32_t s_spare_key_slots = 256;
byte_key *s_spare_keys;
uint32_t s_spare_key_mask;

void s_grow_keys(bitset_map *map) {
    byte_key *old = map->keys;
    uint32_t old_slots = map->key_mask + 1;
    if (!old && s_spare_keys) {
        map->keys = s_spare_keys;
        map->key_mask = s_spare_key_mask;
        s_spare_keys = nullptr;
        memset(map->keys, 0, (map->key_mask + 1) * sizeof(byte_key));
        return;
    }
    uint32_t slots = old ? old_slots * 2 : s_first_key_slots;
    map->keys = static_cast<byte_key *>(calloc(slots, sizeof(byte_key)));
    KZ_ASSERT(map->keys != nullptr && "out of memory in the data-flow analysis");
    map->key_mask = slots - 1;
    if (!old) return;
    for (uint32_t i = 0; i < old_slots; i++)
        if (old[i].id) *s_key_slot(map, old[i].sym, old[i].offset) = old[i];
    free(old);
}

// The byte's order of first definition, numbered when the map meets it.
uint32_t s_byte_id(bitset_map *map, sym_record *sym, int32_t offset) {
    byte_key *k = s_key_slot(map, sym, offset);
    if (k->id) return k->id - 1;
    if ((map->nsyms + 1) * 2 > map->key_mask + 1) {
        s_grow_keys(map);
        k = s_key_slot(map, sym, offset);
    }
    *k = byte_key{sym, offset, ++map->nsyms};
    return k->id - 1;
}

// A map of definitions numbers the bytes they define; a map of uses has no
// key table (the key of a use is its byte's among the definitions).
bitset_map *s_new_map(bool keyed) {
    bitset_map *map = s_new_record<bitset_map>();
    if (keyed) s_grow_keys(map);
    return map;
}

// The reference's resource: its flag, or NUM_FLAGS plus its byte's id; none
// for a pointer or a call.
uint32_t s_resource_of(bitset_map *map, int type, sym_record *sym, int32_t offset, int flag) {
    switch (type) {
    case SYM_REF: return NUM_FLAGS + s_byte_id(map, sym, offset);
    case CC_REF:
        KZ_ASSERT(flag >= 0 && flag < NUM_FLAGS);
        return static_cast<uint32_t>(flag);
    case PTR_REF:
    case CALL_REF: return no_resource;
    default: KZ_ASSERT(0 && "reference type"); return no_resource;
    }
}

}  // namespace

namespace {

void s_grow_refs(bitset_map *map) {
    uint32_t capacity = map->capacity ? map->capacity * 2 : 64;
    dfa_ref **refs = static_cast<dfa_ref **>(realloc(map->ref, capacity * sizeof(dfa_ref *)));
    KZ_ASSERT(refs != nullptr && "out of memory in the data-flow analysis");
    map->ref = refs;
    map->capacity = capacity;
}

inline uint32_t s_append(bitset_map *map, dfa_ref *ref) {
    if (map->nrefs == map->capacity) s_grow_refs(map);
    map->ref[map->nrefs] = ref;
    return map->nrefs++;
}

}  // namespace

uint32_t add_to_map(bitset_map *map, dfa_ref *ref) { return s_append(map, ref); }

void free_bitset_map(bitset_map *map) {
    if (!map) return;
    s_arena_release(map->arena);
    free(map->ref);
    if (map->keys && map->key_mask < s_spare_key_slots && (!s_spare_keys || s_spare_key_mask < map->key_mask)) {
        free(s_spare_keys);
        s_spare_keys = map->keys;
        s_spare_key_mask = map->key_mask;
    } else {
        free(map->keys);
    }
    delete map->reach;
    free(map);
}

bitset_map *opt_bitmap_defs(basic_block *blocks) {
    bitset_map *map = s_new_map(true);
    for (basic_block *b = blocks; b; b = b->next) {
        ocode_enumerate(b->bblock);
        build_definitions(b, map);
    }
    return map;
}

bitset_map *opt_bitmap_uses(basic_block *blocks) {
    bitset_map *map = s_new_map(false);
    for (basic_block *b = blocks; b; b = b->next) build_uses(b, map);
    return map;
}

// ---- reaching definitions ----

namespace {

constexpr uint32_t no_key = UINT32_MAX;

// The key of a definition is its resource: the definitions of one byte or
// flag kill each other. Pointer stores and calls kill nothing (no_key).
static_assert(no_resource == no_key);
uint32_t s_key_count(const bitset_map *defs) { return NUM_FLAGS + defs->nsyms; }

void s_number_keys(const bitset_map *defs, std::vector<uint32_t> &key) {
    key.resize(defs->nrefs);
    for (uint32_t i = 0; i < defs->nrefs; i++) key[i] = defs->ref[i]->resource;
}

// The key of a byte's definitions, no_key when nothing defines it.
uint32_t s_byte_key(const bitset_map *defs, const sym_record *sym, int32_t offset) {
    if (!defs->keys) return no_key;
    const byte_key *k = s_key_slot(defs, sym, offset);
    return k->id ? NUM_FLAGS + k->id - 1 : no_key;
}

// The key of the definitions that can supply the value of a use of a byte
// or a flag; no_key for a pointer read or a call, and when nothing defines
// the byte.
uint32_t s_use_key(const bitset_map *defs, const dfa_ref *use) {
    switch (use->type) {
    case SYM_REF: return s_byte_key(defs, use->sym, use->offset);
    case CC_REF: return use->flag >= 0 && use->flag < NUM_FLAGS ? static_cast<uint32_t>(use->flag) : no_key;
    case PTR_REF:
    case CALL_REF: return no_key;
    default: KZ_ASSERT(0 && "reference type"); return no_key;
    }
}

struct immutable_sym {
    sym_record *sym;
    int bytes;
};

// By key: whether it is a byte a pointer cannot reach, so that its
// definitions supply no pointer read.
std::vector<char> s_immutable_keys(const bitset_map *defs) {
    const immutable_sym immutable_syms[] = {
        {tmp_get_sym(), 256}, {BSRsym, 1},  {WREGsym, 1},    {PRODLsym, 2},  {FSR0Lsym, 2}, {FSR1Lsym, 2},
        {FSR2Lsym, 2},        {TBLPTRLsym, 3}, {PCLATHsym, 1}, {PCLATUsym, 1}, {PCLsym, 1},
    };
    std::vector<char> immutable(s_key_count(defs), 0);
    if (!defs->keys) return immutable;
    for (uint32_t i = 0; i <= defs->key_mask; i++) {
        const byte_key &k = defs->keys[i];
        if (!k.id || !k.sym) continue;
        for (const immutable_sym &row : immutable_syms)
            if (k.sym == row.sym && k.offset >= 0 && k.offset < row.bytes) {
                immutable[NUM_FLAGS + k.id - 1] = 1;
                break;
            }
    }
    return immutable;
}

// The definitions of one node are numbered together, in node order; walks
// the nodes of every block with the numbers [first, last) of each node's.
template <class F> void s_for_each_node_defs(basic_block *blocks, const bitset_map *defs, F f) {
    uint32_t next = 0;
    for (basic_block *b = blocks; b; b = b->next)
        for (ocode_t *n = b->bblock; n; n = n->next) {
            uint32_t first = next;
            while (next < defs->nrefs && defs->ref[next]->oc == n) next++;
            f(b, n, first, next);
        }
    KZ_ASSERT(next == defs->nrefs && "definitions numbered out of node order");
}

// a := the sorted union of a and b (both sorted, without repeats).
void s_merge_into(std::vector<uint32_t> &a, const std::vector<uint32_t> &b, std::vector<uint32_t> &scratch) {
    if (b.empty()) return;
    if (a.empty()) {
        a = b;
        return;
    }
    scratch.clear();
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(scratch));
    a.swap(scratch);
}

}  // namespace

void opt_reaching_defs(basic_block *blocks, bitset_map *defs) {
    delete defs->reach;
    dfa_reach *r = defs->reach = new dfa_reach;
    r->blocks = blocks;
    uint32_t nblocks = 0;
    for (basic_block *b = blocks; b; b = b->next) r->index[b] = nblocks++;
    s_number_keys(defs, r->key);
    const uint32_t nkeys = r->nkeys = s_key_count(defs);

    // Per block: gen, the definitions that leave it (those of the last node
    // to define each byte or flag, and every pointer store and call), and
    // the keys it kills.
    std::vector<std::vector<uint32_t>> gen(nblocks), kills(nblocks);
    {
        std::vector<std::pair<uint32_t, uint32_t>> nodes;  // the definitions [first, last) of each node of a block
        std::vector<uint32_t> seen(nkeys, 0);               // the block's place + 1 once a later node defined the key
        uint32_t place = 0;
        basic_block *current = blocks;
        auto finish = [&]() {
            std::vector<uint32_t> &g = gen[place], &k = kills[place];
            for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
                for (uint32_t i = n->second; i-- > n->first;) {
                    uint32_t key = r->key[i];
                    if (key == no_key || seen[key] != place + 1) g.push_back(i);
                }
                for (uint32_t i = n->first; i < n->second; i++) {
                    uint32_t key = r->key[i];
                    if (key != no_key && seen[key] != place + 1) {
                        seen[key] = place + 1;
                        k.push_back(key);
                    }
                }
            }
            std::reverse(g.begin(), g.end());
            std::sort(k.begin(), k.end());
            nodes.clear();
        };
        s_for_each_node_defs(blocks, defs, [&](basic_block *b, ocode_t *, uint32_t first, uint32_t last) {
            while (b != current) {
                finish();
                current = current->next;
                place++;
            }
            if (first < last) nodes.emplace_back(first, last);
        });
        while (current) {
            finish();
            current = current->next;
            place++;
        }
    }

    std::vector<std::vector<uint32_t>> preds(nblocks), succs(nblocks);
    {
        uint32_t place = 0;
        for (basic_block *b = blocks; b; b = b->next, place++)
            for (block_edge *p = b->pred; p; p = p->next) {
                auto it = r->index.find(p->node);
                KZ_ASSERT(it != r->index.end() && "an edge from a block outside the function");
                preds[place].push_back(it->second);
                succs[it->second].push_back(place);
            }
    }

    // The least fixed point, from empty sets, over a work list in block
    // order: a block is looked at again only when what leaves one of its
    // predecessors has changed.
    r->in.assign(nblocks, {});
    std::vector<std::vector<uint32_t>> out(nblocks);
    std::vector<uint32_t> killed(nkeys, 0);  // place + 1 of the block whose kills are marked
    std::vector<char> queued(nblocks, 1), done(nblocks, 0);
    std::deque<uint32_t> work;
    for (uint32_t i = 0; i < nblocks; i++) work.push_back(i);
    std::vector<uint32_t> in, next, scratch;
    while (!work.empty()) {
        uint32_t b = work.front();
        work.pop_front();
        queued[b] = 0;
        in.clear();
        for (uint32_t p : preds[b]) s_merge_into(in, out[p], scratch);
        if (done[b] && in == r->in[b]) continue;
        done[b] = 1;
        r->in[b].swap(in);
        for (uint32_t k : kills[b]) killed[k] = b + 1;
        next.clear();
        for (uint32_t d : r->in[b])
            if (r->key[d] == no_key || killed[r->key[d]] != b + 1) next.push_back(d);
        s_merge_into(next, gen[b], scratch);
        if (next == out[b]) continue;
        out[b].swap(next);
        for (uint32_t s : succs[b])
            if (!queued[s]) {
                queued[s] = 1;
                work.push_back(s);
            }
    }
}

const uint32_t *opt_block_reaching_defs(const bitset_map *defs, const basic_block *block, uint32_t *count) {
    *count = 0;
    if (!defs->reach) return nullptr;
    auto it = defs->reach->index.find(block);
    if (it == defs->reach->index.end()) return nullptr;
    const std::vector<uint32_t> &in = defs->reach->in[it->second];
    *count = static_cast<uint32_t>(in.size());
    return in.data();
}

// ---- chains ----

// Walks every block with the definitions reaching each node: those reaching
// the block's entry that no earlier node of the block killed, and those of
// the block's earlier nodes that no later one killed. A use's chain lists
// the candidates among them, highest number first.
void opt_build_chains(bitset_map *defs, bitset_map *uses) {
    const dfa_reach *r = defs->reach;
    KZ_ASSERT(r && "chains built before the reaching definitions");
    const uint32_t nkeys = r->nkeys;
    const std::vector<char> immutable = s_immutable_keys(defs);
    // The last node of the current block to define each key: its
    // definitions [first, last), valid while stamp is the block's place + 1.
    std::vector<uint32_t> stamp(nkeys, 0), last_first(nkeys), last_end(nkeys);
    std::vector<std::pair<uint32_t, uint32_t>> by_key;  // the block's entry set as (key, definition), made when first needed
    std::vector<uint32_t> reach;
    auto link = [&](dfa_ref *use, uint32_t d) {
        def_link *l = static_cast<def_link *>(s_arena_take(uses, sizeof(def_link)));
        l->ref = defs->ref[d];
        l->next = use->chain;
        use->chain = l;
    };

    uint32_t next_def = 0, next_use = 0, place = 0;
    for (basic_block *b = r->blocks; b; b = b->next, place++) {
        const std::vector<uint32_t> &in = r->in[place];
        const uint32_t block_first = next_def;
        bool sorted_by_key = false;
        for (ocode_t *n = b->bblock; n; n = n->next) {
            for (; next_use < uses->nrefs && uses->ref[next_use]->oc == n; next_use++) {
                dfa_ref *use = uses->ref[next_use];
                uint32_t key = s_use_key(defs, use);
                switch (use->type) {
                case SYM_REF:
                case CC_REF: break;
                case PTR_REF:
                case CALL_REF: {
                    reach.clear();
                    for (uint32_t d : in)
                        if (r->key[d] == no_key || stamp[r->key[d]] != place + 1) reach.push_back(d);
                    size_t middle = reach.size();
                    for (uint32_t d = block_first; d < next_def; d++) {
                        uint32_t k = r->key[d];
                        if (k == no_key || (last_first[k] <= d && d < last_end[k])) reach.push_back(d);
                    }
                    std::inplace_merge(reach.begin(), reach.begin() + static_cast<std::ptrdiff_t>(middle), reach.end());
                    for (uint32_t d : reach)
                        if (use->type == CALL_REF || r->key[d] == no_key || !immutable[r->key[d]]) link(use, d);
                    continue;
                }
                default: KZ_ASSERT(0 && "reference type");
                }
                if (key == no_key) continue;
                if (stamp[key] == place + 1) {
                    for (uint32_t d = last_first[key]; d < last_end[key]; d++)
                        if (r->key[d] == key) link(use, d);
                    continue;
                }
                if (!sorted_by_key) {
                    by_key.clear();
                    for (uint32_t d : in)
                        if (r->key[d] != no_key) by_key.emplace_back(r->key[d], d);
                    std::sort(by_key.begin(), by_key.end());
                    sorted_by_key = true;
                }
                auto range = std::equal_range(by_key.begin(), by_key.end(), std::make_pair(key, 0u),
                                              [](const auto &a, const auto &b) { return a.first < b.first; });
                for (auto it = range.first; it != range.second; ++it) link(use, it->second);
            }
            uint32_t first = next_def;
            while (next_def < defs->nrefs && defs->ref[next_def]->oc == n) next_def++;
            for (uint32_t d = first; d < next_def; d++) {
                uint32_t k = r->key[d];
                if (k == no_key) continue;
                stamp[k] = place + 1;
                last_first[k] = first;
                last_end[k] = next_def;
            }
        }
    }
    KZ_ASSERT(next_def == defs->nrefs && next_use == uses->nrefs && "references numbered out of node order");
}

// ---- what supplies the essential uses, without chains ----

// Dead-code removal needs only which definitions supply some use of an
// essential node. Chains answer that use by use, but a pointer read or a
// call is supplied by every pointer store and call before it, which nothing
// kills, so their chains (and the sets of definitions reaching each block)
// grow with the square of the function. The same answer comes from a
// backward pass over the function: a set of demanded keys at each point,
// where an essential node's uses demand the keys of the definitions that
// can supply them and a definition of a key ends the demand for it above
// itself; a node whose definition meets a demand below it supplies that use.
// One further bit, past the keys, stands for the definitions without a key
// (pointer stores and calls): a pointer read or a call demands it, and
// nothing ends its demand.
struct dfa_flow {
    basic_block *blocks;
    uint32_t nblocks;
    uint32_t nkeys;
    uint32_t words;  // of one set: nkeys + 1 bits
    std::vector<basic_block *> block;  // by place (kept in each block's place)
    // The edges by place, each block's in one run: those of block b are
    // [first[b], first[b + 1]) of at.
    struct edges {
        std::vector<uint32_t> first, at;
        template <class F> void each(uint32_t b, F f) const {
            for (uint32_t i = first[b]; i < first[b + 1]; i++) f(at[i]);
        }
    };
    edges preds, succs;
    std::vector<uint32_t> key;  // by definition
    // By use: a key, no_key for none, or s_demand_pointer / s_demand_call.
    std::vector<uint32_t> demand;
    // The nodes that make references, in block order: the node and the
    // numbers [first, last) of its definitions and of its uses.
    struct node_refs {
        ocode_t *node;
        uint32_t def_first, def_last, use_first, use_last;
    };
    std::vector<node_refs> nodes;
    std::vector<uint32_t> block_nodes;  // by place: the block's first node, and one past the last block's end
    std::vector<uint64_t> pointer_mask, call_mask;  // what a pointer read and a call demand
};

namespace {

constexpr uint32_t s_demand_pointer = UINT32_MAX - 1;
constexpr uint32_t s_demand_call = UINT32_MAX - 2;

bool s_has(const uint64_t *set, uint32_t bit) { return (set[bit / 64] >> (bit % 64)) & 1u; }
void s_add(uint64_t *set, uint32_t bit) { set[bit / 64] |= uint64_t{1} << (bit % 64); }
void s_remove(uint64_t *set, uint32_t bit) { set[bit / 64] &= ~(uint64_t{1} << (bit % 64)); }

// The bit a definition's demand is kept in.
uint32_t s_demand_bit(const dfa_flow *f, uint32_t def) { return f->key[def] == no_key ? f->nkeys : f->key[def]; }

// Above a node, its definitions of keys demand nothing more.
void s_end_demands(const dfa_flow *f, const dfa_flow::node_refs &n, uint64_t *live) {
    for (uint32_t d = n.def_first; d < n.def_last; d++)
        if (f->key[d] != no_key) s_remove(live, f->key[d]);
}

// Whether one of the node's definitions meets a demand in the set; ends
// the demands, as s_end_demands. One walk does both: the keyless bit is
// never ended, and a key ended by one definition was looked at already
// when another definition of the node names it again.
bool s_meet_and_end_demands(const dfa_flow *f, const dfa_flow::node_refs &n, uint64_t *live) {
    bool met = false;
    for (uint32_t d = n.def_first; d < n.def_last; d++) {
        uint32_t key = f->key[d];
        if (key == no_key) {
            met = met || s_has(live, f->nkeys);
            continue;
        }
        met = met || s_has(live, key);
        s_remove(live, key);
    }
    return met;
}

// The least fixed point of the sets demanded at the entry of each block
// (in, f->words words per block), from empty sets over a work list: walk
// turns the set demanded at a block's exit into the one at its entry; seed
// (words words, or null) is demanded at the entry of block seed_place as
// well.
template <class Walk>
void s_backward(const dfa_flow *f, std::vector<uint64_t> &in, uint32_t seed_place, const uint64_t *seed, Walk walk) {
    const uint32_t w = f->words;
    in.assign(static_cast<size_t>(f->nblocks) * w, 0);
    std::vector<char> queued(f->nblocks, 1);
    // A ring of the queued blocks: each block is in it at most once.
    std::vector<uint32_t> work(f->nblocks);
    for (uint32_t b = 0; b < f->nblocks; b++) work[b] = f->nblocks - 1 - b;
    size_t head = 0, queued_count = f->nblocks;
    std::vector<uint64_t> live(w);
    while (queued_count) {
        uint32_t b = work[head];
        head = head + 1 == work.size() ? 0 : head + 1;
        queued_count--;
        queued[b] = 0;
        std::fill(live.begin(), live.end(), 0);
        f->succs.each(b, [&](uint32_t s) {
            for (uint32_t i = 0; i < w; i++) live[i] |= in[static_cast<size_t>(s) * w + i];
        });
        walk(b, live.data());
        if (seed && b == seed_place)
            for (uint32_t i = 0; i < w; i++) live[i] |= seed[i];
        uint64_t *stored = in.data() + static_cast<size_t>(b) * w;
        if (std::equal(live.begin(), live.end(), stored)) continue;
        std::copy(live.begin(), live.end(), stored);
        f->preds.each(b, [&](uint32_t p) {
            if (!queued[p]) {
                queued[p] = 1;
                size_t tail = head + queued_count;
                work[tail >= work.size() ? tail - work.size() : tail] = p;
                queued_count++;
            }
        });
    }
}

// The set demanded at the exit of the block at place b.
void s_demanded_at_exit(const dfa_flow *f, const std::vector<uint64_t> &in, uint32_t b, uint64_t *live) {
    std::fill(live, live + f->words, 0);
    f->succs.each(b, [&](uint32_t s) {
        for (uint32_t i = 0; i < f->words; i++) live[i] |= in[static_cast<size_t>(s) * f->words + i];
    });
}

}  // namespace

dfa_flow *opt_flow_build(basic_block *blocks, const bitset_map *defs, const bitset_map *uses) {
    dfa_flow *f = new dfa_flow;
    f->blocks = blocks;
    f->nblocks = 0;
    for (basic_block *b = blocks; b; b = b->next) {
        b->place = f->nblocks++;
        f->block.push_back(b);
    }
    auto place_of = [&](const basic_block *b) {
        KZ_ASSERT(b->place >= 0 && b->place < f->nblocks && f->block[b->place] == b &&
                  "an edge from a block outside the function");
        return static_cast<uint32_t>(b->place);
    };
    f->preds.first.assign(f->nblocks + 1, 0);
    f->succs.first.assign(f->nblocks + 1, 0);
    for (basic_block *b : f->block)
        for (block_edge *p = b->pred; p; p = p->next) {
            f->preds.first[place_of(b) + 1]++;
            f->succs.first[place_of(p->node) + 1]++;
        }
    for (uint32_t b = 0; b < f->nblocks; b++) {
        f->preds.first[b + 1] += f->preds.first[b];
        f->succs.first[b + 1] += f->succs.first[b];
    }
    f->preds.at.resize(f->preds.first[f->nblocks]);
    f->succs.at.resize(f->succs.first[f->nblocks]);
    {
        std::vector<uint32_t> pred_end(f->preds.first.begin(), f->preds.first.end() - 1);
        std::vector<uint32_t> succ_end(f->succs.first.begin(), f->succs.first.end() - 1);
        for (basic_block *b : f->block)
            for (block_edge *p = b->pred; p; p = p->next) {
                uint32_t from = place_of(p->node), to = place_of(b);
                f->preds.at[pred_end[to]++] = from;
                f->succs.at[succ_end[from]++] = to;
            }
    }

    s_number_keys(defs, f->key);
    f->nkeys = s_key_count(defs);
    f->words = f->nkeys / 64 + 1;
    f->demand.resize(uses->nrefs);
    for (uint32_t u = 0; u < uses->nrefs; u++) {
        const dfa_ref *use = uses->ref[u];
        f->demand[u] = use->type == PTR_REF    ? s_demand_pointer
                       : use->type == CALL_REF ? s_demand_call
                                               : s_use_key(defs, use);
    }
    const std::vector<char> immutable = s_immutable_keys(defs);
    f->pointer_mask.assign(f->words, 0);
    f->call_mask.assign(f->words, 0);
    for (uint32_t k = 0; k <= f->nkeys; k++) {
        s_add(f->call_mask.data(), k);
        if (k == f->nkeys || !immutable[k]) s_add(f->pointer_mask.data(), k);
    }

    uint32_t next_def = 0, next_use = 0;
    for (basic_block *b = blocks; b; b = b->next) {
        f->block_nodes.push_back(static_cast<uint32_t>(f->nodes.size()));
        for (ocode_t *n = b->bblock; n; n = n->next) {
            dfa_flow::node_refs r{n, next_def, next_def, next_use, next_use};
            while (r.def_last < defs->nrefs && defs->ref[r.def_last]->oc == n) r.def_last++;
            while (r.use_last < uses->nrefs && uses->ref[r.use_last]->oc == n) r.use_last++;
            next_def = r.def_last;
            next_use = r.use_last;
            if (r.def_first < r.def_last || r.use_first < r.use_last) f->nodes.push_back(r);
        }
    }
    f->block_nodes.push_back(static_cast<uint32_t>(f->nodes.size()));
    KZ_ASSERT(next_def == defs->nrefs && next_use == uses->nrefs && "references numbered out of node order");
    return f;
}

void opt_flow_free(dfa_flow *flow) { delete flow; }

void opt_flow_defs_reaching(const dfa_flow *f, const basic_block *block, std::vector<uint32_t> &found) {
    found.clear();
    if (block->place < 0 || block->place >= f->nblocks || f->block[block->place] != block) return;
    const uint32_t to = static_cast<uint32_t>(block->place);
    // Every key and the keyless bit demanded at the block's entry: a
    // definition meets the demand where it reaches there.
    const std::vector<uint64_t> &all = f->call_mask;
    const uint32_t w = f->words;
    // What each block's nodes end, as one mask (ones where no node ends the
    // demand), so that a visit of a block is a word-by-word and.
    std::vector<uint64_t> kept(static_cast<size_t>(f->nblocks) * w, ~uint64_t{0});
    for (uint32_t b = 0; b < f->nblocks; b++)
        for (uint32_t i = f->block_nodes[b]; i < f->block_nodes[b + 1]; i++)
            s_end_demands(f, f->nodes[i], kept.data() + static_cast<size_t>(b) * w);
    std::vector<uint64_t> in;
    auto kills_only = [&](uint32_t b, uint64_t *live) {
        const uint64_t *k = kept.data() + static_cast<size_t>(b) * w;
        for (uint32_t i = 0; i < w; i++) live[i] &= k[i];
    };
    s_backward(f, in, to, all.data(), kills_only);
    std::vector<uint64_t> live(f->words);
    for (uint32_t b = 0; b < f->nblocks; b++) {
        s_demanded_at_exit(f, in, b, live.data());
        for (uint32_t i = f->block_nodes[b + 1]; i-- > f->block_nodes[b];) {
            const dfa_flow::node_refs &n = f->nodes[i];
            for (uint32_t d = n.def_first; d < n.def_last; d++)
                if (s_has(live.data(), s_demand_bit(f, d))) found.push_back(d);
            s_end_demands(f, n, live.data());
        }
    }
    std::sort(found.begin(), found.end());
}

void opt_flow_mark_suppliers(const dfa_flow *f, bool (*essential)(const ocode_t *), void (*mark)(ocode_t *)) {
    std::vector<uint64_t> in;
    const uint32_t w = f->words;
    auto walk = [&](uint32_t b, uint64_t *live) {
        for (uint32_t i = f->block_nodes[b + 1]; i-- > f->block_nodes[b];) {
            const dfa_flow::node_refs &n = f->nodes[i];
            bool kept = essential(n.node);
            if (kept) {
                s_end_demands(f, n, live);
            } else if (s_meet_and_end_demands(f, n, live)) {
                mark(n.node);
                kept = true;
            }
            if (!kept) continue;
            for (uint32_t u = n.use_first; u < n.use_last; u++) {
                uint32_t d = f->demand[u];
                if (d == s_demand_pointer || d == s_demand_call) {
                    const uint64_t *mask = d == s_demand_pointer ? f->pointer_mask.data() : f->call_mask.data();
                    for (uint32_t j = 0; j < w; j++) live[j] |= mask[j];
                } else if (d != no_key) {
                    s_add(live, d);
                }
            }
        }
    };
    s_backward(f, in, 0, nullptr, walk);
}

// ---- FSR access registers ----

int fsr_access(const sym_record *sym, int *how) {
    if (!sym) return -1;
    // Every FSR access register is named INDFn, PLUSWn, POSTINCn, POSTDECn
    // or PREINCn: a symbol named otherwise is none of them, found without
    // the walk over the rows (the rows decide for the rest).
    if (sym->name && sym->name[0] != 'I' && sym->name[0] != 'P') return -1;
    struct row {
        sym_record *const *sym;
        int fsr;
        int how;
    };
    static const row rows[] = {
        {&POSTINC0sym, 0, FSR_MOVES}, {&POSTDEC0sym, 0, FSR_MOVES}, {&PREINC0sym, 0, FSR_MOVES},
        {&INDF0sym, 0, FSR_INDF},     {&PLUSW0sym, 0, FSR_PLUSW},   {&POSTINC1sym, 1, FSR_MOVES},
        {&POSTDEC1sym, 1, FSR_MOVES}, {&PREINC1sym, 1, FSR_MOVES},  {&INDF1sym, 1, FSR_INDF},
        {&PLUSW1sym, 1, FSR_PLUSW},   {&POSTINC2sym, 2, FSR_MOVES}, {&POSTDEC2sym, 2, FSR_MOVES},
        {&PREINC2sym, 2, FSR_MOVES},  {&INDF2sym, 2, FSR_INDF},     {&PLUSW2sym, 2, FSR_PLUSW},
    };
    for (const row &r : rows)
        if (*r.sym == sym) {
            if (how) *how = r.how;
            return r.fsr;
        }
    return -1;
}

sym_record *fsr_low_sym(int n) { return n == 0 ? FSR0Lsym : n == 1 ? FSR1Lsym : FSR2Lsym; }
sym_record *fsr_high_sym(int n) { return n == 0 ? FSR0Hsym : n == 1 ? FSR1Hsym : FSR2Hsym; }
sym_record *indf_sym(int n) { return n == 0 ? INDF0sym : n == 1 ? INDF1sym : INDF2sym; }

// ---- the definitions and uses of each node ----

namespace {

// Records the references of one node into one map.
struct recorder {
    bitset_map *map;
    basic_block *block;
    ocode_t *node;
    bool uses;

    void add(int type, sym_record *sym, int32_t offset, int flag) {
        dfa_ref *r = static_cast<dfa_ref *>(s_arena_take(map, sizeof(dfa_ref)));
        uint32_t resource = uses && type == SYM_REF ? no_resource : s_resource_of(map, type, sym, offset, flag);
        *r = dfa_ref{type, flag, offset, resource, block, node, sym, nullptr, nullptr};
        s_append(map, r);
        if (uses) {
            r->next = node->uses;
            node->uses = r;
        }
    }
    void byte(sym_record *sym, int32_t offset) { add(SYM_REF, sym, offset, 0); }
    void flag(int f) {
        KZ_ASSERT(f >= 0 && f < NUM_FLAGS && "STATUS bit above 4");
        add(CC_REF, nullptr, 0, f);
    }
    void pointer() { add(PTR_REF, nullptr, 0, 0); }
    void call() { add(CALL_REF, nullptr, 0, 0); }
    void all_flags() {
        for (int f : {FLAG_Z, FLAG_C, FLAG_DC, FLAG_OV, FLAG_N}) flag(f);
    }
    void fsr(int n) {
        byte(fsr_low_sym(n), 0);
        byte(fsr_low_sym(n), 1);
    }
    // The FSRs an access through FSRn reads: FSR2 accesses count FSR1 too.
    void fsr_address(int n) {
        if (n == 2) fsr(1);
        fsr(n);
    }

    // A write of f (definitions).
    void write(sym_record *sym, int32_t offset) {
        int how = 0;
        int n = fsr_access(sym, &how);
        if (sym == STATUSsym) {
            KZ_ASSERT(offset == 0 && "STATUS with an offset");
            all_flags();
        } else if (n >= 0) {
            if (how == FSR_MOVES) fsr(n);
            pointer();
        } else {
            byte(sym, offset);
        }
    }
    // A read of f (uses).
    void read(sym_record *sym, int32_t offset) {
        int how = 0;
        int n = fsr_access(sym, &how);
        if (sym == STATUSsym) {
            KZ_ASSERT(offset == 0 && "STATUS with an offset");
            all_flags();
        } else if (n < 0) {
            byte(sym, offset);
        } else if (how != FSR_PLUSW) {
            fsr_address(n);
            pointer();
        } else if (n == 0) {
            fsr(0);
            byte(WREGsym, 0);
            pointer();
        } else {
            // PLUSW1 and PLUSW2: the FSRs, then a read of INDFn, then W.
            fsr_address(n);
            read(indf_sym(n), 0);
            byte(WREGsym, 0);
        }
    }
    // The address of a written f (uses).
    void indirect(sym_record *sym) {
        int how = 0;
        int n = fsr_access(sym, &how);
        if (n < 0) return;
        fsr_address(n);
        if (how == FSR_PLUSW) byte(WREGsym, 0);
    }
    // The FSR a POSTINC, POSTDEC or PREINC read moves (definitions).
    void moved_fsr(sym_record *sym, int32_t offset, bool check) {
        int how = 0;
        int n = fsr_access(sym, &how);
        if (n < 0 || how != FSR_MOVES) return;
        KZ_ASSERT((!check || offset == 0) && "an FSR access register with an offset");
        fsr(n);
    }
};

// Operand i of an instruction node, read in place: the tables below read
// a few operands of every node in every iteration.
inline const operand &s_op(const ocode_t *n, int i) { return n->data.inst.ins->operand[i]; }

int s_literal(const operand &o) {
    KZ_ASSERT(o.type == LITERAL_OP && "a literal operand expected");
    return o.data.literal;
}

bool s_is_fa_form(int op) {
    switch (op) {
    case CLRF:
    case SETF:
    case MOVWF:
    case MULWF:
    case NEGF:
    case CPFSEQ:
    case CPFSGT:
    case CPFSLT:
    case TSTFSZ: return true;
    default: return false;
    }
}

// Operand 0 of a file-register form: a symbol, or a frame slot [k] whose
// access operand must be the literal 0. True for the symbol.
bool s_is_f(const ocode_t *n) {
    const operand &o = s_op(n, 0);
    if (o.type == SYMBOL_OP) return true;
    KZ_ASSERT(o.type == LITERAL_OP && "a file-register operand of another type");
    const operand &a = s_op(n, s_is_fa_form(n->data.inst.ins->opcode) ? 1 : 2);
    KZ_ASSERT(a.type == LITERAL_OP && a.data.literal == 0 && "a frame slot with banked access");
    return false;
}

bool s_banked(const ocode_t *n) {
    const operand &a = s_op(n, s_is_fa_form(n->data.inst.ins->opcode) ? 1 : 2);
    return a.type == LITERAL_OP && a.data.literal == 1;
}

sym_record *s_fsym(const ocode_t *n) { return s_op(n, 0).data.symbol.sym; }
int32_t s_foff(const ocode_t *n) { return s_op(n, 0).data.symbol.offset; }

int s_fsr_number(const operand &o) {
    int n = s_literal(o);
    KZ_ASSERT(n >= 0 && n <= 2 && "FSR number above 2");
    return n;
}

ocode_t *s_word2(ocode_t *n) {
    KZ_ASSERT(n->next != nullptr && ocode_opcode(n->next) == WORD2 && "a two-word instruction without its WORD2");
    return n->next;
}

bool s_has_word2(int op) {
    return op == CALL || op == GOTO || op == LFSR || op == MOVFF || op == MOVSF || op == MOVSS;
}

// dest of the definitions table: d = 1 the write of f or [k]; d = 0 the FSR
// side effect of reading f, then W.
void s_def_dest(recorder &r, const ocode_t *n) {
    bool f = s_is_f(n);
    if (s_literal(s_op(n, 1)) == 1) {
        if (f)
            r.write(s_fsym(n), s_foff(n));
        else
            r.pointer();
        return;
    }
    if (f) r.moved_fsr(s_fsym(n), s_foff(n), true);
    r.byte(WREGsym, 0);
}

void s_def_write(recorder &r, const ocode_t *n) {
    if (s_is_f(n))
        r.write(s_fsym(n), s_foff(n));
    else
        r.pointer();
}

void s_definitions(recorder &r, ocode_t *n) {
    int op = n->data.inst.ins->opcode;
    switch (op) {
    case ADDWF:
    case ADDWFC:
    case SUBWF:
    case SUBWFB:
    case SUBFWB:
    case INCF:
    case DECF:
        s_def_dest(r, n);
        r.all_flags();
        break;
    case ANDWF:
    case IORWF:
    case XORWF:
    case COMF:
    case RLNCF:
    case RRNCF:
        s_def_dest(r, n);
        r.flag(FLAG_Z);
        r.flag(FLAG_N);
        break;
    case RLCF:
    case RRCF:
        r.flag(FLAG_C);
        s_def_dest(r, n);
        r.flag(FLAG_Z);
        r.flag(FLAG_N);
        break;
    case MOVF: {
        bool f = s_is_f(n);
        int d = s_literal(s_op(n, 1));
        if (f)
            r.moved_fsr(s_fsym(n), s_foff(n), true);
        else if (d == 1)
            r.pointer();
        if (d == 0) r.byte(WREGsym, 0);
        r.flag(FLAG_Z);
        r.flag(FLAG_N);
        break;
    }
    case DECFSZ:
    case DCFSNZ:
    case INCFSZ:
    case INFSNZ:
    case SWAPF: s_def_dest(r, n); break;
    case NEGF:
        s_def_write(r, n);
        r.all_flags();
        break;
    case CLRF:
        s_def_write(r, n);
        r.flag(FLAG_Z);
        break;
    case SETF:
    case MOVWF: s_def_write(r, n); break;
    case BCF:
    case BSF:
    case BTG:
        if (s_is_f(n) && s_fsym(n) == STATUSsym)
            r.flag(s_literal(s_op(n, 1)));
        else
            s_def_write(r, n);
        break;
    case ADDLW:
    case SUBLW:
        r.byte(WREGsym, 0);
        r.all_flags();
        break;
    case ANDLW:
    case IORLW:
    case XORLW:
        r.byte(WREGsym, 0);
        r.flag(FLAG_Z);
        r.flag(FLAG_N);
        break;
    case MOVLW:
    case RETLW: r.byte(WREGsym, 0); break;
    case DAW:
        r.byte(WREGsym, 0);
        r.flag(FLAG_C);
        break;
    case MULLW:
    case MULWF:
        r.byte(PRODLsym, 0);
        r.byte(PRODLsym, 1);
        break;
    case MOVFF: {
        const operand &dst = s_op(s_word2(n), 0);
        KZ_ASSERT(dst.type == SYMBOL_OP && s_op(n, 0).type == SYMBOL_OP);
        r.write(dst.data.symbol.sym, dst.data.symbol.offset);
        r.moved_fsr(s_fsym(n), s_foff(n), false);
        break;
    }
    case MOVSF: {
        const operand &dst = s_op(s_word2(n), 0);
        KZ_ASSERT(dst.type == SYMBOL_OP);
        r.write(dst.data.symbol.sym, dst.data.symbol.offset);
        break;
    }
    case MOVSS: r.pointer(); break;
    case MOVLB: r.byte(BSRsym, 0); break;
    case LFSR:
    case ADDFSR:
    case SUBFSR:
        r.fsr(s_fsr_number(s_op(n, 0)));
        r.pointer();
        break;
    case ADDULNK:
    case SUBULNK:
    case PUSHL:
        r.fsr(2);
        r.pointer();
        break;
    case PUSH:
    case POP:
        for (int i = 0; i < 3; i++) r.byte(TOSsym, i);
        r.byte(STKPTRsym, 0);
        break;
    case CALL:
    case RCALL:
    case CALLW: r.call(); break;
    case TBLRD: r.byte(TABLATsym, 0); break;
    case TBLRDPOSTINC:
    case TBLRDPOSTDEC:
    case TBLRDPREINC:
        for (int i = 0; i < 3; i++) r.byte(TBLPTRLsym, i);
        r.byte(TABLATsym, 0);
        break;
    case TBLWTPOSTINC:
    case TBLWTPOSTDEC:
    case TBLWTPREINC:
        for (int i = 0; i < 3; i++) r.byte(TBLPTRLsym, i);
        break;
    case CLRWDT: KZ_ASSERT(0 && "CLRWDT in optimized code"); break;
    default: break;
    }
}

// f-read of the uses table: BSR when banked, then the read of f; the read
// of [k] for a frame slot. skip_w leaves out the read of f when f is WREG.
void s_use_f(recorder &r, const ocode_t *n, bool skip_w = false) {
    if (!s_is_f(n)) {
        r.fsr(2);
        r.pointer();
        return;
    }
    if (s_banked(n)) r.byte(BSRsym, 0);
    if (skip_w && s_fsym(n) == WREGsym) return;
    r.read(s_fsym(n), s_foff(n));
}

// The uses of a written f or [k] (MOVWF, CLRF, SETF).
void s_use_written(recorder &r, const ocode_t *n) {
    if (!s_is_f(n)) {
        r.fsr(2);
        r.pointer();
        return;
    }
    if (s_banked(n)) r.byte(BSRsym, 0);
    r.indirect(s_fsym(n));
}

void s_instruction_uses(recorder &r, ocode_t *n) {
    int op = n->data.inst.ins->opcode;
    switch (op) {
    case ADDWF:
    case ANDWF:
    case IORWF:
    case SUBWF:
    case XORWF:
        r.byte(WREGsym, 0);
        s_use_f(r, n, true);
        break;
    case ADDWFC:
    case SUBWFB:
    case SUBFWB:
        s_use_f(r, n, true);
        r.byte(WREGsym, 0);
        r.flag(FLAG_C);
        break;
    case COMF:
    case DECF:
    case INCF:
    case DECFSZ:
    case DCFSNZ:
    case INCFSZ:
    case INFSNZ:
    case SWAPF:
    case RLNCF:
    case RRNCF:
    case MOVF:
    case BCF:
    case BSF:
    case BTG:
    case NEGF:
    case TSTFSZ: s_use_f(r, n); break;
    case RLCF:
    case RRCF:
        s_use_f(r, n);
        r.flag(FLAG_C);
        break;
    case BTFSC:
    case BTFSS:
        if (s_is_f(n) && s_fsym(n) == STATUSsym && s_foff(n) == 0)
            r.flag(s_literal(s_op(n, 1)));
        else
            s_use_f(r, n);
        break;
    case CPFSEQ:
    case CPFSGT:
    case CPFSLT:
        s_use_f(r, n);
        r.byte(WREGsym, 0);
        break;
    case MOVWF:
        s_use_written(r, n);
        r.byte(WREGsym, 0);
        break;
    case CLRF:
    case SETF: s_use_written(r, n); break;
    case MULWF:
        s_use_f(r, n, true);
        r.byte(WREGsym, 0);
        break;
    case ADDLW:
    case ANDLW:
    case IORLW:
    case SUBLW:
    case XORLW:
    case MULLW: r.byte(WREGsym, 0); break;
    case DAW:
        r.byte(WREGsym, 0);
        r.flag(FLAG_C);
        r.flag(FLAG_DC);
        break;
    case MOVFF: {
        KZ_ASSERT(s_op(n, 0).type == SYMBOL_OP);
        r.read(s_fsym(n), s_foff(n));
        r.indirect(s_op(s_word2(n), 0).data.symbol.sym);
        break;
    }
    case MOVSF:
        r.indirect(s_op(s_word2(n), 0).data.symbol.sym);
        r.fsr(1);
        r.fsr(2);
        r.pointer();
        break;
    case MOVSS:
        r.fsr(1);
        r.fsr(2);
        r.pointer();
        break;
    case ADDFSR:
    case SUBFSR: r.fsr(s_fsr_number(s_op(n, 0))); break;
    case ADDULNK:
    case SUBULNK:
    case PUSHL: r.fsr(2); break;
    case TBLRD:
    case TBLRDPOSTINC:
    case TBLRDPOSTDEC:
    case TBLRDPREINC:
        for (int i = 0; i < 3; i++) r.byte(TBLPTRLsym, i);
        break;
    case TBLWT:
    case TBLWTPOSTINC:
    case TBLWTPOSTDEC:
    case TBLWTPREINC:
        r.byte(TABLATsym, 0);
        for (int i = 0; i < 3; i++) r.byte(TBLPTRLsym, i);
        break;
    case CALL:
    case RCALL: r.call(); break;
    case CALLW:
        r.byte(WREGsym, 0);
        r.call();
        break;
    default: break;
    }
}

void s_branch_uses(recorder &r, ocode_t *n) {
    switch (n->type) {
    case OC_BZ:
    case OC_BNZ: r.flag(FLAG_Z); break;
    case OC_BC:
    case OC_BNC: r.flag(FLAG_C); break;
    case OC_BOV:
    case OC_BNOV: r.flag(FLAG_OV); break;
    case OC_BN:
    case OC_BNN: r.flag(FLAG_N); break;
    case OC_BTFBS:
    case OC_BTFBC: {
        const auto &d = n->data.branch.data;
        if (d.src_type == SRC_SYMBOL) {
            if (d.sym == STATUSsym && d.offset == 0) {
                r.flag(d.bit);
            } else {
                // A test of PLUSWn reads W as well, and one of INDFn the FSR.
                r.read(d.sym, d.offset);
                if (d.access == 1) r.byte(BSRsym, 0);
            }
        } else {
            KZ_ASSERT(d.src_type == SRC_IDX && "a bit test of another source kind");
            r.fsr(2);
            r.pointer();
        }
        break;
    }
    default: break;
    }
}

}  // namespace

void build_definitions(basic_block *block, bitset_map *map) {
    for (ocode_t *n = block->bblock; n; n = n->next) {
        if (n->type != OC_INST) continue;
        recorder r{map, block, n, false};
        s_definitions(r, n);
        if (s_has_word2(n->data.inst.ins->opcode)) n = s_word2(n);
    }
}

void build_uses(basic_block *block, bitset_map *map) {
    for (ocode_t *n = block->bblock; n; n = n->next) {
        n->uses = nullptr;
        recorder r{map, block, n, true};
        if (n->type != OC_INST) {
            s_branch_uses(r, n);
            continue;
        }
        s_instruction_uses(r, n);
        if (s_has_word2(n->data.inst.ins->opcode)) {
            n = s_word2(n);
            n->uses = nullptr;
        }
    }
}

}  // namespace kz
