/* A quotient or a remainder by a constant zero is done at run time, as one
   by a variable that holds zero: the result is the runtime routine's, the
   same for both, and never the dividend kept. Each width, signed and
   unsigned, as a value, assigned to a local and assigned in place to a
   global; <tag>_mismatches() has a bit set for each form that gives
   another result than the variable divisor (1 x / 0, 2 x % 0, 4 t /= 0,
   8 t %= 0, 16 and 32 the global's /= 0 and %= 0). A quotient or a
   remainder of two constants by zero is not folded to its dividend
   either; where a constant is required it is refused. */
#define ZERO_DIVISIONS(T, tag, start)                                        \
    T tag##_zero;                                                            \
    T tag##_global;                                                          \
    T tag##_quotient(T x) { return x / 0; }                                  \
    T tag##_remainder(T x) { return x % 0; }                                 \
    T tag##_divided(T x) { T t; t = x; t /= 0; return t; }                   \
    T tag##_reduced(T x) { T t; t = x; t %= 0; return t; }                   \
    T tag##_global_divided(void) { tag##_global = start; tag##_global /= 0; return tag##_global; } \
    T tag##_global_reduced(void) { tag##_global = start; tag##_global %= 0; return tag##_global; } \
    int tag##_mismatches(void)                                               \
    {                                                                        \
        T x, q, r;                                                           \
        x = start;                                                           \
        q = x / tag##_zero;                                                  \
        r = x % tag##_zero;                                                  \
        return (tag##_quotient(x) != q) | (tag##_remainder(x) != r) << 1 |   \
               (tag##_divided(x) != q) << 2 | (tag##_reduced(x) != r) << 3 | \
               (tag##_global_divided() != q) << 4 | (tag##_global_reduced() != r) << 5; \
    }

ZERO_DIVISIONS(signed char, s8, 100)
ZERO_DIVISIONS(unsigned char, u8, 200)
ZERO_DIVISIONS(int, s16, 1000)
ZERO_DIVISIONS(unsigned int, u16, 50000u)
ZERO_DIVISIONS(short long, s24, 100000)
ZERO_DIVISIONS(unsigned short long, u24, 10000000)
ZERO_DIVISIONS(long, s32, 100000000)
ZERO_DIVISIONS(unsigned long, u32, 3000000000u)

ASSERT(0, s8_mismatches())
ASSERT(0, u8_mismatches())
ASSERT(0, s16_mismatches())
ASSERT(0, u16_mismatches())
ASSERT(0, s24_mismatches())
ASSERT(0, u24_mismatches())
ASSERT(0, s32_mismatches())
ASSERT(0, u32_mismatches())

long quotient_of_constants(void) { return 4 / 0; }
long remainder_of_constants(void) { return 7 % 0; }
long quotient_of_int_constants(void) { return 1000 / 0; }
long quotient_of_unsigned_constants(void) { return 50000u / 0; }
long remainder_of_long_constants(void) { return (long)100000000 % 0; }
long quotient_by_folded_zero(void) { return 9 / (3 - 3); }
ASSERT((signed char)4 / s8_zero, quotient_of_constants())
ASSERT((signed char)7 % s8_zero, remainder_of_constants())
ASSERT(1000 / s16_zero, quotient_of_int_constants())
ASSERT(50000u / u16_zero, quotient_of_unsigned_constants())
ASSERT(100000000 % s32_zero, remainder_of_long_constants())
ASSERT((signed char)9 / s8_zero, quotient_by_folded_zero())
