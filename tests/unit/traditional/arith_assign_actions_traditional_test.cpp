// The traditional grammar's own 8-bit compound assignments: each row runs
// one rule's actions from the traditional action tables on leaf records laid
// out as the reducer leaves them and checks the code (the leaves' own code
// shown as <0>, <1>) and, where a consumer reads it, the result record.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "codegen/action_fixture.h"
#include "codegen/genkz.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/inst.h"
#include "frontend/const.h"
#include "frontend/symtbl.h"
#include "traditional_fixture.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// x op= c (c also stands in where the operand is a leaf of its own).
pcodell_t *assign(int op, int cop, uint32_t c = 0) {
    // The constant node is built for every row, also for those whose operand is a leaf of its own;
    // there c stays 0 and the expected code shows no trace of it.
    pcodell_t *k = pcodell_create(I_CNST8, nullptr, nullptr, {1, "t.c"});
    // The value is stored at full width, not cut to a byte, so a row picks the form the rule sees:
    // the "+= -1" row passes 0xFFFFFFFF, while "*= -1" passes 0xFF.
    k->data.expr.cnst.value.value.int32 = c;
    // The left operand is a bare node without symbol or offset. Where x lives comes from the leaf
    // records given to the reduction, so one tree shape serves frame slots, variables and pointers
    // alike.
    pcodell_t *p = pcodell_create(op, pcodell_create(I_IND8RAM16, nullptr, nullptr, {1, "t.c"}), k, {1, "t.c"});
    // I_cop8A covers several operators and needs cop to tell them apart. The I_SUB8A and I_MUL8
    // rows pass 0 because the node's own code names the operation.
    p->data.expr.cop = cop;
    return p;
}

// One case of a table: the rule to run, the tree it runs on, the operand records and the code
// expected from it.
struct row {
    const char *what;
    int rule;
    int op, cop;
    uint32_t c;
    // A function rather than a vector, so the records are made afresh when the row runs. Element 0
    // is the target of the assignment, element 1 the operand, or none() when no location is needed
    // for it.
    std::function<std::vector<attrib_record>()> leaves;
    lines expected;
    // Left out, the result's offset is not compared. An expected 0 is still a real check, since
    // the test below asks whether a value is present and not whether it is nonzero.
    std::optional<int32_t> offset = std::nullopt;  // the result's w1 afterwards
};

class TradAssign8 : public Sequences<TraditionalCodegen> {
protected:
    void SetUp() override {
        Sequences<TraditionalCodegen>::SetUp();
        // The two ranges select the two ways of addressing: operands in g end in access bit 0,
        // while those in h need a MOVLB of their bank first and end in 1. Four bytes give room for
        // the offsets 0 to 3 used in the rows.
        g = variable("g", NEAR_RANGE, 4);
        h = variable("h", FAR_RANGE, 4);
    }
    // A one-bit field at bit b of a byte.
    static attrib_record field(attrib_record r, int b) {
        // The record is taken by value, so the location passed in keeps its own bit members and
        // the same at() or slot() call can serve as a plain byte elsewhere.
        r.bit_offset = b;
        r.bit_size = 1;
        return r;
    }
    // The checks are non-fatal, so a failing row is reported by its name and the rows after it
    // still run.
    void check(const std::vector<row> &rows) {
        for (const row &r : rows) {
            attrib_record stale{};
            // No row expects 99, so a rule that forgets to set the offset cannot pass by finding
            // the right number already there.
            stale.offset = 99;  // what an earlier reduction left in the record
            EXPECT_EQ(sequence_listing(r.rule, assign(r.op, r.cop, r.c), stale, r.leaves()), r.expected) << r.what;
            if (r.offset) {
                // The result sits in the bottom entry of the stack and must be read before the
                // next row's reduction replaces it.
                EXPECT_EQ(attrib_stack[0].offset, *r.offset) << r.what;
            }
        }
    }
    sym_record *g = nullptr, *h = nullptr;
};

// The operand's code has left its value in W, hence none() for the second leaf. A destination bit
// of 1 updates the byte in place; with 0 the result stays in W and MOVWF stores it, which leaves Z
// as the operation set it. SUBWF computes register minus W, the right order for x -= W.
TEST_F(TradAssign8, OperandInW) {
    check({
        {"access variable, value in W with Z", 2153, I_cop8A, B_XOR, 0, [this] { return std::vector{at(g, 1), none()}; },
         {"<0>", "<1>", "xorwf g + 1, 0, 0", "movwf g + 1, 0"}, 1},
        {"offset 0 in place", 2156, I_cop8A, B_ADD, 0, [] { return std::vector{slot(0), none()}; },
         {"<0>", "<1>", "addwf INDF2, 1, 0"}, 0},
        {"offset 0, value in W", 2157, I_cop8A, B_OR, 0, [] { return std::vector{slot(0), none()}; },
         {"<0>", "<1>", "iorwf INDF2, 0, 0", "movwf INDF2, 0"}},
        {"subtraction at offset 0 in W", 2292, I_SUB8A, 0, 0, [] { return std::vector{slot(0), none()}; },
         {"<0>", "<1>", "subwf INDF2, 0, 0", "movwf INDF2, 0"}},
        {"product at offset 0", 2341, I_MUL8AS, 0, 0, [] { return std::vector{slot(0), none()}; },
         {"<0>", "<1>", "mulwf INDF2, 0", "movff PRODL / INDF2"}, 0},
        {"product at offset 0 in PRODL", 2409, I_MUL8AU, 0, 0, [] { return std::vector{slot(0), none()}; },
         {"<0>", "<1>", "mulwf INDF2, 0", "movff PRODL / INDF2"}},
    });
}

// PLUSW2 takes its offset from W, but the operand needs W too. So the slot is copied to INDF1, the
// operation runs there, and the offset is loaded again before the copy back. Offsets appear as
// bytes: -2 becomes 254. MULWF leaves its result in PRODL, so a product is stored from there and
// the parked copy is not written.
TEST_F(TradAssign8, FrameSlotParkedInIndf1) {
    check({
        {"access operand", 2160, I_cop8A, B_AND, 0, [this] { return std::vector{slot(5), at(g, 2)}; },
         {"<0>", "<1>", "movlw 5", "movff PLUSW2 / INDF1", "movf g + 2, 0, 0", "andwf INDF1, 1, 0", "movlw 5",
          "movff INDF1 / PLUSW2"},
         5},
        {"banked operand of a parameter", 2295, I_SUB8A, 0, 0, [this] { return std::vector{slot(-2), at(h, 0)}; },
         {"<0>", "<1>", "movlw 254", "movff PLUSW2 / INDF1", "movlb high( h )", "movf h, 0, 1", "subwf INDF1, 1, 0", "movlw 254",
          "movff INDF1 / PLUSW2"},
         -2},
        {"the same slot on both sides", 2297, I_SUB8A, 0, 0, [] { return std::vector{slot(3), slot(3)}; },
         {"<0>", "<1>", "movlw 3", "movff PLUSW2 / INDF1", "movlw 3", "movf PLUSW2, 0, 0", "subwf INDF1, 1, 0", "movlw 3",
          "movff INDF1 / PLUSW2"},
         3},
        {"operand at offset 0", 2163, I_cop8A, B_XOR, 0, [] { return std::vector{slot(1), slot(0)}; },
         {"<0>", "<1>", "movlw 1", "movff PLUSW2 / INDF1", "movf INDF2, 0, 0", "xorwf INDF1, 1, 0", "movlw 1",
          "movff INDF1 / PLUSW2"},
         1},
        {"operand in program memory", 2166, I_cop8A, B_ADD, 0, [] { return std::vector{slot(2), none()}; },
         {"<0>", "<1>", "movlw 2", "movff PLUSW2 / INDF1", "tblrd", "movf TABLAT, 0, 0", "addwf INDF1, 1, 0", "movlw 2",
          "movff INDF1 / PLUSW2"},
         2},
        {"product back straight from PRODL", 2346, I_MUL8AS, 0, 0, [] { return std::vector{slot(4), slot(-1)}; },
         {"<0>", "<1>", "movlw 4", "movff PLUSW2 / INDF1", "movlw 255", "movf PLUSW2, 0, 0", "mulwf INDF1, 0", "movlw 4",
          "movff PRODL / PLUSW2"},
         4},
        {"product in PRODL, banked operand", 2412, I_MUL8AU, 0, 0,
         [this] { return std::vector{slot(1), at(h, 3)}; },
         {"<0>", "<1>", "movlw 1", "movff PLUSW2 / INDF1", "movlb high( h + 3 )", "movf h + 3, 0, 1", "mulwf INDF1, 0", "movlw 1",
          "movff PRODL / PLUSW2"}},
    });
}

// W must hold the operand when the operation starts, so it is loaded after both leaves' code. A
// program memory byte is worked on in TABLAT: TBLRD fetches it without disturbing W, and nothing
// reaches memory until TBLWT, so a result in W or PRODL has to be moved to TABLAT first.
TEST_F(TradAssign8, PointerRegistersWithFrameOperands) {
    // The operand's code runs before the code that loads the pointer.
    check({
        {"through FSR0 by offset 0", 2171, I_cop8A, B_AND, 0, [] { return std::vector{none(), slot(0)}; },
         {"<1>", "<0>", "movf INDF2, 0, 0", "andwf INDF0, 1, 0"}},
        {"through FSR0, value in W", 2307, I_SUB8A, 0, 0, [] { return std::vector{none(), slot(6)}; },
         {"<1>", "<0>", "movlw 6", "movf PLUSW2, 0, 0", "subwf INDF0, 0, 0", "movwf INDF0, 0"}},
        {"access variable through FSR0, value in W", 2168, I_cop8A, B_OR, 0, [this] { return std::vector{none(), at(g, 0)}; },
         {"<1>", "<0>", "movf g, 0, 0", "iorwf INDF0, 0, 0", "movwf INDF0, 0"}},
        {"program memory in place", 2185, I_cop8A, B_XOR, 0, [] { return std::vector{none(), slot(2)}; },
         {"<1>", "<0>", "movlw 2", "movf PLUSW2, 0, 0", "tblrd", "xorwf TABLAT, 1, 0", "tblwt"}},
        {"program memory, value in W", 2313, I_SUB8A, 0, 0, [this] { return std::vector{none(), at(h, 1)}; },
         {"<1>", "<0>", "movlb high( h + 1 )", "movf h + 1, 0, 1", "tblrd", "subwf TABLAT, 0, 0", "movwf TABLAT, 0", "tblwt"}},
        {"product through FSR0", 2350, I_MUL8AS, 0, 0, [] { return std::vector{none(), slot(3)}; },
         {"<1>", "<0>", "movlw 3", "movf PLUSW2, 0, 0", "mulwf INDF0, 0", "movff PRODL / INDF0"}},
        {"product in program memory", 2421, I_MUL8AU, 0, 0, [] { return std::vector{none(), slot(0)}; },
         {"<1>", "<0>", "movf INDF2, 0, 0", "tblrd", "mulwf TABLAT, 0", "movff PRODL / TABLAT", "tblwt"}},
    });
}

// The constant picks the instruction, modulo 256: subtracting 0xFF equals adding 1, hence INCF. A
// one-bit constant gives its bit number, so 0x10 toggles bit 4 and 0xF7, with bit 3 zero, clears
// bit 3.
TEST_F(TradAssign8, FrameConstants) {
    // The inner lambda must copy k, because the outer call's parameter is gone by the time check()
    // asks for the leaves.
    auto s = [](int k) { return [k] { return std::vector{slot(k), none()}; }; };
    // The mask rules 2158 and 2159 emit one BCF per zero bit or one BSF per one bit, so 0x81 sets
    // bits 0 and 7. W keeps the offset throughout, as bit instructions do not change it. These
    // rules print a negative offset with its sign ("movlw -1"), the others as a byte ("movlw
    // 253").
    check({
        {"+= 1 at offset 0", 2223, I_cop8A, B_ADD, 1, s(0), {"<0>", "incf INDF2, 1, 0"}, 0},
        {"+= -1 beyond", 2238, I_cop8A, B_ADD, 0xFFFFFFFF, s(-3), {"<0>", "movlw 253", "decf PLUSW2, 1, 0"}, -3},
        {"-= 0xFF beyond", 2329, I_SUB8A, 0, 0xFF, s(2), {"<0>", "movlw 2", "incf PLUSW2, 1, 0"}, 2},
        {"-= 1 at offset 0", 2327, I_SUB8A, 0, 1, s(0), {"<0>", "decf INDF2, 1, 0"}, 0},
        {"+= 0 beyond: no code, the slot named", 2239, I_cop8A, B_ADD, 0, s(4), {"<0>"}, 4},
        {"-= 0 at offset 0", 2328, I_SUB8A, 0, 0, s(0), {"<0>"}, 0},
        {"^= 0xFF at offset 0", 2227, I_cop8A, B_XOR, 0xFF, s(0), {"<0>", "comf INDF2, 1, 0"}},
        {"^= 0x10 beyond", 2240, I_cop8A, B_XOR, 0x10, s(1), {"<0>", "movlw 1", "btg PLUSW2, 4, 0"}},
        {"&= one zero bit beyond", 2243, I_cop8A, B_AND, 0xF7, s(1), {"<0>", "movlw 1", "bcf PLUSW2, 3, 0"}},
        {"|= 0x20 at offset 0", 2219, I_cop8A, B_OR, 0x20, s(0), {"<0>", "bsf INDF2, 5, 0"}},
        {"&= 0 at offset 0", 2230, I_cop8A, B_AND, 0, s(0), {"<0>", "clrf INDF2, 0"}},
        {"|= 0xFF beyond", 2234, I_cop8A, B_OR, 0xFF, s(2), {"<0>", "movlw 2", "setf PLUSW2, 0"}},
        // A mask form loads the whole offset, even when no bit changes.
        {"mask &= 0xFE", 2158, I_cop8A, B_AND, 0xFE, s(3), {"<0>", "movlw 3", "bcf PLUSW2, 0, 0"}, 3},
        {"mask &= 0xFF: the offset alone", 2158, I_cop8A, B_AND, 0xFF, s(3), {"<0>", "movlw 3"}, 3},
        {"mask |= 0x81", 2159, I_cop8A, B_OR, 0x81, s(7), {"<0>", "movlw 7", "bsf PLUSW2, 0, 0", "bsf PLUSW2, 7, 0"}, 7},
        {"mask &= 0 of a parameter", 2158, I_cop8A, B_AND, 0, s(-1),
         {"<0>", "movlw -1", "bcf PLUSW2, 0, 0", "bcf PLUSW2, 1, 0", "bcf PLUSW2, 2, 0", "bcf PLUSW2, 3, 0",
          "bcf PLUSW2, 4, 0", "bcf PLUSW2, 5, 0", "bcf PLUSW2, 6, 0", "bcf PLUSW2, 7, 0"}},
    });
}

// After x |= 0xFF or x &= 0 the value no longer depends on x, and these rules hand it on in icnst.
TEST_F(TradAssign8, KnownResultConstant) {
    EXPECT_EQ(sequence_listing(2235, assign(I_cop8A, B_OR, 0xFF), none(), {slot(2), none()}),
              (lines{"<0>", "movlw 2", "setf PLUSW2, 0"}));
    EXPECT_EQ(attrib_stack[0].icnst, 0xFF);
    // This reduction overwrites the result record, so the constant of the previous one has to be
    // checked before it.
    EXPECT_EQ(sequence_listing(2231, assign(I_cop8A, B_AND, 0), none(), {slot(0), none()}), (lines{"<0>", "clrf INDF2, 0"}));
    EXPECT_EQ(attrib_stack[0].icnst, 0);
}

// Each statement dies in a child process, so the test itself goes on. The constants are ones the
// rule has no instruction for: rule 2223 turns 1 into INCF, but 2 cannot be done in a single step.
TEST_F(TradAssign8, ConstantOutsideTheConditionIsAnInternalError) {
    EXPECT_DEATH(sequence_listing(2223, assign(I_cop8A, B_ADD, 2), none(), {slot(0), none()}), "Internal compiler error");
    EXPECT_DEATH(sequence_listing(2237, assign(I_cop8A, B_XOR, 1), none(), {slot(1), none()}), "Internal compiler error");
    EXPECT_DEATH(sequence_listing(2330, assign(I_SUB8A, 0, 2), none(), {slot(1), none()}), "Internal compiler error");
    // Subtraction from a one-bit field refuses 2, whereas the addition rule 2245 accepts it and
    // changes nothing.
    EXPECT_DEATH(sequence_listing(2252, assign(I_SUB8A, 0, 2), none(), {field(slot(1), 3), none()}),
                 "Internal compiler error");
}

// A one-bit field sees just bit 0 of the constant: += 3 toggles it, += 2 leaves it alone, &= 2
// clears it and |= 5 sets it. For a frame field the offset is loaded before that choice, so a
// MOVLW remains even when no bit instruction follows.
TEST_F(TradAssign8, OneBitFields) {
    check({
        {"frame field toggled by an odd sum", 2245, I_cop8A, B_ADD, 3, [] { return std::vector{field(slot(2), 6), none()}; },
         {"<0>", "movlw 2", "btg PLUSW2, 6, 0"}},
        {"frame field += 2: the offset alone", 2245, I_cop8A, B_ADD, 2, [] { return std::vector{field(slot(2), 6), none()}; },
         {"<0>", "movlw 2"}},
        {"frame field &= 2 cleared", 2245, I_cop8A, B_AND, 2, [] { return std::vector{field(slot(-4), 0), none()}; },
         {"<0>", "movlw -4", "bcf PLUSW2, 0, 0"}},
        {"frame field -= 1 toggled", 2252, I_SUB8A, 0, 1, [] { return std::vector{field(slot(1), 2), none()}; },
         {"<0>", "movlw 1", "btg PLUSW2, 2, 0"}},
        {"banked field |= 5 set", 2247, I_cop8A, B_OR, 5, [this] { return std::vector{field(at(h, 1), 4), none()}; },
         {"<0>", "movlb high( h + 1 )", "bsf h + 1, 4, 1"}, 1},
        {"access field ^= 0: nothing", 2248, I_cop8A, B_XOR, 0, [this] { return std::vector{field(at(g, 0), 1), none()}; },
         {"<0>"}},
        {"field behind FSR0 ^= 1", 2249, I_cop8A, B_XOR, 1, [] { return std::vector{field(none(), 7), none()}; },
         {"<0>", "btg INDF0, 7, 0"}},
    });
    // The lvalue forms name the same field.
    sequence_listing(2250, assign(I_cop8A, B_OR, 1), none(), {field(at(g, 3), 5), none()});
    // The result record starts from none(), so symbol, byte offset, bit offset and width must all
    // be carried over from the leaf for the field to be usable as a location again.
    EXPECT_EQ(attrib_stack[0].sym, g);
    EXPECT_EQ(attrib_stack[0].offset, 3);
    EXPECT_EQ(attrib_stack[0].bit_offset, 5);
    EXPECT_EQ(attrib_stack[0].bit_size, 1);
}

// Doubling clears bit 7 before RLNCF, which would otherwise rotate it into bit 0: 0x81 becomes
// 0x01, then 0x02. Times 16 swaps the nibbles and masks with 240: 0x35 becomes 0x53, then 0x50.
// The swap puts its result in W, so the frame offset must be loaded again before the store.
TEST_F(TradAssign8, ProductsByPowersOfTwo) {
    auto s = [](int k) { return [k] { return std::vector{slot(k), none()}; }; };
    // Times 0x80 moves bit 0 into bit 7. NEGF keeps bit 0, the first RRCF puts it in carry, CLRF
    // leaves carry alone and the second RRCF brings it in at the top: 3 becomes 0xFD, carry 1,
    // then 0x80. Times -2 negates and then doubles: 3 becomes 0xFD, 0x7D, 0xFA, which is -6.
    check({
        {"*= 1 at offset 0: no code", 2377, I_MUL8AS, 0, 1, s(0), {"<0>"}, 0},
        {"*= 1 beyond: the copy and back", 2426, I_MUL8AU, 0, 1, s(3),
         {"<0>", "movlw 3", "movff PLUSW2 / INDF1", "movlw 3", "movff INDF1 / PLUSW2"}, 3},
        {"*= 2 at offset 0", 2425, I_MUL8AU, 0, 2, s(0), {"<0>", "bcf INDF2, 7, 0", "rlncf INDF2, 1, 0"}},
        {"*= 4 at offset 0 through the multiplier", 2377, I_MUL8AS, 0, 4, s(0),
         {"<0>", "movlw 4", "mulwf INDF2, 0", "movff PRODL / INDF2"}},
        {"*= 16 beyond: W reloaded after the shift", 2378, I_MUL8AS, 0, 16, s(2),
         {"<0>", "movlw 2", "movff PLUSW2 / INDF1", "swapf INDF1, 0, 0", "andlw 240", "movwf INDF1, 0", "movlw 2",
          "movff INDF1 / PLUSW2"},
         2},
        {"*= -1 at offset 0", 2383, I_MUL8AS, 0, 0xFF, s(0), {"<0>", "negf INDF2, 0"}, 0},
        {"*= -2 at offset 0", 2431, I_MUL8AU, 0, 0xFE, s(0), {"<0>", "negf INDF2, 0", "bcf INDF2, 7, 0", "rlncf INDF2, 1, 0"}},
        {"signed *= 0x80 at offset 0", 2383, I_MUL8AS, 0, 0x80, s(0),
         {"<0>", "negf INDF2, 0", "rrcf INDF2, 1, 0", "clrf INDF2, 0", "rrcf INDF2, 1, 0"}},
        {"*= -2 beyond", 2384, I_MUL8AS, 0, 0xFE, s(-2),
         {"<0>", "movlw 254", "movff PLUSW2 / INDF1", "negf INDF1, 0", "bcf INDF1, 7, 0", "rlncf INDF1, 1, 0", "movlw 254",
          "movff INDF1 / PLUSW2"},
         -2},
    });
}

}  // namespace
}  // namespace codegen_test
