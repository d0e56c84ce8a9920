/* Signed 16-bit compound assignments x *= y, x /= y and x %= y whose right
   operand is a product, quotient or remainder that the routine leaves
   in the math-library bytes: into banked and access-RAM globals, a
   local and a variable behind a pointer, with the value unused and
   used (also where a routine takes it from the math-library bytes);
   such an assignment as the right operand of another. */
int g_s16, a_s16, b_s16;
#pragma udata access fast
/* This is the access-RAM counterpart of g_s16. The _n, _u, _cn and _q functions use it as their
   target, and the _ua functions use it to receive the incremented result. */
near int n_s16;
#pragma udata
/* Function names read as outer operator, inner operator, then the form of the target or use. The
   operands first go into globals, so the right side is computed from a_s16 and b_s16 at run time.
   For 12345, -305, 7 the inner product is -2135, and the low 16 bits of 12345 * -2135 read as
   -11103. */
int s16_mul_mul_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 *= a_s16 * b_s16; return g_s16; }
int s16_mul_mul_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 *= a_s16 * b_s16; return n_s16; }
/* The target is a local, so it lives in the frame while the inner product is computed, and no
   global holds the result. */
int s16_mul_mul_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v *= a_s16 * b_s16; return v; } }
/* The target is reached through q, so the address must still be right when the result is stored,
   after both multiplications. Reading g_s16 for the return checks the store itself. */
int s16_mul_mul_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q *= a_s16 * b_s16; } return g_s16; }
/* The value of the assignment is returned directly, without naming n_s16 again, so the result must
   be both stored and handed on. */
int s16_mul_mul_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 *= a_s16 * b_s16; }
int s16_mul_mul_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 *= a_s16 * b_s16; }
/* Adding 1 puts a different value in n_s16 than in g_s16. The fact right after each call reads
   g_s16 and expects the value without the 1, so no other call may be placed between the two. */
int s16_mul_mul_ua(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; n_s16 = (g_s16 *= a_s16 * b_s16) + 1; return n_s16; }
/* The inner assignment is the right operand of another one: g_s16 becomes x * y, and that value is
   then subtracted from b_s16. For 12345, -305, 7 the product wraps to -29673, and 7 + 29673 gives
   29680. */
int s16_mul_mul_c(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; b_s16 -= (g_s16 *= a_s16); return b_s16; }
int s16_mul_mul_cn(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; b_s16 -= (n_s16 *= a_s16); return b_s16; }
/* Here the inner target is reached through q while the outer target is a global, so the value has
   to survive the store through the pointer before it is subtracted. */
int s16_mul_mul_cp(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; b_s16 -= (*q *= a_s16); } return b_s16; }
/* The assignment's value becomes the dividend of a further division. It is the wrapped 16-bit
   value that is divided: -11103 / 7 is -1586. z must not be 0. */
int s16_mul_mul_q(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return (n_s16 *= a_s16 * b_s16) / b_s16; }
int s16_mul_mul_qg(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return (g_s16 *= a_s16 * b_s16) / b_s16; }
/* The inner quotient is truncated first: -305 / 7 is -43, and 12345 * -43 = -530835 wraps to
   -6547. Multiplying by -305 before dividing by 7 would give another result. */
int s16_mul_div_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 *= a_s16 / b_s16; return g_s16; }
int s16_mul_div_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 *= a_s16 / b_s16; return n_s16; }
int s16_mul_div_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v *= a_s16 / b_s16; return v; } }
/* The quotient must be complete before *q is multiplied by it; with -23456, 1001, -9 it is -111,
   and the wrapped product stored through q is -17824. */
int s16_mul_div_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q *= a_s16 / b_s16; } return g_s16; }
int s16_mul_div_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 *= a_s16 / b_s16; }
int s16_mul_div_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 *= a_s16 / b_s16; }
/* g_s16 keeps -6547 for the first set of arguments while n_s16 and the return value are -6546. */
int s16_mul_div_ua(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; n_s16 = (g_s16 *= a_s16 / b_s16) + 1; return n_s16; }
/* No inner division takes place in the three chained forms: z is only the starting value of b_s16.
   They therefore expect the same results as the chained forms of the mul_mul group, 29680 and
   17559. */
int s16_mul_div_c(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; b_s16 -= (g_s16 *= a_s16); return b_s16; }
int s16_mul_div_cn(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; b_s16 -= (n_s16 *= a_s16); return b_s16; }
int s16_mul_div_cp(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; b_s16 -= (*q *= a_s16); } return b_s16; }
/* b_s16 divides twice, once inside the right operand and once after the assignment: -6547 / 7 is
   -935. It has to be read again after the multiplication. */
int s16_mul_div_q(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return (n_s16 *= a_s16 / b_s16) / b_s16; }
int s16_mul_div_qg(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return (g_s16 *= a_s16 / b_s16) / b_s16; }
/* The inner remainder has the sign of y: -305 % 7 is -4, and 12345 * -4 = -49380 wraps to 16156.
   In the second set 1001 % -9 is 2, positive although the divisor is negative. */
int s16_mul_mod_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 *= a_s16 % b_s16; return g_s16; }
int s16_mul_mod_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 *= a_s16 % b_s16; return n_s16; }
int s16_mul_mod_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v *= a_s16 % b_s16; return v; } }
/* As the remainder is the multiplier, a zero remainder would store 0 through q; both sets of
   arguments avoid that with -4 and 2. */
int s16_mul_mod_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q *= a_s16 % b_s16; } return g_s16; }
int s16_mul_mod_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 *= a_s16 % b_s16; }
int s16_mul_mod_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 *= a_s16 % b_s16; }
/* The increment applies to the used value only: 18624 stays in g_s16 and 18625 goes to n_s16. */
int s16_mul_mod_ua(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; n_s16 = (g_s16 *= a_s16 % b_s16) + 1; return n_s16; }
int s16_mul_mod_c(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; b_s16 -= (g_s16 *= a_s16); return b_s16; }
int s16_mul_mod_cn(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; b_s16 -= (n_s16 *= a_s16); return b_s16; }
int s16_mul_mod_cp(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; b_s16 -= (*q *= a_s16); } return b_s16; }
/* The multiplication wraps before the last division sees the value: 18624 / -9 is -2069, whereas
   the unwrapped -46912 would give 5212. */
int s16_mul_mod_q(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return (n_s16 *= a_s16 % b_s16) / b_s16; }
int s16_mul_mod_qg(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return (g_s16 *= a_s16 % b_s16) / b_s16; }
/* The inner product is the divisor, so it must not be 0 after reduction to 16 bits. 12345 / -2135
   truncates to -5, and -23456 / -9009 to 2. */
int s16_div_mul_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 /= a_s16 * b_s16; return g_s16; }
int s16_div_mul_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 /= a_s16 * b_s16; return n_s16; }
/* Dividend and divisor must not be exchanged when the divisor has just been computed: -2135 /
   12345 would be 0 instead of -5. */
int s16_div_mul_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v /= a_s16 * b_s16; return v; } }
int s16_div_mul_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q /= a_s16 * b_s16; } return g_s16; }
int s16_div_mul_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 /= a_s16 * b_s16; }
int s16_div_mul_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 /= a_s16 * b_s16; }
/* The increment moves the negative quotient toward zero: g_s16 holds -5 and n_s16 holds -4. */
int s16_div_mul_ua(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; n_s16 = (g_s16 /= a_s16 * b_s16) + 1; return n_s16; }
/* The quotient x / y is subtracted from z: 12345 / -305 is -40, so 7 becomes 47. In the second set
   -23456 / 1001 is -23, and -9 becomes 14. */
int s16_div_mul_c(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; b_s16 -= (g_s16 /= a_s16); return b_s16; }
int s16_div_mul_cn(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; b_s16 -= (n_s16 /= a_s16); return b_s16; }
int s16_div_mul_cp(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; b_s16 -= (*q /= a_s16); } return b_s16; }
/* Both expected results are 0, since the quotients -5 and 2 are smaller in magnitude than the
   divisors 7 and -9. */
int s16_div_mul_q(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return (n_s16 /= a_s16 * b_s16) / b_s16; }
int s16_div_mul_qg(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return (g_s16 /= a_s16 * b_s16) / b_s16; }
/* Two divisions follow each other, the result of the first serving as divisor of the second: -305
   / 7 is -43 and 12345 / -43 is -287. The magnitude of y must be at least that of z, or the inner
   quotient is 0 and the outer division has a zero divisor. */
int s16_div_div_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 /= a_s16 / b_s16; return g_s16; }
int s16_div_div_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 /= a_s16 / b_s16; return n_s16; }
int s16_div_div_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v /= a_s16 / b_s16; return v; } }
/* The pointer has to outlast two divisions before the quotient is stored through it; the second
   set gives -23456 / -111 = 211. */
int s16_div_div_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q /= a_s16 / b_s16; } return g_s16; }
int s16_div_div_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 /= a_s16 / b_s16; }
int s16_div_div_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 /= a_s16 / b_s16; }
int s16_div_div_ua(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; n_s16 = (g_s16 /= a_s16 / b_s16) + 1; return n_s16; }
/* y is the direct divisor here, so this form expects 47 and 14, like its counterpart in the
   div_mul group, and not a value derived from y / z. */
int s16_div_div_c(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; b_s16 -= (g_s16 /= a_s16); return b_s16; }
int s16_div_div_cn(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; b_s16 -= (n_s16 /= a_s16); return b_s16; }
int s16_div_div_cp(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; b_s16 -= (*q /= a_s16); } return b_s16; }
/* Three divisions run in sequence: -305 / 7 is -43, 12345 / -43 is -287 and -287 / 7 is -41. Each
   truncates toward zero before the next begins. */
int s16_div_div_q(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return (n_s16 /= a_s16 / b_s16) / b_s16; }
int s16_div_div_qg(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return (g_s16 /= a_s16 / b_s16) / b_s16; }
/* y must not be a multiple of z, because the remainder is the divisor. The arguments give -4 and
   2, so the results are 12345 / -4 = -3086 and -23456 / 2 = -11728. */
int s16_div_mod_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 /= a_s16 % b_s16; return g_s16; }
int s16_div_mod_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 /= a_s16 % b_s16; return n_s16; }
int s16_div_mod_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v /= a_s16 % b_s16; return v; } }
int s16_div_mod_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q /= a_s16 % b_s16; } return g_s16; }
/* The inner step needs the remainder and the outer one the quotient, so taking the wrong one of
   the two would show: dividing by the quotient -43 would return -287 instead of -3086. */
int s16_div_mod_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 /= a_s16 % b_s16; }
int s16_div_mod_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 /= a_s16 % b_s16; }
int s16_div_mod_ua(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; n_s16 = (g_s16 /= a_s16 % b_s16) + 1; return n_s16; }
int s16_div_mod_c(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; b_s16 -= (g_s16 /= a_s16); return b_s16; }
int s16_div_mod_cn(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; b_s16 -= (n_s16 /= a_s16); return b_s16; }
int s16_div_mod_cp(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; b_s16 -= (*q /= a_s16); } return b_s16; }
/* The last division truncates again: -3086 / 7 is -440, and -11728 / -9 is 1303. */
int s16_div_mod_q(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return (n_s16 /= a_s16 % b_s16) / b_s16; }
int s16_div_mod_qg(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return (g_s16 /= a_s16 % b_s16) / b_s16; }
/* The outer remainder follows the sign of x, not that of the computed divisor: 12345 % -2135 is
   1670, while -23456 % -9009 is -5438. */
int s16_mod_mul_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 %= a_s16 * b_s16; return g_s16; }
int s16_mod_mul_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 %= a_s16 * b_s16; return n_s16; }
int s16_mod_mul_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v %= a_s16 * b_s16; return v; } }
/* The remainder replaces the dividend that q points to, so the old value must have been read in
   full before the store. */
int s16_mod_mul_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q %= a_s16 * b_s16; } return g_s16; }
int s16_mod_mul_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 %= a_s16 * b_s16; }
int s16_mod_mul_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 %= a_s16 * b_s16; }
int s16_mod_mul_ua(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; n_s16 = (g_s16 %= a_s16 * b_s16) + 1; return n_s16; }
/* x % y is taken from z: 12345 % -305 is 145, so 7 becomes -138. In the second set the remainder
   is -433, and subtracting it turns -9 into 424. */
int s16_mod_mul_c(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; b_s16 -= (g_s16 %= a_s16); return b_s16; }
int s16_mod_mul_cn(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; b_s16 -= (n_s16 %= a_s16); return b_s16; }
int s16_mod_mul_cp(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; b_s16 -= (*q %= a_s16); } return b_s16; }
/* Here the remainder is large enough to leave a nonzero quotient: 1670 / 7 is 238 and -5438 / -9
   is 604. */
int s16_mod_mul_q(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return (n_s16 %= a_s16 * b_s16) / b_s16; }
int s16_mod_mul_qg(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return (g_s16 %= a_s16 * b_s16) / b_s16; }
/* The inner step yields a quotient and the outer one a remainder: 12345 % -43 is 4, as 287 * 43 is
   12341. A zero inner quotient would be an invalid divisor, so y must not be smaller in magnitude
   than z. */
int s16_mod_div_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 %= a_s16 / b_s16; return g_s16; }
int s16_mod_div_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 %= a_s16 / b_s16; return n_s16; }
int s16_mod_div_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v %= a_s16 / b_s16; return v; } }
/* For the second set the divisor is -111 and the value stored through q is -35, negative like the
   dividend. */
int s16_mod_div_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q %= a_s16 / b_s16; } return g_s16; }
int s16_mod_div_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 %= a_s16 / b_s16; }
int s16_mod_div_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 %= a_s16 / b_s16; }
/* A remainder of -35 stays in g_s16, and n_s16 gets -34. */
int s16_mod_div_ua(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; n_s16 = (g_s16 %= a_s16 / b_s16) + 1; return n_s16; }
int s16_mod_div_c(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; b_s16 -= (g_s16 %= a_s16); return b_s16; }
int s16_mod_div_cn(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; b_s16 -= (n_s16 %= a_s16); return b_s16; }
int s16_mod_div_cp(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; b_s16 -= (*q %= a_s16); } return b_s16; }
/* 4 / 7 gives 0, so the first set says little about the remainder; the second, -35 / -9 = 3, does
   depend on it. */
int s16_mod_div_q(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return (n_s16 %= a_s16 / b_s16) / b_s16; }
int s16_mod_div_qg(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return (g_s16 %= a_s16 / b_s16) / b_s16; }
/* Both operators yield remainders, and the inner one must be nonzero. -305 % 7 is -4 and 12345 %
   -4 is 1; 1001 % -9 is 2, and -23456 % 2 is 0, a case where the outer result vanishes. */
int s16_mod_mod_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 %= a_s16 % b_s16; return g_s16; }
int s16_mod_mod_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 %= a_s16 % b_s16; return n_s16; }
int s16_mod_mod_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v %= a_s16 % b_s16; return v; } }
int s16_mod_mod_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q %= a_s16 % b_s16; } return g_s16; }
int s16_mod_mod_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 %= a_s16 % b_s16; }
int s16_mod_mod_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 %= a_s16 % b_s16; }
/* With a remainder of 0 in the second set, n_s16 and the return value are 1 while g_s16 must read
   0. */
int s16_mod_mod_ua(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; n_s16 = (g_s16 %= a_s16 % b_s16) + 1; return n_s16; }
int s16_mod_mod_c(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; b_s16 -= (g_s16 %= a_s16); return b_s16; }
int s16_mod_mod_cn(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; b_s16 -= (n_s16 %= a_s16); return b_s16; }
/* The remainder x % y is stored through q and then subtracted from b_s16, so g_s16 and b_s16 both
   change; the facts check b_s16 by way of the return value, -138 and 424. */
int s16_mod_mod_cp(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; b_s16 -= (*q %= a_s16); } return b_s16; }
int s16_mod_mod_q(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return (n_s16 %= a_s16 % b_s16) / b_s16; }
/* The remainders 1 and 0 are both smaller in magnitude than b_s16, so the final quotient is 0 for
   both sets. */
int s16_mod_mod_qg(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return (g_s16 %= a_s16 % b_s16) / b_s16; }
ASSERT(-11103, s16_mul_mul_g(12345, -305, 7))
ASSERT(-11103, s16_mul_mul_n(12345, -305, 7))
ASSERT(-11103, s16_mul_mul_l(12345, -305, 7))
ASSERT(-11103, s16_mul_mul_p(12345, -305, 7))
ASSERT(-11103, s16_mul_mul_u(12345, -305, 7))
ASSERT(-11103, s16_mul_mul_ug(12345, -305, 7))
ASSERT(-11102, s16_mul_mul_ua(12345, -305, 7))
ASSERT(-11103, g_s16)
ASSERT(-1586, s16_mul_mul_q(12345, -305, 7))
ASSERT(29680, s16_mul_mul_c(12345, -305, 7))
ASSERT(29680, s16_mul_mul_cn(12345, -305, 7))
ASSERT(29680, s16_mul_mul_cp(12345, -305, 7))
ASSERT(-1586, s16_mul_mul_qg(12345, -305, 7))
ASSERT(27040, s16_mul_mul_g(-23456, 1001, -9))
ASSERT(27040, s16_mul_mul_n(-23456, 1001, -9))
ASSERT(27040, s16_mul_mul_l(-23456, 1001, -9))
ASSERT(27040, s16_mul_mul_p(-23456, 1001, -9))
ASSERT(27040, s16_mul_mul_u(-23456, 1001, -9))
ASSERT(27040, s16_mul_mul_ug(-23456, 1001, -9))
ASSERT(27041, s16_mul_mul_ua(-23456, 1001, -9))
ASSERT(27040, g_s16)
ASSERT(-3004, s16_mul_mul_q(-23456, 1001, -9))
ASSERT(17559, s16_mul_mul_c(-23456, 1001, -9))
ASSERT(17559, s16_mul_mul_cn(-23456, 1001, -9))
ASSERT(17559, s16_mul_mul_cp(-23456, 1001, -9))
ASSERT(-3004, s16_mul_mul_qg(-23456, 1001, -9))
ASSERT(-6547, s16_mul_div_g(12345, -305, 7))
ASSERT(-6547, s16_mul_div_n(12345, -305, 7))
ASSERT(-6547, s16_mul_div_l(12345, -305, 7))
ASSERT(-6547, s16_mul_div_p(12345, -305, 7))
ASSERT(-6547, s16_mul_div_u(12345, -305, 7))
ASSERT(-6547, s16_mul_div_ug(12345, -305, 7))
ASSERT(-6546, s16_mul_div_ua(12345, -305, 7))
ASSERT(-6547, g_s16)
ASSERT(-935, s16_mul_div_q(12345, -305, 7))
ASSERT(29680, s16_mul_div_c(12345, -305, 7))
ASSERT(29680, s16_mul_div_cn(12345, -305, 7))
ASSERT(29680, s16_mul_div_cp(12345, -305, 7))
ASSERT(-935, s16_mul_div_qg(12345, -305, 7))
ASSERT(-17824, s16_mul_div_g(-23456, 1001, -9))
ASSERT(-17824, s16_mul_div_n(-23456, 1001, -9))
ASSERT(-17824, s16_mul_div_l(-23456, 1001, -9))
ASSERT(-17824, s16_mul_div_p(-23456, 1001, -9))
ASSERT(-17824, s16_mul_div_u(-23456, 1001, -9))
ASSERT(-17824, s16_mul_div_ug(-23456, 1001, -9))
ASSERT(-17823, s16_mul_div_ua(-23456, 1001, -9))
ASSERT(-17824, g_s16)
ASSERT(1980, s16_mul_div_q(-23456, 1001, -9))
ASSERT(17559, s16_mul_div_c(-23456, 1001, -9))
ASSERT(17559, s16_mul_div_cn(-23456, 1001, -9))
ASSERT(17559, s16_mul_div_cp(-23456, 1001, -9))
ASSERT(1980, s16_mul_div_qg(-23456, 1001, -9))
ASSERT(16156, s16_mul_mod_g(12345, -305, 7))
ASSERT(16156, s16_mul_mod_n(12345, -305, 7))
ASSERT(16156, s16_mul_mod_l(12345, -305, 7))
ASSERT(16156, s16_mul_mod_p(12345, -305, 7))
ASSERT(16156, s16_mul_mod_u(12345, -305, 7))
ASSERT(16156, s16_mul_mod_ug(12345, -305, 7))
ASSERT(16157, s16_mul_mod_ua(12345, -305, 7))
ASSERT(16156, g_s16)
ASSERT(2308, s16_mul_mod_q(12345, -305, 7))
ASSERT(29680, s16_mul_mod_c(12345, -305, 7))
ASSERT(29680, s16_mul_mod_cn(12345, -305, 7))
ASSERT(29680, s16_mul_mod_cp(12345, -305, 7))
ASSERT(2308, s16_mul_mod_qg(12345, -305, 7))
ASSERT(18624, s16_mul_mod_g(-23456, 1001, -9))
ASSERT(18624, s16_mul_mod_n(-23456, 1001, -9))
ASSERT(18624, s16_mul_mod_l(-23456, 1001, -9))
ASSERT(18624, s16_mul_mod_p(-23456, 1001, -9))
ASSERT(18624, s16_mul_mod_u(-23456, 1001, -9))
ASSERT(18624, s16_mul_mod_ug(-23456, 1001, -9))
ASSERT(18625, s16_mul_mod_ua(-23456, 1001, -9))
ASSERT(18624, g_s16)
ASSERT(-2069, s16_mul_mod_q(-23456, 1001, -9))
ASSERT(17559, s16_mul_mod_c(-23456, 1001, -9))
ASSERT(17559, s16_mul_mod_cn(-23456, 1001, -9))
ASSERT(17559, s16_mul_mod_cp(-23456, 1001, -9))
ASSERT(-2069, s16_mul_mod_qg(-23456, 1001, -9))
ASSERT(-5, s16_div_mul_g(12345, -305, 7))
ASSERT(-5, s16_div_mul_n(12345, -305, 7))
ASSERT(-5, s16_div_mul_l(12345, -305, 7))
ASSERT(-5, s16_div_mul_p(12345, -305, 7))
ASSERT(-5, s16_div_mul_u(12345, -305, 7))
ASSERT(-5, s16_div_mul_ug(12345, -305, 7))
ASSERT(-4, s16_div_mul_ua(12345, -305, 7))
ASSERT(-5, g_s16)
ASSERT(0, s16_div_mul_q(12345, -305, 7))
ASSERT(47, s16_div_mul_c(12345, -305, 7))
ASSERT(47, s16_div_mul_cn(12345, -305, 7))
ASSERT(47, s16_div_mul_cp(12345, -305, 7))
ASSERT(0, s16_div_mul_qg(12345, -305, 7))
ASSERT(2, s16_div_mul_g(-23456, 1001, -9))
ASSERT(2, s16_div_mul_n(-23456, 1001, -9))
ASSERT(2, s16_div_mul_l(-23456, 1001, -9))
ASSERT(2, s16_div_mul_p(-23456, 1001, -9))
ASSERT(2, s16_div_mul_u(-23456, 1001, -9))
ASSERT(2, s16_div_mul_ug(-23456, 1001, -9))
ASSERT(3, s16_div_mul_ua(-23456, 1001, -9))
ASSERT(2, g_s16)
ASSERT(0, s16_div_mul_q(-23456, 1001, -9))
ASSERT(14, s16_div_mul_c(-23456, 1001, -9))
ASSERT(14, s16_div_mul_cn(-23456, 1001, -9))
ASSERT(14, s16_div_mul_cp(-23456, 1001, -9))
ASSERT(0, s16_div_mul_qg(-23456, 1001, -9))
ASSERT(-287, s16_div_div_g(12345, -305, 7))
ASSERT(-287, s16_div_div_n(12345, -305, 7))
ASSERT(-287, s16_div_div_l(12345, -305, 7))
ASSERT(-287, s16_div_div_p(12345, -305, 7))
ASSERT(-287, s16_div_div_u(12345, -305, 7))
ASSERT(-287, s16_div_div_ug(12345, -305, 7))
ASSERT(-286, s16_div_div_ua(12345, -305, 7))
ASSERT(-287, g_s16)
ASSERT(-41, s16_div_div_q(12345, -305, 7))
ASSERT(47, s16_div_div_c(12345, -305, 7))
ASSERT(47, s16_div_div_cn(12345, -305, 7))
ASSERT(47, s16_div_div_cp(12345, -305, 7))
ASSERT(-41, s16_div_div_qg(12345, -305, 7))
ASSERT(211, s16_div_div_g(-23456, 1001, -9))
ASSERT(211, s16_div_div_n(-23456, 1001, -9))
ASSERT(211, s16_div_div_l(-23456, 1001, -9))
ASSERT(211, s16_div_div_p(-23456, 1001, -9))
ASSERT(211, s16_div_div_u(-23456, 1001, -9))
ASSERT(211, s16_div_div_ug(-23456, 1001, -9))
ASSERT(212, s16_div_div_ua(-23456, 1001, -9))
ASSERT(211, g_s16)
ASSERT(-23, s16_div_div_q(-23456, 1001, -9))
ASSERT(14, s16_div_div_c(-23456, 1001, -9))
ASSERT(14, s16_div_div_cn(-23456, 1001, -9))
ASSERT(14, s16_div_div_cp(-23456, 1001, -9))
ASSERT(-23, s16_div_div_qg(-23456, 1001, -9))
ASSERT(-3086, s16_div_mod_g(12345, -305, 7))
ASSERT(-3086, s16_div_mod_n(12345, -305, 7))
ASSERT(-3086, s16_div_mod_l(12345, -305, 7))
ASSERT(-3086, s16_div_mod_p(12345, -305, 7))
ASSERT(-3086, s16_div_mod_u(12345, -305, 7))
ASSERT(-3086, s16_div_mod_ug(12345, -305, 7))
ASSERT(-3085, s16_div_mod_ua(12345, -305, 7))
ASSERT(-3086, g_s16)
ASSERT(-440, s16_div_mod_q(12345, -305, 7))
ASSERT(47, s16_div_mod_c(12345, -305, 7))
ASSERT(47, s16_div_mod_cn(12345, -305, 7))
ASSERT(47, s16_div_mod_cp(12345, -305, 7))
ASSERT(-440, s16_div_mod_qg(12345, -305, 7))
ASSERT(-11728, s16_div_mod_g(-23456, 1001, -9))
ASSERT(-11728, s16_div_mod_n(-23456, 1001, -9))
ASSERT(-11728, s16_div_mod_l(-23456, 1001, -9))
ASSERT(-11728, s16_div_mod_p(-23456, 1001, -9))
ASSERT(-11728, s16_div_mod_u(-23456, 1001, -9))
ASSERT(-11728, s16_div_mod_ug(-23456, 1001, -9))
ASSERT(-11727, s16_div_mod_ua(-23456, 1001, -9))
ASSERT(-11728, g_s16)
ASSERT(1303, s16_div_mod_q(-23456, 1001, -9))
ASSERT(14, s16_div_mod_c(-23456, 1001, -9))
ASSERT(14, s16_div_mod_cn(-23456, 1001, -9))
ASSERT(14, s16_div_mod_cp(-23456, 1001, -9))
ASSERT(1303, s16_div_mod_qg(-23456, 1001, -9))
ASSERT(1670, s16_mod_mul_g(12345, -305, 7))
ASSERT(1670, s16_mod_mul_n(12345, -305, 7))
ASSERT(1670, s16_mod_mul_l(12345, -305, 7))
ASSERT(1670, s16_mod_mul_p(12345, -305, 7))
ASSERT(1670, s16_mod_mul_u(12345, -305, 7))
ASSERT(1670, s16_mod_mul_ug(12345, -305, 7))
ASSERT(1671, s16_mod_mul_ua(12345, -305, 7))
ASSERT(1670, g_s16)
ASSERT(238, s16_mod_mul_q(12345, -305, 7))
ASSERT(-138, s16_mod_mul_c(12345, -305, 7))
ASSERT(-138, s16_mod_mul_cn(12345, -305, 7))
ASSERT(-138, s16_mod_mul_cp(12345, -305, 7))
ASSERT(238, s16_mod_mul_qg(12345, -305, 7))
ASSERT(-5438, s16_mod_mul_g(-23456, 1001, -9))
ASSERT(-5438, s16_mod_mul_n(-23456, 1001, -9))
ASSERT(-5438, s16_mod_mul_l(-23456, 1001, -9))
ASSERT(-5438, s16_mod_mul_p(-23456, 1001, -9))
ASSERT(-5438, s16_mod_mul_u(-23456, 1001, -9))
ASSERT(-5438, s16_mod_mul_ug(-23456, 1001, -9))
ASSERT(-5437, s16_mod_mul_ua(-23456, 1001, -9))
ASSERT(-5438, g_s16)
ASSERT(604, s16_mod_mul_q(-23456, 1001, -9))
ASSERT(424, s16_mod_mul_c(-23456, 1001, -9))
ASSERT(424, s16_mod_mul_cn(-23456, 1001, -9))
ASSERT(424, s16_mod_mul_cp(-23456, 1001, -9))
ASSERT(604, s16_mod_mul_qg(-23456, 1001, -9))
ASSERT(4, s16_mod_div_g(12345, -305, 7))
ASSERT(4, s16_mod_div_n(12345, -305, 7))
ASSERT(4, s16_mod_div_l(12345, -305, 7))
ASSERT(4, s16_mod_div_p(12345, -305, 7))
ASSERT(4, s16_mod_div_u(12345, -305, 7))
ASSERT(4, s16_mod_div_ug(12345, -305, 7))
ASSERT(5, s16_mod_div_ua(12345, -305, 7))
ASSERT(4, g_s16)
ASSERT(0, s16_mod_div_q(12345, -305, 7))
ASSERT(-138, s16_mod_div_c(12345, -305, 7))
ASSERT(-138, s16_mod_div_cn(12345, -305, 7))
ASSERT(-138, s16_mod_div_cp(12345, -305, 7))
ASSERT(0, s16_mod_div_qg(12345, -305, 7))
ASSERT(-35, s16_mod_div_g(-23456, 1001, -9))
ASSERT(-35, s16_mod_div_n(-23456, 1001, -9))
ASSERT(-35, s16_mod_div_l(-23456, 1001, -9))
ASSERT(-35, s16_mod_div_p(-23456, 1001, -9))
ASSERT(-35, s16_mod_div_u(-23456, 1001, -9))
ASSERT(-35, s16_mod_div_ug(-23456, 1001, -9))
ASSERT(-34, s16_mod_div_ua(-23456, 1001, -9))
ASSERT(-35, g_s16)
ASSERT(3, s16_mod_div_q(-23456, 1001, -9))
ASSERT(424, s16_mod_div_c(-23456, 1001, -9))
ASSERT(424, s16_mod_div_cn(-23456, 1001, -9))
ASSERT(424, s16_mod_div_cp(-23456, 1001, -9))
ASSERT(3, s16_mod_div_qg(-23456, 1001, -9))
ASSERT(1, s16_mod_mod_g(12345, -305, 7))
ASSERT(1, s16_mod_mod_n(12345, -305, 7))
ASSERT(1, s16_mod_mod_l(12345, -305, 7))
ASSERT(1, s16_mod_mod_p(12345, -305, 7))
ASSERT(1, s16_mod_mod_u(12345, -305, 7))
ASSERT(1, s16_mod_mod_ug(12345, -305, 7))
ASSERT(2, s16_mod_mod_ua(12345, -305, 7))
ASSERT(1, g_s16)
ASSERT(0, s16_mod_mod_q(12345, -305, 7))
ASSERT(-138, s16_mod_mod_c(12345, -305, 7))
ASSERT(-138, s16_mod_mod_cn(12345, -305, 7))
ASSERT(-138, s16_mod_mod_cp(12345, -305, 7))
ASSERT(0, s16_mod_mod_qg(12345, -305, 7))
ASSERT(0, s16_mod_mod_g(-23456, 1001, -9))
ASSERT(0, s16_mod_mod_n(-23456, 1001, -9))
ASSERT(0, s16_mod_mod_l(-23456, 1001, -9))
ASSERT(0, s16_mod_mod_p(-23456, 1001, -9))
ASSERT(0, s16_mod_mod_u(-23456, 1001, -9))
ASSERT(0, s16_mod_mod_ug(-23456, 1001, -9))
ASSERT(1, s16_mod_mod_ua(-23456, 1001, -9))
ASSERT(0, g_s16)
ASSERT(0, s16_mod_mod_q(-23456, 1001, -9))
ASSERT(424, s16_mod_mod_c(-23456, 1001, -9))
ASSERT(424, s16_mod_mod_cn(-23456, 1001, -9))
ASSERT(424, s16_mod_mod_cp(-23456, 1001, -9))
ASSERT(0, s16_mod_mod_qg(-23456, 1001, -9))
