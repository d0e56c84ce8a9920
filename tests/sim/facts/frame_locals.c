/* Automatic variables and parameters of one to four bytes, at the frame's
   first byte and beyond: assigned, copied between each other and to and
   from globals, and reached through their addresses; structures copied
   between locals and globals. The first local of a function lies at frame
   offset 0, parameters below the frame base. */

typedef struct { unsigned char a; int b; long c; } rec;
rec grec, gout;
short long g24;
long g32;

unsigned char copy8(unsigned char x) { unsigned char a, b; a = x; b = a; return b; }
int copy16(int x) { int a, b; a = x; b = a; return b; }
/* a at offset 0, b beyond it */
short long copy24(short long x) { short long a, b; a = x; b = a; return b; }
long copy32(long x) { long a, b; a = x; b = a; return b; }
/* The 32-bit locals after a byte: none at offset 0. No arithmetic here:
   the values only move. */
long copy32_beyond(long x) { unsigned char pad; long a, b; pad = 0; a = x; b = a; return b; }
long constant32(void) { long a; a = 0x12FF0034; return a; }
long constant32_beyond(void) { unsigned char pad; long a; pad = 0; a = 0x00FF1200; return a; }
unsigned short long constant24(void) { unsigned short long a, b; a = 0x123456; b = 0xFF0080; b = a; return b; }
/* A parameter copied to a global and back: the frame below the base. */
long param_through_global(long x, long y) { g32 = x; x = y; y = g32; g32 = x; return y; }
short long global_through_local(void) { short long a, b; a = g24; g24 = 0; b = -2; g24 = b; return a; }

ASSERT(0xA5, copy8(0xA5))
ASSERT(-2, copy16(-2))
ASSERT(0x123456, copy24(0x123456))
ASSERT(-0x7ABCDEF0, copy32(-0x7ABCDEF0))
ASSERT(0x7FEDCBA9, copy32_beyond(0x7FEDCBA9))
ASSERT(0x12FF0034, constant32())
ASSERT(0x00FF1200, constant32_beyond())
ASSERT(0x123456, constant24())
ASSERT(10, param_through_global(10, -3))
ASSERT(-3, g32)
ASSERT(0x345678, (g24 = 0x345678, global_through_local()))
ASSERT(-2, g24)

/* The address of a local passed to another function and written through. */
void put16(int *p, int v) { *p = v; }
void put32(long *p, long v) { *p = v; }
int through_pointer16(int v) { int x; x = 0; put16(&x, v); return x; }
long through_pointer32(long v) { unsigned char pad; long x; pad = 0; x = 0; put32(&x, v); return x; }
unsigned char middle_of_array(void) { unsigned char a[3]; unsigned char *p; a[0] = 1; a[1] = 20; a[2] = 3; p = &a[1]; return *p; }
unsigned char after_middle(void) { unsigned char a[3]; unsigned char *p; a[0] = 1; a[1] = 20; a[2] = 3; p = &a[2]; return *p; }

ASSERT(0x1234, through_pointer16(0x1234))
ASSERT(-5, through_pointer32(-5))
ASSERT(20, middle_of_array())
ASSERT(3, after_middle())

/* Structure assignment: global to local, local to local, local to global. */
long copy_struct(void) { rec r, s; r = grec; s = r; gout = s; return gout.c; }

ASSERT(0x11223344, (grec.a = 9, grec.b = -300, grec.c = 0x11223344, copy_struct()))
ASSERT(9, gout.a)
ASSERT(-300, gout.b)
ASSERT(0x11223344, gout.c)
