/* Conversions of FACT_TYPE values to every other integer width and
   signedness (8, 16, 24 and 32 bits): from a parameter (cp_<tag>_<to>),
   from a banked global cv_g_<tag> into cv_d_<to> of another bank (cg_),
   from a global in access RAM cv_n_<tag> into a local (cn_), and of a
   computed value, p FACT_OP q (cc_: a sum, or a product the math library
   leaves in its bytes), each returned at its own type. The file declares
   the globals of every type it converts from and to; FACT_TAG is s24 or
   the like (the conversion to its own type is left out). */
#include "fact_names.h"
#define T FACT_TYPE
#define F(form, to) FACT_NAME3(form##_, FACT_TAG, _##to)
#define G FACT_NAME(cv_g_, FACT_TAG)
#define N FACT_NAME(cv_n_, FACT_TAG)
#define FACT_CODE_s8 1
#define FACT_CODE_u8 2
#define FACT_CODE_s16 3
#define FACT_CODE_u16 4
#define FACT_CODE_s24 5
#define FACT_CODE_u24 6
#define FACT_CODE_s32 7
#define FACT_CODE_u32 8
#if FACT_NAME(FACT_CODE_, FACT_TAG) != FACT_CODE_s8
signed char F(cp, s8)(T p) { return (signed char)p; }
signed char F(cg, s8)(T p) { G = p; cv_d_s8 = G; return cv_d_s8; }
signed char F(cn, s8)(T p) { signed char l; N = p; l = N; return l; }
signed char F(cc, s8)(T p, T q) { return (signed char)(T)(p FACT_OP q); }
#endif
#if FACT_NAME(FACT_CODE_, FACT_TAG) != FACT_CODE_u8
unsigned char F(cp, u8)(T p) { return (unsigned char)p; }
unsigned char F(cg, u8)(T p) { G = p; cv_d_u8 = G; return cv_d_u8; }
unsigned char F(cn, u8)(T p) { unsigned char l; N = p; l = N; return l; }
unsigned char F(cc, u8)(T p, T q) { return (unsigned char)(T)(p FACT_OP q); }
#endif
#if FACT_NAME(FACT_CODE_, FACT_TAG) != FACT_CODE_s16
int F(cp, s16)(T p) { return (int)p; }
int F(cg, s16)(T p) { G = p; cv_d_s16 = G; return cv_d_s16; }
int F(cn, s16)(T p) { int l; N = p; l = N; return l; }
int F(cc, s16)(T p, T q) { return (int)(T)(p FACT_OP q); }
#endif
#if FACT_NAME(FACT_CODE_, FACT_TAG) != FACT_CODE_u16
unsigned int F(cp, u16)(T p) { return (unsigned int)p; }
unsigned int F(cg, u16)(T p) { G = p; cv_d_u16 = G; return cv_d_u16; }
unsigned int F(cn, u16)(T p) { unsigned int l; N = p; l = N; return l; }
unsigned int F(cc, u16)(T p, T q) { return (unsigned int)(T)(p FACT_OP q); }
#endif
#if FACT_NAME(FACT_CODE_, FACT_TAG) != FACT_CODE_s24
short long F(cp, s24)(T p) { return (short long)p; }
short long F(cg, s24)(T p) { G = p; cv_d_s24 = G; return cv_d_s24; }
short long F(cn, s24)(T p) { short long l; N = p; l = N; return l; }
short long F(cc, s24)(T p, T q) { return (short long)(T)(p FACT_OP q); }
#endif
#if FACT_NAME(FACT_CODE_, FACT_TAG) != FACT_CODE_u24
unsigned short long F(cp, u24)(T p) { return (unsigned short long)p; }
unsigned short long F(cg, u24)(T p) { G = p; cv_d_u24 = G; return cv_d_u24; }
unsigned short long F(cn, u24)(T p) { unsigned short long l; N = p; l = N; return l; }
unsigned short long F(cc, u24)(T p, T q) { return (unsigned short long)(T)(p FACT_OP q); }
#endif
#if FACT_NAME(FACT_CODE_, FACT_TAG) != FACT_CODE_s32
long F(cp, s32)(T p) { return (long)p; }
long F(cg, s32)(T p) { G = p; cv_d_s32 = G; return cv_d_s32; }
long F(cn, s32)(T p) { long l; N = p; l = N; return l; }
long F(cc, s32)(T p, T q) { return (long)(T)(p FACT_OP q); }
#endif
#if FACT_NAME(FACT_CODE_, FACT_TAG) != FACT_CODE_u32
unsigned long F(cp, u32)(T p) { return (unsigned long)p; }
unsigned long F(cg, u32)(T p) { G = p; cv_d_u32 = G; return cv_d_u32; }
unsigned long F(cn, u32)(T p) { unsigned long l; N = p; l = N; return l; }
unsigned long F(cc, u32)(T p, T q) { return (unsigned long)(T)(p FACT_OP q); }
#endif
#undef T
#undef F
#undef G
#undef N
#undef FACT_CODE_s8
#undef FACT_CODE_u8
#undef FACT_CODE_s16
#undef FACT_CODE_u16
#undef FACT_CODE_s24
#undef FACT_CODE_u24
#undef FACT_CODE_s32
#undef FACT_CODE_u32
#undef FACT_TYPE
#undef FACT_TAG
#undef FACT_OP
