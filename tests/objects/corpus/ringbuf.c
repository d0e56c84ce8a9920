/* A 16-byte ring buffer as a serial driver keeps it. */
#define SIZE 16

unsigned char ring[SIZE];
unsigned char head, tail, count;
unsigned char overflows;

char put(unsigned char c)
{
    if (count == SIZE) {
        overflows++;
        return 0;
    }
    ring[head] = c;
    head = (head + 1) & (SIZE - 1);
    count++;
    return 1;
}

int get(void)
{
    unsigned char c;
    if (count == 0)
        return -1;
    c = ring[tail];
    tail = (tail + 1) & (SIZE - 1);
    count--;
    return c;
}

void flush(void)
{
    head = 0;
    tail = 0;
    count = 0;
}
