// The traditional build's byte-wide helpers that its grammar does not
// call: okzLoadLW, one MOVLW node of the whole literal.
#include "codegen/genkz-8.h"

#include "codegen/codegen_fixture.h"

namespace codegen_test {
namespace {

using TraditionalLiteralW = Codegen;

TEST_F(TraditionalLiteralW, LoadLWIsOneMovlwOfTheWholeLiteral) {
    // -1 and 255 encode alike but list and compare apart; a literal wider
    // than a byte is kept too.
    const struct {
        int32_t k;
        const char *listed;
    } cases[] = {{0x12, "movlw 18"}, {0, "movlw 0"}, {-1, "movlw -1"}, {255, "movlw 255"}, {0x1FE, "movlw 510"}};
    for (const auto &c : cases) {
        ocode_t *node = okzLoadLW(c.k, {7, "u.c"});
        ASSERT_NE(node, nullptr) << c.k;
        EXPECT_EQ(node->next, nullptr) << c.k;
        EXPECT_EQ(node->type, OC_INST) << c.k;
        EXPECT_EQ(ocode_opcode(node), MOVLW) << c.k;
        EXPECT_EQ(node->data.inst.ins->operand[0].data.literal, c.k);
        EXPECT_EQ(node->pos.line, 7) << c.k;
        EXPECT_STREQ(node->pos.file, "u.c") << c.k;
        EXPECT_EQ(listing(node), lines{c.listed}) << c.k;
    }
}

}  // namespace
}  // namespace codegen_test
