// The bit-field and single-bit actions: the locations they compute and the
// sequences they build for reads, stores, tests, increments and branches,
// for the examples that pin each form down. The simulator tables check the
// values of every form.
#include "action_fixture.h"
#include "codegen/genkztmp.h"
#include "frontend/type.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

class Bitfields : public Actions {
protected:
    void SetUp() override {
        Actions::SetUp();
        v = variable("v", NEAR_RANGE, 4);
        // Volatility sits on the variable's type. It is what makes the one-bit stores below pick a
        // sequence that writes the byte once instead of clearing the bit and then perhaps setting
        // it.
        v->data.var.type->is_volatile = 1;
        L = sym_create_label("L");
    }
    // A member operator over a bit-field.
    static pcodell_t *member(int opcode, int32_t offset, int bit, int width, int is_signed, pcodell_t *left = nullptr) {
        pcodell_t *p = node(opcode, left);
        // The byte offset is relative to the aggregate and is added to the offset the leaf
        // supplies. Bit offsets count from the least significant bit, so bit 2 with width 3 covers
        // mask 28.
        p->data.expr.member.offset = offset;
        p->data.expr.member.bit_offset = bit;
        p->data.expr.member.bit_size = width;
        p->data.expr.member.is_signed = is_signed;
        return p;
    }
    // A bit-field record: the byte at sym+offset (a frame offset for a null
    // sym), bit offset, width, signedness, with the leaf's marker code.
    leaf_reduction fld(int i, sym_record *sym, int32_t offset, int bit, int width, int is_signed = 0) {
        // Captured by value because the callback is stored in a table and runs long after fld has
        // returned. The marker list is built when the leaf is reduced, not when the table is.
        // Index 0 is listed as K1 and index 1 as K2.
        return [=, this](attrib_record *r) {
            r->sym = sym;
            r->offset = offset;
            r->bit_offset = bit;
            r->bit_size = width;
            r->bit_signed = is_signed;
            r->ilist = leaf_code(i);
        };
    }
    leaf_reduction constant(int32_t value) {
        return [value](attrib_record *r) {
            r->icnst = value;
            // No marker code for a constant, so the only label in a constant store's listing is
            // the destination's K1.
            r->ilist = nullptr;
        };
    }
    // A node that tests or assigns (its kids do not matter to the actions).
    static pcodell_t *op(int opcode, pcodell_t *right = nullptr) { return node(opcode, nullptr, right); }

    sym_record *v = nullptr, *L = nullptr;
};

TEST_F(Bitfields, Locations) {
    // A field of width 3 at member offset 5 of an access-RAM aggregate.
    attrib_record d = run(3952, member(I_BITFRAM8, 5, 2, 3, 1), {}, {at(0, g, 0)});
    EXPECT_EQ(d.sym, g);
    EXPECT_EQ(d.offset, 5);
    EXPECT_EQ(d.bit_offset, 2);
    EXPECT_EQ(d.bit_size, 3);
    // Masking with 1 lets the check hold whether the flag reads back as 1 or as -1.
    EXPECT_EQ(d.bit_signed & 1, 1);
    // A one-bit field in a frame aggregate at [6], member offset 2: [8].
    d = run(3955, member(I_BITFRAM16, 2, 7, 1, 0), {}, {at(0, nullptr, 6)});
    EXPECT_EQ(d.offset, 8);
    EXPECT_EQ(d.bit_signed & 1, 0);
    objFree(d.ilist);

    struct row {
        const char *what;
        int rule;
        pcodell_t *p;
        leaf_reduction leaf;
        lines expected;
    };
    // Small offsets step the pointer by reading POSTINC0 once per byte: offset 2 gives two reads.
    // Larger ones add the offset to FSR0 in two halves, and the high half must use addwfc right
    // after the low addition; the movlw between them leaves the carry alone. Offset 256 splits
    // into low 0 and high 1. A known program address loads two bytes of TBLPTR for near and a
    // third, upper(), for far.
    const row rows[] = {
        {"FSR0, member offset 0", 3948, node(I_IND8RAM8, member(I_BITFRAM8, 0, 3, 1, 0)), at(0, nullptr, 0),
         {"OC_LABEL: K1"}},
        {"FSR0, member offset 2", 3948, node(I_IND8RAM8, member(I_BITFRAM8, 2, 3, 1, 0)), at(0, nullptr, 0),
         {"OC_LABEL: K1", "movf POSTINC0, 1, 0", "movf POSTINC0, 1, 0"}},
        {"FSR0, member offset 4", 3956, node(I_IND8RAM8, member(I_BITFRAM8, 4, 0, 4, 0)), at(0, nullptr, 0),
         {"OC_LABEL: K1", "movlw 4", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L + 1, 1, 0"}},
        {"FSR0, member offset 256", 3957, node(I_IND8RAM16, member(I_BITFRAM16, 256, 0, 4, 0)), at(0, nullptr, 0),
         {"OC_LABEL: K1", "movlw 0", "addwf FSR0L, 1, 0", "movlw 1", "addwfc FSR0L + 1, 1, 0"}},
        {"near program memory at a known address", 3940, node(I_IND8ROM16), fld(0, h, 3, 1, 1),
         {"OC_LABEL: K1", "movlw h + 3", "movwf TBLPTRL, 0", "movlw high( h + 3 )", "movwf TBLPTRL + 1, 0"}},
        {"far program memory at a known address", 3941, node(I_IND8ROM24), fld(0, h, 3, 1, 1),
         {"OC_LABEL: K1", "movlw h + 3", "movwf TBLPTRL, 0", "movlw high( h + 3 )", "movwf TBLPTRL + 1, 0",
          "movlw upper( h + 3 )", "movwf TBLPTRL + 2, 0"}},
    };
    for (const row &r : rows) EXPECT_EQ(listing_of(r.rule, r.p, {}, {r.leaf}), r.expected) << r.what;
}

TEST_F(Bitfields, ReadsIntoW) {
    struct row {
        const char *what;
        int rule;
        leaf_reduction leaf;
        lines expected;
    };
    // A numeric branch target counts entries from the branch itself, so OC_BZ 2 skips one. For the
    // bit at 5, W is 0 or 32 after the mask; zero is already the answer, and otherwise movlw 1
    // replaces it. Signed width 3 at bit 2 masks with 28 and rotates twice, then tests bit 2, the
    // field's sign: field bits 101 give 5, and 5 | 248 is 253, which is -3. Masking before
    // rotating keeps neighbouring bits from wrapping into the result.
    const row rows[] = {
        {"unsigned one bit at bit 0", 4030, fld(0, g, 0, 0, 1), {"OC_LABEL: K1", "movf g, 0, 0", "andlw 1"}},
        {"signed one bit at bit 0", 4030, fld(0, g, 0, 0, 1, 1),
         {"OC_LABEL: K1", "movf g, 0, 0", "andlw 1", "OC_BZ 2", "movlw 255"}},
        {"unsigned one bit at bit 5", 4030, fld(0, g, 0, 5, 1),
         {"OC_LABEL: K1", "movf g, 0, 0", "andlw 32", "OC_BZ 2", "movlw 1"}},
        {"complement at bit 0", 4034, fld(0, g, 0, 0, 1), {"OC_LABEL: K1", "movf g, 0, 0", "andlw 1", "xorlw 1"}},
        {"complement at bit 3", 4034, fld(0, g, 0, 3, 1),
         {"OC_LABEL: K1", "movf g, 0, 0", "andlw 8", "xorlw 8", "OC_BZ 2", "movlw 1"}},
        {"banked one bit", 4031, fld(0, h, 1, 0, 1),
         {"OC_LABEL: K1", "movlb high( h + 1 )", "movlb high( h + 1 )", "movf h + 1, 0, 1", "andlw 1"}},
        {"signed width 3 at bit 2 behind FSR0", 4040, fld(0, nullptr, 0, 2, 3, 1),
         {"OC_LABEL: K1", "movf INDF0, 0, 0", "andlw 28", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0",
          "OC_BTFBC WREG+0, 2, 0 --> 2", "iorlw 248"}},
        {"width 8", 4038, fld(0, g, 0, 0, 8), {"OC_LABEL: K1", "movf g, 0, 0", "andlw 255"}},
        {"behind TBLPTR", 4041, fld(0, nullptr, 0, 4, 2),
         {"OC_LABEL: K1", "tblrd", "movf TABLAT, 0, 0", "andlw 48", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0",
          "rrncf WREG, 1, 0", "rrncf WREG, 1, 0"}},
    };
    // One node serves all rows, even the TBLPTR one. A null symbol with offset 0 looks the same
    // for FSR0 and TBLPTR, so the rule number alone decides which pointer is used.
    for (const row &r : rows) EXPECT_EQ(listing_of(r.rule, node(I_IND8RAM8), {}, {r.leaf}), r.expected) << r.what;
}

// The first leaf is the destination field and the second the source, whatever order their code
// ends up in. The program memory row lists K2 before K1: the source is evaluated before the
// destination's pointer code.
TEST_F(Bitfields, OneBitStores) {
    struct row {
        const char *what;
        int rule;
        std::vector<leaf_reduction> leaves;
        lines expected;
    };
    // The short form clears the destination bit and sets it again if the source is 1. It clears
    // before reading the source, which works only because the source is another bit; a field
    // copied onto itself emits nothing beyond its leaves. A volatile destination gets two
    // exclusive paths, so just one write happens. Constants store their lowest bit: 6 clears, 7
    // sets. In program memory, tblrd sits between the test and its branch because it leaves the Z
    // flag alone, and tblwt follows where both paths meet.
    const row rows[] = {
        {"W, short form", 3960, {fld(0, g, 0, 3, 1), at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "bcf g, 3, 0", "OC_BTFBC WREG+0, 0, 0 --> 2", "bsf g, 3, 0"}},
        {"W into a volatile byte", 3960, {fld(0, v, 0, 3, 1), at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "OC_BTFBC WREG+0, 0, 0 --> 2", "bsf v, 3, 0", "OC_BTFBS WREG+0, 0, 0 --> 2",
          "bcf v, 3, 0"}},
        {"W into the frame", 3962, {fld(0, nullptr, 4, 6, 1), at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "bcf 4, 6, 0", "OC_BTFBC WREG+0, 0, 0 --> 2", "bsf 4, 6, 0"}},
        {"constant 6", 3963, {fld(0, g, 0, 3, 1), constant(6)}, {"OC_LABEL: K1", "bcf g, 3, 0"}},
        {"constant 7 behind TBLPTR", 3966, {fld(0, nullptr, 0, 3, 1), constant(7)},
         {"OC_LABEL: K1", "tblrd", "bsf TABLAT, 3, 0", "tblwt"}},
        {"a field onto itself", 3967, {fld(0, g, 1, 2, 1), fld(1, g, 1, 2, 1)}, {"OC_LABEL: K1", "OC_LABEL: K2"}},
        {"a field's complement onto itself", 3979, {fld(0, g, 1, 2, 1), fld(1, g, 1, 2, 1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movff g + 1 / INDF1", "btg g + 1, 2, 0"}},
        {"another field, short form", 3967, {fld(0, g, 0, 1, 1), fld(1, g, 2, 5, 1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "bcf g, 1, 0", "movf g + 2, 0, 0", "andlw 32", "OC_BZ 2", "bsf g, 1, 0"}},
        {"into a volatile byte from a banked one", 3968, {fld(0, v, 0, 1, 1), fld(1, h, 2, 5, 1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "movlb high( h + 2 )", "movf h + 2, 0, 1",
          "andlw 32", "OC_BZ 3", "bsf v, 1, 0", "OC_BRANCH 2", "bcf v, 1, 0"}},
        {"into program memory", 3973, {fld(0, nullptr, 0, 4, 1), fld(1, g, 0, 0, 1)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movf g, 0, 0", "andlw 1", "tblrd", "OC_BZ 3", "bsf TABLAT, 4, 0",
          "OC_BRANCH 2", "bcf TABLAT, 4, 0", "tblwt"}},
        {"the complement from behind FSR0 into banked RAM", 3988, {fld(0, h, 0, 7, 1), fld(1, nullptr, 0, 0, 1)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h )", "movf INDF0, 0, 0", "andlw 1", "OC_BZ 3",
          "bcf h, 7, 1", "OC_BRANCH 2", "bsf h, 7, 1"}},
    };
    for (const row &r : rows) EXPECT_EQ(listing_of(r.rule, op(I_MOV8), {}, r.leaves), r.expected) << r.what;

    // The value of a constant store, and of a complemented self-copy: the
    // new bit, read from the scratch byte that holds the old one.
    attrib_record d = run(3963, op(I_MOV8), {}, {fld(0, g, 0, 3, 1, 1), constant(7)});
    // Bit 0 of 7 is 1, and a set bit in a signed one-bit field has the value -1, not 1.
    EXPECT_EQ(d.icnst, -1);
    objFree(d.ilist);
    d = run(3979, op(I_MOV8), {}, {fld(0, g, 1, 2, 1), fld(1, g, 1, 2, 1)});
    EXPECT_EQ(d.sym, INDF1sym);
    // movff copies the whole byte, so the bit keeps its position in the scratch copy.
    EXPECT_EQ(d.bit_offset, 2);
    objFree(d.ilist);
}

TEST_F(Bitfields, StoresOfAnyWidth) {
    struct row {
        const char *what;
        int rule;
        pcodell_t *p;
        std::vector<leaf_reduction> leaves;
        lines expected;
        int32_t value;
    };
    // The keep mask is 255 minus the field's: 7 shifted to bit 2 is 28, leaving 227, and 5 shifted
    // is 20. The value is what the field holds afterwards, so 9 becomes 9 & 7 = 1, and 5 in a
    // signed field reads back as 0xFD, a byte pattern rather than a negative int. The frame row
    // takes its constant from the node's right kid, not from a leaf, and writes bit by bit: 5 is
    // 101, so bits 4 and 6 are set and bit 5 is cleared.
    const row rows[] = {
        {"5 into unsigned width 3 at bit 2", 3991, op(I_MOV8), {fld(0, g, 0, 2, 3), constant(5)},
         {"OC_LABEL: K1", "movlw 227", "andwf g, 0, 0", "iorlw 20", "movwf g, 0"}, 5},
        {"5 into signed width 3 at bit 2", 3991, op(I_MOV8), {fld(0, g, 0, 2, 3, 1), constant(5)},
         {"OC_LABEL: K1", "movlw 227", "andwf g, 0, 0", "iorlw 20", "movwf g, 0"}, 0xFD},
        {"9 into width 3: 1", 3991, op(I_MOV8), {fld(0, g, 0, 2, 3), constant(9)},
         {"OC_LABEL: K1", "movlw 227", "andwf g, 0, 0", "iorlw 4", "movwf g, 0"}, 1},
        {"5 into the frame, width 3 at bit 4", 3993, op(I_MOV8, cnst8(5)), {fld(0, nullptr, 2, 4, 3)},
         {"OC_LABEL: K1", "bsf 2, 4, 0", "bcf 2, 5, 0", "bsf 2, 6, 0"}, 5},
    };
    for (const row &r : rows) {
        attrib_record d = run(r.rule, r.p, {}, r.leaves);
        EXPECT_EQ(with_label_names(listing(d.ilist)), r.expected) << r.what;
        EXPECT_EQ(d.icnst, r.value) << r.what;
        objFree(d.ilist);
    }
    struct w_row {
        const char *what;
        int rule;
        leaf_reduction field;
        lines expected;
    };
    // The new value is parked in PRODL because W is needed for the keep mask. When the value is
    // used, an unshifted copy goes to PRODL + 1 and is reloaded and sign-extended at the end. With
    // W = 9: 9 rotated by 3 is 72, merged under mask 135 (255 - 120), and the result is 9 | 240 =
    // 249, or -7. As a statement, both the copy and the reload disappear.
    const w_row w_rows[] = {
        {"signed width 4 at bit 3, value used", 3998, fld(0, g, 0, 3, 4, 1),
         {"OC_LABEL: K1", "OC_LABEL: K2", "andlw 15", "movwf PRODL, 0", "movwf PRODL + 1, 0", "rlncf PRODL, 1, 0",
          "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0", "movlw 135", "andwf g, 0, 0", "iorwf PRODL, 0, 0", "movwf g, 0",
          "movf PRODL + 1, 0, 0", "OC_BTFBC WREG+0, 3, 0 --> 2", "iorlw 240"}},
        {"the same as a statement", 4002, fld(0, g, 0, 3, 4, 1),
         {"OC_LABEL: K1", "OC_LABEL: K2", "andlw 15", "movwf PRODL, 0", "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0",
          "rlncf PRODL, 1, 0", "movlw 135", "andwf g, 0, 0", "iorwf PRODL, 0, 0", "movwf g, 0"}},
        // Behind a pointer W waits in a temporary while the pointer's code
        // runs, which may use PRODL: with the value used as well.
        {"behind FSR0, value used", 4000, fld(0, nullptr, 0, 0, 2),
         {"OC_LABEL: K2", "movlb high( T )", "movwf T, 1", "OC_LABEL: K1", "movlb high( T )", "movf T, 0, 1",
          "andlw 3", "movwf PRODL, 0", "movwf PRODL + 1, 0", "movlw 252", "andwf INDF0, 0, 0", "iorwf PRODL, 0, 0",
          "movwf INDF0, 0", "movf PRODL + 1, 0, 0"}},
        {"behind TBLPTR, a statement", 4005, fld(0, nullptr, 0, 1, 1),
         {"OC_LABEL: K2", "movlb high( T )", "movwf T, 1", "OC_LABEL: K1", "movlb high( T )", "movf T, 0, 1",
          "andlw 1", "movwf PRODL, 0", "rlncf PRODL, 1, 0", "tblrd", "movlw 253", "andwf TABLAT, 0, 0",
          "iorwf PRODL, 0, 0", "movwf TABLAT, 0", "tblwt"}},
    };
    for (const w_row &r : w_rows) {
        // Two of the rows take a temporary and both expect it to be listed as T, so temporaries
        // are cleared before each row to keep it independent of the ones before.
        tmp_clear();
        EXPECT_EQ(listing_of(r.rule, op(I_MOV8), {}, {r.field, at(1, nullptr, 0)}), r.expected) << r.what;
    }
}

TEST_F(Bitfields, TestsAndSteps) {
    EXPECT_EQ(listing_of(4022, op(I_TST8), {}, {fld(0, g, 0, 6, 1)}),
              lines({"OC_LABEL: K1", "movf g, 0, 0", "andlw 64"}));
    // Signedness makes no difference here: only zero or nonzero matters, so the masked bit stays
    // at 64 without being moved to bit 0 or extended.
    EXPECT_EQ(listing_of(4023, op(I_TST8), {}, {fld(0, g, 0, 6, 1, 1)}),
              lines({"OC_LABEL: K1", "movf g, 0, 0", "andlw 64"}));
    EXPECT_EQ(listing_of(4024, op(I_TST8), {}, {fld(0, h, 0, 6, 1)}),
              lines({"OC_LABEL: K1", "movlb high( h )", "movlb high( h )", "movf h, 0, 1", "andlw 64"}));
    // A logical not takes the bit unsigned.
    attrib_record d = run(4008, op(I_LNOT), {}, {fld(0, g, 0, 6, 1, 1)});
    // The leaf was signed, where a set bit would read as -1, while a logical not must yield 0 or
    // 1.
    EXPECT_EQ(d.bit_signed & 1, 0);
    objFree(d.ilist);

    struct row {
        const char *what;
        int rule;
        leaf_reduction field;
        lines expected;
    };
    // Stepping wraps within the width: a field of 7 increments to 8, and 8 & 7 stores 0.
    // Post-decrement saves the sign-extended old value in INDF1 before decf, since that is the
    // result: field bits 100 read as 252 (-4), 251 & 7 stores 3, and W ends as 252. A one-bit step
    // is a toggle in either direction; whether movf comes before or after btg decides if the old
    // or the new bit is tested.
    const row rows[] = {
        {"unsigned width 3 at bit 1, pre-increment", 4058, fld(0, nullptr, 0, 1, 3),
         {"OC_LABEL: K1", "movf INDF0, 0, 0", "andlw 14", "rrncf WREG, 1, 0", "incf WREG, 1, 0", "movwf PRODL, 0",
          "movf PRODL, 0, 0", "andlw 7", "movwf PRODL, 0", "movwf PRODL + 1, 0", "rlncf PRODL, 1, 0", "movlw 241",
          "andwf INDF0, 0, 0", "iorwf PRODL, 0, 0", "movwf INDF0, 0", "movf PRODL + 1, 0, 0"}},
        {"signed, post-decrement into W", 4062, fld(0, nullptr, 0, 1, 3, 1),
         {"OC_LABEL: K1", "movf INDF0, 0, 0", "andlw 14", "rrncf WREG, 1, 0", "OC_BTFBC WREG+0, 2, 0 --> 2",
          "iorlw 248", "movwf INDF1, 0", "decf WREG, 1, 0", "andlw 7", "rlncf WREG, 1, 0", "movwf PRODL, 0",
          "movlw 241", "andwf INDF0, 0, 0", "iorwf PRODL, 0, 0", "movwf INDF0, 0", "movf INDF1, 0, 0"}},
        {"one bit behind TBLPTR, a statement", 4050, fld(0, nullptr, 0, 5, 1),
         {"OC_LABEL: K1", "tblrd", "btg TABLAT, 5, 0", "tblwt"}},
        {"one bit, tested before", 4047, fld(0, nullptr, 0, 5, 1),
         {"OC_LABEL: K1", "movf INDF0, 0, 0", "btg INDF0, 5, 0", "andlw 32"}},
        {"one bit, tested after", 4043, fld(0, nullptr, 0, 5, 1),
         {"OC_LABEL: K1", "btg INDF0, 5, 0", "movf INDF0, 0, 0", "andlw 32"}},
    };
    // The opcode is the same for every row, the post-decrement included; the rule number selects
    // the operation.
    for (const row &r : rows) EXPECT_EQ(listing_of(r.rule, op(I_PREINC8RAM), {}, {r.field}), r.expected) << r.what;
}

TEST_F(Bitfields, SingleBitBranches) {
    // An and with a single-bit constant reduces to a bit location instead of code that masks: 0x20
    // is 1 << 5, so the result is bit 5 of the byte the leaf names.
    pcodell_t *mask = node(I_cop8, nullptr, cnst8(0x20));
    mask->data.expr.cop = B_AND;
    attrib_record d = run(4090, mask, {}, {at(0, g, 1)});
    EXPECT_EQ(d.sym, g);
    EXPECT_EQ(d.offset, 1);
    EXPECT_EQ(d.bit_offset, 5);
    objFree(d.ilist);

    struct row {
        const char *what;
        int rule;
        leaf_reduction bit;
        lines expected;
    };
    // These branch on the bit in memory without loading W. Only the banked form needs movlb, and
    // it must come before the branch that reads the byte.
    const row rows[] = {
        {"set, access RAM", 4107, fld(0, g, 1, 5, 1), {"OC_LABEL: K1", "OC_BTFBS g+1, 5, 0 --> L"}},
        {"clear, access RAM", 4108, fld(0, g, 1, 5, 1), {"OC_LABEL: K1", "OC_BTFBC g+1, 5, 0 --> L"}},
        {"set, banked", 4109, fld(0, h, 0, 2, 1), {"OC_LABEL: K1", "movlb high( h )", "OC_BTFBS h+0, 2, 1 --> L"}},
        {"clear, frame", 4106, fld(0, nullptr, 3, 7, 1), {"OC_LABEL: K1", "OC_BTFBC [3], 7 --> L"}},
    };
    for (const row &r : rows) {
        // The target comes from the node and the bit from the leaf, so the label has to be set
        // before the rule runs.
        pcodell_t *p = node(I_IF);
        p->data.jmp.label = L;
        EXPECT_EQ(listing_of(r.rule, p, {}, {r.bit}), r.expected) << r.what;
    }
}

}  // namespace
}  // namespace codegen_test
