/* A null pointer constant written (void *)0, as the usual NULL is, is a
   false condition, in an if with and without else and in a ?: folded into
   an initialiser. */
#define NULL ((void *)0)
unsigned char folded = NULL ? 1 : 2;

unsigned char if_null(void) { if (NULL) return 1; return 2; }
unsigned char if_else_null(void) { if (NULL) return 1; else return 2; }

ASSERT(2, if_null())
ASSERT(2, if_else_null())
ASSERT(2, folded)
