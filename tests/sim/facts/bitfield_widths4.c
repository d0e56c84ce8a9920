/* Bit-fields 4 bits wide in structures in the stack
   frame, at the low and the high end of their byte and between neighbours,
   in a structure at frame offset 0 and in one above it, unsigned and
   signed: a computed value and a constant stored and read back (cut to the
   field, sign-extended), the neighbours left alone, the value of the
   assignment, and ++/-- whose old value is used. */
unsigned char gl, gh;
/* Holds the value a field had before ++ or --. The range it must cover here is -8 to 15, from the
   signed and the unsigned 4-bit fields together; cast to unsigned char in the checks, -8 counts as
   248 and -6 as 250. */
signed char gold;
/* The byte is split into two halves, f in bits 0-3 counted from the low end and hi in bits 4-7, so
   each field is one hex digit of the byte. */
struct b7 { unsigned char f : 4; unsigned char hi : 4; };
/* Setting hi first means that the later store to f must merge into a byte whose other half is all
   ones. hi keeps 15 of the 0xFF, and since gl is 0 for want of a lower field, the neighbour check
   is simply 15. */
unsigned char stb7z(unsigned char v) { struct b7 s; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
/* 90 is 0x5A, so f keeps the digit A, which is 10. If the constant were written over the whole
   byte, hi would read 5 instead of 15. */
unsigned char skb7z(void) { struct b7 s; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
/* What is returned is the field's value after the cut, 10 for 90. The neighbour is not reported
   through gh here, so the checks look only at the return value of this function. */
unsigned char avb7z(unsigned char v) { struct b7 s; s.hi = 0xFF; return s.f = v; }
/* From 15 the byte has to go from 0xFF to 0xF0, with gold 15 and f 0. Incrementing the byte as a
   whole would give 0x00, which gh would show as 0. */
unsigned char pib7z(unsigned char v) { struct b7 s; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* From 0 the field wraps to 15 and the byte goes from 0xF0 to 0xFF. Decrementing the whole byte
   would give 0xEF, the right f but a hi of 14. */
unsigned char pdb7z(unsigned char v) { struct b7 s; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* The write to pad does not affect what is returned or stored in the globals. It gives the frame a
   second object next to s, so that the same field access is made with s at another offset than in
   stb7z; the two functions must return equal results. */
unsigned char stb7o(unsigned char v) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
unsigned char skb7o(void) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
unsigned char avb7o(unsigned char v) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; return s.f = v; }
unsigned char pib7o(unsigned char v) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
unsigned char pdb7o(unsigned char v) { unsigned char pad; struct b7 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* Bit 3 is the sign of f, giving a range of -8 to 7. hi directly above it is unsigned and reads 15
   whatever the sign of f. */
struct b8 { signed char f : 4; unsigned char hi : 4; };
/* v from 8 to 15 sets the sign bit of the field: 8 is 1000 and reads back as -8, 15 is 1111 and
   reads back as -1. The checks rely on the conversion keeping just the low four bits. */
signed char stb8z(unsigned char v) { struct b8 s; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
/* The kept bits of 90 are 1010, with the sign bit set, so a positive constant comes back as 10 -
   16 = -6. */
signed char skb8z(void) { struct b8 s; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
/* The cut and the sign extension both have to show in the value of the assignment itself, so 90
   gives -6 here too. */
signed char avb8z(unsigned char v) { struct b8 s; s.hi = 0xFF; return s.f = v; }
/* With 90, gold is -6 and f becomes -5, packed as -5 * 256 + 250 = -1030. With 15 the field goes
   from -1 to 0 and the sum is just the 255 from gold. */
signed char pib8z(unsigned char v) { struct b8 s; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
/* With 8 the field is at its minimum, -8. One less is -9, whose low four bits are 0111, so f reads
   7 and the check is 7 * 256 + 248 = 2040. */
signed char pdb8z(unsigned char v) { struct b8 s; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
signed char stb8o(unsigned char v) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; s.f = v; gl = 0; gh = s.hi; return s.f; }
signed char skb8o(void) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; s.f = 90; gl = 0; gh = s.hi; return s.f; }
signed char avb8o(unsigned char v) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; return s.f = v; }
signed char pib8o(unsigned char v) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f++; gl = 0; gh = s.hi; return s.f; }
signed char pdb8o(unsigned char v) { unsigned char pad; struct b8 s; pad = 1; s.hi = 0xFF; s.f = v; gold = s.f--; gl = 0; gh = s.hi; return s.f; }
/* f covers bits 2-5 counted from the low end, mask 0x3C, and so straddles the middle of the byte;
   swapping or masking half bytes is not enough to reach it. */
struct b9 { unsigned char lo : 2; unsigned char f : 4; unsigned char hi : 2; };
/* Both neighbours are 2 bits wide and keep 3 of the 0xFF, so the check is 3 * 256 + 3 = 771.
   Reading them after the store to f is what makes damage on either side visible. */
unsigned char stb9z(unsigned char v) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
/* 10 shifted up by 2 is 0x28, and with the ones of lo and hi added the byte is 0xEB. */
unsigned char skb9z(void) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
unsigned char avb9z(unsigned char v) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
/* A step of f is 4 in the byte. From 15 the result must be 0xC3, where f is 0 and both neighbours
   are 3; adding 4 to 0xFF would give 0x03 and lose hi. */
unsigned char pib9z(unsigned char v) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
/* From 0 the byte goes from 0xC3 to 0xFF. A borrow let through into hi would give 0xBF and leave
   hi at 2. */
unsigned char pdb9z(unsigned char v) { struct b9 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
unsigned char stb9o(unsigned char v) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
unsigned char skb9o(void) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
unsigned char avb9o(unsigned char v) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
unsigned char pib9o(unsigned char v) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
unsigned char pdb9o(unsigned char v) { unsigned char pad; struct b9 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
/* The sign of f is bit 5 of the byte, and the two ones of hi above it do not belong to the value.
   With f at 7 the byte is 0xDF, and f has to read as positive although the top bit of the byte is
   set. */
struct b10 { unsigned char lo : 2; signed char f : 4; unsigned char hi : 2; };
signed char stb10z(unsigned char v) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
signed char skb10z(void) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
signed char avb10z(unsigned char v) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
signed char pib10z(unsigned char v) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
/* With 8 the byte moves from 0xE3 to 0xDF: f goes from -8 to 7, and lo and hi stay at 3. */
signed char pdb10z(unsigned char v) { struct b10 s; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
signed char stb10o(unsigned char v) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gl = s.lo; gh = s.hi; return s.f; }
signed char skb10o(void) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = 90; gl = s.lo; gh = s.hi; return s.f; }
signed char avb10o(unsigned char v) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; return s.f = v; }
signed char pib10o(unsigned char v) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = s.hi; return s.f; }
signed char pdb10o(unsigned char v) { unsigned char pad; struct b10 s; pad = 1; s.lo = 0xFF; s.hi = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = s.hi; return s.f; }
/* f is the upper half of the byte, so a shift right by 4 of the unsigned byte gives it without a
   mask, while a store has to shift the value up and keep the lower half. */
struct b11 { unsigned char lo : 4; unsigned char f : 4; };
/* lo is the only neighbour, so gh is set to 0 and the check is 15 * 256 = 3840. The checks of
   pdb11z(0) also expect 3840, but there it is the new f, 15, over an old value of 0. */
unsigned char stb11z(unsigned char v) { struct b11 s; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
/* The digit A of 0x5A moves to the upper half and the byte becomes 0xAF. */
unsigned char skb11z(void) { struct b11 s; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
unsigned char avb11z(unsigned char v) { struct b11 s; s.lo = 0xFF; return s.f = v; }
/* A step of f is 16 in the byte. From 15, 0xFF becomes 0x0F: the carry falls off the top and lo is
   not touched. */
unsigned char pib11z(unsigned char v) { struct b11 s; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
unsigned char pdb11z(unsigned char v) { struct b11 s; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
unsigned char stb11o(unsigned char v) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
unsigned char skb11o(void) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
unsigned char avb11o(unsigned char v) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; return s.f = v; }
unsigned char pib11o(unsigned char v) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
unsigned char pdb11o(unsigned char v) { unsigned char pad; struct b11 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
/* The sign of f coincides with the top bit of the byte, so an arithmetic shift right by 4 yields
   the signed value directly. */
struct b12 { unsigned char lo : 4; signed char f : 4; };
signed char stb12z(unsigned char v) { struct b12 s; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
signed char skb12z(void) { struct b12 s; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
signed char avb12z(unsigned char v) { struct b12 s; s.lo = 0xFF; return s.f = v; }
signed char pib12z(unsigned char v) { struct b12 s; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
/* With 8 the byte goes from 0x8F to 0x7F, so gold is -8 and f reads 7. With 0 it goes from 0x0F to
   0xFF and f reads -1. */
signed char pdb12z(unsigned char v) { struct b12 s; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }
signed char stb12o(unsigned char v) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; s.f = v; gl = s.lo; gh = 0; return s.f; }
signed char skb12o(void) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; s.f = 90; gl = s.lo; gh = 0; return s.f; }
signed char avb12o(unsigned char v) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; return s.f = v; }
signed char pib12o(unsigned char v) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f++; gl = s.lo; gh = 0; return s.f; }
signed char pdb12o(unsigned char v) { unsigned char pad; struct b12 s; pad = 1; s.lo = 0xFF; s.f = v; gold = s.f--; gl = s.lo; gh = 0; return s.f; }

/* The inputs 0, 8, 15 and 90 stand for an empty field, only its top bit, all bits, and a value
   that has to be cut. In the pib and pdb checks the return value counts 256 and gold fills the low
   byte, e.g. pdb7z(8) is 7 * 256 + 8 = 1800 and pdb8z(90) is -7 * 256 + 250 = -1542; the call must
   have run before gold is read. The neighbours are checked after stb with 0, pib with 15 and skb,
   so a wrapping increment is covered. */
ASSERT(0, stb7z(0))
ASSERT(15, gl * 256L + gh)
ASSERT(0, avb7z(0))
ASSERT(256, pib7z(0) * 256L + (unsigned char)gold)
ASSERT(3840, pdb7z(0) * 256L + (unsigned char)gold)
ASSERT(8, stb7z(8))
ASSERT(8, avb7z(8))
ASSERT(2312, pib7z(8) * 256L + (unsigned char)gold)
ASSERT(1800, pdb7z(8) * 256L + (unsigned char)gold)
ASSERT(15, stb7z(15))
ASSERT(15, avb7z(15))
ASSERT(15, pib7z(15) * 256L + (unsigned char)gold)
ASSERT(15, gl * 256L + gh)
ASSERT(3599, pdb7z(15) * 256L + (unsigned char)gold)
ASSERT(10, stb7z(90))
ASSERT(10, avb7z(90))
ASSERT(2826, pib7z(90) * 256L + (unsigned char)gold)
ASSERT(2314, pdb7z(90) * 256L + (unsigned char)gold)
ASSERT(10, skb7z())
ASSERT(15, gl * 256L + gh)
ASSERT(0, stb7o(0))
ASSERT(15, gl * 256L + gh)
ASSERT(0, avb7o(0))
ASSERT(256, pib7o(0) * 256L + (unsigned char)gold)
ASSERT(3840, pdb7o(0) * 256L + (unsigned char)gold)
ASSERT(8, stb7o(8))
ASSERT(8, avb7o(8))
ASSERT(2312, pib7o(8) * 256L + (unsigned char)gold)
ASSERT(1800, pdb7o(8) * 256L + (unsigned char)gold)
ASSERT(15, stb7o(15))
ASSERT(15, avb7o(15))
ASSERT(15, pib7o(15) * 256L + (unsigned char)gold)
ASSERT(15, gl * 256L + gh)
ASSERT(3599, pdb7o(15) * 256L + (unsigned char)gold)
ASSERT(10, stb7o(90))
ASSERT(10, avb7o(90))
ASSERT(2826, pib7o(90) * 256L + (unsigned char)gold)
ASSERT(2314, pdb7o(90) * 256L + (unsigned char)gold)
ASSERT(10, skb7o())
ASSERT(15, gl * 256L + gh)
ASSERT(0, stb8z(0))
ASSERT(15, gl * 256L + gh)
ASSERT(0, avb8z(0))
ASSERT(256, pib8z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb8z(0) * 256L + (unsigned char)gold)
ASSERT(-8, stb8z(8))
ASSERT(-8, avb8z(8))
ASSERT(-1544, pib8z(8) * 256L + (unsigned char)gold)
ASSERT(2040, pdb8z(8) * 256L + (unsigned char)gold)
ASSERT(-1, stb8z(15))
ASSERT(-1, avb8z(15))
ASSERT(255, pib8z(15) * 256L + (unsigned char)gold)
ASSERT(15, gl * 256L + gh)
ASSERT(-257, pdb8z(15) * 256L + (unsigned char)gold)
ASSERT(-6, stb8z(90))
ASSERT(-6, avb8z(90))
ASSERT(-1030, pib8z(90) * 256L + (unsigned char)gold)
ASSERT(-1542, pdb8z(90) * 256L + (unsigned char)gold)
ASSERT(-6, skb8z())
ASSERT(15, gl * 256L + gh)
ASSERT(0, stb8o(0))
ASSERT(15, gl * 256L + gh)
ASSERT(0, avb8o(0))
ASSERT(256, pib8o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb8o(0) * 256L + (unsigned char)gold)
ASSERT(-8, stb8o(8))
ASSERT(-8, avb8o(8))
ASSERT(-1544, pib8o(8) * 256L + (unsigned char)gold)
ASSERT(2040, pdb8o(8) * 256L + (unsigned char)gold)
ASSERT(-1, stb8o(15))
ASSERT(-1, avb8o(15))
ASSERT(255, pib8o(15) * 256L + (unsigned char)gold)
ASSERT(15, gl * 256L + gh)
ASSERT(-257, pdb8o(15) * 256L + (unsigned char)gold)
ASSERT(-6, stb8o(90))
ASSERT(-6, avb8o(90))
ASSERT(-1030, pib8o(90) * 256L + (unsigned char)gold)
ASSERT(-1542, pdb8o(90) * 256L + (unsigned char)gold)
ASSERT(-6, skb8o())
ASSERT(15, gl * 256L + gh)
ASSERT(0, stb9z(0))
ASSERT(771, gl * 256L + gh)
ASSERT(0, avb9z(0))
ASSERT(256, pib9z(0) * 256L + (unsigned char)gold)
ASSERT(3840, pdb9z(0) * 256L + (unsigned char)gold)
ASSERT(8, stb9z(8))
ASSERT(8, avb9z(8))
ASSERT(2312, pib9z(8) * 256L + (unsigned char)gold)
ASSERT(1800, pdb9z(8) * 256L + (unsigned char)gold)
ASSERT(15, stb9z(15))
ASSERT(15, avb9z(15))
ASSERT(15, pib9z(15) * 256L + (unsigned char)gold)
ASSERT(771, gl * 256L + gh)
ASSERT(3599, pdb9z(15) * 256L + (unsigned char)gold)
ASSERT(10, stb9z(90))
ASSERT(10, avb9z(90))
ASSERT(2826, pib9z(90) * 256L + (unsigned char)gold)
ASSERT(2314, pdb9z(90) * 256L + (unsigned char)gold)
ASSERT(10, skb9z())
ASSERT(771, gl * 256L + gh)
ASSERT(0, stb9o(0))
ASSERT(771, gl * 256L + gh)
ASSERT(0, avb9o(0))
ASSERT(256, pib9o(0) * 256L + (unsigned char)gold)
ASSERT(3840, pdb9o(0) * 256L + (unsigned char)gold)
ASSERT(8, stb9o(8))
ASSERT(8, avb9o(8))
ASSERT(2312, pib9o(8) * 256L + (unsigned char)gold)
ASSERT(1800, pdb9o(8) * 256L + (unsigned char)gold)
ASSERT(15, stb9o(15))
ASSERT(15, avb9o(15))
ASSERT(15, pib9o(15) * 256L + (unsigned char)gold)
ASSERT(771, gl * 256L + gh)
ASSERT(3599, pdb9o(15) * 256L + (unsigned char)gold)
ASSERT(10, stb9o(90))
ASSERT(10, avb9o(90))
ASSERT(2826, pib9o(90) * 256L + (unsigned char)gold)
ASSERT(2314, pdb9o(90) * 256L + (unsigned char)gold)
ASSERT(10, skb9o())
ASSERT(771, gl * 256L + gh)
ASSERT(0, stb10z(0))
ASSERT(771, gl * 256L + gh)
ASSERT(0, avb10z(0))
ASSERT(256, pib10z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb10z(0) * 256L + (unsigned char)gold)
ASSERT(-8, stb10z(8))
ASSERT(-8, avb10z(8))
ASSERT(-1544, pib10z(8) * 256L + (unsigned char)gold)
ASSERT(2040, pdb10z(8) * 256L + (unsigned char)gold)
ASSERT(-1, stb10z(15))
ASSERT(-1, avb10z(15))
ASSERT(255, pib10z(15) * 256L + (unsigned char)gold)
ASSERT(771, gl * 256L + gh)
ASSERT(-257, pdb10z(15) * 256L + (unsigned char)gold)
ASSERT(-6, stb10z(90))
ASSERT(-6, avb10z(90))
ASSERT(-1030, pib10z(90) * 256L + (unsigned char)gold)
ASSERT(-1542, pdb10z(90) * 256L + (unsigned char)gold)
ASSERT(-6, skb10z())
ASSERT(771, gl * 256L + gh)
ASSERT(0, stb10o(0))
ASSERT(771, gl * 256L + gh)
ASSERT(0, avb10o(0))
ASSERT(256, pib10o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb10o(0) * 256L + (unsigned char)gold)
ASSERT(-8, stb10o(8))
ASSERT(-8, avb10o(8))
ASSERT(-1544, pib10o(8) * 256L + (unsigned char)gold)
ASSERT(2040, pdb10o(8) * 256L + (unsigned char)gold)
ASSERT(-1, stb10o(15))
ASSERT(-1, avb10o(15))
ASSERT(255, pib10o(15) * 256L + (unsigned char)gold)
ASSERT(771, gl * 256L + gh)
ASSERT(-257, pdb10o(15) * 256L + (unsigned char)gold)
ASSERT(-6, stb10o(90))
ASSERT(-6, avb10o(90))
ASSERT(-1030, pib10o(90) * 256L + (unsigned char)gold)
ASSERT(-1542, pdb10o(90) * 256L + (unsigned char)gold)
ASSERT(-6, skb10o())
ASSERT(771, gl * 256L + gh)
ASSERT(0, stb11z(0))
ASSERT(3840, gl * 256L + gh)
ASSERT(0, avb11z(0))
ASSERT(256, pib11z(0) * 256L + (unsigned char)gold)
ASSERT(3840, pdb11z(0) * 256L + (unsigned char)gold)
ASSERT(8, stb11z(8))
ASSERT(8, avb11z(8))
ASSERT(2312, pib11z(8) * 256L + (unsigned char)gold)
ASSERT(1800, pdb11z(8) * 256L + (unsigned char)gold)
ASSERT(15, stb11z(15))
ASSERT(15, avb11z(15))
ASSERT(15, pib11z(15) * 256L + (unsigned char)gold)
ASSERT(3840, gl * 256L + gh)
ASSERT(3599, pdb11z(15) * 256L + (unsigned char)gold)
ASSERT(10, stb11z(90))
ASSERT(10, avb11z(90))
ASSERT(2826, pib11z(90) * 256L + (unsigned char)gold)
ASSERT(2314, pdb11z(90) * 256L + (unsigned char)gold)
ASSERT(10, skb11z())
ASSERT(3840, gl * 256L + gh)
ASSERT(0, stb11o(0))
ASSERT(3840, gl * 256L + gh)
ASSERT(0, avb11o(0))
ASSERT(256, pib11o(0) * 256L + (unsigned char)gold)
ASSERT(3840, pdb11o(0) * 256L + (unsigned char)gold)
ASSERT(8, stb11o(8))
ASSERT(8, avb11o(8))
ASSERT(2312, pib11o(8) * 256L + (unsigned char)gold)
ASSERT(1800, pdb11o(8) * 256L + (unsigned char)gold)
ASSERT(15, stb11o(15))
ASSERT(15, avb11o(15))
ASSERT(15, pib11o(15) * 256L + (unsigned char)gold)
ASSERT(3840, gl * 256L + gh)
ASSERT(3599, pdb11o(15) * 256L + (unsigned char)gold)
ASSERT(10, stb11o(90))
ASSERT(10, avb11o(90))
ASSERT(2826, pib11o(90) * 256L + (unsigned char)gold)
ASSERT(2314, pdb11o(90) * 256L + (unsigned char)gold)
ASSERT(10, skb11o())
ASSERT(3840, gl * 256L + gh)
ASSERT(0, stb12z(0))
ASSERT(3840, gl * 256L + gh)
ASSERT(0, avb12z(0))
ASSERT(256, pib12z(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb12z(0) * 256L + (unsigned char)gold)
ASSERT(-8, stb12z(8))
ASSERT(-8, avb12z(8))
ASSERT(-1544, pib12z(8) * 256L + (unsigned char)gold)
ASSERT(2040, pdb12z(8) * 256L + (unsigned char)gold)
ASSERT(-1, stb12z(15))
ASSERT(-1, avb12z(15))
ASSERT(255, pib12z(15) * 256L + (unsigned char)gold)
ASSERT(3840, gl * 256L + gh)
ASSERT(-257, pdb12z(15) * 256L + (unsigned char)gold)
ASSERT(-6, stb12z(90))
ASSERT(-6, avb12z(90))
ASSERT(-1030, pib12z(90) * 256L + (unsigned char)gold)
ASSERT(-1542, pdb12z(90) * 256L + (unsigned char)gold)
ASSERT(-6, skb12z())
ASSERT(3840, gl * 256L + gh)
ASSERT(0, stb12o(0))
ASSERT(3840, gl * 256L + gh)
ASSERT(0, avb12o(0))
ASSERT(256, pib12o(0) * 256L + (unsigned char)gold)
ASSERT(-256, pdb12o(0) * 256L + (unsigned char)gold)
ASSERT(-8, stb12o(8))
ASSERT(-8, avb12o(8))
ASSERT(-1544, pib12o(8) * 256L + (unsigned char)gold)
ASSERT(2040, pdb12o(8) * 256L + (unsigned char)gold)
ASSERT(-1, stb12o(15))
ASSERT(-1, avb12o(15))
ASSERT(255, pib12o(15) * 256L + (unsigned char)gold)
ASSERT(3840, gl * 256L + gh)
ASSERT(-257, pdb12o(15) * 256L + (unsigned char)gold)
ASSERT(-6, stb12o(90))
ASSERT(-6, avb12o(90))
ASSERT(-1030, pib12o(90) * 256L + (unsigned char)gold)
ASSERT(-1542, pdb12o(90) * 256L + (unsigned char)gold)
ASSERT(-6, skb12o())
ASSERT(3840, gl * 256L + gh)
