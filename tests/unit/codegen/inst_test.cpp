// Instruction records: the text of every constructor's record, the operand
// conventions behind it, copies and the assembly text of long names.
#include "codegen_fixture.h"

#include <functional>
#include <string>

namespace codegen_test {
namespace {

// Checks the instruction records made by the ikz constructors: their printed text, the layout of
// their operand slots, copying, and the stops on a wrong symbol. The fixture supplies a far
// symbol, a near symbol and a section symbol, which the tests pass to the constructors. A two-word
// instruction is two records, each from its own constructor. Because the text leaves out some
// relocations and slot kinds, a second test reads those fields directly. Records made in a test
// are released with inst_free once their text and fields have been compared.
class Inst : public Codegen {
protected:
    void SetUp() override {
        Codegen::SetUp();
        // The far symbol prints with access bit 1 and the near one with 0, so having both shows
        // that the bit follows the symbol.
        far = variable("x", FAR_RANGE);
        near = variable("n", NEAR_RANGE);
        section = variable(".sec");
    }
    sym_record *far = nullptr;
    sym_record *near = nullptr;
    sym_record *section = nullptr;
};

// The symbols come in as arguments, so a row captures nothing and names only the parameter it
// uses.
struct text_case {
    const char *text;
    std::function<inst_t *(sym_record *x, sym_record *n, sym_record *sec)> make;
};

// The text of a record covers only its own word. The first movff record prints just the source, x
// + 1, and the destination n + 2 appears in the word2 record, although both constructors are given
// the same four arguments.
TEST_F(Inst, EveryConstructorsRecordPrintsInTheListingFormat) {
    // Frame slots keep their low eight bits: 0x105 prints as 5, -1 as 255 and 0x100 as 0. Among
    // the literals, movlw turns 0x1FF into 255 while addlw prints 511, and subfsr turns 0x140 into
    // 64. The last argument of ikz_MOVWF does not set the access bit: x given 0 prints 1, and n
    // given 1 prints 0. The size and end bytes of a section all print as plain .sec, whichever
    // byte is meant.
    const text_case cases[] = {
        // file register, access bit from the symbol's range
        {"movwf x + 1, 1", [](auto x, auto, auto) { return ikz_MOVWF(x, 1, 0); }},
        {"movwf n, 0", [](auto, auto n, auto) { return ikz_MOVWF(n, 0, 1); }},
        {"mulwf x, 1", [](auto x, auto, auto) { return ikz_MULWF(x, 0); }},
        {"tstfsz n + 3, 0", [](auto, auto n, auto) { return ikz_TSTFSZ(n, 3); }},
        {"cpfslt x, 1", [](auto x, auto, auto) { return ikz_CPFSLT(x, 0); }},
        {"cpfsgt x, 1", [](auto x, auto, auto) { return ikz_CPFSGT(x, 0); }},
        {"cpfseq x, 1", [](auto x, auto, auto) { return ikz_CPFSEQ(x, 0); }},
        {"setf n + 2, 0", [](auto, auto n, auto) { return ikz_SETF(n, 2, 1); }},
        {"clrf x, 1", [](auto x, auto, auto) { return ikz_CLRF(x, 0, 0); }},
        {"negf x + -1, 1", [](auto x, auto, auto) { return ikz_NEGF(x, -1); }},
        {"bcf x, 3, 1", [](auto x, auto, auto) { return ikz_BCF(x, 0, 3); }},
        {"bsf n, 7, 0", [](auto, auto n, auto) { return ikz_BSF(n, 0, 7); }},
        {"btg x, 1, 1", [](auto x, auto, auto) { return ikz_BTG(x, 0, 1); }},
        {"btfsc x, 0, 1", [](auto x, auto, auto) { return ikz_BTFSC(x, 0, 0); }},
        {"btfss n + 1, 6, 0", [](auto, auto n, auto) { return ikz_BTFSS(n, 1, 6); }},
        {"movf n, 0, 0", [](auto, auto n, auto) { return ikz_opWF(MOVF, n, 0, 0); }},
        {"addwfc x + 2, 1, 1", [](auto x, auto, auto) { return ikz_opWF(ADDWFC, x, 2, 1); }},
        // frame slots
        {"setf 5, 0", [](auto, auto, auto) { return ikz_SETF_idx(0x105); }},
        {"clrf 3, 0", [](auto, auto, auto) { return ikz_CLRF_idx(3); }},
        {"negf 3, 0", [](auto, auto, auto) { return ikz_NEGF_idx(3); }},
        {"movwf 7, 0", [](auto, auto, auto) { return ikz_MOVWF_idx(7); }},
        {"mulwf 0, 0", [](auto, auto, auto) { return ikz_MULWF_idx(0); }},
        {"tstfsz 1, 0", [](auto, auto, auto) { return ikz_TSTFSZ_idx(1); }},
        {"cpfslt 1, 0", [](auto, auto, auto) { return ikz_CPFSLT_idx(1); }},
        {"cpfsgt 1, 0", [](auto, auto, auto) { return ikz_CPFSGT_idx(1); }},
        {"cpfseq 255, 0", [](auto, auto, auto) { return ikz_CPFSEQ_idx(-1); }},
        {"bcf 4, 2, 0", [](auto, auto, auto) { return ikz_BCF_idx(4, 2); }},
        {"bsf 4, 0, 0", [](auto, auto, auto) { return ikz_BSF_idx(4, 0); }},
        {"btg 4, 7, 0", [](auto, auto, auto) { return ikz_BTG_idx(4, 7); }},
        {"btfsc 0, 1, 0", [](auto, auto, auto) { return ikz_BTFSC_idx(0x100, 1); }},
        {"btfss 9, 3, 0", [](auto, auto, auto) { return ikz_BTFSS_idx(9, 3); }},
        {"rlcf 2, 1, 0", [](auto, auto, auto) { return ikz_opWF_idx(RLCF, 2, 1); }},
        // literals: 8-bit ones masked, the others as given
        {"movlw 255", [](auto, auto, auto) { return ikz_MOVLW(0x1FF); }},
        {"pushl 255", [](auto, auto, auto) { return ikz_PUSHL(0x1FF); }},
        {"addulnk 3", [](auto, auto, auto) { return ikz_ADDULNK(0x103); }},
        {"subulnk 4", [](auto, auto, auto) { return ikz_SUBULNK(4); }},
        {"addlw 511", [](auto, auto, auto) { return ikz_ADDLW(0x1FF); }},
        {"sublw 1", [](auto, auto, auto) { return ikz_SUBLW(1); }},
        {"andlw 15", [](auto, auto, auto) { return ikz_ANDLW(15); }},
        {"iorlw 128", [](auto, auto, auto) { return ikz_IORLW(128); }},
        {"xorlw -1", [](auto, auto, auto) { return ikz_XORLW(-1); }},
        {"mullw 10", [](auto, auto, auto) { return ikz_MULLW(10); }},
        {"retlw 0", [](auto, auto, auto) { return ikz_RETLW(0); }},
        {"movlb 2", [](auto, auto, auto) { return ikz_MOVLB(2); }},
        {"iorlw 300", [](auto, auto, auto) { return ikz_opLW(IORLW, 300); }},
        {"return 0", [](auto, auto, auto) { return ikz_RETURN(0); }},
        {"retfie 1", [](auto, auto, auto) { return ikz_RETFIE(1); }},
        {"bra -4", [](auto, auto, auto) { return ikz_BRA(-4); }},
        {"bz 2", [](auto, auto, auto) { return ikz_BZ(2); }},
        {"bnz 2", [](auto, auto, auto) { return ikz_BNZ(2); }},
        {"bc 2", [](auto, auto, auto) { return ikz_BC(2); }},
        {"bnc 4", [](auto, auto, auto) { return ikz_BNC(4); }},
        {"bov 2", [](auto, auto, auto) { return ikz_BOV(2); }},
        {"bnov 2", [](auto, auto, auto) { return ikz_BNOV(2); }},
        {"bn 2", [](auto, auto, auto) { return ikz_BN(2); }},
        {"bnn 2", [](auto, auto, auto) { return ikz_BNN(2); }},
        {"rcall 10", [](auto, auto, auto) { return ikz_RCALLliteral(10); }},
        {"addfsr 2, 5", [](auto, auto, auto) { return ikz_ADDFSR(2, 5); }},
        {"subfsr 1, 64", [](auto, auto, auto) { return ikz_SUBFSR(1, 0x140); }},
        // address bytes
        {"movlw x", [](auto x, auto, auto) { return ikz_LADDRL(x, 0); }},
        {"movlw high( x )", [](auto x, auto, auto) { return ikz_LADDRH(x, 0); }},
        {"movlw upper( x + 2 )", [](auto x, auto, auto) { return ikz_LADDRU(x, 2); }},
        {"addlw x + 1", [](auto x, auto, auto) { return ikz_ADDLWADDRL(x, 1); }},
        {"addlw high( x )", [](auto x, auto, auto) { return ikz_ADDLWADDRH(x, 0); }},
        {"addlw upper( x )", [](auto x, auto, auto) { return ikz_ADDLWADDRU(x, 0); }},
        {"sublw x", [](auto x, auto, auto) { return ikz_SUBADDRL(x, 0); }},
        {"andlw x", [](auto x, auto, auto) { return ikz_ANDLWADDRL(x, 0); }},
        {"iorlw x", [](auto x, auto, auto) { return ikz_IORLWADDRL(x, 0); }},
        {"xorlw x", [](auto x, auto, auto) { return ikz_XORLWADDRL(x, 0); }},
        {"pushl x", [](auto x, auto, auto) { return ikz_PUSHLADDRL(x, 0); }},
        {"pushl high( x )", [](auto x, auto, auto) { return ikz_PUSHLADDRH(x, 0); }},
        {"pushl upper( x )", [](auto x, auto, auto) { return ikz_PUSHLADDRU(x, 0); }},
        {"movlb high( x + 1 )", [](auto x, auto, auto) { return ikz_BANKSEL(x, 1); }},
        // section size and end bytes
        {"movlw .sec", [](auto, auto, auto s) { return ikz_LSCNSIZEL(s, 0); }},
        {"movlw .sec", [](auto, auto, auto s) { return ikz_LSCNSIZEH(s, 0); }},
        {"movlw .sec", [](auto, auto, auto s) { return ikz_LSCNSIZEU(s, 0); }},
        {"movlw .sec + 1", [](auto, auto, auto s) { return ikz_LSCNENDL(s, 1); }},
        {"movlw .sec", [](auto, auto, auto s) { return ikz_LSCNENDH(s, 0); }},
        {"movlw .sec", [](auto, auto, auto s) { return ikz_LSCNENDU(s, 0); }},
        // no operands
        {"callw", [](auto, auto, auto) { return ikz_CALLW(); }},
        {"nop", [](auto, auto, auto) { return ikz_NOP(); }},
        {"tblrd", [](auto, auto, auto) { return ikz_TBLRD(); }},
        {"tblrdpostinc", [](auto, auto, auto) { return ikz_TBLRDPOSTINC(); }},
        {"tblrdpostdec", [](auto, auto, auto) { return ikz_TBLRDPOSTDEC(); }},
        {"tblrdpreinc", [](auto, auto, auto) { return ikz_TBLRDPREINC(); }},
        {"tblwt", [](auto, auto, auto) { return ikz_TBLWT(); }},
        {"tblwtpostinc", [](auto, auto, auto) { return ikz_TBLWTPOSTINC(); }},
        {"tblwtpostdec", [](auto, auto, auto) { return ikz_TBLWTPOSTDEC(); }},
        {"tblwtpreinc", [](auto, auto, auto) { return ikz_TBLWTPREINC(); }},
        // two-word instructions, each word
        {"call x, 0", [](auto x, auto, auto) { return ikz_CALL(x, 0, 0); }},
        {"word2 x", [](auto x, auto, auto) { return ikz_CALL2(x, 0, 0); }},
        {"goto x", [](auto x, auto, auto) { return ikz_GOTO(x, 0); }},
        {"word2 x", [](auto x, auto, auto) { return ikz_GOTO2(x, 0); }},
        {"lfsr 2, x + 4", [](auto x, auto, auto) { return ikz_LFSR(2, x, 4); }},
        {"word2 x + 4", [](auto x, auto, auto) { return ikz_LFSR2(2, x, 4); }},
        {"lfsr 0, .sec", [](auto, auto, auto s) { return ikz_LFSRSCNEND(0, s, 0); }},
        {"word2 .sec", [](auto, auto, auto s) { return ikz_LFSRSCNEND2(0, s, 0); }},
        {"movff x + 1", [](auto x, auto n, auto) { return ikz_MOVFF(x, 1, n, 2); }},
        {"word2 n + 2", [](auto x, auto n, auto) { return ikz_MOVFF2(x, 1, n, 2); }},
        {"movss 1", [](auto, auto, auto) { return ikz_MOVSS(0x101, 2); }},
        {"word2 2", [](auto, auto, auto) { return ikz_MOVSS2(0x101, 0x102); }},
        {"movsf 3", [](auto, auto n, auto) { return ikz_MOVSF(3, n, 0); }},
        {"word2 n", [](auto, auto n, auto) { return ikz_MOVSF2(3, n, 0); }},
    };
    for (const text_case &c : cases) {
        // Each row gets the same three symbols and builds a new record, which is freed only after
        // its text has been compared.
        inst_t *ins = c.make(far, near, section);
        EXPECT_STREQ(inst_print(ins), c.text);
        // A constructor leaves this flag at 0; a caller that wants it set does so afterwards, as
        // the copy test does.
        EXPECT_EQ(ins->from_inline_asm, 0) << c.text;
        inst_free(ins);
    }
}

// Slots are filled from 0 upwards, and the one after the last operand has type NO_OP.
TEST_F(Inst, OperandSlotsCarryKindsRelocationsAndTheAccessBitInTheLastSlot) {
    inst_t *movff = ikz_MOVFF(near, 0, far, 0);
    // MOVFF has no access operand: its words carry whole addresses.
    EXPECT_EQ(movff->operand[0].type, SYMBOL_OP);
    // The first word names only the source and has its own relocation, so slot 1 is already empty.
    EXPECT_EQ(movff->operand[0].reloc_type, RELOC_MOVFF1);
    EXPECT_EQ(movff->operand[1].type, NO_OP);
    // The second word is a separate record with opcode WORD2. Its slot 0 holds the destination,
    // with a relocation different from that of the first word.
    inst_t *word2 = ikz_MOVFF2(near, 0, far, 0);
    EXPECT_EQ(word2->opcode, WORD2);
    EXPECT_EQ(word2->operand[0].data.symbol.sym, far);
    EXPECT_EQ(word2->operand[0].reloc_type, RELOC_MOVFF2);

    // With a bit instruction the slots are the symbol, the bit number and the access bit, which is
    // 0 here because the symbol is near. Code that looks for the access bit in slot 1 would read
    // the bit number instead.
    inst_t *bcf = ikz_BCF(near, 0, 2);
    EXPECT_EQ(bcf->operand[0].reloc_type, RELOC_LOW);
    EXPECT_EQ(bcf->operand[1].type, LITERAL_OP);
    EXPECT_EQ(bcf->operand[2].type, LITERAL_OP);
    EXPECT_EQ(bcf->operand[2].data.literal, 0);
    EXPECT_EQ(bcf->operand[3].type, NO_OP);

    // The last argument, 1, is stored as a literal in slot 1 of the first word. The second word
    // carries the symbol again, under a relocation of its own.
    inst_t *call = ikz_CALL(far, 0, 1);
    EXPECT_EQ(call->operand[0].reloc_type, RELOC_CALL);
    EXPECT_EQ(call->operand[1].data.literal, 1);
    inst_t *call2 = ikz_CALL2(far, 0, 1);
    EXPECT_EQ(call2->operand[0].reloc_type, RELOC_WORD2);

    // Here slot 0 is taken by the register number, so the symbol and its relocation move to slot
    // 1. The second word has no register number and keeps the symbol in slot 0.
    inst_t *lfsr = ikz_LFSRSCNEND(1, section, 0);
    EXPECT_EQ(lfsr->operand[0].data.literal, 1);
    EXPECT_EQ(lfsr->operand[1].reloc_type, RELOC_SCNEND_LFSR1);
    inst_t *lfsr2 = ikz_LFSRSCNEND2(1, section, 0);
    EXPECT_EQ(lfsr2->operand[0].reloc_type, RELOC_SCNEND_LFSR2);

    // These records have their symbol in slot 0. The six section rows print alike, so the
    // relocation is the only thing that tells size from end and low from high or upper. A bank
    // select uses the same relocation as the high byte of an address.
    const struct {
        inst_t *ins;
        int reloc;
    } relocations[] = {
        {ikz_LSCNSIZEL(section, 0), RELOC_SCNSZ_LOW},   {ikz_LSCNSIZEH(section, 0), RELOC_SCNSZ_HIGH},
        {ikz_LSCNSIZEU(section, 0), RELOC_SCNSZ_UPPER}, {ikz_LSCNENDL(section, 0), RELOC_SCNEND_LOW},
        {ikz_LSCNENDH(section, 0), RELOC_SCNEND_HIGH},  {ikz_LSCNENDU(section, 0), RELOC_SCNEND_UPPER},
        {ikz_LADDRU(far, 0), RELOC_UPPER},              {ikz_BANKSEL(far, 0), RELOC_HIGH},
        {ikz_MOVSF2(0, far, 0), RELOC_MOVFF2},          {ikz_GOTO(far, 0), RELOC_GOTO},
    };
    for (const auto &r : relocations) {
        // The message prints the record, so the record has to live until both checks are done.
        EXPECT_EQ(r.ins->operand[0].type, SYMBOL_OP) << inst_print(r.ins);
        EXPECT_EQ(r.ins->operand[0].reloc_type, r.reloc) << inst_print(r.ins);
        inst_free(r.ins);
    }
    for (inst_t *i : {movff, word2, bcf, call, call2, lfsr, lfsr2}) inst_free(i);
}

TEST_F(Inst, ACopyKeepsEveryFieldAndSharesTheSymbol) {
    // Three filled slots, and below a flag that differs from its default, so a copy that leaves a
    // field out does not pass by chance.
    inst_t *ins = ikz_BTFSS(far, 3, 5);
    ins->from_inline_asm = 1;
    inst_t *copy = inst_copy(ins);
    EXPECT_NE(copy, ins);
    EXPECT_EQ(copy->from_inline_asm, 1);
    EXPECT_EQ(copy->opcode, BTFSS);
    // The same pointer is expected: the copy refers to the symbol and does not duplicate it.
    EXPECT_EQ(copy->operand[0].data.symbol.sym, far);
    EXPECT_EQ(copy->operand[0].data.symbol.offset, 3);
    EXPECT_EQ(copy->operand[1].data.literal, 5);
    // The access bit was worked out from the far symbol when the original was built, and it is
    // carried over as a plain literal.
    EXPECT_EQ(copy->operand[2].data.literal, 1);
    EXPECT_STREQ(inst_print(copy), "btfss x + 3, 5, 1");
    // Both are freed because the copy is a record of its own.
    inst_free(ins);
    inst_free(copy);
}

// The literal counts program words of two bytes, so 256 prints as 512 for call and goto.
TEST_F(Inst, CallAndGotoLiteralsPrintAsByteAddresses) {
    inst_t *call = ikz_CALL(far, 0, 0);
    // Clears the whole slot before it changes kind, so that nothing of the symbol operand remains
    // beside the literal. Slot 1 is left alone and still prints as 0.
    call->operand[0] = operand{};
    call->operand[0].type = LITERAL_OP;
    call->operand[0].data.literal = 256;
    EXPECT_STREQ(inst_print(call), "call 512, 0");
    inst_t *go = ikz_GOTO(far, 0);
    // Copies the stored operand, which is still 256. Printing the call doubled the number in the
    // text only, so goto shows 512 and not 1024.
    go->operand[0] = call->operand[0];
    EXPECT_STREQ(inst_print(go), "goto 512");
    // Only slot 0 of those two kinds is doubled.
    inst_t *word2 = ikz_GOTO2(far, 0);
    word2->operand[0] = call->operand[0];
    EXPECT_STREQ(inst_print(word2), "word2 256");
    inst_free(call);
    inst_free(go);
    inst_free(word2);
}

TEST_F(Inst, AnyLengthOfSymbolNameIsPrintedWhole) {
    // The full line comes to 618 characters: 12 before the name, 600 for the name and 6 after it.
    std::string name(600, 'v');
    sym_record *longer = variable(name.c_str());
    inst_t *ins = ikz_LADDRH(longer, 7);
    // The offset and the closing bracket come after the name, so they would be the first to go if
    // the text were cut short.
    EXPECT_EQ(std::string(inst_print(ins)), "movlw high( " + name + " + 7 )");
    inst_free(ins);
}

TEST_F(Inst, AFirstOperandWithoutItsSymbolIsMarked) {
    inst_t *ins = ikz_MOVWF(WREGsym, 2, 0);
    // The symbol is removed after construction, because the constructor takes the access bit from
    // it. The bit is already stored in its own slot, which is why the 0 still prints, as does the
    // offset 2.
    ins->operand[0].data.symbol.sym = nullptr;
    EXPECT_STREQ(inst_print(ins), "movwf (--null--) + 2, 0");
    inst_free(ins);
}

TEST_F(Inst, SectionOperandsNeedASectionSymbol) {
    // An ordinary name, unlike .sec, which the same constructors accept in the tests above.
    sym_record *plain = variable("abc");
    // The call runs in a child process that ends there, so this process has no record to free. One
    // size constructor and one end constructor are tried.
    EXPECT_DEATH(ikz_LSCNSIZEL(plain, 0), "Internal compiler error");
    EXPECT_DEATH(ikz_LFSRSCNEND(0, plain, 0), "Internal compiler error");
}

}  // namespace
}  // namespace codegen_test
