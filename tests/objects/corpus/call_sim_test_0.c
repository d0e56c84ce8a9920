
/* Passes four arguments of 8, 16, 24 and 32 bits to mix, which copies them into globals where they
   can be read back. The callers take them from constants, parameters, globals, pointer targets and
   program memory. */
unsigned char gm8; int gm16; short long gm24; long gm32;
unsigned char gb8; int gb16; short long gb24; long gb32;
unsigned char *p8; int *p16; short long *p24; long *p32;
rom unsigned char r8 = 0x5A; rom int r16 = 0x1234; rom short long r24 = 0x123456; rom long r32 = 0x89ABCDEF;

void mix(unsigned char a, int b, short long c, long d) { gm8 = a; gm16 = b; gm24 = c; gm32 = d; }
void mix_const(void) { mix(0x12, 0x3456, 0x789ABC, 0xDEF01234); }
void mix_edges(void) { mix(0, 0xFF00, 0xFFFFFF, 0); }
void mix_ones(void) { mix(255, 0, 0, 0xFFFFFFFF); }
void mix_seven(void) { mix(7, 0x00FF, 0x00FF00, 0x80000001); }
void mix_params(unsigned char a, int b, short long c, long d) { mix(a, b, c, d); }
void mix_globals(void) { mix(gb8, gb16, gb24, gb32); }
/* The four pointers need valid targets before this call. */
void mix_ptrs(void) { mix(*p8, *p16, *p24, *p32); }
void mix_rom(void) { mix(r8, r16, r24, r32); }
void mix_w(unsigned char a) { mix(a ^ 0x0F, 0, 0, 0); }
/* The first call fills the globals the second one reads: a = 0x0F ends with gm8 = 0xF0. */
void mix_nested(unsigned char a, int b) { mix(a, b, 1, 2); mix(gm8 ^ 0xFF, gm16, gm24, gm32); }
