// Output code: the doubly linked list of nodes that code generation builds,
// the optimizer rewrites and the object writer reads. A node is an
// instruction, a label, a function's begin or end mark, a branch
// pseudo-instruction whose final form branch resolution picks, or a marker
// around a call where live temporaries are saved.
//
// A list is the pointer to its first node (null when empty); it owns its
// nodes, and an instruction node owns its record. Nodes are built unlinked
// and joined through the builders of olayer.
//
// A literal branch target is a signed distance in instruction words from
// the branch node itself: instruction and branch nodes count one each (a
// two-word instruction twice, through its WORD2 node), labels and marks
// count nothing, and 0 targets the branch.
#pragma once

#include <cstdint>
#include <vector>
#include "common/srcpos.h"

namespace kz {

struct inst_t;
struct sym_record;
// Records of the optimizer, named here for the node's members it keeps.
struct basic_block;
struct bitset;
struct dfa_ref;

enum {
    OC_NOP = 0,
    OC_LABEL = 1,
    OC_BFUNCT = 2,
    OC_EFUNCT = 3,
    OC_INST = 4,
    OC_BRANCH = 5,  // unconditional
    OC_BZ = 6,
    OC_BNZ = 7,
    OC_BC = 8,
    OC_BNC = 9,
    OC_BOV = 10,
    OC_BNOV = 11,
    OC_BN = 12,
    OC_BNN = 13,
    OC_BTFBS = 14,  // branch when the bit is set
    OC_BTFBC = 15,  // branch when the bit is clear
    OC_FUNCTION = 16,
    OC_PUSH_TEMPS = 17,
    OC_POP_TEMPS = 18,
};

// Kinds of a branch target.
enum { LITERAL_BRANCH = 0, LABEL_BRANCH = 1, BLABEL_BRANCH = 2, BLOCK_BRANCH = 3 };
// The tested byte of a bit-test branch.
enum { SRC_IDX = 0, SRC_SYMBOL = 1 };
// The form branch resolution chose.
enum {
    NOT_RESOLVED = 0,
    RESOLVED_BRA = 1,
    RESOLVED_BCOND = 2,
    RESOLVED_BRACOND = 3,
    RESOLVED_GOTO = 4,
    RESOLVED_GOTOCOND = 5,
};

struct ocode_t {
    int32_t type;         // OC_
    int32_t number;       // position in its list, set by ocode_enumerate
    int32_t no_optimize;  // the optimizer keeps the node where it is
    int32_t rule;         // the grammar rule that emitted the node; 0 until stamped
    union {
        struct {
            inst_t *ins;  // owned
        } inst;
        struct {
            sym_record *sym;  // the label, or null
            uint8_t used_in_relocation;
        } label;
        struct {
            sym_record *sym;
        } funct;  // OC_BFUNCT, OC_EFUNCT, OC_FUNCTION
        struct {
            int32_t type;             // LITERAL_BRANCH ..
            int32_t literal;          // LITERAL_BRANCH: distance in words
            sym_record *label_sym;    // LABEL_BRANCH
            ocode_t *target_label;    // BLABEL_BRANCH: the OC_LABEL node
            struct {                  // OC_BTFBS, OC_BTFBC: the tested bit
                int32_t src_type;     // SRC_SYMBOL or SRC_IDX
                sym_record *sym;      // SRC_SYMBOL
                int32_t k;            // SRC_IDX: frame slot
                int32_t offset;       // SRC_SYMBOL: bytes added to the symbol
                int32_t access;       // SRC_SYMBOL: access bit of the test
                int32_t bit;
            } data;
            basic_block *block;       // BLOCK_BRANCH
            int32_t resolved;         // NOT_RESOLVED ..
        } branch;
    } data;
    src_pos pos;  // the file name shared
    // The optimizer's working data, null or zero on a new node.
    dfa_ref *uses;
    int32_t pa_key;
    uint8_t dce_flags;  // bit 0 essential
    // objAppend's remembered end (see ocode_remembered_tail): a list's head
    // and the node remembered as its end name each other as partners, and
    // the role tells which of the two this node is (both when the head is
    // its own end); a node is in one such pair at most.
    uint8_t tail_role;
    uint8_t collected;  // on the list ocode_collect_made names
    ocode_t *prev;
    ocode_t *next;
    ocode_t *tail_partner;
};
// A module makes one node per instruction word and keeps them all until the
// object is written.
static_assert(sizeof(ocode_t) <= 144, "an output-code node stays small");

typedef ocode_t *ocode_list;

// The number a basic block shows in the dumps; kept with the blocks.
int bblock_number(const basic_block *block);

// The last node objAppend linked into the list that starts at head, when it
// is still that list's end or before it: null when unknown, when it has been
// freed, or when it was unlinked from the list.
ocode_t *ocode_remembered_tail(ocode_t *head);
void ocode_remember_tail(ocode_t *head, ocode_t *tail);
void ocode_forget_tail(ocode_t *head);

// While a list is named here (null: none), every node made is appended to
// it, and one freed before it leaves the list has its entry set to null:
// the reducer learns which nodes each rule's actions made.
void ocode_collect_made(std::vector<ocode_t *> *made);

// ---- constructors: one unlinked node each, with the source position ----
ocode_t *ocodeCreate();
ocode_t *ocodeNop(src_pos pos);
ocode_t *ocodePushTemps(src_pos pos);
ocode_t *ocodePopTemps(src_pos pos);
// Links the label symbol to the new node, so that a branch to the label
// finds it.
ocode_t *ocodeLabel(sym_record *label, src_pos pos);
// Sets the function symbol's begin node.
ocode_t *ocodeBFunct(sym_record *function, src_pos pos);
ocode_t *ocodeEFunct(sym_record *function, src_pos pos);
ocode_t *ocodeFunction(sym_record *function, src_pos pos);
ocode_t *ocodeInst(inst_t *ins, src_pos pos);

ocode_t *ocodeBranchLiteral(int32_t n, src_pos pos);
ocode_t *ocodeBZLiteral(int32_t n, src_pos pos);
ocode_t *ocodeBNZLiteral(int32_t n, src_pos pos);
ocode_t *ocodeBCLiteral(int32_t n, src_pos pos);
ocode_t *ocodeBNCLiteral(int32_t n, src_pos pos);
ocode_t *ocodeBVLiteral(int32_t n, src_pos pos);
ocode_t *ocodeBNVLiteral(int32_t n, src_pos pos);
ocode_t *ocodeBNLiteral(int32_t n, src_pos pos);
ocode_t *ocodeBNNLiteral(int32_t n, src_pos pos);

ocode_t *ocodeBranchSymbol(sym_record *label, src_pos pos);
ocode_t *ocodeBZSymbol(sym_record *label, src_pos pos);
ocode_t *ocodeBNZSymbol(sym_record *label, src_pos pos);
ocode_t *ocodeBCSymbol(sym_record *label, src_pos pos);
ocode_t *ocodeBNCSymbol(sym_record *label, src_pos pos);
ocode_t *ocodeBNSymbol(sym_record *label, src_pos pos);

ocode_t *ocodeBranchBlock(basic_block *block, src_pos pos);
// A branch node of the given type to an OC_LABEL node.
ocode_t *ocodeBLabel(int type, ocode_t *label, src_pos pos);

ocode_t *ocodeBTFBSLiteral(sym_record *sym, int32_t off, int access, int bit, int32_t n, src_pos pos);
ocode_t *ocodeBTFBCLiteral(sym_record *sym, int32_t off, int access, int bit, int32_t n, src_pos pos);
ocode_t *ocodeBTFBSSymbol(sym_record *sym, int32_t off, int access, int bit, sym_record *label, src_pos pos);
ocode_t *ocodeBTFBCSymbol(sym_record *sym, int32_t off, int access, int bit, sym_record *label, src_pos pos);
ocode_t *ocodeBTFBSLiteral_idx(int32_t k, int bit, int32_t n, src_pos pos);
ocode_t *ocodeBTFBCLiteral_idx(int32_t k, int bit, int32_t n, src_pos pos);
ocode_t *ocodeBTFBSSymbol_idx(int32_t k, int bit, sym_record *label, src_pos pos);
ocode_t *ocodeBTFBCSymbol_idx(int32_t k, int bit, sym_record *label, src_pos pos);

// Gives the memory of the nodes and of the instruction records back to the
// heap when none is in use (the object writer's records take it up).
void ocode_trim_pools();
// Frees one node and, for an instruction node, its record; the neighbours'
// links are not touched. Nodes are pool records: free() on one is a fault.
void ocodeFree(ocode_t *node);
// Frees the nodes of a list from node to its end, the first one's
// predecessor (if any) left ending there; a label's symbol and a function's
// stop naming their nodes.
void ocode_release_list(ocode_t *node);

// Numbers the nodes from 0, checking both links of each; returns the count.
int ocode_enumerate(ocode_t *list);
// Prints one node's listing line on standard output, then a newline when
// newline is set; 1 for instruction and branch nodes, else 0.
int printOcode(const ocode_t *node, uint8_t newline);

// ---- classification, 1 or 0 ----
int is_call(const ocode_t *node);
int is_rcall(const ocode_t *node);
int is_callw(const ocode_t *node);
int is_return(const ocode_t *node);
int is_skip_conditional(const ocode_t *node);
int is_unconditional_branch(const ocode_t *node);
int is_conditional_branch(const ocode_t *node);
int is_branch(const ocode_t *node);
// Whether a bit-test branch tests a symbol's byte rather than a frame slot
// [k]; every traditional one does.
int is_bit_test_of_symbol(const ocode_t *node);
// Whether two bit-test branches test the same bit of the same byte: their
// tested symbol, byte offset, access bit and bit number, or the same slot.
int is_same_bit_test(const ocode_t *a, const ocode_t *b);

// The node's instruction kind when it is an instruction node, else 0.
int ocode_opcode(const ocode_t *node);

}  // namespace kz
