/* 16-bit x *= k, x /= k and x %= k behind a pointer into RAM and into
   program memory, signed and unsigned, with the value used: on every
   path (zero, a shift, a negation, the routine) the value is read back
   through the pointer register, which must hold the address again; a
   remainder also stored into a banked variable. */
int g_s16, h_s16; int guard_s16 = 0x5A5A;
/* The program-memory target gets its own guard. Its value 0x6B6B differs from the 0x5A5A of the
   RAM guard, so the two can't be mistaken for each other when both are checked after the signed
   group. */
rom int r_s16; rom int rguard_s16 = 0x6B6B;
/* The unsigned set mirrors the signed one: g_u16 is the RAM target and h_u16 takes the stored
   remainders. The start value used with it, 54321, is above 32767, so code that treated it as
   signed would give a different quotient or remainder. */
unsigned int g_u16, h_u16; unsigned int guard_u16 = 0x5A5A;
/* r_u16 is seeded again before each call in the assertions, because the call before it has
   overwritten it with a result. */
rom unsigned int r_u16; rom unsigned int rguard_u16 = 0x6B6B;
/* The + 1 makes the returned value differ from the stored one, so the two can be checked apart:
   from -12345 this returns 1 and leaves 0 in *q. Nothing checks q, so the caller must pass a valid
   address. */
int s16_mul_k0(int *q) { return (*q *= 0) + 1; }
/* The rom in the parameter type makes q a pointer into program memory, so it must be given the
   address of a rom object such as r_s16. The arithmetic and the expected numbers are the same as
   for the RAM version. */
int s16_mul_k0_r(rom int *q) { return (*q *= 0) + 1; }
/* Multiplying by 1 leaves *q unchanged, yet the value is still needed for the return: -12345 stays
   in place and -12344 comes back. */
int s16_mul_k1(int *q) { return (*q *= 1) + 1; }
int s16_mul_k1_r(rom int *q) { return (*q *= 1) + 1; }
/* The product is the negation of *q, so -12345 becomes 12345 and 12346 is returned. */
int s16_mul_k2(int *q) { return (*q *= (-1)) + 1; }
int s16_mul_k2_r(rom int *q) { return (*q *= (-1)) + 1; }
int s16_mul_k3(int *q) { return (*q *= 2) + 1; }
int s16_mul_k3_r(rom int *q) { return (*q *= 2) + 1; }
/* A factor of 256 moves the low byte into the high byte and clears the low one. -12345 is 0xCFC7,
   so the result is 0xC700, which reads as -14592. */
int s16_mul_k4(int *q) { return (*q *= 256) + 1; }
int s16_mul_k4_r(rom int *q) { return (*q *= 256) + 1; }
/* A negative power of two needs both a shift and a negation. -12345 * -4 is 49380, which doesn't
   fit a signed 16-bit value and is expected to wrap to 49380 - 65536 = -16156. */
int s16_mul_k5(int *q) { return (*q *= (-4)) + 1; }
int s16_mul_k5_r(rom int *q) { return (*q *= (-4)) + 1; }
/* Ten is not a power of two, so one shift can't give the product. -123450 is expected to wrap by 2
   * 65536 to 7622, and 7623 is returned. */
int s16_mul_k6(int *q) { return (*q *= 10) + 1; }
int s16_mul_k6_r(rom int *q) { return (*q *= 10) + 1; }
int s16_div_k0(int *q) { return (*q /= 1) + 1; }
int s16_div_k0_r(rom int *q) { return (*q /= 1) + 1; }
int s16_div_k1(int *q) { return (*q /= (-1)) + 1; }
int s16_div_k1_r(rom int *q) { return (*q /= (-1)) + 1; }
/* The quotient is cut toward zero, which a plain arithmetic right shift doesn't do for negative
   odd values: -12345 / 2 must be -6172, while the shift alone gives -6173. */
int s16_div_k2(int *q) { return (*q /= 2) + 1; }
int s16_div_k2_r(rom int *q) { return (*q /= 2) + 1; }
/* Taking just the high byte of a negative value would round down: 0xCFC7 has the high byte 0xCF,
   or -49, but the quotient toward zero is -48. */
int s16_div_k3(int *q) { return (*q /= 256) + 1; }
int s16_div_k3_r(rom int *q) { return (*q /= 256) + 1; }
/* Both signs are negative, so the quotient is positive: 12345 / 4 is 3086 with the fraction
   dropped. */
int s16_div_k4(int *q) { return (*q /= (-4)) + 1; }
int s16_div_k4_r(rom int *q) { return (*q /= (-4)) + 1; }
int s16_div_k5(int *q) { return (*q /= 10) + 1; }
int s16_div_k5_r(rom int *q) { return (*q /= 10) + 1; }
/* Any value modulo 1 is 0, so *q becomes 0 and the return is 1 whatever was there before. */
int s16_mod_k0(int *q) { return (*q %= 1) + 1; }
int s16_mod_k0_r(rom int *q) { return (*q %= 1) + 1; }
/* The remainder goes through h_s16 and the return reads that variable, with no + 1. The result is
   therefore the bare remainder, and *q holds it as well. */
int s16_mod_k0_h(int *q) { h_s16 = (*q %= 1); return h_s16; }
int s16_mod_k0_rh(rom int *q) { h_s16 = (*q %= 1); return h_s16; }
/* A divisor of -1 leaves no remainder either, so the expected numbers match those for 1. */
int s16_mod_k1(int *q) { return (*q %= (-1)) + 1; }
int s16_mod_k1_r(rom int *q) { return (*q %= (-1)) + 1; }
int s16_mod_k1_h(int *q) { h_s16 = (*q %= (-1)); return h_s16; }
int s16_mod_k1_rh(rom int *q) { h_s16 = (*q %= (-1)); return h_s16; }
/* The remainder takes the sign of the dividend, so an odd negative value gives -1 and not 1.
   Masking the lowest bit alone would lose that sign. With -12345 the return is 0 and *q is -1. */
int s16_mod_k2(int *q) { return (*q %= 2) + 1; }
int s16_mod_k2_r(rom int *q) { return (*q %= 2) + 1; }
int s16_mod_k2_h(int *q) { h_s16 = (*q %= 2); return h_s16; }
int s16_mod_k2_rh(rom int *q) { h_s16 = (*q %= 2); return h_s16; }
/* The low byte of -12345 is 0xC7, or 199, but the signed remainder is -12345 + 48 * 256 = -57. A
   byte mask is thus not enough when the dividend is negative. */
int s16_mod_k3(int *q) { return (*q %= 256) + 1; }
int s16_mod_k3_r(rom int *q) { return (*q %= 256) + 1; }
int s16_mod_k3_h(int *q) { h_s16 = (*q %= 256); return h_s16; }
int s16_mod_k3_rh(rom int *q) { h_s16 = (*q %= 256); return h_s16; }
/* The sign of the divisor has no effect on the remainder: -12345 - (3086 * -4) is -1, the same as
   for a divisor of 4. */
int s16_mod_k4(int *q) { return (*q %= (-4)) + 1; }
int s16_mod_k4_r(rom int *q) { return (*q %= (-4)) + 1; }
int s16_mod_k4_h(int *q) { h_s16 = (*q %= (-4)); return h_s16; }
int s16_mod_k4_rh(rom int *q) { h_s16 = (*q %= (-4)); return h_s16; }
/* The quotient -1234 accounts for -12340, which leaves -5 in *q and returns -4. */
int s16_mod_k5(int *q) { return (*q %= 10) + 1; }
int s16_mod_k5_r(rom int *q) { return (*q %= 10) + 1; }
int s16_mod_k5_h(int *q) { h_s16 = (*q %= 10); return h_s16; }
int s16_mod_k5_rh(rom int *q) { h_s16 = (*q %= 10); return h_s16; }
/* From here the same constants are applied to unsigned values. Results wrap modulo 65536, and a
   negative constant is first converted to unsigned int, which changes what the divisions and
   remainders yield. */
unsigned int u16_mul_k0(unsigned int *q) { return (*q *= 0) + 1; }
unsigned int u16_mul_k0_r(rom unsigned int *q) { return (*q *= 0) + 1; }
unsigned int u16_mul_k1(unsigned int *q) { return (*q *= 1) + 1; }
unsigned int u16_mul_k1_r(rom unsigned int *q) { return (*q *= 1) + 1; }
/* As an unsigned factor -1 is 65535, and multiplying by it still gives the two's complement
   negation: 65536 - 54321 = 11215. */
unsigned int u16_mul_k2(unsigned int *q) { return (*q *= (-1)) + 1; }
unsigned int u16_mul_k2_r(rom unsigned int *q) { return (*q *= (-1)) + 1; }
unsigned int u16_mul_k3(unsigned int *q) { return (*q *= 2) + 1; }
unsigned int u16_mul_k3_r(rom unsigned int *q) { return (*q *= 2) + 1; }
unsigned int u16_mul_k4(unsigned int *q) { return (*q *= 256) + 1; }
unsigned int u16_mul_k4_r(rom unsigned int *q) { return (*q *= 256) + 1; }
/* The low 16 bits of the product are the same for -4 and for 65532: -217284 + 4 * 65536 = 44860. */
unsigned int u16_mul_k5(unsigned int *q) { return (*q *= (-4)) + 1; }
unsigned int u16_mul_k5_r(rom unsigned int *q) { return (*q *= (-4)) + 1; }
unsigned int u16_mul_k6(unsigned int *q) { return (*q *= 10) + 1; }
unsigned int u16_mul_k6_r(rom unsigned int *q) { return (*q *= 10) + 1; }
unsigned int u16_div_k0(unsigned int *q) { return (*q /= 1) + 1; }
unsigned int u16_div_k0_r(rom unsigned int *q) { return (*q /= 1) + 1; }
/* The divisor becomes 65535, so this is not a negation as in the signed version. The quotient is 1
   for 65535 and 0 for all smaller values, so 54321 gives 0. */
unsigned int u16_div_k1(unsigned int *q) { return (*q /= (-1)) + 1; }
unsigned int u16_div_k1_r(rom unsigned int *q) { return (*q /= (-1)) + 1; }
unsigned int u16_div_k2(unsigned int *q) { return (*q /= 2) + 1; }
unsigned int u16_div_k2_r(rom unsigned int *q) { return (*q /= 2) + 1; }
/* For an unsigned value the quotient is simply the high byte: 54321 is 0xD431, and 0xD4 is 212. */
unsigned int u16_div_k3(unsigned int *q) { return (*q /= 256) + 1; }
unsigned int u16_div_k3_r(rom unsigned int *q) { return (*q /= 256) + 1; }
/* Here -4 means 65532, which is larger than 54321, so the quotient is 0. Shifting right by two and
   negating would be wrong. */
unsigned int u16_div_k4(unsigned int *q) { return (*q /= (-4)) + 1; }
unsigned int u16_div_k4_r(rom unsigned int *q) { return (*q /= (-4)) + 1; }
unsigned int u16_div_k5(unsigned int *q) { return (*q /= 10) + 1; }
unsigned int u16_div_k5_r(rom unsigned int *q) { return (*q /= 10) + 1; }
unsigned int u16_mod_k0(unsigned int *q) { return (*q %= 1) + 1; }
unsigned int u16_mod_k0_r(rom unsigned int *q) { return (*q %= 1) + 1; }
unsigned int u16_mod_k0_h(unsigned int *q) { h_u16 = (*q %= 1); return h_u16; }
unsigned int u16_mod_k0_rh(rom unsigned int *q) { h_u16 = (*q %= 1); return h_u16; }
/* With a divisor of 65535 a smaller dividend is its own remainder, so 54321 stays in *q. The
   signed version gives 0 for the same constant. */
unsigned int u16_mod_k1(unsigned int *q) { return (*q %= (-1)) + 1; }
unsigned int u16_mod_k1_r(rom unsigned int *q) { return (*q %= (-1)) + 1; }
unsigned int u16_mod_k1_h(unsigned int *q) { h_u16 = (*q %= (-1)); return h_u16; }
unsigned int u16_mod_k1_rh(rom unsigned int *q) { h_u16 = (*q %= (-1)); return h_u16; }
unsigned int u16_mod_k2(unsigned int *q) { return (*q %= 2) + 1; }
unsigned int u16_mod_k2_r(rom unsigned int *q) { return (*q %= 2) + 1; }
unsigned int u16_mod_k2_h(unsigned int *q) { h_u16 = (*q %= 2); return h_u16; }
unsigned int u16_mod_k2_rh(rom unsigned int *q) { h_u16 = (*q %= 2); return h_u16; }
/* For unsigned operands the remainder is the low byte alone: 0xD431 leaves 0x31, or 49. */
unsigned int u16_mod_k3(unsigned int *q) { return (*q %= 256) + 1; }
unsigned int u16_mod_k3_r(rom unsigned int *q) { return (*q %= 256) + 1; }
unsigned int u16_mod_k3_h(unsigned int *q) { h_u16 = (*q %= 256); return h_u16; }
unsigned int u16_mod_k3_rh(rom unsigned int *q) { h_u16 = (*q %= 256); return h_u16; }
unsigned int u16_mod_k4(unsigned int *q) { return (*q %= (-4)) + 1; }
unsigned int u16_mod_k4_r(rom unsigned int *q) { return (*q %= (-4)) + 1; }
/* The divisor 65532 is not a power of two, so masking two bits would be wrong here. 54321 is below
   it and reaches h_u16 unchanged. */
unsigned int u16_mod_k4_h(unsigned int *q) { h_u16 = (*q %= (-4)); return h_u16; }
unsigned int u16_mod_k4_rh(rom unsigned int *q) { h_u16 = (*q %= (-4)); return h_u16; }
unsigned int u16_mod_k5(unsigned int *q) { return (*q %= 10) + 1; }
unsigned int u16_mod_k5_r(rom unsigned int *q) { return (*q %= 10) + 1; }
unsigned int u16_mod_k5_h(unsigned int *q) { h_u16 = (*q %= 10); return h_u16; }
unsigned int u16_mod_k5_rh(rom unsigned int *q) { h_u16 = (*q %= 10); return h_u16; }
/* The comma expression seeds the target before the call, so each check stands on its own. The
   check after it reads the target directly and relies on no other call coming between. For
   example, s16_mul_k0 must return 1 and then leave 0 in g_s16. The guards are read after all calls
   of their group. */
ASSERT(1, (g_s16 = -12345, s16_mul_k0(&g_s16)))
ASSERT(0, g_s16)
ASSERT(1, (r_s16 = -12345, s16_mul_k0_r(&r_s16)))
ASSERT(0, r_s16)
ASSERT(-12344, (g_s16 = -12345, s16_mul_k1(&g_s16)))
ASSERT(-12345, g_s16)
ASSERT(-12344, (r_s16 = -12345, s16_mul_k1_r(&r_s16)))
ASSERT(-12345, r_s16)
ASSERT(12346, (g_s16 = -12345, s16_mul_k2(&g_s16)))
ASSERT(12345, g_s16)
ASSERT(12346, (r_s16 = -12345, s16_mul_k2_r(&r_s16)))
ASSERT(12345, r_s16)
ASSERT(-24689, (g_s16 = -12345, s16_mul_k3(&g_s16)))
ASSERT(-24690, g_s16)
ASSERT(-24689, (r_s16 = -12345, s16_mul_k3_r(&r_s16)))
ASSERT(-24690, r_s16)
ASSERT(-14591, (g_s16 = -12345, s16_mul_k4(&g_s16)))
ASSERT(-14592, g_s16)
ASSERT(-14591, (r_s16 = -12345, s16_mul_k4_r(&r_s16)))
ASSERT(-14592, r_s16)
ASSERT(-16155, (g_s16 = -12345, s16_mul_k5(&g_s16)))
ASSERT(-16156, g_s16)
ASSERT(-16155, (r_s16 = -12345, s16_mul_k5_r(&r_s16)))
ASSERT(-16156, r_s16)
ASSERT(7623, (g_s16 = -12345, s16_mul_k6(&g_s16)))
ASSERT(7622, g_s16)
ASSERT(7623, (r_s16 = -12345, s16_mul_k6_r(&r_s16)))
ASSERT(7622, r_s16)
ASSERT(-12344, (g_s16 = -12345, s16_div_k0(&g_s16)))
ASSERT(-12345, g_s16)
ASSERT(-12344, (r_s16 = -12345, s16_div_k0_r(&r_s16)))
ASSERT(-12345, r_s16)
ASSERT(12346, (g_s16 = -12345, s16_div_k1(&g_s16)))
ASSERT(12345, g_s16)
ASSERT(12346, (r_s16 = -12345, s16_div_k1_r(&r_s16)))
ASSERT(12345, r_s16)
ASSERT(-6171, (g_s16 = -12345, s16_div_k2(&g_s16)))
ASSERT(-6172, g_s16)
ASSERT(-6171, (r_s16 = -12345, s16_div_k2_r(&r_s16)))
ASSERT(-6172, r_s16)
ASSERT(-47, (g_s16 = -12345, s16_div_k3(&g_s16)))
ASSERT(-48, g_s16)
ASSERT(-47, (r_s16 = -12345, s16_div_k3_r(&r_s16)))
ASSERT(-48, r_s16)
ASSERT(3087, (g_s16 = -12345, s16_div_k4(&g_s16)))
ASSERT(3086, g_s16)
ASSERT(3087, (r_s16 = -12345, s16_div_k4_r(&r_s16)))
ASSERT(3086, r_s16)
ASSERT(-1233, (g_s16 = -12345, s16_div_k5(&g_s16)))
ASSERT(-1234, g_s16)
ASSERT(-1233, (r_s16 = -12345, s16_div_k5_r(&r_s16)))
ASSERT(-1234, r_s16)
ASSERT(0, (g_s16 = -12345, s16_mod_k0_h(&g_s16)))
ASSERT(0, (r_s16 = -12345, s16_mod_k0_rh(&r_s16)))
ASSERT(1, (g_s16 = -12345, s16_mod_k0(&g_s16)))
ASSERT(0, g_s16)
ASSERT(1, (r_s16 = -12345, s16_mod_k0_r(&r_s16)))
ASSERT(0, r_s16)
ASSERT(0, (g_s16 = -12345, s16_mod_k1_h(&g_s16)))
ASSERT(0, (r_s16 = -12345, s16_mod_k1_rh(&r_s16)))
ASSERT(1, (g_s16 = -12345, s16_mod_k1(&g_s16)))
ASSERT(0, g_s16)
ASSERT(1, (r_s16 = -12345, s16_mod_k1_r(&r_s16)))
ASSERT(0, r_s16)
ASSERT(-1, (g_s16 = -12345, s16_mod_k2_h(&g_s16)))
ASSERT(-1, (r_s16 = -12345, s16_mod_k2_rh(&r_s16)))
ASSERT(0, (g_s16 = -12345, s16_mod_k2(&g_s16)))
ASSERT(-1, g_s16)
ASSERT(0, (r_s16 = -12345, s16_mod_k2_r(&r_s16)))
ASSERT(-1, r_s16)
ASSERT(-57, (g_s16 = -12345, s16_mod_k3_h(&g_s16)))
ASSERT(-57, (r_s16 = -12345, s16_mod_k3_rh(&r_s16)))
ASSERT(-56, (g_s16 = -12345, s16_mod_k3(&g_s16)))
ASSERT(-57, g_s16)
ASSERT(-56, (r_s16 = -12345, s16_mod_k3_r(&r_s16)))
ASSERT(-57, r_s16)
ASSERT(-1, (g_s16 = -12345, s16_mod_k4_h(&g_s16)))
ASSERT(-1, (r_s16 = -12345, s16_mod_k4_rh(&r_s16)))
ASSERT(0, (g_s16 = -12345, s16_mod_k4(&g_s16)))
ASSERT(-1, g_s16)
ASSERT(0, (r_s16 = -12345, s16_mod_k4_r(&r_s16)))
ASSERT(-1, r_s16)
ASSERT(-5, (g_s16 = -12345, s16_mod_k5_h(&g_s16)))
ASSERT(-5, (r_s16 = -12345, s16_mod_k5_rh(&r_s16)))
ASSERT(-4, (g_s16 = -12345, s16_mod_k5(&g_s16)))
ASSERT(-5, g_s16)
ASSERT(-4, (r_s16 = -12345, s16_mod_k5_r(&r_s16)))
ASSERT(-5, r_s16)
ASSERT(0x5A5A, guard_s16)
ASSERT(0x6B6B, rguard_s16)
ASSERT(1, (g_u16 = 54321, u16_mul_k0(&g_u16)))
ASSERT(0, g_u16)
ASSERT(1, (r_u16 = 54321, u16_mul_k0_r(&r_u16)))
ASSERT(0, r_u16)
ASSERT(54322, (g_u16 = 54321, u16_mul_k1(&g_u16)))
ASSERT(54321, g_u16)
ASSERT(54322, (r_u16 = 54321, u16_mul_k1_r(&r_u16)))
ASSERT(54321, r_u16)
ASSERT(11216, (g_u16 = 54321, u16_mul_k2(&g_u16)))
ASSERT(11215, g_u16)
ASSERT(11216, (r_u16 = 54321, u16_mul_k2_r(&r_u16)))
ASSERT(11215, r_u16)
ASSERT(43107, (g_u16 = 54321, u16_mul_k3(&g_u16)))
ASSERT(43106, g_u16)
ASSERT(43107, (r_u16 = 54321, u16_mul_k3_r(&r_u16)))
ASSERT(43106, r_u16)
ASSERT(12545, (g_u16 = 54321, u16_mul_k4(&g_u16)))
ASSERT(12544, g_u16)
ASSERT(12545, (r_u16 = 54321, u16_mul_k4_r(&r_u16)))
ASSERT(12544, r_u16)
ASSERT(44861, (g_u16 = 54321, u16_mul_k5(&g_u16)))
ASSERT(44860, g_u16)
ASSERT(44861, (r_u16 = 54321, u16_mul_k5_r(&r_u16)))
ASSERT(44860, r_u16)
ASSERT(18923, (g_u16 = 54321, u16_mul_k6(&g_u16)))
ASSERT(18922, g_u16)
ASSERT(18923, (r_u16 = 54321, u16_mul_k6_r(&r_u16)))
ASSERT(18922, r_u16)
ASSERT(54322, (g_u16 = 54321, u16_div_k0(&g_u16)))
ASSERT(54321, g_u16)
ASSERT(54322, (r_u16 = 54321, u16_div_k0_r(&r_u16)))
ASSERT(54321, r_u16)
ASSERT(1, (g_u16 = 54321, u16_div_k1(&g_u16)))
ASSERT(0, g_u16)
ASSERT(1, (r_u16 = 54321, u16_div_k1_r(&r_u16)))
ASSERT(0, r_u16)
ASSERT(27161, (g_u16 = 54321, u16_div_k2(&g_u16)))
ASSERT(27160, g_u16)
ASSERT(27161, (r_u16 = 54321, u16_div_k2_r(&r_u16)))
ASSERT(27160, r_u16)
ASSERT(213, (g_u16 = 54321, u16_div_k3(&g_u16)))
ASSERT(212, g_u16)
ASSERT(213, (r_u16 = 54321, u16_div_k3_r(&r_u16)))
ASSERT(212, r_u16)
ASSERT(1, (g_u16 = 54321, u16_div_k4(&g_u16)))
ASSERT(0, g_u16)
ASSERT(1, (r_u16 = 54321, u16_div_k4_r(&r_u16)))
ASSERT(0, r_u16)
ASSERT(5433, (g_u16 = 54321, u16_div_k5(&g_u16)))
ASSERT(5432, g_u16)
ASSERT(5433, (r_u16 = 54321, u16_div_k5_r(&r_u16)))
ASSERT(5432, r_u16)
ASSERT(0, (g_u16 = 54321, u16_mod_k0_h(&g_u16)))
ASSERT(0, (r_u16 = 54321, u16_mod_k0_rh(&r_u16)))
ASSERT(1, (g_u16 = 54321, u16_mod_k0(&g_u16)))
ASSERT(0, g_u16)
ASSERT(1, (r_u16 = 54321, u16_mod_k0_r(&r_u16)))
ASSERT(0, r_u16)
ASSERT(54321, (g_u16 = 54321, u16_mod_k1_h(&g_u16)))
ASSERT(54321, (r_u16 = 54321, u16_mod_k1_rh(&r_u16)))
ASSERT(54322, (g_u16 = 54321, u16_mod_k1(&g_u16)))
ASSERT(54321, g_u16)
ASSERT(54322, (r_u16 = 54321, u16_mod_k1_r(&r_u16)))
ASSERT(54321, r_u16)
ASSERT(1, (g_u16 = 54321, u16_mod_k2_h(&g_u16)))
ASSERT(1, (r_u16 = 54321, u16_mod_k2_rh(&r_u16)))
ASSERT(2, (g_u16 = 54321, u16_mod_k2(&g_u16)))
ASSERT(1, g_u16)
ASSERT(2, (r_u16 = 54321, u16_mod_k2_r(&r_u16)))
ASSERT(1, r_u16)
ASSERT(49, (g_u16 = 54321, u16_mod_k3_h(&g_u16)))
ASSERT(49, (r_u16 = 54321, u16_mod_k3_rh(&r_u16)))
ASSERT(50, (g_u16 = 54321, u16_mod_k3(&g_u16)))
ASSERT(49, g_u16)
ASSERT(50, (r_u16 = 54321, u16_mod_k3_r(&r_u16)))
ASSERT(49, r_u16)
ASSERT(54321, (g_u16 = 54321, u16_mod_k4_h(&g_u16)))
ASSERT(54321, (r_u16 = 54321, u16_mod_k4_rh(&r_u16)))
ASSERT(54322, (g_u16 = 54321, u16_mod_k4(&g_u16)))
ASSERT(54321, g_u16)
ASSERT(54322, (r_u16 = 54321, u16_mod_k4_r(&r_u16)))
ASSERT(54321, r_u16)
ASSERT(1, (g_u16 = 54321, u16_mod_k5_h(&g_u16)))
ASSERT(1, (r_u16 = 54321, u16_mod_k5_rh(&r_u16)))
ASSERT(2, (g_u16 = 54321, u16_mod_k5(&g_u16)))
ASSERT(1, g_u16)
ASSERT(2, (r_u16 = 54321, u16_mod_k5_r(&r_u16)))
ASSERT(1, r_u16)
ASSERT(0x5A5A, guard_u16)
ASSERT(0x6B6B, rguard_u16)
