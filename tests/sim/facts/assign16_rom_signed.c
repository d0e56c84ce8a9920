/* Signed 16-bit compound assignments x op= y for + - & | ^ * / % on a
   variable in program memory: by banked, access-RAM and frame operands
   and by constants (0, 1, -1, powers of two, negative constants,
   0xFFF0), with the value unused and used (also where a routine left
   it); RAM variables combined with the one in program memory; the
   bytes beside it keep their values. */
rom unsigned char guard_lo = 0xA5;
/* The target is declared between two guard bytes, so if the layout follows the declarations, a
   16-bit store that spills over either end changes one of them. Keep the three declarations
   together and in this order. */
rom int r_s16 = 0;
/* This is the complement of guard_lo, so the two guards differ in every bit and a value copied
   from one to the other would show. */
rom unsigned char guard_hi = 0x5A;
/* The banked variable has three roles: right operand seeded from y, target in the _rg functions,
   and destination of the remainder in the _kg functions. */
int g_s16;
#pragma udata access fast
near int n_s16;
#pragma udata
/* Both variables are seeded on each call, so no result depends on an earlier one. The compound
   assignment stands as its own statement with its value unused, and the return then reads r_s16
   afresh. */
int s16_add_g(int x, int y) { g_s16 = y; r_s16 = x; r_s16 += g_s16; return r_s16; }
/* Same steps with the right operand in access RAM, which is reached without selecting a bank. */
int s16_add_n(int x, int y) { n_s16 = y; r_s16 = x; r_s16 += n_s16; return r_s16; }
/* The right operand stays in the parameter, so it is read from the frame and g_s16 and n_s16 are
   left alone. */
int s16_add_f(int x, int y) { r_s16 = x; r_s16 += y; return r_s16; }
/* The operand is copied to a local first, so it is read from the function's own frame slot and not
   from the parameter. */
int s16_add_l(int x, int y) { int a; a = y; r_s16 = x; r_s16 += a; return r_s16; }
/* The return uses the value of the assignment itself, not a separate read of the variable. The
   assertion on r_s16 directly after this call confirms that the sum was stored as well. */
int s16_add_u(int x, int y) { g_s16 = y; r_s16 = x; return r_s16 += g_s16; }
int s16_add_uf(int x, int y) { r_s16 = x; return r_s16 += y; }
/* The direction is reversed: the RAM variable is the target and program memory supplies the
   operand. Afterwards r_s16 still holds y, not the sum, so a check of r_s16 for the result can't
   follow this call. */
int s16_add_rg(int x, int y) { r_s16 = y; g_s16 = x; g_s16 += r_s16; return g_s16; }
int s16_add_rn(int x, int y) { r_s16 = y; n_s16 = x; n_s16 += r_s16; return n_s16; }
/* The number after k or ku only counts the constants within one operator. The same number can mean
   another constant elsewhere: k3 is 2 for the multiplications but 4 for the divisions. */
int s16_add_k0(int x) { r_s16 = x; r_s16 += 1; return r_s16; }
int s16_add_ku0(int x) { r_s16 = x; return r_s16 += 1; }
/* Adding -1 is a decrement: 12345 becomes 12344, the same result as subtracting 1 in s16_sub_k0. */
int s16_add_k1(int x) { r_s16 = x; r_s16 += -1; return r_s16; }
int s16_add_ku1(int x) { r_s16 = x; return r_s16 += -1; }
/* 0xFFF0 doesn't fit a signed 16-bit int, so the constant is unsigned and the sum is formed modulo
   65536. 12345 + 65520 = 77865, less 65536 is 12329, the same as subtracting 16. */
int s16_add_k2(int x) { r_s16 = x; r_s16 += 0xFFF0; return r_s16; }
int s16_add_ku2(int x) { r_s16 = x; return r_s16 += 0xFFF0; }
/* Unlike addition, the order of the operands matters: 12345 - 123 is 12222, while swapped operands
   would give -12222. */
int s16_sub_g(int x, int y) { g_s16 = y; r_s16 = x; r_s16 -= g_s16; return r_s16; }
int s16_sub_n(int x, int y) { n_s16 = y; r_s16 = x; r_s16 -= n_s16; return r_s16; }
int s16_sub_f(int x, int y) { r_s16 = x; r_s16 -= y; return r_s16; }
int s16_sub_l(int x, int y) { int a; a = y; r_s16 = x; r_s16 -= a; return r_s16; }
int s16_sub_u(int x, int y) { g_s16 = y; r_s16 = x; return r_s16 -= g_s16; }
int s16_sub_uf(int x, int y) { r_s16 = x; return r_s16 -= y; }
/* Although x and y change places in memory, the result is still x - y, so the same 12222 is
   expected. */
int s16_sub_rg(int x, int y) { r_s16 = y; g_s16 = x; g_s16 -= r_s16; return g_s16; }
int s16_sub_rn(int x, int y) { r_s16 = y; n_s16 = x; n_s16 -= r_s16; return n_s16; }
int s16_sub_k0(int x) { r_s16 = x; r_s16 -= 1; return r_s16; }
int s16_sub_ku0(int x) { r_s16 = x; return r_s16 -= 1; }
/* Subtracting 65520 modulo 65536 adds 16, so 12345 becomes 12361. */
int s16_sub_k1(int x) { r_s16 = x; r_s16 -= 0xFFF0; return r_s16; }
int s16_sub_ku1(int x) { r_s16 = x; return r_s16 -= 0xFFF0; }
/* The bitwise operators work on each byte by itself, with no carry. 0x3039 & 0x007B clears the
   high byte and leaves 0x39, which is 57. */
int s16_and_g(int x, int y) { g_s16 = y; r_s16 = x; r_s16 &= g_s16; return r_s16; }
int s16_and_n(int x, int y) { n_s16 = y; r_s16 = x; r_s16 &= n_s16; return r_s16; }
int s16_and_f(int x, int y) { r_s16 = x; r_s16 &= y; return r_s16; }
int s16_and_l(int x, int y) { int a; a = y; r_s16 = x; r_s16 &= a; return r_s16; }
int s16_and_u(int x, int y) { g_s16 = y; r_s16 = x; return r_s16 &= g_s16; }
int s16_and_uf(int x, int y) { r_s16 = x; return r_s16 &= y; }
int s16_and_rg(int x, int y) { r_s16 = y; g_s16 = x; g_s16 &= r_s16; return g_s16; }
int s16_and_rn(int x, int y) { r_s16 = y; n_s16 = x; n_s16 &= r_s16; return n_s16; }
/* This mask keeps the low byte and clears the high one, so 0x3039 becomes 0x0039. */
int s16_and_k0(int x) { r_s16 = x; r_s16 &= 0xFF; return r_s16; }
int s16_and_ku0(int x) { r_s16 = x; return r_s16 &= 0xFF; }
/* This mask leaves the high byte alone and clears the low four bits: 0x3039 becomes 0x3030, or
   12336. */
int s16_and_k1(int x) { r_s16 = x; r_s16 &= 0xFFF0; return r_s16; }
int s16_and_ku1(int x) { r_s16 = x; return r_s16 &= 0xFFF0; }
/* 0x3039 | 0x007B is 0x307B, or 12411. The zero high byte of the operand must leave 0x30 in place. */
int s16_or_g(int x, int y) { g_s16 = y; r_s16 = x; r_s16 |= g_s16; return r_s16; }
int s16_or_n(int x, int y) { n_s16 = y; r_s16 = x; r_s16 |= n_s16; return r_s16; }
int s16_or_f(int x, int y) { r_s16 = x; r_s16 |= y; return r_s16; }
int s16_or_l(int x, int y) { int a; a = y; r_s16 = x; r_s16 |= a; return r_s16; }
int s16_or_u(int x, int y) { g_s16 = y; r_s16 = x; return r_s16 |= g_s16; }
int s16_or_uf(int x, int y) { r_s16 = x; return r_s16 |= y; }
int s16_or_rg(int x, int y) { r_s16 = y; g_s16 = x; g_s16 |= r_s16; return g_s16; }
int s16_or_rn(int x, int y) { r_s16 = y; n_s16 = x; n_s16 |= r_s16; return n_s16; }
/* The constant has a bit in both bytes. Bit 0 of 0x3039 is already set, so only the sign bit
   changes, and 0xB039 reads as -20423. */
int s16_or_k0(int x) { r_s16 = x; r_s16 |= 0x8001; return r_s16; }
int s16_or_ku0(int x) { r_s16 = x; return r_s16 |= 0x8001; }
/* Bits set in both operands must clear, which sets this apart from the OR: 0x3039 ^ 0x007B is
   0x3042, or 12354. */
int s16_xor_g(int x, int y) { g_s16 = y; r_s16 = x; r_s16 ^= g_s16; return r_s16; }
int s16_xor_n(int x, int y) { n_s16 = y; r_s16 = x; r_s16 ^= n_s16; return r_s16; }
int s16_xor_f(int x, int y) { r_s16 = x; r_s16 ^= y; return r_s16; }
int s16_xor_l(int x, int y) { int a; a = y; r_s16 = x; r_s16 ^= a; return r_s16; }
int s16_xor_u(int x, int y) { g_s16 = y; r_s16 = x; return r_s16 ^= g_s16; }
int s16_xor_uf(int x, int y) { r_s16 = x; return r_s16 ^= y; }
int s16_xor_rg(int x, int y) { r_s16 = y; g_s16 = x; g_s16 ^= r_s16; return g_s16; }
int s16_xor_rn(int x, int y) { r_s16 = y; n_s16 = x; n_s16 ^= r_s16; return n_s16; }
/* All bits are inverted, and ~x equals -x - 1, so 12345 becomes -12346. */
int s16_xor_k0(int x) { r_s16 = x; r_s16 ^= -1; return r_s16; }
int s16_xor_ku0(int x) { r_s16 = x; return r_s16 ^= -1; }
/* Only the low 16 bits of the product are kept. 12345 * 123 is 1518435, less 23 * 65536 is 11107.
   The second pair, -23456 and -45, gives 1055520, less 16 * 65536 is 6944. */
int s16_mul_g(int x, int y) { g_s16 = y; r_s16 = x; r_s16 *= g_s16; return r_s16; }
int s16_mul_f(int x, int y) { r_s16 = x; r_s16 *= y; return r_s16; }
int s16_mul_l(int x, int y) { int a; a = y; r_s16 = x; r_s16 *= a; return r_s16; }
int s16_mul_u(int x, int y) { g_s16 = y; r_s16 = x; return r_s16 *= g_s16; }
int s16_mul_uf(int x, int y) { r_s16 = x; return r_s16 *= y; }
/* The product lands in g_s16 while r_s16 keeps y, so the operand in program memory is only read by
   the multiplication. */
int s16_mul_rg(int x, int y) { r_s16 = y; g_s16 = x; g_s16 *= r_s16; return g_s16; }
int s16_mul_rn(int x, int y) { r_s16 = y; n_s16 = x; n_s16 *= r_s16; return n_s16; }
/* The product is stored in r_s16 and its value is also used in a further sum, which goes to n_s16.
   The result is one more than the product: 11108 for the first pair. */
int s16_mul_ua(int x, int y) { g_s16 = y; r_s16 = x; n_s16 = (r_s16 *= g_s16) + 1; return n_s16; }
/* Same use of the product, but with the operand taken from the frame. */
int s16_mul_uaf(int x, int y) { r_s16 = x; n_s16 = (r_s16 *= y) + 1; return n_s16; }
/* Both the positive and the negative start value must end as 0, so none of the old contents may
   remain in either byte. */
int s16_mul_k0(int x) { r_s16 = x; r_s16 *= 0; return r_s16; }
int s16_mul_ku0(int x) { r_s16 = x; return r_s16 *= 0; }
int s16_mul_k1(int x) { r_s16 = x; r_s16 *= 1; return r_s16; }
int s16_mul_ku1(int x) { r_s16 = x; return r_s16 *= 1; }
/* Multiplying by -1 negates: 12345 gives -12345 and -23456 gives 23456. */
int s16_mul_k2(int x) { r_s16 = x; r_s16 *= -1; return r_s16; }
int s16_mul_ku2(int x) { r_s16 = x; return r_s16 *= -1; }
/* Doubling -23456 gives -46912, which is below the signed range and is expected to wrap to 18624. */
int s16_mul_k3(int x) { r_s16 = x; r_s16 *= 2; return r_s16; }
int s16_mul_ku3(int x) { r_s16 = x; return r_s16 *= 2; }
int s16_mul_k4(int x) { r_s16 = x; r_s16 *= 4; return r_s16; }
int s16_mul_ku4(int x) { r_s16 = x; return r_s16 *= 4; }
/* The low byte moves up and zero follows it: 0x3039 gives 0x3900, or 14592, and 0xA460, which is
   -23456, gives 0x6000, or 24576. */
int s16_mul_k5(int x) { r_s16 = x; r_s16 *= 256; return r_s16; }
int s16_mul_ku5(int x) { r_s16 = x; return r_s16 *= 256; }
int s16_mul_k6(int x) { r_s16 = x; r_s16 *= -2; return r_s16; }
int s16_mul_ku6(int x) { r_s16 = x; return r_s16 *= -2; }
/* This combines a shift by two with a negation. 12345 * -4 is -49380, and adding 65536 gives
   16156. */
int s16_mul_k7(int x) { r_s16 = x; r_s16 *= -4; return r_s16; }
int s16_mul_ku7(int x) { r_s16 = x; return r_s16 *= -4; }
/* Three is the smallest positive constant here that is not a power of two. 12345 * 3 is 37035,
   which wraps to -28501. */
int s16_mul_k8(int x) { r_s16 = x; r_s16 *= 3; return r_s16; }
int s16_mul_ku8(int x) { r_s16 = x; return r_s16 *= 3; }
int s16_mul_k9(int x) { r_s16 = x; r_s16 *= 10; return r_s16; }
int s16_mul_ku9(int x) { r_s16 = x; return r_s16 *= 10; }
/* Modulo 65536 the unsigned factor 65520 acts as -16: 12345 * -16 is -197520, and adding 3 * 65536
   gives -912. */
int s16_mul_k10(int x) { r_s16 = x; r_s16 *= 0xFFF0; return r_s16; }
int s16_mul_ku10(int x) { r_s16 = x; return r_s16 *= 0xFFF0; }
/* The divisor y must not be 0, since nothing here checks it. Quotients are cut toward zero: 12345
   / 123 is 100, and -23456 / -45 is 521 with both signs cancelling. */
int s16_div_g(int x, int y) { g_s16 = y; r_s16 = x; r_s16 /= g_s16; return r_s16; }
int s16_div_f(int x, int y) { r_s16 = x; r_s16 /= y; return r_s16; }
int s16_div_l(int x, int y) { int a; a = y; r_s16 = x; r_s16 /= a; return r_s16; }
int s16_div_u(int x, int y) { g_s16 = y; r_s16 = x; return r_s16 /= g_s16; }
int s16_div_uf(int x, int y) { r_s16 = x; return r_s16 /= y; }
/* Here y is the divisor held in program memory and x the dividend in RAM. The two seeds must not
   be swapped, because division is not symmetric. */
int s16_div_rg(int x, int y) { r_s16 = y; g_s16 = x; g_s16 /= r_s16; return g_s16; }
int s16_div_rn(int x, int y) { r_s16 = y; n_s16 = x; n_s16 /= r_s16; return n_s16; }
/* The quotient must survive being written to program memory, since it is then needed for the + 1:
   100 is stored and 101 returned. */
int s16_div_ua(int x, int y) { g_s16 = y; r_s16 = x; n_s16 = (r_s16 /= g_s16) + 1; return n_s16; }
int s16_div_uaf(int x, int y) { r_s16 = x; n_s16 = (r_s16 /= y) + 1; return n_s16; }
int s16_div_k0(int x) { r_s16 = x; r_s16 /= 1; return r_s16; }
int s16_div_ku0(int x) { r_s16 = x; return r_s16 /= 1; }
/* The quotient is the negation of x, so it agrees with s16_mul_k2 for the same input. */
int s16_div_k1(int x) { r_s16 = x; r_s16 /= -1; return r_s16; }
int s16_div_ku1(int x) { r_s16 = x; return r_s16 /= -1; }
/* The two start values cover an odd positive and an even negative dividend: 12345 / 2 drops the
   fraction to 6172, and -23456 / 2 is exactly -11728. */
int s16_div_k2(int x) { r_s16 = x; r_s16 /= 2; return r_s16; }
int s16_div_ku2(int x) { r_s16 = x; return r_s16 /= 2; }
int s16_div_k3(int x) { r_s16 = x; r_s16 /= 4; return r_s16; }
int s16_div_ku3(int x) { r_s16 = x; return r_s16 /= 4; }
/* For a negative dividend the high byte alone rounds the wrong way: -23456 is 0xA460, whose high
   byte reads as -92, but the quotient toward zero is -91. */
int s16_div_k4(int x) { r_s16 = x; r_s16 /= 256; return r_s16; }
int s16_div_ku4(int x) { r_s16 = x; return r_s16 /= 256; }
/* Division by 4 followed by a negation: 12345 gives -3086 and -23456 gives 5864. */
int s16_div_k5(int x) { r_s16 = x; r_s16 /= -4; return r_s16; }
int s16_div_ku5(int x) { r_s16 = x; return r_s16 /= -4; }
int s16_div_k6(int x) { r_s16 = x; r_s16 /= 3; return r_s16; }
int s16_div_ku6(int x) { r_s16 = x; return r_s16 /= 3; }
int s16_div_k7(int x) { r_s16 = x; r_s16 /= 10; return r_s16; }
int s16_div_ku7(int x) { r_s16 = x; return r_s16 /= 10; }
/* This divisor doesn't fit in one byte, so both of its bytes take part. 12345 gives 12 and -23456
   gives -23. */
int s16_div_k8(int x) { r_s16 = x; r_s16 /= 1000; return r_s16; }
int s16_div_ku8(int x) { r_s16 = x; return r_s16 /= 1000; }
/* The unsigned constant makes the whole division unsigned. -23456 is converted to 42080, which is
   below 65520, so the quotient is 0, as it is for 12345. Treating the divisor as -16 would give
   1466 and -771 instead. */
int s16_div_k9(int x) { r_s16 = x; r_s16 /= 0xFFF0; return r_s16; }
int s16_div_ku9(int x) { r_s16 = x; return r_s16 /= 0xFFF0; }
/* As with division, y must not be 0. The remainder has the sign of the dividend: 12345 % 123 is
   45, and -23456 % -45 is -11, because 521 * -45 is -23445. */
int s16_mod_g(int x, int y) { g_s16 = y; r_s16 = x; r_s16 %= g_s16; return r_s16; }
int s16_mod_f(int x, int y) { r_s16 = x; r_s16 %= y; return r_s16; }
int s16_mod_l(int x, int y) { int a; a = y; r_s16 = x; r_s16 %= a; return r_s16; }
int s16_mod_u(int x, int y) { g_s16 = y; r_s16 = x; return r_s16 %= g_s16; }
int s16_mod_uf(int x, int y) { r_s16 = x; return r_s16 %= y; }
/* The remainder replaces x in g_s16, while r_s16 keeps the divisor y. */
int s16_mod_rg(int x, int y) { r_s16 = y; g_s16 = x; g_s16 %= r_s16; return g_s16; }
int s16_mod_rn(int x, int y) { r_s16 = y; n_s16 = x; n_s16 %= r_s16; return n_s16; }
/* The + 1 applies to the signed remainder, so -11 in r_s16 gives -10 in n_s16. */
int s16_mod_ua(int x, int y) { g_s16 = y; r_s16 = x; n_s16 = (r_s16 %= g_s16) + 1; return n_s16; }
int s16_mod_uaf(int x, int y) { r_s16 = x; n_s16 = (r_s16 %= y) + 1; return n_s16; }
/* The remainder is 0 for any dividend, yet r_s16 must still be written, since it holds x until
   then. */
int s16_mod_k0(int x) { r_s16 = x; r_s16 %= 1; return r_s16; }
int s16_mod_ku0(int x) { r_s16 = x; return r_s16 %= 1; }
/* The _kg form stores the remainder in two places, r_s16 and g_s16. The return shows the copy in
   g_s16, and the assertion on r_s16 that follows each _kg call checks the other. */
int s16_mod_kg0(int x) { r_s16 = x; g_s16 = (r_s16 %= 1); return g_s16; }
int s16_mod_k1(int x) { r_s16 = x; r_s16 %= -1; return r_s16; }
int s16_mod_ku1(int x) { r_s16 = x; return r_s16 %= -1; }
int s16_mod_kg1(int x) { r_s16 = x; g_s16 = (r_s16 %= -1); return g_s16; }
/* 12345 is odd and leaves 1; -23456 is even and leaves 0. */
int s16_mod_k2(int x) { r_s16 = x; r_s16 %= 2; return r_s16; }
int s16_mod_ku2(int x) { r_s16 = x; return r_s16 %= 2; }
int s16_mod_kg2(int x) { r_s16 = x; g_s16 = (r_s16 %= 2); return g_s16; }
int s16_mod_k3(int x) { r_s16 = x; r_s16 %= 4; return r_s16; }
int s16_mod_ku3(int x) { r_s16 = x; return r_s16 %= 4; }
int s16_mod_kg3(int x) { r_s16 = x; g_s16 = (r_s16 %= 4); return g_s16; }
/* A negative dividend needs more than its low byte: that byte of -23456 is 0x60, or 96, but the
   signed remainder is -23456 + 91 * 256 = -160. */
int s16_mod_k4(int x) { r_s16 = x; r_s16 %= 256; return r_s16; }
int s16_mod_ku4(int x) { r_s16 = x; return r_s16 %= 256; }
int s16_mod_kg4(int x) { r_s16 = x; g_s16 = (r_s16 %= 256); return g_s16; }
/* The remainder ignores the sign of the divisor, so 12345 % -4 is 1, just as for 4 in s16_mod_k3. */
int s16_mod_k5(int x) { r_s16 = x; r_s16 %= -4; return r_s16; }
int s16_mod_ku5(int x) { r_s16 = x; return r_s16 %= -4; }
int s16_mod_kg5(int x) { r_s16 = x; g_s16 = (r_s16 %= -4); return g_s16; }
/* One start value divides evenly and the other doesn't: 12345 is 3 * 4115 and leaves 0, while
   -23456 leaves -2. */
int s16_mod_k6(int x) { r_s16 = x; r_s16 %= 3; return r_s16; }
int s16_mod_ku6(int x) { r_s16 = x; return r_s16 %= 3; }
int s16_mod_kg6(int x) { r_s16 = x; g_s16 = (r_s16 %= 3); return g_s16; }
int s16_mod_k7(int x) { r_s16 = x; r_s16 %= 10; return r_s16; }
int s16_mod_ku7(int x) { r_s16 = x; return r_s16 %= 10; }
int s16_mod_kg7(int x) { r_s16 = x; g_s16 = (r_s16 %= 10); return g_s16; }
/* The remainder may need more than one byte here: 12345 leaves 345 and -23456 leaves -456. */
int s16_mod_k8(int x) { r_s16 = x; r_s16 %= 1000; return r_s16; }
int s16_mod_ku8(int x) { r_s16 = x; return r_s16 %= 1000; }
int s16_mod_kg8(int x) { r_s16 = x; g_s16 = (r_s16 %= 1000); return g_s16; }
/* The operation is unsigned, as in s16_div_k9, and both dividends are below 65520, so each is its
   own remainder. -23456 takes part as 42080 and reads as -23456 again once it is stored in the
   signed variable. */
int s16_mod_k9(int x) { r_s16 = x; r_s16 %= 0xFFF0; return r_s16; }
int s16_mod_ku9(int x) { r_s16 = x; return r_s16 %= 0xFFF0; }
int s16_mod_kg9(int x) { r_s16 = x; g_s16 = (r_s16 %= 0xFFF0); return g_s16; }
/* Each call seeds its own variables, but the bare checks of r_s16 depend on order: they must
   directly follow a call that leaves its result there, such as a _u or _kg function. After an _rg
   or _rn call the variable would hold y, 123 for the first pair. The two guards are read last, so
   they cover the writes of all the calls before them. */
ASSERT(12468, s16_add_g(12345, 123))
ASSERT(12468, s16_add_n(12345, 123))
ASSERT(12468, s16_add_f(12345, 123))
ASSERT(12468, s16_add_l(12345, 123))
ASSERT(12468, s16_add_u(12345, 123))
ASSERT(12468, r_s16)
ASSERT(12468, s16_add_uf(12345, 123))
ASSERT(12468, s16_add_rg(12345, 123))
ASSERT(12468, s16_add_rn(12345, 123))
ASSERT(12346, s16_add_k0(12345))
ASSERT(12346, s16_add_ku0(12345))
ASSERT(12344, s16_add_k1(12345))
ASSERT(12344, s16_add_ku1(12345))
ASSERT(12329, s16_add_k2(12345))
ASSERT(12329, s16_add_ku2(12345))
ASSERT(12222, s16_sub_g(12345, 123))
ASSERT(12222, s16_sub_n(12345, 123))
ASSERT(12222, s16_sub_f(12345, 123))
ASSERT(12222, s16_sub_l(12345, 123))
ASSERT(12222, s16_sub_u(12345, 123))
ASSERT(12222, r_s16)
ASSERT(12222, s16_sub_uf(12345, 123))
ASSERT(12222, s16_sub_rg(12345, 123))
ASSERT(12222, s16_sub_rn(12345, 123))
ASSERT(12344, s16_sub_k0(12345))
ASSERT(12344, s16_sub_ku0(12345))
ASSERT(12361, s16_sub_k1(12345))
ASSERT(12361, s16_sub_ku1(12345))
ASSERT(57, s16_and_g(12345, 123))
ASSERT(57, s16_and_n(12345, 123))
ASSERT(57, s16_and_f(12345, 123))
ASSERT(57, s16_and_l(12345, 123))
ASSERT(57, s16_and_u(12345, 123))
ASSERT(57, r_s16)
ASSERT(57, s16_and_uf(12345, 123))
ASSERT(57, s16_and_rg(12345, 123))
ASSERT(57, s16_and_rn(12345, 123))
ASSERT(57, s16_and_k0(12345))
ASSERT(57, s16_and_ku0(12345))
ASSERT(12336, s16_and_k1(12345))
ASSERT(12336, s16_and_ku1(12345))
ASSERT(12411, s16_or_g(12345, 123))
ASSERT(12411, s16_or_n(12345, 123))
ASSERT(12411, s16_or_f(12345, 123))
ASSERT(12411, s16_or_l(12345, 123))
ASSERT(12411, s16_or_u(12345, 123))
ASSERT(12411, r_s16)
ASSERT(12411, s16_or_uf(12345, 123))
ASSERT(12411, s16_or_rg(12345, 123))
ASSERT(12411, s16_or_rn(12345, 123))
ASSERT(-20423, s16_or_k0(12345))
ASSERT(-20423, s16_or_ku0(12345))
ASSERT(12354, s16_xor_g(12345, 123))
ASSERT(12354, s16_xor_n(12345, 123))
ASSERT(12354, s16_xor_f(12345, 123))
ASSERT(12354, s16_xor_l(12345, 123))
ASSERT(12354, s16_xor_u(12345, 123))
ASSERT(12354, r_s16)
ASSERT(12354, s16_xor_uf(12345, 123))
ASSERT(12354, s16_xor_rg(12345, 123))
ASSERT(12354, s16_xor_rn(12345, 123))
ASSERT(-12346, s16_xor_k0(12345))
ASSERT(-12346, s16_xor_ku0(12345))
ASSERT(11107, s16_mul_g(12345, 123))
ASSERT(11107, s16_mul_f(12345, 123))
ASSERT(11107, s16_mul_l(12345, 123))
ASSERT(11107, s16_mul_u(12345, 123))
ASSERT(11107, r_s16)
ASSERT(11107, s16_mul_uf(12345, 123))
ASSERT(11107, s16_mul_rg(12345, 123))
ASSERT(11107, s16_mul_rn(12345, 123))
ASSERT(11108, s16_mul_ua(12345, 123))
ASSERT(11108, s16_mul_uaf(12345, 123))
ASSERT(6944, s16_mul_g(-23456, -45))
ASSERT(6944, s16_mul_f(-23456, -45))
ASSERT(6944, s16_mul_l(-23456, -45))
ASSERT(6944, s16_mul_u(-23456, -45))
ASSERT(6944, r_s16)
ASSERT(6944, s16_mul_uf(-23456, -45))
ASSERT(6944, s16_mul_rg(-23456, -45))
ASSERT(6944, s16_mul_rn(-23456, -45))
ASSERT(6945, s16_mul_ua(-23456, -45))
ASSERT(6945, s16_mul_uaf(-23456, -45))
ASSERT(0, s16_mul_k0(12345))
ASSERT(0, s16_mul_ku0(12345))
ASSERT(0, s16_mul_k0(-23456))
ASSERT(0, s16_mul_ku0(-23456))
ASSERT(12345, s16_mul_k1(12345))
ASSERT(12345, s16_mul_ku1(12345))
ASSERT(-23456, s16_mul_k1(-23456))
ASSERT(-23456, s16_mul_ku1(-23456))
ASSERT(-12345, s16_mul_k2(12345))
ASSERT(-12345, s16_mul_ku2(12345))
ASSERT(23456, s16_mul_k2(-23456))
ASSERT(23456, s16_mul_ku2(-23456))
ASSERT(24690, s16_mul_k3(12345))
ASSERT(24690, s16_mul_ku3(12345))
ASSERT(18624, s16_mul_k3(-23456))
ASSERT(18624, s16_mul_ku3(-23456))
ASSERT(-16156, s16_mul_k4(12345))
ASSERT(-16156, s16_mul_ku4(12345))
ASSERT(-28288, s16_mul_k4(-23456))
ASSERT(-28288, s16_mul_ku4(-23456))
ASSERT(14592, s16_mul_k5(12345))
ASSERT(14592, s16_mul_ku5(12345))
ASSERT(24576, s16_mul_k5(-23456))
ASSERT(24576, s16_mul_ku5(-23456))
ASSERT(-24690, s16_mul_k6(12345))
ASSERT(-24690, s16_mul_ku6(12345))
ASSERT(-18624, s16_mul_k6(-23456))
ASSERT(-18624, s16_mul_ku6(-23456))
ASSERT(16156, s16_mul_k7(12345))
ASSERT(16156, s16_mul_ku7(12345))
ASSERT(28288, s16_mul_k7(-23456))
ASSERT(28288, s16_mul_ku7(-23456))
ASSERT(-28501, s16_mul_k8(12345))
ASSERT(-28501, s16_mul_ku8(12345))
ASSERT(-4832, s16_mul_k8(-23456))
ASSERT(-4832, s16_mul_ku8(-23456))
ASSERT(-7622, s16_mul_k9(12345))
ASSERT(-7622, s16_mul_ku9(12345))
ASSERT(27584, s16_mul_k9(-23456))
ASSERT(27584, s16_mul_ku9(-23456))
ASSERT(-912, s16_mul_k10(12345))
ASSERT(-912, s16_mul_ku10(12345))
ASSERT(-17920, s16_mul_k10(-23456))
ASSERT(-17920, s16_mul_ku10(-23456))
ASSERT(100, s16_div_g(12345, 123))
ASSERT(100, s16_div_f(12345, 123))
ASSERT(100, s16_div_l(12345, 123))
ASSERT(100, s16_div_u(12345, 123))
ASSERT(100, r_s16)
ASSERT(100, s16_div_uf(12345, 123))
ASSERT(100, s16_div_rg(12345, 123))
ASSERT(100, s16_div_rn(12345, 123))
ASSERT(101, s16_div_ua(12345, 123))
ASSERT(101, s16_div_uaf(12345, 123))
ASSERT(521, s16_div_g(-23456, -45))
ASSERT(521, s16_div_f(-23456, -45))
ASSERT(521, s16_div_l(-23456, -45))
ASSERT(521, s16_div_u(-23456, -45))
ASSERT(521, r_s16)
ASSERT(521, s16_div_uf(-23456, -45))
ASSERT(521, s16_div_rg(-23456, -45))
ASSERT(521, s16_div_rn(-23456, -45))
ASSERT(522, s16_div_ua(-23456, -45))
ASSERT(522, s16_div_uaf(-23456, -45))
ASSERT(12345, s16_div_k0(12345))
ASSERT(12345, s16_div_ku0(12345))
ASSERT(-23456, s16_div_k0(-23456))
ASSERT(-23456, s16_div_ku0(-23456))
ASSERT(-12345, s16_div_k1(12345))
ASSERT(-12345, s16_div_ku1(12345))
ASSERT(23456, s16_div_k1(-23456))
ASSERT(23456, s16_div_ku1(-23456))
ASSERT(6172, s16_div_k2(12345))
ASSERT(6172, s16_div_ku2(12345))
ASSERT(-11728, s16_div_k2(-23456))
ASSERT(-11728, s16_div_ku2(-23456))
ASSERT(3086, s16_div_k3(12345))
ASSERT(3086, s16_div_ku3(12345))
ASSERT(-5864, s16_div_k3(-23456))
ASSERT(-5864, s16_div_ku3(-23456))
ASSERT(48, s16_div_k4(12345))
ASSERT(48, s16_div_ku4(12345))
ASSERT(-91, s16_div_k4(-23456))
ASSERT(-91, s16_div_ku4(-23456))
ASSERT(-3086, s16_div_k5(12345))
ASSERT(-3086, s16_div_ku5(12345))
ASSERT(5864, s16_div_k5(-23456))
ASSERT(5864, s16_div_ku5(-23456))
ASSERT(4115, s16_div_k6(12345))
ASSERT(4115, s16_div_ku6(12345))
ASSERT(-7818, s16_div_k6(-23456))
ASSERT(-7818, s16_div_ku6(-23456))
ASSERT(1234, s16_div_k7(12345))
ASSERT(1234, s16_div_ku7(12345))
ASSERT(-2345, s16_div_k7(-23456))
ASSERT(-2345, s16_div_ku7(-23456))
ASSERT(12, s16_div_k8(12345))
ASSERT(12, s16_div_ku8(12345))
ASSERT(-23, s16_div_k8(-23456))
ASSERT(-23, s16_div_ku8(-23456))
ASSERT(0, s16_div_k9(12345))
ASSERT(0, s16_div_ku9(12345))
ASSERT(0, s16_div_k9(-23456))
ASSERT(0, s16_div_ku9(-23456))
ASSERT(45, s16_mod_g(12345, 123))
ASSERT(45, s16_mod_f(12345, 123))
ASSERT(45, s16_mod_l(12345, 123))
ASSERT(45, s16_mod_u(12345, 123))
ASSERT(45, r_s16)
ASSERT(45, s16_mod_uf(12345, 123))
ASSERT(45, s16_mod_rg(12345, 123))
ASSERT(45, s16_mod_rn(12345, 123))
ASSERT(46, s16_mod_ua(12345, 123))
ASSERT(46, s16_mod_uaf(12345, 123))
ASSERT(-11, s16_mod_g(-23456, -45))
ASSERT(-11, s16_mod_f(-23456, -45))
ASSERT(-11, s16_mod_l(-23456, -45))
ASSERT(-11, s16_mod_u(-23456, -45))
ASSERT(-11, r_s16)
ASSERT(-11, s16_mod_uf(-23456, -45))
ASSERT(-11, s16_mod_rg(-23456, -45))
ASSERT(-11, s16_mod_rn(-23456, -45))
ASSERT(-10, s16_mod_ua(-23456, -45))
ASSERT(-10, s16_mod_uaf(-23456, -45))
ASSERT(0, s16_mod_k0(12345))
ASSERT(0, s16_mod_ku0(12345))
ASSERT(0, s16_mod_kg0(12345))
ASSERT(0, r_s16)
ASSERT(0, s16_mod_k0(-23456))
ASSERT(0, s16_mod_ku0(-23456))
ASSERT(0, s16_mod_kg0(-23456))
ASSERT(0, r_s16)
ASSERT(0, s16_mod_k1(12345))
ASSERT(0, s16_mod_ku1(12345))
ASSERT(0, s16_mod_kg1(12345))
ASSERT(0, r_s16)
ASSERT(0, s16_mod_k1(-23456))
ASSERT(0, s16_mod_ku1(-23456))
ASSERT(0, s16_mod_kg1(-23456))
ASSERT(0, r_s16)
ASSERT(1, s16_mod_k2(12345))
ASSERT(1, s16_mod_ku2(12345))
ASSERT(1, s16_mod_kg2(12345))
ASSERT(1, r_s16)
ASSERT(0, s16_mod_k2(-23456))
ASSERT(0, s16_mod_ku2(-23456))
ASSERT(0, s16_mod_kg2(-23456))
ASSERT(0, r_s16)
ASSERT(1, s16_mod_k3(12345))
ASSERT(1, s16_mod_ku3(12345))
ASSERT(1, s16_mod_kg3(12345))
ASSERT(1, r_s16)
ASSERT(0, s16_mod_k3(-23456))
ASSERT(0, s16_mod_ku3(-23456))
ASSERT(0, s16_mod_kg3(-23456))
ASSERT(0, r_s16)
ASSERT(57, s16_mod_k4(12345))
ASSERT(57, s16_mod_ku4(12345))
ASSERT(57, s16_mod_kg4(12345))
ASSERT(57, r_s16)
ASSERT(-160, s16_mod_k4(-23456))
ASSERT(-160, s16_mod_ku4(-23456))
ASSERT(-160, s16_mod_kg4(-23456))
ASSERT(-160, r_s16)
ASSERT(1, s16_mod_k5(12345))
ASSERT(1, s16_mod_ku5(12345))
ASSERT(1, s16_mod_kg5(12345))
ASSERT(1, r_s16)
ASSERT(0, s16_mod_k5(-23456))
ASSERT(0, s16_mod_ku5(-23456))
ASSERT(0, s16_mod_kg5(-23456))
ASSERT(0, r_s16)
ASSERT(0, s16_mod_k6(12345))
ASSERT(0, s16_mod_ku6(12345))
ASSERT(0, s16_mod_kg6(12345))
ASSERT(0, r_s16)
ASSERT(-2, s16_mod_k6(-23456))
ASSERT(-2, s16_mod_ku6(-23456))
ASSERT(-2, s16_mod_kg6(-23456))
ASSERT(-2, r_s16)
ASSERT(5, s16_mod_k7(12345))
ASSERT(5, s16_mod_ku7(12345))
ASSERT(5, s16_mod_kg7(12345))
ASSERT(5, r_s16)
ASSERT(-6, s16_mod_k7(-23456))
ASSERT(-6, s16_mod_ku7(-23456))
ASSERT(-6, s16_mod_kg7(-23456))
ASSERT(-6, r_s16)
ASSERT(345, s16_mod_k8(12345))
ASSERT(345, s16_mod_ku8(12345))
ASSERT(345, s16_mod_kg8(12345))
ASSERT(345, r_s16)
ASSERT(-456, s16_mod_k8(-23456))
ASSERT(-456, s16_mod_ku8(-23456))
ASSERT(-456, s16_mod_kg8(-23456))
ASSERT(-456, r_s16)
ASSERT(12345, s16_mod_k9(12345))
ASSERT(12345, s16_mod_ku9(12345))
ASSERT(12345, s16_mod_kg9(12345))
ASSERT(12345, r_s16)
ASSERT(-23456, s16_mod_k9(-23456))
ASSERT(-23456, s16_mod_ku9(-23456))
ASSERT(-23456, s16_mod_kg9(-23456))
ASSERT(-23456, r_s16)
ASSERT(0xA5, guard_lo)
ASSERT(0x5A, guard_hi)
