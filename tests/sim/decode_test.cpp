// The simulator's decoder against the tool chain's instruction-set library
// for every word, and a few words decoded by hand.
#include <gtest/gtest.h>

#include "devices/mginst.h"
#include "sim_decode.h"

using namespace kz;

TEST(SimDecode, AgreesWithTheLibraryOnEveryWord) {
    int mismatches = 0;
    // The counter is wider than the 16-bit word so that it can reach 0x10000 and end the loop; a
    // uint16_t would wrap from 0xFFFF back to 0.
    for (unsigned w = 0; w < 0x10000; w++) {
        sim_insn ours = sim_decode(static_cast<uint16_t>(w));
        bool valid = isOpcodeValid(w, _KZCXX, 1);
        // Both sides must first agree on whether the word is an instruction at all. For a word
        // both call undefined the comparison ends here, and the operands are not looked at.
        bool same = (ours.kind != SIM_UNDEFINED) == valid;
        if (same && valid) {
            InstType kind = getInstType(w, _KZCXX);
            same = ours.kind == kind && ours.one == getOperandOne(w, _KZCXX) &&
                   ours.two == getOperandTwo(w, _KZCXX) && ours.three == getOperandThree(w, _KZCXX) &&
                   sim_has_word2(ours.kind) == (hasWord2(kind, _KZCXX) == 1);
        }
        // The count rises only on a mismatch, because && skips the increment otherwise. The first
        // ten are printed; later ones are still counted for the final check.
        if (!same && ++mismatches <= 10)
            ADD_FAILURE() << std::hex << "word 0x" << w << ": simulator kind " << std::dec << ours.kind
                          << " operands " << std::hex << ours.one << "," << ours.two << "," << ours.three;
    }
    EXPECT_EQ(mismatches, 0);
}

// Operands are expected as raw fields, with 0 for the unused ones. The low byte of 0xE8BF splits
// into 2 and 0x3F, while top bits 11 in 0xE8C5 select another kind; 0xD7FF yields 0x7FF, not
// sign-extended.
TEST(SimDecode, WordsDecodedByHand) {
    const struct {
        uint16_t word;
        int kind;
        uint16_t one, two, three;
    } rows[] = {
        {0x2755, SIM_ADDWF, 0x55, 1, 1},   {0x9312, SIM_BCF, 0x12, 1, 1},
        {0xE8BF, SIM_ADDFSR, 2, 0x3F, 0},  {0xE8C5, SIM_ADDULNK, 5, 0, 0},
        {0xE9C0, SIM_SUBULNK, 0, 0, 0},    {0xEE21, SIM_LFSR, 2, 1, 0},
        {0xED34, SIM_CALL, 0x34, 1, 0},    {0xC234, SIM_MOVFF, 0x234, 0, 0},
        {0xEBAA, SIM_MOVSS, 0x2A, 0, 0},   {0xEB7F, SIM_MOVSF, 0x7F, 0, 0},
        {0xD7FF, SIM_BRA, 0x7FF, 0, 0},    {0x0013, SIM_RETURN, 1, 0, 0},
        {0x0014, SIM_CALLW, 0, 0, 0},      {0x01FF, SIM_MOVLB, 0xFF, 0, 0},
        {0xFABC, SIM_WORD2, 0xABC, 0, 0},  {0x0000, SIM_NOP, 0, 0, 0},
        {0x0002, SIM_UNDEFINED, 0, 0, 0},  {0xEE40, SIM_UNDEFINED, 0, 0, 0},
        {0x00FE, SIM_UNDEFINED, 0, 0, 0},  {0x0015, SIM_UNDEFINED, 0, 0, 0},
    };
    for (const auto &r : rows) {
        sim_insn d = sim_decode(r.word);
        EXPECT_EQ(d.kind, r.kind) << std::hex << r.word;
        EXPECT_EQ(d.one, r.one) << std::hex << r.word;
        EXPECT_EQ(d.two, r.two) << std::hex << r.word;
        EXPECT_EQ(d.three, r.three) << std::hex << r.word;
    }
}
