/* Signed 16-bit compound assignments x op= y for + - & | ^ whose right operand
   is a product, quotient or remainder that the routine leaves in the
   math-library bytes: into banked and access-RAM globals, a local and
   a variable behind a pointer, with the value unused and used. */
int g_s16, a_s16, b_s16;
#pragma udata access fast
near int n_s16;
#pragma udata
/* y and z go through a_s16 and b_s16, so the product is formed from globals and not from the
   parameters, and x has to be in the target before the compound assignment reads it. With 12345,
   -305, 7 the product is -2135 and the sum 10210. With -23456, 1001, -9 it is -9009 and the sum
   -32465, still inside the 16-bit minimum of -32768. */
int s16_add_mul_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 += a_s16 * b_s16; return g_s16; }
/* The target is now the access-RAM variable, and g_s16 is not touched. x is stored first, so if
   the sum ended up anywhere else the return would give back plain x, 12345 instead of 10210. */
int s16_add_mul_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 += a_s16 * b_s16; return n_s16; }
/* The inner braces open a new block because C89 wants declarations ahead of statements, and the
   two operand stores come first. v holds the running value, so neither g_s16 nor n_s16 changes;
   only the operand globals do. */
int s16_add_mul_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v += a_s16 * b_s16; return v; } }
/* The sum is read and written through q, but the result is fetched by the name g_s16 after q has
   gone out of scope. That ties the indirect store to the variable it should reach: a sum written
   elsewhere would leave x in g_s16. */
int s16_add_mul_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q += a_s16 * b_s16; } return g_s16; }
/* The return takes the value of the assignment expression itself, which C defines as the value of
   the left operand after the store. It must therefore be the sum 10210, not the old x and not the
   product -2135. */
int s16_add_mul_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 += a_s16 * b_s16; }
/* Uses the assignment's value as the routine above does, but with the banked target, so the sum
   has to reach both g_s16 and the return value. */
int s16_add_mul_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 += a_s16 * b_s16; }
/* The quotient is cut toward zero: -305 / 7 gives -43 and 1001 / -9 gives -111, hence 12302 and
   -23567. Rounding down would give -44 and -112, and sums one lower. b_s16 must not be 0, and
   -32768 / -1 has no 16-bit result; the same limits hold for the remainder routines. */
int s16_add_div_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 += a_s16 / b_s16; return g_s16; }
int s16_add_div_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 += a_s16 / b_s16; return n_s16; }
int s16_add_div_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v += a_s16 / b_s16; return v; } }
int s16_add_div_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q += a_s16 / b_s16; } return g_s16; }
/* The value handed back is the sum, 12302 for the first set of arguments, and not the quotient -43
   that the division produced on the way. */
int s16_add_div_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 += a_s16 / b_s16; }
int s16_add_div_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 += a_s16 / b_s16; }
/* The remainder takes the sign of the dividend, in step with a quotient cut toward zero: -305 -
   (-43 * 7) = -4, and 1001 - (-111 * -9) = 2. The sums are 12341 and -23454. A remainder that
   followed the divisor's sign would be 3 and -7 instead. */
int s16_add_mod_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 += a_s16 % b_s16; return g_s16; }
int s16_add_mod_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 += a_s16 % b_s16; return n_s16; }
int s16_add_mod_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v += a_s16 % b_s16; return v; } }
int s16_add_mod_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q += a_s16 % b_s16; } return g_s16; }
int s16_add_mod_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 += a_s16 % b_s16; }
int s16_add_mod_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 += a_s16 % b_s16; }
/* Subtraction is not symmetric, so the target must be the left operand: 12345 - (-2135) = 14480,
   while the swapped order would give -14480. The second set gives -23456 - (-9009) = -14447. */
int s16_sub_mul_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 -= a_s16 * b_s16; return g_s16; }
int s16_sub_mul_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 -= a_s16 * b_s16; return n_s16; }
int s16_sub_mul_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v -= a_s16 * b_s16; return v; } }
/* *q serves as minuend and as destination, so the address in q has to outlast the multiplication
   for the difference to land in g_s16. */
int s16_sub_mul_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q -= a_s16 * b_s16; } return g_s16; }
int s16_sub_mul_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 -= a_s16 * b_s16; }
int s16_sub_mul_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 -= a_s16 * b_s16; }
/* Both quotients are negative, so the target grows: 12388 and -23345. In bytes, 0x3039 - 0xFFD5
   needs a borrow: 0x39 - 0xD5 leaves 0x64, and 0x30 - 0xFF - 1 wraps to 0x30, which makes 0x3064,
   or 12388. */
int s16_sub_div_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 -= a_s16 / b_s16; return g_s16; }
int s16_sub_div_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 -= a_s16 / b_s16; return n_s16; }
int s16_sub_div_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v -= a_s16 / b_s16; return v; } }
int s16_sub_div_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q -= a_s16 / b_s16; } return g_s16; }
int s16_sub_div_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 -= a_s16 / b_s16; }
int s16_sub_div_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 -= a_s16 / b_s16; }
/* The two remainders differ in sign, so the target moves in opposite directions: 12345 - (-4) =
   12349, and -23456 - 2 = -23458. */
int s16_sub_mod_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 -= a_s16 % b_s16; return g_s16; }
int s16_sub_mod_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 -= a_s16 % b_s16; return n_s16; }
int s16_sub_mod_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v -= a_s16 % b_s16; return v; } }
int s16_sub_mod_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q -= a_s16 % b_s16; } return g_s16; }
int s16_sub_mod_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 -= a_s16 % b_s16; }
int s16_sub_mod_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 -= a_s16 % b_s16; }
/* The bitwise groups work on two's complement patterns. 12345 is 0x3039 and -2135 is 0xF7A9, which
   share 0x3029, or 12329. -23456 is 0xA460 and -9009 is 0xDCCF, which share 0x8440; its top bit is
   set, so it reads as -31680. */
int s16_and_mul_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 &= a_s16 * b_s16; return g_s16; }
int s16_and_mul_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 &= a_s16 * b_s16; return n_s16; }
int s16_and_mul_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v &= a_s16 * b_s16; return v; } }
int s16_and_mul_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q &= a_s16 * b_s16; } return g_s16; }
int s16_and_mul_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 &= a_s16 * b_s16; }
int s16_and_mul_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 &= a_s16 * b_s16; }
/* A small negative quotient has a high byte of 0xFF, which keeps the target's high byte and masks
   only the low one: 0x3039 & 0xFFD5 = 0x3011, or 12305, and 0xA460 & 0xFF91 = 0xA400, or -23552. */
int s16_and_div_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 &= a_s16 / b_s16; return g_s16; }
int s16_and_div_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 &= a_s16 / b_s16; return n_s16; }
int s16_and_div_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v &= a_s16 / b_s16; return v; } }
int s16_and_div_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q &= a_s16 / b_s16; } return g_s16; }
int s16_and_div_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 &= a_s16 / b_s16; }
int s16_and_div_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 &= a_s16 / b_s16; }
/* The sign of the remainder decides the high byte. -4 is 0xFFFC and only clears the two lowest
   bits, giving 0x3038, or 12344. 2 is 0x0002, whose zero high byte must clear 0xA4 as well; bit 1
   of 0xA460 is clear too, so the result is 0. */
int s16_and_mod_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 &= a_s16 % b_s16; return g_s16; }
int s16_and_mod_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 &= a_s16 % b_s16; return n_s16; }
int s16_and_mod_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v &= a_s16 % b_s16; return v; } }
int s16_and_mod_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q &= a_s16 % b_s16; } return g_s16; }
int s16_and_mod_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 &= a_s16 % b_s16; }
int s16_and_mod_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 &= a_s16 % b_s16; }
/* 0x3039 | 0xF7A9 = 0xF7B9, or -2119, so a positive target turns negative by taking over the
   product's sign bit. 0xA460 | 0xDCCF = 0xFCEF, or -785. */
int s16_or_mul_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 |= a_s16 * b_s16; return g_s16; }
int s16_or_mul_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 |= a_s16 * b_s16; return n_s16; }
int s16_or_mul_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v |= a_s16 * b_s16; return v; } }
int s16_or_mul_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q |= a_s16 * b_s16; } return g_s16; }
int s16_or_mul_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 |= a_s16 * b_s16; }
int s16_or_mul_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 |= a_s16 * b_s16; }
/* With 0xFF as the quotient's high byte the result's high byte is 0xFF whatever x is, and the low
   bytes decide: 0x39 | 0xD5 = 0xFD gives -3, and 0x60 | 0x91 = 0xF1 gives -15. */
int s16_or_div_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 |= a_s16 / b_s16; return g_s16; }
int s16_or_div_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 |= a_s16 / b_s16; return n_s16; }
int s16_or_div_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v |= a_s16 / b_s16; return v; } }
int s16_or_div_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q |= a_s16 / b_s16; } return g_s16; }
int s16_or_div_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 |= a_s16 / b_s16; }
int s16_or_div_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 |= a_s16 / b_s16; }
/* 0x3039 | 0xFFFC = 0xFFFD, or -3, the same value as in the quotient group although the right
   operand differs. For the remainder 2 only bit 1 is added to 0xA460, which gives -23454, the same
   as adding 2. */
int s16_or_mod_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 |= a_s16 % b_s16; return g_s16; }
int s16_or_mod_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 |= a_s16 % b_s16; return n_s16; }
int s16_or_mod_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v |= a_s16 % b_s16; return v; } }
int s16_or_mod_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q |= a_s16 % b_s16; } return g_s16; }
int s16_or_mod_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 |= a_s16 % b_s16; }
int s16_or_mod_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 |= a_s16 % b_s16; }
/* The sign of the result is the exclusive or of the two signs. 0x3039 ^ 0xF7A9 = 0xC790, or
   -14448, as one operand is negative; 0xA460 ^ 0xDCCF = 0x78AF, or 30895, as both are. */
int s16_xor_mul_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 ^= a_s16 * b_s16; return g_s16; }
int s16_xor_mul_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 ^= a_s16 * b_s16; return n_s16; }
int s16_xor_mul_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v ^= a_s16 * b_s16; return v; } }
int s16_xor_mul_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q ^= a_s16 * b_s16; } return g_s16; }
int s16_xor_mul_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 ^= a_s16 * b_s16; }
int s16_xor_mul_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 ^= a_s16 * b_s16; }
/* A high byte of 0xFF inverts the target's high byte here: 0x3039 ^ 0xFFD5 = 0xCFEC, or -12308,
   and 0xA460 ^ 0xFF91 = 0x5BF1, or 23537. */
int s16_xor_div_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 ^= a_s16 / b_s16; return g_s16; }
int s16_xor_div_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 ^= a_s16 / b_s16; return n_s16; }
int s16_xor_div_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v ^= a_s16 / b_s16; return v; } }
int s16_xor_div_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q ^= a_s16 / b_s16; } return g_s16; }
int s16_xor_div_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 ^= a_s16 / b_s16; }
int s16_xor_div_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 ^= a_s16 / b_s16; }
/* -4 inverts all but the two lowest bits, so 0x3039 becomes 0xCFC5, or -12347. 2 flips only bit 1,
   which is clear in 0xA460, so the result equals the sum and the inclusive or, -23454. */
int s16_xor_mod_g(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; g_s16 ^= a_s16 % b_s16; return g_s16; }
int s16_xor_mod_n(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; n_s16 ^= a_s16 % b_s16; return n_s16; }
int s16_xor_mod_l(int x, int y, int z) { a_s16 = y; b_s16 = z; { int v; v = x; v ^= a_s16 % b_s16; return v; } }
int s16_xor_mod_p(int x, int y, int z) { a_s16 = y; b_s16 = z; { int *q; q = &g_s16; *q = x; *q ^= a_s16 % b_s16; } return g_s16; }
int s16_xor_mod_u(int x, int y, int z) { a_s16 = y; b_s16 = z; n_s16 = x; return n_s16 ^= a_s16 % b_s16; }
int s16_xor_mod_ug(int x, int y, int z) { a_s16 = y; b_s16 = z; g_s16 = x; return g_s16 ^= a_s16 % b_s16; }
/* The first argument is the expected value, the second the call. The six routines of a group must
   agree, since they differ only in where the target lives and how the result is read. Two argument
   sets recur: 12345, -305, 7 has a negative dividend, and -23456, 1001, -9 a negative divisor and
   a negative target. Each routine stores its operands and target before reading them, so no line
   depends on an earlier one. A new operator or operand kind needs both sets worked out by hand for
   its group. */
ASSERT(10210, s16_add_mul_g(12345, -305, 7))
ASSERT(10210, s16_add_mul_n(12345, -305, 7))
ASSERT(10210, s16_add_mul_l(12345, -305, 7))
ASSERT(10210, s16_add_mul_p(12345, -305, 7))
ASSERT(10210, s16_add_mul_u(12345, -305, 7))
ASSERT(10210, s16_add_mul_ug(12345, -305, 7))
ASSERT(-32465, s16_add_mul_g(-23456, 1001, -9))
ASSERT(-32465, s16_add_mul_n(-23456, 1001, -9))
ASSERT(-32465, s16_add_mul_l(-23456, 1001, -9))
ASSERT(-32465, s16_add_mul_p(-23456, 1001, -9))
ASSERT(-32465, s16_add_mul_u(-23456, 1001, -9))
ASSERT(-32465, s16_add_mul_ug(-23456, 1001, -9))
ASSERT(12302, s16_add_div_g(12345, -305, 7))
ASSERT(12302, s16_add_div_n(12345, -305, 7))
ASSERT(12302, s16_add_div_l(12345, -305, 7))
ASSERT(12302, s16_add_div_p(12345, -305, 7))
ASSERT(12302, s16_add_div_u(12345, -305, 7))
ASSERT(12302, s16_add_div_ug(12345, -305, 7))
ASSERT(-23567, s16_add_div_g(-23456, 1001, -9))
ASSERT(-23567, s16_add_div_n(-23456, 1001, -9))
ASSERT(-23567, s16_add_div_l(-23456, 1001, -9))
ASSERT(-23567, s16_add_div_p(-23456, 1001, -9))
ASSERT(-23567, s16_add_div_u(-23456, 1001, -9))
ASSERT(-23567, s16_add_div_ug(-23456, 1001, -9))
ASSERT(12341, s16_add_mod_g(12345, -305, 7))
ASSERT(12341, s16_add_mod_n(12345, -305, 7))
ASSERT(12341, s16_add_mod_l(12345, -305, 7))
ASSERT(12341, s16_add_mod_p(12345, -305, 7))
ASSERT(12341, s16_add_mod_u(12345, -305, 7))
ASSERT(12341, s16_add_mod_ug(12345, -305, 7))
ASSERT(-23454, s16_add_mod_g(-23456, 1001, -9))
ASSERT(-23454, s16_add_mod_n(-23456, 1001, -9))
ASSERT(-23454, s16_add_mod_l(-23456, 1001, -9))
ASSERT(-23454, s16_add_mod_p(-23456, 1001, -9))
ASSERT(-23454, s16_add_mod_u(-23456, 1001, -9))
ASSERT(-23454, s16_add_mod_ug(-23456, 1001, -9))
ASSERT(14480, s16_sub_mul_g(12345, -305, 7))
ASSERT(14480, s16_sub_mul_n(12345, -305, 7))
ASSERT(14480, s16_sub_mul_l(12345, -305, 7))
ASSERT(14480, s16_sub_mul_p(12345, -305, 7))
ASSERT(14480, s16_sub_mul_u(12345, -305, 7))
ASSERT(14480, s16_sub_mul_ug(12345, -305, 7))
ASSERT(-14447, s16_sub_mul_g(-23456, 1001, -9))
ASSERT(-14447, s16_sub_mul_n(-23456, 1001, -9))
ASSERT(-14447, s16_sub_mul_l(-23456, 1001, -9))
ASSERT(-14447, s16_sub_mul_p(-23456, 1001, -9))
ASSERT(-14447, s16_sub_mul_u(-23456, 1001, -9))
ASSERT(-14447, s16_sub_mul_ug(-23456, 1001, -9))
ASSERT(12388, s16_sub_div_g(12345, -305, 7))
ASSERT(12388, s16_sub_div_n(12345, -305, 7))
ASSERT(12388, s16_sub_div_l(12345, -305, 7))
ASSERT(12388, s16_sub_div_p(12345, -305, 7))
ASSERT(12388, s16_sub_div_u(12345, -305, 7))
ASSERT(12388, s16_sub_div_ug(12345, -305, 7))
ASSERT(-23345, s16_sub_div_g(-23456, 1001, -9))
ASSERT(-23345, s16_sub_div_n(-23456, 1001, -9))
ASSERT(-23345, s16_sub_div_l(-23456, 1001, -9))
ASSERT(-23345, s16_sub_div_p(-23456, 1001, -9))
ASSERT(-23345, s16_sub_div_u(-23456, 1001, -9))
ASSERT(-23345, s16_sub_div_ug(-23456, 1001, -9))
ASSERT(12349, s16_sub_mod_g(12345, -305, 7))
ASSERT(12349, s16_sub_mod_n(12345, -305, 7))
ASSERT(12349, s16_sub_mod_l(12345, -305, 7))
ASSERT(12349, s16_sub_mod_p(12345, -305, 7))
ASSERT(12349, s16_sub_mod_u(12345, -305, 7))
ASSERT(12349, s16_sub_mod_ug(12345, -305, 7))
ASSERT(-23458, s16_sub_mod_g(-23456, 1001, -9))
ASSERT(-23458, s16_sub_mod_n(-23456, 1001, -9))
ASSERT(-23458, s16_sub_mod_l(-23456, 1001, -9))
ASSERT(-23458, s16_sub_mod_p(-23456, 1001, -9))
ASSERT(-23458, s16_sub_mod_u(-23456, 1001, -9))
ASSERT(-23458, s16_sub_mod_ug(-23456, 1001, -9))
ASSERT(12329, s16_and_mul_g(12345, -305, 7))
ASSERT(12329, s16_and_mul_n(12345, -305, 7))
ASSERT(12329, s16_and_mul_l(12345, -305, 7))
ASSERT(12329, s16_and_mul_p(12345, -305, 7))
ASSERT(12329, s16_and_mul_u(12345, -305, 7))
ASSERT(12329, s16_and_mul_ug(12345, -305, 7))
ASSERT(-31680, s16_and_mul_g(-23456, 1001, -9))
ASSERT(-31680, s16_and_mul_n(-23456, 1001, -9))
ASSERT(-31680, s16_and_mul_l(-23456, 1001, -9))
ASSERT(-31680, s16_and_mul_p(-23456, 1001, -9))
ASSERT(-31680, s16_and_mul_u(-23456, 1001, -9))
ASSERT(-31680, s16_and_mul_ug(-23456, 1001, -9))
ASSERT(12305, s16_and_div_g(12345, -305, 7))
ASSERT(12305, s16_and_div_n(12345, -305, 7))
ASSERT(12305, s16_and_div_l(12345, -305, 7))
ASSERT(12305, s16_and_div_p(12345, -305, 7))
ASSERT(12305, s16_and_div_u(12345, -305, 7))
ASSERT(12305, s16_and_div_ug(12345, -305, 7))
ASSERT(-23552, s16_and_div_g(-23456, 1001, -9))
ASSERT(-23552, s16_and_div_n(-23456, 1001, -9))
ASSERT(-23552, s16_and_div_l(-23456, 1001, -9))
ASSERT(-23552, s16_and_div_p(-23456, 1001, -9))
ASSERT(-23552, s16_and_div_u(-23456, 1001, -9))
ASSERT(-23552, s16_and_div_ug(-23456, 1001, -9))
ASSERT(12344, s16_and_mod_g(12345, -305, 7))
ASSERT(12344, s16_and_mod_n(12345, -305, 7))
ASSERT(12344, s16_and_mod_l(12345, -305, 7))
ASSERT(12344, s16_and_mod_p(12345, -305, 7))
ASSERT(12344, s16_and_mod_u(12345, -305, 7))
ASSERT(12344, s16_and_mod_ug(12345, -305, 7))
ASSERT(0, s16_and_mod_g(-23456, 1001, -9))
ASSERT(0, s16_and_mod_n(-23456, 1001, -9))
ASSERT(0, s16_and_mod_l(-23456, 1001, -9))
ASSERT(0, s16_and_mod_p(-23456, 1001, -9))
ASSERT(0, s16_and_mod_u(-23456, 1001, -9))
ASSERT(0, s16_and_mod_ug(-23456, 1001, -9))
ASSERT(-2119, s16_or_mul_g(12345, -305, 7))
ASSERT(-2119, s16_or_mul_n(12345, -305, 7))
ASSERT(-2119, s16_or_mul_l(12345, -305, 7))
ASSERT(-2119, s16_or_mul_p(12345, -305, 7))
ASSERT(-2119, s16_or_mul_u(12345, -305, 7))
ASSERT(-2119, s16_or_mul_ug(12345, -305, 7))
ASSERT(-785, s16_or_mul_g(-23456, 1001, -9))
ASSERT(-785, s16_or_mul_n(-23456, 1001, -9))
ASSERT(-785, s16_or_mul_l(-23456, 1001, -9))
ASSERT(-785, s16_or_mul_p(-23456, 1001, -9))
ASSERT(-785, s16_or_mul_u(-23456, 1001, -9))
ASSERT(-785, s16_or_mul_ug(-23456, 1001, -9))
ASSERT(-3, s16_or_div_g(12345, -305, 7))
ASSERT(-3, s16_or_div_n(12345, -305, 7))
ASSERT(-3, s16_or_div_l(12345, -305, 7))
ASSERT(-3, s16_or_div_p(12345, -305, 7))
ASSERT(-3, s16_or_div_u(12345, -305, 7))
ASSERT(-3, s16_or_div_ug(12345, -305, 7))
ASSERT(-15, s16_or_div_g(-23456, 1001, -9))
ASSERT(-15, s16_or_div_n(-23456, 1001, -9))
ASSERT(-15, s16_or_div_l(-23456, 1001, -9))
ASSERT(-15, s16_or_div_p(-23456, 1001, -9))
ASSERT(-15, s16_or_div_u(-23456, 1001, -9))
ASSERT(-15, s16_or_div_ug(-23456, 1001, -9))
ASSERT(-3, s16_or_mod_g(12345, -305, 7))
ASSERT(-3, s16_or_mod_n(12345, -305, 7))
ASSERT(-3, s16_or_mod_l(12345, -305, 7))
ASSERT(-3, s16_or_mod_p(12345, -305, 7))
ASSERT(-3, s16_or_mod_u(12345, -305, 7))
ASSERT(-3, s16_or_mod_ug(12345, -305, 7))
ASSERT(-23454, s16_or_mod_g(-23456, 1001, -9))
ASSERT(-23454, s16_or_mod_n(-23456, 1001, -9))
ASSERT(-23454, s16_or_mod_l(-23456, 1001, -9))
ASSERT(-23454, s16_or_mod_p(-23456, 1001, -9))
ASSERT(-23454, s16_or_mod_u(-23456, 1001, -9))
ASSERT(-23454, s16_or_mod_ug(-23456, 1001, -9))
ASSERT(-14448, s16_xor_mul_g(12345, -305, 7))
ASSERT(-14448, s16_xor_mul_n(12345, -305, 7))
ASSERT(-14448, s16_xor_mul_l(12345, -305, 7))
ASSERT(-14448, s16_xor_mul_p(12345, -305, 7))
ASSERT(-14448, s16_xor_mul_u(12345, -305, 7))
ASSERT(-14448, s16_xor_mul_ug(12345, -305, 7))
ASSERT(30895, s16_xor_mul_g(-23456, 1001, -9))
ASSERT(30895, s16_xor_mul_n(-23456, 1001, -9))
ASSERT(30895, s16_xor_mul_l(-23456, 1001, -9))
ASSERT(30895, s16_xor_mul_p(-23456, 1001, -9))
ASSERT(30895, s16_xor_mul_u(-23456, 1001, -9))
ASSERT(30895, s16_xor_mul_ug(-23456, 1001, -9))
ASSERT(-12308, s16_xor_div_g(12345, -305, 7))
ASSERT(-12308, s16_xor_div_n(12345, -305, 7))
ASSERT(-12308, s16_xor_div_l(12345, -305, 7))
ASSERT(-12308, s16_xor_div_p(12345, -305, 7))
ASSERT(-12308, s16_xor_div_u(12345, -305, 7))
ASSERT(-12308, s16_xor_div_ug(12345, -305, 7))
ASSERT(23537, s16_xor_div_g(-23456, 1001, -9))
ASSERT(23537, s16_xor_div_n(-23456, 1001, -9))
ASSERT(23537, s16_xor_div_l(-23456, 1001, -9))
ASSERT(23537, s16_xor_div_p(-23456, 1001, -9))
ASSERT(23537, s16_xor_div_u(-23456, 1001, -9))
ASSERT(23537, s16_xor_div_ug(-23456, 1001, -9))
ASSERT(-12347, s16_xor_mod_g(12345, -305, 7))
ASSERT(-12347, s16_xor_mod_n(12345, -305, 7))
ASSERT(-12347, s16_xor_mod_l(12345, -305, 7))
ASSERT(-12347, s16_xor_mod_p(12345, -305, 7))
ASSERT(-12347, s16_xor_mod_u(12345, -305, 7))
ASSERT(-12347, s16_xor_mod_ug(12345, -305, 7))
ASSERT(-23454, s16_xor_mod_g(-23456, 1001, -9))
ASSERT(-23454, s16_xor_mod_n(-23456, 1001, -9))
ASSERT(-23454, s16_xor_mod_l(-23456, 1001, -9))
ASSERT(-23454, s16_xor_mod_p(-23456, 1001, -9))
ASSERT(-23454, s16_xor_mod_u(-23456, 1001, -9))
ASSERT(-23454, s16_xor_mod_ug(-23456, 1001, -9))
