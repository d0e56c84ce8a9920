
/* Returns one argument unchanged, including arguments that follow or lie between parameters of
   other widths. */
int p16(int a) { return a; }
unsigned int pu16(unsigned int a) { return a; }
short long p24(short long a) { return a; }
long p32(long a) { return a; }
unsigned long pu32(unsigned long a) { return a; }
int second16(unsigned char a, int b) { return b; }
long last32(unsigned char a, int b, long c) { return c; }
int middle_of3(unsigned char a, int b, long c) { return b; }
