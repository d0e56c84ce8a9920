// Intermediate trees: the node with its operator set, the statement list,
// the predicates over nodes and the tree dump.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/srcpos.h"
#include "frontend/const.h"
#include "frontend/type.h"

namespace kz {

struct sym_record;
struct section_record;
struct init_item;
struct hinst;
struct switch_context;
struct pragma_record;
struct match_state;

// The operators. Both spellings of 145 and 150 are enumerators, so code of
// either build may use either name.
enum pcodell_opcode : int32_t {
#define KZ_OPCODE(code, name, traditional_name) name = code,
#include "translate/opcodes.def"
#undef KZ_OPCODE
    I_copF = I_ADDF,
    I_copFA = I_ADDFA,
};

constexpr int PCODELL_FIRST_OPCODE = I_NOP;
constexpr int PCODELL_LAST_OPCODE = I_SECTION;

// Kind of an I_cop operator (data.expr.cop).
enum { B_ADD = 0, B_AND = 1, B_OR = 2, B_XOR = 3 };

// What a node's rvalue says once it is set. PCODELL_CONVERTED: the node
// was converted from an lvalue to a value and is still that operand, whose
// unconverted type is what sizeof sizes. PCODELL_HANDED_ON: an array's
// address handed back whole as an operator's result (a + 0, (0, a)): no
// longer the operand sizeof sizes, but still the address the array
// decayed to, whose record the users of that address need.
enum : int32_t { PCODELL_CONVERTED = 1, PCODELL_HANDED_ON = 2 };

// One intermediate-tree node. Allocated zero-filled by pcodell_create; a
// field the operator does not use stays zero. A module keeps every node of
// its statement list until code generation, so the node is kept small: the
// operator's own members share one place. Each operator uses at most one
// of them (listed beside each member), which is why they can overlay; the
// indirections, assignments and I_INITX keep their byte count in size.
struct pcodell_t {
    const char *file;  // shared, not owned
    pcodell_t *left;
    pcodell_t *right;
    type_record *type;  // C type of the value; shared, never freed with the node
    // The translator's record of an lvalue conversion and the matcher's
    // state are never needed at the same time, so they share a place: the
    // unconverted type counts while rvalue is set, and the translation
    // clears both (pcodell_end_translation) before code generation labels a
    // node.
    union {
        type_record *unconverted_type;  // the type before the lvalue conversion
        match_state *state;             // the matcher's record; null until labelled
    };
    int32_t line;
    int32_t opcode;  // a pcodell_opcode
    int16_t rvalue;  // 0, PCODELL_CONVERTED or PCODELL_HANDED_ON
    // What translation knows of the subtree without walking it again, as
    // deep expressions would have it walked once for every node above: a
    // call lies in it (set as the node is made, from its operator and its
    // kids', and made anew by pcodell_recount where a kid is replaced);
    // and every array in a call's result place that an address made from
    // the node reaches has been taken into memory (set by the walk that
    // took them, trn_array_out_of_shared_place).
    uint8_t holds_call;
    uint8_t out_of_shared_place;
    // bytes of the value: assignments and indirections (the bytes moved),
    // I_INITX (the bytes stored), calls, arguments, and the function marks
    // (the bytes of the returned value)
    int32_t size;
    union {
        union {
            const_record cnst;  // I_CNST8 .. I_CNSTF
            struct {
                sym_record *sym;  // I_IDROM16 .. I_IDSTK
            } var;
            struct {
                sym_record *else_label;
                sym_record *end_label;
            } cond;  // I_COND .. I_CONDSEP
            struct {
                sym_record *label;
            } logic;          // I_LOR, I_LAND
            init_item *init;  // I_INITX
            int32_t step;     // increments and decrements
            struct {
                int32_t offset;      // byte offset of the member in its aggregate
                int32_t bit_offset;  // bit-field: first bit within that byte
                int32_t bit_size;    // bit-field: width in bits
                int32_t is_signed;   // the member's type is a signed basic type
            } member;                // I_BITFROM16 .. I_MEMBERROM24
            int32_t cop;               // I_cop8 .. I_ADDFA: B_ADD .. B_XOR
            unsigned char lvalue : 1;  // indirections: the object may be assigned
        } expr;
        struct {
            int32_t arg_size;  // calls: bytes of the arguments
        } call;
        struct {
            sym_record *label;   // I_JMP, I_IF: target; returns: the return label
            int32_t size;        // returns: bytes of the returned value
            int32_t param_size;  // returns: bytes of the parameter frame
        } jmp;
        struct {
            sym_record *sym;  // I_LABEL, I_ENUM_LABEL
        } label;
        struct {
            sym_record *sym;  // I_BFUNCT, I_EFUNCT
            int32_t frame_size;
            int32_t param_size;
        } funct;
        struct {
            ::kz::hinst *hinst;  // I_ASM: the in-line assembly items
        } asm_;
        struct {
            switch_context *context;  // I_SWITCH8 .. I_SWITCH32
        } sw;
        // I_PRAGMA: the node's own heap copy of the pragma record,
        // released with the node.
        pragma_record *pragma;
        section_record *section;  // I_SECTION
    } data;
};

static_assert(sizeof(pcodell_t) == 72, "an intermediate-tree node stays small");

// The node's position. The node keeps its line among its other 32-bit
// members, where a whole position would add a padded word to every node.
inline src_pos pos_of(const pcodell_t *node) { return {node->line, node->file}; }

#define LEFT_CHILD(p) ((p)->left)
#define RIGHT_CHILD(p) ((p)->right)

inline pcodell_t *pcodell_right(const pcodell_t *p) { return p->right; }
inline type_record *pcodellType(const pcodell_t *p) { return p->type; }

// One statement of a statement list. A list is named by its first entry and
// always has at least one; entries own their trees.
struct stmt_entry {
    pcodell_t *tree;
    stmt_entry *next;
    stmt_entry *prev;
    // In the first entry of a list: its last entry, or one before it once
    // the list has been joined behind another; appending starts there.
    stmt_entry *last;
};

// Nodes.
// The matcher's record for a node, of size bytes (the same in every call),
// its bytes left for the matcher to fill; pcodellFreeTree releases it.
match_state *pcodell_new_state(size_t size);
// Gives the states' memory back to the heap when no state is in use.
void pcodell_trim_states();
pcodell_t *pcodell_create(int opcode, pcodell_t *left, pcodell_t *right, src_pos pos);
// The node's holds_call made anew from its operator and kids, after a kid
// was replaced.
void pcodell_recount(pcodell_t *p);
pcodell_t *pcodell_copy(const pcodell_t *tree);
void pcodellFreeTree(pcodell_t *tree);
// Drops the translator's lvalue-conversion records of every tree of the
// list, so that code generation finds no matcher state yet.
void pcodell_end_translation(stmt_entry *list);

// Statement lists.
stmt_entry *stmtCreate(pcodell_t *tree);
stmt_entry *stmtAppend(stmt_entry *list, stmt_entry *item);
void stmtFreeList(stmt_entry *list);
void stmtInsertAfter(stmt_entry *entry, stmt_entry *item);

// Predicates on a node's operator.
int isPcodellNop(const pcodell_t *p);
int is_pcodell_constant(const pcodell_t *p);
int isPcodellIdentifier(const pcodell_t *p);
int is_identifier(const pcodell_t *p);
int isPcodellIndirection(const pcodell_t *p);
int isPcodellBitfield(const pcodell_t *p);
int isPcodellSimpleAssignment(const pcodell_t *p);
int is_pcodell_commutativeOperator(const pcodell_t *p);
int is_opcode_cast(int opcode);
// Whether a call is made anywhere in the tree (its holds_call).
bool pcodell_contains_call(const pcodell_t *tree);

// A literal zero of an integer or float type.
int isPcodellZero(const pcodell_t *p);
// Sets the assignability flag of an indirection node.
void set_pcodell_lvalue(pcodell_t *p);

// The operator's name in this build, or null for a code outside the set.
const char *pcodell_get_opcode_name(int opcode);
// Prints a tree on standard output, one node per line in pre-order.
void pcodell_dbg_dump_tree(const pcodell_t *tree);

}  // namespace kz
