// Spot checks of the traditional grammar's own names and numbers in the
// generated tables; the checks that hold for both grammars run here too
// (tests/unit/codegen/matcher_tables_test.cpp and matcher_costs_test.cpp,
// which this program compiles against the traditional grammar).
#include "codegen/grammar_test_util.h"

namespace grammar_test {
namespace {

TEST(GrammarTraditional, NamesAndNumbers) {
    EXPECT_STREQ(KZ_GRAMMAR_NAME, "traditional");
    EXPECT_EQ(KZ_RULE_COUNT, 3983);
    EXPECT_EQ(KZ_NT_COUNT, 156);
    EXPECT_STREQ(dbg_brg_rule_string(14), "stmt: label");
    EXPECT_STREQ(dbg_brg_rule_string(15), "label: I_LABEL");
    EXPECT_STREQ(dbg_brg_rule_string(3983), "builtin: I_ENUM_LABEL(stmt)");
    EXPECT_EQ(NT_pstk, 2);
    EXPECT_EQ(NT_builtin, 156);
    const short pstk[] = {0, 65, 2064, 2065, 2066, 2077, 3502, 3503, 3504, 3505, 3506, 3512, 3513, 3514, 3515, 3516};
    ASSERT_EQ(sizeof _decode_pstk, sizeof pstk);
    for (size_t i = 0; i < std::size(pstk); i++) EXPECT_EQ(_decode_pstk[i], pstk[i]);
    const short stmt_head[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 68};
    for (size_t i = 0; i < std::size(stmt_head); i++) EXPECT_EQ(_decode_stmt[i], stmt_head[i]);
    EXPECT_EQ(sizeof _decode_bncarry / sizeof _decode_bncarry[0], 231u);
    EXPECT_EQ(_nts[9][0], NT_bcarry);
    EXPECT_EQ(_nts[9][1], NT_condstmt);
    EXPECT_EQ(_nts[9][2], NT_label);
    EXPECT_EQ(_nts[9][3], 0);
}

// The low 16 bits of a 32-bit result in the A bytes stand for a 16-bit
// value only: at a call whose value is 4 bytes (a structure, say) the chain
// is refused, so a member base is the whole 32-bit value, not a copy of
// its first two bytes.
TEST(GrammarTraditional, LowHalfOfAWideResultOnlyAtASixteenBitNode) {
    for (bool is_long : {true, false}) {
        type_record type = {};
        type.kind = BASIC_TYPE;
        type.data.basic.base = BT_INT;
        type.is_long = is_long ? 1 : 0;
        pcodell_t *p = pcodell_create(I_CALL32, pcodell_create(I_IDROM16, nullptr, nullptr, {1, "t.c"}),
                                      pcodell_create(I_NOP, nullptr, nullptr, {1, "t.c"}), {1, "t.c"});
        p->type = &type;
        _label(p);
        EXPECT_EQ(rule_of(p, "aarg32"), 3739);
        if (is_long) {
            EXPECT_GE(cost_of(p, "s16ram8"), 10000);
            EXPECT_EQ(rule_of(p, "vstructram16"), 3570);
        } else {
            EXPECT_EQ(cost_of(p, "s16ram8"), cost_of(p, "aarg32"));
            EXPECT_EQ(rule_of(p, "s16ram8"), 172);
            EXPECT_EQ(rule_of(p, "vstructram16"), 3568);
        }
        pcodellFreeTree(p);
    }
}

}  // namespace
}  // namespace grammar_test
