// The traditional build's own shift rules with a frame operand or count:
// the hand-made loops, whose literal branches must land on the loop's
// first instruction and just past its end, and the walks with FSR2 itself,
// which must leave it at the frame base. The values they compute are held
// to C by the simulator's shift facts.
#include "codegen/action_fixture.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

using TraditionalShiftRules = Actions;

// Literal branches count words from the branch itself, and movff takes two: in the W >> count row
// OC_BZ 7 passes six words, and OC_BNZ -3 returns to the rrcf. A changed loop body needs both
// numbers changed. The test for a zero count comes before the loop, which would otherwise run 256
// times.
TEST_F(TraditionalShiftRules, FrameLoopsAndWalks) {
    struct row {
        const char *what;
        int rule;
        pcodell_t *p;
        // A null symbol in at() means a frame operand, with the last argument as its offset from
        // FSR2.
        std::vector<leaf_reduction> leaves;
        lines expected;
    };
    // Left shifts clear the carry on every pass so that a 0 enters at the bottom. The count stays
    // in W unless the body needs W for offsets; then it moves to INDF1. The >>= 3 row rotates left
    // by 4 + 1 = 5, which equals 3 to the right, then clears the top three bits: 0xB4 becomes
    // 0x4B, 0x96 and finally 0x16.
    const row rows[] = {
        {"W << frame count at 3: W counts, PRODL shifts", 3070, node(I_SHL8),
         {at(0, nullptr, 0), at(1, nullptr, 3)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movwf PRODL, 0", "movlw 3", "movf PLUSW2, 0, 0", "OC_BZ 5",
          "bcf STATUS, 0, 0", "rlcf PRODL, 1, 0", "decf WREG, 1, 0", "OC_BNZ -3", "movf PRODL, 0, 0"}},
        {"W >> count at 0: PRODL counts", 3105, node(I_SHR8), {at(0, nullptr, 0), at(1, nullptr, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movf INDF2, 1, 0", "OC_BZ 7", "movff INDF2 / PRODL", "rrcf WREG, 1, 0",
          "andlw 127", "decf PRODL, 1, 0", "OC_BNZ -3"}},
        {"frame byte at -2 <<= 2 through PRODL", 3153, node(I_SHL8A, nullptr, cnst8(2)), {at(0, nullptr, -2)},
         {"OC_LABEL: K1", "movlw 254", "movff PLUSW2 / PRODL", "movlw 4", "mulwf PRODL, 0", "movff PRODL / PRODL",
          "movlw 254", "movff PRODL / PLUSW2"}},
        {"frame byte at 5 >>= 3 in place", 3175, node(I_SHR8A, nullptr, cnst8(3)), {at(0, nullptr, 5)},
         {"OC_LABEL: K1", "movlw 5", "swapf PLUSW2, 1, 0", "rlncf PLUSW2, 1, 0", "bcf PLUSW2, 7, 0",
          "bcf PLUSW2, 6, 0", "bcf PLUSW2, 5, 0"}},
        {"int at 0 <<= count at 4", 3324, node(I_SHL16A), {at(0, nullptr, 0), at(1, nullptr, 4)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 4", "movf PLUSW2, 0, 0", "OC_BZ 6", "bcf STATUS, 0, 0",
          "rlcf POSTINC2, 1, 0", "rlcf POSTDEC2, 1, 0", "decf WREG, 1, 0", "OC_BNZ -4"}},
        {"short long behind FSR0 <<= count at 2", 3389, node(I_SHL24A), {at(0, nullptr, 0), at(1, nullptr, 2)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movlw 2", "movf PLUSW2, 0, 0", "movwf INDF1, 0", "OC_BZ 9",
          "bcf STATUS, 0, 0", "rlcf INDF0, 1, 0", "movlw 1", "rlcf PLUSW0, 1, 0", "movlw 2", "rlcf PLUSW0, 1, 0",
          "decf INDF1, 1, 0", "OC_BNZ -7"}},
        {"short long at 0 <<= 8 by moves", 3391, node(I_SHL24A, nullptr, cnst8(8)), {at(0, nullptr, 0)},
         {"OC_LABEL: K1", "movf INDF2, 0, 0", "clrf POSTINC2, 0", "movff INDF2 / PRODH", "movwf POSTINC2, 0",
          "movff PRODH / POSTDEC2", "movf POSTDEC2, 1, 0"}},
        {"long in program memory <<= count at 0", 3458, node(I_SHL32A), {at(0, nullptr, 0), at(1, nullptr, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movf INDF2, 0, 0", "OC_BZ 18", "bcf STATUS, 0, 0", "tblrd",
          "rlcf TABLAT, 1, 0", "tblwtpostinc", "tblrd", "rlcf TABLAT, 1, 0", "tblwtpostinc", "tblrd",
          "rlcf TABLAT, 1, 0", "tblwtpostinc", "tblrd", "rlcf TABLAT, 1, 0", "tblwtpostdec", "tblrdpostdec",
          "tblrdpostdec", "decf WREG, 1, 0", "OC_BNZ -16"}},
    };
    for (const row &r : rows) EXPECT_EQ(listing_of(r.rule, r.p, {}, r.leaves), r.expected) << r.what;
}

// The value is copied to its destination first and shifted there, so a count of zero still leaves
// the right result.
TEST_F(TraditionalShiftRules, LongAtFrameBaseShiftedIntoBankedRam) {
    attrib_record dst{};
    dst.sym = h;
    dst.offset = 0;
    // The copy moves FSR2 three up and three down before the count at offset 6 is read; otherwise
    // PLUSW2 would fetch the wrong byte. OC_BNZ -6 lands on the bcf, after the movlb, because the
    // bank needs selecting only once.
    EXPECT_EQ(listing_of(3426, node(I_SHL32), dst, {at(0, nullptr, 0), at(1, nullptr, 6)}),
              lines({"OC_LABEL: K1", "OC_LABEL: K2", "movff POSTINC2 / h", "movff POSTINC2 / h + 1",
                     "movff POSTINC2 / h + 2", "movff POSTDEC2 / h + 3", "movf POSTDEC2, 1, 0",
                     "movf POSTDEC2, 1, 0", "movlw 6", "movf PLUSW2, 0, 0", "OC_BZ 9", "movlb high( h )",
                     "bcf STATUS, 0, 0", "rlcf h, 1, 1", "rlcf h + 1, 1, 1", "rlcf h + 2, 1, 1",
                     "rlcf h + 3, 1, 1", "decf WREG, 0, 0", "OC_BNZ -6"}));
}

}  // namespace
}  // namespace codegen_test
