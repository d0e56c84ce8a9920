/* Unsigned 24-bit compound assignments x op= y for + - & | ^ * / %,
   by constants (0, 1, -1, powers of two, negative
   constants, others): on banked and access-RAM globals, on locals at
   frame offset 0 and beyond and behind a pointer, with the value unused and
   used; remainders by negative divisors. */
unsigned short long g_u24;
#pragma udata access fast
/* The near qualifier needs the variable to sit in access RAM, which the udata access section above
   provides, so it can be reached without selecting a bank. The _n functions do their arithmetic
   here. The _l functions also store their pad byte here, so it holds 0 after one of them has run,
   not a result. */
near unsigned short long n_u24;
#pragma udata
/* The k number picks a constant within one operator only: k2 is -1 for mul and add, 2 for div and
   mod, and 256 for sub. Storing x first makes the call independent of what g_u24 held before. The
   separate read in the return checks what reached memory, not the value of the assignment
   expression. */
unsigned short long u24_mul_k0_g(unsigned short long x) { g_u24 = x; g_u24 *= 0; return g_u24; }
/* All three bytes have to be cleared. The test input 16702650 is 0xFEDCBA, so a byte left behind
   would show in the result. */
unsigned short long u24_mul_k0_n(unsigned short long x) { n_u24 = x; n_u24 *= 0; return n_u24; }
/* pad is written before the operation and read after it, so it shares the frame with a while a is
   being changed. Storing it in n_u24 gives it a use; without that read nothing would need pad to
   exist. The result comes from a, and n_u24 ends up 0. */
unsigned short long u24_mul_k0_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a *= 0; n_u24 = pad; return a; }
/* An identity: x must come back whole, including its top byte (0xFE for 16702650, 0x01 for 98765). */
unsigned short long u24_mul_k1_g(unsigned short long x) { g_u24 = x; g_u24 *= 1; return g_u24; }
unsigned short long u24_mul_k1_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a *= 1; n_u24 = pad; return a; }
/* The write goes through q but the return reads g_u24 by name, so the result is right only if the
   store through the pointer is complete before the global is read again. */
unsigned short long u24_mul_k1_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q *= 1; return g_u24; }
/* The constant is converted to the unsigned 24-bit type, so -1 acts as 16777215 and the product
   modulo 2^24 is the two's complement negation: 16777216 - 16702650 = 74566. An x of 0 stays 0. */
unsigned short long u24_mul_k2_g(unsigned short long x) { g_u24 = x; g_u24 *= -1; return g_u24; }
unsigned short long u24_mul_k2_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a *= -1; n_u24 = pad; return a; }
/* Returns the value of the compound assignment itself instead of reading g_u24 again. In C that
   value is the one stored in the left operand, so it must already be cut to 24 bits: 98765 gives
   16678451. */
unsigned short long u24_mul_k2_pu(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; return *q *= -1; }
/* A one-bit left shift across three bytes, with the bit leaving the top lost: 2 * 16702650 =
   33405300, less 16777216, gives 16628084. The smaller input shows the case without overflow,
   197530. */
unsigned short long u24_mul_k3_g(unsigned short long x) { g_u24 = x; g_u24 *= 2; return g_u24; }
unsigned short long u24_mul_k3_n(unsigned short long x) { n_u24 = x; n_u24 *= 2; return n_u24; }
unsigned short long u24_mul_k3_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a *= 2; n_u24 = pad; return a; }
/* Two bits can leave the top here: 4 * 16702650 = 66810600, and taking off 3 * 16777216 leaves
   16478952. */
unsigned short long u24_mul_k4_g(unsigned short long x) { g_u24 = x; g_u24 *= 4; return g_u24; }
unsigned short long u24_mul_k4_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a *= 4; n_u24 = pad; return a; }
unsigned short long u24_mul_k4_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q *= 4; return g_u24; }
/* Equal to moving each byte up one place and clearing the lowest: 0xFEDCBA becomes 0xDCBA00, which
   is 14465536. The old top byte is dropped, so 98765 (0x0181CD) gives 0x81CD00, or 8506624. */
unsigned short long u24_mul_k5_g(unsigned short long x) { g_u24 = x; g_u24 *= 256; return g_u24; }
unsigned short long u24_mul_k5_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a *= 256; n_u24 = pad; return a; }
/* The returned value must show the same byte move as the stored one, with the old top byte gone
   rather than carried into a wider result. */
unsigned short long u24_mul_k5_pu(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; return *q *= 256; }
/* Doubling and negation combined, both modulo 2^24: 16702650 negates to 74566, and twice that is
   149132. The order of the two steps does not change the result. */
unsigned short long u24_mul_k6_g(unsigned short long x) { g_u24 = x; g_u24 *= -2; return g_u24; }
unsigned short long u24_mul_k6_n(unsigned short long x) { n_u24 = x; n_u24 *= -2; return n_u24; }
unsigned short long u24_mul_k6_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a *= -2; n_u24 = pad; return a; }
/* Works as negate and shift left by two: 74566 * 4 = 298264. For 98765 the product is -395060,
   which wraps to 16382156. */
unsigned short long u24_mul_k7_g(unsigned short long x) { g_u24 = x; g_u24 *= -4; return g_u24; }
unsigned short long u24_mul_k7_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a *= -4; n_u24 = pad; return a; }
unsigned short long u24_mul_k7_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q *= -4; return g_u24; }
/* The first constant here that is neither zero nor a power of two or its negative. It equals x
   plus x shifted left once: 3 * 16702650 = 50107950, less 2 * 16777216, gives 16553518. */
unsigned short long u24_mul_k8_g(unsigned short long x) { g_u24 = x; g_u24 *= 3; return g_u24; }
unsigned short long u24_mul_k8_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a *= 3; n_u24 = pad; return a; }
unsigned short long u24_mul_k8_pu(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; return *q *= 3; }
/* 98765 gives 987650 without wrapping, while 16702650 gives 167026500, which drops nine multiples
   of 2^24 to leave 16031556. */
unsigned short long u24_mul_k9_g(unsigned short long x) { g_u24 = x; g_u24 *= 10; return g_u24; }
unsigned short long u24_mul_k9_n(unsigned short long x) { n_u24 = x; n_u24 *= 10; return n_u24; }
unsigned short long u24_mul_k9_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a *= 10; n_u24 = pad; return a; }
/* The constant 0x03E8 fills two bytes, so partial products of both must be added with their
   carries. 98765000 less 5 * 16777216 is 14878920. For 16702650 the full product is wider than 32
   bits, but only its low 24 bits count. */
unsigned short long u24_mul_k10_g(unsigned short long x) { g_u24 = x; g_u24 *= 1000; return g_u24; }
unsigned short long u24_mul_k10_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a *= 1000; n_u24 = pad; return a; }
unsigned short long u24_mul_k10_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q *= 1000; return g_u24; }
/* 65520 is 0x00FFF0 and must stay positive when widened; sign-extended from 16 bits it would
   become -16. It equals 65536 - 16, so 98765 gives 0xCD0000 - 0x181CD0 = 11854640. */
unsigned short long u24_mul_k11_g(unsigned short long x) { g_u24 = x; g_u24 *= 65520; return g_u24; }
unsigned short long u24_mul_k11_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a *= 65520; n_u24 = pad; return a; }
unsigned short long u24_mul_k11_pu(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; return *q *= 65520; }
/* Division by 1 must return x whole, even when bit 23 is set as in 0xFEDCBA. */
unsigned short long u24_div_k0_g(unsigned short long x) { g_u24 = x; g_u24 /= 1; return g_u24; }
unsigned short long u24_div_k0_n(unsigned short long x) { n_u24 = x; n_u24 /= 1; return n_u24; }
unsigned short long u24_div_k0_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a /= 1; n_u24 = pad; return a; }
/* The division is unsigned, so the divisor is 16777215 and not minus one. A smaller x gives 0, as
   both test inputs do; only x = 16777215 gives 1. Negating x here would be wrong, although it is
   right for mul by -1. */
unsigned short long u24_div_k1_g(unsigned short long x) { g_u24 = x; g_u24 /= -1; return g_u24; }
unsigned short long u24_div_k1_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a /= -1; n_u24 = pad; return a; }
unsigned short long u24_div_k1_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q /= -1; return g_u24; }
/* A logical right shift: zero must enter at bit 23. 0xFEDCBA becomes 0x7F6E5D, which is 8351325,
   where a sign-keeping shift would give 0xFF6E5D. The odd input 98765 rounds down to 49382. */
unsigned short long u24_div_k2_g(unsigned short long x) { g_u24 = x; g_u24 /= 2; return g_u24; }
unsigned short long u24_div_k2_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a /= 2; n_u24 = pad; return a; }
unsigned short long u24_div_k2_pu(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; return *q /= 2; }
/* Both inputs leave a remainder, 2 and 1, so the quotients 4175662 and 24691 also check that the
   fraction is dropped. */
unsigned short long u24_div_k3_g(unsigned short long x) { g_u24 = x; g_u24 /= 4; return g_u24; }
unsigned short long u24_div_k3_n(unsigned short long x) { n_u24 = x; n_u24 /= 4; return n_u24; }
unsigned short long u24_div_k3_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a /= 4; n_u24 = pad; return a; }
/* Moves each byte down one place and clears the top: 0xFEDCBA gives 0x00FEDC, or 65244, and
   0x0181CD gives 0x000181, or 385. */
unsigned short long u24_div_k4_g(unsigned short long x) { g_u24 = x; g_u24 /= 256; return g_u24; }
unsigned short long u24_div_k4_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a /= 256; n_u24 = pad; return a; }
unsigned short long u24_div_k4_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q /= 256; return g_u24; }
/* The divisor converts to 16777212, so this is not a shift followed by a negation. The quotient is
   0 for x below that value and 1 for the four values from 16777212 to 16777215. */
unsigned short long u24_div_k5_g(unsigned short long x) { g_u24 = x; g_u24 /= -4; return g_u24; }
unsigned short long u24_div_k5_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a /= -4; n_u24 = pad; return a; }
unsigned short long u24_div_k5_pu(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; return *q /= -4; }
/* One input divides exactly (3 * 5567550 = 16702650) and the other does not (3 * 32921 = 98763,
   remainder 2), which covers both ends of the rounding. */
unsigned short long u24_div_k6_g(unsigned short long x) { g_u24 = x; g_u24 /= 3; return g_u24; }
unsigned short long u24_div_k6_n(unsigned short long x) { n_u24 = x; n_u24 /= 3; return n_u24; }
unsigned short long u24_div_k6_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a /= 3; n_u24 = pad; return a; }
/* 98765 gives 9876 with 5 dropped: the quotient is truncated, not rounded to nearest. */
unsigned short long u24_div_k7_g(unsigned short long x) { g_u24 = x; g_u24 /= 10; return g_u24; }
unsigned short long u24_div_k7_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a /= 10; n_u24 = pad; return a; }
unsigned short long u24_div_k7_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q /= 10; return g_u24; }
/* Quotients are 16702 and 98. The matching remainders, 650 and 765, are checked by the mod
   functions for 1000, so the two groups together satisfy q * 1000 + r = x. */
unsigned short long u24_div_k8_g(unsigned short long x) { g_u24 = x; g_u24 /= 1000; return g_u24; }
unsigned short long u24_div_k8_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a /= 1000; n_u24 = pad; return a; }
unsigned short long u24_div_k8_pu(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; return *q /= 1000; }
/* The divisor has to be zero-extended to 24 bits. 254 * 65520 = 16642080 fits into 16702650,
   giving 254; with the divisor taken as -16, that is 16777200, both inputs would give 0. */
unsigned short long u24_div_k9_g(unsigned short long x) { g_u24 = x; g_u24 /= 65520; return g_u24; }
unsigned short long u24_div_k9_n(unsigned short long x) { n_u24 = x; n_u24 /= 65520; return n_u24; }
unsigned short long u24_div_k9_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a /= 65520; n_u24 = pad; return a; }
/* The remainder by 1 is 0 for any x, so all three bytes must be cleared, as with multiplication by
   0. */
unsigned short long u24_mod_k0_g(unsigned short long x) { g_u24 = x; g_u24 %= 1; return g_u24; }
unsigned short long u24_mod_k0_n(unsigned short long x) { n_u24 = x; n_u24 %= 1; return n_u24; }
unsigned short long u24_mod_k0_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a %= 1; n_u24 = pad; return a; }
/* With the divisor converted to 16777215, a smaller x is its own remainder and comes back
   unchanged; only x = 16777215 gives 0. A signed remainder by -1 would be 0 for both inputs, so
   the expected values tell the two apart. */
unsigned short long u24_mod_k1_g(unsigned short long x) { g_u24 = x; g_u24 %= -1; return g_u24; }
unsigned short long u24_mod_k1_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a %= -1; n_u24 = pad; return a; }
unsigned short long u24_mod_k1_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q %= -1; return g_u24; }
/* Keeps bit 0 only, and the two upper bytes must become 0: the even input gives 0 and the odd one
   gives 1. */
unsigned short long u24_mod_k2_g(unsigned short long x) { g_u24 = x; g_u24 %= 2; return g_u24; }
unsigned short long u24_mod_k2_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a %= 2; n_u24 = pad; return a; }
unsigned short long u24_mod_k2_pu(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; return *q %= 2; }
/* The same as masking with 3: the low bytes 0xBA and 0xCD give 2 and 1. */
unsigned short long u24_mod_k3_g(unsigned short long x) { g_u24 = x; g_u24 %= 4; return g_u24; }
unsigned short long u24_mod_k3_n(unsigned short long x) { n_u24 = x; n_u24 %= 4; return n_u24; }
unsigned short long u24_mod_k3_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a %= 4; n_u24 = pad; return a; }
/* Masks with 7. 98765 ends in 0xCD, whose low three bits are 101, so it gives 5; the remainder by
   4 gives 1 for the same input. */
unsigned short long u24_mod_k4_g(unsigned short long x) { g_u24 = x; g_u24 %= 8; return g_u24; }
unsigned short long u24_mod_k4_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a %= 8; n_u24 = pad; return a; }
unsigned short long u24_mod_k4_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q %= 8; return g_u24; }
/* The low byte is kept as it is and the upper two are cleared: 0xBA is 186 and 0xCD is 205. */
unsigned short long u24_mod_k5_g(unsigned short long x) { g_u24 = x; g_u24 %= 256; return g_u24; }
unsigned short long u24_mod_k5_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a %= 256; n_u24 = pad; return a; }
unsigned short long u24_mod_k5_pu(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; return *q %= 256; }
/* The rule that a power of two can be masked does not carry over to its negative. The divisor is
   16777212, so both inputs come back unchanged, where masking with 3 would give 2 and 1. An x of
   16777212 or more gives x - 16777212, from 0 to 3. */
unsigned short long u24_mod_k6_g(unsigned short long x) { g_u24 = x; g_u24 %= -4; return g_u24; }
unsigned short long u24_mod_k6_n(unsigned short long x) { n_u24 = x; n_u24 %= -4; return n_u24; }
unsigned short long u24_mod_k6_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a %= -4; n_u24 = pad; return a; }
/* No mask works for 3, so the remainder needs a real division or an equivalent: 98765 - 3 * 32921
   = 2, while 16702650 leaves 0. */
unsigned short long u24_mod_k7_g(unsigned short long x) { g_u24 = x; g_u24 %= 3; return g_u24; }
unsigned short long u24_mod_k7_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a %= 3; n_u24 = pad; return a; }
unsigned short long u24_mod_k7_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q %= 3; return g_u24; }
/* Gives the last decimal digit of x: 0 for 16702650 and 5 for 98765. */
unsigned short long u24_mod_k8_g(unsigned short long x) { g_u24 = x; g_u24 %= 10; return g_u24; }
unsigned short long u24_mod_k8_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a %= 10; n_u24 = pad; return a; }
unsigned short long u24_mod_k8_pu(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; return *q %= 10; }
/* The remainder can be as large as 999, so it needs two bytes: 765 is 0x02FD, and keeping just the
   low byte would give 253. */
unsigned short long u24_mod_k9_g(unsigned short long x) { g_u24 = x; g_u24 %= 1000; return g_u24; }
unsigned short long u24_mod_k9_n(unsigned short long x) { n_u24 = x; n_u24 %= 1000; return n_u24; }
unsigned short long u24_mod_k9_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a %= 1000; n_u24 = pad; return a; }
/* The remainder can use all 16 low bits: 16702650 - 254 * 65520 = 60570, which is above 32767 and
   must not be sign-extended into the top byte. 98765 leaves 33245, which has bit 15 set too. */
unsigned short long u24_mod_k10_g(unsigned short long x) { g_u24 = x; g_u24 %= 65520; return g_u24; }
unsigned short long u24_mod_k10_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a %= 65520; n_u24 = pad; return a; }
unsigned short long u24_mod_k10_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q %= 65520; return g_u24; }
/* Adding 0 changes nothing; the store and the read back must still return the full 24-bit x. */
unsigned short long u24_add_k0_g(unsigned short long x) { g_u24 = x; g_u24 += 0; return g_u24; }
unsigned short long u24_add_k0_n(unsigned short long x) { n_u24 = x; n_u24 += 0; return n_u24; }
unsigned short long u24_add_k0_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a += 0; n_u24 = pad; return a; }
/* The carry has to be able to run through all three bytes: 0x00FFFF would become 0x010000, and
   0xFFFFFF would wrap to 0. */
unsigned short long u24_add_k1_g(unsigned short long x) { g_u24 = x; g_u24 += 1; return g_u24; }
unsigned short long u24_add_k1_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a += 1; n_u24 = pad; return a; }
unsigned short long u24_add_k1_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q += 1; return g_u24; }
/* Adds 0xFFFFFF, which modulo 2^24 is the same as taking 1 away: 98765 gives 98764. The constant
   must be extended with ones through the top byte; as 0x00FFFF it would give 164300. */
unsigned short long u24_add_k2_g(unsigned short long x) { g_u24 = x; g_u24 += -1; return g_u24; }
unsigned short long u24_add_k2_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a += -1; n_u24 = pad; return a; }
unsigned short long u24_add_k2_pu(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; return *q += -1; }
/* The constant must be added as +65520: 98765 gives 164285, while a sign-extended 0xFFF0 would
   subtract 16 and give 98749. */
unsigned short long u24_add_k3_g(unsigned short long x) { g_u24 = x; g_u24 += 65520; return g_u24; }
unsigned short long u24_add_k3_n(unsigned short long x) { n_u24 = x; n_u24 += 65520; return n_u24; }
unsigned short long u24_add_k3_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a += 65520; n_u24 = pad; return a; }
/* The borrow must be able to pass through all the bytes: 0x010000 would become 0x00FFFF, and 0
   would wrap to 16777215. */
unsigned short long u24_sub_k0_g(unsigned short long x) { g_u24 = x; g_u24 -= 1; return g_u24; }
unsigned short long u24_sub_k0_n(unsigned short long x) { n_u24 = x; n_u24 -= 1; return n_u24; }
unsigned short long u24_sub_k0_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a -= 1; n_u24 = pad; return a; }
/* Subtracting 0xFFFFFF adds 1 modulo 2^24, so the expected values match those for += 1: 16702651
   and 98766. */
unsigned short long u24_sub_k1_g(unsigned short long x) { g_u24 = x; g_u24 -= -1; return g_u24; }
unsigned short long u24_sub_k1_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a -= -1; n_u24 = pad; return a; }
unsigned short long u24_sub_k1_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q -= -1; return g_u24; }
/* The low byte of the constant is 0, so the low byte of x stays as it is and only the upper two
   change: 0xFEDCBA becomes 0xFEDBBA, which is 16702394. */
unsigned short long u24_sub_k2_g(unsigned short long x) { g_u24 = x; g_u24 -= 256; return g_u24; }
unsigned short long u24_sub_k2_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a -= 256; n_u24 = pad; return a; }
unsigned short long u24_sub_k2_pu(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; return *q -= 256; }
/* The mask is 0x00FFF0: it clears the top byte and the low four bits, so 0xFEDCBA gives 0x00DCB0,
   or 56496. A sign-extended mask of 0xFFFFF0 would let the top byte through. */
unsigned short long u24_and_k0_g(unsigned short long x) { g_u24 = x; g_u24 &= 65520; return g_u24; }
unsigned short long u24_and_k0_n(unsigned short long x) { n_u24 = x; n_u24 &= 65520; return n_u24; }
unsigned short long u24_and_k0_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a &= 65520; n_u24 = pad; return a; }
/* -1 becomes 0xFFFFFF, so this is an identity. A mask only 16 bits wide would clear the top byte
   and turn 16702650 into 56506. */
unsigned short long u24_and_k1_g(unsigned short long x) { g_u24 = x; g_u24 &= -1; return g_u24; }
unsigned short long u24_and_k1_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a &= -1; n_u24 = pad; return a; }
unsigned short long u24_and_k1_p(unsigned short long x) { unsigned short long *q; q = &g_u24; *q = x; *q &= -1; return g_u24; }
/* 32769 is 0x008001, so bits 15 and 0 are set and the top byte must stay as it was. 16702650 has
   bit 15 already and gains bit 0, giving 16702651; 98765 has both and does not change. */
unsigned short long u24_or_k0_g(unsigned short long x) { g_u24 = x; g_u24 |= 32769; return g_u24; }
unsigned short long u24_or_k0_n(unsigned short long x) { n_u24 = x; n_u24 |= 32769; return n_u24; }
unsigned short long u24_or_k0_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a |= 32769; n_u24 = pad; return a; }
/* Inverts all 24 bits: 0xFEDCBA becomes 0x012345, which is 74565. That is one less than the result
   of multiplying by -1, since negation is inversion plus 1. */
unsigned short long u24_xor_k0_g(unsigned short long x) { g_u24 = x; g_u24 ^= -1; return g_u24; }
unsigned short long u24_xor_k0_n(unsigned short long x) { n_u24 = x; n_u24 ^= -1; return n_u24; }
unsigned short long u24_xor_k0_l(unsigned short long x) { unsigned char pad; unsigned short long a; pad = 0; a = x; a ^= -1; n_u24 = pad; return a; }
/* The expected value comes first and the call second. The two inputs are 0xFEDCBA, whose bit 23
   would make it negative as a signed value, and 0x0181CD, which is positive either way but too
   large for 16 bits. Each function stores x in its target before operating on it, so the order of
   the checks does not matter. Variants of one constant share their expected values, so a new
   variant can reuse them. */
ASSERT(0, u24_mul_k0_g(16702650))
ASSERT(0, u24_mul_k0_g(98765))
ASSERT(0, u24_mul_k0_n(16702650))
ASSERT(0, u24_mul_k0_n(98765))
ASSERT(0, u24_mul_k0_l(16702650))
ASSERT(0, u24_mul_k0_l(98765))
ASSERT(16702650, u24_mul_k1_g(16702650))
ASSERT(98765, u24_mul_k1_g(98765))
ASSERT(16702650, u24_mul_k1_l(16702650))
ASSERT(98765, u24_mul_k1_l(98765))
ASSERT(16702650, u24_mul_k1_p(16702650))
ASSERT(98765, u24_mul_k1_p(98765))
ASSERT(74566, u24_mul_k2_g(16702650))
ASSERT(16678451, u24_mul_k2_g(98765))
ASSERT(74566, u24_mul_k2_l(16702650))
ASSERT(16678451, u24_mul_k2_l(98765))
ASSERT(74566, u24_mul_k2_pu(16702650))
ASSERT(16678451, u24_mul_k2_pu(98765))
ASSERT(16628084, u24_mul_k3_g(16702650))
ASSERT(197530, u24_mul_k3_g(98765))
ASSERT(16628084, u24_mul_k3_n(16702650))
ASSERT(197530, u24_mul_k3_n(98765))
ASSERT(16628084, u24_mul_k3_l(16702650))
ASSERT(197530, u24_mul_k3_l(98765))
ASSERT(16478952, u24_mul_k4_g(16702650))
ASSERT(395060, u24_mul_k4_g(98765))
ASSERT(16478952, u24_mul_k4_l(16702650))
ASSERT(395060, u24_mul_k4_l(98765))
ASSERT(16478952, u24_mul_k4_p(16702650))
ASSERT(395060, u24_mul_k4_p(98765))
ASSERT(14465536, u24_mul_k5_g(16702650))
ASSERT(8506624, u24_mul_k5_g(98765))
ASSERT(14465536, u24_mul_k5_l(16702650))
ASSERT(8506624, u24_mul_k5_l(98765))
ASSERT(14465536, u24_mul_k5_pu(16702650))
ASSERT(8506624, u24_mul_k5_pu(98765))
ASSERT(149132, u24_mul_k6_g(16702650))
ASSERT(16579686, u24_mul_k6_g(98765))
ASSERT(149132, u24_mul_k6_n(16702650))
ASSERT(16579686, u24_mul_k6_n(98765))
ASSERT(149132, u24_mul_k6_l(16702650))
ASSERT(16579686, u24_mul_k6_l(98765))
ASSERT(298264, u24_mul_k7_g(16702650))
ASSERT(16382156, u24_mul_k7_g(98765))
ASSERT(298264, u24_mul_k7_l(16702650))
ASSERT(16382156, u24_mul_k7_l(98765))
ASSERT(298264, u24_mul_k7_p(16702650))
ASSERT(16382156, u24_mul_k7_p(98765))
ASSERT(16553518, u24_mul_k8_g(16702650))
ASSERT(296295, u24_mul_k8_g(98765))
ASSERT(16553518, u24_mul_k8_l(16702650))
ASSERT(296295, u24_mul_k8_l(98765))
ASSERT(16553518, u24_mul_k8_pu(16702650))
ASSERT(296295, u24_mul_k8_pu(98765))
ASSERT(16031556, u24_mul_k9_g(16702650))
ASSERT(987650, u24_mul_k9_g(98765))
ASSERT(16031556, u24_mul_k9_n(16702650))
ASSERT(987650, u24_mul_k9_n(98765))
ASSERT(16031556, u24_mul_k9_l(16702650))
ASSERT(987650, u24_mul_k9_l(98765))
ASSERT(9320080, u24_mul_k10_g(16702650))
ASSERT(14878920, u24_mul_k10_g(98765))
ASSERT(9320080, u24_mul_k10_l(16702650))
ASSERT(14878920, u24_mul_k10_l(98765))
ASSERT(9320080, u24_mul_k10_p(16702650))
ASSERT(14878920, u24_mul_k10_p(98765))
ASSERT(13382752, u24_mul_k11_g(16702650))
ASSERT(11854640, u24_mul_k11_g(98765))
ASSERT(13382752, u24_mul_k11_l(16702650))
ASSERT(11854640, u24_mul_k11_l(98765))
ASSERT(13382752, u24_mul_k11_pu(16702650))
ASSERT(11854640, u24_mul_k11_pu(98765))
ASSERT(16702650, u24_div_k0_g(16702650))
ASSERT(98765, u24_div_k0_g(98765))
ASSERT(16702650, u24_div_k0_n(16702650))
ASSERT(98765, u24_div_k0_n(98765))
ASSERT(16702650, u24_div_k0_l(16702650))
ASSERT(98765, u24_div_k0_l(98765))
ASSERT(0, u24_div_k1_g(16702650))
ASSERT(0, u24_div_k1_g(98765))
ASSERT(0, u24_div_k1_l(16702650))
ASSERT(0, u24_div_k1_l(98765))
ASSERT(0, u24_div_k1_p(16702650))
ASSERT(0, u24_div_k1_p(98765))
ASSERT(8351325, u24_div_k2_g(16702650))
ASSERT(49382, u24_div_k2_g(98765))
ASSERT(8351325, u24_div_k2_l(16702650))
ASSERT(49382, u24_div_k2_l(98765))
ASSERT(8351325, u24_div_k2_pu(16702650))
ASSERT(49382, u24_div_k2_pu(98765))
ASSERT(4175662, u24_div_k3_g(16702650))
ASSERT(24691, u24_div_k3_g(98765))
ASSERT(4175662, u24_div_k3_n(16702650))
ASSERT(24691, u24_div_k3_n(98765))
ASSERT(4175662, u24_div_k3_l(16702650))
ASSERT(24691, u24_div_k3_l(98765))
ASSERT(65244, u24_div_k4_g(16702650))
ASSERT(385, u24_div_k4_g(98765))
ASSERT(65244, u24_div_k4_l(16702650))
ASSERT(385, u24_div_k4_l(98765))
ASSERT(65244, u24_div_k4_p(16702650))
ASSERT(385, u24_div_k4_p(98765))
ASSERT(0, u24_div_k5_g(16702650))
ASSERT(0, u24_div_k5_g(98765))
ASSERT(0, u24_div_k5_l(16702650))
ASSERT(0, u24_div_k5_l(98765))
ASSERT(0, u24_div_k5_pu(16702650))
ASSERT(0, u24_div_k5_pu(98765))
ASSERT(5567550, u24_div_k6_g(16702650))
ASSERT(32921, u24_div_k6_g(98765))
ASSERT(5567550, u24_div_k6_n(16702650))
ASSERT(32921, u24_div_k6_n(98765))
ASSERT(5567550, u24_div_k6_l(16702650))
ASSERT(32921, u24_div_k6_l(98765))
ASSERT(1670265, u24_div_k7_g(16702650))
ASSERT(9876, u24_div_k7_g(98765))
ASSERT(1670265, u24_div_k7_l(16702650))
ASSERT(9876, u24_div_k7_l(98765))
ASSERT(1670265, u24_div_k7_p(16702650))
ASSERT(9876, u24_div_k7_p(98765))
ASSERT(16702, u24_div_k8_g(16702650))
ASSERT(98, u24_div_k8_g(98765))
ASSERT(16702, u24_div_k8_l(16702650))
ASSERT(98, u24_div_k8_l(98765))
ASSERT(16702, u24_div_k8_pu(16702650))
ASSERT(98, u24_div_k8_pu(98765))
ASSERT(254, u24_div_k9_g(16702650))
ASSERT(1, u24_div_k9_g(98765))
ASSERT(254, u24_div_k9_n(16702650))
ASSERT(1, u24_div_k9_n(98765))
ASSERT(254, u24_div_k9_l(16702650))
ASSERT(1, u24_div_k9_l(98765))
ASSERT(0, u24_mod_k0_g(16702650))
ASSERT(0, u24_mod_k0_g(98765))
ASSERT(0, u24_mod_k0_n(16702650))
ASSERT(0, u24_mod_k0_n(98765))
ASSERT(0, u24_mod_k0_l(16702650))
ASSERT(0, u24_mod_k0_l(98765))
ASSERT(16702650, u24_mod_k1_g(16702650))
ASSERT(98765, u24_mod_k1_g(98765))
ASSERT(16702650, u24_mod_k1_l(16702650))
ASSERT(98765, u24_mod_k1_l(98765))
ASSERT(16702650, u24_mod_k1_p(16702650))
ASSERT(98765, u24_mod_k1_p(98765))
ASSERT(0, u24_mod_k2_g(16702650))
ASSERT(1, u24_mod_k2_g(98765))
ASSERT(0, u24_mod_k2_l(16702650))
ASSERT(1, u24_mod_k2_l(98765))
ASSERT(0, u24_mod_k2_pu(16702650))
ASSERT(1, u24_mod_k2_pu(98765))
ASSERT(2, u24_mod_k3_g(16702650))
ASSERT(1, u24_mod_k3_g(98765))
ASSERT(2, u24_mod_k3_n(16702650))
ASSERT(1, u24_mod_k3_n(98765))
ASSERT(2, u24_mod_k3_l(16702650))
ASSERT(1, u24_mod_k3_l(98765))
ASSERT(2, u24_mod_k4_g(16702650))
ASSERT(5, u24_mod_k4_g(98765))
ASSERT(2, u24_mod_k4_l(16702650))
ASSERT(5, u24_mod_k4_l(98765))
ASSERT(2, u24_mod_k4_p(16702650))
ASSERT(5, u24_mod_k4_p(98765))
ASSERT(186, u24_mod_k5_g(16702650))
ASSERT(205, u24_mod_k5_g(98765))
ASSERT(186, u24_mod_k5_l(16702650))
ASSERT(205, u24_mod_k5_l(98765))
ASSERT(186, u24_mod_k5_pu(16702650))
ASSERT(205, u24_mod_k5_pu(98765))
ASSERT(16702650, u24_mod_k6_g(16702650))
ASSERT(98765, u24_mod_k6_g(98765))
ASSERT(16702650, u24_mod_k6_n(16702650))
ASSERT(98765, u24_mod_k6_n(98765))
ASSERT(16702650, u24_mod_k6_l(16702650))
ASSERT(98765, u24_mod_k6_l(98765))
ASSERT(0, u24_mod_k7_g(16702650))
ASSERT(2, u24_mod_k7_g(98765))
ASSERT(0, u24_mod_k7_l(16702650))
ASSERT(2, u24_mod_k7_l(98765))
ASSERT(0, u24_mod_k7_p(16702650))
ASSERT(2, u24_mod_k7_p(98765))
ASSERT(0, u24_mod_k8_g(16702650))
ASSERT(5, u24_mod_k8_g(98765))
ASSERT(0, u24_mod_k8_l(16702650))
ASSERT(5, u24_mod_k8_l(98765))
ASSERT(0, u24_mod_k8_pu(16702650))
ASSERT(5, u24_mod_k8_pu(98765))
ASSERT(650, u24_mod_k9_g(16702650))
ASSERT(765, u24_mod_k9_g(98765))
ASSERT(650, u24_mod_k9_n(16702650))
ASSERT(765, u24_mod_k9_n(98765))
ASSERT(650, u24_mod_k9_l(16702650))
ASSERT(765, u24_mod_k9_l(98765))
ASSERT(60570, u24_mod_k10_g(16702650))
ASSERT(33245, u24_mod_k10_g(98765))
ASSERT(60570, u24_mod_k10_l(16702650))
ASSERT(33245, u24_mod_k10_l(98765))
ASSERT(60570, u24_mod_k10_p(16702650))
ASSERT(33245, u24_mod_k10_p(98765))
ASSERT(16702650, u24_add_k0_g(16702650))
ASSERT(98765, u24_add_k0_g(98765))
ASSERT(16702650, u24_add_k0_n(16702650))
ASSERT(98765, u24_add_k0_n(98765))
ASSERT(16702650, u24_add_k0_l(16702650))
ASSERT(98765, u24_add_k0_l(98765))
ASSERT(16702651, u24_add_k1_g(16702650))
ASSERT(98766, u24_add_k1_g(98765))
ASSERT(16702651, u24_add_k1_l(16702650))
ASSERT(98766, u24_add_k1_l(98765))
ASSERT(16702651, u24_add_k1_p(16702650))
ASSERT(98766, u24_add_k1_p(98765))
ASSERT(16702649, u24_add_k2_g(16702650))
ASSERT(98764, u24_add_k2_g(98765))
ASSERT(16702649, u24_add_k2_l(16702650))
ASSERT(98764, u24_add_k2_l(98765))
ASSERT(16702649, u24_add_k2_pu(16702650))
ASSERT(98764, u24_add_k2_pu(98765))
ASSERT(16768170, u24_add_k3_g(16702650))
ASSERT(164285, u24_add_k3_g(98765))
ASSERT(16768170, u24_add_k3_n(16702650))
ASSERT(164285, u24_add_k3_n(98765))
ASSERT(16768170, u24_add_k3_l(16702650))
ASSERT(164285, u24_add_k3_l(98765))
ASSERT(16702649, u24_sub_k0_g(16702650))
ASSERT(98764, u24_sub_k0_g(98765))
ASSERT(16702649, u24_sub_k0_n(16702650))
ASSERT(98764, u24_sub_k0_n(98765))
ASSERT(16702649, u24_sub_k0_l(16702650))
ASSERT(98764, u24_sub_k0_l(98765))
ASSERT(16702651, u24_sub_k1_g(16702650))
ASSERT(98766, u24_sub_k1_g(98765))
ASSERT(16702651, u24_sub_k1_l(16702650))
ASSERT(98766, u24_sub_k1_l(98765))
ASSERT(16702651, u24_sub_k1_p(16702650))
ASSERT(98766, u24_sub_k1_p(98765))
ASSERT(16702394, u24_sub_k2_g(16702650))
ASSERT(98509, u24_sub_k2_g(98765))
ASSERT(16702394, u24_sub_k2_l(16702650))
ASSERT(98509, u24_sub_k2_l(98765))
ASSERT(16702394, u24_sub_k2_pu(16702650))
ASSERT(98509, u24_sub_k2_pu(98765))
ASSERT(56496, u24_and_k0_g(16702650))
ASSERT(33216, u24_and_k0_g(98765))
ASSERT(56496, u24_and_k0_n(16702650))
ASSERT(33216, u24_and_k0_n(98765))
ASSERT(56496, u24_and_k0_l(16702650))
ASSERT(33216, u24_and_k0_l(98765))
ASSERT(16702650, u24_and_k1_g(16702650))
ASSERT(98765, u24_and_k1_g(98765))
ASSERT(16702650, u24_and_k1_l(16702650))
ASSERT(98765, u24_and_k1_l(98765))
ASSERT(16702650, u24_and_k1_p(16702650))
ASSERT(98765, u24_and_k1_p(98765))
ASSERT(16702651, u24_or_k0_g(16702650))
ASSERT(98765, u24_or_k0_g(98765))
ASSERT(16702651, u24_or_k0_n(16702650))
ASSERT(98765, u24_or_k0_n(98765))
ASSERT(16702651, u24_or_k0_l(16702650))
ASSERT(98765, u24_or_k0_l(98765))
ASSERT(74565, u24_xor_k0_g(16702650))
ASSERT(16678450, u24_xor_k0_g(98765))
ASSERT(74565, u24_xor_k0_n(16702650))
ASSERT(16678450, u24_xor_k0_n(98765))
ASSERT(74565, u24_xor_k0_l(16702650))
ASSERT(16678450, u24_xor_k0_l(98765))
