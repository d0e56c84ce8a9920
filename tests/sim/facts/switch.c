/* Switch on 8, 16, 24 and 32-bit values, with and without a default, on
   parameters and on a value a function returns. */
unsigned char sw8(unsigned char v) { switch (v) { case 0: return 10; case 1: return 11; case 0x80: return 12; case 0xFF: return 13; default: return 99; } }
/* With no default, a value that matches no case leaves r as it was set before the switch: 5 gives
   1. */
unsigned char sw8_nodefault(unsigned char v) { unsigned char r; r = 1; switch (v) { case 3: r = 30; break; case 4: r = 40; break; } return r; }
/* The cases share bytes, so both bytes have to be compared: 0 and 0x100 differ in the high byte
   alone, and 0x34 and 0x1200 each match half of 0x1234 yet must give 99. */
unsigned char sw16(unsigned int v) { switch (v) { case 0: return 1; case 0x100: return 2; case 0xFFFF: return 3; case 0x1234: return 4; default: return 99; } }
/* 0x0201 holds the bytes of the case in the other order and must leave r at 7. */
unsigned char sw16_nodefault(unsigned int v) { unsigned char r; r = 7; switch (v) { case 0x0102: r = 8; break; } return r; }
/* The top byte alone parts 0 from 0x10000, and 0xFFFF from 0xFFFFFF; a compare of the low 16 bits
   would give 3 for 0xFFFF instead of 99. */
unsigned char sw24(unsigned short long v) { switch (v) { case 0: return 1; case 0x10000: return 2; case 0xFFFFFF: return 3; default: return 99; } }
unsigned char sw24_nodefault(unsigned short long v) { unsigned char r; r = 5; switch (v) { case 0x123456: r = 6; break; } return r; }
unsigned short long id24(unsigned short long v) { return v; }
/* The switch works on the value id24 returns, not on the parameter; 0x030201, the first case with
   its bytes reversed, goes to the default. */
unsigned char sw24_result(unsigned short long v) { switch (id24(v)) { case 0x010203: return 1; case 0: return 2; default: return 3; } }
/* 0x12345679 misses the last case in its lowest byte and 0x00345678 in its highest, so a compare
   that skips either end would give 4, not 99. */
unsigned char sw32(unsigned long v) { switch (v) { case 0: return 1; case 0x1000000: return 2; case 0xFFFFFFFF: return 3; case 0x12345678: return 4; default: return 99; } }
/* Just the top bit is set in the case value, so 0 differs from it in that bit alone and keeps r at
   9. */
unsigned char sw32_nodefault(unsigned long v) { unsigned char r; r = 9; switch (v) { case 0x80000000: r = 10; break; } return r; }

/* The first argument is the result expected of the call in the second. */
ASSERT(10, sw8(0))
ASSERT(11, sw8(1))
ASSERT(12, sw8(0x80))
ASSERT(13, sw8(0xFF))
ASSERT(99, sw8(2))
ASSERT(30, sw8_nodefault(3))
ASSERT(40, sw8_nodefault(4))
ASSERT(1, sw8_nodefault(5))
ASSERT(1, sw16(0))
ASSERT(2, sw16(0x100))
ASSERT(3, sw16(0xFFFF))
ASSERT(4, sw16(0x1234))
ASSERT(99, sw16(0x34))
ASSERT(99, sw16(0x1200))
ASSERT(8, sw16_nodefault(0x0102))
ASSERT(7, sw16_nodefault(0x0201))
ASSERT(1, sw24(0))
ASSERT(2, sw24(0x10000))
ASSERT(3, sw24(0xFFFFFF))
ASSERT(99, sw24(0xFFFF))
ASSERT(6, sw24_nodefault(0x123456))
ASSERT(5, sw24_nodefault(0x123457))
ASSERT(1, sw24_result(0x010203))
ASSERT(2, sw24_result(0))
ASSERT(3, sw24_result(0x030201))
ASSERT(1, sw32(0))
ASSERT(2, sw32(0x1000000))
ASSERT(3, sw32(0xFFFFFFFF))
ASSERT(4, sw32(0x12345678))
ASSERT(99, sw32(0x12345679))
ASSERT(99, sw32(0x00345678))
ASSERT(10, sw32_nodefault(0x80000000))
ASSERT(9, sw32_nodefault(0))

/* The switched value in a local at frame offset 0 and above it, in a global,
   returned by a call, computed, and signed. */
unsigned short long g24;
unsigned char id8(unsigned char v) { return v; }
unsigned int id16(unsigned int v) { return v; }
unsigned long id32(unsigned long v) { return v; }
unsigned char l8(unsigned char v) { unsigned char a; a = v; switch (a) { case 1: return 10; case 200: return 20; } return 0; }
unsigned char l16(unsigned int v) { unsigned int a; a = v; switch (a) { case 1: return 10; case 0x200: return 20; default: return 5; } }
/* pad comes before a so that the switched local is the one above offset 0; its value plays no part
   in the result. */
unsigned char l24(unsigned short long v) { unsigned char pad; unsigned short long a; pad = 0; a = v; switch (a) { case 1: return 10; case 0x20000: return 20; default: return 5; } }
unsigned char l32(unsigned long v) { unsigned long a; a = v; switch (a) { case 1: return 10; case 0x2000000: return 20; } return 0; }
unsigned char r8(unsigned char v) { switch (id8(v)) { case 1: return 10; case 200: return 20; default: return 5; } }
unsigned char r16(unsigned int v) { switch (id16(v)) { case 1: return 10; case 0x200: return 20; } return 0; }
unsigned char r32(unsigned long v) { switch (id32(v)) { case 1: return 10; case 0x2000000: return 20; default: return 5; } }
/* g24 is stored afresh on each call, so the result does not depend on earlier calls. */
unsigned char gg24(unsigned short long v) { g24 = v; switch (g24) { case 1: return 10; case 0x20000: return 20; default: return 5; } }
/* The labels are one above the arguments that reach them: 0x20000 becomes 0x20001 and gives 20.
   The sum is kept to 24 bits, so 0xFFFFFF wraps to 0 and takes the default. */
unsigned char e24(unsigned short long v) { switch ((unsigned short long)(v + 1)) { case 2: return 10; case 0x20001: return 20; default: return 5; } }
/* The product is what is compared: 0x2000000 * 3 is 0x6000000 and gives 20, while 7 gives 21,
   which no case has. */
unsigned char e32(unsigned long v) { switch (v * 3) { case 3: return 10; case 0x6000000: return 20; default: return 5; } }
/* v is promoted to int before the compare, so its sign must be kept: -1 has to match as -1, not as
   255. */
signed char sv(signed char v) { switch (v) { case -1: return 1; case -128: return 2; case 127: return 3; default: return 4; } }
/* 32767 differs from -1 in the sign bit alone and must still reach the default. */
int si(int v) { switch (v) { case -1: return 1; case -32768: return 2; default: return 4; } }
ASSERT(10, l8(1))
ASSERT(20, l8(200))
ASSERT(0, l8(2))
ASSERT(10, l16(1))
ASSERT(20, l16(0x200))
ASSERT(5, l16(0x201))
ASSERT(10, l24(1))
ASSERT(20, l24(0x20000))
ASSERT(5, l24(0x10000))
ASSERT(10, l32(1))
ASSERT(20, l32(0x2000000))
ASSERT(0, l32(0x2000001))
ASSERT(10, r8(1))
ASSERT(20, r8(200))
ASSERT(5, r8(0))
ASSERT(10, r16(1))
ASSERT(20, r16(0x200))
ASSERT(0, r16(0x300))
ASSERT(10, r32(1))
ASSERT(20, r32(0x2000000))
ASSERT(5, r32(0x2000002))
ASSERT(10, gg24(1))
ASSERT(20, gg24(0x20000))
ASSERT(5, gg24(0x20001))
ASSERT(10, e24(1))
ASSERT(20, e24(0x20000))
ASSERT(5, e24(0x20001))
ASSERT(10, e32(1))
ASSERT(20, e32(0x2000000))
ASSERT(5, e32(7))
ASSERT(1, sv(-1))
ASSERT(2, sv(-128))
ASSERT(3, sv(127))
ASSERT(4, sv(0))
ASSERT(1, si(-1))
ASSERT(2, si(-32768))
ASSERT(4, si(32767))
