// Literal branch targets and branch resolution.
#include "optimizer/optkz_branch.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "frontend/pragma.h"
#include "frontend/symtbl.h"
#include "optimizer/optkz.h"
#include "optimizer/optkz_block.h"

namespace kz {

namespace {

// The distance given to a target that is not a label of this code: beyond
// every short reach, so the branch becomes a GOTO the linker resolves.
constexpr int FAR_TARGET = 65535;

// A status-flag condition: its pseudo-instruction, its branch instruction,
// and the constructors of the branch on it and on its inverse.
struct s_condition {
    int type;
    int opcode;
    inst_t *(*branch)(int32_t);
    inst_t *(*inverse)(int32_t);
};

const s_condition s_conditions[] = {
    {OC_BZ, BZ, ikz_BZ, ikz_BNZ},       {OC_BNZ, BNZ, ikz_BNZ, ikz_BZ},     {OC_BC, BC, ikz_BC, ikz_BNC},
    {OC_BNC, BNC, ikz_BNC, ikz_BC},     {OC_BOV, BOV, ikz_BOV, ikz_BNOV},   {OC_BNOV, BNOV, ikz_BNOV, ikz_BOV},
    {OC_BN, BN, ikz_BN, ikz_BNN},       {OC_BNN, BNN, ikz_BNN, ikz_BN},
};

const s_condition &s_condition_of_type(int type) {
    for (const s_condition &c : s_conditions)
        if (c.type == type) return c;
    KZ_ASSERT(0 && "not a status-flag branch");
    return s_conditions[0];
}

bool s_is_bit_test(const ocode_t *n) { return n->type == OC_BTFBS || n->type == OC_BTFBC; }
// Nodes that a literal distance counts.
bool s_counts(const ocode_t *n) { return n->type == OC_INST || is_branch_pseudo(n); }

// The node a branch or CALL goes to, or null when that is no code of ours
// (an external function, a symbol that is not a label, a label without node).
const ocode_t *s_branch_target(const ocode_t *node) {
    if (node->type == OC_INST) {
        KZ_ASSERT(ocode_opcode(node) == CALL);
        const operand &o = node->data.inst.ins->operand[0];
        KZ_ASSERT(o.type == SYMBOL_OP);
        return o.data.symbol.sym->bfunct_node;
    }
    KZ_ASSERT(is_branch_pseudo(node));
    switch (node->data.branch.type) {
    case LABEL_BRANCH: {
        const sym_record *label = node->data.branch.label_sym;
        KZ_ASSERT(label != nullptr);
        return label->kind == LABEL ? label->data.label : nullptr;
    }
    case BLABEL_BRANCH: KZ_ASSERT(node->data.branch.target_label != nullptr); return node->data.branch.target_label;
    default: KZ_ASSERT(0 && "branch target kind at resolution"); return nullptr;
    }
}

bool s_target_is_after(const ocode_t *node) {
    const ocode_t *target = s_branch_target(node);
    return target && target->number > node->number;
}

// The words of the list before each node and up to its end, by node
// number, as the list stood when a pass began. A branch that a pass
// shortens makes the distances over it smaller for the rest of the pass; a
// pass that measures with the sizes it began with fits fewer branches at
// once, and the next pass fits the rest: each form only ever shrinks, and
// a branch that fits goes on fitting, so the passes end with the same
// forms.
struct s_words {
    std::vector<int64_t> before, end;

    // Numbers the list as ocode_enumerate does, and measures it.
    void measure(ocode_t *head) {
        before.clear();
        end.clear();
        int64_t words = 0;
        for (ocode_t *n = head; n; n = n->next) {
            KZ_ASSERT(!n->prev || n->prev->next == n);
            KZ_ASSERT(!n->next || n->next->prev == n);
            n->number = static_cast<int32_t>(before.size());
            before.push_back(words);
            words += max_instruction_size(n);
            end.push_back(words);
        }
    }
    // What distance_to_branch_target gives, or a larger number beyond limit
    // when that is beyond it too.
    // Branches only: a call's target may lie in another list.
    int distance(const ocode_t *node) const {
        KZ_ASSERT(is_branch_pseudo(node));
        const ocode_t *target = s_branch_target(node);
        if (!target) return FAR_TARGET;
        KZ_ASSERT(target->number >= 0 && static_cast<size_t>(target->number) < before.size());
        int64_t d = 0;
        if (target->number > node->number)
            d = 1 + end[target->number] - end[node->number];
        else if (target->number < node->number)
            d = before[node->number] - before[target->number];
        return d > INT_MAX - 3 ? INT_MAX - 3 : static_cast<int>(d);
    }
};

// While resolve_branches rewrites the branches, the words it measured last:
// they stay right as each branch becomes instructions of its size.
const s_words *s_measured = nullptr;

// The word offset of a one-word branch at node to its target; extra is the
// number of words of the node that stand before that branch instruction.
int32_t s_offset(const ocode_t *node, int extra) {
    int d = s_measured ? s_measured->distance(node) : distance_to_branch_target(node, BRA_REACH);
    KZ_ASSERT(d <= BRA_REACH && "a short branch beyond its reach");
    return s_target_is_after(node) ? d - 1 : -d - 1 - extra;
}

// Makes node an instruction node holding ins; the branch data is gone.
void s_become(ocode_t *node, inst_t *ins) {
    memset(&node->data, 0, sizeof node->data);
    node->type = OC_INST;
    node->data.inst.ins = ins;
}

ocode_t *s_insert_after(ocode_t *node, inst_t *ins) {
    ocode_t *added = ocodeInst(ins, node->pos);
    added->prev = node;
    added->next = node->next;
    if (node->next) node->next->prev = added;
    node->next = added;
    return added;
}

// The skip instruction of a bit test: skip_if_set gives BTFSS, else BTFSC.
inst_t *s_bit_skip(const ocode_t *node, bool skip_if_set) {
    const auto &d = node->data.branch.data;
    if (!is_bit_test_of_symbol(node))
        return skip_if_set ? ikz_BTFSS_idx(d.k & 0xFF, d.bit) : ikz_BTFSC_idx(d.k & 0xFF, d.bit);
    return skip_if_set ? ikz_BTFSS(d.sym, d.offset, d.bit) : ikz_BTFSC(d.sym, d.offset, d.bit);
}

// The instruction that jumps over the branch's long form when its
// condition fails: the inverted condition over skip words, or for a bit
// test the skip on the opposite bit value.
inst_t *s_inverted(const ocode_t *node, int32_t skip) {
    if (s_is_bit_test(node)) return s_bit_skip(node, node->type == OC_BTFBC);
    return s_condition_of_type(node->type).inverse(skip);
}

// Gives an unnamed label node a compiler label symbol, linked both ways.
sym_record *s_name_label(ocode_t *label) {
    if (!label->data.label.sym) {
        sym_record *sym = sym_temp_label(label->pos);
        label->data.label.sym = sym;
        sym->data.label = label;
    }
    return label->data.label.sym;
}

// The symbol a GOTO to the branch's target names; the target's label node
// becomes a symbol of the object file.
sym_record *s_goto_symbol(ocode_t *node) {
    switch (node->data.branch.type) {
    case LABEL_BRANCH: {
        sym_record *label = node->data.branch.label_sym;
        KZ_ASSERT(label != nullptr);
        if (label->kind == LABEL && label->data.label) label->data.label->data.label.used_in_relocation = 1;
        return label;
    }
    case BLABEL_BRANCH: {
        ocode_t *target = node->data.branch.target_label;
        KZ_ASSERT(target != nullptr && target->type == OC_LABEL);
        // A label another GOTO has named keeps its symbol: both jumps must
        // reach the one symbol the object file defines for it.
        sym_record *sym = s_name_label(target);
        target->data.label.used_in_relocation = 1;
        return sym;
    }
    default: KZ_ASSERT(0 && "branch target kind for GOTO"); return nullptr;
    }
}

// A branch instruction built as a record becomes the pseudo-instruction of
// its condition.
void s_convert_branch_instruction(ocode_t *node) {
    static const struct {
        int opcode;
        int type;
    } s_kinds[] = {{BC, OC_BC},     {BN, OC_BN}, {BNC, OC_BNC}, {BNN, OC_BNN},     {BNOV, OC_BNOV},
                   {BNZ, OC_BNZ},   {BOV, OC_BOV}, {BZ, OC_BZ}, {BRA, OC_BRANCH}, {GOTO, OC_BRANCH}};
    inst_t *ins = node->data.inst.ins;
    int type = -1;
    for (const auto &k : s_kinds)
        if (k.opcode == ins->opcode) type = k.type;
    KZ_ASSERT(type >= 0 && "branch instruction without a pseudo-instruction");
    if (ins->opcode == GOTO) {
        KZ_ASSERT(node->next != nullptr && ocode_opcode(node->next) == WORD2);
        remove_instruction(node->next);
    }
    operand target = ins->operand[0];
    inst_free(ins);
    memset(&node->data, 0, sizeof node->data);
    node->type = type;
    node->data.branch.resolved = NOT_RESOLVED;
    if (target.type == SYMBOL_OP) {
        KZ_ASSERT(target.data.symbol.offset == 0);
        node->data.branch.type = LABEL_BRANCH;
        node->data.branch.label_sym = target.data.symbol.sym;
        return;
    }
    KZ_ASSERT(target.type == LITERAL_OP);
    node->data.branch.type = LITERAL_BRANCH;
    node->data.branch.literal = target.data.literal + 1;
    do_convert_literal_branch(node);
}

ocode_t *s_head_of(ocode_t *node) {
    while (node && node->prev) node = node->prev;
    return node;
}

// A CALL of a function generated into the same section within reach
// becomes RCALL; whether it did.
bool s_shorten_call(ocode_t *node, const sym_record *function) {
    inst_t *ins = node->data.inst.ins;
    if (ins->opcode != CALL || ins->from_inline_asm) return false;
    KZ_ASSERT(function != nullptr && "a call outside a function");
    operand &o = ins->operand[0];
    KZ_ASSERT(o.type == SYMBOL_OP);
    const sym_record *callee = o.data.symbol.sym;
    if (!callee->section_known || !function->section_known || !callee->section_name || !function->section_name ||
        strcmp(callee->section_name, function->section_name) != 0)
        return false;
    if (!s_branch_target(node) || distance_to_branch_target(node, BRA_REACH) > BRA_REACH) return false;
    ins->opcode = RCALL;
    o.reloc_type = RELOC_BRA;
    ins->operand[1] = operand{};  // RCALL has no fast-register bit
    ins->operand[1].reloc_type = -1;
    KZ_ASSERT(node->next != nullptr && ocode_opcode(node->next) == WORD2);
    remove_instruction(node->next);
    return true;
}

// Phase 1, one pass: the short forms that are certain to reach.
bool s_short_forms(ocode_t *head, s_words &words) {
    words.measure(head);
    bool changed = false;
    const sym_record *function = nullptr;
    for (ocode_t *n = head; n; n = n->next) {
        if (n->type == OC_BFUNCT) {
            function = n->data.funct.sym;
        } else if (n->type == OC_EFUNCT) {
            function = nullptr;
        } else if (n->type == OC_INST) {
            changed |= s_shorten_call(n, function);
        } else if (is_branch_pseudo(n) && n->data.branch.resolved == NOT_RESOLVED) {
            int d = words.distance(n);
            bool fits = n->type == OC_BRANCH ? d <= BRA_REACH
                        : s_is_bit_test(n)   ? d == 2 && s_target_is_after(n)
                                             : d <= BCOND_REACH;
            if (fits) {
                n->data.branch.resolved = n->type == OC_BRANCH ? RESOLVED_BRA : RESOLVED_BCOND;
                changed = true;
            }
        }
    }
    return changed;
}

// Phase 2, one pass: conditions that reach their target over a BRA.
bool s_conditions_over_bra(ocode_t *head, s_words &words) {
    words.measure(head);
    bool changed = false;
    for (ocode_t *n = head; n; n = n->next) {
        if (!is_conditional_pseudo(n) || n->data.branch.resolved != NOT_RESOLVED) continue;
        if (words.distance(n) <= BRA_REACH) {
            n->data.branch.resolved = RESOLVED_BRACOND;
            changed = true;
        }
    }
    return changed;
}

void s_rewrite(ocode_t *node) {
    switch (node->data.branch.resolved) {
    case RESOLVED_BRA: resolve_to_BRA(node); break;
    case RESOLVED_BCOND: resolve_to_BCOND(node); break;
    case RESOLVED_BRACOND: resolve_to_BRACOND(node); break;
    case RESOLVED_GOTO: resolve_to_GOTO(node); break;
    case RESOLVED_GOTOCOND: resolve_to_GOTOCOND(node); break;
    default: KZ_ASSERT(0 && "branch state at rewriting");
    }
}

// Phase 5: labels that no relocation names go, except the named labels of
// a function with in-line assembly, whose code may refer to any of them.
ocode_t *s_prune_labels(ocode_t *head) {
    bool in_asm_function = false;
    for (ocode_t *n = head, *next; n; n = next) {
        next = n->next;
        if (n->type == OC_BFUNCT) {
            in_asm_function = n->data.funct.sym && n->data.funct.sym->has_inline_asm;
        } else if (n->type == OC_EFUNCT) {
            in_asm_function = false;
        } else if (n->type == OC_LABEL) {
            if (in_asm_function && n->data.label.sym) {
                n->data.label.used_in_relocation = 1;
            } else if (!n->data.label.used_in_relocation) {
                if (n == head) head = next;
                remove_instruction(n);
            }
        }
    }
    return head;
}

// The label node an in-line relative branch or call names, or null when it
// names no label of this code (a function is the linker's to reach).
const ocode_t *s_inline_branch_label(const ocode_t *n) {
    if (n->type != OC_INST || !n->data.inst.ins->from_inline_asm) return nullptr;
    const operand &o = n->data.inst.ins->operand[0];
    if (o.type != SYMBOL_OP || (o.reloc_type != RELOC_BRA && o.reloc_type != RELOC_CONDBRA)) return nullptr;
    const sym_record *sym = o.data.symbol.sym;
    return sym && sym->kind == LABEL ? sym->data.label : nullptr;
}

// Once every branch has its final form, the words between an in-line
// relative branch and a label of the same code are known: an offset beyond
// the instruction's field is message 1257 at the instruction's line, where
// the object would otherwise carry a relocation that cannot be satisfied.
void s_check_inline_reach(ocode_t *head) {
    bool any = false;
    for (const ocode_t *n = head; n && !any; n = n->next) any = s_inline_branch_label(n) != nullptr;
    if (!any) return;
    std::unordered_map<const ocode_t *, long> label_words;
    long words = 0;
    for (ocode_t *n = head; n; n = n->next) {
        if (n->type == OC_LABEL) label_words[n] = words;
        words += max_instruction_size(n);
    }
    words = 0;
    for (const ocode_t *n = head; n; words += max_instruction_size(n), n = n->next) {
        const ocode_t *label = s_inline_branch_label(n);
        if (!label) continue;
        auto at = label_words.find(label);
        if (at == label_words.end()) continue;
        const inst_t *ins = n->data.inst.ins;
        // The offset counts from the word after the branch; the operand's
        // offset from the label is in bytes.
        long offset = at->second - (words + 1) + ins->operand[0].data.symbol.offset / 2;
        operand_range reach = operand_role_range(getOperandRole(ins->opcode, _KZCXX, 0));
        if (offset >= reach.low && offset <= reach.high) continue;
        std::string mnemonic = getInstName(ins->opcode);
        for (char &c : mnemonic) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        post_error_at(n->pos, 1257, mnemonic.c_str(), "one", ins->operand[0].data.symbol.sym->name, offset, reach.low,
                      reach.high);
    }
}

}  // namespace

int max_instruction_size(const ocode_t *node) {
    if (node->type == OC_INST) return 1;
    if (!is_branch_pseudo(node)) return 0;
    bool unconditional = node->type == OC_BRANCH;
    switch (node->data.branch.resolved) {
    case NOT_RESOLVED: return unconditional ? 2 : 3;
    case RESOLVED_BRA:
    case RESOLVED_BCOND: return 1;
    case RESOLVED_BRACOND:
    case RESOLVED_GOTO: return 2;
    case RESOLVED_GOTOCOND: return 3;
    default: KZ_ASSERT(0 && "branch state"); return 0;
    }
}

int distance_to_branch_target(const ocode_t *node, int limit) {
    const ocode_t *target = s_branch_target(node);
    if (!target) return FAR_TARGET;
    int d = 0;
    if (target->number > node->number) {
        d = 1;
        for (const ocode_t *p = node->next;; p = p->next) {
            KZ_ASSERT(p != nullptr && "branch target not after the branch");
            d += max_instruction_size(p);
            if (p == target || d > limit) break;
        }
    } else if (target->number < node->number) {
        // The same sum as from the target up to the node, walked from the
        // node's end so that it can stop early.
        for (const ocode_t *p = node->prev; d <= limit; p = p->prev) {
            KZ_ASSERT(p != nullptr && "branch target not before the branch");
            d += max_instruction_size(p);
            if (p == target) break;
        }
    }
    return d;
}

int max_distance_to_branch_target(const ocode_t *node) { return distance_to_branch_target(node, INT_MAX - 3); }

ocode_t *find_literal_branch_target(ocode_t *branch) {
    KZ_ASSERT(is_branch_pseudo(branch) && branch->data.branch.type == LITERAL_BRANCH);
    int32_t n = branch->data.branch.literal;
    if (n == 0) return branch;
    int32_t count = 0;
    if (n > 0) {
        for (ocode_t *p = branch;; p = p->next) {
            KZ_ASSERT(p != nullptr && p->type != OC_EFUNCT && "literal branch beyond the function's end");
            if (s_counts(p) && ++count == n) return p->next;
        }
    }
    // Backward the distance is counted in words too: the target is the
    // instruction n words before the branch, whatever labels stand between.
    for (ocode_t *p = branch;; p = p->prev) {
        KZ_ASSERT(p != nullptr && p->type != OC_BFUNCT && "literal branch before the function's begin");
        if (s_counts(p) && count++ == -n) return p;
    }
}

void do_convert_literal_branch(ocode_t *branch) {
    ocode_t *target = find_literal_branch_target(branch);
    KZ_ASSERT(target != nullptr && "literal branch without target");
    ocode_t *label = objInsertLabel(target);
    branch->data.branch.type = BLABEL_BRANCH;
    branch->data.branch.literal = 0;
    branch->data.branch.target_label = label;
}

ocode_t *convert_literal_branches(ocode_t *head) {
    for (ocode_t *n = head; n; n = n->next) {
        if (is_branch_pseudo(n)) {
            if (n->data.branch.type == LITERAL_BRANCH) do_convert_literal_branch(n);
        } else if (n->type == OC_INST && !n->data.inst.ins->from_inline_asm && is_branch(n) &&
                   !is_skip_conditional(n)) {
            s_convert_branch_instruction(n);
        }
    }
    return s_head_of(head);
}

void resolve_to_BRA(ocode_t *node) {
    KZ_ASSERT(node->type == OC_BRANCH);
    s_become(node, ikz_BRA(s_offset(node, 0)));
}

void resolve_to_BCOND(ocode_t *node) {
    KZ_ASSERT(is_conditional_pseudo(node));
    int32_t n = s_offset(node, 0);
    if (s_is_bit_test(node)) {
        KZ_ASSERT(n == 1 && "a skip reaches one word only");
        s_become(node, s_bit_skip(node, node->type == OC_BTFBS));
        return;
    }
    s_become(node, s_condition_of_type(node->type).branch(n));
}

void resolve_to_BRACOND(ocode_t *node) {
    KZ_ASSERT(is_conditional_pseudo(node));
    if (node->data.branch.type == BLABEL_BRANCH) s_name_label(node->data.branch.target_label);
    int32_t n = s_offset(node, 1);
    inst_t *skip = s_inverted(node, 1);
    s_become(node, skip);
    s_insert_after(node, ikz_BRA(n));
}

void resolve_to_GOTO(ocode_t *node) {
    KZ_ASSERT(node->type == OC_BRANCH);
    sym_record *target = s_goto_symbol(node);
    s_become(node, ikz_GOTO(target, 0));
    s_insert_after(node, ikz_GOTO2(target, 0));
}

void resolve_to_GOTOCOND(ocode_t *node) {
    KZ_ASSERT(is_conditional_pseudo(node));
    sym_record *target = s_goto_symbol(node);
    inst_t *skip = s_inverted(node, 2);
    s_become(node, skip);
    ocode_t *go = s_insert_after(node, ikz_GOTO(target, 0));
    s_insert_after(go, ikz_GOTO2(target, 0));
}

ocode_t *resolve_branches(ocode_t *head) {
    head = s_head_of(head);
    s_words words;
    while (s_short_forms(head, words)) {
    }
    while (s_conditions_over_bra(head, words)) {
    }
    for (ocode_t *n = head; n; n = n->next) {
        if (!is_branch_pseudo(n) || n->data.branch.resolved != NOT_RESOLVED) continue;
        n->data.branch.resolved = n->type == OC_BRANCH ? RESOLVED_GOTO : RESOLVED_GOTOCOND;
    }
    s_measured = &words;
    try {
        for (ocode_t *n = head; n; n = n->next)
            if (is_branch_pseudo(n)) s_rewrite(n);
    } catch (...) {
        s_measured = nullptr;
        throw;
    }
    s_measured = nullptr;
    s_check_inline_reach(head);
    return s_prune_labels(head);
}

}  // namespace kz
