/* Unsigned 24-bit compound assignments x op= y for + - & | ^ * / %,
   by frame and RAM variables: on banked and access-RAM globals, on locals at
   frame offset 0 and beyond and behind a pointer, with the value unused and
   used; remainders by negative divisors. */
unsigned short long g_u24;
#pragma udata access fast
near unsigned short long n_u24;
#pragma udata
/* The helper changes the caller's object through p and returns nothing, so its effect can be seen
   in that object alone. p must point to a full three-byte variable. */
void u24_ptr_add(unsigned short long *p, unsigned short long y) { *p += y; }
/* y is copied to a local so that the right operand comes from the frame while the target is a
   global. 0xFEDCBA + 0x4D carries out of the low byte, 0xBA + 0x4D = 0x107, and gives 0xFEDD07, or
   16702727. */
unsigned short long u24_add_g(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; g_u24 = x; g_u24 += a; return g_u24; }
/* The operand still comes from the frame, but the target is in access RAM, so one addition mixes
   frame and access addressing. */
unsigned short long u24_add_n(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; n_u24 = x; n_u24 += a; return n_u24; }
/* The _nn form takes the right operand from n_u24. It has to be stored before the addition reads
   it, and it still holds y when the function returns, since the banked global receives the sum. */
unsigned short long u24_add_nn(unsigned short long x, unsigned short long y) { n_u24 = y; g_u24 = x; g_u24 += n_u24; return g_u24; }
/* The _l0 form keeps target and operand in the frame and touches neither global. Both are separate
   copies, so the operation works on two distinct locals. */
unsigned short long u24_add_l0(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; a += b; return a; }
/* pad is declared before the operands to shift them within the frame, and its later read keeps it
   from being unused. n_u24 ends as 0 whatever the operands were, so nothing may rely on its value
   after this form. */
unsigned short long u24_add_l1(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; a += b; n_u24 = pad; return a; }
/* The target is reached through q and the result is read back by name. The read must come after
   the store through q and must not reuse the x written before the addition. */
unsigned short long u24_add_p(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; *q += a; return g_u24; }
/* Returning the expression directly asks for the sum as a value while it is also being stored. It
   must be the value after the addition, so 98765 and 7 give 98772 and not 98765. */
unsigned short long u24_add_pu(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; return *q += a; }
/* The address of a local is handed to the helper, so here the pointer leads into the frame and not
   to a global. a must be read again after the call, because the helper has changed it. */
unsigned short long u24_add_pp(unsigned short long x, unsigned short long y) { unsigned short long a; a = x; u24_ptr_add(&a, y); return a; }
/* The sum is wanted twice, in g_u24 and in r. The store to n_u24 comes between taking the value
   and returning it, so r has to keep its own copy across a write to another variable. */
unsigned short long u24_add_u(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; g_u24 = x; r = (g_u24 += a); n_u24 = 0; return r; }
/* This form takes the assignment's value from the access-RAM target. No other store follows, so
   the value goes from n_u24 to r and straight to the caller. */
unsigned short long u24_add_un(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; n_u24 = x; r = (n_u24 += a); return r; }
/* The order of the operands matters from here on: the target is the left one, so the result is *p
   - y. Swapped operands would give the negated difference modulo 16777216. */
void u24_ptr_sub(unsigned short long *p, unsigned short long y) { *p -= y; }
/* 0xBA - 0x4D is 0x6D, so 16702650 becomes 0xFEDC6D, or 16702573, with no borrow. If y were larger
   than x, the difference would wrap modulo 16777216, as unsigned arithmetic does. */
unsigned short long u24_sub_g(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; g_u24 = x; g_u24 -= a; return g_u24; }
unsigned short long u24_sub_n(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; n_u24 = x; n_u24 -= a; return n_u24; }
/* The subtrahend is in access RAM and the target is banked. A mix-up of the two would show at
   once, since y - x is far from x - y for these inputs. */
unsigned short long u24_sub_nn(unsigned short long x, unsigned short long y) { n_u24 = y; g_u24 = x; g_u24 -= n_u24; return g_u24; }
unsigned short long u24_sub_l0(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; a -= b; return a; }
unsigned short long u24_sub_l1(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; a -= b; n_u24 = pad; return a; }
unsigned short long u24_sub_p(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; *q -= a; return g_u24; }
/* The value of the expression is the difference and not the subtrahend or the old target: 98765
   and 7 give 98758. */
unsigned short long u24_sub_pu(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; return *q -= a; }
unsigned short long u24_sub_pp(unsigned short long x, unsigned short long y) { unsigned short long a; a = x; u24_ptr_sub(&a, y); return a; }
unsigned short long u24_sub_u(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; g_u24 = x; r = (g_u24 -= a); n_u24 = 0; return r; }
unsigned short long u24_sub_un(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; n_u24 = x; r = (n_u24 -= a); return r; }
/* A mask wider than its value would suggest: y is three bytes, so its zero upper bytes must clear
   the upper bytes of *p as well. */
void u24_ptr_and(unsigned short long *p, unsigned short long y) { *p &= y; }
/* 0xBA & 0x4D leaves the one common bit, 0x08, and the upper bytes of 77 are 0, so 16702650
   shrinks to 8. Working on the low byte alone would leave 0xFEDC08. */
unsigned short long u24_and_g(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; g_u24 = x; g_u24 &= a; return g_u24; }
unsigned short long u24_and_n(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; n_u24 = x; n_u24 &= a; return n_u24; }
unsigned short long u24_and_nn(unsigned short long x, unsigned short long y) { n_u24 = y; g_u24 = x; g_u24 &= n_u24; return g_u24; }
unsigned short long u24_and_l0(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; a &= b; return a; }
/* The result must come from a after the operation. pad is a single byte next to three-byte
   operands, so the operands do not start at the same place as in the _l0 form. */
unsigned short long u24_and_l1(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; a &= b; n_u24 = pad; return a; }
unsigned short long u24_and_p(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; *q &= a; return g_u24; }
unsigned short long u24_and_pu(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; return *q &= a; }
unsigned short long u24_and_pp(unsigned short long x, unsigned short long y) { unsigned short long a; a = x; u24_ptr_and(&a, y); return a; }
unsigned short long u24_and_u(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; g_u24 = x; r = (g_u24 &= a); n_u24 = 0; return r; }
unsigned short long u24_and_un(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; n_u24 = x; r = (n_u24 &= a); return r; }
/* With OR the zero upper bytes of y leave those of *p unchanged, the reverse of the AND helper. */
void u24_ptr_or(unsigned short long *p, unsigned short long y) { *p |= y; }
/* 0xBA | 0x4D sets all eight low bits, giving 0xFEDCFF, or 16702719. For 98765 the low byte 0xCD
   becomes 0xCF, or 98767. */
unsigned short long u24_or_g(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; g_u24 = x; g_u24 |= a; return g_u24; }
unsigned short long u24_or_n(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; n_u24 = x; n_u24 |= a; return n_u24; }
unsigned short long u24_or_nn(unsigned short long x, unsigned short long y) { n_u24 = y; g_u24 = x; g_u24 |= n_u24; return g_u24; }
unsigned short long u24_or_l0(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; a |= b; return a; }
unsigned short long u24_or_l1(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; a |= b; n_u24 = pad; return a; }
unsigned short long u24_or_p(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; *q |= a; return g_u24; }
unsigned short long u24_or_pu(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; return *q |= a; }
unsigned short long u24_or_pp(unsigned short long x, unsigned short long y) { unsigned short long a; a = x; u24_ptr_or(&a, y); return a; }
/* r holds the combined bits before n_u24 is cleared. Clearing n_u24 must not disturb g_u24 or r,
   which are separate objects. */
unsigned short long u24_or_u(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; g_u24 = x; r = (g_u24 |= a); n_u24 = 0; return r; }
unsigned short long u24_or_un(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; n_u24 = x; r = (n_u24 |= a); return r; }
/* Applying this helper twice with the same y would restore *p, since XOR undoes itself. */
void u24_ptr_xor(unsigned short long *p, unsigned short long y) { *p ^= y; }
/* 0xBA ^ 0x4D is 0xF7, which gives 0xFEDCF7, or 16702711. This is the OR result less the bit
   common to both: 16702719 - 8. */
unsigned short long u24_xor_g(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; g_u24 = x; g_u24 ^= a; return g_u24; }
unsigned short long u24_xor_n(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; n_u24 = x; n_u24 ^= a; return n_u24; }
unsigned short long u24_xor_nn(unsigned short long x, unsigned short long y) { n_u24 = y; g_u24 = x; g_u24 ^= n_u24; return g_u24; }
unsigned short long u24_xor_l0(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; a ^= b; return a; }
unsigned short long u24_xor_l1(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; a ^= b; n_u24 = pad; return a; }
unsigned short long u24_xor_p(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; *q ^= a; return g_u24; }
unsigned short long u24_xor_pu(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; return *q ^= a; }
unsigned short long u24_xor_pp(unsigned short long x, unsigned short long y) { unsigned short long a; a = x; u24_ptr_xor(&a, y); return a; }
unsigned short long u24_xor_u(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; g_u24 = x; r = (g_u24 ^= a); n_u24 = 0; return r; }
unsigned short long u24_xor_un(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; n_u24 = x; r = (n_u24 ^= a); return r; }
/* The product goes back into the object that supplied the left factor, so its bytes must stay
   readable until they are no longer needed for partial products. */
void u24_ptr_mul(unsigned short long *p, unsigned short long y) { *p *= y; }
/* The product is kept modulo 16777216: 16702650 * 77 is 1286104050, and taking off 76 * 16777216
   leaves 11035634. 98765 * 7 is 691355 and fits without a wrap. */
unsigned short long u24_mul_g(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; g_u24 = x; g_u24 *= a; return g_u24; }
unsigned short long u24_mul_n(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; n_u24 = x; n_u24 *= a; return n_u24; }
/* Both factors are globals, one in each kind of RAM. n_u24 must keep y until the product is
   complete, since it is read as the operand. */
unsigned short long u24_mul_nn(unsigned short long x, unsigned short long y) { n_u24 = y; g_u24 = x; g_u24 *= n_u24; return g_u24; }
unsigned short long u24_mul_l0(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; a *= b; return a; }
unsigned short long u24_mul_l1(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; a *= b; n_u24 = pad; return a; }
unsigned short long u24_mul_p(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; *q *= a; return g_u24; }
unsigned short long u24_mul_pu(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; return *q *= a; }
unsigned short long u24_mul_pp(unsigned short long x, unsigned short long y) { unsigned short long a; a = x; u24_ptr_mul(&a, y); return a; }
unsigned short long u24_mul_u(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; g_u24 = x; r = (g_u24 *= a); n_u24 = 0; return r; }
/* The value passed to r is the product already cut to 24 bits, the same as what n_u24 now holds,
   and not the full product. */
unsigned short long u24_mul_un(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; n_u24 = x; r = (n_u24 *= a); return r; }
/* y must not be 0, as for every division in C; the facts use 77 and 7. The dividend is *p, so the
   operands cannot be swapped. */
void u24_ptr_div(unsigned short long *p, unsigned short long y) { *p /= y; }
/* The division must be unsigned. 16702650 has its top bit set and gives 216917, since 216917 * 77
   is 16702609. Read as a signed number it would be -74566, and the quotient would be -968. */
unsigned short long u24_div_g(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; g_u24 = x; g_u24 /= a; return g_u24; }
unsigned short long u24_div_n(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; n_u24 = x; n_u24 /= a; return n_u24; }
/* n_u24 holds the divisor and is left as it was; the quotient replaces the dividend in g_u24. For
   98765 and 7 it is 14109, with the fraction dropped. */
unsigned short long u24_div_nn(unsigned short long x, unsigned short long y) { n_u24 = y; g_u24 = x; g_u24 /= n_u24; return g_u24; }
unsigned short long u24_div_l0(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; a /= b; return a; }
unsigned short long u24_div_l1(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; a /= b; n_u24 = pad; return a; }
unsigned short long u24_div_p(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; *q /= a; return g_u24; }
unsigned short long u24_div_pu(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; return *q /= a; }
/* The dividend lives in this function's frame and the divisor is the helper's own parameter, so
   the call has both frames in use at once. */
unsigned short long u24_div_pp(unsigned short long x, unsigned short long y) { unsigned short long a; a = x; u24_ptr_div(&a, y); return a; }
unsigned short long u24_div_u(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; g_u24 = x; r = (g_u24 /= a); n_u24 = 0; return r; }
unsigned short long u24_div_un(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; n_u24 = x; r = (n_u24 /= a); return r; }
/* A y of 0 is ruled out here as well. For nonzero y the result is smaller than y, so it may need
   as many bytes as y does. */
void u24_ptr_mod(unsigned short long *p, unsigned short long y) { *p %= y; }
/* 16702650 - 216917 * 77 leaves 41, and 98765 - 14109 * 7 leaves 2, which ties these facts to the
   quotients above. A signed reading of the first input would leave -30. */
unsigned short long u24_mod_g(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; g_u24 = x; g_u24 %= a; return g_u24; }
unsigned short long u24_mod_n(unsigned short long x, unsigned short long y) { unsigned short long a; a = y; n_u24 = x; n_u24 %= a; return n_u24; }
unsigned short long u24_mod_nn(unsigned short long x, unsigned short long y) { n_u24 = y; g_u24 = x; g_u24 %= n_u24; return g_u24; }
unsigned short long u24_mod_l0(unsigned short long x, unsigned short long y) { unsigned short long a, b; a = x; b = y; a %= b; return a; }
unsigned short long u24_mod_l1(unsigned short long x, unsigned short long y) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = y; a %= b; n_u24 = pad; return a; }
unsigned short long u24_mod_p(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; *q %= a; return g_u24; }
/* The remainder must be returned, not the quotient, which a division may well produce in the same
   run. */
unsigned short long u24_mod_pu(unsigned short long x, unsigned short long y) { unsigned short long a, *q; a = y; q = &g_u24; *q = x; return *q %= a; }
unsigned short long u24_mod_pp(unsigned short long x, unsigned short long y) { unsigned short long a; a = x; u24_ptr_mod(&a, y); return a; }
unsigned short long u24_mod_u(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; g_u24 = x; r = (g_u24 %= a); n_u24 = 0; return r; }
/* r receives the remainder that n_u24 now holds; the original x is gone from the variable by then. */
unsigned short long u24_mod_un(unsigned short long x, unsigned short long y) { unsigned short long a, r; a = y; n_u24 = x; r = (n_u24 %= a); return r; }
/* Both operands are given as whole values, and the forms of one operator share their expected
   values, because the place of the operands must not change the result. The large input 0xFEDCBA
   has its top bit set, which would read as negative if the type were signed, while 98765 stays
   well below that bound. */
ASSERT(16702727, u24_add_g(16702650, 77))
ASSERT(98772, u24_add_g(98765, 7))
ASSERT(16702727, u24_add_n(16702650, 77))
ASSERT(98772, u24_add_n(98765, 7))
ASSERT(16702727, u24_add_nn(16702650, 77))
ASSERT(98772, u24_add_nn(98765, 7))
ASSERT(16702727, u24_add_l0(16702650, 77))
ASSERT(98772, u24_add_l0(98765, 7))
ASSERT(16702727, u24_add_l1(16702650, 77))
ASSERT(98772, u24_add_l1(98765, 7))
ASSERT(16702727, u24_add_p(16702650, 77))
ASSERT(98772, u24_add_p(98765, 7))
ASSERT(16702727, u24_add_pu(16702650, 77))
ASSERT(98772, u24_add_pu(98765, 7))
ASSERT(16702727, u24_add_pp(16702650, 77))
ASSERT(98772, u24_add_pp(98765, 7))
ASSERT(16702727, u24_add_u(16702650, 77))
ASSERT(98772, u24_add_u(98765, 7))
ASSERT(16702727, u24_add_un(16702650, 77))
ASSERT(98772, u24_add_un(98765, 7))
ASSERT(16702573, u24_sub_g(16702650, 77))
ASSERT(98758, u24_sub_g(98765, 7))
ASSERT(16702573, u24_sub_n(16702650, 77))
ASSERT(98758, u24_sub_n(98765, 7))
ASSERT(16702573, u24_sub_nn(16702650, 77))
ASSERT(98758, u24_sub_nn(98765, 7))
ASSERT(16702573, u24_sub_l0(16702650, 77))
ASSERT(98758, u24_sub_l0(98765, 7))
ASSERT(16702573, u24_sub_l1(16702650, 77))
ASSERT(98758, u24_sub_l1(98765, 7))
ASSERT(16702573, u24_sub_p(16702650, 77))
ASSERT(98758, u24_sub_p(98765, 7))
ASSERT(16702573, u24_sub_pu(16702650, 77))
ASSERT(98758, u24_sub_pu(98765, 7))
ASSERT(16702573, u24_sub_pp(16702650, 77))
ASSERT(98758, u24_sub_pp(98765, 7))
ASSERT(16702573, u24_sub_u(16702650, 77))
ASSERT(98758, u24_sub_u(98765, 7))
ASSERT(16702573, u24_sub_un(16702650, 77))
ASSERT(98758, u24_sub_un(98765, 7))
ASSERT(8, u24_and_g(16702650, 77))
ASSERT(5, u24_and_g(98765, 7))
ASSERT(8, u24_and_n(16702650, 77))
ASSERT(5, u24_and_n(98765, 7))
ASSERT(8, u24_and_nn(16702650, 77))
ASSERT(5, u24_and_nn(98765, 7))
ASSERT(8, u24_and_l0(16702650, 77))
ASSERT(5, u24_and_l0(98765, 7))
ASSERT(8, u24_and_l1(16702650, 77))
ASSERT(5, u24_and_l1(98765, 7))
ASSERT(8, u24_and_p(16702650, 77))
ASSERT(5, u24_and_p(98765, 7))
ASSERT(8, u24_and_pu(16702650, 77))
ASSERT(5, u24_and_pu(98765, 7))
ASSERT(8, u24_and_pp(16702650, 77))
ASSERT(5, u24_and_pp(98765, 7))
ASSERT(8, u24_and_u(16702650, 77))
ASSERT(5, u24_and_u(98765, 7))
ASSERT(8, u24_and_un(16702650, 77))
ASSERT(5, u24_and_un(98765, 7))
ASSERT(16702719, u24_or_g(16702650, 77))
ASSERT(98767, u24_or_g(98765, 7))
ASSERT(16702719, u24_or_n(16702650, 77))
ASSERT(98767, u24_or_n(98765, 7))
ASSERT(16702719, u24_or_nn(16702650, 77))
ASSERT(98767, u24_or_nn(98765, 7))
ASSERT(16702719, u24_or_l0(16702650, 77))
ASSERT(98767, u24_or_l0(98765, 7))
ASSERT(16702719, u24_or_l1(16702650, 77))
ASSERT(98767, u24_or_l1(98765, 7))
ASSERT(16702719, u24_or_p(16702650, 77))
ASSERT(98767, u24_or_p(98765, 7))
ASSERT(16702719, u24_or_pu(16702650, 77))
ASSERT(98767, u24_or_pu(98765, 7))
ASSERT(16702719, u24_or_pp(16702650, 77))
ASSERT(98767, u24_or_pp(98765, 7))
ASSERT(16702719, u24_or_u(16702650, 77))
ASSERT(98767, u24_or_u(98765, 7))
ASSERT(16702719, u24_or_un(16702650, 77))
ASSERT(98767, u24_or_un(98765, 7))
ASSERT(16702711, u24_xor_g(16702650, 77))
ASSERT(98762, u24_xor_g(98765, 7))
ASSERT(16702711, u24_xor_n(16702650, 77))
ASSERT(98762, u24_xor_n(98765, 7))
ASSERT(16702711, u24_xor_nn(16702650, 77))
ASSERT(98762, u24_xor_nn(98765, 7))
ASSERT(16702711, u24_xor_l0(16702650, 77))
ASSERT(98762, u24_xor_l0(98765, 7))
ASSERT(16702711, u24_xor_l1(16702650, 77))
ASSERT(98762, u24_xor_l1(98765, 7))
ASSERT(16702711, u24_xor_p(16702650, 77))
ASSERT(98762, u24_xor_p(98765, 7))
ASSERT(16702711, u24_xor_pu(16702650, 77))
ASSERT(98762, u24_xor_pu(98765, 7))
ASSERT(16702711, u24_xor_pp(16702650, 77))
ASSERT(98762, u24_xor_pp(98765, 7))
ASSERT(16702711, u24_xor_u(16702650, 77))
ASSERT(98762, u24_xor_u(98765, 7))
ASSERT(16702711, u24_xor_un(16702650, 77))
ASSERT(98762, u24_xor_un(98765, 7))
ASSERT(11035634, u24_mul_g(16702650, 77))
ASSERT(691355, u24_mul_g(98765, 7))
ASSERT(11035634, u24_mul_n(16702650, 77))
ASSERT(691355, u24_mul_n(98765, 7))
ASSERT(11035634, u24_mul_nn(16702650, 77))
ASSERT(691355, u24_mul_nn(98765, 7))
ASSERT(11035634, u24_mul_l0(16702650, 77))
ASSERT(691355, u24_mul_l0(98765, 7))
ASSERT(11035634, u24_mul_l1(16702650, 77))
ASSERT(691355, u24_mul_l1(98765, 7))
ASSERT(11035634, u24_mul_p(16702650, 77))
ASSERT(691355, u24_mul_p(98765, 7))
ASSERT(11035634, u24_mul_pu(16702650, 77))
ASSERT(691355, u24_mul_pu(98765, 7))
ASSERT(11035634, u24_mul_pp(16702650, 77))
ASSERT(691355, u24_mul_pp(98765, 7))
ASSERT(11035634, u24_mul_u(16702650, 77))
ASSERT(691355, u24_mul_u(98765, 7))
ASSERT(11035634, u24_mul_un(16702650, 77))
ASSERT(691355, u24_mul_un(98765, 7))
ASSERT(216917, u24_div_g(16702650, 77))
ASSERT(14109, u24_div_g(98765, 7))
ASSERT(216917, u24_div_n(16702650, 77))
ASSERT(14109, u24_div_n(98765, 7))
ASSERT(216917, u24_div_nn(16702650, 77))
ASSERT(14109, u24_div_nn(98765, 7))
ASSERT(216917, u24_div_l0(16702650, 77))
ASSERT(14109, u24_div_l0(98765, 7))
ASSERT(216917, u24_div_l1(16702650, 77))
ASSERT(14109, u24_div_l1(98765, 7))
ASSERT(216917, u24_div_p(16702650, 77))
ASSERT(14109, u24_div_p(98765, 7))
ASSERT(216917, u24_div_pu(16702650, 77))
ASSERT(14109, u24_div_pu(98765, 7))
ASSERT(216917, u24_div_pp(16702650, 77))
ASSERT(14109, u24_div_pp(98765, 7))
ASSERT(216917, u24_div_u(16702650, 77))
ASSERT(14109, u24_div_u(98765, 7))
ASSERT(216917, u24_div_un(16702650, 77))
ASSERT(14109, u24_div_un(98765, 7))
ASSERT(41, u24_mod_g(16702650, 77))
ASSERT(2, u24_mod_g(98765, 7))
ASSERT(41, u24_mod_n(16702650, 77))
ASSERT(2, u24_mod_n(98765, 7))
ASSERT(41, u24_mod_nn(16702650, 77))
ASSERT(2, u24_mod_nn(98765, 7))
ASSERT(41, u24_mod_l0(16702650, 77))
ASSERT(2, u24_mod_l0(98765, 7))
ASSERT(41, u24_mod_l1(16702650, 77))
ASSERT(2, u24_mod_l1(98765, 7))
ASSERT(41, u24_mod_p(16702650, 77))
ASSERT(2, u24_mod_p(98765, 7))
ASSERT(41, u24_mod_pu(16702650, 77))
ASSERT(2, u24_mod_pu(98765, 7))
ASSERT(41, u24_mod_pp(16702650, 77))
ASSERT(2, u24_mod_pp(98765, 7))
ASSERT(41, u24_mod_u(16702650, 77))
ASSERT(2, u24_mod_u(98765, 7))
ASSERT(41, u24_mod_un(16702650, 77))
ASSERT(2, u24_mod_un(98765, 7))
