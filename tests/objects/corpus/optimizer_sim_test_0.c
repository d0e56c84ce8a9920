
/* Combines branches, loops and global stores in short functions with small results. */
unsigned char g, h, k;
unsigned char lower(unsigned char a, unsigned char b) { if (a < b) return a; return b; }
unsigned char both(unsigned char a, unsigned char b) { if (a && b) return 1; return 0; }
unsigned char either(unsigned char a, unsigned char b) { if (a == 3 || b == 4) return 7; else return 9; }
unsigned char count(unsigned char n) { unsigned char i; i = 0; while (n) { n--; i++; } return i; }
void store(unsigned char a) { if (a > 10) g = a; else h = a; }
unsigned char sign(signed char a) { if (a < 0) return 0xFF; if (a == 0) return 0; return 1; }
unsigned char max3(unsigned char a, unsigned char b, unsigned char c) { unsigned char m; m = a; if (b > m) m = b; if (c > m) m = c; return m; }
/* k changes just for a up to 5; above that, g is set, and h too from 101. */
void flags(unsigned char a) { g = 0; h = 0; if (a > 5) { g = 1; if (a > 100) h = 1; } else { k = a; } }
/* Both limits belong to the range. */
unsigned char inrange(unsigned char a) { return a >= 10 && a <= 20; }
unsigned char notz(unsigned char a) { return !a; }
unsigned char loopg(void) { g = 0; while (g < 10) g++; return g; }
/* The test follows the decrement, so n = 0 wraps to 255 and runs 256 passes, returning 0. */
unsigned char dw(unsigned char n) { unsigned char s; s = 0; do { s = s + 2; n--; } while (n); return s; }
/* Sums 0 to n - 1 modulo 256: n = 5 gives 10. */
unsigned char fl(unsigned char n) { unsigned char s, i; s = 0; for (i = 0; i < n; i++) s = s + i; return s; }
