/* Every comparison of FACT_TYPE values as branches (b_<places>_<tag>:
   the six relations packed into the mask cw_r, < in bit 5 and != in bit 0)
   and as values (v_<places>_<tag>): parameters, locals at frame offset 0
   and beyond, globals in two banks (cw_a_<tag> and cw_b_<tag>) and in one
   bank (cw_a_<tag> and cw_c_<tag>), in access RAM (cw_n_<tag>), and each
   against the frame. The file declares the globals, in the banks it
   chooses, and cw_r and cw_t; FACT_TAG is s24 or the like. */
#include "fact_names.h"
/* The one-letter macros last only for this header, which undefines them at its end so that it can
   be included again with another type. */
#define T FACT_TYPE
/* With the tag s24, F(b_pp) names b_pp_s24, so each type gets its own set of functions. */
#define F(name) FACT_NAME3(name, _, FACT_TAG)
#define A FACT_NAME(cw_a_, FACT_TAG)
#define B FACT_NAME(cw_b_, FACT_TAG)
#define C FACT_NAME(cw_c_, FACT_TAG)
#define N FACT_NAME(cw_n_, FACT_TAG)
/* Each relation is tested on its own, so a wrong one changes only its own bit. p < q gives 32 + 16
   + 1 = 49, p > q gives 8 + 4 + 1 = 13, and equal values give 16 + 4 + 2 = 22. cw_r must be
   cleared first, since the bits are only ORed in and those of an earlier call would remain. */
unsigned char F(b_pp)(T p, T q) { cw_r = 0; if (p < q) cw_r |= 32; if (p <= q) cw_r |= 16; if (p > q) cw_r |= 8; if (p >= q) cw_r |= 4; if (p == q) cw_r |= 2; if (p != q) cw_r |= 1; return cw_r; }
/* The first result is shifted left five times and ends in bit 5, so the mask matches that of the
   branch form. For p < q, cw_r runs through 1, 3, 6, 12, 24, 49. This relies on each comparison
   yielding exactly 0 or 1, and on the relations keeping this order. No clearing is needed, as the
   first assignment replaces the old cw_r. */
unsigned char F(v_pp)(T p, T q) { cw_t = p < q; cw_r = cw_t; cw_t = p <= q; cw_r = (cw_r << 1) | cw_t; cw_t = p > q; cw_r = (cw_r << 1) | cw_t; cw_t = p >= q; cw_r = (cw_r << 1) | cw_t; cw_t = p == q; cw_r = (cw_r << 1) | cw_t; cw_t = p != q; cw_r = (cw_r << 1) | cw_t; return cw_r; }
unsigned char F(b_ll)(T p, T q) { T x, y; x = p; y = q; cw_r = 0; if (x < y) cw_r |= 32; if (x <= y) cw_r |= 16; if (x > y) cw_r |= 8; if (x >= y) cw_r |= 4; if (x == y) cw_r |= 2; if (x != y) cw_r |= 1; return cw_r; }
unsigned char F(v_ll)(T p, T q) { T x, y; x = p; y = q; cw_t = x < y; cw_r = cw_t; cw_t = x <= y; cw_r = (cw_r << 1) | cw_t; cw_t = x > y; cw_r = (cw_r << 1) | cw_t; cw_t = x >= y; cw_r = (cw_r << 1) | cw_t; cw_t = x == y; cw_r = (cw_r << 1) | cw_t; cw_t = x != y; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* pad is a byte declared ahead of x and y, which moves them off the start of the frame; without it
   this would repeat b_ll. */
unsigned char F(b_lb)(T p, T q) { unsigned char pad; T x, y; pad = 0; x = p; y = q; cw_r = 0; if (x < y) cw_r |= 32; if (x <= y) cw_r |= 16; if (x > y) cw_r |= 8; if (x >= y) cw_r |= 4; if (x == y) cw_r |= 2; if (x != y) cw_r |= 1; return cw_r; }
unsigned char F(v_lb)(T p, T q) { unsigned char pad; T x, y; pad = 0; x = p; y = q; cw_t = x < y; cw_r = cw_t; cw_t = x <= y; cw_r = (cw_r << 1) | cw_t; cw_t = x > y; cw_r = (cw_r << 1) | cw_t; cw_t = x >= y; cw_r = (cw_r << 1) | cw_t; cw_t = x == y; cw_r = (cw_r << 1) | cw_t; cw_t = x != y; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Both globals are written before the first test, so the result depends on the arguments alone and
   not on what an earlier call left there. */
unsigned char F(b_gg)(T p, T q) { A = p; B = q; cw_r = 0; if (A < B) cw_r |= 32; if (A <= B) cw_r |= 16; if (A > B) cw_r |= 8; if (A >= B) cw_r |= 4; if (A == B) cw_r |= 2; if (A != B) cw_r |= 1; return cw_r; }
unsigned char F(v_gg)(T p, T q) { A = p; B = q; cw_t = A < B; cw_r = cw_t; cw_t = A <= B; cw_r = (cw_r << 1) | cw_t; cw_t = A > B; cw_r = (cw_r << 1) | cw_t; cw_t = A >= B; cw_r = (cw_r << 1) | cw_t; cw_t = A == B; cw_r = (cw_r << 1) | cw_t; cw_t = A != B; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The operands are swapped here: C, holding q, stands on the left and A, holding p, on the right.
   The mask therefore describes q against p: p = 1, q = 2 gives 13, where b_gg gives 49. Expected
   values must be mirrored for this pair. */
unsigned char F(b_gs)(T p, T q) { A = p; C = q; cw_r = 0; if (C < A) cw_r |= 32; if (C <= A) cw_r |= 16; if (C > A) cw_r |= 8; if (C >= A) cw_r |= 4; if (C == A) cw_r |= 2; if (C != A) cw_r |= 1; return cw_r; }
/* Swapped in the same way as b_gs: for p = 1, q = 2 cw_r runs through 0, 0, 1, 3, 6, 13. */
unsigned char F(v_gs)(T p, T q) { A = p; C = q; cw_t = C < A; cw_r = cw_t; cw_t = C <= A; cw_r = (cw_r << 1) | cw_t; cw_t = C > A; cw_r = (cw_r << 1) | cw_t; cw_t = C >= A; cw_r = (cw_r << 1) | cw_t; cw_t = C == A; cw_r = (cw_r << 1) | cw_t; cw_t = C != A; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* p is on the left again, so the mask reads p against q as in b_gg. */
unsigned char F(b_gn)(T p, T q) { B = p; N = q; cw_r = 0; if (B < N) cw_r |= 32; if (B <= N) cw_r |= 16; if (B > N) cw_r |= 8; if (B >= N) cw_r |= 4; if (B == N) cw_r |= 2; if (B != N) cw_r |= 1; return cw_r; }
unsigned char F(v_gn)(T p, T q) { B = p; N = q; cw_t = B < N; cw_r = cw_t; cw_t = B <= N; cw_r = (cw_r << 1) | cw_t; cw_t = B > N; cw_r = (cw_r << 1) | cw_t; cw_t = B >= N; cw_r = (cw_r << 1) | cw_t; cw_t = B == N; cw_r = (cw_r << 1) | cw_t; cw_t = B != N; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The access RAM operand moves to the left, and the banked one is now A instead of B. */
unsigned char F(b_ng)(T p, T q) { N = p; A = q; cw_r = 0; if (N < A) cw_r |= 32; if (N <= A) cw_r |= 16; if (N > A) cw_r |= 8; if (N >= A) cw_r |= 4; if (N == A) cw_r |= 2; if (N != A) cw_r |= 1; return cw_r; }
unsigned char F(v_ng)(T p, T q) { N = p; A = q; cw_t = N < A; cw_r = cw_t; cw_t = N <= A; cw_r = (cw_r << 1) | cw_t; cw_t = N > A; cw_r = (cw_r << 1) | cw_t; cw_t = N >= A; cw_r = (cw_r << 1) | cw_t; cw_t = N == A; cw_r = (cw_r << 1) | cw_t; cw_t = N != A; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Only q is copied to a global; p is compared where it was passed. */
unsigned char F(b_pg)(T p, T q) { B = q; cw_r = 0; if (p < B) cw_r |= 32; if (p <= B) cw_r |= 16; if (p > B) cw_r |= 8; if (p >= B) cw_r |= 4; if (p == B) cw_r |= 2; if (p != B) cw_r |= 1; return cw_r; }
unsigned char F(v_pg)(T p, T q) { B = q; cw_t = p < B; cw_r = cw_t; cw_t = p <= B; cw_r = (cw_r << 1) | cw_t; cw_t = p > B; cw_r = (cw_r << 1) | cw_t; cw_t = p >= B; cw_r = (cw_r << 1) | cw_t; cw_t = p == B; cw_r = (cw_r << 1) | cw_t; cw_t = p != B; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The mirror of b_pg: the global is the left operand and the parameter the right one. */
unsigned char F(b_gp)(T p, T q) { A = p; cw_r = 0; if (A < q) cw_r |= 32; if (A <= q) cw_r |= 16; if (A > q) cw_r |= 8; if (A >= q) cw_r |= 4; if (A == q) cw_r |= 2; if (A != q) cw_r |= 1; return cw_r; }
unsigned char F(v_gp)(T p, T q) { A = p; cw_t = A < q; cw_r = cw_t; cw_t = A <= q; cw_r = (cw_r << 1) | cw_t; cw_t = A > q; cw_r = (cw_r << 1) | cw_t; cw_t = A >= q; cw_r = (cw_r << 1) | cw_t; cw_t = A == q; cw_r = (cw_r << 1) | cw_t; cw_t = A != q; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Despite the order of the letters, the global is on the left and the local on the right. Since x
   takes q and A takes p, the mask still reads p against q. */
unsigned char F(b_lg)(T p, T q) { T x; x = q; A = p; cw_r = 0; if (A < x) cw_r |= 32; if (A <= x) cw_r |= 16; if (A > x) cw_r |= 8; if (A >= x) cw_r |= 4; if (A == x) cw_r |= 2; if (A != x) cw_r |= 1; return cw_r; }
unsigned char F(v_lg)(T p, T q) { T x; x = q; A = p; cw_t = A < x; cw_r = cw_t; cw_t = A <= x; cw_r = (cw_r << 1) | cw_t; cw_t = A > x; cw_r = (cw_r << 1) | cw_t; cw_t = A >= x; cw_r = (cw_r << 1) | cw_t; cw_t = A == x; cw_r = (cw_r << 1) | cw_t; cw_t = A != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }

#undef T
#undef F
#undef A
#undef B
#undef C
#undef N
#undef FACT_TYPE
#undef FACT_TAG
