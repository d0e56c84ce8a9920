/* Single-bit tests of frame bytes: a parameter below the frame base, the
   byte at frame offset 0 and a local above it; a mask of two bits is not a
   single-bit test. */
unsigned char g;
unsigned char bit2(unsigned char v) { if (v & 4) return 1; return 0; }
unsigned char bit7_clear(unsigned char v) { if (!(v & 0x80)) return 1; return 0; }
unsigned char two_bits(unsigned char v) { if (v & 0x81) return 1; return 0; }
unsigned char at_zero(void) { unsigned char a; a = g; if (a & 1) return 1; return 0; }
unsigned char at_zero_clear(void) { unsigned char a; a = g; if (!(a & 0x40)) return 1; return 0; }
unsigned char local_bit(unsigned char v) { unsigned char a, b; a = v; b = a; if (b & 0x10) return 1; return 0; }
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
