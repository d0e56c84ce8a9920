// The traditional build's own bit-field, member and single-bit rules: the
// frame byte of a field is PLUSW2 after one MOVLW of its offset, or INDF2
// at offset 0; a post-step keeps the old value in __AARGB0; a bit test of a
// frame byte loads W with the offset before the test.
#include <gtest/gtest.h>

#include "codegen/action_fixture.h"

namespace codegen_test {
namespace {

class TradBitRules : public Actions {
protected:
    // A bit-field location leaf: the byte's frame offset, the field's bit
    // offset, width and signedness.
    leaf_reduction field(int i, int32_t off, int bit, int width, int is_signed) {
        return [this, i, off, bit, width, is_signed](attrib_record *r) {
            at(i, nullptr, off)(r);
            r->bit_offset = bit;
            r->bit_size = width;
            r->bit_signed = is_signed;
        };
    }
};

TEST_F(TradBitRules, ConstantsStoredBitByBit) {
    struct row {
        const char *what;
        int rule, off, bit, width, is_signed, c;
        lines code;
        int32_t value;
    };
    const row rows[] = {
        {"5 into 3 bits at bit 2 of offset 4", 3854, 4, 2, 3, 0, 5,
         {"OC_LABEL: K1", "movlw 4", "bsf PLUSW2, 2, 0", "bcf PLUSW2, 3, 0", "bsf PLUSW2, 4, 0"}, 5},
        {"5 into a signed 3-bit field", 3854, 4, 2, 3, 1, 5,
         {"OC_LABEL: K1", "movlw 4", "bsf PLUSW2, 2, 0", "bcf PLUSW2, 3, 0", "bsf PLUSW2, 4, 0"}, 0xFD},
        {"a parameter's byte below the frame base", 3855, -3, 6, 1, 0, 2,
         {"OC_LABEL: K1", "movlw 253", "bcf PLUSW2, 6, 0"}, 0},
        {"one signed bit at offset 0", 3856, 0, 7, 1, 1, 1, {"OC_LABEL: K1", "bsf INDF2, 7, 0"}, 0xFF},
        {"two bits at offset 0, bit 0", 3857, 0, 0, 2, 0, 6, {"OC_LABEL: K1", "bcf INDF2, 0, 0", "bsf INDF2, 1, 0"}, 2},
    };
    for (const row &r : rows) {
        pcodell_t *p = node(I_MOV8, node(I_IND8RAM16, node(I_BITFRAM16)), cnst8(r.c));
        attrib_record out = run(r.rule, p, attrib_record{}, {field(0, r.off, r.bit, r.width, r.is_signed)});
        EXPECT_EQ(with_label_names(listing(out.ilist)), r.code) << r.what;
        EXPECT_EQ(out.icnst & 0xFF, r.value) << r.what;
        objFree(out.ilist);
    }
}

TEST_F(TradBitRules, PostStepKeepsTheOldValueInAargb0) {
    pcodell_t *p = node(I_PSTINC8RAM, node(I_IND8RAM16));
    attrib_record out = run(3923, p, attrib_record{}, {field(0, 0, 1, 3, 1)});
    EXPECT_EQ(with_label_names(listing(out.ilist)),
              (lines{"OC_LABEL: K1", "movf INDF0, 0, 0", "andlw 14", "rrncf WREG, 1, 0", "OC_BTFBC WREG+0, 2, 0 --> 2",
                     "iorlw 248", "movwf __AARGB0, 0", "incf WREG, 1, 0", "movwf PRODL, 0", "movf PRODL, 0, 0",
                     "andlw 7", "movwf PRODL, 0", "movwf PRODL + 1, 0", "rlncf PRODL, 1, 0", "movlw 241",
                     "andwf INDF0, 0, 0", "iorwf PRODL, 0, 0", "movwf INDF0, 0"}));
    EXPECT_STREQ(out.sym->name, "__AARGB0");
    objFree(out.ilist);
}

TEST_F(TradBitRules, BitTestsOfFrameBytes) {
    sym_record *target = sym_create_label("T");
    struct row {
        int rule;
        int32_t off;
        lines code;
    };
    const row rows[] = {
        {3974, 5, {"OC_LABEL: K1", "movlw 5", "OC_BTFBS PLUSW2+0, 2, 0 --> T"}},
        {3975, -2, {"OC_LABEL: K1", "movlw 254", "OC_BTFBC PLUSW2+0, 2, 0 --> T"}},
        {3976, 0, {"OC_LABEL: K1", "OC_BTFBS INDF2+0, 2, 0 --> T"}},
        {3977, 0, {"OC_LABEL: K1", "OC_BTFBC INDF2+0, 2, 0 --> T"}},
    };
    for (const row &r : rows) {
        pcodell_t *p = node(I_IF, node(I_cop8));
        p->data.jmp.label = target;
        leaf_reduction mask = [this, &r](attrib_record *rec) {
            at(0, nullptr, r.off)(rec);
            rec->bit_offset = 2;
        };
        EXPECT_EQ(listing_of(r.rule, p, {}, {mask}), r.code) << "rule " << rule_name(r.rule).text;
    }
}

}  // namespace
}  // namespace codegen_test
