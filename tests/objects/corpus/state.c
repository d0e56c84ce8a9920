/* A key debouncer and a small protocol state machine. */
enum { IDLE, HEADER, LENGTH, DATA, DONE };

unsigned char state, expected, received, error_count;
unsigned char stable, last, ticks;

void feed(unsigned char byte)
{
    switch (state) {
    case IDLE:
        if (byte == 0x7E)
            state = HEADER;
        break;
    case HEADER:
        if (byte == 0x01)
            state = LENGTH;
        else {
            error_count++;
            state = IDLE;
        }
        break;
    case LENGTH:
        expected = byte;
        received = 0;
        /* A zero length skips DATA, where received would already be 1 at the first comparison and
           would match zero only after wrapping. */
        state = expected ? DATA : DONE;
        break;
    case DATA:
        received++;
        if (received == expected)
            state = DONE;
        break;
    /* DONE lands here too, so the byte after a complete frame is consumed just to return to IDLE. */
    default:
        state = IDLE;
        break;
    }
}

/* A changed input restarts the count, and it takes five further calls with the same value before
   stable follows it. */
unsigned char debounce(unsigned char input)
{
    if (input != last) {
        last = input;
        ticks = 0;
    } else if (ticks < 5) {
        ticks++;
        if (ticks == 5)
            stable = input;
    }
    return stable;
}
