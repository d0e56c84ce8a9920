// Syntax-tree nodes, specifier lists, freeing and the debug prints.
#include "frontend/pcodehl.h"
#include "common/alloc.h"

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

}  // namespace

const char *hl_file_name(const char *file) {
    if (!file) file = "";
    // Nodes come in runs from one file: the last name is tried first.
    static const char *last = nullptr;
    if (last && (file == last || strcmp(last, file) == 0)) return last;
    static std::unordered_set<std::string> names;
    last = names.insert(file).first->c_str();
    return last;
}

pcodehl *new_pcodehl(int opcode, pcodehl *left, pcodehl *right, long line, const char *file) {
    size_t size = sizeof(pcodehl);
    if (opcode == H_PRAGMA) size += (HL_VALUE_WORDS - HL_NODE_WORDS) * sizeof(hl_word);
    pcodehl *node = static_cast<pcodehl *>(zalloc(size));
    node->opcode = opcode;
    node->left = left;
    node->right = right;
    node->line = line;
    node->file = hl_file_name(file);
    int depth = s_depth(left) > s_depth(right) ? s_depth(left) : s_depth(right);
    node->depth = s_is_list_link(opcode) ? depth : depth + 1;
    // The passes after parsing recurse once per level of an expression, so
    // nesting is stopped here, at the first node that goes too deep.
    if (node->depth > HL_MAX_DEPTH) {
        long saved = yylineno;
        yylineno = line;
        post_error(1000, "expression nested too deeply");
        yylineno = saved;
        throw abort_compilation{1};
    }
    return node;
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
        free(node);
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
        printf("%10s:%4ld: %*.*s", e.node->file ? e.node->file : "", e.node->line, width, width, " ");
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
