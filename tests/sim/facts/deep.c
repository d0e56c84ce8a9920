/* Recursion whose frames of about a hundred bytes cross 256-byte pages of
   the software stack (compiled with -ls, the stack spanning banks). */
unsigned char deep(unsigned char n) {
    unsigned char pad[100];
    pad[0] = n;
    pad[99] = n + 1;
    if (n == 0) return pad[99];
    return deep(n - 1) + pad[0] - pad[99] + 2;
}
long sum_down(unsigned char n, long acc) { unsigned char pad[90]; pad[89] = n; if (n == 0) return acc; return sum_down(n - 1, acc + pad[89]); }

ASSERT(1, deep(0))
ASSERT(7, deep(6))
ASSERT(55, sum_down(10, 0))
