/* Signed 24-bit compound assignments x op= y for + - & | ^ * / %,
   by constants (0, 1, -1, powers of two, negative
   constants, others): on banked and access-RAM globals, on locals at
   frame offset 0 and beyond and behind a pointer, with the value unused and
   used; remainders by negative divisors. */
short long g_s24;
#pragma udata access fast
near short long n_s24;
#pragma udata
/* Multiplying by 0 must clear all three bytes. x is stored first, so the 0 has to come from the
   assignment and not from what the global held before. The functions set their target before they
   read it, so the facts do not depend on the order in which they run. */
short long s24_mul_k0_g(short long x) { g_s24 = x; g_s24 *= 0; return g_s24; }
/* The _n form takes the same steps as the _g form on the access-RAM global, so both ways of
   addressing a global are held to the same results. */
short long s24_mul_k0_n(short long x) { n_s24 = x; n_s24 *= 0; return n_s24; }
/* The _l form declares pad ahead of a, so that a shares the frame with another object. Reading pad
   after the operation keeps it in use across it and leaves n_s24 at 0; the returned value comes
   from a alone. */
short long s24_mul_k0_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a *= 0; n_s24 = pad; return a; }
/* A factor of 1 changes nothing, so the multiplication may be dropped, but the store of x and the
   reload must still bring back all three bytes, the sign byte included. */
short long s24_mul_k1_g(short long x) { g_s24 = x; g_s24 *= 1; return g_s24; }
short long s24_mul_k1_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a *= 1; n_s24 = pad; return a; }
/* The _p form writes through q and then returns g_s24 by name. Since q points at g_s24, the last
   read must see the value stored through the pointer and not an earlier copy of x. */
short long s24_mul_k1_p(short long x) { short long *q; q = &g_s24; *q = x; *q *= 1; return g_s24; }
/* Times -1 is a two's-complement negation over three bytes: 98765 is 0x0181CD, inverted 0xFE7E32,
   plus 1 gives 0xFE7E33, which is -98765. The value -8388608 has no positive counterpart in 24
   bits, so it is no use as an input here. */
short long s24_mul_k2_g(short long x) { g_s24 = x; g_s24 *= -1; return g_s24; }
short long s24_mul_k2_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a *= -1; n_s24 = pad; return a; }
/* The _pu form returns the value of the assignment expression, which is the new content of *q
   after conversion to 24 bits, not the old x. The global is not read by name, so the fact depends
   on the value the operation itself yields. */
short long s24_mul_k2_pu(short long x) { short long *q; q = &g_s24; *q = x; return *q *= -1; }
/* Doubling must pass a carry from byte to byte: 0x0181CD becomes 0x03039A, or 197530, with a carry
   out of both lower bytes. */
short long s24_mul_k3_g(short long x) { g_s24 = x; g_s24 *= 2; return g_s24; }
short long s24_mul_k3_n(short long x) { n_s24 = x; n_s24 *= 2; return n_s24; }
short long s24_mul_k3_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a *= 2; n_s24 = pad; return a; }
/* Times 4 equals a left shift by two. 0xFE1DC0 becomes 0xF87700, or -493824; the sign survives
   because the bits pushed out at the top are copies of the sign bit. */
short long s24_mul_k4_g(short long x) { g_s24 = x; g_s24 *= 4; return g_s24; }
short long s24_mul_k4_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a *= 4; n_s24 = pad; return a; }
short long s24_mul_k4_p(short long x) { short long *q; q = &g_s24; *q = x; *q *= 4; return g_s24; }
/* Times 256 moves each byte up one place and drops the top one, which flips the sign in both
   facts: 98765 (0x0181CD) becomes 0x81CD00, read as -8270592, and -123456 (0xFE1DC0) becomes
   0x1DC000, or 1949696. */
short long s24_mul_k5_g(short long x) { g_s24 = x; g_s24 *= 256; return g_s24; }
/* When the bytes are moved within a itself, the middle byte has to go up before the low byte
   overwrites it; in the other order the low byte would end up in both places. */
short long s24_mul_k5_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a *= 256; n_s24 = pad; return a; }
short long s24_mul_k5_pu(short long x) { short long *q; q = &g_s24; *q = x; return *q *= 256; }
/* Times -2 can be done as a doubling and a negation in either order: 98765 gives 197530 and then
   -197530. */
short long s24_mul_k6_g(short long x) { g_s24 = x; g_s24 *= -2; return g_s24; }
short long s24_mul_k6_n(short long x) { n_s24 = x; n_s24 *= -2; return n_s24; }
short long s24_mul_k6_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a *= -2; n_s24 = pad; return a; }
/* Two negative factors give a positive product, so for -123456 the top byte has to change from
   0xFE to 0x07: 493824 is 0x078900. */
short long s24_mul_k7_g(short long x) { g_s24 = x; g_s24 *= -4; return g_s24; }
short long s24_mul_k7_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a *= -4; n_s24 = pad; return a; }
short long s24_mul_k7_p(short long x) { short long *q; q = &g_s24; *q = x; *q *= -4; return g_s24; }
/* Times 3 can be formed as x + 2x, 98765 + 197530 = 296295. That needs the original x after the
   doubling, so the target must not be overwritten too early. */
short long s24_mul_k8_g(short long x) { g_s24 = x; g_s24 *= 3; return g_s24; }
short long s24_mul_k8_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a *= 3; n_s24 = pad; return a; }
short long s24_mul_k8_pu(short long x) { short long *q; q = &g_s24; *q = x; return *q *= 3; }
/* Times 10 is 8x + 2x, for 98765 that is 790120 + 197530 = 987650. Both products still fit in 24
   signed bits, so no wrap takes part in these facts. */
short long s24_mul_k9_g(short long x) { g_s24 = x; g_s24 *= 10; return g_s24; }
short long s24_mul_k9_n(short long x) { n_s24 = x; n_s24 *= 10; return n_s24; }
short long s24_mul_k9_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a *= 10; n_s24 = pad; return a; }
/* The exact product no longer fits: 98765 * 1000 is 98765000, and taking off 6 * 16777216 leaves
   -1898296. The expected values are the low three bytes of the product read as a signed number. */
short long s24_mul_k10_g(short long x) { g_s24 = x; g_s24 *= 1000; return g_s24; }
short long s24_mul_k10_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a *= 1000; n_s24 = pad; return a; }
short long s24_mul_k10_p(short long x) { short long *q; q = &g_s24; *q = x; *q *= 1000; return g_s24; }
/* 65520 is 0xFFF0, which would be -16 if taken as a signed 16-bit number. It must be widened as a
   positive value: 98765 then gives -4922576 after the wrap, while a factor of -16 would give
   -1580240. */
short long s24_mul_k11_g(short long x) { g_s24 = x; g_s24 *= 65520; return g_s24; }
short long s24_mul_k11_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a *= 65520; n_s24 = pad; return a; }
short long s24_mul_k11_pu(short long x) { short long *q; q = &g_s24; *q = x; return *q *= 65520; }
/* The k numbers count the constants within one operator, so k0 divides by 1 here while mul_k0
   multiplies by 0. Compare the constants, not the numbers, when matching functions across
   operators. */
short long s24_div_k0_g(short long x) { g_s24 = x; g_s24 /= 1; return g_s24; }
short long s24_div_k0_n(short long x) { n_s24 = x; n_s24 /= 1; return n_s24; }
short long s24_div_k0_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a /= 1; n_s24 = pad; return a; }
/* Dividing by -1 must give the same results as multiplying by -1. The quotient of -8388608 would
   be 8388608, one more than a signed 24-bit value can hold. */
short long s24_div_k1_g(short long x) { g_s24 = x; g_s24 /= -1; return g_s24; }
short long s24_div_k1_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a /= -1; n_s24 = pad; return a; }
short long s24_div_k1_p(short long x) { short long *q; q = &g_s24; *q = x; *q /= -1; return g_s24; }
/* The quotient of 98765 is 49382.5 and the half is dropped; -123456 is even, so -61728 is exact. */
short long s24_div_k2_g(short long x) { g_s24 = x; g_s24 /= 2; return g_s24; }
short long s24_div_k2_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a /= 2; n_s24 = pad; return a; }
short long s24_div_k2_pu(short long x) { short long *q; q = &g_s24; *q = x; return *q /= 2; }
/* 98765 is 4 * 24691 + 1. The 1 lost here is what the mod_k3 functions return, since they use the
   same divisor. */
short long s24_div_k3_g(short long x) { g_s24 = x; g_s24 /= 4; return g_s24; }
short long s24_div_k3_n(short long x) { n_s24 = x; n_s24 /= 4; return n_s24; }
short long s24_div_k3_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a /= 4; n_s24 = pad; return a; }
/* Division truncates toward zero: -123456 / 256 is -482.25 and must give -482. Just dropping the
   low byte of 0xFE1DC0 and extending the sign gives 0xFFFE1D, or -483, so a negative x needs a
   correction, for instance by adding 255 before the shift. */
short long s24_div_k4_g(short long x) { g_s24 = x; g_s24 /= 256; return g_s24; }
short long s24_div_k4_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a /= 256; n_s24 = pad; return a; }
short long s24_div_k4_p(short long x) { short long *q; q = &g_s24; *q = x; *q /= 256; return g_s24; }
/* A negative divisor changes the sign of the quotient but not the rounding: 98765 / -4 is
   -24691.25 and becomes -24691, still toward zero. */
short long s24_div_k5_g(short long x) { g_s24 = x; g_s24 /= -4; return g_s24; }
short long s24_div_k5_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a /= -4; n_s24 = pad; return a; }
short long s24_div_k5_pu(short long x) { short long *q; q = &g_s24; *q = x; return *q /= -4; }
/* A divisor of 3 cannot be done by one shift. -41152 * 3 is exactly -123456, while 98765 leaves 2
   over 32921 * 3 = 98763. */
short long s24_div_k6_g(short long x) { g_s24 = x; g_s24 /= 3; return g_s24; }
short long s24_div_k6_n(short long x) { n_s24 = x; n_s24 /= 3; return n_s24; }
short long s24_div_k6_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a /= 3; n_s24 = pad; return a; }
/* -12345.6 must become -12345 and not -12346. Together with the mod_k8 result the parts add up
   again: -12345 * 10 - 6 = -123456. */
short long s24_div_k7_g(short long x) { g_s24 = x; g_s24 /= 10; return g_s24; }
short long s24_div_k7_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a /= 10; n_s24 = pad; return a; }
short long s24_div_k7_p(short long x) { short long *q; q = &g_s24; *q = x; *q /= 10; return g_s24; }
/* The fraction is cut off and not rounded: 98765 / 1000 is 98.765 and gives 98, not 99. */
short long s24_div_k8_g(short long x) { g_s24 = x; g_s24 /= 1000; return g_s24; }
short long s24_div_k8_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a /= 1000; n_s24 = pad; return a; }
short long s24_div_k8_pu(short long x) { short long *q; q = &g_s24; *q = x; return *q /= 1000; }
/* The divisor must stay positive when widened. 65520 goes once into either magnitude, so the
   quotients are -1 and 1; a divisor of -16 would give 7716 and -6172. */
short long s24_div_k9_g(short long x) { g_s24 = x; g_s24 /= 65520; return g_s24; }
short long s24_div_k9_n(short long x) { n_s24 = x; n_s24 /= 65520; return n_s24; }
short long s24_div_k9_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a /= 65520; n_s24 = pad; return a; }
/* A remainder by 1 is 0 for any x, so all three bytes must be cleared although the quotient would
   be x itself. */
short long s24_mod_k0_g(short long x) { g_s24 = x; g_s24 %= 1; return g_s24; }
short long s24_mod_k0_n(short long x) { n_s24 = x; n_s24 %= 1; return n_s24; }
short long s24_mod_k0_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a %= 1; n_s24 = pad; return a; }
/* By -1 the remainder is 0 as well, whatever the sign of x. */
short long s24_mod_k1_g(short long x) { g_s24 = x; g_s24 %= -1; return g_s24; }
short long s24_mod_k1_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a %= -1; n_s24 = pad; return a; }
short long s24_mod_k1_p(short long x) { short long *q; q = &g_s24; *q = x; *q %= -1; return g_s24; }
/* The remainder takes the sign of x, so an odd negative x would give -1 and not the bare low bit
   1. Here 98765 gives 1 and the even -123456 gives 0. */
short long s24_mod_k2_g(short long x) { g_s24 = x; g_s24 %= 2; return g_s24; }
short long s24_mod_k2_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a %= 2; n_s24 = pad; return a; }
short long s24_mod_k2_pu(short long x) { short long *q; q = &g_s24; *q = x; return *q %= 2; }
/* For a positive x the low two bits are the answer: 98765 ends in 0xCD, whose low bits are 01.
   -123456 ends in 0xC0, so it is a multiple of 4 and gives 0. */
short long s24_mod_k3_g(short long x) { g_s24 = x; g_s24 %= 4; return g_s24; }
short long s24_mod_k3_n(short long x) { n_s24 = x; n_s24 %= 4; return n_s24; }
short long s24_mod_k3_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a %= 4; n_s24 = pad; return a; }
/* The divisor 8 has no counterpart among the div functions, so from here on the mod and div
   numbers drift further apart. The low three bits of 0xCD are 101, which gives 5. */
short long s24_mod_k4_g(short long x) { g_s24 = x; g_s24 %= 8; return g_s24; }
short long s24_mod_k4_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a %= 8; n_s24 = pad; return a; }
short long s24_mod_k4_p(short long x) { short long *q; q = &g_s24; *q = x; *q %= 8; return g_s24; }
/* Masking is not enough for a negative x: the low byte of 0xFE1DC0 is 192, but the remainder must
   be 192 - 256 = -64, so that -482 * 256 - 64 gives -123456 again. */
short long s24_mod_k5_g(short long x) { g_s24 = x; g_s24 %= 256; return g_s24; }
short long s24_mod_k5_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a %= 256; n_s24 = pad; return a; }
short long s24_mod_k5_pu(short long x) { short long *q; q = &g_s24; *q = x; return *q %= 256; }
/* The sign of the divisor has no influence on the remainder. 98765 is -24691 * -4 + 1, so the
   result is 1, the same as for a divisor of 4, and not -3. */
short long s24_mod_k6_g(short long x) { g_s24 = x; g_s24 %= -4; return g_s24; }
short long s24_mod_k6_n(short long x) { n_s24 = x; n_s24 %= -4; return n_s24; }
short long s24_mod_k6_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a %= -4; n_s24 = pad; return a; }
/* 98765 - 32921 * 3 leaves 2, and -123456 divides evenly. These agree with the quotients of the
   div_k6 functions. */
short long s24_mod_k7_g(short long x) { g_s24 = x; g_s24 %= 3; return g_s24; }
short long s24_mod_k7_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a %= 3; n_s24 = pad; return a; }
short long s24_mod_k7_p(short long x) { short long *q; q = &g_s24; *q = x; *q %= 3; return g_s24; }
/* Both signs show here: -123456 leaves -6 and 98765 leaves 5, each with the sign of x and a
   magnitude below 10. */
short long s24_mod_k8_g(short long x) { g_s24 = x; g_s24 %= 10; return g_s24; }
short long s24_mod_k8_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a %= 10; n_s24 = pad; return a; }
short long s24_mod_k8_pu(short long x) { short long *q; q = &g_s24; *q = x; return *q %= 10; }
/* The remainders -456 and 765 need more than one byte, so the middle byte of the result matters
   too; for -456 the top byte must be filled with the sign. */
short long s24_mod_k9_g(short long x) { g_s24 = x; g_s24 %= 1000; return g_s24; }
short long s24_mod_k9_n(short long x) { n_s24 = x; n_s24 %= 1000; return n_s24; }
short long s24_mod_k9_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a %= 1000; n_s24 = pad; return a; }
/* -123456 + 65520 leaves -57936 and 98765 - 65520 leaves 33245. Neither fits in 16 signed bits, so
   the result has to be carried through the third byte. */
short long s24_mod_k10_g(short long x) { g_s24 = x; g_s24 %= 65520; return g_s24; }
short long s24_mod_k10_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a %= 65520; n_s24 = pad; return a; }
short long s24_mod_k10_p(short long x) { short long *q; q = &g_s24; *q = x; *q %= 65520; return g_s24; }
/* Adding 0 may be dropped entirely, but the target still has to hold x in full when it is read
   back. */
short long s24_add_k0_g(short long x) { g_s24 = x; g_s24 += 0; return g_s24; }
short long s24_add_k0_n(short long x) { n_s24 = x; n_s24 += 0; return n_s24; }
short long s24_add_k0_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a += 0; n_s24 = pad; return a; }
/* The increment has to carry through all three bytes where needed, as from 0x00FFFF to 0x010000.
   For -123456 it moves the value toward zero, to -123455. */
short long s24_add_k1_g(short long x) { g_s24 = x; g_s24 += 1; return g_s24; }
short long s24_add_k1_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a += 1; n_s24 = pad; return a; }
short long s24_add_k1_p(short long x) { short long *q; q = &g_s24; *q = x; *q += 1; return g_s24; }
/* The constant -1 must be widened to 0xFFFFFF. With a top byte of 0 it would add 65535 and turn
   98765 into 164300 in place of 98764. */
short long s24_add_k2_g(short long x) { g_s24 = x; g_s24 += -1; return g_s24; }
short long s24_add_k2_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a += -1; n_s24 = pad; return a; }
short long s24_add_k2_pu(short long x) { short long *q; q = &g_s24; *q = x; return *q += -1; }
/* Here the opposite holds: 65520 must be widened with a top byte of 0. 98765 then becomes 164285,
   while adding -16 would give 98749. */
short long s24_add_k3_g(short long x) { g_s24 = x; g_s24 += 65520; return g_s24; }
short long s24_add_k3_n(short long x) { n_s24 = x; n_s24 += 65520; return n_s24; }
short long s24_add_k3_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a += 65520; n_s24 = pad; return a; }
/* Subtracting 1 must match adding -1, so the expected values are those of the add_k2 functions. */
short long s24_sub_k0_g(short long x) { g_s24 = x; g_s24 -= 1; return g_s24; }
short long s24_sub_k0_n(short long x) { n_s24 = x; n_s24 -= 1; return n_s24; }
short long s24_sub_k0_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a -= 1; n_s24 = pad; return a; }
/* Subtracting -1 must match adding 1, so the expected values are those of the add_k1 functions. */
short long s24_sub_k1_g(short long x) { g_s24 = x; g_s24 -= -1; return g_s24; }
short long s24_sub_k1_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a -= -1; n_s24 = pad; return a; }
short long s24_sub_k1_p(short long x) { short long *q; q = &g_s24; *q = x; *q -= -1; return g_s24; }
/* The low byte of 256 is 0, so the low byte of x stays as it is and the borrow starts at the
   middle byte: 0x0181CD becomes 0x0180CD, or 98509. */
short long s24_sub_k2_g(short long x) { g_s24 = x; g_s24 -= 256; return g_s24; }
short long s24_sub_k2_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a -= 256; n_s24 = pad; return a; }
short long s24_sub_k2_pu(short long x) { short long *q; q = &g_s24; *q = x; return *q -= 256; }
/* The mask is 0x00FFF0: it clears the top byte and the low four bits, so the negative 0xFE1DC0
   becomes the positive 0x001DC0, or 7616. A mask extended with its own top bit would keep the top
   byte and leave -123456. */
short long s24_and_k0_g(short long x) { g_s24 = x; g_s24 &= 65520; return g_s24; }
short long s24_and_k0_n(short long x) { n_s24 = x; n_s24 &= 65520; return n_s24; }
short long s24_and_k0_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a &= 65520; n_s24 = pad; return a; }
/* -1 is a mask of 0xFFFFFF, so nothing may change. If it were widened with zeros, the top byte
   would be lost and -123456 would become 7616. */
short long s24_and_k1_g(short long x) { g_s24 = x; g_s24 &= -1; return g_s24; }
short long s24_and_k1_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a &= -1; n_s24 = pad; return a; }
short long s24_and_k1_p(short long x) { short long *q; q = &g_s24; *q = x; *q &= -1; return g_s24; }
/* 32769 is 0x008001, one bit in the low byte and one in the middle. 0xFE1DC0 becomes 0xFE9DC1, or
   -90687; 98765 has both bits set already and stays the same. The top byte must not be touched,
   although bit 15 of the constant is set. */
short long s24_or_k0_g(short long x) { g_s24 = x; g_s24 |= 32769; return g_s24; }
short long s24_or_k0_n(short long x) { n_s24 = x; n_s24 |= 32769; return n_s24; }
short long s24_or_k0_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a |= 32769; n_s24 = pad; return a; }
/* Inverting all 24 bits equals -x - 1, so -123456 gives 123455 and 98765 gives -98766. The top
   byte must be inverted too, since it carries the sign. */
short long s24_xor_k0_g(short long x) { g_s24 = x; g_s24 ^= -1; return g_s24; }
short long s24_xor_k0_n(short long x) { n_s24 = x; n_s24 ^= -1; return n_s24; }
short long s24_xor_k0_l(short long x) { unsigned char pad; short long a; pad = 0; a = x; a ^= -1; n_s24 = pad; return a; }
/* Each fact pairs an expected value with a call. The two inputs have different bytes in all three
   places, 0xFE1DC0 for -123456 and 0x0181CD for 98765, so a lost, swapped or wrongly extended byte
   tends to show in the result. Changing an input means working out its expected value again, with
   wrap and truncation. */
ASSERT(0, s24_mul_k0_g(-123456))
ASSERT(0, s24_mul_k0_g(98765))
ASSERT(0, s24_mul_k0_n(-123456))
ASSERT(0, s24_mul_k0_n(98765))
ASSERT(0, s24_mul_k0_l(-123456))
ASSERT(0, s24_mul_k0_l(98765))
ASSERT(-123456, s24_mul_k1_g(-123456))
ASSERT(98765, s24_mul_k1_g(98765))
ASSERT(-123456, s24_mul_k1_l(-123456))
ASSERT(98765, s24_mul_k1_l(98765))
ASSERT(-123456, s24_mul_k1_p(-123456))
ASSERT(98765, s24_mul_k1_p(98765))
ASSERT(123456, s24_mul_k2_g(-123456))
ASSERT(-98765, s24_mul_k2_g(98765))
ASSERT(123456, s24_mul_k2_l(-123456))
ASSERT(-98765, s24_mul_k2_l(98765))
ASSERT(123456, s24_mul_k2_pu(-123456))
ASSERT(-98765, s24_mul_k2_pu(98765))
ASSERT(-246912, s24_mul_k3_g(-123456))
ASSERT(197530, s24_mul_k3_g(98765))
ASSERT(-246912, s24_mul_k3_n(-123456))
ASSERT(197530, s24_mul_k3_n(98765))
ASSERT(-246912, s24_mul_k3_l(-123456))
ASSERT(197530, s24_mul_k3_l(98765))
ASSERT(-493824, s24_mul_k4_g(-123456))
ASSERT(395060, s24_mul_k4_g(98765))
ASSERT(-493824, s24_mul_k4_l(-123456))
ASSERT(395060, s24_mul_k4_l(98765))
ASSERT(-493824, s24_mul_k4_p(-123456))
ASSERT(395060, s24_mul_k4_p(98765))
ASSERT(1949696, s24_mul_k5_g(-123456))
ASSERT(-8270592, s24_mul_k5_g(98765))
ASSERT(1949696, s24_mul_k5_l(-123456))
ASSERT(-8270592, s24_mul_k5_l(98765))
ASSERT(1949696, s24_mul_k5_pu(-123456))
ASSERT(-8270592, s24_mul_k5_pu(98765))
ASSERT(246912, s24_mul_k6_g(-123456))
ASSERT(-197530, s24_mul_k6_g(98765))
ASSERT(246912, s24_mul_k6_n(-123456))
ASSERT(-197530, s24_mul_k6_n(98765))
ASSERT(246912, s24_mul_k6_l(-123456))
ASSERT(-197530, s24_mul_k6_l(98765))
ASSERT(493824, s24_mul_k7_g(-123456))
ASSERT(-395060, s24_mul_k7_g(98765))
ASSERT(493824, s24_mul_k7_l(-123456))
ASSERT(-395060, s24_mul_k7_l(98765))
ASSERT(493824, s24_mul_k7_p(-123456))
ASSERT(-395060, s24_mul_k7_p(98765))
ASSERT(-370368, s24_mul_k8_g(-123456))
ASSERT(296295, s24_mul_k8_g(98765))
ASSERT(-370368, s24_mul_k8_l(-123456))
ASSERT(296295, s24_mul_k8_l(98765))
ASSERT(-370368, s24_mul_k8_pu(-123456))
ASSERT(296295, s24_mul_k8_pu(98765))
ASSERT(-1234560, s24_mul_k9_g(-123456))
ASSERT(987650, s24_mul_k9_g(98765))
ASSERT(-1234560, s24_mul_k9_n(-123456))
ASSERT(987650, s24_mul_k9_n(98765))
ASSERT(-1234560, s24_mul_k9_l(-123456))
ASSERT(987650, s24_mul_k9_l(98765))
ASSERT(-6015488, s24_mul_k10_g(-123456))
ASSERT(-1898296, s24_mul_k10_g(98765))
ASSERT(-6015488, s24_mul_k10_l(-123456))
ASSERT(-1898296, s24_mul_k10_l(98765))
ASSERT(-6015488, s24_mul_k10_p(-123456))
ASSERT(-1898296, s24_mul_k10_p(98765))
ASSERT(-2219008, s24_mul_k11_g(-123456))
ASSERT(-4922576, s24_mul_k11_g(98765))
ASSERT(-2219008, s24_mul_k11_l(-123456))
ASSERT(-4922576, s24_mul_k11_l(98765))
ASSERT(-2219008, s24_mul_k11_pu(-123456))
ASSERT(-4922576, s24_mul_k11_pu(98765))
ASSERT(-123456, s24_div_k0_g(-123456))
ASSERT(98765, s24_div_k0_g(98765))
ASSERT(-123456, s24_div_k0_n(-123456))
ASSERT(98765, s24_div_k0_n(98765))
ASSERT(-123456, s24_div_k0_l(-123456))
ASSERT(98765, s24_div_k0_l(98765))
ASSERT(123456, s24_div_k1_g(-123456))
ASSERT(-98765, s24_div_k1_g(98765))
ASSERT(123456, s24_div_k1_l(-123456))
ASSERT(-98765, s24_div_k1_l(98765))
ASSERT(123456, s24_div_k1_p(-123456))
ASSERT(-98765, s24_div_k1_p(98765))
ASSERT(-61728, s24_div_k2_g(-123456))
ASSERT(49382, s24_div_k2_g(98765))
ASSERT(-61728, s24_div_k2_l(-123456))
ASSERT(49382, s24_div_k2_l(98765))
ASSERT(-61728, s24_div_k2_pu(-123456))
ASSERT(49382, s24_div_k2_pu(98765))
ASSERT(-30864, s24_div_k3_g(-123456))
ASSERT(24691, s24_div_k3_g(98765))
ASSERT(-30864, s24_div_k3_n(-123456))
ASSERT(24691, s24_div_k3_n(98765))
ASSERT(-30864, s24_div_k3_l(-123456))
ASSERT(24691, s24_div_k3_l(98765))
ASSERT(-482, s24_div_k4_g(-123456))
ASSERT(385, s24_div_k4_g(98765))
ASSERT(-482, s24_div_k4_l(-123456))
ASSERT(385, s24_div_k4_l(98765))
ASSERT(-482, s24_div_k4_p(-123456))
ASSERT(385, s24_div_k4_p(98765))
ASSERT(30864, s24_div_k5_g(-123456))
ASSERT(-24691, s24_div_k5_g(98765))
ASSERT(30864, s24_div_k5_l(-123456))
ASSERT(-24691, s24_div_k5_l(98765))
ASSERT(30864, s24_div_k5_pu(-123456))
ASSERT(-24691, s24_div_k5_pu(98765))
ASSERT(-41152, s24_div_k6_g(-123456))
ASSERT(32921, s24_div_k6_g(98765))
ASSERT(-41152, s24_div_k6_n(-123456))
ASSERT(32921, s24_div_k6_n(98765))
ASSERT(-41152, s24_div_k6_l(-123456))
ASSERT(32921, s24_div_k6_l(98765))
ASSERT(-12345, s24_div_k7_g(-123456))
ASSERT(9876, s24_div_k7_g(98765))
ASSERT(-12345, s24_div_k7_l(-123456))
ASSERT(9876, s24_div_k7_l(98765))
ASSERT(-12345, s24_div_k7_p(-123456))
ASSERT(9876, s24_div_k7_p(98765))
ASSERT(-123, s24_div_k8_g(-123456))
ASSERT(98, s24_div_k8_g(98765))
ASSERT(-123, s24_div_k8_l(-123456))
ASSERT(98, s24_div_k8_l(98765))
ASSERT(-123, s24_div_k8_pu(-123456))
ASSERT(98, s24_div_k8_pu(98765))
ASSERT(-1, s24_div_k9_g(-123456))
ASSERT(1, s24_div_k9_g(98765))
ASSERT(-1, s24_div_k9_n(-123456))
ASSERT(1, s24_div_k9_n(98765))
ASSERT(-1, s24_div_k9_l(-123456))
ASSERT(1, s24_div_k9_l(98765))
ASSERT(0, s24_mod_k0_g(-123456))
ASSERT(0, s24_mod_k0_g(98765))
ASSERT(0, s24_mod_k0_n(-123456))
ASSERT(0, s24_mod_k0_n(98765))
ASSERT(0, s24_mod_k0_l(-123456))
ASSERT(0, s24_mod_k0_l(98765))
ASSERT(0, s24_mod_k1_g(-123456))
ASSERT(0, s24_mod_k1_g(98765))
ASSERT(0, s24_mod_k1_l(-123456))
ASSERT(0, s24_mod_k1_l(98765))
ASSERT(0, s24_mod_k1_p(-123456))
ASSERT(0, s24_mod_k1_p(98765))
ASSERT(0, s24_mod_k2_g(-123456))
ASSERT(1, s24_mod_k2_g(98765))
ASSERT(0, s24_mod_k2_l(-123456))
ASSERT(1, s24_mod_k2_l(98765))
ASSERT(0, s24_mod_k2_pu(-123456))
ASSERT(1, s24_mod_k2_pu(98765))
ASSERT(0, s24_mod_k3_g(-123456))
ASSERT(1, s24_mod_k3_g(98765))
ASSERT(0, s24_mod_k3_n(-123456))
ASSERT(1, s24_mod_k3_n(98765))
ASSERT(0, s24_mod_k3_l(-123456))
ASSERT(1, s24_mod_k3_l(98765))
ASSERT(0, s24_mod_k4_g(-123456))
ASSERT(5, s24_mod_k4_g(98765))
ASSERT(0, s24_mod_k4_l(-123456))
ASSERT(5, s24_mod_k4_l(98765))
ASSERT(0, s24_mod_k4_p(-123456))
ASSERT(5, s24_mod_k4_p(98765))
ASSERT(-64, s24_mod_k5_g(-123456))
ASSERT(205, s24_mod_k5_g(98765))
ASSERT(-64, s24_mod_k5_l(-123456))
ASSERT(205, s24_mod_k5_l(98765))
ASSERT(-64, s24_mod_k5_pu(-123456))
ASSERT(205, s24_mod_k5_pu(98765))
ASSERT(0, s24_mod_k6_g(-123456))
ASSERT(1, s24_mod_k6_g(98765))
ASSERT(0, s24_mod_k6_n(-123456))
ASSERT(1, s24_mod_k6_n(98765))
ASSERT(0, s24_mod_k6_l(-123456))
ASSERT(1, s24_mod_k6_l(98765))
ASSERT(0, s24_mod_k7_g(-123456))
ASSERT(2, s24_mod_k7_g(98765))
ASSERT(0, s24_mod_k7_l(-123456))
ASSERT(2, s24_mod_k7_l(98765))
ASSERT(0, s24_mod_k7_p(-123456))
ASSERT(2, s24_mod_k7_p(98765))
ASSERT(-6, s24_mod_k8_g(-123456))
ASSERT(5, s24_mod_k8_g(98765))
ASSERT(-6, s24_mod_k8_l(-123456))
ASSERT(5, s24_mod_k8_l(98765))
ASSERT(-6, s24_mod_k8_pu(-123456))
ASSERT(5, s24_mod_k8_pu(98765))
ASSERT(-456, s24_mod_k9_g(-123456))
ASSERT(765, s24_mod_k9_g(98765))
ASSERT(-456, s24_mod_k9_n(-123456))
ASSERT(765, s24_mod_k9_n(98765))
ASSERT(-456, s24_mod_k9_l(-123456))
ASSERT(765, s24_mod_k9_l(98765))
ASSERT(-57936, s24_mod_k10_g(-123456))
ASSERT(33245, s24_mod_k10_g(98765))
ASSERT(-57936, s24_mod_k10_l(-123456))
ASSERT(33245, s24_mod_k10_l(98765))
ASSERT(-57936, s24_mod_k10_p(-123456))
ASSERT(33245, s24_mod_k10_p(98765))
ASSERT(-123456, s24_add_k0_g(-123456))
ASSERT(98765, s24_add_k0_g(98765))
ASSERT(-123456, s24_add_k0_n(-123456))
ASSERT(98765, s24_add_k0_n(98765))
ASSERT(-123456, s24_add_k0_l(-123456))
ASSERT(98765, s24_add_k0_l(98765))
ASSERT(-123455, s24_add_k1_g(-123456))
ASSERT(98766, s24_add_k1_g(98765))
ASSERT(-123455, s24_add_k1_l(-123456))
ASSERT(98766, s24_add_k1_l(98765))
ASSERT(-123455, s24_add_k1_p(-123456))
ASSERT(98766, s24_add_k1_p(98765))
ASSERT(-123457, s24_add_k2_g(-123456))
ASSERT(98764, s24_add_k2_g(98765))
ASSERT(-123457, s24_add_k2_l(-123456))
ASSERT(98764, s24_add_k2_l(98765))
ASSERT(-123457, s24_add_k2_pu(-123456))
ASSERT(98764, s24_add_k2_pu(98765))
ASSERT(-57936, s24_add_k3_g(-123456))
ASSERT(164285, s24_add_k3_g(98765))
ASSERT(-57936, s24_add_k3_n(-123456))
ASSERT(164285, s24_add_k3_n(98765))
ASSERT(-57936, s24_add_k3_l(-123456))
ASSERT(164285, s24_add_k3_l(98765))
ASSERT(-123457, s24_sub_k0_g(-123456))
ASSERT(98764, s24_sub_k0_g(98765))
ASSERT(-123457, s24_sub_k0_n(-123456))
ASSERT(98764, s24_sub_k0_n(98765))
ASSERT(-123457, s24_sub_k0_l(-123456))
ASSERT(98764, s24_sub_k0_l(98765))
ASSERT(-123455, s24_sub_k1_g(-123456))
ASSERT(98766, s24_sub_k1_g(98765))
ASSERT(-123455, s24_sub_k1_l(-123456))
ASSERT(98766, s24_sub_k1_l(98765))
ASSERT(-123455, s24_sub_k1_p(-123456))
ASSERT(98766, s24_sub_k1_p(98765))
ASSERT(-123712, s24_sub_k2_g(-123456))
ASSERT(98509, s24_sub_k2_g(98765))
ASSERT(-123712, s24_sub_k2_l(-123456))
ASSERT(98509, s24_sub_k2_l(98765))
ASSERT(-123712, s24_sub_k2_pu(-123456))
ASSERT(98509, s24_sub_k2_pu(98765))
ASSERT(7616, s24_and_k0_g(-123456))
ASSERT(33216, s24_and_k0_g(98765))
ASSERT(7616, s24_and_k0_n(-123456))
ASSERT(33216, s24_and_k0_n(98765))
ASSERT(7616, s24_and_k0_l(-123456))
ASSERT(33216, s24_and_k0_l(98765))
ASSERT(-123456, s24_and_k1_g(-123456))
ASSERT(98765, s24_and_k1_g(98765))
ASSERT(-123456, s24_and_k1_l(-123456))
ASSERT(98765, s24_and_k1_l(98765))
ASSERT(-123456, s24_and_k1_p(-123456))
ASSERT(98765, s24_and_k1_p(98765))
ASSERT(-90687, s24_or_k0_g(-123456))
ASSERT(98765, s24_or_k0_g(98765))
ASSERT(-90687, s24_or_k0_n(-123456))
ASSERT(98765, s24_or_k0_n(98765))
ASSERT(-90687, s24_or_k0_l(-123456))
ASSERT(98765, s24_or_k0_l(98765))
ASSERT(123455, s24_xor_k0_g(-123456))
ASSERT(-98766, s24_xor_k0_g(98765))
ASSERT(123455, s24_xor_k0_n(-123456))
ASSERT(-98766, s24_xor_k0_n(98765))
ASSERT(123455, s24_xor_k0_l(-123456))
ASSERT(-98766, s24_xor_k0_l(98765))
