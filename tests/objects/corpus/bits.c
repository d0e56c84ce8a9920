/* Bit fiddling of the kind drivers do: masks, flags, shifts and counts. */
struct flags {
    unsigned ready : 1;
    unsigned busy : 1;
    unsigned mode : 3;
};

struct flags status;
unsigned char port, shadow;

unsigned char count_bits(unsigned char v)
{
    unsigned char n = 0;
    /* Stops once no set bit remains, so the highest set bit fixes the number of passes: 0x05 takes
       three and yields 2. */
    while (v) {
        n += v & 1;
        v >>= 1;
    }
    return n;
}

unsigned char reverse(unsigned char v)
{
    unsigned char r = 0, i;
    for (i = 0; i < 8; i++) {
        /* After eight passes the first bit read has reached the top: 0x01 becomes 0x80. */
        r = (r << 1) | (v & 1);
        v >>= 1;
    }
    return r;
}

void set_mode(unsigned char mode)
{
    status.busy = 1;
    status.mode = mode;
    if (mode > 3)
        status.ready = 0;
    else
        status.ready = 1;
    status.busy = 0;
}

void toggle(unsigned char mask)
{
    /* The shadow keeps the last value written, so port need not be read back. */
    shadow ^= mask;
    port = shadow;
}
