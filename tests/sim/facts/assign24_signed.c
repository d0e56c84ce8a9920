/* Signed 24-bit compound assignments x op= y for + - & | ^ * / %,
   by frame and RAM variables: on banked and access-RAM globals, on locals at
   frame offset 0 and beyond and behind a pointer, with the value unused and
   used; remainders by negative divisors. */
short long g_s24;
#pragma udata access fast
near short long n_s24;
#pragma udata
/* Reads and writes through p, so p must point to a live 24-bit object. It returns nothing, which
   means a caller sees the sum only by rereading its own variable, as s24_add_pp does. */
void s24_ptr_add(short long *p, short long y) { *p += y; }
/* The right operand goes through the local a, so the addition combines a global with a frame
   variable. Returning g_s24 instead of the expression checks the stored result. With -123456 and
   77 the bytes are 0xFE1DC0 + 0x00004D = 0xFE1E0D, where the low byte carries into the middle one,
   giving -123379. */
short long s24_add_g(short long x, short long y) { short long a; a = y; g_s24 = x; g_s24 += a; return g_s24; }
short long s24_add_n(short long x, short long y) { short long a; a = y; n_s24 = x; n_s24 += a; return n_s24; }
/* Both operands are globals here, one in each kind of RAM. n_s24 is the right operand and must
   hold y before the addition; it is left unchanged, while g_s24 receives the sum. */
short long s24_add_nn(short long x, short long y) { n_s24 = y; g_s24 = x; g_s24 += n_s24; return g_s24; }
/* Neither global is touched: both operands and the result are locals, so the frame is the only
   storage under test. For 98765 and -300, 0x0181CD + 0xFFFED4 carries out of all three bytes; the
   last carry is dropped and 0x0180A1, or 98465, remains. */
short long s24_add_l0(short long x, short long y) { short long a, b; a = x; b = y; a += b; return a; }
/* pad is declared first to take up a byte of the frame, so that a and b lie further in than in
   s24_add_l0. Storing pad in n_s24 gives it a use, and also leaves that global at zero. */
short long s24_add_l1(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; a += b; n_s24 = pad; return a; }
/* The value is set and updated through q but read back by the global's own name, so a write
   through the pointer that misses g_s24 shows up as a wrong result. */
short long s24_add_p(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; *q += a; return g_s24; }
/* Returns the value of the assignment expression itself, not a fresh read of g_s24. It therefore
   tests what the operator yields through a pointer, where s24_add_p tests what it stores. */
short long s24_add_pu(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; return *q += a; }
/* Takes the address of a local, so the helper updates this function's frame from inside its own
   call. The final return has to pick up the changed a, not the x that was copied into it. */
short long s24_add_pp(short long x, short long y) { short long a; a = x; s24_ptr_add(&a, y); return a; }
/* r captures the value of the assignment, and the store to n_s24 comes before r is returned. The
   result must therefore survive an unrelated 24-bit write in between. */
short long s24_add_u(short long x, short long y) { short long a, r; a = y; g_s24 = x; r = (g_s24 += a); n_s24 = 0; return r; }
/* Same check of the yielded value as s24_add_u, but the target is n_s24 itself, so there is no
   clearing store afterwards; it would only overwrite the target. */
short long s24_add_un(short long x, short long y) { short long a, r; a = y; n_s24 = x; r = (n_s24 += a); return r; }
void s24_ptr_sub(short long *p, short long y) { *p -= y; }
/* Subtraction needs a borrow chain where addition needs a carry. For 98765 and -300, 0x0181CD -
   0xFFFED4 borrows in every byte and ends as 0x0182F9, which is 99065. */
short long s24_sub_g(short long x, short long y) { short long a; a = y; g_s24 = x; g_s24 -= a; return g_s24; }
short long s24_sub_n(short long x, short long y) { short long a; a = y; n_s24 = x; n_s24 -= a; return n_s24; }
/* Operand order matters from here on in a way it did not for addition: n_s24 must be the value
   taken away. Swapped operands would give 123533 instead of -123533 for the first pair. */
short long s24_sub_nn(short long x, short long y) { n_s24 = y; g_s24 = x; g_s24 -= n_s24; return g_s24; }
short long s24_sub_l0(short long x, short long y) { short long a, b; a = x; b = y; a -= b; return a; }
short long s24_sub_l1(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; a -= b; n_s24 = pad; return a; }
short long s24_sub_p(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; *q -= a; return g_s24; }
short long s24_sub_pu(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; return *q -= a; }
short long s24_sub_pp(short long x, short long y) { short long a; a = x; s24_ptr_sub(&a, y); return a; }
short long s24_sub_u(short long x, short long y) { short long a, r; a = y; g_s24 = x; r = (g_s24 -= a); n_s24 = 0; return r; }
short long s24_sub_un(short long x, short long y) { short long a, r; a = y; n_s24 = x; r = (n_s24 -= a); return r; }
void s24_ptr_and(short long *p, short long y) { *p &= y; }
/* Each byte is combined independently, with no carry. In -123456 & 77, the upper two bytes of 77
   are zero and clear 0xFE and 0x1D, while 0xC0 & 0x4D leaves 0x40, so the result is 64. */
short long s24_and_g(short long x, short long y) { short long a; a = y; g_s24 = x; g_s24 &= a; return g_s24; }
short long s24_and_n(short long x, short long y) { short long a; a = y; n_s24 = x; n_s24 &= a; return n_s24; }
short long s24_and_nn(short long x, short long y) { n_s24 = y; g_s24 = x; g_s24 &= n_s24; return g_s24; }
/* With a negative right operand the sign-extended upper bytes matter: 0x0181CD & 0xFFFED4 is
   0x0180C4, or 98500. Had -300 been widened with a zero top byte, the 0x01 at the top of the left
   operand would be lost. */
short long s24_and_l0(short long x, short long y) { short long a, b; a = x; b = y; a &= b; return a; }
short long s24_and_l1(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; a &= b; n_s24 = pad; return a; }
short long s24_and_p(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; *q &= a; return g_s24; }
short long s24_and_pu(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; return *q &= a; }
short long s24_and_pp(short long x, short long y) { short long a; a = x; s24_ptr_and(&a, y); return a; }
short long s24_and_u(short long x, short long y) { short long a, r; a = y; g_s24 = x; r = (g_s24 &= a); n_s24 = 0; return r; }
short long s24_and_un(short long x, short long y) { short long a, r; a = y; n_s24 = x; r = (n_s24 &= a); return r; }
void s24_ptr_or(short long *p, short long y) { *p |= y; }
/* For -123456 | 77 only the low byte changes, 0xC0 to 0xCD, so the value rises by 13 to -123443.
   The upper bytes of the target must come through untouched. */
short long s24_or_g(short long x, short long y) { short long a; a = y; g_s24 = x; g_s24 |= a; return g_s24; }
short long s24_or_n(short long x, short long y) { short long a; a = y; n_s24 = x; n_s24 |= a; return n_s24; }
short long s24_or_nn(short long x, short long y) { n_s24 = y; g_s24 = x; g_s24 |= n_s24; return g_s24; }
/* In 98765 | -300 the positive left operand turns negative, because the top byte of -300 is 0xFF.
   The bytes give 0xFFFFDD, which reads as -35. */
short long s24_or_l0(short long x, short long y) { short long a, b; a = x; b = y; a |= b; return a; }
short long s24_or_l1(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; a |= b; n_s24 = pad; return a; }
short long s24_or_p(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; *q |= a; return g_s24; }
short long s24_or_pu(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; return *q |= a; }
short long s24_or_pp(short long x, short long y) { short long a; a = x; s24_ptr_or(&a, y); return a; }
short long s24_or_u(short long x, short long y) { short long a, r; a = y; g_s24 = x; r = (g_s24 |= a); n_s24 = 0; return r; }
short long s24_or_un(short long x, short long y) { short long a, r; a = y; n_s24 = x; r = (n_s24 |= a); return r; }
void s24_ptr_xor(short long *p, short long y) { *p ^= y; }
/* For -123456 ^ 77 the low byte goes from 0xC0 to 0x8D and the rest stays, giving 0xFE1D8D, or
   -123507. */
short long s24_xor_g(short long x, short long y) { short long a; a = y; g_s24 = x; g_s24 ^= a; return g_s24; }
short long s24_xor_n(short long x, short long y) { short long a; a = y; n_s24 = x; n_s24 ^= a; return n_s24; }
short long s24_xor_nn(short long x, short long y) { n_s24 = y; g_s24 = x; g_s24 ^= n_s24; return g_s24; }
/* 98765 ^ -300 changes bits in all three bytes: 0x0181CD ^ 0xFFFED4 is 0xFE7F19, or -98535. A byte
   skipped in the update would show in the result. */
short long s24_xor_l0(short long x, short long y) { short long a, b; a = x; b = y; a ^= b; return a; }
short long s24_xor_l1(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; a ^= b; n_s24 = pad; return a; }
short long s24_xor_p(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; *q ^= a; return g_s24; }
short long s24_xor_pu(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; return *q ^= a; }
short long s24_xor_pp(short long x, short long y) { short long a; a = x; s24_ptr_xor(&a, y); return a; }
short long s24_xor_u(short long x, short long y) { short long a, r; a = y; g_s24 = x; r = (g_s24 ^= a); n_s24 = 0; return r; }
short long s24_xor_un(short long x, short long y) { short long a, r; a = y; n_s24 = x; r = (n_s24 ^= a); return r; }
/* The expected results are the low 24 bits of the full product read as signed, since both test
   products fall outside -8388608 to 8388607. */
void s24_ptr_mul(short long *p, short long y) { *p *= y; }
/* -123456 * 77 is -9506112, below the signed 24-bit range. Adding 16777216 once brings it to
   7271104, the positive value the assertion expects from a negative times a positive. */
short long s24_mul_g(short long x, short long y) { short long a; a = y; g_s24 = x; g_s24 *= a; return g_s24; }
short long s24_mul_n(short long x, short long y) { short long a; a = y; n_s24 = x; n_s24 *= a; return n_s24; }
short long s24_mul_nn(short long x, short long y) { n_s24 = y; g_s24 = x; g_s24 *= n_s24; return g_s24; }
/* 98765 * -300 is -29629500, which needs 16777216 added twice to come into range, giving 3924932. */
short long s24_mul_l0(short long x, short long y) { short long a, b; a = x; b = y; a *= b; return a; }
short long s24_mul_l1(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; a *= b; n_s24 = pad; return a; }
short long s24_mul_p(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; *q *= a; return g_s24; }
short long s24_mul_pu(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; return *q *= a; }
short long s24_mul_pp(short long x, short long y) { short long a; a = x; s24_ptr_mul(&a, y); return a; }
short long s24_mul_u(short long x, short long y) { short long a, r; a = y; g_s24 = x; r = (g_s24 *= a); n_s24 = 0; return r; }
short long s24_mul_un(short long x, short long y) { short long a, r; a = y; n_s24 = x; r = (n_s24 *= a); return r; }
/* y must not be zero; nothing here checks it, and the assertions pass only 77 and -300. */
void s24_ptr_div(short long *p, short long y) { *p /= y; }
/* The quotient is cut toward zero, not rounded down: -123456 / 77 is about -1603.3 and must give
   -1603, not -1604. */
short long s24_div_g(short long x, short long y) { short long a; a = y; g_s24 = x; g_s24 /= a; return g_s24; }
short long s24_div_n(short long x, short long y) { short long a; a = y; n_s24 = x; n_s24 /= a; return n_s24; }
/* The divisor is read from n_s24, so y has to be stored there first. Swapped operands would give 0
   for both test pairs, as each dividend is larger in magnitude than its divisor. */
short long s24_div_nn(short long x, short long y) { n_s24 = y; g_s24 = x; g_s24 /= n_s24; return g_s24; }
/* A negative divisor with a positive dividend gives a negative quotient: 98765 / -300 is cut from
   about -329.2 to -329. */
short long s24_div_l0(short long x, short long y) { short long a, b; a = x; b = y; a /= b; return a; }
short long s24_div_l1(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; a /= b; n_s24 = pad; return a; }
short long s24_div_p(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; *q /= a; return g_s24; }
short long s24_div_pu(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; return *q /= a; }
short long s24_div_pp(short long x, short long y) { short long a; a = x; s24_ptr_div(&a, y); return a; }
short long s24_div_u(short long x, short long y) { short long a, r; a = y; g_s24 = x; r = (g_s24 /= a); n_s24 = 0; return r; }
short long s24_div_un(short long x, short long y) { short long a, r; a = y; n_s24 = x; r = (n_s24 /= a); return r; }
/* As with division, y must be nonzero. The remainder left in *p satisfies x == (x / y) * y + x %
   y, so it has to agree with the truncated quotients expected from the division functions. */
void s24_ptr_mod(short long *p, short long y) { *p %= y; }
/* The remainder takes the sign of the dividend. -1603 * 77 is -123431, so -123456 leaves -25, not
   the 52 that rounding the quotient down would give. */
short long s24_mod_g(short long x, short long y) { short long a; a = y; g_s24 = x; g_s24 %= a; return g_s24; }
short long s24_mod_n(short long x, short long y) { short long a; a = y; n_s24 = x; n_s24 %= a; return n_s24; }
short long s24_mod_nn(short long x, short long y) { n_s24 = y; g_s24 = x; g_s24 %= n_s24; return g_s24; }
/* The sign of the divisor has no effect on the remainder: -329 * -300 is 98700, so 98765 % -300
   leaves 65, the same as with 300. */
short long s24_mod_l0(short long x, short long y) { short long a, b; a = x; b = y; a %= b; return a; }
short long s24_mod_l1(short long x, short long y) { unsigned char pad; short long a, b; pad = 0; a = x; b = y; a %= b; n_s24 = pad; return a; }
short long s24_mod_p(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; *q %= a; return g_s24; }
short long s24_mod_pu(short long x, short long y) { short long a, *q; a = y; q = &g_s24; *q = x; return *q %= a; }
short long s24_mod_pp(short long x, short long y) { short long a; a = x; s24_ptr_mod(&a, y); return a; }
/* The remainder is held in r while n_s24 is cleared, so a result kept only in storage shared with
   that write would be lost before the return. */
short long s24_mod_u(short long x, short long y) { short long a, r; a = y; g_s24 = x; r = (g_s24 %= a); n_s24 = 0; return r; }
short long s24_mod_un(short long x, short long y) { short long a, r; a = y; n_s24 = x; r = (n_s24 %= a); return r; }
/* The expected value comes first and the call second. Each function is run with a negative left
   operand and positive right one, then with the signs reversed. All ten variants of an operator
   share the same two expected values, so one variant failing alone points to its operand placement
   or use of the result, while all ten failing points to the arithmetic itself. Changing an input
   pair means working out its results again for every operator. */
ASSERT(-123379, s24_add_g(-123456, 77))
ASSERT(98465, s24_add_g(98765, -300))
ASSERT(-123379, s24_add_n(-123456, 77))
ASSERT(98465, s24_add_n(98765, -300))
ASSERT(-123379, s24_add_nn(-123456, 77))
ASSERT(98465, s24_add_nn(98765, -300))
ASSERT(-123379, s24_add_l0(-123456, 77))
ASSERT(98465, s24_add_l0(98765, -300))
ASSERT(-123379, s24_add_l1(-123456, 77))
ASSERT(98465, s24_add_l1(98765, -300))
ASSERT(-123379, s24_add_p(-123456, 77))
ASSERT(98465, s24_add_p(98765, -300))
ASSERT(-123379, s24_add_pu(-123456, 77))
ASSERT(98465, s24_add_pu(98765, -300))
ASSERT(-123379, s24_add_pp(-123456, 77))
ASSERT(98465, s24_add_pp(98765, -300))
ASSERT(-123379, s24_add_u(-123456, 77))
ASSERT(98465, s24_add_u(98765, -300))
ASSERT(-123379, s24_add_un(-123456, 77))
ASSERT(98465, s24_add_un(98765, -300))
ASSERT(-123533, s24_sub_g(-123456, 77))
ASSERT(99065, s24_sub_g(98765, -300))
ASSERT(-123533, s24_sub_n(-123456, 77))
ASSERT(99065, s24_sub_n(98765, -300))
ASSERT(-123533, s24_sub_nn(-123456, 77))
ASSERT(99065, s24_sub_nn(98765, -300))
ASSERT(-123533, s24_sub_l0(-123456, 77))
ASSERT(99065, s24_sub_l0(98765, -300))
ASSERT(-123533, s24_sub_l1(-123456, 77))
ASSERT(99065, s24_sub_l1(98765, -300))
ASSERT(-123533, s24_sub_p(-123456, 77))
ASSERT(99065, s24_sub_p(98765, -300))
ASSERT(-123533, s24_sub_pu(-123456, 77))
ASSERT(99065, s24_sub_pu(98765, -300))
ASSERT(-123533, s24_sub_pp(-123456, 77))
ASSERT(99065, s24_sub_pp(98765, -300))
ASSERT(-123533, s24_sub_u(-123456, 77))
ASSERT(99065, s24_sub_u(98765, -300))
ASSERT(-123533, s24_sub_un(-123456, 77))
ASSERT(99065, s24_sub_un(98765, -300))
ASSERT(64, s24_and_g(-123456, 77))
ASSERT(98500, s24_and_g(98765, -300))
ASSERT(64, s24_and_n(-123456, 77))
ASSERT(98500, s24_and_n(98765, -300))
ASSERT(64, s24_and_nn(-123456, 77))
ASSERT(98500, s24_and_nn(98765, -300))
ASSERT(64, s24_and_l0(-123456, 77))
ASSERT(98500, s24_and_l0(98765, -300))
ASSERT(64, s24_and_l1(-123456, 77))
ASSERT(98500, s24_and_l1(98765, -300))
ASSERT(64, s24_and_p(-123456, 77))
ASSERT(98500, s24_and_p(98765, -300))
ASSERT(64, s24_and_pu(-123456, 77))
ASSERT(98500, s24_and_pu(98765, -300))
ASSERT(64, s24_and_pp(-123456, 77))
ASSERT(98500, s24_and_pp(98765, -300))
ASSERT(64, s24_and_u(-123456, 77))
ASSERT(98500, s24_and_u(98765, -300))
ASSERT(64, s24_and_un(-123456, 77))
ASSERT(98500, s24_and_un(98765, -300))
ASSERT(-123443, s24_or_g(-123456, 77))
ASSERT(-35, s24_or_g(98765, -300))
ASSERT(-123443, s24_or_n(-123456, 77))
ASSERT(-35, s24_or_n(98765, -300))
ASSERT(-123443, s24_or_nn(-123456, 77))
ASSERT(-35, s24_or_nn(98765, -300))
ASSERT(-123443, s24_or_l0(-123456, 77))
ASSERT(-35, s24_or_l0(98765, -300))
ASSERT(-123443, s24_or_l1(-123456, 77))
ASSERT(-35, s24_or_l1(98765, -300))
ASSERT(-123443, s24_or_p(-123456, 77))
ASSERT(-35, s24_or_p(98765, -300))
ASSERT(-123443, s24_or_pu(-123456, 77))
ASSERT(-35, s24_or_pu(98765, -300))
ASSERT(-123443, s24_or_pp(-123456, 77))
ASSERT(-35, s24_or_pp(98765, -300))
ASSERT(-123443, s24_or_u(-123456, 77))
ASSERT(-35, s24_or_u(98765, -300))
ASSERT(-123443, s24_or_un(-123456, 77))
ASSERT(-35, s24_or_un(98765, -300))
ASSERT(-123507, s24_xor_g(-123456, 77))
ASSERT(-98535, s24_xor_g(98765, -300))
ASSERT(-123507, s24_xor_n(-123456, 77))
ASSERT(-98535, s24_xor_n(98765, -300))
ASSERT(-123507, s24_xor_nn(-123456, 77))
ASSERT(-98535, s24_xor_nn(98765, -300))
ASSERT(-123507, s24_xor_l0(-123456, 77))
ASSERT(-98535, s24_xor_l0(98765, -300))
ASSERT(-123507, s24_xor_l1(-123456, 77))
ASSERT(-98535, s24_xor_l1(98765, -300))
ASSERT(-123507, s24_xor_p(-123456, 77))
ASSERT(-98535, s24_xor_p(98765, -300))
ASSERT(-123507, s24_xor_pu(-123456, 77))
ASSERT(-98535, s24_xor_pu(98765, -300))
ASSERT(-123507, s24_xor_pp(-123456, 77))
ASSERT(-98535, s24_xor_pp(98765, -300))
ASSERT(-123507, s24_xor_u(-123456, 77))
ASSERT(-98535, s24_xor_u(98765, -300))
ASSERT(-123507, s24_xor_un(-123456, 77))
ASSERT(-98535, s24_xor_un(98765, -300))
ASSERT(7271104, s24_mul_g(-123456, 77))
ASSERT(3924932, s24_mul_g(98765, -300))
ASSERT(7271104, s24_mul_n(-123456, 77))
ASSERT(3924932, s24_mul_n(98765, -300))
ASSERT(7271104, s24_mul_nn(-123456, 77))
ASSERT(3924932, s24_mul_nn(98765, -300))
ASSERT(7271104, s24_mul_l0(-123456, 77))
ASSERT(3924932, s24_mul_l0(98765, -300))
ASSERT(7271104, s24_mul_l1(-123456, 77))
ASSERT(3924932, s24_mul_l1(98765, -300))
ASSERT(7271104, s24_mul_p(-123456, 77))
ASSERT(3924932, s24_mul_p(98765, -300))
ASSERT(7271104, s24_mul_pu(-123456, 77))
ASSERT(3924932, s24_mul_pu(98765, -300))
ASSERT(7271104, s24_mul_pp(-123456, 77))
ASSERT(3924932, s24_mul_pp(98765, -300))
ASSERT(7271104, s24_mul_u(-123456, 77))
ASSERT(3924932, s24_mul_u(98765, -300))
ASSERT(7271104, s24_mul_un(-123456, 77))
ASSERT(3924932, s24_mul_un(98765, -300))
ASSERT(-1603, s24_div_g(-123456, 77))
ASSERT(-329, s24_div_g(98765, -300))
ASSERT(-1603, s24_div_n(-123456, 77))
ASSERT(-329, s24_div_n(98765, -300))
ASSERT(-1603, s24_div_nn(-123456, 77))
ASSERT(-329, s24_div_nn(98765, -300))
ASSERT(-1603, s24_div_l0(-123456, 77))
ASSERT(-329, s24_div_l0(98765, -300))
ASSERT(-1603, s24_div_l1(-123456, 77))
ASSERT(-329, s24_div_l1(98765, -300))
ASSERT(-1603, s24_div_p(-123456, 77))
ASSERT(-329, s24_div_p(98765, -300))
ASSERT(-1603, s24_div_pu(-123456, 77))
ASSERT(-329, s24_div_pu(98765, -300))
ASSERT(-1603, s24_div_pp(-123456, 77))
ASSERT(-329, s24_div_pp(98765, -300))
ASSERT(-1603, s24_div_u(-123456, 77))
ASSERT(-329, s24_div_u(98765, -300))
ASSERT(-1603, s24_div_un(-123456, 77))
ASSERT(-329, s24_div_un(98765, -300))
ASSERT(-25, s24_mod_g(-123456, 77))
ASSERT(65, s24_mod_g(98765, -300))
ASSERT(-25, s24_mod_n(-123456, 77))
ASSERT(65, s24_mod_n(98765, -300))
ASSERT(-25, s24_mod_nn(-123456, 77))
ASSERT(65, s24_mod_nn(98765, -300))
ASSERT(-25, s24_mod_l0(-123456, 77))
ASSERT(65, s24_mod_l0(98765, -300))
ASSERT(-25, s24_mod_l1(-123456, 77))
ASSERT(65, s24_mod_l1(98765, -300))
ASSERT(-25, s24_mod_p(-123456, 77))
ASSERT(65, s24_mod_p(98765, -300))
ASSERT(-25, s24_mod_pu(-123456, 77))
ASSERT(65, s24_mod_pu(98765, -300))
ASSERT(-25, s24_mod_pp(-123456, 77))
ASSERT(65, s24_mod_pp(98765, -300))
ASSERT(-25, s24_mod_u(-123456, 77))
ASSERT(65, s24_mod_u(98765, -300))
ASSERT(-25, s24_mod_un(-123456, 77))
ASSERT(65, s24_mod_un(98765, -300))
