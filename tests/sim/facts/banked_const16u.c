/* + - & | ^ * / % of unsigned 16-bit globals in banked RAM
   with constants (0, 1, -1, powers of two, 256, -256, the least and greatest
   of the type) on either side, the result into a global of another
   bank or the return value. */
#pragma udata bnk900k=0x900
unsigned int bk_x_u16;
#pragma udata bnkc00k=0xC00
unsigned int bk_r_u16;
#pragma udata

/* In the kr_ functions the constant is the right operand, and the result goes through bk_r_u16
   before being read back as the return value, so a wrong store or a wrong reload both show up. The
   final digit selects the constant, the same for every operator: 0 is 0, 1 is 1, 2 is 0xFFFF, 3 is
   2, 4 is 16, 5 is 256, 6 is 0xFF00 and 7 is 0x8000. Adding 0 must give p back. */
unsigned int kr_add_u16_0(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 + (unsigned int)0; return bk_r_u16; }
/* In the kl_ functions the constant is the left operand and the result is returned directly,
   leaving bk_r_u16 untouched. The side makes no difference to the value for + & | ^ and *, but it
   does for - / and %. */
unsigned int kl_add_u16_0(unsigned int p) { bk_x_u16 = p; return (unsigned int)0 + bk_x_u16; }
/* An increment has to carry from the low byte into the high byte: 255 (0x00FF) becomes 256
   (0x0100). */
unsigned int kr_add_u16_1(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 + (unsigned int)1; return bk_r_u16; }
/* The carry out of bit 15 is dropped, so 0xFFFF gives 0, as unsigned arithmetic modulo 65536
   requires. */
unsigned int kl_add_u16_1(unsigned int p) { bk_x_u16 = p; return (unsigned int)1 + bk_x_u16; }
/* Adding 0xFFFF equals subtracting 1 modulo 65536: 256 gives 255, and 0xFFFF gives 65534. The cast
   brings the long constant down to unsigned int, so the operation itself is done in 16 bits and
   not in the width of long. */
unsigned int kr_add_u16_2(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 + (unsigned int)0xFFFFUL; return bk_r_u16; }
/* With p at 0 there is no carry and the result is the constant itself, 65535; with p at 2 the sum
   wraps to 1. */
unsigned int kl_add_u16_2(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFFFFUL + bk_x_u16; }
unsigned int kr_add_u16_3(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 + (unsigned int)2; return bk_r_u16; }
/* Both the byte carry and the wrap occur here: 255 gives 257, and 0xFFFF gives 1. */
unsigned int kl_add_u16_3(unsigned int p) { bk_x_u16 = p; return (unsigned int)2 + bk_x_u16; }
/* The sum 255 + 16 carries into the high byte and gives 271, while 0xFFFF wraps to 15. */
unsigned int kr_add_u16_4(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 + (unsigned int)16; return bk_r_u16; }
unsigned int kl_add_u16_4(unsigned int p) { bk_x_u16 = p; return (unsigned int)16 + bk_x_u16; }
/* The low byte of 256 is zero, so only the high byte of p changes: 4660 (0x1234) becomes 4916
   (0x1334). */
unsigned int kr_add_u16_5(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 + (unsigned int)256; return bk_r_u16; }
/* A high byte of 0xFF overflows to 0, so 0xFF00 gives 0 and not 65536. */
unsigned int kl_add_u16_5(unsigned int p) { bk_x_u16 = p; return (unsigned int)256 + bk_x_u16; }
/* Adding 0xFF00 is subtracting 256 modulo 65536, again leaving the low byte alone: 0xFEDC becomes
   0xFDDC, which is 64988. */
unsigned int kr_add_u16_6(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 + (unsigned int)0xFF00UL; return bk_r_u16; }
/* For p of 1000 the sum 66280 wraps to 744, and for 300 the sum 65580 wraps to 44. */
unsigned int kl_add_u16_6(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFF00UL + bk_x_u16; }
/* Only bit 15 can change, because the carry out of it is lost. The result therefore equals p ^
   0x8000: 1000 gives 33768 and 0xFFFF gives 32767. */
unsigned int kr_add_u16_7(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 + (unsigned int)0x8000UL; return bk_r_u16; }
unsigned int kl_add_u16_7(unsigned int p) { bk_x_u16 = p; return (unsigned int)0x8000UL + bk_x_u16; }
/* Subtracting 0 must leave p unchanged, including when its high byte is set, as in 0xFF00. */
unsigned int kr_sub_u16_0(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 - (unsigned int)0; return bk_r_u16; }
/* This is negation modulo 65536: 1 gives 65535 and 1000 gives 64536. Swapping the operands would
   return p itself, so these values also check the operand order. */
unsigned int kl_sub_u16_0(unsigned int p) { bk_x_u16 = p; return (unsigned int)0 - bk_x_u16; }
/* The decrement wraps below zero, so p of 0 would give 65535; the values asserted, such as 255 to
   254, stay above that point. */
unsigned int kr_sub_u16_1(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 - (unsigned int)1; return bk_r_u16; }
/* Any p above 1 borrows and wraps: 1 - 256 is -255, which is 65281 in 16 bits, and 1 - 0xFFFF
   comes out as 2. */
unsigned int kl_sub_u16_1(unsigned int p) { bk_x_u16 = p; return (unsigned int)1 - bk_x_u16; }
/* Subtracting 0xFFFF equals adding 1 modulo 65536: 256 gives 257, through a borrow out of bit 15
   that is discarded. */
unsigned int kr_sub_u16_2(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 - (unsigned int)0xFFFFUL; return bk_r_u16; }
/* No bit position ever borrows here, so the result is the bitwise complement of p, the same value
   as kl_xor_u16_2: 2 gives 65533 and 0xFF00 gives 255. */
unsigned int kl_sub_u16_2(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFFFFUL - bk_x_u16; }
/* With p at 0 the result wraps to 65534; with 0xFF00 the low byte borrows from the high byte and
   gives 65278 (0xFEFE). */
unsigned int kr_sub_u16_3(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 - (unsigned int)2; return bk_r_u16; }
/* For p of 255 the true difference is -253, stored as 65283, and 0xFFFF gives 3. */
unsigned int kl_sub_u16_3(unsigned int p) { bk_x_u16 = p; return (unsigned int)2 - bk_x_u16; }
unsigned int kr_sub_u16_4(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 - (unsigned int)16; return bk_r_u16; }
/* The difference 16 - 4660 is -4644, which becomes 60892 after adding 65536. */
unsigned int kl_sub_u16_4(unsigned int p) { bk_x_u16 = p; return (unsigned int)16 - bk_x_u16; }
/* The zero low byte of the constant means no borrow between the bytes: 0xFC18 becomes 0xFB18, or
   64280, with 0x18 kept. */
unsigned int kr_sub_u16_5(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 - (unsigned int)256; return bk_r_u16; }
/* Here the constant's zero low byte does not help, because p is what gets subtracted: 256 - 0xFEDC
   has to borrow from the low byte and comes to 548. */
unsigned int kl_sub_u16_5(unsigned int p) { bk_x_u16 = p; return (unsigned int)256 - bk_x_u16; }
/* Equal to adding 256 modulo 65536, so 0 gives 256 and 0xFEDC gives 65500 (0xFFDC). */
unsigned int kr_sub_u16_6(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 - (unsigned int)0xFF00UL; return bk_r_u16; }
/* A p above 0xFF00 takes the result below zero: 0xFFFF gives -255, which is 65281. Smaller values
   do not wrap, as in 65280 - 1000 = 64280. */
unsigned int kl_sub_u16_6(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFF00UL - bk_x_u16; }
/* Adding and subtracting 0x8000 are the same operation modulo 65536, so the expected values match
   those of kr_add_u16_7. */
unsigned int kr_sub_u16_7(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 - (unsigned int)0x8000UL; return bk_r_u16; }
/* The result wraps once p exceeds 0x8000: 4660 gives 28108, but 0xFC18 gives -31768, stored as
   33768. */
unsigned int kl_sub_u16_7(unsigned int p) { bk_x_u16 = p; return (unsigned int)0x8000UL - bk_x_u16; }
/* The result is 0 for every p, yet p is still assigned to bk_x_u16 first, and the 0 still passes
   through bk_r_u16. */
unsigned int kr_and_u16_0(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 & (unsigned int)0; return bk_r_u16; }
unsigned int kl_and_u16_0(unsigned int p) { bk_x_u16 = p; return (unsigned int)0 & bk_x_u16; }
/* Keeps bit 0 alone, so the result is 1 for odd p and 0 for even p: 255 gives 1 and 1000 gives 0. */
unsigned int kr_and_u16_1(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 & (unsigned int)1; return bk_r_u16; }
unsigned int kl_and_u16_1(unsigned int p) { bk_x_u16 = p; return (unsigned int)1 & bk_x_u16; }
/* All bits of the mask are set, so p must pass through unchanged in both bytes. */
unsigned int kr_and_u16_2(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 & (unsigned int)0xFFFFUL; return bk_r_u16; }
unsigned int kl_and_u16_2(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFFFFUL & bk_x_u16; }
/* The result is 0 or 2, never 1, since the bit keeps its place: 255 gives 2, while 1000 (0x03E8)
   has bit 1 clear and gives 0. */
unsigned int kr_and_u16_3(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 & (unsigned int)2; return bk_r_u16; }
unsigned int kl_and_u16_3(unsigned int p) { bk_x_u16 = p; return (unsigned int)2 & bk_x_u16; }
/* Tests bit 4, which is set in 255 and in 4660 (0x1234) but clear in 1000 (0x03E8). */
unsigned int kr_and_u16_4(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 & (unsigned int)16; return bk_r_u16; }
unsigned int kl_and_u16_4(unsigned int p) { bk_x_u16 = p; return (unsigned int)16 & bk_x_u16; }
/* The one mask bit is the lowest bit of the high byte: 256 gives 256, while 0xFC18 gives 0 because
   0xFC is even. Looking at the low byte alone would miss it. */
unsigned int kr_and_u16_5(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 & (unsigned int)256; return bk_r_u16; }
unsigned int kl_and_u16_5(unsigned int p) { bk_x_u16 = p; return (unsigned int)256 & bk_x_u16; }
/* Clears the low byte and keeps the high one in place, so 0xFEDC becomes 0xFE00, or 65024. */
unsigned int kr_and_u16_6(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 & (unsigned int)0xFF00UL; return bk_r_u16; }
/* The value left is the high byte times 256, not the byte itself: 1000 (0x03E8) gives 768 and 300
   gives 256. */
unsigned int kl_and_u16_6(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFF00UL & bk_x_u16; }
/* Isolates the top bit, giving 32768 when p is 0x8000 or more and 0 otherwise. */
unsigned int kr_and_u16_7(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 & (unsigned int)0x8000UL; return bk_r_u16; }
unsigned int kl_and_u16_7(unsigned int p) { bk_x_u16 = p; return (unsigned int)0x8000UL & bk_x_u16; }
/* OR with 0 leaves p alone, so 0 stays 0 and 0xFF00 stays 65280. */
unsigned int kr_or_u16_0(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 | (unsigned int)0; return bk_r_u16; }
unsigned int kl_or_u16_0(unsigned int p) { bk_x_u16 = p; return (unsigned int)0 | bk_x_u16; }
/* Differs from the addition in kr_add_u16_1 when bit 0 is already set: 255 stays 255 here but
   becomes 256 there. For the even 1000 both give 1001. */
unsigned int kr_or_u16_1(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 | (unsigned int)1; return bk_r_u16; }
unsigned int kl_or_u16_1(unsigned int p) { bk_x_u16 = p; return (unsigned int)1 | bk_x_u16; }
/* Every bit is forced on, so the result is 65535 whatever p holds. */
unsigned int kr_or_u16_2(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 | (unsigned int)0xFFFFUL; return bk_r_u16; }
unsigned int kl_or_u16_2(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFFFFUL | bk_x_u16; }
/* Sets bit 1 without carrying: 0 gives 2, and 0xFF00 gives 65282. */
unsigned int kr_or_u16_3(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 | (unsigned int)2; return bk_r_u16; }
unsigned int kl_or_u16_3(unsigned int p) { bk_x_u16 = p; return (unsigned int)2 | bk_x_u16; }
/* Bit 4 is already set in 255, which stays 255; 1000 has it clear and becomes 1016. */
unsigned int kr_or_u16_4(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 | (unsigned int)16; return bk_r_u16; }
unsigned int kl_or_u16_4(unsigned int p) { bk_x_u16 = p; return (unsigned int)16 | bk_x_u16; }
/* Changes the high byte only: 0xFC18 becomes 0xFD18, or 64792, and 4660 becomes 4916. */
unsigned int kr_or_u16_5(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 | (unsigned int)256; return bk_r_u16; }
unsigned int kl_or_u16_5(unsigned int p) { bk_x_u16 = p; return (unsigned int)256 | bk_x_u16; }
/* The high byte becomes 0xFF and the low byte survives, so 0xFEDC gives 0xFFDC, or 65500. */
unsigned int kr_or_u16_6(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 | (unsigned int)0xFF00UL; return bk_r_u16; }
unsigned int kl_or_u16_6(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFF00UL | bk_x_u16; }
/* Adds 32768 when the top bit is clear and changes nothing when it is set: 1000 gives 33768, but
   0xFFFF stays 65535, unlike in the addition and XOR with this constant. */
unsigned int kr_or_u16_7(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 | (unsigned int)0x8000UL; return bk_r_u16; }
unsigned int kl_or_u16_7(unsigned int p) { bk_x_u16 = p; return (unsigned int)0x8000UL | bk_x_u16; }
/* XOR with 0 flips nothing and returns p. */
unsigned int kr_xor_u16_0(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 ^ (unsigned int)0; return bk_r_u16; }
unsigned int kl_xor_u16_0(unsigned int p) { bk_x_u16 = p; return (unsigned int)0 ^ bk_x_u16; }
/* Flips bit 0, so odd values go down by one and even values go up: 255 gives 254 and 1000 gives
   1001. */
unsigned int kr_xor_u16_1(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 ^ (unsigned int)1; return bk_r_u16; }
unsigned int kl_xor_u16_1(unsigned int p) { bk_x_u16 = p; return (unsigned int)1 ^ bk_x_u16; }
/* Inverts both bytes, which equals 65535 - p: 256 gives 65279 and 0xFC18 gives 999. */
unsigned int kr_xor_u16_2(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 ^ (unsigned int)0xFFFFUL; return bk_r_u16; }
unsigned int kl_xor_u16_2(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFFFFUL ^ bk_x_u16; }
/* Flipping bit 1 clears it when set and sets it when clear: 2 gives 0, and 0 gives 2. */
unsigned int kr_xor_u16_3(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 ^ (unsigned int)2; return bk_r_u16; }
unsigned int kl_xor_u16_3(unsigned int p) { bk_x_u16 = p; return (unsigned int)2 ^ bk_x_u16; }
/* No carry or borrow reaches bit 5 and above: 255 drops to 239, while 1000 rises to 1016. */
unsigned int kr_xor_u16_4(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 ^ (unsigned int)16; return bk_r_u16; }
unsigned int kl_xor_u16_4(unsigned int p) { bk_x_u16 = p; return (unsigned int)16 ^ bk_x_u16; }
/* Flips the lowest bit of the high byte, so 256 gives 0 and 4660 (0x1234) gives 4916 (0x1334). */
unsigned int kr_xor_u16_5(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 ^ (unsigned int)256; return bk_r_u16; }
unsigned int kl_xor_u16_5(unsigned int p) { bk_x_u16 = p; return (unsigned int)256 ^ bk_x_u16; }
/* Inverts the high byte and leaves the low one: 0xFEDC becomes 0x01DC, or 476. */
unsigned int kr_xor_u16_6(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 ^ (unsigned int)0xFF00UL; return bk_r_u16; }
unsigned int kl_xor_u16_6(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFF00UL ^ bk_x_u16; }
/* Toggling the top bit gives the same values as adding or subtracting 0x8000: 0xFFFF gives 32767
   and 300 gives 33068. */
unsigned int kr_xor_u16_7(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 ^ (unsigned int)0x8000UL; return bk_r_u16; }
unsigned int kl_xor_u16_7(unsigned int p) { bk_x_u16 = p; return (unsigned int)0x8000UL ^ bk_x_u16; }
/* The product is 0 for any p, including one with only high-byte bits such as 0xFF00. */
unsigned int kr_mul_u16_0(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 * (unsigned int)0; return bk_r_u16; }
unsigned int kl_mul_u16_0(unsigned int p) { bk_x_u16 = p; return (unsigned int)0 * bk_x_u16; }
/* Multiplying by 1 must preserve both bytes, so 1000 stays 1000. */
unsigned int kr_mul_u16_1(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 * (unsigned int)1; return bk_r_u16; }
unsigned int kl_mul_u16_1(unsigned int p) { bk_x_u16 = p; return (unsigned int)1 * bk_x_u16; }
/* Only the low 16 bits of the product are kept, so multiplying by 0xFFFF negates p, as
   kl_sub_u16_0 does: 0xFC18 gives 1000, and 0xFFFF times itself gives 1. */
unsigned int kr_mul_u16_2(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 * (unsigned int)0xFFFFUL; return bk_r_u16; }
unsigned int kl_mul_u16_2(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFFFFUL * bk_x_u16; }
/* Equals a left shift by one with the top bit dropped: 0xFF00 doubles to 0x1FE00, of which 0xFE00,
   or 65024, remains. */
unsigned int kr_mul_u16_3(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 * (unsigned int)2; return bk_r_u16; }
unsigned int kl_mul_u16_3(unsigned int p) { bk_x_u16 = p; return (unsigned int)2 * bk_x_u16; }
/* A left shift by four bits, which moves bits across the byte boundary: 255 gives 4080 (0x0FF0). */
unsigned int kr_mul_u16_4(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 * (unsigned int)16; return bk_r_u16; }
/* The top four bits of p are lost: 4660 (0x1234) becomes 0x2340, which is 9024. */
unsigned int kl_mul_u16_4(unsigned int p) { bk_x_u16 = p; return (unsigned int)16 * bk_x_u16; }
/* The low byte moves into the high byte and the old high byte falls away: 4660 (0x1234) gives
   0x3400, or 13312, and 256 gives 0. */
unsigned int kr_mul_u16_5(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 * (unsigned int)256; return bk_r_u16; }
unsigned int kl_mul_u16_5(unsigned int p) { bk_x_u16 = p; return (unsigned int)256 * bk_x_u16; }
/* Equals -256 * p modulo 65536, so only the low byte of p matters; it is negated and placed in the
   high byte. For 0xFEDC, the negation of 0xDC is 0x24, giving 0x2400, or 9216. */
unsigned int kr_mul_u16_6(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 * (unsigned int)0xFF00UL; return bk_r_u16; }
unsigned int kl_mul_u16_6(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFF00UL * bk_x_u16; }
/* Only bit 0 of p can reach bit 15 of the product; every higher bit is shifted out. Odd values
   such as 7 give 32768 and even values such as 1000 give 0. */
unsigned int kr_mul_u16_7(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 * (unsigned int)0x8000UL; return bk_r_u16; }
unsigned int kl_mul_u16_7(unsigned int p) { bk_x_u16 = p; return (unsigned int)0x8000UL * bk_x_u16; }
unsigned int kr_div_u16_0(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 / (unsigned int)0; return bk_r_u16; }
/* In the kl_ functions for / and % the variable is the divisor, so p must not be 0; the asserts
   for them pass only nonzero values. Zero divided by any such p is 0. */
unsigned int kl_div_u16_0(unsigned int p) { bk_x_u16 = p; return (unsigned int)0 / bk_x_u16; }
/* Division by 1 returns p as it is, so 255 gives 255. */
unsigned int kr_div_u16_1(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 / (unsigned int)1; return bk_r_u16; }
/* The quotient is 1 only for p of 1; any larger divisor, such as 256, gives 0. */
unsigned int kl_div_u16_1(unsigned int p) { bk_x_u16 = p; return (unsigned int)1 / bk_x_u16; }
/* The quotient is 1 only when p is 0xFFFF and 0 for everything below it, even for 0xFC18. */
unsigned int kr_div_u16_2(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 / (unsigned int)0xFFFFUL; return bk_r_u16; }
/* The constant counts as 65535 and not as -1, so dividing by 2 gives 32767. Both 0xFF00 and 0xFEDC
   fit into it once. */
unsigned int kl_div_u16_2(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFFFFUL / bk_x_u16; }
/* Equals a logical right shift, with zero entering at the top: 0xFF00 gives 32640 (0x7F80). A
   shift that copied the sign bit would give 0xFF80 instead. */
unsigned int kr_div_u16_3(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 / (unsigned int)2; return bk_r_u16; }
/* Gives 2 for p of 1, 1 for p of 2, and 0 for anything larger. With 0xFFFF the result is 0 because
   the divisor is unsigned; read as -1 it would give -2. */
unsigned int kl_div_u16_3(unsigned int p) { bk_x_u16 = p; return (unsigned int)2 / bk_x_u16; }
/* Equals a right shift by four, dropping the remainder: 1000 / 16 is 62.5 and gives 62. */
unsigned int kr_div_u16_4(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 / (unsigned int)16; return bk_r_u16; }
unsigned int kl_div_u16_4(unsigned int p) { bk_x_u16 = p; return (unsigned int)16 / bk_x_u16; }
/* The quotient is the high byte of p: 4660 (0x1234) gives 18 (0x12), and 0xFC18 gives 252 (0xFC). */
unsigned int kr_div_u16_5(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 / (unsigned int)256; return bk_r_u16; }
unsigned int kl_div_u16_5(unsigned int p) { bk_x_u16 = p; return (unsigned int)256 / bk_x_u16; }
/* Works as a comparison, giving 1 when p is at least 0xFF00 and 0 below that; 0xFEDC falls just
   short. */
unsigned int kr_div_u16_6(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 / (unsigned int)0xFF00UL; return bk_r_u16; }
/* Needs a full division, since neither divisor tested with a nonzero quotient is a power of two:
   65280 / 1000 gives 65, and 65280 / 300 gives 217. */
unsigned int kl_div_u16_6(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFF00UL / bk_x_u16; }
/* Brings the top bit down to bit 0, giving 1 for 0xFFFF and 0 for 1000. */
unsigned int kr_div_u16_7(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 / (unsigned int)0x8000UL; return bk_r_u16; }
/* The dividend is +32768 here, so 4660 goes into it 7 times and 7 goes into it 4681 times; 0xFC18
   is larger than it and gives 0. */
unsigned int kl_div_u16_7(unsigned int p) { bk_x_u16 = p; return (unsigned int)0x8000UL / bk_x_u16; }
unsigned int kr_mod_u16_0(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 % (unsigned int)0; return bk_r_u16; }
/* The remainder of 0 is 0 for any divisor, which must again be nonzero. */
unsigned int kl_mod_u16_0(unsigned int p) { bk_x_u16 = p; return (unsigned int)0 % bk_x_u16; }
/* Every value divides evenly by 1, so the remainder is always 0. */
unsigned int kr_mod_u16_1(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 % (unsigned int)1; return bk_r_u16; }
/* The remainder is 1 for any p above 1 and 0 for p of 1. */
unsigned int kl_mod_u16_1(unsigned int p) { bk_x_u16 = p; return (unsigned int)1 % bk_x_u16; }
/* Returns p unless p is 0xFFFF, the one value that divides evenly apart from 0: 0xFC18 gives
   64536. */
unsigned int kr_mod_u16_2(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 % (unsigned int)0xFFFFUL; return bk_r_u16; }
/* Pairs with kl_div_u16_2, so quotient * p + remainder is 65535: for 0xFEDC that is 1 * 65244 +
   291. */
unsigned int kl_mod_u16_2(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFFFFUL % bk_x_u16; }
/* Equals p & 1, so each of the even values tested gives 0. */
unsigned int kr_mod_u16_3(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 % (unsigned int)2; return bk_r_u16; }
/* A divisor larger than 2 leaves the dividend as the remainder, so 255, 1000 and 0xFFFF all give
   2. */
unsigned int kl_mod_u16_3(unsigned int p) { bk_x_u16 = p; return (unsigned int)2 % bk_x_u16; }
/* Equals p & 15, the bits that kr_div_u16_4 discards: 1000 is 62 * 16 + 8 and gives 8. */
unsigned int kr_mod_u16_4(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 % (unsigned int)16; return bk_r_u16; }
unsigned int kl_mod_u16_4(unsigned int p) { bk_x_u16 = p; return (unsigned int)16 % bk_x_u16; }
/* Returns the low byte, the part that kr_div_u16_5 drops: 4660 (0x1234) gives 52 (0x34), and
   0xFC18 gives 24. */
unsigned int kr_mod_u16_5(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 % (unsigned int)256; return bk_r_u16; }
unsigned int kl_mod_u16_5(unsigned int p) { bk_x_u16 = p; return (unsigned int)256 % bk_x_u16; }
/* The divisor is subtracted at most once, so 0xFF00 gives 0, while 0xFEDC is below it and comes
   back whole as 65244. */
unsigned int kr_mod_u16_6(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 % (unsigned int)0xFF00UL; return bk_r_u16; }
/* The remainder matches the quotient of kl_div_u16_6: 65280 - 65 * 1000 is 280, and 65280 - 217 *
   300 is 180. */
unsigned int kl_mod_u16_6(unsigned int p) { bk_x_u16 = p; return (unsigned int)0xFF00UL % bk_x_u16; }
/* Equals clearing the top bit, that is p & 0x7FFF: 0xFFFF gives 32767 and 1000 stays 1000. */
unsigned int kr_mod_u16_7(unsigned int p) { bk_x_u16 = p; bk_r_u16 = bk_x_u16 % (unsigned int)0x8000UL; return bk_r_u16; }
/* For 4660 the remainder is 32768 - 7 * 4660 = 148, and for 7 it is 1. The larger divisor 0xFC18
   leaves the full 32768. */
unsigned int kl_mod_u16_7(unsigned int p) { bk_x_u16 = p; return (unsigned int)0x8000UL % bk_x_u16; }

/* Each line gives the expected value first and the call second, with wrapped results written as
   unsigned decimals, so -1 appears as 65535. Every function assigns bk_x_u16 before reading it,
   and the kr_ ones do the same with bk_r_u16, so no line depends on what an earlier one left
   behind and they can be reordered. A new value of p needs its expected result worked out modulo
   65536. */
ASSERT(0, kr_add_u16_0((unsigned int)0))
ASSERT(2, kr_add_u16_0((unsigned int)2))
ASSERT(65280, kr_add_u16_0((unsigned int)0xFF00UL))
ASSERT(1, kl_add_u16_0((unsigned int)1))
ASSERT(255, kl_add_u16_0((unsigned int)255))
ASSERT(1000, kl_add_u16_0((unsigned int)1000))
ASSERT(2, kr_add_u16_1((unsigned int)1))
ASSERT(256, kr_add_u16_1((unsigned int)255))
ASSERT(1001, kr_add_u16_1((unsigned int)1000))
ASSERT(0, kl_add_u16_1((unsigned int)0xFFFFUL))
ASSERT(257, kl_add_u16_1((unsigned int)256))
ASSERT(64537, kl_add_u16_1((unsigned int)0xFC18UL))
ASSERT(65534, kr_add_u16_2((unsigned int)0xFFFFUL))
ASSERT(255, kr_add_u16_2((unsigned int)256))
ASSERT(64535, kr_add_u16_2((unsigned int)0xFC18UL))
ASSERT(1, kl_add_u16_2((unsigned int)2))
ASSERT(65279, kl_add_u16_2((unsigned int)0xFF00UL))
ASSERT(65535, kl_add_u16_2((unsigned int)0))
ASSERT(4, kr_add_u16_3((unsigned int)2))
ASSERT(65282, kr_add_u16_3((unsigned int)0xFF00UL))
ASSERT(2, kr_add_u16_3((unsigned int)0))
ASSERT(257, kl_add_u16_3((unsigned int)255))
ASSERT(1002, kl_add_u16_3((unsigned int)1000))
ASSERT(1, kl_add_u16_3((unsigned int)0xFFFFUL))
ASSERT(271, kr_add_u16_4((unsigned int)255))
ASSERT(1016, kr_add_u16_4((unsigned int)1000))
ASSERT(15, kr_add_u16_4((unsigned int)0xFFFFUL))
ASSERT(272, kl_add_u16_4((unsigned int)256))
ASSERT(64552, kl_add_u16_4((unsigned int)0xFC18UL))
ASSERT(4676, kl_add_u16_4((unsigned int)4660))
ASSERT(512, kr_add_u16_5((unsigned int)256))
ASSERT(64792, kr_add_u16_5((unsigned int)0xFC18UL))
ASSERT(4916, kr_add_u16_5((unsigned int)4660))
ASSERT(0, kl_add_u16_5((unsigned int)0xFF00UL))
ASSERT(256, kl_add_u16_5((unsigned int)0))
ASSERT(65500, kl_add_u16_5((unsigned int)0xFEDCUL))
ASSERT(65024, kr_add_u16_6((unsigned int)0xFF00UL))
ASSERT(65280, kr_add_u16_6((unsigned int)0))
ASSERT(64988, kr_add_u16_6((unsigned int)0xFEDCUL))
ASSERT(744, kl_add_u16_6((unsigned int)1000))
ASSERT(65279, kl_add_u16_6((unsigned int)0xFFFFUL))
ASSERT(44, kl_add_u16_6((unsigned int)300))
ASSERT(33768, kr_add_u16_7((unsigned int)1000))
ASSERT(32767, kr_add_u16_7((unsigned int)0xFFFFUL))
ASSERT(33068, kr_add_u16_7((unsigned int)300))
ASSERT(31768, kl_add_u16_7((unsigned int)0xFC18UL))
ASSERT(37428, kl_add_u16_7((unsigned int)4660))
ASSERT(32775, kl_add_u16_7((unsigned int)7))
ASSERT(0, kr_sub_u16_0((unsigned int)0))
ASSERT(2, kr_sub_u16_0((unsigned int)2))
ASSERT(65280, kr_sub_u16_0((unsigned int)0xFF00UL))
ASSERT(65535, kl_sub_u16_0((unsigned int)1))
ASSERT(65281, kl_sub_u16_0((unsigned int)255))
ASSERT(64536, kl_sub_u16_0((unsigned int)1000))
ASSERT(0, kr_sub_u16_1((unsigned int)1))
ASSERT(254, kr_sub_u16_1((unsigned int)255))
ASSERT(999, kr_sub_u16_1((unsigned int)1000))
ASSERT(2, kl_sub_u16_1((unsigned int)0xFFFFUL))
ASSERT(65281, kl_sub_u16_1((unsigned int)256))
ASSERT(1001, kl_sub_u16_1((unsigned int)0xFC18UL))
ASSERT(0, kr_sub_u16_2((unsigned int)0xFFFFUL))
ASSERT(257, kr_sub_u16_2((unsigned int)256))
ASSERT(64537, kr_sub_u16_2((unsigned int)0xFC18UL))
ASSERT(65533, kl_sub_u16_2((unsigned int)2))
ASSERT(255, kl_sub_u16_2((unsigned int)0xFF00UL))
ASSERT(65535, kl_sub_u16_2((unsigned int)0))
ASSERT(0, kr_sub_u16_3((unsigned int)2))
ASSERT(65278, kr_sub_u16_3((unsigned int)0xFF00UL))
ASSERT(65534, kr_sub_u16_3((unsigned int)0))
ASSERT(65283, kl_sub_u16_3((unsigned int)255))
ASSERT(64538, kl_sub_u16_3((unsigned int)1000))
ASSERT(3, kl_sub_u16_3((unsigned int)0xFFFFUL))
ASSERT(239, kr_sub_u16_4((unsigned int)255))
ASSERT(984, kr_sub_u16_4((unsigned int)1000))
ASSERT(65519, kr_sub_u16_4((unsigned int)0xFFFFUL))
ASSERT(65296, kl_sub_u16_4((unsigned int)256))
ASSERT(1016, kl_sub_u16_4((unsigned int)0xFC18UL))
ASSERT(60892, kl_sub_u16_4((unsigned int)4660))
ASSERT(0, kr_sub_u16_5((unsigned int)256))
ASSERT(64280, kr_sub_u16_5((unsigned int)0xFC18UL))
ASSERT(4404, kr_sub_u16_5((unsigned int)4660))
ASSERT(512, kl_sub_u16_5((unsigned int)0xFF00UL))
ASSERT(256, kl_sub_u16_5((unsigned int)0))
ASSERT(548, kl_sub_u16_5((unsigned int)0xFEDCUL))
ASSERT(0, kr_sub_u16_6((unsigned int)0xFF00UL))
ASSERT(256, kr_sub_u16_6((unsigned int)0))
ASSERT(65500, kr_sub_u16_6((unsigned int)0xFEDCUL))
ASSERT(64280, kl_sub_u16_6((unsigned int)1000))
ASSERT(65281, kl_sub_u16_6((unsigned int)0xFFFFUL))
ASSERT(64980, kl_sub_u16_6((unsigned int)300))
ASSERT(33768, kr_sub_u16_7((unsigned int)1000))
ASSERT(32767, kr_sub_u16_7((unsigned int)0xFFFFUL))
ASSERT(33068, kr_sub_u16_7((unsigned int)300))
ASSERT(33768, kl_sub_u16_7((unsigned int)0xFC18UL))
ASSERT(28108, kl_sub_u16_7((unsigned int)4660))
ASSERT(32761, kl_sub_u16_7((unsigned int)7))
ASSERT(0, kr_and_u16_0((unsigned int)0))
ASSERT(0, kr_and_u16_0((unsigned int)2))
ASSERT(0, kr_and_u16_0((unsigned int)0xFF00UL))
ASSERT(0, kl_and_u16_0((unsigned int)1))
ASSERT(0, kl_and_u16_0((unsigned int)255))
ASSERT(0, kl_and_u16_0((unsigned int)1000))
ASSERT(1, kr_and_u16_1((unsigned int)1))
ASSERT(1, kr_and_u16_1((unsigned int)255))
ASSERT(0, kr_and_u16_1((unsigned int)1000))
ASSERT(1, kl_and_u16_1((unsigned int)0xFFFFUL))
ASSERT(0, kl_and_u16_1((unsigned int)256))
ASSERT(0, kl_and_u16_1((unsigned int)0xFC18UL))
ASSERT(65535, kr_and_u16_2((unsigned int)0xFFFFUL))
ASSERT(256, kr_and_u16_2((unsigned int)256))
ASSERT(64536, kr_and_u16_2((unsigned int)0xFC18UL))
ASSERT(2, kl_and_u16_2((unsigned int)2))
ASSERT(65280, kl_and_u16_2((unsigned int)0xFF00UL))
ASSERT(0, kl_and_u16_2((unsigned int)0))
ASSERT(2, kr_and_u16_3((unsigned int)2))
ASSERT(0, kr_and_u16_3((unsigned int)0xFF00UL))
ASSERT(0, kr_and_u16_3((unsigned int)0))
ASSERT(2, kl_and_u16_3((unsigned int)255))
ASSERT(0, kl_and_u16_3((unsigned int)1000))
ASSERT(2, kl_and_u16_3((unsigned int)0xFFFFUL))
ASSERT(16, kr_and_u16_4((unsigned int)255))
ASSERT(0, kr_and_u16_4((unsigned int)1000))
ASSERT(16, kr_and_u16_4((unsigned int)0xFFFFUL))
ASSERT(0, kl_and_u16_4((unsigned int)256))
ASSERT(16, kl_and_u16_4((unsigned int)0xFC18UL))
ASSERT(16, kl_and_u16_4((unsigned int)4660))
ASSERT(256, kr_and_u16_5((unsigned int)256))
ASSERT(0, kr_and_u16_5((unsigned int)0xFC18UL))
ASSERT(0, kr_and_u16_5((unsigned int)4660))
ASSERT(256, kl_and_u16_5((unsigned int)0xFF00UL))
ASSERT(0, kl_and_u16_5((unsigned int)0))
ASSERT(0, kl_and_u16_5((unsigned int)0xFEDCUL))
ASSERT(65280, kr_and_u16_6((unsigned int)0xFF00UL))
ASSERT(0, kr_and_u16_6((unsigned int)0))
ASSERT(65024, kr_and_u16_6((unsigned int)0xFEDCUL))
ASSERT(768, kl_and_u16_6((unsigned int)1000))
ASSERT(65280, kl_and_u16_6((unsigned int)0xFFFFUL))
ASSERT(256, kl_and_u16_6((unsigned int)300))
ASSERT(0, kr_and_u16_7((unsigned int)1000))
ASSERT(32768, kr_and_u16_7((unsigned int)0xFFFFUL))
ASSERT(0, kr_and_u16_7((unsigned int)300))
ASSERT(32768, kl_and_u16_7((unsigned int)0xFC18UL))
ASSERT(0, kl_and_u16_7((unsigned int)4660))
ASSERT(0, kl_and_u16_7((unsigned int)7))
ASSERT(0, kr_or_u16_0((unsigned int)0))
ASSERT(2, kr_or_u16_0((unsigned int)2))
ASSERT(65280, kr_or_u16_0((unsigned int)0xFF00UL))
ASSERT(1, kl_or_u16_0((unsigned int)1))
ASSERT(255, kl_or_u16_0((unsigned int)255))
ASSERT(1000, kl_or_u16_0((unsigned int)1000))
ASSERT(1, kr_or_u16_1((unsigned int)1))
ASSERT(255, kr_or_u16_1((unsigned int)255))
ASSERT(1001, kr_or_u16_1((unsigned int)1000))
ASSERT(65535, kl_or_u16_1((unsigned int)0xFFFFUL))
ASSERT(257, kl_or_u16_1((unsigned int)256))
ASSERT(64537, kl_or_u16_1((unsigned int)0xFC18UL))
ASSERT(65535, kr_or_u16_2((unsigned int)0xFFFFUL))
ASSERT(65535, kr_or_u16_2((unsigned int)256))
ASSERT(65535, kr_or_u16_2((unsigned int)0xFC18UL))
ASSERT(65535, kl_or_u16_2((unsigned int)2))
ASSERT(65535, kl_or_u16_2((unsigned int)0xFF00UL))
ASSERT(65535, kl_or_u16_2((unsigned int)0))
ASSERT(2, kr_or_u16_3((unsigned int)2))
ASSERT(65282, kr_or_u16_3((unsigned int)0xFF00UL))
ASSERT(2, kr_or_u16_3((unsigned int)0))
ASSERT(255, kl_or_u16_3((unsigned int)255))
ASSERT(1002, kl_or_u16_3((unsigned int)1000))
ASSERT(65535, kl_or_u16_3((unsigned int)0xFFFFUL))
ASSERT(255, kr_or_u16_4((unsigned int)255))
ASSERT(1016, kr_or_u16_4((unsigned int)1000))
ASSERT(65535, kr_or_u16_4((unsigned int)0xFFFFUL))
ASSERT(272, kl_or_u16_4((unsigned int)256))
ASSERT(64536, kl_or_u16_4((unsigned int)0xFC18UL))
ASSERT(4660, kl_or_u16_4((unsigned int)4660))
ASSERT(256, kr_or_u16_5((unsigned int)256))
ASSERT(64792, kr_or_u16_5((unsigned int)0xFC18UL))
ASSERT(4916, kr_or_u16_5((unsigned int)4660))
ASSERT(65280, kl_or_u16_5((unsigned int)0xFF00UL))
ASSERT(256, kl_or_u16_5((unsigned int)0))
ASSERT(65500, kl_or_u16_5((unsigned int)0xFEDCUL))
ASSERT(65280, kr_or_u16_6((unsigned int)0xFF00UL))
ASSERT(65280, kr_or_u16_6((unsigned int)0))
ASSERT(65500, kr_or_u16_6((unsigned int)0xFEDCUL))
ASSERT(65512, kl_or_u16_6((unsigned int)1000))
ASSERT(65535, kl_or_u16_6((unsigned int)0xFFFFUL))
ASSERT(65324, kl_or_u16_6((unsigned int)300))
ASSERT(33768, kr_or_u16_7((unsigned int)1000))
ASSERT(65535, kr_or_u16_7((unsigned int)0xFFFFUL))
ASSERT(33068, kr_or_u16_7((unsigned int)300))
ASSERT(64536, kl_or_u16_7((unsigned int)0xFC18UL))
ASSERT(37428, kl_or_u16_7((unsigned int)4660))
ASSERT(32775, kl_or_u16_7((unsigned int)7))
ASSERT(0, kr_xor_u16_0((unsigned int)0))
ASSERT(2, kr_xor_u16_0((unsigned int)2))
ASSERT(65280, kr_xor_u16_0((unsigned int)0xFF00UL))
ASSERT(1, kl_xor_u16_0((unsigned int)1))
ASSERT(255, kl_xor_u16_0((unsigned int)255))
ASSERT(1000, kl_xor_u16_0((unsigned int)1000))
ASSERT(0, kr_xor_u16_1((unsigned int)1))
ASSERT(254, kr_xor_u16_1((unsigned int)255))
ASSERT(1001, kr_xor_u16_1((unsigned int)1000))
ASSERT(65534, kl_xor_u16_1((unsigned int)0xFFFFUL))
ASSERT(257, kl_xor_u16_1((unsigned int)256))
ASSERT(64537, kl_xor_u16_1((unsigned int)0xFC18UL))
ASSERT(0, kr_xor_u16_2((unsigned int)0xFFFFUL))
ASSERT(65279, kr_xor_u16_2((unsigned int)256))
ASSERT(999, kr_xor_u16_2((unsigned int)0xFC18UL))
ASSERT(65533, kl_xor_u16_2((unsigned int)2))
ASSERT(255, kl_xor_u16_2((unsigned int)0xFF00UL))
ASSERT(65535, kl_xor_u16_2((unsigned int)0))
ASSERT(0, kr_xor_u16_3((unsigned int)2))
ASSERT(65282, kr_xor_u16_3((unsigned int)0xFF00UL))
ASSERT(2, kr_xor_u16_3((unsigned int)0))
ASSERT(253, kl_xor_u16_3((unsigned int)255))
ASSERT(1002, kl_xor_u16_3((unsigned int)1000))
ASSERT(65533, kl_xor_u16_3((unsigned int)0xFFFFUL))
ASSERT(239, kr_xor_u16_4((unsigned int)255))
ASSERT(1016, kr_xor_u16_4((unsigned int)1000))
ASSERT(65519, kr_xor_u16_4((unsigned int)0xFFFFUL))
ASSERT(272, kl_xor_u16_4((unsigned int)256))
ASSERT(64520, kl_xor_u16_4((unsigned int)0xFC18UL))
ASSERT(4644, kl_xor_u16_4((unsigned int)4660))
ASSERT(0, kr_xor_u16_5((unsigned int)256))
ASSERT(64792, kr_xor_u16_5((unsigned int)0xFC18UL))
ASSERT(4916, kr_xor_u16_5((unsigned int)4660))
ASSERT(65024, kl_xor_u16_5((unsigned int)0xFF00UL))
ASSERT(256, kl_xor_u16_5((unsigned int)0))
ASSERT(65500, kl_xor_u16_5((unsigned int)0xFEDCUL))
ASSERT(0, kr_xor_u16_6((unsigned int)0xFF00UL))
ASSERT(65280, kr_xor_u16_6((unsigned int)0))
ASSERT(476, kr_xor_u16_6((unsigned int)0xFEDCUL))
ASSERT(64744, kl_xor_u16_6((unsigned int)1000))
ASSERT(255, kl_xor_u16_6((unsigned int)0xFFFFUL))
ASSERT(65068, kl_xor_u16_6((unsigned int)300))
ASSERT(33768, kr_xor_u16_7((unsigned int)1000))
ASSERT(32767, kr_xor_u16_7((unsigned int)0xFFFFUL))
ASSERT(33068, kr_xor_u16_7((unsigned int)300))
ASSERT(31768, kl_xor_u16_7((unsigned int)0xFC18UL))
ASSERT(37428, kl_xor_u16_7((unsigned int)4660))
ASSERT(32775, kl_xor_u16_7((unsigned int)7))
ASSERT(0, kr_mul_u16_0((unsigned int)0))
ASSERT(0, kr_mul_u16_0((unsigned int)2))
ASSERT(0, kr_mul_u16_0((unsigned int)0xFF00UL))
ASSERT(0, kl_mul_u16_0((unsigned int)1))
ASSERT(0, kl_mul_u16_0((unsigned int)255))
ASSERT(0, kl_mul_u16_0((unsigned int)1000))
ASSERT(1, kr_mul_u16_1((unsigned int)1))
ASSERT(255, kr_mul_u16_1((unsigned int)255))
ASSERT(1000, kr_mul_u16_1((unsigned int)1000))
ASSERT(65535, kl_mul_u16_1((unsigned int)0xFFFFUL))
ASSERT(256, kl_mul_u16_1((unsigned int)256))
ASSERT(64536, kl_mul_u16_1((unsigned int)0xFC18UL))
ASSERT(1, kr_mul_u16_2((unsigned int)0xFFFFUL))
ASSERT(65280, kr_mul_u16_2((unsigned int)256))
ASSERT(1000, kr_mul_u16_2((unsigned int)0xFC18UL))
ASSERT(65534, kl_mul_u16_2((unsigned int)2))
ASSERT(256, kl_mul_u16_2((unsigned int)0xFF00UL))
ASSERT(0, kl_mul_u16_2((unsigned int)0))
ASSERT(4, kr_mul_u16_3((unsigned int)2))
ASSERT(65024, kr_mul_u16_3((unsigned int)0xFF00UL))
ASSERT(0, kr_mul_u16_3((unsigned int)0))
ASSERT(510, kl_mul_u16_3((unsigned int)255))
ASSERT(2000, kl_mul_u16_3((unsigned int)1000))
ASSERT(65534, kl_mul_u16_3((unsigned int)0xFFFFUL))
ASSERT(4080, kr_mul_u16_4((unsigned int)255))
ASSERT(16000, kr_mul_u16_4((unsigned int)1000))
ASSERT(65520, kr_mul_u16_4((unsigned int)0xFFFFUL))
ASSERT(4096, kl_mul_u16_4((unsigned int)256))
ASSERT(49536, kl_mul_u16_4((unsigned int)0xFC18UL))
ASSERT(9024, kl_mul_u16_4((unsigned int)4660))
ASSERT(0, kr_mul_u16_5((unsigned int)256))
ASSERT(6144, kr_mul_u16_5((unsigned int)0xFC18UL))
ASSERT(13312, kr_mul_u16_5((unsigned int)4660))
ASSERT(0, kl_mul_u16_5((unsigned int)0xFF00UL))
ASSERT(0, kl_mul_u16_5((unsigned int)0))
ASSERT(56320, kl_mul_u16_5((unsigned int)0xFEDCUL))
ASSERT(0, kr_mul_u16_6((unsigned int)0xFF00UL))
ASSERT(0, kr_mul_u16_6((unsigned int)0))
ASSERT(9216, kr_mul_u16_6((unsigned int)0xFEDCUL))
ASSERT(6144, kl_mul_u16_6((unsigned int)1000))
ASSERT(256, kl_mul_u16_6((unsigned int)0xFFFFUL))
ASSERT(54272, kl_mul_u16_6((unsigned int)300))
ASSERT(0, kr_mul_u16_7((unsigned int)1000))
ASSERT(32768, kr_mul_u16_7((unsigned int)0xFFFFUL))
ASSERT(0, kr_mul_u16_7((unsigned int)300))
ASSERT(0, kl_mul_u16_7((unsigned int)0xFC18UL))
ASSERT(0, kl_mul_u16_7((unsigned int)4660))
ASSERT(32768, kl_mul_u16_7((unsigned int)7))
ASSERT(0, kl_div_u16_0((unsigned int)1))
ASSERT(0, kl_div_u16_0((unsigned int)255))
ASSERT(0, kl_div_u16_0((unsigned int)1000))
ASSERT(1, kr_div_u16_1((unsigned int)1))
ASSERT(255, kr_div_u16_1((unsigned int)255))
ASSERT(1000, kr_div_u16_1((unsigned int)1000))
ASSERT(0, kl_div_u16_1((unsigned int)0xFFFFUL))
ASSERT(0, kl_div_u16_1((unsigned int)256))
ASSERT(0, kl_div_u16_1((unsigned int)0xFC18UL))
ASSERT(1, kr_div_u16_2((unsigned int)0xFFFFUL))
ASSERT(0, kr_div_u16_2((unsigned int)256))
ASSERT(0, kr_div_u16_2((unsigned int)0xFC18UL))
ASSERT(32767, kl_div_u16_2((unsigned int)2))
ASSERT(1, kl_div_u16_2((unsigned int)0xFF00UL))
ASSERT(1, kl_div_u16_2((unsigned int)0xFEDCUL))
ASSERT(1, kr_div_u16_3((unsigned int)2))
ASSERT(32640, kr_div_u16_3((unsigned int)0xFF00UL))
ASSERT(0, kr_div_u16_3((unsigned int)0))
ASSERT(0, kl_div_u16_3((unsigned int)255))
ASSERT(0, kl_div_u16_3((unsigned int)1000))
ASSERT(0, kl_div_u16_3((unsigned int)0xFFFFUL))
ASSERT(15, kr_div_u16_4((unsigned int)255))
ASSERT(62, kr_div_u16_4((unsigned int)1000))
ASSERT(4095, kr_div_u16_4((unsigned int)0xFFFFUL))
ASSERT(0, kl_div_u16_4((unsigned int)256))
ASSERT(0, kl_div_u16_4((unsigned int)0xFC18UL))
ASSERT(0, kl_div_u16_4((unsigned int)4660))
ASSERT(1, kr_div_u16_5((unsigned int)256))
ASSERT(252, kr_div_u16_5((unsigned int)0xFC18UL))
ASSERT(18, kr_div_u16_5((unsigned int)4660))
ASSERT(0, kl_div_u16_5((unsigned int)0xFF00UL))
ASSERT(0, kl_div_u16_5((unsigned int)0xFEDCUL))
ASSERT(0, kl_div_u16_5((unsigned int)0xFFF9UL))
ASSERT(1, kr_div_u16_6((unsigned int)0xFF00UL))
ASSERT(0, kr_div_u16_6((unsigned int)0))
ASSERT(0, kr_div_u16_6((unsigned int)0xFEDCUL))
ASSERT(65, kl_div_u16_6((unsigned int)1000))
ASSERT(0, kl_div_u16_6((unsigned int)0xFFFFUL))
ASSERT(217, kl_div_u16_6((unsigned int)300))
ASSERT(0, kr_div_u16_7((unsigned int)1000))
ASSERT(1, kr_div_u16_7((unsigned int)0xFFFFUL))
ASSERT(0, kr_div_u16_7((unsigned int)300))
ASSERT(0, kl_div_u16_7((unsigned int)0xFC18UL))
ASSERT(7, kl_div_u16_7((unsigned int)4660))
ASSERT(4681, kl_div_u16_7((unsigned int)7))
ASSERT(0, kl_mod_u16_0((unsigned int)1))
ASSERT(0, kl_mod_u16_0((unsigned int)255))
ASSERT(0, kl_mod_u16_0((unsigned int)1000))
ASSERT(0, kr_mod_u16_1((unsigned int)1))
ASSERT(0, kr_mod_u16_1((unsigned int)255))
ASSERT(0, kr_mod_u16_1((unsigned int)1000))
ASSERT(1, kl_mod_u16_1((unsigned int)0xFFFFUL))
ASSERT(1, kl_mod_u16_1((unsigned int)256))
ASSERT(1, kl_mod_u16_1((unsigned int)0xFC18UL))
ASSERT(0, kr_mod_u16_2((unsigned int)0xFFFFUL))
ASSERT(256, kr_mod_u16_2((unsigned int)256))
ASSERT(64536, kr_mod_u16_2((unsigned int)0xFC18UL))
ASSERT(1, kl_mod_u16_2((unsigned int)2))
ASSERT(255, kl_mod_u16_2((unsigned int)0xFF00UL))
ASSERT(291, kl_mod_u16_2((unsigned int)0xFEDCUL))
ASSERT(0, kr_mod_u16_3((unsigned int)2))
ASSERT(0, kr_mod_u16_3((unsigned int)0xFF00UL))
ASSERT(0, kr_mod_u16_3((unsigned int)0))
ASSERT(2, kl_mod_u16_3((unsigned int)255))
ASSERT(2, kl_mod_u16_3((unsigned int)1000))
ASSERT(2, kl_mod_u16_3((unsigned int)0xFFFFUL))
ASSERT(15, kr_mod_u16_4((unsigned int)255))
ASSERT(8, kr_mod_u16_4((unsigned int)1000))
ASSERT(15, kr_mod_u16_4((unsigned int)0xFFFFUL))
ASSERT(16, kl_mod_u16_4((unsigned int)256))
ASSERT(16, kl_mod_u16_4((unsigned int)0xFC18UL))
ASSERT(16, kl_mod_u16_4((unsigned int)4660))
ASSERT(0, kr_mod_u16_5((unsigned int)256))
ASSERT(24, kr_mod_u16_5((unsigned int)0xFC18UL))
ASSERT(52, kr_mod_u16_5((unsigned int)4660))
ASSERT(256, kl_mod_u16_5((unsigned int)0xFF00UL))
ASSERT(256, kl_mod_u16_5((unsigned int)0xFEDCUL))
ASSERT(256, kl_mod_u16_5((unsigned int)0xFFF9UL))
ASSERT(0, kr_mod_u16_6((unsigned int)0xFF00UL))
ASSERT(0, kr_mod_u16_6((unsigned int)0))
ASSERT(65244, kr_mod_u16_6((unsigned int)0xFEDCUL))
ASSERT(280, kl_mod_u16_6((unsigned int)1000))
ASSERT(65280, kl_mod_u16_6((unsigned int)0xFFFFUL))
ASSERT(180, kl_mod_u16_6((unsigned int)300))
ASSERT(1000, kr_mod_u16_7((unsigned int)1000))
ASSERT(32767, kr_mod_u16_7((unsigned int)0xFFFFUL))
ASSERT(300, kr_mod_u16_7((unsigned int)300))
ASSERT(32768, kl_mod_u16_7((unsigned int)0xFC18UL))
ASSERT(148, kl_mod_u16_7((unsigned int)4660))
ASSERT(1, kl_mod_u16_7((unsigned int)7))

