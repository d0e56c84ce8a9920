
/* Reports bit tests on globals and parameters as 1 or 0, with plain, negated and doubly negated
   conditions, and uses such tests to end loops. */
unsigned char gb;
#pragma udata access fast
near unsigned char ga;
#pragma udata
unsigned char a20(unsigned char x) { ga = x; if (ga & 0x20) return 1; return 0; }
unsigned char na80(unsigned char x) { ga = x; if (!(ga & 0x80)) return 1; return 0; }
unsigned char b01(unsigned char x) { gb = x; if (gb & 0x01) return 1; return 0; }
unsigned char nb40(unsigned char x) { gb = x; if (!(gb & 0x40)) return 1; return 0; }
unsigned char s08(unsigned char x) { if (x & 0x08) return 1; return 0; }
unsigned char ns04(unsigned char x) { if (!(x & 0x04)) return 1; return 0; }
unsigned char dd02(unsigned char x) { if (!!(x & 0x02)) return 1; return 0; }
unsigned char ddb80(unsigned char x) { gb = x; if (!!(gb & 0x80)) return 1; return 0; }
/* Either bit suffices: 0x10, 0x20 and 0x30 all give 1. */
unsigned char two30(unsigned char x) { if (x & 0x30) return 1; return 0; }
/* The masked value is zero for every x, so the result is 0. */
unsigned char zero(unsigned char x) { if (x & 0) return 1; return 0; }
/* The OR makes the condition nonzero for every x, even 0. */
unsigned char or20(unsigned char x) { if (x | 0x20) return 1; return 0; }
/* Doubling shifts x left, so this counts leading ones: 0xE0 takes three passes. */
unsigned char ones(unsigned char x) { unsigned char n; n = 0; while (x & 0x80) { x = x + x; n = n + 1; } return n; }
unsigned char zeros(unsigned char x) { unsigned char n; n = 0; gb = x; while (!(gb & 0x01)) { gb = gb + 1; n = n + 1; } return n; }
