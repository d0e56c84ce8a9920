// The 24- and 32-bit compares, equality tests and tests for non-zero: the
// sequence each rule's actions build from its operands' records, with the
// leaves' code (K1, K2) where each rule places it, and the stack-usage
// records of the forms that pop a pushed operand.
#include <functional>

#include "compare_fixture.h"
#include "frontend/const.h"
#include "sim_code.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// Checks the compares, equality tests and conditional expressions of 3- and 4-byte values on a
// PIC18 target, where a condition's result is left in the status flags. In the table tests check
// chooses the opcodes for the width, and check_rows turns a row into leaves and a node, runs the
// rule by number and compares the listing and the stack deltas. The sense of the flag depends on
// the form: after a subtraction clear carry means that the relation holds, after an equality chain
// Z set means equal, and compares with zero have their own senses. The last test runs generated
// code on a simulator.
class Conditional24 : public Compares {
protected:
    static pcodell_t *cnst(int opcode, uint32_t value) {
        pcodell_t *c = pcodell_create(opcode, nullptr, nullptr, {7, "u.c"});
        c->data.expr.cnst.type = opcode == I_CNST24 ? CONST_SHORT_LONG : CONST_LONG;
        c->data.expr.cnst.value.value.int32 = value;
        return c;
    }
    // A constant leaf without code: the value arrives in icnst and ilist stays null, so the
    // listing shows a K label for the other operand alone. With the constant on the left that
    // label is K2, because the constant still takes the first place among the leaves.
    static leaf_reduction icnst(int32_t value) {
        return [value](attrib_record *r) {
            r->icnst = value;
            r->ilist = nullptr;
        };
    }

    // Rules of n-byte operands.
    void check(int n, const std::vector<row> &rows) {
        // Width 3 selects the 24-bit opcodes, another n the 32-bit ones. The node is a signed
        // less-than even for unsigned and equality rows, since the rule number decides which
        // actions run; a row must therefore name a rule of the right width and operand order.
        int cnst_op = n == 3 ? I_CNST24 : I_CNST32;
        check_rows(n == 3 ? I_LT24S : I_LT32S, [cnst_op](uint32_t value) { return cnst(cnst_op, value); }, rows);
    }
};

// The general subtraction of two operands in memory or behind a pointer:
// with both banked every access selects its bank; signed, the sign test
// first, reading a top byte behind FSR0 through PLUSW0 (and copying it to
// PRODL when it is the subtrahend's).
TEST_F(Conditional24, OrderedComparesOfTwoOperands) {
    // SUBWF computes memory minus W, so the right operand goes through W and SUBWFB carries the
    // borrow upwards. The signed rows shift the right operand's top byte to put its sign in carry,
    // then XOR the two top bytes. If the signs differ, BN leaves with that carry: for -1 < 1 the
    // right sign is 0, and clear carry means less. In rule 2033 the top byte behind FSR0 is kept
    // in PRODL because it is used twice while W changes.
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
    // The slot starts at 5, so its sign is in byte 8, and the top byte behind FSR0 is at index 3.
    // Reading through PLUSW0 leaves FSR0 in place, so the subtraction can still start at the low
    // byte with POSTINC0.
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
    // For x - k SUBWF starts without a borrow. For k - x SUBFWB is used from the first byte, so
    // carry must be set beforehand to mean no borrow; rule 2025 does this after the sign test,
    // because RLCF had put x's sign there. The constant 0x12FF00 is loaded as 0, 255, 18. In rule
    // 2022 the constant -2 is 254, 255, 255 and carry is preset to 1: a non-negative x has the
    // other sign, and BN leaves with carry set, which means not less.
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
    // The low byte comes first: 0x12345678 gives 120, 86, 52, 18, and -5 gives 251 and three times
    // 255. In rule 2238 one MOVLB serves the whole sequence, since the constant's bytes need no
    // bank.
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
    // The number after a branch counts words from the branch itself, so BNN 7 passes the six
    // instructions of the subtraction. With -5 carry is preset to 1 and a non-negative frame value
    // leaves as not less; with 5 carry is 0 and a negative one leaves as less. For c - frame SUBLW
    // can start the subtraction, as it computes literal minus W and needs no carry set first. The
    // address's top byte is loaded twice because RLCF of WREG overwrites W.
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
    // Four bytes take eight instructions to subtract, so the branches past them read 9. In rule
    // 2230, 5 < x with a negative x, RLCF moves x's sign into carry and BC leaves with carry set,
    // which means not less.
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
    // FSR1 points just past the pushed value, so its low byte is at -3, which is index 253 for
    // PLUSW1, and its top byte at -1, index 255. The signed rows step FSR1 down by one to read the
    // top byte through INDF1, which puts the other two at 254 and 255. BN 9 lands on the final
    // SUBFSR 2, so 1 + 2 = 3 bytes are popped on both paths. SUBFSR leaves the status flags alone,
    // so the result survives the pop.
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
    // The equality rules pop in two ways. In rule 2139 above, a mismatch in the top byte finds
    // FSR1 down by 2, and BNZ 6 lands on the last SUBFSR 1; a mismatch in the middle byte finds it
    // down by 3 and goes straight to L1; the full run goes down 3, up 1 and down 1. Rule 2353 has
    // no branches: it collects the XORs in PRODL, so Z after the last IORWF covers the four bytes,
    // and its steps of 1 + 3 pop the value.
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
    // The code that loads W runs last, so K2 precedes K1 when W is the left operand. Sign
    // extension makes the byte after PRODL 0 or 255: BTFBC jumps over SETF when bit 7 is clear, so
    // 0x80 becomes 0xFFFF80. In the signed compares with a zero-extended byte the frame's sign
    // alone can decide. Rule 2147 compares the low bytes first and then takes the sign from slot
    // 3, which equals the byte that the XOR has removed from W.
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
    // Rule 2234 tests bit 7 of slot 6 in place, which leaves W intact, so the byte is not saved in
    // PRODL as in rule 2044. Rules 2318 and 2320 find W > frame by computing frame - W, so clear
    // carry again means that the relation holds; in 2320 carry is cleared first and a negative
    // frame value jumps past the subtraction with that answer.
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
    // With TBLPTR starting at P, two pre-increment reads fetch the sign byte at P + 2, and two
    // post-decrement reads bring the pointer back to P. The subtraction then reads P, P + 1 and P
    // + 2, the last without a step, so the pointer ends at P + 2 whether or not BN 12 is taken.
    // Table reads change neither W nor carry, so they may stand between the borrow steps.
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
    // Three steps go up to P + 3 and three back. BN 16 passes those three steps back and four
    // groups of read, load and subtract: 3 + 12 instructions, plus the branch itself.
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
    // The flags do not have the sense they have after a subtraction. Rule 2041 moves the sign bit
    // into carry, so carry set means x < 0, and rule 2014 clears carry to say no. Rule 2015 is 0 <
    // x and ORs the bytes, so Z clear means yes, as it does for the masked sign bit in rule 2027.
    // The constant in rule 2015 is a child node and no leaf, so the operand on the right is K1.
    check(3, {
        {2014, STK, NONE, {"OC_LABEL: K1", "bcf STATUS, 0, 0"}},
        {2015, NONE, STK, {"OC_LABEL: K1", "movf 3, 0, 0", "iorwf 4, 0, 0", "iorwf 5, 0, 0"}},
        {2027, RAM16, NONE, {"OC_LABEL: K1", "movlb high( h + 2 )", "movlw 128", "andwf h + 4, 0, 1"}},
        {2041, STK, NONE, {"OC_LABEL: K1", "rlcf 5, 0, 0"}},
    });
    check(4, {
        {2243, RAM16, NONE, {"OC_LABEL: K1", "movlb high( h + 2 )", "movlw 128", "andwf h + 5, 0, 1"}},
    });
}

// Equality byte by byte, a constant's 0 bytes tested with MOVF and its
// 0xFF bytes loaded with SETF; the tests for non-zero.
TEST_F(Conditional24, EqualityAndTests) {
    // BNZ leaves at the first difference with Z clear, so Z is set at L1 just when the whole value
    // matched. From the low byte, 0xFF0012 is 18, 0 and 255; MOVF sets Z by itself, so the zero
    // byte needs no XOR. One MOVLB is enough against a constant, while rule 2117 selects the bank
    // again for each of its two banked operands.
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
    // The constant 255 is 255, 0, 0, 0 in four bytes: SETF and XORWF for the first, MOVF for the
    // rest. Rule 2342 steps TBLPTR on the last read too, so a full match leaves it 4 on, whereas
    // rule 2367 ends with a plain read and leaves it 3 on.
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
    // The four bytes lie at 254, 255, 0 and 1: 254 + 2 is 256, of which the 8-bit offset keeps 0.
    auto high_slot = [this](attrib_record *r) {
        r->sym = nullptr;
        r->offset = 254;
        r->ilist = leaf_code(0);
    };
    EXPECT_EQ(listing_of(2368, node(I_TST32), attrib_record{}, {high_slot}),
              lines({"OC_LABEL: K1", "movf 254, 0, 0", "iorwf 255, 0, 0", "iorwf 0, 0, 0", "iorwf 1, 0, 0"}));
}

// c ? x : y of short longs: the condition (K1), the branch to the else
// label when it fails, the arms (K2), the end label (K3); the destination
// handed to the expression reaches both arms.
TEST_F(Conditional24, ConditionalExpressions) {
    sym_record *else_label = sym_create_label("E"), *end_label = sym_create_label("X");
    attrib_record dest{};
    dest.sym = h;
    dest.offset = 3;
    attrib_record seen[3];
    // The records are cleared before each run and the leaves note in them what they were handed,
    // so a destination left by an earlier rule cannot satisfy a check.
    auto arms = [&] {
        for (attrib_record &r : seen) r = attrib_record{};
        return std::vector<leaf_reduction>{noting(seen[0], 0), noting(seen[1], 1), noting(seen[2], 2)};
    };
    // These go to the else label, so each is the opposite of the flag that makes the condition
    // true: BNC for carry set, BC for carry clear as after a subtraction, BNZ for Z set and BZ for
    // Z clear.
    const char *branches[] = {"OC_BNC E", "OC_BC E", "OC_BNZ E", "OC_BZ E"};
    // The rules form two groups of five: first + 0 to first + 3 take the four flag senses, and
    // first + 4 is the separator between the arms. For 2155 these are 2155 to 2158 and 2159.
    for (int first : {2155, 2160}) {
        for (int k = 0; k < 4; k++) {
            attrib_record out = run(first + k, conditional(I_COND24, else_label, end_label), dest, arms());
            EXPECT_EQ(listing(out.ilist), lines({"OC_LABEL: K1", branches[k], "OC_LABEL: K2", "OC_LABEL: K3"}))
                << first + k;
            EXPECT_EQ(seen[0].sym, nullptr) << first + k << ": the condition sees no destination";
            EXPECT_EQ(seen[1].sym, h) << first + k;
            EXPECT_EQ(seen[1].offset, 3) << first + k;
            EXPECT_EQ(out.sym, h) << first + k;
            EXPECT_EQ(out.offset, 3) << first + k;
            objFree(out.ilist);
        }
        // Here leaf 0 is the first arm, leaf 1 the else label and leaf 2 the second arm. The
        // branch to X keeps the first arm from running on into the second. Both arms need the same
        // destination, so that the value is in one place whichever of them ran.
        attrib_record out = run(first + 4, conditional(I_CONDSEP, else_label, end_label), dest, arms());
        EXPECT_EQ(listing(out.ilist), lines({"OC_LABEL: K1", "OC_BRANCH X", "OC_LABEL: K2", "OC_LABEL: K3"}))
            << first + 4;
        for (int i : {0, 2}) {
            EXPECT_EQ(seen[i].sym, h) << first + 4;
            EXPECT_EQ(seen[i].offset, 3) << first + 4;
        }
        EXPECT_EQ(seen[1].sym, nullptr) << first + 4 << ": the else label is no arm";
        objFree(out.ilist);
    }
}

// The constant conditions the labeller prices are checked again, a float
// is no operand of an ordered compare, and an address has no fourth byte.
TEST_F(Conditional24, ConditionsThatDoNotHoldAreInternalErrors) {
    // EXPECT_DEATH runs its statement in a child process, so these failures do not disturb this
    // test's own state. Rule 2014 stands for a compare with 0, so the constant 1 must stop it.
    leaf_reduction slot = at(0, nullptr, 3);
    EXPECT_DEATH(run_rule(2014, node(I_LT24U, nullptr, cnst(I_CNST24, 1)), {slot}), "Internal compiler error");
    EXPECT_DEATH(run_rule(2109, node(I_GT24S, cnst(I_CNST24, 2), nullptr), {slot}), "Internal compiler error");
    EXPECT_DEATH(run_rule(2285, node(I_GT32U, nullptr, cnst(I_CNST32, 0x100)), {slot}), "Internal compiler error");
    EXPECT_DEATH(run_rule(2321, node(I_GT32S, cnst(I_CNST32, 0x80000000u), nullptr), {slot}),
                 "Internal compiler error");
    EXPECT_DEATH(run_rule(2010, node(I_LT24U), {slot, real()}), "Internal compiler error");
    EXPECT_DEATH(run_rule(2040, node(I_LT24S), {real(), slot}), "Internal compiler error");
    EXPECT_DEATH(run_rule(2281, node(I_GT32U), {slot, real()}), "Internal compiler error");
    EXPECT_DEATH(run_rule(2229, node(I_LT32S), {slot, address(g, 0)}), "Internal compiler error");
}

// The forms whose operands C code does not reach yet (a value pushed on
// the software stack, a zero-extended byte in W) run on the simulator: a
// frame value against the other operand over pairs around each boundary,
// the flag checked against what C defines and the pushed bytes popped.
TEST_F(Conditional24, PushedAndZeroExtendedOperandsOnTheSimulator) {
    enum op { LT, GT, EQ };
    struct rule_case {
        // One rule: the width n in bytes, the relation of left to right, and the kind and side of
        // the other operand. The frame value takes the remaining side.
        int rule, n;
        op relation;
        bool is_signed;
        kind other;  // MARG or W
        bool other_left;
    };
    const rule_case rules[] = {
        {2004, 3, LT, false, MARG, false}, {2005, 3, LT, false, MARG, true}, {2029, 3, LT, true, MARG, false},
        {2030, 3, LT, true, MARG, true},   {2071, 3, GT, false, MARG, false}, {2072, 3, GT, false, MARG, true},
        {2099, 3, GT, true, MARG, false},  {2100, 3, GT, true, MARG, true},   {2139, 3, EQ, false, MARG, false},
        {2140, 3, EQ, false, MARG, true},  {2186, 4, LT, false, MARG, false}, {2187, 4, LT, false, MARG, true},
        {2223, 4, LT, true, MARG, false},  {2224, 4, LT, true, MARG, true},   {2275, 4, GT, false, MARG, false},
        {2276, 4, GT, false, MARG, true},  {2309, 4, GT, true, MARG, false},  {2310, 4, GT, true, MARG, true},
        {2353, 4, EQ, false, MARG, false}, {2354, 4, EQ, false, MARG, true},  {2012, 3, LT, false, W, false},
        {2013, 3, LT, false, W, true},     {2044, 3, LT, true, W, false},     {2045, 3, LT, true, W, true},
        {2079, 3, GT, false, W, false},    {2080, 3, GT, false, W, true},     {2112, 3, GT, true, W, false},
        {2113, 3, GT, true, W, true},      {2149, 3, EQ, false, W, false},    {2150, 3, EQ, false, W, true},
        {2194, 4, LT, false, W, false},    {2195, 4, LT, false, W, true},     {2234, 4, LT, true, W, false},
        {2235, 4, LT, true, W, true},      {2283, 4, GT, false, W, false},    {2284, 4, GT, false, W, true},
        {2319, 4, GT, true, W, false},     {2320, 4, GT, true, W, true},      {2363, 4, EQ, false, W, false},
        {2364, 4, EQ, false, W, true},
    };
    constexpr uint32_t STACK = 0x300;
    constexpr int32_t SLOT = 3;
    for (const rule_case &c : rules) {
        uint32_t mask = c.n == 4 ? 0xFFFFFFFFu : 0xFFFFFFu, top = 1u << (8 * c.n - 1);
        // Gives the number C sees in n bytes, in 64 bits so that unsigned 32-bit values fit too.
        // For n = 3 the sign bit is 0x800000, and 0xFFFFFF becomes 16777215 - 16777216 = -1 when
        // signed.
        auto value = [&](uint32_t bits) -> int64_t {
            bits &= mask;
            return c.is_signed && (bits & top) ? static_cast<int64_t>(bits) - (int64_t{1} << (8 * c.n)) : bits;
        };
        // The other operand's values: any n bytes pushed, a byte in W.
        std::vector<uint32_t> others = {0, 1, 0x7F, 0x80, 0xFF};
        if (c.other == MARG)
            for (uint32_t v : {0x100u, 0x1FFu, top - 1, top, top + 1, mask - 1, mask, 0x123456u & mask})
                others.push_back(v);
        // 0x180 has the low byte of 0x80 but differs above it, so a compare that looked at the low
        // byte alone would fail. For three bytes, mask - 0x7F is 0xFFFF80, which tells a
        // zero-extended 0x80 from a sign-extended one.
        std::vector<uint32_t> frames = {0, 1, 0x7F, 0x80, 0xFF, 0x100, 0x180, top - 1, top, mask - 0x7F, mask};
        for (uint32_t other : others)
            for (uint32_t frame : frames) {
                char what[64];
                snprintf(what, sizeof what, "rule %s frame 0x%x other 0x%x", rule_name(c.rule).text, frame, other);
                StkAdjListStartPtr = StkAdjListPtr = nullptr;
                // The index passed to at and the order in the vector both follow the side: left is
                // 0 and right is 1. They have to change together.
                leaf_reduction frame_leaf = at(c.other_left ? 1 : 0, nullptr, SLOT);
                leaf_reduction other_leaf = at(c.other_left ? 0 : 1, nullptr, 0);
                std::vector<leaf_reduction> leaves = c.other_left ? std::vector<leaf_reduction>{other_leaf, frame_leaf}
                                                                  : std::vector<leaf_reduction>{frame_leaf, other_leaf};
                attrib_record out = run(c.rule, node(I_LT24S), attrib_record{}, leaves);
                sim_machine m = sim_with_code(out.ilist, {});
                objFree(out.ilist);
                sim_write_data_n(m, FRAME + SLOT, frame, c.n);
                uint32_t sp = STACK;
                // The pushed bytes start at STACK, and FSR1 is set just past them, as after the
                // pushes: 0x303 for three bytes. With the operand in W nothing is pushed, and FSR1
                // starts at STACK itself.
                if (c.other == MARG) {
                    sim_write_data_n(m, STACK, other, c.n);
                    sp += c.n;
                } else {
                    sim_set_w(m, static_cast<uint8_t>(other));
                }
                sim_set_fsr(m, 1, static_cast<uint16_t>(sp));
                if (!sim_run(m)) {
                    ADD_FAILURE() << what;
                    continue;
                }
                // A byte in W is taken as it is, so 0xFF is 255 even under a signed rule, because
                // the W rules listed here zero-extend.
                int64_t f = value(frame), o = c.other == W ? other : value(other);
                int64_t l = c.other_left ? o : f, r = c.other_left ? f : o;
                bool want = c.relation == LT ? l < r : c.relation == GT ? l > r : l == r;
                // The greater-than rules also leave carry clear when the relation holds, so one
                // test serves both ordered relations; equality is read from Z.
                bool got = c.relation == EQ ? sim_flag(m, SIM_Z) : !sim_flag(m, SIM_C);
                EXPECT_EQ(got, want) << what;
                // FSR1 must be back at STACK whichever branch the code took. A path that missed
                // its pop would leave it up to n too high, even with the right flag.
                EXPECT_EQ(sim_fsr(m, 1), STACK) << what;
            }
    }
}

}  // namespace
}  // namespace codegen_test
