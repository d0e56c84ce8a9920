/* Unsigned 24-bit compound assignments x *= y, x /= y and x %= y whose right
   operand is a product, quotient or remainder that the routine leaves
   in the math-library bytes: into banked and access-RAM globals, a
   local and a variable behind a pointer, with the value unused and
   used (also where a routine takes it from the math-library bytes);
   such an assignment as the right operand of another. */
unsigned short long g_u24, a_u24, b_u24;
#pragma udata access fast
near unsigned short long n_u24;
#pragma udata
/* The parameters are copied into globals first, so both operands of the inner product are read
   from memory and not from the argument area. The inner product is formed first and wraps modulo
   2^24: 16000000 * 3000 leaves 385024. Multiplying 8388611 (2^23 + 3) by that even number drops
   the 2^23 part and leaves 3 * 385024 = 1155072. */
unsigned short long u24_mul_mul_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 *= a_u24 * b_u24; return g_u24; }
/* Same arithmetic as the _g form with the target in access RAM. g_u24 is not written, so it keeps
   whatever an earlier call left there. */
unsigned short long u24_mul_mul_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 *= a_u24 * b_u24; return n_u24; }
/* The target v is a block-scope local, so the result reaches the caller through the return value
   alone and neither g_u24 nor n_u24 changes. The operands still come from the globals. */
unsigned short long u24_mul_mul_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v *= a_u24 * b_u24; return v; } }
/* q points at g_u24, so the store through the pointer is what the final read of g_u24 returns. If
   q pointed elsewhere, the routine would return a stale g_u24. */
unsigned short long u24_mul_mul_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q *= a_u24 * b_u24; } return g_u24; }
/* The value of the assignment expression is itself returned, with no separate read of n_u24 in the
   source. It must equal the 24-bit value stored in n_u24, not a wider product. */
unsigned short long u24_mul_mul_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 *= a_u24 * b_u24; }
/* Like the _u form, but the target whose assigned value is returned is the banked g_u24. */
unsigned short long u24_mul_mul_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 *= a_u24 * b_u24; }
/* The assigned value is used once more after the store: g_u24 must hold the bare product while
   n_u24 and the return value are one higher. For 12345678, 300001, 7 that is 10562786 in g_u24 and
   10562787 returned, so a test can tell the two apart. */
unsigned short long u24_mul_mul_ua(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; n_u24 = (g_u24 *= a_u24 * b_u24) + 1; return n_u24; }
/* The inner assignment runs first and its stored value is then subtracted from b_u24, which still
   holds z. With 12345678, 300001, 7 the product wraps to 11095950, and 7 - 11095950 wraps to
   5681273. The two assignments write different variables, which keeps the expression well defined;
   using one variable for both would not. */
unsigned short long u24_mul_mul_c(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; b_u24 -= (g_u24 *= a_u24); return b_u24; }
/* The inner target is n_u24 here, so the value subtracted from b_u24 comes from an access RAM
   assignment. The numbers are those of the _c form. */
unsigned short long u24_mul_mul_cn(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; b_u24 -= (n_u24 *= a_u24); return b_u24; }
/* The inner assignment goes through q to g_u24, and q never points at b_u24, so the outer
   subtraction still sees z as its left operand. */
unsigned short long u24_mul_mul_cp(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; b_u24 -= (*q *= a_u24); } return b_u24; }
/* The division works on the product already cut to 24 bits, so it can't be simplified to x *
   a_u24. For 12345678, 300001, 7 it gives 10562786 / 7 = 1508969, while x * a_u24 would wrap to
   11095950. z must not be zero. */
unsigned short long u24_mul_mul_q(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return (n_u24 *= a_u24 * b_u24) / b_u24; }
/* Banked version of the _q form: g_u24 keeps the wrapped product and only the return value is
   divided. For 8388611, 16000000, 3000 that is 1155072 kept and 385 returned. */
unsigned short long u24_mul_mul_qg(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return (g_u24 *= a_u24 * b_u24) / b_u24; }
/* The quotient is truncated before the multiplication, so 300001 / 7 gives 42857 and 12345678 *
   42857 wraps to 12438270. Multiplying first and dividing afterwards would give 11095950 / 7 =
   1585135 instead. z must not be zero. */
unsigned short long u24_mul_div_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 *= a_u24 / b_u24; return g_u24; }
/* With 8388611, 16000000, 3000 the quotient is 5333. It is odd, so the 2^23 part of x survives the
   wrap: 8388608 + 3 * 5333 = 8404607. */
unsigned short long u24_mul_div_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 *= a_u24 / b_u24; return n_u24; }
/* The quotient multiplies a local, so x, the quotient and the result are combined without touching
   g_u24 or n_u24. */
unsigned short long u24_mul_div_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v *= a_u24 / b_u24; return v; } }
/* The right operand is a quotient of two globals that q does not alias, so writing x through q
   beforehand cannot disturb it. */
unsigned short long u24_mul_div_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q *= a_u24 / b_u24; } return g_u24; }
/* The value returned is the wrapped product of x and the quotient. If z is larger than y the
   quotient is 0, and so is the result. */
unsigned short long u24_mul_div_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 *= a_u24 / b_u24; }
unsigned short long u24_mul_div_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 *= a_u24 / b_u24; }
/* The 1 is added after the store to g_u24, so 12438270 stays there and 12438271 goes to n_u24. */
unsigned short long u24_mul_div_ua(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; n_u24 = (g_u24 *= a_u24 / b_u24) + 1; return n_u24; }
/* The inner right operand is a_u24 itself, with no quotient, so the result matches u24_mul_mul_c.
   For 8388611, 16000000, 3000 the product wraps to 14445568, and 3000 - 14445568 wraps to 2334648. */
unsigned short long u24_mul_div_c(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; b_u24 -= (g_u24 *= a_u24); return b_u24; }
unsigned short long u24_mul_div_cn(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; b_u24 -= (n_u24 *= a_u24); return b_u24; }
unsigned short long u24_mul_div_cp(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; b_u24 -= (*q *= a_u24); } return b_u24; }
/* Two divisions by b_u24 surround the multiplication: 300001 / 7 = 42857, the product wraps to
   12438270, and 12438270 / 7 = 1776895. b_u24 is only read, so both divisions use the same
   divisor. */
unsigned short long u24_mul_div_q(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return (n_u24 *= a_u24 / b_u24) / b_u24; }
/* g_u24 keeps the undivided product. For 8388611, 16000000, 3000 it holds 8404607, and 8404607 /
   3000 = 2801 is returned. */
unsigned short long u24_mul_div_qg(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return (g_u24 *= a_u24 / b_u24) / b_u24; }
/* The remainder is taken first: 300001 % 7 = 2, and 12345678 * 2 = 24691356 wraps to 7914140.
   Taking the remainder last, as in (x * y) % z, would give 5. z must not be zero. */
unsigned short long u24_mul_mod_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 *= a_u24 % b_u24; return g_u24; }
/* With 8388611, 16000000, 3000 the remainder is 1000, so the 2^23 part of x disappears in the wrap
   and 3 * 1000 = 3000 is left. */
unsigned short long u24_mul_mod_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 *= a_u24 % b_u24; return n_u24; }
unsigned short long u24_mul_mod_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v *= a_u24 % b_u24; return v; } }
/* When y is a multiple of z the remainder is 0, and the store through q clears g_u24. */
unsigned short long u24_mul_mod_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q *= a_u24 % b_u24; } return g_u24; }
unsigned short long u24_mul_mod_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 *= a_u24 % b_u24; }
unsigned short long u24_mul_mod_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 *= a_u24 % b_u24; }
/* For 8388611, 16000000, 3000 g_u24 ends at 3000 and n_u24 at 3001. */
unsigned short long u24_mul_mod_ua(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; n_u24 = (g_u24 *= a_u24 % b_u24) + 1; return n_u24; }
unsigned short long u24_mul_mod_c(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; b_u24 -= (g_u24 *= a_u24); return b_u24; }
/* The remainder plays no part in this expression: the inner step is x * y in n_u24, and the result
   agrees with u24_mul_mul_cn. */
unsigned short long u24_mul_mod_cn(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; b_u24 -= (n_u24 *= a_u24); return b_u24; }
unsigned short long u24_mul_mod_cp(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; b_u24 -= (*q *= a_u24); } return b_u24; }
/* The second divisor is z, not the remainder: 7914140 / 7 = 1130591 for the first set of
   arguments, and 3000 / 3000 = 1 for the second. */
unsigned short long u24_mul_mod_q(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return (n_u24 *= a_u24 % b_u24) / b_u24; }
unsigned short long u24_mul_mod_qg(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return (g_u24 *= a_u24 % b_u24) / b_u24; }
/* The whole product is the divisor: 300001 * 7 = 2100007 and 12345678 / 2100007 = 5. Working left
   to right, x / y * z would give 41 * 7 = 287. The product must not wrap to zero, so nonzero y and
   z are not enough: 4096 * 4096 is 2^24 and leaves a zero divisor. */
unsigned short long u24_div_mul_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 /= a_u24 * b_u24; return g_u24; }
/* The divisor is the product after wrapping. For 8388611, 16000000, 3000 it is 385024 and the
   quotient is 21; the unwrapped product of 48000000000 would have given 0. */
unsigned short long u24_div_mul_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 /= a_u24 * b_u24; return n_u24; }
unsigned short long u24_div_mul_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v /= a_u24 * b_u24; return v; } }
/* The dividend is read through q and the quotient is written back to the same place, so g_u24
   holds x before the statement and the quotient after it. */
unsigned short long u24_div_mul_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q /= a_u24 * b_u24; } return g_u24; }
/* Division is not commutative, so n_u24 must end up as the dividend and the product as the
   divisor, although the product has to be computed before the division can start. */
unsigned short long u24_div_mul_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 /= a_u24 * b_u24; }
unsigned short long u24_div_mul_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 /= a_u24 * b_u24; }
/* The stored quotient and the returned value differ by one: 5 stays in g_u24 and 6 is returned for
   the first set of arguments. */
unsigned short long u24_div_mul_ua(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; n_u24 = (g_u24 /= a_u24 * b_u24) + 1; return n_u24; }
/* The subtraction may go below zero and wraps: 12345678 / 300001 = 41, and 7 - 41 = -34 becomes
   16777182. y must not be zero. */
unsigned short long u24_div_mul_c(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; b_u24 -= (g_u24 /= a_u24); return b_u24; }
unsigned short long u24_div_mul_cn(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; b_u24 -= (n_u24 /= a_u24); return b_u24; }
/* When x is smaller than y the quotient stored through q is 0 and b_u24 keeps z. That is why
   8388611, 16000000, 3000 returns 3000. */
unsigned short long u24_div_mul_cp(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; b_u24 -= (*q /= a_u24); } return b_u24; }
/* The stored quotient is divided again by z, so small quotients vanish: 5 / 7 and 21 / 3000 both
   give 0. */
unsigned short long u24_div_mul_q(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return (n_u24 /= a_u24 * b_u24) / b_u24; }
unsigned short long u24_div_mul_qg(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return (g_u24 /= a_u24 * b_u24) / b_u24; }
/* The divisor is itself a truncated quotient: 300001 / 7 = 42857 and 12345678 / 42857 = 288.
   Dividing x by y and then by z would give 5. y must be at least z, and z nonzero, or the outer
   division has a zero divisor. */
unsigned short long u24_div_div_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 /= a_u24 / b_u24; return g_u24; }
/* For 8388611, 16000000, 3000 the divisor is 5333 and the quotient 1572. */
unsigned short long u24_div_div_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 /= a_u24 / b_u24; return n_u24; }
unsigned short long u24_div_div_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v /= a_u24 / b_u24; return v; } }
/* The inner division reads a_u24 and b_u24, the outer one reads *q. Since q refers to g_u24, the
   inner quotient is not affected by the earlier store of x. */
unsigned short long u24_div_div_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q /= a_u24 / b_u24; } return g_u24; }
/* Both steps are divisions, so the first quotient must become the divisor of the second while
   n_u24 supplies the dividend; swapping them would give 42857 / 12345678 = 0. */
unsigned short long u24_div_div_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 /= a_u24 / b_u24; }
unsigned short long u24_div_div_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 /= a_u24 / b_u24; }
/* Adding 1 comes after both divisions and after the store: 288 is kept in g_u24 and 289 is
   returned. */
unsigned short long u24_div_div_ua(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; n_u24 = (g_u24 /= a_u24 / b_u24) + 1; return n_u24; }
unsigned short long u24_div_div_c(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; b_u24 -= (g_u24 /= a_u24); return b_u24; }
/* One division only, x / y, feeds the subtraction, so y smaller than z is allowed here, unlike in
   the _n form. */
unsigned short long u24_div_div_cn(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; b_u24 -= (n_u24 /= a_u24); return b_u24; }
unsigned short long u24_div_div_cp(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; b_u24 -= (*q /= a_u24); } return b_u24; }
/* Three divisions in a row, with z as divisor in the first and last: 300001 / 7 = 42857, 12345678
   / 42857 = 288, 288 / 7 = 41. */
unsigned short long u24_div_div_q(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return (n_u24 /= a_u24 / b_u24) / b_u24; }
unsigned short long u24_div_div_qg(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return (g_u24 /= a_u24 / b_u24) / b_u24; }
/* The remainder is the divisor: 300001 % 7 = 2 and 12345678 / 2 = 6172839. y must not be a
   multiple of z, because the remainder would then be a zero divisor. */
unsigned short long u24_div_mod_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 /= a_u24 % b_u24; return g_u24; }
/* For 8388611, 16000000, 3000 the remainder is 1000, giving 8388611 / 1000 = 8388. */
unsigned short long u24_div_mod_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 /= a_u24 % b_u24; return n_u24; }
unsigned short long u24_div_mod_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v /= a_u24 % b_u24; return v; } }
unsigned short long u24_div_mod_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q /= a_u24 % b_u24; } return g_u24; }
/* The inner step needs a remainder and the outer one a quotient, so the returned value must be the
   quotient of the second division and not what that division leaves over. */
unsigned short long u24_div_mod_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 /= a_u24 % b_u24; }
unsigned short long u24_div_mod_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 /= a_u24 % b_u24; }
unsigned short long u24_div_mod_ua(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; n_u24 = (g_u24 /= a_u24 % b_u24) + 1; return n_u24; }
/* The divisor is y itself, so the condition on y being a multiple of z does not apply; y only has
   to be nonzero. */
unsigned short long u24_div_mod_c(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; b_u24 -= (g_u24 /= a_u24); return b_u24; }
unsigned short long u24_div_mod_cn(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; b_u24 -= (n_u24 /= a_u24); return b_u24; }
unsigned short long u24_div_mod_cp(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; b_u24 -= (*q /= a_u24); } return b_u24; }
/* For 8388611, 16000000, 3000 the stored 8388 is divided by 3000 and 2 is returned; n_u24 keeps
   8388. */
unsigned short long u24_div_mod_q(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return (n_u24 /= a_u24 % b_u24) / b_u24; }
unsigned short long u24_div_mod_qg(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return (g_u24 /= a_u24 % b_u24) / b_u24; }
/* x is reduced by the wrapped product: 12345678 - 5 * 2100007 = 1845643. Taking x % y first and
   then multiplying by z would give 45637 * 7 = 319459. A product that wraps to zero is not a valid
   divisor. */
unsigned short long u24_mod_mul_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 %= a_u24 * b_u24; return g_u24; }
/* The wrap decides the result for the second set of arguments: 8388611 - 21 * 385024 = 303107,
   whereas the full product would have left x unchanged. */
unsigned short long u24_mod_mul_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 %= a_u24 * b_u24; return n_u24; }
unsigned short long u24_mod_mul_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v %= a_u24 * b_u24; return v; } }
unsigned short long u24_mod_mul_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q %= a_u24 * b_u24; } return g_u24; }
/* The value returned is smaller than the wrapped product, as it is an unsigned remainder by it. */
unsigned short long u24_mod_mul_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 %= a_u24 * b_u24; }
unsigned short long u24_mod_mul_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 %= a_u24 * b_u24; }
unsigned short long u24_mod_mul_ua(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; n_u24 = (g_u24 %= a_u24 * b_u24) + 1; return n_u24; }
/* 12345678 % 300001 = 45637, and 7 - 45637 wraps to 16731586. */
unsigned short long u24_mod_mul_c(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; b_u24 -= (g_u24 %= a_u24); return b_u24; }
unsigned short long u24_mod_mul_cn(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; b_u24 -= (n_u24 %= a_u24); return b_u24; }
/* When x is smaller than y the remainder is x itself, so 3000 - 8388611 wraps to 8391605 and g_u24
   still holds x. */
unsigned short long u24_mod_mul_cp(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; b_u24 -= (*q %= a_u24); } return b_u24; }
/* A remainder is stored and then divided by z: 1845643 / 7 = 263663. n_u24 keeps the undivided
   remainder. */
unsigned short long u24_mod_mul_q(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return (n_u24 %= a_u24 * b_u24) / b_u24; }
unsigned short long u24_mod_mul_qg(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return (g_u24 %= a_u24 * b_u24) / b_u24; }
/* The quotient 42857 is the modulus: 12345678 - 288 * 42857 = 2862. As in u24_div_div_g, y must be
   at least z so that the modulus is not zero. */
unsigned short long u24_mod_div_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 %= a_u24 / b_u24; return g_u24; }
/* For 8388611, 16000000, 3000 the modulus is 5333 and the remainder 8388611 - 1572 * 5333 = 5135. */
unsigned short long u24_mod_div_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 %= a_u24 / b_u24; return n_u24; }
unsigned short long u24_mod_div_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v %= a_u24 / b_u24; return v; } }
unsigned short long u24_mod_div_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q %= a_u24 / b_u24; } return g_u24; }
/* The inner step yields a quotient and the outer one a remainder, the reverse of u24_div_mod_u.
   Returning the wrong half of the second division would show as 288 in place of 2862. */
unsigned short long u24_mod_div_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 %= a_u24 / b_u24; }
unsigned short long u24_mod_div_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 %= a_u24 / b_u24; }
/* The remainder 2862 stays in g_u24, and the incremented 2863 is stored in n_u24 and returned. */
unsigned short long u24_mod_div_ua(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; n_u24 = (g_u24 %= a_u24 / b_u24) + 1; return n_u24; }
unsigned short long u24_mod_div_c(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; b_u24 -= (g_u24 %= a_u24); return b_u24; }
unsigned short long u24_mod_div_cn(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; b_u24 -= (n_u24 %= a_u24); return b_u24; }
unsigned short long u24_mod_div_cp(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; b_u24 -= (*q %= a_u24); } return b_u24; }
/* For 8388611, 16000000, 3000 the remainder 5135 divided by 3000 gives 1. */
unsigned short long u24_mod_div_q(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return (n_u24 %= a_u24 / b_u24) / b_u24; }
unsigned short long u24_mod_div_qg(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return (g_u24 %= a_u24 / b_u24) / b_u24; }
/* Two remainders are nested on the right: 300001 % 7 = 2, then 12345678 % 2 = 0. Grouping from the
   left, (x % y) % z, would give 45637 % 7 = 4. y must not be a multiple of z. */
unsigned short long u24_mod_mod_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 %= a_u24 % b_u24; return g_u24; }
/* For 8388611, 16000000, 3000 the modulus is 1000 and the remainder 611, a nonzero result to set
   against the 0 of the first set of arguments. */
unsigned short long u24_mod_mod_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 %= a_u24 % b_u24; return n_u24; }
unsigned short long u24_mod_mod_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v %= a_u24 % b_u24; return v; } }
unsigned short long u24_mod_mod_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q %= a_u24 % b_u24; } return g_u24; }
unsigned short long u24_mod_mod_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 %= a_u24 % b_u24; }
unsigned short long u24_mod_mod_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 %= a_u24 % b_u24; }
/* With a stored remainder of 0 the returned value is 1, so the increment still shows when g_u24
   itself ends at zero. */
unsigned short long u24_mod_mod_ua(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; n_u24 = (g_u24 %= a_u24 % b_u24) + 1; return n_u24; }
unsigned short long u24_mod_mod_c(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; b_u24 -= (g_u24 %= a_u24); return b_u24; }
unsigned short long u24_mod_mod_cn(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; b_u24 -= (n_u24 %= a_u24); return b_u24; }
/* The remainder by y is stored through q and subtracted from z. The outcome equals that of the _c
   and _cn forms, as only the place of the inner target differs. */
unsigned short long u24_mod_mod_cp(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; b_u24 -= (*q %= a_u24); } return b_u24; }
unsigned short long u24_mod_mod_q(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return (n_u24 %= a_u24 % b_u24) / b_u24; }
/* The remainder in g_u24 is below z here, so dividing it by z returns 0, while g_u24 keeps the
   remainder, such as 611 for the second set of arguments. */
unsigned short long u24_mod_mod_qg(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return (g_u24 %= a_u24 % b_u24) / b_u24; }
/* The expected value comes first. Each operator pair is tried with 12345678, 300001, 7 and then
   with 8388611, 16000000, 3000, where the latter makes y * z overflow 24 bits and has x above
   2^23. The checks of g_u24 alone read what the _ua call just before them stored, so they must
   stay directly after it. The _g, _n, _l, _p, _u and _ug forms share one expected value, and _ua
   is one higher. */
ASSERT(10562786, u24_mul_mul_g(12345678, 300001, 7))
ASSERT(10562786, u24_mul_mul_n(12345678, 300001, 7))
ASSERT(10562786, u24_mul_mul_l(12345678, 300001, 7))
ASSERT(10562786, u24_mul_mul_p(12345678, 300001, 7))
ASSERT(10562786, u24_mul_mul_u(12345678, 300001, 7))
ASSERT(10562786, u24_mul_mul_ug(12345678, 300001, 7))
ASSERT(10562787, u24_mul_mul_ua(12345678, 300001, 7))
ASSERT(10562786, g_u24)
ASSERT(1508969, u24_mul_mul_q(12345678, 300001, 7))
ASSERT(5681273, u24_mul_mul_c(12345678, 300001, 7))
ASSERT(5681273, u24_mul_mul_cn(12345678, 300001, 7))
ASSERT(5681273, u24_mul_mul_cp(12345678, 300001, 7))
ASSERT(1508969, u24_mul_mul_qg(12345678, 300001, 7))
ASSERT(1155072, u24_mul_mul_g(8388611, 16000000, 3000))
ASSERT(1155072, u24_mul_mul_n(8388611, 16000000, 3000))
ASSERT(1155072, u24_mul_mul_l(8388611, 16000000, 3000))
ASSERT(1155072, u24_mul_mul_p(8388611, 16000000, 3000))
ASSERT(1155072, u24_mul_mul_u(8388611, 16000000, 3000))
ASSERT(1155072, u24_mul_mul_ug(8388611, 16000000, 3000))
ASSERT(1155073, u24_mul_mul_ua(8388611, 16000000, 3000))
ASSERT(1155072, g_u24)
ASSERT(385, u24_mul_mul_q(8388611, 16000000, 3000))
ASSERT(2334648, u24_mul_mul_c(8388611, 16000000, 3000))
ASSERT(2334648, u24_mul_mul_cn(8388611, 16000000, 3000))
ASSERT(2334648, u24_mul_mul_cp(8388611, 16000000, 3000))
ASSERT(385, u24_mul_mul_qg(8388611, 16000000, 3000))
ASSERT(12438270, u24_mul_div_g(12345678, 300001, 7))
ASSERT(12438270, u24_mul_div_n(12345678, 300001, 7))
ASSERT(12438270, u24_mul_div_l(12345678, 300001, 7))
ASSERT(12438270, u24_mul_div_p(12345678, 300001, 7))
ASSERT(12438270, u24_mul_div_u(12345678, 300001, 7))
ASSERT(12438270, u24_mul_div_ug(12345678, 300001, 7))
ASSERT(12438271, u24_mul_div_ua(12345678, 300001, 7))
ASSERT(12438270, g_u24)
ASSERT(1776895, u24_mul_div_q(12345678, 300001, 7))
ASSERT(5681273, u24_mul_div_c(12345678, 300001, 7))
ASSERT(5681273, u24_mul_div_cn(12345678, 300001, 7))
ASSERT(5681273, u24_mul_div_cp(12345678, 300001, 7))
ASSERT(1776895, u24_mul_div_qg(12345678, 300001, 7))
ASSERT(8404607, u24_mul_div_g(8388611, 16000000, 3000))
ASSERT(8404607, u24_mul_div_n(8388611, 16000000, 3000))
ASSERT(8404607, u24_mul_div_l(8388611, 16000000, 3000))
ASSERT(8404607, u24_mul_div_p(8388611, 16000000, 3000))
ASSERT(8404607, u24_mul_div_u(8388611, 16000000, 3000))
ASSERT(8404607, u24_mul_div_ug(8388611, 16000000, 3000))
ASSERT(8404608, u24_mul_div_ua(8388611, 16000000, 3000))
ASSERT(8404607, g_u24)
ASSERT(2801, u24_mul_div_q(8388611, 16000000, 3000))
ASSERT(2334648, u24_mul_div_c(8388611, 16000000, 3000))
ASSERT(2334648, u24_mul_div_cn(8388611, 16000000, 3000))
ASSERT(2334648, u24_mul_div_cp(8388611, 16000000, 3000))
ASSERT(2801, u24_mul_div_qg(8388611, 16000000, 3000))
ASSERT(7914140, u24_mul_mod_g(12345678, 300001, 7))
ASSERT(7914140, u24_mul_mod_n(12345678, 300001, 7))
ASSERT(7914140, u24_mul_mod_l(12345678, 300001, 7))
ASSERT(7914140, u24_mul_mod_p(12345678, 300001, 7))
ASSERT(7914140, u24_mul_mod_u(12345678, 300001, 7))
ASSERT(7914140, u24_mul_mod_ug(12345678, 300001, 7))
ASSERT(7914141, u24_mul_mod_ua(12345678, 300001, 7))
ASSERT(7914140, g_u24)
ASSERT(1130591, u24_mul_mod_q(12345678, 300001, 7))
ASSERT(5681273, u24_mul_mod_c(12345678, 300001, 7))
ASSERT(5681273, u24_mul_mod_cn(12345678, 300001, 7))
ASSERT(5681273, u24_mul_mod_cp(12345678, 300001, 7))
ASSERT(1130591, u24_mul_mod_qg(12345678, 300001, 7))
ASSERT(3000, u24_mul_mod_g(8388611, 16000000, 3000))
ASSERT(3000, u24_mul_mod_n(8388611, 16000000, 3000))
ASSERT(3000, u24_mul_mod_l(8388611, 16000000, 3000))
ASSERT(3000, u24_mul_mod_p(8388611, 16000000, 3000))
ASSERT(3000, u24_mul_mod_u(8388611, 16000000, 3000))
ASSERT(3000, u24_mul_mod_ug(8388611, 16000000, 3000))
ASSERT(3001, u24_mul_mod_ua(8388611, 16000000, 3000))
ASSERT(3000, g_u24)
ASSERT(1, u24_mul_mod_q(8388611, 16000000, 3000))
ASSERT(2334648, u24_mul_mod_c(8388611, 16000000, 3000))
ASSERT(2334648, u24_mul_mod_cn(8388611, 16000000, 3000))
ASSERT(2334648, u24_mul_mod_cp(8388611, 16000000, 3000))
ASSERT(1, u24_mul_mod_qg(8388611, 16000000, 3000))
ASSERT(5, u24_div_mul_g(12345678, 300001, 7))
ASSERT(5, u24_div_mul_n(12345678, 300001, 7))
ASSERT(5, u24_div_mul_l(12345678, 300001, 7))
ASSERT(5, u24_div_mul_p(12345678, 300001, 7))
ASSERT(5, u24_div_mul_u(12345678, 300001, 7))
ASSERT(5, u24_div_mul_ug(12345678, 300001, 7))
ASSERT(6, u24_div_mul_ua(12345678, 300001, 7))
ASSERT(5, g_u24)
ASSERT(0, u24_div_mul_q(12345678, 300001, 7))
ASSERT(16777182, u24_div_mul_c(12345678, 300001, 7))
ASSERT(16777182, u24_div_mul_cn(12345678, 300001, 7))
ASSERT(16777182, u24_div_mul_cp(12345678, 300001, 7))
ASSERT(0, u24_div_mul_qg(12345678, 300001, 7))
ASSERT(21, u24_div_mul_g(8388611, 16000000, 3000))
ASSERT(21, u24_div_mul_n(8388611, 16000000, 3000))
ASSERT(21, u24_div_mul_l(8388611, 16000000, 3000))
ASSERT(21, u24_div_mul_p(8388611, 16000000, 3000))
ASSERT(21, u24_div_mul_u(8388611, 16000000, 3000))
ASSERT(21, u24_div_mul_ug(8388611, 16000000, 3000))
ASSERT(22, u24_div_mul_ua(8388611, 16000000, 3000))
ASSERT(21, g_u24)
ASSERT(0, u24_div_mul_q(8388611, 16000000, 3000))
ASSERT(3000, u24_div_mul_c(8388611, 16000000, 3000))
ASSERT(3000, u24_div_mul_cn(8388611, 16000000, 3000))
ASSERT(3000, u24_div_mul_cp(8388611, 16000000, 3000))
ASSERT(0, u24_div_mul_qg(8388611, 16000000, 3000))
ASSERT(288, u24_div_div_g(12345678, 300001, 7))
ASSERT(288, u24_div_div_n(12345678, 300001, 7))
ASSERT(288, u24_div_div_l(12345678, 300001, 7))
ASSERT(288, u24_div_div_p(12345678, 300001, 7))
ASSERT(288, u24_div_div_u(12345678, 300001, 7))
ASSERT(288, u24_div_div_ug(12345678, 300001, 7))
ASSERT(289, u24_div_div_ua(12345678, 300001, 7))
ASSERT(288, g_u24)
ASSERT(41, u24_div_div_q(12345678, 300001, 7))
ASSERT(16777182, u24_div_div_c(12345678, 300001, 7))
ASSERT(16777182, u24_div_div_cn(12345678, 300001, 7))
ASSERT(16777182, u24_div_div_cp(12345678, 300001, 7))
ASSERT(41, u24_div_div_qg(12345678, 300001, 7))
ASSERT(1572, u24_div_div_g(8388611, 16000000, 3000))
ASSERT(1572, u24_div_div_n(8388611, 16000000, 3000))
ASSERT(1572, u24_div_div_l(8388611, 16000000, 3000))
ASSERT(1572, u24_div_div_p(8388611, 16000000, 3000))
ASSERT(1572, u24_div_div_u(8388611, 16000000, 3000))
ASSERT(1572, u24_div_div_ug(8388611, 16000000, 3000))
ASSERT(1573, u24_div_div_ua(8388611, 16000000, 3000))
ASSERT(1572, g_u24)
ASSERT(0, u24_div_div_q(8388611, 16000000, 3000))
ASSERT(3000, u24_div_div_c(8388611, 16000000, 3000))
ASSERT(3000, u24_div_div_cn(8388611, 16000000, 3000))
ASSERT(3000, u24_div_div_cp(8388611, 16000000, 3000))
ASSERT(0, u24_div_div_qg(8388611, 16000000, 3000))
ASSERT(6172839, u24_div_mod_g(12345678, 300001, 7))
ASSERT(6172839, u24_div_mod_n(12345678, 300001, 7))
ASSERT(6172839, u24_div_mod_l(12345678, 300001, 7))
ASSERT(6172839, u24_div_mod_p(12345678, 300001, 7))
ASSERT(6172839, u24_div_mod_u(12345678, 300001, 7))
ASSERT(6172839, u24_div_mod_ug(12345678, 300001, 7))
ASSERT(6172840, u24_div_mod_ua(12345678, 300001, 7))
ASSERT(6172839, g_u24)
ASSERT(881834, u24_div_mod_q(12345678, 300001, 7))
ASSERT(16777182, u24_div_mod_c(12345678, 300001, 7))
ASSERT(16777182, u24_div_mod_cn(12345678, 300001, 7))
ASSERT(16777182, u24_div_mod_cp(12345678, 300001, 7))
ASSERT(881834, u24_div_mod_qg(12345678, 300001, 7))
ASSERT(8388, u24_div_mod_g(8388611, 16000000, 3000))
ASSERT(8388, u24_div_mod_n(8388611, 16000000, 3000))
ASSERT(8388, u24_div_mod_l(8388611, 16000000, 3000))
ASSERT(8388, u24_div_mod_p(8388611, 16000000, 3000))
ASSERT(8388, u24_div_mod_u(8388611, 16000000, 3000))
ASSERT(8388, u24_div_mod_ug(8388611, 16000000, 3000))
ASSERT(8389, u24_div_mod_ua(8388611, 16000000, 3000))
ASSERT(8388, g_u24)
ASSERT(2, u24_div_mod_q(8388611, 16000000, 3000))
ASSERT(3000, u24_div_mod_c(8388611, 16000000, 3000))
ASSERT(3000, u24_div_mod_cn(8388611, 16000000, 3000))
ASSERT(3000, u24_div_mod_cp(8388611, 16000000, 3000))
ASSERT(2, u24_div_mod_qg(8388611, 16000000, 3000))
ASSERT(1845643, u24_mod_mul_g(12345678, 300001, 7))
ASSERT(1845643, u24_mod_mul_n(12345678, 300001, 7))
ASSERT(1845643, u24_mod_mul_l(12345678, 300001, 7))
ASSERT(1845643, u24_mod_mul_p(12345678, 300001, 7))
ASSERT(1845643, u24_mod_mul_u(12345678, 300001, 7))
ASSERT(1845643, u24_mod_mul_ug(12345678, 300001, 7))
ASSERT(1845644, u24_mod_mul_ua(12345678, 300001, 7))
ASSERT(1845643, g_u24)
ASSERT(263663, u24_mod_mul_q(12345678, 300001, 7))
ASSERT(16731586, u24_mod_mul_c(12345678, 300001, 7))
ASSERT(16731586, u24_mod_mul_cn(12345678, 300001, 7))
ASSERT(16731586, u24_mod_mul_cp(12345678, 300001, 7))
ASSERT(263663, u24_mod_mul_qg(12345678, 300001, 7))
ASSERT(303107, u24_mod_mul_g(8388611, 16000000, 3000))
ASSERT(303107, u24_mod_mul_n(8388611, 16000000, 3000))
ASSERT(303107, u24_mod_mul_l(8388611, 16000000, 3000))
ASSERT(303107, u24_mod_mul_p(8388611, 16000000, 3000))
ASSERT(303107, u24_mod_mul_u(8388611, 16000000, 3000))
ASSERT(303107, u24_mod_mul_ug(8388611, 16000000, 3000))
ASSERT(303108, u24_mod_mul_ua(8388611, 16000000, 3000))
ASSERT(303107, g_u24)
ASSERT(101, u24_mod_mul_q(8388611, 16000000, 3000))
ASSERT(8391605, u24_mod_mul_c(8388611, 16000000, 3000))
ASSERT(8391605, u24_mod_mul_cn(8388611, 16000000, 3000))
ASSERT(8391605, u24_mod_mul_cp(8388611, 16000000, 3000))
ASSERT(101, u24_mod_mul_qg(8388611, 16000000, 3000))
ASSERT(2862, u24_mod_div_g(12345678, 300001, 7))
ASSERT(2862, u24_mod_div_n(12345678, 300001, 7))
ASSERT(2862, u24_mod_div_l(12345678, 300001, 7))
ASSERT(2862, u24_mod_div_p(12345678, 300001, 7))
ASSERT(2862, u24_mod_div_u(12345678, 300001, 7))
ASSERT(2862, u24_mod_div_ug(12345678, 300001, 7))
ASSERT(2863, u24_mod_div_ua(12345678, 300001, 7))
ASSERT(2862, g_u24)
ASSERT(408, u24_mod_div_q(12345678, 300001, 7))
ASSERT(16731586, u24_mod_div_c(12345678, 300001, 7))
ASSERT(16731586, u24_mod_div_cn(12345678, 300001, 7))
ASSERT(16731586, u24_mod_div_cp(12345678, 300001, 7))
ASSERT(408, u24_mod_div_qg(12345678, 300001, 7))
ASSERT(5135, u24_mod_div_g(8388611, 16000000, 3000))
ASSERT(5135, u24_mod_div_n(8388611, 16000000, 3000))
ASSERT(5135, u24_mod_div_l(8388611, 16000000, 3000))
ASSERT(5135, u24_mod_div_p(8388611, 16000000, 3000))
ASSERT(5135, u24_mod_div_u(8388611, 16000000, 3000))
ASSERT(5135, u24_mod_div_ug(8388611, 16000000, 3000))
ASSERT(5136, u24_mod_div_ua(8388611, 16000000, 3000))
ASSERT(5135, g_u24)
ASSERT(1, u24_mod_div_q(8388611, 16000000, 3000))
ASSERT(8391605, u24_mod_div_c(8388611, 16000000, 3000))
ASSERT(8391605, u24_mod_div_cn(8388611, 16000000, 3000))
ASSERT(8391605, u24_mod_div_cp(8388611, 16000000, 3000))
ASSERT(1, u24_mod_div_qg(8388611, 16000000, 3000))
ASSERT(0, u24_mod_mod_g(12345678, 300001, 7))
ASSERT(0, u24_mod_mod_n(12345678, 300001, 7))
ASSERT(0, u24_mod_mod_l(12345678, 300001, 7))
ASSERT(0, u24_mod_mod_p(12345678, 300001, 7))
ASSERT(0, u24_mod_mod_u(12345678, 300001, 7))
ASSERT(0, u24_mod_mod_ug(12345678, 300001, 7))
ASSERT(1, u24_mod_mod_ua(12345678, 300001, 7))
ASSERT(0, g_u24)
ASSERT(0, u24_mod_mod_q(12345678, 300001, 7))
ASSERT(16731586, u24_mod_mod_c(12345678, 300001, 7))
ASSERT(16731586, u24_mod_mod_cn(12345678, 300001, 7))
ASSERT(16731586, u24_mod_mod_cp(12345678, 300001, 7))
ASSERT(0, u24_mod_mod_qg(12345678, 300001, 7))
ASSERT(611, u24_mod_mod_g(8388611, 16000000, 3000))
ASSERT(611, u24_mod_mod_n(8388611, 16000000, 3000))
ASSERT(611, u24_mod_mod_l(8388611, 16000000, 3000))
ASSERT(611, u24_mod_mod_p(8388611, 16000000, 3000))
ASSERT(611, u24_mod_mod_u(8388611, 16000000, 3000))
ASSERT(611, u24_mod_mod_ug(8388611, 16000000, 3000))
ASSERT(612, u24_mod_mod_ua(8388611, 16000000, 3000))
ASSERT(611, g_u24)
ASSERT(0, u24_mod_mod_q(8388611, 16000000, 3000))
ASSERT(8391605, u24_mod_mod_c(8388611, 16000000, 3000))
ASSERT(8391605, u24_mod_mod_cn(8388611, 16000000, 3000))
ASSERT(8391605, u24_mod_mod_cp(8388611, 16000000, 3000))
ASSERT(0, u24_mod_mod_qg(8388611, 16000000, 3000))
