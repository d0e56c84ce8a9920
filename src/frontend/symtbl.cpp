// The symbol table: scopes, tags, labels, sections and the master list.
#include "frontend/symtbl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "common/assert.h"
#include "common/cerror.h"
#include "common/hash.h"
#include "common/nameindex.h"
#include "common/platform.h"
#include "common/strutil.h"
#include "frontend/pcodehl.h"
#include "options/build.h"
#include "options/options.h"

namespace kz {

list_header *master_symbol_list = nullptr;
list_header *section_set = nullptr;

namespace {

constexpr int SCOPE_BUCKETS = 128;
// The file's symbol scope holds every file-level name of the module:
// thousands in a large one, and each use of one is looked up there.
constexpr int FILE_SYMBOL_BUCKETS = 4096;
// A scope inside another (a function's, a block's) holds a few names.
constexpr int NESTED_SCOPE_BUCKETS = 8;

// A scope: its table and the scope that encloses it. Leaving a scope frees
// only this record; the table and what it holds stay, because trees, output
// code and the master list point into it.
struct scope {
    hash_table *table;
    scope *enclosing;
    int depth;  // 0 the file's
};

scope *s_sym_namespace = nullptr;
scope *s_sym_file_namespace = nullptr;
scope *s_tag_namespace = nullptr;
scope *s_label_namespace = nullptr;
// The symbols of the scopes inside the file's, by name: a name is looked
// up once however deep the blocks nest, and only the file's scope after.
// The file's own stay out of it, as a symbol may join the file's scope
// from inside a block, behind the block's names.
name_index s_nested_symbols;
// The tags of every open scope, by name; a tag joins the innermost scope.
name_index s_visible_tags;
int s_nesting_level = 0;
int s_in_function_flag = 0;
int s_first_block_in_function_flag = 0;
bool s_module_open = false;

// The section set's records by name: a module may name many sections.
std::unordered_map<std::string_view, section_record *> s_section_by_name;

// Each caller's call-list entry of each callee and kind of call: a
// function may call many functions.
struct call_key {
    const sym_record *caller, *callee;
    int type;
    bool operator==(const call_key &) const = default;
};
struct call_key_hash {
    size_t operator()(const call_key &k) const {
        size_t h = std::hash<const void *>{}(k.caller);
        h = h * 31 + std::hash<const void *>{}(k.callee);
        return h * 31 + static_cast<size_t>(k.type);
    }
};
std::unordered_map<call_key, call_list_entry *, call_key_hash> s_call_entries;

section_record *s_cur_code = nullptr;
section_record *s_cur_idata = nullptr;
section_record *s_cur_udata = nullptr;
section_record *s_cur_romdata = nullptr;
section_record *s_cur_tmpdata = nullptr;
section_record *s_default_code = nullptr;
section_record *s_default_idata = nullptr;
section_record *s_default_udata = nullptr;
section_record *s_default_romdata = nullptr;
section_record *s_default_tmpdata = nullptr;

int s_temp_label_count = 0;
void (*s_temp_label_collector)(sym_record *label) = nullptr;
int s_temp_symbol_count = 0;
int s_string_symbol_count = 0;
int s_config_symbol_count = 0;
int s_fake_tag_count = 0;

// Full path of the file of the last record entered into the master list.
std::string s_last_path;
bool s_have_last_path = false;

// The last file name given to s_full_path_of and its full path. Records
// come in long runs from one file, and the working directory does not
// change during a compilation, so the path is worked out once per run.
std::string s_cached_name;
std::string s_cached_path;
bool s_have_cached_path = false;

const std::string &s_full_path_of(const char *name) {
    if (!s_have_cached_path || s_cached_name != name) {
        s_cached_name = name;
        s_cached_path = full_path(s_cached_name);
        s_have_cached_path = true;
    }
    return s_cached_path;
}

void s_forget_cached_path() {
    s_cached_name.clear();
    s_cached_path.clear();
    s_have_cached_path = false;
}

// Symbol scopes hold one sym_record pointer per record. Their hash mixes
// every character of the name (FNV-1a), so that the large file scope spreads
// names that differ only far from their end.
unsigned s_sym_hash(const void *key, int) {
    unsigned h = 2166136261u;
    for (const char *p = (*static_cast<sym_record *const *>(key))->name; *p; p++)
        h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
    return h;
}
int s_sym_compare(const void *key, const void *record, int) {
    return strcmp((*static_cast<sym_record *const *>(key))->name, (*static_cast<sym_record *const *>(record))->name);
}

unsigned s_tag_hash(const void *key, int) { return hash_string_pjw(static_cast<const tag_entry *>(key)->name) & 0xFFFFu; }
int s_tag_compare(const void *key, const void *record, int) {
    return strcmp(static_cast<const tag_entry *>(key)->name, static_cast<const tag_entry *>(record)->name);
}

// Label scopes hold the label records themselves.
unsigned s_label_hash(const void *key, int) { return hash_string_pjw(static_cast<const sym_record *>(key)->name) & 0xFFFFu; }
int s_label_compare(const void *key, const void *record, int) {
    return strcmp(static_cast<const sym_record *>(key)->name, static_cast<const sym_record *>(record)->name);
}

void s_open_scope(scope **chain, int record_size, hash_hash_fn hash, hash_compare_fn compare,
                  int outermost_buckets = SCOPE_BUCKETS) {
    scope *s = static_cast<scope *>(calloc(1, sizeof(scope)));
    KZ_ASSERT(s != nullptr);
    s->table = hash_create(record_size, 0, *chain ? NESTED_SCOPE_BUCKETS : outermost_buckets);
    KZ_ASSERT(s->table != nullptr);
    hash_set_hash(s->table, hash);
    hash_set_compare(s->table, compare);
    // A key and a record have one shape: the table may grow with a scope
    // of many names (a large module's file scope, a long function's labels).
    hash_set_growing(s->table);
    s->enclosing = *chain;
    s->depth = *chain ? (*chain)->depth + 1 : 0;
    *chain = s;
}

// Tag and label records live in their scope's table and are referred to
// after it closes: the table goes, they stay. A symbol scope's table holds
// only pointers and goes whole. The records leave the scope's index.
void s_close_scope(scope **chain, bool free_table = false, name_index *index = nullptr) {
    scope *s = *chain;
    KZ_ASSERT(s != nullptr && s->enclosing != nullptr);
    if (index) name_index_close(*index, s->depth);
    *chain = s->enclosing;
    if (free_table)
        hash_free(s->table, nullptr);
    else
        hash_free_keeping_records(s->table);
    free(s);
}

void s_open_sym_scope() {
    s_open_scope(&s_sym_namespace, sizeof(sym_record *), s_sym_hash, s_sym_compare, FILE_SYMBOL_BUCKETS);
    s_nesting_level++;
}
void s_close_sym_scope() {
    s_close_scope(&s_sym_namespace, true, &s_nested_symbols);
    s_nesting_level--;
}
void s_open_tag_scope() { s_open_scope(&s_tag_namespace, sizeof(tag_entry), s_tag_hash, s_tag_compare); }
void s_close_tag_scope() { s_close_scope(&s_tag_namespace, false, &s_visible_tags); }
void s_open_label_scope() { s_open_scope(&s_label_namespace, sizeof(sym_record), s_label_hash, s_label_compare); }

void s_set_position(sym_record *rec, src_pos pos) {
    // A module makes tens of thousands of records, nearly all from one or
    // two files: they share one copy of each name.
    rec->pos = {pos.line, hl_file_name(pos.file)};
}

// Fills a zero-filled record in place (heap or table storage).
void s_init_record(sym_record *rec, int kind, const char *name, src_pos pos) {
    rec->kind = kind;
    rec->name = name ? kz_strdup(name) : nullptr;
    s_set_position(rec, pos);
}

sym_record *s_new_record(int kind, const char *name, src_pos pos) {
    sym_record *rec = static_cast<sym_record *>(calloc(1, sizeof(sym_record)));
    KZ_ASSERT(rec != nullptr);
    s_init_record(rec, kind, name, pos);
    return rec;
}

void s_list_append_record(sym_record *rec) {
    sym_record **slot = list_append_t<sym_record *>(master_symbol_list);
    KZ_ASSERT(slot != nullptr);
    *slot = rec;
}

// A file that contributed a record is no longer only a dependent file.
void s_remove_dependent_file(const std::string &path) {
    if (!dependent_file_list) return;
    for (char **p = list_first_t<char *>(dependent_file_list); p; p = list_next_t(p)) {
        if (*p && path == *p) {
            free(*p);
            list_delete(dependent_file_list, p);
            return;
        }
    }
}

// Appends a record to the master list, preceded by a .file record whenever
// its file differs from that of the record entered before it.
void s_append_master(sym_record *rec) {
    KZ_ASSERT(master_symbol_list != nullptr);
    const char *name = rec->kind == SOURCE_FILE ? rec->name : rec->pos.file;
    if (name && *name) {
        const std::string &path = s_full_path_of(name);
        bool changed = s_have_last_path && path != s_last_path;
        if (!s_have_last_path || changed) {
            s_have_last_path = true;
            s_last_path = path;
        }
        s_remove_dependent_file(s_last_path);
        // A .file record is itself the mark of its file.
        if (changed && rec->kind != SOURCE_FILE) {
            sym_record *mark = s_new_record(SOURCE_FILE, s_last_path.c_str(), rec->pos);
            mark->data.file_changed = 1;
            s_append_master(mark);
        }
    }
    s_list_append_record(rec);
}

section_record **s_current_of(int kind) {
    switch (kind) {
    case CODE_SCN: return &s_cur_code;
    case IDATA_SCN: return &s_cur_idata;
    case UDATA_SCN: return &s_cur_udata;
    case ROMDATA_SCN: return &s_cur_romdata;
    case TMPDATA_SCN: return &s_cur_tmpdata;
    default: KZ_ASSERT(0 && "section kind"); return nullptr;
    }
}

section_record **s_default_of(int kind) {
    switch (kind) {
    case CODE_SCN: return &s_default_code;
    case IDATA_SCN: return &s_default_idata;
    case UDATA_SCN: return &s_default_udata;
    case ROMDATA_SCN: return &s_default_romdata;
    case TMPDATA_SCN: return &s_default_tmpdata;
    default: KZ_ASSERT(0 && "section kind"); return nullptr;
    }
}

section_record *s_find_section(const char *name) {
    auto found = s_section_by_name.find(name);
    return found == s_section_by_name.end() ? nullptr : found->second;
}

void s_check_section_attributes(const section_record *s, int kind, int share, int overlay, int access, int absolute) {
    auto flag = [s](int bit) { return (s->flags & bit) != 0; };
    if (absolute) post_error(1050);
    if (s->kind != kind) post_error(1054);
    if (flag(SCN_ACCESS) != (access != 0)) post_error(1055);
    if (flag(SCN_SHARE) != (share != 0)) post_error(1053);
    if (flag(SCN_OVERLAY) != (overlay != 0)) post_error(1052);
}

// An array of count chars, the element a copy of char_type; both records in
// the given space and range.
type_record *s_char_array(long count, int location, int range, int is_const) {
    KZ_ASSERT(char_type != nullptr);
    type_record *element = type_copy(char_type);
    element->location = location;
    element->range = range;
    element->is_const = is_const;
    type_record *array = type_create();
    array->kind = ARRAY_TYPE;
    array->location = location;
    array->range = range;
    array->is_const = is_const;
    array->data.array.count = count;
    array->next = element;
    return array;
}

sym_record *s_compiler_symbol(const char *format, int *counter, type_record *type) {
    char name[32];
    snprintf(name, sizeof name, format, (*counter)++);
    return sym_create_symbol(name, type, INTERNAL_LINKAGE, STATIC);
}

void s_require_module() { KZ_ASSERT(s_module_open); }

}  // namespace

// ---- module and sections ----

void sym_begin_module() {
    KZ_ASSERT(!s_module_open);
    s_module_open = true;
    s_forget_cached_path();
    master_symbol_list = list_create(sizeof(sym_record *));
    section_set = list_create(sizeof(section_record));
    s_section_by_name.clear();
    s_call_entries.clear();
    KZ_ASSERT(master_symbol_list != nullptr && section_set != nullptr);
    // The math data's own section and, where the build keeps them there,
    // the temporaries lie in access RAM, and so do the default data
    // sections when data default to near.
    if (this_build.math_data_section) sym_enter_section(UDATA_SCN, "MATH_DATA", 0, 0, 1, 0, 0);
    int data_access = default_data_range() == NEAR_RANGE ? 1 : 0;
    int tmpdata_access = this_build.temporaries_in_access_ram ? 1 : 0;
    static const struct {
        int kind;
        int overlay;
        bool data;
    } s_defaults[] = {{TMPDATA_SCN, 1, false}, {UDATA_SCN, 0, true}, {IDATA_SCN, 0, true}, {ROMDATA_SCN, 0, false},
                      {CODE_SCN, 0, false}};
    for (const auto &d : s_defaults) {
        std::string name = s_get_default_section_name(d.kind);
        int access = d.kind == TMPDATA_SCN ? tmpdata_access : d.data ? data_access : 0;
        sym_record *rec = sym_enter_section(d.kind, name.c_str(), 0, d.overlay, access, 0, 0);
        *s_default_of(d.kind) = rec->data.section;
    }
    s_open_sym_scope();
    s_sym_file_namespace = s_sym_namespace;
    s_open_tag_scope();
    s_open_label_scope();
    s_nesting_level = 0;
}

std::string s_get_default_section_name(int kind) {
    const char *prefix = nullptr;
    switch (kind) {
    case CODE_SCN: prefix = ".code_"; break;
    case IDATA_SCN: prefix = ".idata_"; break;
    case UDATA_SCN: prefix = ".udata_"; break;
    case ROMDATA_SCN: prefix = ".romdata_"; break;
    case TMPDATA_SCN: return ".tmpdata";
    default: KZ_ASSERT(0 && "section kind");
    }
    return prefix + pathfile(getObjectFileName());
}

sym_record *sym_enter_section(int kind, const char *name, int share, int overlay, int access, int absolute,
                              int address) {
    KZ_ASSERT(section_set != nullptr);
    section_record *scn;
    bool existed = true;
    if (name) {
        scn = s_find_section(name);
        if (scn) {
            s_check_section_attributes(scn, kind, share, overlay, access, absolute);
        } else {
            scn = list_append_t<section_record>(section_set);
            KZ_ASSERT(scn != nullptr);
            scn->kind = kind;
            scn->name = kz_strdup(name);
            s_section_by_name.emplace(scn->name, scn);
            scn->flags = static_cast<unsigned char>((share ? SCN_SHARE : 0) | (overlay ? SCN_OVERLAY : 0) |
                                                    (access ? SCN_ACCESS : 0) | (absolute ? SCN_ABSOLUTE : 0));
            scn->address = address;
            existed = false;
        }
    } else {
        scn = *s_default_of(kind);
        KZ_ASSERT(scn != nullptr);
    }
    *s_current_of(scn->kind) = scn;
    // Every switch to a data section is marked, a code section only once.
    if (scn->kind == CODE_SCN && existed) return scn->first_record;
    sym_record *rec = s_new_record(SECTION_CHANGE, scn->name, NO_POS);
    rec->data.section = scn;
    s_list_append_record(rec);
    if (!scn->first_record) scn->first_record = rec;
    return rec;
}

section_record *sym_get_default_code_section() { return s_default_code; }
section_record *sym_get_current_romdata_scn() { return s_cur_romdata; }

char *sym_get_current_udata_scn_name() {
    s_require_module();
    return kz_strdup(s_cur_udata->name);
}

char *sym_get_current_idata_scn_name() {
    s_require_module();
    return kz_strdup(s_cur_idata->name);
}

const char *sym_get_default_udata_scn_name() {
    s_require_module();
    return s_default_udata->name;
}

const char *sym_get_default_idata_scn_name() {
    s_require_module();
    return s_default_idata->name;
}

char *sym_make_act_rec_scn_name(const char *function_name) {
    const char *ofile = getObjectFileName();
    KZ_ASSERT(ofile != nullptr && *ofile != '\0');
    KZ_ASSERT(function_name != nullptr);
    std::string name = std::string(ofile) + ":" + function_name;
    return kz_strdup(name.c_str());
}

// ---- functions, blocks, prototypes ----

void sym_begin_function(sym_record *function, src_pos pos) {
    s_require_module();
    KZ_ASSERT(!s_in_function_flag);
    KZ_ASSERT(function != nullptr);
    sym_record *rec = s_new_record(BEGIN_FUNCTION, nullptr, pos);
    rec->data.funct = function;
    s_append_master(rec);
    function->bf = rec;
    s_open_label_scope();
    s_open_sym_scope();
    s_open_tag_scope();
    s_in_function_flag = 1;
    s_first_block_in_function_flag = 1;
}

void sym_end_function(sym_record *function, src_pos pos) {
    KZ_ASSERT(s_in_function_flag);
    KZ_ASSERT(function != nullptr);
    sym_record *rec = s_new_record(END_FUNCTION, nullptr, pos);
    rec->data.funct = function;
    s_append_master(rec);
    function->ef = rec;
    s_close_scope(&s_label_namespace);
    s_in_function_flag = 0;
}

void sym_begin_block(src_pos pos) {
    KZ_ASSERT(s_in_function_flag);
    s_append_master(s_new_record(BEGIN_BLOCK, nullptr, pos));
    // The outermost block shares the scopes the function opened, so its
    // variables live beside the parameters.
    if (s_first_block_in_function_flag) {
        s_first_block_in_function_flag = 0;
        return;
    }
    s_open_sym_scope();
    s_open_tag_scope();
}

void sym_end_block(src_pos pos) {
    s_require_module();
    s_append_master(s_new_record(END_BLOCK, nullptr, pos));
    s_close_sym_scope();
    s_close_tag_scope();
}

void sym_begin_prototype() {
    s_require_module();
    s_open_sym_scope();
    s_open_tag_scope();
}

void sym_end_prototype() {
    s_close_sym_scope();
    s_close_tag_scope();
}

int sym_get_nesting_level() { return s_nesting_level; }

sym_record *sym_enter_file(const char *path, src_pos pos, int changed) {
    s_require_module();
    KZ_ASSERT(path != nullptr);
    sym_record *rec = s_new_record(SOURCE_FILE, path, pos);
    rec->data.file_changed = static_cast<unsigned char>(changed ? 1 : 0);
    s_append_master(rec);
    return rec;
}

// ---- symbols and tags ----

sym_record *sym_create_symbol(const char *name, type_record *type, int linkage, int sclass) {
    KZ_ASSERT(name != nullptr);
    sym_record *sym = s_new_record(VARIABLE, name, NO_POS);
    sym->data.var.type = type;
    sym->data.var.sclass = sclass;
    sym->linkage = linkage;
    if (sclass == AUTO && type && type->location == ROM_LOC) {
        post_error(1174, name);
        type->location = RAM_LOC;
        type->range = FAR_RANGE;
    }
    return sym;
}

void sym_declare_symbol(sym_record *sym, int file_scope, src_pos pos) {
    KZ_ASSERT(sym != nullptr && sym->name != nullptr);
    scope *s = file_scope ? s_sym_file_namespace : s_sym_namespace;
    KZ_ASSERT(s != nullptr);
    sym_record **slot = static_cast<sym_record **>(hash_add(s->table, &sym));
    KZ_ASSERT(slot != nullptr);
    *slot = sym;
    sym->nesting_level = file_scope ? 0 : s_nesting_level;
    if (s != s_sym_file_namespace) name_index_add(s_nested_symbols, sym->name, sym, s->depth);
    s_set_position(sym, pos);
    if (sym->kind == VARIABLE && sym->data.var.sclass != EXTERN) s_append_master(sym);
}

sym_record *sym_lookup_sym(const char *name, int mode) {
    if (!s_sym_namespace || !name) return nullptr;
    sym_record key_record{};
    key_record.name = const_cast<char *>(name);
    sym_record *key = &key_record;
    auto find = [key](scope *s) -> sym_record * {
        if (s->table->count == 0) return nullptr;  // many blocks declare nothing
        sym_record **slot = static_cast<sym_record **>(hash_find(s->table, &key));
        return slot ? *slot : nullptr;
    };
    switch (mode) {
    case 0:
        if (void *sym = name_index_find(s_nested_symbols, name)) return static_cast<sym_record *>(sym);
        return s_sym_file_namespace ? find(s_sym_file_namespace) : nullptr;
    case 1: return find(s_sym_namespace);
    case 2:
        if (sym_record *sym = find(s_sym_namespace)) return sym;
        return s_sym_namespace == s_sym_file_namespace ? nullptr : find(s_sym_file_namespace);
    default: KZ_ASSERT(0 && "lookup mode"); return nullptr;
    }
}

tag_entry *sym_declare_tag(const char *name, int kind) {
    KZ_ASSERT(s_tag_namespace != nullptr && name != nullptr);
    tag_entry key{};
    key.name = const_cast<char *>(name);
    tag_entry *tag = static_cast<tag_entry *>(hash_add(s_tag_namespace->table, &key));
    KZ_ASSERT(tag != nullptr);
    tag->name = kz_strdup(name);
    tag->kind = kind;
    name_index_add(s_visible_tags, tag->name, tag, s_tag_namespace->depth);
    return tag;
}

tag_entry *sym_lookup_tag(const char *name, int innermost_only) {
    if (!s_tag_namespace || !name) return nullptr;
    if (!innermost_only) return static_cast<tag_entry *>(name_index_find(s_visible_tags, name));
    tag_entry key{};
    key.name = const_cast<char *>(name);
    return static_cast<tag_entry *>(hash_find(s_tag_namespace->table, &key));
}

void sym_get_fake_tag_name(char *buffer, int size) {
    int n = snprintf(buffer, static_cast<size_t>(size > 0 ? size : 0), "__tag_%d", s_fake_tag_count++);
    if (n < 0 || n >= size) post_error(100, "compiler tag name buffer too small");
}

// ---- labels and compiler objects ----

sym_record *sym_create_label(const char *name) {
    KZ_ASSERT(s_label_namespace != nullptr && name != nullptr);
    sym_record key{};
    key.name = const_cast<char *>(name);
    sym_record *label = static_cast<sym_record *>(hash_add(s_label_namespace->table, &key));
    KZ_ASSERT(label != nullptr);
    s_init_record(label, LABEL, name, NO_POS);
    return label;
}

sym_record *sym_lookup_label(const char *name) {
    if (!s_label_namespace || !name) return nullptr;
    sym_record key{};
    key.name = const_cast<char *>(name);
    return static_cast<sym_record *>(hash_find(s_label_namespace->table, &key));
}

sym_record *sym_temp_label(src_pos pos) {
    if (s_temp_label_collector) {
        sym_record *label = s_new_record(LABEL, "__tmplbl_", pos);
        s_temp_label_collector(label);
        return label;
    }
    char name[32];
    snprintf(name, sizeof name, "__tmplbl_%d", s_temp_label_count++);
    return s_new_record(LABEL, name, pos);
}

void sym_collect_temp_labels(void (*collector)(sym_record *label)) { s_temp_label_collector = collector; }

void sym_number_temp_label(sym_record *label) {
    char name[32];
    snprintf(name, sizeof name, "__tmplbl_%d", s_temp_label_count++);
    free(label->name);
    label->name = kz_strdup(name);
}

sym_record *sym_temp_symbol(int size) {
    int range = this_build.temporaries_in_access_ram ? NEAR_RANGE : FAR_RANGE;
    sym_record *sym = s_compiler_symbol("__tmp_%d", &s_temp_symbol_count, s_char_array(size, RAM_LOC, range, 0));
    sym->is_temp_data = 1;
    return sym;
}

sym_record *sym_string_symbol(int length) {
    type_record *type = s_char_array(static_cast<long>(length) + 1, ROM_LOC, trnGetDefaultRange(ROM_LOC), 1);
    return s_compiler_symbol("__string_%d", &s_string_symbol_count, type);
}

sym_record *sym_config_symbol() {
    KZ_ASSERT(char_type != nullptr);
    type_record *type = type_copy(char_type);
    type->location = ROM_LOC;
    type->range = trnGetDefaultRange(ROM_LOC);
    return s_compiler_symbol("__config_%d", &s_config_symbol_count, type);
}

// ---- the call graph ----

void sym_add_call(sym_record *caller, sym_record *callee) {
    if (!caller) return;
    KZ_ASSERT(caller->kind == VARIABLE && caller->data.var.type && caller->data.var.type->kind == FUNCTION_TYPE);
    KZ_ASSERT(!callee ||
              (callee->kind == VARIABLE && callee->data.var.type && callee->data.var.type->kind == FUNCTION_TYPE));
    int type = callee ? CALL_DIRECT : CALL_INDIRECT;
    call_list_entry *&known = s_call_entries[{caller, callee, type}];
    if (known) {
        known->count++;
        return;
    }
    call_list_entry *e = static_cast<call_list_entry *>(calloc(1, sizeof(call_list_entry)));
    KZ_ASSERT(e != nullptr && "a call-list entry");
    e->type = type;
    e->callee = callee;
    e->count = 1;
    e->next = caller->call_list;
    if (e->next) e->next->previous = e;
    caller->call_list = e;
    known = e;
}

void sym_remove_call(sym_record *caller, sym_record *callee) {
    (void)caller;
    (void)callee;
    KZ_ASSERT(0 && "call-graph edges are never removed");
}

void sym_dump_symtbl() {
    if (!master_symbol_list) return;
    for (sym_record **p = list_first_t<sym_record *>(master_symbol_list); p; p = list_next_t(p)) {
        const sym_record *r = *p;
        switch (r->kind) {
        case LABEL: printf("%ld: label: %s\n", r->pos.line, r->name); break;
        case VARIABLE: printf("%ld: var: %s\n", r->pos.line, r->name); break;
        case BEGIN_FUNCTION: printf("%ld: bf\n", r->pos.line); break;
        case END_FUNCTION: printf("%ld: ef\n", r->pos.line); break;
        case BEGIN_BLOCK: printf("%ld: bb\n", r->pos.line); break;
        case END_BLOCK: printf("%ld: eb\n", r->pos.line); break;
        case SOURCE_FILE: printf(".file: %s\n", r->name); break;
        case SECTION_CHANGE: printf(".section: %s\n", r->name); break;
        default:
            fflush(stdout);
            fprintf(stderr, "unexpected symbol table entry: %d\n", r->kind);
            KZ_ASSERT(0 && "symbol table entry kind");
        }
    }
    fflush(stdout);
}

void sym_reset_for_tests() {
    master_symbol_list = nullptr;
    section_set = nullptr;
    s_section_by_name.clear();
    s_call_entries.clear();
    s_sym_namespace = s_sym_file_namespace = s_tag_namespace = s_label_namespace = nullptr;
    name_index_clear(s_nested_symbols);
    name_index_clear(s_visible_tags);
    s_nesting_level = 0;
    s_in_function_flag = s_first_block_in_function_flag = 0;
    s_module_open = false;
    s_cur_code = s_cur_idata = s_cur_udata = s_cur_romdata = s_cur_tmpdata = nullptr;
    s_default_code = s_default_idata = s_default_udata = s_default_romdata = s_default_tmpdata = nullptr;
    s_temp_label_count = s_temp_symbol_count = s_string_symbol_count = s_config_symbol_count = 0;
    s_temp_label_collector = nullptr;
    s_fake_tag_count = 0;
    s_last_path.clear();
    s_have_last_path = false;
    s_forget_cached_path();
}

}  // namespace kz
