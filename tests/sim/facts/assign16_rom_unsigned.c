/* Unsigned 16-bit compound assignments x op= y for + - & | ^ * / % on a
   variable in program memory: by banked, access-RAM and frame operands
   and by constants (0, 1, -1, powers of two, negative constants,
   0xFFF0), with the value unused and used (also where a routine left
   it); RAM variables combined with the one in program memory; the
   bytes beside it keep their values. */
rom unsigned char guard_lo = 0xA5;
/* Declared between the two guard bytes so that a write running past its two bytes would change one
   of them. That relies on the three objects being placed in declaration order, so keep them
   together. Each routine stores this variable before reading it, so the initial 0 never reaches a
   result. */
rom unsigned int r_u16 = 0;
/* Bitwise complement of the lower guard (0xA5 against 0x5A), so the two neighbours differ in each
   bit. No routine writes either one, and the last two assertions read them after all the updates
   have run. */
rom unsigned char guard_hi = 0x5A;
/* Serves in several roles: right operand in the _g, _u and _ua routines, target in the _rg
   routines, and receiver of the assignment's value in the _kg routines. It holds whatever the last
   such routine left, so each user stores it first. */
unsigned int g_u16;
#pragma udata access fast
near unsigned int n_u16;
#pragma udata
/* The sum is discarded as an expression and r_u16 is read again for the return, so the result
   shows what was really stored. 0xD431 + 0x04D2 carries out of the low byte (0x31 + 0xD2 = 0x103)
   and gives 0xD903, which is 55555. */
unsigned int u16_add_g(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; r_u16 += g_u16; return r_u16; }
unsigned int u16_add_n(unsigned int x, unsigned int y) { n_u16 = y; r_u16 = x; r_u16 += n_u16; return r_u16; }
/* The parameter is the operand directly, with no copy in a global, so the only static variable
   touched is r_u16. */
unsigned int u16_add_f(unsigned int x, unsigned int y) { r_u16 = x; r_u16 += y; return r_u16; }
/* Same sum with the operand in a local variable instead of a parameter. */
unsigned int u16_add_l(unsigned int x, unsigned int y) { unsigned int a; a = y; r_u16 = x; r_u16 += a; return r_u16; }
/* Returns the value of the assignment expression itself instead of reading r_u16 in a separate
   statement. That alone would not show that the store took place, so the assertion list reads
   r_u16 directly after this call. */
unsigned int u16_add_u(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; return r_u16 += g_u16; }
unsigned int u16_add_uf(unsigned int x, unsigned int y) { r_u16 = x; return r_u16 += y; }
/* The direction is reversed: the RAM variable is updated and r_u16 is only read. y goes into r_u16
   and x into the target, so x stays the left operand and the expected value is the same as in the
   other forms. */
unsigned int u16_add_rg(unsigned int x, unsigned int y) { r_u16 = y; g_u16 = x; g_u16 += r_u16; return g_u16; }
unsigned int u16_add_rn(unsigned int x, unsigned int y) { r_u16 = y; n_u16 = x; n_u16 += r_u16; return n_u16; }
/* From here the operand is a constant. The k routines discard the value and read r_u16 again,
   while the ku routine with the same number returns the assignment's value for the same constant. */
unsigned int u16_add_k0(unsigned int x) { r_u16 = x; r_u16 += 1; return r_u16; }
unsigned int u16_add_ku0(unsigned int x) { r_u16 = x; return r_u16 += 1; }
/* -1 converts to 0xFFFF in unsigned arithmetic, so the addition wraps into a decrement: 54321 +
   65535 - 65536 = 54320. */
unsigned int u16_add_k1(unsigned int x) { r_u16 = x; r_u16 += -1; return r_u16; }
unsigned int u16_add_ku1(unsigned int x) { r_u16 = x; return r_u16 += -1; }
/* Modulo 65536, adding 0xFFF0 is the same as subtracting 16, so 54321 becomes 54305. */
unsigned int u16_add_k2(unsigned int x) { r_u16 = x; r_u16 += 0xFFF0; return r_u16; }
unsigned int u16_add_ku2(unsigned int x) { r_u16 = x; return r_u16 += 0xFFF0; }
/* 0x31 - 0xD2 borrows from the high byte, so the high byte is 0xD4 - 0x04 - 1 = 0xCF and the
   result is 0xCF5F, or 53087. Unlike addition, the operand order matters: r_u16 is the minuend. */
unsigned int u16_sub_g(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; r_u16 -= g_u16; return r_u16; }
unsigned int u16_sub_n(unsigned int x, unsigned int y) { n_u16 = y; r_u16 = x; r_u16 -= n_u16; return r_u16; }
unsigned int u16_sub_f(unsigned int x, unsigned int y) { r_u16 = x; r_u16 -= y; return r_u16; }
unsigned int u16_sub_l(unsigned int x, unsigned int y) { unsigned int a; a = y; r_u16 = x; r_u16 -= a; return r_u16; }
unsigned int u16_sub_u(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; return r_u16 -= g_u16; }
unsigned int u16_sub_uf(unsigned int x, unsigned int y) { r_u16 = x; return r_u16 -= y; }
/* With the RAM variable as target, the result must still be x - y. Swapping the two stores would
   give 1234 - 54321, which wraps to 12449. */
unsigned int u16_sub_rg(unsigned int x, unsigned int y) { r_u16 = y; g_u16 = x; g_u16 -= r_u16; return g_u16; }
unsigned int u16_sub_rn(unsigned int x, unsigned int y) { r_u16 = y; n_u16 = x; n_u16 -= r_u16; return n_u16; }
/* 54321 ends in a set bit, so this decrement needs no borrow from the high byte. */
unsigned int u16_sub_k0(unsigned int x) { r_u16 = x; r_u16 -= 1; return r_u16; }
unsigned int u16_sub_ku0(unsigned int x) { r_u16 = x; return r_u16 -= 1; }
/* Subtracting 0xFFF0 adds 16 modulo 65536, so the value rises from 54321 to 54337. */
unsigned int u16_sub_k1(unsigned int x) { r_u16 = x; r_u16 -= 0xFFF0; return r_u16; }
unsigned int u16_sub_ku1(unsigned int x) { r_u16 = x; return r_u16 -= 0xFFF0; }
/* The bytes are independent here, with no carry between them: 0xD4 & 0x04 = 0x04 and 0x31 & 0xD2 =
   0x10, giving 0x0410, or 1040. */
unsigned int u16_and_g(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; r_u16 &= g_u16; return r_u16; }
unsigned int u16_and_n(unsigned int x, unsigned int y) { n_u16 = y; r_u16 = x; r_u16 &= n_u16; return r_u16; }
unsigned int u16_and_f(unsigned int x, unsigned int y) { r_u16 = x; r_u16 &= y; return r_u16; }
unsigned int u16_and_l(unsigned int x, unsigned int y) { unsigned int a; a = y; r_u16 = x; r_u16 &= a; return r_u16; }
unsigned int u16_and_u(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; return r_u16 &= g_u16; }
unsigned int u16_and_uf(unsigned int x, unsigned int y) { r_u16 = x; return r_u16 &= y; }
unsigned int u16_and_rg(unsigned int x, unsigned int y) { r_u16 = y; g_u16 = x; g_u16 &= r_u16; return g_u16; }
unsigned int u16_and_rn(unsigned int x, unsigned int y) { r_u16 = y; n_u16 = x; n_u16 &= r_u16; return n_u16; }
/* The mask keeps the low byte, 0x31 = 49, but the high byte must still be written as zero. Leaving
   it alone would give back 54321. */
unsigned int u16_and_k0(unsigned int x) { r_u16 = x; r_u16 &= 0xFF; return r_u16; }
unsigned int u16_and_ku0(unsigned int x) { r_u16 = x; return r_u16 &= 0xFF; }
/* Here the high byte passes through unchanged and only the low four bits are cleared: 0xD431
   becomes 0xD430, or 54320. */
unsigned int u16_and_k1(unsigned int x) { r_u16 = x; r_u16 &= 0xFFF0; return r_u16; }
unsigned int u16_and_ku1(unsigned int x) { r_u16 = x; return r_u16 &= 0xFFF0; }
/* 0xD4 | 0x04 stays 0xD4 and 0x31 | 0xD2 = 0xF3, giving 0xD4F3, or 54515. */
unsigned int u16_or_g(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; r_u16 |= g_u16; return r_u16; }
unsigned int u16_or_n(unsigned int x, unsigned int y) { n_u16 = y; r_u16 = x; r_u16 |= n_u16; return r_u16; }
unsigned int u16_or_f(unsigned int x, unsigned int y) { r_u16 = x; r_u16 |= y; return r_u16; }
unsigned int u16_or_l(unsigned int x, unsigned int y) { unsigned int a; a = y; r_u16 = x; r_u16 |= a; return r_u16; }
unsigned int u16_or_u(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; return r_u16 |= g_u16; }
unsigned int u16_or_uf(unsigned int x, unsigned int y) { r_u16 = x; return r_u16 |= y; }
unsigned int u16_or_rg(unsigned int x, unsigned int y) { r_u16 = y; g_u16 = x; g_u16 |= r_u16; return g_u16; }
unsigned int u16_or_rn(unsigned int x, unsigned int y) { r_u16 = y; n_u16 = x; n_u16 |= r_u16; return n_u16; }
/* The constant has one set bit in each byte, bit 15 and bit 0. Both are already set in 0xD431, so
   the expected value equals the input. */
unsigned int u16_or_k0(unsigned int x) { r_u16 = x; r_u16 |= 0x8001; return r_u16; }
unsigned int u16_or_ku0(unsigned int x) { r_u16 = x; return r_u16 |= 0x8001; }
/* 0xD4 ^ 0x04 = 0xD0 and 0x31 ^ 0xD2 = 0xE3, giving 0xD0E3, or 53475. */
unsigned int u16_xor_g(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; r_u16 ^= g_u16; return r_u16; }
unsigned int u16_xor_n(unsigned int x, unsigned int y) { n_u16 = y; r_u16 = x; r_u16 ^= n_u16; return r_u16; }
unsigned int u16_xor_f(unsigned int x, unsigned int y) { r_u16 = x; r_u16 ^= y; return r_u16; }
unsigned int u16_xor_l(unsigned int x, unsigned int y) { unsigned int a; a = y; r_u16 = x; r_u16 ^= a; return r_u16; }
unsigned int u16_xor_u(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; return r_u16 ^= g_u16; }
unsigned int u16_xor_uf(unsigned int x, unsigned int y) { r_u16 = x; return r_u16 ^= y; }
unsigned int u16_xor_rg(unsigned int x, unsigned int y) { r_u16 = y; g_u16 = x; g_u16 ^= r_u16; return g_u16; }
unsigned int u16_xor_rn(unsigned int x, unsigned int y) { r_u16 = y; n_u16 = x; n_u16 ^= r_u16; return n_u16; }
/* -1 becomes 0xFFFF, so this inverts all sixteen bits; the result is 65535 - x, here 11214. */
unsigned int u16_xor_k0(unsigned int x) { r_u16 = x; r_u16 ^= -1; return r_u16; }
unsigned int u16_xor_ku0(unsigned int x) { r_u16 = x; return r_u16 ^= -1; }
/* Only the low 16 bits of the product are kept: 54321 * 1234 = 67032114, which leaves 54322 modulo
   65536. With 32769 and 65280 the result is 65280, because 32768 times an even number is a
   multiple of 65536 and drops out. */
unsigned int u16_mul_g(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; r_u16 *= g_u16; return r_u16; }
unsigned int u16_mul_f(unsigned int x, unsigned int y) { r_u16 = x; r_u16 *= y; return r_u16; }
unsigned int u16_mul_l(unsigned int x, unsigned int y) { unsigned int a; a = y; r_u16 = x; r_u16 *= a; return r_u16; }
unsigned int u16_mul_u(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; return r_u16 *= g_u16; }
unsigned int u16_mul_uf(unsigned int x, unsigned int y) { r_u16 = x; return r_u16 *= y; }
/* r_u16 supplies the multiplier and keeps it; the truncated product goes to g_u16 only. */
unsigned int u16_mul_rg(unsigned int x, unsigned int y) { r_u16 = y; g_u16 = x; g_u16 *= r_u16; return g_u16; }
unsigned int u16_mul_rn(unsigned int x, unsigned int y) { r_u16 = y; n_u16 = x; n_u16 *= r_u16; return n_u16; }
/* The assignment's value feeds a further addition before it is stored, so it has to be available
   as an operand and not only as a return value. The extra 1 sets the result apart from the product
   in r_u16: 54323 against 54322. */
unsigned int u16_mul_ua(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; n_u16 = (r_u16 *= g_u16) + 1; return n_u16; }
/* As the routine above, but the multiplier comes straight from the parameter and g_u16 is left
   alone. */
unsigned int u16_mul_uaf(unsigned int x, unsigned int y) { r_u16 = x; n_u16 = (r_u16 *= y) + 1; return n_u16; }
/* The result does not depend on x, yet r_u16 must still be overwritten with 0, since it holds x at
   this point. */
unsigned int u16_mul_k0(unsigned int x) { r_u16 = x; r_u16 *= 0; return r_u16; }
unsigned int u16_mul_ku0(unsigned int x) { r_u16 = x; return r_u16 *= 0; }
/* Multiplying by 1 leaves the stored value as it was; both inputs come back unchanged. */
unsigned int u16_mul_k1(unsigned int x) { r_u16 = x; r_u16 *= 1; return r_u16; }
unsigned int u16_mul_ku1(unsigned int x) { r_u16 = x; return r_u16 *= 1; }
/* Multiplying by -1 negates modulo 65536: 65536 - 54321 = 11215, and 32769 becomes 32767. */
unsigned int u16_mul_k2(unsigned int x) { r_u16 = x; r_u16 *= -1; return r_u16; }
unsigned int u16_mul_ku2(unsigned int x) { r_u16 = x; return r_u16 *= -1; }
/* Doubling loses bit 15: 0x8001 becomes 0x0002, and 54321 gives 108642 - 65536 = 43106. */
unsigned int u16_mul_k3(unsigned int x) { r_u16 = x; r_u16 *= 2; return r_u16; }
unsigned int u16_mul_ku3(unsigned int x) { r_u16 = x; return r_u16 *= 2; }
unsigned int u16_mul_k4(unsigned int x) { r_u16 = x; r_u16 *= 4; return r_u16; }
unsigned int u16_mul_ku4(unsigned int x) { r_u16 = x; return r_u16 *= 4; }
/* Multiplying by 256 moves the low byte into the high byte and clears the low one: 0xD431 becomes
   0x3100, or 12544. */
unsigned int u16_mul_k5(unsigned int x) { r_u16 = x; r_u16 *= 256; return r_u16; }
unsigned int u16_mul_ku5(unsigned int x) { r_u16 = x; return r_u16 *= 256; }
/* The doubled value negated modulo 65536: 65536 - 43106 = 22430. For 32769 the double is 2, so the
   result is 65534. */
unsigned int u16_mul_k6(unsigned int x) { r_u16 = x; r_u16 *= -2; return r_u16; }
unsigned int u16_mul_ku6(unsigned int x) { r_u16 = x; return r_u16 *= -2; }
/* Four times x, truncated and then negated: 65536 - 20676 = 44860. */
unsigned int u16_mul_k7(unsigned int x) { r_u16 = x; r_u16 *= -4; return r_u16; }
unsigned int u16_mul_ku7(unsigned int x) { r_u16 = x; return r_u16 *= -4; }
/* 3 is not a power of two, so a single shift is not enough. 3 * 54321 = 162963, which leaves 31891
   after dropping two multiples of 65536. */
unsigned int u16_mul_k8(unsigned int x) { r_u16 = x; r_u16 *= 3; return r_u16; }
unsigned int u16_mul_ku8(unsigned int x) { r_u16 = x; return r_u16 *= 3; }
unsigned int u16_mul_k9(unsigned int x) { r_u16 = x; r_u16 *= 10; return r_u16; }
unsigned int u16_mul_ku9(unsigned int x) { r_u16 = x; return r_u16 *= 10; }
/* 0xFFF0 acts as -16 in 16 bits. 16 * 54321 leaves 17168, and 65536 - 17168 = 48368. */
unsigned int u16_mul_k10(unsigned int x) { r_u16 = x; r_u16 *= 0xFFF0; return r_u16; }
unsigned int u16_mul_ku10(unsigned int x) { r_u16 = x; return r_u16 *= 0xFFF0; }
/* Unsigned division drops the fraction: 44 * 1234 = 54296, leaving 25. y must not be zero, since
   dividing by zero is undefined in C; the assertions pass 1234 and 65280, and the latter exceeds
   32769, so that quotient is 0. */
unsigned int u16_div_g(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; r_u16 /= g_u16; return r_u16; }
unsigned int u16_div_f(unsigned int x, unsigned int y) { r_u16 = x; r_u16 /= y; return r_u16; }
unsigned int u16_div_l(unsigned int x, unsigned int y) { unsigned int a; a = y; r_u16 = x; r_u16 /= a; return r_u16; }
unsigned int u16_div_u(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; return r_u16 /= g_u16; }
unsigned int u16_div_uf(unsigned int x, unsigned int y) { r_u16 = x; return r_u16 /= y; }
/* r_u16 is the divisor here and must receive y before the division. The quotient replaces x in
   g_u16. */
unsigned int u16_div_rg(unsigned int x, unsigned int y) { r_u16 = y; g_u16 = x; g_u16 /= r_u16; return g_u16; }
unsigned int u16_div_rn(unsigned int x, unsigned int y) { r_u16 = y; n_u16 = x; n_u16 /= r_u16; return n_u16; }
/* Adding 1 to the quotient makes the zero case visible as well: 32769 / 65280 is 0 and the routine
   returns 1. */
unsigned int u16_div_ua(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; n_u16 = (r_u16 /= g_u16) + 1; return n_u16; }
unsigned int u16_div_uaf(unsigned int x, unsigned int y) { r_u16 = x; n_u16 = (r_u16 /= y) + 1; return n_u16; }
unsigned int u16_div_k0(unsigned int x) { r_u16 = x; r_u16 /= 1; return r_u16; }
unsigned int u16_div_ku0(unsigned int x) { r_u16 = x; return r_u16 /= 1; }
/* The divisor is 65535 after conversion, not minus one, so the quotient is 0 for each x except
   65535. A signed reading would negate x instead. */
unsigned int u16_div_k1(unsigned int x) { r_u16 = x; r_u16 /= -1; return r_u16; }
unsigned int u16_div_ku1(unsigned int x) { r_u16 = x; return r_u16 /= -1; }
/* Halving must bring a zero into bit 15. 0x8001 becomes 0x4000, or 16384; a sign-preserving shift
   would give 0xC000. */
unsigned int u16_div_k2(unsigned int x) { r_u16 = x; r_u16 /= 2; return r_u16; }
unsigned int u16_div_ku2(unsigned int x) { r_u16 = x; return r_u16 /= 2; }
unsigned int u16_div_k3(unsigned int x) { r_u16 = x; r_u16 /= 4; return r_u16; }
unsigned int u16_div_ku3(unsigned int x) { r_u16 = x; return r_u16 /= 4; }
/* The quotient is the high byte alone, 0xD4 = 212 or 0x80 = 128, and the high byte of the result
   must be cleared. */
unsigned int u16_div_k4(unsigned int x) { r_u16 = x; r_u16 /= 256; return r_u16; }
unsigned int u16_div_ku4(unsigned int x) { r_u16 = x; return r_u16 /= 256; }
/* -4 converts to 65532, so this is neither a shift nor a negation: both inputs are smaller than
   the divisor and give 0. */
unsigned int u16_div_k5(unsigned int x) { r_u16 = x; r_u16 /= -4; return r_u16; }
unsigned int u16_div_ku5(unsigned int x) { r_u16 = x; return r_u16 /= -4; }
/* Both inputs are exact multiples of 3, so a quotient that is off by one shows up: 3 * 18107 =
   54321 and 3 * 10923 = 32769. */
unsigned int u16_div_k6(unsigned int x) { r_u16 = x; r_u16 /= 3; return r_u16; }
unsigned int u16_div_ku6(unsigned int x) { r_u16 = x; return r_u16 /= 3; }
unsigned int u16_div_k7(unsigned int x) { r_u16 = x; r_u16 /= 10; return r_u16; }
unsigned int u16_div_ku7(unsigned int x) { r_u16 = x; return r_u16 /= 10; }
/* This divisor does not fit in one byte. 54321 gives 54 and 32769 gives 32, with the remainders
   discarded. */
unsigned int u16_div_k8(unsigned int x) { r_u16 = x; r_u16 /= 1000; return r_u16; }
unsigned int u16_div_ku8(unsigned int x) { r_u16 = x; return r_u16 /= 1000; }
/* The quotient is 0 for any x below 65520 and 1 from there up; both asserted inputs are below it. */
unsigned int u16_div_k9(unsigned int x) { r_u16 = x; r_u16 /= 0xFFF0; return r_u16; }
unsigned int u16_div_ku9(unsigned int x) { r_u16 = x; return r_u16 /= 0xFFF0; }
/* The remainder matching the division routines: 54321 - 44 * 1234 = 25. When the divisor is
   larger, as with 32769 % 65280, x comes back whole. y must be nonzero here too. */
unsigned int u16_mod_g(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; r_u16 %= g_u16; return r_u16; }
unsigned int u16_mod_f(unsigned int x, unsigned int y) { r_u16 = x; r_u16 %= y; return r_u16; }
unsigned int u16_mod_l(unsigned int x, unsigned int y) { unsigned int a; a = y; r_u16 = x; r_u16 %= a; return r_u16; }
unsigned int u16_mod_u(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; return r_u16 %= g_u16; }
unsigned int u16_mod_uf(unsigned int x, unsigned int y) { r_u16 = x; return r_u16 %= y; }
/* The remainder goes to g_u16 while r_u16 keeps the divisor. */
unsigned int u16_mod_rg(unsigned int x, unsigned int y) { r_u16 = y; g_u16 = x; g_u16 %= r_u16; return g_u16; }
unsigned int u16_mod_rn(unsigned int x, unsigned int y) { r_u16 = y; n_u16 = x; n_u16 %= r_u16; return n_u16; }
/* Returns the remainder plus one, 26 or 32770, while r_u16 holds the plain remainder. */
unsigned int u16_mod_ua(unsigned int x, unsigned int y) { g_u16 = y; r_u16 = x; n_u16 = (r_u16 %= g_u16) + 1; return n_u16; }
unsigned int u16_mod_uaf(unsigned int x, unsigned int y) { r_u16 = x; n_u16 = (r_u16 %= y) + 1; return n_u16; }
/* Any value modulo 1 is 0, and that 0 must replace the x already stored in r_u16. */
unsigned int u16_mod_k0(unsigned int x) { r_u16 = x; r_u16 %= 1; return r_u16; }
unsigned int u16_mod_ku0(unsigned int x) { r_u16 = x; return r_u16 %= 1; }
/* Adds a third way of using the value: it is assigned on to g_u16, and the routine returns that
   copy. The assertion after each kg call reads r_u16, so both destinations are checked. */
unsigned int u16_mod_kg0(unsigned int x) { r_u16 = x; g_u16 = (r_u16 %= 1); return g_u16; }
/* The modulus is 65535, so x comes back unchanged unless it is 65535 itself, which gives 0. A
   signed -1 would give 0 for both inputs. */
unsigned int u16_mod_k1(unsigned int x) { r_u16 = x; r_u16 %= -1; return r_u16; }
unsigned int u16_mod_ku1(unsigned int x) { r_u16 = x; return r_u16 %= -1; }
unsigned int u16_mod_kg1(unsigned int x) { r_u16 = x; g_u16 = (r_u16 %= -1); return g_u16; }
/* Only bit 0 survives, and both inputs are odd, so the result is 1. */
unsigned int u16_mod_k2(unsigned int x) { r_u16 = x; r_u16 %= 2; return r_u16; }
unsigned int u16_mod_ku2(unsigned int x) { r_u16 = x; return r_u16 %= 2; }
unsigned int u16_mod_kg2(unsigned int x) { r_u16 = x; g_u16 = (r_u16 %= 2); return g_u16; }
unsigned int u16_mod_k3(unsigned int x) { r_u16 = x; r_u16 %= 4; return r_u16; }
unsigned int u16_mod_ku3(unsigned int x) { r_u16 = x; return r_u16 %= 4; }
unsigned int u16_mod_kg3(unsigned int x) { r_u16 = x; g_u16 = (r_u16 %= 4); return g_u16; }
/* The remainder is the low byte, 0x31 = 49 or 0x01 = 1, with the high byte cleared. */
unsigned int u16_mod_k4(unsigned int x) { r_u16 = x; r_u16 %= 256; return r_u16; }
unsigned int u16_mod_ku4(unsigned int x) { r_u16 = x; return r_u16 %= 256; }
unsigned int u16_mod_kg4(unsigned int x) { r_u16 = x; g_u16 = (r_u16 %= 256); return g_u16; }
/* The modulus is 65532, which is not a power of two, so masking with 3 would be wrong: it would
   give 1, while the correct result is x itself for any x below 65532. */
unsigned int u16_mod_k5(unsigned int x) { r_u16 = x; r_u16 %= -4; return r_u16; }
unsigned int u16_mod_ku5(unsigned int x) { r_u16 = x; return r_u16 %= -4; }
unsigned int u16_mod_kg5(unsigned int x) { r_u16 = x; g_u16 = (r_u16 %= -4); return g_u16; }
/* Both inputs divide evenly by 3, so the expected remainder is 0. */
unsigned int u16_mod_k6(unsigned int x) { r_u16 = x; r_u16 %= 3; return r_u16; }
unsigned int u16_mod_ku6(unsigned int x) { r_u16 = x; return r_u16 %= 3; }
unsigned int u16_mod_kg6(unsigned int x) { r_u16 = x; g_u16 = (r_u16 %= 3); return g_u16; }
unsigned int u16_mod_k7(unsigned int x) { r_u16 = x; r_u16 %= 10; return r_u16; }
unsigned int u16_mod_ku7(unsigned int x) { r_u16 = x; return r_u16 %= 10; }
unsigned int u16_mod_kg7(unsigned int x) { r_u16 = x; g_u16 = (r_u16 %= 10); return g_u16; }
/* The remainder can itself need two bytes: 32769 gives 769, or 0x0301. */
unsigned int u16_mod_k8(unsigned int x) { r_u16 = x; r_u16 %= 1000; return r_u16; }
unsigned int u16_mod_ku8(unsigned int x) { r_u16 = x; return r_u16 %= 1000; }
unsigned int u16_mod_kg8(unsigned int x) { r_u16 = x; g_u16 = (r_u16 %= 1000); return g_u16; }
/* Both inputs are below 65520 and come back unchanged; from 65520 up the result would be x -
   65520. */
unsigned int u16_mod_k9(unsigned int x) { r_u16 = x; r_u16 %= 0xFFF0; return r_u16; }
unsigned int u16_mod_ku9(unsigned int x) { r_u16 = x; return r_u16 %= 0xFFF0; }
unsigned int u16_mod_kg9(unsigned int x) { r_u16 = x; g_u16 = (r_u16 %= 0xFFF0); return g_u16; }
/* Expected values come first. The order matters: an assertion on r_u16 checks what the call just
   before it left there, so nothing that writes r_u16 may be put between them. Both left operands,
   54321 and 32769, have bit 15 set, so treating them as signed would change the quotients. */
ASSERT(55555, u16_add_g(54321, 1234))
ASSERT(55555, u16_add_n(54321, 1234))
ASSERT(55555, u16_add_f(54321, 1234))
ASSERT(55555, u16_add_l(54321, 1234))
ASSERT(55555, u16_add_u(54321, 1234))
ASSERT(55555, r_u16)
ASSERT(55555, u16_add_uf(54321, 1234))
ASSERT(55555, u16_add_rg(54321, 1234))
ASSERT(55555, u16_add_rn(54321, 1234))
ASSERT(54322, u16_add_k0(54321))
ASSERT(54322, u16_add_ku0(54321))
ASSERT(54320, u16_add_k1(54321))
ASSERT(54320, u16_add_ku1(54321))
ASSERT(54305, u16_add_k2(54321))
ASSERT(54305, u16_add_ku2(54321))
ASSERT(53087, u16_sub_g(54321, 1234))
ASSERT(53087, u16_sub_n(54321, 1234))
ASSERT(53087, u16_sub_f(54321, 1234))
ASSERT(53087, u16_sub_l(54321, 1234))
ASSERT(53087, u16_sub_u(54321, 1234))
ASSERT(53087, r_u16)
ASSERT(53087, u16_sub_uf(54321, 1234))
ASSERT(53087, u16_sub_rg(54321, 1234))
ASSERT(53087, u16_sub_rn(54321, 1234))
ASSERT(54320, u16_sub_k0(54321))
ASSERT(54320, u16_sub_ku0(54321))
ASSERT(54337, u16_sub_k1(54321))
ASSERT(54337, u16_sub_ku1(54321))
ASSERT(1040, u16_and_g(54321, 1234))
ASSERT(1040, u16_and_n(54321, 1234))
ASSERT(1040, u16_and_f(54321, 1234))
ASSERT(1040, u16_and_l(54321, 1234))
ASSERT(1040, u16_and_u(54321, 1234))
ASSERT(1040, r_u16)
ASSERT(1040, u16_and_uf(54321, 1234))
ASSERT(1040, u16_and_rg(54321, 1234))
ASSERT(1040, u16_and_rn(54321, 1234))
ASSERT(49, u16_and_k0(54321))
ASSERT(49, u16_and_ku0(54321))
ASSERT(54320, u16_and_k1(54321))
ASSERT(54320, u16_and_ku1(54321))
ASSERT(54515, u16_or_g(54321, 1234))
ASSERT(54515, u16_or_n(54321, 1234))
ASSERT(54515, u16_or_f(54321, 1234))
ASSERT(54515, u16_or_l(54321, 1234))
ASSERT(54515, u16_or_u(54321, 1234))
ASSERT(54515, r_u16)
ASSERT(54515, u16_or_uf(54321, 1234))
ASSERT(54515, u16_or_rg(54321, 1234))
ASSERT(54515, u16_or_rn(54321, 1234))
ASSERT(54321, u16_or_k0(54321))
ASSERT(54321, u16_or_ku0(54321))
ASSERT(53475, u16_xor_g(54321, 1234))
ASSERT(53475, u16_xor_n(54321, 1234))
ASSERT(53475, u16_xor_f(54321, 1234))
ASSERT(53475, u16_xor_l(54321, 1234))
ASSERT(53475, u16_xor_u(54321, 1234))
ASSERT(53475, r_u16)
ASSERT(53475, u16_xor_uf(54321, 1234))
ASSERT(53475, u16_xor_rg(54321, 1234))
ASSERT(53475, u16_xor_rn(54321, 1234))
ASSERT(11214, u16_xor_k0(54321))
ASSERT(11214, u16_xor_ku0(54321))
ASSERT(54322, u16_mul_g(54321, 1234))
ASSERT(54322, u16_mul_f(54321, 1234))
ASSERT(54322, u16_mul_l(54321, 1234))
ASSERT(54322, u16_mul_u(54321, 1234))
ASSERT(54322, r_u16)
ASSERT(54322, u16_mul_uf(54321, 1234))
ASSERT(54322, u16_mul_rg(54321, 1234))
ASSERT(54322, u16_mul_rn(54321, 1234))
ASSERT(54323, u16_mul_ua(54321, 1234))
ASSERT(54323, u16_mul_uaf(54321, 1234))
ASSERT(65280, u16_mul_g(32769, 65280))
ASSERT(65280, u16_mul_f(32769, 65280))
ASSERT(65280, u16_mul_l(32769, 65280))
ASSERT(65280, u16_mul_u(32769, 65280))
ASSERT(65280, r_u16)
ASSERT(65280, u16_mul_uf(32769, 65280))
ASSERT(65280, u16_mul_rg(32769, 65280))
ASSERT(65280, u16_mul_rn(32769, 65280))
ASSERT(65281, u16_mul_ua(32769, 65280))
ASSERT(65281, u16_mul_uaf(32769, 65280))
ASSERT(0, u16_mul_k0(54321))
ASSERT(0, u16_mul_ku0(54321))
ASSERT(0, u16_mul_k0(32769))
ASSERT(0, u16_mul_ku0(32769))
ASSERT(54321, u16_mul_k1(54321))
ASSERT(54321, u16_mul_ku1(54321))
ASSERT(32769, u16_mul_k1(32769))
ASSERT(32769, u16_mul_ku1(32769))
ASSERT(11215, u16_mul_k2(54321))
ASSERT(11215, u16_mul_ku2(54321))
ASSERT(32767, u16_mul_k2(32769))
ASSERT(32767, u16_mul_ku2(32769))
ASSERT(43106, u16_mul_k3(54321))
ASSERT(43106, u16_mul_ku3(54321))
ASSERT(2, u16_mul_k3(32769))
ASSERT(2, u16_mul_ku3(32769))
ASSERT(20676, u16_mul_k4(54321))
ASSERT(20676, u16_mul_ku4(54321))
ASSERT(4, u16_mul_k4(32769))
ASSERT(4, u16_mul_ku4(32769))
ASSERT(12544, u16_mul_k5(54321))
ASSERT(12544, u16_mul_ku5(54321))
ASSERT(256, u16_mul_k5(32769))
ASSERT(256, u16_mul_ku5(32769))
ASSERT(22430, u16_mul_k6(54321))
ASSERT(22430, u16_mul_ku6(54321))
ASSERT(65534, u16_mul_k6(32769))
ASSERT(65534, u16_mul_ku6(32769))
ASSERT(44860, u16_mul_k7(54321))
ASSERT(44860, u16_mul_ku7(54321))
ASSERT(65532, u16_mul_k7(32769))
ASSERT(65532, u16_mul_ku7(32769))
ASSERT(31891, u16_mul_k8(54321))
ASSERT(31891, u16_mul_ku8(54321))
ASSERT(32771, u16_mul_k8(32769))
ASSERT(32771, u16_mul_ku8(32769))
ASSERT(18922, u16_mul_k9(54321))
ASSERT(18922, u16_mul_ku9(54321))
ASSERT(10, u16_mul_k9(32769))
ASSERT(10, u16_mul_ku9(32769))
ASSERT(48368, u16_mul_k10(54321))
ASSERT(48368, u16_mul_ku10(54321))
ASSERT(65520, u16_mul_k10(32769))
ASSERT(65520, u16_mul_ku10(32769))
ASSERT(44, u16_div_g(54321, 1234))
ASSERT(44, u16_div_f(54321, 1234))
ASSERT(44, u16_div_l(54321, 1234))
ASSERT(44, u16_div_u(54321, 1234))
ASSERT(44, r_u16)
ASSERT(44, u16_div_uf(54321, 1234))
ASSERT(44, u16_div_rg(54321, 1234))
ASSERT(44, u16_div_rn(54321, 1234))
ASSERT(45, u16_div_ua(54321, 1234))
ASSERT(45, u16_div_uaf(54321, 1234))
ASSERT(0, u16_div_g(32769, 65280))
ASSERT(0, u16_div_f(32769, 65280))
ASSERT(0, u16_div_l(32769, 65280))
ASSERT(0, u16_div_u(32769, 65280))
ASSERT(0, r_u16)
ASSERT(0, u16_div_uf(32769, 65280))
ASSERT(0, u16_div_rg(32769, 65280))
ASSERT(0, u16_div_rn(32769, 65280))
ASSERT(1, u16_div_ua(32769, 65280))
ASSERT(1, u16_div_uaf(32769, 65280))
ASSERT(54321, u16_div_k0(54321))
ASSERT(54321, u16_div_ku0(54321))
ASSERT(32769, u16_div_k0(32769))
ASSERT(32769, u16_div_ku0(32769))
ASSERT(0, u16_div_k1(54321))
ASSERT(0, u16_div_ku1(54321))
ASSERT(0, u16_div_k1(32769))
ASSERT(0, u16_div_ku1(32769))
ASSERT(27160, u16_div_k2(54321))
ASSERT(27160, u16_div_ku2(54321))
ASSERT(16384, u16_div_k2(32769))
ASSERT(16384, u16_div_ku2(32769))
ASSERT(13580, u16_div_k3(54321))
ASSERT(13580, u16_div_ku3(54321))
ASSERT(8192, u16_div_k3(32769))
ASSERT(8192, u16_div_ku3(32769))
ASSERT(212, u16_div_k4(54321))
ASSERT(212, u16_div_ku4(54321))
ASSERT(128, u16_div_k4(32769))
ASSERT(128, u16_div_ku4(32769))
ASSERT(0, u16_div_k5(54321))
ASSERT(0, u16_div_ku5(54321))
ASSERT(0, u16_div_k5(32769))
ASSERT(0, u16_div_ku5(32769))
ASSERT(18107, u16_div_k6(54321))
ASSERT(18107, u16_div_ku6(54321))
ASSERT(10923, u16_div_k6(32769))
ASSERT(10923, u16_div_ku6(32769))
ASSERT(5432, u16_div_k7(54321))
ASSERT(5432, u16_div_ku7(54321))
ASSERT(3276, u16_div_k7(32769))
ASSERT(3276, u16_div_ku7(32769))
ASSERT(54, u16_div_k8(54321))
ASSERT(54, u16_div_ku8(54321))
ASSERT(32, u16_div_k8(32769))
ASSERT(32, u16_div_ku8(32769))
ASSERT(0, u16_div_k9(54321))
ASSERT(0, u16_div_ku9(54321))
ASSERT(0, u16_div_k9(32769))
ASSERT(0, u16_div_ku9(32769))
ASSERT(25, u16_mod_g(54321, 1234))
ASSERT(25, u16_mod_f(54321, 1234))
ASSERT(25, u16_mod_l(54321, 1234))
ASSERT(25, u16_mod_u(54321, 1234))
ASSERT(25, r_u16)
ASSERT(25, u16_mod_uf(54321, 1234))
ASSERT(25, u16_mod_rg(54321, 1234))
ASSERT(25, u16_mod_rn(54321, 1234))
ASSERT(26, u16_mod_ua(54321, 1234))
ASSERT(26, u16_mod_uaf(54321, 1234))
ASSERT(32769, u16_mod_g(32769, 65280))
ASSERT(32769, u16_mod_f(32769, 65280))
ASSERT(32769, u16_mod_l(32769, 65280))
ASSERT(32769, u16_mod_u(32769, 65280))
ASSERT(32769, r_u16)
ASSERT(32769, u16_mod_uf(32769, 65280))
ASSERT(32769, u16_mod_rg(32769, 65280))
ASSERT(32769, u16_mod_rn(32769, 65280))
ASSERT(32770, u16_mod_ua(32769, 65280))
ASSERT(32770, u16_mod_uaf(32769, 65280))
ASSERT(0, u16_mod_k0(54321))
ASSERT(0, u16_mod_ku0(54321))
ASSERT(0, u16_mod_kg0(54321))
ASSERT(0, r_u16)
ASSERT(0, u16_mod_k0(32769))
ASSERT(0, u16_mod_ku0(32769))
ASSERT(0, u16_mod_kg0(32769))
ASSERT(0, r_u16)
ASSERT(54321, u16_mod_k1(54321))
ASSERT(54321, u16_mod_ku1(54321))
ASSERT(54321, u16_mod_kg1(54321))
ASSERT(54321, r_u16)
ASSERT(32769, u16_mod_k1(32769))
ASSERT(32769, u16_mod_ku1(32769))
ASSERT(32769, u16_mod_kg1(32769))
ASSERT(32769, r_u16)
ASSERT(1, u16_mod_k2(54321))
ASSERT(1, u16_mod_ku2(54321))
ASSERT(1, u16_mod_kg2(54321))
ASSERT(1, r_u16)
ASSERT(1, u16_mod_k2(32769))
ASSERT(1, u16_mod_ku2(32769))
ASSERT(1, u16_mod_kg2(32769))
ASSERT(1, r_u16)
ASSERT(1, u16_mod_k3(54321))
ASSERT(1, u16_mod_ku3(54321))
ASSERT(1, u16_mod_kg3(54321))
ASSERT(1, r_u16)
ASSERT(1, u16_mod_k3(32769))
ASSERT(1, u16_mod_ku3(32769))
ASSERT(1, u16_mod_kg3(32769))
ASSERT(1, r_u16)
ASSERT(49, u16_mod_k4(54321))
ASSERT(49, u16_mod_ku4(54321))
ASSERT(49, u16_mod_kg4(54321))
ASSERT(49, r_u16)
ASSERT(1, u16_mod_k4(32769))
ASSERT(1, u16_mod_ku4(32769))
ASSERT(1, u16_mod_kg4(32769))
ASSERT(1, r_u16)
ASSERT(54321, u16_mod_k5(54321))
ASSERT(54321, u16_mod_ku5(54321))
ASSERT(54321, u16_mod_kg5(54321))
ASSERT(54321, r_u16)
ASSERT(32769, u16_mod_k5(32769))
ASSERT(32769, u16_mod_ku5(32769))
ASSERT(32769, u16_mod_kg5(32769))
ASSERT(32769, r_u16)
ASSERT(0, u16_mod_k6(54321))
ASSERT(0, u16_mod_ku6(54321))
ASSERT(0, u16_mod_kg6(54321))
ASSERT(0, r_u16)
ASSERT(0, u16_mod_k6(32769))
ASSERT(0, u16_mod_ku6(32769))
ASSERT(0, u16_mod_kg6(32769))
ASSERT(0, r_u16)
ASSERT(1, u16_mod_k7(54321))
ASSERT(1, u16_mod_ku7(54321))
ASSERT(1, u16_mod_kg7(54321))
ASSERT(1, r_u16)
ASSERT(9, u16_mod_k7(32769))
ASSERT(9, u16_mod_ku7(32769))
ASSERT(9, u16_mod_kg7(32769))
ASSERT(9, r_u16)
ASSERT(321, u16_mod_k8(54321))
ASSERT(321, u16_mod_ku8(54321))
ASSERT(321, u16_mod_kg8(54321))
ASSERT(321, r_u16)
ASSERT(769, u16_mod_k8(32769))
ASSERT(769, u16_mod_ku8(32769))
ASSERT(769, u16_mod_kg8(32769))
ASSERT(769, r_u16)
ASSERT(54321, u16_mod_k9(54321))
ASSERT(54321, u16_mod_ku9(54321))
ASSERT(54321, u16_mod_kg9(54321))
ASSERT(54321, r_u16)
ASSERT(32769, u16_mod_k9(32769))
ASSERT(32769, u16_mod_ku9(32769))
ASSERT(32769, u16_mod_kg9(32769))
ASSERT(32769, r_u16)
ASSERT(0xA5, guard_lo)
ASSERT(0x5A, guard_hi)
