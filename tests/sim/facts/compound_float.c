/* x OP= y of an integer x and a floating y is computed in floating point,
   as x = x OP y is, and converted back to x's type: never with y
   converted to x's type first (x *= 1.5 multiplies by 1.5, not by 1, and
   x -= 0.5 subtracts 0.5, not 0). At every place x can be, for each width
   and signedness of x, bit-fields too, and with constant values. */

#define FACT_TYPE int
#define FACT_VALUE float
#define FACT_TAG i_mul
#define FACT_APPLY(x, y) x *= y
#include "compound_places.h"
ASSERT(0, i_mul_places(10, 1.5, 15))
ASSERT(0, i_mul_places(-7, 2.5, -17))      /* -17.5 is cut toward zero */
ASSERT(0, i_mul_places(1000, 0.25, 250))
ASSERT(0, i_mul_places(3, -0.5, -1))

#define FACT_TYPE int
#define FACT_VALUE double
#define FACT_TAG i_div
#define FACT_APPLY(x, y) x /= y
#include "compound_places.h"
ASSERT(0, i_div_places(10, 0.5, 20))
ASSERT(0, i_div_places(-9, 2.0, -4))
ASSERT(0, i_div_places(7, 0.25, 28))
ASSERT(0, i_div_places(100, -3.0, -33))

#define FACT_TYPE int
#define FACT_VALUE float
#define FACT_TAG i_sub
#define FACT_APPLY(x, y) x -= y
#include "compound_places.h"
ASSERT(0, i_sub_places(10, 0.5, 9))
ASSERT(0, i_sub_places(-10, 0.5, -10))     /* -10.5 */
ASSERT(0, i_sub_places(0, -2.75, 2))

#define FACT_TYPE unsigned char
#define FACT_VALUE float
#define FACT_TAG uc_mul
#define FACT_APPLY(x, y) x *= y
#define FACT_FIELD 6
#include "compound_places.h"
ASSERT(0, uc_mul_places(200, 0.5, 100))
ASSERT(0, uc_mul_places(100, 2.5, 250))
ASSERT(0, uc_mul_fields(40, 0.5, 20))
ASSERT(0, uc_mul_fields(20, 2.5, 50))
ASSERT(0, uc_mul_fields(60, 0.75, 45))

#define FACT_TYPE signed char
#define FACT_VALUE float
#define FACT_TAG sc_add
#define FACT_APPLY(x, y) x += y
#define FACT_FIELD 5
#include "compound_places.h"
ASSERT(0, sc_add_places(10, -2.7, 7))
ASSERT(0, sc_add_places(-10, 2.7, -7))     /* -7.3 */
ASSERT(0, sc_add_places(-100, -27.5, -127))
ASSERT(0, sc_add_fields(-12, 0.5, -11))    /* -11.5 */
ASSERT(0, sc_add_fields(5, 9.75, 14))

#define FACT_TYPE unsigned int
#define FACT_VALUE float
#define FACT_TAG ui_mul
#define FACT_APPLY(x, y) x *= y
#include "compound_places.h"
ASSERT(0, ui_mul_places(1000, 2.5, 2500))
ASSERT(0, ui_mul_places(40000, 1.5, 60000))

#define FACT_TYPE long
#define FACT_VALUE float
#define FACT_TAG l_mul
#define FACT_APPLY(x, y) x *= y
#include "compound_places.h"
ASSERT(0, l_mul_places(100000, 1.5, 150000))
ASSERT(0, l_mul_places(-100000, 0.5, -50000))
ASSERT(0, l_mul_places(16777217, 1.0, 16777216))   /* x itself is rounded to a float */

#define FACT_TYPE short long
#define FACT_VALUE float
#define FACT_TAG sl_div
#define FACT_APPLY(x, y) x /= y
#include "compound_places.h"
ASSERT(0, sl_div_places(1000000, 4.0, 250000))
ASSERT(0, sl_div_places(-1000000, 0.5, -2000000))

/* Constant values, which the conversion to x's type would turn into 0 or 1. */
int k_sub_half(int x) { x -= 0.5; return x; }
int k_add_half(int x) { x += 0.5; return x; }
int k_mul_half(int x) { x *= 0.5; return x; }
int k_div_half(int x) { x /= 0.5; return x; }
signed char k_char_mul_half(signed char c) { c *= 0.5; return c; }
unsigned int k_mul(unsigned int x) { x *= 2.5; return x; }
long k_mul_one(long x) { x *= 1.0; return x; }
long k_div_one(long x) { x /= 1.0; return x; }
int k_value(int x) { int r; r = (x -= 0.5); return r + x; }
ASSERT(9, k_sub_half(10))
ASSERT(-9, k_add_half(-10))
ASSERT(5, k_mul_half(10))
ASSERT(20, k_div_half(10))
ASSERT(50, k_char_mul_half(100))
ASSERT(2500, k_mul(1000))
ASSERT(16777216, k_mul_one(16777217))
ASSERT(16777216, k_div_one(16777217))
ASSERT(18, k_value(10))

/* A floating x takes any value converted to its type, as C's conversions do. */
float f_add_long(float f, long v) { f += v; return f; }
float f_div_double(float f, double d) { f /= d; return f; }
ASSERT(1, f_add_long(0.5, 100000) == 100000.5)
ASSERT(1, f_div_double(3.0, 0.5) == 6.0)
