/* After -Oa+ data defaults to the access bank, but an overlay local lies in
   its function's activation record, in banked RAM: written without a range
   it is far, and the near globals beside it stay near. Run with -sco -Oa+
   (every local overlay) and -sco. */
char g = 5;
int gi = 1000;
char buf[4];
struct pair { char c; int v; };

char leaf(char x) { char t = x + 1; return t; }
char sum_array(char n) { char a[4]; char i, s = 0; for (i = 0; i < 4; i++) a[i] = n + i; for (i = 0; i < 4; i++) s += a[i]; return s; }
int member(int v) { struct pair p; p.c = g; p.v = v; return p.v + p.c; }
char through(char *p) { return *p + 1; }
char address(char v) { char a = v; char *q = &a; *q = *q * 2; return through(&a); }
long wide(long x) { long w = x; short long m = 0x123456; return w + m; }
char explicit_overlay(char v) { overlay char e = v; g = e; return e + g; }
int with_globals(int v) { int l = v; gi = gi + l; buf[1] = (char)l; return gi + buf[1]; }
char nested(char v) { char u = leaf(v); char w = leaf(u); return u * 10 + w; }

ASSERT(8, leaf(7))
ASSERT(46, sum_array(10))
ASSERT(305, member(300))
ASSERT(7, address(3))
ASSERT(1193047, wide(1))
ASSERT(-1193045, wide(-2386091))
ASSERT(14, explicit_overlay(7))
ASSERT(7, g)
ASSERT(1020, with_globals(10))
ASSERT(1010, gi)
ASSERT(10, buf[1])
ASSERT(34, nested(2))
