// The object builder's tables: symbol entries in their final order, the
// string table, the maps from compiler records to entries and indices, the
// references that wait for a symbol's index, and the object's sections
// with their relocations.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/assert.h"
#include "common/cerror.h"
#include "common/hash.h"
#include "common/strutil.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "object/emitter_internal.h"
#include "codegen/stkanalysis.h"

namespace kz {

list_header *cCoffSymbolList = nullptr;
list_header *cSectionList = nullptr;
obj_section *cCurrentCodeSection = nullptr;
obj_section *cCurrentIdataSection = nullptr;
obj_section *cCurrentUdataSection = nullptr;
obj_section *cCurrentRomdataSection = nullptr;
obj_section *cCurrentFcnOverlaySection = nullptr;
obj_section *cCurrentTmpdataSection = nullptr;

namespace {

constexpr int MAP_BUCKETS = 256;  // the first buckets: the maps grow with the symbols

list_header *cCoffStringList = nullptr;  // char *, private copies, in table order
// The newest symbol entry; only its auxiliary entries follow it.
coff_syment *cLastSymbol = nullptr;
uint32_t cCoffStringOffset = 4;

// The three maps of the symbol table: entries, indices and (in
// emitter_types.cpp) tags.
struct {
    hash_table *entries;  // record -> coff_syment *
    hash_table *indices;  // symbol -> index
} cObjSymbolTable;

// A symbol referred to before it had an index, with the relocations and
// the call entries that wait for it. Patched records stay in the list with
// no symbol.
struct pending_reference {
    const sym_record *sym;
    list_header *relocs;    // coff_reloc *
    list_header *auxcalls;  // coff_auxent *
};

list_header *cReferenceList = nullptr;  // pending_reference, in order of first reference
hash_table *cReferenceHash = nullptr;   // symbol -> pending_reference *

// A map record: the key and one pointer-sized value.
struct pointer_slot {
    const void *key;
    void *value;
};

unsigned s_pointer_hash(const void *key, int) {
    uintptr_t p = reinterpret_cast<uintptr_t>(*static_cast<const void *const *>(key));
    // Heap records are aligned, so the low bits say little.
    return static_cast<unsigned>((p >> 4) ^ (p >> 16) ^ (p >> 28));
}

int s_pointer_compare(const void *key, const void *record, int) {
    return *static_cast<const void *const *>(key) == static_cast<const pointer_slot *>(record)->key ? 0 : 1;
}

void s_free_string(void *record) { free(*static_cast<char **>(record)); }

void s_free_pair_value_as_list(void *record) {
    pending_reference *pending = static_cast<pending_reference *>(record);
    list_free(pending->relocs, nullptr);
    list_free(pending->auxcalls, nullptr);
}

void s_free_section(void *record) {
    obj_section *s = static_cast<obj_section *>(record);
    free(s->name);
    delete s->relocs;
    free(s->linenos);
    free(s->cells);
}

obj_section **s_current_of(int kind) {
    switch (kind) {
    case OBJ_CODE: return &cCurrentCodeSection;
    case OBJ_IDATA: return &cCurrentIdataSection;
    case OBJ_UDATA: return &cCurrentUdataSection;
    case OBJ_ROMDATA: return &cCurrentRomdataSection;
    case OBJ_ACTREC: return &cCurrentFcnOverlaySection;
    case OBJ_TMPDATA: return &cCurrentTmpdataSection;
    default: KZ_ASSERT(0 && "object section kind"); return nullptr;
    }
}

// An inline name of up to limit characters, else zeros and the string's
// offset, little-endian, in bytes 4 to 7.
void s_set_name(char (&field)[8], const char *name, size_t limit) {
    memset(field, 0, sizeof field);
    size_t n = strlen(name);
    if (n <= limit) {
        memcpy(field, name, n);
        return;
    }
    uint32_t offset = add_coff_string(name);
    for (int i = 0; i < 4; i++) field[4 + i] = static_cast<char>(offset >> (8 * i));
}

template <class T> T *s_append(list_header *list) {
    T *record = list_append_t<T>(list);
    if (!record) post_error(101);
    return record;
}

}  // namespace

// ---- life ----

void symbols_init() {
    cCoffSymbolList = list_create(sizeof(coff_symentry));
    cCoffStringList = list_create(sizeof(char *));
    cSectionList = list_create(sizeof(obj_section));
    cReferenceList = list_create(sizeof(pending_reference));
    cObjSymbolTable.entries = pointer_map_create();
    cObjSymbolTable.indices = pointer_map_create();
    cReferenceHash = pointer_map_create();
    if (!cCoffSymbolList || !cCoffStringList || !cSectionList || !cReferenceList) post_error(101);
    cCoffStringOffset = 4;
    cLastSymbol = nullptr;
}

void symbols_free() {
    list_free(cCoffSymbolList, nullptr);
    list_free(cCoffStringList, s_free_string);
    list_free(cSectionList, s_free_section);
    list_free(cReferenceList, s_free_pair_value_as_list);
    hash_free(cObjSymbolTable.entries, nullptr);
    hash_free(cObjSymbolTable.indices, nullptr);
    hash_free(cReferenceHash, nullptr);
    cCoffSymbolList = cCoffStringList = cSectionList = cReferenceList = nullptr;
    cObjSymbolTable.entries = cObjSymbolTable.indices = cReferenceHash = nullptr;
    cCurrentCodeSection = cCurrentIdataSection = cCurrentUdataSection = nullptr;
    cCurrentRomdataSection = cCurrentFcnOverlaySection = cCurrentTmpdataSection = nullptr;
    cCoffStringOffset = 4;
    cLastSymbol = nullptr;
}

// ---- maps keyed by record address ----

hash_table *pointer_map_create() {
    hash_table *map = hash_create(sizeof(pointer_slot), sizeof(void *), MAP_BUCKETS);
    if (!map) post_error(101);
    hash_set_hash(map, s_pointer_hash);
    hash_set_compare(map, s_pointer_compare);
    return map;
}

void **pointer_map_find(hash_table *map, const void *key) {
    pointer_slot *slot = static_cast<pointer_slot *>(hash_find(map, &key));
    return slot ? &slot->value : nullptr;
}

void **pointer_map_add(hash_table *map, const void *key) {
    pointer_slot *slot = static_cast<pointer_slot *>(hash_add(map, &key));
    if (!slot) post_error(101);
    return &slot->value;
}

// ---- symbol entries and names ----

uint32_t next_index() { return static_cast<uint32_t>(cCoffSymbolList->count); }

coff_symentry *append_entry(uint32_t *index) {
    if (index) *index = next_index();
    return s_append<coff_symentry>(cCoffSymbolList);
}

coff_syment *append_symbol(const char *name, uint32_t value, int16_t scnum, uint32_t type, uint8_t sclass,
                           uint32_t *index) {
    coff_syment *sym = &append_entry(index)->sym;
    set_coff_symbol_name(sym, name);
    sym->n_value = value;
    sym->n_scnum = scnum;
    sym->n_type = type;
    sym->n_sclass = sclass;
    cLastSymbol = sym;
    return sym;
}

coff_auxent *append_aux(coff_syment *sym) {
    KZ_ASSERT(sym == cLastSymbol && "auxiliary entries follow their symbol");
    KZ_ASSERT(sym->n_numaux < MAX_NUMAUX && "the count of auxiliary entries is one byte");
    coff_auxent *aux = &append_entry()->aux;
    sym->n_numaux++;
    return aux;
}

uint32_t add_coff_string(const char *text) {
    char **slot = s_append<char *>(cCoffStringList);
    *slot = kz_strdup(text);
    uint32_t offset = cCoffStringOffset;
    cCoffStringOffset += static_cast<uint32_t>(strlen(text)) + 1;
    return offset;
}

uint8_t *make_string_table() {
    uint8_t *table = static_cast<uint8_t *>(malloc(cCoffStringOffset));
    if (!table) post_error(101);
    for (int i = 0; i < 4; i++) table[i] = static_cast<uint8_t>(cCoffStringOffset >> (8 * i));
    uint32_t at = 4;
    for (char **s = list_first_t<char *>(cCoffStringList); s; s = list_next_t(s)) {
        size_t n = strlen(*s) + 1;
        memcpy(table + at, *s, n);
        at += static_cast<uint32_t>(n);
    }
    KZ_ASSERT(at == cCoffStringOffset);
    return table;
}

void set_coff_symbol_name(coff_syment *entry, const char *name) {
    s_set_name(entry->n_name, name ? name : "", 7);
    if (!name || !*name) entry->n_name[1] = 1;
}

void set_coff_section_name(coff_scnhdr *header, const char *name) { s_set_name(header->s_name, name, 6); }

// ---- the entry and index maps ----

coff_syment *lookup_syment(const void *record) {
    void **slot = pointer_map_find(cObjSymbolTable.entries, record);
    return slot ? static_cast<coff_syment *>(*slot) : nullptr;
}

void insert_sym(const void *record, coff_syment *entry) {
    void **slot = pointer_map_find(cObjSymbolTable.entries, record);
    if (!slot) slot = pointer_map_add(cObjSymbolTable.entries, record);
    *slot = entry;
}

int lookup_var_func_label(const sym_record *sym, uint32_t *index) {
    void **slot = pointer_map_find(cObjSymbolTable.indices, sym);
    if (!slot) return 0;
    *index = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(*slot));
    return 1;
}

namespace {

void s_insert_index(const sym_record *sym, uint32_t index) {
    void **slot = pointer_map_find(cObjSymbolTable.indices, sym);
    if (!slot) slot = pointer_map_add(cObjSymbolTable.indices, sym);
    *slot = reinterpret_cast<void *>(static_cast<uintptr_t>(index));
}

}  // namespace

void insert_var(const sym_record *sym, uint32_t index) { s_insert_index(sym, index); }
void insert_func(const sym_record *sym, uint32_t index) { s_insert_index(sym, index); }
void insert_label(const sym_record *sym, uint32_t index) { s_insert_index(sym, index); }

// ---- references ----

namespace {

pending_reference *s_add_reference(const sym_record *sym) {
    void **slot = pointer_map_find(cReferenceHash, sym);
    if (slot) return static_cast<pending_reference *>(*slot);
    pending_reference *pending = s_append<pending_reference>(cReferenceList);
    pending->sym = sym;
    pending->relocs = list_create(sizeof(coff_reloc *));
    pending->auxcalls = list_create(sizeof(coff_auxent *));
    if (!pending->relocs || !pending->auxcalls) post_error(101);
    *pointer_map_add(cReferenceHash, sym) = pending;
    return pending;
}

}  // namespace

void add_reference_reloc(const sym_record *sym, coff_reloc *reloc) {
    *s_append<coff_reloc *>(s_add_reference(sym)->relocs) = reloc;
}

void add_reference_auxcall(const sym_record *sym, coff_auxent *aux) {
    *s_append<coff_auxent *>(s_add_reference(sym)->auxcalls) = aux;
}

void patch_references(const sym_record *sym, uint32_t index) {
    void **slot = pointer_map_find(cReferenceHash, sym);
    if (!slot) return;
    pending_reference *pending = static_cast<pending_reference *>(*slot);
    for (coff_reloc **r = list_first_t<coff_reloc *>(pending->relocs); r; r = list_next_t(r)) (*r)->r_symndx = index;
    for (coff_auxent **a = list_first_t<coff_auxent *>(pending->auxcalls); a; a = list_next_t(a))
        (*a)->x_call.x_calleendx = index;
    s_free_pair_value_as_list(pending);
    pending->relocs = pending->auxcalls = nullptr;
    pending->sym = nullptr;
    hash_delete(cReferenceHash, &sym, nullptr);
}

void populate_external_references() {
    for (pending_reference *p = list_first_t<pending_reference>(cReferenceList); p; p = list_next_t(p)) {
        const sym_record *sym = p->sym;
        if (!sym) continue;
        int sclass = sym->kind == VARIABLE ? sym->data.var.sclass : NO_SCLASS;
        if (sclass == STATIC || sclass == OVERLAY || sym->is_tentative || sym->is_initialized)
            post_error(151, sym->name);
        uint32_t index;
        uint32_t type = sym->kind == VARIABLE ? convert_type(sym->data.var.type) : 0;
        append_symbol(sym->name, 0, COFF_N_UNDEF, type, convert_storage_class(sym), &index);
        patch_references(sym, index);
    }
}

// ---- sections ----

obj_section *new_section(const char *name, int kind, int shared, int overlay, int access, int absolute,
                         uint32_t address) {
    obj_section *s = s_append<obj_section>(cSectionList);
    s->name = kz_strdup(name);
    s->relocs = new std::deque<coff_reloc>;
    set_coff_section_name(&s->header, name);
    set_scn_flags(&s->header, kind, absolute, shared, overlay, access);
    if (absolute) {
        s->header.s_paddr = address;
        s->location = address;
    }
    return s;
}

obj_section *use_section(const char *name, int kind, int shared, int overlay, int access, int absolute,
                         uint32_t address) {
    KZ_ASSERT(name != nullptr && "a section without name");
    obj_section **current = s_current_of(kind);
    obj_section *s = get_section(name);
    if (!s) s = new_section(name, kind, shared, overlay, access, absolute, address);
    *current = s;
    return s;
}

obj_section *get_section(const char *name) {
    for (obj_section *s = list_first_t<obj_section>(cSectionList); s; s = list_next_t(s))
        if (strcmp(s->name, name) == 0) return s;
    return nullptr;
}

int has_section(const char *name) { return get_section(name) != nullptr; }

int get_section_number(const char *name) {
    int number = 1;
    for (obj_section *s = list_first_t<obj_section>(cSectionList); s; s = list_next_t(s), number++)
        if (strcmp(s->name, name) == 0) return number;
    KZ_ASSERT(0 && "section not registered");
    return 0;
}

int section_number(const obj_section *section) {
    KZ_ASSERT(section != nullptr);
    return get_section_number(section->name);
}

uint32_t section_offset(const obj_section *section) {
    bool code = (section->header.s_flags & COFF_SCN_CODE) != 0;
    return code ? 2 * section->ncells : section->ncells;
}

namespace {

// Room for one more entry at the end of a section's growing array.
template <class T> T *s_grow(T *&array, uint32_t &count, uint32_t &capacity) {
    if (count == capacity) {
        uint32_t more = capacity ? 2 * capacity : 64;
        void *p = realloc(array, sizeof(T) * more);
        KZ_ASSERT(p != nullptr && "a section's growing array");
        array = static_cast<T *>(p);
        capacity = more;
    }
    return &array[count++];
}

}  // namespace

void append_cell(obj_section *section, uint16_t cell) {
    *s_grow(section->cells, section->ncells, section->cells_capacity) = cell;
}

coff_lineno *append_lineno(obj_section *section) {
    return s_grow(section->linenos, section->nlinenos, section->linenos_capacity);
}

void reserve_linenos(obj_section *section, uint32_t more) {
    uint32_t wanted = section->nlinenos + more;
    if (wanted <= section->linenos_capacity) return;
    void *p = realloc(section->linenos, sizeof(coff_lineno) * wanted);
    KZ_ASSERT(p != nullptr && "a section's growing array");
    section->linenos = static_cast<coff_lineno *>(p);
    section->linenos_capacity = wanted;
}

coff_reloc *generate_relocation(obj_section *section, uint32_t index, int type, int16_t addend,
                                const sym_record *sym, int pending) {
    // The stack-usage records of the extended build name no symbol; the
    // traditional build writes none.
    if (!sym && (!KZ_EXTENDED_MODE || type != RELOC_STACK_ADJUST))
        post_error(100, "attempting relocation on NULL symbol");
    coff_reloc *r = &section->relocs->emplace_back();
    r->r_vaddr = section_offset(section);
    r->r_symndx = index;
    r->r_offset = addend;
    r->r_type = static_cast<uint16_t>(type);
    if (pending) add_reference_reloc(sym, r);
    return r;
}

void relocate_to(obj_section *section, const sym_record *sym, int type, int16_t addend) {
    uint32_t index = 0;
    int known = sym ? lookup_var_func_label(sym, &index) : 0;
    generate_relocation(section, index, type, addend, sym, sym && !known);
}

void make_sections() {
    uint32_t n = static_cast<uint32_t>(cSectionList->count);
    cOutput->filehdr.f_nscns = static_cast<uint16_t>(n);
    if (n == 0) return;
    cOutput->sections = static_cast<coff_section *>(calloc(n, sizeof(coff_section)));
    if (!cOutput->sections) post_error(101);
    coff_section *out = cOutput->sections;
    for (obj_section *s = list_first_t<obj_section>(cSectionList); s; s = list_next_t(s), out++) {
        coff_scnhdr &h = out->header;
        memcpy(h.s_name, s->header.s_name, sizeof h.s_name);
        h.s_flags = s->header.s_flags;
        if (s->relocs->size() > 0xFFFF) {
            post_error(1071, s->name);
        } else if (!s->relocs->empty()) {
            out->relocs = static_cast<coff_reloc *>(malloc(sizeof(coff_reloc) * s->relocs->size()));
            if (!out->relocs) post_error(101);
            std::copy(s->relocs->begin(), s->relocs->end(), out->relocs);
            h.s_nreloc = static_cast<uint16_t>(s->relocs->size());
        }
        if (s->nlinenos > 0xFFFF) {
            post_error(1070, s->name);
        } else {
            out->linenos = s->linenos;
            out->linenos_capacity = s->linenos_capacity;
            h.s_nlnno = static_cast<uint16_t>(s->nlinenos);
            s->linenos = nullptr;
            s->nlinenos = s->linenos_capacity = 0;
        }
        h.s_paddr = s->header.s_paddr;
        if (h.s_flags & (COFF_SCN_UDATA | COFF_SCN_ACTREC)) {
            h.s_size = s->location - h.s_paddr;
        } else if (s->ncells) {
            bool code = (h.s_flags & COFF_SCN_CODE) != 0;
            h.s_size = code ? 2 * s->ncells : s->ncells;
            out->data = static_cast<uint8_t *>(malloc(h.s_size));
            if (!out->data) post_error(101);
            for (uint32_t i = 0; i < s->ncells; i++) {
                if (code) {
                    out->data[2 * i] = static_cast<uint8_t>(s->cells[i]);
                    out->data[2 * i + 1] = static_cast<uint8_t>(s->cells[i] >> 8);
                } else {
                    out->data[i] = static_cast<uint8_t>(s->cells[i]);
                }
            }
        }
        // The file's copies are made: the section's own lists go now rather
        // than with the builder, so they and the copies are not all held
        // while the file is written.
        std::deque<coff_reloc>().swap(*s->relocs);
        free(s->cells);
        s->cells = nullptr;
        s->ncells = s->cells_capacity = 0;
    }
}

// ---- labels ----

void add_label_to_symbol_table(sym_record *label) {
    KZ_ASSERT(label != nullptr && cCurrentCodeSection != nullptr);
    uint32_t index;
    coff_syment *entry = append_symbol(label->name, cCurrentCodeSection->location,
                                       static_cast<int16_t>(section_number(cCurrentCodeSection)), 0,
                                       convert_storage_class(label), &index);
    insert_sym(label, entry);
    patch_references(label, index);
    insert_label(label, index);
}

}  // namespace kz
