/* 32-bit x *= k, x /= k and x %= k behind a pointer into RAM and into
   program memory, signed and unsigned, with the value used: on every
   path (zero, a shift, a negation, the routine) the value is read back
   through the pointer register, which must hold the address again; a
   remainder also stored into a banked variable. */
long g_s32, h_s32; long guard_s32 = 0x5A5A;
/* The guards are never assigned here and are compared once, after the last assertion of their own
   signedness. A stray write by one of those cases therefore shows up at the end without telling
   which case made it. The rom pair holds 0x6B6B and the RAM pair 0x5A5A, so a mismatch tells the
   two memories apart. */
rom long r_s32; rom long rguard_s32 = 0x6B6B;
unsigned long g_u32, h_u32; unsigned long guard_u32 = 0x5A5A;
rom unsigned long r_u32; rom unsigned long rguard_u32 = 0x6B6B;
/* The product is written through q first, and the function returns that new value plus one. The
   returned and the stored number thus differ on purpose: here 0 is stored and 1 returned, so a
   result that skipped the final addition would not pass. */
long s32_mul_k0(long *q) { return (*q *= 0) + 1; }
/* The _r form differs from the one above only in the pointer's rom qualifier. Both get the same
   operand and must give the same two numbers, so a failure in just one of them points at the
   memory access and not at the arithmetic. */
long s32_mul_k0_r(rom long *q) { return (*q *= 0) + 1; }
/* Multiplying by 1 leaves *q as it was, yet the value must still be read for the sum: -1987654321
   stays stored and -1987654320 is returned. */
long s32_mul_k1(long *q) { return (*q *= 1) + 1; }
long s32_mul_k1_r(rom long *q) { return (*q *= 1) + 1; }
/* The product is the negated operand, 1987654321. The operand must not be the lowest 32-bit value,
   whose negation does not fit in a signed long. */
long s32_mul_k2(long *q) { return (*q *= (-1)) + 1; }
long s32_mul_k2_r(rom long *q) { return (*q *= (-1)) + 1; }
/* The true product -3975308642 does not fit in 32 bits. The expected result keeps the low 32 bits:
   -3975308642 + 4294967296 = 319658654. The signed multiplications by 2, 256, -4 and 10 all count
   on this wrapping. */
long s32_mul_k3(long *q) { return (*q *= 2) + 1; }
long s32_mul_k3_r(rom long *q) { return (*q *= 2) + 1; }
/* Multiplying by 256 moves every byte up one place and drops the top one: 0x8986CD4F becomes
   0x86CD4F00, which read as signed is -2033365248. */
long s32_mul_k4(long *q) { return (*q *= 256) + 1; }
long s32_mul_k4_r(rom long *q) { return (*q *= 256) + 1; }
/* This needs both a scaling by 4 and a sign change: the true product 7950617284 wraps to
   3655649988, which is -639317308 as a signed long. */
long s32_mul_k5(long *q) { return (*q *= (-4)) + 1; }
long s32_mul_k5_r(rom long *q) { return (*q *= (-4)) + 1; }
/* The factor 10 is no power of two, so one shift cannot form the product. -19876543210 plus five
   times 4294967296 gives 1598293270. */
long s32_mul_k6(long *q) { return (*q *= 10) + 1; }
long s32_mul_k6_r(rom long *q) { return (*q *= 10) + 1; }
long s32_div_k0(long *q) { return (*q /= 1) + 1; }
long s32_div_k0_r(rom long *q) { return (*q /= 1) + 1; }
/* Dividing by -1 must give the same result as multiplying by -1, and it has the same limit: the
   lowest 32-bit value has no quotient that fits. */
long s32_div_k1(long *q) { return (*q /= (-1)) + 1; }
long s32_div_k1_r(rom long *q) { return (*q /= (-1)) + 1; }
/* Signed division truncates toward zero, so the odd operand gives -993827160. An arithmetic shift
   right alone rounds down and would give -993827161, so a negative dividend needs a correction. */
long s32_div_k2(long *q) { return (*q /= 2) + 1; }
long s32_div_k2_r(rom long *q) { return (*q /= 2) + 1; }
/* 7764274 * 256 leaves 177 over, so the quotient is -7764274. The operand is deliberately not a
   multiple of 256 in effect: a bare shift by eight would show up as -7764275. */
long s32_div_k3(long *q) { return (*q /= 256) + 1; }
long s32_div_k3_r(rom long *q) { return (*q /= 256) + 1; }
/* The quotient 496913580.25 is positive because both signs are negative, and truncation drops the
   fraction. Shifting first and negating afterwards without a correction would give 496913581
   instead. */
long s32_div_k4(long *q) { return (*q /= (-4)) + 1; }
long s32_div_k4_r(rom long *q) { return (*q /= (-4)) + 1; }
/* Truncation toward zero gives -198765432, with -1 left over; s32_mod_k5 checks that matching
   remainder. */
long s32_div_k5(long *q) { return (*q /= 10) + 1; }
long s32_div_k5_r(rom long *q) { return (*q /= 10) + 1; }
/* Any whole number divided by 1 leaves nothing, so the result does not depend on the operand, but
   the 0 must still be written to *q. */
long s32_mod_k0(long *q) { return (*q %= 1) + 1; }
long s32_mod_k0_r(rom long *q) { return (*q %= 1) + 1; }
/* The _h form copies the remainder to h_s32 and returns that variable without adding one, so its
   assertion checks the copy. What was left in *q is checked only through the plain form of the
   same divisor. */
long s32_mod_k0_h(long *q) { h_s32 = (*q %= 1); return h_s32; }
/* In the _rh form the value goes between two memories: the remainder is stored back to rom through
   q, while h_s32 is declared without rom. */
long s32_mod_k0_rh(rom long *q) { h_s32 = (*q %= 1); return h_s32; }
long s32_mod_k1(long *q) { return (*q %= (-1)) + 1; }
long s32_mod_k1_r(rom long *q) { return (*q %= (-1)) + 1; }
long s32_mod_k1_h(long *q) { h_s32 = (*q %= (-1)); return h_s32; }
long s32_mod_k1_rh(rom long *q) { h_s32 = (*q %= (-1)); return h_s32; }
/* The remainder takes the sign of the dividend, so the odd negative operand leaves -1 and the
   function returns 0. Masking the lowest bit alone would give 1. */
long s32_mod_k2(long *q) { return (*q %= 2) + 1; }
long s32_mod_k2_r(rom long *q) { return (*q %= 2) + 1; }
long s32_mod_k2_h(long *q) { h_s32 = (*q %= 2); return h_s32; }
long s32_mod_k2_rh(rom long *q) { h_s32 = (*q %= 2); return h_s32; }
/* The low byte of the operand is 0x4F, or 79, but the signed remainder is 79 - 256 = -177. A plain
   mask is right only for dividends that are not negative. */
long s32_mod_k3(long *q) { return (*q %= 256) + 1; }
long s32_mod_k3_r(rom long *q) { return (*q %= 256) + 1; }
long s32_mod_k3_h(long *q) { h_s32 = (*q %= 256); return h_s32; }
long s32_mod_k3_rh(rom long *q) { h_s32 = (*q %= 256); return h_s32; }
/* The sign of the divisor has no influence on the remainder: -1987654321 - (496913580 * -4) = -1,
   just as it would be for a divisor of 4. */
long s32_mod_k4(long *q) { return (*q %= (-4)) + 1; }
long s32_mod_k4_r(rom long *q) { return (*q %= (-4)) + 1; }
long s32_mod_k4_h(long *q) { h_s32 = (*q %= (-4)); return h_s32; }
long s32_mod_k4_rh(rom long *q) { h_s32 = (*q %= (-4)); return h_s32; }
long s32_mod_k5(long *q) { return (*q %= 10) + 1; }
long s32_mod_k5_r(rom long *q) { return (*q %= 10) + 1; }
long s32_mod_k5_h(long *q) { h_s32 = (*q %= 10); return h_s32; }
long s32_mod_k5_rh(rom long *q) { h_s32 = (*q %= 10); return h_s32; }
unsigned long u32_mul_k0(unsigned long *q) { return (*q *= 0) + 1; }
unsigned long u32_mul_k0_r(rom unsigned long *q) { return (*q *= 0) + 1; }
/* The operand 3000000001 has its top bit set. The assertions write such results as the signed
   number with the same 32 bits: 3000000001 - 4294967296 = -1294967295. */
unsigned long u32_mul_k1(unsigned long *q) { return (*q *= 1) + 1; }
unsigned long u32_mul_k1_r(rom unsigned long *q) { return (*q *= 1) + 1; }
/* The constant -1 converts to 4294967295 before the multiplication. Modulo 2^32 this is still a
   negation: 4294967296 - 3000000001 = 1294967295. */
unsigned long u32_mul_k2(unsigned long *q) { return (*q *= (-1)) + 1; }
unsigned long u32_mul_k2_r(rom unsigned long *q) { return (*q *= (-1)) + 1; }
unsigned long u32_mul_k3(unsigned long *q) { return (*q *= 2) + 1; }
unsigned long u32_mul_k3_r(rom unsigned long *q) { return (*q *= 2) + 1; }
/* With 0xB2D05E01 as operand the result is 0xD05E0100, asserted as -799145728. Unsigned overflow
   is defined by the language to wrap like this. */
unsigned long u32_mul_k4(unsigned long *q) { return (*q *= 256) + 1; }
unsigned long u32_mul_k4_r(rom unsigned long *q) { return (*q *= 256) + 1; }
unsigned long u32_mul_k5(unsigned long *q) { return (*q *= (-4)) + 1; }
unsigned long u32_mul_k5_r(rom unsigned long *q) { return (*q *= (-4)) + 1; }
/* 30000000010 minus six times 4294967296 leaves 4230196234, asserted as -64771062. */
unsigned long u32_mul_k6(unsigned long *q) { return (*q *= 10) + 1; }
unsigned long u32_mul_k6_r(rom unsigned long *q) { return (*q *= 10) + 1; }
unsigned long u32_div_k0(unsigned long *q) { return (*q /= 1) + 1; }
unsigned long u32_div_k0_r(rom unsigned long *q) { return (*q /= 1) + 1; }
/* Unlike the signed case this is no negation: the divisor converts to 4294967295, which is larger
   than 3000000001, so the quotient is 0. */
unsigned long u32_div_k1(unsigned long *q) { return (*q /= (-1)) + 1; }
unsigned long u32_div_k1_r(rom unsigned long *q) { return (*q /= (-1)) + 1; }
/* The shift for this quotient has to bring in a zero at the top. Copying the set top bit would
   treat the operand as negative and miss 1500000000. No rounding correction is needed for unsigned
   values. */
unsigned long u32_div_k2(unsigned long *q) { return (*q /= 2) + 1; }
unsigned long u32_div_k2_r(rom unsigned long *q) { return (*q /= 2) + 1; }
unsigned long u32_div_k3(unsigned long *q) { return (*q /= 256) + 1; }
unsigned long u32_div_k3_r(rom unsigned long *q) { return (*q /= 256) + 1; }
/* As an unsigned divisor -4 is 4294967292, not a power of two. It exceeds the operand, so 0 is
   stored and 1 returned. */
unsigned long u32_div_k4(unsigned long *q) { return (*q /= (-4)) + 1; }
unsigned long u32_div_k4_r(rom unsigned long *q) { return (*q /= (-4)) + 1; }
/* The operand must be divided as 3000000001, giving 300000000; taken as signed it would give
   -129496729. */
unsigned long u32_div_k5(unsigned long *q) { return (*q /= 10) + 1; }
unsigned long u32_div_k5_r(rom unsigned long *q) { return (*q /= 10) + 1; }
unsigned long u32_mod_k0(unsigned long *q) { return (*q %= 1) + 1; }
unsigned long u32_mod_k0_r(rom unsigned long *q) { return (*q %= 1) + 1; }
unsigned long u32_mod_k0_h(unsigned long *q) { h_u32 = (*q %= 1); return h_u32; }
unsigned long u32_mod_k0_rh(rom unsigned long *q) { h_u32 = (*q %= 1); return h_u32; }
/* The divisor 4294967295 is larger than the operand, so the remainder is the whole operand. The
   signed counterpart gives 0 for the same constant, so the two must not share a shortcut. */
unsigned long u32_mod_k1(unsigned long *q) { return (*q %= (-1)) + 1; }
unsigned long u32_mod_k1_r(rom unsigned long *q) { return (*q %= (-1)) + 1; }
unsigned long u32_mod_k1_h(unsigned long *q) { h_u32 = (*q %= (-1)); return h_u32; }
unsigned long u32_mod_k1_rh(rom unsigned long *q) { h_u32 = (*q %= (-1)); return h_u32; }
unsigned long u32_mod_k2(unsigned long *q) { return (*q %= 2) + 1; }
unsigned long u32_mod_k2_r(rom unsigned long *q) { return (*q %= 2) + 1; }
unsigned long u32_mod_k2_h(unsigned long *q) { h_u32 = (*q %= 2); return h_u32; }
unsigned long u32_mod_k2_rh(rom unsigned long *q) { h_u32 = (*q %= 2); return h_u32; }
/* For unsigned values the remainder is simply the low byte: 0xB2D05E01 leaves 1, and no sign needs
   restoring. */
unsigned long u32_mod_k3(unsigned long *q) { return (*q %= 256) + 1; }
unsigned long u32_mod_k3_r(rom unsigned long *q) { return (*q %= 256) + 1; }
unsigned long u32_mod_k3_h(unsigned long *q) { h_u32 = (*q %= 256); return h_u32; }
unsigned long u32_mod_k3_rh(rom unsigned long *q) { h_u32 = (*q %= 256); return h_u32; }
/* A mask of the low two bits would give 1 here, which is wrong: the divisor is 4294967292, so
   3000000001 comes back unchanged. */
unsigned long u32_mod_k4(unsigned long *q) { return (*q %= (-4)) + 1; }
unsigned long u32_mod_k4_r(rom unsigned long *q) { return (*q %= (-4)) + 1; }
unsigned long u32_mod_k4_h(unsigned long *q) { h_u32 = (*q %= (-4)); return h_u32; }
unsigned long u32_mod_k4_rh(rom unsigned long *q) { h_u32 = (*q %= (-4)); return h_u32; }
unsigned long u32_mod_k5(unsigned long *q) { return (*q %= 10) + 1; }
unsigned long u32_mod_k5_r(rom unsigned long *q) { return (*q %= 10) + 1; }
unsigned long u32_mod_k5_h(unsigned long *q) { h_u32 = (*q %= 10); return h_u32; }
unsigned long u32_mod_k5_rh(rom unsigned long *q) { h_u32 = (*q %= 10); return h_u32; }
/* The comma operator loads the operand before the call, and this must happen in each such
   assertion because the call overwrites it. The assertion after a plain or _r call reads the
   variable that call left behind, so the pair must stay together and in order: first 1 is
   returned, then 0 is found in g_s32. For remainders the _h and _rh calls come first, and the
   plain calls reload the operand after them. The guard comparisons must stay behind the last call
   of their group. */
ASSERT(1, (g_s32 = -1987654321, s32_mul_k0(&g_s32)))
ASSERT(0, g_s32)
ASSERT(1, (r_s32 = -1987654321, s32_mul_k0_r(&r_s32)))
ASSERT(0, r_s32)
ASSERT(-1987654320, (g_s32 = -1987654321, s32_mul_k1(&g_s32)))
ASSERT(-1987654321, g_s32)
ASSERT(-1987654320, (r_s32 = -1987654321, s32_mul_k1_r(&r_s32)))
ASSERT(-1987654321, r_s32)
ASSERT(1987654322, (g_s32 = -1987654321, s32_mul_k2(&g_s32)))
ASSERT(1987654321, g_s32)
ASSERT(1987654322, (r_s32 = -1987654321, s32_mul_k2_r(&r_s32)))
ASSERT(1987654321, r_s32)
ASSERT(319658655, (g_s32 = -1987654321, s32_mul_k3(&g_s32)))
ASSERT(319658654, g_s32)
ASSERT(319658655, (r_s32 = -1987654321, s32_mul_k3_r(&r_s32)))
ASSERT(319658654, r_s32)
ASSERT(-2033365247, (g_s32 = -1987654321, s32_mul_k4(&g_s32)))
ASSERT(-2033365248, g_s32)
ASSERT(-2033365247, (r_s32 = -1987654321, s32_mul_k4_r(&r_s32)))
ASSERT(-2033365248, r_s32)
ASSERT(-639317307, (g_s32 = -1987654321, s32_mul_k5(&g_s32)))
ASSERT(-639317308, g_s32)
ASSERT(-639317307, (r_s32 = -1987654321, s32_mul_k5_r(&r_s32)))
ASSERT(-639317308, r_s32)
ASSERT(1598293271, (g_s32 = -1987654321, s32_mul_k6(&g_s32)))
ASSERT(1598293270, g_s32)
ASSERT(1598293271, (r_s32 = -1987654321, s32_mul_k6_r(&r_s32)))
ASSERT(1598293270, r_s32)
ASSERT(-1987654320, (g_s32 = -1987654321, s32_div_k0(&g_s32)))
ASSERT(-1987654321, g_s32)
ASSERT(-1987654320, (r_s32 = -1987654321, s32_div_k0_r(&r_s32)))
ASSERT(-1987654321, r_s32)
ASSERT(1987654322, (g_s32 = -1987654321, s32_div_k1(&g_s32)))
ASSERT(1987654321, g_s32)
ASSERT(1987654322, (r_s32 = -1987654321, s32_div_k1_r(&r_s32)))
ASSERT(1987654321, r_s32)
ASSERT(-993827159, (g_s32 = -1987654321, s32_div_k2(&g_s32)))
ASSERT(-993827160, g_s32)
ASSERT(-993827159, (r_s32 = -1987654321, s32_div_k2_r(&r_s32)))
ASSERT(-993827160, r_s32)
ASSERT(-7764273, (g_s32 = -1987654321, s32_div_k3(&g_s32)))
ASSERT(-7764274, g_s32)
ASSERT(-7764273, (r_s32 = -1987654321, s32_div_k3_r(&r_s32)))
ASSERT(-7764274, r_s32)
ASSERT(496913581, (g_s32 = -1987654321, s32_div_k4(&g_s32)))
ASSERT(496913580, g_s32)
ASSERT(496913581, (r_s32 = -1987654321, s32_div_k4_r(&r_s32)))
ASSERT(496913580, r_s32)
ASSERT(-198765431, (g_s32 = -1987654321, s32_div_k5(&g_s32)))
ASSERT(-198765432, g_s32)
ASSERT(-198765431, (r_s32 = -1987654321, s32_div_k5_r(&r_s32)))
ASSERT(-198765432, r_s32)
ASSERT(0, (g_s32 = -1987654321, s32_mod_k0_h(&g_s32)))
ASSERT(0, (r_s32 = -1987654321, s32_mod_k0_rh(&r_s32)))
ASSERT(1, (g_s32 = -1987654321, s32_mod_k0(&g_s32)))
ASSERT(0, g_s32)
ASSERT(1, (r_s32 = -1987654321, s32_mod_k0_r(&r_s32)))
ASSERT(0, r_s32)
ASSERT(0, (g_s32 = -1987654321, s32_mod_k1_h(&g_s32)))
ASSERT(0, (r_s32 = -1987654321, s32_mod_k1_rh(&r_s32)))
ASSERT(1, (g_s32 = -1987654321, s32_mod_k1(&g_s32)))
ASSERT(0, g_s32)
ASSERT(1, (r_s32 = -1987654321, s32_mod_k1_r(&r_s32)))
ASSERT(0, r_s32)
ASSERT(-1, (g_s32 = -1987654321, s32_mod_k2_h(&g_s32)))
ASSERT(-1, (r_s32 = -1987654321, s32_mod_k2_rh(&r_s32)))
ASSERT(0, (g_s32 = -1987654321, s32_mod_k2(&g_s32)))
ASSERT(-1, g_s32)
ASSERT(0, (r_s32 = -1987654321, s32_mod_k2_r(&r_s32)))
ASSERT(-1, r_s32)
ASSERT(-177, (g_s32 = -1987654321, s32_mod_k3_h(&g_s32)))
ASSERT(-177, (r_s32 = -1987654321, s32_mod_k3_rh(&r_s32)))
ASSERT(-176, (g_s32 = -1987654321, s32_mod_k3(&g_s32)))
ASSERT(-177, g_s32)
ASSERT(-176, (r_s32 = -1987654321, s32_mod_k3_r(&r_s32)))
ASSERT(-177, r_s32)
ASSERT(-1, (g_s32 = -1987654321, s32_mod_k4_h(&g_s32)))
ASSERT(-1, (r_s32 = -1987654321, s32_mod_k4_rh(&r_s32)))
ASSERT(0, (g_s32 = -1987654321, s32_mod_k4(&g_s32)))
ASSERT(-1, g_s32)
ASSERT(0, (r_s32 = -1987654321, s32_mod_k4_r(&r_s32)))
ASSERT(-1, r_s32)
ASSERT(-1, (g_s32 = -1987654321, s32_mod_k5_h(&g_s32)))
ASSERT(-1, (r_s32 = -1987654321, s32_mod_k5_rh(&r_s32)))
ASSERT(0, (g_s32 = -1987654321, s32_mod_k5(&g_s32)))
ASSERT(-1, g_s32)
ASSERT(0, (r_s32 = -1987654321, s32_mod_k5_r(&r_s32)))
ASSERT(-1, r_s32)
ASSERT(0x5A5A, guard_s32)
ASSERT(0x6B6B, rguard_s32)
ASSERT(1, (g_u32 = 3000000001, u32_mul_k0(&g_u32)))
ASSERT(0, g_u32)
ASSERT(1, (r_u32 = 3000000001, u32_mul_k0_r(&r_u32)))
ASSERT(0, r_u32)
ASSERT(-1294967294, (g_u32 = 3000000001, u32_mul_k1(&g_u32)))
ASSERT(-1294967295, g_u32)
ASSERT(-1294967294, (r_u32 = 3000000001, u32_mul_k1_r(&r_u32)))
ASSERT(-1294967295, r_u32)
ASSERT(1294967296, (g_u32 = 3000000001, u32_mul_k2(&g_u32)))
ASSERT(1294967295, g_u32)
ASSERT(1294967296, (r_u32 = 3000000001, u32_mul_k2_r(&r_u32)))
ASSERT(1294967295, r_u32)
ASSERT(1705032707, (g_u32 = 3000000001, u32_mul_k3(&g_u32)))
ASSERT(1705032706, g_u32)
ASSERT(1705032707, (r_u32 = 3000000001, u32_mul_k3_r(&r_u32)))
ASSERT(1705032706, r_u32)
ASSERT(-799145727, (g_u32 = 3000000001, u32_mul_k4(&g_u32)))
ASSERT(-799145728, g_u32)
ASSERT(-799145727, (r_u32 = 3000000001, u32_mul_k4_r(&r_u32)))
ASSERT(-799145728, r_u32)
ASSERT(884901885, (g_u32 = 3000000001, u32_mul_k5(&g_u32)))
ASSERT(884901884, g_u32)
ASSERT(884901885, (r_u32 = 3000000001, u32_mul_k5_r(&r_u32)))
ASSERT(884901884, r_u32)
ASSERT(-64771061, (g_u32 = 3000000001, u32_mul_k6(&g_u32)))
ASSERT(-64771062, g_u32)
ASSERT(-64771061, (r_u32 = 3000000001, u32_mul_k6_r(&r_u32)))
ASSERT(-64771062, r_u32)
ASSERT(-1294967294, (g_u32 = 3000000001, u32_div_k0(&g_u32)))
ASSERT(-1294967295, g_u32)
ASSERT(-1294967294, (r_u32 = 3000000001, u32_div_k0_r(&r_u32)))
ASSERT(-1294967295, r_u32)
ASSERT(1, (g_u32 = 3000000001, u32_div_k1(&g_u32)))
ASSERT(0, g_u32)
ASSERT(1, (r_u32 = 3000000001, u32_div_k1_r(&r_u32)))
ASSERT(0, r_u32)
ASSERT(1500000001, (g_u32 = 3000000001, u32_div_k2(&g_u32)))
ASSERT(1500000000, g_u32)
ASSERT(1500000001, (r_u32 = 3000000001, u32_div_k2_r(&r_u32)))
ASSERT(1500000000, r_u32)
ASSERT(11718751, (g_u32 = 3000000001, u32_div_k3(&g_u32)))
ASSERT(11718750, g_u32)
ASSERT(11718751, (r_u32 = 3000000001, u32_div_k3_r(&r_u32)))
ASSERT(11718750, r_u32)
ASSERT(1, (g_u32 = 3000000001, u32_div_k4(&g_u32)))
ASSERT(0, g_u32)
ASSERT(1, (r_u32 = 3000000001, u32_div_k4_r(&r_u32)))
ASSERT(0, r_u32)
ASSERT(300000001, (g_u32 = 3000000001, u32_div_k5(&g_u32)))
ASSERT(300000000, g_u32)
ASSERT(300000001, (r_u32 = 3000000001, u32_div_k5_r(&r_u32)))
ASSERT(300000000, r_u32)
ASSERT(0, (g_u32 = 3000000001, u32_mod_k0_h(&g_u32)))
ASSERT(0, (r_u32 = 3000000001, u32_mod_k0_rh(&r_u32)))
ASSERT(1, (g_u32 = 3000000001, u32_mod_k0(&g_u32)))
ASSERT(0, g_u32)
ASSERT(1, (r_u32 = 3000000001, u32_mod_k0_r(&r_u32)))
ASSERT(0, r_u32)
ASSERT(-1294967295, (g_u32 = 3000000001, u32_mod_k1_h(&g_u32)))
ASSERT(-1294967295, (r_u32 = 3000000001, u32_mod_k1_rh(&r_u32)))
ASSERT(-1294967294, (g_u32 = 3000000001, u32_mod_k1(&g_u32)))
ASSERT(-1294967295, g_u32)
ASSERT(-1294967294, (r_u32 = 3000000001, u32_mod_k1_r(&r_u32)))
ASSERT(-1294967295, r_u32)
ASSERT(1, (g_u32 = 3000000001, u32_mod_k2_h(&g_u32)))
ASSERT(1, (r_u32 = 3000000001, u32_mod_k2_rh(&r_u32)))
ASSERT(2, (g_u32 = 3000000001, u32_mod_k2(&g_u32)))
ASSERT(1, g_u32)
ASSERT(2, (r_u32 = 3000000001, u32_mod_k2_r(&r_u32)))
ASSERT(1, r_u32)
ASSERT(1, (g_u32 = 3000000001, u32_mod_k3_h(&g_u32)))
ASSERT(1, (r_u32 = 3000000001, u32_mod_k3_rh(&r_u32)))
ASSERT(2, (g_u32 = 3000000001, u32_mod_k3(&g_u32)))
ASSERT(1, g_u32)
ASSERT(2, (r_u32 = 3000000001, u32_mod_k3_r(&r_u32)))
ASSERT(1, r_u32)
ASSERT(-1294967295, (g_u32 = 3000000001, u32_mod_k4_h(&g_u32)))
ASSERT(-1294967295, (r_u32 = 3000000001, u32_mod_k4_rh(&r_u32)))
ASSERT(-1294967294, (g_u32 = 3000000001, u32_mod_k4(&g_u32)))
ASSERT(-1294967295, g_u32)
ASSERT(-1294967294, (r_u32 = 3000000001, u32_mod_k4_r(&r_u32)))
ASSERT(-1294967295, r_u32)
ASSERT(1, (g_u32 = 3000000001, u32_mod_k5_h(&g_u32)))
ASSERT(1, (r_u32 = 3000000001, u32_mod_k5_rh(&r_u32)))
ASSERT(2, (g_u32 = 3000000001, u32_mod_k5(&g_u32)))
ASSERT(1, g_u32)
ASSERT(2, (r_u32 = 3000000001, u32_mod_k5_r(&r_u32)))
ASSERT(1, r_u32)
ASSERT(0x5A5A, guard_u32)
ASSERT(0x6B6B, rguard_u32)
