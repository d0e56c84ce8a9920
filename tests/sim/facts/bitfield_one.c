/* One-bit fields changed by + - ^ & | with 0 and 1 through a pointer, the
   value unused and used, the same on a global as the control, and on
   structures in the frame and in access RAM. A field changed in place must
   change the structure's own byte, not a copy of it. */
struct one { unsigned a : 1; unsigned b : 1; unsigned c : 1; } g, h;
unsigned char r;

/* The fields are the low three bits of the structure's byte. */
unsigned char bits(struct one *f) { return *(unsigned char *)f & 7; }
void set(struct one *f, unsigned char v) { *(unsigned char *)f = v; }

/* Through a pointer, the value unused. */
void p_sub1(struct one *f) { f->b -= 1; }
void p_sub0(struct one *f) { f->b -= 0; }
void p_add1(struct one *f) { f->b += 1; }
void p_add0(struct one *f) { f->b += 0; }
void p_xor1(struct one *f) { f->b ^= 1; }
void p_xor0(struct one *f) { f->b ^= 0; }
void p_and1(struct one *f) { f->b &= 1; }
void p_and0(struct one *f) { f->b &= 0; }
void p_or1(struct one *f) { f->b |= 1; }
void p_or0(struct one *f) { f->b |= 0; }
void p_sub3(struct one *f) { f->c -= 3; }

/* Through a pointer, the value used. */
unsigned char v_sub1(struct one *f) { return f->b -= 1; }
unsigned char v_sub0(struct one *f) { return f->b -= 0; }
unsigned char v_add1(struct one *f) { return f->b += 1; }
unsigned char v_xor1(struct one *f) { return f->b ^= 1; }
unsigned char v_and0(struct one *f) { return f->b &= 0; }
unsigned char v_or1(struct one *f) { return f->b |= 1; }

/* On a global. */
void g_sub1(void) { g.b -= 1; }
void g_sub0(void) { g.b -= 0; }
void g_add1(void) { g.b += 1; }
void g_xor1(void) { g.b ^= 1; }
void g_and0(void) { g.b &= 0; }
void g_or1(void) { g.b |= 1; }
unsigned char gv_sub1(void) { return g.b -= 1; }
unsigned char gv_add1(void) { return g.b += 1; }
unsigned char gv_xor1(void) { return g.b ^= 1; }

/* In the frame, at offset 0 and beyond it, and in access RAM. */
#pragma udata access fast
near struct one nf;
#pragma udata
unsigned char l_mix0(unsigned char v) { struct one f; set(&f, v); f.b -= 1; f.c += 1; f.a ^= 1; return bits(&f); }
unsigned char l_mix1(unsigned char v) { unsigned char z; struct one f; z = 0; set(&f, v); f.b -= 1; f.c += 1; f.a ^= 1; return bits(&f) + z; }
unsigned char l_set(unsigned char v) { struct one f; set(&f, v); f.b &= 0; f.c |= 1; f.a -= 3; return bits(&f); }
unsigned char l_keep(unsigned char v) { struct one f; set(&f, v); f.b += 0; f.c -= 2; f.a |= 0; f.a &= 1; return bits(&f); }
unsigned char lv_xor1(unsigned char v) { struct one f; set(&f, v); return f.b ^= 1; }
unsigned char lv_sub1(unsigned char v) { unsigned char z; struct one f; z = 0; set(&f, v); return (f.c -= 1) + z; }
void n_mix(void) { nf.b -= 1; nf.a ^= 1; nf.c |= 1; }
unsigned char nv_add1(void) { return nf.b += 1; }

ASSERT(7, (set(&h, 5), p_sub1(&h), bits(&h)))
ASSERT(5, (p_sub1(&h), bits(&h)))
ASSERT(5, (p_sub0(&h), bits(&h)))
ASSERT(7, (p_add1(&h), bits(&h)))
ASSERT(5, (p_add1(&h), bits(&h)))
ASSERT(5, (p_add0(&h), bits(&h)))
ASSERT(7, (p_xor1(&h), bits(&h)))
ASSERT(7, (p_xor0(&h), bits(&h)))
ASSERT(7, (p_and1(&h), bits(&h)))
ASSERT(5, (p_and0(&h), bits(&h)))
ASSERT(5, (p_or0(&h), bits(&h)))
ASSERT(7, (p_or1(&h), bits(&h)))
ASSERT(3, (p_sub3(&h), bits(&h)))
ASSERT(0, (set(&h, 2), p_sub1(&h), bits(&h)))
ASSERT(2, (p_sub1(&h), bits(&h)))
ASSERT(1, (set(&h, 0), v_sub1(&h)))
ASSERT(2, bits(&h))
ASSERT(1, v_sub0(&h))
ASSERT(0, v_add1(&h))
ASSERT(0, bits(&h))
ASSERT(1, v_xor1(&h))
ASSERT(2, bits(&h))
ASSERT(0, v_and0(&h))
ASSERT(1, v_or1(&h))
ASSERT(2, bits(&h))
ASSERT(2, (set(&g, 0), g_sub1(), bits(&g)))
ASSERT(2, (g_sub0(), bits(&g)))
ASSERT(0, (g_add1(), bits(&g)))
ASSERT(2, (g_xor1(), bits(&g)))
ASSERT(0, (g_and0(), bits(&g)))
ASSERT(2, (g_or1(), bits(&g)))
ASSERT(0, gv_sub1())
ASSERT(1, gv_add1())
ASSERT(0, gv_xor1())
ASSERT(0, bits(&g))
ASSERT(0, (set(&g, 5), p_sub1(&g), bits(&g) - 7))
ASSERT(5, l_mix0(2))
ASSERT(2, l_mix0(5))
ASSERT(5, l_mix1(2))
ASSERT(2, l_mix1(5))
ASSERT(4, l_set(3))
ASSERT(5, l_set(6))
ASSERT(5, l_keep(5))
ASSERT(2, l_keep(2))
ASSERT(1, lv_xor1(0))
ASSERT(0, lv_xor1(2))
ASSERT(1, lv_sub1(0))
ASSERT(0, lv_sub1(4))
ASSERT(5, (set(&nf, 2), n_mix(), bits(&nf)))
ASSERT(1, nv_add1())
ASSERT(7, bits(&nf))
