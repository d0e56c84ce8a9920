/* Signed 32-bit compound assignments x op= y for + - & | ^ * / %,
   by frame and RAM variables: on banked and access-RAM globals, on locals at
   frame offset 0 and beyond and behind a pointer, with the value unused and
   used; remainders by negative divisors. */
long g_s32;
#pragma udata access fast
near long n_s32;
#pragma udata
/* Helper for s32_add_pp. The long it updates lives in the caller's frame, so the read and the
   write back both go through p while y sits in this function's own parameters. p must point to a
   live long. */
void s32_ptr_add(long *p, long y) { *p += y; }
/* Copying y into a local first makes the right operand a frame variable while the left one is a
   banked global. Returning g_s32 rather than the sum itself means the stored bytes are what gets
   checked. */
long s32_add_g(long x, long y) { long a; a = y; g_s32 = x; g_s32 += a; return g_s32; }
long s32_add_n(long x, long y) { long a; a = y; n_s32 = x; n_s32 += a; return n_s32; }
/* Both operands are globals here, but in different kinds of RAM: the left one is banked and the
   right one is in access RAM. y must reach n_s32 before the addition reads it. */
long s32_add_nn(long x, long y) { n_s32 = y; g_s32 = x; g_s32 += n_s32; return g_s32; }
/* With no other local ahead of it, a takes the start of the frame, and b follows it. Adding a
   local before a would shift both and lose the offset 0 case. */
long s32_add_l0(long x, long y) { long a, b; a = x; b = y; a += b; return a; }
/* The one-byte pad declared first pushes both longs further into the frame. Storing pad in n_s32
   after the addition keeps it in use, and it also reads pad back once the neighbouring long has
   been written. */
long s32_add_l1(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; a += b; n_s32 = pad; return a; }
/* The sum is written through q but read back by name from g_s32, so the result is right only if
   the indirect store reached all four bytes of the global. */
long s32_add_p(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; *q += a; return g_s32; }
/* Returns the value of the assignment expression itself, so the sum has to be delivered as a
   result as well as stored through q. */
long s32_add_pu(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; return *q += a; }
/* a is both the input and the output of the helper: it is loaded with x, changed through its
   address during the call, then read again from this frame. The helper returns nothing, so the sum
   can only come back through that memory. */
long s32_add_pp(long x, long y) { long a; a = x; s32_ptr_add(&a, y); return a; }
/* The store to n_s32 comes between capturing the sum and returning it, so r has to hold its own
   copy of the value. Without that store the return could follow directly from the assignment. */
long s32_add_u(long x, long y) { long a, r; a = y; g_s32 = x; r = (g_s32 += a); n_s32 = 0; return r; }
/* Same use of the assigned value as in the banked form, but the target is in access RAM and r is
   returned with no other store in between. */
long s32_add_un(long x, long y) { long a, r; a = y; n_s32 = x; r = (n_s32 += a); return r; }
/* Operand order matters from here on, unlike for addition: the result is *p minus y. With 987654
   and -300 it is 987954, while swapped operands would give -987954. */
void s32_ptr_sub(long *p, long y) { *p -= y; }
long s32_sub_g(long x, long y) { long a; a = y; g_s32 = x; g_s32 -= a; return g_s32; }
long s32_sub_n(long x, long y) { long a; a = y; n_s32 = x; n_s32 -= a; return n_s32; }
long s32_sub_nn(long x, long y) { n_s32 = y; g_s32 = x; g_s32 -= n_s32; return g_s32; }
/* Borrows must travel through all four bytes. For 987654 - (-300) the low bytes are 0x06 - 0xD4,
   which borrows, and the borrow continues through each higher byte to give 0x000F1332, or 987954. */
long s32_sub_l0(long x, long y) { long a, b; a = x; b = y; a -= b; return a; }
long s32_sub_l1(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; a -= b; n_s32 = pad; return a; }
long s32_sub_p(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; *q -= a; return g_s32; }
long s32_sub_pu(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; return *q -= a; }
long s32_sub_pp(long x, long y) { long a; a = x; s32_ptr_sub(&a, y); return a; }
long s32_sub_u(long x, long y) { long a, r; a = y; g_s32 = x; r = (g_s32 -= a); n_s32 = 0; return r; }
long s32_sub_un(long x, long y) { long a, r; a = y; n_s32 = x; r = (n_s32 -= a); return r; }
/* A negative y has its upper bytes all ones, so the mask keeps the upper part of *p. For 987654
   and -300 this is 0x000F1206 & 0xFFFFFED4 = 0x000F1204, or 987652. */
void s32_ptr_and(long *p, long y) { *p &= y; }
long s32_and_g(long x, long y) { long a; a = y; g_s32 = x; g_s32 &= a; return g_s32; }
long s32_and_n(long x, long y) { long a; a = y; n_s32 = x; n_s32 &= a; return n_s32; }
long s32_and_nn(long x, long y) { n_s32 = y; g_s32 = x; g_s32 &= n_s32; return g_s32; }
/* A small positive y clears everything above its own bits, sign included: -1234567 is 0xFFED2979,
   and masking it with 0x0000004D leaves 0x49, or 73. */
long s32_and_l0(long x, long y) { long a, b; a = x; b = y; a &= b; return a; }
long s32_and_l1(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; a &= b; n_s32 = pad; return a; }
long s32_and_p(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; *q &= a; return g_s32; }
long s32_and_pu(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; return *q &= a; }
long s32_and_pp(long x, long y) { long a; a = x; s32_ptr_and(&a, y); return a; }
long s32_and_u(long x, long y) { long a, r; a = y; g_s32 = x; r = (g_s32 &= a); n_s32 = 0; return r; }
long s32_and_un(long x, long y) { long a, r; a = y; n_s32 = x; r = (n_s32 &= a); return r; }
/* Sign bits combine too, so a negative y makes the result negative whatever *p holds: 0x000F1206 |
   0xFFFFFED4 = 0xFFFFFED6, or -298. */
void s32_ptr_or(long *p, long y) { *p |= y; }
long s32_or_g(long x, long y) { long a; a = y; g_s32 = x; g_s32 |= a; return g_s32; }
long s32_or_n(long x, long y) { long a; a = y; n_s32 = x; n_s32 |= a; return n_s32; }
long s32_or_nn(long x, long y) { n_s32 = y; g_s32 = x; g_s32 |= n_s32; return g_s32; }
/* With 77 only the low byte can change: 0x79 | 0x4D = 0x7D turns -1234567 into -1234563, and the
   three upper bytes must come through untouched. */
long s32_or_l0(long x, long y) { long a, b; a = x; b = y; a |= b; return a; }
long s32_or_l1(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; a |= b; n_s32 = pad; return a; }
long s32_or_p(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; *q |= a; return g_s32; }
long s32_or_pu(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; return *q |= a; }
long s32_or_pp(long x, long y) { long a; a = x; s32_ptr_or(&a, y); return a; }
long s32_or_u(long x, long y) { long a, r; a = y; g_s32 = x; r = (g_s32 |= a); n_s32 = 0; return r; }
long s32_or_un(long x, long y) { long a, r; a = y; n_s32 = x; r = (n_s32 |= a); return r; }
/* Operands of opposite sign give a negative result, since their top bits differ. A y of -300
   inverts most upper bits of 987654: 0x000F1206 ^ 0xFFFFFED4 = 0xFFF0ECD2, or -987950. */
void s32_ptr_xor(long *p, long y) { *p ^= y; }
long s32_xor_g(long x, long y) { long a; a = y; g_s32 = x; g_s32 ^= a; return g_s32; }
long s32_xor_n(long x, long y) { long a; a = y; n_s32 = x; n_s32 ^= a; return n_s32; }
long s32_xor_nn(long x, long y) { n_s32 = y; g_s32 = x; g_s32 ^= n_s32; return g_s32; }
long s32_xor_l0(long x, long y) { long a, b; a = x; b = y; a ^= b; return a; }
long s32_xor_l1(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; a ^= b; n_s32 = pad; return a; }
long s32_xor_p(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; *q ^= a; return g_s32; }
long s32_xor_pu(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; return *q ^= a; }
long s32_xor_pp(long x, long y) { long a; a = x; s32_ptr_xor(&a, y); return a; }
long s32_xor_u(long x, long y) { long a, r; a = y; g_s32 = x; r = (g_s32 ^= a); n_s32 = 0; return r; }
long s32_xor_un(long x, long y) { long a, r; a = y; n_s32 = x; r = (n_s32 ^= a); return r; }
/* The product has to fit in a signed 32-bit long, because signed overflow is undefined in C. The
   larger product used below, -296296200, is well inside the range. */
void s32_ptr_mul(long *p, long y) { *p *= y; }
long s32_mul_g(long x, long y) { long a; a = y; g_s32 = x; g_s32 *= a; return g_s32; }
long s32_mul_n(long x, long y) { long a; a = y; n_s32 = x; n_s32 *= a; return n_s32; }
long s32_mul_nn(long x, long y) { n_s32 = y; g_s32 = x; g_s32 *= n_s32; return g_s32; }
/* Only the low 32 bits of the product are kept, and these are the same for signed and unsigned
   operands, so no separate sign handling is needed to get -95061659 from -1234567 * 77. */
long s32_mul_l0(long x, long y) { long a, b; a = x; b = y; a *= b; return a; }
long s32_mul_l1(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; a *= b; n_s32 = pad; return a; }
long s32_mul_p(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; *q *= a; return g_s32; }
long s32_mul_pu(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; return *q *= a; }
long s32_mul_pp(long x, long y) { long a; a = x; s32_ptr_mul(&a, y); return a; }
long s32_mul_u(long x, long y) { long a, r; a = y; g_s32 = x; r = (g_s32 *= a); n_s32 = 0; return r; }
long s32_mul_un(long x, long y) { long a, r; a = y; n_s32 = x; r = (n_s32 *= a); return r; }
/* y must not be zero, and dividing -2147483648 by -1 has no 32-bit result; C leaves both
   undefined. */
void s32_ptr_div(long *p, long y) { *p /= y; }
long s32_div_g(long x, long y) { long a; a = y; g_s32 = x; g_s32 /= a; return g_s32; }
long s32_div_n(long x, long y) { long a; a = y; n_s32 = x; n_s32 /= a; return n_s32; }
long s32_div_nn(long x, long y) { n_s32 = y; g_s32 = x; g_s32 /= n_s32; return g_s32; }
/* The quotient is expected to be cut toward zero, not rounded down: -1234567 / 77 is about
   -16033.3 and must give -16033, where rounding down would give -16034. */
long s32_div_l0(long x, long y) { long a, b; a = x; b = y; a /= b; return a; }
long s32_div_l1(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; a /= b; n_s32 = pad; return a; }
long s32_div_p(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; *q /= a; return g_s32; }
long s32_div_pu(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; return *q /= a; }
long s32_div_pp(long x, long y) { long a; a = x; s32_ptr_div(&a, y); return a; }
long s32_div_u(long x, long y) { long a, r; a = y; g_s32 = x; r = (g_s32 /= a); n_s32 = 0; return r; }
long s32_div_un(long x, long y) { long a, r; a = y; n_s32 = x; r = (n_s32 /= a); return r; }
/* The limits on y are those of division. The remainder takes the sign of the value in *p, not of
   y: -1234567 % 77 is -26, and 987654 % -300 is 54. */
void s32_ptr_mod(long *p, long y) { *p %= y; }
long s32_mod_g(long x, long y) { long a; a = y; g_s32 = x; g_s32 %= a; return g_s32; }
long s32_mod_n(long x, long y) { long a; a = y; n_s32 = x; n_s32 %= a; return n_s32; }
long s32_mod_nn(long x, long y) { n_s32 = y; g_s32 = x; g_s32 %= n_s32; return g_s32; }
/* Quotient and remainder must fit together as quotient * y + remainder = x. For the second operand
   pair, -3292 * -300 = 987600, and adding 54 gives back 987654. */
long s32_mod_l0(long x, long y) { long a, b; a = x; b = y; a %= b; return a; }
long s32_mod_l1(long x, long y) { unsigned char pad; long a, b; pad = 0; a = x; b = y; a %= b; n_s32 = pad; return a; }
long s32_mod_p(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; *q %= a; return g_s32; }
long s32_mod_pu(long x, long y) { long a, *q; a = y; q = &g_s32; *q = x; return *q %= a; }
long s32_mod_pp(long x, long y) { long a; a = x; s32_ptr_mod(&a, y); return a; }
long s32_mod_u(long x, long y) { long a, r; a = y; g_s32 = x; r = (g_s32 %= a); n_s32 = 0; return r; }
long s32_mod_un(long x, long y) { long a, r; a = y; n_s32 = x; r = (n_s32 %= a); return r; }
/* The expected value comes first, then the call. Every function that returns a value runs with the
   same two pairs, a negative x with a small positive y and a positive x with a negative y, so all
   storage forms of one operator must agree on the same two results. The pointer helpers are
   reached only through their _pp callers. A change to an operand pair means working out new
   expected values for each operator. */
ASSERT(-1234490, s32_add_g(-1234567, 77))
ASSERT(987354, s32_add_g(987654, -300))
ASSERT(-1234490, s32_add_n(-1234567, 77))
ASSERT(987354, s32_add_n(987654, -300))
ASSERT(-1234490, s32_add_nn(-1234567, 77))
ASSERT(987354, s32_add_nn(987654, -300))
ASSERT(-1234490, s32_add_l0(-1234567, 77))
ASSERT(987354, s32_add_l0(987654, -300))
ASSERT(-1234490, s32_add_l1(-1234567, 77))
ASSERT(987354, s32_add_l1(987654, -300))
ASSERT(-1234490, s32_add_p(-1234567, 77))
ASSERT(987354, s32_add_p(987654, -300))
ASSERT(-1234490, s32_add_pu(-1234567, 77))
ASSERT(987354, s32_add_pu(987654, -300))
ASSERT(-1234490, s32_add_pp(-1234567, 77))
ASSERT(987354, s32_add_pp(987654, -300))
ASSERT(-1234490, s32_add_u(-1234567, 77))
ASSERT(987354, s32_add_u(987654, -300))
ASSERT(-1234490, s32_add_un(-1234567, 77))
ASSERT(987354, s32_add_un(987654, -300))
ASSERT(-1234644, s32_sub_g(-1234567, 77))
ASSERT(987954, s32_sub_g(987654, -300))
ASSERT(-1234644, s32_sub_n(-1234567, 77))
ASSERT(987954, s32_sub_n(987654, -300))
ASSERT(-1234644, s32_sub_nn(-1234567, 77))
ASSERT(987954, s32_sub_nn(987654, -300))
ASSERT(-1234644, s32_sub_l0(-1234567, 77))
ASSERT(987954, s32_sub_l0(987654, -300))
ASSERT(-1234644, s32_sub_l1(-1234567, 77))
ASSERT(987954, s32_sub_l1(987654, -300))
ASSERT(-1234644, s32_sub_p(-1234567, 77))
ASSERT(987954, s32_sub_p(987654, -300))
ASSERT(-1234644, s32_sub_pu(-1234567, 77))
ASSERT(987954, s32_sub_pu(987654, -300))
ASSERT(-1234644, s32_sub_pp(-1234567, 77))
ASSERT(987954, s32_sub_pp(987654, -300))
ASSERT(-1234644, s32_sub_u(-1234567, 77))
ASSERT(987954, s32_sub_u(987654, -300))
ASSERT(-1234644, s32_sub_un(-1234567, 77))
ASSERT(987954, s32_sub_un(987654, -300))
ASSERT(73, s32_and_g(-1234567, 77))
ASSERT(987652, s32_and_g(987654, -300))
ASSERT(73, s32_and_n(-1234567, 77))
ASSERT(987652, s32_and_n(987654, -300))
ASSERT(73, s32_and_nn(-1234567, 77))
ASSERT(987652, s32_and_nn(987654, -300))
ASSERT(73, s32_and_l0(-1234567, 77))
ASSERT(987652, s32_and_l0(987654, -300))
ASSERT(73, s32_and_l1(-1234567, 77))
ASSERT(987652, s32_and_l1(987654, -300))
ASSERT(73, s32_and_p(-1234567, 77))
ASSERT(987652, s32_and_p(987654, -300))
ASSERT(73, s32_and_pu(-1234567, 77))
ASSERT(987652, s32_and_pu(987654, -300))
ASSERT(73, s32_and_pp(-1234567, 77))
ASSERT(987652, s32_and_pp(987654, -300))
ASSERT(73, s32_and_u(-1234567, 77))
ASSERT(987652, s32_and_u(987654, -300))
ASSERT(73, s32_and_un(-1234567, 77))
ASSERT(987652, s32_and_un(987654, -300))
ASSERT(-1234563, s32_or_g(-1234567, 77))
ASSERT(-298, s32_or_g(987654, -300))
ASSERT(-1234563, s32_or_n(-1234567, 77))
ASSERT(-298, s32_or_n(987654, -300))
ASSERT(-1234563, s32_or_nn(-1234567, 77))
ASSERT(-298, s32_or_nn(987654, -300))
ASSERT(-1234563, s32_or_l0(-1234567, 77))
ASSERT(-298, s32_or_l0(987654, -300))
ASSERT(-1234563, s32_or_l1(-1234567, 77))
ASSERT(-298, s32_or_l1(987654, -300))
ASSERT(-1234563, s32_or_p(-1234567, 77))
ASSERT(-298, s32_or_p(987654, -300))
ASSERT(-1234563, s32_or_pu(-1234567, 77))
ASSERT(-298, s32_or_pu(987654, -300))
ASSERT(-1234563, s32_or_pp(-1234567, 77))
ASSERT(-298, s32_or_pp(987654, -300))
ASSERT(-1234563, s32_or_u(-1234567, 77))
ASSERT(-298, s32_or_u(987654, -300))
ASSERT(-1234563, s32_or_un(-1234567, 77))
ASSERT(-298, s32_or_un(987654, -300))
ASSERT(-1234636, s32_xor_g(-1234567, 77))
ASSERT(-987950, s32_xor_g(987654, -300))
ASSERT(-1234636, s32_xor_n(-1234567, 77))
ASSERT(-987950, s32_xor_n(987654, -300))
ASSERT(-1234636, s32_xor_nn(-1234567, 77))
ASSERT(-987950, s32_xor_nn(987654, -300))
ASSERT(-1234636, s32_xor_l0(-1234567, 77))
ASSERT(-987950, s32_xor_l0(987654, -300))
ASSERT(-1234636, s32_xor_l1(-1234567, 77))
ASSERT(-987950, s32_xor_l1(987654, -300))
ASSERT(-1234636, s32_xor_p(-1234567, 77))
ASSERT(-987950, s32_xor_p(987654, -300))
ASSERT(-1234636, s32_xor_pu(-1234567, 77))
ASSERT(-987950, s32_xor_pu(987654, -300))
ASSERT(-1234636, s32_xor_pp(-1234567, 77))
ASSERT(-987950, s32_xor_pp(987654, -300))
ASSERT(-1234636, s32_xor_u(-1234567, 77))
ASSERT(-987950, s32_xor_u(987654, -300))
ASSERT(-1234636, s32_xor_un(-1234567, 77))
ASSERT(-987950, s32_xor_un(987654, -300))
ASSERT(-95061659, s32_mul_g(-1234567, 77))
ASSERT(-296296200, s32_mul_g(987654, -300))
ASSERT(-95061659, s32_mul_n(-1234567, 77))
ASSERT(-296296200, s32_mul_n(987654, -300))
ASSERT(-95061659, s32_mul_nn(-1234567, 77))
ASSERT(-296296200, s32_mul_nn(987654, -300))
ASSERT(-95061659, s32_mul_l0(-1234567, 77))
ASSERT(-296296200, s32_mul_l0(987654, -300))
ASSERT(-95061659, s32_mul_l1(-1234567, 77))
ASSERT(-296296200, s32_mul_l1(987654, -300))
ASSERT(-95061659, s32_mul_p(-1234567, 77))
ASSERT(-296296200, s32_mul_p(987654, -300))
ASSERT(-95061659, s32_mul_pu(-1234567, 77))
ASSERT(-296296200, s32_mul_pu(987654, -300))
ASSERT(-95061659, s32_mul_pp(-1234567, 77))
ASSERT(-296296200, s32_mul_pp(987654, -300))
ASSERT(-95061659, s32_mul_u(-1234567, 77))
ASSERT(-296296200, s32_mul_u(987654, -300))
ASSERT(-95061659, s32_mul_un(-1234567, 77))
ASSERT(-296296200, s32_mul_un(987654, -300))
ASSERT(-16033, s32_div_g(-1234567, 77))
ASSERT(-3292, s32_div_g(987654, -300))
ASSERT(-16033, s32_div_n(-1234567, 77))
ASSERT(-3292, s32_div_n(987654, -300))
ASSERT(-16033, s32_div_nn(-1234567, 77))
ASSERT(-3292, s32_div_nn(987654, -300))
ASSERT(-16033, s32_div_l0(-1234567, 77))
ASSERT(-3292, s32_div_l0(987654, -300))
ASSERT(-16033, s32_div_l1(-1234567, 77))
ASSERT(-3292, s32_div_l1(987654, -300))
ASSERT(-16033, s32_div_p(-1234567, 77))
ASSERT(-3292, s32_div_p(987654, -300))
ASSERT(-16033, s32_div_pu(-1234567, 77))
ASSERT(-3292, s32_div_pu(987654, -300))
ASSERT(-16033, s32_div_pp(-1234567, 77))
ASSERT(-3292, s32_div_pp(987654, -300))
ASSERT(-16033, s32_div_u(-1234567, 77))
ASSERT(-3292, s32_div_u(987654, -300))
ASSERT(-16033, s32_div_un(-1234567, 77))
ASSERT(-3292, s32_div_un(987654, -300))
ASSERT(-26, s32_mod_g(-1234567, 77))
ASSERT(54, s32_mod_g(987654, -300))
ASSERT(-26, s32_mod_n(-1234567, 77))
ASSERT(54, s32_mod_n(987654, -300))
ASSERT(-26, s32_mod_nn(-1234567, 77))
ASSERT(54, s32_mod_nn(987654, -300))
ASSERT(-26, s32_mod_l0(-1234567, 77))
ASSERT(54, s32_mod_l0(987654, -300))
ASSERT(-26, s32_mod_l1(-1234567, 77))
ASSERT(54, s32_mod_l1(987654, -300))
ASSERT(-26, s32_mod_p(-1234567, 77))
ASSERT(54, s32_mod_p(987654, -300))
ASSERT(-26, s32_mod_pu(-1234567, 77))
ASSERT(54, s32_mod_pu(987654, -300))
ASSERT(-26, s32_mod_pp(-1234567, 77))
ASSERT(54, s32_mod_pp(987654, -300))
ASSERT(-26, s32_mod_u(-1234567, 77))
ASSERT(54, s32_mod_u(987654, -300))
ASSERT(-26, s32_mod_un(-1234567, 77))
ASSERT(54, s32_mod_un(987654, -300))
