// The definitions and the uses of one function's output code: which
// resources each node defines and uses (build_definitions and build_uses
// decide), numbered in one map of definitions and one of uses, and the keys
// that say which definitions can supply a use, which the reaching
// definitions, the chains and the backward pass work on.
//
// A resource is one byte of a symbol (the high bytes of multi-byte
// registers as their low-byte symbol plus an offset), one STATUS flag,
// memory reached through an FSR, or the effect of a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kz {

struct ocode_t;
struct sym_record;
struct basic_block;

// Kinds of a reference.
enum { SYM_REF = 0, CC_REF = 1, PTR_REF = 2, CALL_REF = 3 };
// STATUS flags by their bit numbers.
enum { FLAG_C = 0, FLAG_DC = 1, FLAG_Z = 2, FLAG_OV = 3, FLAG_N = 4, NUM_FLAGS = 5 };

struct dfa_ref;
struct dfa_arena;
struct dfa_reach;

struct def_link {
    dfa_ref *ref;  // a definition
    def_link *next;
};

// One definition or one use.
struct dfa_ref {
    int type;        // SYM_REF ..
    int flag;        // CC_REF
    int32_t offset;  // SYM_REF
    // The number of its byte or flag: the flag's, or (definitions) NUM_FLAGS
    // plus the byte's order of first definition; none for a pointer or a
    // call, nor for a byte used (its key is that of its definitions).
    uint32_t resource;
    basic_block *block;
    ocode_t *oc;      // the node that makes the reference
    sym_record *sym;  // SYM_REF
    dfa_ref *next;    // uses: the next use of the same node
    def_link *chain;  // uses: the definitions that can supply the value
};

// One slot of a map's key table: a byte and its order of first definition
// plus one (id 0 marks an empty slot).
struct byte_key {
    sym_record *sym;
    int32_t offset;
    uint32_t id;
};

// All definitions, or all uses, of one function; a reference's number is
// its index. In a map of definitions each byte they name has a key in an
// open-addressed table (slots a power of two, at most half of them full),
// the one lookup a definition makes; the definitions of one byte or flag
// are found through their resources, not kept as sets. A map of uses has
// no table (keys null).
struct bitset_map {
    uint32_t nrefs;
    uint32_t capacity;
    dfa_ref **ref;
    byte_key *keys;
    uint32_t key_mask;  // slots - 1
    uint32_t nsyms;     // bytes in keys
    // The map's references and their chain links, freed all at once with it.
    dfa_arena *arena;
    // Definitions only: what opt_reaching_defs found.
    dfa_reach *reach;
};

// The definitions, or the uses, of every node of the blocks.
bitset_map *opt_bitmap_defs(basic_block *blocks);
bitset_map *opt_bitmap_uses(basic_block *blocks);
void free_bitset_map(bitset_map *map);

// The definitions and the uses of every node of a block.
void build_definitions(basic_block *block, bitset_map *map);
void build_uses(basic_block *block, bitset_map *map);

// ---- keys ----
// A definition's key is its resource, shared by every definition of the
// same byte or flag, which kill each other; a pointer store and a call
// have none (dfa_no_key) and kill nothing.
constexpr uint32_t dfa_no_key = UINT32_MAX;
// The number of keys of a map of definitions (the flags and its bytes).
uint32_t dfa_key_count(const bitset_map *defs);
// The key of each definition, by its number.
void dfa_def_keys(const bitset_map *defs, std::vector<uint32_t> &key);
// The key of the definitions that can supply the value of a use of a byte
// or a flag; dfa_no_key for a pointer read or a call, and when nothing
// defines the byte.
uint32_t dfa_use_key(const bitset_map *defs, const dfa_ref *use);
// By key: whether it is a byte a pointer cannot reach, so that its
// definitions supply no pointer read.
std::vector<char> dfa_immutable_keys(const bitset_map *defs);
// A record of n bytes (not zeroed) that lives as long as the map.
void *dfa_map_record(bitset_map *map, size_t n);

// FSR access registers: the FSR number (0 to 2) and the way they reach
// memory, or -1 when the symbol is none of them.
enum { FSR_MOVES = 1, FSR_INDF = 2, FSR_PLUSW = 3 };  // POSTINC/POSTDEC/PREINC, INDF, PLUSW
int fsr_access(const sym_record *sym, int *how);
// The low-byte symbol of FSRn and its high-byte symbol.
sym_record *fsr_low_sym(int n);
sym_record *fsr_high_sym(int n);
sym_record *indf_sym(int n);

}  // namespace kz
