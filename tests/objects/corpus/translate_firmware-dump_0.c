/* A motor state machine driven by a timer interrupt. */
typedef unsigned char uint8_t;
typedef enum { IDLE, RAMP, RUN, FAULT } state_t;

/* Written by the interrupt and polled in the main loop; volatile makes each pass read it again. */
volatile struct {
    unsigned tick : 1;
    unsigned fault : 1;
} flags;
static state_t state = IDLE;
static uint8_t duty;
const rom uint8_t steps[4] = { 10, 40, 80, 120 };

#pragma interrupt timer_isr
void timer_isr(void)
{
    flags.tick = 1;
}

static void set_duty(uint8_t d)
{
    duty = d > 120 ? 120 : d;
}

void step(void)
{
    switch (state) {
    case IDLE:
        state = RAMP;
        break;
    case RAMP:
        set_duty(steps[duty & 3]);
        if (duty >= 120)
            state = RUN;
        break;
    case RUN:
        if (flags.fault)
            state = FAULT;
        break;
    /* FAULT lands here: each step sets duty to zero and leaves state as it is, so the fault
       latches. */
    default:
        set_duty(0);
    }
}

void main(void)
{
    for (;;) {
        if (!flags.tick)
            continue;
        /* Cleared before step runs, so a tick that arrives during the step is kept for the next
           pass. */
        flags.tick = 0;
        step();
    }
}
