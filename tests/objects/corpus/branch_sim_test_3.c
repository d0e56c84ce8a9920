
/* Counts loop passes for while, for and do loops. */
unsigned char count_while(unsigned char n) { unsigned char i = 0; while (i < n) i = i + 1; return i; }
/* Adds two per pass modulo 256: n = 200 returns 144. */
unsigned char count_for(unsigned char n) { unsigned char i, s = 0; for (i = 0; i != n; i = i + 1) s = s + 2; return s; }
unsigned char count_down(signed char n) { unsigned char c = 0; while (n > 0) { n = n - 1; c = c + 1; } return c; }
/* The body runs before the test, so n = 0 returns 1. */
unsigned char do_while(unsigned char n) { unsigned char c = 0; do { c = c + 1; } while (c < n); return c; }
