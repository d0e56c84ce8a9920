/* 16-bit x += c, x &= c, x |= c and x ^= c on the local at frame offset 0
   by an unsigned byte: the carry reaches the high byte, and clears it for
   &=; the locals and parameters read afterwards are still found (the frame
   pointer is back at the frame's base). Access-RAM words multiplied and
   taken modulo by constants. */
#pragma udata access fast
near int n16; near unsigned char nc; near unsigned int nu16;
#pragma udata
unsigned char gc;
int add_c(int x, int y) { int a, b; a = x; b = y; a += nc; return a - b; }
int and_c(int x, int y) { int a, b; a = x; b = y; a &= gc; return a ^ b; }
int or_c(int x, unsigned char c) { int a, b; a = x; b = 1; a |= c; return a + b; }
int xor_c(int x, unsigned char c) { int a; a = x; a ^= c; return a + c; }
unsigned int add_c_twice(unsigned int x) { unsigned int a; a = x; a += nc; a += nc; return a; }
int mul_k3(int x) { n16 = x; n16 *= 3; return n16; }
unsigned int mul_k10(unsigned int x) { nu16 = x; nu16 *= 10; return nu16; }
int mod_k7(int x) { n16 = x; n16 %= 7; return n16; }
unsigned int mod_k7u(unsigned int x) { nu16 = x; nu16 %= 7; return nu16; }
ASSERT(0x0100 - 3, (nc = 1, add_c(0x00FF, 3)))
ASSERT(-1 + 0xFF - 3, (nc = 0xFF, add_c(-1, 3)))
ASSERT(0x7FFF + 0x80 - 0x7F00, (nc = 0x80, add_c(0x7FFF, 0x7F00)))
ASSERT(0x34 ^ 0x1200, (gc = 0xF4, and_c(0x5A3C, 0x1200)))
ASSERT(0x5AFF + 1, or_c(0x5A0F, 0xF0))
ASSERT((0x5A0F ^ 0xF0) + 0xF0, xor_c(0x5A0F, 0xF0))
ASSERT(0x0001, (nc = 0x81, add_c_twice(0xFEFF)))
ASSERT(-37035 + 65536, mul_k3(-12345))
ASSERT(54321L * 10 & 0xFFFF, mul_k10(54321))
ASSERT(-12345 % 7, mod_k7(-12345))
ASSERT(54321 % 7, mod_k7u(54321))
