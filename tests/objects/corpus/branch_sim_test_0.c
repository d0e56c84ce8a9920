
/* Turns comparisons and logical expressions into small return values, through if, goto, the
   logical operators and the conditional operator. Some functions use a condition to steer a branch
   and others return its value directly. Signed and unsigned parameters both occur, which changes
   how a byte such as 0xFF compares. */
unsigned char if_else(unsigned char a, unsigned char b) { if (a < b) return 1; else return 2; }
unsigned char if_only(unsigned char a, unsigned char b) { unsigned char r = 3; if (a == b) r = 4; return r; }
/* The sign of b matters just when a is negative; 4 means a is not negative and not above b. */
unsigned char nested(signed char a, signed char b) {
    if (a < 0) { if (b < 0) return 1; else return 2; }
    else if (a > b) return 3;
    return 4;
}
unsigned char with_goto(unsigned char a) { if (a) goto yes; return 0; yes: return 9; }
unsigned char and2(unsigned char a, unsigned char b, unsigned char c) { if (a < b && b < c) return 1; return 0; }
unsigned char or2(unsigned char a, unsigned char b, unsigned char c) { if (a < b || b < c) return 1; return 0; }
/* A zero c forces 0, whatever a and b are; or_and below returns 1 for a = 1 with b and c zero. */
unsigned char and_or(unsigned char a, unsigned char b, unsigned char c) { if ((a || b) && c) return 1; return 0; }
unsigned char or_and(unsigned char a, unsigned char b, unsigned char c) { if (a || (b && c)) return 1; return 0; }
/* Equivalent to a >= b || b >= c, so 1, 2, 3 gives 0 and 1, 2, 2 gives 1. */
unsigned char not_and(unsigned char a, unsigned char b, unsigned char c) { if (!(a < b && b < c)) return 1; return 0; }
unsigned char not_or(unsigned char a, unsigned char b, unsigned char c) { if (!(a == b || c)) return 1; return 0; }
unsigned char not_not(unsigned char a) { if (!!a) return 1; return 0; }
/* Logical operators yield exactly 0 or 1, so the value can be returned as it is. */
unsigned char and_value(unsigned char a, unsigned char b, unsigned char c) { return a < b && b < c; }
unsigned char or_value(unsigned char a, unsigned char b, unsigned char c) { return a == b || c; }
unsigned char not_value(unsigned char a) { return !a; }
/* Equal arguments give 1, since a < b is then false. */
unsigned char not_cmp_value(signed char a, signed char b) { return !(a < b); }
unsigned char gsel;
unsigned char min8(unsigned char a, unsigned char b) { return a < b ? a : b; }
signed char max8(signed char a, signed char b) { return a > b ? a : b; }
unsigned char pick(unsigned char a, unsigned char b) { return a == b ? 3 : 7; }
/* The first arm is taken when a equals b, so either way the result is b. */
unsigned char store_pick(unsigned char a, unsigned char b) { gsel = a == b ? a : b; return gsel; }
