/* Bit-fields 6 bits wide in structures in the stack
   frame, at the low and the high end of their byte and between neighbours,
   in a structure at frame offset 0 and in one above it, unsigned and
   signed: a computed value and a constant stored and read back (cut to the
   field, sign-extended), the neighbours left alone, the value of the
   assignment, and ++/-- whose old value is used. */
unsigned char gl, gh;
/* Holds the value of f from before a ++ or --, while the function returns the one after it. The
   largest unsigned 6-bit value, 63, still fits a signed char, so one variable serves both kinds of
   field. Functions that do not step the field leave it alone. */
signed char gold;
/* 6 + 2 bits make one byte, with hi in bits 6 and 7. The checks expect 3 for hi, its two bits set,
   so a change of width also changes those numbers. */
struct b7 { unsigned char f : 6; unsigned char hi : 2; };
/* Storing 0xFF in hi leaves 3 there, and doing it before the store to f is what lets gh show
   whether that store kept hi. For v = 90 only the bit worth 64 is lost: the result is 26 and the
   byte 0xDA. With no member below f, gl is just set to 0, so the check of gl * 256L + gh expects
   plain 3. */
unsigned char stb7z(unsigned char v) { struct b7 s; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
/* The same cut as in stb7z, but on a value known at compile time: 90 does not fit in six bits and
   26 must come back. */
unsigned char skb7z(void) { struct b7 s; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
/* Returns what the assignment expression yields, which is the field after the store and not the
   operand v: 90 goes in and 26 comes out. The globals are not touched, so a check of gl and gh
   belongs after one of the other functions. */
unsigned char avb7z(unsigned char v) { struct b7 s; s.hi = 0xFF; return s.f = v; }
/* With v = 63 the old value 63 goes to gold and f wraps to 0. The carry has to be dropped at bit
   5; if it ran on through the byte 0xFF, hi would fall from 3 to 0. */
unsigned char pib7z(unsigned char v) { struct b7 s; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* v = 0 makes f wrap to 63 with 0 in gold. The byte is 0xC0 before the step, and subtracting 1
   from all of it would give 0xBF, with hi down to 2. */
unsigned char pdb7z(unsigned char v) { struct b7 s; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* Does the work of stb7z with pad declared beside s. Nothing reads pad; it takes up frame space so
   that s is reached at an offset above 0, and the results must not change because of it. */
unsigned char stb7o(unsigned char v) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
unsigned char skb7o(void) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
unsigned char avb7o(unsigned char v) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; return s.f = v; }
/* With v = 32 gold is 32 and the result 33, which the check packs as 33 * 256 + 32 = 8480. */
unsigned char pib7o(unsigned char v) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* With v = 32 the bits go from 100000 to 011111, so the borrow runs through the whole field and
   has to end there. */
unsigned char pdb7o(unsigned char v) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* f now has its sign in bit 5 and ranges from -32 to 31, and its functions return signed char so
   that the sign survives the return. */
struct b8 { signed char f : 6; unsigned char hi : 2; };
/* Values of v above 31 do not fit, and C lets the implementation define what is stored; the checks
   expect the low six bits as two's complement. So 32 gives -32 and 63 gives -1, but 90 leaves
   011010 with the sign bit clear and comes back as 26. */
signed char stb8z(unsigned char v) { struct b8 s; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
/* The constant loses its bit worth 64, and the remaining top bit is 0, so the result is 26 just as
   for the unsigned field in skb7z. */
signed char skb8z(void) { struct b8 s; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
/* The sign must already be in the value of the assignment: avb8z(32) is -32 and avb8z(63) is -1. */
signed char avb8z(unsigned char v) { struct b8 s; s.hi = 0xFF; return s.f = v; }
/* With v = 32 gold is -32 and the result -31. The check adds gold as an unsigned char, 224, to -31
   * 256 and expects -7712. */
signed char pib8z(unsigned char v) { struct b8 s; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* v = 32 starts f at its lowest value, -32. The step gives -33 as an int, and the six bits kept
   from it, 011111, read as 31; the check expects 31 * 256 + 224 = 8160. */
signed char pdb8z(unsigned char v) { struct b8 s; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
signed char stb8o(unsigned char v) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
signed char skb8o(void) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
signed char avb8o(unsigned char v) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; return s.f = v; }
signed char pib8o(unsigned char v) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* With v = 63 f starts at -1 and goes to -2, so only its lowest bit changes and no borrow arises. */
signed char pdb8o(unsigned char v) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* f lies in bits 1 to 6 with a single bit on either side. Storing 0xFF in a one-bit member leaves
   1, so the intact neighbours give 1 * 256 + 1 = 257. */
struct b9 { unsigned char lo : 1; unsigned char f : 6; unsigned char hi : 1; };
/* For v = 90 the 26 that is kept moves up one place to 0x34, and the neighbours' 0x81 makes the
   byte 0xB5. To read f, bit 7 must be masked off and bit 0 shifted out. */
unsigned char stb9z(unsigned char v) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
unsigned char skb9z(void) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
/* The value must come back aligned to bit 0: for v = 90 it is 26, not the 52 that stands in the
   byte. */
unsigned char avb9z(unsigned char v) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
/* Stepping f by one means 2 in the byte. From v = 63 the byte must go from 0xFF to 0x81, with the
   carry kept out of the single bit of hi. */
unsigned char pib9z(unsigned char v) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
/* From v = 0 the byte must go from 0x81 to 0xFF. Subtracting 2 from the byte as a whole gives
   0x7F, where f is right but hi is lost. */
unsigned char pdb9z(unsigned char v) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
unsigned char stb9o(unsigned char v) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
unsigned char skb9o(void) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
unsigned char avb9o(unsigned char v) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
unsigned char pib9o(unsigned char v) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
unsigned char pdb9o(unsigned char v) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
/* The sign of f is bit 6, while bit 7 belongs to hi, which the functions set to 1. Extending the
   byte without first dropping hi would make even a stored 0 read as negative. */
struct b10 { unsigned char lo : 1; signed char f : 6; unsigned char hi : 1; };
/* v = 32 sets only the sign bit of f, 0x40 in the byte, which becomes 0xC1 with both neighbours.
   The result must be -32. */
signed char stb10z(unsigned char v) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
signed char skb10z(void) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
signed char avb10z(unsigned char v) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
signed char pib10z(unsigned char v) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
/* v = 63 is stored as -1 and stepped to -2: the byte goes from 0xFF to 0xFD, and gold keeps -1. */
signed char pdb10z(unsigned char v) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
signed char stb10o(unsigned char v) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
signed char skb10o(void) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
signed char avb10o(unsigned char v) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
signed char pib10o(unsigned char v) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
signed char pdb10o(unsigned char v) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
/* f reaches from bit 2 to the top of the byte and has only a lower neighbour. gh is therefore set
   to 0, and a full lo of 3 gives the expected 3 * 256 = 768. */
struct b11 { unsigned char lo : 2; unsigned char f : 6; };
/* The 26 kept from v = 90 stands in the byte as 0x68, and lo adds 3 to make 0x6B. A shift right by
   two brings f back, with no mask needed since nothing lies above it. */
unsigned char stb11z(unsigned char v) { struct b11 s; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
unsigned char skb11z(void) { struct b11 s; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
unsigned char avb11z(unsigned char v) { struct b11 s; s.lo = 0xFF; return s.f = v; }
/* A step is 4 in the byte. With v = 63, 0xFF + 4 overflows the byte and leaves 0x03, so f wraps to
   0 and lo is not disturbed. */
unsigned char pib11z(unsigned char v) { struct b11 s; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
/* With v = 0 the byte 0x03 less 4 wraps to 0xFF: f becomes 63, lo stays 3, and gold is 0. */
unsigned char pdb11z(unsigned char v) { struct b11 s; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
unsigned char stb11o(unsigned char v) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
unsigned char skb11o(void) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
unsigned char avb11o(unsigned char v) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; return s.f = v; }
unsigned char pib11o(unsigned char v) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
unsigned char pdb11o(unsigned char v) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
/* Here the sign of f is the top bit of the byte, so reading it takes an arithmetic shift right by
   two and no separate sign extension. */
struct b12 { unsigned char lo : 2; signed char f : 6; };
/* v = 32 makes the byte 0x83, which is -125 as a signed byte; shifted right by two it gives the
   expected -32. */
signed char stb12z(unsigned char v) { struct b12 s; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
signed char skb12z(void) { struct b12 s; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
signed char avb12z(unsigned char v) { struct b12 s; s.lo = 0xFF; return s.f = v; }
signed char pib12z(unsigned char v) { struct b12 s; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
/* With v = 32 the byte 0x83 less 4 is 0x7F, so f passes from -32 to 31 while lo keeps its two
   ones. */
signed char pdb12z(unsigned char v) { struct b12 s; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
signed char stb12o(unsigned char v) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
signed char skb12o(void) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
signed char avb12o(unsigned char v) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; return s.f = v; }
signed char pib12o(unsigned char v) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
/* With v = 0 the result is -1 and gold 0, so the check expects -1 * 256 + 0 = -256, where the
   unsigned pdb11o gives 63 * 256 = 16128. */
signed char pdb12o(unsigned char v) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }

/* The inputs are chosen for six bits: 0, then 32 with only the top bit of f, 63 with all its bits,
   and 90, which must be cut. A stepped field is checked as new value * 256 + old value, so
   pdb7z(63) gives 62 * 256 + 63 = 15935. The neighbours are checked after the store of 0, after
   the increment from 63, where a carry could escape, and after the constant store; these checks
   read what the preceding call left in gl and gh. If a width or input changes, work the expected
   numbers out again. */
ASSERT(0, stb7z(0))
ASSERT(3, gl * 256L + gh)
ASSERT(0, avb7z(0))
ASSERT(256, pib7z(0) * 256L + (unsigned char)gold)
ASSERT(16128, pdb7z(0) * 256L + (unsigned char)gold)
ASSERT(32, stb7z(32))
ASSERT(32, avb7z(32))
ASSERT(8480, pib7z(32) * 256L + (unsigned char)gold)
ASSERT(7968, pdb7z(32) * 256L + (unsigned char)gold)
ASSERT(63, stb7z(63))
ASSERT(63, avb7z(63))
ASSERT(63, pib7z(63) * 256L + (unsigned char)gold)
ASSERT(3, gl * 256L + gh)
ASSERT(15935, pdb7z(63) * 256L + (unsigned char)gold)
ASSERT(26, stb7z(90))
ASSERT(26, avb7z(90))
ASSERT(6938, pib7z(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb7z(90) * 256L + (unsigned char)gold)
ASSERT(26, skb7z())
ASSERT(3, gl * 256L + gh)
ASSERT(0, stb7o(0))
ASSERT(3, gl * 256L + gh)
ASSERT(0, avb7o(0))
ASSERT(256, pib7o(0) * 256L + (unsigned char)gold)
ASSERT(16128, pdb7o(0) * 256L + (unsigned char)gold)
ASSERT(32, stb7o(32))
ASSERT(32, avb7o(32))
ASSERT(8480, pib7o(32) * 256L + (unsigned char)gold)
ASSERT(7968, pdb7o(32) * 256L + (unsigned char)gold)
ASSERT(63, stb7o(63))
ASSERT(63, avb7o(63))
ASSERT(63, pib7o(63) * 256L + (unsigned char)gold)
ASSERT(3, gl * 256L + gh)
ASSERT(15935, pdb7o(63) * 256L + (unsigned char)gold)
ASSERT(26, stb7o(90))
ASSERT(26, avb7o(90))
ASSERT(6938, pib7o(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb7o(90) * 256L + (unsigned char)gold)
ASSERT(26, skb7o())
ASSERT(3, gl * 256L + gh)
ASSERT(0, stb8z(0))
ASSERT(3, gl * 256L + gh)
ASSERT(0, avb8z(0))
ASSERT(256, pib8z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb8z(0) * 256L + (unsigned char)gold)
ASSERT(-32, stb8z(32))
ASSERT(-32, avb8z(32))
ASSERT(-7712, pib8z(32) * 256L + (unsigned char)gold)
ASSERT(8160, pdb8z(32) * 256L + (unsigned char)gold)
ASSERT(-1, stb8z(63))
ASSERT(-1, avb8z(63))
ASSERT(255, pib8z(63) * 256L + (unsigned char)gold)
ASSERT(3, gl * 256L + gh)
ASSERT(-257, pdb8z(63) * 256L + (unsigned char)gold)
ASSERT(26, stb8z(90))
ASSERT(26, avb8z(90))
ASSERT(6938, pib8z(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb8z(90) * 256L + (unsigned char)gold)
ASSERT(26, skb8z())
ASSERT(3, gl * 256L + gh)
ASSERT(0, stb8o(0))
ASSERT(3, gl * 256L + gh)
ASSERT(0, avb8o(0))
ASSERT(256, pib8o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb8o(0) * 256L + (unsigned char)gold)
ASSERT(-32, stb8o(32))
ASSERT(-32, avb8o(32))
ASSERT(-7712, pib8o(32) * 256L + (unsigned char)gold)
ASSERT(8160, pdb8o(32) * 256L + (unsigned char)gold)
ASSERT(-1, stb8o(63))
ASSERT(-1, avb8o(63))
ASSERT(255, pib8o(63) * 256L + (unsigned char)gold)
ASSERT(3, gl * 256L + gh)
ASSERT(-257, pdb8o(63) * 256L + (unsigned char)gold)
ASSERT(26, stb8o(90))
ASSERT(26, avb8o(90))
ASSERT(6938, pib8o(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb8o(90) * 256L + (unsigned char)gold)
ASSERT(26, skb8o())
ASSERT(3, gl * 256L + gh)
ASSERT(0, stb9z(0))
ASSERT(257, gl * 256L + gh)
ASSERT(0, avb9z(0))
ASSERT(256, pib9z(0) * 256L + (unsigned char)gold)
ASSERT(16128, pdb9z(0) * 256L + (unsigned char)gold)
ASSERT(32, stb9z(32))
ASSERT(32, avb9z(32))
ASSERT(8480, pib9z(32) * 256L + (unsigned char)gold)
ASSERT(7968, pdb9z(32) * 256L + (unsigned char)gold)
ASSERT(63, stb9z(63))
ASSERT(63, avb9z(63))
ASSERT(63, pib9z(63) * 256L + (unsigned char)gold)
ASSERT(257, gl * 256L + gh)
ASSERT(15935, pdb9z(63) * 256L + (unsigned char)gold)
ASSERT(26, stb9z(90))
ASSERT(26, avb9z(90))
ASSERT(6938, pib9z(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb9z(90) * 256L + (unsigned char)gold)
ASSERT(26, skb9z())
ASSERT(257, gl * 256L + gh)
ASSERT(0, stb9o(0))
ASSERT(257, gl * 256L + gh)
ASSERT(0, avb9o(0))
ASSERT(256, pib9o(0) * 256L + (unsigned char)gold)
ASSERT(16128, pdb9o(0) * 256L + (unsigned char)gold)
ASSERT(32, stb9o(32))
ASSERT(32, avb9o(32))
ASSERT(8480, pib9o(32) * 256L + (unsigned char)gold)
ASSERT(7968, pdb9o(32) * 256L + (unsigned char)gold)
ASSERT(63, stb9o(63))
ASSERT(63, avb9o(63))
ASSERT(63, pib9o(63) * 256L + (unsigned char)gold)
ASSERT(257, gl * 256L + gh)
ASSERT(15935, pdb9o(63) * 256L + (unsigned char)gold)
ASSERT(26, stb9o(90))
ASSERT(26, avb9o(90))
ASSERT(6938, pib9o(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb9o(90) * 256L + (unsigned char)gold)
ASSERT(26, skb9o())
ASSERT(257, gl * 256L + gh)
ASSERT(0, stb10z(0))
ASSERT(257, gl * 256L + gh)
ASSERT(0, avb10z(0))
ASSERT(256, pib10z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb10z(0) * 256L + (unsigned char)gold)
ASSERT(-32, stb10z(32))
ASSERT(-32, avb10z(32))
ASSERT(-7712, pib10z(32) * 256L + (unsigned char)gold)
ASSERT(8160, pdb10z(32) * 256L + (unsigned char)gold)
ASSERT(-1, stb10z(63))
ASSERT(-1, avb10z(63))
ASSERT(255, pib10z(63) * 256L + (unsigned char)gold)
ASSERT(257, gl * 256L + gh)
ASSERT(-257, pdb10z(63) * 256L + (unsigned char)gold)
ASSERT(26, stb10z(90))
ASSERT(26, avb10z(90))
ASSERT(6938, pib10z(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb10z(90) * 256L + (unsigned char)gold)
ASSERT(26, skb10z())
ASSERT(257, gl * 256L + gh)
ASSERT(0, stb10o(0))
ASSERT(257, gl * 256L + gh)
ASSERT(0, avb10o(0))
ASSERT(256, pib10o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb10o(0) * 256L + (unsigned char)gold)
ASSERT(-32, stb10o(32))
ASSERT(-32, avb10o(32))
ASSERT(-7712, pib10o(32) * 256L + (unsigned char)gold)
ASSERT(8160, pdb10o(32) * 256L + (unsigned char)gold)
ASSERT(-1, stb10o(63))
ASSERT(-1, avb10o(63))
ASSERT(255, pib10o(63) * 256L + (unsigned char)gold)
ASSERT(257, gl * 256L + gh)
ASSERT(-257, pdb10o(63) * 256L + (unsigned char)gold)
ASSERT(26, stb10o(90))
ASSERT(26, avb10o(90))
ASSERT(6938, pib10o(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb10o(90) * 256L + (unsigned char)gold)
ASSERT(26, skb10o())
ASSERT(257, gl * 256L + gh)
ASSERT(0, stb11z(0))
ASSERT(768, gl * 256L + gh)
ASSERT(0, avb11z(0))
ASSERT(256, pib11z(0) * 256L + (unsigned char)gold)
ASSERT(16128, pdb11z(0) * 256L + (unsigned char)gold)
ASSERT(32, stb11z(32))
ASSERT(32, avb11z(32))
ASSERT(8480, pib11z(32) * 256L + (unsigned char)gold)
ASSERT(7968, pdb11z(32) * 256L + (unsigned char)gold)
ASSERT(63, stb11z(63))
ASSERT(63, avb11z(63))
ASSERT(63, pib11z(63) * 256L + (unsigned char)gold)
ASSERT(768, gl * 256L + gh)
ASSERT(15935, pdb11z(63) * 256L + (unsigned char)gold)
ASSERT(26, stb11z(90))
ASSERT(26, avb11z(90))
ASSERT(6938, pib11z(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb11z(90) * 256L + (unsigned char)gold)
ASSERT(26, skb11z())
ASSERT(768, gl * 256L + gh)
ASSERT(0, stb11o(0))
ASSERT(768, gl * 256L + gh)
ASSERT(0, avb11o(0))
ASSERT(256, pib11o(0) * 256L + (unsigned char)gold)
ASSERT(16128, pdb11o(0) * 256L + (unsigned char)gold)
ASSERT(32, stb11o(32))
ASSERT(32, avb11o(32))
ASSERT(8480, pib11o(32) * 256L + (unsigned char)gold)
ASSERT(7968, pdb11o(32) * 256L + (unsigned char)gold)
ASSERT(63, stb11o(63))
ASSERT(63, avb11o(63))
ASSERT(63, pib11o(63) * 256L + (unsigned char)gold)
ASSERT(768, gl * 256L + gh)
ASSERT(15935, pdb11o(63) * 256L + (unsigned char)gold)
ASSERT(26, stb11o(90))
ASSERT(26, avb11o(90))
ASSERT(6938, pib11o(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb11o(90) * 256L + (unsigned char)gold)
ASSERT(26, skb11o())
ASSERT(768, gl * 256L + gh)
ASSERT(0, stb12z(0))
ASSERT(768, gl * 256L + gh)
ASSERT(0, avb12z(0))
ASSERT(256, pib12z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb12z(0) * 256L + (unsigned char)gold)
ASSERT(-32, stb12z(32))
ASSERT(-32, avb12z(32))
ASSERT(-7712, pib12z(32) * 256L + (unsigned char)gold)
ASSERT(8160, pdb12z(32) * 256L + (unsigned char)gold)
ASSERT(-1, stb12z(63))
ASSERT(-1, avb12z(63))
ASSERT(255, pib12z(63) * 256L + (unsigned char)gold)
ASSERT(768, gl * 256L + gh)
ASSERT(-257, pdb12z(63) * 256L + (unsigned char)gold)
ASSERT(26, stb12z(90))
ASSERT(26, avb12z(90))
ASSERT(6938, pib12z(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb12z(90) * 256L + (unsigned char)gold)
ASSERT(26, skb12z())
ASSERT(768, gl * 256L + gh)
ASSERT(0, stb12o(0))
ASSERT(768, gl * 256L + gh)
ASSERT(0, avb12o(0))
ASSERT(256, pib12o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb12o(0) * 256L + (unsigned char)gold)
ASSERT(-32, stb12o(32))
ASSERT(-32, avb12o(32))
ASSERT(-7712, pib12o(32) * 256L + (unsigned char)gold)
ASSERT(8160, pdb12o(32) * 256L + (unsigned char)gold)
ASSERT(-1, stb12o(63))
ASSERT(-1, avb12o(63))
ASSERT(255, pib12o(63) * 256L + (unsigned char)gold)
ASSERT(768, gl * 256L + gh)
ASSERT(-257, pdb12o(63) * 256L + (unsigned char)gold)
ASSERT(26, stb12o(90))
ASSERT(26, avb12o(90))
ASSERT(6938, pib12o(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb12o(90) * 256L + (unsigned char)gold)
ASSERT(26, skb12o())
ASSERT(768, gl * 256L + gh)
