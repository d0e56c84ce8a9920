/* An integer constant takes the first type of its list that holds its
   value, 8 and 24 bits included: a decimal one without suffix signed
   char, int, short long, long; an octal, hexadecimal or binary one the
   unsigned type of each width after the signed one; one with u the
   unsigned types alone. A character constant is an unsigned char, a
   byte whatever its escape. long long is long: 32 bits. */
ASSERT(1, sizeof 5)
ASSERT(1, sizeof 127)
ASSERT(2, sizeof 128)
ASSERT(1, sizeof 0x80)
ASSERT(1, sizeof 0377)
ASSERT(2, sizeof 0x100)
ASSERT(3, sizeof 40000)
ASSERT(2, sizeof 0x9C40)
ASSERT(3, sizeof(0x10000))
ASSERT(3, sizeof 0xFFFFFF)
ASSERT(4, sizeof 0x1000000)
ASSERT(4, sizeof 8388608)
ASSERT(1, sizeof 13U)
ASSERT(2, sizeof 300u)
ASSERT(3, sizeof 70000u)
ASSERT(4, sizeof 5L)
/* The complement of an unsigned short long keeps 24 bits. */
ASSERT(0x459B03, ~0xba64fc)
ASSERT(3, sizeof ~0xba64fc)
ASSERT(1, ~0xba64fc < 0x800000)

ASSERT(1, sizeof 'a')
ASSERT(128, '\200')
ASSERT(255, '\377')
ASSERT(1, '\200' > 0)

long long wide;
unsigned long long uwide = 0xFFFFFFFF;
unsigned long long wrap(void) { return uwide + 1; }
ASSERT(4, sizeof(long long))
ASSERT(4, sizeof wide)
ASSERT(4, sizeof(unsigned long long))
ASSERT(0, wrap())
