/* Unsigned 24-bit compound assignments x op= y for + - & | ^ whose right operand
   is a product, quotient or remainder that the routine leaves in the
   math-library bytes: into banked and access-RAM globals, a local and
   a variable behind a pointer, with the value unused and used. */
unsigned short long g_u24, a_u24, b_u24;
#pragma udata access fast
near unsigned short long n_u24;
#pragma udata
/* Stores y and z in globals so that the operands come from static memory, then loads x into the
   target, whose old value the += needs. Example: 300001 * 7 = 2100007, and 12345678 + 2100007 =
   14445685. In bytes, 0xBC614E + 0x200B27 = 0xDC6C75 with no carry between bytes. */
unsigned short long u24_add_mul_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 += a_u24 * b_u24; return g_u24; }
/* The product wraps modulo 16777216, as unsigned arithmetic in a 24-bit type does. In the second
   case 16000000 * 3000 = 48000000000, which leaves 385024 (0x05E000), and 8388611 + 385024 =
   8773635. Only the low 24 bits of the product can affect the answer. */
unsigned short long u24_add_mul_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 += a_u24 * b_u24; return n_u24; }
/* The inner block is there for the declaration of v, which C89 wouldn't accept after the two
   operand stores. The sum exists only in v until it is returned, so neither global target changes. */
unsigned short long u24_add_mul_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v += a_u24 * b_u24; return v; } }
/* The sum is written through q and read back as g_u24, which checks the address as well as the
   arithmetic. q must be given its address before x is stored through it. */
unsigned short long u24_add_mul_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q += a_u24 * b_u24; } return g_u24; }
/* The result is the value of the assignment expression, that is, n_u24 after the store, converted
   to its own unsigned type. It must equal what the _n form gets by reading the variable in a
   second statement. */
unsigned short long u24_add_mul_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 += a_u24 * b_u24; }
/* Does for the banked g_u24 what the _u form does for the access-RAM variable; the store still
   takes place even though the value is also returned. */
unsigned short long u24_add_mul_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 += a_u24 * b_u24; }
/* 300001 / 7 = 42857 with the fraction dropped, and 12345678 + 42857 = 12388535. The middle bytes
   0x61 + 0xA7 overflow, so the top byte rises from 0xBC to 0xBD although the quotient's own top
   byte is 0. z must be nonzero, since nothing here guards the division. */
unsigned short long u24_add_div_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 += a_u24 / b_u24; return g_u24; }
/* The dividend 16000000 is 0xF42400, with the top bit set, so the division has to be unsigned: the
   quotient is 5333 and the sum 8393944. Read as signed, the same bytes would mean -777216 and the
   quotient would be -259. */
unsigned short long u24_add_div_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 += a_u24 / b_u24; return n_u24; }
unsigned short long u24_add_div_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v += a_u24 / b_u24; return v; } }
/* Storing x through q overwrites g_u24 only, so the dividend and divisor loaded just before are
   still intact when the division reads them. */
unsigned short long u24_add_div_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q += a_u24 / b_u24; } return g_u24; }
/* Both the division and the read of the old n_u24 happen inside the return expression, so the
   three stores before it must be complete by then. */
unsigned short long u24_add_div_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 += a_u24 / b_u24; }
unsigned short long u24_add_div_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 += a_u24 / b_u24; }
/* 300001 = 7 * 42857 + 2, so 2 is added and 12345678 becomes 12345680. An unsigned remainder lies
   between 0 and the divisor minus 1; z must not be 0. */
unsigned short long u24_add_mod_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 += a_u24 % b_u24; return g_u24; }
/* 16000000 - 5333 * 3000 = 1000, so the second answer is 8389611. With the dividend taken as
   signed, the remainder would be -216, so this case also tells unsigned from signed handling. */
unsigned short long u24_add_mod_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 += a_u24 % b_u24; return n_u24; }
unsigned short long u24_add_mod_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v += a_u24 % b_u24; return v; } }
unsigned short long u24_add_mod_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q += a_u24 % b_u24; } return g_u24; }
unsigned short long u24_add_mod_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 += a_u24 % b_u24; }
unsigned short long u24_add_mod_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 += a_u24 % b_u24; }
/* The target is the minuend: 12345678 - 2100007 = 10245671. In bytes, 0xBC614E - 0x200B27 =
   0x9C5627, with no borrow between them. */
unsigned short long u24_sub_mul_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 -= a_u24 * b_u24; return g_u24; }
/* The second case subtracts the wrapped product 0x05E000. The middle bytes 0x00 - 0xE0 borrow from
   the top one, so 0x800003 becomes 0x7A2003, which is 8003587. Without that borrow the answer
   would be 65536 too high. */
unsigned short long u24_sub_mul_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 -= a_u24 * b_u24; return n_u24; }
/* The minuend waits in v while the product is formed, so the multiplication must not disturb it. */
unsigned short long u24_sub_mul_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v -= a_u24 * b_u24; return v; } }
/* q is needed again after the product is ready, once to read the minuend and once to store the
   difference, so it has to keep its value across the multiplication. */
unsigned short long u24_sub_mul_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q -= a_u24 * b_u24; } return g_u24; }
unsigned short long u24_sub_mul_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 -= a_u24 * b_u24; }
unsigned short long u24_sub_mul_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 -= a_u24 * b_u24; }
/* 12345678 - 42857 = 12302821. The quotient is 0x00A769, and borrows run through both lower bytes
   into the top one, which falls from 0xBC to 0xBB even though the quotient's top byte is 0. */
unsigned short long u24_sub_div_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 -= a_u24 / b_u24; return g_u24; }
/* In the second case 0x800003 - 0x0014D5 = 0x7FEB2E, which is 8383278. The borrow crosses the
   middle byte, which is 0 in x, and clears the top bit of the result. */
unsigned short long u24_sub_div_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 -= a_u24 / b_u24; return n_u24; }
unsigned short long u24_sub_div_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v -= a_u24 / b_u24; return v; } }
unsigned short long u24_sub_div_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q -= a_u24 / b_u24; } return g_u24; }
/* Returns the difference after it has been stored in n_u24, 12302821 in the first case, rather
   than the quotient 42857 that was subtracted. */
unsigned short long u24_sub_div_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 -= a_u24 / b_u24; }
unsigned short long u24_sub_div_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 -= a_u24 / b_u24; }
/* Subtracting the remainder 2 changes only the low byte, 0x4E to 0x4C, and gives 12345676. */
unsigned short long u24_sub_mod_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 -= a_u24 % b_u24; return g_u24; }
/* The remainder 1000 is 0x0003E8, and 8388611 - 1000 = 8387611. The low bytes 0x03 - 0xE8 borrow,
   the middle ones borrow in turn, and the top byte drops from 0x80 to 0x7F. */
unsigned short long u24_sub_mod_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 -= a_u24 % b_u24; return n_u24; }
unsigned short long u24_sub_mod_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v -= a_u24 % b_u24; return v; } }
/* In the second case all three bytes of g_u24 change, from 0x800003 to 0x7FFC1B, so the store
   through q has to cover the full width of the target. */
unsigned short long u24_sub_mod_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q -= a_u24 % b_u24; } return g_u24; }
unsigned short long u24_sub_mod_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 -= a_u24 % b_u24; }
unsigned short long u24_sub_mod_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 -= a_u24 % b_u24; }
/* 0xBC614E & 0x200B27 = 0x200106, which is 2097414. With no carries between bytes, a wrong byte in
   the answer can be traced to the same byte of the target or the product. */
unsigned short long u24_and_mul_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 &= a_u24 * b_u24; return g_u24; }
/* The wrapped product 0x05E000 shares no set bit with 0x800003, so the second answer is 0. The
   stored target must end up with its top and low bytes cleared. */
unsigned short long u24_and_mul_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 &= a_u24 * b_u24; return n_u24; }
/* For the second case v goes from 0x800003 to 0, so a returned nonzero value would mean that some
   byte of the old v was left behind. */
unsigned short long u24_and_mul_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v &= a_u24 * b_u24; return v; } }
unsigned short long u24_and_mul_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q &= a_u24 * b_u24; } return g_u24; }
unsigned short long u24_and_mul_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 &= a_u24 * b_u24; }
unsigned short long u24_and_mul_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 &= a_u24 * b_u24; }
/* The quotient 0x00A769 has a zero top byte, so the AND clears the top byte of x: 0xBC614E becomes
   0x002148, which is 8520. */
unsigned short long u24_and_div_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 &= a_u24 / b_u24; return g_u24; }
/* Only bit 0 is set in both 0x800003 and the quotient 5333 (0x0014D5), so the second answer is 1. */
unsigned short long u24_and_div_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 &= a_u24 / b_u24; return n_u24; }
unsigned short long u24_and_div_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v &= a_u24 / b_u24; return v; } }
/* Zeros have to reach g_u24 through q here: the first case turns the top byte from 0xBC into 0,
   and the return reads the variable by name. */
unsigned short long u24_and_div_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q &= a_u24 / b_u24; } return g_u24; }
unsigned short long u24_and_div_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 &= a_u24 / b_u24; }
unsigned short long u24_and_div_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 &= a_u24 / b_u24; }
/* The remainder 2 selects bit 1 of x, which is set in the low byte 0x4E, so the answer is 2 and
   the upper two bytes become 0. */
unsigned short long u24_and_mod_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 &= a_u24 % b_u24; return g_u24; }
/* The remainder 1000 is 0x0003E8, which has none of the bits of 0x800003, so the second answer is
   0. */
unsigned short long u24_and_mod_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 &= a_u24 % b_u24; return n_u24; }
unsigned short long u24_and_mod_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v &= a_u24 % b_u24; return v; } }
unsigned short long u24_and_mod_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q &= a_u24 % b_u24; } return g_u24; }
/* The returned 2 or 0 is the stored result, not a truth value; here it also happens to be small
   because the remainder has few bits to keep. */
unsigned short long u24_and_mod_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 &= a_u24 % b_u24; }
unsigned short long u24_and_mod_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 &= a_u24 % b_u24; }
/* 0xBC614E | 0x200B27 = 0xBC6B6F, which is 12348271. That is less than the sum 14445685, because
   bits set in both operands are counted once. */
unsigned short long u24_or_mul_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 |= a_u24 * b_u24; return g_u24; }
/* In the second case the operands have no common bits, so OR gives the same 8773635 as the +=
   form. */
unsigned short long u24_or_mul_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 |= a_u24 * b_u24; return n_u24; }
unsigned short long u24_or_mul_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v |= a_u24 * b_u24; return v; } }
/* The top byte 0xBC already contains the product's 0x20, so in the first case only the lower two
   bytes of g_u24 change through q. */
unsigned short long u24_or_mul_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q |= a_u24 * b_u24; } return g_u24; }
unsigned short long u24_or_mul_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 |= a_u24 * b_u24; }
unsigned short long u24_or_mul_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 |= a_u24 * b_u24; }
/* The zero top byte of the quotient leaves the top byte of x alone: 0xBC614E | 0x00A769 =
   0xBCE76F, which is 12380015. */
unsigned short long u24_or_div_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 |= a_u24 / b_u24; return g_u24; }
/* 0x800003 | 0x0014D5 = 0x8014D7, which is 8393943. This is one less than the sum 8393944, since
   bit 0 is set in both operands. */
unsigned short long u24_or_div_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 |= a_u24 / b_u24; return n_u24; }
unsigned short long u24_or_div_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v |= a_u24 / b_u24; return v; } }
unsigned short long u24_or_div_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q |= a_u24 / b_u24; } return g_u24; }
/* The expression yields the combined value, 12380015 in the first case, and n_u24 holds that same
   value when the routine returns. */
unsigned short long u24_or_div_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 |= a_u24 / b_u24; }
unsigned short long u24_or_div_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 |= a_u24 / b_u24; }
/* Bit 1 is already set in 0x4E, so OR with the remainder 2 returns 12345678 unchanged. */
unsigned short long u24_or_mod_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 |= a_u24 % b_u24; return g_u24; }
/* The second case does change the target: 0x800003 | 0x0003E8 = 0x8003EB, which is 8389611, with
   new bits in both lower bytes. */
unsigned short long u24_or_mod_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 |= a_u24 % b_u24; return n_u24; }
unsigned short long u24_or_mod_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v |= a_u24 % b_u24; return v; } }
unsigned short long u24_or_mod_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q |= a_u24 % b_u24; } return g_u24; }
unsigned short long u24_or_mod_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 |= a_u24 % b_u24; }
unsigned short long u24_or_mod_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 |= a_u24 % b_u24; }
/* 0xBC614E ^ 0x200B27 = 0x9C6A69, which is 10250857. The check against the earlier groups is that
   XOR equals OR minus AND: 12348271 - 2097414 = 10250857. */
unsigned short long u24_xor_mul_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 ^= a_u24 * b_u24; return g_u24; }
/* With no bits in common, the second case makes XOR, OR and addition agree on 8773635. */
unsigned short long u24_xor_mul_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 ^= a_u24 * b_u24; return n_u24; }
unsigned short long u24_xor_mul_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v ^= a_u24 * b_u24; return v; } }
/* XOR reads the old target, so x has to be in place behind q before the operator runs; a stale
   value of g_u24 would flip into a different answer. */
unsigned short long u24_xor_mul_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q ^= a_u24 * b_u24; } return g_u24; }
unsigned short long u24_xor_mul_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 ^= a_u24 * b_u24; }
unsigned short long u24_xor_mul_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 ^= a_u24 * b_u24; }
/* 0xBC614E ^ 0x00A769 = 0xBCC627, which is 12371495; the zero top byte of the quotient flips
   nothing in the top byte of x. */
unsigned short long u24_xor_div_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 ^= a_u24 / b_u24; return g_u24; }
/* Bit 0 is set in both operands and cancels, so 0x800003 ^ 0x0014D5 = 0x8014D6, which is 8393942,
   one less than the OR result. */
unsigned short long u24_xor_div_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 ^= a_u24 / b_u24; return n_u24; }
unsigned short long u24_xor_div_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v ^= a_u24 / b_u24; return v; } }
unsigned short long u24_xor_div_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q ^= a_u24 / b_u24; } return g_u24; }
/* Returning the expression must not apply the operator twice: a second XOR with the same quotient
   would bring back x, 12345678, instead of 12371495. */
unsigned short long u24_xor_div_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 ^= a_u24 / b_u24; }
unsigned short long u24_xor_div_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 ^= a_u24 / b_u24; }
/* Bit 1 is set in x, so XOR with the remainder 2 clears it and gives 12345676, the same answer as
   the -= form. */
unsigned short long u24_xor_mod_g(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; g_u24 ^= a_u24 % b_u24; return g_u24; }
/* The remainder 0x0003E8 has no bit in common with 0x800003, so XOR gives 8389611, as += and |=
   do. */
unsigned short long u24_xor_mod_n(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; n_u24 ^= a_u24 % b_u24; return n_u24; }
unsigned short long u24_xor_mod_l(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long v; v = x; v ^= a_u24 % b_u24; return v; } }
unsigned short long u24_xor_mod_p(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; { unsigned short long *q; q = &g_u24; *q = x; *q ^= a_u24 % b_u24; } return g_u24; }
unsigned short long u24_xor_mod_u(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; n_u24 = x; return n_u24 ^= a_u24 % b_u24; }
/* In the first case the returned value differs from x only in the low byte, 0x4C against 0x4E; the
   second case changes the lower two bytes. */
unsigned short long u24_xor_mod_ug(unsigned short long x, unsigned short long y, unsigned short long z) { a_u24 = y; b_u24 = z; g_u24 = x; return g_u24 ^= a_u24 % b_u24; }
/* The expected value stands first in each row. Runs of six rows repeat one pair of inputs and
   answer over the target forms _g, _n, _l, _p, _u and _ug, and two runs follow for each operator
   and operand kind. The first input set has a product that fits in 24 bits; the second has a
   product that wraps and a dividend with its top bit set. x has its top bit set in both sets. Each
   call loads its globals afresh, so rows can be moved or run alone without changing an answer. */
ASSERT(14445685, u24_add_mul_g(12345678, 300001, 7))
ASSERT(14445685, u24_add_mul_n(12345678, 300001, 7))
ASSERT(14445685, u24_add_mul_l(12345678, 300001, 7))
ASSERT(14445685, u24_add_mul_p(12345678, 300001, 7))
ASSERT(14445685, u24_add_mul_u(12345678, 300001, 7))
ASSERT(14445685, u24_add_mul_ug(12345678, 300001, 7))
ASSERT(8773635, u24_add_mul_g(8388611, 16000000, 3000))
ASSERT(8773635, u24_add_mul_n(8388611, 16000000, 3000))
ASSERT(8773635, u24_add_mul_l(8388611, 16000000, 3000))
ASSERT(8773635, u24_add_mul_p(8388611, 16000000, 3000))
ASSERT(8773635, u24_add_mul_u(8388611, 16000000, 3000))
ASSERT(8773635, u24_add_mul_ug(8388611, 16000000, 3000))
ASSERT(12388535, u24_add_div_g(12345678, 300001, 7))
ASSERT(12388535, u24_add_div_n(12345678, 300001, 7))
ASSERT(12388535, u24_add_div_l(12345678, 300001, 7))
ASSERT(12388535, u24_add_div_p(12345678, 300001, 7))
ASSERT(12388535, u24_add_div_u(12345678, 300001, 7))
ASSERT(12388535, u24_add_div_ug(12345678, 300001, 7))
ASSERT(8393944, u24_add_div_g(8388611, 16000000, 3000))
ASSERT(8393944, u24_add_div_n(8388611, 16000000, 3000))
ASSERT(8393944, u24_add_div_l(8388611, 16000000, 3000))
ASSERT(8393944, u24_add_div_p(8388611, 16000000, 3000))
ASSERT(8393944, u24_add_div_u(8388611, 16000000, 3000))
ASSERT(8393944, u24_add_div_ug(8388611, 16000000, 3000))
ASSERT(12345680, u24_add_mod_g(12345678, 300001, 7))
ASSERT(12345680, u24_add_mod_n(12345678, 300001, 7))
ASSERT(12345680, u24_add_mod_l(12345678, 300001, 7))
ASSERT(12345680, u24_add_mod_p(12345678, 300001, 7))
ASSERT(12345680, u24_add_mod_u(12345678, 300001, 7))
ASSERT(12345680, u24_add_mod_ug(12345678, 300001, 7))
ASSERT(8389611, u24_add_mod_g(8388611, 16000000, 3000))
ASSERT(8389611, u24_add_mod_n(8388611, 16000000, 3000))
ASSERT(8389611, u24_add_mod_l(8388611, 16000000, 3000))
ASSERT(8389611, u24_add_mod_p(8388611, 16000000, 3000))
ASSERT(8389611, u24_add_mod_u(8388611, 16000000, 3000))
ASSERT(8389611, u24_add_mod_ug(8388611, 16000000, 3000))
ASSERT(10245671, u24_sub_mul_g(12345678, 300001, 7))
ASSERT(10245671, u24_sub_mul_n(12345678, 300001, 7))
ASSERT(10245671, u24_sub_mul_l(12345678, 300001, 7))
ASSERT(10245671, u24_sub_mul_p(12345678, 300001, 7))
ASSERT(10245671, u24_sub_mul_u(12345678, 300001, 7))
ASSERT(10245671, u24_sub_mul_ug(12345678, 300001, 7))
ASSERT(8003587, u24_sub_mul_g(8388611, 16000000, 3000))
ASSERT(8003587, u24_sub_mul_n(8388611, 16000000, 3000))
ASSERT(8003587, u24_sub_mul_l(8388611, 16000000, 3000))
ASSERT(8003587, u24_sub_mul_p(8388611, 16000000, 3000))
ASSERT(8003587, u24_sub_mul_u(8388611, 16000000, 3000))
ASSERT(8003587, u24_sub_mul_ug(8388611, 16000000, 3000))
ASSERT(12302821, u24_sub_div_g(12345678, 300001, 7))
ASSERT(12302821, u24_sub_div_n(12345678, 300001, 7))
ASSERT(12302821, u24_sub_div_l(12345678, 300001, 7))
ASSERT(12302821, u24_sub_div_p(12345678, 300001, 7))
ASSERT(12302821, u24_sub_div_u(12345678, 300001, 7))
ASSERT(12302821, u24_sub_div_ug(12345678, 300001, 7))
ASSERT(8383278, u24_sub_div_g(8388611, 16000000, 3000))
ASSERT(8383278, u24_sub_div_n(8388611, 16000000, 3000))
ASSERT(8383278, u24_sub_div_l(8388611, 16000000, 3000))
ASSERT(8383278, u24_sub_div_p(8388611, 16000000, 3000))
ASSERT(8383278, u24_sub_div_u(8388611, 16000000, 3000))
ASSERT(8383278, u24_sub_div_ug(8388611, 16000000, 3000))
ASSERT(12345676, u24_sub_mod_g(12345678, 300001, 7))
ASSERT(12345676, u24_sub_mod_n(12345678, 300001, 7))
ASSERT(12345676, u24_sub_mod_l(12345678, 300001, 7))
ASSERT(12345676, u24_sub_mod_p(12345678, 300001, 7))
ASSERT(12345676, u24_sub_mod_u(12345678, 300001, 7))
ASSERT(12345676, u24_sub_mod_ug(12345678, 300001, 7))
ASSERT(8387611, u24_sub_mod_g(8388611, 16000000, 3000))
ASSERT(8387611, u24_sub_mod_n(8388611, 16000000, 3000))
ASSERT(8387611, u24_sub_mod_l(8388611, 16000000, 3000))
ASSERT(8387611, u24_sub_mod_p(8388611, 16000000, 3000))
ASSERT(8387611, u24_sub_mod_u(8388611, 16000000, 3000))
ASSERT(8387611, u24_sub_mod_ug(8388611, 16000000, 3000))
ASSERT(2097414, u24_and_mul_g(12345678, 300001, 7))
ASSERT(2097414, u24_and_mul_n(12345678, 300001, 7))
ASSERT(2097414, u24_and_mul_l(12345678, 300001, 7))
ASSERT(2097414, u24_and_mul_p(12345678, 300001, 7))
ASSERT(2097414, u24_and_mul_u(12345678, 300001, 7))
ASSERT(2097414, u24_and_mul_ug(12345678, 300001, 7))
ASSERT(0, u24_and_mul_g(8388611, 16000000, 3000))
ASSERT(0, u24_and_mul_n(8388611, 16000000, 3000))
ASSERT(0, u24_and_mul_l(8388611, 16000000, 3000))
ASSERT(0, u24_and_mul_p(8388611, 16000000, 3000))
ASSERT(0, u24_and_mul_u(8388611, 16000000, 3000))
ASSERT(0, u24_and_mul_ug(8388611, 16000000, 3000))
ASSERT(8520, u24_and_div_g(12345678, 300001, 7))
ASSERT(8520, u24_and_div_n(12345678, 300001, 7))
ASSERT(8520, u24_and_div_l(12345678, 300001, 7))
ASSERT(8520, u24_and_div_p(12345678, 300001, 7))
ASSERT(8520, u24_and_div_u(12345678, 300001, 7))
ASSERT(8520, u24_and_div_ug(12345678, 300001, 7))
ASSERT(1, u24_and_div_g(8388611, 16000000, 3000))
ASSERT(1, u24_and_div_n(8388611, 16000000, 3000))
ASSERT(1, u24_and_div_l(8388611, 16000000, 3000))
ASSERT(1, u24_and_div_p(8388611, 16000000, 3000))
ASSERT(1, u24_and_div_u(8388611, 16000000, 3000))
ASSERT(1, u24_and_div_ug(8388611, 16000000, 3000))
ASSERT(2, u24_and_mod_g(12345678, 300001, 7))
ASSERT(2, u24_and_mod_n(12345678, 300001, 7))
ASSERT(2, u24_and_mod_l(12345678, 300001, 7))
ASSERT(2, u24_and_mod_p(12345678, 300001, 7))
ASSERT(2, u24_and_mod_u(12345678, 300001, 7))
ASSERT(2, u24_and_mod_ug(12345678, 300001, 7))
ASSERT(0, u24_and_mod_g(8388611, 16000000, 3000))
ASSERT(0, u24_and_mod_n(8388611, 16000000, 3000))
ASSERT(0, u24_and_mod_l(8388611, 16000000, 3000))
ASSERT(0, u24_and_mod_p(8388611, 16000000, 3000))
ASSERT(0, u24_and_mod_u(8388611, 16000000, 3000))
ASSERT(0, u24_and_mod_ug(8388611, 16000000, 3000))
ASSERT(12348271, u24_or_mul_g(12345678, 300001, 7))
ASSERT(12348271, u24_or_mul_n(12345678, 300001, 7))
ASSERT(12348271, u24_or_mul_l(12345678, 300001, 7))
ASSERT(12348271, u24_or_mul_p(12345678, 300001, 7))
ASSERT(12348271, u24_or_mul_u(12345678, 300001, 7))
ASSERT(12348271, u24_or_mul_ug(12345678, 300001, 7))
ASSERT(8773635, u24_or_mul_g(8388611, 16000000, 3000))
ASSERT(8773635, u24_or_mul_n(8388611, 16000000, 3000))
ASSERT(8773635, u24_or_mul_l(8388611, 16000000, 3000))
ASSERT(8773635, u24_or_mul_p(8388611, 16000000, 3000))
ASSERT(8773635, u24_or_mul_u(8388611, 16000000, 3000))
ASSERT(8773635, u24_or_mul_ug(8388611, 16000000, 3000))
ASSERT(12380015, u24_or_div_g(12345678, 300001, 7))
ASSERT(12380015, u24_or_div_n(12345678, 300001, 7))
ASSERT(12380015, u24_or_div_l(12345678, 300001, 7))
ASSERT(12380015, u24_or_div_p(12345678, 300001, 7))
ASSERT(12380015, u24_or_div_u(12345678, 300001, 7))
ASSERT(12380015, u24_or_div_ug(12345678, 300001, 7))
ASSERT(8393943, u24_or_div_g(8388611, 16000000, 3000))
ASSERT(8393943, u24_or_div_n(8388611, 16000000, 3000))
ASSERT(8393943, u24_or_div_l(8388611, 16000000, 3000))
ASSERT(8393943, u24_or_div_p(8388611, 16000000, 3000))
ASSERT(8393943, u24_or_div_u(8388611, 16000000, 3000))
ASSERT(8393943, u24_or_div_ug(8388611, 16000000, 3000))
ASSERT(12345678, u24_or_mod_g(12345678, 300001, 7))
ASSERT(12345678, u24_or_mod_n(12345678, 300001, 7))
ASSERT(12345678, u24_or_mod_l(12345678, 300001, 7))
ASSERT(12345678, u24_or_mod_p(12345678, 300001, 7))
ASSERT(12345678, u24_or_mod_u(12345678, 300001, 7))
ASSERT(12345678, u24_or_mod_ug(12345678, 300001, 7))
ASSERT(8389611, u24_or_mod_g(8388611, 16000000, 3000))
ASSERT(8389611, u24_or_mod_n(8388611, 16000000, 3000))
ASSERT(8389611, u24_or_mod_l(8388611, 16000000, 3000))
ASSERT(8389611, u24_or_mod_p(8388611, 16000000, 3000))
ASSERT(8389611, u24_or_mod_u(8388611, 16000000, 3000))
ASSERT(8389611, u24_or_mod_ug(8388611, 16000000, 3000))
ASSERT(10250857, u24_xor_mul_g(12345678, 300001, 7))
ASSERT(10250857, u24_xor_mul_n(12345678, 300001, 7))
ASSERT(10250857, u24_xor_mul_l(12345678, 300001, 7))
ASSERT(10250857, u24_xor_mul_p(12345678, 300001, 7))
ASSERT(10250857, u24_xor_mul_u(12345678, 300001, 7))
ASSERT(10250857, u24_xor_mul_ug(12345678, 300001, 7))
ASSERT(8773635, u24_xor_mul_g(8388611, 16000000, 3000))
ASSERT(8773635, u24_xor_mul_n(8388611, 16000000, 3000))
ASSERT(8773635, u24_xor_mul_l(8388611, 16000000, 3000))
ASSERT(8773635, u24_xor_mul_p(8388611, 16000000, 3000))
ASSERT(8773635, u24_xor_mul_u(8388611, 16000000, 3000))
ASSERT(8773635, u24_xor_mul_ug(8388611, 16000000, 3000))
ASSERT(12371495, u24_xor_div_g(12345678, 300001, 7))
ASSERT(12371495, u24_xor_div_n(12345678, 300001, 7))
ASSERT(12371495, u24_xor_div_l(12345678, 300001, 7))
ASSERT(12371495, u24_xor_div_p(12345678, 300001, 7))
ASSERT(12371495, u24_xor_div_u(12345678, 300001, 7))
ASSERT(12371495, u24_xor_div_ug(12345678, 300001, 7))
ASSERT(8393942, u24_xor_div_g(8388611, 16000000, 3000))
ASSERT(8393942, u24_xor_div_n(8388611, 16000000, 3000))
ASSERT(8393942, u24_xor_div_l(8388611, 16000000, 3000))
ASSERT(8393942, u24_xor_div_p(8388611, 16000000, 3000))
ASSERT(8393942, u24_xor_div_u(8388611, 16000000, 3000))
ASSERT(8393942, u24_xor_div_ug(8388611, 16000000, 3000))
ASSERT(12345676, u24_xor_mod_g(12345678, 300001, 7))
ASSERT(12345676, u24_xor_mod_n(12345678, 300001, 7))
ASSERT(12345676, u24_xor_mod_l(12345678, 300001, 7))
ASSERT(12345676, u24_xor_mod_p(12345678, 300001, 7))
ASSERT(12345676, u24_xor_mod_u(12345678, 300001, 7))
ASSERT(12345676, u24_xor_mod_ug(12345678, 300001, 7))
ASSERT(8389611, u24_xor_mod_g(8388611, 16000000, 3000))
ASSERT(8389611, u24_xor_mod_n(8388611, 16000000, 3000))
ASSERT(8389611, u24_xor_mod_l(8388611, 16000000, 3000))
ASSERT(8389611, u24_xor_mod_p(8388611, 16000000, 3000))
ASSERT(8389611, u24_xor_mod_u(8388611, 16000000, 3000))
ASSERT(8389611, u24_xor_mod_ug(8388611, 16000000, 3000))
