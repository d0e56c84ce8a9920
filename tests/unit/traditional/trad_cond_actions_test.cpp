// The traditional grammar's compare rules: the sequences they emit (frame
// bytes through INDF2 and PLUSW2, the sign test of x ^ y by a bit test of
// W, the literal branches counted with the bank selections), the order of
// the kids' code when one operand is a math-library result, and every
// family run on the simulator against the relation C defines, with the
// extreme values of each width, negative frame offsets and banked
// operands.
#include "codegen/action_fixture.h"
#include "codegen/genkz.h"
#include "codegen/genkztmp.h"
#include "codegen/sim_code.h"
#include "translate/pcodell.h"

#include <algorithm>
#include <functional>

namespace codegen_test {
namespace {

// a, b and the math bytes lie below 0x60, in the part of the PIC18 access bank that needs no bank
// selection. ha is in bank 1 and hb in bank 2, so a rule that takes both must select a bank again
// between them. If the two shared a bank, a missing selection would go unnoticed.
constexpr uint32_t A_ADDR = 0x020, B_ADDR = 0x030, HA_ADDR = 0x1A0, HB_ADDR = 0x2B0, MATH_ADDR = 0x010;
// The frame base sits on a 256-byte boundary, so a negative offset has to borrow into the high
// address byte: offset -3 is 0x3FD, in the bank below.
constexpr uint32_t FRAME = 0x400;  // FSR2 as sim_with_code sets it

// The flag state that means "condition true" after a rule's code. A PIC18 subtraction leaves C
// clear when it borrows, so COND_NCARRY reads as "the value subtracted was the larger". The other
// two read Z after an equality or a bit test.
enum cond { COND_NCARRY, COND_ZERO, COND_NZERO };

// A rule is checked in two ways with the same leaves: as text through listing_of, or by its effect
// on the flags through holds. The text pins order and branch counts, and the run proves that the
// flags agree with C.
class TraditionalCompareRules : public Actions {
protected:
    void SetUp() override {
        Actions::SetUp();
        tmp_enter_main();
        // Each variable has four bytes, so one symbol serves the 8, 16, 24 and 32-bit rules and
        // still leaves room for operands such as ha + 1 or b + 2.
        a = variable("a", NEAR_RANGE, 4);
        b = variable("b", NEAR_RANGE, 4);
        ha = variable("ha", FAR_RANGE, 4);
        hb = variable("hb", FAR_RANGE, 4);
    }
    // Builds a constant node for the tree only. A rule that takes its constant from a reduced kid
    // gets it from constant_leaf instead.
    static pcodell_t *cnst(int opcode, int32_t value) {
        pcodell_t *c = pcodell_create(opcode, nullptr, nullptr, {7, "u.c"});
        c->data.expr.cnst.type = CONST_UINT;
        c->data.expr.cnst.value.value.int32 = value;
        return c;
    }
    // I_TST16(I_cop16(x, k)) or with k on the left, an AND.
    static pcodell_t *and_test(int32_t k, bool const_left) {
        // The side without the constant is left null, because that operand comes in through the
        // leaf reductions passed next to the tree.
        pcodell_t *m = const_left ? node(I_cop16, cnst(I_CNST16, k)) : node(I_cop16, nullptr, cnst(I_CNST16, k));
        // I_cop16 does not say which operation it is, so the operator has to be set here for the
        // tree to mean x & k.
        m->data.expr.cop = B_AND;
        return node(I_TST16, m);
    }
    // A reduced kid that is a plain number. The value goes into both icnst and gcnst, so that a
    // rule finds the same number whichever it reads, and the null ilist means the kid adds no code
    // of its own. The value is captured by copy, since the reduction runs after this function has
    // returned.
    static leaf_reduction constant_leaf(int32_t value) {
        return [value](attrib_record *r) {
            r->icnst = value;
            r->gcnst.type = INT_CONST;
            r->gcnst.value = value;
            r->gcnst.offset = 0;
            r->ilist = nullptr;
        };
    }
    // The rule's code run on the simulator with the variables and the
    // frame as set: whether its condition holds.
    bool holds(int rule, pcodell_t *p, std::vector<leaf_reduction> leaves, cond c,
               const std::function<void(sim_machine &)> &set) {
        // The instruction list in out belongs to this function from here on: it is edited in
        // place, simulated and freed before the return.
        attrib_record out = run(rule, p, attrib_record{}, std::move(leaves));
        // Both math symbols map to the same address because each names the lowest byte of its own
        // value: __AARGB2 for 24 bits, __AARGB3 for 32. A test can then write either width from
        // MATH_ADDR upwards.
        const address_map vars = {{"a", A_ADDR},          {"b", B_ADDR},          {"ha", HA_ADDR},
                                  {"hb", HB_ADDR},        {"__AARGB2", MATH_ADDR}, {"__AARGB3", MATH_ADDR}};
        // The simulator's code has no BANKSEL: a MOVLB of the variable's
        // bank in its place keeps the node counts.
        for (ocode_t *n = out.ilist; n; n = n->next) {
            // Labels and branch nodes carry no instruction, so the type is tested before the
            // opcode is read. A symbol whose bank a rule selects has to be listed in vars for the
            // lookup below.
            if (n->type != OC_INST || n->data.inst.ins->opcode != BANKSEL) continue;
            const operand &op = n->data.inst.ins->operand[0];
            // The offset is added before the bank is taken: ha + 1 is 0x1A1, which gives bank 1.
            // The sum must be complete before inst_free, because op refers into the instruction
            // about to be freed.
            uint32_t addr = vars.at(op.data.symbol.sym->name) + op.data.symbol.offset;
            inst_free(n->data.inst.ins);
            // One node replaces one node. A branch such as OC_BRANCH 8 counts nodes, so dropping
            // the selection or adding a second instruction would send it to the wrong place.
            n->data.inst.ins = ikz_MOVLB(addr >> 8);
        }
        sim_machine m = sim_with_code(out.ilist, vars);
        // In extended mode an access-bank operand below 0x60 is an offset from FSR2, so a at 0x020
        // would be read from 0x420. The traditional rules need it taken as a plain address.
        sim_set_extended_mode(m, false);
        set(m);
        bool result = false;
        if (sim_run(m)) {
            // Rules that read the second byte of an int at the frame base step FSR2 with POSTINC2
            // and step it back with POSTDEC2. Their early exit for unequal low bytes skips both
            // steps, so the pointer must be at FRAME on either path.
            EXPECT_EQ(sim_fsr(m, 2), FRAME) << "rule " << rule_name(rule).text << " moved FSR2";
            // The last comparison covers both zero conditions: for COND_ZERO it yields Z itself,
            // for COND_NZERO the left side is false and it yields the inverse of Z.
            result = c == COND_NCARRY ? !sim_flag(m, SIM_C) : (c == COND_ZERO) == sim_flag(m, SIM_Z);
        }
        objFree(out.ilist);
        return result;
    }

    // a and b are reached without a bank selection, ha and hb only after one. SetUp makes them
    // anew for each test.
    sym_record *a = nullptr, *b = nullptr, *ha = nullptr, *hb = nullptr;
};

// Moves the sign bit of an n-byte value up to bit 31 and shifts it back arithmetically. With n =
// 3, 0x800000 becomes 0x80000000 and then -8388608, while 0x7FFFFF stays 8388607. n must be 1 to
// 4, as 0 would shift by the full width.
int32_t sext(uint32_t v, int n) { return static_cast<int32_t>(v << (32 - 8 * n)) >> (32 - 8 * n); }
// Keeps the low n bytes. Four bytes are handled apart because 1u << 32 is undefined. With n = 3,
// 0x80000000 gives 0.
uint32_t mask(uint32_t v, int n) { return n == 4 ? v : v & ((1u << (8 * n)) - 1); }

// ---- listings ----

TEST_F(TraditionalCompareRules, Sequences) {
    struct row {
        const char *what;
        int rule;
        pcodell_t *p;
        std::vector<leaf_reduction> leaves;
        lines expected;
    };
    // The labels K1 and K2 mark where the code of kid 0 and kid 1 lands, so their order is part of
    // what is checked. Targets count nodes from the branch: in the first row, "--> 3" reaches the
    // movf and "OC_BRANCH 3" ends just past the subtraction. The banked char needs 4 for its extra
    // bsf, and the banked ints need 8 because three of the seven nodes skipped are bank
    // selections.
    const row rows[] = {
        {"signed char < W", 1675, node(I_LT8S), {at(0, a, 0), at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movwf INDF1, 0, 0", "xorwf a, 0, 0", "OC_BTFBC WREG+0, 7, 0 --> 3", "rlcf INDF1, 0, 0",
          "OC_BRANCH 3", "movf INDF1, 0, 0", "subwf a, 0, 0"}},
        {"banked signed char > W", 1683, node(I_GT8S), {at(0, ha, 1), at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( ha + 1 )", "movwf INDF1, 0, 0", "xorwf ha + 1, 0, 1",
          "OC_BTFBC WREG+0, 7, 0 --> 3", "rlcf ha + 1, 0, 1", "OC_BRANCH 4", "movf INDF1, 0, 0", "bsf STATUS, 0, 0",
          "subfwb ha + 1, 0, 1"}},
        {"frame byte at -3 < W: the offset passed whole", 1681, node(I_LT8U), {at(0, nullptr, -3), at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movwf PRODL, 0, 0", "movlw -3", "movff PLUSW2 / PRODL + 1", "movf PRODL, 0, 0",
          "subwf PRODL + 1, 0, 0"}},
        {"frame byte at -3 == 1: its low byte", 1695, node(I_EQ8, nullptr, cnst8(1)), {at(0, nullptr, -3)},
         {"OC_LABEL: K1", "movlw 253", "decf PLUSW2, 0, 0"}},
        {"address < banked int", 1722, node(I_LT16U), {address(b, 2), at(1, ha, 0)},
         {"OC_LABEL: K2", "movlb high( ha )", "movlw b + 2", "bsf STATUS, 0, 0", "subfwb ha, 0, 1", "movlw high( b + 2 )",
          "subfwb ha + 1, 0, 1"}},
        {"banked int < banked int", 1731, node(I_LT16S), {at(0, ha, 0), at(1, hb, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( ha )", "movf ha + 1, 0, 1", "movlb high( hb )", "xorwf hb + 1, 0, 1",
          "OC_BTFBC WREG+0, 7, 0 --> 3", "rlcf hb + 1, 0, 1", "OC_BRANCH 8", "movf hb, 0, 1", "movlb high( ha )", "subwf ha, 0, 1",
          "movlb high( hb )", "movf hb + 1, 0, 1", "movlb high( ha )", "subwfb ha + 1, 0, 1"}},
        {"banked int > banked int", 1753, node(I_GT16S), {at(0, ha, 0), at(1, hb, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( hb )", "movf hb + 1, 0, 1", "movlb high( ha )", "xorwf ha + 1, 0, 1",
          "OC_BTFBC WREG+0, 7, 0 --> 3", "rlcf ha + 1, 0, 1", "OC_BRANCH 8", "movf ha, 0, 1", "movlb high( hb )", "subwf hb, 0, 1",
          "movlb high( ha )", "movf ha + 1, 0, 1", "movlb high( hb )", "subwfb hb + 1, 0, 1"}},
        {"int at frame base == int", 1762, node(I_EQ16), {at(0, nullptr, 0), at(1, a, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movf a, 0, 0", "xorwf INDF2, 0, 0", "OC_BNZ 4", "movf a + 1, 0, 0",
          "movf POSTINC2, 1, 0", "xorwf POSTDEC2, 0, 0"}},
        {"int == int at frame base: the frame's code first", 1765, node(I_EQ16), {at(0, a, 0), at(1, nullptr, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movf INDF2, 0, 0", "xorwf a, 0, 0", "OC_BNZ 4", "movf POSTINC2, 1, 0",
          "movf POSTDEC2, 0, 0", "xorwf a + 1, 0, 0"}},
        {"frame int at -2 & 0xFF00", 1786, and_test(0xFF00, false), {at(0, nullptr, -2)},
         {"OC_LABEL: K1", "movlw -1", "movf PLUSW2, 0, 0", "andlw 255"}},
        {"24-bit A value < RAM: the A value's code last", 1815, node(I_LT24U), {at(0, a, 0), at(1, b, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movf b, 0, 0", "subwf a, 0, 0", "movf b + 1, 0, 0", "subwfb a + 1, 0, 0",
          "movf b + 2, 0, 0", "subwfb a + 2, 0, 0", "OC_LABEL: L1"}},
        {"signed 24-bit RAM > A value: the sign of x ^ y in W", 1886, node(I_GT24S), {at(0, a, 0), at(1, b, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movf b + 2, 0, 0", "xorwf a + 2, 0, 0", "OC_BTFBC WREG+0, 7, 0 --> 3",
          "rlcf a + 2, 0, 0", "OC_BRANCH L1", "movf a, 0, 0", "subwf b, 0, 0", "movf a + 1, 0, 0", "subwfb b + 1, 0, 0",
          "movf a + 2, 0, 0", "subwfb b + 2, 0, 0", "OC_LABEL: L1"}},
        {"32-bit A bytes tested", 2054, node(I_TST32), {at(0, a, 0)},
         {"OC_LABEL: K1", "movf __AARGB3, 0, 0", "iorwf __AARGB3 + 1, 0, 0", "iorwf __AARGB3 + 2, 0, 0",
          "iorwf __AARGB3 + 3, 0, 0"}},
    };
    // The row's text is attached to the comparison, since a mismatch would otherwise show two
    // listings without saying which form was meant.
    for (const row &r : rows) EXPECT_EQ(listing_of(r.rule, r.p, {}, r.leaves), r.expected) << r.what;
}

// ---- run on the simulator ----

// The byte compares: signed with W, and frame bytes at 0, at 5 and at a
// parameter's -3.
TEST_F(TraditionalCompareRules, BytesRunAsC) {
    // The values crowd the two places where a byte compare can go wrong: around 0 and 0xFF, and
    // around 0x7F and 0x80, where the signed order turns over. 0x80 against 0x7F takes the path
    // for unlike signs: the xor is 0xFF, bit 7 is set, and rotating W's copy 0x7F clears C, so
    // -128 < 127 holds.
    const int values[] = {0, 1, 2, 0x7E, 0x7F, 0x80, 0x81, 0xFE, 0xFF};
    for (int x : values) {
        for (int w : values) {
            // x is written at a and at ha + 1, the two operands the signed rules use, so one setup
            // serves the near and the banked form. W holds the right operand, because the leaf for
            // kid 1 only emits a label and loads nothing.
            auto set_a = [&](sim_machine &m) {
                sim_write_data(m, A_ADDR, x);
                sim_write_data(m, HA_ADDR + 1, x);
                sim_set_w(m, w);
            };
            // The casts give the signed reading, where 0xFF is -1. The unsigned rules below
            // compare x and w directly, as ints from 0 to 255.
            bool lt = static_cast<int8_t>(x) < static_cast<int8_t>(w), gt = static_cast<int8_t>(x) > static_cast<int8_t>(w);
            std::string what = std::to_string(x) + " vs " + std::to_string(w);
            EXPECT_EQ(holds(1675, node(I_LT8S), {at(0, a, 0), at(1, nullptr, 0)}, COND_NCARRY, set_a), lt) << what;
            EXPECT_EQ(holds(1676, node(I_LT8S), {at(0, ha, 1), at(1, nullptr, 0)}, COND_NCARRY, set_a), lt) << what;
            EXPECT_EQ(holds(1682, node(I_GT8S), {at(0, a, 0), at(1, nullptr, 0)}, COND_NCARRY, set_a), gt) << what;
            EXPECT_EQ(holds(1683, node(I_GT8S), {at(0, ha, 1), at(1, nullptr, 0)}, COND_NCARRY, set_a), gt) << what;
            // Offset 0 has rules of its own that read INDF2. Any other offset must go through W
            // for PLUSW2, which is why the less-than rule first has to save the operand that W
            // holds.
            for (int32_t off : {0, 5, -3}) {
                auto set_f = [&](sim_machine &m) {
                    sim_write_data(m, FRAME + off, x);
                    sim_set_w(m, w);
                };
                std::string where = what + " at " + std::to_string(off);
                std::vector<leaf_reduction> kids = {at(0, nullptr, off), at(1, nullptr, 0)};
                if (off == 0) {
                    EXPECT_EQ(holds(1680, node(I_LT8U), kids, COND_NCARRY, set_f), x < w) << where;
                    EXPECT_EQ(holds(1686, node(I_GT8U), kids, COND_NCARRY, set_f), x > w) << where;
                    EXPECT_EQ(holds(1690, node(I_EQ8), kids, COND_ZERO, set_f), x == w) << where;
                } else {
                    EXPECT_EQ(holds(1681, node(I_LT8U), kids, COND_NCARRY, set_f), x < w) << where;
                    EXPECT_EQ(holds(1691, node(I_EQ8), kids, COND_ZERO, set_f), x == w) << where;
                }
            }
        }
        // These rules compare with the constant 1, so W is no input and the loop stands outside
        // the one over w. A decrement of the byte is enough here: Z is set only when it was 1.
        for (int32_t off : {0, 5, -3}) {
            auto set_f = [&](sim_machine &m) { sim_write_data(m, FRAME + off, x); };
            std::vector<leaf_reduction> kid = {at(0, nullptr, off)};
            // The rule depends on the offset and on the side of the constant: at -3 they are 1695
            // and 1696, at 0 they are 1697 and 1698.
            int right = off == 0 ? 1697 : 1695, left = off == 0 ? 1698 : 1696;
            EXPECT_EQ(holds(right, node(I_EQ8, nullptr, cnst8(1)), kid, COND_ZERO, set_f), x == 1) << x << " at " << off;
            EXPECT_EQ(holds(left, node(I_EQ8, cnst8(1)), kid, COND_ZERO, set_f), x == 1) << x << " at " << off;
        }
    }
}

TEST_F(TraditionalCompareRules, SixteenBitsRunAsC) {
    // Besides the sign change at 0x8000, the list has 0xFF next to 0x100, where the low bytes
    // order one way and the whole values the other. A compare that lost the borrow between its
    // bytes would fail there.
    const uint32_t values[] = {0, 1, 0xFF, 0x100, 0x7FFE, 0x7FFF, 0x8000, 0x8001, 0xFF00, 0xFFFF};
    struct pair_rule {
        int rule, opcode;
        sym_record *sym_a, *sym_b;
    };
    for (uint32_t x : values) {
        for (uint32_t y : values) {
            auto set = [&](sim_machine &m) {
                // x goes to both left variables and y to both right ones, so the four near and
                // banked pairings must all give the same answer.
                for (uint32_t addr : {A_ADDR, HA_ADDR}) sim_write_data_n(m, addr, x, 2);
                for (uint32_t addr : {B_ADDR, HB_ADDR}) sim_write_data_n(m, addr, y, 2);
            };
            std::string what = std::to_string(x) + " vs " + std::to_string(y);
            // Reads the same bits as C's signed int of 16 bits: 0xFFFF is -1 and 0x8000 is -32768.
            int16_t sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y);
            const pair_rule signed_rules[] = {
                {1727, I_LT16S, a, b}, {1728, I_LT16S, ha, b}, {1730, I_LT16S, a, hb}, {1731, I_LT16S, ha, hb},
                {1750, I_GT16S, a, b}, {1751, I_GT16S, ha, b}, {1752, I_GT16S, a, hb}, {1753, I_GT16S, ha, hb},
            };
            for (const pair_rule &r : signed_rules) {
                bool expected = r.opcode == I_LT16S ? sx < sy : sx > sy;
                EXPECT_EQ(holds(r.rule, node(r.opcode), {at(0, r.sym_a, 0), at(1, r.sym_b, 0)}, COND_NCARRY, set), expected)
                    << "rule " << rule_name(r.rule).text << ": " << what;
            }
            // k < x and x > k with k the constant y.
            EXPECT_EQ(holds(1721, node(I_LT16U), {constant_leaf(y), at(1, a, 0)}, COND_NCARRY, set), y < x) << what;
            // The constant is the left operand here, so the expected relation is y < x and not x <
            // y.
            EXPECT_EQ(holds(1722, node(I_LT16U), {constant_leaf(y), at(1, ha, 0)}, COND_NCARRY, set), y < x) << what;
            EXPECT_EQ(holds(1741, node(I_GT16U), {at(0, a, 0), constant_leaf(y)}, COND_NCARRY, set), x > y) << what;
            EXPECT_EQ(holds(1742, node(I_GT16U), {at(0, ha, 0), constant_leaf(y)}, COND_NCARRY, set), x > y) << what;
            // Equality with frame operands: the frame base holds x, the slot
            // at -4 (a parameter crossing no byte) or at 6 holds y.
            for (int32_t off : {6, -4}) {
                // a and b trade values compared with the setup above: a now holds y and b holds x.
                // Each of the four rules then sets x against y, whichever side the frame operand
                // is on. The slots at 0x3FC and 0x406 do not overlap the two bytes at 0x400.
                auto set_f = [&](sim_machine &m) {
                    sim_write_data_n(m, FRAME, x, 2);
                    sim_write_data_n(m, FRAME + off, y, 2);
                    sim_write_data_n(m, A_ADDR, y, 2);
                    sim_write_data_n(m, B_ADDR, x, 2);
                };
                std::string where = what + " slot at " + std::to_string(off);
                EXPECT_EQ(holds(1762, node(I_EQ16), {at(0, nullptr, 0), at(1, a, 0)}, COND_ZERO, set_f), x == y) << where;
                EXPECT_EQ(holds(1763, node(I_EQ16), {at(0, b, 0), at(1, nullptr, off)}, COND_ZERO, set_f), x == y) << where;
                EXPECT_EQ(holds(1764, node(I_EQ16), {at(0, nullptr, 0), at(1, nullptr, off)}, COND_ZERO, set_f), x == y)
                    << where;
                EXPECT_EQ(holds(1765, node(I_EQ16), {at(0, a, 0), at(1, nullptr, 0)}, COND_ZERO, set_f), x == y) << where;
            }
        }
        auto set_w = [&](sim_machine &m) { sim_write_data_n(m, HA_ADDR, x, 2); };
        int16_t sx = static_cast<int16_t>(x);
        // W counts as an unsigned char widened to int, so 0x80 is 128 and 0xFF is 255. With x =
        // 0xFFFF the rule must find -1 < 0 true, although as unsigned numbers the order is the
        // reverse.
        for (int w : {0, 1, 0x80, 0xFF}) {
            auto set = [&](sim_machine &m) {
                set_w(m);
                sim_set_w(m, w);
            };
            EXPECT_EQ(holds(1729, node(I_LT16S), {at(0, ha, 0), at(1, nullptr, 0)}, COND_NCARRY, set), sx < w)
                << x << " < W " << w;
        }
        // A compare with zero needs only the sign bit, so this rule answers through Z clear and
        // not through the carry as the other less-than rules do.
        EXPECT_EQ(holds(1736, node(I_LT16S, nullptr, cnst(I_CNST16, 0)), {at(0, ha, 0)}, COND_NZERO, set_w), sx < 0) << x;
        // (x & k) != 0 by one byte, x in the frame at 0 and at 6 and -2.
        for (uint32_t k : {0x00FFu, 0x0080u, 0xFF00u, 0x8000u, 0x0000u}) {
            // Tells which byte of x the mask can touch. 0xFF00 and 0x8000 select the high byte,
            // and a zero mask counts as a low one, for which the result is false whatever x is.
            bool high = (k & 0xFF) == 0 && k != 0;
            for (int32_t off : {0, 6, -2}) {
                auto set_f = [&](sim_machine &m) { sim_write_data_n(m, FRAME + off, x, 2); };
                int first = off == 0 ? (high ? 1784 : 1783) : (high ? 1786 : 1785);
                for (bool const_left : {false, true}) {
                    // The rules with the constant on the left follow the same order 12 numbers
                    // later: mask 0xFF00 at offset -2 is 1786 with the constant on the right and
                    // 1798 with it on the left.
                    int rule = first + (const_left ? 12 : 0);
                    EXPECT_EQ(holds(rule, and_test(k, const_left), {at(0, nullptr, off)}, COND_NZERO, set_f), (x & k) != 0)
                        << "rule " << rule_name(rule).text << ": " << x << " & " << k << " at " << off;
                }
            }
        }
    }
}

// The 24-bit compares of a math-library value x (in the A bytes) with a
// RAM value or a constant y, and the zero tests of the A bytes.
TEST_F(TraditionalCompareRules, MathLibraryValuesRunAsC) {
    const uint32_t values[] = {0, 1, 0xFF, 0xFF00, 0x7FFFFF, 0x800000, 0x800001, 0xFFFFFF};
    for (uint32_t x : values) {
        for (uint32_t y : values) {
            // Only three bytes are written at MATH_ADDR, the width of the value, and y goes to the
            // near and the banked variable alike.
            auto set = [&](sim_machine &m) {
                sim_write_data_n(m, MATH_ADDR, x, 3);
                for (uint32_t addr : {A_ADDR, HA_ADDR}) sim_write_data_n(m, addr, y, 3);
            };
            std::string what = std::to_string(x) + " vs " + std::to_string(y);
            // 64 bits hold the signed and the unsigned reading of a 24-bit value without a change
            // of sign, so one expression can serve both: 0xFFFFFF is -1 in sx and 16777215 in ux.
            int64_t sx = sext(x, 3), sy = sext(y, 3), ux = x, uy = y;
            sym_record *math = AARGB2sym;
            // Per operator, the first rule: (math, v24ram8), (v24ram8,
            // math), (v24ram16, math), (math, v24ram16).
            struct family {
                // The four forms of an operator have consecutive numbers, so first + form must
                // keep to the order given above: 1815 + 3 is 1818, the math value on the left and
                // banked RAM on the right.
                int first, opcode;
                bool is_signed, is_gt;
            };
            for (const family &f : {family{1815, I_LT24U, false, false}, family{1841, I_LT24S, true, false},
                                    family{1859, I_GT24U, false, true}, family{1885, I_GT24S, true, true}}) {
                for (int form = 0; form < 4; form++) {
                    bool math_left = form == 0 || form == 3;
                    sym_record *other = form == 2 || form == 3 ? ha : a;
                    std::vector<leaf_reduction> kids = math_left ? std::vector{at(0, math, 0), at(1, other, 0)}
                                                                 : std::vector{at(0, other, 0), at(1, math, 0)};
                    // l and r follow the operand's side in the tree. When the math value is on the
                    // right, x moves to r and the expected relation turns with it.
                    int64_t l = math_left ? (f.is_signed ? sx : ux) : (f.is_signed ? sy : uy);
                    int64_t r = math_left ? (f.is_signed ? sy : uy) : (f.is_signed ? sx : ux);
                    EXPECT_EQ(holds(f.first + form, node(f.opcode), kids, COND_NCARRY, set), f.is_gt ? l > r : l < r)
                        << "rule " << rule_name(f.first + form).text << ": " << what;
                }
            }
            struct const_rule {
                int rule, opcode;
                bool const_left;
            };
            // const_left has to match the rule's own shape, as it decides which kid becomes the
            // constant: 1827 is x < k, while 1832 is k < x.
            for (const const_rule &c : {const_rule{1827, I_LT24U, false}, const_rule{1832, I_LT24U, true},
                                        const_rule{1871, I_GT24U, true}, const_rule{1876, I_GT24U, false},
                                        const_rule{1847, I_LT24S, false}, const_rule{1851, I_LT24S, true},
                                        const_rule{1891, I_GT24S, true}, const_rule{1895, I_GT24S, false}}) {
                bool is_signed = c.opcode == I_LT24S || c.opcode == I_GT24S;
                bool is_gt = c.opcode == I_GT24U || c.opcode == I_GT24S;
                std::vector<leaf_reduction> kids = c.const_left ? std::vector{constant_leaf(y), at(1, math, 0)}
                                                                : std::vector{at(0, math, 0), constant_leaf(y)};
                int64_t xv = is_signed ? sx : ux, kv = is_signed ? sy : uy;
                int64_t l = c.const_left ? kv : xv, r = c.const_left ? xv : kv;
                EXPECT_EQ(holds(c.rule, node(c.opcode), kids, COND_NCARRY, set), is_gt ? l > r : l < r)
                    << "rule " << rule_name(c.rule).text << ": " << what;
            }
            EXPECT_EQ(holds(1902, node(I_EQ24), {at(0, a, 0), at(1, math, 0)}, COND_ZERO, set), x == y) << what;
            EXPECT_EQ(holds(1903, node(I_EQ24), {at(0, math, 0), at(1, a, 0)}, COND_ZERO, set), x == y) << what;
            EXPECT_EQ(holds(1904, node(I_EQ24), {at(0, math, 0), at(1, ha, 0)}, COND_ZERO, set), x == y) << what;
            EXPECT_EQ(holds(1905, node(I_EQ24), {at(0, ha, 0), at(1, math, 0)}, COND_ZERO, set), x == y) << what;
            EXPECT_EQ(holds(1915, node(I_EQ24), {constant_leaf(y), at(1, math, 0)}, COND_ZERO, set), x == y) << what;
            EXPECT_EQ(holds(1920, node(I_EQ24), {at(0, math, 0), constant_leaf(y)}, COND_ZERO, set), x == y) << what;
        }
        // The top byte separates the two zero tests. With x = 0 and top = 0x80, v is 0x80000000:
        // the 24-bit test must ignore the fourth byte and find zero, the 32-bit test must find it
        // nonzero.
        for (uint32_t top : {0u, 0x80u}) {
            uint32_t v = x | (top << 24);
            auto set = [&](sim_machine &m) { sim_write_data_n(m, MATH_ADDR, v, 4); };
            // The leaf names no symbol because these rules read the math bytes by their own fixed
            // names.
            EXPECT_EQ(holds(1927, node(I_TST24), {at(0, nullptr, 0)}, COND_NZERO, set), mask(v, 3) != 0) << v;
            EXPECT_EQ(holds(2054, node(I_TST32), {at(0, nullptr, 0)}, COND_NZERO, set), v != 0) << v;
        }
    }
}

// A compare whose math-library operand stands on the left: the other
// operand's code runs first, so a routine it calls cannot overwrite the A
// bytes the compare reads (a*b < c*d + e). The same for the 32-bit rules
// shared with the extended grammar.
TEST_F(TraditionalCompareRules, MathLibraryOperandCodeComesLast) {
    const int rules[] = {1815, 1818, 1841, 1844, 1859, 1862, 1885, 1888, 1903, 1904, 1827, 1847, 1876, 1895, 1920,
                         1942, 1945, 1968, 1971, 1986, 1989, 2012, 2015, 2030, 2031, 1954, 1974, 2003, 2022, 2047};
    for (int rule : rules) {
        // One tree serves the whole list, 32-bit and constant rules included, since the rule
        // number selects the action and only the order of the kids' code is looked at.
        lines text = listing_of(rule, node(I_LT24U), {}, {at(0, AARGB2sym, 0), at(1, a, 0)});
        ASSERT_GE(text.size(), 2u) << rule_name(rule).text;
        // K1 (the A value's code) after K2, or after the constant leaf's
        // code, which is empty.
        auto k1 = std::find(text.begin(), text.end(), "OC_LABEL: K1");
        auto k2 = std::find(text.begin(), text.end(), "OC_LABEL: K2");
        // The label of the math operand must be present before its position means anything. The
        // ASSERT stops the test at once, while a wrong order below is only recorded and the
        // remaining rules still run.
        ASSERT_NE(k1, text.end()) << rule_name(rule).text;
        if (k2 != text.end()) {
            // The iterators are turned into positions so that a failure prints two indexes into
            // the listing.
            EXPECT_LT(k2 - text.begin(), k1 - text.begin()) << "rule " << rule_name(rule).text;
        }
    }
}

}  // namespace
}  // namespace codegen_test
