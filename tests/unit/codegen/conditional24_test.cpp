// The 24- and 32-bit compares, equality tests and tests for non-zero: the
// sequence each rule's actions build from its operands' records, with the
// leaves' code (K1, K2) where each rule places it, and the stack-usage
// records of the forms that pop a pushed operand.
#include "action_fixture.h"
#include "frontend/const.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// Runs rules by number and compares the listing their actions build with a table of expected
// lines. A test passes rows to check(), which turns the two operand kinds into leaf reductions or
// constant nodes, builds one tree node, runs the rule on it, then compares the listing and the
// stack-usage deltas. A leaf's index decides its marker (index 0 gives K1, index 1 gives K2) and
// its frame offset, so the order in which check() collects leaves matters. The later tests bypass
// the table and build their own nodes and leaves for wrapping offsets, conditional expressions and
// conditions that must abort.
class Conditional24 : public Actions {
protected:
    // The operands of the tables: K1 and K2 at their own places. A value in
    // W (wregZE, or the byte under I_C8TO24S) has only its code.
    enum kind { RAM8, RAM16, STK, SFR, FSR0, TBLPTR, MARG, W, NONE };
    // The argument i is the leaf's index, not its side. A frame value starts at 3 as leaf 0 and at
    // 5 as leaf 1, so three bytes occupy 3 to 5 or 5 to 7. The two ranges overlap, so a row that
    // paired two STK operands would list shared offsets; no row does. FSR0, TBLPTR, MARG and W
    // carry no symbol and no offset, and differ only in the rule the row names.
    leaf_reduction operand(kind k, int i) {
        switch (k) {
        case RAM8: return at(i, g, 1);
        case RAM16: return at(i, h, 2);
        case STK: return at(i, nullptr, i == 0 ? 3 : 5);
        case SFR: return at(i, PRODLsym, 0);
        default: return at(i, nullptr, 0);
        }
    }
    // Builds a constant as a tree node rather than as a leaf reduction. An opcode other than
    // I_CNST24 gets the type CONST_LONG. The value is stored as given, with no cut to 24 bits.
    static pcodell_t *cnst(int opcode, uint32_t value) {
        pcodell_t *c = pcodell_create(opcode, nullptr, nullptr, 7, "u.c");
        c->data.expr.cnst.type = opcode == I_CNST24 ? CONST_SHORT_LONG : CONST_LONG;
        c->data.expr.cnst.value.value.int32 = value;
        return c;
    }
    // A leaf that reduces to a bare integer and has no code, which is why rows using it list no
    // marker for the constant. It still takes an index: with the constant on the left, the right
    // operand is leaf 1, listed as K2 and, in the frame, at offset 5.
    static leaf_reduction icnst(int32_t value) {
        return [value](attrib_record *r) {
            r->icnst = value;
            r->ilist = nullptr;
        };
    }

    // One rule with its operands and expected results. The kinds describe the two sides of the
    // compare, while the leaves are numbered from left to right over those sides that really are
    // leaves.
    struct row {
        int rule;
        kind left, right;  // NONE: a constant node (with `constant`) or a constant
                           // leaf (`constant_leaf`)
        lines expected;
        // The defaults let a row stop after the listing. Initialisation is by position, so a row
        // that needs the stack deltas must spell out nullptr and 0 first, as the rows with MARG
        // do.
        leaf_reduction constant_leaf = nullptr;
        uint32_t constant = 0;
        std::vector<int> stack = {};  // the stack-usage deltas recorded
    };

    // Rules of n-byte operands.
    void check(int n, const std::vector<row> &rows) {
        // The node has this opcode for every row, including the equality and non-zero rows,
        // because the rule to run is passed separately by number. Only the operand width follows
        // n.
        int opcode = n == 3 ? I_LT24S : I_LT32S, cnst_op = n == 3 ? I_CNST24 : I_CNST32;
        for (const row &r : rows) {
            // The stack-usage records are kept in a global list. Clearing both its pointers for
            // each row makes stack_deltas() report this row's records alone; otherwise a row that
            // expects none would see those of an earlier row.
            StkAdjListStartPtr = StkAdjListPtr = nullptr;
            std::vector<leaf_reduction> leaves;
            pcodell_t *left = nullptr, *right = nullptr;
            // A left side of NONE is either a constant leaf, which occupies index 0, or a constant
            // node, which occupies no index.
            if (r.left != NONE)
                leaves.push_back(operand(r.left, 0));
            else if (r.constant_leaf)
                leaves.push_back(r.constant_leaf);
            else
                left = cnst(cnst_op, r.constant);
            // The index is the number of leaves collected so far. Rule 2011 has a constant leaf on
            // the left, so its frame value is leaf 1: K2, offset 5. Rule 2015 has a constant node
            // there, so its frame value is leaf 0: K1, offset 3. The last branch adds a constant
            // node only when the left side is a real operand, so at most one child is a constant.
            if (r.right != NONE)
                leaves.push_back(operand(r.right, static_cast<int>(leaves.size())));
            else if (r.constant_leaf)
                leaves.push_back(r.constant_leaf);
            else if (r.left != NONE)
                right = cnst(cnst_op, r.constant);
            // Children that are leaves stay null in the tree; their results come from the leaves
            // vector instead.
            pcodell_t *p = node(opcode, left, right);
            EXPECT_EQ(listing_of(r.rule, p, attrib_record{}, leaves), r.expected) << "rule " << r.rule;
            // This must follow the listing check, since running the rule is what adds the records.
            // Rows without a stack list expect an empty one, so an unexpected pop fails here too.
            EXPECT_EQ(stack_deltas(), r.stack) << "rule " << r.rule;
        }
    }
};

// The general subtraction of two operands in memory or behind a pointer:
// with both banked every access selects its bank; signed, the sign test
// first, reading a top byte behind FSR0 through PLUSW0 (and copying it to
// PRODL when it is the subtrahend's).
TEST_F(Conditional24, OrderedComparesOfTwoOperands) {
    // SUBWF and SUBWFB compute f - W, so the right operand is loaded into W and the left one is f;
    // carry clear at the end means the left is smaller. In the rows with one operand behind FSR0
    // or TBLPTR, that operand's leaf code comes last, directly before the compare, so the other
    // leaf's code cannot disturb the pointer. Rule 2033 copies the top byte to PRODL because RLCF
    // into W destroys the index 2 that PLUSW0 needs, and the byte is read again by XORWF.
    check(3, {
        {1979, RAM8, RAM8, {"OC_LABEL: K1", "OC_LABEL: K2", "movf g + 1, 0, 0", "subwf g + 1, 0, 0",
                            "movf g + 2, 0, 0", "subwfb g + 2, 0, 0", "movf g + 3, 0, 0", "subwfb g + 3, 0, 0",
                            "OC_LABEL: L1"}},
        {1982, RAM16, RAM16, {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "movf h + 2, 0, 1",
                              "movlb high( h + 2 )", "subwf h + 2, 0, 1", "movlb high( h + 2 )", "movf h + 3, 0, 1",
                              "movlb high( h + 2 )", "subwfb h + 3, 0, 1", "movlb high( h + 2 )", "movf h + 4, 0, 1",
                              "movlb high( h + 2 )", "subwfb h + 4, 0, 1", "OC_LABEL: L1"}},
        {1987, TBLPTR, RAM8, {"OC_LABEL: K2", "OC_LABEL: K1", "movf g + 1, 0, 0", "tblrdpostinc", "subwf TABLAT, 0, 0",
                              "movf g + 2, 0, 0", "tblrdpostinc", "subwfb TABLAT, 0, 0", "movf g + 3, 0, 0",
                              "tblrdpostinc", "subwfb TABLAT, 0, 0", "OC_LABEL: L1"}},
        {2019, RAM16, RAM16, {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "rlcf h + 4, 0, 1",
                              "movlb high( h + 2 )", "movf h + 4, 0, 1", "movlb high( h + 2 )", "xorwf h + 4, 0, 1",
                              "OC_BN L1", "movlb high( h + 2 )", "movf h + 2, 0, 1", "movlb high( h + 2 )",
                              "subwf h + 2, 0, 1", "movlb high( h + 2 )", "movf h + 3, 0, 1", "movlb high( h + 2 )",
                              "subwfb h + 3, 0, 1", "movlb high( h + 2 )", "movf h + 4, 0, 1", "movlb high( h + 2 )",
                              "subwfb h + 4, 0, 1", "OC_LABEL: L1"}},
        {2020, FSR0, RAM8, {"OC_LABEL: K2", "OC_LABEL: K1", "rlcf g + 3, 0, 0", "movlw 2", "movf PLUSW0, 0, 0",
                            "xorwf g + 3, 0, 0", "OC_BN L1", "movf g + 1, 0, 0", "subwf POSTINC0, 0, 0",
                            "movf g + 2, 0, 0", "subwfb POSTINC0, 0, 0", "movf g + 3, 0, 0", "subwfb POSTINC0, 0, 0",
                            "OC_LABEL: L1"}},
        {2033, STK, FSR0, {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 2", "movff PLUSW0 / PRODL", "rlcf PRODL, 0, 0",
                           "movf 5, 0, 0", "xorwf PRODL, 0, 0", "OC_BN L1", "movf POSTINC0, 0, 0", "subwf 3, 0, 0",
                           "movf POSTINC0, 0, 0", "subwfb 4, 0, 0", "movf POSTINC0, 0, 0", "subwfb 5, 0, 0",
                           "OC_LABEL: L1"}},
    });
    // RLCF puts the right operand's sign into the carry, and neither MOVF nor XORWF changes it. If
    // the signs differ, OC_BN leaves with that carry: a negative right operand gives carry set, so
    // the left is not less. The top byte is at index 3, and reading it through PLUSW0 does not
    // move FSR0, so the POSTINC0 reads still begin at the low byte.
    check(4, {
        {2228, FSR0, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "rlcf 8, 0, 0", "movlw 3", "movf PLUSW0, 0, 0",
                           "xorwf 8, 0, 0", "OC_BN L1", "movf 5, 0, 0", "subwf POSTINC0, 0, 0", "movf 6, 0, 0",
                           "subwfb POSTINC0, 0, 0", "movf 7, 0, 0", "subwfb POSTINC0, 0, 0", "movf 8, 0, 0",
                           "subwfb POSTINC0, 0, 0", "OC_LABEL: L1"}},
    });
}

// An operand against an integer constant: x - k or k - x with the
// constant's bytes loaded; signed, the carry set to the constant's sign
// (x - k) or taken from x (k - x) before the top bytes are compared.
TEST_F(Conditional24, ComparesWithAnIntegerConstant) {
    // The constant 0x12FF00 splits into 0, 255 and 18, low byte first. The signed x - k rows
    // preset the carry to the answer for differing signs. With -2 it is set, since a non-negative
    // x is not below -2; with 5 it is cleared, since a negative x is below 5. MOVF and XORLW leave
    // the carry alone, so the preset survives until OC_BN.
    check(3, {
        {1991, RAM8, NONE, {"OC_LABEL: K1", "movlw 0", "subwf g + 1, 0, 0", "movlw 255", "subwfb g + 2, 0, 0",
                            "movlw 18", "subwfb g + 3, 0, 0", "OC_LABEL: L1"}, icnst(0x12FF00)},
        {1996, NONE, RAM16, {"OC_LABEL: K2", "bsf STATUS, 0, 0", "movlw 0", "movlb high( h + 2 )",
                             "subfwb h + 2, 0, 1", "movlw 255", "subfwb h + 3, 0, 1", "movlw 18", "subfwb h + 4, 0, 1",
                             "OC_LABEL: L1"}, icnst(0x12FF00)},
        {2022, RAM8, NONE, {"OC_LABEL: K1", "bsf STATUS, 0, 0", "movf g + 3, 0, 0", "xorlw 255", "OC_BN L1",
                            "movlw 254", "subwf g + 1, 0, 0", "movlw 255", "subwfb g + 2, 0, 0", "movlw 255",
                            "subwfb g + 3, 0, 0", "OC_LABEL: L1"}, icnst(-2)},
        {2023, RAM16, NONE, {"OC_LABEL: K1", "bcf STATUS, 0, 0", "movlb high( h + 2 )", "movf h + 4, 0, 1", "xorlw 0",
                             "OC_BN L1", "movlw 5", "subwf h + 2, 0, 1", "movlw 0", "subwfb h + 3, 0, 1", "movlw 0",
                             "subwfb h + 4, 0, 1", "OC_LABEL: L1"}, icnst(5)},
        {2024, FSR0, NONE, {"OC_LABEL: K1", "bcf STATUS, 0, 0", "movlw 2", "movf PLUSW0, 0, 0", "xorlw 0", "OC_BN L1",
                            "movlw 5", "subwf POSTINC0, 0, 0", "movlw 0", "subwfb POSTINC0, 0, 0", "movlw 0",
                            "subwfb POSTINC0, 0, 0", "OC_LABEL: L1"}, icnst(5)},
        {2025, NONE, RAM8, {"OC_LABEL: K2", "rlcf g + 3, 0, 0", "movlw 0", "xorwf g + 3, 0, 0", "OC_BN L1",
                            "bsf STATUS, 0, 0", "movlw 5", "subfwb g + 1, 0, 0", "movlw 0", "subfwb g + 2, 0, 0",
                            "movlw 0", "subfwb g + 3, 0, 0", "OC_LABEL: L1"}, icnst(5)},
    });
    // 0x12345678 gives 120, 86, 52 and 18. SUBFWB takes a borrow in even for the low byte, so rule
    // 2204 sets the carry first; rule 2199 starts with SUBWF, which ignores it. In rule 2241 the
    // BSF must come after OC_BN, because before the branch the carry holds the sign of x, which is
    // the result when the signs differ.
    check(4, {
        {2199, RAM8, NONE, {"OC_LABEL: K1", "movlw 120", "subwf g + 1, 0, 0", "movlw 86", "subwfb g + 2, 0, 0",
                            "movlw 52", "subwfb g + 3, 0, 0", "movlw 18", "subwfb g + 4, 0, 0", "OC_LABEL: L1"},
         icnst(0x12345678)},
        {2204, NONE, RAM8, {"OC_LABEL: K2", "bsf STATUS, 0, 0", "movlw 120", "subfwb g + 1, 0, 0", "movlw 86",
                            "subfwb g + 2, 0, 0", "movlw 52", "subfwb g + 3, 0, 0", "movlw 18", "subfwb g + 4, 0, 0",
                            "OC_LABEL: L1"}, icnst(0x12345678)},
        {2238, RAM16, NONE, {"OC_LABEL: K1", "bsf STATUS, 0, 0", "movlb high( h + 2 )", "movf h + 5, 0, 1",
                             "xorlw 255", "OC_BN L1", "movlw 251", "subwf h + 2, 0, 1", "movlw 255",
                             "subwfb h + 3, 0, 1", "movlw 255", "subwfb h + 4, 0, 1", "movlw 255",
                             "subwfb h + 5, 0, 1", "OC_LABEL: L1"}, icnst(-5)},
        {2239, FSR0, NONE, {"OC_LABEL: K1", "bcf STATUS, 0, 0", "movlw 3", "movf PLUSW0, 0, 0", "xorlw 0", "OC_BN L1",
                            "movlw 5", "subwf POSTINC0, 0, 0", "movlw 0", "subwfb POSTINC0, 0, 0", "movlw 0",
                            "subwfb POSTINC0, 0, 0", "movlw 0", "subwfb POSTINC0, 0, 0", "OC_LABEL: L1"}, icnst(5)},
        {2241, NONE, RAM8, {"OC_LABEL: K2", "rlcf g + 4, 0, 0", "movlw 0", "xorwf g + 4, 0, 0", "OC_BN L1",
                            "bsf STATUS, 0, 0", "movlw 5", "subfwb g + 1, 0, 0", "movlw 0", "subfwb g + 2, 0, 0",
                            "movlw 0", "subfwb g + 3, 0, 0", "movlw 0", "subfwb g + 4, 0, 0", "OC_LABEL: L1"},
         icnst(5)},
    });
}

// A frame value against a general constant: an integer's sign chooses
// BSF/BNN or BCF/BN (frame - c) and BNC or BC (c - frame); an address's
// top byte is loaded and tested when the program runs.
TEST_F(Conditional24, FrameValuesAgainstGeneralConstants) {
    // A branch with a number counts from the branch itself: six instructions follow OC_BNN 7, so
    // it lands just past them. Adding or removing an instruction in such a sequence changes the
    // number too. For an address the upper byte is loaded twice, because RLCF of WREG leaves the
    // rotated value in W and XORWF needs the original.
    check(3, {
        {2010, STK, NONE, {"OC_LABEL: K1", "movlw 86", "subwf 3, 0, 0", "movlw 52", "subwfb 4, 0, 0", "movlw 18",
                           "subwfb 5, 0, 0"}, integer(0x123456)},
        {2011, NONE, STK, {"OC_LABEL: K2", "movf 5, 0, 0", "sublw 86", "movlw 52", "subfwb 6, 0, 0", "movlw 18",
                           "subfwb 7, 0, 0"}, integer(0x123456)},
        {2039, STK, NONE, {"OC_LABEL: K1", "bsf STATUS, 0, 0", "movf 5, 0, 0", "OC_BNN 7", "movlw 251",
                           "subwf 3, 0, 0", "movlw 255", "subwfb 4, 0, 0", "movlw 255", "subwfb 5, 0, 0"}, integer(-5)},
        {2039, STK, NONE, {"OC_LABEL: K1", "bcf STATUS, 0, 0", "movf 5, 0, 0", "OC_BN 7", "movlw 5", "subwf 3, 0, 0",
                           "movlw 0", "subwfb 4, 0, 0", "movlw 0", "subwfb 5, 0, 0"}, integer(5)},
        {2039, STK, NONE, {"OC_LABEL: K1", "movlw upper( g + 1 )", "rlcf WREG, 0, 0", "movlw upper( g + 1 )",
                           "xorwf 5, 0, 0", "OC_BN 7", "movlw g + 1", "subwf 3, 0, 0", "movlw high( g + 1 )",
                           "subwfb 4, 0, 0", "movlw upper( g + 1 )", "subwfb 5, 0, 0"}, address(g, 1)},
        {2040, NONE, STK, {"OC_LABEL: K2", "rlcf 7, 0, 0", "OC_BNC 7", "movf 5, 0, 0", "sublw 251", "movlw 255",
                           "subfwb 6, 0, 0", "movlw 255", "subfwb 7, 0, 0"}, integer(-5)},
        {2040, NONE, STK, {"OC_LABEL: K2", "rlcf 7, 0, 0", "movlw upper( g + 1 )", "xorwf 7, 0, 0", "OC_BN 7",
                           "movf 5, 0, 0", "sublw g + 1", "movlw high( g + 1 )", "subfwb 6, 0, 0",
                           "movlw upper( g + 1 )", "subfwb 7, 0, 0"}, address(g, 1)},
    });
    // Rule 2193 needs no BSF, unlike rule 2204, because SUBLW computes k - W without a borrow in.
    // In rule 2229 a non-negative x leaves with the carry set, so it is not below -5. In rule 2230
    // RLCF moves the sign of x into the carry, so a negative x leaves through OC_BC with it set: 5
    // is not less than x. Eight instructions follow, hence the 9.
    check(4, {
        {2192, STK, NONE, {"OC_LABEL: K1", "movlw 120", "subwf 3, 0, 0", "movlw 86", "subwfb 4, 0, 0", "movlw 52",
                           "subwfb 5, 0, 0", "movlw 18", "subwfb 6, 0, 0"}, integer(0x12345678)},
        {2193, NONE, STK, {"OC_LABEL: K2", "movf 5, 0, 0", "sublw 120", "movlw 86", "subfwb 6, 0, 0", "movlw 52",
                           "subfwb 7, 0, 0", "movlw 18", "subfwb 8, 0, 0"}, integer(0x12345678)},
        {2229, STK, NONE, {"OC_LABEL: K1", "bsf STATUS, 0, 0", "movf 6, 0, 0", "OC_BNN 9", "movlw 251",
                           "subwf 3, 0, 0", "movlw 255", "subwfb 4, 0, 0", "movlw 255", "subwfb 5, 0, 0", "movlw 255",
                           "subwfb 6, 0, 0"}, integer(-5)},
        {2230, NONE, STK, {"OC_LABEL: K2", "rlcf 8, 0, 0", "OC_BC 9", "movf 5, 0, 0", "sublw 5", "movlw 0",
                           "subfwb 6, 0, 0", "movlw 0", "subfwb 7, 0, 0", "movlw 0", "subfwb 8, 0, 0"}, integer(5)},
    });
}

// A value pushed on the software stack is read below FSR1 and popped on
// every path: the stack-usage records of each sequence.
TEST_F(Conditional24, PushedOperands) {
    // FSR1 points just past the pushed value, and PLUSW1 adds W as a signed byte, so 253, 254 and
    // 255 mean -3, -2 and -1. The deltas follow the instructions: 1 for a read through PLUSW1, -3
    // for the closing SUBFSR; they are not a running depth. In rule 2139 a mismatch in the top
    // byte jumps to the last SUBFSR, one in the middle byte skips it, and a full compare steps up
    // by POSTINC1 before it. FSR1 ends 3 lower on all three paths.
    check(3, {
        {2004, STK, MARG, {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 253", "movf PLUSW1, 0, 0", "subwf 3, 0, 0",
                           "movlw 254", "movf PLUSW1, 0, 0", "subwfb 4, 0, 0", "movlw 255", "movf PLUSW1, 0, 0",
                           "subwfb 5, 0, 0", "subfsr 1, 3"}, nullptr, 0, {1, 1, 1, -3}},
        {2005, MARG, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "movlw 253", "movf PLUSW1, 0, 0", "bsf STATUS, 0, 0",
                           "subfwb 5, 0, 0", "movlw 254", "movf PLUSW1, 0, 0", "subfwb 6, 0, 0", "movlw 255",
                           "movf PLUSW1, 0, 0", "subfwb 7, 0, 0", "subfsr 1, 3"}, nullptr, 0, {1, 1, 1, -3}},
        {2029, STK, MARG, {"OC_LABEL: K1", "OC_LABEL: K2", "subfsr 1, 1", "rlcf INDF1, 0, 0", "movf 5, 0, 0",
                           "xorwf INDF1, 0, 0", "OC_BN 9", "movlw 254", "movf PLUSW1, 0, 0", "subwf 3, 0, 0",
                           "movlw 255", "movf PLUSW1, 0, 0", "subwfb 4, 0, 0", "movf INDF1, 0, 0", "subwfb 5, 0, 0",
                           "subfsr 1, 2"}, nullptr, 0, {-1, 1, 1, -2}},
        {2030, MARG, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "subfsr 1, 1", "rlcf 7, 0, 0", "movf 7, 0, 0",
                           "xorwf INDF1, 0, 0", "OC_BN 10", "movlw 254", "movf PLUSW1, 0, 0", "bsf STATUS, 0, 0",
                           "subfwb 5, 0, 0", "movlw 255", "movf PLUSW1, 0, 0", "subfwb 6, 0, 0", "movf INDF1, 0, 0",
                           "subfwb 7, 0, 0", "subfsr 1, 2"}, nullptr, 0, {-1, 1, 1, -2}},
        {2139, STK, MARG, {"OC_LABEL: K1", "OC_LABEL: K2", "subfsr 1, 1", "movf POSTDEC1, 0, 0", "xorwf 5, 0, 0",
                           "OC_BNZ 6", "movf POSTDEC1, 0, 0", "xorwf 4, 0, 0", "OC_BNZ L1", "movf POSTINC1, 0, 0",
                           "xorwf 3, 0, 0", "subfsr 1, 1", "OC_LABEL: L1"}, nullptr, 0, {-1, -1, -1, 1, -1}},
        {2140, MARG, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "subfsr 1, 1", "movf POSTDEC1, 0, 0", "xorwf 7, 0, 0",
                           "OC_BNZ 6", "movf POSTDEC1, 0, 0", "xorwf 6, 0, 0", "OC_BNZ L1", "movf POSTINC1, 0, 0",
                           "xorwf 5, 0, 0", "subfsr 1, 1", "OC_LABEL: L1"}, nullptr, 0, {-1, -1, -1, 1, -1}},
    });
    // In rules 2223 and 2224 the first SUBFSR brings INDF1 onto the top byte for the sign test,
    // and the numbered branch lands on the last SUBFSR, so both paths drop 1 + 3 = 4 bytes. Rule
    // 2353 has no branches: it gathers the byte differences in PRODL, and the last IORWF sets Z
    // for the whole value. One SUBFSR and three POSTDEC1 reads have then moved FSR1 down by 4.
    check(4, {
        {2186, STK, MARG, {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 252", "movf PLUSW1, 0, 0", "subwf 3, 0, 0",
                           "movlw 253", "movf PLUSW1, 0, 0", "subwfb 4, 0, 0", "movlw 254", "movf PLUSW1, 0, 0",
                           "subwfb 5, 0, 0", "movlw 255", "movf PLUSW1, 0, 0", "subwfb 6, 0, 0", "subfsr 1, 4"},
         nullptr, 0, {1, 1, 1, 1, -4}},
        {2187, MARG, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "movlw 252", "movf PLUSW1, 0, 0", "bsf STATUS, 0, 0",
                           "subfwb 5, 0, 0", "movlw 253", "movf PLUSW1, 0, 0", "subfwb 6, 0, 0", "movlw 254",
                           "movf PLUSW1, 0, 0", "subfwb 7, 0, 0", "movlw 255", "movf PLUSW1, 0, 0", "subfwb 8, 0, 0",
                           "subfsr 1, 4"}, nullptr, 0, {1, 1, 1, 1, -4}},
        {2223, STK, MARG, {"OC_LABEL: K1", "OC_LABEL: K2", "subfsr 1, 1", "rlcf INDF1, 0, 0", "movf 6, 0, 0",
                           "xorwf INDF1, 0, 0", "OC_BN 12", "movlw 253", "movf PLUSW1, 0, 0", "subwf 3, 0, 0",
                           "movlw 254", "movf PLUSW1, 0, 0", "subwfb 4, 0, 0", "movlw 255", "movf PLUSW1, 0, 0",
                           "subwfb 5, 0, 0", "movf INDF1, 0, 0", "subwfb 6, 0, 0", "subfsr 1, 3"},
         nullptr, 0, {-1, 1, 1, 1, -3}},
        {2224, MARG, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "subfsr 1, 1", "rlcf 8, 0, 0", "movf 8, 0, 0",
                           "xorwf INDF1, 0, 0", "OC_BN 13", "movlw 253", "movf PLUSW1, 0, 0", "bsf STATUS, 0, 0",
                           "subfwb 5, 0, 0", "movlw 254", "movf PLUSW1, 0, 0", "subfwb 6, 0, 0", "movlw 255",
                           "movf PLUSW1, 0, 0", "subfwb 7, 0, 0", "movf INDF1, 0, 0", "subfwb 8, 0, 0", "subfsr 1, 3"},
         nullptr, 0, {-1, 1, 1, 1, -3}},
        {2353, STK, MARG, {"OC_LABEL: K1", "OC_LABEL: K2", "subfsr 1, 1", "movf POSTDEC1, 0, 0", "xorwf 6, 0, 0",
                           "movwf PRODL, 0", "movf POSTDEC1, 0, 0", "xorwf 5, 0, 0", "iorwf PRODL, 1, 0",
                           "movf POSTDEC1, 0, 0", "xorwf 4, 0, 0", "iorwf PRODL, 1, 0", "movf INDF1, 0, 0",
                           "xorwf 3, 0, 0", "iorwf PRODL, 1, 0"}, nullptr, 0, {-1, -1, -1, -1}},
    });
}

// A byte in W, zero-extended (never negative) or sign-extended into
// PRODH, against a frame value.
TEST_F(Conditional24, ValuesInW) {
    // The byte's leaf code comes last, since W would not survive the other leaf's code. MOVF of
    // the frame value's top byte overwrites W, so the ordered signed rows save the byte in PRODL
    // first. Rule 2147 takes the sign from bit 7 of offset 3 instead of from W: the XORWF has
    // replaced the byte in W, but past OC_BNZ the two low bytes are known to be equal. In rule
    // 2149 the upper bytes must then all be 0, which the IORWF tests.
    check(3, {
        {2012, STK, W, {"OC_LABEL: K1", "OC_LABEL: K2", "subwf 3, 0, 0", "movlw 0", "subwfb 4, 0, 0", "movlw 0",
                        "subwfb 5, 0, 0"}},
        {2013, W, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "bsf STATUS, 0, 0", "subfwb 5, 0, 0", "movlw 0",
                        "subfwb 6, 0, 0", "movlw 0", "subfwb 7, 0, 0"}},
        {2042, STK, W, {"OC_LABEL: K1", "OC_LABEL: K2", "movwf PRODL, 0", "clrf PRODL + 1, 0",
                        "OC_BTFBC PRODL+0, 7, 0 --> 2", "setf PRODL + 1, 0", "rlcf PRODL, 0, 0", "movf 5, 0, 0",
                        "xorwf PRODL, 0, 0", "OC_BN 7", "movf PRODL, 0, 0", "subwf 3, 0, 0", "movf PRODL + 1, 0, 0",
                        "subwfb 4, 0, 0", "movf PRODL + 1, 0, 0", "subwfb 5, 0, 0"}},
        {2043, W, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "movwf PRODL, 0", "clrf PRODL + 1, 0",
                        "OC_BTFBC PRODL+0, 7, 0 --> 2", "setf PRODL + 1, 0", "rlcf 7, 0, 0", "movf 7, 0, 0",
                        "xorwf PRODL, 0, 0", "OC_BN 7", "movf 5, 0, 0", "subwf PRODL, 0, 0", "movf PRODL + 1, 0, 0",
                        "subfwb 6, 0, 0", "movf PRODL + 1, 0, 0", "subfwb 7, 0, 0"}},
        {2044, STK, W, {"OC_LABEL: K1", "OC_LABEL: K2", "movwf PRODL, 0", "bcf STATUS, 0, 0", "movf 5, 0, 0",
                        "OC_BN 7", "movf PRODL, 0, 0", "subwf 3, 0, 0", "movlw 0", "subwfb 4, 0, 0", "movlw 0",
                        "subwfb 5, 0, 0"}},
        {2045, W, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "movwf PRODL, 0", "rlcf 7, 0, 0", "OC_BC 7", "movf 5, 0, 0",
                        "subwf PRODL, 0, 0", "movlw 0", "subfwb 6, 0, 0", "movlw 0", "subfwb 7, 0, 0"}},
        {2147, STK, W, {"OC_LABEL: K1", "OC_LABEL: K2", "xorwf 3, 0, 0", "OC_BNZ L1", "clrf PRODL + 1, 0",
                        "OC_BTFBC [3], 7 --> 2", "setf PRODL + 1, 0", "movf PRODL + 1, 0, 0", "xorwf 4, 0, 0",
                        "OC_BNZ L1", "movf PRODL + 1, 0, 0", "xorwf 5, 0, 0", "OC_LABEL: L1"}},
        {2149, STK, W, {"OC_LABEL: K1", "OC_LABEL: K2", "xorwf 3, 0, 0", "OC_BNZ L1", "movf 4, 0, 0", "iorwf 5, 0, 0",
                        "OC_LABEL: L1"}},
    });
    // Rule 2234 tests the frame value's sign bit directly, so W keeps the byte and needs no copy
    // in PRODL. The target 8 lies just past the seven instructions that follow. Rules 2318 and
    // 2320 also have the byte on the left but subtract it from the frame value, the reverse of
    // rules 2233 and 2235. The subtrahend is therefore the byte, and in rule 2318 its extended
    // sign in PRODL + 1 goes into the carry.
    check(4, {
        {2232, STK, W, {"OC_LABEL: K1", "OC_LABEL: K2", "movwf PRODL, 0", "clrf PRODL + 1, 0",
                        "OC_BTFBC PRODL+0, 7, 0 --> 2", "setf PRODL + 1, 0", "rlcf PRODL, 0, 0", "movf 6, 0, 0",
                        "xorwf PRODL, 0, 0", "OC_BN 9", "movf PRODL, 0, 0", "subwf 3, 0, 0", "movf PRODL + 1, 0, 0",
                        "subwfb 4, 0, 0", "movf PRODL + 1, 0, 0", "subwfb 5, 0, 0", "movf PRODL + 1, 0, 0",
                        "subwfb 6, 0, 0"}},
        {2233, W, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "movwf PRODL, 0", "clrf PRODL + 1, 0",
                        "OC_BTFBC PRODL+0, 7, 0 --> 2", "setf PRODL + 1, 0", "rlcf 8, 0, 0", "movf 8, 0, 0",
                        "xorwf PRODL, 0, 0", "OC_BN 9", "movf 5, 0, 0", "subwf PRODL, 0, 0", "movf PRODL + 1, 0, 0",
                        "subfwb 6, 0, 0", "movf PRODL + 1, 0, 0", "subfwb 7, 0, 0", "movf PRODL + 1, 0, 0",
                        "subfwb 8, 0, 0"}},
        {2234, STK, W, {"OC_LABEL: K1", "OC_LABEL: K2", "bcf STATUS, 0, 0", "OC_BTFBS [6], 7 --> 8", "subwf 3, 0, 0",
                        "movlw 0", "subwfb 4, 0, 0", "movlw 0", "subwfb 5, 0, 0", "movlw 0", "subwfb 6, 0, 0"}},
        {2235, W, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "movwf PRODL, 0", "rlcf 8, 0, 0", "OC_BC 9", "movf 5, 0, 0",
                        "subwf PRODL, 0, 0", "movlw 0", "subfwb 6, 0, 0", "movlw 0", "subfwb 7, 0, 0", "movlw 0",
                        "subfwb 8, 0, 0"}},
        {2318, W, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "movwf PRODL, 0", "clrf PRODL + 1, 0",
                        "OC_BTFBC PRODL+0, 7, 0 --> 2", "setf PRODL + 1, 0", "rlcf PRODL + 1, 0, 0", "movf 8, 0, 0",
                        "xorwf PRODL + 1, 0, 0", "OC_BN 9", "movf PRODL, 0, 0", "subwf 5, 0, 0",
                        "movf PRODL + 1, 0, 0", "subwfb 6, 0, 0", "movf PRODL + 1, 0, 0", "subwfb 7, 0, 0",
                        "movf PRODL + 1, 0, 0", "subwfb 8, 0, 0"}},
        {2320, W, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "movwf PRODL, 0", "bcf STATUS, 0, 0", "OC_BTFBS [8], 7 --> 9",
                        "movf PRODL, 0, 0", "subwf 5, 0, 0", "movlw 0", "subwfb 6, 0, 0", "movlw 0", "subwfb 7, 0, 0",
                        "movlw 0", "subwfb 8, 0, 0"}},
        {2361, STK, W, {"OC_LABEL: K1", "OC_LABEL: K2", "xorwf 3, 0, 0", "OC_BNZ L1", "clrf PRODL + 1, 0",
                        "OC_BTFBC [3], 7 --> 2", "setf PRODL + 1, 0", "movf PRODL + 1, 0, 0", "xorwf 4, 0, 0",
                        "OC_BNZ L1", "movf PRODL + 1, 0, 0", "xorwf 5, 0, 0", "OC_BNZ L1", "movf PRODL + 1, 0, 0",
                        "xorwf 6, 0, 0", "OC_LABEL: L1"}},
        {2363, STK, W, {"OC_LABEL: K1", "OC_LABEL: K2", "xorwf 3, 0, 0", "OC_BNZ L1", "movf 4, 0, 0", "iorwf 5, 0, 0",
                        "iorwf 6, 0, 0", "OC_LABEL: L1"}},
    });
}

// Signed, a value in program memory: TBLPTR stepped to the top byte for
// its sign and back for the subtraction.
TEST_F(Conditional24, SignedComparesWithProgramMemory) {
    // Two pre-increment reads leave TBLPTR on the top byte at +2, and two post-decrement reads
    // bring it back to +0. The bytes those two fetch are not used; the next post-increment read
    // fetches the low byte. The final read is a plain one because nothing is read after it. When
    // OC_BN is taken, TBLPTR stays on the top byte, so the pointer's final place is the same on
    // both paths.
    check(3, {
        {2031, STK, TBLPTR, {"OC_LABEL: K1", "OC_LABEL: K2", "tblrdpreinc", "tblrdpreinc", "rlcf TABLAT, 0, 0",
                             "movf 5, 0, 0", "xorwf TABLAT, 0, 0", "OC_BN 12", "tblrdpostdec", "tblrdpostdec",
                             "tblrdpostinc", "movf TABLAT, 0, 0", "subwf 3, 0, 0", "tblrdpostinc", "movf TABLAT, 0, 0",
                             "subwfb 4, 0, 0", "tblrd", "movf TABLAT, 0, 0", "subwfb 5, 0, 0"}},
        {2032, TBLPTR, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "rlcf 7, 0, 0", "tblrdpreinc", "tblrdpreinc",
                             "movf TABLAT, 0, 0", "xorwf 7, 0, 0", "OC_BN 12", "movf 5, 0, 0", "tblrdpostdec",
                             "tblrdpostdec", "tblrdpostinc", "subwf TABLAT, 0, 0", "movf 6, 0, 0", "tblrdpostinc",
                             "subwfb TABLAT, 0, 0", "movf 7, 0, 0", "tblrd", "subwfb TABLAT, 0, 0"}},
    });
    // One more byte means three steps each way. The numbered branch must skip these steps as well:
    // fifteen instructions follow it, three of them the post-decrement reads, so the target is 16.
    check(4, {
        {2225, STK, TBLPTR, {"OC_LABEL: K1", "OC_LABEL: K2", "tblrdpreinc", "tblrdpreinc", "tblrdpreinc",
                             "rlcf TABLAT, 0, 0", "movf 6, 0, 0", "xorwf TABLAT, 0, 0", "OC_BN 16", "tblrdpostdec",
                             "tblrdpostdec", "tblrdpostdec", "tblrdpostinc", "movf TABLAT, 0, 0", "subwf 3, 0, 0",
                             "tblrdpostinc", "movf TABLAT, 0, 0", "subwfb 4, 0, 0", "tblrdpostinc",
                             "movf TABLAT, 0, 0", "subwfb 5, 0, 0", "tblrd", "movf TABLAT, 0, 0", "subwfb 6, 0, 0"}},
        {2226, TBLPTR, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "rlcf 8, 0, 0", "tblrdpreinc", "tblrdpreinc",
                             "tblrdpreinc", "movf TABLAT, 0, 0", "xorwf 8, 0, 0", "OC_BN 16", "movf 5, 0, 0",
                             "tblrdpostdec", "tblrdpostdec", "tblrdpostdec", "tblrdpostinc", "subwf TABLAT, 0, 0",
                             "movf 6, 0, 0", "tblrdpostinc", "subwfb TABLAT, 0, 0", "movf 7, 0, 0", "tblrdpostinc",
                             "subwfb TABLAT, 0, 0", "movf 8, 0, 0", "tblrd", "subwfb TABLAT, 0, 0"}},
    });
}

// The constant 0: unsigned never below 0, above 0 when not zero; signed
// the sign bit alone.
TEST_F(Conditional24, ComparesWithZero) {
    // The answer's flag differs by rule. For rules 2014 and 2041 carry set means x is below 0: the
    // first clears it for good, the second rotates the sign bit into it. That is the reverse of
    // the subtractions above, where carry clear means less. Rules 2015 and 2027 answer in Z, which
    // is clear when the tested bits are not all 0. The constant is a child node here, so the one
    // operand is leaf 0 even on the right side.
    check(3, {
        {2014, STK, NONE, {"OC_LABEL: K1", "bcf STATUS, 0, 0"}},
        {2015, NONE, STK, {"OC_LABEL: K1", "movf 3, 0, 0", "iorwf 4, 0, 0", "iorwf 5, 0, 0"}},
        {2027, RAM16, NONE, {"OC_LABEL: K1", "movlb high( h + 2 )", "movlw 128", "andwf h + 4, 0, 1"}},
        {2041, STK, NONE, {"OC_LABEL: K1", "rlcf 5, 0, 0"}},
    });
    // The top byte of a 32-bit value at h + 2 is h + 5. ANDWF with 128 leaves Z clear for a
    // negative value, and its result goes to W, so the operand is unchanged.
    check(4, {
        {2243, RAM16, NONE, {"OC_LABEL: K1", "movlb high( h + 2 )", "movlw 128", "andwf h + 5, 0, 1"}},
    });
}

// Equality byte by byte, a constant's 0 bytes tested with MOVF and its
// 0xFF bytes loaded with SETF; the tests for non-zero.
TEST_F(Conditional24, EqualityAndTests) {
    // The constant 0xFF0012 shows the three byte forms in one row: 18 is loaded and XORed, 0 needs
    // just a MOVF of the operand, and 255 comes from SETF. A mismatch reaches L1 with Z clear,
    // while the last byte sets Z by itself and needs no branch. With one banked operand a single
    // MOVLB serves all its bytes, unlike rule 2117, where two banked operands select the bank
    // before each access.
    check(3, {
        {2117, RAM16, RAM16, {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "movf h + 2, 0, 1",
                              "movlb high( h + 2 )", "xorwf h + 2, 0, 1", "OC_BNZ L1", "movlb high( h + 2 )",
                              "movf h + 3, 0, 1", "movlb high( h + 2 )", "xorwf h + 3, 0, 1", "OC_BNZ L1",
                              "movlb high( h + 2 )", "movf h + 4, 0, 1", "movlb high( h + 2 )", "xorwf h + 4, 0, 1",
                              "OC_LABEL: L1"}},
        {2131, RAM16, NONE, {"OC_LABEL: K1", "movlb high( h + 2 )", "movlw 18", "xorwf h + 2, 0, 1", "OC_BNZ L1",
                             "movf h + 3, 0, 1", "OC_BNZ L1", "setf WREG, 0", "xorwf h + 4, 0, 1", "OC_LABEL: L1"},
         integer(0xFF0012)},
        {2130, RAM8, NONE, {"OC_LABEL: K1", "movf g + 1, 0, 0", "OC_BNZ L1", "movf g + 2, 0, 0", "OC_BNZ L1",
                            "movf g + 3, 0, 0", "OC_LABEL: L1"}, integer(0)},
        {2152, RAM16, NONE, {"OC_LABEL: K1", "movlb high( h + 2 )", "movf h + 2, 0, 1", "iorwf h + 3, 0, 1",
                             "iorwf h + 4, 0, 1"}},
        {2153, TBLPTR, NONE, {"OC_LABEL: K1", "tblrdpostinc", "movf TABLAT, 0, 0", "tblrdpostinc",
                              "iorwf TABLAT, 0, 0", "tblrd", "iorwf TABLAT, 0, 0"}},
    });
    // The constant 255 in rule 2342 is one 255 byte followed by three 0 bytes, so W is loaded once
    // and the other bytes are tested by MOVF of TABLAT. The non-zero tests in rules 2367 and 2368
    // OR all four bytes into W without branching, so Z is set only if the whole value is 0.
    check(4, {
        {2355, STK, FSR0, {"OC_LABEL: K1", "OC_LABEL: K2", "movf POSTINC0, 0, 0", "xorwf 3, 0, 0", "OC_BNZ L1",
                           "movf POSTINC0, 0, 0", "xorwf 4, 0, 0", "OC_BNZ L1", "movf POSTINC0, 0, 0", "xorwf 5, 0, 0",
                           "OC_BNZ L1", "movf POSTINC0, 0, 0", "xorwf 6, 0, 0", "OC_LABEL: L1"}},
        {2356, FSR0, STK, {"OC_LABEL: K2", "OC_LABEL: K1", "movf 5, 0, 0", "xorwf POSTINC0, 0, 0", "OC_BNZ L1",
                           "movf 6, 0, 0", "xorwf POSTINC0, 0, 0", "OC_BNZ L1", "movf 7, 0, 0", "xorwf POSTINC0, 0, 0",
                           "OC_BNZ L1", "movf 8, 0, 0", "xorwf POSTINC0, 0, 0", "OC_LABEL: L1"}},
        {2342, NONE, TBLPTR, {"OC_LABEL: K2", "tblrdpostinc", "setf WREG, 0", "xorwf TABLAT, 0, 0", "OC_BNZ L1",
                              "tblrdpostinc", "movf TABLAT, 0, 0", "OC_BNZ L1", "tblrdpostinc", "movf TABLAT, 0, 0",
                              "OC_BNZ L1", "tblrdpostinc", "movf TABLAT, 0, 0", "OC_LABEL: L1"}, integer(255)},
        {2367, TBLPTR, NONE, {"OC_LABEL: K1", "tblrdpostinc", "movf TABLAT, 0, 0", "tblrdpostinc",
                              "iorwf TABLAT, 0, 0", "tblrdpostinc", "iorwf TABLAT, 0, 0", "tblrd",
                              "iorwf TABLAT, 0, 0"}},
        {2368, STK, NONE, {"OC_LABEL: K1", "movf 3, 0, 0", "iorwf 4, 0, 0", "iorwf 5, 0, 0", "iorwf 6, 0, 0"}},
    });
}

// A frame offset near the top of the 8-bit range wraps for the upper
// bytes.
TEST_F(Conditional24, FrameOffsetsWrap) {
    // A frame value that starts two bytes below the end of the range, so a four-byte read must
    // cross it.
    auto high_slot = [this](attrib_record *r) {
        r->sym = nullptr;
        r->offset = 254;
        r->ilist = leaf_code(0);
    };
    // The four offsets are 254, 255, 256 and 257; the last two are listed as 0 and 1 because the
    // file-register field of the instruction holds 8 bits.
    EXPECT_EQ(listing_of(2368, node(I_TST32), attrib_record{}, {high_slot}),
              lines({"OC_LABEL: K1", "movf 254, 0, 0", "iorwf 255, 0, 0", "iorwf 0, 0, 0", "iorwf 1, 0, 0"}));
}

// c ? x : y of short longs: the condition (K1), the branch to the else
// label when it fails, the arms (K2), the end label (K3); the destination
// handed to the expression reaches both arms.
TEST_F(Conditional24, ConditionalExpressions) {
    // Named labels make a branch in the listing show its target: E for the else arm, X for the
    // end.
    sym_record *else_label = sym_create_label("E"), *end_label = sym_create_label("X");
    // The node has no children, just the two labels; all three parts of the expression come from
    // the leaves passed to run().
    auto cond = [&](int opcode) {
        pcodell_t *p = node(opcode);
        p->data.expr.cond.else_label = else_label;
        p->data.expr.cond.end_label = end_label;
        return p;
    };
    // h at offset 3 is recognisable in the records below, where a record that was given no
    // destination has a null sym.
    attrib_record dest{};
    dest.sym = h;
    dest.offset = 3;
    attrib_record seen[3];
    // Copies the record as the rule hands it down, before the leaf changes it. The leaf then sets
    // only ilist, so a destination found in the copy was put there by the rule.
    auto arm = [&](int i) {
        return [&, i](attrib_record *r) {
            seen[i] = *r;
            r->ilist = leaf_code(i);
        };
    };
    // The branch goes to the else label when the condition fails, so it tests the opposite flag
    // state: OC_BNC belongs to a condition that holds with carry set, OC_BZ to one that holds with
    // Z clear. Both groups of four rules cover the two states of both flags.
    struct row {
        int rule;
        const char *branch;
    } rows[] = {{2155, "OC_BNC E"}, {2156, "OC_BC E"}, {2157, "OC_BNZ E"}, {2158, "OC_BZ E"},
                {2160, "OC_BNC E"}, {2161, "OC_BC E"}, {2162, "OC_BNZ E"}, {2163, "OC_BZ E"}};
    for (const row &r : rows) {
        // Without this reset, a leaf that the rule never ran would leave the previous rule's copy
        // in place and could still pass the checks.
        for (attrib_record &a : seen) a = attrib_record{};
        attrib_record out = run(r.rule, cond(I_COND24), dest, {arm(0), arm(1), arm(2)});
        EXPECT_EQ(listing(out.ilist), lines({"OC_LABEL: K1", r.branch, "OC_LABEL: K2", "OC_LABEL: K3"})) << r.rule;
        EXPECT_EQ(seen[0].sym, nullptr) << r.rule;  // the condition sees no destination
        EXPECT_EQ(seen[1].sym, h) << r.rule;
        EXPECT_EQ(seen[1].offset, 3) << r.rule;
        EXPECT_EQ(out.sym, h) << r.rule;
        EXPECT_EQ(out.offset, 3) << r.rule;
        // The list from run() is released here, once the listing has been compared.
        objFree(out.ilist);
    }
    // With the separator node the destination goes to leaves 0 and 2, the two arms, and not to
    // leaf 1 between them. OC_BRANCH X comes right after the first arm, so that arm does not run
    // on into the second.
    for (int rule : {2159, 2164}) {
        for (attrib_record &a : seen) a = attrib_record{};
        attrib_record out = run(rule, cond(I_CONDSEP), dest, {arm(0), arm(1), arm(2)});
        EXPECT_EQ(listing(out.ilist), lines({"OC_LABEL: K1", "OC_BRANCH X", "OC_LABEL: K2", "OC_LABEL: K3"})) << rule;
        EXPECT_EQ(seen[0].sym, h) << rule;
        EXPECT_EQ(seen[0].offset, 3) << rule;
        EXPECT_EQ(seen[2].sym, h) << rule;
        EXPECT_EQ(seen[2].offset, 3) << rule;
        EXPECT_EQ(seen[1].sym, nullptr) << rule;
        objFree(out.ilist);
    }
}

// The constant conditions the labeller prices are checked again, a float
// is no operand of an ordered compare, and an address has no fourth byte.
TEST_F(Conditional24, ConditionsThatDoNotHoldAreInternalErrors) {
    // Runs a rule with an empty record and drops the result, since the call is expected to end the
    // process.
    auto run_rule = [this](int rule, pcodell_t *p, std::vector<leaf_reduction> leaves) {
        run(rule, p, attrib_record{}, std::move(leaves));
    };
    // EXPECT_DEATH runs its statement in a child process, so this one leaf can serve all the cases
    // below.
    leaf_reduction slot = at(0, nullptr, 3);
    // The same rule accepts the constant 0 in ComparesWithZero; with 1 its condition no longer
    // holds.
    EXPECT_DEATH(run_rule(2014, node(I_LT24U, nullptr, cnst(I_CNST24, 1)), {slot}), "Internal compiler error");
    EXPECT_DEATH(run_rule(2109, node(I_GT24S, cnst(I_CNST24, 2), nullptr), {slot}), "Internal compiler error");
    // The low byte of 0x100 is 0, as it is in 0x80000000 below, so the set bits are in the higher
    // bytes of the constant.
    EXPECT_DEATH(run_rule(2285, node(I_GT32U, nullptr, cnst(I_CNST32, 0x100)), {slot}), "Internal compiler error");
    EXPECT_DEATH(run_rule(2321, node(I_GT32S, cnst(I_CNST32, 0x80000000u), nullptr), {slot}),
                 "Internal compiler error");
    // A constant leaf like those from integer() and address(), but tagged FLOAT_CONST and with no
    // code.
    leaf_reduction real = [](attrib_record *r) {
        r->gcnst.type = FLOAT_CONST;
        r->gcnst.value = 0x3F800000;
        r->ilist = nullptr;
    };
    // The floats are tried on the right and on the left, and for both widths. Rules 2010 and 2040
    // accept integer constants in the tables above, so it is the float that makes them fail.
    EXPECT_DEATH(run_rule(2010, node(I_LT24U), {slot, real}), "Internal compiler error");
    EXPECT_DEATH(run_rule(2040, node(I_LT24S), {real, slot}), "Internal compiler error");
    EXPECT_DEATH(run_rule(2281, node(I_GT32U), {slot, real}), "Internal compiler error");
    // Rule 2229 takes an integer in the tables above. An address supplies a low, a high and an
    // upper byte, which is enough for rule 2039 but one short of the four compared here.
    EXPECT_DEATH(run_rule(2229, node(I_LT32S), {slot, address(g, 0)}), "Internal compiler error");
}

}  // namespace
}  // namespace codegen_test
