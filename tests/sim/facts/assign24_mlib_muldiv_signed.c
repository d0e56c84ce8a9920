/* Signed 24-bit compound assignments x *= y, x /= y and x %= y whose right
   operand is a product, quotient or remainder that the routine leaves
   in the math-library bytes: into banked and access-RAM globals, a
   local and a variable behind a pointer, with the value unused and
   used (also where a routine takes it from the math-library bytes);
   such an assignment as the right operand of another. */
short long g_s24, a_s24, b_s24;
#pragma udata access fast
near short long n_s24;
#pragma udata
/* The operands are copied into a_s24 and b_s24 first, so the right side is computed from globals
   and not from the parameters. Only the low 24 bits of each product count, read as signed: 1234567
   * -210035 is -259302279845, which leaves 6370651. This and its siblings ending in n, l, p, u and
   ug must agree on the result, since they differ only in where the target lives and how the value
   is returned. */
short long s24_mul_mul_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 *= a_s24 * b_s24; return g_s24; }
/* Reading n_s24 back in a separate return statement checks the stored value, not the value of the
   assignment expression. */
short long s24_mul_mul_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 *= a_s24 * b_s24; return n_s24; }
/* The target v is a local, so g_s24 and n_s24 keep whatever an earlier call left in them. */
short long s24_mul_mul_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v *= a_s24 * b_s24; return v; } }
/* q points at g_s24, so the final return reads by name what was written through the pointer. A
   store to a wrong address would show up as a wrong return value, with g_s24 perhaps still holding
   x or older data. */
short long s24_mul_mul_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q *= a_s24 * b_s24; } return g_s24; }
/* Here the value of the assignment expression itself is returned, and it must equal what was
   stored in n_s24, already cut to 24 bits. */
short long s24_mul_mul_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 *= a_s24 * b_s24; }
/* Same as the u form but with the banked g_s24 as target, so the result has to be both stored
   there and handed back as the return value. */
short long s24_mul_mul_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 *= a_s24 * b_s24; }
/* The result has two uses: it stays in g_s24 and, plus one, goes to n_s24. With the first operand
   set g_s24 must hold 6370651 while the call returns 6370652, so adding the one must not disturb
   the stored copy. */
short long s24_mul_mul_ua(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; n_s24 = (g_s24 *= a_s24 * b_s24) + 1; return n_s24; }
/* The product of x and y is stored in g_s24 and then subtracted from b_s24, which still holds z
   because the inner assignment does not touch it. For 1234567, -30005 and 7 the product wraps to
   910093, and 7 - 910093 gives -910086. */
short long s24_mul_mul_c(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; b_s24 -= (g_s24 *= a_s24); return b_s24; }
/* Only the inner target changes from the c form, so the expected values are the same. */
short long s24_mul_mul_cn(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; b_s24 -= (n_s24 *= a_s24); return b_s24; }
/* The inner assignment goes through q, so the pointed-to value is both stored and passed on to the
   outer subtraction. g_s24 ends up holding the product although the function returns b_s24. */
short long s24_mul_mul_cp(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; b_s24 -= (*q *= a_s24); } return b_s24; }
/* The assignment's value is divided at once by b_s24, so the dividend must be the wrapped 24-bit
   result and not the wider product: 6370651 / 7 is 910093. z must not be zero. */
short long s24_mul_mul_q(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return (n_s24 *= a_s24 * b_s24) / b_s24; }
/* As the q form, with g_s24 as the target. b_s24 is read twice, as a factor and then as the
   divisor, and must still be z the second time. */
short long s24_mul_mul_qg(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return (g_s24 *= a_s24 * b_s24) / b_s24; }
/* The quotient is truncated toward zero before the multiplication, so the order matters: -30005 /
   7 is -4286, and 1234567 * -4286 wraps to -6531122. z must not be zero. */
short long s24_mul_div_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 *= a_s24 / b_s24; return g_s24; }
short long s24_mul_div_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 *= a_s24 / b_s24; return n_s24; }
/* With x = -2345678, y = 100001 and z = -9 the quotient is -11111. The product 26062828258 then
   keeps its low 24 bits, 7811810. */
short long s24_mul_div_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v *= a_s24 / b_s24; return v; } }
/* *q is loaded with x before the quotient is computed, so the old target value has to survive the
   division that produces the right operand. */
short long s24_mul_div_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q *= a_s24 / b_s24; } return g_s24; }
short long s24_mul_div_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 *= a_s24 / b_s24; }
short long s24_mul_div_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 *= a_s24 / b_s24; }
/* After the call g_s24 holds -6531122 for the first operand set and n_s24 holds -6531121, which is
   the value returned. */
short long s24_mul_div_ua(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; n_s24 = (g_s24 *= a_s24 / b_s24) + 1; return n_s24; }
/* The right operand of the inner assignment is a_s24 alone, so no division takes place and z
   serves only as the starting value of b_s24. The body matches s24_mul_mul_c, and so do the
   expected values. */
short long s24_mul_div_c(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; b_s24 -= (g_s24 *= a_s24); return b_s24; }
short long s24_mul_div_cn(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; b_s24 -= (n_s24 *= a_s24); return b_s24; }
short long s24_mul_div_cp(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; b_s24 -= (*q *= a_s24); } return b_s24; }
/* z divides twice, once inside the right operand and once after the assignment. For the first
   operand set -6531122 / 7 truncates to -933017. */
short long s24_mul_div_q(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return (n_s24 *= a_s24 / b_s24) / b_s24; }
short long s24_mul_div_qg(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return (g_s24 *= a_s24 / b_s24) / b_s24; }
/* The remainder takes the sign of the dividend: -30005 % 7 is -3, because the quotient -4286
   accounts for -30002. The product -3703701 fits in 24 bits, so nothing wraps in this group's g
   form. */
short long s24_mul_mod_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 *= a_s24 % b_s24; return g_s24; }
short long s24_mul_mod_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 *= a_s24 % b_s24; return n_s24; }
short long s24_mul_mod_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v *= a_s24 % b_s24; return v; } }
short long s24_mul_mod_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q *= a_s24 % b_s24; } return g_s24; }
short long s24_mul_mod_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 *= a_s24 % b_s24; }
/* With the second operand set 100001 % -9 is 2, positive although the divisor is negative, and the
   returned product is -4691356. */
short long s24_mul_mod_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 *= a_s24 % b_s24; }
short long s24_mul_mod_ua(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; n_s24 = (g_s24 *= a_s24 % b_s24) + 1; return n_s24; }
/* No remainder is computed here. The inner product x * y does wrap for the given operands, unlike
   the products with y % z in the neighbouring functions. */
short long s24_mul_mod_c(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; b_s24 -= (g_s24 *= a_s24); return b_s24; }
short long s24_mul_mod_cn(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; b_s24 -= (n_s24 *= a_s24); return b_s24; }
short long s24_mul_mod_cp(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; b_s24 -= (*q *= a_s24); } return b_s24; }
/* Truncation toward zero shows for a negative dividend: -3703701 / 7 is -529100 with -1 left over,
   not -529101. */
short long s24_mul_mod_q(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return (n_s24 *= a_s24 % b_s24) / b_s24; }
short long s24_mul_mod_qg(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return (g_s24 *= a_s24 % b_s24) / b_s24; }
/* The divisor is the product cut to 24 bits, and that must not be zero. Here it is -210035, so
   1234567 / -210035 gives -5 with the fraction dropped. */
short long s24_div_mul_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 /= a_s24 * b_s24; return g_s24; }
short long s24_div_mul_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 /= a_s24 * b_s24; return n_s24; }
short long s24_div_mul_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v /= a_s24 * b_s24; return v; } }
/* The dividend is fetched through q and the quotient goes back through it, so the address must
   still be usable after both the multiplication and the division. */
short long s24_div_mul_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q /= a_s24 * b_s24; } return g_s24; }
short long s24_div_mul_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 /= a_s24 * b_s24; }
short long s24_div_mul_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 /= a_s24 * b_s24; }
/* The quotient -5 stays in g_s24 while -4 is returned, so the addition works on the truncated
   quotient. */
short long s24_div_mul_ua(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; n_s24 = (g_s24 /= a_s24 * b_s24) + 1; return n_s24; }
/* y is the divisor here and must not be zero. 1234567 / -30005 gives -41, and subtracting that
   from z gives 7 + 41 = 48. */
short long s24_div_mul_c(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; b_s24 -= (g_s24 /= a_s24); return b_s24; }
short long s24_div_mul_cn(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; b_s24 -= (n_s24 /= a_s24); return b_s24; }
/* With the second operand set -2345678 / 100001 is -23, so b_s24 goes from -9 to 14. */
short long s24_div_mul_cp(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; b_s24 -= (*q /= a_s24); } return b_s24; }
/* Both expected values are 0, because the first quotients, -5 and 2, are smaller in magnitude than
   the 7 and -9 they are then divided by. */
short long s24_div_mul_q(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return (n_s24 /= a_s24 * b_s24) / b_s24; }
short long s24_div_mul_qg(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return (g_s24 /= a_s24 * b_s24) / b_s24; }
/* The expression groups as x / (y / z), not as (x / y) / z. The first gives 1234567 / -4286 =
   -288, the second would give -41 / 7 = -5. Besides z being nonzero, y must be at least as large
   as z in magnitude, or the inner quotient becomes a zero divisor. */
short long s24_div_div_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 /= a_s24 / b_s24; return g_s24; }
short long s24_div_div_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 /= a_s24 / b_s24; return n_s24; }
/* Two negative operands give a positive result: -2345678 / -11111 is 211. */
short long s24_div_div_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v /= a_s24 / b_s24; return v; } }
short long s24_div_div_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q /= a_s24 / b_s24; } return g_s24; }
short long s24_div_div_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 /= a_s24 / b_s24; }
short long s24_div_div_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 /= a_s24 / b_s24; }
short long s24_div_div_ua(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; n_s24 = (g_s24 /= a_s24 / b_s24) + 1; return n_s24; }
/* Same body as s24_div_mul_c, so the expected results 48 and 14 repeat here. */
short long s24_div_div_c(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; b_s24 -= (g_s24 /= a_s24); return b_s24; }
short long s24_div_div_cn(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; b_s24 -= (n_s24 /= a_s24); return b_s24; }
short long s24_div_div_cp(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; b_s24 -= (*q /= a_s24); } return b_s24; }
/* Three divisions run in a chain, each truncating on its own: -30005 / 7 is -4286, 1234567 / -4286
   is -288, and -288 / 7 is -41. */
short long s24_div_div_q(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return (n_s24 /= a_s24 / b_s24) / b_s24; }
short long s24_div_div_qg(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return (g_s24 /= a_s24 / b_s24) / b_s24; }
/* The remainder is the divisor, so y must not be a multiple of z. The given operands leave -3 and
   2, and the first yields 1234567 / -3 = -411522. */
short long s24_div_mod_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 /= a_s24 % b_s24; return g_s24; }
short long s24_div_mod_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 /= a_s24 % b_s24; return n_s24; }
short long s24_div_mod_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v /= a_s24 % b_s24; return v; } }
/* The second operand set divides evenly, -2345678 / 2 = -1172839, so truncation plays no part in
   it. */
short long s24_div_mod_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q /= a_s24 % b_s24; } return g_s24; }
short long s24_div_mod_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 /= a_s24 % b_s24; }
short long s24_div_mod_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 /= a_s24 % b_s24; }
/* One is added to a negative quotient, so the return value moves toward zero: g_s24 holds -411522
   and the call returns -411521. */
short long s24_div_mod_ua(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; n_s24 = (g_s24 /= a_s24 % b_s24) + 1; return n_s24; }
short long s24_div_mod_c(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; b_s24 -= (g_s24 /= a_s24); return b_s24; }
short long s24_div_mod_cn(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; b_s24 -= (n_s24 /= a_s24); return b_s24; }
short long s24_div_mod_cp(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; b_s24 -= (*q /= a_s24); } return b_s24; }
/* The second operand set ends positive, as -1172839 / -9 truncates to 130315. */
short long s24_div_mod_q(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return (n_s24 /= a_s24 % b_s24) / b_s24; }
short long s24_div_mod_qg(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return (g_s24 /= a_s24 % b_s24) / b_s24; }
/* The result takes the sign of x, not of the divisor: 1234567 % -210035 is 1234567 - 5 * 210035 =
   184392. The 24-bit product used as divisor must not be zero. */
short long s24_mod_mul_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 %= a_s24 * b_s24; return g_s24; }
short long s24_mod_mul_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 %= a_s24 * b_s24; return n_s24; }
short long s24_mod_mul_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v %= a_s24 * b_s24; return v; } }
/* With x negative the remainder is negative too: -2345678 % -900009 is -2345678 + 2 * 900009 =
   -545660. */
short long s24_mod_mul_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q %= a_s24 * b_s24; } return g_s24; }
short long s24_mod_mul_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 %= a_s24 * b_s24; }
short long s24_mod_mul_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 %= a_s24 * b_s24; }
short long s24_mod_mul_ua(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; n_s24 = (g_s24 %= a_s24 * b_s24) + 1; return n_s24; }
/* The inner remainder is 1234567 - 41 * 30005 = 4362, and 7 - 4362 gives -4355. y must not be
   zero. */
short long s24_mod_mul_c(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; b_s24 -= (g_s24 %= a_s24); return b_s24; }
short long s24_mod_mul_cn(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; b_s24 -= (n_s24 %= a_s24); return b_s24; }
/* For the second operand set the remainder through q is -45655, so the subtraction raises b_s24
   from -9 to 45646. */
short long s24_mod_mul_cp(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; b_s24 -= (*q %= a_s24); } return b_s24; }
/* The remainder, not the quotient, is what gets divided: 184392 / 7 gives 26341. */
short long s24_mod_mul_q(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return (n_s24 %= a_s24 * b_s24) / b_s24; }
short long s24_mod_mul_qg(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return (g_s24 %= a_s24 * b_s24) / b_s24; }
/* The inner quotient -4286 is the divisor, and 1234567 - 288 * 4286 leaves 199. It would be zero,
   and unusable, if y were smaller than z in magnitude. */
short long s24_mod_div_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 %= a_s24 / b_s24; return g_s24; }
short long s24_mod_div_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 %= a_s24 / b_s24; return n_s24; }
short long s24_mod_div_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v %= a_s24 / b_s24; return v; } }
short long s24_mod_div_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q %= a_s24 / b_s24; } return g_s24; }
short long s24_mod_div_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 %= a_s24 / b_s24; }
short long s24_mod_div_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 %= a_s24 / b_s24; }
/* For the second operand set g_s24 holds -1257 and the return value is -1256, which again keeps
   the sign of x. */
short long s24_mod_div_ua(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; n_s24 = (g_s24 %= a_s24 / b_s24) + 1; return n_s24; }
short long s24_mod_div_c(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; b_s24 -= (g_s24 %= a_s24); return b_s24; }
short long s24_mod_div_cn(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; b_s24 -= (n_s24 %= a_s24); return b_s24; }
short long s24_mod_div_cp(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; b_s24 -= (*q %= a_s24); } return b_s24; }
/* -1257 / -9 truncates to 139, so the sign of the remainder must reach the second division intact. */
short long s24_mod_div_q(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return (n_s24 %= a_s24 / b_s24) / b_s24; }
short long s24_mod_div_qg(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return (g_s24 %= a_s24 / b_s24) / b_s24; }
/* y must not be a multiple of z, since y % z is itself a divisor. The given operands make it -3
   and 2, leaving 1 for 1234567 and 0 for the even -2345678. */
short long s24_mod_mod_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 %= a_s24 % b_s24; return g_s24; }
short long s24_mod_mod_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 %= a_s24 % b_s24; return n_s24; }
short long s24_mod_mod_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v %= a_s24 % b_s24; return v; } }
short long s24_mod_mod_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q %= a_s24 % b_s24; } return g_s24; }
short long s24_mod_mod_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 %= a_s24 % b_s24; }
short long s24_mod_mod_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 %= a_s24 % b_s24; }
/* A remainder of 0 still has to be stored: with the second operand set g_s24 must become 0, not
   keep x, while the call returns 1. */
short long s24_mod_mod_ua(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; n_s24 = (g_s24 %= a_s24 % b_s24) + 1; return n_s24; }
/* Only x % y is computed, so the result is far from the 1 and 0 of its neighbours and equals that
   of s24_mod_mul_c. */
short long s24_mod_mod_c(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; b_s24 -= (g_s24 %= a_s24); return b_s24; }
short long s24_mod_mod_cn(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; b_s24 -= (n_s24 %= a_s24); return b_s24; }
short long s24_mod_mod_cp(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; b_s24 -= (*q %= a_s24); } return b_s24; }
/* Both expected values are 0, since the remainders 1 and 0 are smaller in magnitude than either
   divisor. */
short long s24_mod_mod_q(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return (n_s24 %= a_s24 % b_s24) / b_s24; }
short long s24_mod_mod_qg(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return (g_s24 %= a_s24 % b_s24) / b_s24; }
/* The expected value comes first, then the expression. Each pair of operators runs with two
   operand sets: one with only y negative, one with x and z negative, so that signs are tested on
   both sides. The bare g_s24 checks read what the ua call just before them left behind, so they
   must stay directly after it; a call of a g, p or c form in between would overwrite g_s24. */
ASSERT(6370651, s24_mul_mul_g(1234567, -30005, 7))
ASSERT(6370651, s24_mul_mul_n(1234567, -30005, 7))
ASSERT(6370651, s24_mul_mul_l(1234567, -30005, 7))
ASSERT(6370651, s24_mul_mul_p(1234567, -30005, 7))
ASSERT(6370651, s24_mul_mul_u(1234567, -30005, 7))
ASSERT(6370651, s24_mul_mul_ug(1234567, -30005, 7))
ASSERT(6370652, s24_mul_mul_ua(1234567, -30005, 7))
ASSERT(6370651, g_s24)
ASSERT(910093, s24_mul_mul_q(1234567, -30005, 7))
ASSERT(-910086, s24_mul_mul_c(1234567, -30005, 7))
ASSERT(-910086, s24_mul_mul_cn(1234567, -30005, 7))
ASSERT(-910086, s24_mul_mul_cp(1234567, -30005, 7))
ASSERT(910093, s24_mul_mul_qg(1234567, -30005, 7))
ASSERT(3890174, s24_mul_mul_g(-2345678, 100001, -9))
ASSERT(3890174, s24_mul_mul_n(-2345678, 100001, -9))
ASSERT(3890174, s24_mul_mul_l(-2345678, 100001, -9))
ASSERT(3890174, s24_mul_mul_p(-2345678, 100001, -9))
ASSERT(3890174, s24_mul_mul_u(-2345678, 100001, -9))
ASSERT(3890174, s24_mul_mul_ug(-2345678, 100001, -9))
ASSERT(3890175, s24_mul_mul_ua(-2345678, 100001, -9))
ASSERT(3890174, g_s24)
ASSERT(-432241, s24_mul_mul_q(-2345678, 100001, -9))
ASSERT(7888773, s24_mul_mul_c(-2345678, 100001, -9))
ASSERT(7888773, s24_mul_mul_cn(-2345678, 100001, -9))
ASSERT(7888773, s24_mul_mul_cp(-2345678, 100001, -9))
ASSERT(-432241, s24_mul_mul_qg(-2345678, 100001, -9))
ASSERT(-6531122, s24_mul_div_g(1234567, -30005, 7))
ASSERT(-6531122, s24_mul_div_n(1234567, -30005, 7))
ASSERT(-6531122, s24_mul_div_l(1234567, -30005, 7))
ASSERT(-6531122, s24_mul_div_p(1234567, -30005, 7))
ASSERT(-6531122, s24_mul_div_u(1234567, -30005, 7))
ASSERT(-6531122, s24_mul_div_ug(1234567, -30005, 7))
ASSERT(-6531121, s24_mul_div_ua(1234567, -30005, 7))
ASSERT(-6531122, g_s24)
ASSERT(-933017, s24_mul_div_q(1234567, -30005, 7))
ASSERT(-910086, s24_mul_div_c(1234567, -30005, 7))
ASSERT(-910086, s24_mul_div_cn(1234567, -30005, 7))
ASSERT(-910086, s24_mul_div_cp(1234567, -30005, 7))
ASSERT(-933017, s24_mul_div_qg(1234567, -30005, 7))
ASSERT(7811810, s24_mul_div_g(-2345678, 100001, -9))
ASSERT(7811810, s24_mul_div_n(-2345678, 100001, -9))
ASSERT(7811810, s24_mul_div_l(-2345678, 100001, -9))
ASSERT(7811810, s24_mul_div_p(-2345678, 100001, -9))
ASSERT(7811810, s24_mul_div_u(-2345678, 100001, -9))
ASSERT(7811810, s24_mul_div_ug(-2345678, 100001, -9))
ASSERT(7811811, s24_mul_div_ua(-2345678, 100001, -9))
ASSERT(7811810, g_s24)
ASSERT(-867978, s24_mul_div_q(-2345678, 100001, -9))
ASSERT(7888773, s24_mul_div_c(-2345678, 100001, -9))
ASSERT(7888773, s24_mul_div_cn(-2345678, 100001, -9))
ASSERT(7888773, s24_mul_div_cp(-2345678, 100001, -9))
ASSERT(-867978, s24_mul_div_qg(-2345678, 100001, -9))
ASSERT(-3703701, s24_mul_mod_g(1234567, -30005, 7))
ASSERT(-3703701, s24_mul_mod_n(1234567, -30005, 7))
ASSERT(-3703701, s24_mul_mod_l(1234567, -30005, 7))
ASSERT(-3703701, s24_mul_mod_p(1234567, -30005, 7))
ASSERT(-3703701, s24_mul_mod_u(1234567, -30005, 7))
ASSERT(-3703701, s24_mul_mod_ug(1234567, -30005, 7))
ASSERT(-3703700, s24_mul_mod_ua(1234567, -30005, 7))
ASSERT(-3703701, g_s24)
ASSERT(-529100, s24_mul_mod_q(1234567, -30005, 7))
ASSERT(-910086, s24_mul_mod_c(1234567, -30005, 7))
ASSERT(-910086, s24_mul_mod_cn(1234567, -30005, 7))
ASSERT(-910086, s24_mul_mod_cp(1234567, -30005, 7))
ASSERT(-529100, s24_mul_mod_qg(1234567, -30005, 7))
ASSERT(-4691356, s24_mul_mod_g(-2345678, 100001, -9))
ASSERT(-4691356, s24_mul_mod_n(-2345678, 100001, -9))
ASSERT(-4691356, s24_mul_mod_l(-2345678, 100001, -9))
ASSERT(-4691356, s24_mul_mod_p(-2345678, 100001, -9))
ASSERT(-4691356, s24_mul_mod_u(-2345678, 100001, -9))
ASSERT(-4691356, s24_mul_mod_ug(-2345678, 100001, -9))
ASSERT(-4691355, s24_mul_mod_ua(-2345678, 100001, -9))
ASSERT(-4691356, g_s24)
ASSERT(521261, s24_mul_mod_q(-2345678, 100001, -9))
ASSERT(7888773, s24_mul_mod_c(-2345678, 100001, -9))
ASSERT(7888773, s24_mul_mod_cn(-2345678, 100001, -9))
ASSERT(7888773, s24_mul_mod_cp(-2345678, 100001, -9))
ASSERT(521261, s24_mul_mod_qg(-2345678, 100001, -9))
ASSERT(-5, s24_div_mul_g(1234567, -30005, 7))
ASSERT(-5, s24_div_mul_n(1234567, -30005, 7))
ASSERT(-5, s24_div_mul_l(1234567, -30005, 7))
ASSERT(-5, s24_div_mul_p(1234567, -30005, 7))
ASSERT(-5, s24_div_mul_u(1234567, -30005, 7))
ASSERT(-5, s24_div_mul_ug(1234567, -30005, 7))
ASSERT(-4, s24_div_mul_ua(1234567, -30005, 7))
ASSERT(-5, g_s24)
ASSERT(0, s24_div_mul_q(1234567, -30005, 7))
ASSERT(48, s24_div_mul_c(1234567, -30005, 7))
ASSERT(48, s24_div_mul_cn(1234567, -30005, 7))
ASSERT(48, s24_div_mul_cp(1234567, -30005, 7))
ASSERT(0, s24_div_mul_qg(1234567, -30005, 7))
ASSERT(2, s24_div_mul_g(-2345678, 100001, -9))
ASSERT(2, s24_div_mul_n(-2345678, 100001, -9))
ASSERT(2, s24_div_mul_l(-2345678, 100001, -9))
ASSERT(2, s24_div_mul_p(-2345678, 100001, -9))
ASSERT(2, s24_div_mul_u(-2345678, 100001, -9))
ASSERT(2, s24_div_mul_ug(-2345678, 100001, -9))
ASSERT(3, s24_div_mul_ua(-2345678, 100001, -9))
ASSERT(2, g_s24)
ASSERT(0, s24_div_mul_q(-2345678, 100001, -9))
ASSERT(14, s24_div_mul_c(-2345678, 100001, -9))
ASSERT(14, s24_div_mul_cn(-2345678, 100001, -9))
ASSERT(14, s24_div_mul_cp(-2345678, 100001, -9))
ASSERT(0, s24_div_mul_qg(-2345678, 100001, -9))
ASSERT(-288, s24_div_div_g(1234567, -30005, 7))
ASSERT(-288, s24_div_div_n(1234567, -30005, 7))
ASSERT(-288, s24_div_div_l(1234567, -30005, 7))
ASSERT(-288, s24_div_div_p(1234567, -30005, 7))
ASSERT(-288, s24_div_div_u(1234567, -30005, 7))
ASSERT(-288, s24_div_div_ug(1234567, -30005, 7))
ASSERT(-287, s24_div_div_ua(1234567, -30005, 7))
ASSERT(-288, g_s24)
ASSERT(-41, s24_div_div_q(1234567, -30005, 7))
ASSERT(48, s24_div_div_c(1234567, -30005, 7))
ASSERT(48, s24_div_div_cn(1234567, -30005, 7))
ASSERT(48, s24_div_div_cp(1234567, -30005, 7))
ASSERT(-41, s24_div_div_qg(1234567, -30005, 7))
ASSERT(211, s24_div_div_g(-2345678, 100001, -9))
ASSERT(211, s24_div_div_n(-2345678, 100001, -9))
ASSERT(211, s24_div_div_l(-2345678, 100001, -9))
ASSERT(211, s24_div_div_p(-2345678, 100001, -9))
ASSERT(211, s24_div_div_u(-2345678, 100001, -9))
ASSERT(211, s24_div_div_ug(-2345678, 100001, -9))
ASSERT(212, s24_div_div_ua(-2345678, 100001, -9))
ASSERT(211, g_s24)
ASSERT(-23, s24_div_div_q(-2345678, 100001, -9))
ASSERT(14, s24_div_div_c(-2345678, 100001, -9))
ASSERT(14, s24_div_div_cn(-2345678, 100001, -9))
ASSERT(14, s24_div_div_cp(-2345678, 100001, -9))
ASSERT(-23, s24_div_div_qg(-2345678, 100001, -9))
ASSERT(-411522, s24_div_mod_g(1234567, -30005, 7))
ASSERT(-411522, s24_div_mod_n(1234567, -30005, 7))
ASSERT(-411522, s24_div_mod_l(1234567, -30005, 7))
ASSERT(-411522, s24_div_mod_p(1234567, -30005, 7))
ASSERT(-411522, s24_div_mod_u(1234567, -30005, 7))
ASSERT(-411522, s24_div_mod_ug(1234567, -30005, 7))
ASSERT(-411521, s24_div_mod_ua(1234567, -30005, 7))
ASSERT(-411522, g_s24)
ASSERT(-58788, s24_div_mod_q(1234567, -30005, 7))
ASSERT(48, s24_div_mod_c(1234567, -30005, 7))
ASSERT(48, s24_div_mod_cn(1234567, -30005, 7))
ASSERT(48, s24_div_mod_cp(1234567, -30005, 7))
ASSERT(-58788, s24_div_mod_qg(1234567, -30005, 7))
ASSERT(-1172839, s24_div_mod_g(-2345678, 100001, -9))
ASSERT(-1172839, s24_div_mod_n(-2345678, 100001, -9))
ASSERT(-1172839, s24_div_mod_l(-2345678, 100001, -9))
ASSERT(-1172839, s24_div_mod_p(-2345678, 100001, -9))
ASSERT(-1172839, s24_div_mod_u(-2345678, 100001, -9))
ASSERT(-1172839, s24_div_mod_ug(-2345678, 100001, -9))
ASSERT(-1172838, s24_div_mod_ua(-2345678, 100001, -9))
ASSERT(-1172839, g_s24)
ASSERT(130315, s24_div_mod_q(-2345678, 100001, -9))
ASSERT(14, s24_div_mod_c(-2345678, 100001, -9))
ASSERT(14, s24_div_mod_cn(-2345678, 100001, -9))
ASSERT(14, s24_div_mod_cp(-2345678, 100001, -9))
ASSERT(130315, s24_div_mod_qg(-2345678, 100001, -9))
ASSERT(184392, s24_mod_mul_g(1234567, -30005, 7))
ASSERT(184392, s24_mod_mul_n(1234567, -30005, 7))
ASSERT(184392, s24_mod_mul_l(1234567, -30005, 7))
ASSERT(184392, s24_mod_mul_p(1234567, -30005, 7))
ASSERT(184392, s24_mod_mul_u(1234567, -30005, 7))
ASSERT(184392, s24_mod_mul_ug(1234567, -30005, 7))
ASSERT(184393, s24_mod_mul_ua(1234567, -30005, 7))
ASSERT(184392, g_s24)
ASSERT(26341, s24_mod_mul_q(1234567, -30005, 7))
ASSERT(-4355, s24_mod_mul_c(1234567, -30005, 7))
ASSERT(-4355, s24_mod_mul_cn(1234567, -30005, 7))
ASSERT(-4355, s24_mod_mul_cp(1234567, -30005, 7))
ASSERT(26341, s24_mod_mul_qg(1234567, -30005, 7))
ASSERT(-545660, s24_mod_mul_g(-2345678, 100001, -9))
ASSERT(-545660, s24_mod_mul_n(-2345678, 100001, -9))
ASSERT(-545660, s24_mod_mul_l(-2345678, 100001, -9))
ASSERT(-545660, s24_mod_mul_p(-2345678, 100001, -9))
ASSERT(-545660, s24_mod_mul_u(-2345678, 100001, -9))
ASSERT(-545660, s24_mod_mul_ug(-2345678, 100001, -9))
ASSERT(-545659, s24_mod_mul_ua(-2345678, 100001, -9))
ASSERT(-545660, g_s24)
ASSERT(60628, s24_mod_mul_q(-2345678, 100001, -9))
ASSERT(45646, s24_mod_mul_c(-2345678, 100001, -9))
ASSERT(45646, s24_mod_mul_cn(-2345678, 100001, -9))
ASSERT(45646, s24_mod_mul_cp(-2345678, 100001, -9))
ASSERT(60628, s24_mod_mul_qg(-2345678, 100001, -9))
ASSERT(199, s24_mod_div_g(1234567, -30005, 7))
ASSERT(199, s24_mod_div_n(1234567, -30005, 7))
ASSERT(199, s24_mod_div_l(1234567, -30005, 7))
ASSERT(199, s24_mod_div_p(1234567, -30005, 7))
ASSERT(199, s24_mod_div_u(1234567, -30005, 7))
ASSERT(199, s24_mod_div_ug(1234567, -30005, 7))
ASSERT(200, s24_mod_div_ua(1234567, -30005, 7))
ASSERT(199, g_s24)
ASSERT(28, s24_mod_div_q(1234567, -30005, 7))
ASSERT(-4355, s24_mod_div_c(1234567, -30005, 7))
ASSERT(-4355, s24_mod_div_cn(1234567, -30005, 7))
ASSERT(-4355, s24_mod_div_cp(1234567, -30005, 7))
ASSERT(28, s24_mod_div_qg(1234567, -30005, 7))
ASSERT(-1257, s24_mod_div_g(-2345678, 100001, -9))
ASSERT(-1257, s24_mod_div_n(-2345678, 100001, -9))
ASSERT(-1257, s24_mod_div_l(-2345678, 100001, -9))
ASSERT(-1257, s24_mod_div_p(-2345678, 100001, -9))
ASSERT(-1257, s24_mod_div_u(-2345678, 100001, -9))
ASSERT(-1257, s24_mod_div_ug(-2345678, 100001, -9))
ASSERT(-1256, s24_mod_div_ua(-2345678, 100001, -9))
ASSERT(-1257, g_s24)
ASSERT(139, s24_mod_div_q(-2345678, 100001, -9))
ASSERT(45646, s24_mod_div_c(-2345678, 100001, -9))
ASSERT(45646, s24_mod_div_cn(-2345678, 100001, -9))
ASSERT(45646, s24_mod_div_cp(-2345678, 100001, -9))
ASSERT(139, s24_mod_div_qg(-2345678, 100001, -9))
ASSERT(1, s24_mod_mod_g(1234567, -30005, 7))
ASSERT(1, s24_mod_mod_n(1234567, -30005, 7))
ASSERT(1, s24_mod_mod_l(1234567, -30005, 7))
ASSERT(1, s24_mod_mod_p(1234567, -30005, 7))
ASSERT(1, s24_mod_mod_u(1234567, -30005, 7))
ASSERT(1, s24_mod_mod_ug(1234567, -30005, 7))
ASSERT(2, s24_mod_mod_ua(1234567, -30005, 7))
ASSERT(1, g_s24)
ASSERT(0, s24_mod_mod_q(1234567, -30005, 7))
ASSERT(-4355, s24_mod_mod_c(1234567, -30005, 7))
ASSERT(-4355, s24_mod_mod_cn(1234567, -30005, 7))
ASSERT(-4355, s24_mod_mod_cp(1234567, -30005, 7))
ASSERT(0, s24_mod_mod_qg(1234567, -30005, 7))
ASSERT(0, s24_mod_mod_g(-2345678, 100001, -9))
ASSERT(0, s24_mod_mod_n(-2345678, 100001, -9))
ASSERT(0, s24_mod_mod_l(-2345678, 100001, -9))
ASSERT(0, s24_mod_mod_p(-2345678, 100001, -9))
ASSERT(0, s24_mod_mod_u(-2345678, 100001, -9))
ASSERT(0, s24_mod_mod_ug(-2345678, 100001, -9))
ASSERT(1, s24_mod_mod_ua(-2345678, 100001, -9))
ASSERT(0, g_s24)
ASSERT(0, s24_mod_mod_q(-2345678, 100001, -9))
ASSERT(45646, s24_mod_mod_c(-2345678, 100001, -9))
ASSERT(45646, s24_mod_mod_cn(-2345678, 100001, -9))
ASSERT(45646, s24_mod_mod_cp(-2345678, 100001, -9))
ASSERT(0, s24_mod_mod_qg(-2345678, 100001, -9))
