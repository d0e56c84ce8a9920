/* Single-bit tests of frame bytes: a parameter below the frame base, the
   byte at frame offset 0 and a local above it; a mask of two bits is not a
   single-bit test. */
unsigned char g;
/* A value with bit 2 set takes the first return whatever the other bits hold: 0xFF gives 1, and
   0xFB, all bits but that one, gives 0. */
unsigned char bit2(unsigned char v) { if (v & 4) return 1; return 0; }
unsigned char bit7_clear(unsigned char v) { if (!(v & 0x80)) return 1; return 0; }
/* 0x81 covers bits 7 and 0, and either is enough: 0x01 and 0x80 both give 1, while 0x7E, with just
   the six bits between, gives 0. Testing only one of the two bits would miss the other input. */
unsigned char two_bits(unsigned char v) { if (v & 0x81) return 1; return 0; }
/* The value comes in through g, not a parameter, so a is the only local and takes frame offset 0. */
unsigned char at_zero(void) { unsigned char a; a = g; if (a & 1) return 1; return 0; }
unsigned char at_zero_clear(void) { unsigned char a; a = g; if (!(a & 0x40)) return 1; return 0; }
/* a takes the first frame byte, so b, the one tested, lies above it. Dropping a would move the
   test to offset 0. */
unsigned char local_bit(unsigned char v) { unsigned char a, b; a = v; b = a; if (b & 0x10) return 1; return 0; }
/* Where g is the input, the comma operator finishes the store to g before the call reads it, and
   the value of the call is what gets compared. 0xBF is all bits but bit 6, so at_zero_clear gives
   1. */
ASSERT(1, bit2(4))
ASSERT(1, bit2(0xFF))
ASSERT(0, bit2(0xFB))
ASSERT(1, bit7_clear(0x7F))
ASSERT(0, bit7_clear(0x80))
ASSERT(1, two_bits(0x01))
ASSERT(1, two_bits(0x80))
ASSERT(0, two_bits(0x7E))
ASSERT(1, (g = 3, at_zero()))
ASSERT(0, (g = 2, at_zero()))
ASSERT(1, (g = 0xBF, at_zero_clear()))
ASSERT(0, (g = 0x40, at_zero_clear()))
ASSERT(1, local_bit(0x10))
ASSERT(0, local_bit(0xEF))

/* Every bit of a frame byte, at offset 0 and above it, set and clear. */
unsigned char bz0(unsigned char v) { unsigned char a; a = v; if (a & 0x1) return 1; return 0; }
unsigned char nz0(unsigned char v) { unsigned char a; a = v; if (!(a & 0x1)) return 1; return 0; }
/* b is tested rather than a, which puts the tested byte above offset 0; the copy gives both the
   same value, so the answer has to match bz0. */
unsigned char bo0(unsigned char v) { unsigned char a, b; a = v; b = a; if (b & 0x1) return 1; return 0; }
/* The clear test on the byte above offset 0. The four functions for bit 0 form the pattern that
   repeats for bits 1 to 7, with the mask doubled each time. */
unsigned char no0(unsigned char v) { unsigned char a, b; a = v; b = a; if (!(b & 0x1)) return 1; return 0; }
unsigned char bz1(unsigned char v) { unsigned char a; a = v; if (a & 0x2) return 1; return 0; }
unsigned char nz1(unsigned char v) { unsigned char a; a = v; if (!(a & 0x2)) return 1; return 0; }
unsigned char bo1(unsigned char v) { unsigned char a, b; a = v; b = a; if (b & 0x2) return 1; return 0; }
unsigned char no1(unsigned char v) { unsigned char a, b; a = v; b = a; if (!(b & 0x2)) return 1; return 0; }
unsigned char bz2(unsigned char v) { unsigned char a; a = v; if (a & 0x4) return 1; return 0; }
unsigned char nz2(unsigned char v) { unsigned char a; a = v; if (!(a & 0x4)) return 1; return 0; }
unsigned char bo2(unsigned char v) { unsigned char a, b; a = v; b = a; if (b & 0x4) return 1; return 0; }
unsigned char no2(unsigned char v) { unsigned char a, b; a = v; b = a; if (!(b & 0x4)) return 1; return 0; }
unsigned char bz3(unsigned char v) { unsigned char a; a = v; if (a & 0x8) return 1; return 0; }
unsigned char nz3(unsigned char v) { unsigned char a; a = v; if (!(a & 0x8)) return 1; return 0; }
unsigned char bo3(unsigned char v) { unsigned char a, b; a = v; b = a; if (b & 0x8) return 1; return 0; }
unsigned char no3(unsigned char v) { unsigned char a, b; a = v; b = a; if (!(b & 0x8)) return 1; return 0; }
unsigned char bz4(unsigned char v) { unsigned char a; a = v; if (a & 0x10) return 1; return 0; }
unsigned char nz4(unsigned char v) { unsigned char a; a = v; if (!(a & 0x10)) return 1; return 0; }
unsigned char bo4(unsigned char v) { unsigned char a, b; a = v; b = a; if (b & 0x10) return 1; return 0; }
unsigned char no4(unsigned char v) { unsigned char a, b; a = v; b = a; if (!(b & 0x10)) return 1; return 0; }
unsigned char bz5(unsigned char v) { unsigned char a; a = v; if (a & 0x20) return 1; return 0; }
unsigned char nz5(unsigned char v) { unsigned char a; a = v; if (!(a & 0x20)) return 1; return 0; }
unsigned char bo5(unsigned char v) { unsigned char a, b; a = v; b = a; if (b & 0x20) return 1; return 0; }
unsigned char no5(unsigned char v) { unsigned char a, b; a = v; b = a; if (!(b & 0x20)) return 1; return 0; }
unsigned char bz6(unsigned char v) { unsigned char a; a = v; if (a & 0x40) return 1; return 0; }
unsigned char nz6(unsigned char v) { unsigned char a; a = v; if (!(a & 0x40)) return 1; return 0; }
unsigned char bo6(unsigned char v) { unsigned char a, b; a = v; b = a; if (b & 0x40) return 1; return 0; }
unsigned char no6(unsigned char v) { unsigned char a, b; a = v; b = a; if (!(b & 0x40)) return 1; return 0; }
/* v is unsigned, so a & 0x80 is either 128 or 0, with no sign involved; 0x7f has the seven lower
   bits set and still gives 0. */
unsigned char bz7(unsigned char v) { unsigned char a; a = v; if (a & 0x80) return 1; return 0; }
unsigned char nz7(unsigned char v) { unsigned char a; a = v; if (!(a & 0x80)) return 1; return 0; }
unsigned char bo7(unsigned char v) { unsigned char a, b; a = v; b = a; if (b & 0x80) return 1; return 0; }
unsigned char no7(unsigned char v) { unsigned char a, b; a = v; b = a; if (!(b & 0x80)) return 1; return 0; }
/* Each function gets its own bit alone and then all the others without it, such as 0x10 and 0xef
   for bit 4. The second input catches a test of a wrong bit, since any other bit would read as
   set. */
ASSERT(1, bz0(0x1))
ASSERT(0, bz0(0xfe))
ASSERT(1, bo0(0x1))
ASSERT(0, bo0(0xfe))
ASSERT(0, nz0(0x1))
ASSERT(1, nz0(0xfe))
ASSERT(0, no0(0x1))
ASSERT(1, no0(0xfe))
ASSERT(1, bz1(0x2))
ASSERT(0, bz1(0xfd))
ASSERT(1, bo1(0x2))
ASSERT(0, bo1(0xfd))
ASSERT(0, nz1(0x2))
ASSERT(1, nz1(0xfd))
ASSERT(0, no1(0x2))
ASSERT(1, no1(0xfd))
ASSERT(1, bz2(0x4))
ASSERT(0, bz2(0xfb))
ASSERT(1, bo2(0x4))
ASSERT(0, bo2(0xfb))
ASSERT(0, nz2(0x4))
ASSERT(1, nz2(0xfb))
ASSERT(0, no2(0x4))
ASSERT(1, no2(0xfb))
ASSERT(1, bz3(0x8))
ASSERT(0, bz3(0xf7))
ASSERT(1, bo3(0x8))
ASSERT(0, bo3(0xf7))
ASSERT(0, nz3(0x8))
ASSERT(1, nz3(0xf7))
ASSERT(0, no3(0x8))
ASSERT(1, no3(0xf7))
ASSERT(1, bz4(0x10))
ASSERT(0, bz4(0xef))
ASSERT(1, bo4(0x10))
ASSERT(0, bo4(0xef))
ASSERT(0, nz4(0x10))
ASSERT(1, nz4(0xef))
ASSERT(0, no4(0x10))
ASSERT(1, no4(0xef))
ASSERT(1, bz5(0x20))
ASSERT(0, bz5(0xdf))
ASSERT(1, bo5(0x20))
ASSERT(0, bo5(0xdf))
ASSERT(0, nz5(0x20))
ASSERT(1, nz5(0xdf))
ASSERT(0, no5(0x20))
ASSERT(1, no5(0xdf))
ASSERT(1, bz6(0x40))
ASSERT(0, bz6(0xbf))
ASSERT(1, bo6(0x40))
ASSERT(0, bo6(0xbf))
ASSERT(0, nz6(0x40))
ASSERT(1, nz6(0xbf))
ASSERT(0, no6(0x40))
ASSERT(1, no6(0xbf))
ASSERT(1, bz7(0x80))
ASSERT(0, bz7(0x7f))
ASSERT(1, bo7(0x80))
ASSERT(0, bo7(0x7f))
ASSERT(0, nz7(0x80))
ASSERT(1, nz7(0x7f))
ASSERT(0, no7(0x80))
ASSERT(1, no7(0x7f))
