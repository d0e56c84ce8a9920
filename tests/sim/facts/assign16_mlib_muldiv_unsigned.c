/* Unsigned 16-bit compound assignments x *= y, x /= y and x %= y whose right
   operand is a product, quotient or remainder that the routine leaves
   in the math-library bytes: into banked and access-RAM globals, a
   local and a variable behind a pointer, with the value unused and
   used (also where a routine takes it from the math-library bytes);
   such an assignment as the right operand of another. */
unsigned int g_u16, a_u16, b_u16;
#pragma udata access fast
near unsigned int n_u16;
#pragma udata
/* Both multiplications keep only the low 16 bits. With 54321, 305 and 7 the right operand is 2135,
   the full product is 115975335, and 42151 is stored. With 65000 and 300 the right operand itself
   already wraps, from 19500000 to 35808. Like the other functions here, it overwrites a_u16 and
   b_u16, so nothing may rely on their values across calls. */
unsigned int u16_mul_mul_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 *= a_u16 * b_u16; return g_u16; }
/* Here n_u16 is both the left operand and the destination, so x must be stored in it before the
   compound assignment reads it. g_u16 keeps whatever an earlier call left there. */
unsigned int u16_mul_mul_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 *= a_u16 * b_u16; return n_u16; }
/* The result exists only in v and the return value. Neither g_u16 nor n_u16 changes, so a check of
   this form can look only at what is returned. */
unsigned int u16_mul_mul_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v *= a_u16 * b_u16; return v; } }
/* q points to g_u16, so the final read of g_u16 has to see the store made through the pointer.
   Returning a remembered copy of the first store would give x, 54321, instead of 42151. */
unsigned int u16_mul_mul_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q *= a_u16 * b_u16; } return g_u16; }
/* The returned value is that of the assignment, which is n_u16 after the product has been cut to
   16 bits. The store must still take place even though no later statement in the function reads
   n_u16. */
unsigned int u16_mul_mul_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 *= a_u16 * b_u16; }
unsigned int u16_mul_mul_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 *= a_u16 * b_u16; }
/* The 1 is added to the value of the assignment, not to its target. After 54321, 305 and 7, g_u16
   holds 42151 while n_u16 and the return value are 42152. This separates a correct store from a
   correct expression value; an assigned value of 65535 would make the sum wrap to 0. */
unsigned int u16_mul_mul_ua(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; n_u16 = (g_u16 *= a_u16 * b_u16) + 1; return n_u16; }
/* The inner assignment supplies the amount to subtract: 54321 * 305 leaves 52833 in g_u16, and 7 -
   52833 wraps to 12710. The order of the subtraction matters, since the reverse, 52833 - 7, would
   give 52826. On return b_u16 no longer holds z. */
unsigned int u16_mul_mul_c(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; b_u16 -= (g_u16 *= a_u16); return b_u16; }
/* Only the home of the inner target differs from the banked form: n_u16 receives 52833, and the
   same value is then taken from b_u16. */
unsigned int u16_mul_mul_cn(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; b_u16 -= (n_u16 *= a_u16); return b_u16; }
/* Writing through q changes g_u16 but not b_u16, because they are separate objects. The left
   operand of the subtraction is therefore still z when the inner product is ready. */
unsigned int u16_mul_mul_cp(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; b_u16 -= (*q *= a_u16); } return b_u16; }
/* The dividend is the truncated product: 42151 / 7 gives 6021. Dividing the full product 115975335
   by 7 and then cutting it to 16 bits would give 52833, so the narrowing has to come before the
   division. z must not be zero here, although the multiplications alone would accept it. */
unsigned int u16_mul_mul_q(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return (n_u16 *= a_u16 * b_u16) / b_u16; }
unsigned int u16_mul_mul_qg(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return (g_u16 *= a_u16 * b_u16) / b_u16; }
/* The quotient is formed and truncated first, so 305 / 7 is 43, and 54321 * 43 = 2335803 leaves
   42043 in 16 bits. It can't be regrouped as x * y / z, which loses the fraction at another point.
   z must not be zero; when y is less than z the quotient is 0 and so is the result. */
unsigned int u16_mul_div_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 *= a_u16 / b_u16; return g_u16; }
unsigned int u16_mul_div_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 *= a_u16 / b_u16; return n_u16; }
/* The quotient is the whole right operand of the assignment to v, so the division comes before the
   multiplication although the statement reads left to right as a multiply. */
unsigned int u16_mul_div_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v *= a_u16 / b_u16; return v; } }
/* x reaches g_u16 through q and is then read back through q as the left operand. The quotient has
   to be worked out without losing the pointer, which is needed for both that read and the final
   store. */
unsigned int u16_mul_div_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q *= a_u16 / b_u16; } return g_u16; }
unsigned int u16_mul_div_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 *= a_u16 / b_u16; }
unsigned int u16_mul_div_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 *= a_u16 / b_u16; }
/* For 32769, 65000 and 300 the quotient is 216. Since 32769 * 216 is 32768 * 216 + 216, and the
   first term is a multiple of 65536, g_u16 ends as 216 and n_u16 as 217. */
unsigned int u16_mul_div_ua(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; n_u16 = (g_u16 *= a_u16 / b_u16) + 1; return n_u16; }
/* No quotient of a_u16 and b_u16 is taken here; the body matches u16_mul_mul_c, so the expected
   results are the same 12710 and 836. z is only the value subtracted from, so it may be zero. */
unsigned int u16_mul_div_c(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; b_u16 -= (g_u16 *= a_u16); return b_u16; }
unsigned int u16_mul_div_cn(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; b_u16 -= (n_u16 *= a_u16); return b_u16; }
unsigned int u16_mul_div_cp(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; b_u16 -= (*q *= a_u16); } return b_u16; }
/* b_u16 serves as divisor twice, before and after the multiplication, and must stay unchanged in
   between. The first data set gives 42043 / 7 = 6006; the second gives 216 / 300, which truncates
   to 0. */
unsigned int u16_mul_div_q(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return (n_u16 *= a_u16 / b_u16) / b_u16; }
unsigned int u16_mul_div_qg(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return (g_u16 *= a_u16 / b_u16) / b_u16; }
/* 305 % 7 is 4, and 54321 * 4 = 217284 less three times 65536 leaves 20676. A zero z is not
   allowed, but y may be a multiple of z: the remainder is then 0 and the result is simply 0. */
unsigned int u16_mul_mod_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 *= a_u16 % b_u16; return g_u16; }
unsigned int u16_mul_mod_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 *= a_u16 % b_u16; return n_u16; }
/* The remainder is smaller than z, yet the product can still pass 16 bits, as 217284 does, so v
   keeps only the low part. */
unsigned int u16_mul_mod_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v *= a_u16 % b_u16; return v; } }
unsigned int u16_mul_mod_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q *= a_u16 % b_u16; } return g_u16; }
unsigned int u16_mul_mod_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 *= a_u16 % b_u16; }
unsigned int u16_mul_mod_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 *= a_u16 % b_u16; }
/* With 65000 % 300 = 200 and x = 32769, the product is congruent to 200 modulo 65536. g_u16 keeps
   200 and only n_u16 receives 201. */
unsigned int u16_mul_mod_ua(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; n_u16 = (g_u16 *= a_u16 % b_u16) + 1; return n_u16; }
unsigned int u16_mul_mod_c(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; b_u16 -= (g_u16 *= a_u16); return b_u16; }
unsigned int u16_mul_mod_cn(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; b_u16 -= (n_u16 *= a_u16); return b_u16; }
unsigned int u16_mul_mod_cp(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; b_u16 -= (*q *= a_u16); } return b_u16; }
/* The last division works on the wrapped 20676, giving 2953, and not on 217284. The divisor is
   b_u16 itself, not the remainder 4 that was used as the multiplier. */
unsigned int u16_mul_mod_q(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return (n_u16 *= a_u16 % b_u16) / b_u16; }
unsigned int u16_mul_mod_qg(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return (g_u16 *= a_u16 % b_u16) / b_u16; }
/* The divisor is the product after wrapping to 16 bits: 54321 / 2135 is 25, and 65000 * 300
   becomes 35808, which exceeds 32769 and gives 0. Nonzero y and z are not enough, because 256 *
   256 wraps to 0 and would be a zero divisor. */
unsigned int u16_div_mul_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 /= a_u16 * b_u16; return g_u16; }
/* The division has to be unsigned. 54321 has its top bit set and would read as -11215 in a signed
   16-bit division, giving -5 rather than 25 for the divisor 2135. */
unsigned int u16_div_mul_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 /= a_u16 * b_u16; return n_u16; }
unsigned int u16_div_mul_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v /= a_u16 * b_u16; return v; } }
/* g_u16 is both the dividend read through q and the place for the quotient, so the old value must
   be fetched before the result is stored over it. */
unsigned int u16_div_mul_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q /= a_u16 * b_u16; } return g_u16; }
unsigned int u16_div_mul_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 /= a_u16 * b_u16; }
unsigned int u16_div_mul_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 /= a_u16 * b_u16; }
/* The second data set gives a quotient of 0, so g_u16 becomes 0 and n_u16 becomes 1. A missing
   store would leave 32769 in g_u16, which the return value alone would not reveal. */
unsigned int u16_div_mul_ua(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; n_u16 = (g_u16 /= a_u16 * b_u16) + 1; return n_u16; }
/* 54321 / 305 is 178, and 7 - 178 = -171 is represented as 65365. With 32769 and 65000 the inner
   quotient is 0, so b_u16 stays at 300. Only y is a divisor here and must not be zero. */
unsigned int u16_div_mul_c(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; b_u16 -= (g_u16 /= a_u16); return b_u16; }
unsigned int u16_div_mul_cn(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; b_u16 -= (n_u16 /= a_u16); return b_u16; }
unsigned int u16_div_mul_cp(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; b_u16 -= (*q /= a_u16); } return b_u16; }
/* Two truncating divisions follow one another: 54321 / 2135 is 25, then 25 / 7 is 3. The second
   takes the value just assigned to n_u16 as its dividend. */
unsigned int u16_div_mul_q(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return (n_u16 /= a_u16 * b_u16) / b_u16; }
unsigned int u16_div_mul_qg(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return (g_u16 /= a_u16 * b_u16) / b_u16; }
/* The inner quotient is the divisor: 305 / 7 is 43, and 54321 / 43 is 1263. Rearranging it as x /
   y * z would give 178 * 7 = 1246. Besides a nonzero z, y must be at least z, or the inner
   quotient is 0 and the outer division has a zero divisor. */
unsigned int u16_div_div_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 /= a_u16 / b_u16; return g_u16; }
unsigned int u16_div_div_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 /= a_u16 / b_u16; return n_u16; }
/* The inner quotient comes out of one division and goes into the next as the divisor, while v
   supplies the dividend. Swapping the two roles would compute 43 / 54321, which is 0. */
unsigned int u16_div_div_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v /= a_u16 / b_u16; return v; } }
unsigned int u16_div_div_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q /= a_u16 / b_u16; } return g_u16; }
unsigned int u16_div_div_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 /= a_u16 / b_u16; }
unsigned int u16_div_div_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 /= a_u16 / b_u16; }
/* With 65000 / 300 = 216, the outer quotient of 32769 is 151. g_u16 keeps 151, and the separate
   addition gives 152. */
unsigned int u16_div_div_ua(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; n_u16 = (g_u16 /= a_u16 / b_u16) + 1; return n_u16; }
/* As in u16_div_mul_c, the divisor is a_u16 alone. The condition that y be at least z does not
   apply here: any nonzero y works, and z may be zero. */
unsigned int u16_div_div_c(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; b_u16 -= (g_u16 /= a_u16); return b_u16; }
unsigned int u16_div_div_cn(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; b_u16 -= (n_u16 /= a_u16); return b_u16; }
unsigned int u16_div_div_cp(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; b_u16 -= (*q /= a_u16); } return b_u16; }
/* Three divisions run in sequence, the middle one using the quotient of the first as its divisor.
   For 54321, 305 and 7 the values are 43, 1263 and 180; for the other set they are 216, 151 and 0. */
unsigned int u16_div_div_q(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return (n_u16 /= a_u16 / b_u16) / b_u16; }
unsigned int u16_div_div_qg(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return (g_u16 /= a_u16 / b_u16) / b_u16; }
/* The remainder is the divisor: 305 % 7 is 4, and 54321 / 4 is 13580. y must not be a multiple of
   z, since a remainder of 0 would then be divided by; 300 and 100 would be such a pair. */
unsigned int u16_div_mod_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 /= a_u16 % b_u16; return g_u16; }
unsigned int u16_div_mod_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 /= a_u16 % b_u16; return n_u16; }
unsigned int u16_div_mod_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v /= a_u16 % b_u16; return v; } }
/* The divisor is the remainder of one division, not its quotient. Taking the quotient 43 by
   mistake would leave 1263 in g_u16 instead of 13580. */
unsigned int u16_div_mod_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q /= a_u16 % b_u16; } return g_u16; }
unsigned int u16_div_mod_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 /= a_u16 % b_u16; }
unsigned int u16_div_mod_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 /= a_u16 % b_u16; }
unsigned int u16_div_mod_ua(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; n_u16 = (g_u16 /= a_u16 % b_u16) + 1; return n_u16; }
unsigned int u16_div_mod_c(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; b_u16 -= (g_u16 /= a_u16); return b_u16; }
unsigned int u16_div_mod_cn(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; b_u16 -= (n_u16 /= a_u16); return b_u16; }
unsigned int u16_div_mod_cp(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; b_u16 -= (*q /= a_u16); } return b_u16; }
/* After 54321 / 4 gives 13580, dividing by the original z gives 1940. Both the remainder used as
   divisor and b_u16 must therefore be available at different steps. */
unsigned int u16_div_mod_q(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return (n_u16 /= a_u16 % b_u16) / b_u16; }
unsigned int u16_div_mod_qg(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return (g_u16 /= a_u16 % b_u16) / b_u16; }
/* 54321 less 25 * 2135 leaves 946. With the second data set the wrapped product 35808 is larger
   than 32769, so x comes back unchanged. As with the division form, a product that wraps to 0 is
   not a permitted divisor. */
unsigned int u16_mod_mul_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 %= a_u16 * b_u16; return g_u16; }
unsigned int u16_mod_mul_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 %= a_u16 * b_u16; return n_u16; }
unsigned int u16_mod_mul_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v %= a_u16 * b_u16; return v; } }
unsigned int u16_mod_mul_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q %= a_u16 * b_u16; } return g_u16; }
/* The assignment's value is the remainder, which is less than the product but may still use the
   top bit: 32769 is returned in full and must not be treated as negative. */
unsigned int u16_mod_mul_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 %= a_u16 * b_u16; }
unsigned int u16_mod_mul_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 %= a_u16 * b_u16; }
unsigned int u16_mod_mul_ua(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; n_u16 = (g_u16 %= a_u16 * b_u16) + 1; return n_u16; }
/* 54321 % 305 is 31, and 7 - 31 wraps to 65512. In the second set 32769 is below 65000, so it is
   its own remainder, and 300 - 32769 wraps to 33067. */
unsigned int u16_mod_mul_c(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; b_u16 -= (g_u16 %= a_u16); return b_u16; }
unsigned int u16_mod_mul_cn(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; b_u16 -= (n_u16 %= a_u16); return b_u16; }
unsigned int u16_mod_mul_cp(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; b_u16 -= (*q %= a_u16); } return b_u16; }
/* The remainder is divided by b_u16, not by the product: 946 / 7 is 135, and 32769 / 300 is 109. */
unsigned int u16_mod_mul_q(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return (n_u16 %= a_u16 * b_u16) / b_u16; }
unsigned int u16_mod_mul_qg(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return (g_u16 %= a_u16 * b_u16) / b_u16; }
/* The modulus is the truncated quotient 43: 54321 less 1263 * 43 leaves 12. y must be at least z
   and z nonzero, or there is no valid modulus. */
unsigned int u16_mod_div_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 %= a_u16 / b_u16; return g_u16; }
unsigned int u16_mod_div_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 %= a_u16 / b_u16; return n_u16; }
unsigned int u16_mod_div_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v %= a_u16 / b_u16; return v; } }
/* g_u16 first supplies x through q and then receives the remainder. Storing the outer quotient
   instead would leave 1263 there rather than 12. */
unsigned int u16_mod_div_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q %= a_u16 / b_u16; } return g_u16; }
unsigned int u16_mod_div_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 %= a_u16 / b_u16; }
unsigned int u16_mod_div_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 %= a_u16 / b_u16; }
unsigned int u16_mod_div_ua(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; n_u16 = (g_u16 %= a_u16 / b_u16) + 1; return n_u16; }
unsigned int u16_mod_div_c(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; b_u16 -= (g_u16 %= a_u16); return b_u16; }
unsigned int u16_mod_div_cn(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; b_u16 -= (n_u16 %= a_u16); return b_u16; }
unsigned int u16_mod_div_cp(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; b_u16 -= (*q %= a_u16); } return b_u16; }
/* A remainder of 12 divided by 7 gives 1. The second set leaves 153, which is below 300, so that
   result is 0. */
unsigned int u16_mod_div_q(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return (n_u16 %= a_u16 / b_u16) / b_u16; }
unsigned int u16_mod_div_qg(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return (g_u16 %= a_u16 / b_u16) / b_u16; }
/* One remainder is the modulus of the next: 305 % 7 is 4 and 54321 % 4 is 1; 65000 % 300 is 200
   and 32769 % 200 is 169. z must be nonzero and y must not be a multiple of z. */
unsigned int u16_mod_mod_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 %= a_u16 % b_u16; return g_u16; }
unsigned int u16_mod_mod_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 %= a_u16 % b_u16; return n_u16; }
unsigned int u16_mod_mod_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v %= a_u16 % b_u16; return v; } }
unsigned int u16_mod_mod_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q %= a_u16 % b_u16; } return g_u16; }
unsigned int u16_mod_mod_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 %= a_u16 % b_u16; }
unsigned int u16_mod_mod_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 %= a_u16 % b_u16; }
/* g_u16 must hold the remainder itself, 1 or 169, while n_u16 gets 2 or 170. Adding 1 before the
   store would make the two equal. */
unsigned int u16_mod_mod_ua(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; n_u16 = (g_u16 %= a_u16 % b_u16) + 1; return n_u16; }
/* The modulus is a_u16 alone, so the result matches u16_mod_mul_c and y may be a multiple of z. An
   inner remainder no greater than z would leave b_u16 without wrapping; 31 against 7 does wrap. */
unsigned int u16_mod_mod_c(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; b_u16 -= (g_u16 %= a_u16); return b_u16; }
unsigned int u16_mod_mod_cn(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; b_u16 -= (n_u16 %= a_u16); return b_u16; }
unsigned int u16_mod_mod_cp(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; b_u16 -= (*q %= a_u16); } return b_u16; }
/* For valid operands the return value is 0: the assigned remainder is smaller than a_u16 % b_u16,
   which is smaller than b_u16. The stored n_u16 can still be nonzero, 1 or 169 for the two data
   sets. */
unsigned int u16_mod_mod_q(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return (n_u16 %= a_u16 % b_u16) / b_u16; }
unsigned int u16_mod_mod_qg(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return (g_u16 %= a_u16 % b_u16) / b_u16; }
/* Each operator pair is checked with 54321, 305, 7 and then with 32769, 65000, 300; the expected
   value comes first. A check of g_u16 itself must directly follow its _ua call, because later
   calls overwrite that variable. The _ua result is one more than the stored value, so 42152 is
   paired with 42151. The _c, _cn and _cp results depend only on the assignment operator, not on
   the second operation in the name, so they repeat across the groups: 12710 and 836 for *=, 65365
   and 300 for /=, 65512 and 33067 for %=. */
ASSERT(42151, u16_mul_mul_g(54321, 305, 7))
ASSERT(42151, u16_mul_mul_n(54321, 305, 7))
ASSERT(42151, u16_mul_mul_l(54321, 305, 7))
ASSERT(42151, u16_mul_mul_p(54321, 305, 7))
ASSERT(42151, u16_mul_mul_u(54321, 305, 7))
ASSERT(42151, u16_mul_mul_ug(54321, 305, 7))
ASSERT(42152, u16_mul_mul_ua(54321, 305, 7))
ASSERT(42151, g_u16)
ASSERT(6021, u16_mul_mul_q(54321, 305, 7))
ASSERT(12710, u16_mul_mul_c(54321, 305, 7))
ASSERT(12710, u16_mul_mul_cn(54321, 305, 7))
ASSERT(12710, u16_mul_mul_cp(54321, 305, 7))
ASSERT(6021, u16_mul_mul_qg(54321, 305, 7))
ASSERT(35808, u16_mul_mul_g(32769, 65000, 300))
ASSERT(35808, u16_mul_mul_n(32769, 65000, 300))
ASSERT(35808, u16_mul_mul_l(32769, 65000, 300))
ASSERT(35808, u16_mul_mul_p(32769, 65000, 300))
ASSERT(35808, u16_mul_mul_u(32769, 65000, 300))
ASSERT(35808, u16_mul_mul_ug(32769, 65000, 300))
ASSERT(35809, u16_mul_mul_ua(32769, 65000, 300))
ASSERT(35808, g_u16)
ASSERT(119, u16_mul_mul_q(32769, 65000, 300))
ASSERT(836, u16_mul_mul_c(32769, 65000, 300))
ASSERT(836, u16_mul_mul_cn(32769, 65000, 300))
ASSERT(836, u16_mul_mul_cp(32769, 65000, 300))
ASSERT(119, u16_mul_mul_qg(32769, 65000, 300))
ASSERT(42043, u16_mul_div_g(54321, 305, 7))
ASSERT(42043, u16_mul_div_n(54321, 305, 7))
ASSERT(42043, u16_mul_div_l(54321, 305, 7))
ASSERT(42043, u16_mul_div_p(54321, 305, 7))
ASSERT(42043, u16_mul_div_u(54321, 305, 7))
ASSERT(42043, u16_mul_div_ug(54321, 305, 7))
ASSERT(42044, u16_mul_div_ua(54321, 305, 7))
ASSERT(42043, g_u16)
ASSERT(6006, u16_mul_div_q(54321, 305, 7))
ASSERT(12710, u16_mul_div_c(54321, 305, 7))
ASSERT(12710, u16_mul_div_cn(54321, 305, 7))
ASSERT(12710, u16_mul_div_cp(54321, 305, 7))
ASSERT(6006, u16_mul_div_qg(54321, 305, 7))
ASSERT(216, u16_mul_div_g(32769, 65000, 300))
ASSERT(216, u16_mul_div_n(32769, 65000, 300))
ASSERT(216, u16_mul_div_l(32769, 65000, 300))
ASSERT(216, u16_mul_div_p(32769, 65000, 300))
ASSERT(216, u16_mul_div_u(32769, 65000, 300))
ASSERT(216, u16_mul_div_ug(32769, 65000, 300))
ASSERT(217, u16_mul_div_ua(32769, 65000, 300))
ASSERT(216, g_u16)
ASSERT(0, u16_mul_div_q(32769, 65000, 300))
ASSERT(836, u16_mul_div_c(32769, 65000, 300))
ASSERT(836, u16_mul_div_cn(32769, 65000, 300))
ASSERT(836, u16_mul_div_cp(32769, 65000, 300))
ASSERT(0, u16_mul_div_qg(32769, 65000, 300))
ASSERT(20676, u16_mul_mod_g(54321, 305, 7))
ASSERT(20676, u16_mul_mod_n(54321, 305, 7))
ASSERT(20676, u16_mul_mod_l(54321, 305, 7))
ASSERT(20676, u16_mul_mod_p(54321, 305, 7))
ASSERT(20676, u16_mul_mod_u(54321, 305, 7))
ASSERT(20676, u16_mul_mod_ug(54321, 305, 7))
ASSERT(20677, u16_mul_mod_ua(54321, 305, 7))
ASSERT(20676, g_u16)
ASSERT(2953, u16_mul_mod_q(54321, 305, 7))
ASSERT(12710, u16_mul_mod_c(54321, 305, 7))
ASSERT(12710, u16_mul_mod_cn(54321, 305, 7))
ASSERT(12710, u16_mul_mod_cp(54321, 305, 7))
ASSERT(2953, u16_mul_mod_qg(54321, 305, 7))
ASSERT(200, u16_mul_mod_g(32769, 65000, 300))
ASSERT(200, u16_mul_mod_n(32769, 65000, 300))
ASSERT(200, u16_mul_mod_l(32769, 65000, 300))
ASSERT(200, u16_mul_mod_p(32769, 65000, 300))
ASSERT(200, u16_mul_mod_u(32769, 65000, 300))
ASSERT(200, u16_mul_mod_ug(32769, 65000, 300))
ASSERT(201, u16_mul_mod_ua(32769, 65000, 300))
ASSERT(200, g_u16)
ASSERT(0, u16_mul_mod_q(32769, 65000, 300))
ASSERT(836, u16_mul_mod_c(32769, 65000, 300))
ASSERT(836, u16_mul_mod_cn(32769, 65000, 300))
ASSERT(836, u16_mul_mod_cp(32769, 65000, 300))
ASSERT(0, u16_mul_mod_qg(32769, 65000, 300))
ASSERT(25, u16_div_mul_g(54321, 305, 7))
ASSERT(25, u16_div_mul_n(54321, 305, 7))
ASSERT(25, u16_div_mul_l(54321, 305, 7))
ASSERT(25, u16_div_mul_p(54321, 305, 7))
ASSERT(25, u16_div_mul_u(54321, 305, 7))
ASSERT(25, u16_div_mul_ug(54321, 305, 7))
ASSERT(26, u16_div_mul_ua(54321, 305, 7))
ASSERT(25, g_u16)
ASSERT(3, u16_div_mul_q(54321, 305, 7))
ASSERT(65365, u16_div_mul_c(54321, 305, 7))
ASSERT(65365, u16_div_mul_cn(54321, 305, 7))
ASSERT(65365, u16_div_mul_cp(54321, 305, 7))
ASSERT(3, u16_div_mul_qg(54321, 305, 7))
ASSERT(0, u16_div_mul_g(32769, 65000, 300))
ASSERT(0, u16_div_mul_n(32769, 65000, 300))
ASSERT(0, u16_div_mul_l(32769, 65000, 300))
ASSERT(0, u16_div_mul_p(32769, 65000, 300))
ASSERT(0, u16_div_mul_u(32769, 65000, 300))
ASSERT(0, u16_div_mul_ug(32769, 65000, 300))
ASSERT(1, u16_div_mul_ua(32769, 65000, 300))
ASSERT(0, g_u16)
ASSERT(0, u16_div_mul_q(32769, 65000, 300))
ASSERT(300, u16_div_mul_c(32769, 65000, 300))
ASSERT(300, u16_div_mul_cn(32769, 65000, 300))
ASSERT(300, u16_div_mul_cp(32769, 65000, 300))
ASSERT(0, u16_div_mul_qg(32769, 65000, 300))
ASSERT(1263, u16_div_div_g(54321, 305, 7))
ASSERT(1263, u16_div_div_n(54321, 305, 7))
ASSERT(1263, u16_div_div_l(54321, 305, 7))
ASSERT(1263, u16_div_div_p(54321, 305, 7))
ASSERT(1263, u16_div_div_u(54321, 305, 7))
ASSERT(1263, u16_div_div_ug(54321, 305, 7))
ASSERT(1264, u16_div_div_ua(54321, 305, 7))
ASSERT(1263, g_u16)
ASSERT(180, u16_div_div_q(54321, 305, 7))
ASSERT(65365, u16_div_div_c(54321, 305, 7))
ASSERT(65365, u16_div_div_cn(54321, 305, 7))
ASSERT(65365, u16_div_div_cp(54321, 305, 7))
ASSERT(180, u16_div_div_qg(54321, 305, 7))
ASSERT(151, u16_div_div_g(32769, 65000, 300))
ASSERT(151, u16_div_div_n(32769, 65000, 300))
ASSERT(151, u16_div_div_l(32769, 65000, 300))
ASSERT(151, u16_div_div_p(32769, 65000, 300))
ASSERT(151, u16_div_div_u(32769, 65000, 300))
ASSERT(151, u16_div_div_ug(32769, 65000, 300))
ASSERT(152, u16_div_div_ua(32769, 65000, 300))
ASSERT(151, g_u16)
ASSERT(0, u16_div_div_q(32769, 65000, 300))
ASSERT(300, u16_div_div_c(32769, 65000, 300))
ASSERT(300, u16_div_div_cn(32769, 65000, 300))
ASSERT(300, u16_div_div_cp(32769, 65000, 300))
ASSERT(0, u16_div_div_qg(32769, 65000, 300))
ASSERT(13580, u16_div_mod_g(54321, 305, 7))
ASSERT(13580, u16_div_mod_n(54321, 305, 7))
ASSERT(13580, u16_div_mod_l(54321, 305, 7))
ASSERT(13580, u16_div_mod_p(54321, 305, 7))
ASSERT(13580, u16_div_mod_u(54321, 305, 7))
ASSERT(13580, u16_div_mod_ug(54321, 305, 7))
ASSERT(13581, u16_div_mod_ua(54321, 305, 7))
ASSERT(13580, g_u16)
ASSERT(1940, u16_div_mod_q(54321, 305, 7))
ASSERT(65365, u16_div_mod_c(54321, 305, 7))
ASSERT(65365, u16_div_mod_cn(54321, 305, 7))
ASSERT(65365, u16_div_mod_cp(54321, 305, 7))
ASSERT(1940, u16_div_mod_qg(54321, 305, 7))
ASSERT(163, u16_div_mod_g(32769, 65000, 300))
ASSERT(163, u16_div_mod_n(32769, 65000, 300))
ASSERT(163, u16_div_mod_l(32769, 65000, 300))
ASSERT(163, u16_div_mod_p(32769, 65000, 300))
ASSERT(163, u16_div_mod_u(32769, 65000, 300))
ASSERT(163, u16_div_mod_ug(32769, 65000, 300))
ASSERT(164, u16_div_mod_ua(32769, 65000, 300))
ASSERT(163, g_u16)
ASSERT(0, u16_div_mod_q(32769, 65000, 300))
ASSERT(300, u16_div_mod_c(32769, 65000, 300))
ASSERT(300, u16_div_mod_cn(32769, 65000, 300))
ASSERT(300, u16_div_mod_cp(32769, 65000, 300))
ASSERT(0, u16_div_mod_qg(32769, 65000, 300))
ASSERT(946, u16_mod_mul_g(54321, 305, 7))
ASSERT(946, u16_mod_mul_n(54321, 305, 7))
ASSERT(946, u16_mod_mul_l(54321, 305, 7))
ASSERT(946, u16_mod_mul_p(54321, 305, 7))
ASSERT(946, u16_mod_mul_u(54321, 305, 7))
ASSERT(946, u16_mod_mul_ug(54321, 305, 7))
ASSERT(947, u16_mod_mul_ua(54321, 305, 7))
ASSERT(946, g_u16)
ASSERT(135, u16_mod_mul_q(54321, 305, 7))
ASSERT(65512, u16_mod_mul_c(54321, 305, 7))
ASSERT(65512, u16_mod_mul_cn(54321, 305, 7))
ASSERT(65512, u16_mod_mul_cp(54321, 305, 7))
ASSERT(135, u16_mod_mul_qg(54321, 305, 7))
ASSERT(32769, u16_mod_mul_g(32769, 65000, 300))
ASSERT(32769, u16_mod_mul_n(32769, 65000, 300))
ASSERT(32769, u16_mod_mul_l(32769, 65000, 300))
ASSERT(32769, u16_mod_mul_p(32769, 65000, 300))
ASSERT(32769, u16_mod_mul_u(32769, 65000, 300))
ASSERT(32769, u16_mod_mul_ug(32769, 65000, 300))
ASSERT(32770, u16_mod_mul_ua(32769, 65000, 300))
ASSERT(32769, g_u16)
ASSERT(109, u16_mod_mul_q(32769, 65000, 300))
ASSERT(33067, u16_mod_mul_c(32769, 65000, 300))
ASSERT(33067, u16_mod_mul_cn(32769, 65000, 300))
ASSERT(33067, u16_mod_mul_cp(32769, 65000, 300))
ASSERT(109, u16_mod_mul_qg(32769, 65000, 300))
ASSERT(12, u16_mod_div_g(54321, 305, 7))
ASSERT(12, u16_mod_div_n(54321, 305, 7))
ASSERT(12, u16_mod_div_l(54321, 305, 7))
ASSERT(12, u16_mod_div_p(54321, 305, 7))
ASSERT(12, u16_mod_div_u(54321, 305, 7))
ASSERT(12, u16_mod_div_ug(54321, 305, 7))
ASSERT(13, u16_mod_div_ua(54321, 305, 7))
ASSERT(12, g_u16)
ASSERT(1, u16_mod_div_q(54321, 305, 7))
ASSERT(65512, u16_mod_div_c(54321, 305, 7))
ASSERT(65512, u16_mod_div_cn(54321, 305, 7))
ASSERT(65512, u16_mod_div_cp(54321, 305, 7))
ASSERT(1, u16_mod_div_qg(54321, 305, 7))
ASSERT(153, u16_mod_div_g(32769, 65000, 300))
ASSERT(153, u16_mod_div_n(32769, 65000, 300))
ASSERT(153, u16_mod_div_l(32769, 65000, 300))
ASSERT(153, u16_mod_div_p(32769, 65000, 300))
ASSERT(153, u16_mod_div_u(32769, 65000, 300))
ASSERT(153, u16_mod_div_ug(32769, 65000, 300))
ASSERT(154, u16_mod_div_ua(32769, 65000, 300))
ASSERT(153, g_u16)
ASSERT(0, u16_mod_div_q(32769, 65000, 300))
ASSERT(33067, u16_mod_div_c(32769, 65000, 300))
ASSERT(33067, u16_mod_div_cn(32769, 65000, 300))
ASSERT(33067, u16_mod_div_cp(32769, 65000, 300))
ASSERT(0, u16_mod_div_qg(32769, 65000, 300))
ASSERT(1, u16_mod_mod_g(54321, 305, 7))
ASSERT(1, u16_mod_mod_n(54321, 305, 7))
ASSERT(1, u16_mod_mod_l(54321, 305, 7))
ASSERT(1, u16_mod_mod_p(54321, 305, 7))
ASSERT(1, u16_mod_mod_u(54321, 305, 7))
ASSERT(1, u16_mod_mod_ug(54321, 305, 7))
ASSERT(2, u16_mod_mod_ua(54321, 305, 7))
ASSERT(1, g_u16)
ASSERT(0, u16_mod_mod_q(54321, 305, 7))
ASSERT(65512, u16_mod_mod_c(54321, 305, 7))
ASSERT(65512, u16_mod_mod_cn(54321, 305, 7))
ASSERT(65512, u16_mod_mod_cp(54321, 305, 7))
ASSERT(0, u16_mod_mod_qg(54321, 305, 7))
ASSERT(169, u16_mod_mod_g(32769, 65000, 300))
ASSERT(169, u16_mod_mod_n(32769, 65000, 300))
ASSERT(169, u16_mod_mod_l(32769, 65000, 300))
ASSERT(169, u16_mod_mod_p(32769, 65000, 300))
ASSERT(169, u16_mod_mod_u(32769, 65000, 300))
ASSERT(169, u16_mod_mod_ug(32769, 65000, 300))
ASSERT(170, u16_mod_mod_ua(32769, 65000, 300))
ASSERT(169, g_u16)
ASSERT(0, u16_mod_mod_q(32769, 65000, 300))
ASSERT(33067, u16_mod_mod_c(32769, 65000, 300))
ASSERT(33067, u16_mod_mod_cn(32769, 65000, 300))
ASSERT(33067, u16_mod_mod_cp(32769, 65000, 300))
ASSERT(0, u16_mod_mod_qg(32769, 65000, 300))
