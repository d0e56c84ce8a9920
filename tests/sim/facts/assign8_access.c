/* 8-bit compound assignments x op= y for + - & | ^ * / % on globals in
   access RAM, signed and unsigned: by banked and access-RAM globals, frame
   variables at offset 0 and beyond, parameters and constants (0, 1, -1,
   powers of two and their negatives, others), the value used, unused and
   tested; signed quotients and remainders by negative divisors. */
#pragma udata access fast
near unsigned char nu, nu2; near signed char ns, ns2;
#pragma udata
unsigned char gu; signed char gs;
void add_g(void) { nu += gu; }
void sub_n(void) { nu -= nu2; }
unsigned char and_f0(unsigned char y) { unsigned char a; a = y; return nu &= a; }
/* z occupies offset 0 and a follows it. gu still holds 100 from the add_g check, so finding 0
   there afterwards shows that z was copied. */
unsigned char or_f1(unsigned char y) { unsigned char z, a; z = 0; a = y; gu = z; return nu |= a; }
unsigned char xor_p(unsigned char y) { return nu ^= y; }
unsigned char mul_g(void) { return nu *= gu; }
/* The second check continues from the first: -84 * -2 = 168, which a signed byte holds as -88. */
signed char smul_f0(signed char y) { signed char a; a = y; ns *= a; return ns; }
unsigned char udiv_n(void) { return nu /= nu2; }
/* Quotients truncate toward zero: -100 / -7 = 14 and 100 / -7 = -14. gs must not be 0. */
signed char sdiv_g(void) { ns /= gs; return ns; }
signed char sdiv_f1(signed char y) { signed char z, a; z = 0; a = y; gs = z; return ns /= a; }
/* 200 % 201 must stay 200; read as signed, the same byte would be -56. */
unsigned char umod_p(unsigned char y) { nu %= y; return nu; }
/* The remainder takes the sign of the dividend, not the divisor: -100 gives -2 by either 7 or -7,
   and 100 % -7 gives 2. */
signed char smod_n(void) { return ns %= ns2; }
signed char smod_f0(signed char y) { signed char a; a = y; return ns %= a; }
/* The first three steps cancel out, so the net change is 5. */
unsigned char k_add(void) { nu += 1; nu += -1; nu += 0; return nu += 5; }
unsigned char k_sub1(void) { return nu -= 1; }
unsigned char k_and(void) { return nu &= 0xF0; }
unsigned char k_or80(void) { nu |= 0x80; return nu; }
unsigned char k_xorff(void) { return nu ^= 0xFF; }
unsigned char k_mul8(void) { return nu *= 8; }
unsigned char k_mulm4(void) { return nu *= -4; }
unsigned char k_mul5(void) { return nu *= 5; }
/* -128 has no positive counterpart in a signed byte, and the expected result is -128 again. */
signed char k_sdivm1(void) { return ns /= -1; }
signed char k_sdiv1(void) { ns /= 1; return ns; }
/* Truncation makes -7 / -4 equal 1. An arithmetic shift right by two would floor -7 / 4 to -2 and,
   negated, give 2. */
signed char k_sdivm4(void) { return ns /= -4; }
unsigned char k_udiv32(void) { return nu /= 32; }
unsigned char k_udiv3(void) { nu /= 3; return nu; }
signed char k_smodm1(void) { return ns %= -1; }
signed char k_smodm5(void) { return ns %= -5; }
/* Masking with 7 is not enough for a negative dividend: 0xF9 & 7 is 1, but -7 % 8 is -7. */
signed char k_smod8(void) { ns %= 8; return ns; }
unsigned char k_umod1(void) { return nu %= 1; }
unsigned char k_umod4(void) { return nu %= 4; }
unsigned char k_umod6(void) { return nu %= 6; }
/* The comparison sees the new value of nu, and nu keeps it: 9 - 8 returns 0 and leaves 1 behind. */
unsigned char test_sub(unsigned char y) { if ((nu -= y) == 0) return 1; return 0; }

/* Several checks continue from the value the previous one left in nu or ns, so they cannot be
   reordered freely. */
ASSERT(250, (nu = 200, gu = 50, add_g(), nu))
ASSERT(94, (gu = 100, add_g(), nu))                                 /* 350 wraps */
ASSERT(0xFF, (nu = 3, nu2 = 4, sub_n(), nu))
ASSERT(0x0A, (nu = 0x5A, and_f0(0x0F)))
ASSERT(0x5A, (or_f1(0x50)))
ASSERT(0, gu)
ASSERT(0xA5, xor_p(0xFF))
ASSERT(0xA5, nu)
ASSERT(0xEF, (gu = 3, mul_g()))                                     /* 0x1EF */
ASSERT(-84, (ns = 7, smul_f0(-12)))
ASSERT(-88, smul_f0(-2))                                             /* 168 wraps */
ASSERT(28, (nu = 200, nu2 = 7, udiv_n()))
ASSERT(0, (nu2 = 29, udiv_n()))
ASSERT(14, (ns = -100, gs = -7, sdiv_g()))
ASSERT(-14, (ns = 100, gs = -7, sdiv_g()))
ASSERT(-128, (ns = -128, gs = 1, sdiv_g()))
ASSERT(-3, (ns = 14, sdiv_f1(-4)))
ASSERT(0, gs)
ASSERT(4, (nu = 200, umod_p(7)))
ASSERT(200, (nu = 200, umod_p(201)))
ASSERT(-2, (ns = -100, ns2 = -7, smod_n()))
ASSERT(2, (ns = 100, ns2 = -7, smod_n()))
ASSERT(-2, (ns = -100, ns2 = 7, smod_n()))
ASSERT(0, (ns = -128, ns2 = -128, smod_n()))
ASSERT(-1, (ns = -127, smod_f0(-2)))
ASSERT(127, (ns = 127, smod_f0(-128)))
ASSERT(5, (nu = 0, k_add()))
ASSERT(4, k_sub1())
ASSERT(0xFF, (nu = 0, k_sub1()))
ASSERT(0xF0, k_and())
ASSERT(0xF7, (nu = 0x77, k_or80()))
ASSERT(0x08, k_xorff())
ASSERT(0x40, k_mul8())
ASSERT(0x00, k_mulm4())                                             /* 0x40 * 0xFC */
ASSERT(0x10, (nu = 0xFC, k_mulm4()))                                 /* 0xFC * 0xFC = 0xF810 */
ASSERT(0xEC, (nu = 0xFC, k_mul5()))                                  /* 0x4EC */
ASSERT(7, (ns = -7, k_sdivm1()))
ASSERT(-128, (ns = -128, k_sdivm1()))
ASSERT(-7, (ns = -7, k_sdiv1()))
ASSERT(1, (ns = -7, k_sdivm4()))
ASSERT(-31, (ns = 127, k_sdivm4()))
ASSERT(7, (nu = 255, k_udiv32()))
ASSERT(85, (nu = 255, k_udiv3()))
ASSERT(0, (ns = -7, k_smodm1()))
ASSERT(0, ns)
ASSERT(-2, (ns = -7, k_smodm5()))
ASSERT(2, (ns = 7, k_smodm5()))
ASSERT(-7, (ns = -7, k_smod8()))
ASSERT(-1, (ns = -1, k_smod8()))
ASSERT(0, (nu = 77, k_umod1()))
ASSERT(0, nu)
ASSERT(3, (nu = 0xFF, k_umod4()))
ASSERT(3, (nu = 0xFF, k_umod6()))
ASSERT(1, (nu = 9, test_sub(9)))
ASSERT(0, (nu = 9, test_sub(8)))
ASSERT(1, nu)
