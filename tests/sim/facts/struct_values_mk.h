/* The structure of FACT_SIZE bytes (the names tagged FACT_TAG) that the
   headers of structure values share, T: a byte x and, from 2 bytes on,
   the array b; and mk(s), which makes the bytes s, s + 16, s + 32 ... of
   one. T and F stay defined: the header that includes this one undefines
   them with what it was given. */
#include "fact_names.h"
#define T FACT_NAME(FACT_TAG, _t)
#define F(name) FACT_NAME(FACT_TAG, _##name)
typedef struct {
    unsigned char x;
#if FACT_SIZE > 1
    unsigned char b[FACT_SIZE - 1];
#endif
} T;

T F(mk)(auto unsigned char seed) {
    T t;
    unsigned char *q;
    unsigned char i;
    q = (unsigned char *)&t;
    for (i = 0; i != FACT_SIZE; i++) q[i] = seed + 16 * i;
    return t;
}
