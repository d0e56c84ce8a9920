/* Bit-fields of every width from 7 to 8 bits in structures in the stack
   frame, at the low and the high end of their byte and between neighbours,
   in a structure at frame offset 0 and in one above it, unsigned and
   signed: a computed value and a constant stored and read back (cut to the
   field, sign-extended), the neighbours left alone, the value of the
   assignment, and ++/-- whose old value is used. */
unsigned char gl, gh;
/* Old value of f from the ++ and -- functions. It is signed, so an 8-bit unsigned field of 255
   arrives here as -1; the assertions cast it to unsigned char to get 255 back, which lets one
   formula serve signed and unsigned fields alike. */
signed char gold;
/* f fills bits 0 to 6 and hi bit 7 of the same byte. A store to f has to merge with hi and a read
   has to mask hi out: with f at 90 and hi at 1 the byte is 0xDA, and 0xDA & 0x7F gives 90. */
struct b1 { unsigned char f : 7; unsigned char hi : 1; };
/* hi is set first (0xFF cut to one bit is 1) and read into gh only after f is stored, so a store
   of f that cleared bit 7 would show as gh 0. There is no field below f, hence the fixed 0 in gl.
   s is the only local, which puts it at frame offset 0. */
unsigned char stb1z(unsigned char v) { struct b1 s; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
/* The constant form of stb1z. 90 is binary 1011010 and fits in seven bits, so it comes back
   unchanged. */
unsigned char skb1z(void) { struct b1 s; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
/* Returns the value of the assignment expression, which in C is the field's value after the store,
   not a plain copy of v. gl, gh and gold keep what an earlier call left in them. */
unsigned char avb1z(unsigned char v) { struct b1 s; s.hi = 0xFF; return s.f = v; }
/* The increment must wrap inside seven bits. With v at 127 and hi at 1 the byte is 0xFF; adding 1
   to the whole byte would also clear hi, whereas the expected result is f 0, gold 127 and gh 1. */
unsigned char pib1z(unsigned char v) { struct b1 s; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* A decrement of 0 wraps to 127 and the borrow must stop below bit 7: the byte goes from 0x80 to
   0xFF, not to 0x7F. gold receives the 0 from before the step. */
unsigned char pdb1z(unsigned char v) { struct b1 s; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* pad is declared ahead of s to take frame byte 0, so the steps of stb1z run on a structure above
   offset 0. Without pad this would only repeat stb1z. */
unsigned char stb1o(unsigned char v) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
unsigned char skb1o(void) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
unsigned char avb1o(unsigned char v) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; return s.f = v; }
unsigned char pib1o(unsigned char v) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
unsigned char pdb1o(unsigned char v) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* Same layout as b1, but bit 6 is now the sign of f, so values run from -64 to 63. Bit 7 belongs
   to hi and must not be taken for the sign: with f at 0 and hi at 1 the byte is 0x80, which read
   whole as a signed char would be -128. */
struct b2 { signed char f : 7; unsigned char hi : 1; };
/* A v above 63 does not fit the signed field and is expected to keep its low seven bits: 64
   returns as -64, 90 as 90 - 128 = -38 and 127 as -1. */
signed char stb2z(unsigned char v) { struct b2 s; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
signed char skb2z(void) { struct b2 s; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
/* The result is the sign-extended field, so passing 127 yields -1; handing back v itself would
   yield 127. */
signed char avb2z(unsigned char v) { struct b2 s; s.hi = 0xFF; return s.f = v; }
signed char pib2z(unsigned char v) { struct b2 s; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* v at 64 is stored as -64, the lowest value; one less is -65, whose low seven bits read as 63.
   The packed result is 63 * 256 + 192 = 16320, 192 being -64 as an unsigned byte. */
signed char pdb2z(unsigned char v) { struct b2 s; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
signed char stb2o(unsigned char v) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
signed char skb2o(void) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
signed char avb2o(unsigned char v) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; return s.f = v; }
signed char pib2o(unsigned char v) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
signed char pdb2o(unsigned char v) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* Here f sits in bits 1 to 7 above lo, so a store shifts left by one and a read shifts right. f at
   90 with lo at 1 makes the byte 90 * 2 + 1 = 181, or 0xB5. */
struct b3 { unsigned char lo : 1; unsigned char f : 7; };
/* lo is the neighbour now, so its value goes to gl and gh is the fixed 0. The check value gl * 256
   + gh is therefore 256 here, against 1 for b1 and b2. */
unsigned char stb3z(unsigned char v) { struct b3 s; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
unsigned char skb3z(void) { struct b3 s; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
unsigned char avb3z(unsigned char v) { struct b3 s; s.lo = 0xFF; return s.f = v; }
/* One step of f is a step of 2 in the byte. From 127 with lo at 1, 0xFF + 2 leaves 0x01 in eight
   bits: f wraps to 0, lo stays 1, and the carry falls off the top of the byte. */
unsigned char pib3z(unsigned char v) { struct b3 s; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
unsigned char pdb3z(unsigned char v) { struct b3 s; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
unsigned char stb3o(unsigned char v) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
unsigned char skb3o(void) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
unsigned char avb3o(unsigned char v) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; return s.f = v; }
unsigned char pib3o(unsigned char v) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
unsigned char pdb3o(unsigned char v) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
/* The sign of f is bit 7 of the byte itself, so a read can sign-extend with an arithmetic shift
   right by one: 0xB5 is -75 as a signed byte, and shifting gives -38, the seven-bit reading of 90.
   A shift that fills with 0 would give 90. */
struct b4 { unsigned char lo : 1; signed char f : 7; };
signed char stb4z(unsigned char v) { struct b4 s; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
signed char skb4z(void) { struct b4 s; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
signed char avb4z(unsigned char v) { struct b4 s; s.lo = 0xFF; return s.f = v; }
signed char pib4z(unsigned char v) { struct b4 s; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
signed char pdb4z(unsigned char v) { struct b4 s; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
signed char stb4o(unsigned char v) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
signed char skb4o(void) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
signed char avb4o(unsigned char v) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; return s.f = v; }
signed char pib4o(unsigned char v) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
signed char pdb4o(unsigned char v) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
/* f covers the whole byte, so there is no neighbour to keep and nothing to mask or shift. */
struct b5 { unsigned char f : 8; };
/* With no neighbours, both gl and gh are set to 0, which clears what earlier calls left there and
   lets the assertions use the same formula as for the other structures. */
unsigned char stb5z(unsigned char v) { struct b5 s; s.f = v; gl = 0; gh = 0; return s.f; }
unsigned char skb5z(void) { struct b5 s; s.f = 90; gl = 0; gh = 0; return s.f; }
unsigned char avb5z(unsigned char v) { struct b5 s; return s.f = v; }
/* Wraps at 256, so 255 becomes 0. With v at 128 gold holds -128, the cast in the assertion turns
   it back into 128, and the packed result is 129 * 256 + 128 = 33152. */
unsigned char pib5z(unsigned char v) { struct b5 s; s.f = v; gold = s.f++; gl = 0; gh = 0; return s.f; }
/* 0 steps down to 255, and the packed 255 * 256 = 65280 is past the range of a 16-bit signed int;
   the L in 256L keeps the arithmetic in long. */
unsigned char pdb5z(unsigned char v) { struct b5 s; s.f = v; gold = s.f--; gl = 0; gh = 0; return s.f; }
unsigned char stb5o(unsigned char v) { unsigned char pad; struct b5 s; pad = 1; s.f = v; gl = 0; gh = 0; return s.f; }
unsigned char skb5o(void) { unsigned char pad; struct b5 s; pad = 1; s.f = 90; gl = 0; gh = 0; return s.f; }
unsigned char avb5o(unsigned char v) { unsigned char pad; struct b5 s; pad = 1; return s.f = v; }
unsigned char pib5o(unsigned char v) { unsigned char pad; struct b5 s; pad = 1; s.f = v; gold = s.f++; gl = 0; gh = 0; return s.f; }
unsigned char pdb5o(unsigned char v) { unsigned char pad; struct b5 s; pad = 1; s.f = v; gold = s.f--; gl = 0; gh = 0; return s.f; }
/* Behaves as a plain signed char: inputs of 128 and up read back as v - 256, so 128 gives -128 and
   255 gives -1. */
struct b6 { signed char f : 8; };
signed char stb6z(unsigned char v) { struct b6 s; s.f = v; gl = 0; gh = 0; return s.f; }
signed char skb6z(void) { struct b6 s; s.f = 90; gl = 0; gh = 0; return s.f; }
signed char avb6z(unsigned char v) { struct b6 s; return s.f = v; }
signed char pib6z(unsigned char v) { struct b6 s; s.f = v; gold = s.f++; gl = 0; gh = 0; return s.f; }
/* The lowest value wraps: v at 128 is held as -128, and one less is cut to 127, so the packed
   result is 127 * 256 + 128 = 32640. */
signed char pdb6z(unsigned char v) { struct b6 s; s.f = v; gold = s.f--; gl = 0; gh = 0; return s.f; }
signed char stb6o(unsigned char v) { unsigned char pad; struct b6 s; pad = 1; s.f = v; gl = 0; gh = 0; return s.f; }
signed char skb6o(void) { unsigned char pad; struct b6 s; pad = 1; s.f = 90; gl = 0; gh = 0; return s.f; }
signed char avb6o(unsigned char v) { unsigned char pad; struct b6 s; pad = 1; return s.f = v; }
signed char pib6o(unsigned char v) { unsigned char pad; struct b6 s; pad = 1; s.f = v; gold = s.f++; gl = 0; gh = 0; return s.f; }
signed char pdb6o(unsigned char v) { unsigned char pad; struct b6 s; pad = 1; s.f = v; gold = s.f--; gl = 0; gh = 0; return s.f; }

/* The first argument is the expected value. gl and gh are checked right after the call that set
   them, since later calls overwrite them. The ++ and -- lines pack two results in one number, the
   new field value times 256 plus the old value as an unsigned byte: 65 * 256 + 64 = 16704 for
   pib1z(64). The inputs 0, 64, 90 and 127 give the seven-bit fields zero, the top bit alone, a
   mixed pattern and all ones; 0, 128, 90 and 255 do so for eight bits. */
ASSERT(0, stb1z(0))
ASSERT(1, gl * 256L + gh)
ASSERT(0, avb1z(0))
ASSERT(256, pib1z(0) * 256L + (unsigned char)gold)
ASSERT(32512, pdb1z(0) * 256L + (unsigned char)gold)
ASSERT(64, stb1z(64))
ASSERT(64, avb1z(64))
ASSERT(16704, pib1z(64) * 256L + (unsigned char)gold)
ASSERT(16192, pdb1z(64) * 256L + (unsigned char)gold)
ASSERT(90, stb1z(90))
ASSERT(90, avb1z(90))
ASSERT(23386, pib1z(90) * 256L + (unsigned char)gold)
ASSERT(22874, pdb1z(90) * 256L + (unsigned char)gold)
ASSERT(127, stb1z(127))
ASSERT(127, avb1z(127))
ASSERT(127, pib1z(127) * 256L + (unsigned char)gold)
ASSERT(1, gl * 256L + gh)
ASSERT(32383, pdb1z(127) * 256L + (unsigned char)gold)
ASSERT(90, skb1z())
ASSERT(1, gl * 256L + gh)
ASSERT(0, stb1o(0))
ASSERT(1, gl * 256L + gh)
ASSERT(0, avb1o(0))
ASSERT(256, pib1o(0) * 256L + (unsigned char)gold)
ASSERT(32512, pdb1o(0) * 256L + (unsigned char)gold)
ASSERT(64, stb1o(64))
ASSERT(64, avb1o(64))
ASSERT(16704, pib1o(64) * 256L + (unsigned char)gold)
ASSERT(16192, pdb1o(64) * 256L + (unsigned char)gold)
ASSERT(90, stb1o(90))
ASSERT(90, avb1o(90))
ASSERT(23386, pib1o(90) * 256L + (unsigned char)gold)
ASSERT(22874, pdb1o(90) * 256L + (unsigned char)gold)
ASSERT(127, stb1o(127))
ASSERT(127, avb1o(127))
ASSERT(127, pib1o(127) * 256L + (unsigned char)gold)
ASSERT(1, gl * 256L + gh)
ASSERT(32383, pdb1o(127) * 256L + (unsigned char)gold)
ASSERT(90, skb1o())
ASSERT(1, gl * 256L + gh)
ASSERT(0, stb2z(0))
ASSERT(1, gl * 256L + gh)
ASSERT(0, avb2z(0))
ASSERT(256, pib2z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb2z(0) * 256L + (unsigned char)gold)
ASSERT(-64, stb2z(64))
ASSERT(-64, avb2z(64))
ASSERT(-15936, pib2z(64) * 256L + (unsigned char)gold)
ASSERT(16320, pdb2z(64) * 256L + (unsigned char)gold)
ASSERT(-38, stb2z(90))
ASSERT(-38, avb2z(90))
ASSERT(-9254, pib2z(90) * 256L + (unsigned char)gold)
ASSERT(-9766, pdb2z(90) * 256L + (unsigned char)gold)
ASSERT(-1, stb2z(127))
ASSERT(-1, avb2z(127))
ASSERT(255, pib2z(127) * 256L + (unsigned char)gold)
ASSERT(1, gl * 256L + gh)
ASSERT(-257, pdb2z(127) * 256L + (unsigned char)gold)
ASSERT(-38, skb2z())
ASSERT(1, gl * 256L + gh)
ASSERT(0, stb2o(0))
ASSERT(1, gl * 256L + gh)
ASSERT(0, avb2o(0))
ASSERT(256, pib2o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb2o(0) * 256L + (unsigned char)gold)
ASSERT(-64, stb2o(64))
ASSERT(-64, avb2o(64))
ASSERT(-15936, pib2o(64) * 256L + (unsigned char)gold)
ASSERT(16320, pdb2o(64) * 256L + (unsigned char)gold)
ASSERT(-38, stb2o(90))
ASSERT(-38, avb2o(90))
ASSERT(-9254, pib2o(90) * 256L + (unsigned char)gold)
ASSERT(-9766, pdb2o(90) * 256L + (unsigned char)gold)
ASSERT(-1, stb2o(127))
ASSERT(-1, avb2o(127))
ASSERT(255, pib2o(127) * 256L + (unsigned char)gold)
ASSERT(1, gl * 256L + gh)
ASSERT(-257, pdb2o(127) * 256L + (unsigned char)gold)
ASSERT(-38, skb2o())
ASSERT(1, gl * 256L + gh)
ASSERT(0, stb3z(0))
ASSERT(256, gl * 256L + gh)
ASSERT(0, avb3z(0))
ASSERT(256, pib3z(0) * 256L + (unsigned char)gold)
ASSERT(32512, pdb3z(0) * 256L + (unsigned char)gold)
ASSERT(64, stb3z(64))
ASSERT(64, avb3z(64))
ASSERT(16704, pib3z(64) * 256L + (unsigned char)gold)
ASSERT(16192, pdb3z(64) * 256L + (unsigned char)gold)
ASSERT(90, stb3z(90))
ASSERT(90, avb3z(90))
ASSERT(23386, pib3z(90) * 256L + (unsigned char)gold)
ASSERT(22874, pdb3z(90) * 256L + (unsigned char)gold)
ASSERT(127, stb3z(127))
ASSERT(127, avb3z(127))
ASSERT(127, pib3z(127) * 256L + (unsigned char)gold)
ASSERT(256, gl * 256L + gh)
ASSERT(32383, pdb3z(127) * 256L + (unsigned char)gold)
ASSERT(90, skb3z())
ASSERT(256, gl * 256L + gh)
ASSERT(0, stb3o(0))
ASSERT(256, gl * 256L + gh)
ASSERT(0, avb3o(0))
ASSERT(256, pib3o(0) * 256L + (unsigned char)gold)
ASSERT(32512, pdb3o(0) * 256L + (unsigned char)gold)
ASSERT(64, stb3o(64))
ASSERT(64, avb3o(64))
ASSERT(16704, pib3o(64) * 256L + (unsigned char)gold)
ASSERT(16192, pdb3o(64) * 256L + (unsigned char)gold)
ASSERT(90, stb3o(90))
ASSERT(90, avb3o(90))
ASSERT(23386, pib3o(90) * 256L + (unsigned char)gold)
ASSERT(22874, pdb3o(90) * 256L + (unsigned char)gold)
ASSERT(127, stb3o(127))
ASSERT(127, avb3o(127))
ASSERT(127, pib3o(127) * 256L + (unsigned char)gold)
ASSERT(256, gl * 256L + gh)
ASSERT(32383, pdb3o(127) * 256L + (unsigned char)gold)
ASSERT(90, skb3o())
ASSERT(256, gl * 256L + gh)
ASSERT(0, stb4z(0))
ASSERT(256, gl * 256L + gh)
ASSERT(0, avb4z(0))
ASSERT(256, pib4z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb4z(0) * 256L + (unsigned char)gold)
ASSERT(-64, stb4z(64))
ASSERT(-64, avb4z(64))
ASSERT(-15936, pib4z(64) * 256L + (unsigned char)gold)
ASSERT(16320, pdb4z(64) * 256L + (unsigned char)gold)
ASSERT(-38, stb4z(90))
ASSERT(-38, avb4z(90))
ASSERT(-9254, pib4z(90) * 256L + (unsigned char)gold)
ASSERT(-9766, pdb4z(90) * 256L + (unsigned char)gold)
ASSERT(-1, stb4z(127))
ASSERT(-1, avb4z(127))
ASSERT(255, pib4z(127) * 256L + (unsigned char)gold)
ASSERT(256, gl * 256L + gh)
ASSERT(-257, pdb4z(127) * 256L + (unsigned char)gold)
ASSERT(-38, skb4z())
ASSERT(256, gl * 256L + gh)
ASSERT(0, stb4o(0))
ASSERT(256, gl * 256L + gh)
ASSERT(0, avb4o(0))
ASSERT(256, pib4o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb4o(0) * 256L + (unsigned char)gold)
ASSERT(-64, stb4o(64))
ASSERT(-64, avb4o(64))
ASSERT(-15936, pib4o(64) * 256L + (unsigned char)gold)
ASSERT(16320, pdb4o(64) * 256L + (unsigned char)gold)
ASSERT(-38, stb4o(90))
ASSERT(-38, avb4o(90))
ASSERT(-9254, pib4o(90) * 256L + (unsigned char)gold)
ASSERT(-9766, pdb4o(90) * 256L + (unsigned char)gold)
ASSERT(-1, stb4o(127))
ASSERT(-1, avb4o(127))
ASSERT(255, pib4o(127) * 256L + (unsigned char)gold)
ASSERT(256, gl * 256L + gh)
ASSERT(-257, pdb4o(127) * 256L + (unsigned char)gold)
ASSERT(-38, skb4o())
ASSERT(256, gl * 256L + gh)
ASSERT(0, stb5z(0))
ASSERT(0, gl * 256L + gh)
ASSERT(0, avb5z(0))
ASSERT(256, pib5z(0) * 256L + (unsigned char)gold)
ASSERT(65280, pdb5z(0) * 256L + (unsigned char)gold)
ASSERT(90, stb5z(90))
ASSERT(90, avb5z(90))
ASSERT(23386, pib5z(90) * 256L + (unsigned char)gold)
ASSERT(22874, pdb5z(90) * 256L + (unsigned char)gold)
ASSERT(128, stb5z(128))
ASSERT(128, avb5z(128))
ASSERT(33152, pib5z(128) * 256L + (unsigned char)gold)
ASSERT(32640, pdb5z(128) * 256L + (unsigned char)gold)
ASSERT(255, stb5z(255))
ASSERT(255, avb5z(255))
ASSERT(255, pib5z(255) * 256L + (unsigned char)gold)
ASSERT(0, gl * 256L + gh)
ASSERT(65279, pdb5z(255) * 256L + (unsigned char)gold)
ASSERT(90, skb5z())
ASSERT(0, gl * 256L + gh)
ASSERT(0, stb5o(0))
ASSERT(0, gl * 256L + gh)
ASSERT(0, avb5o(0))
ASSERT(256, pib5o(0) * 256L + (unsigned char)gold)
ASSERT(65280, pdb5o(0) * 256L + (unsigned char)gold)
ASSERT(90, stb5o(90))
ASSERT(90, avb5o(90))
ASSERT(23386, pib5o(90) * 256L + (unsigned char)gold)
ASSERT(22874, pdb5o(90) * 256L + (unsigned char)gold)
ASSERT(128, stb5o(128))
ASSERT(128, avb5o(128))
ASSERT(33152, pib5o(128) * 256L + (unsigned char)gold)
ASSERT(32640, pdb5o(128) * 256L + (unsigned char)gold)
ASSERT(255, stb5o(255))
ASSERT(255, avb5o(255))
ASSERT(255, pib5o(255) * 256L + (unsigned char)gold)
ASSERT(0, gl * 256L + gh)
ASSERT(65279, pdb5o(255) * 256L + (unsigned char)gold)
ASSERT(90, skb5o())
ASSERT(0, gl * 256L + gh)
ASSERT(0, stb6z(0))
ASSERT(0, gl * 256L + gh)
ASSERT(0, avb6z(0))
ASSERT(256, pib6z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb6z(0) * 256L + (unsigned char)gold)
ASSERT(90, stb6z(90))
ASSERT(90, avb6z(90))
ASSERT(23386, pib6z(90) * 256L + (unsigned char)gold)
ASSERT(22874, pdb6z(90) * 256L + (unsigned char)gold)
ASSERT(-128, stb6z(128))
ASSERT(-128, avb6z(128))
ASSERT(-32384, pib6z(128) * 256L + (unsigned char)gold)
ASSERT(32640, pdb6z(128) * 256L + (unsigned char)gold)
ASSERT(-1, stb6z(255))
ASSERT(-1, avb6z(255))
ASSERT(255, pib6z(255) * 256L + (unsigned char)gold)
ASSERT(0, gl * 256L + gh)
ASSERT(-257, pdb6z(255) * 256L + (unsigned char)gold)
ASSERT(90, skb6z())
ASSERT(0, gl * 256L + gh)
ASSERT(0, stb6o(0))
ASSERT(0, gl * 256L + gh)
ASSERT(0, avb6o(0))
ASSERT(256, pib6o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb6o(0) * 256L + (unsigned char)gold)
ASSERT(90, stb6o(90))
ASSERT(90, avb6o(90))
ASSERT(23386, pib6o(90) * 256L + (unsigned char)gold)
ASSERT(22874, pdb6o(90) * 256L + (unsigned char)gold)
ASSERT(-128, stb6o(128))
ASSERT(-128, avb6o(128))
ASSERT(-32384, pib6o(128) * 256L + (unsigned char)gold)
ASSERT(32640, pdb6o(128) * 256L + (unsigned char)gold)
ASSERT(-1, stb6o(255))
ASSERT(-1, avb6o(255))
ASSERT(255, pib6o(255) * 256L + (unsigned char)gold)
ASSERT(0, gl * 256L + gh)
ASSERT(-257, pdb6o(255) * 256L + (unsigned char)gold)
ASSERT(90, skb6o())
ASSERT(0, gl * 256L + gh)
