/* 8- and 16-bit arithmetic on locals and parameters in the frame. */
signed char add8(signed char a, signed char b) { signed char c; c = a; c = c + b; return c; }
signed char sub8(signed char a, signed char b) { signed char c; c = a; c = c - b; return c; }
unsigned char and8(unsigned char a, unsigned char b) { unsigned char c; c = a; return c & b; }
unsigned char mul8(unsigned char a, unsigned char b) { unsigned char c; c = a; return c * b; }
/* The remainder takes the sign of the dividend, whatever the divisor's sign: -7 % 2 is -1 and 7 %
   -2 is 1. */
signed char mod8(signed char a, signed char b) { return a % b; }
/* The quotient is truncated toward zero, so -7 / 2 is -3, not -4. */
signed char div8s(signed char a, signed char b) { return a / b; }
unsigned char div8(unsigned char a, unsigned char b) { return a / b; }
unsigned char mod8u(unsigned char a, unsigned char b) { return a % b; }
signed char mod8k(signed char a) { return a % -3; }
/* b holds the old a and the sum reads the stepped one: 127 + 128 = 255, which just fits the
   unsigned char result. */
unsigned char post8(unsigned char a) { unsigned char b; b = a++; return a + b; }
/* The check with 32767 and 1 expects the 16-bit sum to wrap to -32768. */
int add16(int a, int b) { int c; c = a; c = c + b; return c; }
int sub16(int a, int b) { int c; c = a; return c - b; }
int xor16(int a, int b) { return a ^ b; }
int inc16(int a) { a++; return a; }
int dec16(int a) { int b; b = a--; return a + b; }
/* Division by 256 rounds toward zero, so for negative x this is not simply the high byte: -255
   gives 0, while -256 and -257 give -1. */
signed char hi16(int x) { return (signed char)(x / 256); }
int F(int x) { return x * 3; }
int G(int x) { return x + 10; }
ASSERT(5, add8(2, 3))
ASSERT(-128, add8(127, 1))
ASSERT(-1, sub8(2, 3))
ASSERT(0x0A, and8(0x0F, 0xFA))
ASSERT(44, mul8(20, 15))      /* 300 wraps to 44 */
ASSERT(-1, mod8(-7, 2))
ASSERT(1, mod8(7, -2))
ASSERT(-1, mod8(-7, -2))
ASSERT(0, mod8(-128, -1))
ASSERT(-3, div8s(-7, 2))
ASSERT(3, div8s(-7, -2))
ASSERT(25, div8(200, 8))
ASSERT(255, div8(255, 1))
ASSERT(15, mod8u(255, 16))
ASSERT(-1, mod8k(-7))
ASSERT(1, mod8k(7))
ASSERT(1, post8(0))
ASSERT(255, post8(127))
ASSERT(300, add16(100, 200))
ASSERT(-32768, add16(32767, 1))
ASSERT(-100, sub16(100, 200))
ASSERT(0x0FF0, xor16(0x0F0F, 0x00FF))
ASSERT(256, inc16(255))
ASSERT(0, inc16(-1))
ASSERT(-1, dec16(0) + 0)
ASSERT(511, dec16(256))
ASSERT(0, hi16(-1))
ASSERT(0, hi16(-255))
ASSERT(-1, hi16(-256))
ASSERT(-1, hi16(-257))
ASSERT(0, hi16(255))
ASSERT(1, hi16(256))
ASSERT(16, F(1) + (G(2) + 1))  /* the call on the right must not overwrite F's result */
