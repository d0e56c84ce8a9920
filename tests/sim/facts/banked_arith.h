/* + - & | ^ * / % of FACT_TYPE globals in banked RAM: operands and
   result in three different banks (ba_x_<tag>, ba_y_<tag> and ba_r_<tag>:
   gg_<op>_<tag>), two in one bank (ba_x_<tag> and ba_x2_<tag>: gs_), and
   each with a parameter (gp_, pg_) or a local at frame offset 0 and
   beyond (gl_), the result into a banked global, a local or the return
   value. The file declares the globals, in the banks it chooses; FACT_TAG
   is s16 or the like. */
#include "fact_names.h"
#define T FACT_TYPE
#define F(name) FACT_NAME3(name, _, FACT_TAG)
#define X FACT_NAME(ba_x_, FACT_TAG)
#define X2 FACT_NAME(ba_x2_, FACT_TAG)
#define Y FACT_NAME(ba_y_, FACT_TAG)
#define R FACT_NAME(ba_r_, FACT_TAG)
T F(gg_add)(T p, T q) { X = p; Y = q; R = X + Y; return R; }
T F(gs_add)(T p, T q) { X = p; X2 = q; X2 = X + X2; return X2; }
T F(gp_add)(T p, T q) { X = p; return X + q; }
T F(pg_add)(T p, T q) { T l; Y = q; l = p + Y; return l; }
T F(gl_add)(T p, T q) { unsigned char pad; T l; pad = 1; l = q; Y = p; R = Y + l; return R; }
T F(gg_sub)(T p, T q) { X = p; Y = q; R = X - Y; return R; }
T F(gs_sub)(T p, T q) { X = p; X2 = q; X2 = X - X2; return X2; }
T F(gp_sub)(T p, T q) { X = p; return X - q; }
T F(pg_sub)(T p, T q) { T l; Y = q; l = p - Y; return l; }
T F(gl_sub)(T p, T q) { unsigned char pad; T l; pad = 1; l = q; Y = p; R = Y - l; return R; }
T F(gg_and)(T p, T q) { X = p; Y = q; R = X & Y; return R; }
T F(gs_and)(T p, T q) { X = p; X2 = q; X2 = X & X2; return X2; }
T F(gp_and)(T p, T q) { X = p; return X & q; }
T F(pg_and)(T p, T q) { T l; Y = q; l = p & Y; return l; }
T F(gl_and)(T p, T q) { unsigned char pad; T l; pad = 1; l = q; Y = p; R = Y & l; return R; }
T F(gg_or)(T p, T q) { X = p; Y = q; R = X | Y; return R; }
T F(gs_or)(T p, T q) { X = p; X2 = q; X2 = X | X2; return X2; }
T F(gp_or)(T p, T q) { X = p; return X | q; }
T F(pg_or)(T p, T q) { T l; Y = q; l = p | Y; return l; }
T F(gl_or)(T p, T q) { unsigned char pad; T l; pad = 1; l = q; Y = p; R = Y | l; return R; }
T F(gg_xor)(T p, T q) { X = p; Y = q; R = X ^ Y; return R; }
T F(gs_xor)(T p, T q) { X = p; X2 = q; X2 = X ^ X2; return X2; }
T F(gp_xor)(T p, T q) { X = p; return X ^ q; }
T F(pg_xor)(T p, T q) { T l; Y = q; l = p ^ Y; return l; }
T F(gl_xor)(T p, T q) { unsigned char pad; T l; pad = 1; l = q; Y = p; R = Y ^ l; return R; }
T F(gg_mul)(T p, T q) { X = p; Y = q; R = X * Y; return R; }
T F(gs_mul)(T p, T q) { X = p; X2 = q; X2 = X * X2; return X2; }
T F(gp_mul)(T p, T q) { X = p; return X * q; }
T F(pg_mul)(T p, T q) { T l; Y = q; l = p * Y; return l; }
T F(gl_mul)(T p, T q) { unsigned char pad; T l; pad = 1; l = q; Y = p; R = Y * l; return R; }
T F(gg_div)(T p, T q) { X = p; Y = q; R = X / Y; return R; }
T F(gs_div)(T p, T q) { X = p; X2 = q; X2 = X / X2; return X2; }
T F(gp_div)(T p, T q) { X = p; return X / q; }
T F(pg_div)(T p, T q) { T l; Y = q; l = p / Y; return l; }
T F(gl_div)(T p, T q) { unsigned char pad; T l; pad = 1; l = q; Y = p; R = Y / l; return R; }
T F(gg_mod)(T p, T q) { X = p; Y = q; R = X % Y; return R; }
T F(gs_mod)(T p, T q) { X = p; X2 = q; X2 = X % X2; return X2; }
T F(gp_mod)(T p, T q) { X = p; return X % q; }
T F(pg_mod)(T p, T q) { T l; Y = q; l = p % Y; return l; }
T F(gl_mod)(T p, T q) { unsigned char pad; T l; pad = 1; l = q; Y = p; R = Y % l; return R; }
#undef T
#undef F
#undef X
#undef X2
#undef Y
#undef R
#undef FACT_TYPE
#undef FACT_TAG
