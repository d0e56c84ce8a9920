/* A null pointer constant written (void *)0, as the usual NULL is, stands
   for a null pointer of any kind: assigned to pointers to const and
   volatile data, into program memory near and far and to functions;
   passed to prototyped parameters, returned, an arm of ?:, an initialiser,
   compared with, and as a condition, where it is false. Each pointer is
   made non-null first, so a null one afterwards was written. The far
   pointer far_one has only its top byte set: a null cut to 16 bits, or a
   far pointer cut to 16 bits on its way, would look like it. */
#define NULL ((void *)0)
char c = 1;
const char cc = 2;
rom char rc = 3;
const char *q;
volatile char *vq;
rom char *rq;
near rom char *nrq;
far rom char *frq;
const far rom char *cfrq;
far rom char *far_one = (far rom char *)0x10000;
void fn(void) { c = 4; }
void (*fp)(void);
const char *init_q = NULL;
far rom char *init_frq = NULL;
unsigned char folded = NULL ? 1 : 2;

long take_q(const char *p) { return (long)p; }
long take_frq(far rom char *p) { return (long)p; }
long take_fp(void (*p)(void)) { return (long)p; }
const char *ret_q(void) { return NULL; }
far rom char *ret_frq(void) { return NULL; }
const char *pick_q(unsigned char k) { const char *r; r = k ? NULL : &cc; return r; }
far rom char *pick_far(unsigned char k) { far rom char *r; r = k ? NULL : far_one; return r; }
far rom char *pick_far2(unsigned char k) { far rom char *r; r = k ? far_one : NULL; return r; }
long local_far(void) { far rom char *p = NULL; return (long)p; }
unsigned char if_null(void) { if (NULL) return 1; return 2; }
unsigned char if_else_null(void) { if (NULL) return 1; else return 2; }

ASSERT(0, (q = &cc, q = NULL, (long)q))
ASSERT(0, (vq = &c, vq = NULL, (long)vq))
ASSERT(0, (rq = &rc, rq = NULL, (long)rq))
ASSERT(0, (nrq = &rc, nrq = NULL, (long)nrq))
ASSERT(0, (frq = far_one, frq = NULL, (long)frq))
ASSERT(0, (cfrq = far_one, cfrq = NULL, (long)cfrq))
ASSERT(0, (fp = fn, fp = NULL, (long)fp))
ASSERT(1, (fp = fn, fp != NULL))
ASSERT(0, take_q(NULL))
ASSERT(65536, take_frq(far_one))
ASSERT(0, take_frq(NULL))
ASSERT(0, take_fp(NULL))
ASSERT(0, (long)ret_q())
ASSERT(0, (long)ret_frq())
ASSERT(0, (long)pick_q(1))
ASSERT(1, pick_q(0) == &cc)
ASSERT(0, (long)pick_far(1))
ASSERT(65536, (long)pick_far(0))
ASSERT(65536, (long)pick_far2(1))
ASSERT(0, (long)pick_far2(0))
ASSERT(0, (long)init_q)
ASSERT(0, (long)init_frq)
ASSERT(0, local_far())
ASSERT(1, (frq = NULL, frq == NULL))
ASSERT(0, (frq = far_one, frq == NULL))
ASSERT(0, (frq = far_one, NULL == frq))
ASSERT(1, (frq = far_one, NULL != frq))
ASSERT(1, (q = NULL, NULL == q))
ASSERT(1, (fp = NULL, NULL == fp))
ASSERT(2, if_null())
ASSERT(2, if_else_null())
ASSERT(2, folded)
