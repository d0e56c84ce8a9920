/* 32-bit x += y, x &= y, x |= y and x ^= y on the local at frame offset 0
   by an access-RAM variable: the bytes carry into each other, and the
   locals and parameters read afterwards are still found (the frame pointer
   is back at the frame's base). */
#pragma udata access fast
near long n32; near unsigned long nu32;
#pragma udata
long add0(long x, long y) { long a, b; a = x; b = y; a += n32; return a - b; }
long and0(long x, long y) { long a, b; a = x; b = y; a &= n32; return a ^ b; }
long or0(long x, long y) { long a, b; a = x; b = y; a |= n32; return a + b; }
long xor0(long x, long y) { long a, b; a = x; b = y; a ^= n32; return a - b; }
unsigned long uadd0(unsigned long x) { unsigned long a; a = x; a += nu32; return a + x; }
long add0_twice(long x) { long a; a = x; a += n32; a += n32; return a; }
ASSERT(0x01000000 - 5, (n32 = 1, add0(0x00FFFFFF, 5)))
ASSERT(-5, (n32 = -0x12345678, add0(0x12345678, 5)))
ASSERT(0, (n32 = 0x7FFFFFFF, add0(1, -0x7FFFFFFF - 1)))
ASSERT(0x00A00C00 ^ 3, (n32 = 0x0FF00FF0, and0(0xF0A0FC0C, 3)))
ASSERT(0x5F5F5F5F - 2, (n32 = 0x0F0F0F0F, or0(0x50505050, -2)))
ASSERT(-1 - 7, (n32 = 0x55AA55AA, xor0(0xAA55AA55, 7)))
ASSERT(0x7FFFFFFF + 0xFFFFFFFF, (nu32 = 0x80000000, uadd0(0xFFFFFFFF)))
ASSERT(-2 * 0x01010101 + 0x7FFFFFFF, (n32 = -0x01010101, add0_twice(0x7FFFFFFF)))
