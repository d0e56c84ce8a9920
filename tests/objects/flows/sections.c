/* Functions of two code sections, interleaved, whose loops are too long for
   a short branch: branch resolution names labels in both sections, and the
   labels' numbers follow the sections' order, not the functions'. */
volatile unsigned char port;

#define FOUR(n) port = x + (n); port = x ^ (n); port = x - (n); port = x | (n);
#define SIXTEEN(n) FOUR(n) FOUR(n + 1) FOUR(n + 2) FOUR(n + 3)
#define LONG_BODY SIXTEEN(0) SIXTEEN(4) SIXTEEN(8) SIXTEEN(12) SIXTEEN(16) SIXTEEN(20) SIXTEEN(24) SIXTEEN(28)
#define HUGE_BODY LONG_BODY LONG_BODY LONG_BODY

#pragma code second
unsigned char second_a(unsigned char x)
{
    while (x != 0) {
        HUGE_BODY
        x--;
    }
    return x;
}

#pragma code
unsigned char default_a(unsigned char x)
{
    while (x != 0) {
        HUGE_BODY
        x--;
    }
    return x;
}

#pragma code second
unsigned char second_b(unsigned char x)
{
    do {
        HUGE_BODY
        x--;
    } while (x != 0);
    return second_a(x) + default_a(x);
}

#pragma code
unsigned char default_b(unsigned char x)
{
    if (x > 3) return second_b(x);
    return 0;
}
