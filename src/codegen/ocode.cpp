// Output-code nodes: constructors, numbering, the listing line and the
// classification of nodes.
#include "codegen/ocode.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "codegen/inst.h"
#include "common/alloc.h"
#include "common/assert.h"
#include "common/pool.h"
#include "frontend/symtbl.h"
#include "options/build.h"

namespace kz {

namespace {

ocode_t *s_node(int type, src_pos pos) {
    ocode_t *node = ocodeCreate();
    node->type = type;
    node->pos = pos;
    return node;
}

// A branch node of the type with its kind of target (the target itself is
// the caller's to fill in).
ocode_t *s_branch(int type, int kind, src_pos pos) {
    ocode_t *node = s_node(type, pos);
    node->data.branch.type = kind;
    return node;
}

ocode_t *s_literal_branch(int type, int32_t n, src_pos pos) {
    ocode_t *node = s_branch(type, LITERAL_BRANCH, pos);
    node->data.branch.literal = n;
    return node;
}

ocode_t *s_label_branch(int type, sym_record *label, src_pos pos) {
    ocode_t *node = s_branch(type, LABEL_BRANCH, pos);
    node->data.branch.label_sym = label;
    return node;
}

// Takes a node whose target is already set and adds the tested operand, then returns the same node
// so the two helpers nest. Callers pass fixed values for the half they do not use: k = 0 for a
// symbol, a null symbol with offset and access 0 for a frame slot.
ocode_t *s_bit_test(ocode_t *node, int src_type, sym_record *sym, int32_t k, int32_t off, int access, int bit) {
    node->data.branch.data.src_type = src_type;
    node->data.branch.data.sym = sym;
    node->data.branch.data.k = k;
    node->data.branch.data.offset = off;
    node->data.branch.data.access = access;
    node->data.branch.data.bit = bit;
    return node;
}

// Indexed directly by node type, so the names must stay in the order of the OC_ values from
// OC_NOP. There is no bounds check; printOcode keeps kinds without a name, such as OC_FUNCTION,
// away from here.
const char *s_type_name(int type) {
    static const char *const names[] = {"OC_NOP", "OC_LABEL", "OC_BFUNCT", "OC_EFUNCT", "OC_INST",
                                        "OC_BRANCH", "OC_BZ", "OC_BNZ", "OC_BC", "OC_BNC",
                                        "OC_BOV", "OC_BNOV", "OC_BN", "OC_BNN", "OC_BTFBS",
                                        "OC_BTFBC"};
    return names[type];
}

// The name of the label a BLABEL_BRANCH targets, "NULL" when it has none.
const char *s_target_label_name(const ocode_t *node) {
    const ocode_t *label = node->data.branch.target_label;
    return label && label->data.label.sym ? label->data.label.sym->name : "NULL";
}

// The branch kinds with a status-flag condition, and OC_BRANCH.
void s_print_branch(const ocode_t *node) {
    const char *name = s_type_name(node->type);
    // The negative-flag branches end their line themselves.
    bool own_newline = node->type == OC_BN || node->type == OC_BNN;
    const char *end = own_newline ? "\n" : "";
    const auto &b = node->data.branch;
    switch (b.type) {
    case LABEL_BRANCH: printf("(%4ld): %s %s%s", node->pos.line, name, b.label_sym->name, end); return;
    case LITERAL_BRANCH: printf("(%4ld): %s %ld%s", node->pos.line, name, static_cast<long>(b.literal), end); return;
    case BLABEL_BRANCH:
        if (!own_newline) {
            printf("(%4ld): %s %s", node->pos.line, name, s_target_label_name(node));
            return;
        }
        break;
    case BLOCK_BRANCH: printf("(%4ld): %s block #%d%s", node->pos.line, name, bblock_number(b.block), end); return;
    default: break;
    }
    printf("(%4ld): %s xxxx%s", node->pos.line, name, end);
}

void s_print_bit_test(const ocode_t *node) {
    const auto &b = node->data.branch;
    // Without the extended instruction set a bit test always tests a
    // symbol's byte. A target of no known kind is the whole line.
    KZ_ASSERT(this_build.extended_instruction_set || b.data.src_type == SRC_SYMBOL);
    if (b.type < LITERAL_BRANCH || b.type > BLOCK_BRANCH) {
        printf("(%4ld): %s xxxx", node->pos.line, s_type_name(node->type));
        return;
    }
    printf("(%4ld): %s ", node->pos.line, s_type_name(node->type));
    if (b.data.src_type == SRC_SYMBOL)
        printf("%s+%d, %d, %d ", b.data.sym->name, b.data.offset, b.data.bit, b.data.access);
    else if (b.data.src_type == SRC_IDX)
        printf("[%d], %d ", b.data.k, b.data.bit);
    else
        KZ_ASSERT(0 && "bit-test source kind");
    switch (b.type) {
    case LABEL_BRANCH: printf("--> %s", b.label_sym->name); break;
    case BLABEL_BRANCH: printf("--> %s", s_target_label_name(node)); break;
    case LITERAL_BRANCH: printf("--> %ld", static_cast<long>(b.literal)); break;
    case BLOCK_BRANCH: printf("--> block #%d", bblock_number(b.block)); break;
    }
}

// What an instruction kind does to the flow of control, by kind: the
// classifiers run for every node many times over in the optimizer.
enum : uint8_t {
    KIND_SKIP = 1,           // skips the next instruction on a condition
    KIND_UNCONDITIONAL = 2,  // branches always
    KIND_CONDITIONAL = 4,    // branches on a status flag
    KIND_RETURN = 8,         // leaves the function
    // Set on RESET beside KIND_RETURN. It lets is_branch report a reset, while the other returns,
    // which carry KIND_RETURN alone, are not reported as branches.
    KIND_RESET = 16,
};

// An opcode numbered 128 or higher would get no flags and pass as plain code, so the size has to
// grow with the opcode list; the assertion below ties it to PAGESEL.
constexpr int KIND_TABLE_SIZE = 128;
static_assert(PAGESEL < KIND_TABLE_SIZE, "every instruction kind has an entry");

struct kind_table {
    uint8_t flags[KIND_TABLE_SIZE] = {};
    constexpr kind_table() {
        for (int k : {BTFSC, BTFSS, CPFSEQ, CPFSGT, CPFSLT, DCFSNZ, DECFSZ, INCFSZ, INFSNZ, TSTFSZ})
            flags[k] |= KIND_SKIP;
        for (int k : {BRA, GOTO}) flags[k] |= KIND_UNCONDITIONAL;
        for (int k : {BC, BN, BNC, BNN, BNOV, BNZ, BOV, BZ}) flags[k] |= KIND_CONDITIONAL;
        for (int k : {RESET, RETFIE, RETLW, RETURN}) flags[k] |= KIND_RETURN;
        flags[RESET] |= KIND_RESET;
    }
    // The return-with-release instructions, which exist only in the
    // extended instruction set.
    constexpr kind_table with_release() const {
        kind_table t = *this;
        for (int k : {ADDULNK, SUBULNK}) t.flags[k] |= KIND_RETURN;
        return t;
    }
};

constexpr kind_table s_kinds;
constexpr kind_table s_extended_kinds = s_kinds.with_release();

// The flags of the node's instruction kind; 0 for any other node.
uint8_t s_kind_flags(const ocode_t *node) {
    if (!node || node->type != OC_INST) return 0;
    int opcode = node->data.inst.ins->opcode;
    // The table follows the build on each call: ADDULNK gives KIND_RETURN in an extended build and
    // 0 otherwise.
    const kind_table &kinds = this_build.extended_instruction_set ? s_extended_kinds : s_kinds;
    return opcode > 0 && opcode < KIND_TABLE_SIZE ? kinds.flags[opcode] : 0;
}

// A module's functions make and release hundreds of thousands of nodes, so
// they come from a pool: a released node is the next one made.
record_pool s_nodes = make_record_pool(sizeof(ocode_t));

// The caller's vector that receives new nodes, or null while nothing is collected. It is not owned
// here and has to stay alive until ocode_collect_made is given another one or null.
std::vector<ocode_t *> *s_made = nullptr;

// A collected node is freed: it is near the end of the list, as the nodes a
// rule made and discards are among the last ones made.
void s_uncollect(ocode_t *node) {
    // The vector entry is set to null and not erased, so the positions of the others stay the same
    // and a reader has to skip nulls. With collection already off, the flag is cleared and the
    // vector is left alone.
    node->collected = 0;
    if (!s_made) return;
    for (auto entry = s_made->rbegin(); entry != s_made->rend(); ++entry)
        if (*entry == node) {
            *entry = nullptr;
            return;
        }
}

}  // namespace

void ocode_collect_made(std::vector<ocode_t *> *made) { s_made = made; }

ocode_t *ocodeCreate() {
    ocode_t *node = pool_record<ocode_t>(s_nodes);
    if (s_made) {
        node->collected = 1;
        s_made->push_back(node);
    }
    return node;
}

ocode_t *ocodeNop(src_pos pos) { return s_node(OC_NOP, pos); }
ocode_t *ocodePushTemps(src_pos pos) { return s_node(OC_PUSH_TEMPS, pos); }
ocode_t *ocodePopTemps(src_pos pos) { return s_node(OC_POP_TEMPS, pos); }

ocode_t *ocodeLabel(sym_record *label, src_pos pos) {
    ocode_t *node = s_node(OC_LABEL, pos);
    node->data.label.sym = label;
    if (label) {
        // The link shares storage with a variable's type: only labels have it.
        KZ_ASSERT(label->kind == LABEL);
        // Label and node point at each other. A second node for the same label takes the link
        // over, which is why ocode_release_list compares before clearing it. With a null label the
        // node is anonymous and has no link.
        label->data.label = node;
    }
    return node;
}

ocode_t *ocodeBFunct(sym_record *function, src_pos pos) {
    ocode_t *node = s_node(OC_BFUNCT, pos);
    node->data.funct.sym = function;
    node->no_optimize = 1;
    if (function) function->bfunct_node = node;
    return node;
}

ocode_t *ocodeEFunct(sym_record *function, src_pos pos) {
    ocode_t *node = s_node(OC_EFUNCT, pos);
    node->data.funct.sym = function;
    node->no_optimize = 1;
    return node;
}

ocode_t *ocodeFunction(sym_record *function, src_pos pos) {
    ocode_t *node = s_node(OC_FUNCTION, pos);
    node->data.funct.sym = function;
    return node;
}

// The node owns the record from here: ocodeFree releases it with the node. One record must not be
// given to two nodes, so use inst_copy for a second one.
ocode_t *ocodeInst(inst_t *ins, src_pos pos) {
    ocode_t *node = s_node(OC_INST, pos);
    node->data.inst.ins = ins;
    return node;
}

ocode_t *ocodeBranchLiteral(int32_t n, src_pos pos) { return s_literal_branch(OC_BRANCH, n, pos); }
ocode_t *ocodeBZLiteral(int32_t n, src_pos pos) { return s_literal_branch(OC_BZ, n, pos); }
ocode_t *ocodeBNZLiteral(int32_t n, src_pos pos) { return s_literal_branch(OC_BNZ, n, pos); }
ocode_t *ocodeBCLiteral(int32_t n, src_pos pos) { return s_literal_branch(OC_BC, n, pos); }
ocode_t *ocodeBNCLiteral(int32_t n, src_pos pos) { return s_literal_branch(OC_BNC, n, pos); }
ocode_t *ocodeBVLiteral(int32_t n, src_pos pos) { return s_literal_branch(OC_BOV, n, pos); }
ocode_t *ocodeBNVLiteral(int32_t n, src_pos pos) { return s_literal_branch(OC_BNOV, n, pos); }
ocode_t *ocodeBNLiteral(int32_t n, src_pos pos) { return s_literal_branch(OC_BN, n, pos); }
ocode_t *ocodeBNNLiteral(int32_t n, src_pos pos) { return s_literal_branch(OC_BNN, n, pos); }

ocode_t *ocodeBranchSymbol(sym_record *label, src_pos pos) {
    return s_label_branch(OC_BRANCH, label, pos);
}
ocode_t *ocodeBZSymbol(sym_record *label, src_pos pos) { return s_label_branch(OC_BZ, label, pos); }
ocode_t *ocodeBNZSymbol(sym_record *label, src_pos pos) {
    return s_label_branch(OC_BNZ, label, pos);
}
ocode_t *ocodeBCSymbol(sym_record *label, src_pos pos) { return s_label_branch(OC_BC, label, pos); }
ocode_t *ocodeBNCSymbol(sym_record *label, src_pos pos) {
    return s_label_branch(OC_BNC, label, pos);
}
ocode_t *ocodeBNSymbol(sym_record *label, src_pos pos) { return s_label_branch(OC_BN, label, pos); }

ocode_t *ocodeBranchBlock(basic_block *block, src_pos pos) {
    ocode_t *node = s_branch(OC_BRANCH, BLOCK_BRANCH, pos);
    node->data.branch.block = block;
    return node;
}

// The target is another node and not a symbol, so that node must live as long as the branch uses
// it. For OC_BTFBS or OC_BTFBC the tested operand is not filled in here.
ocode_t *ocodeBLabel(int type, ocode_t *label, src_pos pos) {
    ocode_t *node = s_branch(type, BLABEL_BRANCH, pos);
    node->data.branch.target_label = label;
    return node;
}

ocode_t *ocodeBTFBSLiteral(sym_record *sym, int32_t off, int access, int bit, int32_t n, src_pos pos) {
    return s_bit_test(s_literal_branch(OC_BTFBS, n, pos), SRC_SYMBOL, sym, 0, off, access, bit);
}
ocode_t *ocodeBTFBCLiteral(sym_record *sym, int32_t off, int access, int bit, int32_t n, src_pos pos) {
    return s_bit_test(s_literal_branch(OC_BTFBC, n, pos), SRC_SYMBOL, sym, 0, off, access, bit);
}
ocode_t *ocodeBTFBSSymbol(sym_record *sym, int32_t off, int access, int bit, sym_record *label, src_pos pos) {
    return s_bit_test(s_label_branch(OC_BTFBS, label, pos), SRC_SYMBOL, sym, 0, off, access, bit);
}
ocode_t *ocodeBTFBCSymbol(sym_record *sym, int32_t off, int access, int bit, sym_record *label, src_pos pos) {
    return s_bit_test(s_label_branch(OC_BTFBC, label, pos), SRC_SYMBOL, sym, 0, off, access, bit);
}
// k is stored whole, while the frame-slot instruction records cut it to 8 bits. is_same_bit_test
// would therefore treat k = -1 and k = 255 as different slots.
ocode_t *ocodeBTFBSLiteral_idx(int32_t k, int bit, int32_t n, src_pos pos) {
    return s_bit_test(s_literal_branch(OC_BTFBS, n, pos), SRC_IDX, nullptr, k, 0, 0, bit);
}
ocode_t *ocodeBTFBCLiteral_idx(int32_t k, int bit, int32_t n, src_pos pos) {
    return s_bit_test(s_literal_branch(OC_BTFBC, n, pos), SRC_IDX, nullptr, k, 0, 0, bit);
}
ocode_t *ocodeBTFBSSymbol_idx(int32_t k, int bit, sym_record *label, src_pos pos) {
    return s_bit_test(s_label_branch(OC_BTFBS, label, pos), SRC_IDX, nullptr, k, 0, 0, bit);
}
ocode_t *ocodeBTFBCSymbol_idx(int32_t k, int bit, sym_record *label, src_pos pos) {
    return s_bit_test(s_label_branch(OC_BTFBC, label, pos), SRC_IDX, nullptr, k, 0, 0, bit);
}

namespace {

// The roles of a node in a remembered pair.
enum : uint8_t { TAIL_NONE = 0, TAIL_HEAD = 1, TAIL_END = 2 };

// Drops the pair the node is in, from both of its nodes.
void s_forget_node(ocode_t *node) {
    ocode_t *partner = node->tail_partner;
    if (!partner) return;
    partner->tail_partner = nullptr;
    partner->tail_role = TAIL_NONE;
    node->tail_partner = nullptr;
    node->tail_role = TAIL_NONE;
}

}  // namespace

ocode_t *ocode_remembered_tail(ocode_t *head) {
    // Asked of a node that is just the tail of a pair, this gives null; without the role test it
    // would return the head.
    if (!(head->tail_role & TAIL_HEAD)) return nullptr;
    ocode_t *tail = head->tail_partner;
    // A tail that was unlinked (its predecessor gone) no longer ends this
    // list; freed nodes are forgotten as they are freed.
    if (tail != head && (!tail->prev || tail->prev->next != tail)) {
        // The stale pair is dropped at once, so later calls stop at the role test and the caller
        // has to find the end of the list by other means.
        s_forget_node(head);
        return nullptr;
    }
    return tail;
}

void ocode_remember_tail(ocode_t *head, ocode_t *tail) {
    // A node takes part in at most one pair. After A with C, remembering A with D first clears
    // both A and C; without that, C would still point at A and freeing C would break the new pair.
    s_forget_node(head);
    s_forget_node(tail);
    head->tail_partner = tail;
    tail->tail_partner = head;
    // The roles are combined because head and tail may be the same node, which then holds 1 | 2 =
    // 3 and still passes the head test.
    head->tail_role |= TAIL_HEAD;
    tail->tail_role |= TAIL_END;
}

void ocode_forget_tail(ocode_t *head) { s_forget_node(head); }

void ocode_trim_pools() {
    pool_trim(s_nodes);
    inst_trim_pool();
}

void ocodeFree(ocode_t *node) {
    if (!node) return;
    // The pair and the collection entry are undone before pool_release, because the pool may hand
    // the same storage out as the next node. The neighbours' links and the links from label and
    // function symbols are not touched here; the caller unlinks the node, or uses
    // ocode_release_list.
    s_forget_node(node);
    if (node->collected) s_uncollect(node);
    if (node->type == OC_INST) inst_free(node->data.inst.ins);
    pool_release(s_nodes, node);
}

void ocode_release_list(ocode_t *node) {
    // The list may be cut in the middle: nodes before this one stay, and the predecessor becomes
    // the new end.
    if (node && node->prev) node->prev->next = nullptr;
    while (node) {
        ocode_t *next = node->next;
        sym_record *label = node->type == OC_LABEL ? node->data.label.sym : nullptr;
        // The kind is tested before the link is read, because for other symbols that storage holds
        // something else. The link is cleared just when it points at this node, so a label already
        // taken over by a newer node keeps its link.
        if (label && label->kind == LABEL && label->data.label == node) label->data.label = nullptr;
        sym_record *function = node->type == OC_BFUNCT ? node->data.funct.sym : nullptr;
        if (function && function->bfunct_node == node) function->bfunct_node = nullptr;
        ocodeFree(node);
        node = next;
    }
}

int ocode_enumerate(ocode_t *list) {
    int count = 0;
    for (ocode_t *node = list; node; node = node->next) {
        KZ_ASSERT(!node->prev || node->prev->next == node);
        KZ_ASSERT(!node->next || node->next->prev == node);
        // Numbers start at 0 at the node given, so three nodes get 0, 1 and 2 and the result is 3;
        // a null list gives 0.
        node->number = count++;
    }
    return count;
}

// Returns 1 for instructions, branches and bit tests, the nodes that stand for code, and 0 for
// no-ops, labels and function marks.
int printOcode(const ocode_t *node, uint8_t newline) {
    int result = 0;
    switch (node->type) {
    case OC_NOP: printf("(%4ld): OC_NOP", node->pos.line); break;
    case OC_LABEL:
        if (node->data.label.sym)
            printf("(%4ld): OC_LABEL: %s", node->pos.line, node->data.label.sym->name);
        else
            printf("(%4ld): OC_LABEL", node->pos.line);
        break;
    case OC_BFUNCT:
    case OC_EFUNCT: printf("(%4ld): %s: %s", node->pos.line, s_type_name(node->type), node->data.funct.sym->name); break;
    case OC_INST:
        printf("(%4ld): %-25s", node->pos.line, inst_print(node->data.inst.ins));
        result = 1;
        break;
    case OC_BTFBS:
    case OC_BTFBC:
        s_print_bit_test(node);
        result = 1;
        break;
    case OC_FUNCTION:
    case OC_PUSH_TEMPS:
    case OC_POP_TEMPS: KZ_ASSERT(0 && "no listing line for this node"); break;
    default:
        if (node->type >= OC_BRANCH && node->type <= OC_BNN) {
            s_print_branch(node);
            result = 1;
        }
        break;
    }
    if (newline) printf("\n");
    return result;
}

int ocode_opcode(const ocode_t *node) { return node && node->type == OC_INST ? node->data.inst.ins->opcode : 0; }

// Looks at the first word alone; the WORD2 node after a CALL gives 0 here, so code that moves or
// deletes a call has to take both.
int is_call(const ocode_t *node) { return ocode_opcode(node) == CALL; }
int is_rcall(const ocode_t *node) { return ocode_opcode(node) == RCALL; }
int is_callw(const ocode_t *node) { return ocode_opcode(node) == CALLW; }

int is_return(const ocode_t *node) { return (s_kind_flags(node) & KIND_RETURN) != 0; }

int is_bit_test_of_symbol(const ocode_t *node) {
    KZ_ASSERT(node->type == OC_BTFBS || node->type == OC_BTFBC);
    int src_type = node->data.branch.data.src_type;
    // Without the extended instruction set there is no frame-slot operand.
    KZ_ASSERT((this_build.extended_instruction_set || src_type == SRC_SYMBOL) &&
              "a traditional bit test of a frame slot");
    return src_type == SRC_SYMBOL;
}

// Compares what is tested and not what follows: OC_BTFBS and OC_BTFBC on one bit count as the
// same, and the targets are not looked at. Both nodes have to be bit tests, which
// is_bit_test_of_symbol asserts.
int is_same_bit_test(const ocode_t *a, const ocode_t *b) {
    const auto &x = a->data.branch.data;
    const auto &y = b->data.branch.data;
    bool symbol = is_bit_test_of_symbol(a) != 0;
    if (symbol != (is_bit_test_of_symbol(b) != 0) || x.bit != y.bit) return 0;
    if (!symbol) return x.k == y.k;
    return x.sym == y.sym && x.offset == y.offset && x.access == y.access;
}

int is_skip_conditional(const ocode_t *node) { return (s_kind_flags(node) & KIND_SKIP) != 0; }

int is_unconditional_branch(const ocode_t *node) {
    if (!node) return 0;
    // A jump has two forms, the OC_BRANCH node and an OC_INST with BRA or GOTO. Returns and RESET
    // give 0 here, though control does not go past them either, so test is_return too when looking
    // for unreachable code.
    if (node->type == OC_BRANCH) return 1;
    return (s_kind_flags(node) & KIND_UNCONDITIONAL) != 0;
}

int is_conditional_branch(const ocode_t *node) {
    if (!node) return 0;
    // Depends on the order of the OC_ values: OC_BZ to OC_BTFBC takes in the status-flag branches
    // and the two bit tests. Skip instructions give 0 and are found by is_skip_conditional.
    if (node->type >= OC_BZ && node->type <= OC_BTFBC) return 1;
    return (s_kind_flags(node) & KIND_CONDITIONAL) != 0;
}

int is_branch(const ocode_t *node) {
    if (!node) return 0;
    if (node->type >= OC_BRANCH && node->type <= OC_BTFBC) return 1;
    // Skips and RESET count as branches; calls, RETURN, RETLW and RETFIE do not, and neither do
    // ADDULNK and SUBULNK. Code that needs every place where control may leave the straight path
    // has to ask is_return as well.
    return (s_kind_flags(node) & (KIND_SKIP | KIND_UNCONDITIONAL | KIND_CONDITIONAL | KIND_RESET)) != 0;
}

}  // namespace kz
