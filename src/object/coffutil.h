// The COFF library: one relocatable object file of the target's COFF variant
// held in memory, its layout, writing, reading, a text dump and predicates on
// its records.
//
// The records below are plain host structures. The file's own form (packed,
// little-endian) exists only in coffutil.cpp, which converts every record
// field by field, so the bytes written are the same on any host. Names
// (`s_name`, `n_name`) are kept as the 8 bytes that stand in the file: an
// inline name, or zeros and a little-endian string-table offset.
//
// The library knows nothing of the compiler: it works on these records alone.
#pragma once

#include <cstdint>
#include <string>

namespace kz {

// ---- sizes and fixed values of the file ----

enum : uint32_t {
    COFF_FILHSZ = 20,  // file header
    COFF_OPTHSZ = 18,  // optional header
    COFF_SCNHSZ = 40,  // section header
    COFF_RELSZ = 12,   // relocation entry
    COFF_LINESZ = 16,  // line-number entry
    COFF_SYMESZ = 20,  // symbol or auxiliary entry
};

enum : uint16_t { COFF_MAGIC = 0x1240 };
enum : uint32_t { COFF_VSTAMP = 33000 };

// File header flags (`f_flags`).
enum : uint16_t {
    COFF_F_RELFLG = 0x0001,    // no relocation information
    COFF_F_EXEC = 0x0002,      // executable
    COFF_F_LNNO = 0x0004,      // no line numbers
    COFF_F_LSYMS = 0x0080,     // no local symbols
    COFF_F_EXTENDED = 0x4000,  // code uses the extended instruction mode
    COFF_F_GENERIC = 0x8000,   // compiled for the generic processor
};

// Section flags (`s_flags`): one kind bit plus attribute bits.
enum : uint32_t {
    COFF_SCN_CODE = 0x20,
    COFF_SCN_IDATA = 0x40,
    COFF_SCN_UDATA = 0x80,
    COFF_SCN_ROMDATA = 0x100,
    COFF_SCN_ABS = 0x1000,
    COFF_SCN_SHARED = 0x2000,
    COFF_SCN_OVERLAY = 0x4000,
    COFF_SCN_ACCESS = 0x8000,
    COFF_SCN_ACTREC = 0x10000,
};

// Section kinds as `getScnType` and `set_scn_flags` number them.
enum {
    COFF_KIND_NONE = 0,
    COFF_KIND_CODE = 1,
    COFF_KIND_IDATA = 2,
    COFF_KIND_UDATA = 3,
    COFF_KIND_ROMDATA = 4,
    COFF_KIND_ACTREC = 5,
    COFF_KIND_TMPDATA = 6,  // set_scn_flags only: written as uninitialised data
};

// Section numbers of symbols that lie in no section.
enum : int16_t { COFF_N_UNDEF = 0, COFF_N_ABS = -1, COFF_N_DEBUG = -2 };

// Storage classes (`n_sclass`).
enum : uint8_t {
    COFF_C_AUTO = 1,
    COFF_C_EXT = 2,
    COFF_C_STAT = 3,
    COFF_C_LABEL = 6,
    COFF_C_MOS = 8,      // member of a structure
    COFF_C_STRTAG = 10,  // structure tag
    COFF_C_MOU = 11,     // member of a union
    COFF_C_UNTAG = 12,   // union tag
    COFF_C_ENTAG = 15,   // enumeration tag
    COFF_C_FIELD = 18,   // bit-field member
    COFF_C_BLOCK = 100,  // .bb, .eb
    COFF_C_FCN = 101,    // .bf, .ef
    COFF_C_EOS = 102,    // end of structure
    COFF_C_FILE = 103,
    COFF_C_EOF = 107,
    COFF_C_SECTION = 109,
};

// Kinds of auxiliary entry, as `coff_has_aux` tells them.
enum {
    COFF_AUX_NONE = 0,
    COFF_AUX_FILE = 1,
    COFF_AUX_SCN = 2,
    COFF_AUX_TAG = 3,
    COFF_AUX_EOS = 4,
    COFF_AUX_FCN = 5,
    COFF_AUX_ARR = 6,
    COFF_AUX_EOBF = 7,  // .ef, .eb
    COFF_AUX_BOBF = 8,  // .bf, .bb
    COFF_AUX_VAR = 9,   // structure-typed variable
    COFF_AUX_FIELD = 11,
};

// ---- the records ----

struct coff_filehdr {
    uint16_t f_magic;
    uint16_t f_nscns;
    uint32_t f_timdat;
    uint32_t f_symptr;
    uint32_t f_nsyms;
    uint16_t f_opthdr;
    uint16_t f_flags;
};

struct coff_opthdr {
    uint16_t magic;
    uint32_t vstamp;
    uint32_t proc_type;
    uint32_t rom_width_bits;
    uint32_t ram_width_bits;
};

struct coff_scnhdr {
    char s_name[8];
    uint32_t s_paddr;
    uint32_t s_vaddr;
    uint32_t s_size;
    uint32_t s_scnptr;
    uint32_t s_relptr;
    uint32_t s_lnnoptr;
    uint16_t s_nreloc;
    uint16_t s_nlnno;
    uint32_t s_flags;
};

struct coff_reloc {
    uint32_t r_vaddr;
    uint32_t r_symndx;
    int16_t r_offset;
    uint16_t r_type;
};

struct coff_lineno {
    uint32_t l_srcndx;
    uint16_t l_lnno;
    uint32_t l_paddr;
    uint16_t l_flags;
    uint32_t l_fcnndx;
};

struct coff_syment {
    char n_name[8];
    uint32_t n_value;
    int16_t n_scnum;
    uint32_t n_type;
    uint8_t n_sclass;
    uint8_t n_numaux;
};

// Auxiliary entry layouts; each field lies at the file offset its comment
// gives, the bytes no layout names are 0.
struct coff_aux_file {
    uint32_t x_offset;   // 0: string-table offset of the path
    uint32_t x_incline;  // 4
    uint8_t x_flags;     // 8
};
struct coff_aux_scn {
    uint32_t x_scnlen;  // 0
    uint16_t x_nreloc;  // 4
    uint16_t x_nlinno;  // 6
};
struct coff_aux_tag {
    uint16_t x_size;    // 6
    uint32_t x_endndx;  // 12
};
struct coff_aux_eos {
    uint32_t x_tagndx;  // 0
    uint16_t x_size;    // 6
};
struct coff_aux_fcn {
    uint32_t x_tagndx;    // 0
    uint32_t x_size;      // 4
    uint32_t x_lnnoptr;   // 8
    uint32_t x_endndx;    // 12
    uint16_t x_actscnum;  // 16
};
// The entries that follow a function's own in the traditional build share
// its layout: a call entry names the callee's symbol index at byte 0
// (0xFFFFFFFF for calls through pointers), an interrupt entry its priority
// at byte 4 (2 high, 1 low).
struct coff_aux_call {
    uint32_t x_calleendx;  // 0
    uint32_t x_priority;   // 4
};
struct coff_aux_arr {
    uint32_t x_tagndx;     // 0
    uint16_t x_lnno;       // 4
    uint16_t x_size;       // 6
    uint16_t x_dimen[6];   // 8, 10, 12, 14, 16, 18
};
struct coff_aux_eobf {
    uint32_t x_srcndx;  // 0
    uint16_t x_lnno;    // 4
};
struct coff_aux_bobf {
    uint32_t x_srcndx;  // 0
    uint16_t x_lnno;    // 4
    uint32_t x_endndx;  // 12
};
struct coff_aux_var {
    uint32_t x_tagndx;  // 0
    uint16_t x_size;    // 6
};
struct coff_aux_field {
    uint16_t x_size;  // 6
};

// One auxiliary entry; its layout follows from the symbol it belongs to.
union coff_auxent {
    coff_aux_file x_file;
    coff_aux_scn x_scn;
    coff_aux_tag x_tag;
    coff_aux_eos x_eos;
    coff_aux_fcn x_fcn;
    coff_aux_call x_call;  // written and read through x_fcn's first two fields
    coff_aux_arr x_arr;
    coff_aux_eobf x_eobf;
    coff_aux_bobf x_bobf;
    coff_aux_var x_var;
    coff_aux_field x_field;
};

// One entry of the symbol table: a symbol or one of its auxiliary entries.
union coff_symentry {
    coff_syment sym;
    coff_auxent aux;
};

// One section: its header, whose counts size the arrays, and its contents.
struct coff_section {
    coff_scnhdr header;
    coff_reloc *relocs;    // s_nreloc entries, or null
    coff_lineno *linenos;  // s_nlnno entries, or null
    uint8_t *data;         // s_size bytes of raw data, or null
    // Allocated lengths of the three arrays, for the library's appends. A
    // caller may also hang in arrays of its own (malloc'ed, exactly as long
    // as the counts say) and leave these 0.

    uint32_t relocs_capacity;
    uint32_t linenos_capacity;
    uint32_t data_capacity;
};

// Relocations and line-number entries that a caller keeps in a form or a
// place of its own: a section whose `relocs` or `linenos` is null while its
// header counts entries has them made by the matching function whenever
// they are read for the layout, the writing or the dump, a few at a time,
// so that they never stand whole in this form. Each function writes
// entries [first, first + count) of the section numbered index + 1 to out.
struct coff_record_source {
    void (*relocs)(const void *context, uint32_t index, uint32_t first, uint32_t count, coff_reloc *out);
    void (*linenos)(const void *context, uint32_t index, uint32_t first, uint32_t count, coff_lineno *out);
    const void *context;
};

// The in-memory object file; it owns everything it points to but the
// context of its record source.
struct Coff {
    char *path;
    coff_filehdr filehdr;
    coff_opthdr opthdr;
    coff_section *sections;  // f_nscns entries
    coff_symentry *symbols;  // f_nsyms entries, auxiliary entries included
    uint8_t *strings;        // the string table as in the file, length word first
    uint32_t sections_capacity;
    uint32_t symbols_capacity;
    uint32_t strings_capacity;
    coff_record_source source;  // functions null when every section holds its arrays
};

// ---- life, layout, writing and reading ----

// A new zeroed record (no path, no string table), or null when memory is
// exhausted ("Out of memory." on standard output).
Coff *coff_create();
// Computes the file offsets and header fields from the counts and sizes.
void coff_preWrite(Coff *c);
// Points every function auxiliary entry at its function's first line number.
void coff_fixupAuxFcns(Coff *c);
// Writes the file at the record's path: 1 on success, 0 on failure with
// errno set to the reason (a record without a path: EINVAL). The file
// appears only complete: it is written under a temporary name beside the
// target and renamed over it at the end; a failure leaves the target as it
// was and no temporary behind.
int coff_write(Coff *c);
void coff_free(Coff *c);
void coff_free_section(coff_section *s);
// A filled record of the file at path, or null (the reason on standard output).
Coff *coff_read(const char *path);
// The whole file as text on standard output.
void coff_print(const Coff *c);
// "0x" and the value masked to bytes 1..4, two hex digits a byte; "<NaN>"
// for another byte count. The text lives in a static buffer.
const char *hexPrint(uint32_t value, int bytes);

// ---- filling a record ----
// Each returns a failure value (0, or -1 for an index) when memory is
// exhausted, after "Out of memory.", or when a 16-bit count is full.

// Sets the record's path (a private copy).
int coff_set_path(Coff *c, const char *path);
// Appends a section with the name (inline up to 6 characters, else in the
// string table) and the flags; its section number (from 1), or 0.
int coff_add_section(Coff *c, const char *name, uint32_t flags);
// Appends raw data to a section; its size grows by n.
int coff_append_data(coff_section *s, const void *bytes, uint32_t n);
int coff_add_reloc(coff_section *s, uint32_t vaddr, uint32_t symndx, int16_t offset, uint16_t type);
int coff_add_lineno(coff_section *s, uint32_t srcndx, uint16_t lnno, uint32_t paddr, uint32_t fcnndx);
// Appends a symbol (name inline up to 7 characters, else in the string
// table); its index, or -1.
int32_t coff_add_symbol(Coff *c, const char *name, uint32_t value, int16_t scnum, uint32_t type,
                        uint8_t sclass);
// Appends a zeroed auxiliary entry to the symbol at index, which must be the
// last symbol appended, and counts it in its n_numaux; the entry's index, or -1.
int32_t coff_add_aux(Coff *c, uint32_t symbol_index);
// Appends a string to the string table (creating the table); its offset, or 0.
uint32_t coff_add_string(Coff *c, const char *text);
// Name setters with the format's limits: 7 characters inline for symbols
// (an empty name is byte 1 = 1), 6 for sections; longer names go to the
// string table. 1, or 0 when the string could not be added.
int coff_set_symbol_name(Coff *c, coff_syment *sym, const char *name);
int coff_set_section_name(Coff *c, coff_scnhdr *hdr, const char *name);

// ---- reading names and counts ----

// The name held in an 8-byte name field: inline, or looked up in the string
// table (empty when the offset is not inside the table).
std::string coff_get_name(const Coff *c, const char name[8]);
// The string at a string-table offset (empty when outside the table).
std::string coff_get_string(const Coff *c, uint32_t offset);
// The string table's length word (0 when there is no table).
uint32_t coff_string_table_length(const Coff *c);
// 1 when the name field holds a string-table offset, which is stored in *offset.
int coff_name_offset(const char name[8], uint32_t *offset);

// ---- predicates ----

int coff_is_array(const coff_syment *sym);
int coff_is_function(const coff_syment *sym);
int coff_is_tag(const coff_syment *sym);
int coff_is_sue_var(const coff_syment *sym);
int coff_isScn(const coff_syment *sym);
int coff_isRelocatable(const coff_syment *sym);
int coff_has_aux(const coff_syment *sym);
int coff_hasRelocation(const coff_filehdr *hdr);
int coff_isExecutable(const coff_filehdr *hdr);
int coff_hasLineNumbers(const coff_filehdr *hdr);
int coff_hasLocalSymbols(const coff_filehdr *hdr);
int getScnType(const coff_scnhdr *hdr);
// 1 when the section's bytes stand in the file: its size is not 0 and it is
// neither uninitialised data nor an activation record.
int coff_has_raw_data(const coff_scnhdr *hdr);
int isScnActRec(const coff_scnhdr *hdr);
int isScnAbs(const coff_scnhdr *hdr);
int isScnShared(const coff_scnhdr *hdr);
int isScnOverlay(const coff_scnhdr *hdr);
void set_scn_flags(coff_scnhdr *hdr, int kind, int absolute, int shared, int overlay, int access);

}  // namespace kz
