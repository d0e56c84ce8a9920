/* Locals at frame offset 0 and beyond and parameters below the saved frame
   pointer: assigned, copied from slot to slot, loaded from and stored to
   globals, given the constants that need no W (0, 0xFF, 0x00FF, 0xFF00,
   0xFFFF) and others, and returned. */
unsigned char gc; int gi; int gj;

unsigned char id8(unsigned char x) { unsigned char a; a = x; return a; }
int id16(int x) { int a; a = x; return a; }
int first(int x, int y) { int a; int b; b = y; a = x; return a; }
int second(int x, int y) { int a; int b; a = x; b = y; return b; }
unsigned char copy8(unsigned char x) { unsigned char a, b, c; a = x; b = a; c = b; return c; }
int copy16(int x) { int a; int b; int c; a = x; b = a; c = b; return c; }
unsigned char last(unsigned char x, unsigned char y, unsigned char z) { unsigned char a, b, c; a = x; b = y; c = z; b = c; return b; }
int mixed(unsigned char x, int y) { unsigned char a; int b; unsigned char c; a = x; b = y; c = a; gi = b; gc = c; return b; }
int chained(int x) { int a; int b; a = b = x; gj = b; return a; }
int via_globals(void) { int a; int b; a = gi; b = a; gj = b; return b; }
int k0(void) { int a; a = 0; return a; }
int kff00(void) { int a; a = 0xff00; return a; }
int k00ff_beyond(void) { unsigned char c; int a; a = 0x00ff; c = 0xff; gc = c; return a; }
int kffff_beyond(void) { unsigned char c; int a; a = 0xffff; c = 0; gc = c; return a; }
int k12ff_beyond(void) { unsigned char c; int a; a = 0x12ff; c = 0x34; gc = c; return a; }

ASSERT(0, id8(0))
ASSERT(0x80, id8(0x80))
ASSERT(0xFF, id8(0xFF))
ASSERT(-1, id16(-1))
ASSERT(0x1234, id16(0x1234))
ASSERT(0x7777, first(0x7777, 0x1234))
ASSERT(0x1234, second(0x7777, 0x1234))
ASSERT(0x5A, copy8(0x5A))
ASSERT(-2, copy16(-2))
ASSERT(0x00FF, copy16(0x00FF))
ASSERT(3, last(1, 2, 3))
ASSERT(0x0F0F, mixed(0xA5, 0x0F0F))
ASSERT(0x0F0F, gi)
ASSERT(0xA5, gc)
ASSERT(-32768, chained(-32768))
ASSERT(-32768, gj)
ASSERT(0x0F0F, via_globals())
ASSERT(0x0F0F, gj)
ASSERT(0, k0())
ASSERT(-256, kff00())
ASSERT(0x00FF, k00ff_beyond())
ASSERT(0xFF, gc)
ASSERT(-1, kffff_beyond())
ASSERT(0, gc)
ASSERT(0x12FF, k12ff_beyond())
ASSERT(0x34, gc)
