/* Static parameters whose arguments call: a calling argument waits in a
   temporary of the caller until the aliases are stored, and goes into its
   alias at the parameter's own width. A byte parameter beside one of every
   width, signed and unsigned, the call before and after it; calls nested in
   arguments. The parameters written without a class are static under -scs
   and -sco and automatic otherwise. */
signed char i8(signed char x) { return x; }
unsigned char u8(unsigned char x) { return x; }
int i16(int x) { return x; }
unsigned int u16(unsigned int x) { return x; }
short long i24(short long x) { return x; }
unsigned short long u24(unsigned short long x) { return x; }
long i32(long x) { return x; }
unsigned long u32(unsigned long x) { return x; }
float f32(float x) { return x; }

long ga, gb;
unsigned long gu;
float gf;

char p8_16(static signed char a, static int b) { ga = a; gb = b; return 1; }
char pu8_u16(static unsigned char a, static unsigned int b) { ga = a; gu = b; return 1; }
char p8_24(static signed char a, static short long b) { ga = a; gb = b; return 1; }
char pu8_u24(static unsigned char a, static unsigned short long b) { ga = a; gu = b; return 1; }
char p8_32(static signed char a, static long b) { ga = a; gb = b; return 1; }
char pu8_u32(static unsigned char a, static unsigned long b) { ga = a; gu = b; return 1; }
char p8_f(static signed char a, static float b) { ga = a; gf = b; return 1; }
char p32_u8(static long a, static unsigned char b) { gb = a; ga = b; return 1; }
char pf_8(static float a, static signed char b) { gf = a; ga = b; return 1; }
/* A static byte beside an automatic wide parameter. */
char p8_auto32(static signed char a, auto long b) { ga = a; gb = b; return 1; }
char pauto16_u8(auto int a, static unsigned char b) { gb = a; ga = b; return 1; }
unsigned char add8(static unsigned char a, static unsigned char b) { return a + b; }

/* Static under -scs and -sco only. */
int h(char c) { return c + 1; }
int g(char u, int v) { return (int)u * 100 + v; }
int pick(char a, int b) { return (int)a * 2 - b; }
long mixed(unsigned char a, long b, signed char c) { return ((long)a * 1000 + b) * 1000 + c; }
int use(char u, char c) { return g(u, h(c)); }

/* The call in the byte argument, narrowed; in the other; in both. */
ASSERT(1, p8_16(i16(0x1FE), 7))
ASSERT(-2, ga)
ASSERT(7, gb)
ASSERT(1, p8_16(5, i16(-300)))
ASSERT(5, ga)
ASSERT(-300, gb)
ASSERT(1, p8_16(i8(-1), i16(1000)))
ASSERT(-1, ga)
ASSERT(1000, gb)
ASSERT(1, pu8_u16(u16(0x1FE), 7))
ASSERT(254, ga)
ASSERT(7, gu)
ASSERT(1, pu8_u16(u8(200), u16(0xFFFE)))
ASSERT(200, ga)
ASSERT(65534, gu)
ASSERT(1, p8_24(i24(0x12345F), -3))
ASSERT(95, ga)
ASSERT(-3, gb)
ASSERT(1, p8_24(-7, i24(-0x123456)))
ASSERT(-7, ga)
ASSERT(-1193046, gb)
ASSERT(1, pu8_u24(u24(0xABCDEF), u24(0xFEDCBA)))
ASSERT(239, ga)
ASSERT(16702650, gu)
ASSERT(1, p8_32(i32(0x12345680), 9))
ASSERT(-128, ga)
ASSERT(9, gb)
ASSERT(1, p8_32(3, i32(0x12345678)))
ASSERT(3, ga)
ASSERT(305419896, gb)
ASSERT(1, pu8_u32(u32(0xDEADBEEF), u32(0x80000001)))
ASSERT(239, ga)
ASSERT(1, gu == 0x80000001)
ASSERT(1, p8_f(f32(-2.75), 1.5))
ASSERT(-2, ga)
ASSERT(1, gf == 1.5)
ASSERT(1, p8_f(100, f32(-0.25)))
ASSERT(100, ga)
ASSERT(1, gf == -0.25)
/* The static byte after the calling argument. */
ASSERT(1, p32_u8(i32(-100000), 250))
ASSERT(-100000, gb)
ASSERT(250, ga)
ASSERT(1, p32_u8(-5, u16(0x3FF)))
ASSERT(-5, gb)
ASSERT(255, ga)
ASSERT(1, pf_8(f32(3.5), i16(0x180)))
ASSERT(1, gf == 3.5)
ASSERT(-128, ga)
ASSERT(1, p8_auto32(i16(0x2FD), i32(-70000)))
ASSERT(-3, ga)
ASSERT(-70000, gb)
ASSERT(1, p8_auto32(4, i32(123456)))
ASSERT(4, ga)
ASSERT(123456, gb)
ASSERT(1, pauto16_u8(i16(-2), u8(17)))
ASSERT(-2, gb)
ASSERT(17, ga)
/* Calls nested in arguments, of functions with static parameters too. */
ASSERT(1, p8_32(i8(i16(0x17F)), i32(i24(-5))))
ASSERT(127, ga)
ASSERT(-5, gb)
ASSERT(5, add8(add8(1, u16(0x1FF)), add8(u16(0x102), 3)))
ASSERT(10, add8(u8(1), add8(2, add8(3, u8(4)))))
ASSERT(1, p8_16(add8(250, u8(10)), i16(add8(1, 2))))
ASSERT(4, ga)
ASSERT(3, gb)
/* Parameters whose class comes from the command line. */
ASSERT(4, pick(i16(0x103), 2))
ASSERT(-3, pick(1, h(4)))
ASSERT(309, use(3, 8))
ASSERT(-1200, use(-12, -1))
ASSERT(200003004, mixed(i16(0x1C8), i32(3), i16(0x104)))
ASSERT(6999994, mixed(7, 0, u8(250)))
