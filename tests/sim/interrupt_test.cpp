// Interrupts raised between two instructions: the handler runs, the
// interrupted code goes on, and a high-priority one returns through the
// fast-register shadow.
#include "sim_test_util.h"

using namespace kz;
using namespace kz::simtest;

namespace {

constexpr uint32_t VECTOR = 0x400;

// MOVLW 0x21; MOVWF 0x70; ADDLW 1; MOVWF 0x71; RETURN, with a handler at
// VECTOR that changes W, STATUS and BSR, counts itself in 0x72 and returns
// with ret.
sim_machine machine(uint16_t ret) {
    sim_machine m = machine_with({enc(MOVLW, 0x21), enc(MOVWF, 0x70, 0), enc(ADDLW, 1), enc(MOVWF, 0x71, 0),
                                  enc(RETURN, 0)});
    sim_write_words(m, VECTOR, {enc(INCF, 0x72, 1, 0), enc(MOVLW, 0xFF), enc(ADDLW, 1), enc(MOVLB, 5), ret});
    return m;
}

}  // namespace

TEST(SimInterrupt, TheHandlerRunsOnceBetweenTwoInstructions) {
    for (sim_priority priority : {SIM_LOW_PRIORITY, SIM_HIGH_PRIORITY}) {
        uint16_t ret = enc(RETFIE, priority == SIM_HIGH_PRIORITY ? 1 : 0);
        for (uint64_t before = 0; before < 5; before++) {
            sim_machine m = machine(ret);
            sim_set_bsr(m, 2);
            sim_result r = sim_call_interrupted(m, CODE, 100, before, priority, VECTOR);
            ASSERT_TRUE(r.ok) << r.message;
            EXPECT_EQ(r.steps, 10u) << before;
            EXPECT_EQ(sim_read_data(m, 0xF72), 1) << before;
            EXPECT_EQ(sim_stack_depth(m), 0) << before;
            // The handler leaves W 0 and BSR 5; without the fast return
            // the main line goes on with them.
            const uint8_t low_results[5][2] = {{0x21, 0x22}, {0x00, 0x01}, {0x21, 0x01}, {0x21, 0x00}, {0x21, 0x22}};
            bool restored = priority == SIM_HIGH_PRIORITY;
            EXPECT_EQ(sim_read_data(m, 0xF70), restored ? 0x21 : low_results[before][0]) << before;
            EXPECT_EQ(sim_read_data(m, 0xF71), restored ? 0x22 : low_results[before][1]) << before;
            EXPECT_EQ(sim_bsr(m), restored ? 2 : 5) << before;
        }
    }
}

TEST(SimInterrupt, ATimerInterruptsEachPeriodOfTheInterruptedCode) {
    for (sim_priority priority : {SIM_LOW_PRIORITY, SIM_HIGH_PRIORITY}) {
        uint16_t ret = enc(RETFIE, priority == SIM_HIGH_PRIORITY ? 1 : 0);
        for (uint64_t period = 1; period <= 5; period++) {
            sim_machine m = machine(ret);
            uint64_t raised = 99;
            sim_result r = sim_call_periodic(m, CODE, 100, period, priority, VECTOR, &raised);
            ASSERT_TRUE(r.ok) << r.message;
            // Before the main line's steps period, 2 period, ... of its 5;
            // the handler's own 5 steps are never interrupted, even at
            // period 1.
            uint64_t expected = 4 / period;
            EXPECT_EQ(raised, expected) << period;
            EXPECT_EQ(sim_read_data(m, 0xF72), expected) << period;
            EXPECT_EQ(r.steps, 5 + 5 * expected) << period;
            EXPECT_EQ(sim_stack_depth(m), 0) << period;
            if (priority == SIM_HIGH_PRIORITY) {
                EXPECT_EQ(sim_read_data(m, 0xF71), 0x22) << period;
            }
        }
    }
}

TEST(SimInterrupt, AHighPriorityInterruptFillsTheShadow) {
    sim_machine m = machine_with({enc(NOP)});
    sim_set_w(m, 0x12);
    sim_set_status(m, SIM_N | SIM_C);
    sim_set_bsr(m, 9);
    sim_interrupt(m, SIM_HIGH_PRIORITY, VECTOR);
    EXPECT_EQ(sim_pc(m), VECTOR);
    EXPECT_EQ(sim_stack_depth(m), 1);
    EXPECT_EQ(sim_read_data(m, sfr("TOSL")), CODE & 0xFF);
    EXPECT_EQ(m.shadow_w, 0x12);
    EXPECT_EQ(m.shadow_status, SIM_N | SIM_C);
    EXPECT_EQ(m.shadow_bsr, 9);

    // A low-priority one leaves the shadow alone.
    sim_machine low = machine_with({enc(NOP)});
    sim_set_w(low, 0x12);
    sim_interrupt(low, SIM_LOW_PRIORITY, VECTOR);
    EXPECT_EQ(low.shadow_w, 0);
    EXPECT_EQ(sim_stack_depth(low), 1);
}

TEST(SimInterrupt, AFullReturnStackFailsTheRun) {
    sim_machine m = machine(enc(RETFIE, 0));
    for (int i = 0; i < sim_stack_entries - 1; i++) m.stack[++m.stkptr] = 0x2000;
    sim_result r = sim_call_interrupted(m, CODE, 100, 1, SIM_LOW_PRIORITY, VECTOR);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("overflow"), std::string::npos) << r.message;
}
