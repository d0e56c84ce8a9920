/* Floats in larger expressions: results of calls as operands, nested
   operations, compares of computed values, floats as arguments, array
   elements and structure members, program memory through near and far
   pointers, conditionals, loops and conversions of computed values. */
float g = 1.5f, h = 2.0f;
float arr[4] = {1.0f, 2.0f, 3.0f, 4.0f};
/* The char in front of the float lets the check on gs.c show that the updates of gs.f leave its
   neighbour alone. */
struct s { char c; float f; } gs = {1, 2.5f};
/* far_step and far_add write to this table at run time. rom_elem(2) expects the initial 2.5, so
   its check has to come before far_add changes that element. */
rom float rtab[3] = {0.5f, 1.5f, 2.5f};
far rom float *frp;
float id(auto float v) { return v; }  /* auto: fp points at it */
float two(float a, float b) { return a - b; }
/* The product must survive the two later calls, and id(h) must survive id(4.0f), before the
   subtraction: 4.5 - 0.5 = 4. */
float calls(void) { return id(3.0f) * id(g) - id(h) / id(4.0f); }
/* Both the product of the sums and the divisor are computed values: for 3 and 1, 4 * 2 / (3 + 1) =
   2. */
float nested(float a, float b) { return (a + b) * (a - b) / (a * b + 1.0f); }
int cmp_exprs(float a, float b) { return (a + b) < (a * b); }
int cmp_calls(float a, float b) { return id(a) > id(b); }
float args(float a) { return two(a + 1.0f, a * 2.0f); }
float elem(unsigned char i) { arr[i] += 1.5f; return arr[i]; }
/* v takes the old element and the return reads the stepped one: 2 + 3 = 5 for index 1. */
float elem_inc(unsigned char i) { float v; v = arr[i]++; return v + arr[i]; }
/* Returns the doubled value, 5, and then leaves 6 in gs.f, which the next check reads. */
float member(void) { gs.f *= 2.0f; return gs.f++; }
float rom_elem(unsigned char i) { return rtab[i] * 2.0f; }
/* Steps rtab[1] through a far pointer and reads it back: 1.5 becomes 2.5. */
float far_step(void) { frp = (far rom float *)&rtab[1]; (*frp)++; return *frp; }
float far_add(float y) { frp = (far rom float *)&rtab[2]; *frp += y; return *frp; }
float cond(float a) { return a > 0.0f ? a : -a; }
float neg(float a) { return -a; }
/* The product is computed in float and truncated only on return: -12.5 gives -12. */
int to_int_expr(float a, float b) { return a * b; }
/* The multiplication is done in int before the conversion, so the product itself must fit in an
   int; -300 * 7 = -2100 does. */
float from_int_expr(int a, int b) { return a * b; }
/* 4294967040 is 2^32 - 256, the largest float below 2^32, so it is the top value that still
   converts to a 32-bit unsigned integer. */
unsigned long u32_round(void) { float f = 4294967040.0f; return f; }
float mix(char c, long l) { return c + l * 0.5f; }
float chain(float a) { float b, c; b = c = a * 3.0f; return b + c; }
float loc_ops(float a, float b) { float v; v = a; v -= b; v *= b; v /= 2.0f; return v; }
/* For 5 and 2, v goes 7, 6, 24, 12, and adding z gives 13. */
float loc_ops2(float a, float b) { float z = 1.0f; float v; v = a; v += b; v -= z; v *= 4.0f; v /= b; return v + z; }
/* Each step reads back what the last one stored: 5 becomes 3, 6, then 1.5. The check passes &g,
   and the 1.5 left there is what eq_g later expects. */
float ptr_ops(float *p, float b) { *p -= b; *p *= b; *p /= 4.0f; return *p; }
int le_k(float a) { return a <= 2.5f; }
int ge_k(float a) { if (a >= -1.0f) return 7; return 3; }
int eq_g(void) { return g == 1.5f; }
/* Adds a, a - 1 and so on while a is positive: 3 + 2 + 1 = 6. An argument of zero or less returns
   0. */
float while_loop(float a) { float s = 0.0f; while (a > 0.0f) { s += a; a -= 1.0f; } return s; }
/* x takes 0.5, 1.5, 2.5 and 3.5, which add up to 8; 4.5 ends the loop. */
float for_loop(void) { float s = 0.0f; float x; for (x = 0.5f; x < 4.0f; x++) s += x; return s; }
ASSERT(1, calls() == 3.0f * 1.5f - 2.0f / 4.0f)
ASSERT(1, nested(3.0f, 1.0f) == 8.0f / 4.0f)
ASSERT(1, cmp_exprs(3.0f, 4.0f))
ASSERT(0, cmp_exprs(1.0f, 1.0f))
ASSERT(1, cmp_calls(2.0f, -2.0f))
ASSERT(0, cmp_calls(-2.0f, 2.0f))
ASSERT(1, args(1.5f) == -0.5f)
ASSERT(1, elem(2) == 4.5f)
ASSERT(1, elem_inc(1) == 5.0f)
ASSERT(1, arr[1] == 3.0f)
ASSERT(1, member() == 5.0f)
ASSERT(1, gs.f == 6.0f)
ASSERT(1, gs.c == 1)
ASSERT(1, rom_elem(2) == 5.0f)
ASSERT(1, far_step() == 2.5f)
ASSERT(1, far_add(0.25f) == 2.75f)
ASSERT(1, cond(-3.5f) == 3.5f)
ASSERT(1, cond(2.0f) == 2.0f)
ASSERT(1, neg(2.0f) == -2.0f)
ASSERT(1, neg(-0.0f) == 0.0f)
ASSERT(-12, to_int_expr(2.5f, -5.0f))
ASSERT(1, from_int_expr(-300, 7) == -2100.0f)
ASSERT(4294967040, u32_round())
ASSERT(1, mix(-3, 7) == 0.5f)
ASSERT(1, chain(1.5f) == 9.0f)
ASSERT(1, loc_ops(5.0f, 2.0f) == 3.0f)
ASSERT(1, loc_ops2(5.0f, 2.0f) == 13.0f)
ASSERT(1, (g = 5.0f, ptr_ops(&g, 2.0f) == 1.5f))
ASSERT(1, g == 1.5f)
ASSERT(1, le_k(2.5f))
ASSERT(0, le_k(2.75f))
ASSERT(7, ge_k(-1.0f))
ASSERT(3, ge_k(-1.5f))
ASSERT(1, eq_g())
ASSERT(1, while_loop(3.0f) == 6.0f)
ASSERT(1, for_loop() == 8.0f)
struct p { float a; char k; float b; } gp = {1.0f, 3, -2.0f};
struct p *pp = &gp;
float m2[2][3];
float sum5(float a, char c, float b, long l, float d) { return a + c + b + l + d; }
/* q->b is updated with the old q->a, then a is stepped: b = -2 + 1 = -1, a = 2, result -2. pmem2
   continues from these values. */
float pmem(struct p *q) { q->b += q->a; q->a++; return q->a * q->b; }
float pmem2(void) { pp->b -= 1.0f; return --pp->a + pp->k; }
float arr2(unsigned char i, unsigned char j) { m2[i][j] = i * 10 + j; m2[i][j] /= 2.0f; return m2[i][j]; }
float cplx_assign(float x) { g += id(x); return g; }
float cplx_assign2(float x) { g *= id(x) + id(1.0f); return g; }
/* The increment is complete before id runs, but id receives the old value: 1.5 + 2.5 = 4. */
float arg_post(void) { float v; v = id(g++); return v + g; }
float multi(float x) { float a, b; a = b = g = x; return a + b + g; }
/* Each relation has its own weight, so the result shows which ones held: 1 for less, 2 for equal,
   4 for greater. */
int cmp_val(float a, float b) { return (a < b) + (a == b) * 2 + (a > b) * 4; }
unsigned char to_uc(float f) { return f; }
signed char to_sc(float f) { return f; }
/* The cast on u makes each addition in the chain a float addition. Without it, u + s would be
   added as integers first. The check passes extreme values of the four types. */
float from_params(unsigned char u, signed char s, unsigned int ui, int si) { return (float)u + s + ui + si; }
/* n is tested before it is decremented, so exactly n elements are read, and n = 0 returns 0. The
   check on data must run before pre_ptr_arr changes data[3]. */
float ptr_walk(float *p, unsigned char n) { float s = 0.0f; while (n--) s += *p++; return s; }
float data[4] = {0.5f, 1.5f, 2.5f, 3.5f};
float ternary(float a, float b) { return a < b ? a * 2.0f : b / 2.0f; }
int land(float a, float b) { return a && b; }
int lor(float a, float b) { return a || b; }
/* Only a zero of either sign counts as false, so a tiny value such as 1e-30f still gives 0 here. */
int lnot(float a) { return !a; }
float sub_call(float a) { return id(a) - id(a * 3.0f); }
float div_call(float a) { return id(6.0f) / id(a); }
float div_loc_call(float a) { float z = 3.0f; return z / id(a); }
/* The multiplication happens after the inner call returns, once per level: recur(3) is 1.5 * 1.5 *
   1.5 = 3.375. */
float recur(unsigned char n) { if (n == 0) return 1.0f; return recur(n - 1) * 1.5f; }
float inc_ret_loc(float a) { float b; b = a; return ++b; }
float dec_ret_loc(float a) { float z = 1.0f; float b; b = a; return --b + z; }
float pre_ptr_arr(unsigned char i) { return ++data[i]; }
ASSERT(1, sum5(1.5f, -3, 2.5f, 100000, 0.25f) == 100001.25f)
ASSERT(1, pmem(&gp) == 2.0f * -1.0f)
ASSERT(1, gp.k == 3)
ASSERT(1, pmem2() == 4.0f)
ASSERT(1, gp.b == -2.0f)
ASSERT(1, arr2(1, 2) == 6.0f)
ASSERT(1, m2[1][2] == 6.0f)
ASSERT(1, cplx_assign(0.5f) == 2.0f)
ASSERT(1, cplx_assign2(2.0f) == 6.0f)
ASSERT(1, (g = 1.5f, arg_post() == 4.0f))
ASSERT(1, multi(1.25f) == 3.75f)
ASSERT(1, cmp_val(1.0f, 2.0f))
ASSERT(2, cmp_val(2.0f, 2.0f))
ASSERT(4, cmp_val(-1.0f, -2.0f))
ASSERT(200, to_uc(200.5f))
ASSERT(255, to_uc(255.0f))
ASSERT(-128, to_sc(-128.0f))
ASSERT(127, to_sc(127.9f))
ASSERT(1, from_params(255, -128, 65535, -32768) == 65535.0f + 255.0f - 128.0f - 32768.0f)
ASSERT(1, ptr_walk(data, 4) == 8.0f)
ASSERT(1, ternary(1.0f, 2.0f) == 2.0f)
ASSERT(1, ternary(3.0f, 2.0f) == 1.0f)
ASSERT(1, land(1.0f, 0.5f))
ASSERT(0, land(1.0f, 0.0f))
ASSERT(1, lor(0.0f, -0.5f))
ASSERT(0, lor(0.0f, -0.0f))
ASSERT(1, lnot(0.0f))
ASSERT(0, lnot(1e-30f))
ASSERT(1, sub_call(2.0f) == -4.0f)
ASSERT(1, div_call(4.0f) == 1.5f)
ASSERT(1, div_loc_call(0.5f) == 6.0f)
ASSERT(1, recur(3) == 3.375f)
ASSERT(1, inc_ret_loc(1.0f) == 2.0f)
ASSERT(1, dec_ret_loc(1.0f) == 1.0f)
ASSERT(1, pre_ptr_arr(3) == 4.5f)
ASSERT(1, data[3] == 4.5f)
struct bf { unsigned a : 3; signed b : 4; } gbf = {5, -3};
float (*fp)(auto float);
float bf_to_f(void) { return gbf.a + gbf.b * 0.5f; }
/* Each value is truncated toward zero and must fit its field, 0 to 7 for a and -8 to 7 for b: 2.5
   stores 2 and -2. */
void f_to_bf(float f) { gbf.a = f; gbf.b = -f; }
float via_ptr(float a) { fp = id; return fp(a) * 2.0f; }
/* The product is added to v before id(b) is called: 2 + 6 - 3 = 5. */
float mixed(float a, float b) { float v; v = a; v += a * b; v -= id(b); return v; }
ASSERT(1, bf_to_f() == 3.5f)
ASSERT(1, (f_to_bf(2.5f), gbf.a == 2 && gbf.b == -2))
ASSERT(1, via_ptr(1.25f) == 2.5f)
ASSERT(1, mixed(2.0f, 3.0f) == 5.0f)
