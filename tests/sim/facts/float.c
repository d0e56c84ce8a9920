/* Float arithmetic, comparisons and conversions between float and every
   integer width and sign, checked against single precision. */
float g = 1.5f, h = 2.25f;
float add(float a, float b) { return a + b; }
float sub(float a, float b) { return a - b; }
float mul(float a, float b) { return a * b; }
float dv(float a, float b) { return a / b; }
int lt(float a, float b) { return a < b; }
int gt(float a, float b) { return a > b; }
int eq(float a, float b) { return a == b; }
/* A float used as a condition is true when it compares unequal to zero, so 1.5f returns 1 and 0.0f
   falls through to return 0. */
int nz(float a) { if (a) return 1; return 0; }
/* The sum, difference and product of 1.5 and 2.25 are exact in single precision, so == is a fair
   check. The quotient is not exact, so it is compared with the same division written in constants. */
ASSERT(1, add(g, h) == 3.75f)
ASSERT(1, sub(g, h) == -0.75f)
ASSERT(1, mul(g, h) == 3.375f)
ASSERT(1, dv(g, h) == 1.5f / 2.25f)
ASSERT(1, lt(g, h))
ASSERT(0, gt(g, h))
ASSERT(1, eq(g, 1.5f))
ASSERT(1, nz(g))
ASSERT(0, nz(0.0f))
unsigned char uc = 200; signed char sc = -100; int si = -1234; unsigned int ui = 50000;
/* Each value needs its full width: -100000 does not fit in 16 bits, and 16000000 lies above
   8388607, the largest signed 24-bit value. */
short long s24 = -100000; unsigned short long u24 = 16000000;
long sl = -123456; unsigned long ul = 4000000000UL;
float f = -3.75f, big = 3000000000.0f;
float fq(float a, float b) { float c; c = b; return a / c; }
float fm(float a, float b) { float c; float d; c = b; d = a * c; return d; }
float fd0(float a) { float c; float d; c = a; d = 2.0f; return (a + 1.0f) / c; }
/* Conversion to an integer drops the fraction, rounding toward zero: 200.9f gives 200 and -100.9f
   gives -100 in c8s. The truncated value must fit the return type, as C leaves other cases
   undefined. */
unsigned char c8u(float x) { return x; }
signed char c8s(float x) { return x; }
unsigned int c16u(float x) { return x; }
int c16s(float x) { return x; }
unsigned short long c24u(float x) { return x; }
short long c24s(float x) { return x; }
unsigned long c32u(float x) { return x; }
long c32s(float x) { return x; }
float f8u(unsigned char x) { return x; }
float f8s(signed char x) { return x; }
float f16u(unsigned int x) { return x; }
float f16s(int x) { return x; }
float f24u(unsigned short long x) { return x; }
float f24s(short long x) { return x; }
/* A 32-bit integer can have more significant bits than the 24 a float holds, so larger values may
   be rounded. 4000000000 is a multiple of 256 and converts exactly. */
float f32u(unsigned long x) { return x; }
float f32s(long x) { return x; }
int le(float a, float b) { return a <= b; }
int ge(float a, float b) { return a >= b; }
/* The two zeros differ in their sign bit but compare equal, so ne(-0.0f, 0.0f) must be 0. */
int ne(float a, float b) { return a != b; }
ASSERT(1, fq(3.0f, 4.0f) == 0.75f)
ASSERT(1, fm(3.0f, -4.0f) == -12.0f)
ASSERT(1, fd0(3.0f) == 4.0f / 3.0f)
ASSERT(200, c8u(200.9f))
ASSERT(-100, c8s(-100.9f))
ASSERT(50000, c16u(50000.5f))
ASSERT(-1234, c16s(-1234.99f))
ASSERT(16000000, c24u(16000000.0f))
ASSERT(-100000, c24s(-100000.0f))
ASSERT(3000000000, c32u(big))
ASSERT(-123456, c32s(-123456.5f))
ASSERT(0, c16s(0.5f))
ASSERT(1, f8u(uc) == 200.0f)
ASSERT(1, f8s(sc) == -100.0f)
ASSERT(1, f16u(ui) == 50000.0f)
ASSERT(1, f16s(si) == -1234.0f)
ASSERT(1, f24u(u24) == 16000000.0f)
ASSERT(1, f24s(s24) == -100000.0f)
ASSERT(1, f32u(ul) == 4000000000.0f)
ASSERT(1, f32s(sl) == -123456.0f)
ASSERT(1, f32s(16777217) == 16777216.0f)   /* rounds to single precision */
ASSERT(1, (float)uc == 200.0f)
ASSERT(-3, (int)f)
ASSERT(1, le(1.0f, 1.0f))
ASSERT(0, le(2.0f, 1.0f))
ASSERT(1, ge(1.0f, 1.0f))
ASSERT(0, ge(-2.0f, 1.0f))
ASSERT(1, ne(1.0f, 2.0f))
ASSERT(0, ne(-0.0f, 0.0f))
