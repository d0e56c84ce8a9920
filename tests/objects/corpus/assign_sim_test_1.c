
/* Stores and loads values through far pointers to different widths. The pointers have no
   initialiser, so they need a target before use. */
far unsigned char t8;
far unsigned char *p8;
void via8(unsigned char v) { *p8 = v; }
unsigned char get8(void) { return *p8; }
far unsigned int t16;
far unsigned short long t24;
far unsigned long t32;
far unsigned int *p16;
far unsigned short long *p24;
far unsigned long *p32;

void via24(unsigned short long v) { *p24 = v; }
void via32(unsigned long v) { *p32 = v; }
void clear16(void) { *p16 = 0; }
void all16(void) { *p16 = 0xFFFF; }
