/* Multiplication, division and remainder of FACT_TYPE: of parameters
   (below the frame base), of locals at frame offset 0 and beyond, of
   globals in banked (<tag>_g1, <tag>_g2) and in access RAM (<tag>_n1,
   <tag>_n2); by constants in place into a frame value and into a banked
   global (<tag>_<op>_k<constant> and _gk, _kl with the constant on the
   left of a product): signed (FACT_SIGNED 1) 0, 1, -1, powers of two and
   their negatives, 256 and 65536, with negative divisors; unsigned
   (FACT_SIGNED 0) 0, 1, powers of two, 256, 65536 and the largest values
   of the width, FACT_MAX (all ones), FACT_MAX_BYTE0 (its low byte clear)
   and FACT_MAX_NIBBLE0 (its low four bits clear), each written in decimal
   without a suffix (the names hold the digits). FACT_TAG is s24 or the
   like. */
#include "fact_names.h"
/* The FACT_ macros must be defined before the include. They and the short names made here are
   undefined at the end, so the header can be included again for another type. */
#define T FACT_TYPE
/* The underscore is pasted to the name before FACT_NAME joins it to the tag: with the tag s24,
   F(mul) stands for s24_mul. */
#define F(name) FACT_NAME(FACT_TAG, _##name)
/* k is not next to a ## here, so a macro passed for it is replaced by its digits first; FACT_MAX
   of 16777215 ends a name as mul_k16777215. */
#define FK(name, k) FACT_NAME3(FACT_TAG, _##name, k)
#define G1 F(g1)
#define G2 F(g2)
#define N1 F(n1)
#define N2 F(n2)
/* The suffix is added here because the bare digits also serve in function names; a FACT_MAX that
   already had a suffix would put it into those names. */
#define MAX FACT_NAME(FACT_MAX, U)
#define MAX_BYTE0 FACT_NAME(FACT_MAX_BYTE0, U)
#define MAX_NIBBLE0 FACT_NAME(FACT_MAX_NIBBLE0, U)
T G1, G2;
#pragma udata access fast
near T N1, N2;
#pragma udata
T F(mul)(T x, T y) { return x * y; }
/* a is the first local and so sits at frame offset 0; the beyond variants put pad in front of it
   to move both operands up. */
T F(mul_local)(T x, T y) { T a, b; a = x; b = y; return a * b; }
T F(mul_beyond)(T x, T y) { unsigned char pad; T a, b; pad = 0; a = x; b = y; return a * b; }
/* The operands are read back from the globals, so a call overwrites G1 and G2; nothing may rely on
   their earlier contents. */
T F(mul_global)(T x, T y) { G1 = x; G2 = y; return G1 * G2; }
T F(mul_near)(T x, T y) { N1 = x; N2 = y; return N1 * N2; }
/* y must not be zero. Signed quotients truncate toward zero, and the remainder functions below
   take the sign of x. */
T F(div)(T x, T y) { return x / y; }
T F(div_local)(T x, T y) { T a, b; a = x; b = y; return a / b; }
T F(div_beyond)(T x, T y) { unsigned char pad; T a, b; pad = 0; a = x; b = y; return a / b; }
T F(div_global)(T x, T y) { G1 = x; G2 = y; return G1 / G2; }
T F(div_near)(T x, T y) { N1 = x; N2 = y; return N1 / N2; }
T F(mod)(T x, T y) { return x % y; }
T F(mod_local)(T x, T y) { T a, b; a = x; b = y; return a % b; }
T F(mod_beyond)(T x, T y) { unsigned char pad; T a, b; pad = 0; a = x; b = y; return a % b; }
T F(mod_global)(T x, T y) { G1 = x; G2 = y; return G1 % G2; }
T F(mod_near)(T x, T y) { N1 = x; N2 = y; return N1 % N2; }
#if FACT_SIGNED
/* These constants have no suffix, so they stay signed and the negative ones keep their meaning in
   quotients and remainders. */
T F(mul_k0)(T x) { return x * 0; }
/* The gk variants store the result in the banked global before returning it, so they change G1 as
   well. */
T F(mul_gk0)(T x) { G1 = x * 0; return G1; }
T F(mul_kl0)(T x) { return 0 * x; }
T F(mul_k1)(T x) { return x * 1; }
T F(mul_gk1)(T x) { G1 = x * 1; return G1; }
T F(mul_kl1)(T x) { return 1 * x; }
T F(mul_k8)(T x) { return x * 8; }
T F(mul_gk8)(T x) { G1 = x * 8; return G1; }
T F(mul_kl8)(T x) { return 8 * x; }
T F(mul_km4)(T x) { return x * (-4); }
T F(mul_gkm4)(T x) { G1 = x * (-4); return G1; }
T F(mul_klm4)(T x) { return (-4) * x; }
T F(mul_k10)(T x) { return x * 10; }
T F(mul_gk10)(T x) { G1 = x * 10; return G1; }
T F(mul_kl10)(T x) { return 10 * x; }
/* In a 24-bit type just the lowest byte of x survives this product, moved up by two bytes. */
T F(mul_k65536)(T x) { return x * 65536; }
T F(mul_gk65536)(T x) { G1 = x * 65536; return G1; }
T F(mul_kl65536)(T x) { return 65536 * x; }
T F(mul_km2)(T x) { return x * (-2); }
T F(mul_gkm2)(T x) { G1 = x * (-2); return G1; }
T F(mul_klm2)(T x) { return (-2) * x; }
T F(mul_k256)(T x) { return x * 256; }
T F(mul_gk256)(T x) { G1 = x * 256; return G1; }
T F(mul_kl256)(T x) { return 256 * x; }
T F(div_k1)(T x) { return x / 1; }
T F(div_gk1)(T x) { G1 = x / 1; return G1; }
/* For negative x this differs from a plain arithmetic right shift: -12345 / 16 is -771, while the
   shift gives -772. */
T F(div_k16)(T x) { return x / 16; }
T F(div_gk16)(T x) { G1 = x / 16; return G1; }
T F(div_k256)(T x) { return x / 256; }
T F(div_gk256)(T x) { G1 = x / 256; return G1; }
T F(div_k7)(T x) { return x / 7; }
T F(div_gk7)(T x) { G1 = x / 7; return G1; }
T F(div_km3)(T x) { return x / (-3); }
T F(div_gkm3)(T x) { G1 = x / (-3); return G1; }
T F(div_km1)(T x) { return x / (-1); }
T F(div_gkm1)(T x) { G1 = x / (-1); return G1; }
T F(mod_k1)(T x) { return x % 1; }
T F(mod_gk1)(T x) { G1 = x % 1; return G1; }
T F(mod_km1)(T x) { return x % (-1); }
T F(mod_gkm1)(T x) { G1 = x % (-1); return G1; }
/* A mask of the low three bits is right for x >= 0 only; -12345 % 8 is -1, where the mask gives 7. */
T F(mod_k8)(T x) { return x % 8; }
T F(mod_gk8)(T x) { G1 = x % 8; return G1; }
T F(mod_k3)(T x) { return x % 3; }
T F(mod_gk3)(T x) { G1 = x % 3; return G1; }
T F(mod_km3)(T x) { return x % (-3); }
T F(mod_gkm3)(T x) { G1 = x % (-3); return G1; }
T F(mod_k256)(T x) { return x % 256; }
T F(mod_gk256)(T x) { G1 = x % 256; return G1; }
T F(mod_km16)(T x) { return x % (-16); }
T F(mod_gkm16)(T x) { G1 = x % (-16); return G1; }
#else
/* The U suffix keeps the arithmetic unsigned, so values with the top bit set are not taken as
   negative. */
T F(mul_k0)(T x) { return x * 0U; }
T F(mul_gk0)(T x) { G1 = x * 0U; return G1; }
T F(mul_kl0)(T x) { return 0U * x; }
T F(mul_k1)(T x) { return x * 1U; }
T F(mul_gk1)(T x) { G1 = x * 1U; return G1; }
T F(mul_kl1)(T x) { return 1U * x; }
T F(mul_k8)(T x) { return x * 8U; }
T F(mul_gk8)(T x) { G1 = x * 8U; return G1; }
T F(mul_kl8)(T x) { return 8U * x; }
T F(mul_k10)(T x) { return x * 10U; }
T F(mul_gk10)(T x) { G1 = x * 10U; return G1; }
T F(mul_kl10)(T x) { return 10U * x; }
T F(mul_k65536)(T x) { return x * 65536U; }
T F(mul_gk65536)(T x) { G1 = x * 65536U; return G1; }
T F(mul_kl65536)(T x) { return 65536U * x; }
T F(mul_k256)(T x) { return x * 256U; }
T F(mul_gk256)(T x) { G1 = x * 256U; return G1; }
T F(mul_kl256)(T x) { return 256U * x; }
/* FACT_MAX is all ones, which equals -1 modulo the width, so the product is x negated with
   wrap-around. */
T FK(mul_k, FACT_MAX)(T x) { return x * MAX; }
T FK(mul_gk, FACT_MAX)(T x) { G1 = x * MAX; return G1; }
T FK(mul_kl, FACT_MAX)(T x) { return MAX * x; }
T F(div_k1)(T x) { return x / 1U; }
T F(div_gk1)(T x) { G1 = x / 1U; return G1; }
T F(div_k16)(T x) { return x / 16U; }
T F(div_gk16)(T x) { G1 = x / 16U; return G1; }
T F(div_k256)(T x) { return x / 256U; }
T F(div_gk256)(T x) { G1 = x / 256U; return G1; }
T F(div_k7)(T x) { return x / 7U; }
T F(div_gk7)(T x) { G1 = x / 7U; return G1; }
/* The quotient is 1 when x equals FACT_MAX and 0 for the smaller values. */
T FK(div_k, FACT_MAX)(T x) { return x / MAX; }
T FK(div_gk, FACT_MAX)(T x) { G1 = x / MAX; return G1; }
T F(mod_k1)(T x) { return x % 1U; }
T F(mod_gk1)(T x) { G1 = x % 1U; return G1; }
T F(mod_k256)(T x) { return x % 256U; }
T F(mod_gk256)(T x) { G1 = x % 256U; return G1; }
T F(mod_k65536)(T x) { return x % 65536U; }
T F(mod_gk65536)(T x) { G1 = x % 65536U; return G1; }
T F(mod_k3)(T x) { return x % 3U; }
T F(mod_gk3)(T x) { G1 = x % 3U; return G1; }
T FK(mod_k, FACT_MAX)(T x) { return x % MAX; }
T FK(mod_gk, FACT_MAX)(T x) { G1 = x % MAX; return G1; }
/* The divisor has its low byte clear. A smaller x comes back unchanged; from the divisor upward
   the result is the low byte of x. */
T FK(mod_k, FACT_MAX_BYTE0)(T x) { return x % MAX_BYTE0; }
T FK(mod_gk, FACT_MAX_BYTE0)(T x) { G1 = x % MAX_BYTE0; return G1; }
/* Same principle with the low four bits: an x at or above the divisor leaves a remainder of 0 to
   15. */
T FK(mod_k, FACT_MAX_NIBBLE0)(T x) { return x % MAX_NIBBLE0; }
T FK(mod_gk, FACT_MAX_NIBBLE0)(T x) { G1 = x % MAX_NIBBLE0; return G1; }
#endif
#undef T
#undef F
#undef FK
#undef G1
#undef G2
#undef N1
#undef N2
#undef MAX
#undef MAX_BYTE0
#undef MAX_NIBBLE0
#undef FACT_TYPE
#undef FACT_TAG
#undef FACT_SIGNED
#undef FACT_MAX
#undef FACT_MAX_BYTE0
#undef FACT_MAX_NIBBLE0
