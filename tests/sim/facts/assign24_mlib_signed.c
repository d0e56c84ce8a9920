/* Signed 24-bit compound assignments x op= y for + - & | ^ whose right operand
   is a product, quotient or remainder that the routine leaves in the
   math-library bytes: into banked and access-RAM globals, a local and
   a variable behind a pointer, with the value unused and used. */
short long g_s24, a_s24, b_s24;
#pragma udata access fast
near short long n_s24;
#pragma udata
/* The operands are copied to globals first, so the multiply reads them from static memory and not
   from the parameters. x must be in the target before the operator runs, since a compound
   assignment uses its old value. Example: -30005 * 7 = -210035, and 1234567 - 210035 = 1024532. In
   bytes, 0x12D687 + 0xFCCB8D carries out of both lower bytes and gives 0x0FA214. */
short long s24_add_mul_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 += a_s24 * b_s24; return g_s24; }
/* A separate return reads n_s24 back, so the sum must have reached the variable. With -2345678,
   100001 and -9 the product is -900009 and the answer -3245687. */
short long s24_add_mul_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 += a_s24 * b_s24; return n_s24; }
/* v sits in an inner block because C89 allows declarations only at the start of a block, and the
   operand stores come first. Neither g_s24 nor n_s24 is touched on this path. */
short long s24_add_mul_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v += a_s24 * b_s24; return v; } }
/* q points at g_s24, yet the return names g_s24 rather than *q, so a right answer shows that the
   indirect store landed in the variable itself. q has to be set before *q = x, as it holds no
   address until then. */
short long s24_add_mul_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q += a_s24 * b_s24; } return g_s24; }
/* Returns the value of the assignment expression, which in C is the left operand after the store.
   The answers are therefore those of the _n form, although n_s24 isn't read again by name. */
short long s24_add_mul_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 += a_s24 * b_s24; }
/* The banked counterpart of the _u form: the value of the expression comes from g_s24 instead of
   the access-RAM variable, and must match what _g reads back. */
short long s24_add_mul_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 += a_s24 * b_s24; }
/* The expected values need division that truncates toward zero: -30005 / 7 is -4286, so the sum is
   1230281. Rounding down would give -4287 and 1230280. z must not be 0, as C leaves division by
   zero undefined and the routine has no check for it. */
short long s24_add_div_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 += a_s24 / b_s24; return g_s24; }
/* With a negative divisor, 100001 / -9 = -11111, held as 0xFFD499. Adding that to 0xDC3532 carries
   from the middle byte into the top one and gives 0xDC09CB, which is -2356789. */
short long s24_add_div_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 += a_s24 / b_s24; return n_s24; }
short long s24_add_div_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v += a_s24 / b_s24; return v; } }
/* q aliases g_s24 but not a_s24 or b_s24, so writing x through it leaves the dividend and divisor
   as they were. */
short long s24_add_div_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q += a_s24 / b_s24; } return g_s24; }
/* The three stores go to separate objects, so their order among themselves is free, but they must
   all come before the return expression that reads them. */
short long s24_add_div_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 += a_s24 / b_s24; }
short long s24_add_div_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 += a_s24 / b_s24; }
/* The remainder takes the sign of the dividend: -30005 = 7 * -4286 - 3, so -3 is added and 1234567
   becomes 1234564. A remainder forced to be non-negative would be 4 and give 1234571. z must be
   nonzero here too. */
short long s24_add_mod_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 += a_s24 % b_s24; return g_s24; }
/* Here the dividend is positive and the divisor negative, so 100001 % -9 is +2 and -2345678
   becomes -2345676. The sign of the divisor changes the quotient but not the remainder. */
short long s24_add_mod_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 += a_s24 % b_s24; return n_s24; }
short long s24_add_mod_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v += a_s24 % b_s24; return v; } }
short long s24_add_mod_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q += a_s24 % b_s24; } return g_s24; }
short long s24_add_mod_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 += a_s24 % b_s24; }
/* Even a remainder of -3 involves the upper bytes, because it is 0xFFFFFD in 24 bits: 0x12D687 +
   0xFFFFFD = 0x12D684 once the carry out of the top byte is dropped. */
short long s24_add_mod_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 += a_s24 % b_s24; }
/* Operand order matters in the -= group: the old target is the minuend and the product the
   subtrahend. 1234567 - (-210035) = 1444602, while the reverse would give -1444602. */
short long s24_sub_mul_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 -= a_s24 * b_s24; return g_s24; }
/* In the second case 0xDC3532 - 0xF24457 borrows from the middle byte and again from the top one,
   giving 0xE9F0DB, which is -1445669. Losing one of those borrows would put the answer off by 256
   or 65536. */
short long s24_sub_mul_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 -= a_s24 * b_s24; return n_s24; }
/* v holds the minuend while the product is worked out, so its value has to survive that
   calculation. */
short long s24_sub_mul_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v -= a_s24 * b_s24; return v; } }
/* The pointer has to survive the multiplication as well as the value behind it, because the
   difference is stored through q afterwards. */
short long s24_sub_mul_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q -= a_s24 * b_s24; } return g_s24; }
short long s24_sub_mul_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 -= a_s24 * b_s24; }
short long s24_sub_mul_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 -= a_s24 * b_s24; }
/* Subtracting the quotient -4286 raises the value to 1238853. The low bytes need no borrow (0x87 -
   0x42 = 0x45) but the middle ones do (0xD6 is less than 0xEF), so the two borrows are exercised
   separately. */
short long s24_sub_div_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 -= a_s24 / b_s24; return g_s24; }
/* In the second case the low bytes borrow too, 0x32 being less than 0x99: -2345678 - (-11111) =
   -2334567. */
short long s24_sub_div_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 -= a_s24 / b_s24; return n_s24; }
short long s24_sub_div_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v -= a_s24 / b_s24; return v; } }
short long s24_sub_div_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q -= a_s24 / b_s24; } return g_s24; }
/* The value handed back is the new n_s24, 1238853 in the first case, and not the old value 1234567
   or the quotient -4286. */
short long s24_sub_div_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 -= a_s24 / b_s24; }
short long s24_sub_div_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 -= a_s24 / b_s24; }
/* Taking away the remainder -3 adds 3, so 1234567 becomes 1234570. The += form gives 1234564 for
   the same inputs, which keeps the two operators apart. */
short long s24_sub_mod_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 -= a_s24 % b_s24; return g_s24; }
/* The second case subtracts +2 from -2345678 and gives -2345680, moving away from zero because the
   target is negative and the remainder positive. */
short long s24_sub_mod_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 -= a_s24 % b_s24; return n_s24; }
short long s24_sub_mod_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v -= a_s24 % b_s24; return v; } }
short long s24_sub_mod_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q -= a_s24 % b_s24; } return g_s24; }
short long s24_sub_mod_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 -= a_s24 % b_s24; }
short long s24_sub_mod_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 -= a_s24 % b_s24; }
/* The bitwise operators work on two's complement patterns, and each byte is independent of the
   others, with no carry or borrow. 0x12D687 & 0xFCCB8D = 0x10C285, which is 1098373. */
short long s24_and_mul_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 &= a_s24 * b_s24; return g_s24; }
/* Both operands are negative in the second case, so the sign bit stays set: 0xDC3532 & 0xF24457 =
   0xD00412, which is -3144686. */
short long s24_and_mul_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 &= a_s24 * b_s24; return n_s24; }
short long s24_and_mul_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v &= a_s24 * b_s24; return v; } }
short long s24_and_mul_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q &= a_s24 * b_s24; } return g_s24; }
short long s24_and_mul_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 &= a_s24 * b_s24; }
short long s24_and_mul_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 &= a_s24 * b_s24; }
/* The quotient -4286 is 0xFFEF42, whose top byte of ones keeps the top byte of x: the result is
   0x12C602, or 1230338. A quotient extended with zeros would clear that byte instead. */
short long s24_and_div_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 &= a_s24 / b_s24; return g_s24; }
/* For the second case 0xDC3532 & 0xFFD499 = 0xDC1410, which is -2354160; the top byte again passes
   through unchanged. */
short long s24_and_div_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 &= a_s24 / b_s24; return n_s24; }
short long s24_and_div_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v &= a_s24 / b_s24; return v; } }
short long s24_and_div_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q &= a_s24 / b_s24; } return g_s24; }
short long s24_and_div_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 &= a_s24 / b_s24; }
short long s24_and_div_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 &= a_s24 / b_s24; }
/* The remainder -3 is 0xFFFFFD, so the AND clears just bit 1 of x and 1234567 becomes 1234565. */
short long s24_and_mod_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 &= a_s24 % b_s24; return g_s24; }
/* The remainder 2 has zero upper bytes, so a negative x ends up positive: 0xDC3532 & 0x000002 = 2. */
short long s24_and_mod_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 &= a_s24 % b_s24; return n_s24; }
short long s24_and_mod_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v &= a_s24 % b_s24; return v; } }
/* The answer 2 requires zeros to be written through q into the upper two bytes of g_s24, which
   held 0xDC35 after *q = x. */
short long s24_and_mod_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q &= a_s24 % b_s24; } return g_s24; }
short long s24_and_mod_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 &= a_s24 % b_s24; }
short long s24_and_mod_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 &= a_s24 % b_s24; }
/* A negative product makes the result negative whatever the sign of x: 0x12D687 | 0xFCCB8D =
   0xFEDF8F, which is -73841. */
short long s24_or_mul_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 |= a_s24 * b_s24; return g_s24; }
/* The second case gives 0xDC3532 | 0xF24457 = 0xFE7577, which is -101001. */
short long s24_or_mul_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 |= a_s24 * b_s24; return n_s24; }
short long s24_or_mul_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v |= a_s24 * b_s24; return v; } }
short long s24_or_mul_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q |= a_s24 * b_s24; } return g_s24; }
short long s24_or_mul_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 |= a_s24 * b_s24; }
short long s24_or_mul_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 |= a_s24 * b_s24; }
/* The ones in the upper part of 0xFFEF42 swamp most of x, leaving 0xFFFFC7, which is -57. */
short long s24_or_div_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 |= a_s24 / b_s24; return g_s24; }
/* The second case gives 0xDC3532 | 0xFFD499 = 0xFFF5BB, which is -2629. */
short long s24_or_div_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 |= a_s24 / b_s24; return n_s24; }
short long s24_or_div_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v |= a_s24 / b_s24; return v; } }
short long s24_or_div_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q |= a_s24 / b_s24; } return g_s24; }
short long s24_or_div_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 |= a_s24 / b_s24; }
short long s24_or_div_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 |= a_s24 / b_s24; }
/* Bit 1 is the only bit that 0xFFFFFD lacks, and 1234567 has it set (its low byte is 0x87), so the
   OR fills the value to 0xFFFFFF, or -1. */
short long s24_or_mod_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 |= a_s24 % b_s24; return g_s24; }
/* In the second case bit 1 is already set in the low byte 0x32, so OR with 2 leaves -2345678 as it
   was. */
short long s24_or_mod_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 |= a_s24 % b_s24; return n_s24; }
short long s24_or_mod_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v |= a_s24 % b_s24; return v; } }
short long s24_or_mod_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q |= a_s24 % b_s24; } return g_s24; }
short long s24_or_mod_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 |= a_s24 % b_s24; }
short long s24_or_mod_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 |= a_s24 % b_s24; }
/* Operands of opposite sign give a negative XOR: 0x12D687 ^ 0xFCCB8D = 0xEE1D0A, which is
   -1172214. */
short long s24_xor_mul_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 ^= a_s24 * b_s24; return g_s24; }
/* With two negative operands the sign bits cancel and the result is positive: 0xDC3532 ^ 0xF24457
   = 0x2E7165, which is 3043685. */
short long s24_xor_mul_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 ^= a_s24 * b_s24; return n_s24; }
short long s24_xor_mul_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v ^= a_s24 * b_s24; return v; } }
short long s24_xor_mul_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q ^= a_s24 * b_s24; } return g_s24; }
short long s24_xor_mul_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 ^= a_s24 * b_s24; }
short long s24_xor_mul_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 ^= a_s24 * b_s24; }
/* XOR equals OR minus AND, which ties this result to the earlier groups: -57 - 1230338 = -1230395,
   or 0xED39C5. */
short long s24_xor_div_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 ^= a_s24 / b_s24; return g_s24; }
/* Two negative operands again give a positive result: 0xDC3532 ^ 0xFFD499 = 0x23E1AB, which is
   2351531. */
short long s24_xor_div_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 ^= a_s24 / b_s24; return n_s24; }
short long s24_xor_div_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v ^= a_s24 / b_s24; return v; } }
short long s24_xor_div_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q ^= a_s24 / b_s24; } return g_s24; }
short long s24_xor_div_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 ^= a_s24 / b_s24; }
short long s24_xor_div_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 ^= a_s24 / b_s24; }
/* XOR with 0xFFFFFD flips every bit of x but bit 1, so 0x12D687 becomes 0xED297A, which is
   -1234566. */
short long s24_xor_mod_g(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; g_s24 ^= a_s24 % b_s24; return g_s24; }
/* The second case flips only bit 1, which is set in 0x32, so the value drops by 2 to -2345680, the
   same answer as the -= form. */
short long s24_xor_mod_n(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; n_s24 ^= a_s24 % b_s24; return n_s24; }
short long s24_xor_mod_l(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long v; v = x; v ^= a_s24 % b_s24; return v; } }
short long s24_xor_mod_p(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; { short long *q; q = &g_s24; *q = x; *q ^= a_s24 % b_s24; } return g_s24; }
short long s24_xor_mod_u(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; n_s24 = x; return n_s24 ^= a_s24 % b_s24; }
short long s24_xor_mod_ug(short long x, short long y, short long z) { a_s24 = y; b_s24 = z; g_s24 = x; return g_s24 ^= a_s24 % b_s24; }
/* Each check gives the expected value first and the call second. Six rows in a run share inputs
   and answer, one for each form of target, so a single failing row points to the target and a
   whole failing run to the operator. One input set has a negative dividend, the other a negative
   divisor. The routines reload their operands and target on entry, so no row relies on an earlier
   one. Products, sums and differences stay within -8388608 to 8388607, so no answer rests on
   signed overflow. */
ASSERT(1024532, s24_add_mul_g(1234567, -30005, 7))
ASSERT(1024532, s24_add_mul_n(1234567, -30005, 7))
ASSERT(1024532, s24_add_mul_l(1234567, -30005, 7))
ASSERT(1024532, s24_add_mul_p(1234567, -30005, 7))
ASSERT(1024532, s24_add_mul_u(1234567, -30005, 7))
ASSERT(1024532, s24_add_mul_ug(1234567, -30005, 7))
ASSERT(-3245687, s24_add_mul_g(-2345678, 100001, -9))
ASSERT(-3245687, s24_add_mul_n(-2345678, 100001, -9))
ASSERT(-3245687, s24_add_mul_l(-2345678, 100001, -9))
ASSERT(-3245687, s24_add_mul_p(-2345678, 100001, -9))
ASSERT(-3245687, s24_add_mul_u(-2345678, 100001, -9))
ASSERT(-3245687, s24_add_mul_ug(-2345678, 100001, -9))
ASSERT(1230281, s24_add_div_g(1234567, -30005, 7))
ASSERT(1230281, s24_add_div_n(1234567, -30005, 7))
ASSERT(1230281, s24_add_div_l(1234567, -30005, 7))
ASSERT(1230281, s24_add_div_p(1234567, -30005, 7))
ASSERT(1230281, s24_add_div_u(1234567, -30005, 7))
ASSERT(1230281, s24_add_div_ug(1234567, -30005, 7))
ASSERT(-2356789, s24_add_div_g(-2345678, 100001, -9))
ASSERT(-2356789, s24_add_div_n(-2345678, 100001, -9))
ASSERT(-2356789, s24_add_div_l(-2345678, 100001, -9))
ASSERT(-2356789, s24_add_div_p(-2345678, 100001, -9))
ASSERT(-2356789, s24_add_div_u(-2345678, 100001, -9))
ASSERT(-2356789, s24_add_div_ug(-2345678, 100001, -9))
ASSERT(1234564, s24_add_mod_g(1234567, -30005, 7))
ASSERT(1234564, s24_add_mod_n(1234567, -30005, 7))
ASSERT(1234564, s24_add_mod_l(1234567, -30005, 7))
ASSERT(1234564, s24_add_mod_p(1234567, -30005, 7))
ASSERT(1234564, s24_add_mod_u(1234567, -30005, 7))
ASSERT(1234564, s24_add_mod_ug(1234567, -30005, 7))
ASSERT(-2345676, s24_add_mod_g(-2345678, 100001, -9))
ASSERT(-2345676, s24_add_mod_n(-2345678, 100001, -9))
ASSERT(-2345676, s24_add_mod_l(-2345678, 100001, -9))
ASSERT(-2345676, s24_add_mod_p(-2345678, 100001, -9))
ASSERT(-2345676, s24_add_mod_u(-2345678, 100001, -9))
ASSERT(-2345676, s24_add_mod_ug(-2345678, 100001, -9))
ASSERT(1444602, s24_sub_mul_g(1234567, -30005, 7))
ASSERT(1444602, s24_sub_mul_n(1234567, -30005, 7))
ASSERT(1444602, s24_sub_mul_l(1234567, -30005, 7))
ASSERT(1444602, s24_sub_mul_p(1234567, -30005, 7))
ASSERT(1444602, s24_sub_mul_u(1234567, -30005, 7))
ASSERT(1444602, s24_sub_mul_ug(1234567, -30005, 7))
ASSERT(-1445669, s24_sub_mul_g(-2345678, 100001, -9))
ASSERT(-1445669, s24_sub_mul_n(-2345678, 100001, -9))
ASSERT(-1445669, s24_sub_mul_l(-2345678, 100001, -9))
ASSERT(-1445669, s24_sub_mul_p(-2345678, 100001, -9))
ASSERT(-1445669, s24_sub_mul_u(-2345678, 100001, -9))
ASSERT(-1445669, s24_sub_mul_ug(-2345678, 100001, -9))
ASSERT(1238853, s24_sub_div_g(1234567, -30005, 7))
ASSERT(1238853, s24_sub_div_n(1234567, -30005, 7))
ASSERT(1238853, s24_sub_div_l(1234567, -30005, 7))
ASSERT(1238853, s24_sub_div_p(1234567, -30005, 7))
ASSERT(1238853, s24_sub_div_u(1234567, -30005, 7))
ASSERT(1238853, s24_sub_div_ug(1234567, -30005, 7))
ASSERT(-2334567, s24_sub_div_g(-2345678, 100001, -9))
ASSERT(-2334567, s24_sub_div_n(-2345678, 100001, -9))
ASSERT(-2334567, s24_sub_div_l(-2345678, 100001, -9))
ASSERT(-2334567, s24_sub_div_p(-2345678, 100001, -9))
ASSERT(-2334567, s24_sub_div_u(-2345678, 100001, -9))
ASSERT(-2334567, s24_sub_div_ug(-2345678, 100001, -9))
ASSERT(1234570, s24_sub_mod_g(1234567, -30005, 7))
ASSERT(1234570, s24_sub_mod_n(1234567, -30005, 7))
ASSERT(1234570, s24_sub_mod_l(1234567, -30005, 7))
ASSERT(1234570, s24_sub_mod_p(1234567, -30005, 7))
ASSERT(1234570, s24_sub_mod_u(1234567, -30005, 7))
ASSERT(1234570, s24_sub_mod_ug(1234567, -30005, 7))
ASSERT(-2345680, s24_sub_mod_g(-2345678, 100001, -9))
ASSERT(-2345680, s24_sub_mod_n(-2345678, 100001, -9))
ASSERT(-2345680, s24_sub_mod_l(-2345678, 100001, -9))
ASSERT(-2345680, s24_sub_mod_p(-2345678, 100001, -9))
ASSERT(-2345680, s24_sub_mod_u(-2345678, 100001, -9))
ASSERT(-2345680, s24_sub_mod_ug(-2345678, 100001, -9))
ASSERT(1098373, s24_and_mul_g(1234567, -30005, 7))
ASSERT(1098373, s24_and_mul_n(1234567, -30005, 7))
ASSERT(1098373, s24_and_mul_l(1234567, -30005, 7))
ASSERT(1098373, s24_and_mul_p(1234567, -30005, 7))
ASSERT(1098373, s24_and_mul_u(1234567, -30005, 7))
ASSERT(1098373, s24_and_mul_ug(1234567, -30005, 7))
ASSERT(-3144686, s24_and_mul_g(-2345678, 100001, -9))
ASSERT(-3144686, s24_and_mul_n(-2345678, 100001, -9))
ASSERT(-3144686, s24_and_mul_l(-2345678, 100001, -9))
ASSERT(-3144686, s24_and_mul_p(-2345678, 100001, -9))
ASSERT(-3144686, s24_and_mul_u(-2345678, 100001, -9))
ASSERT(-3144686, s24_and_mul_ug(-2345678, 100001, -9))
ASSERT(1230338, s24_and_div_g(1234567, -30005, 7))
ASSERT(1230338, s24_and_div_n(1234567, -30005, 7))
ASSERT(1230338, s24_and_div_l(1234567, -30005, 7))
ASSERT(1230338, s24_and_div_p(1234567, -30005, 7))
ASSERT(1230338, s24_and_div_u(1234567, -30005, 7))
ASSERT(1230338, s24_and_div_ug(1234567, -30005, 7))
ASSERT(-2354160, s24_and_div_g(-2345678, 100001, -9))
ASSERT(-2354160, s24_and_div_n(-2345678, 100001, -9))
ASSERT(-2354160, s24_and_div_l(-2345678, 100001, -9))
ASSERT(-2354160, s24_and_div_p(-2345678, 100001, -9))
ASSERT(-2354160, s24_and_div_u(-2345678, 100001, -9))
ASSERT(-2354160, s24_and_div_ug(-2345678, 100001, -9))
ASSERT(1234565, s24_and_mod_g(1234567, -30005, 7))
ASSERT(1234565, s24_and_mod_n(1234567, -30005, 7))
ASSERT(1234565, s24_and_mod_l(1234567, -30005, 7))
ASSERT(1234565, s24_and_mod_p(1234567, -30005, 7))
ASSERT(1234565, s24_and_mod_u(1234567, -30005, 7))
ASSERT(1234565, s24_and_mod_ug(1234567, -30005, 7))
ASSERT(2, s24_and_mod_g(-2345678, 100001, -9))
ASSERT(2, s24_and_mod_n(-2345678, 100001, -9))
ASSERT(2, s24_and_mod_l(-2345678, 100001, -9))
ASSERT(2, s24_and_mod_p(-2345678, 100001, -9))
ASSERT(2, s24_and_mod_u(-2345678, 100001, -9))
ASSERT(2, s24_and_mod_ug(-2345678, 100001, -9))
ASSERT(-73841, s24_or_mul_g(1234567, -30005, 7))
ASSERT(-73841, s24_or_mul_n(1234567, -30005, 7))
ASSERT(-73841, s24_or_mul_l(1234567, -30005, 7))
ASSERT(-73841, s24_or_mul_p(1234567, -30005, 7))
ASSERT(-73841, s24_or_mul_u(1234567, -30005, 7))
ASSERT(-73841, s24_or_mul_ug(1234567, -30005, 7))
ASSERT(-101001, s24_or_mul_g(-2345678, 100001, -9))
ASSERT(-101001, s24_or_mul_n(-2345678, 100001, -9))
ASSERT(-101001, s24_or_mul_l(-2345678, 100001, -9))
ASSERT(-101001, s24_or_mul_p(-2345678, 100001, -9))
ASSERT(-101001, s24_or_mul_u(-2345678, 100001, -9))
ASSERT(-101001, s24_or_mul_ug(-2345678, 100001, -9))
ASSERT(-57, s24_or_div_g(1234567, -30005, 7))
ASSERT(-57, s24_or_div_n(1234567, -30005, 7))
ASSERT(-57, s24_or_div_l(1234567, -30005, 7))
ASSERT(-57, s24_or_div_p(1234567, -30005, 7))
ASSERT(-57, s24_or_div_u(1234567, -30005, 7))
ASSERT(-57, s24_or_div_ug(1234567, -30005, 7))
ASSERT(-2629, s24_or_div_g(-2345678, 100001, -9))
ASSERT(-2629, s24_or_div_n(-2345678, 100001, -9))
ASSERT(-2629, s24_or_div_l(-2345678, 100001, -9))
ASSERT(-2629, s24_or_div_p(-2345678, 100001, -9))
ASSERT(-2629, s24_or_div_u(-2345678, 100001, -9))
ASSERT(-2629, s24_or_div_ug(-2345678, 100001, -9))
ASSERT(-1, s24_or_mod_g(1234567, -30005, 7))
ASSERT(-1, s24_or_mod_n(1234567, -30005, 7))
ASSERT(-1, s24_or_mod_l(1234567, -30005, 7))
ASSERT(-1, s24_or_mod_p(1234567, -30005, 7))
ASSERT(-1, s24_or_mod_u(1234567, -30005, 7))
ASSERT(-1, s24_or_mod_ug(1234567, -30005, 7))
ASSERT(-2345678, s24_or_mod_g(-2345678, 100001, -9))
ASSERT(-2345678, s24_or_mod_n(-2345678, 100001, -9))
ASSERT(-2345678, s24_or_mod_l(-2345678, 100001, -9))
ASSERT(-2345678, s24_or_mod_p(-2345678, 100001, -9))
ASSERT(-2345678, s24_or_mod_u(-2345678, 100001, -9))
ASSERT(-2345678, s24_or_mod_ug(-2345678, 100001, -9))
ASSERT(-1172214, s24_xor_mul_g(1234567, -30005, 7))
ASSERT(-1172214, s24_xor_mul_n(1234567, -30005, 7))
ASSERT(-1172214, s24_xor_mul_l(1234567, -30005, 7))
ASSERT(-1172214, s24_xor_mul_p(1234567, -30005, 7))
ASSERT(-1172214, s24_xor_mul_u(1234567, -30005, 7))
ASSERT(-1172214, s24_xor_mul_ug(1234567, -30005, 7))
ASSERT(3043685, s24_xor_mul_g(-2345678, 100001, -9))
ASSERT(3043685, s24_xor_mul_n(-2345678, 100001, -9))
ASSERT(3043685, s24_xor_mul_l(-2345678, 100001, -9))
ASSERT(3043685, s24_xor_mul_p(-2345678, 100001, -9))
ASSERT(3043685, s24_xor_mul_u(-2345678, 100001, -9))
ASSERT(3043685, s24_xor_mul_ug(-2345678, 100001, -9))
ASSERT(-1230395, s24_xor_div_g(1234567, -30005, 7))
ASSERT(-1230395, s24_xor_div_n(1234567, -30005, 7))
ASSERT(-1230395, s24_xor_div_l(1234567, -30005, 7))
ASSERT(-1230395, s24_xor_div_p(1234567, -30005, 7))
ASSERT(-1230395, s24_xor_div_u(1234567, -30005, 7))
ASSERT(-1230395, s24_xor_div_ug(1234567, -30005, 7))
ASSERT(2351531, s24_xor_div_g(-2345678, 100001, -9))
ASSERT(2351531, s24_xor_div_n(-2345678, 100001, -9))
ASSERT(2351531, s24_xor_div_l(-2345678, 100001, -9))
ASSERT(2351531, s24_xor_div_p(-2345678, 100001, -9))
ASSERT(2351531, s24_xor_div_u(-2345678, 100001, -9))
ASSERT(2351531, s24_xor_div_ug(-2345678, 100001, -9))
ASSERT(-1234566, s24_xor_mod_g(1234567, -30005, 7))
ASSERT(-1234566, s24_xor_mod_n(1234567, -30005, 7))
ASSERT(-1234566, s24_xor_mod_l(1234567, -30005, 7))
ASSERT(-1234566, s24_xor_mod_p(1234567, -30005, 7))
ASSERT(-1234566, s24_xor_mod_u(1234567, -30005, 7))
ASSERT(-1234566, s24_xor_mod_ug(1234567, -30005, 7))
ASSERT(-2345680, s24_xor_mod_g(-2345678, 100001, -9))
ASSERT(-2345680, s24_xor_mod_n(-2345678, 100001, -9))
ASSERT(-2345680, s24_xor_mod_l(-2345678, 100001, -9))
ASSERT(-2345680, s24_xor_mod_p(-2345678, 100001, -9))
ASSERT(-2345680, s24_xor_mod_u(-2345678, 100001, -9))
ASSERT(-2345680, s24_xor_mod_ug(-2345678, 100001, -9))
