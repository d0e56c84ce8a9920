/* x *= k, x /= k and x %= k on FACT_TYPE behind a pointer into RAM
   (g_<tag>, with guard_<tag> after it) and into program memory (r_<tag>,
   rguard_<tag>), with the value used: on every path (zero, a shift, a
   negation, the routine) the value is read back through the pointer
   register, which must hold the address again; a remainder also stored
   into a banked variable, h_<tag>. The functions are
   <tag>_<op>_<constant>[_r into program memory][_h stored], the tag being
   FACT_TAG (s16). */
#include "fact_names.h"
#define T FACT_TYPE
#define F(name) FACT_NAME(FACT_TAG, _##name)
#define G FACT_NAME(g_, FACT_TAG)
#define H FACT_NAME(h_, FACT_TAG)
#define GUARD FACT_NAME(guard_, FACT_TAG)
#define R FACT_NAME(r_, FACT_TAG)
#define RGUARD FACT_NAME(rguard_, FACT_TAG)
T G, H; T GUARD = 0x5A5A;
rom T R; rom T RGUARD = 0x6B6B;
T F(mul_k0)(T *q) { return (*q *= 0) + 1; }
T F(mul_k0_r)(rom T *q) { return (*q *= 0) + 1; }
T F(mul_k1)(T *q) { return (*q *= 1) + 1; }
T F(mul_k1_r)(rom T *q) { return (*q *= 1) + 1; }
T F(mul_k2)(T *q) { return (*q *= (-1)) + 1; }
T F(mul_k2_r)(rom T *q) { return (*q *= (-1)) + 1; }
T F(mul_k3)(T *q) { return (*q *= 2) + 1; }
T F(mul_k3_r)(rom T *q) { return (*q *= 2) + 1; }
T F(mul_k4)(T *q) { return (*q *= 256) + 1; }
T F(mul_k4_r)(rom T *q) { return (*q *= 256) + 1; }
T F(mul_k5)(T *q) { return (*q *= (-4)) + 1; }
T F(mul_k5_r)(rom T *q) { return (*q *= (-4)) + 1; }
T F(mul_k6)(T *q) { return (*q *= 10) + 1; }
T F(mul_k6_r)(rom T *q) { return (*q *= 10) + 1; }
T F(div_k0)(T *q) { return (*q /= 1) + 1; }
T F(div_k0_r)(rom T *q) { return (*q /= 1) + 1; }
T F(div_k1)(T *q) { return (*q /= (-1)) + 1; }
T F(div_k1_r)(rom T *q) { return (*q /= (-1)) + 1; }
T F(div_k2)(T *q) { return (*q /= 2) + 1; }
T F(div_k2_r)(rom T *q) { return (*q /= 2) + 1; }
T F(div_k3)(T *q) { return (*q /= 256) + 1; }
T F(div_k3_r)(rom T *q) { return (*q /= 256) + 1; }
T F(div_k4)(T *q) { return (*q /= (-4)) + 1; }
T F(div_k4_r)(rom T *q) { return (*q /= (-4)) + 1; }
T F(div_k5)(T *q) { return (*q /= 10) + 1; }
T F(div_k5_r)(rom T *q) { return (*q /= 10) + 1; }
T F(mod_k0)(T *q) { return (*q %= 1) + 1; }
T F(mod_k0_r)(rom T *q) { return (*q %= 1) + 1; }
T F(mod_k0_h)(T *q) { H = (*q %= 1); return H; }
T F(mod_k0_rh)(rom T *q) { H = (*q %= 1); return H; }
T F(mod_k1)(T *q) { return (*q %= (-1)) + 1; }
T F(mod_k1_r)(rom T *q) { return (*q %= (-1)) + 1; }
T F(mod_k1_h)(T *q) { H = (*q %= (-1)); return H; }
T F(mod_k1_rh)(rom T *q) { H = (*q %= (-1)); return H; }
T F(mod_k2)(T *q) { return (*q %= 2) + 1; }
T F(mod_k2_r)(rom T *q) { return (*q %= 2) + 1; }
T F(mod_k2_h)(T *q) { H = (*q %= 2); return H; }
T F(mod_k2_rh)(rom T *q) { H = (*q %= 2); return H; }
T F(mod_k3)(T *q) { return (*q %= 256) + 1; }
T F(mod_k3_r)(rom T *q) { return (*q %= 256) + 1; }
T F(mod_k3_h)(T *q) { H = (*q %= 256); return H; }
T F(mod_k3_rh)(rom T *q) { H = (*q %= 256); return H; }
T F(mod_k4)(T *q) { return (*q %= (-4)) + 1; }
T F(mod_k4_r)(rom T *q) { return (*q %= (-4)) + 1; }
T F(mod_k4_h)(T *q) { H = (*q %= (-4)); return H; }
T F(mod_k4_rh)(rom T *q) { H = (*q %= (-4)); return H; }
T F(mod_k5)(T *q) { return (*q %= 10) + 1; }
T F(mod_k5_r)(rom T *q) { return (*q %= 10) + 1; }
T F(mod_k5_h)(T *q) { H = (*q %= 10); return H; }
T F(mod_k5_rh)(rom T *q) { H = (*q %= 10); return H; }
#undef T
#undef F
#undef G
#undef H
#undef GUARD
#undef R
#undef RGUARD
#undef FACT_TYPE
#undef FACT_TAG
