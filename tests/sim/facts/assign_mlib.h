/* Compound assignments x op= y for + - & | ^ on FACT_TYPE whose right
   operand is a product, quotient or remainder (of a_<tag> and b_<tag>)
   that the routine leaves in the math-library bytes: into banked and
   access-RAM globals (g_<tag>, n_<tag>), a local and a variable behind a
   pointer, with the value unused and used. The functions are
   <tag>_<op>_<right operand>_<place>, the tag being FACT_TAG (s16). */
#include "fact_names.h"
/* FACT_TYPE and FACT_TAG have to be defined before each inclusion, since the end of the header
   undefines them with the short macros. A further inclusion needs another tag to get its own set
   of functions and globals. */
#define T FACT_TYPE
#define F(name) FACT_NAME(FACT_TAG, _##name)
#define G FACT_NAME(g_, FACT_TAG)
#define A FACT_NAME(a_, FACT_TAG)
#define B FACT_NAME(b_, FACT_TAG)
#define N FACT_NAME(n_, FACT_TAG)
/* A and B hold the operands of the product, quotient or remainder. Each function fills them from y
   and z before it uses them, so no function depends on what an earlier call left there. */
T G, A, B;
#pragma udata access fast
/* Access-RAM target of the _n and _u functions; the _ug ones do the same as _u on the banked G. */
near T N;
#pragma udata
/* x is the old value of the target, y and z make up the right operand. The whole product is formed
   before the addition: x = 100, y = 7, z = 3 gives 100 + 21 = 121. With a signed 16-bit T the
   product and the sum have to stay within 32767. */
T F(add_mul_g)(T x, T y, T z) { A = y; B = z; G = x; G += A * B; return G; }
T F(add_mul_n)(T x, T y, T z) { A = y; B = z; N = x; N += A * B; return N; }
/* The inner block lets v be declared after the assignments to A and B, as C89 wants declarations
   at the start of a block. v is the only local, with no pad before it. */
T F(add_mul_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v += A * B; return v; } }
/* q is set and used while A and B are loaded, so the address of the target and the product are
   needed together. G is then read by name to check where the store went. */
T F(add_mul_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q += A * B; } return G; }
/* The value of the assignment is returned directly. It has to equal what was stored in N, although
   N is not read again. */
T F(add_mul_u)(T x, T y, T z) { A = y; B = z; N = x; return N += A * B; }
T F(add_mul_ug)(T x, T y, T z) { A = y; B = z; G = x; return G += A * B; }
/* z must not be 0 here or in any other function with div or mod as the right operand. 100 + 7 / 3
   is 102, the quotient being truncated before the addition. */
T F(add_div_g)(T x, T y, T z) { A = y; B = z; G = x; G += A / B; return G; }
T F(add_div_n)(T x, T y, T z) { A = y; B = z; N = x; N += A / B; return N; }
T F(add_div_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v += A / B; return v; } }
T F(add_div_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q += A / B; } return G; }
T F(add_div_u)(T x, T y, T z) { A = y; B = z; N = x; return N += A / B; }
T F(add_div_ug)(T x, T y, T z) { A = y; B = z; G = x; return G += A / B; }
/* Quotient and remainder come from the same kind of division, so taking the wrong one shows: with
   100, 7 and 3 this gives 101 where add_div gives 102. */
T F(add_mod_g)(T x, T y, T z) { A = y; B = z; G = x; G += A % B; return G; }
T F(add_mod_n)(T x, T y, T z) { A = y; B = z; N = x; N += A % B; return N; }
T F(add_mod_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v += A % B; return v; } }
T F(add_mod_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q += A % B; } return G; }
T F(add_mod_u)(T x, T y, T z) { A = y; B = z; N = x; return N += A % B; }
T F(add_mod_ug)(T x, T y, T z) { A = y; B = z; G = x; return G += A % B; }
/* The order of the operands matters, unlike in the add functions: the target is the minuend. 100 -
   21 is 79, and a swapped subtraction would give -79. */
T F(sub_mul_g)(T x, T y, T z) { A = y; B = z; G = x; G -= A * B; return G; }
T F(sub_mul_n)(T x, T y, T z) { A = y; B = z; N = x; N -= A * B; return N; }
T F(sub_mul_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v -= A * B; return v; } }
T F(sub_mul_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q -= A * B; } return G; }
T F(sub_mul_u)(T x, T y, T z) { A = y; B = z; N = x; return N -= A * B; }
T F(sub_mul_ug)(T x, T y, T z) { A = y; B = z; G = x; return G -= A * B; }
/* A negative quotient raises the target: with y = -7 and z = 3 the quotient is -2, so 100 becomes
   102. */
T F(sub_div_g)(T x, T y, T z) { A = y; B = z; G = x; G -= A / B; return G; }
T F(sub_div_n)(T x, T y, T z) { A = y; B = z; N = x; N -= A / B; return N; }
T F(sub_div_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v -= A / B; return v; } }
T F(sub_div_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q -= A / B; } return G; }
T F(sub_div_u)(T x, T y, T z) { A = y; B = z; N = x; return N -= A / B; }
T F(sub_div_ug)(T x, T y, T z) { A = y; B = z; G = x; return G -= A / B; }
/* With y = -7 and z = 3 the remainder is -1, and 100 becomes 101. */
T F(sub_mod_g)(T x, T y, T z) { A = y; B = z; G = x; G -= A % B; return G; }
T F(sub_mod_n)(T x, T y, T z) { A = y; B = z; N = x; N -= A % B; return N; }
T F(sub_mod_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v -= A % B; return v; } }
T F(sub_mod_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q -= A % B; } return G; }
T F(sub_mod_u)(T x, T y, T z) { A = y; B = z; N = x; return N -= A % B; }
T F(sub_mod_ug)(T x, T y, T z) { A = y; B = z; G = x; return G -= A % B; }
/* Both bytes of the product take part: 100 & 21 is 4, but with y = 100 and z = 10 the product is
   0x03E8 and the target 0x0FF0 gives 0x03E0. */
T F(and_mul_g)(T x, T y, T z) { A = y; B = z; G = x; G &= A * B; return G; }
T F(and_mul_n)(T x, T y, T z) { A = y; B = z; N = x; N &= A * B; return N; }
T F(and_mul_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v &= A * B; return v; } }
T F(and_mul_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q &= A * B; } return G; }
T F(and_mul_u)(T x, T y, T z) { A = y; B = z; N = x; return N &= A * B; }
T F(and_mul_ug)(T x, T y, T z) { A = y; B = z; G = x; return G &= A * B; }
T F(and_div_g)(T x, T y, T z) { A = y; B = z; G = x; G &= A / B; return G; }
T F(and_div_n)(T x, T y, T z) { A = y; B = z; N = x; N &= A / B; return N; }
T F(and_div_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v &= A / B; return v; } }
T F(and_div_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q &= A / B; } return G; }
T F(and_div_u)(T x, T y, T z) { A = y; B = z; N = x; return N &= A / B; }
T F(and_div_ug)(T x, T y, T z) { A = y; B = z; G = x; return G &= A / B; }
/* A remainder of -1, as from -7 % 3, is a mask of all ones and returns x unchanged, which holds
   only if its sign reaches the high byte. */
T F(and_mod_g)(T x, T y, T z) { A = y; B = z; G = x; G &= A % B; return G; }
T F(and_mod_n)(T x, T y, T z) { A = y; B = z; N = x; N &= A % B; return N; }
T F(and_mod_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v &= A % B; return v; } }
T F(and_mod_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q &= A % B; } return G; }
T F(and_mod_u)(T x, T y, T z) { A = y; B = z; N = x; return N &= A % B; }
T F(and_mod_ug)(T x, T y, T z) { A = y; B = z; G = x; return G &= A % B; }
/* 100 | 21 is 117, not the 121 of the addition, because both have bit 2 set. */
T F(or_mul_g)(T x, T y, T z) { A = y; B = z; G = x; G |= A * B; return G; }
T F(or_mul_n)(T x, T y, T z) { A = y; B = z; N = x; N |= A * B; return N; }
T F(or_mul_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v |= A * B; return v; } }
T F(or_mul_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q |= A * B; } return G; }
T F(or_mul_u)(T x, T y, T z) { A = y; B = z; N = x; return N |= A * B; }
T F(or_mul_ug)(T x, T y, T z) { A = y; B = z; G = x; return G |= A * B; }
T F(or_div_g)(T x, T y, T z) { A = y; B = z; G = x; G |= A / B; return G; }
T F(or_div_n)(T x, T y, T z) { A = y; B = z; N = x; N |= A / B; return N; }
T F(or_div_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v |= A / B; return v; } }
T F(or_div_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q |= A / B; } return G; }
T F(or_div_u)(T x, T y, T z) { A = y; B = z; N = x; return N |= A / B; }
T F(or_div_ug)(T x, T y, T z) { A = y; B = z; G = x; return G |= A / B; }
/* With y = -7 and z = 3 the operand is -1, so the result is -1 whatever x is. */
T F(or_mod_g)(T x, T y, T z) { A = y; B = z; G = x; G |= A % B; return G; }
T F(or_mod_n)(T x, T y, T z) { A = y; B = z; N = x; N |= A % B; return N; }
T F(or_mod_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v |= A % B; return v; } }
T F(or_mod_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q |= A % B; } return G; }
T F(or_mod_u)(T x, T y, T z) { A = y; B = z; N = x; return N |= A % B; }
T F(or_mod_ug)(T x, T y, T z) { A = y; B = z; G = x; return G |= A % B; }
/* Bits set in both operands cancel: 100 ^ 21 is 113, where the or gives 117. */
T F(xor_mul_g)(T x, T y, T z) { A = y; B = z; G = x; G ^= A * B; return G; }
T F(xor_mul_n)(T x, T y, T z) { A = y; B = z; N = x; N ^= A * B; return N; }
T F(xor_mul_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v ^= A * B; return v; } }
T F(xor_mul_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q ^= A * B; } return G; }
T F(xor_mul_u)(T x, T y, T z) { A = y; B = z; N = x; return N ^= A * B; }
T F(xor_mul_ug)(T x, T y, T z) { A = y; B = z; G = x; return G ^= A * B; }
/* 7 / 3 is 2 and 100 has that bit clear, so this gives 102, the same as add_div and or_div; an x
   of 102 tells them apart, giving 100, 104 and 102. */
T F(xor_div_g)(T x, T y, T z) { A = y; B = z; G = x; G ^= A / B; return G; }
T F(xor_div_n)(T x, T y, T z) { A = y; B = z; N = x; N ^= A / B; return N; }
T F(xor_div_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v ^= A / B; return v; } }
T F(xor_div_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q ^= A / B; } return G; }
T F(xor_div_u)(T x, T y, T z) { A = y; B = z; N = x; return N ^= A / B; }
T F(xor_div_ug)(T x, T y, T z) { A = y; B = z; G = x; return G ^= A / B; }
/* A remainder of -1 inverts x: 100 becomes -101. */
T F(xor_mod_g)(T x, T y, T z) { A = y; B = z; G = x; G ^= A % B; return G; }
T F(xor_mod_n)(T x, T y, T z) { A = y; B = z; N = x; N ^= A % B; return N; }
T F(xor_mod_l)(T x, T y, T z) { A = y; B = z; { T v; v = x; v ^= A % B; return v; } }
T F(xor_mod_p)(T x, T y, T z) { A = y; B = z; { T *q; q = &G; *q = x; *q ^= A % B; } return G; }
T F(xor_mod_u)(T x, T y, T z) { A = y; B = z; N = x; return N ^= A % B; }
/* Last of the _ug forms: the value comes from the expression while the store goes to banked RAM,
   so neither may disturb the other. */
T F(xor_mod_ug)(T x, T y, T z) { A = y; B = z; G = x; return G ^= A % B; }
#undef T
#undef F
#undef G
#undef A
#undef B
#undef N
#undef FACT_TYPE
#undef FACT_TAG
