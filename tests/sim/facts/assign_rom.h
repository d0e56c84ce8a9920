/* Compound assignments x op= y for + - & | ^ * / % on a variable of
   FACT_TYPE in program memory, r_<tag>: by banked, access-RAM and frame
   operands (g_<tag>, n_<tag>, a parameter and a local) and by constants
   (0, 1, -1, powers of two, negative constants, 0xFFF0), with the value
   unused and used (also where a routine left it); RAM variables combined
   with the one in program memory; the guard bytes beside it. The
   functions are <tag>_<op>_<operand>, the tag being FACT_TAG (s16). */
#include "fact_names.h"
#define T FACT_TYPE
/* The ## pastes the underscore to the argument before FACT_NAME sees it, so F(add_g) first becomes
   _add_g and then, with the tag s16, s16_add_g. */
#define F(name) FACT_NAME(FACT_TAG, _##name)
#define R FACT_NAME(r_, FACT_TAG)
#define G FACT_NAME(g_, FACT_TAG)
#define N FACT_NAME(n_, FACT_TAG)
/* These two names carry no tag, unlike R, so a second inclusion in the same source file would
   define them twice. They stand on either side of R in declaration order, to show a store that
   runs past its bytes. */
rom unsigned char guard_lo = 0xA5;
/* Written at run time although it is in program memory. Each function stores into R before reading
   it, so no result depends on an earlier call or on this initial 0. */
rom T R = 0;
rom unsigned char guard_hi = 0x5A;
T G;
#pragma udata access fast
/* The near qualifier goes with the access section opened above: N can be addressed without
   selecting a bank, while G is in an ordinary data section. */
near T N;
#pragma udata
/* The value of += is dropped and R is read again for the return, so the result shows what was
   stored. The _n, _f and _l forms differ only in where y is held: in N, in the parameter or in the
   local a. */
T F(add_g)(T x, T y) { G = y; R = x; R += G; return R; }
T F(add_n)(T x, T y) { N = y; R = x; R += N; return R; }
T F(add_f)(T x, T y) { R = x; R += y; return R; }
T F(add_l)(T x, T y) { T a; a = y; R = x; R += a; return R; }
/* Returns the value of the assignment instead of reading R in a separate statement. C makes the
   two equal, so add_u and add_g must agree for the same arguments. */
T F(add_u)(T x, T y) { G = y; R = x; return R += G; }
T F(add_uf)(T x, T y) { R = x; return R += y; }
T F(add_rg)(T x, T y) { R = y; G = x; G += R; return G; }
T F(add_rn)(T x, T y) { R = y; N = x; N += R; return N; }
/* The number after k or ku picks a constant within one operator only: 0 is 1 here but 0xFF for
   and. The k form rereads R, the ku form returns the value of the assignment. */
T F(add_k0)(T x) { R = x; R += 1; return R; }
T F(add_ku0)(T x) { R = x; return R += 1; }
T F(add_k1)(T x) { R = x; R += -1; return R; }
T F(add_ku1)(T x) { R = x; return R += -1; }
/* By the C rules 0xFFF0 is unsigned where int has 16 bits, so for a 16-bit T this subtracts 16: 20
   + 65520 = 65540, which wraps to 4. */
T F(add_k2)(T x) { R = x; R += 0xFFF0; return R; }
T F(add_ku2)(T x) { R = x; return R += 0xFFF0; }
T F(sub_g)(T x, T y) { G = y; R = x; R -= G; return R; }
T F(sub_n)(T x, T y) { N = y; R = x; R -= N; return R; }
T F(sub_f)(T x, T y) { R = x; R -= y; return R; }
T F(sub_l)(T x, T y) { T a; a = y; R = x; R -= a; return R; }
T F(sub_u)(T x, T y) { G = y; R = x; return R -= G; }
T F(sub_uf)(T x, T y) { R = x; return R -= y; }
/* R is the right operand here, so x goes to G and y to R: 10 and 3 give 10 - 3 = 7. */
T F(sub_rg)(T x, T y) { R = y; G = x; G -= R; return G; }
T F(sub_rn)(T x, T y) { R = y; N = x; N -= R; return N; }
T F(sub_k0)(T x) { R = x; R -= 1; return R; }
T F(sub_ku0)(T x) { R = x; return R -= 1; }
T F(sub_k1)(T x) { R = x; R -= 0xFFF0; return R; }
T F(sub_ku1)(T x) { R = x; return R -= 0xFFF0; }
T F(and_g)(T x, T y) { G = y; R = x; R &= G; return R; }
T F(and_n)(T x, T y) { N = y; R = x; R &= N; return R; }
T F(and_f)(T x, T y) { R = x; R &= y; return R; }
T F(and_l)(T x, T y) { T a; a = y; R = x; R &= a; return R; }
T F(and_u)(T x, T y) { G = y; R = x; return R &= G; }
T F(and_uf)(T x, T y) { R = x; return R &= y; }
T F(and_rg)(T x, T y) { R = y; G = x; G &= R; return G; }
T F(and_rn)(T x, T y) { R = y; N = x; N &= R; return N; }
T F(and_k0)(T x) { R = x; R &= 0xFF; return R; }
T F(and_ku0)(T x) { R = x; return R &= 0xFF; }
T F(and_k1)(T x) { R = x; R &= 0xFFF0; return R; }
T F(and_ku1)(T x) { R = x; return R &= 0xFFF0; }
T F(or_g)(T x, T y) { G = y; R = x; R |= G; return R; }
T F(or_n)(T x, T y) { N = y; R = x; R |= N; return R; }
T F(or_f)(T x, T y) { R = x; R |= y; return R; }
T F(or_l)(T x, T y) { T a; a = y; R = x; R |= a; return R; }
T F(or_u)(T x, T y) { G = y; R = x; return R |= G; }
T F(or_uf)(T x, T y) { R = x; return R |= y; }
T F(or_rg)(T x, T y) { R = y; G = x; G |= R; return G; }
T F(or_rn)(T x, T y) { R = y; N = x; N |= R; return N; }
T F(or_k0)(T x) { R = x; R |= 0x8001; return R; }
T F(or_ku0)(T x) { R = x; return R |= 0x8001; }
T F(xor_g)(T x, T y) { G = y; R = x; R ^= G; return R; }
T F(xor_n)(T x, T y) { N = y; R = x; R ^= N; return R; }
T F(xor_f)(T x, T y) { R = x; R ^= y; return R; }
T F(xor_l)(T x, T y) { T a; a = y; R = x; R ^= a; return R; }
T F(xor_u)(T x, T y) { G = y; R = x; return R ^= G; }
T F(xor_uf)(T x, T y) { R = x; return R ^= y; }
T F(xor_rg)(T x, T y) { R = y; G = x; G ^= R; return G; }
T F(xor_rn)(T x, T y) { R = y; N = x; N ^= R; return N; }
T F(xor_k0)(T x) { R = x; R ^= -1; return R; }
T F(xor_ku0)(T x) { R = x; return R ^= -1; }
T F(mul_g)(T x, T y) { G = y; R = x; R *= G; return R; }
T F(mul_f)(T x, T y) { R = x; R *= y; return R; }
T F(mul_l)(T x, T y) { T a; a = y; R = x; R *= a; return R; }
T F(mul_u)(T x, T y) { G = y; R = x; return R *= G; }
T F(mul_uf)(T x, T y) { R = x; return R *= y; }
T F(mul_rg)(T x, T y) { R = y; G = x; G *= R; return G; }
T F(mul_rn)(T x, T y) { R = y; N = x; N *= R; return N; }
/* The + 1 needs the product as a value after it has been stored: 6 and 7 leave 42 in R and 43 in
   N. */
T F(mul_ua)(T x, T y) { G = y; R = x; N = (R *= G) + 1; return N; }
T F(mul_uaf)(T x, T y) { R = x; N = (R *= y) + 1; return N; }
T F(mul_k0)(T x) { R = x; R *= 0; return R; }
T F(mul_ku0)(T x) { R = x; return R *= 0; }
T F(mul_k1)(T x) { R = x; R *= 1; return R; }
T F(mul_ku1)(T x) { R = x; return R *= 1; }
T F(mul_k2)(T x) { R = x; R *= -1; return R; }
T F(mul_ku2)(T x) { R = x; return R *= -1; }
T F(mul_k3)(T x) { R = x; R *= 2; return R; }
T F(mul_ku3)(T x) { R = x; return R *= 2; }
T F(mul_k4)(T x) { R = x; R *= 4; return R; }
T F(mul_ku4)(T x) { R = x; return R *= 4; }
T F(mul_k5)(T x) { R = x; R *= 256; return R; }
T F(mul_ku5)(T x) { R = x; return R *= 256; }
T F(mul_k6)(T x) { R = x; R *= -2; return R; }
T F(mul_ku6)(T x) { R = x; return R *= -2; }
T F(mul_k7)(T x) { R = x; R *= -4; return R; }
T F(mul_ku7)(T x) { R = x; return R *= -4; }
T F(mul_k8)(T x) { R = x; R *= 3; return R; }
T F(mul_ku8)(T x) { R = x; return R *= 3; }
T F(mul_k9)(T x) { R = x; R *= 10; return R; }
T F(mul_ku9)(T x) { R = x; return R *= 10; }
T F(mul_k10)(T x) { R = x; R *= 0xFFF0; return R; }
T F(mul_ku10)(T x) { R = x; return R *= 0xFFF0; }
/* y must not be zero in this or any other div or mod function that takes it; nothing here checks
   for it. */
T F(div_g)(T x, T y) { G = y; R = x; R /= G; return R; }
T F(div_f)(T x, T y) { R = x; R /= y; return R; }
T F(div_l)(T x, T y) { T a; a = y; R = x; R /= a; return R; }
T F(div_u)(T x, T y) { G = y; R = x; return R /= G; }
T F(div_uf)(T x, T y) { R = x; return R /= y; }
T F(div_rg)(T x, T y) { R = y; G = x; G /= R; return G; }
T F(div_rn)(T x, T y) { R = y; N = x; N /= R; return N; }
T F(div_ua)(T x, T y) { G = y; R = x; N = (R /= G) + 1; return N; }
T F(div_uaf)(T x, T y) { R = x; N = (R /= y) + 1; return N; }
T F(div_k0)(T x) { R = x; R /= 1; return R; }
T F(div_ku0)(T x) { R = x; return R /= 1; }
T F(div_k1)(T x) { R = x; R /= -1; return R; }
T F(div_ku1)(T x) { R = x; return R /= -1; }
/* Division truncates toward zero, so a bare arithmetic shift is not enough for negative x: -7
   gives -3, where the shift alone would give -4. */
T F(div_k2)(T x) { R = x; R /= 2; return R; }
T F(div_ku2)(T x) { R = x; return R /= 2; }
T F(div_k3)(T x) { R = x; R /= 4; return R; }
T F(div_ku3)(T x) { R = x; return R /= 4; }
T F(div_k4)(T x) { R = x; R /= 256; return R; }
T F(div_ku4)(T x) { R = x; return R /= 256; }
T F(div_k5)(T x) { R = x; R /= -4; return R; }
T F(div_ku5)(T x) { R = x; return R /= -4; }
T F(div_k6)(T x) { R = x; R /= 3; return R; }
T F(div_ku6)(T x) { R = x; return R /= 3; }
T F(div_k7)(T x) { R = x; R /= 10; return R; }
T F(div_ku7)(T x) { R = x; return R /= 10; }
T F(div_k8)(T x) { R = x; R /= 1000; return R; }
T F(div_ku8)(T x) { R = x; return R /= 1000; }
/* The unsigned constant makes the whole division unsigned when T is a 16-bit int: -1 counts as
   65535 and gives 1, while 5 gives 0. */
T F(div_k9)(T x) { R = x; R /= 0xFFF0; return R; }
T F(div_ku9)(T x) { R = x; return R /= 0xFFF0; }
T F(mod_g)(T x, T y) { G = y; R = x; R %= G; return R; }
T F(mod_f)(T x, T y) { R = x; R %= y; return R; }
T F(mod_l)(T x, T y) { T a; a = y; R = x; R %= a; return R; }
T F(mod_u)(T x, T y) { G = y; R = x; return R %= G; }
T F(mod_uf)(T x, T y) { R = x; return R %= y; }
T F(mod_rg)(T x, T y) { R = y; G = x; G %= R; return G; }
T F(mod_rn)(T x, T y) { R = y; N = x; N %= R; return N; }
T F(mod_ua)(T x, T y) { G = y; R = x; N = (R %= G) + 1; return N; }
T F(mod_uaf)(T x, T y) { R = x; N = (R %= y) + 1; return N; }
T F(mod_k0)(T x) { R = x; R %= 1; return R; }
T F(mod_ku0)(T x) { R = x; return R %= 1; }
/* The remainder is stored twice, in R and then in G as the value of the assignment; the return
   reads G, so it shows the second store. */
T F(mod_kg0)(T x) { R = x; G = (R %= 1); return G; }
T F(mod_k1)(T x) { R = x; R %= -1; return R; }
T F(mod_ku1)(T x) { R = x; return R %= -1; }
T F(mod_kg1)(T x) { R = x; G = (R %= -1); return G; }
/* The remainder takes the sign of x: -7 gives -1, where masking with 1 would give 1. */
T F(mod_k2)(T x) { R = x; R %= 2; return R; }
T F(mod_ku2)(T x) { R = x; return R %= 2; }
T F(mod_kg2)(T x) { R = x; G = (R %= 2); return G; }
T F(mod_k3)(T x) { R = x; R %= 4; return R; }
T F(mod_ku3)(T x) { R = x; return R %= 4; }
T F(mod_kg3)(T x) { R = x; G = (R %= 4); return G; }
T F(mod_k4)(T x) { R = x; R %= 256; return R; }
T F(mod_ku4)(T x) { R = x; return R %= 256; }
T F(mod_kg4)(T x) { R = x; G = (R %= 256); return G; }
T F(mod_k5)(T x) { R = x; R %= -4; return R; }
T F(mod_ku5)(T x) { R = x; return R %= -4; }
T F(mod_kg5)(T x) { R = x; G = (R %= -4); return G; }
T F(mod_k6)(T x) { R = x; R %= 3; return R; }
T F(mod_ku6)(T x) { R = x; return R %= 3; }
T F(mod_kg6)(T x) { R = x; G = (R %= 3); return G; }
T F(mod_k7)(T x) { R = x; R %= 10; return R; }
T F(mod_ku7)(T x) { R = x; return R %= 10; }
T F(mod_kg7)(T x) { R = x; G = (R %= 10); return G; }
T F(mod_k8)(T x) { R = x; R %= 1000; return R; }
T F(mod_ku8)(T x) { R = x; return R %= 1000; }
T F(mod_kg8)(T x) { R = x; G = (R %= 1000); return G; }
/* Unsigned as in div_k9: when T is a 16-bit int, -1 becomes 65535 and leaves 65535 - 65520 = 15. */
T F(mod_k9)(T x) { R = x; R %= 0xFFF0; return R; }
T F(mod_ku9)(T x) { R = x; return R %= 0xFFF0; }
T F(mod_kg9)(T x) { R = x; G = (R %= 0xFFF0); return G; }
#undef T
#undef F
#undef R
#undef G
#undef N
#undef FACT_TYPE
#undef FACT_TAG
