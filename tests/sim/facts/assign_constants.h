/* Compound assignments x op= y for + - & | ^ * / % on FACT_TYPE by
   constants (0, 1, -1, powers of two, negative constants, others): on
   banked and access-RAM globals (g_<tag>, n_<tag>), on locals at frame
   offset 0 and beyond and behind a pointer, with the value unused and
   used. The functions are <tag>_<op>_<constant>_<place>, the tag being
   FACT_TAG (s24). */
#include "fact_names.h"
/* The includer defines FACT_TYPE and FACT_TAG before each inclusion. Both are undefined again at
   the end along with the short macros, so the next inclusion has to set them anew, and with
   another tag, or the function names would clash. */
#define T FACT_TYPE
/* The ## glues an underscore to the name as written, before FACT_NAME joins it to the tag: with
   tag s24, F(mul_k0_g) becomes s24_mul_k0_g. */
#define F(name) FACT_NAME(FACT_TAG, _##name)
#define G FACT_NAME(g_, FACT_TAG)
#define N FACT_NAME(n_, FACT_TAG)
/* Target of the _g functions and also the variable that q points to in the _p and _pu ones, so
   these overwrite each other's result. */
T G;
#pragma udata access fast
near T N;
#pragma udata
/* The number after k is only a position in this operator's list of constants, not the constant: k2
   is -1 for mul but 2 for div. Each constant has a _g and an _l form plus one of _n, _p and _pu,
   taken in turn. Returning G reads the variable again, so the result shows what was stored and not
   just what was computed. */
T F(mul_k0_g)(T x) { G = x; G *= 0; return G; }
T F(mul_k0_n)(T x) { N = x; N *= 0; return N; }
/* pad is declared ahead of a so that a is not the first local in the frame. Setting pad and
   copying it to N afterwards keeps it in use; without that the frame could shrink and a could
   move. */
T F(mul_k0_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a *= 0; N = pad; return a; }
T F(mul_k1_g)(T x) { G = x; G *= 1; return G; }
T F(mul_k1_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a *= 1; N = pad; return a; }
/* The store goes through q but the result is read from G by name, so a write to a wrong address
   shows up in the returned value. */
T F(mul_k1_p)(T x) { T *q; q = &G; *q = x; *q *= 1; return G; }
T F(mul_k2_g)(T x) { G = x; G *= -1; return G; }
T F(mul_k2_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a *= -1; N = pad; return a; }
/* Returns the value of the assignment expression itself and does not read G again, so the value
   must survive the store through q. The smallest signed value has no positive counterpart and is
   out of range for this negation. */
T F(mul_k2_pu)(T x) { T *q; q = &G; *q = x; return *q *= -1; }
T F(mul_k3_g)(T x) { G = x; G *= 2; return G; }
T F(mul_k3_n)(T x) { N = x; N *= 2; return N; }
T F(mul_k3_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a *= 2; N = pad; return a; }
T F(mul_k4_g)(T x) { G = x; G *= 4; return G; }
T F(mul_k4_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a *= 4; N = pad; return a; }
T F(mul_k4_p)(T x) { T *q; q = &G; *q = x; *q *= 4; return G; }
/* A factor of 256 moves each byte up by one place and clears the lowest: 0x001234 becomes 0x123400
   in 24 bits. */
T F(mul_k5_g)(T x) { G = x; G *= 256; return G; }
T F(mul_k5_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a *= 256; N = pad; return a; }
T F(mul_k5_pu)(T x) { T *q; q = &G; *q = x; return *q *= 256; }
/* Doubling and negation combined: 5 gives -10. The k7 functions do the same with four times the
   value, 5 giving -20. */
T F(mul_k6_g)(T x) { G = x; G *= -2; return G; }
T F(mul_k6_n)(T x) { N = x; N *= -2; return N; }
T F(mul_k6_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a *= -2; N = pad; return a; }
T F(mul_k7_g)(T x) { G = x; G *= -4; return G; }
T F(mul_k7_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a *= -4; N = pad; return a; }
T F(mul_k7_p)(T x) { T *q; q = &G; *q = x; *q *= -4; return G; }
T F(mul_k8_g)(T x) { G = x; G *= 3; return G; }
T F(mul_k8_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a *= 3; N = pad; return a; }
T F(mul_k8_pu)(T x) { T *q; q = &G; *q = x; return *q *= 3; }
T F(mul_k9_g)(T x) { G = x; G *= 10; return G; }
T F(mul_k9_n)(T x) { N = x; N *= 10; return N; }
T F(mul_k9_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a *= 10; N = pad; return a; }
T F(mul_k10_g)(T x) { G = x; G *= 1000; return G; }
T F(mul_k10_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a *= 1000; N = pad; return a; }
T F(mul_k10_p)(T x) { T *q; q = &G; *q = x; *q *= 1000; return G; }
/* 65520 is 0xFFF0, and as a decimal constant it has a type wide enough to stay positive; it is not
   -16. In 24 bits 3 * 65520 is 196560, or 0x02FFD0. */
T F(mul_k11_g)(T x) { G = x; G *= 65520; return G; }
T F(mul_k11_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a *= 65520; N = pad; return a; }
T F(mul_k11_pu)(T x) { T *q; q = &G; *q = x; return *q *= 65520; }
T F(div_k0_g)(T x) { G = x; G /= 1; return G; }
T F(div_k0_n)(T x) { N = x; N /= 1; return N; }
T F(div_k0_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a /= 1; N = pad; return a; }
T F(div_k1_g)(T x) { G = x; G /= -1; return G; }
T F(div_k1_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a /= -1; N = pad; return a; }
T F(div_k1_p)(T x) { T *q; q = &G; *q = x; *q /= -1; return G; }
/* For a signed T a plain right shift is not enough: -3 / 2 truncates to -1, whereas an arithmetic
   shift gives -2. Negative values need a correction first, here and for 4, 256 and -4. */
T F(div_k2_g)(T x) { G = x; G /= 2; return G; }
T F(div_k2_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a /= 2; N = pad; return a; }
T F(div_k2_pu)(T x) { T *q; q = &G; *q = x; return *q /= 2; }
T F(div_k3_g)(T x) { G = x; G /= 4; return G; }
T F(div_k3_n)(T x) { N = x; N /= 4; return N; }
T F(div_k3_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a /= 4; N = pad; return a; }
/* Dropping the low byte is right for 0x123456, which gives 0x1234, but -1 / 256 is 0 and not the
   -1 that the remaining bytes would hold. */
T F(div_k4_g)(T x) { G = x; G /= 256; return G; }
T F(div_k4_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a /= 256; N = pad; return a; }
T F(div_k4_p)(T x) { T *q; q = &G; *q = x; *q /= 256; return G; }
T F(div_k5_g)(T x) { G = x; G /= -4; return G; }
T F(div_k5_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a /= -4; N = pad; return a; }
T F(div_k5_pu)(T x) { T *q; q = &G; *q = x; return *q /= -4; }
T F(div_k6_g)(T x) { G = x; G /= 3; return G; }
T F(div_k6_n)(T x) { N = x; N /= 3; return N; }
T F(div_k6_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a /= 3; N = pad; return a; }
T F(div_k7_g)(T x) { G = x; G /= 10; return G; }
T F(div_k7_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a /= 10; N = pad; return a; }
T F(div_k7_p)(T x) { T *q; q = &G; *q = x; *q /= 10; return G; }
T F(div_k8_g)(T x) { G = x; G /= 1000; return G; }
T F(div_k8_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a /= 1000; N = pad; return a; }
T F(div_k8_pu)(T x) { T *q; q = &G; *q = x; return *q /= 1000; }
/* A dividend smaller than 65520 in magnitude gives 0; 131040 gives 2. */
T F(div_k9_g)(T x) { G = x; G /= 65520; return G; }
T F(div_k9_n)(T x) { N = x; N /= 65520; return N; }
T F(div_k9_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a /= 65520; N = pad; return a; }
/* The remainder by 1 is 0 for every x, and so it is for -1 in the k1 functions. */
T F(mod_k0_g)(T x) { G = x; G %= 1; return G; }
T F(mod_k0_n)(T x) { N = x; N %= 1; return N; }
T F(mod_k0_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a %= 1; N = pad; return a; }
T F(mod_k1_g)(T x) { G = x; G %= -1; return G; }
T F(mod_k1_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a %= -1; N = pad; return a; }
T F(mod_k1_p)(T x) { T *q; q = &G; *q = x; *q %= -1; return G; }
T F(mod_k2_g)(T x) { G = x; G %= 2; return G; }
T F(mod_k2_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a %= 2; N = pad; return a; }
T F(mod_k2_pu)(T x) { T *q; q = &G; *q = x; return *q %= 2; }
/* The remainder takes the sign of the dividend, so masking with 3 serves only values that are not
   negative: -5 % 4 is -1, but -5 & 3 is 3. */
T F(mod_k3_g)(T x) { G = x; G %= 4; return G; }
T F(mod_k3_n)(T x) { N = x; N %= 4; return N; }
T F(mod_k3_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a %= 4; N = pad; return a; }
T F(mod_k4_g)(T x) { G = x; G %= 8; return G; }
T F(mod_k4_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a %= 8; N = pad; return a; }
T F(mod_k4_p)(T x) { T *q; q = &G; *q = x; *q %= 8; return G; }
T F(mod_k5_g)(T x) { G = x; G %= 256; return G; }
T F(mod_k5_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a %= 256; N = pad; return a; }
T F(mod_k5_pu)(T x) { T *q; q = &G; *q = x; return *q %= 256; }
/* The sign of the divisor does not matter to a truncating remainder: 7 % -4 is 3 and -7 % -4 is
   -3, the same as with 4. */
T F(mod_k6_g)(T x) { G = x; G %= -4; return G; }
T F(mod_k6_n)(T x) { N = x; N %= -4; return N; }
T F(mod_k6_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a %= -4; N = pad; return a; }
T F(mod_k7_g)(T x) { G = x; G %= 3; return G; }
T F(mod_k7_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a %= 3; N = pad; return a; }
T F(mod_k7_p)(T x) { T *q; q = &G; *q = x; *q %= 3; return G; }
T F(mod_k8_g)(T x) { G = x; G %= 10; return G; }
T F(mod_k8_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a %= 10; N = pad; return a; }
T F(mod_k8_pu)(T x) { T *q; q = &G; *q = x; return *q %= 10; }
T F(mod_k9_g)(T x) { G = x; G %= 1000; return G; }
T F(mod_k9_n)(T x) { N = x; N %= 1000; return N; }
T F(mod_k9_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a %= 1000; N = pad; return a; }
/* 65519 comes back unchanged, while 65530 leaves 10. */
T F(mod_k10_g)(T x) { G = x; G %= 65520; return G; }
T F(mod_k10_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a %= 65520; N = pad; return a; }
T F(mod_k10_p)(T x) { T *q; q = &G; *q = x; *q %= 65520; return G; }
T F(add_k0_g)(T x) { G = x; G += 0; return G; }
T F(add_k0_n)(T x) { N = x; N += 0; return N; }
T F(add_k0_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a += 0; N = pad; return a; }
/* The carry has to run through all bytes: 0x00FFFF becomes 0x010000. */
T F(add_k1_g)(T x) { G = x; G += 1; return G; }
T F(add_k1_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a += 1; N = pad; return a; }
T F(add_k1_p)(T x) { T *q; q = &G; *q = x; *q += 1; return G; }
T F(add_k2_g)(T x) { G = x; G += -1; return G; }
T F(add_k2_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a += -1; N = pad; return a; }
T F(add_k2_pu)(T x) { T *q; q = &G; *q = x; return *q += -1; }
/* The constant is 0x00FFF0 in 24 bits, so its top byte adds nothing but the carry: 0x000010 gives
   0x010000. */
T F(add_k3_g)(T x) { G = x; G += 65520; return G; }
T F(add_k3_n)(T x) { N = x; N += 65520; return N; }
T F(add_k3_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a += 65520; N = pad; return a; }
T F(sub_k0_g)(T x) { G = x; G -= 1; return G; }
T F(sub_k0_n)(T x) { N = x; N -= 1; return N; }
T F(sub_k0_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a -= 1; N = pad; return a; }
T F(sub_k1_g)(T x) { G = x; G -= -1; return G; }
T F(sub_k1_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a -= -1; N = pad; return a; }
T F(sub_k1_p)(T x) { T *q; q = &G; *q = x; *q -= -1; return G; }
/* The low byte stays as it is and the borrow starts in the second: 0x010034 becomes 0x00FF34. */
T F(sub_k2_g)(T x) { G = x; G -= 256; return G; }
T F(sub_k2_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a -= 256; N = pad; return a; }
T F(sub_k2_pu)(T x) { T *q; q = &G; *q = x; return *q -= 256; }
/* In 24 bits the mask clears the top byte and the low four bits: 0x123456 gives 0x003450. */
T F(and_k0_g)(T x) { G = x; G &= 65520; return G; }
T F(and_k0_n)(T x) { N = x; N &= 65520; return N; }
T F(and_k0_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a &= 65520; N = pad; return a; }
/* -1 widens to all ones over the whole of T, so each bit of x is kept. */
T F(and_k1_g)(T x) { G = x; G &= -1; return G; }
T F(and_k1_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a &= -1; N = pad; return a; }
T F(and_k1_p)(T x) { T *q; q = &G; *q = x; *q &= -1; return G; }
/* 32769 is 0x8001, which sets bits 0 and 15 and leaves the others: 0x120034 becomes 0x128035. */
T F(or_k0_g)(T x) { G = x; G |= 32769; return G; }
T F(or_k0_n)(T x) { N = x; N |= 32769; return N; }
T F(or_k0_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a |= 32769; N = pad; return a; }
/* Exclusive or with all ones is the complement: 0x123456 gives 0xEDCBA9. */
T F(xor_k0_g)(T x) { G = x; G ^= -1; return G; }
T F(xor_k0_n)(T x) { N = x; N ^= -1; return N; }
T F(xor_k0_l)(T x) { unsigned char pad; T a; pad = 0; a = x; a ^= -1; N = pad; return a; }
#undef T
#undef F
#undef G
#undef N
#undef FACT_TYPE
#undef FACT_TAG
