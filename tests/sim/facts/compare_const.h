/* Every comparison of a FACT_TYPE value with the constant FACT_CONSTANT,
   the constant on either side, as branches and as values (the six
   relations packed into cw_r as in compare.h), of a parameter, a local at
   frame offset 0, a banked global (cc_a_<tag>) and one in access RAM
   (cc_n_<tag>): <form><side><place>_<tag>_k<FACT_K>, an even FACT_K
   taking the value with the constant on the right (vr) and the branch
   with it on the left (bl), an odd one the other two. The file declares
   the globals and cw_r and cw_t; FACT_TAG is s24 or the like. FACT_K and
   FACT_CONSTANT are given anew for each constant (this header undefines
   them), FACT_TYPE and FACT_TAG for each type (the file undefines them). */
#include "fact_names.h"
#define T FACT_TYPE
#define F(form) FACT_NAME3(form##_, FACT_TAG, FACT_NAME(_k, FACT_K))
#define A FACT_NAME(cc_a_, FACT_TAG)
#define N FACT_NAME(cc_n_, FACT_TAG)
#if FACT_K % 2 == 0
unsigned char F(vrp)(T p) { cw_t = p < (T)FACT_CONSTANT; cw_r = cw_t; cw_t = p <= (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = p > (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = p == (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = p != (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; return cw_r; }
unsigned char F(blp)(T p) { cw_r = 0; if ((T)FACT_CONSTANT < p) cw_r |= 32; if ((T)FACT_CONSTANT <= p) cw_r |= 16; if ((T)FACT_CONSTANT > p) cw_r |= 8; if ((T)FACT_CONSTANT >= p) cw_r |= 4; if ((T)FACT_CONSTANT == p) cw_r |= 2; if ((T)FACT_CONSTANT != p) cw_r |= 1; return cw_r; }
unsigned char F(vrl)(T p) { T x; x = p; cw_t = x < (T)FACT_CONSTANT; cw_r = cw_t; cw_t = x <= (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = x > (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = x == (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = x != (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; return cw_r; }
unsigned char F(bll)(T p) { T x; x = p; cw_r = 0; if ((T)FACT_CONSTANT < x) cw_r |= 32; if ((T)FACT_CONSTANT <= x) cw_r |= 16; if ((T)FACT_CONSTANT > x) cw_r |= 8; if ((T)FACT_CONSTANT >= x) cw_r |= 4; if ((T)FACT_CONSTANT == x) cw_r |= 2; if ((T)FACT_CONSTANT != x) cw_r |= 1; return cw_r; }
unsigned char F(vrg)(T p) { A = p; cw_t = A < (T)FACT_CONSTANT; cw_r = cw_t; cw_t = A <= (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = A > (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = A >= (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = A == (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = A != (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; return cw_r; }
unsigned char F(blg)(T p) { A = p; cw_r = 0; if ((T)FACT_CONSTANT < A) cw_r |= 32; if ((T)FACT_CONSTANT <= A) cw_r |= 16; if ((T)FACT_CONSTANT > A) cw_r |= 8; if ((T)FACT_CONSTANT >= A) cw_r |= 4; if ((T)FACT_CONSTANT == A) cw_r |= 2; if ((T)FACT_CONSTANT != A) cw_r |= 1; return cw_r; }
unsigned char F(vrn)(T p) { N = p; cw_t = N < (T)FACT_CONSTANT; cw_r = cw_t; cw_t = N <= (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = N > (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = N >= (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = N == (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; cw_t = N != (T)FACT_CONSTANT; cw_r = (cw_r << 1) | cw_t; return cw_r; }
unsigned char F(bln)(T p) { N = p; cw_r = 0; if ((T)FACT_CONSTANT < N) cw_r |= 32; if ((T)FACT_CONSTANT <= N) cw_r |= 16; if ((T)FACT_CONSTANT > N) cw_r |= 8; if ((T)FACT_CONSTANT >= N) cw_r |= 4; if ((T)FACT_CONSTANT == N) cw_r |= 2; if ((T)FACT_CONSTANT != N) cw_r |= 1; return cw_r; }
#else
unsigned char F(brp)(T p) { cw_r = 0; if (p < (T)FACT_CONSTANT) cw_r |= 32; if (p <= (T)FACT_CONSTANT) cw_r |= 16; if (p > (T)FACT_CONSTANT) cw_r |= 8; if (p >= (T)FACT_CONSTANT) cw_r |= 4; if (p == (T)FACT_CONSTANT) cw_r |= 2; if (p != (T)FACT_CONSTANT) cw_r |= 1; return cw_r; }
unsigned char F(vlp)(T p) { cw_t = (T)FACT_CONSTANT < p; cw_r = cw_t; cw_t = (T)FACT_CONSTANT <= p; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT > p; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT >= p; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT == p; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT != p; cw_r = (cw_r << 1) | cw_t; return cw_r; }
unsigned char F(brl)(T p) { T x; x = p; cw_r = 0; if (x < (T)FACT_CONSTANT) cw_r |= 32; if (x <= (T)FACT_CONSTANT) cw_r |= 16; if (x > (T)FACT_CONSTANT) cw_r |= 8; if (x >= (T)FACT_CONSTANT) cw_r |= 4; if (x == (T)FACT_CONSTANT) cw_r |= 2; if (x != (T)FACT_CONSTANT) cw_r |= 1; return cw_r; }
unsigned char F(vll)(T p) { T x; x = p; cw_t = (T)FACT_CONSTANT < x; cw_r = cw_t; cw_t = (T)FACT_CONSTANT <= x; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT > x; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT >= x; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT == x; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }
unsigned char F(brg)(T p) { A = p; cw_r = 0; if (A < (T)FACT_CONSTANT) cw_r |= 32; if (A <= (T)FACT_CONSTANT) cw_r |= 16; if (A > (T)FACT_CONSTANT) cw_r |= 8; if (A >= (T)FACT_CONSTANT) cw_r |= 4; if (A == (T)FACT_CONSTANT) cw_r |= 2; if (A != (T)FACT_CONSTANT) cw_r |= 1; return cw_r; }
unsigned char F(vlg)(T p) { A = p; cw_t = (T)FACT_CONSTANT < A; cw_r = cw_t; cw_t = (T)FACT_CONSTANT <= A; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT > A; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT >= A; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT == A; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT != A; cw_r = (cw_r << 1) | cw_t; return cw_r; }
unsigned char F(brn)(T p) { N = p; cw_r = 0; if (N < (T)FACT_CONSTANT) cw_r |= 32; if (N <= (T)FACT_CONSTANT) cw_r |= 16; if (N > (T)FACT_CONSTANT) cw_r |= 8; if (N >= (T)FACT_CONSTANT) cw_r |= 4; if (N == (T)FACT_CONSTANT) cw_r |= 2; if (N != (T)FACT_CONSTANT) cw_r |= 1; return cw_r; }
unsigned char F(vln)(T p) { N = p; cw_t = (T)FACT_CONSTANT < N; cw_r = cw_t; cw_t = (T)FACT_CONSTANT <= N; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT > N; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT >= N; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT == N; cw_r = (cw_r << 1) | cw_t; cw_t = (T)FACT_CONSTANT != N; cw_r = (cw_r << 1) | cw_t; return cw_r; }
#endif
#undef T
#undef F
#undef A
#undef N
#undef FACT_K
#undef FACT_CONSTANT
