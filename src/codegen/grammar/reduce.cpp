// The reducer; see reduce.h.
#include "codegen/grammar/reduce.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

void sReduce(pcodell_t *node, int goal) {
    int rule = _rule(node ? node->state : nullptr, goal);
    if (rule == 0) {
        pcodell_dbg_dump_tree(node);
        post_error(100, "unable to reduce tree:");
    }
    const short *nts = _nts[rule];
    int leaves = 0;
    while (nts[leaves]) leaves++;

    if (debug_code_gen_flag) {
        printf("%4ld: <%5d>%*s%s\n", static_cast<long>(node->line), rule, level * 4, "", _string[rule]);
    }

    // The rule's own leaf records must lie on the stack before any of its
    // actions may write them. The stack may move while a leaf is reduced:
    // the rule's place on it is kept as an index.
    long k = attrib_stack_tos - attrib_stack + 1;
    reserve_records(k + (leaves ? leaves - 1 : 0));
    attrib_stack_tos = attrib_stack + k;
    level++;

    pcodell_t *kids[3] = {nullptr, nullptr, nullptr};
    _kids(node, rule, kids);

    _action_0(rule, node);
    if (leaves > 0) {
        sReduce(kids[0], nts[0]);
        attrib_stack_tos = attrib_stack + k;
        _action_1(rule, node);
        attrib_stack_tos = attrib_stack + k + 1;
        for (int i = 1; i < leaves; i++) sReduce(kids[i], nts[i]);
        attrib_stack_tos -= leaves;
    }
    KZ_ASSERT(attrib_stack_tos > attrib_stack);
    _action_2(rule, node);

    attrib_record *result = attrib_stack_tos - 1;
    bool outermost = result == attrib_stack;
    if (goal == GOAL_STMT && outermost && !starts_with_inline_asm(result->ilist))
        result->ilist = tmp_save_and_restore(result->ilist);
    for (ocode_t *c = result->ilist; c; c = c->next) {
        if (c->rule != 0) continue;
        c->rule = rule;
        // A shared rule whose extended action reaches for the extended mode
        // would leave an instruction that a device without it cannot run (or
        // that means another byte there): stop rather than emit it.
        if (!this_build.extended_instruction_set && c->type == OC_INST && c->data.inst.ins &&
            inst_is_extended_only(c->data.inst.ins)) {
            fprintf(stderr, "rule %d (%s) emits the extended instruction '%s'\n", rule, _string[rule],
                    inst_print(c->data.inst.ins));
            _assert("the traditional build emits no extended instruction", __FILE__, __LINE__);
        }
    }
    level--;
    if (outermost) {
        if (goal == GOAL_STMT) tmp_clear();
        attrib_stack_tos = attrib_stack;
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
