/* Bit-fields 2 bits wide in structures in the stack
   frame, at the low and the high end of their byte and between neighbours,
   in a structure at frame offset 0 and in one above it, unsigned and
   signed: a computed value and a constant stored and read back (cut to the
   field, sign-extended), the neighbours left alone, the value of the
   assignment, and ++/-- whose old value is used. */
unsigned char gl, gh;
/* Signed, so the old value of a signed field keeps its sign, while the 0 to 3 of an unsigned 2-bit
   field fits as well. The asserts cast it to unsigned char to use it as a low byte: an old value
   of -2 counts as 254. */
signed char gold;
/* f takes bits 0 and 1 and hi bits 2 to 7, so hi filled with ones reads 63. With nothing below f,
   the functions on this structure set gl to 0. They have the shape bitfield_width.h gives for
   FACT_LO 0, FACT_WIDTH 2 and FACT_HI 6. */
struct b7 { unsigned char f : 2; unsigned char hi : 6; };
/* hi is filled before f is stored and read after it, so a store that touched more than bits 0 and
   1 would show in gh. The result is read back from the structure: for v = 90, binary 01011010, the
   low two bits give 2. */
unsigned char stb7z(unsigned char v) { struct b7 s; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
/* Same steps with the value known at compile time. 90 does not fit in two bits and has to come
   back as 2, just as from stb7z(90). */
unsigned char skb7z(void) { struct b7 s; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
/* Returns the value of the assignment expression, which must be the cut value and not v: 90 gives
   2. gl and gh are not written here, so they still hold what an earlier call left. */
unsigned char avb7z(unsigned char v) { struct b7 s; s.hi = 0xFF; return s.f = v; }
/* The new value is read from the field in a separate step, so both the old value and the stored
   one are seen. From 3 the field wraps to 0 with 3 in gold. The neighbours are taken after the
   step: a carry let out of the field would turn the byte 0xFF into 0x00 and hi from 63 into 0. */
unsigned char pib7z(unsigned char v) { struct b7 s; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* From 0 the field wraps to 3 with 0 in gold. The borrow has to stay inside the field: taken from
   the whole byte, 0xFC - 1 = 0xFB would leave hi at 62. */
unsigned char pdb7z(unsigned char v) { struct b7 s; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* pad is declared ahead of s to move the structure off frame offset 0; its value is not read back.
   Without it this function would test the same thing as stb7z. */
unsigned char stb7o(unsigned char v) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
unsigned char skb7o(void) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
unsigned char avb7o(unsigned char v) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; return s.f = v; }
/* Must give the same pair as pib7z for each v, since only the place of the structure in the frame
   differs: 2 gives 3 with 2 in gold. */
unsigned char pib7o(unsigned char v) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
unsigned char pdb7o(unsigned char v) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* The same layout as b7 with f signed: its range is -2 to 1, and bit 1 of the byte is its sign. */
struct b8 { signed char f : 2; unsigned char hi : 6; };
/* v is unsigned but the field is read back signed: 2 is stored as binary 10 and returns -2, 3 is
   stored as 11 and returns -1, and 90 is cut to 10 and returns -2. */
signed char stb8z(unsigned char v) { struct b8 s; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
signed char skb8z(void) { struct b8 s; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
/* The value of the assignment is already sign-extended from the field: v = 3 gives -1, not 3. */
signed char avb8z(unsigned char v) { struct b8 s; s.hi = 0xFF; return s.f = v; }
/* gold receives the sign-extended old value. For v = 2 the field holds -2, so gold is -2 and the
   field becomes -1; for v = 3 it goes from -1 to 0. */
signed char pib8z(unsigned char v) { struct b8 s; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* Below -2 the field wraps to the positive end: -2 - 1 = -3, whose low two bits are 01, so v = 2
   returns 1 with -2 in gold. */
signed char pdb8z(unsigned char v) { struct b8 s; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
signed char stb8o(unsigned char v) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
signed char skb8o(void) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
signed char avb8o(unsigned char v) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; return s.f = v; }
signed char pib8o(unsigned char v) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
signed char pdb8o(unsigned char v) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* f sits in bits 3 and 4 with three bits on either side, so a store has to keep both ends of the
   byte, and a read has to shift f down and drop hi. Each filled neighbour reads 7. */
struct b9 { unsigned char lo : 3; unsigned char f : 2; unsigned char hi : 3; };
/* With both neighbours full, v = 0 makes the byte 0xE7 and v = 2 makes it 0xF7. The 0 must read
   back as 0 although ones stand on both sides of it. */
unsigned char stb9z(unsigned char v) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
unsigned char skb9z(void) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
unsigned char avb9z(unsigned char v) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
/* One step of the field is worth 8 in the byte. From 3 the byte is 0xFF, and a carry let through
   would clear hi, so gh is read after the increment and must still be 7. */
unsigned char pib9z(unsigned char v) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
/* From 0 the field becomes 3. Subtracting 8 from the whole byte, 0xE7 - 8 = 0xDF, would give the
   right f but leave hi at 6. */
unsigned char pdb9z(unsigned char v) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
unsigned char stb9o(unsigned char v) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
unsigned char skb9o(void) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
unsigned char avb9o(unsigned char v) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
unsigned char pib9o(unsigned char v) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
unsigned char pdb9o(unsigned char v) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
/* As b9 with f signed. Its sign is bit 4 of the byte, with hi directly above it, so sign extension
   has to start from the field's own top bit and not from the byte's. */
struct b10 { unsigned char lo : 3; signed char f : 2; unsigned char hi : 3; };
/* hi is all ones here, so v = 0 returning 0 shows that its bits are not taken for the sign, while
   v = 2 returns -2. */
signed char stb10z(unsigned char v) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
signed char skb10z(void) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
signed char avb10z(unsigned char v) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
signed char pib10z(unsigned char v) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
/* For v = 2 the byte goes from 0xF7 to 0xEF: f turns from binary 10 into 01, that is from -2 to 1,
   and both neighbours stay 7. */
signed char pdb10z(unsigned char v) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
signed char stb10o(unsigned char v) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
signed char skb10o(void) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
signed char avb10o(unsigned char v) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
signed char pib10o(unsigned char v) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
signed char pdb10o(unsigned char v) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
/* f takes the top two bits, 6 and 7, and lo the six below, which read 63 when filled. Nothing lies
   above f, so the functions on this structure set gh to 0. */
struct b11 { unsigned char lo : 6; unsigned char f : 2; };
unsigned char stb11z(unsigned char v) { struct b11 s; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
unsigned char skb11z(void) { struct b11 s; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
unsigned char avb11z(unsigned char v) { struct b11 s; s.lo = 0xFF; return s.f = v; }
/* A carry out of f leaves the byte here: 0xFF + 0x40 cut to a byte is 0x3F, which is f = 0 with lo
   still 63. */
unsigned char pib11z(unsigned char v) { struct b11 s; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
unsigned char pdb11z(unsigned char v) { struct b11 s; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
unsigned char stb11o(unsigned char v) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
unsigned char skb11o(void) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
unsigned char avb11o(unsigned char v) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; return s.f = v; }
unsigned char pib11o(unsigned char v) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
unsigned char pdb11o(unsigned char v) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
/* As b11 with f signed, so the field's sign is also bit 7, the top bit of the byte. */
struct b12 { unsigned char lo : 6; signed char f : 2; };
/* For v = 2 the byte is 0xBF, and the field has to come down six places with its sign kept, giving
   -2. */
signed char stb12z(unsigned char v) { struct b12 s; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
signed char skb12z(void) { struct b12 s; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
signed char avb12z(unsigned char v) { struct b12 s; s.lo = 0xFF; return s.f = v; }
signed char pib12z(unsigned char v) { struct b12 s; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
/* For v = 2, 0xBF - 0x40 = 0x7F: the field wraps from -2 to 1 and lo is untouched. */
signed char pdb12z(unsigned char v) { struct b12 s; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
signed char stb12o(unsigned char v) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
signed char skb12o(void) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
signed char avb12o(unsigned char v) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; return s.f = v; }
signed char pib12o(unsigned char v) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
signed char pdb12o(unsigned char v) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }

/* The order of the asserts matters: one on gl * 256L + gh checks what the st, pi or sk call just
   before it left there. Full neighbours give 63 for b7 and b8, 7 * 256 + 7 = 1799 for b9 and b10,
   and 63 * 256 = 16128 for b11 and b12. The pi and pd asserts pack the new value times 256 plus
   the old one as a byte, so gold must be read after the call: pdb7z(3) gives 2 * 256 + 3 = 515,
   and pdb8z(3) gives -2 * 256 + 255 = -257. */
ASSERT(0, stb7z(0))
ASSERT(63, gl * 256L + gh)
ASSERT(0, avb7z(0))
ASSERT(256, pib7z(0) * 256L + (unsigned char)gold)
ASSERT(768, pdb7z(0) * 256L + (unsigned char)gold)
ASSERT(2, stb7z(2))
ASSERT(2, avb7z(2))
ASSERT(770, pib7z(2) * 256L + (unsigned char)gold)
ASSERT(258, pdb7z(2) * 256L + (unsigned char)gold)
ASSERT(3, stb7z(3))
ASSERT(3, avb7z(3))
ASSERT(3, pib7z(3) * 256L + (unsigned char)gold)
ASSERT(63, gl * 256L + gh)
ASSERT(515, pdb7z(3) * 256L + (unsigned char)gold)
ASSERT(2, stb7z(90))
ASSERT(2, avb7z(90))
ASSERT(770, pib7z(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb7z(90) * 256L + (unsigned char)gold)
ASSERT(2, skb7z())
ASSERT(63, gl * 256L + gh)
ASSERT(0, stb7o(0))
ASSERT(63, gl * 256L + gh)
ASSERT(0, avb7o(0))
ASSERT(256, pib7o(0) * 256L + (unsigned char)gold)
ASSERT(768, pdb7o(0) * 256L + (unsigned char)gold)
ASSERT(2, stb7o(2))
ASSERT(2, avb7o(2))
ASSERT(770, pib7o(2) * 256L + (unsigned char)gold)
ASSERT(258, pdb7o(2) * 256L + (unsigned char)gold)
ASSERT(3, stb7o(3))
ASSERT(3, avb7o(3))
ASSERT(3, pib7o(3) * 256L + (unsigned char)gold)
ASSERT(63, gl * 256L + gh)
ASSERT(515, pdb7o(3) * 256L + (unsigned char)gold)
ASSERT(2, stb7o(90))
ASSERT(2, avb7o(90))
ASSERT(770, pib7o(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb7o(90) * 256L + (unsigned char)gold)
ASSERT(2, skb7o())
ASSERT(63, gl * 256L + gh)
ASSERT(0, stb8z(0))
ASSERT(63, gl * 256L + gh)
ASSERT(0, avb8z(0))
ASSERT(256, pib8z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb8z(0) * 256L + (unsigned char)gold)
ASSERT(-2, stb8z(2))
ASSERT(-2, avb8z(2))
ASSERT(-2, pib8z(2) * 256L + (unsigned char)gold)
ASSERT(510, pdb8z(2) * 256L + (unsigned char)gold)
ASSERT(-1, stb8z(3))
ASSERT(-1, avb8z(3))
ASSERT(255, pib8z(3) * 256L + (unsigned char)gold)
ASSERT(63, gl * 256L + gh)
ASSERT(-257, pdb8z(3) * 256L + (unsigned char)gold)
ASSERT(-2, stb8z(90))
ASSERT(-2, avb8z(90))
ASSERT(-2, pib8z(90) * 256L + (unsigned char)gold)
ASSERT(510, pdb8z(90) * 256L + (unsigned char)gold)
ASSERT(-2, skb8z())
ASSERT(63, gl * 256L + gh)
ASSERT(0, stb8o(0))
ASSERT(63, gl * 256L + gh)
ASSERT(0, avb8o(0))
ASSERT(256, pib8o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb8o(0) * 256L + (unsigned char)gold)
ASSERT(-2, stb8o(2))
ASSERT(-2, avb8o(2))
ASSERT(-2, pib8o(2) * 256L + (unsigned char)gold)
ASSERT(510, pdb8o(2) * 256L + (unsigned char)gold)
ASSERT(-1, stb8o(3))
ASSERT(-1, avb8o(3))
ASSERT(255, pib8o(3) * 256L + (unsigned char)gold)
ASSERT(63, gl * 256L + gh)
ASSERT(-257, pdb8o(3) * 256L + (unsigned char)gold)
ASSERT(-2, stb8o(90))
ASSERT(-2, avb8o(90))
ASSERT(-2, pib8o(90) * 256L + (unsigned char)gold)
ASSERT(510, pdb8o(90) * 256L + (unsigned char)gold)
ASSERT(-2, skb8o())
ASSERT(63, gl * 256L + gh)
ASSERT(0, stb9z(0))
ASSERT(1799, gl * 256L + gh)
ASSERT(0, avb9z(0))
ASSERT(256, pib9z(0) * 256L + (unsigned char)gold)
ASSERT(768, pdb9z(0) * 256L + (unsigned char)gold)
ASSERT(2, stb9z(2))
ASSERT(2, avb9z(2))
ASSERT(770, pib9z(2) * 256L + (unsigned char)gold)
ASSERT(258, pdb9z(2) * 256L + (unsigned char)gold)
ASSERT(3, stb9z(3))
ASSERT(3, avb9z(3))
ASSERT(3, pib9z(3) * 256L + (unsigned char)gold)
ASSERT(1799, gl * 256L + gh)
ASSERT(515, pdb9z(3) * 256L + (unsigned char)gold)
ASSERT(2, stb9z(90))
ASSERT(2, avb9z(90))
ASSERT(770, pib9z(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb9z(90) * 256L + (unsigned char)gold)
ASSERT(2, skb9z())
ASSERT(1799, gl * 256L + gh)
ASSERT(0, stb9o(0))
ASSERT(1799, gl * 256L + gh)
ASSERT(0, avb9o(0))
ASSERT(256, pib9o(0) * 256L + (unsigned char)gold)
ASSERT(768, pdb9o(0) * 256L + (unsigned char)gold)
ASSERT(2, stb9o(2))
ASSERT(2, avb9o(2))
ASSERT(770, pib9o(2) * 256L + (unsigned char)gold)
ASSERT(258, pdb9o(2) * 256L + (unsigned char)gold)
ASSERT(3, stb9o(3))
ASSERT(3, avb9o(3))
ASSERT(3, pib9o(3) * 256L + (unsigned char)gold)
ASSERT(1799, gl * 256L + gh)
ASSERT(515, pdb9o(3) * 256L + (unsigned char)gold)
ASSERT(2, stb9o(90))
ASSERT(2, avb9o(90))
ASSERT(770, pib9o(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb9o(90) * 256L + (unsigned char)gold)
ASSERT(2, skb9o())
ASSERT(1799, gl * 256L + gh)
ASSERT(0, stb10z(0))
ASSERT(1799, gl * 256L + gh)
ASSERT(0, avb10z(0))
ASSERT(256, pib10z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb10z(0) * 256L + (unsigned char)gold)
ASSERT(-2, stb10z(2))
ASSERT(-2, avb10z(2))
ASSERT(-2, pib10z(2) * 256L + (unsigned char)gold)
ASSERT(510, pdb10z(2) * 256L + (unsigned char)gold)
ASSERT(-1, stb10z(3))
ASSERT(-1, avb10z(3))
ASSERT(255, pib10z(3) * 256L + (unsigned char)gold)
ASSERT(1799, gl * 256L + gh)
ASSERT(-257, pdb10z(3) * 256L + (unsigned char)gold)
ASSERT(-2, stb10z(90))
ASSERT(-2, avb10z(90))
ASSERT(-2, pib10z(90) * 256L + (unsigned char)gold)
ASSERT(510, pdb10z(90) * 256L + (unsigned char)gold)
ASSERT(-2, skb10z())
ASSERT(1799, gl * 256L + gh)
ASSERT(0, stb10o(0))
ASSERT(1799, gl * 256L + gh)
ASSERT(0, avb10o(0))
ASSERT(256, pib10o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb10o(0) * 256L + (unsigned char)gold)
ASSERT(-2, stb10o(2))
ASSERT(-2, avb10o(2))
ASSERT(-2, pib10o(2) * 256L + (unsigned char)gold)
ASSERT(510, pdb10o(2) * 256L + (unsigned char)gold)
ASSERT(-1, stb10o(3))
ASSERT(-1, avb10o(3))
ASSERT(255, pib10o(3) * 256L + (unsigned char)gold)
ASSERT(1799, gl * 256L + gh)
ASSERT(-257, pdb10o(3) * 256L + (unsigned char)gold)
ASSERT(-2, stb10o(90))
ASSERT(-2, avb10o(90))
ASSERT(-2, pib10o(90) * 256L + (unsigned char)gold)
ASSERT(510, pdb10o(90) * 256L + (unsigned char)gold)
ASSERT(-2, skb10o())
ASSERT(1799, gl * 256L + gh)
ASSERT(0, stb11z(0))
ASSERT(16128, gl * 256L + gh)
ASSERT(0, avb11z(0))
ASSERT(256, pib11z(0) * 256L + (unsigned char)gold)
ASSERT(768, pdb11z(0) * 256L + (unsigned char)gold)
ASSERT(2, stb11z(2))
ASSERT(2, avb11z(2))
ASSERT(770, pib11z(2) * 256L + (unsigned char)gold)
ASSERT(258, pdb11z(2) * 256L + (unsigned char)gold)
ASSERT(3, stb11z(3))
ASSERT(3, avb11z(3))
ASSERT(3, pib11z(3) * 256L + (unsigned char)gold)
ASSERT(16128, gl * 256L + gh)
ASSERT(515, pdb11z(3) * 256L + (unsigned char)gold)
ASSERT(2, stb11z(90))
ASSERT(2, avb11z(90))
ASSERT(770, pib11z(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb11z(90) * 256L + (unsigned char)gold)
ASSERT(2, skb11z())
ASSERT(16128, gl * 256L + gh)
ASSERT(0, stb11o(0))
ASSERT(16128, gl * 256L + gh)
ASSERT(0, avb11o(0))
ASSERT(256, pib11o(0) * 256L + (unsigned char)gold)
ASSERT(768, pdb11o(0) * 256L + (unsigned char)gold)
ASSERT(2, stb11o(2))
ASSERT(2, avb11o(2))
ASSERT(770, pib11o(2) * 256L + (unsigned char)gold)
ASSERT(258, pdb11o(2) * 256L + (unsigned char)gold)
ASSERT(3, stb11o(3))
ASSERT(3, avb11o(3))
ASSERT(3, pib11o(3) * 256L + (unsigned char)gold)
ASSERT(16128, gl * 256L + gh)
ASSERT(515, pdb11o(3) * 256L + (unsigned char)gold)
ASSERT(2, stb11o(90))
ASSERT(2, avb11o(90))
ASSERT(770, pib11o(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb11o(90) * 256L + (unsigned char)gold)
ASSERT(2, skb11o())
ASSERT(16128, gl * 256L + gh)
ASSERT(0, stb12z(0))
ASSERT(16128, gl * 256L + gh)
ASSERT(0, avb12z(0))
ASSERT(256, pib12z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb12z(0) * 256L + (unsigned char)gold)
ASSERT(-2, stb12z(2))
ASSERT(-2, avb12z(2))
ASSERT(-2, pib12z(2) * 256L + (unsigned char)gold)
ASSERT(510, pdb12z(2) * 256L + (unsigned char)gold)
ASSERT(-1, stb12z(3))
ASSERT(-1, avb12z(3))
ASSERT(255, pib12z(3) * 256L + (unsigned char)gold)
ASSERT(16128, gl * 256L + gh)
ASSERT(-257, pdb12z(3) * 256L + (unsigned char)gold)
ASSERT(-2, stb12z(90))
ASSERT(-2, avb12z(90))
ASSERT(-2, pib12z(90) * 256L + (unsigned char)gold)
ASSERT(510, pdb12z(90) * 256L + (unsigned char)gold)
ASSERT(-2, skb12z())
ASSERT(16128, gl * 256L + gh)
ASSERT(0, stb12o(0))
ASSERT(16128, gl * 256L + gh)
ASSERT(0, avb12o(0))
ASSERT(256, pib12o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb12o(0) * 256L + (unsigned char)gold)
ASSERT(-2, stb12o(2))
ASSERT(-2, avb12o(2))
ASSERT(-2, pib12o(2) * 256L + (unsigned char)gold)
ASSERT(510, pdb12o(2) * 256L + (unsigned char)gold)
ASSERT(-1, stb12o(3))
ASSERT(-1, avb12o(3))
ASSERT(255, pib12o(3) * 256L + (unsigned char)gold)
ASSERT(16128, gl * 256L + gh)
ASSERT(-257, pdb12o(3) * 256L + (unsigned char)gold)
ASSERT(-2, stb12o(90))
ASSERT(-2, avb12o(90))
ASSERT(-2, pib12o(90) * 256L + (unsigned char)gold)
ASSERT(510, pdb12o(90) * 256L + (unsigned char)gold)
ASSERT(-2, skb12o())
ASSERT(16128, gl * 256L + gh)
