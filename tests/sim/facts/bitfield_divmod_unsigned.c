/* A signed bit-field divided and reduced by an unsigned byte: without
   integer promotion the field's value, sign-extended to a byte, is divided
   unsigned, as a signed char is by an unsigned char; the result is cut to
   the field's width and read back signed. In data and in program memory,
   through a pointer and in place. */
struct sf { unsigned char pad : 2; signed char s : 3; unsigned char rest : 3; };
struct sf s; rom struct sf rsf;
unsigned char gu;

signed char div_u(struct sf *p) { return p->s /= gu; }
signed char mod_u(struct sf *p) { return p->s %= gu; }
signed char rdiv_u(rom struct sf *p) { return p->s /= gu; }
signed char rmod_u(rom struct sf *p) { return p->s %= gu; }
signed char byte_div_u(signed char a) { a /= gu; return a; }
signed char gdiv_u(void) { return s.s /= gu; }
signed char gmod_u(void) { return s.s %= gu; }

ASSERT(84, (gu = 3, byte_div_u(-4)))                      /* 252 / 3 */
ASSERT(-4, (s.s = -4, gu = 3, div_u(&s)))                 /* 84 cut to 3 bits */
ASSERT(-4, s.s)
ASSERT(0, (s.s = -4, gu = 3, mod_u(&s)))                  /* 252 % 3 */
ASSERT(3, (s.s = -1, gu = 7, mod_u(&s)))                  /* 255 % 7 */
ASSERT(-3, (s.s = -3, gu = 1, div_u(&s)))
ASSERT(1, (s.s = -3, gu = 253, div_u(&s)))                /* 253 / 253 */
ASSERT(1, (s.s = 3, gu = 2, div_u(&s)))
ASSERT(-4, (rsf.s = -4, gu = 3, rdiv_u(&rsf)))
ASSERT(2, (rsf.s = -2, gu = 3, rmod_u(&rsf)))             /* 254 % 3 */
ASSERT(2, rsf.s)
ASSERT(-4, (s.s = -4, gu = 3, gdiv_u()))
ASSERT(3, (s.s = -1, gu = 7, gmod_u()))
