/* 24-bit x *= k, x /= k and x %= k behind a pointer into RAM and into
   program memory, signed and unsigned, with the value used: on every
   path (zero, a shift, a negation, the routine) the value is read back
   through the pointer register, which must hold the address again; a
   remainder also stored into a banked variable. */
short long g_s24, h_s24; short long guard_s24 = 0x5A5A;
/* Declared with rom, so it lives in program memory, yet the asserts assign to it at run time and
   read it back; the target they run on must accept such stores. Its guard has another value than
   the RAM one and is only read, after the last signed call, so a changed value there means some
   store went astray. */
rom short long r_s24; rom short long rguard_s24 = 0x6B6B;
/* Unsigned counterparts of the signed set. g_u24 is the operand reached through q, while h_u24 is
   written directly by name in the functions ending in _h and _rh. */
unsigned short long g_u24, h_u24; unsigned short long guard_u24 = 0x5A5A;
rom unsigned short long r_u24; rom unsigned short long rguard_u24 = 0x6B6B;
/* The + 1 forces the value of the assignment to be used after the store, and it keeps the two
   results apart: the return value must be exactly one more than what is left in *q. Here *q
   becomes 0 and the call returns 1, whatever the operand was. */
short long s24_mul_k0(short long *q) { return (*q *= 0) + 1; }
/* Same expression with q pointing into program memory, so the load and the store both go through a
   rom pointer. Each _r function pairs with the RAM one before it and must give the same numbers. */
short long s24_mul_k0_r(rom short long *q) { return (*q *= 0) + 1; }
/* Multiplying by 1 leaves *q as it was, but the value still has to come back for the + 1: -2345678
   stays in place and -2345677 is returned. */
short long s24_mul_k1(short long *q) { return (*q *= 1) + 1; }
short long s24_mul_k1_r(rom short long *q) { return (*q *= 1) + 1; }
/* A negation: -2345678 becomes 2345678. The result fits for every 24-bit operand except -8388608,
   whose positive counterpart is beyond the largest value, 8388607. */
short long s24_mul_k2(short long *q) { return (*q *= (-1)) + 1; }
short long s24_mul_k2_r(rom short long *q) { return (*q *= (-1)) + 1; }
short long s24_mul_k3(short long *q) { return (*q *= 2) + 1; }
short long s24_mul_k3_r(rom short long *q) { return (*q *= 2) + 1; }
/* A move up by one whole byte, where the top byte drops out. -2345678 is 0xDC3532, so the expected
   result is 0x353200, which is 3486208; the sign changes because bit 23 is now clear. */
short long s24_mul_k4(short long *q) { return (*q *= 256) + 1; }
short long s24_mul_k4_r(rom short long *q) { return (*q *= 256) + 1; }
/* Scaling and negation together. -2345678 * -4 is 9382712, above the signed maximum of 8388607, so
   the asserts expect it reduced by 16777216, giving -7394504. */
short long s24_mul_k5(short long *q) { return (*q *= (-4)) + 1; }
short long s24_mul_k5_r(rom short long *q) { return (*q *= (-4)) + 1; }
/* 10 is not a power of two, so a single shift can't produce it. The full product -23456780 is out
   of range, and adding 16777216 gives the expected -6679564. */
short long s24_mul_k6(short long *q) { return (*q *= 10) + 1; }
short long s24_mul_k6_r(rom short long *q) { return (*q *= 10) + 1; }
/* The k numbers index a separate list of constants for each operator: multiplication starts at 0,
   but division and remainder start at 1, since a zero divisor is undefined. So k2 is -1 for a
   product and 2 for a quotient. */
short long s24_div_k0(short long *q) { return (*q /= 1) + 1; }
short long s24_div_k0_r(rom short long *q) { return (*q /= 1) + 1; }
short long s24_div_k1(short long *q) { return (*q /= (-1)) + 1; }
short long s24_div_k1_r(rom short long *q) { return (*q /= (-1)) + 1; }
/* -2345678 is even, so this quotient is exact: -1172839 is stored and -1172838 returned. */
short long s24_div_k2(short long *q) { return (*q /= 2) + 1; }
short long s24_div_k2_r(rom short long *q) { return (*q /= 2) + 1; }
/* Signed division truncates toward zero. -2345678 / 256 is about -9162.8 and must give -9162; a
   plain arithmetic shift right by 8 would round down to -9163, so a negative operand needs a
   correction. */
short long s24_div_k3(short long *q) { return (*q /= 256) + 1; }
short long s24_div_k3_r(rom short long *q) { return (*q /= 256) + 1; }
/* Truncation and a negative divisor together: -2345678 / -4 is 586419.5, which must become 586419.
   Negating first and then shifting gives this directly, as the negated operand is positive. */
short long s24_div_k4(short long *q) { return (*q /= (-4)) + 1; }
short long s24_div_k4_r(rom short long *q) { return (*q /= (-4)) + 1; }
/* The quotient is -234567, with -8 left over; s24_mod_k5 checks that remainder for the same
   operand. */
short long s24_div_k5(short long *q) { return (*q /= 10) + 1; }
short long s24_div_k5_r(rom short long *q) { return (*q /= 10) + 1; }
/* A remainder by 1 is 0 for any operand, but *q must still be overwritten with that 0; leaving the
   old value there would fail the assert that reads the operand after the call. */
short long s24_mod_k0(short long *q) { return (*q %= 1) + 1; }
short long s24_mod_k0_r(rom short long *q) { return (*q %= 1) + 1; }
/* The remainder goes to two places, *q and then h_s24, and the return value is read from h_s24. A
   remainder that is right in *q but damaged on its way to the named variable therefore shows up in
   the result. */
short long s24_mod_k0_h(short long *q) { h_s24 = (*q %= 1); return h_s24; }
/* The two stores go to different memories here: *q in program memory first, then h_s24, which is
   declared without rom. */
short long s24_mod_k0_rh(rom short long *q) { h_s24 = (*q %= 1); return h_s24; }
/* Also 0 for any operand, as a divisor of -1 leaves nothing over. */
short long s24_mod_k1(short long *q) { return (*q %= (-1)) + 1; }
short long s24_mod_k1_r(rom short long *q) { return (*q %= (-1)) + 1; }
short long s24_mod_k1_h(short long *q) { h_s24 = (*q %= (-1)); return h_s24; }
short long s24_mod_k1_rh(rom short long *q) { h_s24 = (*q %= (-1)); return h_s24; }
short long s24_mod_k2(short long *q) { return (*q %= 2) + 1; }
short long s24_mod_k2_r(rom short long *q) { return (*q %= 2) + 1; }
short long s24_mod_k2_h(short long *q) { h_s24 = (*q %= 2); return h_s24; }
short long s24_mod_k2_rh(rom short long *q) { h_s24 = (*q %= 2); return h_s24; }
/* The remainder takes the sign of the dividend, so masking the low byte isn't enough. The low byte
   of -2345678 is 0x32, or 50, while the expected remainder is 50 - 256 = -206. This agrees with
   the quotient: -9162 * 256 - 206 = -2345678. */
short long s24_mod_k3(short long *q) { return (*q %= 256) + 1; }
short long s24_mod_k3_r(rom short long *q) { return (*q %= 256) + 1; }
short long s24_mod_k3_h(short long *q) { h_s24 = (*q %= 256); return h_s24; }
short long s24_mod_k3_rh(rom short long *q) { h_s24 = (*q %= 256); return h_s24; }
/* The sign of the divisor has no effect on a remainder, so % -4 equals % 4. The result is -2, as
   586419 * -4 - 2 = -2345678; masking with 3 alone would give +2. */
short long s24_mod_k4(short long *q) { return (*q %= (-4)) + 1; }
short long s24_mod_k4_r(rom short long *q) { return (*q %= (-4)) + 1; }
short long s24_mod_k4_h(short long *q) { h_s24 = (*q %= (-4)); return h_s24; }
short long s24_mod_k4_rh(rom short long *q) { h_s24 = (*q %= (-4)); return h_s24; }
short long s24_mod_k5(short long *q) { return (*q %= 10) + 1; }
short long s24_mod_k5_r(rom short long *q) { return (*q %= 10) + 1; }
short long s24_mod_k5_h(short long *q) { h_s24 = (*q %= 10); return h_s24; }
short long s24_mod_k5_rh(rom short long *q) { h_s24 = (*q %= 10); return h_s24; }
/* From here the same operators and constants run on unsigned operands, where results wrap modulo
   16777216 and the negative constants turn into large positive ones. */
unsigned short long u24_mul_k0(unsigned short long *q) { return (*q *= 0) + 1; }
unsigned short long u24_mul_k0_r(rom unsigned short long *q) { return (*q *= 0) + 1; }
unsigned short long u24_mul_k1(unsigned short long *q) { return (*q *= 1) + 1; }
unsigned short long u24_mul_k1_r(rom unsigned short long *q) { return (*q *= 1) + 1; }
/* -1 is converted to the unsigned 24-bit type and becomes 16777215. Multiplying by it still
   amounts to a negation modulo 16777216: 16777216 - 12345678 = 4431538. */
unsigned short long u24_mul_k2(unsigned short long *q) { return (*q *= (-1)) + 1; }
unsigned short long u24_mul_k2_r(rom unsigned short long *q) { return (*q *= (-1)) + 1; }
/* The product 24691356 exceeds 24 bits, so the top bit is lost and 7914140 remains. */
unsigned short long u24_mul_k3(unsigned short long *q) { return (*q *= 2) + 1; }
unsigned short long u24_mul_k3_r(rom unsigned short long *q) { return (*q *= 2) + 1; }
/* 12345678 is 0xBC614E; moving it up one byte drops 0xBC and leaves 0x614E00, which is 6376960. */
unsigned short long u24_mul_k4(unsigned short long *q) { return (*q *= 256) + 1; }
unsigned short long u24_mul_k4_r(rom unsigned short long *q) { return (*q *= 256) + 1; }
/* Works modulo 16777216 as well: -49382712 plus three times 16777216 gives 948936. */
unsigned short long u24_mul_k5(unsigned short long *q) { return (*q *= (-4)) + 1; }
unsigned short long u24_mul_k5_r(rom unsigned short long *q) { return (*q *= (-4)) + 1; }
unsigned short long u24_mul_k6(unsigned short long *q) { return (*q *= 10) + 1; }
unsigned short long u24_mul_k6_r(rom unsigned short long *q) { return (*q *= 10) + 1; }
unsigned short long u24_div_k0(unsigned short long *q) { return (*q /= 1) + 1; }
unsigned short long u24_div_k0_r(rom unsigned short long *q) { return (*q /= 1) + 1; }
/* Unlike the signed version this is no negation. The divisor is 16777215, larger than the operand
   12345678, so the quotient is 0; only an operand of 16777215 would give 1. */
unsigned short long u24_div_k1(unsigned short long *q) { return (*q /= (-1)) + 1; }
unsigned short long u24_div_k1_r(rom unsigned short long *q) { return (*q /= (-1)) + 1; }
unsigned short long u24_div_k2(unsigned short long *q) { return (*q /= 2) + 1; }
unsigned short long u24_div_k2_r(rom unsigned short long *q) { return (*q /= 2) + 1; }
/* With no sign to correct, dropping the low byte is the whole division: 0xBC614E becomes 0xBC61,
   which is 48225. */
unsigned short long u24_div_k3(unsigned short long *q) { return (*q /= 256) + 1; }
unsigned short long u24_div_k3_r(rom unsigned short long *q) { return (*q /= 256) + 1; }
/* The divisor is 16777212 after conversion, not 4, so treating this as a shift by 2 would be
   wrong. For 12345678 the quotient is 0, and the returned value is 1. */
unsigned short long u24_div_k4(unsigned short long *q) { return (*q /= (-4)) + 1; }
unsigned short long u24_div_k4_r(rom unsigned short long *q) { return (*q /= (-4)) + 1; }
unsigned short long u24_div_k5(unsigned short long *q) { return (*q /= 10) + 1; }
unsigned short long u24_div_k5_r(rom unsigned short long *q) { return (*q /= 10) + 1; }
unsigned short long u24_mod_k0(unsigned short long *q) { return (*q %= 1) + 1; }
unsigned short long u24_mod_k0_r(rom unsigned short long *q) { return (*q %= 1) + 1; }
unsigned short long u24_mod_k0_h(unsigned short long *q) { h_u24 = (*q %= 1); return h_u24; }
unsigned short long u24_mod_k0_rh(rom unsigned short long *q) { h_u24 = (*q %= 1); return h_u24; }
/* The remainder by 16777215 is the operand itself unless the operand equals 16777215. So 12345678
   stays in *q, where the signed counterpart leaves 0. */
unsigned short long u24_mod_k1(unsigned short long *q) { return (*q %= (-1)) + 1; }
unsigned short long u24_mod_k1_r(rom unsigned short long *q) { return (*q %= (-1)) + 1; }
unsigned short long u24_mod_k1_h(unsigned short long *q) { h_u24 = (*q %= (-1)); return h_u24; }
unsigned short long u24_mod_k1_rh(rom unsigned short long *q) { h_u24 = (*q %= (-1)); return h_u24; }
unsigned short long u24_mod_k2(unsigned short long *q) { return (*q %= 2) + 1; }
unsigned short long u24_mod_k2_r(rom unsigned short long *q) { return (*q %= 2) + 1; }
unsigned short long u24_mod_k2_h(unsigned short long *q) { h_u24 = (*q %= 2); return h_u24; }
unsigned short long u24_mod_k2_rh(rom unsigned short long *q) { h_u24 = (*q %= 2); return h_u24; }
/* For unsigned operands the remainder is just the low byte: 0x4E, or 78. */
unsigned short long u24_mod_k3(unsigned short long *q) { return (*q %= 256) + 1; }
unsigned short long u24_mod_k3_r(rom unsigned short long *q) { return (*q %= 256) + 1; }
unsigned short long u24_mod_k3_h(unsigned short long *q) { h_u24 = (*q %= 256); return h_u24; }
unsigned short long u24_mod_k3_rh(rom unsigned short long *q) { h_u24 = (*q %= 256); return h_u24; }
/* Again a divisor of 16777212, so 12345678 comes back unchanged; a mask with 3 would give 2. */
unsigned short long u24_mod_k4(unsigned short long *q) { return (*q %= (-4)) + 1; }
unsigned short long u24_mod_k4_r(rom unsigned short long *q) { return (*q %= (-4)) + 1; }
unsigned short long u24_mod_k4_h(unsigned short long *q) { h_u24 = (*q %= (-4)); return h_u24; }
unsigned short long u24_mod_k4_rh(rom unsigned short long *q) { h_u24 = (*q %= (-4)); return h_u24; }
unsigned short long u24_mod_k5(unsigned short long *q) { return (*q %= 10) + 1; }
unsigned short long u24_mod_k5_r(rom unsigned short long *q) { return (*q %= 10) + 1; }
unsigned short long u24_mod_k5_h(unsigned short long *q) { h_u24 = (*q %= 10); return h_u24; }
unsigned short long u24_mod_k5_rh(rom unsigned short long *q) { h_u24 = (*q %= 10); return h_u24; }
/* Each call overwrites its operand, so the left side of the comma sets it again before the call on
   the right. The inner parentheses keep both in one argument. An assert that reads the bare
   variable depends on the call just before it, so the pair must stay together and in order. The _h
   and _rh calls are checked by their return value, and the next call reloads the operand. Each
   guard is tested after the last call of its group, so the order of the groups' ends matters too. */
ASSERT(1, (g_s24 = -2345678, s24_mul_k0(&g_s24)))
ASSERT(0, g_s24)
ASSERT(1, (r_s24 = -2345678, s24_mul_k0_r(&r_s24)))
ASSERT(0, r_s24)
ASSERT(-2345677, (g_s24 = -2345678, s24_mul_k1(&g_s24)))
ASSERT(-2345678, g_s24)
ASSERT(-2345677, (r_s24 = -2345678, s24_mul_k1_r(&r_s24)))
ASSERT(-2345678, r_s24)
ASSERT(2345679, (g_s24 = -2345678, s24_mul_k2(&g_s24)))
ASSERT(2345678, g_s24)
ASSERT(2345679, (r_s24 = -2345678, s24_mul_k2_r(&r_s24)))
ASSERT(2345678, r_s24)
ASSERT(-4691355, (g_s24 = -2345678, s24_mul_k3(&g_s24)))
ASSERT(-4691356, g_s24)
ASSERT(-4691355, (r_s24 = -2345678, s24_mul_k3_r(&r_s24)))
ASSERT(-4691356, r_s24)
ASSERT(3486209, (g_s24 = -2345678, s24_mul_k4(&g_s24)))
ASSERT(3486208, g_s24)
ASSERT(3486209, (r_s24 = -2345678, s24_mul_k4_r(&r_s24)))
ASSERT(3486208, r_s24)
ASSERT(-7394503, (g_s24 = -2345678, s24_mul_k5(&g_s24)))
ASSERT(-7394504, g_s24)
ASSERT(-7394503, (r_s24 = -2345678, s24_mul_k5_r(&r_s24)))
ASSERT(-7394504, r_s24)
ASSERT(-6679563, (g_s24 = -2345678, s24_mul_k6(&g_s24)))
ASSERT(-6679564, g_s24)
ASSERT(-6679563, (r_s24 = -2345678, s24_mul_k6_r(&r_s24)))
ASSERT(-6679564, r_s24)
ASSERT(-2345677, (g_s24 = -2345678, s24_div_k0(&g_s24)))
ASSERT(-2345678, g_s24)
ASSERT(-2345677, (r_s24 = -2345678, s24_div_k0_r(&r_s24)))
ASSERT(-2345678, r_s24)
ASSERT(2345679, (g_s24 = -2345678, s24_div_k1(&g_s24)))
ASSERT(2345678, g_s24)
ASSERT(2345679, (r_s24 = -2345678, s24_div_k1_r(&r_s24)))
ASSERT(2345678, r_s24)
ASSERT(-1172838, (g_s24 = -2345678, s24_div_k2(&g_s24)))
ASSERT(-1172839, g_s24)
ASSERT(-1172838, (r_s24 = -2345678, s24_div_k2_r(&r_s24)))
ASSERT(-1172839, r_s24)
ASSERT(-9161, (g_s24 = -2345678, s24_div_k3(&g_s24)))
ASSERT(-9162, g_s24)
ASSERT(-9161, (r_s24 = -2345678, s24_div_k3_r(&r_s24)))
ASSERT(-9162, r_s24)
ASSERT(586420, (g_s24 = -2345678, s24_div_k4(&g_s24)))
ASSERT(586419, g_s24)
ASSERT(586420, (r_s24 = -2345678, s24_div_k4_r(&r_s24)))
ASSERT(586419, r_s24)
ASSERT(-234566, (g_s24 = -2345678, s24_div_k5(&g_s24)))
ASSERT(-234567, g_s24)
ASSERT(-234566, (r_s24 = -2345678, s24_div_k5_r(&r_s24)))
ASSERT(-234567, r_s24)
ASSERT(0, (g_s24 = -2345678, s24_mod_k0_h(&g_s24)))
ASSERT(0, (r_s24 = -2345678, s24_mod_k0_rh(&r_s24)))
ASSERT(1, (g_s24 = -2345678, s24_mod_k0(&g_s24)))
ASSERT(0, g_s24)
ASSERT(1, (r_s24 = -2345678, s24_mod_k0_r(&r_s24)))
ASSERT(0, r_s24)
ASSERT(0, (g_s24 = -2345678, s24_mod_k1_h(&g_s24)))
ASSERT(0, (r_s24 = -2345678, s24_mod_k1_rh(&r_s24)))
ASSERT(1, (g_s24 = -2345678, s24_mod_k1(&g_s24)))
ASSERT(0, g_s24)
ASSERT(1, (r_s24 = -2345678, s24_mod_k1_r(&r_s24)))
ASSERT(0, r_s24)
ASSERT(0, (g_s24 = -2345678, s24_mod_k2_h(&g_s24)))
ASSERT(0, (r_s24 = -2345678, s24_mod_k2_rh(&r_s24)))
ASSERT(1, (g_s24 = -2345678, s24_mod_k2(&g_s24)))
ASSERT(0, g_s24)
ASSERT(1, (r_s24 = -2345678, s24_mod_k2_r(&r_s24)))
ASSERT(0, r_s24)
ASSERT(-206, (g_s24 = -2345678, s24_mod_k3_h(&g_s24)))
ASSERT(-206, (r_s24 = -2345678, s24_mod_k3_rh(&r_s24)))
ASSERT(-205, (g_s24 = -2345678, s24_mod_k3(&g_s24)))
ASSERT(-206, g_s24)
ASSERT(-205, (r_s24 = -2345678, s24_mod_k3_r(&r_s24)))
ASSERT(-206, r_s24)
ASSERT(-2, (g_s24 = -2345678, s24_mod_k4_h(&g_s24)))
ASSERT(-2, (r_s24 = -2345678, s24_mod_k4_rh(&r_s24)))
ASSERT(-1, (g_s24 = -2345678, s24_mod_k4(&g_s24)))
ASSERT(-2, g_s24)
ASSERT(-1, (r_s24 = -2345678, s24_mod_k4_r(&r_s24)))
ASSERT(-2, r_s24)
ASSERT(-8, (g_s24 = -2345678, s24_mod_k5_h(&g_s24)))
ASSERT(-8, (r_s24 = -2345678, s24_mod_k5_rh(&r_s24)))
ASSERT(-7, (g_s24 = -2345678, s24_mod_k5(&g_s24)))
ASSERT(-8, g_s24)
ASSERT(-7, (r_s24 = -2345678, s24_mod_k5_r(&r_s24)))
ASSERT(-8, r_s24)
ASSERT(0x5A5A, guard_s24)
ASSERT(0x6B6B, rguard_s24)
ASSERT(1, (g_u24 = 12345678, u24_mul_k0(&g_u24)))
ASSERT(0, g_u24)
ASSERT(1, (r_u24 = 12345678, u24_mul_k0_r(&r_u24)))
ASSERT(0, r_u24)
ASSERT(12345679, (g_u24 = 12345678, u24_mul_k1(&g_u24)))
ASSERT(12345678, g_u24)
ASSERT(12345679, (r_u24 = 12345678, u24_mul_k1_r(&r_u24)))
ASSERT(12345678, r_u24)
ASSERT(4431539, (g_u24 = 12345678, u24_mul_k2(&g_u24)))
ASSERT(4431538, g_u24)
ASSERT(4431539, (r_u24 = 12345678, u24_mul_k2_r(&r_u24)))
ASSERT(4431538, r_u24)
ASSERT(7914141, (g_u24 = 12345678, u24_mul_k3(&g_u24)))
ASSERT(7914140, g_u24)
ASSERT(7914141, (r_u24 = 12345678, u24_mul_k3_r(&r_u24)))
ASSERT(7914140, r_u24)
ASSERT(6376961, (g_u24 = 12345678, u24_mul_k4(&g_u24)))
ASSERT(6376960, g_u24)
ASSERT(6376961, (r_u24 = 12345678, u24_mul_k4_r(&r_u24)))
ASSERT(6376960, r_u24)
ASSERT(948937, (g_u24 = 12345678, u24_mul_k5(&g_u24)))
ASSERT(948936, g_u24)
ASSERT(948937, (r_u24 = 12345678, u24_mul_k5_r(&r_u24)))
ASSERT(948936, r_u24)
ASSERT(6016269, (g_u24 = 12345678, u24_mul_k6(&g_u24)))
ASSERT(6016268, g_u24)
ASSERT(6016269, (r_u24 = 12345678, u24_mul_k6_r(&r_u24)))
ASSERT(6016268, r_u24)
ASSERT(12345679, (g_u24 = 12345678, u24_div_k0(&g_u24)))
ASSERT(12345678, g_u24)
ASSERT(12345679, (r_u24 = 12345678, u24_div_k0_r(&r_u24)))
ASSERT(12345678, r_u24)
ASSERT(1, (g_u24 = 12345678, u24_div_k1(&g_u24)))
ASSERT(0, g_u24)
ASSERT(1, (r_u24 = 12345678, u24_div_k1_r(&r_u24)))
ASSERT(0, r_u24)
ASSERT(6172840, (g_u24 = 12345678, u24_div_k2(&g_u24)))
ASSERT(6172839, g_u24)
ASSERT(6172840, (r_u24 = 12345678, u24_div_k2_r(&r_u24)))
ASSERT(6172839, r_u24)
ASSERT(48226, (g_u24 = 12345678, u24_div_k3(&g_u24)))
ASSERT(48225, g_u24)
ASSERT(48226, (r_u24 = 12345678, u24_div_k3_r(&r_u24)))
ASSERT(48225, r_u24)
ASSERT(1, (g_u24 = 12345678, u24_div_k4(&g_u24)))
ASSERT(0, g_u24)
ASSERT(1, (r_u24 = 12345678, u24_div_k4_r(&r_u24)))
ASSERT(0, r_u24)
ASSERT(1234568, (g_u24 = 12345678, u24_div_k5(&g_u24)))
ASSERT(1234567, g_u24)
ASSERT(1234568, (r_u24 = 12345678, u24_div_k5_r(&r_u24)))
ASSERT(1234567, r_u24)
ASSERT(0, (g_u24 = 12345678, u24_mod_k0_h(&g_u24)))
ASSERT(0, (r_u24 = 12345678, u24_mod_k0_rh(&r_u24)))
ASSERT(1, (g_u24 = 12345678, u24_mod_k0(&g_u24)))
ASSERT(0, g_u24)
ASSERT(1, (r_u24 = 12345678, u24_mod_k0_r(&r_u24)))
ASSERT(0, r_u24)
ASSERT(12345678, (g_u24 = 12345678, u24_mod_k1_h(&g_u24)))
ASSERT(12345678, (r_u24 = 12345678, u24_mod_k1_rh(&r_u24)))
ASSERT(12345679, (g_u24 = 12345678, u24_mod_k1(&g_u24)))
ASSERT(12345678, g_u24)
ASSERT(12345679, (r_u24 = 12345678, u24_mod_k1_r(&r_u24)))
ASSERT(12345678, r_u24)
ASSERT(0, (g_u24 = 12345678, u24_mod_k2_h(&g_u24)))
ASSERT(0, (r_u24 = 12345678, u24_mod_k2_rh(&r_u24)))
ASSERT(1, (g_u24 = 12345678, u24_mod_k2(&g_u24)))
ASSERT(0, g_u24)
ASSERT(1, (r_u24 = 12345678, u24_mod_k2_r(&r_u24)))
ASSERT(0, r_u24)
ASSERT(78, (g_u24 = 12345678, u24_mod_k3_h(&g_u24)))
ASSERT(78, (r_u24 = 12345678, u24_mod_k3_rh(&r_u24)))
ASSERT(79, (g_u24 = 12345678, u24_mod_k3(&g_u24)))
ASSERT(78, g_u24)
ASSERT(79, (r_u24 = 12345678, u24_mod_k3_r(&r_u24)))
ASSERT(78, r_u24)
ASSERT(12345678, (g_u24 = 12345678, u24_mod_k4_h(&g_u24)))
ASSERT(12345678, (r_u24 = 12345678, u24_mod_k4_rh(&r_u24)))
ASSERT(12345679, (g_u24 = 12345678, u24_mod_k4(&g_u24)))
ASSERT(12345678, g_u24)
ASSERT(12345679, (r_u24 = 12345678, u24_mod_k4_r(&r_u24)))
ASSERT(12345678, r_u24)
ASSERT(8, (g_u24 = 12345678, u24_mod_k5_h(&g_u24)))
ASSERT(8, (r_u24 = 12345678, u24_mod_k5_rh(&r_u24)))
ASSERT(9, (g_u24 = 12345678, u24_mod_k5(&g_u24)))
ASSERT(8, g_u24)
ASSERT(9, (r_u24 = 12345678, u24_mod_k5_r(&r_u24)))
ASSERT(8, r_u24)
ASSERT(0x5A5A, guard_u24)
ASSERT(0x6B6B, rguard_u24)
