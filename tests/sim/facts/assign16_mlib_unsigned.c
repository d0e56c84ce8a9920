/* Unsigned 16-bit compound assignments x op= y for + - & | ^ whose right operand
   is a product, quotient or remainder that the routine leaves in the
   math-library bytes: into banked and access-RAM globals, a local and
   a variable behind a pointer, with the value unused and used. */
unsigned int g_u16, a_u16, b_u16;
#pragma udata access fast
near unsigned int n_u16;
#pragma udata
/* Two wraps can occur, and unsigned arithmetic defines both as reduction modulo 65536. 65000 * 300
   is 19500000, which leaves 35808 after 297 multiples of 65536 are taken off; 32769 + 35808 is
   68577, which leaves 3041. The set 54321, 305, 7 wraps nowhere: the product is 2135 and the sum
   56456. As g_u16 is read back for the return, the stored value is what gets compared. */
unsigned int u16_add_mul_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 += a_u16 * b_u16; return g_u16; }
/* Both bytes of the sum have to land in access RAM. 54321 is 0xD431 and 2135 is 0x0857, so the low
   bytes give 0x88 and the high bytes 0xDC, together 0xDC88, or 56456. */
unsigned int u16_add_mul_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 += a_u16 * b_u16; return n_u16; }
/* v needs its own block since C89 allows declarations only at the start of one, and the operand
   stores come first. It is returned from inside that block, while it still exists, and neither
   g_u16 nor n_u16 is written. */
unsigned int u16_add_mul_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v += a_u16 * b_u16; return v; } }
/* q must be set before the first store through it. The starting value and the sum both go through
   q, and the final read by name confirms that they arrived in g_u16. */
unsigned int u16_add_mul_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q += a_u16 * b_u16; } return g_u16; }
/* No second read of n_u16 is written here: the assignment expression supplies the result. C gives
   it the value and type of the left operand after the store, so for the wrapping set it is the
   reduced 3041, not 68577. */
unsigned int u16_add_mul_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 += a_u16 * b_u16; }
/* Combines the banked target of _g with the direct use of the value in _u, so a change to how
   g_u16 is stored can affect this routine separately from _g. */
unsigned int u16_add_mul_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 += a_u16 * b_u16; }
/* The division has to be unsigned. 65000 / 300 is 216, which makes 32985; taken as signed 16-bit,
   65000 would be -536, the quotient -1 and the result 32768. The other set, 305 / 7 = 43, is the
   same under either reading and gives 54364. b_u16 must not be 0 in the quotient and remainder
   routines. */
unsigned int u16_add_div_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 += a_u16 / b_u16; return g_u16; }
unsigned int u16_add_div_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 += a_u16 / b_u16; return n_u16; }
unsigned int u16_add_div_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v += a_u16 / b_u16; return v; } }
unsigned int u16_add_div_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q += a_u16 / b_u16; } return g_u16; }
/* The result is the updated target, 54364 or 32985, and not the bare quotient, 43 or 216. */
unsigned int u16_add_div_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 += a_u16 / b_u16; }
unsigned int u16_add_div_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 += a_u16 / b_u16; }
/* 305 % 7 is 4 and 65000 % 300 is 200, so the sums are 54325 and 32969. A signed remainder would
   be -236 for the second set and give 32533, so this group too depends on unsigned operands. */
unsigned int u16_add_mod_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 += a_u16 % b_u16; return g_u16; }
unsigned int u16_add_mod_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 += a_u16 % b_u16; return n_u16; }
unsigned int u16_add_mod_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v += a_u16 % b_u16; return v; } }
/* The quotient is discarded here and only the remainder may reach *q: 54321 + 4 = 54325, where a
   mix-up with the quotient would give 54364. */
unsigned int u16_add_mod_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q += a_u16 % b_u16; } return g_u16; }
unsigned int u16_add_mod_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 += a_u16 % b_u16; }
unsigned int u16_add_mod_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 += a_u16 % b_u16; }
/* The first set stays in range, 54321 - 2135 = 52186. In the second the reduced product 35808 is
   larger than 32769, so the difference of -3039 wraps to 62497. The target must be the left
   operand; with the order reversed the second set would give 3039. */
unsigned int u16_sub_mul_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 -= a_u16 * b_u16; return g_u16; }
unsigned int u16_sub_mul_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 -= a_u16 * b_u16; return n_u16; }
unsigned int u16_sub_mul_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v -= a_u16 * b_u16; return v; } }
unsigned int u16_sub_mul_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q -= a_u16 * b_u16; } return g_u16; }
/* The value used after the wrap is the stored 16-bit one, 62497, because the assignment's result
   has the unsigned type of n_u16 and cannot be negative. */
unsigned int u16_sub_mul_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 -= a_u16 * b_u16; }
unsigned int u16_sub_mul_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 -= a_u16 * b_u16; }
/* 54321 - 43 = 54278, and 32769 - 216 = 32553. The second one borrows across the bytes: 0x01 -
   0xD8 leaves 0x29 in the low byte and takes one from 0x80, which makes 0x7F29. Losing that borrow
   would leave 0x8029, which is 256 too high. */
unsigned int u16_sub_div_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 -= a_u16 / b_u16; return g_u16; }
unsigned int u16_sub_div_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 -= a_u16 / b_u16; return n_u16; }
unsigned int u16_sub_div_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v -= a_u16 / b_u16; return v; } }
/* The same location is read, reduced and written back through q, so the borrow from the low byte
   has to reach the high byte at the next address of g_u16. */
unsigned int u16_sub_div_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q -= a_u16 / b_u16; } return g_u16; }
unsigned int u16_sub_div_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 -= a_u16 / b_u16; }
unsigned int u16_sub_div_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 -= a_u16 / b_u16; }
/* With 4 the low byte 0x31 drops to 0x2D without a borrow, giving 54317. With 200 it goes from
   0x01 to 0x39 with a borrow, so 0x8001 becomes 0x7F39, or 32569. */
unsigned int u16_sub_mod_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 -= a_u16 % b_u16; return g_u16; }
unsigned int u16_sub_mod_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 -= a_u16 % b_u16; return n_u16; }
unsigned int u16_sub_mod_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v -= a_u16 % b_u16; return v; } }
unsigned int u16_sub_mod_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q -= a_u16 % b_u16; } return g_u16; }
unsigned int u16_sub_mod_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 -= a_u16 % b_u16; }
unsigned int u16_sub_mod_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 -= a_u16 % b_u16; }
/* 0xD431 & 0x0857 = 0x0011, or 17, so both bytes of the target change. For the second set the
   product is first reduced to 0x8BE0, and 0x8001 & 0x8BE0 leaves only the top bit, 32768. */
unsigned int u16_and_mul_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 &= a_u16 * b_u16; return g_u16; }
unsigned int u16_and_mul_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 &= a_u16 * b_u16; return n_u16; }
unsigned int u16_and_mul_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v &= a_u16 * b_u16; return v; } }
unsigned int u16_and_mul_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q &= a_u16 * b_u16; } return g_u16; }
unsigned int u16_and_mul_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 &= a_u16 * b_u16; }
unsigned int u16_and_mul_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 &= a_u16 * b_u16; }
/* Both quotients fit in one byte, so their zero high byte must clear the target's high byte.
   0xD431 & 0x002B = 0x0021, or 33; 0x8001 & 0x00D8 = 0, as the low bytes 0x01 and 0xD8 share no
   bit. */
unsigned int u16_and_div_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 &= a_u16 / b_u16; return g_u16; }
unsigned int u16_and_div_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 &= a_u16 / b_u16; return n_u16; }
unsigned int u16_and_div_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v &= a_u16 / b_u16; return v; } }
unsigned int u16_and_div_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q &= a_u16 / b_u16; } return g_u16; }
unsigned int u16_and_div_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 &= a_u16 / b_u16; }
unsigned int u16_and_div_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 &= a_u16 / b_u16; }
/* Neither remainder shares a bit with its target: 4 is bit 2, which is clear in 0xD431, and 200 is
   0x00C8, which misses both set bits of 0x8001. Both sets therefore expect 0, with the high byte
   cleared as well. */
unsigned int u16_and_mod_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 &= a_u16 % b_u16; return g_u16; }
unsigned int u16_and_mod_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 &= a_u16 % b_u16; return n_u16; }
unsigned int u16_and_mod_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v &= a_u16 % b_u16; return v; } }
unsigned int u16_and_mod_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q &= a_u16 % b_u16; } return g_u16; }
unsigned int u16_and_mod_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 &= a_u16 % b_u16; }
unsigned int u16_and_mod_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 &= a_u16 % b_u16; }
/* 0xD431 | 0x0857 = 0xDC77, or 56439, which is below the sum 56456 because shared bits count once.
   0x8001 | 0x8BE0 = 0x8BE1, or 35809; the shared top bit stays set, where addition would carry it
   out. */
unsigned int u16_or_mul_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 |= a_u16 * b_u16; return g_u16; }
unsigned int u16_or_mul_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 |= a_u16 * b_u16; return n_u16; }
unsigned int u16_or_mul_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v |= a_u16 * b_u16; return v; } }
unsigned int u16_or_mul_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q |= a_u16 * b_u16; } return g_u16; }
unsigned int u16_or_mul_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 |= a_u16 * b_u16; }
unsigned int u16_or_mul_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 |= a_u16 * b_u16; }
/* A zero high byte in the quotient leaves the target's high byte as it was. 0x31 | 0x2B = 0x3B
   gives 0xD43B, or 54331, and 0x01 | 0xD8 = 0xD9 gives 0x80D9, or 32985. */
unsigned int u16_or_div_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 |= a_u16 / b_u16; return g_u16; }
unsigned int u16_or_div_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 |= a_u16 / b_u16; return n_u16; }
unsigned int u16_or_div_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v |= a_u16 / b_u16; return v; } }
unsigned int u16_or_div_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q |= a_u16 / b_u16; } return g_u16; }
unsigned int u16_or_div_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 |= a_u16 / b_u16; }
unsigned int u16_or_div_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 |= a_u16 / b_u16; }
/* No bits overlap, so these results match the sums: 0xD431 | 0x0004 = 0xD435, or 54325, and 0x8001
   | 0x00C8 = 0x80C9, or 32969. */
unsigned int u16_or_mod_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 |= a_u16 % b_u16; return g_u16; }
unsigned int u16_or_mod_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 |= a_u16 % b_u16; return n_u16; }
unsigned int u16_or_mod_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v |= a_u16 % b_u16; return v; } }
unsigned int u16_or_mod_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q |= a_u16 % b_u16; } return g_u16; }
unsigned int u16_or_mod_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 |= a_u16 % b_u16; }
unsigned int u16_or_mod_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 |= a_u16 % b_u16; }
/* 0xD431 ^ 0x0857 = 0xDC66, or 56422, which is the inclusive or less the shared bits 0x0011. In
   0x8001 ^ 0x8BE0 the two top bits cancel and leave 0x0BE1, or 3041. That equals the wrapped sum,
   because the top bit is the only one shared and its carry is dropped. */
unsigned int u16_xor_mul_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 ^= a_u16 * b_u16; return g_u16; }
unsigned int u16_xor_mul_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 ^= a_u16 * b_u16; return n_u16; }
unsigned int u16_xor_mul_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v ^= a_u16 * b_u16; return v; } }
unsigned int u16_xor_mul_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q ^= a_u16 * b_u16; } return g_u16; }
unsigned int u16_xor_mul_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 ^= a_u16 * b_u16; }
unsigned int u16_xor_mul_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 ^= a_u16 * b_u16; }
/* 0x31 ^ 0x2B = 0x1A, so the first result is 0xD41A, or 54298, with the high byte unchanged. The
   second pair shares no bit, so it gives 32985 just as the inclusive or does. */
unsigned int u16_xor_div_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 ^= a_u16 / b_u16; return g_u16; }
unsigned int u16_xor_div_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 ^= a_u16 / b_u16; return n_u16; }
unsigned int u16_xor_div_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v ^= a_u16 / b_u16; return v; } }
unsigned int u16_xor_div_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q ^= a_u16 / b_u16; } return g_u16; }
unsigned int u16_xor_div_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 ^= a_u16 / b_u16; }
unsigned int u16_xor_div_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 ^= a_u16 / b_u16; }
/* With no shared bits, exclusive or only sets bits here and gives 54325 and 32969, the same as the
   remainder groups for addition and inclusive or. */
unsigned int u16_xor_mod_g(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; g_u16 ^= a_u16 % b_u16; return g_u16; }
unsigned int u16_xor_mod_n(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; n_u16 ^= a_u16 % b_u16; return n_u16; }
unsigned int u16_xor_mod_l(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int v; v = x; v ^= a_u16 % b_u16; return v; } }
unsigned int u16_xor_mod_p(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; { unsigned int *q; q = &g_u16; *q = x; *q ^= a_u16 % b_u16; } return g_u16; }
unsigned int u16_xor_mod_u(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; n_u16 = x; return n_u16 ^= a_u16 % b_u16; }
unsigned int u16_xor_mod_ug(unsigned int x, unsigned int y, unsigned int z) { a_u16 = y; b_u16 = z; g_u16 = x; return g_u16 ^= a_u16 % b_u16; }
/* Expected values come first and are written as unsigned numbers, so those above 32767, such as
   56456, must not be compared as negative 16-bit ones. 54321, 305, 7 keeps the product, quotient
   and remainder small; 32769, 65000, 300 has operands with the top bit set and a product that
   wraps. For a group the six lines repeat one value per set, so a single line that differs points
   to its kind of target or to the use of the assignment's value, while a whole group that differs
   points to the arithmetic. */
ASSERT(56456, u16_add_mul_g(54321, 305, 7))
ASSERT(56456, u16_add_mul_n(54321, 305, 7))
ASSERT(56456, u16_add_mul_l(54321, 305, 7))
ASSERT(56456, u16_add_mul_p(54321, 305, 7))
ASSERT(56456, u16_add_mul_u(54321, 305, 7))
ASSERT(56456, u16_add_mul_ug(54321, 305, 7))
ASSERT(3041, u16_add_mul_g(32769, 65000, 300))
ASSERT(3041, u16_add_mul_n(32769, 65000, 300))
ASSERT(3041, u16_add_mul_l(32769, 65000, 300))
ASSERT(3041, u16_add_mul_p(32769, 65000, 300))
ASSERT(3041, u16_add_mul_u(32769, 65000, 300))
ASSERT(3041, u16_add_mul_ug(32769, 65000, 300))
ASSERT(54364, u16_add_div_g(54321, 305, 7))
ASSERT(54364, u16_add_div_n(54321, 305, 7))
ASSERT(54364, u16_add_div_l(54321, 305, 7))
ASSERT(54364, u16_add_div_p(54321, 305, 7))
ASSERT(54364, u16_add_div_u(54321, 305, 7))
ASSERT(54364, u16_add_div_ug(54321, 305, 7))
ASSERT(32985, u16_add_div_g(32769, 65000, 300))
ASSERT(32985, u16_add_div_n(32769, 65000, 300))
ASSERT(32985, u16_add_div_l(32769, 65000, 300))
ASSERT(32985, u16_add_div_p(32769, 65000, 300))
ASSERT(32985, u16_add_div_u(32769, 65000, 300))
ASSERT(32985, u16_add_div_ug(32769, 65000, 300))
ASSERT(54325, u16_add_mod_g(54321, 305, 7))
ASSERT(54325, u16_add_mod_n(54321, 305, 7))
ASSERT(54325, u16_add_mod_l(54321, 305, 7))
ASSERT(54325, u16_add_mod_p(54321, 305, 7))
ASSERT(54325, u16_add_mod_u(54321, 305, 7))
ASSERT(54325, u16_add_mod_ug(54321, 305, 7))
ASSERT(32969, u16_add_mod_g(32769, 65000, 300))
ASSERT(32969, u16_add_mod_n(32769, 65000, 300))
ASSERT(32969, u16_add_mod_l(32769, 65000, 300))
ASSERT(32969, u16_add_mod_p(32769, 65000, 300))
ASSERT(32969, u16_add_mod_u(32769, 65000, 300))
ASSERT(32969, u16_add_mod_ug(32769, 65000, 300))
ASSERT(52186, u16_sub_mul_g(54321, 305, 7))
ASSERT(52186, u16_sub_mul_n(54321, 305, 7))
ASSERT(52186, u16_sub_mul_l(54321, 305, 7))
ASSERT(52186, u16_sub_mul_p(54321, 305, 7))
ASSERT(52186, u16_sub_mul_u(54321, 305, 7))
ASSERT(52186, u16_sub_mul_ug(54321, 305, 7))
ASSERT(62497, u16_sub_mul_g(32769, 65000, 300))
ASSERT(62497, u16_sub_mul_n(32769, 65000, 300))
ASSERT(62497, u16_sub_mul_l(32769, 65000, 300))
ASSERT(62497, u16_sub_mul_p(32769, 65000, 300))
ASSERT(62497, u16_sub_mul_u(32769, 65000, 300))
ASSERT(62497, u16_sub_mul_ug(32769, 65000, 300))
ASSERT(54278, u16_sub_div_g(54321, 305, 7))
ASSERT(54278, u16_sub_div_n(54321, 305, 7))
ASSERT(54278, u16_sub_div_l(54321, 305, 7))
ASSERT(54278, u16_sub_div_p(54321, 305, 7))
ASSERT(54278, u16_sub_div_u(54321, 305, 7))
ASSERT(54278, u16_sub_div_ug(54321, 305, 7))
ASSERT(32553, u16_sub_div_g(32769, 65000, 300))
ASSERT(32553, u16_sub_div_n(32769, 65000, 300))
ASSERT(32553, u16_sub_div_l(32769, 65000, 300))
ASSERT(32553, u16_sub_div_p(32769, 65000, 300))
ASSERT(32553, u16_sub_div_u(32769, 65000, 300))
ASSERT(32553, u16_sub_div_ug(32769, 65000, 300))
ASSERT(54317, u16_sub_mod_g(54321, 305, 7))
ASSERT(54317, u16_sub_mod_n(54321, 305, 7))
ASSERT(54317, u16_sub_mod_l(54321, 305, 7))
ASSERT(54317, u16_sub_mod_p(54321, 305, 7))
ASSERT(54317, u16_sub_mod_u(54321, 305, 7))
ASSERT(54317, u16_sub_mod_ug(54321, 305, 7))
ASSERT(32569, u16_sub_mod_g(32769, 65000, 300))
ASSERT(32569, u16_sub_mod_n(32769, 65000, 300))
ASSERT(32569, u16_sub_mod_l(32769, 65000, 300))
ASSERT(32569, u16_sub_mod_p(32769, 65000, 300))
ASSERT(32569, u16_sub_mod_u(32769, 65000, 300))
ASSERT(32569, u16_sub_mod_ug(32769, 65000, 300))
ASSERT(17, u16_and_mul_g(54321, 305, 7))
ASSERT(17, u16_and_mul_n(54321, 305, 7))
ASSERT(17, u16_and_mul_l(54321, 305, 7))
ASSERT(17, u16_and_mul_p(54321, 305, 7))
ASSERT(17, u16_and_mul_u(54321, 305, 7))
ASSERT(17, u16_and_mul_ug(54321, 305, 7))
ASSERT(32768, u16_and_mul_g(32769, 65000, 300))
ASSERT(32768, u16_and_mul_n(32769, 65000, 300))
ASSERT(32768, u16_and_mul_l(32769, 65000, 300))
ASSERT(32768, u16_and_mul_p(32769, 65000, 300))
ASSERT(32768, u16_and_mul_u(32769, 65000, 300))
ASSERT(32768, u16_and_mul_ug(32769, 65000, 300))
ASSERT(33, u16_and_div_g(54321, 305, 7))
ASSERT(33, u16_and_div_n(54321, 305, 7))
ASSERT(33, u16_and_div_l(54321, 305, 7))
ASSERT(33, u16_and_div_p(54321, 305, 7))
ASSERT(33, u16_and_div_u(54321, 305, 7))
ASSERT(33, u16_and_div_ug(54321, 305, 7))
ASSERT(0, u16_and_div_g(32769, 65000, 300))
ASSERT(0, u16_and_div_n(32769, 65000, 300))
ASSERT(0, u16_and_div_l(32769, 65000, 300))
ASSERT(0, u16_and_div_p(32769, 65000, 300))
ASSERT(0, u16_and_div_u(32769, 65000, 300))
ASSERT(0, u16_and_div_ug(32769, 65000, 300))
ASSERT(0, u16_and_mod_g(54321, 305, 7))
ASSERT(0, u16_and_mod_n(54321, 305, 7))
ASSERT(0, u16_and_mod_l(54321, 305, 7))
ASSERT(0, u16_and_mod_p(54321, 305, 7))
ASSERT(0, u16_and_mod_u(54321, 305, 7))
ASSERT(0, u16_and_mod_ug(54321, 305, 7))
ASSERT(0, u16_and_mod_g(32769, 65000, 300))
ASSERT(0, u16_and_mod_n(32769, 65000, 300))
ASSERT(0, u16_and_mod_l(32769, 65000, 300))
ASSERT(0, u16_and_mod_p(32769, 65000, 300))
ASSERT(0, u16_and_mod_u(32769, 65000, 300))
ASSERT(0, u16_and_mod_ug(32769, 65000, 300))
ASSERT(56439, u16_or_mul_g(54321, 305, 7))
ASSERT(56439, u16_or_mul_n(54321, 305, 7))
ASSERT(56439, u16_or_mul_l(54321, 305, 7))
ASSERT(56439, u16_or_mul_p(54321, 305, 7))
ASSERT(56439, u16_or_mul_u(54321, 305, 7))
ASSERT(56439, u16_or_mul_ug(54321, 305, 7))
ASSERT(35809, u16_or_mul_g(32769, 65000, 300))
ASSERT(35809, u16_or_mul_n(32769, 65000, 300))
ASSERT(35809, u16_or_mul_l(32769, 65000, 300))
ASSERT(35809, u16_or_mul_p(32769, 65000, 300))
ASSERT(35809, u16_or_mul_u(32769, 65000, 300))
ASSERT(35809, u16_or_mul_ug(32769, 65000, 300))
ASSERT(54331, u16_or_div_g(54321, 305, 7))
ASSERT(54331, u16_or_div_n(54321, 305, 7))
ASSERT(54331, u16_or_div_l(54321, 305, 7))
ASSERT(54331, u16_or_div_p(54321, 305, 7))
ASSERT(54331, u16_or_div_u(54321, 305, 7))
ASSERT(54331, u16_or_div_ug(54321, 305, 7))
ASSERT(32985, u16_or_div_g(32769, 65000, 300))
ASSERT(32985, u16_or_div_n(32769, 65000, 300))
ASSERT(32985, u16_or_div_l(32769, 65000, 300))
ASSERT(32985, u16_or_div_p(32769, 65000, 300))
ASSERT(32985, u16_or_div_u(32769, 65000, 300))
ASSERT(32985, u16_or_div_ug(32769, 65000, 300))
ASSERT(54325, u16_or_mod_g(54321, 305, 7))
ASSERT(54325, u16_or_mod_n(54321, 305, 7))
ASSERT(54325, u16_or_mod_l(54321, 305, 7))
ASSERT(54325, u16_or_mod_p(54321, 305, 7))
ASSERT(54325, u16_or_mod_u(54321, 305, 7))
ASSERT(54325, u16_or_mod_ug(54321, 305, 7))
ASSERT(32969, u16_or_mod_g(32769, 65000, 300))
ASSERT(32969, u16_or_mod_n(32769, 65000, 300))
ASSERT(32969, u16_or_mod_l(32769, 65000, 300))
ASSERT(32969, u16_or_mod_p(32769, 65000, 300))
ASSERT(32969, u16_or_mod_u(32769, 65000, 300))
ASSERT(32969, u16_or_mod_ug(32769, 65000, 300))
ASSERT(56422, u16_xor_mul_g(54321, 305, 7))
ASSERT(56422, u16_xor_mul_n(54321, 305, 7))
ASSERT(56422, u16_xor_mul_l(54321, 305, 7))
ASSERT(56422, u16_xor_mul_p(54321, 305, 7))
ASSERT(56422, u16_xor_mul_u(54321, 305, 7))
ASSERT(56422, u16_xor_mul_ug(54321, 305, 7))
ASSERT(3041, u16_xor_mul_g(32769, 65000, 300))
ASSERT(3041, u16_xor_mul_n(32769, 65000, 300))
ASSERT(3041, u16_xor_mul_l(32769, 65000, 300))
ASSERT(3041, u16_xor_mul_p(32769, 65000, 300))
ASSERT(3041, u16_xor_mul_u(32769, 65000, 300))
ASSERT(3041, u16_xor_mul_ug(32769, 65000, 300))
ASSERT(54298, u16_xor_div_g(54321, 305, 7))
ASSERT(54298, u16_xor_div_n(54321, 305, 7))
ASSERT(54298, u16_xor_div_l(54321, 305, 7))
ASSERT(54298, u16_xor_div_p(54321, 305, 7))
ASSERT(54298, u16_xor_div_u(54321, 305, 7))
ASSERT(54298, u16_xor_div_ug(54321, 305, 7))
ASSERT(32985, u16_xor_div_g(32769, 65000, 300))
ASSERT(32985, u16_xor_div_n(32769, 65000, 300))
ASSERT(32985, u16_xor_div_l(32769, 65000, 300))
ASSERT(32985, u16_xor_div_p(32769, 65000, 300))
ASSERT(32985, u16_xor_div_u(32769, 65000, 300))
ASSERT(32985, u16_xor_div_ug(32769, 65000, 300))
ASSERT(54325, u16_xor_mod_g(54321, 305, 7))
ASSERT(54325, u16_xor_mod_n(54321, 305, 7))
ASSERT(54325, u16_xor_mod_l(54321, 305, 7))
ASSERT(54325, u16_xor_mod_p(54321, 305, 7))
ASSERT(54325, u16_xor_mod_u(54321, 305, 7))
ASSERT(54325, u16_xor_mod_ug(54321, 305, 7))
ASSERT(32969, u16_xor_mod_g(32769, 65000, 300))
ASSERT(32969, u16_xor_mod_n(32769, 65000, 300))
ASSERT(32969, u16_xor_mod_l(32769, 65000, 300))
ASSERT(32969, u16_xor_mod_p(32769, 65000, 300))
ASSERT(32969, u16_xor_mod_u(32769, 65000, 300))
ASSERT(32969, u16_xor_mod_ug(32769, 65000, 300))
