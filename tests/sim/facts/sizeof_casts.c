/* sizeof and __builtin_ittype of a cast see the cast's type, never the
   array its operand decayed from: a pointer's size, or the integer's
   (__builtin_ittype 33 for a pointer of 2 bytes, 17 for an unsigned int).
   a - 0 is the array itself, as x - 0 is x; a + 0 is a pointer. */
struct S8 { unsigned char v[8]; };
struct S8 g;
unsigned char a[8];
rom unsigned char ra[8];
ASSERT(2, sizeof((unsigned char *)g.v))
ASSERT(2, sizeof((unsigned char *)a))
ASSERT(2, sizeof((const unsigned char *)a))
ASSERT(2, sizeof((unsigned int *)a))
ASSERT(2, sizeof((unsigned int)a))
ASSERT(4, sizeof((unsigned long)a))
ASSERT(2, sizeof((rom unsigned int *)ra))
ASSERT(3, sizeof((far rom unsigned char *)ra))
ASSERT(33, __builtin_ittype((unsigned char *)a))
ASSERT(17, __builtin_ittype((unsigned int)a))
ASSERT(8, sizeof(a - 0))
ASSERT(2, sizeof(a + 0))
ASSERT(8, sizeof(ra - 0))
