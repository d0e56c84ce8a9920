/* Bit-fields 3 bits wide in structures in the stack
   frame, at the low and the high end of their byte and between neighbours,
   in a structure at frame offset 0 and in one above it, unsigned and
   signed: a computed value and a constant stored and read back (cut to the
   field, sign-extended), the neighbours left alone, the value of the
   assignment, and ++/-- whose old value is used. */
unsigned char gl, gh;
/* Takes the old value that a postfix ++ or -- yields. It is signed so that it can hold -4 to 3
   from a signed field as well as 0 to 7 from an unsigned one; the checks cast it to unsigned char,
   so -4 is packed as 252. */
signed char gold;
/* The two fields fill the byte exactly, 3 + 5 bits. Counted from the low bit, f is bits 0-2, so
   reading it takes a mask and no shift, and a carry out of f would run straight into hi. */
struct b1 { unsigned char f : 3; unsigned char hi : 5; };
/* hi is filled with ones before f is stored, so it is the store to f that has to leave hi alone.
   0xFF is cut to 5 bits, which makes gh 31. No field lies below f, so gl is set to 0 and gl * 256L
   + gh comes to 31. */
unsigned char stb1z(unsigned char v) { struct b1 s; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
/* Here the stored value is known at compile time. 90 is 01011010 in binary and its low three bits,
   010, give 2; writing the whole byte would leave 90 >> 3 = 11 in hi instead of 31. */
unsigned char skb1z(void) { struct b1 s; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
/* An assignment has the value of its left operand after the store, so 90 comes back as 2, not as
   90. gl and gh are not written, so a check of them after this call would see what an earlier call
   left there. */
unsigned char avb1z(unsigned char v) { struct b1 s; s.hi = 0xFF; return s.f = v; }
/* gold gets f before the step and the return value is f after it: from 7, gold is 7 and f wraps to
   0. hi is read after the increment because adding 1 to the whole byte 0xFF would carry on and
   clear hi too. */
unsigned char pib1z(unsigned char v) { struct b1 s; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* From 0 the step gives -1, which an unsigned 3-bit field holds as 7, while gold keeps 0. That is
   the 7 * 256 + 0 = 1792 in the checks. */
unsigned char pdb1z(unsigned char v) { struct b1 s; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* pad takes no part in the result. It is a second local, declared and written ahead of s, so that
   s need not sit at the start of the frame; without it this would be the same function as stb1z.
   The other functions ending in o use it the same way. */
unsigned char stb1o(unsigned char v) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
unsigned char skb1o(void) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
unsigned char avb1o(unsigned char v) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; return s.f = v; }
unsigned char pib1o(unsigned char v) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
unsigned char pdb1o(unsigned char v) { unsigned char pad; struct b1 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* Placed like b1, but bit 2 is now the sign of f, which therefore ranges from -4 to 3. hi stays
   unsigned and has to read 31 even when f is negative. */
struct b2 { signed char f : 3; unsigned char hi : 5; };
/* The checks expect the conversion to keep the low three bits of v: 4 is 100 and reads back as -4,
   7 is 111 and reads back as -1. The signed return type carries that sign to the caller. */
signed char stb2z(unsigned char v) { struct b2 s; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
/* Bit 2 of 90 is 0, so the field reads 2, just as in the unsigned skb1z. */
signed char skb2z(void) { struct b2 s; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
/* The assignment's own value must be sign-extended as well: 4 yields -4, although v itself is
   never negative. */
signed char avb2z(unsigned char v) { struct b2 s; s.hi = 0xFF; return s.f = v; }
/* With 4, gold is -4 and f becomes -3, packed as -768 + 252 = -516. With 7 the field starts at -1
   and steps to 0, so only gold is left in the sum, 255. */
signed char pib2z(unsigned char v) { struct b2 s; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* With 4 the field starts at its minimum. One less is -5, whose low three bits are 011, so f reads
   3 and the check is 3 * 256 + 252 = 1020. */
signed char pdb2z(unsigned char v) { struct b2 s; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
signed char stb2o(unsigned char v) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
signed char skb2o(void) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
signed char avb2o(unsigned char v) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; return s.f = v; }
signed char pib2o(unsigned char v) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
signed char pdb2o(unsigned char v) { unsigned char pad; struct b2 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* f sits at bits 2-4 counted from the low end, mask 0x1C, so it needs a shift as well as a mask,
   and a bad store could damage the field on either side. */
struct b3 { unsigned char lo : 2; unsigned char f : 3; unsigned char hi : 3; };
/* 0xFF is cut to 3 in lo and 7 in hi. The check 3 * 256 + 7 = 775 covers both at once: lo shows in
   the upper byte and hi in the lower one. */
unsigned char stb3z(unsigned char v) { struct b3 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
/* The kept bits 010 land at bit 2 as 0x08, and with ones on both sides the byte is 0xEB. */
unsigned char skb3z(void) { struct b3 s; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
unsigned char avb3z(unsigned char v) { struct b3 s; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
/* One step of f is 4 in the whole byte. From 7 the byte has to go from 0xFF to 0xE3; a plain
   addition of 4 would give 0x03 and clear hi. */
unsigned char pib3z(unsigned char v) { struct b3 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
/* From 0 the byte goes from 0xE3 to 0xFF. Subtracting 4 from the whole byte would give 0xDF, where
   f is 7 as wanted but hi has dropped to 6. */
unsigned char pdb3z(unsigned char v) { struct b3 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
unsigned char stb3o(unsigned char v) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
unsigned char skb3o(void) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
unsigned char avb3o(unsigned char v) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
unsigned char pib3o(unsigned char v) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
unsigned char pdb3o(unsigned char v) { unsigned char pad; struct b3 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
/* The sign of f is bit 4 of the byte, with the ones of hi directly above it. Reading f has to
   replace those ones by copies of bit 4: in 0xEB the field is 2, and a shift right by 2 alone
   would not give that. */
struct b4 { unsigned char lo : 2; signed char f : 3; unsigned char hi : 3; };
signed char stb4z(unsigned char v) { struct b4 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
signed char skb4z(void) { struct b4 s; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
signed char avb4z(unsigned char v) { struct b4 s; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
signed char pib4z(unsigned char v) { struct b4 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
/* From -4 to 3 the byte moves from 0xF3 to 0xEF, so the sign bit of f clears while hi keeps its
   three ones. */
signed char pdb4z(unsigned char v) { struct b4 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
signed char stb4o(unsigned char v) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
signed char skb4o(void) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
signed char avb4o(unsigned char v) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
signed char pib4o(unsigned char v) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
signed char pdb4o(unsigned char v) { unsigned char pad; struct b4 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
/* f takes the top three bits, so a shift right by 5 of the unsigned byte isolates it without a
   mask. A carry out of f leaves the byte and cannot reach lo. */
struct b5 { unsigned char lo : 5; unsigned char f : 3; };
/* With no field above f, gh is set to 0 and the 31 in lo counts in the upper byte: 31 * 256 =
   7936. */
unsigned char stb5z(unsigned char v) { struct b5 s; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
unsigned char skb5z(void) { struct b5 s; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
unsigned char avb5z(unsigned char v) { struct b5 s; s.lo = 0xFF; return s.f = v; }
/* One step of f is 32 in the byte. From 7, 0xFF becomes 0x1F: f is 0, lo still 31. */
unsigned char pib5z(unsigned char v) { struct b5 s; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
unsigned char pdb5z(unsigned char v) { struct b5 s; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
unsigned char stb5o(unsigned char v) { unsigned char pad; struct b5 s; pad = 1; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
unsigned char skb5o(void) { unsigned char pad; struct b5 s; pad = 1; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
unsigned char avb5o(unsigned char v) { unsigned char pad; struct b5 s; pad = 1; s.lo = 0xFF; return s.f = v; }
unsigned char pib5o(unsigned char v) { unsigned char pad; struct b5 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
unsigned char pdb5o(unsigned char v) { unsigned char pad; struct b5 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
/* The sign of f is the top bit of the byte itself, so an arithmetic shift right by 5 both isolates
   and sign-extends it. */
struct b6 { unsigned char lo : 5; signed char f : 3; };
signed char stb6z(unsigned char v) { struct b6 s; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
signed char skb6z(void) { struct b6 s; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
signed char avb6z(unsigned char v) { struct b6 s; s.lo = 0xFF; return s.f = v; }
signed char pib6z(unsigned char v) { struct b6 s; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
/* With 4 the byte starts as 0x9F and ends as 0x7F: gold is -4 and f reads 3. */
signed char pdb6z(unsigned char v) { struct b6 s; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
signed char stb6o(unsigned char v) { unsigned char pad; struct b6 s; pad = 1; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
signed char skb6o(void) { unsigned char pad; struct b6 s; pad = 1; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
signed char avb6o(unsigned char v) { unsigned char pad; struct b6 s; pad = 1; s.lo = 0xFF; return s.f = v; }
signed char pib6o(unsigned char v) { unsigned char pad; struct b6 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
signed char pdb6o(unsigned char v) { unsigned char pad; struct b6 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
/* Each block puts 0, 4, 7 and 90 through one structure at one frame position: no bits, only the
   top bit of f, all bits, and a value too wide for f. The pib and pdb checks pack the new value
   times 256 plus the old one as a byte, e.g. pib1z(4) is 5 * 256 + 4 = 1284, and count on the call
   having run before gold is read. A check of gl and gh has to come right after the call it is
   about, since every function but the avb ones overwrites both. */
ASSERT(0, stb1z(0))
ASSERT(31, gl * 256L + gh)
ASSERT(0, avb1z(0))
ASSERT(256, pib1z(0) * 256L + (unsigned char)gold)
ASSERT(1792, pdb1z(0) * 256L + (unsigned char)gold)
ASSERT(4, stb1z(4))
ASSERT(4, avb1z(4))
ASSERT(1284, pib1z(4) * 256L + (unsigned char)gold)
ASSERT(772, pdb1z(4) * 256L + (unsigned char)gold)
ASSERT(7, stb1z(7))
ASSERT(7, avb1z(7))
ASSERT(7, pib1z(7) * 256L + (unsigned char)gold)
ASSERT(31, gl * 256L + gh)
ASSERT(1543, pdb1z(7) * 256L + (unsigned char)gold)
ASSERT(2, stb1z(90))
ASSERT(2, avb1z(90))
ASSERT(770, pib1z(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb1z(90) * 256L + (unsigned char)gold)
ASSERT(2, skb1z())
ASSERT(31, gl * 256L + gh)
ASSERT(0, stb1o(0))
ASSERT(31, gl * 256L + gh)
ASSERT(0, avb1o(0))
ASSERT(256, pib1o(0) * 256L + (unsigned char)gold)
ASSERT(1792, pdb1o(0) * 256L + (unsigned char)gold)
ASSERT(4, stb1o(4))
ASSERT(4, avb1o(4))
ASSERT(1284, pib1o(4) * 256L + (unsigned char)gold)
ASSERT(772, pdb1o(4) * 256L + (unsigned char)gold)
ASSERT(7, stb1o(7))
ASSERT(7, avb1o(7))
ASSERT(7, pib1o(7) * 256L + (unsigned char)gold)
ASSERT(31, gl * 256L + gh)
ASSERT(1543, pdb1o(7) * 256L + (unsigned char)gold)
ASSERT(2, stb1o(90))
ASSERT(2, avb1o(90))
ASSERT(770, pib1o(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb1o(90) * 256L + (unsigned char)gold)
ASSERT(2, skb1o())
ASSERT(31, gl * 256L + gh)
ASSERT(0, stb2z(0))
ASSERT(31, gl * 256L + gh)
ASSERT(0, avb2z(0))
ASSERT(256, pib2z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb2z(0) * 256L + (unsigned char)gold)
ASSERT(-4, stb2z(4))
ASSERT(-4, avb2z(4))
ASSERT(-516, pib2z(4) * 256L + (unsigned char)gold)
ASSERT(1020, pdb2z(4) * 256L + (unsigned char)gold)
ASSERT(-1, stb2z(7))
ASSERT(-1, avb2z(7))
ASSERT(255, pib2z(7) * 256L + (unsigned char)gold)
ASSERT(31, gl * 256L + gh)
ASSERT(-257, pdb2z(7) * 256L + (unsigned char)gold)
ASSERT(2, stb2z(90))
ASSERT(2, avb2z(90))
ASSERT(770, pib2z(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb2z(90) * 256L + (unsigned char)gold)
ASSERT(2, skb2z())
ASSERT(31, gl * 256L + gh)
ASSERT(0, stb2o(0))
ASSERT(31, gl * 256L + gh)
ASSERT(0, avb2o(0))
ASSERT(256, pib2o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb2o(0) * 256L + (unsigned char)gold)
ASSERT(-4, stb2o(4))
ASSERT(-4, avb2o(4))
ASSERT(-516, pib2o(4) * 256L + (unsigned char)gold)
ASSERT(1020, pdb2o(4) * 256L + (unsigned char)gold)
ASSERT(-1, stb2o(7))
ASSERT(-1, avb2o(7))
ASSERT(255, pib2o(7) * 256L + (unsigned char)gold)
ASSERT(31, gl * 256L + gh)
ASSERT(-257, pdb2o(7) * 256L + (unsigned char)gold)
ASSERT(2, stb2o(90))
ASSERT(2, avb2o(90))
ASSERT(770, pib2o(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb2o(90) * 256L + (unsigned char)gold)
ASSERT(2, skb2o())
ASSERT(31, gl * 256L + gh)
ASSERT(0, stb3z(0))
ASSERT(775, gl * 256L + gh)
ASSERT(0, avb3z(0))
ASSERT(256, pib3z(0) * 256L + (unsigned char)gold)
ASSERT(1792, pdb3z(0) * 256L + (unsigned char)gold)
ASSERT(4, stb3z(4))
ASSERT(4, avb3z(4))
ASSERT(1284, pib3z(4) * 256L + (unsigned char)gold)
ASSERT(772, pdb3z(4) * 256L + (unsigned char)gold)
ASSERT(7, stb3z(7))
ASSERT(7, avb3z(7))
ASSERT(7, pib3z(7) * 256L + (unsigned char)gold)
ASSERT(775, gl * 256L + gh)
ASSERT(1543, pdb3z(7) * 256L + (unsigned char)gold)
ASSERT(2, stb3z(90))
ASSERT(2, avb3z(90))
ASSERT(770, pib3z(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb3z(90) * 256L + (unsigned char)gold)
ASSERT(2, skb3z())
ASSERT(775, gl * 256L + gh)
ASSERT(0, stb3o(0))
ASSERT(775, gl * 256L + gh)
ASSERT(0, avb3o(0))
ASSERT(256, pib3o(0) * 256L + (unsigned char)gold)
ASSERT(1792, pdb3o(0) * 256L + (unsigned char)gold)
ASSERT(4, stb3o(4))
ASSERT(4, avb3o(4))
ASSERT(1284, pib3o(4) * 256L + (unsigned char)gold)
ASSERT(772, pdb3o(4) * 256L + (unsigned char)gold)
ASSERT(7, stb3o(7))
ASSERT(7, avb3o(7))
ASSERT(7, pib3o(7) * 256L + (unsigned char)gold)
ASSERT(775, gl * 256L + gh)
ASSERT(1543, pdb3o(7) * 256L + (unsigned char)gold)
ASSERT(2, stb3o(90))
ASSERT(2, avb3o(90))
ASSERT(770, pib3o(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb3o(90) * 256L + (unsigned char)gold)
ASSERT(2, skb3o())
ASSERT(775, gl * 256L + gh)
ASSERT(0, stb4z(0))
ASSERT(775, gl * 256L + gh)
ASSERT(0, avb4z(0))
ASSERT(256, pib4z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb4z(0) * 256L + (unsigned char)gold)
ASSERT(-4, stb4z(4))
ASSERT(-4, avb4z(4))
ASSERT(-516, pib4z(4) * 256L + (unsigned char)gold)
ASSERT(1020, pdb4z(4) * 256L + (unsigned char)gold)
ASSERT(-1, stb4z(7))
ASSERT(-1, avb4z(7))
ASSERT(255, pib4z(7) * 256L + (unsigned char)gold)
ASSERT(775, gl * 256L + gh)
ASSERT(-257, pdb4z(7) * 256L + (unsigned char)gold)
ASSERT(2, stb4z(90))
ASSERT(2, avb4z(90))
ASSERT(770, pib4z(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb4z(90) * 256L + (unsigned char)gold)
ASSERT(2, skb4z())
ASSERT(775, gl * 256L + gh)
ASSERT(0, stb4o(0))
ASSERT(775, gl * 256L + gh)
ASSERT(0, avb4o(0))
ASSERT(256, pib4o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb4o(0) * 256L + (unsigned char)gold)
ASSERT(-4, stb4o(4))
ASSERT(-4, avb4o(4))
ASSERT(-516, pib4o(4) * 256L + (unsigned char)gold)
ASSERT(1020, pdb4o(4) * 256L + (unsigned char)gold)
ASSERT(-1, stb4o(7))
ASSERT(-1, avb4o(7))
ASSERT(255, pib4o(7) * 256L + (unsigned char)gold)
ASSERT(775, gl * 256L + gh)
ASSERT(-257, pdb4o(7) * 256L + (unsigned char)gold)
ASSERT(2, stb4o(90))
ASSERT(2, avb4o(90))
ASSERT(770, pib4o(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb4o(90) * 256L + (unsigned char)gold)
ASSERT(2, skb4o())
ASSERT(775, gl * 256L + gh)
ASSERT(0, stb5z(0))
ASSERT(7936, gl * 256L + gh)
ASSERT(0, avb5z(0))
ASSERT(256, pib5z(0) * 256L + (unsigned char)gold)
ASSERT(1792, pdb5z(0) * 256L + (unsigned char)gold)
ASSERT(4, stb5z(4))
ASSERT(4, avb5z(4))
ASSERT(1284, pib5z(4) * 256L + (unsigned char)gold)
ASSERT(772, pdb5z(4) * 256L + (unsigned char)gold)
ASSERT(7, stb5z(7))
ASSERT(7, avb5z(7))
ASSERT(7, pib5z(7) * 256L + (unsigned char)gold)
ASSERT(7936, gl * 256L + gh)
ASSERT(1543, pdb5z(7) * 256L + (unsigned char)gold)
ASSERT(2, stb5z(90))
ASSERT(2, avb5z(90))
ASSERT(770, pib5z(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb5z(90) * 256L + (unsigned char)gold)
ASSERT(2, skb5z())
ASSERT(7936, gl * 256L + gh)
ASSERT(0, stb5o(0))
ASSERT(7936, gl * 256L + gh)
ASSERT(0, avb5o(0))
ASSERT(256, pib5o(0) * 256L + (unsigned char)gold)
ASSERT(1792, pdb5o(0) * 256L + (unsigned char)gold)
ASSERT(4, stb5o(4))
ASSERT(4, avb5o(4))
ASSERT(1284, pib5o(4) * 256L + (unsigned char)gold)
ASSERT(772, pdb5o(4) * 256L + (unsigned char)gold)
ASSERT(7, stb5o(7))
ASSERT(7, avb5o(7))
ASSERT(7, pib5o(7) * 256L + (unsigned char)gold)
ASSERT(7936, gl * 256L + gh)
ASSERT(1543, pdb5o(7) * 256L + (unsigned char)gold)
ASSERT(2, stb5o(90))
ASSERT(2, avb5o(90))
ASSERT(770, pib5o(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb5o(90) * 256L + (unsigned char)gold)
ASSERT(2, skb5o())
ASSERT(7936, gl * 256L + gh)
ASSERT(0, stb6z(0))
ASSERT(7936, gl * 256L + gh)
ASSERT(0, avb6z(0))
ASSERT(256, pib6z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb6z(0) * 256L + (unsigned char)gold)
ASSERT(-4, stb6z(4))
ASSERT(-4, avb6z(4))
ASSERT(-516, pib6z(4) * 256L + (unsigned char)gold)
ASSERT(1020, pdb6z(4) * 256L + (unsigned char)gold)
ASSERT(-1, stb6z(7))
ASSERT(-1, avb6z(7))
ASSERT(255, pib6z(7) * 256L + (unsigned char)gold)
ASSERT(7936, gl * 256L + gh)
ASSERT(-257, pdb6z(7) * 256L + (unsigned char)gold)
ASSERT(2, stb6z(90))
ASSERT(2, avb6z(90))
ASSERT(770, pib6z(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb6z(90) * 256L + (unsigned char)gold)
ASSERT(2, skb6z())
ASSERT(7936, gl * 256L + gh)
ASSERT(0, stb6o(0))
ASSERT(7936, gl * 256L + gh)
ASSERT(0, avb6o(0))
ASSERT(256, pib6o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb6o(0) * 256L + (unsigned char)gold)
ASSERT(-4, stb6o(4))
ASSERT(-4, avb6o(4))
ASSERT(-516, pib6o(4) * 256L + (unsigned char)gold)
ASSERT(1020, pdb6o(4) * 256L + (unsigned char)gold)
ASSERT(-1, stb6o(7))
ASSERT(-1, avb6o(7))
ASSERT(255, pib6o(7) * 256L + (unsigned char)gold)
ASSERT(7936, gl * 256L + gh)
ASSERT(-257, pdb6o(7) * 256L + (unsigned char)gold)
ASSERT(2, stb6o(90))
ASSERT(2, avb6o(90))
ASSERT(770, pib6o(90) * 256L + (unsigned char)gold)
ASSERT(258, pdb6o(90) * 256L + (unsigned char)gold)
ASSERT(2, skb6o())
ASSERT(7936, gl * 256L + gh)
