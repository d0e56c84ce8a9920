// Spot checks of the extended grammar's own names and numbers in the
// generated tables, beside the checks that hold for both grammars
// (matcher_tables_test.cpp).
#include "grammar_test_util.h"

namespace grammar_test {
namespace {

// The numbers are tied to the order of the grammar's rules and nonterminals, so a table generated
// from a changed grammar fails here.
TEST(GrammarExtended, NamesAndNumbers) {
    EXPECT_STREQ(KZ_GRAMMAR_NAME, "extended");
    EXPECT_STREQ(dbg_brg_rule_string(13), "label: I_LABEL");
    EXPECT_STREQ(dbg_brg_rule_string(4376), "stmt: I_PSTDECFROM(rv32tblptr)");
    EXPECT_EQ(NT_pstk_i, 2);
    EXPECT_EQ(NT_builtin, 135);
    EXPECT_EQ(sizeof _decode_bncarry / sizeof _decode_bncarry[0], 588u);
    EXPECT_EQ(_decode_bncarry[587], 2320);
    EXPECT_EQ(sizeof _decode_dontcare8 / sizeof _decode_dontcare8[0], 1u);
    EXPECT_EQ(sizeof _decode_retprodl / sizeof _decode_retprodl[0], 1u);
    EXPECT_EQ(sizeof _decode_bitfrom16 / sizeof _decode_bitfrom16[0], 1u);
    // Slot 0 holds 0 and the rule numbers start at slot 1. The size is asserted first because the
    // loop would read past the end of a shorter table.
    const short pstk_i[] = {0, 59, 2377, 2378, 2379, 3666, 3667, 3668, 3669, 3670};
    ASSERT_EQ(sizeof _decode_pstk_i, sizeof pstk_i);
    for (size_t i = 0; i < std::size(pstk_i); i++) EXPECT_EQ(_decode_pstk_i[i], pstk_i[i]);
    // Only the start of the table is compared. Rule 11 is absent between 10 and 12, as it belongs
    // to _decode_condstmt.
    const short stmt_head[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 62, 63};
    for (size_t i = 0; i < std::size(stmt_head); i++) EXPECT_EQ(_decode_stmt[i], stmt_head[i]);
    EXPECT_EQ(_decode_condstmt[1], 11);
    EXPECT_EQ(_nts[7][0], NT_bcarry);
    EXPECT_EQ(_nts[7][1], NT_condstmt);
    EXPECT_EQ(_nts[7][2], NT_label);
    EXPECT_EQ(_nts[7][3], 0);
    EXPECT_EQ(_rule_fields[NT_bzero].unit, 1);
    EXPECT_EQ(_rule_fields[NT_bzero].shift, 0);
    // The field covers bits 19 to 28; its 10 bits hold values up to 1023, enough for index 587.
    EXPECT_EQ(_rule_fields[NT_bncarry].shift, 19);
    EXPECT_EQ(_rule_fields[NT_bncarry].width, 10);
}

}  // namespace
}  // namespace grammar_test
