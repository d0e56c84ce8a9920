// Data-flow analysis of one function's output code: growable bit sets, the
// maps that number every definition and every use the nodes make, reaching
// definitions per block, the use-definition chains, and the backward pass
// that gives dead-code removal their answers. Which resources an
// instruction defines and uses is decided by build_definitions and
// build_uses.
//
// A resource is one byte of a symbol (the high bytes of multi-byte
// registers as their low-byte symbol plus an offset), one STATUS flag,
// memory reached through an FSR, or the effect of a call.
#pragma once

#include <cstdint>
#include <vector>

namespace kz {

struct ocode_t;
struct sym_record;
struct basic_block;

// A set of non-negative integers; member i is bit i % 32 of word i / 32.
// The empty set has no words. capacity is the number of words allocated
// (at least nwords), so that a set grown bit by bit reallocates rarely. A
// set made at its full width holds its words in its own allocation
// (inline_words), one allocation instead of two.
struct bitset {
    uint32_t nwords;
    uint32_t capacity;
    uint32_t *bits;
    bool inline_words;
};

bitset *alloc_bitset();
void free_bitset(bitset *s);
bitset *copy_bitset(const bitset *s);
void set_bit(bitset *s, uint32_t i);
bool test_bit(const bitset *s, uint32_t i);
// a := a | b, a := a & b, a := a - b (a null b is the empty set).
void union_bitsets(bitset *a, const bitset *b);
void intersect_bitsets(bitset *a, const bitset *b);
void intersect_not_bitsets(bitset *a, const bitset *b);
// s := [0, n) - s.
void complement_bitset(bitset *s, uint32_t n);
bool equal_bitsets(const bitset *a, const bitset *b);
// Every word as 32 digits, least significant bit first (a trace).
void print_bitset(const bitset *s, uint32_t width);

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

uint32_t add_to_map(bitset_map *map, dfa_ref *ref);
bitset_map *opt_bitmap_defs(basic_block *blocks);
// The definitions that reach the entry of each block, kept in defs.
void opt_reaching_defs(basic_block *blocks, bitset_map *defs);
// The numbers of the definitions that reach the block's entry, ascending
// (*count of them; none before opt_reaching_defs).
const uint32_t *opt_block_reaching_defs(const bitset_map *defs, const basic_block *block, uint32_t *count);
bitset_map *opt_bitmap_uses(basic_block *blocks);
// Hangs on each use its chain: the definitions that reach its node and can
// supply its value (after opt_reaching_defs on the same blocks).
void opt_build_chains(bitset_map *defs, bitset_map *uses);
void free_bitset_map(bitset_map *map);

// The same answers as the reaching definitions and the chains give
// dead-code removal, found by a backward pass instead, whose cost does not
// grow with the number of definitions reaching each use (those of pointer
// stores and calls, which kill nothing, reach every later pointer read).
// Built from the maps of the given blocks; the maps must outlive it.
struct dfa_flow;
dfa_flow *opt_flow_build(basic_block *blocks, const bitset_map *defs, const bitset_map *uses);
void opt_flow_free(dfa_flow *flow);
// The numbers of the definitions that reach the entry of the block,
// ascending.
void opt_flow_defs_reaching(const dfa_flow *flow, const basic_block *block, std::vector<uint32_t> &found);
// Marks every node (with mark) that supplies a value to a use of a node
// essential already or marked on the way, until no more do.
void opt_flow_mark_suppliers(const dfa_flow *flow, bool (*essential)(const ocode_t *), void (*mark)(ocode_t *));

// The definitions and the uses of every node of a block.
void build_definitions(basic_block *block, bitset_map *map);
void build_uses(basic_block *block, bitset_map *map);

// FSR access registers: the FSR number (0 to 2) and the way they reach
// memory, or -1 when the symbol is none of them.
enum { FSR_MOVES = 1, FSR_INDF = 2, FSR_PLUSW = 3 };  // POSTINC/POSTDEC/PREINC, INDF, PLUSW
int fsr_access(const sym_record *sym, int *how);
// The low-byte symbol of FSRn and its high-byte symbol.
sym_record *fsr_low_sym(int n);
sym_record *fsr_high_sym(int n);
sym_record *indf_sym(int n);

}  // namespace kz
