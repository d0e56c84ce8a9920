// The traditional grammar's 8- and 16-bit arithmetic on frame operands:
// W met with a frame byte (pushed onto the software stack when its offset
// needs W), the single-instruction forms with constants, division and
// remainder through FXD0808S/U with the sign of a signed remainder, the
// increments of frame bytes and words, and the 16-bit operations of a
// frame value with a RAM variable.
#include "codegen/action_fixture.h"
#include "codegen/genkz.h"
#include "codegen/genkztmp.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// Runs the action of one numbered grammar rule on a hand-built node and compares the code it
// emits. A test builds the node with op or step, describes the operands as leaf reductions with at
// or held, and hands both to with_result. The memory operand is never a child of the node: op's
// children carry constants only, and the rest arrives through the leaves.
class TraditionalArithRules : public Actions {
protected:
    // The base fixture is set up first and tmp_enter_main runs after it, so every test body starts
    // with both done.
    void SetUp() override {
        Actions::SetUp();
        tmp_enter_main();
    }
    // Builds an expression node and stores cop in it whatever the opcode is. Rows for I_SUB8,
    // I_MUL8S and the like pass 0 only to reach the child arguments. The side of the constant
    // matters: op(I_SUB8, 0, nullptr, cnst8(1)) is x - 1, while op(I_SUB8, 0, cnst8(0xFF)) is 0xFF
    // - x.
    pcodell_t *op(int opcode, int cop = B_ADD, pcodell_t *left = nullptr, pcodell_t *right = nullptr) {
        pcodell_t *p = node(opcode, left, right);
        p->data.expr.cop = cop;
        return p;
    }
    // The step is a positive amount for both directions: the ++ and the -- rows both pass 1, and
    // the opcode says whether it is added or subtracted.
    pcodell_t *step(int opcode, int32_t s) {
        pcodell_t *p = node(opcode);
        p->data.expr.step = s;
        return p;
    }
    // A leaf already in place (W, a math-library byte, a register) with its marker.
    leaf_reduction held(int i) { return at(i, nullptr, 0); }
    // A null dst with offset 0 leaves the result record zeroed, which is how rows without a named
    // destination run. The leaves are taken by value, so moving them on here does not empty the
    // row they came from.
    lines with_result(int rule, pcodell_t *p, sym_record *dst, int32_t off, std::vector<leaf_reduction> leaves) {
        attrib_record r{};
        r.sym = dst;
        r.offset = off;
        return listing_of(rule, p, r, std::move(leaves));
    }
};

// One rule's code per row: the leaves' code (K1, K2) in the order the
// rule joins it, the frame offsets as their low bytes.
struct row {
    const char *what;
    // The rule's number in the traditional grammar. The numbers are written out, so a grammar
    // change that renumbers rules means updating them here.
    int rule;
    pcodell_t *p;
    sym_record *dst;
    // Byte offset of the destination inside dst: the row for h+2 uses 2, and its two result bytes
    // go to h + 2 and h + 3.
    int32_t dst_off;
    // The index given to at or held ties a leaf to its marker: index 0 prints as K1 and index 1 as
    // K2. With a constant operand only one leaf is left, and it has index 0 whichever side the
    // constant is on.
    std::vector<leaf_reduction> leaves;
    lines expected;
};

// Expands inside the test body, where with_result is in reach. It already ends in a semicolon, so
// its uses carry none. A mismatch is reported with the row's text and the loop goes on to the next
// row.
#define EXPECT_ROWS(rows)                                                                        \
    for (row & r : rows)                                                                         \
        EXPECT_EQ(with_result(r.rule, r.p, r.dst, r.dst_off, r.leaves), r.expected) << r.what;

// Offset 0 is read through INDF2 and leaves W alone. Any other offset must be loaded into W for
// PLUSW2, which would destroy an operand held there, so the frame byte is pushed first and the W
// operand's code runs after it. The movf on POSTDEC1 writes the byte back to itself just to step
// FSR1 down, after which INDF1 is the pushed byte. PLUSW2 takes W as signed, so offset -2 is
// loaded as 254.
TEST_F(TraditionalArithRules, ByteWithW) {
    row rows[] = {
        // The frame byte waits on the software stack while W is computed,
        // and FSR1 ends where it began.
        {"W ^ frame[3]", 592, op(I_cop8, B_XOR), nullptr, 0, {held(0), at(1, nullptr, 3)},
         {"OC_LABEL: K2", "movlw 3", "movff PLUSW2 / POSTINC1", "OC_LABEL: K1", "movf POSTDEC1, 1, 0",
          "xorwf INDF1, 0, 0"}},
        {"frame[0] | W", 591, op(I_cop8, B_OR), nullptr, 0, {at(0, nullptr, 0), held(1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "iorwf INDF2, 0, 0"}},
        {"W - parameter at -2", 704, op(I_SUB8), nullptr, 0, {held(0), at(1, nullptr, -2)},
         {"OC_LABEL: K2", "movlw 254", "movff PLUSW2 / POSTINC1", "OC_LABEL: K1", "movf POSTDEC1, 1, 0",
          "bsf STATUS, 0, 0", "subfwb INDF1, 0, 0"}},
        {"W - frame[0]", 702, op(I_SUB8), nullptr, 0, {held(0), at(1, nullptr, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "bsf STATUS, 0, 0", "subfwb INDF2, 0, 0"}},
        {"frame[0] - W", 703, op(I_SUB8), nullptr, 0, {at(0, nullptr, 0), held(1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "subwf INDF2, 0, 0"}},
        {"frame[5] - W", 705, op(I_SUB8), nullptr, 0, {at(0, nullptr, 5), held(1)},
         {"OC_LABEL: K1", "movlw 5", "movff PLUSW2 / POSTINC1", "OC_LABEL: K2", "movf POSTDEC1, 1, 0",
          "subwf INDF1, 0, 0"}},
        {"signed frame[5] * W", 742, op(I_MUL8S), nullptr, 0, {at(0, nullptr, 5), held(1)},
         {"OC_LABEL: K1", "movlw 5", "movff PLUSW2 / POSTINC1", "OC_LABEL: K2", "movf POSTDEC1, 1, 0",
          "mulwf INDF1, 0"}},
        {"unsigned frame[5] * W", 800, op(I_MUL8U), nullptr, 0, {at(0, nullptr, 5), held(1)},
         {"OC_LABEL: K1", "movlw 5", "movff PLUSW2 / POSTINC1", "OC_LABEL: K2", "movf POSTDEC1, 1, 0",
          "mulwf INDF1, 0"}},
        {"W * frame[0]", 797, op(I_MUL8U), nullptr, 0, {held(0), at(1, nullptr, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "mulwf INDF2, 0"}},
    };
    // W - x needs the carry set first, because subfwb also subtracts the borrow: with W = 5 and x
    // = 3 a clear carry would give 1 instead of 2. x - W uses subwf, which takes no borrow in.
    // Signed and unsigned products share mulwf since their low bytes agree: -2 * 3 is 254 * 3 =
    // 0x2FA, and 0xFA is -6.
    EXPECT_ROWS(rows)
}

// Arithmetic wraps at 256, so adding 0xFF is a decrement (4 + 255 gives 3) and subtracting it is
// an increment. 0xFF - x becomes an increment and a negation: for x = 5, W holds 6 and then 250,
// which is 255 - 5. The destination bit is 0 in these forms, so the result lands in W and the
// frame byte keeps its value.
TEST_F(TraditionalArithRules, ByteWithConstants) {
    row rows[] = {
        {"frame[4] ^ 0xFF", 636, op(I_cop8, B_XOR, nullptr, cnst8(0xFF)), nullptr, 0, {at(0, nullptr, 4)},
         {"OC_LABEL: K1", "movlw 4", "comf PLUSW2, 0, 0"}},
        {"1 + frame[0]", 663, op(I_cop8, B_ADD, cnst8(1)), nullptr, 0, {at(0, nullptr, 0)},
         {"OC_LABEL: K1", "incf INDF2, 0, 0"}},
        {"frame[4] + 0xFF", 678, op(I_cop8, B_ADD, nullptr, cnst8(0xFF)), nullptr, 0, {at(0, nullptr, 4)},
         {"OC_LABEL: K1", "movlw 4", "decf PLUSW2, 0, 0"}},
        {"frame[4] - 1", 711, op(I_SUB8, 0, nullptr, cnst8(1)), nullptr, 0, {at(0, nullptr, 4)},
         {"OC_LABEL: K1", "movlw 4", "decf PLUSW2, 0, 0"}},
        {"frame[0] - 0xFF", 720, op(I_SUB8, 0, nullptr, cnst8(0xFF)), nullptr, 0, {at(0, nullptr, 0)},
         {"OC_LABEL: K1", "incf INDF2, 0, 0"}},
        {"0xFF - frame[4] is -(x + 1)", 723, op(I_SUB8, 0, cnst8(0xFF)), nullptr, 0, {at(0, nullptr, 4)},
         {"OC_LABEL: K1", "movlw 4", "incf PLUSW2, 0, 0", "negf WREG, 0"}},
        {"0xFF - frame[0]", 721, op(I_SUB8, 0, cnst8(0xFF)), nullptr, 0, {at(0, nullptr, 0)},
         {"OC_LABEL: K1", "incf INDF2, 0, 0", "negf WREG, 0"}},
    };
    EXPECT_ROWS(rows)
    // The identities leave the frame byte where it is and emit nothing.
    struct same {
        int rule;
        pcodell_t *p;
        // Offset given to the leaf and expected back unchanged in the result record.
        int32_t off;
    };
    // Subtracting 0 and dividing by 1 appear with the constant on the right only, because 0 - x
    // and 1 / x are not x.
    const same identities[] = {
        {606, op(I_cop8, B_AND, nullptr, cnst8(0xFF)), 6}, {605, op(I_cop8, B_AND, cnst8(0xFF)), 0},
        {623, op(I_cop8, B_OR, cnst8(0)), -3},            {650, op(I_cop8, B_XOR, nullptr, cnst8(0)), 2},
        {692, op(I_cop8, B_ADD, nullptr, cnst8(0)), 9},   {732, op(I_SUB8, 0, nullptr, cnst8(0)), 1},
        {754, op(I_MUL8S, 0, cnst8(1)), 4},              {809, op(I_MUL8U, 0, nullptr, cnst8(1)), 4},
        {847, op(I_DIV8S, 0, nullptr, cnst8(1)), 7},     {860, op(I_DIV8U, 0, nullptr, cnst8(1)), 0},
    };
    for (const same &s : identities) {
        attrib_record r = run(s.rule, s.p, {}, {at(0, nullptr, s.off)});
        EXPECT_EQ(r.offset, s.off) << "rule " << rule_name(s.rule).text;
        // The operand's own code must survive even though the operation vanishes, since that code
        // may be what puts the value in place or may have side effects.
        EXPECT_EQ(listing(r.ilist), lines({"OC_LABEL: K1"})) << "rule " << rule_name(s.rule).text;
        objFree(r.ilist);
    }
    // x % 1 and x % -1: the constant 0, the operand's code kept.
    for (int rule : {887, 897}) {
        attrib_record r = run(rule, op(I_MOD8S, 0, nullptr, cnst8(1)), {}, {at(0, nullptr, 3)});
        // The result is a constant and no longer a place, so the check is on icnst and not on the
        // offset. In x++ % 1 the value is 0 whatever x is, but the increment still has to happen.
        EXPECT_EQ(r.icnst, 0) << "rule " << rule_name(rule).text;
        EXPECT_EQ(listing(r.ilist), lines({"OC_LABEL: K1"})) << "rule " << rule_name(rule).text;
        objFree(r.ilist);
    }
}

// The dividend goes to __AARGB0, the divisor to __BARGB0, and after the call the remainder is in
// __REMB0. The sign test reads bit 7 of the divisor at its source, and its branch passes over the
// single negf. movff carries full addresses, so banked h needs a movlb only before the bit test.
// For frame[2] the offset is loaded a second time because W cannot be counted on to hold it across
// the call.
TEST_F(TraditionalArithRules, DivisionAndRemainder) {
    const lines negate = {"negf __REMB0, 0"};
    row rows[] = {
        // The memory operand's code first, the math-library operand's last,
        // so nothing the former calls can overwrite the byte already placed.
        {"frame[6] / B", 841, op(I_DIV8S), nullptr, 0, {at(0, nullptr, 6), held(1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 6", "movff PLUSW2 / __AARGB0", "call FXD0808S, 0 / FXD0808S"}},
        {"A / h", 838, op(I_DIV8S), nullptr, 0, {held(0), at(1, h, 1)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movff h + 1 / __BARGB0", "call FXD0808S, 0 / FXD0808S"}},
        {"unsigned A / frame[6]", 856, op(I_DIV8U), nullptr, 0, {held(0), at(1, nullptr, 6)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movlw 6", "movff PLUSW2 / __BARGB0", "call FXD0808U, 0 / FXD0808U"}},
        {"unsigned frame[0] % B", 892, op(I_MOD8U), nullptr, 0, {at(0, nullptr, 0), held(1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movff INDF2 / __AARGB0", "call FXD0808U, 0 / FXD0808U"}},
        // The signed remainder is negated when the divisor, still in its
        // place after the call, is negative.
        {"A % banked h", 875, op(I_MOD8S), nullptr, 0, {held(0), at(1, h, 1)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movff h + 1 / __BARGB0", "call FXD0808S, 0 / FXD0808S",
          "movlb high( h + 1 )", "OC_BTFBC h+1, 7, 1 --> 2", "negf __REMB0, 0"}},
        {"A % g", 874, op(I_MOD8S), nullptr, 0, {held(0), at(1, g, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movff g / __BARGB0", "call FXD0808S, 0 / FXD0808S",
          "OC_BTFBC g+0, 7, 0 --> 2", "negf __REMB0, 0"}},
        {"A % frame[2]: the offset loaded again", 877, op(I_MOD8S), nullptr, 0, {held(0), at(1, nullptr, 2)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movlw 2", "movff PLUSW2 / __BARGB0", "call FXD0808S, 0 / FXD0808S",
          "movlw 2", "OC_BTFBC PLUSW2+0, 7, 0 --> 2", "negf __REMB0, 0"}},
        {"A % frame[0]", 876, op(I_MOD8S), nullptr, 0, {held(0), at(1, nullptr, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movff INDF2 / __BARGB0", "call FXD0808S, 0 / FXD0808S",
          "OC_BTFBC INDF2+0, 7, 0 --> 2", "negf __REMB0, 0"}},
        {"h % TABLAT", 871, op(I_MOD8S), nullptr, 0, {at(0, h, 0), held(1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movff h / __AARGB0", "movff TABLAT / __BARGB0",
          "call FXD0808S, 0 / FXD0808S", "OC_BTFBC TABLAT+0, 7, 0 --> 2", "negf __REMB0, 0"}},
        {"frame[0] % *FSR0", 879, op(I_MOD8S), nullptr, 0, {at(0, nullptr, 0), held(1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movff INDF2 / __AARGB0", "movff INDF0 / __BARGB0",
          "call FXD0808S, 0 / FXD0808S", "OC_BTFBC INDF0+0, 7, 0 --> 2", "negf __REMB0, 0"}},
        {"frame[2] % program byte", 883, op(I_MOD8S), nullptr, 0, {at(0, nullptr, 2), held(1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 2", "movff PLUSW2 / __AARGB0", "tblrd", "movff TABLAT / __BARGB0",
          "call FXD0808S, 0 / FXD0808S", "OC_BTFBC TABLAT+0, 7, 0 --> 2", "negf __REMB0, 0"}},
        // A constant divisor's sign is known now.
        {"A % 3", 884, op(I_MOD8S, 0, nullptr, cnst8(3)), nullptr, 0, {held(0)},
         {"OC_LABEL: K1", "movlw 3", "movwf __BARGB0, 0", "call FXD0808S, 0 / FXD0808S"}},
        {"A % -3", 885, op(I_MOD8S, 0, nullptr, cnst8(0xFD)), nullptr, 0, {held(0)},
         {"OC_LABEL: K1", "movlw 253", "movwf __BARGB0, 0", "call FXD0808S, 0 / FXD0808S", "negf __REMB0, 0"}},
        {"A % -1", 885, op(I_MOD8S, 0, nullptr, cnst8(0xFF)), nullptr, 0, {held(0)},
         {"OC_LABEL: K1", "setf __BARGB0, 0", "call FXD0808S, 0 / FXD0808S", "negf __REMB0, 0"}},
    };
    // With a constant divisor no run-time test is left: 3 gets no negf, while 0xFD, which is -3
    // and prints as 253, always gets one. 0xFF is stored by a single setf instead of movlw and
    // movwf.
    EXPECT_ROWS(rows)
}

// A destination bit of 1 writes the stepped byte back to the frame. For frame[3]-- as a value,
// movff saves the old byte in PRODL without touching W, so decf can reuse the offset 3 still in W.
// Starting from 7, PRODL gets 7, the frame byte becomes 6 and W ends as 7.
TEST_F(TraditionalArithRules, ByteSteps) {
    row rows[] = {
        {"frame[3]++ as a statement", 907, op(I_PSTINC8RAM), nullptr, 0, {at(0, nullptr, 3)},
         {"OC_LABEL: K1", "movlw 3", "incf PLUSW2, 1, 0"}},
        {"frame[0]-- as a statement", 917, op(I_PSTDEC8RAM), nullptr, 0, {at(0, nullptr, 0)},
         {"OC_LABEL: K1", "decf INDF2, 1, 0"}},
        // The old value: read before the change; at an offset it waits in
        // PRODL while W holds the offset.
        {"frame[0]++ as a value", 906, op(I_PSTINC8RAM), nullptr, 0, {at(0, nullptr, 0)},
         {"OC_LABEL: K1", "movf INDF2, 0, 0", "incf INDF2, 1, 0"}},
        {"frame[3]-- as a value", 920, op(I_PSTDEC8RAM), nullptr, 0, {at(0, nullptr, 3)},
         {"OC_LABEL: K1", "movlw 3", "movff PLUSW2 / PRODL", "decf PLUSW2, 1, 0", "movf PRODL, 0, 0"}},
        {"++frame[-1]", 932, op(I_PREINC8RAM), nullptr, 0, {at(0, nullptr, -1)},
         {"OC_LABEL: K1", "movlw 255", "incf PLUSW2, 1, 0"}},
        {"--frame[0]", 942, op(I_PREDEC8RAM), nullptr, 0, {at(0, nullptr, 0)},
         {"OC_LABEL: K1", "decf INDF2, 1, 0"}},
    };
    // The prefix form returns the stepped byte in place: the result record still names offset -1,
    // and no load into W is needed.
    EXPECT_ROWS(rows)
    attrib_record r = run(932, op(I_PREINC8RAM), {}, {at(0, nullptr, -1)});
    EXPECT_EQ(r.offset, -1);
    objFree(r.ilist);
}

// The low byte is done first and the carry must reach the high byte: 0x01FF + 1 gives 0x00 with
// carry, then 1 + 0 + 1 = 2. The movlw, movf, movlb and movwf in between leave the carry alone. A
// frame word at offset 2 uses offsets 2 and 3. At offset 0, POSTINC2 reads the low byte and
// POSTDEC2 the high one, which brings FSR2 back; otherwise later frame accesses would be off by
// one.
TEST_F(TraditionalArithRules, WordsWithRam) {
    row rows[] = {
        // In place when the result is the RAM operand.
        {"h = frame[2] + h", 982, op(I_cop16, B_ADD), h, 0, {at(0, nullptr, 2), at(1, h, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movlw 2", "movf PLUSW2, 0, 0", "movlb high( h )", "addwf h, 1, 1",
          "movlw 3", "movf PLUSW2, 0, 0", "movlb high( h + 1 )", "addwfc h + 1, 1, 1"}},
        {"c = frame[2] & g", 981, op(I_cop16, B_AND), c, 0, {at(0, nullptr, 2), at(1, g, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movlw 2", "movf PLUSW2, 0, 0", "andwf g, 0, 0", "movwf c, 0", "movlw 3",
          "movf PLUSW2, 0, 0", "andwf g + 1, 0, 0", "movwf c + 1, 0"}},
        {"c = g ^ frame[0]: FSR2 walked back", 979, op(I_cop16, B_XOR), c, 0, {at(0, g, 0), at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movf POSTINC2, 0, 0", "xorwf g, 0, 0", "movwf c, 0",
          "movf POSTDEC2, 0, 0", "xorwf g + 1, 0, 0", "movwf c + 1, 0"}},
        {"g = g - frame[4]", 1058, op(I_SUB16), g, 0, {at(0, g, 0), at(1, nullptr, 4)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 4", "movf PLUSW2, 0, 0", "subwf g, 1, 0", "movlw 5",
          "movf PLUSW2, 0, 0", "subwfb g + 1, 1, 0"}},
        {"g = h - frame[0]: one bank selection", 1072, op(I_SUB16), g, 0, {at(0, h, 0), at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h )", "movf POSTINC2, 0, 0", "subwf h, 0, 1", "movwf g, 0",
          "movf POSTDEC2, 0, 0", "subwfb h + 1, 0, 1", "movwf g + 1, 0"}},
        {"h = g - frame[0]", 1075, op(I_SUB16), h, 0, {at(0, g, 0), at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h )", "movf POSTINC2, 0, 0", "subwf g, 0, 0", "movwf h, 1",
          "movf POSTDEC2, 0, 0", "subwfb g + 1, 0, 0", "movwf h + 1, 1"}},
        {"h+2 = frame[0] - h", 1076, op(I_SUB16), h, 2, {at(0, nullptr, 0), at(1, h, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movlb high( h )", "movf h, 0, 1", "subwf POSTINC2, 0, 0",
          "movlb high( h + 2 )", "movwf h + 2, 1", "movlb high( h )", "movf h + 1, 0, 1", "subwfb POSTDEC2, 0, 0",
          "movlb high( h + 2 )", "movwf h + 3, 1"}},
        {"c = frame[0] - g", 1079, op(I_SUB16), c, 0, {at(0, nullptr, 0), at(1, g, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movf g, 0, 0", "subwf POSTINC2, 0, 0", "movwf c, 0", "movf g + 1, 0, 0",
          "subwfb POSTDEC2, 0, 0", "movwf c + 1, 0"}},
        // A bitwise operation with a carry-high W operand fetches the carry
        // after the low byte is stored, never in place.
        {"h = h | wregC", 1013, op(I_cop16, B_OR), h, 0, {at(0, h, 0), held(1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h )", "iorwf h, 0, 1", "movlb high( h )", "movwf h, 1",
          "clrf WREG, 0", "rlcf WREG, 0, 0", "movlb high( h )", "iorwf h + 1, 0, 1", "movlb high( h )",
          "movwf h + 1, 1"}},
    };
    // In the wregC row the carry is bit 8 of the operand: W = 0x34 with carry set stands for
    // 0x0134. iorwf, movwf and clrf do not change the carry, so it is still there when rlcf
    // rotates it into the cleared W, giving a high byte of 0 or 1.
    EXPECT_ROWS(rows)
    // The zero-extended W byte: the high byte by the operation.
    const lines copy = {"OC_LABEL: K1", "OC_LABEL: K2", "movwf INDF1, 0", "movlw 2", "movff PLUSW2 / c", "movlw 3",
                        "movff PLUSW2 / c + 1", "movf INDF1, 0, 0"};
    struct wze {
        int cop;
        // The instructions that follow the shared copy. The copy parks W in INDF1 without moving
        // FSR1, since W is needed for the offsets 2 and 3, and reloads it last.
        lines tail;
    };
    // The operand's high byte is 0, so adding only passes the carry on, AND clears the high byte,
    // and OR and XOR leave the copied one. With 0x12F0 in c and W = 0x20 the results are 0x1310,
    // 0x0020, 0x12F0 and 0x12D0.
    const wze ops[] = {{B_ADD, {"addwf c, 1, 0", "movlw 0", "addwfc c + 1, 1, 0"}},
                       {B_AND, {"andwf c, 1, 0", "clrf c + 1, 0"}},
                       {B_OR, {"iorwf c, 1, 0"}},
                       {B_XOR, {"xorwf c, 1, 0"}}};
    for (const wze &o : ops) {
        lines expected = copy;
        expected.insert(expected.end(), o.tail.begin(), o.tail.end());
        EXPECT_EQ(with_result(993, op(I_cop16, o.cop), c, 0, {at(0, nullptr, 2), held(1)}), expected) << o.cop;
    }
    // The banked forms hand their destination to the RAM operand.
    attrib_record seen{};
    attrib_record dst{};
    dst.sym = h;
    dst.offset = 4;
    // The noting leaf stores the destination it is handed into seen, so the rule has to run before
    // the checks. Operand 1 must be told h + 4, the same place as the result.
    objFree(run(978, op(I_cop16, B_ADD), dst, {at(0, nullptr, 0), noting(seen, 1)}).ilist);
    EXPECT_EQ(seen.sym, h);
    EXPECT_EQ(seen.offset, 4);
}

// The high byte changes only on a carry or a borrow. 0x00FF + 1 leaves 0x00 with carry set, so
// OC_BNC falls through to the second incf. decf clears the carry on a borrow, hence OC_BC for
// decrements: 0x0102 - 1 keeps the carry set and skips the high byte, 0x0100 - 1 does not. The
// offset of the high byte is loaded before the branch, as movlw does not affect the carry.
TEST_F(TraditionalArithRules, WordSteps) {
    row rows[] = {
        {"frame[4]++ as a statement", 1196, step(I_PSTINC16RAM, 1), nullptr, 0, {at(0, nullptr, 4)},
         {"OC_LABEL: K1", "movlw 4", "incf PLUSW2, 1, 0", "movlw 5", "OC_BNC 2", "incf PLUSW2, 1, 0"}},
        {"frame[0]++: the high byte through PLUSW2", 1196, step(I_PSTINC16RAM, 1), nullptr, 0, {at(0, nullptr, 0)},
         {"OC_LABEL: K1", "incf INDF2, 1, 0", "movlw 1", "OC_BNC 2", "incf PLUSW2, 1, 0"}},
        {"h = frame[4]++", 1197, step(I_PSTINC16RAM, 1), h, 0, {at(0, nullptr, 4)},
         {"OC_LABEL: K1", "movlw 4", "movff PLUSW2 / h", "incf PLUSW2, 1, 0", "movlw 5", "movff PLUSW2 / h + 1",
          "OC_BNC 2", "incf PLUSW2, 1, 0"}},
        {"h = ++frame[-2]", 1199, step(I_PREINC16RAM, 1), h, 0, {at(0, nullptr, -2)},
         {"OC_LABEL: K1", "movlw 254", "incf PLUSW2, 1, 0", "movff PLUSW2 / h", "movlw 255", "OC_BNC 2",
          "incf PLUSW2, 1, 0", "movff PLUSW2 / h + 1"}},
        {"--frame[0] as a statement", 1214, step(I_PREDEC16RAM, 1), nullptr, 0, {at(0, nullptr, 0)},
         {"OC_LABEL: K1", "decf INDF2, 1, 0", "movlw 1", "OC_BC 2", "decf PLUSW2, 1, 0"}},
        {"h = frame[0]--", 1213, step(I_PSTDEC16RAM, 1), h, 0, {at(0, nullptr, 0)},
         {"OC_LABEL: K1", "movff INDF2 / h", "decf INDF2, 1, 0", "movlw 1", "movff PLUSW2 / h + 1", "OC_BC 2",
          "decf PLUSW2, 1, 0"}},
        {"h = --frame[0]", 1215, step(I_PREDEC16RAM, 1), h, 0, {at(0, nullptr, 0)},
         {"OC_LABEL: K1", "decf INDF2, 1, 0", "movff INDF2 / h", "movlw 1", "OC_BC 2", "decf PLUSW2, 1, 0",
          "movff PLUSW2 / h + 1"}},
    };
    // Postfix forms copy a byte to h before stepping it, prefix forms after. In the prefix forms
    // the copy of the high byte sits behind the branch target, so it runs whether or not the high
    // byte was stepped.
    EXPECT_ROWS(rows)
}

TEST_F(TraditionalArithRules, NarrowingInPlace) {
    // The low bytes of a wider value are the value's first bytes: the kid's
    // record is the result, with no code.
    for (int rule : {491, 492, 497, 500, 508, 513, 516, 524, 529, 532}) {
        // Only rule 492 gets a frame leaf, at offset 0; the other rules get g at offset 5. Values
        // are stored low byte first, so a 16-bit 0x1234 at g + 5 has its low byte 0x34 at that
        // same offset.
        attrib_record r = run(rule, node(I_C16TO8), {}, {at(0, rule == 492 ? nullptr : g, rule == 492 ? 0 : 5)});
        EXPECT_EQ(r.offset, rule == 492 ? 0 : 5) << "rule " << rule_name(rule).text;
        EXPECT_EQ(listing(r.ilist), lines({"OC_LABEL: K1"})) << "rule " << rule_name(rule).text;
        objFree(r.ilist);
    }
}

}  // namespace
}  // namespace codegen_test
