/* 8-bit compound assignments x op= y for + - & | ^ and *: on locals at
   frame offset 0 and beyond, on parameters below the frame, on globals and
   through pointers, by variables, frame operands and constants (0, 1, -1,
   powers of two and their negatives, others), with the value unused and
   used, and on one-bit bit-fields. */
unsigned char gc; signed char gs; unsigned char gz;
/* Each field holds only 0 or 1, so arithmetic on it is modulo 2. The checks rebuild the three as a
   + 2*b + 4*c; a result of 5 means a and c are set and b is clear. */
struct flags { unsigned a : 1; unsigned b : 1; unsigned c : 1; } gf;

/* The local assigned to is at offset 0 (a0) or beyond it (a1). */
unsigned char add0(unsigned char y) { unsigned char a; a = 200; a += y; return a; }
/* z is declared ahead of a and takes offset 0, which puts a beyond it; dropping z or swapping the
   two declarations would turn this into the add0 case. The sum 200 + 56 = 256 leaves 0 in the
   byte. */
unsigned char add1(unsigned char y) { unsigned char z; unsigned char a; z = 0; a = 200; a += y; gz = z; return a; }
/* The local is the minuend, so operand order matters: 3 - 4 borrows and wraps to 0xFF, while the
   reverse would give 1. */
unsigned char sub0(unsigned char y) { unsigned char a; a = 3; a -= y; return a; }
unsigned char sub1(unsigned char y) { unsigned char z; unsigned char a; z = 0; a = 3; a -= y; gz = z; return a; }
unsigned char and1(unsigned char y) { unsigned char z; unsigned char a; z = 0; a = 0x5A; a &= y; gz = z; return a; }
unsigned char or1(unsigned char y) { unsigned char z; unsigned char a; z = 0; a = 0x50; a |= y; gz = z; return a; }
unsigned char xor1(unsigned char y) { unsigned char z; unsigned char a; z = 0; a = 0x55; a ^= y; gz = z; return a; }
unsigned char mul0(unsigned char y) { unsigned char a; a = 7; a *= y; return a; }
/* 7 * 0xFF is 0x6F9, and only the low byte 0xF9 is kept. */
unsigned char mul1(unsigned char y) { unsigned char z; unsigned char a; z = 0; a = 7; a *= y; gz = z; return a; }
/* The low byte of a product does not depend on signedness: -7 is 0xF9, and 0xF9 * 0xF9 = 0xF231,
   whose low byte 0x31 is the expected 49. */
signed char smul1(signed char y) { signed char z; signed char a; z = 0; a = -7; a *= y; gz = z; return a; }

/* Parameters, and both operands in the frame. */
unsigned char padd(unsigned char x, unsigned char y) { x += y; return x; }
unsigned char psub(unsigned char x, unsigned char y) { x -= y; return x; }
unsigned char pmul(unsigned char x, unsigned char y) { x *= y; return x; }
/* Source and destination are the same byte, so it must be read as an operand before the result
   overwrites it. 0x97 + 0x97 = 0x12E leaves 0x2E. */
unsigned char self_add(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a += a; gz = z; return a; }
unsigned char self_sub(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a -= a; gz = z; return a; }
/* Both factors come from the one byte that also receives the product: 0x97 * 0x97 = 0x5911 leaves
   0x11. */
unsigned char self_mul(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a *= a; gz = z; return a; }
/* gc is read twice and never written. With gc = 0 both steps leave 0x0F alone; with gc = 0x0F the
   exclusive or clears a and the addition brings 0x0F back, so the same answer is reached by two
   routes. */
unsigned char from_global(void) { unsigned char z; unsigned char a; z = 0; a = 0x0F; a ^= gc; a += gc; gz = z; return a; }

/* Constants on a local at offset 0 and beyond. */
unsigned char k_inc0(unsigned char x) { unsigned char a; a = x; a += 1; return a; }
/* Adding -1 to a byte equals adding 0xFF modulo 256, so 0 becomes 0xFF, the same effect as the
   subtraction in k_sub1. */
unsigned char k_dec1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a += -1; gz = z; return a; }
unsigned char k_sub1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a -= 1; gz = z; return a; }
/* Subtracting 255 is adding 1 modulo 256: 0x80 becomes 0x81. */
unsigned char k_subff0(unsigned char x) { unsigned char a; a = x; a -= 255; return a; }
/* Each of the four operations leaves its operand as it was, so any x comes back unchanged, as 0xA5
   does. */
unsigned char k_add0(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a += 0; a ^= 0; a -= 0; a |= 0; gz = z; return a; }
unsigned char k_and0(unsigned char x) { unsigned char a; a = x; a &= 0; return a; }
unsigned char k_and1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a &= 0; gz = z; return a; }
unsigned char k_andff1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a &= 0xFF; gz = z; return a; }
unsigned char k_and80(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a &= 0x80; gz = z; return a; }
/* The mask has a single clear bit, so only bit 0 can change: 0xFF becomes 0xFE. */
unsigned char k_andfe(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a &= 0xFE; gz = z; return a; }
unsigned char k_andfe0(unsigned char x) { unsigned char a; a = x; a &= 0xFE; return a; }
unsigned char k_or1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a |= 1; gz = z; return a; }
unsigned char k_or4(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a |= 4; gz = z; return a; }
unsigned char k_orff0(unsigned char x) { unsigned char a; a = x; a |= 0xFF; return a; }
unsigned char k_orff1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a |= 0xFF; gz = z; return a; }
unsigned char k_or24(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a |= 0x24; gz = z; return a; }
unsigned char k_xor10_0(unsigned char x) { unsigned char a; a = x; a ^= 0x10; return a; }
unsigned char k_xorff1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a ^= 0xFF; gz = z; return a; }
unsigned char k_add7(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a += 7; gz = z; return a; }
/* The two steps add up to -2 modulo 256: 0 goes to 0xFF, then 0xFF + 0xFF = 0x1FE leaves 0xFE. */
unsigned char k_psub(unsigned char x) { x -= 1; x += 0xFF; return x; }

/* Products by constants. */
unsigned char m1_1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a *= 1; gz = z; return a; }
unsigned char m2_0(unsigned char x) { unsigned char a; a = x; a *= 2; return a; }
unsigned char m4_0(unsigned char x) { unsigned char a; a = x; a *= 4; return a; }
unsigned char m8_1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a *= 8; gz = z; return a; }
/* Multiplying by 16 moves the low nibble into the high one and drops the old high nibble: 0x97
   becomes 0x70. */
unsigned char m16_0(unsigned char x) { unsigned char a; a = x; a *= 16; return a; }
unsigned char m32_1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a *= 32; gz = z; return a; }
unsigned char m64_0(unsigned char x) { unsigned char a; a = x; a *= 64; return a; }
/* Only bit 0 of x survives, moved to bit 7. Odd 0x97 therefore gives 0x80 and even 0x96 gives 0. */
unsigned char m80_0(unsigned char x) { unsigned char a; a = x; a *= 0x80; return a; }
/* The result depends only on whether x is odd: 3 * -128 = -384 has low byte 0x80, read as -128,
   while 2 * -128 = -256 has low byte 0. */
signed char sm80_1(signed char x) { signed char z; signed char a; z = 0; a = x; a *= -128; gz = z; return a; }
/* Negation has one value that maps to itself besides 0: -128 would become 128, which does not fit,
   and the expected result is -128 again. */
signed char sneg1_0(signed char x) { signed char a; a = x; a *= -1; return a; }
signed char sneg2_0(signed char x) { signed char a; a = x; a *= -2; return a; }
signed char sneg4_1(signed char x) { signed char z; signed char a; z = 0; a = x; a *= -4; gz = z; return a; }
unsigned char uneg1_1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a *= 0xFF; gz = z; return a; }
/* 0xC0 is -64 modulo 256, so this is a negated multiplication by 64: 3 * 64 = 192, and -192 wraps
   to 0x40. */
unsigned char uneg64_0(unsigned char x) { unsigned char a; a = x; a *= 0xC0; return a; }
unsigned char m3_1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a *= 3; gz = z; return a; }
unsigned char m0_0(unsigned char x) { unsigned char a; a = x; a *= 0; return a; }

/* Globals and pointers with a frame operand; the value used. */
unsigned char g_add(unsigned char y) { unsigned char a; a = y; gc += a; return gc; }
/* The check sets no gc of its own and relies on the 5 left by g_add: 5 - 7 wraps to 0xFE. */
unsigned char g_sub(unsigned char y) { unsigned char z; unsigned char a; z = 0; a = y; gc -= a; gz = z; return gc; }
signed char g_mul(signed char y) { signed char a; a = y; gs *= a; return gs; }
unsigned char p_add(unsigned char *p, unsigned char y) { unsigned char a; a = y; *p += a; return *p; }
/* Called with p pointing at gc, which p_add left at 9: 9 - 0x12 = -9, stored as 0xF7. A separate
   check then reads gc to confirm the store went through the pointer. */
unsigned char p_sub(unsigned char *p, unsigned char y) { unsigned char z; unsigned char a; z = 0; a = y; *p -= a; gz = z; return *p; }
unsigned char p_mul(unsigned char *p, unsigned char y) { unsigned char z; unsigned char a; z = 0; a = y; *p *= a; gz = z; return *p; }
/* The value of the assignment itself is returned, where the three functions above read *p again.
   gc still holds 0x76 from p_mul, so the result is 0x89. */
unsigned char p_xor(unsigned char *p, unsigned char y) { unsigned char a; a = y; return *p ^= a; }
/* r is declared first, so a lies beyond offset 0. The return value shows what the expression
   yielded and gz what was stored in a; both must be 12. */
unsigned char used_add(unsigned char y) { unsigned char r; unsigned char a; a = 9; r = (a += y); gz = a; return r; }
/* The declarations are in the opposite order to used_add, which puts a at offset 0: 9 - 3 = 6 in
   both r and gz. */
unsigned char used_sub0(unsigned char y) { unsigned char a; unsigned char r; a = 9; r = (a -= y); gz = a; return r; }
unsigned char used_mul(unsigned char y) { unsigned char r; unsigned char a; a = 9; r = (a *= y); gz = a; return r; }
unsigned char used_glob(unsigned char y) { unsigned char r; r = (gc |= y); return r; }
/* The constant makes the result 0 whatever a held. gz is set to 1 before the call, so the 0 found
   there afterwards comes from the copy of a. */
unsigned char used_and0(void) { unsigned char a; unsigned char r; a = 0x5A; r = (a &= 0); gz = a; return r; }

/* One-bit bit-fields by constants: only bit 0 of the constant counts. */
void bits(void) { gf.a = 0; gf.b = 1; gf.c = 0; gf.a |= 5; gf.b &= 2; gf.c += 3; }
/* No field ends up different from its first assignment: the even constants 2 and 0 have bit 0
   clear, and the final mask of 1 keeps a. The expected sum is 1 + 0 + 4 = 5. */
void bits_same(void) { gf.a = 1; gf.b = 0; gf.c = 1; gf.a += 2; gf.b |= 2; gf.c ^= 0; gf.a &= 1; }
/* Here each field flips: a is toggled to 0, b gains the low bit of 3 and becomes 1, and c is
   masked by a clear bit 0. The expected sum is 2. */
void bits_ptr(struct flags *f) { f->a = 1; f->b = 0; f->c = 1; f->a ^= 1; f->b += 3; f->c &= 2; }

/* The expected value comes first, then the expression. Many checks use the comma operator to set
   globals before the call, while others rely on what an earlier check left behind, so their order
   must be kept. */
ASSERT(244, add0(44))
ASSERT(0, add1(56))
ASSERT(0xFF, sub0(4))
ASSERT(0, sub1(3))
ASSERT(0x0A, and1(0x0F))
ASSERT(0x57, or1(7))
ASSERT(0xAA, xor1(0xFF))
ASSERT(21, mul0(3))
ASSERT(0xF9, mul1(0xFF))
ASSERT(49, smul1(-7))
ASSERT(7, padd(3, 4))
ASSERT(1, padd(0xFF, 2))
ASSERT(0xFF, psub(3, 4))
ASSERT(0x8C, pmul(0x16, 0x12))
ASSERT(0x2E, self_add(0x97))
ASSERT(0, self_sub(0x97))
ASSERT(0x11, self_mul(0x97))
ASSERT(0x0F, (gc = 0, from_global()))
ASSERT(0x0F, (gc = 0x0F, from_global()))
ASSERT(0, k_inc0(0xFF))
ASSERT(0xFF, k_dec1(0))
ASSERT(0x7F, k_sub1(0x80))
ASSERT(0x81, k_subff0(0x80))
ASSERT(0xA5, k_add0(0xA5))
ASSERT(0, k_and0(0xA5))
ASSERT(0, k_and1(0xA5))
ASSERT(0xA5, k_andff1(0xA5))
ASSERT(0x80, k_and80(0xFF))
ASSERT(0, k_and80(0x7F))
ASSERT(0xFE, k_andfe(0xFF))
ASSERT(0x10, k_andfe0(0x11))
ASSERT(0x81, k_or1(0x80))
ASSERT(0x84, k_or4(0x80))
ASSERT(0xFF, k_orff0(0x12))
ASSERT(0xFF, k_orff1(0))
ASSERT(0x25, k_or24(0x01))
ASSERT(0x01, k_xor10_0(0x11))
ASSERT(0x5A, k_xorff1(0xA5))
ASSERT(6, k_add7(0xFF))
ASSERT(0xFE, k_psub(0))
ASSERT(0x97, m1_1(0x97))
ASSERT(0x2E, m2_0(0x97))
ASSERT(0x5C, m4_0(0x97))
ASSERT(0xB8, m8_1(0x97))
ASSERT(0x70, m16_0(0x97))
ASSERT(0xE0, m32_1(0x97))
ASSERT(0xC0, m64_0(0x97))
ASSERT(0x80, m80_0(0x97))
ASSERT(0, m80_0(0x96))
ASSERT(-128, sm80_1(3))
ASSERT(0, sm80_1(2))
ASSERT(-5, sneg1_0(5))
ASSERT(-128, sneg1_0(-128))
ASSERT(-10, sneg2_0(5))
ASSERT(-128, sneg2_0(64))
ASSERT(20, sneg4_1(-5))
ASSERT(0xFB, uneg1_1(5))
ASSERT(0x40, uneg64_0(3))
ASSERT(0xC5, m3_1(0x97))
ASSERT(0, m0_0(0x97))
ASSERT(5, (gc = 250, g_add(11)))
ASSERT(5, gc)
ASSERT(0xFE, g_sub(7))
ASSERT(-21, (gs = 7, g_mul(-3)))
ASSERT(-21, gs)
ASSERT(9, (gc = 0, p_add(&gc, 9)))
ASSERT(9, gc)
ASSERT(0xF7, p_sub(&gc, 0x12))
ASSERT(0xF7, gc)
ASSERT(0x76, (gc = 0x16, p_mul(&gc, 0x11)))
ASSERT(0x76, gc)
ASSERT(0x89, p_xor(&gc, 0xFF))
ASSERT(0x89, gc)
ASSERT(12, used_add(3))
ASSERT(12, gz)
ASSERT(6, used_sub0(3))
ASSERT(6, gz)
ASSERT(27, used_mul(3))
ASSERT(27, gz)
ASSERT(0x93, (gc = 0x11, used_glob(0x82)))
ASSERT(0x93, gc)
ASSERT(0, (gz = 1, used_and0()))
ASSERT(0, gz)
ASSERT(5, (bits(), gf.a + gf.b * 2 + gf.c * 4))
ASSERT(5, (bits_same(), gf.a + gf.b * 2 + gf.c * 4))
ASSERT(2, (bits_ptr(&gf), gf.a + gf.b * 2 + gf.c * 4))
