// The object builder's tables: symbol entries in their final order, the
// string table, the maps from compiler records to entries and indices, the
// references that wait for a symbol's index, and the object's sections
// with their relocations.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/assert.h"
#include "codegen/target.h"
#include "common/cerror.h"
#include "common/strutil.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "object/emitter_internal.h"
#include "codegen/stkanalysis.h"

namespace kz {

// Builds the tables behind the object's symbols, strings, sections and relocations. Entries are
// only appended, so an entry's position is its symbol index, and maps lead from compiler records
// to entries and indices. A relocation or call entry whose symbol has no index yet is queued under
// that symbol and patched once the symbol gets its entry; whatever still waits at the end becomes
// an external symbol. symbols_init must run before any other call here, and symbols_free only
// after the object is written, because the callbacks installed by make_sections read relocations
// and line numbers straight from the sections.
std::deque<coff_symentry> *cCoffSymbols = nullptr;
list_header *cSectionList = nullptr;
obj_section *cCurrentCodeSection = nullptr;
obj_section *cCurrentIdataSection = nullptr;
obj_section *cCurrentUdataSection = nullptr;
obj_section *cCurrentRomdataSection = nullptr;
obj_section *cCurrentFcnOverlaySection = nullptr;
obj_section *cCurrentTmpdataSection = nullptr;

namespace {

// The strings of the string table after its length word, each with its
// terminating zero, in table order.
std::string *cCoffStrings = nullptr;
// The newest symbol entry; only its auxiliary entries follow it.
coff_syment *cLastSymbol = nullptr;
// Section name to section, and the sections by number from 1 (index 0 is
// unused) once the file record's sections are made.
std::unordered_map<std::string_view, obj_section *> *cSectionsByName = nullptr;
// Borrowed pointers into cSectionList, filled by make_sections. The null at index 0 makes a
// position equal to the section number.
std::vector<const obj_section *> cWrittenSections;

// The three maps of the symbol table: entries, indices and (in
// emitter_types.cpp) tags.
struct {
    pointer_map *entries;  // record -> coff_syment *
    pointer_map *indices;  // symbol -> index
} cObjSymbolTable;

// A symbol referred to before it had an index, with the relocations and
// the call entries that wait for it. Patched records stay in the deque with
// no symbol.
struct pending_reference {
    const sym_record *sym;
    // Addresses of records inside the section and symbol deques. They stay valid because those
    // deques only grow at the end.
    std::vector<coff_reloc *> relocs;
    std::vector<coff_auxent *> auxcalls;
};

// A deque, because cReferenceHash keeps pointers to its elements while more are added.
std::deque<pending_reference> *cReferences = nullptr;  // in order of first reference
pointer_map *cReferenceHash = nullptr;                 // symbol -> pending_reference *

// Frees what a section owns; the record itself belongs to cSectionList, whose list_free takes this
// function as its callback.
void s_free_section(void *record) {
    obj_section *s = static_cast<obj_section *>(record);
    free(s->name);
    delete s->relocs;
    delete s->linenos;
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
    // Bytes 0 to 3 stay zero, which is how COFF tells an offset from an inline name. With the
    // symbol limit of 7, "counter" is stored inline, while "counters" goes to the string table; at
    // offset 4 its field ends in 04 00 00 00.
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
    cCoffSymbols = new std::deque<coff_symentry>;
    cCoffStrings = new std::string;
    cSectionList = list_create(sizeof(obj_section));
    cSectionsByName = new std::unordered_map<std::string_view, obj_section *>;
    cReferences = new std::deque<pending_reference>;
    cObjSymbolTable.entries = pointer_map_create();
    cObjSymbolTable.indices = pointer_map_create();
    cReferenceHash = pointer_map_create();
    if (!cSectionList) post_error(101);
    cLastSymbol = nullptr;
}

void symbols_free() {
    delete cCoffSymbols;
    delete cCoffStrings;
    delete cSectionsByName;
    // Swapping with an empty vector also gives back the memory, which clear() need not do.
    std::vector<const obj_section *>().swap(cWrittenSections);
    list_free(cSectionList, s_free_section);
    delete cReferences;
    pointer_map_free(cObjSymbolTable.entries);
    pointer_map_free(cObjSymbolTable.indices);
    pointer_map_free(cReferenceHash);
    cCoffSymbols = nullptr;
    cCoffStrings = nullptr;
    cSectionsByName = nullptr;
    cSectionList = nullptr;
    cReferences = nullptr;
    cObjSymbolTable.entries = cObjSymbolTable.indices = cReferenceHash = nullptr;
    cCurrentCodeSection = cCurrentIdataSection = cCurrentUdataSection = nullptr;
    cCurrentRomdataSection = cCurrentFcnOverlaySection = cCurrentTmpdataSection = nullptr;
    cLastSymbol = nullptr;
}

// ---- maps keyed by record address ----

// ---- symbol entries and names ----

uint32_t next_index() { return static_cast<uint32_t>(cCoffSymbols->size()); }

// The index is read before the append, while the size is still the position the new entry will
// take. The entry starts as all zeros, so append_symbol can leave n_numaux unset.
coff_symentry *append_entry(uint32_t *index) {
    if (index) *index = next_index();
    return &cCoffSymbols->emplace_back(coff_symentry{});
}

// Enters nothing in the entry or index map; a caller that wants the symbol found later must do
// that itself, as add_label_to_symbol_table does.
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
    // Auxiliary entries take up symbol indices too: a symbol at index 10 with two of them fills 10
    // to 12, and the next symbol gets 13. Appending to an older symbol would place the entry
    // behind the wrong one.
    KZ_ASSERT(sym == cLastSymbol && "auxiliary entries follow their symbol");
    KZ_ASSERT(sym->n_numaux < MAX_NUMAUX && "the count of auxiliary entries is one byte");
    coff_auxent *aux = &append_entry()->aux;
    sym->n_numaux++;
    return aux;
}

// Offsets count the four-byte length word that make_string_table puts in front. The first string
// is at 4; if it has 10 characters, it takes 11 bytes with its zero and the next one starts at 15.
// Equal strings are not merged.
uint32_t add_coff_string(const char *text) {
    uint32_t offset = 4 + static_cast<uint32_t>(cCoffStrings->size());
    cCoffStrings->append(text, strlen(text) + 1);
    return offset;
}

// The length counts its own four bytes, so a table without strings has length 4. Call this after
// the last name is added: it empties cCoffStrings, and a later add_coff_string would start again
// at offset 4. The caller owns the block.
uint8_t *make_string_table() {
    uint32_t length = 4 + static_cast<uint32_t>(cCoffStrings->size());
    uint8_t *table = static_cast<uint8_t *>(malloc(length));
    if (!table) post_error(101);
    for (int i = 0; i < 4; i++) table[i] = static_cast<uint8_t>(length >> (8 * i));
    memcpy(table + 4, cCoffStrings->data(), cCoffStrings->size());
    // The file has its copy.
    std::string().swap(*cCoffStrings);
    return table;
}

void set_coff_symbol_name(coff_syment *entry, const char *name) {
    s_set_name(entry->n_name, name ? name : "", 7);
    // An empty name would leave the field all zeros, which reads as a string table offset of 0.
    // The 1 in the second byte keeps the first four bytes from being zero, while the inline name
    // still ends at once.
    if (!name || !*name) entry->n_name[1] = 1;
}

// Section names are inline up to six characters, one fewer than symbol names, so a name of seven
// is already in the string table.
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

// Whether the slot exists decides, not its value, since index 0 is stored as a null pointer.
// *index is left untouched when the symbol has none, so relocate_to sets it to 0 beforehand.
int lookup_var_func_label(const sym_record *sym, uint32_t *index) {
    void **slot = pointer_map_find(cObjSymbolTable.indices, sym);
    if (!slot) return 0;
    *index = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(*slot));
    return 1;
}

namespace {

// The index itself is kept in the slot's pointer value; nothing is allocated for it. A second
// insert for the same symbol replaces the first.
void s_insert_index(const sym_record *sym, uint32_t index) {
    void **slot = pointer_map_find(cObjSymbolTable.indices, sym);
    if (!slot) slot = pointer_map_add(cObjSymbolTable.indices, sym);
    *slot = reinterpret_cast<void *>(static_cast<uintptr_t>(index));
}

}  // namespace

// Variables, functions and labels share one map, so lookup_var_func_label needs no symbol kind.
void insert_var(const sym_record *sym, uint32_t index) { s_insert_index(sym, index); }
void insert_func(const sym_record *sym, uint32_t index) { s_insert_index(sym, index); }
void insert_label(const sym_record *sym, uint32_t index) { s_insert_index(sym, index); }

// ---- references ----

namespace {

pending_reference *s_add_reference(const sym_record *sym) {
    void **slot = pointer_map_find(cReferenceHash, sym);
    if (slot) return static_cast<pending_reference *>(*slot);
    pending_reference *pending = &cReferences->emplace_back();
    pending->sym = sym;
    *pointer_map_add(cReferenceHash, sym) = pending;
    return pending;
}

}  // namespace

void add_reference_reloc(const sym_record *sym, coff_reloc *reloc) { s_add_reference(sym)->relocs.push_back(reloc); }

void add_reference_auxcall(const sym_record *sym, coff_auxent *aux) {
    s_add_reference(sym)->auxcalls.push_back(aux);
}

// Must be called whenever a symbol gets its index; otherwise populate_external_references would
// give it a second, undefined entry. With two relocations waiting and index 42, both get r_symndx
// 42. A symbol nobody waits for is no error.
void patch_references(const sym_record *sym, uint32_t index) {
    void **slot = pointer_map_find(cReferenceHash, sym);
    if (!slot) return;
    pending_reference *pending = static_cast<pending_reference *>(*slot);
    for (coff_reloc *r : pending->relocs) r->r_symndx = index;
    for (coff_auxent *a : pending->auxcalls) a->x_call.x_calleendx = index;
    std::vector<coff_reloc *>().swap(pending->relocs);
    std::vector<coff_auxent *>().swap(pending->auxcalls);
    // The null marks the record as done for populate_external_references, since it is not removed
    // from the deque.
    pending->sym = nullptr;
    pointer_map_remove(cReferenceHash, sym);
}

// Walks the references in order of first use, so the external entries do not depend on hash order.
// It has to run after the last reference is made: the new index is patched in but not entered in
// the index map.
void populate_external_references() {
    // Entries appended here patch their references; none is added.
    for (pending_reference &p : *cReferences) {
        const sym_record *sym = p.sym;
        if (!sym) continue;
        // data.var is read only for variables; other kinds count as having no storage class here
        // and get type 0 below.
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
    // Only some fields are set below. The cells, their counts and the location of a section that
    // is not absolute rely on the list handing out a zeroed record.
    obj_section *s = s_append<obj_section>(cSectionList);
    // The name map's key is a view of this copy, so the caller's string need not outlive the call.
    s->name = kz_strdup(name);
    // The count already includes this section, so the first one gets number 1.
    s->number = cSectionList->count;
    // A name made twice keeps naming its first section.
    cSectionsByName->emplace(s->name, s);
    s->relocs = new std::deque<coff_reloc>;
    s->linenos = new line_table;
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
    // A section that exists is reused as it is: its flags and address stay those of its creation,
    // and the arguments given now are not compared with them.
    obj_section *s = get_section(name);
    if (!s) s = new_section(name, kind, shared, overlay, access, absolute, address);
    *current = s;
    return s;
}

obj_section *get_section(const char *name) {
    // The name is turned into a string_view, so it must not be null.
    auto found = cSectionsByName->find(name);
    return found == cSectionsByName->end() ? nullptr : found->second;
}

int get_section_number(const char *name) {
    const obj_section *s = get_section(name);
    KZ_ASSERT(s != nullptr && "section not registered");
    return s ? s->number : 0;
}

int section_number(const obj_section *section) {
    KZ_ASSERT(section != nullptr);
    return section->number;
}

// Counts from the section's start, unlike location, which begins at the address of an absolute
// section. Three cells are offset 6 in a code section and 3 in any other.
uint32_t section_offset(const obj_section *section) {
    bool code = (section->header.s_flags & COFF_SCN_CODE) != 0;
    return code ? 2 * section->ncells : section->ncells;
}

namespace {

// Room for one more entry at the end of a section's growing array.
template <class T> T *s_grow(T *&array, uint32_t &count, uint32_t &capacity) {
    // Capacity goes 0, 64, 128 and so on; the first realloc gets a null array and so acts as
    // malloc. The slot returned is uninitialized and the caller must fill it.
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

void line_table_add(line_table &table, uint32_t srcndx, uint16_t line, uint32_t address, uint32_t fcnndx) {
    uint32_t n = static_cast<uint32_t>(table.lines.size());
    // Two entries of source 3 and function 7, then one of function 9, give the runs {0, 3, 7} and
    // {2, 3, 9}.
    if (table.runs.empty() || table.runs.back().srcndx != srcndx || table.runs.back().fcnndx != fcnndx)
        table.runs.push_back({n, srcndx, fcnndx});
    table.addresses.push_back(address);
    table.lines.push_back(line);
}

void line_table_get(const line_table &table, uint32_t first, uint32_t count, coff_lineno *out) {
    KZ_ASSERT(uint64_t(first) + count <= table.lines.size());
    // Also keeps the search below away from an empty table, where stepping back one run would
    // leave the array. With runs starting at 0 and 2, entries 1 and 2 begin in the first run and
    // move to the second at entry 2.
    if (count == 0) return;
    // The run of the first entry: the last one that starts at or before it.
    auto run = std::upper_bound(table.runs.begin(), table.runs.end(), first,
                                [](uint32_t at, const line_table::run &r) { return at < r.first; }) -
               1;
    for (uint32_t i = first; i < first + count; i++) {
        while (run + 1 != table.runs.end() && (run + 1)->first <= i) ++run;
        *out++ = coff_lineno{run->srcndx, table.lines[i], table.addresses[i], 0, run->fcnndx};
    }
}

void append_lineno(obj_section *section, uint32_t srcndx, uint16_t line, uint32_t address, uint32_t fcnndx) {
    line_table_add(*section->linenos, srcndx, line, address, fcnndx);
}

void reserve_code(obj_section *section, uint32_t words, uint32_t lines) {
    uint32_t cells = section->ncells + words;
    // Grows to the exact size and never shrinks; ncells is unchanged, as append_cell still does
    // the counting. A total of zero never gets here, so realloc is not asked for zero bytes.
    if (cells > section->cells_capacity) {
        void *p = realloc(section->cells, sizeof(uint16_t) * cells);
        KZ_ASSERT(p != nullptr && "a section's growing array");
        section->cells = static_cast<uint16_t *>(p);
        section->cells_capacity = cells;
    }
    line_table &t = *section->linenos;
    size_t wanted = t.lines.size() + lines;
    t.lines.reserve(wanted);
    t.addresses.reserve(wanted);
}

coff_reloc *generate_relocation(obj_section *section, uint32_t index, int type, int16_t addend,
                                const sym_record *sym, int pending) {
    // Stack-usage records name no symbol.
    if (!sym && (!this_target.stack_usage_records || type != RELOC_STACK_ADJUST))
        post_error(100, "attempting relocation on NULL symbol");
    coff_reloc *r = &section->relocs->emplace_back();
    // The offset is that of the next cell, so a relocation must be generated before its word is
    // appended, as s_write_item does. With five words in a code section it is 10.
    r->r_vaddr = section_offset(section);
    r->r_symndx = index;
    r->r_offset = addend;
    r->r_type = static_cast<uint16_t>(type);
    if (pending) add_reference_reloc(sym, r);
    return r;
}

void relocate_to(obj_section *section, const sym_record *sym, int type, int16_t addend) {
    uint32_t index = 0;
    // A null symbol is passed on as not pending, leaving generate_relocation to decide whether
    // that is an error.
    int known = sym ? lookup_var_func_label(sym, &index) : 0;
    generate_relocation(section, index, type, addend, sym, sym && !known);
}

namespace {

// The file record's source of relocations and line numbers: the sections'
// own deques and tables.
const obj_section *s_written(uint32_t index) {
    // The file record counts sections from 0, so its index 0 is section number 1.
    KZ_ASSERT(index + 1 < cWrittenSections.size());
    return cWrittenSections[index + 1];
}

void s_fill_relocs(const void *, uint32_t index, uint32_t first, uint32_t count, coff_reloc *out) {
    const std::deque<coff_reloc> &relocs = *s_written(index)->relocs;
    KZ_ASSERT(uint64_t(first) + count <= relocs.size());
    std::copy_n(relocs.begin() + first, count, out);
}

void s_fill_linenos(const void *, uint32_t index, uint32_t first, uint32_t count, coff_lineno *out) {
    line_table_get(*s_written(index)->linenos, first, count, out);
}

}  // namespace

// Call once the sections are complete: their cells are freed here, after which section_offset
// would give 0. The list is in creation order, so the output array follows the section numbers.
void make_sections() {
    uint32_t n = static_cast<uint32_t>(cSectionList->count);
    cOutput->filehdr.f_nscns = static_cast<uint16_t>(n);
    if (n == 0) return;
    cOutput->sections = static_cast<coff_section *>(calloc(n, sizeof(coff_section)));
    if (!cOutput->sections) post_error(101);
    cWrittenSections.assign(1, nullptr);
    cOutput->source = coff_record_source{s_fill_relocs, s_fill_linenos, nullptr};
    coff_section *out = cOutput->sections;
    for (obj_section *s = list_first_t<obj_section>(cSectionList); s; s = list_next_t(s), out++) {
        cWrittenSections.push_back(s);
        coff_scnhdr &h = out->header;
        memcpy(h.s_name, s->header.s_name, sizeof h.s_name);
        h.s_flags = s->header.s_flags;
        // The relocations and line numbers stay in the section, where the
        // file record reads them as it is written.
        if (s->relocs->size() > 0xFFFF)
            post_error(1071, s->name);
        else
            h.s_nreloc = static_cast<uint16_t>(s->relocs->size());
        // Like the relocation count, this must fit 16 bits. A larger one is reported and the field
        // keeps the zero from calloc instead of a wrapped value; 65537 would otherwise become 1.
        size_t nlinenos = s->linenos->lines.size();
        if (nlinenos > 0xFFFF)
            post_error(1070, s->name);
        else
            h.s_nlnno = static_cast<uint16_t>(nlinenos);
        h.s_paddr = s->header.s_paddr;
        // These sections have no raw data, so their size is how far location has moved from the
        // start: from 0x200 to 0x220 gives 0x20.
        if (h.s_flags & (COFF_SCN_UDATA | COFF_SCN_ACTREC)) {
            h.s_size = s->location - h.s_paddr;
        } else if (s->ncells) {
            bool code = (h.s_flags & COFF_SCN_CODE) != 0;
            h.s_size = code ? 2 * s->ncells : s->ncells;
            out->data = static_cast<uint8_t *>(malloc(h.s_size));
            if (!out->data) post_error(101);
            for (uint32_t i = 0; i < s->ncells; i++) {
                // Instruction words are written low byte first: 0x1234 becomes 34 12.
                if (code) {
                    out->data[2 * i] = static_cast<uint8_t>(s->cells[i]);
                    out->data[2 * i + 1] = static_cast<uint8_t>(s->cells[i] >> 8);
                } else {
                    out->data[i] = static_cast<uint8_t>(s->cells[i]);
                }
            }
        }
        // The file's copy of the raw data is made: the section's own cells
        // go now rather than with the builder, so the two are not both held
        // while the file is written.
        free(s->cells);
        // Cleared so that s_free_section does not free the cells a second time.
        s->cells = nullptr;
        s->ncells = s->cells_capacity = 0;
    }
}

// ---- labels ----

void add_label_to_symbol_table(sym_record *label) {
    KZ_ASSERT(label != nullptr && cCurrentCodeSection != nullptr);
    uint32_t index;
    // The label takes the current location, so it must be added before the instruction it marks is
    // written.
    coff_syment *entry = append_symbol(label->name, cCurrentCodeSection->location,
                                       static_cast<int16_t>(section_number(cCurrentCodeSection)), 0,
                                       convert_storage_class(label), &index);
    insert_sym(label, entry);
    // References made before the label are patched here; those made later find the index through
    // the map entry of the next line.
    patch_references(label, index);
    insert_label(label, index);
}

}  // namespace kz
