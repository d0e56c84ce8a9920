
/*
 * Copies 8-, 16-, 24- and 32-bit values between parameters, locals, access variables and banked
 * variables, and loads constants into them. The put functions pass a value from stage to stage,
 * and the frombanked functions read back what c8 to c32 hold, so a put call comes before them if a
 * particular value is wanted.
 */
#pragma udata access acs
near unsigned char a8;
near unsigned int a16;
near unsigned short long a24;
near unsigned long a32;
#pragma udata
far unsigned char b8;
far unsigned int b16;
far unsigned short long b24;
far unsigned long b32;
far unsigned char c8;
far unsigned int c16;
far unsigned short long c24;
far unsigned long c32;

/* Each copy reads the variable just written, so an error in one store also shows in those after
   it. */
void put8(unsigned char v) { a8 = v; b8 = a8; c8 = b8; }
void put16(unsigned int v) { a16 = v; b16 = a16; c16 = b16; }
void put24(unsigned short long v) { a24 = v; b24 = a24; c24 = b24; }
void put32(unsigned long v) { a32 = v; b32 = a32; c32 = b32; }

/* The stored and the returned value both come from y, after two local copies. */
unsigned char local8(unsigned char v) { unsigned char x, y; x = v; y = x; b8 = y; return y; }
unsigned int local16(unsigned int v) { unsigned int x, y; x = v; y = x; b16 = y; return y; }
unsigned short long local24(unsigned short long v) { unsigned short long x, y; x = v; y = x; b24 = y; return y; }
unsigned long local32(unsigned long v) { unsigned long x, y; x = v; y = x; b32 = y; return y; }

unsigned char frombanked8(void) { unsigned char x; x = c8; return x; }
unsigned int frombanked16(void) { unsigned int x; x = c16; return x; }
unsigned short long frombanked24(void) { unsigned short long x; x = c24; return x; }
unsigned long frombanked32(void) { unsigned long x; x = c32; return x; }

void zero8(void) { a8 = 0; b8 = 0; }
void ones8(void) { a8 = 255; b8 = 255; }
void five8(void) { a8 = 5; b8 = 5; }
/* The constants differ in their bytes: two distinct ones, then a zero high byte, then a zero low
   byte. */
void consts16(void) { a16 = 0x1234; b16 = 0x00FF; c16 = 0xFF00; }
void more16(void) { a16 = 0; b16 = 0xFFFF; c16 = 0x0012; }
void consts24(void) { a24 = 0x123456; b24 = 0; c24 = 0xFFFFFF; }
/* 0x1FF fills the two low bytes of a32, and the two upper ones must be cleared. */
void consts32(void) { a32 = 0x1FF; b32 = 0x80000000; c32 = 0xFFFFFFFF; }
unsigned int localconst16(void) { unsigned int x; x = 0xFF05; return x; }
unsigned long localconst32(void) { unsigned long x; x = 0x00FF8001; return x; }
/* Assignment groups from the right: x takes v first, then b8, then a8. */
unsigned char chain8(unsigned char v) { unsigned char x; a8 = b8 = x = v; return x; }
