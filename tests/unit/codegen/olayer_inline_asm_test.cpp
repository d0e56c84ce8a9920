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

// Every operand field of the set, at the ends of its range and one beyond
// them: the ends assemble as written, the values beyond are refused with
// 1254 naming the operand and give no code. The other operands are 0.
TEST_F(InlineAsm, EachOperandFieldTakesItsRangeAndRefusesWhatLiesBeyond) {
    struct field_case {
        const char *mnemonic;
        int count;  // operands the instruction takes
        int index;  // the one tested
        long low, high;
    } cases[] = {
        {"MOVLW", 1, 0, -128, 255},    // 8-bit literals, signed or unsigned
        {"ADDLW", 1, 0, -128, 255},    {"ANDLW", 1, 0, -128, 255}, {"IORLW", 1, 0, -128, 255},
        {"MULLW", 1, 0, -128, 255},    {"RETLW", 1, 0, -128, 255}, {"SUBLW", 1, 0, -128, 255},
        {"XORLW", 1, 0, -128, 255},    {"PUSHL", 1, 0, -128, 255},
        {"MOVLB", 1, 0, 0, 15},        // a bank of the 16
        {"ADDWF", 3, 0, 0, 0xFFF},     // a file register is a data address
        {"ADDWF", 3, 1, 0, 1},         // destination
        {"ADDWF", 3, 2, 0, 1},         // access bit
        {"BSF", 3, 0, 0, 0xFFF},       {"BSF", 3, 1, 0, 7}, {"BSF", 3, 2, 0, 1},
        {"MOVWF", 2, 0, 0, 0xFFF},     {"MOVWF", 2, 1, 0, 1},
        {"BZ", 1, 0, -128, 127},       // branch offsets in words
        {"BNOV", 1, 0, -128, 127},     {"BRA", 1, 0, -1024, 1023}, {"RCALL", 1, 0, -1024, 1023},
        {"RETURN", 1, 0, 0, 1},        {"RETFIE", 1, 0, 0, 1},
        {"CALL", 2, 0, 0, 0x1FFFFE},   // an even byte address of 21 bits
        {"CALL", 2, 1, 0, 1},          {"GOTO", 1, 0, 0, 0x1FFFFE},
        {"LFSR", 2, 0, 0, 2},          // FSR 0 to 2, then a 12-bit literal
        {"LFSR", 2, 1, 0, 0xFFF},
        {"MOVFF", 2, 0, 0, 0xFFF},     {"MOVFF", 2, 1, 0, 0xFFF},
        {"ADDFSR", 2, 0, 0, 3},        // FSR 3 is the ULNK form
        {"ADDFSR", 2, 1, 0, 63},       {"SUBFSR", 2, 0, 0, 3}, {"SUBFSR", 2, 1, 0, 63},
        {"ADDULNK", 1, 0, 0, 63},      {"SUBULNK", 1, 0, 0, 63},
        {"MOVSF", 2, 0, 0, 127},       {"MOVSF", 2, 1, 0, 0xFFF},
        {"MOVSS", 2, 0, 0, 127},       {"MOVSS", 2, 1, 0, 127},
    };
    const char *ordinals[] = {"one", "two", "three"};
    for (const field_case &c : cases) {
        auto item = [&](long value) {
            hoperand *first = nullptr;
            for (int i = 0; i < c.count; i++) {
                hoperand *o = lit(i == c.index ? static_cast<int32_t>(value) : 0);
                if (first)
                    asm_link_operand(first, o);
                else
                    first = o;
            }
            return asmInstruction(kz_strdup(c.mnemonic), first, 7, kz_strdup("t.c"));
        };
        std::string what = std::string(c.mnemonic) + " operand " + ordinals[c.index];
        for (long value : {c.low, c.high}) {
            error_reset_for_tests();
            ocode_t *code = translate(item(value));
            EXPECT_EQ(numbers(output), std::vector<int>{}) << what << " " << value << output;
            ASSERT_NE(code, nullptr) << what << " " << value;
            EXPECT_EQ(code->data.inst.ins->from_inline_asm, 1);
        }
        for (long value : {c.low - 1, c.high + 1}) {
            error_reset_for_tests();
            ocode_t *code = translate(item(value));
            // Beyond the top even address lies an odd one, refused as odd;
            // the range the message names reaches it.
            bool odd = value == 0x1FFFFF;
            long shown_high = c.high == 0x1FFFFE ? 0x1FFFFF : c.high;
            EXPECT_EQ(numbers(output), std::vector<int>{odd ? 1255 : 1254}) << what << " " << value << output;
            EXPECT_EQ(code, nullptr) << what << " " << value;
            std::string text = odd ? "'" + std::string(c.mnemonic) + "' operand " + ordinals[c.index] +
                                         " must be an even program address"
                                   : "'" + std::string(c.mnemonic) + "' operand " + ordinals[c.index] +
                                         " out of range: " + std::to_string(value) + " is not in " +
                                         std::to_string(c.low) + " to " + std::to_string(shown_high);
            EXPECT_NE(output.find("t.c:7:Error"), std::string::npos) << output;
            EXPECT_NE(output.find(text), std::string::npos) << output;
        }
    }
}

TEST_F(InlineAsm, RangesOfCallsBranchesAndSymbolOffsets) {
    sym_record *f = function("f");
    struct offset_case {
        hinst *item;
        std::vector<int> messages;
    } cases[] = {
        // the last even address, and the 21-bit top of program memory
        {inst("CALL", {lit(0x1FFFFE), lit(0)}), {}},
        {inst("GOTO", {lit(0x200000)}), {1254}},
        {inst("CALL", {lit(0x1235), lit(1)}), {1255}},
        // offsets from a symbol: the object keeps 16 bits of them
        {inst("MOVWF", {sym(x, 32767), lit(0)}), {}},
        {inst("MOVWF", {sym(x, -32768), lit(0)}), {}},
        {inst("MOVWF", {sym(x, 32768), lit(0)}), {1256}},
        {inst("MOVFF", {sym(x), sym(y, -40000)}), {1256}},
        // a program address is even, also as a symbol's offset
        {inst("CALL", {sym(f, 2), lit(0)}), {}},
        {inst("CALL", {sym(f, 3), lit(0)}), {1255}},
        {inst("BRA", {sym(f, -1)}), {1255}},
        // each operand out of its range is named, and a missing one too
        {inst("BSF", {sym(x), lit(9)}), {1254, 1251}},
        {inst("ADDWF", {lit(0x1000), lit(7), lit(9)}), {1254, 1254, 1254}},
    };
    for (offset_case &c : cases) {
        error_reset_for_tests();
        ocode_t *code = translate(c.item);
        EXPECT_EQ(numbers(output), c.messages) << output;
        EXPECT_EQ(code == nullptr, !c.messages.empty()) << output;
    }
    translate(inst("MOVWF", {sym(x, 32768), lit(0)}));
    EXPECT_NE(output.find("'MOVWF' operand one out of range: offset 32768 from 'x' is not in -32768 to 32767"),
              std::string::npos)
        << output;
}

TEST_F(InlineAsm, AnEmptyBlockGivesNoCode) { EXPECT_EQ(objInlineAssembly(nullptr), nullptr); }

}  // namespace
}  // namespace codegen_test
