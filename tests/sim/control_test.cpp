// Branches, calls and returns, the fast-register shadow, the return stack
// and its registers, and the program counter through PCL.
#include "sim_test_util.h"

using namespace kz;
using namespace kz::simtest;

namespace {

const uint32_t STATUS = sfr("STATUS"), WREG = sfr("WREG");

// Calls the code placed at CODE until it returns.
sim_result call_code(sim_machine &m, uint64_t budget = 1000) { return sim_call(m, CODE, budget); }

}  // namespace

TEST(SimControl, BranchesTakenAndNot) {
    // Each branch tests one flag; the other flags are set the opposite way,
    // so a branch that tests the wrong flag goes the wrong way.
    const struct {
        InstType kind;
        uint8_t flag;
        bool when_set;
    } conditional[] = {
        {BC, SIM_C, true},  {BNC, SIM_C, false}, {BZ, SIM_Z, true},   {BNZ, SIM_Z, false},
        {BN, SIM_N, true},  {BNN, SIM_N, false}, {BOV, SIM_OV, true}, {BNOV, SIM_OV, false},
    };
    std::vector<state_case> cases;
    for (const auto &b : conditional) {
        uint8_t only = b.flag, all_but = static_cast<uint8_t>(0x1F & ~b.flag);
        uint8_t taken = b.when_set ? only : all_but, not_taken = b.when_set ? all_but : only;
        cases.push_back({getInstName(b.kind), {enc(b.kind, 0x05)}, {{STATUS, taken}}, {}, 2 + 10});
        cases.push_back({getInstName(b.kind), {enc(b.kind, 0xFE)}, {{STATUS, taken}}, {}, 0u - 2});
        cases.push_back({getInstName(b.kind), {enc(b.kind, 0x05)}, {{STATUS, not_taken}}, {}, 2});
    }
    cases.push_back({"BRA forward, farthest", {enc(BRA, 0x3FF)}, {}, {}, 2 + 0x7FE});
    cases.push_back({"BRA to itself", {enc(BRA, 0x7FF)}, {}, {}, 0});
    cases.push_back({"GOTO", go_to(0x12344), {}, {}, 0x12344 - CODE});
    for (const auto &c : cases) run_state_case(c);
}

TEST(SimControl, CallPushesTheAddressAfterBothWords) {
    sim_machine m = machine_with(code({call(0x2468)}));
    ASSERT_TRUE(sim_step(m).ok);
    EXPECT_EQ(sim_pc(m), 0x2468u);
    EXPECT_EQ(sim_stack_depth(m), 1);
    EXPECT_EQ(sim_read_data(m, sfr("STKPTR")), 1);
    EXPECT_EQ(sim_read_data(m, sfr("TOSL")), (CODE + 4) & 0xFF);
    EXPECT_EQ(sim_read_data(m, sfr("TOSH")), (CODE + 4) >> 8);
    EXPECT_EQ(sim_read_data(m, sfr("TOSU")), 0);
}

TEST(SimControl, FastCallAndReturnRestoreWStatusBsr) {
    const uint16_t routine_return_fast = enc(RETURN, 1), routine_return = enc(RETURN, 0);
    for (const uint16_t ret : {routine_return_fast, enc(RETFIE, 1), routine_return}) {
        sim_machine m = machine_with(code({call(0x200, 1), {enc(RETURN, 0)}}));
        sim_write_words(m, 0x200, {enc(MOVLW, 0x55), enc(MOVLB, 7), enc(ADDLW, 0xAB), ret});
        sim_set_w(m, 0x01);
        sim_set_status(m, SIM_C);
        sim_set_bsr(m, 2);
        sim_result r = call_code(m);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.steps, 6u);
        bool restored = ret != routine_return;
        EXPECT_EQ(sim_w(m), restored ? 0x01 : 0x00);
        EXPECT_EQ(sim_status(m), restored ? SIM_C : (SIM_C | SIM_DC | SIM_Z));
        EXPECT_EQ(sim_bsr(m), restored ? 2 : 7);
    }
}

TEST(SimControl, RelativeAndComputedCalls) {
    // RCALL +3 words, then RETLW; CALLW through PCLATH:W; ADDULNK and
    // SUBULNK return too.
    sim_machine m = machine_with({enc(RCALL, 3), enc(MOVWF, 0x70, 0), enc(RETURN, 0)});
    sim_write_words(m, CODE + 8, {enc(RETLW, 0x33)});
    sim_result r = call_code(m);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(sim_read_data(m, 0xF70), 0x33);
    EXPECT_EQ(r.steps, 4u);

    m = machine_with({enc(MOVLW, 0x02), enc(MOVWF, acc("PCLATH"), 0), enc(MOVLW, 0x40), enc(CALLW), enc(RETURN, 0)});
    sim_write_words(m, 0x240, {enc(ADDULNK, 5)});
    sim_set_fsr(m, 2, 0x100);
    r = call_code(m);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(sim_fsr(m, 2), 0x105);
    EXPECT_EQ(r.steps, 6u);

    m = machine_with({enc(RCALL, 1), enc(RETURN, 0), enc(SUBULNK, 0x3F)});
    sim_set_fsr(m, 2, 0x100);
    r = call_code(m);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(sim_fsr(m, 2), 0x100 - 0x3F);
}

TEST(SimControl, PushPopAndTopOfStackRegisters) {
    // PUSH and POP balance; then PUSH and a rewritten TOSL send the RETURN
    // to 0x180, which leaves 0x5A in W and returns to the sentinel.
    sim_machine m = machine_with({enc(PUSH), enc(POP), enc(PUSH), enc(MOVLW, 0x80),
                                  enc(MOVWF, acc("TOSL"), 0), enc(RETURN, 0)});
    sim_write_words(m, 0x180, {enc(MOVLW, 0x5A), enc(RETURN, 0)});
    sim_result r = call_code(m);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(sim_w(m), 0x5A);
    EXPECT_EQ(r.steps, 8u);
    EXPECT_EQ(sim_stack_depth(m), 0);

    // STKPTR reads the depth: 2 inside one call from the sentinel.
    m = machine_with({enc(RCALL, 1), enc(RETURN, 0), enc(MOVF, acc("STKPTR"), 0, 0), enc(RETURN, 0)});
    r = call_code(m);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(sim_w(m), 2);
}

TEST(SimControl, ReadingPclLatchesTheUpperBytes) {
    sim_machine m = sim_create(0x20000);
    sim_write_words(m, 0x12340, {enc(MOVF, acc("PCL"), 0, 0)});
    sim_set_pc(m, 0x12340);
    ASSERT_TRUE(sim_step(m).ok);
    EXPECT_EQ(sim_w(m), 0x42);
    EXPECT_EQ(sim_read_data(m, sfr("PCLATH")), 0x23);
    EXPECT_EQ(sim_read_data(m, sfr("PCLATU")), 0x01);
}

TEST(SimControl, WritingPclJumps) {
    const std::vector<state_case> cases = {
        {"MOVWF PCL jumps through the latches", {enc(MOVWF, acc("PCL"), 0)},
         {{sfr("PCLATH"), 0x02}, {WREG, 0x11}}, {}, 0x210 - CODE},
        // ADDWF PCL reads PCL first, so PCLATH becomes the current page.
        {"ADDWF PCL is a jump within the page", {enc(ADDWF, acc("PCL"), 1, 0)},
         {{sfr("PCLATH"), 0x07}, {WREG, 0x04}}, {{sfr("PCLATH"), 0x01}}, 6},
    };
    for (const auto &c : cases) run_state_case(c);
}

TEST(SimControl, ReturnStackOverflowAndUnderflow) {
    // RCALL to itself: the sentinel and 30 calls fill the 31 entries.
    sim_machine m = machine_with({enc(RCALL, 0x7FF)});
    sim_result r = call_code(m);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.steps, 30u);
    EXPECT_EQ(r.pc, CODE);
    EXPECT_EQ(sim_stack_depth(m), 31);
    EXPECT_EQ(r.message, "return stack overflow at 0x000100 (word 0xDFFF: RCALL     0x100)");

    const std::vector<std::vector<uint16_t>> popping = {
        {enc(RETURN, 0)}, {enc(RETLW, 1)}, {enc(POP)}, {enc(ADDULNK, 1)}, {enc(RETFIE, 0)},
    };
    for (const auto &words : popping) {
        m = machine_with(words);
        r = sim_step(m);
        ASSERT_FALSE(r.ok);
        EXPECT_EQ(r.pc, CODE);
        EXPECT_EQ(r.message.rfind("return stack underflow at 0x000100 (word 0x", 0), 0u) << r.message;
    }
}
