// The traditional grammar's own 16-bit compound assignments: logic and add
// assignments with a frame operand or lvalue, and the multiplication,
// division and remainder assignments through the math library. Each row
// runs one rule's actions on leaf records laid out as the reducer leaves
// them and checks the code (the leaves' own code shown as <0>, <1>) and
// the result record's location.
#include <gtest/gtest.h>

#include <functional>

#include "codegen/action_fixture.h"
#include "codegen/genkz.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/inst.h"
#include "frontend/symtbl.h"
#include "traditional_fixture.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// Every row gets the same tree shape, a loaded lvalue on the left and a constant on the right. The
// operands that matter come from the leaf records, so the children needn't match what a row
// describes.
pcodell_t *assign(int op, int cop = 0) {
    pcodell_t *p = pcodell_create(op, pcodell_create(I_IND16RAM8, nullptr, nullptr, {1, "t.c"}),
                                  pcodell_create(I_CNST16, nullptr, nullptr, {1, "t.c"}), {1, "t.c"});
    // Read by the I_cop16A rules to choose the operation. The multiplication, division and
    // remainder opcodes say it themselves and leave it at 0.
    p->data.expr.cop = cop;
    return p;
}

// One compound assignment. The last two members describe the result record: a rule either names
// the lvalue, so that a later use can read it there, or leaves the record untouched.
struct row {
    const char *what;
    int rule;
    int op, cop;
    // Called when the row runs. The first record is the lvalue and the second the right operand;
    // none() stands where the expected code reads through a pointer or finds the value in the math
    // bytes.
    std::function<std::vector<attrib_record>()> leaves;
    lines expected;
    // The address of the fixture's g or h member. Null selects the other check, that the record
    // kept its old contents.
    sym_record *const *named = nullptr;  // the result's w0 afterwards, if the rule names the lvalue
    int32_t offset = 0;                   // and its w1
};

// The fixture adds a third symbol to the near and far variables: a label that no operand uses, so
// finding it in the result proves the rule wrote no location.
class TradAssign16 : public Sequences<TraditionalCodegen> {
protected:
    void SetUp() override {
        Sequences<TraditionalCodegen>::SetUp();
        g = variable("g", NEAR_RANGE, 4);
        h = variable("h", FAR_RANGE, 4);
        // Any symbol other than g and h would do, as long as it isn't null, which a rule could
        // also have stored.
        marker = sym_create_label("stale");
    }
    // Constants are passed in either form, such as -4 or 0xFFF0. A 16-bit rule uses the low two
    // bytes, so 0xFFF0 is loaded as 240 and 255.
    static attrib_record k(int32_t c) {
        attrib_record r{};
        r.icnst = c;
        return r;
    }
    // Runs a row, then looks at the record left at the bottom of attrib_stack. The listing alone
    // can't show whether a rule names its lvalue: rules 2628 and 2629 give the same code and
    // differ just in the record.
    void check(const std::vector<row> &rows) {
        for (const row &r : rows) {
            attrib_record stale{};
            stale.sym = marker;  // what an earlier reduction left in the record
            stale.offset = 99;
            // The stale record is passed as the starting result, so the checks below can tell a
            // written field from one left alone.
            EXPECT_EQ(sequence_listing(r.rule, assign(r.op, r.cop), stale, r.leaves()), r.expected) << r.what;
            if (r.named) {
                EXPECT_EQ(attrib_stack[0].sym, *r.named) << r.what;
                EXPECT_EQ(attrib_stack[0].offset, r.offset) << r.what;
            } else {
                // No location: the result nonterminal says where the value is.
                EXPECT_EQ(attrib_stack[0].sym, marker) << r.what;
                // The offset is checked along with the symbol, because a rule that changed one
                // field would still mislead a reader of the record.
                EXPECT_EQ(attrib_stack[0].offset, 99) << r.what;
            }
        }
    }
    sym_record *g = nullptr, *h = nullptr, *marker = nullptr;
};

// A frame offset goes into W as one byte and PLUSW2 takes it as signed, so -3 is loaded as 253 and
// the high byte at -2 as 254. At offset 0 no index is needed: POSTINC2 and POSTDEC2 read the two
// bytes and leave FSR2 where it was, which must hold because FSR2 is the frame pointer.
TEST_F(TradAssign16, FrameOperand) {
    check({
        {"access += frame beyond 0", 2592, I_cop16A, B_ADD, [this] { return std::vector{at(g, 1), slot(-3)}; },
         { "<0>", "<1>", "movlw 253", "movf PLUSW2, 0, 0", "addwf g + 1, 1, 0", "movlw 254", "movf PLUSW2, 0, 0", "addwfc g + 2, 1, 0" }},
        {"access |= frame at 0", 2593, I_cop16A, B_OR, [this] { return std::vector{at(g, 0), slot(0)}; },
         { "<0>", "<1>", "movf POSTINC2, 0, 0", "iorwf g, 1, 0", "movf POSTDEC2, 0, 0", "iorwf g + 1, 1, 0" }},
    });
}

// The right operand is a byte in W whose upper half is zero, so the high byte needs work for two
// operations only. An addition passes its carry up, an AND clears the byte, and OR and XOR with
// zero leave it alone, which is why they use INDF2 once.
TEST_F(TradAssign16, FrameValueByZeroExtendedByte) {
    for (int cop : {B_ADD, B_AND, B_OR, B_XOR}) {
        attrib_record stale{};
        // Starts at 99 so that the 0 found afterwards must have been stored by the rule.
        stale.offset = 99;
        std::vector<std::string> got = sequence_listing(2606, assign(I_cop16A, cop), stale, {slot(0), none()});
        // Indexed by the operation constant itself, so the lists stand in the order B_ADD, B_AND,
        // B_OR, B_XOR and depend on those being 0 to 3.
        std::vector<std::string> want[] = {
            { "<0>", "<1>", "addwf POSTINC2, 1, 0", "movlw 0", "addwfc POSTDEC2, 1, 0" },
            { "<0>", "<1>", "andwf POSTINC2, 1, 0", "clrf POSTDEC2, 0" },
            { "<0>", "<1>", "iorwf INDF2, 1, 0" },
            { "<0>", "<1>", "xorwf INDF2, 1, 0" },
        };
        EXPECT_EQ(got, want[cop]) << cop;
        EXPECT_EQ(attrib_stack[0].offset, 0) << cop;
    }
    // An operation outside the four stops the compiler instead of giving wrong code. The death
    // test runs the call in a separate process, so this one goes on.
    EXPECT_DEATH(sequence_listing(2606, assign(I_cop16A, 4), none(), {slot(0), none()}), "Internal compiler error");
}

// Operands enter through __AARGB1 and __BARGB1. A product's low half comes back from __AARGB3, a
// quotient from __AARGB1 and a remainder from __REMB1. Signed and unsigned *= share FXM1616U
// because the low 16 bits agree: 0xFFFD * 2 is 0x1FFFA, whose low half 0xFFFA is -6. Division
// depends on the sign and has two routines.
TEST_F(TradAssign16, ThroughTheMathLibrary) {
    // For an lvalue behind FSR0 or TBLPTR the right operand's code runs first, then the pointer's.
    // Reading with an increment and then a decrement leaves the pointer on the low byte, so the
    // store after the call reaches the same address without computing it again.
    check({
        {"access *= B", 2628, I_MUL16AS, 0, [this] { return std::vector{at(g, 0), none()}; }, { "<0>", "<1>", "movff g / __AARGB1", "movff g + 1 / __AARGB1 + 1", "call FXM1616U, 0 / FXM1616U", "movff __AARGB3 / g", "movff __AARGB3 + 1 / g + 1" }, &g, 0},
        {"access *= B, product in A", 2629, I_MUL16AS, 0, [this] { return std::vector{at(g, 0), none()}; }, { "<0>", "<1>", "movff g / __AARGB1", "movff g + 1 / __AARGB1 + 1", "call FXM1616U, 0 / FXM1616U", "movff __AARGB3 / g", "movff __AARGB3 + 1 / g + 1" }},
        {"banked *= A", 2653, I_MUL16AU, 0, [this] { return std::vector{at(h, 2), none()}; }, { "<0>", "<1>", "movff h + 2 / __BARGB1", "movff h + 3 / __BARGB1 + 1", "call FXM1616U, 0 / FXM1616U", "movff __AARGB3 / h + 2", "movff __AARGB3 + 1 / h + 3" }, &h, 2},
        {"signed /= B, quotient in A", 2663, I_DIV16AS, 0, [this] { return std::vector{at(g, 2), none()}; }, { "<0>", "<1>", "movff g + 2 / __AARGB1", "movff g + 3 / __AARGB1 + 1", "call FXD1616S, 0 / FXD1616S", "movff __AARGB1 / g + 2", "movff __AARGB1 + 1 / g + 3" }},
        {"unsigned banked %= B", 2702, I_MOD16AU, 0, [this] { return std::vector{at(h, 0), none()}; }, { "<0>", "<1>", "movff h / __AARGB1", "movff h + 1 / __AARGB1 + 1", "call FXD1616U, 0 / FXD1616U", "movff __REMB1 / h", "movff __REMB1 + 1 / h + 1" }, &h, 0},
        {"signed %= banked through FSR0", 2693, I_MOD16AS, 0, [this] { return std::vector{none(), at(h, 1)}; }, { "<1>", "<0>", "movff h + 1 / __BARGB1", "movff h + 2 / __BARGB1 + 1", "movff POSTINC0 / __AARGB1", "movff POSTDEC0 / __AARGB1 + 1", "movff __BARGB1 + 1 / TABLAT", "call FXD1616S, 0 / FXD1616S", "OC_BTFBC TABLAT+0, 7, 0 --> 6", "comf __REMB1, 1, 0", "comf __REMB1 + 1, 1, 0", "incf __REMB1, 1, 0", "movlw 0", "addwfc __REMB1 + 1, 1, 0", "movff __REMB1 / POSTINC0", "movff __REMB1 + 1 / POSTDEC0" }},
        {"unsigned /= banked in program memory", 2684, I_DIV16AU, 0, [this] { return std::vector{none(), at(h, 0)}; }, { "<1>", "<0>", "movff h / __BARGB1", "movff h + 1 / __BARGB1 + 1", "tblrdpostinc", "movff TABLAT / __AARGB1", "tblrdpostdec", "movff TABLAT / __AARGB1 + 1", "call FXD1616U, 0 / FXD1616U", "movff __AARGB1 / TABLAT", "tblwtpostinc", "movff __AARGB1 + 1 / TABLAT", "tblwtpostdec" }},
        {"unsigned %= banked in program memory, remainder kept", 2709, I_MOD16AU, 0, [this] { return std::vector{none(), at(h, 0)}; }, { "<1>", "<0>", "movff h / __BARGB1", "movff h + 1 / __BARGB1 + 1", "tblrdpostinc", "movff TABLAT / __AARGB1", "tblrdpostdec", "movff TABLAT / __AARGB1 + 1", "call FXD1616U, 0 / FXD1616U", "movff __REMB1 / TABLAT", "tblwtpostinc", "movff __REMB1 + 1 / TABLAT", "tblwtpostdec" }},
    });
}

// For *= -3 the factor bytes are 253 and 255, and the high byte is finished before g is
// overwritten, since g is needed in each later product. With g = 2, 2 * 255 adds 0xFE to the high
// byte, then 2 * 253 = 0x1FA stores 0xFA and adds 1, giving 0xFFFA, which is -6.
TEST_F(TradAssign16, ByConstants) {
    // In the shift by 4, andlw sets the zero flag that movlw doesn't, so a count of zero would
    // skip the loop, and movlb leaves that flag alone. The right shift starts with the high byte
    // so that its lowest bit passes through the carry into the low byte. Unsigned %= 32 keeps five
    // bits with the mask 31 and clears the high byte.
    check({
        {"access *= -3", 2632, I_MUL16AS, 0, [this] { return std::vector{at(g, 0), k(0xFFFD)}; }, { "<0>", "<1>", "movlw 253", "mulwf g + 1, 0", "movff PRODL / g + 1", "movlw 255", "mulwf g, 0", "movf PRODL, 0, 0", "addwf g + 1, 1, 0", "movlw 253", "mulwf g, 0", "movff PRODL / g", "movf PRODL + 1, 0, 0", "addwf g + 1, 1, 0" }, &g, 0},
        {"banked *= 8", 2639, I_MUL16AS, 0, [this] { return std::vector{at(h, 0), k(8)}; }, { "<0>", "<1>", "movlw 3", "movlb high( h )", "bcf STATUS, 0, 0", "rlcf h, 1, 1", "rlcf h + 1, 1, 1", "decf WREG, 1, 0", "OC_BNZ -4" }, &h, 0},
        {"FSR0 *= 0", 2658, I_MUL16AU, 0, [] { return std::vector{none(), k(0)}; }, { "<1>", "<0>", "clrf POSTINC0, 0", "clrf POSTDEC0, 0" }},
        {"access signed /= -1", 2664, I_DIV16AS, 0, [this] { return std::vector{at(g, 0), k(-1)}; }, { "<0>", "<1>", "negf g, 0", "comf g + 1, 1, 0", "movlw 0", "addwfc g + 1, 1, 0" }, &g, 0},
        {"banked unsigned /= 16", 2680, I_DIV16AU, 0, [this] { return std::vector{at(h, 0), k(16)}; }, { "<0>", "<1>", "movlw 4", "andlw 15", "movlb high( h )", "OC_BZ 6", "bcf STATUS, 0, 0", "rrcf h + 1, 1, 1", "rrcf h, 1, 1", "decf WREG, 1, 0", "OC_BNZ -4" }, &h, 0},
        {"FSR0 signed /= 0xFFF0", 2670, I_DIV16AS, 0, [] { return std::vector{none(), k(0xFFF0)}; }, { "<1>", "<0>", "movlw 240", "movwf __BARGB1, 0", "setf __BARGB1 + 1, 0", "movff POSTINC0 / __AARGB1", "movff POSTDEC0 / __AARGB1 + 1", "call FXD1616S, 0 / FXD1616S", "movff __AARGB1 / POSTINC0", "movff __AARGB1 + 1 / POSTDEC0" }},
        {"program memory signed %= -4", 2698, I_MOD16AS, 0, [] { return std::vector{none(), k(-4)}; }, { "<1>", "<0>", "movlw 252", "movwf __BARGB1, 0", "setf __BARGB1 + 1, 0", "tblrdpostinc", "movff TABLAT / __AARGB1", "tblrdpostdec", "movff TABLAT / __AARGB1 + 1", "call FXD1616S, 0 / FXD1616S", "comf __REMB1, 1, 0", "comf __REMB1 + 1, 1, 0", "incf __REMB1, 1, 0", "movlw 0", "addwfc __REMB1 + 1, 1, 0", "movff __REMB1 / TABLAT", "tblwtpostinc", "movff __REMB1 + 1 / TABLAT", "tblwtpostdec" }},
        {"access unsigned %= 32", 2701, I_MOD16AU, 0, [this] { return std::vector{at(g, 0), k(32)}; }, { "<0>", "<1>", "movlw 31", "andwf g, 1, 0", "clrf g + 1, 0" }, &g, 0},
    });
}

}  // namespace
}  // namespace codegen_test
