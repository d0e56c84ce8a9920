// The traditional 24-bit, 32-bit and aggregate stores through the frame and
// the pointer rules that make their frame operands: each row runs one
// rule's actions from the traditional grammar's tables on leaf records laid
// out as the reducer leaves them; the frame copies also run on the
// simulator, which shows FSR2 back at the frame base and the bytes where
// they belong.
#include <gtest/gtest.h>

#include "codegen/action_fixture.h"
#include "codegen/grammar/traditional/trad_store_wide_actions.h"
#include "options/options.h"

namespace codegen_test {
namespace {

// Table rows drive most of these tests: check builds a row's tree, runs its rule with one leaf
// reduction per operand, destination first, and compares the listing and the offset left in the
// result record. The leaf records supply the operand locations. A null symbol with an offset marks
// a frame slot or a pointer's target, and K1 and K2 in a listing show where each leaf's own code
// ended up. What a row cannot hold, such as a constant or a temporary's size, is tested by calling
// run directly, and the simulator test executes the generated copies.
struct wide_case {
    const char *what;
    int rule;
    std::function<pcodell_t *()> tree;
    std::vector<leaf_reduction> leaves;
    lines expected;
    int32_t result_offset;
};

class TradStoreWide : public Actions {
protected:
    // The simulator test sets this global for each row and can leave early on a failed ASSERT, so
    // the reset belongs here; otherwise a later test would generate code for a stack that spans
    // banks.
    void TearDown() override {
        stack_multi_bank_flag = 0;
        Actions::TearDown();
    }
    // A leaf reduced to a general constant with no code.
    static leaf_reduction integer_at(int32_t value) { return integer(value); }
    // The same two leaves serve for frame, FSR0 and program-memory operands alike, because the
    // rule number and the leaf records make the difference, not the leaf opcodes.
    static pcodell_t *store(int op) { return node(op, node(I_IDRAM16), node(I_IDRAM16)); }
    // The byte count sits on the destination node, not on the I_MOVX; the value's own size comes
    // separately, through the record that aggregate_at fills.
    static pcodell_t *aggregate_store(int32_t size) {
        pcodell_t *dest = node(I_INDXRAM16, node(I_IDSTK));
        dest->size = size;
        return node(I_MOVX, dest, node(I_IDRAM16));
    }
    // A leaf that is an aggregate of size bytes at a location.
    leaf_reduction aggregate_at(int i, sym_record *sym, int32_t offset, int32_t size) {
        // The inner reduction fills in the location first and the size is added afterwards.
        // Everything is captured by value because the reduction runs later, from inside run.
        return [this, i, sym, offset, size](attrib_record *r) {
            at(i, sym, offset)(r);
            r->size = size;
        };
    }
    // The comparisons are EXPECTs, so a mismatch still reaches the objFree and the remaining rows
    // still run.
    void check(const wide_case &row) {
        attrib_record out = run(row.rule, row.tree(), attrib_record{}, row.leaves);
        EXPECT_EQ(with_label_names(listing(out.ilist)), row.expected) << "rule " << rule_name(row.rule).text << ": " << row.what;
        EXPECT_EQ(out.offset, row.result_offset) << "rule " << rule_name(row.rule).text << ": " << row.what;
        objFree(out.ilist);
    }
};

// Byte i of a slot at offset o lies at o + i from FSR2. A sum of 0 uses INDF2 with no MOVLW; any
// other goes into WREG as a signed byte for PLUSW2, so a parameter at -2 takes 254, 255, INDF2,
// then 1. Slot to slot needs two different offsets in WREG, so each byte waits in INDF1 between
// them. The offset handed up is the frame operand's, and with two slots the value's.
TEST_F(TradStoreWide, BytesGoThroughPlusw2AndIndf2) {
    std::vector<wide_case> rows = {
        {"24 bits from math bytes into the slot at offset 0: INDF2 first, then PLUSW2",
         411, [] { return store(I_MOV24); }, {at(0, nullptr, 0), at(1, g, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movff g / INDF2", "movlw 1", "movff g + 1 / PLUSW2", "movlw 2", "movff g + 2 / PLUSW2"},
         0},
        {"a 32-bit parameter at -2 into a banked variable: byte 2 is INDF2", 437,
         [] { return store(I_MOV32); }, {at(0, h, 0), at(1, nullptr, -2)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 254", "movff PLUSW2 / h", "movlw 255", "movff PLUSW2 / h + 1", "movff INDF2 / h + 2",
          "movlw 1", "movff PLUSW2 / h + 3"},
         -2},
        {"slot to slot: each byte through INDF1, the value's offset handed up", 416,
         [] { return store(I_MOV24); }, {at(0, nullptr, 4), at(1, nullptr, -1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 255", "movff PLUSW2 / INDF1", "movlw 4", "movff INDF1 / PLUSW2", "movff INDF2 / INDF1",
          "movlw 5", "movff INDF1 / PLUSW2", "movlw 1", "movff PLUSW2 / INDF1", "movlw 6", "movff INDF1 / PLUSW2"},
         -1},
        {"a slot assigned to itself: no code", 449, [] { return store(I_MOV32); },
         {at(0, nullptr, 3), at(1, nullptr, 3)}, {"OC_LABEL: K1", "OC_LABEL: K2"}, 3},
        {"through FSR0 into a slot: FSR0 advances with every byte", 417, [] { return store(I_MOV24); },
         {at(0, nullptr, 2), at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 2", "movff POSTINC0 / PLUSW2", "movlw 3", "movff POSTINC0 / PLUSW2", "movlw 4",
          "movff POSTINC0 / PLUSW2"},
         2},
        {"program memory into a slot: the table read after the offset", 451, [] { return store(I_MOV32); },
         {at(0, nullptr, 1), at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 1", "tblrdpostinc", "movff TABLAT / PLUSW2", "movlw 2", "tblrdpostinc", "movff TABLAT / PLUSW2",
          "movlw 3", "tblrdpostinc", "movff TABLAT / PLUSW2", "movlw 4", "tblrdpostinc", "movff TABLAT / PLUSW2"},
         1},
        {"a slot into program memory: the value's code before the pointer's", 426,
         [] { return store(I_MOV24); }, {at(0, nullptr, 0), at(1, nullptr, 6)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movlw 6", "movff PLUSW2 / TABLAT", "tblwtpostinc", "movlw 7", "movff PLUSW2 / TABLAT", "tblwtpostinc",
          "movlw 8", "movff PLUSW2 / TABLAT", "tblwtpostinc"},
         6},
        {"a slot through FSR0", 456, [] { return store(I_MOV32); }, {at(0, nullptr, 0), at(1, nullptr, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movff INDF2 / POSTINC0", "movlw 1", "movff PLUSW2 / POSTINC0", "movlw 2",
          "movff PLUSW2 / POSTINC0", "movlw 3", "movff PLUSW2 / POSTINC0"},
         0},
        {"into the slot at offset 0 by the FSR2 walk, which steps back to the base", 444,
         [] { return store(I_MOV32); }, {at(0, nullptr, 0), at(1, g, 4)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movff g + 4 / POSTINC2", "movff g + 5 / POSTINC2", "movff g + 6 / POSTINC2",
          "movff g + 7 / POSTDEC2", "movf POSTDEC2, 1, 0", "movf POSTDEC2, 1, 0"},
         0},
    };
    // In the FSR2 walk, three POSTINC2 writes bring FSR2 to 3 and the POSTDEC2 write of the last
    // byte takes it to 2. The two MOVF POSTDEC2 instructions move no new data; they only bring it
    // down to 0, the frame base.
    for (const wide_case &row : rows) check(row);
}

// WREG cannot hold a data byte and a PLUSW2 offset at once, so a byte other than 0 or 0xff waits
// in PRODL while the offset is loaded. At offset 0 the byte goes from WREG straight to INDF2.
// Bytes are stored lowest first: 0x013400 gives 0, 52, 1, and 1.0, which is 0x3F800000, gives 0,
// 0, 128, 63.
TEST_F(TradStoreWide, ConstantsIntoTheFrame) {
    std::vector<wide_case> rows = {
        {"bytes 0, 0x12, 0xff, 0 at offset 4: CLRF, PRODL, SETF, CLRF", 452, [] { return store(I_MOV32); },
         {at(0, nullptr, 4), integer(0x00FF1200)},
         {"OC_LABEL: K1", "movlw 4", "clrf PLUSW2, 0", "movlw 18", "movwf PRODL, 0", "movlw 5", "movff PRODL / PLUSW2", "movlw 6",
          "setf PLUSW2, 0", "movlw 7", "clrf PLUSW2, 0"},
         0},
        {"a parameter at -1: its byte 1 is INDF2, stored directly", 419, [] { return store(I_MOV24); },
         {at(0, nullptr, -1), integer(0x013400)},
         {"OC_LABEL: K1", "movlw 255", "clrf PLUSW2, 0", "movlw 52", "movwf INDF2, 0", "movlw 1", "movwf PRODL, 0", "movlw 1",
          "movff PRODL / PLUSW2"},
         0},
        {"an address: three address bytes, the fourth zero", 452, [] { return store(I_MOV32); },
         {at(0, nullptr, 2), address(marker[0], 1)},
         {"OC_LABEL: K1", "movlw K1 + 1", "movwf PRODL, 0", "movlw 2", "movff PRODL / PLUSW2", "movlw high( K1 + 1 )",
          "movwf PRODL, 0", "movlw 3", "movff PRODL / PLUSW2", "movlw upper( K1 + 1 )", "movwf PRODL, 0", "movlw 4",
          "movff PRODL / PLUSW2", "movlw 5", "clrf PLUSW2, 0"},
         0},
        {"the walk from offset 0: known bytes by CLRF and SETF", 453, [] { return store(I_MOV32); },
         {at(0, nullptr, 0), integer(0x12FF0001)},
         {"OC_LABEL: K1", "movlw 1", "movwf POSTINC2, 0", "clrf POSTINC2, 0", "setf POSTINC2, 0", "movlw 18",
          "movwf POSTDEC2, 0", "movf POSTDEC2, 1, 0", "movf POSTDEC2, 1, 0"},
         0},
        {"1.0 as its bit pattern", 452, [] { return store(I_MOV32); }, {at(0, nullptr, 0), real()},
         {"OC_LABEL: K1", "clrf INDF2, 0", "movlw 1", "clrf PLUSW2, 0", "movlw 128", "movwf PRODL, 0", "movlw 2",
          "movff PRODL / PLUSW2", "movlw 63", "movwf PRODL, 0", "movlw 3", "movff PRODL / PLUSW2"},
         0},
    };
    for (const wide_case &row : rows) check(row);
    // The general constant is what the store hands up.
    attrib_record out = run(452, store(I_MOV32), attrib_record{}, {at(0, nullptr, 4), integer(77)});
    // These rows expect a result offset of 0 even for a slot at 4, since the value is a constant
    // and not a frame operand.
    EXPECT_EQ(out.gcnst.type, INT_CONST);
    EXPECT_EQ(out.gcnst.value, 77);
    objFree(out.ilist);
}

// The upper bytes are cleared in the slot itself: three CLRFs after an 8-bit value, two after a
// 16-bit one. The single program-memory byte is read by a plain TBLRD, which leaves the table
// pointer where it was.
TEST_F(TradStoreWide, ZeroExtendedIntoA32BitSlot) {
    std::vector<wide_case> rows = {
        {"a banked byte", 438, [] { return store(I_MOV32); }, {at(0, nullptr, 3), at(1, h, 1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 3", "movff h + 1 / PLUSW2", "movlw 4", "clrf PLUSW2, 0", "movlw 5", "clrf PLUSW2, 0",
          "movlw 6", "clrf PLUSW2, 0"},
         0},
        {"a program-memory byte: read before the offset", 439, [] { return store(I_MOV32); },
         {at(0, nullptr, 1), at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "tblrd", "movlw 1", "movff TABLAT / PLUSW2", "movlw 2", "clrf PLUSW2, 0", "movlw 3",
          "clrf PLUSW2, 0", "movlw 4", "clrf PLUSW2, 0"},
         0},
        {"a banked 16-bit value", 440, [] { return store(I_MOV32); }, {at(0, nullptr, 0), at(1, h, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movff h / INDF2", "movlw 1", "movff h + 1 / PLUSW2", "movlw 2", "clrf PLUSW2, 0", "movlw 3",
          "clrf PLUSW2, 0"},
         0},
    };
    for (const wide_case &row : rows) check(row);
}

// The size, not the opcode, sets the number of moves here. The copy through FSR0 adds the slot's
// offset to FSR2, lets POSTINC2 advance it by the size, and subtracts both together: 5 + 3 = 8 in
// the last row.
TEST_F(TradStoreWide, Aggregates) {
    std::vector<wide_case> rows = {
        {"a global structure into a slot", 470, [] { return aggregate_store(3); },
         {at(0, nullptr, 1), aggregate_at(1, h, 0, 3)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 1", "movff h / PLUSW2", "movlw 2", "movff h + 1 / PLUSW2", "movlw 3",
          "movff h + 2 / PLUSW2"},
         1},
        {"a slot into a global structure", 464, [] { return aggregate_store(2); },
         {at(0, g, 0), aggregate_at(1, nullptr, 0, 2)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movff INDF2 / g", "movlw 1", "movff PLUSW2 / g + 1"}, 0},
        {"size 0: no code besides the leaves'", 474, [] { return aggregate_store(0); },
         {at(0, nullptr, 1), aggregate_at(1, nullptr, 5, 0)}, {"OC_LABEL: K1", "OC_LABEL: K2"}, 5},
        {"through FSR0: FSR2 moved to the slot and back", 475, [] { return aggregate_store(3); },
         {at(0, nullptr, 5), aggregate_at(1, nullptr, 0, 3)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 5", "addwf FSR2L, 1, 0", "movff POSTINC0 / POSTINC2", "movff POSTINC0 / POSTINC2",
          "movff POSTINC0 / POSTINC2", "movlw 8", "subwf FSR2L, 1, 0"},
         5},
    };
    for (const wide_case &row : rows) check(row);
    // A zero size must also survive in the result record, which the rows do not compare.
    attrib_record out = run(474, aggregate_store(0), attrib_record{}, {at(0, nullptr, 1), aggregate_at(1, nullptr, 5, 0)});
    EXPECT_EQ(out.size, 0);
    objFree(out.ilist);
}

// The second leaf notes the record it is handed before it is reduced. The size and symbol must
// already be there, so that a computed value can be built directly in the temporary, and the store
// then hands up that same symbol.
TEST_F(TradStoreWide, ComputedAggregateGetsATemporaryOfTheDestinationsSize) {
    attrib_record seen{};
    attrib_record out = run(472, aggregate_store(6), attrib_record{}, {at(0, nullptr, 2), noting(seen, 1)});
    EXPECT_EQ(seen.size, 6);
    ASSERT_NE(seen.sym, nullptr);
    EXPECT_EQ(out.sym, seen.sym);
    EXPECT_EQ(out.size, 6);
    objFree(out.ilist);
}

// The frame copies on the simulator, with FSR2 at the frame base and FSR0
// at the pointee: the bytes land at their frame offsets and FSR2 ends where
// it began, whether or not the stack may span banks.
TEST_F(TradStoreWide, FrameCopiesRunOnTheSimulator) {
    struct sim_case {
        const char *what;
        int rule;
        // Both offsets count from FSR2. The source offset places the data only for slot sources;
        // rule 475 reads from POINTEE instead.
        int32_t dst_off, src_off, size;
        int multi_bank;
        uint32_t base;  // FSR2, the frame base
    };
    // 0x4F0 + 0x20 is 0x510, past the end of the bank at 0x4FF, so a carry into FSR2H is needed.
    // In the last row the destination covers -3 to 2 and the source 2 to 7: they share offset 2,
    // so byte 0 must be read before byte 5 is written there.
    const sim_case rows[] = {
        {"aggregate through FSR0 at a positive offset", 475, 3, 0, 5, 0, FRAME},
        {"aggregate through FSR0 at a parameter's offset, stack spanning banks", 475, -6, 0, 4, 1, FRAME},
        {"aggregate through FSR0 into the next bank, stack spanning banks", 475, 0x20, 0, 4, 1, 0x4F0},
        {"32 bits slot to slot over offset 0", 449, 2, -2, 4, 0, FRAME},
        {"aggregate slot to slot", 474, -3, 2, 6, 0, FRAME},
    };
    for (const sim_case &row : rows) {
        // The flag has to be set before run, because it affects the code being generated, not the
        // simulation.
        stack_multi_bank_flag = row.multi_bank;
        pcodell_t *p = row.rule == 449 ? store(I_MOV32) : aggregate_store(row.size);
        int32_t src_off = row.src_off;
        attrib_record out = run(row.rule, p, attrib_record{},
                                {at(0, nullptr, row.dst_off), aggregate_at(1, nullptr, src_off, row.size)});
        sim_machine m = machine(out.ilist);
        sim_set_fsr(m, 2, row.base);
        uint32_t source = row.rule == 475 ? POINTEE : row.base + src_off;
        // Each byte gets a different value, so a byte that lands in the wrong place shows up as
        // well as a missing one.
        for (int i = 0; i < row.size; i++) put(m, source + i, 0xA0 + i);
        ASSERT_TRUE(sim_run(m)) << row.what;
        for (int i = 0; i < row.size; i++)
            EXPECT_EQ(get(m, row.base + row.dst_off + i), 0xA0u + i) << row.what << ": byte " << i;
        // Frame operands are addressed from FSR2, so a copy that left it displaced would shift
        // each later access to the frame.
        EXPECT_EQ(sim_fsr(m, 2), row.base) << row.what;
        if (row.rule == 475) {
            // POSTINC0 leaves FSR0 just past the last byte read.
            EXPECT_EQ(sim_fsr(m, 0), POINTEE + row.size) << row.what;
        }
        objFree(out.ilist);
    }
}

// Adding a constant to a frame address is folded into the offset: -4 + 3 gives -1 and 2 + 3 gives
// 5, with no instructions beyond the leaves' own.
TEST_F(TradStoreWide, FrameAddressesPlusConstantsAndDereferences) {
    pcodell_t *sum = node(I_cop16, node(I_IDSTK), node(I_CNST16));
    sum->data.expr.cop = B_ADD;
    // The constant's leaf emits marker 0 and the frame leaf marker 1. K1 comes before K2 in both
    // listings, so the constant's code goes first whichever side it is on.
    auto constant = [this](int32_t k) {
        return [this, k](attrib_record *r) {
            r->icnst = k;
            r->ilist = leaf_code(0);
        };
    };
    attrib_record out = run(2065, sum, attrib_record{}, {at(1, nullptr, -4), constant(3)});
    EXPECT_EQ(out.offset, -1);
    EXPECT_EQ(with_label_names(listing(out.ilist)), (lines{"OC_LABEL: K1", "OC_LABEL: K2"}));
    objFree(out.ilist);
    // The tree is reused unchanged; the rule number and the order of the leaves make the constant
    // the first operand.
    out = run(2066, sum, attrib_record{}, {constant(3), at(1, nullptr, 2)});
    EXPECT_EQ(out.offset, 5);
    EXPECT_EQ(with_label_names(listing(out.ilist)), (lines{"OC_LABEL: K1", "OC_LABEL: K2"}));
    objFree(out.ilist);

    pcodell_t *object = node(I_INDXRAM16, node(I_IDSTK));
    // The leaf record sets no size, so the 9 expected below can only come from this node.
    object->size = 9;
    out = run(2131, object, attrib_record{}, {at(0, nullptr, 7)});
    EXPECT_EQ(out.offset, 7);
    EXPECT_EQ(out.size, 9);
    objFree(out.ilist);
    // These dereferences pass the leaf's offset up unchanged; the rules from 2123 on are given
    // offset 0.
    for (int rule : {2116, 2121, 2122, 2123, 2124, 2125, 2126}) {
        out = run(rule, node(I_IND32RAM16, node(I_IDSTK)), attrib_record{}, {at(0, nullptr, rule < 2123 ? 6 : 0)});
        EXPECT_EQ(out.offset, rule < 2123 ? 6 : 0) << "rule " << rule_name(rule).text;
        objFree(out.ilist);
    }
}

}  // namespace
}  // namespace codegen_test
