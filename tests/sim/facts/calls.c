/* Calls and returns through the software stack: recursion, argument
   frames of 0 to 6 bytes, calls through pointers, results of every width. */
struct six { char a, b, c, d, e, f; };
/* Six different values, so a byte of the returned structure that lands in the wrong place shows up
   in the member read back. */
struct six g6 = {1, 2, 3, 4, 5, 6};
struct six r6;

/* n is needed again after the inner call returns, so each level keeps its own copy. 7! is 5040; 8!
   = 40320 still fits 16 unsigned bits, 9! does not. */
unsigned int fact(unsigned char n) { if (n <= 1) return 1; return n * fact(n - 1); }
unsigned int fib(unsigned char n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }
/* The sum builds up in the arguments: mixed(4, 1, 5) steps i from 1 to 5 and doubles l from 5 to
   80, giving 85. */
long mixed(char c, int i, long l) { if (c == 0) return l + i; return mixed(c - 1, i + 1, l * 2); }
/* r belongs to one activation and is multiplied only once the deeper calls have returned. */
long lfact(unsigned char n) { long r; if (n == 0) return 1; r = lfact(n - 1); return r * n; }

unsigned char none(void) { return 0x5A; }
unsigned char one(unsigned char a) { return a; }
unsigned char two(unsigned char a, unsigned char b) { return b; }
int three(unsigned char a, int b) { return b; }
long four(long a) { return a; }
/* The byte is widened without sign: 0xFE comes back as 254, not -2. */
int five(unsigned char a, long b) { return a; }
unsigned char six(int a, int b, int c) { return (unsigned char)(a + b + c); }

char c8(char x) { return x; }
int i16(int x) { return x; }
short long s24(short long x) { return x; }
long l32(long x) { return x; }
struct six get6(void) { return g6; }

unsigned char (*near_fp)(unsigned char) = one;
far unsigned char (*far_fp)(unsigned char);
unsigned char via_near(unsigned char v) { return near_fp(v); }
/* far_fp has no initializer, so it must be set before the call. */
unsigned char via_far(unsigned char v) { far_fp = one; return far_fp(v); }
/* The inner result is the argument of a second call through the same pointer: 5, 6, 7. */
int twice(int (*f)(int), int x) { return f(f(x)); }
int inc(int x) { return x + 1; }

ASSERT(1, fact(0))
ASSERT(1, fact(1))
ASSERT(120, fact(5))
ASSERT(5040, fact(7))
ASSERT(0, fib(0))
ASSERT(1, fib(1))
ASSERT(55, fib(10))
ASSERT(377, fib(14))
ASSERT(7, mixed(0, 2, 5))
ASSERT(85, mixed(4, 1, 5))
ASSERT(3628800, lfact(10))
ASSERT(0x5A, none())
ASSERT(0xA5, one(0xA5))
ASSERT(0x22, two(0x11, 0x22))
ASSERT(-2, three(1, -2))
ASSERT(-100000, four(-100000))
ASSERT(0xFE, five(0xFE, 0x12345678))
ASSERT(0x60, six(0x10, 0x20, 0x30))
ASSERT(-128, c8(-128))
ASSERT(-32768, i16(-32768))
ASSERT(-8388608, s24(-8388608))
ASSERT(0x7FFFFFFF, l32(0x7FFFFFFF))
ASSERT(6, (r6 = get6()).f)
ASSERT(1, r6.a)
ASSERT(0x33, via_near(0x33))
ASSERT(0x44, via_far(0x44))
ASSERT(7, twice(inc, 5))
