// Interrupts raised by a test between two instructions.
#include "common/assert.h"
#include "sim_internal.h"

namespace kz {

void sim_interrupt(sim_machine &m, sim_priority priority, uint32_t vector) {
    sim_push(m, m.pc);
    if (!m.fault.empty()) return;
    if (priority == SIM_HIGH_PRIORITY) {
        m.shadow_w = sim_w(m);
        m.shadow_status = sim_status(m);
        m.shadow_bsr = sim_bsr(m);
    }
    m.pc = vector & sim_pc_mask;
}

sim_result sim_call_interrupted(sim_machine &m, uint32_t address, uint64_t step_budget, uint64_t before_step,
                                sim_priority priority, uint32_t vector) {
    return sim_run_call(m, address, step_budget, [&](sim_machine &t, uint64_t step) {
        if (step == before_step) sim_interrupt(t, priority, vector);
    });
}

sim_result sim_call_periodic(sim_machine &m, uint32_t address, uint64_t step_budget, uint64_t period,
                             sim_priority priority, uint32_t vector, uint64_t *raised) {
    KZ_ASSERT(period >= 1);
    uint64_t count = 0;
    uint64_t enabled_steps = 0;
    // The return-stack depth of the interrupted code while the handler
    // runs; -1 while interrupts are enabled. The handler has returned once
    // the stack is back at that depth.
    int interrupted_depth = -1;
    sim_result r = sim_run_call(m, address, step_budget, [&](sim_machine &t, uint64_t) {
        if (interrupted_depth >= 0) {
            if (t.stkptr > interrupted_depth) return;
            interrupted_depth = -1;
        }
        if (enabled_steps < period) {
            enabled_steps++;
            return;
        }
        enabled_steps = 0;
        interrupted_depth = t.stkptr;
        count++;
        sim_interrupt(t, priority, vector);
    });
    if (raised) *raised = count;
    return r;
}

}  // namespace kz
