/* No ASSERT at all: a file that checks nothing must not pass. */
int nothing(void) { return 0; }
