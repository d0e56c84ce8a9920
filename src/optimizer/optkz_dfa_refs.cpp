// The definitions and the uses of each node, the maps that number them and
// the keys that say which definitions can supply a use; the FSR access
// registers.
#include "optimizer/optkz_dfa_refs.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "codegen/genkz.h"
#include "codegen/genkztmp.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "frontend/symtbl.h"
#include "optimizer/optkz_block.h"
#include "optimizer/optkz_dfa_reach.h"

namespace kz {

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

// ---- maps ----

namespace {

// A pointer or a call names no byte or flag: its definitions kill nothing.
constexpr uint32_t no_resource = dfa_no_key;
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
    bitset_map *map = static_cast<bitset_map *>(calloc(1, sizeof(bitset_map)));
    KZ_ASSERT(map != nullptr && "out of memory in the data-flow analysis");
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

// ---- keys ----

// The key of a definition is its resource: the definitions of one byte or
// flag kill each other. Pointer stores and calls kill nothing (dfa_no_key).
uint32_t dfa_key_count(const bitset_map *defs) { return NUM_FLAGS + defs->nsyms; }

void dfa_def_keys(const bitset_map *defs, std::vector<uint32_t> &key) {
    key.resize(defs->nrefs);
    for (uint32_t i = 0; i < defs->nrefs; i++) key[i] = defs->ref[i]->resource;
}

namespace {

// The key of a byte's definitions, dfa_no_key when nothing defines it.
uint32_t s_byte_key(const bitset_map *defs, const sym_record *sym, int32_t offset) {
    if (!defs->keys) return dfa_no_key;
    const byte_key *k = s_key_slot(defs, sym, offset);
    return k->id ? NUM_FLAGS + k->id - 1 : dfa_no_key;
}

struct immutable_sym {
    sym_record *sym;
    int bytes;
};

// Whether a node takes the address of a temporary as a literal: an array
// member of an aggregate a call returned, which code then indexes, lies
// there, and what a pointer reads may be any of those bytes. (MOVLB, which
// names the bank of a temporary read directly, takes none.)
bool s_takes_temp_address(const ocode_t *n, const sym_record *tmp) {
    if (n->type != OC_INST) return false;
    const inst_t *ins = n->data.inst.ins;
    switch (ins->opcode) {
    case ADDLW: case ANDLW: case IORLW: case LFSR: case MOVLW: case MULLW: case RETLW: case SUBLW: case XORLW: break;
    default: return false;
    }
    for (const operand &o : ins->operand)
        if (o.type == SYMBOL_OP && o.data.symbol.sym == tmp) return true;
    return false;
}

// Whether the code a map's definitions come from takes the address of a
// temporary anywhere.
bool s_temp_address_taken(const bitset_map *defs, const sym_record *tmp) {
    for (uint32_t i = 0; i < defs->nrefs; i++)
        if (s_takes_temp_address(defs->ref[i]->oc, tmp)) return true;
    return false;
}

}  // namespace

uint32_t dfa_use_key(const bitset_map *defs, const dfa_ref *use) {
    switch (use->type) {
    case SYM_REF: return s_byte_key(defs, use->sym, use->offset);
    case CC_REF: return use->flag >= 0 && use->flag < NUM_FLAGS ? static_cast<uint32_t>(use->flag) : dfa_no_key;
    case PTR_REF:
    case CALL_REF: return dfa_no_key;
    default: KZ_ASSERT(0 && "reference type"); return dfa_no_key;
    }
}

std::vector<char> dfa_immutable_keys(const bitset_map *defs) {
    const immutable_sym immutable_syms[] = {
        {tmp_get_sym(), 256}, {BSRsym, 1},  {WREGsym, 1},    {PRODLsym, 2},  {FSR0Lsym, 2}, {FSR1Lsym, 2},
        {FSR2Lsym, 2},        {TBLPTRLsym, 3}, {PCLATHsym, 1}, {PCLATUsym, 1}, {PCLsym, 1},
    };
    std::vector<char> immutable(dfa_key_count(defs), 0);
    if (!defs->keys) return immutable;
    sym_record *tmp = tmp_get_sym();
    bool tmp_address_taken = s_temp_address_taken(defs, tmp);
    for (uint32_t i = 0; i <= defs->key_mask; i++) {
        const byte_key &k = defs->keys[i];
        if (!k.id || !k.sym || (k.sym == tmp && tmp_address_taken)) continue;
        for (const immutable_sym &row : immutable_syms)
            if (k.sym == row.sym && k.offset >= 0 && k.offset < row.bytes) {
                immutable[NUM_FLAGS + k.id - 1] = 1;
                break;
            }
    }
    return immutable;
}

void *dfa_map_record(bitset_map *map, size_t n) { return s_arena_take(map, n); }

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
