/* x /= y and x %= y whose y x's type does not hold (a wider y, or one of
   the other signedness whose conversion changes it) divide in the type of
   C's usual conversions, as x = x / y does: never by y converted to x's
   type first (200 / 300 is 0, not 200 / 44). At every place x can be,
   bit-fields too, and with constant divisors. */

#define FACT_TYPE unsigned char
#define FACT_VALUE int
#define FACT_TAG uc_div
#define FACT_APPLY(x, y) x /= y
#define FACT_FIELD 5
#include "compound_places.h"
ASSERT(0, uc_div_places(200, 300, 0))
ASSERT(0, uc_div_places(200, 100, 2))
ASSERT(0, uc_div_places(250, -5, 206))      /* -50 */
ASSERT(0, uc_div_fields(30, 257, 0))
ASSERT(0, uc_div_fields(30, -4, 25))        /* -7 in five bits */

#define FACT_TYPE unsigned char
#define FACT_VALUE short
#define FACT_TAG uc_mod
#define FACT_APPLY(x, y) x %= y
#define FACT_FIELD 5
#include "compound_places.h"
ASSERT(0, uc_mod_places(200, 300, 200))
ASSERT(0, uc_mod_places(50, -5, 0))
ASSERT(0, uc_mod_places(52, -5, 2))
ASSERT(0, uc_mod_fields(30, 257, 30))
ASSERT(0, uc_mod_fields(29, -4, 1))

#define FACT_TYPE int
#define FACT_VALUE long
#define FACT_TAG i_div
#define FACT_APPLY(x, y) x /= y
#include "compound_places.h"
ASSERT(0, i_div_places(30000, 70000, 0))
ASSERT(0, i_div_places(-30000, 7, -4285))
ASSERT(0, i_div_places(30000, -70000, 0))
ASSERT(0, i_div_places(-32768, 65536, 0))

#define FACT_TYPE int
#define FACT_VALUE long
#define FACT_TAG i_mod
#define FACT_APPLY(x, y) x %= y
#include "compound_places.h"
ASSERT(0, i_mod_places(30000, 70000, 30000))
ASSERT(0, i_mod_places(-30000, 70000, -30000))
ASSERT(0, i_mod_places(-30000, 7, -5))

#define FACT_TYPE int
#define FACT_VALUE unsigned long
#define FACT_TAG i_udiv
#define FACT_APPLY(x, y) x /= y
#include "compound_places.h"
ASSERT(0, i_udiv_places(-10, 7, 18723))     /* 4294967286 / 7 in 16 bits */
ASSERT(0, i_udiv_places(100, 7, 14))

#define FACT_TYPE unsigned int
#define FACT_VALUE long
#define FACT_TAG ui_div
#define FACT_APPLY(x, y) x /= y
#include "compound_places.h"
ASSERT(0, ui_div_places(60000, -2, 35536))  /* -30000 */
ASSERT(0, ui_div_places(60000, 70000, 0))

/* A signed char by an unsigned char: promoted, both are ints. */
#define FACT_TYPE signed char
#define FACT_VALUE unsigned char
#define FACT_TAG sc_udiv
#define FACT_APPLY(x, y) x /= y
#include "compound_places.h"
ASSERT(0, sc_udiv_places(1, 255, 0))
ASSERT(0, sc_udiv_places(100, 200, 0))
ASSERT(0, sc_udiv_places(100, 7, 14))

#define FACT_TYPE signed char
#define FACT_VALUE int
#define FACT_TAG sc_mod
#define FACT_APPLY(x, y) x %= y
#include "compound_places.h"
ASSERT(0, sc_mod_places(-100, -300, -100))
ASSERT(0, sc_mod_places(100, 300, 100))
ASSERT(0, sc_mod_places(-100, 7, -2))

#define FACT_TYPE unsigned short long
#define FACT_VALUE long
#define FACT_TAG usl_div
#define FACT_APPLY(x, y) x /= y
#include "compound_places.h"
ASSERT(0, usl_div_places(10, -3, 16777213))  /* -3 */
ASSERT(0, usl_div_places(8000000, 9000000, 0))

/* Constant divisors, which the conversion to x's type would turn into 1 or
   a number of the other sign. */
unsigned char k_div_257(unsigned char x) { x /= 257; return x; }
unsigned char k_mod_257(unsigned char x) { x %= 257; return x; }
int k_div_65537(int x) { x /= 65537L; return x; }
int k_mod_70000(int x) { x %= 70000L; return x; }
signed char k_div_200(signed char x) { x /= 200; return x; }
signed char k_mod_200(signed char x) { x %= 200; return x; }
unsigned int k_udiv_value(unsigned int x) { unsigned int r; r = (x /= -2L); return r; }
ASSERT(0, k_div_257(200))
ASSERT(200, k_mod_257(200))
ASSERT(0, k_div_65537(30000))
ASSERT(30000, k_mod_70000(30000))
ASSERT(0, k_div_200(100))
ASSERT(100, k_mod_200(100))
ASSERT(35536, k_udiv_value(60000))
