// Syntax-tree nodes, specifier lists, freeing and the debug prints.
#include "frontend/pcodehl.h"
#include "common/alloc.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/assert.h"
#include "common/cerror.h"
#include "common/list.h"

namespace kz {

const opcode_name opcodenames[] = {
#define KZ_PCODEHL_NAME(name) {name, #name},
    KZ_PCODEHL_OPCODES(KZ_PCODEHL_NAME)
#undef KZ_PCODEHL_NAME
    {0, nullptr},
};

namespace {


const char *s_opcode_name(int opcode) {
    for (const opcode_name *row = opcodenames; row->name; row++)
        if (row->code == opcode) return row->name;
    return "--ERRROR--";
}

typenodehl *s_last_of_chain(typenodehl *node) {
    while (node->next) node = node->next;
    return node;
}

// List links chain statements, declarations, definitions and initialiser
// items; they are walked one after another, so a long list is no deeper
// than its deepest item.
bool s_is_list_link(int opcode) {
    return opcode == H_STMTLST || opcode == H_DECLLST || opcode == H_DEFLST || opcode == H_ILIST;
}

int s_depth(const pcodehl *node) { return node ? node->depth : 0; }

// Nodes are cut from slabs; a slab counts its live nodes and goes back to
// the heap with its last one: the translator frees the tree one external
// definition after another, in the order it was built, so the memory serves
// what translation makes. H_PRAGMA nodes, larger and few, are heap blocks
// of their own; so is every node under the address sanitizer
// (records_on_heap), so that a use after free is still found.

// Bytes of a slab with its heap header: below the size that the heap
// serves from a mapping of its own.
constexpr size_t s_slab_bytes = 32768 - 16;

struct node_slab {
    size_t live;  // nodes handed out and not yet freed
};

constexpr size_t s_first_node = (sizeof(node_slab) + alignof(pcodehl) - 1) / alignof(pcodehl) * alignof(pcodehl);

// Every slab by address, the slab nodes are being cut from and the next
// node in it.
std::vector<uintptr_t> s_slabs;
node_slab *s_slab = nullptr;
size_t s_slab_next = 0;

// The slab found last: a tree is freed in the order it was made, so the
// next node is most often in the same one.
node_slab *s_found = nullptr;

bool s_in_slab(const node_slab *slab, const pcodehl *node) {
    uintptr_t start = reinterpret_cast<uintptr_t>(slab), at = reinterpret_cast<uintptr_t>(node);
    return slab && at >= start && at < start + s_slab_bytes;
}

node_slab *s_slab_of(const pcodehl *node) {
    if (s_in_slab(s_found, node)) return s_found;
    auto after = std::upper_bound(s_slabs.begin(), s_slabs.end(), reinterpret_cast<uintptr_t>(node));
    KZ_ASSERT(after != s_slabs.begin());
    s_found = reinterpret_cast<node_slab *>(after[-1]);
    KZ_ASSERT(s_in_slab(s_found, node));
    return s_found;
}

void s_new_slab() {
    s_slab = static_cast<node_slab *>(malloc(s_slab_bytes));
    if (!s_slab) post_error(101);  // fatal
    s_slab->live = 0;
    s_slab_next = s_first_node;
    uintptr_t address = reinterpret_cast<uintptr_t>(s_slab);
    s_slabs.insert(std::upper_bound(s_slabs.begin(), s_slabs.end(), address), address);
}

void s_free_slab(node_slab *slab) {
    s_slabs.erase(std::lower_bound(s_slabs.begin(), s_slabs.end(), reinterpret_cast<uintptr_t>(slab)));
    if (slab == s_found) s_found = nullptr;
    free(slab);
}

size_t s_live_nodes = 0;

pcodehl *s_heap_node(size_t size) {
    s_live_nodes++;
    pcodehl *node = static_cast<pcodehl *>(zalloc(size));
    node->on_heap = 1;
    return node;
}

// Most operators and every list link carry no payload: their nodes end
// before data.
bool s_has_payload(int opcode) {
    switch (opcode) {
    case H_IDENT:
    case H_CNST:
    case H_STRING:
    case H_MEMBER:
    case H_CAST:
    case H_SIZEOFTYPE:
    case H_LABEL:
    case H_ENUM_LABEL:
    case H_CSTMT:
    case H_ASM:
    case H_DECL:
    case H_FUNCT:
    case H_ILIST:
    case H_PRAGMA: return true;
    default: return false;
    }
}

size_t s_node_size(int opcode) {
    if (opcode == H_PRAGMA) return sizeof(pcodehl) + (HL_VALUE_WORDS - HL_NODE_WORDS) * sizeof(hl_word);
    return s_has_payload(opcode) ? sizeof(pcodehl) : offsetof(pcodehl, data);
}

pcodehl *s_alloc_node(int opcode) {
    size_t size = s_node_size(opcode);
    if (records_on_heap || opcode == H_PRAGMA) return s_heap_node(size);
    if (!s_slab || s_slab_next + size > s_slab_bytes) s_new_slab();
    pcodehl *node = reinterpret_cast<pcodehl *>(reinterpret_cast<char *>(s_slab) + s_slab_next);
    s_slab_next += size;
    s_slab->live++;
    s_live_nodes++;
    // Two fixed sizes, which the compiler writes out as stores.
    if (size == sizeof(pcodehl))
        memset(static_cast<void *>(node), 0, sizeof(pcodehl));
    else
        memset(static_cast<void *>(node), 0, offsetof(pcodehl, data));
    return node;
}

void s_free_node(pcodehl *node) {
    s_live_nodes--;
    if (node->on_heap) {
        free(node);
        return;
    }
    node_slab *slab = s_slab_of(node);
    KZ_ASSERT(slab->live > 0);
    if (--slab->live > 0) return;
    if (slab == s_slab)
        s_slab_next = s_first_node;  // cut again from its start
    else
        s_free_slab(slab);
}

}  // namespace

const char *hl_file_name(const char *file) {
    if (!file) file = "";
    // Nodes come in runs from one file: the last name is tried first.
    static const char *last = nullptr;
    if (last && (file == last || strcmp(last, file) == 0)) return last;
    static std::unordered_set<std::string> *names = nullptr;  // never destroyed: names outlive every pass
    if (!names) names = new std::unordered_set<std::string>;
    last = names->insert(file).first->c_str();
    return last;
}

pcodehl *new_pcodehl(int opcode, pcodehl *left, pcodehl *right, src_pos pos) {
    int depth = s_depth(left) > s_depth(right) ? s_depth(left) : s_depth(right);
    if (!s_is_list_link(opcode)) depth++;
    // The passes after parsing recurse once per level of an expression, so
    // nesting is stopped here, at the first node that goes too deep.
    if (depth > HL_MAX_DEPTH) {
        long saved = yylineno;
        yylineno = pos.line;
        post_error(1000, "expression nested too deeply");
        yylineno = saved;
        throw abort_compilation{1};
    }
    pcodehl *node = s_alloc_node(opcode);
    node->opcode = static_cast<uint16_t>(opcode);
    node->depth = static_cast<uint16_t>(depth);
    node->left = left;
    node->right = right;
    node->line = static_cast<int32_t>(pos.line);
    node->file = hl_file_name(pos.file);
    return node;
}

size_t hl_live_nodes() { return s_live_nodes; }

pcodehl *hl_keep_tree(pcodehl *tree) {
    struct entry {
        pcodehl *node;
        pcodehl **slot;
    };
    pcodehl *root = tree;
    std::vector<entry> pending;
    if (tree) pending.push_back({tree, &root});
    while (!pending.empty()) {
        entry e = pending.back();
        pending.pop_back();
        pcodehl *node = e.node;
        if (!node->on_heap) {
            size_t size = s_node_size(e.node->opcode);
            node = s_heap_node(size);
            memcpy(static_cast<void *>(node), e.node, size);
            node->on_heap = 1;
            s_free_node(e.node);
        }
        *e.slot = node;
        if (node->left) pending.push_back({node->left, &node->left});
        if (node->right) pending.push_back({node->right, &node->right});
    }
    return root;
}

typehl *new_typehl() { return static_cast<typehl *>(zalloc(sizeof(typehl))); }

typenodehl *new_typenodehl(int code) {
    typenodehl *node = static_cast<typenodehl *>(zalloc(sizeof(typenodehl)));
    node->code = code;
    return node;
}

typenodehl *typehl_append(typehl *list, typenodehl *node) {
    if (!node) return nullptr;
    KZ_ASSERT(!list->head == !list->tail);
    dlist_append(list->head, list->tail, node, s_last_of_chain(node));
    return node;
}

typenodehl *typehl_insert(typehl *list, typenodehl *node) {
    if (!node) return nullptr;
    if (!list->head) return typehl_append(list, node);
    typenodehl *last = s_last_of_chain(node);
    last->next = list->head;
    list->head->prev = last;
    node->prev = nullptr;
    list->head = node;
    return node;
}

typehl *typehl_copy(const typehl *list) {
    if (!list) return nullptr;
    typehl *copy = new_typehl();
    for (const typenodehl *n = list->head; n; n = n->next) {
        typenodehl *node = new_typenodehl(n->code);
        node->data = n->data;
        typehl_append(copy, node);
    }
    return copy;
}

void typenodehl_free(typenodehl *node) {
    while (node) {
        typenodehl *next = node->next;
        free(node);
        node = next;
    }
}

void typehl_free(typehl *list) {
    if (!list) return;
    typenodehl_free(list->head);
    free(list);
}

void hl_type_free(typehl *list) { typehl_free(list); }

// Walks without recursion: lists and left-leaning expressions are as deep
// as they are long.
void hl_free_ast(pcodehl *node) {
    std::vector<pcodehl *> pending;
    while (node || !pending.empty()) {
        if (!node) {
            node = pending.back();
            pending.pop_back();
        }
        if (node->right) pending.push_back(node->right);
        pcodehl *left = node->left;
        switch (node->opcode) {
        case H_IDENT:
        case H_STRING:
        case H_FUNCT: free(reinterpret_cast<char *>(node->data[0])); break;
        case H_DECL: hl_type_free(reinterpret_cast<typehl *>(node->data[0])); break;
        default: break;
        }
        s_free_node(node);
        node = left;
    }
}

void hl_print_ast(const pcodehl *node) {
    struct entry {
        const pcodehl *node;
        int depth;
    };
    std::vector<entry> pending;
    if (node) pending.push_back({node, 0});
    while (!pending.empty()) {
        entry e = pending.back();
        pending.pop_back();
        int width = 4 * e.depth;
        printf("%10s:%4ld: %*.*s", e.node->file ? e.node->file : "", static_cast<long>(e.node->line), width, width, " ");
        printf("%s\n", s_opcode_name(e.node->opcode));
        if (e.node->right) pending.push_back({e.node->right, e.depth + 1});
        if (e.node->left) pending.push_back({e.node->left, e.depth + 1});
    }
}

void hl_print_type(const typehl *list) {
    static const char *const s_words[] = {
        "char ",  "int ",      "float ",  "double ", "void ",     "unsigned ", "signed ", "short ",
        "long ",  "const ",    "volatile ", "rom ",  "ram ",      "near ",     "far ",    "extern ",
        "static ", "register ", "typedef ", "auto ", "overlay ", "* ",        "[] ",     "() ",
    };
    constexpr int s_word_count = sizeof s_words / sizeof s_words[0];
    for (const typenodehl *n = list ? list->head : nullptr; n; n = n->next)
        fputs(n->code >= 0 && n->code < s_word_count ? s_words[n->code] : "??? ", stdout);
    fputs("\n", stdout);
}

}  // namespace kz
