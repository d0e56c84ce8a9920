/* Signed 32-bit compound assignments x op= y for + - & | ^ whose right operand
   is a product, quotient or remainder that the routine leaves in the
   math-library bytes: into banked and access-RAM globals, a local and
   a variable behind a pointer, with the value unused and used. */
long g_s32, a_s32, b_s32;
#pragma udata access fast
near long n_s32;
#pragma udata
/* The seed x must be stored before the compound assignment, because += reads the old value of
   g_s32, which otherwise would be left over from an earlier call. With 123456789, -300005 and 7
   the product is -2100035 and the sum 121356754. */
long s32_add_mul_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 += a_s32 * b_s32; return g_s32; }
/* Same sequence with an access-RAM target. In bytes, 0x075BCD15 plus 0xFFDFF4BD gives 0x073BC1D2:
   the lowest bytes do not carry, but the next two do, so a lost carry shows up in the upper half. */
long s32_add_mul_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 += a_s32 * b_s32; return n_s32; }
/* The running value lives in v, so g_s32 and n_s32 keep whatever an earlier call left there. Only
   the two operand globals are overwritten. */
long s32_add_mul_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v += a_s32 * b_s32; return v; } }
/* The seed and the sum are both written through q, while the return reads g_s32 by name. A store
   that went to the wrong address would therefore change the returned value. */
long s32_add_mul_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q += a_s32 * b_s32; } return g_s32; }
/* Here the value of the assignment expression itself is returned. In C that is the value the left
   operand holds after the store, so it must be the sum and not the product: for -1987654321,
   10000001 and -9 it is -2077654330, not -90000009. */
long s32_add_mul_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 += a_s32 * b_s32; }
/* Banked counterpart of the previous routine: the sum has to be both stored in g_s32 and delivered
   as the result, without a separate read of the variable in the source. */
long s32_add_mul_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 += a_s32 * b_s32; }
/* z must not be zero, since the division would be undefined. The expected results also need
   truncation toward zero: -300005 / 7 is -42857, giving 123413932, where rounding down would give
   -42858 and a sum one lower. */
long s32_add_div_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 += a_s32 / b_s32; return g_s32; }
long s32_add_div_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 += a_s32 / b_s32; return n_s32; }
/* A negative divisor with a positive dividend also gives a negative quotient: 10000001 / -9 is
   -1111111, so adding it moves v down from -1987654321 to -1988765432. */
long s32_add_div_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v += a_s32 / b_s32; return v; } }
long s32_add_div_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q += a_s32 / b_s32; } return g_s32; }
/* The quotient is only an intermediate value. What is returned is the updated n_s32, for instance
   123413932 rather than -42857. */
long s32_add_div_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 += a_s32 / b_s32; }
long s32_add_div_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 += a_s32 / b_s32; }
/* The remainder takes the sign of the dividend, which goes with truncating division: -300005 % 7
   is -6 because -42857 * 7 is -299999. Adding it lowers 123456789 to 123456783. */
long s32_add_mod_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 += a_s32 % b_s32; return g_s32; }
long s32_add_mod_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 += a_s32 % b_s32; return n_s32; }
long s32_add_mod_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v += a_s32 % b_s32; return v; } }
/* With 10000001 % -9 the remainder is +2, since the sign of the divisor plays no part. Through q,
   -1987654321 becomes -1987654319. */
long s32_add_mod_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q += a_s32 % b_s32; } return g_s32; }
long s32_add_mod_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 += a_s32 % b_s32; }
long s32_add_mod_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 += a_s32 % b_s32; }
/* Subtraction is not commutative, so the old value of g_s32 must be the left side. 123456789 -
   (-2100035) is 125556824; with the operands swapped the result would have the opposite sign. */
long s32_sub_mul_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 -= a_s32 * b_s32; return g_s32; }
/* Seen in bytes, 0x075BCD15 minus 0xFFDFF4BD is 0x077BD858, and a borrow leaves all four byte
   positions. The last one is dropped, which is right for a 32-bit result. */
long s32_sub_mul_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 -= a_s32 * b_s32; return n_s32; }
long s32_sub_mul_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v -= a_s32 * b_s32; return v; } }
/* The old value is read through q, the product is taken from it and the difference goes back to
   the same place. For the second set of inputs, -1987654321 + 90000009 gives -1897654312. */
long s32_sub_mul_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q -= a_s32 * b_s32; } return g_s32; }
long s32_sub_mul_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 -= a_s32 * b_s32; }
long s32_sub_mul_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 -= a_s32 * b_s32; }
/* Both sets of inputs give a negative quotient, so subtracting it raises the seed: 123456789
   becomes 123499646, and -1987654321 becomes -1986543210. */
long s32_sub_div_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 -= a_s32 / b_s32; return g_s32; }
long s32_sub_div_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 -= a_s32 / b_s32; return n_s32; }
long s32_sub_div_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v -= a_s32 / b_s32; return v; } }
/* q points at g_s32, not at either operand, so writing the seed through it cannot disturb the
   dividend or the divisor before they are divided. */
long s32_sub_div_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q -= a_s32 / b_s32; } return g_s32; }
long s32_sub_div_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 -= a_s32 / b_s32; }
long s32_sub_div_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 -= a_s32 / b_s32; }
/* Subtracting the remainder -6 adds 6 and gives 123456795. A remainder wrongly made positive would
   give 123456783, which is the result of the addition case. */
long s32_sub_mod_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 -= a_s32 % b_s32; return g_s32; }
long s32_sub_mod_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 -= a_s32 % b_s32; return n_s32; }
long s32_sub_mod_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v -= a_s32 % b_s32; return v; } }
long s32_sub_mod_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q -= a_s32 % b_s32; } return g_s32; }
/* With remainder 2 the returned value is -1987654323. The change is small, but the sign and all
   upper bytes of the seed still have to come through in the result. */
long s32_sub_mod_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 -= a_s32 % b_s32; }
long s32_sub_mod_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 -= a_s32 % b_s32; }
/* Bitwise operators work on the two's complement pattern of the signed product. -2100035 is
   0xFFDFF4BD, and 0x075BCD15 & 0xFFDFF4BD is 0x075BC415, or 123454485; only two bits of the
   second-lowest byte are cleared. */
long s32_and_mul_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 &= a_s32 * b_s32; return g_s32; }
long s32_and_mul_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 &= a_s32 * b_s32; return n_s32; }
long s32_and_mul_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v &= a_s32 * b_s32; return v; } }
/* When both sides are negative the sign bit survives the AND: 0x8986CD4F & 0xFAA2B577 is
   0x88828547, which reads as -2004712121. */
long s32_and_mul_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q &= a_s32 * b_s32; } return g_s32; }
long s32_and_mul_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 &= a_s32 * b_s32; }
long s32_and_mul_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 &= a_s32 * b_s32; }
/* The quotient -42857 is 0xFFFF5897 once widened to 32 bits. Its upper half is all ones, so the
   upper half 0x075B of the seed passes unchanged and the result is 0x075B4815, or 123422741. */
long s32_and_div_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 &= a_s32 / b_s32; return g_s32; }
long s32_and_div_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 &= a_s32 / b_s32; return n_s32; }
long s32_and_div_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v &= a_s32 / b_s32; return v; } }
long s32_and_div_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q &= a_s32 / b_s32; } return g_s32; }
/* Returns the masked value. For the negative seed, 0x8986CD4F & 0xFFEF0BB9 is 0x89860909, or
   -1987704567. */
long s32_and_div_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 &= a_s32 / b_s32; }
long s32_and_div_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 &= a_s32 / b_s32; }
/* A remainder of -6 is 0xFFFFFFFA, which clears just bits 0 and 2 of a value. The low byte 0x15
   becomes 0x10 and 123456789 becomes 123456784. */
long s32_and_mod_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 &= a_s32 % b_s32; return g_s32; }
long s32_and_mod_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 &= a_s32 % b_s32; return n_s32; }
long s32_and_mod_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v &= a_s32 % b_s32; return v; } }
long s32_and_mod_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q &= a_s32 % b_s32; } return g_s32; }
/* A small positive remainder has zero upper bytes, and these must clear the target too. With
   remainder 2 only bit 1 can remain, and as it is set in 0x8986CD4F the result is exactly 2. */
long s32_and_mod_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 &= a_s32 % b_s32; }
long s32_and_mod_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 &= a_s32 % b_s32; }
/* OR with a negative product makes the result negative whatever the sign of the seed: 0x075BCD15 |
   0xFFDFF4BD is 0xFFDFFDBD, or -2097731. */
long s32_or_mul_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 |= a_s32 * b_s32; return g_s32; }
long s32_or_mul_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 |= a_s32 * b_s32; return n_s32; }
long s32_or_mul_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v |= a_s32 * b_s32; return v; } }
/* OR through the pointer keeps the bits that either side has: 0x8986CD4F | 0xFAA2B577 is
   0xFBA6FD7F, or -72942209. */
long s32_or_mul_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q |= a_s32 * b_s32; } return g_s32; }
long s32_or_mul_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 |= a_s32 * b_s32; }
long s32_or_mul_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 |= a_s32 * b_s32; }
/* The sign extension of the quotient fills the upper half with ones: 0x075BCD15 | 0xFFFF5897 is
   0xFFFFDD97, or -8809. If those bytes were left at zero the result would stay positive. */
long s32_or_div_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 |= a_s32 / b_s32; return g_s32; }
long s32_or_div_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 |= a_s32 / b_s32; return n_s32; }
long s32_or_div_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v |= a_s32 / b_s32; return v; } }
long s32_or_div_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q |= a_s32 / b_s32; } return g_s32; }
/* For the second set, 0x8986CD4F | 0xFFEF0BB9 is 0xFFEFCFFF, so the assignment yields -1060865. */
long s32_or_div_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 |= a_s32 / b_s32; }
long s32_or_div_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 |= a_s32 / b_s32; }
/* The low bytes 0x15 and 0xFA share only bit 4 and together cover all eight bits, and the upper
   bytes of -6 are all ones, so the result is -1. */
long s32_or_mod_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 |= a_s32 % b_s32; return g_s32; }
long s32_or_mod_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 |= a_s32 % b_s32; return n_s32; }
long s32_or_mod_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v |= a_s32 % b_s32; return v; } }
/* Remainder 2 adds nothing here because bit 1 of the seed is already set, so -1987654321 comes
   back unchanged. This expected value alone cannot tell a correct OR from a skipped one; the -6
   case does that. */
long s32_or_mod_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q |= a_s32 % b_s32; } return g_s32; }
long s32_or_mod_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 |= a_s32 % b_s32; }
long s32_or_mod_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 |= a_s32 % b_s32; }
/* XOR of a positive and a negative value has the sign bit set: 0x075BCD15 ^ 0xFFDFF4BD is
   0xF88439A8, or -125552216. */
long s32_xor_mul_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 ^= a_s32 * b_s32; return g_s32; }
long s32_xor_mul_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 ^= a_s32 * b_s32; return n_s32; }
long s32_xor_mul_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v ^= a_s32 * b_s32; return v; } }
/* With two negative sides the sign bits cancel: 0x8986CD4F ^ 0xFAA2B577 is 0x73247838, so the
   result is the positive number 1931769912. */
long s32_xor_mul_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q ^= a_s32 * b_s32; } return g_s32; }
long s32_xor_mul_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 ^= a_s32 * b_s32; }
long s32_xor_mul_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 ^= a_s32 * b_s32; }
/* The all-ones upper half of -42857 inverts the upper half of the seed, turning 0x075B into
   0xF8A4. The whole result is 0xF8A49582, or -123431550. */
long s32_xor_div_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 ^= a_s32 / b_s32; return g_s32; }
long s32_xor_div_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 ^= a_s32 / b_s32; return n_s32; }
long s32_xor_div_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v ^= a_s32 / b_s32; return v; } }
/* XOR is not idempotent, so applying the quotient twice would restore the seed. Applied once
   through q, -1111111 turns 0x8986CD4F into 0x7669C6F6, or 1986643702. */
long s32_xor_div_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q ^= a_s32 / b_s32; } return g_s32; }
long s32_xor_div_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 ^= a_s32 / b_s32; }
long s32_xor_div_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 ^= a_s32 / b_s32; }
/* XOR with -6 inverts all bits except 0 and 2. The low byte 0x15 becomes 0xEF, and the full result
   is -123456785. */
long s32_xor_mod_g(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; g_s32 ^= a_s32 % b_s32; return g_s32; }
long s32_xor_mod_n(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; n_s32 ^= a_s32 % b_s32; return n_s32; }
long s32_xor_mod_l(long x, long y, long z) { a_s32 = y; b_s32 = z; { long v; v = x; v ^= a_s32 % b_s32; return v; } }
long s32_xor_mod_p(long x, long y, long z) { a_s32 = y; b_s32 = z; { long *q; q = &g_s32; *q = x; *q ^= a_s32 % b_s32; } return g_s32; }
/* Bit 1 is set in the seed, so XOR with remainder 2 clears it and lowers the value by 2, to
   -1987654323. The subtraction case has the same expected value for this reason. */
long s32_xor_mod_u(long x, long y, long z) { a_s32 = y; b_s32 = z; n_s32 = x; return n_s32 ^= a_s32 % b_s32; }
long s32_xor_mod_ug(long x, long y, long z) { a_s32 = y; b_s32 = z; g_s32 = x; return g_s32 ^= a_s32 % b_s32; }
/* The cases run each routine on two sets of inputs: a positive seed with a negative dividend, and
   a negative seed with a negative divisor. For one operator pair and one set, the six storage
   variants share a single expected value, so a lone mismatch points at the kind of target. None of
   the products, sums or differences leaves the signed 32-bit range, so no result depends on
   overflow. */
ASSERT(121356754, s32_add_mul_g(123456789, -300005, 7))
ASSERT(121356754, s32_add_mul_n(123456789, -300005, 7))
ASSERT(121356754, s32_add_mul_l(123456789, -300005, 7))
ASSERT(121356754, s32_add_mul_p(123456789, -300005, 7))
ASSERT(121356754, s32_add_mul_u(123456789, -300005, 7))
ASSERT(121356754, s32_add_mul_ug(123456789, -300005, 7))
ASSERT(-2077654330, s32_add_mul_g(-1987654321, 10000001, -9))
ASSERT(-2077654330, s32_add_mul_n(-1987654321, 10000001, -9))
ASSERT(-2077654330, s32_add_mul_l(-1987654321, 10000001, -9))
ASSERT(-2077654330, s32_add_mul_p(-1987654321, 10000001, -9))
ASSERT(-2077654330, s32_add_mul_u(-1987654321, 10000001, -9))
ASSERT(-2077654330, s32_add_mul_ug(-1987654321, 10000001, -9))
ASSERT(123413932, s32_add_div_g(123456789, -300005, 7))
ASSERT(123413932, s32_add_div_n(123456789, -300005, 7))
ASSERT(123413932, s32_add_div_l(123456789, -300005, 7))
ASSERT(123413932, s32_add_div_p(123456789, -300005, 7))
ASSERT(123413932, s32_add_div_u(123456789, -300005, 7))
ASSERT(123413932, s32_add_div_ug(123456789, -300005, 7))
ASSERT(-1988765432, s32_add_div_g(-1987654321, 10000001, -9))
ASSERT(-1988765432, s32_add_div_n(-1987654321, 10000001, -9))
ASSERT(-1988765432, s32_add_div_l(-1987654321, 10000001, -9))
ASSERT(-1988765432, s32_add_div_p(-1987654321, 10000001, -9))
ASSERT(-1988765432, s32_add_div_u(-1987654321, 10000001, -9))
ASSERT(-1988765432, s32_add_div_ug(-1987654321, 10000001, -9))
ASSERT(123456783, s32_add_mod_g(123456789, -300005, 7))
ASSERT(123456783, s32_add_mod_n(123456789, -300005, 7))
ASSERT(123456783, s32_add_mod_l(123456789, -300005, 7))
ASSERT(123456783, s32_add_mod_p(123456789, -300005, 7))
ASSERT(123456783, s32_add_mod_u(123456789, -300005, 7))
ASSERT(123456783, s32_add_mod_ug(123456789, -300005, 7))
ASSERT(-1987654319, s32_add_mod_g(-1987654321, 10000001, -9))
ASSERT(-1987654319, s32_add_mod_n(-1987654321, 10000001, -9))
ASSERT(-1987654319, s32_add_mod_l(-1987654321, 10000001, -9))
ASSERT(-1987654319, s32_add_mod_p(-1987654321, 10000001, -9))
ASSERT(-1987654319, s32_add_mod_u(-1987654321, 10000001, -9))
ASSERT(-1987654319, s32_add_mod_ug(-1987654321, 10000001, -9))
ASSERT(125556824, s32_sub_mul_g(123456789, -300005, 7))
ASSERT(125556824, s32_sub_mul_n(123456789, -300005, 7))
ASSERT(125556824, s32_sub_mul_l(123456789, -300005, 7))
ASSERT(125556824, s32_sub_mul_p(123456789, -300005, 7))
ASSERT(125556824, s32_sub_mul_u(123456789, -300005, 7))
ASSERT(125556824, s32_sub_mul_ug(123456789, -300005, 7))
ASSERT(-1897654312, s32_sub_mul_g(-1987654321, 10000001, -9))
ASSERT(-1897654312, s32_sub_mul_n(-1987654321, 10000001, -9))
ASSERT(-1897654312, s32_sub_mul_l(-1987654321, 10000001, -9))
ASSERT(-1897654312, s32_sub_mul_p(-1987654321, 10000001, -9))
ASSERT(-1897654312, s32_sub_mul_u(-1987654321, 10000001, -9))
ASSERT(-1897654312, s32_sub_mul_ug(-1987654321, 10000001, -9))
ASSERT(123499646, s32_sub_div_g(123456789, -300005, 7))
ASSERT(123499646, s32_sub_div_n(123456789, -300005, 7))
ASSERT(123499646, s32_sub_div_l(123456789, -300005, 7))
ASSERT(123499646, s32_sub_div_p(123456789, -300005, 7))
ASSERT(123499646, s32_sub_div_u(123456789, -300005, 7))
ASSERT(123499646, s32_sub_div_ug(123456789, -300005, 7))
ASSERT(-1986543210, s32_sub_div_g(-1987654321, 10000001, -9))
ASSERT(-1986543210, s32_sub_div_n(-1987654321, 10000001, -9))
ASSERT(-1986543210, s32_sub_div_l(-1987654321, 10000001, -9))
ASSERT(-1986543210, s32_sub_div_p(-1987654321, 10000001, -9))
ASSERT(-1986543210, s32_sub_div_u(-1987654321, 10000001, -9))
ASSERT(-1986543210, s32_sub_div_ug(-1987654321, 10000001, -9))
ASSERT(123456795, s32_sub_mod_g(123456789, -300005, 7))
ASSERT(123456795, s32_sub_mod_n(123456789, -300005, 7))
ASSERT(123456795, s32_sub_mod_l(123456789, -300005, 7))
ASSERT(123456795, s32_sub_mod_p(123456789, -300005, 7))
ASSERT(123456795, s32_sub_mod_u(123456789, -300005, 7))
ASSERT(123456795, s32_sub_mod_ug(123456789, -300005, 7))
ASSERT(-1987654323, s32_sub_mod_g(-1987654321, 10000001, -9))
ASSERT(-1987654323, s32_sub_mod_n(-1987654321, 10000001, -9))
ASSERT(-1987654323, s32_sub_mod_l(-1987654321, 10000001, -9))
ASSERT(-1987654323, s32_sub_mod_p(-1987654321, 10000001, -9))
ASSERT(-1987654323, s32_sub_mod_u(-1987654321, 10000001, -9))
ASSERT(-1987654323, s32_sub_mod_ug(-1987654321, 10000001, -9))
ASSERT(123454485, s32_and_mul_g(123456789, -300005, 7))
ASSERT(123454485, s32_and_mul_n(123456789, -300005, 7))
ASSERT(123454485, s32_and_mul_l(123456789, -300005, 7))
ASSERT(123454485, s32_and_mul_p(123456789, -300005, 7))
ASSERT(123454485, s32_and_mul_u(123456789, -300005, 7))
ASSERT(123454485, s32_and_mul_ug(123456789, -300005, 7))
ASSERT(-2004712121, s32_and_mul_g(-1987654321, 10000001, -9))
ASSERT(-2004712121, s32_and_mul_n(-1987654321, 10000001, -9))
ASSERT(-2004712121, s32_and_mul_l(-1987654321, 10000001, -9))
ASSERT(-2004712121, s32_and_mul_p(-1987654321, 10000001, -9))
ASSERT(-2004712121, s32_and_mul_u(-1987654321, 10000001, -9))
ASSERT(-2004712121, s32_and_mul_ug(-1987654321, 10000001, -9))
ASSERT(123422741, s32_and_div_g(123456789, -300005, 7))
ASSERT(123422741, s32_and_div_n(123456789, -300005, 7))
ASSERT(123422741, s32_and_div_l(123456789, -300005, 7))
ASSERT(123422741, s32_and_div_p(123456789, -300005, 7))
ASSERT(123422741, s32_and_div_u(123456789, -300005, 7))
ASSERT(123422741, s32_and_div_ug(123456789, -300005, 7))
ASSERT(-1987704567, s32_and_div_g(-1987654321, 10000001, -9))
ASSERT(-1987704567, s32_and_div_n(-1987654321, 10000001, -9))
ASSERT(-1987704567, s32_and_div_l(-1987654321, 10000001, -9))
ASSERT(-1987704567, s32_and_div_p(-1987654321, 10000001, -9))
ASSERT(-1987704567, s32_and_div_u(-1987654321, 10000001, -9))
ASSERT(-1987704567, s32_and_div_ug(-1987654321, 10000001, -9))
ASSERT(123456784, s32_and_mod_g(123456789, -300005, 7))
ASSERT(123456784, s32_and_mod_n(123456789, -300005, 7))
ASSERT(123456784, s32_and_mod_l(123456789, -300005, 7))
ASSERT(123456784, s32_and_mod_p(123456789, -300005, 7))
ASSERT(123456784, s32_and_mod_u(123456789, -300005, 7))
ASSERT(123456784, s32_and_mod_ug(123456789, -300005, 7))
ASSERT(2, s32_and_mod_g(-1987654321, 10000001, -9))
ASSERT(2, s32_and_mod_n(-1987654321, 10000001, -9))
ASSERT(2, s32_and_mod_l(-1987654321, 10000001, -9))
ASSERT(2, s32_and_mod_p(-1987654321, 10000001, -9))
ASSERT(2, s32_and_mod_u(-1987654321, 10000001, -9))
ASSERT(2, s32_and_mod_ug(-1987654321, 10000001, -9))
ASSERT(-2097731, s32_or_mul_g(123456789, -300005, 7))
ASSERT(-2097731, s32_or_mul_n(123456789, -300005, 7))
ASSERT(-2097731, s32_or_mul_l(123456789, -300005, 7))
ASSERT(-2097731, s32_or_mul_p(123456789, -300005, 7))
ASSERT(-2097731, s32_or_mul_u(123456789, -300005, 7))
ASSERT(-2097731, s32_or_mul_ug(123456789, -300005, 7))
ASSERT(-72942209, s32_or_mul_g(-1987654321, 10000001, -9))
ASSERT(-72942209, s32_or_mul_n(-1987654321, 10000001, -9))
ASSERT(-72942209, s32_or_mul_l(-1987654321, 10000001, -9))
ASSERT(-72942209, s32_or_mul_p(-1987654321, 10000001, -9))
ASSERT(-72942209, s32_or_mul_u(-1987654321, 10000001, -9))
ASSERT(-72942209, s32_or_mul_ug(-1987654321, 10000001, -9))
ASSERT(-8809, s32_or_div_g(123456789, -300005, 7))
ASSERT(-8809, s32_or_div_n(123456789, -300005, 7))
ASSERT(-8809, s32_or_div_l(123456789, -300005, 7))
ASSERT(-8809, s32_or_div_p(123456789, -300005, 7))
ASSERT(-8809, s32_or_div_u(123456789, -300005, 7))
ASSERT(-8809, s32_or_div_ug(123456789, -300005, 7))
ASSERT(-1060865, s32_or_div_g(-1987654321, 10000001, -9))
ASSERT(-1060865, s32_or_div_n(-1987654321, 10000001, -9))
ASSERT(-1060865, s32_or_div_l(-1987654321, 10000001, -9))
ASSERT(-1060865, s32_or_div_p(-1987654321, 10000001, -9))
ASSERT(-1060865, s32_or_div_u(-1987654321, 10000001, -9))
ASSERT(-1060865, s32_or_div_ug(-1987654321, 10000001, -9))
ASSERT(-1, s32_or_mod_g(123456789, -300005, 7))
ASSERT(-1, s32_or_mod_n(123456789, -300005, 7))
ASSERT(-1, s32_or_mod_l(123456789, -300005, 7))
ASSERT(-1, s32_or_mod_p(123456789, -300005, 7))
ASSERT(-1, s32_or_mod_u(123456789, -300005, 7))
ASSERT(-1, s32_or_mod_ug(123456789, -300005, 7))
ASSERT(-1987654321, s32_or_mod_g(-1987654321, 10000001, -9))
ASSERT(-1987654321, s32_or_mod_n(-1987654321, 10000001, -9))
ASSERT(-1987654321, s32_or_mod_l(-1987654321, 10000001, -9))
ASSERT(-1987654321, s32_or_mod_p(-1987654321, 10000001, -9))
ASSERT(-1987654321, s32_or_mod_u(-1987654321, 10000001, -9))
ASSERT(-1987654321, s32_or_mod_ug(-1987654321, 10000001, -9))
ASSERT(-125552216, s32_xor_mul_g(123456789, -300005, 7))
ASSERT(-125552216, s32_xor_mul_n(123456789, -300005, 7))
ASSERT(-125552216, s32_xor_mul_l(123456789, -300005, 7))
ASSERT(-125552216, s32_xor_mul_p(123456789, -300005, 7))
ASSERT(-125552216, s32_xor_mul_u(123456789, -300005, 7))
ASSERT(-125552216, s32_xor_mul_ug(123456789, -300005, 7))
ASSERT(1931769912, s32_xor_mul_g(-1987654321, 10000001, -9))
ASSERT(1931769912, s32_xor_mul_n(-1987654321, 10000001, -9))
ASSERT(1931769912, s32_xor_mul_l(-1987654321, 10000001, -9))
ASSERT(1931769912, s32_xor_mul_p(-1987654321, 10000001, -9))
ASSERT(1931769912, s32_xor_mul_u(-1987654321, 10000001, -9))
ASSERT(1931769912, s32_xor_mul_ug(-1987654321, 10000001, -9))
ASSERT(-123431550, s32_xor_div_g(123456789, -300005, 7))
ASSERT(-123431550, s32_xor_div_n(123456789, -300005, 7))
ASSERT(-123431550, s32_xor_div_l(123456789, -300005, 7))
ASSERT(-123431550, s32_xor_div_p(123456789, -300005, 7))
ASSERT(-123431550, s32_xor_div_u(123456789, -300005, 7))
ASSERT(-123431550, s32_xor_div_ug(123456789, -300005, 7))
ASSERT(1986643702, s32_xor_div_g(-1987654321, 10000001, -9))
ASSERT(1986643702, s32_xor_div_n(-1987654321, 10000001, -9))
ASSERT(1986643702, s32_xor_div_l(-1987654321, 10000001, -9))
ASSERT(1986643702, s32_xor_div_p(-1987654321, 10000001, -9))
ASSERT(1986643702, s32_xor_div_u(-1987654321, 10000001, -9))
ASSERT(1986643702, s32_xor_div_ug(-1987654321, 10000001, -9))
ASSERT(-123456785, s32_xor_mod_g(123456789, -300005, 7))
ASSERT(-123456785, s32_xor_mod_n(123456789, -300005, 7))
ASSERT(-123456785, s32_xor_mod_l(123456789, -300005, 7))
ASSERT(-123456785, s32_xor_mod_p(123456789, -300005, 7))
ASSERT(-123456785, s32_xor_mod_u(123456789, -300005, 7))
ASSERT(-123456785, s32_xor_mod_ug(123456789, -300005, 7))
ASSERT(-1987654323, s32_xor_mod_g(-1987654321, 10000001, -9))
ASSERT(-1987654323, s32_xor_mod_n(-1987654321, 10000001, -9))
ASSERT(-1987654323, s32_xor_mod_l(-1987654321, 10000001, -9))
ASSERT(-1987654323, s32_xor_mod_p(-1987654321, 10000001, -9))
ASSERT(-1987654323, s32_xor_mod_u(-1987654321, 10000001, -9))
ASSERT(-1987654323, s32_xor_mod_ug(-1987654321, 10000001, -9))
