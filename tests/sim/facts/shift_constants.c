/* Shifts of automatic variables by every constant count below the width
   of the promoted value: in place at frame offset 0 (a <<= k) and into
   another local from a local above offset 0 (b = a >> k). Right shifts of
   unsigned values shift zeros in; a byte shifted by 8 to 15 loses every
   bit. */
unsigned char slc0(unsigned char x) { unsigned char a; a = x; a <<= 0; return a; }
/* pad is written but never read. It is declared ahead of a and b to take the start of the frame,
   so that a, the value being shifted, sits above offset 0. Dropping pad, or declaring it after
   them, would turn this into the same frame position as the in-place form. The result goes to b
   and a keeps its value. */
unsigned char vlc0(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 0; return b; }
/* A count of 0 has to leave the value alone: 0xa5 stays 0xa5. A shift done as a loop that moves
   one bit before it tests the count would return 0x52 here, the answer for a count of 1. */
unsigned char src0(unsigned char x) { unsigned char a; a = x; a >>= 0; return a; }
unsigned char vrc0(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 0; return b; }
/* The product is wider than the variable. 0xa5 << 1 is 0x14a in the promoted type, and storing it
   back in the unsigned char keeps the low eight bits, 0x4a. The old bit 7 is lost and a zero fills
   bit 0. */
unsigned char slc1(unsigned char x) { unsigned char a; a = x; a <<= 1; return a; }
unsigned char vlc1(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 1; return b; }
/* Bit 7 of 0xa5 is set, which makes the fill visible: a zero coming in at the top gives 0x52,
   while a copy of the top bit would give 0xd2. Changing a to a signed type would change what this
   checks. */
unsigned char src1(unsigned char x) { unsigned char a; a = x; a >>= 1; return a; }
unsigned char vrc1(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 1; return b; }
unsigned char slc2(unsigned char x) { unsigned char a; a = x; a <<= 2; return a; }
/* 0xa5 << 2 is 0x294, cut to 0x94 when it is assigned to b. The cut happens at the assignment, so
   b must stay an unsigned char for the expected value to hold. */
unsigned char vlc2(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 2; return b; }
unsigned char src2(unsigned char x) { unsigned char a; a = x; a >>= 2; return a; }
/* 0xa5 is 1010 0101 in binary. The low pair 01 drops out and the remaining 10 1001 is 0x29.
   Nothing is rounded, so this equals 165 / 4 = 41 with the remainder 1 thrown away. */
unsigned char vrc2(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 2; return b; }
/* Five bits survive a left shift by 3: the low five bits of 0xa5 are 0 0101, and moved up they
   give 0x28. The full product 0x528 shows the lost part as its leading 5. */
unsigned char slc3(unsigned char x) { unsigned char a; a = x; a <<= 3; return a; }
unsigned char vlc3(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 3; return b; }
unsigned char src3(unsigned char x) { unsigned char a; a = x; a >>= 3; return a; }
unsigned char vrc3(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 3; return b; }
/* The low half of the byte, 5, becomes the high half, and the low half must end up zero: 0x50. If
   the two halves are merely swapped, 0xa5 turns into 0x5a, so a swap also needs the mask 0xf0 to
   reach the right result. */
unsigned char slc4(unsigned char x) { unsigned char a; a = x; a <<= 4; return a; }
unsigned char vlc4(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 4; return b; }
/* Mirror case of the left shift by 4: the high half, 0xa, lands in the low half. Swapping halves
   gives 0x5a, and the mask 0x0f then has to clear the upper four bits to leave 0x0a. */
unsigned char src4(unsigned char x) { unsigned char a; a = x; a >>= 4; return a; }
unsigned char vrc4(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 4; return b; }
unsigned char slc5(unsigned char x) { unsigned char a; a = x; a <<= 5; return a; }
/* Only the low three bits of a, 101, reach b, where they fill bits 7 to 5 and give 0xa0. The
   untruncated value is 0x14a0. */
unsigned char vlc5(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 5; return b; }
unsigned char src5(unsigned char x) { unsigned char a; a = x; a >>= 5; return a; }
unsigned char vrc5(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 5; return b; }
/* Two bits are left of the input, 01, and they end in bits 7 and 6: 0x40. Rotating right by 2 and
   masking with 0xc0 gives the same: 0xa5 rotates to 0x69, and 0x69 & 0xc0 is 0x40. */
unsigned char slc6(unsigned char x) { unsigned char a; a = x; a <<= 6; return a; }
unsigned char vlc6(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 6; return b; }
/* The top two bits, 10, move to the bottom and give 0x02. A rotate left by 2 brings them there as
   well, 0xa5 becoming 0x96, but the upper six bits must then be masked off with 0x03. */
unsigned char src6(unsigned char x) { unsigned char a; a = x; a >>= 6; return a; }
unsigned char vrc6(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 6; return b; }
/* Bit 0 alone decides the result, which is 0x80 when it is set and 0 when it is clear. The input
   is odd, so 0x80 is expected; an even input could not tell a working shift from one that lost the
   bit. */
unsigned char slc7(unsigned char x) { unsigned char a; a = x; a <<= 7; return a; }
unsigned char vlc7(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 7; return b; }
/* Here the result is just bit 7 of the input moved to bit 0, so it can be only 0 or 1. With 0xa5
   it is 1; filling with the top bit would give 0xff instead. */
unsigned char src7(unsigned char x) { unsigned char a; a = x; a >>= 7; return a; }
unsigned char vrc7(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 7; return b; }
/* The count equals the width of the byte but is still below the width of the promoted value, so it
   is in range. The stored byte takes its eight bits from the zeros shifted in at the bottom, hence
   0. */
unsigned char slc8(unsigned char x) { unsigned char a; a = x; a <<= 8; return a; }
unsigned char vlc8(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 8; return b; }
/* Promotion must widen the byte with zeros: 0x00a5 >> 8 is 0. If the byte were widened by its top
   bit, 0xffa5 would leave 0xff in the result, so this also checks the widening. */
unsigned char src8(unsigned char x) { unsigned char a; a = x; a >>= 8; return a; }
unsigned char vrc8(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 8; return b; }
/* From 9 up, a count wrongly reduced to its low three bits becomes visible as a nonzero answer. 9
   would act as 1 and return 0x4a, the result of slc1, where 0 is expected. */
unsigned char slc9(unsigned char x) { unsigned char a; a = x; a <<= 9; return a; }
unsigned char vlc9(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 9; return b; }
unsigned char src9(unsigned char x) { unsigned char a; a = x; a >>= 9; return a; }
unsigned char vrc9(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 9; return b; }
unsigned char slc10(unsigned char x) { unsigned char a; a = x; a <<= 10; return a; }
unsigned char vlc10(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 10; return b; }
unsigned char src10(unsigned char x) { unsigned char a; a = x; a >>= 10; return a; }
/* b has no value before the shift, so a result of 0 must still be stored in it. Leaving the store
   out because no bit of a survives would return whatever the frame held. A count cut to three bits
   would act as 2 and give 0x29. */
unsigned char vrc10(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 10; return b; }
unsigned char slc11(unsigned char x) { unsigned char a; a = x; a <<= 11; return a; }
unsigned char vlc11(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 11; return b; }
unsigned char src11(unsigned char x) { unsigned char a; a = x; a >>= 11; return a; }
unsigned char vrc11(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 11; return b; }
unsigned char slc12(unsigned char x) { unsigned char a; a = x; a <<= 12; return a; }
unsigned char vlc12(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 12; return b; }
/* Count 12 is 4 once it is cut to three bits, so a nibble move taken by mistake would return 0x0a.
   The right answer is 0, since the byte has no bits at position 12 or above. */
unsigned char src12(unsigned char x) { unsigned char a; a = x; a >>= 12; return a; }
unsigned char vrc12(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 12; return b; }
unsigned char slc13(unsigned char x) { unsigned char a; a = x; a <<= 13; return a; }
unsigned char vlc13(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 13; return b; }
unsigned char src13(unsigned char x) { unsigned char a; a = x; a >>= 13; return a; }
unsigned char vrc13(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 13; return b; }
unsigned char slc14(unsigned char x) { unsigned char a; a = x; a <<= 14; return a; }
unsigned char vlc14(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 14; return b; }
unsigned char src14(unsigned char x) { unsigned char a; a = x; a >>= 14; return a; }
unsigned char vrc14(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 14; return b; }
/* 15 is the highest count allowed for a 16-bit promoted value; a shift by 16 or more would have no
   defined result in C. This is why the byte group ends here and not at 7. */
unsigned char slc15(unsigned char x) { unsigned char a; a = x; a <<= 15; return a; }
unsigned char vlc15(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a << 15; return b; }
unsigned char src15(unsigned char x) { unsigned char a; a = x; a >>= 15; return a; }
/* The last byte case reads bit 15 of the promoted value, which is 0 for any unsigned char.
   Widening 0xa5 by its top bit would set it and, with that bit copied down, return 0xff. */
unsigned char vrc15(unsigned char x) { unsigned char pad; unsigned char a, b; pad = 0; a = x; b = a >> 15; return b; }
/* The 16-bit group begins here: the expected values for unsigned int are cut at bit 15. The value
   now spans two bytes, so later counts also check the bits that pass from one byte to the other.
   With count 0 both bytes must come back as they were, 0xb5c3. */
unsigned int sli0(unsigned int x) { unsigned int a; a = x; a <<= 0; return a; }
/* pad stays a single byte although a and b are now two bytes wide. With no padding in the frame, a
   then begins at offset 1, and its second byte at offset 2. Giving pad the type of a would move a
   to a different place. */
unsigned int vli0(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 0; return b; }
unsigned int sri0(unsigned int x) { unsigned int a; a = x; a >>= 0; return a; }
unsigned int vri0(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 0; return b; }
/* The bit leaving the low byte has to enter the high one. Low: 0xc3 << 1 is 0x186, so 0x86 stays
   and 1 is carried. High: 0xb5 << 1 is 0x16a, plus the carry 0x16b, kept as 0x6b. Together they
   make 0x6b86; losing the carry would give 0x6a86. */
unsigned int sli1(unsigned int x) { unsigned int a; a = x; a <<= 1; return a; }
unsigned int vli1(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 1; return b; }
/* A right shift carries the other way, so the high byte goes first. 0xb5 >> 1 is 0x5a with 1 left
   over; that 1 enters the low byte at bit 7, turning 0xc3 >> 1 = 0x61 into 0xe1. The result is
   0x5ae1. */
unsigned int sri1(unsigned int x) { unsigned int a; a = x; a >>= 1; return a; }
unsigned int vri1(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 1; return b; }
unsigned int sli2(unsigned int x) { unsigned int a; a = x; a <<= 2; return a; }
unsigned int vli2(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 2; return b; }
unsigned int sri2(unsigned int x) { unsigned int a; a = x; a >>= 2; return a; }
unsigned int vri2(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 2; return b; }
/* Three bits cross the byte boundary at once. 0xc3 << 3 is 0x618: 0x18 stays low and 6 moves up.
   0xb5 << 3 leaves 0xa8, and joining the 6 gives 0xae, so the whole is 0xae18. */
unsigned int sli3(unsigned int x) { unsigned int a; a = x; a <<= 3; return a; }
unsigned int vli3(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 3; return b; }
unsigned int sri3(unsigned int x) { unsigned int a; a = x; a >>= 3; return a; }
unsigned int vri3(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 3; return b; }
/* A shift by 4 moves whole hex digits, which makes the result easy to check by eye: 0xb5c3 loses
   its leading b, gains a trailing 0 and becomes 0x5c30. The c must cross from the low byte to the
   high one. */
unsigned int sli4(unsigned int x) { unsigned int a; a = x; a <<= 4; return a; }
unsigned int vli4(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 4; return b; }
unsigned int sri4(unsigned int x) { unsigned int a; a = x; a >>= 4; return a; }
/* The trailing digit 3 drops out and a 0 enters on the left, giving 0x0b5c. The 5 has to move from
   the high byte of a to the low byte of b, so both bytes of a are needed for the low byte of the
   result. */
unsigned int vri4(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 4; return b; }
unsigned int sli5(unsigned int x) { unsigned int a; a = x; a <<= 5; return a; }
unsigned int vli5(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 5; return b; }
unsigned int sri5(unsigned int x) { unsigned int a; a = x; a >>= 5; return a; }
unsigned int vri5(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 5; return b; }
/* Ten bits survive: 0xb5c3 & 0x3ff is 0x1c3, and 0x1c3 << 6 is 0x70c0. Going up a full byte and
   back down by 2 is an equal route, but only if the two bits that come back into the low byte are
   kept. */
unsigned int sli6(unsigned int x) { unsigned int a; a = x; a <<= 6; return a; }
unsigned int vli6(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 6; return b; }
unsigned int sri6(unsigned int x) { unsigned int a; a = x; a >>= 6; return a; }
unsigned int vri6(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 6; return b; }
unsigned int sli7(unsigned int x) { unsigned int a; a = x; a <<= 7; return a; }
unsigned int vli7(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 7; return b; }
/* Nine bits remain, one more than a byte holds, so the high byte of the result is not empty:
   0x16b. Taking the high byte of the input and one extra bit gives the low part 0x6b, and the old
   bit 15 must still be placed in bit 8. */
unsigned int sri7(unsigned int x) { unsigned int a; a = x; a >>= 7; return a; }
unsigned int vri7(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 7; return b; }
/* The shift is a plain move of one byte, and in place its order matters. The low byte, 0xc3, must
   reach the high byte before the low byte is cleared, giving 0xc300. Clearing first would leave 0. */
unsigned int sli8(unsigned int x) { unsigned int a; a = x; a <<= 8; return a; }
unsigned int vli8(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 8; return b; }
/* In place, the high byte 0xb5 has to be copied down before it is replaced by zero. The zero is
   needed too: without it the old high byte would remain and the result would be 0xb5b5 and not
   0x00b5. */
unsigned int sri8(unsigned int x) { unsigned int a; a = x; a >>= 8; return a; }
/* a and b are separate here, so the order of the two byte stores does not matter. What matters is
   that both happen: b starts without a value, and its high byte is 0 only if the shift writes it. */
unsigned int vri8(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 8; return b; }
/* Past 8, the shift is a byte move plus the rest of the count. The low byte goes up and moves one
   more bit: 0xc3 << 1 is 0x186, kept as 0x86, so the result is 0x8600. The old high byte plays no
   part. */
unsigned int sli9(unsigned int x) { unsigned int a; a = x; a <<= 9; return a; }
unsigned int vli9(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 9; return b; }
unsigned int sri9(unsigned int x) { unsigned int a; a = x; a >>= 9; return a; }
unsigned int vri9(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 9; return b; }
unsigned int sli10(unsigned int x) { unsigned int a; a = x; a <<= 10; return a; }
unsigned int vli10(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 10; return b; }
/* The low byte drops out entirely and the high byte moves down by the remaining 2: 0xb5 >> 2 is
   0x2d. The zeros that enter must fill bits 6 and 7 of the low byte as well as the whole high
   byte. */
unsigned int sri10(unsigned int x) { unsigned int a; a = x; a >>= 10; return a; }
unsigned int vri10(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 10; return b; }
unsigned int sli11(unsigned int x) { unsigned int a; a = x; a <<= 11; return a; }
unsigned int vli11(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 11; return b; }
unsigned int sri11(unsigned int x) { unsigned int a; a = x; a >>= 11; return a; }
unsigned int vri11(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 11; return b; }
/* Only the last hex digit survives, moved to the front: 0x3000. After the byte move, the high byte
   holds 0xc3, whose c must be pushed out and whose 3 must take its place. */
unsigned int sli12(unsigned int x) { unsigned int a; a = x; a <<= 12; return a; }
unsigned int vli12(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 12; return b; }
unsigned int sri12(unsigned int x) { unsigned int a; a = x; a >>= 12; return a; }
unsigned int vri12(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 12; return b; }
unsigned int sli13(unsigned int x) { unsigned int a; a = x; a <<= 13; return a; }
unsigned int vli13(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 13; return b; }
/* The top three bits of 0xb5c3 are 101, so the result is 5. It matches src5 on 0xb5, since a count
   of 13 is a byte move and then 5 more: 0xb5 >> 5 is also 5. */
unsigned int sri13(unsigned int x) { unsigned int a; a = x; a >>= 13; return a; }
unsigned int vri13(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 13; return b; }
unsigned int sli14(unsigned int x) { unsigned int a; a = x; a <<= 14; return a; }
unsigned int vli14(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 14; return b; }
unsigned int sri14(unsigned int x) { unsigned int a; a = x; a >>= 14; return a; }
unsigned int vri14(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 14; return b; }
/* Highest count for the 16-bit type. Bit 0 ends in bit 15 and the other fifteen bits are lost, so
   the odd input 0xb5c3 gives 0x8000. A count of 16 would be outside what C defines for this width. */
unsigned int sli15(unsigned int x) { unsigned int a; a = x; a <<= 15; return a; }
unsigned int vli15(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a << 15; return b; }
unsigned int sri15(unsigned int x) { unsigned int a; a = x; a >>= 15; return a; }
/* Bit 15 lands in bit 0 and fifteen zeros follow it, so b is 1. With a signed type and a copied
   top bit the answer would be 0xffff, which is the widest gap between the two kinds of fill in the
   16-bit group. */
unsigned int vri15(unsigned int x) { unsigned char pad; unsigned int a, b; pad = 0; a = x; b = a >> 15; return b; }
/* unsigned short long is not a standard C type. The expected values treat it as 24 bits wide, so
   the counts run from 0 to 23 and results are cut at bit 23. All three bytes of 0xc38e71 must come
   through the zero count. */
unsigned short long sls0(unsigned short long x) { unsigned short long a; a = x; a <<= 0; return a; }
unsigned short long vls0(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 0; return b; }
unsigned short long srs0(unsigned short long x) { unsigned short long a; a = x; a >>= 0; return a; }
unsigned short long vrs0(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 0; return b; }
/* With three bytes the carry is passed on twice. 0x71 << 1 is 0xe2 with no carry; 0x8e << 1 is
   0x11c, so 0x1c stays and 1 goes up; 0xc3 << 1 plus 1 is 0x187, kept as 0x87. The result is
   0x871ce2. */
unsigned short long sls1(unsigned short long x) { unsigned short long a; a = x; a <<= 1; return a; }
unsigned short long vls1(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 1; return b; }
/* Working down from the top byte, 0xc3 gives 0x61 and passes on 1; 0x8e gives 0x47, or 0xc7 with
   that 1 at bit 7, and passes on 0; 0x71 gives 0x38. The last 1 is dropped, leaving 0x61c738. */
unsigned short long srs1(unsigned short long x) { unsigned short long a; a = x; a >>= 1; return a; }
unsigned short long vrs1(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 1; return b; }
/* 0xc38e71 << 2 is 0x30e39c4, and the cut at 24 bits removes the leading 3. The result has a zero
   digit in front, so the assertion writes it with five digits, 0xe39c4. */
unsigned short long sls2(unsigned short long x) { unsigned short long a; a = x; a <<= 2; return a; }
unsigned short long vls2(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 2; return b; }
unsigned short long srs2(unsigned short long x) { unsigned short long a; a = x; a >>= 2; return a; }
unsigned short long vrs2(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 2; return b; }
unsigned short long sls3(unsigned short long x) { unsigned short long a; a = x; a <<= 3; return a; }
unsigned short long vls3(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 3; return b; }
unsigned short long srs3(unsigned short long x) { unsigned short long a; a = x; a >>= 3; return a; }
unsigned short long vrs3(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 3; return b; }
/* The leading digit c falls off at bit 24 and the others move one place left: 0x38e710. Kept in a
   wider type the result would be 0xc38e710, so this also shows that the stored value is cut to
   three bytes. */
unsigned short long sls4(unsigned short long x) { unsigned short long a; a = x; a <<= 4; return a; }
unsigned short long vls4(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 4; return b; }
unsigned short long srs4(unsigned short long x) { unsigned short long a; a = x; a >>= 4; return a; }
unsigned short long vrs4(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 4; return b; }
unsigned short long sls5(unsigned short long x) { unsigned short long a; a = x; a <<= 5; return a; }
unsigned short long vls5(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 5; return b; }
unsigned short long srs5(unsigned short long x) { unsigned short long a; a = x; a >>= 5; return a; }
unsigned short long vrs5(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 5; return b; }
unsigned short long sls6(unsigned short long x) { unsigned short long a; a = x; a <<= 6; return a; }
unsigned short long vls6(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 6; return b; }
unsigned short long srs6(unsigned short long x) { unsigned short long a; a = x; a >>= 6; return a; }
unsigned short long vrs6(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 6; return b; }
unsigned short long sls7(unsigned short long x) { unsigned short long a; a = x; a <<= 7; return a; }
unsigned short long vls7(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 7; return b; }
/* Seventeen bits are left, which still needs the third byte: 0x1871c. That byte holds only the old
   bit 23. Treating a shift by 7 as nearly a full byte move must not leave it empty. */
unsigned short long srs7(unsigned short long x) { unsigned short long a; a = x; a >>= 7; return a; }
unsigned short long vrs7(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 7; return b; }
/* In place, the bytes must move from the top end: 0x8e over 0xc3, then 0x71 over 0x8e, then zero
   at the bottom, giving 0x8e7100. Starting at the low end would overwrite 0x8e before it is read
   and yield 0x717100. */
unsigned short long sls8(unsigned short long x) { unsigned short long a; a = x; a <<= 8; return a; }
unsigned short long vls8(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 8; return b; }
/* The safe order for an in-place move is reversed for a right shift: 0x8e goes down first, then
   0xc3, then the top byte is cleared, giving 0x00c38e. Moving 0xc3 first would destroy 0x8e and
   give 0xc3c3. */
unsigned short long srs8(unsigned short long x) { unsigned short long a; a = x; a >>= 8; return a; }
unsigned short long vrs8(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 8; return b; }
unsigned short long sls9(unsigned short long x) { unsigned short long a; a = x; a <<= 9; return a; }
unsigned short long vls9(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 9; return b; }
unsigned short long srs9(unsigned short long x) { unsigned short long a; a = x; a >>= 9; return a; }
unsigned short long vrs9(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 9; return b; }
unsigned short long sls10(unsigned short long x) { unsigned short long a; a = x; a <<= 10; return a; }
/* The byte move leaves 0x8e71 in the upper two bytes, and 2 more bits are then shifted across just
   those two: 0x8e71 << 2 is 0x239c4, cut to 0x39c4. b becomes 0x39c400, with its low byte all
   zero. */
unsigned short long vls10(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 10; return b; }
unsigned short long srs10(unsigned short long x) { unsigned short long a; a = x; a >>= 10; return a; }
unsigned short long vrs10(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 10; return b; }
unsigned short long sls11(unsigned short long x) { unsigned short long a; a = x; a <<= 11; return a; }
unsigned short long vls11(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 11; return b; }
unsigned short long srs11(unsigned short long x) { unsigned short long a; a = x; a >>= 11; return a; }
unsigned short long vrs11(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 11; return b; }
unsigned short long sls12(unsigned short long x) { unsigned short long a; a = x; a <<= 12; return a; }
unsigned short long vls12(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 12; return b; }
/* Half of the value goes: the digits e71 drop out and c38 remains. Those three digits straddle a
   byte boundary in both the input and the result, so a byte move alone does not line them up. */
unsigned short long srs12(unsigned short long x) { unsigned short long a; a = x; a >>= 12; return a; }
unsigned short long vrs12(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 12; return b; }
unsigned short long sls13(unsigned short long x) { unsigned short long a; a = x; a <<= 13; return a; }
unsigned short long vls13(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 13; return b; }
unsigned short long srs13(unsigned short long x) { unsigned short long a; a = x; a >>= 13; return a; }
unsigned short long vrs13(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 13; return b; }
unsigned short long sls14(unsigned short long x) { unsigned short long a; a = x; a <<= 14; return a; }
unsigned short long vls14(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 14; return b; }
unsigned short long srs14(unsigned short long x) { unsigned short long a; a = x; a >>= 14; return a; }
unsigned short long vrs14(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 14; return b; }
unsigned short long sls15(unsigned short long x) { unsigned short long a; a = x; a <<= 15; return a; }
unsigned short long vls15(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 15; return b; }
unsigned short long srs15(unsigned short long x) { unsigned short long a; a = x; a >>= 15; return a; }
unsigned short long vrs15(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 15; return b; }
/* From 16 on, the counts are valid only because this type is wider than unsigned int; a shift
   carried out in 16 bits would have no room for the result. The low byte 0x71 moves up two places
   to give 0x710000. */
unsigned short long sls16(unsigned short long x) { unsigned short long a; a = x; a <<= 16; return a; }
unsigned short long vls16(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 16; return b; }
/* The top byte drops two places and both bytes above it must be cleared: 0x0000c3. If either were
   left as it was, the old 0x8e or 0xc3 would show up in the result. */
unsigned short long srs16(unsigned short long x) { unsigned short long a; a = x; a >>= 16; return a; }
unsigned short long vrs16(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 16; return b; }
/* Only the lowest byte still matters, moved two places up and one bit further: 0x71 << 1 is 0xe2,
   so the result is 0xe20000. Bit 7 of 0x71 is clear, so nothing is cut off at this count; at 18
   the cut begins, leaving 0xc40000. */
unsigned short long sls17(unsigned short long x) { unsigned short long a; a = x; a <<= 17; return a; }
unsigned short long vls17(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 17; return b; }
unsigned short long srs17(unsigned short long x) { unsigned short long a; a = x; a >>= 17; return a; }
unsigned short long vrs17(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 17; return b; }
unsigned short long sls18(unsigned short long x) { unsigned short long a; a = x; a <<= 18; return a; }
unsigned short long vls18(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 18; return b; }
unsigned short long srs18(unsigned short long x) { unsigned short long a; a = x; a >>= 18; return a; }
unsigned short long vrs18(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 18; return b; }
unsigned short long sls19(unsigned short long x) { unsigned short long a; a = x; a <<= 19; return a; }
unsigned short long vls19(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 19; return b; }
/* What remains is the top byte moved down by 3: 0xc3 >> 3 is 0x18. The three bits pushed out, 011,
   must not come back in at the top, which a rotate without a mask would cause. */
unsigned short long srs19(unsigned short long x) { unsigned short long a; a = x; a >>= 19; return a; }
unsigned short long vrs19(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 19; return b; }
unsigned short long sls20(unsigned short long x) { unsigned short long a; a = x; a <<= 20; return a; }
unsigned short long vls20(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 20; return b; }
unsigned short long srs20(unsigned short long x) { unsigned short long a; a = x; a >>= 20; return a; }
unsigned short long vrs20(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 20; return b; }
unsigned short long sls21(unsigned short long x) { unsigned short long a; a = x; a <<= 21; return a; }
unsigned short long vls21(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 21; return b; }
unsigned short long srs21(unsigned short long x) { unsigned short long a; a = x; a >>= 21; return a; }
unsigned short long vrs21(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 21; return b; }
/* The low two bits of 0x71 are 01, and they end in bits 23 and 22, so only bit 22 is set:
   0x400000. With both bits traced, a swap of the two would show as 0x800000. */
unsigned short long sls22(unsigned short long x) { unsigned short long a; a = x; a <<= 22; return a; }
unsigned short long vls22(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 22; return b; }
unsigned short long srs22(unsigned short long x) { unsigned short long a; a = x; a >>= 22; return a; }
unsigned short long vrs22(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 22; return b; }
/* Last left shift of the 24-bit group: bit 0 becomes bit 23, giving 0x800000. If the type were
   held in 32 bits, a missing cut would show here, since the higher input bits would remain above
   bit 23. */
unsigned short long sls23(unsigned short long x) { unsigned short long a; a = x; a <<= 23; return a; }
unsigned short long vls23(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a << 23; return b; }
unsigned short long srs23(unsigned short long x) { unsigned short long a; a = x; a >>= 23; return a; }
/* Bit 23 is the only bit of a to reach b, as bit 0, so the result is 1. The two upper bytes of b
   must be written as zero, because b has no earlier value to rely on. */
unsigned short long vrs23(unsigned short long x) { unsigned char pad; unsigned short long a, b; pad = 0; a = x; b = a >> 23; return b; }
/* The 32-bit group covers counts 0 to 31 on a four-byte value. The expected values fit an unsigned
   long cut at bit 31; on a platform with a 64-bit long, the left shifts would keep their upper
   bits and no longer match. */
unsigned long sll0(unsigned long x) { unsigned long a; a = x; a <<= 0; return a; }
unsigned long vll0(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 0; return b; }
unsigned long srl0(unsigned long x) { unsigned long a; a = x; a >>= 0; return a; }
unsigned long vrl0(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 0; return b; }
/* The carry may have to pass through all four bytes. 0xa5 gives 0x4a and carries 1; 0x71 gives
   0xe3 and carries 0; 0x8e gives 0x1c and carries 1; 0xc3 gives 0x87, and its own carry is lost.
   The result is 0x871ce34a. */
unsigned long sll1(unsigned long x) { unsigned long a; a = x; a <<= 1; return a; }
unsigned long vll1(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 1; return b; }
/* From the top down, 0xc3 leaves 0x61 and passes on 1, 0x8e becomes 0xc7 and passes on 0, 0x71
   becomes 0x38 and passes on 1, and 0xa5 becomes 0xd2. Joined, they give 0x61c738d2, with the last
   1 dropped. */
unsigned long srl1(unsigned long x) { unsigned long a; a = x; a >>= 1; return a; }
unsigned long vrl1(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 1; return b; }
unsigned long sll2(unsigned long x) { unsigned long a; a = x; a <<= 2; return a; }
unsigned long vll2(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 2; return b; }
unsigned long srl2(unsigned long x) { unsigned long a; a = x; a >>= 2; return a; }
unsigned long vrl2(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 2; return b; }
unsigned long sll3(unsigned long x) { unsigned long a; a = x; a <<= 3; return a; }
unsigned long vll3(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 3; return b; }
unsigned long srl3(unsigned long x) { unsigned long a; a = x; a >>= 3; return a; }
unsigned long vrl3(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 3; return b; }
/* Each hex digit moves one place left and the leading c is lost: 0x38e71a50. Every byte of the
   result is built from two bytes of the input, except the lowest, which takes 5 and a zero. */
unsigned long sll4(unsigned long x) { unsigned long a; a = x; a <<= 4; return a; }
unsigned long vll4(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 4; return b; }
unsigned long srl4(unsigned long x) { unsigned long a; a = x; a >>= 4; return a; }
unsigned long vrl4(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 4; return b; }
unsigned long sll5(unsigned long x) { unsigned long a; a = x; a <<= 5; return a; }
unsigned long vll5(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 5; return b; }
unsigned long srl5(unsigned long x) { unsigned long a; a = x; a >>= 5; return a; }
unsigned long vrl5(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 5; return b; }
unsigned long sll6(unsigned long x) { unsigned long a; a = x; a <<= 6; return a; }
unsigned long vll6(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 6; return b; }
unsigned long srl6(unsigned long x) { unsigned long a; a = x; a >>= 6; return a; }
unsigned long vrl6(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 6; return b; }
/* 25 bits survive. The quick route is a full byte move left and one bit back to the right,
   0x8e71a500 >> 1 = 0x4738d280, but bit 24 of the input, which is 1, must then be put back at bit
   31 to reach 0xc738d280. */
unsigned long sll7(unsigned long x) { unsigned long a; a = x; a <<= 7; return a; }
unsigned long vll7(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 7; return b; }
unsigned long srl7(unsigned long x) { unsigned long a; a = x; a >>= 7; return a; }
unsigned long vrl7(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 7; return b; }
/* Three bytes move up and the lowest is cleared: 0x8e71a500. In place, the move has to begin with
   the highest destination, or each byte would be overwritten before it is read and 0xa5 would
   spread upward. */
unsigned long sll8(unsigned long x) { unsigned long a; a = x; a <<= 8; return a; }
unsigned long vll8(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 8; return b; }
/* The result 0xc38e71 is the input of the 24-bit group, so for counts 8 to 31 the expected value
   equals that of the 24-bit right shift by 8 less. For example srl9 and srs1 both give 0x61c738. */
unsigned long srl8(unsigned long x) { unsigned long a; a = x; a >>= 8; return a; }
unsigned long vrl8(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 8; return b; }
unsigned long sll9(unsigned long x) { unsigned long a; a = x; a <<= 9; return a; }
unsigned long vll9(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 9; return b; }
unsigned long srl9(unsigned long x) { unsigned long a; a = x; a >>= 9; return a; }
unsigned long vrl9(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 9; return b; }
unsigned long sll10(unsigned long x) { unsigned long a; a = x; a <<= 10; return a; }
/* After a byte move the upper three bytes hold 0x8e71a5, and 2 more bits are shifted within them:
   0x239c694 is cut to 0x39c694. b is therefore 0x39c69400. The carry must stop at bit 31 and the
   low byte must be stored as zero. */
unsigned long vll10(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 10; return b; }
unsigned long srl10(unsigned long x) { unsigned long a; a = x; a >>= 10; return a; }
unsigned long vrl10(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 10; return b; }
unsigned long sll11(unsigned long x) { unsigned long a; a = x; a <<= 11; return a; }
unsigned long vll11(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 11; return b; }
unsigned long srl11(unsigned long x) { unsigned long a; a = x; a >>= 11; return a; }
unsigned long vrl11(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 11; return b; }
unsigned long sll12(unsigned long x) { unsigned long a; a = x; a <<= 12; return a; }
unsigned long vll12(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 12; return b; }
unsigned long srl12(unsigned long x) { unsigned long a; a = x; a >>= 12; return a; }
unsigned long vrl12(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 12; return b; }
unsigned long sll13(unsigned long x) { unsigned long a; a = x; a <<= 13; return a; }
unsigned long vll13(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 13; return b; }
/* One byte drops out and five more bits follow: 0xc38e71 >> 5 is 0x61c73. The result still reaches
   into the third byte, so only the top byte is wholly made of the zeros shifted in. */
unsigned long srl13(unsigned long x) { unsigned long a; a = x; a >>= 13; return a; }
unsigned long vrl13(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 13; return b; }
unsigned long sll14(unsigned long x) { unsigned long a; a = x; a <<= 14; return a; }
unsigned long vll14(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 14; return b; }
unsigned long srl14(unsigned long x) { unsigned long a; a = x; a >>= 14; return a; }
unsigned long vrl14(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 14; return b; }
unsigned long sll15(unsigned long x) { unsigned long a; a = x; a <<= 15; return a; }
unsigned long vll15(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 15; return b; }
unsigned long srl15(unsigned long x) { unsigned long a; a = x; a >>= 15; return a; }
unsigned long vrl15(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 15; return b; }
/* The low half, 0x71a5, replaces the high half and zeros take its place: 0x71a50000. The halves do
   not overlap, so their two bytes may be copied in either order, as long as the low half is
   cleared after the copy. */
unsigned long sll16(unsigned long x) { unsigned long a; a = x; a <<= 16; return a; }
unsigned long vll16(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 16; return b; }
/* The upper half 0xc38e moves down and the upper two bytes are then cleared. Skipping the clearing
   would leave 0xc38ec38e, since the move itself only copies. */
unsigned long srl16(unsigned long x) { unsigned long a; a = x; a >>= 16; return a; }
unsigned long vrl16(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 16; return b; }
/* With the upper half gone, the work left is a one-bit shift of 0x71a5 inside the top two bytes:
   0xe34a. The carry from 0xa5 into 0x71 still counts, and losing it would give 0xe24a0000. */
unsigned long sll17(unsigned long x) { unsigned long a; a = x; a <<= 17; return a; }
unsigned long vll17(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 17; return b; }
unsigned long srl17(unsigned long x) { unsigned long a; a = x; a >>= 17; return a; }
unsigned long vrl17(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 17; return b; }
unsigned long sll18(unsigned long x) { unsigned long a; a = x; a <<= 18; return a; }
unsigned long vll18(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 18; return b; }
unsigned long srl18(unsigned long x) { unsigned long a; a = x; a >>= 18; return a; }
unsigned long vrl18(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 18; return b; }
unsigned long sll19(unsigned long x) { unsigned long a; a = x; a <<= 19; return a; }
unsigned long vll19(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 19; return b; }
unsigned long srl19(unsigned long x) { unsigned long a; a = x; a >>= 19; return a; }
unsigned long vrl19(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 19; return b; }
/* 0x71a5 moved up by 16 and then by 4 loses its leading 7: 0x71a50 is cut to 0x1a50, so the result
   is 0x1a500000. Of the input, just the last five hex digits' lower part, 1a5, can still be seen. */
unsigned long sll20(unsigned long x) { unsigned long a; a = x; a <<= 20; return a; }
unsigned long vll20(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 20; return b; }
/* The last five digits drop out and c38 remains, so two bytes of the result are still in use. The
   digit 8 comes from the second-highest byte, 0x8e, which means the top byte alone is not enough
   until the count reaches 24. */
unsigned long srl20(unsigned long x) { unsigned long a; a = x; a >>= 20; return a; }
unsigned long vrl20(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 20; return b; }
unsigned long sll21(unsigned long x) { unsigned long a; a = x; a <<= 21; return a; }
unsigned long vll21(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 21; return b; }
unsigned long srl21(unsigned long x) { unsigned long a; a = x; a >>= 21; return a; }
unsigned long vrl21(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 21; return b; }
unsigned long sll22(unsigned long x) { unsigned long a; a = x; a <<= 22; return a; }
unsigned long vll22(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 22; return b; }
unsigned long srl22(unsigned long x) { unsigned long a; a = x; a >>= 22; return a; }
unsigned long vrl22(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 22; return b; }
unsigned long sll23(unsigned long x) { unsigned long a; a = x; a <<= 23; return a; }
unsigned long vll23(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 23; return b; }
unsigned long srl23(unsigned long x) { unsigned long a; a = x; a >>= 23; return a; }
unsigned long vrl23(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 23; return b; }
/* From 24 on, only the lowest byte, 0xa5, can reach the result, and it lands in the top byte:
   0xa5000000. The top byte for a count of 24 + n then equals the byte shift by n, for example 0x4a
   for sll25 and slc1. */
unsigned long sll24(unsigned long x) { unsigned long a; a = x; a <<= 24; return a; }
unsigned long vll24(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 24; return b; }
/* The top byte 0xc3 is all that is left, with three zero bytes above it. Further counts just shift
   this byte: 0x61 for 25, 0x30 for 26, and so on down to 1 for 31. */
unsigned long srl24(unsigned long x) { unsigned long a; a = x; a >>= 24; return a; }
unsigned long vrl24(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 24; return b; }
unsigned long sll25(unsigned long x) { unsigned long a; a = x; a <<= 25; return a; }
/* 0xa5 moves up three bytes and one more bit. 0xa5 << 1 is 0x14a, and its ninth bit falls beyond
   bit 31, so b is 0x4a000000. The three lower bytes of b must all be written as zero. */
unsigned long vll25(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 25; return b; }
unsigned long srl25(unsigned long x) { unsigned long a; a = x; a >>= 25; return a; }
unsigned long vrl25(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 25; return b; }
unsigned long sll26(unsigned long x) { unsigned long a; a = x; a <<= 26; return a; }
unsigned long vll26(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 26; return b; }
unsigned long srl26(unsigned long x) { unsigned long a; a = x; a >>= 26; return a; }
unsigned long vrl26(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 26; return b; }
unsigned long sll27(unsigned long x) { unsigned long a; a = x; a <<= 27; return a; }
unsigned long vll27(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 27; return b; }
unsigned long srl27(unsigned long x) { unsigned long a; a = x; a >>= 27; return a; }
unsigned long vrl27(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 27; return b; }
unsigned long sll28(unsigned long x) { unsigned long a; a = x; a <<= 28; return a; }
unsigned long vll28(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 28; return b; }
/* The first hex digit, c, becomes the whole value. Moving 0xc3 to the low byte and swapping its
   halves gives 0x3c, from which the 3 still has to be masked out to leave 0x0c. */
unsigned long srl28(unsigned long x) { unsigned long a; a = x; a >>= 28; return a; }
unsigned long vrl28(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 28; return b; }
unsigned long sll29(unsigned long x) { unsigned long a; a = x; a <<= 29; return a; }
unsigned long vll29(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 29; return b; }
unsigned long srl29(unsigned long x) { unsigned long a; a = x; a >>= 29; return a; }
unsigned long vrl29(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 29; return b; }
/* The low two bits of 0xa5 are 01, so bit 31 stays clear and bit 30 is set: 0x40000000. The
   constant count must act on the full 32-bit value, as it is too large for a 16-bit one. */
unsigned long sll30(unsigned long x) { unsigned long a; a = x; a <<= 30; return a; }
unsigned long vll30(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 30; return b; }
/* Both of the top two bits of 0xc38e71a5 are set, so the result is 3. A count that was one too
   high would give 1 and one that was too low would give 6, so an error of one step is seen. */
unsigned long srl30(unsigned long x) { unsigned long a; a = x; a >>= 30; return a; }
unsigned long vrl30(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 30; return b; }
/* The largest count for 32 bits leaves bit 0 in bit 31, 0x80000000. The other 31 input bits are
   shifted out, and the input is odd so that the one bit that stays is a 1. */
unsigned long sll31(unsigned long x) { unsigned long a; a = x; a <<= 31; return a; }
unsigned long vll31(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a << 31; return b; }
unsigned long srl31(unsigned long x) { unsigned long a; a = x; a >>= 31; return a; }
/* Bit 31 becomes bit 0 and the rest of b is zero, so the value is 1. A shift that copied the top
   bit would return 0xffffffff. As with the other results, all four bytes of b have to be stored. */
unsigned long vrl31(unsigned long x) { unsigned char pad; unsigned long a, b; pad = 0; a = x; b = a >> 31; return b; }

/* Each assertion gives the expected value first and the call second, with one line for each
   function above. A group uses a single input of its full width: 0xa5, 0xb5c3, 0xc38e71 or
   0xc38e71a5. All four have their top and bottom bits set, so the fill on a right shift shows and
   the largest counts below the type's width leave a nonzero bit. The in-place and two-variable
   forms of a shift must agree, so a new count needs four functions and four lines here. */
ASSERT(0xa5, slc0(0xa5))
ASSERT(0xa5, vlc0(0xa5))
ASSERT(0xa5, src0(0xa5))
ASSERT(0xa5, vrc0(0xa5))
ASSERT(0x4a, slc1(0xa5))
ASSERT(0x4a, vlc1(0xa5))
ASSERT(0x52, src1(0xa5))
ASSERT(0x52, vrc1(0xa5))
ASSERT(0x94, slc2(0xa5))
ASSERT(0x94, vlc2(0xa5))
ASSERT(0x29, src2(0xa5))
ASSERT(0x29, vrc2(0xa5))
ASSERT(0x28, slc3(0xa5))
ASSERT(0x28, vlc3(0xa5))
ASSERT(0x14, src3(0xa5))
ASSERT(0x14, vrc3(0xa5))
ASSERT(0x50, slc4(0xa5))
ASSERT(0x50, vlc4(0xa5))
ASSERT(0xa, src4(0xa5))
ASSERT(0xa, vrc4(0xa5))
ASSERT(0xa0, slc5(0xa5))
ASSERT(0xa0, vlc5(0xa5))
ASSERT(0x5, src5(0xa5))
ASSERT(0x5, vrc5(0xa5))
ASSERT(0x40, slc6(0xa5))
ASSERT(0x40, vlc6(0xa5))
ASSERT(0x2, src6(0xa5))
ASSERT(0x2, vrc6(0xa5))
ASSERT(0x80, slc7(0xa5))
ASSERT(0x80, vlc7(0xa5))
ASSERT(0x1, src7(0xa5))
ASSERT(0x1, vrc7(0xa5))
ASSERT(0x0, slc8(0xa5))
ASSERT(0x0, vlc8(0xa5))
ASSERT(0x0, src8(0xa5))
ASSERT(0x0, vrc8(0xa5))
ASSERT(0x0, slc9(0xa5))
ASSERT(0x0, vlc9(0xa5))
ASSERT(0x0, src9(0xa5))
ASSERT(0x0, vrc9(0xa5))
ASSERT(0x0, slc10(0xa5))
ASSERT(0x0, vlc10(0xa5))
ASSERT(0x0, src10(0xa5))
ASSERT(0x0, vrc10(0xa5))
ASSERT(0x0, slc11(0xa5))
ASSERT(0x0, vlc11(0xa5))
ASSERT(0x0, src11(0xa5))
ASSERT(0x0, vrc11(0xa5))
ASSERT(0x0, slc12(0xa5))
ASSERT(0x0, vlc12(0xa5))
ASSERT(0x0, src12(0xa5))
ASSERT(0x0, vrc12(0xa5))
ASSERT(0x0, slc13(0xa5))
ASSERT(0x0, vlc13(0xa5))
ASSERT(0x0, src13(0xa5))
ASSERT(0x0, vrc13(0xa5))
ASSERT(0x0, slc14(0xa5))
ASSERT(0x0, vlc14(0xa5))
ASSERT(0x0, src14(0xa5))
ASSERT(0x0, vrc14(0xa5))
ASSERT(0x0, slc15(0xa5))
ASSERT(0x0, vlc15(0xa5))
ASSERT(0x0, src15(0xa5))
ASSERT(0x0, vrc15(0xa5))
ASSERT(0xb5c3, sli0(0xb5c3))
ASSERT(0xb5c3, vli0(0xb5c3))
ASSERT(0xb5c3, sri0(0xb5c3))
ASSERT(0xb5c3, vri0(0xb5c3))
ASSERT(0x6b86, sli1(0xb5c3))
ASSERT(0x6b86, vli1(0xb5c3))
ASSERT(0x5ae1, sri1(0xb5c3))
ASSERT(0x5ae1, vri1(0xb5c3))
ASSERT(0xd70c, sli2(0xb5c3))
ASSERT(0xd70c, vli2(0xb5c3))
ASSERT(0x2d70, sri2(0xb5c3))
ASSERT(0x2d70, vri2(0xb5c3))
ASSERT(0xae18, sli3(0xb5c3))
ASSERT(0xae18, vli3(0xb5c3))
ASSERT(0x16b8, sri3(0xb5c3))
ASSERT(0x16b8, vri3(0xb5c3))
ASSERT(0x5c30, sli4(0xb5c3))
ASSERT(0x5c30, vli4(0xb5c3))
ASSERT(0xb5c, sri4(0xb5c3))
ASSERT(0xb5c, vri4(0xb5c3))
ASSERT(0xb860, sli5(0xb5c3))
ASSERT(0xb860, vli5(0xb5c3))
ASSERT(0x5ae, sri5(0xb5c3))
ASSERT(0x5ae, vri5(0xb5c3))
ASSERT(0x70c0, sli6(0xb5c3))
ASSERT(0x70c0, vli6(0xb5c3))
ASSERT(0x2d7, sri6(0xb5c3))
ASSERT(0x2d7, vri6(0xb5c3))
ASSERT(0xe180, sli7(0xb5c3))
ASSERT(0xe180, vli7(0xb5c3))
ASSERT(0x16b, sri7(0xb5c3))
ASSERT(0x16b, vri7(0xb5c3))
ASSERT(0xc300, sli8(0xb5c3))
ASSERT(0xc300, vli8(0xb5c3))
ASSERT(0xb5, sri8(0xb5c3))
ASSERT(0xb5, vri8(0xb5c3))
ASSERT(0x8600, sli9(0xb5c3))
ASSERT(0x8600, vli9(0xb5c3))
ASSERT(0x5a, sri9(0xb5c3))
ASSERT(0x5a, vri9(0xb5c3))
ASSERT(0xc00, sli10(0xb5c3))
ASSERT(0xc00, vli10(0xb5c3))
ASSERT(0x2d, sri10(0xb5c3))
ASSERT(0x2d, vri10(0xb5c3))
ASSERT(0x1800, sli11(0xb5c3))
ASSERT(0x1800, vli11(0xb5c3))
ASSERT(0x16, sri11(0xb5c3))
ASSERT(0x16, vri11(0xb5c3))
ASSERT(0x3000, sli12(0xb5c3))
ASSERT(0x3000, vli12(0xb5c3))
ASSERT(0xb, sri12(0xb5c3))
ASSERT(0xb, vri12(0xb5c3))
ASSERT(0x6000, sli13(0xb5c3))
ASSERT(0x6000, vli13(0xb5c3))
ASSERT(0x5, sri13(0xb5c3))
ASSERT(0x5, vri13(0xb5c3))
ASSERT(0xc000, sli14(0xb5c3))
ASSERT(0xc000, vli14(0xb5c3))
ASSERT(0x2, sri14(0xb5c3))
ASSERT(0x2, vri14(0xb5c3))
ASSERT(0x8000, sli15(0xb5c3))
ASSERT(0x8000, vli15(0xb5c3))
ASSERT(0x1, sri15(0xb5c3))
ASSERT(0x1, vri15(0xb5c3))
ASSERT(0xc38e71, sls0(0xc38e71))
ASSERT(0xc38e71, vls0(0xc38e71))
ASSERT(0xc38e71, srs0(0xc38e71))
ASSERT(0xc38e71, vrs0(0xc38e71))
ASSERT(0x871ce2, sls1(0xc38e71))
ASSERT(0x871ce2, vls1(0xc38e71))
ASSERT(0x61c738, srs1(0xc38e71))
ASSERT(0x61c738, vrs1(0xc38e71))
ASSERT(0xe39c4, sls2(0xc38e71))
ASSERT(0xe39c4, vls2(0xc38e71))
ASSERT(0x30e39c, srs2(0xc38e71))
ASSERT(0x30e39c, vrs2(0xc38e71))
ASSERT(0x1c7388, sls3(0xc38e71))
ASSERT(0x1c7388, vls3(0xc38e71))
ASSERT(0x1871ce, srs3(0xc38e71))
ASSERT(0x1871ce, vrs3(0xc38e71))
ASSERT(0x38e710, sls4(0xc38e71))
ASSERT(0x38e710, vls4(0xc38e71))
ASSERT(0xc38e7, srs4(0xc38e71))
ASSERT(0xc38e7, vrs4(0xc38e71))
ASSERT(0x71ce20, sls5(0xc38e71))
ASSERT(0x71ce20, vls5(0xc38e71))
ASSERT(0x61c73, srs5(0xc38e71))
ASSERT(0x61c73, vrs5(0xc38e71))
ASSERT(0xe39c40, sls6(0xc38e71))
ASSERT(0xe39c40, vls6(0xc38e71))
ASSERT(0x30e39, srs6(0xc38e71))
ASSERT(0x30e39, vrs6(0xc38e71))
ASSERT(0xc73880, sls7(0xc38e71))
ASSERT(0xc73880, vls7(0xc38e71))
ASSERT(0x1871c, srs7(0xc38e71))
ASSERT(0x1871c, vrs7(0xc38e71))
ASSERT(0x8e7100, sls8(0xc38e71))
ASSERT(0x8e7100, vls8(0xc38e71))
ASSERT(0xc38e, srs8(0xc38e71))
ASSERT(0xc38e, vrs8(0xc38e71))
ASSERT(0x1ce200, sls9(0xc38e71))
ASSERT(0x1ce200, vls9(0xc38e71))
ASSERT(0x61c7, srs9(0xc38e71))
ASSERT(0x61c7, vrs9(0xc38e71))
ASSERT(0x39c400, sls10(0xc38e71))
ASSERT(0x39c400, vls10(0xc38e71))
ASSERT(0x30e3, srs10(0xc38e71))
ASSERT(0x30e3, vrs10(0xc38e71))
ASSERT(0x738800, sls11(0xc38e71))
ASSERT(0x738800, vls11(0xc38e71))
ASSERT(0x1871, srs11(0xc38e71))
ASSERT(0x1871, vrs11(0xc38e71))
ASSERT(0xe71000, sls12(0xc38e71))
ASSERT(0xe71000, vls12(0xc38e71))
ASSERT(0xc38, srs12(0xc38e71))
ASSERT(0xc38, vrs12(0xc38e71))
ASSERT(0xce2000, sls13(0xc38e71))
ASSERT(0xce2000, vls13(0xc38e71))
ASSERT(0x61c, srs13(0xc38e71))
ASSERT(0x61c, vrs13(0xc38e71))
ASSERT(0x9c4000, sls14(0xc38e71))
ASSERT(0x9c4000, vls14(0xc38e71))
ASSERT(0x30e, srs14(0xc38e71))
ASSERT(0x30e, vrs14(0xc38e71))
ASSERT(0x388000, sls15(0xc38e71))
ASSERT(0x388000, vls15(0xc38e71))
ASSERT(0x187, srs15(0xc38e71))
ASSERT(0x187, vrs15(0xc38e71))
ASSERT(0x710000, sls16(0xc38e71))
ASSERT(0x710000, vls16(0xc38e71))
ASSERT(0xc3, srs16(0xc38e71))
ASSERT(0xc3, vrs16(0xc38e71))
ASSERT(0xe20000, sls17(0xc38e71))
ASSERT(0xe20000, vls17(0xc38e71))
ASSERT(0x61, srs17(0xc38e71))
ASSERT(0x61, vrs17(0xc38e71))
ASSERT(0xc40000, sls18(0xc38e71))
ASSERT(0xc40000, vls18(0xc38e71))
ASSERT(0x30, srs18(0xc38e71))
ASSERT(0x30, vrs18(0xc38e71))
ASSERT(0x880000, sls19(0xc38e71))
ASSERT(0x880000, vls19(0xc38e71))
ASSERT(0x18, srs19(0xc38e71))
ASSERT(0x18, vrs19(0xc38e71))
ASSERT(0x100000, sls20(0xc38e71))
ASSERT(0x100000, vls20(0xc38e71))
ASSERT(0xc, srs20(0xc38e71))
ASSERT(0xc, vrs20(0xc38e71))
ASSERT(0x200000, sls21(0xc38e71))
ASSERT(0x200000, vls21(0xc38e71))
ASSERT(0x6, srs21(0xc38e71))
ASSERT(0x6, vrs21(0xc38e71))
ASSERT(0x400000, sls22(0xc38e71))
ASSERT(0x400000, vls22(0xc38e71))
ASSERT(0x3, srs22(0xc38e71))
ASSERT(0x3, vrs22(0xc38e71))
ASSERT(0x800000, sls23(0xc38e71))
ASSERT(0x800000, vls23(0xc38e71))
ASSERT(0x1, srs23(0xc38e71))
ASSERT(0x1, vrs23(0xc38e71))
ASSERT(0xc38e71a5, sll0(0xc38e71a5))
ASSERT(0xc38e71a5, vll0(0xc38e71a5))
ASSERT(0xc38e71a5, srl0(0xc38e71a5))
ASSERT(0xc38e71a5, vrl0(0xc38e71a5))
ASSERT(0x871ce34a, sll1(0xc38e71a5))
ASSERT(0x871ce34a, vll1(0xc38e71a5))
ASSERT(0x61c738d2, srl1(0xc38e71a5))
ASSERT(0x61c738d2, vrl1(0xc38e71a5))
ASSERT(0xe39c694, sll2(0xc38e71a5))
ASSERT(0xe39c694, vll2(0xc38e71a5))
ASSERT(0x30e39c69, srl2(0xc38e71a5))
ASSERT(0x30e39c69, vrl2(0xc38e71a5))
ASSERT(0x1c738d28, sll3(0xc38e71a5))
ASSERT(0x1c738d28, vll3(0xc38e71a5))
ASSERT(0x1871ce34, srl3(0xc38e71a5))
ASSERT(0x1871ce34, vrl3(0xc38e71a5))
ASSERT(0x38e71a50, sll4(0xc38e71a5))
ASSERT(0x38e71a50, vll4(0xc38e71a5))
ASSERT(0xc38e71a, srl4(0xc38e71a5))
ASSERT(0xc38e71a, vrl4(0xc38e71a5))
ASSERT(0x71ce34a0, sll5(0xc38e71a5))
ASSERT(0x71ce34a0, vll5(0xc38e71a5))
ASSERT(0x61c738d, srl5(0xc38e71a5))
ASSERT(0x61c738d, vrl5(0xc38e71a5))
ASSERT(0xe39c6940, sll6(0xc38e71a5))
ASSERT(0xe39c6940, vll6(0xc38e71a5))
ASSERT(0x30e39c6, srl6(0xc38e71a5))
ASSERT(0x30e39c6, vrl6(0xc38e71a5))
ASSERT(0xc738d280, sll7(0xc38e71a5))
ASSERT(0xc738d280, vll7(0xc38e71a5))
ASSERT(0x1871ce3, srl7(0xc38e71a5))
ASSERT(0x1871ce3, vrl7(0xc38e71a5))
ASSERT(0x8e71a500, sll8(0xc38e71a5))
ASSERT(0x8e71a500, vll8(0xc38e71a5))
ASSERT(0xc38e71, srl8(0xc38e71a5))
ASSERT(0xc38e71, vrl8(0xc38e71a5))
ASSERT(0x1ce34a00, sll9(0xc38e71a5))
ASSERT(0x1ce34a00, vll9(0xc38e71a5))
ASSERT(0x61c738, srl9(0xc38e71a5))
ASSERT(0x61c738, vrl9(0xc38e71a5))
ASSERT(0x39c69400, sll10(0xc38e71a5))
ASSERT(0x39c69400, vll10(0xc38e71a5))
ASSERT(0x30e39c, srl10(0xc38e71a5))
ASSERT(0x30e39c, vrl10(0xc38e71a5))
ASSERT(0x738d2800, sll11(0xc38e71a5))
ASSERT(0x738d2800, vll11(0xc38e71a5))
ASSERT(0x1871ce, srl11(0xc38e71a5))
ASSERT(0x1871ce, vrl11(0xc38e71a5))
ASSERT(0xe71a5000, sll12(0xc38e71a5))
ASSERT(0xe71a5000, vll12(0xc38e71a5))
ASSERT(0xc38e7, srl12(0xc38e71a5))
ASSERT(0xc38e7, vrl12(0xc38e71a5))
ASSERT(0xce34a000, sll13(0xc38e71a5))
ASSERT(0xce34a000, vll13(0xc38e71a5))
ASSERT(0x61c73, srl13(0xc38e71a5))
ASSERT(0x61c73, vrl13(0xc38e71a5))
ASSERT(0x9c694000, sll14(0xc38e71a5))
ASSERT(0x9c694000, vll14(0xc38e71a5))
ASSERT(0x30e39, srl14(0xc38e71a5))
ASSERT(0x30e39, vrl14(0xc38e71a5))
ASSERT(0x38d28000, sll15(0xc38e71a5))
ASSERT(0x38d28000, vll15(0xc38e71a5))
ASSERT(0x1871c, srl15(0xc38e71a5))
ASSERT(0x1871c, vrl15(0xc38e71a5))
ASSERT(0x71a50000, sll16(0xc38e71a5))
ASSERT(0x71a50000, vll16(0xc38e71a5))
ASSERT(0xc38e, srl16(0xc38e71a5))
ASSERT(0xc38e, vrl16(0xc38e71a5))
ASSERT(0xe34a0000, sll17(0xc38e71a5))
ASSERT(0xe34a0000, vll17(0xc38e71a5))
ASSERT(0x61c7, srl17(0xc38e71a5))
ASSERT(0x61c7, vrl17(0xc38e71a5))
ASSERT(0xc6940000, sll18(0xc38e71a5))
ASSERT(0xc6940000, vll18(0xc38e71a5))
ASSERT(0x30e3, srl18(0xc38e71a5))
ASSERT(0x30e3, vrl18(0xc38e71a5))
ASSERT(0x8d280000, sll19(0xc38e71a5))
ASSERT(0x8d280000, vll19(0xc38e71a5))
ASSERT(0x1871, srl19(0xc38e71a5))
ASSERT(0x1871, vrl19(0xc38e71a5))
ASSERT(0x1a500000, sll20(0xc38e71a5))
ASSERT(0x1a500000, vll20(0xc38e71a5))
ASSERT(0xc38, srl20(0xc38e71a5))
ASSERT(0xc38, vrl20(0xc38e71a5))
ASSERT(0x34a00000, sll21(0xc38e71a5))
ASSERT(0x34a00000, vll21(0xc38e71a5))
ASSERT(0x61c, srl21(0xc38e71a5))
ASSERT(0x61c, vrl21(0xc38e71a5))
ASSERT(0x69400000, sll22(0xc38e71a5))
ASSERT(0x69400000, vll22(0xc38e71a5))
ASSERT(0x30e, srl22(0xc38e71a5))
ASSERT(0x30e, vrl22(0xc38e71a5))
ASSERT(0xd2800000, sll23(0xc38e71a5))
ASSERT(0xd2800000, vll23(0xc38e71a5))
ASSERT(0x187, srl23(0xc38e71a5))
ASSERT(0x187, vrl23(0xc38e71a5))
ASSERT(0xa5000000, sll24(0xc38e71a5))
ASSERT(0xa5000000, vll24(0xc38e71a5))
ASSERT(0xc3, srl24(0xc38e71a5))
ASSERT(0xc3, vrl24(0xc38e71a5))
ASSERT(0x4a000000, sll25(0xc38e71a5))
ASSERT(0x4a000000, vll25(0xc38e71a5))
ASSERT(0x61, srl25(0xc38e71a5))
ASSERT(0x61, vrl25(0xc38e71a5))
ASSERT(0x94000000, sll26(0xc38e71a5))
ASSERT(0x94000000, vll26(0xc38e71a5))
ASSERT(0x30, srl26(0xc38e71a5))
ASSERT(0x30, vrl26(0xc38e71a5))
ASSERT(0x28000000, sll27(0xc38e71a5))
ASSERT(0x28000000, vll27(0xc38e71a5))
ASSERT(0x18, srl27(0xc38e71a5))
ASSERT(0x18, vrl27(0xc38e71a5))
ASSERT(0x50000000, sll28(0xc38e71a5))
ASSERT(0x50000000, vll28(0xc38e71a5))
ASSERT(0xc, srl28(0xc38e71a5))
ASSERT(0xc, vrl28(0xc38e71a5))
ASSERT(0xa0000000, sll29(0xc38e71a5))
ASSERT(0xa0000000, vll29(0xc38e71a5))
ASSERT(0x6, srl29(0xc38e71a5))
ASSERT(0x6, vrl29(0xc38e71a5))
ASSERT(0x40000000, sll30(0xc38e71a5))
ASSERT(0x40000000, vll30(0xc38e71a5))
ASSERT(0x3, srl30(0xc38e71a5))
ASSERT(0x3, vrl30(0xc38e71a5))
ASSERT(0x80000000, sll31(0xc38e71a5))
ASSERT(0x80000000, vll31(0xc38e71a5))
ASSERT(0x1, srl31(0xc38e71a5))
ASSERT(0x1, vrl31(0xc38e71a5))
