/* 24- and 32-bit products, quotients and remainders used where the
   routine left them, beside operands whose own code calls a routine or
   a function. */
short long s24_g1, s24_g2;
#pragma udata access fast
near short long s24_n1, s24_n2;
#pragma udata

/* This and the next three functions are the operands in the calls functions, where the first
   result has to survive the call that computes the second. */
long F(long x) { return x * 3; }
long G(long x) { return x + 100; }
short long F24(short long x) { return x * 3; }
short long G24(short long x) { return x + 100; }
/* Both sides of the outer sum need a multiplication, so a * b must be kept while c * d + e is
   worked out. */
long nested(long a, long b, long c, long d, long e) { return a * b + (c * d + e); }
long nested_sub(long a, long b, long c, long d, long e) { return a * b - (c * d + e); }
/* The operands of the subtraction are swapped against nested_sub, so the sign of the result flips:
   32655 - (-2100) = 34755. */
long nested_sub_rev(long a, long b, long c, long d, long e) { return (c * d + e) - a * b; }
/* Division and remainder bind tighter than +, and + tighter than ^. With the asserted arguments it
   is -14285 ^ (10 - 12345) = 2018. */
long nested_xor(long a, long b, long c, long d, long e) { return a / b ^ (c % d + e); }
short long nested24(short long a, short long b, short long c, short long d, short long e) { return a * b + (c * d + e); }
short long nested24_sub(short long a, short long b, short long c, short long d, short long e) { return a * b - (c * d + e); }
short long nested24_sub_rev(short long a, short long b, short long c, short long d, short long e) { return (c * d + e) - a * b; }
/* The remainder keeps the dividend's sign: -100000 % 7 is -5, 1000 / -45 is -22, and -5 | -12367
   gives -5. */
short long nested24_or(short long a, short long b, short long c, short long d, short long e) { return a % b | (c / d + e); }
/* F(1) is 3 and G(2) + 1 is 103, so the sum is 106 and the difference in calls_sub is -100. */
long calls(void) { return F(1) + (G(2) + 1); }
long calls_sub(void) { return F(1) - (G(2) + 1); }
short long calls24(void) { return F24(1) + (G24(2) + 1); }
short long calls24_sub(void) { return F24(1) - (G24(2) + 1); }
/* The 24-bit value in the math-library bytes with a variable in access or
   banked RAM on either side, into access or banked RAM. */
short long s24_into_banked(short long x, short long y, short long z) { s24_n1 = z; s24_g1 = x; s24_g2 = y; s24_g1 = s24_n1 + s24_g1 * s24_g2; return s24_g1; }
/* The quotient is the left operand and the access variable the right one: 1234 / -56 truncates to
   -22, and -22 - 789 = -811. */
short long s24_into_near(short long x, short long y, short long z) { s24_n1 = z; s24_g1 = x; s24_g2 = y; s24_n2 = s24_g1 / s24_g2 - s24_n1; return s24_n2; }
/* Here the remainder is the right operand, so the banked value on the left is the one subtracted
   from: 1234 - 2 = 1232, a multiple of 56. */
short long s24_banked_left(short long x, short long y, short long z) { s24_g1 = x; s24_g2 = y; s24_n1 = z; s24_n2 = s24_g1 - s24_g1 % s24_g2; return s24_n2; }
/* The product is taken before the &, and s24_g1 is both a factor and the destination, so it may be
   written only once the product is complete: 100 * 127 = 12700, and 12700 & 127 = 28. */
short long s24_banked_right(short long x, short long y, short long z) { s24_g1 = x; s24_g2 = y; s24_n1 = z; s24_g1 = s24_g1 * s24_g2 & s24_g2; return s24_g1; }
short long s24_near_right(short long x, short long y, short long z) { s24_g1 = x; s24_g2 = y; s24_n1 = z; s24_g1 = s24_g1 * s24_g2 - s24_n1; return s24_g1; }

/* The expected value comes first. The left product is -2100 and the right side 45000 - 12345 =
   32655, which add up to 30555. */
ASSERT(30555, nested(300, -7, 1000, 45, -12345))
ASSERT(-34755, nested_sub(300, -7, 1000, 45, -12345))
ASSERT(34755, nested_sub_rev(300, -7, 1000, 45, -12345))
ASSERT(2018, nested_xor(-100000, 7, 1000, -45, -12345))
ASSERT(106, calls())
ASSERT(-100, calls_sub())
ASSERT(30555, nested24(300, -7, 1000, 45, -12345))
ASSERT(-34755, nested24_sub(300, -7, 1000, 45, -12345))
ASSERT(34755, nested24_sub_rev(300, -7, 1000, 45, -12345))
ASSERT(-5, nested24_or(-100000, 7, 1000, -45, -12345))
ASSERT(106, calls24())
ASSERT(-100, calls24_sub())
ASSERT(-68315, s24_into_banked(1234, -56, 789))
ASSERT(-210005, s24_into_banked(-30000, 7, -5))
ASSERT(1205746, s24_into_banked(100, 127, 1193046))
ASSERT(-811, s24_into_near(1234, -56, 789))
ASSERT(-4280, s24_into_near(-30000, 7, -5))
ASSERT(-1193046, s24_into_near(100, 127, 1193046))
ASSERT(1232, s24_banked_left(1234, -56, 789))
ASSERT(-29995, s24_banked_left(-30000, 7, -5))
ASSERT(0, s24_banked_left(100, 127, 1193046))
ASSERT(-69120, s24_banked_right(1234, -56, 789))
ASSERT(0, s24_banked_right(-30000, 7, -5))
ASSERT(28, s24_banked_right(100, 127, 1193046))
ASSERT(-69893, s24_near_right(1234, -56, 789))
ASSERT(-209995, s24_near_right(-30000, 7, -5))
ASSERT(-1180346, s24_near_right(100, 127, 1193046))
