/* The token ## makes stays apart from the replacement list's token after
   it where the two would read as one: 60 Q(+,)j is 60 + +j (not 60 ++ j,
   which does not compile), 5 M(-,)1 is 5 - -1. */
#define Q(A, B) A ## B+
#define M(a, b) a ## b-
unsigned char j = 1;

ASSERT(61, 60 Q(+,)j)
ASSERT(61, 60 Q(,+)j)
ASSERT(6, 5 M(-,)1)
ASSERT(61, 60 M(-,)j)
