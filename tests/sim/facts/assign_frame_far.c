/* 16-, 24- and 32-bit compound assignments whose operand lies in the
   frame far from its base: a local beyond 100 bytes of locals and a
   parameter beyond a 112-byte one, near the traditional build's frame
   limits, for + - * / % into RAM and behind a pointer; the 32-bit local at
   offset 0 of a large frame. */
short long g24; long g32; int g16;
#pragma udata access fast
near short long n24; near long n32; near int n16;
#pragma udata
struct pad112 { char b[112]; } p112;
short long far24_add(short long x, short long y) { char pad[116]; short long a; pad[0] = 0; a = y; g24 = x; g24 += a; return g24 + pad[0]; }
long far32_sub(long x, long y) { char pad[112]; long a; pad[0] = 0; a = y; n32 = x; n32 -= a; return n32 + pad[0]; }
long far32_mulp(long x, long y) { char pad[112]; long a, *q; pad[0] = 0; a = y; q = &g32; *q = x; *q *= a; return g32 + pad[0]; }
short long far24_modp(short long x, short long y) { char pad[112]; short long a, *q; pad[0] = 0; a = y; q = &g24; *q = x; *q %= a; return g24 + pad[0]; }
long far32_divp(long x, long y) { char pad[110]; long a, *q; pad[0] = 0; a = y; q = &g32; *q = x; *q /= a; return g32 + pad[0]; }
short long par24_add(struct pad112 s, short long y) { g24 = 5; g24 += y; return g24; }
long par32_divp(struct pad112 s, long y) { long *q; q = &g32; *q = 1000000; *q /= y; return g32; }
long par32_modp(struct pad112 s, long y) { long *q; q = &g32; *q = 1000000; *q %= y; return g32; }
int par16_add(struct pad112 s, int y) { n16 = 5; n16 += y; return n16; }
int par16_mul(struct pad112 s, int y) { n16 = 5; n16 *= y; return n16; }
int loc16_addw(int x) { char pad[116]; int a; pad[0] = 0; a = x; n16 = 5; n16 += a; return n16 + pad[0]; }
long big32_frame0(long x) { long a; char pad[100]; pad[0] = 1; a = x; a += n32; return a + pad[0]; }
ASSERT(0x123456 + 0x654321, far24_add(0x123456, 0x654321))
ASSERT(0x12345678 - 0x01020304, far32_sub(0x12345678, 0x01020304))
ASSERT(123456L * 1000, far32_mulp(123456, 1000))
ASSERT(-1234567 % -1000, far24_modp(-1234567, -1000))
ASSERT(-1234567 / 1000, far32_divp(-1234567, 1000))
ASSERT(5 + 0x123456, par24_add(p112, 0x123456))
ASSERT(1000000 / -7, par32_divp(p112, -7))
ASSERT(1000000 % -7, par32_modp(p112, -7))
ASSERT(5 + 1234, par16_add(p112, 1234))
ASSERT(5 * 1234, par16_mul(p112, 1234))
ASSERT(5 + 0x1234, loc16_addw(0x1234))
ASSERT(0x11111111 + 0x22222222 + 1, (n32 = 0x22222222, big32_frame0(0x11111111)))
