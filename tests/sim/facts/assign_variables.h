/* Compound assignments x op= y for + - & | ^ * / % on FACT_TYPE by frame
   and RAM variables: on banked and access-RAM globals (g_<tag>, n_<tag>),
   on locals at frame offset 0 and beyond and behind a pointer, with the
   value unused and used. The functions are <tag>_<op>_<place>, the tag
   being FACT_TAG (s24). */
#include "fact_names.h"
#define T FACT_TYPE
#define F(name) FACT_NAME(FACT_TAG, _##name)
#define G FACT_NAME(g_, FACT_TAG)
#define N FACT_NAME(n_, FACT_TAG)
T G;
#pragma udata access fast
/* Besides being an operand and a target, N takes the extra store of the _l1 and _u functions,
   which leave it at 0. */
near T N;
#pragma udata
/* Changes the caller's variable through p and returns nothing; add_pp passes the address of its
   local a and then returns a, so the sum is seen only if it was written back to the frame. */
void F(ptr_add)(T *p, T y) { *p += y; }
/* y is copied into a local first, so the right operand comes from the frame while the target is
   banked. With a 24-bit T, 65535 + 1 = 65536 carries into the third byte. */
T F(add_g)(T x, T y) { T a; a = y; G = x; G += a; return G; }
T F(add_n)(T x, T y) { T a; a = y; N = x; N += a; return N; }
T F(add_nn)(T x, T y) { N = y; G = x; G += N; return G; }
T F(add_l0)(T x, T y) { T a, b; a = x; b = y; a += b; return a; }
/* pad is declared ahead of a and b so that they need not start the frame. Storing it in N after
   the sum gives it a use; the result is a alone. */
T F(add_l1)(T x, T y) { unsigned char pad; T a, b; pad = 0; a = x; b = y; a += b; N = pad; return a; }
/* The store goes through q but the return reads G by name, so the sum comes back only if the write
   reached G. */
T F(add_p)(T x, T y) { T a, *q; a = y; q = &G; *q = x; *q += a; return G; }
T F(add_pu)(T x, T y) { T a, *q; a = y; q = &G; *q = x; return *q += a; }
T F(add_pp)(T x, T y) { T a; a = x; F(ptr_add)(&a, y); return a; }
/* N = 0 stands between the assignment and the return, so the sum has to survive in r while another
   variable is written. */
T F(add_u)(T x, T y) { T a, r; a = y; G = x; r = (G += a); N = 0; return r; }
T F(add_un)(T x, T y) { T a, r; a = y; N = x; r = (N += a); return r; }
void F(ptr_sub)(T *p, T y) { *p -= y; }
T F(sub_g)(T x, T y) { T a; a = y; G = x; G -= a; return G; }
T F(sub_n)(T x, T y) { T a; a = y; N = x; N -= a; return N; }
T F(sub_nn)(T x, T y) { N = y; G = x; G -= N; return G; }
/* The target is the left operand: 3 and 5 give 3 - 5 = -2, which sets the upper bytes of a as
   well. */
T F(sub_l0)(T x, T y) { T a, b; a = x; b = y; a -= b; return a; }
T F(sub_l1)(T x, T y) { unsigned char pad; T a, b; pad = 0; a = x; b = y; a -= b; N = pad; return a; }
T F(sub_p)(T x, T y) { T a, *q; a = y; q = &G; *q = x; *q -= a; return G; }
T F(sub_pu)(T x, T y) { T a, *q; a = y; q = &G; *q = x; return *q -= a; }
T F(sub_pp)(T x, T y) { T a; a = x; F(ptr_sub)(&a, y); return a; }
T F(sub_u)(T x, T y) { T a, r; a = y; G = x; r = (G -= a); N = 0; return r; }
T F(sub_un)(T x, T y) { T a, r; a = y; N = x; r = (N -= a); return r; }
/* The and, or and xor groups repeat the places of the add group, but each bit is worked out alone,
   with no carry from byte to byte. */
void F(ptr_and)(T *p, T y) { *p &= y; }
T F(and_g)(T x, T y) { T a; a = y; G = x; G &= a; return G; }
T F(and_n)(T x, T y) { T a; a = y; N = x; N &= a; return N; }
T F(and_nn)(T x, T y) { N = y; G = x; G &= N; return G; }
T F(and_l0)(T x, T y) { T a, b; a = x; b = y; a &= b; return a; }
T F(and_l1)(T x, T y) { unsigned char pad; T a, b; pad = 0; a = x; b = y; a &= b; N = pad; return a; }
T F(and_p)(T x, T y) { T a, *q; a = y; q = &G; *q = x; *q &= a; return G; }
T F(and_pu)(T x, T y) { T a, *q; a = y; q = &G; *q = x; return *q &= a; }
T F(and_pp)(T x, T y) { T a; a = x; F(ptr_and)(&a, y); return a; }
T F(and_u)(T x, T y) { T a, r; a = y; G = x; r = (G &= a); N = 0; return r; }
T F(and_un)(T x, T y) { T a, r; a = y; N = x; r = (N &= a); return r; }
void F(ptr_or)(T *p, T y) { *p |= y; }
T F(or_g)(T x, T y) { T a; a = y; G = x; G |= a; return G; }
T F(or_n)(T x, T y) { T a; a = y; N = x; N |= a; return N; }
T F(or_nn)(T x, T y) { N = y; G = x; G |= N; return G; }
T F(or_l0)(T x, T y) { T a, b; a = x; b = y; a |= b; return a; }
T F(or_l1)(T x, T y) { unsigned char pad; T a, b; pad = 0; a = x; b = y; a |= b; N = pad; return a; }
T F(or_p)(T x, T y) { T a, *q; a = y; q = &G; *q = x; *q |= a; return G; }
T F(or_pu)(T x, T y) { T a, *q; a = y; q = &G; *q = x; return *q |= a; }
T F(or_pp)(T x, T y) { T a; a = x; F(ptr_or)(&a, y); return a; }
T F(or_u)(T x, T y) { T a, r; a = y; G = x; r = (G |= a); N = 0; return r; }
T F(or_un)(T x, T y) { T a, r; a = y; N = x; r = (N |= a); return r; }
void F(ptr_xor)(T *p, T y) { *p ^= y; }
T F(xor_g)(T x, T y) { T a; a = y; G = x; G ^= a; return G; }
T F(xor_n)(T x, T y) { T a; a = y; N = x; N ^= a; return N; }
T F(xor_nn)(T x, T y) { N = y; G = x; G ^= N; return G; }
T F(xor_l0)(T x, T y) { T a, b; a = x; b = y; a ^= b; return a; }
T F(xor_l1)(T x, T y) { unsigned char pad; T a, b; pad = 0; a = x; b = y; a ^= b; N = pad; return a; }
T F(xor_p)(T x, T y) { T a, *q; a = y; q = &G; *q = x; *q ^= a; return G; }
T F(xor_pu)(T x, T y) { T a, *q; a = y; q = &G; *q = x; return *q ^= a; }
T F(xor_pp)(T x, T y) { T a; a = x; F(ptr_xor)(&a, y); return a; }
T F(xor_u)(T x, T y) { T a, r; a = y; G = x; r = (G ^= a); N = 0; return r; }
T F(xor_un)(T x, T y) { T a, r; a = y; N = x; r = (N ^= a); return r; }
/* The product is cut to T before it is stored: 300 * 300 = 90000 fits a 24-bit T but needs its
   third byte. */
void F(ptr_mul)(T *p, T y) { *p *= y; }
T F(mul_g)(T x, T y) { T a; a = y; G = x; G *= a; return G; }
T F(mul_n)(T x, T y) { T a; a = y; N = x; N *= a; return N; }
T F(mul_nn)(T x, T y) { N = y; G = x; G *= N; return G; }
T F(mul_l0)(T x, T y) { T a, b; a = x; b = y; a *= b; return a; }
T F(mul_l1)(T x, T y) { unsigned char pad; T a, b; pad = 0; a = x; b = y; a *= b; N = pad; return a; }
T F(mul_p)(T x, T y) { T a, *q; a = y; q = &G; *q = x; *q *= a; return G; }
T F(mul_pu)(T x, T y) { T a, *q; a = y; q = &G; *q = x; return *q *= a; }
T F(mul_pp)(T x, T y) { T a; a = x; F(ptr_mul)(&a, y); return a; }
T F(mul_u)(T x, T y) { T a, r; a = y; G = x; r = (G *= a); N = 0; return r; }
T F(mul_un)(T x, T y) { T a, r; a = y; N = x; r = (N *= a); return r; }
/* y must not be zero, here or in the div functions below. The quotient truncates toward zero, so
   -7 in *p and 2 in y leave -3. */
void F(ptr_div)(T *p, T y) { *p /= y; }
T F(div_g)(T x, T y) { T a; a = y; G = x; G /= a; return G; }
T F(div_n)(T x, T y) { T a; a = y; N = x; N /= a; return N; }
T F(div_nn)(T x, T y) { N = y; G = x; G /= N; return G; }
T F(div_l0)(T x, T y) { T a, b; a = x; b = y; a /= b; return a; }
/* Only the quotient is kept in a; b still holds the divisor and pad must still be 0 when it is
   copied to N. */
T F(div_l1)(T x, T y) { unsigned char pad; T a, b; pad = 0; a = x; b = y; a /= b; N = pad; return a; }
T F(div_p)(T x, T y) { T a, *q; a = y; q = &G; *q = x; *q /= a; return G; }
T F(div_pu)(T x, T y) { T a, *q; a = y; q = &G; *q = x; return *q /= a; }
T F(div_pp)(T x, T y) { T a; a = x; F(ptr_div)(&a, y); return a; }
T F(div_u)(T x, T y) { T a, r; a = y; G = x; r = (G /= a); N = 0; return r; }
T F(div_un)(T x, T y) { T a, r; a = y; N = x; r = (N /= a); return r; }
/* y must not be zero, as for division. The remainder takes the sign of the old *p: -7 and 3 leave
   -1, while 7 and -3 leave 1. */
void F(ptr_mod)(T *p, T y) { *p %= y; }
T F(mod_g)(T x, T y) { T a; a = y; G = x; G %= a; return G; }
T F(mod_n)(T x, T y) { T a; a = y; N = x; N %= a; return N; }
T F(mod_nn)(T x, T y) { N = y; G = x; G %= N; return G; }
T F(mod_l0)(T x, T y) { T a, b; a = x; b = y; a %= b; return a; }
T F(mod_l1)(T x, T y) { unsigned char pad; T a, b; pad = 0; a = x; b = y; a %= b; N = pad; return a; }
T F(mod_p)(T x, T y) { T a, *q; a = y; q = &G; *q = x; *q %= a; return G; }
T F(mod_pu)(T x, T y) { T a, *q; a = y; q = &G; *q = x; return *q %= a; }
T F(mod_pp)(T x, T y) { T a; a = x; F(ptr_mod)(&a, y); return a; }
/* The remainder, not the quotient, is the value of the assignment: 17 and 5 leave 2 in both G and
   r before N is cleared. */
T F(mod_u)(T x, T y) { T a, r; a = y; G = x; r = (G %= a); N = 0; return r; }
T F(mod_un)(T x, T y) { T a, r; a = y; N = x; r = (N %= a); return r; }
#undef T
#undef F
#undef G
#undef N
#undef FACT_TYPE
#undef FACT_TAG
