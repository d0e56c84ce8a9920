
/* Calls through fp and nfp, which must be given a function before via_fp or via_nfp runs. */
unsigned char c8(unsigned char a) { return a + 3; }
unsigned char (*fp)(unsigned char);
unsigned char via_fp(unsigned char a) { return fp(a); }
#pragma udata access fast
unsigned char (* near nfp)(unsigned char);
#pragma udata
unsigned char via_nfp(unsigned char a) { return nfp(a); }
