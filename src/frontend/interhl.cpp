// Typedef-name scopes, kept apart from the translator's symbol table.
#include "frontend/interhl.h"
#include "common/alloc.h"

#include <cstdlib>
#include <cstring>

#include "common/assert.h"
#include "common/cerror.h"
#include "common/hash.h"
#include "common/nameindex.h"

namespace kz {

namespace {

constexpr int TYPEDEF_BUCKETS = 128;
// A block's typedef scope usually holds none or a few.
constexpr int NESTED_TYPEDEF_BUCKETS = 8;

struct typedef_scope {
    hash_table *table;
    typedef_scope *enclosing;
    int depth;  // 0 the outermost
};

typedef_scope *s_typedef_scope = nullptr;
// The entries of every open scope by name: the scanner asks of every
// identifier whether it names a type, and the blocks may nest deep.
name_index s_visible;

unsigned s_typedef_hash(const void *key, int) {
    return hash_string_pjw(static_cast<const typedef_entry *>(key)->name) & 0xFFFFu;
}

int s_typedef_compare(const void *key, const void *record, int) {
    return strcmp(static_cast<const typedef_entry *>(key)->name, static_cast<const typedef_entry *>(record)->name);
}

typedef_entry *s_find(typedef_scope *scope, const char *name) {
    // Most scopes (a block's, often the file's) declare no typedef name.
    if (scope->table->count == 0) return nullptr;
    typedef_entry key{};
    key.name = const_cast<char *>(name);
    return static_cast<typedef_entry *>(hash_find(scope->table, &key));
}

typedef_entry *s_add(const char *name, int hidden, typehl *type) {
    KZ_ASSERT(s_typedef_scope != nullptr);
    typedef_entry key{};
    key.name = const_cast<char *>(name);
    typedef_entry *entry = static_cast<typedef_entry *>(hash_add(s_typedef_scope->table, &key));
    if (!entry) post_error(101);
    entry->hidden = hidden;
    entry->name = strdup(name);
    if (!entry->name) post_error(101);
    entry->type = type;
    name_index_add(s_visible, entry->name, entry, s_typedef_scope->depth);
    return entry;
}

void s_free_entry(void *record) {
    typedef_entry *entry = static_cast<typedef_entry *>(record);
    free(entry->name);
    if (entry->type) {
        KZ_ASSERT(entry->type->head != nullptr);
        typehl_free(entry->type);
    }
}

}  // namespace

void enter_typedef_scope() {
    typedef_scope *scope = zalloc_record<typedef_scope>();
    scope->table = hash_create(sizeof(typedef_entry), 0, s_typedef_scope ? NESTED_TYPEDEF_BUCKETS : TYPEDEF_BUCKETS);
    if (!scope->table) post_error(101);
    hash_set_hash(scope->table, s_typedef_hash);
    hash_set_compare(scope->table, s_typedef_compare);
    hash_set_growing(scope->table);  // keys and records have one shape
    scope->enclosing = s_typedef_scope;
    scope->depth = s_typedef_scope ? s_typedef_scope->depth + 1 : 0;
    s_typedef_scope = scope;
}

void exit_typedef_scope() {
    typedef_scope *scope = s_typedef_scope;
    KZ_ASSERT(scope != nullptr);
    s_typedef_scope = scope->enclosing;
    name_index_close(s_visible, scope->depth);
    hash_free(scope->table, s_free_entry);
    free(scope);
}

void s_declare_typedef(const char *name, typehl *list) {
    KZ_ASSERT(name != nullptr && list != nullptr);
    for (typenodehl *n = list->head; n; n = n->next) {
        if (n->code != D_TYPEDEF) continue;
        if (n->prev)
            n->prev->next = n->next;
        else
            list->head = n->next;
        if (n->next) n->next->prev = n->prev;
        free(n);
        break;
    }
    list->tail = list->head;
    while (list->tail && list->tail->next) list->tail = list->tail->next;
    if (!list->head) typehl_append(list, new_typenodehl(D_INT));
    // The typedef names the tag; the declaration itself defines the members.
    typehl *type = typehl_copy(list);
    for (typenodehl *n = type->head; n; n = n->next)
        if (n->code == D_STRUCT || n->code == D_UNION) n->data.su.members = nullptr;
    s_add(name, 0, type);
}

void override_typedef(const char *name) {
    KZ_ASSERT(s_typedef_scope != nullptr && name != nullptr);
    if (typedef_entry *entry = s_find(s_typedef_scope, name)) {
        entry->hidden = 1;
        typehl_free(entry->type);
        entry->type = nullptr;
        return;
    }
    s_add(name, 1, nullptr);
}

typedef_entry *lookup_typedef(const char *name) {
    typedef_entry *entry = static_cast<typedef_entry *>(name_index_find(s_visible, name));
    return entry && !entry->hidden ? entry : nullptr;
}

}  // namespace kz
