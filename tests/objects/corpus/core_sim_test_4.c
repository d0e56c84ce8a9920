
/* Returns 8-bit constants, parameters and globals, signed and unsigned, from ordinary and access
   memory. */
unsigned char gc;
signed char gsc;
#pragma udata access fast8
near unsigned char nc;
#pragma udata
unsigned char uc_zero(void) { return 0; }
unsigned char uc_max(void) { return 255; }
unsigned char uc_mid(void) { return 0x5A; }
signed char sc_min(void) { return -128; }
signed char sc_m1(void) { return -1; }
unsigned char p8(unsigned char a) { return a; }
signed char ps8(signed char a) { return a; }
unsigned char first8(unsigned char a, unsigned char b) { return a; }
unsigned char second8(unsigned char a, unsigned char b) { return b; }
/* The parameters after a are wider, yet must not disturb the byte returned. */
unsigned char first_of3(unsigned char a, int b, long c) { return a; }
unsigned char r_gc(void) { return gc; }
signed char r_gsc(void) { return gsc; }
unsigned char r_nc(void) { return nc; }
