// Byte, literal, bit and skip instructions: result, destination and the
// exact set of STATUS flags each one changes, at the carry, borrow, digit
// carry and overflow edges.
#include "sim_test_util.h"

using namespace kz;
using namespace kz::simtest;

namespace {

constexpr uint8_t C = SIM_C, DC = SIM_DC, Z = SIM_Z, OV = SIM_OV, N = SIM_N;
// Starting a row with every flag set shows which flags an instruction clears and which it leaves
// alone; starting from 0 would hide both.
constexpr uint8_t ALL = C | DC | Z | OV | N;

// The file register of these rows: 0x234, reached banked (a = 1, BSR 2).
constexpr uint32_t FILE_ADDRESS = 0x234;
// An instruction word has room for only the low eight address bits, here 0x34; the bank, 2, has to
// be in BSR.
constexpr unsigned F = FILE_ADDRESS & 0xFF;

// The last argument of 1 selects the banked form; d = 1 writes the result back to the file
// register and d = 0 sends it to W.
uint16_t fda(InstType kind, unsigned d) { return enc(kind, F, d, 1); }
uint16_t fa(InstType kind) { return enc(kind, F, 1); }
uint16_t fba(InstType kind, unsigned bit) { return enc(kind, F, bit, 1); }
uint16_t lit(InstType kind, unsigned k) { return enc(kind, k); }

// One instruction with its complete before and after state. The after fields are absolute values
// and not changes, so a row must repeat whatever the instruction should leave untouched.
struct alu_case {
    const char *name;
    std::vector<uint16_t> words;  // the first one runs
    uint8_t f, w, status;
    uint8_t f_after, w_after, status_after;
    // Two for an ordinary one-word instruction or a skip not taken, 4 for a skip over one word, 6
    // for a skip over two.
    uint32_t pc_offset = 2;
};

// Builds a fresh machine for each row, so nothing carries over from one row to the next. All of f,
// W and STATUS are checked, even for instructions that should change just one of them.
void run(const alu_case &c) {
    SCOPED_TRACE(c.name);
    sim_machine m = machine_with(c.words);
    // Gives bank 2, which the banked operand needs to reach 0x234.
    sim_set_bsr(m, FILE_ADDRESS >> 8);
    sim_write_data(m, FILE_ADDRESS, c.f);
    sim_set_w(m, c.w);
    sim_set_status(m, c.status);
    sim_result r = sim_step(m);
    // A failed assertion returns from this function only, so run_all still goes on to the next
    // row.
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(sim_read_data(m, FILE_ADDRESS), c.f_after);
    EXPECT_EQ(sim_w(m), c.w_after);
    EXPECT_EQ(sim_status(m), c.status_after) << "STATUS";
    EXPECT_EQ(sim_pc(m), CODE + c.pc_offset);
    // A taken skip still counts as a single step; the skipped words add none.
    EXPECT_EQ(sim_steps(m), 1u);
}

void run_all(const std::vector<alu_case> &cases) {
    for (const alu_case &c : cases) run(c);
}

}  // namespace

// DC is the carry out of the low four bits and OV the signed overflow. 0x7F + 0x01 gives 0x80: a
// digit carry, a sign change and no carry out, hence DC, OV and N. 0x80 + 0x80 gives 0x00 with C,
// Z and OV but no DC, as both low digits are zero.
TEST(SimAlu, AdditionFlags) {
    run_all({
        {"ADDWF 7F+01", {fda(ADDWF, 1)}, 0x7F, 0x01, 0, 0x80, 0x01, DC | OV | N},
        {"ADDWF FF+01", {fda(ADDWF, 1)}, 0xFF, 0x01, 0, 0x00, 0x01, C | DC | Z},
        {"ADDWF 80+80", {fda(ADDWF, 1)}, 0x80, 0x80, 0, 0x00, 0x80, C | Z | OV},
        {"ADDWF 08+08 clears the others", {fda(ADDWF, 1)}, 0x08, 0x08, ALL, 0x10, 0x08, DC},
        {"ADDWF to W", {fda(ADDWF, 0)}, 0x10, 0x20, 0, 0x10, 0x30, 0},
        {"ADDWFC FF+00+1", {fda(ADDWFC, 1)}, 0xFF, 0x00, C, 0x00, 0x00, C | DC | Z},
        {"ADDWFC 7F+00+1", {fda(ADDWFC, 1)}, 0x7F, 0x00, C, 0x80, 0x00, DC | OV | N},
        {"ADDWFC without carry", {fda(ADDWFC, 1)}, 0x01, 0x01, 0, 0x02, 0x01, 0},
        {"ADDLW FF+01", {lit(ADDLW, 0x01)}, 0x00, 0xFF, 0, 0x00, 0x00, C | DC | Z},
        {"ADDLW 7F+7F", {lit(ADDLW, 0x7F)}, 0x00, 0x7F, 0, 0x00, 0xFE, DC | OV | N},
        {"INCF FF", {fda(INCF, 1)}, 0xFF, 0, 0, 0x00, 0, C | DC | Z},
        {"INCF 7F", {fda(INCF, 1)}, 0x7F, 0, 0, 0x80, 0, DC | OV | N},
        {"INCF 0F", {fda(INCF, 1)}, 0x0F, 0, 0, 0x10, 0, DC},
        {"INCF 80", {fda(INCF, 1)}, 0x80, 0, ALL, 0x81, 0, N},
        {"INCF to W", {fda(INCF, 0)}, 0x41, 0, 0, 0x41, 0x42, 0},
    });
}

// C and DC are set when there is no borrow, so 0x00 - 0x01 leaves both clear and 0x05 - 0x05 sets
// both. SUBWF computes f - W, SUBLW the literal - W, and SUBFWB W - f. The forms with borrow take
// away one more when C starts clear: 0x05 - 0x03 becomes 0x01.
TEST(SimAlu, SubtractionFlagsMeanNoBorrow) {
    // DECF sets flags like a subtraction of 1: 0x10 to 0x0F borrows from the high digit, so DC is
    // clear while C stays set.
    run_all({
        {"SUBWF 00-01", {fda(SUBWF, 1)}, 0x00, 0x01, C | Z, 0xFF, 0x01, N},
        {"SUBWF 80-01", {fda(SUBWF, 1)}, 0x80, 0x01, 0, 0x7F, 0x01, C | OV},
        {"SUBWF 05-05", {fda(SUBWF, 1)}, 0x05, 0x05, 0, 0x00, 0x05, C | DC | Z},
        {"SUBWF 7F-FF", {fda(SUBWF, 1)}, 0x7F, 0xFF, 0, 0x80, 0xFF, DC | OV | N},
        {"SUBWF to W", {fda(SUBWF, 0)}, 0x10, 0x01, 0, 0x10, 0x0F, C},
        {"SUBWFB 00-00 borrow", {fda(SUBWFB, 1)}, 0x00, 0x00, 0, 0xFF, 0x00, N},
        {"SUBWFB 10-01", {fda(SUBWFB, 1)}, 0x10, 0x01, C, 0x0F, 0x01, C},
        {"SUBWFB 80-00 borrow", {fda(SUBWFB, 1)}, 0x80, 0x00, 0, 0x7F, 0x00, C | OV},
        {"SUBWFB 00-00", {fda(SUBWFB, 1)}, 0x00, 0x00, C, 0x00, 0x00, C | DC | Z},
        {"SUBFWB W01-f02", {fda(SUBFWB, 1)}, 0x02, 0x01, C, 0xFF, 0x01, N},
        {"SUBFWB W05-f03 borrow", {fda(SUBFWB, 1)}, 0x03, 0x05, 0, 0x01, 0x05, C | DC},
        {"SUBFWB W80-f00 borrow to W", {fda(SUBFWB, 0)}, 0x00, 0x80, 0, 0x00, 0x7F, C | OV},
        {"SUBLW 00-01", {lit(SUBLW, 0x00)}, 0, 0x01, 0, 0, 0xFF, N},
        {"SUBLW 80-01", {lit(SUBLW, 0x80)}, 0, 0x01, 0, 0, 0x7F, C | OV},
        {"SUBLW 10-10", {lit(SUBLW, 0x10)}, 0, 0x10, 0, 0, 0x00, C | DC | Z},
        {"NEGF 00", {fa(NEGF)}, 0x00, 0, 0, 0x00, 0, C | DC | Z},
        {"NEGF 01", {fa(NEGF)}, 0x01, 0, ALL, 0xFF, 0, N},
        {"NEGF 80", {fa(NEGF)}, 0x80, 0, 0, 0x80, 0, DC | OV | N},
        {"NEGF 7F", {fa(NEGF)}, 0x7F, 0, 0, 0x81, 0, N},
        {"DECF 00", {fda(DECF, 1)}, 0x00, 0, 0, 0xFF, 0, N},
        {"DECF 80", {fda(DECF, 1)}, 0x80, 0, 0, 0x7F, 0, C | OV},
        {"DECF 01", {fda(DECF, 1)}, 0x01, 0, 0, 0x00, 0, C | DC | Z},
        {"DECF FF", {fda(DECF, 1)}, 0xFF, 0, 0, 0xFE, 0, C | DC | N},
        {"DECF 10", {fda(DECF, 1)}, 0x10, 0, 0, 0x0F, 0, C},
    });
}

// Logic and MOVF rows change only Z and N, the rotates through carry also C, and CLRF only Z,
// which is why its N survives. MOVLW, MOVWF, SETF, SWAPF and the bit operations leave STATUS as it
// was.
TEST(SimAlu, LogicMovesAndRotatesTouchOnlyTheirFlags) {
    // The DAW rows correct each decimal digit: 0xCE gains 0x06 for the low digit and 0x60 for the
    // high one, giving 0x134, so W is 0x34 and C is set.
    run_all({
        {"ANDWF to zero", {fda(ANDWF, 1)}, 0xF0, 0x0F, C | DC | OV | N, 0x00, 0x0F, C | DC | OV | Z},
        {"IORWF", {fda(IORWF, 1)}, 0x80, 0x01, Z, 0x81, 0x01, N},
        {"XORWF to W", {fda(XORWF, 0)}, 0xFF, 0xFF, 0, 0xFF, 0x00, Z},
        {"ANDLW", {lit(ANDLW, 0x3F)}, 0, 0xF3, Z | N, 0, 0x33, 0},
        {"IORLW zero", {lit(IORLW, 0x00)}, 0, 0x00, 0, 0, 0x00, Z},
        {"XORLW", {lit(XORLW, 0xF0)}, 0, 0x0F, C, 0, 0xFF, C | N},
        {"COMF FF", {fda(COMF, 1)}, 0xFF, 0, C, 0x00, 0, C | Z},
        {"COMF to W", {fda(COMF, 0)}, 0x00, 0, 0, 0x00, 0xFF, N},
        {"MOVF in place", {fda(MOVF, 1)}, 0x00, 0x55, N, 0x00, 0x55, Z},
        {"MOVF to W", {fda(MOVF, 0)}, 0x80, 0x00, Z, 0x80, 0x80, N},
        {"MOVLW", {lit(MOVLW, 0x99)}, 0, 0, ALL, 0, 0x99, ALL},
        {"MOVWF", {fa(MOVWF)}, 0x00, 0x42, ALL, 0x42, 0x42, ALL},
        {"CLRF", {fa(CLRF)}, 0x55, 0, C | N, 0x00, 0, C | Z | N},
        {"SETF", {fa(SETF)}, 0x00, 0, Z, 0xFF, 0, Z},
        {"SWAPF", {fda(SWAPF, 1)}, 0x12, 0, ALL, 0x21, 0, ALL},
        {"RLCF 80", {fda(RLCF, 1)}, 0x80, 0, 0, 0x00, 0, C | Z},
        {"RLCF carry in", {fda(RLCF, 1)}, 0x01, 0, C, 0x03, 0, 0},
        {"RRCF 01", {fda(RRCF, 1)}, 0x01, 0, 0, 0x00, 0, C | Z},
        {"RRCF carry in to W", {fda(RRCF, 0)}, 0x00, 0, C, 0x00, 0x80, N},
        {"RLNCF keeps C", {fda(RLNCF, 1)}, 0x81, 0, C, 0x03, 0, C},
        {"RRNCF", {fda(RRNCF, 1)}, 0x01, 0, 0, 0x80, 0, N},
        {"BSF", {fba(BSF, 7)}, 0x01, 0, ALL, 0x81, 0, ALL},
        {"BCF", {fba(BCF, 0)}, 0xFF, 0, 0, 0xFE, 0, 0},
        {"BTG", {fba(BTG, 3)}, 0x0F, 0, 0, 0x07, 0, 0},
        {"DAW low digit", {0x0007}, 0, 0x41, DC, 0, 0x47, DC},
        {"DAW high digit", {0x0007}, 0, 0xA5, 0, 0, 0x05, C},
        {"DAW both digits", {0x0007}, 0, 0xCE, 0, 0, 0x34, C},
    });
}

// No skip instruction changes STATUS, not even when the result is zero. The file comparisons are
// unsigned: 0x80 counts as greater than 0x7F.
TEST(SimAlu, SkipsAndTheirConditions) {
    // Gives the skip a one-word instruction to pass over, so a taken skip moves the counter by 4.
    const uint16_t nop = 0x0000;
    run_all({
        {"DECFSZ to zero", {fda(DECFSZ, 1), nop}, 0x01, 0, ALL, 0x00, 0, ALL, 4},
        {"DECFSZ not zero", {fda(DECFSZ, 1), nop}, 0x02, 0, 0, 0x01, 0, 0, 2},
        {"DECFSZ to W", {fda(DECFSZ, 0), nop}, 0x01, 0x77, 0, 0x01, 0x00, 0, 4},
        {"DCFSNZ to zero", {fda(DCFSNZ, 1), nop}, 0x01, 0, 0, 0x00, 0, 0, 2},
        {"DCFSNZ not zero", {fda(DCFSNZ, 1), nop}, 0x00, 0, 0, 0xFF, 0, 0, 4},
        {"INCFSZ wraps", {fda(INCFSZ, 1), nop}, 0xFF, 0, 0, 0x00, 0, 0, 4},
        {"INCFSZ not zero", {fda(INCFSZ, 1), nop}, 0x7F, 0, 0, 0x80, 0, 0, 2},
        {"INFSNZ wraps", {fda(INFSNZ, 1), nop}, 0xFF, 0, 0, 0x00, 0, 0, 2},
        {"INFSNZ not zero", {fda(INFSNZ, 1), nop}, 0x00, 0, 0, 0x01, 0, 0, 4},
        {"CPFSEQ equal", {fa(CPFSEQ), nop}, 0x33, 0x33, 0, 0x33, 0x33, 0, 4},
        {"CPFSEQ unequal", {fa(CPFSEQ), nop}, 0x33, 0x34, 0, 0x33, 0x34, 0, 2},
        {"CPFSGT unsigned", {fa(CPFSGT), nop}, 0x80, 0x7F, 0, 0x80, 0x7F, 0, 4},
        {"CPFSGT smaller", {fa(CPFSGT), nop}, 0x7F, 0x80, 0, 0x7F, 0x80, 0, 2},
        {"CPFSGT equal", {fa(CPFSGT), nop}, 0x10, 0x10, 0, 0x10, 0x10, 0, 2},
        {"CPFSLT unsigned", {fa(CPFSLT), nop}, 0x7F, 0x80, 0, 0x7F, 0x80, 0, 4},
        {"CPFSLT equal", {fa(CPFSLT), nop}, 0x10, 0x10, 0, 0x10, 0x10, 0, 2},
        {"TSTFSZ zero", {fa(TSTFSZ), nop}, 0x00, 0, 0, 0x00, 0, 0, 4},
        {"TSTFSZ not zero", {fa(TSTFSZ), nop}, 0x01, 0, 0, 0x01, 0, 0, 2},
        {"BTFSC clear", {fba(BTFSC, 2), nop}, 0xFB, 0, 0, 0xFB, 0, 0, 4},
        {"BTFSC set", {fba(BTFSC, 2), nop}, 0x04, 0, 0, 0x04, 0, 0, 2},
        {"BTFSS set", {fba(BTFSS, 7), nop}, 0x80, 0, 0, 0x80, 0, 0, 4},
        {"BTFSS clear", {fba(BTFSS, 7), nop}, 0x7F, 0, 0, 0x7F, 0, 0, 2},
    });
}

// A skip over a two-word instruction skips both of its words.
TEST(SimAlu, SkipOverTwoWordInstructions) {
    const std::vector<std::vector<uint16_t>> two_words = {
        movff(0x10, 0x20), call(0x400), go_to(0x400), lfsr(0, 0x123), movsf(1, 0x20), movss(1, 2),
    };
    for (const auto &next : two_words) {
        // Only the first word runs, so the test instruction has to come before the one to be
        // skipped.
        std::vector<uint16_t> words = {fa(TSTFSZ)};
        words.insert(words.end(), next.begin(), next.end());
        // f is 0, so the skip is taken: 2 bytes for TSTFSZ and 4 for the instruction after it make
        // 6.
        run({"TSTFSZ over a two-word instruction", words, 0, 0, 0, 0, 0, 0, 6});
    }
}

// Uses state_case because alu_case has no place for the product registers. 0xFF * 0xFF is 0xFE01,
// split into 0xFE and 0x01. In the MULLW row 0x10 * 0x10 is 0x0100, whose low byte is zero, yet Z
// must stay clear.
TEST(SimAlu, MultiplyLeavesFlagsAndW) {
    std::vector<state_case> cases = {
        {"MULWF FF*FF", {fa(MULWF)},
         {{sfr("BSR"), 2}, {FILE_ADDRESS, 0xFF}, {sfr("WREG"), 0xFF}, {sfr("STATUS"), ALL}},
         {{sfr("PRODH"), 0xFE}, {sfr("PRODL"), 0x01}, {sfr("WREG"), 0xFF}, {sfr("STATUS"), ALL}}, 2},
        {"MULLW 10*10", {lit(MULLW, 0x10)}, {{sfr("WREG"), 0x10}},
         {{sfr("PRODH"), 0x01}, {sfr("PRODL"), 0x00}, {sfr("STATUS"), 0}}, 2},
    };
    for (const auto &c : cases) run_state_case(c);
}
