/* 24-bit multiplication, division and remainder, signed and unsigned: of
   parameters (below the frame base), of locals at frame offset 0 and
   beyond, of globals in banked and in access RAM, with negative divisors;
   by constants (0, 1, -1, powers of two and their negatives, 256, 65536,
   the largest values of the width) in place into a frame value and into a
   banked global, the constant on either side of a product. */
short long s24_g1, s24_g2;
/* These hold operands for the global variants, and the g1 variables also receive the results of
   the gk functions. Those functions write before they read, so no call depends on what an earlier
   one left. */
unsigned short long u24_g1, u24_g2;
#pragma udata access fast
near short long s24_n1, s24_n2;
near unsigned short long u24_n1, u24_n2;
#pragma udata
/* x and y are read straight from the parameter area. The signs combine as usual: -1000 * -7 = 7000
   and 1000 * -16 = -16000. */
short long s24_mul(short long x, short long y) { return x * y; }
/* The copies put the first factor at frame offset 0 and the second beyond it, unlike s24_mul,
   whose operands lie below the frame base. */
short long s24_mul_local(short long x, short long y) { short long a, b; a = x; b = y; return a * b; }
/* pad occupies offset 0, so neither factor lies there; its value plays no part in the product. */
short long s24_mul_beyond(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; return a * b; }
/* Both factors come from banked RAM after being stored there, and s24_g1 and s24_g2 keep them
   after the return. */
short long s24_mul_global(short long x, short long y) { s24_g1 = x; s24_g2 = y; return s24_g1 * s24_g2; }
/* Same as the banked variant but with the factors in access RAM, so the two differ in how the
   operands are addressed and must agree on 7000. */
short long s24_mul_near(short long x, short long y) { s24_n1 = x; s24_n2 = y; return s24_n1 * s24_n2; }
/* y must not be zero. The quotient truncates toward zero, so -1000 / 7 is -142 and not -143, and
   two negative operands give +142. */
short long s24_div(short long x, short long y) { return x / y; }
short long s24_div_local(short long x, short long y) { short long a, b; a = x; b = y; return a / b; }
short long s24_div_beyond(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; return a / b; }
/* The dividend and divisor are read from the globals; neither is changed by the division, as the
   result is returned and not stored. */
short long s24_div_global(short long x, short long y) { s24_g1 = x; s24_g2 = y; return s24_g1 / s24_g2; }
short long s24_div_near(short long x, short long y) { s24_n1 = x; s24_n2 = y; return s24_n1 / s24_n2; }
/* The remainder takes the sign of x, whatever the sign of y: 1000 % -7 is 6 and -1000 % 7 is -6.
   This fits the truncated quotient, since -7 * -142 + 6 = 1000. */
short long s24_mod(short long x, short long y) { return x % y; }
short long s24_mod_local(short long x, short long y) { short long a, b; a = x; b = y; return a % b; }
/* With pad at offset 0 both operands lie beyond it; the result has to match s24_mod_local, which
   is 6 for 1000 and 7. */
short long s24_mod_beyond(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; return a % b; }
short long s24_mod_global(short long x, short long y) { s24_g1 = x; s24_g2 = y; return s24_g1 % s24_g2; }
short long s24_mod_near(short long x, short long y) { s24_n1 = x; s24_n2 = y; return s24_n1 % s24_n2; }
/* The product is 0 for whatever x holds, so the result does not depend on the parameter. */
short long s24_mul_k0(short long x) { return x * 0; }
/* All three bytes of s24_g1 have to become zero here, whatever an earlier function stored in them. */
short long s24_mul_gk0(short long x) { s24_g1 = x * 0; return s24_g1; }
/* In the kl functions the constant is the left operand; multiplication commutes, so their expected
   values equal those of the k functions. */
short long s24_mul_kl0(short long x) { return 0 * x; }
short long s24_mul_k1(short long x) { return x * 1; }
short long s24_mul_gk1(short long x) { s24_g1 = x * 1; return s24_g1; }
short long s24_mul_kl1(short long x) { return 1 * x; }
/* A power of two amounts to a left shift, here by three bits, which is right for negative values
   too: -12345 * 8 = -98760. */
short long s24_mul_k8(short long x) { return x * 8; }
short long s24_mul_gk8(short long x) { s24_g1 = x * 8; return s24_g1; }
short long s24_mul_kl8(short long x) { return 8 * x; }
/* Equal to a shift by two bits followed by a negation: 50000 gives -200000 and -12345 gives 49380. */
short long s24_mul_km4(short long x) { return x * (-4); }
/* The negated product ends up in the banked global, so the sign has to be right in its top byte as
   well: 7 gives -28. */
short long s24_mul_gkm4(short long x) { s24_g1 = x * (-4); return s24_g1; }
short long s24_mul_klm4(short long x) { return (-4) * x; }
/* Ten is not a power of two, so one shift is not enough; it can be split as 8 + 2, and 7 gives 56
   + 14 = 70. */
short long s24_mul_k10(short long x) { return x * 10; }
short long s24_mul_gk10(short long x) { s24_g1 = x * 10; return s24_g1; }
short long s24_mul_kl10(short long x) { return 10 * x; }
/* The lowest byte of x becomes the top byte of the result: 7 gives 458752, or 0x070000. The
   product fits the signed type for x from -128 to 127. */
short long s24_mul_k65536(short long x) { return x * 65536; }
short long s24_mul_gk65536(short long x) { s24_g1 = x * 65536; return s24_g1; }
short long s24_mul_kl65536(short long x) { return 65536 * x; }
/* One doubling and a negation: 7 gives -14 and -12345 gives 24690. */
short long s24_mul_km2(short long x) { return x * (-2); }
short long s24_mul_gkm2(short long x) { s24_g1 = x * (-2); return s24_g1; }
short long s24_mul_klm2(short long x) { return (-2) * x; }
/* The value moves up by one byte. The product fits 24 signed bits for x from -32768 to 32767;
   -12345 gives -3160320, while 50000 would not fit. */
short long s24_mul_k256(short long x) { return x * 256; }
short long s24_mul_gk256(short long x) { s24_g1 = x * 256; return s24_g1; }
short long s24_mul_kl256(short long x) { return 256 * x; }
/* Dividing by 1 must leave x as it is, sign included. */
short long s24_div_k1(short long x) { return x / 1; }
short long s24_div_gk1(short long x) { s24_g1 = x / 1; return s24_g1; }
/* A right shift by four rounds down, but the quotient must truncate. For negative x, adding 15
   before the shift corrects this: (-12345 + 15) >> 4 is -771, where the bare shift gives -772. */
short long s24_div_k16(short long x) { return x / 16; }
short long s24_div_gk16(short long x) { s24_g1 = x / 16; return s24_g1; }
/* Dropping the low byte is enough for x >= 0, as 50000 gives 195. For -12345 that would give -49,
   while the truncated quotient is -48. */
short long s24_div_k256(short long x) { return x / 256; }
short long s24_div_gk256(short long x) { s24_g1 = x / 256; return s24_g1; }
/* No shift yields this quotient. Truncation shows on both signs: 50000 gives 7142, -12345 gives
   -1763, and 7 gives exactly 1. */
short long s24_div_k7(short long x) { return x / 7; }
short long s24_div_gk7(short long x) { s24_g1 = x / 7; return s24_g1; }
/* The sign of the quotient is the opposite of that of x: 50000 gives -16666, 7 gives -2, and
   -12345 divides exactly to 4115. */
short long s24_div_km3(short long x) { return x / (-3); }
short long s24_div_gkm3(short long x) { s24_g1 = x / (-3); return s24_g1; }
/* This is a negation. The lowest 24-bit value, -8388608, has no positive counterpart in the type,
   so x must lie above it. */
short long s24_div_km1(short long x) { return x / (-1); }
short long s24_div_gkm1(short long x) { s24_g1 = x / (-1); return s24_g1; }
/* The remainder by 1 is 0 for each x, negative values included. */
short long s24_mod_k1(short long x) { return x % 1; }
short long s24_mod_gk1(short long x) { s24_g1 = x % 1; return s24_g1; }
/* A divisor of -1 leaves no remainder either, so the result is 0 although the quotient changes
   sign. */
short long s24_mod_km1(short long x) { return x % (-1); }
short long s24_mod_gkm1(short long x) { s24_g1 = x % (-1); return s24_g1; }
/* The low three bits are the answer for x >= 0 only. In -12345 they hold 7, but the remainder must
   follow the dividend's sign: -12345 = 8 * -1543 - 1, so it is -1. */
short long s24_mod_k8(short long x) { return x % 8; }
/* For 50000, a multiple of 8, the global has to receive 0; for -12345 it receives -1, which sets
   all the bits of its three bytes. */
short long s24_mod_gk8(short long x) { s24_g1 = x % 8; return s24_g1; }
/* 50000 leaves 2 and 7 leaves 1, while -12345 is a multiple of 3 and leaves 0. */
short long s24_mod_k3(short long x) { return x % 3; }
short long s24_mod_gk3(short long x) { s24_g1 = x % 3; return s24_g1; }
/* The sign of the divisor does not affect a remainder, so the results equal those of s24_mod_k3:
   2, 0 and 1 for 50000, -12345 and 7. */
short long s24_mod_km3(short long x) { return x % (-3); }
short long s24_mod_gkm3(short long x) { s24_g1 = x % (-3); return s24_g1; }
/* For x >= 0 this is the low byte: 50000 gives 80. The low byte of -12345 is 199, but the
   remainder is 199 - 256 = -57. */
short long s24_mod_k256(short long x) { return x % 256; }
short long s24_mod_gk256(short long x) { s24_g1 = x % 256; return s24_g1; }
/* Behaves as a remainder by +16: -12345 = -16 * 771 - 9 gives -9, and 50000 gives 0. */
short long s24_mod_km16(short long x) { return x % (-16); }
short long s24_mod_gkm16(short long x) { s24_g1 = x % (-16); return s24_g1; }
/* Products wrap modulo 16777216. 16777200 stands for -16 in that arithmetic, so times 16 it gives
   -256, which is 16776960; 16777215 * 16777214 acts as -1 * -2 and gives 2. */
unsigned short long u24_mul(unsigned short long x, unsigned short long y) { return x * y; }
unsigned short long u24_mul_local(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; return a * b; }
unsigned short long u24_mul_beyond(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; return a * b; }
/* The unsigned globals are separate from the signed ones, so the s24 functions do not disturb
   them. */
unsigned short long u24_mul_global(unsigned short long x, unsigned short long y) { u24_g1 = x; u24_g2 = y; return u24_g1 * u24_g2; }
unsigned short long u24_mul_near(unsigned short long x, unsigned short long y) { u24_n1 = x; u24_n2 = y; return u24_n1 * u24_n2; }
/* y must not be zero, and the top bit counts as magnitude: 16777200 / 16 is 1048575, where a
   signed reading of the same bits would give -1. */
unsigned short long u24_div(unsigned short long x, unsigned short long y) { return x / y; }
/* The dividend sits at frame offset 0 and the divisor beyond it; 1000 / 7 must give 142 as it does
   from the parameters. */
unsigned short long u24_div_local(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; return a / b; }
unsigned short long u24_div_beyond(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; return a / b; }
unsigned short long u24_div_global(unsigned short long x, unsigned short long y) { u24_g1 = x; u24_g2 = y; return u24_g1 / u24_g2; }
unsigned short long u24_div_near(unsigned short long x, unsigned short long y) { u24_n1 = x; u24_n2 = y; return u24_n1 / u24_n2; }
/* The remainder is below y and cannot be negative: 8388608 % 3 is 2, and 16777215 % 16777214 is 1. */
unsigned short long u24_mod(unsigned short long x, unsigned short long y) { return x % y; }
unsigned short long u24_mod_local(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; return a % b; }
unsigned short long u24_mod_beyond(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; return a % b; }
/* Both operands are reloaded from banked RAM, and the globals still hold x and y after the return. */
unsigned short long u24_mod_global(unsigned short long x, unsigned short long y) { u24_g1 = x; u24_g2 = y; return u24_g1 % u24_g2; }
unsigned short long u24_mod_near(unsigned short long x, unsigned short long y) { u24_n1 = x; u24_n2 = y; return u24_n1 % u24_n2; }
unsigned short long u24_mul_k0(unsigned short long x) { return x * 0U; }
/* Like its signed counterpart, this has to clear the whole global, even after a value that filled
   all three bytes. */
unsigned short long u24_mul_gk0(unsigned short long x) { u24_g1 = x * 0U; return u24_g1; }
unsigned short long u24_mul_kl0(unsigned short long x) { return 0U * x; }
unsigned short long u24_mul_k1(unsigned short long x) { return x * 1U; }
unsigned short long u24_mul_gk1(unsigned short long x) { u24_g1 = x * 1U; return u24_g1; }
unsigned short long u24_mul_kl1(unsigned short long x) { return 1U * x; }
/* The bits shifted out at the top are lost. 16764871 is 16777216 - 12345, so the result is
   16777216 - 98760 = 16678456. */
unsigned short long u24_mul_k8(unsigned short long x) { return x * 8U; }
unsigned short long u24_mul_gk8(unsigned short long x) { u24_g1 = x * 8U; return u24_g1; }
unsigned short long u24_mul_kl8(unsigned short long x) { return 8U * x; }
/* Wraps in the same way: 16764871 gives 16777216 - 123450 = 16653766, while 12345 gives 123450
   without overflow. */
unsigned short long u24_mul_k10(unsigned short long x) { return x * 10U; }
unsigned short long u24_mul_gk10(unsigned short long x) { u24_g1 = x * 10U; return u24_g1; }
unsigned short long u24_mul_kl10(unsigned short long x) { return 10U * x; }
/* Only the low byte of x reaches the result: 12345 has the low byte 57, and 57 * 65536 = 3735552.
   Unlike in the signed version, losing the upper bytes is defined behaviour. */
unsigned short long u24_mul_k65536(unsigned short long x) { return x * 65536U; }
unsigned short long u24_mul_gk65536(unsigned short long x) { u24_g1 = x * 65536U; return u24_g1; }
unsigned short long u24_mul_kl65536(unsigned short long x) { return 65536U * x; }
/* The top byte of x drops out and the other two move up: 12345 gives 3160320, and 16764871 gives
   13616896. */
unsigned short long u24_mul_k256(unsigned short long x) { return x * 256U; }
unsigned short long u24_mul_gk256(unsigned short long x) { u24_g1 = x * 256U; return u24_g1; }
unsigned short long u24_mul_kl256(unsigned short long x) { return 256U * x; }
/* 16777215 is -1 modulo 16777216, so the product is x negated with wrap-around: 7 gives 16777209,
   and 12345 and 16764871 turn into each other. */
unsigned short long u24_mul_k16777215(unsigned short long x) { return x * 16777215U; }
/* The negated value must reach the global in full: for 7 it is 0xFFFFF9, with both upper bytes all
   ones. */
unsigned short long u24_mul_gk16777215(unsigned short long x) { u24_g1 = x * 16777215U; return u24_g1; }
unsigned short long u24_mul_kl16777215(unsigned short long x) { return 16777215U * x; }
unsigned short long u24_div_k1(unsigned short long x) { return x / 1U; }
unsigned short long u24_div_gk1(unsigned short long x) { u24_g1 = x / 1U; return u24_g1; }
/* Unsigned division by 16 is a plain right shift by four with zeros coming in at the top, so no
   correction is needed: 16764871 gives 1047804. */
unsigned short long u24_div_k16(unsigned short long x) { return x / 16U; }
unsigned short long u24_div_gk16(unsigned short long x) { u24_g1 = x / 16U; return u24_g1; }
/* Equal to dropping the low byte: 16764871 gives 65487, 12345 gives 48, and 7 gives 0. */
unsigned short long u24_div_k256(unsigned short long x) { return x / 256U; }
unsigned short long u24_div_gk256(unsigned short long x) { u24_g1 = x / 256U; return u24_g1; }
/* The dividend uses its full 24 bits: 16764871 / 7 is 2394981, and 12345 / 7 is 1763 as in the
   signed case. */
unsigned short long u24_div_k7(unsigned short long x) { return x / 7U; }
unsigned short long u24_div_gk7(unsigned short long x) { u24_g1 = x / 7U; return u24_g1; }
/* Nothing exceeds the divisor in this type, so the quotient is 1 for x = 16777215 and 0 for
   smaller values, as for the three asserted ones. */
unsigned short long u24_div_k16777215(unsigned short long x) { return x / 16777215U; }
unsigned short long u24_div_gk16777215(unsigned short long x) { u24_g1 = x / 16777215U; return u24_g1; }
/* A remainder by 1 is 0 even when the top bit of x is set. */
unsigned short long u24_mod_k1(unsigned short long x) { return x % 1U; }
unsigned short long u24_mod_gk1(unsigned short long x) { u24_g1 = x % 1U; return u24_g1; }
/* The low byte of x is the whole answer, with the upper two bytes cleared: 16764871 gives 199 and
   12345 gives 57. */
unsigned short long u24_mod_k256(unsigned short long x) { return x % 256U; }
unsigned short long u24_mod_gk256(unsigned short long x) { u24_g1 = x % 256U; return u24_g1; }
/* Keeps the low two bytes and clears the top one: 16764871 - 255 * 65536 = 53191, while 12345 and
   7 fit in two bytes and come back unchanged. */
unsigned short long u24_mod_k65536(unsigned short long x) { return x % 65536U; }
unsigned short long u24_mod_gk65536(unsigned short long x) { u24_g1 = x % 65536U; return u24_g1; }
/* 16764871 leaves 1, because 16777216 leaves 1 and 12345 leaves 0; taking its bits as the signed
   value -12345 would give 0. */
unsigned short long u24_mod_k3(unsigned short long x) { return x % 3U; }
unsigned short long u24_mod_gk3(unsigned short long x) { u24_g1 = x % 3U; return u24_g1; }
/* An x below the divisor is its own remainder, which holds for the asserted values; 16777215
   itself leaves 0. */
unsigned short long u24_mod_k16777215(unsigned short long x) { return x % 16777215U; }
unsigned short long u24_mod_gk16777215(unsigned short long x) { u24_g1 = x % 16777215U; return u24_g1; }
/* 16776960 is 0xFFFF00. Smaller values come back unchanged, and from there up to 16777215 the
   remainder is the low byte, so the upper two bytes decide which case applies. */
unsigned short long u24_mod_k16776960(unsigned short long x) { return x % 16776960U; }
/* The result passes through u24_g1, and for the asserted inputs, which lie below the divisor, the
   global ends up holding x itself. */
unsigned short long u24_mod_gk16776960(unsigned short long x) { u24_g1 = x % 16776960U; return u24_g1; }
/* 16777200 is 0xFFFFF0, so the upper 20 bits decide: if they are all ones the result is the low
   four bits, otherwise x. 16764871 is below the divisor and is returned as it is. */
unsigned short long u24_mod_k16777200(unsigned short long x) { return x % 16777200U; }
unsigned short long u24_mod_gk16777200(unsigned short long x) { u24_g1 = x % 16777200U; return u24_g1; }

/* The expected value comes first. Storage variants of an operation share one expected value, and
   so do the k, gk and kl forms for the same x, so a change to one expectation has to be made in
   its whole group. Signed products by 256 and 65536 are asserted just for inputs whose result fits
   in 24 bits. */
ASSERT(7000, s24_mul(1000, 7))
ASSERT(7000, s24_mul_local(1000, 7))
ASSERT(7000, s24_mul_beyond(1000, 7))
ASSERT(7000, s24_mul_global(1000, 7))
ASSERT(7000, s24_mul_near(1000, 7))
ASSERT(-7000, s24_mul(-1000, 7))
ASSERT(-7000, s24_mul(1000, -7))
ASSERT(7000, s24_mul(-1000, -7))
ASSERT(256, s24_mul(-16, -16))
ASSERT(-16000, s24_mul(1000, -16))
ASSERT(16000, s24_mul(-1000, -16))
ASSERT(5, s24_mul(-5, -1))
ASSERT(0, s24_mul(0, 5))
ASSERT(142, s24_div(1000, 7))
ASSERT(142, s24_div_local(1000, 7))
ASSERT(142, s24_div_beyond(1000, 7))
ASSERT(142, s24_div_global(1000, 7))
ASSERT(142, s24_div_near(1000, 7))
ASSERT(-142, s24_div(-1000, 7))
ASSERT(-142, s24_div(1000, -7))
ASSERT(142, s24_div(-1000, -7))
ASSERT(1, s24_div(-16, -16))
ASSERT(-62, s24_div(1000, -16))
ASSERT(62, s24_div(-1000, -16))
ASSERT(123, s24_div(123456, 1000))
ASSERT(5, s24_div(-5, -1))
ASSERT(0, s24_div(0, 5))
ASSERT(6, s24_mod(1000, 7))
ASSERT(6, s24_mod_local(1000, 7))
ASSERT(6, s24_mod_beyond(1000, 7))
ASSERT(6, s24_mod_global(1000, 7))
ASSERT(6, s24_mod_near(1000, 7))
ASSERT(-6, s24_mod(-1000, 7))
ASSERT(6, s24_mod(1000, -7))
ASSERT(-6, s24_mod(-1000, -7))
ASSERT(0, s24_mod(-16, -16))
ASSERT(8, s24_mod(1000, -16))
ASSERT(-8, s24_mod(-1000, -16))
ASSERT(456, s24_mod(123456, 1000))
ASSERT(0, s24_mod(-5, -1))
ASSERT(0, s24_mod(0, 5))
ASSERT(0, s24_mul_k0(50000))
ASSERT(0, s24_mul_gk0(50000))
ASSERT(0, s24_mul_kl0(50000))
ASSERT(0, s24_mul_k0(-12345))
ASSERT(0, s24_mul_gk0(-12345))
ASSERT(0, s24_mul_kl0(-12345))
ASSERT(0, s24_mul_k0(7))
ASSERT(0, s24_mul_gk0(7))
ASSERT(0, s24_mul_kl0(7))
ASSERT(50000, s24_mul_k1(50000))
ASSERT(50000, s24_mul_gk1(50000))
ASSERT(50000, s24_mul_kl1(50000))
ASSERT(-12345, s24_mul_k1(-12345))
ASSERT(-12345, s24_mul_gk1(-12345))
ASSERT(-12345, s24_mul_kl1(-12345))
ASSERT(7, s24_mul_k1(7))
ASSERT(7, s24_mul_gk1(7))
ASSERT(7, s24_mul_kl1(7))
ASSERT(400000, s24_mul_k8(50000))
ASSERT(400000, s24_mul_gk8(50000))
ASSERT(400000, s24_mul_kl8(50000))
ASSERT(-98760, s24_mul_k8(-12345))
ASSERT(-98760, s24_mul_gk8(-12345))
ASSERT(-98760, s24_mul_kl8(-12345))
ASSERT(56, s24_mul_k8(7))
ASSERT(56, s24_mul_gk8(7))
ASSERT(56, s24_mul_kl8(7))
ASSERT(-200000, s24_mul_km4(50000))
ASSERT(-200000, s24_mul_gkm4(50000))
ASSERT(-200000, s24_mul_klm4(50000))
ASSERT(49380, s24_mul_km4(-12345))
ASSERT(49380, s24_mul_gkm4(-12345))
ASSERT(49380, s24_mul_klm4(-12345))
ASSERT(-28, s24_mul_km4(7))
ASSERT(-28, s24_mul_gkm4(7))
ASSERT(-28, s24_mul_klm4(7))
ASSERT(500000, s24_mul_k10(50000))
ASSERT(500000, s24_mul_gk10(50000))
ASSERT(500000, s24_mul_kl10(50000))
ASSERT(-123450, s24_mul_k10(-12345))
ASSERT(-123450, s24_mul_gk10(-12345))
ASSERT(-123450, s24_mul_kl10(-12345))
ASSERT(70, s24_mul_k10(7))
ASSERT(70, s24_mul_gk10(7))
ASSERT(70, s24_mul_kl10(7))
ASSERT(458752, s24_mul_k65536(7))
ASSERT(458752, s24_mul_gk65536(7))
ASSERT(458752, s24_mul_kl65536(7))
ASSERT(-100000, s24_mul_km2(50000))
ASSERT(-100000, s24_mul_gkm2(50000))
ASSERT(-100000, s24_mul_klm2(50000))
ASSERT(24690, s24_mul_km2(-12345))
ASSERT(24690, s24_mul_gkm2(-12345))
ASSERT(24690, s24_mul_klm2(-12345))
ASSERT(-14, s24_mul_km2(7))
ASSERT(-14, s24_mul_gkm2(7))
ASSERT(-14, s24_mul_klm2(7))
ASSERT(-3160320, s24_mul_k256(-12345))
ASSERT(-3160320, s24_mul_gk256(-12345))
ASSERT(-3160320, s24_mul_kl256(-12345))
ASSERT(1792, s24_mul_k256(7))
ASSERT(1792, s24_mul_gk256(7))
ASSERT(1792, s24_mul_kl256(7))
ASSERT(50000, s24_div_k1(50000))
ASSERT(50000, s24_div_gk1(50000))
ASSERT(-12345, s24_div_k1(-12345))
ASSERT(-12345, s24_div_gk1(-12345))
ASSERT(7, s24_div_k1(7))
ASSERT(7, s24_div_gk1(7))
ASSERT(3125, s24_div_k16(50000))
ASSERT(3125, s24_div_gk16(50000))
ASSERT(-771, s24_div_k16(-12345))
ASSERT(-771, s24_div_gk16(-12345))
ASSERT(0, s24_div_k16(7))
ASSERT(0, s24_div_gk16(7))
ASSERT(195, s24_div_k256(50000))
ASSERT(195, s24_div_gk256(50000))
ASSERT(-48, s24_div_k256(-12345))
ASSERT(-48, s24_div_gk256(-12345))
ASSERT(0, s24_div_k256(7))
ASSERT(0, s24_div_gk256(7))
ASSERT(7142, s24_div_k7(50000))
ASSERT(7142, s24_div_gk7(50000))
ASSERT(-1763, s24_div_k7(-12345))
ASSERT(-1763, s24_div_gk7(-12345))
ASSERT(1, s24_div_k7(7))
ASSERT(1, s24_div_gk7(7))
ASSERT(-16666, s24_div_km3(50000))
ASSERT(-16666, s24_div_gkm3(50000))
ASSERT(4115, s24_div_km3(-12345))
ASSERT(4115, s24_div_gkm3(-12345))
ASSERT(-2, s24_div_km3(7))
ASSERT(-2, s24_div_gkm3(7))
ASSERT(-50000, s24_div_km1(50000))
ASSERT(-50000, s24_div_gkm1(50000))
ASSERT(12345, s24_div_km1(-12345))
ASSERT(12345, s24_div_gkm1(-12345))
ASSERT(-7, s24_div_km1(7))
ASSERT(-7, s24_div_gkm1(7))
ASSERT(0, s24_mod_k1(50000))
ASSERT(0, s24_mod_gk1(50000))
ASSERT(0, s24_mod_k1(-12345))
ASSERT(0, s24_mod_gk1(-12345))
ASSERT(0, s24_mod_k1(7))
ASSERT(0, s24_mod_gk1(7))
ASSERT(0, s24_mod_km1(50000))
ASSERT(0, s24_mod_gkm1(50000))
ASSERT(0, s24_mod_km1(-12345))
ASSERT(0, s24_mod_gkm1(-12345))
ASSERT(0, s24_mod_km1(7))
ASSERT(0, s24_mod_gkm1(7))
ASSERT(0, s24_mod_k8(50000))
ASSERT(0, s24_mod_gk8(50000))
ASSERT(-1, s24_mod_k8(-12345))
ASSERT(-1, s24_mod_gk8(-12345))
ASSERT(7, s24_mod_k8(7))
ASSERT(7, s24_mod_gk8(7))
ASSERT(2, s24_mod_k3(50000))
ASSERT(2, s24_mod_gk3(50000))
ASSERT(0, s24_mod_k3(-12345))
ASSERT(0, s24_mod_gk3(-12345))
ASSERT(1, s24_mod_k3(7))
ASSERT(1, s24_mod_gk3(7))
ASSERT(2, s24_mod_km3(50000))
ASSERT(2, s24_mod_gkm3(50000))
ASSERT(0, s24_mod_km3(-12345))
ASSERT(0, s24_mod_gkm3(-12345))
ASSERT(1, s24_mod_km3(7))
ASSERT(1, s24_mod_gkm3(7))
ASSERT(80, s24_mod_k256(50000))
ASSERT(80, s24_mod_gk256(50000))
ASSERT(-57, s24_mod_k256(-12345))
ASSERT(-57, s24_mod_gk256(-12345))
ASSERT(7, s24_mod_k256(7))
ASSERT(7, s24_mod_gk256(7))
ASSERT(0, s24_mod_km16(50000))
ASSERT(0, s24_mod_gkm16(50000))
ASSERT(-9, s24_mod_km16(-12345))
ASSERT(-9, s24_mod_gkm16(-12345))
ASSERT(7, s24_mod_km16(7))
ASSERT(7, s24_mod_gkm16(7))
ASSERT(7000, u24_mul(1000, 7))
ASSERT(7000, u24_mul_local(1000, 7))
ASSERT(7000, u24_mul_beyond(1000, 7))
ASSERT(7000, u24_mul_global(1000, 7))
ASSERT(7000, u24_mul_near(1000, 7))
ASSERT(16776960, u24_mul(16777200, 16))
ASSERT(2, u24_mul(16777215, 16777214))
ASSERT(8388608, u24_mul(8388608, 3))
ASSERT(123456, u24_mul(123456, 1))
ASSERT(0, u24_mul(0, 5))
ASSERT(142, u24_div(1000, 7))
ASSERT(142, u24_div_local(1000, 7))
ASSERT(142, u24_div_beyond(1000, 7))
ASSERT(142, u24_div_global(1000, 7))
ASSERT(142, u24_div_near(1000, 7))
ASSERT(1048575, u24_div(16777200, 16))
ASSERT(1, u24_div(16777215, 16777214))
ASSERT(2796202, u24_div(8388608, 3))
ASSERT(123456, u24_div(123456, 1))
ASSERT(0, u24_div(0, 5))
ASSERT(6, u24_mod(1000, 7))
ASSERT(6, u24_mod_local(1000, 7))
ASSERT(6, u24_mod_beyond(1000, 7))
ASSERT(6, u24_mod_global(1000, 7))
ASSERT(6, u24_mod_near(1000, 7))
ASSERT(0, u24_mod(16777200, 16))
ASSERT(1, u24_mod(16777215, 16777214))
ASSERT(2, u24_mod(8388608, 3))
ASSERT(0, u24_mod(123456, 1))
ASSERT(0, u24_mod(0, 5))
ASSERT(0, u24_mul_k0(16764871))
ASSERT(0, u24_mul_gk0(16764871))
ASSERT(0, u24_mul_kl0(16764871))
ASSERT(0, u24_mul_k0(12345))
ASSERT(0, u24_mul_gk0(12345))
ASSERT(0, u24_mul_kl0(12345))
ASSERT(0, u24_mul_k0(7))
ASSERT(0, u24_mul_gk0(7))
ASSERT(0, u24_mul_kl0(7))
ASSERT(16764871, u24_mul_k1(16764871))
ASSERT(16764871, u24_mul_gk1(16764871))
ASSERT(16764871, u24_mul_kl1(16764871))
ASSERT(12345, u24_mul_k1(12345))
ASSERT(12345, u24_mul_gk1(12345))
ASSERT(12345, u24_mul_kl1(12345))
ASSERT(7, u24_mul_k1(7))
ASSERT(7, u24_mul_gk1(7))
ASSERT(7, u24_mul_kl1(7))
ASSERT(16678456, u24_mul_k8(16764871))
ASSERT(16678456, u24_mul_gk8(16764871))
ASSERT(16678456, u24_mul_kl8(16764871))
ASSERT(98760, u24_mul_k8(12345))
ASSERT(98760, u24_mul_gk8(12345))
ASSERT(98760, u24_mul_kl8(12345))
ASSERT(56, u24_mul_k8(7))
ASSERT(56, u24_mul_gk8(7))
ASSERT(56, u24_mul_kl8(7))
ASSERT(16653766, u24_mul_k10(16764871))
ASSERT(16653766, u24_mul_gk10(16764871))
ASSERT(16653766, u24_mul_kl10(16764871))
ASSERT(123450, u24_mul_k10(12345))
ASSERT(123450, u24_mul_gk10(12345))
ASSERT(123450, u24_mul_kl10(12345))
ASSERT(70, u24_mul_k10(7))
ASSERT(70, u24_mul_gk10(7))
ASSERT(70, u24_mul_kl10(7))
ASSERT(13041664, u24_mul_k65536(16764871))
ASSERT(13041664, u24_mul_gk65536(16764871))
ASSERT(13041664, u24_mul_kl65536(16764871))
ASSERT(3735552, u24_mul_k65536(12345))
ASSERT(3735552, u24_mul_gk65536(12345))
ASSERT(3735552, u24_mul_kl65536(12345))
ASSERT(458752, u24_mul_k65536(7))
ASSERT(458752, u24_mul_gk65536(7))
ASSERT(458752, u24_mul_kl65536(7))
ASSERT(13616896, u24_mul_k256(16764871))
ASSERT(13616896, u24_mul_gk256(16764871))
ASSERT(13616896, u24_mul_kl256(16764871))
ASSERT(3160320, u24_mul_k256(12345))
ASSERT(3160320, u24_mul_gk256(12345))
ASSERT(3160320, u24_mul_kl256(12345))
ASSERT(1792, u24_mul_k256(7))
ASSERT(1792, u24_mul_gk256(7))
ASSERT(1792, u24_mul_kl256(7))
ASSERT(12345, u24_mul_k16777215(16764871))
ASSERT(12345, u24_mul_gk16777215(16764871))
ASSERT(12345, u24_mul_kl16777215(16764871))
ASSERT(16764871, u24_mul_k16777215(12345))
ASSERT(16764871, u24_mul_gk16777215(12345))
ASSERT(16764871, u24_mul_kl16777215(12345))
ASSERT(16777209, u24_mul_k16777215(7))
ASSERT(16777209, u24_mul_gk16777215(7))
ASSERT(16777209, u24_mul_kl16777215(7))
ASSERT(16764871, u24_div_k1(16764871))
ASSERT(16764871, u24_div_gk1(16764871))
ASSERT(12345, u24_div_k1(12345))
ASSERT(12345, u24_div_gk1(12345))
ASSERT(7, u24_div_k1(7))
ASSERT(7, u24_div_gk1(7))
ASSERT(1047804, u24_div_k16(16764871))
ASSERT(1047804, u24_div_gk16(16764871))
ASSERT(771, u24_div_k16(12345))
ASSERT(771, u24_div_gk16(12345))
ASSERT(0, u24_div_k16(7))
ASSERT(0, u24_div_gk16(7))
ASSERT(65487, u24_div_k256(16764871))
ASSERT(65487, u24_div_gk256(16764871))
ASSERT(48, u24_div_k256(12345))
ASSERT(48, u24_div_gk256(12345))
ASSERT(0, u24_div_k256(7))
ASSERT(0, u24_div_gk256(7))
ASSERT(2394981, u24_div_k7(16764871))
ASSERT(2394981, u24_div_gk7(16764871))
ASSERT(1763, u24_div_k7(12345))
ASSERT(1763, u24_div_gk7(12345))
ASSERT(1, u24_div_k7(7))
ASSERT(1, u24_div_gk7(7))
ASSERT(0, u24_div_k16777215(16764871))
ASSERT(0, u24_div_gk16777215(16764871))
ASSERT(0, u24_div_k16777215(12345))
ASSERT(0, u24_div_gk16777215(12345))
ASSERT(0, u24_div_k16777215(7))
ASSERT(0, u24_div_gk16777215(7))
ASSERT(0, u24_mod_k1(16764871))
ASSERT(0, u24_mod_gk1(16764871))
ASSERT(0, u24_mod_k1(12345))
ASSERT(0, u24_mod_gk1(12345))
ASSERT(0, u24_mod_k1(7))
ASSERT(0, u24_mod_gk1(7))
ASSERT(199, u24_mod_k256(16764871))
ASSERT(199, u24_mod_gk256(16764871))
ASSERT(57, u24_mod_k256(12345))
ASSERT(57, u24_mod_gk256(12345))
ASSERT(7, u24_mod_k256(7))
ASSERT(7, u24_mod_gk256(7))
ASSERT(53191, u24_mod_k65536(16764871))
ASSERT(53191, u24_mod_gk65536(16764871))
ASSERT(12345, u24_mod_k65536(12345))
ASSERT(12345, u24_mod_gk65536(12345))
ASSERT(7, u24_mod_k65536(7))
ASSERT(7, u24_mod_gk65536(7))
ASSERT(1, u24_mod_k3(16764871))
ASSERT(1, u24_mod_gk3(16764871))
ASSERT(0, u24_mod_k3(12345))
ASSERT(0, u24_mod_gk3(12345))
ASSERT(1, u24_mod_k3(7))
ASSERT(1, u24_mod_gk3(7))
ASSERT(16764871, u24_mod_k16777215(16764871))
ASSERT(16764871, u24_mod_gk16777215(16764871))
ASSERT(12345, u24_mod_k16777215(12345))
ASSERT(12345, u24_mod_gk16777215(12345))
ASSERT(7, u24_mod_k16777215(7))
ASSERT(7, u24_mod_gk16777215(7))
ASSERT(16764871, u24_mod_k16776960(16764871))
ASSERT(16764871, u24_mod_gk16776960(16764871))
ASSERT(12345, u24_mod_k16776960(12345))
ASSERT(12345, u24_mod_gk16776960(12345))
ASSERT(7, u24_mod_k16776960(7))
ASSERT(7, u24_mod_gk16776960(7))
ASSERT(16764871, u24_mod_k16777200(16764871))
ASSERT(16764871, u24_mod_gk16777200(16764871))
ASSERT(12345, u24_mod_k16777200(12345))
ASSERT(12345, u24_mod_gk16777200(12345))
ASSERT(7, u24_mod_k16777200(7))
ASSERT(7, u24_mod_gk16777200(7))
