// The basic emission idioms and the address loaders.
#include "codegen_fixture.h"

#include <functional>

#include "codegen/genkzptr.h"
#include "codegen/genlayer.h"
#include "common/alloc.h"
#include "translate/trnkz_init.h"

namespace codegen_test {
namespace {

// Checks the instruction lists built by the emission helpers against their expected listing text.
// A row pairs a callable that emits code with the lines it must print and the stack deltas it must
// record, and Idioms::check runs one row at a time. Because the callable runs only inside check,
// it sees the adjustment list just cleared there and whatever global switches, such as lfsr_valid,
// the test has set by then. Relocations that the text does not show, the trimming of pointer steps
// and the bit helpers are checked directly on nodes and values.
struct idiom_case {
    const char *what;
    std::function<ocode_t *()> code;
    lines expected;
    std::vector<int> deltas;
};

class Idioms : public Codegen {
protected:
    void SetUp() override {
        Codegen::SetUp();
        g = variable("g");
        h = variable("h", FAR_RANGE, 4);
        // Made by the same call as g and different only in its name, yet okzLoadScnEndFSR takes
        // this symbol and stops on g, so the name is what marks a section.
        section = variable(".sec");
    }
    void check(const idiom_case &c) {
        // Empties the adjustment list, so that deltas recorded by an earlier row cannot be counted
        // against this one.
        StkAdjListStartPtr = StkAdjListPtr = nullptr;
        ocode_t *code = c.code();
        EXPECT_EQ(listing(code), c.expected) << c.what;
        EXPECT_EQ(stack_deltas(), c.deltas) << c.what;
        // The listing does not print positions, so each node is checked for the position the row
        // passed in. A helper that drops it on one instruction of several fails here; an empty
        // list passes.
        for (ocode_t *n = code; n; n = n->next) {
            EXPECT_EQ(n->pos.line, 1) << c.what;
            EXPECT_STREQ(n->pos.file, "t.c") << c.what;
        }
        node_count(code);
    }
    sym_record *g = nullptr;
    sym_record *h = nullptr;
    sym_record *section = nullptr;
};

TEST_F(Idioms, MovesBetweenRegistersWAndFrameSlots) {
    // A lambda cannot capture a data member by name, so the members are copied into locals that
    // the rows capture by value.
    sym_record *g = this->g, *h = this->h;
    // Slot 0 is reached through INDF2, while a slot n above 0 takes movlw n and PLUSW2. That movlw
    // overwrites W, so storing W in slot 4 parks it in INDF1 first and lets movff fetch it from
    // there. Two slots from 0 step with POSTINC2 and back with POSTDEC2, which leaves FSR2 where
    // it was. The last argument of okzLoadW asks for the bank select: g with 1 gets a movlb, g
    // with 0 does not, and INDF0 gets none even with 1.
    const idiom_case cases[] = {
        {"movwf", [g] { return okzMovWF(g, 1, 0, {1, "t.c"}); }, {"movwf g + 1, 1"}, {}},
        {"banksel", [g] { return okzBanksel(g, 2, {1, "t.c"}); }, {"movlb high( g + 2 )"}, {}},
        {"three byte copies", [g, h] { return okzMovFFX(3, g, 0, h, 4, {1, "t.c"}); },
         {"movff g / h + 4", "movff g + 1 / h + 5", "movff g + 2 / h + 6"}, {}},
        {"no byte copies", [g, h] { return okzMovFFX(0, g, 0, h, 0, {1, "t.c"}); }, {}, {}},
        {"movss", [] { return okzMovSS(1, 0x102, {1, "t.c"}); }, {"movss 1 / 2"}, {}},
        {"movsf", [g] { return okzMovSF(3, g, 1, {1, "t.c"}); }, {"movsf 3 / g + 1"}, {}},
        {"W from INDF0", [] { return okzLoadW(INDF0sym, 5, 1, {1, "t.c"}); }, {"movf INDF0, 0, 0"}, {}},
        {"W from program memory", [] { return okzLoadW(TBLPTRLsym, 2, 1, {1, "t.c"}); },
         {"tblrd", "movf TABLAT, 0, 0"}, {}},
        {"W from slot 0", [] { return okzLoadW(INDF2sym, 0, 1, {1, "t.c"}); }, {"movf INDF2, 0, 0"}, {}},
        {"W from slot 3", [] { return okzLoadW(INDF2sym, 3, 0, {1, "t.c"}); }, {"movlw 3", "movf PLUSW2, 0, 0"}, {}},
        {"W from a banked byte", [g] { return okzLoadW(g, 1, 1, {1, "t.c"}); },
         {"movlb high( g + 1 )", "movf g + 1, 0, 1"}, {}},
        {"W from an unbanked byte", [g] { return okzLoadW(g, 0, 0, {1, "t.c"}); }, {"movf g, 0, 1"}, {}},
        {"W to slot 0", [] { return okzMoveWToStack(0, {1, "t.c"}); }, {"movwf INDF2, 0"}, {}},
        {"W to slot 4", [] { return okzMoveWToStack(4, {1, "t.c"}); },
         {"movwf INDF1, 0", "movlw 4", "movff INDF1 / PLUSW2"}, {}},
        {"byte to slot 0", [g] { return okzMoveFToStack(g, 1, 0, {1, "t.c"}); }, {"movff g + 1 / INDF2"}, {}},
        {"byte to slot 2", [g] { return okzMoveFToStack(g, 0, 2, {1, "t.c"}); }, {"movlw 2", "movff g / PLUSW2"}, {}},
        {"two slots from 0", [h] { return okzLoadStack(0, h, 0, 2, {1, "t.c"}); },
         {"movff POSTINC2 / h", "movff POSTDEC2 / h + 1"}, {}},
        {"three slots from 0", [h] { return okzLoadStack(0, h, 0, 3, {1, "t.c"}); },
         {"movff INDF2 / h", "movlw 1", "movff PLUSW2 / h + 1", "movlw 2", "movff PLUSW2 / h + 2"}, {}},
        {"one slot from 2", [h] { return okzLoadStack(2, h, 1, 1, {1, "t.c"}); }, {"movlw 2", "movff PLUSW2 / h + 1"},
         {}},
        {"W from stack slot 0", [] { return okzLoadStackW(0, {1, "t.c"}); }, {"movf INDF2, 0, 0"}, {}},
        {"W from stack slot 5", [] { return okzLoadStackW(5, {1, "t.c"}); }, {"movlw 5", "movf PLUSW2, 0, 0"}, {}},
        {"routine call", [] { return okzCallCMATHKZ(__div16usym, {1, "t.c"}); }, {"call __div16u, 0 / __div16u"},
         {}},
    };
    for (const idiom_case &c : cases) check(c);
}

TEST_F(Idioms, AutomaticAggregatesAreInitialisedSlotBySlot) {
    sym_record *g = this->g;
    // The values 0 and 0xFF become clrf and setf and need no literal in W; 0x12 goes through W as
    // 18. A single item is stored by its slot offset. Four items from slot 2 first point FSR0 at
    // FSR2 + 2 and then store through POSTINC0, one step per byte; the high byte of FSR2 is copied
    // without a carry.
    const idiom_case cases[] = {
        {"indexed constants", [] { return okz_initialize_stack_block_idx(4, value_item(0, value_item(0xFF, value_item(0x12))), {1, "t.c"}); },
         {"clrf 4, 0", "setf 5, 0", "movlw 18", "movwf 6, 0"}, {}},
        {"indexed address bytes",
         [g] {
             // An item of this kind emits nothing here but still uses up a slot. Counting from
             // 0xFE, the address bytes take 254 and 255, this item takes 0x100, and the last byte
             // lands at 0x101, which is masked to 1.
             init_item *other = new_init_item(EXPRESSION_INITIALIZER);
             other->next = address_item(g, 0, 2);
             return okz_initialize_stack_block_idx(
                 0xFE, address_item(g, 0, 0, address_item(g, 3, 1, other)), {1, "t.c"});
         },
         {"movlw g", "movwf 254, 0", "movlw high( g + 3 )", "movwf 255, 0", "movlw upper( g )", "movwf 1, 0"}, {}},
        {"one constant in slot 2", [] { return okzInitializeStackBlock(2, value_item(0x12), {1, "t.c"}); },
         {"movlw 18", "movwf INDF1, 0", "movlw 2", "movff INDF1 / PLUSW2"}, {}},
        {"one constant in slot 0", [] { return okzInitializeStackBlock(0, value_item(0x12), {1, "t.c"}); },
         {"movlw 18", "movwf INDF2, 0"}, {}},
        {"zero in slot 0", [] { return okzInitializeStackBlock(0, value_item(0), {1, "t.c"}); }, {"clrf INDF2, 0"}, {}},
        {"all ones in slot 3", [] { return okzInitializeStackBlock(3, value_item(0xFF), {1, "t.c"}); },
         {"movlw 3", "setf PLUSW2, 0"}, {}},
        {"one address byte", [g] { return okzInitializeStackBlock(3, address_item(g, 1, 0), {1, "t.c"}); },
         {"movlw g + 1", "movwf INDF1, 0", "movlw 3", "movff INDF1 / PLUSW2"}, {}},
        {"several bytes through FSR0",
         [g] { return okzInitializeStackBlock(2, value_item(0, value_item(0xFF, value_item(7, address_item(g, 0, 1)))), {1, "t.c"}); },
         {"movf FSR2L, 0, 0", "addlw 2", "movwf FSR0L, 0", "movff FSR2L + 1 / FSR0L + 1", "clrf POSTINC0, 0",
          "setf POSTINC0, 0", "movlw 7", "movwf POSTINC0, 0", "movlw high( g )", "movwf POSTINC0, 0"},
         {}},
        {"nothing", [] { return okzInitializeStackBlock(2, nullptr, {1, "t.c"}); }, {}, {}},
    };
    for (const idiom_case &c : cases) check(c);
    // The last argument of address_item picks the byte: 0 is low, 1 is high, 2 is upper. There is
    // no byte 3, so the helper stops.
    EXPECT_DEATH(okz_initialize_stack_block_idx(0, address_item(g, 0, 3), {1, "t.c"}), "Internal compiler error");
    init_item *other = new_init_item(EXPRESSION_INITIALIZER);
    // The item kind that the indexed helper passes over is fatal to this one.
    EXPECT_DEATH(okzInitializeStackBlock(0, value_item(1, other), {1, "t.c"}), "Internal compiler error");
}

TEST_F(Idioms, AddressesIntoRegisterPairs) {
    sym_record *g = this->g, *h = this->h, *section = this->section;
    // A two-byte load into FSR1L turns into a single lfsr, while the three bytes of the table
    // pointer go through W one by one. Slot 5 adds to the low byte and copies the high byte as it
    // is. Slot -2 needs the carry: with FSR2 at 0x0205, 0x05 + 0xFE gives 0x03 and carry 1, then
    // 0x02 + 0xFF + 1 gives 0x02, so the result is 0x0203. The movwf and movlw in between leave
    // the carry alone.
    const idiom_case with_lfsr[] = {
        {"FSR1", [g] { return okzLoadFSR(1, g, 2, {1, "t.c"}); }, {"lfsr 1, g + 2 / g + 2"}, {}},
        {"section end", [section] { return okzLoadScnEndFSR(section, 0, 2, {1, "t.c"}); }, {"lfsr 2, .sec / .sec"},
         {}},
        {"into FSR1L", [g] { return okzLoadAddressF(2, FSR1Lsym, 0, 0, g, 0, {1, "t.c"}); }, {"lfsr 1, g / g"}, {}},
        {"into the table pointer", [g] { return okzLoadAddressF(3, TBLPTRLsym, 0, 0, g, 1, {1, "t.c"}); },
         {"movlw g + 1", "movwf TBLPTRL, 0", "movlw high( g + 1 )", "movwf TBLPTRL + 1, 0", "movlw upper( g + 1 )",
          "movwf TBLPTRL + 2, 0"},
         {}},
        {"into a pointer", [g, h] { return okzLoadAddressF(2, h, 1, 0, g, 0, {1, "t.c"}); },
         {"movlw g", "movwf h + 1, 1", "movlw high( g )", "movwf h + 2, 1"}, {}},
        {"frame base", [h] { return okzLoadStackSymAddress(0, h, 0, 1, {1, "t.c"}); },
         {"movff FSR2L / h", "movff FSR2L + 1 / h + 1"}, {}},
        {"slot 5", [h] { return okzLoadStackSymAddress(5, h, 0, 0, {1, "t.c"}); },
         {"movf FSR2L, 0, 0", "addlw 5", "movwf h, 1", "movff FSR2L + 1 / h + 1"}, {}},
        {"a slot below the frame carries into the high byte",
         [h] { return okzLoadStackSymAddress(-2, h, 0, 0, {1, "t.c"}); },
         {"movf FSR2L, 0, 0", "addlw -2", "movwf h, 1", "movlw 255", "addwfc FSR2L + 1, 0, 0", "movwf h + 1, 1"}, {}},
    };
    for (const idiom_case &c : with_lfsr) check(c);

    // Must come after the loop above, because the rows read the switch when they run and not when
    // the table is built.
    lfsr_valid = 0;
    // With this set, even slot 5 adds its carry into the high byte, where the earlier table only
    // copied that byte.
    stack_multi_bank_flag = 1;
    // Slot 0x123 is split into 291 for addlw, which prints its literal unmasked, and 0x123 >> 8 =
    // 1 for the high byte. Both section end bytes print the same text, so the rows cannot tell low
    // from high.
    const idiom_case without_lfsr[] = {
        {"FSR1", [g] { return okzLoadFSR(1, g, 2, {1, "t.c"}); },
         {"movlw g + 2", "movwf FSR1L, 0", "movlw high( g + 2 )", "movwf FSR1L + 1, 0"}, {}},
        {"section end", [section] { return okzLoadScnEndFSR(section, 1, 0, {1, "t.c"}); },
         {"movlw .sec + 1", "movwf FSR0L, 0", "movlw .sec + 1", "movwf FSR0L + 1, 0"}, {}},
        {"slot 5 of a stack across banks", [h] { return okzLoadStackSymAddress(5, h, 0, 1, {1, "t.c"}); },
         {"movlb high( h )", "movf FSR2L, 0, 0", "addlw 5", "movwf h, 1", "movlw 0", "addwfc FSR2L + 1, 0, 0",
          "movwf h + 1, 1"},
         {}},
        {"slot 0x123", [h] { return okzLoadStackSymAddress(0x123, h, 2, 0, {1, "t.c"}); },
         {"movf FSR2L, 0, 0", "addlw 291", "movwf h + 2, 1", "movlw 1", "addwfc FSR2L + 1, 0, 0", "movwf h + 3, 1"},
         {}},
    };
    for (const idiom_case &c : without_lfsr) check(c);

    // Without lfsr the list is movlw, movwf, movlw, movwf, so the second literal load is two nodes
    // further on. Only its relocation sets it apart from the first.
    ocode_t *end = okzLoadScnEndFSR(section, 0, 1, {1, "t.c"});
    EXPECT_EQ(end->data.inst.ins->operand[0].reloc_type, RELOC_SCNEND_LOW);
    EXPECT_EQ(end->next->next->data.inst.ins->operand[0].reloc_type, RELOC_SCNEND_HIGH);
    // With lfsr the load is two nodes, one per instruction word. The first word keeps the register
    // number in slot 0 and the symbol in slot 1; the second has the symbol in slot 0.
    lfsr_valid = 1;
    end = okzLoadScnEndFSR(section, 0, 1, {1, "t.c"});
    EXPECT_EQ(end->data.inst.ins->operand[1].reloc_type, RELOC_SCNEND_LFSR1);
    EXPECT_EQ(end->next->data.inst.ins->operand[0].reloc_type, RELOC_SCNEND_LFSR2);

    // The register number must be 0 to 2, which rules out 3 here and 4 below.
    EXPECT_DEATH(okzLoadFSR(3, g, 0, {1, "t.c"}), "Internal compiler error");
    EXPECT_DEATH(okzLoadScnEndFSR(g, 0, 0, {1, "t.c"}), "Internal compiler error");
    EXPECT_DEATH(okzLoadScnEndFSR(section, 0, 4, {1, "t.c"}), "Internal compiler error");
    // An FSR pair holds two bytes, so a three-byte address is refused.
    EXPECT_DEATH(okzLoadAddressF(3, FSR0Lsym, 0, 0, g, 0, {1, "t.c"}), "Internal compiler error");
}

TEST_F(Idioms, TrailingPointerStepsAreTrimmed) {
    // With d = 1 the byte is written back where it came from, so the step of the pointer is what
    // the read is for; with d = 0 it loads W and has to stay.
    auto movf = [](sym_record *s, int d) { return ikz_opWF(MOVF, s, 0, d); };
    // Starts at a value that is no valid length, so a call that fails to store the count is
    // noticed.
    int count = -1;
    ocode_t *list = add(add(add(nullptr, movf(POSTINC0sym, 0)), movf(POSTINC0sym, 1)), movf(POSTINC0sym, 1));
    list = okzRemoveTrailingPOSTINCs(list, &count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(listing(list), lines{"movf POSTINC0, 0, 0"});
    EXPECT_EQ(list->next, nullptr);

    // A list made up only of such steps is removed whole, giving null and a count of 0.
    list = add(add(nullptr, movf(POSTDEC0sym, 1)), movf(POSTDEC0sym, 1));
    EXPECT_EQ(okzRemoveTrailingPOSTDECs(list, &count), nullptr);
    EXPECT_EQ(count, 0);

    // Only the last step goes, since the decrement before it is of another kind. The next call
    // removes that decrement and stops at the first increment.
    list = add(add(add(nullptr, ikz_TBLRDPOSTINC()), ikz_TBLRDPOSTDEC()), ikz_TBLRDPOSTINC());
    list = okzRemoveTrailingTBLRDPOSTINCs(list);
    EXPECT_EQ(listing(list), (lines{"tblrdpostinc", "tblrdpostdec"}));
    list = okzRemoveTrailingTBLRDPOSTDECs(list, &count);
    EXPECT_EQ(count, 1);
    // Another kind of step, or a node that is no instruction, ends the trimming.
    EXPECT_EQ(okzRemoveTrailingTBLRDPOSTDECs(list, &count), list);
    EXPECT_EQ(count, 1);
    // The label ends the trimming at once and is counted like an instruction, hence 2.
    list = objAppend(add(nullptr, movf(POSTINC0sym, 1)), ocodeLabel(nullptr, {1, "t.c"}));
    EXPECT_EQ(okzRemoveTrailingPOSTINCs(list, &count), list);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(okzRemoveTrailingPOSTINCs(nullptr, &count), nullptr);
    EXPECT_EQ(count, 0);
}

// The power is -1 unless exactly one bit is set: 6 has two bits and gives -1, while 0x100 gives 8.
// The value 0x80000000 covers the top bit, where signed arithmetic would go wrong.
TEST(Bits, CountsAndPowersOfTwo) {
    const struct {
        uint32_t value;
        int bits, power;
    } cases[] = {
        {0, 0, -1}, {1, 1, 0}, {2, 1, 1}, {6, 2, -1}, {0x80000000u, 1, 31}, {0xFFFFFFFFu, 32, -1}, {0x100, 1, 8},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(count_set_bits(c.value), c.bits) << c.value;
        // The qualified name keeps this from meaning the floating-point log2 of the C library.
        EXPECT_EQ(kz::log2(c.value), c.power) << c.value;
    }
}

}  // namespace
}  // namespace codegen_test
