/* Bit-fields 5 bits wide in structures in the stack
   frame, at the low and the high end of their byte and between neighbours,
   in a structure at frame offset 0 and in one above it, unsigned and
   signed: a computed value and a constant stored and read back (cut to the
   field, sign-extended), the neighbours left alone, the value of the
   assignment, and ++/-- whose old value is used. */
unsigned char gl, gh;
/* Receives the old value that s.f++ or s.f-- yields, so that a call can report it beside the new
   value it returns. An unsigned 5-bit field holds at most 31, which fits this signed type, and a
   signed field keeps its sign. The functions without ++ or -- leave it as it was. */
signed char gold;
/* The widths 5 + 3 fill one byte, so with f at the low end hi takes bits 5 to 7. Keep the sum at 8
   when changing a width; the expected neighbour value 7 is hi with its three bits set. */
struct b1 { unsigned char f : 5; unsigned char hi : 3; };
/* hi is filled with ones first (0xFF cut to three bits is 7), so a store to f that clears the rest
   of the byte shows as a smaller gh. For v = 90, binary 01011010, the low bits 11010 stay: the
   result is 26 and the byte 0xFA. gl is set to 0 because there is no low neighbour, which lets the
   checks use the same gl and gh formula as for the other structures. */
unsigned char stb1z(unsigned char v) { struct b1 s; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
/* 90 is too wide for five bits, and the cut, 90 - 64 = 26, can be worked out at compile time,
   unlike that of v in stb1z. Both ways must agree. */
unsigned char skb1z(void) { struct b1 s; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
/* In C an assignment has the value of its left operand after the store, so avb1z(90) is 26 and not
   90. gl, gh and gold are not written here and tell nothing about this call. */
unsigned char avb1z(unsigned char v) { struct b1 s; s.hi = 0xFF; return s.f = v; }
/* gold takes the value before the step and the return reads the field after it. With v = 31 gold
   is 31 and f wraps to 0. The carry must stop at bit 4: adding 1 to the whole byte 0xFF would turn
   hi from 7 to 0 as well. */
unsigned char pib1z(unsigned char v) { struct b1 s; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* The edge case is v = 0: gold is 0 and f wraps to 31. Taking 1 from the whole byte 0xE0 would
   give 0xDF, a borrow that leaves hi at 6. */
unsigned char pdb1z(unsigned char v) { struct b1 s; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* pad is all that differs from stb1z. It is written and never read; its use is to take room in the
   frame so that s does not start at offset 0. Without it this would repeat stb1z. */
unsigned char stb1o(unsigned char v) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
/* The position of s must not matter, so the result 26 and the neighbour value 7 are the same as
   for skb1z. */
unsigned char skb1o(void) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
unsigned char avb1o(unsigned char v) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; return s.f = v; }
/* The field is stored, then read and stepped, then read again for the return, and each access has
   to reach the same byte beside pad. With v = 16 gold is 16 and the result 17. */
unsigned char pib1o(unsigned char v) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* With v = 16 the step from 10000 to 01111 changes all five bits of f, while the three bits of hi
   have to stay set. */
unsigned char pdb1o(unsigned char v) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* Laid out like b1, but bit 4 is now the sign, so f ranges from -16 to 15. The functions on it
   return signed char to carry a negative value out unchanged. */
struct b2 { signed char f : 5; unsigned char hi : 3; };
/* A v above 15 is out of range for f, and C leaves the result of that conversion to the
   implementation. The checks expect the low five bits read as two's complement: 16 gives -16, 31
   gives -1, and 90 gives 26 - 32 = -6. */
signed char stb2z(unsigned char v) { struct b2 s; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
/* The bits kept from 90 are 11010 with the top one set, so the constant reads back as -6 where
   skb1z gives 26. */
signed char skb2z(void) { struct b2 s; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
/* The value of the assignment must be sign-extended too, even though the field is not named again:
   avb2z(31) is -1, not 31. */
signed char avb2z(unsigned char v) { struct b2 s; s.hi = 0xFF; return s.f = v; }
/* v = 31 is stored as -1, so gold is -1 and the result 0. No signed limit is passed, yet the bits
   go from 11111 to 00000 and the carry must still be kept out of hi. */
signed char pib2z(unsigned char v) { struct b2 s; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* v = 16 is stored as -16, the lowest value. The step computes -17 as an int, and storing it keeps
   the bits 01111, which read as 15; gold stays -16. */
signed char pdb2z(unsigned char v) { struct b2 s; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
signed char stb2o(unsigned char v) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
signed char skb2o(void) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
signed char avb2o(unsigned char v) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; return s.f = v; }
signed char pib2o(unsigned char v) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* With v = 0 the bits become 11111, read here as -1 where the unsigned pdb1o gives 31. */
signed char pdb2o(unsigned char v) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* 1 + 5 + 2 bits fill the byte and put f in bits 1 to 5, so an access has to shift by one and
   spare bits on both sides. The full neighbours are 1 and 3, hence the expected 1 * 256 + 3 = 259. */
struct b3 { unsigned char lo : 1; unsigned char f : 5; unsigned char hi : 2; };
/* For v = 90 the kept 26 becomes 0x34 after the shift; with the neighbours' bits 0xC1 the byte is
   0xF5. Reading back must mask as well as shift, or the ones in hi would appear in the result. */
unsigned char stb3z(unsigned char v) { struct b3 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
unsigned char skb3z(void) { struct b3 s; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
unsigned char avb3z(unsigned char v) { struct b3 s; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
/* One step of f is 2 in the byte. With v = 31 the byte must go from 0xFF to 0xC1; a plain addition
   of 2 would carry on into hi and clear it. */
unsigned char pib3z(unsigned char v) { struct b3 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
/* With v = 0 the byte must go from 0xC1 to 0xFF. A plain subtraction of 2 gives 0xBF, where hi has
   dropped to 2. */
unsigned char pdb3z(unsigned char v) { struct b3 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
unsigned char stb3o(unsigned char v) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
unsigned char skb3o(void) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
unsigned char avb3o(unsigned char v) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
unsigned char pib3o(unsigned char v) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
unsigned char pdb3o(unsigned char v) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
/* The sign of f sits in bit 5 of the byte with hi above it, so sign-extending the byte as it
   stands would copy a bit of hi instead. */
struct b4 { unsigned char lo : 1; signed char f : 5; unsigned char hi : 2; };
/* v = 16 gives the byte 0xE1: 0x20 for the sign bit of f, and 0xC1 for the neighbours. It must
   read back as -16. */
signed char stb4z(unsigned char v) { struct b4 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
signed char skb4z(void) { struct b4 s; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
signed char avb4z(unsigned char v) { struct b4 s; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
signed char pib4z(unsigned char v) { struct b4 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
/* v = 90 is stored as -6, so gold is -6 and the result -7. */
signed char pdb4z(unsigned char v) { struct b4 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
signed char stb4o(unsigned char v) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
signed char skb4o(void) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
signed char avb4o(unsigned char v) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
signed char pib4o(unsigned char v) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
signed char pdb4o(unsigned char v) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
/* f fills bits 3 to 7 and has no neighbour above, so the functions set gh to 0. A full lo is 7,
   hence the expected 7 * 256 = 1792. */
struct b5 { unsigned char lo : 3; unsigned char f : 5; };
/* Shifting 90 left by three gives 0x2D0, whose surplus bits fall off the top of the byte. What
   stays is 0xD0, which is 26 in place, and lo makes it 0xD7. */
unsigned char stb5z(unsigned char v) { struct b5 s; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
unsigned char skb5z(void) { struct b5 s; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
unsigned char avb5z(unsigned char v) { struct b5 s; s.lo = 0xFF; return s.f = v; }
/* One step is 8 in the byte. With v = 31 the carry out of 0xFF leaves at the top and 0x07 remains,
   so f is 0 and lo still 7. */
unsigned char pib5z(unsigned char v) { struct b5 s; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
unsigned char pdb5z(unsigned char v) { struct b5 s; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
unsigned char stb5o(unsigned char v) { unsigned char pad; struct b5 s; pad = 1; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
unsigned char skb5o(void) { unsigned char pad; struct b5 s; pad = 1; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
unsigned char avb5o(unsigned char v) { unsigned char pad; struct b5 s; pad = 1; s.lo = 0xFF; return s.f = v; }
unsigned char pib5o(unsigned char v) { unsigned char pad; struct b5 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
unsigned char pdb5o(unsigned char v) { unsigned char pad; struct b5 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
/* The sign of f is also the top bit of the byte, so an arithmetic shift right by three both aligns
   and sign-extends it: 0xD7 is -41 as a signed byte and becomes -6. */
struct b6 { unsigned char lo : 3; signed char f : 5; };
signed char stb6z(unsigned char v) { struct b6 s; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
signed char skb6z(void) { struct b6 s; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
signed char avb6z(unsigned char v) { struct b6 s; s.lo = 0xFF; return s.f = v; }
signed char pib6z(unsigned char v) { struct b6 s; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
/* With v = 16 the byte 0x87 less 8 is 0x7F: f goes from -16 to 15 and lo keeps its 7. */
signed char pdb6z(unsigned char v) { struct b6 s; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
signed char stb6o(unsigned char v) { unsigned char pad; struct b6 s; pad = 1; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
signed char skb6o(void) { unsigned char pad; struct b6 s; pad = 1; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
signed char avb6o(unsigned char v) { unsigned char pad; struct b6 s; pad = 1; s.lo = 0xFF; return s.f = v; }
signed char pib6o(unsigned char v) { unsigned char pad; struct b6 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
signed char pdb6o(unsigned char v) { unsigned char pad; struct b6 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
/* Each structure and frame position is tried with 0, 16, 31 and 90: no bits, the top bit alone,
   all bits, and a value too wide. The ++ and -- checks pack two results as new value * 256 + old
   value, so pib1z(16) gives 17 * 256 + 16 = 4368. The cast keeps a negative gold from lowering the
   upper part: pib2z(16) gives -15 * 256 + 240 = -3600. The checks of gl and gh look at the call
   just before them, so keep them together. */
ASSERT(0, stb1z(0))
ASSERT(7, gl * 256L + gh)
ASSERT(0, avb1z(0))
ASSERT(256, pib1z(0) * 256L + (unsigned char)gold)
ASSERT(7936, pdb1z(0) * 256L + (unsigned char)gold)
ASSERT(16, stb1z(16))
ASSERT(16, avb1z(16))
ASSERT(4368, pib1z(16) * 256L + (unsigned char)gold)
ASSERT(3856, pdb1z(16) * 256L + (unsigned char)gold)
ASSERT(31, stb1z(31))
ASSERT(31, avb1z(31))
ASSERT(31, pib1z(31) * 256L + (unsigned char)gold)
ASSERT(7, gl * 256L + gh)
ASSERT(7711, pdb1z(31) * 256L + (unsigned char)gold)
ASSERT(26, stb1z(90))
ASSERT(26, avb1z(90))
ASSERT(6938, pib1z(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb1z(90) * 256L + (unsigned char)gold)
ASSERT(26, skb1z())
ASSERT(7, gl * 256L + gh)
ASSERT(0, stb1o(0))
ASSERT(7, gl * 256L + gh)
ASSERT(0, avb1o(0))
ASSERT(256, pib1o(0) * 256L + (unsigned char)gold)
ASSERT(7936, pdb1o(0) * 256L + (unsigned char)gold)
ASSERT(16, stb1o(16))
ASSERT(16, avb1o(16))
ASSERT(4368, pib1o(16) * 256L + (unsigned char)gold)
ASSERT(3856, pdb1o(16) * 256L + (unsigned char)gold)
ASSERT(31, stb1o(31))
ASSERT(31, avb1o(31))
ASSERT(31, pib1o(31) * 256L + (unsigned char)gold)
ASSERT(7, gl * 256L + gh)
ASSERT(7711, pdb1o(31) * 256L + (unsigned char)gold)
ASSERT(26, stb1o(90))
ASSERT(26, avb1o(90))
ASSERT(6938, pib1o(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb1o(90) * 256L + (unsigned char)gold)
ASSERT(26, skb1o())
ASSERT(7, gl * 256L + gh)
ASSERT(0, stb2z(0))
ASSERT(7, gl * 256L + gh)
ASSERT(0, avb2z(0))
ASSERT(256, pib2z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb2z(0) * 256L + (unsigned char)gold)
ASSERT(-16, stb2z(16))
ASSERT(-16, avb2z(16))
ASSERT(-3600, pib2z(16) * 256L + (unsigned char)gold)
ASSERT(4080, pdb2z(16) * 256L + (unsigned char)gold)
ASSERT(-1, stb2z(31))
ASSERT(-1, avb2z(31))
ASSERT(255, pib2z(31) * 256L + (unsigned char)gold)
ASSERT(7, gl * 256L + gh)
ASSERT(-257, pdb2z(31) * 256L + (unsigned char)gold)
ASSERT(-6, stb2z(90))
ASSERT(-6, avb2z(90))
ASSERT(-1030, pib2z(90) * 256L + (unsigned char)gold)
ASSERT(-1542, pdb2z(90) * 256L + (unsigned char)gold)
ASSERT(-6, skb2z())
ASSERT(7, gl * 256L + gh)
ASSERT(0, stb2o(0))
ASSERT(7, gl * 256L + gh)
ASSERT(0, avb2o(0))
ASSERT(256, pib2o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb2o(0) * 256L + (unsigned char)gold)
ASSERT(-16, stb2o(16))
ASSERT(-16, avb2o(16))
ASSERT(-3600, pib2o(16) * 256L + (unsigned char)gold)
ASSERT(4080, pdb2o(16) * 256L + (unsigned char)gold)
ASSERT(-1, stb2o(31))
ASSERT(-1, avb2o(31))
ASSERT(255, pib2o(31) * 256L + (unsigned char)gold)
ASSERT(7, gl * 256L + gh)
ASSERT(-257, pdb2o(31) * 256L + (unsigned char)gold)
ASSERT(-6, stb2o(90))
ASSERT(-6, avb2o(90))
ASSERT(-1030, pib2o(90) * 256L + (unsigned char)gold)
ASSERT(-1542, pdb2o(90) * 256L + (unsigned char)gold)
ASSERT(-6, skb2o())
ASSERT(7, gl * 256L + gh)
ASSERT(0, stb3z(0))
ASSERT(259, gl * 256L + gh)
ASSERT(0, avb3z(0))
ASSERT(256, pib3z(0) * 256L + (unsigned char)gold)
ASSERT(7936, pdb3z(0) * 256L + (unsigned char)gold)
ASSERT(16, stb3z(16))
ASSERT(16, avb3z(16))
ASSERT(4368, pib3z(16) * 256L + (unsigned char)gold)
ASSERT(3856, pdb3z(16) * 256L + (unsigned char)gold)
ASSERT(31, stb3z(31))
ASSERT(31, avb3z(31))
ASSERT(31, pib3z(31) * 256L + (unsigned char)gold)
ASSERT(259, gl * 256L + gh)
ASSERT(7711, pdb3z(31) * 256L + (unsigned char)gold)
ASSERT(26, stb3z(90))
ASSERT(26, avb3z(90))
ASSERT(6938, pib3z(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb3z(90) * 256L + (unsigned char)gold)
ASSERT(26, skb3z())
ASSERT(259, gl * 256L + gh)
ASSERT(0, stb3o(0))
ASSERT(259, gl * 256L + gh)
ASSERT(0, avb3o(0))
ASSERT(256, pib3o(0) * 256L + (unsigned char)gold)
ASSERT(7936, pdb3o(0) * 256L + (unsigned char)gold)
ASSERT(16, stb3o(16))
ASSERT(16, avb3o(16))
ASSERT(4368, pib3o(16) * 256L + (unsigned char)gold)
ASSERT(3856, pdb3o(16) * 256L + (unsigned char)gold)
ASSERT(31, stb3o(31))
ASSERT(31, avb3o(31))
ASSERT(31, pib3o(31) * 256L + (unsigned char)gold)
ASSERT(259, gl * 256L + gh)
ASSERT(7711, pdb3o(31) * 256L + (unsigned char)gold)
ASSERT(26, stb3o(90))
ASSERT(26, avb3o(90))
ASSERT(6938, pib3o(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb3o(90) * 256L + (unsigned char)gold)
ASSERT(26, skb3o())
ASSERT(259, gl * 256L + gh)
ASSERT(0, stb4z(0))
ASSERT(259, gl * 256L + gh)
ASSERT(0, avb4z(0))
ASSERT(256, pib4z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb4z(0) * 256L + (unsigned char)gold)
ASSERT(-16, stb4z(16))
ASSERT(-16, avb4z(16))
ASSERT(-3600, pib4z(16) * 256L + (unsigned char)gold)
ASSERT(4080, pdb4z(16) * 256L + (unsigned char)gold)
ASSERT(-1, stb4z(31))
ASSERT(-1, avb4z(31))
ASSERT(255, pib4z(31) * 256L + (unsigned char)gold)
ASSERT(259, gl * 256L + gh)
ASSERT(-257, pdb4z(31) * 256L + (unsigned char)gold)
ASSERT(-6, stb4z(90))
ASSERT(-6, avb4z(90))
ASSERT(-1030, pib4z(90) * 256L + (unsigned char)gold)
ASSERT(-1542, pdb4z(90) * 256L + (unsigned char)gold)
ASSERT(-6, skb4z())
ASSERT(259, gl * 256L + gh)
ASSERT(0, stb4o(0))
ASSERT(259, gl * 256L + gh)
ASSERT(0, avb4o(0))
ASSERT(256, pib4o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb4o(0) * 256L + (unsigned char)gold)
ASSERT(-16, stb4o(16))
ASSERT(-16, avb4o(16))
ASSERT(-3600, pib4o(16) * 256L + (unsigned char)gold)
ASSERT(4080, pdb4o(16) * 256L + (unsigned char)gold)
ASSERT(-1, stb4o(31))
ASSERT(-1, avb4o(31))
ASSERT(255, pib4o(31) * 256L + (unsigned char)gold)
ASSERT(259, gl * 256L + gh)
ASSERT(-257, pdb4o(31) * 256L + (unsigned char)gold)
ASSERT(-6, stb4o(90))
ASSERT(-6, avb4o(90))
ASSERT(-1030, pib4o(90) * 256L + (unsigned char)gold)
ASSERT(-1542, pdb4o(90) * 256L + (unsigned char)gold)
ASSERT(-6, skb4o())
ASSERT(259, gl * 256L + gh)
ASSERT(0, stb5z(0))
ASSERT(1792, gl * 256L + gh)
ASSERT(0, avb5z(0))
ASSERT(256, pib5z(0) * 256L + (unsigned char)gold)
ASSERT(7936, pdb5z(0) * 256L + (unsigned char)gold)
ASSERT(16, stb5z(16))
ASSERT(16, avb5z(16))
ASSERT(4368, pib5z(16) * 256L + (unsigned char)gold)
ASSERT(3856, pdb5z(16) * 256L + (unsigned char)gold)
ASSERT(31, stb5z(31))
ASSERT(31, avb5z(31))
ASSERT(31, pib5z(31) * 256L + (unsigned char)gold)
ASSERT(1792, gl * 256L + gh)
ASSERT(7711, pdb5z(31) * 256L + (unsigned char)gold)
ASSERT(26, stb5z(90))
ASSERT(26, avb5z(90))
ASSERT(6938, pib5z(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb5z(90) * 256L + (unsigned char)gold)
ASSERT(26, skb5z())
ASSERT(1792, gl * 256L + gh)
ASSERT(0, stb5o(0))
ASSERT(1792, gl * 256L + gh)
ASSERT(0, avb5o(0))
ASSERT(256, pib5o(0) * 256L + (unsigned char)gold)
ASSERT(7936, pdb5o(0) * 256L + (unsigned char)gold)
ASSERT(16, stb5o(16))
ASSERT(16, avb5o(16))
ASSERT(4368, pib5o(16) * 256L + (unsigned char)gold)
ASSERT(3856, pdb5o(16) * 256L + (unsigned char)gold)
ASSERT(31, stb5o(31))
ASSERT(31, avb5o(31))
ASSERT(31, pib5o(31) * 256L + (unsigned char)gold)
ASSERT(1792, gl * 256L + gh)
ASSERT(7711, pdb5o(31) * 256L + (unsigned char)gold)
ASSERT(26, stb5o(90))
ASSERT(26, avb5o(90))
ASSERT(6938, pib5o(90) * 256L + (unsigned char)gold)
ASSERT(6426, pdb5o(90) * 256L + (unsigned char)gold)
ASSERT(26, skb5o())
ASSERT(1792, gl * 256L + gh)
ASSERT(0, stb6z(0))
ASSERT(1792, gl * 256L + gh)
ASSERT(0, avb6z(0))
ASSERT(256, pib6z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb6z(0) * 256L + (unsigned char)gold)
ASSERT(-16, stb6z(16))
ASSERT(-16, avb6z(16))
ASSERT(-3600, pib6z(16) * 256L + (unsigned char)gold)
ASSERT(4080, pdb6z(16) * 256L + (unsigned char)gold)
ASSERT(-1, stb6z(31))
ASSERT(-1, avb6z(31))
ASSERT(255, pib6z(31) * 256L + (unsigned char)gold)
ASSERT(1792, gl * 256L + gh)
ASSERT(-257, pdb6z(31) * 256L + (unsigned char)gold)
ASSERT(-6, stb6z(90))
ASSERT(-6, avb6z(90))
ASSERT(-1030, pib6z(90) * 256L + (unsigned char)gold)
ASSERT(-1542, pdb6z(90) * 256L + (unsigned char)gold)
ASSERT(-6, skb6z())
ASSERT(1792, gl * 256L + gh)
ASSERT(0, stb6o(0))
ASSERT(1792, gl * 256L + gh)
ASSERT(0, avb6o(0))
ASSERT(256, pib6o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb6o(0) * 256L + (unsigned char)gold)
ASSERT(-16, stb6o(16))
ASSERT(-16, avb6o(16))
ASSERT(-3600, pib6o(16) * 256L + (unsigned char)gold)
ASSERT(4080, pdb6o(16) * 256L + (unsigned char)gold)
ASSERT(-1, stb6o(31))
ASSERT(-1, avb6o(31))
ASSERT(255, pib6o(31) * 256L + (unsigned char)gold)
ASSERT(1792, gl * 256L + gh)
ASSERT(-257, pdb6o(31) * 256L + (unsigned char)gold)
ASSERT(-6, stb6o(90))
ASSERT(-6, avb6o(90))
ASSERT(-1030, pib6o(90) * 256L + (unsigned char)gold)
ASSERT(-1542, pdb6o(90) * 256L + (unsigned char)gold)
ASSERT(-6, skb6o())
ASSERT(1792, gl * 256L + gh)
