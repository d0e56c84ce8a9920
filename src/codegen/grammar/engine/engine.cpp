// Labelling, rule lookup and the leaves of a rule; see engine.h.
#include "codegen/grammar/engine/engine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>


namespace kz {

static_assert(KZ_FIRST_OPERATOR == PCODELL_FIRST_OPCODE && KZ_LAST_OPERATOR == PCODELL_LAST_OPCODE,
              "the grammar was generated from this build's operator set");

void fatal(const char *function, const char *format, int value) {
    (void)function;  // not printed
    if (strncmp(format, "Bad terminal", 12) == 0) {
        // A number outside the operator set has no name to print.
        const char *name = pcodell_get_opcode_name(value);
        if (name) printf("Bad terminal %s\n", name);
        else printf("Bad terminal %d\n", value);
    } else {
        printf(format, value);
        printf("\n");
    }
    fflush(stdout);
    exit(1);
}

namespace {

// The state of a node before its labeller runs: no derivation of any
// nonterminal, every rule field 0.
struct initial_state {
    match_state state;
    initial_state() : state{} {
        for (int nt = 1; nt <= KZ_NT_COUNT; nt++) state.cost[nt] = NO_DERIVATION;
    }
};

const initial_state s_initial;

// A node whose kids are being labelled: its labeller runs after them.
struct labelling {
    pcodell_t *node;
    labeller label;
    int kids;
    int next;  // the kid labelled next
};

// Trees may be far deeper than the machine stack holds frames for: the
// nodes on the way down are kept here.
std::vector<labelling> s_labelling;

// Gives the node its initial state and, unless its operator has no
// labeller, the record that waits for its kids.
void s_start(pcodell_t *p) {
    if (!p) fatal("_label", "Null tree\n", 0);
    // A node still marked as converted holds the translator's record where
    // the state goes (trees made without the whole translation, as in tests).
    if (p->rvalue) {
        p->rvalue = 0;
        p->state = nullptr;
    }
    // A node labelled again starts afresh in the state it has.
    if (!p->state) p->state = pcodell_new_state(sizeof(match_state));
    memcpy(p->state, &s_initial.state, sizeof *p->state);
    int op = p->opcode;
    labeller label_op = nullptr;
    int kids = 0;
    if (op >= KZ_FIRST_OPERATOR && op <= KZ_LAST_OPERATOR) {
        label_op = _labellers[op - KZ_FIRST_OPERATOR];
        kids = _label_arity[op - KZ_FIRST_OPERATOR];
    }
    if (!label_op) fatal("_label", "Bad terminal %d\n", op);
    s_labelling.push_back(labelling{p, label_op, kids, 0});
}

}  // namespace

void _label(pcodell_t *p) {
    s_labelling.clear();
    s_start(p);
    while (!s_labelling.empty()) {
        labelling &l = s_labelling.back();
        if (l.next < l.kids) {
            pcodell_t *kid = l.next++ == 0 ? l.node->left : l.node->right;
            s_start(kid);
            continue;
        }
        pcodell_t *node = l.node;
        labeller label_op = l.label;
        s_labelling.pop_back();
        label_op(node);
    }
}

int _rule(const match_state *state, int goal) {
    if (goal < 1 || goal > KZ_NT_COUNT) fatal("_rule", "Bad goal nonterminal %d\n", goal);
    if (!state) return 0;
    return _decode[goal][rule_field_get(state, goal)];
}

void _kids(pcodell_t *p, int rule, pcodell_t **kids) {
    if (!p) fatal("_kids", "Null tree\n", 0);
    if (!kids) fatal("_kids", "Null kids\n", 0);
    if (rule < 1 || rule > KZ_RULE_COUNT) fatal("_kids", "Bad rule number %d\n", rule);
    const kid_shape &shape = _kid_shapes[_kid_shape_of[rule]];
    for (int i = 0; i < shape.count; i++) {
        pcodell_t *n = p;
        for (const char *step = shape.path[i]; *step; step++) n = *step == 'L' ? n->left : n->right;
        kids[i] = n;
    }
}

const char *dbg_brg_rule_string(int rule) { return _string[rule]; }

}  // namespace kz
