// The actions of the address-value, pointer-read and structure-member
// rules, run through the generated action tables on records set up as the
// reducer leaves them: the locations they hand on and the instructions
// their rules give, with the pointer register as destination and the
// offsets the pointer bumps treat specially.
#include "action_fixture.h"
#include "codegen/genkz.h"

namespace codegen_test {
namespace {

class Members : public Actions {
protected:
    void SetUp() override {
        Actions::SetUp();
        nop = node(I_NOP);
    }
    void TearDown() override {
        pcodellFreeTree(nop);
        Actions::TearDown();
    }
    pcodell_t *nop = nullptr;

    static attrib_record at_location(sym_record *sym, int32_t offset, int32_t size = 0) {
        attrib_record r{};
        r.sym = sym;
        r.offset = offset;
        r.size = size;
        return r;
    }
    // A member operator with its offset, optionally under an indirection
    // of the given size.
    static pcodell_t *member(int op, int32_t offset) {
        pcodell_t *m = node(op);
        m->data.expr.member.offset = offset;
        return m;
    }
    static pcodell_t *read(int ind, int member_op, int32_t offset, int32_t size = 0) {
        pcodell_t *p = node(ind, member(member_op, offset));
        p->size = size;
        return p;
    }
};

// An address written as a value: the symbol's relocated bytes, or FSR2 plus
// the frame offset without changing FSR2.
TEST_F(Members, AddressValues) {
    struct row {
        const char *what;
        int rule;
        attrib_record destination;
        sym_record *sym;  // the address leaf's symbol (null: a frame slot)
        int32_t offset;
        int multi_bank;
        lines expected;
    } rows[] = {
        {"far variable plus 4 into a banked pointer", 2391, at_location(h, 2), h, 4, 0,
         {"OC_LABEL: K1", "movlb high( h + 2 )", "movlw h + 4", "movwf h + 2, 1", "movlw high( h + 4 )",
          "movwf h + 3, 1"}},
        {"into FSR0", 2390, at_location(FSR0Lsym, 0), g, 1, 0, {"OC_LABEL: K1", "lfsr 0, g + 1 / g + 1"}},
        {"near program memory into TBLPTR: two bytes", 2394, at_location(TBLPTRLsym, 0), g, 0, 0,
         {"OC_LABEL: K1", "movlw g", "movwf TBLPTRL, 0", "movlw high( g )", "movwf TBLPTRL + 1, 0"}},
        {"far program memory, three bytes", 2397, at_location(h, 0), g, 3, 0,
         {"OC_LABEL: K1", "movlb high( h )", "movlw g + 3", "movwf h, 1", "movlw high( g + 3 )", "movwf h + 1, 1",
          "movlw upper( g + 3 )", "movwf h + 2, 1"}},
        {"frame offset 0", 2393, at_location(h, 0), nullptr, 0, 0,
         {"OC_LABEL: K1", "movff FSR2L / h", "movff FSR2L + 1 / h + 1"}},
        {"frame offset 6", 2392, at_location(g, 0), nullptr, 6, 0,
         {"OC_LABEL: K1", "movf FSR2L, 0, 0", "addlw 6", "movwf g, 0", "movff FSR2L + 1 / g + 1"}},
        {"frame offset 6 on a stack across banks", 2393, at_location(h, 0), nullptr, 6, 1,
         {"OC_LABEL: K1", "movlb high( h )", "movf FSR2L, 0, 0", "addlw 6", "movwf h, 1", "movlw 0",
          "addwfc FSR2L + 1, 0, 0", "movwf h + 1, 1"}},
        {"a negative frame offset carries into the high byte", 2392, at_location(g, 0), nullptr, -2, 0,
         {"OC_LABEL: K1", "movf FSR2L, 0, 0", "addlw -2", "movwf g, 0", "movlw 255", "addwfc FSR2L + 1, 0, 0",
          "movwf g + 1, 0"}},
    };
    for (const row &r : rows) {
        stack_multi_bank_flag = r.multi_bank;
        EXPECT_EQ(listing_of(r.rule, nop, r.destination, {at(0, r.sym, r.offset)}), r.expected) << r.what;
    }
    stack_multi_bank_flag = 0;
}

// A value behind FSR0 or TBLPTR copied into its destination, byte 0 first,
// the last byte read without stepping; a pointer read into the register it
// is read through keeps its low byte in W until the other bytes are out.
TEST_F(Members, ValuesReadThroughAPointerRegister) {
    struct row {
        const char *what;
        int rule;
        attrib_record destination;
        lines expected;
    } rows[] = {
        {"16 bits through FSR0", 2399, at_location(g, 2),
         {"OC_LABEL: K1", "movff POSTINC0 / g + 2", "movff INDF0 / g + 3"}},
        {"a byte through FSR0", 2398, at_location(h, 0), {"OC_LABEL: K1", "movff INDF0 / h"}},
        {"a data pointer read into FSR0", 2399, at_location(FSR0Lsym, 0),
         {"OC_LABEL: K1", "movf POSTINC0, 0, 0", "movff INDF0 / FSR0L + 1", "movwf FSR0L, 0"}},
        {"the same in its banked form", 2400, at_location(FSR0Lsym, 0),
         {"OC_LABEL: K1", "movlb high( FSR0L )", "movf POSTINC0, 0, 0", "movff INDF0 / FSR0L + 1",
          "movwf FSR0L, 0"}},
        {"32 bits through TBLPTR", 2409, at_location(h, 0),
         {"OC_LABEL: K1", "tblrdpostinc", "movff TABLAT / h", "tblrdpostinc", "movff TABLAT / h + 1", "tblrdpostinc",
          "movff TABLAT / h + 2", "tblrd", "movff TABLAT / h + 3"}},
        {"a near program-memory pointer read into TBLPTR", 2405, at_location(TBLPTRLsym, 0),
         {"OC_LABEL: K1", "tblrdpostinc", "movf TABLAT, 0, 0", "tblrd", "movff TABLAT / TBLPTRL + 1",
          "movwf TBLPTRL, 0"}},
        {"a far program-memory pointer read into TBLPTR", 2407, at_location(TBLPTRLsym, 0),
         {"OC_LABEL: K1", "tblrdpostinc", "movf TABLAT, 0, 0", "tblrdpostinc", "movff TABLAT / INDF1", "tblrd",
          "movff TABLAT / TBLPTRL + 2", "movff INDF1 / TBLPTRL + 1", "movwf TBLPTRL, 0"}},
        {"a 5-byte aggregate through FSR0", 2403, at_location(h, 0, 5),
         {"OC_LABEL: K1", "movff POSTINC0 / h", "movff POSTINC0 / h + 1", "movff POSTINC0 / h + 2",
          "movff POSTINC0 / h + 3", "movff INDF0 / h + 4"}},
        {"an aggregate of size 0", 2410, at_location(h, 0, 0), {"OC_LABEL: K1"}},
    };
    for (const row &r : rows)
        EXPECT_EQ(listing_of(r.rule, nop, r.destination, {at(0, nullptr, 0)}), r.expected) << r.what;
}

// A member at a known location is the base's location plus the member
// offset: no code, the base's symbol, and for an aggregate member its own
// size.
TEST_F(Members, MembersAtKnownLocationsAddTheirOffset) {
    struct row {
        const char *what;
        int rule;
        pcodell_t *p;
        sym_record *base;
        int32_t base_offset, offset, size;
    } rows[] = {
        {"member address in the frame", 3666, member(I_MEMBERRAM16, 3), nullptr, 10, 13, 0},
        {"member address near the top of the frame", 3670, member(I_MEMBERRAM16, 90), nullptr, 4, 94, 0},
        {"member address in access RAM", 3671, member(I_MEMBERRAM8, 0), g, 2, 2, 0},
        {"member address in far program memory", 3695, member(I_MEMBERROM24, 300), g, 1, 301, 0},
        {"16-bit member of a frame structure", 3752, read(I_IND16RAM16, I_MEMBERRAM16, 3), nullptr, 10, 13, 0},
        {"member of a banked structure", 3747, read(I_IND16RAM16, I_MEMBERRAM16, 256), h, 1, 257, 0},
        {"aggregate member of an access structure", 3745, read(I_INDXRAM8, I_MEMBERRAM8, 1, 5), g, 0, 1, 5},
        {"program-memory member operator over banked RAM", 3800, read(I_INDXROM24, I_MEMBERROM24, 2, 7), h, 3, 5,
         7},
    };
    for (const row &r : rows) {
        attrib_record out = run(r.rule, r.p, attrib_record{}, {[&r](attrib_record *k) {
                                    k->sym = r.base;
                                    k->offset = r.base_offset;
                                    k->size = 77;
                                    k->ilist = nullptr;
                                }});
        EXPECT_EQ(out.sym, r.base) << r.what;
        EXPECT_EQ(out.offset, r.offset) << r.what;
        EXPECT_EQ(out.size, r.size ? r.size : 77) << r.what;
        EXPECT_EQ(out.ilist, nullptr) << r.what;
        pcodellFreeTree(r.p);
    }
    // A base keeps the whole record of the variable it was made from.
    attrib_record out = run(3713, nop, attrib_record{}, {[this](attrib_record *k) {
                                k->sym = h;
                                k->offset = 9;
                                k->ilist = leaf_code(0);
                            }});
    EXPECT_EQ(out.sym, h);
    EXPECT_EQ(out.offset, 9);
    EXPECT_EQ(listing(out.ilist), lines({"OC_LABEL: K1"}));
    objFree(out.ilist);
}

// A member behind a pointer register: the register bumped by the member
// offset (a dummy POSTINC0 read for 1, only the high byte for 256), then
// left there, or the address copied into a destination that is not the
// register itself.
TEST_F(Members, MembersBehindAPointerRegisterBumpIt) {
    struct row {
        const char *what;
        int rule;
        pcodell_t *p;
        attrib_record destination;
        lines expected;
        int32_t size;
    } rows[] = {
        {"offset 1 through FSR0", 3757, read(I_IND16RAM16, I_MEMBERRAM16, 1), attrib_record{},
         {"OC_LABEL: K1", "movf POSTINC0, 1, 0"}, 0},
        {"offset 256 through FSR0", 3756, read(I_IND8RAM16, I_MEMBERRAM16, 256), attrib_record{},
         {"OC_LABEL: K1", "incf FSR0L + 1, 1, 0"}, 0},
        {"offset 0 adds nothing", 3779, read(I_IND32ROM24, I_MEMBERROM24, 0), attrib_record{}, {"OC_LABEL: K1"}, 0},
        {"an aggregate member carries its own size", 3760, read(I_INDXRAM16, I_MEMBERRAM16, 2, 5), attrib_record{},
         {"OC_LABEL: K1", "movlw 2", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L + 1, 1, 0"}, 5},
        {"the address of a member behind FSR0", 3682, member(I_MEMBERRAM16, 300), at_location(h, 4),
         {"OC_LABEL: K1", "movlw 44", "addwf FSR0L, 1, 0", "movlw 1", "addwfc FSR0L + 1, 1, 0", "movff FSR0L / h + 4",
          "movff FSR0L + 1 / h + 5"},
         0},
        {"the address left in FSR0 for a second dereference", 3685, member(I_MEMBERRAM16, 1),
         at_location(FSR0Lsym, 0), {"OC_LABEL: K1", "movf POSTINC0, 1, 0"}, 0},
        {"a far program-memory member address: three bytes", 3703, member(I_MEMBERROM24, 0), at_location(g, 0),
         {"OC_LABEL: K1", "movff TBLPTRL / g", "movff TBLPTRL + 1 / g + 1", "movff TBLPTRL + 2 / g + 2"}, 0},
        {"a near one: two bytes", 3697, member(I_MEMBERROM16, 0), at_location(g, 0),
         {"OC_LABEL: K1", "movff TBLPTRL / g", "movff TBLPTRL + 1 / g + 1"}, 0},
    };
    for (const row &r : rows) {
        EXPECT_EQ(listing_of(r.rule, r.p, r.destination, {at(0, nullptr, 0)}), r.expected) << r.what;
        if (r.size) {
            attrib_record out = run(r.rule, r.p, r.destination, {at(0, nullptr, 0)});
            EXPECT_EQ(out.size, r.size) << r.what;
            objFree(out.ilist);
        }
        pcodellFreeTree(r.p);
    }
}

}  // namespace
}  // namespace codegen_test
