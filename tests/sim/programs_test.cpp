// Small programs in the style of compiled code, run from call to return and
// checked end to end.
#include "sim_test_util.h"

using namespace kz;
using namespace kz::simtest;

namespace {

// The offset field of a relative branch at from to to.
unsigned words_to(uint32_t from, uint32_t to) {
    return static_cast<unsigned>((static_cast<int>(to) - static_cast<int>(from + 2)) / 2);
}

}  // namespace

TEST(SimPrograms, SumOfBytesThroughPostinc0) {
    const uint32_t loop = CODE + 0x0A, bra_at = CODE + 0x10;
    sim_machine m = machine_with(code({
        lfsr(0, 0x200),
        {enc(MOVLW, 5), enc(MOVWF, 0x70, 0), enc(CLRF, 0x71, 0)},
        {enc(MOVF, acc("POSTINC0"), 0, 0), enc(ADDWF, 0x71, 1, 0), enc(DECFSZ, 0x70, 1, 0),
         enc(BRA, words_to(bra_at, loop))},
        {enc(MOVF, 0x71, 0, 0), enc(RETURN, 0)},
    }));
    const uint8_t values[] = {1, 2, 3, 4, 250};
    for (int i = 0; i < 5; i++) sim_write_data(m, 0x200 + i, values[i]);
    sim_result r = sim_call(m, CODE, 1000);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(sim_w(m), 260 & 0xFF);
    EXPECT_TRUE(sim_flag(m, SIM_C));  // the last addition carried; nothing since cleared it
    EXPECT_FALSE(sim_flag(m, SIM_Z));
    EXPECT_EQ(sim_fsr(m, 0), 0x205);
    EXPECT_EQ(sim_read_data(m, 0xF70), 0);
    EXPECT_EQ(r.steps, 25u);
}

// The caller pushes two 16-bit arguments on the software stack; the callee
// builds a frame (save FSR2L, FSR2 = FSR1 - 5), adds the slots with ADDWFC
// into PRODH:PRODL and takes the frame down again.
TEST(SimPrograms, SixteenBitAddThroughFrameSlots) {
    const uint32_t add16 = 0x300;
    const unsigned POSTINC1 = acc("POSTINC1");
    sim_machine m = machine_with(code({
        lfsr(1, 0x080), lfsr(2, 0x080),
        {enc(MOVLW, 0xFF), enc(MOVWF, POSTINC1, 0), enc(MOVLW, 0x12), enc(MOVWF, POSTINC1, 0)},
        {enc(MOVLW, 0x01), enc(MOVWF, POSTINC1, 0), enc(MOVLW, 0x01), enc(MOVWF, POSTINC1, 0)},
        call(add16),
        {enc(SUBFSR, 1, 4), enc(RETURN, 0)},
    }));
    sim_write_words(m, add16, code({
        movff(sfr("FSR2L"), sfr("POSTINC1")), movff(sfr("FSR1L"), sfr("FSR2L")),
        {enc(SUBFSR, 2, 5)},
        {enc(MOVF, 0, 0, 0), enc(ADDWF, 2, 0, 0), enc(MOVWF, acc("PRODL"), 0)},
        {enc(MOVF, 1, 0, 0), enc(ADDWFC, 3, 0, 0), enc(MOVWF, acc("PRODH"), 0)},
        {enc(SUBFSR, 1, 1)}, movff(sfr("INDF1"), sfr("FSR2L")),
        {enc(RETURN, 0)},
    }));
    sim_result r = sim_call(m, CODE, 1000);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(sim_prod(m), 0x12FF + 0x0101);
    EXPECT_EQ(sim_fsr(m, 1), 0x080);
    EXPECT_EQ(sim_fsr(m, 2), 0x080);
    EXPECT_EQ(sim_read_data(m, 0x084), 0x80);  // the saved FSR2L
    EXPECT_EQ(sim_stack_depth(m), 0);
}

TEST(SimPrograms, TableReadLoopCopiesAString) {
    const uint32_t loop = CODE + 0x10, bz_at = CODE + 0x14, bra_at = CODE + 0x18, done = CODE + 0x1A;
    sim_machine m = machine_with(code({
        {enc(MOVLW, 0x00), enc(MOVWF, acc("TBLPTRU"), 0), enc(MOVLW, 0x04), enc(MOVWF, acc("TBLPTRH"), 0)},
        {enc(MOVLW, 0x00), enc(MOVWF, acc("TBLPTRL"), 0)},
        lfsr(0, 0x0A0),
        {enc(TBLRDPOSTINC), enc(MOVF, acc("TABLAT"), 0, 0), enc(BZ, words_to(bz_at, done))},
        {enc(MOVWF, acc("POSTINC0"), 0), enc(BRA, words_to(bra_at, loop))},
        {enc(RETURN, 0)},
    }));
    const char text[] = "kz!";
    for (int i = 0; i < 4; i++) sim_write_program(m, 0x400 + i, static_cast<uint8_t>(text[i]));
    sim_write_data(m, 0x0A3, 0xEE);
    sim_result r = sim_call(m, CODE, 1000);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(sim_read_data(m, 0x0A0), 'k');
    EXPECT_EQ(sim_read_data(m, 0x0A1), 'z');
    EXPECT_EQ(sim_read_data(m, 0x0A2), '!');
    EXPECT_EQ(sim_read_data(m, 0x0A3), 0xEE);
    EXPECT_EQ(sim_tblptr(m), 0x404u);
    EXPECT_EQ(sim_fsr(m, 0), 0x0A3);
    EXPECT_TRUE(sim_flag(m, SIM_Z));
}
