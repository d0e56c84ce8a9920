/* Bit-fields of 1 to 8 bits in structures in the stack frame, at frame
   offset 0 and above it: constants and computed values stored, read back
   (signed fields sign-extended), the value of the assignment, and
   post-increments and post-decrements whose old value is used. */
struct flags { unsigned char lo : 3; unsigned char one : 1; signed char s : 3; unsigned char top : 1; };
struct wide8 { unsigned char pad; unsigned char all : 8; };
/* Second result of the functions that follow: a neighbour field, or the value from before ++ or
   --. A later call may replace it, so it is asserted right after the call that set it. */
unsigned char g;

unsigned char store_read(unsigned char v) { struct flags f; f.lo = 5; f.one = 1; f.s = 3; f.top = 0; g = f.one; return f.lo; }
/* 5 is binary 101 and its top bit is the sign of the three-bit field, so it reads back as 5 - 8 =
   -3. */
signed char signed_const(void) { struct flags f; f.s = 5; return f.s; }
/* The value of the assignment is what the field holds afterwards: 13 is binary 1101, and the low
   three bits leave 5. */
unsigned char assign_value(void) { struct flags f; return f.lo = 13; }
signed char assign_value_signed(void) { struct flags f; return f.s = 5; }
unsigned char one_value(void) { struct flags f; return f.one = 3; }
/* top is set before lo takes v and read after it, so g shows whether the store into lo left bit 7
   alone. */
unsigned char store_w(unsigned char v) { struct flags f; f.lo = 0; f.one = 0; f.s = 0; f.top = 1; f.lo = v; g = f.top; return f.lo; }
unsigned char post_inc(unsigned char v) { struct flags f; f.lo = v; g = f.lo++; return f.lo; }
unsigned char post_dec(unsigned char v) { struct flags f; f.lo = v; g = f.lo--; return f.lo; }
/* 3 + 1 is binary 100, which the signed field reads as -4. old keeps the sign, and g takes it as
   an unsigned byte, so -1 is seen as 255. */
signed char post_inc_signed(signed char v) { struct flags f; signed char old; f.s = v; old = f.s++; g = old; return f.s; }
unsigned char eight(unsigned char v) { struct wide8 w; w.all = 0xA5; g = w.all; w.all = v; return w.all; }

ASSERT(5, store_read(0))
ASSERT(1, g)
ASSERT(-3, signed_const())
ASSERT(5, assign_value())
ASSERT(-3, assign_value_signed())
ASSERT(1, one_value())
ASSERT(6, store_w(6))
ASSERT(1, g)
ASSERT(0, post_inc(7))
ASSERT(7, g)
ASSERT(4, post_inc(3))
ASSERT(3, g)
ASSERT(7, post_dec(0))
ASSERT(0, g)
ASSERT(0, post_inc_signed(-1))
ASSERT(255, g)
ASSERT(-4, post_inc_signed(3))
ASSERT(3, g)
ASSERT(0x3C, eight(0x3C))
ASSERT(0xA5, g)

/* The same fields at a frame offset other than 0: the byte is reached
   through PLUSW2. */
unsigned char at_offset(unsigned char v) { unsigned char a, b; struct flags f; a = v; f.lo = 5; f.one = 1; f.s = 3; f.top = 0; b = f.one; g = b; f.lo = a; return f.lo; }
signed char at_offset_signed(void) { unsigned char a, b; struct flags f; a = 1; b = a; return f.s = 6; }
unsigned char at_offset_one(void) { unsigned char a, b; struct flags f; a = 1; b = a; f.one = 0; f.top = 1; return f.top; }
unsigned char at_offset_inc(unsigned char v) { unsigned char a, b; struct flags f; a = 1; b = a; f.lo = v; g = f.lo++; return f.lo; }
ASSERT(6, at_offset(6))
ASSERT(1, g)
ASSERT(-2, at_offset_signed())
ASSERT(1, at_offset_one())
ASSERT(0, at_offset_inc(7))
ASSERT(7, g)

/* Bit-fields of call results (a 1-byte and a 4-byte structure), prefix
   ++ and -- with the value used, compound assignments and tests of frame
   fields. */
struct b1 { unsigned char lo : 3; unsigned char f : 4; unsigned char t : 1; };
struct b4 { unsigned char a, b; unsigned char lo : 2; unsigned char f : 5; unsigned char t : 1; unsigned char d; };
struct b1 mk1(unsigned char v) { struct b1 s; s.lo = 7; s.f = v; s.t = 1; return s; }
struct b4 mk4(unsigned char v) { struct b4 s; s.a = 1; s.b = 2; s.lo = 3; s.f = v; s.t = 0; s.d = 4; return s; }
/* The field is read straight from the returned structure, with no named variable in between. */
unsigned char c1(unsigned char v) { return mk1(v).f; }
unsigned char c4(unsigned char v) { return mk4(v).f; }
unsigned char c4lo(unsigned char v) { return mk4(v).lo; }
/* The value used is the field after the wrap, not v + 1: 15 gives 0 rather than 16. */
unsigned char pre(unsigned char v) { struct b1 s; s.lo = 0; s.t = 1; s.f = v; return ++s.f; }
unsigned char pred(unsigned char v) { unsigned char pad; struct b1 s; pad = 0; s.lo = 0; s.t = 1; s.f = v; return --s.f + pad; }
/* lo and t are part of the sum to show that the update of f left them alone. For v at 9 it is 12 *
   16 + 5 + 128 = 325, and the unsigned char return keeps 325 - 256 = 0x45. For 15, f is cut from
   18 to 2, and 32 + 5 + 128 = 0xA5. */
unsigned char add3(unsigned char v) { struct b1 s; s.lo = 5; s.t = 1; s.f = v; s.f += 3; return s.f * 16 + s.lo + s.t * 128; }
unsigned char or8(unsigned char v) { unsigned char pad; struct b1 s; pad = 0; s.lo = 5; s.t = 0; s.f = v; s.f |= 8; return s.f * 16 + s.lo + s.t * 128 + pad; }
unsigned char shl(unsigned char v) { struct b1 s; s.lo = 5; s.t = 0; s.f = v; s.f <<= 1; return s.f; }
/* The test sees the four stored bits, not v, so 16 counts as zero. */
unsigned char test_if(unsigned char v) { struct b1 s; s.lo = 0; s.t = 0; s.f = v; if (s.f) return 1; return 0; }
unsigned char test_t(unsigned char v) { unsigned char pad; struct b1 s; pad = 0; s.lo = 0; s.f = 0; s.t = v; if (s.t) return 1 + pad; return 0; }
ASSERT(9, c1(9))
ASSERT(25, c4(25))
ASSERT(3, c4lo(25))
ASSERT(10, pre(9))
ASSERT(0, pre(15))
ASSERT(8, pred(9))
ASSERT(15, pred(0))
ASSERT(0x45, add3(9))
ASSERT(0xA5, add3(15))
ASSERT(149, or8(1))
ASSERT(14, shl(7))
ASSERT(0, shl(8))
ASSERT(1, test_if(4))
ASSERT(0, test_if(16))
ASSERT(1, test_t(1))
ASSERT(0, test_t(2))
