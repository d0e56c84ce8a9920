/* 32-bit multiplication, division and remainder, signed and unsigned: of
   parameters (below the frame base), of locals at frame offset 0 and
   beyond, of globals in banked and in access RAM, with negative divisors;
   by constants (0, 1, -1, powers of two and their negatives, 256, 65536,
   the largest values of the width) in place into a frame value and into a
   banked global, the constant on either side of a product. */
long s32_g1, s32_g2;
/* u32_g1 plays two parts: it is the left operand in the _global functions and the destination in
   the constant _gk ones. Each of these functions writes it before reading it, so no result depends
   on what an earlier call left there. */
unsigned long u32_g1, u32_g2;
#pragma udata access fast
near long s32_n1, s32_n2;
/* Together with the signed pair this takes 16 bytes of access RAM, four per variable, from a small
   region. */
near unsigned long u32_n1, u32_n2;
#pragma udata
/* The low 32 bits of a product are the same for signed and unsigned operands, so the signs need no
   separate handling: -1000 * 7 gives -7000 and -16 * -16 gives 256. Signed overflow is undefined
   in C, so operands must keep the product in range, as 1234567 * 1000 = 1234567000 does. */
long s32_mul(long x, long y) { return x * y; }
/* Copying the parameters first makes the multiplication read its operands from the function's own
   frame instead of the caller's pushed arguments. The result must match s32_mul. */
long s32_mul_local(long x, long y) { long a, b; a = x; b = y; return a * b; }
/* The one-byte pad comes before a and b and moves them off the start of the frame. Without it this
   would be the same test as s32_mul_local. */
long s32_mul_beyond(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; return a * b; }
/* Both operands go through memory outside the frame. Afterwards s32_g1 still holds x, not the
   product, unlike in the _gk functions, where it receives the result. */
long s32_mul_global(long x, long y) { s32_g1 = x; s32_g2 = y; return s32_g1 * s32_g2; }
long s32_mul_near(long x, long y) { s32_n1 = x; s32_n2 = y; return s32_n1 * s32_n2; }
/* Division truncates toward zero, so -1000 / 7 is -142 and not -143, and 1000 / -16 is -62. y must
   not be zero, and the most negative long divided by -1 has no representable quotient. */
long s32_div(long x, long y) { return x / y; }
/* Unlike a product, a quotient shows up swapped operands: 1000 / 7 is 142, but 7 / 1000 would be
   0. The order of the copies into a and b therefore matters. */
long s32_div_local(long x, long y) { long a, b; a = x; b = y; return a / b; }
long s32_div_beyond(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; return a / b; }
/* s32_g1 is the dividend and s32_g2 the divisor; neither is changed by the division, which leaves
   its quotient in the return value alone. */
long s32_div_global(long x, long y) { s32_g1 = x; s32_g2 = y; return s32_g1 / s32_g2; }
long s32_div_near(long x, long y) { s32_n1 = x; s32_n2 = y; return s32_n1 / s32_n2; }
/* The remainder takes the sign of the dividend, which follows from truncating division: -1000 / 7
   is -142, -142 * 7 is -994, and -6 is left. With 1000 % -7 the result is +6, so the divisor's
   sign has no effect on it. */
long s32_mod(long x, long y) { return x % y; }
long s32_mod_local(long x, long y) { long a, b; a = x; b = y; return a % b; }
/* A dividend and divisor shifted by the pad byte must still give 6 for 1000 % 7, the same as at
   the start of the frame. */
long s32_mod_beyond(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; return a % b; }
long s32_mod_global(long x, long y) { s32_g1 = x; s32_g2 = y; return s32_g1 % s32_g2; }
long s32_mod_near(long x, long y) { s32_n1 = x; s32_n2 = y; return s32_n1 % s32_n2; }
/* The result is 0 whatever x holds, so all four bytes of the return value must be cleared, even
   for a negative x such as -12345. */
long s32_mul_k0(long x) { return x * 0; }
/* The product is stored in the global and then read back for the return, so a store that misses a
   byte shows up in the returned value. The other _gk functions follow the same pattern. */
long s32_mul_gk0(long x) { s32_g1 = x * 0; return s32_g1; }
/* With the constant on the left the operands arrive in the opposite order. Multiplication
   commutes, so each _kl function must return the same value as its _k partner. */
long s32_mul_kl0(long x) { return 0 * x; }
/* Multiplying by 1 must leave all 32 bits as they were, including the sign bits of -12345. */
long s32_mul_k1(long x) { return x * 1; }
long s32_mul_gk1(long x) { s32_g1 = x * 1; return s32_g1; }
long s32_mul_kl1(long x) { return 1 * x; }
/* 8 is 2 to the power 3, so the product equals x moved left by three bits, with carries passing
   through all four bytes: -12345 gives -98760. */
long s32_mul_k8(long x) { return x * 8; }
long s32_mul_gk8(long x) { s32_g1 = x * 8; return s32_g1; }
long s32_mul_kl8(long x) { return 8 * x; }
/* The product equals x moved left by two bits and then negated, so 7 becomes 28 and then -28,
   while -12345 becomes +49380. */
long s32_mul_km4(long x) { return x * (-4); }
long s32_mul_gkm4(long x) { s32_g1 = x * (-4); return s32_g1; }
long s32_mul_klm4(long x) { return (-4) * x; }
/* 10 is not a power of two, so one shift is not enough; the product can be built as x * 8 + x * 2,
   for example 56 + 14 = 70 for x = 7. */
long s32_mul_k10(long x) { return x * 10; }
long s32_mul_gk10(long x) { s32_g1 = x * 10; return s32_g1; }
long s32_mul_kl10(long x) { return 10 * x; }
/* The low 16 bits of x move into the upper half and zeros fill the lower half. The product fits in
   a long when x lies between -32768 and 32767. 100000 would overflow, so the asserts for this
   constant use -12345 and 7. */
long s32_mul_k65536(long x) { return x * 65536; }
long s32_mul_gk65536(long x) { s32_g1 = x * 65536; return s32_g1; }
long s32_mul_kl65536(long x) { return 65536 * x; }
/* This is the smallest negated power of two here besides -1: 7 doubles to 14 and becomes -14, and
   a negative x turns positive, -12345 giving 24690. */
long s32_mul_km2(long x) { return x * (-2); }
long s32_mul_gkm2(long x) { s32_g1 = x * (-2); return s32_g1; }
long s32_mul_klm2(long x) { return (-2) * x; }
/* Multiplying by 256 moves each byte up one place and clears the lowest. The byte pushed out at
   the top must hold nothing but sign bits for the signed result to be right, which is true of
   100000 and -12345. */
long s32_mul_k256(long x) { return x * 256; }
long s32_mul_gk256(long x) { s32_g1 = x * 256; return s32_g1; }
long s32_mul_kl256(long x) { return 256 * x; }
/* Dividing by 1 gives back x unchanged for every value, negative ones included. */
long s32_div_k1(long x) { return x / 1; }
long s32_div_gk1(long x) { s32_g1 = x / 1; return s32_g1; }
/* A plain arithmetic right shift rounds down and would turn -12345 into -772. Truncation needs 15
   added to a negative x before shifting by four: -12330 then gives the expected -771. A
   non-negative x needs no such step. */
long s32_div_k16(long x) { return x / 16; }
long s32_div_gk16(long x) { s32_g1 = x / 16; return s32_g1; }
/* Dropping the low byte and extending the sign would give -49 for -12345, since it rounds down.
   The correct quotient is -48, so negative values need a bias of 255 first. */
long s32_div_k256(long x) { return x / 256; }
long s32_div_gk256(long x) { s32_g1 = x / 256; return s32_g1; }
/* The divisor is no power of two, so a real division is needed. 7 / 7 covers the point where the
   quotient first becomes 1, and -12345 gives -1763 with -4 left over. */
long s32_div_k7(long x) { return x / 7; }
long s32_div_gk7(long x) { s32_g1 = x / 7; return s32_g1; }
/* The quotient is negative when x is positive: 7 / -3 is -2, not -3. Two negatives cancel, and
   -12345 / -3 is exactly 4115. */
long s32_div_km3(long x) { return x / (-3); }
long s32_div_gkm3(long x) { s32_g1 = x / (-3); return s32_g1; }
/* Dividing by -1 is the same as negating x. The most negative long must not be passed, because its
   negation does not fit. */
long s32_div_km1(long x) { return x / (-1); }
long s32_div_gkm1(long x) { s32_g1 = x / (-1); return s32_g1; }
/* Nothing is left over after dividing by 1, so the result is 0 for any x. */
long s32_mod_k1(long x) { return x % 1; }
long s32_mod_gk1(long x) { s32_g1 = x % 1; return s32_g1; }
/* The remainder is 0 for the values tested. The most negative long is still excluded, because C
   leaves % undefined when the matching quotient cannot be represented. */
long s32_mod_km1(long x) { return x % (-1); }
long s32_mod_gkm1(long x) { s32_g1 = x % (-1); return s32_g1; }
/* Keeping the low three bits is right for a non-negative x alone. For -12345 those bits are 7, but
   the remainder must be -1, because -1543 * 8 is -12344. */
long s32_mod_k8(long x) { return x % 8; }
long s32_mod_gk8(long x) { s32_g1 = x % 8; return s32_g1; }
/* 100000 leaves 1 after 33333 * 3, and -12345 divides evenly, so a zero remainder from a negative
   dividend is covered too. */
long s32_mod_k3(long x) { return x % 3; }
long s32_mod_gk3(long x) { s32_g1 = x % 3; return s32_g1; }
/* Results match s32_mod_k3 for every x, since the sign of the divisor does not reach the
   remainder: 7 % -3 is 1, just as 7 % 3 is. */
long s32_mod_km3(long x) { return x % (-3); }
long s32_mod_gkm3(long x) { s32_g1 = x % (-3); return s32_g1; }
/* For 100000 the low byte, 160, is the answer. For -12345 the low byte is 199, but the remainder
   is 199 - 256 = -57, so a negative x with a non-zero low byte needs correcting. */
long s32_mod_k256(long x) { return x % 256; }
long s32_mod_gk256(long x) { s32_g1 = x % 256; return s32_g1; }
/* The remainder is the same as for +16: -12345 is -771 * 16 - 9, which gives -9, and 7 stays 7. */
long s32_mod_km16(long x) { return x % (-16); }
long s32_mod_gkm16(long x) { s32_g1 = x % (-16); return s32_g1; }
/* Unsigned products wrap modulo 2 to the power 32, which is well defined. 4294967295 * 4294967294
   behaves like -1 * -2 and gives 2, and 2147483648 * 3 comes back to 2147483648. */
unsigned long u32_mul(unsigned long x, unsigned long y) { return x * y; }
unsigned long u32_mul_local(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; return a * b; }
unsigned long u32_mul_beyond(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; return a * b; }
/* As in the signed version, u32_g1 keeps the left operand and the product exists in the return
   value alone. */
unsigned long u32_mul_global(unsigned long x, unsigned long y) { u32_g1 = x; u32_g2 = y; return u32_g1 * u32_g2; }
unsigned long u32_mul_near(unsigned long x, unsigned long y) { u32_n1 = x; u32_n2 = y; return u32_n1 * u32_n2; }
/* The top bit counts as magnitude, not as a sign. 4294967280 / 16 is 268435455, whereas a signed
   division of the same bits would be -16 / 16 = -1. y must not be zero. */
unsigned long u32_div(unsigned long x, unsigned long y) { return x / y; }
unsigned long u32_div_local(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; return a / b; }
/* The pad byte again displaces both operands, here for a division without sign handling. */
unsigned long u32_div_beyond(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; return a / b; }
unsigned long u32_div_global(unsigned long x, unsigned long y) { u32_g1 = x; u32_g2 = y; return u32_g1 / u32_g2; }
unsigned long u32_div_near(unsigned long x, unsigned long y) { u32_n1 = x; u32_n2 = y; return u32_n1 / u32_n2; }
/* With the top bit set, signed and unsigned remainders differ: 2147483648 % 3 is 2, but the same
   bits read as a signed long would give -2. */
unsigned long u32_mod(unsigned long x, unsigned long y) { return x % y; }
unsigned long u32_mod_local(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; return a % b; }
unsigned long u32_mod_beyond(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; return a % b; }
unsigned long u32_mod_global(unsigned long x, unsigned long y) { u32_g1 = x; u32_g2 = y; return u32_g1 % u32_g2; }
unsigned long u32_mod_near(unsigned long x, unsigned long y) { u32_n1 = x; u32_n2 = y; return u32_n1 % u32_n2; }
/* The U suffix keeps the arithmetic unsigned, and the constant is widened to unsigned long to
   match x. */
unsigned long u32_mul_k0(unsigned long x) { return x * 0U; }
unsigned long u32_mul_gk0(unsigned long x) { u32_g1 = x * 0U; return u32_g1; }
unsigned long u32_mul_kl0(unsigned long x) { return 0U * x; }
unsigned long u32_mul_k1(unsigned long x) { return x * 1U; }
unsigned long u32_mul_gk1(unsigned long x) { u32_g1 = x * 1U; return u32_g1; }
unsigned long u32_mul_kl1(unsigned long x) { return 1U * x; }
/* 4294954951 is 2 to the power 32 minus 12345, the same bits as -12345. Times 8 it wraps to 2 to
   the power 32 minus 98760, which is 4294868536. */
unsigned long u32_mul_k8(unsigned long x) { return x * 8U; }
unsigned long u32_mul_gk8(unsigned long x) { u32_g1 = x * 8U; return u32_g1; }
unsigned long u32_mul_kl8(unsigned long x) { return 8U * x; }
unsigned long u32_mul_k10(unsigned long x) { return x * 10U; }
unsigned long u32_mul_gk10(unsigned long x) { u32_g1 = x * 10U; return u32_g1; }
unsigned long u32_mul_kl10(unsigned long x) { return 10U * x; }
/* The upper half of x is lost by wrapping, so any x is valid here, unlike in the signed version.
   4294954951 has 53191 in its low 16 bits, and 53191 * 65536 is 3485925376. */
unsigned long u32_mul_k65536(unsigned long x) { return x * 65536U; }
unsigned long u32_mul_gk65536(unsigned long x) { u32_g1 = x * 65536U; return u32_g1; }
unsigned long u32_mul_kl65536(unsigned long x) { return 65536U * x; }
unsigned long u32_mul_k256(unsigned long x) { return x * 256U; }
unsigned long u32_mul_gk256(unsigned long x) { u32_g1 = x * 256U; return u32_g1; }
unsigned long u32_mul_kl256(unsigned long x) { return 256U * x; }
/* The constant is congruent to -1 modulo 2 to the power 32, so the product is the two's complement
   negation of x: 7 gives 4294967289, and 12345 and 4294954951 map to each other. */
unsigned long u32_mul_k4294967295(unsigned long x) { return x * 4294967295U; }
unsigned long u32_mul_gk4294967295(unsigned long x) { u32_g1 = x * 4294967295U; return u32_g1; }
unsigned long u32_mul_kl4294967295(unsigned long x) { return 4294967295U * x; }
unsigned long u32_div_k1(unsigned long x) { return x / 1U; }
unsigned long u32_div_gk1(unsigned long x) { u32_g1 = x / 1U; return u32_g1; }
/* A right shift by four that brings in zeros is exact here, with no bias as in s32_div_k16.
   Bringing in copies of the top bit would spoil 4294954951, whose quotient is 268434684. */
unsigned long u32_div_k16(unsigned long x) { return x / 16U; }
unsigned long u32_div_gk16(unsigned long x) { u32_g1 = x / 16U; return u32_g1; }
/* The three upper bytes move down one place and the top becomes zero: 4294954951 gives 16777167,
   and 7 gives 0. */
unsigned long u32_div_k256(unsigned long x) { return x / 256U; }
unsigned long u32_div_gk256(unsigned long x) { u32_g1 = x / 256U; return u32_g1; }
/* 4294954951 is exactly 613564993 * 7, so a large dividend with no remainder is tested along with
   12345, which leaves 4. */
unsigned long u32_div_k7(unsigned long x) { return x / 7U; }
unsigned long u32_div_gk7(unsigned long x) { u32_g1 = x / 7U; return u32_g1; }
/* The quotient is 1 when x equals the constant and 0 for every smaller x. A divisor taken as -1
   would wrongly return the negation of x. */
unsigned long u32_div_k4294967295(unsigned long x) { return x / 4294967295U; }
unsigned long u32_div_gk4294967295(unsigned long x) { u32_g1 = x / 4294967295U; return u32_g1; }
unsigned long u32_mod_k1(unsigned long x) { return x % 1U; }
unsigned long u32_mod_gk1(unsigned long x) { u32_g1 = x % 1U; return u32_g1; }
/* For unsigned values the remainder is simply the low byte, with the other three cleared: 199 for
   4294954951 and 57 for 12345. */
unsigned long u32_mod_k256(unsigned long x) { return x % 256U; }
unsigned long u32_mod_gk256(unsigned long x) { u32_g1 = x % 256U; return u32_g1; }
/* The low 16 bits are kept, so 12345 comes back unchanged and 4294954951 is reduced to 53191. */
unsigned long u32_mod_k65536(unsigned long x) { return x % 65536U; }
unsigned long u32_mod_gk65536(unsigned long x) { u32_g1 = x % 65536U; return u32_g1; }
unsigned long u32_mod_k3(unsigned long x) { return x % 3U; }
unsigned long u32_mod_gk3(unsigned long x) { u32_g1 = x % 3U; return u32_g1; }
/* Every x below the constant is its own remainder, and the constant itself would give 0. Reading
   the divisor as -1 would give 0 for all inputs. */
unsigned long u32_mod_k4294967295(unsigned long x) { return x % 4294967295U; }
unsigned long u32_mod_gk4294967295(unsigned long x) { u32_g1 = x % 4294967295U; return u32_g1; }
/* The constant is 2 to the power 32 minus 256, the bits of -256, but as an unsigned divisor it is
   no power of two. Masking the low byte would give 199 for 4294954951; the right answer is x
   itself, because x is smaller than the divisor. */
unsigned long u32_mod_k4294967040(unsigned long x) { return x % 4294967040U; }
unsigned long u32_mod_gk4294967040(unsigned long x) { u32_g1 = x % 4294967040U; return u32_g1; }
/* The same bits as a signed -16, which s32_mod_km16 can treat like 16. Here that shortcut would be
   wrong: it would turn 12345 into 9 instead of leaving it alone. */
unsigned long u32_mod_k4294967280(unsigned long x) { return x % 4294967280U; }
unsigned long u32_mod_gk4294967280(unsigned long x) { u32_g1 = x % 4294967280U; return u32_g1; }

/* The expected value comes first and the call second. The five storage variants share 1000 and 7
   and must agree, while the parameter versions also take the sign and limit cases. Constants are
   tried with 100000, -12345 and 7 when signed, and with 4294954951, 12345 and 7 when unsigned. A
   new function needs its own asserts here, with expected values inside the range of its type. */
ASSERT(7000, s32_mul(1000, 7))
ASSERT(7000, s32_mul_local(1000, 7))
ASSERT(7000, s32_mul_beyond(1000, 7))
ASSERT(7000, s32_mul_global(1000, 7))
ASSERT(7000, s32_mul_near(1000, 7))
ASSERT(-7000, s32_mul(-1000, 7))
ASSERT(-7000, s32_mul(1000, -7))
ASSERT(7000, s32_mul(-1000, -7))
ASSERT(256, s32_mul(-16, -16))
ASSERT(-16000, s32_mul(1000, -16))
ASSERT(16000, s32_mul(-1000, -16))
ASSERT(1234567000, s32_mul(1234567, 1000))
ASSERT(5, s32_mul(-5, -1))
ASSERT(0, s32_mul(0, 5))
ASSERT(142, s32_div(1000, 7))
ASSERT(142, s32_div_local(1000, 7))
ASSERT(142, s32_div_beyond(1000, 7))
ASSERT(142, s32_div_global(1000, 7))
ASSERT(142, s32_div_near(1000, 7))
ASSERT(-142, s32_div(-1000, 7))
ASSERT(-142, s32_div(1000, -7))
ASSERT(142, s32_div(-1000, -7))
ASSERT(1, s32_div(-16, -16))
ASSERT(-62, s32_div(1000, -16))
ASSERT(62, s32_div(-1000, -16))
ASSERT(1234, s32_div(1234567, 1000))
ASSERT(5, s32_div(-5, -1))
ASSERT(0, s32_div(0, 5))
ASSERT(6, s32_mod(1000, 7))
ASSERT(6, s32_mod_local(1000, 7))
ASSERT(6, s32_mod_beyond(1000, 7))
ASSERT(6, s32_mod_global(1000, 7))
ASSERT(6, s32_mod_near(1000, 7))
ASSERT(-6, s32_mod(-1000, 7))
ASSERT(6, s32_mod(1000, -7))
ASSERT(-6, s32_mod(-1000, -7))
ASSERT(0, s32_mod(-16, -16))
ASSERT(8, s32_mod(1000, -16))
ASSERT(-8, s32_mod(-1000, -16))
ASSERT(567, s32_mod(1234567, 1000))
ASSERT(0, s32_mod(-5, -1))
ASSERT(0, s32_mod(0, 5))
ASSERT(0, s32_mul_k0(100000))
ASSERT(0, s32_mul_gk0(100000))
ASSERT(0, s32_mul_kl0(100000))
ASSERT(0, s32_mul_k0(-12345))
ASSERT(0, s32_mul_gk0(-12345))
ASSERT(0, s32_mul_kl0(-12345))
ASSERT(0, s32_mul_k0(7))
ASSERT(0, s32_mul_gk0(7))
ASSERT(0, s32_mul_kl0(7))
ASSERT(100000, s32_mul_k1(100000))
ASSERT(100000, s32_mul_gk1(100000))
ASSERT(100000, s32_mul_kl1(100000))
ASSERT(-12345, s32_mul_k1(-12345))
ASSERT(-12345, s32_mul_gk1(-12345))
ASSERT(-12345, s32_mul_kl1(-12345))
ASSERT(7, s32_mul_k1(7))
ASSERT(7, s32_mul_gk1(7))
ASSERT(7, s32_mul_kl1(7))
ASSERT(800000, s32_mul_k8(100000))
ASSERT(800000, s32_mul_gk8(100000))
ASSERT(800000, s32_mul_kl8(100000))
ASSERT(-98760, s32_mul_k8(-12345))
ASSERT(-98760, s32_mul_gk8(-12345))
ASSERT(-98760, s32_mul_kl8(-12345))
ASSERT(56, s32_mul_k8(7))
ASSERT(56, s32_mul_gk8(7))
ASSERT(56, s32_mul_kl8(7))
ASSERT(-400000, s32_mul_km4(100000))
ASSERT(-400000, s32_mul_gkm4(100000))
ASSERT(-400000, s32_mul_klm4(100000))
ASSERT(49380, s32_mul_km4(-12345))
ASSERT(49380, s32_mul_gkm4(-12345))
ASSERT(49380, s32_mul_klm4(-12345))
ASSERT(-28, s32_mul_km4(7))
ASSERT(-28, s32_mul_gkm4(7))
ASSERT(-28, s32_mul_klm4(7))
ASSERT(1000000, s32_mul_k10(100000))
ASSERT(1000000, s32_mul_gk10(100000))
ASSERT(1000000, s32_mul_kl10(100000))
ASSERT(-123450, s32_mul_k10(-12345))
ASSERT(-123450, s32_mul_gk10(-12345))
ASSERT(-123450, s32_mul_kl10(-12345))
ASSERT(70, s32_mul_k10(7))
ASSERT(70, s32_mul_gk10(7))
ASSERT(70, s32_mul_kl10(7))
ASSERT(-809041920, s32_mul_k65536(-12345))
ASSERT(-809041920, s32_mul_gk65536(-12345))
ASSERT(-809041920, s32_mul_kl65536(-12345))
ASSERT(458752, s32_mul_k65536(7))
ASSERT(458752, s32_mul_gk65536(7))
ASSERT(458752, s32_mul_kl65536(7))
ASSERT(-200000, s32_mul_km2(100000))
ASSERT(-200000, s32_mul_gkm2(100000))
ASSERT(-200000, s32_mul_klm2(100000))
ASSERT(24690, s32_mul_km2(-12345))
ASSERT(24690, s32_mul_gkm2(-12345))
ASSERT(24690, s32_mul_klm2(-12345))
ASSERT(-14, s32_mul_km2(7))
ASSERT(-14, s32_mul_gkm2(7))
ASSERT(-14, s32_mul_klm2(7))
ASSERT(25600000, s32_mul_k256(100000))
ASSERT(25600000, s32_mul_gk256(100000))
ASSERT(25600000, s32_mul_kl256(100000))
ASSERT(-3160320, s32_mul_k256(-12345))
ASSERT(-3160320, s32_mul_gk256(-12345))
ASSERT(-3160320, s32_mul_kl256(-12345))
ASSERT(1792, s32_mul_k256(7))
ASSERT(1792, s32_mul_gk256(7))
ASSERT(1792, s32_mul_kl256(7))
ASSERT(100000, s32_div_k1(100000))
ASSERT(100000, s32_div_gk1(100000))
ASSERT(-12345, s32_div_k1(-12345))
ASSERT(-12345, s32_div_gk1(-12345))
ASSERT(7, s32_div_k1(7))
ASSERT(7, s32_div_gk1(7))
ASSERT(6250, s32_div_k16(100000))
ASSERT(6250, s32_div_gk16(100000))
ASSERT(-771, s32_div_k16(-12345))
ASSERT(-771, s32_div_gk16(-12345))
ASSERT(0, s32_div_k16(7))
ASSERT(0, s32_div_gk16(7))
ASSERT(390, s32_div_k256(100000))
ASSERT(390, s32_div_gk256(100000))
ASSERT(-48, s32_div_k256(-12345))
ASSERT(-48, s32_div_gk256(-12345))
ASSERT(0, s32_div_k256(7))
ASSERT(0, s32_div_gk256(7))
ASSERT(14285, s32_div_k7(100000))
ASSERT(14285, s32_div_gk7(100000))
ASSERT(-1763, s32_div_k7(-12345))
ASSERT(-1763, s32_div_gk7(-12345))
ASSERT(1, s32_div_k7(7))
ASSERT(1, s32_div_gk7(7))
ASSERT(-33333, s32_div_km3(100000))
ASSERT(-33333, s32_div_gkm3(100000))
ASSERT(4115, s32_div_km3(-12345))
ASSERT(4115, s32_div_gkm3(-12345))
ASSERT(-2, s32_div_km3(7))
ASSERT(-2, s32_div_gkm3(7))
ASSERT(-100000, s32_div_km1(100000))
ASSERT(-100000, s32_div_gkm1(100000))
ASSERT(12345, s32_div_km1(-12345))
ASSERT(12345, s32_div_gkm1(-12345))
ASSERT(-7, s32_div_km1(7))
ASSERT(-7, s32_div_gkm1(7))
ASSERT(0, s32_mod_k1(100000))
ASSERT(0, s32_mod_gk1(100000))
ASSERT(0, s32_mod_k1(-12345))
ASSERT(0, s32_mod_gk1(-12345))
ASSERT(0, s32_mod_k1(7))
ASSERT(0, s32_mod_gk1(7))
ASSERT(0, s32_mod_km1(100000))
ASSERT(0, s32_mod_gkm1(100000))
ASSERT(0, s32_mod_km1(-12345))
ASSERT(0, s32_mod_gkm1(-12345))
ASSERT(0, s32_mod_km1(7))
ASSERT(0, s32_mod_gkm1(7))
ASSERT(0, s32_mod_k8(100000))
ASSERT(0, s32_mod_gk8(100000))
ASSERT(-1, s32_mod_k8(-12345))
ASSERT(-1, s32_mod_gk8(-12345))
ASSERT(7, s32_mod_k8(7))
ASSERT(7, s32_mod_gk8(7))
ASSERT(1, s32_mod_k3(100000))
ASSERT(1, s32_mod_gk3(100000))
ASSERT(0, s32_mod_k3(-12345))
ASSERT(0, s32_mod_gk3(-12345))
ASSERT(1, s32_mod_k3(7))
ASSERT(1, s32_mod_gk3(7))
ASSERT(1, s32_mod_km3(100000))
ASSERT(1, s32_mod_gkm3(100000))
ASSERT(0, s32_mod_km3(-12345))
ASSERT(0, s32_mod_gkm3(-12345))
ASSERT(1, s32_mod_km3(7))
ASSERT(1, s32_mod_gkm3(7))
ASSERT(160, s32_mod_k256(100000))
ASSERT(160, s32_mod_gk256(100000))
ASSERT(-57, s32_mod_k256(-12345))
ASSERT(-57, s32_mod_gk256(-12345))
ASSERT(7, s32_mod_k256(7))
ASSERT(7, s32_mod_gk256(7))
ASSERT(0, s32_mod_km16(100000))
ASSERT(0, s32_mod_gkm16(100000))
ASSERT(-9, s32_mod_km16(-12345))
ASSERT(-9, s32_mod_gkm16(-12345))
ASSERT(7, s32_mod_km16(7))
ASSERT(7, s32_mod_gkm16(7))
ASSERT(7000, u32_mul(1000, 7))
ASSERT(7000, u32_mul_local(1000, 7))
ASSERT(7000, u32_mul_beyond(1000, 7))
ASSERT(7000, u32_mul_global(1000, 7))
ASSERT(7000, u32_mul_near(1000, 7))
ASSERT(4294967040, u32_mul(4294967280, 16))
ASSERT(2, u32_mul(4294967295, 4294967294))
ASSERT(2147483648, u32_mul(2147483648, 3))
ASSERT(123456, u32_mul(123456, 1))
ASSERT(0, u32_mul(0, 5))
ASSERT(142, u32_div(1000, 7))
ASSERT(142, u32_div_local(1000, 7))
ASSERT(142, u32_div_beyond(1000, 7))
ASSERT(142, u32_div_global(1000, 7))
ASSERT(142, u32_div_near(1000, 7))
ASSERT(268435455, u32_div(4294967280, 16))
ASSERT(1, u32_div(4294967295, 4294967294))
ASSERT(715827882, u32_div(2147483648, 3))
ASSERT(123456, u32_div(123456, 1))
ASSERT(0, u32_div(0, 5))
ASSERT(6, u32_mod(1000, 7))
ASSERT(6, u32_mod_local(1000, 7))
ASSERT(6, u32_mod_beyond(1000, 7))
ASSERT(6, u32_mod_global(1000, 7))
ASSERT(6, u32_mod_near(1000, 7))
ASSERT(0, u32_mod(4294967280, 16))
ASSERT(1, u32_mod(4294967295, 4294967294))
ASSERT(2, u32_mod(2147483648, 3))
ASSERT(0, u32_mod(123456, 1))
ASSERT(0, u32_mod(0, 5))
ASSERT(0, u32_mul_k0(4294954951))
ASSERT(0, u32_mul_gk0(4294954951))
ASSERT(0, u32_mul_kl0(4294954951))
ASSERT(0, u32_mul_k0(12345))
ASSERT(0, u32_mul_gk0(12345))
ASSERT(0, u32_mul_kl0(12345))
ASSERT(0, u32_mul_k0(7))
ASSERT(0, u32_mul_gk0(7))
ASSERT(0, u32_mul_kl0(7))
ASSERT(4294954951, u32_mul_k1(4294954951))
ASSERT(4294954951, u32_mul_gk1(4294954951))
ASSERT(4294954951, u32_mul_kl1(4294954951))
ASSERT(12345, u32_mul_k1(12345))
ASSERT(12345, u32_mul_gk1(12345))
ASSERT(12345, u32_mul_kl1(12345))
ASSERT(7, u32_mul_k1(7))
ASSERT(7, u32_mul_gk1(7))
ASSERT(7, u32_mul_kl1(7))
ASSERT(4294868536, u32_mul_k8(4294954951))
ASSERT(4294868536, u32_mul_gk8(4294954951))
ASSERT(4294868536, u32_mul_kl8(4294954951))
ASSERT(98760, u32_mul_k8(12345))
ASSERT(98760, u32_mul_gk8(12345))
ASSERT(98760, u32_mul_kl8(12345))
ASSERT(56, u32_mul_k8(7))
ASSERT(56, u32_mul_gk8(7))
ASSERT(56, u32_mul_kl8(7))
ASSERT(4294843846, u32_mul_k10(4294954951))
ASSERT(4294843846, u32_mul_gk10(4294954951))
ASSERT(4294843846, u32_mul_kl10(4294954951))
ASSERT(123450, u32_mul_k10(12345))
ASSERT(123450, u32_mul_gk10(12345))
ASSERT(123450, u32_mul_kl10(12345))
ASSERT(70, u32_mul_k10(7))
ASSERT(70, u32_mul_gk10(7))
ASSERT(70, u32_mul_kl10(7))
ASSERT(3485925376, u32_mul_k65536(4294954951))
ASSERT(3485925376, u32_mul_gk65536(4294954951))
ASSERT(3485925376, u32_mul_kl65536(4294954951))
ASSERT(809041920, u32_mul_k65536(12345))
ASSERT(809041920, u32_mul_gk65536(12345))
ASSERT(809041920, u32_mul_kl65536(12345))
ASSERT(458752, u32_mul_k65536(7))
ASSERT(458752, u32_mul_gk65536(7))
ASSERT(458752, u32_mul_kl65536(7))
ASSERT(4291806976, u32_mul_k256(4294954951))
ASSERT(4291806976, u32_mul_gk256(4294954951))
ASSERT(4291806976, u32_mul_kl256(4294954951))
ASSERT(3160320, u32_mul_k256(12345))
ASSERT(3160320, u32_mul_gk256(12345))
ASSERT(3160320, u32_mul_kl256(12345))
ASSERT(1792, u32_mul_k256(7))
ASSERT(1792, u32_mul_gk256(7))
ASSERT(1792, u32_mul_kl256(7))
ASSERT(12345, u32_mul_k4294967295(4294954951))
ASSERT(12345, u32_mul_gk4294967295(4294954951))
ASSERT(12345, u32_mul_kl4294967295(4294954951))
ASSERT(4294954951, u32_mul_k4294967295(12345))
ASSERT(4294954951, u32_mul_gk4294967295(12345))
ASSERT(4294954951, u32_mul_kl4294967295(12345))
ASSERT(4294967289, u32_mul_k4294967295(7))
ASSERT(4294967289, u32_mul_gk4294967295(7))
ASSERT(4294967289, u32_mul_kl4294967295(7))
ASSERT(4294954951, u32_div_k1(4294954951))
ASSERT(4294954951, u32_div_gk1(4294954951))
ASSERT(12345, u32_div_k1(12345))
ASSERT(12345, u32_div_gk1(12345))
ASSERT(7, u32_div_k1(7))
ASSERT(7, u32_div_gk1(7))
ASSERT(268434684, u32_div_k16(4294954951))
ASSERT(268434684, u32_div_gk16(4294954951))
ASSERT(771, u32_div_k16(12345))
ASSERT(771, u32_div_gk16(12345))
ASSERT(0, u32_div_k16(7))
ASSERT(0, u32_div_gk16(7))
ASSERT(16777167, u32_div_k256(4294954951))
ASSERT(16777167, u32_div_gk256(4294954951))
ASSERT(48, u32_div_k256(12345))
ASSERT(48, u32_div_gk256(12345))
ASSERT(0, u32_div_k256(7))
ASSERT(0, u32_div_gk256(7))
ASSERT(613564993, u32_div_k7(4294954951))
ASSERT(613564993, u32_div_gk7(4294954951))
ASSERT(1763, u32_div_k7(12345))
ASSERT(1763, u32_div_gk7(12345))
ASSERT(1, u32_div_k7(7))
ASSERT(1, u32_div_gk7(7))
ASSERT(0, u32_div_k4294967295(4294954951))
ASSERT(0, u32_div_gk4294967295(4294954951))
ASSERT(0, u32_div_k4294967295(12345))
ASSERT(0, u32_div_gk4294967295(12345))
ASSERT(0, u32_div_k4294967295(7))
ASSERT(0, u32_div_gk4294967295(7))
ASSERT(0, u32_mod_k1(4294954951))
ASSERT(0, u32_mod_gk1(4294954951))
ASSERT(0, u32_mod_k1(12345))
ASSERT(0, u32_mod_gk1(12345))
ASSERT(0, u32_mod_k1(7))
ASSERT(0, u32_mod_gk1(7))
ASSERT(199, u32_mod_k256(4294954951))
ASSERT(199, u32_mod_gk256(4294954951))
ASSERT(57, u32_mod_k256(12345))
ASSERT(57, u32_mod_gk256(12345))
ASSERT(7, u32_mod_k256(7))
ASSERT(7, u32_mod_gk256(7))
ASSERT(53191, u32_mod_k65536(4294954951))
ASSERT(53191, u32_mod_gk65536(4294954951))
ASSERT(12345, u32_mod_k65536(12345))
ASSERT(12345, u32_mod_gk65536(12345))
ASSERT(7, u32_mod_k65536(7))
ASSERT(7, u32_mod_gk65536(7))
ASSERT(1, u32_mod_k3(4294954951))
ASSERT(1, u32_mod_gk3(4294954951))
ASSERT(0, u32_mod_k3(12345))
ASSERT(0, u32_mod_gk3(12345))
ASSERT(1, u32_mod_k3(7))
ASSERT(1, u32_mod_gk3(7))
ASSERT(4294954951, u32_mod_k4294967295(4294954951))
ASSERT(4294954951, u32_mod_gk4294967295(4294954951))
ASSERT(12345, u32_mod_k4294967295(12345))
ASSERT(12345, u32_mod_gk4294967295(12345))
ASSERT(7, u32_mod_k4294967295(7))
ASSERT(7, u32_mod_gk4294967295(7))
ASSERT(4294954951, u32_mod_k4294967040(4294954951))
ASSERT(4294954951, u32_mod_gk4294967040(4294954951))
ASSERT(12345, u32_mod_k4294967040(12345))
ASSERT(12345, u32_mod_gk4294967040(12345))
ASSERT(7, u32_mod_k4294967040(7))
ASSERT(7, u32_mod_gk4294967040(7))
ASSERT(4294954951, u32_mod_k4294967280(4294954951))
ASSERT(4294954951, u32_mod_gk4294967280(4294954951))
ASSERT(12345, u32_mod_k4294967280(12345))
ASSERT(12345, u32_mod_gk4294967280(12345))
ASSERT(7, u32_mod_k4294967280(7))
ASSERT(7, u32_mod_gk4294967280(7))
