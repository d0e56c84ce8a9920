/* Calls whose arguments are calls: nested several deep and in every
   argument position, with arguments of every width (8, 16, 24 and 32
   bits, signed and unsigned, data pointers, near and far program-memory
   pointers, float), to functions defined before their callers and after
   them (through a prototype), and across modules. The s-functions'
   parameters are written static: the traditional build stores each
   argument at the callee's alias instead of pushing it, the extended one
   takes them as auto. Under -scs and -sco every parameter here is static,
   under the default class only the s-functions', so a call with pushed
   arguments has calls with static ones among them and the other way
   round. */
unsigned char buf[4] = {10, 20, 30, 40};
rom unsigned char rbuf[4] = {1, 2, 3, 4};
unsigned char gk;

/* Defined before their callers. */
signed char sub8(signed char a, signed char b) { return a - b; }
unsigned char xor8(unsigned char a, unsigned char b) { return a ^ b; }
int sub16(int a, int b) { return a - b; }
unsigned int add16(unsigned int a, unsigned int b) { return a + b; }
short long sub24(short long a, short long b) { return a - b; }
unsigned short long add24(unsigned short long a, unsigned short long b) { return a + b; }
long sub32(long a, long b) { return a - b; }
unsigned long xor32(unsigned long a, unsigned long b) { return a ^ b; }
float subf(float a, float b) { return a - b; }
float mulf(float a, float b) { return a * b; }
unsigned char *step(unsigned char *p, unsigned char n) { return p + n; }
unsigned char at(unsigned char *p, unsigned char i) { return p[i]; }
unsigned char rat(const rom unsigned char *p, unsigned char i) { return p[i]; }
const far rom unsigned char *fstep(const far rom unsigned char *p, unsigned char n) { return p + n; }
unsigned char frat(const far rom unsigned char *p, unsigned char i) { return p[i]; }
long mix3(signed char a, unsigned int b, long c) { return c - (long)b * 3 + a; }
long six(unsigned char a, int b, unsigned short long c, unsigned long d, float e, unsigned char *p) { return (long)a - b + (long)c - (long)d + (long)e + p[0]; }

signed char ssub8(static signed char a, static signed char b) { return a - b; }
unsigned int sadd16(static unsigned int a, static unsigned int b) { return a + b; }
short long ssub24(static short long a, static short long b) { return a - b; }
long ssub32(static long a, static long b) { return a - b; }
float ssubf(static float a, static float b) { return a - b; }
unsigned char sat(static unsigned char *p, static unsigned char i) { return p[i]; }
long smix3(static signed char a, static unsigned int b, static long c) { return c - (long)b * 3 + a; }

/* Defined after their callers, at the end of the module. */
int late16(int a, int b);
unsigned long late32(unsigned char a, unsigned long b);
float latef(float a, signed char b);
long slate(static int a, static unsigned char b, static long c);

/* Defined in the next module; mod16 and smod8 call back into this one. */
long other(int a, long b);
unsigned char sother(static unsigned char a, static unsigned char b);
int mod16(int x);
unsigned char smod8(static unsigned char x);

/* Callers with locals beside the calls: a parameter read after the calls
   of its argument's callee, a local that holds a result across a call. */
int caller16(int x) { return late16(sub16(x, 1), late16(x, 2)) + x; }
long keep32(long x) { long t; t = sub32(x, 1); return sub32(t, ssub32(x, t)) + x; }
long mixall(signed char a, unsigned int b, long c) { return mix3(sub8(a, 1), add16(b, 2), sub32(c, 3)) - smix3(a, b, c); }
unsigned char reader(unsigned char i) { gk = at(step(buf, 1), i); return sat(step(buf, i), at(buf, 0) - 10); }

/* 8 bits: nested in the first, the second and both arguments, three deep. */
ASSERT(-1, sub8(sub8(5, 2), 4))                          /* (5-2)-4 */
ASSERT(1, sub8(4, sub8(5, 2)))
ASSERT(4, sub8(sub8(10, 3), sub8(5, 2)))
ASSERT(-128, sub8(sub8(0, 127), 1))                      /* -127-1 */
ASSERT(127, sub8(sub8(sub8(-128, 1), sub8(2, 1)), sub8(3, sub8(5, 1))))  /* (127-1)-(3-4) */
ASSERT(0xA5, xor8(xor8(0xF0, 0x0F), xor8(0x5A, 0x00)))   /* 0xFF ^ 0x5A */
ASSERT(0x12, xor8(0x12, xor8(xor8(0x34, 0x56), xor8(0x56, 0x34))))
ASSERT(6, ssub8(ssub8(10, 3), 1))
ASSERT(-6, ssub8(1, ssub8(10, 3)))
ASSERT(5, ssub8(ssub8(10, 3), ssub8(ssub8(4, 1), 1)))    /* 7 - 2 */
ASSERT(4, ssub8(sub8(10, 3), ssub8(sub8(4, 1), 0)))      /* static and pushed inside each other */
ASSERT(-1, sub8(ssub8(1, 2), sub8(ssub8(3, 2), ssub8(0, -1))))  /* -1 - (1 - 1) */

/* 16 bits. */
ASSERT(-32768, sub16(sub16(0, 32767), 1))
ASSERT(114, sub16(sub16(sub16(sub16(100, 1), 2), 3), sub16(10, sub16(20, sub16(30, 40)))))
ASSERT(0, add16(add16(0x8000, 0x7FFF), 1))              /* 0xFFFF + 1 wraps */
ASSERT(0x1234, add16(0x1000, add16(add16(0x200, 0x30), 4)))
ASSERT(0xFFFE, sadd16(sadd16(0xFFFF, 0xFFFF), sadd16(0, 0)))
ASSERT(0x0300, sadd16(add16(0x100, 0), sadd16(0x100, add16(0x80, 0x80))))
ASSERT(6, late16(late16(10, 1), 1))                      /* defined after: a - b - 1 */
ASSERT(4, caller16(3))                                   /* late16(2, 0) + 3 */

/* 24 bits. */
ASSERT(-8388608, sub24(sub24(0, 8388607), 1))
ASSERT(0x123456, add24(add24(0x100000, 0x020000), add24(0x3000, add24(0x400, 0x56))))
ASSERT(0, add24(add24(0x800000, 0x7FFFFF), 1))           /* wraps at 24 bits */
ASSERT(-3, ssub24(ssub24(1, 2), ssub24(4, 2)))
ASSERT(100000, ssub24(sub24(300000, 100000), ssub24(sub24(200000, 50000), 50000)))

/* 32 bits. */
ASSERT(-2147483647L - 1, sub32(sub32(0, 2147483647L), 1))
ASSERT(0x12345678, xor32(xor32(0x12000000, 0x00340000), xor32(0x5600, xor32(0x78, 0))))
ASSERT(0xFFFFFFFF, xor32(0x0F0F0F0F, xor32(0xF0F0F0F0, 0)))
ASSERT(-99999, ssub32(ssub32(1, 100000), ssub32(ssub32(5, 3), 2)))
ASSERT(199998, keep32(100000))                           /* 2x - 2 */
ASSERT(0x80000001, late32(late32(1, 0), 0x80000000))    /* defined after */

/* Floats. */
ASSERT(1, subf(mulf(subf(3.0f, 0.5f), 2.0f), subf(1.0f, mulf(0.25f, 2.0f))) == 4.5f)
ASSERT(1, mulf(mulf(mulf(1.5f, 2.0f), mulf(0.5f, 4.0f)), subf(0.0f, 1.0f)) == -6.0f)
ASSERT(1, ssubf(ssubf(10.0f, 2.5f), ssubf(ssubf(1.0f, 0.25f), 0.5f)) == 7.25f)
ASSERT(1, ssubf(subf(1.0f, 2.0f), mulf(ssubf(3.0f, 1.0f), 2.0f)) == -5.0f)
ASSERT(1, latef(latef(1.5f, 2), -1) == 2.0f)             /* defined after: 1.5 + 1 - 0.5 */

/* Pointers in data and in program memory. */
ASSERT(30, at(step(step(buf, 1), 1), 0))
ASSERT(40, at(step(buf, at(step(buf, 0), 0) - 9), xor8(3, 1)))   /* &buf[1], index 2 */
ASSERT(10, sat(step(buf, sat(buf, 0) - 10), sat(step(buf, 2), 0) - 30))
ASSERT(4, rat(rbuf, rat(rbuf, rat(rbuf, 1))))           /* rbuf[rbuf[2]] is rbuf[3] */
ASSERT(4, frat(fstep(fstep((const far rom unsigned char *)rbuf, 1), rat(rbuf, 0)), rat(rbuf, 0)))  /* rbuf[1 + 1 + 1] */
ASSERT(2, frat(fstep((const far rom unsigned char *)rbuf, xor8(frat((const far rom unsigned char *)rbuf, 2), 2)), 0))  /* rbuf[3 ^ 2] */
ASSERT(30, reader(2))                                    /* sat(&buf[2], 0) */
ASSERT(40, gk)                                           /* buf[1 + 2] */

/* Every argument position of a three-argument and a six-argument call,
   each width converted on its way in. */
ASSERT(-8, mix3(sub8(1, 2), add16(1, 2), sub32(5, 3)))  /* 2 - 9 - 1 */
ASSERT(-2, mix3(1, add16(1, 0), 0))                      /* 0 - 3 + 1 */
ASSERT(-4, mix3(sub8(0, 1), 1, 0))                       /* 0 - 3 - 1 */
ASSERT(100000, mix3(0, 0, sub32(100001, 1)))
ASSERT(-196603, mix3((signed char)mix3(1, 2, 3), (unsigned int)mix3(4, 5, 6), mix3(7, 8, 9)))  /* -8 - 3 * 65531 - 2 */
ASSERT(3, smix3(smix3(1, 0, 0), sadd16(0xFFFF, 0), sub32(0x30000, 1)))  /* 0x2FFFF - 3 * 0xFFFF + 1 */
ASSERT(-9, smix3(ssub8(0, 1), sadd16(1, sadd16(1, 0)), ssub32(0, 2)))  /* -2 - 6 - 1 */
ASSERT(-10, mixall(5, 7, 100))                           /* 74 - 84 */
ASSERT(37, six(xor8(1, 2), sub16(1, 3), add24(0x10000, 0), xor32(0x10000, 0), subf(2.5f, 0.5f), step(buf, 2)))  /* 3 + 2 + 65536 - 65536 + 2 + 30 */
ASSERT(1, six(0, 0, 0, 0, 0.0f, step(step(buf, 1), at(buf, 0) - 10)) == 20)
ASSERT(-3, six(1, 2, 3, 4, mulf(-2.0f, 2.0f), buf) + 1 - buf[0] + 2)

/* Across modules: a call into the next module whose arguments call this
   one and the other way round. */
ASSERT(-3, other(sub16(1, 2), sub32(3, 5)))              /* -1 + -2 */
ASSERT(98, other(mod16(100), other(0, 0)))               /* mod16 is x - 2 */
ASSERT(12, sother(xor8(1, 2), sother(2, smod8(2))))      /* 3 + (2 + (2 ^ 5)) */
ASSERT(40, mod16(sub16(late16(50, 5), 2)))
ASSERT(0x42, smod8(sother(smod8(0x40), ssub8(3, 1))))    /* (0x45 + 2) ^ 5 */

int late16(int a, int b) { return a - b - 1; }
unsigned long late32(unsigned char a, unsigned long b) { return b + a + 0; }
float latef(float a, signed char b) { return a + b * 0.5f; }
long slate(static int a, static unsigned char b, static long c) { return c - a + b; }
ASSERT(100013, slate(sub16(late16(3, 1), slate(1, 2, 3)), sat(buf, 0), ssub32(100000, slate(0, 0, 0))))
MODULE
/* The second module: its functions call back into the first, whose
   prototypes it declares. */
int sub16(int a, int b);
long sub32(long a, long b);
unsigned char xor8(unsigned char a, unsigned char b);
signed char ssub8(static signed char a, static signed char b);
int late16(int a, int b);

long other(int a, long b) { return a + b; }
unsigned char sother(static unsigned char a, static unsigned char b) { return a + b; }
int mod16(int x) { return sub16(x, late16(4, 1)) + 0; }
unsigned char smod8(static unsigned char x) { return xor8(x, ssub8(sub16(x, x) + 6, 1)); }
ASSERT(-2, other(mod16(sub16(1, 1)), sub32(other(1, 1), other(2, 0))))
