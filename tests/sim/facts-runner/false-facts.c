/* The runner's own check: lines 3 and 4 do not hold, line 5 is malformed. */
unsigned char three(void) { return 3; }
ASSERT(4, three() + 2)
ASSERT(-1, (unsigned char)255)
ASSERT(1, three(
ASSERT(3, three()) // holds
