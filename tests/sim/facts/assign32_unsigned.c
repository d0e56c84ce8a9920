/* Unsigned 32-bit compound assignments x op= y for + - & | ^ * / %,
   by frame and RAM variables: on banked and access-RAM globals, on locals at
   frame offset 0 and beyond and behind a pointer, with the value unused and
   used; remainders by negative divisors. */
unsigned long g_u32;
#pragma udata access fast
near unsigned long n_u32;
#pragma udata
/* The helper sees nothing but an address, so it must load and store all four bytes through p. Its
   caller, u32_add_pp, passes the address of its own local. Each operator has a helper of this
   shape. */
void u32_ptr_add(unsigned long *p, unsigned long y) { *p += y; }
/* Copying y into a makes the right operand a local variable, while the target is a global. The
   result is then read back from g_u32, which checks the store. */
unsigned long u32_add_g(unsigned long x, unsigned long y) { unsigned long a; a = y; g_u32 = x; g_u32 += a; return g_u32; }
unsigned long u32_add_n(unsigned long x, unsigned long y) { unsigned long a; a = y; n_u32 = x; n_u32 += a; return n_u32; }
/* Both operands are globals here, one in access RAM and one outside it. n_u32 must receive y
   before the addition reads it; x and y are parameters, so filling one global cannot disturb the
   other input. */
unsigned long u32_add_nn(unsigned long x, unsigned long y) { n_u32 = y; g_u32 = x; g_u32 += n_u32; return g_u32; }
/* With no pad in front, the locals begin at the start of the frame, and the whole operation runs
   between two frame variables without touching a global. */
unsigned long u32_add_l0(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; a += b; return a; }
/* The one-byte pad shifts both longs along the frame compared with u32_add_l0. Storing it in n_u32
   at the end keeps it in use and leaves that global at 0. */
unsigned long u32_add_l1(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; a += b; n_u32 = pad; return a; }
/* q is set before the store of x because that store already goes through it. Reading g_u32 by name
   afterwards shows whether the pointer writes arrived. */
unsigned long u32_add_p(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; *q += a; return g_u32; }
/* This returns the value of the assignment itself in place of a later read of g_u32, so it checks
   the result handed on by the operator. */
unsigned long u32_add_pu(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; return *q += a; }
/* The address of a is passed on, so a needs a real place in memory, and the return must read it
   again after the call to see what the helper wrote. */
unsigned long u32_add_pp(unsigned long x, unsigned long y) { unsigned long a; a = x; u32_ptr_add(&a, y); return a; }
/* The result is saved in r before n_u32 is cleared, so the returned value has to outlive a later
   store to another variable. g_u32 still holds the same sum. */
unsigned long u32_add_u(unsigned long x, unsigned long y) { unsigned long a, r; a = y; g_u32 = x; r = (g_u32 += a); n_u32 = 0; return r; }
/* The target is now n_u32 itself, so there is no closing store to it: the global keeps the sum and
   r carries a copy to the return. */
unsigned long u32_add_un(unsigned long x, unsigned long y) { unsigned long a, r; a = y; n_u32 = x; r = (n_u32 += a); return r; }
/* Subtraction is not commutative: the target is the left operand and y is taken away from it. For
   987654 - 7 the low byte 0x06 is too small, so a borrow turns 0x0F1206 into 0x0F11FF, or 987647. */
void u32_ptr_sub(unsigned long *p, unsigned long y) { *p -= y; }
unsigned long u32_sub_g(unsigned long x, unsigned long y) { unsigned long a; a = y; g_u32 = x; g_u32 -= a; return g_u32; }
unsigned long u32_sub_n(unsigned long x, unsigned long y) { unsigned long a; a = y; n_u32 = x; n_u32 -= a; return n_u32; }
/* The left operand is the global outside access RAM. Exchanging the two would give 7 - 987654,
   which wraps to a huge unsigned number instead of 987647. */
unsigned long u32_sub_nn(unsigned long x, unsigned long y) { n_u32 = y; g_u32 = x; g_u32 -= n_u32; return g_u32; }
unsigned long u32_sub_l0(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; a -= b; return a; }
unsigned long u32_sub_l1(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; a -= b; n_u32 = pad; return a; }
unsigned long u32_sub_p(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; *q -= a; return g_u32; }
unsigned long u32_sub_pu(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; return *q -= a; }
unsigned long u32_sub_pp(unsigned long x, unsigned long y) { unsigned long a; a = x; u32_ptr_sub(&a, y); return a; }
/* The difference is held in r while n_u32 is cleared, and the return does not read g_u32 again. */
unsigned long u32_sub_u(unsigned long x, unsigned long y) { unsigned long a, r; a = y; g_u32 = x; r = (g_u32 -= a); n_u32 = 0; return r; }
unsigned long u32_sub_un(unsigned long x, unsigned long y) { unsigned long a, r; a = y; n_u32 = x; r = (n_u32 -= a); return r; }
/* Both values of y used in the checks fit in one byte, so the upper three bytes of the target must
   come out as zero. In the low byte, 0x98 & 0x4D leaves 0x08. */
void u32_ptr_and(unsigned long *p, unsigned long y) { *p &= y; }
unsigned long u32_and_g(unsigned long x, unsigned long y) { unsigned long a; a = y; g_u32 = x; g_u32 &= a; return g_u32; }
unsigned long u32_and_n(unsigned long x, unsigned long y) { unsigned long a; a = y; n_u32 = x; n_u32 &= a; return n_u32; }
/* The mask is read from n_u32, which the operation leaves unchanged, so it still holds y on
   return. */
unsigned long u32_and_nn(unsigned long x, unsigned long y) { n_u32 = y; g_u32 = x; g_u32 &= n_u32; return g_u32; }
unsigned long u32_and_l0(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; a &= b; return a; }
unsigned long u32_and_l1(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; a &= b; n_u32 = pad; return a; }
unsigned long u32_and_p(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; *q &= a; return g_u32; }
unsigned long u32_and_pu(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; return *q &= a; }
/* Since y is handed to the helper by value, only the local a changes; the copy of y in this
   function stays as it was. */
unsigned long u32_and_pp(unsigned long x, unsigned long y) { unsigned long a; a = x; u32_ptr_and(&a, y); return a; }
unsigned long u32_and_u(unsigned long x, unsigned long y) { unsigned long a, r; a = y; g_u32 = x; r = (g_u32 &= a); n_u32 = 0; return r; }
unsigned long u32_and_un(unsigned long x, unsigned long y) { unsigned long a, r; a = y; n_u32 = x; r = (n_u32 &= a); return r; }
/* With a one-byte y the upper three bytes must pass through unchanged. The low byte 0x98 | 0x4D is
   0xDD, so 0xFEDCBA98 becomes 0xFEDCBADD. */
void u32_ptr_or(unsigned long *p, unsigned long y) { *p |= y; }
unsigned long u32_or_g(unsigned long x, unsigned long y) { unsigned long a; a = y; g_u32 = x; g_u32 |= a; return g_u32; }
unsigned long u32_or_n(unsigned long x, unsigned long y) { unsigned long a; a = y; n_u32 = x; n_u32 |= a; return n_u32; }
unsigned long u32_or_nn(unsigned long x, unsigned long y) { n_u32 = y; g_u32 = x; g_u32 |= n_u32; return g_u32; }
unsigned long u32_or_l0(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; a |= b; return a; }
/* The copy of pad to n_u32 comes after the operation and before the return, so the result in a
   must not be disturbed by widening a byte to a long. */
unsigned long u32_or_l1(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; a |= b; n_u32 = pad; return a; }
unsigned long u32_or_p(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; *q |= a; return g_u32; }
unsigned long u32_or_pu(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; return *q |= a; }
unsigned long u32_or_pp(unsigned long x, unsigned long y) { unsigned long a; a = x; u32_ptr_or(&a, y); return a; }
unsigned long u32_or_u(unsigned long x, unsigned long y) { unsigned long a, r; a = y; g_u32 = x; r = (g_u32 |= a); n_u32 = 0; return r; }
unsigned long u32_or_un(unsigned long x, unsigned long y) { unsigned long a, r; a = y; n_u32 = x; r = (n_u32 |= a); return r; }
/* Bits set in both operands drop out, unlike with |: 0x98 ^ 0x4D is 0xD5, without the shared bit
   0x08. For 987654 and 7, 0x06 ^ 0x07 leaves 0x01, so the result is 987649. */
void u32_ptr_xor(unsigned long *p, unsigned long y) { *p ^= y; }
unsigned long u32_xor_g(unsigned long x, unsigned long y) { unsigned long a; a = y; g_u32 = x; g_u32 ^= a; return g_u32; }
unsigned long u32_xor_n(unsigned long x, unsigned long y) { unsigned long a; a = y; n_u32 = x; n_u32 ^= a; return n_u32; }
unsigned long u32_xor_nn(unsigned long x, unsigned long y) { n_u32 = y; g_u32 = x; g_u32 ^= n_u32; return g_u32; }
unsigned long u32_xor_l0(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; a ^= b; return a; }
unsigned long u32_xor_l1(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; a ^= b; n_u32 = pad; return a; }
unsigned long u32_xor_p(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; *q ^= a; return g_u32; }
/* The update happens exactly once, inside the return expression. That matters for ^, because
   applying y a second time would bring back x. */
unsigned long u32_xor_pu(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; return *q ^= a; }
unsigned long u32_xor_pp(unsigned long x, unsigned long y) { unsigned long a; a = x; u32_ptr_xor(&a, y); return a; }
unsigned long u32_xor_u(unsigned long x, unsigned long y) { unsigned long a, r; a = y; g_u32 = x; r = (g_u32 ^= a); n_u32 = 0; return r; }
unsigned long u32_xor_un(unsigned long x, unsigned long y) { unsigned long a, r; a = y; n_u32 = x; r = (n_u32 ^= a); return r; }
/* The product is kept modulo 2 to the power 32, as C requires for unsigned longs. 4275878552 * 77
   is 329242648504, and its low 32 bits are 2825134008, listed in the checks as -1469833288. */
void u32_ptr_mul(unsigned long *p, unsigned long y) { *p *= y; }
unsigned long u32_mul_g(unsigned long x, unsigned long y) { unsigned long a; a = y; g_u32 = x; g_u32 *= a; return g_u32; }
unsigned long u32_mul_n(unsigned long x, unsigned long y) { unsigned long a; a = y; n_u32 = x; n_u32 *= a; return n_u32; }
/* Both factors are read from globals, but the product goes to g_u32 alone, and n_u32 keeps y. */
unsigned long u32_mul_nn(unsigned long x, unsigned long y) { n_u32 = y; g_u32 = x; g_u32 *= n_u32; return g_u32; }
unsigned long u32_mul_l0(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; a *= b; return a; }
unsigned long u32_mul_l1(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; a *= b; n_u32 = pad; return a; }
unsigned long u32_mul_p(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; *q *= a; return g_u32; }
unsigned long u32_mul_pu(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; return *q *= a; }
unsigned long u32_mul_pp(unsigned long x, unsigned long y) { unsigned long a; a = x; u32_ptr_mul(&a, y); return a; }
/* The full 32-bit product must stay in r across the clearing of n_u32. For 987654 * 7 that is
   6913578, which fits without wrapping. */
unsigned long u32_mul_u(unsigned long x, unsigned long y) { unsigned long a, r; a = y; g_u32 = x; r = (g_u32 *= a); n_u32 = 0; return r; }
unsigned long u32_mul_un(unsigned long x, unsigned long y) { unsigned long a, r; a = y; n_u32 = x; r = (n_u32 *= a); return r; }
/* y must not be zero. The division has to be unsigned: 4275878552 / 77 is 55530890, but the same
   bits taken as the signed value -19088744 would give -247905. */
void u32_ptr_div(unsigned long *p, unsigned long y) { *p /= y; }
unsigned long u32_div_g(unsigned long x, unsigned long y) { unsigned long a; a = y; g_u32 = x; g_u32 /= a; return g_u32; }
unsigned long u32_div_n(unsigned long x, unsigned long y) { unsigned long a; a = y; n_u32 = x; n_u32 /= a; return n_u32; }
/* The order of the operands matters: g_u32 is the dividend and n_u32 the divisor. The other way
   round, 7 / 987654 would be 0 and not 141093. */
unsigned long u32_div_nn(unsigned long x, unsigned long y) { n_u32 = y; g_u32 = x; g_u32 /= n_u32; return g_u32; }
unsigned long u32_div_l0(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; a /= b; return a; }
unsigned long u32_div_l1(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; a /= b; n_u32 = pad; return a; }
unsigned long u32_div_p(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; *q /= a; return g_u32; }
/* The quotient is returned straight from the assignment, and g_u32 holds it as well; the dividend
   stored there is overwritten. */
unsigned long u32_div_pu(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; return *q /= a; }
unsigned long u32_div_pp(unsigned long x, unsigned long y) { unsigned long a; a = x; u32_ptr_div(&a, y); return a; }
unsigned long u32_div_u(unsigned long x, unsigned long y) { unsigned long a, r; a = y; g_u32 = x; r = (g_u32 /= a); n_u32 = 0; return r; }
unsigned long u32_div_un(unsigned long x, unsigned long y) { unsigned long a, r; a = y; n_u32 = x; r = (n_u32 /= a); return r; }
/* The remainder belongs to the quotient from u32_ptr_div: 55530890 * 77 + 22 = 4275878552. A
   signed reading of the dividend would leave -59. As with division, y must not be zero. */
void u32_ptr_mod(unsigned long *p, unsigned long y) { *p %= y; }
unsigned long u32_mod_g(unsigned long x, unsigned long y) { unsigned long a; a = y; g_u32 = x; g_u32 %= a; return g_u32; }
unsigned long u32_mod_n(unsigned long x, unsigned long y) { unsigned long a; a = y; n_u32 = x; n_u32 %= a; return n_u32; }
/* A remainder is smaller than its divisor, so swapped operands would show at once: 7 % 987654 is
   7, while the expected 987654 % 7 is 3. */
unsigned long u32_mod_nn(unsigned long x, unsigned long y) { n_u32 = y; g_u32 = x; g_u32 %= n_u32; return g_u32; }
unsigned long u32_mod_l0(unsigned long x, unsigned long y) { unsigned long a, b; a = x; b = y; a %= b; return a; }
unsigned long u32_mod_l1(unsigned long x, unsigned long y) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = y; a %= b; n_u32 = pad; return a; }
unsigned long u32_mod_p(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; *q %= a; return g_u32; }
unsigned long u32_mod_pu(unsigned long x, unsigned long y) { unsigned long a, *q; a = y; q = &g_u32; *q = x; return *q %= a; }
unsigned long u32_mod_pp(unsigned long x, unsigned long y) { unsigned long a; a = x; u32_ptr_mod(&a, y); return a; }
unsigned long u32_mod_u(unsigned long x, unsigned long y) { unsigned long a, r; a = y; g_u32 = x; r = (g_u32 %= a); n_u32 = 0; return r; }
/* The remainder replaces the dividend in n_u32 and is copied to r, so both hold the same number on
   return. */
unsigned long u32_mod_un(unsigned long x, unsigned long y) { unsigned long a, r; a = y; n_u32 = x; r = (n_u32 %= a); return r; }
/* Expected values with the top bit set are written as negative numbers with the same 32 bits:
   4275878552 + 77 = 4275878629, and subtracting 4294967296 gives -19088667. All ten functions of
   an operator share one pair of expected values. The first input has its top bit set, which tells
   unsigned from signed division; the second is small enough that none of its results wrap. */
ASSERT(-19088667, u32_add_g(4275878552, 77))
ASSERT(987661, u32_add_g(987654, 7))
ASSERT(-19088667, u32_add_n(4275878552, 77))
ASSERT(987661, u32_add_n(987654, 7))
ASSERT(-19088667, u32_add_nn(4275878552, 77))
ASSERT(987661, u32_add_nn(987654, 7))
ASSERT(-19088667, u32_add_l0(4275878552, 77))
ASSERT(987661, u32_add_l0(987654, 7))
ASSERT(-19088667, u32_add_l1(4275878552, 77))
ASSERT(987661, u32_add_l1(987654, 7))
ASSERT(-19088667, u32_add_p(4275878552, 77))
ASSERT(987661, u32_add_p(987654, 7))
ASSERT(-19088667, u32_add_pu(4275878552, 77))
ASSERT(987661, u32_add_pu(987654, 7))
ASSERT(-19088667, u32_add_pp(4275878552, 77))
ASSERT(987661, u32_add_pp(987654, 7))
ASSERT(-19088667, u32_add_u(4275878552, 77))
ASSERT(987661, u32_add_u(987654, 7))
ASSERT(-19088667, u32_add_un(4275878552, 77))
ASSERT(987661, u32_add_un(987654, 7))
ASSERT(-19088821, u32_sub_g(4275878552, 77))
ASSERT(987647, u32_sub_g(987654, 7))
ASSERT(-19088821, u32_sub_n(4275878552, 77))
ASSERT(987647, u32_sub_n(987654, 7))
ASSERT(-19088821, u32_sub_nn(4275878552, 77))
ASSERT(987647, u32_sub_nn(987654, 7))
ASSERT(-19088821, u32_sub_l0(4275878552, 77))
ASSERT(987647, u32_sub_l0(987654, 7))
ASSERT(-19088821, u32_sub_l1(4275878552, 77))
ASSERT(987647, u32_sub_l1(987654, 7))
ASSERT(-19088821, u32_sub_p(4275878552, 77))
ASSERT(987647, u32_sub_p(987654, 7))
ASSERT(-19088821, u32_sub_pu(4275878552, 77))
ASSERT(987647, u32_sub_pu(987654, 7))
ASSERT(-19088821, u32_sub_pp(4275878552, 77))
ASSERT(987647, u32_sub_pp(987654, 7))
ASSERT(-19088821, u32_sub_u(4275878552, 77))
ASSERT(987647, u32_sub_u(987654, 7))
ASSERT(-19088821, u32_sub_un(4275878552, 77))
ASSERT(987647, u32_sub_un(987654, 7))
ASSERT(8, u32_and_g(4275878552, 77))
ASSERT(6, u32_and_g(987654, 7))
ASSERT(8, u32_and_n(4275878552, 77))
ASSERT(6, u32_and_n(987654, 7))
ASSERT(8, u32_and_nn(4275878552, 77))
ASSERT(6, u32_and_nn(987654, 7))
ASSERT(8, u32_and_l0(4275878552, 77))
ASSERT(6, u32_and_l0(987654, 7))
ASSERT(8, u32_and_l1(4275878552, 77))
ASSERT(6, u32_and_l1(987654, 7))
ASSERT(8, u32_and_p(4275878552, 77))
ASSERT(6, u32_and_p(987654, 7))
ASSERT(8, u32_and_pu(4275878552, 77))
ASSERT(6, u32_and_pu(987654, 7))
ASSERT(8, u32_and_pp(4275878552, 77))
ASSERT(6, u32_and_pp(987654, 7))
ASSERT(8, u32_and_u(4275878552, 77))
ASSERT(6, u32_and_u(987654, 7))
ASSERT(8, u32_and_un(4275878552, 77))
ASSERT(6, u32_and_un(987654, 7))
ASSERT(-19088675, u32_or_g(4275878552, 77))
ASSERT(987655, u32_or_g(987654, 7))
ASSERT(-19088675, u32_or_n(4275878552, 77))
ASSERT(987655, u32_or_n(987654, 7))
ASSERT(-19088675, u32_or_nn(4275878552, 77))
ASSERT(987655, u32_or_nn(987654, 7))
ASSERT(-19088675, u32_or_l0(4275878552, 77))
ASSERT(987655, u32_or_l0(987654, 7))
ASSERT(-19088675, u32_or_l1(4275878552, 77))
ASSERT(987655, u32_or_l1(987654, 7))
ASSERT(-19088675, u32_or_p(4275878552, 77))
ASSERT(987655, u32_or_p(987654, 7))
ASSERT(-19088675, u32_or_pu(4275878552, 77))
ASSERT(987655, u32_or_pu(987654, 7))
ASSERT(-19088675, u32_or_pp(4275878552, 77))
ASSERT(987655, u32_or_pp(987654, 7))
ASSERT(-19088675, u32_or_u(4275878552, 77))
ASSERT(987655, u32_or_u(987654, 7))
ASSERT(-19088675, u32_or_un(4275878552, 77))
ASSERT(987655, u32_or_un(987654, 7))
ASSERT(-19088683, u32_xor_g(4275878552, 77))
ASSERT(987649, u32_xor_g(987654, 7))
ASSERT(-19088683, u32_xor_n(4275878552, 77))
ASSERT(987649, u32_xor_n(987654, 7))
ASSERT(-19088683, u32_xor_nn(4275878552, 77))
ASSERT(987649, u32_xor_nn(987654, 7))
ASSERT(-19088683, u32_xor_l0(4275878552, 77))
ASSERT(987649, u32_xor_l0(987654, 7))
ASSERT(-19088683, u32_xor_l1(4275878552, 77))
ASSERT(987649, u32_xor_l1(987654, 7))
ASSERT(-19088683, u32_xor_p(4275878552, 77))
ASSERT(987649, u32_xor_p(987654, 7))
ASSERT(-19088683, u32_xor_pu(4275878552, 77))
ASSERT(987649, u32_xor_pu(987654, 7))
ASSERT(-19088683, u32_xor_pp(4275878552, 77))
ASSERT(987649, u32_xor_pp(987654, 7))
ASSERT(-19088683, u32_xor_u(4275878552, 77))
ASSERT(987649, u32_xor_u(987654, 7))
ASSERT(-19088683, u32_xor_un(4275878552, 77))
ASSERT(987649, u32_xor_un(987654, 7))
ASSERT(-1469833288, u32_mul_g(4275878552, 77))
ASSERT(6913578, u32_mul_g(987654, 7))
ASSERT(-1469833288, u32_mul_n(4275878552, 77))
ASSERT(6913578, u32_mul_n(987654, 7))
ASSERT(-1469833288, u32_mul_nn(4275878552, 77))
ASSERT(6913578, u32_mul_nn(987654, 7))
ASSERT(-1469833288, u32_mul_l0(4275878552, 77))
ASSERT(6913578, u32_mul_l0(987654, 7))
ASSERT(-1469833288, u32_mul_l1(4275878552, 77))
ASSERT(6913578, u32_mul_l1(987654, 7))
ASSERT(-1469833288, u32_mul_p(4275878552, 77))
ASSERT(6913578, u32_mul_p(987654, 7))
ASSERT(-1469833288, u32_mul_pu(4275878552, 77))
ASSERT(6913578, u32_mul_pu(987654, 7))
ASSERT(-1469833288, u32_mul_pp(4275878552, 77))
ASSERT(6913578, u32_mul_pp(987654, 7))
ASSERT(-1469833288, u32_mul_u(4275878552, 77))
ASSERT(6913578, u32_mul_u(987654, 7))
ASSERT(-1469833288, u32_mul_un(4275878552, 77))
ASSERT(6913578, u32_mul_un(987654, 7))
ASSERT(55530890, u32_div_g(4275878552, 77))
ASSERT(141093, u32_div_g(987654, 7))
ASSERT(55530890, u32_div_n(4275878552, 77))
ASSERT(141093, u32_div_n(987654, 7))
ASSERT(55530890, u32_div_nn(4275878552, 77))
ASSERT(141093, u32_div_nn(987654, 7))
ASSERT(55530890, u32_div_l0(4275878552, 77))
ASSERT(141093, u32_div_l0(987654, 7))
ASSERT(55530890, u32_div_l1(4275878552, 77))
ASSERT(141093, u32_div_l1(987654, 7))
ASSERT(55530890, u32_div_p(4275878552, 77))
ASSERT(141093, u32_div_p(987654, 7))
ASSERT(55530890, u32_div_pu(4275878552, 77))
ASSERT(141093, u32_div_pu(987654, 7))
ASSERT(55530890, u32_div_pp(4275878552, 77))
ASSERT(141093, u32_div_pp(987654, 7))
ASSERT(55530890, u32_div_u(4275878552, 77))
ASSERT(141093, u32_div_u(987654, 7))
ASSERT(55530890, u32_div_un(4275878552, 77))
ASSERT(141093, u32_div_un(987654, 7))
ASSERT(22, u32_mod_g(4275878552, 77))
ASSERT(3, u32_mod_g(987654, 7))
ASSERT(22, u32_mod_n(4275878552, 77))
ASSERT(3, u32_mod_n(987654, 7))
ASSERT(22, u32_mod_nn(4275878552, 77))
ASSERT(3, u32_mod_nn(987654, 7))
ASSERT(22, u32_mod_l0(4275878552, 77))
ASSERT(3, u32_mod_l0(987654, 7))
ASSERT(22, u32_mod_l1(4275878552, 77))
ASSERT(3, u32_mod_l1(987654, 7))
ASSERT(22, u32_mod_p(4275878552, 77))
ASSERT(3, u32_mod_p(987654, 7))
ASSERT(22, u32_mod_pu(4275878552, 77))
ASSERT(3, u32_mod_pu(987654, 7))
ASSERT(22, u32_mod_pp(4275878552, 77))
ASSERT(3, u32_mod_pp(987654, 7))
ASSERT(22, u32_mod_u(4275878552, 77))
ASSERT(3, u32_mod_u(987654, 7))
ASSERT(22, u32_mod_un(4275878552, 77))
ASSERT(3, u32_mod_un(987654, 7))
