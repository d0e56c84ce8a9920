/* Signed 24-bit compound assignments x op= y for + - & | ^ * / % on a
   variable in program memory: by banked, access-RAM and frame operands
   and by constants (0, 1, -1, powers of two, negative constants,
   0xFFF0), with the value unused and used (also where a routine left
   it); RAM variables combined with the one in program memory; the
   bytes beside it keep their values. */
rom unsigned char guard_lo = 0xA5;
/* Each routine below assigns this variable before combining or reading it, so the initial 0 is not
   part of any expected result and no routine depends on what an earlier one left behind. The
   checks that name r_s24 directly do depend on it: they read what the call just before them
   stored. A store must therefore take effect at run time although the variable is declared rom. */
rom short long r_s24 = 0;
/* No routine writes either guard. Both are compared with their initial values once, after all the
   arithmetic checks, so a store to r_s24 that changes a neighbour at any point still shows at the
   end, provided the guards stay placed directly beside the variable. The two patterns are bit
   complements: 0xA5 ^ 0x5A is 0xFF. */
rom unsigned char guard_hi = 0x5A;
/* Serves as right operand in the _g, _u and _ua routines and as destination in the _rg ones; the
   _kg remainder routines also pass their result through it. Without near it is reached through the
   bank select register. */
short long g_s24;
#pragma udata access fast
near short long n_s24;
#pragma udata
/* Both operands are stored first, then combined, and the return statement names r_s24 again, so
   the result is what program memory holds after the assignment. With 1234567 and 4567, 0x12D687 +
   0x0011D7 carries out of the low byte (0x87 + 0xD7 = 0x15E) and gives 0x12E85E, which is 1239134. */
short long s24_add_g(short long x, short long y) { g_s24 = y; r_s24 = x; r_s24 += g_s24; return r_s24; }
short long s24_add_n(short long x, short long y) { n_s24 = y; r_s24 = x; r_s24 += n_s24; return r_s24; }
/* Here the right operand is the parameter itself, while s24_add_l copies it to a local first, so
   the pair covers both kinds of frame variable. The two must agree with the routines that take the
   operand from a global. */
short long s24_add_f(short long x, short long y) { r_s24 = x; r_s24 += y; return r_s24; }
short long s24_add_l(short long x, short long y) { short long a; a = y; r_s24 = x; r_s24 += a; return r_s24; }
/* The value of an assignment expression is the left operand after the store, so this must return
   the new sum and not the old x. The check that follows its call reads r_s24 itself, because a
   correct return value alone would not show that the store also happened. */
short long s24_add_u(short long x, short long y) { g_s24 = y; r_s24 = x; return r_s24 += g_s24; }
short long s24_add_uf(short long x, short long y) { r_s24 = x; return r_s24 += y; }
/* The roles are turned round: program memory supplies the right operand and RAM receives the
   result. r_s24 still holds y afterwards, so a check of r_s24 after this call would see 4567 and
   not the sum. */
short long s24_add_rg(short long x, short long y) { r_s24 = y; g_s24 = x; g_s24 += r_s24; return g_s24; }
short long s24_add_rn(short long x, short long y) { r_s24 = y; n_s24 = x; n_s24 += r_s24; return n_s24; }
/* The number after _k or _ku selects a constant within one operator only: for addition 0, 1 and 2
   mean 1, -1 and 0xFFF0, but for multiplication 0 means the constant 0. A _k routine and the _ku
   routine with the same number must keep the same constant, since both are checked against one
   value. */
short long s24_add_k0(short long x) { r_s24 = x; r_s24 += 1; return r_s24; }
short long s24_add_ku0(short long x) { r_s24 = x; return r_s24 += 1; }
/* The int constant -1 has to be sign-extended to 0xFFFFFF before the addition. With a zero top
   byte the sum would be 1234567 + 65535 = 1300102 instead of 1234566. */
short long s24_add_k1(short long x) { r_s24 = x; r_s24 += -1; return r_s24; }
short long s24_add_ku1(short long x) { r_s24 = x; return r_s24 += -1; }
/* With 16-bit int, 0xFFF0 does not fit the signed type, so the constant is unsigned and widens to
   0x00FFF0, or 65520. The expected 1300087 depends on that; read as -16 it would give 1234551. */
short long s24_add_k2(short long x) { r_s24 = x; r_s24 += 0xFFF0; return r_s24; }
short long s24_add_ku2(short long x) { r_s24 = x; return r_s24 += 0xFFF0; }
/* The borrow has to travel upward: in 0x12D687 - 0x0011D7 the low byte 0x87 - 0xD7 leaves 0xB0 and
   takes one from the middle byte, which ends as 0xC4. The result 0x12C4B0 is 1230000. */
short long s24_sub_g(short long x, short long y) { g_s24 = y; r_s24 = x; r_s24 -= g_s24; return r_s24; }
short long s24_sub_n(short long x, short long y) { n_s24 = y; r_s24 = x; r_s24 -= n_s24; return r_s24; }
short long s24_sub_f(short long x, short long y) { r_s24 = x; r_s24 -= y; return r_s24; }
short long s24_sub_l(short long x, short long y) { short long a; a = y; r_s24 = x; r_s24 -= a; return r_s24; }
short long s24_sub_u(short long x, short long y) { g_s24 = y; r_s24 = x; return r_s24 -= g_s24; }
short long s24_sub_uf(short long x, short long y) { r_s24 = x; return r_s24 -= y; }
/* Subtraction does not commute, so x must go to the destination g_s24 and y to r_s24. With the two
   stores exchanged the result would be -1230000. */
short long s24_sub_rg(short long x, short long y) { r_s24 = y; g_s24 = x; g_s24 -= r_s24; return g_s24; }
short long s24_sub_rn(short long x, short long y) { r_s24 = y; n_s24 = x; n_s24 -= r_s24; return n_s24; }
short long s24_sub_k0(short long x) { r_s24 = x; r_s24 -= 1; return r_s24; }
short long s24_sub_ku0(short long x) { r_s24 = x; return r_s24 -= 1; }
/* Borrows pass through both lower bytes here: 0x12D687 - 0x00FFF0 = 0x11D697, or 1169047. A
   constant taken as -16 would raise the value to 1234583. */
short long s24_sub_k1(short long x) { r_s24 = x; r_s24 -= 0xFFF0; return r_s24; }
short long s24_sub_ku1(short long x) { r_s24 = x; return r_s24 -= 0xFFF0; }
/* The bytes are independent in the bitwise operators, so each can be checked by itself: 0x87 &
   0xD7 = 0x87, 0xD6 & 0x11 = 0x10 and 0x12 & 0x00 = 0x00 make 0x001087, which is 4231. */
short long s24_and_g(short long x, short long y) { g_s24 = y; r_s24 = x; r_s24 &= g_s24; return r_s24; }
short long s24_and_n(short long x, short long y) { n_s24 = y; r_s24 = x; r_s24 &= n_s24; return r_s24; }
short long s24_and_f(short long x, short long y) { r_s24 = x; r_s24 &= y; return r_s24; }
short long s24_and_l(short long x, short long y) { short long a; a = y; r_s24 = x; r_s24 &= a; return r_s24; }
short long s24_and_u(short long x, short long y) { g_s24 = y; r_s24 = x; return r_s24 &= g_s24; }
short long s24_and_uf(short long x, short long y) { r_s24 = x; return r_s24 &= y; }
short long s24_and_rg(short long x, short long y) { r_s24 = y; g_s24 = x; g_s24 &= r_s24; return g_s24; }
short long s24_and_rn(short long x, short long y) { r_s24 = y; n_s24 = x; n_s24 &= r_s24; return n_s24; }
/* The constant is positive and widens with zeros, so the upper two bytes must be cleared and not
   left alone. Only 0x87, or 135, remains of 0x12D687. */
short long s24_and_k0(short long x) { r_s24 = x; r_s24 &= 0xFF; return r_s24; }
short long s24_and_ku0(short long x) { r_s24 = x; return r_s24 &= 0xFF; }
/* The zero top byte of the widened constant clears 0x12, leaving 0x00D680 = 54912. Sign extension
   would have kept that byte and produced 1234560. */
short long s24_and_k1(short long x) { r_s24 = x; r_s24 &= 0xFFF0; return r_s24; }
short long s24_and_ku1(short long x) { r_s24 = x; return r_s24 &= 0xFFF0; }
/* Bits set in either operand survive: 0x12D687 | 0x0011D7 = 0x12D7D7, or 1234903. The zero top
   byte of the operand must leave 0x12 as it is. */
short long s24_or_g(short long x, short long y) { g_s24 = y; r_s24 = x; r_s24 |= g_s24; return r_s24; }
short long s24_or_n(short long x, short long y) { n_s24 = y; r_s24 = x; r_s24 |= n_s24; return r_s24; }
short long s24_or_f(short long x, short long y) { r_s24 = x; r_s24 |= y; return r_s24; }
short long s24_or_l(short long x, short long y) { short long a; a = y; r_s24 = x; r_s24 |= a; return r_s24; }
short long s24_or_u(short long x, short long y) { g_s24 = y; r_s24 = x; return r_s24 |= g_s24; }
short long s24_or_uf(short long x, short long y) { r_s24 = x; return r_s24 |= y; }
short long s24_or_rg(short long x, short long y) { r_s24 = y; g_s24 = x; g_s24 |= r_s24; return g_s24; }
short long s24_or_rn(short long x, short long y) { r_s24 = y; n_s24 = x; n_s24 |= r_s24; return n_s24; }
/* Bits 0 and 15 are already set in 0x12D687, so the value checked here comes back unchanged as
   1234567. It also shows that the constant's bit 15 does not spread into the top byte. */
short long s24_or_k0(short long x) { r_s24 = x; r_s24 |= 0x8001; return r_s24; }
short long s24_or_ku0(short long x) { r_s24 = x; return r_s24 |= 0x8001; }
short long s24_xor_g(short long x, short long y) { g_s24 = y; r_s24 = x; r_s24 ^= g_s24; return r_s24; }
short long s24_xor_n(short long x, short long y) { n_s24 = y; r_s24 = x; r_s24 ^= n_s24; return r_s24; }
short long s24_xor_f(short long x, short long y) { r_s24 = x; r_s24 ^= y; return r_s24; }
short long s24_xor_l(short long x, short long y) { short long a; a = y; r_s24 = x; r_s24 ^= a; return r_s24; }
short long s24_xor_u(short long x, short long y) { g_s24 = y; r_s24 = x; return r_s24 ^= g_s24; }
short long s24_xor_uf(short long x, short long y) { r_s24 = x; return r_s24 ^= y; }
short long s24_xor_rg(short long x, short long y) { r_s24 = y; g_s24 = x; g_s24 ^= r_s24; return g_s24; }
short long s24_xor_rn(short long x, short long y) { r_s24 = y; n_s24 = x; n_s24 ^= r_s24; return n_s24; }
/* Exclusive-or with -1 inverts all 24 bits once the constant is sign-extended, and in two's
   complement that equals -x - 1: 1234567 becomes -1234568. */
short long s24_xor_k0(short long x) { r_s24 = x; r_s24 ^= -1; return r_s24; }
short long s24_xor_ku0(short long x) { r_s24 = x; return r_s24 ^= -1; }
/* The checks expect the low 24 bits of the product, read as a signed number. 1234567 * 4567 is
   5638267489; taking away 336 * 16777216 leaves 1122913. With both operands negative, -2345678 *
   -301 = 706049078 leaves 1406006 in the same way. */
short long s24_mul_g(short long x, short long y) { g_s24 = y; r_s24 = x; r_s24 *= g_s24; return r_s24; }
short long s24_mul_f(short long x, short long y) { r_s24 = x; r_s24 *= y; return r_s24; }
short long s24_mul_l(short long x, short long y) { short long a; a = y; r_s24 = x; r_s24 *= a; return r_s24; }
short long s24_mul_u(short long x, short long y) { g_s24 = y; r_s24 = x; return r_s24 *= g_s24; }
short long s24_mul_uf(short long x, short long y) { r_s24 = x; return r_s24 *= y; }
short long s24_mul_rg(short long x, short long y) { r_s24 = y; g_s24 = x; g_s24 *= r_s24; return g_s24; }
short long s24_mul_rn(short long x, short long y) { r_s24 = y; n_s24 = x; n_s24 *= r_s24; return n_s24; }
/* The assignment's value feeds a further addition before it reaches n_s24, so the result is one
   more than the product, 1122914 for the first pair, while r_s24 keeps the product itself.
   s24_mul_uaf does the same with the operand taken from the parameter. */
short long s24_mul_ua(short long x, short long y) { g_s24 = y; r_s24 = x; n_s24 = (r_s24 *= g_s24) + 1; return n_s24; }
short long s24_mul_uaf(short long x, short long y) { r_s24 = x; n_s24 = (r_s24 *= y) + 1; return n_s24; }
/* Multiplying by 0 must still write all three bytes, because r_s24 holds x just before; a store
   that was left out would return x. */
short long s24_mul_k0(short long x) { r_s24 = x; r_s24 *= 0; return r_s24; }
short long s24_mul_ku0(short long x) { r_s24 = x; return r_s24 *= 0; }
short long s24_mul_k1(short long x) { r_s24 = x; r_s24 *= 1; return r_s24; }
short long s24_mul_ku1(short long x) { r_s24 = x; return r_s24 *= 1; }
/* Negation has to carry through all three bytes: -2345678 comes back as 2345678. Within 24 bits
   only -8388608 has no positive counterpart, and the checks do not use it. */
short long s24_mul_k2(short long x) { r_s24 = x; r_s24 *= -1; return r_s24; }
short long s24_mul_ku2(short long x) { r_s24 = x; return r_s24 *= -1; }
short long s24_mul_k3(short long x) { r_s24 = x; r_s24 *= 2; return r_s24; }
short long s24_mul_ku3(short long x) { r_s24 = x; return r_s24 *= 2; }
/* For -2345678 the product -9382712 lies below -8388608, so the expected value wraps by 16777216
   to 7394504. For 1234567 it still fits, as 4938268. */
short long s24_mul_k4(short long x) { r_s24 = x; r_s24 *= 4; return r_s24; }
short long s24_mul_ku4(short long x) { r_s24 = x; return r_s24 *= 4; }
/* The effect is that of moving each byte up one place: 0x12D687 becomes 0xD68700. The former
   middle byte now supplies the sign bit, so the positive input gives -2717952. */
short long s24_mul_k5(short long x) { r_s24 = x; r_s24 *= 256; return r_s24; }
short long s24_mul_ku5(short long x) { r_s24 = x; return r_s24 *= 256; }
short long s24_mul_k6(short long x) { r_s24 = x; r_s24 *= -2; return r_s24; }
short long s24_mul_ku6(short long x) { r_s24 = x; return r_s24 *= -2; }
/* This has to match the negated result of s24_mul_k4 after wrapping: 9382712 is too large for the
   type and becomes -7394504. */
short long s24_mul_k7(short long x) { r_s24 = x; r_s24 *= -4; return r_s24; }
short long s24_mul_ku7(short long x) { r_s24 = x; return r_s24 *= -4; }
short long s24_mul_k8(short long x) { r_s24 = x; r_s24 *= 3; return r_s24; }
short long s24_mul_ku8(short long x) { r_s24 = x; return r_s24 *= 3; }
/* Both inputs overflow here: 12345670 wraps to -4431546 and -23456780 wraps to -6679564, each by
   one step of 16777216. */
short long s24_mul_k9(short long x) { r_s24 = x; r_s24 *= 10; return r_s24; }
short long s24_mul_ku9(short long x) { r_s24 = x; return r_s24 *= 10; }
/* Since 65520 is 65536 - 16, the product can be traced as (x << 16) - (x << 4) in 24 bits:
   0x870000 - 0x2D6870 = 8847360 - 2975856 = 5871504 for 1234567. */
short long s24_mul_k10(short long x) { r_s24 = x; r_s24 *= 0xFFF0; return r_s24; }
short long s24_mul_ku10(short long x) { r_s24 = x; return r_s24 *= 0xFFF0; }
/* The quotient is cut toward zero: 1234567 / 4567 gives 270 because 270 * 4567 = 1233090, and
   -2345678 / -301 gives 7792. A divisor of zero has no defined result, so y must be nonzero in all
   routines that divide or take a remainder by it. */
short long s24_div_g(short long x, short long y) { g_s24 = y; r_s24 = x; r_s24 /= g_s24; return r_s24; }
short long s24_div_f(short long x, short long y) { r_s24 = x; r_s24 /= y; return r_s24; }
short long s24_div_l(short long x, short long y) { short long a; a = y; r_s24 = x; r_s24 /= a; return r_s24; }
short long s24_div_u(short long x, short long y) { g_s24 = y; r_s24 = x; return r_s24 /= g_s24; }
short long s24_div_uf(short long x, short long y) { r_s24 = x; return r_s24 /= y; }
short long s24_div_rg(short long x, short long y) { r_s24 = y; g_s24 = x; g_s24 /= r_s24; return g_s24; }
short long s24_div_rn(short long x, short long y) { r_s24 = y; n_s24 = x; n_s24 /= r_s24; return n_s24; }
/* Adds 1 to the quotient held in RAM and leaves the plain quotient in r_s24, so 271 is expected
   where the other forms return 270. */
short long s24_div_ua(short long x, short long y) { g_s24 = y; r_s24 = x; n_s24 = (r_s24 /= g_s24) + 1; return n_s24; }
short long s24_div_uaf(short long x, short long y) { r_s24 = x; n_s24 = (r_s24 /= y) + 1; return n_s24; }
short long s24_div_k0(short long x) { r_s24 = x; r_s24 /= 1; return r_s24; }
short long s24_div_ku0(short long x) { r_s24 = x; return r_s24 /= 1; }
/* The result is the negated input, as for multiplication by -1. The lowest value, -8388608, must
   not be passed, since its quotient does not fit 24 signed bits. */
short long s24_div_k1(short long x) { r_s24 = x; r_s24 /= -1; return r_s24; }
short long s24_div_ku1(short long x) { r_s24 = x; return r_s24 /= -1; }
short long s24_div_k2(short long x) { r_s24 = x; r_s24 /= 2; return r_s24; }
short long s24_div_ku2(short long x) { r_s24 = x; return r_s24 /= 2; }
/* Rounding toward zero sets this apart from a plain arithmetic right shift: -2345678 / 4 must be
   -586419, whereas the shift alone would give -586420. A negative dividend needs divisor - 1 added
   before such a shift. */
short long s24_div_k3(short long x) { r_s24 = x; r_s24 /= 4; return r_s24; }
short long s24_div_ku3(short long x) { r_s24 = x; return r_s24 /= 4; }
/* Dropping the low byte is enough for 1234567, giving 0x12D6 = 4822. For -2345678 it would give
   -9163, one below the expected -9162, because the byte dropped is not zero. */
short long s24_div_k4(short long x) { r_s24 = x; r_s24 /= 256; return r_s24; }
short long s24_div_ku4(short long x) { r_s24 = x; return r_s24 /= 256; }
/* The sign of the quotient is the opposite of the dividend's, and its size is that of division by
   4: -308641 and 586419. */
short long s24_div_k5(short long x) { r_s24 = x; r_s24 /= -4; return r_s24; }
short long s24_div_ku5(short long x) { r_s24 = x; return r_s24 /= -4; }
short long s24_div_k6(short long x) { r_s24 = x; r_s24 /= 3; return r_s24; }
short long s24_div_ku6(short long x) { r_s24 = x; return r_s24 /= 3; }
short long s24_div_k7(short long x) { r_s24 = x; r_s24 /= 10; return r_s24; }
short long s24_div_ku7(short long x) { r_s24 = x; return r_s24 /= 10; }
/* Truncation is easy to see with a decimal divisor: the last three digits fall away, leaving 1234
   and -2345. Rounding down would give -2346 for the negative input. */
short long s24_div_k8(short long x) { r_s24 = x; r_s24 /= 1000; return r_s24; }
short long s24_div_ku8(short long x) { r_s24 = x; return r_s24 /= 1000; }
/* The divisor is 65520 and keeps its positive sign beside a signed dividend, so the quotients are
   18 and -35. Taken as -16 it would make the first quotient -77160. */
short long s24_div_k9(short long x) { r_s24 = x; r_s24 /= 0xFFF0; return r_s24; }
short long s24_div_ku9(short long x) { r_s24 = x; return r_s24 /= 0xFFF0; }
/* The remainder takes the sign of the dividend, not of the divisor: -2345678 % -301 is -286. It
   fits the quotient of s24_div_g: 7792 * -301 + -286 = -2345678. */
short long s24_mod_g(short long x, short long y) { g_s24 = y; r_s24 = x; r_s24 %= g_s24; return r_s24; }
short long s24_mod_f(short long x, short long y) { r_s24 = x; r_s24 %= y; return r_s24; }
short long s24_mod_l(short long x, short long y) { short long a; a = y; r_s24 = x; r_s24 %= a; return r_s24; }
short long s24_mod_u(short long x, short long y) { g_s24 = y; r_s24 = x; return r_s24 %= g_s24; }
short long s24_mod_uf(short long x, short long y) { r_s24 = x; return r_s24 %= y; }
/* The dividend must be in g_s24 and the divisor in r_s24. Exchanged, the first pair would return
   4567 instead of 1477. */
short long s24_mod_rg(short long x, short long y) { r_s24 = y; g_s24 = x; g_s24 %= r_s24; return g_s24; }
short long s24_mod_rn(short long x, short long y) { r_s24 = y; n_s24 = x; n_s24 %= r_s24; return n_s24; }
short long s24_mod_ua(short long x, short long y) { g_s24 = y; r_s24 = x; n_s24 = (r_s24 %= g_s24) + 1; return n_s24; }
short long s24_mod_uaf(short long x, short long y) { r_s24 = x; n_s24 = (r_s24 %= y) + 1; return n_s24; }
/* The remainder by 1 or -1 is 0 for either sign, yet it must be stored: r_s24 holds x until then.
   The remainder routines use the same divisors under the same numbers as the division ones, so
   each pair can be checked by quotient * divisor + remainder = x. */
short long s24_mod_k0(short long x) { r_s24 = x; r_s24 %= 1; return r_s24; }
short long s24_mod_ku0(short long x) { r_s24 = x; return r_s24 %= 1; }
/* Copies the assignment's value into a RAM variable instead of returning it directly, a third use
   beside the _k and _ku forms. The check after each _kg call reads r_s24 to confirm that program
   memory got the same remainder. */
short long s24_mod_kg0(short long x) { r_s24 = x; g_s24 = (r_s24 %= 1); return g_s24; }
short long s24_mod_k1(short long x) { r_s24 = x; r_s24 %= -1; return r_s24; }
short long s24_mod_ku1(short long x) { r_s24 = x; return r_s24 %= -1; }
short long s24_mod_kg1(short long x) { r_s24 = x; g_s24 = (r_s24 %= -1); return g_s24; }
short long s24_mod_k2(short long x) { r_s24 = x; r_s24 %= 2; return r_s24; }
short long s24_mod_ku2(short long x) { r_s24 = x; return r_s24 %= 2; }
short long s24_mod_kg2(short long x) { r_s24 = x; g_s24 = (r_s24 %= 2); return g_s24; }
/* Masking with 3 is right only for a dividend that is not negative: 1234567 gives 3, but -2345678
   must give -2, where the mask alone would give 2 from its low bits. */
short long s24_mod_k3(short long x) { r_s24 = x; r_s24 %= 4; return r_s24; }
short long s24_mod_ku3(short long x) { r_s24 = x; return r_s24 %= 4; }
short long s24_mod_kg3(short long x) { r_s24 = x; g_s24 = (r_s24 %= 4); return g_s24; }
/* The low byte of -2345678 is 0x32, or 50, but the expected remainder is 50 - 256 = -206, because
   the sign has to follow the dividend and the upper bytes must be filled to match. */
short long s24_mod_k4(short long x) { r_s24 = x; r_s24 %= 256; return r_s24; }
short long s24_mod_ku4(short long x) { r_s24 = x; return r_s24 %= 256; }
short long s24_mod_kg4(short long x) { r_s24 = x; g_s24 = (r_s24 %= 256); return g_s24; }
/* A negative divisor changes the sign of the quotient but not of the remainder, so the results
   equal those of s24_mod_k3: 3 and -2. */
short long s24_mod_k5(short long x) { r_s24 = x; r_s24 %= -4; return r_s24; }
short long s24_mod_ku5(short long x) { r_s24 = x; return r_s24 %= -4; }
short long s24_mod_kg5(short long x) { r_s24 = x; g_s24 = (r_s24 %= -4); return g_s24; }
short long s24_mod_k6(short long x) { r_s24 = x; r_s24 %= 3; return r_s24; }
short long s24_mod_ku6(short long x) { r_s24 = x; return r_s24 %= 3; }
short long s24_mod_kg6(short long x) { r_s24 = x; g_s24 = (r_s24 %= 3); return g_s24; }
short long s24_mod_k7(short long x) { r_s24 = x; r_s24 %= 10; return r_s24; }
short long s24_mod_ku7(short long x) { r_s24 = x; return r_s24 %= 10; }
short long s24_mod_kg7(short long x) { r_s24 = x; g_s24 = (r_s24 %= 10); return g_s24; }
short long s24_mod_k8(short long x) { r_s24 = x; r_s24 %= 1000; return r_s24; }
short long s24_mod_ku8(short long x) { r_s24 = x; return r_s24 %= 1000; }
short long s24_mod_kg8(short long x) { r_s24 = x; g_s24 = (r_s24 %= 1000); return g_s24; }
/* Remainders by 65520 can exceed 32767, so they need more than 16 signed bits: 1234567 - 18 *
   65520 = 55207, and the negative input leaves -52478. */
short long s24_mod_k9(short long x) { r_s24 = x; r_s24 %= 0xFFF0; return r_s24; }
short long s24_mod_ku9(short long x) { r_s24 = x; return r_s24 %= 0xFFF0; }
short long s24_mod_kg9(short long x) { r_s24 = x; g_s24 = (r_s24 %= 0xFFF0); return g_s24; }
/* Expected values come first and the checks have to run in the order written, since a bare r_s24
   reads what the previous call stored. It can follow only a routine whose destination is r_s24 and
   whose result is returned unchanged, such as the _u form; after an _rg or _ua call it would hold
   another value. */
ASSERT(1239134, s24_add_g(1234567, 4567))
ASSERT(1239134, s24_add_n(1234567, 4567))
ASSERT(1239134, s24_add_f(1234567, 4567))
ASSERT(1239134, s24_add_l(1234567, 4567))
ASSERT(1239134, s24_add_u(1234567, 4567))
ASSERT(1239134, r_s24)
ASSERT(1239134, s24_add_uf(1234567, 4567))
ASSERT(1239134, s24_add_rg(1234567, 4567))
ASSERT(1239134, s24_add_rn(1234567, 4567))
ASSERT(1234568, s24_add_k0(1234567))
ASSERT(1234568, s24_add_ku0(1234567))
ASSERT(1234566, s24_add_k1(1234567))
ASSERT(1234566, s24_add_ku1(1234567))
ASSERT(1300087, s24_add_k2(1234567))
ASSERT(1300087, s24_add_ku2(1234567))
ASSERT(1230000, s24_sub_g(1234567, 4567))
ASSERT(1230000, s24_sub_n(1234567, 4567))
ASSERT(1230000, s24_sub_f(1234567, 4567))
ASSERT(1230000, s24_sub_l(1234567, 4567))
ASSERT(1230000, s24_sub_u(1234567, 4567))
ASSERT(1230000, r_s24)
ASSERT(1230000, s24_sub_uf(1234567, 4567))
ASSERT(1230000, s24_sub_rg(1234567, 4567))
ASSERT(1230000, s24_sub_rn(1234567, 4567))
ASSERT(1234566, s24_sub_k0(1234567))
ASSERT(1234566, s24_sub_ku0(1234567))
ASSERT(1169047, s24_sub_k1(1234567))
ASSERT(1169047, s24_sub_ku1(1234567))
ASSERT(4231, s24_and_g(1234567, 4567))
ASSERT(4231, s24_and_n(1234567, 4567))
ASSERT(4231, s24_and_f(1234567, 4567))
ASSERT(4231, s24_and_l(1234567, 4567))
ASSERT(4231, s24_and_u(1234567, 4567))
ASSERT(4231, r_s24)
ASSERT(4231, s24_and_uf(1234567, 4567))
ASSERT(4231, s24_and_rg(1234567, 4567))
ASSERT(4231, s24_and_rn(1234567, 4567))
ASSERT(135, s24_and_k0(1234567))
ASSERT(135, s24_and_ku0(1234567))
ASSERT(54912, s24_and_k1(1234567))
ASSERT(54912, s24_and_ku1(1234567))
ASSERT(1234903, s24_or_g(1234567, 4567))
ASSERT(1234903, s24_or_n(1234567, 4567))
ASSERT(1234903, s24_or_f(1234567, 4567))
ASSERT(1234903, s24_or_l(1234567, 4567))
ASSERT(1234903, s24_or_u(1234567, 4567))
ASSERT(1234903, r_s24)
ASSERT(1234903, s24_or_uf(1234567, 4567))
ASSERT(1234903, s24_or_rg(1234567, 4567))
ASSERT(1234903, s24_or_rn(1234567, 4567))
ASSERT(1234567, s24_or_k0(1234567))
ASSERT(1234567, s24_or_ku0(1234567))
ASSERT(1230672, s24_xor_g(1234567, 4567))
ASSERT(1230672, s24_xor_n(1234567, 4567))
ASSERT(1230672, s24_xor_f(1234567, 4567))
ASSERT(1230672, s24_xor_l(1234567, 4567))
ASSERT(1230672, s24_xor_u(1234567, 4567))
ASSERT(1230672, r_s24)
ASSERT(1230672, s24_xor_uf(1234567, 4567))
ASSERT(1230672, s24_xor_rg(1234567, 4567))
ASSERT(1230672, s24_xor_rn(1234567, 4567))
ASSERT(-1234568, s24_xor_k0(1234567))
ASSERT(-1234568, s24_xor_ku0(1234567))
ASSERT(1122913, s24_mul_g(1234567, 4567))
ASSERT(1122913, s24_mul_f(1234567, 4567))
ASSERT(1122913, s24_mul_l(1234567, 4567))
ASSERT(1122913, s24_mul_u(1234567, 4567))
ASSERT(1122913, r_s24)
ASSERT(1122913, s24_mul_uf(1234567, 4567))
ASSERT(1122913, s24_mul_rg(1234567, 4567))
ASSERT(1122913, s24_mul_rn(1234567, 4567))
ASSERT(1122914, s24_mul_ua(1234567, 4567))
ASSERT(1122914, s24_mul_uaf(1234567, 4567))
ASSERT(1406006, s24_mul_g(-2345678, -301))
ASSERT(1406006, s24_mul_f(-2345678, -301))
ASSERT(1406006, s24_mul_l(-2345678, -301))
ASSERT(1406006, s24_mul_u(-2345678, -301))
ASSERT(1406006, r_s24)
ASSERT(1406006, s24_mul_uf(-2345678, -301))
ASSERT(1406006, s24_mul_rg(-2345678, -301))
ASSERT(1406006, s24_mul_rn(-2345678, -301))
ASSERT(1406007, s24_mul_ua(-2345678, -301))
ASSERT(1406007, s24_mul_uaf(-2345678, -301))
ASSERT(0, s24_mul_k0(1234567))
ASSERT(0, s24_mul_ku0(1234567))
ASSERT(0, s24_mul_k0(-2345678))
ASSERT(0, s24_mul_ku0(-2345678))
ASSERT(1234567, s24_mul_k1(1234567))
ASSERT(1234567, s24_mul_ku1(1234567))
ASSERT(-2345678, s24_mul_k1(-2345678))
ASSERT(-2345678, s24_mul_ku1(-2345678))
ASSERT(-1234567, s24_mul_k2(1234567))
ASSERT(-1234567, s24_mul_ku2(1234567))
ASSERT(2345678, s24_mul_k2(-2345678))
ASSERT(2345678, s24_mul_ku2(-2345678))
ASSERT(2469134, s24_mul_k3(1234567))
ASSERT(2469134, s24_mul_ku3(1234567))
ASSERT(-4691356, s24_mul_k3(-2345678))
ASSERT(-4691356, s24_mul_ku3(-2345678))
ASSERT(4938268, s24_mul_k4(1234567))
ASSERT(4938268, s24_mul_ku4(1234567))
ASSERT(7394504, s24_mul_k4(-2345678))
ASSERT(7394504, s24_mul_ku4(-2345678))
ASSERT(-2717952, s24_mul_k5(1234567))
ASSERT(-2717952, s24_mul_ku5(1234567))
ASSERT(3486208, s24_mul_k5(-2345678))
ASSERT(3486208, s24_mul_ku5(-2345678))
ASSERT(-2469134, s24_mul_k6(1234567))
ASSERT(-2469134, s24_mul_ku6(1234567))
ASSERT(4691356, s24_mul_k6(-2345678))
ASSERT(4691356, s24_mul_ku6(-2345678))
ASSERT(-4938268, s24_mul_k7(1234567))
ASSERT(-4938268, s24_mul_ku7(1234567))
ASSERT(-7394504, s24_mul_k7(-2345678))
ASSERT(-7394504, s24_mul_ku7(-2345678))
ASSERT(3703701, s24_mul_k8(1234567))
ASSERT(3703701, s24_mul_ku8(1234567))
ASSERT(-7037034, s24_mul_k8(-2345678))
ASSERT(-7037034, s24_mul_ku8(-2345678))
ASSERT(-4431546, s24_mul_k9(1234567))
ASSERT(-4431546, s24_mul_ku9(1234567))
ASSERT(-6679564, s24_mul_k9(-2345678))
ASSERT(-6679564, s24_mul_ku9(-2345678))
ASSERT(5871504, s24_mul_k10(1234567))
ASSERT(5871504, s24_mul_ku10(1234567))
ASSERT(7253216, s24_mul_k10(-2345678))
ASSERT(7253216, s24_mul_ku10(-2345678))
ASSERT(270, s24_div_g(1234567, 4567))
ASSERT(270, s24_div_f(1234567, 4567))
ASSERT(270, s24_div_l(1234567, 4567))
ASSERT(270, s24_div_u(1234567, 4567))
ASSERT(270, r_s24)
ASSERT(270, s24_div_uf(1234567, 4567))
ASSERT(270, s24_div_rg(1234567, 4567))
ASSERT(270, s24_div_rn(1234567, 4567))
ASSERT(271, s24_div_ua(1234567, 4567))
ASSERT(271, s24_div_uaf(1234567, 4567))
ASSERT(7792, s24_div_g(-2345678, -301))
ASSERT(7792, s24_div_f(-2345678, -301))
ASSERT(7792, s24_div_l(-2345678, -301))
ASSERT(7792, s24_div_u(-2345678, -301))
ASSERT(7792, r_s24)
ASSERT(7792, s24_div_uf(-2345678, -301))
ASSERT(7792, s24_div_rg(-2345678, -301))
ASSERT(7792, s24_div_rn(-2345678, -301))
ASSERT(7793, s24_div_ua(-2345678, -301))
ASSERT(7793, s24_div_uaf(-2345678, -301))
ASSERT(1234567, s24_div_k0(1234567))
ASSERT(1234567, s24_div_ku0(1234567))
ASSERT(-2345678, s24_div_k0(-2345678))
ASSERT(-2345678, s24_div_ku0(-2345678))
ASSERT(-1234567, s24_div_k1(1234567))
ASSERT(-1234567, s24_div_ku1(1234567))
ASSERT(2345678, s24_div_k1(-2345678))
ASSERT(2345678, s24_div_ku1(-2345678))
ASSERT(617283, s24_div_k2(1234567))
ASSERT(617283, s24_div_ku2(1234567))
ASSERT(-1172839, s24_div_k2(-2345678))
ASSERT(-1172839, s24_div_ku2(-2345678))
ASSERT(308641, s24_div_k3(1234567))
ASSERT(308641, s24_div_ku3(1234567))
ASSERT(-586419, s24_div_k3(-2345678))
ASSERT(-586419, s24_div_ku3(-2345678))
ASSERT(4822, s24_div_k4(1234567))
ASSERT(4822, s24_div_ku4(1234567))
ASSERT(-9162, s24_div_k4(-2345678))
ASSERT(-9162, s24_div_ku4(-2345678))
ASSERT(-308641, s24_div_k5(1234567))
ASSERT(-308641, s24_div_ku5(1234567))
ASSERT(586419, s24_div_k5(-2345678))
ASSERT(586419, s24_div_ku5(-2345678))
ASSERT(411522, s24_div_k6(1234567))
ASSERT(411522, s24_div_ku6(1234567))
ASSERT(-781892, s24_div_k6(-2345678))
ASSERT(-781892, s24_div_ku6(-2345678))
ASSERT(123456, s24_div_k7(1234567))
ASSERT(123456, s24_div_ku7(1234567))
ASSERT(-234567, s24_div_k7(-2345678))
ASSERT(-234567, s24_div_ku7(-2345678))
ASSERT(1234, s24_div_k8(1234567))
ASSERT(1234, s24_div_ku8(1234567))
ASSERT(-2345, s24_div_k8(-2345678))
ASSERT(-2345, s24_div_ku8(-2345678))
ASSERT(18, s24_div_k9(1234567))
ASSERT(18, s24_div_ku9(1234567))
ASSERT(-35, s24_div_k9(-2345678))
ASSERT(-35, s24_div_ku9(-2345678))
ASSERT(1477, s24_mod_g(1234567, 4567))
ASSERT(1477, s24_mod_f(1234567, 4567))
ASSERT(1477, s24_mod_l(1234567, 4567))
ASSERT(1477, s24_mod_u(1234567, 4567))
ASSERT(1477, r_s24)
ASSERT(1477, s24_mod_uf(1234567, 4567))
ASSERT(1477, s24_mod_rg(1234567, 4567))
ASSERT(1477, s24_mod_rn(1234567, 4567))
ASSERT(1478, s24_mod_ua(1234567, 4567))
ASSERT(1478, s24_mod_uaf(1234567, 4567))
ASSERT(-286, s24_mod_g(-2345678, -301))
ASSERT(-286, s24_mod_f(-2345678, -301))
ASSERT(-286, s24_mod_l(-2345678, -301))
ASSERT(-286, s24_mod_u(-2345678, -301))
ASSERT(-286, r_s24)
ASSERT(-286, s24_mod_uf(-2345678, -301))
ASSERT(-286, s24_mod_rg(-2345678, -301))
ASSERT(-286, s24_mod_rn(-2345678, -301))
ASSERT(-285, s24_mod_ua(-2345678, -301))
ASSERT(-285, s24_mod_uaf(-2345678, -301))
ASSERT(0, s24_mod_k0(1234567))
ASSERT(0, s24_mod_ku0(1234567))
ASSERT(0, s24_mod_kg0(1234567))
ASSERT(0, r_s24)
ASSERT(0, s24_mod_k0(-2345678))
ASSERT(0, s24_mod_ku0(-2345678))
ASSERT(0, s24_mod_kg0(-2345678))
ASSERT(0, r_s24)
ASSERT(0, s24_mod_k1(1234567))
ASSERT(0, s24_mod_ku1(1234567))
ASSERT(0, s24_mod_kg1(1234567))
ASSERT(0, r_s24)
ASSERT(0, s24_mod_k1(-2345678))
ASSERT(0, s24_mod_ku1(-2345678))
ASSERT(0, s24_mod_kg1(-2345678))
ASSERT(0, r_s24)
ASSERT(1, s24_mod_k2(1234567))
ASSERT(1, s24_mod_ku2(1234567))
ASSERT(1, s24_mod_kg2(1234567))
ASSERT(1, r_s24)
ASSERT(0, s24_mod_k2(-2345678))
ASSERT(0, s24_mod_ku2(-2345678))
ASSERT(0, s24_mod_kg2(-2345678))
ASSERT(0, r_s24)
ASSERT(3, s24_mod_k3(1234567))
ASSERT(3, s24_mod_ku3(1234567))
ASSERT(3, s24_mod_kg3(1234567))
ASSERT(3, r_s24)
ASSERT(-2, s24_mod_k3(-2345678))
ASSERT(-2, s24_mod_ku3(-2345678))
ASSERT(-2, s24_mod_kg3(-2345678))
ASSERT(-2, r_s24)
ASSERT(135, s24_mod_k4(1234567))
ASSERT(135, s24_mod_ku4(1234567))
ASSERT(135, s24_mod_kg4(1234567))
ASSERT(135, r_s24)
ASSERT(-206, s24_mod_k4(-2345678))
ASSERT(-206, s24_mod_ku4(-2345678))
ASSERT(-206, s24_mod_kg4(-2345678))
ASSERT(-206, r_s24)
ASSERT(3, s24_mod_k5(1234567))
ASSERT(3, s24_mod_ku5(1234567))
ASSERT(3, s24_mod_kg5(1234567))
ASSERT(3, r_s24)
ASSERT(-2, s24_mod_k5(-2345678))
ASSERT(-2, s24_mod_ku5(-2345678))
ASSERT(-2, s24_mod_kg5(-2345678))
ASSERT(-2, r_s24)
ASSERT(1, s24_mod_k6(1234567))
ASSERT(1, s24_mod_ku6(1234567))
ASSERT(1, s24_mod_kg6(1234567))
ASSERT(1, r_s24)
ASSERT(-2, s24_mod_k6(-2345678))
ASSERT(-2, s24_mod_ku6(-2345678))
ASSERT(-2, s24_mod_kg6(-2345678))
ASSERT(-2, r_s24)
ASSERT(7, s24_mod_k7(1234567))
ASSERT(7, s24_mod_ku7(1234567))
ASSERT(7, s24_mod_kg7(1234567))
ASSERT(7, r_s24)
ASSERT(-8, s24_mod_k7(-2345678))
ASSERT(-8, s24_mod_ku7(-2345678))
ASSERT(-8, s24_mod_kg7(-2345678))
ASSERT(-8, r_s24)
ASSERT(567, s24_mod_k8(1234567))
ASSERT(567, s24_mod_ku8(1234567))
ASSERT(567, s24_mod_kg8(1234567))
ASSERT(567, r_s24)
ASSERT(-678, s24_mod_k8(-2345678))
ASSERT(-678, s24_mod_ku8(-2345678))
ASSERT(-678, s24_mod_kg8(-2345678))
ASSERT(-678, r_s24)
ASSERT(55207, s24_mod_k9(1234567))
ASSERT(55207, s24_mod_ku9(1234567))
ASSERT(55207, s24_mod_kg9(1234567))
ASSERT(55207, r_s24)
ASSERT(-52478, s24_mod_k9(-2345678))
ASSERT(-52478, s24_mod_ku9(-2345678))
ASSERT(-52478, s24_mod_kg9(-2345678))
ASSERT(-52478, r_s24)
ASSERT(0xA5, guard_lo)
ASSERT(0x5A, guard_hi)
