/* __builtin_ittype in the constant expressions of array bounds,
   enumerators, bit-field widths and case labels gives the value it gives
   in a statement: (size | class bits) - 1, the class 0x08 for a float,
   0x10 for an unsigned type, 0x20 for a pointer, both of the operand's
   own type. Its operand is not evaluated. */
char c;
unsigned char uc;
long l;
unsigned int ui;
float fl;
int *ip;
far rom char *fp;

char of_char[__builtin_ittype(c) + 1];
char of_unsigned_char[__builtin_ittype uc];
char of_long[__builtin_ittype(l) * 2];
char of_unsigned_int[__builtin_ittype(ui)];
char of_float[__builtin_ittype(fl)];
char of_pointer[__builtin_ittype(ip)];
char of_far_pointer[__builtin_ittype(fp)];
char of_sum[__builtin_ittype(c + l)];
char not_evaluated[__builtin_ittype(c++) + sizeof __builtin_ittype(l)];

ASSERT(1, sizeof of_char)
ASSERT(16, sizeof of_unsigned_char)
ASSERT(6, sizeof of_long)
ASSERT(17, sizeof of_unsigned_int)
ASSERT(11, sizeof of_float)
ASSERT(33, sizeof of_pointer)
ASSERT(34, sizeof of_far_pointer)
ASSERT(3, sizeof of_sum)
ASSERT(1, sizeof not_evaluated)
ASSERT(__builtin_ittype(ip), sizeof of_pointer)

/* In a statement too, where promotion, when it is on, changes neither the
   size nor the class of the operand's own type. */
unsigned char kind_of_char(void) { return __builtin_ittype(c); }
unsigned char kind_of_unsigned_char(void) { return __builtin_ittype uc; }
ASSERT(0, kind_of_char())
ASSERT(16, kind_of_unsigned_char())
ASSERT(sizeof of_unsigned_char, __builtin_ittype uc)

enum kinds { K_LONG = __builtin_ittype(l), K_FLOAT = __builtin_ittype fl, K_NEXT };
ASSERT(3, K_LONG)
ASSERT(11, K_FLOAT)
ASSERT(12, K_NEXT)

/* A width of 4 (long: 3, plus 1) keeps 15 of 255. */
struct bits { unsigned char f : __builtin_ittype(l) + 1; } b;
unsigned char bits_kept(void) { b.f = 255; return b.f; }
ASSERT(15, bits_kept())

unsigned char kind_of(unsigned char k)
{
    switch (k) {
    case __builtin_ittype(ip): return 1;
    case __builtin_ittype(ui): return 2;
    }
    return 0;
}
ASSERT(1, kind_of(33))
ASSERT(2, kind_of(17))

/* A bound in a block: c++ is not evaluated there either. */
unsigned char local_bound(void) { char x[__builtin_ittype(c++) + __builtin_ittype(l)]; return sizeof x; }
ASSERT(3, local_bound())
ASSERT(0, c)
