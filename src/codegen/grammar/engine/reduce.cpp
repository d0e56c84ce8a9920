// The reducer; see reduce.h.
#include "codegen/grammar/engine/reduce.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "codegen/genkz.h"
#include "codegen/genkztmp.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "common/assert.h"
#include "common/cerror.h"
#include "options/build.h"
#include "translate/pcodell.h"

namespace kz {

static attrib_record s_initial_stack[sATTRIBSTACKSIZE];
static long s_attrib_capacity = sATTRIBSTACKSIZE;
attrib_record *attrib_stack = s_initial_stack;
attrib_record *attrib_stack_tos = attrib_stack;

// Makes room for records up to index last; the stack doubles and moves, and
// the top keeps its index. Only exhausted memory stops it.
static void reserve_records(long last) {
    if (last < s_attrib_capacity) return;
    long capacity = s_attrib_capacity;
    while (capacity <= last) capacity *= 2;
    long top = attrib_stack_tos - attrib_stack;
    auto *grown = static_cast<attrib_record *>(calloc(static_cast<size_t>(capacity), sizeof(attrib_record)));
    KZ_ASSERT(grown != nullptr);
    std::copy(attrib_stack, attrib_stack + s_attrib_capacity, grown);
    if (attrib_stack != s_initial_stack) free(attrib_stack);
    attrib_stack = grown;
    s_attrib_capacity = capacity;
    attrib_stack_tos = attrib_stack + top;
}

// Nesting of reductions, for the indentation of the -x trace.
static int level = 1;

static constexpr int GOAL_STMT = 1;

// The generated tables, unless a test put its own in their place.
static const rule_action *s_action_tables[3] = {_action_0_tbl, _action_1_tbl, _action_2_tbl};

static void run_action(int order, int rule, pcodell_t *node) {
    if (rule_action action = s_action_tables[order][rule]) action(node);
}

void _action_0(int rule, pcodell_t *node) { run_action(0, rule, node); }
void _action_1(int rule, pcodell_t *node) { run_action(1, rule, node); }
void _action_2(int rule, pcodell_t *node) { run_action(2, rule, node); }

static bool starts_with_inline_asm(const ocode_t *code) {
    return code && code->type == OC_INST && code->data.inst.ins && code->data.inst.ins->from_inline_asm;
}

namespace {

// One reduction under way. A statement tree may be tens of thousands of
// levels deep, more than the machine stack holds frames for, so the
// reductions are kept here rather than in nested calls.
struct reduction {
    pcodell_t *node;
    pcodell_t *kids[3];
    const short *nts;
    long k;       // the index of the rule's first leaf record; the result is the one below
    size_t made;  // where the nodes of the rule's own actions begin in s_made
    int goal;
    int rule;
    int leaves;
    int next;  // the leaf reduced next
};

std::vector<reduction> s_reductions;

// The nodes the actions of the reductions under way made, in the order
// made: each rule's own ones follow those of the rules around it, as its
// leaves' nodes leave the list when those are reduced.
std::vector<ocode_t *> s_made;

// Stamps the nodes the rule's actions made with its number; none of them
// can have been stamped by a leaf.
void s_stamp_made(const reduction &r) {
    for (size_t i = r.made; i < s_made.size(); i++) {
        ocode_t *c = s_made[i];
        if (!c) continue;
        c->collected = 0;
        if (c->rule != 0) continue;
        c->rule = r.rule;
        // A shared rule whose extended action reaches for the extended mode
        // would leave an instruction that a device without it cannot run (or
        // that means another byte there): stop rather than emit it.
        if (!this_build.extended_instruction_set && c->type == OC_INST && c->data.inst.ins &&
            inst_is_extended_only(c->data.inst.ins)) {
            fprintf(stderr, "rule %s (%s) emits the extended instruction '%s'\n", rule_name(r.rule).text,
                    _string[r.rule], inst_print(c->data.inst.ins));
            _assert("the traditional build emits no extended instruction", __FILE__, __LINE__);
        }
    }
    s_made.resize(r.made);
}

// Starts the reduction of the node for the goal: the rule, the trace line,
// the rule's records and its pre-order action.
void s_begin(pcodell_t *node, int goal) {
    int rule = _rule(node ? node->state : nullptr, goal);
    if (rule == 0) {
        pcodell_dbg_dump_tree(node);
        // At the statement's own line: code may be made long after the
        // statement was read (at the module's end, for abstraction).
        if (node) {
            yylineno = node->line;
            if (node->file) yyfilename = node->file;
        }
        post_error(100, "unable to reduce tree:");
    }
    const short *nts = _nts[rule];
    int leaves = 0;
    while (nts[leaves]) leaves++;

    if (debug_code_gen_flag) {
        printf("%4ld: <%5s>%*s%s\n", static_cast<long>(node->line), rule_name(rule).text, level * 4, "", _string[rule]);
    }

    // The rule's own leaf records must lie on the stack before any of its
    // actions may write them. The stack may move while a leaf is reduced:
    // the rule's place on it is kept as an index.
    long k = attrib_stack_tos - attrib_stack + 1;
    reserve_records(k + (leaves ? leaves - 1 : 0));
    attrib_stack_tos = attrib_stack + k;
    level++;

    reduction r{node, {nullptr, nullptr, nullptr}, nts, k, s_made.size(), goal, rule, leaves, 0};
    _kids(node, rule, r.kids);
    s_reductions.push_back(r);
    _action_0(rule, node);
}

// Ends the innermost reduction, whose leaves are all reduced: its
// post-order action, the temporaries of a whole statement and the stamps.
void s_end() {
    const reduction &r = s_reductions.back();
    if (r.leaves > 0) attrib_stack_tos -= r.leaves;
    KZ_ASSERT(attrib_stack_tos > attrib_stack);
    _action_2(r.rule, r.node);

    attrib_record *result = attrib_stack_tos - 1;
    bool outermost = result == attrib_stack;
    if (r.goal == GOAL_STMT && outermost && !starts_with_inline_asm(result->ilist))
        result->ilist = tmp_save_and_restore(result->ilist);
    s_stamp_made(r);
    level--;
    if (outermost) {
        if (r.goal == GOAL_STMT) tmp_clear();
        attrib_stack_tos = attrib_stack;
    }
    s_reductions.pop_back();
}

// The nodes made while the reducer runs, collected for the stamps; the
// collection stops however the reduction ends.
struct collecting {
    collecting() {
        s_made.clear();
        ocode_collect_made(&s_made);
    }
    ~collecting() {
        ocode_collect_made(nullptr);
        for (ocode_t *c : s_made)
            if (c) c->collected = 0;
        s_made.clear();
        s_reductions.clear();
    }
    collecting(const collecting &) = delete;
    collecting &operator=(const collecting &) = delete;
};

}  // namespace

// Each reduction runs its pre-order action, reduces its first leaf, runs its
// in-order action, reduces the other leaves left to right and runs its
// post-order action; the leaves are reduced through the list of reductions
// under way, the innermost last.
void sReduce(pcodell_t *node, int goal) {
    collecting made;
    s_begin(node, goal);
    while (!s_reductions.empty()) {
        reduction &r = s_reductions.back();
        // Back from the first leaf, which happens once.
        if (r.next == 1) {
            attrib_stack_tos = attrib_stack + r.k;
            _action_1(r.rule, r.node);
            attrib_stack_tos = attrib_stack + r.k + 1;
        }
        if (r.next == r.leaves) {
            s_end();
            continue;
        }
        int leaf = r.next++;
        s_begin(r.kids[leaf], r.nts[leaf]);
    }
}

void sAllocTempStorage(attrib_record *record, int n) {
    record->sym = tmp_get_sym();
    record->offset = tmp_alloc(n);
}

void reduce_reset_for_tests() {
    // A test's records must not reach the next test: one whose rules set no
    // code list would otherwise read the freed list of the one before.
    if (attrib_stack != s_initial_stack) free(attrib_stack);
    attrib_stack = s_initial_stack;
    s_attrib_capacity = sATTRIBSTACKSIZE;
    for (attrib_record &record : s_initial_stack) record = attrib_record{};
    attrib_stack_tos = attrib_stack;
    level = 1;
    s_action_tables[0] = _action_0_tbl;
    s_action_tables[1] = _action_1_tbl;
    s_action_tables[2] = _action_2_tbl;
}

void reduce_set_action_tables_for_tests(const rule_action *pre, const rule_action *in, const rule_action *post) {
    s_action_tables[0] = pre;
    s_action_tables[1] = in;
    s_action_tables[2] = post;
}

}  // namespace kz
