// Interrupts raised by a test between two instructions.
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

}  // namespace kz
