/* With -scs every local without a class is static: a counter keeps its
   value from call to call, its initial value given once. */
char count(void) { char n = 0; n++; return n; }
int total(int x) { int sum = 0; sum += x; return sum; }

ASSERT(1, count())
ASSERT(2, count())
ASSERT(3, count())
ASSERT(5, total(5))
ASSERT(12, total(7))
