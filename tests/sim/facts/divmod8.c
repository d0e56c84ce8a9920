/* 8-bit compound division and remainder x /= y, x %= y: signed and
   unsigned, on locals at frame offset 0 and beyond, on parameters, on
   globals and through pointers, by variables and by constants (0 as a
   divisor aside: 1, -1, powers of two and their negatives, others), with
   the value unused and used; signed remainders by negative divisors. */
unsigned char gc; signed char gs; unsigned char gz; signed char gd; unsigned char gu;

/* By a variable: the local at offset 0 (..0) or beyond it (..1). */
signed char sdiv0(signed char x, signed char y) { signed char a; a = x; a /= y; return a; }
/* Declaring z ahead of a puts a beyond frame offset 0, and copying z to gz after the division
   keeps z in use across it. The other functions with a z follow the same pattern. */
signed char sdiv1(signed char x, signed char y) { signed char z; signed char a; z = 0; a = x; a /= y; gz = z; return a; }
unsigned char udiv0(unsigned char x, unsigned char y) { unsigned char a; a = x; a /= y; return a; }
/* The operands count as unsigned: 3 / 0xFF is 3 / 255, so 0, where a divisor read as -1 would give
   -3. */
unsigned char udiv1(unsigned char x, unsigned char y) { unsigned char z; unsigned char a; z = 0; a = x; a /= y; gz = z; return a; }
/* The remainder takes the sign of the dividend alone, so -100 gives -2 by 7 and by -7 alike (14 *
   7 is 98). */
signed char smod0(signed char x, signed char y) { signed char a; a = x; a %= y; return a; }
/* -128 by -1 must give 0, although the quotient 128 does not fit a signed char. */
signed char smod1(signed char x, signed char y) { signed char z; signed char a; z = 0; a = x; a %= y; gz = z; return a; }
unsigned char umod0(unsigned char x, unsigned char y) { unsigned char a; a = x; a %= y; return a; }
/* A dividend below the divisor comes back whole: 200 % 201 is 200. Taken as signed bytes, -56 %
   -55 would give -1. */
unsigned char umod1(unsigned char x, unsigned char y) { unsigned char z; unsigned char a; z = 0; a = x; a %= y; gz = z; return a; }
/* Parameters in place, the divisor the assigned byte itself. */
signed char psmod(signed char x, signed char y) { x %= y; return x; }
unsigned char pudiv(unsigned char x, unsigned char y) { x /= y; return x; }
/* Dividend, divisor and destination are one byte, so the divisor must be read before the result is
   stored over it. x must not be 0. */
signed char self_smod(signed char x) { signed char z; signed char a; z = 0; a = x; a %= a; gz = z; return a; }
signed char self_sdiv(signed char x) { signed char a; a = x; a /= a; return a; }

/* Globals, by a global and by a local; the value used. */
signed char g_smod(signed char y) { signed char a; a = y; gs %= a; return gs; }
/* The caller sets both globals first, gd to something other than 0: 100 / -3 is cut to -33. Other
   functions here write gd, so a value left from an earlier call can't be relied on. */
signed char g_sdiv(void) { gs /= gd; return gs; }
unsigned char g_umod(void) { gc %= gu; return gc; }
/* r catches the value of the assignment, while the assertion after the call reads gc itself, so
   both copies of 250 / 10 = 25 are checked. */
unsigned char g_udiv(unsigned char y) { unsigned char r; r = (gc /= y); return r; }
/* The value of the assignment is returned and a goes out through gd, which the next assertion
   reads: both are -2 for -100 % -7. */
signed char used_smod(signed char y) { signed char r; signed char a; a = -100; r = (a %= y); gd = a; return r; }
unsigned char used_udiv(unsigned char y) { unsigned char r; unsigned char a; a = 200; r = (a /= y); gz = a; return r; }

/* Through pointers, by a local and by a global. */
signed char p_smod(signed char *p, signed char y) { signed char a; a = y; *p %= a; return *p; }
signed char p_sdiv(signed char *p) { *p /= gd; return *p; }
unsigned char p_umod(unsigned char *p, unsigned char y) { unsigned char z; unsigned char a; z = 0; a = y; *p %= a; gz = z; return *p; }
/* Returns the value of the assignment without reading *p again; the stored byte is checked through
   gc afterwards (0xFF / 3 is 0x55 in both). */
unsigned char p_udiv(unsigned char *p, unsigned char y) { unsigned char a; a = y; return *p /= a; }
signed char p_smod_g(signed char *p) { return *p %= gd; }

/* By constants, on a local at offset 0 and beyond, a global, a pointer. */
signed char ks_div1(signed char x) { signed char a; a = x; a /= 1; return a; }
signed char ks_div1_1(signed char x) { signed char z; signed char a; z = 0; a = x; a /= 1; gz = z; return a; }
/* Dividing by -1 negates. For -128 the int quotient 128 does not fit a signed char, and the
   expected result after conversion is -128 again. */
signed char ks_divm1(signed char x) { signed char a; a = x; a /= -1; return a; }
signed char ks_divm1_1(signed char x) { signed char z; signed char a; z = 0; a = x; a /= -1; gz = z; return a; }
/* Division cuts toward zero: -7 / 2 is -3, where an arithmetic shift right alone would give -4. */
signed char ks_div2(signed char x) { signed char a; a = x; a /= 2; return a; }
/* A negative power of two also cuts toward zero: -7 / -4 is 1 and 127 / -4 is -31. */
signed char ks_divm4_1(signed char x) { signed char z; signed char a; z = 0; a = x; a /= -4; gz = z; return a; }
signed char ks_div7(signed char x) { signed char a; a = x; a /= 7; return a; }
unsigned char ku_div1(unsigned char x) { unsigned char a; a = x; a /= 1; return a; }
unsigned char ku_div1_1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a /= 1; gz = z; return a; }
/* The top bit must be filled with 0: 0xFF / 2 is 0x7F, where a shift that copies the sign would
   leave 0xFF. */
unsigned char ku_div2(unsigned char x) { unsigned char a; a = x; a /= 2; return a; }
unsigned char ku_div16_1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a /= 16; gz = z; return a; }
unsigned char ku_div16(unsigned char x) { unsigned char a; a = x; a /= 16; return a; }
/* Only the top bit decides the quotient: 0x80 gives 1 and 0x7F gives 0. */
unsigned char ku_div128_1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a /= 128; gz = z; return a; }
unsigned char ku_div10_1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a /= 10; gz = z; return a; }
/* The divisor is 255, not -1, so 0xFF alone gives 1 and 0xFE gives 0. */
unsigned char ku_divff(unsigned char x) { unsigned char a; a = x; a /= 0xFF; return a; }
signed char ks_mod1(signed char x) { signed char a; a = x; a %= 1; return a; }
/* Both the value of the assignment and a itself must be 0; adding them lets one assertion cover
   the two. */
signed char ks_modm1_1(signed char x) { signed char z; signed char r; signed char a; z = 0; a = x; r = (a %= -1); gz = z; return r + a; }
signed char ks_mod3(signed char x) { signed char a; a = x; a %= 3; return a; }
signed char ks_modm3_1(signed char x) { signed char z; signed char a; z = 0; a = x; a %= -3; gz = z; return a; }
/* Masking with 7 is not enough for a negative dividend: -15 % 8 is -7, while -15 & 7 is 1. */
signed char ks_mod8_1(signed char x) { signed char z; signed char a; z = 0; a = x; a %= 8; gz = z; return a; }
/* Each value but -128 is smaller in magnitude than the divisor and stays as it is: -1 and 127 are
   kept, -128 gives 0. */
signed char ks_modm128(signed char x) { signed char a; a = x; a %= -128; return a; }
/* -128 is the one value whose magnitude exceeds the divisor, and it leaves -1. */
signed char ks_mod127_1(signed char x) { signed char z; signed char a; z = 0; a = x; a %= 127; gz = z; return a; }
signed char ks_used(signed char x) { signed char r; signed char a; a = x; r = (a %= -5); gd = a; return r; }
unsigned char ku_mod1(unsigned char x) { unsigned char a; a = x; a %= 1; return a; }
unsigned char ku_mod1_1(unsigned char x) { unsigned char z; unsigned char r; unsigned char a; z = 0; a = x; r = (a %= 1); gz = z; return r + a; }
unsigned char ku_mod8(unsigned char x) { unsigned char a; a = x; a %= 8; return a; }
unsigned char ku_mod8_1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a %= 8; gz = z; return a; }
/* Unsigned, this equals clearing the top bit: 0xA5 becomes 0x25. */
unsigned char ku_mod128_1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a %= 128; gz = z; return a; }
unsigned char ku_mod10(unsigned char x) { unsigned char a; a = x; a %= 10; return a; }
signed char kg_smod(void) { gs %= -7; return gs; }
unsigned char kg_udiv(void) { gc /= 4; return gc; }
/* The sign again follows the dividend: -110 leaves -2 and 110 leaves 2, as 36 * 3 is 108. */
signed char kp_smod(signed char *p) { *p %= -3; return *p; }
signed char kp_sdiv(signed char *p) { *p /= -1; return *p; }
unsigned char kp_umod(unsigned char *p) { return *p %= 16; }

/* Each assertion gives the expected value, then the expression. Those on globals set them in a
   comma expression just before the call, and a following assertion on the bare global reads what
   that call stored, so such pairs must stay together and in order. */
ASSERT(-14, sdiv0(-100, 7))
ASSERT(14, sdiv0(-100, -7))
ASSERT(-14, sdiv1(100, -7))
ASSERT(-128, sdiv1(-128, 1))
ASSERT(0, sdiv1(5, 127))
ASSERT(28, udiv0(200, 7))
ASSERT(1, udiv1(200, 200))
ASSERT(0, udiv1(3, 0xFF))
ASSERT(-2, smod0(-100, 7))
ASSERT(-2, smod0(-100, -7))
ASSERT(2, smod1(100, -7))
ASSERT(2, smod1(100, 7))
ASSERT(0, smod1(-128, -1))
ASSERT(-1, smod1(-127, -2))
ASSERT(4, umod0(200, 7))
ASSERT(0xC8, umod1(200, 201))
ASSERT(3, umod1(0xFF, 4))
ASSERT(-1, psmod(-10, 3))
ASSERT(-1, psmod(-10, -3))
ASSERT(51, pudiv(0xFF, 5))
ASSERT(0, self_smod(-77))
ASSERT(1, self_sdiv(-77))
ASSERT(-2, (gs = -100, g_smod(-7)))
ASSERT(-2, gs)
ASSERT(2, (gs = 100, g_smod(-7)))
ASSERT(-33, (gs = 100, gd = -3, g_sdiv()))
ASSERT(-33, gs)
ASSERT(5, (gc = 0xFF, gu = 10, g_umod()))
ASSERT(5, gc)
ASSERT(25, (gc = 0xFA, g_udiv(10)))
ASSERT(25, gc)
ASSERT(-2, used_smod(-7))
ASSERT(-2, gd)
ASSERT(-4, used_smod(-8))
ASSERT(66, used_udiv(3))
ASSERT(66, gz)
ASSERT(-1, (gs = -9, p_smod(&gs, -2)))
ASSERT(-1, gs)
ASSERT(1, (gs = 9, p_smod(&gs, -2)))
ASSERT(-18, (gs = 127, gd = -7, p_sdiv(&gs)))
ASSERT(-18, gs)
ASSERT(0x0F, (gc = 0xFF, p_umod(&gc, 0x10)))
ASSERT(0x0F, gc)
ASSERT(0x55, (gc = 0xFF, p_udiv(&gc, 3)))
ASSERT(0x55, gc)
ASSERT(-6, (gs = -20, gd = -7, p_smod_g(&gs)))
ASSERT(-6, gs)
ASSERT(-77, ks_div1(-77))
ASSERT(77, ks_div1_1(77))
ASSERT(77, ks_divm1(-77))
ASSERT(-128, ks_divm1(-128))
ASSERT(-5, ks_divm1_1(5))
ASSERT(-3, ks_div2(-7))
ASSERT(3, ks_div2(7))
ASSERT(1, ks_divm4_1(-7))
ASSERT(-31, ks_divm4_1(127))
ASSERT(-18, ks_div7(-127))
ASSERT(0xA5, ku_div1(0xA5))
ASSERT(0xA5, ku_div1_1(0xA5))
ASSERT(0x7F, ku_div2(0xFF))
ASSERT(0x0A, ku_div16_1(0xA5))
ASSERT(0x0F, ku_div16(0xFF))
ASSERT(1, ku_div128_1(0x80))
ASSERT(0, ku_div128_1(0x7F))
ASSERT(25, ku_div10_1(0xFF))
ASSERT(1, ku_divff(0xFF))
ASSERT(0, ku_divff(0xFE))
ASSERT(0, ks_mod1(-77))
ASSERT(0, ks_modm1_1(-77))
ASSERT(-1, ks_mod3(-7))
ASSERT(1, ks_mod3(7))
ASSERT(-1, ks_modm3_1(-7))
ASSERT(1, ks_modm3_1(7))
ASSERT(-7, ks_mod8_1(-15))
ASSERT(-1, ks_modm128(-1))
ASSERT(0, ks_modm128(-128))
ASSERT(127, ks_modm128(127))
ASSERT(-1, ks_mod127_1(-128))
ASSERT(-3, ks_used(-13))
ASSERT(-3, gd)
ASSERT(3, ks_used(13))
ASSERT(0, ku_mod1(0xA5))
ASSERT(0, ku_mod1_1(0xA5))
ASSERT(5, ku_mod8(0xA5))
ASSERT(7, ku_mod8_1(0xFF))
ASSERT(0x25, ku_mod128_1(0xA5))
ASSERT(5, ku_mod10(0xFF))
ASSERT(-2, (gs = -100, kg_smod()))
ASSERT(-2, gs)
ASSERT(63, (gc = 0xFF, kg_udiv()))
ASSERT(63, gc)
ASSERT(-2, (gs = -110, kp_smod(&gs)))
ASSERT(-2, gs)
ASSERT(2, (gs = 110, kp_smod(&gs)))
ASSERT(-110, (gs = 110, kp_sdiv(&gs)))
ASSERT(-110, gs)
ASSERT(0x0A, (gc = 0xFA, kp_umod(&gc)))
ASSERT(0x0A, gc)
