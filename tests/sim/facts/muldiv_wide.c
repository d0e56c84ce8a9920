/* 24- and 32-bit multiplication, division and remainder, signed and
   unsigned: of parameters (below the frame base), of locals at frame
   offset 0 and beyond, of globals in banked and in access RAM, with
   negative divisors; by constants (0, 1, -1, powers of two and their
   negatives, 256, 65536, the largest values of the width) in place into a
   frame value and into a banked global, the constant on either side of a
   product. */
short long s24_g1, s24_g2;
/* Unsigned 24-bit results wrap modulo 16777216, and many expected values below depend on that. In
   the functions below a global is stored before it is read, so no value carries over from one call
   to the next and the asserts do not depend on their order. */
unsigned short long u24_g1, u24_g2;
/* The first of this pair has two roles: it holds the left operand in the s32 functions ending in
   _global, and it receives the result in those with gk in their names. The second holds a right
   operand. */
long s32_g1, s32_g2;
/* Unsigned 32-bit results wrap modulo 4294967296. The wide constants further down, such as
   4294967295, rely on these operands being unsigned; read as signed, the same bits would be small
   negative numbers. */
unsigned long u32_g1, u32_g2;
#pragma udata access fast
near short long s24_n1, s24_n2;
near unsigned short long u24_n1, u24_n2;
/* The near pairs mirror the banked pairs in width and signedness, so the _near and _global
   variants of an operation differ just in how their operands are addressed. A wrong result from
   one of the two then points at addressing and not at the arithmetic. */
near long s32_n1, s32_n2;
near unsigned long u32_n1, u32_n2;
#pragma udata
/* Both operands are used straight from the parameters. The signed 24-bit range is -8388608 to
   8388607 and the product has to fit in it. The asserts take the four sign combinations, for
   example -1000 * 7 = -7000 and -1000 * -7 = 7000. */
short long s24_mul(short long x, short long y) { return x * y; }
/* The copies into a and b make the product read its operands from the function's own frame.
   Returning x * y directly would turn this into s24_mul again. As no other local comes before
   them, the pair covers the case of frame offset 0. */
short long s24_mul_local(short long x, short long y) { short long a, b; a = x; b = y; return a * b; }
/* pad takes up one byte ahead of a and b, so neither operand begins at frame offset 0. The store
   to it gives the byte a use; without pad this would be the same case as s24_mul_local. */
short long s24_mul_beyond(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; return a * b; }
/* Both stores come before the product, so the operands are read back from banked RAM. The return
   value therefore depends on the two 24-bit stores as well as on the multiplication. */
short long s24_mul_global(short long x, short long y) { s24_g1 = x; s24_g2 = y; return s24_g1 * s24_g2; }
/* Same shape as the banked variant, but the operands are read from access RAM. The call with 1000
   and 7 must give 7000 here too, as it does for the other four operand placements. */
short long s24_mul_near(short long x, short long y) { s24_n1 = x; s24_n2 = y; return s24_n1 * s24_n2; }
/* The quotient is truncated toward zero, not rounded down: 1000 / -16 is -62.5 and gives -62,
   where rounding down would give -63. y must not be zero, and -8388608 / -1 has no 24-bit result,
   so neither case may be passed in. */
short long s24_div(short long x, short long y) { return x / y; }
/* Unlike a product, a quotient shows whether the operands were taken in the right order. With 1000
   in a and 7 in b the result is 142; swapped, 7 / 1000 would be 0. */
short long s24_div_local(short long x, short long y) { short long a, b; a = x; b = y; return a / b; }
short long s24_div_beyond(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; return a / b; }
/* The dividend must be in s24_g1 and the divisor in s24_g2 before the division starts. Both
   globals keep the operands afterwards, since the quotient goes straight to the return value. */
short long s24_div_global(short long x, short long y) { s24_g1 = x; s24_g2 = y; return s24_g1 / s24_g2; }
short long s24_div_near(short long x, short long y) { s24_n1 = x; s24_n2 = y; return s24_n1 / s24_n2; }
/* The remainder takes the sign of the dividend, and the divisor's sign has no effect: -1000 % 7 is
   -6 while 1000 % -7 is 6. This matches truncating division, since (x / y) * y + x % y must give x
   back: -142 * -7 + 6 = 1000. y must not be zero. */
short long s24_mod(short long x, short long y) { return x % y; }
short long s24_mod_local(short long x, short long y) { short long a, b; a = x; b = y; return a % b; }
/* The same one-byte shift of the operands as in the multiply and divide variants, applied to the
   remainder. For 1000 and 7 it must give 6, the same as with operands at offset 0. */
short long s24_mod_beyond(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; return a % b; }
short long s24_mod_global(short long x, short long y) { s24_g1 = x; s24_g2 = y; return s24_g1 % s24_g2; }
short long s24_mod_near(short long x, short long y) { s24_n1 = x; s24_n2 = y; return s24_n1 % s24_n2; }
/* From here the right operand is a constant, which lets the compiler choose special code for it. A
   factor of 0 must clear the whole 24-bit value, whatever the sign of x; the asserts use 50000,
   -12345 and 7. */
short long s24_mul_k0(short long x) { return x * 0; }
/* The gk form stores the result in a banked global and returns it by reading that global back. A
   byte missed by the store would show up in the returned value, which the plain k form could not
   reveal. */
short long s24_mul_gk0(short long x) { s24_g1 = x * 0; return s24_g1; }
/* The kl form puts the constant on the left. Multiplication is commutative, so it must agree with
   the k form for the same argument. Divisions and remainders have no such form, because swapping
   their operands changes the result. */
short long s24_mul_kl0(short long x) { return 0 * x; }
/* Multiplying by 1 must leave the three bytes as they were, including the sign: -12345 comes back
   as -12345. */
short long s24_mul_k1(short long x) { return x * 1; }
short long s24_mul_gk1(short long x) { s24_g1 = x * 1; return s24_g1; }
short long s24_mul_kl1(short long x) { return 1 * x; }
/* A factor of 8 equals a left shift by three bits. 50000 * 8 = 400000 needs more than 16 bits, so
   the carry into the top byte is covered; -12345 * 8 = -98760 shows that the sign survives. */
short long s24_mul_k8(short long x) { return x * 8; }
short long s24_mul_gk8(short long x) { s24_g1 = x * 8; return s24_g1; }
short long s24_mul_kl8(short long x) { return 8 * x; }
/* A negative power of two can be done as a shift followed by a negation. 50000 gives -200000 and
   -12345 gives 49380, so the result changes sign in both directions. */
short long s24_mul_km4(short long x) { return x * (-4); }
short long s24_mul_gkm4(short long x) { s24_g1 = x * (-4); return s24_g1; }
short long s24_mul_klm4(short long x) { return (-4) * x; }
/* 10 is not a power of two, so one shift cannot produce the product. It can be split as 8x + 2x:
   for 50000 that is 400000 + 100000 = 500000. */
short long s24_mul_k10(short long x) { return x * 10; }
short long s24_mul_gk10(short long x) { s24_g1 = x * 10; return s24_g1; }
short long s24_mul_kl10(short long x) { return 10 * x; }
/* Multiplying by 65536 moves the lowest byte into the top byte and clears the other two. The
   signed result fits only for x from -128 to 127, which is why 7 is the sole argument asserted: 7
   * 65536 = 458752. */
short long s24_mul_k65536(short long x) { return x * 65536; }
short long s24_mul_gk65536(short long x) { s24_g1 = x * 65536; return s24_g1; }
short long s24_mul_kl65536(short long x) { return 65536 * x; }
/* The smallest negated power of two after -1: one doubling and a negation. -12345 becomes 24690
   and 7 becomes -14. */
short long s24_mul_km2(short long x) { return x * (-2); }
short long s24_mul_gkm2(short long x) { s24_g1 = x * (-2); return s24_g1; }
short long s24_mul_klm2(short long x) { return (-2) * x; }
/* A factor of 256 moves the value up by one byte. x has to lie in -32768 to 32767 for the product
   to fit, so 50000 is left out of the asserts: 12800000 is above 8388607. -12345 gives -3160320. */
short long s24_mul_k256(short long x) { return x * 256; }
short long s24_mul_gk256(short long x) { s24_g1 = x * 256; return s24_g1; }
short long s24_mul_kl256(short long x) { return 256 * x; }
/* Dividing by 1 must return x unchanged, negative values included. */
short long s24_div_k1(short long x) { return x / 1; }
short long s24_div_gk1(short long x) { s24_g1 = x / 1; return s24_g1; }
/* For negative x an arithmetic right shift by four is not enough, because it rounds down. -12345 /
   16 must be -771, but the shift alone gives -772. Adding 15 to a negative dividend first corrects
   this: -12330 shifted right by four is -771. */
short long s24_div_k16(short long x) { return x / 16; }
short long s24_div_gk16(short long x) { s24_g1 = x / 16; return s24_g1; }
/* Dropping the low byte gives the right quotient for 50000, which is 195, but not for a negative
   value with a non-zero low byte. For -12345 it would give -49, while truncation toward zero
   requires -48. */
short long s24_div_k256(short long x) { return x / 256; }
short long s24_div_gk256(short long x) { s24_g1 = x / 256; return s24_g1; }
/* 7 is no power of two, so this needs a real division. 50000 gives 7142 with 6 left over, -12345
   gives -1763, and 7 gives exactly 1, the case where dividend and divisor are equal. */
short long s24_div_k7(short long x) { return x / 7; }
short long s24_div_gk7(short long x) { s24_g1 = x / 7; return s24_g1; }
/* The quotient takes the opposite sign to x and is still cut toward zero: 7 / -3 is -2, not -3.
   -12345 / -3 divides evenly and gives 4115. */
short long s24_div_km3(short long x) { return x / (-3); }
short long s24_div_gkm3(short long x) { s24_g1 = x / (-3); return s24_g1; }
/* Division by -1 is a negation, so 50000 becomes -50000. The lowest value, -8388608, has no
   positive counterpart in 24 bits and must not be passed. */
short long s24_div_km1(short long x) { return x / (-1); }
short long s24_div_gkm1(short long x) { s24_g1 = x / (-1); return s24_g1; }
/* Nothing is left over after dividing by 1, so the result is 0 for positive and negative x alike. */
short long s24_mod_k1(short long x) { return x % 1; }
short long s24_mod_gk1(short long x) { s24_g1 = x % 1; return s24_g1; }
/* A divisor of -1 also leaves no remainder. The asserts expect plain 0 for both signs of x. */
short long s24_mod_km1(short long x) { return x % (-1); }
short long s24_mod_gkm1(short long x) { s24_g1 = x % (-1); return s24_g1; }
/* Masking the low three bits is right only when x is not negative. -12345 masked with 7 gives 7,
   but the remainder must be -1, since 12345 = 1543 * 8 + 1 and the dividend is negative. 7 is
   below the divisor and comes back unchanged. */
short long s24_mod_k8(short long x) { return x % 8; }
short long s24_mod_gk8(short long x) { s24_g1 = x % 8; return s24_g1; }
/* 50000 = 16666 * 3 + 2, so the remainder is 2. -12345 is a multiple of 3 and gives 0. */
short long s24_mod_k3(short long x) { return x % 3; }
short long s24_mod_gk3(short long x) { s24_g1 = x % 3; return s24_g1; }
/* Negating the divisor must not change a remainder, so the expected values are the same as for a
   divisor of 3: 2 for 50000, 0 for -12345 and 1 for 7. */
short long s24_mod_km3(short long x) { return x % (-3); }
short long s24_mod_gkm3(short long x) { s24_g1 = x % (-3); return s24_g1; }
/* The low byte is the remainder for non-negative x, as in 50000 = 195 * 256 + 80. For -12345 the
   low byte reads 199, but the expected result is -57, which is 199 - 256. */
short long s24_mod_k256(short long x) { return x % 256; }
short long s24_mod_gk256(short long x) { s24_g1 = x % 256; return s24_g1; }
/* Combines a negative divisor with a power of two. Its sign drops out, so this equals the
   remainder by 16: -12345 = -771 * 16 - 9 gives -9, and 50000 = 3125 * 16 gives 0. */
short long s24_mod_km16(short long x) { return x % (-16); }
short long s24_mod_gkm16(short long x) { s24_g1 = x % (-16); return s24_g1; }
/* Products are kept modulo 16777216. 16777200 is 16 below that limit, so 16777200 * 16 ends up 256
   below it, at 16776960. Likewise 16777215 * 16777214 behaves like -1 * -2 and gives 2. */
unsigned short long u24_mul(unsigned short long x, unsigned short long y) { return x * y; }
unsigned short long u24_mul_local(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; return a * b; }
/* With pad in front, the unsigned operands also begin past frame offset 0, matching the signed
   variants. u24_div_beyond and u24_mod_beyond use the same layout. */
unsigned short long u24_mul_beyond(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; return a * b; }
unsigned short long u24_mul_global(unsigned short long x, unsigned short long y) { u24_g1 = x; u24_g2 = y; return u24_g1 * u24_g2; }
unsigned short long u24_mul_near(unsigned short long x, unsigned short long y) { u24_n1 = x; u24_n2 = y; return u24_n1 * u24_n2; }
/* The top bit counts as magnitude, not as a sign. 16777200 / 16 must be 1048575; treating the same
   bits as signed would compute -16 / 16 = -1. y must not be zero. */
unsigned short long u24_div(unsigned short long x, unsigned short long y) { return x / y; }
unsigned short long u24_div_local(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; return a / b; }
unsigned short long u24_div_beyond(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; return a / b; }
unsigned short long u24_div_global(unsigned short long x, unsigned short long y) { u24_g1 = x; u24_g2 = y; return u24_g1 / u24_g2; }
unsigned short long u24_div_near(unsigned short long x, unsigned short long y) { u24_n1 = x; u24_n2 = y; return u24_n1 / u24_n2; }
/* 8388608 has only the top bit set, which makes it a good check for unsigned handling: 8388608 =
   2796202 * 3 + 2 gives 2, while a signed reading of the dividend would give -2. */
unsigned short long u24_mod(unsigned short long x, unsigned short long y) { return x % y; }
unsigned short long u24_mod_local(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; return a % b; }
unsigned short long u24_mod_beyond(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; return a % b; }
unsigned short long u24_mod_global(unsigned short long x, unsigned short long y) { u24_g1 = x; u24_g2 = y; return u24_g1 % u24_g2; }
unsigned short long u24_mod_near(unsigned short long x, unsigned short long y) { u24_n1 = x; u24_n2 = y; return u24_n1 % u24_n2; }
/* The U suffix keeps the constants in this group unsigned, so the arithmetic stays unsigned
   whatever the constant's size. The large argument in the asserts, 16764871, is 16777216 - 12345,
   the bit pattern of -12345 in 24 bits. */
unsigned short long u24_mul_k0(unsigned short long x) { return x * 0U; }
unsigned short long u24_mul_gk0(unsigned short long x) { u24_g1 = x * 0U; return u24_g1; }
unsigned short long u24_mul_kl0(unsigned short long x) { return 0U * x; }
unsigned short long u24_mul_k1(unsigned short long x) { return x * 1U; }
unsigned short long u24_mul_gk1(unsigned short long x) { u24_g1 = x * 1U; return u24_g1; }
unsigned short long u24_mul_kl1(unsigned short long x) { return 1U * x; }
/* 16764871 * 8 overflows and wraps. As 16764871 lies 12345 below 16777216, the product lies 8 *
   12345 = 98760 below it, at 16678456. */
unsigned short long u24_mul_k8(unsigned short long x) { return x * 8U; }
unsigned short long u24_mul_gk8(unsigned short long x) { u24_g1 = x * 8U; return u24_g1; }
unsigned short long u24_mul_kl8(unsigned short long x) { return 8U * x; }
/* The wrap must also hold when the product is built from several steps: 16764871 * 10 ends 123450
   below 16777216, which is 16653766. */
unsigned short long u24_mul_k10(unsigned short long x) { return x * 10U; }
unsigned short long u24_mul_gk10(unsigned short long x) { u24_g1 = x * 10U; return u24_g1; }
unsigned short long u24_mul_kl10(unsigned short long x) { return 10U * x; }
/* Only the lowest byte of x survives, moved to the top. For 12345 that byte is 57, and 57 * 65536
   = 3735552; for 16764871 it is 199, giving 13041664. The wrap is well defined for unsigned
   values, so these arguments can be asserted here and not in the signed version. */
unsigned short long u24_mul_k65536(unsigned short long x) { return x * 65536U; }
unsigned short long u24_mul_gk65536(unsigned short long x) { u24_g1 = x * 65536U; return u24_g1; }
unsigned short long u24_mul_kl65536(unsigned short long x) { return 65536U * x; }
/* The top byte of x is lost and the other two move up. 12345 * 256 = 3160320 still fits, while
   16764871 wraps to 16777216 - 3160320 = 13616896. */
unsigned short long u24_mul_k256(unsigned short long x) { return x * 256U; }
unsigned short long u24_mul_gk256(unsigned short long x) { u24_g1 = x * 256U; return u24_g1; }
unsigned short long u24_mul_kl256(unsigned short long x) { return 256U * x; }
/* 16777215 equals -1 modulo 16777216, so this product is a negation in 24 bits. 12345 and 16764871
   map to each other, and 7 becomes 16777209. */
unsigned short long u24_mul_k16777215(unsigned short long x) { return x * 16777215U; }
unsigned short long u24_mul_gk16777215(unsigned short long x) { u24_g1 = x * 16777215U; return u24_g1; }
unsigned short long u24_mul_kl16777215(unsigned short long x) { return 16777215U * x; }
unsigned short long u24_div_k1(unsigned short long x) { return x / 1U; }
unsigned short long u24_div_gk1(unsigned short long x) { u24_g1 = x / 1U; return u24_g1; }
/* A logical right shift by four gives the quotient, provided zeros enter at the top. 16764871 / 16
   = 1047804; copying the top bit in, as a signed shift does, would leave a far larger value. */
unsigned short long u24_div_k16(unsigned short long x) { return x / 16U; }
unsigned short long u24_div_gk16(unsigned short long x) { u24_g1 = x / 16U; return u24_g1; }
/* The quotient is the upper two bytes moved down, with the top byte cleared. 16764871 = 65487 *
   256 + 199 gives 65487, and 7 gives 0 because it has nothing above its low byte. */
unsigned short long u24_div_k256(unsigned short long x) { return x / 256U; }
unsigned short long u24_div_gk256(unsigned short long x) { u24_g1 = x / 256U; return u24_g1; }
/* The large dividend uses the full 24 bits: 2394981 * 7 = 16764867, which leaves 4 and so a
   quotient of 2394981. */
unsigned short long u24_div_k7(unsigned short long x) { return x / 7U; }
unsigned short long u24_div_gk7(unsigned short long x) { u24_g1 = x / 7U; return u24_g1; }
/* The divisor is the largest 24-bit value, so the quotient is 0 for every x except 16777215
   itself, which gives 1. The three asserted arguments are smaller and give 0. */
unsigned short long u24_div_k16777215(unsigned short long x) { return x / 16777215U; }
unsigned short long u24_div_gk16777215(unsigned short long x) { u24_g1 = x / 16777215U; return u24_g1; }
unsigned short long u24_mod_k1(unsigned short long x) { return x % 1U; }
unsigned short long u24_mod_gk1(unsigned short long x) { u24_g1 = x % 1U; return u24_g1; }
/* Keeping the low byte is enough here, as an unsigned dividend needs no sign correction. 16764871
   gives 199, whereas the signed counterpart gives -57 for the same bit pattern. */
unsigned short long u24_mod_k256(unsigned short long x) { return x % 256U; }
unsigned short long u24_mod_gk256(unsigned short long x) { u24_g1 = x % 256U; return u24_g1; }
/* The remainder is the low two bytes with the top byte cleared. 16764871 = 255 * 65536 + 53191
   gives 53191; 12345 and 7 are below the divisor and stay as they are. */
unsigned short long u24_mod_k65536(unsigned short long x) { return x % 65536U; }
unsigned short long u24_mod_gk65536(unsigned short long x) { u24_g1 = x % 65536U; return u24_g1; }
/* 3 allows no masking, so the whole value matters: 16764871 = 5588290 * 3 + 1 gives 1. */
unsigned short long u24_mod_k3(unsigned short long x) { return x % 3U; }
unsigned short long u24_mod_gk3(unsigned short long x) { u24_g1 = x % 3U; return u24_g1; }
/* Any x below the divisor is its own remainder, and 16777215 itself gives 0. Despite its run of
   set bits the divisor must not be handled as a mask or as -1, which would turn 16764871 into
   something else. */
unsigned short long u24_mod_k16777215(unsigned short long x) { return x % 16777215U; }
unsigned short long u24_mod_gk16777215(unsigned short long x) { u24_g1 = x % 16777215U; return u24_g1; }
/* 16776960 is 16777216 - 256, so its bits match those of -256 in signed 24-bit form. It is still a
   large unsigned divisor: 16764871 is below it and must come back whole, where treating it as a
   power of two would leave 199. */
unsigned short long u24_mod_k16776960(unsigned short long x) { return x % 16776960U; }
unsigned short long u24_mod_gk16776960(unsigned short long x) { u24_g1 = x % 16776960U; return u24_g1; }
/* 16777200 is 16777216 - 16, the bit pattern of -16. A mask of the low four bits would turn
   16764871 into 7, but the correct remainder is 16764871 itself. */
unsigned short long u24_mod_k16777200(unsigned short long x) { return x % 16777200U; }
unsigned short long u24_mod_gk16777200(unsigned short long x) { u24_g1 = x % 16777200U; return u24_g1; }
/* The signed 32-bit product has to stay within -2147483648 to 2147483647. 1234567 * 1000 =
   1234567000 fits and puts significant bits in the top byte, which the smaller products do not. */
long s32_mul(long x, long y) { return x * y; }
long s32_mul_local(long x, long y) { long a, b; a = x; b = y; return a * b; }
/* pad shifts two four-byte operands here, so each one straddles different frame offsets than in
   s32_mul_local. The expected result stays 7000. */
long s32_mul_beyond(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; return a * b; }
long s32_mul_global(long x, long y) { s32_g1 = x; s32_g2 = y; return s32_g1 * s32_g2; }
long s32_mul_near(long x, long y) { s32_n1 = x; s32_n2 = y; return s32_n1 * s32_n2; }
/* Truncates toward zero like the 24-bit version: 1234567 / 1000 gives 1234 and 1000 / -16 gives
   -62. A zero divisor and -2147483648 / -1 are outside what it can be given. */
long s32_div(long x, long y) { return x / y; }
long s32_div_local(long x, long y) { long a, b; a = x; b = y; return a / b; }
long s32_div_beyond(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; return a / b; }
long s32_div_global(long x, long y) { s32_g1 = x; s32_g2 = y; return s32_g1 / s32_g2; }
long s32_div_near(long x, long y) { s32_n1 = x; s32_n2 = y; return s32_n1 / s32_n2; }
/* Pairs with s32_div on the same arguments: 1234 * 1000 + 567 = 1234567, so the remainder is 567.
   With a negative dividend the remainder is negative or zero, as in -1000 % -16 = -8. */
long s32_mod(long x, long y) { return x % y; }
long s32_mod_local(long x, long y) { long a, b; a = x; b = y; return a % b; }
long s32_mod_beyond(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; return a % b; }
long s32_mod_global(long x, long y) { s32_g1 = x; s32_g2 = y; return s32_g1 % s32_g2; }
long s32_mod_near(long x, long y) { s32_n1 = x; s32_n2 = y; return s32_n1 % s32_n2; }
long s32_mul_k0(long x) { return x * 0; }
/* The result passes through four bytes of banked RAM before it is returned, one more than in the
   24-bit gk functions. */
long s32_mul_gk0(long x) { s32_g1 = x * 0; return s32_g1; }
long s32_mul_kl0(long x) { return 0 * x; }
long s32_mul_k1(long x) { return x * 1; }
long s32_mul_gk1(long x) { s32_g1 = x * 1; return s32_g1; }
long s32_mul_kl1(long x) { return 1 * x; }
long s32_mul_k8(long x) { return x * 8; }
long s32_mul_gk8(long x) { s32_g1 = x * 8; return s32_g1; }
long s32_mul_kl8(long x) { return 8 * x; }
/* The negation has to carry through all four bytes. 100000 gives -400000, whose top byte is all
   ones, and -12345 gives 49380, whose top byte is zero. */
long s32_mul_km4(long x) { return x * (-4); }
long s32_mul_gkm4(long x) { s32_g1 = x * (-4); return s32_g1; }
long s32_mul_klm4(long x) { return (-4) * x; }
long s32_mul_k10(long x) { return x * 10; }
long s32_mul_gk10(long x) { s32_g1 = x * 10; return s32_g1; }
long s32_mul_kl10(long x) { return 10 * x; }
/* The low two bytes move to the upper half and the lower half becomes zero. x must be in -32768 to
   32767 to fit, so -12345 is allowed here, giving -809041920, but 100000 is not asserted. */
long s32_mul_k65536(long x) { return x * 65536; }
long s32_mul_gk65536(long x) { s32_g1 = x * 65536; return s32_g1; }
long s32_mul_kl65536(long x) { return 65536 * x; }
long s32_mul_km2(long x) { return x * (-2); }
long s32_mul_gkm2(long x) { s32_g1 = x * (-2); return s32_g1; }
long s32_mul_klm2(long x) { return (-2) * x; }
/* 100000 * 256 = 25600000 is larger than 24 bits can hold, so the fourth byte must receive its
   share of the result. */
long s32_mul_k256(long x) { return x * 256; }
long s32_mul_gk256(long x) { s32_g1 = x * 256; return s32_g1; }
long s32_mul_kl256(long x) { return 256 * x; }
long s32_div_k1(long x) { return x / 1; }
long s32_div_gk1(long x) { s32_g1 = x / 1; return s32_g1; }
/* Needs the same correction for negative dividends as at 24 bits: -12345 / 16 is -771, not the
   -772 of a bare arithmetic shift. 100000 / 16 = 6250 is exact. */
long s32_div_k16(long x) { return x / 16; }
long s32_div_gk16(long x) { s32_g1 = x / 16; return s32_g1; }
long s32_div_k256(long x) { return x / 256; }
long s32_div_gk256(long x) { s32_g1 = x / 256; return s32_g1; }
long s32_div_k7(long x) { return x / 7; }
long s32_div_gk7(long x) { s32_g1 = x / 7; return s32_g1; }
/* 100000 / -3 gives -33333, cut toward zero from -33333.33, and two negatives give the positive
   4115. */
long s32_div_km3(long x) { return x / (-3); }
long s32_div_gkm3(long x) { s32_g1 = x / (-3); return s32_g1; }
/* A 32-bit negation. -2147483648 must not be passed, because 2147483648 does not fit in a signed
   long. */
long s32_div_km1(long x) { return x / (-1); }
long s32_div_gkm1(long x) { s32_g1 = x / (-1); return s32_g1; }
long s32_mod_k1(long x) { return x % 1; }
long s32_mod_gk1(long x) { s32_g1 = x % 1; return s32_g1; }
long s32_mod_km1(long x) { return x % (-1); }
long s32_mod_gkm1(long x) { s32_g1 = x % (-1); return s32_g1; }
long s32_mod_k8(long x) { return x % 8; }
long s32_mod_gk8(long x) { s32_g1 = x % 8; return s32_g1; }
long s32_mod_k3(long x) { return x % 3; }
long s32_mod_gk3(long x) { s32_g1 = x % 3; return s32_g1; }
long s32_mod_km3(long x) { return x % (-3); }
long s32_mod_gkm3(long x) { s32_g1 = x % (-3); return s32_g1; }
/* 100000 = 390 * 256 + 160 gives 160, which is the low byte. -12345 must give -57 with the sign
   extended through the upper three bytes. */
long s32_mod_k256(long x) { return x % 256; }
long s32_mod_gk256(long x) { s32_g1 = x % 256; return s32_g1; }
long s32_mod_km16(long x) { return x % (-16); }
long s32_mod_gkm16(long x) { s32_g1 = x % (-16); return s32_g1; }
/* Wraps modulo 4294967296. 4294967280 is 16 below that, so multiplying by 16 gives 4294967040, 256
   below it. 2147483648 * 3 keeps just the top bit and returns 2147483648. */
unsigned long u32_mul(unsigned long x, unsigned long y) { return x * y; }
unsigned long u32_mul_local(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; return a * b; }
unsigned long u32_mul_beyond(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; return a * b; }
unsigned long u32_mul_global(unsigned long x, unsigned long y) { u32_g1 = x; u32_g2 = y; return u32_g1 * u32_g2; }
unsigned long u32_mul_near(unsigned long x, unsigned long y) { u32_n1 = x; u32_n2 = y; return u32_n1 * u32_n2; }
/* 4294967280 / 16 = 268435455 and 2147483648 / 3 = 715827882 both have the top bit set in the
   dividend, so a signed division would give negative results. The divisor must not be zero. */
unsigned long u32_div(unsigned long x, unsigned long y) { return x / y; }
unsigned long u32_div_local(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; return a / b; }
unsigned long u32_div_beyond(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; return a / b; }
unsigned long u32_div_global(unsigned long x, unsigned long y) { u32_g1 = x; u32_g2 = y; return u32_g1 / u32_g2; }
unsigned long u32_div_near(unsigned long x, unsigned long y) { u32_n1 = x; u32_n2 = y; return u32_n1 / u32_n2; }
/* 4294967295 % 4294967294 is 1, a case where both operands have the top bit set and the comparison
   between them has to be unsigned. */
unsigned long u32_mod(unsigned long x, unsigned long y) { return x % y; }
unsigned long u32_mod_local(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; return a % b; }
unsigned long u32_mod_beyond(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; return a % b; }
unsigned long u32_mod_global(unsigned long x, unsigned long y) { u32_g1 = x; u32_g2 = y; return u32_g1 % u32_g2; }
unsigned long u32_mod_near(unsigned long x, unsigned long y) { u32_n1 = x; u32_n2 = y; return u32_n1 % u32_n2; }
unsigned long u32_mul_k0(unsigned long x) { return x * 0U; }
unsigned long u32_mul_gk0(unsigned long x) { u32_g1 = x * 0U; return u32_g1; }
unsigned long u32_mul_kl0(unsigned long x) { return 0U * x; }
unsigned long u32_mul_k1(unsigned long x) { return x * 1U; }
unsigned long u32_mul_gk1(unsigned long x) { u32_g1 = x * 1U; return u32_g1; }
unsigned long u32_mul_kl1(unsigned long x) { return 1U * x; }
/* The large argument for the u32 constant cases is 4294954951, which is 4294967296 - 12345. Its
   product with 8 therefore wraps to 98760 below the limit, 4294868536. */
unsigned long u32_mul_k8(unsigned long x) { return x * 8U; }
unsigned long u32_mul_gk8(unsigned long x) { u32_g1 = x * 8U; return u32_g1; }
unsigned long u32_mul_kl8(unsigned long x) { return 8U * x; }
unsigned long u32_mul_k10(unsigned long x) { return x * 10U; }
unsigned long u32_mul_gk10(unsigned long x) { u32_g1 = x * 10U; return u32_g1; }
unsigned long u32_mul_kl10(unsigned long x) { return 10U * x; }
/* Only the low 16 bits of x matter. For 4294954951 they are 53191, and 53191 * 65536 = 3485925376. */
unsigned long u32_mul_k65536(unsigned long x) { return x * 65536U; }
unsigned long u32_mul_gk65536(unsigned long x) { u32_g1 = x * 65536U; return u32_g1; }
unsigned long u32_mul_kl65536(unsigned long x) { return 65536U * x; }
unsigned long u32_mul_k256(unsigned long x) { return x * 256U; }
unsigned long u32_mul_gk256(unsigned long x) { u32_g1 = x * 256U; return u32_g1; }
unsigned long u32_mul_kl256(unsigned long x) { return 256U * x; }
/* 4294967295 acts as -1 modulo 4294967296, so the product is the 32-bit negation of x: 7 becomes
   4294967289, and 12345 and 4294954951 swap places. */
unsigned long u32_mul_k4294967295(unsigned long x) { return x * 4294967295U; }
unsigned long u32_mul_gk4294967295(unsigned long x) { u32_g1 = x * 4294967295U; return u32_g1; }
unsigned long u32_mul_kl4294967295(unsigned long x) { return 4294967295U * x; }
unsigned long u32_div_k1(unsigned long x) { return x / 1U; }
unsigned long u32_div_gk1(unsigned long x) { u32_g1 = x / 1U; return u32_g1; }
/* Zeros must enter from the top of the four bytes: 4294954951 / 16 = 268434684, with 7 left over. */
unsigned long u32_div_k16(unsigned long x) { return x / 16U; }
unsigned long u32_div_gk16(unsigned long x) { u32_g1 = x / 16U; return u32_g1; }
unsigned long u32_div_k256(unsigned long x) { return x / 256U; }
unsigned long u32_div_gk256(unsigned long x) { u32_g1 = x / 256U; return u32_g1; }
/* 4294954951 is an exact multiple of 7, so 613564993 leaves no remainder; a quotient that was one
   too low would be noticed here. */
unsigned long u32_div_k7(unsigned long x) { return x / 7U; }
unsigned long u32_div_gk7(unsigned long x) { u32_g1 = x / 7U; return u32_g1; }
/* Yields 1 for x equal to 4294967295 and 0 for smaller values, which covers the three asserted
   arguments. */
unsigned long u32_div_k4294967295(unsigned long x) { return x / 4294967295U; }
unsigned long u32_div_gk4294967295(unsigned long x) { u32_g1 = x / 4294967295U; return u32_g1; }
unsigned long u32_mod_k1(unsigned long x) { return x % 1U; }
unsigned long u32_mod_gk1(unsigned long x) { u32_g1 = x % 1U; return u32_g1; }
unsigned long u32_mod_k256(unsigned long x) { return x % 256U; }
unsigned long u32_mod_gk256(unsigned long x) { u32_g1 = x % 256U; return u32_g1; }
/* Clears the upper two bytes and keeps the lower two, so 4294954951 gives 53191 while 12345 is
   unchanged. */
unsigned long u32_mod_k65536(unsigned long x) { return x % 65536U; }
unsigned long u32_mod_gk65536(unsigned long x) { u32_g1 = x % 65536U; return u32_g1; }
unsigned long u32_mod_k3(unsigned long x) { return x % 3U; }
unsigned long u32_mod_gk3(unsigned long x) { u32_g1 = x % 3U; return u32_g1; }
unsigned long u32_mod_k4294967295(unsigned long x) { return x % 4294967295U; }
unsigned long u32_mod_gk4294967295(unsigned long x) { u32_g1 = x % 4294967295U; return u32_g1; }
/* 4294967040 is 4294967296 - 256 and shares its bits with -256, but as an unsigned divisor it
   exceeds 4294954951. That argument must be returned whole and not reduced to its low byte, 199. */
unsigned long u32_mod_k4294967040(unsigned long x) { return x % 4294967040U; }
unsigned long u32_mod_gk4294967040(unsigned long x) { u32_g1 = x % 4294967040U; return u32_g1; }
/* The same trap with the bit pattern of -16. Masking four bits would reduce 4294954951 to 7
   instead of returning it unchanged. */
unsigned long u32_mod_k4294967280(unsigned long x) { return x % 4294967280U; }
unsigned long u32_mod_gk4294967280(unsigned long x) { u32_g1 = x % 4294967280U; return u32_g1; }

/* The expected value comes first and the call second. The asserts follow the order of the
   functions: for each type the variable operands, then the constants. Calls with 1000 and 7 repeat
   over the five operand placements, while the sign and wrap cases use the parameter form. */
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

/* A product, quotient or remainder used where the routine left it, beside
   an operand whose own code calls a routine or a function: that code runs
   first, so it cannot overwrite the value in the math-library bytes. */
long F(long x) { return x * 3; }
/* F multiplies and G just adds, so their bodies put different demands on shared temporaries. Both
   are free of side effects, so the order in which calls() evaluates them cannot change the correct
   total. */
long G(long x) { return x + 100; }
/* The 24-bit counterparts of F and G, needed so that calls24 and calls24_sub receive their
   operands as 24-bit return values. */
short long F24(short long x) { return x * 3; }
short long G24(short long x) { return x + 100; }
/* Two products are needed at once, but the second belongs to a parenthesised sum. For the asserted
   arguments a * b = -2100 and c * d + e = 45000 - 12345 = 32655, which add up to 30555. Losing
   either product to the other would change the sum. */
long nested(long a, long b, long c, long d, long e) { return a * b + (c * d + e); }
/* Subtraction also fixes which side is which. If the right operand is computed first, it must
   still be the one subtracted: -2100 - 32655 = -34755. */
long nested_sub(long a, long b, long c, long d, long e) { return a * b - (c * d + e); }
/* The simple product is now on the right of the minus sign, so the expected value is nested_sub's
   with the sign changed: 34755. */
long nested_sub_rev(long a, long b, long c, long d, long e) { return (c * d + e) - a * b; }
/* A quotient stands beside a remainder. -100000 / 7 = -14285, and 1000 % -45 = 10, which plus
   -12345 makes -12335. Their exclusive or is 2018. Division and addition bind tighter than ^, but
   the parentheses keep the right operand visible as one unit. */
long nested_xor(long a, long b, long c, long d, long e) { return a / b ^ (c % d + e); }
/* The same expression as nested, with its operands and result held in three bytes. The values fit
   in 24 bits, so the expected result is also 30555. */
short long nested24(short long a, short long b, short long c, short long d, short long e) { return a * b + (c * d + e); }
short long nested24_sub(short long a, short long b, short long c, short long d, short long e) { return a * b - (c * d + e); }
short long nested24_sub_rev(short long a, short long b, short long c, short long d, short long e) { return (c * d + e) - a * b; }
/* Uses the remainder on the left and the quotient on the right, the reverse of nested_xor. -100000
   % 7 = -5 and 1000 / -45 = -22, which plus -12345 makes -12367. The bitwise or of -5 and -12367
   is -5, as bit 2 is clear in both. */
short long nested24_or(short long a, short long b, short long c, short long d, short long e) { return a % b | (c / d + e); }
/* Both results come back through function returns, so one call must not destroy the other's value.
   F(1) = 3 and G(2) + 1 = 103, giving 106. */
long calls(void) { return F(1) + (G(2) + 1); }
/* With subtraction, a swap of the two call results would show: 3 - 103 = -100, not 100. */
long calls_sub(void) { return F(1) - (G(2) + 1); }
short long calls24(void) { return F24(1) + (G24(2) + 1); }
short long calls24_sub(void) { return F24(1) - (G24(2) + 1); }
/* The 24-bit value in the math-library bytes with a variable in access or
   banked RAM on either side, into access or banked RAM. */
short long s24_into_banked(short long x, short long y, short long z) { s24_n1 = z; s24_g1 = x; s24_g2 = y; s24_g1 = s24_n1 + s24_g1 * s24_g2; return s24_g1; }
/* The quotient is the left operand of a subtraction, with a near variable on the right and a near
   destination. For 1234, -56 and 789 it is -22 - 789 = -811. With 100 and 127 the quotient is 0,
   so the result is simply -z. */
short long s24_into_near(short long x, short long y, short long z) { s24_n1 = z; s24_g1 = x; s24_g2 = y; s24_n2 = s24_g1 / s24_g2 - s24_n1; return s24_n2; }
/* The banked variable is on the left and the computed remainder is subtracted from it, which
   leaves the multiple of y that x contains. 1234 % -56 = 2 gives 1232, and -30000 % 7 = -5 gives
   -29995. */
short long s24_banked_left(short long x, short long y, short long z) { s24_g1 = x; s24_g2 = y; s24_n1 = z; s24_n2 = s24_g1 - s24_g1 % s24_g2; return s24_n2; }
/* * binds tighter than &, so the product is masked with s24_g2. That global is both a factor and
   the mask, and s24_g1 is both a factor and the destination, so it may be overwritten only once
   the product is formed. 100 * 127 = 12700, and 12700 & 127 = 28. */
short long s24_banked_right(short long x, short long y, short long z) { s24_g1 = x; s24_g2 = y; s24_n1 = z; s24_g1 = s24_g1 * s24_g2 & s24_g2; return s24_g1; }
/* The product is the left operand, a near variable is subtracted, and the result overwrites one of
   the factors. 1234 * -56 = -69104, less 789, is -69893. The third assert borrows through all
   three bytes: 12700 - 1193046 = -1180346. */
short long s24_near_right(short long x, short long y, short long z) { s24_g1 = x; s24_g2 = y; s24_n1 = z; s24_g1 = s24_g1 * s24_g2 - s24_n1; return s24_g1; }

/* The arguments give the two sides of the expression different signs and sizes, -2100 and 32655,
   so a lost value or swapped operands would change the result. The 24-bit calls reuse the same
   arguments and must agree with the 32-bit ones for the add and subtract forms. */
ASSERT(30555, nested(300, -7, 1000, 45, -12345))
ASSERT(-34755, nested_sub(300, -7, 1000, 45, -12345))
ASSERT(34755, nested_sub_rev(300, -7, 1000, 45, -12345))
ASSERT(2018, nested_xor(-100000, 7, 1000, -45, -12345))
ASSERT(106, calls())
ASSERT(-100, calls_sub())
ASSERT(30555, nested24(300, -7, 1000, 45, -12345))
ASSERT(-34755, nested24_sub(300, -7, 1000, 45, -12345))
ASSERT(34755, nested24_sub_rev(300, -7, 1000, 45, -12345))
ASSERT(-5, nested24_or(-100000, 7, 1000, -45, -12345))
ASSERT(106, calls24())
ASSERT(-100, calls24_sub())
ASSERT(-68315, s24_into_banked(1234, -56, 789))
ASSERT(-210005, s24_into_banked(-30000, 7, -5))
ASSERT(1205746, s24_into_banked(100, 127, 1193046))
ASSERT(-811, s24_into_near(1234, -56, 789))
ASSERT(-4280, s24_into_near(-30000, 7, -5))
ASSERT(-1193046, s24_into_near(100, 127, 1193046))
ASSERT(1232, s24_banked_left(1234, -56, 789))
ASSERT(-29995, s24_banked_left(-30000, 7, -5))
ASSERT(0, s24_banked_left(100, 127, 1193046))
ASSERT(-69120, s24_banked_right(1234, -56, 789))
ASSERT(0, s24_banked_right(-30000, 7, -5))
ASSERT(28, s24_banked_right(100, 127, 1193046))
ASSERT(-69893, s24_near_right(1234, -56, 789))
ASSERT(-209995, s24_near_right(-30000, 7, -5))
ASSERT(-1180346, s24_near_right(100, 127, 1193046))

