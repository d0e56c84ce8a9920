// In-line assembly blocks turned into output code, with the messages for
// operands and mnemonics the device's instruction set refuses.
#include "codegen_fixture.h"

#include <initializer_list>

#include "common/alloc.h"
#include "common/strutil.h"
#include "devices/mgproc.h"
#include "frontend/asm.h"

namespace codegen_test {
namespace {

hoperand *lit(int32_t value) {
    hoperand *o = zalloc_record<hoperand>();
    o->value = value;
    return o;
}

hoperand *sym(sym_record *s, int32_t offset = 0) {
    hoperand *o = lit(offset);
    o->name = kz_strdup(s->name);
    o->sym = s;
    return o;
}

hinst *inst(const char *mnemonic, std::initializer_list<hoperand *> operands, long line = 10) {
    hoperand *first = nullptr;
    for (hoperand *o : operands) {
        if (first)
            asm_link_operand(first, o);
        else
            first = o;
    }
    return asmInstruction(kz_strdup(mnemonic), first, line, kz_strdup("t.c"));
}

hinst *block(std::initializer_list<hinst *> items) {
    hinst *first = nullptr;
    for (hinst *i : items) {
        if (first)
            asm_link_item(first, i);
        else
            first = i;
    }
    return first;
}

class InlineAsm : public Codegen {
protected:
    void SetUp() override {
        Codegen::SetUp();
        x = variable("x");
        y = variable("y", NEAR_RANGE);
    }
    // Translates the block; output receives what was shown.
    ocode_t *translate(hinst *items) {
        testing::internal::CaptureStdout();
        ocode_t *code = objInlineAssembly(items);
        output = testing::internal::GetCapturedStdout();
        return code;
    }
    sym_record *x = nullptr;
    sym_record *y = nullptr;
    std::string output;
};

TEST_F(InlineAsm, InstructionsAndLabelsBecomeNodesMarkedAsInlineAssembly) {
    sym_record *label = sym_create_label("loop");
    hinst *at_label = asmLabel(kz_strdup("loop"));
    at_label->label = label;
    ocode_t *code = translate(block({
        inst("MOVWF", {sym(x, 1), lit(0)}, 11),
        at_label,
        inst("movff", {sym(x), sym(y, 2)}, 12),
        inst("Call", {lit(0x1234), lit(0)}, 13),
        inst("LFSR", {lit(0), lit(0x123)}, 14),
        inst("ADDFSR", {lit(3), lit(5)}, 15),
        inst("SUBFSR", {lit(3), lit(2)}, 16),
        inst("ADDFSR", {lit(2), lit(5)}, 17),
        inst("BRA", {lit(-2)}, 18),
    }));
    EXPECT_EQ(numbers(output), std::vector<int>{}) << output;
    EXPECT_EQ(listing(code), (lines{
                                 "movwf x + 1, 0",
                                 "OC_LABEL: loop",
                                 "movff x, y + 2 / y + 2",
                                 // the byte address 0x1234 split: word address
                                 // bits 0-7 first, the rest in the second word
                                 "call 4660, 0 / 9",
                                 // the 12-bit literal: bits 8-11, then bits 0-7
                                 "lfsr 0, 1 / 35",
                                 "addulnk 5",
                                 "subulnk 2",
                                 "addfsr 2, 5",
                                 "bra -2",
                             }));
    EXPECT_EQ(label->data.label, code->next);
    for (ocode_t *n = code; n; n = n->next) {
        if (n->type == OC_INST) {
            EXPECT_EQ(n->data.inst.ins->from_inline_asm, 1) << inst_print(n->data.inst.ins);
        }
    }
    const inst_t *movwf = code->data.inst.ins;
    EXPECT_EQ(movwf->operand[0].reloc_type, RELOC_FILE);
    EXPECT_EQ(movwf->operand[1].type, LITERAL_OP);
    const inst_t *call = code->next->next->next->next->data.inst.ins;
    EXPECT_EQ(call->operand[0].data.literal, 0x91A);
    EXPECT_EQ(code->next->next->next->next->next->data.inst.ins->operand[0].data.literal, 9);
    const ocode_t *movff = code->next->next;
    EXPECT_EQ(movff->data.inst.ins->operand[0].reloc_type, RELOC_MOVFF1);
    EXPECT_EQ(movff->next->data.inst.ins->operand[0].reloc_type, RELOC_MOVFF2);
    EXPECT_EQ(code->pos.line, 11);
    EXPECT_EQ(yylineno, 18);
}

TEST_F(InlineAsm, ASymbolicCallTakesTheRelocationsOfBothWords) {
    sym_record *f = function("f");
    ocode_t *code = translate(inst("CALL", {sym(f), lit(1)}));
    EXPECT_EQ(listing(code), (lines{"call f, 1 / f"}));
    EXPECT_EQ(code->data.inst.ins->operand[0].reloc_type, RELOC_CALL);
    EXPECT_EQ(code->next->data.inst.ins->operand[0].reloc_type, RELOC_WORD2);
}

TEST_F(InlineAsm, RefusedOperandsAndMnemonicsAreReportedAndTheRestTranslated) {
    struct refusal_case {
        hinst *item;
        std::vector<int> messages;
        lines code;  // what the item still produces
    } cases[] = {
        // the access bit must be written out
        {inst("MOVWF", {sym(x)}), {1251}, {}},
        {inst("NOP", {lit(1)}), {1251}, {}},
        {inst("BCF", {sym(x), lit(1), lit(0), lit(0)}), {1251}, {}},
        // an FSR number cannot be a symbol: the literal 0 stands in
        {inst("LFSR", {sym(x), lit(0x10)}), {1250}, {"lfsr 0, 0 / 16"}},
        // MOVSS has no relocation for its destination
        {inst("MOVSS", {lit(1), sym(x)}), {1250}, {"movss 1, 0 / 0"}},
        {inst("FROB", {lit(1)}), {1252}, {}},
    };
    for (refusal_case &c : cases) {
        error_reset_for_tests();
        ocode_t *code = translate(block({c.item, inst("NOP", {})}));
        EXPECT_EQ(numbers(output), c.messages) << output;
        lines expected = c.code;
        expected.push_back("nop");
        EXPECT_EQ(listing(code), expected) << output;
        EXPECT_EQ(get_error_count(), 1) << output;
    }
    EXPECT_NE(output.find(std::string("invalid opcode 'FROB' detected for processor '") + getDvsProcName(330) + "'"),
              std::string::npos)
        << output;
}

TEST_F(InlineAsm, TheOperandOrdinalIsNamed) {
    translate(inst("LFSR", {sym(x), lit(1)}));
    EXPECT_NE(output.find("'LFSR' operand one must be a literal"), std::string::npos) << output;
    translate(inst("MOVSS", {lit(1), sym(x)}));
    EXPECT_NE(output.find("'MOVSS' operand two must be a literal"), std::string::npos) << output;
}

TEST_F(InlineAsm, AnEmptyBlockGivesNoCode) { EXPECT_EQ(objInlineAssembly(nullptr), nullptr); }

}  // namespace
}  // namespace codegen_test
