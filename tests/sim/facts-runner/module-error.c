/* The runner's own check: the module after the MODULE line does not
   compile (line 6), and the failure says so with that line. */
int twice(int x);
ASSERT(4, twice(2))
MODULE
int twice(int x) { return x + }
