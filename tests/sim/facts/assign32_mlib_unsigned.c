/* Unsigned 32-bit compound assignments x op= y for + - & | ^ whose right operand
   is a product, quotient or remainder that the routine leaves in the
   math-library bytes: into banked and access-RAM globals, a local and
   a variable behind a pointer, with the value unused and used. */
unsigned long g_u32, a_u32, b_u32;
#pragma udata access fast
near unsigned long n_u32;
#pragma udata
/* All three globals are written before any is read, so calls do not depend on one another and may
   come in any order. They do share this storage, so two calls must not overlap. 3000000001 +
   3000001 * 7 is 3021000008, which the assertion writes as -1273967288. */
unsigned long u32_add_mul_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 += a_u32 * b_u32; return g_u32; }
/* The product may exceed 32 bits, and unsigned arithmetic then keeps it modulo 4294967296.
   4000000000 * 30000 is 120000000000000, which leaves 2908717056; adding 305419896 gives
   3214136952, the same bits as -1080830344. */
unsigned long u32_add_mul_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 += a_u32 * b_u32; return n_u32; }
unsigned long u32_add_mul_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v += a_u32 * b_u32; return v; } }
/* g_u32 is set and updated only through q, then read directly. The pointer is taken before the
   seed is stored, and it stays valid because it refers to a global. */
unsigned long u32_add_mul_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q += a_u32 * b_u32; } return g_u32; }
/* The result is the value of n_u32 after the addition. In bytes, 0xB2D05E01 plus 0x01406F47 is
   0xB410CD48, with one carry, from the third byte into the top one. */
unsigned long u32_add_mul_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 += a_u32 * b_u32; }
/* No second read of g_u32 is written here, so the returned bits are those of the assignment
   expression. An implementation that stored the sum correctly but handed back the product would
   pass the plain banked variant and fail this one. */
unsigned long u32_add_mul_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 += a_u32 * b_u32; }
/* The dividend must be taken as unsigned. 4000000000 / 30000 is 133333, giving 305553229; the same
   bits read as signed are -294967296, whose quotient of -9832 would give 305410064. z must not be
   zero. */
unsigned long u32_add_div_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 += a_u32 / b_u32; return g_u32; }
unsigned long u32_add_div_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 += a_u32 / b_u32; return n_u32; }
/* The sum is built in v and no target global is touched. For 3000001 / 7 the quotient is 428571,
   so v ends at 3000428572, listed as -1294538724. */
unsigned long u32_add_div_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v += a_u32 / b_u32; return v; } }
unsigned long u32_add_div_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q += a_u32 / b_u32; } return g_u32; }
/* Adding 133333 to the second seed needs a carry out of the lowest byte: 0x78 + 0xD5 is 0x14D. The
   full sum is 0x12365F4D, or 305553229, and it is this value that the expression yields. */
unsigned long u32_add_div_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 += a_u32 / b_u32; }
unsigned long u32_add_div_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 += a_u32 / b_u32; }
/* An unsigned remainder lies between 0 and z - 1. 4000000000 % 30000 is 10000, so the sum is
   305429896; a signed reading of the dividend would give -7296 and lower the seed instead. */
unsigned long u32_add_mod_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 += a_u32 % b_u32; return g_u32; }
unsigned long u32_add_mod_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 += a_u32 % b_u32; return n_u32; }
unsigned long u32_add_mod_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v += a_u32 % b_u32; return v; } }
/* 3000001 % 7 is 4, because 428571 * 7 is 2999997. Adding it through q touches only the low byte
   of the seed in effect, but the whole 32-bit value must still read back as 3000000005. */
unsigned long u32_add_mod_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q += a_u32 % b_u32; } return g_u32; }
unsigned long u32_add_mod_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 += a_u32 % b_u32; }
unsigned long u32_add_mod_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 += a_u32 % b_u32; }
/* The difference may go below zero, and unsigned arithmetic then wraps. 305419896 - 2908717056 is
   -2603297160, and adding 4294967296 gives the expected 1691670136. */
unsigned long u32_sub_mul_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 -= a_u32 * b_u32; return g_u32; }
unsigned long u32_sub_mul_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 -= a_u32 * b_u32; return n_u32; }
/* The first set does not wrap: 3000000001 - 21000007 is 2978999994. It is listed as -1315967302
   only because the value is above 2147483647. */
unsigned long u32_sub_mul_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v -= a_u32 * b_u32; return v; } }
unsigned long u32_sub_mul_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q -= a_u32 * b_u32; } return g_u32; }
/* In the wrapping case 0x12345678 minus 0xAD5F8000 is 0x64D4D678. The lowest byte needs no borrow,
   the three above it do, and the final borrow is dropped, so the returned value matches the stored
   one. */
unsigned long u32_sub_mul_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 -= a_u32 * b_u32; }
unsigned long u32_sub_mul_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 -= a_u32 * b_u32; }
/* The quotient is smaller than the seed in both cases, so there is no wrap: 3000000001 - 428571 is
   2999571430 and 305419896 - 133333 is 305286563. */
unsigned long u32_sub_div_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 -= a_u32 / b_u32; return g_u32; }
unsigned long u32_sub_div_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 -= a_u32 / b_u32; return n_u32; }
unsigned long u32_sub_div_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v -= a_u32 / b_u32; return v; } }
/* Subtracting through q has to pass borrows upward: 0xB2D05E01 minus 0x00068A1B is 0xB2C9D3E6,
   with the two lower bytes borrowing. A missed borrow would leave the third byte at 0xCA. */
unsigned long u32_sub_div_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q -= a_u32 / b_u32; } return g_u32; }
unsigned long u32_sub_div_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 -= a_u32 / b_u32; }
unsigned long u32_sub_div_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 -= a_u32 / b_u32; }
/* Even a remainder of 4 reaches beyond the low byte, because the seed ends in 0x01. The borrow
   turns 0x5E01 into 0x5DFD, giving 2999999997. */
unsigned long u32_sub_mod_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 -= a_u32 % b_u32; return g_u32; }
unsigned long u32_sub_mod_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 -= a_u32 % b_u32; return n_u32; }
unsigned long u32_sub_mod_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v -= a_u32 % b_u32; return v; } }
/* For remainder 10000 no byte borrows: 0x5678 minus 0x2710 is 0x2F68, and the upper half 0x1234
   stays, giving 305409896. */
unsigned long u32_sub_mod_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q -= a_u32 % b_u32; } return g_u32; }
unsigned long u32_sub_mod_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 -= a_u32 % b_u32; }
unsigned long u32_sub_mod_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 -= a_u32 % b_u32; }
/* Masking with the product 21000007, which is 0x01406F47, leaves 0x00404E01 of 0xB2D05E01, or
   4214273. The top bytes 0xB2 and 0x01 have no bit in common, so the expected value is small and
   positive. */
unsigned long u32_and_mul_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 &= a_u32 * b_u32; return g_u32; }
unsigned long u32_and_mul_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 &= a_u32 * b_u32; return n_u32; }
unsigned long u32_and_mul_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v &= a_u32 * b_u32; return v; } }
/* The wrapped product 0xAD5F8000 has an empty low byte, so that byte of the target must become
   zero. 0x12345678 & 0xAD5F8000 is 0x00140000, or 1310720. */
unsigned long u32_and_mul_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q &= a_u32 * b_u32; } return g_u32; }
unsigned long u32_and_mul_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 &= a_u32 * b_u32; }
unsigned long u32_and_mul_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 &= a_u32 * b_u32; }
/* Quotients here are short of 32 bits, and their zero top byte has to clear the target as well.
   0xB2D05E01 & 0x00068A1B is 0x00000A01, or 2561. */
unsigned long u32_and_div_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 &= a_u32 / b_u32; return g_u32; }
unsigned long u32_and_div_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 &= a_u32 / b_u32; return n_u32; }
unsigned long u32_and_div_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v &= a_u32 / b_u32; return v; } }
unsigned long u32_and_div_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q &= a_u32 / b_u32; } return g_u32; }
/* With quotient 133333, or 0x000208D5, only the low byte overlaps the seed: 0x78 & 0xD5 is 0x50.
   The assignment therefore yields 80, and leftovers of the seed in the upper bytes would be plain
   to see. */
unsigned long u32_and_div_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 &= a_u32 / b_u32; }
unsigned long u32_and_div_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 &= a_u32 / b_u32; }
/* Remainder 4 and the seed 0xB2D05E01 share no set bit, so the result is zero. The other set gives
   0x5678 & 0x2710, which is 0x0610, or 1552. */
unsigned long u32_and_mod_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 &= a_u32 % b_u32; return g_u32; }
unsigned long u32_and_mod_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 &= a_u32 % b_u32; return n_u32; }
unsigned long u32_and_mod_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v &= a_u32 % b_u32; return v; } }
unsigned long u32_and_mod_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q &= a_u32 % b_u32; } return g_u32; }
/* The returned value can be zero although both sides are not, as with 3000000001 and remainder 4.
   It is the masked target that is returned, not the remainder. */
unsigned long u32_and_mod_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 &= a_u32 % b_u32; }
unsigned long u32_and_mod_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 &= a_u32 % b_u32; }
/* OR relates to the earlier cases by a + b = (a | b) + (a & b), which helps when checking numbers:
   3021000008 - 4214273 is 3016785735, or 0xB3D07F47, listed as -1278181561. */
unsigned long u32_or_mul_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 |= a_u32 * b_u32; return g_u32; }
unsigned long u32_or_mul_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 |= a_u32 * b_u32; return n_u32; }
unsigned long u32_or_mul_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v |= a_u32 * b_u32; return v; } }
/* The wrapped product has its top bit set, so OR through q sets it in the small seed: 0x12345678 |
   0xAD5F8000 is 0xBF7FD678. As unsigned this is 3212826232, listed as -1082141064. */
unsigned long u32_or_mul_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q |= a_u32 * b_u32; } return g_u32; }
unsigned long u32_or_mul_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 |= a_u32 * b_u32; }
unsigned long u32_or_mul_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 |= a_u32 * b_u32; }
/* The zero top byte of the quotient leaves that byte of the seed alone: 0xB2D05E01 | 0x00068A1B is
   0xB2D6DE1B, keeping 0xB2, and the listed value is -1294541285. */
unsigned long u32_or_div_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 |= a_u32 / b_u32; return g_u32; }
unsigned long u32_or_div_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 |= a_u32 / b_u32; return n_u32; }
unsigned long u32_or_div_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v |= a_u32 / b_u32; return v; } }
unsigned long u32_or_div_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q |= a_u32 / b_u32; } return g_u32; }
/* 0x12345678 | 0x000208D5 is 0x12365EFD, or 305553149. That is 80 less than the sum of the two,
   because the shared bits 0x50 count once. */
unsigned long u32_or_div_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 |= a_u32 / b_u32; }
unsigned long u32_or_div_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 |= a_u32 / b_u32; }
/* Where no bits are shared, OR equals addition: 3000000001 | 4 is 3000000005, the same expected
   value as in the += case. The second set does share bits and tells the two operators apart. */
unsigned long u32_or_mod_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 |= a_u32 % b_u32; return g_u32; }
unsigned long u32_or_mod_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 |= a_u32 % b_u32; return n_u32; }
unsigned long u32_or_mod_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v |= a_u32 % b_u32; return v; } }
unsigned long u32_or_mod_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q |= a_u32 % b_u32; } return g_u32; }
/* 0x5678 | 0x2710 is 0x7778, so the expression yields 305428344, against 305429896 for the
   addition. The upper half 0x1234 is unaffected. */
unsigned long u32_or_mod_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 |= a_u32 % b_u32; }
unsigned long u32_or_mod_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 |= a_u32 % b_u32; }
/* XOR drops the shared bits, so it equals the OR result less the AND result: 3016785735 - 4214273
   is 3012571462, or 0xB3903146, listed as -1282395834. */
unsigned long u32_xor_mul_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 ^= a_u32 * b_u32; return g_u32; }
unsigned long u32_xor_mul_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 ^= a_u32 * b_u32; return n_u32; }
unsigned long u32_xor_mul_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v ^= a_u32 * b_u32; return v; } }
unsigned long u32_xor_mul_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q ^= a_u32 * b_u32; } return g_u32; }
/* The low byte of the wrapped product is zero, so the low byte 0x78 of the seed comes through XOR
   unchanged. The returned pattern is 0xBF6BD678, listed as -1083451784. */
unsigned long u32_xor_mul_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 ^= a_u32 * b_u32; }
unsigned long u32_xor_mul_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 ^= a_u32 * b_u32; }
/* 0xB2D05E01 ^ 0x00068A1B is 0xB2D6D41A. The lowest bits of both sides are set and cancel, so the
   result is even, unlike the OR result. */
unsigned long u32_xor_div_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 ^= a_u32 / b_u32; return g_u32; }
unsigned long u32_xor_div_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 ^= a_u32 / b_u32; return n_u32; }
unsigned long u32_xor_div_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v ^= a_u32 / b_u32; return v; } }
/* Bits set on both sides are cleared in g_u32 through q: 0x78 ^ 0xD5 is 0xAD where OR gives 0xFD.
   The full value is 0x12365EAD, or 305553069. */
unsigned long u32_xor_div_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q ^= a_u32 / b_u32; } return g_u32; }
unsigned long u32_xor_div_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 ^= a_u32 / b_u32; }
unsigned long u32_xor_div_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 ^= a_u32 / b_u32; }
/* With remainder 4 the three operators +, | and ^ agree on 3000000005, since no bit is shared. An
   error that mixed them up would be visible only with the second set of inputs. */
unsigned long u32_xor_mod_g(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; g_u32 ^= a_u32 % b_u32; return g_u32; }
unsigned long u32_xor_mod_n(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; n_u32 ^= a_u32 % b_u32; return n_u32; }
unsigned long u32_xor_mod_l(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long v; v = x; v ^= a_u32 % b_u32; return v; } }
unsigned long u32_xor_mod_p(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; { unsigned long *q; q = &g_u32; *q = x; *q ^= a_u32 % b_u32; } return g_u32; }
/* 0x5678 ^ 0x2710 is 0x7168, so the expression yields 305426792. This differs from the OR result
   by the shared bits 0x0610, or 1552. */
unsigned long u32_xor_mod_u(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; n_u32 = x; return n_u32 ^= a_u32 % b_u32; }
unsigned long u32_xor_mod_ug(unsigned long x, unsigned long y, unsigned long z) { a_u32 = y; b_u32 = z; g_u32 = x; return g_u32 ^= a_u32 % b_u32; }
/* Results above 2147483647 are written as the negative number with the same 32 bits, which is the
   value less 4294967296: 3021000008 appears as -1273967288. The first set has a seed with the top
   bit set and small operands; the second has a dividend with the top bit set and a product that
   wraps. When an input changes, the expected value must be worked out modulo 4294967296 and
   changed alike for all six storage variants. */
ASSERT(-1273967288, u32_add_mul_g(3000000001, 3000001, 7))
ASSERT(-1273967288, u32_add_mul_n(3000000001, 3000001, 7))
ASSERT(-1273967288, u32_add_mul_l(3000000001, 3000001, 7))
ASSERT(-1273967288, u32_add_mul_p(3000000001, 3000001, 7))
ASSERT(-1273967288, u32_add_mul_u(3000000001, 3000001, 7))
ASSERT(-1273967288, u32_add_mul_ug(3000000001, 3000001, 7))
ASSERT(-1080830344, u32_add_mul_g(305419896, 4000000000, 30000))
ASSERT(-1080830344, u32_add_mul_n(305419896, 4000000000, 30000))
ASSERT(-1080830344, u32_add_mul_l(305419896, 4000000000, 30000))
ASSERT(-1080830344, u32_add_mul_p(305419896, 4000000000, 30000))
ASSERT(-1080830344, u32_add_mul_u(305419896, 4000000000, 30000))
ASSERT(-1080830344, u32_add_mul_ug(305419896, 4000000000, 30000))
ASSERT(-1294538724, u32_add_div_g(3000000001, 3000001, 7))
ASSERT(-1294538724, u32_add_div_n(3000000001, 3000001, 7))
ASSERT(-1294538724, u32_add_div_l(3000000001, 3000001, 7))
ASSERT(-1294538724, u32_add_div_p(3000000001, 3000001, 7))
ASSERT(-1294538724, u32_add_div_u(3000000001, 3000001, 7))
ASSERT(-1294538724, u32_add_div_ug(3000000001, 3000001, 7))
ASSERT(305553229, u32_add_div_g(305419896, 4000000000, 30000))
ASSERT(305553229, u32_add_div_n(305419896, 4000000000, 30000))
ASSERT(305553229, u32_add_div_l(305419896, 4000000000, 30000))
ASSERT(305553229, u32_add_div_p(305419896, 4000000000, 30000))
ASSERT(305553229, u32_add_div_u(305419896, 4000000000, 30000))
ASSERT(305553229, u32_add_div_ug(305419896, 4000000000, 30000))
ASSERT(-1294967291, u32_add_mod_g(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_add_mod_n(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_add_mod_l(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_add_mod_p(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_add_mod_u(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_add_mod_ug(3000000001, 3000001, 7))
ASSERT(305429896, u32_add_mod_g(305419896, 4000000000, 30000))
ASSERT(305429896, u32_add_mod_n(305419896, 4000000000, 30000))
ASSERT(305429896, u32_add_mod_l(305419896, 4000000000, 30000))
ASSERT(305429896, u32_add_mod_p(305419896, 4000000000, 30000))
ASSERT(305429896, u32_add_mod_u(305419896, 4000000000, 30000))
ASSERT(305429896, u32_add_mod_ug(305419896, 4000000000, 30000))
ASSERT(-1315967302, u32_sub_mul_g(3000000001, 3000001, 7))
ASSERT(-1315967302, u32_sub_mul_n(3000000001, 3000001, 7))
ASSERT(-1315967302, u32_sub_mul_l(3000000001, 3000001, 7))
ASSERT(-1315967302, u32_sub_mul_p(3000000001, 3000001, 7))
ASSERT(-1315967302, u32_sub_mul_u(3000000001, 3000001, 7))
ASSERT(-1315967302, u32_sub_mul_ug(3000000001, 3000001, 7))
ASSERT(1691670136, u32_sub_mul_g(305419896, 4000000000, 30000))
ASSERT(1691670136, u32_sub_mul_n(305419896, 4000000000, 30000))
ASSERT(1691670136, u32_sub_mul_l(305419896, 4000000000, 30000))
ASSERT(1691670136, u32_sub_mul_p(305419896, 4000000000, 30000))
ASSERT(1691670136, u32_sub_mul_u(305419896, 4000000000, 30000))
ASSERT(1691670136, u32_sub_mul_ug(305419896, 4000000000, 30000))
ASSERT(-1295395866, u32_sub_div_g(3000000001, 3000001, 7))
ASSERT(-1295395866, u32_sub_div_n(3000000001, 3000001, 7))
ASSERT(-1295395866, u32_sub_div_l(3000000001, 3000001, 7))
ASSERT(-1295395866, u32_sub_div_p(3000000001, 3000001, 7))
ASSERT(-1295395866, u32_sub_div_u(3000000001, 3000001, 7))
ASSERT(-1295395866, u32_sub_div_ug(3000000001, 3000001, 7))
ASSERT(305286563, u32_sub_div_g(305419896, 4000000000, 30000))
ASSERT(305286563, u32_sub_div_n(305419896, 4000000000, 30000))
ASSERT(305286563, u32_sub_div_l(305419896, 4000000000, 30000))
ASSERT(305286563, u32_sub_div_p(305419896, 4000000000, 30000))
ASSERT(305286563, u32_sub_div_u(305419896, 4000000000, 30000))
ASSERT(305286563, u32_sub_div_ug(305419896, 4000000000, 30000))
ASSERT(-1294967299, u32_sub_mod_g(3000000001, 3000001, 7))
ASSERT(-1294967299, u32_sub_mod_n(3000000001, 3000001, 7))
ASSERT(-1294967299, u32_sub_mod_l(3000000001, 3000001, 7))
ASSERT(-1294967299, u32_sub_mod_p(3000000001, 3000001, 7))
ASSERT(-1294967299, u32_sub_mod_u(3000000001, 3000001, 7))
ASSERT(-1294967299, u32_sub_mod_ug(3000000001, 3000001, 7))
ASSERT(305409896, u32_sub_mod_g(305419896, 4000000000, 30000))
ASSERT(305409896, u32_sub_mod_n(305419896, 4000000000, 30000))
ASSERT(305409896, u32_sub_mod_l(305419896, 4000000000, 30000))
ASSERT(305409896, u32_sub_mod_p(305419896, 4000000000, 30000))
ASSERT(305409896, u32_sub_mod_u(305419896, 4000000000, 30000))
ASSERT(305409896, u32_sub_mod_ug(305419896, 4000000000, 30000))
ASSERT(4214273, u32_and_mul_g(3000000001, 3000001, 7))
ASSERT(4214273, u32_and_mul_n(3000000001, 3000001, 7))
ASSERT(4214273, u32_and_mul_l(3000000001, 3000001, 7))
ASSERT(4214273, u32_and_mul_p(3000000001, 3000001, 7))
ASSERT(4214273, u32_and_mul_u(3000000001, 3000001, 7))
ASSERT(4214273, u32_and_mul_ug(3000000001, 3000001, 7))
ASSERT(1310720, u32_and_mul_g(305419896, 4000000000, 30000))
ASSERT(1310720, u32_and_mul_n(305419896, 4000000000, 30000))
ASSERT(1310720, u32_and_mul_l(305419896, 4000000000, 30000))
ASSERT(1310720, u32_and_mul_p(305419896, 4000000000, 30000))
ASSERT(1310720, u32_and_mul_u(305419896, 4000000000, 30000))
ASSERT(1310720, u32_and_mul_ug(305419896, 4000000000, 30000))
ASSERT(2561, u32_and_div_g(3000000001, 3000001, 7))
ASSERT(2561, u32_and_div_n(3000000001, 3000001, 7))
ASSERT(2561, u32_and_div_l(3000000001, 3000001, 7))
ASSERT(2561, u32_and_div_p(3000000001, 3000001, 7))
ASSERT(2561, u32_and_div_u(3000000001, 3000001, 7))
ASSERT(2561, u32_and_div_ug(3000000001, 3000001, 7))
ASSERT(80, u32_and_div_g(305419896, 4000000000, 30000))
ASSERT(80, u32_and_div_n(305419896, 4000000000, 30000))
ASSERT(80, u32_and_div_l(305419896, 4000000000, 30000))
ASSERT(80, u32_and_div_p(305419896, 4000000000, 30000))
ASSERT(80, u32_and_div_u(305419896, 4000000000, 30000))
ASSERT(80, u32_and_div_ug(305419896, 4000000000, 30000))
ASSERT(0, u32_and_mod_g(3000000001, 3000001, 7))
ASSERT(0, u32_and_mod_n(3000000001, 3000001, 7))
ASSERT(0, u32_and_mod_l(3000000001, 3000001, 7))
ASSERT(0, u32_and_mod_p(3000000001, 3000001, 7))
ASSERT(0, u32_and_mod_u(3000000001, 3000001, 7))
ASSERT(0, u32_and_mod_ug(3000000001, 3000001, 7))
ASSERT(1552, u32_and_mod_g(305419896, 4000000000, 30000))
ASSERT(1552, u32_and_mod_n(305419896, 4000000000, 30000))
ASSERT(1552, u32_and_mod_l(305419896, 4000000000, 30000))
ASSERT(1552, u32_and_mod_p(305419896, 4000000000, 30000))
ASSERT(1552, u32_and_mod_u(305419896, 4000000000, 30000))
ASSERT(1552, u32_and_mod_ug(305419896, 4000000000, 30000))
ASSERT(-1278181561, u32_or_mul_g(3000000001, 3000001, 7))
ASSERT(-1278181561, u32_or_mul_n(3000000001, 3000001, 7))
ASSERT(-1278181561, u32_or_mul_l(3000000001, 3000001, 7))
ASSERT(-1278181561, u32_or_mul_p(3000000001, 3000001, 7))
ASSERT(-1278181561, u32_or_mul_u(3000000001, 3000001, 7))
ASSERT(-1278181561, u32_or_mul_ug(3000000001, 3000001, 7))
ASSERT(-1082141064, u32_or_mul_g(305419896, 4000000000, 30000))
ASSERT(-1082141064, u32_or_mul_n(305419896, 4000000000, 30000))
ASSERT(-1082141064, u32_or_mul_l(305419896, 4000000000, 30000))
ASSERT(-1082141064, u32_or_mul_p(305419896, 4000000000, 30000))
ASSERT(-1082141064, u32_or_mul_u(305419896, 4000000000, 30000))
ASSERT(-1082141064, u32_or_mul_ug(305419896, 4000000000, 30000))
ASSERT(-1294541285, u32_or_div_g(3000000001, 3000001, 7))
ASSERT(-1294541285, u32_or_div_n(3000000001, 3000001, 7))
ASSERT(-1294541285, u32_or_div_l(3000000001, 3000001, 7))
ASSERT(-1294541285, u32_or_div_p(3000000001, 3000001, 7))
ASSERT(-1294541285, u32_or_div_u(3000000001, 3000001, 7))
ASSERT(-1294541285, u32_or_div_ug(3000000001, 3000001, 7))
ASSERT(305553149, u32_or_div_g(305419896, 4000000000, 30000))
ASSERT(305553149, u32_or_div_n(305419896, 4000000000, 30000))
ASSERT(305553149, u32_or_div_l(305419896, 4000000000, 30000))
ASSERT(305553149, u32_or_div_p(305419896, 4000000000, 30000))
ASSERT(305553149, u32_or_div_u(305419896, 4000000000, 30000))
ASSERT(305553149, u32_or_div_ug(305419896, 4000000000, 30000))
ASSERT(-1294967291, u32_or_mod_g(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_or_mod_n(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_or_mod_l(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_or_mod_p(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_or_mod_u(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_or_mod_ug(3000000001, 3000001, 7))
ASSERT(305428344, u32_or_mod_g(305419896, 4000000000, 30000))
ASSERT(305428344, u32_or_mod_n(305419896, 4000000000, 30000))
ASSERT(305428344, u32_or_mod_l(305419896, 4000000000, 30000))
ASSERT(305428344, u32_or_mod_p(305419896, 4000000000, 30000))
ASSERT(305428344, u32_or_mod_u(305419896, 4000000000, 30000))
ASSERT(305428344, u32_or_mod_ug(305419896, 4000000000, 30000))
ASSERT(-1282395834, u32_xor_mul_g(3000000001, 3000001, 7))
ASSERT(-1282395834, u32_xor_mul_n(3000000001, 3000001, 7))
ASSERT(-1282395834, u32_xor_mul_l(3000000001, 3000001, 7))
ASSERT(-1282395834, u32_xor_mul_p(3000000001, 3000001, 7))
ASSERT(-1282395834, u32_xor_mul_u(3000000001, 3000001, 7))
ASSERT(-1282395834, u32_xor_mul_ug(3000000001, 3000001, 7))
ASSERT(-1083451784, u32_xor_mul_g(305419896, 4000000000, 30000))
ASSERT(-1083451784, u32_xor_mul_n(305419896, 4000000000, 30000))
ASSERT(-1083451784, u32_xor_mul_l(305419896, 4000000000, 30000))
ASSERT(-1083451784, u32_xor_mul_p(305419896, 4000000000, 30000))
ASSERT(-1083451784, u32_xor_mul_u(305419896, 4000000000, 30000))
ASSERT(-1083451784, u32_xor_mul_ug(305419896, 4000000000, 30000))
ASSERT(-1294543846, u32_xor_div_g(3000000001, 3000001, 7))
ASSERT(-1294543846, u32_xor_div_n(3000000001, 3000001, 7))
ASSERT(-1294543846, u32_xor_div_l(3000000001, 3000001, 7))
ASSERT(-1294543846, u32_xor_div_p(3000000001, 3000001, 7))
ASSERT(-1294543846, u32_xor_div_u(3000000001, 3000001, 7))
ASSERT(-1294543846, u32_xor_div_ug(3000000001, 3000001, 7))
ASSERT(305553069, u32_xor_div_g(305419896, 4000000000, 30000))
ASSERT(305553069, u32_xor_div_n(305419896, 4000000000, 30000))
ASSERT(305553069, u32_xor_div_l(305419896, 4000000000, 30000))
ASSERT(305553069, u32_xor_div_p(305419896, 4000000000, 30000))
ASSERT(305553069, u32_xor_div_u(305419896, 4000000000, 30000))
ASSERT(305553069, u32_xor_div_ug(305419896, 4000000000, 30000))
ASSERT(-1294967291, u32_xor_mod_g(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_xor_mod_n(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_xor_mod_l(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_xor_mod_p(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_xor_mod_u(3000000001, 3000001, 7))
ASSERT(-1294967291, u32_xor_mod_ug(3000000001, 3000001, 7))
ASSERT(305426792, u32_xor_mod_g(305419896, 4000000000, 30000))
ASSERT(305426792, u32_xor_mod_n(305419896, 4000000000, 30000))
ASSERT(305426792, u32_xor_mod_l(305419896, 4000000000, 30000))
ASSERT(305426792, u32_xor_mod_p(305419896, 4000000000, 30000))
ASSERT(305426792, u32_xor_mod_u(305419896, 4000000000, 30000))
ASSERT(305426792, u32_xor_mod_ug(305419896, 4000000000, 30000))
