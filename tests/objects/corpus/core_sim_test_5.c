
/* Copies values of 8 to 32 bits between globals, parameters and locals. The near variables serve
   as source for ni and as destination for nl. */
unsigned char gc1, gc2;
int gi1, gi2;
short long gs1, gs2;
long gl1, gl2;
#pragma udata access fastmoves
near int ni;
near long nl;
#pragma udata
void mv8(void) { gc2 = gc1; }
void mv16(void) { gi2 = gi1; }
void mv24(void) { gs2 = gs1; }
void mv32(void) { gl2 = gl1; }
void mvnear16(void) { gi2 = ni; }
void mvnear32(void) { nl = gl1; }
void p_to_g16(int a) { gi2 = a; }
void p_to_g32(long a) { gl2 = a; }
/* The value passes through t before it is returned. */
int local16(int a) { int t; t = a; return t; }
long local32(long a) { long t; t = a; return t; }
short long local24(short long a) { short long t; t = a; return t; }
int g_to_local(void) { int t; t = gi1; return t; }
