/* Compound assignments x *= y, x /= y and x %= y on FACT_TYPE whose
   right operand is a product, quotient or remainder (of a_<tag> and
   b_<tag>) that the routine leaves in the math-library bytes: into
   banked and access-RAM globals (g_<tag>, n_<tag>), a local and a
   variable behind a pointer, with the value unused and used (also where
   a routine takes it from the math-library bytes); such an assignment as
   the right operand of another. The functions are
   <tag>_<op>_<right operand>_<place>, the tag being FACT_TAG (s16). */
#include "fact_names.h"
/* The same scheme of macros as in the other headers here: type and tag are set by the includer
   before each inclusion and are undefined at the end. */
#define T FACT_TYPE
#define F(name) FACT_NAME(FACT_TAG, _##name)
#define G FACT_NAME(g_, FACT_TAG)
#define A FACT_NAME(a_, FACT_TAG)
#define B FACT_NAME(b_, FACT_TAG)
#define N FACT_NAME(n_, FACT_TAG)
/* G is the target in banked RAM and is what q points to. A and B are the inner operands, and B is
   also the outer target in the _c, _cn and _cp functions, which return it. */
T G, A, B;
#pragma udata access fast
/* Target of the _n, _u, _cn and _q functions. In the _ua ones it receives the outer result
   instead, while G is the target of the inner assignment. */
near T N;
#pragma udata
/* Two math operations follow each other: the result of A * B becomes an operand of the next
   multiplication, so it must not be lost while G is loaded. 5 * (7 * 3) gives 105. */
T F(mul_mul_g)(T x, T y, T z) { A = y; B = z; G = x; G *= A * B; return G; }
T F(mul_mul_n)(T x, T y, T z) { A = y; B = z; N = x; N *= A * B; return N; }
T F(mul_mul_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v *= A * B; return v; } }
T F(mul_mul_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q *= A * B; } return G; }
T F(mul_mul_u)(T x, T y, T z) { A = y; B = z; N = x; return N *= A * B; }
T F(mul_mul_ug)(T x, T y, T z) { A = y; B = z; G = x; return G *= A * B; }
/* The value of the inner assignment is used in an addition, and only the sum goes to N: with 5, 7
   and 3 G holds 105 and N returns 106. */
T F(mul_mul_ua)(T x, T y, T z) { A = y; B = z; G = x; N = (G *= A * B) + 1; return N; }
/* The inner assignment takes A alone, so the middle part of the name has no effect in the _c, _cn
   and _cp forms: mul_mul_c, mul_div_c and mul_mod_c have the same body. With 5, 7 and 3 G becomes
   35 and B becomes 3 - 35 = -32. */
T F(mul_mul_c)(T x, T y, T z) { A = y; B = z; G = x; B -= (G *= A); return B; }
T F(mul_mul_cn)(T x, T y, T z) { A = y; B = z; N = x; B -= (N *= A); return B; }
/* q points to G and never to B, so the inner store does not change the minuend. */
T F(mul_mul_cp)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; B -= (*q *= A); } return B; }
/* The product is stored in N and is at once the dividend of a division by B, so z must not be 0
   although the inner operand is a product. 105 / 3 gives 35. */
T F(mul_mul_q)(T x, T y, T z) { A = y; B = z; N = x; return (N *= A * B) / B; }
T F(mul_mul_qg)(T x, T y, T z) { A = y; B = z; G = x; return (G *= A * B) / B; }
/* The quotient is truncated first and the two steps may not be regrouped: 5 * (7 / 3) is 10, while
   5 * 7 / 3 would be 11. */
T F(mul_div_g)(T x, T y, T z) { A = y; B = z; G = x; G *= A / B; return G; }
T F(mul_div_n)(T x, T y, T z) { A = y; B = z; N = x; N *= A / B; return N; }
T F(mul_div_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v *= A / B; return v; } }
T F(mul_div_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q *= A / B; } return G; }
T F(mul_div_u)(T x, T y, T z) { A = y; B = z; N = x; return N *= A / B; }
T F(mul_div_ug)(T x, T y, T z) { A = y; B = z; G = x; return G *= A / B; }
T F(mul_div_ua)(T x, T y, T z) { A = y; B = z; G = x; N = (G *= A / B) + 1; return N; }
T F(mul_div_c)(T x, T y, T z) { A = y; B = z; G = x; B -= (G *= A); return B; }
T F(mul_div_cn)(T x, T y, T z) { A = y; B = z; N = x; B -= (N *= A); return B; }
T F(mul_div_cp)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; B -= (*q *= A); } return B; }
T F(mul_div_q)(T x, T y, T z) { A = y; B = z; N = x; return (N *= A / B) / B; }
T F(mul_div_qg)(T x, T y, T z) { A = y; B = z; G = x; return (G *= A / B) / B; }
/* With 5, 8 and 3 the remainder is 2 and the result 10. If y is a multiple of z the target becomes
   0. */
T F(mul_mod_g)(T x, T y, T z) { A = y; B = z; G = x; G *= A % B; return G; }
T F(mul_mod_n)(T x, T y, T z) { A = y; B = z; N = x; N *= A % B; return N; }
T F(mul_mod_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v *= A % B; return v; } }
T F(mul_mod_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q *= A % B; } return G; }
T F(mul_mod_u)(T x, T y, T z) { A = y; B = z; N = x; return N *= A % B; }
T F(mul_mod_ug)(T x, T y, T z) { A = y; B = z; G = x; return G *= A % B; }
T F(mul_mod_ua)(T x, T y, T z) { A = y; B = z; G = x; N = (G *= A % B) + 1; return N; }
T F(mul_mod_c)(T x, T y, T z) { A = y; B = z; G = x; B -= (G *= A); return B; }
T F(mul_mod_cn)(T x, T y, T z) { A = y; B = z; N = x; B -= (N *= A); return B; }
T F(mul_mod_cp)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; B -= (*q *= A); } return B; }
T F(mul_mod_q)(T x, T y, T z) { A = y; B = z; N = x; return (N *= A % B) / B; }
T F(mul_mod_qg)(T x, T y, T z) { A = y; B = z; G = x; return (G *= A % B) / B; }
/* The product is the divisor and the target the dividend, so neither y nor z may be 0. 1000 / (7 *
   3) gives 47, and the _ua form returns 48. */
T F(div_mul_g)(T x, T y, T z) { A = y; B = z; G = x; G /= A * B; return G; }
T F(div_mul_n)(T x, T y, T z) { A = y; B = z; N = x; N /= A * B; return N; }
T F(div_mul_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v /= A * B; return v; } }
T F(div_mul_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q /= A * B; } return G; }
T F(div_mul_u)(T x, T y, T z) { A = y; B = z; N = x; return N /= A * B; }
T F(div_mul_ug)(T x, T y, T z) { A = y; B = z; G = x; return G /= A * B; }
T F(div_mul_ua)(T x, T y, T z) { A = y; B = z; G = x; N = (G /= A * B) + 1; return N; }
/* Only A divides here, so just y must differ from 0: 1000 / 7 is 142 and B becomes 3 - 142 = -139. */
T F(div_mul_c)(T x, T y, T z) { A = y; B = z; G = x; B -= (G /= A); return B; }
T F(div_mul_cn)(T x, T y, T z) { A = y; B = z; N = x; B -= (N /= A); return B; }
T F(div_mul_cp)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; B -= (*q /= A); } return B; }
/* Two divisions in a row after the product: 1000 / 21 is 47, which is stored in N, and 47 / 3
   returns 15. */
T F(div_mul_q)(T x, T y, T z) { A = y; B = z; N = x; return (N /= A * B) / B; }
T F(div_mul_qg)(T x, T y, T z) { A = y; B = z; G = x; return (G /= A * B) / B; }
/* The inner quotient is the divisor, so y must be at least as large as z in magnitude; 2 / 3 would
   be 0. 1000 / (7 / 3) gives 500, whereas dividing from left to right would give 47. */
T F(div_div_g)(T x, T y, T z) { A = y; B = z; G = x; G /= A / B; return G; }
T F(div_div_n)(T x, T y, T z) { A = y; B = z; N = x; N /= A / B; return N; }
T F(div_div_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v /= A / B; return v; } }
T F(div_div_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q /= A / B; } return G; }
T F(div_div_u)(T x, T y, T z) { A = y; B = z; N = x; return N /= A / B; }
T F(div_div_ug)(T x, T y, T z) { A = y; B = z; G = x; return G /= A / B; }
T F(div_div_ua)(T x, T y, T z) { A = y; B = z; G = x; N = (G /= A / B) + 1; return N; }
T F(div_div_c)(T x, T y, T z) { A = y; B = z; G = x; B -= (G /= A); return B; }
T F(div_div_cn)(T x, T y, T z) { A = y; B = z; N = x; B -= (N /= A); return B; }
T F(div_div_cp)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; B -= (*q /= A); } return B; }
T F(div_div_q)(T x, T y, T z) { A = y; B = z; N = x; return (N /= A / B) / B; }
T F(div_div_qg)(T x, T y, T z) { A = y; B = z; G = x; return (G /= A / B) / B; }
/* The remainder must not be 0, so y may not be a multiple of z. With y = 11 and z = 4 the divisor
   is 3 and 1000 gives 333. */
T F(div_mod_g)(T x, T y, T z) { A = y; B = z; G = x; G /= A % B; return G; }
T F(div_mod_n)(T x, T y, T z) { A = y; B = z; N = x; N /= A % B; return N; }
T F(div_mod_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v /= A % B; return v; } }
T F(div_mod_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q /= A % B; } return G; }
T F(div_mod_u)(T x, T y, T z) { A = y; B = z; N = x; return N /= A % B; }
T F(div_mod_ug)(T x, T y, T z) { A = y; B = z; G = x; return G /= A % B; }
T F(div_mod_ua)(T x, T y, T z) { A = y; B = z; G = x; N = (G /= A % B) + 1; return N; }
T F(div_mod_c)(T x, T y, T z) { A = y; B = z; G = x; B -= (G /= A); return B; }
T F(div_mod_cn)(T x, T y, T z) { A = y; B = z; N = x; B -= (N /= A); return B; }
T F(div_mod_cp)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; B -= (*q /= A); } return B; }
/* B serves as divisor twice, once within the remainder and once for the stored result: 1000 / (11
   % 4) is 333, and 333 / 4 returns 83. */
T F(div_mod_q)(T x, T y, T z) { A = y; B = z; N = x; return (N /= A % B) / B; }
T F(div_mod_qg)(T x, T y, T z) { A = y; B = z; G = x; return (G /= A % B) / B; }
/* The target is the dividend and its sign decides that of the result: 1000 % 21 is 13, and -1000
   gives -13. */
T F(mod_mul_g)(T x, T y, T z) { A = y; B = z; G = x; G %= A * B; return G; }
T F(mod_mul_n)(T x, T y, T z) { A = y; B = z; N = x; N %= A * B; return N; }
T F(mod_mul_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v %= A * B; return v; } }
T F(mod_mul_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q %= A * B; } return G; }
T F(mod_mul_u)(T x, T y, T z) { A = y; B = z; N = x; return N %= A * B; }
T F(mod_mul_ug)(T x, T y, T z) { A = y; B = z; G = x; return G %= A * B; }
T F(mod_mul_ua)(T x, T y, T z) { A = y; B = z; G = x; N = (G %= A * B) + 1; return N; }
/* 1000 % 7 is 6, so B becomes 3 - 6 = -3 while G keeps the 6. */
T F(mod_mul_c)(T x, T y, T z) { A = y; B = z; G = x; B -= (G %= A); return B; }
T F(mod_mul_cn)(T x, T y, T z) { A = y; B = z; N = x; B -= (N %= A); return B; }
T F(mod_mul_cp)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; B -= (*q %= A); } return B; }
T F(mod_mul_q)(T x, T y, T z) { A = y; B = z; N = x; return (N %= A * B) / B; }
T F(mod_mul_qg)(T x, T y, T z) { A = y; B = z; G = x; return (G %= A * B) / B; }
/* As a divisor the quotient must not be 0. With y = 22 and z = 3 it is 7, and 1000 % 7 gives 6;
   the _q form then returns 6 / 3 = 2. */
T F(mod_div_g)(T x, T y, T z) { A = y; B = z; G = x; G %= A / B; return G; }
T F(mod_div_n)(T x, T y, T z) { A = y; B = z; N = x; N %= A / B; return N; }
T F(mod_div_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v %= A / B; return v; } }
T F(mod_div_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q %= A / B; } return G; }
T F(mod_div_u)(T x, T y, T z) { A = y; B = z; N = x; return N %= A / B; }
T F(mod_div_ug)(T x, T y, T z) { A = y; B = z; G = x; return G %= A / B; }
T F(mod_div_ua)(T x, T y, T z) { A = y; B = z; G = x; N = (G %= A / B) + 1; return N; }
T F(mod_div_c)(T x, T y, T z) { A = y; B = z; G = x; B -= (G %= A); return B; }
T F(mod_div_cn)(T x, T y, T z) { A = y; B = z; N = x; B -= (N %= A); return B; }
T F(mod_div_cp)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; B -= (*q %= A); } return B; }
T F(mod_div_q)(T x, T y, T z) { A = y; B = z; N = x; return (N %= A / B) / B; }
T F(mod_div_qg)(T x, T y, T z) { A = y; B = z; G = x; return (G %= A / B) / B; }
/* Again y may not be a multiple of z. With y = 11 and z = 4 the divisor is 3 and 1000 % 3 gives 1.
   Both steps need the remainder and not the quotient: 1000 % (11 / 4) would be 0. */
T F(mod_mod_g)(T x, T y, T z) { A = y; B = z; G = x; G %= A % B; return G; }
T F(mod_mod_n)(T x, T y, T z) { A = y; B = z; N = x; N %= A % B; return N; }
T F(mod_mod_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v %= A % B; return v; } }
T F(mod_mod_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q %= A % B; } return G; }
T F(mod_mod_u)(T x, T y, T z) { A = y; B = z; N = x; return N %= A % B; }
T F(mod_mod_ug)(T x, T y, T z) { A = y; B = z; G = x; return G %= A % B; }
T F(mod_mod_ua)(T x, T y, T z) { A = y; B = z; G = x; N = (G %= A % B) + 1; return N; }
T F(mod_mod_c)(T x, T y, T z) { A = y; B = z; G = x; B -= (G %= A); return B; }
T F(mod_mod_cn)(T x, T y, T z) { A = y; B = z; N = x; B -= (N %= A); return B; }
T F(mod_mod_cp)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; B -= (*q %= A); } return B; }
/* The value stored in N is smaller in magnitude than A % B, which is itself smaller than B, so the
   final division gives 0 for any valid operands; N still holds the remainder. */
T F(mod_mod_q)(T x, T y, T z) { A = y; B = z; N = x; return (N %= A % B) / B; }
T F(mod_mod_qg)(T x, T y, T z) { A = y; B = z; G = x; return (G %= A % B) / B; }
#undef T
#undef F
#undef G
#undef A
#undef B
#undef N
#undef FACT_TYPE
#undef FACT_TAG
