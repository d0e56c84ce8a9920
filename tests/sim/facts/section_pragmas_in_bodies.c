/* Section pragmas between the statements of a function. The data ones
   place the objects declared after them, as at file scope; a function's
   code section and temporary area are chosen once for the whole function,
   so code and tmpdata take effect from the next function on. */
unsigned char total;

unsigned char count_calls(void) {
    total = 0;
#pragma udata fact_counts
#pragma idata fact_inits
#pragma romdata fact_consts
    {
        static unsigned char calls;
        static unsigned char step = 3;
        static const rom unsigned char scale[2] = {5, 7};
        calls = calls + step;
        return calls * scale[1];
    }
}
#pragma udata
#pragma idata
#pragma romdata

unsigned char add_to_total(unsigned char a) {
    total = total + a;
#pragma code fact_code
    return total;
}

/* In fact_code: a call back into the default code section. */
unsigned char add_twice(unsigned char a) { return add_to_total(a) + add_to_total(a); }

long product(long a, long b) {
#pragma tmpdata fact_tmp
    return a * b;
}

/* Its temporaries in fact_tmp: a product of products. */
long product_of_products(long a, long b, long c) { return product(a, b) * c + a * b * c; }
#pragma tmpdata
#pragma code

ASSERT(21, count_calls())
ASSERT(42, count_calls())
ASSERT(5, add_to_total(5))
ASSERT(31, add_twice(7))       /* 12 + 19 */
ASSERT(120000L, product_of_products(100, 20, 30))
