/* Shifts and complements of automatic variables and parameters: by every
   constant count and by counts held in the frame, in globals and behind
   pointers, a count of 0 included; shift assignments and ~ in place. A
   byte shifted by 8 to 15 loses every bit (its promoted value's low byte),
   and every right shift here is of an unsigned value. */

unsigned char g8;
unsigned int g16;
/* shl32ptr and shr32ptr shift this through a pointer and then return it by name. The assertions
   store 0xc38e71a5 here before a call, since the call leaves the shifted value behind. */
unsigned long g32;
/* The count that shl8g, shr8g and shl16g read for themselves. An assertion sets it with a comma
   expression just before the call, so the result does not hang on the count an earlier assertion
   left. */
unsigned char gn;

/* In these names k means a shift assignment on the single local, kb the same with another local
   declared ahead of it, and v a shift from one local into another; the digit at the end is the
   count. A count of 0 has to give back the value unchanged, 0xa5 for 0xa5, though there is nothing
   to shift. */
unsigned char shl8k0(unsigned char x) { unsigned char a; a = x; a <<= 0; return a; }
unsigned char shr8k0(unsigned char x) { unsigned char a; a = x; a >>= 0; return a; }
/* pad is written and never read: it is there so that a is not the sole local of the frame and the
   shift has to address the right byte of two. Dropping pad would make this the same test as
   shl8k0. */
unsigned char shl8kb0(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a <<= 0; return a; }
unsigned char shr8kb0(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a >>= 0; return a; }
/* Source and destination differ here, so even with a count of 0 the value must still be copied
   from a to b; leaving out the whole statement because the shift does nothing would return an
   unset b. */
unsigned char shl8v0(unsigned char x) { unsigned char a, b; a = x; b = a << 0; return b; }
unsigned char shr8v0(unsigned char x) { unsigned char a, b; a = x; b = a >> 0; return b; }
/* 0xa5 << 1 is 0x14a, of which the byte keeps 0x4a. With 0x81 the lost top bit must not come back
   at the bottom: the result is 0x02, where a rotation would give 0x03. */
unsigned char shl8k1(unsigned char x) { unsigned char a; a = x; a <<= 1; return a; }
/* The value is unsigned, so a 0 comes in at the top: 0x81 >> 1 is 0x40. Copying the top bit, or
   rotating bit 0 into it, would give 0xc0 instead. */
unsigned char shr8k1(unsigned char x) { unsigned char a; a = x; a >>= 1; return a; }
unsigned char shl8kb1(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a <<= 1; return a; }
unsigned char shr8kb1(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a >>= 1; return a; }
unsigned char shl8v1(unsigned char x) { unsigned char a, b; a = x; b = a << 1; return b; }
unsigned char shr8v1(unsigned char x) { unsigned char a, b; a = x; b = a >> 1; return b; }
/* Two bits go out at the top: 0xa5 << 2 is 0x294, kept as 0x94. To the right, 0xa5 >> 2 is 0x29,
   so the two lowest bits, 01, are dropped without rounding. */
unsigned char shl8k2(unsigned char x) { unsigned char a; a = x; a <<= 2; return a; }
unsigned char shr8k2(unsigned char x) { unsigned char a; a = x; a >>= 2; return a; }
unsigned char shl8kb2(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a <<= 2; return a; }
unsigned char shr8kb2(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a >>= 2; return a; }
unsigned char shl8v2(unsigned char x) { unsigned char a, b; a = x; b = a << 2; return b; }
unsigned char shr8v2(unsigned char x) { unsigned char a, b; a = x; b = a >> 2; return b; }
/* 0xa5 << 3 is 0x528, kept as 0x28, and 0xa5 >> 3 is 0x14. If the shift is done in single steps,
   bits carried out in one step must not enter again in the next. */
unsigned char shl8k3(unsigned char x) { unsigned char a; a = x; a <<= 3; return a; }
unsigned char shr8k3(unsigned char x) { unsigned char a; a = x; a >>= 3; return a; }
unsigned char shl8kb3(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a <<= 3; return a; }
unsigned char shr8kb3(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a >>= 3; return a; }
unsigned char shl8v3(unsigned char x) { unsigned char a, b; a = x; b = a << 3; return b; }
unsigned char shr8v3(unsigned char x) { unsigned char a, b; a = x; b = a >> 3; return b; }
/* A count of 4 moves a whole nibble, so it can be done by swapping nibbles and masking. For 0xa5
   the swap gives 0x5a; the left shift keeps its high nibble, 0x50, and the right shift its low
   one, 0x0a. Without the mask both directions would return 0x5a. */
unsigned char shl8k4(unsigned char x) { unsigned char a; a = x; a <<= 4; return a; }
unsigned char shr8k4(unsigned char x) { unsigned char a; a = x; a >>= 4; return a; }
unsigned char shl8kb4(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a <<= 4; return a; }
unsigned char shr8kb4(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a >>= 4; return a; }
unsigned char shl8v4(unsigned char x) { unsigned char a, b; a = x; b = a << 4; return b; }
unsigned char shr8v4(unsigned char x) { unsigned char a, b; a = x; b = a >> 4; return b; }
/* Three bits survive a shift by 5. The low three of 0xa5 are 101, which land at the top as 0xa0;
   its high three are 101 too, and land at the bottom as 0x05. */
unsigned char shl8k5(unsigned char x) { unsigned char a; a = x; a <<= 5; return a; }
unsigned char shr8k5(unsigned char x) { unsigned char a; a = x; a >>= 5; return a; }
unsigned char shl8kb5(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a <<= 5; return a; }
unsigned char shr8kb5(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a >>= 5; return a; }
unsigned char shl8v5(unsigned char x) { unsigned char a, b; a = x; b = a << 5; return b; }
unsigned char shr8v5(unsigned char x) { unsigned char a, b; a = x; b = a >> 5; return b; }
/* Two bits survive a shift by 6. Both test values end in 01 and begin with 10, so 0xa5 and 0x81
   give the same results here: 0x40 to the left and 0x02 to the right. */
unsigned char shl8k6(unsigned char x) { unsigned char a; a = x; a <<= 6; return a; }
unsigned char shr8k6(unsigned char x) { unsigned char a; a = x; a >>= 6; return a; }
unsigned char shl8kb6(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a <<= 6; return a; }
unsigned char shr8kb6(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a >>= 6; return a; }
unsigned char shl8v6(unsigned char x) { unsigned char a, b; a = x; b = a << 6; return b; }
unsigned char shr8v6(unsigned char x) { unsigned char a, b; a = x; b = a >> 6; return b; }
/* One bit survives and crosses the whole byte: bit 0 becomes bit 7, or bit 7 becomes bit 0. Both
   test values have these two bits set, so the results are 0x80 and 0x01, with every bit between
   them cleared. */
unsigned char shl8k7(unsigned char x) { unsigned char a; a = x; a <<= 7; return a; }
unsigned char shr8k7(unsigned char x) { unsigned char a; a = x; a >>= 7; return a; }
unsigned char shl8kb7(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a <<= 7; return a; }
unsigned char shr8kb7(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a >>= 7; return a; }
unsigned char shl8v7(unsigned char x) { unsigned char a, b; a = x; b = a << 7; return b; }
unsigned char shr8v7(unsigned char x) { unsigned char a, b; a = x; b = a >> 7; return b; }
/* The count equals the width of the byte, and the result is 0. A count cut to its low three bits
   would be 0 here and return 0xa5 unchanged. */
unsigned char shl8k8(unsigned char x) { unsigned char a; a = x; a <<= 8; return a; }
unsigned char shr8k8(unsigned char x) { unsigned char a; a = x; a >>= 8; return a; }
unsigned char shl8kb8(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a <<= 8; return a; }
unsigned char shr8kb8(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a >>= 8; return a; }
unsigned char shl8v8(unsigned char x) { unsigned char a, b; a = x; b = a << 8; return b; }
unsigned char shr8v8(unsigned char x) { unsigned char a, b; a = x; b = a >> 8; return b; }
/* One more than the width of a byte, still less than that of a 16-bit int. A count cut to three
   bits would shift by 1 and return 0x4a for 0xa5, instead of 0. */
unsigned char shl8k9(unsigned char x) { unsigned char a; a = x; a <<= 9; return a; }
unsigned char shr8k9(unsigned char x) { unsigned char a; a = x; a >>= 9; return a; }
unsigned char shl8kb9(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a <<= 9; return a; }
unsigned char shr8kb9(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a >>= 9; return a; }
unsigned char shl8v9(unsigned char x) { unsigned char a, b; a = x; b = a << 9; return b; }
unsigned char shr8v9(unsigned char x) { unsigned char a, b; a = x; b = a >> 9; return b; }
/* Shifts the parameter where it lies, with no local in between, by a count that is a parameter
   too. The assertions go through the counts 0 to 15 with 0xb7; for 3, 0xb7 << 3 is 0x5b8 and the
   byte keeps 0xb8. */
unsigned char shl8p(unsigned char x, unsigned char n) { x <<= n; return x; }
unsigned char shr8p(unsigned char x, unsigned char n) { x >>= n; return x; }
/* As shl8p, but on a local copy, so the shifted byte and the count are different kinds of frame
   object. When n is 0 no step may be made: a loop that shifts before it tests the count would go
   wrong on the first assertion. */
unsigned char shl8l(unsigned char x, unsigned char n) { unsigned char a; a = x; a <<= n; return a; }
unsigned char shr8l(unsigned char x, unsigned char n) { unsigned char a; a = x; a >>= n; return a; }
/* The shift is an expression of its own and is narrowed only when stored in a: 0xb7 << 5 is
   0x16e0, stored as 0xe0. x itself keeps its value, unlike in shl8p. */
unsigned char shl8e(unsigned char x, unsigned char n) { unsigned char a; a = x << n; return a; }
unsigned char shr8e(unsigned char x, unsigned char n) { unsigned char a; a = x >> n; return a; }
/* Written out as a = a << gn, not as a shift assignment, with the same object as source and
   destination. gn must be set before the call: with 5, 0xC3 << 5 is 0x1860 and 0x60 is returned. */
unsigned char shl8g(unsigned char x) { unsigned char a; a = x; a = a << gn; return a; }
unsigned char shr8g(unsigned char x) { unsigned char a; a = x; a = a >> gn; return a; }
/* Returns g8 and not *p, so p has to be &g8 for the result to mean anything. That shows the
   shifted byte was stored through the pointer, not merely computed: 0x96 shifted by 1 is 0x12c,
   and g8 must then hold 0x2c. */
unsigned char shl8ptr(unsigned char *p, unsigned char n) { *p <<= n; return g8; }
unsigned char shr8ptr(unsigned char *p, unsigned char n) { *p >>= n; return g8; }
/* The complement is taken of a value that may be wider than a byte, and storing it in a keeps the
   low byte: 0xA5 gives 0x5A. pad is set to 0 and lies unused beside it, as in the kb functions. */
unsigned char com8(unsigned char x) { unsigned char pad, a; pad = 0; a = x; a = ~a; return a; }
/* From here on two bytes are shifted. With a count of 0 both must stay as they are, and 0xb5c3 has
   different bytes, so a result with one lost or the two exchanged would differ. */
unsigned int shl16k0(unsigned int x) { unsigned int a; a = x; a <<= 0; return a; }
unsigned int shr16k0(unsigned int x) { unsigned int a; a = x; a >>= 0; return a; }
unsigned int shl16v0(unsigned int x) { unsigned int a, b; a = x; b = a << 0; return b; }
/* The bit leaving the low byte must enter the high one, so the low byte goes first: 0xc3 becomes
   0x86 with carry 1, and 0xb5 becomes 0x6a plus that carry, 0x6b. Together that is 0x6b86. */
unsigned int shl16k1(unsigned int x) { unsigned int a; a = x; a <<= 1; return a; }
/* To the right the high byte goes first: 0xb5 becomes 0x5a and its bit 0 moves into the top of the
   low byte, turning 0x61 into 0xe1. The result is 0x5ae1. */
unsigned int shr16k1(unsigned int x) { unsigned int a; a = x; a >>= 1; return a; }
unsigned int shl16v1(unsigned int x) { unsigned int a, b; a = x; b = a << 1; return b; }
/* Three bits cross from the low byte to the high one, and the top three are lost: 0xb5c3 << 3 is
   0x5ae18, kept as 0xae18. */
unsigned int shl16k3(unsigned int x) { unsigned int a; a = x; a <<= 3; return a; }
unsigned int shr16k3(unsigned int x) { unsigned int a; a = x; a >>= 3; return a; }
unsigned int shl16v3(unsigned int x) { unsigned int a, b; a = x; b = a << 3; return b; }
/* The same as moving the low byte up by 8 and going back one bit, if bit 0 of the old high byte is
   kept: 0xc300 >> 1 is 0x6180, and that bit, 1, set at the top makes it 0xe180. */
unsigned int shl16k7(unsigned int x) { unsigned int a; a = x; a <<= 7; return a; }
/* Nine bits survive, so the high byte of the result is not always 0: 0xb5 doubled is 0x16a, and
   bit 7 of the low byte 0xc3 makes it 0x16b. */
unsigned int shr16k7(unsigned int x) { unsigned int a; a = x; a >>= 7; return a; }
unsigned int shl16v7(unsigned int x) { unsigned int a, b; a = x; b = a << 7; return b; }
/* A move of whole bytes. Done in place, the low byte must be copied up before it is cleared, or
   0xb5c3 would give 0 instead of 0xc300; shr16k8 needs the opposite order, high byte down first. */
unsigned int shl16k8(unsigned int x) { unsigned int a; a = x; a <<= 8; return a; }
unsigned int shr16k8(unsigned int x) { unsigned int a; a = x; a >>= 8; return a; }
unsigned int shl16v8(unsigned int x) { unsigned int a, b; a = x; b = a << 8; return b; }
/* A byte move and one shift more: 0xc3 doubled is 0x186, of which 0x86 fits in the high byte,
   giving 0x8600. To the right, 0xb5 >> 1 leaves 0x5a in the low byte. */
unsigned int shl16k9(unsigned int x) { unsigned int a; a = x; a <<= 9; return a; }
unsigned int shr16k9(unsigned int x) { unsigned int a; a = x; a >>= 9; return a; }
unsigned int shl16v9(unsigned int x) { unsigned int a, b; a = x; b = a << 9; return b; }
/* The largest count defined for a 16-bit value. Bit 0 alone survives, as bit 15: 0xb5c3 is odd, so
   the result is 0x8000. shr16k15 brings bit 15 down to bit 0 and gives 1. */
unsigned int shl16k15(unsigned int x) { unsigned int a; a = x; a <<= 15; return a; }
unsigned int shr16k15(unsigned int x) { unsigned int a; a = x; a >>= 15; return a; }
unsigned int shl16v15(unsigned int x) { unsigned int a, b; a = x; b = a << 15; return b; }
/* n must stay below 16, as C does not define a shift by the full width or more; the assertions use
   0, 1, 4, 8, 9 and 15. For 4, 0x8e71 << 4 is 0x8e710, kept as 0xe710. */
unsigned int shl16l(unsigned int x, unsigned char n) { unsigned int a; a = x; a <<= n; return a; }
/* Here the global count is used in a shift assignment, where shl8g writes the assignment out. gn
   must be set before the call and be below 16. */
unsigned int shl16g(unsigned int x) { unsigned int a; a = x; a <<= gn; return a; }
unsigned int shr16l(unsigned int x, unsigned char n) { unsigned int a; a = x; a >>= n; return a; }
unsigned int shl16e(unsigned int x, unsigned char n) { unsigned int a; a = x << n; return a; }
/* The constant is shifted and the count varies. The cast makes the shift unsigned, so that n = 15
   gives 0x8000; in a signed 16-bit int that bit would be the sign. */
unsigned int pow2(unsigned char n) { unsigned int a; a = (unsigned int)1 << n; return a; }
unsigned int com16(unsigned int x) { unsigned char pad; unsigned int a; pad = 0; a = x; a = ~a; return a; }
/* The complement is used at once and a is not changed. Only its low byte is wanted: ~0xB5C3 is
   0x4A3C, and the cast leaves 0x3C, so the high byte has no effect on the result. */
unsigned char com16lo(unsigned int x) { unsigned char pad; unsigned int a; pad = 0; a = x; return (unsigned char)~a; }
/* An unsigned short long has 24 bits here, so what passes bit 23 is lost: 0xc38e71 << 1 is
   0x1871ce2, kept as 0x871ce2. The count 13 among the assertions combines a byte move with five
   single bits. */
unsigned short long shl24l(unsigned short long x, unsigned char n) { unsigned short long a; a = x; a <<= n; return a; }
unsigned short long shr24l(unsigned short long x, unsigned char n) { unsigned short long a; a = x; a >>= n; return a; }
unsigned short long shl24e(unsigned short long x, unsigned char n) { unsigned short long a; a = x << n; return a; }
unsigned short long shr24e(unsigned short long x, unsigned char n) { unsigned short long a; a = x >> n; return a; }
unsigned short long com24(unsigned short long x) { unsigned short long a; a = x; a = ~a; return a; }
unsigned short long shl24k0(unsigned short long x) { unsigned short long a; a = x; a <<= 0; return a; }
unsigned short long shr24k0(unsigned short long x) { unsigned short long a; a = x; a >>= 0; return a; }
unsigned short long shl24k1(unsigned short long x) { unsigned short long a; a = x; a <<= 1; return a; }
unsigned short long shr24k1(unsigned short long x) { unsigned short long a; a = x; a >>= 1; return a; }
/* Seven bits leave at the top: of 0x61c73880 the three bytes 0xc73880 are kept. In the other
   direction 17 bits survive, so shr24k7 gives 0x1871c, with 1 left in the top byte. */
unsigned short long shl24k7(unsigned short long x) { unsigned short long a; a = x; a <<= 7; return a; }
unsigned short long shr24k7(unsigned short long x) { unsigned short long a; a = x; a >>= 7; return a; }
/* The bytes c3 8e 71 become 8e 71 00. In place the copying has to start at the top byte, or a byte
   would be overwritten before it was moved; shr24k8 has to start at the bottom one. */
unsigned short long shl24k8(unsigned short long x) { unsigned short long a; a = x; a <<= 8; return a; }
unsigned short long shr24k8(unsigned short long x) { unsigned short long a; a = x; a >>= 8; return a; }
unsigned short long shl24k16(unsigned short long x) { unsigned short long a; a = x; a <<= 16; return a; }
unsigned short long shr24k16(unsigned short long x) { unsigned short long a; a = x; a >>= 16; return a; }
/* Bit 0 goes to bit 23, the top of the type, and 0xc38e71 gives 0x800000. A shift done in 32 bits
   must not let bits above that through to the result. */
unsigned short long shl24k23(unsigned short long x) { unsigned short long a; a = x; a <<= 23; return a; }
unsigned short long shr24k23(unsigned short long x) { unsigned short long a; a = x; a >>= 23; return a; }
/* n must be below 32. For 13, 0xc38e71a5 moves up by one byte and five bits and gives 0xce34a000,
   with the lowest 13 bits filled with 0. */
unsigned long shl32l(unsigned long x, unsigned char n) { unsigned long a; a = x; a <<= n; return a; }
unsigned long shr32l(unsigned long x, unsigned char n) { unsigned long a; a = x; a >>= n; return a; }
unsigned long shl32e(unsigned long x, unsigned char n) { unsigned long a; a = x << n; return a; }
unsigned long shr32e(unsigned long x, unsigned char n) { unsigned long a; a = x >> n; return a; }
unsigned long com32(unsigned long x) { unsigned long a; a = x; a = ~a; return a; }
unsigned long shl32k0(unsigned long x) { unsigned long a; a = x; a <<= 0; return a; }
unsigned long shr32k0(unsigned long x) { unsigned long a; a = x; a >>= 0; return a; }
/* The carry has to pass through all four bytes from the lowest up: a5 gives 4a with carry 1, 71
   gives e3 with carry 0, 8e gives 1c with carry 1, and c3 gives 87. The result is 0x871ce34a. */
unsigned long shl32k1(unsigned long x) { unsigned long a; a = x; a <<= 1; return a; }
unsigned long shr32k1(unsigned long x) { unsigned long a; a = x; a >>= 1; return a; }
unsigned long shl32k7(unsigned long x) { unsigned long a; a = x; a <<= 7; return a; }
unsigned long shr32k7(unsigned long x) { unsigned long a; a = x; a >>= 7; return a; }
unsigned long shl32k8(unsigned long x) { unsigned long a; a = x; a <<= 8; return a; }
unsigned long shr32k8(unsigned long x) { unsigned long a; a = x; a >>= 8; return a; }
/* The low half moves up whole, 0x71a50000, and 0 takes its place; shr32k16 leaves the high half,
   0xc38e, with 0 above it. */
unsigned long shl32k16(unsigned long x) { unsigned long a; a = x; a <<= 16; return a; }
unsigned long shr32k16(unsigned long x) { unsigned long a; a = x; a >>= 16; return a; }
unsigned long shl32k31(unsigned long x) { unsigned long a; a = x; a <<= 31; return a; }
/* Bit 31 becomes the whole result, 1. If the sign were extended, as in a signed right shift, the
   result would be 0xffffffff. */
unsigned long shr32k31(unsigned long x) { unsigned long a; a = x; a >>= 31; return a; }
/* Returns g32, not *p, so p must be &g32, as with shl8ptr and g8. For 9, 0xc38e71a5 gives
   0x1ce34a00, and all four bytes must have been stored back through the pointer. */
unsigned long shl32ptr(unsigned long *p, unsigned char n) { *p <<= n; return g32; }
unsigned long shr32ptr(unsigned long *p, unsigned char n) { *p >>= n; return g32; }

/* The expected value comes first, already cut to the width of the result type. 0xa5 has a
   different pattern in each nibble, while 0x81 has just its two end bits set, so a bit that wraps
   round or is copied in shows up at once. */
ASSERT(0xa5, shl8k0(0xa5))
ASSERT(0xa5, shr8k0(0xa5))
ASSERT(0xa5, shl8kb0(0xa5))
ASSERT(0xa5, shr8kb0(0xa5))
ASSERT(0xa5, shl8v0(0xa5))
ASSERT(0xa5, shr8v0(0xa5))
ASSERT(0x81, shl8k0(0x81))
ASSERT(0x81, shr8k0(0x81))
ASSERT(0x81, shl8kb0(0x81))
ASSERT(0x81, shr8kb0(0x81))
ASSERT(0x81, shl8v0(0x81))
ASSERT(0x81, shr8v0(0x81))
ASSERT(0x4a, shl8k1(0xa5))
ASSERT(0x52, shr8k1(0xa5))
ASSERT(0x4a, shl8kb1(0xa5))
ASSERT(0x52, shr8kb1(0xa5))
ASSERT(0x4a, shl8v1(0xa5))
ASSERT(0x52, shr8v1(0xa5))
ASSERT(0x2, shl8k1(0x81))
ASSERT(0x40, shr8k1(0x81))
ASSERT(0x2, shl8kb1(0x81))
ASSERT(0x40, shr8kb1(0x81))
ASSERT(0x2, shl8v1(0x81))
ASSERT(0x40, shr8v1(0x81))
ASSERT(0x94, shl8k2(0xa5))
ASSERT(0x29, shr8k2(0xa5))
ASSERT(0x94, shl8kb2(0xa5))
ASSERT(0x29, shr8kb2(0xa5))
ASSERT(0x94, shl8v2(0xa5))
ASSERT(0x29, shr8v2(0xa5))
ASSERT(0x4, shl8k2(0x81))
ASSERT(0x20, shr8k2(0x81))
ASSERT(0x4, shl8kb2(0x81))
ASSERT(0x20, shr8kb2(0x81))
ASSERT(0x4, shl8v2(0x81))
ASSERT(0x20, shr8v2(0x81))
ASSERT(0x28, shl8k3(0xa5))
ASSERT(0x14, shr8k3(0xa5))
ASSERT(0x28, shl8kb3(0xa5))
ASSERT(0x14, shr8kb3(0xa5))
ASSERT(0x28, shl8v3(0xa5))
ASSERT(0x14, shr8v3(0xa5))
ASSERT(0x8, shl8k3(0x81))
ASSERT(0x10, shr8k3(0x81))
ASSERT(0x8, shl8kb3(0x81))
ASSERT(0x10, shr8kb3(0x81))
ASSERT(0x8, shl8v3(0x81))
ASSERT(0x10, shr8v3(0x81))
ASSERT(0x50, shl8k4(0xa5))
ASSERT(0xa, shr8k4(0xa5))
ASSERT(0x50, shl8kb4(0xa5))
ASSERT(0xa, shr8kb4(0xa5))
ASSERT(0x50, shl8v4(0xa5))
ASSERT(0xa, shr8v4(0xa5))
ASSERT(0x10, shl8k4(0x81))
ASSERT(0x8, shr8k4(0x81))
ASSERT(0x10, shl8kb4(0x81))
ASSERT(0x8, shr8kb4(0x81))
ASSERT(0x10, shl8v4(0x81))
ASSERT(0x8, shr8v4(0x81))
ASSERT(0xa0, shl8k5(0xa5))
ASSERT(0x5, shr8k5(0xa5))
ASSERT(0xa0, shl8kb5(0xa5))
ASSERT(0x5, shr8kb5(0xa5))
ASSERT(0xa0, shl8v5(0xa5))
ASSERT(0x5, shr8v5(0xa5))
ASSERT(0x20, shl8k5(0x81))
ASSERT(0x4, shr8k5(0x81))
ASSERT(0x20, shl8kb5(0x81))
ASSERT(0x4, shr8kb5(0x81))
ASSERT(0x20, shl8v5(0x81))
ASSERT(0x4, shr8v5(0x81))
ASSERT(0x40, shl8k6(0xa5))
ASSERT(0x2, shr8k6(0xa5))
ASSERT(0x40, shl8kb6(0xa5))
ASSERT(0x2, shr8kb6(0xa5))
ASSERT(0x40, shl8v6(0xa5))
ASSERT(0x2, shr8v6(0xa5))
ASSERT(0x40, shl8k6(0x81))
ASSERT(0x2, shr8k6(0x81))
ASSERT(0x40, shl8kb6(0x81))
ASSERT(0x2, shr8kb6(0x81))
ASSERT(0x40, shl8v6(0x81))
ASSERT(0x2, shr8v6(0x81))
ASSERT(0x80, shl8k7(0xa5))
ASSERT(0x1, shr8k7(0xa5))
ASSERT(0x80, shl8kb7(0xa5))
ASSERT(0x1, shr8kb7(0xa5))
ASSERT(0x80, shl8v7(0xa5))
ASSERT(0x1, shr8v7(0xa5))
ASSERT(0x80, shl8k7(0x81))
ASSERT(0x1, shr8k7(0x81))
ASSERT(0x80, shl8kb7(0x81))
ASSERT(0x1, shr8kb7(0x81))
ASSERT(0x80, shl8v7(0x81))
ASSERT(0x1, shr8v7(0x81))
ASSERT(0x0, shl8k8(0xa5))
ASSERT(0x0, shr8k8(0xa5))
ASSERT(0x0, shl8kb8(0xa5))
ASSERT(0x0, shr8kb8(0xa5))
ASSERT(0x0, shl8v8(0xa5))
ASSERT(0x0, shr8v8(0xa5))
ASSERT(0x0, shl8k8(0x81))
ASSERT(0x0, shr8k8(0x81))
ASSERT(0x0, shl8kb8(0x81))
ASSERT(0x0, shr8kb8(0x81))
ASSERT(0x0, shl8v8(0x81))
ASSERT(0x0, shr8v8(0x81))
ASSERT(0x0, shl8k9(0xa5))
ASSERT(0x0, shr8k9(0xa5))
ASSERT(0x0, shl8kb9(0xa5))
ASSERT(0x0, shr8kb9(0xa5))
ASSERT(0x0, shl8v9(0xa5))
ASSERT(0x0, shr8v9(0xa5))
ASSERT(0x0, shl8k9(0x81))
ASSERT(0x0, shr8k9(0x81))
ASSERT(0x0, shl8kb9(0x81))
ASSERT(0x0, shr8kb9(0x81))
ASSERT(0x0, shl8v9(0x81))
ASSERT(0x0, shr8v9(0x81))
ASSERT(0xb7, shl8p(0xb7, 0))
ASSERT(0xb7, shr8p(0xb7, 0))
ASSERT(0xb7, shl8l(0xb7, 0))
ASSERT(0xb7, shr8l(0xb7, 0))
ASSERT(0xb7, shl8e(0xb7, 0))
ASSERT(0xb7, shr8e(0xb7, 0))
ASSERT(0x6e, shl8p(0xb7, 1))
ASSERT(0x5b, shr8p(0xb7, 1))
ASSERT(0x6e, shl8l(0xb7, 1))
ASSERT(0x5b, shr8l(0xb7, 1))
ASSERT(0x6e, shl8e(0xb7, 1))
ASSERT(0x5b, shr8e(0xb7, 1))
ASSERT(0xdc, shl8p(0xb7, 2))
ASSERT(0x2d, shr8p(0xb7, 2))
ASSERT(0xdc, shl8l(0xb7, 2))
ASSERT(0x2d, shr8l(0xb7, 2))
ASSERT(0xdc, shl8e(0xb7, 2))
ASSERT(0x2d, shr8e(0xb7, 2))
ASSERT(0xb8, shl8p(0xb7, 3))
ASSERT(0x16, shr8p(0xb7, 3))
ASSERT(0xb8, shl8l(0xb7, 3))
ASSERT(0x16, shr8l(0xb7, 3))
ASSERT(0xb8, shl8e(0xb7, 3))
ASSERT(0x16, shr8e(0xb7, 3))
ASSERT(0x70, shl8p(0xb7, 4))
ASSERT(0xb, shr8p(0xb7, 4))
ASSERT(0x70, shl8l(0xb7, 4))
ASSERT(0xb, shr8l(0xb7, 4))
ASSERT(0x70, shl8e(0xb7, 4))
ASSERT(0xb, shr8e(0xb7, 4))
ASSERT(0xe0, shl8p(0xb7, 5))
ASSERT(0x5, shr8p(0xb7, 5))
ASSERT(0xe0, shl8l(0xb7, 5))
ASSERT(0x5, shr8l(0xb7, 5))
ASSERT(0xe0, shl8e(0xb7, 5))
ASSERT(0x5, shr8e(0xb7, 5))
ASSERT(0xc0, shl8p(0xb7, 6))
ASSERT(0x2, shr8p(0xb7, 6))
ASSERT(0xc0, shl8l(0xb7, 6))
ASSERT(0x2, shr8l(0xb7, 6))
ASSERT(0xc0, shl8e(0xb7, 6))
ASSERT(0x2, shr8e(0xb7, 6))
ASSERT(0x80, shl8p(0xb7, 7))
ASSERT(0x1, shr8p(0xb7, 7))
ASSERT(0x80, shl8l(0xb7, 7))
ASSERT(0x1, shr8l(0xb7, 7))
ASSERT(0x80, shl8e(0xb7, 7))
ASSERT(0x1, shr8e(0xb7, 7))
ASSERT(0x0, shl8p(0xb7, 8))
ASSERT(0x0, shr8p(0xb7, 8))
ASSERT(0x0, shl8l(0xb7, 8))
ASSERT(0x0, shr8l(0xb7, 8))
ASSERT(0x0, shl8e(0xb7, 8))
ASSERT(0x0, shr8e(0xb7, 8))
ASSERT(0x0, shl8p(0xb7, 9))
ASSERT(0x0, shr8p(0xb7, 9))
ASSERT(0x0, shl8l(0xb7, 9))
ASSERT(0x0, shr8l(0xb7, 9))
ASSERT(0x0, shl8e(0xb7, 9))
ASSERT(0x0, shr8e(0xb7, 9))
ASSERT(0x0, shl8p(0xb7, 10))
ASSERT(0x0, shr8p(0xb7, 10))
ASSERT(0x0, shl8l(0xb7, 10))
ASSERT(0x0, shr8l(0xb7, 10))
ASSERT(0x0, shl8e(0xb7, 10))
ASSERT(0x0, shr8e(0xb7, 10))
ASSERT(0x0, shl8p(0xb7, 11))
ASSERT(0x0, shr8p(0xb7, 11))
ASSERT(0x0, shl8l(0xb7, 11))
ASSERT(0x0, shr8l(0xb7, 11))
ASSERT(0x0, shl8e(0xb7, 11))
ASSERT(0x0, shr8e(0xb7, 11))
ASSERT(0x0, shl8p(0xb7, 12))
ASSERT(0x0, shr8p(0xb7, 12))
ASSERT(0x0, shl8l(0xb7, 12))
ASSERT(0x0, shr8l(0xb7, 12))
ASSERT(0x0, shl8e(0xb7, 12))
ASSERT(0x0, shr8e(0xb7, 12))
ASSERT(0x0, shl8p(0xb7, 13))
ASSERT(0x0, shr8p(0xb7, 13))
ASSERT(0x0, shl8l(0xb7, 13))
ASSERT(0x0, shr8l(0xb7, 13))
ASSERT(0x0, shl8e(0xb7, 13))
ASSERT(0x0, shr8e(0xb7, 13))
ASSERT(0x0, shl8p(0xb7, 14))
ASSERT(0x0, shr8p(0xb7, 14))
ASSERT(0x0, shl8l(0xb7, 14))
ASSERT(0x0, shr8l(0xb7, 14))
ASSERT(0x0, shl8e(0xb7, 14))
ASSERT(0x0, shr8e(0xb7, 14))
ASSERT(0x0, shl8p(0xb7, 15))
ASSERT(0x0, shr8p(0xb7, 15))
ASSERT(0x0, shl8l(0xb7, 15))
ASSERT(0x0, shr8l(0xb7, 15))
ASSERT(0x0, shl8e(0xb7, 15))
ASSERT(0x0, shr8e(0xb7, 15))
ASSERT(0xc3, (gn = 0, shl8g(0xC3)))
ASSERT(0xc3, (gn = 0, shr8g(0xC3)))
ASSERT(0x96, (g8 = 0x96, shl8ptr(&g8, 0)))
ASSERT(0x96, (g8 = 0x96, shr8ptr(&g8, 0)))
ASSERT(0x86, (gn = 1, shl8g(0xC3)))
ASSERT(0x61, (gn = 1, shr8g(0xC3)))
ASSERT(0x2c, (g8 = 0x96, shl8ptr(&g8, 1)))
ASSERT(0x4b, (g8 = 0x96, shr8ptr(&g8, 1)))
ASSERT(0x60, (gn = 5, shl8g(0xC3)))
ASSERT(0x6, (gn = 5, shr8g(0xC3)))
ASSERT(0xc0, (g8 = 0x96, shl8ptr(&g8, 5)))
ASSERT(0x4, (g8 = 0x96, shr8ptr(&g8, 5)))
ASSERT(0x0, (gn = 8, shl8g(0xC3)))
ASSERT(0x0, (gn = 8, shr8g(0xC3)))
ASSERT(0x0, (g8 = 0x96, shl8ptr(&g8, 8)))
ASSERT(0x0, (g8 = 0x96, shr8ptr(&g8, 8)))
ASSERT(0x0, (gn = 12, shl8g(0xC3)))
ASSERT(0x0, (gn = 12, shr8g(0xC3)))
ASSERT(0x0, (g8 = 0x96, shl8ptr(&g8, 12)))
ASSERT(0x0, (g8 = 0x96, shr8ptr(&g8, 12)))
ASSERT(0x5a, com8(0xA5))
ASSERT(0xb5c3, shl16k0(0xb5c3))
ASSERT(0xb5c3, shr16k0(0xb5c3))
ASSERT(0xb5c3, shl16v0(0xb5c3))
ASSERT(0x6b86, shl16k1(0xb5c3))
ASSERT(0x5ae1, shr16k1(0xb5c3))
ASSERT(0x6b86, shl16v1(0xb5c3))
ASSERT(0xae18, shl16k3(0xb5c3))
ASSERT(0x16b8, shr16k3(0xb5c3))
ASSERT(0xae18, shl16v3(0xb5c3))
ASSERT(0xe180, shl16k7(0xb5c3))
ASSERT(0x16b, shr16k7(0xb5c3))
ASSERT(0xe180, shl16v7(0xb5c3))
ASSERT(0xc300, shl16k8(0xb5c3))
ASSERT(0xb5, shr16k8(0xb5c3))
ASSERT(0xc300, shl16v8(0xb5c3))
ASSERT(0x8600, shl16k9(0xb5c3))
ASSERT(0x5a, shr16k9(0xb5c3))
ASSERT(0x8600, shl16v9(0xb5c3))
ASSERT(0x8000, shl16k15(0xb5c3))
ASSERT(0x1, shr16k15(0xb5c3))
ASSERT(0x8000, shl16v15(0xb5c3))
ASSERT(0x8e71, shl16l(0x8e71, 0))
ASSERT(0x8e71, shr16l(0x8e71, 0))
ASSERT(0x8e71, shl16e(0x8e71, 0))
ASSERT(0x8e71, (gn = 0, shl16g(0x8e71)))
ASSERT(0x1, pow2(0))
ASSERT(0x1ce2, shl16l(0x8e71, 1))
ASSERT(0x4738, shr16l(0x8e71, 1))
ASSERT(0x1ce2, shl16e(0x8e71, 1))
ASSERT(0x1ce2, (gn = 1, shl16g(0x8e71)))
ASSERT(0x2, pow2(1))
ASSERT(0xe710, shl16l(0x8e71, 4))
ASSERT(0x8e7, shr16l(0x8e71, 4))
ASSERT(0xe710, shl16e(0x8e71, 4))
ASSERT(0xe710, (gn = 4, shl16g(0x8e71)))
ASSERT(0x10, pow2(4))
ASSERT(0x7100, shl16l(0x8e71, 8))
ASSERT(0x8e, shr16l(0x8e71, 8))
ASSERT(0x7100, shl16e(0x8e71, 8))
ASSERT(0x7100, (gn = 8, shl16g(0x8e71)))
ASSERT(0x100, pow2(8))
ASSERT(0xe200, shl16l(0x8e71, 9))
ASSERT(0x47, shr16l(0x8e71, 9))
ASSERT(0xe200, shl16e(0x8e71, 9))
ASSERT(0xe200, (gn = 9, shl16g(0x8e71)))
ASSERT(0x200, pow2(9))
ASSERT(0x8000, shl16l(0x8e71, 15))
ASSERT(0x1, shr16l(0x8e71, 15))
ASSERT(0x8000, shl16e(0x8e71, 15))
ASSERT(0x8000, (gn = 15, shl16g(0x8e71)))
ASSERT(0x8000, pow2(15))
ASSERT(0x4a3c, com16(0xB5C3))
ASSERT(0x3c, com16lo(0xB5C3))
ASSERT(0xc38e71, shl24l(0xc38e71, 0))
ASSERT(0xc38e71, shr24l(0xc38e71, 0))
ASSERT(0xc38e71, shl24e(0xc38e71, 0))
ASSERT(0xc38e71, shr24e(0xc38e71, 0))
ASSERT(0x871ce2, shl24l(0xc38e71, 1))
ASSERT(0x61c738, shr24l(0xc38e71, 1))
ASSERT(0x871ce2, shl24e(0xc38e71, 1))
ASSERT(0x61c738, shr24e(0xc38e71, 1))
ASSERT(0xc73880, shl24l(0xc38e71, 7))
ASSERT(0x1871c, shr24l(0xc38e71, 7))
ASSERT(0xc73880, shl24e(0xc38e71, 7))
ASSERT(0x1871c, shr24e(0xc38e71, 7))
ASSERT(0x8e7100, shl24l(0xc38e71, 8))
ASSERT(0xc38e, shr24l(0xc38e71, 8))
ASSERT(0x8e7100, shl24e(0xc38e71, 8))
ASSERT(0xc38e, shr24e(0xc38e71, 8))
ASSERT(0xce2000, shl24l(0xc38e71, 13))
ASSERT(0x61c, shr24l(0xc38e71, 13))
ASSERT(0xce2000, shl24e(0xc38e71, 13))
ASSERT(0x61c, shr24e(0xc38e71, 13))
ASSERT(0x800000, shl24l(0xc38e71, 23))
ASSERT(0x1, shr24l(0xc38e71, 23))
ASSERT(0x800000, shl24e(0xc38e71, 23))
ASSERT(0x1, shr24e(0xc38e71, 23))
ASSERT(0x3c718e, com24(0xc38e71))
ASSERT(0xc38e71, shl24k0(0xc38e71))
ASSERT(0xc38e71, shr24k0(0xc38e71))
ASSERT(0x871ce2, shl24k1(0xc38e71))
ASSERT(0x61c738, shr24k1(0xc38e71))
ASSERT(0xc73880, shl24k7(0xc38e71))
ASSERT(0x1871c, shr24k7(0xc38e71))
ASSERT(0x8e7100, shl24k8(0xc38e71))
ASSERT(0xc38e, shr24k8(0xc38e71))
ASSERT(0x710000, shl24k16(0xc38e71))
ASSERT(0xc3, shr24k16(0xc38e71))
ASSERT(0x800000, shl24k23(0xc38e71))
ASSERT(0x1, shr24k23(0xc38e71))
ASSERT(0xc38e71a5, shl32l(0xc38e71a5, 0))
ASSERT(0xc38e71a5, shr32l(0xc38e71a5, 0))
ASSERT(0xc38e71a5, shl32e(0xc38e71a5, 0))
ASSERT(0xc38e71a5, shr32e(0xc38e71a5, 0))
ASSERT(0x871ce34a, shl32l(0xc38e71a5, 1))
ASSERT(0x61c738d2, shr32l(0xc38e71a5, 1))
ASSERT(0x871ce34a, shl32e(0xc38e71a5, 1))
ASSERT(0x61c738d2, shr32e(0xc38e71a5, 1))
ASSERT(0xc738d280, shl32l(0xc38e71a5, 7))
ASSERT(0x1871ce3, shr32l(0xc38e71a5, 7))
ASSERT(0xc738d280, shl32e(0xc38e71a5, 7))
ASSERT(0x1871ce3, shr32e(0xc38e71a5, 7))
ASSERT(0x8e71a500, shl32l(0xc38e71a5, 8))
ASSERT(0xc38e71, shr32l(0xc38e71a5, 8))
ASSERT(0x8e71a500, shl32e(0xc38e71a5, 8))
ASSERT(0xc38e71, shr32e(0xc38e71a5, 8))
ASSERT(0xce34a000, shl32l(0xc38e71a5, 13))
ASSERT(0x61c73, shr32l(0xc38e71a5, 13))
ASSERT(0xce34a000, shl32e(0xc38e71a5, 13))
ASSERT(0x61c73, shr32e(0xc38e71a5, 13))
ASSERT(0x80000000, shl32l(0xc38e71a5, 31))
ASSERT(0x1, shr32l(0xc38e71a5, 31))
ASSERT(0x80000000, shl32e(0xc38e71a5, 31))
ASSERT(0x1, shr32e(0xc38e71a5, 31))
ASSERT(0x3c718e5a, com32(0xc38e71a5))
ASSERT(0xc38e71a5, shl32k0(0xc38e71a5))
ASSERT(0xc38e71a5, shr32k0(0xc38e71a5))
ASSERT(0x871ce34a, shl32k1(0xc38e71a5))
ASSERT(0x61c738d2, shr32k1(0xc38e71a5))
ASSERT(0xc738d280, shl32k7(0xc38e71a5))
ASSERT(0x1871ce3, shr32k7(0xc38e71a5))
ASSERT(0x8e71a500, shl32k8(0xc38e71a5))
ASSERT(0xc38e71, shr32k8(0xc38e71a5))
ASSERT(0x71a50000, shl32k16(0xc38e71a5))
ASSERT(0xc38e, shr32k16(0xc38e71a5))
ASSERT(0x80000000, shl32k31(0xc38e71a5))
ASSERT(0x1, shr32k31(0xc38e71a5))
ASSERT(0xc38e71a5, (g32 = 0xc38e71a5, shl32ptr(&g32, 0)))
ASSERT(0xc38e71a5, (g32 = 0xc38e71a5, shr32ptr(&g32, 0)))
ASSERT(0x871ce34a, (g32 = 0xc38e71a5, shl32ptr(&g32, 1)))
ASSERT(0x61c738d2, (g32 = 0xc38e71a5, shr32ptr(&g32, 1)))
ASSERT(0x1ce34a00, (g32 = 0xc38e71a5, shl32ptr(&g32, 9)))
ASSERT(0x61c738, (g32 = 0xc38e71a5, shr32ptr(&g32, 9)))
ASSERT(0x80000000, (g32 = 0xc38e71a5, shl32ptr(&g32, 31)))
ASSERT(0x1, (g32 = 0xc38e71a5, shr32ptr(&g32, 31)))
