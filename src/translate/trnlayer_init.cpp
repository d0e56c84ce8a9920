// Initialisers, string literals and the static-function check.
#include <cstdlib>
#include <cstring>

#include "common/assert.h"
#include "common/alloc.h"
#include "common/cerror.h"
#include "common/hash.h"
#include "common/strutil.h"
#include "frontend/symtbl.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"
#include "translate/trnlayer.h"
#include "translate/trnlayer_util.h"

namespace kz {

namespace {

// One pooled string literal.
struct string_literal_entry {
    char *bytes;  // private copy
    // Counts bytes and does not depend on a terminator, so a literal with a zero byte inside is
    // hashed, compared and copied in full.
    long length;
    sym_record *sym;
    string_literal_entry *next;
};

string_literal_entry *sStringLiteralTable = nullptr;
// Every entry of the list by its bytes, one pointer a record: a literal
// finds its duplicate without a look at every literal before it. A bucket
// keeps the newest first, as the list does, so the duplicate found is the
// one the list's walk would find.
hash_table *sStringLiteralIndex = nullptr;

// The index stores pointers, so the key is the address of an entry pointer and is dereferenced
// twice. Bytes are taken as unsigned so that the sign of char does not alter the hash, and the
// product wraps. An empty literal hashes to the start value.
unsigned s_literal_hash(const void *key, int) {
    const string_literal_entry *e = *static_cast<string_literal_entry *const *>(key);
    unsigned h = 2166136261u;
    for (long i = 0; i < e->length; i++) h = (h ^ static_cast<unsigned char>(e->bytes[i])) * 16777619u;
    return h;
}

int s_literal_compare(const void *key, const void *record, int) {
    const string_literal_entry *a = *static_cast<string_literal_entry *const *>(key);
    const string_literal_entry *b = *static_cast<string_literal_entry *const *>(record);
    // Returns 0 for equal and 1 for different, which is no ordering. Lengths are compared first,
    // so memcmp does not read past the shorter literal.
    return a->length == b->length && memcmp(a->bytes, b->bytes, static_cast<size_t>(a->length)) == 0 ? 0 : 1;
}

char *s_copy_bytes(const char *bytes, long length) {
    // The extra byte also means that an empty literal still asks for one byte of memory.
    char *copy = static_cast<char *>(zalloc(static_cast<size_t>(length) + 1));
    memcpy(copy, bytes, static_cast<size_t>(length));
    return copy;
}

initializer_item *s_new_item(int kind) {
    initializer_item *item = static_cast<initializer_item *>(zalloc(sizeof(initializer_item)));
    item->kind = kind;
    return item;
}

bool s_initializable(const type_record *t) {
    // A null type is refused as well. trnProcessInitializers drops the items of a type that fails
    // this test.
    return t && (t->kind == SUE_TYPE || t->kind == ARRAY_TYPE || is_type_scalar(t));
}

// An object without linkage needs its size by the end of its declaration:
// an array of unknown size that no initialiser gives one would take the
// room of a single element. It is refused, as a zero bound is, and keeps
// that element.
void s_refuse_unsized_object(sym_record *sym) {
    type_record *type = sym->data.var.type;
    if (sym->linkage != NO_LINKAGE || !trn_is_array(type) || type->data.array.count != 0) return;
    post_error(1516);
    type->data.array.count = 1;
}

// A missing name equals nothing, not even another missing name.
bool s_same_name(const char *a, const char *b) { return a && b && strcmp(a, b) == 0; }

// Moves sym behind every record of the master list; it stays in the list
// once, as its last element.
void s_move_to_end(sym_record *sym) {
    void *record = list_first(master_symbol_list);
    while (record) {
        // The next record is fetched first because list_delete removes the current one. With a, b,
        // c in the list, moving a gives b, c, a.
        void *next = list_next(record);
        if (*static_cast<sym_record **>(record) == sym) list_delete(master_symbol_list, record);
        record = next;
    }
    *list_append_t<sym_record *>(master_symbol_list) = sym;
}

void s_place_in_data_section(sym_record *sym) {
    const type_record *type = sym->data.var.type;
    // Only objects in RAM are placed here; a ROM object or an enumeration constant keeps the
    // section it has.
    if (!type || type->location != RAM_LOC || sym->is_enum_const) return;
    int &sclass = sym->data.var.sclass;
    bool move_allowed = true;
    switch (sclass) {
    case EXTERN:
    case AUTO: return;
    case OVERLAY:
        // An overlay local goes into a section named after its function. One at file scope goes on
        // to the ordinary data sections, and trn_file_scope_overlay decides whether its record may
        // move.
        if (current_function) {
            free(sym->section_name);
            sym->section_name = sym_make_act_rec_scn_name(current_function->name);
            sym->section_known = 1;
            return;
        }
        move_allowed = trn_file_scope_overlay(sym);
        break;
    case NO_SCLASS:
    case STATIC: break;
    default: KZ_ASSERT(0 && "storage class of a data object");
    }
    // The choice depends on whether an initialiser is recorded. The symbol takes the returned name
    // over and frees it when it is placed again, so the name must not be shared.
    char *section = sym->data.var.init ? sym_get_current_idata_scn_name() : sym_get_current_udata_scn_name();
    // This must be worked out before the old name is freed below. "int x;" first lands in the
    // default udata section; a later "int x = 5;" puts it into the idata section, and its record
    // then moves to the end of the list.
    bool moved_from_default_udata = move_allowed && sym->section_known && sym->section_name &&
                                    strcmp(sym->section_name, section) != 0 &&
                                    s_same_name(sym->section_name, sym_get_default_udata_scn_name());
    free(sym->section_name);
    sym->section_name = section;
    sym->section_known = 1;
    if (moved_from_default_udata) s_move_to_end(sym);
}

}  // namespace

// ---- initialiser items ----

void trnFreeInitializers(initializer_item *items) {
    while (items) {
        // Goes by next only. The last links point into the same run, so following them would free
        // an item twice.
        initializer_item *next = items->next;
        pcodellFreeTree(items->tree);
        free(items);
        items = next;
    }
}

initializer_item *trnInitializerValue(pcodell_t *v) {
    // The item takes the tree over, and trnFreeInitializers frees both together.
    initializer_item *item = s_new_item(INIT_VALUE);
    item->tree = v;
    if (v) item->pos = pos_of(v);
    return item;
}

namespace {

// The last item of the run that starts at first.
initializer_item *s_last_item(initializer_item *first) {
    // The last link of the first item is a shortcut to the tail and may be out of date, so the
    // walk goes on from there. It saves passing over a long run for each item appended.
    initializer_item *last = first->last ? first->last : first;
    while (last->next) last = last->next;
    return last;
}

}  // namespace

// Joins two runs, either of which may be null, and keeps the tail in the head's last link. Joining
// A and B gives A, B with A's last at B; with braced set the result is a start item, A, B and an
// end item, and the start's last is the end.
initializer_item *trnInitializerList(initializer_item *first, initializer_item *more, int braced) {
    initializer_item *run = more;
    initializer_item *run_last = more ? s_last_item(more) : nullptr;
    if (first) {
        s_last_item(first)->next = more;
        if (!run_last) run_last = s_last_item(first);
        run = first;
    }
    if (run) run->last = run_last;
    if (!braced) return run;
    initializer_item *start = s_new_item(INIT_LIST_START);
    initializer_item *end = s_new_item(INIT_LIST_END);
    if (run) {
        start->pos = run->pos;
        run_last->next = end;
        end->pos = run_last->pos;
        start->next = run;
    } else {
        // Empty braces still give a start and an end item, so "{}" can be told from having no
        // initialiser.
        start->next = end;
    }
    start->last = end;
    return start;
}

stmt_entry *trnProcessInitializers(sym_record *sym, initializer_item *items) {
    // A type that cannot be initialised gets 1218; its items are freed and the object goes on as
    // if it had none.
    if (items && !s_initializable(sym->data.var.type)) {
        post_error(1218);
        trnFreeInitializers(items);
        items = nullptr;
    }
    int sclass = sym->data.var.sclass;
    // At file scope a second initialiser posts 1504. Without one, "int x;" and "static int x;"
    // become tentative, but "extern int x;" does not.
    if (sym_get_nesting_level() == 0) {
        if (items) {
            if (sym->is_initialized)
                post_error(1504, sym->name);
            else
                sym->is_initialized = 1;
        } else if (sclass == NO_SCLASS || sclass == STATIC) {
            sym->is_tentative = 1;
        }
    } else if (items && sclass == EXTERN) {
        // The message does not drop the items; they are still passed on below.
        post_error(1510, sym->name);
    } else if (!items) {
        s_refuse_unsized_object(sym);
    }
    // The order matters: the section depends on whether the symbol has an initialiser, and a local
    // gets its frame space last, when an array without a size has been dealt with.
    stmt_entry *result = ll_process_initializers(sym, items);
    s_place_in_data_section(sym);
    if (trnInFunctionBody() && sym->data.var.sclass == AUTO) trn_place_auto_local(sym);
    return result;
}

// ---- string literals ----

pcodell_t *trnStringLiteral(const char *bytes, int length, src_pos pos) {
    KZ_ASSERT(bytes != nullptr);
    sym_record *sym = nullptr;
    // The index is made on first use, so a module without string literals has none.
    if (!sStringLiteralIndex) {
        sStringLiteralIndex = hash_create(sizeof(string_literal_entry *), 0, 64);
        KZ_ASSERT(sStringLiteralIndex != nullptr);
        hash_set_hash(sStringLiteralIndex, s_literal_hash);
        hash_set_compare(sStringLiteralIndex, s_literal_compare);
        hash_set_growing(sStringLiteralIndex);
    }
    if (merge_duplicate_strings_flag) {
        // The search key lives on the stack and borrows the caller's bytes. It serves only for the
        // lookup; a literal that is kept gets copies.
        string_literal_entry key{const_cast<char *>(bytes), length, nullptr, nullptr};
        const string_literal_entry *k = &key;
        if (auto *found = static_cast<string_literal_entry **>(hash_find(sStringLiteralIndex, &k))) sym = (*found)->sym;
    }
    if (!sym) {
        sym = sym_string_symbol(static_cast<int>(length));
        KZ_ASSERT(sym != nullptr);
        // The symbol and the pool entry each get their own copy, so freeing the entry leaves the
        // symbol's bytes in place.
        sym->string_bytes = s_copy_bytes(bytes, length);
        sym->string_length = static_cast<int>(length);
        string_literal_entry *e = static_cast<string_literal_entry *>(zalloc(sizeof(string_literal_entry)));
        e->bytes = s_copy_bytes(bytes, length);
        e->length = length;
        e->sym = sym;
        e->next = sStringLiteralTable;
        sStringLiteralTable = e;
        auto *slot = static_cast<string_literal_entry **>(hash_add(sStringLiteralIndex, &e));
        KZ_ASSERT(slot != nullptr);
        *slot = e;
    }
    // Counts uses, not literals: with merging on, "ab" written twice gives one symbol with two
    // references. With merging off each gets a symbol of its own.
    sym->ref_count++;
    pcodell_t *tree = ll_ident(sym, pos);
    tree->type = type_copy(sym->data.var.type);
    return tree;
}

stmt_entry *sPostProcessStringLiteralTable() {
    // Null here leaves the module's list unchanged when trnPostProcess joins it.
    if (!sStringLiteralTable) return nullptr;
    pragma_record record{};
    record.kind = SECTION_PRAGMA;
    record.u.section.kind = ROMDATA_SCN;
    record.u.section.name = kz_strdup(".stringtable");
    stmt_entry *list = stmtCreate(ll_pragma(record, NO_POS));
    for (string_literal_entry *e = sStringLiteralTable; e; e = e->next) {
        if (e->sym->ref_count == 0) continue;
        ll_initialize_string_literal(e->sym);
        sym_declare_symbol(e->sym, 1, NO_POS);
    }
    return list;
}

// ---- static functions ----

void sPostProcessStaticFunctions() {
    // Needs final reference counts. Used but not defined gives 1212, defined but not used 2065,
    // neither gives 2064, and a function both used and defined passes silently.
    for (sym_list_entry *e = sStaticFunctionList; e; e = e->next) {
        bool referenced = e->sym->ref_count != 0;
        bool defined = e->sym->is_defined;
        if (referenced && !defined)
            post_error(1212, e->sym->name);
        else if (!referenced && defined)
            post_error(2065, e->sym->name);
        else if (!referenced && !defined)
            post_error(2064, e->sym->name);
    }
}

void trn_init_reset_for_tests() {
    // The index goes first because it points to the entries that the loop frees. The symbols of
    // the literals are not freed here.
    if (sStringLiteralIndex) hash_free(sStringLiteralIndex, nullptr);
    sStringLiteralIndex = nullptr;
    while (sStringLiteralTable) {
        string_literal_entry *next = sStringLiteralTable->next;
        free(sStringLiteralTable->bytes);
        free(sStringLiteralTable);
        sStringLiteralTable = next;
    }
}

}  // namespace kz
