/* 8-bit compound assignments x op= y where x or y is a byte in program
   memory: + - & | ^ * / % on rom globals and through rom pointers, signed
   and unsigned, by globals in banked and access RAM, by frame variables at
   offset 0 and beyond and by constants, the value used and unused; a frame
   variable combined with a rom byte; bit-fields in program memory divided
   and reduced through a pointer, and one-bit fields changed there. */
rom unsigned char rc = 10;
rom signed char rs = -7;
/* Two adjacent bytes let the checks change one and confirm that the other kept its value. */
rom unsigned char rb[2] = { 0x11, 0x22 };
/* The rom qualifier belongs to the byte pointed at. Since rp points at rb[0], the functions that
   go through rp read or change that element. */
rom unsigned char *rp = rb;
/* Fields fill the byte from bit 0 upward: lo in bits 0 to 2, mid in bits 3 to 6, top in bit 7.
   With 7, 3 and 1 the byte is 0x07 + 0x18 + 0x80 = 0x9F. */
struct uf { unsigned char lo : 3; unsigned char mid : 4; unsigned char top : 1; };
/* s sits in bits 2 to 4 and holds -4 to 3, so it must be sign-extended when read and merged
   between its two neighbours when written. */
struct sf { unsigned char pad : 2; signed char s : 3; unsigned char rest : 3; };
struct one { unsigned a : 1; unsigned b : 1; unsigned c : 1; };
rom struct uf ru = { 7, 15, 1 };
rom struct sf rsf = { 3, -3, 5 };
rom struct one ro = { 1, 0, 1 };
unsigned char gu; signed char gs; unsigned char gz;
#pragma udata access fast
near unsigned char nu; near signed char ns;
#pragma udata

/* Reads the whole byte behind a bit-field structure, so that a check can see the neighbouring
   fields as well as the one that was changed. */
unsigned char rom_byte(const rom void *p) { return *(const rom unsigned char *)p; }

/* A rom global changed by a banked global, the value unused and used. */
void g_add(void) { rc += gu; }
/* Both checks continue from the stored rc: 13 - 5 = 8, then 8 - 12 wraps to 252. */
unsigned char g_sub_v(void) { return rc -= gu; }
void g_and(void) { rc &= gu; }
unsigned char g_or_v(void) { return rc |= gu; }
unsigned char g_xor_v(void) { return rc ^= gu; }
void g_mul(void) { rc *= gu; }
unsigned char g_mul_v(void) { return rc *= gu; }
signed char g_smul_v(void) { return rs *= gs; }
void g_udiv(void) { rc /= gu; }
/* Divides the 28 that g_udiv stored, giving 9, so the earlier write to program memory must have
   taken effect. gu must not be 0. */
unsigned char g_udiv_v(void) { return rc /= gu; }
unsigned char g_umod_v(void) { return rc %= gu; }
/* The quotient truncates toward zero: -100 / 7 = -14. The next check divides that stored value by
   -1 and gets 14. */
signed char g_sdiv_v(void) { return rs /= gs; }
signed char g_smod_v(void) { return rs %= gs; }
/* The remainder follows the sign of the dividend: 127 % -2 = 1 and -1 % 2 = -1, while -128 % -128
   leaves 0. */
void g_smod(void) { rs %= gs; }
/* By an access-RAM global. */
unsigned char n_add_v(void) { return rc += nu; }
unsigned char n_sub_v(void) { return rc -= nu; }
/* Signed operands matter here: -9 % -2 = -1, whereas the same bytes taken as unsigned, 247 and
   254, would leave 247. */
signed char n_smod_v(void) { return rs %= ns; }
signed char n_sdiv_v(void) { return rs /= ns; }
unsigned char n_mul_v(void) { return rc *= nu; }
/* By frame variables at offset 0 (the parameter) and beyond it. */
void f_add(unsigned char y) { rc += y; }
unsigned char f_xor_v(unsigned char y) { return rc ^= y; }
unsigned char f_sub_v(unsigned char y) { return rc -= y; }
/* z takes offset 0 and a comes after it. gz is written before the assignment, so the value of the
   expression can be returned directly; f_or1 does it the other way round and reads rc again. */
unsigned char f_sub1_v(unsigned char y) { unsigned char z; unsigned char a; z = 0; a = y; gz = z; return rc -= a; }
unsigned char f_or1(unsigned char y) { unsigned char z; unsigned char a; z = 0; a = y; rc |= a; gz = z; return rc; }
/* Continues from the 0xD1 left by f_or1: 0xD1 * 2 = 0x1A2 leaves 0xA2. */
unsigned char f_mul_v(unsigned char y) { return rc *= y; }
unsigned char f_mul1_v(unsigned char y) { unsigned char z; unsigned char a; z = 0; a = y; gz = z; return rc *= a; }
unsigned char f_udiv_v(unsigned char y) { return rc /= y; }
unsigned char f_udiv1(unsigned char y) { unsigned char z; unsigned char a; z = 0; a = y; rc /= a; gz = z; return rc; }
unsigned char f_umod_v(unsigned char y) { return rc %= y; }
/* A dividend equal to the divisor must leave exactly 0, as 200 % 200 does. */
unsigned char f_umod1_v(unsigned char y) { unsigned char z; unsigned char a; z = 0; a = y; gz = z; return rc %= a; }
signed char f_sdiv_v(signed char y) { return rs /= y; }
/* 14 / -4 is -3.5 and truncates to -3. y must not be 0. */
signed char f_sdiv1_v(signed char y) { signed char z; signed char a; z = 0; a = y; gz = z; return rs /= a; }
signed char f_smod_v(signed char y) { return rs %= y; }
signed char f_smod1(signed char y) { signed char z; signed char a; z = 0; a = y; rs %= a; gz = z; return rs; }
/* By constants. */
unsigned char k_add1(void) { return rc += 1; }
/* Undoes k_add1, taking 1 back to 0; k_sub1 then goes below 0 and wraps to 0xFF. */
unsigned char k_addm1(void) { return rc += -1; }
unsigned char k_sub1(void) { return rc -= 1; }
unsigned char k_or80(void) { return rc |= 0x80; }
unsigned char k_xorff(void) { return rc ^= 0xFF; }
unsigned char k_andfe(void) { return rc &= 0xFE; }
/* The result is 0 whatever rc held, yet it still has to be stored, as the following check of rc
   shows. */
unsigned char k_and0(void) { return rc &= 0; }
unsigned char k_mul4(void) { return rc *= 4; }
/* For an unsigned byte -2 acts as 0xFE: 0xF0 * 0xFE = 0xEE20 leaves 0x20, which k_mul3 then turns
   into 0x60. */
unsigned char k_mulm2(void) { return rc *= -2; }
unsigned char k_mul3(void) { return rc *= 3; }
signed char k_sdiv1(void) { return rs /= 1; }
/* Negates rs, except that -128 stays -128 because 128 does not fit. */
signed char k_sdivm1(void) { return rs /= -1; }
signed char k_sdiv3(void) { return rs /= 3; }
unsigned char k_udiv8(void) { return rc /= 8; }
unsigned char k_udiv10(void) { return rc /= 10; }
signed char k_smod3(void) { return rs %= 3; }
/* The divisor's sign has no effect: 7 leaves 1 and -7 leaves -1, just as they would by 3. */
signed char k_smodm3(void) { return rs %= -3; }
signed char k_smodm1(void) { return rs %= -1; }
/* -128 % 5 is -3, since 5 * -25 = -125 and the remainder keeps the dividend's sign. */
void k_smod5(void) { rs %= 5; }
unsigned char k_umod1(void) { return rc %= 1; }
unsigned char k_umod16(void) { return rc %= 16; }
unsigned char k_umod7(void) { return rc %= 7; }
/* Through a rom pointer. */
unsigned char p_add_v(rom unsigned char *p, unsigned char y) { return *p += y; }
/* Called with rb + 1, so 0x22 - 3 = 0x1F lands in the second element. p_mul_v continues from there
   with 0x1F * 3 = 0x5D. */
void p_sub(rom unsigned char *p) { *p -= gu; }
unsigned char p_mul_v(rom unsigned char *p) { return *p *= gu; }
unsigned char p_udiv_v(rom unsigned char *p, unsigned char y) { return *p /= y; }
unsigned char p_umod_v(rom unsigned char *p) { return *p %= nu; }
signed char p_smod_v(rom signed char *p, signed char y) { return *p %= y; }
/* Called with the address of rs: -127 / 3 truncates to -42. gs must not be 0. */
signed char p_sdiv_v(rom signed char *p) { return *p /= gs; }
/* Works on rb[0] through the global pointer: 0xB5 ^ 0xFF = 0x4A, the dividend that gp_umod_k then
   reduces. */
unsigned char gp_xor_v(void) { return *rp ^= gu; }
unsigned char gp_umod_k(void) { return *rp %= 5; }

/* By the frame variable at offset 0. */
void z_add(unsigned char y) { unsigned char a; a = y; rc += a; }
/* Adding 0xFF takes one away modulo 256: the 13 left by z_add becomes 12. */
unsigned char z_add_v(unsigned char y) { unsigned char a; a = y; return rc += a; }
unsigned char z_sub_v(unsigned char y) { unsigned char a; a = y; return rc -= a; }
/* Continues from the 0xFD left by z_sub_v: 0xFD * 4 = 0x3F4 leaves 0xF4. */
void z_mul(unsigned char y) { unsigned char a; a = y; rc *= a; }
unsigned char z_mul_v(unsigned char y) { unsigned char a; a = y; return rc *= a; }
signed char z_smul_v(signed char y) { signed char a; a = y; return rs *= a; }
/* Divides the -84 stored by z_smul_v: -84 / -3 = 28, checked both as the returned value and in rs. */
signed char z_sdiv_v(signed char y) { signed char a; a = y; return rs /= a; }
unsigned char z_udiv_v(unsigned char y) { unsigned char a; a = y; return rc /= a; }
/* -28 and 28 by -6 leave -4 and 4, so the sign again comes from the dividend. */
signed char z_smod_v(signed char y) { signed char a; a = y; return rs %= a; }
unsigned char z_umod_v(unsigned char y) { unsigned char a; a = y; return rc %= a; }
/* Signed products: by powers of two and their negatives, by frame
   variables, the value stored or returned. */
signed char sk_mul4(void) { return rs *= 4; }
/* Run twice on the stored value: sk_mul4 leaves -28, which becomes 56 and then -112. */
signed char sk_mulm2(void) { return rs *= -2; }
void sm_store0(signed char y) { signed char a; a = y; gs = (rs *= a); }
/* z is 0 and adds nothing to the stored value, but it makes the product an operand of a further
   sum: -21 * -3 = 63 in both rs and gs. */
void sm_store1(signed char y) { signed char z, a; z = 0; a = y; gs = (rs *= a) + z; }
signed char sm_ret1(signed char y) { signed char z, a; z = 0; a = y; gz = z; return rs *= a; }
/* The product is only stored, not used as a value: -63 * 2 = -126 is read back from rs. */
void sm_unused0(signed char y) { signed char a; a = y; rs *= a; }

/* The value stored elsewhere or divided again. */
void n_xor(void) { rc ^= nu; }
void s_add(void) { gz = (rc += gu); }
void s_sub(void) { gz = (rc -= nu); }
void s_mul(void) { gz = (rc *= gu); }
/* gs is both the multiplier and the destination, so it must be read before it is overwritten. With
   both at -7, rs and gs end at 49. */
void s_smul(void) { gs = (rs *= gs); }
void s_udiv(void) { gz = (rc /= gu); }
/* The signed quotient goes into an unsigned byte: 49 / -7 = -7 appears in gz as 0xF9 and in rs as
   -7. */
void s_sdiv(void) { gz = (rs /= gs); }
void s_umod(void) { gz = (rc %= gu); }
void s_smod(void) { gz = (rs %= gs); }
void s_smodkm(void) { gz = (rs %= -3); }
/* Each step leaves the byte as it was, so rc must still be 0xC3 at the end. */
void s_ident(void) { rc |= 0; rc += 0; rc ^= 0; rc &= 0xFF; rc -= 0; }
/* Only the first quotient is stored in rc; the second goes to gz alone. This is why the checks
   expect 22 in rc and 7 in gz. */
void a_udiv(void) { gz = (rc /= gu) / nu; }
/* gs supplies the first divisor and then receives the second quotient, so the division of rs has
   to come before the store. */
void a_sdiv(void) { gs = (rs /= gs) / ns; }
/* The reduced rc is the divisor, so rc must not be a multiple of nu, or the outer division would
   be by 0. With 23 % 5 = 3 the result is 150 / 3 = 50. */
void a_umod(void) { gz = gu / (rc %= nu); }
signed char a_smod(void) { return (rs %= gs) % ns; }

/* A frame variable combined with a rom byte. */
unsigned char l_add0(unsigned char x) { x += rc; return x; }
unsigned char l_add1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a += rc; gz = z; return a; }
/* The rom byte is only read: 5 - 10 wraps to 0xFB and rc is still 10 afterwards. */
unsigned char l_sub1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a -= rc; gz = z; return a; }
/* The operand is reached through rp, so it is rb[0]: 0x37 & 0x0C = 0x04. */
unsigned char l_and1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a &= *rp; gz = z; return a; }
unsigned char l_mul1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a *= rc; gz = z; return a; }
unsigned char l_udiv1(unsigned char x) { unsigned char z; unsigned char a; z = 0; a = x; a /= rc; gz = z; return a; }
/* Dividend and divisor swap places compared with the rs functions: 100 % -7 = 2 and -100 % -7 =
   -2, with rs unchanged. */
signed char l_smod1(signed char x) { signed char z; signed char a; z = 0; a = x; a %= rs; gz = z; return a; }

/* Bit-fields in program memory. */
unsigned char bu_div_v(rom struct uf *p) { return p->mid /= gu; }
/* Reducing 3 by 3 clears mid and must leave lo and top alone, so the byte goes from 0x9F to 0x87. */
void bu_mod(rom struct uf *p) { p->mid %= gu; }
unsigned char bu_mod_v(rom struct uf *p, unsigned char y) { return p->mid %= y; }
/* The field is signed: -3 / 2 truncates to -1 and -4 / -2 gives 2. pad and rest are checked
   afterwards because they share the byte. */
signed char bs_div_v(rom struct sf *p) { return p->s /= gs; }
signed char bs_mod_v(rom struct sf *p) { return p->s %= gs; }
signed char bs_mod_near(rom struct sf *p) { return p->s %= ns; }
/* 3 % -2 = 1 is only stored here, and the checks read it back from s and from the raw byte. */
void bs_mod_near_u(rom struct sf *p) { p->s %= ns; }
unsigned char bo_xor_v(rom struct one *p) { return p->b ^= gu; }
/* The field keeps only bit 0 of the sum: 1 + 1 leaves 0 and the carry is dropped, so the three
   bits go from 7 to 3. */
void bo_add(rom struct one *p) { p->c += nu; }
/* Clears a by 1 - 1, taking the three bits from 3 to 2 with b untouched. */
void bo_sub(rom struct one *p) { p->a -= gu; }

/* The initial value is checked before anything changes it. From here on rom variables keep what
   earlier checks wrote, so any check that does not set its own operands depends on the order. */
ASSERT(10, rc)
ASSERT(13, (gu = 3, g_add(), rc))
ASSERT(8, (gu = 5, g_sub_v()))
ASSERT(252, (gu = 12, g_sub_v()))
ASSERT(0x0C, (rc = 0x3C, gu = 0x0F, g_and(), rc))
ASSERT(0xCC, (gu = 0xC0, g_or_v()))
ASSERT(0x33, (gu = 0xFF, g_xor_v()))
ASSERT(0x33, rc)
ASSERT(0x99, (gu = 3, g_mul(), rc))
ASSERT(0xC2, (rc = 30, gu = 15, g_mul_v()))                                   /* 450 & 0xFF */
ASSERT(0xC2, rc)
ASSERT(-84, (rs = -7, gs = 12, g_smul_v()))
ASSERT(-84, rs)
ASSERT(28, (rc = 200, gu = 7, g_udiv(), rc))
ASSERT(9, (gu = 3, g_udiv_v()))
ASSERT(4, (rc = 200, gu = 7, g_umod_v()))
ASSERT(4, rc)
ASSERT(-14, (rs = -100, gs = 7, g_sdiv_v()))
ASSERT(14, (gs = -1, g_sdiv_v()))
ASSERT(-2, (rs = -100, gs = 7, g_smod_v()))
ASSERT(-2, (rs = -100, gs = -7, g_smod_v()))
ASSERT(2, (rs = 100, gs = -7, g_smod_v()))
ASSERT(-128, (rs = -128, gs = 1, g_sdiv_v()))
ASSERT(0, (rs = -128, gs = -128, g_smod(), rs))
ASSERT(1, (rs = 127, gs = -2, g_smod(), rs))
ASSERT(-1, (rs = -1, gs = 2, g_smod(), rs))
ASSERT(20, (rc = 10, nu = 10, n_add_v()))
ASSERT(0xFF, (nu = 21, n_sub_v()))
ASSERT(-1, (rs = -9, ns = -2, n_smod_v()))
ASSERT(4, (rs = -9, ns = -2, n_sdiv_v()))
ASSERT(0xFE, (rc = 0x7F, nu = 2, n_mul_v()))
ASSERT(0x10, (rc = 0x0F, f_add(1), rc))
ASSERT(0xEF, f_xor_v(0xFF))
ASSERT(0xE0, f_sub_v(0x0F))
ASSERT(0xD0, f_sub1_v(0x10))
ASSERT(0xD1, f_or1(0x01))
ASSERT(0, gz)
ASSERT(0xA2, f_mul_v(2))
ASSERT(0xE6, (rc = 0xA2, f_mul1_v(3)))                                        /* 486 & 0xFF */
ASSERT(28, (rc = 200, f_udiv_v(7)))
ASSERT(9, f_udiv1(3))
ASSERT(4, (rc = 200, f_umod_v(7)))
ASSERT(0, (rc = 200, f_umod1_v(200)))
ASSERT(-14, (rs = -100, f_sdiv_v(7)))
ASSERT(-3, (rs = 14, f_sdiv1_v(-4)))
ASSERT(-2, (rs = -100, f_smod_v(-7)))
ASSERT(2, (rs = 100, f_smod1(-7)))
ASSERT(-1, (rs = -1, f_smod1(5)))
ASSERT(1, (rc = 0, k_add1()))
ASSERT(0, k_addm1())
ASSERT(0xFF, k_sub1())
ASSERT(0xFF, (rc = 0x7F, k_or80()))
ASSERT(0x35, (rc = 0xCA, k_xorff()))
ASSERT(0x34, k_andfe())
ASSERT(0, k_and0())
ASSERT(0, rc)
ASSERT(0xF0, (rc = 0x3C, k_mul4()))
ASSERT(0x20, k_mulm2())                                                        /* 0xF0 * 0xFE */
ASSERT(0x60, k_mul3())
ASSERT(-7, (rs = -7, k_sdiv1()))
ASSERT(7, k_sdivm1())
ASSERT(-128, (rs = -128, k_sdivm1()))
ASSERT(-42, (rs = -127, k_sdiv3()))
ASSERT(31, (rc = 255, k_udiv8()))
ASSERT(3, k_udiv10())
ASSERT(-1, (rs = -7, k_smod3()))
ASSERT(1, (rs = 7, k_smodm3()))
ASSERT(-1, (rs = -7, k_smodm3()))
ASSERT(0, (rs = -7, k_smodm1()))
ASSERT(0, rs)
ASSERT(-3, (rs = -128, k_smod5(), rs))
ASSERT(0, (rc = 77, k_umod1()))
ASSERT(0, rc)
ASSERT(0x0E, (rc = 0xFE, k_umod16()))
ASSERT(3, (rc = 255, k_umod7()))
ASSERT(0x13, (rb[0] = 0x11, p_add_v(rb, 2)))
ASSERT(0x13, rb[0])
ASSERT(0x22, rb[1])
ASSERT(0x1F, (gu = 3, p_sub(rb + 1), rb[1]))
ASSERT(0x5D, p_mul_v(rb + 1))
ASSERT(0x13, rb[0])
ASSERT(0x0D, p_udiv_v(rb + 1, 7))                                             /* 93/7 */
ASSERT(4, (nu = 5, p_umod_v(rb + 0)))                                         /* 19%5 */
ASSERT(0x0D, rb[1])
ASSERT(-1, (rs = -7, p_smod_v(&rs, -3)))
ASSERT(-1, rs)
ASSERT(-42, (rs = -127, gs = 3, p_sdiv_v(&rs)))
ASSERT(0x4A, (rb[0] = 0xB5, gu = 0xFF, gp_xor_v()))
ASSERT(4, gp_umod_k())                                                        /* 74%5 */
ASSERT(4, rb[0])
ASSERT(13, (rc = 10, z_add(3), rc))
ASSERT(0x0C, z_add_v(0xFF))
ASSERT(0xFD, z_sub_v(0x0F))
ASSERT(0xF4, (z_mul(4), rc))
ASSERT(0xDC, z_mul_v(3))                                                       /* 0x2DC */
ASSERT(-84, (rs = -7, z_smul_v(12)))
ASSERT(28, z_sdiv_v(-3))
ASSERT(28, rs)
ASSERT(36, (rc = 255, z_udiv_v(7)))
ASSERT(-4, (rs = -28, z_smod_v(-6)))
ASSERT(4, (rs = 28, z_smod_v(-6)))
ASSERT(3, (rc = 255, z_umod_v(6)))
ASSERT(-28, (rs = -7, sk_mul4()))
ASSERT(56, sk_mulm2())
ASSERT(-112, sk_mulm2())                                                      /* 0xE0 * -2 wraps */
ASSERT(-21, (rs = 7, sm_store0(-3), gs))
ASSERT(-21, rs)
ASSERT(63, (sm_store1(-3), gs))
ASSERT(-63, sm_ret1(-1))
ASSERT(-63, rs)
ASSERT(-126, (sm_unused0(2), rs))
ASSERT(0x5A, (rc = 0xA5, nu = 0xFF, n_xor(), rc))
ASSERT(0x5F, (gu = 5, s_add(), gz))
ASSERT(0x5F, rc)
ASSERT(0x50, (nu = 0x0F, s_sub(), gz))
ASSERT(0xF0, (gu = 3, s_mul(), gz))
ASSERT(0xF0, rc)
ASSERT(49, (rs = -7, gs = -7, s_smul(), gs))
ASSERT(49, rs)
ASSERT(48, (gu = 5, s_udiv(), gz))
ASSERT(48, rc)
ASSERT(0xF9, (rs = 49, gs = -7, s_sdiv(), gz))
ASSERT(-7, rs)
ASSERT(3, (gu = 9, s_umod(), gz))
ASSERT(3, rc)
ASSERT(0xFF, (rs = -7, gs = 3, s_smod(), gz))
ASSERT(-1, rs)
ASSERT(0xFE, (rs = -5, s_smodkm(), gz))
ASSERT(-2, rs)
ASSERT(0xC3, (rc = 0xC3, s_ident(), rc))
ASSERT(7, (rc = 200, gu = 9, nu = 3, a_udiv(), gz))                           /* 200/9 = 22, 22/3 */
ASSERT(22, rc)
ASSERT(2, (rs = -100, gs = -7, ns = 7, a_sdiv(), gs))                          /* -100/-7 = 14, 14/7 */
ASSERT(14, rs)
ASSERT(50, (rc = 23, nu = 5, gu = 150, a_umod(), gz))                         /* 23%5 = 3 */
ASSERT(3, rc)
ASSERT(-1, (rs = -100, gs = 9, ns = -3, a_smod()))                             /* -100%9 = -1 */
ASSERT(-1, rs)
ASSERT(15, (rc = 10, l_add0(5)))
ASSERT(15, l_add1(5))
ASSERT(0xFB, l_sub1(5))
ASSERT(10, rc)
ASSERT(0x04, (rb[0] = 0x0C, l_and1(0x37)))
ASSERT(0x0C, rb[0])
ASSERT(0xFA, (rc = 25, l_mul1(10)))
ASSERT(8, (rc = 25, l_udiv1(200)))
ASSERT(2, (rs = -7, l_smod1(100)))
ASSERT(-2, (rs = -7, l_smod1(-100)))
ASSERT(-7, rs)

ASSERT(15, ru.mid)
ASSERT(3, (gu = 4, bu_div_v(&ru)))
ASSERT(0x9F, rom_byte(&ru))
ASSERT(0x87, (gu = 3, bu_mod(&ru), rom_byte(&ru)))
ASSERT(1, (ru.mid = 13, bu_mod_v(&ru, 6)))
ASSERT(0x8F, rom_byte(&ru))
ASSERT(-3, rsf.s)
ASSERT(-1, (gs = 2, bs_div_v(&rsf)))
ASSERT(3, rsf.pad)
ASSERT(5, rsf.rest)
ASSERT(-1, rsf.s)
ASSERT(2, (rsf.s = -4, gs = -2, bs_div_v(&rsf)))
ASSERT(-1, (rsf.s = -3, gs = -2, bs_mod_v(&rsf)))
ASSERT(1, (rsf.s = 3, gs = -2, bs_mod_v(&rsf)))
ASSERT(-1, (rsf.s = -4, ns = 3, bs_mod_near(&rsf)))
ASSERT(1, (rsf.s = 3, ns = -2, bs_mod_near_u(&rsf), rsf.s))
ASSERT(0xA7, rom_byte(&rsf))                                                  /* pad 3, s 1, rest 5 */
ASSERT(1, (ro.a = 1, ro.b = 0, ro.c = 1, gu = 1, bo_xor_v(&ro)))
ASSERT(7, rom_byte(&ro) & 7)
ASSERT(3, (nu = 1, bo_add(&ro), rom_byte(&ro) & 7))
ASSERT(2, (gu = 1, bo_sub(&ro), rom_byte(&ro) & 7))
