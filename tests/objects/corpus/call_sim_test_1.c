
/* Calls functions directly, nested, recursively and through pointers, with arguments and results
   of 8 to 32 bits. Each via_ function loads its pointer just before the call, so none depends on
   an earlier one. */
unsigned char c8(unsigned char a) { return a ^ 0x5A; }
int c16(int a) { return a + 1; }
short long c24(short long a) { return a; }
long c32(long a) { return a; }
int id16(int a) { return a; }
unsigned char call8(unsigned char a) { return c8(a); }
int call16(int a) { return c16(a); }
short long call24(short long a) { return c24(a); }
long call32(long a) { return c32(a); }
/* The two XORs with 0x5A cancel, so the result is the complement of a. */
unsigned char twice(unsigned char a) { return c8(c8(a) ^ 0xFF); }
/* The byte is zero-extended on its way in: 0xFF arrives as 0x00FF. */
int zext_arg(unsigned char a) { return id16(a); }
long nested32(long a) { return c32(c32(a)); }
unsigned char deref(unsigned char *q) { return *q; }
/* x stays alive until addr_arg returns, so deref may use its address. */
unsigned char addr_arg(unsigned char v) { unsigned char x; x = v; return deref(&x); }
unsigned char (*fp)(unsigned char);
unsigned char via_fp(unsigned char a) { fp = c8; return fp(a); }
#pragma udata access fast
unsigned char (* near nfp)(unsigned char);
#pragma udata
unsigned char via_nfp(unsigned char a) { nfp = c8; return nfp(a); }
/* Nests one call per count down to zero: 4 gives 10, and 255 gives 32640, which fits 16 bits. */
unsigned int sum(unsigned char n) { if (n == 0) return 0; return sum(n - 1) + n; }
int (*fp16)(int);
int via_fp16(int a) { fp16 = c16; return fp16(a); }
#pragma udata access fast2
short long (* near fp24)(short long);
void (* near vp)(unsigned char);
#pragma udata
short long via_fp24(short long a) { fp24 = c24; return fp24(a); }
long (*fp32)(long);
long via_fp32(long a) { fp32 = c32; return fp32(a); }
unsigned char gv;
void keep(unsigned char a) { gv = a; }
unsigned char via_vp(unsigned char a) { vp = keep; vp(a); return gv; }
