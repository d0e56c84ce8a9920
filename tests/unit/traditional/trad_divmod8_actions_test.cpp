// The traditional grammar's 8-bit compound division and remainder: each row
// runs one rule's actions on leaf records laid out as the reducer leaves
// them and checks the code (the leaves' own code shown as <0>, <1>) and,
// where a consumer reads it, the result's frame offset.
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

// Builds a compound assignment with a byte constant on the right, whatever the row's divisor is.
// Rules that divide by a variable or a computed value take the divisor from the second leaf
// record; the rules for constants read c from this node.
pcodell_t *assign(int op, uint32_t c = 0) {
    pcodell_t *k = pcodell_create(I_CNST8, nullptr, nullptr, {1, "t.c"});
    k->data.expr.cnst.value.value.int32 = c;
    return pcodell_create(op, pcodell_create(I_IND8RAM16, nullptr, nullptr, {1, "t.c"}), k, {1, "t.c"});
}

// One case of the tables. Since the trees differ only in operator and constant, a row gives those
// two values and check() builds the tree from them.
struct row {
    const char *what;
    int rule;
    int op;
    // The divisor's bit pattern for the constant rules, with signed values given as bytes: 0xFF is
    // -1 and 0x80 is -128. It is 0 where the divisor is an operand.
    uint32_t c;
    std::function<std::vector<attrib_record>()> leaves;
    lines expected;
    std::optional<int32_t> offset = std::nullopt;  // the result's w1 afterwards
};

// Like the core rules' fixture it offers g in access RAM and h in banked RAM, and adds records for
// bit-fields.
class TradDivMod8 : public Sequences<TraditionalCodegen> {
protected:
    void SetUp() override {
        Sequences<TraditionalCodegen>::SetUp();
        g = variable("g", NEAR_RANGE, 4);
        h = variable("h", FAR_RANGE, 4);
    }
    // Turns a copy of a record into a bit-field: pos is the lowest bit within the byte, width the
    // number of bits. The place comes from the record passed in; none() serves where a pointer
    // register or TABLAT gives it.
    static attrib_record field(attrib_record r, int pos, int width, int is_signed) {
        r.bit_offset = pos;
        r.bit_size = width;
        r.bit_signed = is_signed;
        return r;
    }
    void check(const std::vector<row> &rows) {
        for (const row &r : rows) {
            attrib_record stale{};
            // No row expects 99, so a rule that forgets to set the result's offset fails the check
            // instead of passing on a leftover 0.
            stale.offset = 99;
            EXPECT_EQ(sequence_listing(r.rule, assign(r.op, r.c), stale, r.leaves()), r.expected) << r.what;
            if (r.offset) {
                EXPECT_EQ(attrib_stack[0].offset, *r.offset) << r.what;
            }
        }
    }
    sym_record *g = nullptr, *h = nullptr;
};

// The dividend goes to __AARGB0 and the divisor to __BARGB0; the quotient returns in __AARGB0, the
// remainder in __REMB0. For a signed remainder the negf depends on bit 7 of the divisor, which
// must still be readable after the call: a computed divisor is saved in TABLAT beforehand, a
// variable or frame byte is read again where it lies. Frame offsets are loaded into W anew after
// the call, since W is not relied on to survive it.
TEST_F(TradDivMod8, ThroughTheLibrary) {
    check({
        {"signed quotient beyond offset 0: the offset loaded again after the call", 2438, I_DIV8AS, 0,
         [] { return std::vector{slot(3), none()}; },
         {"<0>", "<1>", "movlw 3", "movff PLUSW2 / __AARGB0", "call FXD0808S, 0 / FXD0808S", "movlw 3", "movff __AARGB0 / PLUSW2"}, 3},
        {"unsigned quotient at offset 0", 2471, I_DIV8AU, 0, [] { return std::vector{slot(0), none()}; },
         {"<0>", "<1>", "movff INDF2 / __AARGB0", "call FXD0808U, 0 / FXD0808U", "movff __AARGB0 / INDF2"}, 0},
        {"signed remainder of a computed divisor: its sign kept in TABLAT", 2497, I_MOD8AS, 0,
         [this] { return std::vector{at(g, 1), none()}; },
         {"<0>", "<1>", "movff g + 1 / __AARGB0", "movff __BARGB0 / TABLAT", "call FXD0808S, 0 / FXD0808S", "OC_BTFBC TABLAT+0, 7, 0 --> 2",
          "negf __REMB0, 0", "movff __REMB0 / g + 1"}},
        {"signed remainder through FSR0 by a banked variable: divisor's code first", 2502, I_MOD8AS, 0,
         [this] { return std::vector{none(), at(h, 2)}; },
         {"<1>", "<0>", "movff INDF0 / __AARGB0", "movff h + 2 / __BARGB0", "call FXD0808S, 0 / FXD0808S", "movlb high( h + 2 )",
          "OC_BTFBC h+2, 7, 1 --> 2", "negf __REMB0, 0", "movff __REMB0 / INDF0"}},
        {"signed remainder in a frame byte by a frame byte", 2512, I_MOD8AS, 0, [] { return std::vector{none(), slot(-2)}; },
         {"<1>", "<0>", "tblrd", "movff TABLAT / __AARGB0", "movlw 254", "movff PLUSW2 / __BARGB0", "call FXD0808S, 0 / FXD0808S",
          "movlw 254", "OC_BTFBC PLUSW2+0, 7, 0 --> 2", "negf __REMB0, 0", "movff __REMB0 / TABLAT", "tblwt"}},
        {"unsigned remainder in program memory", 2566, I_MOD8AU, 0, [] { return std::vector{none(), slot(4)}; },
         {"<1>", "<0>", "tblrd", "movff TABLAT / __AARGB0", "movlw 4", "movff PLUSW2 / __BARGB0", "call FXD0808U, 0 / FXD0808U",
          "movff __REMB0 / TABLAT", "tblwt"}},
    });
}

// The divisor is known, so its leaf's code is not listed and many calls vanish: / -1 is a negf, %
// -1 is always 0, and unsigned % 8 is a mask with 8 - 1 = 7. Away from offset 0 the mask and the
// offset both need W, so the byte is masked in INDF1. The sign is settled in advance too: % 3 has
// no negf, while % -128 has one without a bit test.
TEST_F(TradDivMod8, ByConstants) {
    check({
        {"signed / 1 at offset 5: nothing", 2460, I_DIV8AS, 1, [] { return std::vector{slot(5), none()}; }, {"<0>"}, 5},
        {"signed / -1 at offset 0", 2465, I_DIV8AS, 0xFF, [] { return std::vector{slot(0), none()}; },
         {"<0>", "negf INDF2, 0"}, 0},
        {"unsigned / 1 beyond offset 0: copied through INDF1 and back", 2494, I_DIV8AU, 1,
         [] { return std::vector{slot(2), none()}; },
         {"<0>", "movlw 2", "movff PLUSW2 / INDF1", "movlw 2", "movff INDF1 / PLUSW2"}, 2},
        {"unsigned % 8 beyond offset 0: masked in INDF1", 2586, I_MOD8AU, 8, [] { return std::vector{slot(2), none()}; },
         {"<0>", "movlw 2", "movff PLUSW2 / INDF1", "movlw 7", "andwf INDF1, 1, 0", "movlw 2", "movff INDF1 / PLUSW2"}, 2},
        {"unsigned % 8 at offset 0", 2585, I_MOD8AU, 8, [] { return std::vector{slot(0), none()}; },
         {"<0>", "movlw 7", "andwf INDF2, 1, 0"}, 0},
        {"signed % -1 cleared", 2552, I_MOD8AS, 0xFF, [] { return std::vector{slot(1), none()}; },
         {"<0>", "movlw 1", "clrf PLUSW2, 0"}},
        {"signed % 3", 2525, I_MOD8AS, 3, [this] { return std::vector{at(g, 0), none()}; },
         {"<0>", "movff g / __AARGB0", "movlw 3", "movwf __BARGB0, 0", "call FXD0808S, 0 / FXD0808S", "movff __REMB0 / g"}},
        {"signed % -128: no SETF, the remainder negated untested", 2532, I_MOD8AS, 0x80,
         [] { return std::vector{slot(6), none()}; },
         {"<0>", "movlw 6", "movff PLUSW2 / __AARGB0", "movlw 128", "movwf __BARGB0, 0", "call FXD0808S, 0 / FXD0808S", "negf __REMB0, 0",
          "movlw 6", "movff __REMB0 / PLUSW2"}, 6},
        {"signed % 0: the library with a zero divisor", 2545, I_MOD8AS, 0, [] { return std::vector{none(), none()}; },
         {"<0>", "movff INDF0 / __AARGB0", "clrf __BARGB0, 0", "call FXD0808S, 0 / FXD0808S", "movff __REMB0 / INDF0"}},
    });
}

// A field of 3 bits at bit 2 has the mask 7 << 2 = 28. After two rotations right its sign is bit
// 2, and iorlw 248 extends it: 101 becomes 0xFD, or -3. On the way back 227, the complement of 28,
// keeps the neighbouring bits.
TEST_F(TradDivMod8, BitFields) {
    // The new field value is saved before it is shifted and merged, in __AARGB3 or __AEXP, and
    // ends up in W as the value of the assignment, sign-extended again if the field is signed. A
    // full 8-bit field needs no rotation, and its mask for neighbouring bits is 0.
    check({
        {"signed field of 3 bits at 2 % a banked variable", 2506, I_MOD8AS, 0,
         [this] { return std::vector{field(none(), 2, 3, 1), at(h, 0)}; },
         {"<1>", "<0>", "movf INDF0, 0, 0", "andlw 28", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0", "OC_BTFBC WREG+0, 2, 0 --> 2", "iorlw 248",
          "movwf __AARGB0, 0", "movff h / __BARGB0", "call FXD0808S, 0 / FXD0808S", "movlb high( h )", "OC_BTFBC h+0, 7, 1 --> 2", "negf __REMB0, 0",
          "movf __REMB0, 0, 0", "andlw 7", "movwf __REMB0, 0", "movwf __AARGB3, 0", "rlncf __REMB0, 1, 0",
          "rlncf __REMB0, 1, 0", "movlw 227", "andwf INDF0, 0, 0", "iorwf __REMB0, 0, 0", "movwf INDF0, 0",
          "movf __AARGB3, 0, 0", "OC_BTFBC WREG+0, 2, 0 --> 2", "iorlw 248"}},
        {"unsigned field of 8 bits in program memory / a variable", 2477, I_DIV8AU, 0,
         [this] { return std::vector{field(none(), 0, 8, 0), at(h, 1)}; },
         {"<1>", "<0>", "tblrd", "movf TABLAT, 0, 0", "andlw 255", "movwf __AARGB0, 0", "movff h + 1 / __BARGB0",
          "call FXD0808U, 0 / FXD0808U", "movf __AARGB0, 0, 0", "andlw 255", "movwf __AARGB0, 0", "movwf __AEXP, 0", "movlw 0",
          "andwf TABLAT, 0, 0", "iorwf __AARGB0, 0, 0", "movwf TABLAT, 0", "tblwt", "movf __AEXP, 0, 0"}},
    });
}

}  // namespace
}  // namespace codegen_test
