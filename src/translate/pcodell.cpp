// Intermediate trees: nodes, statement lists, predicates and the dump.
#include "translate/pcodell.h"
#include "common/alloc.h"
#include "common/pool.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/assert.h"
#include "common/cerror.h"
#include "common/list.h"
#include "frontend/size.h"
#include "frontend/symtbl.h"
#include "options/build.h"

namespace kz {

namespace {

struct opcode_name {
    int code;
    const char *name;
    // The name where the float additions count as commutative operators.
    const char *commutative_name;
};

// The operators' names, in code order, ending with {0, null, null}.
const opcode_name opcodenames[] = {
#define KZ_OPCODE(code, name, traditional_name) {code, #name, #traditional_name},
#include "translate/opcodes.def"
#undef KZ_OPCODE
    {0, nullptr, nullptr},
};

static_assert(sizeof opcodenames / sizeof opcodenames[0] == I_SECTION - I_NOP + 2,
              "the operator codes run without gaps from I_NOP to I_SECTION");


bool in_range(const pcodell_t *p, int first, int last) {
    return p && p->opcode >= first && p->opcode <= last;
}

bool is_member_address(const pcodell_t *p) { return in_range(p, I_MEMBERRAM8, I_MEMBERROM24); }
bool is_call(const pcodell_t *p) { return in_range(p, I_CALL, I_CALLX); }
bool is_conditional(const pcodell_t *p) { return in_range(p, I_COND, I_CONDX); }

bool is_basic_of(const type_record *t, int base) {
    return t && t->kind == BASIC_TYPE && t->data.basic.base == base;
}

bool is_integer_type(const type_record *t) { return is_basic_of(t, BT_CHAR) || is_basic_of(t, BT_INT); }

const char *label_name(const sym_record *label) { return label && label->name ? label->name : ""; }

int s_dump_depth = 0;

// A module's statement entries live until code generation, tens of
// thousands of them, so they come from a pool without a heap header each.
// The nodes stay heap blocks: code generation frees each tree once it is
// done with it, and the heap gives that memory to the code generator's own
// records, which a pool's free list would keep from them.
record_pool s_entries = make_record_pool(sizeof(stmt_entry));

// Every labelled node has a matcher state, and a statement's states are
// released together once its tree is reduced: a pool, whose free list hands
// them to the next statement, spares a large heap block per node.
record_pool s_states = make_record_pool(0);

}  // namespace

match_state *pcodell_new_state(size_t size) {
    if (s_states.size == 0) s_states.size = make_record_pool(size).size;
    KZ_ASSERT(s_states.size == make_record_pool(size).size);
    return static_cast<match_state *>(pool_take(s_states));
}

void pcodell_trim_states() { pool_trim(s_states); }

pcodell_t *pcodell_create(int opcode, pcodell_t *left, pcodell_t *right, src_pos pos) {
    pcodell_t *p = static_cast<pcodell_t *>(zalloc(sizeof(pcodell_t)));
    p->opcode = opcode;
    p->left = left;
    p->right = right;
    p->line = static_cast<int32_t>(pos.line);
    p->file = pos.file;
    pcodell_recount(p);
    return p;
}

void pcodell_recount(pcodell_t *p) {
    p->holds_call = is_call(p) || (p->left && p->left->holds_call) || (p->right && p->right->holds_call);
}

pcodell_t *pcodell_copy(const pcodell_t *tree) {
    if (!tree) return nullptr;
    pcodell_t *p = static_cast<pcodell_t *>(zalloc(sizeof(pcodell_t)));
    *p = *tree;
    p->left = pcodell_copy(tree->left);
    p->right = pcodell_copy(tree->right);
    // A matcher state belongs to one node only (an unconverted type is kept).
    if (!p->rvalue) p->state = nullptr;
    // The pragma copy is owned by its node, so a copied node cannot share it.
    KZ_ASSERT(tree->opcode != I_PRAGMA || tree->data.pragma == nullptr);
    return p;
}

void pcodellFreeTree(pcodell_t *tree) {
    if (!tree) return;
    // Each node after its left and then its right subtree. Code generation
    // frees every statement tree it reduces, and those may be deeper than
    // the machine stack holds frames for: the nodes on the way down are kept
    // here, each kid unlinked as it is taken.
    static std::vector<pcodell_t *> pending;
    size_t base = pending.size();
    pending.push_back(tree);
    while (pending.size() > base) {
        pcodell_t *node = pending.back();
        pcodell_t **kid = node->left ? &node->left : &node->right;
        if (*kid) {
            pending.push_back(*kid);
            *kid = nullptr;
            continue;
        }
        pending.pop_back();
        if (!node->rvalue && node->state) pool_release(s_states, node->state);
        if (node->opcode == I_PRAGMA) free(node->data.pragma);
        memset(node, 0, sizeof *node);
        free(node);
    }
}

namespace {

void s_end_translation(pcodell_t *tree) {
    for (; tree; tree = tree->right) {
        if (tree->rvalue) {
            tree->rvalue = 0;
            tree->unconverted_type = nullptr;
        }
        s_end_translation(tree->left);
    }
}

}  // namespace

void pcodell_end_translation(stmt_entry *list) {
    for (stmt_entry *s = list; s; s = s->next) s_end_translation(s->tree);
}

stmt_entry *stmtCreate(pcodell_t *tree) {
    stmt_entry *s = pool_record<stmt_entry>(s_entries);
    s->tree = tree;
    s->last = s;
    return s;
}

namespace {

// The last entry of the list that starts at entry. Entries are never taken
// out of a list, so a remembered last entry is still in it; it is behind
// the end only when this list was joined behind another and that one grew.
stmt_entry *s_end_of(stmt_entry *entry) {
    stmt_entry *last = entry->last ? entry->last : entry;
    while (last->next) last = last->next;
    return last;
}

}  // namespace

stmt_entry *stmtAppend(stmt_entry *list, stmt_entry *item) {
    stmt_entry *last = s_end_of(list);
    dlist_append(list, last, item, s_end_of(item));
    list->last = last;
    return list;
}

void stmtFreeList(stmt_entry *list) {
    while (list) {
        stmt_entry *next = list->next;
        pcodellFreeTree(list->tree);
        pool_release(s_entries, list);
        list = next;
    }
}

void stmtInsertAfter(stmt_entry *entry, stmt_entry *item) {
    KZ_ASSERT(entry->next != nullptr);
    item->next = entry->next;
    item->prev = entry;
    entry->next->prev = item;
    entry->next = item;
}

int isPcodellNop(const pcodell_t *p) { return p->opcode == I_NOP; }
int is_pcodell_constant(const pcodell_t *p) { return in_range(p, I_CNST8, I_CNSTF); }
int isPcodellIdentifier(const pcodell_t *p) { return in_range(p, I_IDROM16, I_IDSTK); }
int is_identifier(const pcodell_t *p) { return isPcodellIdentifier(p); }
int isPcodellIndirection(const pcodell_t *p) { return in_range(p, I_IND8RAM8, I_INDXROM24); }
int isPcodellBitfield(const pcodell_t *p) { return in_range(p, I_BITFROM16, I_BITFRAM16); }
int isPcodellSimpleAssignment(const pcodell_t *p) { return in_range(p, I_MOV8, I_MOVX); }

int is_pcodell_commutativeOperator(const pcodell_t *p) {
    if (this_build.float_addition_commutative) return in_range(p, I_cop8, I_copFA);
    return in_range(p, I_cop8, I_cop32) || in_range(p, I_cop8A, I_cop32A);
}

int is_opcode_cast(int opcode) { return opcode >= I_C8TO16S && opcode <= I_C32TO24; }

bool pcodell_contains_call(const pcodell_t *tree) { return tree && tree->holds_call; }

int isPcodellZero(const pcodell_t *p) {
    const type_record *t = p->type;
    if (!is_pcodell_constant(p)) return 0;
    const const_record &c = p->data.expr.cnst;
    if (is_integer_type(t)) {
        int bits = nbits_in_type(c.type);
        uint32_t mask = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
        return (c.value.value.int32 & mask) == 0;
    }
    if (is_basic_of(t, BT_FLOAT)) return std::bit_cast<float>(c.value.value.int32) == 0.0f;
    return 0;
}

void set_pcodell_lvalue(pcodell_t *p) {
    if (!isPcodellIndirection(p)) _assert("isPcodellIndirection (p)", __FILE__, __LINE__);
    const pcodell_t *a = p->left;
    if (!isPcodellBitfield(a) && !is_member_address(a)) {
        p->data.expr.lvalue = 1;
        return;
    }
    const pcodell_t *b = a->left;
    if (is_call(b) || isPcodellSimpleAssignment(b) || is_conditional(b) || in_range(b, I_RIGHT, I_RIGHT))
        p->data.expr.lvalue = 0;
    else if (isPcodellIndirection(b))
        p->data.expr.lvalue = b->data.expr.lvalue;
    else
        _assert("isPcodellIndirection (p)", __FILE__, __LINE__);
}

const char *pcodell_get_opcode_name(int opcode) {
    for (const opcode_name *e = opcodenames; e->name; ++e)
        if (e->code == opcode) return this_build.float_addition_commutative ? e->commutative_name : e->name;
    return nullptr;
}

void pcodell_dbg_dump_tree(const pcodell_t *tree) {
    if (!tree) return;
    printf("%4ld: ", static_cast<long>(tree->line));
    printf("%*.*s", 4 * s_dump_depth, 4 * s_dump_depth, " ");
    const char *name = pcodell_get_opcode_name(tree->opcode);
    printf("%s", name ? name : "--ERROR--");

    const type_record *t = tree->type;
    const const_record &c = tree->data.expr.cnst;
    if (tree->opcode == I_JMP || tree->opcode == I_IF) {
        printf("(%s)\n", label_name(tree->data.jmp.label));
    } else if (tree->opcode == I_LABEL) {
        printf("(%s)\n", label_name(tree->data.label.sym));
    } else if (is_pcodell_constant(tree) && is_integer_type(t)) {
        printf("(%ld)\n", static_cast<long>(get_signed_constant_value(c.type, c.value.value.int32)));
    } else if (is_pcodell_constant(tree) && is_basic_of(t, BT_FLOAT)) {
        printf("(%f)\n", static_cast<double>(std::bit_cast<float>(c.value.value.int32)));
    } else if (isPcodellIdentifier(tree)) {
        printf("(%s)\n", label_name(tree->data.expr.var.sym));
    } else if (is_pcodell_commutativeOperator(tree)) {
        static const char *const kinds[] = {"(B_ADD)", "(B_AND)", "(B_OR)", "(B_XOR)"};
        int cop = tree->data.expr.cop;
        printf("%s\n", cop >= B_ADD && cop <= B_XOR ? kinds[cop] : "");
    } else {
        printf("\n");
    }

    ++s_dump_depth;
    pcodell_dbg_dump_tree(tree->left);
    pcodell_dbg_dump_tree(tree->right);
    --s_dump_depth;
}

}  // namespace kz
