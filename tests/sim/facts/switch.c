/* Switch on 8, 16, 24 and 32-bit values, with and without a default, on
   parameters and on a value a function returns. */
unsigned char sw8(unsigned char v) { switch (v) { case 0: return 10; case 1: return 11; case 0x80: return 12; case 0xFF: return 13; default: return 99; } }
unsigned char sw8_nodefault(unsigned char v) { unsigned char r = 1; switch (v) { case 3: r = 30; break; case 4: r = 40; break; } return r; }
unsigned char sw16(unsigned int v) { switch (v) { case 0: return 1; case 0x100: return 2; case 0xFFFF: return 3; case 0x1234: return 4; default: return 99; } }
unsigned char sw16_nodefault(unsigned int v) { unsigned char r = 7; switch (v) { case 0x0102: r = 8; break; } return r; }
unsigned char sw24(unsigned short long v) { switch (v) { case 0: return 1; case 0x10000: return 2; case 0xFFFFFF: return 3; default: return 99; } }
unsigned char sw24_nodefault(unsigned short long v) { unsigned char r = 5; switch (v) { case 0x123456: r = 6; break; } return r; }
unsigned short long id24(unsigned short long v) { return v; }
unsigned char sw24_result(unsigned short long v) { switch (id24(v)) { case 0x010203: return 1; case 0: return 2; default: return 3; } }
unsigned char sw32(unsigned long v) { switch (v) { case 0: return 1; case 0x1000000: return 2; case 0xFFFFFFFF: return 3; case 0x12345678: return 4; default: return 99; } }
unsigned char sw32_nodefault(unsigned long v) { unsigned char r = 9; switch (v) { case 0x80000000: r = 10; break; } return r; }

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
