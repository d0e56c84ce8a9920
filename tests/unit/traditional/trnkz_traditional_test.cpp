// What the traditional build's operator layer does differently.
#include <gtest/gtest.h>

#include "translate/operand_fixture.h"

using namespace operand_test;

// Checks at node level that float additions count as commutative operators, by name, opcode range
// and dump, and that constant unsigned short long remainders are cut to 24 bits.
TEST(TraditionalOperators, FloatAdditionsAreCommutativeOperators) {
    EXPECT_STREQ(pcodell_get_opcode_name(145), "I_copF");
    EXPECT_STREQ(pcodell_get_opcode_name(150), "I_copFA");
    EXPECT_EQ(I_copF, I_ADDF);
    // The sweep goes well beyond 141 to 150, so an opcode wrongly added to the commutative range
    // fails too.
    for (int code = 100; code <= 378; code++) {
        pcodell_t *p = pcodell_create(code, nullptr, nullptr, {0, ""});
        EXPECT_EQ(is_pcodell_commutativeOperator(p) != 0, code >= 141 && code <= 150) << code;
        pcodellFreeTree(p);
    }
    pcodell_t *sum = ll_add(value(flt(), 4), value(flt(), 4), {4, "t.c"});
    EXPECT_EQ(sum->opcode, I_copF);
    testing::internal::CaptureStdout();
    pcodell_t *lone = pcodell_create(I_copF, nullptr, nullptr, {4, "t.c"});
    pcodell_dbg_dump_tree(lone);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "   4: I_copF(B_ADD)\n");
    pcodellFreeTree(sum);
    pcodellFreeTree(lone);
}

TEST(TraditionalOperators, UnsignedShortLongRemainderKeeps24Bits) {
    // The remainder is taken on the full words and cut afterwards: 0xFFFFFFFF less 15 times
    // 0x10000001 is 0x0FFFFFF0, whose low 24 bits are 0xFFFFF0. Cutting the operands first would
    // make the divisor 1 and the result 0.
    pcodell_t *r = ll_mod(cnst(CONST_USHORT_LONG, 0xFFFFFFFF, ushortlong()),
                          cnst(CONST_USHORT_LONG, 0x10000001, ushortlong()), {1, "t.c"});
    EXPECT_EQ(word_of(r), 0xFFFFF0u);
    pcodellFreeTree(r);
    r = ll_mod(cnst(CONST_USHORT_LONG, 1000, ushortlong()), cnst(CONST_USHORT_LONG, 7, ushortlong()), {1, "t.c"});
    EXPECT_EQ(word_of(r), 1000u % 7);
    pcodellFreeTree(r);
}
