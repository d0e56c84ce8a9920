/* Unsigned 32-bit compound assignments x *= y, x /= y and x %= y whose right
   operand is a product, quotient or remainder that the routine leaves
   in the math-library bytes: into banked and access-RAM globals, a
   local and a variable behind a pointer, with the value unused and
   used (also where a routine takes it from the math-library bytes);
   such an assignment as the right operand of another. */
unsigned long g_u32, a_u32, b_u32;
#pragma udata access fast
near unsigned long n_u32;
#pragma udata
/* Each routine writes a_u32, b_u32 and its own target before reading them, so no call depends on
   what an earlier one left behind. The right operand is worked out first and then combined with
   the stored x. With x=3000000001, y=3000001 and z=7 the operand is 21000007, and the full product
   63000021021000007 keeps only its low 32 bits, 1909227847. The expected values therefore rely on
   unsigned long being exactly 32 bits wide. */
unsigned long u32_mul_mul_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 *= a_u32 * b_u32; return g_u32; }
/* This is the same calculation as u32_mul_mul_g with the target in access RAM, so both must return
   the same number for the same arguments. g_u32 is left untouched. */
unsigned long u32_mul_mul_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 *= a_u32 * b_u32; return n_u32; }
/* The target v lives only inside the inner block, so neither g_u32 nor n_u32 is written. The
   operands still come from the globals, which leaves v as the one thing that differs from the _g
   form. */
unsigned long u32_mul_mul_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v *= a_u32 * b_u32; return v; } }
/* The product is stored through q but returned by reading g_u32 by name. The result is right only
   if the indirect store reached all four bytes of g_u32 before that read. */
unsigned long u32_mul_mul_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q *= a_u32 * b_u32; } return g_u32; }
/* The value of the assignment expression is returned directly, with no separate statement that
   reads n_u32 back. In C that value is what the target holds after the store, so it is already
   reduced to 32 bits. */
unsigned long u32_mul_mul_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 *= a_u32 * b_u32; }
/* This is the banked counterpart of u32_mul_mul_u: the product has to end up both in g_u32 and in
   the return value. */
unsigned long u32_mul_mul_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 *= a_u32 * b_u32; }
/* Adding 1 makes the two destinations differ: g_u32 must keep the plain product while n_u32 gets
   one more. For the first set of arguments that is 1909227847 in g_u32 and 1909227848 returned, so
   an increment applied to the wrong variable would show. */
unsigned long u32_mul_mul_ua(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; n_u32 = (g_u32 *= a_u32 * b_u32) + 1; return n_u32; }
/* The inner assignment multiplies by a_u32 alone, and its result is then subtracted from b_u32,
   which still holds z. For 3000000001, 3000001 and 7, the inner product wraps to 2113447105, and 7
   minus that is -2113447098 when the 32 bits are read as signed. The operand order matters,
   because swapping the two sides of the subtraction would flip the sign. */
unsigned long u32_mul_mul_c(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; b_u32 -= (g_u32 *= a_u32); return b_u32; }
/* The inner target is in access RAM while the outer one, b_u32, is not, so one statement updates
   variables of both kinds. */
unsigned long u32_mul_mul_cn(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; b_u32 -= (n_u32 *= a_u32); return b_u32; }
/* The inner result is written through q and then used as the subtrahend. q points at g_u32 and
   never at b_u32, so the inner store cannot disturb the outer target. */
unsigned long u32_mul_mul_cp(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; b_u32 -= (*q *= a_u32); } return b_u32; }
/* The division works on the product after it has been cut to 32 bits: 1909227847 / 7 = 272746835.
   b_u32 serves twice, as a factor and then as the divisor, so it must still hold z after the
   multiplications. z must not be zero here, although the plain product forms accept it. */
unsigned long u32_mul_mul_q(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return (n_u32 *= a_u32 * b_u32) / b_u32; }
/* The dividend is the value just stored in the banked g_u32, and the result must equal that of
   u32_mul_mul_q. The quotient is only returned, so g_u32 keeps the undivided product. */
unsigned long u32_mul_mul_qg(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return (g_u32 *= a_u32 * b_u32) / b_u32; }
/* The quotient is truncated before the multiplication, so this is not the same as x * y / z.
   3000001 / 7 gives 428571 with the remainder 4 dropped, and 3000000001 * 428571 wraps to
   1655469083. z must be non-zero, while y smaller than z is allowed and makes the result 0. */
unsigned long u32_mul_div_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 *= a_u32 / b_u32; return g_u32; }
unsigned long u32_mul_div_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 *= a_u32 / b_u32; return n_u32; }
unsigned long u32_mul_div_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v *= a_u32 / b_u32; return v; } }
/* q is set and x stored through it before the division runs, so the pointer and the value behind
   it must both survive that calculation. */
unsigned long u32_mul_div_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q *= a_u32 / b_u32; } return g_u32; }
unsigned long u32_mul_div_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 *= a_u32 / b_u32; }
unsigned long u32_mul_div_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 *= a_u32 / b_u32; }
/* g_u32 receives x times the truncated quotient, and only n_u32 gets the extra 1. With 305419896,
   4000000000 and 30000 these are 1966059992 and 1966059993. */
unsigned long u32_mul_div_ua(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; n_u32 = (g_u32 *= a_u32 / b_u32) + 1; return n_u32; }
/* The nested form has no quotient as its operand: it multiplies by a_u32 exactly as u32_mul_mul_c
   does. The two share their expected results, and a change to one should be mirrored in the other. */
unsigned long u32_mul_div_c(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; b_u32 -= (g_u32 *= a_u32); return b_u32; }
unsigned long u32_mul_div_cn(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; b_u32 -= (n_u32 *= a_u32); return b_u32; }
unsigned long u32_mul_div_cp(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; b_u32 -= (*q *= a_u32); } return b_u32; }
/* z divides twice, once inside the operand and once on the outside, with a wrapping multiplication
   in between. 4000000000 / 30000 = 133333, times 305419896 wraps to 1966059992, and dividing by
   30000 again gives 65535. */
unsigned long u32_mul_div_q(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return (n_u32 *= a_u32 / b_u32) / b_u32; }
unsigned long u32_mul_div_qg(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return (g_u32 *= a_u32 / b_u32) / b_u32; }
/* The remainder 3000001 % 7 = 4 multiplies x, giving 12000000004, which wraps to 3410065412. The
   test list writes this as -884901884, the same 32 bits read as signed. When y is a multiple of z
   the remainder is 0 and so is the result, which is valid for a multiplication. */
unsigned long u32_mul_mod_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 *= a_u32 % b_u32; return g_u32; }
unsigned long u32_mul_mod_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 *= a_u32 % b_u32; return n_u32; }
unsigned long u32_mul_mod_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v *= a_u32 % b_u32; return v; } }
unsigned long u32_mul_mod_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q *= a_u32 % b_u32; } return g_u32; }
/* The returned value can have its top bit set, as 3410065412 does for the first set of arguments.
   It still has to be treated as unsigned by whatever consumes it. */
unsigned long u32_mul_mod_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 *= a_u32 % b_u32; }
unsigned long u32_mul_mod_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 *= a_u32 % b_u32; }
unsigned long u32_mul_mod_ua(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; n_u32 = (g_u32 *= a_u32 % b_u32) + 1; return n_u32; }
/* No remainder of a_u32 and b_u32 is taken in this form. With 305419896, 4000000000 and 30000 the
   inner product wraps to 3786063872, and 30000 minus that borrows past zero and wraps to
   508933424. */
unsigned long u32_mul_mod_c(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; b_u32 -= (g_u32 *= a_u32); return b_u32; }
unsigned long u32_mul_mod_cn(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; b_u32 -= (n_u32 *= a_u32); return b_u32; }
unsigned long u32_mul_mod_cp(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; b_u32 -= (*q *= a_u32); } return b_u32; }
/* This case tells unsigned division from signed. The dividend 3410065412 has its top bit set, and
   3410065412 / 7 = 487152201 is correct only if that bit counts as magnitude and not as a sign. */
unsigned long u32_mul_mod_q(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return (n_u32 *= a_u32 % b_u32) / b_u32; }
unsigned long u32_mul_mod_qg(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return (g_u32 *= a_u32 % b_u32) / b_u32; }
/* The divisor is the product after wrapping, not the mathematical one. 3000000001 / 21000007 =
   142, but 4000000000 * 30000 wraps to 2908717056, which is larger than 305419896, so the second
   set gives 0. A product whose low 32 bits are all zero, such as 65536 * 65536, must be avoided
   because it would divide by zero. */
unsigned long u32_div_mul_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 /= a_u32 * b_u32; return g_u32; }
unsigned long u32_div_mul_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 /= a_u32 * b_u32; return n_u32; }
/* Division is not commutative, so v has to be the dividend even though the divisor is the value
   calculated last. Exchanging them would give 0 for the first set of arguments instead of 142. */
unsigned long u32_div_mul_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v /= a_u32 * b_u32; return v; } }
unsigned long u32_div_mul_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q /= a_u32 * b_u32; } return g_u32; }
unsigned long u32_div_mul_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 /= a_u32 * b_u32; }
unsigned long u32_div_mul_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 /= a_u32 * b_u32; }
/* With the second set of arguments the quotient is 0, so g_u32 must be overwritten with 0 while
   n_u32 becomes 1. A target that still held x would be noticed by the check on g_u32. */
unsigned long u32_div_mul_ua(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; n_u32 = (g_u32 /= a_u32 * b_u32) + 1; return n_u32; }
/* The divisor is a_u32 alone, so y must be non-zero while z may be anything. 3000000001 / 3000001
   = 999, and 7 - 999 = -992. When x is smaller than y the quotient is 0 and b_u32 keeps z, as with
   30000 in the second set. */
unsigned long u32_div_mul_c(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; b_u32 -= (g_u32 /= a_u32); return b_u32; }
unsigned long u32_div_mul_cn(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; b_u32 -= (n_u32 /= a_u32); return b_u32; }
unsigned long u32_div_mul_cp(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; b_u32 -= (*q /= a_u32); } return b_u32; }
/* Two truncating divisions follow each other: 3000000001 / 21000007 = 142, then 142 / 7 = 20. The
   wrapped product and z must both be non-zero. */
unsigned long u32_div_mul_q(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return (n_u32 /= a_u32 * b_u32) / b_u32; }
unsigned long u32_div_mul_qg(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return (g_u32 /= a_u32 * b_u32) / b_u32; }
/* The inner quotient must not be zero, so y has to be at least z, and z itself non-zero. 3000001 /
   7 = 428571, and 3000000001 / 428571 = 7000. Both steps truncate, so rearranging the expression
   as x * z / y would not be equivalent. */
unsigned long u32_div_div_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 /= a_u32 / b_u32; return g_u32; }
unsigned long u32_div_div_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 /= a_u32 / b_u32; return n_u32; }
unsigned long u32_div_div_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v /= a_u32 / b_u32; return v; } }
/* The dividend is fetched through q after the inner quotient is known, and the outer quotient goes
   back through the same pointer. The final read of g_u32 shows that it landed there. */
unsigned long u32_div_div_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q /= a_u32 / b_u32; } return g_u32; }
unsigned long u32_div_div_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 /= a_u32 / b_u32; }
unsigned long u32_div_div_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 /= a_u32 / b_u32; }
unsigned long u32_div_div_ua(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; n_u32 = (g_u32 /= a_u32 / b_u32) + 1; return n_u32; }
/* Only one division takes place here, by a_u32, followed by the subtraction from b_u32. The
   requirement that y be at least z, which the other u32_div_div forms have, does not apply; y only
   has to be non-zero. */
unsigned long u32_div_div_c(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; b_u32 -= (g_u32 /= a_u32); return b_u32; }
unsigned long u32_div_div_cn(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; b_u32 -= (n_u32 /= a_u32); return b_u32; }
unsigned long u32_div_div_cp(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; b_u32 -= (*q /= a_u32); } return b_u32; }
/* Three divisions run in sequence, each using the truncated result of an earlier one. For the
   first set they give 428571, then 7000, then 1000; for the second, 133333, then 2290, then 0
   because 2290 is below 30000. */
unsigned long u32_div_div_q(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return (n_u32 /= a_u32 / b_u32) / b_u32; }
unsigned long u32_div_div_qg(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return (g_u32 /= a_u32 / b_u32) / b_u32; }
/* The divisor is a remainder, so it is always below z and is zero whenever y is a multiple of z;
   such arguments must not be used. 3000001 % 7 = 4 gives 3000000001 / 4 = 750000000, and
   4000000000 % 30000 = 10000 gives 305419896 / 10000 = 30541. */
unsigned long u32_div_mod_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 /= a_u32 % b_u32; return g_u32; }
unsigned long u32_div_mod_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 /= a_u32 % b_u32; return n_u32; }
unsigned long u32_div_mod_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v /= a_u32 % b_u32; return v; } }
unsigned long u32_div_mod_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q /= a_u32 % b_u32; } return g_u32; }
unsigned long u32_div_mod_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 /= a_u32 % b_u32; }
unsigned long u32_div_mod_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 /= a_u32 % b_u32; }
/* The expected pair for the first set is 750000000 in g_u32 and 750000001 in n_u32. The remainder
   4 that served as the divisor must appear in neither. */
unsigned long u32_div_mod_ua(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; n_u32 = (g_u32 /= a_u32 % b_u32) + 1; return n_u32; }
unsigned long u32_div_mod_c(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; b_u32 -= (g_u32 /= a_u32); return b_u32; }
unsigned long u32_div_mod_cn(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; b_u32 -= (n_u32 /= a_u32); return b_u32; }
unsigned long u32_div_mod_cp(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; b_u32 -= (*q /= a_u32); } return b_u32; }
/* A remainder, a quotient and another quotient are chained: 4000000000 % 30000 = 10000, then
   305419896 / 10000 = 30541, then 30541 / 30000 = 1. */
unsigned long u32_div_mod_q(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return (n_u32 /= a_u32 % b_u32) / b_u32; }
unsigned long u32_div_mod_qg(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return (g_u32 /= a_u32 % b_u32) / b_u32; }
/* The remainder is taken by the wrapped product. 3000000001 % 21000007 = 17999007, which is what
   is left after 142 whole divisors. In the second set the wrapped divisor 2908717056 exceeds x, so
   x comes back unchanged as 305419896. The wrapped product must be non-zero. */
unsigned long u32_mod_mul_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 %= a_u32 * b_u32; return g_u32; }
unsigned long u32_mod_mul_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 %= a_u32 * b_u32; return n_u32; }
unsigned long u32_mod_mul_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v %= a_u32 * b_u32; return v; } }
unsigned long u32_mod_mul_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q %= a_u32 * b_u32; } return g_u32; }
/* The value returned must be the remainder, not the quotient of the same two numbers: 17999007 and
   not 142 for the first set. */
unsigned long u32_mod_mul_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 %= a_u32 * b_u32; }
unsigned long u32_mod_mul_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 %= a_u32 * b_u32; }
unsigned long u32_mod_mul_ua(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; n_u32 = (g_u32 %= a_u32 * b_u32) + 1; return n_u32; }
/* 3000000001 % 3000001 = 2999002, and 7 - 2999002 = -2998995. When x is below y the remainder is x
   itself, so the second set gives 30000 - 305419896 = -305389896. Only y has to be non-zero. */
unsigned long u32_mod_mul_c(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; b_u32 -= (g_u32 %= a_u32); return b_u32; }
unsigned long u32_mod_mul_cn(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; b_u32 -= (n_u32 %= a_u32); return b_u32; }
unsigned long u32_mod_mul_cp(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; b_u32 -= (*q %= a_u32); } return b_u32; }
/* The remainder is divided by z afterwards, so 17999007 / 7 = 2571286. In the second set x passes
   through the remainder step unchanged and 305419896 / 30000 = 10180. */
unsigned long u32_mod_mul_q(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return (n_u32 %= a_u32 * b_u32) / b_u32; }
unsigned long u32_mod_mul_qg(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return (g_u32 %= a_u32 * b_u32) / b_u32; }
/* The modulus is a truncated quotient, which needs z non-zero and y at least z. 3000000001 %
   428571 = 3001, and 305419896 % 133333 = 87326. These are the remainders that belong to the
   quotients 7000 and 2290 of u32_div_div_g. */
unsigned long u32_mod_div_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 %= a_u32 / b_u32; return g_u32; }
unsigned long u32_mod_div_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 %= a_u32 / b_u32; return n_u32; }
unsigned long u32_mod_div_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v %= a_u32 / b_u32; return v; } }
unsigned long u32_mod_div_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q %= a_u32 / b_u32; } return g_u32; }
unsigned long u32_mod_div_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 %= a_u32 / b_u32; }
unsigned long u32_mod_div_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 %= a_u32 / b_u32; }
unsigned long u32_mod_div_ua(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; n_u32 = (g_u32 %= a_u32 / b_u32) + 1; return n_u32; }
unsigned long u32_mod_div_c(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; b_u32 -= (g_u32 %= a_u32); return b_u32; }
unsigned long u32_mod_div_cn(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; b_u32 -= (n_u32 %= a_u32); return b_u32; }
unsigned long u32_mod_div_cp(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; b_u32 -= (*q %= a_u32); } return b_u32; }
/* A quotient feeds a remainder, which feeds another quotient: 3000001 / 7 = 428571, then
   3000000001 % 428571 = 3001, then 3001 / 7 = 428. Mixing up quotient and remainder at any step
   changes the answer. */
unsigned long u32_mod_div_q(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return (n_u32 %= a_u32 / b_u32) / b_u32; }
unsigned long u32_mod_div_qg(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return (g_u32 %= a_u32 / b_u32) / b_u32; }
/* Both operators are remainders, and the grouping matters: this is x % (y % z), not (x % y) % z.
   The inner remainder must not be zero. 3000001 % 7 = 4 gives 3000000001 % 4 = 1, and 4000000000 %
   30000 = 10000 gives 305419896 % 10000 = 9896. */
unsigned long u32_mod_mod_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 %= a_u32 % b_u32; return g_u32; }
unsigned long u32_mod_mod_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 %= a_u32 % b_u32; return n_u32; }
unsigned long u32_mod_mod_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v %= a_u32 % b_u32; return v; } }
unsigned long u32_mod_mod_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q %= a_u32 % b_u32; } return g_u32; }
unsigned long u32_mod_mod_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 %= a_u32 % b_u32; }
unsigned long u32_mod_mod_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 %= a_u32 % b_u32; }
unsigned long u32_mod_mod_ua(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; n_u32 = (g_u32 %= a_u32 % b_u32) + 1; return n_u32; }
/* The modulus here is a_u32 itself, so the result can be much larger than z, unlike in the other
   u32_mod_mod forms. 2999002 is subtracted from 7 in the first set. */
unsigned long u32_mod_mod_c(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; b_u32 -= (g_u32 %= a_u32); return b_u32; }
unsigned long u32_mod_mod_cn(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; b_u32 -= (n_u32 %= a_u32); return b_u32; }
unsigned long u32_mod_mod_cp(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; b_u32 -= (*q %= a_u32); } return b_u32; }
/* The result is 0 for every non-zero z that also gives a non-zero inner remainder. The inner
   remainder is below z and the outer one is smaller still, so the last division truncates to
   nothing, as in 9896 / 30000. */
unsigned long u32_mod_mod_q(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return (n_u32 %= a_u32 % b_u32) / b_u32; }
unsigned long u32_mod_mod_qg(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return (g_u32 %= a_u32 % b_u32) / b_u32; }
/* Each routine is checked with two sets of arguments: one with a small z, and one where y has its
   top bit set and y * z overflows. Negative expected values are 32-bit results with the top bit
   set, so -992 stands for 4294966304. The bare checks on g_u32 depend on order: each must come
   after the matching _ua call and before another routine writes g_u32. The forms for one operator
   pair share a result, apart from _ua, which is one higher, and the nested and dividing forms. */
ASSERT(1909227847, u32_mul_mul_g(3000000001, 3000001, 7))
ASSERT(1909227847, u32_mul_mul_n(3000000001, 3000001, 7))
ASSERT(1909227847, u32_mul_mul_l(3000000001, 3000001, 7))
ASSERT(1909227847, u32_mul_mul_p(3000000001, 3000001, 7))
ASSERT(1909227847, u32_mul_mul_u(3000000001, 3000001, 7))
ASSERT(1909227847, u32_mul_mul_ug(3000000001, 3000001, 7))
ASSERT(1909227848, u32_mul_mul_ua(3000000001, 3000001, 7))
ASSERT(1909227847, g_u32)
ASSERT(272746835, u32_mul_mul_q(3000000001, 3000001, 7))
ASSERT(-2113447098, u32_mul_mul_c(3000000001, 3000001, 7))
ASSERT(-2113447098, u32_mul_mul_cn(3000000001, 3000001, 7))
ASSERT(-2113447098, u32_mul_mul_cp(3000000001, 3000001, 7))
ASSERT(272746835, u32_mul_mul_qg(3000000001, 3000001, 7))
ASSERT(1506017280, u32_mul_mul_g(305419896, 4000000000, 30000))
ASSERT(1506017280, u32_mul_mul_n(305419896, 4000000000, 30000))
ASSERT(1506017280, u32_mul_mul_l(305419896, 4000000000, 30000))
ASSERT(1506017280, u32_mul_mul_p(305419896, 4000000000, 30000))
ASSERT(1506017280, u32_mul_mul_u(305419896, 4000000000, 30000))
ASSERT(1506017280, u32_mul_mul_ug(305419896, 4000000000, 30000))
ASSERT(1506017281, u32_mul_mul_ua(305419896, 4000000000, 30000))
ASSERT(1506017280, g_u32)
ASSERT(50200, u32_mul_mul_q(305419896, 4000000000, 30000))
ASSERT(508933424, u32_mul_mul_c(305419896, 4000000000, 30000))
ASSERT(508933424, u32_mul_mul_cn(305419896, 4000000000, 30000))
ASSERT(508933424, u32_mul_mul_cp(305419896, 4000000000, 30000))
ASSERT(50200, u32_mul_mul_qg(305419896, 4000000000, 30000))
ASSERT(1655469083, u32_mul_div_g(3000000001, 3000001, 7))
ASSERT(1655469083, u32_mul_div_n(3000000001, 3000001, 7))
ASSERT(1655469083, u32_mul_div_l(3000000001, 3000001, 7))
ASSERT(1655469083, u32_mul_div_p(3000000001, 3000001, 7))
ASSERT(1655469083, u32_mul_div_u(3000000001, 3000001, 7))
ASSERT(1655469083, u32_mul_div_ug(3000000001, 3000001, 7))
ASSERT(1655469084, u32_mul_div_ua(3000000001, 3000001, 7))
ASSERT(1655469083, g_u32)
ASSERT(236495583, u32_mul_div_q(3000000001, 3000001, 7))
ASSERT(-2113447098, u32_mul_div_c(3000000001, 3000001, 7))
ASSERT(-2113447098, u32_mul_div_cn(3000000001, 3000001, 7))
ASSERT(-2113447098, u32_mul_div_cp(3000000001, 3000001, 7))
ASSERT(236495583, u32_mul_div_qg(3000000001, 3000001, 7))
ASSERT(1966059992, u32_mul_div_g(305419896, 4000000000, 30000))
ASSERT(1966059992, u32_mul_div_n(305419896, 4000000000, 30000))
ASSERT(1966059992, u32_mul_div_l(305419896, 4000000000, 30000))
ASSERT(1966059992, u32_mul_div_p(305419896, 4000000000, 30000))
ASSERT(1966059992, u32_mul_div_u(305419896, 4000000000, 30000))
ASSERT(1966059992, u32_mul_div_ug(305419896, 4000000000, 30000))
ASSERT(1966059993, u32_mul_div_ua(305419896, 4000000000, 30000))
ASSERT(1966059992, g_u32)
ASSERT(65535, u32_mul_div_q(305419896, 4000000000, 30000))
ASSERT(508933424, u32_mul_div_c(305419896, 4000000000, 30000))
ASSERT(508933424, u32_mul_div_cn(305419896, 4000000000, 30000))
ASSERT(508933424, u32_mul_div_cp(305419896, 4000000000, 30000))
ASSERT(65535, u32_mul_div_qg(305419896, 4000000000, 30000))
ASSERT(-884901884, u32_mul_mod_g(3000000001, 3000001, 7))
ASSERT(-884901884, u32_mul_mod_n(3000000001, 3000001, 7))
ASSERT(-884901884, u32_mul_mod_l(3000000001, 3000001, 7))
ASSERT(-884901884, u32_mul_mod_p(3000000001, 3000001, 7))
ASSERT(-884901884, u32_mul_mod_u(3000000001, 3000001, 7))
ASSERT(-884901884, u32_mul_mod_ug(3000000001, 3000001, 7))
ASSERT(-884901883, u32_mul_mod_ua(3000000001, 3000001, 7))
ASSERT(-884901884, g_u32)
ASSERT(487152201, u32_mul_mod_q(3000000001, 3000001, 7))
ASSERT(-2113447098, u32_mul_mod_c(3000000001, 3000001, 7))
ASSERT(-2113447098, u32_mul_mod_cn(3000000001, 3000001, 7))
ASSERT(-2113447098, u32_mul_mod_cp(3000000001, 3000001, 7))
ASSERT(487152201, u32_mul_mod_qg(3000000001, 3000001, 7))
ASSERT(477212544, u32_mul_mod_g(305419896, 4000000000, 30000))
ASSERT(477212544, u32_mul_mod_n(305419896, 4000000000, 30000))
ASSERT(477212544, u32_mul_mod_l(305419896, 4000000000, 30000))
ASSERT(477212544, u32_mul_mod_p(305419896, 4000000000, 30000))
ASSERT(477212544, u32_mul_mod_u(305419896, 4000000000, 30000))
ASSERT(477212544, u32_mul_mod_ug(305419896, 4000000000, 30000))
ASSERT(477212545, u32_mul_mod_ua(305419896, 4000000000, 30000))
ASSERT(477212544, g_u32)
ASSERT(15907, u32_mul_mod_q(305419896, 4000000000, 30000))
ASSERT(508933424, u32_mul_mod_c(305419896, 4000000000, 30000))
ASSERT(508933424, u32_mul_mod_cn(305419896, 4000000000, 30000))
ASSERT(508933424, u32_mul_mod_cp(305419896, 4000000000, 30000))
ASSERT(15907, u32_mul_mod_qg(305419896, 4000000000, 30000))
ASSERT(142, u32_div_mul_g(3000000001, 3000001, 7))
ASSERT(142, u32_div_mul_n(3000000001, 3000001, 7))
ASSERT(142, u32_div_mul_l(3000000001, 3000001, 7))
ASSERT(142, u32_div_mul_p(3000000001, 3000001, 7))
ASSERT(142, u32_div_mul_u(3000000001, 3000001, 7))
ASSERT(142, u32_div_mul_ug(3000000001, 3000001, 7))
ASSERT(143, u32_div_mul_ua(3000000001, 3000001, 7))
ASSERT(142, g_u32)
ASSERT(20, u32_div_mul_q(3000000001, 3000001, 7))
ASSERT(-992, u32_div_mul_c(3000000001, 3000001, 7))
ASSERT(-992, u32_div_mul_cn(3000000001, 3000001, 7))
ASSERT(-992, u32_div_mul_cp(3000000001, 3000001, 7))
ASSERT(20, u32_div_mul_qg(3000000001, 3000001, 7))
ASSERT(0, u32_div_mul_g(305419896, 4000000000, 30000))
ASSERT(0, u32_div_mul_n(305419896, 4000000000, 30000))
ASSERT(0, u32_div_mul_l(305419896, 4000000000, 30000))
ASSERT(0, u32_div_mul_p(305419896, 4000000000, 30000))
ASSERT(0, u32_div_mul_u(305419896, 4000000000, 30000))
ASSERT(0, u32_div_mul_ug(305419896, 4000000000, 30000))
ASSERT(1, u32_div_mul_ua(305419896, 4000000000, 30000))
ASSERT(0, g_u32)
ASSERT(0, u32_div_mul_q(305419896, 4000000000, 30000))
ASSERT(30000, u32_div_mul_c(305419896, 4000000000, 30000))
ASSERT(30000, u32_div_mul_cn(305419896, 4000000000, 30000))
ASSERT(30000, u32_div_mul_cp(305419896, 4000000000, 30000))
ASSERT(0, u32_div_mul_qg(305419896, 4000000000, 30000))
ASSERT(7000, u32_div_div_g(3000000001, 3000001, 7))
ASSERT(7000, u32_div_div_n(3000000001, 3000001, 7))
ASSERT(7000, u32_div_div_l(3000000001, 3000001, 7))
ASSERT(7000, u32_div_div_p(3000000001, 3000001, 7))
ASSERT(7000, u32_div_div_u(3000000001, 3000001, 7))
ASSERT(7000, u32_div_div_ug(3000000001, 3000001, 7))
ASSERT(7001, u32_div_div_ua(3000000001, 3000001, 7))
ASSERT(7000, g_u32)
ASSERT(1000, u32_div_div_q(3000000001, 3000001, 7))
ASSERT(-992, u32_div_div_c(3000000001, 3000001, 7))
ASSERT(-992, u32_div_div_cn(3000000001, 3000001, 7))
ASSERT(-992, u32_div_div_cp(3000000001, 3000001, 7))
ASSERT(1000, u32_div_div_qg(3000000001, 3000001, 7))
ASSERT(2290, u32_div_div_g(305419896, 4000000000, 30000))
ASSERT(2290, u32_div_div_n(305419896, 4000000000, 30000))
ASSERT(2290, u32_div_div_l(305419896, 4000000000, 30000))
ASSERT(2290, u32_div_div_p(305419896, 4000000000, 30000))
ASSERT(2290, u32_div_div_u(305419896, 4000000000, 30000))
ASSERT(2290, u32_div_div_ug(305419896, 4000000000, 30000))
ASSERT(2291, u32_div_div_ua(305419896, 4000000000, 30000))
ASSERT(2290, g_u32)
ASSERT(0, u32_div_div_q(305419896, 4000000000, 30000))
ASSERT(30000, u32_div_div_c(305419896, 4000000000, 30000))
ASSERT(30000, u32_div_div_cn(305419896, 4000000000, 30000))
ASSERT(30000, u32_div_div_cp(305419896, 4000000000, 30000))
ASSERT(0, u32_div_div_qg(305419896, 4000000000, 30000))
ASSERT(750000000, u32_div_mod_g(3000000001, 3000001, 7))
ASSERT(750000000, u32_div_mod_n(3000000001, 3000001, 7))
ASSERT(750000000, u32_div_mod_l(3000000001, 3000001, 7))
ASSERT(750000000, u32_div_mod_p(3000000001, 3000001, 7))
ASSERT(750000000, u32_div_mod_u(3000000001, 3000001, 7))
ASSERT(750000000, u32_div_mod_ug(3000000001, 3000001, 7))
ASSERT(750000001, u32_div_mod_ua(3000000001, 3000001, 7))
ASSERT(750000000, g_u32)
ASSERT(107142857, u32_div_mod_q(3000000001, 3000001, 7))
ASSERT(-992, u32_div_mod_c(3000000001, 3000001, 7))
ASSERT(-992, u32_div_mod_cn(3000000001, 3000001, 7))
ASSERT(-992, u32_div_mod_cp(3000000001, 3000001, 7))
ASSERT(107142857, u32_div_mod_qg(3000000001, 3000001, 7))
ASSERT(30541, u32_div_mod_g(305419896, 4000000000, 30000))
ASSERT(30541, u32_div_mod_n(305419896, 4000000000, 30000))
ASSERT(30541, u32_div_mod_l(305419896, 4000000000, 30000))
ASSERT(30541, u32_div_mod_p(305419896, 4000000000, 30000))
ASSERT(30541, u32_div_mod_u(305419896, 4000000000, 30000))
ASSERT(30541, u32_div_mod_ug(305419896, 4000000000, 30000))
ASSERT(30542, u32_div_mod_ua(305419896, 4000000000, 30000))
ASSERT(30541, g_u32)
ASSERT(1, u32_div_mod_q(305419896, 4000000000, 30000))
ASSERT(30000, u32_div_mod_c(305419896, 4000000000, 30000))
ASSERT(30000, u32_div_mod_cn(305419896, 4000000000, 30000))
ASSERT(30000, u32_div_mod_cp(305419896, 4000000000, 30000))
ASSERT(1, u32_div_mod_qg(305419896, 4000000000, 30000))
ASSERT(17999007, u32_mod_mul_g(3000000001, 3000001, 7))
ASSERT(17999007, u32_mod_mul_n(3000000001, 3000001, 7))
ASSERT(17999007, u32_mod_mul_l(3000000001, 3000001, 7))
ASSERT(17999007, u32_mod_mul_p(3000000001, 3000001, 7))
ASSERT(17999007, u32_mod_mul_u(3000000001, 3000001, 7))
ASSERT(17999007, u32_mod_mul_ug(3000000001, 3000001, 7))
ASSERT(17999008, u32_mod_mul_ua(3000000001, 3000001, 7))
ASSERT(17999007, g_u32)
ASSERT(2571286, u32_mod_mul_q(3000000001, 3000001, 7))
ASSERT(-2998995, u32_mod_mul_c(3000000001, 3000001, 7))
ASSERT(-2998995, u32_mod_mul_cn(3000000001, 3000001, 7))
ASSERT(-2998995, u32_mod_mul_cp(3000000001, 3000001, 7))
ASSERT(2571286, u32_mod_mul_qg(3000000001, 3000001, 7))
ASSERT(305419896, u32_mod_mul_g(305419896, 4000000000, 30000))
ASSERT(305419896, u32_mod_mul_n(305419896, 4000000000, 30000))
ASSERT(305419896, u32_mod_mul_l(305419896, 4000000000, 30000))
ASSERT(305419896, u32_mod_mul_p(305419896, 4000000000, 30000))
ASSERT(305419896, u32_mod_mul_u(305419896, 4000000000, 30000))
ASSERT(305419896, u32_mod_mul_ug(305419896, 4000000000, 30000))
ASSERT(305419897, u32_mod_mul_ua(305419896, 4000000000, 30000))
ASSERT(305419896, g_u32)
ASSERT(10180, u32_mod_mul_q(305419896, 4000000000, 30000))
ASSERT(-305389896, u32_mod_mul_c(305419896, 4000000000, 30000))
ASSERT(-305389896, u32_mod_mul_cn(305419896, 4000000000, 30000))
ASSERT(-305389896, u32_mod_mul_cp(305419896, 4000000000, 30000))
ASSERT(10180, u32_mod_mul_qg(305419896, 4000000000, 30000))
ASSERT(3001, u32_mod_div_g(3000000001, 3000001, 7))
ASSERT(3001, u32_mod_div_n(3000000001, 3000001, 7))
ASSERT(3001, u32_mod_div_l(3000000001, 3000001, 7))
ASSERT(3001, u32_mod_div_p(3000000001, 3000001, 7))
ASSERT(3001, u32_mod_div_u(3000000001, 3000001, 7))
ASSERT(3001, u32_mod_div_ug(3000000001, 3000001, 7))
ASSERT(3002, u32_mod_div_ua(3000000001, 3000001, 7))
ASSERT(3001, g_u32)
ASSERT(428, u32_mod_div_q(3000000001, 3000001, 7))
ASSERT(-2998995, u32_mod_div_c(3000000001, 3000001, 7))
ASSERT(-2998995, u32_mod_div_cn(3000000001, 3000001, 7))
ASSERT(-2998995, u32_mod_div_cp(3000000001, 3000001, 7))
ASSERT(428, u32_mod_div_qg(3000000001, 3000001, 7))
ASSERT(87326, u32_mod_div_g(305419896, 4000000000, 30000))
ASSERT(87326, u32_mod_div_n(305419896, 4000000000, 30000))
ASSERT(87326, u32_mod_div_l(305419896, 4000000000, 30000))
ASSERT(87326, u32_mod_div_p(305419896, 4000000000, 30000))
ASSERT(87326, u32_mod_div_u(305419896, 4000000000, 30000))
ASSERT(87326, u32_mod_div_ug(305419896, 4000000000, 30000))
ASSERT(87327, u32_mod_div_ua(305419896, 4000000000, 30000))
ASSERT(87326, g_u32)
ASSERT(2, u32_mod_div_q(305419896, 4000000000, 30000))
ASSERT(-305389896, u32_mod_div_c(305419896, 4000000000, 30000))
ASSERT(-305389896, u32_mod_div_cn(305419896, 4000000000, 30000))
ASSERT(-305389896, u32_mod_div_cp(305419896, 4000000000, 30000))
ASSERT(2, u32_mod_div_qg(305419896, 4000000000, 30000))
ASSERT(1, u32_mod_mod_g(3000000001, 3000001, 7))
ASSERT(1, u32_mod_mod_n(3000000001, 3000001, 7))
ASSERT(1, u32_mod_mod_l(3000000001, 3000001, 7))
ASSERT(1, u32_mod_mod_p(3000000001, 3000001, 7))
ASSERT(1, u32_mod_mod_u(3000000001, 3000001, 7))
ASSERT(1, u32_mod_mod_ug(3000000001, 3000001, 7))
ASSERT(2, u32_mod_mod_ua(3000000001, 3000001, 7))
ASSERT(1, g_u32)
ASSERT(0, u32_mod_mod_q(3000000001, 3000001, 7))
ASSERT(-2998995, u32_mod_mod_c(3000000001, 3000001, 7))
ASSERT(-2998995, u32_mod_mod_cn(3000000001, 3000001, 7))
ASSERT(-2998995, u32_mod_mod_cp(3000000001, 3000001, 7))
ASSERT(0, u32_mod_mod_qg(3000000001, 3000001, 7))
ASSERT(9896, u32_mod_mod_g(305419896, 4000000000, 30000))
ASSERT(9896, u32_mod_mod_n(305419896, 4000000000, 30000))
ASSERT(9896, u32_mod_mod_l(305419896, 4000000000, 30000))
ASSERT(9896, u32_mod_mod_p(305419896, 4000000000, 30000))
ASSERT(9896, u32_mod_mod_u(305419896, 4000000000, 30000))
ASSERT(9896, u32_mod_mod_ug(305419896, 4000000000, 30000))
ASSERT(9897, u32_mod_mod_ua(305419896, 4000000000, 30000))
ASSERT(9896, g_u32)
ASSERT(0, u32_mod_mod_q(305419896, 4000000000, 30000))
ASSERT(-305389896, u32_mod_mod_c(305419896, 4000000000, 30000))
ASSERT(-305389896, u32_mod_mod_cn(305419896, 4000000000, 30000))
ASSERT(-305389896, u32_mod_mod_cp(305419896, 4000000000, 30000))
ASSERT(0, u32_mod_mod_qg(305419896, 4000000000, 30000))
