/* Blinks an LED on port B, bit 0, from a timer-driven tick count.
 * The special-function registers are resolved by the linker. */

extern volatile near unsigned char PORTB;
extern volatile near unsigned char TRISB;
extern volatile near unsigned char INTCON;
extern volatile near unsigned char TMR0L;

#define LED_MASK   0x01
#define TICKS_ON   25
#define TICKS_OFF  75

static volatile unsigned char ticks;
static unsigned char led_on;

void timer_isr(void);

#pragma code high_vector = 0x08
void high_vector(void)
{
    _asm goto timer_isr _endasm
}
#pragma code

#pragma interrupt timer_isr
void timer_isr(void)
{
    if (INTCON & 0x04) {        /* timer 0 overflow */
        INTCON &= ~0x04;
        TMR0L = 0x06;
        ticks++;
    }
}

static void led_set(unsigned char on)
{
    if (on)
        PORTB |= LED_MASK;
    else
        PORTB &= ~LED_MASK;
    led_on = on;
}

void main(void)
{
    TRISB &= ~LED_MASK;         /* LED pin is an output */
    led_set(0);
    INTCON = 0xA0;              /* global and timer 0 interrupts on */

    for (;;) {
        unsigned char limit = led_on ? TICKS_ON : TICKS_OFF;
        if (ticks >= limit) {
            ticks = 0;
            led_set(!led_on);
        }
    }
}
