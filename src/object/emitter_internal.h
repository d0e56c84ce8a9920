// The object builder's state and the operations its source files share:
// emitter.cpp (the module walk and the writing), emitter_symbols.cpp (the
// symbol entries, names, maps, references, sections and relocations),
// emitter_code.cpp (the walk over the code) and emitter_types.cpp (type
// words, tags and auxiliary entries).
//
// The state exists from s_init to s_free within emit_write_object_file.
// Symbol entries are kept in their final order; an entry's symbol index is
// its position, so the next index is always the number of entries so far.
// Entries and relocations are kept in deques and never move, so pointers to
// them stay valid while the builder lives.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "common/list.h"
#include "object/coffutil.h"

namespace kz {

struct pointer_map;
struct section_record;
struct sym_record;
struct type_record;
struct ocode_t;

// The line-number entries of a section, compact: the address and line of
// each, and the source file and function of runs of them (a run starts
// wherever either changes), so that an entry takes 6 bytes rather than the
// file's 16. Every entry's flags are 0.
struct line_table {
    struct run {
        uint32_t first;  // the index of its first entry
        uint32_t srcndx;
        uint32_t fcnndx;
    };
    std::vector<uint32_t> addresses;
    std::vector<uint16_t> lines;
    std::vector<run> runs;
};

// Appends an entry.
void line_table_add(line_table &table, uint32_t srcndx, uint16_t line, uint32_t address, uint32_t fcnndx);
// Entries [first, first + count) in the file's form.
void line_table_get(const line_table &table, uint32_t first, uint32_t count, coff_lineno *out);

// One section of the object under construction.
struct obj_section {
    char *name;             // private copy
    int number;             // the section number, from 1 in creation order
    uint32_t location;      // the next free address
    coff_scnhdr header;     // name, s_paddr and s_flags set at creation
    // relocations, in creation order; a deque, so that a pending one can be
    // patched through its address while more are added (12 bytes each
    // rather than a list record's)
    std::deque<coff_reloc> *relocs;
    // line numbers, in creation order; the file record reads them and the
    // relocations from here as it is written
    line_table *linenos;
    // raw data: one instruction word per cell in a code section, one byte
    // in the low half of each cell in any other section
    uint16_t *cells;
    uint32_t ncells;
    uint32_t cells_capacity;
};

// Section kinds of the builder: those of the symbol table's sections, plus
// the activation record of a function's overlay locals.
enum { OBJ_CODE = 1, OBJ_IDATA = 2, OBJ_UDATA = 3, OBJ_ROMDATA = 4, OBJ_ACTREC = 5, OBJ_TMPDATA = 6 };

extern Coff *cOutput;
extern int cInstSet;
extern int cProcType;
// The symbol entries in their final order; a deque, so that entries keep
// their addresses while more are appended.
extern std::deque<coff_symentry> *cCoffSymbols;
extern list_header *cSectionList;     // obj_section
extern obj_section *cCurrentCodeSection;
extern obj_section *cCurrentIdataSection;
extern obj_section *cCurrentUdataSection;
extern obj_section *cCurrentRomdataSection;
extern obj_section *cCurrentFcnOverlaySection;
extern obj_section *cCurrentTmpdataSection;
extern uint32_t cSourceFileIndex;

// ---- emitter_symbols.cpp ----

// Creates and frees the tables of this file: entries, strings, maps,
// pending references and sections.
void symbols_init();
void symbols_free();

// The index the next entry gets.
uint32_t next_index();
// Appends a zeroed entry; its index is stored in *index when given.
coff_symentry *append_entry(uint32_t *index = nullptr);
// Appends a symbol entry with these fields and no auxiliary entry.
coff_syment *append_symbol(const char *name, uint32_t value, int16_t scnum, uint32_t type, uint8_t sclass,
                           uint32_t *index = nullptr);
// Appends an auxiliary entry to sym, the newest symbol entry, which must have
// fewer than MAX_NUMAUX, and counts it in sym's n_numaux.
coff_auxent *append_aux(coff_syment *sym);

void set_coff_symbol_name(coff_syment *entry, const char *name);
void set_coff_section_name(coff_scnhdr *header, const char *name);
// Adds a string to the string table; its offset.
uint32_t add_coff_string(const char *text);
// The string table as the file holds it, length word first (heap block).
uint8_t *make_string_table();

// Entry map: compiler record (symbol or event) to its symbol entry.
coff_syment *lookup_syment(const void *record);
void insert_sym(const void *record, coff_syment *entry);
// Index map: variable, function or label symbol to its symbol index.
int lookup_var_func_label(const sym_record *sym, uint32_t *index);
void insert_var(const sym_record *sym, uint32_t index);
void insert_func(const sym_record *sym, uint32_t index);
void insert_label(const sym_record *sym, uint32_t index);

// A symbol entry's count of auxiliary entries is one byte.
constexpr int MAX_NUMAUX = 255;

// References: relocations and call entries naming a symbol that has no
// index yet wait for it.
void add_reference_reloc(const sym_record *sym, coff_reloc *reloc);
void add_reference_auxcall(const sym_record *sym, coff_auxent *aux);
void patch_references(const sym_record *sym, uint32_t index);
// Gives every symbol still waited for an external symbol entry.
void populate_external_references();

// Sections.
obj_section *use_section(const char *name, int kind, int shared, int overlay, int access, int absolute,
                         uint32_t address);
obj_section *new_section(const char *name, int kind, int shared, int overlay, int access, int absolute,
                         uint32_t address);
obj_section *get_section(const char *name);
int get_section_number(const char *name);
int section_number(const obj_section *section);
// The byte offset of the next word or byte of the section.
uint32_t section_offset(const obj_section *section);
void append_cell(obj_section *section, uint16_t cell);
void append_lineno(obj_section *section, uint32_t srcndx, uint16_t line, uint32_t address, uint32_t fcnndx);
// Makes room for more words and line-number entries at once, so that a
// section whose counts are known does not grow its arrays by doubling.
void reserve_code(obj_section *section, uint32_t words, uint32_t lines);
// Appends a relocation at the section's next word or byte. A pending one
// waits for the symbol's index.
coff_reloc *generate_relocation(obj_section *section, uint32_t index, int type, int16_t addend,
                                const sym_record *sym, int pending);
// A relocation to sym: its index when it has one, else a pending one.
void relocate_to(obj_section *section, const sym_record *sym, int type, int16_t addend);
// Fills the Coff's section entries from the builder's sections; their
// relocations and line numbers the Coff reads from the sections while it
// is laid out and written, so the builder lives until then.
void make_sections();

// A label at the current address of the current code section.
void add_label_to_symbol_table(sym_record *label);

// ---- pointer_map.cpp ----

// A map keyed by the address of a record, with a value of the caller's. A
// value slot holds until the next add or remove.
pointer_map *pointer_map_create();
void pointer_map_free(pointer_map *map);
// The value slot of key, or null; pointer_map_add makes a zeroed slot for
// a key the map lacks and returns the slot of one it has.
void **pointer_map_find(pointer_map *map, const void *key);
void **pointer_map_add(pointer_map *map, const void *key);
void pointer_map_remove(pointer_map *map, const void *key);

// ---- emitter_types.cpp ----

void types_init();
void types_free();
uint32_t convert_type(const type_record *type);
uint8_t convert_storage_class(const sym_record *sym);
void process_tag_type(const type_record *type);
void add_aux_fcn(const sym_record *function, coff_syment *entry, const char *actrec_section);
// name: the symbol's, for the message about a tag the map lacks.
void add_aux_arr_or_sue_var(const type_record *type, coff_syment *entry, const char *name);

// ---- emitter.cpp ----

// The object section of a symbol-table section, made current.
obj_section *enter_section(const section_record *scn);
// The index of the first .file symbol of a full source path; 0 when none.
int file_index(const char *path, uint32_t *index);

// ---- emitter_code.cpp ----

// The walk over the module's code sections.
void second_walk();

}  // namespace kz
