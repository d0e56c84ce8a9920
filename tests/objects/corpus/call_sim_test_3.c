
/* Passes five- and seventy-byte structures by value and returns the smaller one, directly and
   through a function pointer. mk2 and mk8 return a copy of gq, so its contents decide what callers
   receive, while gm8 records the arguments of mk2. */
typedef struct s5t { unsigned char a; int b; int c; } s5;
typedef struct s70t { unsigned char b[70]; } s70;
s5 gs, gt, gq;
s70 g70, h70;
rom s5 rs = {0xA1, 0xB2C3, 0xD4E5};
s5 *ps;
unsigned char gm8;
s5 mk2(unsigned char a, unsigned char b) { gm8 = a ^ b; return gq; }
s5 mk8(long a, long b) { gm8 = 0x88; return gq; }
void sarg(s5 s) { gt = s; }
/* The bytes on either side of the structure reach gm8 as an XOR: 0x0F and 0xF0 give 0xFF. */
void sarg70(unsigned char x, s70 s, unsigned char y) { h70 = s; gm8 = x ^ y; }
void take2(unsigned char a, unsigned char b) { gs = mk2(a, b); }
void take8(void) { gs = mk8(1, 2); }
/* The returned structure is discarded, but gm8 still becomes 3. */
void drop2(void) { mk2(1, 2); }
unsigned char member2(unsigned char a) { return mk2(a, 3).a; }
void pass_global(void) { sarg(gs); }
void pass_ptr(void) { ps = &gs; sarg(*ps); }
void pass_rom(void) { sarg(rs); }
void pass_call(unsigned char a) { sarg(mk2(a, 5)); }
void pass70(void) { sarg70(0x0F, g70, 0xF0); }
s5 (*fpm)(unsigned char, unsigned char);
void take_fp(unsigned char a, unsigned char b) { fpm = mk2; gs = fpm(a, b); }
void drop_fp(void) { fpm = mk2; fpm(1, 2); }
unsigned char member_fp(unsigned char a) { fpm = mk2; return fpm(a, 3).a; }
