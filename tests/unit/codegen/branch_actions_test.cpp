// Jumps, branches on flag conditions, the label threading of the
// short-circuit conditions, the or of bytes in W and the truth values of
// conditions: the code each rule's actions build and the labels they hand
// down.
#include "action_fixture.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

class Branch : public Actions {
protected:
    void SetUp() override {
        Actions::SetUp();
        T = sym_create_label("T");
        F = sym_create_label("F");
    }

    static attrib_record labels(sym_record *true_lbl, sym_record *false_lbl, int true_follows) {
        attrib_record r{};
        r.true_lbl = true_lbl;
        r.false_lbl = false_lbl;
        r.true_follows = true_follows;
        return r;
    }
    static attrib_record location(sym_record *sym, int32_t offset) {
        attrib_record r{};
        r.sym = sym;
        r.offset = offset;
        return r;
    }
    pcodell_t *jump(int opcode) {
        pcodell_t *p = node(opcode);
        p->data.jmp.label = T;
        return p;
    }

    // A flag condition leaf: its marker code.
    leaf_reduction flag(int i) { return at(i, nullptr, 0); }
    // A short-circuit leaf built on a Z-flag test: after its marker it
    // branches as its labels ask (BNZ to false_lbl when the true target
    // follows, else BZ to true_lbl); what it was handed is kept in seen.
    leaf_reduction logic(int i, attrib_record *seen = nullptr) {
        return [this, i, seen](attrib_record *r) {
            if (seen) *seen = *r;
            ocode_t *branch = r->true_follows & 1 ? branch_on_flag(FLAG_NZ, r->false_lbl, {7, "u.c"})
                                                  : branch_on_flag(FLAG_Z, r->true_lbl, {7, "u.c"});
            r->ilist = objAppend(leaf_code(i), branch);
        };
    }

    sym_record *T = nullptr, *F = nullptr;
};

TEST_F(Branch, JumpsAndBranchesOnFlags) {
    EXPECT_EQ(listing_of(1475, jump(I_JMP), {}, {}), lines({"OC_BRANCH T"}));
    struct row {
        int rule;
        const char *branch;
    } rows[] = {{1476, "OC_BC T"}, {1477, "OC_BNC T"}, {1478, "OC_BZ T"}, {1479, "OC_BNZ T"}};
    for (const row &r : rows)
        EXPECT_EQ(listing_of(r.rule, jump(I_IF), {}, {flag(0)}), lines({"OC_LABEL: K1", r.branch})) << rule_name(r.rule).text;
    // A test or a negation of a flag condition adds nothing; the chain rules
    // that turn one sense into the other toggle the flag.
    EXPECT_EQ(listing_of(1484, node(I_TST16), {}, {flag(0)}), lines({"OC_LABEL: K1"}));
    EXPECT_EQ(listing_of(1491, node(I_LNOT), {}, {flag(0)}), lines({"OC_LABEL: K1"}));
    EXPECT_EQ(listing_of(1524, node(I_TST8), {}, {flag(0)}), lines({"OC_LABEL: K1", "btg STATUS, 2, 0"}));
    EXPECT_EQ(listing_of(1527, node(I_TST8), {}, {flag(0)}), lines({"OC_LABEL: K1", "btg STATUS, 0, 0"}));
}

// A flag condition as a short-circuit one: the branch to the false label
// on the opposite flag when the true target follows, else to the true label.
TEST_F(Branch, FlagConditionsBranchAsTheirLabelsAsk) {
    struct row {
        int rule;
        const char *falls_to_true, *falls_to_false;
    } rows[] = {{1530, "OC_BZ F", "OC_BNZ T"},
                {1531, "OC_BNZ F", "OC_BZ T"},
                {1532, "OC_BC F", "OC_BNC T"},
                {1533, "OC_BNC F", "OC_BC T"}};
    for (const row &r : rows) {
        EXPECT_EQ(listing_of(r.rule, node(I_TST8), labels(T, F, 1), {flag(0)}),
                  lines({"OC_LABEL: K1", r.falls_to_true}))
            << rule_name(r.rule).text;
        EXPECT_EQ(listing_of(r.rule, node(I_TST8), labels(T, F, 0), {flag(0)}),
                  lines({"OC_LABEL: K1", r.falls_to_false}))
            << rule_name(r.rule).text;
    }
}

TEST_F(Branch, ShortCircuitLabelThreading) {
    attrib_record a{}, b{};
    // if (a && b) goto T: a fails to F and falls through to L1 when it
    // holds, where b starts; b branches to T; F follows b.
    EXPECT_EQ(listing_of(1534, node(I_LAND), labels(T, F, 0), {logic(0, &a), logic(1, &b)}),
              lines({"OC_LABEL: K1", "OC_BNZ F", "OC_LABEL: L1", "OC_LABEL: K2", "OC_BZ T"}));
    EXPECT_EQ(a.false_lbl, F);
    EXPECT_EQ(a.true_follows & 1, 1);
    EXPECT_EQ(b.true_lbl, T);
    EXPECT_EQ(b.false_lbl, F);
    EXPECT_EQ(b.true_follows & 1, 0);
    // ||: a branches to T when it holds and falls through to L1, b's start.
    EXPECT_EQ(listing_of(1535, node(I_LOR), labels(T, F, 1), {logic(0, &a), logic(1, &b)}),
              lines({"OC_LABEL: K1", "OC_BZ T", "OC_LABEL: L1", "OC_LABEL: K2", "OC_BNZ F"}));
    EXPECT_EQ(a.true_lbl, T);
    EXPECT_EQ(a.true_follows & 1, 0);
    EXPECT_EQ(b.true_follows & 1, 1);
    // !: the labels swapped and the fall-through inverted, nothing emitted.
    EXPECT_EQ(listing_of(1492, node(I_LNOT), labels(T, F, 0), {logic(0, &a)}),
              lines({"OC_LABEL: K1", "OC_BNZ T"}));
    EXPECT_EQ(a.true_lbl, F);
    EXPECT_EQ(a.false_lbl, T);
    EXPECT_EQ(a.true_follows & 1, 1);
    // A test of a short-circuit condition hands its labels on unchanged.
    EXPECT_EQ(listing_of(1529, node(I_TST8), labels(T, F, 1), {logic(0, &a)}),
              lines({"OC_LABEL: K1", "OC_BNZ F"}));
    EXPECT_EQ(a.true_lbl, T);
    EXPECT_EQ(a.false_lbl, F);
    // if on a short-circuit condition: the node's label is the true target
    // and a new label after the condition its false one.
    EXPECT_EQ(listing_of(1528, jump(I_IF), {}, {logic(0, &a)}),
              lines({"OC_LABEL: K1", "OC_BZ T", "OC_LABEL: L1"}));
    EXPECT_EQ(a.true_follows & 1, 0);
}

TEST_F(Branch, NegatingAShortCircuitConditionNeedsBothLabels) {
    EXPECT_DEATH(run(1492, node(I_LNOT), labels(T, nullptr, 0), {logic(0)}), "Internal compiler error");
}

TEST_F(Branch, OrOfBytesInW) {
    EXPECT_EQ(listing_of(1537, node(I_TST8), {}, {at(0, h, 1)}),
              lines({"OC_LABEL: K1", "movlb high( h + 1 )", "movf h + 1, 0, 1"}));
    pcodell_t *var = node(I_IDRAM16);
    var->data.expr.var.sym = h;
    pcodell_t *p = node(I_LOR, nullptr, node(I_TST8, node(I_IND8RAM16, var)));
    EXPECT_EQ(listing_of(1539, p, {}, {flag(0)}), lines({"OC_LABEL: K1", "movlb high( h )", "iorwf h, 0, 1"}));
}

// The truth value of a condition: 0 or 1 in W or in the consumer's location.
TEST_F(Branch, TruthValues) {
    struct row {
        int rule;
        sym_record *sym;
        lines expected;
    } rows[] = {
        // C into a 16-bit access-RAM variable: the carry rotated into bit 0.
        {1494, g, {"OC_LABEL: K1", "clrf g + 2, 0", "clrf g + 3, 0", "rlcf g + 2, 1, 0"}},
        // not C into a 32-bit banked one: the carry toggled first.
        {1520, h, {"OC_LABEL: K1", "movlb high( h + 2 )", "clrf h + 2, 1", "clrf h + 3, 1", "clrf h + 4, 1",
                   "clrf h + 5, 1", "btg STATUS, 0, 0", "rlcf h + 2, 1, 1"}},
        // Z: the true path sets byte 0 to 1 and skips the false path's CLRF.
        {1496, g, {"OC_LABEL: K1", "OC_BNZ 4", "clrf g + 2, 0", "bsf g + 2, 0, 0", "OC_BRANCH 2", "clrf g + 2, 0",
                   "clrf g + 3, 0"}},
        {1512, h, {"OC_LABEL: K1", "movlb high( h + 2 )", "OC_BZ 4", "clrf h + 2, 1", "bsf h + 2, 0, 1",
                   "OC_BRANCH 2", "clrf h + 2, 1", "clrf h + 3, 1", "clrf h + 4, 1"}},
        {1516, g, {"OC_LABEL: K1", "OC_BNZ 4", "clrf g + 2, 0", "bsf g + 2, 0, 0", "OC_BRANCH 2", "clrf g + 2, 0",
                   "clrf g + 3, 0", "clrf g + 4, 0", "clrf g + 5, 0"}},
    };
    for (const row &r : rows)
        EXPECT_EQ(listing_of(r.rule, node(I_TST8), location(r.sym, 2), {flag(0)}), r.expected) << rule_name(r.rule).text;

    // From a short-circuit condition: both paths meet with 0 or 1 in W;
    // a banked destination's bank is selected after they meet.
    attrib_record c{};
    EXPECT_EQ(listing_of(1493, node(I_LAND), {}, {logic(0, &c)}),
              lines({"OC_LABEL: K1", "OC_BZ L1", "OC_LABEL: L2", "movlw 0", "OC_BRANCH 2", "OC_LABEL: L1",
                     "movlw 1"}));
    EXPECT_EQ(c.true_follows & 1, 0);
    EXPECT_NE(c.true_lbl, c.false_lbl);
    EXPECT_EQ(listing_of(1513, node(I_LAND), location(h, 2), {logic(0)}),
              lines({"OC_LABEL: K1", "OC_BZ L1", "OC_LABEL: L2", "movlw 0", "OC_BRANCH 2", "OC_LABEL: L1",
                     "movlw 1", "movlb high( h + 2 )", "movwf h + 2, 1", "clrf h + 3, 1", "clrf h + 4, 1"}));
    EXPECT_EQ(listing_of(1498, node(I_LAND), location(g, 0), {logic(0)}),
              lines({"OC_LABEL: K1", "OC_BZ L1", "OC_LABEL: L2", "movlw 0", "OC_BRANCH 2", "OC_LABEL: L1",
                     "movlw 1", "movwf g, 0", "clrf g + 1, 0"}));
}

}  // namespace
}  // namespace codegen_test
