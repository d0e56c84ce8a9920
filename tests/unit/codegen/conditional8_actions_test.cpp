// The 8-bit compares, equality tests and tests for non-zero: the sequence
// each rule's actions build from its operands' records, with the leaves'
// code (K1, K2) where each rule places it.
#include "compare_fixture.h"
#include "frontend/const.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// Checks the exact instruction sequence that each listed rule builds for byte compares, equality
// and zero tests, then for the conditional expressions that branch on their outcome. The table
// tests pass rows of rule number, operand places and expected lines to check, while the last two
// tests drive rules one by one through the fixture's helpers. An outcome is left in the C or Z
// flag, and which state means true depends on the rule, so a changed sequence must keep the sense
// that the branch after it tests.
class Conditional8 : public Compares {
protected:
    // Rows are passed with I_LT8S even when they are unsigned or equality rules, so it is the rule
    // number that tells them apart. The lambda makes the 8-bit constant node from a plain value,
    // for rows that give no constant record of their own, such as the 1 in the decf rows.
    void check(const std::vector<row> &rows) {
        check_rows(I_LT8S, [](uint32_t value) { return cnst8(static_cast<int>(value)); }, rows);
    }
};

// Template A (neither operand in W): the subtrahend's sign into C, the signs
// xored, and the subtraction when they agree.
TEST_F(Conditional8, SignedCompares) {
    // Here C clear means the compare is true. rlcf puts the subtrahend's bit 7 in C, and movf and
    // xorwf set N and Z but leave C alone, so the sign survives a taken branch. For -1 < 1 the
    // subtrahend 1 gives C = 0, 0xFF xor 0x01 is negative, and the branch leaves C clear. For 3 <
    // 5 the signs agree and 3 - 5 borrows, which also clears C. The branch's 3 counts from the
    // branch itself, so it lands just past movf and subwf.
    check({
        {1547, STK, MARG, {"OC_LABEL: K1", "OC_LABEL: K2", "subfsr 1, 1", "rlcf INDF1, 0, 0", "movf INDF1, 0, 0",
                           "xorwf 3, 0, 0", "OC_BN 3", "movf INDF1, 0, 0", "subwf 3, 0, 0"},
         nullptr, 0, {-1}},
        {1548, MARG, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "subfsr 1, 1", "rlcf 5, 0, 0", "movf INDF1, 0, 0",
                           "xorwf 5, 0, 0", "OC_BN 3", "movf 5, 0, 0", "subwf INDF1, 0, 0"},
         nullptr, 0, {-1}},
        {1550, FSR0, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "rlcf 5, 0, 0", "movf INDF0, 0, 0", "xorwf 5, 0, 0",
                           "OC_BN 3", "movf 5, 0, 0", "subwf INDF0, 0, 0"}},
        {1551, STK, TBLPTR, {"OC_LABEL: K1", "OC_LABEL: K2", "tblrd", "rlcf TABLAT, 0, 0", "movf TABLAT, 0, 0",
                             "xorwf 3, 0, 0", "OC_BN 3", "movf TABLAT, 0, 0", "subwf 3, 0, 0"}},
        // The one rule that reads program memory after taking the sign.
        {1552, TBLPTR, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "rlcf 5, 0, 0", "tblrd", "movf TABLAT, 0, 0",
                             "xorwf 5, 0, 0", "OC_BN 3", "movf 5, 0, 0", "subwf TABLAT, 0, 0"}},
        {1555, STK, STK, {"OC_LABEL: K1", "OC_LABEL: K2", "rlcf 5, 0, 0", "movf 5, 0, 0", "xorwf 3, 0, 0",
                          "OC_BN 3", "movf 5, 0, 0", "subwf 3, 0, 0"}},
        {1559, SFR, STK, {"OC_LABEL: K1", "OC_LABEL: K2", "rlcf 5, 0, 0", "movf 5, 0, 0", "xorwf PRODL, 0, 0",
                          "OC_BN 3", "movf 5, 0, 0", "subwf PRODL, 0, 0"}},
        {1561, RAM16, STK, {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "rlcf 5, 0, 0", "movf 5, 0, 0",
                            "xorwf h + 2, 0, 1", "OC_BN 3", "movf 5, 0, 0", "subwf h + 2, 0, 1"}},
        // Greater-than: the right operand is the minuend and is loaded first.
        {1588, STK, MARG, {"OC_LABEL: K1", "OC_LABEL: K2", "subfsr 1, 1", "rlcf 3, 0, 0", "movf INDF1, 0, 0",
                           "xorwf 3, 0, 0", "OC_BN 3", "movf 3, 0, 0", "subwf INDF1, 0, 0"},
         nullptr, 0, {-1}},
        {1592, STK, TBLPTR, {"OC_LABEL: K1", "OC_LABEL: K2", "tblrd", "rlcf 3, 0, 0", "movf TABLAT, 0, 0",
                             "xorwf 3, 0, 0", "OC_BN 3", "movf 3, 0, 0", "subwf TABLAT, 0, 0"}},
        {1593, TBLPTR, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "tblrd", "rlcf TABLAT, 0, 0", "movf 5, 0, 0",
                             "xorwf TABLAT, 0, 0", "OC_BN 3", "movf TABLAT, 0, 0", "subwf 5, 0, 0"}},
        {1599, RAM8, STK, {"OC_LABEL: K1", "OC_LABEL: K2", "rlcf g + 1, 0, 0", "movf 5, 0, 0", "xorwf g + 1, 0, 0",
                           "OC_BN 3", "movf g + 1, 0, 0", "subwf 5, 0, 0"}},
        {1600, STK, RAM16, {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "rlcf 3, 0, 0",
                            "movf h + 2, 0, 1", "xorwf 3, 0, 0", "OC_BN 3", "movf 3, 0, 0", "subwf h + 2, 0, 1"}},
    });
}

// Template B: the operand in W parked at INDF1.
TEST_F(Conditional8, SignedComparesWithAnOperandInW) {
    // W has to be saved first because xorwf, and later rlcf, overwrite it; FSR1 itself is not
    // moved. With equal signs OC_BNN 3 skips the rlcf and the OC_BRANCH to reach the subtraction,
    // otherwise rlcf loads the subtrahend's sign into C and OC_BRANCH 3 jumps over the
    // subtraction. For -128 < 1 with the 1 in W, 0x80 xor 0x01 is negative and the sign of 1
    // clears C, which means true.
    check({
        {1542, RAM8, W, {"OC_LABEL: K1", "OC_LABEL: K2", "movwf INDF1, 0", "xorwf g + 1, 0, 0", "OC_BNN 3",
                         "rlcf INDF1, 0, 0", "OC_BRANCH 3", "movf INDF1, 0, 0", "subwf g + 1, 0, 0"}},
        {1543, RAM16, W, {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "movwf INDF1, 0",
                          "xorwf h + 2, 0, 1", "OC_BNN 3", "rlcf INDF1, 0, 0", "OC_BRANCH 3", "movf INDF1, 0, 0",
                          "subwf h + 2, 0, 1"}},
        {1554, W, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "movwf INDF1, 0", "xorwf 5, 0, 0", "OC_BNN 3",
                        "rlcf 5, 0, 0", "OC_BRANCH 3", "movf 5, 0, 0", "subwf INDF1, 0, 0"}},
        {1586, RAM16, W, {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "movwf INDF1, 0",
                          "xorwf h + 2, 0, 1", "OC_BNN 3", "rlcf h + 2, 0, 1", "OC_BRANCH 3", "movf h + 2, 0, 1",
                          "subwf INDF1, 0, 0"}},
        {1595, W, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "movwf INDF1, 0", "xorwf 5, 0, 0", "OC_BNN 3",
                        "rlcf INDF1, 0, 0", "OC_BRANCH 3", "movf INDF1, 0, 0", "subwf 5, 0, 0"}},
    });
}

// A frame byte against a general constant: an integer's sign is known, an
// address's byte is loaded like a third operand.
TEST_F(Conditional8, SignedComparesWithAConstant) {
    // With an integer, C is preset or taken from the variable's sign, so that it already holds the
    // answer when the signs differ. For x < 5, C is cleared and a negative x branches out as true;
    // for x < -3, C is set and an x of zero or more branches out as false. The byte of -3 is 253,
    // and that is what the subtraction uses. An address as subtrahend is loaded three times,
    // because rlcf and xorwf each leave their result in W.
    check({
        {1562, STK, NONE, {"OC_LABEL: K1", "bcf STATUS, 0, 0", "movf 3, 0, 0", "OC_BN 3", "movlw 5", "subwf 3, 0, 0"},
         integer(5)},
        {1562, STK, NONE, {"OC_LABEL: K1", "bsf STATUS, 0, 0", "movf 3, 0, 0", "OC_BNN 3", "movlw 253",
                           "subwf 3, 0, 0"},
         integer(-3)},
        {1562, STK, NONE, {"OC_LABEL: K1", "movlw g + 1", "rlcf WREG, 0, 0", "movlw g + 1", "xorwf 3, 0, 0",
                           "OC_BN 3", "movlw g + 1", "subwf 3, 0, 0"},
         address(g, 1)},
        {1563, NONE, STK, {"OC_LABEL: K2", "rlcf 5, 0, 0", "OC_BC 3", "movf 5, 0, 0", "sublw 127"}, integer(0x7F)},
        {1563, NONE, STK, {"OC_LABEL: K2", "rlcf 5, 0, 0", "OC_BNC 3", "movf 5, 0, 0", "sublw 128"}, integer(-128)},
        {1563, NONE, STK, {"OC_LABEL: K2", "rlcf 5, 0, 0", "movlw g", "xorwf 5, 0, 0", "OC_BN 3", "movf 5, 0, 0",
                           "sublw g"},
         address(g, 0)},
        {1604, STK, NONE, {"OC_LABEL: K1", "rlcf 3, 0, 0", "OC_BNC 3", "movf 3, 0, 0", "sublw 255"}, integer(-1)},
        {1605, NONE, STK, {"OC_LABEL: K2", "bcf STATUS, 0, 0", "movf 5, 0, 0", "OC_BN 3", "movlw 1", "subwf 5, 0, 0"},
         integer(1)},
    });
}

TEST_F(Conditional8, SignedComparesWithZero) {
    // The zero is part of the rule, so the other operand is the first leaf, with K1 and slot 3,
    // even when it stands on the right. For x < 0 the sign bit alone decides, and C set now means
    // true, the reverse of the subtractions; rule 1544 masks bit 7 instead and answers in Z. For x
    // > 0 a negative x leaves at OC_BC with C set, meaning false, and 0 - x then borrows only when
    // x is not zero: x = 1 clears C, x = 0 sets it.
    check({
        {1540, RAM16, NONE, {"OC_LABEL: K1", "movlb high( h + 2 )", "rlcf h + 2, 0, 1"}},
        {1541, RAM8, NONE, {"OC_LABEL: K1", "rlcf g + 1, 0, 0"}},
        {1544, RAM16, NONE, {"OC_LABEL: K1", "movlb high( h + 2 )", "movlw 128", "andwf h + 2, 0, 1"}},
        {1545, STK, NONE, {"OC_LABEL: K1", "rlcf 3, 0, 0"}},
        {1546, NONE, STK, {"OC_LABEL: K1", "rlcf 3, 0, 0", "OC_BC 3", "movf 3, 0, 0", "sublw 0"}},
        {1602, STK, NONE, {"OC_LABEL: K1", "rlcf 3, 0, 0", "OC_BC 3", "movf 3, 0, 0", "sublw 0"}},
        {1603, NONE, STK, {"OC_LABEL: K1", "rlcf 3, 0, 0"}},
    });
}

TEST_F(Conditional8, UnsignedCompares) {
    // C clear again means true after a subtraction: 3 - 5 borrows, 5 - 5 does not. An operand in
    // W, FSR0, TBLPTR or MARG has its code placed last, so the other leaf's code cannot disturb
    // it. When W is the minuend, subfwb is used, and C must be set before it or one too many is
    // subtracted. movlb goes after both leaves, since their code could select another bank. The
    // rows that only clear C must read a clear C as false.
    check({
        {1564, RAM8, W, {"OC_LABEL: K1", "OC_LABEL: K2", "subwf g + 1, 0, 0"}},
        {1565, RAM16, W, {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "subwf h + 2, 0, 1"}},
        {1566, STK, STK, {"OC_LABEL: K1", "OC_LABEL: K2", "movf 5, 0, 0", "subwf 3, 0, 0"}},
        {1568, W, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "bsf STATUS, 0, 0", "subfwb 5, 0, 0"}},
        {1569, STK, MARG, {"OC_LABEL: K1", "OC_LABEL: K2", "subfsr 1, 1", "movf INDF1, 0, 0", "subwf 3, 0, 0"},
         nullptr, 0, {-1}},
        {1570, MARG, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "subfsr 1, 1", "movf 5, 0, 0", "subwf INDF1, 0, 0"},
         nullptr, 0, {-1}},
        {1572, FSR0, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "movf 5, 0, 0", "subwf INDF0, 0, 0"}},
        {1574, TBLPTR, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "tblrd", "movf 5, 0, 0", "subwf TABLAT, 0, 0"}},
        {1579, STK, RAM16, {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "movf h + 2, 0, 1",
                            "subwf 3, 0, 0"}},
        {1581, STK, NONE, {"OC_LABEL: K1", "movlw 128", "subwf 3, 0, 0"}, integer(0x80)},
        {1582, NONE, STK, {"OC_LABEL: K2", "movf 5, 0, 0", "sublw 255"}, integer(-1)},
        {1606, RAM8, W, {"OC_LABEL: K1", "OC_LABEL: K2", "bsf STATUS, 0, 0", "subfwb g + 1, 0, 0"}},
        {1607, RAM16, W, {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "bsf STATUS, 0, 0",
                          "subfwb h + 2, 0, 1"}},
        {1608, W, NONE, {"OC_LABEL: K1", "sublw 127"}, integer(0x7F)},
        {1609, STK, STK, {"OC_LABEL: K1", "OC_LABEL: K2", "movf 3, 0, 0", "subwf 5, 0, 0"}},
        {1611, MARG, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "subfsr 1, 1", "movf INDF1, 0, 0", "subwf 5, 0, 0"},
         nullptr, 0, {-1}},
        {1616, STK, W, {"OC_LABEL: K1", "OC_LABEL: K2", "bsf STATUS, 0, 0", "subfwb 3, 0, 0"}},
        {1617, W, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "subwf 5, 0, 0"}},
        {1623, RAM16, STK, {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "movf h + 2, 0, 1",
                            "subwf 5, 0, 0"}},
        {1624, STK, NONE, {"OC_LABEL: K1", "movf 3, 0, 0", "sublw g + 1"}, address(g, 1)},
        {1625, NONE, STK, {"OC_LABEL: K2", "movlw 1", "subwf 5, 0, 0"}, integer(1)},
        // With the constant 0: never true, or true when not zero.
        {1583, STK, NONE, {"OC_LABEL: K1", "bcf STATUS, 0, 0"}},
        {1584, NONE, STK, {"OC_LABEL: K1", "movf 3, 0, 0"}},
        {1626, STK, NONE, {"OC_LABEL: K1", "movf 3, 0, 0"}},
        {1627, NONE, STK, {"OC_LABEL: K1", "bcf STATUS, 0, 0"}},
    });
}

TEST_F(Conditional8, EqualityAndTests) {
    // Z set means equal, so the order of subtraction does not matter and subwf serves with W on
    // either side. Against 1, decf does the work of a subtraction: a byte of 1 becomes 0 and sets
    // Z, and the result goes to W, so the operand keeps its value. The last four rows test for
    // non-zero, where Z clear means true; iorlw 0 sets Z from W without changing it.
    check({
        {1628, RAM8, W, {"OC_LABEL: K1", "OC_LABEL: K2", "subwf g + 1, 0, 0"}},
        {1629, RAM16, W, {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "subwf h + 2, 0, 1"}},
        {1631, W, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "subwf 5, 0, 0"}},
        {1633, W, RAM16, {"OC_LABEL: K2", "OC_LABEL: K1", "movlb high( h + 2 )", "subwf h + 2, 0, 1"}},
        {1634, W, NONE, {"OC_LABEL: K1", "sublw 128"}, integer(0x80)},
        {1635, FSR0, NONE, {"OC_LABEL: K1", "decf INDF0, 0, 0"}, nullptr, 1},
        {1638, NONE, RAM8, {"OC_LABEL: K1", "decf g + 1, 0, 0"}, nullptr, 1},
        {1640, NONE, RAM16, {"OC_LABEL: K1", "movlb high( h + 2 )", "decf h + 2, 0, 1"}, nullptr, 1},
        {1641, STK, NONE, {"OC_LABEL: K1", "decf 3, 0, 0"}, nullptr, 1},
        {1643, W, NONE, {"OC_LABEL: K1", "iorlw 0"}},
        {1644, RAM8, NONE, {"OC_LABEL: K1", "movf g + 1, 0, 0"}},
        {1645, RAM16, NONE, {"OC_LABEL: K1", "movlb high( h + 2 )", "movf h + 2, 0, 1"}},
        {1646, STK, NONE, {"OC_LABEL: K1", "movf 3, 0, 0"}},
    });
}

// c ? x : y of bytes: the condition (K1), the branch to the else label when
// it fails, the arms (K2), the end label (K3); the arms: the true one (K1),
// BRA to the end label, the else label (K2), the false one (K3). Into RAM,
// the destination reaches both arms.
TEST_F(Conditional8, ConditionalExpressions) {
    sym_record *else_label = sym_create_label("E"), *end_label = sym_create_label("X");
    auto cond = [&](int opcode) { return conditional(opcode, else_label, end_label); };
    // Called anew for each listing, so no run works on leaves that an earlier one has used.
    auto leaves = [this] {
        return std::vector<leaf_reduction>{at(0, nullptr, 0), at(1, nullptr, 0), at(2, nullptr, 0)};
    };
    // Hides the fixture's row type inside this test. Each branch is taken when the condition
    // fails, so OC_BNC belongs to conditions that are true with C set, such as a sign test, and
    // OC_BC to the subtractions, which are true with C clear. In the same way OC_BNZ follows
    // equality and OC_BZ a test for non-zero.
    struct row {
        int rule;
        const char *branch;
    } rows[] = {{1647, "OC_BNC E"}, {1648, "OC_BC E"}, {1649, "OC_BNZ E"}, {1650, "OC_BZ E"}, {1652, "OC_BNZ E"}};
    for (const row &r : rows)
        EXPECT_EQ(listing_of(r.rule, cond(I_COND8), attrib_record{}, leaves()),
                  lines({"OC_LABEL: K1", r.branch, "OC_LABEL: K2", "OC_LABEL: K3"}))
            << rule_name(r.rule).text;
    // The jump to X has to stand between the true arm and the else label, or the true arm would
    // run on into the false one.
    EXPECT_EQ(listing_of(1651, cond(I_CONDSEP), attrib_record{}, leaves()),
              lines({"OC_LABEL: K1", "OC_BRANCH X", "OC_LABEL: K2", "OC_LABEL: K3"}));

    attrib_record dest{};
    dest.sym = h;
    dest.offset = 3;
    attrib_record seen[3];
    // Stands in for a leaf and writes the destination record it is given to seen[i], so the test
    // can tell what a rule passes down.
    auto arm = [&](int i) { return noting(seen[i], i); };
    attrib_record out = run(1652, cond(I_COND8), dest, {arm(0), arm(1), arm(2)});
    // Leaf 1 is the pair of arms, which needs the destination in order to hand it on to both. The
    // result must name the same place, h at offset 3, since that is where the value ends up.
    EXPECT_EQ(seen[1].sym, h);
    EXPECT_EQ(seen[1].offset, 3);
    EXPECT_EQ(out.sym, h);
    EXPECT_EQ(out.offset, 3);
    // The list returned by run is released here, before out is overwritten by the next run.
    objFree(out.ilist);
    // Without this, the h left in seen[1] by the first run could be taken for something the second
    // one passed.
    for (attrib_record &r : seen) r = attrib_record{};
    out = run(1653, cond(I_CONDSEP), dest, {arm(0), arm(1), arm(2)});
    EXPECT_EQ(listing(out.ilist), lines({"OC_LABEL: K1", "OC_BRANCH X", "OC_LABEL: K2", "OC_LABEL: K3"}));
    // Only one arm runs, so both must be told to store at the same place. Leaf 1 is the else label
    // here, which yields no value and so must get no destination.
    EXPECT_EQ(seen[0].sym, h);
    EXPECT_EQ(seen[0].offset, 3);
    EXPECT_EQ(seen[2].sym, h);
    EXPECT_EQ(seen[2].offset, 3);
    EXPECT_EQ(seen[1].sym, nullptr);
    objFree(out.ilist);
}

// The constant conditions the labeller prices are checked again, and a
// float is no operand of a compare.
TEST_F(Conditional8, ConditionsThatDoNotHoldAreInternalErrors) {
    // One slot serves all five cases, because a death test runs its statement in a child process
    // and leaves this one unchanged.
    leaf_reduction slot = at(0, nullptr, 3);
    // Rules 1545 and 1583 are written for the constant 0 and get 1 and 2; rule 1642 gets 0, while
    // the decf rows above use 1.
    EXPECT_DEATH(run_rule(1545, node(I_LT8S, nullptr, cnst8(1)), {slot}), "Internal compiler error");
    EXPECT_DEATH(run_rule(1583, node(I_LT8U, nullptr, cnst8(2)), {slot}), "Internal compiler error");
    EXPECT_DEATH(run_rule(1642, node(I_EQ8, cnst8(0), nullptr), {slot}), "Internal compiler error");
    // These two rules take their constant as a second leaf, which may be an integer or an address,
    // so the wrong kind shows only in the leaf's record.
    EXPECT_DEATH(run_rule(1562, node(I_LT8S), {slot, real()}), "Internal compiler error");
    EXPECT_DEATH(run_rule(1581, node(I_LT8U), {slot, real()}), "Internal compiler error");
}

}  // namespace
}  // namespace codegen_test
