// Kind names, mnemonic lookup and disassembly; the four sets without an
// encoding.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "devices/mginst.h"

using namespace kz;

namespace {

// Takes the value and the text from the same token, so an entry cannot pair a kind with another
// kind's name. The # operator uses the token as spelled, even if the name is itself a macro.
#define K(x) {x, #x}
// The order is part of the data: entry i must be kind i + 1. known_kinds walks this table, so its
// results come out in numbering order as well, and the set tables further down are compared in
// that order.
const struct {
    InstType kind;
    const char *name;
} kAllKinds[] = {
    K(ADDFSR), K(ADDLW), K(ADDULNK), K(ADDWF), K(ADDWFC), K(ANDLW), K(ANDWF), K(ASRF), K(BC),
    K(BCF), K(BN), K(BNC), K(BNN), K(BNOV), K(BNZ), K(BOV), K(BRA), K(BRW), K(BSF), K(BTFSC),
    K(BTFSS), K(BTG), K(BZ), K(CALL), K(CALLW), K(CLRF), K(CLRW), K(CLRWDT), K(COMF), K(CPFSEQ),
    K(CPFSGT), K(CPFSLT), K(DAW), K(DCFSNZ), K(DECF), K(DECFSZ), K(GOTO), K(HALT), K(TOLK_IRQ),
    K(TOLK_POP), K(TOLK_PUSH), K(TOLK_RET), K(INCF), K(INCFSZ), K(INFSNZ), K(IORLW), K(IORWF),
    K(LCALL), K(LFSR), K(LOG), K(LSLF), K(LSRF), K(MOVF), K(MOVFF), K(MOVFP), K(MOVI_OFF),
    K(MOVI_OP), K(MOVLB), K(MOVLP), K(MOVLR), K(MOVLW), K(MOVPF), K(MOVSF), K(MOVSS), K(MOVWF),
    K(MULLW), K(MULWF), K(NEGF), K(NEGW), K(NOP), K(OPTION), K(PAUSE), K(POP), K(PUSH), K(PUSHL),
    K(RCALL), K(RESET), K(RETFIE), K(RETLW), K(RETURN), K(RLCF), K(RLF), K(RLNCF), K(RRCF), K(RRF),
    K(RRNCF), K(SETF), K(SLEEP), K(STOP), K(SUBFSR), K(SUBFWB), K(SUBLW), K(SUBULNK), K(SUBWF),
    K(SUBWFB), K(SWAPF), K(TABLRD), K(TABLWT), K(TBLRD), K(TBLRDPOSTDEC), K(TBLRDPOSTINC),
    K(TBLRDPREINC), K(TBLWT), K(TBLWTPOSTDEC), K(TBLWTPOSTINC), K(TBLWTPREINC), K(TLRD), K(TLWT),
    K(TRAP), K(TRET), K(TRIS), K(TSTFSZ), K(WORD2), K(XORLW), K(XORWF), K(BANKSEL), K(PAGESEL),
};
#undef K

// These eight kinds make the difference between the 90 kinds known with the flag and the 82 known
// without it.
const std::set<InstType> kKzExtended = {ADDFSR, ADDULNK, CALLW, MOVSF, MOVSS, PUSHL, SUBFSR, SUBULNK};
const std::set<InstType> kKzLacking = {8,  18, 27, 39, 40, 41, 42, 48, 51, 52, 55, 56, 57, 59,
                                       60, 62, 69, 71, 82, 85, 97, 98, 107, 108, 111, 116, 117};

// The kinds whose mnemonics the set knows with the given flag.
std::vector<InstType> known_kinds(InstSet set, int extended) {
    // Tries each of the 117 names against one set and collects those found, without repeats and in
    // ascending order. It also checks the out parameter on both paths, so each test that calls it
    // covers those rules too.
    std::vector<InstType> kinds;
    for (const auto &k : kAllKinds) {
        // -7 is no kind, so it shows whether the lookup wrote to the variable. It is set anew for
        // each name; otherwise a value from an earlier hit would remain.
        InstType out = -7;
        if (mnemonic2type(k.name, &out, set, extended)) {
            EXPECT_EQ(out, k.kind) << k.name;
            kinds.push_back(out);
        } else {
            EXPECT_EQ(out, -7) << k.name;  // left untouched
        }
    }
    return kinds;
}

// Gives the mnemonic column of a disassembled line: filled with blanks to ten characters, and left
// whole when longer. NOP therefore ends in seven blanks, while the twelve characters of
// TBLRDPOSTDEC get none.
std::string padded(const char *mnemonic) {
    std::string s = mnemonic;
    if (s.size() < 10) s.resize(10, ' ');
    return s;
}

}  // namespace

TEST(InstNames, NumberingAndNames) {
    // ASSERT, because with an entry missing or added the numbers compared below would be off from
    // that point on.
    ASSERT_EQ(sizeof(kAllKinds) / sizeof(kAllKinds[0]), 117u);
    // Numbering starts at 1; 0 is not a kind, and getInstName refuses it.
    InstType expected = 1;
    for (const auto &k : kAllKinds) {
        EXPECT_EQ(k.kind, expected) << k.name;
        EXPECT_STREQ(getInstName(k.kind), k.name);
        expected++;
    }
    EXPECT_STREQ(getInstName(116), "BANKSEL");
    EXPECT_STREQ(getInstName(117), "PAGESEL");
}

TEST(InstNamesDeathTest, OutOfRange) {
    // The two numbers next to the range 1 to 117 on either side.
    EXPECT_DEATH(getInstName(0), "Internal compiler error");
    EXPECT_DEATH(getInstName(118), "Internal compiler error");
}

TEST(KzMnemonics, ExtendedKindsOnlyWithTheFlag) {
    std::vector<InstType> traditional = known_kinds(_KZCXX, 0);
    std::vector<InstType> extended = known_kinds(_KZCXX, 1);
    EXPECT_EQ(traditional.size(), 82u);
    EXPECT_EQ(extended.size(), 90u);
    // Counting, instead of merely searching, also catches a kind that is reported twice. A number
    // that is lacking must be absent from both results, and an extended one only from the result
    // without the flag.
    for (InstType k = 1; k <= 117; k++) {
        bool in_set = kKzLacking.count(k) == 0;
        bool ext = kKzExtended.count(k) != 0;
        EXPECT_EQ(std::count(extended.begin(), extended.end(), k), in_set ? 1 : 0) << k;
        EXPECT_EQ(std::count(traditional.begin(), traditional.end(), k), in_set && !ext ? 1 : 0) << k;
    }
}

// The match ignores case but has to cover the whole text: a blank before or after, a longer word
// and a mere beginning such as NO all fail. Names that exist as kinds but not in this set, such as
// TRIS, fail in the same way as unknown text. The kind given in a row that is not found is a
// filler and is not compared.
TEST(KzMnemonics, CaseAndWholeString) {
    const struct {
        const char *text;
        int extended;
        int found;
        InstType kind;
    } cases[] = {
        {"nop", 0, 1, NOP},         {"Nop", 0, 1, NOP},         {"nop ", 0, 0, 0},
        {" nop", 0, 0, 0},          {"NOPX", 0, 0, 0},          {"NO", 0, 0, 0},
        {"", 1, 0, 0},              {"addulnk", 0, 0, 0},       {"addulnk", 1, 1, ADDULNK},
        {"word2", 0, 1, WORD2},     {"BANKSEL", 1, 0, 0},       {"pagesel", 1, 0, 0},
        {"TRIS", 1, 0, 0},          {"tblrdPostInc", 0, 1, TBLRDPOSTINC},
        {"MOVLB", 0, 1, MOVLB},     {"pushl", 2, 1, PUSHL},     {"asrf", 1, 0, 0},
    };
    for (const auto &c : cases) {
        InstType out = -7;
        EXPECT_EQ(mnemonic2type(c.text, &out, _KZCXX, c.extended), c.found) << '"' << c.text << '"';
        // A failed lookup must leave the caller's variable alone, so the expected value is then
        // the -7 from above.
        EXPECT_EQ(out, c.found ? c.kind : -7) << '"' << c.text << '"';
    }
}

TEST(KzDisasm, Lines) {
    const struct {
        // Address of the instruction, which matters for relative branches. The target is address +
        // 2 + 2 * offset with a signed offset: 0xE280 at 0x100 has offset -128, so 0x102 - 0x100 =
        // 0x2. Targets below zero are printed as 32-bit values, as for 0xD400: 0x102 - 0x800 gives
        // 0xfffff902.
        unsigned long address;
        // For two-word kinds both words form the operands. CALL 0xED34 with 0xFABC joins 0xABC and
        // 0x34 to 0xABC34 and doubles it to the byte address 0x157868. LFSR 0xEE15 with 0xF123
        // takes 5 as the high part and only the low eight bits of the second word, giving 0x523.
        // MOVSS keeps seven bits of it, so 0x123 becomes 0x23.
        unsigned word, next;
        // With the flag set, a file operand below 0x60 whose access bit is 0 is printed in
        // brackets and the access operand is dropped: 0x265F gives [0x5f],0x1, but 0x2660 gives
        // 0x60,0x1,0x0. With access bit 1, as in 0x2555, the line is the same in both modes.
        int extended;
        std::string text;
        int count;
    } cases[] = {
        {0x100, 0xE280, 0, 0, padded("BC") + "0x2", 1},
        {0x100, 0xE2FF, 0, 0, padded("BC") + "0x100", 1},
        {0x100, 0xD400, 0, 0, padded("BRA") + "0xfffff902", 1},
        {0, 0xE080, 0, 0, padded("BZ") + "0xffffff02", 1},
        {0, 0xD7FF, 0, 0, padded("BRA") + "0x0", 1},
        {0x10, 0xD801, 0, 0, padded("RCALL") + "0x14", 1},
        {0, 0xEC00, 0xF001, 0, padded("CALL") + "0x200,0x0", 2},
        {0, 0xEC00, 0x0123, 0, padded("CALL") + "???,0x0", 1},
        {0, 0xED34, 0xFABC, 0, padded("CALL") + "0x157868,0x1", 2},
        {0, 0xEC00, 0xE800, 1, padded("CALL") + "???,0x0", 1},  // valid, but not WORD2
        {0, 0xEF12, 0xF001, 0, padded("GOTO") + "0x224", 2},
        {0, 0xEF12, 0x0002, 0, padded("GOTO") + "???", 1},
        {0, 0xEE15, 0xF123, 0, padded("LFSR") + "0x1,0x523", 2},
        {0, 0xEE15, 0x1234, 0, padded("LFSR") + "0x1,???", 1},
        {0, 0xEBAA, 0xF123, 1, padded("MOVSS") + "[0x2a],[0x23]", 2},
        {0, 0xEBAA, 0x0000, 1, padded("MOVSS") + "[0x2a],???", 1},
        {0, 0xEB05, 0xFABC, 1, padded("MOVSF") + "[0x5],0xabc", 2},
        {0, 0xC234, 0xF567, 0, padded("MOVFF") + "0x234,0x567", 2},
        {0, 0xC234, 0x0002, 0, padded("MOVFF") + "0x234,???", 1},
        {0, 0x2400, 0, 1, padded("ADDWF") + "[0x0],0x0", 1},
        {0, 0x2400, 0, 0, padded("ADDWF") + "0x0,0x0,0x0", 1},
        {0, 0x2555, 0, 0, padded("ADDWF") + "0x55,0x0,0x1", 1},
        {0, 0x2555, 0, 1, padded("ADDWF") + "0x55,0x0,0x1", 1},
        {0, 0x265F, 0, 1, padded("ADDWF") + "[0x5f],0x1", 1},
        {0, 0x2660, 0, 1, padded("ADDWF") + "0x60,0x1,0x0", 1},
        {0, 0x9E12, 0, 1, padded("BCF") + "[0x12],0x7", 1},
        {0, 0x9312, 0, 0, padded("BCF") + "0x12,0x1,0x1", 1},
        {0, 0x6E10, 0, 1, padded("MOVWF") + "[0x10]", 1},
        {0, 0x6E10, 0, 0, padded("MOVWF") + "0x10,0x0", 1},
        {0, 0x6F10, 0, 1, padded("MOVWF") + "0x10,0x1", 1},
        {0, 0x6E60, 0, 1, padded("MOVWF") + "0x60,0x0", 1},
        {0, 0xE8BF, 0, 1, padded("ADDFSR") + "0x2,0x3f", 1},
        {0, 0xE9C5, 0, 1, padded("SUBULNK") + "0x5", 1},
        {0, 0x0E7F, 0, 0, padded("MOVLW") + "0x7f", 1},
        {0, 0x0013, 0, 0, padded("RETURN") + "0x1", 1},
        {0, 0xFABC, 0, 0, padded("WORD2") + "0xabc", 1},
        {0, 0x0000, 0xF000, 0, padded("NOP"), 1},
        {0, 0x000A, 0, 0, "TBLRDPOSTDEC", 1},
        {0, 0x000B, 0, 0, "TBLRDPREINC", 1},
    };
    for (const auto &c : cases) {
        // Starts at 0, which no row expects, so a call that leaves the count unset is noticed.
        unsigned char count = 0;
        const char *line = disasm(c.address, c.word, c.next, &count, _KZCXX, c.extended);
        // One side is a std::string, so this compares the text and not the pointers.
        EXPECT_EQ(line, c.text) << std::hex << c.word << " " << c.next;
        EXPECT_EQ(count, c.count) << std::hex << c.word << " " << c.next;
    }
    // Checks the helper itself, since a wrong width there would shift what nearly all rows expect.
    EXPECT_EQ(padded("NOP"), "NOP       ");
}

// The sets the compilers never select: their kinds and mnemonics are known,
// their encodings are not.
namespace {

const struct {
    InstSet set;
    // Must be listed in ascending kind number, because the test compares it as a vector with the
    // result of known_kinds.
    std::vector<InstType> kinds;
} kOtherSets[] = {
    {_KXCXX,
     {ADDLW, ADDWF, ANDLW, ANDWF, BCF, BSF, BTFSC, BTFSS, CALL, CLRF, CLRW, CLRWDT, COMF, DECF,
      DECFSZ, GOTO, INCF, INCFSZ, IORLW, IORWF, MOVF, MOVLW, MOVWF, NOP, OPTION, RETFIE, RETLW,
      RETURN, RLF, RRF, SLEEP, SUBLW, SUBWF, SWAPF, TRIS, XORLW, XORWF}},
    {_KYCXX,
     {ADDLW, ADDWF, ADDWFC, ANDLW, ANDWF, BCF, BSF, BTFSC, BTFSS, BTG, CALL, CLRF, CLRWDT, COMF,
      CPFSEQ, CPFSGT, CPFSLT, DAW, DCFSNZ, DECF, DECFSZ, GOTO, INCF, INCFSZ, INFSNZ, IORLW, IORWF,
      LCALL, LOG, MOVFP, MOVLB, MOVLR, MOVLW, MOVPF, MOVWF, MULLW, MULWF, NEGW, NOP, PAUSE, RETFIE,
      RETLW, RETURN, RLCF, RLNCF, RRCF, RRNCF, SETF, SLEEP, STOP, SUBLW, SUBWF, SUBWFB, SWAPF,
      TABLRD, TABLWT, TLRD, TLWT, TSTFSZ, XORLW, XORWF}},
    {_KXC5X,
     {ADDWF, ANDLW, ANDWF, BCF, BSF, BTFSC, BTFSS, CALL, CLRF, CLRW, CLRWDT, COMF, DECF, DECFSZ,
      GOTO, INCF, INCFSZ, IORLW, IORWF, MOVF, MOVLW, MOVWF, NOP, OPTION, RETLW, RLF, RRF, SLEEP,
      SUBWF, SWAPF, TRIS, XORLW, XORWF}},
    {_KXEXX,
     {ADDFSR, ADDLW, ADDWF, ADDWFC, ANDLW, ANDWF, ASRF, BCF, BRA, BRW, BSF, BTFSC, BTFSS, CALL,
      CALLW, CLRF, CLRW, CLRWDT, COMF, DECF, DECFSZ, GOTO, TOLK_IRQ, TOLK_POP, TOLK_PUSH,
      TOLK_RET, INCF, INCFSZ, IORLW, IORWF, LSLF, LSRF, MOVF, MOVI_OFF, MOVI_OP, MOVLB, MOVLP,
      MOVLW, MOVWF, NOP, OPTION, RESET, RETFIE, RETLW, RETURN, RLF, RRF, SLEEP, SUBLW, SUBWF,
      SUBWFB, SWAPF, TRIS, XORLW, XORWF}},
};

}  // namespace

TEST(OtherSets, MnemonicsAndSecondWords) {
    // Sizes in the order of kOtherSets, kept apart from the lists so that a kind dropped from or
    // added to a list by mistake shows up on its own.
    const size_t counts[] = {37, 61, 33, 55};
    int i = 0;
    for (const auto &s : kOtherSets) {
        EXPECT_EQ(s.kinds.size(), counts[i++]);
        // The extended flag makes no difference outside the kz set.
        EXPECT_EQ(known_kinds(s.set, 0), s.kinds) << s.set;
        EXPECT_EQ(known_kinds(s.set, 1), s.kinds) << s.set;
        for (InstType k : s.kinds) {
            // Holds even for CALL and GOTO, which take two words in the kz set. These three
            // queries answer for a known kind without needing its encoding, unlike the ones in the
            // death test below.
            EXPECT_EQ(hasWord2(k, s.set), 0) << getInstName(k);
            EXPECT_EQ(getWord2Reloct(k, s.set), -1) << getInstName(k);
            EXPECT_LT(getWord2Arg(k, s.set), 1) << getInstName(k);
        }
    }
    InstType out = 0;
    EXPECT_EQ(mnemonic2type("tris", &out, _KXCXX, 0), 1);
    EXPECT_EQ(out, TRIS);
    EXPECT_EQ(mnemonic2type("Tolk_Irq", &out, _KXEXX, 0), 1);
    EXPECT_EQ(out, TOLK_IRQ);
    // BANKSEL and PAGESEL have numbers and names but are mnemonics of none of the five sets, and
    // WORD2 is known to the kz set alone. Since out is not compared here, setting it once per set
    // is enough.
    for (InstSet set : {_KXCXX, _KYCXX, _KXC5X, _KZCXX, _KXEXX}) {
        out = -7;
        EXPECT_EQ(mnemonic2type("BANKSEL", &out, set, 1), 0);
        EXPECT_EQ(mnemonic2type("PAGESEL", &out, set, 1), 0);
        EXPECT_EQ(mnemonic2type("WORD2", &out, set, 1), set == _KZCXX ? 1 : 0);
    }
}

// NOP and CALL belong to all four sets, so the refusals that use them come from the absent
// encoding and not from an unknown kind.
TEST(OtherSetsDeathTest, EncodingsAreNotHeld) {
    const char *ice = "Internal compiler error";
    for (InstSet set : {_KXCXX, _KYCXX, _KXC5X, _KXEXX}) {
        uint16_t w = 0;
        unsigned char count;
        EXPECT_DEATH(getInstType(0, set), ice) << set;
        EXPECT_DEATH(getOperandOne(0, set), ice) << set;
        EXPECT_DEATH(setInstType(&w, NOP, set), ice) << set;
        EXPECT_DEATH(setOperandTwo(&w, 1, set), ice) << set;
        EXPECT_DEATH(hasOperandOne(NOP, set), ice) << set;
        EXPECT_DEATH(getOperandOneReloct(CALL, set), ice) << set;
        // Validity cannot be judged without an encoding, so the call ends the process instead of
        // answering 0; callers cannot use it to probe whether a set is supported.
        EXPECT_DEATH(isOpcodeValid(0, set, 0), ice) << set;
        EXPECT_DEATH(disasm(0, 0, 0, &count, set, 0), ice) << set;
        // A kind outside the set is refused even where the answer is fixed.
        EXPECT_DEATH(hasWord2(WORD2, set), ice) << set;
        // Although the answer would be -1 for each kind of these sets, membership is checked
        // first, and BANKSEL is in none of them.
        EXPECT_DEATH(getWord2Reloct(BANKSEL, set), ice) << set;
    }
}
