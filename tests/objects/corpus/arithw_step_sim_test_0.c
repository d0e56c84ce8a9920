
/* Steps pointers up and down by element sizes from 1 to 257 bytes. The stepped pointer may itself
   lie in RAM, in access RAM, in program memory or behind another pointer, and some functions also
   return its old or new value or read the byte it addresses. Pointers without an initialiser must
   be set before a function reads through them. */
struct b3 { char c[3]; };
struct b255 { char c[255]; };
/* A step of 256 leaves the low address byte unchanged, while 255 and 257 alter it. */
struct b256 { char c[256]; };
struct b257 { char c[257]; };
unsigned char arr[4];
rom unsigned char rarr[4] = {0x11, 0x22, 0x33, 0x44};
rom far char rchars[4] = {0x55, 0x66, 0x77, 0x78};
struct b257 *p257;
struct b256 *p256;
int *ip;
int **ipp;
unsigned char *cp;
unsigned char **cpp;
rom int * rom rrp = 0;
rom unsigned char * rom rcp = 0;
rom far char *fp;
rom far struct b256 *f256;
rom far struct b255 *f255;
rom far struct b256 **fpp;
rom far struct b256 * rom rfp = 0;
rom far char * rom rcfp = 0;
#pragma udata access fast
rom far char * near nfp;
#pragma udata

/* Adds 0x0101 to the address: 0x0100 becomes 0x0201. */
void inc257(void) { p257++; }
void dec256(void) { --p256; }
struct b3 *inc3_slot(struct b3 *p) { p++; return p; }
/* The prefix form hands t the stepped address, three bytes below the argument. */
struct b3 *dec3_slot_value(struct b3 *p) { struct b3 *t; t = --p; return t; }
int *post_dec_int(void) { return ip--; }
/* Moves the pointer that ipp refers to by one int; ipp itself stays put. */
void fsr0_inc_int(void) { (*ipp)++; }
/* Reads at the old address and leaves the stored pointer one byte further on. */
unsigned char read_post_inc_fsr0(void) { return *(*cpp)++; }
/* Steps the stored pointer first, so the byte read is the one after the old address. */
unsigned char read_pre_inc_fsr0(void) { return *++*cpp; }
unsigned char read_post_inc_ram(void) { return *cp++; }
void rom_inc_int(void) { rrp++; }
unsigned char read_post_inc_rom(void) { return *rcp++; }
unsigned char read_pre_dec_rom(void) { return *--rcp; }
void far_inc(void) { fp++; }
void far_dec256(void) { f256--; }
rom far struct b255 *far_pre_inc255(void) { return ++f255; }
rom far struct b256 *far_post_inc256(void) { return f256++; }
char far_read_post_inc(void) { return *fp++; }
char far_read_pre_dec_access(void) { return *--nfp; }
void far_fsr0_inc256(void) { (*fpp)++; }
/* Returns the address from before the step, while the stored pointer ends 256 bytes lower. */
rom far struct b256 *far_fsr0_post_dec256(void) { return (*fpp)--; }
rom far struct b256 *far_fsr0_pre_inc256(void) { return ++*fpp; }
void far_rom_inc256(void) { rfp++; }
rom far struct b256 *far_rom_post_dec256(void) { return rfp--; }
rom far struct b256 *far_rom_pre_inc256(void) { return ++rfp; }
char far_rom_read_post_inc(void) { return *rcfp++; }
short long n;
#pragma udata access fast
near short long an;
#pragma udata
char far_add(void) { return *(fp + n); }
char far_sub(void) { return *(fp - an); }
char far_add_k(void) { return *(fp + 2); }
char far_radd(void) { return *(n + fp); }
char far_rom_read_pre_dec(void) { return *--rcfp; }
