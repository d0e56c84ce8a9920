/* Static parameters: the caller stores each argument at the callee's alias
   and pushes nothing; an argument that calls the same function is
   evaluated before any alias of the outer call is stored. */
char h(static char a, static char b) { return a + b; }
char sub(static char a, static char b) { return a - b; }

ASSERT(11, h(5, 6))
ASSERT(6, h(h(1, 2), 3))
ASSERT(9, h(4, h(2, 3)))
ASSERT(10, h(h(1, 2), h(3, 4)))
ASSERT(-1, sub(h(1, 1), 3))
ASSERT(1, sub(3, h(1, 1)))
