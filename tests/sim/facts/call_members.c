/* Members of the structures functions return, at every byte: 2, 3 and
   4-byte structures come back like 16, 24 and 32-bit integers, 5 and 6-byte
   ones as aggregates. Byte, word, short long and long members, read
   straight from the call, used in arithmetic, and through a function
   pointer. A 5-byte result that the second arm of ?: computes into a
   temporary (for a local, a pointer's target, an argument, a return); an
   array member of a 6-byte result, indexed. */
struct s2 { unsigned char a, b; };
struct s3 { unsigned char a, b, c; };
struct s4 { unsigned char a, b, c, d; };
struct s5 { unsigned char a, b, c, d, e; };
struct s6 { unsigned char a, b, c, d, e, f; };
struct w3 { unsigned char a; unsigned int w; };
struct w4 { unsigned int w_lo; unsigned int w_hi; };
struct m4 { unsigned char a; unsigned int w; unsigned char d; };
struct w5 { unsigned char a, b, c; unsigned int w; };
struct w6 { unsigned int x; unsigned int y; unsigned int z; };
struct t4 { unsigned char a; unsigned short long s; };
struct l5 { unsigned char a; unsigned long l; };

struct s2 make2(unsigned char x) { struct s2 t; t.a = x; t.b = x + 1; return t; }
struct t4 maket4(unsigned short long v) { struct t4 t; t.a = 0x31; t.s = v; return t; }
struct l5 makel5(unsigned long v) { struct l5 t; t.a = 0x41; t.l = v; return t; }
struct s3 make3(auto unsigned char x) { struct s3 t; t.a = x; t.b = x + 1; t.c = x + 2; return t; }
struct s4 make4(auto unsigned char x) { struct s4 t; t.a = x; t.b = x + 1; t.c = x + 2; t.d = x + 3; return t; }
struct s5 make5(unsigned char x) { struct s5 t; t.a = x; t.b = x + 1; t.c = x + 2; t.d = x + 3; t.e = x + 4; return t; }
struct s6 make6(unsigned char x) { struct s6 t; t.a = x; t.b = x + 1; t.c = x + 2; t.d = x + 3; t.e = x + 4; t.f = x + 5; return t; }
struct w3 makew3(unsigned int v) { struct w3 t; t.a = 0x11; t.w = v; return t; }
struct w4 makew4(unsigned int lo, unsigned int hi) { struct w4 t; t.w_lo = lo; t.w_hi = hi; return t; }
struct m4 makem4(unsigned int v) { struct m4 t; t.a = 0x21; t.w = v; t.d = 0x43; return t; }
struct w5 makew5(unsigned int v) { struct w5 t; t.a = 1; t.b = 2; t.c = 3; t.w = v; return t; }
struct w6 makew6(unsigned int v) { struct w6 t; t.x = v; t.y = v + 1; t.z = v + 2; return t; }

unsigned char r2a(unsigned char x) { return make2(x).a; }
unsigned char r2b(unsigned char x) { return make2(x).b; }
unsigned short long rt4(unsigned short long v) { return maket4(v).s; }
unsigned char rt4a(unsigned short long v) { return maket4(v).a; }
unsigned long rl5(unsigned long v) { return makel5(v).l; }
unsigned char r3a(unsigned char x) { return make3(x).a; }
unsigned char r3b(unsigned char x) { return make3(x).b; }
unsigned char r3c(unsigned char x) { return make3(x).c; }
unsigned char r4a(unsigned char x) { return make4(x).a; }
unsigned char r4b(unsigned char x) { return make4(x).b; }
unsigned char r4c(unsigned char x) { return make4(x).c; }
unsigned char r4d(unsigned char x) { return make4(x).d; }
unsigned char r5a(unsigned char x) { return make5(x).a; }
unsigned char r5b(unsigned char x) { return make5(x).b; }
unsigned char r5c(unsigned char x) { return make5(x).c; }
unsigned char r5d(unsigned char x) { return make5(x).d; }
unsigned char r5e(unsigned char x) { return make5(x).e; }
unsigned char r6a(unsigned char x) { return make6(x).a; }
unsigned char r6b(unsigned char x) { return make6(x).b; }
unsigned char r6c(unsigned char x) { return make6(x).c; }
unsigned char r6d(unsigned char x) { return make6(x).d; }
unsigned char r6e(unsigned char x) { return make6(x).e; }
unsigned char r6f(unsigned char x) { return make6(x).f; }
unsigned int rw3(unsigned int v) { return makew3(v).w; }
unsigned char rw3a(unsigned int v) { return makew3(v).a; }
unsigned int rw4lo(unsigned int lo, unsigned int hi) { return makew4(lo, hi).w_lo; }
unsigned int rw4hi(unsigned int lo, unsigned int hi) { return makew4(lo, hi).w_hi; }
unsigned int rm4w(unsigned int v) { return makem4(v).w; }
unsigned char rm4d(unsigned int v) { return makem4(v).d; }
unsigned int rw5(unsigned int v) { return makew5(v).w; }
unsigned int rw6y(unsigned int v) { return makew6(v).y; }
unsigned int rw6z(unsigned int v) { return makew6(v).z; }

/* The member in an expression and kept in a local. */
unsigned char sum4(unsigned char x) { return make4(x).a + make4(x).d; }
unsigned char kept4(unsigned char x) { unsigned char c; c = make4(x).c; return c; }
unsigned int sumw4(void) { return makew4(0x1234, 0x0101).w_hi + makew4(0x1111, 0x2222).w_lo; }

/* Through a function pointer, whose parameters are auto, as are those of
   the functions it points at, whatever the default class. */
struct s4 (*p4)(auto unsigned char) = make4;
struct s3 (*p3)(auto unsigned char) = make3;
unsigned char viap4c(unsigned char x) { return p4(x).c; }
unsigned char viap4d(unsigned char x) { return p4(x).d; }
unsigned char viap3c(unsigned char x) { return p3(x).c; }

ASSERT(0x05, r2a(0x05))
ASSERT(0x06, r2b(0x05))
ASSERT(0xA1B2C3, rt4(0xA1B2C3))
ASSERT(0x31, rt4a(0xA1B2C3))
ASSERT(0xDEADBEEF, rl5(0xDEADBEEF))
ASSERT(0x10, r3a(0x10))
ASSERT(0x11, r3b(0x10))
ASSERT(0x12, r3c(0x10))
ASSERT(0x20, r4a(0x20))
ASSERT(0x21, r4b(0x20))
ASSERT(0x22, r4c(0x20))
ASSERT(0x23, r4d(0x20))
ASSERT(0x30, r5a(0x30))
ASSERT(0x31, r5b(0x30))
ASSERT(0x32, r5c(0x30))
ASSERT(0x33, r5d(0x30))
ASSERT(0x34, r5e(0x30))
ASSERT(0x40, r6a(0x40))
ASSERT(0x41, r6b(0x40))
ASSERT(0x42, r6c(0x40))
ASSERT(0x43, r6d(0x40))
ASSERT(0x44, r6e(0x40))
ASSERT(0x45, r6f(0x40))
ASSERT(0xBEEF, rw3(0xBEEF))
ASSERT(0x11, rw3a(0xBEEF))
ASSERT(0x1234, rw4lo(0x1234, 0xABCD))
ASSERT(0xABCD, rw4hi(0x1234, 0xABCD))
ASSERT(0xCAFE, rm4w(0xCAFE))
ASSERT(0x43, rm4d(0xCAFE))
ASSERT(0x7788, rw5(0x7788))
ASSERT(0x1001, rw6y(0x1000))
ASSERT(0x1002, rw6z(0x1000))
ASSERT(0x63, sum4(0x30))
ASSERT(0x52, kept4(0x50))
ASSERT(0x1212, sumw4())
ASSERT(0x62, viap4c(0x60))
ASSERT(0x63, viap4d(0x60))
ASSERT(0x72, viap3c(0x70))

/* The first arm writes the temporary the second arm's call then fills: the
   call saves nothing there to put back over its result. */
struct s5 keep5;
struct s5 *to5;
unsigned char e5(struct s5 v) { return v.e; }
unsigned char arm5(unsigned char c, unsigned char x) {
    struct s5 t;
    keep5 = make5(1);
    t = c ? keep5 : make5(x);
    return t.e;
}
unsigned char arm5p(unsigned char c, unsigned char x) {
    struct s5 t;
    keep5 = make5(1);
    to5 = &t;
    *to5 = c ? keep5 : make5(x);
    return t.d;
}
unsigned char arm5arg(unsigned char c, unsigned char x) { keep5 = make5(1); return e5(c ? keep5 : make5(x)); }
struct s5 pick5(unsigned char c, unsigned char x) { keep5 = make5(1); return c ? keep5 : make5(x); }
ASSERT(0x44, arm5(0, 0x40))
ASSERT(0x05, arm5(1, 0x40))
ASSERT(0x43, arm5p(0, 0x40))
ASSERT(0x04, arm5p(1, 0x40))
ASSERT(0x54, arm5arg(0, 0x50))
ASSERT(0x05, arm5arg(1, 0x50))
ASSERT(0x64, pick5(0, 0x60).e)
ASSERT(0x05, pick5(1, 0x60).e)

/* An array member of a returned structure, indexed: its bytes are read
   through a pointer into the temporary the result was copied to. */
struct a6 { unsigned char v[6]; };
struct a6 makea6(unsigned char x) {
    struct a6 t;
    unsigned char i;
    for (i = 0; i != 6; i++) t.v[i] = x + i;
    return t;
}
unsigned char ida6(unsigned char x, unsigned char i) { return makea6(x).v[i]; }
unsigned char ida6two(unsigned char i) { return makea6(0x10).v[i] + makea6(0x20).v[5 - i]; }
ASSERT(0x70, ida6(0x70, 0))
ASSERT(0x75, ida6(0x70, 5))
ASSERT(0x35, ida6two(0))
ASSERT(0x35, ida6two(4))
