// The symbol table: symbols in nested scopes, tags, labels, sections and
// the source-ordered master list that the later passes walk.
#pragma once

#include <string>

#include "common/list.h"
#include "common/srcpos.h"
#include "frontend/const.h"
#include "frontend/type.h"

namespace kz {

struct ocode_t;
struct init_item;
struct interrupt_entry;

// The empty source position: line 0 and an empty file name.
inline constexpr src_pos NO_POS = {0, ""};

// Kinds of a symbol-table record.
enum {
    LABEL = 0,
    VARIABLE = 1,        // objects and functions
    BEGIN_FUNCTION = 2,  // .bf
    END_FUNCTION = 3,    // .ef
    SOURCE_FILE = 4,     // .file
    BEGIN_BLOCK = 5,     // .bb
    END_BLOCK = 6,       // .eb
    SECTION_CHANGE = 7   // .section
};

// Linkage.
enum { NO_LINKAGE = 0, EXTERNAL_LINKAGE = 100, INTERNAL_LINKAGE = 101 };
// Storage classes.
enum { NO_SCLASS = 0, EXTERN = 100, STATIC = 101, OVERLAY = 102, AUTO = 103, TYPEDEF = 104 };
// Section kinds.
enum { CODE_SCN = 1, IDATA_SCN = 2, UDATA_SCN = 3, ROMDATA_SCN = 4, TMPDATA_SCN = 6 };
// Bits of a section's flags byte.
enum { SCN_SHARE = 1, SCN_OVERLAY = 2, SCN_ACCESS = 4, SCN_ABSOLUTE = 8 };

struct sym_record;

// Kinds of an edge of the call graph.
enum { CALL_DIRECT = 0, CALL_INDIRECT = 1 };

// One edge of the call graph, owned by the caller's symbol: one entry per
// callee and one for all calls through pointers. Lives as long as the
// symbol table.
struct call_list_entry {
    int type;                   // CALL_DIRECT, CALL_INDIRECT
    sym_record *callee;         // null for CALL_INDIRECT
    int count;                  // calls of this callee in the caller, at least 1
    call_list_entry *next;      // the next older entry
    call_list_entry *previous;  // the next newer entry
};

// One section of the module, an element of the section set.
struct section_record {
    int kind;  // CODE_SCN ..
    char *name;
    unsigned char flags;  // SCN_ bits
    int address;
    sym_record *first_record;  // the first .section record made for it
    ocode_t *ocode;            // code section: its output code, appended by code generation
};

// One tag of a tag scope.
struct tag_entry {
    char *name;
    int kind;       // STRUCT_TAG, UNION_TAG, ENUM_TAG
    sue_info *sue;  // the description; none while the tag is incomplete
};

// One symbol-table record; zero-filled when made, never freed.
struct sym_record {
    int kind;  // LABEL .. SECTION_CHANGE
    // private copy: the section's name for .section, the full path for
    // .file, none for the boundary records
    char *name;
    src_pos pos;  // the source file name shared (hl_file_name)
    union {
        struct {
            type_record *type;
            int sclass;  // NO_SCLASS .. TYPEDEF
            long offset;  // frame offset of a parameter or automatic variable
            init_item *init;  // initial data
        } var;
        ocode_t *label;            // LABEL: the output-code node that defines it
        sym_record *funct;         // .bf and .ef: the function
        section_record *section;   // .section: the section entered
        unsigned char file_changed;  // .file: 1 when made for a change of file
    } data;
    int linkage;  // NO_LINKAGE, EXTERNAL_LINKAGE, INTERNAL_LINKAGE
    // a compiler temporary, placed in the current temporary-data section
    unsigned char is_temp_data;

    // Flags and data of translation and the later passes.
    unsigned char section_known : 1;   // section_name holds the object's section
    unsigned char bank_known : 1;      // bank_number holds the requested bank
    unsigned char is_proto_param : 1;  // parameter of a prototype
    unsigned char is_defined : 1;      // function: its definition has been seen
    unsigned char is_tentative : 1;    // file-scope object defined without initializer
    unsigned char is_initialized : 1;  // file-scope object defined with initializer
    unsigned char is_enum_const : 1;   // enumeration constant; its value is enum_value
    unsigned char has_overlay_locals : 1;
    unsigned char has_inline_asm : 1;
    unsigned char is_generated : 1;  // function: its code has been generated
    // names a static parameter's address and takes no storage of its own
    unsigned char is_alias : 1;
    // function: called with pushed arguments while it had no prototype
    unsigned char has_unprototyped_push : 1;
    char *section_name;
    int bank_number;
    const_record enum_value;
    int ref_count;                // uses of a function or string literal
    char *string_bytes;           // string literal: its bytes
    int string_length;            //   and their count
    interrupt_entry *interrupt;   // an interrupt function's data; none otherwise
    ocode_t *bfunct_node;         // function: its begin node in the output code
    sym_record *bf;  // function: its .bf record
    sym_record *ef;  // function: its .ef record
    int nesting_level;  // 0 for the file scope
    // function: the functions it calls, the most recently added first
    call_list_entry *call_list;
    // parameter of a definition held in static storage: the symbol its
    // callers store the argument through
    sym_record *alias;
};

// Source-ordered record pointers (sym_record *): sections, files, variables
// with storage and function and block boundaries.
extern list_header *master_symbol_list;
// The module's sections (section_record) in order of first use.
extern list_header *section_set;

// Module and sections.
void sym_begin_module();
std::string s_get_default_section_name(int kind);
sym_record *sym_enter_section(int kind, const char *name, int share, int overlay, int access, int absolute,
                              int address);
section_record *sym_get_default_code_section();
section_record *sym_get_current_romdata_scn();
char *sym_get_current_udata_scn_name();  // heap copy
char *sym_get_current_idata_scn_name();  // heap copy
const char *sym_get_default_udata_scn_name();
const char *sym_get_default_idata_scn_name();
char *sym_make_act_rec_scn_name(const char *function_name);  // heap string

// Functions, blocks, prototypes.
void sym_begin_function(sym_record *function, src_pos pos);
void sym_end_function(sym_record *function, src_pos pos);
void sym_begin_block(src_pos pos);
void sym_end_block(src_pos pos);
void sym_begin_prototype();
void sym_end_prototype();
int sym_get_nesting_level();
sym_record *sym_enter_file(const char *path, src_pos pos, int changed);

// Symbols and tags.
sym_record *sym_create_symbol(const char *name, type_record *type, int linkage, int sclass);
void sym_declare_symbol(sym_record *sym, int file_scope, src_pos pos);
// mode 0: every scope outward; 1: the innermost only; 2: the innermost, then
// the file scope.
sym_record *sym_lookup_sym(const char *name, int mode);
tag_entry *sym_declare_tag(const char *name, int kind);
tag_entry *sym_lookup_tag(const char *name, int innermost_only);
void sym_get_fake_tag_name(char *buffer, int size);

// Labels and compiler objects.
sym_record *sym_create_label(const char *name);
sym_record *sym_lookup_label(const char *name);
sym_record *sym_temp_label(src_pos pos);
// While a collector is set, the temporary labels made go to it unnumbered
// (named "__tmplbl_"): labels made while later code is still to be
// generated take their numbers after all the generated code's, in the order
// sym_number_temp_label is called for them.
void sym_collect_temp_labels(void (*collector)(sym_record *label));
void sym_number_temp_label(sym_record *label);
sym_record *sym_temp_symbol(int size);
sym_record *sym_string_symbol(int length);
sym_record *sym_config_symbol();

// Records one call of callee (null: through a pointer) made by caller;
// nothing for a call outside every function.
void sym_add_call(sym_record *caller, sym_record *callee);
// Edges are never removed: asking for it is an internal error. Kept as the
// call graph's interface; nothing in this compiler calls it.
void sym_remove_call(sym_record *caller, sym_record *callee);

// Prints the master list on standard output.
void sym_dump_symtbl();

// For tests: forget the module so that sym_begin_module may run again.
void sym_reset_for_tests();

}  // namespace kz
