/* Signed 32-bit compound assignments x *= y, x /= y and x %= y whose right
   operand is a product, quotient or remainder that the routine leaves
   in the math-library bytes: into banked and access-RAM globals, a
   local and a variable behind a pointer, with the value unused and
   used (also where a routine takes it from the math-library bytes);
   such an assignment as the right operand of another. */
long g_s32, a_s32, b_s32;
#pragma udata access fast
/* The access section opened just above holds this global, so it is reached without bank selection,
   unlike g_s32, a_s32 and b_s32. It is the assignment target in the _n, _u, _cn and _q variants,
   while _ua uses it as a second destination. */
near long n_s32;
#pragma udata
/* Copying y and z into globals first makes the right operand a product of two banked variables
   rather than of parameters. With 123456789, -300005 and 7 that product is -2100035, and
   multiplying x by it exceeds 32 bits. The expected 2122935425 is the low 32 bits read as signed,
   so these tests depend on signed multiplication wrapping modulo 2^32. */
long s32_mul_mul_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 *= a_s32 * b_s32; return g_s32; }
/* The result is read back from n_s32 after the statement ends, so this checks the store into
   access RAM and not the value of the assignment expression. */
long s32_mul_mul_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 *= a_s32 * b_s32; return n_s32; }
/* The inner block gives v a scope of its own, since C89 wants declarations at the head of a block
   and two statements already come before it. The target is then on the stack, while both factors
   stay in banked globals. */
long s32_mul_mul_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v *= a_s32 * b_s32; return v; } }
/* The target is reached through q but the return reads g_s32 by name, so a result stored at a
   wrong address would show up as the unchanged x. */
long s32_mul_mul_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q *= a_s32 * b_s32; } return g_s32; }
/* Here the value of the assignment is returned directly. The store into n_s32 still has to happen,
   but this function's result would not reveal its loss. */
long s32_mul_mul_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 *= a_s32 * b_s32; }
/* Same value-used form with a banked target. Expected results match s32_mul_mul_g, which reads the
   variable back instead. */
long s32_mul_mul_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 *= a_s32 * b_s32; }
/* The assigned value is used twice: it stays in g_s32, and one more than it goes to n_s32. The
   test checks the return, 2122935426, and then g_s32 itself, 2122935425, so both the store and the
   value passed on are covered. */
long s32_mul_mul_ua(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; n_s32 = (g_s32 *= a_s32 * b_s32) + 1; return n_s32; }
/* The inner assignment is the right operand of an outer one. For 123456789 and -300005 the wrapped
   product is 2143976759, and 7 - 2143976759 gives -2143976752. Subtraction is not commutative, so
   swapped operands would change the result. */
long s32_mul_mul_c(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; b_s32 -= (g_s32 *= a_s32); return b_s32; }
/* Same chain as s32_mul_mul_c with the inner target in access RAM; the outer target b_s32 stays
   banked, so the two stores go to different kinds of memory. */
long s32_mul_mul_cn(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; b_s32 -= (n_s32 *= a_s32); return b_s32; }
/* The inner target is reached through q, so the pointer is used both to read the old value and to
   store the product before the outer subtraction takes it. The return shows b_s32 and leaves the
   store into g_s32 unchecked. */
long s32_mul_mul_cp(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; b_s32 -= (*q *= a_s32); } return b_s32; }
/* The value just assigned becomes the dividend of another library operation. It must be the
   wrapped 32-bit value: 2122935425 / 7 gives 303276489, whereas dividing the full product would
   cancel the factor 7 before truncation to 32 bits. */
long s32_mul_mul_q(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return (n_s32 *= a_s32 * b_s32) / b_s32; }
/* Same dividend hand-over from a banked target. With the second set of inputs, 1322273465 / -9
   truncates toward zero to -146919273. */
long s32_mul_mul_qg(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return (g_s32 *= a_s32 * b_s32) / b_s32; }
/* The right operand is now a quotient. -300005 / 7 is -42857, truncated toward zero, and x times
   that wraps to 412102499. b_s32 must not be zero, here and wherever it divides. */
long s32_mul_div_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 *= a_s32 / b_s32; return g_s32; }
/* With 10000001 and -9 the quotient is -1111111. Both factors are then negative, yet the expected
   result is -1963080937, because the positive product wraps past the signed range. */
long s32_mul_div_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 *= a_s32 / b_s32; return n_s32; }
/* The quotient has to be complete before v is multiplied by it, and v must keep the value of x
   while the division runs. */
long s32_mul_div_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v *= a_s32 / b_s32; return v; } }
/* The pointer q has to survive the division as well, since *q is both read and written after the
   quotient is known. */
long s32_mul_div_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q *= a_s32 / b_s32; } return g_s32; }
/* The division supplies the right operand and the multiplication supplies the returned value, so
   two library results follow each other with the store to n_s32 in between. */
long s32_mul_div_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 *= a_s32 / b_s32; }
long s32_mul_div_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 *= a_s32 / b_s32; }
/* The addition of 1 applies to the wrapped product: 412102499 is left in g_s32 and 412102500 is
   returned through n_s32. Both globals are overwritten by the call. */
long s32_mul_div_ua(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; n_s32 = (g_s32 *= a_s32 / b_s32) + 1; return n_s32; }
/* The inner right operand is a_s32 alone, so the body equals that of s32_mul_mul_c and the
   expected values repeat: -2143976752 and -807517912. */
long s32_mul_div_c(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; b_s32 -= (g_s32 *= a_s32); return b_s32; }
long s32_mul_div_cn(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; b_s32 -= (n_s32 *= a_s32); return b_s32; }
long s32_mul_div_cp(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; b_s32 -= (*q *= a_s32); } return b_s32; }
/* Two divisions by b_s32 surround the multiplication, so b_s32 is read twice and has to stay
   unchanged between them. For the first inputs, 412102499 / 7 gives 58871785. */
long s32_mul_div_q(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return (n_s32 *= a_s32 / b_s32) / b_s32; }
/* With the second inputs dividend and divisor are both negative, -1963080937 / -9, and the
   quotient is the positive 218120104. */
long s32_mul_div_qg(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return (g_s32 *= a_s32 / b_s32) / b_s32; }
/* The right operand is a remainder, which takes the sign of the dividend: -300005 % 7 is -6,
   because -42857 * 7 is -299999. The product -740740734 fits in 32 bits, so this case works
   without wrapping. */
long s32_mul_mod_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 *= a_s32 % b_s32; return g_s32; }
/* For 10000001 % -9 the remainder is 2, positive like the dividend although the divisor is
   negative. Doubling -1987654321 gives -3975308642, which wraps to 319658654. */
long s32_mul_mod_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 *= a_s32 % b_s32; return n_s32; }
long s32_mul_mod_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v *= a_s32 % b_s32; return v; } }
/* A remainder of the wrong sign would be visible here: a factor of 1 in place of -6, as a floored
   modulo gives, would leave g_s32 equal to x. */
long s32_mul_mod_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q *= a_s32 % b_s32; } return g_s32; }
long s32_mul_mod_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 *= a_s32 % b_s32; }
long s32_mul_mod_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 *= a_s32 % b_s32; }
/* For the first inputs the value is negative, so adding 1 moves it toward zero: -740740734 stays
   in g_s32 and -740740733 is returned. */
long s32_mul_mod_ua(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; n_s32 = (g_s32 *= a_s32 % b_s32) + 1; return n_s32; }
/* No remainder takes part in this chain. It repeats the plain product of x and a_s32, subtracted
   from b_s32. */
long s32_mul_mod_c(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; b_s32 -= (g_s32 *= a_s32); return b_s32; }
long s32_mul_mod_cn(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; b_s32 -= (n_s32 *= a_s32); return b_s32; }
long s32_mul_mod_cp(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; b_s32 -= (*q *= a_s32); } return b_s32; }
/* The dividend is negative and the divisor positive, -740740734 / 7, which truncates to
   -105820104. */
long s32_mul_mod_q(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return (n_s32 *= a_s32 % b_s32) / b_s32; }
long s32_mul_mod_qg(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return (g_s32 *= a_s32 % b_s32) / b_s32; }
/* The target is now the dividend and the product the divisor, so operand order matters. 123456789
   / -2100035 gives -58, with 1654759 left over. The product a_s32 * b_s32 must not wrap to zero. */
long s32_div_mul_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 /= a_s32 * b_s32; return g_s32; }
/* With -1987654321 / -90000009 both operands are negative and the result is 22. These inputs keep
   the divisor product within 32 bits, so nothing wraps in the division tests. */
long s32_div_mul_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 /= a_s32 * b_s32; return n_s32; }
/* The old value of v must be kept as the dividend while the product that divides it is computed.
   Exchanging the two would give 0 for both sets of inputs, since the product is smaller in
   magnitude than x. */
long s32_div_mul_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v /= a_s32 * b_s32; return v; } }
/* Reading g_s32 after the block confirms that the quotient replaced the dividend stored through
   the same pointer. */
long s32_div_mul_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q /= a_s32 * b_s32; } return g_s32; }
long s32_div_mul_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 /= a_s32 * b_s32; }
long s32_div_mul_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 /= a_s32 * b_s32; }
/* The small quotient makes the carry of the increment easy to follow: -58 is stored in g_s32 and
   -57 in n_s32. */
long s32_div_mul_ua(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; n_s32 = (g_s32 /= a_s32 * b_s32) + 1; return n_s32; }
/* The divisor is a_s32 alone: 123456789 / -300005 is -411, and 7 - (-411) gives 418. For the
   second inputs, -9 - (-198) gives 189. a_s32 must not be zero in this form. */
long s32_div_mul_c(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; b_s32 -= (g_s32 /= a_s32); return b_s32; }
long s32_div_mul_cn(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; b_s32 -= (n_s32 /= a_s32); return b_s32; }
/* The quotient is stored through q and then subtracted from b_s32, which is a different object, so
   the two assignments do not overlap. */
long s32_div_mul_cp(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; b_s32 -= (*q /= a_s32); } return b_s32; }
/* The first quotient is at once the dividend of a second division: -58 / 7 is -8, and 22 / -9 is
   -2. Both drop their fraction toward zero. */
long s32_div_mul_q(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return (n_s32 /= a_s32 * b_s32) / b_s32; }
long s32_div_mul_qg(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return (g_s32 /= a_s32 * b_s32) / b_s32; }
/* A quotient divides the target. It must not be zero, so the magnitude of a_s32 has to be at least
   that of b_s32. Here -300005 / 7 is -42857, and 123456789 / -42857 gives -2880. */
long s32_div_div_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 /= a_s32 / b_s32; return g_s32; }
/* The truncation of the inner quotient matters: 10000001 / -9 becomes -1111111 before it divides
   -1987654321, which gives 1788. */
long s32_div_div_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 /= a_s32 / b_s32; return n_s32; }
/* Two divisions run back to back, and the result of the first is the divisor of the second. v has
   to keep the dividend across the first one. */
long s32_div_div_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v /= a_s32 / b_s32; return v; } }
long s32_div_div_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q /= a_s32 / b_s32; } return g_s32; }
/* The returned value is the second quotient; returning the inner one by mistake would give -42857
   instead of -2880. */
long s32_div_div_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 /= a_s32 / b_s32; }
long s32_div_div_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 /= a_s32 / b_s32; }
long s32_div_div_ua(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; n_s32 = (g_s32 /= a_s32 / b_s32) + 1; return n_s32; }
/* One division is enough here, since the divisor is a_s32 itself; the results 418 and 189 match
   those of s32_div_mul_c. */
long s32_div_div_c(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; b_s32 -= (g_s32 /= a_s32); return b_s32; }
long s32_div_div_cn(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; b_s32 -= (n_s32 /= a_s32); return b_s32; }
long s32_div_div_cp(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; b_s32 -= (*q /= a_s32); } return b_s32; }
/* Three divisions in one expression, each depending on the one before: -300005 / 7 is -42857,
   123456789 / -42857 is -2880, and -2880 / 7 is -411. */
long s32_div_div_q(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return (n_s32 /= a_s32 / b_s32) / b_s32; }
/* For the second inputs the last step is 1788 / -9, which gives -198 and not -199, again because
   the fraction is dropped. */
long s32_div_div_qg(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return (g_s32 /= a_s32 / b_s32) / b_s32; }
/* The divisor is a remainder, so a_s32 must not be a multiple of b_s32. With remainder -6,
   123456789 / -6 gives -20576131. */
long s32_div_mod_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 /= a_s32 % b_s32; return g_s32; }
/* Remainder 2 divides the odd value -1987654321. The result is -993827160; an arithmetic right
   shift in place of the division would round down to -993827161. */
long s32_div_mod_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 /= a_s32 % b_s32; return n_s32; }
long s32_div_mod_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v /= a_s32 % b_s32; return v; } }
/* The division needs a remainder as its divisor and *q as its dividend, so a mix-up of the
   quotient and the remainder from the first routine would give -2880 instead of -20576131. */
long s32_div_mod_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q /= a_s32 % b_s32; } return g_s32; }
long s32_div_mod_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 /= a_s32 % b_s32; }
long s32_div_mod_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 /= a_s32 % b_s32; }
/* The quotient is large enough to occupy all four bytes, so both the copy in g_s32 and the
   incremented copy in n_s32 are tested beyond their low bytes. */
long s32_div_mod_ua(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; n_s32 = (g_s32 /= a_s32 % b_s32) + 1; return n_s32; }
long s32_div_mod_c(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; b_s32 -= (g_s32 /= a_s32); return b_s32; }
long s32_div_mod_cn(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; b_s32 -= (n_s32 /= a_s32); return b_s32; }
long s32_div_mod_cp(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; b_s32 -= (*q /= a_s32); } return b_s32; }
/* The sequence is remainder, quotient, quotient. For the second inputs it runs 2, then -993827160,
   then -993827160 / -9, which is 110425240. */
long s32_div_mod_q(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return (n_s32 /= a_s32 % b_s32) / b_s32; }
long s32_div_mod_qg(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return (g_s32 /= a_s32 % b_s32) / b_s32; }
/* The target is replaced by its remainder, with the sign of the old target: 123456789 % -2100035
   is 1654759, positive in spite of the negative divisor. */
long s32_mod_mul_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 %= a_s32 * b_s32; return g_s32; }
/* With a negative dividend the remainder is negative too: -1987654321 + 22 * 90000009 is -7654123. */
long s32_mod_mul_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 %= a_s32 * b_s32; return n_s32; }
long s32_mod_mul_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v %= a_s32 * b_s32; return v; } }
/* Both x and the remainder pass through q, and the quotient that the same division implies, -58
   for the first inputs, must not be what ends up in g_s32. */
long s32_mod_mul_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q %= a_s32 * b_s32; } return g_s32; }
long s32_mod_mul_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 %= a_s32 * b_s32; }
long s32_mod_mul_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 %= a_s32 * b_s32; }
long s32_mod_mul_ua(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; n_s32 = (g_s32 %= a_s32 * b_s32) + 1; return n_s32; }
/* 123456789 % -300005 is 154734, and 7 - 154734 gives -154727. For the second inputs the negative
   remainder -7654123 is subtracted from -9, which gives 7654114. */
long s32_mod_mul_c(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; b_s32 -= (g_s32 %= a_s32); return b_s32; }
long s32_mod_mul_cn(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; b_s32 -= (n_s32 %= a_s32); return b_s32; }
long s32_mod_mul_cp(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; b_s32 -= (*q %= a_s32); } return b_s32; }
/* A remainder is handed on as a dividend: 1654759 / 7 is 236394, and -7654123 / -9 is 850458. */
long s32_mod_mul_q(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return (n_s32 %= a_s32 * b_s32) / b_s32; }
long s32_mod_mul_qg(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return (g_s32 %= a_s32 * b_s32) / b_s32; }
/* The divisor is the truncated quotient -42857. Since 2880 * 42857 is 123428160, the remainder is
   28629, which checks the same division as s32_div_div_g from its other side. */
long s32_mod_div_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 %= a_s32 / b_s32; return g_s32; }
/* For the second inputs, -1987654321 + 1788 * 1111111 leaves -987853, smaller in magnitude than
   the divisor as a remainder must be. */
long s32_mod_div_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 %= a_s32 / b_s32; return n_s32; }
long s32_mod_div_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v %= a_s32 / b_s32; return v; } }
long s32_mod_div_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q %= a_s32 / b_s32; } return g_s32; }
long s32_mod_div_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 %= a_s32 / b_s32; }
long s32_mod_div_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 %= a_s32 / b_s32; }
/* Incrementing a negative remainder moves it toward zero: -987853 is kept in g_s32 while -987852
   is returned. */
long s32_mod_div_ua(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; n_s32 = (g_s32 %= a_s32 / b_s32) + 1; return n_s32; }
long s32_mod_div_c(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; b_s32 -= (g_s32 %= a_s32); return b_s32; }
long s32_mod_div_cn(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; b_s32 -= (n_s32 %= a_s32); return b_s32; }
long s32_mod_div_cp(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; b_s32 -= (*q %= a_s32); } return b_s32; }
/* The order is quotient, remainder, quotient, so each library result feeds a different kind of
   operation: -42857, then 28629, then 28629 / 7, which is 4089. */
long s32_mod_div_q(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return (n_s32 %= a_s32 / b_s32) / b_s32; }
long s32_mod_div_qg(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return (g_s32 %= a_s32 / b_s32) / b_s32; }
/* Both operations are remainders, so the inner one must not be zero. 123456789 % -6 is 3: the sign
   comes from the target and not from the divisor. */
long s32_mod_mod_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 %= a_s32 % b_s32; return g_s32; }
/* -1987654321 % 2 gives -1 and not 1, since the dividend is negative. */
long s32_mod_mod_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 %= a_s32 % b_s32; return n_s32; }
long s32_mod_mod_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v %= a_s32 % b_s32; return v; } }
long s32_mod_mod_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q %= a_s32 % b_s32; } return g_s32; }
long s32_mod_mod_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 %= a_s32 % b_s32; }
long s32_mod_mod_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 %= a_s32 % b_s32; }
/* For the second inputs the increment turns -1 into 0, so a borrow spread over all four bytes has
   to be undone by the carry, while g_s32 still holds -1. */
long s32_mod_mod_ua(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; n_s32 = (g_s32 %= a_s32 % b_s32) + 1; return n_s32; }
/* The inner divisor is a_s32 itself, not the remainder, which is why the results are -154727 and
   7654114 rather than values near b_s32. */
long s32_mod_mod_c(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; b_s32 -= (g_s32 %= a_s32); return b_s32; }
long s32_mod_mod_cn(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; b_s32 -= (n_s32 %= a_s32); return b_s32; }
long s32_mod_mod_cp(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; b_s32 -= (*q %= a_s32); } return b_s32; }
/* The remainder is smaller in magnitude than b_s32, so the final quotient is 0 in both tests: 3 /
   7 and -1 / -9. A zero here says little about the remainder, which the _n and _u variants check. */
long s32_mod_mod_q(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return (n_s32 %= a_s32 % b_s32) / b_s32; }
long s32_mod_mod_qg(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return (g_s32 %= a_s32 % b_s32) / b_s32; }
/* Each operator pair is tested with two sets of inputs whose x, y and z differ in sign, so both
   signs of each operand occur. The checks that name g_s32 alone read what the _ua call just before
   them left there, so no call that writes g_s32 may be put between the two. */
ASSERT(2122935425, s32_mul_mul_g(123456789, -300005, 7))
ASSERT(2122935425, s32_mul_mul_n(123456789, -300005, 7))
ASSERT(2122935425, s32_mul_mul_l(123456789, -300005, 7))
ASSERT(2122935425, s32_mul_mul_p(123456789, -300005, 7))
ASSERT(2122935425, s32_mul_mul_u(123456789, -300005, 7))
ASSERT(2122935425, s32_mul_mul_ug(123456789, -300005, 7))
ASSERT(2122935426, s32_mul_mul_ua(123456789, -300005, 7))
ASSERT(2122935425, g_s32)
ASSERT(303276489, s32_mul_mul_q(123456789, -300005, 7))
ASSERT(-2143976752, s32_mul_mul_c(123456789, -300005, 7))
ASSERT(-2143976752, s32_mul_mul_cn(123456789, -300005, 7))
ASSERT(-2143976752, s32_mul_mul_cp(123456789, -300005, 7))
ASSERT(303276489, s32_mul_mul_qg(123456789, -300005, 7))
ASSERT(1322273465, s32_mul_mul_g(-1987654321, 10000001, -9))
ASSERT(1322273465, s32_mul_mul_n(-1987654321, 10000001, -9))
ASSERT(1322273465, s32_mul_mul_l(-1987654321, 10000001, -9))
ASSERT(1322273465, s32_mul_mul_p(-1987654321, 10000001, -9))
ASSERT(1322273465, s32_mul_mul_u(-1987654321, 10000001, -9))
ASSERT(1322273465, s32_mul_mul_ug(-1987654321, 10000001, -9))
ASSERT(1322273466, s32_mul_mul_ua(-1987654321, 10000001, -9))
ASSERT(1322273465, g_s32)
ASSERT(-146919273, s32_mul_mul_q(-1987654321, 10000001, -9))
ASSERT(-807517912, s32_mul_mul_c(-1987654321, 10000001, -9))
ASSERT(-807517912, s32_mul_mul_cn(-1987654321, 10000001, -9))
ASSERT(-807517912, s32_mul_mul_cp(-1987654321, 10000001, -9))
ASSERT(-146919273, s32_mul_mul_qg(-1987654321, 10000001, -9))
ASSERT(412102499, s32_mul_div_g(123456789, -300005, 7))
ASSERT(412102499, s32_mul_div_n(123456789, -300005, 7))
ASSERT(412102499, s32_mul_div_l(123456789, -300005, 7))
ASSERT(412102499, s32_mul_div_p(123456789, -300005, 7))
ASSERT(412102499, s32_mul_div_u(123456789, -300005, 7))
ASSERT(412102499, s32_mul_div_ug(123456789, -300005, 7))
ASSERT(412102500, s32_mul_div_ua(123456789, -300005, 7))
ASSERT(412102499, g_s32)
ASSERT(58871785, s32_mul_div_q(123456789, -300005, 7))
ASSERT(-2143976752, s32_mul_div_c(123456789, -300005, 7))
ASSERT(-2143976752, s32_mul_div_cn(123456789, -300005, 7))
ASSERT(-2143976752, s32_mul_div_cp(123456789, -300005, 7))
ASSERT(58871785, s32_mul_div_qg(123456789, -300005, 7))
ASSERT(-1963080937, s32_mul_div_g(-1987654321, 10000001, -9))
ASSERT(-1963080937, s32_mul_div_n(-1987654321, 10000001, -9))
ASSERT(-1963080937, s32_mul_div_l(-1987654321, 10000001, -9))
ASSERT(-1963080937, s32_mul_div_p(-1987654321, 10000001, -9))
ASSERT(-1963080937, s32_mul_div_u(-1987654321, 10000001, -9))
ASSERT(-1963080937, s32_mul_div_ug(-1987654321, 10000001, -9))
ASSERT(-1963080936, s32_mul_div_ua(-1987654321, 10000001, -9))
ASSERT(-1963080937, g_s32)
ASSERT(218120104, s32_mul_div_q(-1987654321, 10000001, -9))
ASSERT(-807517912, s32_mul_div_c(-1987654321, 10000001, -9))
ASSERT(-807517912, s32_mul_div_cn(-1987654321, 10000001, -9))
ASSERT(-807517912, s32_mul_div_cp(-1987654321, 10000001, -9))
ASSERT(218120104, s32_mul_div_qg(-1987654321, 10000001, -9))
ASSERT(-740740734, s32_mul_mod_g(123456789, -300005, 7))
ASSERT(-740740734, s32_mul_mod_n(123456789, -300005, 7))
ASSERT(-740740734, s32_mul_mod_l(123456789, -300005, 7))
ASSERT(-740740734, s32_mul_mod_p(123456789, -300005, 7))
ASSERT(-740740734, s32_mul_mod_u(123456789, -300005, 7))
ASSERT(-740740734, s32_mul_mod_ug(123456789, -300005, 7))
ASSERT(-740740733, s32_mul_mod_ua(123456789, -300005, 7))
ASSERT(-740740734, g_s32)
ASSERT(-105820104, s32_mul_mod_q(123456789, -300005, 7))
ASSERT(-2143976752, s32_mul_mod_c(123456789, -300005, 7))
ASSERT(-2143976752, s32_mul_mod_cn(123456789, -300005, 7))
ASSERT(-2143976752, s32_mul_mod_cp(123456789, -300005, 7))
ASSERT(-105820104, s32_mul_mod_qg(123456789, -300005, 7))
ASSERT(319658654, s32_mul_mod_g(-1987654321, 10000001, -9))
ASSERT(319658654, s32_mul_mod_n(-1987654321, 10000001, -9))
ASSERT(319658654, s32_mul_mod_l(-1987654321, 10000001, -9))
ASSERT(319658654, s32_mul_mod_p(-1987654321, 10000001, -9))
ASSERT(319658654, s32_mul_mod_u(-1987654321, 10000001, -9))
ASSERT(319658654, s32_mul_mod_ug(-1987654321, 10000001, -9))
ASSERT(319658655, s32_mul_mod_ua(-1987654321, 10000001, -9))
ASSERT(319658654, g_s32)
ASSERT(-35517628, s32_mul_mod_q(-1987654321, 10000001, -9))
ASSERT(-807517912, s32_mul_mod_c(-1987654321, 10000001, -9))
ASSERT(-807517912, s32_mul_mod_cn(-1987654321, 10000001, -9))
ASSERT(-807517912, s32_mul_mod_cp(-1987654321, 10000001, -9))
ASSERT(-35517628, s32_mul_mod_qg(-1987654321, 10000001, -9))
ASSERT(-58, s32_div_mul_g(123456789, -300005, 7))
ASSERT(-58, s32_div_mul_n(123456789, -300005, 7))
ASSERT(-58, s32_div_mul_l(123456789, -300005, 7))
ASSERT(-58, s32_div_mul_p(123456789, -300005, 7))
ASSERT(-58, s32_div_mul_u(123456789, -300005, 7))
ASSERT(-58, s32_div_mul_ug(123456789, -300005, 7))
ASSERT(-57, s32_div_mul_ua(123456789, -300005, 7))
ASSERT(-58, g_s32)
ASSERT(-8, s32_div_mul_q(123456789, -300005, 7))
ASSERT(418, s32_div_mul_c(123456789, -300005, 7))
ASSERT(418, s32_div_mul_cn(123456789, -300005, 7))
ASSERT(418, s32_div_mul_cp(123456789, -300005, 7))
ASSERT(-8, s32_div_mul_qg(123456789, -300005, 7))
ASSERT(22, s32_div_mul_g(-1987654321, 10000001, -9))
ASSERT(22, s32_div_mul_n(-1987654321, 10000001, -9))
ASSERT(22, s32_div_mul_l(-1987654321, 10000001, -9))
ASSERT(22, s32_div_mul_p(-1987654321, 10000001, -9))
ASSERT(22, s32_div_mul_u(-1987654321, 10000001, -9))
ASSERT(22, s32_div_mul_ug(-1987654321, 10000001, -9))
ASSERT(23, s32_div_mul_ua(-1987654321, 10000001, -9))
ASSERT(22, g_s32)
ASSERT(-2, s32_div_mul_q(-1987654321, 10000001, -9))
ASSERT(189, s32_div_mul_c(-1987654321, 10000001, -9))
ASSERT(189, s32_div_mul_cn(-1987654321, 10000001, -9))
ASSERT(189, s32_div_mul_cp(-1987654321, 10000001, -9))
ASSERT(-2, s32_div_mul_qg(-1987654321, 10000001, -9))
ASSERT(-2880, s32_div_div_g(123456789, -300005, 7))
ASSERT(-2880, s32_div_div_n(123456789, -300005, 7))
ASSERT(-2880, s32_div_div_l(123456789, -300005, 7))
ASSERT(-2880, s32_div_div_p(123456789, -300005, 7))
ASSERT(-2880, s32_div_div_u(123456789, -300005, 7))
ASSERT(-2880, s32_div_div_ug(123456789, -300005, 7))
ASSERT(-2879, s32_div_div_ua(123456789, -300005, 7))
ASSERT(-2880, g_s32)
ASSERT(-411, s32_div_div_q(123456789, -300005, 7))
ASSERT(418, s32_div_div_c(123456789, -300005, 7))
ASSERT(418, s32_div_div_cn(123456789, -300005, 7))
ASSERT(418, s32_div_div_cp(123456789, -300005, 7))
ASSERT(-411, s32_div_div_qg(123456789, -300005, 7))
ASSERT(1788, s32_div_div_g(-1987654321, 10000001, -9))
ASSERT(1788, s32_div_div_n(-1987654321, 10000001, -9))
ASSERT(1788, s32_div_div_l(-1987654321, 10000001, -9))
ASSERT(1788, s32_div_div_p(-1987654321, 10000001, -9))
ASSERT(1788, s32_div_div_u(-1987654321, 10000001, -9))
ASSERT(1788, s32_div_div_ug(-1987654321, 10000001, -9))
ASSERT(1789, s32_div_div_ua(-1987654321, 10000001, -9))
ASSERT(1788, g_s32)
ASSERT(-198, s32_div_div_q(-1987654321, 10000001, -9))
ASSERT(189, s32_div_div_c(-1987654321, 10000001, -9))
ASSERT(189, s32_div_div_cn(-1987654321, 10000001, -9))
ASSERT(189, s32_div_div_cp(-1987654321, 10000001, -9))
ASSERT(-198, s32_div_div_qg(-1987654321, 10000001, -9))
ASSERT(-20576131, s32_div_mod_g(123456789, -300005, 7))
ASSERT(-20576131, s32_div_mod_n(123456789, -300005, 7))
ASSERT(-20576131, s32_div_mod_l(123456789, -300005, 7))
ASSERT(-20576131, s32_div_mod_p(123456789, -300005, 7))
ASSERT(-20576131, s32_div_mod_u(123456789, -300005, 7))
ASSERT(-20576131, s32_div_mod_ug(123456789, -300005, 7))
ASSERT(-20576130, s32_div_mod_ua(123456789, -300005, 7))
ASSERT(-20576131, g_s32)
ASSERT(-2939447, s32_div_mod_q(123456789, -300005, 7))
ASSERT(418, s32_div_mod_c(123456789, -300005, 7))
ASSERT(418, s32_div_mod_cn(123456789, -300005, 7))
ASSERT(418, s32_div_mod_cp(123456789, -300005, 7))
ASSERT(-2939447, s32_div_mod_qg(123456789, -300005, 7))
ASSERT(-993827160, s32_div_mod_g(-1987654321, 10000001, -9))
ASSERT(-993827160, s32_div_mod_n(-1987654321, 10000001, -9))
ASSERT(-993827160, s32_div_mod_l(-1987654321, 10000001, -9))
ASSERT(-993827160, s32_div_mod_p(-1987654321, 10000001, -9))
ASSERT(-993827160, s32_div_mod_u(-1987654321, 10000001, -9))
ASSERT(-993827160, s32_div_mod_ug(-1987654321, 10000001, -9))
ASSERT(-993827159, s32_div_mod_ua(-1987654321, 10000001, -9))
ASSERT(-993827160, g_s32)
ASSERT(110425240, s32_div_mod_q(-1987654321, 10000001, -9))
ASSERT(189, s32_div_mod_c(-1987654321, 10000001, -9))
ASSERT(189, s32_div_mod_cn(-1987654321, 10000001, -9))
ASSERT(189, s32_div_mod_cp(-1987654321, 10000001, -9))
ASSERT(110425240, s32_div_mod_qg(-1987654321, 10000001, -9))
ASSERT(1654759, s32_mod_mul_g(123456789, -300005, 7))
ASSERT(1654759, s32_mod_mul_n(123456789, -300005, 7))
ASSERT(1654759, s32_mod_mul_l(123456789, -300005, 7))
ASSERT(1654759, s32_mod_mul_p(123456789, -300005, 7))
ASSERT(1654759, s32_mod_mul_u(123456789, -300005, 7))
ASSERT(1654759, s32_mod_mul_ug(123456789, -300005, 7))
ASSERT(1654760, s32_mod_mul_ua(123456789, -300005, 7))
ASSERT(1654759, g_s32)
ASSERT(236394, s32_mod_mul_q(123456789, -300005, 7))
ASSERT(-154727, s32_mod_mul_c(123456789, -300005, 7))
ASSERT(-154727, s32_mod_mul_cn(123456789, -300005, 7))
ASSERT(-154727, s32_mod_mul_cp(123456789, -300005, 7))
ASSERT(236394, s32_mod_mul_qg(123456789, -300005, 7))
ASSERT(-7654123, s32_mod_mul_g(-1987654321, 10000001, -9))
ASSERT(-7654123, s32_mod_mul_n(-1987654321, 10000001, -9))
ASSERT(-7654123, s32_mod_mul_l(-1987654321, 10000001, -9))
ASSERT(-7654123, s32_mod_mul_p(-1987654321, 10000001, -9))
ASSERT(-7654123, s32_mod_mul_u(-1987654321, 10000001, -9))
ASSERT(-7654123, s32_mod_mul_ug(-1987654321, 10000001, -9))
ASSERT(-7654122, s32_mod_mul_ua(-1987654321, 10000001, -9))
ASSERT(-7654123, g_s32)
ASSERT(850458, s32_mod_mul_q(-1987654321, 10000001, -9))
ASSERT(7654114, s32_mod_mul_c(-1987654321, 10000001, -9))
ASSERT(7654114, s32_mod_mul_cn(-1987654321, 10000001, -9))
ASSERT(7654114, s32_mod_mul_cp(-1987654321, 10000001, -9))
ASSERT(850458, s32_mod_mul_qg(-1987654321, 10000001, -9))
ASSERT(28629, s32_mod_div_g(123456789, -300005, 7))
ASSERT(28629, s32_mod_div_n(123456789, -300005, 7))
ASSERT(28629, s32_mod_div_l(123456789, -300005, 7))
ASSERT(28629, s32_mod_div_p(123456789, -300005, 7))
ASSERT(28629, s32_mod_div_u(123456789, -300005, 7))
ASSERT(28629, s32_mod_div_ug(123456789, -300005, 7))
ASSERT(28630, s32_mod_div_ua(123456789, -300005, 7))
ASSERT(28629, g_s32)
ASSERT(4089, s32_mod_div_q(123456789, -300005, 7))
ASSERT(-154727, s32_mod_div_c(123456789, -300005, 7))
ASSERT(-154727, s32_mod_div_cn(123456789, -300005, 7))
ASSERT(-154727, s32_mod_div_cp(123456789, -300005, 7))
ASSERT(4089, s32_mod_div_qg(123456789, -300005, 7))
ASSERT(-987853, s32_mod_div_g(-1987654321, 10000001, -9))
ASSERT(-987853, s32_mod_div_n(-1987654321, 10000001, -9))
ASSERT(-987853, s32_mod_div_l(-1987654321, 10000001, -9))
ASSERT(-987853, s32_mod_div_p(-1987654321, 10000001, -9))
ASSERT(-987853, s32_mod_div_u(-1987654321, 10000001, -9))
ASSERT(-987853, s32_mod_div_ug(-1987654321, 10000001, -9))
ASSERT(-987852, s32_mod_div_ua(-1987654321, 10000001, -9))
ASSERT(-987853, g_s32)
ASSERT(109761, s32_mod_div_q(-1987654321, 10000001, -9))
ASSERT(7654114, s32_mod_div_c(-1987654321, 10000001, -9))
ASSERT(7654114, s32_mod_div_cn(-1987654321, 10000001, -9))
ASSERT(7654114, s32_mod_div_cp(-1987654321, 10000001, -9))
ASSERT(109761, s32_mod_div_qg(-1987654321, 10000001, -9))
ASSERT(3, s32_mod_mod_g(123456789, -300005, 7))
ASSERT(3, s32_mod_mod_n(123456789, -300005, 7))
ASSERT(3, s32_mod_mod_l(123456789, -300005, 7))
ASSERT(3, s32_mod_mod_p(123456789, -300005, 7))
ASSERT(3, s32_mod_mod_u(123456789, -300005, 7))
ASSERT(3, s32_mod_mod_ug(123456789, -300005, 7))
ASSERT(4, s32_mod_mod_ua(123456789, -300005, 7))
ASSERT(3, g_s32)
ASSERT(0, s32_mod_mod_q(123456789, -300005, 7))
ASSERT(-154727, s32_mod_mod_c(123456789, -300005, 7))
ASSERT(-154727, s32_mod_mod_cn(123456789, -300005, 7))
ASSERT(-154727, s32_mod_mod_cp(123456789, -300005, 7))
ASSERT(0, s32_mod_mod_qg(123456789, -300005, 7))
ASSERT(-1, s32_mod_mod_g(-1987654321, 10000001, -9))
ASSERT(-1, s32_mod_mod_n(-1987654321, 10000001, -9))
ASSERT(-1, s32_mod_mod_l(-1987654321, 10000001, -9))
ASSERT(-1, s32_mod_mod_p(-1987654321, 10000001, -9))
ASSERT(-1, s32_mod_mod_u(-1987654321, 10000001, -9))
ASSERT(-1, s32_mod_mod_ug(-1987654321, 10000001, -9))
ASSERT(0, s32_mod_mod_ua(-1987654321, 10000001, -9))
ASSERT(-1, g_s32)
ASSERT(0, s32_mod_mod_q(-1987654321, 10000001, -9))
ASSERT(7654114, s32_mod_mod_c(-1987654321, 10000001, -9))
ASSERT(7654114, s32_mod_mod_cn(-1987654321, 10000001, -9))
ASSERT(7654114, s32_mod_mod_cp(-1987654321, 10000001, -9))
ASSERT(0, s32_mod_mod_qg(-1987654321, 10000001, -9))
