// The traditional grammar's frame, chain and store rules: each row runs one
// rule's actions from the traditional action tables on leaf records laid
// out as the reducer leaves them and checks the code (the leaves' own code
// shown as <0>, <1>) and, where a consumer reads it, the result record.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "codegen/action_fixture.h"
#include "codegen/genkz.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/inst.h"
#include "options/options.h"
#include "frontend/const.h"
#include "frontend/symtbl.h"
#include "traditional_fixture.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// Kids default to null, since the rules run here directly and take their operands from leaf
// records; a tree needs kids only where an action reads something out of them, such as a constant
// or a member offset. The source position is a fixed dummy.
pcodell_t *node(int op, pcodell_t *l = nullptr, pcodell_t *r = nullptr) { return pcodell_create(op, l, r, {1, "t.c"}); }
// The bits go into the 32-bit field unchanged whatever width op names, so 0xFFFFFFFF under I_CNST8
// is stored as -1 and any narrowing seen in a result is the rule's own work.
pcodell_t *cnst(int op, uint32_t v) {
    pcodell_t *n = node(op);
    n->data.expr.cnst.value.value.int32 = v;
    return n;
}
// A store of a tree constant: the destination's indirection on the left.
pcodell_t *store_k(int mov, int ind, int cop, uint32_t v) { return node(mov, node(ind), cnst(cop, v)); }

// One case of the tables below. The tree, result and leaves are held as functions and called only
// when check() reaches the row, so every row starts from newly built nodes and records.
struct row {
    const char *what;
    int rule;
    std::function<pcodell_t *()> tree;
    // Left empty, written {} in the tables, it makes check() pass none() as the result record.
    std::function<attrib_record()> result;  // what the consumer handed down
    // Listed left to right: the first record's code prints as <0>, the second's as <1>. An
    // expected listing that begins with <1> therefore says that the rule runs the right operand's
    // code first.
    std::function<std::vector<attrib_record>()> leaves;
    lines expected;
    // Left out, the offset is not compared at all, so a row without it makes no claim about the
    // result record.
    std::optional<int32_t> offset = std::nullopt;  // the result's w1 afterwards
};

// Fixture with two four-byte variables that show both ways of addressing data memory: g is reached
// through the access bank, printed with a final 0, while h needs its bank selected with movlb
// before an instruction other than movff can name it, printed with a final 1.
class TradRules : public Sequences<TraditionalCodegen> {
protected:
    // The base fixture is set up first, then the symbols are made. Row lambdas that capture this
    // read g and h later, once both are filled in.
    void SetUp() override {
        Sequences<TraditionalCodegen>::SetUp();
        g = variable("g", NEAR_RANGE, 4);
        h = variable("h", FAR_RANGE, 4);
    }
    // The flag is a global that changes the code made for frame addresses. Clearing it here, and
    // not at the end of the test that sets it, keeps it from leaking into later tests even when
    // that test stops early.
    void TearDown() override {
        stack_multi_bank_flag = 0;
        Sequences<TraditionalCodegen>::TearDown();
    }
    // Builds the record of a constant that is not in the tree. For RELOC_CONST v carries a
    // symbol's address and goes into sym; for the other types it is cut to 32 bits and goes into
    // value. The type must match, since it decides which of the two is filled.
    static attrib_record gconst(int type, intptr_t v) {
        attrib_record r{};
        r.gcnst.type = type;
        if (type == RELOC_CONST)
            r.gcnst.sym = reinterpret_cast<sym_record *>(v);
        else
            r.gcnst.value = static_cast<int32_t>(v);
        return r;
    }
    // Runs the rows in order with expectations that do not stop the test, so one wrong row does
    // not hide the next. The row's description is the only thing that identifies it in a failure
    // message.
    void check(const std::vector<row> &rows) {
        for (const row &r : rows) {
            // The record the rule sees as its destination, for rules that write into a place
            // chosen by their consumer.
            attrib_record result = r.result ? r.result() : none();
            EXPECT_EQ(sequence_listing(r.rule, r.tree(), result, r.leaves()), r.expected) << r.what;
            if (r.offset) {
                // Entry 0 holds the result of the sequence just run. It has to be read before the
                // next row, whose run overwrites it.
                EXPECT_EQ(attrib_stack[0].offset, *r.offset) << r.what;
            }
        }
    }
    sym_record *g = nullptr, *h = nullptr;
};

// PLUSW2 addresses FSR2 plus W as a signed byte, so loading the offset destroys a value held in W.
// That value is parked in INDF1 first, and a slot-to-slot copy goes through INDF1 because both
// ends need W. Offset 0 is INDF2 and needs no W. The offset prints as an unsigned byte: -2 becomes
// 256 - 2 = 254.
TEST_F(TradRules, EightBitFrameStores) {
    auto mov = [] { return node(I_MOV8); };
    // The offset checked last tells which slot the result names, and that depends on the rule:
    // storing slot 1 into slot 4 by rule 266 leaves 1, the source, while a slot stored into offset
    // 0 by rule 248 leaves 0, the destination.
    check({
        {"W into offset 5 parks in INDF1", 258, mov, {}, [] { return std::vector{slot(5), none()}; },
         {"<0>", "<1>", "movwf INDF1, 0", "movlw 5", "movff INDF1 / PLUSW2"}, 5},
        {"W into offset 0", 240, mov, {}, [] { return std::vector{slot(0), none()}; }, {"<0>", "<1>", "movwf INDF2, 0"}, 0},
        {"access byte into a parameter byte", 259, mov, {}, [this] { return std::vector{slot(-2), at(g, 1)}; },
         {"<0>", "<1>", "movlw 254", "movff g + 1 / PLUSW2"}, -2},
        {"offset 0 into offset 3", 264, mov, {}, [] { return std::vector{slot(3), slot(0)}; },
         {"<0>", "<1>", "movlw 3", "movff INDF2 / PLUSW2"}, 3},
        {"slot to slot through INDF1, the source named", 266, mov, {}, [] { return std::vector{slot(4), slot(1)}; },
         {"<0>", "<1>", "movlw 1", "movff PLUSW2 / INDF1", "movlw 4", "movff INDF1 / PLUSW2"}, 1},
        {"a slot into offset 0", 248, mov, {}, [] { return std::vector{slot(0), slot(7)}; },
         {"<0>", "<1>", "movlw 7", "movff PLUSW2 / INDF2"}, 0},
        {"offset 0 assigned to itself", 247, mov, {}, [] { return std::vector{slot(0), slot(0)}; }, {"<0>", "<1>"}, 0},
        {"program memory into a slot", 269, mov, {}, [] { return std::vector{slot(2), none()}; },
         {"<0>", "<1>", "tblrd", "movlw 2", "movff TABLAT / PLUSW2"}, 2},
        {"a slot through FSR0, the value first", 279, mov, {}, [] { return std::vector{none(), slot(6)}; },
         {"<1>", "<0>", "movlw 6", "movff PLUSW2 / INDF0"}},
        {"a slot into program memory", 291, mov, {}, [] { return std::vector{none(), slot(6)}; },
         {"<1>", "<0>", "movlw 6", "movff PLUSW2 / TABLAT", "tblwt"}},
        {"0 at offset 0", 256, [] { return store_k(I_MOV8, I_IND8RAM16, I_CNST8, 0); }, {}, [] { return std::vector{slot(0)}; },
         {"<0>", "clrf INDF2, 0"}},
        {"0xFF at offset 4", 273, [] { return store_k(I_MOV8, I_IND8RAM16, I_CNST8, 0xFF); }, {},
         [] { return std::vector{slot(4)}; }, {"<0>", "movlw 4", "setf PLUSW2, 0"}},
    });
}

TEST_F(TradRules, GeneralConstantIntoAByteSlot) {
    // The value's code comes first; 0 and 0xFF need no W for the byte, offset
    // 1 is reached from FSR2 + 1, any other byte waits in PRODL.
    auto mov = [] { return node(I_MOV8); };
    // Only the low byte decides the form: 0x1FF ends in 0xFF and takes the setf path. At offset 1
    // the movf on POSTINC2 moves FSR2 up one, which leaves W free for the value 0x34 = 52, and the
    // store through POSTDEC2 brings FSR2 back.
    check({
        {"0xFF", 271, mov, {}, [] { return std::vector{slot(1), gconst(INT_CONST, 0x1FF)}; },
         {"<1>", "<0>", "movlw 1", "setf PLUSW2, 0"}},
        {"0", 271, mov, {}, [] { return std::vector{slot(3), gconst(INT_CONST, 0)}; }, {"<1>", "<0>", "movlw 3", "clrf PLUSW2, 0"}},
        {"offset 1", 271, mov, {}, [] { return std::vector{slot(1), gconst(INT_CONST, 0x34)}; },
         {"<1>", "<0>", "movf POSTINC2, 1, 0", "movlw 52", "movwf POSTDEC2, 0"}},
        {"an address at offset 1", 271, mov, {}, [this] { return std::vector{slot(1), gconst(RELOC_CONST, address_of(h))}; },
         {"<1>", "<0>", "movf POSTINC2, 1, 0", "movlw h", "movwf POSTDEC2, 0"}},
        {"another offset", 271, mov, {}, [] { return std::vector{slot(3), gconst(INT_CONST, 0x34)}; },
         {"<1>", "<0>", "movlw 52", "movwf PRODL, 0", "movlw 3", "movff PRODL / PLUSW2"}},
        {"a float's low pattern byte through W at offset 0", 254, mov, {},
         [] { return std::vector{slot(0), gconst(FLOAT_CONST, 0x3F800001)}; }, {"<1>", "<0>", "movlw 1", "movwf INDF2, 0"}},
    });
}

// FSR2 must end where it began, since later frame accesses count from it. For offset 1 the walk is
// base to 1, store and go to 2, store and go back to 1, then the last movf returns to base. Other
// offsets load W anew for either byte and leave FSR2 alone.
TEST_F(TradRules, SixteenBitFrameStores) {
    auto mov = [] { return node(I_MOV16); };
    // In the copy from slot 4 to offset 0 one movlw serves both bytes: the first read is at base +
    // 4, and after POSTINC2 has moved FSR2 the same W of 4 reaches base + 5. Between two slots
    // away from offset 0 both ends need W, so the value waits in PRODL and PRODH. For h no movlb
    // appears because movff carries a full address.
    check({
        {"offset 0 walks FSR2 up and back", 332, mov, {}, [this] { return std::vector{slot(0), at(g, 0)}; },
         {"<0>", "<1>", "movff g / POSTINC2", "movff g + 1 / POSTDEC2"}, 0},
        {"offset 1 from FSR2 + 1", 350, mov, {}, [this] { return std::vector{slot(1), at(g, 2)}; },
         {"<0>", "<1>", "movf POSTINC2, 1, 0", "movff g + 2 / POSTINC2", "movff g + 3 / POSTDEC2", "movf POSTDEC2, 1, 0"}, 1},
        {"another offset", 350, mov, {}, [this] { return std::vector{slot(4), at(g, 0)}; },
         {"<0>", "<1>", "movlw 4", "movff g / PLUSW2", "movlw 5", "movff g + 1 / PLUSW2"}, 4},
        {"a slot into offset 0 keeps W while FSR2 moves", 338, mov, {}, [] { return std::vector{slot(0), slot(4)}; },
         {"<0>", "<1>", "movlw 4", "movff PLUSW2 / POSTINC2", "movff PLUSW2 / POSTDEC2"}, 0},
        {"slot to slot through PRODH:PRODL", 356, mov, {}, [] { return std::vector{slot(6), slot(2)}; },
         {"<0>", "<1>", "movlw 2", "movff PLUSW2 / PRODL", "movlw 3", "movff PLUSW2 / PRODL + 1", "movlw 6",
          "movff PRODL / PLUSW2", "movlw 7", "movff PRODL + 1 / PLUSW2"},
         2},
        {"offset 0 assigned to itself", 337, mov, {}, [] { return std::vector{slot(0), slot(0)}; }, {"<0>", "<1>"}, 0},
        {"W zero-extended at offset 0", 330, mov, {}, [] { return std::vector{slot(0), none()}; },
         {"<0>", "<1>", "movwf POSTINC2, 0", "clrf POSTDEC2, 0"}},
        {"through FSR0 into a slot", 357, mov, {}, [] { return std::vector{slot(2), none()}; },
         {"<0>", "<1>", "movlw 2", "movff POSTINC0 / PLUSW2", "movlw 3", "movff POSTDEC0 / PLUSW2"}},
        {"program memory into offset 0", 342, mov, {}, [] { return std::vector{slot(0), none()}; },
         {"<0>", "<1>", "tblrdpostinc", "movff TABLAT / POSTINC2", "tblrdpostdec", "movff TABLAT / POSTDEC2"}},
        {"offset 0 into program memory", 389, mov, {}, [] { return std::vector{none(), slot(0)}; },
         {"<1>", "<0>", "movff POSTINC2 / TABLAT", "tblwtpostinc", "movff POSTDEC2 / TABLAT", "tblwtpostdec"}},
        {"a slot into a banked variable needs no bank", 319, mov, {}, [this] { return std::vector{at(h, 0), slot(3)}; },
         {"<0>", "<1>", "movlw 3", "movff PLUSW2 / h", "movlw 4", "movff PLUSW2 / h + 1"}, 3},
        {"offset 0 into access RAM", 303, mov, {}, [this] { return std::vector{at(g, 0), slot(0)}; },
         {"<0>", "<1>", "movff POSTINC2 / g", "movff POSTDEC2 / g + 1"}, 0},
    });
}

TEST_F(TradRules, SixteenBitConstantsIntoSlots) {
    // Returns a tree builder that holds its own copy of k, so the builder can outlive the call
    // that made it.
    auto k16 = [](uint32_t k) { return [k] { return store_k(I_MOV16, I_IND16RAM16, I_CNST16, k); }; };
    auto at2 = [] { return std::vector{slot(2)}; };
    auto at0 = [] { return std::vector{slot(0)}; };
    // The two bytes are judged apart: 0 becomes clrf, 0xFF becomes setf, and another value needs a
    // register. In 0x12FF the low byte is set directly, while the high byte 0x12 = 18 passes
    // through PRODL because W must hold the offset 3. These rules print negative offsets with
    // their sign, -4 and -3, where the byte stores print 254 for -2.
    check({
        {"0x12FF at offset 2", 351, k16(0x12FF), {}, at2,
         {"<0>", "movlw 2", "setf PLUSW2, 0", "movlw 18", "movwf PRODL, 0", "movlw 3", "movff PRODL / PLUSW2"}, 2},
        {"the offsets as they are", 351, k16(0), {}, [] { return std::vector{slot(-4)}; },
         {"<0>", "movlw -4", "clrf PLUSW2, 0", "movlw -3", "clrf PLUSW2, 0"}},
        {"0x00FF at offset 0", 347, k16(0x00FF), {}, at0, {"<0>", "setf POSTINC2, 0", "clrf POSTDEC2, 0"}},
        {"0xFF00 at offset 0", 348, k16(0xFF00), {}, at0, {"<0>", "clrf POSTINC2, 0", "setf POSTDEC2, 0"}},
        {"0xFFFF at offset 2", 371, k16(0xFFFF), {}, at2, {"<0>", "movlw 2", "setf PLUSW2, 0", "movlw 3", "setf PLUSW2, 0"}},
        {"a low byte in W at offset 0", 345, k16(0x0042), {}, at0, {"<0>", "movlw 66", "movwf POSTINC2, 0", "clrf POSTDEC2, 0"}},
        {"a general constant at offset 0", 344, [] { return node(I_MOV16); }, {},
         [] { return std::vector{slot(0), gconst(INT_CONST, 0x1234)}; },
         {"<1>", "<0>", "movlw 52", "movwf POSTINC2, 0", "movlw 18", "movwf POSTDEC2, 0"}},
        {"a general constant through FSR0", 367, [] { return node(I_MOV16); }, {},
         [] { return std::vector{slot(3), gconst(INT_CONST, 0xFF00)}; },
         {"<1>", "<0>", "movf FSR2L, 0, 0", "addlw 3", "movwf FSR0L, 0", "movff FSR2H / FSR0H", "clrf POSTINC0, 0",
          "setf POSTDEC0, 0"}},
    });
    // With the flag set, FSR2L plus the offset may carry into the high byte. For FSR2 = 0x02FE and
    // offset 3 the low byte becomes 0x01 with carry, and the addwfc turns 0x02 into 0x03, giving
    // 0x0301. The movwf, movff and movlw between the two additions leave the carry as it was.
    stack_multi_bank_flag = 1;
    check({{"the carry into FSR0H when the stack spans banks", 367, [] { return node(I_MOV16); }, {},
            [] { return std::vector{slot(3), gconst(INT_CONST, 0)}; },
            {"<1>", "<0>", "movf FSR2L, 0, 0", "addlw 3", "movwf FSR0L, 0", "movff FSR2H / FSR0H", "movlw 0",
             "addwfc FSR0H, 1, 0", "clrf POSTINC0, 0", "clrf POSTDEC0, 0"}}});
}

// Rules 256 and 369 hold only for certain constants, and their actions test the constant again.
// Rule 256 clears the byte, so reaching it with 1 would store the wrong value; it must stop the
// compiler instead.
TEST_F(TradRules, ConstantConditionsAreChecked) {
    EXPECT_DEATH(sequence_listing(256, store_k(I_MOV8, I_IND8RAM16, I_CNST8, 1), none(), {slot(0)}),
                 "Internal compiler error");
    // The death tests run the statement in a child process, so the state left by the aborted
    // sequence does not reach this one.
    EXPECT_DEATH(sequence_listing(369, store_k(I_MOV16, I_IND16RAM16, I_CNST16, 0xFFFF), none(), {slot(2)}),
                 "Internal compiler error");
}

// The slot holds a pointer, not the data: its two bytes are first copied into FSR0, and the 16-bit
// zero is then stored at the member's offset from there.
TEST_F(TradRules, MemberOfAStructureInTheFrameClearedThroughItsPointer) {
    // The member offset travels in the tree, in the I_MEMBERRAM16 node, while the leaf record
    // gives only the slot of the pointer. Both are needed to form the address.
    auto tree = [](int32_t m) {
        return [m] {
            pcodell_t *member = node(I_MEMBERRAM16, node(I_INDXRAM16));
            member->data.expr.member.offset = m;
            return node(I_MOV16, node(I_IND16RAM16, member), cnst(I_CNST16, 0));
        };
    };
    // Rule 361 drops the offset for member 0 and walks FSR0 up and back; for member 4 it loads W
    // with 4 and then 5. Rule 362, for a pointer at offset 0, uses the W form even for member 0.
    check({
        {"member 0", 361, tree(0), {}, [] { return std::vector{slot(2)}; },
         {"<0>", "movlw 2", "movff PLUSW2 / FSR0L", "movlw 3", "movff PLUSW2 / FSR0L + 1", "clrf POSTINC0, 0",
          "clrf POSTDEC0, 0"}},
        {"member 4", 361, tree(4), {}, [] { return std::vector{slot(2)}; },
         {"<0>", "movlw 2", "movff PLUSW2 / FSR0L", "movlw 3", "movff PLUSW2 / FSR0L + 1", "movlw 4", "clrf PLUSW0, 0",
          "movlw 5", "clrf PLUSW0, 0"}},
        {"pointer at offset 0", 362, tree(0), {}, [] { return std::vector{slot(0)}; },
         {"<0>", "movff POSTINC2 / FSR0L", "movff POSTDEC2 / FSR0L + 1", "movlw 0", "clrf PLUSW0, 0", "movlw 1",
          "clrf PLUSW0, 0"}},
    });
}

// The value is computed first and lies in W, which the address code may overwrite. It is therefore
// pushed through POSTINC1 before <0> and fetched afterwards: the movf on POSTDEC1 only steps FSR1
// back, and INDF1 then yields the byte. One step up and one down leave the software stack level.
TEST_F(TradRules, WStoredThroughFsr0IsSavedOnTheSoftwareStack) {
    check({{"byte", 281, [] { return node(I_MOV8); }, {}, [] { return std::vector{none(), none()}; },
            {"<1>", "movwf POSTINC1, 0", "<0>", "movf POSTDEC1, 1, 0", "movf INDF1, 0, 0", "movwf INDF0, 0"}}});
    // The push and pop around <0> must not be reported as stack use either.
    EXPECT_TRUE(stack_deltas().empty()) << "the traditional build records no stack usage";
}

// Here the result record matters as an input: it names the place the bytes are copied to. Rows
// without one load fixed registers, W or the library's argument registers.
TEST_F(TradRules, FrameValuesIntoPlacesAndMathOperands) {
    // Unlike the other leaf functions, this one receives a finished record, built while the table
    // is being built, and hands out copies of it.
    auto leaf = [](attrib_record r) { return [r] { return std::vector{r}; }; };
    auto ind16 = [] { return node(I_IND16RAM16); };
    // A two-byte value at -1 straddles the frame base: its first byte needs W = 255, its second is
    // at offset 0 and uses INDF2. The float walk takes three steps up, one down with the last byte
    // and two more down, back to base. In the carry row clrf changes only the zero flag, so the
    // carry set by <0> survives until addwfc adds it to the cleared high byte.
    check({
        {"16 bits at offset 0 into a banked destination", 200, ind16, [this] { return at(h, 0); }, leaf(slot(0)),
         {"<0>", "movff INDF2 / h", "movlw 1", "movff PLUSW2 / h + 1"}},
        {"a parameter's bytes", 200, ind16, [this] { return at(h, 0); }, leaf(slot(-1)),
         {"<0>", "movlw 255", "movff PLUSW2 / h", "movff INDF2 / h + 1"}},
        {"offset 0 walked", 199, ind16, [this] { return at(h, 0); }, leaf(slot(0)),
         {"<0>", "movff POSTINC2 / h", "movff POSTDEC2 / h + 1"}},
        {"no bytes for an empty aggregate", 203, ind16,
         [this] {
             attrib_record r = at(h, 0);
             // The number of bytes to copy comes from the destination record, so a size of 0
             // leaves just the leaf's own code.
             r.size = 0;
             return r;
         },
         leaf(slot(3)), {"<0>"}},
        {"a byte always through W", 198, ind16, [this] { return at(h, 1); }, leaf(slot(0)),
         {"<0>", "movlw 0", "movff PLUSW2 / h + 1"}},
        {"A operand from a parameter, offsets whole", 161, ind16, {}, leaf(slot(-2)),
         {"<0>", "movlw -2", "movff PLUSW2 / __AARGB1", "movlw -1", "movff PLUSW2 / __AARGB1 + 1"}},
        {"a float A operand at offset 0", 166, ind16, {}, leaf(slot(0)),
         {"<0>", "movff POSTINC2 / __AARGB2", "movff POSTINC2 / __AARGB2 + 1", "movff POSTINC2 / __AARGB2 + 2",
          "movff POSTDEC2 / __AARGB2 + 3", "movf POSTDEC2, 1, 0", "movf POSTDEC2, 1, 0"}},
        {"A operand behind a frame pointer", 162, ind16, {}, leaf(slot(3)),
         {"<0>", "movlw 3", "movff PLUSW2 / FSR0L", "movlw 4", "movff PLUSW2 / FSR0L + 1", "movff POSTINC0 / __AARGB1",
          "movff POSTDEC0 / __AARGB1 + 1"}},
        {"A operand from program memory", 157, ind16, {}, leaf(none()),
         {"<0>", "tblrdpostinc", "movff TABLAT / __AARGB3", "tblrdpostinc", "movff TABLAT / __AARGB3 + 1", "tblrdpostinc",
          "movff TABLAT / __AARGB3 + 2", "tblrd", "movff TABLAT / __AARGB3 + 3"}},
        {"B operand from banked RAM", 152, ind16, {}, [this] { return std::vector{at(h, 2)}; },
         {"<0>", "movff h + 2 / __BARGB1", "movff h + 3 / __BARGB1 + 1"}, 0},
        {"W and Z from offset 0", 134, ind16, {}, leaf(slot(0)), {"<0>", "movf INDF2, 0, 0"}},
        {"W and Z from a slot", 135, ind16, {}, leaf(slot(9)), {"<0>", "movlw 9", "movf PLUSW2, 0, 0"}},
        {"the carry as the high byte", 184, ind16, [this] { return at(g, 2); }, leaf(none()),
         {"<0>", "movwf g + 2, 0", "clrf g + 3, 0", "movlw 0", "addwfc g + 3, 1, 0"}},
    });
}

// Two kinds of check share this test: the code that loads a constant into the A argument, and the
// register that a result record names after a library call.
TEST_F(TradRules, MathConstantsAndResults) {
    auto k = [](uint32_t v) { return [v] { return cnst(I_CNST16, v); }; };
    // The constant sits in the node itself, so these rules have no operand records.
    auto no_leaves = [] { return std::vector<attrib_record>{}; };
    // Low and high byte choose their instruction separately, as 0x00FF shows with one setf and one
    // clrf. For 0x1234 the low byte 0x34 = 52 goes first, to the lower address.
    check({
        {"0", 164, k(0), {}, no_leaves, {"clrf __AARGB1, 0", "clrf __AARGB1 + 1, 0"}},
        {"0xFFFF", 164, k(0xFFFF), {}, no_leaves, {"setf __AARGB1, 0", "setf __AARGB1 + 1, 0"}},
        {"0x00FF", 164, k(0x00FF), {}, no_leaves, {"setf __AARGB1, 0", "clrf __AARGB1 + 1, 0"}},
        {"0x1234", 164, k(0x1234), {}, no_leaves, {"movlw 52", "movwf __AARGB1, 0", "movlw 18", "movwf __AARGB1 + 1, 0"}},
    });
    // The leaf carries no register symbol that matters; the rules must put their own into the
    // result.
    std::vector<attrib_record> kid{slot(0)};
    // The listing is dropped on purpose, because only the record left in entry 0 is of interest.
    sequence_listing(180, node(I_NOP), none(), kid);
    EXPECT_EQ(attrib_stack[0].sym, REMB3sym) << "a 32-bit remainder from its low byte";
    sequence_listing(172, node(I_NOP), none(), kid);
    EXPECT_EQ(attrib_stack[0].sym, AARGB3sym) << "the low 16 bits of a 32-bit A value";
    EXPECT_EQ(attrib_stack[0].offset, 0);
}

// Constants go into the record as unsigned values of their width, even when the type is signed: an
// 8-bit -1 reads as 255 and a 16-bit one as 65535. The 24-bit rule does not narrow, so the full
// word comes through as -1.
TEST_F(TradRules, ConstantsAreNeverSignExtended) {
    auto signed_k = [](int op, uint32_t v) {
        pcodell_t *n = cnst(op, v);
        // A signed type is what makes this a real check, since sign extension would be expected
        // from it if the rule looked at the type.
        n->type = type_copy(int_type);
        return n;
    };
    sequence_listing(112, signed_k(I_CNST8, 0xFFFFFFFF), none(), {});
    EXPECT_EQ(attrib_stack[0].icnst, 255);
    sequence_listing(113, signed_k(I_CNST16, 0xFFFFFFFF), none(), {});
    EXPECT_EQ(attrib_stack[0].icnst, 65535);
    sequence_listing(114, signed_k(I_CNST24, 0xFFFFFFFF), none(), {});
    EXPECT_EQ(attrib_stack[0].icnst, -1) << "the stored word whole";
}

// A frame address is FSR2 plus an offset, delivered as a 16-bit value. The first part checks how a
// symbol becomes a record, the table how a record becomes code.
TEST_F(TradRules, FrameAddresses) {
    sym_record *param = variable("param");
    // The symbol's frame offset is the only input of rule 2064; a negative one stands for a
    // parameter, below the frame base.
    param->data.var.offset = -2;
    pcodell_t *leaf = node(I_IDSTK);
    leaf->data.expr.var.sym = param;
    sequence_listing(2064, leaf, none(), {});
    EXPECT_EQ(attrib_stack[0].offset, -2);
    // A null symbol marks the record as frame-relative, so the offset counts from FSR2 and not
    // from a variable.
    EXPECT_EQ(attrib_stack[0].sym, nullptr);
    // These nodes name no symbol, because the rules in the table take the offset from the leaf
    // record.
    auto id = [] { return node(I_IDSTK); };
    // A negative offset is added as 16 bits, -3 being 0xFFFD. With FSR2 = 0x0201 the low sum is
    // 0xFE without carry and 0x02 + 0xFF gives 0x01, so the address is 0x01FE. With 0x0205 the low
    // sum carries and the high byte stays 0x02. A positive offset with the stack in one bank
    // copies FSR2H unchanged.
    check({
        {"FSR2 itself", 2080, id, [this] { return at(h, 0); }, [] { return std::vector{slot(0)}; },
         {"<0>", "movff FSR2L / h", "movff FSR2L + 1 / h + 1"}},
        {"a local in one bank", 2081, id, [this] { return at(g, 0); }, [] { return std::vector{slot(5)}; },
         {"<0>", "movf FSR2L, 0, 0", "addlw 5", "movwf g, 0", "movff FSR2H / g + 1"}},
        {"a parameter borrows from the high byte", 2081, id, [this] { return at(g, 0); }, [] { return std::vector{slot(-3)}; },
         {"<0>", "movf FSR2L, 0, 0", "addlw 253", "movwf g, 0", "movlw 255", "addwfc FSR2H, 0, 0", "movwf g + 1, 0"}},
    });
}

// An initialiser is a chain of one-byte items stored at rising addresses, and the destination's
// kind decides how each store is addressed.
TEST_F(TradRules, AutomaticAggregatesInitialised) {
    // The target is the symbol whose address is stored, chosen different from the destination so
    // that the two cannot be confused in the listing.
    auto init = [this](sym_record *target) {
        return [this, target] {
            pcodell_t *p = node(I_INITX);
            // Four items for four bytes: one for clrf, one for setf, one that needs W, and one
            // byte of an address, which prints as the high part of target + 1.
            p->data.expr.init = value_item(0, value_item(0xFF, value_item(0x12, address_item(target, 1, 1))));
            return p;
        };
    };
    // For h the single movlb holds for all four stores, since nothing between them changes the
    // bank. In the frame FSR0 is set to FSR2 + 2 once and then advances with each store, which
    // keeps W free for the values and leaves FSR2 unmoved.
    check({
        {"access RAM", 7, init(h), {}, [this] { return std::vector{at(g, 0)}; },
         {"<0>", "clrf g, 0", "setf g + 1, 0", "movlw 18", "movwf g + 2, 0", "movlw high( h + 1 )", "movwf g + 3, 0"}},
        {"banked RAM, one bank selection", 8, init(g), {}, [this] { return std::vector{at(h, 0)}; },
         {"<0>", "movlb high( h )", "clrf h, 1", "setf h + 1, 1", "movlw 18", "movwf h + 2, 1", "movlw high( g + 1 )",
          "movwf h + 3, 1"}},
        {"the frame through FSR0, address bytes too", 6, init(g), {}, [] { return std::vector{slot(2)}; },
         {"<0>", "movf FSR2L, 0, 0", "addlw 2", "movwf FSR0L, 0", "movff FSR2L + 1 / FSR0L + 1", "clrf POSTINC0, 0",
          "setf POSTINC0, 0", "movlw 18", "movwf POSTINC0, 0", "movlw high( g + 1 )", "movwf POSTINC0, 0"}},
    });
}

// The value of a sequence is its right operand, so no code is added to the two leaves and only the
// record differs. Slot 9 is given to both rules: rule 41 still answers 0, a fixed offset, while
// rule 43 hands on the 9.
TEST_F(TradRules, SequencesOfFrameOperands) {
    auto right = [] { return node(I_RIGHT); };
    check({
        {"offset-0 form names offset 0", 41, right, {}, [] { return std::vector{none(), slot(9)}; }, {"<0>", "<1>"}, 0},
        {"a slot's offset passes", 43, right, {}, [] { return std::vector{none(), slot(9)}; }, {"<0>", "<1>"}, 9},
    });
}

// What the generated code of a traditional compilation may not hold.
TEST(TradExtendedInstructions, Recognised) {
    // The indexed forms take a literal offset from FSR2 in place of a file register, and PUSHL and
    // SUBULNK exist only in the extended instruction set. An access through INDF2 also reaches the
    // frame, but is an ordinary instruction.
    EXPECT_TRUE(inst_is_extended_only(ikz_MOVWF_idx(3)));
    EXPECT_TRUE(inst_is_extended_only(ikz_opWF_idx(ADDWF, 1, 0)));
    EXPECT_TRUE(inst_is_extended_only(ikz_PUSHL(1)));
    EXPECT_TRUE(inst_is_extended_only(ikz_SUBULNK(1)));
    EXPECT_FALSE(inst_is_extended_only(ikz_MOVLW(3)));
    EXPECT_FALSE(inst_is_extended_only(ikz_MOVWF(INDF2sym, 0, 0)));
    // The same instruction was recognised above, so the flag set below is the only thing that can
    // change the answer.
    inst_t *asm_literal = ikz_MOVWF_idx(3);
    asm_literal->from_inline_asm = 1;
    EXPECT_FALSE(inst_is_extended_only(asm_literal)) << "in-line assembly names addresses as it likes";
}

// Separate fixture for a test that drives the real reducer with action tables of its own.
class TradReducer : public TraditionalCodegen {
protected:
    // The reducer's tables are put back before the base fixture is torn down, so that later tests
    // do not run the action installed here.
    void TearDown() override {
        reduce_reset_for_tests();
        TraditionalCodegen::TearDown();
    }
};

// Indexed directly by rule number, hence the extra entry. Static storage starts it out zeroed, so
// a rule has no action until a test gives it one.
rule_action s_post[KZ_RULE_COUNT + 1];

// Checks the guard inside the reducer itself: an extended instruction produced by any action must
// stop the compilation and name the rule responsible.
TEST_F(TradReducer, ARuleEmittingAnExtendedInstructionStops) {
    static const rule_action none_tbl[KZ_RULE_COUNT + 1] = {};
    // The action replaces the result's code with one indexed clrf, the smallest sequence the guard
    // has to refuse.
    s_post[5] = [](pcodell_t *) { result_rec()->ilist = ocodeInst(ikz_CLRF_idx(2), {1, "t.c"}); };
    reduce_set_action_tables_for_tests(none_tbl, none_tbl, s_post);
    pcodell_t *nop = node(I_NOP);
    // Labelling records which rules match the node and must come before the reduction, which
    // follows those choices.
    _label(nop);
    // The parentheses are escaped because the expected message is a regular expression.
    EXPECT_DEATH(sReduce(nop, 1), "rule T5 \\(stmt: I_NOP\\) emits the extended instruction 'clrf 2, 0'");
}

}  // namespace
}  // namespace codegen_test
