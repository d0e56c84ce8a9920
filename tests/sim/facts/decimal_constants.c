/* A decimal constant from 2147483648 to 4294967295 is unsigned long, as a
   hexadecimal one of that value is, and so is a constant with an l suffix
   beyond the signed long's range: it compares, divides and converts as an
   unsigned value, folded in constant expressions and against variables.
   2147483647 and below stay signed long. */
long one = 1;
unsigned char two = 2;
unsigned char seven = 7;

/* An array's size of -1 would be refused. */
char positive[3000000000 > 2147483647 ? 1 : -1];

unsigned long big(void) { return 3000000000; }

ASSERT(0, 3000000000 < 0)
ASSERT(1, 3000000000 > 2147483647)
ASSERT(1, 4294967295 > 0)
ASSERT(1, 4294967295 == 0xFFFFFFFF)
ASSERT(1, sizeof positive)
ASSERT(4, sizeof 3000000000)
ASSERT(4, sizeof 2147483648)
ASSERT(4, sizeof(4294967295))
/* -2147483648 negates an unsigned long 2147483648; the signed long's
   least value is written -2147483647 - 1. */
ASSERT(0, -2147483648 < 0)
ASSERT(1, -2147483648 == 2147483648)
ASSERT(1, -2147483647 - 1 < 0)
/* Against -1: a signed long stays above it, an unsigned long meets
   4294967295. */
ASSERT(1, 2147483647 > -1)
ASSERT(0, 2147483648 > -1)
ASSERT(1, 2147483647L > -1)
ASSERT(0, 3000000000L < 0)
ASSERT(0, 0x80000000L < 0)
/* Arithmetic folded and at run time. */
ASSERT(1500000000, 3000000000 / 2)
ASSERT(1333333333, 4000000000 / 3)
ASSERT(4, 3000000000 % 7)
ASSERT(1, 4294967295 + 1 == 0)
ASSERT(1500000000, 3000000000 / two)
ASSERT(4, 3000000000 % seven)
ASSERT(1, 3000000001 % two)
ASSERT(1, one < 3000000000)
ASSERT(0, one > 2147483648)
ASSERT(1500000000, big() / two)
ASSERT(1, 3000000000 > 0.5)
