/* Signed 32-bit compound assignments x op= y for + - & | ^ * / % on a
   variable in program memory: by banked, access-RAM and frame operands
   and by constants (0, 1, -1, powers of two, negative constants,
   0xFFF0), with the value unused and used (also where a routine left
   it); RAM variables combined with the one in program memory; the
   bytes beside it keep their values. */
rom unsigned char guard_lo = 0xA5;
/* Written at run time although it sits in program memory. Each function below loads it from an
   argument before using it, so the initial 0 is not relied on. The bare checks of r_s32 are
   different: they read what the call just before them left behind, so no other call may be put
   between the two. */
rom long r_s32 = 0;
/* Declared directly after r_s32, as guard_lo is directly before it. No function names either byte,
   and both are compared only after the last arithmetic check, so a store that ran past the four
   bytes of r_s32 would show there as a changed value. */
rom unsigned char guard_hi = 0x5A;
/* Placed in the default data section, which makes it the banked operand. It serves as right
   operand, as the target in the _rg functions, and as receiver of the used value in the s32_mod_kg
   functions. */
long g_s32;
#pragma udata access fast
near long n_s32;
#pragma udata
/* 123456789 is 0x075BCD15 and 98765 is 0x000181CD. The bytes add as 0x15+0xCD=0xE2, 0xCD+0x81=0x4E
   carry 1, 0x5B+0x01+1=0x5D, giving 0x075D4EE2 = 123555554. The return reads r_s32 again, so the
   result must really have been stored. */
long s32_add_g(long x, long y) { g_s32 = y; r_s32 = x; r_s32 += g_s32; return r_s32; }
long s32_add_n(long x, long y) { n_s32 = y; r_s32 = x; r_s32 += n_s32; return r_s32; }
/* The right operand is the parameter itself, read from the frame while r_s32 is the target. */
long s32_add_f(long x, long y) { r_s32 = x; r_s32 += y; return r_s32; }
/* Copies y to a local first, so the frame operand is a local variable and not a parameter; the
   result must not differ from s32_add_f. */
long s32_add_l(long x, long y) { long a; a = y; r_s32 = x; r_s32 += a; return r_s32; }
/* Returns the value of the assignment expression instead of reading r_s32 again. The bare r_s32
   check after the call then proves that the store happened as well as the value being handed back. */
long s32_add_u(long x, long y) { g_s32 = y; r_s32 = x; return r_s32 += g_s32; }
long s32_add_uf(long x, long y) { r_s32 = x; return r_s32 += y; }
/* Roles are swapped: r_s32 holds y and is only read, while g_s32 is changed. After this call r_s32
   is 98765 and not the sum, so a bare r_s32 check for the sum would fail here. */
long s32_add_rg(long x, long y) { r_s32 = y; g_s32 = x; g_s32 += r_s32; return g_s32; }
long s32_add_rn(long x, long y) { r_s32 = y; n_s32 = x; n_s32 += r_s32; return n_s32; }
long s32_add_k0(long x) { r_s32 = x; r_s32 += 1; return r_s32; }
long s32_add_ku0(long x) { r_s32 = x; return r_s32 += 1; }
/* The constant is an int that widens to 0xFFFFFFFF, so all four bytes take part: 0x15+0xFF leaves
   0x14 and a carry, and each higher byte plus 0xFF plus carry stays as it was, giving 123456788. */
long s32_add_k1(long x) { r_s32 = x; r_s32 += -1; return r_s32; }
long s32_add_ku1(long x) { r_s32 = x; return r_s32 += -1; }
/* 0xFFF0 is a positive 65520 and must be zero-extended: 123456789+65520 = 123522309. Taken as a
   16-bit -16 it would give 123456773 instead. */
long s32_add_k2(long x) { r_s32 = x; r_s32 += 0xFFF0; return r_s32; }
long s32_add_ku2(long x) { r_s32 = x; return r_s32 += 0xFFF0; }
/* Borrows cross the bytes: 0x15-0xCD leaves 0x48 and borrows, 0xCD-0x81-1 is 0x4B, 0x5B-0x01 is
   0x5A, so the result is 0x075A4B48 = 123358024. */
long s32_sub_g(long x, long y) { g_s32 = y; r_s32 = x; r_s32 -= g_s32; return r_s32; }
long s32_sub_n(long x, long y) { n_s32 = y; r_s32 = x; r_s32 -= n_s32; return r_s32; }
long s32_sub_f(long x, long y) { r_s32 = x; r_s32 -= y; return r_s32; }
long s32_sub_l(long x, long y) { long a; a = y; r_s32 = x; r_s32 -= a; return r_s32; }
long s32_sub_u(long x, long y) { g_s32 = y; r_s32 = x; return r_s32 -= g_s32; }
long s32_sub_uf(long x, long y) { r_s32 = x; return r_s32 -= y; }
/* Subtraction is not commutative, so x has to go into the RAM target and y into r_s32; loading
   them the other way round would give -123358024. */
long s32_sub_rg(long x, long y) { r_s32 = y; g_s32 = x; g_s32 -= r_s32; return g_s32; }
long s32_sub_rn(long x, long y) { r_s32 = y; n_s32 = x; n_s32 -= r_s32; return n_s32; }
long s32_sub_k0(long x) { r_s32 = x; r_s32 -= 1; return r_s32; }
long s32_sub_ku0(long x) { r_s32 = x; return r_s32 -= 1; }
/* Borrows run through the two low bytes into the third: 0x075BCD15 - 0x0000FFF0 = 0x075ACD25 =
   123391269. */
long s32_sub_k1(long x) { r_s32 = x; r_s32 -= 0xFFF0; return r_s32; }
long s32_sub_ku1(long x) { r_s32 = x; return r_s32 -= 0xFFF0; }
/* Bytes are combined independently: 0x15&0xCD=0x05, 0xCD&0x81=0x81, 0x5B&0x01=0x01, 0x07&0x00=0,
   which is 0x00018105 = 98565. */
long s32_and_g(long x, long y) { g_s32 = y; r_s32 = x; r_s32 &= g_s32; return r_s32; }
long s32_and_n(long x, long y) { n_s32 = y; r_s32 = x; r_s32 &= n_s32; return r_s32; }
long s32_and_f(long x, long y) { r_s32 = x; r_s32 &= y; return r_s32; }
long s32_and_l(long x, long y) { long a; a = y; r_s32 = x; r_s32 &= a; return r_s32; }
long s32_and_u(long x, long y) { g_s32 = y; r_s32 = x; return r_s32 &= g_s32; }
long s32_and_uf(long x, long y) { r_s32 = x; return r_s32 &= y; }
long s32_and_rg(long x, long y) { r_s32 = y; g_s32 = x; g_s32 &= r_s32; return g_s32; }
long s32_and_rn(long x, long y) { r_s32 = y; n_s32 = x; n_s32 &= r_s32; return n_s32; }
/* The mask has zeros in its three upper bytes, so those bytes of r_s32 must be cleared and not
   left alone; only 0x15 = 21 remains. */
long s32_and_k0(long x) { r_s32 = x; r_s32 &= 0xFF; return r_s32; }
long s32_and_ku0(long x) { r_s32 = x; return r_s32 &= 0xFF; }
/* Zero extension matters again: the upper half is cleared and 0xCD10 = 52496 is left. A
   sign-extended mask would keep 0x075B in the upper half. */
long s32_and_k1(long x) { r_s32 = x; r_s32 &= 0xFFF0; return r_s32; }
long s32_and_ku1(long x) { r_s32 = x; return r_s32 &= 0xFFF0; }
/* Only the low byte changes with these inputs, since 0x15|0xCD is 0xDD while the bits of 0x0181
   are already set in 0x075BCD; the result is 0x075BCDDD = 123456989. */
long s32_or_g(long x, long y) { g_s32 = y; r_s32 = x; r_s32 |= g_s32; return r_s32; }
long s32_or_n(long x, long y) { n_s32 = y; r_s32 = x; r_s32 |= n_s32; return r_s32; }
long s32_or_f(long x, long y) { r_s32 = x; r_s32 |= y; return r_s32; }
long s32_or_l(long x, long y) { long a; a = y; r_s32 = x; r_s32 |= a; return r_s32; }
long s32_or_u(long x, long y) { g_s32 = y; r_s32 = x; return r_s32 |= g_s32; }
long s32_or_uf(long x, long y) { r_s32 = x; return r_s32 |= y; }
long s32_or_rg(long x, long y) { r_s32 = y; g_s32 = x; g_s32 |= r_s32; return g_s32; }
long s32_or_rn(long x, long y) { r_s32 = y; n_s32 = x; n_s32 |= r_s32; return n_s32; }
/* With 123456789 the result equals the input, because 0xCD15 already has bits 15 and 0 set. The
   check therefore shows that no other bit is disturbed, not that a bit gets set. */
long s32_or_k0(long x) { r_s32 = x; r_s32 |= 0x8001; return r_s32; }
long s32_or_ku0(long x) { r_s32 = x; return r_s32 |= 0x8001; }
/* Equal bits cancel: 0x15^0xCD=0xD8, 0xCD^0x81=0x4C, 0x5B^0x01=0x5A, giving 0x075A4CD8 =
   123358424. */
long s32_xor_g(long x, long y) { g_s32 = y; r_s32 = x; r_s32 ^= g_s32; return r_s32; }
long s32_xor_n(long x, long y) { n_s32 = y; r_s32 = x; r_s32 ^= n_s32; return r_s32; }
long s32_xor_f(long x, long y) { r_s32 = x; r_s32 ^= y; return r_s32; }
long s32_xor_l(long x, long y) { long a; a = y; r_s32 = x; r_s32 ^= a; return r_s32; }
long s32_xor_u(long x, long y) { g_s32 = y; r_s32 = x; return r_s32 ^= g_s32; }
long s32_xor_uf(long x, long y) { r_s32 = x; return r_s32 ^= y; }
long s32_xor_rg(long x, long y) { r_s32 = y; g_s32 = x; g_s32 ^= r_s32; return g_s32; }
long s32_xor_rn(long x, long y) { r_s32 = y; n_s32 = x; n_s32 ^= r_s32; return n_s32; }
/* Sign extension makes the constant all ones in 32 bits, so this is a full complement, and ~x
   equals -x-1: 123456789 becomes -123456790. */
long s32_xor_k0(long x) { r_s32 = x; r_s32 ^= -1; return r_s32; }
long s32_xor_ku0(long x) { r_s32 = x; return r_s32 ^= -1; }
/* Only the low 32 bits of the product are expected: 123456789*98765 = 12193209765585, and taking
   off 2839*2^32 leaves -202387759. Standard C does not define signed overflow, so these checks
   rely on wrapping. */
long s32_mul_g(long x, long y) { g_s32 = y; r_s32 = x; r_s32 *= g_s32; return r_s32; }
long s32_mul_f(long x, long y) { r_s32 = x; r_s32 *= y; return r_s32; }
long s32_mul_l(long x, long y) { long a; a = y; r_s32 = x; r_s32 *= a; return r_s32; }
long s32_mul_u(long x, long y) { g_s32 = y; r_s32 = x; return r_s32 *= g_s32; }
long s32_mul_uf(long x, long y) { r_s32 = x; return r_s32 *= y; }
/* The multiplier comes from program memory and the product goes to RAM, so r_s32 still holds y
   afterwards. */
long s32_mul_rg(long x, long y) { r_s32 = y; g_s32 = x; g_s32 *= r_s32; return g_s32; }
long s32_mul_rn(long x, long y) { r_s32 = y; n_s32 = x; n_s32 *= r_s32; return n_s32; }
/* The value of the compound assignment feeds a further addition whose result goes to a different
   variable. The expected number is thus one more than the product, -202387758, while r_s32 itself
   keeps the product. */
long s32_mul_ua(long x, long y) { g_s32 = y; r_s32 = x; n_s32 = (r_s32 *= g_s32) + 1; return n_s32; }
/* Same chained use as s32_mul_ua, but the multiplier is taken from the frame. */
long s32_mul_uaf(long x, long y) { r_s32 = x; n_s32 = (r_s32 *= y) + 1; return n_s32; }
/* Zero must still be stored in all four bytes; the old contents of r_s32 may not survive just
   because the result is known beforehand. */
long s32_mul_k0(long x) { r_s32 = x; r_s32 *= 0; return r_s32; }
long s32_mul_ku0(long x) { r_s32 = x; return r_s32 *= 0; }
long s32_mul_k1(long x) { r_s32 = x; r_s32 *= 1; return r_s32; }
long s32_mul_ku1(long x) { r_s32 = x; return r_s32 *= 1; }
/* Works out as a negation, which also has to hold for a negative input: -1987654321 becomes
   1987654321. */
long s32_mul_k2(long x) { r_s32 = x; r_s32 *= -1; return r_s32; }
long s32_mul_ku2(long x) { r_s32 = x; return r_s32 *= -1; }
/* Doubling can carry into the sign bit and out of the top: -1987654321*2 is -3975308642, which
   wraps to 319658654. */
long s32_mul_k3(long x) { r_s32 = x; r_s32 *= 2; return r_s32; }
long s32_mul_ku3(long x) { r_s32 = x; return r_s32 *= 2; }
long s32_mul_k4(long x) { r_s32 = x; r_s32 *= 4; return r_s32; }
long s32_mul_ku4(long x) { r_s32 = x; return r_s32 *= 4; }
/* Equals moving every byte up one place and clearing the lowest: 0x075BCD15 becomes 0x5BCD1500 =
   1540166912, with the old top byte lost. */
long s32_mul_k5(long x) { r_s32 = x; r_s32 *= 256; return r_s32; }
long s32_mul_ku5(long x) { r_s32 = x; return r_s32 *= 256; }
/* Doubling and negating combined. For -1987654321 the true product 3975308642 exceeds the signed
   range and wraps to -319658654. */
long s32_mul_k6(long x) { r_s32 = x; r_s32 *= -2; return r_s32; }
long s32_mul_ku6(long x) { r_s32 = x; return r_s32 *= -2; }
long s32_mul_k7(long x) { r_s32 = x; r_s32 *= -4; return r_s32; }
long s32_mul_ku7(long x) { r_s32 = x; return r_s32 *= -4; }
/* Not a power of two, so one shift is not enough. 123456789 gives 370370367, while -1987654321
   wraps once to -1667995667. */
long s32_mul_k8(long x) { r_s32 = x; r_s32 *= 3; return r_s32; }
long s32_mul_ku8(long x) { r_s32 = x; return r_s32 *= 3; }
long s32_mul_k9(long x) { r_s32 = x; r_s32 *= 10; return r_s32; }
long s32_mul_ku9(long x) { r_s32 = x; return r_s32 *= 10; }
/* The factor is 65536-16, so the product is x*65536 - x*16: 0xCD150000 - 0x75BCD150 = 0x57582EB0 =
   1465396912. A factor read as -16 would give a different number. */
long s32_mul_k10(long x) { r_s32 = x; r_s32 *= 0xFFF0; return r_s32; }
long s32_mul_ku10(long x) { r_s32 = x; return r_s32 *= 0xFFF0; }
/* y must not be 0, which is not checked here. Signed division truncates toward zero:
   123456789/98765 = 1250 with 539 left over, and -1987654321/-40000 = 49691, positive because the
   signs agree. */
long s32_div_g(long x, long y) { g_s32 = y; r_s32 = x; r_s32 /= g_s32; return r_s32; }
long s32_div_f(long x, long y) { r_s32 = x; r_s32 /= y; return r_s32; }
long s32_div_l(long x, long y) { long a; a = y; r_s32 = x; r_s32 /= a; return r_s32; }
long s32_div_u(long x, long y) { g_s32 = y; r_s32 = x; return r_s32 /= g_s32; }
long s32_div_uf(long x, long y) { r_s32 = x; return r_s32 /= y; }
/* The divisor is read from program memory and the dividend lives in RAM; as with subtraction, x
   and y cannot trade places. */
long s32_div_rg(long x, long y) { r_s32 = y; g_s32 = x; g_s32 /= r_s32; return g_s32; }
long s32_div_rn(long x, long y) { r_s32 = y; n_s32 = x; n_s32 /= r_s32; return n_s32; }
/* Adds 1 to the quotient just assigned, so 1250 stays in r_s32 and 1251 is returned through n_s32. */
long s32_div_ua(long x, long y) { g_s32 = y; r_s32 = x; n_s32 = (r_s32 /= g_s32) + 1; return n_s32; }
long s32_div_uaf(long x, long y) { r_s32 = x; n_s32 = (r_s32 /= y) + 1; return n_s32; }
long s32_div_k0(long x) { r_s32 = x; r_s32 /= 1; return r_s32; }
long s32_div_ku0(long x) { r_s32 = x; return r_s32 /= 1; }
/* Turns into a negation. The most negative long has no positive counterpart, so it must not be
   passed in. */
long s32_div_k1(long x) { r_s32 = x; r_s32 /= -1; return r_s32; }
long s32_div_ku1(long x) { r_s32 = x; return r_s32 /= -1; }
/* A plain arithmetic right shift rounds down, but C truncates toward zero: -1987654321/2 must be
   -993827160, where the bare shift would give -993827161. Negative dividends therefore need a
   correction. */
long s32_div_k2(long x) { r_s32 = x; r_s32 /= 2; return r_s32; }
long s32_div_ku2(long x) { r_s32 = x; return r_s32 /= 2; }
long s32_div_k3(long x) { r_s32 = x; r_s32 /= 4; return r_s32; }
long s32_div_ku3(long x) { r_s32 = x; return r_s32 /= 4; }
/* Dropping the low byte is right only for non-negative values. 123456789 gives 482253, and
   -1987654321 must give -7764274 and not the rounded-down -7764275. */
long s32_div_k4(long x) { r_s32 = x; r_s32 /= 256; return r_s32; }
long s32_div_ku4(long x) { r_s32 = x; return r_s32 /= 256; }
/* Combines truncation with a sign change: 123456789 gives -30864197 and -1987654321 gives
   496913580, both cut toward zero before the sign matters. */
long s32_div_k5(long x) { r_s32 = x; r_s32 /= -4; return r_s32; }
long s32_div_ku5(long x) { r_s32 = x; return r_s32 /= -4; }
/* Covers an exact quotient, 41152263, and a truncated one, -662551440, which leaves a remainder of
   -1. */
long s32_div_k6(long x) { r_s32 = x; r_s32 /= 3; return r_s32; }
long s32_div_ku6(long x) { r_s32 = x; return r_s32 /= 3; }
long s32_div_k7(long x) { r_s32 = x; r_s32 /= 10; return r_s32; }
long s32_div_ku7(long x) { r_s32 = x; return r_s32 /= 10; }
long s32_div_k8(long x) { r_s32 = x; r_s32 /= 1000; return r_s32; }
long s32_div_ku8(long x) { r_s32 = x; return r_s32 /= 1000; }
/* Dividing by 65520 gives 1884 and -30336. A divisor sign-extended to -16 would turn the first
   result into -7716049. */
long s32_div_k9(long x) { r_s32 = x; r_s32 /= 0xFFF0; return r_s32; }
long s32_div_ku9(long x) { r_s32 = x; return r_s32 /= 0xFFF0; }
/* The remainder takes the sign of the dividend, whatever the divisor's sign: -1987654321 % -40000
   is -14321, since 49691*-40000 is -1987640000. The divisor must not be 0. */
long s32_mod_g(long x, long y) { g_s32 = y; r_s32 = x; r_s32 %= g_s32; return r_s32; }
long s32_mod_f(long x, long y) { r_s32 = x; r_s32 %= y; return r_s32; }
long s32_mod_l(long x, long y) { long a; a = y; r_s32 = x; r_s32 %= a; return r_s32; }
long s32_mod_u(long x, long y) { g_s32 = y; r_s32 = x; return r_s32 %= g_s32; }
long s32_mod_uf(long x, long y) { r_s32 = x; return r_s32 %= y; }
long s32_mod_rg(long x, long y) { r_s32 = y; g_s32 = x; g_s32 %= r_s32; return g_s32; }
long s32_mod_rn(long x, long y) { r_s32 = y; n_s32 = x; n_s32 %= r_s32; return n_s32; }
/* Keeps the remainder in r_s32 and returns one more, so -14321 leads to -14320; the increment
   moves the value toward zero here. */
long s32_mod_ua(long x, long y) { g_s32 = y; r_s32 = x; n_s32 = (r_s32 %= g_s32) + 1; return n_s32; }
long s32_mod_uaf(long x, long y) { r_s32 = x; n_s32 = (r_s32 %= y) + 1; return n_s32; }
/* Any whole number divides by 1 evenly, so the result is 0 for both signs, and that 0 has to be
   written to r_s32. */
long s32_mod_k0(long x) { r_s32 = x; r_s32 %= 1; return r_s32; }
long s32_mod_ku0(long x) { r_s32 = x; return r_s32 %= 1; }
/* The assignment's value passes through a RAM variable before it is returned, and the bare r_s32
   check that follows the call confirms the target holds the same remainder. */
long s32_mod_kg0(long x) { r_s32 = x; g_s32 = (r_s32 %= 1); return g_s32; }
long s32_mod_k1(long x) { r_s32 = x; r_s32 %= -1; return r_s32; }
long s32_mod_ku1(long x) { r_s32 = x; return r_s32 %= -1; }
long s32_mod_kg1(long x) { r_s32 = x; g_s32 = (r_s32 %= -1); return g_s32; }
/* Masking with 1 would be wrong for negative input: -1987654321 is odd and must yield -1, not 1. */
long s32_mod_k2(long x) { r_s32 = x; r_s32 %= 2; return r_s32; }
long s32_mod_ku2(long x) { r_s32 = x; return r_s32 %= 2; }
long s32_mod_kg2(long x) { r_s32 = x; g_s32 = (r_s32 %= 2); return g_s32; }
/* The low two bits of -1987654321 are 3, yet the expected remainder is -1, so a masked value needs
   adjusting by -4 when the dividend is negative. */
long s32_mod_k3(long x) { r_s32 = x; r_s32 %= 4; return r_s32; }
long s32_mod_ku3(long x) { r_s32 = x; return r_s32 %= 4; }
long s32_mod_kg3(long x) { r_s32 = x; g_s32 = (r_s32 %= 4); return g_s32; }
/* The low byte of -1987654321 (0x8986CD4F) is 0x4F = 79; since the dividend is negative and the
   byte is not 0, the remainder is 79-256 = -177. */
long s32_mod_k4(long x) { r_s32 = x; r_s32 %= 256; return r_s32; }
long s32_mod_ku4(long x) { r_s32 = x; return r_s32 %= 256; }
long s32_mod_kg4(long x) { r_s32 = x; g_s32 = (r_s32 %= 256); return g_s32; }
/* Expected results match those for +4, namely 1 and -1, because the divisor's sign has no effect
   on a remainder. */
long s32_mod_k5(long x) { r_s32 = x; r_s32 %= -4; return r_s32; }
long s32_mod_ku5(long x) { r_s32 = x; return r_s32 %= -4; }
long s32_mod_kg5(long x) { r_s32 = x; g_s32 = (r_s32 %= -4); return g_s32; }
long s32_mod_k6(long x) { r_s32 = x; r_s32 %= 3; return r_s32; }
long s32_mod_ku6(long x) { r_s32 = x; return r_s32 %= 3; }
long s32_mod_kg6(long x) { r_s32 = x; g_s32 = (r_s32 %= 3); return g_s32; }
long s32_mod_k7(long x) { r_s32 = x; r_s32 %= 10; return r_s32; }
long s32_mod_ku7(long x) { r_s32 = x; return r_s32 %= 10; }
long s32_mod_kg7(long x) { r_s32 = x; g_s32 = (r_s32 %= 10); return g_s32; }
/* Shows the last three decimal digits with the dividend's sign: 789 and -321. */
long s32_mod_k8(long x) { r_s32 = x; r_s32 %= 1000; return r_s32; }
long s32_mod_ku8(long x) { r_s32 = x; return r_s32 %= 1000; }
long s32_mod_kg8(long x) { r_s32 = x; g_s32 = (r_s32 %= 1000); return g_s32; }
/* The remainder itself can need more than 16 signed bits: -1987654321 + 30336*65520 = -39601, so
   all four bytes of the result must carry the sign. */
long s32_mod_k9(long x) { r_s32 = x; r_s32 %= 0xFFF0; return r_s32; }
long s32_mod_ku9(long x) { r_s32 = x; return r_s32 %= 0xFFF0; }
long s32_mod_kg9(long x) { r_s32 = x; g_s32 = (r_s32 %= 0xFFF0); return g_s32; }
ASSERT(123555554, s32_add_g(123456789, 98765))
ASSERT(123555554, s32_add_n(123456789, 98765))
ASSERT(123555554, s32_add_f(123456789, 98765))
ASSERT(123555554, s32_add_l(123456789, 98765))
ASSERT(123555554, s32_add_u(123456789, 98765))
ASSERT(123555554, r_s32)
ASSERT(123555554, s32_add_uf(123456789, 98765))
ASSERT(123555554, s32_add_rg(123456789, 98765))
ASSERT(123555554, s32_add_rn(123456789, 98765))
ASSERT(123456790, s32_add_k0(123456789))
ASSERT(123456790, s32_add_ku0(123456789))
ASSERT(123456788, s32_add_k1(123456789))
ASSERT(123456788, s32_add_ku1(123456789))
ASSERT(123522309, s32_add_k2(123456789))
ASSERT(123522309, s32_add_ku2(123456789))
ASSERT(123358024, s32_sub_g(123456789, 98765))
ASSERT(123358024, s32_sub_n(123456789, 98765))
ASSERT(123358024, s32_sub_f(123456789, 98765))
ASSERT(123358024, s32_sub_l(123456789, 98765))
ASSERT(123358024, s32_sub_u(123456789, 98765))
ASSERT(123358024, r_s32)
ASSERT(123358024, s32_sub_uf(123456789, 98765))
ASSERT(123358024, s32_sub_rg(123456789, 98765))
ASSERT(123358024, s32_sub_rn(123456789, 98765))
ASSERT(123456788, s32_sub_k0(123456789))
ASSERT(123456788, s32_sub_ku0(123456789))
ASSERT(123391269, s32_sub_k1(123456789))
ASSERT(123391269, s32_sub_ku1(123456789))
ASSERT(98565, s32_and_g(123456789, 98765))
ASSERT(98565, s32_and_n(123456789, 98765))
ASSERT(98565, s32_and_f(123456789, 98765))
ASSERT(98565, s32_and_l(123456789, 98765))
ASSERT(98565, s32_and_u(123456789, 98765))
ASSERT(98565, r_s32)
ASSERT(98565, s32_and_uf(123456789, 98765))
ASSERT(98565, s32_and_rg(123456789, 98765))
ASSERT(98565, s32_and_rn(123456789, 98765))
ASSERT(21, s32_and_k0(123456789))
ASSERT(21, s32_and_ku0(123456789))
ASSERT(52496, s32_and_k1(123456789))
ASSERT(52496, s32_and_ku1(123456789))
ASSERT(123456989, s32_or_g(123456789, 98765))
ASSERT(123456989, s32_or_n(123456789, 98765))
ASSERT(123456989, s32_or_f(123456789, 98765))
ASSERT(123456989, s32_or_l(123456789, 98765))
ASSERT(123456989, s32_or_u(123456789, 98765))
ASSERT(123456989, r_s32)
ASSERT(123456989, s32_or_uf(123456789, 98765))
ASSERT(123456989, s32_or_rg(123456789, 98765))
ASSERT(123456989, s32_or_rn(123456789, 98765))
ASSERT(123456789, s32_or_k0(123456789))
ASSERT(123456789, s32_or_ku0(123456789))
ASSERT(123358424, s32_xor_g(123456789, 98765))
ASSERT(123358424, s32_xor_n(123456789, 98765))
ASSERT(123358424, s32_xor_f(123456789, 98765))
ASSERT(123358424, s32_xor_l(123456789, 98765))
ASSERT(123358424, s32_xor_u(123456789, 98765))
ASSERT(123358424, r_s32)
ASSERT(123358424, s32_xor_uf(123456789, 98765))
ASSERT(123358424, s32_xor_rg(123456789, 98765))
ASSERT(123358424, s32_xor_rn(123456789, 98765))
ASSERT(-123456790, s32_xor_k0(123456789))
ASSERT(-123456790, s32_xor_ku0(123456789))
ASSERT(-202387759, s32_mul_g(123456789, 98765))
ASSERT(-202387759, s32_mul_f(123456789, 98765))
ASSERT(-202387759, s32_mul_l(123456789, 98765))
ASSERT(-202387759, s32_mul_u(123456789, 98765))
ASSERT(-202387759, r_s32)
ASSERT(-202387759, s32_mul_uf(123456789, 98765))
ASSERT(-202387759, s32_mul_rg(123456789, 98765))
ASSERT(-202387759, s32_mul_rn(123456789, 98765))
ASSERT(-202387758, s32_mul_ua(123456789, 98765))
ASSERT(-202387758, s32_mul_uaf(123456789, 98765))
ASSERT(2033223744, s32_mul_g(-1987654321, -40000))
ASSERT(2033223744, s32_mul_f(-1987654321, -40000))
ASSERT(2033223744, s32_mul_l(-1987654321, -40000))
ASSERT(2033223744, s32_mul_u(-1987654321, -40000))
ASSERT(2033223744, r_s32)
ASSERT(2033223744, s32_mul_uf(-1987654321, -40000))
ASSERT(2033223744, s32_mul_rg(-1987654321, -40000))
ASSERT(2033223744, s32_mul_rn(-1987654321, -40000))
ASSERT(2033223745, s32_mul_ua(-1987654321, -40000))
ASSERT(2033223745, s32_mul_uaf(-1987654321, -40000))
ASSERT(0, s32_mul_k0(123456789))
ASSERT(0, s32_mul_ku0(123456789))
ASSERT(0, s32_mul_k0(-1987654321))
ASSERT(0, s32_mul_ku0(-1987654321))
ASSERT(123456789, s32_mul_k1(123456789))
ASSERT(123456789, s32_mul_ku1(123456789))
ASSERT(-1987654321, s32_mul_k1(-1987654321))
ASSERT(-1987654321, s32_mul_ku1(-1987654321))
ASSERT(-123456789, s32_mul_k2(123456789))
ASSERT(-123456789, s32_mul_ku2(123456789))
ASSERT(1987654321, s32_mul_k2(-1987654321))
ASSERT(1987654321, s32_mul_ku2(-1987654321))
ASSERT(246913578, s32_mul_k3(123456789))
ASSERT(246913578, s32_mul_ku3(123456789))
ASSERT(319658654, s32_mul_k3(-1987654321))
ASSERT(319658654, s32_mul_ku3(-1987654321))
ASSERT(493827156, s32_mul_k4(123456789))
ASSERT(493827156, s32_mul_ku4(123456789))
ASSERT(639317308, s32_mul_k4(-1987654321))
ASSERT(639317308, s32_mul_ku4(-1987654321))
ASSERT(1540166912, s32_mul_k5(123456789))
ASSERT(1540166912, s32_mul_ku5(123456789))
ASSERT(-2033365248, s32_mul_k5(-1987654321))
ASSERT(-2033365248, s32_mul_ku5(-1987654321))
ASSERT(-246913578, s32_mul_k6(123456789))
ASSERT(-246913578, s32_mul_ku6(123456789))
ASSERT(-319658654, s32_mul_k6(-1987654321))
ASSERT(-319658654, s32_mul_ku6(-1987654321))
ASSERT(-493827156, s32_mul_k7(123456789))
ASSERT(-493827156, s32_mul_ku7(123456789))
ASSERT(-639317308, s32_mul_k7(-1987654321))
ASSERT(-639317308, s32_mul_ku7(-1987654321))
ASSERT(370370367, s32_mul_k8(123456789))
ASSERT(370370367, s32_mul_ku8(123456789))
ASSERT(-1667995667, s32_mul_k8(-1987654321))
ASSERT(-1667995667, s32_mul_ku8(-1987654321))
ASSERT(1234567890, s32_mul_k9(123456789))
ASSERT(1234567890, s32_mul_ku9(123456789))
ASSERT(1598293270, s32_mul_k9(-1987654321))
ASSERT(1598293270, s32_mul_ku9(-1987654321))
ASSERT(1465396912, s32_mul_k10(123456789))
ASSERT(1465396912, s32_mul_ku10(123456789))
ASSERT(887237392, s32_mul_k10(-1987654321))
ASSERT(887237392, s32_mul_ku10(-1987654321))
ASSERT(1250, s32_div_g(123456789, 98765))
ASSERT(1250, s32_div_f(123456789, 98765))
ASSERT(1250, s32_div_l(123456789, 98765))
ASSERT(1250, s32_div_u(123456789, 98765))
ASSERT(1250, r_s32)
ASSERT(1250, s32_div_uf(123456789, 98765))
ASSERT(1250, s32_div_rg(123456789, 98765))
ASSERT(1250, s32_div_rn(123456789, 98765))
ASSERT(1251, s32_div_ua(123456789, 98765))
ASSERT(1251, s32_div_uaf(123456789, 98765))
ASSERT(49691, s32_div_g(-1987654321, -40000))
ASSERT(49691, s32_div_f(-1987654321, -40000))
ASSERT(49691, s32_div_l(-1987654321, -40000))
ASSERT(49691, s32_div_u(-1987654321, -40000))
ASSERT(49691, r_s32)
ASSERT(49691, s32_div_uf(-1987654321, -40000))
ASSERT(49691, s32_div_rg(-1987654321, -40000))
ASSERT(49691, s32_div_rn(-1987654321, -40000))
ASSERT(49692, s32_div_ua(-1987654321, -40000))
ASSERT(49692, s32_div_uaf(-1987654321, -40000))
ASSERT(123456789, s32_div_k0(123456789))
ASSERT(123456789, s32_div_ku0(123456789))
ASSERT(-1987654321, s32_div_k0(-1987654321))
ASSERT(-1987654321, s32_div_ku0(-1987654321))
ASSERT(-123456789, s32_div_k1(123456789))
ASSERT(-123456789, s32_div_ku1(123456789))
ASSERT(1987654321, s32_div_k1(-1987654321))
ASSERT(1987654321, s32_div_ku1(-1987654321))
ASSERT(61728394, s32_div_k2(123456789))
ASSERT(61728394, s32_div_ku2(123456789))
ASSERT(-993827160, s32_div_k2(-1987654321))
ASSERT(-993827160, s32_div_ku2(-1987654321))
ASSERT(30864197, s32_div_k3(123456789))
ASSERT(30864197, s32_div_ku3(123456789))
ASSERT(-496913580, s32_div_k3(-1987654321))
ASSERT(-496913580, s32_div_ku3(-1987654321))
ASSERT(482253, s32_div_k4(123456789))
ASSERT(482253, s32_div_ku4(123456789))
ASSERT(-7764274, s32_div_k4(-1987654321))
ASSERT(-7764274, s32_div_ku4(-1987654321))
ASSERT(-30864197, s32_div_k5(123456789))
ASSERT(-30864197, s32_div_ku5(123456789))
ASSERT(496913580, s32_div_k5(-1987654321))
ASSERT(496913580, s32_div_ku5(-1987654321))
ASSERT(41152263, s32_div_k6(123456789))
ASSERT(41152263, s32_div_ku6(123456789))
ASSERT(-662551440, s32_div_k6(-1987654321))
ASSERT(-662551440, s32_div_ku6(-1987654321))
ASSERT(12345678, s32_div_k7(123456789))
ASSERT(12345678, s32_div_ku7(123456789))
ASSERT(-198765432, s32_div_k7(-1987654321))
ASSERT(-198765432, s32_div_ku7(-1987654321))
ASSERT(123456, s32_div_k8(123456789))
ASSERT(123456, s32_div_ku8(123456789))
ASSERT(-1987654, s32_div_k8(-1987654321))
ASSERT(-1987654, s32_div_ku8(-1987654321))
ASSERT(1884, s32_div_k9(123456789))
ASSERT(1884, s32_div_ku9(123456789))
ASSERT(-30336, s32_div_k9(-1987654321))
ASSERT(-30336, s32_div_ku9(-1987654321))
ASSERT(539, s32_mod_g(123456789, 98765))
ASSERT(539, s32_mod_f(123456789, 98765))
ASSERT(539, s32_mod_l(123456789, 98765))
ASSERT(539, s32_mod_u(123456789, 98765))
ASSERT(539, r_s32)
ASSERT(539, s32_mod_uf(123456789, 98765))
ASSERT(539, s32_mod_rg(123456789, 98765))
ASSERT(539, s32_mod_rn(123456789, 98765))
ASSERT(540, s32_mod_ua(123456789, 98765))
ASSERT(540, s32_mod_uaf(123456789, 98765))
ASSERT(-14321, s32_mod_g(-1987654321, -40000))
ASSERT(-14321, s32_mod_f(-1987654321, -40000))
ASSERT(-14321, s32_mod_l(-1987654321, -40000))
ASSERT(-14321, s32_mod_u(-1987654321, -40000))
ASSERT(-14321, r_s32)
ASSERT(-14321, s32_mod_uf(-1987654321, -40000))
ASSERT(-14321, s32_mod_rg(-1987654321, -40000))
ASSERT(-14321, s32_mod_rn(-1987654321, -40000))
ASSERT(-14320, s32_mod_ua(-1987654321, -40000))
ASSERT(-14320, s32_mod_uaf(-1987654321, -40000))
ASSERT(0, s32_mod_k0(123456789))
ASSERT(0, s32_mod_ku0(123456789))
ASSERT(0, s32_mod_kg0(123456789))
ASSERT(0, r_s32)
ASSERT(0, s32_mod_k0(-1987654321))
ASSERT(0, s32_mod_ku0(-1987654321))
ASSERT(0, s32_mod_kg0(-1987654321))
ASSERT(0, r_s32)
ASSERT(0, s32_mod_k1(123456789))
ASSERT(0, s32_mod_ku1(123456789))
ASSERT(0, s32_mod_kg1(123456789))
ASSERT(0, r_s32)
ASSERT(0, s32_mod_k1(-1987654321))
ASSERT(0, s32_mod_ku1(-1987654321))
ASSERT(0, s32_mod_kg1(-1987654321))
ASSERT(0, r_s32)
ASSERT(1, s32_mod_k2(123456789))
ASSERT(1, s32_mod_ku2(123456789))
ASSERT(1, s32_mod_kg2(123456789))
ASSERT(1, r_s32)
ASSERT(-1, s32_mod_k2(-1987654321))
ASSERT(-1, s32_mod_ku2(-1987654321))
ASSERT(-1, s32_mod_kg2(-1987654321))
ASSERT(-1, r_s32)
ASSERT(1, s32_mod_k3(123456789))
ASSERT(1, s32_mod_ku3(123456789))
ASSERT(1, s32_mod_kg3(123456789))
ASSERT(1, r_s32)
ASSERT(-1, s32_mod_k3(-1987654321))
ASSERT(-1, s32_mod_ku3(-1987654321))
ASSERT(-1, s32_mod_kg3(-1987654321))
ASSERT(-1, r_s32)
ASSERT(21, s32_mod_k4(123456789))
ASSERT(21, s32_mod_ku4(123456789))
ASSERT(21, s32_mod_kg4(123456789))
ASSERT(21, r_s32)
ASSERT(-177, s32_mod_k4(-1987654321))
ASSERT(-177, s32_mod_ku4(-1987654321))
ASSERT(-177, s32_mod_kg4(-1987654321))
ASSERT(-177, r_s32)
ASSERT(1, s32_mod_k5(123456789))
ASSERT(1, s32_mod_ku5(123456789))
ASSERT(1, s32_mod_kg5(123456789))
ASSERT(1, r_s32)
ASSERT(-1, s32_mod_k5(-1987654321))
ASSERT(-1, s32_mod_ku5(-1987654321))
ASSERT(-1, s32_mod_kg5(-1987654321))
ASSERT(-1, r_s32)
ASSERT(0, s32_mod_k6(123456789))
ASSERT(0, s32_mod_ku6(123456789))
ASSERT(0, s32_mod_kg6(123456789))
ASSERT(0, r_s32)
ASSERT(-1, s32_mod_k6(-1987654321))
ASSERT(-1, s32_mod_ku6(-1987654321))
ASSERT(-1, s32_mod_kg6(-1987654321))
ASSERT(-1, r_s32)
ASSERT(9, s32_mod_k7(123456789))
ASSERT(9, s32_mod_ku7(123456789))
ASSERT(9, s32_mod_kg7(123456789))
ASSERT(9, r_s32)
ASSERT(-1, s32_mod_k7(-1987654321))
ASSERT(-1, s32_mod_ku7(-1987654321))
ASSERT(-1, s32_mod_kg7(-1987654321))
ASSERT(-1, r_s32)
ASSERT(789, s32_mod_k8(123456789))
ASSERT(789, s32_mod_ku8(123456789))
ASSERT(789, s32_mod_kg8(123456789))
ASSERT(789, r_s32)
ASSERT(-321, s32_mod_k8(-1987654321))
ASSERT(-321, s32_mod_ku8(-1987654321))
ASSERT(-321, s32_mod_kg8(-1987654321))
ASSERT(-321, r_s32)
ASSERT(17109, s32_mod_k9(123456789))
ASSERT(17109, s32_mod_ku9(123456789))
ASSERT(17109, s32_mod_kg9(123456789))
ASSERT(17109, r_s32)
ASSERT(-39601, s32_mod_k9(-1987654321))
ASSERT(-39601, s32_mod_ku9(-1987654321))
ASSERT(-39601, s32_mod_kg9(-1987654321))
ASSERT(-39601, r_s32)
ASSERT(0xA5, guard_lo)
ASSERT(0x5A, guard_hi)
