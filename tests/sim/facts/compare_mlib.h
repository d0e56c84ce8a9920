/* Every comparison of FACT_TYPE values where a side is a product,
   quotient or remainder the math library leaves in its A, B or REM bytes:
   against a parameter, a local, a global in banked (cm_g_<tag>) or in
   access RAM (cm_n_<tag>), the constant FACT_CONSTANT, and both sides
   computed; as branches and as values (b_... and v_..._<tag>, the six
   relations packed into cw_r as in compare.h). The file declares the
   globals and cw_r and cw_t; FACT_TAG is s24 or the like. */
#include "fact_names.h"
#define T FACT_TYPE
#define F(name) FACT_NAME3(name, _, FACT_TAG)
#define G FACT_NAME(cm_g_, FACT_TAG)
#define N FACT_NAME(cm_n_, FACT_TAG)
unsigned char F(b_mul_p)(T a, T b, T c) { cw_r = 0; if (a * b < c) cw_r |= 32; if (a * b <= c) cw_r |= 16; if (a * b > c) cw_r |= 8; if (a * b >= c) cw_r |= 4; if (a * b == c) cw_r |= 2; if (a * b != c) cw_r |= 1; return cw_r; }
unsigned char F(v_p_div)(T a, T b, T c) { cw_t = c < a / b; cw_r = cw_t; cw_t = c <= a / b; cw_r = (cw_r << 1) | cw_t; cw_t = c > a / b; cw_r = (cw_r << 1) | cw_t; cw_t = c >= a / b; cw_r = (cw_r << 1) | cw_t; cw_t = c == a / b; cw_r = (cw_r << 1) | cw_t; cw_t = c != a / b; cw_r = (cw_r << 1) | cw_t; return cw_r; }
unsigned char F(b_mod_0)(T a, T b) { cw_r = 0; if (a % b < (T)0) cw_r |= 32; if (a % b <= (T)0) cw_r |= 16; if (a % b > (T)0) cw_r |= 8; if (a % b >= (T)0) cw_r |= 4; if (a % b == (T)0) cw_r |= 2; if (a % b != (T)0) cw_r |= 1; return cw_r; }
unsigned char F(v_mul_div)(T a, T b, T c, T e) { cw_t = a * b < c / e; cw_r = cw_t; cw_t = a * b <= c / e; cw_r = (cw_r << 1) | cw_t; cw_t = a * b > c / e; cw_r = (cw_r << 1) | cw_t; cw_t = a * b >= c / e; cw_r = (cw_r << 1) | cw_t; cw_t = a * b == c / e; cw_r = (cw_r << 1) | cw_t; cw_t = a * b != c / e; cw_r = (cw_r << 1) | cw_t; return cw_r; }
unsigned char F(b_div_mod)(T a, T b, T c, T e) { cw_r = 0; if (a / b < c % e) cw_r |= 32; if (a / b <= c % e) cw_r |= 16; if (a / b > c % e) cw_r |= 8; if (a / b >= c % e) cw_r |= 4; if (a / b == c % e) cw_r |= 2; if (a / b != c % e) cw_r |= 1; return cw_r; }
unsigned char F(v_mod_g)(T a, T b, T c) { G = c; cw_t = a % b < G; cw_r = cw_t; cw_t = a % b <= G; cw_r = (cw_r << 1) | cw_t; cw_t = a % b > G; cw_r = (cw_r << 1) | cw_t; cw_t = a % b >= G; cw_r = (cw_r << 1) | cw_t; cw_t = a % b == G; cw_r = (cw_r << 1) | cw_t; cw_t = a % b != G; cw_r = (cw_r << 1) | cw_t; return cw_r; }
unsigned char F(b_g_mul)(T a, T b, T c) { G = c; cw_r = 0; if (G < a * b) cw_r |= 32; if (G <= a * b) cw_r |= 16; if (G > a * b) cw_r |= 8; if (G >= a * b) cw_r |= 4; if (G == a * b) cw_r |= 2; if (G != a * b) cw_r |= 1; return cw_r; }
unsigned char F(v_l_mod)(T a, T b, T c) { T x; x = c; cw_t = x < a % b; cw_r = cw_t; cw_t = x <= a % b; cw_r = (cw_r << 1) | cw_t; cw_t = x > a % b; cw_r = (cw_r << 1) | cw_t; cw_t = x >= a % b; cw_r = (cw_r << 1) | cw_t; cw_t = x == a % b; cw_r = (cw_r << 1) | cw_t; cw_t = x != a % b; cw_r = (cw_r << 1) | cw_t; return cw_r; }
unsigned char F(b_n_div)(T a, T b, T c) { N = c; cw_r = 0; if (N < a / b) cw_r |= 32; if (N <= a / b) cw_r |= 16; if (N > a / b) cw_r |= 8; if (N >= a / b) cw_r |= 4; if (N == a / b) cw_r |= 2; if (N != a / b) cw_r |= 1; return cw_r; }
unsigned char F(v_mul_k)(T a, T b) { cw_t = a * b < (T)FACT_CONSTANT; cw_r = cw_t; cw_t = a * b <= (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = a * b > (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = a * b >= (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = a * b == (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = a * b != (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; return cw_r; }
unsigned char F(b_div_gmul)(T a, T b, T c, T e) { G = c; cw_r = 0; if (a / b < G * e) cw_r |= 32; if (a / b <= G * e) cw_r |= 16; if (a / b > G * e) cw_r |= 8; if (a / b >= G * e) cw_r |= 4; if (a / b == G * e) cw_r |= 2; if (a / b != G * e) cw_r |= 1; return cw_r; }
#undef T
#undef F
#undef G
#undef N
#undef FACT_TYPE
#undef FACT_TAG
#undef FACT_CONSTANT
