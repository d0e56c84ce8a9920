/* + - & | ^ * / % of signed 16-bit globals in banked RAM
   with constants (0, 1, -1, powers of two, 256, -256, the least and greatest
   of the type) on either side, the result into a global of another
   bank or the return value. */
#pragma udata bnk900k=0x900
int bk_x_s16;
#pragma udata bnkc00k=0xC00
/* On PIC18 a bank is 256 bytes, so this section at 0xC00 is in bank 12 and bk_x_s16 at 0x900 in
   bank 9. A kr_ function therefore has to change banks between reading its operand and storing its
   result; the kl_ functions do not touch this variable. */
int bk_r_s16;
#pragma udata

/* The last number of a name picks the constant, the same for every operator: 0 is 0, 1 is 1, 2 is
   -1, 3 is 2, 4 is 16, 5 is -32768, 6 is 32767, 7 is 256 and 8 is -256. Keep this order when
   adding an operator, since the asserts rely on it. */
int kr_add_s16_0(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 + (int)0; return bk_r_s16; }
/* The constant is the left operand and the result goes straight to the return value. p still
   passes through bk_x_s16, so the operand is read from banked RAM and not taken from the
   parameter. */
int kl_add_s16_0(int p) { bk_x_s16 = p; return (int)0 + bk_x_s16; }
/* 255 + 1 = 256 carries out of the low byte, which becomes 0, into the high byte. */
int kr_add_s16_1(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 + (int)1; return bk_r_s16; }
/* With -1 both bytes are 0xFF and the carry runs through them, giving 0. */
int kl_add_s16_1(int p) { bk_x_s16 = p; return (int)1 + bk_x_s16; }
/* Adding -1 is a decrement: 256 gives 255, so the high byte has to change along with the low one. */
int kr_add_s16_2(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 + (int)(-1); return bk_r_s16; }
/* -32768 is the edge case: the sum -32769 does not fit and the assert expects it to wrap to 32767. */
int kl_add_s16_2(int p) { bk_x_s16 = p; return (int)(-1) + bk_x_s16; }
int kr_add_s16_3(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 + (int)2; return bk_r_s16; }
/* 2 + 32767 = 32769 is past the greatest int and is expected as 32769 - 65536 = -32767. */
int kl_add_s16_3(int p) { bk_x_s16 = p; return (int)2 + bk_x_s16; }
int kr_add_s16_4(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 + (int)16; return bk_r_s16; }
int kl_add_s16_4(int p) { bk_x_s16 = p; return (int)16 + bk_x_s16; }
/* With a 16-bit int the literal 32768 is a long, so the cast is what keeps this a 16-bit addition.
   Adding -32768 only flips the top bit: 4660 gives -28108 and -1000 gives 31768, the same values
   the asserts expect of kr_xor_s16_5. */
int kr_add_s16_5(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 + (int)(-32768); return bk_r_s16; }
/* -32768 + -32768 = -65536 leaves nothing in the low 16 bits, so the expected result is 0. */
int kl_add_s16_5(int p) { bk_x_s16 = p; return (int)(-32768) + bk_x_s16; }
int kr_add_s16_6(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 + (int)32767; return bk_r_s16; }
/* 32767 + 32767 = 65534, which is -2 in 16 bits. A negative p stays in range, as with -32768 in
   kr_add_s16_6, which gives -1. */
int kl_add_s16_6(int p) { bk_x_s16 = p; return (int)32767 + bk_x_s16; }
/* 256 has a zero low byte, so only the high byte changes: 300 is 0x012C and becomes 0x022C, or
   556. */
int kr_add_s16_7(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 + (int)256; return bk_r_s16; }
int kl_add_s16_7(int p) { bk_x_s16 = p; return (int)256 + bk_x_s16; }
/* The low byte of -256 is zero too, so 7, or 0x0007, becomes 0xFF07, or -249. */
int kr_add_s16_8(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 + (int)(-256); return bk_r_s16; }
int kl_add_s16_8(int p) { bk_x_s16 = p; return (int)(-256) + bk_x_s16; }
int kr_sub_s16_0(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 - (int)0; return bk_r_s16; }
/* Subtracting from 0 negates p: 255 gives -255. Zero on the right, in kr_sub_s16_0, leaves p as it
   is, so the two forms are not interchangeable. */
int kl_sub_s16_0(int p) { bk_x_s16 = p; return (int)0 - bk_x_s16; }
int kr_sub_s16_1(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 - (int)1; return bk_r_s16; }
/* The operand order shows in the results: 1 - (-1000) = 1001 here, while kr_sub_s16_1 gives 1000 -
   1 = 999. */
int kl_sub_s16_1(int p) { bk_x_s16 = p; return (int)1 - bk_x_s16; }
int kr_sub_s16_2(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 - (int)(-1); return bk_r_s16; }
/* -1 - p inverts every bit of p and cannot overflow: 2 gives -3 and -32768 gives 32767, matching
   kl_xor_s16_2. */
int kl_sub_s16_2(int p) { bk_x_s16 = p; return (int)(-1) - bk_x_s16; }
int kr_sub_s16_3(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 - (int)2; return bk_r_s16; }
int kl_sub_s16_3(int p) { bk_x_s16 = p; return (int)2 - bk_x_s16; }
int kr_sub_s16_4(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 - (int)16; return bk_r_s16; }
int kl_sub_s16_4(int p) { bk_x_s16 = p; return (int)16 - bk_x_s16; }
/* Subtracting -32768 gives the same 16 bits as adding it, because the two differ by 65536: 256
   gives -32512 in both kr_sub_s16_5 and kr_add_s16_5. */
int kr_sub_s16_5(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 - (int)(-32768); return bk_r_s16; }
/* Here p is taken away from the least value, so a negative p stays in range: -32768 - (-256) =
   -32512, and -32768 itself gives 0. */
int kl_sub_s16_5(int p) { bk_x_s16 = p; return (int)(-32768) - bk_x_s16; }
/* -32768 - 32767 = -65535 wraps to 1, the furthest a difference with this constant goes below the
   range. */
int kr_sub_s16_6(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 - (int)32767; return bk_r_s16; }
int kl_sub_s16_6(int p) { bk_x_s16 = p; return (int)32767 - bk_x_s16; }
int kr_sub_s16_7(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 - (int)256; return bk_r_s16; }
/* 256 - 7 = 249 borrows from the high byte, which drops from 1 to 0. */
int kl_sub_s16_7(int p) { bk_x_s16 = p; return (int)256 - bk_x_s16; }
int kr_sub_s16_8(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 - (int)(-256); return bk_r_s16; }
/* -256 - (-292) = 36 changes sign without overflow, and -256 - (-32768) = 32512 still fits. */
int kl_sub_s16_8(int p) { bk_x_s16 = p; return (int)(-256) - bk_x_s16; }
int kr_and_s16_0(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 & (int)0; return bk_r_s16; }
int kl_and_s16_0(int p) { bk_x_s16 = p; return (int)0 & bk_x_s16; }
/* Keeps the lowest bit and must clear the whole high byte: 255 gives 1 and 1000 gives 0. */
int kr_and_s16_1(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 & (int)1; return bk_r_s16; }
int kl_and_s16_1(int p) { bk_x_s16 = p; return (int)1 & bk_x_s16; }
int kr_and_s16_2(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 & (int)(-1); return bk_r_s16; }
int kl_and_s16_2(int p) { bk_x_s16 = p; return (int)(-1) & bk_x_s16; }
int kr_and_s16_3(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 & (int)2; return bk_r_s16; }
int kl_and_s16_3(int p) { bk_x_s16 = p; return (int)2 & bk_x_s16; }
/* Keeps bit 4 alone. 255 has it and gives 16; 1000 is 0x03E8 and lacks it, so the result is 0. */
int kr_and_s16_4(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 & (int)16; return bk_r_s16; }
int kl_and_s16_4(int p) { bk_x_s16 = p; return (int)16 & bk_x_s16; }
/* Leaves only the sign bit, so a negative p gives -32768 and any other gives 0. */
int kr_and_s16_5(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 & (int)(-32768); return bk_r_s16; }
int kl_and_s16_5(int p) { bk_x_s16 = p; return (int)(-32768) & bk_x_s16; }
/* Clears the sign bit and keeps the rest: -256 is 0xFF00 and becomes 0x7F00, or 32512. A p of zero
   or more comes back unchanged. */
int kr_and_s16_6(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 & (int)32767; return bk_r_s16; }
int kl_and_s16_6(int p) { bk_x_s16 = p; return (int)32767 & bk_x_s16; }
/* The bit kept is the lowest of the high byte. 300 is 0x012C and gives 256; 4660 is 0x1234 and
   gives 0, as 0x12 is even. */
int kr_and_s16_7(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 & (int)256; return bk_r_s16; }
int kl_and_s16_7(int p) { bk_x_s16 = p; return (int)256 & bk_x_s16; }
/* Clears the low byte and keeps the high one, sign included: 4660 becomes 0x1200, or 4608, and
   -1000 becomes -1024, the multiple of 256 below it. */
int kr_and_s16_8(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 & (int)(-256); return bk_r_s16; }
int kl_and_s16_8(int p) { bk_x_s16 = p; return (int)(-256) & bk_x_s16; }
int kr_or_s16_0(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 | (int)0; return bk_r_s16; }
int kl_or_s16_0(int p) { bk_x_s16 = p; return (int)0 | bk_x_s16; }
int kr_or_s16_1(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 | (int)1; return bk_r_s16; }
int kl_or_s16_1(int p) { bk_x_s16 = p; return (int)1 | bk_x_s16; }
/* With all bits set in the constant the result is -1 whatever p holds, though p is still stored in
   bk_x_s16. */
int kr_or_s16_2(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 | (int)(-1); return bk_r_s16; }
int kl_or_s16_2(int p) { bk_x_s16 = p; return (int)(-1) | bk_x_s16; }
int kr_or_s16_3(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 | (int)2; return bk_r_s16; }
int kl_or_s16_3(int p) { bk_x_s16 = p; return (int)2 | bk_x_s16; }
int kr_or_s16_4(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 | (int)16; return bk_r_s16; }
int kl_or_s16_4(int p) { bk_x_s16 = p; return (int)16 | bk_x_s16; }
/* Sets the sign bit. 4660 gives -28108 as in the addition, but -1000 already has the bit and stays
   -1000, where adding would give 31768. */
int kr_or_s16_5(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 | (int)(-32768); return bk_r_s16; }
int kl_or_s16_5(int p) { bk_x_s16 = p; return (int)(-32768) | bk_x_s16; }
/* Only the sign bit of p still matters: a negative p gives -1 and any other gives 32767. */
int kr_or_s16_6(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 | (int)32767; return bk_r_s16; }
int kl_or_s16_6(int p) { bk_x_s16 = p; return (int)32767 | bk_x_s16; }
/* 1000 already has bit 8 and stays 1000, where adding 256 gives 1256; 4660 lacks it and becomes
   4916. */
int kr_or_s16_7(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 | (int)256; return bk_r_s16; }
int kl_or_s16_7(int p) { bk_x_s16 = p; return (int)256 | bk_x_s16; }
/* Fills the high byte with ones and keeps the low byte: 4660 becomes 0xFF34, or -204. */
int kr_or_s16_8(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 | (int)(-256); return bk_r_s16; }
int kl_or_s16_8(int p) { bk_x_s16 = p; return (int)(-256) | bk_x_s16; }
int kr_xor_s16_0(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 ^ (int)0; return bk_r_s16; }
int kl_xor_s16_0(int p) { bk_x_s16 = p; return (int)0 ^ bk_x_s16; }
int kr_xor_s16_1(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 ^ (int)1; return bk_r_s16; }
int kl_xor_s16_1(int p) { bk_x_s16 = p; return (int)1 ^ bk_x_s16; }
/* Inverts every bit, which is -1 - p: -1000 gives 999 and 256 gives -257. */
int kr_xor_s16_2(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 ^ (int)(-1); return bk_r_s16; }
int kl_xor_s16_2(int p) { bk_x_s16 = p; return (int)(-1) ^ bk_x_s16; }
int kr_xor_s16_3(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 ^ (int)2; return bk_r_s16; }
int kl_xor_s16_3(int p) { bk_x_s16 = p; return (int)2 ^ bk_x_s16; }
/* Toggles bit 4: 255 has it and drops to 239, while 1000 lacks it and rises to 1016. */
int kr_xor_s16_4(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 ^ (int)16; return bk_r_s16; }
int kl_xor_s16_4(int p) { bk_x_s16 = p; return (int)16 ^ bk_x_s16; }
int kr_xor_s16_5(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 ^ (int)(-32768); return bk_r_s16; }
int kl_xor_s16_5(int p) { bk_x_s16 = p; return (int)(-32768) ^ bk_x_s16; }
/* Inverts all but the sign bit, so the result keeps the sign of p: -256 is 0xFF00 and becomes
   0x80FF, or -32513. */
int kr_xor_s16_6(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 ^ (int)32767; return bk_r_s16; }
int kl_xor_s16_6(int p) { bk_x_s16 = p; return (int)32767 ^ bk_x_s16; }
int kr_xor_s16_7(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 ^ (int)256; return bk_r_s16; }
int kl_xor_s16_7(int p) { bk_x_s16 = p; return (int)256 ^ bk_x_s16; }
/* Inverts the high byte and leaves the low one: 4660, or 0x1234, becomes 0xED34, or -4812. */
int kr_xor_s16_8(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 ^ (int)(-256); return bk_r_s16; }
int kl_xor_s16_8(int p) { bk_x_s16 = p; return (int)(-256) ^ bk_x_s16; }
int kr_mul_s16_0(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 * (int)0; return bk_r_s16; }
int kl_mul_s16_0(int p) { bk_x_s16 = p; return (int)0 * bk_x_s16; }
int kr_mul_s16_1(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 * (int)1; return bk_r_s16; }
int kl_mul_s16_1(int p) { bk_x_s16 = p; return (int)1 * bk_x_s16; }
int kr_mul_s16_2(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 * (int)(-1); return bk_r_s16; }
/* Negation with one value that has no counterpart: 32768 does not fit, so -32768 is expected to
   come back as itself. */
int kl_mul_s16_2(int p) { bk_x_s16 = p; return (int)(-1) * bk_x_s16; }
/* The top bit is lost in the shift, so -32768 gives 0, while -256 gives -512 and keeps its sign. */
int kr_mul_s16_3(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 * (int)2; return bk_r_s16; }
int kl_mul_s16_3(int p) { bk_x_s16 = p; return (int)2 * bk_x_s16; }
int kr_mul_s16_4(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 * (int)16; return bk_r_s16; }
/* 16 * 4660 = 74560 exceeds 16 bits and keeps 74560 - 65536 = 9024. */
int kl_mul_s16_4(int p) { bk_x_s16 = p; return (int)16 * bk_x_s16; }
/* Only the lowest bit of p can reach the result, as the top bit: an even p gives 0, as in these
   asserts, and an odd one would give -32768. */
int kr_mul_s16_5(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 * (int)(-32768); return bk_r_s16; }
int kl_mul_s16_5(int p) { bk_x_s16 = p; return (int)(-32768) * bk_x_s16; }
/* 32767 is 32768 - 1, so for an even p the 32768 part drops out and -p remains: -256 gives 256,
   and -32768 stays -32768. */
int kr_mul_s16_6(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 * (int)32767; return bk_r_s16; }
/* For an odd p the top bit remains as well: 32767 * 32767 leaves 1 in the low 16 bits. The even
   1000 gives -1000. */
int kl_mul_s16_6(int p) { bk_x_s16 = p; return (int)32767 * bk_x_s16; }
/* Moves the low byte into the high byte and clears the low one; the old high byte is lost. 1000 is
   0x03E8 and becomes 0xE800, or -6144. */
int kr_mul_s16_7(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 * (int)256; return bk_r_s16; }
int kl_mul_s16_7(int p) { bk_x_s16 = p; return (int)256 * bk_x_s16; }
int kr_mul_s16_8(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 * (int)(-256); return bk_r_s16; }
/* Moves the low byte up and negates: -256 * -292 = 74752, which keeps 74752 - 65536 = 9216. */
int kl_mul_s16_8(int p) { bk_x_s16 = p; return (int)(-256) * bk_x_s16; }
int kr_div_s16_0(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 / (int)0; return bk_r_s16; }
/* The constant is the dividend here, so the quotient is 0 for a non-zero p. p must not be zero in
   any kl_div or kl_mod function, because it becomes the divisor. */
int kl_div_s16_0(int p) { bk_x_s16 = p; return (int)0 / bk_x_s16; }
int kr_div_s16_1(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 / (int)1; return bk_r_s16; }
/* Only a p of 1 or -1 gives a quotient other than 0: -1 gives -1, while 256 and -1000 give 0. */
int kl_div_s16_1(int p) { bk_x_s16 = p; return (int)1 / bk_x_s16; }
/* Negates p. -32768 is outside what this can answer, since the quotient 32768 does not fit the
   type. */
int kr_div_s16_2(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 / (int)(-1); return bk_r_s16; }
int kl_div_s16_2(int p) { bk_x_s16 = p; return (int)(-1) / bk_x_s16; }
/* The negative dividends in the asserts are even, so they divide exactly: -256 gives -128 and
   -32768 gives -16384. */
int kr_div_s16_3(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 / (int)2; return bk_r_s16; }
int kl_div_s16_3(int p) { bk_x_s16 = p; return (int)2 / bk_x_s16; }
int kr_div_s16_4(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 / (int)16; return bk_r_s16; }
int kl_div_s16_4(int p) { bk_x_s16 = p; return (int)16 / bk_x_s16; }
/* No other int is as large in magnitude as -32768, so the quotient is 1 for that p and 0 for the
   rest. */
int kr_div_s16_5(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 / (int)(-32768); return bk_r_s16; }
/* -32768 / -292 = 112, since 112 * 292 = 32704 and 64 is left over. A p of -1 would need 32768,
   which does not fit. */
int kl_div_s16_5(int p) { bk_x_s16 = p; return (int)(-32768) / bk_x_s16; }
/* -32768 is one beyond the divisor in magnitude, so it gives -1; -256 and -292 are smaller and
   give 0. */
int kr_div_s16_6(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 / (int)32767; return bk_r_s16; }
int kl_div_s16_6(int p) { bk_x_s16 = p; return (int)32767 / bk_x_s16; }
/* For a p of zero or more the quotient is its high byte: 1000 is 0x03E8 and gives 3. */
int kr_div_s16_7(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 / (int)256; return bk_r_s16; }
int kl_div_s16_7(int p) { bk_x_s16 = p; return (int)256 / bk_x_s16; }
/* Truncates toward zero: 4660 / -256 is about -18.2 and gives -18, where rounding down would give
   -19. With both signs negative, -1000 gives 3. */
int kr_div_s16_8(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 / (int)(-256); return bk_r_s16; }
int kl_div_s16_8(int p) { bk_x_s16 = p; return (int)(-256) / bk_x_s16; }
int kr_mod_s16_0(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 % (int)0; return bk_r_s16; }
int kl_mod_s16_0(int p) { bk_x_s16 = p; return (int)0 % bk_x_s16; }
int kr_mod_s16_1(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 % (int)1; return bk_r_s16; }
/* 1 is smaller than most divisors and then comes back whole: 256 and -1000 both give 1, and only a
   magnitude of 1 gives 0. */
int kl_mod_s16_1(int p) { bk_x_s16 = p; return (int)1 % bk_x_s16; }
int kr_mod_s16_2(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 % (int)(-1); return bk_r_s16; }
/* The remainder takes the sign of the dividend, here the constant, so the result is -1 for 2 and
   for -256 alike. */
int kl_mod_s16_2(int p) { bk_x_s16 = p; return (int)(-1) % bk_x_s16; }
int kr_mod_s16_3(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 % (int)2; return bk_r_s16; }
int kl_mod_s16_3(int p) { bk_x_s16 = p; return (int)2 % bk_x_s16; }
/* For a p of zero or more this is the low four bits: 1000 = 62 * 16 + 8 gives 8, to match the
   quotient 62 of kr_div_s16_4. */
int kr_mod_s16_4(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 % (int)16; return bk_r_s16; }
int kl_mod_s16_4(int p) { bk_x_s16 = p; return (int)16 % bk_x_s16; }
/* Every p except -32768 is smaller in magnitude than the divisor and comes back unchanged, sign
   included: -1000 gives -1000. */
int kr_mod_s16_5(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 % (int)(-32768); return bk_r_s16; }
/* -32768 - 112 * (-292) = -64, using the quotient from kl_div_s16_5; the sign is that of the
   constant. */
int kl_mod_s16_5(int p) { bk_x_s16 = p; return (int)(-32768) % bk_x_s16; }
/* The quotient for -32768 is -1, so the remainder is -32768 + 32767 = -1. */
int kr_mod_s16_6(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 % (int)32767; return bk_r_s16; }
/* 32767 = 32 * 1000 + 767, so this gives 767 beside the quotient 32 of kl_div_s16_6. */
int kl_mod_s16_6(int p) { bk_x_s16 = p; return (int)32767 % bk_x_s16; }
/* The low byte for a p of zero or more: 1000 - 3 * 256 = 232. For a negative p the result would be
   zero or negative, which a plain mask does not give. */
int kr_mod_s16_7(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 % (int)256; return bk_r_s16; }
int kl_mod_s16_7(int p) { bk_x_s16 = p; return (int)256 % bk_x_s16; }
/* The sign follows p and not the divisor: -1000 gives -232, while 4660 gives 4660 - 18 * 256 = 52. */
int kr_mod_s16_8(int p) { bk_x_s16 = p; bk_r_s16 = bk_x_s16 % (int)(-256); return bk_r_s16; }
/* -256 + 36 * 7 = -4 for a p of -7. Where p is larger in magnitude, as with -292, the constant
   itself comes back. */
int kl_mod_s16_8(int p) { bk_x_s16 = p; return (int)(-256) % bk_x_s16; }

/* The expected value comes first, then the call. Expected values are 16-bit results, after
   wrapping for + - and *, with quotients cut toward zero and remainders signed like the dividend.
   Every function stores its own p before reading it, so these lines do not depend on each other's
   order. */
ASSERT(0, kr_add_s16_0((int)0))
ASSERT(2, kr_add_s16_0((int)2))
ASSERT(-256, kr_add_s16_0((int)(-256)))
ASSERT(1, kl_add_s16_0((int)1))
ASSERT(255, kl_add_s16_0((int)255))
ASSERT(1000, kl_add_s16_0((int)1000))
ASSERT(2, kr_add_s16_1((int)1))
ASSERT(256, kr_add_s16_1((int)255))
ASSERT(1001, kr_add_s16_1((int)1000))
ASSERT(0, kl_add_s16_1((int)(-1)))
ASSERT(257, kl_add_s16_1((int)256))
ASSERT(-999, kl_add_s16_1((int)(-1000)))
ASSERT(-2, kr_add_s16_2((int)(-1)))
ASSERT(255, kr_add_s16_2((int)256))
ASSERT(-1001, kr_add_s16_2((int)(-1000)))
ASSERT(1, kl_add_s16_2((int)2))
ASSERT(-257, kl_add_s16_2((int)(-256)))
ASSERT(32767, kl_add_s16_2((int)(-32768)))
ASSERT(4, kr_add_s16_3((int)2))
ASSERT(-254, kr_add_s16_3((int)(-256)))
ASSERT(-32766, kr_add_s16_3((int)(-32768)))
ASSERT(257, kl_add_s16_3((int)255))
ASSERT(1002, kl_add_s16_3((int)1000))
ASSERT(-32767, kl_add_s16_3((int)32767))
ASSERT(271, kr_add_s16_4((int)255))
ASSERT(1016, kr_add_s16_4((int)1000))
ASSERT(-32753, kr_add_s16_4((int)32767))
ASSERT(272, kl_add_s16_4((int)256))
ASSERT(-984, kl_add_s16_4((int)(-1000)))
ASSERT(4676, kl_add_s16_4((int)4660))
ASSERT(-32512, kr_add_s16_5((int)256))
ASSERT(31768, kr_add_s16_5((int)(-1000)))
ASSERT(-28108, kr_add_s16_5((int)4660))
ASSERT(32512, kl_add_s16_5((int)(-256)))
ASSERT(0, kl_add_s16_5((int)(-32768)))
ASSERT(32476, kl_add_s16_5((int)(-292)))
ASSERT(32511, kr_add_s16_6((int)(-256)))
ASSERT(-1, kr_add_s16_6((int)(-32768)))
ASSERT(32475, kr_add_s16_6((int)(-292)))
ASSERT(-31769, kl_add_s16_6((int)1000))
ASSERT(-2, kl_add_s16_6((int)32767))
ASSERT(-32469, kl_add_s16_6((int)300))
ASSERT(1256, kr_add_s16_7((int)1000))
ASSERT(-32513, kr_add_s16_7((int)32767))
ASSERT(556, kr_add_s16_7((int)300))
ASSERT(-744, kl_add_s16_7((int)(-1000)))
ASSERT(4916, kl_add_s16_7((int)4660))
ASSERT(263, kl_add_s16_7((int)7))
ASSERT(-1256, kr_add_s16_8((int)(-1000)))
ASSERT(4404, kr_add_s16_8((int)4660))
ASSERT(-249, kr_add_s16_8((int)7))
ASSERT(32512, kl_add_s16_8((int)(-32768)))
ASSERT(-548, kl_add_s16_8((int)(-292)))
ASSERT(-263, kl_add_s16_8((int)(-7)))
ASSERT(0, kr_sub_s16_0((int)0))
ASSERT(2, kr_sub_s16_0((int)2))
ASSERT(-256, kr_sub_s16_0((int)(-256)))
ASSERT(-1, kl_sub_s16_0((int)1))
ASSERT(-255, kl_sub_s16_0((int)255))
ASSERT(-1000, kl_sub_s16_0((int)1000))
ASSERT(0, kr_sub_s16_1((int)1))
ASSERT(254, kr_sub_s16_1((int)255))
ASSERT(999, kr_sub_s16_1((int)1000))
ASSERT(2, kl_sub_s16_1((int)(-1)))
ASSERT(-255, kl_sub_s16_1((int)256))
ASSERT(1001, kl_sub_s16_1((int)(-1000)))
ASSERT(0, kr_sub_s16_2((int)(-1)))
ASSERT(257, kr_sub_s16_2((int)256))
ASSERT(-999, kr_sub_s16_2((int)(-1000)))
ASSERT(-3, kl_sub_s16_2((int)2))
ASSERT(255, kl_sub_s16_2((int)(-256)))
ASSERT(32767, kl_sub_s16_2((int)(-32768)))
ASSERT(0, kr_sub_s16_3((int)2))
ASSERT(-258, kr_sub_s16_3((int)(-256)))
ASSERT(32766, kr_sub_s16_3((int)(-32768)))
ASSERT(-253, kl_sub_s16_3((int)255))
ASSERT(-998, kl_sub_s16_3((int)1000))
ASSERT(-32765, kl_sub_s16_3((int)32767))
ASSERT(239, kr_sub_s16_4((int)255))
ASSERT(984, kr_sub_s16_4((int)1000))
ASSERT(32751, kr_sub_s16_4((int)32767))
ASSERT(-240, kl_sub_s16_4((int)256))
ASSERT(1016, kl_sub_s16_4((int)(-1000)))
ASSERT(-4644, kl_sub_s16_4((int)4660))
ASSERT(-32512, kr_sub_s16_5((int)256))
ASSERT(31768, kr_sub_s16_5((int)(-1000)))
ASSERT(-28108, kr_sub_s16_5((int)4660))
ASSERT(-32512, kl_sub_s16_5((int)(-256)))
ASSERT(0, kl_sub_s16_5((int)(-32768)))
ASSERT(-32476, kl_sub_s16_5((int)(-292)))
ASSERT(32513, kr_sub_s16_6((int)(-256)))
ASSERT(1, kr_sub_s16_6((int)(-32768)))
ASSERT(32477, kr_sub_s16_6((int)(-292)))
ASSERT(31767, kl_sub_s16_6((int)1000))
ASSERT(0, kl_sub_s16_6((int)32767))
ASSERT(32467, kl_sub_s16_6((int)300))
ASSERT(744, kr_sub_s16_7((int)1000))
ASSERT(32511, kr_sub_s16_7((int)32767))
ASSERT(44, kr_sub_s16_7((int)300))
ASSERT(1256, kl_sub_s16_7((int)(-1000)))
ASSERT(-4404, kl_sub_s16_7((int)4660))
ASSERT(249, kl_sub_s16_7((int)7))
ASSERT(-744, kr_sub_s16_8((int)(-1000)))
ASSERT(4916, kr_sub_s16_8((int)4660))
ASSERT(263, kr_sub_s16_8((int)7))
ASSERT(32512, kl_sub_s16_8((int)(-32768)))
ASSERT(36, kl_sub_s16_8((int)(-292)))
ASSERT(-249, kl_sub_s16_8((int)(-7)))
ASSERT(0, kr_and_s16_0((int)0))
ASSERT(0, kr_and_s16_0((int)2))
ASSERT(0, kr_and_s16_0((int)(-256)))
ASSERT(0, kl_and_s16_0((int)1))
ASSERT(0, kl_and_s16_0((int)255))
ASSERT(0, kl_and_s16_0((int)1000))
ASSERT(1, kr_and_s16_1((int)1))
ASSERT(1, kr_and_s16_1((int)255))
ASSERT(0, kr_and_s16_1((int)1000))
ASSERT(1, kl_and_s16_1((int)(-1)))
ASSERT(0, kl_and_s16_1((int)256))
ASSERT(0, kl_and_s16_1((int)(-1000)))
ASSERT(-1, kr_and_s16_2((int)(-1)))
ASSERT(256, kr_and_s16_2((int)256))
ASSERT(-1000, kr_and_s16_2((int)(-1000)))
ASSERT(2, kl_and_s16_2((int)2))
ASSERT(-256, kl_and_s16_2((int)(-256)))
ASSERT(-32768, kl_and_s16_2((int)(-32768)))
ASSERT(2, kr_and_s16_3((int)2))
ASSERT(0, kr_and_s16_3((int)(-256)))
ASSERT(0, kr_and_s16_3((int)(-32768)))
ASSERT(2, kl_and_s16_3((int)255))
ASSERT(0, kl_and_s16_3((int)1000))
ASSERT(2, kl_and_s16_3((int)32767))
ASSERT(16, kr_and_s16_4((int)255))
ASSERT(0, kr_and_s16_4((int)1000))
ASSERT(16, kr_and_s16_4((int)32767))
ASSERT(0, kl_and_s16_4((int)256))
ASSERT(16, kl_and_s16_4((int)(-1000)))
ASSERT(16, kl_and_s16_4((int)4660))
ASSERT(0, kr_and_s16_5((int)256))
ASSERT(-32768, kr_and_s16_5((int)(-1000)))
ASSERT(0, kr_and_s16_5((int)4660))
ASSERT(-32768, kl_and_s16_5((int)(-256)))
ASSERT(-32768, kl_and_s16_5((int)(-32768)))
ASSERT(-32768, kl_and_s16_5((int)(-292)))
ASSERT(32512, kr_and_s16_6((int)(-256)))
ASSERT(0, kr_and_s16_6((int)(-32768)))
ASSERT(32476, kr_and_s16_6((int)(-292)))
ASSERT(1000, kl_and_s16_6((int)1000))
ASSERT(32767, kl_and_s16_6((int)32767))
ASSERT(300, kl_and_s16_6((int)300))
ASSERT(256, kr_and_s16_7((int)1000))
ASSERT(256, kr_and_s16_7((int)32767))
ASSERT(256, kr_and_s16_7((int)300))
ASSERT(0, kl_and_s16_7((int)(-1000)))
ASSERT(0, kl_and_s16_7((int)4660))
ASSERT(0, kl_and_s16_7((int)7))
ASSERT(-1024, kr_and_s16_8((int)(-1000)))
ASSERT(4608, kr_and_s16_8((int)4660))
ASSERT(0, kr_and_s16_8((int)7))
ASSERT(-32768, kl_and_s16_8((int)(-32768)))
ASSERT(-512, kl_and_s16_8((int)(-292)))
ASSERT(-256, kl_and_s16_8((int)(-7)))
ASSERT(0, kr_or_s16_0((int)0))
ASSERT(2, kr_or_s16_0((int)2))
ASSERT(-256, kr_or_s16_0((int)(-256)))
ASSERT(1, kl_or_s16_0((int)1))
ASSERT(255, kl_or_s16_0((int)255))
ASSERT(1000, kl_or_s16_0((int)1000))
ASSERT(1, kr_or_s16_1((int)1))
ASSERT(255, kr_or_s16_1((int)255))
ASSERT(1001, kr_or_s16_1((int)1000))
ASSERT(-1, kl_or_s16_1((int)(-1)))
ASSERT(257, kl_or_s16_1((int)256))
ASSERT(-999, kl_or_s16_1((int)(-1000)))
ASSERT(-1, kr_or_s16_2((int)(-1)))
ASSERT(-1, kr_or_s16_2((int)256))
ASSERT(-1, kr_or_s16_2((int)(-1000)))
ASSERT(-1, kl_or_s16_2((int)2))
ASSERT(-1, kl_or_s16_2((int)(-256)))
ASSERT(-1, kl_or_s16_2((int)(-32768)))
ASSERT(2, kr_or_s16_3((int)2))
ASSERT(-254, kr_or_s16_3((int)(-256)))
ASSERT(-32766, kr_or_s16_3((int)(-32768)))
ASSERT(255, kl_or_s16_3((int)255))
ASSERT(1002, kl_or_s16_3((int)1000))
ASSERT(32767, kl_or_s16_3((int)32767))
ASSERT(255, kr_or_s16_4((int)255))
ASSERT(1016, kr_or_s16_4((int)1000))
ASSERT(32767, kr_or_s16_4((int)32767))
ASSERT(272, kl_or_s16_4((int)256))
ASSERT(-1000, kl_or_s16_4((int)(-1000)))
ASSERT(4660, kl_or_s16_4((int)4660))
ASSERT(-32512, kr_or_s16_5((int)256))
ASSERT(-1000, kr_or_s16_5((int)(-1000)))
ASSERT(-28108, kr_or_s16_5((int)4660))
ASSERT(-256, kl_or_s16_5((int)(-256)))
ASSERT(-32768, kl_or_s16_5((int)(-32768)))
ASSERT(-292, kl_or_s16_5((int)(-292)))
ASSERT(-1, kr_or_s16_6((int)(-256)))
ASSERT(-1, kr_or_s16_6((int)(-32768)))
ASSERT(-1, kr_or_s16_6((int)(-292)))
ASSERT(32767, kl_or_s16_6((int)1000))
ASSERT(32767, kl_or_s16_6((int)32767))
ASSERT(32767, kl_or_s16_6((int)300))
ASSERT(1000, kr_or_s16_7((int)1000))
ASSERT(32767, kr_or_s16_7((int)32767))
ASSERT(300, kr_or_s16_7((int)300))
ASSERT(-744, kl_or_s16_7((int)(-1000)))
ASSERT(4916, kl_or_s16_7((int)4660))
ASSERT(263, kl_or_s16_7((int)7))
ASSERT(-232, kr_or_s16_8((int)(-1000)))
ASSERT(-204, kr_or_s16_8((int)4660))
ASSERT(-249, kr_or_s16_8((int)7))
ASSERT(-256, kl_or_s16_8((int)(-32768)))
ASSERT(-36, kl_or_s16_8((int)(-292)))
ASSERT(-7, kl_or_s16_8((int)(-7)))
ASSERT(0, kr_xor_s16_0((int)0))
ASSERT(2, kr_xor_s16_0((int)2))
ASSERT(-256, kr_xor_s16_0((int)(-256)))
ASSERT(1, kl_xor_s16_0((int)1))
ASSERT(255, kl_xor_s16_0((int)255))
ASSERT(1000, kl_xor_s16_0((int)1000))
ASSERT(0, kr_xor_s16_1((int)1))
ASSERT(254, kr_xor_s16_1((int)255))
ASSERT(1001, kr_xor_s16_1((int)1000))
ASSERT(-2, kl_xor_s16_1((int)(-1)))
ASSERT(257, kl_xor_s16_1((int)256))
ASSERT(-999, kl_xor_s16_1((int)(-1000)))
ASSERT(0, kr_xor_s16_2((int)(-1)))
ASSERT(-257, kr_xor_s16_2((int)256))
ASSERT(999, kr_xor_s16_2((int)(-1000)))
ASSERT(-3, kl_xor_s16_2((int)2))
ASSERT(255, kl_xor_s16_2((int)(-256)))
ASSERT(32767, kl_xor_s16_2((int)(-32768)))
ASSERT(0, kr_xor_s16_3((int)2))
ASSERT(-254, kr_xor_s16_3((int)(-256)))
ASSERT(-32766, kr_xor_s16_3((int)(-32768)))
ASSERT(253, kl_xor_s16_3((int)255))
ASSERT(1002, kl_xor_s16_3((int)1000))
ASSERT(32765, kl_xor_s16_3((int)32767))
ASSERT(239, kr_xor_s16_4((int)255))
ASSERT(1016, kr_xor_s16_4((int)1000))
ASSERT(32751, kr_xor_s16_4((int)32767))
ASSERT(272, kl_xor_s16_4((int)256))
ASSERT(-1016, kl_xor_s16_4((int)(-1000)))
ASSERT(4644, kl_xor_s16_4((int)4660))
ASSERT(-32512, kr_xor_s16_5((int)256))
ASSERT(31768, kr_xor_s16_5((int)(-1000)))
ASSERT(-28108, kr_xor_s16_5((int)4660))
ASSERT(32512, kl_xor_s16_5((int)(-256)))
ASSERT(0, kl_xor_s16_5((int)(-32768)))
ASSERT(32476, kl_xor_s16_5((int)(-292)))
ASSERT(-32513, kr_xor_s16_6((int)(-256)))
ASSERT(-1, kr_xor_s16_6((int)(-32768)))
ASSERT(-32477, kr_xor_s16_6((int)(-292)))
ASSERT(31767, kl_xor_s16_6((int)1000))
ASSERT(0, kl_xor_s16_6((int)32767))
ASSERT(32467, kl_xor_s16_6((int)300))
ASSERT(744, kr_xor_s16_7((int)1000))
ASSERT(32511, kr_xor_s16_7((int)32767))
ASSERT(44, kr_xor_s16_7((int)300))
ASSERT(-744, kl_xor_s16_7((int)(-1000)))
ASSERT(4916, kl_xor_s16_7((int)4660))
ASSERT(263, kl_xor_s16_7((int)7))
ASSERT(792, kr_xor_s16_8((int)(-1000)))
ASSERT(-4812, kr_xor_s16_8((int)4660))
ASSERT(-249, kr_xor_s16_8((int)7))
ASSERT(32512, kl_xor_s16_8((int)(-32768)))
ASSERT(476, kl_xor_s16_8((int)(-292)))
ASSERT(249, kl_xor_s16_8((int)(-7)))
ASSERT(0, kr_mul_s16_0((int)0))
ASSERT(0, kr_mul_s16_0((int)2))
ASSERT(0, kr_mul_s16_0((int)(-256)))
ASSERT(0, kl_mul_s16_0((int)1))
ASSERT(0, kl_mul_s16_0((int)255))
ASSERT(0, kl_mul_s16_0((int)1000))
ASSERT(1, kr_mul_s16_1((int)1))
ASSERT(255, kr_mul_s16_1((int)255))
ASSERT(1000, kr_mul_s16_1((int)1000))
ASSERT(-1, kl_mul_s16_1((int)(-1)))
ASSERT(256, kl_mul_s16_1((int)256))
ASSERT(-1000, kl_mul_s16_1((int)(-1000)))
ASSERT(1, kr_mul_s16_2((int)(-1)))
ASSERT(-256, kr_mul_s16_2((int)256))
ASSERT(1000, kr_mul_s16_2((int)(-1000)))
ASSERT(-2, kl_mul_s16_2((int)2))
ASSERT(256, kl_mul_s16_2((int)(-256)))
ASSERT(-32768, kl_mul_s16_2((int)(-32768)))
ASSERT(4, kr_mul_s16_3((int)2))
ASSERT(-512, kr_mul_s16_3((int)(-256)))
ASSERT(0, kr_mul_s16_3((int)(-32768)))
ASSERT(510, kl_mul_s16_3((int)255))
ASSERT(2000, kl_mul_s16_3((int)1000))
ASSERT(-2, kl_mul_s16_3((int)32767))
ASSERT(4080, kr_mul_s16_4((int)255))
ASSERT(16000, kr_mul_s16_4((int)1000))
ASSERT(-16, kr_mul_s16_4((int)32767))
ASSERT(4096, kl_mul_s16_4((int)256))
ASSERT(-16000, kl_mul_s16_4((int)(-1000)))
ASSERT(9024, kl_mul_s16_4((int)4660))
ASSERT(0, kr_mul_s16_5((int)256))
ASSERT(0, kr_mul_s16_5((int)(-1000)))
ASSERT(0, kr_mul_s16_5((int)4660))
ASSERT(0, kl_mul_s16_5((int)(-256)))
ASSERT(0, kl_mul_s16_5((int)(-32768)))
ASSERT(0, kl_mul_s16_5((int)(-292)))
ASSERT(256, kr_mul_s16_6((int)(-256)))
ASSERT(-32768, kr_mul_s16_6((int)(-32768)))
ASSERT(292, kr_mul_s16_6((int)(-292)))
ASSERT(-1000, kl_mul_s16_6((int)1000))
ASSERT(1, kl_mul_s16_6((int)32767))
ASSERT(-300, kl_mul_s16_6((int)300))
ASSERT(-6144, kr_mul_s16_7((int)1000))
ASSERT(-256, kr_mul_s16_7((int)32767))
ASSERT(11264, kr_mul_s16_7((int)300))
ASSERT(6144, kl_mul_s16_7((int)(-1000)))
ASSERT(13312, kl_mul_s16_7((int)4660))
ASSERT(1792, kl_mul_s16_7((int)7))
ASSERT(-6144, kr_mul_s16_8((int)(-1000)))
ASSERT(-13312, kr_mul_s16_8((int)4660))
ASSERT(-1792, kr_mul_s16_8((int)7))
ASSERT(0, kl_mul_s16_8((int)(-32768)))
ASSERT(9216, kl_mul_s16_8((int)(-292)))
ASSERT(1792, kl_mul_s16_8((int)(-7)))
ASSERT(0, kl_div_s16_0((int)1))
ASSERT(0, kl_div_s16_0((int)255))
ASSERT(0, kl_div_s16_0((int)1000))
ASSERT(1, kr_div_s16_1((int)1))
ASSERT(255, kr_div_s16_1((int)255))
ASSERT(1000, kr_div_s16_1((int)1000))
ASSERT(-1, kl_div_s16_1((int)(-1)))
ASSERT(0, kl_div_s16_1((int)256))
ASSERT(0, kl_div_s16_1((int)(-1000)))
ASSERT(1, kr_div_s16_2((int)(-1)))
ASSERT(-256, kr_div_s16_2((int)256))
ASSERT(1000, kr_div_s16_2((int)(-1000)))
ASSERT(0, kl_div_s16_2((int)2))
ASSERT(0, kl_div_s16_2((int)(-256)))
ASSERT(0, kl_div_s16_2((int)(-32768)))
ASSERT(1, kr_div_s16_3((int)2))
ASSERT(-128, kr_div_s16_3((int)(-256)))
ASSERT(-16384, kr_div_s16_3((int)(-32768)))
ASSERT(0, kl_div_s16_3((int)255))
ASSERT(0, kl_div_s16_3((int)1000))
ASSERT(0, kl_div_s16_3((int)32767))
ASSERT(15, kr_div_s16_4((int)255))
ASSERT(62, kr_div_s16_4((int)1000))
ASSERT(2047, kr_div_s16_4((int)32767))
ASSERT(0, kl_div_s16_4((int)256))
ASSERT(0, kl_div_s16_4((int)(-1000)))
ASSERT(0, kl_div_s16_4((int)4660))
ASSERT(0, kr_div_s16_5((int)256))
ASSERT(0, kr_div_s16_5((int)(-1000)))
ASSERT(0, kr_div_s16_5((int)4660))
ASSERT(128, kl_div_s16_5((int)(-256)))
ASSERT(1, kl_div_s16_5((int)(-32768)))
ASSERT(112, kl_div_s16_5((int)(-292)))
ASSERT(0, kr_div_s16_6((int)(-256)))
ASSERT(-1, kr_div_s16_6((int)(-32768)))
ASSERT(0, kr_div_s16_6((int)(-292)))
ASSERT(32, kl_div_s16_6((int)1000))
ASSERT(1, kl_div_s16_6((int)32767))
ASSERT(109, kl_div_s16_6((int)300))
ASSERT(3, kr_div_s16_7((int)1000))
ASSERT(127, kr_div_s16_7((int)32767))
ASSERT(1, kr_div_s16_7((int)300))
ASSERT(0, kl_div_s16_7((int)(-1000)))
ASSERT(0, kl_div_s16_7((int)4660))
ASSERT(36, kl_div_s16_7((int)7))
ASSERT(3, kr_div_s16_8((int)(-1000)))
ASSERT(-18, kr_div_s16_8((int)4660))
ASSERT(0, kr_div_s16_8((int)7))
ASSERT(0, kl_div_s16_8((int)(-32768)))
ASSERT(0, kl_div_s16_8((int)(-292)))
ASSERT(36, kl_div_s16_8((int)(-7)))
ASSERT(0, kl_mod_s16_0((int)1))
ASSERT(0, kl_mod_s16_0((int)255))
ASSERT(0, kl_mod_s16_0((int)1000))
ASSERT(0, kr_mod_s16_1((int)1))
ASSERT(0, kr_mod_s16_1((int)255))
ASSERT(0, kr_mod_s16_1((int)1000))
ASSERT(0, kl_mod_s16_1((int)(-1)))
ASSERT(1, kl_mod_s16_1((int)256))
ASSERT(1, kl_mod_s16_1((int)(-1000)))
ASSERT(0, kr_mod_s16_2((int)(-1)))
ASSERT(0, kr_mod_s16_2((int)256))
ASSERT(0, kr_mod_s16_2((int)(-1000)))
ASSERT(-1, kl_mod_s16_2((int)2))
ASSERT(-1, kl_mod_s16_2((int)(-256)))
ASSERT(-1, kl_mod_s16_2((int)(-32768)))
ASSERT(0, kr_mod_s16_3((int)2))
ASSERT(0, kr_mod_s16_3((int)(-256)))
ASSERT(0, kr_mod_s16_3((int)(-32768)))
ASSERT(2, kl_mod_s16_3((int)255))
ASSERT(2, kl_mod_s16_3((int)1000))
ASSERT(2, kl_mod_s16_3((int)32767))
ASSERT(15, kr_mod_s16_4((int)255))
ASSERT(8, kr_mod_s16_4((int)1000))
ASSERT(15, kr_mod_s16_4((int)32767))
ASSERT(16, kl_mod_s16_4((int)256))
ASSERT(16, kl_mod_s16_4((int)(-1000)))
ASSERT(16, kl_mod_s16_4((int)4660))
ASSERT(256, kr_mod_s16_5((int)256))
ASSERT(-1000, kr_mod_s16_5((int)(-1000)))
ASSERT(4660, kr_mod_s16_5((int)4660))
ASSERT(0, kl_mod_s16_5((int)(-256)))
ASSERT(0, kl_mod_s16_5((int)(-32768)))
ASSERT(-64, kl_mod_s16_5((int)(-292)))
ASSERT(-256, kr_mod_s16_6((int)(-256)))
ASSERT(-1, kr_mod_s16_6((int)(-32768)))
ASSERT(-292, kr_mod_s16_6((int)(-292)))
ASSERT(767, kl_mod_s16_6((int)1000))
ASSERT(0, kl_mod_s16_6((int)32767))
ASSERT(67, kl_mod_s16_6((int)300))
ASSERT(232, kr_mod_s16_7((int)1000))
ASSERT(255, kr_mod_s16_7((int)32767))
ASSERT(44, kr_mod_s16_7((int)300))
ASSERT(256, kl_mod_s16_7((int)(-1000)))
ASSERT(256, kl_mod_s16_7((int)4660))
ASSERT(4, kl_mod_s16_7((int)7))
ASSERT(-232, kr_mod_s16_8((int)(-1000)))
ASSERT(52, kr_mod_s16_8((int)4660))
ASSERT(7, kr_mod_s16_8((int)7))
ASSERT(-256, kl_mod_s16_8((int)(-32768)))
ASSERT(-256, kl_mod_s16_8((int)(-292)))
ASSERT(-4, kl_mod_s16_8((int)(-7)))

