// The traditional grammar's 24- and 32-bit rules with math-library
// operands: each row runs one rule's actions from the traditional action
// tables on leaf records laid out as the reducer leaves them and checks the
// code, the leaves' own code shown as <0>, <1>.
#include <gtest/gtest.h>

#include <functional>

#include "codegen/action_fixture.h"
#include "codegen/genkz.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "frontend/const.h"
#include "traditional_fixture.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// Builds a bare operation node with no child trees. The tests hand a rule its operands as
// attrib_records, so the node carries little more than the opcode.
pcodell_t *node(int op) { return pcodell_create(op, nullptr, nullptr, {1, "t.c"}); }
// Adds the operation kind that the I_cop24 and I_cop32 rules turn into an instruction pair, such
// as addwf then addwfc for B_ADD, or xorwf on each byte for B_XOR.
pcodell_t *cop(int op, int kind) {
    pcodell_t *p = node(op);
    p->data.expr.cop = kind;
    return p;
}

// One rule run and the listing it must give. The tree and the leaves are functions, so a row's
// node and records are built when check reaches that row, not while the table is filled.
struct row {
    const char *what;
    // The rule's index in the action tables, the same number that HandDownIntoTheArgumentBytes
    // uses on _action_0_tbl and _action_1_tbl.
    int rule;
    std::function<pcodell_t *()> tree;
    std::function<std::vector<attrib_record>()> leaves;
    // Compared whole, so an extra, missing or reordered instruction fails the row. Leaf markers
    // take part too, which pins the order in which operands are evaluated.
    lines expected;
};

// The two variables stand for the two ways of reaching data memory. An instruction on g ends in
// access operand 0, while one on h follows a movlb and ends in 1. movff carries a full address, so
// it needs neither.
class TradWideRules : public Sequences<TraditionalCodegen> {
protected:
    // The base set-up runs before the variables are made. Both are four bytes long, enough for the
    // 32-bit rules; the 24-bit rules use offsets 0 to 2.
    void SetUp() override {
        Sequences<TraditionalCodegen>::SetUp();
        g = variable("g", NEAR_RANGE, 4);
        h = variable("h", FAR_RANGE, 4);
    }
    // A plain integer constant leaf. The value goes in unmasked, so k(0xFFFFF0) and k(-16) are
    // different records, although both mean -16 to a signed 24-bit rule.
    static attrib_record k(int32_t v) {
        attrib_record r{};
        r.icnst = v;
        return r;
    }
    // A constant leaf for rules that accept several kinds of constant and look at the type tag
    // first. For FLOAT_CONST the value is the bit pattern, so 1.0f is passed as 0x3F800000.
    static attrib_record general(int type, int32_t v) {
        attrib_record r{};
        r.gcnst.type = type;
        r.gcnst.value = v;
        return r;
    }
    // The destination the parent handed down.
    attrib_record into(sym_record *sym) const { return at(sym, 0); }
    // Runs the rows in order against one result record. Tests whose result lands in a variable
    // pass into(g) or into(h); the default empty record suits rules that leave their value in the
    // math-library bytes. EXPECT_EQ lets later rows run after a failure, and the row's text says
    // which one failed.
    void check(const std::vector<row> &rows, const attrib_record &result = attrib_record{}) {
        for (const row &r : rows) EXPECT_EQ(sequence_listing(r.rule, r.tree(), result, r.leaves()), r.expected) << r.what;
    }
    // Null until SetUp runs. The row lambdas read them through the fixture when a row is
    // evaluated.
    sym_record *g = nullptr, *h = nullptr;
};

// The three operations store into g byte by byte, low byte first. An addition relies on the carry
// from one byte reaching the next: the movwf and movf between addwf and addwfc leave the carry
// flag alone, so they may stand there. Any instruction added between them must do the same.
TEST_F(TradWideRules, MathLibraryOperandOfAnOperation) {
    // The math-library value's code comes last, just before it is read; a
    // variable to its right is selected like a banked one.
    auto add = [] { return cop(I_cop24, B_ADD); };
    // Subtraction has an opcode of its own and needs no kind. subwf computes the register minus W,
    // so the right operand is the one loaded into W: movf g followed by subwf __AARGB2 gives the
    // math byte minus g. subwfb then takes the borrow into the next byte.
    auto sub = [] { return node(I_SUB24); };
    // A 24-bit math value starts at __AARGB2 with its low byte and ends at __AARGB2 + 2. The
    // 32-bit rules start at __AARGB3 in the same way.
    attrib_record a = at(AARGB2sym, 0);
    check(
        {
            {"access variable left: no bank selection", 1232, add, [&] { return std::vector{at(g, 0), a}; },
             {"<0>", "<1>", "movf g, 0, 0", "addwf __AARGB2, 0, 0", "movwf g, 0", "movf g + 1, 0, 0",
              "addwfc __AARGB2 + 1, 0, 0", "movwf g + 1, 0", "movf g + 2, 0, 0", "addwfc __AARGB2 + 2, 0, 0",
              "movwf g + 2, 0"}},
            {"access variable right of the math bytes: selected", 1234, [] { return cop(I_cop24, B_XOR); },
             [&] { return std::vector{a, at(g, 0)}; },
             {"<1>", "<0>", "movf __AARGB2, 0, 0", "movlb high( g )", "xorwf g, 0, 0", "movwf g, 0", "movf __AARGB2 + 1, 0, 0", "movlb high( g + 1 )", "xorwf g + 1, 0, 0", "movwf g + 1, 0", "movf __AARGB2 + 2, 0, 0", "movlb high( g + 2 )", "xorwf g + 2, 0, 0", "movwf g + 2, 0"}},
            {"math bytes minus a variable: left minus right, the variable's code first", 1270, sub,
             [&] { return std::vector{a, at(g, 0)}; },
             {"<1>", "<0>", "movlb high( g )", "movf g, 0, 0", "subwf __AARGB2, 0, 0", "movwf g, 0", "movlb high( g + 1 )", "movf g + 1, 0, 0", "subwfb __AARGB2 + 1, 0, 0", "movwf g + 1, 0", "movlb high( g + 2 )", "movf g + 2, 0, 0", "subwfb __AARGB2 + 2, 0, 0", "movwf g + 2, 0"}},
        },
        into(g));
}

// One operand is already in the argument bytes and the other still lies in memory. The memory
// operand's code comes first on either side, so <1> precedes <0> when it is the right one. Frame
// bytes are read through PLUSW2 with the offset in W; a parameter at -3 takes -3, -2 and -1. For a
// signed remainder the divisor's top byte is saved before the call and its bit 7 is tested
// afterwards, ahead of the negation.
TEST_F(TradWideRules, TwoOperandsThroughTheRoutines) {
    // These leaves name no location, and the expected code has no move for them: the value is
    // taken to be in the A or B bytes already. The two names differ just to show the width.
    attrib_record a24 = none(), a32 = none();
    check({
        {"24-bit product, the frame value at offset 0 into B", 1295, [] { return node(I_MUL24S); },
         [&] { return std::vector{a24, slot(0)}; },
         {"<1>", "<0>", "movff INDF2 / __BARGB2", "movlw 1", "movff PLUSW2 / __BARGB2 + 1", "movlw 2", "movff PLUSW2 / __BARGB2 + 2", "call FXM2424U, 0 / FXM2424U"}},
        {"unsigned: the same routine, a banked variable into B", 1306, [] { return node(I_MUL24U); },
         [&] { return std::vector{a24, at(h, 0)}; },
         {"<1>", "<0>", "movff h / __BARGB2", "movff h + 1 / __BARGB2 + 1", "movff h + 2 / __BARGB2 + 2", "call FXM2424U, 0 / FXM2424U"}},
        {"the dividend from a parameter into A", 1321, [] { return node(I_DIV24S); },
         [&] { return std::vector{slot(-3), a24}; },
         {"<0>", "<1>", "movlw -3", "movff PLUSW2 / __AARGB2", "movlw -2", "movff PLUSW2 / __AARGB2 + 1", "movlw -1", "movff PLUSW2 / __AARGB2 + 2", "call FXD2424S, 0 / FXD2424S"}},
        {"signed remainder: the divisor's sign kept in TABLAT", 1330, [] { return node(I_MOD24S); },
         [&] { return std::vector{a24, at(h, 0)}; },
         {"<1>", "<0>", "movff h / __BARGB2", "movff h + 1 / __BARGB2 + 1", "movff h + 2 / __BARGB2 + 2", "movff __BARGB2 + 2 / TABLAT", "call FXD2424S, 0 / FXD2424S", "OC_BTFBC TABLAT+0, 7, 0 --> 7", "movlw 0", "negf __REMB2, 0", "comf __REMB2 + 1, 1, 0", "addwfc __REMB2 + 1, 1, 0", "comf __REMB2 + 2, 1, 0", "addwfc __REMB2 + 2, 1, 0"}},
        {"unsigned remainder: no correction", 1336, [] { return node(I_MOD24U); },
         [&] { return std::vector{a24, at(h, 0)}; },
         {"<1>", "<0>", "movff h / __BARGB2", "movff h + 1 / __BARGB2 + 1", "movff h + 2 / __BARGB2 + 2", "call FXD2424U, 0 / FXD2424U"}},
        {"32-bit signed remainder of a frame dividend", 1493, [] { return node(I_MOD32S); },
         [&] { return std::vector{slot(4), a32}; },
         {"<0>", "<1>", "movlw 4", "movff PLUSW2 / __AARGB3", "movlw 5", "movff PLUSW2 / __AARGB3 + 1", "movlw 6", "movff PLUSW2 / __AARGB3 + 2", "movlw 7", "movff PLUSW2 / __AARGB3 + 3", "movff __BARGB3 + 3 / TABLAT", "call FXD3232S, 0 / FXD3232S", "OC_BTFBC TABLAT+0, 7, 0 --> 9", "movlw 0", "negf __REMB3, 0", "comf __REMB3 + 1, 1, 0", "addwfc __REMB3 + 1, 1, 0", "comf __REMB3 + 2, 1, 0", "addwfc __REMB3 + 2, 1, 0", "comf __REMB3 + 3, 1, 0", "addwfc __REMB3 + 3, 1, 0"}},
    });
}

// The rows show which constants avoid a library call. Multiplying by -4 negates g and then runs a
// loop twice, with bcf clearing the carry on each pass so that a zero bit enters at the bottom.
// OC_BNZ -5 goes back to that bcf. Unsigned division by 16 shifts the other way, four times from
// the top byte down.
TEST_F(TradWideRules, ByAConstantInPlace) {
    // The value was computed into the destination; the constant is taken at
    // the operation's width, so a 24-bit 0xFFFFF0 is -16 when signed.
    auto by = [](int32_t v, int const_leaf = 1) {
        // Returns a maker of leaves with the constant on the side asked for, 1 for right and 0 for
        // left. It captures by value because v and const_leaf are gone by the time a row calls it.
        return [=] { return const_leaf ? std::vector{none(), k(v)} : std::vector{k(v), none()}; };
    };
    // Makes the tree function for an opcode, again holding its own copy of the parameter.
    auto op = [](int o) { return [o] { return node(o); }; };
    // Signed x / 16 can't be a plain shift: shifting -1 right gives -1, while C division gives 0.
    // The divisor 0xFFFFF0 becomes the bytes 240, 255, 255 in both remainder rows; its sign is
    // known beforehand, so the signed row negates without testing TABLAT and the unsigned one
    // doesn't negate. x % 65536 keeps the two low bytes as they are. Results come back to g from
    // __AARGB2 for a quotient and from __REMB2 for a remainder.
    check(
        {
            {"x * 0 clears x", 1302, op(I_MUL24S), by(0), {"<0>", "<1>", "clrf g, 0", "clrf g + 1, 0", "clrf g + 2, 0"}},
            {"x * 1 leaves x", 1314, op(I_MUL24U), by(1), {"<0>", "<1>"}},
            {"x * -4, the constant on the left: negated, shifted by 2", 1304, op(I_MUL24S), by(-4, 0), {"<0>", "<1>", "movlw 0", "negf g, 0", "comf g + 1, 1, 0", "addwfc g + 1, 1, 0", "comf g + 2, 1, 0", "addwfc g + 2, 1, 0", "movlw 2", "bcf STATUS, 0, 0", "rlcf g, 1, 0", "rlcf g + 1, 1, 0", "rlcf g + 2, 1, 0", "decf WREG, 1, 0", "OC_BNZ -5"}},
            {"unsigned x / 16 shifts", 1328, op(I_DIV24U), by(16), {"<0>", "<1>", "movlw 4", "bcf STATUS, 0, 0", "rrcf g + 2, 1, 0", "rrcf g + 1, 1, 0", "rrcf g, 1, 0", "decf WREG, 1, 0", "OC_BNZ -5"}},
            {"signed x / 16 calls the routine", 1322, op(I_DIV24S), by(16), {"<0>", "<1>", "movlw 16", "movwf __BARGB2, 0", "clrf __BARGB2 + 1, 0", "clrf __BARGB2 + 2, 0", "movff g / __AARGB2", "movff g + 1 / __AARGB2 + 1", "movff g + 2 / __AARGB2 + 2", "call FXD2424S, 0 / FXD2424S", "movff __AARGB2 / g", "movff __AARGB2 + 1 / g + 1", "movff __AARGB2 + 2 / g + 2"}},
            {"x % 0 calls the routine with a zero divisor, as a variable's would", 1334, op(I_MOD24S), by(0), {"<0>", "<1>", "clrf __BARGB2, 0", "clrf __BARGB2 + 1, 0", "clrf __BARGB2 + 2, 0", "movff g / __AARGB2", "movff g + 1 / __AARGB2 + 1", "movff g + 2 / __AARGB2 + 2", "call FXD2424S, 0 / FXD2424S", "movff __REMB2 / g", "movff __REMB2 + 1 / g + 1", "movff __REMB2 + 2 / g + 2"}},
            {"signed x % 0xFFFFF0 negates the remainder", 1334, op(I_MOD24S), by(0xFFFFF0), {"<0>", "<1>", "movlw 240", "movwf __BARGB2, 0", "setf __BARGB2 + 1, 0", "setf __BARGB2 + 2, 0", "movff g / __AARGB2", "movff g + 1 / __AARGB2 + 1", "movff g + 2 / __AARGB2 + 2", "call FXD2424S, 0 / FXD2424S", "comf __REMB2, 1, 0", "comf __REMB2 + 1, 1, 0", "comf __REMB2 + 2, 1, 0", "incf __REMB2, 1, 0", "movlw 0", "addwfc __REMB2 + 1, 1, 0", "addwfc __REMB2 + 2, 1, 0", "movff __REMB2 / g", "movff __REMB2 + 1 / g + 1", "movff __REMB2 + 2 / g + 2"}},
            {"unsigned x % 0xFFFFF0 does not", 1340, op(I_MOD24U), by(0xFFFFF0), {"<0>", "<1>", "movlw 240", "movwf __BARGB2, 0", "setf __BARGB2 + 1, 0", "setf __BARGB2 + 2, 0", "movff g / __AARGB2", "movff g + 1 / __AARGB2 + 1", "movff g + 2 / __AARGB2 + 2", "call FXD2424U, 0 / FXD2424U", "movff __REMB2 / g", "movff __REMB2 + 1 / g + 1", "movff __REMB2 + 2 / g + 2"}},
            {"unsigned 32-bit x % 65536 clears the upper bytes", 1501, op(I_MOD32U), by(65536), {"<0>", "<1>", "clrf g + 2, 0", "clrf g + 3, 0"}},
            {"signed 32-bit x % -1 clears x", 1494, op(I_MOD32S), by(-1), {"<0>", "<1>", "clrf g, 0", "clrf g + 1, 0", "clrf g + 2, 0", "clrf g + 3, 0"}},
        },
        into(g));
    // One movlb serves the three clears here, unlike the compound operations, which select the
    // bank again for each byte.
    check({{"banked: selected before the in-place stores", 1303, op(I_MUL24S), by(0), {"<0>", "<1>", "movlb high( h )", "clrf h, 1", "clrf h + 1, 1", "clrf h + 2, 1"}}}, into(h));
}

// No destination is passed, so nothing is copied after the call and the result stays in the
// library's own bytes. Constants are stored one byte at a time, low byte first: 0 becomes clrf,
// 255 becomes setf, and other values go through W. For -7 this gives 249 followed by three setf.
TEST_F(TradWideRules, ValueIntoTheArgumentBytesBesideAConstant) {
    // In 0x12FF0000 the bytes from the bottom are 0, 0, 255 and 18, and the float pattern
    // 0x3F800000 gives 0, 0, 128 and 63.
    check({
        {"signed remainder by -7: negated after the call", 1496, [] { return node(I_MOD32S); },
         [] { return std::vector{none(), k(-7)}; }, {"<0>", "<1>", "movlw 249", "movwf __BARGB3, 0", "setf __BARGB3 + 1, 0", "setf __BARGB3 + 2, 0", "setf __BARGB3 + 3, 0", "call FXD3232S, 0 / FXD3232S", "movlw 0", "negf __REMB3, 0", "comf __REMB3 + 1, 1, 0", "addwfc __REMB3 + 1, 1, 0", "comf __REMB3 + 2, 1, 0", "addwfc __REMB3 + 2, 1, 0", "comf __REMB3 + 3, 1, 0", "addwfc __REMB3 + 3, 1, 0"}},
        {"signed remainder by 7", 1496, [] { return node(I_MOD32S); }, [] { return std::vector{none(), k(7)}; }, {"<0>", "<1>", "movlw 7", "movwf __BARGB3, 0", "clrf __BARGB3 + 1, 0", "clrf __BARGB3 + 2, 0", "clrf __BARGB3 + 3, 0", "call FXD3232S, 0 / FXD3232S"}},
        {"constant dividend stored after the divisor's code", 1504, [] { return node(I_MOD32U); },
         [] { return std::vector{general(INT_CONST, 0x12FF0000), none()}; }, {"<0>", "<1>", "clrf __AARGB3, 0", "clrf __AARGB3 + 1, 0", "setf __AARGB3 + 2, 0", "movlw 18", "movwf __AARGB3 + 3, 0", "call FXD3232U, 0 / FXD3232U"}},
        {"quotient by an address: its three bytes and a zero top byte", 1480, [] { return node(I_DIV32S); },
         [this] {
             // An address isn't known until link time, so its bytes are written as the symbol
             // itself, high( ) and upper( ) of it instead of as numbers.
             attrib_record a{};
             a.gcnst.type = RELOC_CONST;
             a.gcnst.sym = h;
             // The offset belongs to the address and is repeated inside each operator as h + 2. It
             // doesn't select a byte of the constant.
             a.gcnst.offset = 2;
             return std::vector{none(), a};
         },
         {"<0>", "<1>", "movlw h + 2", "movwf __BARGB3, 0", "movlw high( h + 2 )", "movwf __BARGB3 + 1, 0",
          "movlw upper( h + 2 )", "movwf __BARGB3 + 2, 0", "clrf __BARGB3 + 3, 0", "call FXD3232S, 0 / FXD3232S"}},
        {"product by a float constant's pattern", 1459, [] { return node(I_MUL32S); },
         [] { return std::vector{none(), general(FLOAT_CONST, 0x3F800000)}; }, {"<0>", "<1>", "clrf __BARGB3, 0", "clrf __BARGB3 + 1, 0", "movlw 128", "movwf __BARGB3 + 2, 0", "movlw 63", "movwf __BARGB3 + 3, 0", "call FXM3232, 0 / FXM3232"}},
    });
}

// Checks the actions that run before an operand is reduced, when the parent tells the child where
// to put its value. Rule 1480 has its constant on the right, so the left value is sent to A; rule
// 1504 has it on the left, so the right value is sent to B.
TEST_F(TradWideRules, HandDownIntoTheArgumentBytes) {
    // The actions find the operand records relative to this pointer: with it at record 1, the
    // first operand is record 1 and the second is record 2.
    attrib_stack_tos = &attrib_stack[1];
    // Both records start empty, so a symbol found in one afterwards was put there by the action.
    attrib_stack[1] = attrib_stack[2] = attrib_record{};
    _action_0_tbl[1480](node(I_DIV32S));
    EXPECT_EQ(attrib_stack[1].sym, AARGB3sym);
    EXPECT_EQ(attrib_stack[1].offset, 0);
    // The second table holds the actions that run ahead of the second operand, which is why the
    // record checked moves up by one.
    _action_1_tbl[1504](node(I_MOD32U));
    EXPECT_EQ(attrib_stack[2].sym, BARGB3sym);
    EXPECT_EQ(attrib_stack[2].offset, 0);
    // The stack pointer is global, so it goes back to the first record for whatever runs next.
    attrib_stack_tos = &attrib_stack[0];
}

// The temporary's operands get no movlb, while h gets one per byte. Adding the program-memory
// constant 0x01FF0080 uses 128, 0, 255 and 1 from the bottom. The zero byte still needs its
// addwfc, because a carry from the byte below has to be added. The last read is tblrd without
// increment, so TBLPTR stops on the value's top byte.
TEST_F(TradWideRules, TemporariesAndProgramMemoryWithoutBankSelection) {
    // Variable g plays the temporary, as both lie in access RAM.
    attrib_record t = at(g, 0);
    check({
        {"temporary op= a banked variable: only the variable selected", 1379, [] { return cop(I_cop32, B_OR); },
         [&] { return std::vector{t, at(h, 0)}; }, {"<0>", "<1>", "movlb high( h )", "movf h, 0, 1", "iorwf g, 1, 0", "movlb high( h + 1 )", "movf h + 1, 0, 1", "iorwf g + 1, 1, 0", "movlb high( h + 2 )", "movf h + 2, 0, 1", "iorwf g + 2, 1, 0", "movlb high( h + 3 )", "movf h + 3, 0, 1", "iorwf g + 3, 1, 0"}},
        {"bytes at FSR0 into the temporary, their code after its", 1380, [] { return cop(I_cop32, B_ADD); },
         [&] { return std::vector{none(), t}; }, {"<1>", "<0>", "movf POSTINC0, 0, 0", "addwf g, 1, 0", "movf POSTINC0, 0, 0", "addwfc g + 1, 1, 0", "movf POSTINC0, 0, 0", "addwfc g + 2, 1, 0", "movf POSTINC0, 0, 0", "addwfc g + 3, 1, 0"}},
        {"program memory op a constant into access RAM", 1411, [] { return cop(I_cop32, B_ADD); },
         [] { return std::vector{none(), k(0x01FF0080)}; }, {"<1>", "<0>", "tblrdpostinc", "movlw 128", "addwf TABLAT, 0, 0", "movwf g, 0", "tblrdpostinc", "movlw 0", "addwfc TABLAT, 0, 0", "movwf g + 1, 0", "tblrdpostinc", "movlw 255", "addwfc TABLAT, 0, 0", "movwf g + 2, 0", "tblrd", "movlw 1", "addwfc TABLAT, 0, 0", "movwf g + 3, 0"}},
    }, into(g));
}

}  // namespace
}  // namespace codegen_test
