/* Unsigned 24-bit compound assignments x op= y for + - & | ^ * / % on a
   variable in program memory: by banked, access-RAM and frame operands
   and by constants (0, 1, -1, powers of two, negative constants,
   0xFFF0), with the value unused and used (also where a routine left
   it); RAM variables combined with the one in program memory; the
   bytes beside it keep their values. */
rom unsigned char guard_lo = 0xA5;
/* The range is 0 to 16777215 and bit 23 counts as value, not as sign. Both main test inputs have
   that bit set: 12345678 is 0xBC614E and 8388611 is 0x800003. Treated as signed they would be
   -4431538 and -8388605, so a signed division or right shift on this variable would miss the
   expected results. */
rom unsigned short long r_u24 = 0;
/* guard_lo and guard_hi have the same names and external linkage as in the signed tests, so the
   two sources cannot be linked into one program. As there, the guards are only read, in the last
   two checks, and they show a stray write only while they stay next to r_u24. */
rom unsigned char guard_hi = 0x5A;
/* Each routine that uses this variable assigns it first, so it needs no initial value. It carries
   the right operand for _g, _u and _ua, is the left operand and destination for _rg, and takes a
   copy of the result for the _kg remainders. */
unsigned short long g_u24;
#pragma udata access fast
/* Has to stay in the access section to match its near qualifier. Besides being an operand and a
   destination, it receives the value plus 1 in the _ua and _uaf routines, which overwrites
   whatever operand it held before. */
near unsigned short long n_u24;
#pragma udata
/* The order is operand, left side, combine, read back, and the other operators repeat it. For the
   checked pair, 0xBC614E + 0x008707 = 0xBCE855, or 12380245; no byte carries here, so carries are
   exercised by the constant forms with 0xFFF0. */
unsigned short long u24_add_g(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; r_u24 += g_u24; return r_u24; }
unsigned short long u24_add_n(unsigned short long x, unsigned short long y) { n_u24 = y; r_u24 = x; r_u24 += n_u24; return r_u24; }
/* Takes the right operand directly from the parameter, which must still hold y after x has been
   written to program memory. s24-style locals are covered by the next routine, where a copy is
   made before that write. */
unsigned short long u24_add_f(unsigned short long x, unsigned short long y) { r_u24 = x; r_u24 += y; return r_u24; }
unsigned short long u24_add_l(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; r_u24 = x; r_u24 += a; return r_u24; }
/* Returns the value of the assignment itself, which for an unsigned type is the sum modulo
   16777216. r_u24 is read once more by the check after the call, so both the returned value and
   the stored one have to be 12380245. */
unsigned short long u24_add_u(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; return r_u24 += g_u24; }
unsigned short long u24_add_uf(unsigned short long x, unsigned short long y) { r_u24 = x; return r_u24 += y; }
/* Program memory is only the source in the combining step; the sum goes to g_u24 and r_u24 is left
   holding y. s24_add_rg has the same layout for the signed type. */
unsigned short long u24_add_rg(unsigned short long x, unsigned short long y) { r_u24 = y; g_u24 = x; g_u24 += r_u24; return g_u24; }
unsigned short long u24_add_rn(unsigned short long x, unsigned short long y) { r_u24 = y; n_u24 = x; n_u24 += r_u24; return n_u24; }
unsigned short long u24_add_k0(unsigned short long x) { r_u24 = x; r_u24 += 1; return r_u24; }
unsigned short long u24_add_ku0(unsigned short long x) { r_u24 = x; return r_u24 += 1; }
/* Converted to the unsigned 24-bit type, -1 becomes 16777215. Adding that and wrapping modulo
   16777216 takes one away, so 12345678 gives 12345677, just as subtracting 1 does in u24_sub_k0. */
unsigned short long u24_add_k1(unsigned short long x) { r_u24 = x; r_u24 += -1; return r_u24; }
unsigned short long u24_add_ku1(unsigned short long x) { r_u24 = x; return r_u24 += -1; }
/* Carries run through all three bytes: 0x4E + 0xF0 = 0x13E, then 0x61 + 0xFF + 1 = 0x161, then
   0xBC + 1 = 0xBD. The sum 0xBD613E is 12411198; a constant widened as -16 would give 12345662. */
unsigned short long u24_add_k2(unsigned short long x) { r_u24 = x; r_u24 += 0xFFF0; return r_u24; }
unsigned short long u24_add_ku2(unsigned short long x) { r_u24 = x; return r_u24 += 0xFFF0; }
/* The borrow arises in the middle byte: 0x61 - 0x87 leaves 0xDA and lowers 0xBC to 0xBB, so the
   result is 0xBBDA47, or 12311111. If y were larger than x, the difference would wrap modulo
   16777216 instead of turning negative. */
unsigned short long u24_sub_g(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; r_u24 -= g_u24; return r_u24; }
unsigned short long u24_sub_n(unsigned short long x, unsigned short long y) { n_u24 = y; r_u24 = x; r_u24 -= n_u24; return r_u24; }
unsigned short long u24_sub_f(unsigned short long x, unsigned short long y) { r_u24 = x; r_u24 -= y; return r_u24; }
unsigned short long u24_sub_l(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; r_u24 = x; r_u24 -= a; return r_u24; }
unsigned short long u24_sub_u(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; return r_u24 -= g_u24; }
unsigned short long u24_sub_uf(unsigned short long x, unsigned short long y) { r_u24 = x; return r_u24 -= y; }
/* x has to be stored in the destination and y in program memory, because exchanging them would
   compute y - x, which wraps to 16777216 - 12311111 = 4466105. */
unsigned short long u24_sub_rg(unsigned short long x, unsigned short long y) { r_u24 = y; g_u24 = x; g_u24 -= r_u24; return g_u24; }
unsigned short long u24_sub_rn(unsigned short long x, unsigned short long y) { r_u24 = y; n_u24 = x; n_u24 -= r_u24; return n_u24; }
unsigned short long u24_sub_k0(unsigned short long x) { r_u24 = x; r_u24 -= 1; return r_u24; }
unsigned short long u24_sub_ku0(unsigned short long x) { r_u24 = x; return r_u24 -= 1; }
/* Both lower bytes borrow: 0x4E - 0xF0 leaves 0x5E, 0x61 - 0xFF - 1 leaves 0x61, and the top byte
   falls to 0xBB. That makes 0xBB615E, or 12280158. */
unsigned short long u24_sub_k1(unsigned short long x) { r_u24 = x; r_u24 -= 0xFFF0; return r_u24; }
unsigned short long u24_sub_ku1(unsigned short long x) { r_u24 = x; return r_u24 -= 0xFFF0; }
/* Few bits are common to both operands: 0x4E & 0x07 = 0x06 and 0x61 & 0x87 = 0x01, while the top
   byte is cleared by the operand's zero byte. The result 0x000106 is 262. */
unsigned short long u24_and_g(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; r_u24 &= g_u24; return r_u24; }
unsigned short long u24_and_n(unsigned short long x, unsigned short long y) { n_u24 = y; r_u24 = x; r_u24 &= n_u24; return r_u24; }
unsigned short long u24_and_f(unsigned short long x, unsigned short long y) { r_u24 = x; r_u24 &= y; return r_u24; }
unsigned short long u24_and_l(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; r_u24 = x; r_u24 &= a; return r_u24; }
unsigned short long u24_and_u(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; return r_u24 &= g_u24; }
unsigned short long u24_and_uf(unsigned short long x, unsigned short long y) { r_u24 = x; return r_u24 &= y; }
unsigned short long u24_and_rg(unsigned short long x, unsigned short long y) { r_u24 = y; g_u24 = x; g_u24 &= r_u24; return g_u24; }
unsigned short long u24_and_rn(unsigned short long x, unsigned short long y) { r_u24 = y; n_u24 = x; n_u24 &= r_u24; return n_u24; }
/* The mask widens to 0x0000FF, so the two upper bytes must become zero and 0x4E, or 78, is left.
   This equals the remainder by 256 in u24_mod_k4. */
unsigned short long u24_and_k0(unsigned short long x) { r_u24 = x; r_u24 &= 0xFF; return r_u24; }
unsigned short long u24_and_ku0(unsigned short long x) { r_u24 = x; return r_u24 &= 0xFF; }
/* Only the middle byte and the high half of the low byte survive, 0x006140 = 24896. The top byte
   0xBC must go, since the constant has no bits there. */
unsigned short long u24_and_k1(unsigned short long x) { r_u24 = x; r_u24 &= 0xFFF0; return r_u24; }
unsigned short long u24_and_ku1(unsigned short long x) { r_u24 = x; return r_u24 &= 0xFFF0; }
/* Joins the set bits of both operands: 0xBC614E | 0x008707 = 0xBCE74F, or 12379983. The sum in
   u24_add_g is larger by 262, which is exactly the value of the common bits found by u24_and_g. */
unsigned short long u24_or_g(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; r_u24 |= g_u24; return r_u24; }
unsigned short long u24_or_n(unsigned short long x, unsigned short long y) { n_u24 = y; r_u24 = x; r_u24 |= n_u24; return r_u24; }
unsigned short long u24_or_f(unsigned short long x, unsigned short long y) { r_u24 = x; r_u24 |= y; return r_u24; }
unsigned short long u24_or_l(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; r_u24 = x; r_u24 |= a; return r_u24; }
unsigned short long u24_or_u(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; return r_u24 |= g_u24; }
unsigned short long u24_or_uf(unsigned short long x, unsigned short long y) { r_u24 = x; return r_u24 |= y; }
unsigned short long u24_or_rg(unsigned short long x, unsigned short long y) { r_u24 = y; g_u24 = x; g_u24 |= r_u24; return g_u24; }
unsigned short long u24_or_rn(unsigned short long x, unsigned short long y) { r_u24 = y; n_u24 = x; n_u24 |= r_u24; return n_u24; }
/* Bits 0 and 15 are both clear in 0xBC614E, so this input really changes, unlike the one in the
   signed tests: it grows by 32769 to 12378447. */
unsigned short long u24_or_k0(unsigned short long x) { r_u24 = x; r_u24 |= 0x8001; return r_u24; }
unsigned short long u24_or_ku0(unsigned short long x) { r_u24 = x; return r_u24 |= 0x8001; }
/* Bits that both operands share drop out, so the result is the or-value less the and-value:
   12379983 - 262 = 12379721. */
unsigned short long u24_xor_g(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; r_u24 ^= g_u24; return r_u24; }
unsigned short long u24_xor_n(unsigned short long x, unsigned short long y) { n_u24 = y; r_u24 = x; r_u24 ^= n_u24; return r_u24; }
unsigned short long u24_xor_f(unsigned short long x, unsigned short long y) { r_u24 = x; r_u24 ^= y; return r_u24; }
unsigned short long u24_xor_l(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; r_u24 = x; r_u24 ^= a; return r_u24; }
unsigned short long u24_xor_u(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; return r_u24 ^= g_u24; }
unsigned short long u24_xor_uf(unsigned short long x, unsigned short long y) { r_u24 = x; return r_u24 ^= y; }
unsigned short long u24_xor_rg(unsigned short long x, unsigned short long y) { r_u24 = y; g_u24 = x; g_u24 ^= r_u24; return g_u24; }
unsigned short long u24_xor_rn(unsigned short long x, unsigned short long y) { r_u24 = y; n_u24 = x; n_u24 ^= r_u24; return n_u24; }
/* All 24 bits are inverted, because -1 converts to 0xFFFFFF. For an unsigned value that is
   16777215 - x, so 12345678 gives 4431537. */
unsigned short long u24_xor_k0(unsigned short long x) { r_u24 = x; r_u24 ^= -1; return r_u24; }
unsigned short long u24_xor_ku0(unsigned short long x) { r_u24 = x; return r_u24 ^= -1; }
/* Keeps the product modulo 16777216. The second pair is easiest to trace: 16711680 is 0xFF0000,
   which acts as -65536 in 24 bits, so only the low byte 3 of 8388611 matters and the result is
   16777216 - 3 * 65536 = 16580608. */
unsigned short long u24_mul_g(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; r_u24 *= g_u24; return r_u24; }
unsigned short long u24_mul_f(unsigned short long x, unsigned short long y) { r_u24 = x; r_u24 *= y; return r_u24; }
unsigned short long u24_mul_l(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; r_u24 = x; r_u24 *= a; return r_u24; }
unsigned short long u24_mul_u(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; return r_u24 *= g_u24; }
unsigned short long u24_mul_uf(unsigned short long x, unsigned short long y) { r_u24 = x; return r_u24 *= y; }
unsigned short long u24_mul_rg(unsigned short long x, unsigned short long y) { r_u24 = y; g_u24 = x; g_u24 *= r_u24; return g_u24; }
unsigned short long u24_mul_rn(unsigned short long x, unsigned short long y) { r_u24 = y; n_u24 = x; n_u24 *= r_u24; return n_u24; }
/* The 1 is added after the product has been cut to 24 bits and stored, so n_u24 becomes 7785251
   and r_u24 stays at 7785250. An operand taken from n_u24 would be overwritten here, but this
   routine takes it from g_u24. */
unsigned short long u24_mul_ua(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; n_u24 = (r_u24 *= g_u24) + 1; return n_u24; }
unsigned short long u24_mul_uaf(unsigned short long x, unsigned short long y) { r_u24 = x; n_u24 = (r_u24 *= y) + 1; return n_u24; }
unsigned short long u24_mul_k0(unsigned short long x) { r_u24 = x; r_u24 *= 0; return r_u24; }
unsigned short long u24_mul_ku0(unsigned short long x) { r_u24 = x; return r_u24 *= 0; }
unsigned short long u24_mul_k1(unsigned short long x) { r_u24 = x; r_u24 *= 1; return r_u24; }
unsigned short long u24_mul_ku1(unsigned short long x) { r_u24 = x; return r_u24 *= 1; }
/* Gives 16777216 - x for any nonzero x, and 0 for 0. The input 8388611 becomes 8388605, which
   crosses the middle of the range and so changes bit 23 from set to clear. */
unsigned short long u24_mul_k2(unsigned short long x) { r_u24 = x; r_u24 *= -1; return r_u24; }
unsigned short long u24_mul_ku2(unsigned short long x) { r_u24 = x; return r_u24 *= -1; }
/* The top bit is lost when doubling either input: 24691356 wraps to 7914140, and 16777222 leaves
   just 6. */
unsigned short long u24_mul_k3(unsigned short long x) { r_u24 = x; r_u24 *= 2; return r_u24; }
unsigned short long u24_mul_ku3(unsigned short long x) { r_u24 = x; return r_u24 *= 2; }
unsigned short long u24_mul_k4(unsigned short long x) { r_u24 = x; r_u24 *= 4; return r_u24; }
unsigned short long u24_mul_ku4(unsigned short long x) { r_u24 = x; return r_u24 *= 4; }
/* Each byte moves up one place and the top one is dropped, so 0xBC614E becomes 0x614E00 = 6376960
   and 0x800003 becomes 0x000300 = 768. */
unsigned short long u24_mul_k5(unsigned short long x) { r_u24 = x; r_u24 *= 256; return r_u24; }
unsigned short long u24_mul_ku5(unsigned short long x) { r_u24 = x; return r_u24 *= 256; }
/* The constant converts to 16777214, but modulo 16777216 the result is the complement of doubling:
   16777216 - 7914140 = 8863076, and 16777216 - 6 = 16777210. */
unsigned short long u24_mul_k6(unsigned short long x) { r_u24 = x; r_u24 *= -2; return r_u24; }
unsigned short long u24_mul_ku6(unsigned short long x) { r_u24 = x; return r_u24 *= -2; }
unsigned short long u24_mul_k7(unsigned short long x) { r_u24 = x; r_u24 *= -4; return r_u24; }
unsigned short long u24_mul_ku7(unsigned short long x) { r_u24 = x; return r_u24 *= -4; }
/* Adding x to its wrapped double gives the same answer: 6 + 8388611 = 8388617 for the second
   input. The first product, 37037034, wraps twice and leaves 3482602. */
unsigned short long u24_mul_k8(unsigned short long x) { r_u24 = x; r_u24 *= 3; return r_u24; }
unsigned short long u24_mul_ku8(unsigned short long x) { r_u24 = x; return r_u24 *= 3; }
unsigned short long u24_mul_k9(unsigned short long x) { r_u24 = x; r_u24 *= 10; return r_u24; }
unsigned short long u24_mul_ku9(unsigned short long x) { r_u24 = x; return r_u24 *= 10; }
/* Traced as (x << 16) - (x << 4) in 24 bits, 8388611 gives 196608 - 48 = 196560. For 12345678 the
   first term is the smaller one, so the difference wraps to 8907552. */
unsigned short long u24_mul_k10(unsigned short long x) { r_u24 = x; r_u24 *= 0xFFF0; return r_u24; }
unsigned short long u24_mul_ku10(unsigned short long x) { r_u24 = x; return r_u24 *= 0xFFF0; }
/* The whole 24-bit range is available for dividend and divisor, so 16711680 is a large divisor and
   not a negative one; 8388611 divided by it is 0. The first pair gives 357, as 357 * 34567 =
   12340419. y must not be zero. */
unsigned short long u24_div_g(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; r_u24 /= g_u24; return r_u24; }
unsigned short long u24_div_f(unsigned short long x, unsigned short long y) { r_u24 = x; r_u24 /= y; return r_u24; }
unsigned short long u24_div_l(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; r_u24 = x; r_u24 /= a; return r_u24; }
unsigned short long u24_div_u(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; return r_u24 /= g_u24; }
unsigned short long u24_div_uf(unsigned short long x, unsigned short long y) { r_u24 = x; return r_u24 /= y; }
/* The dividend belongs in g_u24 and the divisor in r_u24. The second pair shows the direction:
   8388611 / 16711680 is 0, while the reverse would give 1. */
unsigned short long u24_div_rg(unsigned short long x, unsigned short long y) { r_u24 = y; g_u24 = x; g_u24 /= r_u24; return g_u24; }
unsigned short long u24_div_rn(unsigned short long x, unsigned short long y) { r_u24 = y; n_u24 = x; n_u24 /= r_u24; return n_u24; }
/* Distinguishes a real zero quotient from a lost addition: for 8388611 and 16711680 the result
   must be 1, that is 0 + 1. */
unsigned short long u24_div_ua(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; n_u24 = (r_u24 /= g_u24) + 1; return n_u24; }
unsigned short long u24_div_uaf(unsigned short long x, unsigned short long y) { r_u24 = x; n_u24 = (r_u24 /= y) + 1; return n_u24; }
unsigned short long u24_div_k0(unsigned short long x) { r_u24 = x; r_u24 /= 1; return r_u24; }
unsigned short long u24_div_ku0(unsigned short long x) { r_u24 = x; return r_u24 /= 1; }
/* The divisor converts to 16777215, the largest value of the type, so the quotient is 0 for every
   x except 16777215 itself, where it is 1. It must not be handled as a negation, which is what the
   same constant means in s24_div_k1. */
unsigned short long u24_div_k1(unsigned short long x) { r_u24 = x; r_u24 /= -1; return r_u24; }
unsigned short long u24_div_ku1(unsigned short long x) { r_u24 = x; return r_u24 /= -1; }
unsigned short long u24_div_k2(unsigned short long x) { r_u24 = x; r_u24 /= 2; return r_u24; }
unsigned short long u24_div_ku2(unsigned short long x) { r_u24 = x; return r_u24 /= 2; }
/* A right shift by two gives the quotient here without the rounding step that negative dividends
   need, but zeros must enter at the top: 8388611 gives 2097152. Copies of bit 23 would make the
   value far too large. */
unsigned short long u24_div_k3(unsigned short long x) { r_u24 = x; r_u24 /= 4; return r_u24; }
unsigned short long u24_div_ku3(unsigned short long x) { r_u24 = x; return r_u24 /= 4; }
/* The quotient is the upper two bytes moved down: 0xBC61 = 48225 and 0x8000 = 32768. Both exceed
   32767, so they must be widened with a zero top byte and not by sign. */
unsigned short long u24_div_k4(unsigned short long x) { r_u24 = x; r_u24 /= 256; return r_u24; }
unsigned short long u24_div_ku4(unsigned short long x) { r_u24 = x; return r_u24 /= 256; }
/* Here -4 means 16777212. Both inputs are smaller, so the quotient is 0; only dividends from
   16777212 upward would give 1. */
unsigned short long u24_div_k5(unsigned short long x) { r_u24 = x; r_u24 /= -4; return r_u24; }
unsigned short long u24_div_ku5(unsigned short long x) { r_u24 = x; return r_u24 /= -4; }
/* The first input divides exactly, 3 * 4115226 = 12345678, while the second leaves 2 over and is
   cut to 2796203. */
unsigned short long u24_div_k6(unsigned short long x) { r_u24 = x; r_u24 /= 3; return r_u24; }
unsigned short long u24_div_ku6(unsigned short long x) { r_u24 = x; return r_u24 /= 3; }
unsigned short long u24_div_k7(unsigned short long x) { r_u24 = x; r_u24 /= 10; return r_u24; }
unsigned short long u24_div_ku7(unsigned short long x) { r_u24 = x; return r_u24 /= 10; }
unsigned short long u24_div_k8(unsigned short long x) { r_u24 = x; r_u24 /= 1000; return r_u24; }
unsigned short long u24_div_ku8(unsigned short long x) { r_u24 = x; return r_u24 /= 1000; }
/* With 65520 as divisor, 188 * 65520 = 12317760 and 128 * 65520 = 8386560 are the largest
   multiples that fit. Widened by sign, the divisor would become 16777200 and both quotients would
   be 0. */
unsigned short long u24_div_k9(unsigned short long x) { r_u24 = x; r_u24 /= 0xFFF0; return r_u24; }
unsigned short long u24_div_ku9(unsigned short long x) { r_u24 = x; return r_u24 /= 0xFFF0; }
/* The remainder is less than the divisor and is never negative: 12345678 - 357 * 34567 = 5259.
   When the divisor is larger than x, as in the second pair, x itself is the remainder. */
unsigned short long u24_mod_g(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; r_u24 %= g_u24; return r_u24; }
unsigned short long u24_mod_f(unsigned short long x, unsigned short long y) { r_u24 = x; r_u24 %= y; return r_u24; }
unsigned short long u24_mod_l(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; r_u24 = x; r_u24 %= a; return r_u24; }
unsigned short long u24_mod_u(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; return r_u24 %= g_u24; }
unsigned short long u24_mod_uf(unsigned short long x, unsigned short long y) { r_u24 = x; return r_u24 %= y; }
unsigned short long u24_mod_rg(unsigned short long x, unsigned short long y) { r_u24 = y; g_u24 = x; g_u24 %= r_u24; return g_u24; }
unsigned short long u24_mod_rn(unsigned short long x, unsigned short long y) { r_u24 = y; n_u24 = x; n_u24 %= r_u24; return n_u24; }
/* For the second pair the remainder equals the dividend, so the value plus 1 is 8388612 while
   r_u24 holds 8388611, unchanged from the start. */
unsigned short long u24_mod_ua(unsigned short long x, unsigned short long y) { g_u24 = y; r_u24 = x; n_u24 = (r_u24 %= g_u24) + 1; return n_u24; }
unsigned short long u24_mod_uaf(unsigned short long x, unsigned short long y) { r_u24 = x; n_u24 = (r_u24 %= y) + 1; return n_u24; }
/* The only possible remainder is 0, and it still has to replace the x stored just before. */
unsigned short long u24_mod_k0(unsigned short long x) { r_u24 = x; r_u24 %= 1; return r_u24; }
unsigned short long u24_mod_ku0(unsigned short long x) { r_u24 = x; return r_u24 %= 1; }
/* Sends the value of the assignment to RAM and returns it from there. The checks read r_u24 after
   each _kg call, so the copy and the stored remainder have to agree. */
unsigned short long u24_mod_kg0(unsigned short long x) { r_u24 = x; g_u24 = (r_u24 %= 1); return g_u24; }
/* Differs from the signed case, where -1 leaves 0: the divisor is 16777215, so each smaller x is
   its own remainder and comes back whole. */
unsigned short long u24_mod_k1(unsigned short long x) { r_u24 = x; r_u24 %= -1; return r_u24; }
unsigned short long u24_mod_ku1(unsigned short long x) { r_u24 = x; return r_u24 %= -1; }
unsigned short long u24_mod_kg1(unsigned short long x) { r_u24 = x; g_u24 = (r_u24 %= -1); return g_u24; }
/* Depends only on bit 0, with no adjustment for sign: 0 for the even 12345678 and 1 for the odd
   8388611. */
unsigned short long u24_mod_k2(unsigned short long x) { r_u24 = x; r_u24 %= 2; return r_u24; }
unsigned short long u24_mod_ku2(unsigned short long x) { r_u24 = x; return r_u24 %= 2; }
unsigned short long u24_mod_kg2(unsigned short long x) { r_u24 = x; g_u24 = (r_u24 %= 2); return g_u24; }
/* For a power of two the remainder is the low bits alone, so a mask with 3 is exact over the whole
   range: 0x4E & 3 = 2 and 0x03 & 3 = 3. The upper two bytes must be cleared. */
unsigned short long u24_mod_k3(unsigned short long x) { r_u24 = x; r_u24 %= 4; return r_u24; }
unsigned short long u24_mod_ku3(unsigned short long x) { r_u24 = x; return r_u24 %= 4; }
unsigned short long u24_mod_kg3(unsigned short long x) { r_u24 = x; g_u24 = (r_u24 %= 4); return g_u24; }
unsigned short long u24_mod_k4(unsigned short long x) { r_u24 = x; r_u24 %= 256; return r_u24; }
unsigned short long u24_mod_ku4(unsigned short long x) { r_u24 = x; return r_u24 %= 256; }
unsigned short long u24_mod_kg4(unsigned short long x) { r_u24 = x; g_u24 = (r_u24 %= 256); return g_u24; }
/* The divisor is 16777212 and not a power of two, so masking with 3 would be wrong. Both inputs
   lie below it and are returned unchanged, matching the zero quotients of u24_div_k5. */
unsigned short long u24_mod_k5(unsigned short long x) { r_u24 = x; r_u24 %= -4; return r_u24; }
unsigned short long u24_mod_ku5(unsigned short long x) { r_u24 = x; return r_u24 %= -4; }
unsigned short long u24_mod_kg5(unsigned short long x) { r_u24 = x; g_u24 = (r_u24 %= -4); return g_u24; }
/* Completes the exact division by 3 for the first input with 0, and leaves 2 for the second:
   8388611 - 3 * 2796203. */
unsigned short long u24_mod_k6(unsigned short long x) { r_u24 = x; r_u24 %= 3; return r_u24; }
unsigned short long u24_mod_ku6(unsigned short long x) { r_u24 = x; return r_u24 %= 3; }
unsigned short long u24_mod_kg6(unsigned short long x) { r_u24 = x; g_u24 = (r_u24 %= 3); return g_u24; }
unsigned short long u24_mod_k7(unsigned short long x) { r_u24 = x; r_u24 %= 10; return r_u24; }
unsigned short long u24_mod_ku7(unsigned short long x) { r_u24 = x; return r_u24 %= 10; }
unsigned short long u24_mod_kg7(unsigned short long x) { r_u24 = x; g_u24 = (r_u24 %= 10); return g_u24; }
/* The last three decimal digits remain, 678 and 611, which together with the quotients 12345 and
   8388 rebuild both inputs. */
unsigned short long u24_mod_k8(unsigned short long x) { r_u24 = x; r_u24 %= 1000; return r_u24; }
unsigned short long u24_mod_ku8(unsigned short long x) { r_u24 = x; return r_u24 %= 1000; }
unsigned short long u24_mod_kg8(unsigned short long x) { r_u24 = x; g_u24 = (r_u24 %= 1000); return g_u24; }
/* What is left after the multiples counted by u24_div_k9: 12345678 - 12317760 = 27918 and 8388611
   - 8386560 = 2051. Remainders go up to 65519, so the result needs 16 unsigned bits. */
unsigned short long u24_mod_k9(unsigned short long x) { r_u24 = x; r_u24 %= 0xFFF0; return r_u24; }
unsigned short long u24_mod_ku9(unsigned short long x) { r_u24 = x; return r_u24 %= 0xFFF0; }
unsigned short long u24_mod_kg9(unsigned short long x) { r_u24 = x; g_u24 = (r_u24 %= 0xFFF0); return g_u24; }
/* A call may be repeated without changing its result, because each routine reloads its operands,
   but the bare r_u24 checks are tied to the call directly above them. A new check must not be put
   between such a pair unless it leaves the same value in r_u24. Where the _k and _ku forms share
   an expected value, they use the same constant. */
ASSERT(12380245, u24_add_g(12345678, 34567))
ASSERT(12380245, u24_add_n(12345678, 34567))
ASSERT(12380245, u24_add_f(12345678, 34567))
ASSERT(12380245, u24_add_l(12345678, 34567))
ASSERT(12380245, u24_add_u(12345678, 34567))
ASSERT(12380245, r_u24)
ASSERT(12380245, u24_add_uf(12345678, 34567))
ASSERT(12380245, u24_add_rg(12345678, 34567))
ASSERT(12380245, u24_add_rn(12345678, 34567))
ASSERT(12345679, u24_add_k0(12345678))
ASSERT(12345679, u24_add_ku0(12345678))
ASSERT(12345677, u24_add_k1(12345678))
ASSERT(12345677, u24_add_ku1(12345678))
ASSERT(12411198, u24_add_k2(12345678))
ASSERT(12411198, u24_add_ku2(12345678))
ASSERT(12311111, u24_sub_g(12345678, 34567))
ASSERT(12311111, u24_sub_n(12345678, 34567))
ASSERT(12311111, u24_sub_f(12345678, 34567))
ASSERT(12311111, u24_sub_l(12345678, 34567))
ASSERT(12311111, u24_sub_u(12345678, 34567))
ASSERT(12311111, r_u24)
ASSERT(12311111, u24_sub_uf(12345678, 34567))
ASSERT(12311111, u24_sub_rg(12345678, 34567))
ASSERT(12311111, u24_sub_rn(12345678, 34567))
ASSERT(12345677, u24_sub_k0(12345678))
ASSERT(12345677, u24_sub_ku0(12345678))
ASSERT(12280158, u24_sub_k1(12345678))
ASSERT(12280158, u24_sub_ku1(12345678))
ASSERT(262, u24_and_g(12345678, 34567))
ASSERT(262, u24_and_n(12345678, 34567))
ASSERT(262, u24_and_f(12345678, 34567))
ASSERT(262, u24_and_l(12345678, 34567))
ASSERT(262, u24_and_u(12345678, 34567))
ASSERT(262, r_u24)
ASSERT(262, u24_and_uf(12345678, 34567))
ASSERT(262, u24_and_rg(12345678, 34567))
ASSERT(262, u24_and_rn(12345678, 34567))
ASSERT(78, u24_and_k0(12345678))
ASSERT(78, u24_and_ku0(12345678))
ASSERT(24896, u24_and_k1(12345678))
ASSERT(24896, u24_and_ku1(12345678))
ASSERT(12379983, u24_or_g(12345678, 34567))
ASSERT(12379983, u24_or_n(12345678, 34567))
ASSERT(12379983, u24_or_f(12345678, 34567))
ASSERT(12379983, u24_or_l(12345678, 34567))
ASSERT(12379983, u24_or_u(12345678, 34567))
ASSERT(12379983, r_u24)
ASSERT(12379983, u24_or_uf(12345678, 34567))
ASSERT(12379983, u24_or_rg(12345678, 34567))
ASSERT(12379983, u24_or_rn(12345678, 34567))
ASSERT(12378447, u24_or_k0(12345678))
ASSERT(12378447, u24_or_ku0(12345678))
ASSERT(12379721, u24_xor_g(12345678, 34567))
ASSERT(12379721, u24_xor_n(12345678, 34567))
ASSERT(12379721, u24_xor_f(12345678, 34567))
ASSERT(12379721, u24_xor_l(12345678, 34567))
ASSERT(12379721, u24_xor_u(12345678, 34567))
ASSERT(12379721, r_u24)
ASSERT(12379721, u24_xor_uf(12345678, 34567))
ASSERT(12379721, u24_xor_rg(12345678, 34567))
ASSERT(12379721, u24_xor_rn(12345678, 34567))
ASSERT(4431537, u24_xor_k0(12345678))
ASSERT(4431537, u24_xor_ku0(12345678))
ASSERT(7785250, u24_mul_g(12345678, 34567))
ASSERT(7785250, u24_mul_f(12345678, 34567))
ASSERT(7785250, u24_mul_l(12345678, 34567))
ASSERT(7785250, u24_mul_u(12345678, 34567))
ASSERT(7785250, r_u24)
ASSERT(7785250, u24_mul_uf(12345678, 34567))
ASSERT(7785250, u24_mul_rg(12345678, 34567))
ASSERT(7785250, u24_mul_rn(12345678, 34567))
ASSERT(7785251, u24_mul_ua(12345678, 34567))
ASSERT(7785251, u24_mul_uaf(12345678, 34567))
ASSERT(16580608, u24_mul_g(8388611, 16711680))
ASSERT(16580608, u24_mul_f(8388611, 16711680))
ASSERT(16580608, u24_mul_l(8388611, 16711680))
ASSERT(16580608, u24_mul_u(8388611, 16711680))
ASSERT(16580608, r_u24)
ASSERT(16580608, u24_mul_uf(8388611, 16711680))
ASSERT(16580608, u24_mul_rg(8388611, 16711680))
ASSERT(16580608, u24_mul_rn(8388611, 16711680))
ASSERT(16580609, u24_mul_ua(8388611, 16711680))
ASSERT(16580609, u24_mul_uaf(8388611, 16711680))
ASSERT(0, u24_mul_k0(12345678))
ASSERT(0, u24_mul_ku0(12345678))
ASSERT(0, u24_mul_k0(8388611))
ASSERT(0, u24_mul_ku0(8388611))
ASSERT(12345678, u24_mul_k1(12345678))
ASSERT(12345678, u24_mul_ku1(12345678))
ASSERT(8388611, u24_mul_k1(8388611))
ASSERT(8388611, u24_mul_ku1(8388611))
ASSERT(4431538, u24_mul_k2(12345678))
ASSERT(4431538, u24_mul_ku2(12345678))
ASSERT(8388605, u24_mul_k2(8388611))
ASSERT(8388605, u24_mul_ku2(8388611))
ASSERT(7914140, u24_mul_k3(12345678))
ASSERT(7914140, u24_mul_ku3(12345678))
ASSERT(6, u24_mul_k3(8388611))
ASSERT(6, u24_mul_ku3(8388611))
ASSERT(15828280, u24_mul_k4(12345678))
ASSERT(15828280, u24_mul_ku4(12345678))
ASSERT(12, u24_mul_k4(8388611))
ASSERT(12, u24_mul_ku4(8388611))
ASSERT(6376960, u24_mul_k5(12345678))
ASSERT(6376960, u24_mul_ku5(12345678))
ASSERT(768, u24_mul_k5(8388611))
ASSERT(768, u24_mul_ku5(8388611))
ASSERT(8863076, u24_mul_k6(12345678))
ASSERT(8863076, u24_mul_ku6(12345678))
ASSERT(16777210, u24_mul_k6(8388611))
ASSERT(16777210, u24_mul_ku6(8388611))
ASSERT(948936, u24_mul_k7(12345678))
ASSERT(948936, u24_mul_ku7(12345678))
ASSERT(16777204, u24_mul_k7(8388611))
ASSERT(16777204, u24_mul_ku7(8388611))
ASSERT(3482602, u24_mul_k8(12345678))
ASSERT(3482602, u24_mul_ku8(12345678))
ASSERT(8388617, u24_mul_k8(8388611))
ASSERT(8388617, u24_mul_ku8(8388611))
ASSERT(6016268, u24_mul_k9(12345678))
ASSERT(6016268, u24_mul_ku9(12345678))
ASSERT(30, u24_mul_k9(8388611))
ASSERT(30, u24_mul_ku9(8388611))
ASSERT(8907552, u24_mul_k10(12345678))
ASSERT(8907552, u24_mul_ku10(12345678))
ASSERT(196560, u24_mul_k10(8388611))
ASSERT(196560, u24_mul_ku10(8388611))
ASSERT(357, u24_div_g(12345678, 34567))
ASSERT(357, u24_div_f(12345678, 34567))
ASSERT(357, u24_div_l(12345678, 34567))
ASSERT(357, u24_div_u(12345678, 34567))
ASSERT(357, r_u24)
ASSERT(357, u24_div_uf(12345678, 34567))
ASSERT(357, u24_div_rg(12345678, 34567))
ASSERT(357, u24_div_rn(12345678, 34567))
ASSERT(358, u24_div_ua(12345678, 34567))
ASSERT(358, u24_div_uaf(12345678, 34567))
ASSERT(0, u24_div_g(8388611, 16711680))
ASSERT(0, u24_div_f(8388611, 16711680))
ASSERT(0, u24_div_l(8388611, 16711680))
ASSERT(0, u24_div_u(8388611, 16711680))
ASSERT(0, r_u24)
ASSERT(0, u24_div_uf(8388611, 16711680))
ASSERT(0, u24_div_rg(8388611, 16711680))
ASSERT(0, u24_div_rn(8388611, 16711680))
ASSERT(1, u24_div_ua(8388611, 16711680))
ASSERT(1, u24_div_uaf(8388611, 16711680))
ASSERT(12345678, u24_div_k0(12345678))
ASSERT(12345678, u24_div_ku0(12345678))
ASSERT(8388611, u24_div_k0(8388611))
ASSERT(8388611, u24_div_ku0(8388611))
ASSERT(0, u24_div_k1(12345678))
ASSERT(0, u24_div_ku1(12345678))
ASSERT(0, u24_div_k1(8388611))
ASSERT(0, u24_div_ku1(8388611))
ASSERT(6172839, u24_div_k2(12345678))
ASSERT(6172839, u24_div_ku2(12345678))
ASSERT(4194305, u24_div_k2(8388611))
ASSERT(4194305, u24_div_ku2(8388611))
ASSERT(3086419, u24_div_k3(12345678))
ASSERT(3086419, u24_div_ku3(12345678))
ASSERT(2097152, u24_div_k3(8388611))
ASSERT(2097152, u24_div_ku3(8388611))
ASSERT(48225, u24_div_k4(12345678))
ASSERT(48225, u24_div_ku4(12345678))
ASSERT(32768, u24_div_k4(8388611))
ASSERT(32768, u24_div_ku4(8388611))
ASSERT(0, u24_div_k5(12345678))
ASSERT(0, u24_div_ku5(12345678))
ASSERT(0, u24_div_k5(8388611))
ASSERT(0, u24_div_ku5(8388611))
ASSERT(4115226, u24_div_k6(12345678))
ASSERT(4115226, u24_div_ku6(12345678))
ASSERT(2796203, u24_div_k6(8388611))
ASSERT(2796203, u24_div_ku6(8388611))
ASSERT(1234567, u24_div_k7(12345678))
ASSERT(1234567, u24_div_ku7(12345678))
ASSERT(838861, u24_div_k7(8388611))
ASSERT(838861, u24_div_ku7(8388611))
ASSERT(12345, u24_div_k8(12345678))
ASSERT(12345, u24_div_ku8(12345678))
ASSERT(8388, u24_div_k8(8388611))
ASSERT(8388, u24_div_ku8(8388611))
ASSERT(188, u24_div_k9(12345678))
ASSERT(188, u24_div_ku9(12345678))
ASSERT(128, u24_div_k9(8388611))
ASSERT(128, u24_div_ku9(8388611))
ASSERT(5259, u24_mod_g(12345678, 34567))
ASSERT(5259, u24_mod_f(12345678, 34567))
ASSERT(5259, u24_mod_l(12345678, 34567))
ASSERT(5259, u24_mod_u(12345678, 34567))
ASSERT(5259, r_u24)
ASSERT(5259, u24_mod_uf(12345678, 34567))
ASSERT(5259, u24_mod_rg(12345678, 34567))
ASSERT(5259, u24_mod_rn(12345678, 34567))
ASSERT(5260, u24_mod_ua(12345678, 34567))
ASSERT(5260, u24_mod_uaf(12345678, 34567))
ASSERT(8388611, u24_mod_g(8388611, 16711680))
ASSERT(8388611, u24_mod_f(8388611, 16711680))
ASSERT(8388611, u24_mod_l(8388611, 16711680))
ASSERT(8388611, u24_mod_u(8388611, 16711680))
ASSERT(8388611, r_u24)
ASSERT(8388611, u24_mod_uf(8388611, 16711680))
ASSERT(8388611, u24_mod_rg(8388611, 16711680))
ASSERT(8388611, u24_mod_rn(8388611, 16711680))
ASSERT(8388612, u24_mod_ua(8388611, 16711680))
ASSERT(8388612, u24_mod_uaf(8388611, 16711680))
ASSERT(0, u24_mod_k0(12345678))
ASSERT(0, u24_mod_ku0(12345678))
ASSERT(0, u24_mod_kg0(12345678))
ASSERT(0, r_u24)
ASSERT(0, u24_mod_k0(8388611))
ASSERT(0, u24_mod_ku0(8388611))
ASSERT(0, u24_mod_kg0(8388611))
ASSERT(0, r_u24)
ASSERT(12345678, u24_mod_k1(12345678))
ASSERT(12345678, u24_mod_ku1(12345678))
ASSERT(12345678, u24_mod_kg1(12345678))
ASSERT(12345678, r_u24)
ASSERT(8388611, u24_mod_k1(8388611))
ASSERT(8388611, u24_mod_ku1(8388611))
ASSERT(8388611, u24_mod_kg1(8388611))
ASSERT(8388611, r_u24)
ASSERT(0, u24_mod_k2(12345678))
ASSERT(0, u24_mod_ku2(12345678))
ASSERT(0, u24_mod_kg2(12345678))
ASSERT(0, r_u24)
ASSERT(1, u24_mod_k2(8388611))
ASSERT(1, u24_mod_ku2(8388611))
ASSERT(1, u24_mod_kg2(8388611))
ASSERT(1, r_u24)
ASSERT(2, u24_mod_k3(12345678))
ASSERT(2, u24_mod_ku3(12345678))
ASSERT(2, u24_mod_kg3(12345678))
ASSERT(2, r_u24)
ASSERT(3, u24_mod_k3(8388611))
ASSERT(3, u24_mod_ku3(8388611))
ASSERT(3, u24_mod_kg3(8388611))
ASSERT(3, r_u24)
ASSERT(78, u24_mod_k4(12345678))
ASSERT(78, u24_mod_ku4(12345678))
ASSERT(78, u24_mod_kg4(12345678))
ASSERT(78, r_u24)
ASSERT(3, u24_mod_k4(8388611))
ASSERT(3, u24_mod_ku4(8388611))
ASSERT(3, u24_mod_kg4(8388611))
ASSERT(3, r_u24)
ASSERT(12345678, u24_mod_k5(12345678))
ASSERT(12345678, u24_mod_ku5(12345678))
ASSERT(12345678, u24_mod_kg5(12345678))
ASSERT(12345678, r_u24)
ASSERT(8388611, u24_mod_k5(8388611))
ASSERT(8388611, u24_mod_ku5(8388611))
ASSERT(8388611, u24_mod_kg5(8388611))
ASSERT(8388611, r_u24)
ASSERT(0, u24_mod_k6(12345678))
ASSERT(0, u24_mod_ku6(12345678))
ASSERT(0, u24_mod_kg6(12345678))
ASSERT(0, r_u24)
ASSERT(2, u24_mod_k6(8388611))
ASSERT(2, u24_mod_ku6(8388611))
ASSERT(2, u24_mod_kg6(8388611))
ASSERT(2, r_u24)
ASSERT(8, u24_mod_k7(12345678))
ASSERT(8, u24_mod_ku7(12345678))
ASSERT(8, u24_mod_kg7(12345678))
ASSERT(8, r_u24)
ASSERT(1, u24_mod_k7(8388611))
ASSERT(1, u24_mod_ku7(8388611))
ASSERT(1, u24_mod_kg7(8388611))
ASSERT(1, r_u24)
ASSERT(678, u24_mod_k8(12345678))
ASSERT(678, u24_mod_ku8(12345678))
ASSERT(678, u24_mod_kg8(12345678))
ASSERT(678, r_u24)
ASSERT(611, u24_mod_k8(8388611))
ASSERT(611, u24_mod_ku8(8388611))
ASSERT(611, u24_mod_kg8(8388611))
ASSERT(611, r_u24)
ASSERT(27918, u24_mod_k9(12345678))
ASSERT(27918, u24_mod_ku9(12345678))
ASSERT(27918, u24_mod_kg9(12345678))
ASSERT(27918, r_u24)
ASSERT(2051, u24_mod_k9(8388611))
ASSERT(2051, u24_mod_ku9(8388611))
ASSERT(2051, u24_mod_kg9(8388611))
ASSERT(2051, r_u24)
ASSERT(0xA5, guard_lo)
ASSERT(0x5A, guard_hi)
