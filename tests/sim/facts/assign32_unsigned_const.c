/* Unsigned 32-bit compound assignments x op= y for + - & | ^ * / %,
   by constants (0, 1, -1, powers of two, negative
   constants, others): on banked and access-RAM globals, on locals at
   frame offset 0 and beyond and behind a pointer, with the value unused and
   used; remainders by negative divisors. */
unsigned long g_u32;
#pragma udata access fast
near unsigned long n_u32;
#pragma udata
/* The name ending gives the operand: _g is g_u32, _n is n_u32, _l a local, _p a pointer with the
   result read back from g_u32, _pu a pointer with the value of the assignment itself returned. The
   number after k only counts constants within one operator, so k0 is 0 here but 1 for division.
   Storing x first makes each call independent of what earlier calls left in the globals. */
unsigned long u32_mul_k0_g(unsigned long x) { g_u32 = x; g_u32 *= 0; return g_u32; }
unsigned long u32_mul_k0_n(unsigned long x) { n_u32 = x; n_u32 *= 0; return n_u32; }
/* The one-byte pad is declared ahead of a, so a need not sit at the start of the frame. Copying
   pad to n_u32 gives it a use and leaves n_u32 at 0, and a must survive that store because it is
   returned afterwards. */
unsigned long u32_mul_k0_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a *= 0; n_u32 = pad; return a; }
/* Multiplying by 1 must leave all 32 bits as they were, so this may reduce to no arithmetic at
   all, but the stored value still has to be x. */
unsigned long u32_mul_k1_g(unsigned long x) { g_u32 = x; g_u32 *= 1; return g_u32; }
unsigned long u32_mul_k1_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a *= 1; n_u32 = pad; return a; }
/* The product is written through q but read back by name, so the result is right only if the store
   through the pointer reached g_u32 before the return reads it. */
unsigned long u32_mul_k1_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q *= 1; return g_u32; }
/* The constant -1 is an int that converts to 4294967295, and multiplying by that modulo 2^32
   negates x. For 987654 the result is 4293979642, the same bits as -987654. Widening -1 with zeros
   instead of its sign would give a different product. */
unsigned long u32_mul_k2_g(unsigned long x) { g_u32 = x; g_u32 *= -1; return g_u32; }
unsigned long u32_mul_k2_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a *= -1; n_u32 = pad; return a; }
/* Returns the value of the compound assignment directly, without reading g_u32 again. That value
   is the one stored after conversion to unsigned long, so it must match what the other forms
   return. */
unsigned long u32_mul_k2_pu(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; return *q *= -1; }
/* Doubling has to carry through all four bytes and drop the bit that leaves the top: 0xFEDCBA98
   becomes 0xFDB97530, written as -38177488 in the checks. */
unsigned long u32_mul_k3_g(unsigned long x) { g_u32 = x; g_u32 *= 2; return g_u32; }
unsigned long u32_mul_k3_n(unsigned long x) { n_u32 = x; n_u32 *= 2; return n_u32; }
unsigned long u32_mul_k3_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a *= 2; n_u32 = pad; return a; }
/* Equal to a left shift by two, with the top two bits lost. 987654 gives 3950616 without overflow,
   while 4275878552 wraps. */
unsigned long u32_mul_k4_g(unsigned long x) { g_u32 = x; g_u32 *= 4; return g_u32; }
unsigned long u32_mul_k4_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a *= 4; n_u32 = pad; return a; }
unsigned long u32_mul_k4_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q *= 4; return g_u32; }
/* Multiplying by 256 moves each byte up one place, clears the lowest and discards the highest:
   0xFEDCBA98 becomes 0xDCBA9800. If done as byte moves in place, the copying must start at the top
   so that no byte is overwritten before it is read. */
unsigned long u32_mul_k5_g(unsigned long x) { g_u32 = x; g_u32 *= 256; return g_u32; }
unsigned long u32_mul_k5_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a *= 256; n_u32 = pad; return a; }
unsigned long u32_mul_k5_pu(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; return *q *= 256; }
/* The constant converts to 4294967294, so the result is twice x, negated modulo 2^32. For 987654
   that is 1975308 and then -1975308 as a bit pattern. */
unsigned long u32_mul_k6_g(unsigned long x) { g_u32 = x; g_u32 *= -2; return g_u32; }
unsigned long u32_mul_k6_n(unsigned long x) { n_u32 = x; n_u32 *= -2; return n_u32; }
unsigned long u32_mul_k6_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a *= -2; n_u32 = pad; return a; }
/* Same idea as the factor -2 but with a shift of two: 4 * 987654 is 3950616, and negating it gives
   the bits of -3950616. The order of shifting and negating does not matter modulo 2^32. */
unsigned long u32_mul_k7_g(unsigned long x) { g_u32 = x; g_u32 *= -4; return g_u32; }
unsigned long u32_mul_k7_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a *= -4; n_u32 = pad; return a; }
unsigned long u32_mul_k7_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q *= -4; return g_u32; }
/* Not a power of two, so a shift alone is not enough; x plus 2x gives the same answer. 987654
   becomes 2962962. A version that adds in place must keep the original x until the sum is done. */
unsigned long u32_mul_k8_g(unsigned long x) { g_u32 = x; g_u32 *= 3; return g_u32; }
unsigned long u32_mul_k8_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a *= 3; n_u32 = pad; return a; }
unsigned long u32_mul_k8_pu(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; return *q *= 3; }
/* Ten is 8 + 2, so the product can be formed from two shifted copies of x or by a general
   multiply. Either way it is kept modulo 2^32, as with 4275878552, whose product is the bit
   pattern of -190887440. */
unsigned long u32_mul_k9_g(unsigned long x) { g_u32 = x; g_u32 *= 10; return g_u32; }
unsigned long u32_mul_k9_n(unsigned long x) { n_u32 = x; n_u32 *= 10; return n_u32; }
unsigned long u32_mul_k9_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a *= 10; n_u32 = pad; return a; }
/* The first factor here that needs two nonzero bytes (0x3E8), so partial products from both must
   be added at the right byte offsets. 987654 gives 987654000, which still fits in 32 bits; the
   other input wraps. */
unsigned long u32_mul_k10_g(unsigned long x) { g_u32 = x; g_u32 *= 1000; return g_u32; }
unsigned long u32_mul_k10_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a *= 1000; n_u32 = pad; return a; }
unsigned long u32_mul_k10_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q *= 1000; return g_u32; }
/* 65520 is 0xFFF0, too big for a signed 16-bit int, so where int has 16 bits the constant has type
   long and stays positive. Taken as -16 it would turn 987654 into -15802464 instead of 286580640. */
unsigned long u32_mul_k11_g(unsigned long x) { g_u32 = x; g_u32 *= 65520; return g_u32; }
unsigned long u32_mul_k11_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a *= 65520; n_u32 = pad; return a; }
unsigned long u32_mul_k11_pu(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; return *q *= 65520; }
/* The divisors start at 1 because division by zero is undefined in C. Dividing by 1 must return x
   with its top bit intact. */
unsigned long u32_div_k0_g(unsigned long x) { g_u32 = x; g_u32 /= 1; return g_u32; }
unsigned long u32_div_k0_n(unsigned long x) { n_u32 = x; n_u32 /= 1; return n_u32; }
unsigned long u32_div_k0_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a /= 1; n_u32 = pad; return a; }
/* The divisor converts to 4294967295, so the quotient is 0 for every x except 4294967295 itself,
   which gives 1. Treating this as a signed division would negate x instead. */
unsigned long u32_div_k1_g(unsigned long x) { g_u32 = x; g_u32 /= -1; return g_u32; }
unsigned long u32_div_k1_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a /= -1; n_u32 = pad; return a; }
/* The quotient 0 must overwrite all four bytes behind q, since g_u32 held x just before. */
unsigned long u32_div_k1_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q /= -1; return g_u32; }
/* An unsigned halving shifts a zero into bit 31: 4275878552 gives 2137939276. A shift that copies
   the sign bit would give -9544372. */
unsigned long u32_div_k2_g(unsigned long x) { g_u32 = x; g_u32 /= 2; return g_u32; }
unsigned long u32_div_k2_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a /= 2; n_u32 = pad; return a; }
unsigned long u32_div_k2_pu(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; return *q /= 2; }
/* Shifting right by two drops the remainder: 987654 is 4 * 246913 + 2, and the 2 is lost. No
   rounding adjustment is needed, as it would be for negative signed values. */
unsigned long u32_div_k3_g(unsigned long x) { g_u32 = x; g_u32 /= 4; return g_u32; }
unsigned long u32_div_k3_n(unsigned long x) { n_u32 = x; n_u32 /= 4; return n_u32; }
unsigned long u32_div_k3_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a /= 4; n_u32 = pad; return a; }
/* Drops the low byte and moves the others down, with zero entering at the top: 0xFEDCBA98 becomes
   0x00FEDCBA, which is 16702650. */
unsigned long u32_div_k4_g(unsigned long x) { g_u32 = x; g_u32 /= 256; return g_u32; }
unsigned long u32_div_k4_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a /= 256; n_u32 = pad; return a; }
unsigned long u32_div_k4_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q /= 256; return g_u32; }
/* The divisor is 4294967292 after conversion, not a power of two, so this cannot become a shift
   followed by a negation. The quotient is 1 from 4294967292 upwards and 0 below, hence 0 for both
   sample inputs. */
unsigned long u32_div_k5_g(unsigned long x) { g_u32 = x; g_u32 /= -4; return g_u32; }
unsigned long u32_div_k5_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a /= -4; n_u32 = pad; return a; }
unsigned long u32_div_k5_pu(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; return *q /= -4; }
/* 987654 divides exactly into 329218, while 4275878552 leaves 2 and gives 1425292850. A signed
   divide would read the second input as negative and yield -6362914. */
unsigned long u32_div_k6_g(unsigned long x) { g_u32 = x; g_u32 /= 3; return g_u32; }
unsigned long u32_div_k6_n(unsigned long x) { n_u32 = x; n_u32 /= 3; return n_u32; }
unsigned long u32_div_k6_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a /= 3; n_u32 = pad; return a; }
/* The quotient is truncated: 987654 gives 98765 and the remaining 4 is discarded. The u32_mod_k8
   functions check that remainder for the same inputs. */
unsigned long u32_div_k7_g(unsigned long x) { g_u32 = x; g_u32 /= 10; return g_u32; }
unsigned long u32_div_k7_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a /= 10; n_u32 = pad; return a; }
unsigned long u32_div_k7_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q /= 10; return g_u32; }
/* 4275878552 splits into 4275878 and a remainder of 552, so both the quotient here and the
   remainder in u32_mod_k9 can be read off the decimal digits. */
unsigned long u32_div_k8_g(unsigned long x) { g_u32 = x; g_u32 /= 1000; return g_u32; }
unsigned long u32_div_k8_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a /= 1000; n_u32 = pad; return a; }
unsigned long u32_div_k8_pu(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; return *q /= 1000; }
/* The divisor must be widened with zeros. 15 * 65520 is 982800, so 987654 gives 15; sign extension
   would make the divisor 4294967280 and the quotient 0. */
unsigned long u32_div_k9_g(unsigned long x) { g_u32 = x; g_u32 /= 65520; return g_u32; }
unsigned long u32_div_k9_n(unsigned long x) { n_u32 = x; n_u32 /= 65520; return n_u32; }
unsigned long u32_div_k9_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a /= 65520; n_u32 = pad; return a; }
/* A remainder must be smaller than its divisor, so modulo 1 leaves only 0, and the x stored just
   before has to be cleared in every byte. */
unsigned long u32_mod_k0_g(unsigned long x) { g_u32 = x; g_u32 %= 1; return g_u32; }
unsigned long u32_mod_k0_n(unsigned long x) { n_u32 = x; n_u32 %= 1; return n_u32; }
unsigned long u32_mod_k0_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a %= 1; n_u32 = pad; return a; }
/* Modulo 4294967295 leaves x unchanged unless x equals that value, which gives 0. A signed
   remainder by -1 would be 0 for both sample inputs, so the conversion to unsigned decides the
   result. */
unsigned long u32_mod_k1_g(unsigned long x) { g_u32 = x; g_u32 %= -1; return g_u32; }
unsigned long u32_mod_k1_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a %= -1; n_u32 = pad; return a; }
unsigned long u32_mod_k1_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q %= -1; return g_u32; }
/* Only bit 0 survives, the same as x & 1. Both sample inputs are even, so 0 is expected for each. */
unsigned long u32_mod_k2_g(unsigned long x) { g_u32 = x; g_u32 %= 2; return g_u32; }
unsigned long u32_mod_k2_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a %= 2; n_u32 = pad; return a; }
unsigned long u32_mod_k2_pu(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; return *q %= 2; }
/* Keeps the low two bits, as x & 3 does: 987654 ends in the byte 0x06, which leaves 2, and
   4275878552 ends in 0x98, which leaves 0. */
unsigned long u32_mod_k3_g(unsigned long x) { g_u32 = x; g_u32 %= 4; return g_u32; }
unsigned long u32_mod_k3_n(unsigned long x) { n_u32 = x; n_u32 %= 4; return n_u32; }
unsigned long u32_mod_k3_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a %= 4; n_u32 = pad; return a; }
/* Keeps the low three bits, as x & 7 does. The ending 0x06 gives 6, where modulo 4 gave 2, so the
   two mask widths can be told apart. */
unsigned long u32_mod_k4_g(unsigned long x) { g_u32 = x; g_u32 %= 8; return g_u32; }
unsigned long u32_mod_k4_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a %= 8; n_u32 = pad; return a; }
unsigned long u32_mod_k4_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q %= 8; return g_u32; }
/* The remainder is the low byte alone, 0x98 or 152 for the first input. The upper three bytes must
   be zeroed rather than left holding parts of x. */
unsigned long u32_mod_k5_g(unsigned long x) { g_u32 = x; g_u32 %= 256; return g_u32; }
unsigned long u32_mod_k5_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a %= 256; n_u32 = pad; return a; }
unsigned long u32_mod_k5_pu(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; return *q %= 256; }
/* The divisor is 4294967292, so smaller values come back unchanged and only the four largest
   reduce, to 0 through 3. Ignoring the sign and masking with 3 would be right for a signed
   operand, but here it would give 2 for 987654 instead of 987654. */
unsigned long u32_mod_k6_g(unsigned long x) { g_u32 = x; g_u32 %= -4; return g_u32; }
unsigned long u32_mod_k6_n(unsigned long x) { n_u32 = x; n_u32 %= -4; return n_u32; }
unsigned long u32_mod_k6_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a %= -4; n_u32 = pad; return a; }
/* 987654 is a multiple of 3 and gives 0; 4275878552 gives 2. With a signed operand the second
   result would be -2, since C remainders take the sign of the dividend. */
unsigned long u32_mod_k7_g(unsigned long x) { g_u32 = x; g_u32 %= 3; return g_u32; }
unsigned long u32_mod_k7_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a %= 3; n_u32 = pad; return a; }
unsigned long u32_mod_k7_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q %= 3; return g_u32; }
/* Yields the last decimal digit of the unsigned value, 2 and 4 for the two inputs. Read as signed,
   the first input is -19088744 and would give -4. */
unsigned long u32_mod_k8_g(unsigned long x) { g_u32 = x; g_u32 %= 10; return g_u32; }
unsigned long u32_mod_k8_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a %= 10; n_u32 = pad; return a; }
unsigned long u32_mod_k8_pu(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; return *q %= 10; }
/* The remainder can reach 999, so it needs two bytes: 552 and 654 both exceed 255 and would be
   damaged if only the low byte were kept. */
unsigned long u32_mod_k9_g(unsigned long x) { g_u32 = x; g_u32 %= 1000; return g_u32; }
unsigned long u32_mod_k9_n(unsigned long x) { n_u32 = x; n_u32 %= 1000; return n_u32; }
unsigned long u32_mod_k9_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a %= 1000; n_u32 = pad; return a; }
/* The remainder can reach 65519, which uses all of the low 16 bits. 4275878552 minus 65260 * 65520
   leaves 43352, with bit 15 set, so the upper half must be filled with zeros and not with copies
   of that bit. */
unsigned long u32_mod_k10_g(unsigned long x) { g_u32 = x; g_u32 %= 65520; return g_u32; }
unsigned long u32_mod_k10_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a %= 65520; n_u32 = pad; return a; }
unsigned long u32_mod_k10_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q %= 65520; return g_u32; }
/* Adding 0 changes nothing, but the assignment must still leave x in the variable. */
unsigned long u32_add_k0_g(unsigned long x) { g_u32 = x; g_u32 += 0; return g_u32; }
unsigned long u32_add_k0_n(unsigned long x) { n_u32 = x; n_u32 += 0; return n_u32; }
unsigned long u32_add_k0_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a += 0; n_u32 = pad; return a; }
/* A carry has to be able to run through all four bytes: 0x000000FF becomes 0x00000100, and
   4294967295 wraps to 0. */
unsigned long u32_add_k1_g(unsigned long x) { g_u32 = x; g_u32 += 1; return g_u32; }
unsigned long u32_add_k1_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a += 1; n_u32 = pad; return a; }
unsigned long u32_add_k1_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q += 1; return g_u32; }
/* Adding 4294967295 modulo 2^32 subtracts 1, so 987654 gives 987653 and 0 would give 4294967295.
   The checks expect the same values as for u32_sub_k0. */
unsigned long u32_add_k2_g(unsigned long x) { g_u32 = x; g_u32 += -1; return g_u32; }
unsigned long u32_add_k2_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a += -1; n_u32 = pad; return a; }
unsigned long u32_add_k2_pu(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; return *q += -1; }
/* The low halves 0x1206 and 0xFFF0 add up to 0x111F6, so a carry must reach the upper half: 0x000F
   becomes 0x0010 and the total is 1053174. Using -16 by mistake would give 987638. */
unsigned long u32_add_k3_g(unsigned long x) { g_u32 = x; g_u32 += 65520; return g_u32; }
unsigned long u32_add_k3_n(unsigned long x) { n_u32 = x; n_u32 += 65520; return n_u32; }
unsigned long u32_add_k3_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a += 65520; n_u32 = pad; return a; }
/* The borrow must pass through every byte that is zero; 0 itself wraps to 4294967295, which is
   well defined for unsigned types. */
unsigned long u32_sub_k0_g(unsigned long x) { g_u32 = x; g_u32 -= 1; return g_u32; }
unsigned long u32_sub_k0_n(unsigned long x) { n_u32 = x; n_u32 -= 1; return n_u32; }
unsigned long u32_sub_k0_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a -= 1; n_u32 = pad; return a; }
/* Subtracting 4294967295 modulo 2^32 adds 1, so 987654 becomes 987655, matching the results of
   u32_add_k1. */
unsigned long u32_sub_k1_g(unsigned long x) { g_u32 = x; g_u32 -= -1; return g_u32; }
unsigned long u32_sub_k1_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a -= -1; n_u32 = pad; return a; }
unsigned long u32_sub_k1_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q -= -1; return g_u32; }
/* The low byte of 256 is zero, so the low byte of x stays as it is and the subtraction starts at
   the second byte: 0x000F1206 becomes 0x000F1106, or 987398. */
unsigned long u32_sub_k2_g(unsigned long x) { g_u32 = x; g_u32 -= 256; return g_u32; }
unsigned long u32_sub_k2_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a -= 256; n_u32 = pad; return a; }
unsigned long u32_sub_k2_pu(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; return *q -= 256; }
/* The mask 0x0000FFF0 clears the upper half and the low four bits: 0xFEDCBA98 becomes 0xBA90,
   which is 47760. If the mask were sign-extended, the upper half would wrongly survive. */
unsigned long u32_and_k0_g(unsigned long x) { g_u32 = x; g_u32 &= 65520; return g_u32; }
unsigned long u32_and_k0_n(unsigned long x) { n_u32 = x; n_u32 &= 65520; return n_u32; }
unsigned long u32_and_k0_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a &= 65520; n_u32 = pad; return a; }
/* The mask converts to 0xFFFFFFFF and keeps every bit. Widened with zeros to 0x0000FFFF it would
   cut 987654 down to 4614. */
unsigned long u32_and_k1_g(unsigned long x) { g_u32 = x; g_u32 &= -1; return g_u32; }
unsigned long u32_and_k1_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a &= -1; n_u32 = pad; return a; }
unsigned long u32_and_k1_p(unsigned long x) { unsigned long *q; q = &g_u32; *q = x; *q &= -1; return g_u32; }
/* 32769 is 0x8001, so it sets bits 15 and 0 and must leave the upper half alone. 0x000F1206
   becomes 0x000F9207, which is 1020423; in 0xFEDCBA98 bit 15 is already set, so the value only
   grows by 1. */
unsigned long u32_or_k0_g(unsigned long x) { g_u32 = x; g_u32 |= 32769; return g_u32; }
unsigned long u32_or_k0_n(unsigned long x) { n_u32 = x; n_u32 |= 32769; return n_u32; }
unsigned long u32_or_k0_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a |= 32769; n_u32 = pad; return a; }
/* With all 32 mask bits set this is the same as ~x, which equals -x - 1 modulo 2^32. 987654
   therefore gives the bits of -987655. */
unsigned long u32_xor_k0_g(unsigned long x) { g_u32 = x; g_u32 ^= -1; return g_u32; }
unsigned long u32_xor_k0_n(unsigned long x) { n_u32 = x; n_u32 ^= -1; return n_u32; }
unsigned long u32_xor_k0_l(unsigned long x) { unsigned char pad; unsigned long a; pad = 0; a = x; a ^= -1; n_u32 = pad; return a; }
/* The expected value comes first and the call second. Results with bit 31 set are written as
   negative numbers with the same bits, so -19088744 stands for 4275878552. One input has bit 31
   set and shows any slip into signed arithmetic; the other is small and positive. Functions that
   share an operator and constant expect the same results whatever the operand's location, so a new
   constant needs the same pair of values for each of its forms. */
ASSERT(0, u32_mul_k0_g(4275878552))
ASSERT(0, u32_mul_k0_g(987654))
ASSERT(0, u32_mul_k0_n(4275878552))
ASSERT(0, u32_mul_k0_n(987654))
ASSERT(0, u32_mul_k0_l(4275878552))
ASSERT(0, u32_mul_k0_l(987654))
ASSERT(-19088744, u32_mul_k1_g(4275878552))
ASSERT(987654, u32_mul_k1_g(987654))
ASSERT(-19088744, u32_mul_k1_l(4275878552))
ASSERT(987654, u32_mul_k1_l(987654))
ASSERT(-19088744, u32_mul_k1_p(4275878552))
ASSERT(987654, u32_mul_k1_p(987654))
ASSERT(19088744, u32_mul_k2_g(4275878552))
ASSERT(-987654, u32_mul_k2_g(987654))
ASSERT(19088744, u32_mul_k2_l(4275878552))
ASSERT(-987654, u32_mul_k2_l(987654))
ASSERT(19088744, u32_mul_k2_pu(4275878552))
ASSERT(-987654, u32_mul_k2_pu(987654))
ASSERT(-38177488, u32_mul_k3_g(4275878552))
ASSERT(1975308, u32_mul_k3_g(987654))
ASSERT(-38177488, u32_mul_k3_n(4275878552))
ASSERT(1975308, u32_mul_k3_n(987654))
ASSERT(-38177488, u32_mul_k3_l(4275878552))
ASSERT(1975308, u32_mul_k3_l(987654))
ASSERT(-76354976, u32_mul_k4_g(4275878552))
ASSERT(3950616, u32_mul_k4_g(987654))
ASSERT(-76354976, u32_mul_k4_l(4275878552))
ASSERT(3950616, u32_mul_k4_l(987654))
ASSERT(-76354976, u32_mul_k4_p(4275878552))
ASSERT(3950616, u32_mul_k4_p(987654))
ASSERT(-591751168, u32_mul_k5_g(4275878552))
ASSERT(252839424, u32_mul_k5_g(987654))
ASSERT(-591751168, u32_mul_k5_l(4275878552))
ASSERT(252839424, u32_mul_k5_l(987654))
ASSERT(-591751168, u32_mul_k5_pu(4275878552))
ASSERT(252839424, u32_mul_k5_pu(987654))
ASSERT(38177488, u32_mul_k6_g(4275878552))
ASSERT(-1975308, u32_mul_k6_g(987654))
ASSERT(38177488, u32_mul_k6_n(4275878552))
ASSERT(-1975308, u32_mul_k6_n(987654))
ASSERT(38177488, u32_mul_k6_l(4275878552))
ASSERT(-1975308, u32_mul_k6_l(987654))
ASSERT(76354976, u32_mul_k7_g(4275878552))
ASSERT(-3950616, u32_mul_k7_g(987654))
ASSERT(76354976, u32_mul_k7_l(4275878552))
ASSERT(-3950616, u32_mul_k7_l(987654))
ASSERT(76354976, u32_mul_k7_p(4275878552))
ASSERT(-3950616, u32_mul_k7_p(987654))
ASSERT(-57266232, u32_mul_k8_g(4275878552))
ASSERT(2962962, u32_mul_k8_g(987654))
ASSERT(-57266232, u32_mul_k8_l(4275878552))
ASSERT(2962962, u32_mul_k8_l(987654))
ASSERT(-57266232, u32_mul_k8_pu(4275878552))
ASSERT(2962962, u32_mul_k8_pu(987654))
ASSERT(-190887440, u32_mul_k9_g(4275878552))
ASSERT(9876540, u32_mul_k9_g(987654))
ASSERT(-190887440, u32_mul_k9_n(4275878552))
ASSERT(9876540, u32_mul_k9_n(987654))
ASSERT(-190887440, u32_mul_k9_l(4275878552))
ASSERT(9876540, u32_mul_k9_l(987654))
ASSERT(-1908874816, u32_mul_k10_g(4275878552))
ASSERT(987654000, u32_mul_k10_g(987654))
ASSERT(-1908874816, u32_mul_k10_l(4275878552))
ASSERT(987654000, u32_mul_k10_l(987654))
ASSERT(-1908874816, u32_mul_k10_p(4275878552))
ASSERT(987654000, u32_mul_k10_p(987654))
ASSERT(-859023744, u32_mul_k11_g(4275878552))
ASSERT(286580640, u32_mul_k11_g(987654))
ASSERT(-859023744, u32_mul_k11_l(4275878552))
ASSERT(286580640, u32_mul_k11_l(987654))
ASSERT(-859023744, u32_mul_k11_pu(4275878552))
ASSERT(286580640, u32_mul_k11_pu(987654))
ASSERT(-19088744, u32_div_k0_g(4275878552))
ASSERT(987654, u32_div_k0_g(987654))
ASSERT(-19088744, u32_div_k0_n(4275878552))
ASSERT(987654, u32_div_k0_n(987654))
ASSERT(-19088744, u32_div_k0_l(4275878552))
ASSERT(987654, u32_div_k0_l(987654))
ASSERT(0, u32_div_k1_g(4275878552))
ASSERT(0, u32_div_k1_g(987654))
ASSERT(0, u32_div_k1_l(4275878552))
ASSERT(0, u32_div_k1_l(987654))
ASSERT(0, u32_div_k1_p(4275878552))
ASSERT(0, u32_div_k1_p(987654))
ASSERT(2137939276, u32_div_k2_g(4275878552))
ASSERT(493827, u32_div_k2_g(987654))
ASSERT(2137939276, u32_div_k2_l(4275878552))
ASSERT(493827, u32_div_k2_l(987654))
ASSERT(2137939276, u32_div_k2_pu(4275878552))
ASSERT(493827, u32_div_k2_pu(987654))
ASSERT(1068969638, u32_div_k3_g(4275878552))
ASSERT(246913, u32_div_k3_g(987654))
ASSERT(1068969638, u32_div_k3_n(4275878552))
ASSERT(246913, u32_div_k3_n(987654))
ASSERT(1068969638, u32_div_k3_l(4275878552))
ASSERT(246913, u32_div_k3_l(987654))
ASSERT(16702650, u32_div_k4_g(4275878552))
ASSERT(3858, u32_div_k4_g(987654))
ASSERT(16702650, u32_div_k4_l(4275878552))
ASSERT(3858, u32_div_k4_l(987654))
ASSERT(16702650, u32_div_k4_p(4275878552))
ASSERT(3858, u32_div_k4_p(987654))
ASSERT(0, u32_div_k5_g(4275878552))
ASSERT(0, u32_div_k5_g(987654))
ASSERT(0, u32_div_k5_l(4275878552))
ASSERT(0, u32_div_k5_l(987654))
ASSERT(0, u32_div_k5_pu(4275878552))
ASSERT(0, u32_div_k5_pu(987654))
ASSERT(1425292850, u32_div_k6_g(4275878552))
ASSERT(329218, u32_div_k6_g(987654))
ASSERT(1425292850, u32_div_k6_n(4275878552))
ASSERT(329218, u32_div_k6_n(987654))
ASSERT(1425292850, u32_div_k6_l(4275878552))
ASSERT(329218, u32_div_k6_l(987654))
ASSERT(427587855, u32_div_k7_g(4275878552))
ASSERT(98765, u32_div_k7_g(987654))
ASSERT(427587855, u32_div_k7_l(4275878552))
ASSERT(98765, u32_div_k7_l(987654))
ASSERT(427587855, u32_div_k7_p(4275878552))
ASSERT(98765, u32_div_k7_p(987654))
ASSERT(4275878, u32_div_k8_g(4275878552))
ASSERT(987, u32_div_k8_g(987654))
ASSERT(4275878, u32_div_k8_l(4275878552))
ASSERT(987, u32_div_k8_l(987654))
ASSERT(4275878, u32_div_k8_pu(4275878552))
ASSERT(987, u32_div_k8_pu(987654))
ASSERT(65260, u32_div_k9_g(4275878552))
ASSERT(15, u32_div_k9_g(987654))
ASSERT(65260, u32_div_k9_n(4275878552))
ASSERT(15, u32_div_k9_n(987654))
ASSERT(65260, u32_div_k9_l(4275878552))
ASSERT(15, u32_div_k9_l(987654))
ASSERT(0, u32_mod_k0_g(4275878552))
ASSERT(0, u32_mod_k0_g(987654))
ASSERT(0, u32_mod_k0_n(4275878552))
ASSERT(0, u32_mod_k0_n(987654))
ASSERT(0, u32_mod_k0_l(4275878552))
ASSERT(0, u32_mod_k0_l(987654))
ASSERT(-19088744, u32_mod_k1_g(4275878552))
ASSERT(987654, u32_mod_k1_g(987654))
ASSERT(-19088744, u32_mod_k1_l(4275878552))
ASSERT(987654, u32_mod_k1_l(987654))
ASSERT(-19088744, u32_mod_k1_p(4275878552))
ASSERT(987654, u32_mod_k1_p(987654))
ASSERT(0, u32_mod_k2_g(4275878552))
ASSERT(0, u32_mod_k2_g(987654))
ASSERT(0, u32_mod_k2_l(4275878552))
ASSERT(0, u32_mod_k2_l(987654))
ASSERT(0, u32_mod_k2_pu(4275878552))
ASSERT(0, u32_mod_k2_pu(987654))
ASSERT(0, u32_mod_k3_g(4275878552))
ASSERT(2, u32_mod_k3_g(987654))
ASSERT(0, u32_mod_k3_n(4275878552))
ASSERT(2, u32_mod_k3_n(987654))
ASSERT(0, u32_mod_k3_l(4275878552))
ASSERT(2, u32_mod_k3_l(987654))
ASSERT(0, u32_mod_k4_g(4275878552))
ASSERT(6, u32_mod_k4_g(987654))
ASSERT(0, u32_mod_k4_l(4275878552))
ASSERT(6, u32_mod_k4_l(987654))
ASSERT(0, u32_mod_k4_p(4275878552))
ASSERT(6, u32_mod_k4_p(987654))
ASSERT(152, u32_mod_k5_g(4275878552))
ASSERT(6, u32_mod_k5_g(987654))
ASSERT(152, u32_mod_k5_l(4275878552))
ASSERT(6, u32_mod_k5_l(987654))
ASSERT(152, u32_mod_k5_pu(4275878552))
ASSERT(6, u32_mod_k5_pu(987654))
ASSERT(-19088744, u32_mod_k6_g(4275878552))
ASSERT(987654, u32_mod_k6_g(987654))
ASSERT(-19088744, u32_mod_k6_n(4275878552))
ASSERT(987654, u32_mod_k6_n(987654))
ASSERT(-19088744, u32_mod_k6_l(4275878552))
ASSERT(987654, u32_mod_k6_l(987654))
ASSERT(2, u32_mod_k7_g(4275878552))
ASSERT(0, u32_mod_k7_g(987654))
ASSERT(2, u32_mod_k7_l(4275878552))
ASSERT(0, u32_mod_k7_l(987654))
ASSERT(2, u32_mod_k7_p(4275878552))
ASSERT(0, u32_mod_k7_p(987654))
ASSERT(2, u32_mod_k8_g(4275878552))
ASSERT(4, u32_mod_k8_g(987654))
ASSERT(2, u32_mod_k8_l(4275878552))
ASSERT(4, u32_mod_k8_l(987654))
ASSERT(2, u32_mod_k8_pu(4275878552))
ASSERT(4, u32_mod_k8_pu(987654))
ASSERT(552, u32_mod_k9_g(4275878552))
ASSERT(654, u32_mod_k9_g(987654))
ASSERT(552, u32_mod_k9_n(4275878552))
ASSERT(654, u32_mod_k9_n(987654))
ASSERT(552, u32_mod_k9_l(4275878552))
ASSERT(654, u32_mod_k9_l(987654))
ASSERT(43352, u32_mod_k10_g(4275878552))
ASSERT(4854, u32_mod_k10_g(987654))
ASSERT(43352, u32_mod_k10_l(4275878552))
ASSERT(4854, u32_mod_k10_l(987654))
ASSERT(43352, u32_mod_k10_p(4275878552))
ASSERT(4854, u32_mod_k10_p(987654))
ASSERT(-19088744, u32_add_k0_g(4275878552))
ASSERT(987654, u32_add_k0_g(987654))
ASSERT(-19088744, u32_add_k0_n(4275878552))
ASSERT(987654, u32_add_k0_n(987654))
ASSERT(-19088744, u32_add_k0_l(4275878552))
ASSERT(987654, u32_add_k0_l(987654))
ASSERT(-19088743, u32_add_k1_g(4275878552))
ASSERT(987655, u32_add_k1_g(987654))
ASSERT(-19088743, u32_add_k1_l(4275878552))
ASSERT(987655, u32_add_k1_l(987654))
ASSERT(-19088743, u32_add_k1_p(4275878552))
ASSERT(987655, u32_add_k1_p(987654))
ASSERT(-19088745, u32_add_k2_g(4275878552))
ASSERT(987653, u32_add_k2_g(987654))
ASSERT(-19088745, u32_add_k2_l(4275878552))
ASSERT(987653, u32_add_k2_l(987654))
ASSERT(-19088745, u32_add_k2_pu(4275878552))
ASSERT(987653, u32_add_k2_pu(987654))
ASSERT(-19023224, u32_add_k3_g(4275878552))
ASSERT(1053174, u32_add_k3_g(987654))
ASSERT(-19023224, u32_add_k3_n(4275878552))
ASSERT(1053174, u32_add_k3_n(987654))
ASSERT(-19023224, u32_add_k3_l(4275878552))
ASSERT(1053174, u32_add_k3_l(987654))
ASSERT(-19088745, u32_sub_k0_g(4275878552))
ASSERT(987653, u32_sub_k0_g(987654))
ASSERT(-19088745, u32_sub_k0_n(4275878552))
ASSERT(987653, u32_sub_k0_n(987654))
ASSERT(-19088745, u32_sub_k0_l(4275878552))
ASSERT(987653, u32_sub_k0_l(987654))
ASSERT(-19088743, u32_sub_k1_g(4275878552))
ASSERT(987655, u32_sub_k1_g(987654))
ASSERT(-19088743, u32_sub_k1_l(4275878552))
ASSERT(987655, u32_sub_k1_l(987654))
ASSERT(-19088743, u32_sub_k1_p(4275878552))
ASSERT(987655, u32_sub_k1_p(987654))
ASSERT(-19089000, u32_sub_k2_g(4275878552))
ASSERT(987398, u32_sub_k2_g(987654))
ASSERT(-19089000, u32_sub_k2_l(4275878552))
ASSERT(987398, u32_sub_k2_l(987654))
ASSERT(-19089000, u32_sub_k2_pu(4275878552))
ASSERT(987398, u32_sub_k2_pu(987654))
ASSERT(47760, u32_and_k0_g(4275878552))
ASSERT(4608, u32_and_k0_g(987654))
ASSERT(47760, u32_and_k0_n(4275878552))
ASSERT(4608, u32_and_k0_n(987654))
ASSERT(47760, u32_and_k0_l(4275878552))
ASSERT(4608, u32_and_k0_l(987654))
ASSERT(-19088744, u32_and_k1_g(4275878552))
ASSERT(987654, u32_and_k1_g(987654))
ASSERT(-19088744, u32_and_k1_l(4275878552))
ASSERT(987654, u32_and_k1_l(987654))
ASSERT(-19088744, u32_and_k1_p(4275878552))
ASSERT(987654, u32_and_k1_p(987654))
ASSERT(-19088743, u32_or_k0_g(4275878552))
ASSERT(1020423, u32_or_k0_g(987654))
ASSERT(-19088743, u32_or_k0_n(4275878552))
ASSERT(1020423, u32_or_k0_n(987654))
ASSERT(-19088743, u32_or_k0_l(4275878552))
ASSERT(1020423, u32_or_k0_l(987654))
ASSERT(19088743, u32_xor_k0_g(4275878552))
ASSERT(-987655, u32_xor_k0_g(987654))
ASSERT(19088743, u32_xor_k0_n(4275878552))
ASSERT(-987655, u32_xor_k0_n(987654))
ASSERT(19088743, u32_xor_k0_l(4275878552))
ASSERT(-987655, u32_xor_k0_l(987654))
