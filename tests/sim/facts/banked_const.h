/* + - & | ^ * / % of a FACT_TYPE global in banked RAM (bk_x_<tag>) with
   the constant FACT_CONSTANT on the right (kr_<op>_<tag>_<FACT_K>, the
   result into bk_r_<tag> of another bank) and on the left (kl_..., the
   result returned). The file declares the globals, in the banks it
   chooses; FACT_TAG is s16 or the like. FACT_K and FACT_CONSTANT are given
   anew for each constant (this header undefines them), FACT_TYPE and
   FACT_TAG for each type (the file undefines them). */
#include "fact_names.h"
#define T FACT_TYPE
#define F(form) FACT_NAME3(form##_, FACT_TAG, FACT_NAME(_, FACT_K))
#define X FACT_NAME(bk_x_, FACT_TAG)
#define R FACT_NAME(bk_r_, FACT_TAG)
T F(kr_add)(T p) { X = p; R = X + (T)FACT_CONSTANT; return R; }
T F(kl_add)(T p) { X = p; return (T)FACT_CONSTANT + X; }
T F(kr_sub)(T p) { X = p; R = X - (T)FACT_CONSTANT; return R; }
T F(kl_sub)(T p) { X = p; return (T)FACT_CONSTANT - X; }
T F(kr_and)(T p) { X = p; R = X & (T)FACT_CONSTANT; return R; }
T F(kl_and)(T p) { X = p; return (T)FACT_CONSTANT & X; }
T F(kr_or)(T p) { X = p; R = X | (T)FACT_CONSTANT; return R; }
T F(kl_or)(T p) { X = p; return (T)FACT_CONSTANT | X; }
T F(kr_xor)(T p) { X = p; R = X ^ (T)FACT_CONSTANT; return R; }
T F(kl_xor)(T p) { X = p; return (T)FACT_CONSTANT ^ X; }
T F(kr_mul)(T p) { X = p; R = X * (T)FACT_CONSTANT; return R; }
T F(kl_mul)(T p) { X = p; return (T)FACT_CONSTANT * X; }
T F(kr_div)(T p) { X = p; R = X / (T)FACT_CONSTANT; return R; }
T F(kl_div)(T p) { X = p; return (T)FACT_CONSTANT / X; }
T F(kr_mod)(T p) { X = p; R = X % (T)FACT_CONSTANT; return R; }
T F(kl_mod)(T p) { X = p; return (T)FACT_CONSTANT % X; }
#undef T
#undef F
#undef X
#undef R
#undef FACT_K
#undef FACT_CONSTANT
