
/* Shows short-circuit evaluation: s keeps 0x55 when the assignment is skipped. */
unsigned char s;
unsigned char and_order(unsigned char a, unsigned char b) { s = 0x55; if (a && (s = b)) return 1; return 0; }
unsigned char or_order(unsigned char a, unsigned char b) { s = 0x55; if (a || (s = b)) return 1; return 0; }
