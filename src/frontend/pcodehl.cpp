// Syntax-tree nodes, specifier lists, freeing and the debug prints.
#include "frontend/pcodehl.h"
#include "common/alloc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/assert.h"
#include "common/cerror.h"

namespace kz {

const opcode_name opcodenames[] = {
#define KZ_PCODEHL_NAME(name) {name, #name},
    KZ_PCODEHL_OPCODES(KZ_PCODEHL_NAME)
#undef KZ_PCODEHL_NAME
    {0, nullptr},
};

namespace {


char *s_copy(const char *s) {
    if (!s) s = "";
    size_t n = strlen(s) + 1;
    char *copy = static_cast<char *>(malloc(n));
    if (!copy) post_error(101);
    memcpy(copy, s, n);
    return copy;
}

const char *s_opcode_name(int opcode) {
    for (const opcode_name *row = opcodenames; row->name; row++)
        if (row->code == opcode) return row->name;
    return "--ERRROR--";
}

typenodehl *s_last_of_chain(typenodehl *node) {
    while (node->next) node = node->next;
    return node;
}

int s_print_depth = 0;

}  // namespace

pcodehl *new_pcodehl(int opcode, pcodehl *left, pcodehl *right, long line, const char *file) {
    pcodehl *node = static_cast<pcodehl *>(zalloc(sizeof(pcodehl)));
    node->opcode = opcode;
    node->left = left;
    node->right = right;
    node->line = line;
    node->file = s_copy(file);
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
    if (list->head) {
        list->tail->next = node;
        node->prev = list->tail;
    } else {
        KZ_ASSERT(list->tail == nullptr);
        list->head = node;
        node->prev = nullptr;
    }
    list->tail = s_last_of_chain(node);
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

void hl_free_ast(pcodehl *node) {
    if (!node) return;
    hl_free_ast(node->left);
    hl_free_ast(node->right);
    switch (node->opcode) {
    case H_IDENT:
    case H_STRING:
    case H_FUNCT: free(reinterpret_cast<char *>(node->data[0])); break;
    case H_DECL: hl_type_free(reinterpret_cast<typehl *>(node->data[0])); break;
    default: break;
    }
    free(node->file);
    free(node);
}

void hl_print_ast(const pcodehl *node) {
    if (!node) return;
    int width = 4 * s_print_depth;
    printf("%10s:%4ld: %*.*s", node->file ? node->file : "", node->line, width, width, " ");
    printf("%s\n", s_opcode_name(node->opcode));
    s_print_depth++;
    hl_print_ast(node->left);
    hl_print_ast(node->right);
    s_print_depth--;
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
