// The syntax-tree node, the declaration-specifier lists and the two debug
// prints of the tree.
#pragma once

#include "common/srcpos.h"

#include <cstddef>
#include <cstdint>

namespace kz {

// One word of a parser value or of a node's payload: an integer or a pointer.
typedef intptr_t hl_word;
// The payload of an H_PRAGMA node holds this many words, enough for a whole
// pragma record.
constexpr int HL_VALUE_WORDS = 35;
// A node's payload holds this many words; an H_PRAGMA node is allocated
// with room for HL_VALUE_WORDS, its pragma record.
constexpr int HL_NODE_WORDS = 2;

// Every opcode, in the order of its number.
#define KZ_PCODEHL_OPCODES(X) \
    X(H_NOP) X(H_ADD) X(H_SUB) X(H_MUL) X(H_DIV) X(H_MOD) \
    X(H_PREINC) X(H_PSTINC) X(H_MINUS) X(H_PLUS) X(H_PREDEC) X(H_PSTDEC) \
    X(H_INDIR) X(H_REF) X(H_INDEX) X(H_EQ) X(H_NE) X(H_LT) \
    X(H_GT) X(H_LTE) X(H_GTE) X(H_LNOT) X(H_LAND) X(H_LOR) \
    X(H_BNOT) X(H_BAND) X(H_BOR) X(H_BXOR) X(H_SHR) X(H_SHL) \
    X(H_IF) X(H_IFE) X(H_JMP) X(H_CALL) X(H_SWITCH) X(H_CASE) \
    X(H_WHILE) X(H_DO) X(H_FORPRE) X(H_FORCOND) X(H_FORPOST) X(H_BREAK) \
    X(H_CONTINUE) X(H_ELSE) X(H_RETURN) X(H_DEFAULT) X(H_ASSIGN) X(H_MULA) \
    X(H_DIVA) X(H_MODA) X(H_ADDA) X(H_SUBA) X(H_SHLA) X(H_SHRA) \
    X(H_ANDA) X(H_ORA) X(H_XORA) X(H_COMMA) X(H_MEMBER) X(H_COND) \
    X(H_CONDSEP) X(H_IDENT) X(H_CNST) X(H_STRING) X(H_ASM) X(H_SIZEOFEXPR) \
    X(H_SIZEOFTYPE) X(H_CAST) X(H_STMTLST) X(H_LABEL) X(H_CSTMT) X(H_DECL) \
    X(H_DECLLST) X(H_FUNCT) X(H_DEF) X(H_DEFLST) X(H_ARG) X(H_ILIST) \
    X(H_PRAGMA) X(H_ENUM_LABEL) X(H_ITTYPE)

// The opcodes, numbered from 1000.
enum pcodehl_opcode {
    H_OPCODE_BASE_ = 999,
#define KZ_PCODEHL_ENUM(name) name,
    KZ_PCODEHL_OPCODES(KZ_PCODEHL_ENUM)
#undef KZ_PCODEHL_ENUM
};

static_assert(H_NOP == 1000 && H_IF == 1030 && H_ASSIGN == 1046 && H_IDENT == 1061 && H_STMTLST == 1068 &&
              H_DEF == 1074 && H_DEFLST == 1075 && H_ITTYPE == 1080);

// The deepest nesting of operators a syntax tree may have; a deeper
// expression ends the compilation with a message.
constexpr int HL_MAX_DEPTH = 32768;
static_assert(HL_MAX_DEPTH < 65535, "a depth beyond the limit still fits a node");

struct opcode_name {
    int code;
    const char *name;
};
// {code, name} for every opcode, ended by {0, null}.
extern const opcode_name opcodenames[];

// A syntax-tree node. Zero-filled; it owns its children and the strings in
// data[0] of H_IDENT, H_STRING and H_FUNCT, and an H_DECL owns its specifier
// list. Its file name is shared (hl_file_name). A module's tree is all of
// the compiler's memory at the end of parsing, so the node is kept small:
// the opcode, the depth (at most HL_MAX_DEPTH) and the line share a word,
// and a node whose opcode carries no payload (an operator, a list link)
// ends before data.
struct pcodehl {
    uint16_t opcode : 15;
    uint16_t on_heap : 1;  // a heap block of its own, not cut from a slab
    uint16_t depth;  // levels of operators below and including this node; list links add none
    int32_t line;
    pcodehl *left;
    pcodehl *right;
    pcodehl *next;  // preorder thread, written by the translator
    const char *file;  // interned
    hl_word data[HL_NODE_WORDS];  // H_PRAGMA: HL_VALUE_WORDS words
};
static_assert(sizeof(pcodehl) == 56 || sizeof(void *) != 8);

// The node's position. The node keeps its line and file apart so that the
// line shares a word with the opcode and the depth.
inline src_pos pos_of(const pcodehl *node) { return {node->line, node->file}; }

// Codes of a specifier-list node.
enum {
    D_CHAR = 0,
    D_INT = 1,
    D_FLOAT = 2,
    D_DOUBLE = 3,
    D_VOID = 4,
    D_UNSIGNED = 5,
    D_SIGNED = 6,
    D_SHORT = 7,
    D_LONG = 8,
    D_CONST = 9,
    D_VOLATILE = 10,
    D_ROM = 11,
    D_RAM = 12,
    D_NEAR = 13,
    D_FAR = 14,
    D_EXTERN = 15,
    D_STATIC = 16,
    D_REGISTER = 17,
    D_TYPEDEF = 18,
    D_AUTO = 19,
    D_OVERLAY = 20,
    D_POINTER = 21,
    D_ARRAY = 22,
    D_FUNCTION = 23,
    D_STRUCT = 24,
    D_UNION = 25,
    D_ENUM = 26,
    D_MEMBER = 27
};

struct typehl;
struct paramhl;
struct enumhl;

// One declaration-specifier or derivation word.
struct typenodehl {
    int code;  // D_
    union {
        hl_word words[3];
        struct {
            pcodehl *bound;  // constant-expression tree; null for []
        } array;
        struct {
            paramhl *params;  // null for () and (void)
            hl_word prototype;  // bit 0: a parameter list was written
        } funct;
        struct {
            char *name;        // tag name (made up for an untagged aggregate)
            typehl *base;      // base type of "struct tag : (type-name)", or null
            typehl *members;   // D_MEMBER nodes; null when only referred to
        } su;
        struct {
            char *name;     // tag name (made up for an untagged enum)
            enumhl *list;   // null when only referred to
        } en;
        struct {
            char *name;      // null for an unnamed member
            typehl *type;    // derivations, then a copy of the specifiers
            pcodehl *width;  // bit-field width tree, or null
        } member;
    } data;
    typenodehl *next;
    typenodehl *prev;
};

// A list of specifier nodes, outermost derivation first, base words last.
struct typehl {
    typenodehl *head;
    typenodehl *tail;
};

// One parameter of a function declarator.
struct paramhl {
    pcodehl *ident;  // the declarator's H_IDENT, or null when unnamed
    typehl *type;
    int is_ellipsis;  // a final entry standing for "..."
    paramhl *next;
};

// One enumerator.
struct enumhl {
    char *name;  // owned
    pcodehl *value;  // the expression after '=', or null
    enumhl *next;
};

pcodehl *new_pcodehl(int opcode, pcodehl *left, pcodehl *right, src_pos pos);
// The one copy of a file name that every node (and intermediate tree) with
// that name refers to; it lives as long as the program.
const char *hl_file_name(const char *file);
typehl *new_typehl();
typenodehl *new_typenodehl(int code);
// Appends node and the nodes chained behind it; returns node.
typenodehl *typehl_append(typehl *list, typenodehl *node);
// Puts node and its chain in front; returns node.
typenodehl *typehl_insert(typehl *list, typenodehl *node);
// New nodes with the same codes and payload words (payloads are shared).
typehl *typehl_copy(const typehl *list);
void typehl_free(typehl *list);
void typenodehl_free(typenodehl *node);
void hl_type_free(typehl *list);
void hl_free_ast(pcodehl *node);
// Moves a tree that outlives the syntax tree (a type's payload: an array
// bound, a bit-field width, an enumerator's value, a parameter's name) out
// of the slabs that nodes are cut from, where it would keep a whole slab
// from going back to the heap; returns the tree's new root.
pcodehl *hl_keep_tree(pcodehl *tree);
// The nodes made and not yet freed.
size_t hl_live_nodes();

// Debug prints on standard output.
void hl_print_ast(const pcodehl *node);
void hl_print_type(const typehl *list);

}  // namespace kz
