/* Float op=, ++ and -- on floats in RAM, in the frame, behind pointers and
   in program memory (whose routines may change TBLPTR). */
float g = 1.5f, h = 2.25f;

float *pg = &g;
rom float rf = 10.5f;
/* rp points at rf, so the functions that work through *rp and those that name rf change the same
   object, and each result depends on the calls before it. */
rom float *rp = &rf;
float t;
float pre_inc(void) { return ++g; }
/* Returns the value from before the step: with g at 2.5 it returns 2.5 and leaves 3.5. */
float pst_inc(void) { return g++; }
float pst_dec(void) { return g--; }
float pre_dec(void) { return --g; }
void st_inc(void) { g++; }
void st_dec(void) { g--; }
float ptr_inc(float *p) { return ++*p; }
float ptr_pst(float *p) { return (*p)++; }
void ptr_st(float *p) { (*p)--; }
float loc_inc(float a) { float b; b = a; b++; return b; }
/* c takes the old b and the sum reads the new one, so both halves of the post-increment are
   checked: 1.0 gives 1 + 2 = 3. */
float loc_pst(float a) { float b; float c; b = a; c = b++; return c + b; }
float loc_dec(float a) { float b; b = a; b--; return b; }
/* The product of the old and the stepped value: 3.0 gives 3 * 2 = 6. */
float loc_pstd(float a) { float b; float c; b = a; c = b--; return c * b; }
float rom_pre(void) { return ++rf; }
float rom_pst(void) { return rf++; }
float rom_pstd(void) { return rf--; }
float cadd(float a) { g += a; return g; }
float csub(float a) { g -= a; return g; }
float cmul(float a) { g *= a; return g; }
float cdiv(float a) { g /= a; return g; }
float pcadd(float *p, float a) { *p += a; return *p; }
float rcadd(float a) { *rp += 2.0f; return *rp; }
/* The checks share state and must stay in this order. g goes 1.5, 2.5, 3.5, 2.5, 1.5 through the
   first four calls, and the later op= checks start from the 1.5 that st_dec leaves. */
ASSERT(1, pre_inc() == 2.5f)
ASSERT(1, pst_inc() == 2.5f)
ASSERT(1, g == 3.5f)
ASSERT(1, pst_dec() == 3.5f)
ASSERT(1, pre_dec() == 1.5f)
ASSERT(1, (st_inc(), g == 2.5f))
ASSERT(1, (st_dec(), g == 1.5f))
ASSERT(1, ptr_inc(&h) == 3.25f)
ASSERT(1, ptr_pst(&h) == 3.25f)
ASSERT(1, h == 4.25f)
ASSERT(1, (ptr_st(&h), h == 3.25f))
ASSERT(1, loc_inc(-0.5f) == 0.5f)
ASSERT(1, loc_pst(1.0f) == 3.0f)
ASSERT(1, loc_dec(0.25f) == -0.75f)
ASSERT(1, loc_pstd(3.0f) == 6.0f)
ASSERT(1, cadd(0.5f) == 2.0f)
ASSERT(1, csub(0.25f) == 1.75f)
ASSERT(1, cmul(2.0f) == 3.5f)
ASSERT(1, cdiv(7.0f) == 0.5f)
ASSERT(1, pcadd(&h, 1.0f) == 4.25f)
ASSERT(1, rom_pre() == 11.5f)
ASSERT(1, rom_pst() == 11.5f)
ASSERT(1, rf == 12.5f)
ASSERT(1, rom_pstd() == 12.5f)
ASSERT(1, rf == 11.5f)
#pragma udata access acc
near float ng;
#pragma udata
float ptr_dec(float *p) { return --*p; }
void ptr_sti(float *p) { (*p)++; }
float ptr_pstd(float *p) { return (*p)--; }
float near_pst(void) { return ng++; }
float near_pstd(void) { return ng--; }
void near_st(void) { ng--; }
/* Relies on what earlier checks left behind: ng is 3.0 after near_st and g is 0.5 after ptr_pstd,
   so the quotient is 6. */
float near_div(void) { return ng / g; }
float loc_st(float a) { float b, c; b = a; c = 1.0f; c++; b++; return b + c; }
float loc_std(float a) { float b, c; b = a; c = 1.0f; c--; b--; return b + c; }
/* d keeps the old c while c drops to 0, so an argument of 5.0 gives 1 + 0 + 5 = 6. */
float loc_vd(float a) { float b, c; float d; b = a; c = 1.0f; d = c--; return d + c + b; }
float rom_pred(void) { return --rf; }
float gm(void) { return g * h; }
float gd(void) { return g / h; }
float gdl(float a) { float b; b = a; return g / b; }
float ngdl(float a) { float b; b = a; return ng / b; }
int tst(void) { if (g) return 1; return 0; }
float k2(float a) { float b; b = a; return 2.0f * b; }
/* Copying a to a local makes the right operand a frame variable, while the functions ending in k
   use a constant. The checks carry rf along: 9.5, 9, 12, 6, 12, 4, 1, 0.5. */
float rsub(float a) { float y; y = a; *rp -= y; return *rp; }
float radd(float a) { float y; y = a; *rp += y; return *rp; }
float rmul(float a) { float y; y = a; *rp *= y; return *rp; }
float rmulk(void) { *rp *= 2.0f; return *rp; }
float rdiv(float a) { float y; y = a; *rp /= y; return *rp; }
float rdivk(void) { *rp /= 4.0f; return *rp; }
float rsubk(void) { *rp -= 0.5f; return *rp; }
/* psub, pmul and pdiv are checked in a row on h: 2.25 - 0.25 = 2, then 2 * 1.5 = 3, then 3 / 4 =
   0.75. */
float psub(float *p, float a) { float y; y = a; *p -= y; return *p; }
float pmul(float *p, float a) { float y; y = a; *p *= y; return *p; }
float pdiv(float *p, float a) { float y; y = a; *p /= y; return *p; }
/* The four near operations continue from the 3.0 that near_st left in ng: 4, 3.5, 7 and finally 1. */
float nadd(float a) { ng += a; return ng; }
float nsub(float a) { ng -= a; return ng; }
float nmul(float a) { ng *= a; return ng; }
float ndiv(float a) { ng /= a; return ng; }
/* The comma expression sets g before the call, so this group does not depend on the value left by
   the first one. */
ASSERT(1, (g = 1.5f, ptr_dec(&g) == 0.5f))
ASSERT(1, (ptr_sti(&g), g == 1.5f))
ASSERT(1, ptr_pstd(&g) == 1.5f)
ASSERT(1, g == 0.5f)
ASSERT(1, (ng = 4.0f) == 4.0f)
ASSERT(1, near_pst() == 4.0f)
ASSERT(1, near_pstd() == 5.0f)
ASSERT(1, (near_st(), ng == 3.0f))
ASSERT(1, near_div() == 6.0f)
ASSERT(1, loc_st(1.0f) == 4.0f)
ASSERT(1, loc_std(1.0f) == 0.0f)
ASSERT(1, loc_vd(5.0f) == 6.0f)
ASSERT(1, (rf = 10.5f, rom_pred() == 9.5f))
ASSERT(1, rf == 9.5f)
ASSERT(1, (g = 1.5f, h = 2.25f, gm() == 3.375f))
ASSERT(1, gd() == 1.5f / 2.25f)
ASSERT(1, gdl(0.5f) == 3.0f)
ASSERT(1, ngdl(2.0f) == 1.5f)
ASSERT(1, tst())
ASSERT(0, (g = 0.0f, tst()))
ASSERT(1, k2(1.25f) == 2.5f)
ASSERT(1, rsub(0.5f) == 9.0f)
ASSERT(1, radd(3.0f) == 12.0f)
ASSERT(1, rmul(0.5f) == 6.0f)
ASSERT(1, rmulk() == 12.0f)
ASSERT(1, rdiv(3.0f) == 4.0f)
ASSERT(1, rdivk() == 1.0f)
ASSERT(1, rsubk() == 0.5f)
ASSERT(1, (h = 2.25f, psub(&h, 0.25f) == 2.0f))
ASSERT(1, pmul(&h, 1.5f) == 3.0f)
ASSERT(1, pdiv(&h, 4.0f) == 0.75f)
ASSERT(1, nadd(1.0f) == 4.0f)
ASSERT(1, nsub(0.5f) == 3.5f)
ASSERT(1, nmul(2.0f) == 7.0f)
ASSERT(1, ndiv(7.0f) == 1.0f)
