/* + - & | ^ * / % of signed and unsigned 8-bit globals in banked RAM
   with constants (0, 1, -1, powers of two, the least and greatest
   of the type) on either side, the result into a global of another
   bank or the return value. */
#pragma udata bnk800k=0x800
signed char bk_x_s8;
/* Sits in the same section at 0x800 as bk_x_s8. The u8 functions store their argument here first,
   so the operator takes its operand from this global and not from p. Each of those calls
   overwrites it, so nothing carries over from one test to the next. */
unsigned char bk_x_u8;
#pragma udata bnkb00k=0xB00
/* The address 0xB00 differs from 0x800 in its high byte, which puts this section in another
   256-byte bank. A statement that reads bk_x_s8 and writes here must therefore address two banks.
   Moving both sections into one bank would still compile, but the kr_ functions would lose the
   bank change they exercise. */
signed char bk_r_s8;
unsigned char bk_r_u8;
#pragma udata

/* The kr_ pattern: store p in bank 0x800, apply the operator with the constant on the right, store
   the result in bank 0xB00, then return what that global holds. Because the return value is read
   back, a store that went to the wrong bank would show up in the assert. In the s8 set the final
   digit selects the constant: 0 to 6 stand for 0, 1, -1, 2, 16, -128 and 127. */
signed char kr_add_s8_0(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 + (signed char)0; return bk_r_s8; }
/* The kl_ pattern: the constant is the left operand and the expression goes straight into the
   return value, with bk_r_s8 untouched. For + & | ^ * the operand order does not change the value,
   but for - / % it does, so the same digit gives different results in the two forms. */
signed char kl_add_s8_0(signed char p) { bk_x_s8 = p; return (signed char)0 + bk_x_s8; }
signed char kr_add_s8_1(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 + (signed char)1; return bk_r_s8; }
/* With p = -1 the bytes are 0x01 + 0xFF = 0x100, and the low byte 0x00 is the result. The carry
   out of bit 7 has to be dropped. With p = -128 the sum is -127, which needs no wrap. */
signed char kl_add_s8_1(signed char p) { bk_x_s8 = p; return (signed char)1 + bk_x_s8; }
/* Adding -1 adds the byte 0xFF, which is a decrement modulo 256. At the lower end, -128 + -1 =
   -129 does not fit: 0x80 + 0xFF = 0x17F keeps 0x7F, and the assert expects 127. */
signed char kr_add_s8_2(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 + (signed char)(-1); return bk_r_s8; }
signed char kl_add_s8_2(signed char p) { bk_x_s8 = p; return (signed char)(-1) + bk_x_s8; }
/* The sum leaves the range for p above 125. For 127 it is 129, and 129 - 256 = -127 is the value
   expected back from bk_r_s8. */
signed char kr_add_s8_3(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 + (signed char)2; return bk_r_s8; }
signed char kl_add_s8_3(signed char p) { bk_x_s8 = p; return (signed char)2 + bk_x_s8; }
/* For inputs with bit 4 clear this gives the same byte as kr_or_s8_4 and kr_xor_s8_4, as with 7
   giving 23. The input -100 (0x9C) has bit 4 set and tells the three apart: the sum is -84, the OR
   leaves -100 and the XOR gives -116. */
signed char kr_add_s8_4(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 + (signed char)16; return bk_r_s8; }
signed char kl_add_s8_4(signed char p) { bk_x_s8 = p; return (signed char)16 + bk_x_s8; }
/* Adding 0x80 modulo 256 just flips bit 7, since the carry out of that bit is lost. So -7 (0xF9)
   becomes 0x79 = 121 and -128 becomes 0. Subtracting -128 and XOR with -128 yield the same bytes,
   and the asserts for those use the same inputs and results. */
signed char kr_add_s8_5(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 + (signed char)(-128); return bk_r_s8; }
signed char kl_add_s8_5(signed char p) { bk_x_s8 = p; return (signed char)(-128) + bk_x_s8; }
/* Any positive p overflows here. For 100 the sum is 227, which is -29 as a signed byte; for 127 it
   is 254, which is -2. The input 0 gives 127 and marks the last value that still fits. */
signed char kr_add_s8_6(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 + (signed char)127; return bk_r_s8; }
/* The smallest overflow is p = 1, where 127 + 1 = 128 is read back as -128. A negative p cannot
   overflow: 127 + -100 = 27. */
signed char kl_add_s8_6(signed char p) { bk_x_s8 = p; return (signed char)127 + bk_x_s8; }
signed char kr_sub_s8_0(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 - (signed char)0; return bk_r_s8; }
/* Negation by subtraction: -100 gives 100 and 7 gives -7. The one input whose negative does not
   fit in a signed char is -128; that case is covered by the multiplication and division by -1
   further down. */
signed char kl_sub_s8_0(signed char p) { bk_x_s8 = p; return (signed char)0 - bk_x_s8; }
signed char kr_sub_s8_1(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 - (signed char)1; return bk_r_s8; }
/* Subtracting a negative number can pass the upper limit: 1 - (-128) = 129, which wraps to -127.
   The inputs -1 and -7 stay in range and give 2 and 8. */
signed char kl_sub_s8_1(signed char p) { bk_x_s8 = p; return (signed char)1 - bk_x_s8; }
/* Subtracting -1 is an increment, so the results match kr_add_s8_1 for equal inputs. With p = -128
   the byte goes from 0x80 to 0x81, that is -127. */
signed char kr_sub_s8_2(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 - (signed char)(-1); return bk_r_s8; }
/* In two's complement -1 - x equals the bitwise complement of x, so no input can overflow. The
   inputs 2, 100 and 127 give -3, -101 and -128, the same values that kl_xor_s8_2 must return. */
signed char kl_sub_s8_2(signed char p) { bk_x_s8 = p; return (signed char)(-1) - bk_x_s8; }
signed char kr_sub_s8_3(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 - (signed char)2; return bk_r_s8; }
/* The reversed order is what matters here: p = 7 gives 2 - 7 = -5, where p - 2 would give 5. The
   negative input -100 gives 102 and 90 gives -88, both still within range. */
signed char kl_sub_s8_3(signed char p) { bk_x_s8 = p; return (signed char)2 - bk_x_s8; }
signed char kr_sub_s8_4(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 - (signed char)16; return bk_r_s8; }
/* With p = -128 the exact difference is 16 + 128 = 144, which wraps to -112. With p = -91 it is
   107 and fits. Inputs below -111 are the ones that overflow. */
signed char kl_sub_s8_4(signed char p) { bk_x_s8 = p; return (signed char)16 - bk_x_s8; }
signed char kr_sub_s8_5(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 - (signed char)(-128); return bk_r_s8; }
/* A positive p takes the difference below -128: -128 - 100 = -228, and adding 256 gives 28. For
   127 the exact value is -255, which becomes 1. With p = 0 the constant itself comes back, so -128
   must survive as a left operand. */
signed char kl_sub_s8_5(signed char p) { bk_x_s8 = p; return (signed char)(-128) - bk_x_s8; }
signed char kr_sub_s8_6(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 - (signed char)127; return bk_r_s8; }
/* Modulo 256, 127 - x is the same byte as x ^ 127, because 0x7F has its low seven bits set and the
   borrow affects just bit 7. So -100 gives 227, read as -29, and 90 gives 37, as in kl_xor_s8_6. */
signed char kl_sub_s8_6(signed char p) { bk_x_s8 = p; return (signed char)127 - bk_x_s8; }
/* The result is 0 whatever p holds, so the operand need not be read at all, yet bk_r_s8 must still
   be written with 0. Left unwritten, it would hand back the result of an earlier kr_ call. */
signed char kr_and_s8_0(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 & (signed char)0; return bk_r_s8; }
signed char kl_and_s8_0(signed char p) { bk_x_s8 = p; return (signed char)0 & bk_x_s8; }
/* Bit 0 gives the parity of negative numbers as well in two's complement: -7 is 0xF9 and
   kl_and_s8_1 returns 1 for it, while -100 is 0x9C and gives 0. The result is not negative, unlike
   the remainder of a negative odd number divided by 2. */
signed char kr_and_s8_1(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 & (signed char)1; return bk_r_s8; }
signed char kl_and_s8_1(signed char p) { bk_x_s8 = p; return (signed char)1 & bk_x_s8; }
signed char kr_and_s8_2(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 & (signed char)(-1); return bk_r_s8; }
signed char kl_and_s8_2(signed char p) { bk_x_s8 = p; return (signed char)(-1) & bk_x_s8; }
/* Tests a bit other than bit 0, and the result keeps its place value: 127 gives 2, not 1. The
   input 100 is 0x64 with bit 1 clear and gives 0. */
signed char kr_and_s8_3(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 & (signed char)2; return bk_r_s8; }
signed char kl_and_s8_3(signed char p) { bk_x_s8 = p; return (signed char)2 & bk_x_s8; }
/* Bit 4 is set in -100 (0x9C) and 90 (0x5A), so both give 16. It is clear in -91 (0xA5), which
   gives 0 in kl_and_s8_4. The sign of the input has no effect, because bit 7 is masked off. */
signed char kr_and_s8_4(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 & (signed char)16; return bk_r_s8; }
signed char kl_and_s8_4(signed char p) { bk_x_s8 = p; return (signed char)16 & bk_x_s8; }
/* Isolates the sign bit. For a negative p the remaining byte is 0x80, which as a signed char is
   -128 and not 128. For p from 0 to 127 the result is 0. */
signed char kr_and_s8_5(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 & (signed char)(-128); return bk_r_s8; }
signed char kl_and_s8_5(signed char p) { bk_x_s8 = p; return (signed char)(-128) & bk_x_s8; }
/* Clearing the sign bit does not yield the absolute value: -100 is 0x9C, and masking with 0x7F
   leaves 0x1C = 28. Inputs from 0 to 127 pass through unchanged. */
signed char kr_and_s8_6(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 & (signed char)127; return bk_r_s8; }
signed char kl_and_s8_6(signed char p) { bk_x_s8 = p; return (signed char)127 & bk_x_s8; }
signed char kr_or_s8_0(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 | (signed char)0; return bk_r_s8; }
signed char kl_or_s8_0(signed char p) { bk_x_s8 = p; return (signed char)0 | bk_x_s8; }
/* An odd p already has bit 0 set and comes back unchanged, as 7 and -7 do. An even p goes up by
   one, also below zero: -100 (0x9C) becomes 0x9D = -99. */
signed char kr_or_s8_1(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 | (signed char)1; return bk_r_s8; }
signed char kl_or_s8_1(signed char p) { bk_x_s8 = p; return (signed char)1 | bk_x_s8; }
/* Every bit ends up set, so the result is -1 for any p. The three inputs -1, -7 and -128 must
   therefore give one and the same value. */
signed char kr_or_s8_2(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 | (signed char)(-1); return bk_r_s8; }
signed char kl_or_s8_2(signed char p) { bk_x_s8 = p; return (signed char)(-1) | bk_x_s8; }
/* Bit 1 is added just where it was clear: 100 (0x64) becomes 0x66 = 102, while 127 stays 127. In
   kl_or_s8_3 the input -100 becomes 0x9E = -98. */
signed char kr_or_s8_3(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 | (signed char)2; return bk_r_s8; }
signed char kl_or_s8_3(signed char p) { bk_x_s8 = p; return (signed char)2 | bk_x_s8; }
signed char kr_or_s8_4(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 | (signed char)16; return bk_r_s8; }
signed char kl_or_s8_4(signed char p) { bk_x_s8 = p; return (signed char)16 | bk_x_s8; }
/* Forces the sign bit, which makes the result negative for any p. Negative inputs are unchanged,
   while 100 (0x64) becomes 0xE4 = -28 in kl_or_s8_5. Addition of -128 agrees with this for p from
   0 to 127 but not for negative p. */
signed char kr_or_s8_5(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 | (signed char)(-128); return bk_r_s8; }
signed char kl_or_s8_5(signed char p) { bk_x_s8 = p; return (signed char)(-128) | bk_x_s8; }
/* The low seven bits become ones and bit 7 is kept, so just two results are possible: 127 for p of
   0 or more and -1 for negative p. The kl_ form shows both, with 90 and -100. */
signed char kr_or_s8_6(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 | (signed char)127; return bk_r_s8; }
signed char kl_or_s8_6(signed char p) { bk_x_s8 = p; return (signed char)127 | bk_x_s8; }
signed char kr_xor_s8_0(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 ^ (signed char)0; return bk_r_s8; }
signed char kl_xor_s8_0(signed char p) { bk_x_s8 = p; return (signed char)0 ^ bk_x_s8; }
/* Toggling bit 0 moves an even p up by one and an odd p down by one. So 7 becomes 6 and -100
   becomes -99, and in the kl_ form -7 (0xF9) becomes 0xF8 = -8. */
signed char kr_xor_s8_1(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 ^ (signed char)1; return bk_r_s8; }
signed char kl_xor_s8_1(signed char p) { bk_x_s8 = p; return (signed char)1 ^ bk_x_s8; }
/* XOR with 0xFF is the bitwise complement, equal to -1 - p. So -7 gives 6, one less than its
   negation, and -128 gives 127 with no overflow. */
signed char kr_xor_s8_2(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 ^ (signed char)(-1); return bk_r_s8; }
signed char kl_xor_s8_2(signed char p) { bk_x_s8 = p; return (signed char)(-1) ^ bk_x_s8; }
signed char kr_xor_s8_3(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 ^ (signed char)2; return bk_r_s8; }
signed char kl_xor_s8_3(signed char p) { bk_x_s8 = p; return (signed char)2 ^ bk_x_s8; }
/* Toggles bit 4, so it adds 16 where the bit is clear and subtracts 16 where it is set: 7 gives
   23, but 90 gives 74. In the kl_ form -7 (0xF9) becomes 0xE9 = -23. */
signed char kr_xor_s8_4(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 ^ (signed char)16; return bk_r_s8; }
signed char kl_xor_s8_4(signed char p) { bk_x_s8 = p; return (signed char)16 ^ bk_x_s8; }
signed char kr_xor_s8_5(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 ^ (signed char)(-128); return bk_r_s8; }
signed char kl_xor_s8_5(signed char p) { bk_x_s8 = p; return (signed char)(-128) ^ bk_x_s8; }
/* Flips the low seven bits and keeps the sign: 100 (0x64) becomes 0x1B = 27, and 0 becomes 127.
   For p from 0 to 127 this is the distance to 127. */
signed char kr_xor_s8_6(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 ^ (signed char)127; return bk_r_s8; }
signed char kl_xor_s8_6(signed char p) { bk_x_s8 = p; return (signed char)127 ^ bk_x_s8; }
signed char kr_mul_s8_0(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 * (signed char)0; return bk_r_s8; }
signed char kl_mul_s8_0(signed char p) { bk_x_s8 = p; return (signed char)0 * bk_x_s8; }
signed char kr_mul_s8_1(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 * (signed char)1; return bk_r_s8; }
signed char kl_mul_s8_1(signed char p) { bk_x_s8 = p; return (signed char)1 * bk_x_s8; }
/* The product -128 * -1 is 128, one more than a signed char can hold, and the assert expects it to
   come back as -128. The other inputs are plain negations, such as -7 giving 7. */
signed char kr_mul_s8_2(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 * (signed char)(-1); return bk_r_s8; }
signed char kl_mul_s8_2(signed char p) { bk_x_s8 = p; return (signed char)(-1) * bk_x_s8; }
/* Doubling is a left shift by one, and the bit that moves into position 7 becomes the new sign. So
   100 gives 200, which is -56 as a signed byte. In the kl_ form -100 gives -200, which wraps to
   56. */
signed char kr_mul_s8_3(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 * (signed char)2; return bk_r_s8; }
signed char kl_mul_s8_3(signed char p) { bk_x_s8 = p; return (signed char)2 * bk_x_s8; }
/* The low half of the byte moves to the upper half and the old upper half is lost. For -100 (0x9C)
   that leaves 0xC0 = -64, the low byte of -1600. For 90 (0x5A) it leaves 0xA0 = -96. */
signed char kr_mul_s8_4(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 * (signed char)16; return bk_r_s8; }
signed char kl_mul_s8_4(signed char p) { bk_x_s8 = p; return (signed char)16 * bk_x_s8; }
/* Bit 0 of p alone decides the low byte, since it is the one bit that lands in position 7. An odd
   p such as -7 or -91 gives -128 and an even p such as -128 or 100 gives 0. */
signed char kr_mul_s8_5(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 * (signed char)(-128); return bk_r_s8; }
signed char kl_mul_s8_5(signed char p) { bk_x_s8 = p; return (signed char)(-128) * bk_x_s8; }
/* As 127 is 128 - 1, the low byte is -p for even p and 128 - p modulo 256 for odd p. So 100 gives
   -100 (12700 is 49 * 256 + 156), and 127 gives 1 (16129 is 63 * 256 + 1). */
signed char kr_mul_s8_6(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 * (signed char)127; return bk_r_s8; }
signed char kl_mul_s8_6(signed char p) { bk_x_s8 = p; return (signed char)127 * bk_x_s8; }
signed char kr_div_s8_0(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 / (signed char)0; return bk_r_s8; }
/* Here p is the divisor, so it must not be 0; the same holds for the other kl_ functions with /
   and %. For the nonzero inputs the quotient is 0, whatever their sign. */
signed char kl_div_s8_0(signed char p) { bk_x_s8 = p; return (signed char)0 / bk_x_s8; }
signed char kr_div_s8_1(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 / (signed char)1; return bk_r_s8; }
/* The quotient is nonzero just for p = 1 and p = -1. With p = -7 the exact value is a small
   negative fraction, and truncation toward zero makes it 0, where rounding down would give -1. */
signed char kl_div_s8_1(signed char p) { bk_x_s8 = p; return (signed char)1 / bk_x_s8; }
/* At p = -128 the quotient is 128 and does not fit; the assert expects it to wrap to -128, the
   same as for multiplication by -1. Changing this result would mean changing both sets of asserts. */
signed char kr_div_s8_2(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 / (signed char)(-1); return bk_r_s8; }
/* A negative dividend smaller in magnitude than the divisor must give 0. Rounding down would give
   -1 for -1 / 2, and so would an arithmetic right shift of -1. */
signed char kl_div_s8_2(signed char p) { bk_x_s8 = p; return (signed char)(-1) / bk_x_s8; }
/* The inputs are positive, so this equals a right shift by one: 127 gives 63 with the remainder
   dropped. The rounding of a negative dividend by a power of two is pinned down in kr_div_s8_4
   instead. */
signed char kr_div_s8_3(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 / (signed char)2; return bk_r_s8; }
signed char kl_div_s8_3(signed char p) { bk_x_s8 = p; return (signed char)2 / bk_x_s8; }
/* Division by 16 is not a bare arithmetic shift for negative p. For -100 the exact value is -6.25
   and the expected quotient is -6, while shifting right by four gives -7. A shift version needs 15
   added to a negative dividend first: -85 shifted by four is -6. */
signed char kr_div_s8_4(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 / (signed char)16; return bk_r_s8; }
/* The divisor carries the sign here: 16 / -7 truncates to -2. Together with kl_mod_s8_4 it
   satisfies the division identity, -2 * -7 + 2 = 16. The divisors -128 and -91 exceed 16 in
   magnitude and give 0. */
signed char kl_div_s8_4(signed char p) { bk_x_s8 = p; return (signed char)16 / bk_x_s8; }
/* The magnitude of -128 is 128, which no positive signed char can hold, so a division that takes
   absolute values must treat it as unsigned. The quotient is 1 for p = -128 and 0 for the other
   values, since their magnitude is below 128. */
signed char kr_div_s8_5(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 / (signed char)(-128); return bk_r_s8; }
/* With -128 as dividend the result stays negative for a positive divisor: -128 / 100 and -128 /
   127 both truncate to -1, and -128 / 2 is exactly -64. The test uses 2 where the other operators
   use 0, because p divides. */
signed char kl_div_s8_5(signed char p) { bk_x_s8 = p; return (signed char)(-128) / bk_x_s8; }
signed char kr_div_s8_6(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 / (signed char)127; return bk_r_s8; }
/* The greatest value as dividend: 127 / -100 truncates to -1, 127 / 90 to 1, and division by 1
   returns 127 itself. The sign comes from the divisor alone, as the constant is positive. */
signed char kl_div_s8_6(signed char p) { bk_x_s8 = p; return (signed char)127 / bk_x_s8; }
signed char kr_mod_s8_0(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 % (signed char)0; return bk_r_s8; }
signed char kl_mod_s8_0(signed char p) { bk_x_s8 = p; return (signed char)0 % bk_x_s8; }
signed char kr_mod_s8_1(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 % (signed char)1; return bk_r_s8; }
/* The remainder takes the sign of the dividend, so 1 % -7 is 1 and not -6. With p = -1 the
   division is exact and the remainder is 0. */
signed char kl_mod_s8_1(signed char p) { bk_x_s8 = p; return (signed char)1 % bk_x_s8; }
/* The remainder is 0 for any p, also for -128, where the matching quotient 128 does not fit in the
   type. A routine that derives the remainder from the quotient still has to arrive at 0 there. */
signed char kr_mod_s8_2(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 % (signed char)(-1); return bk_r_s8; }
/* A negative dividend keeps its sign in the remainder: -1 % 2 is -1, where masking with 1 would
   give 1. The same holds for 100 and 127, both larger than the dividend's magnitude. */
signed char kl_mod_s8_2(signed char p) { bk_x_s8 = p; return (signed char)(-1) % bk_x_s8; }
signed char kr_mod_s8_3(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 % (signed char)2; return bk_r_s8; }
signed char kl_mod_s8_3(signed char p) { bk_x_s8 = p; return (signed char)2 % bk_x_s8; }
/* For negative p this differs from masking with 15. The quotient of -100 by 16 is -6, so the
   remainder is -100 + 96 = -4, while 0x9C & 0x0F would give 12. For 7 and 90 the mask and the
   remainder agree. */
signed char kr_mod_s8_4(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 % (signed char)16; return bk_r_s8; }
signed char kl_mod_s8_4(signed char p) { bk_x_s8 = p; return (signed char)16 % bk_x_s8; }
/* The remainder is p itself unless p is -128, where it is 0. Negative values such as -7 and -91
   must keep their sign, so clearing bit 7, which would turn -7 into 121, is not a substitute. */
signed char kr_mod_s8_5(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 % (signed char)(-128); return bk_r_s8; }
/* The remainders follow from the quotients of kl_div_s8_5: -128 + 100 = -28, -128 + 127 = -1, and
   -128 - (-64 * 2) = 0. They are negative or zero, since the dividend is negative. */
signed char kl_mod_s8_5(signed char p) { bk_x_s8 = p; return (signed char)(-128) % bk_x_s8; }
signed char kr_mod_s8_6(signed char p) { bk_x_s8 = p; bk_r_s8 = bk_x_s8 % (signed char)127; return bk_r_s8; }
/* The negative divisor leaves the remainder positive: 127 % -100 is 127 - 100 = 27, as the
   quotient is -1. With 90 the remainder is 37, and a divisor of 1 leaves 0. */
signed char kl_mod_s8_6(signed char p) { bk_x_s8 = p; return (signed char)127 % bk_x_s8; }

/* In these lines the expected value comes first and the call second. The inputs mix small values,
   both limits and the patterns 90 (0x5A) and -91 (0xA5), whose alternating bits reveal a mask or
   shift that is off by one place. The casts give each argument the parameter's own type. Where the
   result overflows, the expected value is the exact one reduced modulo 256 into -128..127. */
ASSERT(0, kr_add_s8_0((signed char)0))
ASSERT(2, kr_add_s8_0((signed char)2))
ASSERT(100, kr_add_s8_0((signed char)100))
ASSERT(1, kl_add_s8_0((signed char)1))
ASSERT(7, kl_add_s8_0((signed char)7))
ASSERT(-100, kl_add_s8_0((signed char)(-100)))
ASSERT(2, kr_add_s8_1((signed char)1))
ASSERT(8, kr_add_s8_1((signed char)7))
ASSERT(-99, kr_add_s8_1((signed char)(-100)))
ASSERT(0, kl_add_s8_1((signed char)(-1)))
ASSERT(-6, kl_add_s8_1((signed char)(-7)))
ASSERT(-127, kl_add_s8_1((signed char)(-128)))
ASSERT(-2, kr_add_s8_2((signed char)(-1)))
ASSERT(-8, kr_add_s8_2((signed char)(-7)))
ASSERT(127, kr_add_s8_2((signed char)(-128)))
ASSERT(1, kl_add_s8_2((signed char)2))
ASSERT(99, kl_add_s8_2((signed char)100))
ASSERT(126, kl_add_s8_2((signed char)127))
ASSERT(4, kr_add_s8_3((signed char)2))
ASSERT(102, kr_add_s8_3((signed char)100))
ASSERT(-127, kr_add_s8_3((signed char)127))
ASSERT(9, kl_add_s8_3((signed char)7))
ASSERT(-98, kl_add_s8_3((signed char)(-100)))
ASSERT(92, kl_add_s8_3((signed char)90))
ASSERT(23, kr_add_s8_4((signed char)7))
ASSERT(-84, kr_add_s8_4((signed char)(-100)))
ASSERT(106, kr_add_s8_4((signed char)90))
ASSERT(9, kl_add_s8_4((signed char)(-7)))
ASSERT(-112, kl_add_s8_4((signed char)(-128)))
ASSERT(-75, kl_add_s8_4((signed char)(-91)))
ASSERT(121, kr_add_s8_5((signed char)(-7)))
ASSERT(0, kr_add_s8_5((signed char)(-128)))
ASSERT(37, kr_add_s8_5((signed char)(-91)))
ASSERT(-28, kl_add_s8_5((signed char)100))
ASSERT(-1, kl_add_s8_5((signed char)127))
ASSERT(-128, kl_add_s8_5((signed char)0))
ASSERT(-29, kr_add_s8_6((signed char)100))
ASSERT(-2, kr_add_s8_6((signed char)127))
ASSERT(127, kr_add_s8_6((signed char)0))
ASSERT(27, kl_add_s8_6((signed char)(-100)))
ASSERT(-39, kl_add_s8_6((signed char)90))
ASSERT(-128, kl_add_s8_6((signed char)1))
ASSERT(0, kr_sub_s8_0((signed char)0))
ASSERT(2, kr_sub_s8_0((signed char)2))
ASSERT(100, kr_sub_s8_0((signed char)100))
ASSERT(-1, kl_sub_s8_0((signed char)1))
ASSERT(-7, kl_sub_s8_0((signed char)7))
ASSERT(100, kl_sub_s8_0((signed char)(-100)))
ASSERT(0, kr_sub_s8_1((signed char)1))
ASSERT(6, kr_sub_s8_1((signed char)7))
ASSERT(-101, kr_sub_s8_1((signed char)(-100)))
ASSERT(2, kl_sub_s8_1((signed char)(-1)))
ASSERT(8, kl_sub_s8_1((signed char)(-7)))
ASSERT(-127, kl_sub_s8_1((signed char)(-128)))
ASSERT(0, kr_sub_s8_2((signed char)(-1)))
ASSERT(-6, kr_sub_s8_2((signed char)(-7)))
ASSERT(-127, kr_sub_s8_2((signed char)(-128)))
ASSERT(-3, kl_sub_s8_2((signed char)2))
ASSERT(-101, kl_sub_s8_2((signed char)100))
ASSERT(-128, kl_sub_s8_2((signed char)127))
ASSERT(0, kr_sub_s8_3((signed char)2))
ASSERT(98, kr_sub_s8_3((signed char)100))
ASSERT(125, kr_sub_s8_3((signed char)127))
ASSERT(-5, kl_sub_s8_3((signed char)7))
ASSERT(102, kl_sub_s8_3((signed char)(-100)))
ASSERT(-88, kl_sub_s8_3((signed char)90))
ASSERT(-9, kr_sub_s8_4((signed char)7))
ASSERT(-116, kr_sub_s8_4((signed char)(-100)))
ASSERT(74, kr_sub_s8_4((signed char)90))
ASSERT(23, kl_sub_s8_4((signed char)(-7)))
ASSERT(-112, kl_sub_s8_4((signed char)(-128)))
ASSERT(107, kl_sub_s8_4((signed char)(-91)))
ASSERT(121, kr_sub_s8_5((signed char)(-7)))
ASSERT(0, kr_sub_s8_5((signed char)(-128)))
ASSERT(37, kr_sub_s8_5((signed char)(-91)))
ASSERT(28, kl_sub_s8_5((signed char)100))
ASSERT(1, kl_sub_s8_5((signed char)127))
ASSERT(-128, kl_sub_s8_5((signed char)0))
ASSERT(-27, kr_sub_s8_6((signed char)100))
ASSERT(0, kr_sub_s8_6((signed char)127))
ASSERT(-127, kr_sub_s8_6((signed char)0))
ASSERT(-29, kl_sub_s8_6((signed char)(-100)))
ASSERT(37, kl_sub_s8_6((signed char)90))
ASSERT(126, kl_sub_s8_6((signed char)1))
ASSERT(0, kr_and_s8_0((signed char)0))
ASSERT(0, kr_and_s8_0((signed char)2))
ASSERT(0, kr_and_s8_0((signed char)100))
ASSERT(0, kl_and_s8_0((signed char)1))
ASSERT(0, kl_and_s8_0((signed char)7))
ASSERT(0, kl_and_s8_0((signed char)(-100)))
ASSERT(1, kr_and_s8_1((signed char)1))
ASSERT(1, kr_and_s8_1((signed char)7))
ASSERT(0, kr_and_s8_1((signed char)(-100)))
ASSERT(1, kl_and_s8_1((signed char)(-1)))
ASSERT(1, kl_and_s8_1((signed char)(-7)))
ASSERT(0, kl_and_s8_1((signed char)(-128)))
ASSERT(-1, kr_and_s8_2((signed char)(-1)))
ASSERT(-7, kr_and_s8_2((signed char)(-7)))
ASSERT(-128, kr_and_s8_2((signed char)(-128)))
ASSERT(2, kl_and_s8_2((signed char)2))
ASSERT(100, kl_and_s8_2((signed char)100))
ASSERT(127, kl_and_s8_2((signed char)127))
ASSERT(2, kr_and_s8_3((signed char)2))
ASSERT(0, kr_and_s8_3((signed char)100))
ASSERT(2, kr_and_s8_3((signed char)127))
ASSERT(2, kl_and_s8_3((signed char)7))
ASSERT(0, kl_and_s8_3((signed char)(-100)))
ASSERT(2, kl_and_s8_3((signed char)90))
ASSERT(0, kr_and_s8_4((signed char)7))
ASSERT(16, kr_and_s8_4((signed char)(-100)))
ASSERT(16, kr_and_s8_4((signed char)90))
ASSERT(16, kl_and_s8_4((signed char)(-7)))
ASSERT(0, kl_and_s8_4((signed char)(-128)))
ASSERT(0, kl_and_s8_4((signed char)(-91)))
ASSERT(-128, kr_and_s8_5((signed char)(-7)))
ASSERT(-128, kr_and_s8_5((signed char)(-128)))
ASSERT(-128, kr_and_s8_5((signed char)(-91)))
ASSERT(0, kl_and_s8_5((signed char)100))
ASSERT(0, kl_and_s8_5((signed char)127))
ASSERT(0, kl_and_s8_5((signed char)0))
ASSERT(100, kr_and_s8_6((signed char)100))
ASSERT(127, kr_and_s8_6((signed char)127))
ASSERT(0, kr_and_s8_6((signed char)0))
ASSERT(28, kl_and_s8_6((signed char)(-100)))
ASSERT(90, kl_and_s8_6((signed char)90))
ASSERT(1, kl_and_s8_6((signed char)1))
ASSERT(0, kr_or_s8_0((signed char)0))
ASSERT(2, kr_or_s8_0((signed char)2))
ASSERT(100, kr_or_s8_0((signed char)100))
ASSERT(1, kl_or_s8_0((signed char)1))
ASSERT(7, kl_or_s8_0((signed char)7))
ASSERT(-100, kl_or_s8_0((signed char)(-100)))
ASSERT(1, kr_or_s8_1((signed char)1))
ASSERT(7, kr_or_s8_1((signed char)7))
ASSERT(-99, kr_or_s8_1((signed char)(-100)))
ASSERT(-1, kl_or_s8_1((signed char)(-1)))
ASSERT(-7, kl_or_s8_1((signed char)(-7)))
ASSERT(-127, kl_or_s8_1((signed char)(-128)))
ASSERT(-1, kr_or_s8_2((signed char)(-1)))
ASSERT(-1, kr_or_s8_2((signed char)(-7)))
ASSERT(-1, kr_or_s8_2((signed char)(-128)))
ASSERT(-1, kl_or_s8_2((signed char)2))
ASSERT(-1, kl_or_s8_2((signed char)100))
ASSERT(-1, kl_or_s8_2((signed char)127))
ASSERT(2, kr_or_s8_3((signed char)2))
ASSERT(102, kr_or_s8_3((signed char)100))
ASSERT(127, kr_or_s8_3((signed char)127))
ASSERT(7, kl_or_s8_3((signed char)7))
ASSERT(-98, kl_or_s8_3((signed char)(-100)))
ASSERT(90, kl_or_s8_3((signed char)90))
ASSERT(23, kr_or_s8_4((signed char)7))
ASSERT(-100, kr_or_s8_4((signed char)(-100)))
ASSERT(90, kr_or_s8_4((signed char)90))
ASSERT(-7, kl_or_s8_4((signed char)(-7)))
ASSERT(-112, kl_or_s8_4((signed char)(-128)))
ASSERT(-75, kl_or_s8_4((signed char)(-91)))
ASSERT(-7, kr_or_s8_5((signed char)(-7)))
ASSERT(-128, kr_or_s8_5((signed char)(-128)))
ASSERT(-91, kr_or_s8_5((signed char)(-91)))
ASSERT(-28, kl_or_s8_5((signed char)100))
ASSERT(-1, kl_or_s8_5((signed char)127))
ASSERT(-128, kl_or_s8_5((signed char)0))
ASSERT(127, kr_or_s8_6((signed char)100))
ASSERT(127, kr_or_s8_6((signed char)127))
ASSERT(127, kr_or_s8_6((signed char)0))
ASSERT(-1, kl_or_s8_6((signed char)(-100)))
ASSERT(127, kl_or_s8_6((signed char)90))
ASSERT(127, kl_or_s8_6((signed char)1))
ASSERT(0, kr_xor_s8_0((signed char)0))
ASSERT(2, kr_xor_s8_0((signed char)2))
ASSERT(100, kr_xor_s8_0((signed char)100))
ASSERT(1, kl_xor_s8_0((signed char)1))
ASSERT(7, kl_xor_s8_0((signed char)7))
ASSERT(-100, kl_xor_s8_0((signed char)(-100)))
ASSERT(0, kr_xor_s8_1((signed char)1))
ASSERT(6, kr_xor_s8_1((signed char)7))
ASSERT(-99, kr_xor_s8_1((signed char)(-100)))
ASSERT(-2, kl_xor_s8_1((signed char)(-1)))
ASSERT(-8, kl_xor_s8_1((signed char)(-7)))
ASSERT(-127, kl_xor_s8_1((signed char)(-128)))
ASSERT(0, kr_xor_s8_2((signed char)(-1)))
ASSERT(6, kr_xor_s8_2((signed char)(-7)))
ASSERT(127, kr_xor_s8_2((signed char)(-128)))
ASSERT(-3, kl_xor_s8_2((signed char)2))
ASSERT(-101, kl_xor_s8_2((signed char)100))
ASSERT(-128, kl_xor_s8_2((signed char)127))
ASSERT(0, kr_xor_s8_3((signed char)2))
ASSERT(102, kr_xor_s8_3((signed char)100))
ASSERT(125, kr_xor_s8_3((signed char)127))
ASSERT(5, kl_xor_s8_3((signed char)7))
ASSERT(-98, kl_xor_s8_3((signed char)(-100)))
ASSERT(88, kl_xor_s8_3((signed char)90))
ASSERT(23, kr_xor_s8_4((signed char)7))
ASSERT(-116, kr_xor_s8_4((signed char)(-100)))
ASSERT(74, kr_xor_s8_4((signed char)90))
ASSERT(-23, kl_xor_s8_4((signed char)(-7)))
ASSERT(-112, kl_xor_s8_4((signed char)(-128)))
ASSERT(-75, kl_xor_s8_4((signed char)(-91)))
ASSERT(121, kr_xor_s8_5((signed char)(-7)))
ASSERT(0, kr_xor_s8_5((signed char)(-128)))
ASSERT(37, kr_xor_s8_5((signed char)(-91)))
ASSERT(-28, kl_xor_s8_5((signed char)100))
ASSERT(-1, kl_xor_s8_5((signed char)127))
ASSERT(-128, kl_xor_s8_5((signed char)0))
ASSERT(27, kr_xor_s8_6((signed char)100))
ASSERT(0, kr_xor_s8_6((signed char)127))
ASSERT(127, kr_xor_s8_6((signed char)0))
ASSERT(-29, kl_xor_s8_6((signed char)(-100)))
ASSERT(37, kl_xor_s8_6((signed char)90))
ASSERT(126, kl_xor_s8_6((signed char)1))
ASSERT(0, kr_mul_s8_0((signed char)0))
ASSERT(0, kr_mul_s8_0((signed char)2))
ASSERT(0, kr_mul_s8_0((signed char)100))
ASSERT(0, kl_mul_s8_0((signed char)1))
ASSERT(0, kl_mul_s8_0((signed char)7))
ASSERT(0, kl_mul_s8_0((signed char)(-100)))
ASSERT(1, kr_mul_s8_1((signed char)1))
ASSERT(7, kr_mul_s8_1((signed char)7))
ASSERT(-100, kr_mul_s8_1((signed char)(-100)))
ASSERT(-1, kl_mul_s8_1((signed char)(-1)))
ASSERT(-7, kl_mul_s8_1((signed char)(-7)))
ASSERT(-128, kl_mul_s8_1((signed char)(-128)))
ASSERT(1, kr_mul_s8_2((signed char)(-1)))
ASSERT(7, kr_mul_s8_2((signed char)(-7)))
ASSERT(-128, kr_mul_s8_2((signed char)(-128)))
ASSERT(-2, kl_mul_s8_2((signed char)2))
ASSERT(-100, kl_mul_s8_2((signed char)100))
ASSERT(-127, kl_mul_s8_2((signed char)127))
ASSERT(4, kr_mul_s8_3((signed char)2))
ASSERT(-56, kr_mul_s8_3((signed char)100))
ASSERT(-2, kr_mul_s8_3((signed char)127))
ASSERT(14, kl_mul_s8_3((signed char)7))
ASSERT(56, kl_mul_s8_3((signed char)(-100)))
ASSERT(-76, kl_mul_s8_3((signed char)90))
ASSERT(112, kr_mul_s8_4((signed char)7))
ASSERT(-64, kr_mul_s8_4((signed char)(-100)))
ASSERT(-96, kr_mul_s8_4((signed char)90))
ASSERT(-112, kl_mul_s8_4((signed char)(-7)))
ASSERT(0, kl_mul_s8_4((signed char)(-128)))
ASSERT(80, kl_mul_s8_4((signed char)(-91)))
ASSERT(-128, kr_mul_s8_5((signed char)(-7)))
ASSERT(0, kr_mul_s8_5((signed char)(-128)))
ASSERT(-128, kr_mul_s8_5((signed char)(-91)))
ASSERT(0, kl_mul_s8_5((signed char)100))
ASSERT(-128, kl_mul_s8_5((signed char)127))
ASSERT(0, kl_mul_s8_5((signed char)0))
ASSERT(-100, kr_mul_s8_6((signed char)100))
ASSERT(1, kr_mul_s8_6((signed char)127))
ASSERT(0, kr_mul_s8_6((signed char)0))
ASSERT(100, kl_mul_s8_6((signed char)(-100)))
ASSERT(-90, kl_mul_s8_6((signed char)90))
ASSERT(127, kl_mul_s8_6((signed char)1))
ASSERT(0, kl_div_s8_0((signed char)1))
ASSERT(0, kl_div_s8_0((signed char)7))
ASSERT(0, kl_div_s8_0((signed char)(-100)))
ASSERT(1, kr_div_s8_1((signed char)1))
ASSERT(7, kr_div_s8_1((signed char)7))
ASSERT(-100, kr_div_s8_1((signed char)(-100)))
ASSERT(-1, kl_div_s8_1((signed char)(-1)))
ASSERT(0, kl_div_s8_1((signed char)(-7)))
ASSERT(0, kl_div_s8_1((signed char)(-128)))
ASSERT(1, kr_div_s8_2((signed char)(-1)))
ASSERT(7, kr_div_s8_2((signed char)(-7)))
ASSERT(-128, kr_div_s8_2((signed char)(-128)))
ASSERT(0, kl_div_s8_2((signed char)2))
ASSERT(0, kl_div_s8_2((signed char)100))
ASSERT(0, kl_div_s8_2((signed char)127))
ASSERT(1, kr_div_s8_3((signed char)2))
ASSERT(50, kr_div_s8_3((signed char)100))
ASSERT(63, kr_div_s8_3((signed char)127))
ASSERT(0, kl_div_s8_3((signed char)7))
ASSERT(0, kl_div_s8_3((signed char)(-100)))
ASSERT(0, kl_div_s8_3((signed char)90))
ASSERT(0, kr_div_s8_4((signed char)7))
ASSERT(-6, kr_div_s8_4((signed char)(-100)))
ASSERT(5, kr_div_s8_4((signed char)90))
ASSERT(-2, kl_div_s8_4((signed char)(-7)))
ASSERT(0, kl_div_s8_4((signed char)(-128)))
ASSERT(0, kl_div_s8_4((signed char)(-91)))
ASSERT(0, kr_div_s8_5((signed char)(-7)))
ASSERT(1, kr_div_s8_5((signed char)(-128)))
ASSERT(0, kr_div_s8_5((signed char)(-91)))
ASSERT(-1, kl_div_s8_5((signed char)100))
ASSERT(-1, kl_div_s8_5((signed char)127))
ASSERT(-64, kl_div_s8_5((signed char)2))
ASSERT(0, kr_div_s8_6((signed char)100))
ASSERT(1, kr_div_s8_6((signed char)127))
ASSERT(0, kr_div_s8_6((signed char)0))
ASSERT(-1, kl_div_s8_6((signed char)(-100)))
ASSERT(1, kl_div_s8_6((signed char)90))
ASSERT(127, kl_div_s8_6((signed char)1))
ASSERT(0, kl_mod_s8_0((signed char)1))
ASSERT(0, kl_mod_s8_0((signed char)7))
ASSERT(0, kl_mod_s8_0((signed char)(-100)))
ASSERT(0, kr_mod_s8_1((signed char)1))
ASSERT(0, kr_mod_s8_1((signed char)7))
ASSERT(0, kr_mod_s8_1((signed char)(-100)))
ASSERT(0, kl_mod_s8_1((signed char)(-1)))
ASSERT(1, kl_mod_s8_1((signed char)(-7)))
ASSERT(1, kl_mod_s8_1((signed char)(-128)))
ASSERT(0, kr_mod_s8_2((signed char)(-1)))
ASSERT(0, kr_mod_s8_2((signed char)(-7)))
ASSERT(0, kr_mod_s8_2((signed char)(-128)))
ASSERT(-1, kl_mod_s8_2((signed char)2))
ASSERT(-1, kl_mod_s8_2((signed char)100))
ASSERT(-1, kl_mod_s8_2((signed char)127))
ASSERT(0, kr_mod_s8_3((signed char)2))
ASSERT(0, kr_mod_s8_3((signed char)100))
ASSERT(1, kr_mod_s8_3((signed char)127))
ASSERT(2, kl_mod_s8_3((signed char)7))
ASSERT(2, kl_mod_s8_3((signed char)(-100)))
ASSERT(2, kl_mod_s8_3((signed char)90))
ASSERT(7, kr_mod_s8_4((signed char)7))
ASSERT(-4, kr_mod_s8_4((signed char)(-100)))
ASSERT(10, kr_mod_s8_4((signed char)90))
ASSERT(2, kl_mod_s8_4((signed char)(-7)))
ASSERT(16, kl_mod_s8_4((signed char)(-128)))
ASSERT(16, kl_mod_s8_4((signed char)(-91)))
ASSERT(-7, kr_mod_s8_5((signed char)(-7)))
ASSERT(0, kr_mod_s8_5((signed char)(-128)))
ASSERT(-91, kr_mod_s8_5((signed char)(-91)))
ASSERT(-28, kl_mod_s8_5((signed char)100))
ASSERT(-1, kl_mod_s8_5((signed char)127))
ASSERT(0, kl_mod_s8_5((signed char)2))
ASSERT(100, kr_mod_s8_6((signed char)100))
ASSERT(0, kr_mod_s8_6((signed char)127))
ASSERT(0, kr_mod_s8_6((signed char)0))
ASSERT(27, kl_mod_s8_6((signed char)(-100)))
ASSERT(37, kl_mod_s8_6((signed char)90))
ASSERT(0, kl_mod_s8_6((signed char)1))

unsigned char kr_add_u8_0(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 + (unsigned char)0; return bk_r_u8; }
/* In the u8 set the digits 0 to 5 select 0, 1, 255, 2, 16 and 128. The constant 255 has the same
   bits as -1 and is also the greatest value, so there is no digit 6. The constant 128 has the bits
   of -128 but is positive here, which matters for / and %. */
unsigned char kl_add_u8_0(unsigned char p) { bk_x_u8 = p; return (unsigned char)0 + bk_x_u8; }
unsigned char kr_add_u8_1(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 + (unsigned char)1; return bk_r_u8; }
/* The upper limit wraps to the lower one: 1 + 255 = 256, and the low byte is 0. The result must be
   converted back to eight bits, even if the sum was worked out in a wider type. */
unsigned char kl_add_u8_1(unsigned char p) { bk_x_u8 = p; return (unsigned char)1 + bk_x_u8; }
/* Adding 255 is the same as subtracting 1 modulo 256. So 249 gives 248, and 0 gives 255 with no
   carry; for a nonzero p the carry is dropped. */
unsigned char kr_add_u8_2(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 + (unsigned char)255; return bk_r_u8; }
unsigned char kl_add_u8_2(unsigned char p) { bk_x_u8 = p; return (unsigned char)255 + bk_x_u8; }
unsigned char kr_add_u8_3(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 + (unsigned char)2; return bk_r_u8; }
unsigned char kl_add_u8_3(unsigned char p) { bk_x_u8 = p; return (unsigned char)2 + bk_x_u8; }
unsigned char kr_add_u8_4(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 + (unsigned char)16; return bk_r_u8; }
/* With 249 the sum is 265, and 265 - 256 = 9, the same bits as 16 + -7 in the signed set. With 165
   it is 181, which fits unsigned, while the signed reading of that byte is -75. */
unsigned char kl_add_u8_4(unsigned char p) { bk_x_u8 = p; return (unsigned char)16 + bk_x_u8; }
/* Flips bit 7 as in the signed set: 249 + 128 = 377, which leaves 121, and 0 gives 128. The same
   inputs give the same results under subtraction of 128 and XOR with 128. */
unsigned char kr_add_u8_5(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 + (unsigned char)128; return bk_r_u8; }
unsigned char kl_add_u8_5(unsigned char p) { bk_x_u8 = p; return (unsigned char)128 + bk_x_u8; }
unsigned char kr_sub_u8_0(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 - (unsigned char)0; return bk_r_u8; }
/* Negation modulo 256: 1 gives 255 and 7 gives 249. The input 156 gives 100, since the two add up
   to 256. */
unsigned char kl_sub_u8_0(unsigned char p) { bk_x_u8 = p; return (unsigned char)0 - bk_x_u8; }
unsigned char kr_sub_u8_1(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 - (unsigned char)1; return bk_r_u8; }
unsigned char kl_sub_u8_1(unsigned char p) { bk_x_u8 = p; return (unsigned char)1 - bk_x_u8; }
/* Subtracting 255 increments p modulo 256. For 249 the exact difference is -6, which becomes 250;
   for 255 it is 0, the one input that needs no borrow. */
unsigned char kr_sub_u8_2(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 - (unsigned char)255; return bk_r_u8; }
/* No borrow can occur, as 255 is the greatest value, so this is the complement of p. The results
   for 2, 100 and 255 are 253, 155 and 0, and kl_xor_u8_2 must return the same. */
unsigned char kl_sub_u8_2(unsigned char p) { bk_x_u8 = p; return (unsigned char)255 - bk_x_u8; }
unsigned char kr_sub_u8_3(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 - (unsigned char)2; return bk_r_u8; }
/* A p above 2 borrows: 2 - 90 = -88, which is 168 as an unsigned byte. The signed version expects
   -88 for the same bits, so the two differ just in how the byte is read. */
unsigned char kl_sub_u8_3(unsigned char p) { bk_x_u8 = p; return (unsigned char)2 - bk_x_u8; }
unsigned char kr_sub_u8_4(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 - (unsigned char)16; return bk_r_u8; }
/* For 165 the exact difference is -149, and adding 256 gives 107. For 249 it is -233, which gives
   23. With p = 0 the constant comes back unchanged. */
unsigned char kl_sub_u8_4(unsigned char p) { bk_x_u8 = p; return (unsigned char)16 - bk_x_u8; }
unsigned char kr_sub_u8_5(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 - (unsigned char)128; return bk_r_u8; }
/* The limit 255 gives 128 - 255 = -127, which wraps to 129. The input 100 stays in range with 28,
   and 0 returns 128. */
unsigned char kl_sub_u8_5(unsigned char p) { bk_x_u8 = p; return (unsigned char)128 - bk_x_u8; }
unsigned char kr_and_u8_0(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 & (unsigned char)0; return bk_r_u8; }
unsigned char kl_and_u8_0(unsigned char p) { bk_x_u8 = p; return (unsigned char)0 & bk_x_u8; }
unsigned char kr_and_u8_1(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 & (unsigned char)1; return bk_r_u8; }
unsigned char kl_and_u8_1(unsigned char p) { bk_x_u8 = p; return (unsigned char)1 & bk_x_u8; }
/* A mask of 255 keeps all eight bits, so p must arrive in bk_r_u8 unchanged. The operation may
   reduce to a copy, but the copy still has to go from one bank to the other. */
unsigned char kr_and_u8_2(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 & (unsigned char)255; return bk_r_u8; }
unsigned char kl_and_u8_2(unsigned char p) { bk_x_u8 = p; return (unsigned char)255 & bk_x_u8; }
unsigned char kr_and_u8_3(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 & (unsigned char)2; return bk_r_u8; }
unsigned char kl_and_u8_3(unsigned char p) { bk_x_u8 = p; return (unsigned char)2 & bk_x_u8; }
unsigned char kr_and_u8_4(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 & (unsigned char)16; return bk_r_u8; }
unsigned char kl_and_u8_4(unsigned char p) { bk_x_u8 = p; return (unsigned char)16 & bk_x_u8; }
/* For p of 128 or more the result is 128, a positive value, where the signed version gives -128
   for the same byte. For smaller p it is 0, as kl_and_u8_5 shows with 100. */
unsigned char kr_and_u8_5(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 & (unsigned char)128; return bk_r_u8; }
unsigned char kl_and_u8_5(unsigned char p) { bk_x_u8 = p; return (unsigned char)128 & bk_x_u8; }
unsigned char kr_or_u8_0(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 | (unsigned char)0; return bk_r_u8; }
unsigned char kl_or_u8_0(unsigned char p) { bk_x_u8 = p; return (unsigned char)0 | bk_x_u8; }
unsigned char kr_or_u8_1(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 | (unsigned char)1; return bk_r_u8; }
unsigned char kl_or_u8_1(unsigned char p) { bk_x_u8 = p; return (unsigned char)1 | bk_x_u8; }
/* The result is 255 for any p, including 0. As with the mask of 0, the constant result still has
   to be stored in bk_r_u8, since the return value is read from there. */
unsigned char kr_or_u8_2(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 | (unsigned char)255; return bk_r_u8; }
unsigned char kl_or_u8_2(unsigned char p) { bk_x_u8 = p; return (unsigned char)255 | bk_x_u8; }
unsigned char kr_or_u8_3(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 | (unsigned char)2; return bk_r_u8; }
unsigned char kl_or_u8_3(unsigned char p) { bk_x_u8 = p; return (unsigned char)2 | bk_x_u8; }
/* 156 (0x9C) and 90 (0x5A) already have bit 4 set and come back unchanged, where addition would
   give 172 and 106. The kl_ form sets the bit in 165 (0xA5), giving 0xB5 = 181. */
unsigned char kr_or_u8_4(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 | (unsigned char)16; return bk_r_u8; }
unsigned char kl_or_u8_4(unsigned char p) { bk_x_u8 = p; return (unsigned char)16 | bk_x_u8; }
/* Sets bit 7: 0 becomes 128, while 249 and 165 have the bit already and stay as they are. Addition
   and XOR would clear it in those two and give 121 and 37. */
unsigned char kr_or_u8_5(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 | (unsigned char)128; return bk_r_u8; }
unsigned char kl_or_u8_5(unsigned char p) { bk_x_u8 = p; return (unsigned char)128 | bk_x_u8; }
unsigned char kr_xor_u8_0(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 ^ (unsigned char)0; return bk_r_u8; }
unsigned char kl_xor_u8_0(unsigned char p) { bk_x_u8 = p; return (unsigned char)0 ^ bk_x_u8; }
unsigned char kr_xor_u8_1(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 ^ (unsigned char)1; return bk_r_u8; }
unsigned char kl_xor_u8_1(unsigned char p) { bk_x_u8 = p; return (unsigned char)1 ^ bk_x_u8; }
/* Complements p: 249 (0xF9) becomes 0x06 = 6 and 255 becomes 0. If the complement is formed in a
   wider type, the upper bits must be cut off. */
unsigned char kr_xor_u8_2(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 ^ (unsigned char)255; return bk_r_u8; }
unsigned char kl_xor_u8_2(unsigned char p) { bk_x_u8 = p; return (unsigned char)255 ^ bk_x_u8; }
unsigned char kr_xor_u8_3(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 ^ (unsigned char)2; return bk_r_u8; }
unsigned char kl_xor_u8_3(unsigned char p) { bk_x_u8 = p; return (unsigned char)2 ^ bk_x_u8; }
unsigned char kr_xor_u8_4(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 ^ (unsigned char)16; return bk_r_u8; }
/* Bit 4 is set in 249 (0xF9), so toggling it gives 0xE9 = 233, a drop of 16. It is clear in 165,
   which rises to 181. The kr_ form shows the same drop with 156 giving 140. */
unsigned char kl_xor_u8_4(unsigned char p) { bk_x_u8 = p; return (unsigned char)16 ^ bk_x_u8; }
unsigned char kr_xor_u8_5(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 ^ (unsigned char)128; return bk_r_u8; }
unsigned char kl_xor_u8_5(unsigned char p) { bk_x_u8 = p; return (unsigned char)128 ^ bk_x_u8; }
unsigned char kr_mul_u8_0(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 * (unsigned char)0; return bk_r_u8; }
unsigned char kl_mul_u8_0(unsigned char p) { bk_x_u8 = p; return (unsigned char)0 * bk_x_u8; }
unsigned char kr_mul_u8_1(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 * (unsigned char)1; return bk_r_u8; }
unsigned char kl_mul_u8_1(unsigned char p) { bk_x_u8 = p; return (unsigned char)1 * bk_x_u8; }
/* Since 255 is -1 modulo 256, the low byte of the product is the negation of p. So 249 gives 7
   (63495 is 248 * 256 + 7), and 255 gives 1 (65025 is 254 * 256 + 1). */
unsigned char kr_mul_u8_2(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 * (unsigned char)255; return bk_r_u8; }
unsigned char kl_mul_u8_2(unsigned char p) { bk_x_u8 = p; return (unsigned char)255 * bk_x_u8; }
/* The top bit is shifted out: 255 * 2 = 510, which leaves 254. The input 100 gives 200, which fits
   here, while the signed version reads that byte as -56. */
unsigned char kr_mul_u8_3(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 * (unsigned char)2; return bk_r_u8; }
unsigned char kl_mul_u8_3(unsigned char p) { bk_x_u8 = p; return (unsigned char)2 * bk_x_u8; }
/* Moves the low half of the byte up by four bits: 156 (0x9C) gives 0xC0 = 192 and 90 (0x5A) gives
   0xA0 = 160. The upper half of p has no influence on the result. */
unsigned char kr_mul_u8_4(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 * (unsigned char)16; return bk_r_u8; }
unsigned char kl_mul_u8_4(unsigned char p) { bk_x_u8 = p; return (unsigned char)16 * bk_x_u8; }
/* Bit 0 of p ends up in bit 7 and the others are shifted out. The odd inputs 249 and 165 give 128,
   and an even one such as 0 or 100 gives 0. */
unsigned char kr_mul_u8_5(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 * (unsigned char)128; return bk_r_u8; }
unsigned char kl_mul_u8_5(unsigned char p) { bk_x_u8 = p; return (unsigned char)128 * bk_x_u8; }
unsigned char kr_div_u8_0(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 / (unsigned char)0; return bk_r_u8; }
unsigned char kl_div_u8_0(unsigned char p) { bk_x_u8 = p; return (unsigned char)0 / bk_x_u8; }
unsigned char kr_div_u8_1(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 / (unsigned char)1; return bk_r_u8; }
/* The quotient is 0 for any p above 1. The inputs 255 and 249 check that the divisor is taken as
   unsigned: read as -1, the first would give a quotient of -1. As in the signed set, p must not be
   0. */
unsigned char kl_div_u8_1(unsigned char p) { bk_x_u8 = p; return (unsigned char)1 / bk_x_u8; }
/* The quotient is 1 for p = 255 and 0 below it. The input 249 separates this from signed division,
   because -7 / -1 would give 7. */
unsigned char kr_div_u8_2(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 / (unsigned char)255; return bk_r_u8; }
/* The dividend must be taken as 255 and not as -1: 255 / 2 = 127 and 255 / 100 = 2, where the
   signed reading would give 0 for both. The fractions are dropped. */
unsigned char kl_div_u8_2(unsigned char p) { bk_x_u8 = p; return (unsigned char)255 / bk_x_u8; }
/* A right shift by one that fills bit 7 with zero: 255 gives 127. A shift that copied the sign bit
   would leave 255. */
unsigned char kr_div_u8_3(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 / (unsigned char)2; return bk_r_u8; }
unsigned char kl_div_u8_3(unsigned char p) { bk_x_u8 = p; return (unsigned char)2 / bk_x_u8; }
/* For unsigned values a shift by four is exact and needs no correction: 156 (0x9C) gives 9, the
   upper half of the byte. The same bits as -100 give -6 in kr_div_s8_4. */
unsigned char kr_div_u8_4(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 / (unsigned char)16; return bk_r_u8; }
/* The three divisors are larger than 16, so the quotient is 0. With a signed reading 249 would be
   -7 and the result -2, which is what the signed version expects. */
unsigned char kl_div_u8_4(unsigned char p) { bk_x_u8 = p; return (unsigned char)16 / bk_x_u8; }
/* The quotient equals bit 7 of p moved down to bit 0: 249 and 165 give 1, and 0 gives 0. No sign
   is involved, though the same constant byte means -128 in the signed set. */
unsigned char kr_div_u8_5(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 / (unsigned char)128; return bk_r_u8; }
/* The dividend is +128 here. Divided by 2 it gives 64, where the signed version gives -64, and
   divided by 100 it gives 1. With 255 the divisor is larger and the quotient is 0. */
unsigned char kl_div_u8_5(unsigned char p) { bk_x_u8 = p; return (unsigned char)128 / bk_x_u8; }
unsigned char kr_mod_u8_0(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 % (unsigned char)0; return bk_r_u8; }
unsigned char kl_mod_u8_0(unsigned char p) { bk_x_u8 = p; return (unsigned char)0 % bk_x_u8; }
unsigned char kr_mod_u8_1(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 % (unsigned char)1; return bk_r_u8; }
unsigned char kl_mod_u8_1(unsigned char p) { bk_x_u8 = p; return (unsigned char)1 % bk_x_u8; }
/* A p below 255 is its own remainder, so 249 comes back unchanged, and 255 gives 0. This is not a
   mask: p & 255 would leave 255 as it is. */
unsigned char kr_mod_u8_2(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 % (unsigned char)255; return bk_r_u8; }
/* Goes with kl_div_u8_2: 255 - 2 * 100 = 55, and 255 - 127 * 2 = 1. A divisor equal to the
   constant leaves 0. */
unsigned char kl_mod_u8_2(unsigned char p) { bk_x_u8 = p; return (unsigned char)255 % bk_x_u8; }
unsigned char kr_mod_u8_3(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 % (unsigned char)2; return bk_r_u8; }
unsigned char kl_mod_u8_3(unsigned char p) { bk_x_u8 = p; return (unsigned char)2 % bk_x_u8; }
/* For unsigned p the remainder is the low half of the byte, the same as p & 15: 156 (0x9C) gives
   12 and 90 (0x5A) gives 10. The signed version expects -4 for the byte 0x9C, so the two need
   separate handling. */
unsigned char kr_mod_u8_4(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 % (unsigned char)16; return bk_r_u8; }
/* A dividend smaller than the divisor is returned whole, so 249, 165 and 255 each give 16. If 249
   were read as -7 the remainder would be 2. */
unsigned char kl_mod_u8_4(unsigned char p) { bk_x_u8 = p; return (unsigned char)16 % bk_x_u8; }
/* Clears bit 7: 249 gives 121 and 165 gives 37. The signed version, with the same byte as divisor,
   returns -7 and -91 for these bit patterns. */
unsigned char kr_mod_u8_5(unsigned char p) { bk_x_u8 = p; bk_r_u8 = bk_x_u8 % (unsigned char)128; return bk_r_u8; }
/* With 255 the divisor exceeds the dividend, so 128 comes back, still positive. With 100 the
   remainder is 28, where the signed version has -28, and 2 divides 128 exactly. */
unsigned char kl_mod_u8_5(unsigned char p) { bk_x_u8 = p; return (unsigned char)128 % bk_x_u8; }

/* The inputs reuse the bit patterns of the signed set, with 156, 249, 165 and 255 in place of
   -100, -7, -91 and -1. The limits -128 and 127 are replaced by 0 and 255. Where p is a divisor,
   other values stand in for 0, as with 165 in kl_div_u8_1 and 2 in kl_div_u8_5. Results that
   overflow or go below zero are expected modulo 256, in the range 0..255. */
ASSERT(0, kr_add_u8_0((unsigned char)0))
ASSERT(2, kr_add_u8_0((unsigned char)2))
ASSERT(100, kr_add_u8_0((unsigned char)100))
ASSERT(1, kl_add_u8_0((unsigned char)1))
ASSERT(7, kl_add_u8_0((unsigned char)7))
ASSERT(156, kl_add_u8_0((unsigned char)156))
ASSERT(2, kr_add_u8_1((unsigned char)1))
ASSERT(8, kr_add_u8_1((unsigned char)7))
ASSERT(157, kr_add_u8_1((unsigned char)156))
ASSERT(0, kl_add_u8_1((unsigned char)255))
ASSERT(250, kl_add_u8_1((unsigned char)249))
ASSERT(1, kl_add_u8_1((unsigned char)0))
ASSERT(254, kr_add_u8_2((unsigned char)255))
ASSERT(248, kr_add_u8_2((unsigned char)249))
ASSERT(255, kr_add_u8_2((unsigned char)0))
ASSERT(1, kl_add_u8_2((unsigned char)2))
ASSERT(99, kl_add_u8_2((unsigned char)100))
ASSERT(254, kl_add_u8_2((unsigned char)255))
ASSERT(4, kr_add_u8_3((unsigned char)2))
ASSERT(102, kr_add_u8_3((unsigned char)100))
ASSERT(1, kr_add_u8_3((unsigned char)255))
ASSERT(9, kl_add_u8_3((unsigned char)7))
ASSERT(158, kl_add_u8_3((unsigned char)156))
ASSERT(92, kl_add_u8_3((unsigned char)90))
ASSERT(23, kr_add_u8_4((unsigned char)7))
ASSERT(172, kr_add_u8_4((unsigned char)156))
ASSERT(106, kr_add_u8_4((unsigned char)90))
ASSERT(9, kl_add_u8_4((unsigned char)249))
ASSERT(16, kl_add_u8_4((unsigned char)0))
ASSERT(181, kl_add_u8_4((unsigned char)165))
ASSERT(121, kr_add_u8_5((unsigned char)249))
ASSERT(128, kr_add_u8_5((unsigned char)0))
ASSERT(37, kr_add_u8_5((unsigned char)165))
ASSERT(228, kl_add_u8_5((unsigned char)100))
ASSERT(127, kl_add_u8_5((unsigned char)255))
ASSERT(128, kl_add_u8_5((unsigned char)0))
ASSERT(0, kr_sub_u8_0((unsigned char)0))
ASSERT(2, kr_sub_u8_0((unsigned char)2))
ASSERT(100, kr_sub_u8_0((unsigned char)100))
ASSERT(255, kl_sub_u8_0((unsigned char)1))
ASSERT(249, kl_sub_u8_0((unsigned char)7))
ASSERT(100, kl_sub_u8_0((unsigned char)156))
ASSERT(0, kr_sub_u8_1((unsigned char)1))
ASSERT(6, kr_sub_u8_1((unsigned char)7))
ASSERT(155, kr_sub_u8_1((unsigned char)156))
ASSERT(2, kl_sub_u8_1((unsigned char)255))
ASSERT(8, kl_sub_u8_1((unsigned char)249))
ASSERT(1, kl_sub_u8_1((unsigned char)0))
ASSERT(0, kr_sub_u8_2((unsigned char)255))
ASSERT(250, kr_sub_u8_2((unsigned char)249))
ASSERT(1, kr_sub_u8_2((unsigned char)0))
ASSERT(253, kl_sub_u8_2((unsigned char)2))
ASSERT(155, kl_sub_u8_2((unsigned char)100))
ASSERT(0, kl_sub_u8_2((unsigned char)255))
ASSERT(0, kr_sub_u8_3((unsigned char)2))
ASSERT(98, kr_sub_u8_3((unsigned char)100))
ASSERT(253, kr_sub_u8_3((unsigned char)255))
ASSERT(251, kl_sub_u8_3((unsigned char)7))
ASSERT(102, kl_sub_u8_3((unsigned char)156))
ASSERT(168, kl_sub_u8_3((unsigned char)90))
ASSERT(247, kr_sub_u8_4((unsigned char)7))
ASSERT(140, kr_sub_u8_4((unsigned char)156))
ASSERT(74, kr_sub_u8_4((unsigned char)90))
ASSERT(23, kl_sub_u8_4((unsigned char)249))
ASSERT(16, kl_sub_u8_4((unsigned char)0))
ASSERT(107, kl_sub_u8_4((unsigned char)165))
ASSERT(121, kr_sub_u8_5((unsigned char)249))
ASSERT(128, kr_sub_u8_5((unsigned char)0))
ASSERT(37, kr_sub_u8_5((unsigned char)165))
ASSERT(28, kl_sub_u8_5((unsigned char)100))
ASSERT(129, kl_sub_u8_5((unsigned char)255))
ASSERT(128, kl_sub_u8_5((unsigned char)0))
ASSERT(0, kr_and_u8_0((unsigned char)0))
ASSERT(0, kr_and_u8_0((unsigned char)2))
ASSERT(0, kr_and_u8_0((unsigned char)100))
ASSERT(0, kl_and_u8_0((unsigned char)1))
ASSERT(0, kl_and_u8_0((unsigned char)7))
ASSERT(0, kl_and_u8_0((unsigned char)156))
ASSERT(1, kr_and_u8_1((unsigned char)1))
ASSERT(1, kr_and_u8_1((unsigned char)7))
ASSERT(0, kr_and_u8_1((unsigned char)156))
ASSERT(1, kl_and_u8_1((unsigned char)255))
ASSERT(1, kl_and_u8_1((unsigned char)249))
ASSERT(0, kl_and_u8_1((unsigned char)0))
ASSERT(255, kr_and_u8_2((unsigned char)255))
ASSERT(249, kr_and_u8_2((unsigned char)249))
ASSERT(0, kr_and_u8_2((unsigned char)0))
ASSERT(2, kl_and_u8_2((unsigned char)2))
ASSERT(100, kl_and_u8_2((unsigned char)100))
ASSERT(255, kl_and_u8_2((unsigned char)255))
ASSERT(2, kr_and_u8_3((unsigned char)2))
ASSERT(0, kr_and_u8_3((unsigned char)100))
ASSERT(2, kr_and_u8_3((unsigned char)255))
ASSERT(2, kl_and_u8_3((unsigned char)7))
ASSERT(0, kl_and_u8_3((unsigned char)156))
ASSERT(2, kl_and_u8_3((unsigned char)90))
ASSERT(0, kr_and_u8_4((unsigned char)7))
ASSERT(16, kr_and_u8_4((unsigned char)156))
ASSERT(16, kr_and_u8_4((unsigned char)90))
ASSERT(16, kl_and_u8_4((unsigned char)249))
ASSERT(0, kl_and_u8_4((unsigned char)0))
ASSERT(0, kl_and_u8_4((unsigned char)165))
ASSERT(128, kr_and_u8_5((unsigned char)249))
ASSERT(0, kr_and_u8_5((unsigned char)0))
ASSERT(128, kr_and_u8_5((unsigned char)165))
ASSERT(0, kl_and_u8_5((unsigned char)100))
ASSERT(128, kl_and_u8_5((unsigned char)255))
ASSERT(0, kl_and_u8_5((unsigned char)0))
ASSERT(0, kr_or_u8_0((unsigned char)0))
ASSERT(2, kr_or_u8_0((unsigned char)2))
ASSERT(100, kr_or_u8_0((unsigned char)100))
ASSERT(1, kl_or_u8_0((unsigned char)1))
ASSERT(7, kl_or_u8_0((unsigned char)7))
ASSERT(156, kl_or_u8_0((unsigned char)156))
ASSERT(1, kr_or_u8_1((unsigned char)1))
ASSERT(7, kr_or_u8_1((unsigned char)7))
ASSERT(157, kr_or_u8_1((unsigned char)156))
ASSERT(255, kl_or_u8_1((unsigned char)255))
ASSERT(249, kl_or_u8_1((unsigned char)249))
ASSERT(1, kl_or_u8_1((unsigned char)0))
ASSERT(255, kr_or_u8_2((unsigned char)255))
ASSERT(255, kr_or_u8_2((unsigned char)249))
ASSERT(255, kr_or_u8_2((unsigned char)0))
ASSERT(255, kl_or_u8_2((unsigned char)2))
ASSERT(255, kl_or_u8_2((unsigned char)100))
ASSERT(255, kl_or_u8_2((unsigned char)255))
ASSERT(2, kr_or_u8_3((unsigned char)2))
ASSERT(102, kr_or_u8_3((unsigned char)100))
ASSERT(255, kr_or_u8_3((unsigned char)255))
ASSERT(7, kl_or_u8_3((unsigned char)7))
ASSERT(158, kl_or_u8_3((unsigned char)156))
ASSERT(90, kl_or_u8_3((unsigned char)90))
ASSERT(23, kr_or_u8_4((unsigned char)7))
ASSERT(156, kr_or_u8_4((unsigned char)156))
ASSERT(90, kr_or_u8_4((unsigned char)90))
ASSERT(249, kl_or_u8_4((unsigned char)249))
ASSERT(16, kl_or_u8_4((unsigned char)0))
ASSERT(181, kl_or_u8_4((unsigned char)165))
ASSERT(249, kr_or_u8_5((unsigned char)249))
ASSERT(128, kr_or_u8_5((unsigned char)0))
ASSERT(165, kr_or_u8_5((unsigned char)165))
ASSERT(228, kl_or_u8_5((unsigned char)100))
ASSERT(255, kl_or_u8_5((unsigned char)255))
ASSERT(128, kl_or_u8_5((unsigned char)0))
ASSERT(0, kr_xor_u8_0((unsigned char)0))
ASSERT(2, kr_xor_u8_0((unsigned char)2))
ASSERT(100, kr_xor_u8_0((unsigned char)100))
ASSERT(1, kl_xor_u8_0((unsigned char)1))
ASSERT(7, kl_xor_u8_0((unsigned char)7))
ASSERT(156, kl_xor_u8_0((unsigned char)156))
ASSERT(0, kr_xor_u8_1((unsigned char)1))
ASSERT(6, kr_xor_u8_1((unsigned char)7))
ASSERT(157, kr_xor_u8_1((unsigned char)156))
ASSERT(254, kl_xor_u8_1((unsigned char)255))
ASSERT(248, kl_xor_u8_1((unsigned char)249))
ASSERT(1, kl_xor_u8_1((unsigned char)0))
ASSERT(0, kr_xor_u8_2((unsigned char)255))
ASSERT(6, kr_xor_u8_2((unsigned char)249))
ASSERT(255, kr_xor_u8_2((unsigned char)0))
ASSERT(253, kl_xor_u8_2((unsigned char)2))
ASSERT(155, kl_xor_u8_2((unsigned char)100))
ASSERT(0, kl_xor_u8_2((unsigned char)255))
ASSERT(0, kr_xor_u8_3((unsigned char)2))
ASSERT(102, kr_xor_u8_3((unsigned char)100))
ASSERT(253, kr_xor_u8_3((unsigned char)255))
ASSERT(5, kl_xor_u8_3((unsigned char)7))
ASSERT(158, kl_xor_u8_3((unsigned char)156))
ASSERT(88, kl_xor_u8_3((unsigned char)90))
ASSERT(23, kr_xor_u8_4((unsigned char)7))
ASSERT(140, kr_xor_u8_4((unsigned char)156))
ASSERT(74, kr_xor_u8_4((unsigned char)90))
ASSERT(233, kl_xor_u8_4((unsigned char)249))
ASSERT(16, kl_xor_u8_4((unsigned char)0))
ASSERT(181, kl_xor_u8_4((unsigned char)165))
ASSERT(121, kr_xor_u8_5((unsigned char)249))
ASSERT(128, kr_xor_u8_5((unsigned char)0))
ASSERT(37, kr_xor_u8_5((unsigned char)165))
ASSERT(228, kl_xor_u8_5((unsigned char)100))
ASSERT(127, kl_xor_u8_5((unsigned char)255))
ASSERT(128, kl_xor_u8_5((unsigned char)0))
ASSERT(0, kr_mul_u8_0((unsigned char)0))
ASSERT(0, kr_mul_u8_0((unsigned char)2))
ASSERT(0, kr_mul_u8_0((unsigned char)100))
ASSERT(0, kl_mul_u8_0((unsigned char)1))
ASSERT(0, kl_mul_u8_0((unsigned char)7))
ASSERT(0, kl_mul_u8_0((unsigned char)156))
ASSERT(1, kr_mul_u8_1((unsigned char)1))
ASSERT(7, kr_mul_u8_1((unsigned char)7))
ASSERT(156, kr_mul_u8_1((unsigned char)156))
ASSERT(255, kl_mul_u8_1((unsigned char)255))
ASSERT(249, kl_mul_u8_1((unsigned char)249))
ASSERT(0, kl_mul_u8_1((unsigned char)0))
ASSERT(1, kr_mul_u8_2((unsigned char)255))
ASSERT(7, kr_mul_u8_2((unsigned char)249))
ASSERT(0, kr_mul_u8_2((unsigned char)0))
ASSERT(254, kl_mul_u8_2((unsigned char)2))
ASSERT(156, kl_mul_u8_2((unsigned char)100))
ASSERT(1, kl_mul_u8_2((unsigned char)255))
ASSERT(4, kr_mul_u8_3((unsigned char)2))
ASSERT(200, kr_mul_u8_3((unsigned char)100))
ASSERT(254, kr_mul_u8_3((unsigned char)255))
ASSERT(14, kl_mul_u8_3((unsigned char)7))
ASSERT(56, kl_mul_u8_3((unsigned char)156))
ASSERT(180, kl_mul_u8_3((unsigned char)90))
ASSERT(112, kr_mul_u8_4((unsigned char)7))
ASSERT(192, kr_mul_u8_4((unsigned char)156))
ASSERT(160, kr_mul_u8_4((unsigned char)90))
ASSERT(144, kl_mul_u8_4((unsigned char)249))
ASSERT(0, kl_mul_u8_4((unsigned char)0))
ASSERT(80, kl_mul_u8_4((unsigned char)165))
ASSERT(128, kr_mul_u8_5((unsigned char)249))
ASSERT(0, kr_mul_u8_5((unsigned char)0))
ASSERT(128, kr_mul_u8_5((unsigned char)165))
ASSERT(0, kl_mul_u8_5((unsigned char)100))
ASSERT(128, kl_mul_u8_5((unsigned char)255))
ASSERT(0, kl_mul_u8_5((unsigned char)0))
ASSERT(0, kl_div_u8_0((unsigned char)1))
ASSERT(0, kl_div_u8_0((unsigned char)7))
ASSERT(0, kl_div_u8_0((unsigned char)156))
ASSERT(1, kr_div_u8_1((unsigned char)1))
ASSERT(7, kr_div_u8_1((unsigned char)7))
ASSERT(156, kr_div_u8_1((unsigned char)156))
ASSERT(0, kl_div_u8_1((unsigned char)255))
ASSERT(0, kl_div_u8_1((unsigned char)249))
ASSERT(0, kl_div_u8_1((unsigned char)165))
ASSERT(1, kr_div_u8_2((unsigned char)255))
ASSERT(0, kr_div_u8_2((unsigned char)249))
ASSERT(0, kr_div_u8_2((unsigned char)0))
ASSERT(127, kl_div_u8_2((unsigned char)2))
ASSERT(2, kl_div_u8_2((unsigned char)100))
ASSERT(1, kl_div_u8_2((unsigned char)255))
ASSERT(1, kr_div_u8_3((unsigned char)2))
ASSERT(50, kr_div_u8_3((unsigned char)100))
ASSERT(127, kr_div_u8_3((unsigned char)255))
ASSERT(0, kl_div_u8_3((unsigned char)7))
ASSERT(0, kl_div_u8_3((unsigned char)156))
ASSERT(0, kl_div_u8_3((unsigned char)90))
ASSERT(0, kr_div_u8_4((unsigned char)7))
ASSERT(9, kr_div_u8_4((unsigned char)156))
ASSERT(5, kr_div_u8_4((unsigned char)90))
ASSERT(0, kl_div_u8_4((unsigned char)249))
ASSERT(0, kl_div_u8_4((unsigned char)165))
ASSERT(0, kl_div_u8_4((unsigned char)255))
ASSERT(1, kr_div_u8_5((unsigned char)249))
ASSERT(0, kr_div_u8_5((unsigned char)0))
ASSERT(1, kr_div_u8_5((unsigned char)165))
ASSERT(1, kl_div_u8_5((unsigned char)100))
ASSERT(0, kl_div_u8_5((unsigned char)255))
ASSERT(64, kl_div_u8_5((unsigned char)2))
ASSERT(0, kl_mod_u8_0((unsigned char)1))
ASSERT(0, kl_mod_u8_0((unsigned char)7))
ASSERT(0, kl_mod_u8_0((unsigned char)156))
ASSERT(0, kr_mod_u8_1((unsigned char)1))
ASSERT(0, kr_mod_u8_1((unsigned char)7))
ASSERT(0, kr_mod_u8_1((unsigned char)156))
ASSERT(1, kl_mod_u8_1((unsigned char)255))
ASSERT(1, kl_mod_u8_1((unsigned char)249))
ASSERT(1, kl_mod_u8_1((unsigned char)165))
ASSERT(0, kr_mod_u8_2((unsigned char)255))
ASSERT(249, kr_mod_u8_2((unsigned char)249))
ASSERT(0, kr_mod_u8_2((unsigned char)0))
ASSERT(1, kl_mod_u8_2((unsigned char)2))
ASSERT(55, kl_mod_u8_2((unsigned char)100))
ASSERT(0, kl_mod_u8_2((unsigned char)255))
ASSERT(0, kr_mod_u8_3((unsigned char)2))
ASSERT(0, kr_mod_u8_3((unsigned char)100))
ASSERT(1, kr_mod_u8_3((unsigned char)255))
ASSERT(2, kl_mod_u8_3((unsigned char)7))
ASSERT(2, kl_mod_u8_3((unsigned char)156))
ASSERT(2, kl_mod_u8_3((unsigned char)90))
ASSERT(7, kr_mod_u8_4((unsigned char)7))
ASSERT(12, kr_mod_u8_4((unsigned char)156))
ASSERT(10, kr_mod_u8_4((unsigned char)90))
ASSERT(16, kl_mod_u8_4((unsigned char)249))
ASSERT(16, kl_mod_u8_4((unsigned char)165))
ASSERT(16, kl_mod_u8_4((unsigned char)255))
ASSERT(121, kr_mod_u8_5((unsigned char)249))
ASSERT(0, kr_mod_u8_5((unsigned char)0))
ASSERT(37, kr_mod_u8_5((unsigned char)165))
ASSERT(28, kl_mod_u8_5((unsigned char)100))
ASSERT(128, kl_mod_u8_5((unsigned char)255))
ASSERT(0, kl_mod_u8_5((unsigned char)2))

