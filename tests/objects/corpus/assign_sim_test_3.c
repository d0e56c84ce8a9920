
/* Converts integers between 8, 16, 24 and 32 bits through returns and assignments. Signed sources
   extend their sign, unsigned ones fill with zeros. */
int s8to16(signed char v) { return v; }
unsigned int u8to16(unsigned char v) { return v; }
/* The sign bit fills both new bytes: -128 becomes 0xFFFF80. */
short long s8to24(signed char v) { return v; }
unsigned short long u8to24(unsigned char v) { return v; }
long s8to32(signed char v) { return v; }
unsigned long u8to32(unsigned char v) { return v; }
short long s16to24(int v) { return v; }
unsigned short long u16to24(unsigned int v) { return v; }
long s16to32(int v) { return v; }
unsigned long u16to32(unsigned int v) { return v; }
long s24to32(short long v) { return v; }
unsigned long u24to32(unsigned short long v) { return v; }
/* Keeps the low byte: 0x1234 gives 0x34. */
signed char n16to8(int v) { return v; }
signed char n24to8(short long v) { return v; }
signed char n32to8(long v) { return v; }
int n24to16(short long v) { return v; }
int n32to16(long v) { return v; }
short long n32to24(long v) { return v; }
far int g16;
far long g32;
void widen_into_global(signed char v) { g16 = v; g32 = v; }
/* The sign is extended on the store to x, before the global copy. */
void widen_local(int v) { long x; x = v; g32 = x; }
