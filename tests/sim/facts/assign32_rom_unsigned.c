/* Unsigned 32-bit compound assignments x op= y for + - & | ^ * / % on a
   variable in program memory: by banked, access-RAM and frame operands
   and by constants (0, 1, -1, powers of two, negative constants,
   0xFFF0), with the value unused and used (also where a routine left
   it); RAM variables combined with the one in program memory; the
   bytes beside it keep their values. */
rom unsigned char guard_lo = 0xA5;
/* The functions assign an argument to it before any arithmetic, so calls do not depend on each
   other. A check of r_u32 alone belongs to the call right above it and has to stay there. */
rom unsigned long r_u32 = 0;
/* Together with guard_lo it brackets the four bytes of r_u32. Both are compared at the very end,
   which lets one pair of checks cover all earlier stores; their initial values and the two final
   checks have to be changed together. */
rom unsigned char guard_hi = 0x5A;
/* Ordinary RAM operand in the default section. In the u32_mod_kg functions it receives the
   remainder, and in the _rg functions it is the left side, so its contents never carry over from
   one test to the next. */
unsigned long g_u32;
#pragma udata access fast
near unsigned long n_u32;
#pragma udata
/* Inputs are 3000000001 = 0xB2D05E01 and 65537 = 0x00010001, and the sum is 0xB2D15E02 =
   3000065538. The check writes it as -1294901758, the same 32 bits seen as a signed number
   (3000065538 - 2^32); other expected values with the top bit set are written this way too. */
unsigned long u32_add_g(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; r_u32 += g_u32; return r_u32; }
unsigned long u32_add_n(unsigned long x, unsigned long y) { n_u32 = y; r_u32 = x; r_u32 += n_u32; return r_u32; }
unsigned long u32_add_f(unsigned long x, unsigned long y) { r_u32 = x; r_u32 += y; return r_u32; }
/* The extra copy into a local makes the compound assignment read a frame slot that is not a
   parameter. */
unsigned long u32_add_l(unsigned long x, unsigned long y) { unsigned long a; a = y; r_u32 = x; r_u32 += a; return r_u32; }
/* The caller gets the assignment's own value; a separate check of r_u32 afterwards covers the
   stored copy. */
unsigned long u32_add_u(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; return r_u32 += g_u32; }
unsigned long u32_add_uf(unsigned long x, unsigned long y) { r_u32 = x; return r_u32 += y; }
unsigned long u32_add_rg(unsigned long x, unsigned long y) { r_u32 = y; g_u32 = x; g_u32 += r_u32; return g_u32; }
/* The sum is built in access RAM while r_u32 supplies the right operand and keeps y. */
unsigned long u32_add_rn(unsigned long x, unsigned long y) { r_u32 = y; n_u32 = x; n_u32 += r_u32; return n_u32; }
unsigned long u32_add_k0(unsigned long x) { r_u32 = x; r_u32 += 1; return r_u32; }
unsigned long u32_add_ku0(unsigned long x) { r_u32 = x; return r_u32 += 1; }
/* Converted to unsigned long, -1 is 0xFFFFFFFF, and adding that modulo 2^32 subtracts one:
   0xB2D05E01 becomes 0xB2D05E00. If only the low bytes were extended, the upper half would come
   out wrong. */
unsigned long u32_add_k1(unsigned long x) { r_u32 = x; r_u32 += -1; return r_u32; }
unsigned long u32_add_ku1(unsigned long x) { r_u32 = x; return r_u32 += -1; }
/* The constant stays 65520 when widened, so the sum is 3000065521, written as -1294901775 in the
   check. */
unsigned long u32_add_k2(unsigned long x) { r_u32 = x; r_u32 += 0xFFF0; return r_u32; }
unsigned long u32_add_ku2(unsigned long x) { r_u32 = x; return r_u32 += 0xFFF0; }
/* 0xB2D05E01 - 0x00010001 = 0xB2CF5E00, so the change is confined to the lowest and third bytes;
   unsigned subtraction would simply wrap if y were larger than x. */
unsigned long u32_sub_g(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; r_u32 -= g_u32; return r_u32; }
unsigned long u32_sub_n(unsigned long x, unsigned long y) { n_u32 = y; r_u32 = x; r_u32 -= n_u32; return r_u32; }
unsigned long u32_sub_f(unsigned long x, unsigned long y) { r_u32 = x; r_u32 -= y; return r_u32; }
unsigned long u32_sub_l(unsigned long x, unsigned long y) { unsigned long a; a = y; r_u32 = x; r_u32 -= a; return r_u32; }
unsigned long u32_sub_u(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; return r_u32 -= g_u32; }
unsigned long u32_sub_uf(unsigned long x, unsigned long y) { r_u32 = x; return r_u32 -= y; }
/* x must be in the RAM variable, as it is the value subtracted from; r_u32 ends up unchanged with
   y in it. */
unsigned long u32_sub_rg(unsigned long x, unsigned long y) { r_u32 = y; g_u32 = x; g_u32 -= r_u32; return g_u32; }
unsigned long u32_sub_rn(unsigned long x, unsigned long y) { r_u32 = y; n_u32 = x; n_u32 -= r_u32; return n_u32; }
unsigned long u32_sub_k0(unsigned long x) { r_u32 = x; r_u32 -= 1; return r_u32; }
unsigned long u32_sub_ku0(unsigned long x) { r_u32 = x; return r_u32 -= 1; }
/* Exercises a borrow through several bytes: 0x01-0xF0 leaves 0x11, 0x5E-0xFF-1 leaves 0x5E, and
   0xD0-1 is 0xCF, giving 0xB2CF5E11. */
unsigned long u32_sub_k1(unsigned long x) { r_u32 = x; r_u32 -= 0xFFF0; return r_u32; }
unsigned long u32_sub_ku1(unsigned long x) { r_u32 = x; return r_u32 -= 0xFFF0; }
/* The inputs share only bit 0, as 0xD0 has its lowest bit clear, so the result is 1 and the other
   three bytes must become 0. */
unsigned long u32_and_g(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; r_u32 &= g_u32; return r_u32; }
unsigned long u32_and_n(unsigned long x, unsigned long y) { n_u32 = y; r_u32 = x; r_u32 &= n_u32; return r_u32; }
unsigned long u32_and_f(unsigned long x, unsigned long y) { r_u32 = x; r_u32 &= y; return r_u32; }
unsigned long u32_and_l(unsigned long x, unsigned long y) { unsigned long a; a = y; r_u32 = x; r_u32 &= a; return r_u32; }
unsigned long u32_and_u(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; return r_u32 &= g_u32; }
unsigned long u32_and_uf(unsigned long x, unsigned long y) { r_u32 = x; return r_u32 &= y; }
unsigned long u32_and_rg(unsigned long x, unsigned long y) { r_u32 = y; g_u32 = x; g_u32 &= r_u32; return g_u32; }
unsigned long u32_and_rn(unsigned long x, unsigned long y) { r_u32 = y; n_u32 = x; n_u32 &= r_u32; return n_u32; }
/* Everything above the low byte is cleared, and the low byte of 0xB2D05E01 is 1. */
unsigned long u32_and_k0(unsigned long x) { r_u32 = x; r_u32 &= 0xFF; return r_u32; }
unsigned long u32_and_ku0(unsigned long x) { r_u32 = x; return r_u32 &= 0xFF; }
/* Keeps bits 4 to 15 only: 0xB2D05E01 gives 0x5E00 = 24064. The upper 16 bits must be cleared, as
   the constant is not negative. */
unsigned long u32_and_k1(unsigned long x) { r_u32 = x; r_u32 &= 0xFFF0; return r_u32; }
unsigned long u32_and_ku1(unsigned long x) { r_u32 = x; return r_u32 &= 0xFFF0; }
/* Bit 16 is the only one added, since bit 0 is already set: 0xB2D15E01 is 3000065537, one less
   than the sum of the same inputs. */
unsigned long u32_or_g(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; r_u32 |= g_u32; return r_u32; }
unsigned long u32_or_n(unsigned long x, unsigned long y) { n_u32 = y; r_u32 = x; r_u32 |= n_u32; return r_u32; }
unsigned long u32_or_f(unsigned long x, unsigned long y) { r_u32 = x; r_u32 |= y; return r_u32; }
unsigned long u32_or_l(unsigned long x, unsigned long y) { unsigned long a; a = y; r_u32 = x; r_u32 |= a; return r_u32; }
unsigned long u32_or_u(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; return r_u32 |= g_u32; }
unsigned long u32_or_uf(unsigned long x, unsigned long y) { r_u32 = x; return r_u32 |= y; }
unsigned long u32_or_rg(unsigned long x, unsigned long y) { r_u32 = y; g_u32 = x; g_u32 |= r_u32; return g_u32; }
unsigned long u32_or_rn(unsigned long x, unsigned long y) { r_u32 = y; n_u32 = x; n_u32 |= r_u32; return n_u32; }
/* Sets bit 15, which 0x5E01 lacks, while bit 0 is set already. The input grows by 32768 to
   0xB2D0DE01, checked as -1294934527. */
unsigned long u32_or_k0(unsigned long x) { r_u32 = x; r_u32 |= 0x8001; return r_u32; }
unsigned long u32_or_ku0(unsigned long x) { r_u32 = x; return r_u32 |= 0x8001; }
/* Bit 0 is set in both operands and cancels, bit 16 is set in one and stays, so the result is
   0xB2D15E00. */
unsigned long u32_xor_g(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; r_u32 ^= g_u32; return r_u32; }
unsigned long u32_xor_n(unsigned long x, unsigned long y) { n_u32 = y; r_u32 = x; r_u32 ^= n_u32; return r_u32; }
unsigned long u32_xor_f(unsigned long x, unsigned long y) { r_u32 = x; r_u32 ^= y; return r_u32; }
unsigned long u32_xor_l(unsigned long x, unsigned long y) { unsigned long a; a = y; r_u32 = x; r_u32 ^= a; return r_u32; }
unsigned long u32_xor_u(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; return r_u32 ^= g_u32; }
unsigned long u32_xor_uf(unsigned long x, unsigned long y) { r_u32 = x; return r_u32 ^= y; }
unsigned long u32_xor_rg(unsigned long x, unsigned long y) { r_u32 = y; g_u32 = x; g_u32 ^= r_u32; return g_u32; }
unsigned long u32_xor_rn(unsigned long x, unsigned long y) { r_u32 = y; n_u32 = x; n_u32 ^= r_u32; return n_u32; }
/* A complement of all 32 bits: 0xB2D05E01 becomes 0x4D2FA1FE = 1294967294. The top bit goes from 1
   to 0, which shows that the constant reached the highest byte. */
unsigned long u32_xor_k0(unsigned long x) { r_u32 = x; r_u32 ^= -1; return r_u32; }
unsigned long u32_xor_ku0(unsigned long x) { r_u32 = x; return r_u32 ^= -1; }
/* The factor 65537 is 65536+1, so the product is x shifted up 16 bits plus x: 0x5E010000 +
   0xB2D05E01 keeps 0x10D15E01 = 282156545 after the carry out of bit 31 is dropped. Unsigned
   arithmetic defines this wrap. */
unsigned long u32_mul_g(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; r_u32 *= g_u32; return r_u32; }
/* Also run with 305419896 (0x12345678) and 4294901760 (0xFFFF0000). That factor acts as -65536
   modulo 2^32, so the result is 0 - 0x56780000 = 0xA9880000, checked as -1450704896. */
unsigned long u32_mul_f(unsigned long x, unsigned long y) { r_u32 = x; r_u32 *= y; return r_u32; }
unsigned long u32_mul_l(unsigned long x, unsigned long y) { unsigned long a; a = y; r_u32 = x; r_u32 *= a; return r_u32; }
unsigned long u32_mul_u(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; return r_u32 *= g_u32; }
unsigned long u32_mul_uf(unsigned long x, unsigned long y) { r_u32 = x; return r_u32 *= y; }
/* Here the product lands in g_u32, and r_u32 is only the multiplier. */
unsigned long u32_mul_rg(unsigned long x, unsigned long y) { r_u32 = y; g_u32 = x; g_u32 *= r_u32; return g_u32; }
unsigned long u32_mul_rn(unsigned long x, unsigned long y) { r_u32 = y; n_u32 = x; n_u32 *= r_u32; return n_u32; }
/* One is added to the value of the assignment, not to r_u32: the product 282156545 stays in
   program memory and 282156546 is returned by way of n_u32. */
unsigned long u32_mul_ua(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; n_u32 = (r_u32 *= g_u32) + 1; return n_u32; }
unsigned long u32_mul_uaf(unsigned long x, unsigned long y) { r_u32 = x; n_u32 = (r_u32 *= y) + 1; return n_u32; }
/* The result is 0 for any input, but the store to r_u32 still has to take place because the return
   reads it back. */
unsigned long u32_mul_k0(unsigned long x) { r_u32 = x; r_u32 *= 0; return r_u32; }
unsigned long u32_mul_ku0(unsigned long x) { r_u32 = x; return r_u32 *= 0; }
/* Leaves the value unchanged; with 3000000001 the top bit is set and must survive, which the check
   shows as -1294967295. */
unsigned long u32_mul_k1(unsigned long x) { r_u32 = x; r_u32 *= 1; return r_u32; }
unsigned long u32_mul_ku1(unsigned long x) { r_u32 = x; return r_u32 *= 1; }
/* Multiplying by 0xFFFFFFFF is the same as negating modulo 2^32: 4294967296 - 3000000001 =
   1294967295. */
unsigned long u32_mul_k2(unsigned long x) { r_u32 = x; r_u32 *= -1; return r_u32; }
unsigned long u32_mul_ku2(unsigned long x) { r_u32 = x; return r_u32 *= -1; }
/* Shifting left by one drops bit 31: 6000000002 - 4294967296 = 1705032706. */
unsigned long u32_mul_k3(unsigned long x) { r_u32 = x; r_u32 *= 2; return r_u32; }
unsigned long u32_mul_ku3(unsigned long x) { r_u32 = x; return r_u32 *= 2; }
/* 12000000004 passes 2^32 twice, which leaves 3410065412 or -884901884 in signed form. */
unsigned long u32_mul_k4(unsigned long x) { r_u32 = x; r_u32 *= 4; return r_u32; }
unsigned long u32_mul_ku4(unsigned long x) { r_u32 = x; return r_u32 *= 4; }
/* A whole-byte move: 0x12345678 becomes 0x34567800 = 878082048, with 0x12 pushed out at the top
   and a zero byte brought in at the bottom. */
unsigned long u32_mul_k5(unsigned long x) { r_u32 = x; r_u32 *= 256; return r_u32; }
unsigned long u32_mul_ku5(unsigned long x) { r_u32 = x; return r_u32 *= 256; }
/* The results are the exact negatives of those from u32_mul_k3 modulo 2^32, for example
   -1705032706 against 1705032706. */
unsigned long u32_mul_k6(unsigned long x) { r_u32 = x; r_u32 *= -2; return r_u32; }
unsigned long u32_mul_ku6(unsigned long x) { r_u32 = x; return r_u32 *= -2; }
/* Can be seen as shifting left by two and then negating: 0x12345678 leads to 1221679584 and then
   -1221679584. */
unsigned long u32_mul_k7(unsigned long x) { r_u32 = x; r_u32 *= -4; return r_u32; }
unsigned long u32_mul_ku7(unsigned long x) { r_u32 = x; return r_u32 *= -4; }
/* 9000000003 wraps twice to 410065411, whereas 305419896*3 = 916259688 fits without wrapping. */
unsigned long u32_mul_k8(unsigned long x) { r_u32 = x; r_u32 *= 3; return r_u32; }
unsigned long u32_mul_ku8(unsigned long x) { r_u32 = x; return r_u32 *= 3; }
/* 30000000010 less 6*2^32 leaves 4230196234, checked as -64771062. The smaller input wraps as a
   signed view only, since 3054198960 still fits in 32 unsigned bits. */
unsigned long u32_mul_k9(unsigned long x) { r_u32 = x; r_u32 *= 10; return r_u32; }
unsigned long u32_mul_ku9(unsigned long x) { r_u32 = x; return r_u32 *= 10; }
/* Since 0xFFF0 is 65536-16, the product is 0x5E010000 - 0x2D05E010 = 0x30FB1FF0 = 821764080. */
unsigned long u32_mul_k10(unsigned long x) { r_u32 = x; r_u32 *= 0xFFF0; return r_u32; }
unsigned long u32_mul_ku10(unsigned long x) { r_u32 = x; return r_u32 *= 0xFFF0; }
/* The dividend counts as 3000000001 although its top bit is set: 45775*65537 = 2999956175 leaves
   43826. A signed division would start from -1294967295 and give a negative quotient. y must not
   be 0. */
unsigned long u32_div_g(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; r_u32 /= g_u32; return r_u32; }
/* With 305419896 / 4294901760 the divisor is the larger number, so the quotient is 0. Reading
   4294901760 as -65536 would give -4660 instead. */
unsigned long u32_div_f(unsigned long x, unsigned long y) { r_u32 = x; r_u32 /= y; return r_u32; }
unsigned long u32_div_l(unsigned long x, unsigned long y) { unsigned long a; a = y; r_u32 = x; r_u32 /= a; return r_u32; }
unsigned long u32_div_u(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; return r_u32 /= g_u32; }
unsigned long u32_div_uf(unsigned long x, unsigned long y) { r_u32 = x; return r_u32 /= y; }
/* The quotient goes to RAM and the divisor stays in r_u32. */
unsigned long u32_div_rg(unsigned long x, unsigned long y) { r_u32 = y; g_u32 = x; g_u32 /= r_u32; return g_u32; }
unsigned long u32_div_rn(unsigned long x, unsigned long y) { r_u32 = y; n_u32 = x; n_u32 /= r_u32; return n_u32; }
/* Even a quotient of 0 has to reach the addition correctly: 305419896 / 4294901760 leaves 0 in
   r_u32 and returns 1. */
unsigned long u32_div_ua(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; n_u32 = (r_u32 /= g_u32) + 1; return n_u32; }
unsigned long u32_div_uaf(unsigned long x, unsigned long y) { r_u32 = x; n_u32 = (r_u32 /= y) + 1; return n_u32; }
unsigned long u32_div_k0(unsigned long x) { r_u32 = x; r_u32 /= 1; return r_u32; }
unsigned long u32_div_ku0(unsigned long x) { r_u32 = x; return r_u32 /= 1; }
/* The divisor converts to 4294967295, so this is no negation: the quotient is 0 for every x except
   4294967295 itself, where it is 1. */
unsigned long u32_div_k1(unsigned long x) { r_u32 = x; r_u32 /= -1; return r_u32; }
unsigned long u32_div_ku1(unsigned long x) { r_u32 = x; return r_u32 /= -1; }
/* The same as a logical right shift by one, with a 0 entering at bit 31: 3000000001 gives
   1500000000. No rounding correction is needed, unlike for negative signed values. */
unsigned long u32_div_k2(unsigned long x) { r_u32 = x; r_u32 /= 2; return r_u32; }
unsigned long u32_div_ku2(unsigned long x) { r_u32 = x; return r_u32 /= 2; }
/* Two logical shifts: 3000000001 gives 750000000. Copying the sign bit down would leave the top
   bits wrongly set. */
unsigned long u32_div_k3(unsigned long x) { r_u32 = x; r_u32 /= 4; return r_u32; }
unsigned long u32_div_ku3(unsigned long x) { r_u32 = x; return r_u32 /= 4; }
/* Moves the bytes down one place with a zero on top: 0xB2D05E01 becomes 0x00B2D05E = 11718750. */
unsigned long u32_div_k4(unsigned long x) { r_u32 = x; r_u32 /= 256; return r_u32; }
unsigned long u32_div_ku4(unsigned long x) { r_u32 = x; return r_u32 /= 256; }
/* The divisor is 4294967292 here, so only the four largest inputs give 1 and both tested values
   give 0. It cannot be treated as a shift followed by a negation. */
unsigned long u32_div_k5(unsigned long x) { r_u32 = x; r_u32 /= -4; return r_u32; }
unsigned long u32_div_ku5(unsigned long x) { r_u32 = x; return r_u32 /= -4; }
/* 3000000001 is one above a multiple of 3, so 1000000000 also checks that the remainder is cut
   off. */
unsigned long u32_div_k6(unsigned long x) { r_u32 = x; r_u32 /= 3; return r_u32; }
unsigned long u32_div_ku6(unsigned long x) { r_u32 = x; return r_u32 /= 3; }
unsigned long u32_div_k7(unsigned long x) { r_u32 = x; r_u32 /= 10; return r_u32; }
unsigned long u32_div_ku7(unsigned long x) { r_u32 = x; return r_u32 /= 10; }
/* 305419896 gives 305419; the discarded 896 is what u32_mod_k8 returns for the same input. */
unsigned long u32_div_k8(unsigned long x) { r_u32 = x; r_u32 /= 1000; return r_u32; }
unsigned long u32_div_ku8(unsigned long x) { r_u32 = x; return r_u32 /= 1000; }
/* Quotient 45787 times 65520 is 2999964240, which leaves 35761, the value expected from
   u32_mod_k9. */
unsigned long u32_div_k9(unsigned long x) { r_u32 = x; r_u32 /= 0xFFF0; return r_u32; }
unsigned long u32_div_ku9(unsigned long x) { r_u32 = x; return r_u32 /= 0xFFF0; }
/* Works on the unsigned value: 3000000001 - 45775*65537 = 43826. The result is below the divisor
   and can never be negative; a divisor of 0 is not allowed. */
unsigned long u32_mod_g(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; r_u32 %= g_u32; return r_u32; }
/* When the divisor is larger than the dividend, the dividend itself is the remainder, so 305419896
   % 4294901760 returns 305419896 in full, with all four bytes in use. */
unsigned long u32_mod_f(unsigned long x, unsigned long y) { r_u32 = x; r_u32 %= y; return r_u32; }
unsigned long u32_mod_l(unsigned long x, unsigned long y) { unsigned long a; a = y; r_u32 = x; r_u32 %= a; return r_u32; }
unsigned long u32_mod_u(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; return r_u32 %= g_u32; }
unsigned long u32_mod_uf(unsigned long x, unsigned long y) { r_u32 = x; return r_u32 %= y; }
/* The remainder replaces x in g_u32, while r_u32 keeps the divisor; a check of r_u32 after this
   call would see y. */
unsigned long u32_mod_rg(unsigned long x, unsigned long y) { r_u32 = y; g_u32 = x; g_u32 %= r_u32; return g_u32; }
unsigned long u32_mod_rn(unsigned long x, unsigned long y) { r_u32 = y; n_u32 = x; n_u32 %= r_u32; return n_u32; }
/* For 305419896 and 4294901760 the untouched dividend goes into the addition, so 305419897 is
   returned. */
unsigned long u32_mod_ua(unsigned long x, unsigned long y) { g_u32 = y; r_u32 = x; n_u32 = (r_u32 %= g_u32) + 1; return n_u32; }
unsigned long u32_mod_uaf(unsigned long x, unsigned long y) { r_u32 = x; n_u32 = (r_u32 %= y) + 1; return n_u32; }
/* No remainder is possible, so 0 is stored whatever the input. */
unsigned long u32_mod_k0(unsigned long x) { r_u32 = x; r_u32 %= 1; return r_u32; }
unsigned long u32_mod_ku0(unsigned long x) { r_u32 = x; return r_u32 %= 1; }
/* Passes the assignment's value on to g_u32 and returns that copy, which leaves the following bare
   check of r_u32 to confirm the stored value independently. */
unsigned long u32_mod_kg0(unsigned long x) { r_u32 = x; g_u32 = (r_u32 %= 1); return g_u32; }
/* With the divisor at 4294967295, x comes back unchanged unless it equals that number, in which
   case the result is 0. The signed counterpart gives 0 for every input tested. */
unsigned long u32_mod_k1(unsigned long x) { r_u32 = x; r_u32 %= -1; return r_u32; }
unsigned long u32_mod_ku1(unsigned long x) { r_u32 = x; return r_u32 %= -1; }
unsigned long u32_mod_kg1(unsigned long x) { r_u32 = x; g_u32 = (r_u32 %= -1); return g_u32; }
/* Only bit 0 is kept, 1 for 0xB2D05E01 and 0 for 0x12345678; no sign adjustment applies. */
unsigned long u32_mod_k2(unsigned long x) { r_u32 = x; r_u32 %= 2; return r_u32; }
unsigned long u32_mod_ku2(unsigned long x) { r_u32 = x; return r_u32 %= 2; }
unsigned long u32_mod_kg2(unsigned long x) { r_u32 = x; g_u32 = (r_u32 %= 2); return g_u32; }
/* A mask with 3 gives the result, and the upper 30 bits of r_u32 have to be cleared. */
unsigned long u32_mod_k3(unsigned long x) { r_u32 = x; r_u32 %= 4; return r_u32; }
unsigned long u32_mod_ku3(unsigned long x) { r_u32 = x; return r_u32 %= 4; }
unsigned long u32_mod_kg3(unsigned long x) { r_u32 = x; g_u32 = (r_u32 %= 4); return g_u32; }
/* The remainder is simply the low byte: 0x12345678 gives 0x78 = 120. */
unsigned long u32_mod_k4(unsigned long x) { r_u32 = x; r_u32 %= 256; return r_u32; }
unsigned long u32_mod_ku4(unsigned long x) { r_u32 = x; return r_u32 %= 256; }
unsigned long u32_mod_kg4(unsigned long x) { r_u32 = x; g_u32 = (r_u32 %= 256); return g_u32; }
/* As the divisor is 4294967292, smaller inputs pass through unchanged. Masking with 3, which suits
   a divisor of +4, would return 1 for 3000000001 instead of the expected number. */
unsigned long u32_mod_k5(unsigned long x) { r_u32 = x; r_u32 %= -4; return r_u32; }
unsigned long u32_mod_ku5(unsigned long x) { r_u32 = x; return r_u32 %= -4; }
unsigned long u32_mod_kg5(unsigned long x) { r_u32 = x; g_u32 = (r_u32 %= -4); return g_u32; }
/* 305419896 is a multiple of 3 and yields 0, while 3000000001 yields 1, so both an even and an
   uneven division are covered. */
unsigned long u32_mod_k6(unsigned long x) { r_u32 = x; r_u32 %= 3; return r_u32; }
unsigned long u32_mod_ku6(unsigned long x) { r_u32 = x; return r_u32 %= 3; }
unsigned long u32_mod_kg6(unsigned long x) { r_u32 = x; g_u32 = (r_u32 %= 3); return g_u32; }
/* Gives the last decimal digit of the unsigned value, 1 and 6. The digit must come from
   3000000001, not from its signed reading. */
unsigned long u32_mod_k7(unsigned long x) { r_u32 = x; r_u32 %= 10; return r_u32; }
unsigned long u32_mod_ku7(unsigned long x) { r_u32 = x; return r_u32 %= 10; }
unsigned long u32_mod_kg7(unsigned long x) { r_u32 = x; g_u32 = (r_u32 %= 10); return g_u32; }
/* Returns the last three decimal digits: 1 for 3000000001 and 896 for 305419896. */
unsigned long u32_mod_k8(unsigned long x) { r_u32 = x; r_u32 %= 1000; return r_u32; }
unsigned long u32_mod_ku8(unsigned long x) { r_u32 = x; return r_u32 %= 1000; }
unsigned long u32_mod_kg8(unsigned long x) { r_u32 = x; g_u32 = (r_u32 %= 1000); return g_u32; }
/* 305419896 - 4661*65520 = 31176. The other input leaves 35761, which has bit 15 set and must not
   be sign-extended when it is widened to 32 bits. */
unsigned long u32_mod_k9(unsigned long x) { r_u32 = x; r_u32 %= 0xFFF0; return r_u32; }
unsigned long u32_mod_ku9(unsigned long x) { r_u32 = x; return r_u32 %= 0xFFF0; }
/* The remainder is copied to g_u32 before the return. Its last call leaves 31176 in r_u32, which
   the final bare check reads before the guard bytes are compared. */
unsigned long u32_mod_kg9(unsigned long x) { r_u32 = x; g_u32 = (r_u32 %= 0xFFF0); return g_u32; }
ASSERT(-1294901758, u32_add_g(3000000001, 65537))
ASSERT(-1294901758, u32_add_n(3000000001, 65537))
ASSERT(-1294901758, u32_add_f(3000000001, 65537))
ASSERT(-1294901758, u32_add_l(3000000001, 65537))
ASSERT(-1294901758, u32_add_u(3000000001, 65537))
ASSERT(-1294901758, r_u32)
ASSERT(-1294901758, u32_add_uf(3000000001, 65537))
ASSERT(-1294901758, u32_add_rg(3000000001, 65537))
ASSERT(-1294901758, u32_add_rn(3000000001, 65537))
ASSERT(-1294967294, u32_add_k0(3000000001))
ASSERT(-1294967294, u32_add_ku0(3000000001))
ASSERT(-1294967296, u32_add_k1(3000000001))
ASSERT(-1294967296, u32_add_ku1(3000000001))
ASSERT(-1294901775, u32_add_k2(3000000001))
ASSERT(-1294901775, u32_add_ku2(3000000001))
ASSERT(-1295032832, u32_sub_g(3000000001, 65537))
ASSERT(-1295032832, u32_sub_n(3000000001, 65537))
ASSERT(-1295032832, u32_sub_f(3000000001, 65537))
ASSERT(-1295032832, u32_sub_l(3000000001, 65537))
ASSERT(-1295032832, u32_sub_u(3000000001, 65537))
ASSERT(-1295032832, r_u32)
ASSERT(-1295032832, u32_sub_uf(3000000001, 65537))
ASSERT(-1295032832, u32_sub_rg(3000000001, 65537))
ASSERT(-1295032832, u32_sub_rn(3000000001, 65537))
ASSERT(-1294967296, u32_sub_k0(3000000001))
ASSERT(-1294967296, u32_sub_ku0(3000000001))
ASSERT(-1295032815, u32_sub_k1(3000000001))
ASSERT(-1295032815, u32_sub_ku1(3000000001))
ASSERT(1, u32_and_g(3000000001, 65537))
ASSERT(1, u32_and_n(3000000001, 65537))
ASSERT(1, u32_and_f(3000000001, 65537))
ASSERT(1, u32_and_l(3000000001, 65537))
ASSERT(1, u32_and_u(3000000001, 65537))
ASSERT(1, r_u32)
ASSERT(1, u32_and_uf(3000000001, 65537))
ASSERT(1, u32_and_rg(3000000001, 65537))
ASSERT(1, u32_and_rn(3000000001, 65537))
ASSERT(1, u32_and_k0(3000000001))
ASSERT(1, u32_and_ku0(3000000001))
ASSERT(24064, u32_and_k1(3000000001))
ASSERT(24064, u32_and_ku1(3000000001))
ASSERT(-1294901759, u32_or_g(3000000001, 65537))
ASSERT(-1294901759, u32_or_n(3000000001, 65537))
ASSERT(-1294901759, u32_or_f(3000000001, 65537))
ASSERT(-1294901759, u32_or_l(3000000001, 65537))
ASSERT(-1294901759, u32_or_u(3000000001, 65537))
ASSERT(-1294901759, r_u32)
ASSERT(-1294901759, u32_or_uf(3000000001, 65537))
ASSERT(-1294901759, u32_or_rg(3000000001, 65537))
ASSERT(-1294901759, u32_or_rn(3000000001, 65537))
ASSERT(-1294934527, u32_or_k0(3000000001))
ASSERT(-1294934527, u32_or_ku0(3000000001))
ASSERT(-1294901760, u32_xor_g(3000000001, 65537))
ASSERT(-1294901760, u32_xor_n(3000000001, 65537))
ASSERT(-1294901760, u32_xor_f(3000000001, 65537))
ASSERT(-1294901760, u32_xor_l(3000000001, 65537))
ASSERT(-1294901760, u32_xor_u(3000000001, 65537))
ASSERT(-1294901760, r_u32)
ASSERT(-1294901760, u32_xor_uf(3000000001, 65537))
ASSERT(-1294901760, u32_xor_rg(3000000001, 65537))
ASSERT(-1294901760, u32_xor_rn(3000000001, 65537))
ASSERT(1294967294, u32_xor_k0(3000000001))
ASSERT(1294967294, u32_xor_ku0(3000000001))
ASSERT(282156545, u32_mul_g(3000000001, 65537))
ASSERT(282156545, u32_mul_f(3000000001, 65537))
ASSERT(282156545, u32_mul_l(3000000001, 65537))
ASSERT(282156545, u32_mul_u(3000000001, 65537))
ASSERT(282156545, r_u32)
ASSERT(282156545, u32_mul_uf(3000000001, 65537))
ASSERT(282156545, u32_mul_rg(3000000001, 65537))
ASSERT(282156545, u32_mul_rn(3000000001, 65537))
ASSERT(282156546, u32_mul_ua(3000000001, 65537))
ASSERT(282156546, u32_mul_uaf(3000000001, 65537))
ASSERT(-1450704896, u32_mul_g(305419896, 4294901760))
ASSERT(-1450704896, u32_mul_f(305419896, 4294901760))
ASSERT(-1450704896, u32_mul_l(305419896, 4294901760))
ASSERT(-1450704896, u32_mul_u(305419896, 4294901760))
ASSERT(-1450704896, r_u32)
ASSERT(-1450704896, u32_mul_uf(305419896, 4294901760))
ASSERT(-1450704896, u32_mul_rg(305419896, 4294901760))
ASSERT(-1450704896, u32_mul_rn(305419896, 4294901760))
ASSERT(-1450704895, u32_mul_ua(305419896, 4294901760))
ASSERT(-1450704895, u32_mul_uaf(305419896, 4294901760))
ASSERT(0, u32_mul_k0(3000000001))
ASSERT(0, u32_mul_ku0(3000000001))
ASSERT(0, u32_mul_k0(305419896))
ASSERT(0, u32_mul_ku0(305419896))
ASSERT(-1294967295, u32_mul_k1(3000000001))
ASSERT(-1294967295, u32_mul_ku1(3000000001))
ASSERT(305419896, u32_mul_k1(305419896))
ASSERT(305419896, u32_mul_ku1(305419896))
ASSERT(1294967295, u32_mul_k2(3000000001))
ASSERT(1294967295, u32_mul_ku2(3000000001))
ASSERT(-305419896, u32_mul_k2(305419896))
ASSERT(-305419896, u32_mul_ku2(305419896))
ASSERT(1705032706, u32_mul_k3(3000000001))
ASSERT(1705032706, u32_mul_ku3(3000000001))
ASSERT(610839792, u32_mul_k3(305419896))
ASSERT(610839792, u32_mul_ku3(305419896))
ASSERT(-884901884, u32_mul_k4(3000000001))
ASSERT(-884901884, u32_mul_ku4(3000000001))
ASSERT(1221679584, u32_mul_k4(305419896))
ASSERT(1221679584, u32_mul_ku4(305419896))
ASSERT(-799145728, u32_mul_k5(3000000001))
ASSERT(-799145728, u32_mul_ku5(3000000001))
ASSERT(878082048, u32_mul_k5(305419896))
ASSERT(878082048, u32_mul_ku5(305419896))
ASSERT(-1705032706, u32_mul_k6(3000000001))
ASSERT(-1705032706, u32_mul_ku6(3000000001))
ASSERT(-610839792, u32_mul_k6(305419896))
ASSERT(-610839792, u32_mul_ku6(305419896))
ASSERT(884901884, u32_mul_k7(3000000001))
ASSERT(884901884, u32_mul_ku7(3000000001))
ASSERT(-1221679584, u32_mul_k7(305419896))
ASSERT(-1221679584, u32_mul_ku7(305419896))
ASSERT(410065411, u32_mul_k8(3000000001))
ASSERT(410065411, u32_mul_ku8(3000000001))
ASSERT(916259688, u32_mul_k8(305419896))
ASSERT(916259688, u32_mul_ku8(305419896))
ASSERT(-64771062, u32_mul_k9(3000000001))
ASSERT(-64771062, u32_mul_ku9(3000000001))
ASSERT(-1240768336, u32_mul_k9(305419896))
ASSERT(-1240768336, u32_mul_ku9(305419896))
ASSERT(821764080, u32_mul_k10(3000000001))
ASSERT(821764080, u32_mul_ku10(3000000001))
ASSERT(858953856, u32_mul_k10(305419896))
ASSERT(858953856, u32_mul_ku10(305419896))
ASSERT(45775, u32_div_g(3000000001, 65537))
ASSERT(45775, u32_div_f(3000000001, 65537))
ASSERT(45775, u32_div_l(3000000001, 65537))
ASSERT(45775, u32_div_u(3000000001, 65537))
ASSERT(45775, r_u32)
ASSERT(45775, u32_div_uf(3000000001, 65537))
ASSERT(45775, u32_div_rg(3000000001, 65537))
ASSERT(45775, u32_div_rn(3000000001, 65537))
ASSERT(45776, u32_div_ua(3000000001, 65537))
ASSERT(45776, u32_div_uaf(3000000001, 65537))
ASSERT(0, u32_div_g(305419896, 4294901760))
ASSERT(0, u32_div_f(305419896, 4294901760))
ASSERT(0, u32_div_l(305419896, 4294901760))
ASSERT(0, u32_div_u(305419896, 4294901760))
ASSERT(0, r_u32)
ASSERT(0, u32_div_uf(305419896, 4294901760))
ASSERT(0, u32_div_rg(305419896, 4294901760))
ASSERT(0, u32_div_rn(305419896, 4294901760))
ASSERT(1, u32_div_ua(305419896, 4294901760))
ASSERT(1, u32_div_uaf(305419896, 4294901760))
ASSERT(-1294967295, u32_div_k0(3000000001))
ASSERT(-1294967295, u32_div_ku0(3000000001))
ASSERT(305419896, u32_div_k0(305419896))
ASSERT(305419896, u32_div_ku0(305419896))
ASSERT(0, u32_div_k1(3000000001))
ASSERT(0, u32_div_ku1(3000000001))
ASSERT(0, u32_div_k1(305419896))
ASSERT(0, u32_div_ku1(305419896))
ASSERT(1500000000, u32_div_k2(3000000001))
ASSERT(1500000000, u32_div_ku2(3000000001))
ASSERT(152709948, u32_div_k2(305419896))
ASSERT(152709948, u32_div_ku2(305419896))
ASSERT(750000000, u32_div_k3(3000000001))
ASSERT(750000000, u32_div_ku3(3000000001))
ASSERT(76354974, u32_div_k3(305419896))
ASSERT(76354974, u32_div_ku3(305419896))
ASSERT(11718750, u32_div_k4(3000000001))
ASSERT(11718750, u32_div_ku4(3000000001))
ASSERT(1193046, u32_div_k4(305419896))
ASSERT(1193046, u32_div_ku4(305419896))
ASSERT(0, u32_div_k5(3000000001))
ASSERT(0, u32_div_ku5(3000000001))
ASSERT(0, u32_div_k5(305419896))
ASSERT(0, u32_div_ku5(305419896))
ASSERT(1000000000, u32_div_k6(3000000001))
ASSERT(1000000000, u32_div_ku6(3000000001))
ASSERT(101806632, u32_div_k6(305419896))
ASSERT(101806632, u32_div_ku6(305419896))
ASSERT(300000000, u32_div_k7(3000000001))
ASSERT(300000000, u32_div_ku7(3000000001))
ASSERT(30541989, u32_div_k7(305419896))
ASSERT(30541989, u32_div_ku7(305419896))
ASSERT(3000000, u32_div_k8(3000000001))
ASSERT(3000000, u32_div_ku8(3000000001))
ASSERT(305419, u32_div_k8(305419896))
ASSERT(305419, u32_div_ku8(305419896))
ASSERT(45787, u32_div_k9(3000000001))
ASSERT(45787, u32_div_ku9(3000000001))
ASSERT(4661, u32_div_k9(305419896))
ASSERT(4661, u32_div_ku9(305419896))
ASSERT(43826, u32_mod_g(3000000001, 65537))
ASSERT(43826, u32_mod_f(3000000001, 65537))
ASSERT(43826, u32_mod_l(3000000001, 65537))
ASSERT(43826, u32_mod_u(3000000001, 65537))
ASSERT(43826, r_u32)
ASSERT(43826, u32_mod_uf(3000000001, 65537))
ASSERT(43826, u32_mod_rg(3000000001, 65537))
ASSERT(43826, u32_mod_rn(3000000001, 65537))
ASSERT(43827, u32_mod_ua(3000000001, 65537))
ASSERT(43827, u32_mod_uaf(3000000001, 65537))
ASSERT(305419896, u32_mod_g(305419896, 4294901760))
ASSERT(305419896, u32_mod_f(305419896, 4294901760))
ASSERT(305419896, u32_mod_l(305419896, 4294901760))
ASSERT(305419896, u32_mod_u(305419896, 4294901760))
ASSERT(305419896, r_u32)
ASSERT(305419896, u32_mod_uf(305419896, 4294901760))
ASSERT(305419896, u32_mod_rg(305419896, 4294901760))
ASSERT(305419896, u32_mod_rn(305419896, 4294901760))
ASSERT(305419897, u32_mod_ua(305419896, 4294901760))
ASSERT(305419897, u32_mod_uaf(305419896, 4294901760))
ASSERT(0, u32_mod_k0(3000000001))
ASSERT(0, u32_mod_ku0(3000000001))
ASSERT(0, u32_mod_kg0(3000000001))
ASSERT(0, r_u32)
ASSERT(0, u32_mod_k0(305419896))
ASSERT(0, u32_mod_ku0(305419896))
ASSERT(0, u32_mod_kg0(305419896))
ASSERT(0, r_u32)
ASSERT(-1294967295, u32_mod_k1(3000000001))
ASSERT(-1294967295, u32_mod_ku1(3000000001))
ASSERT(-1294967295, u32_mod_kg1(3000000001))
ASSERT(-1294967295, r_u32)
ASSERT(305419896, u32_mod_k1(305419896))
ASSERT(305419896, u32_mod_ku1(305419896))
ASSERT(305419896, u32_mod_kg1(305419896))
ASSERT(305419896, r_u32)
ASSERT(1, u32_mod_k2(3000000001))
ASSERT(1, u32_mod_ku2(3000000001))
ASSERT(1, u32_mod_kg2(3000000001))
ASSERT(1, r_u32)
ASSERT(0, u32_mod_k2(305419896))
ASSERT(0, u32_mod_ku2(305419896))
ASSERT(0, u32_mod_kg2(305419896))
ASSERT(0, r_u32)
ASSERT(1, u32_mod_k3(3000000001))
ASSERT(1, u32_mod_ku3(3000000001))
ASSERT(1, u32_mod_kg3(3000000001))
ASSERT(1, r_u32)
ASSERT(0, u32_mod_k3(305419896))
ASSERT(0, u32_mod_ku3(305419896))
ASSERT(0, u32_mod_kg3(305419896))
ASSERT(0, r_u32)
ASSERT(1, u32_mod_k4(3000000001))
ASSERT(1, u32_mod_ku4(3000000001))
ASSERT(1, u32_mod_kg4(3000000001))
ASSERT(1, r_u32)
ASSERT(120, u32_mod_k4(305419896))
ASSERT(120, u32_mod_ku4(305419896))
ASSERT(120, u32_mod_kg4(305419896))
ASSERT(120, r_u32)
ASSERT(-1294967295, u32_mod_k5(3000000001))
ASSERT(-1294967295, u32_mod_ku5(3000000001))
ASSERT(-1294967295, u32_mod_kg5(3000000001))
ASSERT(-1294967295, r_u32)
ASSERT(305419896, u32_mod_k5(305419896))
ASSERT(305419896, u32_mod_ku5(305419896))
ASSERT(305419896, u32_mod_kg5(305419896))
ASSERT(305419896, r_u32)
ASSERT(1, u32_mod_k6(3000000001))
ASSERT(1, u32_mod_ku6(3000000001))
ASSERT(1, u32_mod_kg6(3000000001))
ASSERT(1, r_u32)
ASSERT(0, u32_mod_k6(305419896))
ASSERT(0, u32_mod_ku6(305419896))
ASSERT(0, u32_mod_kg6(305419896))
ASSERT(0, r_u32)
ASSERT(1, u32_mod_k7(3000000001))
ASSERT(1, u32_mod_ku7(3000000001))
ASSERT(1, u32_mod_kg7(3000000001))
ASSERT(1, r_u32)
ASSERT(6, u32_mod_k7(305419896))
ASSERT(6, u32_mod_ku7(305419896))
ASSERT(6, u32_mod_kg7(305419896))
ASSERT(6, r_u32)
ASSERT(1, u32_mod_k8(3000000001))
ASSERT(1, u32_mod_ku8(3000000001))
ASSERT(1, u32_mod_kg8(3000000001))
ASSERT(1, r_u32)
ASSERT(896, u32_mod_k8(305419896))
ASSERT(896, u32_mod_ku8(305419896))
ASSERT(896, u32_mod_kg8(305419896))
ASSERT(896, r_u32)
ASSERT(35761, u32_mod_k9(3000000001))
ASSERT(35761, u32_mod_ku9(3000000001))
ASSERT(35761, u32_mod_kg9(3000000001))
ASSERT(35761, r_u32)
ASSERT(31176, u32_mod_k9(305419896))
ASSERT(31176, u32_mod_ku9(305419896))
ASSERT(31176, u32_mod_kg9(305419896))
ASSERT(31176, r_u32)
ASSERT(0xA5, guard_lo)
ASSERT(0x5A, guard_hi)
