// Output-code nodes and lists: the listing line of each kind of node, the
// classification predicates, numbering, joining and label insertion.
#include "codegen_fixture.h"

#include <functional>

namespace codegen_test {
namespace {

// Returns what printOcode writes to standard output. Its return value goes to `result` when the
// caller passes a pointer. The capture must be closed after the call and before any other capture
// starts, as GoogleTest allows only one at a time.
std::string print(const ocode_t *node, uint8_t newline, int *result = nullptr) {
    testing::internal::CaptureStdout();
    int r = printOcode(node, newline);
    if (result) *result = r;
    return testing::internal::GetCapturedStdout();
}

// Gives each test a fresh variable, temporary label and function symbol to build nodes from.
class Ocode : public Codegen {
protected:
    // The base setup comes first, then the symbols are made. The label is the only temporary one
    // created here, and the expected texts rely on its name being __tmplbl_0.
    void SetUp() override {
        Codegen::SetUp();
        x = variable("x");
        label = sym_temp_label({4, "t.c"});
        f = function("f");
    }
    sym_record *x = nullptr;
    sym_record *label = nullptr;
    sym_record *f = nullptr;
};

// Builds one node for each constructor or operand form and compares the exact text, including the
// trailing blanks after an instruction. The source line is right-aligned to four places, so 9
// prints as "(   9)" and 12 as "(  12)".
TEST_F(Ocode, EachKindOfNodePrintsItsListingLine) {
    // This node is both a row of its own and the target of the ocodeBLabel rows, which take a
    // label node and not a symbol.
    ocode_t *target = ocodeLabel(label, {9, "t.c"});
    struct print_case {
        ocode_t *node;
        // In bit tests the printed order differs from the argument order. Offset 1, access 1, bit
        // 3 and distance 2 print as "x+1, 3, 1 --> 2": the bit comes before the access flag.
        const char *text;
        // Expected return value: 1 for rows with an instruction, branch or bit test, 0 for the
        // no-op, the labels and the function markers.
        int result;
    } cases[] = {
        {ocodeNop({12, "t.c"}), "(  12): OC_NOP", 0},
        {target, "(   9): OC_LABEL: __tmplbl_0", 0},
        {ocodeLabel(nullptr, {7, "t.c"}), "(   7): OC_LABEL", 0},
        {ocodeBFunct(f, {3, "t.c"}), "(   3): OC_BFUNCT: f", 0},
        {ocodeEFunct(f, {30, "t.c"}), "(  30): OC_EFUNCT: f", 0},
        {ocodeInst(ikz_MOVLW(5), {2, "t.c"}), "(   2): movlw 5                  ", 1},
        {ocodeBranchSymbol(label, {2, "t.c"}), "(   2): OC_BRANCH __tmplbl_0", 1},
        {ocodeBranchLiteral(-4, {2, "t.c"}), "(   2): OC_BRANCH -4", 1},
        {ocodeBLabel(OC_BRANCH, target, {2, "t.c"}), "(   2): OC_BRANCH __tmplbl_0", 1},
        {ocodeBLabel(OC_BZ, ocodeLabel(nullptr, {1, "t.c"}), {2, "t.c"}), "(   2): OC_BZ NULL", 1},
        {ocodeBZSymbol(label, {2, "t.c"}), "(   2): OC_BZ __tmplbl_0", 1},
        {ocodeBNZLiteral(3, {2, "t.c"}), "(   2): OC_BNZ 3", 1},
        {ocodeBCLiteral(3, {2, "t.c"}), "(   2): OC_BC 3", 1},
        {ocodeBNCSymbol(label, {2, "t.c"}), "(   2): OC_BNC __tmplbl_0", 1},
        {ocodeBVLiteral(1, {2, "t.c"}), "(   2): OC_BOV 1", 1},
        {ocodeBNVLiteral(1, {2, "t.c"}), "(   2): OC_BNOV 1", 1},
        // The negative-flag branches end their own line.
        {ocodeBNSymbol(label, {2, "t.c"}), "(   2): OC_BN __tmplbl_0\n", 1},
        {ocodeBNNLiteral(6, {2, "t.c"}), "(   2): OC_BNN 6\n", 1},
        {ocodeBLabel(OC_BN, target, {2, "t.c"}), "(   2): OC_BN xxxx\n", 1},
        {ocodeBTFBSLiteral(x, 1, 1, 3, 2, {5, "t.c"}), "(   5): OC_BTFBS x+1, 3, 1 --> 2", 1},
        {ocodeBTFBCSymbol(x, 0, 0, 7, label, {5, "t.c"}), "(   5): OC_BTFBC x+0, 7, 0 --> __tmplbl_0", 1},
        {ocodeBTFBSLiteral_idx(4, 2, -3, {5, "t.c"}), "(   5): OC_BTFBS [4], 2 --> -3", 1},
        {ocodeBTFBCSymbol_idx(0, 1, label, {5, "t.c"}), "(   5): OC_BTFBC [0], 1 --> __tmplbl_0", 1},
    };
    for (const print_case &c : cases) {
        // Starts at -1, which no row expects, so a result that was never set cannot pass.
        int result = -1;
        EXPECT_EQ(print(c.node, 0, &result), c.text);
        EXPECT_EQ(result, c.result) << c.text;
    }
    // The newline flag adds one line end of its own.
    EXPECT_EQ(print(cases[0].node, 1), "(  12): OC_NOP\n");
    // Index 16 is the first OC_BN row, which already ends its line, hence two line ends with the
    // flag set. Adding or removing a row above it means changing this index.
    EXPECT_EQ(print(cases[16].node, 1), "(   2): OC_BN __tmplbl_0\n\n");
    // A bit test whose target is of no known kind is the whole line.
    ocode_t *unknown = ocodeBTFBCSymbol_idx(0, 1, label, {5, "t.c"});
    // The kind is overwritten in the payload to get a value that the constructors used here do not
    // give. The operand "[0], 1" then disappears from the text as well as the target.
    unknown->data.branch.type = 9;
    EXPECT_EQ(print(unknown, 0), "(   5): OC_BTFBC xxxx");
}

// These two kinds stop the program with an internal error when printed. A death test runs its
// statement in a child process, so the output capture begun there does not stay open in this one.
TEST_F(Ocode, MarkerNodesHaveNoListingLine) {
    EXPECT_DEATH(print(ocodePushTemps({1, "t.c"}), 0), "Internal compiler error");
    EXPECT_DEATH(print(ocodeFunction(f, {1, "t.c"}), 0), "Internal compiler error");
}

// Follows the constructor arguments into the payload fields, and the links that label and function
// markers write back into their symbols.
TEST_F(Ocode, ConstructorsFillThePayloadAndTheSymbolsLinks) {
    ocode_t *l = ocodeLabel(label, {4, "t.c"});
    EXPECT_EQ(l->type, OC_LABEL);
    EXPECT_EQ(l->data.label.sym, label);
    // The link runs both ways: the node names the symbol, and the symbol now points at the node.
    EXPECT_EQ(label->data.label, l);
    EXPECT_EQ(l->pos.line, 4);
    EXPECT_STREQ(l->pos.file, "t.c");
    EXPECT_EQ(l->rule, 0);
    EXPECT_EQ(l->prev, nullptr);
    EXPECT_EQ(l->next, nullptr);
    // Freeing the node leaves the symbol's link as it was.
    ocodeFree(l);
    // Only the pointer value is compared. The node has been freed, so the link must not be
    // followed.
    EXPECT_EQ(label->data.label, l);

    ocode_t *b = ocodeBFunct(f, {3, "t.c"});
    // Function begin and end markers are created with no_optimize set, while an ordinary
    // instruction starts with it clear.
    EXPECT_EQ(b->no_optimize, 1);
    EXPECT_EQ(f->bfunct_node, b);
    EXPECT_EQ(ocodeEFunct(f, {3, "t.c"})->no_optimize, 1);
    EXPECT_EQ(ocodeInst(ikz_NOP(), {1, "t.c"})->no_optimize, 0);

    // The arguments are the index 0x12, bit 6 and branch distance 2. The _idx form stores the
    // index in `k` and marks the source as SRC_IDX, where the symbol form below fills `sym`,
    // `offset` and `access`.
    ocode_t *bit = ocodeBTFBCLiteral_idx(0x12, 6, 2, {1, "t.c"});
    EXPECT_EQ(bit->type, OC_BTFBC);
    EXPECT_EQ(bit->data.branch.type, LITERAL_BRANCH);
    EXPECT_EQ(bit->data.branch.data.src_type, SRC_IDX);
    EXPECT_EQ(bit->data.branch.data.k, 0x12);
    EXPECT_EQ(bit->data.branch.data.bit, 6);
    // A new branch is unresolved even when its distance is given as a literal.
    EXPECT_EQ(bit->data.branch.resolved, NOT_RESOLVED);
    ocode_t *sym = ocodeBTFBSSymbol(x, 2, 1, 4, label, {1, "t.c"});
    EXPECT_EQ(sym->data.branch.type, LABEL_BRANCH);
    EXPECT_EQ(sym->data.branch.label_sym, label);
    EXPECT_EQ(sym->data.branch.data.src_type, SRC_SYMBOL);
    EXPECT_EQ(sym->data.branch.data.sym, x);
    EXPECT_EQ(sym->data.branch.data.offset, 2);
    EXPECT_EQ(sym->data.branch.data.access, 1);
    // The optimizer's members start empty.
    EXPECT_EQ(sym->uses, nullptr);
    EXPECT_EQ(sym->dce_flags, 0);
    EXPECT_EQ(sym->pa_key, 0);
}

// Runs all eight predicates on every row, so a node that matches too many fails as surely as one
// that matches too few. Some groupings are easy to miss: reset counts as both a return and a
// branch, while plain returns and calls are not branches. Skip instructions such as btfsc are
// branches but not conditional ones, whereas OC_BTFBC is a conditional branch and not a skip.
TEST_F(Ocode, PredicatesClassifyNodes) {
    auto inst = [](inst_t *i) { return ocodeInst(i, {1, "t.c"}); };
    struct predicate_case {
        const char *what;
        ocode_t *node;
        // call, rcall, callw, return, skip, unconditional, conditional, branch
        int expected[8];
    } cases[] = {
        {"call", inst(ikz_CALL(x, 0, 0)), {1, 0, 0, 0, 0, 0, 0, 0}},
        {"rcall", inst(ikz_RCALLliteral(3)), {0, 1, 0, 0, 0, 0, 0, 0}},
        {"callw", inst(ikz_CALLW()), {0, 0, 1, 0, 0, 0, 0, 0}},
        {"return", inst(ikz_RETURN(0)), {0, 0, 0, 1, 0, 0, 0, 0}},
        {"retfie", inst(ikz_RETFIE(1)), {0, 0, 0, 1, 0, 0, 0, 0}},
        {"retlw", inst(ikz_RETLW(1)), {0, 0, 0, 1, 0, 0, 0, 0}},
        {"addulnk", inst(ikz_ADDULNK(1)), {0, 0, 0, 1, 0, 0, 0, 0}},
        {"subulnk", inst(ikz_SUBULNK(1)), {0, 0, 0, 1, 0, 0, 0, 0}},
        {"reset", inst(ikz_opLW(RESET, 0)), {0, 0, 0, 1, 0, 0, 0, 1}},
        {"btfsc", inst(ikz_BTFSC(x, 0, 1)), {0, 0, 0, 0, 1, 0, 0, 1}},
        {"tstfsz", inst(ikz_TSTFSZ_idx(1)), {0, 0, 0, 0, 1, 0, 0, 1}},
        {"decfsz", inst(ikz_opWF(DECFSZ, x, 0, 1)), {0, 0, 0, 0, 1, 0, 0, 1}},
        {"bra", inst(ikz_BRA(1)), {0, 0, 0, 0, 0, 1, 0, 1}},
        {"goto", inst(ikz_GOTO(x, 0)), {0, 0, 0, 0, 0, 1, 0, 1}},
        {"bnov", inst(ikz_BNOV(1)), {0, 0, 0, 0, 0, 0, 1, 1}},
        {"bz", inst(ikz_BZ(1)), {0, 0, 0, 0, 0, 0, 1, 1}},
        {"movwf", inst(ikz_MOVWF(x, 0, 0)), {0, 0, 0, 0, 0, 0, 0, 0}},
        {"OC_BRANCH", ocodeBranchLiteral(1, {1, "t.c"}), {0, 0, 0, 0, 0, 1, 0, 1}},
        {"OC_BZ", ocodeBZLiteral(1, {1, "t.c"}), {0, 0, 0, 0, 0, 0, 1, 1}},
        {"OC_BTFBC", ocodeBTFBCLiteral_idx(0, 0, 1, {1, "t.c"}), {0, 0, 0, 0, 0, 0, 1, 1}},
        {"OC_LABEL", ocodeLabel(nullptr, {1, "t.c"}), {0, 0, 0, 0, 0, 0, 0, 0}},
        {"OC_PUSH_TEMPS", ocodePushTemps({1, "t.c"}), {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const predicate_case &c : cases) {
        // The order here must match the columns of `expected`, because the two arrays are compared
        // by index.
        int got[8] = {is_call(c.node),
                      is_rcall(c.node),
                      is_callw(c.node),
                      is_return(c.node),
                      is_skip_conditional(c.node),
                      is_unconditional_branch(c.node),
                      is_conditional_branch(c.node),
                      is_branch(c.node)};
        for (int i = 0; i < 8; i++) EXPECT_EQ(got[i], c.expected[i]) << c.what << " predicate " << i;
    }
    // A null node is accepted by these two predicates and counts as no branch.
    EXPECT_EQ(is_unconditional_branch(nullptr), 0);
    EXPECT_EQ(is_branch(nullptr), 0);
}

// An empty list counts as 0. Otherwise nodes are numbered from 0 and the count is returned, so the
// last of three nodes gets number 2.
TEST_F(Ocode, EnumerationNumbersTheNodesAndChecksTheLinks) {
    EXPECT_EQ(ocode_enumerate(nullptr), 0);
    ocode_t *one = ocodeNop({1, "t.c"});
    // A stale number is put in first, to show that enumeration overwrites it and does not count on
    // from it.
    one->number = 7;
    EXPECT_EQ(ocode_enumerate(one), 1);
    EXPECT_EQ(one->number, 0);
    ocode_t *list = objAppend(one, objAppend(ocodeNop({1, "t.c"}), ocodeNop({1, "t.c"})));
    EXPECT_EQ(ocode_enumerate(list), 3);
    EXPECT_EQ(list->next->next->number, 2);
    // The third node now points back to the first and not to the second. Walking forward alone
    // would not notice this, but enumeration compares the back links and stops.
    list->next->next->prev = list;  // broken back link
    EXPECT_DEATH(ocode_enumerate(list), "Internal compiler error");
}

// Covers the empty cases, a join of two nodes with three, and the joins that are refused. Either
// argument may be null, and the other is then returned as it is.
TEST_F(Ocode, AppendJoinsListsInPlace) {
    EXPECT_EQ(objAppend(nullptr, nullptr), nullptr);
    ocode_t *a = ocodeNop({1, "t.c"});
    EXPECT_EQ(objAppend(a, nullptr), a);
    EXPECT_EQ(objAppend(nullptr, a), a);
    ocode_t *list = objAppend(a, ocodeNop({2, "t.c"}));
    ocode_t *fragment = objAppend(objAppend(ocodeNop({3, "t.c"}), ocodeNop({4, "t.c"})), ocodeNop({5, "t.c"}));
    // The head of the first list is returned, so a caller that held it keeps a valid head.
    EXPECT_EQ(objAppend(list, fragment), a);
    EXPECT_EQ(node_count(list), 5);
    long line = 1;
    for (ocode_t *n = list; n; n = n->next) EXPECT_EQ(n->pos.line, line++);
    // The fragment's own first node is now linked behind node 2. Nothing was copied, so `fragment`
    // points into the middle of the list and must not be freed separately.
    EXPECT_EQ(fragment->prev, a->next);

    // A list cannot be joined to itself, nor can a fragment that already sits inside a list; both
    // stop with an internal error.
    EXPECT_DEATH(objAppend(list, list), "Internal compiler error");
    EXPECT_DEATH(objAppend(list, fragment), "Internal compiler error");
    // Frees the whole list, fragment included, and returns null.
    EXPECT_EQ(objFree(list), nullptr);
}

TEST_F(Ocode, AppendFindsTheEndAfterTheListChangedBehindIt) {
    // The end objAppend remembers may be freed, unlinked or followed by
    // nodes linked in directly; each join still lands at the real end.
    ocode_t *list = objAppend(objAppend(ocodeNop({1, "t.c"}), ocodeNop({2, "t.c"})), ocodeNop({9, "t.c"}));
    ocode_t *end = list->next->next;
    end->prev->next = nullptr;
    ocodeFree(end);
    objAppend(list, ocodeNop({3, "t.c"}));
    // Second case: the end is unlinked but stays allocated. It looks like a valid node, yet
    // anything appended to it would be lost to the list.
    ocode_t *unlinked = list->next->next;
    unlinked->prev->next = nullptr;
    unlinked->prev = nullptr;
    objAppend(list, ocodeNop({3, "t.c"}));
    // Third case: a node is linked in by hand behind the end, with both links set. Appending at
    // the old end would drop node 4 from the list.
    ocode_t *linked = ocodeNop({4, "t.c"});
    list->next->next->next = linked;
    linked->prev = list->next->next;
    objAppend(list, ocodeNop({5, "t.c"}));
    // Enumeration also checks the back links, so this covers both directions of every join made
    // above.
    EXPECT_EQ(ocode_enumerate(list), 5);
    long line = 1;
    for (ocode_t *n = list; n; n = n->next) EXPECT_EQ(n->pos.line, line++);
    // This node left the list in the second case, so freeing the list does not reach it.
    objFree(unlinked);
    objFree(list);
}

// Inserts a label before the head and before an inner node, and checks the links and the source
// position.
TEST_F(Ocode, InsertedLabelsTakeThePositionOfTheirNode) {
    // The two nodes have different files as well as lines, so a position taken from the wrong node
    // would show.
    ocode_t *first = ocodeInst(ikz_NOP(), {6, "u.c"});
    ocode_t *list = objAppend(first, ocodeInst(ikz_NOP(), {7, "t.c"}));
    // With the label in front, `first` is no longer the head. The list has to be followed from the
    // returned node from now on.
    ocode_t *head = objInsertLabel(first);
    EXPECT_EQ(head->prev, nullptr);
    EXPECT_EQ(head->next, first);
    EXPECT_EQ(first->prev, head);
    EXPECT_EQ(head->pos.line, 6);
    EXPECT_STREQ(head->pos.file, "u.c");
    // An inserted label has no symbol yet, which is why the listing below shows a bare "OC_LABEL".
    EXPECT_EQ(head->data.label.sym, nullptr);
    // `list` still points at the first instruction, so list->next is the second one, and the new
    // label goes between them.
    ocode_t *middle = objInsertLabel(list->next);
    EXPECT_EQ(first->next, middle);
    EXPECT_EQ(node_count(head), 4);
    EXPECT_EQ(listing(head), (lines{"OC_LABEL", "nop", "OC_LABEL", "nop"}));
}

}  // namespace
}  // namespace codegen_test
