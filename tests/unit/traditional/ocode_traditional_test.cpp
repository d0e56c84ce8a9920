// What the traditional build's instruction records, output-code nodes and
// in-line assembly do differently: the whole literal of MOVLW, the bit-test
// listing, the return test and no extended instruction in in-line assembly.
#include "codegen/codegen_fixture.h"

#include <vector>

#include "common/alloc.h"
#include "common/strutil.h"
#include "frontend/asm.h"

namespace codegen_test {
namespace {

using TraditionalCode = Codegen;

// Checks instruction records, branch nodes and in-line assembly by what they print, encode to or
// report. This helper turns a record into a machine word by handing its opcode and first operand
// to the encoder, which lets the MOVLW test tell the stored literal from the encoded one. Listings
// of single nodes are captured from standard output, and in-line assembly starts from hand-made
// operand lists that objInlineAssembly either turns into code or rejects with a message.
uint16_t encoded(const inst_t *ins) {
    uint16_t word = 0;
    setInstType(&word, ins->opcode, _KZCXX);
    setOperandOne(&word, static_cast<unsigned>(ins->operand[0].data.literal), _KZCXX);
    return word;
}

TEST_F(TraditionalCode, MovlwKeepsTheWholeLiteral) {
    inst_t *minus_one = ikz_MOVLW(-1);
    inst_t *all_ones = ikz_MOVLW(255);
    // 0x1FE needs nine bits: the record must still hold 0x1FE, while the encoded word ends in
    // 0xFE.
    inst_t *wide = ikz_MOVLW(0x1FE);
    EXPECT_EQ(minus_one->operand[0].data.literal, -1);
    EXPECT_EQ(wide->operand[0].data.literal, 0x1FE);
    EXPECT_STREQ(inst_print(minus_one), "movlw -1");
    // The encoder takes the low 8 bits.
    EXPECT_EQ(encoded(minus_one), encoded(all_ones));
    // The mask drops the opcode bits, which share the word with the literal.
    EXPECT_EQ(encoded(wide) & 0xFF, 0xFE);
    inst_free(minus_one);
    inst_free(all_ones);
    inst_free(wide);
}

TEST_F(TraditionalCode, AFirstOperandWithoutItsSymbolIsMarked) {
    inst_t *ins = ikz_MOVWF(WREGsym, 2, 0);
    // The builder is given a real symbol, which is then taken away, so that the printer meets a
    // null symbol with an offset still to show.
    ins->operand[0].data.symbol.sym = nullptr;
    EXPECT_STREQ(inst_print(ins), "movwf (--null--) + 2, 0");
    inst_free(ins);
}

TEST_F(TraditionalCode, BitTestsPrintInOnePiece) {
    sym_record *flags = variable("flags", NEAR_RANGE);
    sym_record *done = sym_create_label("done");
    ocode_t *label = ocodeLabel(done, {4, "t.c"});
    struct {
        ocode_t *node;
        const char *expected;
    } cases[] = {
        {ocodeBTFBSLiteral(flags, 1, 0, 3, 5, {4, "t.c"}), "(   4): OC_BTFBS flags+1, 3, 0 --> 5"},
        {ocodeBTFBCSymbol(flags, 0, 1, 7, done, {4, "t.c"}), "(   4): OC_BTFBC flags+0, 7, 1 --> done"},
        {ocodeBLabel(OC_BTFBC, label, {4, "t.c"}), nullptr},
    };
    // A block-label target names its label; an unknown target kind is the
    // whole line.
    ocode_t *to_label = cases[2].node;
    // ocodeBLabel receives just the opcode, the target and the position, so the tested symbol and
    // bit are filled in here. The offset and the access bit are left alone and print as 0.
    to_label->data.branch.data.src_type = SRC_SYMBOL;
    to_label->data.branch.data.sym = flags;
    to_label->data.branch.data.bit = 2;
    for (const auto &c : cases) {
        // The row without expected text is completed by hand and printed after this loop; it sits
        // in the table so that the last loop frees it with the others.
        if (!c.expected) continue;
        testing::internal::CaptureStdout();
        printOcode(c.node, 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.expected);
    }
    testing::internal::CaptureStdout();
    printOcode(to_label, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "(   4): OC_BTFBC flags+0, 2, 0 --> done");
    to_label->data.branch.type = 9;
    testing::internal::CaptureStdout();
    printOcode(to_label, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "(   4): OC_BTFBC xxxx");
    for (const auto &c : cases) ocodeFree(c.node);
    ocodeFree(label);
}

// ADDULNK and SUBULNK return from a function in the extended instruction set, yet they must yield
// 0 here, just like NOP.
TEST_F(TraditionalCode, ReturnsAreTheFourReturningInstructions) {
    struct {
        inst_t *ins;
        int returns;
    } cases[] = {
        {ikz_RETURN(0), 1}, {ikz_RETFIE(1), 1}, {ikz_RETLW(3), 1}, {ikz_ADDULNK(2), 0}, {ikz_SUBULNK(2), 0},
        {ikz_NOP(), 0},
    };
    for (const auto &c : cases) {
        ocode_t *node = ocodeInst(c.ins, {1, "t.c"});
        EXPECT_EQ(is_return(node), c.returns) << getInstName(c.ins->opcode);
        ocodeFree(node);
    }
    // RESET gets its record by hand, with just the opcode set. It counts as a return because
    // control does not go on to the next instruction.
    inst_t *reset = inst_create();
    reset->opcode = RESET;
    ocode_t *node = ocodeInst(reset, {1, "t.c"});
    EXPECT_EQ(is_return(node), 1);
    ocodeFree(node);
}

// Links one operand per literal behind the first, in order, and keeps the first as the head of the
// list. An empty vector leaves the head null, as for CALLW. The mnemonic and the file name are
// handed over as fresh copies.
hinst *inst(const char *mnemonic, const std::vector<int32_t> &literals) {
    hoperand *first = nullptr;
    for (int32_t v : literals) {
        hoperand *o = zalloc_record<hoperand>();
        o->value = v;
        if (first)
            asm_link_operand(first, o);
        else
            first = o;
    }
    return asmInstruction(kz_strdup(mnemonic), first, 10, kz_strdup("t.c"));
}

TEST_F(TraditionalCode, InlineAssemblyHasNoExtendedInstruction) {
    const struct {
        const char *mnemonic;
        std::vector<int32_t> operands;
    } extended[] = {{"ADDFSR", {3, 5}}, {"SUBFSR", {3, 2}}, {"ADDULNK", {4}}, {"PUSHL", {4}}, {"CALLW", {}},
                    {"MOVSF", {1, 2}}};
    for (const auto &e : extended) {
        const char *mnemonic = e.mnemonic;
        testing::internal::CaptureStdout();
        ocode_t *code = objInlineAssembly(inst(mnemonic, e.operands));
        std::string shown = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, nullptr) << mnemonic;
        EXPECT_EQ(numbers(shown), std::vector<int>{1252}) << mnemonic << ": " << shown;
        // Clears the error just provoked, so that it does not carry over into the next case.
        error_reset_for_tests();
    }
    // The set's other instructions are taken as in the extended build.
    testing::internal::CaptureStdout();
    ocode_t *code = objInlineAssembly(inst("MOVLW", {0x12}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(listing(code), (lines{"movlw 18"}));
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->data.inst.ins->from_inline_asm, 1);
    objFree(code);
}

}  // namespace
}  // namespace codegen_test
