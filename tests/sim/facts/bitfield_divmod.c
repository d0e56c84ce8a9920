/* x /= y and x %= y of bit-fields reached through a pointer: unsigned and
   signed fields at bit 0, inside the byte and at its top, the byte-wide
   field, divisors in banked and access RAM and in the frame, the value used
   and unused. Bits around the field keep their values; the value of the
   assignment is the field's new value, sign-extended for a signed field. */
struct uf { unsigned char lo : 3; unsigned char mid : 4; unsigned char top : 1; };
struct sf { unsigned char pad : 2; signed char s : 3; unsigned char rest : 3; };
struct hi { unsigned char low : 5; signed char h : 3; };
struct w8 { unsigned char pad; unsigned char all : 8; };
unsigned char gu; signed char gs;
#pragma udata access fast
near unsigned char nu; near signed char ns;
#pragma udata
struct uf u; struct sf s; struct hi h; struct w8 w;

unsigned char byte_of(void *p) { return *(unsigned char *)p; }
void set_byte(void *p, unsigned char v) { *(unsigned char *)p = v; }

/* Unsigned fields, by a banked global. */
void mid_div(struct uf *p) { p->mid /= gu; }
unsigned char mid_div_v(struct uf *p) { return p->mid /= gu; }
void mid_mod(struct uf *p) { p->mid %= gu; }
unsigned char mid_mod_v(struct uf *p) { return p->mid %= gu; }
unsigned char lo_div_v(struct uf *p) { return p->lo /= gu; }
unsigned char lo_mod_v(struct uf *p) { return p->lo %= gu; }
unsigned char all_div_v(struct w8 *p) { return p->all /= gu; }
unsigned char all_mod_v(struct w8 *p) { return p->all %= gu; }
/* By a frame variable, an access-RAM global and a constant. */
unsigned char mid_mod_arg(struct uf *p, unsigned char y) { return p->mid %= y; }
unsigned char mid_div_near(struct uf *p) { return p->mid /= nu; }
unsigned char mid_mod_k(struct uf *p) { return p->mid %= 3; }
unsigned char mid_div_k(struct uf *p) { return p->mid /= 5; }

/* Signed fields, by a banked global. */
void s_div(struct sf *p) { p->s /= gs; }
signed char s_div_v(struct sf *p) { return p->s /= gs; }
void s_mod(struct sf *p) { p->s %= gs; }
signed char s_mod_v(struct sf *p) { return p->s %= gs; }
signed char h_div_v(struct hi *p) { return p->h /= gs; }
signed char h_mod_v(struct hi *p) { return p->h %= gs; }
/* By an access-RAM global, a frame variable and constants. */
signed char s_mod_near(struct sf *p) { return p->s %= ns; }
signed char s_div_near(struct sf *p) { return p->s /= ns; }
signed char s_mod_arg(struct sf *p, signed char y) { return p->s %= y; }
signed char s_div_arg(struct sf *p, signed char y) { signed char r; r = (p->s /= y); return r; }
signed char s_mod_k(struct sf *p) { return p->s %= 3; }
signed char s_mod_km(struct sf *p) { return p->s %= -3; }
signed char s_div_km(struct sf *p) { return p->s /= -2; }

/* Unsigned: the field and the bits around it. */
ASSERT(0x9F, (set_byte(&u, 0xFF), gu = 4, mid_div(&u), byte_of(&u)))       /* 15/4 = 3 */
ASSERT(3, (set_byte(&u, 0xFF), gu = 4, mid_div_v(&u)))
ASSERT(0x9F, (set_byte(&u, 0xFF), gu = 4, mid_div_v(&u), byte_of(&u)))
ASSERT(0x3E, (set_byte(&u, 0x7E), gu = 2, mid_div(&u), byte_of(&u)))       /* 15/2 = 7 */
ASSERT(0x87, (set_byte(&u, 0xFF), gu = 20, mid_div(&u), byte_of(&u)))      /* 15/20 = 0 */
ASSERT(15, (set_byte(&u, 0x78), gu = 1, mid_div_v(&u)))
ASSERT(0x95, (set_byte(&u, 0xE5), gu = 5, mid_mod(&u), byte_of(&u)))       /* 12%5 = 2 */
ASSERT(2, (set_byte(&u, 0xE5), gu = 5, mid_mod_v(&u)))
ASSERT(0, (set_byte(&u, 0x78), gu = 15, mid_mod_v(&u)))
ASSERT(0, byte_of(&u))
ASSERT(9, (set_byte(&u, 0x48), gu = 200, mid_mod_v(&u)))
ASSERT(2, (set_byte(&u, 0xFD), gu = 2, lo_div_v(&u)))
ASSERT(0xFA, byte_of(&u))
ASSERT(1, (set_byte(&u, 0xF8 | 7), gu = 3, lo_mod_v(&u)))
ASSERT(0xF9, byte_of(&u))
ASSERT(85, (w.pad = 0x11, w.all = 0xFF, gu = 3, all_div_v(&w)))
ASSERT(85, w.all)
ASSERT(0x11, w.pad)
ASSERT(55, (w.all = 255, gu = 100, all_mod_v(&w)))
ASSERT(55, w.all)
ASSERT(2, (set_byte(&u, 0x70), mid_mod_arg(&u, 6)))                           /* 14%6 */
ASSERT(0x10, byte_of(&u))
ASSERT(7, (set_byte(&u, 0x78), nu = 2, mid_div_near(&u)))
ASSERT(1, (set_byte(&u, 0x3A), mid_mod_k(&u)))                                /* 7%3 */
ASSERT(0x0A, byte_of(&u))
ASSERT(2, (set_byte(&u, 0xD8), mid_div_k(&u)))                                /* 11/5 */

/* Signed: a negative field is divided as negative; remainders take the
   dividend's sign, whatever the divisor's. */
ASSERT(-1, (s.pad = 3, s.s = -3, s.rest = 5, gs = 2, s_div_v(&s)))
ASSERT(-1, s.s)
ASSERT(3, s.pad)
ASSERT(5, s.rest)
ASSERT(1, (s.s = -3, gs = -2, s_div_v(&s)))
ASSERT(-4, (s.s = -4, gs = 1, s_div_v(&s)))
ASSERT(-2, (s.s = -4, gs = 2, s_div_v(&s)))
ASSERT(2, (s.s = -4, gs = -2, s_div_v(&s)))
ASSERT(-1, (s.s = 3, gs = -3, s_div_v(&s)))
ASSERT(0, (s.s = -3, gs = 5, s_div(&s), s.s))
ASSERT(0xE3, (set_byte(&s, 0xE3 | (2 << 2)), gs = 3, s_div(&s), byte_of(&s)))  /* 2/3 = 0 */
ASSERT(-1, (s.s = -3, gs = 2, s_mod_v(&s)))
ASSERT(-1, (s.s = -3, gs = -2, s_mod_v(&s)))
ASSERT(1, (s.s = 3, gs = -2, s_mod_v(&s)))
ASSERT(0, (s.s = -4, gs = -2, s_mod_v(&s)))
ASSERT(-3, (s.s = -3, gs = -4, s_mod_v(&s)))
ASSERT(-1, (s.pad = 1, s.s = -4, s.rest = 6, gs = 3, s_mod(&s), s.s))
ASSERT(1, s.pad)
ASSERT(6, s.rest)
ASSERT(-2, (h.low = 0x15, h.h = -4, gs = 2, h_div_v(&h)))
ASSERT(0x15, h.low)
ASSERT(-2, h.h)
ASSERT(-1, (h.h = -3, gs = -2, h_mod_v(&h)))
ASSERT(3, (h.h = 3, gs = 100, h_mod_v(&h)))
ASSERT(0x15, h.low)
ASSERT(-1, (s.s = -3, ns = -2, s_mod_near(&s)))
ASSERT(1, (s.s = 3, ns = -2, s_mod_near(&s)))
ASSERT(-1, (s.s = -3, ns = 3, s_div_near(&s)))
ASSERT(-2, (s.s = -2, s_mod_arg(&s, -3)))
ASSERT(2, (s.s = 2, s_mod_arg(&s, -3)))
ASSERT(2, (s.s = -4, s_div_arg(&s, -2)))
ASSERT(2, s.s)
ASSERT(-1, (s.s = -4, s_mod_k(&s)))
ASSERT(-1, (s.s = -4, s_mod_km(&s)))
ASSERT(1, (s.s = 1, s_mod_km(&s)))
ASSERT(-1, (s.s = 3, s_div_km(&s)))
ASSERT(2, (s.s = -4, s_div_km(&s)))
