/* A ring buffer of received bytes and a checksum over it. */
#define SIZE 8

typedef unsigned char byte;

static byte ring[SIZE];
static byte head = 0, tail;
const rom char banner[] = "ok";

void put(byte b)
{
    ring[head] = b;
    head = (head + 1) & (SIZE - 1);
}

byte checksum(void)
{
    byte sum = 0;
    byte i;
    for (i = 0; i < SIZE; i++)
        sum ^= ring[i];
    if (sum == 0)
        return 1;
    return sum;
}

void main(void)
{
    put(banner[0]);
    while (checksum() != 3)
        put(tail++);
}
