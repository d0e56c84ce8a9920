// The object builder: its start and end, the first walk over the module's
// master list (variables with their initial data, functions, source files,
// blocks and sections) and the writing of the file.
#include "object/emitter.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "codegen/inst.h"
#include "codegen/target.h"
#include "common/assert.h"
#include "common/cerror.h"
#include "common/hash.h"
#include "common/strutil.h"
#include "devices/mginst.h"
#include "devices/mgproc.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "object/emitter_internal.h"
#include "options/options.h"
#include "translate/trnkz.h"
#include "translate/trnkz_init.h"
#include "translate/trnlayer_pragma.h"

namespace kz {

// Works in a fixed order: s_init sets up the state shared here, s_first_walk queues symbols and
// fills data sections, second_walk follows, and s_write moves the queue into cOutput and writes it
// out. The index next_index returns is the one the next queued entry will get, so it has to be
// read just before that entry is appended. Some entries can be completed only when a later one
// exists, so pointers to them are kept until then. An error counted in either walk keeps the
// object from being written.
Coff *cOutput = nullptr;
int cInstSet = 0;
int cProcType = 0;
// Index of the first .file symbol; later files leave it alone here, and the .bb and .eb entries
// all carry it as x_srcndx.
uint32_t cSourceFileIndex = 0;

namespace {

constexpr int FILE_BUCKETS = 32;

char *cObjFileName = nullptr;
// Full source path to the index of the first .file symbol written for it.
hash_table *entered_file_hash = nullptr;
// The latest .file symbol, whose n_value gets the index of the next one. The pointer survives
// further appends because a std::deque does not move its elements when it grows at the end.
coff_syment *prev_file_sym = nullptr;
// Auxiliary entry of the latest .bf, waiting for the index of the next function's .bf; null before
// the first function.
coff_auxent *prev_func_bf_aux = nullptr;
// The auxiliary entries of the .bb symbols whose .eb has not come yet,
// innermost first.
list_header *cAuxBobfList = nullptr;

// The path must stay the first member: the hash and compare functions read the start of a record
// as a char pointer, just as they read a key.
struct entered_file {
    char *path;
    uint32_t index;
};

// A key is the address of a path pointer, so one dereference reaches the text; equal paths held in
// different buffers hash alike.
unsigned s_file_hash(const void *key, int) { return hash_string_pjw(*static_cast<char *const *>(key)) & 0xFFFFu; }
int s_file_compare(const void *key, const void *record, int) {
    return strcmp(*static_cast<char *const *>(key), *static_cast<char *const *>(record));
}
void s_free_file(void *record) { free(static_cast<entered_file *>(record)->path); }

// Diagnostics about a variable name its declaration, not the current line.
struct s_at_declaration {
    std::string file;
    long line;
    explicit s_at_declaration(const sym_record *sym) : file(yyfilename), line(yylineno) {
        yyfilename = sym->pos.file ? sym->pos.file : "";
        yylineno = sym->pos.line;
    }
    // Runs on every way out of the scope, an exception included, so the current position is
    // restored even if reporting throws.
    ~s_at_declaration() {
        yyfilename = file;
        yylineno = line;
    }
};

// The path is copied as it stands, whatever its length: the builder always
// has its state and every source file its .file symbol.
int s_init(const char *path, int inst_set, int device, int generic) {
    // Nothing has been allocated yet, so the caller may return on 0 without calling s_free.
    if (!path) return 0;
    cOutput = coff_create();
    // The code after each post_error(101) uses the pointer just tested, so it relies on that call
    // not returning.
    if (!cOutput || !coff_set_path(cOutput, path)) post_error(101);
    cObjFileName = kz_strdup(path);
    cInstSet = inst_set;
    cProcType = device;
    cOutput->opthdr.magic = 0;
    cOutput->opthdr.vstamp = COFF_VSTAMP;
    cOutput->opthdr.proc_type = getDvsProcType(device);
    cOutput->opthdr.rom_width_bits = getRomWidth(device) & 0xFFFFu;
    cOutput->opthdr.ram_width_bits = getRamWidth(device) & 0xFFFFu;
    uint16_t mode_flag = this_target.object_marked_extended ? COFF_F_EXTENDED : 0;
    // The two bits combine: an extended target compiled for the generic processor gives 0x4000 |
    // 0x8000 = 0xC000.
    cOutput->filehdr.f_flags = generic ? (mode_flag | COFF_F_GENERIC) : mode_flag;
    symbols_init();
    types_init();
    cAuxBobfList = list_create(sizeof(coff_auxent *));
    entered_file_hash = hash_create(sizeof(entered_file), sizeof(char *), FILE_BUCKETS);
    if (!cAuxBobfList || !entered_file_hash) post_error(101);
    hash_set_hash(entered_file_hash, s_file_hash);
    hash_set_compare(entered_file_hash, s_file_compare);
    // These outlive a single run, so they are reset here as well as the tables.
    cSourceFileIndex = 0;
    prev_file_sym = nullptr;
    prev_func_bf_aux = nullptr;
    return 1;
}

// Also runs after an exception, when cOutput may still lack its symbols and strings. Clearing each
// pointer keeps a later run from meeting stale state.
void s_free() {
    coff_free(cOutput);
    cOutput = nullptr;
    free(cObjFileName);
    cObjFileName = nullptr;
    symbols_free();
    types_free();
    // No free function is passed, as the list holds pointers to entries owned by the symbol queue.
    list_free(cAuxBobfList, nullptr);
    cAuxBobfList = nullptr;
    hash_free(entered_file_hash, s_free_file);
    entered_file_hash = nullptr;
    prev_file_sym = nullptr;
    prev_func_bf_aux = nullptr;
}

// ---- source files ----

void s_source_file_end() { append_symbol(".eof", 0, COFF_N_DEBUG, 0, COFF_C_EOF); }

void s_source_file_begin(const char *path, uint32_t incline, int flag) {
    uint32_t index;
    if (prev_file_sym) {
        s_source_file_end();
        // Read after the .eof is appended, or the link would name the .eof instead of the new
        // .file. With the .eof at 8, the new .file is 9 and the previous .file gets value 9.
        index = next_index();
        prev_file_sym->n_value = index;
    } else {
        index = next_index();
        cSourceFileIndex = index;
    }
    char *key = const_cast<char *>(path);
    // A path entered again still gets a new .file symbol below, but its record keeps the first
    // index.
    if (!hash_find(entered_file_hash, &key)) {
        entered_file *e = static_cast<entered_file *>(hash_add(entered_file_hash, &key));
        if (!e) post_error(101);
        // The key passed in points at the caller's string; the record gets its own copy of the
        // same text, so its hash stays valid and s_free_file can free it.
        e->path = kz_strdup(path);
        e->index = index;
    }
    coff_syment *file = append_symbol(".file", 0, COFF_N_DEBUG, 0, COFF_C_FILE);
    coff_auxent *aux = append_aux(file);
    aux->x_file.x_offset = add_coff_string(path);
    aux->x_file.x_incline = incline;
    aux->x_file.x_flags = static_cast<uint8_t>(flag);
    prev_file_sym = file;
}

// ---- variables ----

// The checks of a data-memory variable against the section it goes to.
void s_check_data_section(const sym_record *sym) {
    const type_record *type = sym->data.var.type;
    int sclass = sym->data.var.sclass;
    if (type->location != RAM_LOC || sclass == EXTERN || sclass == AUTO || sym->is_temp_data) return;
    // An overlay local goes to its function's activation record.
    const obj_section *section = cCurrentUdataSection;
    // Makes the same choice as s_variable, so that the section checked is the one used; temporary
    // data, which may go elsewhere, has already returned.
    if (sclass == OVERLAY)
        section = cCurrentFcnOverlaySection;
    else if (sym->data.var.init)
        section = cCurrentIdataSection;
    KZ_ASSERT(section != nullptr);
    s_at_declaration here(sym);
    // The section named at the declaration must be the one current now. Overlay variables are
    // exempt because their section belongs to the function.
    if (sclass != OVERLAY && sym->section_known && sym->section_name && strcmp(sym->section_name, section->name) != 0)
        post_error(1520, sym->name, sym->section_name, section->name);
    // Range and section must agree both ways: an access section takes only near variables, and
    // other sections only far ones.
    if (section->header.s_flags & COFF_SCN_ACCESS) {
        if (type->range != NEAR_RANGE) post_error(2001, sym->name, section->name);
    } else if (type->range != FAR_RANGE) {
        post_error(1303, sym->name, section->name);
    }
}

// An address item stands for one byte of an address, so a two-byte pointer takes two items, with
// byte 0 giving RELOC_LOW and byte 1 RELOC_HIGH.
int s_address_reloc_type(int byte) {
    switch (byte) {
    case 0: return RELOC_LOW;
    case 1: return RELOC_HIGH;
    case 2: return RELOC_UPPER;
    default: KZ_ASSERT(0 && "byte of an address in initial data"); return 0;
    }
}

// Each item fills one cell. The section's location does not follow from this loop; s_variable
// advances it by the whole size afterwards.
void s_initial_data(obj_section *section, const init_item *init) {
    for (const init_item *item = init; item; item = item->next) {
        switch (item->type) {
        case VALUE_INITIALIZER: append_cell(section, item->value); break;
        case ADDRESS_INITIALIZER:
            // The relocation is recorded before its cell is appended, and relocate_to is given no
            // position, so this order must be kept. The cell itself holds 0; symbol and offset
            // travel in the relocation.
            relocate_to(section, item->sym, s_address_reloc_type(item->byte), static_cast<int16_t>(item->offset));
            append_cell(section, 0);
            break;
        default: KZ_ASSERT(0 && "initial data item kind");
        }
    }
}

void s_variable(sym_record *sym, const init_item *init) {
    uint32_t index;
    // A symbol already entered is left alone, so a repeated record makes neither a second entry
    // nor second storage.
    if (lookup_var_func_label(sym, &index)) return;
    const type_record *type = sym->data.var.type;
    int sclass = sym->data.var.sclass;
    // Must come before next_index is read below: any entries added for the type would make that
    // index wrong.
    process_tag_type(type);
    obj_section *section = nullptr;
    // The order of the tests matters: initialised program-memory data stays in the romdata section
    // and an initialised overlay variable in the overlay section, because both are tested before
    // init.
    if (sclass == AUTO)
        section = nullptr;
    else if (type->location == ROM_LOC)
        section = cCurrentRomdataSection;
    else if (sclass == OVERLAY)
        section = cCurrentFcnOverlaySection;
    else if (init)
        section = cCurrentIdataSection;
    else if (sym->is_temp_data)
        section = cCurrentTmpdataSection;
    else
        section = cCurrentUdataSection;
    KZ_ASSERT(sclass == AUTO || section != nullptr);

    index = next_index();
    patch_references(sym, index);
    insert_var(sym, index);
    // An automatic variable's value is its frame offset, so -3 is stored as 0xFFFFFFFD; any other
    // variable's value is its section's location before its own size is added.
    uint32_t value = sclass == AUTO ? static_cast<uint32_t>(sym->data.var.offset) : section->location;
    int16_t scnum = sclass == AUTO ? int16_t(COFF_N_ABS) : static_cast<int16_t>(section_number(section));
    coff_syment *entry = append_symbol(sym->name, value, scnum, convert_type(type), convert_storage_class(sym));
    insert_sym(sym, entry);
    add_aux_arr_or_sue_var(type, entry, sym->name);
    if (sclass == AUTO) return;

    // An alias names its parameter's address and takes no storage.
    int32_t size = sym->is_alias ? 0 : ll_sizeof_type(type);
    if (type->location == ROM_LOC) KZ_ASSERT(cInstSet == _KZCXX && "program-memory data of the kz set only");
    // Program-memory data without an initialiser still needs its cells, so zeros are appended;
    // uninitialised data memory only moves the location.
    if (init)
        s_initial_data(section, init);
    else if (type->location == ROM_LOC)
        for (int32_t i = 0; i < size; i++) append_cell(section, 0);
    // With location 0x10 and size 4, this variable has value 0x10 and the next one in the section
    // gets 0x14.
    section->location += static_cast<uint32_t>(size);
}

void s_variable_record(sym_record *sym) {
    const type_record *type = sym->data.var.type;
    KZ_ASSERT(type != nullptr);
    // An alias is written with its parameter.
    if (sym->is_alias) return;
    s_check_data_section(sym);
    // A function gets its symbol from its BEGIN_FUNCTION record, not from a declaration.
    if (type->kind == FUNCTION_TYPE) return;
    int sclass = sym->data.var.sclass;
    // A plain extern declaration meets none of these conditions and gets no symbol here.
    bool defined = sclass == STATIC || sclass == OVERLAY || sclass == AUTO || sym->is_tentative || sym->is_initialized;
    if (!defined || sym->is_enum_const || sym->is_proto_param) return;
    // The alias goes first: it has size 0, so the parameter then lands on the same location. In
    // the other order it would get the address after the parameter.
    if (sym->alias) s_variable(sym->alias, nullptr);
    s_variable(sym, sym->data.var.init);
}

// ---- functions ----

// The call-graph entries after a function's own: one per function it calls,
// in its call list's order, then an interrupt function's priority. The
// count of entries is one byte: what does not fit is reported, never
// wrapped.
void s_add_aux_calls(const sym_record *function, coff_syment *entry) {
    bool isr = function->interrupt != nullptr;
    for (const call_list_entry *c = function->call_list; c; c = c->next) {
        if (entry->n_numaux >= MAX_NUMAUX) {
            // Leaves the report to the check after the loop, so a full interrupt function gets
            // 1072 alone and not 1073 as well.
            if (isr) break;
            s_at_declaration here(function);
            post_error(1073, function->name);
            return;
        }
        coff_auxent *aux = append_aux(entry);
        uint32_t index = 0xFFFFFFFFu;
        // An indirect call skips the lookup and keeps 0xFFFFFFFF. A direct callee without a symbol
        // yet gets 0 for now, and the entry is registered under the callee to be completed later.
        if (c->type == CALL_DIRECT && !lookup_var_func_label(c->callee, &index)) {
            index = 0;
            add_reference_auxcall(c->callee, aux);
        }
        aux->x_call.x_calleendx = index;
    }
    if (!isr) return;
    if (entry->n_numaux >= MAX_NUMAUX) {
        s_at_declaration here(function);
        post_error(1072, function->name);
        return;
    }
    append_aux(entry)->x_call.x_priority = function->interrupt->priority ? 2 : 1;
}

void s_function_begin(sym_record *event, sym_record *function) {
    uint32_t index;
    // A function that already has an index has been defined before.
    if (lookup_var_func_label(function, &index)) post_error(153, function->name);
    process_tag_type(function->data.var.type);
    char *actrec = nullptr;
    // Opened before next_index is read, so that entries this might add cannot shift the function's
    // index. The name is needed until add_aux_fcn has used it.
    if (function->has_overlay_locals) {
        actrec = sym_make_act_rec_scn_name(function->name);
        use_section(actrec, OBJ_ACTREC, 0, 0, 0, 0, 0);
    }
    index = next_index();
    // Completes the references recorded before this definition, such as call entries of earlier
    // functions that name this one.
    patch_references(function, index);
    insert_func(function, index);
    // Its address and section come with its code.
    coff_syment *entry = append_symbol(function->name, 0, COFF_N_UNDEF, convert_type(function->data.var.type),
                                       convert_storage_class(function));
    insert_sym(function, entry);
    add_aux_fcn(function, entry, actrec);
    free(actrec);
    if (this_target.call_graph_records) s_add_aux_calls(function, entry);

    uint32_t bf_index;
    coff_syment *bf = append_symbol(".bf", 0, COFF_N_UNDEF, 0, COFF_C_FCN, &bf_index);
    // The marker has no source symbol, so it is filed under the event record; its address and
    // section are still unset here.
    insert_sym(event, bf);
    coff_auxent *aux = append_aux(bf);
    aux->x_bobf.x_lnno = static_cast<uint16_t>(event->pos.line);
    // Chains the functions: with .bf symbols at 12 and 30, the first one's x_endndx becomes 30.
    // The last function's link is not set here.
    if (prev_func_bf_aux) prev_func_bf_aux->x_bobf.x_endndx = bf_index;
    prev_func_bf_aux = aux;
}

void s_function_end(sym_record *event) {
    coff_syment *ef = append_symbol(".ef", 0, COFF_N_UNDEF, 0, COFF_C_FCN);
    insert_sym(event, ef);
    coff_auxent *aux = append_aux(ef);
    aux->x_eobf.x_lnno = static_cast<uint16_t>(event->pos.line);
}

// ---- blocks ----

coff_auxent *s_block_symbol(sym_record *event, const char *name) {
    // A block needs an open code section, whose number and present location go into the symbol.
    KZ_ASSERT(cCurrentCodeSection != nullptr);
    coff_syment *sym = append_symbol(name, cCurrentCodeSection->location,
                                     static_cast<int16_t>(section_number(cCurrentCodeSection)), 0, COFF_C_BLOCK);
    insert_sym(event, sym);
    return append_aux(sym);
}

void s_block_begin(sym_record *event) {
    coff_auxent *aux = s_block_symbol(event, ".bb");
    aux->x_bobf.x_srcndx = cSourceFileIndex;
    aux->x_bobf.x_lnno = static_cast<uint16_t>(event->pos.line);
    // Blocks nest, so the list serves as a stack: the entry inserted last is the first to be
    // closed.
    coff_auxent **slot = static_cast<coff_auxent **>(list_insert(cAuxBobfList));
    if (!slot) post_error(101);
    *slot = aux;
}

void s_block_end(sym_record *event) {
    // The index of the auxiliary entry that follows the .eb, worked out before either is appended:
    // if the .eb gets 20, the matching .bb's x_endndx becomes 21.
    uint32_t aux_index = next_index() + 1;
    coff_auxent *aux = s_block_symbol(event, ".eb");
    aux->x_eobf.x_srcndx = cSourceFileIndex;
    aux->x_eobf.x_lnno = static_cast<uint16_t>(event->pos.line);
    coff_auxent **top = static_cast<coff_auxent **>(list_first(cAuxBobfList));
    // With no open .bb there is nothing to link, but the .eb has still been written.
    if (!top) return;
    (*top)->x_bobf.x_endndx = aux_index;
    list_pop(cAuxBobfList);
}

// ---- the walk ----

void s_first_walk() {
    if (master_symbol_list) {
        for (sym_record **p = list_first_t<sym_record *>(master_symbol_list); p; p = list_next_t(p)) {
            sym_record *r = *p;
            switch (r->kind) {
            case VARIABLE: s_variable_record(r); break;
            case BEGIN_FUNCTION: s_function_begin(r, r->data.funct); break;
            case END_FUNCTION: s_function_end(r); break;
            case SOURCE_FILE: s_source_file_begin(r->name, 0, r->data.file_changed); break;
            case BEGIN_BLOCK: s_block_begin(r); break;
            case END_BLOCK: s_block_end(r); break;
            // Takes effect for the records that follow, so the list has to be walked in its own
            // order.
            case SECTION_CHANGE: enter_section(r->data.section); break;
            default: KZ_ASSERT(0 && "a label or unknown record in the master list");
            }
        }
    }
    if (dependent_file_list)
        for (char **path = list_first_t<char *>(dependent_file_list); path; path = list_next_t(path))
            s_source_file_begin(*path, 0, 1);
    // Closes the last file, whose .file symbol keeps value 0 because no other follows it.
    s_source_file_end();
}

// ---- writing ----

void s_write() {
    // Has to precede the count, so that the symbols it adds are included.
    populate_external_references();
    uint32_t count = next_index();
    if (count) {
        cOutput->symbols = static_cast<coff_symentry *>(malloc(sizeof(coff_symentry) * count));
        if (!cOutput->symbols) post_error(101);
        // Nothing reads the entries' records once the file has its copy:
        // each goes as it is copied, so that the two are not held whole.
        coff_symentry *out = cOutput->symbols;
        // Popping destroys the queued entries, so pointers kept to them, such as prev_file_sym and
        // those in cAuxBobfList, must not be followed from here on.
        while (!cCoffSymbols->empty()) {
            *out++ = cCoffSymbols->front();
            cCoffSymbols->pop_front();
        }
        // An emptied deque may hold on to memory; swapping it with a temporary releases that at
        // once.
        std::deque<coff_symentry>().swap(*cCoffSymbols);
        cOutput->filehdr.f_nsyms = count;
    }
    cOutput->strings = make_string_table();
    make_sections();
    // A section the format cannot describe (1070, 1071) fails the
    // compilation: no object is written, as an object without that
    // section's line numbers or relocations would link to wrong addresses.
    if (get_error_count() != 0) return;
    // Offsets are computed from counts and sizes, so the symbols, strings and sections must be
    // final by now.
    coff_preWrite(cOutput);
    // A file-size limit makes the write fail instead of ending the program.
    void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
    int written = coff_write(cOutput);
    // Saved at once, since the signal call below may change errno before the failure is reported.
    int error = errno;
    signal(SIGXFSZ, old_handler);
    if (!written) post_output_failure("object", cObjFileName, error);
}

}  // namespace

// Turns the record's flag bits into separate 0 or 1 arguments. Mind their order: absolute comes
// last here, while set_scn_flags takes it first.
obj_section *enter_section(const section_record *scn) {
    KZ_ASSERT(scn != nullptr && scn->name != nullptr);
    return use_section(scn->name, scn->kind, (scn->flags & SCN_SHARE) != 0, (scn->flags & SCN_OVERLAY) != 0,
                       (scn->flags & SCN_ACCESS) != 0, (scn->flags & SCN_ABSOLUTE) != 0,
                       static_cast<uint32_t>(scn->address));
}

// Returns 0 and leaves *index untouched for a path never entered. The table exists only between
// s_init and s_free, so calls must fall within that time.
int file_index(const char *path, uint32_t *index) {
    char *key = const_cast<char *>(path);
    const entered_file *e = static_cast<const entered_file *>(hash_find(entered_file_hash, &key));
    if (!e) return 0;
    *index = e->index;
    return 1;
}

void emit_write_object_file(const char *path) {
    if (!s_init(path, getInstSet(GetProcessor()), GetProcessor(), generic_processor_flag)) return;
    try {
        s_first_walk();
        second_walk();
        // The assembly listing is written as the code is: lost, it fails
        // the compilation before the object is written.
        if (emit_assembly_flag) check_listing_output("assembly");
        // Errors from both walks and from the listing check are counted by now; s_write checks
        // again because building the sections can add more.
        if (get_error_count() == 0) s_write();
    } catch (...) {
        // The state is global, so it is released before the exception goes on to the caller.
        s_free();
        throw;
    }
    s_free();
}

}  // namespace kz
