/* Signed 32-bit compound assignments x op= y for + - & | ^ * / %,
   by constants (0, 1, -1, powers of two, negative
   constants, others): on banked and access-RAM globals, on locals at
   frame offset 0 and beyond and behind a pointer, with the value unused and
   used; remainders by negative divisors. */
long g_s32;
#pragma udata access fast
near long n_s32;
#pragma udata
/* Each function copies x into one kind of storage, applies one compound assignment there and
   returns the outcome. The end of the name follows the storage: g is g_s32, n is n_s32, l is a
   local, while p and pu reach g_s32 through a pointer. The k number merely counts constants within
   one operator, so k0 multiplies by 0 here but divides by 1 in the div group. Since x is stored
   first, whatever an earlier call left in the globals cannot affect the result. */
long s32_mul_k0_g(long x) { g_s32 = x; g_s32 *= 0; return g_s32; }
long s32_mul_k0_n(long x) { n_s32 = x; n_s32 *= 0; return n_s32; }
/* Declaring the one-byte pad ahead of a is what moves a off the start of the frame. Copying pad to
   n_s32 at the end keeps the byte in use, with the side effect that n_s32 becomes 0. Every
   function ending in _l has this shape, and removing pad would turn it into a different test. */
long s32_mul_k0_l(long x) { unsigned char pad; long a; pad = 0; a = x; a *= 0; n_s32 = pad; return a; }
long s32_mul_k1_g(long x) { g_s32 = x; g_s32 *= 1; return g_s32; }
long s32_mul_k1_l(long x) { unsigned char pad; long a; pad = 0; a = x; a *= 1; n_s32 = pad; return a; }
/* The value of the assignment is dropped and the result is read back from g_s32 by name, so the
   check depends on the write through q really reaching the global. */
long s32_mul_k1_p(long x) { long *q; q = &g_s32; *q = x; *q *= 1; return g_s32; }
/* Multiplying by -1 is a negation over all four bytes: -1234567 becomes 1234567. The most negative
   long has no positive counterpart, so it is not a usable input here. */
long s32_mul_k2_g(long x) { g_s32 = x; g_s32 *= -1; return g_s32; }
long s32_mul_k2_l(long x) { unsigned char pad; long a; pad = 0; a = x; a *= -1; n_s32 = pad; return a; }
/* What is returned is the value of the assignment expression, which C defines as the value of the
   left operand after the store. The _pu functions therefore check that value, whereas the _p
   functions check what ended up in memory. */
long s32_mul_k2_pu(long x) { long *q; q = &g_s32; *q = x; return *q *= -1; }
/* Doubling equals a left shift by one bit across the whole long. For -1234567, 0xFFED2979 becomes
   0xFFDA52F2, which is -2469134; the carry out of byte 0xED has to enter the top byte for it to
   stay 0xFF. */
long s32_mul_k3_g(long x) { g_s32 = x; g_s32 *= 2; return g_s32; }
long s32_mul_k3_n(long x) { n_s32 = x; n_s32 *= 2; return n_s32; }
long s32_mul_k3_l(long x) { unsigned char pad; long a; pad = 0; a = x; a *= 2; n_s32 = pad; return a; }
/* Two bit positions now cross each byte boundary: 0xFFED2979 becomes 0xFFB4A5E4, or -4938268. Byte
   0x79 times 4 is 0x1E4, so 1 is carried into the next byte, turning 0xA4 into 0xA5. */
long s32_mul_k4_g(long x) { g_s32 = x; g_s32 *= 4; return g_s32; }
long s32_mul_k4_l(long x) { unsigned char pad; long a; pad = 0; a = x; a *= 4; n_s32 = pad; return a; }
long s32_mul_k4_p(long x) { long *q; q = &g_s32; *q = x; *q *= 4; return g_s32; }
/* Multiplying by 256 moves each byte up one place and clears the lowest: 0x000F1206 becomes
   0x0F120600, or 252839424. The old top byte is lost, which does no harm to these inputs because
   it holds nothing but copies of the sign. */
long s32_mul_k5_g(long x) { g_s32 = x; g_s32 *= 256; return g_s32; }
long s32_mul_k5_l(long x) { unsigned char pad; long a; pad = 0; a = x; a *= 256; n_s32 = pad; return a; }
long s32_mul_k5_pu(long x) { long *q; q = &g_s32; *q = x; return *q *= 256; }
/* The result is the doubled value negated: -1234567 gives -2469134, then 2469134. Doubling first
   or negating first leads to the same bits. */
long s32_mul_k6_g(long x) { g_s32 = x; g_s32 *= -2; return g_s32; }
long s32_mul_k6_n(long x) { n_s32 = x; n_s32 *= -2; return n_s32; }
long s32_mul_k6_l(long x) { unsigned char pad; long a; pad = 0; a = x; a *= -2; n_s32 = pad; return a; }
/* This is the times 4 result with its sign turned, so the expected values mirror those of
   s32_mul_k4_g: 4938268 and -3950616. */
long s32_mul_k7_g(long x) { g_s32 = x; g_s32 *= -4; return g_s32; }
long s32_mul_k7_l(long x) { unsigned char pad; long a; pad = 0; a = x; a *= -4; n_s32 = pad; return a; }
long s32_mul_k7_p(long x) { long *q; q = &g_s32; *q = x; *q *= -4; return g_s32; }
/* Three is not a power of two, so one shift is not enough; the product equals x plus 2x, for
   example 987654 + 1975308 = 2962962. */
long s32_mul_k8_g(long x) { g_s32 = x; g_s32 *= 3; return g_s32; }
long s32_mul_k8_l(long x) { unsigned char pad; long a; pad = 0; a = x; a *= 3; n_s32 = pad; return a; }
long s32_mul_k8_pu(long x) { long *q; q = &g_s32; *q = x; return *q *= 3; }
/* Ten splits into 8 + 2: for 987654 that is 7901232 + 1975308 = 9876540. */
long s32_mul_k9_g(long x) { g_s32 = x; g_s32 *= 10; return g_s32; }
long s32_mul_k9_n(long x) { n_s32 = x; n_s32 *= 10; return n_s32; }
long s32_mul_k9_l(long x) { unsigned char pad; long a; pad = 0; a = x; a *= 10; n_s32 = pad; return a; }
/* The product -1234567000 still fits in a signed long. With this factor an input beyond 2147483 in
   magnitude would not, so new inputs have to stay within that range. */
long s32_mul_k10_g(long x) { g_s32 = x; g_s32 *= 1000; return g_s32; }
long s32_mul_k10_l(long x) { unsigned char pad; long a; pad = 0; a = x; a *= 1000; n_s32 = pad; return a; }
long s32_mul_k10_p(long x) { long *q; q = &g_s32; *q = x; *q *= 1000; return g_s32; }
/* Here the product outgrows 32 bits and the checks expect its low 32 bits. 987654 * 65520 is
   64711090080, and taking away 15 * 4294967296 leaves 286580640. The constant must also be widened
   as a positive number: its 16-bit pattern read as signed is -16, which would give -15802464. */
long s32_mul_k11_g(long x) { g_s32 = x; g_s32 *= 65520; return g_s32; }
long s32_mul_k11_l(long x) { unsigned char pad; long a; pad = 0; a = x; a *= 65520; n_s32 = pad; return a; }
long s32_mul_k11_pu(long x) { long *q; q = &g_s32; *q = x; return *q *= 65520; }
/* The numbering starts again for division, and the divisors begin at 1 because zero is not a valid
   one. Dividing by 1 must hand x back with its sign intact. */
long s32_div_k0_g(long x) { g_s32 = x; g_s32 /= 1; return g_s32; }
long s32_div_k0_n(long x) { n_s32 = x; n_s32 /= 1; return n_s32; }
long s32_div_k0_l(long x) { unsigned char pad; long a; pad = 0; a = x; a /= 1; n_s32 = pad; return a; }
/* The quotient is the negated dividend, so the expected values equal those of s32_mul_k2_g. As
   there, the most negative long must not be passed, because its quotient would not fit. */
long s32_div_k1_g(long x) { g_s32 = x; g_s32 /= -1; return g_s32; }
long s32_div_k1_l(long x) { unsigned char pad; long a; pad = 0; a = x; a /= -1; n_s32 = pad; return a; }
long s32_div_k1_p(long x) { long *q; q = &g_s32; *q = x; *q /= -1; return g_s32; }
/* The checks want truncation toward zero: -1234567 / 2 is -617283.5 and becomes -617283. An
   arithmetic right shift alone rounds down to -617284, so a shift needs 1 added to a negative
   dividend beforehand: -1234566 shifted by one gives -617283. */
long s32_div_k2_g(long x) { g_s32 = x; g_s32 /= 2; return g_s32; }
long s32_div_k2_l(long x) { unsigned char pad; long a; pad = 0; a = x; a /= 2; n_s32 = pad; return a; }
long s32_div_k2_pu(long x) { long *q; q = &g_s32; *q = x; return *q /= 2; }
/* For a shift by two bits the correction for negative dividends is 3: -1234567 + 3 = -1234564, and
   a quarter of that is -308641. Without it the shift would give -308642. A positive dividend takes
   no correction: 987654 gives 246913. */
long s32_div_k3_g(long x) { g_s32 = x; g_s32 /= 4; return g_s32; }
long s32_div_k3_n(long x) { n_s32 = x; n_s32 /= 4; return n_s32; }
long s32_div_k3_l(long x) { unsigned char pad; long a; pad = 0; a = x; a /= 4; n_s32 = pad; return a; }
/* Dividing by 256 nearly amounts to dropping the low byte, but a negative dividend needs 255 added
   first. -1234567 + 255 = -1234312, which shifts down to -4822, whereas the bare shift yields
   -4823. */
long s32_div_k4_g(long x) { g_s32 = x; g_s32 /= 256; return g_s32; }
long s32_div_k4_l(long x) { unsigned char pad; long a; pad = 0; a = x; a /= 256; n_s32 = pad; return a; }
long s32_div_k4_p(long x) { long *q; q = &g_s32; *q = x; *q /= 256; return g_s32; }
/* Truncation is symmetric about zero, so this is the quotient by 4 with its sign turned: -308641
   becomes 308641, and 246913 becomes -246913. */
long s32_div_k5_g(long x) { g_s32 = x; g_s32 /= -4; return g_s32; }
long s32_div_k5_l(long x) { unsigned char pad; long a; pad = 0; a = x; a /= -4; n_s32 = pad; return a; }
long s32_div_k5_pu(long x) { long *q; q = &g_s32; *q = x; return *q /= -4; }
/* The two inputs cover both outcomes: 987654 is exactly 3 * 329218, while -1234567 leaves a
   remainder of -1 beside the quotient -411522. */
long s32_div_k6_g(long x) { g_s32 = x; g_s32 /= 3; return g_s32; }
long s32_div_k6_n(long x) { n_s32 = x; n_s32 /= 3; return n_s32; }
long s32_div_k6_l(long x) { unsigned char pad; long a; pad = 0; a = x; a /= 3; n_s32 = pad; return a; }
/* Division by 10 removes the last decimal digit whatever its size. -1234567 gives -123456, where
   rounding to nearest would give -123457. */
long s32_div_k7_g(long x) { g_s32 = x; g_s32 /= 10; return g_s32; }
long s32_div_k7_l(long x) { unsigned char pad; long a; pad = 0; a = x; a /= 10; n_s32 = pad; return a; }
long s32_div_k7_p(long x) { long *q; q = &g_s32; *q = x; *q /= 10; return g_s32; }
/* Three decimal digits go: -1234.567 is cut to -1234, not rounded to -1235. */
long s32_div_k8_g(long x) { g_s32 = x; g_s32 /= 1000; return g_s32; }
long s32_div_k8_l(long x) { unsigned char pad; long a; pad = 0; a = x; a /= 1000; n_s32 = pad; return a; }
long s32_div_k8_pu(long x) { long *q; q = &g_s32; *q = x; return *q /= 1000; }
/* The divisor has bit 15 set and must still count as positive. 18 * 65520 = 1179360 is the largest
   multiple within 1234567, hence -18; a divisor of -16 would give 77160 instead. */
long s32_div_k9_g(long x) { g_s32 = x; g_s32 /= 65520; return g_s32; }
long s32_div_k9_n(long x) { n_s32 = x; n_s32 /= 65520; return n_s32; }
long s32_div_k9_l(long x) { unsigned char pad; long a; pad = 0; a = x; a /= 65520; n_s32 = pad; return a; }
/* A remainder by 1 is 0 for either sign. The storage already holds x, so all four of its bytes
   have to be cleared for the check to hold. */
long s32_mod_k0_g(long x) { g_s32 = x; g_s32 %= 1; return g_s32; }
long s32_mod_k0_n(long x) { n_s32 = x; n_s32 %= 1; return n_s32; }
long s32_mod_k0_l(long x) { unsigned char pad; long a; pad = 0; a = x; a %= 1; n_s32 = pad; return a; }
long s32_mod_k1_g(long x) { g_s32 = x; g_s32 %= -1; return g_s32; }
long s32_mod_k1_l(long x) { unsigned char pad; long a; pad = 0; a = x; a %= -1; n_s32 = pad; return a; }
long s32_mod_k1_p(long x) { long *q; q = &g_s32; *q = x; *q %= -1; return g_s32; }
/* The remainder takes the sign of the dividend, so an odd negative number leaves -1. Masking with
   1 alone would give +1 for -1234567, which is why a mask needs a sign correction here. */
long s32_mod_k2_g(long x) { g_s32 = x; g_s32 %= 2; return g_s32; }
long s32_mod_k2_l(long x) { unsigned char pad; long a; pad = 0; a = x; a %= 2; n_s32 = pad; return a; }
long s32_mod_k2_pu(long x) { long *q; q = &g_s32; *q = x; return *q %= 2; }
/* This pairs with the quotient from s32_div_k3_g: -308641 * 4 + -3 = -1234567. Masking -1234567
   with 3 gives 1, and 4 has to be subtracted to reach -3. */
long s32_mod_k3_g(long x) { g_s32 = x; g_s32 %= 4; return g_s32; }
long s32_mod_k3_n(long x) { n_s32 = x; n_s32 %= 4; return n_s32; }
long s32_mod_k3_l(long x) { unsigned char pad; long a; pad = 0; a = x; a %= 4; n_s32 = pad; return a; }
/* Masking with 7 leaves 1 for -1234567, and subtracting 8 gives the expected -7. That correction
   applies only when the masked bits are not zero, since a negative multiple of 8 must give 0 and
   not -8. */
long s32_mod_k4_g(long x) { g_s32 = x; g_s32 %= 8; return g_s32; }
long s32_mod_k4_l(long x) { unsigned char pad; long a; pad = 0; a = x; a %= 8; n_s32 = pad; return a; }
long s32_mod_k4_p(long x) { long *q; q = &g_s32; *q = x; *q %= 8; return g_s32; }
/* The low byte of -1234567 is 0x79, or 121, and 121 - 256 = -135, so the upper three bytes must
   become 0xFF. For 987654 the low byte is 6 and the upper three must be cleared. */
long s32_mod_k5_g(long x) { g_s32 = x; g_s32 %= 256; return g_s32; }
long s32_mod_k5_l(long x) { unsigned char pad; long a; pad = 0; a = x; a %= 256; n_s32 = pad; return a; }
long s32_mod_k5_pu(long x) { long *q; q = &g_s32; *q = x; return *q %= 256; }
/* The sign of the divisor has no influence on a truncating remainder, so the results match those
   for 4. For example 308641 * -4 + -3 = -1234567, and 987654 still leaves +2. */
long s32_mod_k6_g(long x) { g_s32 = x; g_s32 %= -4; return g_s32; }
long s32_mod_k6_n(long x) { n_s32 = x; n_s32 %= -4; return n_s32; }
long s32_mod_k6_l(long x) { unsigned char pad; long a; pad = 0; a = x; a %= -4; n_s32 = pad; return a; }
/* The exact multiple 987654 must leave 0, and -1234567 leaves -1, in line with the quotients in
   s32_div_k6_g. */
long s32_mod_k7_g(long x) { g_s32 = x; g_s32 %= 3; return g_s32; }
long s32_mod_k7_l(long x) { unsigned char pad; long a; pad = 0; a = x; a %= 3; n_s32 = pad; return a; }
long s32_mod_k7_p(long x) { long *q; q = &g_s32; *q = x; *q %= 3; return g_s32; }
/* The remainder is the last decimal digit carrying the sign of the dividend: -7 and 4. */
long s32_mod_k8_g(long x) { g_s32 = x; g_s32 %= 10; return g_s32; }
long s32_mod_k8_l(long x) { unsigned char pad; long a; pad = 0; a = x; a %= 10; n_s32 = pad; return a; }
long s32_mod_k8_pu(long x) { long *q; q = &g_s32; *q = x; return *q %= 10; }
/* The last three decimal digits remain, signed like the dividend: -567 and 654. */
long s32_mod_k9_g(long x) { g_s32 = x; g_s32 %= 1000; return g_s32; }
long s32_mod_k9_n(long x) { n_s32 = x; n_s32 %= 1000; return n_s32; }
long s32_mod_k9_l(long x) { unsigned char pad; long a; pad = 0; a = x; a %= 1000; n_s32 = pad; return a; }
/* -1234567 + 18 * 65520 = -55207. That is below -32768, so the result does not fit in a signed
   16-bit value and its upper half matters. A divisor taken as -16 would leave -7. */
long s32_mod_k10_g(long x) { g_s32 = x; g_s32 %= 65520; return g_s32; }
long s32_mod_k10_l(long x) { unsigned char pad; long a; pad = 0; a = x; a %= 65520; n_s32 = pad; return a; }
long s32_mod_k10_p(long x) { long *q; q = &g_s32; *q = x; *q %= 65520; return g_s32; }
/* Adding zero must leave every byte as it was stored, in each of the three kinds of storage. */
long s32_add_k0_g(long x) { g_s32 = x; g_s32 += 0; return g_s32; }
long s32_add_k0_n(long x) { n_s32 = x; n_s32 += 0; return n_s32; }
long s32_add_k0_l(long x) { unsigned char pad; long a; pad = 0; a = x; a += 0; n_s32 = pad; return a; }
long s32_add_k1_g(long x) { g_s32 = x; g_s32 += 1; return g_s32; }
long s32_add_k1_l(long x) { unsigned char pad; long a; pad = 0; a = x; a += 1; n_s32 = pad; return a; }
long s32_add_k1_p(long x) { long *q; q = &g_s32; *q = x; *q += 1; return g_s32; }
/* The constant has to be extended to 0xFFFFFFFF before it is added. The effect is a decrement,
   with the same expected values as s32_sub_k0_g: -1234568 and 987653. */
long s32_add_k2_g(long x) { g_s32 = x; g_s32 += -1; return g_s32; }
long s32_add_k2_l(long x) { unsigned char pad; long a; pad = 0; a = x; a += -1; n_s32 = pad; return a; }
long s32_add_k2_pu(long x) { long *q; q = &g_s32; *q = x; return *q += -1; }
/* The constant is added as +65520: -1234567 + 65520 = -1169047. Taken as the signed 16-bit value
   -16 it would give -1234583. */
long s32_add_k3_g(long x) { g_s32 = x; g_s32 += 65520; return g_s32; }
long s32_add_k3_n(long x) { n_s32 = x; n_s32 += 65520; return n_s32; }
long s32_add_k3_l(long x) { unsigned char pad; long a; pad = 0; a = x; a += 65520; n_s32 = pad; return a; }
long s32_sub_k0_g(long x) { g_s32 = x; g_s32 -= 1; return g_s32; }
long s32_sub_k0_n(long x) { n_s32 = x; n_s32 -= 1; return n_s32; }
long s32_sub_k0_l(long x) { unsigned char pad; long a; pad = 0; a = x; a -= 1; n_s32 = pad; return a; }
/* Subtracting -1 is an increment, so the results equal those of s32_add_k1_g: -1234566 and 987655. */
long s32_sub_k1_g(long x) { g_s32 = x; g_s32 -= -1; return g_s32; }
long s32_sub_k1_l(long x) { unsigned char pad; long a; pad = 0; a = x; a -= -1; n_s32 = pad; return a; }
long s32_sub_k1_p(long x) { long *q; q = &g_s32; *q = x; *q -= -1; return g_s32; }
/* The low byte of 256 is zero, so the subtraction starts at the second byte and leaves the lowest
   alone: 0x0F1206 becomes 0x0F1106, which is 987398. */
long s32_sub_k2_g(long x) { g_s32 = x; g_s32 -= 256; return g_s32; }
long s32_sub_k2_l(long x) { unsigned char pad; long a; pad = 0; a = x; a -= 256; n_s32 = pad; return a; }
long s32_sub_k2_pu(long x) { long *q; q = &g_s32; *q = x; return *q -= 256; }
/* The mask is 0x0000FFF0, so it clears the low four bits and also the whole upper half. 0xFFED2979
   becomes 0x2970, or 10608. With the mask's sign extended, the upper half would survive and the
   result would be -1234576. */
long s32_and_k0_g(long x) { g_s32 = x; g_s32 &= 65520; return g_s32; }
long s32_and_k0_n(long x) { n_s32 = x; n_s32 &= 65520; return n_s32; }
long s32_and_k0_l(long x) { unsigned char pad; long a; pad = 0; a = x; a &= 65520; n_s32 = pad; return a; }
/* A mask of -1 has all 32 bits set and keeps x whole. If its upper half were filled with zeros,
   -1234567 would shrink to 0x2979, which is 10617. */
long s32_and_k1_g(long x) { g_s32 = x; g_s32 &= -1; return g_s32; }
long s32_and_k1_l(long x) { unsigned char pad; long a; pad = 0; a = x; a &= -1; n_s32 = pad; return a; }
long s32_and_k1_p(long x) { long *q; q = &g_s32; *q = x; *q &= -1; return g_s32; }
/* The constant is 0x00008001, so it sets bits 15 and 0 and leaves the upper half untouched:
   0x0F1206 becomes 0x0F9207, or 1020423. Extending its sign would set all the upper bits too. */
long s32_or_k0_g(long x) { g_s32 = x; g_s32 |= 32769; return g_s32; }
long s32_or_k0_n(long x) { n_s32 = x; n_s32 |= 32769; return n_s32; }
long s32_or_k0_l(long x) { unsigned char pad; long a; pad = 0; a = x; a |= 32769; n_s32 = pad; return a; }
/* Flipping all 32 bits gives -x - 1 in two's complement: -1234567 becomes 1234566 and 987654
   becomes -987655. */
long s32_xor_k0_g(long x) { g_s32 = x; g_s32 ^= -1; return g_s32; }
long s32_xor_k0_n(long x) { n_s32 = x; n_s32 ^= -1; return n_s32; }
long s32_xor_k0_l(long x) { unsigned char pad; long a; pad = 0; a = x; a ^= -1; n_s32 = pad; return a; }
/* Each check names the expected value first and the call second, and every function is run with
   one negative and one positive input. The functions sharing an operator and a k number expect the
   same pair of values, so a failure in just one of them points to its kind of storage and not to
   the arithmetic. */
ASSERT(0, s32_mul_k0_g(-1234567))
ASSERT(0, s32_mul_k0_g(987654))
ASSERT(0, s32_mul_k0_n(-1234567))
ASSERT(0, s32_mul_k0_n(987654))
ASSERT(0, s32_mul_k0_l(-1234567))
ASSERT(0, s32_mul_k0_l(987654))
ASSERT(-1234567, s32_mul_k1_g(-1234567))
ASSERT(987654, s32_mul_k1_g(987654))
ASSERT(-1234567, s32_mul_k1_l(-1234567))
ASSERT(987654, s32_mul_k1_l(987654))
ASSERT(-1234567, s32_mul_k1_p(-1234567))
ASSERT(987654, s32_mul_k1_p(987654))
ASSERT(1234567, s32_mul_k2_g(-1234567))
ASSERT(-987654, s32_mul_k2_g(987654))
ASSERT(1234567, s32_mul_k2_l(-1234567))
ASSERT(-987654, s32_mul_k2_l(987654))
ASSERT(1234567, s32_mul_k2_pu(-1234567))
ASSERT(-987654, s32_mul_k2_pu(987654))
ASSERT(-2469134, s32_mul_k3_g(-1234567))
ASSERT(1975308, s32_mul_k3_g(987654))
ASSERT(-2469134, s32_mul_k3_n(-1234567))
ASSERT(1975308, s32_mul_k3_n(987654))
ASSERT(-2469134, s32_mul_k3_l(-1234567))
ASSERT(1975308, s32_mul_k3_l(987654))
ASSERT(-4938268, s32_mul_k4_g(-1234567))
ASSERT(3950616, s32_mul_k4_g(987654))
ASSERT(-4938268, s32_mul_k4_l(-1234567))
ASSERT(3950616, s32_mul_k4_l(987654))
ASSERT(-4938268, s32_mul_k4_p(-1234567))
ASSERT(3950616, s32_mul_k4_p(987654))
ASSERT(-316049152, s32_mul_k5_g(-1234567))
ASSERT(252839424, s32_mul_k5_g(987654))
ASSERT(-316049152, s32_mul_k5_l(-1234567))
ASSERT(252839424, s32_mul_k5_l(987654))
ASSERT(-316049152, s32_mul_k5_pu(-1234567))
ASSERT(252839424, s32_mul_k5_pu(987654))
ASSERT(2469134, s32_mul_k6_g(-1234567))
ASSERT(-1975308, s32_mul_k6_g(987654))
ASSERT(2469134, s32_mul_k6_n(-1234567))
ASSERT(-1975308, s32_mul_k6_n(987654))
ASSERT(2469134, s32_mul_k6_l(-1234567))
ASSERT(-1975308, s32_mul_k6_l(987654))
ASSERT(4938268, s32_mul_k7_g(-1234567))
ASSERT(-3950616, s32_mul_k7_g(987654))
ASSERT(4938268, s32_mul_k7_l(-1234567))
ASSERT(-3950616, s32_mul_k7_l(987654))
ASSERT(4938268, s32_mul_k7_p(-1234567))
ASSERT(-3950616, s32_mul_k7_p(987654))
ASSERT(-3703701, s32_mul_k8_g(-1234567))
ASSERT(2962962, s32_mul_k8_g(987654))
ASSERT(-3703701, s32_mul_k8_l(-1234567))
ASSERT(2962962, s32_mul_k8_l(987654))
ASSERT(-3703701, s32_mul_k8_pu(-1234567))
ASSERT(2962962, s32_mul_k8_pu(987654))
ASSERT(-12345670, s32_mul_k9_g(-1234567))
ASSERT(9876540, s32_mul_k9_g(987654))
ASSERT(-12345670, s32_mul_k9_n(-1234567))
ASSERT(9876540, s32_mul_k9_n(987654))
ASSERT(-12345670, s32_mul_k9_l(-1234567))
ASSERT(9876540, s32_mul_k9_l(987654))
ASSERT(-1234567000, s32_mul_k10_g(-1234567))
ASSERT(987654000, s32_mul_k10_g(987654))
ASSERT(-1234567000, s32_mul_k10_l(-1234567))
ASSERT(987654000, s32_mul_k10_l(987654))
ASSERT(-1234567000, s32_mul_k10_p(-1234567))
ASSERT(987654000, s32_mul_k10_p(987654))
ASSERT(715548784, s32_mul_k11_g(-1234567))
ASSERT(286580640, s32_mul_k11_g(987654))
ASSERT(715548784, s32_mul_k11_l(-1234567))
ASSERT(286580640, s32_mul_k11_l(987654))
ASSERT(715548784, s32_mul_k11_pu(-1234567))
ASSERT(286580640, s32_mul_k11_pu(987654))
ASSERT(-1234567, s32_div_k0_g(-1234567))
ASSERT(987654, s32_div_k0_g(987654))
ASSERT(-1234567, s32_div_k0_n(-1234567))
ASSERT(987654, s32_div_k0_n(987654))
ASSERT(-1234567, s32_div_k0_l(-1234567))
ASSERT(987654, s32_div_k0_l(987654))
ASSERT(1234567, s32_div_k1_g(-1234567))
ASSERT(-987654, s32_div_k1_g(987654))
ASSERT(1234567, s32_div_k1_l(-1234567))
ASSERT(-987654, s32_div_k1_l(987654))
ASSERT(1234567, s32_div_k1_p(-1234567))
ASSERT(-987654, s32_div_k1_p(987654))
ASSERT(-617283, s32_div_k2_g(-1234567))
ASSERT(493827, s32_div_k2_g(987654))
ASSERT(-617283, s32_div_k2_l(-1234567))
ASSERT(493827, s32_div_k2_l(987654))
ASSERT(-617283, s32_div_k2_pu(-1234567))
ASSERT(493827, s32_div_k2_pu(987654))
ASSERT(-308641, s32_div_k3_g(-1234567))
ASSERT(246913, s32_div_k3_g(987654))
ASSERT(-308641, s32_div_k3_n(-1234567))
ASSERT(246913, s32_div_k3_n(987654))
ASSERT(-308641, s32_div_k3_l(-1234567))
ASSERT(246913, s32_div_k3_l(987654))
ASSERT(-4822, s32_div_k4_g(-1234567))
ASSERT(3858, s32_div_k4_g(987654))
ASSERT(-4822, s32_div_k4_l(-1234567))
ASSERT(3858, s32_div_k4_l(987654))
ASSERT(-4822, s32_div_k4_p(-1234567))
ASSERT(3858, s32_div_k4_p(987654))
ASSERT(308641, s32_div_k5_g(-1234567))
ASSERT(-246913, s32_div_k5_g(987654))
ASSERT(308641, s32_div_k5_l(-1234567))
ASSERT(-246913, s32_div_k5_l(987654))
ASSERT(308641, s32_div_k5_pu(-1234567))
ASSERT(-246913, s32_div_k5_pu(987654))
ASSERT(-411522, s32_div_k6_g(-1234567))
ASSERT(329218, s32_div_k6_g(987654))
ASSERT(-411522, s32_div_k6_n(-1234567))
ASSERT(329218, s32_div_k6_n(987654))
ASSERT(-411522, s32_div_k6_l(-1234567))
ASSERT(329218, s32_div_k6_l(987654))
ASSERT(-123456, s32_div_k7_g(-1234567))
ASSERT(98765, s32_div_k7_g(987654))
ASSERT(-123456, s32_div_k7_l(-1234567))
ASSERT(98765, s32_div_k7_l(987654))
ASSERT(-123456, s32_div_k7_p(-1234567))
ASSERT(98765, s32_div_k7_p(987654))
ASSERT(-1234, s32_div_k8_g(-1234567))
ASSERT(987, s32_div_k8_g(987654))
ASSERT(-1234, s32_div_k8_l(-1234567))
ASSERT(987, s32_div_k8_l(987654))
ASSERT(-1234, s32_div_k8_pu(-1234567))
ASSERT(987, s32_div_k8_pu(987654))
ASSERT(-18, s32_div_k9_g(-1234567))
ASSERT(15, s32_div_k9_g(987654))
ASSERT(-18, s32_div_k9_n(-1234567))
ASSERT(15, s32_div_k9_n(987654))
ASSERT(-18, s32_div_k9_l(-1234567))
ASSERT(15, s32_div_k9_l(987654))
ASSERT(0, s32_mod_k0_g(-1234567))
ASSERT(0, s32_mod_k0_g(987654))
ASSERT(0, s32_mod_k0_n(-1234567))
ASSERT(0, s32_mod_k0_n(987654))
ASSERT(0, s32_mod_k0_l(-1234567))
ASSERT(0, s32_mod_k0_l(987654))
ASSERT(0, s32_mod_k1_g(-1234567))
ASSERT(0, s32_mod_k1_g(987654))
ASSERT(0, s32_mod_k1_l(-1234567))
ASSERT(0, s32_mod_k1_l(987654))
ASSERT(0, s32_mod_k1_p(-1234567))
ASSERT(0, s32_mod_k1_p(987654))
ASSERT(-1, s32_mod_k2_g(-1234567))
ASSERT(0, s32_mod_k2_g(987654))
ASSERT(-1, s32_mod_k2_l(-1234567))
ASSERT(0, s32_mod_k2_l(987654))
ASSERT(-1, s32_mod_k2_pu(-1234567))
ASSERT(0, s32_mod_k2_pu(987654))
ASSERT(-3, s32_mod_k3_g(-1234567))
ASSERT(2, s32_mod_k3_g(987654))
ASSERT(-3, s32_mod_k3_n(-1234567))
ASSERT(2, s32_mod_k3_n(987654))
ASSERT(-3, s32_mod_k3_l(-1234567))
ASSERT(2, s32_mod_k3_l(987654))
ASSERT(-7, s32_mod_k4_g(-1234567))
ASSERT(6, s32_mod_k4_g(987654))
ASSERT(-7, s32_mod_k4_l(-1234567))
ASSERT(6, s32_mod_k4_l(987654))
ASSERT(-7, s32_mod_k4_p(-1234567))
ASSERT(6, s32_mod_k4_p(987654))
ASSERT(-135, s32_mod_k5_g(-1234567))
ASSERT(6, s32_mod_k5_g(987654))
ASSERT(-135, s32_mod_k5_l(-1234567))
ASSERT(6, s32_mod_k5_l(987654))
ASSERT(-135, s32_mod_k5_pu(-1234567))
ASSERT(6, s32_mod_k5_pu(987654))
ASSERT(-3, s32_mod_k6_g(-1234567))
ASSERT(2, s32_mod_k6_g(987654))
ASSERT(-3, s32_mod_k6_n(-1234567))
ASSERT(2, s32_mod_k6_n(987654))
ASSERT(-3, s32_mod_k6_l(-1234567))
ASSERT(2, s32_mod_k6_l(987654))
ASSERT(-1, s32_mod_k7_g(-1234567))
ASSERT(0, s32_mod_k7_g(987654))
ASSERT(-1, s32_mod_k7_l(-1234567))
ASSERT(0, s32_mod_k7_l(987654))
ASSERT(-1, s32_mod_k7_p(-1234567))
ASSERT(0, s32_mod_k7_p(987654))
ASSERT(-7, s32_mod_k8_g(-1234567))
ASSERT(4, s32_mod_k8_g(987654))
ASSERT(-7, s32_mod_k8_l(-1234567))
ASSERT(4, s32_mod_k8_l(987654))
ASSERT(-7, s32_mod_k8_pu(-1234567))
ASSERT(4, s32_mod_k8_pu(987654))
ASSERT(-567, s32_mod_k9_g(-1234567))
ASSERT(654, s32_mod_k9_g(987654))
ASSERT(-567, s32_mod_k9_n(-1234567))
ASSERT(654, s32_mod_k9_n(987654))
ASSERT(-567, s32_mod_k9_l(-1234567))
ASSERT(654, s32_mod_k9_l(987654))
ASSERT(-55207, s32_mod_k10_g(-1234567))
ASSERT(4854, s32_mod_k10_g(987654))
ASSERT(-55207, s32_mod_k10_l(-1234567))
ASSERT(4854, s32_mod_k10_l(987654))
ASSERT(-55207, s32_mod_k10_p(-1234567))
ASSERT(4854, s32_mod_k10_p(987654))
ASSERT(-1234567, s32_add_k0_g(-1234567))
ASSERT(987654, s32_add_k0_g(987654))
ASSERT(-1234567, s32_add_k0_n(-1234567))
ASSERT(987654, s32_add_k0_n(987654))
ASSERT(-1234567, s32_add_k0_l(-1234567))
ASSERT(987654, s32_add_k0_l(987654))
ASSERT(-1234566, s32_add_k1_g(-1234567))
ASSERT(987655, s32_add_k1_g(987654))
ASSERT(-1234566, s32_add_k1_l(-1234567))
ASSERT(987655, s32_add_k1_l(987654))
ASSERT(-1234566, s32_add_k1_p(-1234567))
ASSERT(987655, s32_add_k1_p(987654))
ASSERT(-1234568, s32_add_k2_g(-1234567))
ASSERT(987653, s32_add_k2_g(987654))
ASSERT(-1234568, s32_add_k2_l(-1234567))
ASSERT(987653, s32_add_k2_l(987654))
ASSERT(-1234568, s32_add_k2_pu(-1234567))
ASSERT(987653, s32_add_k2_pu(987654))
ASSERT(-1169047, s32_add_k3_g(-1234567))
ASSERT(1053174, s32_add_k3_g(987654))
ASSERT(-1169047, s32_add_k3_n(-1234567))
ASSERT(1053174, s32_add_k3_n(987654))
ASSERT(-1169047, s32_add_k3_l(-1234567))
ASSERT(1053174, s32_add_k3_l(987654))
ASSERT(-1234568, s32_sub_k0_g(-1234567))
ASSERT(987653, s32_sub_k0_g(987654))
ASSERT(-1234568, s32_sub_k0_n(-1234567))
ASSERT(987653, s32_sub_k0_n(987654))
ASSERT(-1234568, s32_sub_k0_l(-1234567))
ASSERT(987653, s32_sub_k0_l(987654))
ASSERT(-1234566, s32_sub_k1_g(-1234567))
ASSERT(987655, s32_sub_k1_g(987654))
ASSERT(-1234566, s32_sub_k1_l(-1234567))
ASSERT(987655, s32_sub_k1_l(987654))
ASSERT(-1234566, s32_sub_k1_p(-1234567))
ASSERT(987655, s32_sub_k1_p(987654))
ASSERT(-1234823, s32_sub_k2_g(-1234567))
ASSERT(987398, s32_sub_k2_g(987654))
ASSERT(-1234823, s32_sub_k2_l(-1234567))
ASSERT(987398, s32_sub_k2_l(987654))
ASSERT(-1234823, s32_sub_k2_pu(-1234567))
ASSERT(987398, s32_sub_k2_pu(987654))
ASSERT(10608, s32_and_k0_g(-1234567))
ASSERT(4608, s32_and_k0_g(987654))
ASSERT(10608, s32_and_k0_n(-1234567))
ASSERT(4608, s32_and_k0_n(987654))
ASSERT(10608, s32_and_k0_l(-1234567))
ASSERT(4608, s32_and_k0_l(987654))
ASSERT(-1234567, s32_and_k1_g(-1234567))
ASSERT(987654, s32_and_k1_g(987654))
ASSERT(-1234567, s32_and_k1_l(-1234567))
ASSERT(987654, s32_and_k1_l(987654))
ASSERT(-1234567, s32_and_k1_p(-1234567))
ASSERT(987654, s32_and_k1_p(987654))
ASSERT(-1201799, s32_or_k0_g(-1234567))
ASSERT(1020423, s32_or_k0_g(987654))
ASSERT(-1201799, s32_or_k0_n(-1234567))
ASSERT(1020423, s32_or_k0_n(987654))
ASSERT(-1201799, s32_or_k0_l(-1234567))
ASSERT(1020423, s32_or_k0_l(987654))
ASSERT(1234566, s32_xor_k0_g(-1234567))
ASSERT(-987655, s32_xor_k0_g(987654))
ASSERT(1234566, s32_xor_k0_n(-1234567))
ASSERT(-987655, s32_xor_k0_n(987654))
ASSERT(1234566, s32_xor_k0_l(-1234567))
ASSERT(-987655, s32_xor_k0_l(987654))
