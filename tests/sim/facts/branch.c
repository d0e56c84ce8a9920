/* Jumps and conditions as C defines them: the second operand of && and ||
   runs only when the first does not decide, the or of bytes is tested once
   (a volatile byte keeps the short-circuit tests), and loops branch on their
   tests at every turn. */

/* The second operand stores into s, which otherwise keeps 0x55. */
unsigned char s;
unsigned char and_order(unsigned char a, unsigned char b) { s = 0x55; if (a && (s = b)) return 1; return 0; }
unsigned char or_order(unsigned char a, unsigned char b) { s = 0x55; if (a || (s = b)) return 1; return 0; }

ASSERT(0, and_order(0, 0))
ASSERT(0x55, s)
ASSERT(0, or_order(0, 0))
ASSERT(0, s)
ASSERT(0, and_order(0, 0xFF))
ASSERT(0x55, s)
ASSERT(1, or_order(0, 0xFF))
ASSERT(0xFF, s)
ASSERT(0, and_order(1, 0))
ASSERT(0, s)
ASSERT(1, or_order(1, 0))
ASSERT(0x55, s)
ASSERT(1, and_order(1, 0xFF))
ASSERT(0xFF, s)
ASSERT(1, or_order(1, 0xFF))
ASSERT(0x55, s)
ASSERT(0, and_order(0x80, 0))
ASSERT(0, s)
ASSERT(1, or_order(0x80, 0))
ASSERT(0x55, s)
ASSERT(1, and_order(0x80, 0xFF))
ASSERT(0xFF, s)
ASSERT(1, or_order(0x80, 0xFF))
ASSERT(0x55, s)

/* x || y || z of banked bytes; the setters put the values in place and
   call the function under test. */
unsigned char x, y, z;
volatile unsigned char v;
unsigned char any3(void) { if (x || y || z) return 1; return 0; }
unsigned char any_volatile(void) { if (x || v) return 1; return 0; }
unsigned char any3_of(unsigned char a, unsigned char b, unsigned char c) { x = a; y = b; z = c; return any3(); }
unsigned char any_volatile_of(unsigned char a, unsigned char c) { x = a; v = c; return any_volatile(); }

ASSERT(0, any3_of(0, 0, 0))
ASSERT(0, any_volatile_of(0, 0))
ASSERT(1, any3_of(0, 0, 0x7F))
ASSERT(1, any_volatile_of(0, 0x7F))
ASSERT(1, any3_of(0, 0xFF, 0))
ASSERT(0, any_volatile_of(0, 0))
ASSERT(1, any3_of(0, 0xFF, 0x7F))
ASSERT(1, any_volatile_of(0, 0x7F))
ASSERT(1, any3_of(1, 0, 0))
ASSERT(1, any_volatile_of(1, 0))
ASSERT(1, any3_of(1, 0, 0x7F))
ASSERT(1, any_volatile_of(1, 0x7F))
ASSERT(1, any3_of(1, 0xFF, 0))
ASSERT(1, any_volatile_of(1, 0))
ASSERT(1, any3_of(1, 0xFF, 0x7F))
ASSERT(1, any_volatile_of(1, 0x7F))
ASSERT(1, any3_of(0x80, 0, 0))
ASSERT(1, any_volatile_of(0x80, 0))
ASSERT(1, any3_of(0x80, 0, 0x7F))
ASSERT(1, any_volatile_of(0x80, 0x7F))
ASSERT(1, any3_of(0x80, 0xFF, 0))
ASSERT(1, any_volatile_of(0x80, 0))
ASSERT(1, any3_of(0x80, 0xFF, 0x7F))
ASSERT(1, any_volatile_of(0x80, 0x7F))

unsigned char count_while(unsigned char n) { unsigned char i; i = 0; while (i < n) i = i + 1; return i; }
unsigned char count_for(unsigned char n) { unsigned char i, s; s = 0; for (i = 0; i != n; i = i + 1) s = s + 2; return s; }
unsigned char count_down(signed char n) { unsigned char c; c = 0; while (n > 0) { n = n - 1; c = c + 1; } return c; }
unsigned char do_while(unsigned char n) { unsigned char c; c = 0; do { c = c + 1; } while (c < n); return c; }

ASSERT(0, count_while(0))
ASSERT(0, count_for(0))
ASSERT(0, count_down(0))
ASSERT(1, do_while(0))
ASSERT(1, count_while(1))
ASSERT(2, count_for(1))
ASSERT(1, count_down(1))
ASSERT(1, do_while(1))
ASSERT(5, count_while(5))
ASSERT(10, count_for(5))
ASSERT(5, count_down(5))
ASSERT(5, do_while(5))
ASSERT(0x7F, count_while(0x7F))
ASSERT(254, count_for(0x7F))
ASSERT(127, count_down(127))
ASSERT(127, do_while(0x7F))
ASSERT(0x80, count_while(0x80))
ASSERT(0, count_for(0x80))
ASSERT(0, count_down(-128))
ASSERT(128, do_while(0x80))
ASSERT(0xFF, count_while(0xFF))
ASSERT(254, count_for(0xFF))
ASSERT(0, count_down(-1))
ASSERT(255, do_while(0xFF))
