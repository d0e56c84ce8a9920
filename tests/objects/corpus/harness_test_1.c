
/* Offers small branching functions and reads bytes from program memory through pointers. */
unsigned char g, h;
unsigned char lower(unsigned char a, unsigned char b) { if (a < b) return a; return b; }
/* 5 leaves g = 5 and h = 0; 6 gives g = 1; 101 sets h as well. */
void busy(unsigned char a) { g = 0; h = 0; if (a > 5) { g = 1; if (a > 100) h = 1; } else { g = a; } }
rom unsigned char *rp;
rom unsigned char * rom rrp = 0;
unsigned char at(rom unsigned char *q) { return *q; }
unsigned char next(void) { return *rp++; }
unsigned char rnext(void) { return *rrp++; }
#pragma romdata later
rom unsigned char table[4] = {0x11, 0x22, 0x33, 0x44};
#pragma romdata
/* Valid for i from 0 to 3. */
rom unsigned char *element(unsigned char i) { return &table[i]; }
